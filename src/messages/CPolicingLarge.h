#pragma once
// A long numbered note in three text areas with a single "&RETURN" button.
// Kind 1142 adds the button "CGM Basic Formulation", which opens the note
// on the Coherent Gravity Method through the opener installed with
// SetCgmFormulationOpener.

#include "messages/PolicingContext.h"

#include <span>
#include <string>

namespace fw {
class Window;
}

class CPolicingLarge {
public:
    static constexpr int KIND_PROBLEM = 0; // any kind without a caption of its own
    static constexpr int KIND_FYI = 41;
    static constexpr int KIND_NOTE = 50;
    static constexpr int KIND_CGM_NOTE = 1141;
    static constexpr int KIND_CGM_ANSWER = 1142; // shows the button "CGM Basic Formulation"

    explicit CPolicingLarge(fw::Window* parent = nullptr);
    explicit CPolicingLarge(const PolicingContext& context, fw::Window* parent = nullptr);

    int DoModal();

    static const char* CaptionForKind(int kind);

    // The note behind the button "CGM Basic Formulation" belongs to the
    // notes; the program installs the function that shows it. Without one
    // the button does nothing.
    using Opener = void (*)();
    static void SetCgmFormulationOpener(Opener opener);

    int m_kind = KIND_PROBLEM;
    std::string m_message;
    std::string m_message2;
    std::string m_message3;
    std::string m_number;

    // Messages (CPolicingLarge.cpp).
    void SetNote185();
    void SetNote2005();
    void SetNote2006();
    // Values the program has brought back because no dialog shows them so
    // or would take them, each as the user meets it ("Batter (dialog ...)")
    // with the value it had and the one it has now, as its field shows
    // numbers, and, for a value out of its dialog's range, that range. The
    // unit after the numbers is the project's for an angle, a length, a
    // unit weight or a line load, else the one given ("kPa"; empty for a ratio).
    enum class Unit { Given, Angle, Length, UnitWeight, ForcePerLength };
    struct ValueSetBack {
        std::string what;
        double was = 0.0, now = 0.0;
        Unit unit = Unit::Given;
        std::string given;
        // The range the dialog takes the value in, in the units shown.
        bool ranged = false;
        double least = 0.0, most = 0.0;
        // Its field shows the value it had, or has now, as an empty cell
        // (a point not given): said so, not by the number that marks it.
        bool wasEmpty = false, nowEmpty = false;
        // A code named by the option its dialog shows ("AASHTO 2017-2020"),
        // in place of the number; empty: the number.
        std::string wasOption = {}, nowOption = {};
        // A change named as a whole by `what` alone ("Point #2 ... left
        // out"), of many numbers moved.
        bool asAWhole = false;
    };
    // Values a dialog would refuse and no range holds (a numbered check of
    // the dialog's own, a field it shows in a dialog of its own): named with
    // the value as the dialog shows it, its unit ("kPa", "°"; empty for a
    // ratio) and what the dialog tells of it; no value for what a dialog
    // checks as a whole. A run refuses them, unless
    // only the global stability search uses them: its dialogs then refuse
    // them when it starts.
    struct ValueRefused {
        std::string what;
        std::string value;
        std::string why;
        std::string unit;
        bool globalSearchOnly = false;
    };
    void SetNote2008(std::span<const ValueSetBack> values, std::span<const ValueRefused> refused = {});
    void SetNote2011(int variant); // 0 selecting, 1 unselecting, 2 both
    void SetNote2041();
    void SetNote2099();
    void SetNote2166(int variant); // 1 from the DESIGN driver, 2 from the input checks
    void SetNoteN1140();
    // Option B of the Coherent Gravity Method under AASHTO 2017-2020: told
    // of a file that held option A, or as choosing the method takes it.
    enum class CgmNote { FileOpened, MethodChosen };
    void SetNoteG1141(CgmNote cause);
    void SetNoteG1142();

    const PolicingContext& Context() const { return m_context; }

private:
    void Put(std::string message, std::string message2, const char* number, std::string message3 = {});

    PolicingContext m_context;
    fw::Window* m_parent = nullptr;
};
