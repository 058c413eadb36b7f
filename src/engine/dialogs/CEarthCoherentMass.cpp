// Dialog 1004: the Coherent Gravity K/Ka profile, shown only.

#include "engine/dialogs/CEarthCoherentMass.h"

#include "state/CQzApp.h"
#include "engine/dialogs/CEarthPressure.h"
#include "framework/core/Format.h"
#include "framework/gfx/DC.h"
#include "framework/ui/Control.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/Events.h"
#include "framework/ui/Ids.h"

#include <cmath>

namespace {

// Position k in both ID tables stands for the depth of k metres, matching m_values, m_valueTexts
// and m_depthLabels.
constexpr int kValueIds[7] = {2443, 2444, 2445, 2446, 2447, 2448, 2449};
// The numbers are not consecutive (1158 is absent), so they are listed rather than counted up from
// the first.
constexpr int kDepthIds[7] = {1157, 1159, 1160, 1161, 1162, 1163, 1164};

namespace layout {
using enum fw::ControlKind;
using namespace fw::st;
const fw::ControlTemplate kControls[] = {
    {-1, Static, "K0 = 1 \u2212 sin(\u03c6)", {8, 8, 100, 10}},
    {-1, Static, "Ka = (1 \u2212 sin(\u03c6)) / (1 + sin(\u03c6))", {8, 22, 140, 10}},
    {-1, Static, "\u03c6  of reinforced soil =", {8, 40, 80, 8}},
    {2450, Static, "", {90, 40, 50, 8}},
    {-1, Frame, "", {6, 72, 86, 18}},
    {-1, Static, "Z", {8, 77, 40, 8}, Center},
    {2249, Static, "K/Ka", {50, 77, 40, 8}, Center},
    {-1, Frame, "", {6, 92, 86, 116}},
    {1157, Static, "", {8, 96, 40, 8}, Right},
    {2443, Static, "", {50, 96, 40, 8}, Center},
    {1159, Static, "", {8, 112, 40, 8}, Right},
    {2444, Static, "", {50, 112, 40, 8}, Center},
    {1160, Static, "", {8, 128, 40, 8}, Right},
    {2445, Static, "", {50, 128, 40, 8}, Center},
    {1161, Static, "", {8, 144, 40, 8}, Right},
    {2446, Static, "", {50, 144, 40, 8}, Center},
    {1162, Static, "", {8, 160, 40, 8}, Right},
    {2447, Static, "", {50, 160, 40, 8}, Center},
    {1163, Static, "", {8, 176, 40, 8}, Right},
    {2448, Static, "", {50, 176, 40, 8}, Center},
    {1164, Static, "", {8, 192, 40, 8}, Right},
    {2449, Static, "", {50, 192, 40, 8}, Center},
    {-1, Static, "and deeper...", {50, 212, 60, 8}},
    {2250, Static, "K/Ka", {150, 64, 90, 10}, Center},
    {1013, Button, "&Default", {8, 248, 50, 14}},
    {2346, Static, "IDD_EARTH_COHERENT_MASS", {8, 234, 110, 8}},
    {fw::IDOK, DefButton, "&OK", {170, 248, 50, 14}},
    {fw::IDCANCEL, Button, "&Cancel", {224, 248, 50, 14}},
};
const fw::DialogTemplate kTemplate{1004, "IDD_EARTH_COHERENT_MASS", "Earth Pressure Coefficient - Coherent Mass",
                                   {0, 0, 281, 270}, {"MS Sans Serif", 8}, kControls};
} // namespace layout

} // namespace

using On = fw::On<CEarthCoherentMass>;
const fw::EventEntry CEarthCoherentMass::kEvents[] = {
    On::Defaults(1013, &CEarthCoherentMass::OnDefault),
    On::Paint(&CEarthCoherentMass::OnPaint),
};

CEarthCoherentMass::CEarthCoherentMass() : fw::Dialog(layout::kTemplate, kEvents)
{
    SetBackgroundColor(fw::RGB(192, 192, 192));
    SetTextColor(fw::kBlack);
}

void CEarthCoherentMass::Profile(double phiDegrees, double values[7])
{
    const double a = 1.0 + std::sin(phiDegrees * kDegToRadFine);
    const double d = (a - 1.0) / 6.0;
    for (int k = 0; k < 7; ++k) values[k] = a - k * d;
}

// The values go out as ready-made text into statics, so there is no number to parse and no range
// to check.
void CEarthCoherentMass::DoDataExchange(fw::DataExchange& dx)
{
    for (int k = 0; k < 7; ++k) {
        fw::DDX_Text(dx, kValueIds[k], m_valueTexts[k]);
        fw::DDX_Text(dx, kDepthIds[k], m_depthLabels[k]);
    }
    fw::DDX_Text(dx, 2450, m_phiText);
}

bool CEarthCoherentMass::OnInitDialog()
{
    const CQzApp& app = theApp();
    // The numbers must come first: the texts below are formatted from them, and OnPaint draws from
    // the same unrounded array, which holds zeros until this call.
    Profile(app.m_phiReinforced, m_values);
    for (int k = 0; k < 7; ++k) m_valueTexts[k] = fw::Format("%.3f", m_values[k]);
    m_phiText = fw::Format("%.1f", app.m_phiReinforced) + " deg.";
    const char* const* labels = EarthPressureDepthLabels(app.m_unitSystem);
    for (int k = 0; k < 7; ++k) m_depthLabels[k] = labels[k];
    if (app.m_hideDialogIds == 1) GetDlgItem(2346)->ShowWindow(fw::SW_HIDE);
    return fw::Dialog::OnInitDialog();
}

// Draws with the routine shared with CEarthPressure, so both dialogs show the same axes and scale
// rules.
void CEarthCoherentMass::OnPaint(fw::DC& dc)
{
    const fw::Size size = GetClientSize();
    KKaDiagram d;
    for (int k = 0; k < 7; ++k) d.values[k] = m_values[k];
    d.unitSystem = theApp().m_unitSystem;
    // These two place the plot for this template: its top edge as a part of the client height and
    // its width as a part of the client width. In a client area 600 by 500 pixels, the top is at
    // 172 and the width is six columns of 52 pixels, 312 in all.
    d.originYFactor = 0.3452;
    d.columnFactor = 0.5231316725978647;
    DrawKKaDiagram(dc, size.cx, size.cy, d);
}
