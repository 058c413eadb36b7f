#include "connection/CCRu.h"

#include "framework/core/Format.h"
#include "framework/grid/Grid.h"
#include "framework/ui/Control.h"
#include "framework/ui/Events.h"
#include "framework/ui/Ids.h"
#include "messages/CPolicing.h"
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
        // A negative first column sorts to row 1, where OK refuses it.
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
    double sigma[5], ratio[5];
    const connection::UnreadCell bad = connection::ReadPointTable(m_grid, sigma, ratio);
    if (connection::RefuseUnreadCell(m_grid, bad, "Sigma", m_kind.ratioName)) return;
    for (int k = 0; k < 5; ++k) {
        m_sigma[k] = sigma[k];
        m_ratio[k] = ratio[k];
    }
    // Each refusal leaves the keys in the cell it names.
    for (int k = 0; k < 5; ++k) {
        if (m_sigma[k] < 0.0) {
            ShowMessage([k](CPolicing& p) { p.SetError211(k); });
            m_grid.Grid().RefuseCell(1, k + 1);
            return;
        }
        if (m_ratio[k] < 0.0) {
            ShowMessage([this, k](CPolicing& p) { (p.*m_kind.below)(k); });
            m_grid.Grid().RefuseCell(2, k + 1);
            return;
        }
        if (m_ratio[k] > 1.0) {
            ShowMessage([this, k](CPolicing& p) { (p.*m_kind.above)(k); });
            m_grid.Grid().RefuseCell(2, k + 1);
            return;
        }
    }
    connection::OrderPoints(m_sigma, m_ratio, connection::kProductPointNotGivenAbove);
    EndDialog(fw::IDOK);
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

