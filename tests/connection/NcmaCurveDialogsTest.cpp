// The NCMA connection-strength and block-shear dialogs driven as a user
// would, and their plot: units, vacant rows, Default, deletion, OK.

#include "connection/CNcmaBulging.h"
#include "connection/CNcmaCRuCRs.h"
#include "connection/CurvePlot.h"
#include "connection/PointTable.h"

#include "framework/gfx/RecordingDC.h"
#include "framework/grid/Grid.h"
#include "framework/headless/Driver.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/Control.h"
#include "framework/ui/Ids.h"
#include "state/CQzApp.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using fw::headless::Driver;
using connection::CNcmaCurveDialog;
fw::headless::Session& S() { return *fw::headless::Session::Current(); }
constexpr double kImp = 68.519;
constexpr double kVacant = 10000001.0;

std::string Cell(Driver& d, int grid, int col, int row) { return d.Control(grid)->GetGrid()->CellText(col, row); }

// Type 1 stored in SI: points (10, 20), (10, 25) - equal neighbours - and
// (40, 30); point 4 vacant as written under SI, point 5 as written under
// Imperial units. Opened under Imperial units every value shows x 68.519.
TEST(NcmaCRuCRs, ImperialRoundTripAndVacantRows)
{
    CQzApp& app = theApp();
    app.m_mode = MODE_ANALYSIS;
    app.m_unitSystem = UNITS_IMPERIAL;
    app.m_connTableLastTypeAnl = 1;
    app.m_connTableLastType = 3;
    const double w[5] = {10, 10, 40, kVacant, kVacant / kImp};
    const double v[5] = {20, 25, 30, 30, 30};
    for (int k = 0; k < 5; ++k) {
        app.m_ncmaUltBlockWeight[0][k] = w[k];
        app.m_ncmaUltConnStrength[0][k] = v[k];
    }
    app.m_ncmaServBlockWeight[1][0] = 3.0;
    S().OnDialog("IDD_NCMA_CRuCRs", [](Driver& d) {
        const int g = CNcmaCurveDialog::kFailureGrid;
        EXPECT_EQ(Cell(d, g, 1, 1), "685.19"); // 10 x 68.519
        EXPECT_EQ(Cell(d, g, 2, 1), "1370.38");
        EXPECT_EQ(Cell(d, g, 1, 2), "685.19");  // an equal neighbour is shown too
        EXPECT_EQ(Cell(d, g, 2, 2), "1712.98"); // 25 x 68.519 = 1712.975
        EXPECT_EQ(Cell(d, g, 1, 4), "");
        EXPECT_EQ(Cell(d, g, 1, 5), "");
        EXPECT_EQ(Cell(d, g, 2, -999), "Tultconn (#1)");
        EXPECT_EQ(Cell(d, g, 1, -996), "[lb/ft]");
        EXPECT_FALSE(d.IsEnabled(CNcmaCRuCRs::kFirstType + 2));
        // Row 3's weight emptied: a vacant point.
        d.TypeCell(g, 1, 3, "");
        d.LeaveCell(g);
        d.Click(fw::IDOK);
    });
    CNcmaCRuCRs dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(app.m_connTableLastType, 1); // the ANALYSIS count copied on opening
    // The untouched cells give back what they were filled with, to the last
    // bit: not their two decimals, nor x 68.519 / 68.519.
    EXPECT_EQ(app.m_ncmaUltBlockWeight[0][0], 10.0);
    EXPECT_EQ(app.m_ncmaUltBlockWeight[0][1], 10.0); // kept, not dropped
    EXPECT_EQ(app.m_ncmaUltConnStrength[0][1], 25.0);
    EXPECT_NEAR(app.m_ncmaUltBlockWeight[0][2], kVacant / kImp, 1e-6);
    EXPECT_EQ(app.m_ncmaUltConnStrength[0][2], 30.0);
    // The vacant points keep their markers, as written under either
    // system, and the strength they carry, which no cell shows.
    EXPECT_EQ(app.m_ncmaUltBlockWeight[0][3], kVacant);
    EXPECT_EQ(app.m_ncmaUltBlockWeight[0][4], kVacant / kImp);
    EXPECT_EQ(app.m_ncmaUltConnStrength[0][3], 30.0);
    EXPECT_EQ(app.m_ncmaUltConnStrength[0][4], 30.0);
    // Other types keep their numbers.
    EXPECT_EQ(app.m_ncmaServBlockWeight[1][0], 3.0);
}

// Default under Imperial units sets 700 and 1300 lb/ft as such; an empty
// row 1 is stored as the point (0, 0); Cancel stores nothing.
TEST(NcmaCRuCRs, ImperialDefaultEmptyFirstRowAndCancel)
{
    CQzApp& app = theApp();
    app.m_mode = MODE_ANALYSIS;
    app.m_unitSystem = UNITS_IMPERIAL;
    app.m_connTableLastTypeAnl = 4;
    S().OnDialog("IDD_NCMA_CRuCRs", [](Driver& d) {
        d.Click(CNcmaCRuCRs::kFirstType + 1);
        d.Click(CNcmaCRuCRs::kDefault);
        for (int g : {CNcmaCurveDialog::kFailureGrid, CNcmaCurveDialog::kServiceGrid}) {
            EXPECT_EQ(Cell(d, g, 1, 1), "700.00");
            EXPECT_EQ(Cell(d, g, 2, 1), "1300.00");
            EXPECT_EQ(Cell(d, g, 1, 2), "");
        }
        d.TypeCell(CNcmaCurveDialog::kServiceGrid, 1, 1, "");
        d.TypeCell(CNcmaCurveDialog::kServiceGrid, 2, 1, "");
        d.LeaveCell(CNcmaCurveDialog::kServiceGrid);
        d.Click(fw::IDOK);
    });
    CNcmaCRuCRs dlg;
    dlg.DoModal();
    EXPECT_NEAR(app.m_ncmaUltBlockWeight[1][0], 700.0 / kImp, 1e-9);
    EXPECT_NEAR(app.m_ncmaUltConnStrength[1][0], 1300.0 / kImp, 1e-9);
    EXPECT_EQ(app.m_ncmaServBlockWeight[1][0], 0.0);
    EXPECT_EQ(app.m_ncmaServConnStrength[1][0], 0.0);

    const double before = app.m_ncmaUltBlockWeight[1][0];
    S().OnDialog("IDD_NCMA_CRuCRs", [](Driver& d) {
        d.Click(CNcmaCRuCRs::kFirstType + 1);
        d.TypeCell(CNcmaCurveDialog::kFailureGrid, 1, 1, "5");
        d.LeaveCell(CNcmaCurveDialog::kFailureGrid);
        d.PressEscape();
    });
    CNcmaCRuCRs cancelled;
    cancelled.DoModal();
    EXPECT_EQ(app.m_ncmaUltBlockWeight[1][0], before);
}

// The new project's block-shear curves open as three rows and two blank
// ones; clicking row 3's numeral removes it; the crest-toppling factor is
// range-tested; Enter in an edit does not close; Default gives the SI set.
TEST(NcmaBulging, DeleteRangeEnterAndDefault)
{
    CQzApp& app = theApp();
    app.m_ncmaFsCrestToppling = 2.0;
    S().OnMessageBox("Enter a number between 1 and 1000000.", fw::IDOK);
    S().OnDialog("IDD_NCMA_BULGING", [](Driver& d) {
        const int g = CNcmaCurveDialog::kFailureGrid;
        EXPECT_EQ(Cell(d, g, 1, 3), "1000.00");
        EXPECT_EQ(Cell(d, g, 1, 4), "");
        EXPECT_EQ(Cell(d, g, 2, -999), "Vu (peak state)");
        d.ClickCell(g, 0, 3);
        EXPECT_EQ(Cell(d, g, 1, 3), "");
        EXPECT_EQ(Cell(d, g, 1, 2), "500.00");
        d.Type(CNcmaBulging::kFsCrest, "0.5");
        d.SetFocus(CNcmaBulging::kFsCrest);
        d.PressEnter(); // refused, stays open
        d.Type(CNcmaBulging::kFsCrest, "1.2");
        d.PressEnter(); // accepted, still open: the focus is not on OK
        EXPECT_FALSE(d.Dialog().HasEnded());
        d.Click(CNcmaBulging::kDefault);
        EXPECT_EQ(Cell(d, g, 2, 3), "60.00");
        EXPECT_EQ(Cell(d, CNcmaCurveDialog::kServiceGrid, 2, 4), "50.00");
        EXPECT_EQ(Cell(d, g, 1, 5), "");
        EXPECT_EQ(d.Text(CNcmaBulging::kFsService), "1");
        d.Click(fw::IDOK);
    });
    CNcmaBulging dlg;
    dlg.DoModal();
    EXPECT_EQ(app.m_ncmaBulgUltNormalLoad[3], 30.0);
    EXPECT_EQ(app.m_ncmaBulgServShear[2], 45.0);
    EXPECT_EQ(app.m_ncmaBulgUltNormalLoad[4], kVacant);
    // The vacant fifth point keeps the shear Default gave it, which no cell shows.
    EXPECT_EQ(app.m_ncmaBulgUltShear[4], 80.0);
    EXPECT_EQ(app.m_ncmaBulgServShear[4], 50.0);
    EXPECT_EQ(app.m_ncmaFsCrestToppling, 1.2);
    EXPECT_EQ(app.m_reqFsBulgFailure, 1.5);
}

// Axis ends: empty tables end both axes at 100 (labels 0, 20 .. 100);
// largest weight 250 and value 1350 end them at 300 and 1400.
TEST(NcmaPlot, AxisEndsAndLabels)
{
    connection::NcmaCurve empty;
    const connection::NcmaPlotAxes a = connection::NcmaAxisEnds(empty, empty);
    EXPECT_EQ(a.weightEnd, 100.0);
    EXPECT_EQ(a.valueEnd, 100.0);

    connection::NcmaCurve c;
    const double w[5] = {0, 100, 250, 250, 250}, v[5] = {0, 700, 1350, 1350, 1350};
    std::copy_n(w, 5, c.weight);
    std::copy_n(v, 5, c.value);
    const connection::NcmaPlotAxes b = connection::NcmaAxisEnds(c, empty);
    EXPECT_EQ(b.weightEnd, 300.0);
    EXPECT_EQ(b.valueEnd, 1400.0);

    connection::NcmaPlotCurve first, second;
    first.points = c;
    fw::RecordingDC dc;
    connection::DrawNcmaPlot(dc, fw::Size{600, 500}, first, second, "Weight of blocks [ kN/m ]", 0.3);
    const std::vector<std::string> texts = dc.Texts();
    auto has = [&](const std::string& t) { return std::find(texts.begin(), texts.end(), t) != texts.end(); };
    for (const char* t : {"    60", "   300", "   280", "  1400", "     0", "Weight of blocks [ kN/m ]",
                          "Interpolated value", "Extrapolated value"})
        EXPECT_TRUE(has(t)) << t;
}

} // namespace
