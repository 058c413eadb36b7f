// The DESIGN pullout screens opened by name as the navigator opens them,
// on the results of real runs and on hand-set layers: caption, header,
// units, cells through the three views, the specified factor, buttons by
// method and seismicity, the live-load note from the T max header, the
// sketch as drawn, the read-out, and the table's export and print.

#include "manager/run/RunFixture.h"

#include "framework/core/DataFolder.h"
#include "framework/core/Format.h"
#include "framework/core/RecordingLauncher.h"
#include "framework/gfx/RecordingDC.h"
#include "framework/print/RecordingPrintService.h"
#include "framework/ui/Control.h"
#include "results/design/CIntermResults.h"
#include "results/pullout/CPullout.h"
#include "results/pullout/PulloutScreens.h"
#include "support/TestEnv.h"
#include "support/WorkbookCells.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>

namespace kolv::test {
namespace {

using fw::headless::Driver;

// The fixture fills the shared app state in one of two ways, by a real run (RunProject) or by
// hand-set layers (HandSetMetalWall), and then opens a screen by name through Open, or calls the
// sketch function directly on a recording DC. Tests change the state between openings and expect
// the next opening to show it without a new run.
class PulloutScreensTest : public RunTest {
protected:
    std::vector<std::string> opened;

    void SetUp() override
    {
        RunTest::SetUp();
        // The tests open the screens by class name, so the names are registered here, before a
        // test body runs.
        RegisterPulloutScreens();
    }

    // A failed ASSERT in here leaves this helper and not the test that called it; the test then
    // goes on with whatever state the run left.
    void RunProject(int method, bool seismic, bool imperial)
    {
        app.ResetToDefaults();
        UseQuietWall(MODE_DESIGN);
        app.m_designMethod = method;
        // The method is set in the state and in the run's own choice alike, so that the run and
        // the screens opened after it agree on it.
        run.m_methodChoice = method;
        // The flag is negative: 0 means that seismic loading applies. The acceleration is set just
        // for the seismic case.
        app.m_seismicNotApplicable = seismic ? 0 : 1;
        if (seismic) app.m_seismicA = 0.2;
        app.m_unitSystem = imperial ? UNITS_IMPERIAL : UNITS_SI;
        // Dialogs that come up during the run may pass without a script. This is switched off
        // again right after it, so that a later dialog needs its OnDialog script.
        S().AllowUnscripted(true);
        // Cleared just before the run, so that the check for exactly one screen below counts this
        // run's screens alone.
        m_screens.clear();
        run.OnRun();
        S().AllowUnscripted(false);
        ASSERT_EQ(m_screens.size(), 1u);
        // With no layers the row loops of the tests would run zero times and prove nothing.
        ASSERT_GT(app.m_layoutLayerCount, 0);
    }

    // Three hand-set layers of a 6 m metal-strip wall (no run).
    void HandSetMetalWall()
    {
        // The reset comes first and wipes what an earlier pass left, so a caller must set its
        // units or loads after this call.
        app.ResetToDefaults();
        app.m_mode = MODE_DESIGN;
        app.m_designMethod = METHOD_AASHTO_98;
        app.m_reinforcementKind = REINF_METAL_STRIP;
        app.m_seismicNotApplicable = 0;
        // 5.5 m plus the 0.5 m embedment gives the 6 m that the sketch scales by: 0.2 x 600 / 6 =
        // 20 px/m.
        app.m_wallHeight = 5.5;
        app.m_embedment = 0.5;
        app.m_layoutLayerCount = 3;
        app.m_minLe = 1.0;
        // The elevations are 0.5, 2.5 and 4.5 m and La is 1.0, 1.3 and 1.6 m. The calculated Le is
        // 0.5, 1.5, 2.5 static and 0.9, 1.9, 2.9 seismic, so layer 1 falls below the 1.0 m minimum
        // in both cases and the other two in neither.
        for (int i = 0; i < 3; ++i) {
            app.m_layoutElevation[i] = app.m_intElevation[i] = 0.5 + 2.0 * i;
            app.m_layerRc[i] = 0.04;
            app.m_layerSh[i] = 0.75;
            app.m_tmaxPulloutDesign[i] = 10.0 + i;
            app.m_seisIntValueC[i] = 12.0 + i;
            app.m_tmdPulloutAnalysis[i] = 2.0;
            app.m_layerFaceX[i] = 0.0;
            app.m_layerFailureX[i] = 1.0 + 0.3 * i;
            app.m_pulloutLeRequiredStatic[i] = 0.5 + i;
            app.m_pulloutLeRequiredSeismic[i] = 0.9 + i;
        }
        // These four values shape the line of maximum tension. At 20 px/m the sketch test expects
        // its break 1.8 m back and 3.0 m up, and its exit at the same 1.8 m on top of the wall.
        app.m_intProfileRatio = 1.8;
        app.m_intProfileValue = 3.0;
        app.m_intScalarA = 1.8;
        app.m_intScalarB = 0.0;
    }

    // Runs act on the dialog opened under className. The script is tied to resourceName, so both
    // names must belong to the same dialog; the cast to Dlg then confirms the class. It has to be
    // registered before OpenDialog, which runs it.
    template <class Dlg>
    void Open(const char* className, const char* resourceName, const std::function<void(Dlg&, Driver&)>& act)
    {
        // Set from inside the script. Without the check at the end, a screen that never came up
        // would skip all of act's expectations and still pass.
        bool shown = false;
        S().OnDialog(resourceName, [&](Driver& d) {
            shown = true;
            auto* dlg = dynamic_cast<Dlg*>(&d.Dialog());
            ASSERT_TRUE(dlg);
            act(*dlg, d);
            // act may have closed the dialog itself, so OK is clicked just when it is still open.
            if (d.IsOpen()) d.Click(fw::IDOK);
        });
        fw::DialogArgs args;
        fw::OpenDialog(className, args);
        EXPECT_TRUE(shown) << className;
    }

    // Formats an expected value with two decimals, because the cells are compared as text, after
    // rounding.
    static std::string F2(double v) { return fw::Format("%.2f", v); }
};

TEST_F(PulloutScreensTest, GeosyntheticScreenShowsTheRunsLengthsInEveryView)
{
    for (bool imperial : {false, true}) {
        SCOPED_TRACE(imperial ? "Imperial" : "SI");
        RunProject(METHOD_AASHTO_2002, true, imperial);
        // Factors from metres to feet and from kN/m to lb/ft. The state stays in SI; the expected
        // values are converted at the comparison.
        const double lf = imperial ? 3.28084 : 1.0, ff = imperial ? 68.519 : 1.0;
        const int n = app.m_layoutLayerCount;
        Open<CPullout>("CPullout", "IDD_PULLOUT", [&](CPullout& dlg, Driver& d) {
            EXPECT_EQ(dlg.GetWindowText(), "  Pullout and Total Length -- AASHTO 2002 (ASD)");
            EXPECT_EQ(d.Text(1841), "FACTOR OF SAFETY, Fs-po =");
            EXPECT_EQ(d.Text(1631), "SPECIFIED STATIC PULLOUT");
            EXPECT_EQ(d.Text(1632), F2(app.m_fsPullout));
            EXPECT_EQ(d.Text(1791), "to view Tmax");
            // This control stays hidden for the ASD method here and shows under LRFD, as the test
            // by method checks.
            EXPECT_FALSE(d.IsVisible(2391));
            // 1528, 1529 and 1530 choose the static, seismic and prevailing views. All of these
            // need a seismic project to be enabled.
            for (int id : {1528, 1529, 1530, 1792}) EXPECT_TRUE(d.IsEnabled(id)) << id;
            const fw::Grid& g = dlg.Sheet().Grid();
            // The four header rows are addressed as -1000 to -997, with the units in the last;
            // layer rows count from 1.
            EXPECT_EQ(g.ColHeaderRows(), 4);
            EXPECT_EQ(g.CellText(0, -1000), "LAYER #");
            EXPECT_EQ(g.CellText(1, -1000), "Geogrid");
            EXPECT_EQ(g.CellText(5, -1000), "Pullout Length, Le");
            EXPECT_EQ(g.CellText(3, -999), "T max\n(LL included)");
            EXPECT_EQ(g.CellText(4, -999), "T md");
            EXPECT_EQ(g.CellText(10, -999), "F*");
            EXPECT_EQ(g.CellText(1, -997), imperial ? "[ft]" : "[m]");
            EXPECT_EQ(g.CellText(3, -997), imperial ? "[lb/ft]" : "[kN/m]");
            EXPECT_EQ(g.MaxRows(), n);
            // Works out the expected row from the state, apart from the code under test. The view
            // is 0 static, 1 seismic, 2 prevailing, and row r holds layer index r - 1.
            const auto check = [&](int view) {
                for (int r = 1; r <= n; ++r) {
                    const int i = r - 1;
                    const double leSt = std::max(app.m_pulloutLeRequiredStatic[i], app.m_minLe);
                    const double leSe = std::max(app.m_pulloutLeRequiredSeismic[i], app.m_minLe);
                    const double la = app.m_layerFailureX[i] - app.m_layerFaceX[i];
                    // Written as "not less" so that equal totals choose the seismic set. Ties are
                    // common: with calculated Le of 0.5 and 0.9 and a minimum of 1.0, both views
                    // use 1.0, and the prevailing row then shows the seismic forces.
                    const bool seismic = view == 1 || (view == 2 && !(leSe + la < leSt + la));
                    EXPECT_EQ(g.CellText(1, r), F2(app.m_layoutElevation[i] * lf));
                    EXPECT_EQ(g.CellText(3, r),
                              F2((seismic ? app.m_seisIntValueC[i] : app.m_tmaxPulloutDesign[i]) * ff));
                    // Tmd belongs to seismic loading, so a static row shows 0.00 and not the
                    // stored value.
                    EXPECT_EQ(g.CellText(4, r), F2(seismic ? app.m_tmdPulloutAnalysis[i] * ff : 0.0));
                    EXPECT_EQ(g.CellText(6, r), F2(app.m_minLe * lf));
                    EXPECT_EQ(g.CellText(7, r), F2((seismic ? leSe : leSt) * lf));
                    // F* is shown as the stored factor times tan 34 degrees, about 0.6745. The
                    // angle is fixed here, so the wall set up by RunProject must keep a reinforced
                    // soil friction angle of 34 degrees.
                    EXPECT_EQ(g.CellText(10, r),
                              fw::Format("%.3f", app.m_layerFStar[i] * std::tan(34.0 * 3.1415926535 / 180.0)));
                }
            };
            // No view is clicked before this, so it also checks that the screen opens in the
            // static view.
            check(0);
            d.Click(1529);
            EXPECT_EQ(d.Text(1631), "SPECIFIED SEISMIC PULLOUT");
            EXPECT_EQ(d.Text(1791), "to view Tmax + Tmd");
            check(1);
            // Clicked after the seismic view on purpose: the texts expected next are the ones that
            // view left behind.
            d.Click(1530);
            EXPECT_EQ(d.Text(1631), "SPECIFIED SEISMIC PULLOUT") << "the prevailing view keeps the texts";
            check(2);
        });
    }
}

TEST_F(PulloutScreensTest, NavigatorOpensTheScreenOfTheReinforcement)
{
    // One run serves all four kinds; the loop changes the reinforcement alone, which decides the
    // screen to open.
    RunProject(METHOD_AASHTO_2002, true, false);
    for (int kind : {REINF_GEOGRID, REINF_GEOTEXTILE, REINF_METAL_MAT, REINF_METAL_STRIP}) {
        app.m_reinforcementKind = kind;
        // Relies on the order of the constants: the metal kinds start at REINF_METAL_MAT.
        const bool metal = kind >= REINF_METAL_MAT;
        std::string shown;
        // Registered before the navigator opens, because the pullout screen comes up inside the
        // navigator's own script, at the click on 1458. If the other screen opened, shown would
        // stay empty and the last check would fail.
        S().OnDialog(metal ? "IDD_PULLOUT_METAL" : "IDD_PULLOUT", [&](Driver& d) {
            shown = d.Dialog().GetWindowText();
            d.Click(fw::IDOK);
        });
        S().OnDialog("IDD_INTERM_RESULTS", [&](Driver& d) {
            d.Click(1458);
            d.Click(fw::IDOK);
        });
        CIntermResults navigator;
        navigator.DoModal();
        EXPECT_EQ(shown, "  Pullout and Total Length -- AASHTO 2002 (ASD)") << kind;
    }
}

TEST_F(PulloutScreensTest, SpecifiedFactorAndButtonsByMethodAndSeismicity)
{
    RunProject(METHOD_AASHTO_2002, true, false);
    // Changed after the run without running again: the caption and the factor must follow the
    // state at opening. Under this method the seismic factor is 1.6 x 75 / 100 = 1.20.
    app.m_designMethod = METHOD_AASHTO_98;
    app.m_fsPullout = 1.6;
    app.m_seismicFsPulloutPercent = 75.0;
    Open<CPullout>("CPullout", "IDD_PULLOUT", [&](CPullout& dlg, Driver& d) {
        EXPECT_EQ(dlg.GetWindowText(), "  Pullout and Total Length -- AASHTO 98 / Demo 82  (ASD)");
        EXPECT_EQ(d.Text(1632), "1.60");
        d.Click(1529);
        EXPECT_EQ(d.Text(1632), "1.20");
        // Going back to static must bring back the full 1.60, so the percentage may not be applied
        // to the value already shown.
        d.Click(1528);
        EXPECT_EQ(d.Text(1632), "1.60");
    });
    app.m_designMethod = METHOD_AASHTO_2007;
    // The percentage in the state is still 75 here. A seismic value of 1.00, and not 0.75, shows
    // that it is ignored for this method.
    app.m_cdrPullout = 1.0;
    Open<CPullout>("CPullout", "IDD_PULLOUT", [&](CPullout& dlg, Driver& d) {
        EXPECT_EQ(dlg.GetWindowText(), "  Pullout and Total Length -- AASHTO 2007-2010 (LRFD)");
        EXPECT_EQ(d.Text(1841), "Capacity Demand Ratio, CDR-po =");
        EXPECT_TRUE(d.IsVisible(2391));
        d.Click(1529);
        EXPECT_EQ(d.Text(1632), "1.00") << "percent 100 under LRFD";
    });
    // Static-only: no views, no Tmd note, no live-load button.
    app.m_seismicNotApplicable = 1;
    // 10 is far above the 0.001 threshold, so on a simple wall it is the static-only state that
    // hides 2027, not a lack of live load.
    app.m_liveSurcharge = 10.0;
    Open<CPullout>("CPullout", "IDD_PULLOUT", [&](CPullout&, Driver& d) {
        for (int id : {1528, 1529, 1530, 1792}) EXPECT_FALSE(d.IsEnabled(id)) << id;
        EXPECT_FALSE(d.IsVisible(2027));
    });
}

TEST_F(PulloutScreensTest, TmaxHeaderOpensTheLiveLoadNoteOnlyWithLiveLoadAndSeismic)
{
    HandSetMetalWall();
    app.m_geometryKind = GEOMETRY_SIMPLE;
    app.m_liveSurcharge = 10.0;
    // Counts openings of the note across both screens below, since the script stays registered for
    // both.
    int notes = 0;
    S().OnDialog("IDD_TMAX_TMD", [&](Driver& d) {
        ++notes;
        d.Click(fw::IDOK);
    });
    Open<CPulloutMetal>("CPulloutMetal", "IDD_PULLOUT_METAL", [&](CPulloutMetal& dlg, Driver& d) {
        EXPECT_TRUE(d.IsVisible(2027));
        d.ClickCell(2370, 3, -999); // Sh: nothing
        EXPECT_EQ(notes, 0);
        // The metal table has the extra Sh column at 3, so T max stands at 4 here and at 3 in the
        // geosynthetic table.
        d.ClickCell(2370, 4, -999);
        EXPECT_EQ(notes, 1);
        // A layer number highlights the layer; any other cell clears it.
        d.ClickCell(2370, 0, 2);
        // Row 2 is layer 2, kept as the zero-based index 1.
        EXPECT_EQ(dlg.m_highlightLayer, 1);
        d.ClickCell(2370, 5, 2);
        // 100 stands for no layer: the rows are limited to 100, so their indexes end at 99.
        EXPECT_EQ(dlg.m_highlightLayer, 100);
    });
    // Exactly the threshold, which does not count as live load, so the same header click must open
    // nothing.
    app.m_liveSurcharge = 0.001;
    Open<CPulloutMetal>("CPulloutMetal", "IDD_PULLOUT_METAL", [&](CPulloutMetal&, Driver& d) {
        EXPECT_FALSE(d.IsVisible(2027));
        d.ClickCell(2370, 4, -999);
    });
    EXPECT_EQ(notes, 1);
}

TEST_F(PulloutScreensTest, MetalScreenTableInSiAndImperial)
{
    for (bool imperial : {false, true}) {
        // Called in each pass because the screen leaves its state behind; the units follow it,
        // since it starts with a reset.
        HandSetMetalWall();
        app.m_unitSystem = imperial ? UNITS_IMPERIAL : UNITS_SI;
        Open<CPulloutMetal>("CPulloutMetal", "IDD_PULLOUT_METAL", [&](CPulloutMetal& dlg, Driver& d) {
            const fw::Grid& g = dlg.Sheet().Grid();
            EXPECT_EQ(g.CellText(1, -1000), "Metal Strip");
            EXPECT_EQ(g.CellText(3, -999), "Horizontal Spacing, Sh");
            EXPECT_EQ(g.CellText(8, -999), "Required");
            EXPECT_EQ(g.CellText(10, -997), imperial ? "[ft]" : "[m]");
            EXPECT_EQ(g.CellText(4, -997), imperial ? "[lb/ft]" : "[kN/m]");
            // Layer 1 static: Rc 0.04 as stored; Sh 0.75 m = 2.46 ft; Tmax
            // 10 kN/m = 685.19 lb/ft; Le max(0.5, 1.0) = 1.0; La 1.0; L 2.0.
            const std::vector<std::string> si = {"0.50", "0.04", "0.75", "10.00", "0.00",
                                                 "0.50", "1.00", "1.00", "1.00", "2.00"};
            // Each entry is the SI value converted, such as 0.75 x 3.28084 = 2.46 and 10 x 68.519
            // = 685.19; Rc has no unit and stays 0.04.
            const std::vector<std::string> imp = {"1.64", "0.04", "2.46", "685.19", "0.00",
                                                  "1.64", "3.28", "3.28", "3.28", "6.56"};
            for (int c = 1; c <= 10; ++c) EXPECT_EQ(g.CellText(c, 1), (imperial ? imp : si)[c - 1]) << c;
            // Seismic, layer 1: Le max(0.9, 1.0) = 1.0 -> the minimum in column 8.
            d.Click(1529);
            // The calculated Le keeps its own value, 0.9 m = 2.95 ft, even where the minimum
            // governs; the required Le in column 8 is the one raised to 1.0 m = 3.28 ft.
            EXPECT_EQ(g.CellText(6, 1), imperial ? "2.95" : "0.90");
            EXPECT_EQ(g.CellText(8, 1), imperial ? "3.28" : "1.00");
            EXPECT_EQ(g.CellText(5, 1), imperial ? "137.04" : "2.00");
        });
    }
    app.m_reinforcementKind = REINF_METAL_MAT;
    Open<CPulloutMetal>("CPulloutMetal", "IDD_PULLOUT_METAL", [&](CPulloutMetal& dlg, Driver&) {
        EXPECT_EQ(dlg.Sheet().Grid().CellText(1, -1000), "Metal Mats");
    });
}

TEST_F(PulloutScreensTest, ZeroLayersShowTheHeaderOnly)
{
    HandSetMetalWall();
    // The header must not depend on there being layers: the grid has zero data rows, yet its
    // captions are filled.
    app.m_layoutLayerCount = 0;
    Open<CPulloutMetal>("CPulloutMetal", "IDD_PULLOUT_METAL", [&](CPulloutMetal& dlg, Driver&) {
        EXPECT_EQ(dlg.Sheet().Grid().MaxRows(), 0);
        EXPECT_EQ(dlg.Sheet().Grid().CellText(0, -1000), "LAYER #");
    });
}

TEST_F(PulloutScreensTest, ExcelHoldsTheCurrentViewAndPrintCarriesTitleAndFooter)
{
    HandSetMetalWall();
    app.m_documentPath = "Not saved, yet";
    fw::RecordingLauncher launcher;
    // Each scoped object puts a recorder in place for this test. It is declared after its
    // recorder, so it is destroyed first and does not outlast it.
    fw::ScopedLauncher scopedLauncher{launcher};
    fw::RecordingPrintService service;
    fw::ScopedPrintService scopedPrint{service};
    const std::string folder = MakeTempDir("pullout-export");
    const std::string book = folder + "/pullout.xlsx";
    // The answer to the file dialog has to be queued before the click that asks for a file.
    S().OnFileDialog(book);
    Open<CPulloutMetal>("CPulloutMetal", "IDD_PULLOUT_METAL", [&](CPulloutMetal&, Driver& d) {
        // The view changes before the two output buttons are clicked, so the workbook and the
        // print must both carry the seismic view, not the one the screen opened with.
        d.Click(1529);
        d.Click(2383);
        d.Click(2384);
    });
    ASSERT_TRUE(std::filesystem::exists(book));
    EXPECT_TRUE(std::filesystem::exists(fw::JoinDataPath(app.m_dataFolder, "temp_A.ss7")));
    // The workbook holds the seismic cells (Tmd 2.00 of the seismic view;
    // the static view shows 0.00 there), the values as numbers.
    const std::string cmd = "unzip -p '" + book + "' xl/sharedStrings.xml xl/worksheets/sheet1.xml";
    // Needs the unzip tool on the machine. If the command gives nothing, xml stays empty and the
    // searches below fail.
    std::string xml;
    if (FILE* p = popen(cmd.c_str(), "r")) {
        char buf[4096];
        size_t k;
        while ((k = fread(buf, 1, sizeof buf, p)) > 0) xml.append(buf, k);
        pclose(p);
    }
    EXPECT_NE(xml.find("Metal Strip"), std::string::npos);
    // Tells the views apart: the static calculated Le of layer 1 is 0.5, so 0.9 comes from the
    // seismic one.
    EXPECT_TRUE(kolv::test::HasNumberCell(xml, "0.9")) << "the seismic calculated Le of layer 1";
    EXPECT_TRUE(kolv::test::HasNumberCell(xml, "2"));
    ASSERT_NE(service.LastJob(), nullptr);
    const std::vector<std::string> texts = service.LastJob()->pages[0]->Texts();
    // rfind from position 0 matches at the start of the text alone, which leaves whatever follows
    // "on" free.
    EXPECT_NE(std::find_if(texts.begin(), texts.end(),
                           [](const std::string& t) { return t.rfind("Pullout Results (Seismic)  on  ", 0) == 0; }),
              texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Not saved, yet"), texts.end());
}

// --- the sketch ---

const fw::RecordedItem* LineFrom(const fw::RecordingDC& dc, fw::Point from, int width)
{
    // Returns the first line drawn from exactly this point with this pen width, or null. The
    // direction counts, as the end point is not searched. The width separates lines that share a
    // start: 1 and 3 for the parts of a layer, 2 for the line of maximum tension.
    for (const fw::RecordedItem& it : dc.Items())
        if (it.kind == fw::ItemKind::Line && it.points[0] == from && it.pen.width == width) return &it;
    return nullptr;
}

TEST_F(PulloutScreensTest, SketchDrawsLayersAtTheTransformAndFollowsTheView)
{
    HandSetMetalWall();
    app.m_deadSurcharge = 10.0;
    // W 1000, H 600: s = 0.2 x 600 / 6 = 20 px/m, origin (600, 300) for metals.
    fw::RecordingDC dc({1000, 600});
    // After the size come the view (0 static), the index of the highlighted layer (1 is layer 2)
    // and the metal flag, which moves the origin from 0.48 H to 0.5 H; the last value is the wall
    // height without embedment.
    DrawPulloutSketch(dc, app, 1000, 600, 0, 1, true, 1.0, 5.5);
    EXPECT_NE(dc.FindText("Pullout  lengths  under  STATIC  loading"), nullptr);
    EXPECT_NE(dc.FindText("6.00"), nullptr) << "the height H + E";
    // Layer 2 (elevation 2.5 m: y = 300 - 50 = 250): thin from the face
    // (600) to the line of maximum tension (600 + 1.3 x 20 = 626), thick
    // on for Le = max(1.5, 1.0) = 1.5 m: to 600 + 2.8 x 20 = 656.
    const fw::RecordedItem* thin = LineFrom(dc, {600, 250}, 1);
    // Fatal, because the pointer is read on the next line.
    ASSERT_NE(thin, nullptr);
    EXPECT_EQ(thin->points[1], (fw::Point{626, 250}));
    const fw::RecordedItem* thick = LineFrom(dc, {626, 250}, 3);
    ASSERT_NE(thick, nullptr);
    EXPECT_EQ(thick->points[1], (fw::Point{656, 250}));
    // Highlighted layer 2, static: Tmax 11.00 alone, at 0.15 W = 150 left of
    // the line of maximum tension, plus 25: (501, 245).
    ASSERT_NE(dc.FindText("11.00"), nullptr);
    EXPECT_EQ(dc.FindText("11.00")->points[0], (fw::Point{501, 245}));
    {
        // Water up to 3 m in front, from 600 - 51 = 549: the value goes on
        // over it, on its own ground, where a wide one reaches its edge.
        app.m_waterExists = 1;
        app.m_waterHw1 = app.m_waterHw2 = 3.0;
        fw::RecordingDC wet({1000, 600});
        DrawPulloutSketch(wet, app, 1000, 600, 0, 1, true, 1.0, 5.5);
        // Water is switched off again, since the later drawings use the same state.
        app.m_waterExists = 0;
        const auto& items = wet.Items();
        // The water is recognised by its cross-hatched brush, as it has no text to search for.
        const auto water = std::find_if(items.begin(), items.end(), [](const fw::RecordedItem& it) {
            return it.kind == fw::ItemKind::Polygon && it.brush.style == fw::BrushStyle::DiagCross;
        });
        const auto label = std::find_if(items.begin(), items.end(), [](const fw::RecordedItem& it) { return it.text == "11.00"; });
        ASSERT_NE(water, items.end());
        ASSERT_NE(label, items.end());
        // Items are kept in drawing order, so a higher index means painted later and therefore on
        // top.
        EXPECT_GT(label - items.begin(), water - items.begin());
        EXPECT_EQ(label->points[0], (fw::Point{501, 245}));
        EXPECT_EQ(label->bkMode, fw::BkMode::Opaque);
        EXPECT_EQ(label->bkColor, fw::RGB(0, 255, 255));
    }
    // Bilinear line of maximum tension: toe -> break (636, 240) -> exit (636, 180).
    const fw::RecordedItem* first = LineFrom(dc, {600, 300}, 2);
    ASSERT_NE(first, nullptr);
    // The break lies at 600 + 1.8 x 20 = 636 and 300 - 3.0 x 20 = 240.
    EXPECT_EQ(first->points[1], (fw::Point{636, 240}));
    EXPECT_NE(dc.FindText("Uniform surcharge"), nullptr);

    // Seismic: Le max(1.9, 1.0) = 1.9 -> 600 + 3.2 x 20 = 664; label is the
    // static Tmax plus Tmd, 11 + 2 = 13.00.
    fw::RecordingDC se({1000, 600});
    DrawPulloutSketch(se, app, 1000, 600, 1, 1, true, 1.0, 5.5);
    EXPECT_EQ(LineFrom(se, {626, 250}, 3)->points[1], (fw::Point{664, 250}));
    EXPECT_NE(se.FindText("13.00"), nullptr);

    // Prevailing: no surcharge arrows or legend.
    fw::RecordingDC pr({1000, 600});
    // 102 is beyond the layers, so none is highlighted.
    DrawPulloutSketch(pr, app, 1000, 600, 2, 102, true, 1.0, 5.5);
    EXPECT_NE(pr.FindText("Pullout  lengths  for  PREVAILING  loading"), nullptr);
    EXPECT_EQ(pr.FindText("Uniform surcharge"), nullptr);

    // Geosynthetic: a straight line from the toe (600, 288) to the exit.
    app.m_reinforcementKind = REINF_GEOGRID;
    fw::RecordingDC geo({1000, 600});
    DrawPulloutSketch(geo, app, 1000, 600, 0, 102, false, 1.0, 5.5);
    const fw::RecordedItem* straight = LineFrom(geo, {600, 288}, 2);
    ASSERT_NE(straight, nullptr);
    // The exit is at the top of the 6 m wall: 288 - 120 = 168. There is no break at mid-height as
    // there is for metals.
    EXPECT_EQ(straight->points[1], (fw::Point{636, 168}));
    // The legend wording differs from the "Uniform surcharge" of the metal sketch.
    EXPECT_NE(geo.FindText("Uniform dead load surcharge"), nullptr);
}

TEST_F(PulloutScreensTest, SketchLoadsAndTheirLegendRows)
{
    HandSetMetalWall();
    app.m_geometryKind = GEOMETRY_SIMPLE;
    app.m_runBackslopeAngle = 0.0; // level ground
    app.m_runBatter = 0.0;
    // Without a surcharge the point load is the sole entry, which is what puts it in the first
    // legend row.
    app.m_deadSurcharge = 0.0;
    app.m_hasPointLoad = 1;
    app.m_pointD = 2.0;
    // W 1000, H 600, s 20, origin (600, 300), top of the wall yT = 180.
    fw::RecordingDC dc({1000, 600});
    DrawPulloutSketch(dc, app, 1000, 600, 0, 102, true, 1.0, 5.5);
    // Alone, the point load takes row 1: y = 0.03 x 600 + 0.046 x 600 = 45.6.
    const fw::RecordedItem* legend = dc.FindText("Point Load");
    ASSERT_NE(legend, nullptr);
    EXPECT_EQ(legend->points[0], (fw::Point{430, 45}));
    EXPECT_EQ(legend->textColor, fw::kTextRed); // pure red reads 2.2:1 on the silver
    // Its arrow at D = 2 m: x = 600 + 40 = 640, on the level ground: shaft
    // from 178 up to 130, red, 3 px.
    const fw::RecordedItem* shaft = LineFrom(dc, {640, 178}, 3);
    ASSERT_NE(shaft, nullptr);
    EXPECT_EQ(shaft->points[1], (fw::Point{640, 130}));
    EXPECT_EQ(shaft->pen.color, fw::RGB(255, 0, 0));

    // With a strip load too: strip in row 1, the point load in row 2.
    app.m_hasStripLoad = 1;
    app.m_stripPvDead[0] = 20.0;
    app.m_stripD[0] = 1.0;
    app.m_stripB[0] = 1.0;
    app.m_stripY[0] = 0.0;
    fw::RecordingDC two({1000, 600});
    DrawPulloutSketch(two, app, 1000, 600, 1, 102, true, 1.0, 5.5);
    EXPECT_EQ(two.FindText("Strip Load")->points[0], (fw::Point{430, 45}));
    // 0.106 x 600 = 63.6, cut to 63 and not rounded, as 45.6 became 45 above.
    EXPECT_EQ(two.FindText("Point Load")->points[0], (fw::Point{430, 63})); // 0.06 H + 0.046 H
    // The strip starts at D = 1 m and is 1 m wide, centred at 600 + 20 = 620, so its footing runs
    // from 610 to 630.
    const fw::RecordedItem* footing = LineFrom(two, {610, 180}, 4);
    ASSERT_NE(footing, nullptr) << "the strip's footing, B = 1 m wide around x = 620";
    EXPECT_EQ(footing->points[1], (fw::Point{630, 180}));

    // The prevailing view draws no loads and no legend.
    fw::RecordingDC pr({1000, 600});
    DrawPulloutSketch(pr, app, 1000, 600, 2, 102, true, 1.0, 5.5);
    EXPECT_EQ(pr.FindText("Strip Load"), nullptr);
    EXPECT_EQ(pr.FindText("Point Load"), nullptr);
    // The same search that found the arrow's shaft above must now come back empty.
    EXPECT_EQ(LineFrom(pr, {640, 178}, 3), nullptr);
}

TEST_F(PulloutScreensTest, SketchOfSuperimposedAndBackToBackWalls)
{
    HandSetMetalWall();
    app.m_reinforcementKind = REINF_GEOGRID;
    app.m_geometryKind = GEOMETRY_COMPLEX;
    app.m_structureKind = STRUCTURE_BACK_TO_BACK;
    // 10 m between the faces is 200 px, so the centre line lies at 600 + 100 = 700.
    app.m_b2bDistanceW = 10.0;
    // s 20, origin (600, 288): the soil between the faces 200 px wide; the
    // centre line at 700 with its "C" above y0 - 1.3083 x 120 = 131 (at 106).
    fw::RecordingDC b({1000, 600});
    DrawPulloutSketch(b, app, 1000, 600, 0, 102, false, 1.0, 5.5);
    const fw::RecordedItem* c = b.FindText("C");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->points[0], (fw::Point{695, 106}));
    // The centre line is drawn as separate strokes, so its vertical pieces at x = 700 are counted;
    // the width of 3 keeps other lines out.
    int dashes = 0;
    for (const fw::RecordedItem& it : b.Items())
        if (it.kind == fw::ItemKind::Line && it.pen.width == 3 && it.points[0].x == 700 && it.points[1].x == 700) ++dashes;
    EXPECT_EQ(dashes, 5);

    // Superimposed: the lower wall H2 + E, the upper wall set back; a bench
    // without rise gives the toe, the top of the lower face (288 - 70), the
    // bench at 600 and at the upper face (620), the top of the upper face
    // (218 - 2.5 x 20), the crest, the edge and the corner.
    app.m_structureKind = STRUCTURE_SUPERIMPOSED;
    app.m_superH1 = 2.5;
    app.m_superH2 = 3.0;
    app.m_superOffset = 1.0;
    // With no rise the bench is level, so the top of the lower face and the start of the bench
    // fall on the same pixel, and the bench stays at 218 up to the upper face.
    app.m_superBackslopeRise2 = 0.0;
    fw::RecordingDC sp({1000, 600});
    DrawPulloutSketch(sp, app, 1000, 600, 0, 102, false, 1.0, 5.5);
    const fw::RecordedItem* soil = nullptr;
    // The soil is found by its fill colour. The loop does not stop at a match, so the last such
    // polygon counts.
    for (const fw::RecordedItem& it : sp.Items())
        if (it.kind == fw::ItemKind::Polygon && it.brush.color == fw::RGB(166, 202, 240)) soil = &it;
    ASSERT_NE(soil, nullptr);
    // Fatal, because the checks below index into the points.
    ASSERT_EQ(soil->points.size(), 8u);
    EXPECT_EQ(soil->points[1], (fw::Point{600, 218})) << "hL = (3 + 0.5) x 20 = 70";
    EXPECT_EQ(soil->points[3], (fw::Point{620, 218})) << "the upper face 1 m back";
    // 2.5 m is 50 px, so the upper face ends at 218 - 50 = 168.
    EXPECT_EQ(soil->points[4], (fw::Point{620, 168})) << "2.5 m tall";
}

TEST_F(PulloutScreensTest, SketchWithoutHeightOrWidthEnds)
{
    HandSetMetalWall();
    app.m_deadSurcharge = 10.0;
    // The height is this embedment plus the height passed as the last argument. The wall height in
    // the state is still 5.5, so the 0.0 passed below is what brings the sum to zero.
    app.m_embedment = 0.0;
    // H + E = 0: the title band only.
    fw::RecordingDC flat({1000, 600});
    DrawPulloutSketch(flat, app, 1000, 600, 0, 1, true, 1.0, 0.0);
    EXPECT_EQ(flat.Count(fw::ItemKind::Line), 0);
    EXPECT_EQ(flat.Count(fw::ItemKind::FillRect), 1);
    // A client width of 0: the surcharge step is 0 and the paint still ends.
    app.m_embedment = 0.5;
    fw::RecordingDC narrow({0, 600});
    DrawPulloutSketch(narrow, app, 0, 600, 0, 1, true, 1.0, 5.5);
    // Nothing is left to compare: getting here is the result, since a surcharge loop advancing by
    // 0 would never return.
    SUCCEED();
}

} // namespace
} // namespace kolv::test
