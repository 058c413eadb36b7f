/*
 * Shows or edits one table of five points, a value against the weight of blocks. The four small
 * classes at the end of the hierarchy differ just in their Kind: template, title, header, colours
 * and the message for a negative value. OnInitDialog keeps a copy of the caller's numbers and
 * fills the grid; the caller's tag decides between editing and viewing. Checks serves both the
 * leaving of a cell and OK, and OnOkClicked alone takes the grid back into m_weight and m_value.
 * Numbers stay in the caller's units throughout; the unit system selects the header text.
 */
#include "connection/CT_ultconn.h"

#include "connection/CellChecks.h"
#include "connection/PointTable.h"
#include "framework/core/Format.h"
#include "framework/grid/Grid.h"
#include "framework/ui/Control.h"
#include "framework/ui/Events.h"
#include "framework/ui/Ids.h"
#include "messages/CPolicing.h"
#include "messages/PolicingTeller.h"
#include "state/CQzApp.h"

namespace {

using enum fw::ControlKind;
using namespace fw::st;
using B = CBlockWeightTable;

// Making the name a template parameter gives each of the four dialogs its own control array, alike
// but for the id label. OK and Cancel overlap RETURN in this layout, so OnInitDialog must show
// either the pair or the single button.
template <const char* Name>
struct Layout {
    static constexpr fw::ControlTemplate kControls[] = {
        {B::kGrid, GridControl, "", {12, 8, 141, 118}},
        {1841, Frame, "", {30, 127, 1, 8}},
        {1842, Frame, "", {31, 134, 5, 1}},
        {B::kHint, Static, " Click on button to delete a row \n(Except for row number 1)", {37, 130, 110, 16},
         Center | Multiline},
        {fw::IDOK, DefButton, "&OK", {22, 154, 50, 14}},
        {B::kReturn, Button, "&RETURN", {58, 154, 50, 14}},
        {fw::IDCANCEL, Button, "&Cancel", {93, 154, 50, 14}},
        {input::kDialogIdLabel, Static, Name, {90, 6, 70, 8}},
    };
};
// These are named arrays because C++ does not accept a string literal as the argument for a const
// char* template parameter.
constexpr char kUlt[] = "IDD_T_ULTCONN";
constexpr char k3o4[] = "IDD_T_CONN_3o4";
constexpr char kVuu[] = "IDD_Vuu";
constexpr char kVup[] = "IDD_Vup";
const fw::DialogTemplate kUltT{847, kUlt, "T-ultconn vs. Block's weight", {0, 0, 165, 175}, {}, Layout<kUlt>::kControls};
const fw::DialogTemplate k3o4T{848, k3o4, "T@ 3/4\" vs. Block's weight", {0, 0, 165, 175}, {}, Layout<k3o4>::kControls};
const fw::DialogTemplate kVuuT{849, kVuu, "Vu (peak) vs. Block's weight", {0, 0, 165, 175}, {}, Layout<kVuu>::kControls};
const fw::DialogTemplate kVupT{850, kVup, "Vu' (service) vs. Block's weight", {0, 0, 165, 175}, {},
                               Layout<kVup>::kControls};

// The title prefixes end inside an open bracket; OnInitDialog adds the item number and closes it.
// The dialog keeps a reference to its Kind, so these objects must outlive it, as constants at
// namespace level do.
const B::Kind kUltKind{&kUltT, "T-ultconn vs. Block's Weight (item # ", "Tultconn", fw::RGB(119, 255, 119),
                       fw::RGB(183, 255, 183), &CPolicing::SetError209};
const B::Kind k3o4Kind{&k3o4T, "T@ 3/4\" vs. Block's Weight (item # ", "Tconn@3/4", fw::RGB(255, 255, 151),
                       fw::RGB(255, 255, 183), &CPolicing::SetError208};
const B::Kind kVuuKind{&kVuuT, "Vu (peak) vs. Block's Weight (item # ", "Vu (peak state)", fw::RGB(83, 169, 255),
                       fw::RGB(168, 211, 255), &CPolicing::SetError217};
const B::Kind kVupKind{&kVupT, "Vu' (service) vs. Block's Weight (# ", "Vu' (service state)", fw::RGB(255, 125, 125),
                       fw::RGB(255, 183, 183), &CPolicing::SetError218};

using On = fw::On<B>;
const fw::EventEntry kEvents[] = {
    On::Command(B::kReturn, &B::OnReturn),
};

} // namespace

CBlockWeightTable::CBlockWeightTable(const Kind& kind, fw::Window* parent)
    : input::InputDialog(*kind.tmpl, kEvents, parent), m_kind(kind)
{
}

CT_ultconn::CT_ultconn(fw::Window* parent) : CBlockWeightTable(kUltKind, parent) {}
CT_conn3o4::CT_conn3o4(fw::Window* parent) : CBlockWeightTable(k3o4Kind, parent) {}
CVuu::CVuu(fw::Window* parent) : CBlockWeightTable(kVuuKind, parent) {}
CVup::CVup(fw::Window* parent) : CBlockWeightTable(kVupKind, parent) {}

bool CBlockWeightTable::OnInitDialog()
{
    // Whatever the caller put in m_units is replaced by the unit system of the application.
    m_units = theApp().m_unitSystem;
    // The copies are taken before the grid can sort or change anything; OnCancel hands them back.
    for (int k = 0; k < 5; ++k) {
        m_openedWeight[k] = m_weight[k];
        m_openedValue[k] = m_value[k];
    }
    // The index counts from 0 and the title from 1: m_itemIndex 0 ends in "(item # 1)".
    SetWindowText(m_kind.titlePrefix + fw::Format("%d", m_itemIndex + 1) + ")");
    const bool edit = Editing();
    ShowControl(fw::IDOK, edit);
    ShowControl(fw::IDCANCEL, edit);
    ShowControl(kReturn, !edit);
    for (int id : {kHint, 1841, 1842}) ShowControl(id, edit);
    if (fw::Control* c = GetDlgItem(kGrid); c && c->GetGrid()) {
        m_grid.Attach(*c->GetGrid());
        const std::string unit = m_units == 0 ? "[kN/m]" : "[lb/ft]";
        connection::PointTableLook look{"Weight of Blocks", m_kind.valueHeader, unit, unit, m_kind.odd, m_kind.even,
                                        9.0, 9.0};
        connection::SetUpPointTable(m_grid, look);
        connection::FillPointTable(m_grid, m_weight, m_value, connection::kBlockWeightNotGivenAbove);
        connection::LockPointRows(m_grid, !(edit || m_callerTag.empty()));
        c->GetGrid()->SetClickHandler([this](int col, int row) { OnGridClick(col, row); });
        // A value below 0 is refused as its cell is left; one handed over
        // sorts, a negative weight to row 1, where OK refuses it.
        c->GetGrid()->SetChangeHandler(
            [this](int col, int row) { connection::PassesCellChecks(*this, kGrid, col, row); });
        connection::SortPointTableWhenLeft(m_grid, connection::kBlockWeightNotGivenAbove, {}, true);
    }
    return input::InputDialog::OnInitDialog();
}

// The default action arrives here even when the OK button is hidden. In viewing it must act as
// RETURN, so that the grid is neither checked nor read.
void CBlockWeightTable::OnOK()
{
    if (Editing())
        OnOkClicked();
    else
        OnReturn();
}

void CBlockWeightTable::OnOkClicked()
{
    if (!UpdateData(true)) return;
    // The checks come before the read, so a refused OK leaves m_weight and m_value as they were.
    // The points are put in order after the read, because ReadPointTable delivers them as the rows
    // stand.
    if (!PassesChecks()) return;
    connection::ReadPointTable(m_grid, m_weight, m_value);
    connection::OrderPoints(m_weight, m_value, connection::kBlockWeightNotGivenAbove);
    EndDialog(fw::IDOK);
}

// Point by point, the weight before the value: a cell whose text is no
// number, then one below 0 (0 passes), each with its numbered message.
// The same checks as each cell is left; the keys stay in the cell. Then,
// at OK, a row that holds half a point or whose weight makes no point.
std::vector<fw::FieldCheck> CBlockWeightTable::Checks()
{
    // The list holds conditions, not results: each one reads its cell when it is run, so it judges
    // the text of that moment. Five points, two columns and two conditions give 20 checks, and
    // those for half points follow.
    std::vector<fw::FieldCheck> checks;
    if (!Editing()) return checks; // RETURN takes nothing
    const fw::Grid* g = &m_grid.Grid();
    // Column and row tie a check to its cell, so that leaving the cell can pick out its own
    // checks. onLeaving marks it as one to run at that time too.
    const auto add = [&](int col, int row, std::function<bool()> fails, fw::Teller tell) {
        fw::FieldCheck check{kGrid, std::move(fails), std::move(tell)};
        check.col = col;
        check.row = row;
        check.onLeaving = true;
        checks.push_back(std::move(check));
    };
    const connection::PointCellNames names{"the weight", m_kind.valueHeader, ""};
    for (int p = 0; p < connection::kTablePoints; ++p) {
        const int row = p + 1;
        for (int col = 1; col <= 2; ++col) {
            add(col, row,
                [g, col, row] {
                    const connection::TypedCell c = connection::ReadTypedCell(*g, col, row);
                    // A blank cell passes here, since an unused row is allowed; a row with just
                    // one of its two cells filled is left to the half-point checks below.
                    return !c.blank && !c.number;
                },
                fw::TellText(connection::UnreadCellText({row, col}, names)));
            const auto below = [g, col, row] { return connection::ReadTypedCell(*g, col, row).value < 0.0; };
            // All four tables share one message for a negative weight, while the message for a
            // negative value comes from the Kind. Both get the point index from 0, not the grid
            // row.
            if (col == 1)
                add(col, row, below, policing::TellerOf([p](CPolicing& msg) { msg.SetError216(p); }));
            else
                add(col, row, below,
                    policing::TellerOf([p, entry = m_kind.valueBelowZero](CPolicing& msg) { (msg.*entry)(p); }));
        }
    }
    // No row typed is dropped without a word: this table has no line to say so.
    for (fw::FieldCheck& check :
         connection::HalfPointChecks(m_grid, kGrid, connection::kBlockWeightNotGivenAbove, names, true))
        checks.push_back(std::move(check));
    return checks;
}

void CBlockWeightTable::OnCancel()
{
    // The caller copies the values back whatever closed the dialog.
    for (int k = 0; k < 5; ++k) {
        m_weight[k] = m_openedWeight[k];
        m_value[k] = m_openedValue[k];
    }
    EndDialog(fw::IDCANCEL);
}

// Closes with the same result as OK, but the grid is not read, so the caller copies back the
// numbers it handed in.
void CBlockWeightTable::OnReturn() { EndDialog(fw::IDOK); }

// Column 0 holds the row buttons; clicks elsewhere, on the header rows or in viewing do nothing.
void CBlockWeightTable::OnGridClick(int col, int row)
{
    if (col != 0 || !Editing() || row < 1 || row > connection::kTablePoints) return;
    m_grid.Method471(row, 1);
    double weight[5], value[5];
    // The whole table is read again, not just the clicked row, and each row whose weight now
    // counts as not given is blanked in both cells' place, so no placeholder number stays visible.
    // Grid rows count from 1 and the arrays from 0, hence r - 1.
    connection::ReadPointTable(m_grid, weight, value);
    for (int r = 1; r <= connection::kTablePoints; ++r)
        if (connection::IsNotGiven(weight[r - 1], connection::kBlockWeightNotGivenAbove))
            connection::BlankPointRow(m_grid, r);
}

