// Dialog 276: eccentricity details of one level.

#include "results/detail/CM100GridEC.h"

#include "framework/core/Format.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/Events.h"
#include "framework/ui/Ids.h"
#include "state/CQzApp.h"
#include "state/Codes.h"

namespace {

using enum fw::ControlKind;
using namespace fw::st;
// Load toggles along the top, the combination statics at the upper right,
// the drawing, then the moments table below it and the view cluster at
// the lower right.
const fw::ControlTemplate kControls[] = {
    {-1, Static, "Strip Load:", {6, 4, 90, 8}},
    {1107, CheckBox, "#1", {6, 13, 26, 12}, Auto | Group | TabStop},
    {1108, CheckBox, "#2", {34, 13, 26, 12}, Auto},
    {1112, CheckBox, "#3", {62, 13, 26, 12}, Auto},
    {-1, Static, "Isolated Load:", {96, 4, 90, 8}},
    {1115, CheckBox, "#1", {96, 13, 26, 12}, Auto},
    {1113, CheckBox, "#2", {124, 13, 26, 12}, Auto},
    {1114, CheckBox, "#3", {152, 13, 26, 12}, Auto},
    {-1, Static, "Horizontal Load:", {186, 4, 64, 8}},
    {1118, CheckBox, "#1", {186, 13, 26, 12}, Auto},
    {1117, CheckBox, "#2", {214, 13, 26, 12}, Auto},
    {1109, CheckBox, "Point Load", {248, 13, 58, 12}, Auto},
    {2799, Static, "Combination of loads in stability calculations follows AASHTO criteria", {6, 28, 250, 8}},
    {2660, Static, "Ft = 1.234", {262, 28, 82, 8}},
    {2661, Static, "Pae = 2.345", {262, 37, 82, 8}},
    {2662, Static, "Pir = 3.456", {262, 46, 82, 8}},
    // The moments table.
    {1489, Static, "", {6, 220, 104, 8}},
    // "implies that :" ends short of the read-out beside it (2334).
    {1545, Static, "", {112, 220, 106, 8}},
    {-1, Static, "implies that :", {220, 220, 46, 8}},
    {-1, Static, "M resisting", {84, 228, 70, 8}, Center},
    {1781, Static, "", {6, 236, 62, 8}},
    {-1, Static, "= ------------------- =", {70, 236, 90, 8}},
    {-1, Static, "M driving", {84, 244, 70, 8}, Center},
    {1542, Static, "", {160, 228, 60, 8}, Center},
    {-1, Static, " ----------------------- =", {160, 236, 72, 8}},
    {1543, Static, "", {160, 244, 60, 8}, Center},
    {1544, Static, "", {234, 236, 36, 8}},
    {1541, Static, "", {6, 254, 80, 8}},
    {-1, Static, "signifies moments calculated about the toe .", {88, 254, 170, 8}},
    {-1, Static, "REINFORCED SOIL MASS FOR LAYER No. ", {6, 266, 152, 8}},
    {1513, Static, "", {160, 266, 24, 8}},
    {1528, Radio, "Sta&tic", {300, 206, 40, 12}, Auto | Group},
    {1529, Radio, "Seis&mic", {256, 206, 40, 12}, Auto},
    {2334, Static, "", {274, 224, 70, 8}},
    {2335, Static, "", {274, 233, 70, 8}},
    {2013, PictureButton, "UP", {308, 243, 15, 8}},
    {2010, PictureButton, "LEFT", {280, 252, 9, 13}},
    {2011, PictureButton, "BIGGER", {290, 252, 14, 13}},
    {2012, PictureButton, "SMALLER", {305, 252, 13, 13}},
    {2009, PictureButton, "RIGHT", {319, 252, 9, 13}},
    {1321, PictureButton, "DOWN", {308, 266, 15, 8}},
    {1013, Button, "&Default", {180, 274, 40, 14}},
    {2364, Button, "&NOTE", {224, 274, 40, 14}},
    {fw::IDOK, DefButton, "&RETURN", {292, 276, 50, 14}},
    {2346, Static, "IDD_M100GRID_EC", {6, 280, 80, 8}},
};
const fw::DialogTemplate kTemplate{276, "IDD_M100GRID_EC", "   ECCENTRICITY:    DETAILS", {0, 0, 348, 291},
                                   {"Arial", 8}, kControls, fw::ds::SysMenu | fw::ds::CenterOnOwner};

// A range test, so it leans on the numeric order of the codes: each code from METHOD_AASHTO_2007
// up to METHOD_STIFFNESS_2020 counts as a CDR method. A code inserted between them would join the
// group.
bool CdrMethod(int m) { return m >= METHOD_AASHTO_2007 && m <= METHOD_STIFFNESS_2020; }
// The two methods whose seismic view shows the combined Ft, Pae and Pir.
bool Method56(int m) { return m == METHOD_AASHTO_2017 || m == METHOD_STIFFNESS_2020; }

} // namespace

using On = fw::On<CM100GridEC>;
const fw::EventEntry CM100GridEC::kEvents[] = {
    On::Paint(&CM100GridEC::OnPaint),
    On::Command(1528, &CM100GridEC::OnStatic),
    On::Command(1529, &CM100GridEC::OnSeismic),
};

// Kind Eccentricity makes DrawLevelDetail add R, e and the centre line, and lower the length
// dimension to leave room for them.
CM100GridEC::CM100GridEC() : detail::CDetailFrame(kTemplate, detail::DetailKind::Eccentricity) { AddEvents(kEvents); }

void CM100GridEC::DoDataExchange(fw::DataExchange& dx)
{
    fw::DDX_Text(dx, 1513, m_layerText);
    detail::CDetailFrame::DoDataExchange(dx);
    // The moments table. FillMoments and InitScreen fill these strings; they reach the screen with
    // the next UpdateData(false), so a handler that refills them has to call it.
    fw::DDX_Text(dx, 1489, m_eOverLCaption);
    fw::DDX_Text(dx, 1545, m_eOverLText);
    fw::DDX_Text(dx, 1542, m_resistingMomentText);
    fw::DDX_Text(dx, 1543, m_drivingMomentText);
    fw::DDX_Text(dx, 1544, m_momentRatioText);
    fw::DDX_Text(dx, 1781, m_overturningCaption);
    fw::DDX_Text(dx, 1541, m_momentUnitText);
    fw::DDX_Text(dx, 2660, m_ftText);
    fw::DDX_Text(dx, 2661, m_paeText);
    fw::DDX_Text(dx, 2662, m_pirText);
}

detail::LevelDetailSet CM100GridEC::DetailSet() const
{
    // Read anew at each call; with RESULTS the condition picks the arrays, otherwise
    // m_staticSeismic does.
    return detail::ReadEccentricityDetail(theApp(), m_source, m_condition, m_staticSeismic, m_layer);
}

double CM100GridEC::MassLengthMetres() const { return DetailSet().length; }

// The moments table of the state shown; moments with the force factor
// alone (1 kN·m/m is 224.8 lb·ft/ft).
void CM100GridEC::FillMoments()
{
    const CQzApp& app = theApp();
    const detail::LevelDetailSet d = DetailSet();
    const bool cdr = CdrMethod(app.m_designMethod);
    // Under RESULTS the line states the limits that were specified, static and seismic; with
    // another source it states the e/L computed for this level and view.
    if (m_source == "RESULTS") {
        m_eOverLCaption = "Specified eccentricity of  e/L=";
        const double layers = cdr ? app.m_eLLimitLayersLrfd : app.m_eLLimitLayers;
        m_eOverLText = fw::Format("%.4f", layers);
        // With limits of 0.1667 and 0.3333 the text reads 0.1667(static) / 0.3333(seismic); where
        // seismic design does not apply, a dotted filler takes the place of the second value.
        if (app.m_seismicNotApplicable == 1)
            m_eOverLText += " (static) . . . . . . . . . . . . . .";
        else
            m_eOverLText += "(static) / " + fw::Format("%.4f", cdr ? app.m_seismicEoLSlidingLrfd : app.m_seismicEoLSliding) +
                            "(seismic)";
    } else {
        if (m_staticSeismic == 0) m_eOverLCaption = "Calculated eccentricity  e/L=";
        m_eOverLText = fw::Format("%.4f", d.eOverL);
    }
    // The metres of the arm and of the running length cancel, so 100 kN·m/m becomes 22480 lb·ft/ft
    // by the force factor. The ratio below has no unit and takes no factor.
    m_resistingMomentText = fw::Format("%.0f", d.resistingMoment * m_fForce);
    m_drivingMomentText = fw::Format("%.0f", d.drivingMoment * m_fForce);
    m_momentRatioText = fw::Format("%.2f", d.momentRatio);
}

void CM100GridEC::InitScreen()
{
    const CQzApp& app = theApp();
    const bool m56 = Method56(app.m_designMethod);
    // Under RESULTS the condition says whether the level is seismic, under SYNERGY the view flag
    // does. With a third source nothing is called here.
    if (m_source == "RESULTS") ShowCombination(m_condition == 2 && m56, DetailSet());
    else if (m_source == "SYNERGY") ShowCombination(m56 && m_staticSeismic == 1, DetailSet());
    // These two label variants get the raised dot between force and length; the others get a
    // blank.
    const bool dotted = app.m_unitLabelVariant == UNIT_LABELS_WESTERN || app.m_unitLabelVariant == UNIT_LABELS_UNREAD;
    if (m_imperial) m_momentUnitText = dotted ? "\"M\"  in [lb·ft]" : "\"M\"  in [lb ft]";
    else m_momentUnitText = dotted ? "\"M\"  in [kN·m]" : "\"M\"  in [kN m]";
    FillMoments();
    m_overturningCaption = CdrMethod(app.m_designMethod) ? "CDR-overturning" : "Fs-overturning";
}

void CM100GridEC::OnStatic()
{
    m_staticSeismic = 0;
    // Reading the controls comes first: DoDataExchange carries the table strings in both
    // directions, and a read after FillMoments would put the old texts back into them.
    if (!UpdateData(true)) return;
    FillMoments();
    if (Method56(theApp().m_designMethod)) ShowCombination(false, DetailSet());
    // The drawing's share of the window: 0.75 of the template's 291 units is 218, just above the
    // moments table at 220, whose statics UpdateData(false) refreshes.
    InvalidateFraction(0.0, 0.0, 1.0, 0.75);
    UpdateData(false);
}

void CM100GridEC::OnSeismic()
{
    // The flag leads, because for a source other than RESULTS the table, the combination and the
    // later paint pick their arrays through it.
    m_staticSeismic = 1;
    if (!UpdateData(true)) return;
    FillMoments();
    if (Method56(theApp().m_designMethod)) ShowCombination(true, DetailSet());
    InvalidateFraction(0.0, 0.0, 1.0, 0.75);
    UpdateData(false);
}

void CM100GridEC::OnPaint(fw::DC& dc)
{
    // Brings the control states into the members first, since the drawing goes by the members.
    UpdateData(true);
    const fw::Size size = GetClientSize();
    m_clientWidth = size.cx;
    m_clientHeight = size.cy;
    // m_loads goes by reference and can come back changed: for superimposed walls the drawing may
    // set its structureOffset to zero.
    detail::DrawLevelDetail(dc, theApp(), *this, m_loads, DetailSet());
}
