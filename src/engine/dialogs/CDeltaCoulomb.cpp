/*
 * Lets the user enter the friction angle δ between reinforced soil and facing, starting from the
 * project's value and offering two thirds of the soil's φ as a default. The notes around the field
 * are partly fixed text and partly chosen by design method when the dialog opens. All edits stay
 * in the dialog until OK, which reads the field, refuses a δ above φ and only then writes the
 * project.
 */
#include "engine/dialogs/CDeltaCoulomb.h"

#include "state/CQzApp.h"
#include "framework/ui/Control.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/Ids.h"
#include "messages/CPolicing.h"

#include <cmath>

namespace {
using enum fw::ControlKind;
using namespace fw::st;
// The text stops in mid-sentence with a trailing space, because DoDataExchange appends the ending
// held in m_note2.
constexpr const char* kNote2 =
    "2.  Ka = sin²(θ+φ) / { sin²θ · sin(θ−δ) · [1 + √( sin(φ+δ) · sin(φ−β) / (sin(θ−δ) · sin(θ+β)) )]² }   where: θ = 90 "
    "+ ω and β = backslope angle\nβ is set to ZERO in lieu of the introduction of an 'equivalent' vertical stress to ";
const fw::ControlTemplate kControls[] = {
    {-1, Static, "Use of δ>0 in design should be considered carefully. The user should be aware of its implications.", {7, 4, 433, 12}, Center},
    {-1, Static, "Friction angle between reinforced soil and facing, δ", {12, 24, 200, 8}},
    {1294, Edit, "", {215, 22, 50, 14}},
    {-1, Static, "[degrees]", {270, 24, 40, 8}},
    {-1, Static, "Notes:", {7, 44, 40, 8}},
    {-1, Static, "1.  K is used to estimate horizontal stress distribution and hence the reinforcement force.\nIn Coulomb analysis, Ka represents stress that is inclined at (δ−ω) to the horizontal.\nTherefore, in computations only ( Ka x cos(δ−ω) ),  the horizontal component, is\nconsidered.  The given distribution of   K/Ka   is changed to  K/( Ka x cos(δ−ω) ).", {12, 54, 300, 36}, Multiline},
    // Note 2 and its ending by method (m_note2) are one paragraph, in one static.
    {2509, Static, "", {12, 94, 300, 36}, Multiline},
    {-1, Static, "3.  For extensible reinforcement, maximum tensile force develops along a planar surface inclined at ψ", {12, 136, 428, 8}},
    {2510, Static, "", {12, 146, 300, 8}},
    {-1, Static, "(ψ is a function of β, θ, δ and φ).   To be consistent with the approximation used in \ncalculating Ka, the value of β is also taken as ZERO in computing ψ.", {12, 156, 300, 16}, Multiline},
    {-1, Static, "4.  For inextensible reinforcement, it is assumed that the maximum tensile force develops along a bilinear \nsurface that remains unchanged by δ.  This assumption needs to be considered carefully if used in design.", {12, 178, 428, 16}, Multiline},
    {1013, Button, "&Default", {12, 230, 50, 14}},
    {2346, Static, "IDD_DELTA_COULOMB", {70, 234, 80, 8}},
    {fw::IDOK, DefButton, "&OK", {330, 230, 50, 14}},
    {fw::IDCANCEL, Button, "&Cancel", {390, 230, 50, 14}},
};
const fw::DialogTemplate kTemplate{720, "IDD_DELTA_COULOMB", "Delta for Coulomb:  Internal Stability", {0, 0, 447, 255},
                                   {"MS Sans Serif", 8}, kControls};
} // namespace

using On = fw::On<CDeltaCoulomb>;
const fw::EventEntry CDeltaCoulomb::kEvents[] = {
    On::Defaults(1013, &CDeltaCoulomb::OnDefault),
};

CDeltaCoulomb::CDeltaCoulomb() : fw::Dialog(kTemplate, kEvents), m_delta(theApp().m_deltaFacing)
{
    SetBackgroundColor(fw::RGB(192, 192, 192));
    SetTextColor(fw::kBlack);
}

// Adding 0.0005 before cutting at the third decimal does the rounding for a non-negative angle: φ
// = 34 gives 22.6667, then 22.6672, and the result is 22.667.
double CDeltaCoulomb::TwoThirdsOf(double phi) { return std::trunc((phi * 0.6666666666666666 + 0.0005) * 1000.0) / 1000.0; }

void CDeltaCoulomb::DoDataExchange(fw::DataExchange& dx)
{
    fw::DDX_Text(dx, 1294, m_delta);
    // The paragraph is joined in a local string, so reading the static back on UpdateData(true)
    // cannot put the whole text into m_note2 and double its opening at the next refresh.
    std::string note2 = std::string(kNote2) + m_note2;
    fw::DDX_Text(dx, 2509, note2);
    fw::DDX_Text(dx, 2510, m_note3);
}

bool CDeltaCoulomb::OnInitDialog()
{
    const CQzApp& app = theApp();
    // The choice affects only the references quoted in notes 2 and 3, not the check on δ or the
    // default.
    const bool aashto = app.m_designMethod == METHOD_AASHTO_2017 || app.m_designMethod == METHOD_STIFFNESS_2020;
    m_note2 = aashto ? "replace the sloping backslope condition (see AASHTO / FHWA)."
                     : "replace the sloping backslope condition (see Figure 30 or follow equation38).";
    m_note3 = aashto ? "It is calculated based on the equation given in AASHTO / FHWA "
                     : "It is calculated based on the equation given in Fig. 28 ";
    if (app.m_hideDialogIds == 1) GetDlgItem(2346)->ShowWindow(fw::SW_HIDE);
    return fw::Dialog::OnInitDialog();
}

void CDeltaCoulomb::OnDefault()
{
    UpdateDataQuietly();
    // Assigned after the quiet exchange, so that the exchange cannot replace it, and before
    // UpdateData(false), which shows it. The project's δ changes only on OK.
    m_delta = TwoThirdsOf(theApp().m_phiReinforced);
    UpdateData(false);
}

namespace {
void TellError200()
{
    CPolicing dlg;
    dlg.SetError200();
    dlg.DoModal();
}
} // namespace

std::vector<fw::FieldCheck> CDeltaCoulomb::Checks()
{
    // A true result refuses the entry. With φ = 34, a δ of 34 passes and 34.1 is refused; both
    // angles are read when the check runs, not when the list is built.
    return {{1294, [this] { return theApp().m_phiReinforced < m_delta; }, TellError200}};
}

void CDeltaCoulomb::OnOK()
{
    // The exchange comes first because the check works on m_delta, not on the text in the field.
    if (!UpdateData(true)) return;
    if (!PassesChecks()) return;
    theApp().m_deltaFacing = m_delta;
    EndDialog(fw::IDOK);
}
