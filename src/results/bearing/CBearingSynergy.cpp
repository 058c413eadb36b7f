// Dialog 317: bearing capacity of the layout, opened from the layout screens.

#include "results/bearing/CBearingSynergy.h"

#include "framework/core/Format.h"
#include "framework/ui/DialogRegistry.h"
#include "framework/ui/Events.h"
#include "framework/ui/Ids.h"
#include "state/CQzApp.h"
#include "state/Codes.h"
#include "state/StateSoils.h"

namespace {

using enum fw::ControlKind;
using namespace fw::st;
// Left: buttons, criteria (DESIGN mode), the results box; right: the
// drawing (upper 0.7 of the height from 0.4 of the width), then read-out,
// force labels, picture buttons, view radios and buttons. The drawing
// writes its view title at (0.08, 0.14) of the client area in DESIGN mode.
const fw::ControlTemplate kControls[] = {
    {1679, PictureButton, "SOIL1", {4, 4, 40, 18}, TabStop},
    {1681, PictureButton, "LOAD_FACT", {48, 4, 40, 18}},
    {2391, Button, "CDR NOTE", {92, 4, 40, 18}},
    {2026, PictureButton, "DEVIATION", {136, 4, 40, 18}},
    {1780, Static, "", {4, 54, 166, 8}},
    {1476, Static, "", {172, 54, 20, 8}},
    {1781, Static, "", {4, 63, 166, 8}},
    {1469, Static, "", {172, 63, 20, 8}},
    {1470, Static, "", {4, 72, 176, 16}, Multiline},
    {1783, Static, "", {4, 90, 110, 8}},
    {1471, Static, "", {116, 90, 64, 8}},
    {-1, Static, "Results", {4, 104, 80, 9}},
    {-1, Static, "STATIC", {86, 116, 36, 8}, Center},
    {-1, Static, "SEISMIC", {124, 116, 36, 8}, Center},
    {-1, Static, "UNITS", {162, 116, 30, 8}, Center},
    {2269, Static, "", {4, 126, 80, 16}, Multiline},
    {1626, Static, "", {86, 130, 36, 8}, Center},
    {1628, Static, "", {124, 130, 36, 8}, Center},
    {1458, Static, "", {162, 130, 30, 8}, Center},
    {1841, Static, "", {4, 144, 80, 16}, Multiline},
    {1625, Static, "", {86, 148, 36, 8}, Center},
    {1629, Static, "", {124, 148, 36, 8}, Center},
    {1459, Static, "", {162, 148, 30, 8}, Center},
    {-1, Static, "Eccentricity ,     e", {4, 162, 80, 8}},
    {1467, Static, "", {86, 162, 36, 8}, Center},
    {1468, Static, "", {124, 162, 36, 8}, Center},
    {1456, Static, "", {162, 162, 30, 8}, Center},
    {-1, Static, "e / L ", {4, 172, 80, 8}},
    {1635, Static, "", {86, 172, 36, 8}, Center},
    {1636, Static, "", {124, 172, 36, 8}, Center},
    {2420, Static, "", {4, 182, 80, 8}},
    {1566, Static, "", {86, 182, 36, 8}, Center},
    {1567, Static, "", {124, 182, 36, 8}, Center},
    {-1, Static, "Base length", {4, 192, 80, 8}},
    {1627, Static, "", {86, 192, 36, 8}, Center},
    {1630, Static, "", {124, 192, 36, 8}, Center},
    {1457, Static, "", {162, 192, 30, 8}, Center},
    // Right, below the drawing.
    {2334, Static, "", {200, 214, 60, 8}},
    {2335, Static, "", {262, 214, 60, 8}},
    {2660, Static, "", {200, 226, 110, 8}},
    {2661, Static, "", {200, 235, 110, 8}},
    {2662, Static, "", {200, 244, 110, 8}},
    {2799, Static, "Combination of loads in stability calculations follows AASHTO criteria", {200, 253, 246, 8}},
    {1680, PictureButton, "MEYERHOF", {4, 210, 40, 18}},
    {1857, PictureButton, "CALCULATOR", {48, 210, 40, 18}},
    {1792, Button, "Click to see important approximations", {92, 210, 100, 18}, Hidden | Multiline},
    {2095, Button, "Display resultants of  &external  loads", {4, 234, 180, 14}, TabStop},
    {2470, Button, "Unfactored applied bearing pressure for settlement calculations", {4, 252, 188, 22}, Multiline},
    {1528, Radio, "Sta&tic", {330, 268, 40, 10}, Group | TabStop | Auto},
    {1529, Radio, "Seis&mic", {374, 268, 44, 10}, Auto},
    {fw::IDOK, DefButton, "&RETURN", {394, 282, 52, 14}, Group | TabStop},
    {2346, Static, "IDD_BEARING_SYNERGY", {4, 288, 100, 8}},
};
const fw::DialogTemplate kTemplate{317, "IDD_BEARING_SYNERGY", "  Bearing Capacity", {0, 0, 450, 300},
                                   {"Arial", 8}, kControls, fw::ds::SysMenu | fw::ds::CenterOnOwner};

const ResultFrameInfo kInfo{"  Bearing Capacity", 0, {}, ResultFamily::Sliding, true, {}};

} // namespace

using On = fw::On<CBearingSynergy>;
const fw::EventEntry CBearingSynergy::kEvents[] = {
    On::Command(1528, &CBearingSynergy::OnStatic),
    On::Command(1529, &CBearingSynergy::OnSeismic),
    On::Command(1680, &CBearingSynergy::OnMeyerhof),
};

// The drawing starts further left than in CBearingCapacity, at 0.4 of the width. OnViewChanged
// repaints from the same fraction, so both places must change together.
CBearingSynergy::CBearingSynergy() : bearing::BearingScreen(kTemplate, kInfo, 0.4)
{
    AddEvents(kEvents);
}

// Builds the forces of the layout check, not those of the length search, from the current m_view
// at each call. The handlers therefore set m_view before they ask for a repaint.
bearing::FreeBodyForces CBearingSynergy::Forces() const { return bearing::ForcesOfLayoutCheck(theApp(), m_view); }
bearing::FreeBodyStyle CBearingSynergy::Style() const { return bearing::LayoutCheckStyle(); }

// Prepares captions, units and button states and fills both result columns once. The results do
// not depend on the view, so later changes of view refresh only the criteria, the force labels and
// the drawing.
void CBearingSynergy::InitScreen()
{
    const CQzApp& app = theApp();
    TakeCriteria();
    const bool cdr = CdrMethod();
    ShowControl(2026, app.m_geometryKind == GEOMETRY_COMPLEX && app.m_structureKind == STRUCTURE_BACK_TO_BACK);
    ShowControl(2391, cdr);
    ShowControl(1681, cdr);
    // As there is no seismic view to switch to when seismic does not apply, both radios are
    // disabled together.
    EnableControl(1528, app.m_seismicNotApplicable != 1);
    EnableControl(1529, app.m_seismicNotApplicable != 1);
    // The force labels and the note on load combinations start hidden; OnViewChanged decides about
    // them when a radio is pressed.
    for (int id : {2660, 2661, 2662, 2799}) ShowControl(id, false);
    // The button for unfactored pressure needs both conditions: the CDR method, in which the
    // bearing load shown is a factored one, and ANALYSIS mode.
    ShowControl(2470, cdr && app.m_mode == MODE_ANALYSIS);

    m_in = bearing::TakeBearingDrawInputs(app);
    EnableControl(2095, m_in.m_drawHasStrip == 1 || m_in.m_drawHasIsolated == 1 || m_in.m_drawHasPoint == 1 ||
                            m_in.m_drawHasHorizontal == 1);
    m_showResultants = 0;

    // The criteria block has captions in DESIGN mode only. In other modes its captions and values
    // are both blanked here, and they stay blank because FillCriteria then returns without
    // writing.
    if (app.m_mode == MODE_DESIGN) {
        m_text[1780] = "Maximum allowable eccentricity ratio:   e/L =";
        m_text[1781] = cdr ? "Minimum specified Fs for bearing capacity : CDR =" : "Minimum specified Fs for bearing capacity :  Fs =";
        m_text[1783] = "Type of bearing capacity failure :";
    } else {
        for (int id : {1476, 1469, 1470, 1471, 1780, 1781, 1783}) m_text[id] = "";
    }
    FillCriteria();
    m_text[2420] = cdr ? "CDR calculated" : "Fs calculated";
    m_text[1456] = m_text[1457] = LengthUnit();
    m_text[1458] = m_text[1459] = StressUnit();
    FillResults();
    m_text[1841] = cdr ? "Factored bearing (Meyerhof) load ," : "Meyerhof stress ,";
    // The caption separates a capacity entered by the user from a computed one. The line breaks
    // fit the two-line label in the narrow left column.
    if (app.m_foundationWaterOption == FOUNDATION_QULT_GIVEN)
        m_text[2269] = cdr ? "Given factored bear.\nresist.,  q-r=(fi)*q-n" : "Given ultimate\n B.C.,  q-ult";
    else
        m_text[2269] = cdr ? "Factored bearing\nresist.,  q-r=(fi)*q-n" : "Ultimate bearing\ncapacity ,   q-ult";
    m_text[2334] = m_text[2335] = "";
    m_text[2660] = m_text[2661] = m_text[2662] = "";
}

// The criteria block of the view; DESIGN mode only.
void CBearingSynergy::FillCriteria()
{
    const CQzApp& app = theApp();
    // Without this return a change of view would write values into the block that InitScreen left
    // empty, and they would stand there without captions.
    if (app.m_mode != MODE_DESIGN) return;
    m_text[1476] = fw::Format("%.3f", EoverLLimit(m_view));
    // The seismic view lowers or raises the static minimum by a percentage: 3.0 at 50 percent
    // shows 1.50.
    m_text[1469] = fw::Format("%.2f", m_view == 1 ? m_minFs * m_seismicPercent / 100.0 : m_minFs);
    m_text[1471] = app.m_bearingShearMode == BEARING_GENERAL_SHEAR ? "GENERAL shear" : "LOCAL shear";
    // The two water table options are named; whatever else is set falls to the default, which says
    // that the capacity was given.
    switch (app.m_foundationWaterOption) {
    case FOUNDATION_WATER_AT_BASE: m_text[1470] = "Loaction of ground water table :\n         At wall's base"; break;
    case FOUNDATION_WATER_NO_EFFECT:
        m_text[1470] = "Loaction of ground water table :\n         No effects on bearing capacity";
        break;
    default: m_text[1470] = "Ultimate bearing capacity of\n           foundation is given."; break;
    }
}

namespace {

// e/L; a zero base length leaves it undefined and shows "N/A".
std::string EoverL(double e, double length)
{
    // Only a length of exactly zero is caught, which is enough to avoid the division by zero.
    // Otherwise 0.45 over 4.5 gives "0.100".
    if (length == 0.0) return "N/A";
    return fw::Format("%.3f", e / length);
}

} // namespace

// Fills the static column and then the seismic one from the stored results of the layout check.
// Display factors are applied to stresses and lengths here, while the state keeps its own units.
void CBearingSynergy::FillResults()
{
    const CQzApp& app = theApp();
    const double fS = m_factorStress, fL = m_factorLength;
    m_text[1626] = fw::Format("%.2f", app.m_bearingQultStatic * fS);
    m_text[1625] = fw::Format("%.2f", app.m_bearingSigmaVStatic * fS);
    m_text[1467] = fw::Format("%.2f", app.m_bearingEStatic * fL);
    // Both arguments are passed without the length factor: it would cancel in the ratio, and
    // converting just one of them would falsify the result.
    m_text[1635] = EoverL(app.m_bearingEStatic, app.m_bearingBaseLengthStatic);
    // The factor is taken ready from the state, not divided out of the two stresses above as
    // CBearingCapacity does. It has no unit, so it is not scaled.
    m_text[1566] = fw::Format("%.2f", app.m_bearingFsStatic);
    m_text[1627] = fw::Format("%.2f", app.m_bearingBaseLengthStatic * fL);
    // Each seismic cell gets "N/A" and the function ends, so that seismic values are not shown for
    // a case that does not apply.
    if (app.m_seismicNotApplicable == 1) {
        for (int id : {1628, 1629, 1468, 1636, 1567, 1630}) m_text[id] = "N/A";
        return;
    }
    m_text[1628] = fw::Format("%.2f", app.m_bearingQultSeismic * fS);
    m_text[1629] = fw::Format("%.2f", app.m_bearingSigmaVSeismic * fS);
    m_text[1468] = fw::Format("%.2f", app.m_bearingESeismic * fL);
    m_text[1636] = EoverL(app.m_bearingESeismic, app.m_bearingBaseLengthSeismic);
    m_text[1567] = fw::Format("%.2f", app.m_bearingFsSeismic);
    m_text[1630] = fw::Format("%.2f", app.m_bearingBaseLengthSeismic * fL);
}

// Called by both radios after m_view is set. Repaints the drawing, switches the force labels and
// rewrites the criteria, then sends the texts to the controls in one step at the end.
void CBearingSynergy::OnViewChanged()
{
    const CQzApp& app = theApp();
    InvalidateFraction(0.4, 0.0, 1.0, 0.7);
    // The forces belong to the seismic view of the methods that Method56 accepts. The load
    // combination note 2799 appears and disappears with them.
    const bool show = m_view == 1 && Method56();
    for (int id : {2660, 2661, 2662, 2799}) ShowControl(id, show);
    if (show) {
        const char* unit = m_units == 0 ? " kN/m" : " lb/ft";
        const double f = m_factorForcePerLength;
        // Ft comes from the static forces although it is shown in the seismic view; Pae comes from
        // the seismic forces and Pir from the factor terms. All three share one factor and one
        // unit text.
        m_text[2660] = "Ft = " + fw::Format("%.2f", app.m_bearingForcesStatic[2] * f) + unit;
        m_text[2661] = "Pae = " + fw::Format("%.2f", app.m_bearingForcesSeismic[2] * f) + unit;
        m_text[2662] = "Pir = " + fw::Format("%.2f", app.m_bearingFactorTerms[3] * f) + unit;
    } else {
        m_text[2660] = m_text[2661] = m_text[2662] = "";
    }
    // The view title stands outside the drawing, at 0.08 and 0.14 of the client area in DESIGN
    // mode. This rectangle starts at that point, so the old title is erased with the rest.
    InvalidateFraction(0.08, 0.14, 0.5, 0.24);
    FillCriteria();
    UpdateData(false);
}

void CBearingSynergy::OnStatic()
{
    m_view = 0;
    OnViewChanged();
}

void CBearingSynergy::OnSeismic()
{
    m_view = 1;
    OnViewChanged();
}

void CBearingSynergy::OnMeyerhof()
{
    fw::DialogArgs args;
    // The case number holds both mode and view: DESIGN gives 2 for static and 3 for seismic, other
    // modes give 4 and 5. Cases 0 and 1 are those of CBearingCapacity.
    args.Set("m_nCase", m_view + (theApp().m_mode == MODE_DESIGN ? 2 : 4));
    OpenByName("CTrapezData", args);
}
