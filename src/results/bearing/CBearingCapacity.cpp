// Dialog 262: bearing capacity of the DESIGN search for the base length.

#include "results/bearing/CBearingCapacity.h"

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
// Left: buttons, criteria, the two design criteria and the comparison
// table; right: the drawing (the upper 0.7 of the height from 0.45 of the
// width, which the criteria boxes end short of: the drawing writes the
// seismic forces from there), then read-out, force labels, view radios and
// buttons. The drawing
// writes its two view titles at 0.085 and 0.255 of the height on the left.
const fw::ControlTemplate kControls[] = {
    {1679, PictureButton, "SOIL1", {4, 4, 40, 18}, TabStop},
    {1680, PictureButton, "MEYERHOF", {48, 4, 40, 18}},
    {1681, PictureButton, "LOAD_FACT", {92, 4, 40, 18}},
    {2026, PictureButton, "DEVIATION", {136, 4, 40, 18}},
    {2391, Button, "CDR NOTE", {180, 4, 22, 18}, Multiline},
    {1852, Static, "", {4, 36, 150, 8}},
    {1469, Static, "", {156, 36, 40, 8}},
    {-1, Static, "Maximum allowable eccentricity ratio:  e/L", {4, 45, 150, 8}},
    {1476, Static, "", {156, 45, 40, 8}},
    {1470, Static, "", {2, 54, 206, 8}},
    {-1, Static, "Type of bearing capacity failure :", {4, 63, 118, 8}},
    {1471, Static, "", {124, 63, 80, 8}},
    {1778, GroupBox, "", {2, 85, 198, 54}},
    {2269, Static, "", {6, 95, 118, 8}},
    {1472, Static, "", {126, 95, 40, 8}},
    {1458, Static, "", {168, 95, 30, 8}},
    {1855, Static, "", {6, 104, 66, 8}},
    {-1, Static, "σv", {72, 104, 10, 8}},
    {-1, Static, "=", {84, 104, 8, 8}},
    {1473, Static, "", {126, 104, 40, 8}},
    {1459, Static, "", {168, 104, 30, 8}},
    {-1, Static, "Eccentricity                        e =", {6, 113, 118, 8}},
    {1477, Static, "", {126, 113, 40, 8}},
    {1456, Static, "", {168, 113, 30, 8}},
    {-1, Static, "Minimum required base reinforcement", {6, 122, 160, 8}},
    {1842, Static, "", {6, 130, 118, 8}},
    {1468, Static, "", {126, 130, 40, 8}},
    {1457, Static, "", {168, 130, 30, 8}},
    {1779, GroupBox, "  e / L    design criterion  ", {2, 141, 198, 54}},
    {2270, Static, "", {6, 151, 118, 8}},
    {1482, Static, "", {126, 151, 40, 8}},
    {1489, Static, "", {168, 151, 30, 8}},
    {1854, Static, "", {6, 160, 66, 8}},
    {-1, Static, "σv", {72, 160, 10, 8}},
    {-1, Static, "=", {84, 160, 8, 8}},
    {1483, Static, "", {126, 160, 40, 8}},
    {1490, Static, "", {168, 160, 30, 8}},
    {-1, Static, "Eccentricity                        e =", {6, 169, 118, 8}},
    {1484, Static, "", {126, 169, 40, 8}},
    {1475, Static, "", {168, 169, 30, 8}},
    {-1, Static, "Required base reinforcement length for maximum allowable eccentricity :", {6, 178, 118, 16}, Multiline},
    {1467, Static, "", {126, 182, 40, 8}},
    {1478, Static, "", {168, 182, 30, 8}},
    // The comparison table.
    {-1, Static, "Prevailing Results", {110, 198, 100, 9}, Center},
    {-1, Static, "STATIC", {162, 208, 40, 8}, Center},
    {-1, Static, "SEISMIC", {204, 208, 40, 8}, Center},
    {-1, Static, "PREVAILING", {246, 208, 48, 8}, Center},
    {-1, Static, "UNITS", {296, 208, 30, 8}, Center},
    {-1, Static, "Minimum base reinforcement length for design :", {4, 218, 156, 8}},
    {1474, Static, "", {162, 218, 40, 8}, Center},
    {1481, Static, "", {204, 218, 40, 8}, Center},
    {1488, Static, "", {246, 218, 48, 8}, Center},
    {1480, Static, "", {296, 218, 30, 8}, Center},
    {1841, Static, "", {4, 228, 156, 8}},
    {1485, Static, "", {162, 228, 40, 8}, Center},
    {1486, Static, "", {204, 228, 40, 8}, Center},
    {1492, Static, "", {246, 228, 48, 8}, Center},
    {-1, Static, "---", {296, 228, 30, 8}, Center},
    {-1, Static, "Actual eccentricity,    e", {4, 238, 156, 8}},
    {1479, Static, "", {162, 238, 40, 8}, Center},
    {1487, Static, "", {204, 238, 40, 8}, Center},
    {1493, Static, "", {246, 238, 48, 8}, Center},
    {1491, Static, "", {296, 238, 30, 8}, Center},
    {-1, Static, "Controlling criterion :", {4, 248, 156, 8}},
    {1516, Static, "", {162, 248, 40, 8}, Center},
    {1517, Static, "", {204, 248, 40, 8}, Center},
    {-1, Static, "---", {246, 248, 48, 8}, Center},
    // Right, below the drawing.
    {2334, Static, "", {334, 208, 56, 8}},
    {2335, Static, "", {392, 208, 56, 8}},
    {2660, Static, "", {334, 220, 112, 8}},
    {2661, Static, "", {334, 229, 112, 8}},
    {2662, Static, "", {334, 238, 112, 8}},
    {1528, Radio, "Sta&tic", {334, 252, 40, 10}, Group | TabStop | Auto},
    {1529, Radio, "Seis&mic", {378, 252, 44, 10}, Auto},
    {2095, Button, "Display resultants of  &external  loads", {4, 262, 180, 14}, Group | TabStop},
    {fw::IDOK, DefButton, "&RETURN", {394, 272, 52, 14}, Group | TabStop},
    {2346, Static, "IDD_BEARING_CAPACITY", {4, 282, 100, 8}},
};
const fw::DialogTemplate kTemplate{262, "IDD_BEARING_CAPACITY", "  Bearing Capacity", {0, 0, 451, 293},
                                   {"Arial", 8}, kControls, fw::ds::SysMenu | fw::ds::CenterOnOwner};

const ResultFrameInfo kInfo{"  Bearing Capacity", 0, {}, ResultFamily::Sliding, false, {}};

} // namespace

using On = fw::On<CBearingCapacity>;
// The entries tie the two view radios and the MEYERHOF button to this class; the ids must match
// those in kControls.
const fw::EventEntry CBearingCapacity::kEvents[] = {
    On::Command(1528, &CBearingCapacity::OnStatic),
    On::Command(1529, &CBearingCapacity::OnSeismic),
    On::Command(1680, &CBearingCapacity::OnMeyerhof),
};

// 0.45 is the left edge of the drawing as a fraction of the width, and OnViewChanged repaints from
// the same fraction, so the two must change together. On the 451 units of the template it falls at
// about 203, just right of the two criterion boxes, which end at 200.
CBearingCapacity::CBearingCapacity() : bearing::BearingScreen(kTemplate, kInfo, 0.45)
{
    AddEvents(kEvents);
}

// Nothing is cached here: the forces are built from the application state and the current m_view
// at each call, so a change of view needs no more than a repaint to show the other case.
bearing::FreeBodyForces CBearingCapacity::Forces() const { return bearing::ForcesOfDesignSearch(theApp(), m_view); }
bearing::FreeBodyStyle CBearingCapacity::Style() const { return bearing::DesignSearchStyle(); }

// Sets what stays fixed while the dialog is open (captions, units, enabled buttons) and then fills
// the values. FillCriteria and FillForceLabels depend on the view and run again in OnViewChanged;
// FillComparison shows both cases side by side and runs here only.
void CBearingCapacity::InitScreen()
{
    const CQzApp& app = theApp();
    TakeCriteria();
    ShowControl(2026, app.m_geometryKind == GEOMETRY_COMPLEX && app.m_structureKind == STRUCTURE_BACK_TO_BACK);
    // Both radios go grey when seismic does not apply, the static one too, since there is then no
    // second view to switch to.
    EnableControl(1528, app.m_seismicNotApplicable != 1);
    EnableControl(1529, app.m_seismicNotApplicable != 1);
    const bool cdr = CdrMethod();
    ShowControl(2391, cdr);
    ShowControl(1681, cdr);
    m_text[1852] = cdr ? "Minimum specified CDR for bearing capacity :" : "Minimum specified Fs for bearing capacity :";
    m_text[1778] = cdr ? "  CDR   design criterion  " : "  Fs    design criterion  ";
    m_text[1842] = cdr ? "length for  specified  CDR :" : "length for  specified   Fs :";
    m_text[1841] = cdr ? "Actual  CDR" : "Actual  Fs";

    m_in = bearing::TakeBearingDrawInputs(app);
    // One load kind flagged with 1 is enough to enable the button for the external resultants;
    // with none of the four there is nothing to display.
    EnableControl(2095, m_in.m_drawHasStrip == 1 || m_in.m_drawHasIsolated == 1 || m_in.m_drawHasPoint == 1 ||
                            m_in.m_drawHasHorizontal == 1);
    m_showResultants = 0;

    for (int id : {1456, 1457, 1475, 1478, 1480, 1491}) m_text[id] = LengthUnit();
    for (int id : {1458, 1459, 1489, 1490}) m_text[id] = StressUnit();
    FillCriteria();
    FillComparison();
    FillForceLabels();

    std::string qult;
    // When q-ult was entered by the user, the caption says "Given"; otherwise it names a computed
    // value. The CDR method changes the wording in both cases.
    if (app.m_foundationWaterOption == FOUNDATION_QULT_GIVEN)
        qult = cdr ? "Given factored bear.resist., q-n =" : "Given ultimate B.C.,      q-ult  =";
    else
        qult = cdr ? "Factored bearing resistance, q-n =" : "Ult. bearing capacity ,   q-ult  =";
    // Both design criteria show the same kind of quantity, so the two boxes share one caption;
    // only the numbers beside it differ.
    m_text[2269] = m_text[2270] = qult;
    m_text[1855] = m_text[1854] = cdr ? "Factored bear. load," : "Meyerhof stress ,";
    m_text[2334] = m_text[2335] = "";
}

// The criteria lines and the two design criteria of the view.
void CBearingCapacity::FillCriteria()
{
    const CQzApp& app = theApp();
    const bool seismic = m_view == 1;
    // Both arrays have one layout: the even places 0, 2, 4 and 6 belong to the e/L criterion, the
    // odd places 1, 3, 5 and 7 to the Fs or CDR criterion. Within each set the order is length,
    // bearing capacity, stress, eccentricity. Choosing the array is therefore all that the view
    // has to decide.
    const double* block = seismic ? app.m_bearingSearchSeismic : app.m_bearingSearchStatic;
    m_text[1476] = fw::Format("%.3f", EoverLLimit(m_view));
    // The seismic minimum is a percentage of the static one: 2.0 at 75 percent shows 1.50. The
    // static view shows m_minFs unchanged.
    m_text[1469] = fw::Format("%.2f", seismic ? m_minFs * m_seismicPercent / 100.0 : m_minFs);
    switch (app.m_foundationWaterOption) {
    case FOUNDATION_WATER_AT_BASE: m_text[1470] = "Loaction of ground water table : At wall's base"; break;
    case FOUNDATION_WATER_NO_EFFECT: m_text[1470] = "Loaction of ground water table : No effects on bearing capacity"; break;
    default: m_text[1470] = "Ultimate bearing capacity of foundation is given."; break;
    }
    m_text[1471] = app.m_bearingShearMode == BEARING_GENERAL_SHEAR ? "GENERAL shear" : "LOCAL shear";
    const double fS = m_factorStress, fL = m_factorLength;
    // The Fs or CDR box, from the odd places of the array. Stored values are multiplied by the
    // display factors only here, at output, so the array itself stays in the units of the
    // calculation.
    m_text[1472] = fw::Format("%.1f", block[3] * fS);
    m_text[1473] = fw::Format("%.1f", block[5] * fS);
    m_text[1477] = fw::Format("%.2f", block[7] * fL);
    m_text[1468] = fw::Format("%.2f", block[1] * fL);
    // The e/L box, from the even places. Its length, block[0], is the one needed for the
    // eccentricity limit alone and may differ from block[1] above.
    m_text[1482] = fw::Format("%.1f", block[2] * fS);
    m_text[1483] = fw::Format("%.1f", block[4] * fS);
    m_text[1484] = fw::Format("%.2f", block[6] * fL);
    m_text[1467] = fw::Format("%.2f", block[0] * fL);
}

namespace {

// q-ult over the stress of the governing criterion; a zero stress leaves
// the ratio undefined and shows "N/A".
std::string Ratio(const double* block, const std::string& governing)
{
    // Capacity and stress must come from the same criterion, because each belongs to its own base
    // length: places 2 and 4 for "ECCENT", places 3 and 5 for any other text. Both are in the same
    // unit, so no display factor is needed: 600 over 200 gives "3.00".
    const bool ecc = governing == "ECCENT";
    const double num = ecc ? block[2] : block[3], den = ecc ? block[4] : block[5];
    if (den == 0.0) return "N/A";
    return fw::Format("%.2f", num / den);
}

} // namespace

// Fills the static column, then the seismic one, and last the prevailing one, which copies
// finished texts from one of the other two. That order matters: a copy made earlier would take an
// old or empty text.
void CBearingCapacity::FillComparison()
{
    const CQzApp& app = theApp();
    const bool cdr = CdrMethod();
    const double fL = m_factorLength;
    m_text[1474] = fw::Format("%.2f", app.m_reqLengthBearingStatic * fL);
    m_text[1485] = Ratio(app.m_bearingSearchStatic, app.m_bearingGoverningStatic);
    m_text[1479] = fw::Format("%.2f", app.m_bearingSearchStatic2[4] * fL);
    // Any governing text other than "ECCENT" counts as the bearing criterion, in line with the
    // choice made in Ratio; the method then decides between the CDR and Fs wording.
    m_text[1516] = app.m_bearingGoverningStatic == "ECCENT" ? "max.  e / L" : cdr ? "min . CDR" : "min .  Fs";
    // Without a seismic case its column reads "N/A" and the static results prevail. The early
    // return keeps the seismic values of the state from being read or compared.
    if (app.m_seismicNotApplicable == 1) {
        m_text[1481] = m_text[1486] = m_text[1487] = "N/A";
        m_text[1517] = "";
        m_text[1488] = m_text[1474];
        m_text[1492] = m_text[1485];
        m_text[1493] = m_text[1479];
        return;
    }
    m_text[1481] = fw::Format("%.2f", app.m_reqLengthBearingSeismic * fL);
    m_text[1486] = Ratio(app.m_bearingSearchSeismic, app.m_bearingGoverningSeismic);
    m_text[1487] = fw::Format("%.2f", app.m_bearingSearchSeismic2[3] * fL);
    m_text[1517] = app.m_bearingGoverningSeismic == "ECCENT" ? "max.  e / L" : cdr ? "min. CDR" : "min.  Fs";
    // A tie goes to the seismic column.
    const bool seismicPrevails = app.m_reqLengthBearingSeismic >= app.m_reqLengthBearingStatic;
    // The longer required length decides, and all three rows then follow that column. With 3.50
    // static and 4.20 seismic, the prevailing ratio and eccentricity are the seismic ones, even if
    // the static ratio is the smaller. The comparison uses the stored lengths, not the rounded
    // texts.
    m_text[1488] = m_text[seismicPrevails ? 1481 : 1474];
    m_text[1492] = m_text[seismicPrevails ? 1486 : 1485];
    m_text[1493] = m_text[seismicPrevails ? 1487 : 1479];
}

void CBearingCapacity::FillForceLabels()
{
    const CQzApp& app = theApp();
    // Clearing comes before the test, so that going back to the static view, or using a method
    // outside Method56, leaves no old forces on the screen.
    m_text[2660] = m_text[2661] = m_text[2662] = "";
    if (!Method56() || m_view != 1) return;
    // The unit text and m_factorForcePerLength must describe the same system: m_units of 0 means
    // kN/m, any other value lb/ft.
    const char* unit = m_units == 0 ? " kN/m" : " lb/ft";
    const double f = m_factorForcePerLength;
    // The labels appear in the seismic view, yet Ft is read from the static array; Pae and Pir
    // come from seismic ones.
    m_text[2660] = "Ft = " + fw::Format("%.2f", app.m_bearingSearchStatic2[0] * f) + unit;
    m_text[2661] = "Pae = " + fw::Format("%.2f", app.m_bearingSearchSeismic2[0] * f) + unit;
    m_text[2662] = "Pir = " + fw::Format("%.2f", app.m_seismicThrustDesign[3] * f) + unit;
}

// Shared by both radios, which set m_view first because everything called here reads it. The
// comparison table is left alone, as it does not depend on the view.
void CBearingCapacity::OnViewChanged()
{
    InvalidateFraction(0.45, 0.0, 1.0, 0.7);
    // The drawing also writes two titles left of its own area, at 0.255 and 0.085 of the height.
    // These two bands contain those heights; without them the title of the former view would stay
    // on the screen.
    InvalidateFraction(0.2, 0.25, 0.6, 0.31);
    InvalidateFraction(0.2, 0.0, 0.6, 0.12);
    FillForceLabels();
    FillCriteria();
    // The fills above change m_text only; this call carries the texts to the controls.
    UpdateData(false);
}

void CBearingCapacity::OnStatic()
{
    m_view = 0;
    OnViewChanged();
}

void CBearingCapacity::OnSeismic()
{
    m_view = 1;
    OnViewChanged();
}

void CBearingCapacity::OnMeyerhof()
{
    // If the controls cannot be read back, the Meyerhof screen is not opened.
    if (!UpdateData(true)) return;
    fw::DialogArgs args;
    // This screen passes case 0 for static and 1 for seismic; CBearingSynergy uses 2 to 5 for the
    // same target, so the numbers must stay distinct.
    args.Set("m_nCase", m_view);
    OpenByName("CTrapezData", args);
}
