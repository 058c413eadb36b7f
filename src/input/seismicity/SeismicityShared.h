#pragma once
// What the seismicity dialogs share besides the input kit: the calculator
// button and the switching of groups of controls.

#include <initializer_list>
#include <string>

namespace input {
class InputDialog;
}

namespace seismicity {

// The range of the acceleration coefficient A (fraction of g) that the
// seismicity dialogs accept; As = Fpga x PGA stands for A in a run.
inline constexpr double kAMin = 0.001, kAMax = 1.45;

// "CALCULATOR": starts the desktop calculator; a failure is shown.
void StartCalculatorFor(input::InputDialog& dlg);
// Enables (or shows) every control of the list that the dialog has.
void EnableControls(input::InputDialog& dlg, std::initializer_list<int> ids, bool enable);
void ShowControls(input::InputDialog& dlg, std::initializer_list<int> ids, bool show);

// The seismic F* label of a reinforcement kind; nullptr for another kind.
const char* FstarLabel(int reinforcementKind);
// "( Specified max static eccentricity is 0.1667 )".
std::string EccentricityReminder(double limit);
// Note 2099, for information.
void ShowNote2099();
// Picks the constrained wedge for Kae: its note.
void ShowWedgeNote();

} // namespace seismicity
