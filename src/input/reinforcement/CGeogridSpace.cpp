/*
 * Edits the single geosynthetic type of a design and writes it back to index 0 of the
 * application's arrays. The constructor copies the stored values into members, OnInitDialog
 * prepares list and labels, and DoDataExchange moves data between members and controls. Default
 * and Truncate follow one pattern: read the controls, change members, show them again with
 * UpdateData(false). OnOK writes the members to the state, whereas the database window works on
 * the state itself and OnDatabase copies its result back. Both variants run the same code, with
 * m_lrfd deciding whether the Fs controls are shown.
 */
#include "input/reinforcement/CGeogridSpace.h"

#include "framework/core/ProcessLauncher.h"
#include "framework/ui/Control.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/Ids.h"
#include "framework/ui/MessageBox.h"
#include "input/common/InputRounding.h"
#include "state/CQzApp.h"

#include <array>
#include <cmath>

namespace {

using enum fw::ControlKind;
using namespace fw::st;
using C = CGeogridSpace;

// WithoutFsColumn and OnInitDialog address the labels 1724, 1728, 1729 and 1735 to 1737 by number,
// so a label renumbered here has to be renumbered there too.
constexpr fw::ControlTemplate kControls[] = {
    {1720, Static, "Retrieve\ndata from :", {8, 8, 44, 18}, Multiline},
    {C::IDC_DATABASE, PictureButton, "DATABASE", {8, 30, 44, 20}},
    {1721, Static, "Product name *", {58, 30, 80, 8}},
    {C::IDC_NAME, Edit, "", {58, 40, 90, 12}},
    {1722, Static, "Polymer", {154, 30, 70, 8}},
    {C::IDC_POLYMER, ComboBox, "", {154, 40, 70, 60}, DropList | Sort | VScroll},
    {1723, Static, "Ultimate \nstrength\nT-ult", {230, 6, 50, 26}, Multiline | Center},
    {C::IDC_TULT_UNIT, Static, "[kN/m]", {230, 32, 50, 8}, Center},
    {C::IDC_TULT, Edit, "", {230, 40, 50, 12}},
    {1724, Static, "Strength Reduction Factors", {286, 2, 186, 8}, Center},
    {1725, Static, "Durability\n\nRFd", {286, 12, 44, 26}, Multiline | Center},
    {C::IDC_RFD, Edit, "", {286, 40, 44, 12}},
    {1726, Static, "Installation\nDamage,\nRFid", {334, 12, 44, 26}, Multiline | Center},
    {C::IDC_RFID, Edit, "", {334, 40, 44, 12}},
    {1727, Static, "Creep\n\nRFc", {382, 12, 44, 26}, Multiline | Center},
    {C::IDC_RFC, Edit, "", {382, 40, 44, 12}},
    {1728, Static, "Overall\n\nFs", {430, 12, 44, 26}, Multiline | Center},
    {C::IDC_FS, Edit, "", {430, 40, 44, 12}},
    {1729, Static, "Coverage ratio\nRc", {480, 22, 56, 18}, Multiline | Center},
    {C::IDC_RC, Edit, "", {484, 40, 48, 12}},
    {1730, Static, "*  Name will appear in some tables in printout", {8, 60, 220, 8}},
    {1731, Static, "T-available =", {8, 80, 56, 8}},
    {1732, Static, "T ult ", {68, 74, 100, 8}, Center},
    {-1, Frame, "", {83, 84, 70, 1}},
    {1733, Static, "RFd x RFid x RFc ", {68, 86, 100, 8}, Center},
    {1734, Static, "T-allowable =", {190, 80, 56, 8}},
    {1735, Static, "T-available x Rc", {250, 74, 90, 8}, Center},
    {1737, Frame, "", {260, 84, 70, 1}},
    {1736, Static, "Fs", {250, 86, 90, 8}, Center},
    {C::IDC_CALCULATOR, PictureButton, "CALCULATOR", {8, 104, 60, 20}},
    {C::IDC_TRUNCATE, PictureButton, "TRUNCATE", {74, 104, 60, 20}},
    {C::IDC_DEFAULT, Button, "&Default", {348, 106, 56, 16}},
    {fw::IDOK, DefButton, "&OK", {412, 106, 56, 16}},
    {fw::IDCANCEL, Button, "&Cancel", {476, 106, 56, 16}},
    {input::kDialogIdLabel, Static, "IDD_GEOGRID_SPACING", {140, 110, 140, 8}},
};
const fw::DialogTemplate kAsd{1608, "IDD_GEOGRID_SPACING", "Type of reinforcement for uniform or optimal vertical spacing",
                              {0, 0, 542, 130}, {}, kControls};
// The LRFD twin has no Fs: Rc and the buttons move into its column, and
// the T-allowable legend has no fraction (nor its bar, hidden on opening).
constexpr int kFsColumn = 48;
constexpr auto WithoutFsColumn()
{
    // The changes are made to a copy, so kControls keeps the layout with Fs for kAsd.
    auto out = std::to_array(kControls);
    for (fw::ControlTemplate& c : out) {
        // These close the gap left by Fs and move 48 to the left: the Rc box goes from x 484 to
        // 436, OK from 412 to 364.
        if (c.id == C::IDC_RC || c.id == 1729 || c.id == C::IDC_DEFAULT || c.id == fw::IDOK || c.id == fw::IDCANCEL)
            c.rect.x -= kFsColumn;
        // The heading spans the factor columns and shrinks with them: 186 wide becomes 138, so it
        // ends at x 424 instead of 472, over the RFc column.
        if (c.id == 1724) c.rect.cx -= kFsColumn;
        // With no Fs beneath it, the legend drops from y 74 to 80, level with the label
        // "T-allowable =".
        if (c.id == 1735) c.rect.y += 6;
    }
    return out;
}
constexpr auto kControlsLrfd = WithoutFsColumn();
const fw::DialogTemplate kLrfd{1609, "IDD_GEOGRID_SPACING_LRFD",
                               "Type of reinforcement for uniform or optimal vertical spacing (LRFD)",
                               {0, 0, 542 - kFsColumn, 130}, {}, kControlsLrfd};

} // namespace

using On = fw::On<CGeogridSpace>;
const fw::EventEntry CGeogridSpace::kEvents[] = {
    On::CloseUp(IDC_POLYMER, &CGeogridSpace::OnPolymerCloseUp),
    On::Defaults(IDC_DEFAULT, &CGeogridSpace::OnDefault),
    On::Command(IDC_TRUNCATE, &CGeogridSpace::OnTruncate),
    On::Command(IDC_CALCULATOR, &CGeogridSpace::OnCalculator),
    On::Command(IDC_DATABASE, &CGeogridSpace::OnDatabase),
};

CGeogridSpace::CGeogridSpace() : CGeogridSpace(kAsd, false) {}
CGeogridSpace_LRFD::CGeogridSpace_LRFD() : CGeogridSpace(kLrfd, true) {}

// Loads type #1, held at index 0 of each array. BindNumber ties a box to its member, its stored
// value and its limits: 1 to 1000 for the reduction factors and Fs, 0.05 to 1 for Rc. The name,
// the polymer and the two creep values have no binding, which is why OnOK stores them by hand.
CGeogridSpace::CGeogridSpace(const fw::DialogTemplate& t, bool lrfd) : input::InputDialog(t, kEvents), m_lrfd(lrfd)
{
    CQzApp& app = theApp();
    m_name = app.m_reinfProductName[0];
    m_polymer = app.m_geosynPolymer[0];
    m_creep = {app.m_singleTypeAuxC, app.m_singleTypeAuxE};
    BindNumber(IDC_TULT, m_tult, input::Quantity::ForcePerLength, &app.m_geosynTult[0], 0.0, 10000000.0);
    BindNumber(IDC_RFD, m_rfd, input::Quantity::None, &app.m_geosynRFd[0], 1.0, 1000.0);
    BindNumber(IDC_RFID, m_rfid, input::Quantity::None, &app.m_geosynRFid[0], 1.0, 1000.0);
    BindNumber(IDC_RFC, m_rfc, input::Quantity::None, &app.m_geosynRFc[0], 1.0, 1000.0);
    // Under LRFD nothing ties m_fs to m_geosynFs[0], so the values set in OnDefault have no way
    // into the state there.
    if (!lrfd) BindNumber(IDC_FS, m_fs, input::Quantity::None, &app.m_geosynFs[0], 1.0, 1000.0);
    BindNumber(IDC_RC, m_rc, input::Quantity::None, &app.m_geosynRc[0], 0.05, 1.0);
    if (lrfd)
        SetEnterChain({IDC_POLYMER, IDC_TULT, IDC_RFD, IDC_RFID, IDC_RFC, IDC_RC});
    else
        SetEnterChain({IDC_POLYMER, IDC_TULT, IDC_RFD, IDC_RFID, IDC_RFC, IDC_FS, IDC_RC});
}

// The polymer list, the name and the unit text are set before the base call, because the controls
// are filled from them there; a polymer can be selected only once its entry is in the list.
bool CGeogridSpace::OnInitDialog()
{
    if (fw::Control* list = GetDlgItem(IDC_POLYMER))
        for (std::string_view p : input::kPolymers) list->AddString(p);
    if (m_lrfd) {
        for (int id : {IDC_FS, 1728, 1736, 1737}) ShowControl(id, false);
    }
    if (m_name == input::kNotUsed) m_name = "---";
    m_tultUnit = UnitLabel(input::Quantity::ForcePerLength);
    return input::InputDialog::OnInitDialog();
}

void CGeogridSpace::DoDataExchange(fw::DataExchange& dx)
{
    fw::DDX_Text(dx, IDC_NAME, m_name);
    fw::DDX_CBString(dx, IDC_POLYMER, m_polymer);
    input::InputDialog::DoDataExchange(dx);
    fw::DDX_Text(dx, IDC_TULT_UNIT, m_tultUnit);
}

// Enter arrives here as well as a click on OK. The entries must be valid first, then Enter moves
// to the next box of the chain, and storing happens only with the focus on the OK button.
void CGeogridSpace::OnOK()
{
    if (!UpdateData(true)) return;
    if (MoveAlongEnterChain()) return;
    if (GetFocusId() != fw::IDOK) return;
    CQzApp& app = theApp();
    app.m_reinfProductName[0] = m_name;
    app.m_geosynPolymer[0] = m_polymer;
    StoreNumbers();
    app.m_singleTypeAuxC = m_creep.polyester;
    app.m_singleTypeAuxE = m_creep.other;
    EndDialog(fw::IDOK);
}

void CGeogridSpace::OnPolymerCloseUp()
{
    // Kept before ReadForList overwrites m_polymer: SwapCreepFactor needs both the polymer left
    // and the one chosen to exchange m_rfc with the values in m_creep.
    const std::string oldPolymer = m_polymer;
    if (!ReadForList(IDC_POLYMER, m_polymer)) return;
    input::SwapCreepFactor(oldPolymer, m_polymer, m_rfc, m_creep);
    UpdateData(false);
}

void CGeogridSpace::OnDefault()
{
    // Reads what was typed without insisting that it be valid, so that the name and the polymer
    // survive the UpdateData(false) below.
    UpdateDataQuietly();
    m_fs = 1.5;
    m_rfd = 2.0;
    m_rfid = 3.0;
    // The default is 1000 kN/m, converted because m_tult is held in display units.
    m_tult = 1000.0 * FactorOf(input::Quantity::ForcePerLength);
    m_rc = 1.0;
    // The creep default depends on the polymer now selected: 2.5 for polyester, 5.0 for the
    // others.
    m_rfc = m_polymer == input::kPolyester ? 2.5 : 5.0;
    UpdateData(false);
}

// Fs and Rc are left as typed; the strength and the three reduction factors go through Truncate3.
// An invalid entry stops the handler before anything is changed.
void CGeogridSpace::OnTruncate()
{
    if (!UpdateData(true)) return;
    m_tult = input::Truncate3(m_tult);
    m_rfd = input::Truncate3(m_rfd);
    m_rfid = input::Truncate3(m_rfid);
    m_rfc = input::Truncate3(m_rfc);
    UpdateData(false);
}

void CGeogridSpace::OnCalculator()
{
    const fw::LaunchResult result = fw::StartCalculator();
    if (!result.ok()) fw::AfxMessageBox(result.message, fw::MB_OK | fw::MB_ICONWARNING);
}

void CGeogridSpace::OnDatabase()
{
    // What was typed stays: the entries are read without a message first,
    // then type #1 as the database window left it is shown.
    ReadQuietly();
    m_name = GetDlgItemText(IDC_NAME);
    // GetCurSel is negative when nothing is selected; m_polymer then keeps its value.
    if (const fw::Control* list = GetDlgItem(IDC_POLYMER); list && list->GetCurSel() >= 0)
        m_polymer = list->GetLBText(list->GetCurSel());
    const CQzApp& app = theApp();
    // The target names the type by its number, 1, while the arrays read below count from 0.
    input::OpenProductDatabase(input::DatabaseDialogForFacing(app.m_facingDatabaseName),
                               input::GeosyntheticTarget(app.m_reinforcementKind, 1), nullptr);
    m_name = app.m_reinfProductName[0];
    // Rounds to three decimals in display units, hence the factor inside the trunc: 2.3457 becomes
    // 2345.7, plus 0.5 gives 2346.2, cut to 2346 and shown as 2.346.
    m_tult = std::trunc(app.m_geosynTult[0] * 1000.0 * FactorOf(input::Quantity::ForcePerLength) + 0.5) / 1000.0;
    m_rfd = std::trunc(app.m_geosynRFd[0] * 1000.0 + 0.5) / 1000.0;
    m_rfid = std::trunc(app.m_geosynRFid[0] * 1000.0 + 0.5) / 1000.0;
    m_rfc = std::trunc(app.m_geosynRFc[0] * 1000.0 + 0.5) / 1000.0;
    UpdateData(false);
}
