// Dialog 1095: how Ka and Kae behind the reinforced zone are obtained.

#include "engine/dialogs/CUserInput_Ka.h"

#include "state/CQzApp.h"
#include "engine/dialogs/CM_O_External.h"
#include "framework/ui/Control.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/Events.h"
#include "framework/ui/Ids.h"
#include "notes/NotesInputHelp.h"
#include "notes/NotesLrfdHelp.h"

namespace {

namespace layout {
using enum fw::ControlKind;
using namespace fw::st;
// The three method radios come first so that they form one group; the
// sub-option radios form groups of their own further down.
const fw::ControlTemplate kControls[] = {
    {2722, Radio, "In Coulomb equation for Ka : . . .", {10, 10, 160, 10}, Group | TabStop | Auto},
    {2723, Radio, "Coulomb's Constrained Wedge (LE) to calculate Ka and Kae . . .", {10, 112, 224, 10}, Auto},
    {2762, Radio, "User specified Ka/Kae . . .", {10, 134, 110, 10}, Auto},
    {-1, GroupBox, "", {20, 22, 290, 84}, Group},
    {-1, Static, "Equivalent infinite slope inclined at . . .", {28, 30, 140, 8}},
    {1085, Radio, "angle I", {172, 29, 50, 10}, Group | TabStop | Auto},
    {1087, Radio, "angle Beta", {226, 29, 60, 10}, Auto},
    {2494, Button, "What is angle I ?", {172, 42, 90, 14}, Group | TabStop},
    {2763, Radio, "use Omega=0", {28, 62, 80, 10}, Group | TabStop | Auto},
    {2765, Radio, "if Omega>10 use actual Omega", {112, 62, 120, 10}, Auto},
    {2495, Button, "What is angle Omega ?", {172, 76, 90, 14}, Group | TabStop},
    {-1, Static, "In M-O equation for Kae Omega is always set to ZERO.", {28, 94, 200, 8}},
    {2766, Button, "Why use this option ?", {236, 110, 80, 14}},
    {2767, Button, "Why use this option ? ", {236, 132, 80, 14}},
    {-1, Static, "Ka = ", {28, 152, 22, 8}, Right},
    {2756, Edit, "", {52, 150, 50, 12}},
    {-1, Static, "Kae = ", {112, 152, 24, 8}, Right},
    {2760, Edit, "", {138, 150, 50, 12}},
    {1013, Button, "&Default", {10, 174, 50, 14}},
    {2346, Static, "IDD_USER_INPUT_Ka", {70, 178, 80, 8}},
    {fw::IDOK, DefButton, "OK", {206, 174, 50, 14}},
    {fw::IDCANCEL, Button, "Cancel", {266, 174, 50, 14}},
};
const fw::DialogTemplate kTemplate{1095, "IDD_USER_INPUT_Ka", "Options for Ka/Kae in AASHTO 2017-2020",
                                   {0, 0, 326, 196}, {"MS Sans Serif", 8}, kControls};
} // namespace layout

constexpr fw::Color kDialogGrey = fw::RGB(192, 192, 192);
// Both typed coefficients have to lie between these bounds; the defaults 1.0 and 10.0 do.
constexpr double kMinK = 0.001;
constexpr double kMaxK = 10000.0;

} // namespace

using On = fw::On<CUserInput_Ka>;
const fw::EventEntry CUserInput_Ka::kEvents[] = {
    On::Command(2722, &CUserInput_Ka::OnCoulomb),     On::Opens(2723, &CUserInput_Ka::OnConstrainedWedge),
    On::Command(2762, &CUserInput_Ka::OnUserValues),  On::Defaults(1013, &CUserInput_Ka::OnDefault),
    On::Command(2494, &CUserInput_Ka::OnWhatIsI),     On::Command(2495, &CUserInput_Ka::OnWhatIsOmega),
    On::Command(2766, &CUserInput_Ka::OnWhyWedge),    On::Command(2767, &CUserInput_Ka::OnWhyUser),
};

CUserInput_Ka::CUserInput_Ka() : fw::Dialog(layout::kTemplate, kEvents)
{
    const CQzApp& app = theApp();
    m_method = app.m_kaKaeMethod;
    m_batterOption = app.m_kaBatterOption;
    m_slopeOption = app.m_kaSlopeAngleOption;
    m_userKa = app.m_userKa;
    m_userKae = app.m_userKae;
    SetBackgroundColor(kDialogGrey);
    SetTextColor(fw::kBlack);
}

void CUserInput_Ka::DoDataExchange(fw::DataExchange& dx)
{
    // Each radio call names the first button of its group and carries the choice as a position in
    // it, so the button order in kControls has to match the KAKAE, KA_ANGLE and KA_OMEGA codes.
    fw::DDX_Radio(dx, 2722, m_method);
    fw::DDX_Radio(dx, 1085, m_slopeOption);
    fw::DDX_Radio(dx, 2763, m_batterOption);
    fw::DDX_Text(dx, 2756, m_userKa);
    // The range check directly follows the exchange of its own field, so a refusal refers to that
    // edit. It is issued whatever m_method holds, so both numbers are expected to be in range even
    // for the Coulomb and wedge methods.
    fw::DDV_MinMaxDouble(dx, m_userKa, kMinK, kMaxK);
    fw::DDX_Text(dx, 2760, m_userKae);
    fw::DDV_MinMaxDouble(dx, m_userKae, kMinK, kMaxK);
}

bool CUserInput_Ka::OnInitDialog()
{
    // m_method is already set by the constructor, so the right controls are enabled before the
    // dialog opens.
    ApplyMethodPattern();
    if (theApp().m_hideDialogIds == 1) GetDlgItem(2346)->ShowWindow(fw::SW_HIDE);
    return fw::Dialog::OnInitDialog();
}

// Derives the enabled state of the dependent controls from m_method alone: Coulomb opens the four
// sub-option radios, the user method opens the two edits, and the constrained wedge greys both
// sets. Handlers that choose a method set m_method before calling it.
void CUserInput_Ka::ApplyMethodPattern()
{
    const bool coulomb = m_method == KAKAE_COULOMB;
    const bool user = m_method == KAKAE_USER;
    for (int id : {1085, 1087, 2763, 2765}) GetDlgItem(id)->EnableWindow(coulomb);
    for (int id : {2756, 2760}) GetDlgItem(id)->EnableWindow(user);
}

void CUserInput_Ka::OnCoulomb()
{
    // ReadForRadio takes in what is on screen before the method changes, and a false result
    // abandons the switch. The method is then set explicitly, the controls follow it, and
    // UpdateData(false) puts the members back on screen.
    if (!ReadForRadio(2722, m_method)) return;
    m_method = KAKAE_COULOMB;
    ApplyMethodPattern();
    UpdateData(false);
}

void CUserInput_Ka::OnConstrainedWedge()
{
    if (!ReadForRadio(2722, m_method)) return;
    m_method = KAKAE_CONSTRAINED_WEDGE;
    ApplyMethodPattern();
    UpdateData(false);
    // The wedge dialog stores its limit D itself on its own OK.
    CM_O_External wedge;
    // The result of the wedge dialog is not examined, so the method stays on the constrained wedge
    // even if that dialog is cancelled. It opens last, when the radios and edits behind it already
    // show the new method.
    wedge.DoModal();
}

void CUserInput_Ka::OnUserValues()
{
    if (!ReadForRadio(2722, m_method)) return;
    m_method = KAKAE_USER;
    ApplyMethodPattern();
    UpdateData(false);
}

void CUserInput_Ka::OnDefault()
{
    UpdateDataQuietly();
    // Only the dialog's members change here; the design state keeps its values until OnOK.
    m_method = KAKAE_COULOMB;
    m_slopeOption = KA_ANGLE_I;
    m_userKa = 1.0;
    m_userKae = 10.0;
    UpdateData(false);
}

void CUserInput_Ka::OnOK()
{
    if (!UpdateData(true)) return;
    CQzApp& app = theApp();
    // Nothing is written unless the whole exchange succeeds. All five fields are stored whichever
    // method is chosen, so typed Ka and Kae are kept for a later return to the user method.
    app.m_kaKaeMethod = m_method;
    app.m_kaSlopeAngleOption = m_slopeOption;
    app.m_userKa = m_userKa;
    app.m_userKae = m_userKae;
    app.m_kaBatterOption = m_batterOption;
    EndDialog(fw::IDOK);
}

void CUserInput_Ka::OnWhatIsI()
{
    CHelpIncline note;
    note.DoModal();
}

void CUserInput_Ka::OnWhatIsOmega()
{
    CHelpOmega note;
    note.DoModal();
}

void CUserInput_Ka::OnWhyWedge()
{
    CHelpCoulomb note;
    note.DoModal();
}

void CUserInput_Ka::OnWhyUser()
{
    CHelpUser_KaKae note;
    note.DoModal();
}
