#pragma once
// Reading the fields of the interaction dialogs in their handlers.

#include "input/common/InputDialog.h"

namespace input {

// Reads the fields with their ranges. A refused field the user can reach
// takes the focus, and the handler goes no further (false); a refused
// field that is disabled or hidden leaves the focus where it was, so that
// OK goes on with its checks.
inline bool ReadReachableFields(InputDialog& dlg)
{
    const int before = dlg.GetFocusId();
    if (dlg.UpdateData(true)) return true;
    const int after = dlg.GetFocusId();
    if (after == before || dlg.IsAvailable(after)) return false;
    dlg.GotoDlgCtrl(before);
    return true;
}

} // namespace input
