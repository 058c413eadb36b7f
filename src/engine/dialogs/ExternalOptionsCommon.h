#pragma once
// Small pieces the external-stability option dialogs share: the grey of
// their background, showing a control by a flag, and the display factors
// of the unit system. (The TRUNCATE rounding is framework/core/Rounding.h.)

#include "state/Codes.h"
#include "framework/gfx/Geometry.h"
#include "framework/ui/Control.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/Ids.h"

#include <cmath>

namespace extdlg {

// Background of the dialogs and their static texts.
inline constexpr fw::Color kDialogGrey = fw::RGB(192, 192, 192);

// Length and pressure factors of the display units.
inline constexpr double kFeetPerMetre = 3.28084;
inline constexpr double kPsfPerKpa = 20.8846;

inline void ShowControl(fw::Dialog& dlg, int id, bool show)
{
    if (fw::Control* c = dlg.GetDlgItem(id)) c->ShowWindow(show ? fw::SW_SHOW : fw::SW_HIDE);
}

inline void EnableControl(fw::Dialog& dlg, int id, bool enable)
{
    if (fw::Control* c = dlg.GetDlgItem(id)) c->EnableWindow(enable);
}

} // namespace extdlg
