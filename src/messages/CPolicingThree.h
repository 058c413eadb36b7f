#pragma once
// A numbered warning with two text areas and the choice between going on
// ("C&ontinue") and going back ("&RETURN to Change"). After DoModal() the
// caller reads m_returnToChange: 0 after Continue, 1 after RETURN to
// Change, Esc or the close box.

#include "messages/PolicingContext.h"

#include <string>

namespace fw {
class Window;
}

class CPolicingThree {
public:
    // Kind codes: the caption, and the pictures of kinds 8 and 9.
    static constexpr int KIND_WARNING = 0;
    static constexpr int KIND_CONSTRAINTS = 1;
    static constexpr int KIND_DEVIATION_AASHTO = 3;
    static constexpr int KIND_PROBLEM = 6;
    static constexpr int KIND_WARNING_SUMMARY_BUTTON = 8;  // shows the soils-and-loads button face
    static constexpr int KIND_WARNING_WEDGE_BUTTONS = 9;   // shows it and the "Kae:View Wedges" face
    static constexpr int KIND_DEVIATION_STIFFNESS = 10;

    // Reads the unit system and the settings of the messages from theApp().
    explicit CPolicingThree(fw::Window* parent = nullptr);
    explicit CPolicingThree(const PolicingContext& context, fw::Window* parent = nullptr);

    int DoModal();

    static const char* CaptionForKind(int kind);

    int m_kind = KIND_WARNING;
    int m_returnToChange = 0;
    int m_imperial = 0;
    std::string m_message;
    std::string m_message2;
    std::string m_number;

    // Messages (CPolicingThree.cpp). Values come in display units.
    void SetError3166();
    void SetError3203(double betaLimit);
    void SetError3205(double betaLimit);
    void SetError3545(double minLe, double minL, double halfWtW);
    void SetError3615();
    void SetError3616();
    void SetNoteN192();
    void SetNoteN1201();
    void SetNoteN1202();

    const PolicingContext& Context() const { return m_context; }

    // Back-to-back walls, lengths in display units: which of the
    // reinforcement's lengths goes beyond half the distance between the
    // walls (by more than the 0.001 a shown value may differ), Le first as
    // No.3545 names it: 1 Le, 2 L, 0 neither.
    static int BackToBackLengthBeyond(double minLe, double minL, double halfWtW);
    // No.3545 asked with the caption of `kind`; true when the user goes
    // back to change the lengths ("&RETURN to Change", Esc), false after
    // "C&ontinue". Where a run asks it, its place names Le.
    static bool AskError3545(int kind, double minLe, double minL, double halfWtW, fw::Window* parent = nullptr);

private:
    void Put(std::string message, std::string message2, const char* number);

    PolicingContext m_context;
    fw::Window* m_parent = nullptr;
};
