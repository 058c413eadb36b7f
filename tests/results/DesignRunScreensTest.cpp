// A DESIGN run as the user meets its end: the results dialog after the
// derivation, its ways out, the methods that go straight to the layout
// screen, the back-to-back notes, and the navigator, target-values and
// barrier screens with their tables.

#include "manager/run/RunFixture.h"

#include "framework/gfx/RecordingDC.h"
#include "framework/grid/Grid.h"
#include "results/ResultsPictures.h"
#include "results/CResultsBarrier.h"
#include "results/ResultsDialogs.h"
#include "results/design/CIntermResults.h"
#include "results/design/CRequiredDesignV.h"
#include "results/design/CStartResults.h"
#include "state/StateGlobalResults.h"

namespace kolv::test {
namespace {

using fw::headless::Driver;
using fw::headless::Times;

// Runs the real results dialogs, but replaces the screens they lead to with recorders that note
// the visit and return IDOK. A test scripts a dialog through S().OnDialog, starts it, then
// compares the recorded visits with the sequence it expects.
class DesignRunScreensTest : public RunTest {
protected:
    std::vector<ScreenVisit> m_opened; // screens of other subsystems, by class name
    int m_layoutHandsBack = -1;        // the layout screen's search flag on return; -1 as given

    void SetUp() override
    {
        RunTest::SetUp();
        RegisterResultsDialogs();
        for (const char* name : {"CDesignLayout", "CBearingCapacity", "CDirectSliding", "CEccentricity",
                                 "CInternalStability", "CInternalStabilMetal", "CConnection", "CConnectionMetal",
                                 "CPullout", "CPulloutMetal", "CSaveAsBitmap", "CNevAbout"}) {
            // The lambda copies name because the loop variable changes on each turn; the pointer
            // stays good since it points to a string literal. It also holds this, so the
            // registration must not outlive the fixture, which is why TearDown replaces it with an
            // empty one.
            fw::RegisterDialog(name, [this, name](fw::DialogArgs& args) {
                // The visit is recorded before the flag is handed back, so m_opened keeps the
                // arguments the caller sent in. The layout button test relies on this: its first
                // visit must still read 0 although the screen returns 1.
                m_opened.push_back({name, args, app.m_outsideRun});
                // The name is made a std::string so that == compares the text; on two plain
                // pointers it would compare addresses.
                if (m_layoutHandsBack >= 0 && std::string(name) == "CDesignLayout")
                    args.Set("m_globalSearchDone", m_layoutHandsBack);
                return fw::IDOK;
            });
        }
    }
    void TearDown() override
    {
        // The list repeats the names from SetUp and adds the results dialogs themselves. A
        // recorder added in SetUp needs its name here too, or its lambda stays registered with a
        // pointer to a fixture that is gone.
        for (const char* name : {"CStartResults", "CIntermResults", "CRequiredDesignV", "CResultsBarrier",
                                 "CDesignLayout", "CBearingCapacity", "CDirectSliding", "CEccentricity",
                                 "CInternalStability", "CInternalStabilMetal", "CConnection", "CConnectionMetal",
                                 "CPullout", "CPulloutMetal", "CSaveAsBitmap", "CNevAbout"})
            fw::RegisterDialog(name, {});
    }

    // Gives the class names in the order of opening, repeats included, so one comparison with a
    // full list catches a missing, an extra and a misplaced screen.
    std::vector<std::string> Opened() const
    {
        std::vector<std::string> names;
        for (const ScreenVisit& v : m_opened) names.push_back(v.name);
        return names;
    }
};

// Plays the same run once for each way out of the dialog. RETURN, Esc and the close box must all
// leave the same state behind and open no further screen.
TEST_F(DesignRunScreensTest, RunEndsOnTheResultsDialogWithItsResultsDerived)
{
    struct Way {
        const char* what;
        void (*leave)(Driver&);
    };
    const Way ways[] = {
        {"RETURN", [](Driver& d) { d.PressEnter(); }},
        {"Esc", [](Driver& d) { d.PressEscape(); }},
        {"close box", [](Driver& d) { d.Close(); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        // All ways share one app, so each pass starts from the defaults; otherwise the results
        // flag set by the pass before would still stand.
        app.ResetToDefaults();
        UseQuietWall(MODE_DESIGN);
        // This and the status below are set to the opposite of what is expected later, so the
        // checks pass only if the run itself changes them.
        app.m_resultsAvailable = 0;
        app.m_globalStatusStatic[0] = GLOBAL_STATUS_VALID;
        // The checks inside the handler run only if the dialog opens. Without this flag a run that
        // skipped the dialog would skip them unnoticed.
        bool shown = false;
        S().OnDialog("IDD_START_RESULTS", [&](Driver& d) {
            shown = true;
            // Derived before the dialog opened: AASHTO 2002 pullout Fs 1.5,
            // and the global results of an earlier search are gone.
            EXPECT_DOUBLE_EQ(app.m_requiredValueStatic[4][0], 1.5);
            EXPECT_EQ(app.m_globalStatusStatic[0], GLOBAL_STATUS_CLEARED);
            EXPECT_EQ(app.m_designFailEccentricity[0], 1);
            EXPECT_EQ(d.Dialog().GetTemplate().caption, "RESULTS");
            EXPECT_FALSE(d.IsVisible(2346)); // resource names hidden by default
            // Leaving comes last, since the handler reads the dialog's texts and controls while it
            // is still open.
            way.leave(d);
        });
        run.OnRun();
        EXPECT_TRUE(shown);
        EXPECT_EQ(app.m_resultsAvailable, 1);
        EXPECT_EQ(app.m_outsideRun, 1);
        EXPECT_TRUE(m_opened.empty());
    }
}

// The search flag makes a round trip. The first click sends 0 and the layout screen hands back 1;
// the second click sends that 1 on. OK then sets the dialog's own flag to 0, which the handler can
// still read because dlg is alive until the handler ends.
TEST_F(DesignRunScreensTest, LayoutButtonHandsTheSearchFlagBackAndForth)
{
    UseQuietWall(MODE_DESIGN);
    S().OnDialog("IDD_START_RESULTS", [&](Driver& d) {
        auto& dlg = dynamic_cast<CStartResults&>(d.Dialog());
        m_layoutHandsBack = 1; // a global search ran from the layout screen
        d.Click(1459);
        EXPECT_EQ(dlg.m_globalSearchDone, 1);
        d.Click(1459);
        d.Click(fw::IDOK);
        EXPECT_EQ(dlg.m_globalSearchDone, 0); // OK clears it
    });
    run.OnRun();
    ASSERT_EQ(Opened(), (std::vector<std::string>{"CDesignLayout", "CDesignLayout"}));
    EXPECT_EQ(m_opened[0].args.Int("m_globalSearchDone", -1), 0);
    EXPECT_EQ(m_opened[1].args.Int("m_globalSearchDone", -1), 1);
}

// Under these two methods the run opens the layout screen without showing IDD_START_RESULTS, yet
// it must still count as ended, with results available, just as after the dialog.
TEST_F(DesignRunScreensTest, Methods5And6GoStraightToTheLayoutScreen)
{
    for (int method : {METHOD_AASHTO_2017, METHOD_STIFFNESS_2020}) {
        SCOPED_TRACE(method);
        app.ResetToDefaults();
        UseQuietWall(MODE_DESIGN);
        app.m_designMethod = method;
        run.m_methodChoice = method;
        // Without clearing, the second method would find the layout visit of the first one in the
        // list, and the comparison with a single entry would fail. The dialog and message record
        // is emptied for the same reason.
        m_opened.clear();
        S().ClearRecord();
        // The answer is scripted only for the method that raises the note, in line with the
        // message numbers expected further down.
        if (method == METHOD_AASHTO_2017) S().OnMessage(1125, [](Driver& d) { d.PressEnter(); });
        run.OnRun();
        ASSERT_EQ(Opened(), std::vector<std::string>{"CDesignLayout"});
        EXPECT_EQ(m_opened[0].outsideRun, 1) << "ended as by OK before the layout screen";
        EXPECT_EQ(m_opened[0].args.Int("m_globalSearchDone", -1), 0);
        const std::vector<std::string> names = DialogNames();
        EXPECT_EQ(std::count(names.begin(), names.end(), "IDD_START_RESULTS"), 0);
        // Note 1125 follows the layout screen under method 5 only.
        EXPECT_EQ(MessageNumbers(), method == METHOD_AASHTO_2017 ? std::vector<int>{1125} : std::vector<int>{});
        EXPECT_EQ(app.m_resultsAvailable, 1);
    }
}

// Sets up three conditions at once, a layer too long, the symmetry flag and a tiny pullout Fs, and
// expects three notes in a fixed order. The second half removes all three and expects none.
TEST_F(DesignRunScreensTest, BackToBackNotesComeInTheirOrderBeforeTheLayout)
{
    UseQuietWall(MODE_DESIGN);
    app.m_geometryKind = GEOMETRY_COMPLEX;
    app.m_structureKind = STRUCTURE_BACK_TO_BACK;
    app.m_layoutLayerCount = 2;
    // One layer over the distance is enough: 12.0 exceeds 10, while the 4.0 of the next layer
    // stays within it.
    app.m_layoutLength[0] = 12.0; // beyond W = 10 m
    app.m_layoutLength[1] = 4.0;
    app.m_pulloutFsDesign[0] = app.m_pulloutFsDesign[1] = 0.00003; // below 4e-05
    for (const char* note : {"IDD_WARNING_WTW", "IDD_WTW_SYMMETRY_NOTE", "IDD_WTW_DESIGN_WEDGE"})
        S().OnDialog(note, [](Driver& d) { d.PressEnter(); });
    CStartResults dlg;
    // The flag belongs to the dialog object, not to the project, so it has to be set before
    // DoModal. The second dialog below is a new object and keeps its default.
    dlg.m_showSymmetryNote = 1;
    S().OnDialog("IDD_START_RESULTS", [&](Driver& d) {
        d.Click(1459);
        d.Click(fw::IDOK);
    });
    S().ClearRecord();
    dlg.DoModal();
    EXPECT_EQ(DialogNames(), (std::vector<std::string>{"IDD_START_RESULTS", "IDD_WARNING_WTW",
                                                       "IDD_WTW_SYMMETRY_NOTE", "IDD_WTW_DESIGN_WEDGE"}));
    EXPECT_EQ(Opened(), std::vector<std::string>{"CDesignLayout"});

    // Within the distance, no flags, pullout everywhere: no note at all.
    app.m_layoutLength[0] = 10.0;
    // The length just set equals W, so this also fixes the limit: exactly 10.0 still counts as
    // within. The pullout value of 1.0 is far above 4e-05 for both layers.
    app.m_pulloutFsDesign[0] = app.m_pulloutFsDesign[1] = 1.0;
    CStartResults quiet;
    S().OnDialog("IDD_START_RESULTS", [&](Driver& d) {
        d.Click(1459);
        d.Click(fw::IDOK);
    });
    S().ClearRecord();
    quiet.DoModal();
    EXPECT_EQ(DialogNames(), std::vector<std::string>{"IDD_START_RESULTS"});
}

TEST_F(DesignRunScreensTest, HeadingFollowsTheSpacingOption)
{
    // Painted in yellow on the grey, at 5 % of the client width, y = 0.
    app.m_spacingOption = SPACING_MULTIPLE;
    S().OnDialog("IDD_START_RESULTS", [&](Driver& d) {
        // The recording DC keeps each drawn item with its text, colour and points, so the painting
        // can be checked without comparing pixels.
        fw::RecordingDC dc;
        d.Dialog().Invalidate();
        d.Dialog().Paint(dc);
        const fw::RecordedItem* heading =
            dc.FindText("Design Based on Given Height and Strength of  Reinforcement Layers");
        // A failed ASSERT leaves only this lambda, not the whole test, but that is enough to keep
        // the null pointer from being read below.
        ASSERT_NE(heading, nullptr);
        EXPECT_EQ(heading->textColor, fw::RGB(255, 255, 0));
        // The cast cuts off the fraction, as the expected position does: a client width of 790
        // gives 39.5 and so x = 39. Rounding here would be one pixel off.
        EXPECT_EQ(heading->points[0].x, static_cast<int>(d.Dialog().GetClientSize().cx * 0.05));
        EXPECT_EQ(heading->points[0].y, 0);
        const fw::RecordedItem* words = dc.FindText("Minimum values required");
        ASSERT_NE(words, nullptr);
        EXPECT_EQ(words->textColor, fw::RGB(0, 0, 255));
        d.PressEnter();
    });
    CStartResults dlg;
    dlg.DoModal();

    // The wording for each option is checked directly, with no dialog open. The double space
    // before "Reinforcement" is part of the expected text.
    EXPECT_STREQ(CStartResults::HeadingText(SPACING_EQUAL_SINGLE),
                 "Design Based on Equally Spaced Single Type of  Reinforcement");
    EXPECT_STREQ(CStartResults::HeadingText(SPACING_OPTIMAL_SINGLE),
                 "Design Based on Optimal Spacing, Single Type of  Reinforcement");
    EXPECT_STREQ(CStartResults::HeadingText(SPACING_MULTIPLE),
                 "Design Based on Given Height and Strength of  Reinforcement Layers");
}

TEST_F(DesignRunScreensTest, ButtonFacesAreDrawnForEveryState)
{
    for (const std::string& name : results::ResultsPictureNames()) {
        const fw::Size size = results::ResultsPictureSize(name);
        // An ASSERT, because the size becomes the drawing rectangle below and an empty one would
        // make the remaining checks meaningless.
        ASSERT_GT(size.cx, 0) << name;
        fw::RecordingDC dc;
        EXPECT_TRUE(results::DrawResultsPicture(name, dc, {0, 0, size.cx, size.cy})) << name;
        EXPECT_GT(dc.Items().size(), 5u) << name;
    }
    fw::RecordingDC dc;
    // Picture names must match in full. "LAYOUT" alone is refused although "LAYOUTX" is drawn, and
    // a refusal is reported by the return value.
    EXPECT_FALSE(results::DrawResultsPicture("LAYOUT", dc, {0, 0, 10, 10}));
    EXPECT_FALSE(results::DrawResultsPicture("NVU", dc, {0, 0, 10, 10}));
    // The layout face names itself; a disabled face is grey.
    results::DrawResultsPicture("LAYOUTX", dc, {0, 0, 165, 100});
    ASSERT_NE(dc.FindText("LAYOUT"), nullptr);
    EXPECT_EQ(dc.FindText("LAYOUT")->textColor, fw::RGB(150, 150, 150));
}

// ---- The navigator.

TEST_F(DesignRunScreensTest, NavigatorOpensTheScreensOfTheKind)
{
    // The reinforcement kind decides which variant of a screen opens: metal strips lead to the
    // Metal classes, and the geogrid in the second half leads to CInternalStability from the same
    // button 1460.
    app.m_reinforcementKind = REINF_METAL_STRIP;
    app.m_facingType = FACING_SEGMENTAL_PANELS;
    app.m_seismicNotApplicable = 0;
    app.m_geometryKind = GEOMETRY_SIMPLE;
    app.m_liveSurcharge = 0.0;
    app.m_hasStripLoad = 1;
    app.m_stripPvLive[0] = 20.0; // a strip live load does not count here
    S().OnDialog("IDD_INTERM_RESULTS", [&](Driver& d) {
        EXPECT_TRUE(d.IsEnabled(1461));
        EXPECT_FALSE(d.IsVisible(2224));
        // The click order is the order of the expected list below: 1455 bearing capacity, 1456
        // direct sliding, 1457 eccentricity, 1460 internal stability, 1461 connection, 1458
        // pullout. The indices into m_opened further down depend on it.
        for (int id : {1455, 1456, 1457, 1460, 1461, 1458}) d.Click(id);
        d.PressEscape();
    });
    CIntermResults dlg;
    dlg.DoModal();
    EXPECT_EQ(Opened(), (std::vector<std::string>{"CBearingCapacity", "CDirectSliding", "CEccentricity",
                                                  "CInternalStabilMetal", "CConnectionMetal", "CPulloutMetal"}));
    EXPECT_EQ(m_opened[1].args.Int("m_selectedLevel"), 102);
    EXPECT_EQ(m_opened[2].args.Int("m_selectedLevel"), 102);
    EXPECT_EQ(m_opened[3].args.Int("m_openedFrom"), 1);
    EXPECT_EQ(m_opened[4].args.Int("m_openedFrom"), 1);
    // Has is used here because the point is that the argument is absent; reading it with Int could
    // not tell a missing value from a default.
    EXPECT_FALSE(m_opened[0].args.Has("m_openedFrom"));

    // Wrap-around: no connection; a live surcharge with seismicity: the note.
    app.m_reinforcementKind = REINF_GEOGRID;
    app.m_facingType = FACING_WRAP_AROUND;
    app.m_liveSurcharge = 12.0;
    S().OnDialog("IDD_INTERM_RESULTS", [&](Driver& d) {
        EXPECT_FALSE(d.IsEnabled(1461));
        EXPECT_TRUE(d.IsVisible(2224));
        d.Click(1460);
        // This opens IDD_NOTE_LIVE_LOAD, which is answered by its own script and is not one of the
        // recorders, so it does not show up in Opened().
        d.Click(2224);
        d.Click(fw::IDOK);
    });
    S().OnDialog("IDD_NOTE_LIVE_LOAD", [](Driver& d) { d.PressEnter(); });
    m_opened.clear();
    CIntermResults again;
    again.DoModal();
    EXPECT_EQ(Opened(), std::vector<std::string>{"CInternalStability"});
}

// ---- Target design values.

std::string Cell(CSpread_7065& sheet, int col, int row) { return sheet.Grid().DisplayText(col, row); }
// Header rows are counted from 1 here, as the sheet shows them: row 1 maps to kHeaderRowBase
// itself and row 6 to kHeaderRowBase + 5.
std::string Head(CSpread_7065& sheet, int col, int headerRow)
{
    return sheet.Grid().CellText(col, fw::Grid::kHeaderRowBase + headerRow - 1);
}

// Fills the required values so that each one tells where it came from. The whole part gives the
// view, 1 for static and 2 for seismic, and the tenth gives the index r. Sheet column r + 2 shows
// index r, so "2.400" in column 6 is the seismic value of r = 4.
class TargetValuesTest : public DesignRunScreensTest {
protected:
    void SetUp() override
    {
        DesignRunScreensTest::SetUp();
        app.m_mode = MODE_DESIGN;
        app.m_designMethod = METHOD_AASHTO_2002;
        app.m_reinforcementKind = REINF_GEOGRID;
        app.m_facingType = FACING_MODULAR_BLOCKS;
        app.m_layoutLayerCount = 2;
        for (int i = 0; i < 2; ++i) {
            app.m_layoutElevation[i] = 0.5 + i;
            for (int r = 0; r < 7; ++r) {
                app.m_requiredValueStatic[r][i] = 1.0 + r / 10.0;
                app.m_requiredValueSeismic[r][i] = 2.0 + r / 10.0;
            }
        }
    }
};

// One sheet serves both views. Button 1529 refills it with the seismic values and 1528 brings the
// static ones back, so the heading and the cells are checked after the switch.
TEST_F(TargetValuesTest, StaticAndSeismicViewsOfTheRequiredValues)
{
    app.m_seismicNotApplicable = 0;
    app.m_unitSystem = UNITS_IMPERIAL;
    S().OnDialog("IDD_REQUIRED_DESIGN_V", [&](Driver& d) {
        // The sheet belongs to the dialog, so this reference is good only inside the handler,
        // while the dialog is open.
        auto& sheet = dynamic_cast<CRequiredDesignV&>(d.Dialog()).Sheet();
        EXPECT_EQ(d.Text(1841), "Fs  for Bearing Capacity :");
        EXPECT_EQ(d.Text(2241), "2.000");  // Fs bearing 2
        EXPECT_EQ(d.Text(2244), "1.500");  // 2 x 75 %
        EXPECT_EQ(d.Text(2246), "0.330");
        EXPECT_EQ(Head(sheet, 0, 1), "LAYER #");
        EXPECT_EQ(Head(sheet, 1, 6), "[ft]");
        EXPECT_EQ(Head(sheet, 2, 1), "C o n n e c t i o n");
        EXPECT_EQ(Head(sheet, 2, 2), "Fs-overall [Pullout Resistance]");
        EXPECT_EQ(Head(sheet, 5, 2), "Geogrid Strength Fs\n");
        EXPECT_EQ(Head(sheet, 2, 6), "S   T   A   T   I   C");
        EXPECT_EQ(Cell(sheet, 1, 2), "4.92"); // 1.5 m x 3.28084
        EXPECT_EQ(Cell(sheet, 2, 1), "1.000");
        EXPECT_EQ(Cell(sheet, 8, 2), "1.600");
        EXPECT_EQ(sheet.Grid().MaxRows(), 2);
        d.Click(1529);
        EXPECT_EQ(Head(sheet, 2, 6), "S   E   I   S   M   I   C");
        EXPECT_EQ(Cell(sheet, 2, 1), "2.000");
        EXPECT_EQ(Cell(sheet, 6, 2), "2.400");
        d.Click(1528);
        EXPECT_EQ(Cell(sheet, 6, 2), "1.400");
        d.PressEnter();
    });
    CRequiredDesignV dlg;
    dlg.DoModal();
}

// Pullout, in column 2, has values only for blocks without the CRult/CRcr option. Connection, in
// columns 3 and 4, is lost only with wrap-around facing. Every case also runs without seismicity.
TEST_F(TargetValuesTest, NotApplicableCellsAndSeismicFreeProjects)
{
    struct Case {
        const char* what;
        int kind, facing, longTerm;
        bool pulloutNA, connectionNA;
    };
    const Case cases[] = {
        {"blocks", REINF_GEOGRID, FACING_MODULAR_BLOCKS, 0, false, false},
        {"blocks with CRult/CRcr", REINF_GEOGRID, FACING_MODULAR_BLOCKS, 1, true, false},
        {"panels", REINF_GEOGRID, FACING_SEGMENTAL_PANELS, 0, true, false},
        {"metal", REINF_METAL_MAT, FACING_SEGMENTAL_PANELS, 0, true, false},
        {"wrap-around", REINF_GEOGRID, FACING_WRAP_AROUND, 0, true, true},
    };
    app.m_seismicNotApplicable = 1;
    // Index 5 is column 7 and only the first layer is cleared, so row 1 shows "N/A" while row 2
    // keeps its 1.500. A zero therefore blanks one cell, not the column.
    app.m_requiredValueStatic[5][0] = 0.0; // no requirement: "N/A"
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        app.m_reinforcementKind = c.kind;
        app.m_facingType = c.facing;
        app.m_useConnectionCRultCRcr = c.longTerm;
        S().OnDialog("IDD_REQUIRED_DESIGN_V", [&](Driver& d) {
            auto& sheet = dynamic_cast<CRequiredDesignV&>(d.Dialog()).Sheet();
            // Comparing two truth values checks both directions: the cell must read "N/A" where
            // the case says so and must not where it doesn't.
            EXPECT_EQ(Cell(sheet, 2, 1) == "N/A", c.pulloutNA);
            EXPECT_EQ(Cell(sheet, 3, 1) == "N/A", c.connectionNA);
            EXPECT_EQ(Cell(sheet, 4, 1) == "N/A", c.connectionNA);
            EXPECT_EQ(Cell(sheet, 7, 1), "N/A");
            EXPECT_EQ(Cell(sheet, 7, 2), "1.500");
            // With seismicity not applicable, the seismic targets read "N/A" and both view buttons
            // are disabled, as there is no second view to switch to.
            EXPECT_EQ(d.Text(2244), "N/A");
            EXPECT_EQ(d.Text(2245), "N/A");
            EXPECT_EQ(d.Text(2246), "N/A");
            EXPECT_FALSE(d.IsEnabled(1528));
            EXPECT_FALSE(d.IsEnabled(1529));
            d.PressEscape();
        });
        CRequiredDesignV dlg;
        dlg.DoModal();
    }
}

// Under this method the labels and column headings say CDR where the 2002 method says Fs. The
// strength heading also takes up the reinforcement kind, here "Metal strip" instead of "Geogrid".
TEST_F(TargetValuesTest, LrfdMethodsSpeakOfCdr)
{
    app.m_designMethod = METHOD_AASHTO_2007;
    app.m_reinforcementKind = REINF_METAL_STRIP;
    app.m_useConnectionCRultCRcr = 1;
    S().OnDialog("IDD_REQUIRED_DESIGN_V", [&](Driver& d) {
        auto& sheet = dynamic_cast<CRequiredDesignV&>(d.Dialog()).Sheet();
        EXPECT_EQ(d.Text(1841), "CDR for Bearing Capacity :");
        EXPECT_EQ(d.Text(1842), "Foundation interface:  CDR for Direct Sliding :");
        EXPECT_EQ(Head(sheet, 2, 2), "N/A");
        EXPECT_EQ(Head(sheet, 3, 2), "CDR\n[Connection Strength]");
        EXPECT_EQ(Head(sheet, 4, 2), "CDR\n[Metal strip Strength]");
        EXPECT_EQ(Head(sheet, 7, 2), "Direct Sliding\nCDR\n");
        d.PressEnter();
    });
    CRequiredDesignV dlg;
    dlg.DoModal();
}

// ---- Barrier results.

class BarrierScreenTest : public DesignRunScreensTest {
protected:
    // The two groups of arrays run in opposite directions. Layout elevations rise with the index,
    // from 0.4 to 3.6 m, so layer 5 is the top one. In the barrier arrays index 0 is the top layer
    // and index 1 the layer below it.
    void SetUp() override
    {
        DesignRunScreensTest::SetUp();
        app.m_reinforcementKind = REINF_GEOGRID;
        app.m_layoutLayerCount = 5;
        for (int i = 0; i < 5; ++i) app.m_layoutElevation[i] = 0.4 + 0.8 * i;
        app.m_barrierTStrength[0] = 20.0;
        app.m_barrierTStrength[1] = 15.0;
        app.m_barrierTConnection[0] = 18.0;
        app.m_barrierTConnection[1] = 12.0;
        app.m_barrierTPullout[0] = 22.0;
        app.m_barrierTPullout[1] = 16.0;
        app.m_barrierCdrStrength[0] = 1.25;
        app.m_barrierCdrStrength[1] = 1.5;
        app.m_barrierCdrConnection[0] = 1.1;
        app.m_barrierCdrConnection[1] = 1.2;
        app.m_barrierCdrPullout[0] = 2.0;
        app.m_barrierCdrPullout[1] = 1.0e6; // no demand
        app.m_barrierRuptureAtConnection = 1;
        app.m_impactIncludeRFcr = 0;
    }
};

// Row 1 pairs the last layout layer with barrier index 0, and row 2 pairs layer 4 with index 1. So
// "11.81" comes from the fifth elevation, while "1370.38" comes from the first strength entry.
TEST_F(BarrierScreenTest, TopTwoLayersWithTheirTensionsAndRatios)
{
    app.m_unitSystem = UNITS_IMPERIAL;
    S().OnDialog("IDD_RESULTS_BARRIER", [&](Driver& d) {
        auto& sheet = dynamic_cast<CResultsBarrier&>(d.Dialog()).Sheet();
        EXPECT_EQ(Head(sheet, 4, 2), "T max + \nT impact / RFc");
        EXPECT_EQ(Head(sheet, 6, 2), "T o + \nT impact / RFc");
        EXPECT_EQ(Head(sheet, 3, 4), "[ft]");
        EXPECT_EQ(Head(sheet, 4, 4), "[lb/ft]");
        EXPECT_EQ(Cell(sheet, 1, 1), "Top Layer");
        EXPECT_EQ(Cell(sheet, 2, 1), "5");
        EXPECT_EQ(Cell(sheet, 2, 2), "4");
        EXPECT_EQ(Cell(sheet, 3, 1), "11.81");   // 3.6 m x 3.28084
        EXPECT_EQ(Cell(sheet, 4, 1), "1370.38"); // 20 kN/m x 68.519
        EXPECT_EQ(Cell(sheet, 5, 1), "1.250");
        EXPECT_EQ(Cell(sheet, 7, 2), "1.200");
        EXPECT_EQ(Cell(sheet, 9, 2), "N/A"); // no demand
        EXPECT_EQ(d.Text(2509), "NOTE:  Rupture is considered at connection.");
        EXPECT_EQ(d.Text(2510), "Creep reduction factors, RFcr, NOT INCLUDED for impact load component");
        d.PressEnter();
    });
    // Opened by class name, so this also covers the registration made in SetUp. The IDOK comes
    // from the RETURN pressed in the handler.
    ASSERT_EQ(fw::OpenDialog("CResultsBarrier"), fw::IDOK);
}

// Metal reinforcement drops the division by RFc from the heading and leaves the creep note empty.
// Without rupture at the connection, columns 6 and 7 read "N/A" even though SetUp stored 18.0 and
// 1.1 for them.
TEST_F(BarrierScreenTest, NoRuptureAtConnectionMetalAndASingleLayer)
{
    app.m_barrierRuptureAtConnection = 0;
    app.m_reinforcementKind = REINF_METAL_STRIP;
    // With one layer the top layer is the one at 0.4 m. The barrier arrays still hold the second
    // entries from SetUp, such as 15.0, so it is the layer count that must blank the second row,
    // not missing data.
    app.m_layoutLayerCount = 1;
    S().OnDialog("IDD_RESULTS_BARRIER", [&](Driver& d) {
        auto& sheet = dynamic_cast<CResultsBarrier&>(d.Dialog()).Sheet();
        EXPECT_EQ(Head(sheet, 4, 2), "T max + \nT impact");
        EXPECT_EQ(Cell(sheet, 6, 1), "N/A");
        EXPECT_EQ(Cell(sheet, 7, 1), "N/A");
        EXPECT_EQ(Cell(sheet, 3, 1), "0.40");
        // The layer below does not exist: its row holds no values.
        EXPECT_EQ(Cell(sheet, 1, 2), "Layer Below");
        for (int c = 2; c <= 9; ++c) EXPECT_EQ(Cell(sheet, c, 2), "N/A") << c;
        EXPECT_EQ(d.Text(2509), "NOTE:  Rupture is NOT considered at connection.");
        EXPECT_EQ(d.Text(2510), "");
        d.PressEnter();
    });
    fw::OpenDialog("CResultsBarrier");
}

} // namespace
} // namespace kolv::test
