// The connection screens driven as the engineer uses them: opened by class
// name from each opener, the views switched, a layer number clicked, the
// table exported and printed; and their charts on recorded primitives.

#include "connection/CConnection.h"
#include "connection/CConnectionScreen.h"
#include "connection/ConnectionCharts.h"
#include "connection/ConnectionScreenModel.h"
#include "connection/ConnectionScreens.h"

#include "framework/core/DataFolder.h"
#include "framework/core/RecordingLauncher.h"
#include "framework/gfx/RecordingDC.h"
#include "framework/grid/Grid.h"
#include "framework/headless/Driver.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/print/PrintService.h"
#include "framework/print/RecordingPrintService.h"
#include "framework/ui/Control.h"
#include "framework/ui/DialogRegistry.h"
#include "framework/ui/Ids.h"
#include "state/CQzApp.h"
#include "support/TestEnv.h"
#include "support/WorkbookCells.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

using fw::headless::Driver;
fw::headless::Session& S() { return *fw::headless::Session::Current(); }

constexpr int kGrid = 2361;

// Two layers, method 2, modular blocks with CRu/CRs, seismic: layer 1 as
// in the result-set tests (passes), layer 2 with To = 60 (strength 0.556: fails).
CQzApp& DesignWall()
{
    CQzApp& app = theApp();
    app.m_mode = MODE_DESIGN;
    app.m_designMethod = METHOD_AASHTO_2002;
    app.m_reinforcementKind = REINF_GEOGRID;
    app.m_facingType = FACING_MODULAR_BLOCKS;
    app.m_spacingOption = SPACING_EQUAL_SINGLE;
    app.m_seismicNotApplicable = 0;
    app.m_layoutLayerCount = 2;
    for (int i = 0; i < 2; ++i) {
        app.m_layoutElevation[i] = 0.5 + i;
        app.m_connForceDesign[i] = i == 0 ? 20.0 : 60.0;
        app.m_tmaxDesign[i] = 25.0;
        app.m_connRatioDesign[i] = 0.8;
        app.m_seisIntValueA[i] = 15.0;
        app.m_tmdAnalysis[i] = 10.0;
        app.m_connForceDesignSeis[i] = 24.0;
        app.m_tmaxDesignSeis[i] = 15.0;
        app.m_tmdDesign[i] = 10.0;
        app.m_tTotalSeismicB[i] = 30.0;
        app.m_layerCRu[0][i] = 0.9;
        app.m_layerCRs[0][i] = 0.5;
    }
    return app;
}

struct Captured {
    int opened = 0;
    fw::DialogArgs args;
};

// Stands in for the per-layer window: keeps what the screen hands over.
std::shared_ptr<Captured> CaptureLayerWindow()
{
    auto c = std::make_shared<Captured>();
    fw::RegisterDialog("CFs100Connection", [c](fw::DialogArgs& a) {
        ++c->opened;
        c->args = a;
        return fw::IDOK;
    });
    return c;
}

int Open(const char* cls, int openedFrom)
{
    RegisterConnectionScreens();
    fw::DialogArgs args;
    args.Set("m_openedFrom", openedFrom);
    return fw::OpenDialog(cls, args);
}

TEST(ConnectionScreen, FromTheNavigator)
{
    DesignWall();
    auto layer = CaptureLayerWindow();
    S().OnDialog("IDD_CONNECTION_D", [](Driver& d) {
        EXPECT_EQ(d.Dialog().GetWindowText(), "  Connection -- Design -- AASHTO 2002 (ASD)");
        // Navigator: no larger table, no ideal values; EXCEL and PRINT_TABLE.
        EXPECT_FALSE(d.IsVisible(1843));
        EXPECT_FALSE(d.IsVisible(2038));
        EXPECT_TRUE(d.IsVisible(2383));
        EXPECT_TRUE(d.IsVisible(2384));
        EXPECT_TRUE(d.IsVisible(2028)); // blocks in DESIGN mode
        EXPECT_TRUE(d.IsVisible(1790)); // ASD: the equation note
        EXPECT_EQ(d.Dialog().GetDlgItemText(1614), "Not all");
        // Layer 2 fails statically only: its seismic loads are those of layer 1.
        EXPECT_EQ(d.Dialog().GetDlgItemText(1615), "All");
        EXPECT_EQ(d.Dialog().GetDlgItemText(1634), "connections meet design requirements.");
        const fw::Grid& g = *d.Control(kGrid)->GetGrid();
        // Static view: layer 1 passes; break 4.500, pullout 25.000, strength 1.667.
        EXPECT_EQ(g.CellText(2, 1), "1");
        EXPECT_EQ(g.CellText(3, 1), "4.500");
        EXPECT_EQ(g.CellText(4, 1), "25.000");
        EXPECT_EQ(g.CellText(5, 1), "1.667");
        EXPECT_EQ(g.CellText(2, 2), "0");
        EXPECT_EQ(g.CellText(9, -1000), "Connection force, To-static");
        // Seismic view: To,e 24.00, CRs × 0.8 = 0.40, break 6.618.
        d.Click(1529);
        EXPECT_EQ(g.CellText(9, -1000), "Connection force, To-seismic");
        EXPECT_EQ(g.CellText(9, 1), "24.00");
        EXPECT_EQ(g.CellText(11, 1), "0.40");
        EXPECT_EQ(g.CellText(3, 1), "6.618");
        // A layer number opens the per-layer window with the seismic values.
        d.ClickCell(kGrid, 0, 2);
        d.ClickCell(kGrid, 3, 2); // not the number column: nothing
        d.Click(1528);
        EXPECT_EQ(g.CellText(9, 1), "20.00");
        d.Click(fw::IDOK);
    });
    EXPECT_EQ(Open("CConnection", 1), fw::IDOK);
    ASSERT_EQ(layer->opened, 1);
    EXPECT_EQ(layer->args.Int("m_layerNumber"), 2);
    EXPECT_EQ(layer->args.Int("m_seismicView"), 1);
    EXPECT_NEAR(layer->args.Value("m_strengthSpecified"), 1.125, 1e-12);
    // TeqS = 13.6 → strength 33.333 / 13.6 = 2.451 for layer 2 as well.
    EXPECT_NEAR(layer->args.Value("m_strengthActual"), 2.45098, 1e-5);
}

TEST(ConnectionScreen, FromTheLayoutScreenAndStaticOnly)
{
    CQzApp& app = DesignWall();
    app.m_seismicNotApplicable = 1;
    S().OnDialog("IDD_CONNECTION_D", [](Driver& d) {
        EXPECT_TRUE(d.IsVisible(1843));
        EXPECT_TRUE(d.IsVisible(2038));
        EXPECT_FALSE(d.IsVisible(2383));
        EXPECT_FALSE(d.IsEnabled(1528));
        EXPECT_FALSE(d.IsEnabled(1529));
        EXPECT_EQ(d.Dialog().GetDlgItemText(1615), " ");
        EXPECT_EQ(d.Dialog().GetDlgItemText(1634), "N/A");
        auto& screen = static_cast<CConnectionScreen&>(d.Dialog());
        fw::RecordingDC dc;
        screen.DrawChart(dc, 800, 600);
        EXPECT_NE(dc.FindText("Status  of  CONNECTION  for  STATIC  Loading"), nullptr);
        d.Click(1843);
        d.Click(fw::IDOK);
    });
    bool tableShown = false;
    S().OnDialog("IDD_CONNECTION_TABLE", [&](Driver& d) {
        tableShown = true;
        const fw::Grid& g = *d.Control(kGrid)->GetGrid();
        EXPECT_EQ(g.CellText(3, 1), "4.500");
        EXPECT_TRUE(d.IsVisible(2383));
        d.Click(fw::IDOK);
    });
    EXPECT_EQ(Open("CConnection", 2), fw::IDOK);
    EXPECT_TRUE(tableShown);
}

TEST(ConnectionScreen, ExcelAndPrint)
{
    DesignWall();
    fw::RecordingLauncher launcher;
    fw::ScopedLauncher scoped{launcher};
    const std::string folder = kolv::test::MakeTempDir("connection-export");
    S().OnFileDialog(folder + "/conn");
    fw::RecordingPrintService service;
    fw::ScopedPrintService scopedPrint{service};
    theApp().m_documentPath = "/projects/wall.zir";
    S().OnDialog("IDD_CONNECTION_D", [](Driver& d) {
        d.Click(2383);
        d.Click(2384);
        d.Click(fw::IDOK);
    });
    Open("CConnection", 1);
    const std::string sheet = kolv::test::UnzippedSheet(folder + "/conn.xlsx");
    for (const char* text : {"LAYER #", "Fs Values at Connection", "Connection Pullout"})
        EXPECT_NE(sheet.find(text), std::string::npos) << text;
    // The values are numbers, shown as "4.500" and "25.000".
    for (const char* value : {"4.5", "25"}) EXPECT_TRUE(kolv::test::HasNumberCell(sheet, value)) << value;
    ASSERT_NE(service.LastJob(), nullptr);
    const std::vector<std::string> texts = service.LastJob()->pages[0]->Texts();
    EXPECT_NE(std::find_if(texts.begin(), texts.end(),
                           [](const std::string& t) { return t.rfind("Summary of Connection Results (Static)  on  ", 0) == 0; }),
              texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "/projects/wall.zir"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "1.667"), texts.end());
}

// Every screen and table opens from its class name with its own resource
// name and fills one row per layer.
TEST(ConnectionScreen, EveryScreenOpensByClassName)
{
    struct Case {
        const char* cls;
        const char* resource;
        int method;
        int mode;
        int kind;
        const char* cell11; // column 1 of row 1: the elevation
    };
    const Case cases[] = {
        {"CConnection", "IDD_CONNECTION_D", 2, MODE_DESIGN, REINF_GEOGRID, "0.50"},
        {"CConnectionTable", "IDD_CONNECTION_TABLE", 2, MODE_DESIGN, REINF_GEOGRID, "0.50"},
        {"CConnectionsA", "IDD_CONNECTION_A", 2, MODE_ANALYSIS, REINF_GEOGRID, "0.50"},
        {"CConnectionsATable", "IDD_CONNECTION_A_TABLE", 2, MODE_ANALYSIS, REINF_GEOGRID, "0.50"},
        {"CConnectionsA_2020", "IDD_CONNECTION_A_2020", 5, MODE_ANALYSIS, REINF_GEOGRID, "0.50"},
        {"CConnectionsATable_2020", "IDD_CONNECTION_A_TABLE_2020", 6, MODE_ANALYSIS, REINF_GEOGRID, "0.50"},
        {"CConnection_D_2020", "IDD_CONNECTION_D_2020", 5, MODE_DESIGN, REINF_GEOGRID, "0.50"},
        {"CConnectionMetal", "IDD_CONNECTION_METAL", 2, MODE_DESIGN, REINF_METAL_STRIP, "0.50"},
        {"CConnectionMetalA", "IDD_CONNECTION_METAL_A", 3, MODE_ANALYSIS, REINF_METAL_MAT, "0.50"},
        {"CConnectionMetalTable", "IDD_CONNECTION_METAL_TABLE", 3, MODE_DESIGN, REINF_METAL_MAT, "0.50"},
        {"CConnectionMetalATable", "IDD_CONNECTION_METAL_A_TABLE", 5, MODE_ANALYSIS, REINF_METAL_STRIP, "0.50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cls);
        CQzApp& app = DesignWall();
        app.m_designMethod = c.method;
        app.m_mode = c.mode;
        app.m_reinforcementKind = c.kind;
        app.m_facingTypeAnl = FACING_MODULAR_BLOCKS;
        bool shown = false;
        S().OnDialog(c.resource, [&](Driver& d) {
            shown = true;
            const fw::Grid& g = *d.Control(kGrid)->GetGrid();
            EXPECT_EQ(g.CellText(0, -1000), "LAYER #");
            EXPECT_EQ(g.CellText(1, 1), c.cell11);
            EXPECT_EQ(g.CellText(1, 3), "");
            d.Click(1529);
            EXPECT_EQ(g.CellText(1, 2), "1.50");
            d.Click(fw::IDOK);
        });
        Open(c.cls, 2);
        EXPECT_TRUE(shown);
    }
}

TEST(ConnectionScreen, NcmaAnalysisHeadersAndCells)
{
    CQzApp& app = DesignWall();
    app.m_mode = MODE_ANALYSIS;
    app.m_ncmaActive = 1;
    app.m_facingTypeAnl = FACING_MODULAR_BLOCKS;
    app.m_geoLayerTypeAnl[0] = app.m_geoLayerTypeAnl[1] = 1;
    app.m_connForceAnalysis[0] = app.m_connForceAnalysis[1] = 20.0;
    app.m_layerCRuAnl[0][0] = 30.0; // Tcl: failure 30 / 20 = 1.500
    S().OnDialog("IDD_CONNECTION_A", [](Driver& d) {
        EXPECT_EQ(d.Dialog().GetWindowText(), "  Connection -- Analysis -- NCMA Procedure");
        EXPECT_FALSE(d.IsVisible(1790)); // no equation note under NCMA
        const fw::Grid& g = *d.Control(kGrid)->GetGrid();
        EXPECT_EQ(g.CellText(2, -999), "Fs-overall\n(failure criterion)");
        EXPECT_EQ(g.CellText(9, -1000), "N/A");
        EXPECT_EQ(g.CellText(2, 1), "1.500");
        EXPECT_EQ(g.CellText(9, 1), "N/A");
        EXPECT_EQ(g.CellText(11, 1), "30.0");
        d.Click(fw::IDOK);
    });
    EXPECT_EQ(Open("CConnectionsA", 0), fw::IDOK);
}

// --- charts ---

int LinesOf(const fw::RecordingDC& dc, fw::Color c, int width, fw::PenStyle style = fw::PenStyle::Solid)
{
    int n = 0;
    for (const auto& it : dc.Items())
        if (it.kind == fw::ItemKind::Line && it.pen.color == c && it.pen.width == width && it.pen.style == style) ++n;
    return n;
}

TEST(ConnectionCharts, BarCutAtThreeAndDottedToThreeAndAHalf)
{
    // 800 × 600: y0 = 0.465 × 600 = 279, P = 66; one layer: slot Q = 392,
    // centre x = 376 + 196 = 572. A ratio of 4: solid to 279 − 198 = 81,
    // dotted from 81 to 279 − 231 = 48.
    conn::BarChart c;
    c.width = 800;
    c.height = 600;
    c.n = 1;
    c.bars.push_back({conn::kChartYellow, 0, {4.0}});
    fw::RecordingDC dc;
    conn::DrawConnectionBarChart(dc, c);
    const fw::RecordedItem* solid = nullptr;
    const fw::RecordedItem* dotted = nullptr;
    for (const auto& it : dc.Items()) {
        if (it.kind != fw::ItemKind::Line || it.pen.color != conn::kChartYellow) continue;
        (it.pen.style == fw::PenStyle::Dot ? dotted : solid) = &it;
    }
    ASSERT_NE(solid, nullptr);
    ASSERT_NE(dotted, nullptr);
    EXPECT_EQ(solid->pen.width, 3);
    EXPECT_EQ(solid->points[0], (fw::Point{572, 279}));
    EXPECT_EQ(solid->points[1], (fw::Point{572, 81}));
    EXPECT_EQ(dotted->points[0], (fw::Point{572, 81}));
    EXPECT_EQ(dotted->points[1], (fw::Point{572, 48}));
    EXPECT_EQ(dotted->pen.width, 1);

    // Past 30 layers every bar is one pixel wide; an unbounded ratio ("N/A")
    // is drawn as a cut bar, never as an infinite one.
    c.n = 31;
    c.bars[0].values.assign(31, 1.2);
    c.bars[0].values[5] = 1.0e6;
    fw::RecordingDC many;
    conn::DrawConnectionBarChart(many, c);
    EXPECT_EQ(LinesOf(many, conn::kChartYellow, 1), 31);
    EXPECT_EQ(LinesOf(many, conn::kChartYellow, 3), 0);
    EXPECT_EQ(LinesOf(many, conn::kChartYellow, 1, fw::PenStyle::Dot), 1);
    for (const auto& it : many.Items())
        for (const auto& p : it.points) EXPECT_GE(p.y, 0);
}

// The required lines of the ANALYSIS bar charts stand where the grid judges
// the bars (as the layout screen's table does). Fs 1.5 for connection
// pullout, break and strength, 75 % of it seismic, NCMA failure 1.4. Seen
// before: the seismic strength line at 75 % of 1.5 = 1.125 while the
// strength is judged against 1.5 in both views; NCMA's break and strength
// lines at the break Fs 1.5 instead of the failure Fs 1.4; the pullout line
// of AASHTO 2007-2010 and 2017-2020 at 1.5 while LRFD pullout passes at
// 1.0; the metal break line under AASHTO 2017-2020 at the Fs 1.5 while its
// CDR passes at 1.0.
TEST(ConnectionCharts, RequiredLinesWhereTheGridJudges)
{
    using conn::ConnectionScreenKind;
    struct Case {
        const char* name;
        ConnectionScreenKind kind;
        int method;
        int reinforcement;
        int view;
        double pullout, breakFs, strength; // NaN: no such line
        double metalBreak;
    };
    const double none = std::nan("");
    const Case cases[] = {
        {"AASHTO 2002 static", ConnectionScreenKind::Analysis, METHOD_AASHTO_2002, REINF_GEOGRID, 0, 1.5, 1.5, 1.5, none},
        {"AASHTO 2002 seismic", ConnectionScreenKind::Analysis, METHOD_AASHTO_2002, REINF_GEOGRID, 1, 1.125, 1.125, 1.5,
         none},
        {"NCMA static", ConnectionScreenKind::Analysis, METHOD_NCMA_1997, REINF_GEOGRID, 0, none, 1.4, 1.4, none},
        {"NCMA seismic", ConnectionScreenKind::Analysis, METHOD_NCMA_1997, REINF_GEOGRID, 1, none, 1.4, 1.4, none},
        {"AASHTO 2007 static", ConnectionScreenKind::Analysis, METHOD_AASHTO_2007, REINF_GEOGRID, 0, 1.0, none, none,
         none},
        {"AASHTO 2017 static", ConnectionScreenKind::Analysis2020, METHOD_AASHTO_2017, REINF_GEOGRID, 0, 1.0, none, none,
         none},
        {"metal AASHTO 2017 static", ConnectionScreenKind::MetalAnalysis, METHOD_AASHTO_2017, REINF_METAL_STRIP, 0, none,
         none, none, 1.0},
        {"metal AASHTO 2002 seismic", ConnectionScreenKind::MetalAnalysis, METHOD_AASHTO_2002, REINF_METAL_STRIP, 1,
         none, none, none, 1.125},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetAppForTesting();
        CQzApp& app = theApp();
        app.m_mode = MODE_ANALYSIS;
        app.m_designMethod = c.method;
        app.m_ncmaActive = c.method == METHOD_NCMA_1997 ? 1 : 0;
        app.m_reinforcementKind = c.reinforcement;
        app.m_facingType = app.m_facingTypeAnl = FACING_MODULAR_BLOCKS;
        app.m_useConnectionCRultCRcr = 0;
        app.m_seismicNotApplicable = 0;
        app.m_reqFsConnPullout = app.m_reqFsConnBreak = app.m_reqFsStrength = 1.5;
        app.m_reqFsBulgFailure = 1.4;
        app.m_seismicFsOverallPercent = 75.0;
        app.m_layoutLayerCount = 1;
        app.m_layoutElevation[0] = 0.5;
        const conn::ConnectionScreenModel m = conn::BuildConnectionScreen(app, c.kind, 0, false);
        auto line = [&](fw::Color colour) {
            for (const conn::BarChart::Reference& r : m.bars[c.view].references)
                if (r.color == colour) return r.value;
            return none;
        };
        auto expectLine = [&](fw::Color colour, double expected, const char* what) {
            if (std::isnan(expected))
                EXPECT_TRUE(std::isnan(line(colour))) << what;
            else
                EXPECT_DOUBLE_EQ(line(colour), expected) << what;
        };
        EXPECT_DOUBLE_EQ(line(conn::kChartRed), 1.0);
        expectLine(conn::kChartMaroon, c.pullout, "pullout");
        expectLine(conn::kChartYellow, c.breakFs, "break");
        expectLine(conn::kChartBlue, c.strength, "strength");
        expectLine(conn::kChartGreen, c.metalBreak, "metal break");
    }
}

TEST(ConnectionCharts, MarkersForOneAndForSixteenLayers)
{
    // One layer: G = 320 / 4 = 80, J = 3G; the layer stands at x0 = 448.
    // Met strength and break above the axis (y0 = 174, E = 18: 156, 138),
    // a failed pullout below (192).
    conn::MarkerChart c;
    c.width = 800;
    c.height = 600;
    c.plusInKey = c.plusInLegend = true;
    c.circleLegend = "Geogrid strength";
    c.squareLegend = "Connection break";
    c.plusLegend = "Connection pullout";
    c.layers = {{conn::Mark::Met, conn::Mark::Met, conn::Mark::Failed}};
    fw::RecordingDC dc;
    conn::DrawConnectionMarkerChart(dc, c);
    bool circle = false, square = false, plus = false;
    for (const auto& it : dc.Items()) {
        if (it.kind == fw::ItemKind::Ellipse && it.rect == fw::Rect{445, 153, 451, 159}) circle = it.brush.color == conn::kChartGreen;
        if (it.kind == fw::ItemKind::Rectangle && it.rect == fw::Rect{445, 135, 451, 141}) square = it.brush.color == conn::kChartGreen;
        if (it.kind == fw::ItemKind::Rectangle && it.rect == fw::Rect{447, 189, 449, 195}) plus = it.brush.color == conn::kChartRed;
    }
    EXPECT_TRUE(circle);
    EXPECT_TRUE(square);
    EXPECT_TRUE(plus);
    EXPECT_NE(dc.FindText("1"), nullptr);

    // Sixteen layers: only the numbers 5, 10 and 15 are written.
    c.layers.assign(16, {conn::Mark::Met, conn::Mark::Met, conn::Mark::None});
    fw::RecordingDC many;
    conn::DrawConnectionMarkerChart(many, c);
    EXPECT_NE(many.FindText("5"), nullptr);
    EXPECT_NE(many.FindText("10"), nullptr);
    EXPECT_NE(many.FindText("15"), nullptr);
    EXPECT_EQ(many.FindText("1"), nullptr);
    EXPECT_EQ(many.FindText("16"), nullptr);
}

} // namespace
