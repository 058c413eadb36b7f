#include "connection/CCRu.h"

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

template <int Grid, const char* Name>
struct Layout {
    static constexpr fw::ControlTemplate kControls[] = {
        {Grid, GridControl, "", {8, 8, 127, 118}},
        {CRatioPointTable::kMark1, Frame, "", {26, 127, 1, 8}},
        {CRatioPointTable::kMark2, Frame, "", {27, 134, 5, 1}},
        {CRatioPointTable::kHint, Static, " Click on button to delete a row \n(Except for row number 1)",
         {33, 130, 103, 16}, Center | Multiline},
        {fw::IDOK, DefButton, "&OK", {18, 154, 50, 14}},
        {CRatioPointTable::kReturn, Button, "&RETURN", {46, 154, 50, 14}},
        {fw::IDCANCEL, Button, "&Cancel", {75, 154, 50, 14}},
        {input::kDialogIdLabel, Static, Name, {80, 142, 60, 8}},
    };
};

constexpr char kNameCRu[] = "IDD_CRu";
constexpr char kNameCRs[] = "IDD_CRs";
constexpr char kNameCRult[] = "IDD_CRult";
constexpr char kNameCRcr[] = "IDD_CRcr";

const fw::DialogTemplate kCRu{794, kNameCRu, "CRu vs. Sigma", {0, 0, 143, 175}, {}, Layout<2362, kNameCRu>::kControls};
const fw::DialogTemplate kCRs{798, kNameCRs, "CRs vs. Sigma", {0, 0, 143, 175}, {}, Layout<2363, kNameCRs>::kControls};
const fw::DialogTemplate kCRult{824, kNameCRult, "CRult vs. Sigma", {0, 0, 143, 175}, {},
                                Layout<2362, kNameCRult>::kControls};
const fw::DialogTemplate kCRcr{823, kNameCRcr, "CRcr vs. Sigma", {0, 0, 143, 175}, {},
                               Layout<2363, kNameCRcr>::kControls};

using On = fw::On<CRatioPointTable>;
const fw::EventEntry kEvents[] = {
    On::Command(CRatioPointTable::kReturn, &CRatioPointTable::OnReturn),
};

const CRatioPointTable::Kind kKindCRu{&kCRu, 2362, "CRu", &CPolicing::SetError214, &CPolicing::SetError215,
                                      fw::RGB(0x77, 0xFF, 0x77), fw::RGB(0xB7, 0xFF, 0xB7)};
const CRatioPointTable::Kind kKindCRs{&kCRs, 2363, "CRs", &CPolicing::SetError212, &CPolicing::SetError213,
                                      fw::RGB(0xFF, 0xFF, 0x97), fw::RGB(0xFF, 0xFF, 0xB7)};
const CRatioPointTable::Kind kKindCRult{&kCRult, 2362, "CRult", &CPolicing::SetError219, &CPolicing::SetError220,
                                        fw::RGB(0x96, 0xD5, 0xD5), fw::RGB(0xCE, 0xFF, 0xFF)};
// CRcr is reported with the messages of CRs.
const CRatioPointTable::Kind kKindCRcr{&kCRcr, 2363, "CRcr", &CPolicing::SetError212, &CPolicing::SetError213,
                                       fw::RGB(0xFF, 0xB0, 0x62), fw::RGB(0xFF, 0xDC, 0xB9)};

} // namespace

CRatioPointTable::CRatioPointTable(const Kind& kind, fw::Window* parent)
    : input::InputDialog(*kind.tmpl, kEvents, parent), m_kind(kind)
{
}

CCRu::CCRu(fw::Window* parent) : CRatioPointTable(kKindCRu, parent) {}
CCRs::CCRs(fw::Window* parent) : CRatioPointTable(kKindCRs, parent) {}
CCRult::CCRult(fw::Window* parent) : CRatioPointTable(kKindCRult, parent) {}
CCRcr::CCRcr(fw::Window* parent) : CRatioPointTable(kKindCRcr, parent) {}

bool CRatioPointTable::OnInitDialog()
{
    const CQzApp& app = theApp();
    m_units = app.m_unitSystem;
    for (int k = 0; k < 5; ++k) {
        m_openedSigma[k] = m_sigma[k];
        m_openedRatio[k] = m_ratio[k];
    }
    SetWindowText(fw::Format("%s vs. Sigma (for item # %d)", m_kind.ratioName, m_itemIndex + 1));
    const bool edit = EditMode();
    ShowControl(fw::IDOK, edit);
    ShowControl(fw::IDCANCEL, edit);
    ShowControl(kReturn, !edit);
    for (int id : {kHint, kMark1, kMark2}) ShowControl(id, edit);

    if (fw::Control* c = GetDlgItem(m_kind.gridId); c && c->GetGrid()) {
        m_grid.Attach(*c->GetGrid());
        connection::PointTableLook look;
        look.firstHeader = "Confining Stress, Sigma";
        look.secondHeader = m_kind.ratioName;
        look.firstUnit = m_units == 0 ? "[kPa]" : (app.m_unitLabelVariant == 0 ? "[lb/ft \u00b2]" : "[lb/ft^2]");
        look.oddBack = m_kind.odd;
        look.evenBack = m_kind.even;
        connection::SetUpPointTable(m_grid, look);
        connection::FillPointTable(m_grid, m_sigma, m_ratio, connection::kProductPointNotGivenAbove);
        connection::LockPointRows(m_grid, !(edit || m_origin.empty()));
        c->GetGrid()->SetClickHandler([this](int col, int row) { OnGridClick(col, row); });
        c->GetGrid()->SetChangeHandler([this](int col, int row) { OnGridChange(col, row); });
        // A negative first column is refused as its cell is left.
        connection::SortPointTableWhenLeft(m_grid, connection::kProductPointNotGivenAbove, {}, true);
    }
    return input::InputDialog::OnInitDialog();
}

void CRatioPointTable::OnOK()
{
    // Enter and the OK button; in the view mode OK is hidden and Enter returns.
    if (!EditMode()) {
        OnReturn();
        return;
    }
    OnOkButton();
}

void CRatioPointTable::OnOkButton()
{
    if (!UpdateData(true)) return;
    // The arrays take the rows as they stand, also when a check then
    // refuses them (Cancel hands back the opened points).
    connection::ReadPointTable(m_grid, m_sigma, m_ratio);
    if (!PassesChecks()) return;
    connection::OrderPoints(m_sigma, m_ratio, connection::kProductPointNotGivenAbove);
    EndDialog(fw::IDOK);
}

namespace {
// The numbered message of line k (0-based), worded now.
fw::Teller TellLine(void (CPolicing::*entry)(int), int k)
{
    CPolicing message;
    (message.*entry)(k);
    return policing::TellerOf(message);
}
} // namespace

// The rows as the table shows them, row by row: a cell that reads as no
// number, a Sigma below 0, a ratio below 0 (all three as their cell is
// left too), a ratio above 1; then a row that holds half a point or whose
// Sigma makes no point; each with the keys in its cell. Only the table
// that edits refuses anything.
std::vector<fw::FieldCheck> CRatioPointTable::Checks()
{
    if (!EditMode() || !GetDlgItem(m_kind.gridId)) return {};
    const int grid = m_kind.gridId;
    const connection::PointCellNames names{"Sigma", m_kind.ratioName, ""};
    std::vector<fw::FieldCheck> checks = connection::UnreadCellChecks(m_grid, grid, names);
    for (int r = 1; r <= connection::kTablePoints; ++r) {
        double sigma = 0.0, ratio = 0.0;
        const bool sigmaRead = connection::ReadCell(m_grid, 1, r, sigma);
        const bool ratioRead = connection::ReadCell(m_grid, 2, r, ratio);
        if (sigmaRead && sigma < 0.0)
            checks.push_back(connection::CellCheck(grid, 1, r, TellLine(&CPolicing::SetError211, r - 1), true));
        if (ratioRead && ratio < 0.0)
            checks.push_back(connection::CellCheck(grid, 2, r, TellLine(m_kind.below, r - 1), true));
        if (ratioRead && ratio > 1.0)
            checks.push_back(connection::CellCheck(grid, 2, r, TellLine(m_kind.above, r - 1), false));
    }
    // No row typed is dropped without a word: this table has no line to say so.
    for (fw::FieldCheck& check :
         connection::HalfPointChecks(m_grid, grid, connection::kProductPointNotGivenAbove, names, true))
        checks.push_back(std::move(check));
    return checks;
}

void CRatioPointTable::OnGridChange(int col, int row)
{
    connection::PassesCellChecks(*this, Checks(), m_kind.gridId, col, row);
}

void CRatioPointTable::OnCancel()
{
    // The opener copies the arrays back whatever closed the dialog: hand
    // back what the table opened with, not the values of a refused OK.
    for (int k = 0; k < 5; ++k) {
        m_sigma[k] = m_openedSigma[k];
        m_ratio[k] = m_openedRatio[k];
    }
    EndDialog(fw::IDCANCEL);
}

void CRatioPointTable::OnReturn() { EndDialog(fw::IDOK); }

void CRatioPointTable::OnGridClick(int col, int row)
{
    if (col != 0 || !EditMode() || row < 1 || row > connection::kTablePoints) return;
    m_grid.Method471(row, 1);
    double sigma[5], ratio[5];
    connection::ReadPointTable(m_grid, sigma, ratio);
    for (int r = 1; r <= connection::kTablePoints; ++r)
        if (connection::IsNotGiven(sigma[r - 1], connection::kProductPointNotGivenAbove))
            connection::BlankPointRow(m_grid, r);
}

