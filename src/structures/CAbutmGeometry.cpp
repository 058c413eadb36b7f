// Dialog 340: the footing of the AASHTO bridge abutment.

#include "structures/CAbutmGeometry.h"

#include "framework/ui/DataExchange.h"
#include "framework/ui/Events.h"
#include "framework/ui/Ids.h"
#include "input/common/InputRounding.h"
#include "messages/CPolicing.h"
#include "structures/AbutmentFooting.h"
#include "state/CQzApp.h"

namespace {

namespace layout {
using enum fw::ControlKind;
using namespace fw::st;
// The edit ids must agree with those in BindFootingGeometry. The edit for d is disabled because
// its value is worked out from bf and cf. The two radios form one group, whose index is the value
// of m_hPrimeOption.
const fw::ControlTemplate kControls[] = {
    {2401, Static, "bf =", {10, 9, 18, 8}},
    {1674, Edit, "", {29, 7, 35, 12}},
    {2402, Static, ",    cf =", {70, 9, 32, 8}},
    {1675, Edit, "", {104, 7, 35, 12}},
    {1597, Static, "", {142, 9, 16, 8}},
    {2403, Static, "bf + cf =  Distance from back face of wall,  d ", {10, 28, 147, 8}},
    {1668, Edit, "", {159, 26, 34, 12}, Disabled},
    {2404, Static, "", {7, 43, 190, 1}},
    {2405, Static, "Height of back footing, h'", {10, 51, 130, 8}},
    {1664, Edit, "", {144, 49, 34, 12}},
    {1598, Static, "", {181, 51, 16, 8}},
    {2406, Static, " Width of top abutment footing, b", {10, 66, 130, 8}},
    {1667, Edit, "", {144, 64, 34, 12}},
    {1599, Static, "", {181, 66, 16, 8}},
    {2407, Static, "Height of side abutment footing, t", {10, 81, 130, 8}},
    {1669, Edit, "", {144, 79, 34, 12}},
    {1603, Static, "", {181, 81, 16, 8}},
    {2408, Static, "", {7, 95, 190, 1}},
    {2409, Static, "Height of bridge bearings, fh", {10, 100, 130, 8}},
    {1676, Edit, "", {144, 98, 34, 12}},
    {1604, Static, "", {181, 100, 16, 8}},
    {2410, Static, " Width of bridge bearings,  fw", {10, 115, 130, 8}},
    {1677, Edit, "", {144, 113, 34, 12}},
    {1605, Static, "", {181, 115, 16, 8}},
    {2411, Picture, "260", {205, 7, 135, 120}},
    {2412, GroupBox, " Used in AASHTO 2017-2020 only. ", {7, 126, 333, 81}},
    {1841, Static, "Select an option to consider h' in external stability under seismic loading:", {19, 138, 300, 8}},
    {1168, Radio, "Ignored in calculating Pae and Pir", {46, 150, 200, 10}, Auto | Group},
    {1169, Radio, "Used in calculating Pae but neglected in Pir", {46, 163, 200, 10}, Auto},
    {1842, Static,
     "NOTE:  You can view the consequences of the selected option in Results, External Stability, by selecting "
     "either BC, Sliding, or Eccentricity and then display the force vectors under seismicity.",
     {18, 177, 318, 26}, Multiline},
    {1013, Button, "&Default", {7, 235, 50, 14}},
    {2098, PictureButton, "TRUNCATE", {149, 230, 48, 20}},
    {fw::IDOK, DefButton, "&OK", {235, 235, 50, 14}},
    {fw::IDCANCEL, Button, "&Cancel", {290, 235, 50, 14}},
    {2346, Static, "IDD_ABUTM_GEOMETRY", {62, 241, 80, 8}},
};
const fw::DialogTemplate kTemplate{340, "IDD_ABUTM_GEOMETRY", " Bridge abutment geometry", {10, 10, 347, 256},
                                   {"Arial", 8}, kControls};
} // namespace layout

// The edits Enter steps through, in screen order; d (1668) is left out because it takes no input.
constexpr int kEnterChain[] = {1674, 1675, 1664, 1667, 1669, 1676, 1677};
// These labels are blank in the template and get their unit text in OnInitDialog.
constexpr int kUnitLabels[] = {1597, 1598, 1599, 1603, 1604, 1605};

} // namespace

using On = fw::On<CAbutmGeometry>;
const fw::EventEntry CAbutmGeometry::kEvents[] = {
    On::KillFocus(1674, &CAbutmGeometry::OnKillfocusWidths),
    On::KillFocus(1675, &CAbutmGeometry::OnKillfocusWidths),
    On::Command(1168, &CAbutmGeometry::OnHPrimeIgnored),
    On::Command(1169, &CAbutmGeometry::OnHPrimeInPae),
    On::Defaults(1013, &CAbutmGeometry::OnDefault),
    On::Command(2098, &CAbutmGeometry::OnTruncate),
};

// Ties the shown lengths to the design state and takes a working copy of the h' option. That copy
// goes back to the design state only in OnOK.
CAbutmGeometry::CAbutmGeometry(fw::Window* parent) : input::InputDialog(layout::kTemplate, kEvents, parent)
{
    structures::BindFootingGeometry(*this, {m_bf, m_cf, m_d, m_hPrime, m_b, m_t, m_fh, m_fw});
    m_hPrimeOption = theApp().m_abutmentIgnoredInPae;
    SetEnterChain(kEnterChain);
}

bool CAbutmGeometry::OnInitDialog()
{
    const CQzApp& app = theApp();
    for (int id : kUnitLabels) SetDlgItemText(id, UnitLabel(input::Quantity::Length));
    // Under any other design method the texts are disabled and the radios hidden, but
    // m_hPrimeOption keeps its value and is still stored at OK.
    const bool seismicOption = app.m_designMethod == METHOD_AASHTO_2017;
    EnableControl(1841, seismicOption);
    EnableControl(1842, seismicOption);
    ShowControl(1168, seismicOption);
    ShowControl(1169, seismicOption);
    // Has to come before d is set, so that the sum is what remains in m_d when the edits are
    // refreshed. It is built from the SI fields: 1.25 + 0.2 m shows as 1.45, or as about 4.757 ft.
    input::InputDialog::OnInitDialog();
    // d always shows bf + cf.
    m_d = (app.m_abutBf + app.m_abutCf) * FactorOf(input::Quantity::Length);
    UpdateData(false);
    return true;
}

// The base class handles the bound numbers; the option is added here, 0 for radio 1168 and 1 for
// 1169.
void CAbutmGeometry::DoDataExchange(fw::DataExchange& dx)
{
    input::InputDialog::DoDataExchange(dx);
    fw::DDX_Radio(dx, 1168, m_hPrimeOption);
}

// Keeps d equal to bf + cf as soon as either edit is left. If the edits cannot be read, d stays as
// it was.
void CAbutmGeometry::OnKillfocusWidths()
{
    if (!UpdateData(true)) return;
    m_d = m_bf + m_cf;
    UpdateData(false);
}

// The edits are read first, since UpdateData(false) rewrites them from the members and would
// otherwise drop what was just typed.
void CAbutmGeometry::OnHPrimeIgnored()
{
    ReadQuietly();
    m_hPrimeOption = 0;
    UpdateData(false);
}

void CAbutmGeometry::OnHPrimeInPae()
{
    // Read before the refresh for the same reason as in OnHPrimeIgnored.
    ReadQuietly();
    m_hPrimeOption = 1;
    UpdateData(false);
}

// The defaults are metres turned into display units. d is set on its own here, so it must be
// changed along with bf and cf: 1.25 + 0.2 = 1.45.
void CAbutmGeometry::OnDefault()
{
    UpdateDataQuietly();
    const double f = FactorOf(input::Quantity::Length);
    m_d = 1.45 * f;
    m_bf = 1.25 * f;
    m_cf = 0.2 * f;
    m_hPrime = 1.5 * f;
    m_t = 0.5 * f;
    m_b = 0.2 * f;
    m_fh = 0.1 * f;
    m_fw = 0.5 * f;
    m_hPrimeOption = 1;
    UpdateData(false);
}

// Shortens the seven entered lengths but not d, which is summed again afterwards; cut on its own,
// it could differ from bf + cf in the last digit.
void CAbutmGeometry::OnTruncate()
{
    if (!UpdateData(true)) return;
    for (double* v : {&m_bf, &m_cf, &m_hPrime, &m_t, &m_b, &m_fh, &m_fw}) *v = input::Truncate3(*v);
    m_d = m_bf + m_cf;
    UpdateData(false);
}

// The sizes of the footing, in the table the run shares.
std::vector<input::OkCheck> CAbutmGeometry::OkChecks()
{
    // d is not passed, being only the sum of bf and cf.
    return structures::FootingChecks({m_hPrime, m_bf, m_cf, m_t, m_b, m_fh, m_fw}, !Imperial());
}

// Reads the edits, lets Enter move along the chain, runs the size checks, and only then writes to
// the design state. A refused size therefore leaves the state unchanged and the dialog open.
void CAbutmGeometry::OnOK()
{
    if (!UpdateData(true)) return;
    // Distance from the back face of the wall to the middle of the bearing: back from d by the
    // back wall's width b and half the bearing's width.
    const double e = m_d - m_b - m_fw / 2.0;
    // Enter in one of the chained edits also arrives here. The dialog goes on to close only when
    // the focus is on the OK button itself.
    if (MoveAlongEnterChain() || GetFocusId() != fw::IDOK) return;
    const bool si = !Imperial();
    if (!PassesChecks()) return;
    // Only a warning here: the abutment dialog refuses the load where it stands.
    if (m_verticalLoad == 1) {
        // The limit is in the units shown, 3.28 ft standing for 1.0 m. With d = 1.45 and b = 0.2,
        // a bearing 0.5 wide gives 1.0 and no warning, while one 0.6 wide gives 0.95 and warns.
        // Either way the values are then stored.
        if (si && e < 1.0) ShowMessage([](CPolicing& p) { p.SetError422(); });
        else if (!si && e < 3.28) ShowMessage([](CPolicing& p) { p.SetError423(); });
    }
    CQzApp& app = theApp();
    StoreNumbers();
    // Back to SI, as e was worked out from shown values. It is stored whether or not there is a
    // vertical load, so the load distance follows the footing each time OK succeeds.
    app.m_abutLoadDistance = e / FactorOf(input::Quantity::Length);
    app.m_abutmentIgnoredInPae = m_hPrimeOption;
    EndDialog(fw::IDOK);
}

// Closes without StoreNumbers and without the two direct writes of OnOK, so the load distance and
// the h' option in the design state stay as they were.
void CAbutmGeometry::OnCancel()
{
    ReadQuietly();
    EndDialog(fw::IDCANCEL);
}
