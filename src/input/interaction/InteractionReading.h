#pragma once
// Reading the fields of the interaction dialogs at OK.

#include "input/common/InputDialog.h"

namespace input {

// Reads the fields with their ranges. A refused field takes the focus only
// when the user can reach it; a refused field that is disabled or hidden
// leaves the focus where it was, so that OK goes on with its checks.
inline void ReadFieldsAtOk(InputDialog& dlg)
{
    const int before = dlg.GetFocusId();
    dlg.UpdateData(true);
    const int after = dlg.GetFocusId();
    if (after != before && !dlg.IsAvailable(after)) dlg.GotoDlgCtrl(before);
}

} // namespace input
