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

private:
    void Put(std::string message, std::string message2, const char* number);

    PolicingContext m_context;
    fw::Window* m_parent = nullptr;
};
