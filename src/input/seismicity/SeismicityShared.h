#pragma once
// What the seismicity dialogs share besides the input kit: the calculator
// button and the switching of groups of controls.

#include <initializer_list>

namespace input {
class InputDialog;
}

namespace seismicity {

// "CALCULATOR": starts the desktop calculator; a failure is shown.
void StartCalculatorFor(input::InputDialog& dlg);
// Enables (or shows) every control of the list that the dialog has.
void EnableControls(input::InputDialog& dlg, std::initializer_list<int> ids, bool enable);
void ShowControls(input::InputDialog& dlg, std::initializer_list<int> ids, bool show);

} // namespace seismicity
