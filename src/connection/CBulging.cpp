/*
 * Shows the bulging check layer by layer in a grid, for either the static or the seismic view, and
 * opens the check of the unreinforced top. OnInitDialog attaches the grid and builds its headers
 * before the first Fill. Fill computes the results for m_view, keeps them in m_results, and writes
 * and colours the rows; the two view buttons set m_view and call it again. The follow-up dialog
 * takes its input from m_results, so it works on the view last filled.
 */
#include "connection/CBulging.h"

#include "connection/CBulgingSRW.h"
#include "connection/PointTable.h"
#include "framework/core/Format.h"
#include "framework/ui/Control.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/Events.h"
#include "framework/ui/GridTableOutput.h"
#include "framework/ui/Ids.h"
#include "state/CQzApp.h"

#include <algorithm>

namespace {

using enum fw::ControlKind;
using namespace fw::st;

const fw::ControlTemplate kControls[] = {
    {CBulging::kGrid, GridControl, "", {7, 7, 486, 150}},
    {CBulging::kStatic, Radio, "Sta&tic results", {7, 164, 70, 16}, Group | PushLike | Auto},
    {CBulging::kSeismic, Radio, "Seis&mic results", {81, 164, 70, 16}, PushLike | Auto},
    {CBulging::kMaxHeight, Button, "Maximum unreinforced\nSRW height", {163, 162, 90, 20}, Multiline},
    {input::kDialogIdLabel, Static, "IDD_BULGING", {262, 168, 60, 8}},
    {CBulging::kPrint, PictureButton, "PRINT_TABLE", {360, 166, 12, 10}},
    {CBulging::kExcel, PictureButton, "EXCEL", {380, 166, 12, 10}},
    {fw::IDOK, DefButton, "&RETURN", {420, 164, 50, 15}},
};
// The size here and the control rectangles above are in one coordinate system; the grid takes up
// most of the width, and the buttons share the strip below it.
const fw::DialogTemplate kTemplate{845, "IDD_BULGING", "Bulging + max. unreinforced SRW height", {0, 0, 500, 189},
                                   {}, kControls};

using On = fw::On<CBulging>;
const fw::EventEntry kEvents[] = {
    On::Command(CBulging::kStatic, &CBulging::OnStaticResults),
    On::Command(CBulging::kSeismic, &CBulging::OnSeismicResults),
    On::Command(CBulging::kMaxHeight, &CBulging::OnMaxUnreinforcedHeight),
    On::Command(CBulging::kExcel, &CBulging::OnExcel),
    On::Command(CBulging::kPrint, &CBulging::OnPrintTable),
};

constexpr fw::Color kOdd = fw::RGB(206, 255, 255);
constexpr fw::Color kEven = fw::RGB(255, 255, 185);
constexpr fw::Color kRed = fw::RGB(255, 0, 0);

} // namespace

// Turns one SI row into the texts of columns 1 to 11, with cells[0] going to column 1. Lengths and
// forces are scaled to display units, while the coverage ratio and the two factors have no unit.
// Without factors the last two cells read N/A, since the stored zeros would look like real
// results.
BulgingRowTexts BulgingTableRow(const connection::BulgingRow& row, const UnitFactors& f)
{
    const double v[9] = {row.elevation * f.length,          row.coverageRatio,
                         row.tmax * f.forcePerLength,       row.tmd * f.forcePerLength,
                         row.connectionForce * f.forcePerLength, row.netShear * f.forcePerLength,
                         row.blockWeight * f.forcePerLength, row.vu * f.forcePerLength,
                         row.vuService * f.forcePerLength};
    BulgingRowTexts t;
    for (int c = 0; c < 9; ++c) t.cells[c] = fw::Format("%.2f", v[c]);
    t.cells[9] = row.hasFactors ? fw::Format("%.2f", row.fsVu) : "N/A";
    t.cells[10] = row.hasFactors ? fw::Format("%.2f", row.fsVuService) : "N/A";
    return t;
}

CBulging::CBulging(fw::Window* parent) : input::InputDialog(kTemplate, kEvents, parent) {}

void CBulging::DoDataExchange(fw::DataExchange& dx)
{
    input::InputDialog::DoDataExchange(dx);
    // The radio index is the view itself: kStatic opens the group and gives 0, kSeismic gives 1.
    // The order of the buttons must therefore match kBulgingStatic and kBulgingSeismic.
    fw::DDX_Radio(dx, kStatic, m_view);
}

bool CBulging::OnInitDialog()
{
    const CQzApp& app = theApp();
    // A static-only project shows the static results alone.
    const bool seismic = app.m_seismicNotApplicable != 1;
    EnableControl(kStatic, seismic);
    EnableControl(kSeismic, seismic);
    fw::Control* c = GetDlgItem(kGrid);
    if (c && c->GetGrid()) {
        m_grid.Attach(*c->GetGrid());
        CSpread_7065& g = m_grid;
        const bool imperial = app.m_unitSystem == UNITS_IMPERIAL;
        const std::string len = imperial ? "[ft]" : "[m]";
        const std::string force = imperial ? "[lb/ft]" : "[kN/m]";
        struct Col {
            const char* title;
            bool unit;
            double width;
        };
        // The order must match the cells filled by BulgingTableRow. The flag marks columns that
        // carry a unit line in the header.
        const Col cols[11] = {{"Elevation", true, 7},
                              {"Coverage Ratio, Rc", false, 7},
                              {"Tmax", true, 8},
                              {"Tmd", true, 8},
                              {"Calculated Connection Force, To", true, 8},
                              {"P'a-sum(Fg)", true, 8},
                              {"Average Weight of Stacked Blocks", true, 8},
                              {"Vu (peak state)", true, 8},
                              {"Vu' (service state)", true, 8},
                              {"FSsc (Vu)", false, 7},
                              {"FSsc (Vu')", false, 7}};
        // The header has five rows, numbered from -1000 to -996. A title with a unit spans the
        // first four and leaves -996 for the unit; one without spans all five.
        g.SetColHeaderRows(5);
        g.AddCellSpan(0, -1000, 1, 5);
        g.SetTypeHAlign(2);
        g.SetCol(0);
        g.SetRow(-1000);
        g.SetProp373(3);
        g.SetText("LAYER #");
        for (int col = 1; col <= 11; ++col) {
            const Col& k = cols[col - 1];
            g.AddCellSpan(col, -1000, 1, k.unit ? 4 : 5);
            g.SetCol(col);
            g.SetRow(-1000);
            g.SetText(k.title);
            if (k.unit) {
                g.SetRow(-996);
                // Elevation in column 1 is the only length; the other columns with a unit are
                // forces per length.
                g.SetText(col == 1 ? len : force);
            }
            g.SetColWidth(col, k.width);
        }
        g.SetProp203(11);
        g.SetProp204(10);
        g.SetBlockMode(true);
        g.SetOddEvenRowColor(kOdd, fw::kBlack, kEven, fw::kBlack);
        g.SetBlockMode(false);
    }
    m_view = connection::kBulgingStatic;
    Fill();
    return input::InputDialog::OnInitDialog();
}

void CBulging::Fill()
{
    // Computed before the grid is looked up, so m_results follows m_view even if there is no grid
    // to fill.
    m_results = connection::ComputeBulging(theApp(), m_view);
    if (!GetDlgItem(kGrid)) return;
    CSpread_7065& g = m_grid;
    const UnitFactors f = UnitFactorsFor(theApp().m_unitSystem);
    const int n = static_cast<int>(m_results.rows.size());
    EnableControl(kMaxHeight, n > 0);
    for (int i = 0; i < n; ++i) {
        const connection::BulgingRow& row = m_results.rows[i];
        const BulgingRowTexts t = BulgingTableRow(row, f);
        // Grid rows count from 1 and results from 0, so the lowest layer, index 0, lands in row 1.
        for (int col = 1; col <= 11; ++col) connection::WriteCell(g, col, i + 1, t.cells[col - 1]);
        // Each refill sets the marks of the view shown, clearing those of
        // the other view.
        const fw::Color back = (i + 1) % 2 == 1 ? kOdd : kEven;
        // No row is set here: the colours go to the row left current by the cell writes above, so
        // this has to stay after them.
        g.SetCol(10);
        g.SetBackColor(row.failsVu ? kRed : back);
        g.SetCol(11);
        g.SetBackColor(row.failsVuService ? kRed : back);
    }
    // The block covers columns 1 to 11 and rows 1 to 100, the largest number of layers, so it does
    // not depend on how many are filled.
    g.SetCol(1);
    g.SetCol2(11);
    g.SetRow(1);
    g.SetRow2(100);
    g.SetBlockMode(true);
    g.SetProp12(true);
    g.SetProp64(true);
    g.SetProp97(true);
    g.SetBlockMode(false);
    g.SetProp68(n);
}

void CBulging::OnStaticResults()
{
    m_view = connection::kBulgingStatic;
    Fill();
}

void CBulging::OnSeismicResults()
{
    m_view = connection::kBulgingSeismic;
    Fill();
}

// The input is filled before DoModal, so the dialog opens with the top layer's values already in
// place.
void CBulging::OnMaxUnreinforcedHeight()
{
    CBulgingSRW srw(this);
    // Without layers there is no top layer to check; the button is disabled then.
    if (!connection::BulgingSrwInputFrom(theApp(), m_results, srw.m_input)) return;
    srw.DoModal();
}

void CBulging::OnExcel() { fw::ExportGridTable(m_grid, theApp().m_dataFolder, theApp().m_projectTitle); }

void CBulging::OnPrintTable()
{
    fw::PrintGridTable(m_grid, "Bulging + max. unreinforced SRW height", theApp().m_documentPath);
}
