// Dialogs 188 and 322: seismicity under the allowable-stress methods.

#include "input/seismicity/CSeismicity.h"

#include "framework/core/Format.h"
#include "framework/gfx/DC.h"
#include "framework/ui/Control.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/Events.h"
#include "framework/ui/Ids.h"
#include "input/seismicity/CSeismicExternal.h"
#include "input/seismicity/SeismicityCoefficients.h"
#include "input/seismicity/SeismicityShared.h"
#include "notes/NotesInputHelp.h"
#include "state/CQzApp.h"

#include <vector>

namespace {

using enum fw::ControlKind;
using namespace fw::st;

// Our ids of the limit-value area: the outer frame of the analysis twin,
// the group boxes and the labels of the design twin.
constexpr int kOuterFrame = 3100;
// The analysis twin hides these because OnPaint draws the same wording. The edit fields of the
// area are not in the list and stay visible on the painted panel.
constexpr int kLimitLabels[] = {3101, 3102, 3103, 3104, 3105, 3106, 3107, 3108, 3109, 3110, 3111, 3112, 3113};
// Empty in the template; OnInitDialog fills it with the wording of the twin.
constexpr int kExternalLabel = 1881;

// One layout for both twins. The limit-value area below y 181 lies where
// the analysis twin paints its panel: the labels of the design twin stand
// where the panel's labels are painted.
const fw::ControlTemplate kControls[] = {
    {1107, CheckBox, "    Seismicity  is  NOT  applicable", {10, 6, 170, 10}, Auto},
    {-1, Static, "Maximum ground acceleration coefficient ,  A", {10, 24, 168, 8}},
    {1240, Edit, "", {182, 22, 44, 12}},
    {-1, Static, "Design acceleration coefficient for Internal Stability :", {10, 40, 240, 8}},
    {-1, Static, "Kh = Am(Int.) = (1.45 - A) A =", {24, 52, 120, 8}},
    {2432, Edit, "", {146, 50, 60, 12}, ReadOnly},
    {1395, Button, "Refresh  Kh", {24, 67, 60, 14}},
    {kExternalLabel, Static, "", {305, 6, 210, 8}},
    {1085, Radio, "", {312, 18, 203, 10}, Group | Auto},
    {1086, Radio, "", {312, 30, 203, 10}, Auto},
    {2460, Static, "(NOT  APPLICABLE  FOR  NCMA)", {324, 42, 150, 8}},
    {1170, Radio, "Mononobe-Okabe equation for Kae", {312, 56, 203, 10}, Group | Auto},
    {1171, Radio, "Mononobe-Okabe Constrained Wedge to calculate Kae", {312, 68, 203, 10}, Auto},
    {-1, Static, "Design acceleration coefficient for global (slope) stability analysis", {305, 84, 190, 16},
     Multiline},
    {2156, Button, "?", {497, 84, 14, 12}},
    {1168, Radio, "kh = A", {312, 100, 80, 10}, Group | Auto},
    {1169, Radio, "kh = 0.5 x A", {400, 100, 100, 10}, Auto},
    {1879, Static, "", {10, 116, 190, 8}},
    {1242, Edit, "", {202, 114, 34, 12}},
    {-1, Static, "% of  its specified static value.", {240, 116, 130, 8}},
    {1877, Static, "", {10, 132, 500, 16}, Multiline},
    // The limit-value area.
    {kOuterFrame, Frame, "", {10, 181, 502, 185}, Hidden},
    {3101, GroupBox, " Direct Sliding  and  Eccentricity ", {22, 186, 476, 43}},
    {3104, Static, "Seismic safety factor is", {38, 199, 100, 8}},
    {1241, Edit, "", {150, 197, 44, 12}},
    {3105, Static, "% of specified static  FS for direct sliding .", {209, 199, 200, 8}},
    {3106, Static, "Maximum allowable eccentricity, e/L , under seismic conditions is :", {38, 214, 250, 8}},
    {1488, Edit, "", {292, 212, 44, 12}},
    {1777, Static, "", {342, 214, 150, 8}},
    {3102, GroupBox, " Bearing Capacity ", {22, 232, 476, 50}},
    {3107, Static, "Seismic safety factor is", {38, 246, 100, 8}},
    {1245, Edit, "", {150, 244, 44, 12}},
    {3108, Static, "% of specified static  FS for bearing capacity .", {214, 246, 200, 8}},
    {3109, Static, "Maximum allowable eccentricity, e/L , under seismic conditions is :", {38, 264, 250, 8}},
    {1490, Edit, "", {292, 262, 44, 12}},
    {1491, Static, "", {342, 264, 150, 8}},
    {3103, GroupBox, " Internal Stability ", {22, 286, 476, 45}},
    {3110, Static, "Seismic factor of safety against pullout ,  FSpo ,  is", {38, 298, 220, 8}},
    {1243, Edit, "", {270, 296, 50, 12}},
    {3111, Static, "% of its specified static value.", {340, 298, 150, 8}},
    {3112, Static, "Seismic overall factor of safety,  FS-overall ,  is", {38, 313, 220, 8}},
    {1244, Edit, "", {270, 311, 50, 12}},
    {3113, Static, "% of its specified static value.", {340, 313, 150, 8}},
    {1857, PictureButton, "CALCULATOR", {10, 376, 54, 14}},
    {input::kDialogIdLabel, Static, "", {70, 380, 120, 8}},
    {1013, Button, "&Default", {330, 376, 54, 14}},
    {fw::IDOK, DefButton, "OK", {390, 376, 54, 14}},
    {fw::IDCANCEL, Button, "Cancel", {450, 376, 54, 14}},
};
// Both templates use the same control array, so moving or adding a control affects the design and
// the analysis dialog alike. They differ in number, name and title.
const fw::DialogTemplate kTemplate188{188, "IDD_SEISMICITY", " Seismicity -- Design", {0, 0, 520, 400},
                                      {"MS Sans Serif", 8}, kControls};
const fw::DialogTemplate kTemplate322{322, "IDD_SEISMICITY_ANALYSIS", " Seismicity -- Analysis", {0, 0, 520, 400},
                                      {"MS Sans Serif", 8}, kControls};

// The order in which Enter walks through the fields. It ends on the static-only box, and OnOK
// stores nothing while the walk still moves on.
constexpr int kDesignChain[] = {1240, 1241, 1488, 1245, 1490, 1242, 1243, 1244, 1107};
// The limit values are left out, so Enter goes from A to F* and then to the static-only box.
constexpr int kAnalysisChain[] = {1240, 1242, 1107};

// The controls that the static-only switch disables, and those it enables
// only while seismicity applies.
constexpr int kSeismicInputs[] = {1240, 1241, 1243, 1244, 1245, 1242, 1488, 1490, 1168, 1169};
// These follow the switch as well. The Kae radios 1170 and 1171 are in neither list, because they
// depend on the external option.
constexpr int kRefreshControls[] = {1395, 1085, 1086};

} // namespace

// What the analysis twin does differently.
struct CSeismicity::TwinTraits {
    // Its name is also shown as the dialog id label, so one shared control serves both twins.
    const fw::DialogTemplate* layout;
    const char* externalLabel;
    const char* captionEnding;     // of the captions of 1085 and 1086
    // Used when FstarLabel returns null for the current kind.
    const char* otherFstarLabel;   // F* label for an unknown reinforcement kind
    const char* noteSecondLine;    // of static 1877
    // A view that owns nothing; it points to the chain arrays above, which live as long as the
    // program.
    std::span<const int> enterChain;
    bool paintsLimitPanel;         // and hides the template's group boxes, labels and reminders
    bool ncmaHoldsFstar;           // F* at 100 and disabled under NCMA 1997
};

namespace {
// Indexed by the numeric value of Twin, so the row order must follow that enum: design first,
// analysis second.
const CSeismicity::TwinTraits kTwins[] = {
    {&kTemplate188, "Design acceleration coefficient for External Stability :", "));",
     "Seismic soil-reinf. friction coefficient ,  F *,  is", "      for both break and pullout modes of failure.",
     kDesignChain, false, false},
    {&kTemplate322, "Design acceleration coefficient for External Stability:", ")",
     "Seismic soil-reint. friction coefficient ,  F *,  is", "     for both break and pullout modes of failure.",
     kAnalysisChain, true, true},
};

// Each word ends in a blank because "strength" is appended directly: a geogrid gives "pertains to
// geogrid strength". An unknown kind still yields readable text.
const char* KindWord(int kind)
{
    switch (kind) {
    case REINF_GEOGRID: return "geogrid ";
    case REINF_GEOTEXTILE: return "geotextile ";
    case REINF_METAL_MAT: return "metal mat ";
    case REINF_METAL_STRIP: return "metal strip ";
    default: return "reinf. ";
    }
}

} // namespace

using On = fw::On<CSeismicity>;
// The two On::Opens entries are the radios whose handlers bring up a further window: 1086 the
// displacement dialog, 1171 the wedge note.
const fw::EventEntry CSeismicity::kEvents[] = {
    On::Command(1107, &CSeismicity::OnStaticOnly),
    On::Command(1395, &CSeismicity::OnRefreshKh),
    On::KillFocus(1240, &CSeismicity::OnKillfocusA),
    On::Command(1168, &CSeismicity::OnGlobalRadio),
    On::Command(1169, &CSeismicity::OnGlobalRadio),
    On::Command(1085, &CSeismicity::OnSameAsInternal),
    On::Opens(1086, &CSeismicity::OnDisplacementBased),
    On::Command(1170, &CSeismicity::OnKaeEquation),
    On::Opens(1171, &CSeismicity::OnKaeWedge),
    On::Command(2156, &CSeismicity::OnNote2099),
    On::Defaults(1013, &CSeismicity::OnDefault),
    On::Command(1857, &CSeismicity::OnCalculator),
    On::Paint(&CSeismicity::OnPaint),
};

// Copies the design state into working members, and OnOK is where they are written back, so a
// cancelled dialog leaves these values as they were. The layout is looked up in kTwins again
// because the base class is built before m_twin.
CSeismicity::CSeismicity(Twin twin, fw::Window* parent)
    : input::InputDialog(*kTwins[static_cast<int>(twin)].layout, kEvents, parent),
      m_twin(kTwins[static_cast<int>(twin)])
{
    const CQzApp& app = theApp();
    m_notApplicable = app.m_seismicNotApplicable;
    m_a = app.m_seismicA;
    m_fsSliding = app.m_seismicFsSlidingPercent;
    m_eolSliding = app.m_seismicEoLSliding;
    m_fsBearing = app.m_seismicFsBearingPercent;
    m_eolBearing = app.m_seismicEoLBearing;
    m_fstar = app.m_seismicFstarPercent;
    m_fsPullout = app.m_seismicFsPulloutPercent;
    m_fsOverall = app.m_seismicFsOverallPercent;
    m_globalChoice = app.m_globalSeismicCoefChoice;
    m_externalOption = app.m_externalKhOption;
    m_kaeMethod = app.m_kaeMethod;
    using input::Quantity;
    // The range of A comes from the shared constants. The percentages for sliding, bearing and F*
    // run from 50 to 100, those for pullout and overall safety from 0 to 100. The e/L limits of
    // 0.0001 and 0.4999 keep it strictly between 0 and 0.5.
    BindNumber(1240, m_a, Quantity::None, nullptr, seismicity::kAMin, seismicity::kAMax);
    BindNumber(1241, m_fsSliding, Quantity::None, nullptr, 50, 100);
    BindNumber(1488, m_eolSliding, Quantity::None, nullptr, 0.0001, 0.4999);
    BindNumber(1245, m_fsBearing, Quantity::None, nullptr, 50, 100);
    BindNumber(1490, m_eolBearing, Quantity::None, nullptr, 0.0001, 0.4999);
    BindNumber(1242, m_fstar, Quantity::None, nullptr, 50, 100);
    BindNumber(1243, m_fsPullout, Quantity::None, nullptr, 0, 100);
    BindNumber(1244, m_fsOverall, Quantity::None, nullptr, 0, 100);
    SetEnterChain(m_twin.enterChain);
}

// Both conditions are needed: the design twin leaves F* free even when NCMA is active. It is
// evaluated at each call, so the note, the switch and the defaults agree with the current state.
bool CSeismicity::NcmaF() const { return m_twin.ncmaHoldsFstar && theApp().m_ncmaActive == 1; }

bool CSeismicity::OnInitDialog()
{
    const CQzApp& app = theApp();
    SetDlgItemText(input::kDialogIdLabel, std::string(m_twin.layout->name));
    SetDlgItemText(kExternalLabel, m_twin.externalLabel);
    // The painted labels replace the template's, so the latter must go or the text would appear
    // twice. The two eccentricity reminders are hidden with them, and the outer frame, hidden in
    // the template, appears here alone.
    if (m_twin.paintsLimitPanel) {
        for (int id : kLimitLabels) ShowControl(id, false);
        ShowControl(1777, false);
        ShowControl(1491, false);
        ShowControl(kOuterFrame, true);
    }
    // The choice between the Mononobe-Okabe variants is open just while external stability uses
    // the internal coefficient; with the displacement-based option both are greyed. The radio
    // handlers repeat this on each change.
    seismicity::EnableControls(*this, {1170, 1171}, m_externalOption == EXT_KH_SAME_AS_INTERNAL);

    const char* fstar = seismicity::FstarLabel(app.m_reinforcementKind);
    SetDlgItemText(1879, fstar ? fstar : m_twin.otherFstarLabel);
    std::string note = std::string("     The reduction of Fs-overall pertains to ") + KindWord(app.m_reinforcementKind);
    // Under NCMA in the analysis twin the note stops after strength; otherwise it goes on to
    // connection strength and adds the twin's second line.
    if (NcmaF()) note += "strength";
    else note += std::string("strength and connection strength \n") + m_twin.noteSecondLine;
    SetDlgItemText(1877, note);
    SetDlgItemText(1777, seismicity::EccentricityReminder(app.m_eLLimitLayers));
    // The sliding reminder uses the limit for layers, while the bearing reminder depends on the
    // foundation: the rock limit for rock, the soil limit for any other material.
    SetDlgItemText(1491, seismicity::EccentricityReminder(app.m_foundationMaterial == FOUNDATION_ROCK ? app.m_eLLimitRock : app.m_eLLimitSoil));

    // The switch and the texts are prepared before the base class runs, because DoDataExchange
    // copies m_amText and the two captions to the window and they are empty until RefreshDisplay
    // has filled them.
    ApplySwitch();
    RefreshDisplay();
    return input::InputDialog::OnInitDialog();
}

// Enables what the static-only box leaves to the user; under NCMA the
// analysis twin shows F* as choosing NCMA holds it (whole, 100 %) and
// keeps it from the user.
void CSeismicity::ApplySwitch()
{
    const bool seismic = m_notApplicable == 0;
    for (int id : kSeismicInputs) EnableControl(id, seismic);
    for (int id : kRefreshControls) EnableControl(id, seismic);
    // Has to follow the loops: 1242 is in kSeismicInputs, so the first loop would enable it again.
    if (NcmaF()) EnableControl(1242, false);
}

// Rebuilds the Kh text and both radio captions from m_a without touching the window; callers
// follow up with an exchange. A null argument means the displacement stored for the current
// formula. By the formula on the dialog, A = 0.1 gives Kh = (1.45 - 0.1) * 0.1 = 0.135.
void CSeismicity::RefreshDisplay(const double* displacementOverride)
{
    const CQzApp& app = theApp();
    const double am = seismicity::Am(m_a);
    m_amText = fw::FormatDouble(am);
    const bool fhwa = app.m_displacementFormula == DISPLACEMENT_FHWA_NHI_00_043;
    const double d = displacementOverride ? *displacementOverride
                                          : (fhwa ? app.m_allowDisplacementFhwa : app.m_allowDisplacementAashto);
    // The FHWA form starts from Am, the AASHTO form from A itself. With A = 0.1 and d = 50 mm, the
    // first gives 1.66 * 0.135 * (0.135 / 50)^0.25 = 0.051 and the second 0.035. The result is
    // optional, so Format3 also has to handle the case without a coefficient.
    const std::optional<double> kd = seismicity::DisplacementKh(seismicity::kLambdaMm, fhwa ? am : m_a, d);
    m_caption1085 = "Same as in Internal Stability  (Kh = " + seismicity::Format3(am) + m_twin.captionEnding;
    m_caption1086 = "Displacement-based (empirically): ( Kh_d = " + seismicity::Format3(kd) + m_twin.captionEnding;
}

void CSeismicity::DoDataExchange(fw::DataExchange& dx)
{
    fw::DDX_Check(dx, 1107, m_notApplicable);
    input::InputDialog::DoDataExchange(dx);
    // Each DDX_Radio names the first button of its group and exchanges the position within it. The
    // order of the buttons in the template must therefore match the values of the stored
    // constants.
    fw::DDX_Radio(dx, 1168, m_globalChoice);
    fw::DDX_Radio(dx, 1085, m_externalOption);
    fw::DDX_Radio(dx, 1170, m_kaeMethod);
    if (dx.IsSaving()) return; // the coefficient and the captions are shown, never read back
    fw::DDX_Text(dx, 2432, m_amText);
    // The captions are set on the radio itself, and a missing control is skipped.
    if (fw::Control* c = GetDlgItem(1085)) c->SetWindowText(m_caption1085);
    if (fw::Control* c = GetDlgItem(1086)) c->SetWindowText(m_caption1086);
}

// Enter and a click on OK both end up here. Values are read first, then Enter may move to the next
// field, and the dialog goes on to store and close just when the focus is on the OK button itself.
void CSeismicity::OnOK()
{
    const bool read = UpdateData(true);
    if (!read) return;
    if (MoveAlongEnterChain()) return;
    if (GetFocusId() != fw::IDOK) return;
    // Asked when seismicity applies and A is 0.29 or more. A result of 1 puts the user back in the
    // field for A before anything is stored.
    if (m_notApplicable == 0 && m_a >= 0.29) {
        CAlpha0 warning;
        warning.DoModal();
        if (warning.m_result == 1) {
            GotoDlgCtrl(1240);
            return;
        }
    }
    // No return lies between here and EndDialog, so the design state receives the whole set of
    // values or none of it.
    CQzApp& app = theApp();
    app.m_seismicA = m_a;
    app.m_seismicFsSlidingPercent = m_fsSliding;
    app.m_seismicFsBearingPercent = m_fsBearing;
    app.m_seismicFsPulloutPercent = m_fsPullout;
    app.m_seismicFsOverallPercent = m_fsOverall;
    app.m_seismicFstarPercent = m_fstar;
    app.m_seismicNotApplicable = m_notApplicable;
    app.m_seismicEoLSliding = m_eolSliding;
    app.m_seismicEoLBearing = m_eolBearing;
    app.m_globalSeismicCoefChoice = m_globalChoice;
    app.m_externalKhOption = m_externalOption;
    app.m_kaeMethod = m_kaeMethod;
    EndDialog(fw::IDOK);
}

void CSeismicity::OnStaticOnly()
{
    if (!ReadForCheck(1107, m_notApplicable)) return;
    // ApplySwitch decides from m_notApplicable, so the member has to follow the box first.
    m_notApplicable = IsDlgButtonChecked(1107) ? 1 : 0;
    ApplySwitch();
    UpdateData(false);
}

void CSeismicity::OnRefreshKh()
{
    if (!UpdateData(true)) return;
    // Without an argument the displacement comes from the design state, so the Kh_d caption
    // combines the A just typed with the stored d.
    RefreshDisplay();
    UpdateData(false);
}

void CSeismicity::OnKillfocusA()
{
    // A value that cannot be read ends the handler here, and the previous coefficient and captions
    // remain.
    if (!UpdateData(true)) return;
    RefreshDisplay();
    UpdateData(false);
    // Exactly 0.45 raises no note. It is also where the dialog's formula gives Kh = A; above it Kh
    // falls below A, as A = 0.5 gives 0.95 * 0.5 = 0.475.
    if (m_a > 0.45) {
        CAlpha_045 note;
        note.DoModal();
        UpdateData(false);
    }
}

void CSeismicity::OnGlobalRadio()
{
    // The fields are read before UpdateData(false) writes the members back; without this, numbers
    // typed but not yet read would be replaced by the old ones. The other radio handlers do the
    // same.
    ReadQuietly();
    // One handler serves both radios, so the choice is taken from the state of 1169 and not from
    // the button that was clicked.
    m_globalChoice = IsDlgButtonChecked(1169) ? GLOBAL_KH_HALF_A : GLOBAL_KH_FULL_A;
    UpdateData(false);
}

void CSeismicity::OnSameAsInternal()
{
    ReadQuietly();
    m_externalOption = EXT_KH_SAME_AS_INTERNAL;
    // Reverses the greying done by OnDisplacementBased; the Kae method chosen earlier is still in
    // m_kaeMethod.
    seismicity::EnableControls(*this, {1170, 1171}, true);
    UpdateData(false);
}

// The option is switched before the displacement dialog opens, and cancelling that dialog does not
// switch it back. Its OK stores d and the formula in the design state at once, whereas the option
// itself waits for OK here.
void CSeismicity::OnDisplacementBased()
{
    ReadQuietly();
    m_externalOption = EXT_KH_DISPLACEMENT;
    seismicity::EnableControls(*this, {1170, 1171}, false);
    CSeismicExternal dlg;
    // Passes the A being edited and not the stored one, so both dialogs compute from the same
    // number.
    dlg.m_inputA = m_a;
    dlg.DoModal();
    // The caption follows the form now stored and the displacement the
    // dialog holds for it, whichever way it closed.
    const int row = theApp().m_displacementFormula == DISPLACEMENT_AASHTO ? 1 : 0;
    RefreshDisplay(&dlg.m_displacement[row]);
    UpdateData(false);
}

void CSeismicity::OnKaeEquation()
{
    ReadQuietly();
    m_kaeMethod = KAE_MONONOBE_OKABE;
    UpdateData(false);
}

void CSeismicity::OnKaeWedge()
{
    ReadQuietly();
    m_kaeMethod = KAE_MO_CONSTRAINED_WEDGE;
    // The window is updated before the note opens, so the new choice is already visible behind it.
    UpdateData(false);
    seismicity::ShowWedgeNote();
}

void CSeismicity::OnNote2099()
{
    seismicity::ShowNote2099();
}

void CSeismicity::OnDefault()
{
    UpdateDataQuietly();
    m_a = 0.1;
    m_fsSliding = 75;
    m_eolSliding = 0.33;
    m_fsBearing = 75;
    m_eolBearing = 0.33;
    // F* must be 100 where NCMA holds it, because its field is disabled and the user could not
    // correct an 80.
    m_fstar = NcmaF() ? 100.0 : 80.0;
    m_fsPullout = 75;
    m_fsOverall = 75;
    // The static-only box, the external option and the Kae method are not part of the defaults and
    // keep their settings.
    m_globalChoice = GLOBAL_KH_HALF_A;
    UpdateData(false);
}

void CSeismicity::OnCalculator() { seismicity::StartCalculatorFor(*this); }

void CSeismicity::OnPaint(fw::DC& dc)
{
    // The design twin has real controls in this area and needs nothing painted.
    if (!m_twin.paintsLimitPanel) return;
    const fw::Size size = GetClientSize();
    PaintSeismicityLimitPanel(dc, size.cx, size.cy);
}

// Positions are fractions of the client size, so the panel scales with the window. The shapes go
// from back to front: the filled panel, the heading, then each frame with its title and labels.
// The DC's font, colours, pen and brush are put back at the end.
void PaintSeismicityLimitPanel(fw::DC& dc, int width, int height)
{
    const double W = width, H = height;
    auto X = [W](double f) { return static_cast<int>(f * W); };
    auto Y = [H](double f) { return static_cast<int>(f * H); };
    const fw::Color panel = fw::RGB(192, 230, 192);
    const fw::Color text = fw::kTextGreen;

    // Right and bottom are sums of two values cut to whole pixels separately. At a width of 540
    // the right edge is 10 + 521 = 531, where cutting the sum once would give 532.
    dc.FillSolidRect(fw::Rect{static_cast<int>(W * 7 / 350), static_cast<int>(H * 145 / 320),
                              static_cast<int>(W * 7 / 350) + static_cast<int>(W * 338 / 350),
                              static_cast<int>(H * 145 / 320) + static_cast<int>(H * 148 / 320)},
                     panel);
    const fw::Font oldFont = dc.SelectFont(dc.PointFont(100, "MS Sans Serif"));
    const fw::Color oldText = dc.SetTextColor(text);
    // The heading lies at 0.423 of the height, above the panel's top at 0.453, so its text
    // background is grey here and changes to the panel colour for the labels.
    const fw::Color oldBk = dc.SetBkColor(fw::RGB(192, 192, 192));
    dc.TextOut(X(0.3942857), Y(0.4228571), "Desired Limit Values");

    // The returned font is ignored, as the one to restore is already in oldFont.
    dc.SelectFont(dc.PointFont(80, "MS Sans Serif"));
    const fw::Pen oldPen = dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, fw::RGB(0, 189, 0)});
    // With a filled brush the frame rectangles would paint over the panel.
    const fw::Brush oldBrush = dc.SelectBrush(fw::Brush::Hollow());
    dc.SetBkColor(panel);
    struct Label {
        double x, y;
        const char* text;
    };
    struct FrameRow {
        double top, bottom;
        Label title;
        std::vector<Label> labels;
    };
    // Each title starts slightly above the top edge of its frame, 0.4625 against 0.478 for the
    // first, so that it sits across the line like a group box caption. The gaps in the label rows
    // leave room for the edit fields, so a field moved in the template needs its labels moved
    // here.
    const FrameRow frames[] = {
        {0.478125, 0.571875, {0.38, 0.4625, "  Direct Sliding and Eccentricity  "},
         {{0.0742857, 0.496875, "Seismic safety factor is"},
          {0.4028571, 0.496875, "% of specified static  FS for direct sliding ."},
          {0.0742857, 0.534375, "Maximum allowable eccentricity, e/L , under seismic conditions is :"}}},
        {0.59375, 0.703125, {0.41, 0.578125, "  Bearing Capacity  "},
         {{0.0742857, 0.615625, "Seismic safety factor is"},
          {0.4114286, 0.615625, "% of specified static  FS for bearing capacity ."},
          {0.0742857, 0.659375, "Maximum allowable eccentricity, e/L , under seismic conditions is :"}}},
        {0.728125, 0.825, {0.412, 0.7125, "  Internal Stability  "},
         {{0.0742857, 0.74375, "Seismic factor of safety against pullout ,  FSpo ,  is"},
          {0.6542857, 0.74375, "% of its specified static value."},
          {0.0742857, 0.78125, "Seismic overall factor of safety,  FS-overall ,  is"},
          {0.6542857, 0.78125, "% of its specified static value."}}},
    };
    for (const FrameRow& f : frames) {
        // The rectangle comes before the title, so that the title is drawn over the frame's top
        // line.
        dc.Rectangle(X(0.0429), Y(f.top), X(0.9571), Y(f.bottom));
        dc.TextOut(X(f.title.x), Y(f.title.y), f.title.text);
        for (const Label& l : f.labels) dc.TextOut(X(l.x), Y(l.y), l.text);
    }
    dc.SelectPen(oldPen);
    dc.SelectBrush(oldBrush);
    dc.SelectFont(oldFont);
    dc.SetTextColor(oldText);
    dc.SetBkColor(oldBk);
}
