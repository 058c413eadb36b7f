// The external stability screens opened by name, as the navigator and the
// layout screens open them, on the results of real DESIGN and ANALYSIS
// runs: grids, labels, visibility, views, the detail of a chosen level and
// the point-load note, in SI and Imperial units.

#include "manager/run/RunFixture.h"

#include "framework/core/Format.h"
#include "framework/core/DataFolder.h"
#include "framework/core/RecordingLauncher.h"
#include "framework/gfx/RecordingDC.h"
#include "framework/print/RecordingPrintService.h"
#include "framework/ui/Control.h"
#include "results/external/CDirectSlidSynergy.h"
#include "results/external/CDirectSliding.h"
#include "results/external/CEccentricSynergy.h"
#include "results/external/CEccentricity.h"
#include "results/external/CExternalTables.h"
#include "results/external/ExternalScreens.h"
#include "support/TestEnv.h"

#include <filesystem>
#include <functional>

namespace kolv::test {
namespace {

using fw::headless::Driver;

// One request to open a detail dialog, kept with a copy of its arguments. The copy lets a test
// check the arguments after the click that made the request has returned.
struct Detail {
    std::string name;
    fw::DialogArgs args;
};

// Fixture that calculates a real wall, then opens the result screens by their registered names and
// drives them through a Driver. The results live in app, so a test can overwrite single values
// between RunProject and Open to force a tie, an extreme or an exceeded limit, and the screen then
// shows those values without a new run.
class ExternalScreensTest : public RunTest {
protected:
    // Requests in the order they were made. They add up over several Open calls in one test, so a
    // test that counts them again clears the vector first or goes on from the former count.
    std::vector<Detail> details;

    void SetUp() override
    {
        RunTest::SetUp();
        RegisterExternalScreens();
        for (const char* name : {"CM100Grid", "CM100GridEC"})
            fw::RegisterDialog(name, [this, name](fw::DialogArgs& args) {
                details.push_back({name, args});
                return fw::IDOK;
            });
    }
    void TearDown() override
    {
        // The recorders hold a pointer to this fixture, and GoogleTest builds a new fixture per
        // test. Leaving them registered would let a later opening write into a destroyed object,
        // so an empty handler takes their place here.
        fw::RegisterDialog("CM100Grid", {});
        fw::RegisterDialog("CM100GridEC", {});
        RunTest::TearDown();
    }

    // A run of the quiet wall (five layers over 6 m) in the given set-up.
    void RunProject(int mode, int method, bool seismic, bool imperial, int structure = 0)
    {
        // Several tests call RunProject in a loop. Starting from the defaults keeps the structure,
        // units and seismic values of one round out of the next; the quiet wall and then the
        // arguments are laid over them, so the order of these steps matters.
        app.ResetToDefaults();
        UseQuietWall(mode);
        app.m_designMethod = method;
        // The method is held twice, in the application state and in the run's own choice. Both get
        // the same value, so the run cannot work with one method while the screens label another.
        run.m_methodChoice = method;
        app.m_ncmaActive = method == METHOD_NCMA_1997 ? 1 : 0;
        if (method == METHOD_NCMA_1997) app.m_facingType = app.m_facingTypeAnl = FACING_MODULAR_BLOCKS;
        app.m_seismicNotApplicable = seismic ? 0 : 1;
        if (seismic) app.m_seismicA = 0.2;
        app.m_unitSystem = imperial ? UNITS_IMPERIAL : UNITS_SI;
        // Structure 0 leaves the geometry as the quiet wall set it. Any other value has to switch
        // the geometry to complex as well, because the structure kind is ignored for a simple
        // wall.
        if (structure != 0) {
            app.m_geometryKind = GEOMETRY_COMPLEX;
            app.m_structureKind = structure;
            // Under A = 0.2 a trapezoidal backslope may rise at most phi less
            // atan(Am) = 30 - atan(0.2 x 1.25) = 15.96 degrees (Error 678).
            if (seismic && structure == STRUCTURE_TRAPEZOIDAL) app.m_trapBackslope = 15.0;
        }
        // Dialogs without a script are let through while the calculation runs and no longer. The
        // permission is withdrawn before the test opens its screens, so an unexpected dialog there
        // is not passed over.
        S().AllowUnscripted(true);
        // The count asserted below must belong to this run alone. Without the clear, the second
        // round of a loop would find two entries and fail although its run succeeded.
        m_screens.clear();
        run.OnRun();
        S().AllowUnscripted(false);
        // A failed ASSERT leaves RunProject but not the test that called it, which goes on with
        // the results then in app. The message numbers are printed here because they tell why the
        // run stopped.
        ASSERT_EQ(m_screens.size(), 1u) << "the run reached its results; messages: " << ::testing::PrintToString(MessageNumbers());
        // The tests loop over rows 1 to n and use index n for the top level. With no layers the
        // loops would pass without checking a single row.
        ASSERT_GT(app.m_layoutLayerCount, 0);
    }

    // Opens a screen by name and runs `act` on it while it is shown.
    template <class Dlg>
    void Open(const char* className, const char* resourceName, const std::function<void(Dlg&, Driver&)>& act)
    {
        bool shown = false;
        // The script has to be in place before OpenDialog, since the handler runs inside that call
        // while the screen is up. For the same reason the references it captures to shown and act
        // are still valid.
        S().OnDialog(resourceName, [&](Driver& d) {
            shown = true;
            // The cast checks that the class name leads to the expected C++ class and not merely
            // to a dialog with the same resource name.
            auto* dlg = dynamic_cast<Dlg*>(&d.Dialog());
            ASSERT_TRUE(dlg);
            act(*dlg, d);
            // A test may close the screen itself inside act, so OK is clicked only on a dialog
            // that is still open.
            if (d.IsOpen()) d.Click(fw::IDOK);
        });
        fw::DialogArgs args;
        // The two required-length screens receive a starting m_selectedLevel from their caller,
        // while the other screens and tables are opened here with empty arguments.
        if (std::string_view(className) == "CDirectSliding" || std::string_view(className) == "CEccentricity")
            args.Set("m_selectedLevel", 102);
        fw::OpenDialog(className, args);
        // The checks of a test sit inside act. If the name opened nothing, or another resource,
        // act would not run and its checks would be skipped silently; this line turns that into a
        // failure.
        EXPECT_TRUE(shown) << className;
    }

    // Two decimals, as the screens show lengths. The unit factor has to be applied before the
    // rounding: 4.126 m gives 13.5367 and "13.54" ft, whereas converting the rounded 4.13 m would
    // give "13.55".
    static std::string F2(double v) { return fw::Format("%.2f", v); }
};

TEST_F(ExternalScreensTest, DirectSlidingShowsTheRequiredLengthsOfADesignRun)
{
    // Each of the four combinations gets its own run, because the seismic switch changes the
    // results and not just the labels.
    for (bool imperial : {false, true})
        for (bool seismic : {false, true}) {
            SCOPED_TRACE(std::string(imperial ? "Imperial" : "SI") + (seismic ? " seismic" : " static"));
            RunProject(MODE_DESIGN, METHOD_AASHTO_2002, seismic, imperial);
            // The results in app stay in metres in both unit systems and the screen converts them
            // for display. Expected lengths are therefore multiplied by this factor, while safety
            // factors, which have no unit, are not.
            const double lf = imperial ? 3.28084 : 1.0;
            const int n = app.m_layoutLayerCount;
            Open<CDirectSliding>("CDirectSliding", "IDD_DIRECT_SLIDING", [&](CDirectSliding& dlg, Driver& d) {
                EXPECT_EQ(dlg.GetWindowText(), "  Direct Sliding -- AASHTO 2002 (ASD)");
                EXPECT_EQ(d.Text(1509), "Minimum specified Fs against direct sliding = 1.500");
                EXPECT_EQ(d.Text(1512), seismic ? "Minimum seismic Fs against direct sliding = " +
                                                      fw::Format("%.3f", app.m_slidingSearchSeismicScalars[2])
                                                : "Minimum seismic Fs against direct sliding = \"N/A\"");
                // Entry 1 of both scalar arrays is a length and takes the unit factor. Entry 2 of
                // the seismic one, used above, is a required Fs and is printed unscaled with three
                // decimals.
                EXPECT_EQ(d.Text(1510), F2(app.m_slidingSearchStaticScalars[1] * lf));
                EXPECT_EQ(d.Text(1511), seismic ? F2(app.m_slidingSearchSeismicScalars[1] * lf) : "N/A");
                EXPECT_EQ(d.Text(1456), imperial ? "[ft]" : "[m]");
                // Without a seismic case the unit label holds one blank and is not empty, so the
                // comparison has to be with " ".
                EXPECT_EQ(d.Text(1478), seismic ? (imperial ? "[ft]" : "[m]") : " ");
                EXPECT_EQ(d.Text(1641), "Required static length along foundation interface is");
                EXPECT_EQ(d.Text(1513), F2(app.m_reqLengthSlidingStatic[0] * lf));
                // These buttons choose between the static, seismic and minimum views. A
                // static-only project has nothing to switch to, so they stay visible but are
                // disabled.
                for (int id : {1528, 1529, 1530}) EXPECT_EQ(d.IsEnabled(id), seismic) << id;
                for (int id : {2391, 1681, 2026}) EXPECT_FALSE(d.IsVisible(id)) << id;
                EXPECT_FALSE(d.IsVisible(2346)) << "the resource name is hidden by default";

                const fw::Grid& g = dlg.Sheet().Grid();
                // Header rows have negative numbers: the six of them run from -1000 to -995, and
                // data rows start at 1. The foundation interface has no data row; its value stands
                // in the text of row -1000, beside the corner "0".
                EXPECT_EQ(g.ColHeaderRows(), 6);
                EXPECT_EQ(g.CellText(0, -1000), "0");
                EXPECT_EQ(g.CellText(0, -998), "LAYER #");
                EXPECT_EQ(g.CellText(2, -998), "Required Minimum Length");
                EXPECT_EQ(g.CellText(1, -995), imperial ? "[ft.]" : "[m]");
                EXPECT_EQ(g.CellText(1, -1000), "Required length based on static sliding along\n"
                                                "reinforced and foundation soils interface, " +
                                                    F2(app.m_reqLengthSlidingStatic[0] * lf) +
                                                    (imperial ? " [ft]" : " [m]"));
                EXPECT_EQ(g.MaxRows(), n);
                for (int r = 1; r <= n; ++r) {
                    // The arrays are offset against each other. Elevations are stored from index
                    // 0, but the required lengths keep the interface at index 0 and layer r at
                    // index r, so row 1 reads elevation 0 and length 1.
                    EXPECT_EQ(g.CellText(1, r), F2(app.m_layoutElevation[r - 1] * lf));
                    EXPECT_EQ(g.CellText(2, r), F2(app.m_reqLengthSlidingStatic[r] * lf));
                    EXPECT_EQ(g.CellText(3, r), "N/A") << "a single type";
                    EXPECT_EQ(g.CellText(4, r), "---");
                    EXPECT_EQ(g.StyleAt(2, r).align, fw::HAlign::Center);
                }
            });
        }
}

TEST_F(ExternalScreensTest, DirectSlidingViewsAndTheDetailOfAChosenLevel)
{
    RunProject(MODE_DESIGN, METHOD_AASHTO_2002, true, false);
    // A tie at the interface makes the seismic length the prevailing one.
    app.m_reqLengthSlidingSeismic[0] = app.m_reqLengthSlidingStatic[0] = 4.2;
    // Level 2 gets a seismic length larger than its static 5.0. The cell then reads "5.50" in the
    // seismic view and also in the minimum view, which takes the larger of the two.
    app.m_reqLengthSlidingSeismic[2] = 5.5;
    app.m_reqLengthSlidingStatic[2] = 5.0;
    // Total height from the foundation to the top. A detail receives the height of the mass above
    // its level: all of Hd for the interface, and Hd less the elevation for a layer.
    const double Hd = app.m_embedment + app.m_wallHeight;
    Open<CDirectSliding>("CDirectSliding", "IDD_DIRECT_SLIDING", [&](CDirectSliding& dlg, Driver& d) {
        // The corner "0": the interface, static view.
        d.ClickCell(2362, 0, -999);
        // The size is asserted before details[0] is read. A failure returns from this lambda
        // alone, so Open still closes the screen.
        ASSERT_EQ(details.size(), 1u);
        EXPECT_EQ(details[0].name, "CM100Grid");
        // A layer is passed twice, as a zero-based m_layer and as the number shown to the user.
        // Layer 3 goes out as 2 and "3"; the interface, which is no layer, goes out as -1 and "0".
        EXPECT_EQ(details[0].args.Int("m_layer"), -1);
        EXPECT_EQ(details[0].args.Text("m_layerText"), "0");
        EXPECT_DOUBLE_EQ(details[0].args.Value("m_massLength"), 4.2);
        EXPECT_DOUBLE_EQ(details[0].args.Value("m_massHeight"), Hd);
        EXPECT_EQ(details[0].args.Int("m_condition"), 1);
        EXPECT_EQ(details[0].args.Text("m_source"), "RESULTS");
        // This is the value once the detail has opened, and with it in place neither the repaint
        // nor the resize below opens the detail a second time.
        EXPECT_EQ(dlg.m_selectedLevel, -2);
        // Repaints do not open it again.
        dlg.Invalidate();
        d.Resize(900, 640);
        EXPECT_EQ(details.size(), 1u);

        // Row 3 in the seismic view: layer 3 with its seismic length.
        d.Click(1529);
        EXPECT_EQ(dlg.Sheet().Grid().CellText(2, 2), "5.50");
        // A click in column 0 opens the detail at once, unlike the click in column 2 further down.
        // The view in force decides what is sent: condition 2 and the seismic length here,
        // condition 1 and the static length above.
        d.ClickCell(2362, 0, 3);
        ASSERT_EQ(details.size(), 2u);
        EXPECT_EQ(details[1].args.Int("m_layer"), 2);
        EXPECT_EQ(details[1].args.Text("m_layerText"), "3");
        EXPECT_DOUBLE_EQ(details[1].args.Value("m_massLength"), app.m_reqLengthSlidingSeismic[3]);
        EXPECT_DOUBLE_EQ(details[1].args.Value("m_massHeight"), Hd - app.m_layoutElevation[2]);
        EXPECT_EQ(details[1].args.Int("m_condition"), 2);

        // The minimum view: the larger length per level, seismic label on a
        // tie, a blank hint and no detail from a click.
        d.Click(1530);
        EXPECT_EQ(d.Text(1641), "Required seismic length along foundation interface is");
        EXPECT_EQ(d.Text(1513), "4.20");
        EXPECT_EQ(d.Text(1519), " ");
        EXPECT_EQ(dlg.Sheet().Grid().CellText(2, 2), "5.50");
        EXPECT_EQ(dlg.Sheet().Grid().CellText(1, -1000),
                  "Longest required length based on static/seismic sliding along reinforced and foundation soils "
                  "interface, 4.20 [m]");
        d.ClickCell(2362, 0, 1);
        EXPECT_EQ(details.size(), 2u);
    });

    // A click on a data cell only records the level; the next repaint (a
    // change of view) opens its detail.
    details.clear();
    Open<CDirectSliding>("CDirectSliding", "IDD_DIRECT_SLIDING", [&](CDirectSliding& dlg, Driver& d) {
        d.ClickCell(2362, 2, 4);
        EXPECT_TRUE(details.empty());
        // Row 4 is recorded as level 3, counted from zero. The level waits in this field until the
        // next paint, which uses the view chosen by then.
        EXPECT_EQ(dlg.m_selectedLevel, 3);
        d.Click(1529);
        ASSERT_EQ(details.size(), 1u);
        EXPECT_EQ(details[0].args.Text("m_layerText"), "4");
    });
}

TEST_F(ExternalScreensTest, DirectSlidSynergyOnAnalysisAndDesignLayouts)
{
    // The screen serves both modes but differs in its labels, in one button and in the layer type
    // column. Both runs are in Imperial units, so a missing conversion would show in the lengths.
    for (int mode : {MODE_ANALYSIS, MODE_DESIGN}) {
        SCOPED_TRACE(mode == MODE_DESIGN ? "DESIGN" : "ANALYSIS");
        RunProject(mode, METHOD_AASHTO_2002, true, true);
        const int n = app.m_layoutLayerCount;
        const double lf = 3.28084;
        // The smallest values search the interface and the top level too.
        app.m_slidingFsStatic[0] = 0.8123;
        // The two minima are put at opposite ends, static at index 0 and seismic at index n. A
        // search that left out the interface or the top level would miss one of them. Both must
        // lie below the values the run itself produced.
        app.m_slidingFsSeismic[n] = 0.7001;
        // Changed after the run, so the results stay as calculated and only the screen reacts.
        // Modular blocks bring up control 2501 in ANALYSIS mode, while in DESIGN mode it stays
        // hidden with the same facing.
        app.m_facingType = FACING_MODULAR_BLOCKS;
        Open<CDirectSlidSynergy>("CDirectSlidSynergy", "IDD_DIRECTS_SYNERGY", [&](CDirectSlidSynergy& dlg, Driver& d) {
            EXPECT_EQ(d.Text(1642), "0.812");
            EXPECT_EQ(d.Text(1643), "0.700");
            EXPECT_EQ(d.Text(1841), "Smallest static  Fs  for direct sliding is");
            if (mode == MODE_ANALYSIS) {
                EXPECT_EQ(d.Text(1654), "");
                EXPECT_EQ(d.Text(1655), "");
                EXPECT_FALSE(d.IsVisible(1814));
                EXPECT_TRUE(d.IsVisible(2501)) << "modular blocks, method 2, no NCMA";
            } else {
                EXPECT_EQ(d.Text(1654), "Minimum specified Fs against direct sliding = 1.500");
                // The seismic requirement is 75 percent of the static one for this method: 0.75 x
                // 1.5 = 1.125.
                EXPECT_EQ(d.Text(1655), "Minimum seismic Fs against direct sliding = 1.125");
                EXPECT_FALSE(d.IsVisible(2501));
            }
            EXPECT_EQ(d.Text(1513), F2(app.m_bearingBaseLengthStatic * lf));
            EXPECT_EQ(d.Text(1475), "[ft]");
            EXPECT_TRUE(d.IsVisible(1843));
            const fw::Grid& g = dlg.Sheet().Grid();
            EXPECT_EQ(g.CellText(3, -998), "Fs\nStatic");
            EXPECT_EQ(g.CellText(1, -995), "[ft.]");
            EXPECT_EQ(g.CellText(1, -1000), "Fs along reinforced and foundation soils interface\nStatic Fs = 0.812" +
                                                std::string("   Seismic Fs = ") +
                                                fw::Format("%.3f", app.m_slidingFsSeismic[0]));
            for (int r = 1; r <= n; ++r) {
                // Layer lengths count from index 0 and safety factors from the interface at index
                // 0, so one row uses r - 1 for the first and r for the second.
                EXPECT_EQ(g.CellText(2, r), F2(app.m_layoutLength[r - 1] * lf));
                EXPECT_EQ(g.CellText(3, r), F2(app.m_slidingFsStatic[r]));
                EXPECT_EQ(g.CellText(5, r), mode == MODE_ANALYSIS ? "1" : "N/A");
            }
            // The interface's detail takes the run's uniform length, a layer its own.
            d.ClickCell(2362, 0, -999);
            // A click on a data cell records its level without opening anything. If it opened a
            // detail, three requests would be counted below instead of two.
            d.ClickCell(2362, 3, 2);
            d.ClickCell(2362, 0, 2);
            ASSERT_EQ(details.size(), 2u);
            EXPECT_DOUBLE_EQ(details[0].args.Value("m_massLength"), app.m_layoutUniformLength * lf);
            EXPECT_EQ(details[0].args.Text("m_source"), "SYNERGY");
            EXPECT_DOUBLE_EQ(details[1].args.Value("m_massLength"), app.m_layoutLength[1] * lf);
            EXPECT_EQ(details[1].args.Text("m_layerText"), "2");
        });
        // The requests of the main screen are dropped so that the emptiness check below speaks for
        // the table alone. It also leaves the next mode starting from zero.
        details.clear();
        // The extended table shows the same grid, five rows more at a time.
        fw::Grid mainGrid, tableGrid;
        Open<CDirectSlidSynergy>("CDirectSlidSynergy", "IDD_DIRECTS_SYNERGY",
                                 [&](CDirectSlidSynergy& dlg, Driver& d) {
                                     // Both grids are copied while their dialogs are open. The
                                     // comparison comes after both have closed, when references
                                     // into them would no longer be valid.
                                     mainGrid = dlg.Sheet().Grid();
                                     // The table is shown from within the click on 1843, so its
                                     // script must be set before that click. The main screen's
                                     // handler is still running meanwhile.
                                     S().OnDialog("IDD_DIRECTS_SYNERGY_TABLE", [&](Driver& t) {
                                         auto& table = dynamic_cast<CDirectSlidSynergyTable&>(t.Dialog());
                                         tableGrid = table.Sheet().Grid();
                                         EXPECT_EQ(table.GetWindowText(), "Direct Sliding -- Extended Table");
                                         t.ClickCell(2362, 0, 1);
                                         t.Click(fw::IDOK);
                                     });
                                     d.Click(1843);
                                 });
        EXPECT_TRUE(details.empty()) << "the table opens no detail";
        // Starting at -1000 takes in the header rows as well as the data, so the table has to
        // repeat the titles, the units and the interface text too.
        for (int r = -1000; r <= n; ++r)
            for (int c = 0; c <= 6; ++c) EXPECT_EQ(tableGrid.CellText(c, r), mainGrid.CellText(c, r)) << c << " " << r;
        EXPECT_EQ(tableGrid.VisibleRows(), 20);
        EXPECT_EQ(mainGrid.VisibleRows(), 5);
    }
}

TEST_F(ExternalScreensTest, StaticOnlyProjectsReadNotApplicable)
{
    RunProject(MODE_ANALYSIS, METHOD_AASHTO_98, false, false);
    const int n = app.m_layoutLayerCount;
    Open<CDirectSlidSynergy>("CDirectSlidSynergy", "IDD_DIRECTS_SYNERGY", [&](CDirectSlidSynergy& dlg, Driver& d) {
        EXPECT_EQ(d.Text(1643), "N/A");
        EXPECT_EQ(d.Text(1475), " ");
        EXPECT_EQ(dlg.Sheet().Grid().CellText(4, n), "N/A");
        // The interface text drops its seismic part altogether for a static-only project, unlike
        // the cells and fields, which read "N/A".
        EXPECT_EQ(dlg.Sheet().Grid().CellText(1, -1000).find("Seismic"), std::string::npos);
    });
    Open<CEccentricSynergy>("CEccentricSynergy", "IDD_ECCENTRIC_SYNERGY", [&](CEccentricSynergy& dlg, Driver& d) {
        EXPECT_EQ(d.Text(1646), "N/A");
        EXPECT_EQ(d.Text(1648), "N/A");
        EXPECT_EQ(dlg.Sheet().Grid().CellText(4, 1), "N/A");
        EXPECT_EQ(d.Text(2294), "Fs-overturning (along the base), static = " +
                                    F2(app.m_eccDetailStatic2.array[2][0]));
    });
    Open<CEccentricity>("CEccentricity", "IDD_ECCENTRICITY", [&](CEccentricity&, Driver& d) {
        EXPECT_EQ(d.Text(1539), "N/A");
        EXPECT_EQ(d.Text(1511), "N/A");
        EXPECT_EQ(d.Text(1457), " ");
    });
}

TEST_F(ExternalScreensTest, EccentricityScreensLimitsExtremesAndTheNegativeNote)
{
    RunProject(MODE_ANALYSIS, METHOD_AASHTO_2002, true, false);
    const int n = app.m_layoutLayerCount;
    // Extremes over absolute values, level 0 and level n included.
    for (int k = 0; k <= n; ++k) {
        // An even background of 0.05 replaces the calculated values, so the extremes depend only
        // on the three entries set next.
        app.m_eccEoverLStatic[k] = 0.05;
        app.m_eccEoverLSeismic[k] = 0.05;
    }
    app.m_eccEoverLStatic[0] = -0.0123;
    app.m_eccEoverLStatic[n] = 0.1500;
    // The sign must not count in the search. By absolute value the seismic maximum is 0.2500 at
    // level n; by signed value it would be the background 0.05, and -0.2500 would appear as the
    // minimum.
    app.m_eccEoverLSeismic[n] = -0.2500;
    Open<CEccentricSynergy>("CEccentricSynergy", "IDD_ECCENTRIC_SYNERGY", [&](CEccentricSynergy& dlg, Driver& d) {
        EXPECT_EQ(d.Text(1645), "0.1500");
        EXPECT_EQ(d.Text(1647), "0.0123");
        EXPECT_EQ(d.Text(1646), "0.2500");
        EXPECT_EQ(d.Text(1648), "0.0500");
        EXPECT_FALSE(d.IsVisible(1538)) << "ANALYSIS mode hides the allowable values";
        // The seismic -0.2500 is negative and beyond 0.1667, yet no note appears. This shows that
        // the seismic values are held to their own, larger limit.
        EXPECT_EQ(d.Text(1865), "") << "no value beyond its limit";
        EXPECT_EQ(d.Text(2294), "Fs-overturning (along the base), static/seimic = " +
                                    F2(app.m_eccDetailStatic2.array[2][0]) + " / " +
                                    F2(app.m_eccDetailSeismic2.array[2][0]));
        const fw::Grid& g = dlg.Sheet().Grid();
        EXPECT_EQ(g.CellText(0, -1000), "0");
        // The grid rounds e/L to three decimals, while the fields and the interface text show
        // four.
        EXPECT_EQ(g.CellText(3, n), "0.150");
        EXPECT_EQ(g.CellText(1, -1000),
                  "e/L along reinforced and foundation soils interface\nStatic e/L = -0.0123   Seismic e/L = 0.0500");
        d.ClickCell(2363, 0, 1);
        ASSERT_EQ(details.size(), 1u);
        EXPECT_EQ(details[0].name, "CM100GridEC");
        EXPECT_DOUBLE_EQ(details[0].args.Value("m_massLength"), app.m_layoutLength[0]);
    });

    // The note: an e/L beyond the limit (0.1667) that is negative, at any
    // level from 0 to n; a positive exceedance sets none.
    struct Case {
        int level;
        double eoL;
        bool seismicArray;
        bool note;
    };
    const Case cases[] = {{n, -0.20, false, true},  {0, -0.30, false, true}, {2, 0.30, false, false},
                          {n, -0.40, true, true},   {1, -0.30, true, false}, {1, -0.10, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // All levels are reset for each case. Otherwise the -0.40 of the fourth case would stay in
        // the seismic array and set the note in the fifth, which expects none.
        for (int k = 0; k <= n; ++k) app.m_eccEoverLStatic[k] = app.m_eccEoverLSeismic[k] = 0.05;
        (c.seismicArray ? app.m_eccEoverLSeismic : app.m_eccEoverLStatic)[c.level] = c.eoL;
        // Seismic limit 0.33: -0.30 stays inside it.
        EXPECT_EQ(HasNegativeEccentricityBeyondLimit(app, n, 0.1667, 0.33), c.note);
    }
    // The last case leaves no value beyond its limit, so the note on the screen comes from this
    // entry: -0.2 is negative and its size exceeds 0.1667.
    app.m_eccEoverLStatic[n] = -0.2;
    Open<CEccentricSynergy>("CEccentricSynergy", "IDD_ECCENTRIC_SYNERGY", [&](CEccentricSynergy&, Driver& d) {
        EXPECT_EQ(d.Text(1865), "NOTE:  Though some prescribed eccentricities are exceeded, their values are negative "
                                "(click on Numeral Button to realize the engineering significance)");
    });
}

TEST_F(ExternalScreensTest, EccentricityDesignScreenViewsAndDeviationButtons)
{
    RunProject(MODE_DESIGN, METHOD_AASHTO_2007, true, true);
    const double lf = 3.28084;
    Open<CEccentricity>("CEccentricity", "IDD_ECCENTRICITY", [&](CEccentricity& dlg, Driver& d) {
        EXPECT_EQ(dlg.GetWindowText(), "  Eccentricity -- AASHTO 2007-2010 (LRFD)");
        EXPECT_EQ(d.Text(1538), "0.2500");
        EXPECT_EQ(d.Text(1539), "0.4000");
        EXPECT_TRUE(d.IsVisible(1681));
        EXPECT_TRUE(d.IsVisible(2025));
        EXPECT_FALSE(d.IsVisible(2026));
        const double Ls = app.m_eccSearchStaticScalars[1] * lf, Lq = app.m_eccSearchSeismicScalars[1] * lf;
        // The field takes the larger of the static and seismic lengths, whichever view is chosen;
        // the static view is still in force here.
        EXPECT_EQ(d.Text(1523), F2(std::max(Ls, Lq)));
        const fw::Grid& g = dlg.Sheet().Grid();
        EXPECT_EQ(g.CellText(1, -1000),
                  "Required length based on static eccentricity at the reinforced and foundation soils interface, " +
                      F2(app.m_reqLengthEccStatic[0] * lf) + " [ft]");
        d.Click(1529);
        // g refers to the live grid of the screen, so after the switch to the seismic view it
        // returns the new lengths without being fetched again.
        EXPECT_EQ(g.CellText(2, 1), F2(app.m_reqLengthEccSeismic[1] * lf));
        // The deviation note of e/L at the layers.
        S().OnDialog("IDD_DEVIATION_EoL", [](Driver& n) { n.Click(fw::IDOK); });
        d.Click(2025);
        d.ClickCell(2363, 0, 2);
        ASSERT_EQ(details.size(), 1u);
        EXPECT_EQ(details[0].args.Int("m_condition"), 2);
        EXPECT_DOUBLE_EQ(details[0].args.Value("m_massLength"), app.m_reqLengthEccSeismic[2] * lf);
    });
    // The scripted handler checks nothing itself. The list of dialogs that were shown is what
    // proves that button 2025 brought up the deviation note.
    const std::vector<std::string> names = S().DialogNames();
    EXPECT_NE(std::find(names.begin(), names.end(), "IDD_DEVIATION_EoL"), names.end());
}

TEST_F(ExternalScreensTest, PointLoadNoteShowsOncePerOpening)
{
    RunProject(MODE_ANALYSIS, METHOD_AASHTO_2002, false, false);
    // The point load is added after the run. The results do not contain it; it is there for the
    // check each screen makes when it opens.
    app.m_hasPointLoad = 1;
    app.m_pointD = 0.5; // within the base length
    int notes = 0;
    // The script stays valid for any number of openings, so a repeated note would raise the count
    // and fail the comparison below instead of meeting no script.
    S().OnDialog("IDD_DESIGN_DS_POINT", [&](Driver& d) {
        ++notes;
        d.Click(fw::IDOK);
    }, fw::headless::Times::Always);
    Open<CDirectSlidSynergy>("CDirectSlidSynergy", "IDD_DIRECTS_SYNERGY", [&](CDirectSlidSynergy& dlg, Driver& d) {
        dlg.Invalidate();
        d.Resize(950, 650);
        // Together with the repaint and the resize above, this gives the open screen three
        // occasions to show the note again.
        d.ClickCell(2362, 0, 1);
    });
    EXPECT_EQ(notes, 1);
    // Beyond the base length: no note.
    app.m_pointD = 100.0;
    Open<CEccentricSynergy>("CEccentricSynergy", "IDD_ECCENTRIC_SYNERGY", [&](CEccentricSynergy&, Driver&) {});
    EXPECT_EQ(notes, 1);
}

TEST_F(ExternalScreensTest, EveryMethodCaptionsAndButtons)
{
    struct Case {
        int method;
        const char* suffix;
    };
    const Case cases[] = {{METHOD_AASHTO_98, " -- AASHTO 98 / Demo 82  (ASD)"},
                          {METHOD_NCMA_1997, " -- NCMA Procedure"},
                          {METHOD_AASHTO_2007, " -- AASHTO 2007-2010 (LRFD)"},
                          {METHOD_AASHTO_2017, " -- AASHTO 2017-2020"},
                          {METHOD_STIFFNESS_2020, " -- Stiffness Method 2020"}};
    for (const Case& c : cases)
        for (int mode : {MODE_DESIGN, MODE_ANALYSIS}) {
            SCOPED_TRACE(std::to_string(c.method) + (mode == MODE_DESIGN ? " DESIGN" : " ANALYSIS"));
            RunProject(mode, c.method, true, false);
            // LRFD methods change several things together: labels read CDR instead of Fs, the
            // required static value is 1.000 instead of 1.500, the seismic share is 100 instead of
            // 75 percent, and the allowable e/L is 0.2500 instead of 0.1667.
            const bool lrfd = IsLrfdMethod(c.method);
            // The comparison relies on the numeric order of the method constants: AASHTO 2017 and
            // those above it have no extended table button. A constant inserted into that order
            // would shift this expectation.
            const bool method56 = c.method >= METHOD_AASHTO_2017;
            Open<CDirectSlidSynergy>("CDirectSlidSynergy", "IDD_DIRECTS_SYNERGY", [&](CDirectSlidSynergy& dlg, Driver& d) {
                EXPECT_EQ(dlg.GetWindowText(), std::string("  Direct Sliding") + c.suffix);
                EXPECT_EQ(d.IsVisible(1843), !method56);
                EXPECT_EQ(d.IsVisible(1681), lrfd);
                EXPECT_EQ(d.IsVisible(2281), c.method == METHOD_NCMA_1997);
                EXPECT_EQ(dlg.Sheet().Grid().CellText(3, -998), lrfd ? "CDR\nStatic" : "Fs\nStatic");
                EXPECT_DOUBLE_EQ(dlg.m_seismicRequiredPercent, lrfd ? 100.0 : 75.0);
            });
            Open<CEccentricSynergy>("CEccentricSynergy", "IDD_ECCENTRIC_SYNERGY", [&](CEccentricSynergy& dlg, Driver& d) {
                EXPECT_EQ(dlg.GetWindowText(), std::string("  Eccentricity") + c.suffix);
                EXPECT_EQ(d.IsVisible(1843), !method56);
                EXPECT_EQ(d.Text(1538), lrfd ? "0.2500" : "0.1667");
            });
            // The two required-length screens show what a DESIGN run searched for, so they are
            // opened in that mode alone.
            if (mode == MODE_DESIGN) {
                Open<CDirectSliding>("CDirectSliding", "IDD_DIRECT_SLIDING", [&](CDirectSliding& dlg, Driver& d) {
                    EXPECT_EQ(dlg.GetWindowText(), std::string("  Direct Sliding") + c.suffix);
                    EXPECT_EQ(d.IsVisible(2391), lrfd);
                    EXPECT_EQ(d.Text(1509), lrfd ? "Minimum specified CDR against direct sliding = 1.000"
                                                 : "Minimum specified Fs against direct sliding = 1.500");
                });
                Open<CEccentricity>("CEccentricity", "IDD_ECCENTRICITY", [&](CEccentricity& dlg, Driver&) {
                    EXPECT_EQ(dlg.GetWindowText(), std::string("  Eccentricity") + c.suffix);
                });
            }
        }
}

TEST_F(ExternalScreensTest, EveryWallKindDrawsOnEveryScreen)
{
    const std::string dir = OutputDir() + "/results/external";
    std::filesystem::create_directories(dir);
    const std::pair<int, const char*> kinds[] = {{0, "simple"},
                                                 {STRUCTURE_BRIDGE_ABUTMENT, "abutment"},
                                                 {STRUCTURE_SUPERIMPOSED, "superimposed"},
                                                 {STRUCTURE_TRAPEZOIDAL, "trapezoidal"},
                                                 {4, "back_to_back"}};
    for (const auto& [structure, name] : kinds)
        for (int mode : {MODE_DESIGN, MODE_ANALYSIS}) {
            // Trapezoidal walls are designed only: the run refuses to analyse them.
            if (structure == STRUCTURE_TRAPEZOIDAL && mode == MODE_ANALYSIS) continue;
            SCOPED_TRACE(std::string(name) + (mode == MODE_DESIGN ? " DESIGN" : " ANALYSIS"));
            RunProject(mode, METHOD_AASHTO_2002, true, false, structure);
            const bool b2b = structure == 4;
            // Shared by the four screens. It paints the open dialog once more into a recorder of
            // the same client size, so the picture can be examined and saved as drawn at the
            // dialog's real proportions.
            auto check = [&](CExternalScreen& dlg, Driver& d, const std::string& file) {
                EXPECT_EQ(d.IsVisible(2026), b2b);
                fw::RecordingDC dc({dlg.GetClientRect().Width(), dlg.GetClientRect().Height()});
                dlg.OnPaint(dc);
                // The letter marks the centre line between two walls back to back; its absence for
                // the other kinds matters as much as its presence here.
                EXPECT_EQ(dc.FindText("C") != nullptr, b2b);
                bool soil = false;
                for (const fw::RecordedItem& i : dc.Items())
                    if (i.kind == fw::ItemKind::Polygon && i.brush.color == fw::RGB(166, 202, 240)) soil = true;
                EXPECT_TRUE(soil);
                // The file name joins screen, mode and wall kind, so the pictures of one round do
                // not overwrite those of another. The required-length screens need no mode in
                // theirs, being opened in DESIGN alone.
                EXPECT_TRUE(dc.WriteSvg(dir + "/" + file + "_" + name + ".svg"));
            };
            const char* m = mode == MODE_DESIGN ? "design" : "analysis";
            Open<CDirectSlidSynergy>("CDirectSlidSynergy", "IDD_DIRECTS_SYNERGY", [&](CDirectSlidSynergy& dlg, Driver& d) {
                check(dlg, d, std::string("sliding_synergy_") + m);
            });
            Open<CEccentricSynergy>("CEccentricSynergy", "IDD_ECCENTRIC_SYNERGY", [&](CEccentricSynergy& dlg, Driver& d) {
                check(dlg, d, std::string("eccentric_synergy_") + m);
            });
            if (mode == MODE_DESIGN) {
                Open<CDirectSliding>("CDirectSliding", "IDD_DIRECT_SLIDING",
                                     [&](CDirectSliding& dlg, Driver& d) { check(dlg, d, "sliding"); });
                Open<CEccentricity>("CEccentricity", "IDD_ECCENTRICITY",
                                    [&](CEccentricity& dlg, Driver& d) { check(dlg, d, "eccentricity"); });
            }
        }
}

TEST_F(ExternalScreensTest, ExcelAndPrintTakeTheWholeGridWithItsTitle)
{
    RunProject(MODE_DESIGN, METHOD_AASHTO_2002, true, false);
    // Several types, one with a name longer than the old 49 characters.
    const std::string longName = "Geogrid of a maker whose product names run past fifty characters";
    app.m_spacingOption = SPACING_MULTIPLE;
    // Types are numbered from 1 but their names are stored from 0, so type 2 takes the name at
    // index 1. With multiple spacing, columns 3 and 4 show this number and name instead of "N/A"
    // and "---".
    for (int i = 0; i < app.m_layoutLayerCount; ++i) app.m_geoLayerType[i] = 2;
    app.m_reinfProductName[1] = longName;
    app.m_documentPath = "Not saved, yet";
    // The recorders take the place of the real launcher and printer while the scoped objects live.
    // They are declared before those objects because destruction runs in reverse: the replacement
    // has to end before its recorder goes.
    fw::RecordingLauncher launcher;
    fw::ScopedLauncher scopedLauncher{launcher};
    fw::RecordingPrintService service;
    fw::ScopedPrintService scopedPrint{service};
    const std::string folder = MakeTempDir("sliding-export");
    // The answer to the file dialog is queued before the screen opens, since the export button
    // asks for a path during the click.
    S().OnFileDialog(folder + "/sliding.xlsx");
    Open<CDirectSliding>("CDirectSliding", "IDD_DIRECT_SLIDING", [&](CDirectSliding& dlg, Driver& d) {
        EXPECT_EQ(dlg.Sheet().Grid().CellText(3, 1), "2");
        EXPECT_EQ(dlg.Sheet().Grid().CellText(4, 1), longName);
        d.Click(2383);
        d.Click(2384);
    });
    EXPECT_TRUE(std::filesystem::exists(folder + "/sliding.xlsx"));
    EXPECT_TRUE(std::filesystem::exists(fw::JoinDataPath(app.m_dataFolder, "temp_A.ss7")));
    ASSERT_NE(service.LastJob(), nullptr);
    const std::vector<std::string> texts = service.LastJob()->pages[0]->Texts();
    // The title is compared by its beginning only, leaving open what the page prints after "on".
    EXPECT_NE(std::find_if(texts.begin(), texts.end(),
                           [](const std::string& t) { return t.rfind("Summary of Direct Sliding Results (Static)  on  ", 0) == 0; }),
              texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Not saved, yet"), texts.end());
    // The long name whole, wrapped between its words in its cell.
    std::string printed;
    // A wrapped cell is recorded as several texts. Joining them with blanks restores the name if
    // it was broken between words; a break inside a word would leave a stray blank and the search
    // would fail.
    for (const std::string& t : texts) printed += t + " ";
    EXPECT_NE(printed.find(longName), std::string::npos) << printed;
}

TEST_F(ExternalScreensTest, SharedButtonsOpenTheirDialogsByTheRules)
{
    std::vector<std::string> opened;
    const char* names[] = {"CSoilLoadDisplay", "CSoilLoadDisplay_2020", "CInterParmShow", "CInterParmShowA",
                           "CInterParmMetalShow", "CInterParmMetalShowA", "CLRFD_Data", "CLRFD_Data_Stiff",
                           "CDirectSlidSynergyTable", "CRequiredFacingResist"};
    // Each target dialog is replaced by a recorder that notes its name. CRequiredFacingResist is
    // in none of the expected lists, so opening it would add an entry and fail the comparison.
    for (const char* name : names)
        fw::RegisterDialog(name, [&opened, name](fw::DialogArgs&) {
            opened.push_back(name);
            return fw::IDOK;
        });
    struct Case {
        int mode, method, kind;
        std::vector<std::string> expected; // SOIL1, INTERFACE, LOAD_FACT, LARGE_TABLE (when shown)
    };
    const Case cases[] = {
        {MODE_ANALYSIS, METHOD_AASHTO_2007, REINF_GEOGRID,
         {"CSoilLoadDisplay", "CInterParmShowA", "CLRFD_Data", "CDirectSlidSynergyTable"}},
        {MODE_DESIGN, METHOD_STIFFNESS_2020, REINF_GEOTEXTILE, {"CSoilLoadDisplay_2020", "CInterParmShow", "CLRFD_Data_Stiff"}},
        {MODE_ANALYSIS, METHOD_AASHTO_2017, REINF_METAL_STRIP, {"CSoilLoadDisplay_2020", "CInterParmMetalShowA", "CLRFD_Data"}},
        {MODE_DESIGN, METHOD_AASHTO_2007, REINF_METAL_STRIP,
         {"CSoilLoadDisplay", "CInterParmMetalShow", "CLRFD_Data", "CDirectSlidSynergyTable"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected[1]);
        // No calculation is needed here: the choice of dialog follows from mode, method and
        // reinforcement kind, which are set directly before the screen opens.
        app.m_mode = c.mode;
        app.m_designMethod = c.method;
        app.m_reinforcementKind = c.kind;
        opened.clear();
        Open<CDirectSlidSynergy>("CDirectSlidSynergy", "IDD_DIRECTS_SYNERGY", [&](CDirectSlidSynergy&, Driver& d) {
            // The order of these ids fixes the order of the names in the expected lists. Hidden
            // buttons are passed over, which is why the lists for the 2017 and stiffness methods
            // end after three entries, without the table.
            for (int id : {1679, 1680, 1681, 1843})
                if (d.IsVisible(id)) d.Click(id);
        });
        EXPECT_EQ(opened, c.expected);
    }
    // The recorders refer to the local vector opened, so they must be replaced before the function
    // returns and the vector is gone.
    for (const char* name : names) fw::RegisterDialog(name, {});
}

TEST_F(ExternalScreensTest, ExportFailureIsReported)
{
    RunProject(MODE_ANALYSIS, METHOD_AASHTO_2002, false, false);
    // The table is opened by its own name, without the main screen behind it, so it has to fill
    // its grid from app by itself.
    Open<CEccentricSynergyTable>("CEccentricSynergyTable", "IDD_ECCENTRIC_SYNERGY_TABLE",
                                 [&](CEccentricSynergyTable& dlg, Driver&) {
                                     EXPECT_EQ(dlg.Sheet().Grid().CellText(0, -1000), " ");
                                     EXPECT_EQ(dlg.GetDlgItem(2383)->GetBackgroundColor(), fw::RGB(192, 192, 192));
                                     // The folder does not exist, so the path is accepted by the
                                     // dialog but the file cannot be written.
                                     S().OnFileDialog(std::string("/nonexistent-folder/results.xls"));
                                     S().OnAnyMessageBox(fw::IDOK);
                                     // OnExcel returns false for a failed write and for a
                                     // cancelled dialog alike. The message box is what tells the
                                     // two apart, so it is given an answer before the call.
                                     EXPECT_FALSE(dlg.OnExcel());
                                     // A cancelled file dialog writes nothing and says nothing.
                                     S().OnFileDialog(std::nullopt);
                                     EXPECT_FALSE(dlg.OnExcel());
                                 });
    EXPECT_FALSE(S().MessageTexts().empty()) << "the failed export was told";
}

} // namespace
} // namespace kolv::test
