// Dialogs 958 and 959: seismicity under the load-and-resistance-factor methods.

#include "input/seismicity/CSeismicityDesignLRFD.h"

#include "framework/core/Format.h"
#include "framework/gfx/DC.h"
#include "framework/ui/Control.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/Events.h"
#include "framework/ui/Ids.h"
#include "framework/ui/MessageBox.h"
#include "input/seismicity/CSeismicExternal.h"
#include "input/seismicity/CSeismicExternal_2020.h"
#include "input/seismicity/SeismicityLrfdLayout.h"
#include "input/seismicity/SeismicityShared.h"
#include "messages/CPolicing.h"
#include "notes/NotesInputHelp.h"
#include "notes/NotesLrfdHelp.h"
#include "state/CQzApp.h"

#include <vector>

namespace {

using enum fw::ControlKind;
using namespace fw::st;

// Our ids: the labels of the ground-motion edits, the group boxes and
// labels of the design twin's limit-value area, the note beside edit 2490.
constexpr int kLabelPga2008 = 3402, kLabelFpga2008 = 3403, kLabelPga2020 = 3406, kLabelFpga2020 = 3407;
// The group boxes and labels of the e/L area. Both twins create them from the shared template, and
// OnInitDialog hides them in the analysis twin, where OnPaint draws the same frames and texts.
// Without the hiding each label would appear twice.
constexpr int kLimitLabels[] = {3301, 3302, 3303, 3304};
// Notes toggled by RefreshKh. A coefficient that cannot be computed keeps its last text in the
// edit, so the note beside it is what tells the user that the number no longer belongs to the
// inputs.
constexpr int kNotComputed2007 = 3201, kNotComputed2008 = 3202, kNotComputedNote = 3203;
constexpr int kKaKaeHeading = 3410;

// One layout for both twins; the e/L edits stand where the analysis twin
// paints its limit-value panel, the design twin's group boxes on its frames.
const fw::ControlTemplate kControls[] = {
    {1107, CheckBox, "    Seismicity  is  NOT  applicable", {8, 4, 170, 10}, Auto},
    {2696, Button, "IMPORTANT", {200, 3, 60, 13}},
    {2480, Radio, "      AASHTO 2007:", {8, 20, 90, 10}, Group | Auto},
    {-1, Static, "Peak Ground Acceleration Coefficient,  A = PGA =", {100, 21, 194, 8}},
    {1240, Edit, "", {296, 19, 40, 12}},
    {2481, Radio, "AASHTO 2008-2010:", {8, 34, 90, 10}, Auto},
    {-1, Static, "As = Fpga x PGA   where", {100, 35, 100, 8}},
    {kLabelPga2008, Static, "", {100, 47, 194, 8}},
    {2482, Edit, "", {296, 45, 40, 12}},
    {2479, Button, "?", {340, 52, 14, 12}},
    {kLabelFpga2008, Static, "", {100, 60, 194, 8}},
    {2483, Edit, "", {296, 58, 40, 12}},
    {2386, Radio, "AASHTO 2017-2020:", {8, 74, 90, 10}, Auto},
    {-1, Static, "As = Fpga x PGA   where", {100, 75, 100, 8}},
    {kLabelPga2020, Static, "", {100, 87, 194, 8}},
    {2486, Edit, "", {296, 85, 40, 12}},
    {2489, Button, "?", {340, 92, 14, 12}},
    {2488, Button, "?", {358, 92, 14, 12}},
    {kLabelFpga2020, Static, "", {100, 100, 194, 8}},
    {2487, Edit, "", {296, 98, 40, 12}},
    // Internal Kh of the three editions.
    {-1, Static, "Design acceleration coefficient for Internal Stability   AASHTO 2007 :   Kh = Am(Int.) = (1.45 - A) A =",
     {8, 118, 340, 8}, Right},
    {2484, Edit, "", {350, 116, 60, 12}, ReadOnly},
    {2651, Static, "\u2714", {414, 118, 10, 8}},
    {-1, Static, "AASHTO 2008-2010 :  Kh = Am(Int.) = (1.45 - As) As =", {100, 132, 248, 8}, Right},
    {2485, Edit, "", {350, 130, 60, 12}, ReadOnly},
    {2652, Static, "\u2714", {414, 132, 10, 8}},
    {2510, Static, "AASHTO 2017-2020 :         Kh = Fpga x PGA = As =", {100, 146, 248, 8}, Right},
    {2490, Edit, "", {350, 144, 60, 12}, ReadOnly},
    {2653, Static, "\u2714", {414, 146, 10, 8}},
    // Beside each coefficient: the note that it cannot be computed.
    {kNotComputed2007, Static, "cannot be computed", {426, 118, 90, 8}, Hidden},
    {kNotComputed2008, Static, "cannot be computed", {426, 132, 90, 8}, Hidden},
    {kNotComputedNote, Static, "cannot be computed", {426, 146, 90, 8}, Hidden},
    {-1, Static, "(internal)", {8, 132, 60, 8}},
    {1395, Button, "Refresh  Kh", {456, 156, 56, 14}},
    // External Kh.
    {-1, Static, "Design acceleration coefficient for External Stability:", {8, 158, 220, 8}},
    {-1, Static, "(external)", {230, 158, 40, 8}},
    {1931, Static, "AASHTO 2008-2010", {8, 171, 70, 8}},
    {2661, Radio, "", {80, 170, 330, 10}, Group | Auto},
    {2649, Radio, "", {80, 182, 430, 10}, Auto},
    {1086, Radio, "", {80, 194, 10, 10}, Auto | Hidden},
    {2650, Radio, "", {92, 194, 10, 10}, Auto | Hidden},
    {1170, Radio, "Mononobe-Okabe equation for Kae", {80, 194, 180, 10}, Group | Auto},
    {1171, Radio, "Mononobe-Okabe Constrained Wedge to calculate Kae", {262, 194, 200, 10}, Auto},
    {1932, Static, "AASHTO 2017-2020", {8, 210, 70, 8}},
    {1933, Static, "", {80, 210, 430, 8}},
    {2727, CheckBox, "Kh has empirical displacement-based value:", {80, 222, 166, 10}, Auto},
    {2724, Button, "?", {248, 221, 14, 12}},
    {2698, Radio, "Section 11", {268, 222, 56, 10}, Group | Auto},
    {2699, Radio, "Appendix Section 11", {326, 222, 90, 10}, Auto},
    {2654, Static, "", {418, 223, 100, 8}},
    {2700, Static, "", {418, 210, 100, 8}, Hidden},
    // Seismic earth pressure of 2017-2020.
    {kKaKaeHeading, Static, "Ka and Kae:", {8, 238, 70, 8}},
    // The Ka/Kae radios stand together in the template: one radio group.
    {2722, Radio, "", {80, 237, 346, 10}, Group | Auto},
    {2723, Radio, "", {80, 293, 346, 10}, Auto},
    {2762, Radio, "", {80, 306, 190, 10}, Auto},
    {2725, Button, "Facing NOTE", {430, 236, 86, 13}},
    {2418, Static, "In Coulomb equation for Ka : . . . . . . . . . . . . . . . . . . . .", {8, 250, 202, 8}, Hidden},
    {2763, Radio, "use Omega=0", {212, 249, 66, 10}, Group | Auto},
    {2765, Radio, "if Omega>10 use actual Omega", {282, 249, 126, 10}, Auto},
    {2495, Button, "What is angle Omega ?", {430, 249, 86, 13}},
    {2417, Static, "Equivalent infinite backslope is inclined at . . . . . . . . . . . . . . .", {8, 263, 202, 8}},
    {1085, Radio, "angle I", {212, 262, 60, 10}, Group | Auto},
    {1087, Radio, "angle Beta", {282, 262, 70, 10}, Auto},
    {2494, Button, "", {430, 262, 86, 13}},
    {2530, Static,
     "In M-O equation for Kae Omega is always set to ZERO. Omega=batter (i.e., slope relative to the vertical) of an "
     "imagnary plane on which Pa and Pae are acting.",
     {80, 275, 356, 16}, Multiline},
    {2766, Button, "Why use this option ? ", {430, 292, 86, 13}},
    {-1, Static, "Ka = ", {272, 307, 20, 8}},
    {2756, Edit, "", {292, 305, 40, 12}},
    {-1, Static, "Kae = ", {340, 307, 24, 8}},
    {2760, Edit, "", {364, 305, 40, 12}},
    {2767, Button, "Why use this option ? ", {430, 305, 86, 13}},
    // Global stability, F*, facing inertia.
    {-1, Static, "Design acceleration coefficient for Global Slope Stability analysis", {8, 322, 250, 8}},
    {1168, Radio, "kh = A", {262, 321, 56, 10}, Group | Auto},
    {1169, Radio, "kh = 0.5 x A", {320, 321, 70, 10}, Auto},
    {2156, Button, "?", {394, 320, 14, 12}},
    {1879, Static, "", {8, 336, 200, 8}},
    {1242, Edit, "", {210, 334, 36, 12}},
    {-1, Static, "% of  its specified static value.", {250, 336, 120, 8}},
    {1930, Static, "AASHTO 2017-2020      Should inertia of facing be considered in Internal Stability?", {8, 349, 300, 8},
     Hidden},
    {2794, Radio, "NO", {310, 348, 30, 10}, Group | Auto | Hidden},
    {2795, Radio, "YES", {342, 348, 30, 10}, Auto | Hidden},
    {2796, Button, "?", {376, 347, 14, 12}, Hidden},
    // The limit-value area.
    {3301, GroupBox, "   Eccentricity  ", {18, 370, 484, 42}},
    {3302, Static, "Maximum allowable eccentricity, e/L , under seismic conditions is :", {25, 391, 252, 8}},
    {1488, Edit, "", {284, 389, 44, 12}},
    {1777, Static, "", {334, 391, 166, 8}},
    {3303, GroupBox, " Bearing Capacity ", {18, 414, 484, 42}},
    {3304, Static, "Maximum allowable eccentricity, e/L , under seismic conditions is :", {25, 433, 252, 8}},
    {1490, Edit, "", {284, 431, 44, 12}},
    {1491, Static, "", {334, 433, 166, 8}},
    {-1, Static, "Reference for e/L:  AASHTO LRFD Bridge Spec., 2007, Article 11.6.5   ( for  \u03b3P-EQ  = 1.0 )",
     {8, 470, 400, 8}},
    {1857, PictureButton, "CALCULATOR", {8, 490, 54, 14}},
    {input::kDialogIdLabel, Static, "", {68, 494, 130, 8}},
    {1013, Button, "", {330, 490, 54, 14}},
    {fw::IDOK, DefButton, "OK", {390, 490, 54, 14}},
    {fw::IDCANCEL, Button, "Cancel", {450, 490, 54, 14}},
};
// Both templates share kControls and differ in id, name and title. A control moved or added there
// changes both twins, and the painted panel of the analysis twin must still fit around the e/L
// edits.
const fw::DialogTemplate kTemplate958{958, "IDD_SEISMICITY_DESIGN_LRFD", " Seismicity -- Design", {0, 0, 520, 512},
                                      {"MS Sans Serif", 8}, kControls};
const fw::DialogTemplate kTemplate959{959, "IDD_SEISMICITY_ANALYSIS_LRFD", " Seismicity -- Analysis", {0, 0, 520, 512},
                                      {"MS Sans Serif", 8}, kControls};

// Pairs of from and to for the Enter key. The chain runs 1240, 1488, 1490, 1242, 1107 and ends on
// 1107, which links to itself. The rows 2482/2483 and 2486/2487 join it at 1488, so whichever
// edition is in use leads into the same tail.
const input::EnterLink kDesignLinks[] = {{1240, 1488}, {1488, 1490}, {1490, 1242}, {1242, 1107}, {1107, 1107},
                                         {2482, 2483}, {2483, 1488}, {2486, 2487}, {2487, 1488}};
// Here A leads straight to F* in 1242 and passes by the two e/L edits.
const input::EnterLink kAnalysisLinks[] = {{1240, 1242}, {1242, 1107}, {1107, 1107},
                                           {2482, 2483}, {2483, 1488}, {2486, 2487}, {2487, 1488}};

// The choices that matter to the Coulomb equation. OnKaKaeCoulomb enables them; the wedge and the
// user-specified values disable them.
constexpr int kAnglesAndOmega[] = {1085, 1087, 2763, 2765};

} // namespace

// What the analysis twin does differently.
struct CSeismicityDesignLRFD::TwinTraits {
    // Gives the base class its template and also the name that OnInitDialog writes into the
    // dialog-id label.
    const fw::DialogTemplate* layout;
    bool analysis;                 // facing inertia, painted panel, Ka/Kae captions by RefreshKh, "IMPORTANT" always
    // Fallback caption of edit 1242, used when FstarLabel returns null for the kind of
    // reinforcement of the project.
    const char* otherFstarLabel;
    const char* defaultLabel;
    const char* labels[4];         // of edits 2482, 2483, 2486, 2487
    const char* angleIButton;
    // A view of one of the static link tables above; the constructor copies it into a vector for
    // SetEnterLinks.
    std::span<const input::EnterLink> enterLinks;
};

namespace {
// The constructor indexes this table with the numeric value of Twin, so the order of the rows must
// follow the order of its enumerators: design first, analysis second.
const CSeismicityDesignLRFD::TwinTraits kTwins[] = {
    {&kTemplate958, false, "Seismic soil-reinf. friction coefficient ,  F *,  is", " &Default",
     {"Peak Ground Acceleration Coefficient,              A = PGA  =",
      "Site  Factor  (click '?'  on right for guidence)          Fpga  =",
      "Peak Ground Acceleration Coefficient,              A = PGA  =",
      "Site  Factor  (click '?'  on right for guidence)          Fpga  ="},
     "What is Angle I ?", kDesignLinks},
    {&kTemplate959, true, "Seismic soil-reint. friction coefficient ,  F *,  is", "&Default",
     {"Peak Ground Acceleration Coefficient,            A = PGA  =",
      "Site  Factor   (click '?'  on right for guidence)        Fpga  =",
      "Peak Ground Acceleration Coefficient,            A = PGA  =",
      "Site  Factor   (click '?'  on right for guidence)        Fpga  ="},
     "What is angle I ?", kAnalysisLinks},
};

// Writes a caption and passes over an id that has no control, so the callers need no test of their
// own for null.
void SetText(fw::Dialog& dlg, int id, const std::string& text)
{
    if (fw::Control* c = dlg.GetDlgItem(id)) c->SetWindowText(text);
}

} // namespace

using On = fw::On<CSeismicityDesignLRFD>;
// The two edits of a ground-motion row share one focus handler, because As is their product and a
// change to either calls for the same recalculation. The radios entered through On::Opens have
// handlers that bring up a further dialog or note.
const fw::EventEntry CSeismicityDesignLRFD::kEvents[] = {
    On::Command(1107, &CSeismicityDesignLRFD::OnStaticOnly),
    On::Command(2480, &CSeismicityDesignLRFD::OnEdition2007),
    On::Command(2481, &CSeismicityDesignLRFD::OnEdition2008),
    On::Opens(2386, &CSeismicityDesignLRFD::OnEdition2017),
    On::KillFocus(1240, &CSeismicityDesignLRFD::OnKillfocusA),
    On::KillFocus(2482, &CSeismicityDesignLRFD::OnKillfocus2008),
    On::KillFocus(2483, &CSeismicityDesignLRFD::OnKillfocus2008),
    On::KillFocus(2486, &CSeismicityDesignLRFD::OnKillfocus2020),
    On::KillFocus(2487, &CSeismicityDesignLRFD::OnKillfocus2020),
    On::Command(1395, &CSeismicityDesignLRFD::OnRefreshButton),
    On::Command(2661, &CSeismicityDesignLRFD::OnSameAsInternal),
    On::Opens(2649, &CSeismicityDesignLRFD::OnEmpiricalRadio),
    On::Command(2727, &CSeismicityDesignLRFD::OnEmpiricalCheck),
    On::Command(2698, &CSeismicityDesignLRFD::OnSection11),
    On::Opens(2699, &CSeismicityDesignLRFD::OnAppendix),
    On::Command(1170, &CSeismicityDesignLRFD::OnKaeEquation),
    On::Opens(1171, &CSeismicityDesignLRFD::OnKaeWedge),
    On::Command(2722, &CSeismicityDesignLRFD::OnKaKaeCoulomb),
    On::Opens(2723, &CSeismicityDesignLRFD::OnKaKaeWedge),
    On::Command(2762, &CSeismicityDesignLRFD::OnKaKaeUser),
    On::Defaults(1013, &CSeismicityDesignLRFD::OnDefault),
    On::Command(1857, &CSeismicityDesignLRFD::OnCalculator),
    On::Command(2156, &CSeismicityDesignLRFD::OnNote2099),
    On::Command(2479, &CSeismicityDesignLRFD::OnSiteClasses),
    On::Command(2489, &CSeismicityDesignLRFD::OnSiteClasses),
    On::Command(2488, &CSeismicityDesignLRFD::OnSection11Help),
    On::Command(2724, &CSeismicityDesignLRFD::OnKhReductionNote),
    On::Command(2725, &CSeismicityDesignLRFD::OnFacingNote),
    On::Command(2696, &CSeismicityDesignLRFD::OnImportant),
    On::Command(2796, &CSeismicityDesignLRFD::OnInertiaHelp),
    On::Command(2494, &CSeismicityDesignLRFD::OnAngleIHelp),
    On::Command(2495, &CSeismicityDesignLRFD::OnOmegaHelp),
    On::Command(2766, &CSeismicityDesignLRFD::OnCoulombHelp),
    On::Command(2767, &CSeismicityDesignLRFD::OnUserKaHelp),
    On::Paint(&CSeismicityDesignLRFD::OnPaint),
};

// The twin selects one row of kTwins, which serves both the base class and m_twin. The settings
// are then copied from the app into members, so the user edits copies and OnOK writes them back.
// The exception is m_seismicInvoke2020, which the handlers read and write in the app directly.
CSeismicityDesignLRFD::CSeismicityDesignLRFD(Twin twin, fw::Window* parent)
    : input::InputDialog(*kTwins[static_cast<int>(twin)].layout, kEvents, parent),
      m_twin(kTwins[static_cast<int>(twin)])
{
    const CQzApp& app = theApp();
    m_notApplicable = app.m_seismicNotApplicable;
    m_spec = app.m_seismicSpec;
    m_a = app.m_seismicA;
    m_pga2008 = app.m_pga2008;
    m_fpga2008 = app.m_fpga2008;
    m_pga2020 = app.m_pga2020;
    m_fpga2020 = app.m_fpga2020;
    m_externalOption = app.m_externalKhOption;
    m_khEmpirical = app.m_khEmpirical;
    m_source2020 = app.m_seismic2020Source;
    m_kaeMethod = app.m_kaeMethod;
    m_kaKaeMethod = app.m_kaKaeMethod;
    m_slopeAngle = app.m_kaSlopeAngleOption;
    m_batter = app.m_kaBatterOption;
    m_userKa = app.m_userKa;
    m_userKae = app.m_userKae;
    m_fstar = app.m_seismicFstarPercent;
    m_eolSliding = app.m_seismicEoLSlidingLrfd;
    m_eolBearing = app.m_seismicEoLBearingLrfd;
    m_globalChoice = app.m_globalSeismicCoefChoice;
    m_facingInertia = app.m_facingInertiaInternal;
    using input::Quantity;
    // A carries its range here. PGA and Fpga below are bound without one, because what has to lie
    // in that range is their product; GroundMotionFaultOf tests it along with their signs.
    BindNumber(1240, m_a, Quantity::None, nullptr, seismicity::kAMin, seismicity::kAMax);
    BindNumber(2482, m_pga2008, Quantity::None);
    BindNumber(2483, m_fpga2008, Quantity::None);
    BindNumber(2486, m_pga2020, Quantity::None);
    BindNumber(2487, m_fpga2020, Quantity::None);
    BindNumber(2756, m_userKa, Quantity::None, nullptr, 0.001, 10000);
    BindNumber(2760, m_userKae, Quantity::None, nullptr, 0.001, 10000);
    // F* is a percentage of the static value, so 80 means 0.8 times it. The range stops at 100:
    // the seismic value may equal the static one but not exceed it.
    BindNumber(1242, m_fstar, Quantity::None, nullptr, 50, 100);
    // The upper limit stays just under 0.5. At e/L = 0.5 the resultant would stand on the edge of
    // the base and the effective width L - 2e would be zero; at the default 0.4 it is 0.2 L.
    BindNumber(1488, m_eolSliding, Quantity::None, nullptr, 0.0001, 0.4999);
    BindNumber(1490, m_eolBearing, Quantity::None, nullptr, 0.0001, 0.4999);
    SetEnterLinks(std::vector<input::EnterLink>(m_twin.enterLinks.begin(), m_twin.enterLinks.end()));
}

// The order matters: fixed texts first, then the option codes brought in line with the method,
// then the layout, which depends on those codes, then RefreshKh, which computes the coefficients
// and fills the fields. The base class comes last and finds the dialog in its final state.
bool CSeismicityDesignLRFD::OnInitDialog()
{
    const CQzApp& app = theApp();
    SetDlgItemText(input::kDialogIdLabel, std::string(m_twin.layout->name));
    SetDlgItemText(1013, m_twin.defaultLabel);
    SetDlgItemText(2494, m_twin.angleIButton);
    const int labelIds[] = {kLabelPga2008, kLabelFpga2008, kLabelPga2020, kLabelFpga2020};
    for (int i = 0; i < 4; ++i) SetDlgItemText(labelIds[i], m_twin.labels[i]);
    // The analysis twin paints its limit panel, so the matching controls go, and the facing
    // inertia question, hidden in the template, appears. The captions of 2722, 2723 and 2762 are
    // not set here for it, since RefreshKh writes them.
    if (m_twin.analysis) {
        for (int id : kLimitLabels) ShowControl(id, false);
        seismicity::ShowControls(*this, {1777, 1491, 1933}, false);
        seismicity::ShowControls(*this, {2418, 1930, 2794, 2795, 2796}, true);
    } else {
        // Fixed captions for the design twin. RefreshKh leaves these three radios alone in this
        // twin, so setting them once is enough.
        SetDlgItemText(2722, "In Coulomb equation for Ka : . . . . . . . . . . . . . . . . . . . .");
        SetDlgItemText(2723, "Coulomb\u2019s Constrained Wedge (LE) to calculate Ka and Kae . . . . . . . . . . . . . . .");
        SetDlgItemText(2762, "User specified Ka/Kae . . . . . . . . . . . . . . . . .");
        // The reminder beside each e/L edit is built from the limit stored for the layers; the one
        // for bearing below takes the rock or the soil limit, by the foundation material of the
        // project.
        SetDlgItemText(1777, seismicity::EccentricityReminder(app.m_eLLimitLayersLrfd));
        SetDlgItemText(1491, seismicity::EccentricityReminder(app.m_foundationMaterialLrfd == FOUNDATION_ROCK ? app.m_eLLimitRockLrfd
                                                                                       : app.m_eLLimitSoilLrfd));
    }
    // Hidden in both twins, yet still needed: 1086 and 2650 belong to the radio group that starts
    // at 2661, and RefreshKh goes on writing texts into these controls.
    seismicity::ShowControls(*this, {1086, 2650, 2700}, false);
    // Under 2017-2020 the box 2727 says which option holds; under 2007-2010
    // the radios 2661 and 2649 show the option stored, which an untouched
    // OK keeps (and which the run takes).
    if (seismicity::IsMethod2020(app.m_designMethod))
        m_externalOption = m_khEmpirical == 1 ? EXT_KH_DISPLACEMENT_2020 : EXT_KH_SAME_AS_INTERNAL_2020;
    // A null result means that this kind of reinforcement has no label of its own, and the twin's
    // general wording is shown.
    const char* fstar = seismicity::FstarLabel(app.m_reinforcementKind);
    SetDlgItemText(1879, fstar ? fstar : m_twin.otherFstarLabel);
    // The option always takes the codes of the method, static-only or not:
    // else an untouched OK would store a 2017-2020 code under 2007-2010.
    // The edition follows the method only while the seismicity applies.
    int edition = m_spec;
    // CoerceToMethod may change both arguments, so the edition goes in as a copy. While
    // static-only holds, m_spec thus keeps the stored edition; OnStaticOnly passes m_spec itself
    // once the user clears the box.
    seismicity::CoerceToMethod(app.m_designMethod, edition, m_externalOption);
    if (m_notApplicable == 0) m_spec = edition;
    ApplyLayout(true);
    // Starts empty, because RefreshKh writes this label only when its result carries a text for
    // it.
    SetDlgItemText(2510, "");
    RefreshKh();
    return input::InputDialog::OnInitDialog();
}

// The layout of the current state (SeismicityLrfdLayout.h), with what
// differs on opening.
void CSeismicityDesignLRFD::ApplyLayout(bool opening)
{
    // The state combines the design method, the edition and the static-only switch, so the members
    // must be up to date before this call. Each rule then either shows or enables its ids. Rules
    // are applied in table order, and for an id named by two rules of the same kind the later one
    // decides.
    const seismicity::LrfdState state =
        seismicity::StateOf(theApp().m_designMethod, m_spec, m_notApplicable == 1);
    for (const seismicity::LayoutRule& rule : seismicity::LrfdLayoutRules()) {
        const bool on = seismicity::RuleHolds(rule, state, m_kaKaeMethod, m_externalOption);
        for (int id : rule.ids) {
            // A rule acts on visibility or on enabling, not on both. Button 2696 is exempt in the
            // analysis twin: the visibility rules do not touch it there.
            if (!rule.visibility) EnableControl(id, on);
            else if (id != 2696 || !m_twin.analysis) ShowControl(id, on);
        }
    }
    // What follows is for opening alone. Later on, OnEmpiricalCheck sets 2698 and 2699 itself when
    // the user turns the box.
    if (!opening) return;
    const bool early = state == seismicity::LrfdState::Aashto2007 || state == seismicity::LrfdState::Aashto2008;
    // A stored displacement choice makes the two source radios reachable under the early editions.
    // The analysis twin under 2017-2020 goes further and also disables them when the stored flag
    // is 0.
    if (early && m_khEmpirical == 1) seismicity::EnableControls(*this, {2698, 2699}, true);
    if (m_twin.analysis && state == seismicity::LrfdState::Aashto2017)
        seismicity::EnableControls(*this, {2698, 2699}, m_khEmpirical == 1);
}

// Runs in both directions. A radio group is exchanged as the position of the chosen button,
// counted from the first id named, so the order of the radios in kControls fixes the stored codes.
// For the edition, 2480 is 0, 2481 is 1 and 2386 is 2.
void CSeismicityDesignLRFD::DoDataExchange(fw::DataExchange& dx)
{
    fw::DDX_Check(dx, 1107, m_notApplicable);
    fw::DDX_Radio(dx, 2480, m_spec);
    input::InputDialog::DoDataExchange(dx);
    // The group holds 2661, 2649, 1086 and 2650 as positions 0 to 3. The last two are hidden but
    // must stay in the template, or an option beyond 1 would have no button to stand for it.
    fw::DDX_Radio(dx, 2661, m_externalOption);
    fw::DDX_Check(dx, 2727, m_khEmpirical);
    fw::DDX_Radio(dx, 2698, m_source2020);
    fw::DDX_Radio(dx, 1170, m_kaeMethod);
    fw::DDX_Radio(dx, 2722, m_kaKaeMethod);
    fw::DDX_Radio(dx, 1085, m_slopeAngle);
    fw::DDX_Radio(dx, 2763, m_batter);
    fw::DDX_Radio(dx, 1168, m_globalChoice);
    // The design twin keeps the inertia radios hidden, so it leaves m_facingInertia as loaded.
    if (m_twin.analysis) fw::DDX_Radio(dx, 2794, m_facingInertia);
    if (dx.IsSaving()) return; // the coefficients are shown, never read back as numbers
    fw::DDX_Text(dx, 2484, m_kh2007Text);
    fw::DDX_Text(dx, 2485, m_kh2008Text);
    fw::DDX_Text(dx, 2490, m_kh2020Text);
}

// Gathers the working values and the displacements stored in the app, lets seismicity::RefreshKh
// compute, and spreads the result over texts, notes and captions. It does not read the edits. A
// caller must do that first, because the UpdateData(false) at the end writes the members over
// whatever was typed.
void CSeismicityDesignLRFD::RefreshKh()
{
    CQzApp& app = theApp();
    seismicity::KhInputs in;
    in.a = m_a;
    in.pga2008 = m_pga2008;
    in.fpga2008 = m_fpga2008;
    in.pga2020 = m_pga2020;
    in.fpga2020 = m_fpga2020;
    in.spec = m_spec;
    in.externalOption = m_externalOption;
    in.source2020 = m_source2020;
    in.d2007 = app.m_allowDisplacement2007;
    in.d2008 = app.m_allowDisplacement2008;
    in.d2020 = app.m_allowDisplacement2020;
    in.invoke2020 = app.m_seismicInvoke2020;
    // The last 2017-2020 value goes in as well, so the computation knows what the edit shows at
    // the moment.
    in.shown2020 = m_kh2020;
    m_display = seismicity::RefreshKh(in);
    const seismicity::KhDisplay& out = m_display;

    // Without a new value the text stays as it was, and the note switched on below marks it.
    if (out.kh2007Computed) m_kh2007Text = fw::FormatDouble(out.kh2007);
    if (out.kh2008Computed) m_kh2008Text = fw::FormatDouble(out.kh2008);
    ShowControl(kNotComputed2007, !out.kh2007Computed);
    ShowControl(kNotComputed2008, !out.kh2008Computed);
    // This coefficient is kept as a number besides its text, since the next call passes it back in
    // as shown2020.
    if (out.kh2020Computed) {
        m_kh2020 = out.kh2020;
        m_kh2020Text = fw::FormatDouble(m_kh2020);
    }
    ShowControl(kNotComputedNote, !out.kh2020Computed);
    // An optional text that is not set means "leave the control as it is", which differs from an
    // empty text.
    if (out.label2510) SetDlgItemText(2510, *out.label2510);
    if (out.static2700) SetDlgItemText(2700, *out.static2700);
    SetText(*this, 2661, out.caption2661);
    SetText(*this, 1086, out.caption1086);
    SetText(*this, 2649, out.caption2649);
    SetText(*this, 2650, out.caption2650);
    // The twins show different things here: the Ka/Kae captions belong to the analysis twin, while
    // the text 1933 belongs to the design twin and is hidden in the other.
    if (m_twin.analysis) {
        SetText(*this, 2722, out.captionKaKae[0]);
        SetText(*this, 2723, out.captionKaKae[1]);
        SetText(*this, 2762, out.captionKaKae[2]);
    } else {
        SetDlgItemText(1933, out.static1933);
    }
    // OnOK and OnEmpiricalCheck hand this to InvokeQuestionDue, so a refresh has to come before
    // either test. The one in OnInitDialog covers an OK pressed straight after opening.
    m_current2020 = out.current2020;
    // Goes to the app at once and therefore outlasts a Cancel. Checks reads the flag there.
    app.m_seismicInvoke2020 = out.invoke2020;
    SetDlgItemText(2654, out.static2654);
    UpdateData(false);
}

// Besides the numbers this reads the radio groups that have no click handler: slope angle, Omega,
// global coefficient and inertia. Their members would otherwise be stale, and the next
// UpdateData(false) would put the old choice back on the screen.
void CSeismicityDesignLRFD::ReadChoicesQuietly()
{
    ReadQuietly();
    m_slopeAngle = IsDlgButtonChecked(1087) ? KA_ANGLE_BETA : KA_ANGLE_I;
    m_batter = IsDlgButtonChecked(2765) ? KA_OMEGA_ACTUAL : KA_OMEGA_ZERO;
    m_globalChoice = IsDlgButtonChecked(1169) ? GLOBAL_KH_HALF_A : GLOBAL_KH_FULL_A;
    if (m_twin.analysis) m_facingInertia = IsDlgButtonChecked(2795) ? 1 : 0;
}

// The AASHTO 2017 question; its answer is the flag at once.
void CSeismicityDesignLRFD::AskInvokeQuestion()
{
    // With m_infoOnly at 0 the dialog expects an answer; ShowInfo2020 opens the same dialog with 1
    // and reads nothing back.
    CSeismicExternal_2020 question;
    question.m_infoOnly = 0;
    question.DoModal();
    // A nonzero answer becomes 1. A 0 makes the last entry of Checks fail while a 2017-2020 option
    // is in use, so the dialog then cannot be closed with OK.
    theApp().m_seismicInvoke2020 = question.m_invokeAnswer != 0 ? 1 : 0;
}

void CSeismicityDesignLRFD::ShowInfo2020()
{
    CSeismicExternal_2020 info;
    info.m_infoOnly = 1;
    info.DoModal();
}

// Runs for the OK button and for Enter in a field alike. The steps are: read the fields, ask the
// 2017 question if it is due, move along the Enter chain, and go on only if OK has the focus. Then
// the checks run, and the settings are stored after them, so a refused dialog leaves them
// untouched.
void CSeismicityDesignLRFD::OnOK()
{
    const bool read = UpdateData(true);
    if (!read) return;
    CQzApp& app = theApp();
    const bool boxClear = IsDlgButtonChecked(1107) == 0;
    // The question is due only with seismicity applied, a 2017-2020 method and no
    // displacement-based value. It precedes the checks because its answer is what the Error 934
    // entry tests.
    if (boxClear && seismicity::IsMethod2020(app.m_designMethod) && IsDlgButtonChecked(2727) == 0 &&
        seismicity::InvokeQuestionDue(m_current2020))
        AskInvokeQuestion();
    // A field with a link takes the key press and the dialog stays open. The focus test after it
    // stops Enter in a control outside the chain from closing the dialog.
    if (MoveAlongEnterChain()) return;
    if (GetFocusId() != fw::IDOK) return;
    // From here on nothing returns early, so the settings are stored together or not at all.
    if (!PassesChecks()) return;
    app.m_seismicA = m_a;
    app.m_seismicFstarPercent = m_fstar;
    app.m_seismicNotApplicable = m_notApplicable;
    if (m_twin.analysis) app.m_globalSeismicCoefChoice = m_globalChoice;
    app.m_seismicEoLSlidingLrfd = m_eolSliding;
    app.m_seismicEoLBearingLrfd = m_eolBearing;
    if (!m_twin.analysis) app.m_globalSeismicCoefChoice = m_globalChoice;
    app.m_externalKhOption = m_externalOption;
    app.m_seismicSpec = m_spec;
    app.m_pga2008 = m_pga2008;
    app.m_fpga2008 = m_fpga2008;
    app.m_pga2020 = m_pga2020;
    app.m_fpga2020 = m_fpga2020;
    app.m_kaeMethod = m_kaeMethod;
    app.m_kaKaeMethod = m_kaKaeMethod;
    app.m_seismic2020Source = m_source2020;
    app.m_khEmpirical = m_khEmpirical;
    app.m_kaSlopeAngleOption = m_slopeAngle;
    app.m_userKa = m_userKa;
    app.m_userKae = m_userKae;
    app.m_kaBatterOption = m_batter;
    // The design twin does not offer this question and so leaves the stored answer alone.
    if (m_twin.analysis) app.m_facingInertiaInternal = m_facingInertia;
    EndDialog(fw::IDOK);
}

// Returns the first fault of the row with the id of the edit to blame, or nothing. Under the 2007
// edition there is nothing to test, since A is typed directly and has its range from BindNumber.
std::optional<CSeismicityDesignLRFD::GroundMotionFault> CSeismicityDesignLRFD::GroundMotionFaultOf() const
{
    // Only the row of the edition in use reaches a run, which takes its As
    // for A; the other row may be disabled and is left as it is.
    if (m_notApplicable != 0) return std::nullopt;
    struct Row {
        const char* edition;
        int pgaId, fpgaId;
        double pga, fpga;
    };
    Row row;
    if (m_spec == SEISMIC_AASHTO_2008_2010) row = {"AASHTO 2008-2010", 2482, 2483, m_pga2008, m_fpga2008};
    else if (m_spec == SEISMIC_AASHTO_2017_2020) row = {"AASHTO 2017-2020", 2486, 2487, m_pga2020, m_fpga2020};
    else return std::nullopt;
    // The signs are tested before the product, because two negatives would hide each other: PGA =
    // -0.5 and Fpga = -0.4 give As = 0.2, which looks like an ordinary value.
    if (row.pga < 0.0)
        return GroundMotionFault{row.pgaId, fw::Format("Enter a number of 0 or more for PGA (%s).", row.edition)};
    if (row.fpga < 0.0)
        return GroundMotionFault{row.fpgaId, fw::Format("Enter a number of 0 or more for Fpga (%s).", row.edition)};
    const double as = row.pga * row.fpga;
    // Both bounds are allowed values. A product that is not a number fails both comparisons and is
    // refused as well.
    if (as >= seismicity::kAMin && as <= seismicity::kAMax) return std::nullopt;
    // A product out of range has no single culprit, so the fault is charged to the PGA edit while
    // the text names both factors.
    return GroundMotionFault{row.pgaId, fw::FormatMessage("As = Fpga x PGA = %1 (%2) must lie between %3 and %4: "
                                                          "correct PGA or Fpga.",
                                                          {fw::FormatDouble(as), row.edition,
                                                           fw::FormatDouble(seismicity::kAMin),
                                                           fw::FormatDouble(seismicity::kAMax)})};
}

// The ground motion of the edition in use, in the field at fault (PGA or
// Fpga of its row), then Error 934, which asks for the static-only box.
std::vector<fw::FieldCheck> CSeismicityDesignLRFD::Checks()
{
    std::vector<fw::FieldCheck> checks;
    // One entry for each edit, so that the failing entry names the right control.
    // GroundMotionFaultOf reports a single id, hence at most one of the four fails at a time.
    for (int id : {2482, 2483, 2486, 2487}) {
        fw::FieldCheck check;
        check.control = id;
        // The id is captured by value, because the lambda is kept in the list and runs after the
        // loop variable is gone.
        check.fails = [this, id] {
            const auto fault = GroundMotionFaultOf();
            return fault && fault->id == id;
        };
        // The text is built when the failure is told, with the numbers of that moment. It
        // dereferences the result unchecked, so it may be called only after fails has returned
        // true and before the members change.
        check.makeTell = [this] {
            return fw::Teller([](const std::string& text) { fw::AfxMessageBox(text, fw::MB_OK | fw::MB_ICONEXCLAMATION); },
                              GroundMotionFaultOf()->text);
        };
        checks.push_back(std::move(check));
    }
    // Example: a 2017-2020 method with box 2727 clear gives EXT_KH_SAME_AS_INTERNAL_2020. If the
    // question is then answered with 0, the flag is 0 and this entry fails. Ticking 1107 clears
    // the way, since OnStaticOnly sets the flag to 1. Under the earlier methods the option has
    // other codes and the entry does not apply.
    checks.push_back({1107,
                      [this] {
                          return theApp().m_seismicInvoke2020 == 0 && m_notApplicable == 0 &&
                                 (m_externalOption == EXT_KH_SAME_AS_INTERNAL_2020 ||
                                  m_externalOption == EXT_KH_DISPLACEMENT_2020);
                      },
                      [] { ShowMessage([](CPolicing& p) { p.SetError934(); }, CPolicing::POLICING_SEISMIC_CHECKMARK); }});
    return checks;
}

// A row of the ground motion the user cannot reach keeps what it held.
void CSeismicityDesignLRFD::KeepOutOfReach(int id)
{
    const CQzApp& app = theApp();
    // Either id restores both values of its row, so a PGA from the app is not paired with an Fpga
    // from the screen. Other ids are left alone.
    if (id == 2482 || id == 2483) {
        m_pga2008 = app.m_pga2008;
        m_fpga2008 = app.m_fpga2008;
    } else if (id == 2486 || id == 2487) {
        m_pga2020 = app.m_pga2020;
        m_fpga2020 = app.m_fpga2020;
    }
}

void CSeismicityDesignLRFD::OnStaticOnly()
{
    // The box is about to grey fields, so they are read first. On a refusal the handler ends
    // before any state or layout has changed.
    if (!ReadForCheck(1107, m_notApplicable)) return;
    m_notApplicable = IsDlgButtonChecked(1107) ? 1 : 0;
    if (m_notApplicable == 1) {
        // Static-only makes the 2017 question pointless, so the flag is set as if it had been
        // answered with yes.
        theApp().m_seismicInvoke2020 = 1;
        SetDlgItemText(2654, "(Seismicity to be conducted)");
    } else {
        // While the box was ticked the edition could differ from the method. Now that seismicity
        // applies again, edition and option must fit it before ApplyLayout derives the state from
        // them.
        seismicity::CoerceToMethod(theApp().m_designMethod, m_spec, m_externalOption);
    }
    ApplyLayout(false);
    // ApplyLayout skips this button in the analysis twin, so it is hidden here, whichever way the
    // box was turned.
    if (m_twin.analysis) ShowControl(2696, false);
    UpdateData(false);
}

// What the three edition radios share: the A edit, the check marks and
// the 2017-2020 controls follow the edition.
// The editions grey fields: they are read, and refused, first.
bool CSeismicityDesignLRFD::EditionCommon(int edition)
{
    // A false result tells the caller to stop: the edition is unchanged and no control has been
    // touched.
    if (!ReadForRadio(2480, m_spec)) return false;
    m_spec = edition;
    // A is typed only for 2007; the later editions derive As from PGA and Fpga. The three lines
    // after this leave one check mark visible, beside the coefficient of the chosen edition.
    EnableControl(1240, edition == SEISMIC_AASHTO_2007);
    ShowControl(2651, edition == SEISMIC_AASHTO_2007);
    ShowControl(2652, edition == SEISMIC_AASHTO_2008_2010);
    ShowControl(2653, edition == SEISMIC_AASHTO_2017_2020);
    const bool later = edition == SEISMIC_AASHTO_2017_2020;
    seismicity::EnableControls(*this, {2722, 2723, 2762, 1085, 1087, 2756, 2760, 2417, 1933, 2727}, later);
    return true;
}

void CSeismicityDesignLRFD::OnEdition2007()
{
    if (!EditionCommon(SEISMIC_AASHTO_2007)) return;
    // Under a 2017-2020 method the fields of the earlier editions and their option codes stay out
    // of play, so this block is passed over and only the coefficients are refreshed.
    if (!seismicity::IsMethod2020(theApp().m_designMethod)) {
        seismicity::EnableControls(*this, {2482, 2483, 2486, 2487}, false);
        seismicity::EnableControls(*this, {2661, 2649}, true);
        // Comes after EditionCommon has set m_spec, since the option is matched to the new
        // edition. m_spec goes in by reference and may itself be adjusted to the method.
        seismicity::CoerceToMethod(theApp().m_designMethod, m_spec, m_externalOption);
        ShowControl(2654, false);
    }
    RefreshKh();
}

void CSeismicityDesignLRFD::OnEdition2008()
{
    if (!EditionCommon(SEISMIC_AASHTO_2008_2010)) return;
    if (!seismicity::IsMethod2020(theApp().m_designMethod)) {
        // Differs from the 2007 handler in leaving the PGA and Fpga edits of this edition open,
        // since they are its inputs in place of A.
        seismicity::EnableControls(*this, {2486, 2487}, false);
        seismicity::EnableControls(*this, {2482, 2483, 2661, 2649}, true);
        seismicity::CoerceToMethod(theApp().m_designMethod, m_spec, m_externalOption);
        ShowControl(2654, false);
    }
    RefreshKh();
}

void CSeismicityDesignLRFD::OnEdition2017()
{
    if (!EditionCommon(SEISMIC_AASHTO_2017_2020)) return;
    // The test is the reverse of the one in the two handlers above: this row opens only under a
    // 2017-2020 method, and the 2008 row and the early external radios close.
    if (seismicity::IsMethod2020(theApp().m_designMethod)) {
        seismicity::EnableControls(*this, {2482, 2483, 2661, 2649}, false);
        seismicity::EnableControls(*this, {2486, 2487}, true);
        seismicity::CoerceToMethod(theApp().m_designMethod, m_spec, m_externalOption);
        ShowControl(2654, m_externalOption == EXT_KH_DISPLACEMENT_2020);
    }
    // Shows the new choice before the modal information opens, so the dialog behind it does not
    // display the old state.
    UpdateData(false);
    ShowInfo2020();
    RefreshKh();
}

void CSeismicityDesignLRFD::OnKillfocusA()
{
    // Text that cannot be read ends the handler, and the coefficients keep their last good values.
    if (!UpdateData(true)) return;
    RefreshKh();
    // With Am = (1.45 - A) A, the value 0.45 is where Am equals A: (1.45 - 0.45) x 0.45 = 0.45.
    // Below it Am is larger (A = 0.3 gives 0.345), above it smaller (A = 0.5 gives 0.475), which
    // calls for a note.
    if (m_a > 0.45) {
        CAlpha_045 note;
        note.DoModal();
    }
    UpdateData(false);
}

void CSeismicityDesignLRFD::OnKillfocus2008()
{
    if (!UpdateData(true)) return;
    RefreshKh();
    // The limit applies to As, not to PGA. PGA = 0.4 with Fpga = 1.2 gives As = 0.48 and brings up
    // the note, although PGA alone lies below 0.45.
    if (m_fpga2008 * m_pga2008 > 0.45) {
        CAlpha_045 note;
        note.DoModal();
    }
    UpdateData(false);
}

// No note at 0.45 here: Kh equals As in these editions, without the factor (1.45 - As). RefreshKh
// ends with UpdateData(false), so no further call is needed.
void CSeismicityDesignLRFD::OnKillfocus2020()
{
    if (!UpdateData(true)) return;
    RefreshKh();
}

void CSeismicityDesignLRFD::OnRefreshButton()
{
    // Reads quietly, so a half-filled field does not keep the button from refreshing what can be
    // computed.
    ReadChoicesQuietly();
    RefreshKh();
}

void CSeismicityDesignLRFD::OnSameAsInternal()
{
    // The handler greys the Ka and Kae edits. Reading them first, and stopping on a refusal, keeps
    // a bad number from being locked in a field the user can no longer reach.
    if (!ReadForRadio(2661, m_externalOption)) return;
    m_externalOption = EXT_KH_SAME_AS_INTERNAL;
    seismicity::EnableControls(*this, {1170, 1171}, true);
    seismicity::EnableControls(*this, {2722, 2723, 2762, 1085, 1087, 2417, 2756, 2760}, false);
    if (m_twin.analysis) EnableControl(2727, false);
    UpdateData(false);
}

void CSeismicityDesignLRFD::OnEmpiricalRadio()
{
    ReadChoicesQuietly();
    seismicity::EnableControls(*this, {1170, 1171}, false);
    m_externalOption = EXT_KH_DISPLACEMENT;
    // Puts the typed values and the new choice on the screen before the modal dialog covers it.
    UpdateData(false);
    CSeismicExternal_LRFD dlg;
    // The dialog receives both A and As along with the edition. Nothing is read back from it here;
    // the RefreshKh that follows takes the displacements from the app again.
    dlg.m_inputA = m_a;
    dlg.m_inputAs = m_fpga2008 * m_pga2008;
    dlg.m_inputSpec = m_spec;
    dlg.DoModal();
    RefreshKh();
}

void CSeismicityDesignLRFD::OnEmpiricalCheck()
{
    ReadChoicesQuietly();
    m_khEmpirical = IsDlgButtonChecked(2727) ? 1 : 0;
    // Under 2017-2020 this box takes the place of the radios 2661 and 2649 and fixes the external
    // option by itself.
    m_externalOption = m_khEmpirical == 1 ? EXT_KH_DISPLACEMENT_2020 : EXT_KH_SAME_AS_INTERNAL_2020;
    seismicity::EnableControls(*this, {2698, 2699}, m_khEmpirical == 1);
    RefreshKh();
    // Must follow RefreshKh, which sets m_current2020 and also writes the flag that the answer
    // then replaces.
    if (seismicity::InvokeQuestionDue(m_current2020)) AskInvokeQuestion();
    UpdateData(false);
}

void CSeismicityDesignLRFD::OnSection11()
{
    ReadChoicesQuietly();
    m_source2020 = SEISMIC_2020_SECTION_11;
    RefreshKh();
}

// Like OnEmpiricalRadio, but the dialog needs only As of the 2017-2020 row. The refresh waits
// until it has closed.
void CSeismicityDesignLRFD::OnAppendix()
{
    ReadChoicesQuietly();
    m_source2020 = SEISMIC_2020_APPENDIX;
    UpdateData(false);
    CSeismicExternal_LRFD_2020 dlg;
    dlg.m_inputAs = m_fpga2020 * m_pga2020;
    dlg.DoModal();
    RefreshKh();
}

// The Kae method is not an input of RefreshKh, so the coefficients need no new computation.
void CSeismicityDesignLRFD::OnKaeEquation()
{
    ReadChoicesQuietly();
    m_kaeMethod = KAE_MONONOBE_OKABE;
    UpdateData(false);
}

void CSeismicityDesignLRFD::OnKaeWedge()
{
    ReadChoicesQuietly();
    m_kaeMethod = KAE_MO_CONSTRAINED_WEDGE;
    UpdateData(false);
    seismicity::ShowWedgeNote();
}

void CSeismicityDesignLRFD::OnKaKaeCoulomb()
{
    // The edits for Ka and Kae are greyed below, so a number that cannot be read is refused while
    // the user can still correct it.
    if (!ReadForRadio(2722, m_kaKaeMethod)) return;
    m_kaKaeMethod = KAKAE_COULOMB;
    for (int id : kAnglesAndOmega) EnableControl(id, true);
    seismicity::EnableControls(*this, {2756, 2760}, false);
    UpdateData(false);
}

void CSeismicityDesignLRFD::OnKaKaeWedge()
{
    if (!ReadForRadio(2722, m_kaKaeMethod)) return;
    m_kaKaeMethod = KAKAE_CONSTRAINED_WEDGE;
    for (int id : kAnglesAndOmega) EnableControl(id, false);
    seismicity::EnableControls(*this, {2756, 2760}, false);
    UpdateData(false);
    // Shown last, when the dialog already displays the new choice.
    seismicity::ShowWedgeNote();
}

void CSeismicityDesignLRFD::OnKaKaeUser()
{
    // A quiet read is enough here, since this choice greys only radios and opens the two edits.
    ReadChoicesQuietly();
    m_kaKaeMethod = KAKAE_USER;
    for (int id : kAnglesAndOmega) EnableControl(id, false);
    seismicity::EnableControls(*this, {2756, 2760}, true);
    UpdateData(false);
}

void CSeismicityDesignLRFD::OnDefault()
{
    // Takes in what was typed so that fields without a default survive the UpdateData(false) at
    // the end. The edition, the static-only box, the external option and the Kae method stay as
    // the user set them.
    UpdateDataQuietly();
    m_a = 0.1;
    m_pga2008 = 0.1;
    m_fpga2008 = 1.0;
    m_pga2020 = 0.1;
    m_fpga2020 = 1.0;
    // The analysis twin keeps the source the user chose.
    if (!m_twin.analysis) m_source2020 = SEISMIC_2020_SECTION_11;
    m_kaKaeMethod = KAKAE_COULOMB;
    m_slopeAngle = KA_ANGLE_I;
    m_batter = KA_OMEGA_ZERO;
    m_userKa = 1.0;
    m_userKae = 10.0;
    m_fstar = 80;
    m_eolSliding = 0.4;
    m_eolBearing = 0.4;
    m_globalChoice = GLOBAL_KH_HALF_A;
    UpdateData(false);
}

void CSeismicityDesignLRFD::OnCalculator() { seismicity::StartCalculatorFor(*this); }

void CSeismicityDesignLRFD::OnNote2099()
{
    seismicity::ShowNote2099();
}

// Serves the "?" of both ground-motion rows, 2008-2010 and 2017-2020.
void CSeismicityDesignLRFD::OnSiteClasses()
{
    CHelpLRFD_Aleph note;
    note.DoModal();
}

void CSeismicityDesignLRFD::OnSection11Help()
{
    CHelpLRFD_Dalet note;
    note.DoModal();
}

void CSeismicityDesignLRFD::OnKhReductionNote()
{
    // CNoteGeneric holds several notes, so the text has to be chosen before DoModal, here as in
    // OnFacingNote.
    CNoteGeneric note;
    note.SetKhReductionNote();
    note.DoModal();
}

void CSeismicityDesignLRFD::OnFacingNote()
{
    CNoteGeneric note;
    note.SetFacingInertiaNote();
    note.DoModal();
}

void CSeismicityDesignLRFD::OnImportant() { ShowInfo2020(); }

void CSeismicityDesignLRFD::OnInertiaHelp()
{
    CHelpInertia note;
    note.DoModal();
}

void CSeismicityDesignLRFD::OnAngleIHelp()
{
    CHelpIncline note;
    note.DoModal();
}

void CSeismicityDesignLRFD::OnOmegaHelp()
{
    CHelpOmega note;
    note.DoModal();
}

void CSeismicityDesignLRFD::OnCoulombHelp()
{
    CHelpCoulomb note;
    note.DoModal();
}

void CSeismicityDesignLRFD::OnUserKaHelp()
{
    CHelpUser_KaKae note;
    note.DoModal();
}

void CSeismicityDesignLRFD::OnPaint(fw::DC& dc)
{
    // The design twin has real group boxes in this place and needs no painting.
    if (!m_twin.analysis) return;
    const fw::Size size = GetClientSize();
    PaintSeismicityLrfdLimitPanel(dc, size.cx, size.cy);
}

// Draws from back to front: the green area, its title, then each frame with its title and label.
// Positions are fractions of the client size, so the panel grows with the dialog. They must be
// kept in step with the places of edits 1488 and 1490 in kControls.
void PaintSeismicityLrfdLimitPanel(fw::DC& dc, int width, int height)
{
    const double W = width, H = height;
    // Every vertical position lies 44 pixels lower than its fraction of H.
    auto X = [W](double f) { return static_cast<int>(f * W); };
    // Example with H = 800: 0.675 gives 540 + 44 = 584, the top of the panel. The panel title
    // passes 46 instead and lands at 520 + 46 = 566, above the green area.
    auto Y = [H](double f, int extra = 44) { return static_cast<int>(f * H) + extra; };
    const fw::Color panel = fw::RGB(192, 230, 192);

    // Fractions are cut to whole pixels, not rounded: with W = 1040, 0.0134615 x 1040 = 13.99996
    // becomes 13.
    const int left = X(0.0134615), top = Y(0.675);
    // The height is a distance and so goes without the 44 pixels. With H = 800 it is 130, and the
    // area runs from 584 to 714. The width is added to left, which puts the right side of the
    // frames that many pixels inside the panel.
    dc.FillSolidRect(fw::Rect{left, top, left + X(0.9615385), top + static_cast<int>(0.1625 * H)}, panel);
    const fw::Font oldFont = dc.SelectFont(dc.PointFont(100, "MS Sans Serif"));
    const fw::Color oldText = dc.SetTextColor(fw::kTextGreen);
    // The panel title stands on the grey of the dialog, so its text background is grey; the colour
    // changes to the panel's before the texts inside are drawn.
    const fw::Color oldBk = dc.SetBkColor(fw::RGB(192, 192, 192));
    dc.TextOut(X(0.3846154), Y(0.65, 46), "Desired Limit Values");

    // The font replaced here is the 10-point one from above. Its return value is dropped because
    // oldFont already holds the caller's font.
    dc.SelectFont(dc.PointFont(80, "MS Sans Serif"));
    const fw::Pen oldPen = dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, fw::RGB(0, 189, 0)});
    // A hollow brush keeps Rectangle from painting over the green area.
    const fw::Brush oldBrush = dc.SelectBrush(fw::Brush::Hollow());
    dc.SetBkColor(panel);
    struct FrameRow {
        double top, bottom, titleX, titleY, labelY;
        const char* title;
    };
    const FrameRow frames[] = {
        {0.6925, 0.745, 0.4038462, 0.68, 0.7075, "  Eccentricity  "},
        {0.77, 0.8225, 0.3846154, 0.7625, 0.79, "  Bearing Capacity  "},
    };
    // Each title comes after its rectangle, because it starts a little above the top line and has
    // to lie over it.
    for (const FrameRow& f : frames) {
        dc.Rectangle(X(0.0288462), Y(f.top), X(0.9615385), Y(f.bottom));
        dc.TextOut(X(f.titleX), Y(f.titleY), f.title);
        dc.TextOut(X(0.0480769), Y(f.labelY), "Maximum allowable eccentricity, e/L , under seismic conditions is :");
    }
    // Gives the device context back with the pen, brush, font and colours it came with, so later
    // painting is not affected.
    dc.SelectPen(oldPen);
    dc.SelectBrush(oldBrush);
    dc.SelectFont(oldFont);
    dc.SetTextColor(oldText);
    dc.SetBkColor(oldBk);
}
