// The two global results screens opened as the layout screens open them,
// their tables read back cell by cell, and their row commands driven as a
// user would, with the displays of the drawings stood in for by recorders.

#include "global/results/CGlobalResults.h"
#include "global/results/CGlobalResultsDeep.h"
#include "global/results/GlobalDisplayArgs.h"
#include "global/results/GlobalResultsDialogs.h"

#include "framework/grid/Grid.h"
#include "framework/headless/Driver.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/Control.h"
#include "framework/ui/DialogRegistry.h"
#include "framework/ui/Ids.h"
#include "global/input/GlobalInputDialogs.h"
#include "global/SearchedReferenceWall.h"
#include "global/search/CGlobalRun.h"
#include "global/search/GlobalSearchDialogs.h"
#include "global/input/CGlobalReSearchGrid.h"
#include "global/input/CGlobalReSearchGridDeep.h"
#include "framework/core/RecordingLauncher.h"
#include "framework/print/PrintService.h"
#include "framework/print/RecordingPrintService.h"
#include "state/CQzApp.h"
#include "support/TestEnv.h"
#include "support/WorkbookCells.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <map>
#include <string>
#include <vector>

namespace {

using fw::headless::Driver;
fw::headless::Session& S() { return *fw::headless::Session::Current(); }

// A row as the user reads it: cells from column 0 joined by "|", a button
// cell as its picture's text in brackets.
std::string RowText(const fw::Grid& g, int row, int lastCol)
{
    std::string s;
    for (int col = 0; col <= lastCol; ++col) {
        if (col > 0) s += "|";
        const fw::CellStyle st = g.StyleAt(col, row);
        if (st.type == fw::CellType::Button && st.picture)
            s += "[" + st.picture->text + "]";
        else
            s += g.CellText(col, row);
    }
    return s;
}

const fw::Grid& GridOf(Driver& d, int id) { return *d.Dialog().GetDlgItem(id)->GetGrid(); }

// One call of a dialog opened by name: the values handed over.
struct Call {
    std::string name;
    std::map<std::string, double, std::less<>> values;
};

class GlobalResultsScreens : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAppForTesting();
        RegisterGlobalResultsDialogs();
        Fixture();
    }
    void TearDown() override
    {
        for (const char* name : {"CGlobalFsField", "CGlobalFsFieldDeep", "CGlobalCircleDisplay", "CGlobalShowCircles",
                                 "CCreateDXFfile", "CGlobalReSearchGrid", "CGlobalReSearchGridDeep", "CGlobalRun"})
            fw::RegisterDialog(name, {});
        ResetAppForTesting();
    }

    // Records each opening of `name`; `answer` sets what the dialog hands back.
    void Record(const char* name, std::function<void(fw::DialogArgs&)> answer = {})
    {
        fw::RegisterDialog(name, [this, name = std::string(name), answer](fw::DialogArgs& args) {
            calls.push_back({name, args.values});
            if (answer) answer(args);
            return fw::IDOK;
        });
    }
    std::vector<std::string> CallNames() const
    {
        std::vector<std::string> names;
        for (const Call& c : calls) names.push_back(c.name);
        return names;
    }

    // Three layers, the toe and three deep points in DESIGN mode, SI.
    static void Fixture()
    {
        CQzApp& app = theApp();
        app.m_mode = MODE_DESIGN;
        app.m_globalMethod = GLOBAL_METHOD_BISHOP;
        app.m_fsCompoundStatic = 1.3;
        app.m_fsCompoundSeismic = 1.1;
        app.m_seismicNotApplicable = 0;
        app.m_layoutLayerCount = 3;
        const int status[3] = {0, 100, 20};
        for (int e = 0; e < 3; ++e) {
            app.m_layerFaceX[e] = 0.0;
            app.m_layoutElevation[e] = e + 1.0;
            app.m_layoutLength[e] = 5.0;
            app.m_globalStatusStatic[e] = status[e];
            app.m_globalStatusSeismic[e] = status[e];
            app.m_globalXcStatic[e] = app.m_globalYcStatic[e] = 0.0;
            app.m_globalXcSeismic[e] = app.m_globalYcSeismic[e] = 0.0;
        }
        app.m_globalXcStatic[0] = 4.0;
        app.m_globalYcStatic[0] = 6.0;
        app.m_globalFsStatic[0] = 1.3;
        app.m_globalFsSeismic[0] = 1.05;
        app.m_globalFsStatic[1] = 0.5;
        app.m_globalFsSeismic[1] = 0.5;
        app.m_globalFsStatic[2] = app.m_globalFsSeismic[2] = 1.2;
        // The toe as a DESIGN run leaves it: status -1.
        app.m_globalStatusStatic[100] = app.m_globalStatusSeismic[100] = -1;
        app.m_globalFsStatic[100] = app.m_globalFsSeismic[100] = 1.5;
        app.m_globalXcStatic[100] = app.m_globalYcStatic[100] = 0.0;
        app.m_deepNp = 3;
        app.m_deepXpInitial = 1.0;
        app.m_deepXpFinal = 7.0;
        const int deepStatus[3] = {0, 20, -10};
        const double deepFs[3] = {1.25, 1.6, 2.0};
        const double deepXc[3] = {1.0, 4.0, 7.0}, deepYc[3] = {5.0, 3.0, 2.0};
        for (int p = 0; p < 3; ++p) {
            app.m_deepStatusStatic[p] = app.m_deepStatusSeismic[p] = deepStatus[p];
            app.m_deepFsStatic[p] = app.m_deepFsSeismic[p] = deepFs[p];
            app.m_deepXcStatic[p] = app.m_deepXcSeismic[p] = deepXc[p];
            app.m_deepYcStatic[p] = app.m_deepYcSeismic[p] = deepYc[p];
        }
        // Fields: the best centre of every row strictly inside an 11 x 11 grid
        // (centre 61 is row 6, column 6), but layer 0 static on the edge (k 1).
        for (int e : {0, 1, 2, 100}) {
            auto s = app.m_globalFsFieldStatic[std::size_t(e)];
            auto q = app.m_globalFsFieldSeismic[std::size_t(e)];
            for (int k = 1; k <= 121; ++k) s[std::size_t(k)] = q[std::size_t(k)] = 3.0f;
            s[e == 0 ? 1 : 61] = 1.0f;
            q[61] = 1.0f;
        }
        for (int p = 0; p < 3; ++p) {
            auto s = app.m_deepFsFieldStatic[std::size_t(p)];
            for (int k = 1; k <= 121; ++k) s[std::size_t(k)] = 3.0f;
            s[61] = 1.0f;
        }
    }

    std::vector<Call> calls;
};

using R = CGlobalResults;

// The static view of the combined screen, row by row.
//   layer 1: exit (0, 1), centre (4, 6): R = √(16 + 25) = 6.40; Fs 1.300
//            equals the prescribed 1.3 and passes; best centre k 1 is a corner.
//   layer 2: status 100: "N/A", and -100 stored; R = 2.00 to (0, 0).
//   layer 3: status 20: "N/A" as Fs, note #10.
//   toe: status -1 of a DESIGN run: no picture, STATUS unticked; the
//        centre on the exit gives 0.00.
//   deep: Xp 1, 4, 7; point 1 (Fs 1.25, status 0) is the smallest valid Fs
//         of all and carries the marker; point 2 (status 20) keeps its Fs
//         and shows "N/A" as STATUS; point 3 not executed.
TEST_F(GlobalResultsScreens, StaticTables)
{
    std::vector<std::string> layers, deep;
    std::string toe, caption, kh;
    std::vector<std::string> headers;
    S().OnDialog("IDD_GLOBAL_RESULTS", [&](Driver& d) {
        caption = d.Window().GetWindowText();
        const fw::Grid& g = GridOf(d, R::kGridLayers);
        for (int r = 1; r <= 3; ++r) layers.push_back(RowText(g, r, 11));
        toe = RowText(GridOf(d, R::kGridToe), 1, 9);
        for (int r = 1; r <= 3; ++r) deep.push_back(RowText(GridOf(d, R::kGridDeep), r, 9));
        headers = {g.CellText(9, -998), g.CellText(10, -1000), g.CellText(1, -996),
                   GridOf(d, R::kGridDeep).CellText(7, -1000)};
        kh = d.Text(R::kKhStatement);
        d.Click(fw::IDOK);
    });
    fw::OpenDialog("CGlobalResults");
    EXPECT_EQ(caption, "Compound/Global Analysis Results - Static");
    EXPECT_EQ(kh, "");
    EXPECT_EQ(layers[0], "1|1.00|5.00|0.00|1.00|6.40|4.00|6.00|1.300|1|[On edge of specified search grid]|[Re-Run]");
    EXPECT_EQ(layers[1], "2|2.00|5.00|0.00|2.00|2.00|0.00|0.00|N/A|0|[Negative Fs   Note #40]|[Re-Run]");
    EXPECT_EQ(layers[2], "3|3.00|5.00|0.00|3.00|3.00|0.00|0.00|N/A|0|[Overhanging cliff   Note #10]|[Re-Run]");
    EXPECT_EQ(toe, "1|0.00|0.00|0.00|0.00|0.00|1.500|0| |[Re-Run]");
    EXPECT_EQ(deep[0], "1|1.00|0.00|5.00|1.00|5.00|1.250|0|[Minimum static Fs]|[Re-Run]");
    EXPECT_EQ(deep[1], "2|4.00|0.00|3.00|4.00|3.00|1.600|N/A|[Overhanging cliff   Note #10]|[Re-Run]");
    EXPECT_EQ(deep[2], "3|N/A|N/A|N/A|N/A|N/A|N/A|0|[Not executed]|[Re-Run]");
    EXPECT_EQ(headers[0], "STATUS");
    EXPECT_EQ(headers[1], "Prescribed factor of safety = 1.30");
    EXPECT_EQ(headers[2], "[m]");
    EXPECT_EQ(headers[3], "STATUS");
    EXPECT_DOUBLE_EQ(theApp().m_globalFsStatic[1], -100.0);
    EXPECT_DOUBLE_EQ(theApp().m_globalFsSeismic[1], 0.5) << "the seismic bank is written by its own view";
}

// The reference wall as the search leaves it. Layer #7, static: all 121
// centres at Fs 1,000,000, the 55 right of the facing turned away (25),
// the 66 others Bishop's paradox (85, the reinforcement outweighing the
// driving moment). Its row reads its evaluated circle, centre (0, 12.5),
// R = 12.5 - 3.9 = 8.60, "Paradoxical situation" (note #85: the actual Fs
// is huge), not "Circle is not feasible -- Note #25" at (5, 12.5). The
// seismic row of the same layer reads 7.345; the toe governs the static
// view (1.552).
TEST_F(GlobalResultsScreens, SearchedLayerReadsItsEvaluatedCircle)
{
    ResetAppForTesting();
    ASSERT_TRUE(SearchReferenceWall(theApp()));
    std::string staticRow, seismicFs, toe;
    S().OnDialog("IDD_GLOBAL_RESULTS", [&](Driver& d) {
        staticRow = RowText(GridOf(d, R::kGridLayers), 7, 11);
        toe = RowText(GridOf(d, R::kGridToe), 1, 9);
        d.Click(R::kSeismic);
        seismicFs = GridOf(d, R::kGridLayers).CellText(8, 7);
        d.Click(fw::IDOK);
    });
    fw::OpenDialog("CGlobalResults");
    EXPECT_EQ(staticRow, "7|3.90|4.00|0.00|3.90|8.60|0.00|12.50|N/A| |[Paradoxical situation   Note #85]|[Re-Run]");
    EXPECT_EQ(toe.substr(toe.find("1.552")), "1.552| |[Minimum static Fs]|[Re-Run]");
    EXPECT_EQ(seismicFs, "7.345");
}

// Bishop's paradox is a safe circle (note #85: the reinforcement outweighs
// the driving moment, the actual Fs is huge). In DESIGN its row passes: the
// STATUS box of layer #7 of the searched reference wall is ticked and its
// picture is drawn in the green of a valid circle, its note kept, where the
// box used to stay unticked beside a red picture as a failing row's does. A
// deep-seated point of status 85 keeps its box too, "N/A" going into its Fs.
TEST_F(GlobalResultsScreens, ParadoxRowPassesInDesign)
{
    ResetAppForTesting();
    ASSERT_TRUE(SearchReferenceWall(theApp()));
    CQzApp& app = theApp();
    app.m_mode = MODE_DESIGN;
    app.m_fsCompoundStatic = 1.3;
    app.m_deepNp = 1;
    app.m_deepXpInitial = 2.0;
    app.m_deepStatusStatic[0] = SLIP_STATUS_PARADOX;
    app.m_deepFsStatic[0] = 1000000.0;
    app.m_deepXcStatic[0] = 2.0;
    app.m_deepYcStatic[0] = 9.0;
    std::string layer7, deep1;
    fw::Color paradox{}, deepParadox{};
    S().OnDialog("IDD_GLOBAL_RESULTS", [&](Driver& d) {
        const fw::Grid& g = GridOf(d, R::kGridLayers);
        layer7 = RowText(g, 7, 11);
        paradox = g.StyleAt(10, 7).picture->fore;
        deep1 = RowText(GridOf(d, R::kGridDeep), 1, 9);
        deepParadox = GridOf(d, R::kGridDeep).StyleAt(8, 1).picture->fore;
        d.Click(fw::IDOK);
    });
    fw::OpenDialog("CGlobalResults");
    EXPECT_EQ(layer7, "7|3.90|4.00|0.00|3.90|8.60|0.00|12.50|N/A|1|[Paradoxical situation   Note #85]|[Re-Run]");
    EXPECT_EQ(deep1, "1|2.00|0.00|9.00|2.00|9.00|N/A|1|[Paradoxical situation   Note #85]|[Re-Run]");
    const fw::Color pass = globalresults::StatusLookFor(0, false).picture.fore;
    EXPECT_EQ(paradox, pass);
    EXPECT_EQ(deepParadox, pass);
    EXPECT_NE(paradox, globalresults::StatusLookFor(20, false).picture.fore);
}

// The seismic view: its caption and statement, STATUS against 1.1 while
// the title keeps the static 1.3, the marker 783 on layer 1 (Fs 1.05).
TEST_F(GlobalResultsScreens, SeismicViewAndItsStatement)
{
    CQzApp& app = theApp();
    app.m_designMethod = METHOD_AASHTO_2017;
    app.m_pga2020 = 0.3;
    app.m_globalSeismicCoefChoice = GLOBAL_KH_HALF_A;
    std::string caption, kh, layer1, title, deep1;
    S().OnDialog("IDD_GLOBAL_RESULTS", [&](Driver& d) {
        d.Click(R::kSeismic);
        caption = d.Window().GetWindowText();
        kh = d.Text(R::kKhStatement);
        layer1 = RowText(GridOf(d, R::kGridLayers), 1, 11);
        title = GridOf(d, R::kGridLayers).CellText(10, -1000);
        deep1 = RowText(GridOf(d, R::kGridDeep), 1, 9);
        d.Click(R::kStatic);
        EXPECT_EQ(d.Window().GetWindowText(), "Compound/Global Analysis Results - Static");
        EXPECT_EQ(d.Text(R::kKhStatement), "");
        d.Click(fw::IDOK);
    });
    fw::OpenDialog("CGlobalResults");
    EXPECT_EQ(caption, "Compound/Global Analysis Results - Seismic");
    EXPECT_EQ(kh, "A horizontal seismic coefficient, Kh=half of 'A', equal to  0.150  has been applied. The "
                  "seismic force is applied at the center of the sliding mass.");
    // Fs 1.05 < 1.1: not passed; centre (0, 0) in this bank, R = 1.00.
    EXPECT_EQ(layer1, "1|1.00|5.00|0.00|1.00|1.00|0.00|0.00|1.050|0|[Minimum seismic Fs]|[Re-Run]");
    // The title gives the seismic target the STATUS boxes are judged by.
    EXPECT_EQ(title, "Prescribed factor of safety = 1.10");
    // Fs 1.25 passes 1.1; the seismic field of the point is all zero, so
    // its last centre (a corner) is the best: on the edge.
    EXPECT_EQ(deep1, "1|1.00|0.00|5.00|1.00|5.00|1.250|1|[On edge of specified search grid]|[Re-Run]");
}

// ANALYSIS mode: "N/A" titles, blank STATUS cells, " " as the prescribed
// title. Method 2 in DESIGN mode: the title blank, the boxes still judged.
// A prescribed Fs of 0 reads "N/A" and ticks nothing.
TEST_F(GlobalResultsScreens, TitlesByModeAndMethod)
{
    struct Case {
        int mode, method;
        double prescribed;
        const char* statusTitle;
        const char* fsTitle;
        const char* status1;
    };
    const Case cases[] = {
        {MODE_ANALYSIS, GLOBAL_METHOD_BISHOP, 1.3, "N/A", " ", " "},
        {MODE_DESIGN, GLOBAL_METHOD_DEMO82_MODIFIED, 1.3, "STATUS", " ", "1"},
        {MODE_DESIGN, GLOBAL_METHOD_BISHOP, 0.0, "STATUS", "Prescribed factor of safety = N/A", "0"},
    };
    for (const Case& c : cases) {
        CQzApp& app = theApp();
        app.m_mode = c.mode;
        app.m_globalMethod = c.method;
        app.m_fsCompoundStatic = c.prescribed;
        S().OnDialog("IDD_GLOBAL_RESULTS", [&](Driver& d) {
            const fw::Grid& g = GridOf(d, R::kGridLayers);
            EXPECT_EQ(g.CellText(9, -998), c.statusTitle);
            EXPECT_EQ(GridOf(d, R::kGridDeep).CellText(7, -1000), c.statusTitle);
            EXPECT_EQ(g.CellText(10, -1000), c.fsTitle);
            EXPECT_EQ(g.CellText(9, 1), c.status1);
            EXPECT_EQ(g.StyleAt(9, 1).type, c.mode == MODE_DESIGN ? fw::CellType::CheckBox : fw::CellType::Edit);
            d.Click(fw::IDOK);
        });
        fw::OpenDialog("CGlobalResults");
    }
}

// Feet: every length × 3.28084, Fs as it is; the unit row reads "[ft]".
// Layer 1: elevation 3.28, length 16.40, R √41 × 3.28084 = 21.01.
TEST_F(GlobalResultsScreens, ImperialLengths)
{
    theApp().m_unitSystem = UNITS_IMPERIAL;
    S().OnDialog("IDD_GLOBAL_RESULTS", [&](Driver& d) {
        const fw::Grid& g = GridOf(d, R::kGridLayers);
        EXPECT_EQ(RowText(g, 1, 9), "1|3.28|16.40|0.00|3.28|21.01|13.12|19.69|1.300|1");
        EXPECT_EQ(g.CellText(5, -996), "[ft]");
        d.Click(fw::IDOK);
    });
    fw::OpenDialog("CGlobalResults");
}

// With the seismic results not applicable both view buttons are disabled.
TEST_F(GlobalResultsScreens, StaticOnlyViews)
{
    theApp().m_seismicNotApplicable = 1;
    for (const char* name : {"IDD_GLOBAL_RESULTS", "IDD_GLOBAL_RESULTS_D"}) {
        S().OnDialog(name, [&](Driver& d) {
            EXPECT_FALSE(d.Dialog().GetDlgItem(R::kStatic)->IsWindowEnabled()) << name;
            EXPECT_FALSE(d.Dialog().GetDlgItem(R::kSeismic)->IsWindowEnabled()) << name;
            d.Click(fw::IDOK);
        });
        fw::OpenDialog(std::string(name) == "IDD_GLOBAL_RESULTS" ? "CGlobalResults" : "CGlobalResultsDeep");
    }
}

// No valid circle in a bank: no row is marked, and the drawings and the DXF
// export get -1 (none), never layer 1.
TEST_F(GlobalResultsScreens, NoValidCircleMarksNothing)
{
    CQzApp& app = theApp();
    for (int e : {0, 1, 2, 100}) app.m_globalStatusStatic[e] = app.m_globalStatusSeismic[e] = -1;
    for (int p = 0; p < 3; ++p) app.m_deepStatusStatic[p] = app.m_deepStatusSeismic[p] = 60;
    Record("CGlobalShowCircles");
    Record("CCreateDXFfile");
    S().OnDialog("IDD_GLOBAL_RESULTS", [&](Driver& d) {
        EXPECT_EQ(RowText(GridOf(d, R::kGridLayers), 1, 11), "1|1.00|5.00|0.00|1.00|6.40|4.00|6.00|1.300|0| |[Re-Run]");
        d.Click(R::kViewAll);
        d.Click(R::kCallDxf);
        d.Click(fw::IDOK);
    });
    fw::OpenDialog("CGlobalResults");
    S().OnDialog("IDD_GLOBAL_RESULTS_D", [&](Driver& d) {
        d.Click(R::kCallDxf);
        d.Click(fw::IDOK);
    });
    fw::OpenDialog("CGlobalResultsDeep");
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].values.at("m_governingExitStatic"), -1);
    EXPECT_EQ(calls[0].values.at("m_governingExitSeismic"), -1);
    EXPECT_EQ(calls[1].values.at("m_drawingKind"), 2);
    EXPECT_EQ(calls[1].values.at("m_criticalStatic"), -1);
    EXPECT_EQ(calls[2].values.at("m_drawingKind"), 3);
    EXPECT_EQ(calls[2].values.at("m_criticalSeismic"), -1);
}

// The deep screen: its own caption and words, the coefficient by method
// (the mended choice), the marker on the smallest deep Fs, 1000 + p handed on.
TEST_F(GlobalResultsScreens, DeepScreen)
{
    CQzApp& app = theApp();
    app.m_globalSeismicCoefChoice = GLOBAL_KH_HALF_A;
    app.m_seismicA = 0.4;
    app.m_pga2020 = 0.3;
    struct Case {
        int method;
        const char* value;
    };
    for (const Case c : {Case{METHOD_AASHTO_98, "0.200"}, Case{METHOD_AASHTO_2002, "0.200"},
                         Case{METHOD_AASHTO_2017, "0.150"}}) {
        app.m_designMethod = c.method;
        calls.clear();
        Record("CGlobalShowCircles");
        S().OnDialog("IDD_GLOBAL_RESULTS_D", [&](Driver& d) {
            EXPECT_EQ(d.Window().GetWindowText(), "Compound/Global Analysis Results (Deep-Seated) - Static");
            EXPECT_EQ(RowText(GridOf(d, R::kGridDeep), 1, 9), "1|1.00|0.00|5.00|1.00|5.00|1.250|0|[Minimum static Fs]|[Re-Run]");
            d.Click(R::kSeismic);
            EXPECT_EQ(d.Window().GetWindowText(), "Compound/Global Analysis Results (Deep-Seated) - Seismic");
            EXPECT_EQ(d.Text(R::kKhStatement),
                      std::string("A horizontal seismic coefficient, Kh=half of alpha zero, equal to  ") + c.value +
                          "  has been applied. The seismic force is applied at the center of the sliding mass.");
            d.Click(R::kViewAll);
            d.Click(fw::IDOK);
        });
        fw::OpenDialog("CGlobalResultsDeep");
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].values.at("m_seismic"), 1);
        EXPECT_EQ(calls[0].values.at("m_governingExitStatic"), 1000);
    }
}

// --- row commands ---

// Layer row 3 in the seismic view opens the field of exit 2, seismic; RETURN
// there opens no display. CONTINUE opens the display with the view kept,
// and the view the display closes with starts the next one.
TEST_F(GlobalResultsScreens, RowNumberOpensFieldThenDisplay)
{
    int fieldAnswer = 1;
    Record(globalargs::kFsField.data(), [&](fw::DialogArgs& a) { a.Set(globalargs::kResult, fieldAnswer); });
    Record(globalargs::kCircleDisplay.data(), [](fw::DialogArgs& a) {
        a.Set(globalargs::kToeY, 120.0);
        a.Set(globalargs::kToeX, 160.0);
        a.Set(globalargs::kScale, 7.5);
    });
    S().OnDialog("IDD_GLOBAL_RESULTS", [&](Driver& d) {
        d.Click(R::kSeismic);
        d.ClickCell(R::kGridLayers, 0, 3);
        fieldAnswer = 2;
        d.ClickCell(R::kGridLayers, 0, 1);
        d.Click(R::kToe);
        d.ClickCell(R::kGridLayers, 0, 4); // past the last layer: ignored
        d.ClickCell(R::kGridLayers, 0, -999);
        d.Click(fw::IDOK);
    });
    fw::OpenDialog("CGlobalResults");
    EXPECT_EQ(CallNames(), (std::vector<std::string>{"CGlobalFsField", "CGlobalFsField", "CGlobalCircleDisplay",
                                                      "CGlobalFsField", "CGlobalCircleDisplay"}));
    EXPECT_EQ(calls[0].values.at("m_exitPoint"), 2);
    EXPECT_EQ(calls[0].values.at("m_seismic"), 1);
    const auto& first = calls[2].values;
    EXPECT_EQ(first.at("m_exitPoint"), 0);
    EXPECT_EQ(first.at("m_fs"), 1.05);
    EXPECT_EQ(first.at("m_initialToeY"), 148.0);
    EXPECT_EQ(first.at("m_initialToeX"), 155.0);
    EXPECT_EQ(first.at("m_initialScale"), 6.0);
    const auto& second = calls[4].values;
    EXPECT_EQ(second.at("m_exitPoint"), 100);
    EXPECT_EQ(second.at("m_initialToeY"), 120.0);
    EXPECT_EQ(second.at("m_initialToeX"), 160.0);
    EXPECT_EQ(second.at("m_initialScale"), 7.5);

    // A screen opened anew starts again at 148, 155, 6.
    calls.clear();
    S().OnDialog("IDD_GLOBAL_RESULTS", [&](Driver& d) {
        d.ClickCell(R::kGridDeep, 0, 1);
        d.ClickCell(R::kGridDeep, 0, 3); // not executed: nothing
        d.Click(fw::IDOK);
    });
    Record(globalargs::kFsFieldDeep.data(), [](fw::DialogArgs& a) { a.Set(globalargs::kResult, 2); });
    fw::OpenDialog("CGlobalResults");
    ASSERT_EQ(CallNames(), (std::vector<std::string>{"CGlobalFsFieldDeep", "CGlobalCircleDisplay"}));
    EXPECT_EQ(calls[0].values.at("m_deepPoint"), 0);
    EXPECT_EQ(calls[1].values.at("m_exitPoint"), 1000);
    EXPECT_EQ(calls[1].values.at("m_fs"), 1.25);
    EXPECT_EQ(calls[1].values.at("m_initialToeY"), 148.0);
}

// Status pictures open the note of the bank shown: 20 and 40 #10 (630),
// 100 #40 (641); 0, 10, -10 and -1 none.
TEST_F(GlobalResultsScreens, StatusPicturesOpenNotes)
{
    CQzApp& app = theApp();
    app.m_globalStatusSeismic[0] = 40;
    app.m_globalStatusStatic[100] = 10;
    S().OnDialog("IDD_GLOBAL_RESULTS", [&](Driver& d) {
        S().AllowUnscripted(true);
        d.PressCellButton(R::kGridLayers, 10, 1); // 0: none
        d.PressCellButton(R::kGridLayers, 10, 2); // 100: #40
        d.PressCellButton(R::kGridLayers, 10, 3); // 20: #10
        d.ClickCell(R::kGridToe, 8, 1);           // 10: none
        d.PressCellButton(R::kGridDeep, 8, 3);    // -10: none
        d.Click(R::kSeismic);
        d.PressCellButton(R::kGridLayers, 10, 1); // seismic 40: #10
        d.Click(fw::IDOK);
    });
    fw::OpenDialog("CGlobalResults");
    S().AllowUnscripted(false);
    std::vector<int> notes;
    for (const auto& shown : S().Record())
        if (shown.kind == fw::headless::ShownKind::Dialog && shown.name != "IDD_GLOBAL_RESULTS")
            notes.push_back(shown.resourceId);
    EXPECT_EQ(notes, (std::vector<int>{641, 630, 630}));
}

// A re-search of layer row 2 whose grid is cancelled changes nothing and
// comes back in the static view; one whose search is cancelled puts the
// grid back; a completed toe re-search sets the toe's own-grid flag.
TEST_F(GlobalResultsScreens, ReSearchRestoresOrKeeps)
{
    CQzApp& app = theApp();
    app.m_globalExitGridCorners[0][1] = -3.0;
    app.m_globalExitGridNx[1] = 11;
    int accepted = 0, completed = 0;
    Record("CGlobalReSearchGrid", [&](fw::DialogArgs& a) {
        const int e = a.Int("m_exitIndex");
        app.m_globalExitGridCorners[0][e] = -9.0;
        app.m_globalExitGridNx[e] = 21;
        a.Set("m_accepted", accepted);
    });
    Record("CGlobalRun", [&](fw::DialogArgs& a) {
        if (completed) app.m_globalFsStatic[100] = 1.15, app.m_globalStatusStatic[100] = 0;
        a.Set("m_completed", completed);
    });
    std::string captionAfter, toeAfter;
    S().OnDialog("IDD_GLOBAL_RESULTS", [&](Driver& d) {
        d.Click(R::kSeismic);
        d.PressCellButton(R::kGridLayers, 11, 2); // grid cancelled (the stub wrote, a real one would not)
        captionAfter = d.Window().GetWindowText();
        app.m_globalExitGridCorners[0][1] = -3.0;
        app.m_globalExitGridNx[1] = 11;
        accepted = 1;
        d.PressCellButton(R::kGridLayers, 11, 2); // search cancelled
        EXPECT_EQ(app.m_globalExitGridCorners[0][1], -3.0);
        EXPECT_EQ(app.m_globalExitGridNx[1], 11);
        EXPECT_EQ(app.m_globalExitOwnGrid[1], 0);
        completed = 1;
        d.PressCellButton(R::kGridToe, 9, 1);
        toeAfter = RowText(GridOf(d, R::kGridToe), 1, 9);
        d.Click(fw::IDOK);
    });
    fw::OpenDialog("CGlobalResults");
    EXPECT_EQ(captionAfter, "Compound/Global Analysis Results - Static");
    EXPECT_EQ(app.m_globalExitOwnGrid[100], 1);
    EXPECT_EQ(app.m_globalExitGridNx[100], 21);
    // The toe now governs (1.15 < 1.25): its own grid of 21 centres per row
    // with the best centre at k 61 (row 3, column 19): inside, but marked.
    EXPECT_EQ(toeAfter, "1|0.00|0.00|0.00|0.00|0.00|1.150|0|[Minimum static Fs]|[Re-Run]");
    ASSERT_GE(calls.size(), 5u);
    EXPECT_EQ(calls[3].name, "CGlobalReSearchGrid");
    EXPECT_EQ(calls[3].values.at("m_exitIndex"), 100);
    EXPECT_EQ(calls[4].values.at("m_singleExitPoint"), 1);
    EXPECT_EQ(calls[4].values.at("m_rerunExit"), 100);
    EXPECT_EQ(calls[4].values.at("m_rerunDeepPoint"), 1000);
    EXPECT_EQ(calls[4].values.at("m_deepSeatedOnly"), 0);
}

// The deep screen's re-search of point 1 refreshes that screen: its flag
// set, the new result shown, the static view back.
TEST_F(GlobalResultsScreens, DeepScreenReSearch)
{
    CQzApp& app = theApp();
    Record("CGlobalReSearchGridDeep", [](fw::DialogArgs& a) { a.Set("m_accepted", 1); });
    Record("CGlobalRun", [&](fw::DialogArgs& a) {
        app.m_deepFsStatic[0] = 1.9;
        a.Set("m_completed", 1);
    });
    S().OnDialog("IDD_GLOBAL_RESULTS_D", [&](Driver& d) {
        d.Click(R::kSeismic);
        d.PressCellButton(R::kGridDeep, 9, 1);
        EXPECT_EQ(d.Window().GetWindowText(), "Compound/Global Analysis Results (Deep-Seated) - Static");
        EXPECT_EQ(RowText(GridOf(d, R::kGridDeep), 1, 9),
                  "1|1.00|0.00|5.00|1.00|5.00|1.900|1|[Minimum static Fs]|[Re-Run]");
        d.Click(fw::IDOK);
    });
    fw::OpenDialog("CGlobalResultsDeep");
    EXPECT_EQ(app.m_deepPointOwnGrid[0], 1);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].values.at("m_gridMode"), 1);
    EXPECT_EQ(calls[0].values.at("m_pointIndex"), 0);
    EXPECT_EQ(calls[1].values.at("m_rerunExit"), 101);
    EXPECT_EQ(calls[1].values.at("m_rerunDeepPoint"), 0);
}

// The names the re-search hands over reach the real dialogs: the grid of
// exit 4 and of deep point 2, and the run of one exit.
TEST_F(GlobalResultsScreens, ReSearchArgumentsReachTheRealDialogs)
{
    RegisterGlobalInputDialogs();
    RegisterGlobalSearchDialogs();
    S().OnDialog("IDD_GLOBAL_RE_SEARCH_GRID", [](Driver& d) {
        auto* dlg = dynamic_cast<CGlobalReSearchGrid*>(&d.Dialog());
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(dlg->m_exitIndex, 4);
        d.Click(fw::IDCANCEL);
    });
    S().OnDialog("IDD_GLOBAL_RE_SEARCH_GRID_DEEP", [](Driver& d) {
        auto* dlg = dynamic_cast<CGlobalReSearchGridDeep*>(&d.Dialog());
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(dlg->m_gridMode, 1);
        EXPECT_EQ(dlg->m_pointIndex, 2);
        d.Click(fw::IDCANCEL);
    });
    theApp().m_layoutLayerCount = 5;
    S().OnDialog("IDD_GLOBAL_RESULTS", [&](Driver& d) {
        d.PressCellButton(R::kGridLayers, 11, 5);
        d.PressCellButton(R::kGridDeep, 9, 3);
        d.Click(fw::IDOK);
    });
    fw::OpenDialog("CGlobalResults");
    EXPECT_TRUE(S().UnusedScripts().empty());

    // The run: opened straight with the arguments the screens pass.
    S().OnDialog("IDD_GLOBAL_RUN", [](Driver& d) {
        auto* dlg = dynamic_cast<CGlobalRun*>(&d.Dialog());
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(dlg->m_rerun, 1);
        EXPECT_EQ(dlg->m_rerunExit, 101);
        EXPECT_EQ(dlg->m_rerunDeepPoint, 2);
        EXPECT_EQ(dlg->m_deepOnly, 0);
        d.Click(fw::IDCANCEL);
    });
    fw::DialogArgs run;
    run.Set("m_singleExitPoint", 1);
    run.Set("m_rerunExit", 101);
    run.Set("m_rerunDeepPoint", 2);
    run.Set("m_deepSeatedOnly", 0);
    fw::OpenDialog("CGlobalRun", run);
    EXPECT_EQ(run.Int("m_completed", -1), 0);
}

// Each display is opened with exactly the names of GlobalDisplayArgs.h,
// which the displays' registrations read.
TEST_F(GlobalResultsScreens, DisplayOpenersUseTheAgreedNames)
{
    Record(globalargs::kFsField.data(), [](fw::DialogArgs& a) { a.Set(globalargs::kResult, 2); });
    Record(globalargs::kFsFieldDeep.data(), [](fw::DialogArgs& a) { a.Set(globalargs::kResult, 2); });
    Record(globalargs::kCircleDisplay.data());
    Record(globalargs::kShowCircles.data());
    S().OnDialog("IDD_GLOBAL_RESULTS", [&](Driver& d) {
        d.ClickCell(R::kGridLayers, 0, 1);
        d.ClickCell(R::kGridDeep, 0, 1);
        d.Click(R::kViewAll);
        d.Click(fw::IDOK);
    });
    fw::OpenDialog("CGlobalResults");
    using V = std::vector<std::string>;
    auto names = [](const Call& c) {
        V v;
        for (const auto& [k, value] : c.values) v.push_back(k);
        return v;
    };
    ASSERT_EQ(calls.size(), 5u);
    const V field{"m_exitPoint", "m_result", "m_seismic"};
    const V fieldDeep{"m_deepPoint", "m_result", "m_seismic"};
    const V display{"m_exitPoint", "m_fs", "m_initialScale", "m_initialToeX", "m_initialToeY",
                    "m_scale", "m_seismic", "m_toeX", "m_toeY"};
    const V all{"m_governingExitSeismic", "m_governingExitStatic", "m_seismic"};
    EXPECT_EQ(names(calls[0]), field);
    EXPECT_EQ(names(calls[1]), display);
    EXPECT_EQ(names(calls[2]), fieldDeep);
    EXPECT_EQ(names(calls[3]), display);
    EXPECT_EQ(names(calls[4]), all);
}

// --- tables out ---

// Each EXCEL button writes its own table: the layer table its titles and
// layer 1's Fs, the toe table its one row, the deep table its points.
TEST_F(GlobalResultsScreens, EachTableToItsWorkbook)
{
    fw::RecordingLauncher launcher;
    fw::ScopedLauncher scoped{launcher};
    const std::string folder = kolv::test::MakeTempDir("global-results-export");
    S().OnFileDialog(folder + "/layers");
    S().OnFileDialog(folder + "/toe");
    S().OnFileDialog(folder + "/deep");
    S().OnDialog("IDD_GLOBAL_RESULTS", [&](Driver& d) {
        d.Click(2383);
        d.Click(2385);
        d.Click(2387);
        d.Click(fw::IDOK);
    });
    fw::OpenDialog("CGlobalResults");
    const std::string layers = kolv::test::UnzippedSheet(folder + "/layers.xlsx");
    for (const char* text : {"LAYER #", "Slip Circle Emerges at :", "Prescribed factor of safety = 1.30", "Negative Fs"})
        EXPECT_NE(layers.find(text), std::string::npos) << text;
    EXPECT_TRUE(kolv::test::HasNumberCell(layers, "1.3")) << "layer 1's Fs as a number";
    EXPECT_TRUE(kolv::test::HasNumberCell(layers, "6.4"));
    const std::string toe = kolv::test::UnzippedSheet(folder + "/toe.xlsx");
    EXPECT_TRUE(kolv::test::HasNumberCell(toe, "1.5"));
    EXPECT_EQ(toe.find("LAYER #"), std::string::npos);
    const std::string deep = kolv::test::UnzippedSheet(folder + "/deep.xlsx");
    for (const char* text : {"POINT #", "Not executed", "Minimum static Fs"})
        EXPECT_NE(deep.find(text), std::string::npos) << text;
    EXPECT_TRUE(kolv::test::HasNumberCell(deep, "1.25"));
    EXPECT_EQ(launcher.Calls().size(), 3u);
}

// A workbook that cannot be written is told with its reason; nothing opens.
TEST_F(GlobalResultsScreens, FailedExportIsTold)
{
    fw::RecordingLauncher launcher;
    fw::ScopedLauncher scoped{launcher};
    S().OnFileDialog(std::string("/nonexistent-folder/deep"));
    S().OnAnyMessageBox(fw::IDOK);
    S().OnDialog("IDD_GLOBAL_RESULTS_D", [&](Driver& d) {
        d.Click(2383);
        d.Click(fw::IDOK);
    });
    fw::OpenDialog("CGlobalResultsDeep");
    ASSERT_EQ(S().MessageTexts().size(), 1u);
    EXPECT_NE(S().MessageTexts()[0].find("/nonexistent-folder/deep.xlsx"), std::string::npos) << S().MessageTexts()[0];
    EXPECT_TRUE(launcher.Calls().empty());
}

// A printer that stops on the first page: the failure is told, once.
TEST_F(GlobalResultsScreens, FailedPrintIsTold)
{
    fw::RecordingPrintService service;
    service.failAtPage = 1;
    fw::ScopedPrintService scopedPrint{service};
    S().OnAnyMessageBox(fw::IDOK);
    S().OnDialog("IDD_GLOBAL_RESULTS", [&](Driver& d) {
        d.Click(2386);
        d.Click(fw::IDOK);
    });
    fw::OpenDialog("CGlobalResults");
    ASSERT_NE(service.LastJob(), nullptr);
    EXPECT_EQ(service.LastJob()->result, fw::PrintResult::Failed);
    EXPECT_EQ(S().MessageTexts().size(), 1u);
}

// PRINT_TABLE prints each table under its title, the project's path below.
TEST_F(GlobalResultsScreens, EachTablePrintedUnderItsTitle)
{
    fw::RecordingPrintService service;
    fw::ScopedPrintService scopedPrint{service};
    theApp().m_documentPath = "/projects/north.kolv";
    auto printed = [&](const char* title, const char* cell) {
        ASSERT_NE(service.LastJob(), nullptr);
        const std::vector<std::string> texts = service.LastJob()->pages[0]->Texts();
        const std::string head = std::string(title) + "  on  ";
        EXPECT_NE(std::find_if(texts.begin(), texts.end(), [&](const std::string& t) { return t.rfind(head, 0) == 0; }),
                  texts.end())
            << title;
        EXPECT_NE(std::find(texts.begin(), texts.end(), "/projects/north.kolv"), texts.end());
        EXPECT_NE(std::find(texts.begin(), texts.end(), cell), texts.end()) << cell;
    };
    for (int id : {2384, 2386, 2388}) {
        S().OnDialog("IDD_GLOBAL_RESULTS", [&](Driver& d) {
            d.Click(id);
            d.Click(fw::IDOK);
        });
        fw::OpenDialog("CGlobalResults");
        if (id == 2384) printed("Global Results of Circles Emerging at the Face", "6.40");
        if (id == 2386) printed("Global Results of Circles Emerging at the Face", "1.500");
        if (id == 2388) printed("Global Results of Deep Seated Circles", "1.250");
    }
    S().OnDialog("IDD_GLOBAL_RESULTS_D", [&](Driver& d) {
        d.Click(2384);
        d.Click(fw::IDOK);
    });
    fw::OpenDialog("CGlobalResultsDeep");
    printed("Global Results of Deep Seated Circles", "1.600");
}

} // namespace
