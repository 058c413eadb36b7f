// Dialogs 246 and 1040: the soils of the wall.

#include "input/geometry/CFoundationSoil.h"

#include "engine/dialogs/CPresumptiveQult.h"
#include "framework/ui/Control.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/Events.h"
#include "framework/ui/Ids.h"
#include "input/ExternalKDialogs.h"
#include "input/common/InputRounding.h"
#include "input/geometry/CEmbedment.h"
#include "input/geometry/CEmbedment_2020.h"
#include "messages/CPolicing.h"
#include "messages/CPolicingThree.h"
#include "notes/NotesInputWarnings.h"
#include "state/CQzApp.h"

#include <vector>

namespace {

namespace layout {
using enum fw::ControlKind;
using namespace fw::st;
// The radio buttons form two groups, 1242 to 1244 for the water option and 1178 to 1179 for the
// shear mode. Each group starts at the button with the Group style, and its index is counted from
// there, so the buttons have to stay together and in this order. The two cohesion fields 2310 and
// 1841 are disabled and show text alone. The empty captions 2456, 2462, 2463 and 2464 get their
// text from members, because it depends on the language.
const fw::ControlTemplate kControls[] = {

    {2430, GroupBox, "Reinforced Soil", {4, 4, 206, 66}},
    {2456, Static, "", {10, 16, 112, 9}},
    {2431, Static, "\u03b3", {124, 16, 8, 8}},
    {1187, Edit, "", {134, 14, 40, 12}},
    {1486, Static, "", {178, 16, 30, 8}},
    {2462, Static, "", {10, 31, 112, 18}, Multiline},
    {2432, Static, "\u03c6", {124, 32, 8, 8}},
    {1188, Edit, "", {134, 30, 40, 12}},
    {2433, Static, "[deg.]", {178, 32, 30, 8}},
    {2463, Static, "", {10, 52, 112, 9}},
    {2310, Edit, "", {134, 50, 40, 12}, Disabled},
    {2308, Static, "", {178, 52, 30, 8}},
    {2434, GroupBox, "Retained Soil", {214, 4, 206, 66}},
    {2435, Static, "Unit weight ,", {220, 16, 112, 8}},
    {2436, Static, "\u03b3", {334, 16, 8, 8}},
    {1189, Edit, "", {344, 14, 40, 12}},
    {1487, Static, "", {388, 16, 30, 8}},
    {2437, Static, "Design value of internal angle of friction ,", {220, 31, 112, 16}, Multiline},
    {2438, Static, "\u03c6", {334, 32, 8, 8}},
    {1190, Edit, "", {344, 30, 40, 12}},
    {2439, Static, "[deg.]", {388, 32, 30, 8}},
    {2440, Static, "Cohesion ,     c", {220, 52, 112, 8}},
    {1841, Edit, "", {344, 50, 40, 12}, Disabled},
    {2309, Static, "", {388, 52, 30, 8}},
    {2441, GroupBox, "Foundation Soil", {4, 74, 360, 132}},
    {2442, Static, "Properties of an equivalent homogeneous foundation for evaluation of bearing capacity and of direct sliding stability", {10, 84, 350, 16}, Multiline},
    {2443, Static, "Unit weight ,", {10, 104, 118, 8}},
    {2444, Static, "\u03b3 equiv.", {130, 104, 28, 8}},
    {1359, Edit, "", {160, 102, 40, 12}},
    {1488, Static, "", {204, 104, 30, 8}},
    {2445, Static, "Equivalent internal angle of friction ,", {10, 120, 118, 8}},
    {2446, Static, "\u03c6 equiv.", {130, 120, 28, 8}},
    {1360, Edit, "", {160, 118, 40, 12}},
    {2447, Static, "[deg.]", {204, 120, 30, 8}},
    {2448, Static, "Equivalent cohesion ,    c", {10, 136, 118, 8}},
    {2449, Static, "equiv.", {130, 136, 28, 8}},
    {1361, Edit, "", {160, 134, 40, 12}},
    {2307, Static, "", {204, 136, 30, 8}},
    {1242, Radio, " Water table is at wall base elevation", {10, 152, 170, 10}, Auto | Group},
    {1243, Radio, " Water table does not affect bearing capacity ", {10, 163, 170, 10}, Auto},
    {1244, Radio, "Ultimate bearing capacity of foundation is given", {10, 174, 170, 10}, Auto},
    {1178, Radio, "Bearing capacity is controlled by general shear", {186, 152, 176, 10}, Auto | Group},
    {1179, Radio, "Bearing capacity is controlled by local shear (foundation is loose or soft)", {186, 163, 176, 20}, Auto | Multiline},
    {2450, Static, "NOTE: These properties are not used for global (slope) stability; the strata dialogs describe the soils for it.", {10, 188, 350, 16}, Multiline},
    {2451, Static, "Sloping Toe ?", {368, 100, 52, 8}, Center},
    {1225, Button, "&E", {382, 112, 24, 14}},
    {2452, Static, "Lateral Earth Pressure Resultant in External Stability :", {4, 214, 250, 8}},
    {2647, Button, "Click to Specify Values", {258, 210, 100, 14}},
    {1013, Button, "&Default", {4, 232, 50, 14}},
    {2098, PictureButton, "TRUNCATE", {60, 232, 50, 14}},
    {2464, Static, "", {116, 236, 70, 10}},
    {2346, Static, "IDD_FOUNDATION_SOIL", {190, 236, 90, 8}},
    {fw::IDOK, DefButton, "&OK", {306, 232, 54, 14}},
    {fw::IDCANCEL, Button, "&Cancel", {366, 232, 54, 14}},
};
// Used for every wall opened through the public constructor of CFoundationSoil; CFoundSoilBridge
// takes the other template.
const fw::DialogTemplate kTemplate{246, "IDD_FOUNDATION_SOIL", "Soil properties", {0, 0, 424, 252},
                                   {"MS Sans Serif", 8}, kControls};

// The twin: the fill soil above the reinforcement on top.
const fw::ControlTemplate kBridgeControls[] = {

    {2460, GroupBox, "Soil used above reinforcement and retained by spread footing:", {4, 4, 416, 34}},
    {2461, Static, "Unit weight ,", {10, 20, 50, 8}},
    {2465, Static, "\u03b3", {62, 20, 8, 8}},
    {1191, Edit, "", {72, 18, 40, 12}},
    {1489, Static, "", {116, 20, 30, 8}},
    {2466, Static, "Design value of internal angle of friction ,", {160, 20, 150, 8}},
    {2467, Static, "\u03c6", {312, 20, 8, 8}},
    {1192, Edit, "", {322, 18, 40, 12}},
    {2468, Static, "[deg.]", {366, 20, 30, 8}},
    {2430, GroupBox, "Reinforced Soil", {4, 42, 206, 66}},
    {2456, Static, "", {10, 54, 112, 9}},
    {2431, Static, "\u03b3", {124, 54, 8, 8}},
    {1187, Edit, "", {134, 52, 40, 12}},
    {1486, Static, "", {178, 54, 30, 8}},
    {2462, Static, "", {10, 69, 112, 18}, Multiline},
    {2432, Static, "\u03c6", {124, 70, 8, 8}},
    {1188, Edit, "", {134, 68, 40, 12}},
    {2433, Static, "[deg.]", {178, 70, 30, 8}},
    {2463, Static, "", {10, 90, 112, 9}},
    {2310, Edit, "", {134, 88, 40, 12}, Disabled},
    {2308, Static, "", {178, 90, 30, 8}},
    {2434, GroupBox, "Retained Soil", {214, 42, 206, 66}},
    {2435, Static, "Unit weight ,", {220, 54, 112, 8}},
    {2436, Static, "\u03b3", {334, 54, 8, 8}},
    {1189, Edit, "", {344, 52, 40, 12}},
    {1487, Static, "", {388, 54, 30, 8}},
    {2437, Static, "Design value of internal angle of friction ,", {220, 69, 112, 16}, Multiline},
    {2438, Static, "\u03c6", {334, 70, 8, 8}},
    {1190, Edit, "", {344, 68, 40, 12}},
    {2439, Static, "[deg.]", {388, 70, 30, 8}},
    {2440, Static, "Cohesion ,     c", {220, 90, 112, 8}},
    {1841, Edit, "", {344, 88, 40, 12}, Disabled},
    {2309, Static, "", {388, 90, 30, 8}},
    {2441, GroupBox, "Foundation Soil", {4, 112, 360, 132}},
    {2442, Static, "Properties of an equivalent homogeneous foundation for evaluation of bearing capacity and of direct sliding stability", {10, 122, 350, 16}, Multiline},
    {2443, Static, "Unit weight ,", {10, 142, 118, 8}},
    {2444, Static, "\u03b3 equiv.", {130, 142, 28, 8}},
    {1359, Edit, "", {160, 140, 40, 12}},
    {1488, Static, "", {204, 142, 30, 8}},
    {2445, Static, "Equivalent internal angle of friction ,", {10, 158, 118, 8}},
    {2446, Static, "\u03c6 equiv.", {130, 158, 28, 8}},
    {1360, Edit, "", {160, 156, 40, 12}},
    {2447, Static, "[deg.]", {204, 158, 30, 8}},
    {2448, Static, "Equivalent cohesion ,    c", {10, 174, 118, 8}},
    {2449, Static, "equiv.", {130, 174, 28, 8}},
    {1361, Edit, "", {160, 172, 40, 12}},
    {2307, Static, "", {204, 174, 30, 8}},
    {1242, Radio, " Water table is at wall base elevation", {10, 190, 170, 10}, Auto | Group},
    {1243, Radio, " Water table does not affect bearing capacity ", {10, 201, 170, 10}, Auto},
    {1244, Radio, "Ultimate bearing capacity of foundation is given", {10, 212, 170, 10}, Auto},
    {1178, Radio, "Bearing capacity is controlled by general shear", {186, 190, 176, 10}, Auto | Group},
    {1179, Radio, "Bearing capacity is controlled by local shear (foundation is loose or soft)", {186, 201, 176, 20}, Auto | Multiline},
    {2450, Static, "NOTE: These properties are not used for global (slope) stability; the strata dialogs describe the soils for it.", {10, 226, 350, 16}, Multiline},
    {2451, Static, "Sloping Toe ?", {368, 138, 52, 8}, Center},
    {1225, Button, "&E", {382, 150, 24, 14}},
    {2452, Static, "Direction for Lateral Earth Pressure Resultant in External Stability :", {4, 252, 250, 8}},
    {2647, Button, "Click to Select Delta value", {258, 248, 100, 14}},
    {1013, Button, "&Default", {4, 270, 50, 14}},
    {2098, PictureButton, "TRUNCATE", {60, 270, 50, 14}},
    {2464, Static, "", {116, 274, 70, 10}},
    {2346, Static, "IDD_FOUND_SOIL_BRIDGE", {190, 274, 90, 8}},
    {fw::IDOK, DefButton, "&OK", {306, 270, 54, 14}},
    {fw::IDCANCEL, Button, "&Cancel", {366, 270, 54, 14}},
};
// Holds every control id of the plain template plus the row of the fill soil (1191, 1192 and their
// captions). Thanks to the shared ids, one event table and one set of handlers serve both dialogs;
// a control added to one template and used by the common code has to be added to the other as
// well.
const fw::DialogTemplate kBridgeTemplate{1040, "IDD_FOUND_SOIL_BRIDGE", "Soil properties \u2013 Bridge Abutmant",
                                         {0, 0, 424, 290}, {"MS Sans Serif", 8}, kBridgeControls};
} // namespace layout

// These two methods use the embedment dialog CEmbedment_2020 and get no Warning 917 about the
// front slope. CEmbedment::OnOK leaves the same two out.
bool IsMethod5Or6(int method) { return method == METHOD_AASHTO_2017 || method == METHOD_STIFFNESS_2020; }

// The backslope angle of the current geometry, degrees.
double BackslopeOfGeometry(const CQzApp& app)
{
    // The structure kind is looked at for complex geometry alone. A result of 0 keeps the
    // backslope warning in OnOK from appearing, since the friction angles it is compared with
    // start at 15 degrees or more.
    if (app.m_geometryKind == GEOMETRY_SIMPLE) return app.m_backslope;
    switch (app.m_structureKind) {
    case STRUCTURE_SUPERIMPOSED: return app.m_superBackslope1;
    case STRUCTURE_TRAPEZOIDAL: return app.m_trapBackslope;
    default: return 0.0; // bridge abutment, back-to-back walls
    }
}

// The wall height of the current geometry, m.
double WallHeightOfGeometry(const CQzApp& app)
{
    // Has to give the same heights as the design branch of BottomLength in the dialog
    // CEmbedment_2020. A superimposed wall is as high as both tiers together.
    if (app.m_geometryKind == GEOMETRY_SIMPLE) return app.m_wallHeight;
    switch (app.m_structureKind) {
    case STRUCTURE_BRIDGE_ABUTMENT: return app.m_abutH;
    case STRUCTURE_SUPERIMPOSED: return app.m_superH1 + app.m_superH2;
    case STRUCTURE_TRAPEZOIDAL: return app.m_trapH;
    default: return app.m_b2bH;
    }
}

} // namespace

using On = fw::On<CFoundationSoil>;
// Three controls open a further dialog, among them the radio button 1244, which is also one of the
// water options. Two fields are looked at as soon as the focus leaves them: the foundation's unit
// weight and the friction angle of the reinforced soil.
const fw::EventEntry CFoundationSoil::kEvents[] = {
    On::Defaults(1013, &CFoundationSoil::OnDefault),
    On::Command(2098, &CFoundationSoil::OnTruncate),
    On::Opens(1244, &CFoundationSoil::OnQultGiven),
    On::Opens(2647, &CFoundationSoil::OnSpecifyK),
    On::Opens(1225, &CFoundationSoil::OnEmbedment),
    On::KillFocus(1359, &CFoundationSoil::OnKillfocusGammaFoundation),
    On::KillFocus(1188, &CFoundationSoil::OnKillfocusPhiReinforced),
};

// Both public constructors end in the one below, which differs by the template and the bridge
// flag.
CFoundationSoil::CFoundationSoil(fw::Window* parent) : CFoundationSoil(layout::kTemplate, false, parent) {}

CFoundSoilBridge::CFoundSoilBridge(fw::Window* parent) : CFoundationSoil(layout::kBridgeTemplate, true, parent) {}

// Ties the fields to the application state. The friction angles and the cohesion get their ranges
// here; the unit weights are bound without one, because their bounds depend on the unit system and
// are tested with messages of their own in OkChecks.
CFoundationSoil::CFoundationSoil(const fw::DialogTemplate& t, bool bridge, fw::Window* parent)
    : input::InputDialog(t, kEvents, parent), m_bridge(bridge)
{
    CQzApp& app = theApp();
    using Q = input::Quantity;
    // The fill soil has controls in the bridge template alone, so binding it for the plain dialog
    // would refer to fields that are not there.
    if (bridge) {
        BindNumber(1191, m_gammaFill, Q::UnitWeight, &app.m_gammaAbutmentFill);
        BindNumber(1192, m_phiFill, Q::None, &app.m_phiAbutmentFill, 15.0, 55.0);
    }
    BindNumber(1187, m_gammaReinforced, Q::UnitWeight, &app.m_gammaReinforced);
    BindNumber(1188, m_phiReinforced, Q::None, &app.m_phiReinforced, 20.0, 55.0);
    BindNumber(1189, m_gammaRetained, Q::UnitWeight, &app.m_gammaRetained);
    BindNumber(1190, m_phiRetained, Q::None, &app.m_phiRetained, 15.0, 55.0);
    BindNumber(1359, m_gammaFoundation, Q::UnitWeight, &app.m_gammaFoundation);
    // Zero friction is accepted, as for a purely cohesive soil. That friction and cohesion are not
    // both zero is tested in OkChecks, since it takes two fields to tell.
    BindNumber(1360, m_phiFoundation, Q::None, &app.m_phiFoundation, 0.0, 55.0);
    BindNumber(1361, m_cFoundation, Q::Pressure, &app.m_cFoundation, 0.0, 100000.0);
    // The two radio choices are not bound numbers: they are copied in here and written back at the
    // end of OnOK.
    m_waterOption = app.m_foundationWaterOption;
    m_shearMode = app.m_bearingShearMode;
    m_labelUnitWeight = "Unit weight ,";
    m_labelPhi = "Design value of internal angle of friction ,";
    m_labelCohesion = "Cohesion ,     c";
}

// Prepares the unit texts, fonts and captions and leaves sending them to the controls to the base
// class call at the end, so everything has to be set before it.
bool CFoundationSoil::OnInitDialog()
{
    const CQzApp& app = theApp();
    using Q = input::Quantity;
    m_unitGammaReinforced = m_unitGammaRetained = m_unitGammaFoundation = m_unitGammaFill = UnitLabel(Q::UnitWeight);
    // Cohesions carry the pressure unit written as a force per area.
    m_unitCohesionReinforced = m_unitCohesionRetained = m_unitCohesionFoundation =
        "[" + std::string(Imperial() ? "lb/ft" : "kN/m") + input::Squared(Caret()) + "]";
    const int labels[] = {2456, 2462, 2463, 2464};
    // Other languages keep the font of the template and the captions set in the constructor. For
    // Czech the font is changed along with the texts.
    if (app.m_language == LANGUAGE_ENGLISH || app.m_language == LANGUAGE_CZECH) {
        const bool czech = app.m_language == LANGUAGE_CZECH;
        const fw::FontSpec font = czech ? fw::FontSpec{"Arial CE", 9, 400, false, 238} : fw::FontSpec{"Arial", 9};
        for (int id : labels)
            if (fw::Control* c = GetDlgItem(id)) c->SetFont(font);
        if (czech) {
            m_labelUnitWeight = "Unit weight ,(cz)";
            m_labelPhi = "Design value of internal angle of friction ,(cz)";
            m_labelCohesion = "Cohesion ,     c(cz)";
            // The sample of the Central European letters, as they read in
            // that character set.
            m_labelSample = "\u016f \u016e \u011b \u011a \u0105 \u0179";
        }
    }
    return input::InputDialog::OnInitDialog();
}

void CFoundationSoil::DoDataExchange(fw::DataExchange& dx)
{
    input::InputDialog::DoDataExchange(dx);
    // The cohesions of the reinforced and retained soil are exchanged as plain text and not as
    // bound numbers. Their fields are disabled, so the user cannot change them.
    fw::DDX_Text(dx, 2310, m_cohesionReinforced);
    fw::DDX_Text(dx, 1841, m_cohesionRetained);
    // Position in the group: 0 is water at the base of the wall, 1 is no effect of water, 2 is a
    // given ultimate bearing capacity. OnOK relies on the same numbering when it picks the button
    // for the Enter key.
    fw::DDX_Radio(dx, 1242, m_waterOption);
    fw::DDX_Radio(dx, 1178, m_shearMode);
    fw::DDX_Text(dx, 1486, m_unitGammaReinforced);
    fw::DDX_Text(dx, 1487, m_unitGammaRetained);
    fw::DDX_Text(dx, 1488, m_unitGammaFoundation);
    fw::DDX_Text(dx, 2308, m_unitCohesionReinforced);
    fw::DDX_Text(dx, 2309, m_unitCohesionRetained);
    fw::DDX_Text(dx, 2307, m_unitCohesionFoundation);
    // The plain template has no control 1489.
    if (m_bridge) fw::DDX_Text(dx, 1489, m_unitGammaFill);
    fw::DDX_Text(dx, 2456, m_labelUnitWeight);
    fw::DDX_Text(dx, 2462, m_labelPhi);
    fw::DDX_Text(dx, 2463, m_labelCohesion);
    fw::DDX_Text(dx, 2464, m_labelSample);
}

// 1.5 to 100 kN/m³, or 10 to 635 lb/ft³; the bounds themselves pass.
bool CFoundationSoil::UnitWeightOutside(double gamma) const
{
    // The value is compared as shown, without converting it. The two ranges are therefore close
    // but not identical: 10 and 635 lb/ft³ are about 1.57 and 99.7 kN/m³.
    return Imperial() ? (gamma < 10.0 || gamma > 635.0) : (gamma < 1.5 || gamma > 100.0);
}

// Builds the list of checks for OK. Each entry pairs a condition with the message for it and names
// the field concerned. The conditions read the members when they are run, not when the list is
// built, so the fields have to be exchanged first. The unit system is copied into the lambdas,
// since the local variables are gone by the time they run.
std::vector<input::OkCheck> CFoundationSoil::OkChecks()
{
    std::vector<input::OkCheck> checks;
    // This check has to stay first, because OnOK runs the one at index 0 apart from the rest. It
    // fails when both values are practically zero: c = 0 with 28 degrees passes, and so does 0
    // degrees with a cohesion of 50.
    checks.push_back({[this] { return m_cFoundation < 0.001 && m_phiFoundation < 0.001; },
                      [](CPolicing& p) { p.SetError130(); }, 0, 1360});
    const bool imp = Imperial();
    auto below = [imp](double g) { return imp ? g < 10.0 : g < 1.5; };
    auto above = [imp](double g) { return imp ? g > 635.0 : g > 100.0; };
    // The fill is tested before the other soils, in the order the bridge dialog shows them from
    // top to bottom.
    if (m_bridge) {
        checks.push_back({[this, below] { return below(m_gammaFill); },
                          [imp](CPolicing& p) { imp ? p.SetError141() : p.SetError140(); }, 0, 1191});
        checks.push_back({[this, above] { return above(m_gammaFill); },
                          [imp](CPolicing& p) { imp ? p.SetError143() : p.SetError142(); }, 0, 1191});
    }
    // Below and above are separate checks because each has its own message, and each message has
    // one version per unit system. With 8 lb/ft³ the lower check shows error 132; with 1 kN/m³ it
    // shows error 131.
    checks.push_back({[this, below] { return below(m_gammaReinforced); },
                      [imp](CPolicing& p) { imp ? p.SetError132() : p.SetError131(); }, 0, 1187});
    checks.push_back({[this, above] { return above(m_gammaReinforced); },
                      [imp](CPolicing& p) { imp ? p.SetError134() : p.SetError133(); }, 0, 1187});
    checks.push_back({[this, below] { return below(m_gammaRetained); },
                      [imp](CPolicing& p) { imp ? p.SetError136() : p.SetError135(); }, 0, 1189});
    checks.push_back({[this, above] { return above(m_gammaRetained); },
                      [imp](CPolicing& p) { imp ? p.SetError138() : p.SetError137(); }, 0, 1189});
    // The foundation's unit weight is refused as its field is left, and at
    // OK: a value typed and confirmed with OK would pass otherwise.
    checks.push_back({[this] { return UnitWeightOutside(m_gammaFoundation); }, [](CPolicing& p) { p.SetError139(); },
                      0, 1359, true});
    return checks;
}

// Runs in a fixed order: read the fields, handle Enter, show the warnings, run the checks, store.
// Warnings come before the refusals, and several of them can appear in one pass. Every early
// return lies before StoreNumbers, so a refused or interrupted OK leaves the soils in the
// application state unchanged.
void CFoundationSoil::OnOK()
{
    if (!UpdateData(true)) return;
    if (GetFocusId() != fw::IDOK) {
        // Enter on the cohesion leads to the button that is currently chosen in the water group,
        // not to the first one. The links are therefore built anew on every key press.
        const int option = m_waterOption == 0 ? 1242 : m_waterOption == 2 ? 1244 : 1243;
        SetEnterLinks({{1187, 1188}, {1188, 1189}, {1189, 1190}, {1190, 1359}, {1359, 1360}, {1360, 1361},
                       {1361, option}, {1242, 1187}, {1243, 1187}, {1244, 1187}});
        MoveAlongEnterChain();
        return;
    }
    const CQzApp& app = theApp();
    // Compares the stored front slope with the friction angle just typed. It informs and does not
    // hold up the OK. The slope may have been changed a moment ago, since the embedment dialog
    // stores its values itself.
    if (!IsMethod5Or6(app.m_designMethod) && FrontSlopeSteeperThanPhi(app.m_frontSlopeKind, m_phiFoundation))
        ShowMessage([](CPolicing& p) { p.SetWarning917(); });
    const double beta = BackslopeOfGeometry(app);
    int returnToCorrect = 0;
    // One warning covers both soils. The user's answer is kept and acted on further down, after
    // the note on high friction angles and the check of the foundation's strength.
    if (beta > m_phiReinforced || beta > m_phiRetained) {
        CPhiGreaterThanBeta warning;
        warning.DoModal();
        returnToCorrect = warning.m_result;
    }
    // Here the note appears for every design method, unlike when the field is left, and the answer
    // counts: a request to change the value leads back to the field and ends the OK.
    if (m_phiReinforced >= 40.0) {
        CPolicingThree note;
        note.m_kind = CPolicingThree::KIND_DEVIATION_AASHTO;
        note.SetNoteN1201();
        note.DoModal();
        if (note.m_returnToChange != 0) {
            GotoDlgCtrl(1188);
            return;
        }
    }
    // A foundation without friction and cohesion is refused also after the
    // user went on past the note on friction angles above 40 degrees; the
    // friction angle is what a soil has.
    const std::vector<fw::FieldCheck> checks = Checks();
    // Only the check at index 0 runs here. It comes before the return to the friction angles, so a
    // foundation without strength is reported even when the user has chosen to go back.
    if (!PassesChecks(checks, 0, 1)) return;
    if (returnToCorrect == 1) {
        // Back to the friction angle the backslope exceeds.
        GotoDlgCtrl(beta > m_phiReinforced ? 1188 : 1190);
        return;
    }
    // The remaining checks start at index 1, because the first has already passed.
    if (!PassesChecks(checks, 1, checks.size())) return;

    CQzApp& state = theApp();
    // The numbers go into the state first, because the call below works on the state and has to
    // find the new soils there.
    StoreNumbers();
    // The delta of the external thrust follows the soils while it is theirs.
    state.FollowDefaultExternalDelta();
    state.m_foundationWaterOption = m_waterOption;
    state.m_bearingShearMode = m_shearMode;
    EndDialog(fw::IDOK);
}

// Fills the fields without storing anything; the user still has to confirm with OK. These values
// pass every check in OkChecks: the foundation has friction although its cohesion is 0, and the
// unit weights lie well inside their range in both unit systems.
void CFoundationSoil::OnDefault()
{
    UpdateDataQuietly();
    // Imperial defaults are the display values themselves.
    const double gamma = Imperial() ? 127.0 : 20.0;
    m_cFoundation = 0.0;
    m_gammaReinforced = m_gammaRetained = m_gammaFoundation = gamma;
    m_phiFoundation = 28.0;
    m_phiReinforced = 34.0;
    m_phiRetained = 30.0;
    // The fill exists in the bridge dialog alone; it gets the same unit weight and the same
    // friction angle as the reinforced soil.
    if (m_bridge) {
        m_gammaFill = gamma;
        m_phiFill = 34.0;
    }
    m_waterOption = FOUNDATION_WATER_NO_EFFECT;
    m_shearMode = BEARING_GENERAL_SHEAR;
    UpdateData(false);
}

void CFoundationSoil::OnTruncate()
{
    // Without a successful read the members could be older than what the fields show, and writing
    // them back would overwrite the user's typing.
    if (!UpdateData(true)) return;
    m_gammaReinforced = input::Truncate3(m_gammaReinforced);
    m_gammaRetained = input::Truncate3(m_gammaRetained);
    m_gammaFoundation = input::Truncate3(m_gammaFoundation);
    m_cFoundation = input::Truncate3(m_cFoundation);
    UpdateData(false);
}

void CFoundationSoil::OnQultGiven()
{
    // The result of this dialog is not used here. The choice of the radio button itself arrives in
    // m_waterOption with the next exchange.
    CPresumptiveQult dlg;
    dlg.DoModal();
}

void CFoundationSoil::OnSpecifyK() { input::OpenExternalKDialog(); }

// Opens the embedment dialog that belongs to the design method. The fields are read first, so that
// the cohesion and unit weight just typed are handed over even though they are not stored yet.
void CFoundationSoil::OnEmbedment()
{
    if (!UpdateData(true)) return;
    const CQzApp& app = theApp();
    // The height is stored in metres and both embedment dialogs expect display units.
    const double height = WallHeightOfGeometry(app) * FactorOf(input::Quantity::Length);
    if (IsMethod5Or6(app.m_designMethod)) {
        CEmbedment_2020 dlg;
        dlg.m_height = height;
        // Here the conversion runs the other way: the fields are in display units, while Ns is
        // calculated in SI. An entry of 127 lb/ft³ is passed on as about 19.95 kN/m³.
        dlg.m_cohesion = m_cFoundation / FactorOf(input::Quantity::Pressure);
        dlg.m_unitWeight = m_gammaFoundation / FactorOf(input::Quantity::UnitWeight);
        dlg.DoModal();
    } else {
        CEmbedment dlg;
        dlg.m_height = height;
        dlg.DoModal();
    }
    Invalidate(true);
}

// Tests this one field as it is left. The other checks wait for OK, so the user is not stopped
// over fields not yet filled in.
void CFoundationSoil::OnKillfocusGammaFoundation()
{
    if (!UpdateData(true)) return;
    PassesChecksOf(1359);
}

// Shows the note and ignores the answer; OnOK shows it again and acts on it then.
void CFoundationSoil::OnKillfocusPhiReinforced()
{
    if (!UpdateData(true)) return;
    const int method = theApp().m_designMethod;
    // A range of methods, which relies on their codes running in sequence from the 2007 method to
    // the 2020 one. The limit itself counts: 40.0 brings up the note and 39.9 does not.
    if (method >= METHOD_AASHTO_2007 && method <= METHOD_STIFFNESS_2020 && m_phiReinforced >= 40.0) {
        CPolicingThree note;
        note.m_kind = CPolicingThree::KIND_DEVIATION_AASHTO;
        note.SetNoteN1201();
        note.DoModal();
    }
}
