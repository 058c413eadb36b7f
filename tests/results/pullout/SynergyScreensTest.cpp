// The layout pullout screens opened by name as the layout screens open
// them, on real ANALYSIS and DESIGN runs and on hand-set layers: caption,
// header, units, cells, STATUS and "N/A" through the views, buttons by
// mode and method, the highlighted layer; the CDR plot as drawn.

#include "manager/run/RunFixture.h"

#include "framework/core/Format.h"
#include "framework/gfx/RecordingDC.h"
#include "framework/ui/Control.h"
#include "results/pullout/CPullout.h"
#include "results/pullout/CPulloutSynergy.h"
#include "results/pullout/CPulloutSynergyTable.h"
#include "framework/print/RecordingPrintService.h"
#include "results/pullout/PulloutScreens.h"
#include "results/ResultRules.h"

#include <cmath>
#include <functional>

namespace kolv::test {
namespace {

using fw::headless::Driver;

// Opens the layout pullout screens by name under a scripted driver and checks what they show, and
// draws the CDR plot on a recording device context. A screen test first fills the shared app
// state, through RunProject or by hand, then calls Open, whose callback reads cells and clicks
// buttons while the dialog is up. Values written into app after a run replace the run's own, so
// that must happen before Open. The plot tests skip the dialogs and pass DrawCdrPlot their own
// arrays, then search the recorded lines, ellipses and texts.
class SynergyScreensTest : public RunTest {
protected:
    void SetUp() override
    {
        RunTest::SetUp();
        RegisterPulloutScreens();
    }

    // Sets up a wall, executes a real run and leaves its results in app for the screens. The reset
    // comes first because it would wipe the settings that follow it. A failed ASSERT here returns
    // from this helper only; the calling test still goes on.
    void RunProject(int mode, int method, bool seismic)
    {
        app.ResetToDefaults();
        UseQuietWall(mode);
        app.m_designMethod = method;
        // The method goes into both the app state and the run object before OnRun, so the two
        // agree on which procedure is used.
        run.m_methodChoice = method;
        // The NCMA flag follows the method in both directions, and the NCMA case also switches
        // both facing fields to modular blocks. Leaving the flag out would let the two settings
        // contradict each other.
        app.m_ncmaActive = method == METHOD_NCMA_1997 ? 1 : 0;
        if (method == METHOD_NCMA_1997) app.m_facingType = app.m_facingTypeAnl = FACING_MODULAR_BLOCKS;
        // The flag is inverted: 0 turns the seismic case on. The acceleration of 0.2 is set only
        // then; otherwise the value from the setup above stays.
        app.m_seismicNotApplicable = seismic ? 0 : 1;
        if (seismic) app.m_seismicA = 0.2;
        // Dialogs without a handler are tolerated only while the run executes. The permission is
        // withdrawn right after OnRun, so the screens opened later have to be scripted.
        S().AllowUnscripted(true);
        // Cleared just before the run, so the size check below counts the screens of this run
        // alone, expecting exactly one.
        m_screens.clear();
        run.OnRun();
        S().AllowUnscripted(false);
        ASSERT_EQ(m_screens.size(), 1u) << ::testing::PrintToString(MessageNumbers());
        ASSERT_GT(app.m_layoutLayerCount, 0);
    }

    // Registers a handler for the resource, opens the dialog by class name and runs act inside the
    // handler. The handler holds shown and act by reference, so it has to run before this function
    // returns. The act callback may itself open a second dialog, if a handler for that one is
    // already registered.
    template <class Dlg>
    void Open(const char* className, const char* resourceName, const std::function<void(Dlg&, Driver&)>& act)
    {
        bool shown = false;
        S().OnDialog(resourceName, [&](Driver& d) {
            shown = true;
            // The cast proves that the class name leads to the expected C++ class, not merely to a
            // dialog with the same resource.
            auto* dlg = dynamic_cast<Dlg*>(&d.Dialog());
            ASSERT_TRUE(dlg);
            act(*dlg, d);
            // The callback may have closed the dialog itself, so OK is clicked only if it is still
            // open.
            if (d.IsOpen()) d.Click(fw::IDOK);
        });
        fw::DialogArgs args;
        fw::OpenDialog(className, args);
        // Without this check a name that opens nothing would pass, because the expectations inside
        // act would not run.
        EXPECT_TRUE(shown) << className;
    }

    static std::string F2(double v) { return fw::Format("%.2f", v); }
};

TEST_F(SynergyScreensTest, AnalysisRunsUnderEveryMethodShowTheirRatiosAndNoStatus)
{
    // One row per design method: the caption ending, and whether button 1843, which opens the
    // extended table, is visible.
    struct Case {
        int method;
        const char* suffix;
        bool largeTable;
    };
    const Case cases[] = {{METHOD_AASHTO_98, " -- AASHTO 98 / Demo 82  (ASD)", true},
                          {METHOD_AASHTO_2007, " -- AASHTO 2007-2010 (LRFD)", true},
                          {METHOD_AASHTO_2017, " -- AASHTO 2017-2020", false},
                          {METHOD_STIFFNESS_2020, " -- Stiffness Method 2020", false},
                          {METHOD_NCMA_1997, " -- NCMA Procedure", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.suffix);
        RunProject(MODE_ANALYSIS, c.method, true);
        const int n = app.m_layoutLayerCount;
        Open<CPulloutSynergy>("CPulloutSynergy", "IDD_PULLOUT_SYNERGY", [&](CPulloutSynergy& dlg, Driver& d) {
            EXPECT_EQ(dlg.GetWindowText(), std::string("Pullout") + c.suffix);
            EXPECT_EQ(d.IsVisible(1843), c.largeTable);
            EXPECT_EQ(d.IsVisible(2391), IsLrfdMethod(c.method));
            EXPECT_EQ(d.IsVisible(2281), c.method == METHOD_NCMA_1997);
            EXPECT_FALSE(d.IsVisible(1792)) << "no Tmd note in ANALYSIS mode";
            // ANALYSIS mode has no specified value to compare with, so the value and its label
            // each hold a single space, not an empty text.
            EXPECT_EQ(d.Text(1632), " ");
            EXPECT_EQ(d.Text(1654), " ");
            const fw::Grid& g = dlg.Sheet().Grid();
            EXPECT_EQ(g.ColHeaderRows(), 5);
            // CellText takes the column first, then the row. Header rows are addressed by large
            // negative numbers such as -1000 and -999, while data rows start at 1.
            EXPECT_EQ(g.CellText(4, -1000), "CALCULATED VALUES");
            EXPECT_EQ(g.CellText(9, -999), IsLrfdMethod(c.method) ? "Calculated CDR" : "Calculated Fs");
            // The comparison relies on the numeric order of the method constants, so renumbering
            // them can change which header is expected here.
            EXPECT_EQ(g.CellText(4, -999), c.method >= METHOD_AASHTO_2017 ? "Factored Tmax\n(LL included)"
                                                                           : "T max\n(LL included)");
            EXPECT_EQ(g.MaxRows(), n);
            // The screen opens in the static view. The second pass clicks 1529 once to switch to
            // the seismic view, then reads the same grid again with the other ratio array.
            for (int view : {0, 1}) {
                if (view == 1) d.Click(1529);
                for (int r = 1; r <= n; ++r) {
                    const int i = r - 1;
                    EXPECT_EQ(g.CellText(1, r), F2(app.m_layoutElevation[i]));
                    EXPECT_EQ(g.CellText(2, r), F2(app.m_layoutLength[i]));
                    EXPECT_EQ(g.CellText(10, r), "N/A");
                    const double ratio =
                        view == 0 ? app.m_pulloutCdrStaticAnalysis[i] : app.m_pulloutCdrSeismicAnalysis[i];
                    // The expected text comes from the shared RatioText, so a ratio that is not an
                    // ordinary number is compared in the form the rules give it.
                    EXPECT_EQ(g.CellText(9, r), results::RatioText(ratio, "%.2f"));
                    // Only asks for a digit somewhere in the cell, so a blank or "N/A" fails while
                    // the figure itself stays free.
                    EXPECT_NE(g.CellText(6, r).find_first_of("0123456789"), std::string::npos);
                }
            }
            EXPECT_EQ(d.Text(1791), "to view Tmax + Tmd");
        });
    }
}

TEST_F(SynergyScreensTest, DesignRunShowsSpecifiedValuesAndStatus)
{
    // The real run supplies the layers; the factor of safety, percentage and first two seismic
    // ratios are then overwritten so that the threshold is known: 1.5 x 70 / 100 = 1.05.
    RunProject(MODE_DESIGN, METHOD_AASHTO_98, true);
    app.m_fsPullout = 1.5;
    app.m_seismicFsPulloutPercent = 70.0;
    app.m_pulloutCdrSeismicAnalysis[0] = 1.05;
    app.m_pulloutCdrSeismicAnalysis[1] = 1.04;
    Open<CPulloutSynergy>("CPulloutSynergy", "IDD_PULLOUT_SYNERGY", [&](CPulloutSynergy& dlg, Driver& d) {
        EXPECT_EQ(d.Text(1632), "1.50");
        EXPECT_EQ(d.Text(1635), "1.05");
        EXPECT_EQ(d.Text(1654), "Specified static  \n pullout factor of safety, Fs-po =");
        EXPECT_TRUE(d.IsVisible(1792));
        const fw::Grid& g = dlg.Sheet().Grid();
        d.Click(1529);
        // STATUS cells read back as "1" for met and "0" for not met. Row 1 sits exactly on the
        // threshold, which counts as met.
        EXPECT_EQ(g.CellText(10, 1), "1") << "1.05 meets 1.5 x 70 %";
        EXPECT_EQ(g.CellText(10, 2), "0") << "1.04 does not";
        // In DESIGN mode the Tmd column takes the design array, not the analysis one.
        EXPECT_EQ(g.CellText(5, 1), F2(app.m_tmdPulloutDesign[0]));
    });
    // Static-only: "N/A" for the seismic value, no views.
    app.m_seismicNotApplicable = 1;
    // The dialog is opened afresh after the flag changes, so its initial state is what gets
    // checked.
    Open<CPulloutSynergy>("CPulloutSynergy", "IDD_PULLOUT_SYNERGY", [&](CPulloutSynergy&, Driver& d) {
        EXPECT_EQ(d.Text(1635), "N/A");
        EXPECT_FALSE(d.IsEnabled(1528));
        EXPECT_FALSE(d.IsEnabled(1529));
        EXPECT_FALSE(d.IsEnabled(1792));
    });
}

// Works on two hand-set layers without a run. The wall is 7.5 high, so elevations 0.5 and 7.0 lie
// 7 and 0.5 below the top, and only the upper layer gets a divisor other than 1.
TEST_F(SynergyScreensTest, MetalScreenShowsTheDividedTmaxAndZeroDemandsAsNotApplicable)
{
    app.ResetToDefaults();
    app.m_mode = MODE_ANALYSIS;
    app.m_designMethod = METHOD_AASHTO_2017;
    app.m_reinforcementKind = REINF_METAL_MAT;
    app.m_geometryKind = GEOMETRY_SIMPLE;
    app.m_internalMethod = INTERNAL_SIMPLIFIED;
    app.m_metalGridPulloutMode = PULLOUT_AASHTO_2007_2010;
    app.m_seismicNotApplicable = 0;
    app.m_runHeight = 7.5;
    app.m_layoutLayerCount = 2;
    for (int i = 0; i < 2; ++i) {
        app.m_layoutElevation[i] = i == 0 ? 0.5 : 7.0;
        app.m_layoutLength[i] = 5.0;
        app.m_layerFailureX[i] = 1.0;
        app.m_layerRc[i] = 0.04;
        app.m_layerSh[i] = 0.75;
        app.m_tmaxPulloutAnalysis[i] = 10.0;
        app.m_pulloutCdrStaticAnalysis[i] = 2.0;
    }
    // Has to follow the loop, which gives both layers 2.0. Layer 0 now carries the marker for a
    // ratio with no demand, which must appear as "N/A" and not as a number.
    app.m_pulloutCdrStaticAnalysis[0] = results::kUnboundedRatio;
    Open<CPulloutMetalSynergy>("CPulloutMetalSynergy", "IDD_PULLOUT_METAL_SYNERGY",
                               [&](CPulloutMetalSynergy& dlg, Driver& d) {
                                   EXPECT_EQ(dlg.GetWindowText(), "  Pullout and Total Length -- AASHTO 2017-2020");
                                   EXPECT_FALSE(d.IsVisible(2792));
                                   const fw::Grid& g = dlg.Sheet().Grid();
                                   EXPECT_EQ(g.CellText(1, -1000), "Metal Mats");
                                   EXPECT_EQ(g.CellText(6, -999), "Factored Tmd, Excludes Face Inertia");
                                   // 7 m below the top: divisor 1; 0.5 m: 1.4118.
                                   EXPECT_EQ(g.CellText(5, 1), "10.00");
                                   EXPECT_EQ(g.CellText(5, 2), "7.08"); // 10 / 1.41176
                                   // Tmax is the denominator of the ratio, so dividing the one by
                                   // 1.41176 multiplies the other by it. This table prints three
                                   // decimals, where the geosynthetic one prints two.
                                   EXPECT_EQ(g.CellText(9, 2), "2.824"); // 2 x 1.41176
                                   EXPECT_EQ(g.CellText(9, 1), "N/A") << "a zero demand";
                                   EXPECT_EQ(g.CellText(4, 1), "0.75");
                                   EXPECT_NEAR(dlg.m_tmaxDivisor[1], 1.4118, 5e-5);
                                   // Highlight from the row number; elsewhere none (102).
                                   d.ClickCell(2370, 0, 2);
                                   // Grid row 2 is layer index 1. The highlighted value is the
                                   // divided Tmax shown in the cell, not the stored 10.
                                   EXPECT_EQ(dlg.m_highlightLayer, 1);
                                   EXPECT_NEAR(dlg.HighlightValue(1), 10.0 / 1.41176, 1e-4);
                                   d.ClickCell(2370, 3, 2);
                                   EXPECT_EQ(dlg.m_highlightLayer, 102);
                               });
}

TEST_F(SynergyScreensTest, CdrPlotBarsAtThePitchOfTheLayers)
{
    // W 750: xl = int(0.2444 x 750) = 183, xr = int(0.4556 x 750) = 341,
    // p = 158 / 10 = 15; bars at 183 + 7 + 15 i: 190 .. 325, seismic +3.
    double st[10], se[10];
    // Most layers are ordinary; three are then changed to hit the limits: 0.95 falls below the
    // required 1.0, 3.1 is the last value that still gets a marker, and 3.2 is past it.
    for (int i = 0; i < 10; ++i) {
        st[i] = 1.25;
        se[i] = 1.1;
    }
    st[9] = 0.95;
    st[1] = 3.1;
    st[2] = 3.2;
    CdrPlotValues v;
    v.layerCount = 10;
    v.staticRatio = st;
    v.seismicRatio = se;
    v.required = v.requiredSeismic = 1.0;
    v.seismic = true;
    v.cdr = true;
    fw::RecordingDC dc({750, 600});
    DrawCdrPlot(dc, 750, 600, v);
    // H 600: yb 300, u 36.
    std::vector<int> whiteBars, blackBars;
    // A bar is a vertical line that starts at y 299, one pixel above the base line at 300. Dashes
    // start higher up and are not counted. Colour tells the series apart: white is static, black
    // is seismic.
    for (const fw::RecordedItem& it : dc.Items())
        if (it.kind == fw::ItemKind::Line && it.points[0].y == 299 && it.points[0].x == it.points[1].x) {
            if (it.pen.color == fw::RGB(255, 255, 255)) whiteBars.push_back(it.points[0].x);
            if (it.pen.color == fw::RGB(0, 0, 0)) blackBars.push_back(it.points[0].x);
        }
    ASSERT_EQ(whiteBars.size(), 10u);
    ASSERT_EQ(blackBars.size(), 10u);
    EXPECT_EQ(whiteBars.front(), 190);
    EXPECT_EQ(whiteBars.back(), 325);
    EXPECT_EQ(blackBars.front(), 193);
    EXPECT_EQ(blackBars.back(), 328);
    EXPECT_NE(dc.FindText("CDR"), nullptr);
    // Markers: 1.25 >= 1.0 green, 0.95 red; 3.1 has one, 3.2 has dashes instead.
    int green = 0, red = 0;
    // Any ellipse that is not pure green counts as red, so a marker in an unexpected colour would
    // also upset the totals.
    for (const fw::RecordedItem& it : dc.Items())
        if (it.kind == fw::ItemKind::Ellipse) (it.pen.color == fw::RGB(0, 255, 0) ? green : red)++;
    EXPECT_EQ(red, 1);
    // Ten static layers less the red 0.95 and the unmarked 3.2 leave 8; the ten seismic ones at
    // 1.1 all pass.
    EXPECT_EQ(green, 8 + 10) << "static: all but 0.95 and 3.2; seismic: every 1.1 against 1.0";

    // No layers: the scale and the required lines, no bar and no legend.
    v.layerCount = 0;
    // Each variant draws on a new device context, because a recording keeps its items and texts
    // from an earlier drawing would satisfy or spoil the searches.
    fw::RecordingDC none({750, 600});
    DrawCdrPlot(none, 750, 600, v);
    EXPECT_EQ(none.FindText("Static"), nullptr);
    EXPECT_NE(none.FindText("3.0"), nullptr);
    // Static-only under an ASD method: "Fs", no seismic bar or legend.
    v.layerCount = 10;
    // The seismic ratios are still attached to v, so this shows that the flag alone suppresses
    // their bars and legend.
    v.seismic = false;
    v.cdr = false;
    fw::RecordingDC st2({750, 600});
    DrawCdrPlot(st2, 750, 600, v);
    EXPECT_NE(st2.FindText("Fs"), nullptr);
    EXPECT_EQ(st2.FindText("Seismic"), nullptr);
}

// The README's first wall after its ANALYSIS run: every Fs 30.17, far off
// the scale, static only. Each layer keeps its bar, cut at 3.1 with the two
// dashes above it and no marker.
TEST_F(SynergyScreensTest, CdrPlotKeepsEveryBarWhenEveryValueIsOffTheScale)
{
    double st[8];
    for (double& v : st) v = 30.17;
    CdrPlotValues v;
    v.layerCount = 8;
    v.staticRatio = st;
    v.required = 1.5;
    v.requiredSeismic = 1.125; // 75 % of 1.5
    fw::RecordingDC dc({750, 600});
    DrawCdrPlot(dc, 750, 600, v);
    // H 600: yb 300, u 36, 3.1 u = 111.6: bars from 299 up to 188, dashes
    // 185..178 and 175..168. W 750: pitch (341 - 183) / 8 = 19, bars at
    // 183 + 9 + 19 i = 192 .. 325.
    std::vector<int> bars, dashes;
    for (const fw::RecordedItem& it : dc.Items()) {
        // Passes over anything but white vertical lines, which leaves the bars and dashes to be
        // told apart by their end points.
        if (it.kind != fw::ItemKind::Line || it.pen.color != fw::RGB(255, 255, 255) || it.points[0].x != it.points[1].x) continue;
        if (it.points[0].y == 299 && it.points[1].y == 188) bars.push_back(it.points[0].x);
        if ((it.points[0].y == 185 && it.points[1].y == 178) || (it.points[0].y == 175 && it.points[1].y == 168))
            dashes.push_back(it.points[0].x);
    }
    ASSERT_EQ(bars.size(), 8u);
    EXPECT_EQ(bars.front(), 192);
    EXPECT_EQ(bars.back(), 325);
    // Two dashes for each of the 8 layers.
    EXPECT_EQ(dashes.size(), 16u);
    for (const fw::RecordedItem& it : dc.Items()) EXPECT_NE(it.kind, fw::ItemKind::Ellipse) << "no marker off the scale";
}

TEST_F(SynergyScreensTest, ExtendedTableFromLargeTableWithItsThresholdsAndPrintTitle)
{
    RunProject(MODE_DESIGN, METHOD_AASHTO_98, true);
    app.m_fsPullout = 1.5;
    app.m_seismicFsPulloutPercent = 75.0;
    // 1.5 x 75 / 100 = 1.125: 1.13 passes, 1.12 fails; the static 1.5 at equality passes.
    app.m_pulloutCdrSeismicAnalysis[0] = 1.13;
    app.m_pulloutCdrSeismicAnalysis[1] = 1.12;
    app.m_pulloutFsDesign[0] = 1.5;
    app.m_documentPath = "Not saved, yet";
    fw::RecordingPrintService service;
    fw::ScopedPrintService scopedPrint{service};
    bool tableShown = false;
    // The table's handler is registered before the main screen opens, because the click on 1843
    // brings the table up from inside that screen's own callback.
    S().OnDialog("IDD_PULLOUT_SYNERGY_TABLE", [&](Driver& d) {
        tableShown = true;
        auto& dlg = dynamic_cast<CPulloutSynergyTable&>(d.Dialog());
        const fw::Grid& g = dlg.Sheet().Grid();
        EXPECT_EQ(dlg.GetWindowText(), "Pullout -- extended table");
        EXPECT_EQ(g.ColHeaderRows(), 4);
        EXPECT_EQ(g.CellText(8, -999), "F*");
        EXPECT_EQ(g.CellText(10, 1), "1");
        d.Click(1529);
        EXPECT_EQ(g.CellText(9, 1), "1.13");
        EXPECT_EQ(g.CellText(10, 1), "1");
        EXPECT_EQ(g.CellText(10, 2), "0");
        // Printing is triggered while the seismic view is showing, which is why the title searched
        // for below says "(Seismic)".
        d.Click(2384);
        // This handler was not registered through Open, so it closes its dialog itself.
        d.Click(fw::IDOK);
    });
    Open<CPulloutSynergy>("CPulloutSynergy", "IDD_PULLOUT_SYNERGY", [&](CPulloutSynergy&, Driver& d) {
        d.Click(1843);
    });
    EXPECT_TRUE(tableShown);
    ASSERT_NE(service.LastJob(), nullptr);
    const std::vector<std::string> texts = service.LastJob()->pages[0]->Texts();
    // Only the start of the title is matched, since what follows "on" is not fixed by the test.
    EXPECT_NE(std::find_if(texts.begin(), texts.end(),
                           [](const std::string& t) { return t.rfind("Pullout Results (Seismic)  on  ", 0) == 0; }),
              texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Not saved, yet"), texts.end());
}

TEST_F(SynergyScreensTest, MetalExtendedTableLeavesTheEarthquakeFactorOut)
{
    app.ResetToDefaults();
    app.m_mode = MODE_ANALYSIS;
    app.m_designMethod = METHOD_AASHTO_2017;
    app.m_reinforcementKind = REINF_METAL_STRIP;
    app.m_seismicNotApplicable = 0;
    app.m_lfEqInternal = 1.0;
    app.m_layoutLayerCount = 1;
    app.m_layoutLength[0] = 5.0;
    app.m_layerFailureX[0] = 6.0; // L - La < 0: Le 0.00 in ANALYSIS mode
    app.m_tmaxUnfactoredPass[0] = 10.0;
    // A factor other than 1 is needed here: at 1.0 the factored and unfactored Tmax would both
    // read 10.00 and the test could not tell them apart.
    app.m_lfEqInternal = 1.5;
    Open<CPulloutMetalSynergyTable>("CPulloutMetalSynergyTable", "IDD_PULLOUT_METAL_SYNERGY_TABLE",
                                    [&](CPulloutMetalSynergyTable& dlg, Driver& d) {
                                        const fw::Grid& g = dlg.Sheet().Grid();
                                        EXPECT_EQ(g.ColHeaderRows(), 5);
                                        EXPECT_EQ(g.CellText(5, -999), "T max\n(LL included)");
                                        EXPECT_EQ(g.CellText(7, 1), "0.00");
                                        EXPECT_EQ(g.CellText(6, 1), "0.00");
                                        d.Click(1529);
                                        EXPECT_EQ(g.CellText(5, 1), "10.00") << "no 1.5 applied";
                                        EXPECT_EQ(g.CellText(10, 1), "N/A");
                                    });
    // The geosynthetic table applies it: 10 x 1.5.
    app.m_reinforcementKind = REINF_GEOGRID;
    // The same layer and factors are reused with only the reinforcement kind changed, so the
    // difference between 10.00 and 15.00 comes from the table and not from the data.
    Open<CPulloutSynergyTable>("CPulloutSynergyTable", "IDD_PULLOUT_SYNERGY_TABLE",
                               [&](CPulloutSynergyTable& dlg, Driver& d) {
                                   EXPECT_EQ(dlg.Sheet().Grid().CellText(4, -999), "Factored Tmax\n(LL included)");
                                   d.Click(1529);
                                   EXPECT_EQ(dlg.Sheet().Grid().CellText(4, 1), "15.00");
                               });
}

} // namespace
} // namespace kolv::test
