#pragma once
// Small pieces the external-stability option dialogs share: the grey of
// their background, the rounding of their TRUNCATE buttons, showing a
// control by a flag, and the display factors of the unit system.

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

// A value rounded to three decimals, half away from zero. (Adding 0.0005
// and cutting toward zero, as for positive values, would turn -5 into
// -4.999; a negative value is rounded as its magnitude.)
inline double Truncate3(double value)
{
    const double magnitude = static_cast<long long>((std::fabs(value) + 0.0005) * 1000.0) / 1000.0;
    return value < 0.0 ? -magnitude : magnitude;
}

inline void ShowControl(fw::Dialog& dlg, int id, bool show)
{
    if (fw::Control* c = dlg.GetDlgItem(id)) c->ShowWindow(show ? fw::SW_SHOW : fw::SW_HIDE);
}

inline void EnableControl(fw::Dialog& dlg, int id, bool enable)
{
    if (fw::Control* c = dlg.GetDlgItem(id)) c->EnableWindow(enable);
}

} // namespace extdlg
