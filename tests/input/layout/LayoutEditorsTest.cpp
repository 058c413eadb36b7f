// The four layer layout editors driven as a user drives them: cells typed
// and left, row numbers clicked, layers added and deleted, Default
// answered OK and Cancel, Enter, and OK with the numbered messages it
// shows and what it writes to the design state.

#include "input/layout/CHeightAndStrength.h"
#include "input/layout/CHeightAndStrengthA.h"
#include "input/layout/CHeightAndStrengthMetal.h"
#include "input/layout/CHeightAndStrengthMetalA.h"
#include "input/layout/LayoutEditors.h"

#include "input/geometry/InputFixture.h"

#include "framework/core/Format.h"
#include "framework/grid/Grid.h"
#include "framework/ui/Control.h"
#include "framework/ui/DialogRegistry.h"
#include "framework/ui/Ids.h"
#include "state/Codes.h"
#include "projectfile/ProjectFileTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using inputtest::Driver;
using inputtest::S;
using namespace layoutedit;

fw::Grid& GridOf(Driver& d, int id = kGrid) { return *d.Control(id)->GetGrid(); }
std::string Cell(Driver& d, int col, int row, int id = kGrid) { return GridOf(d, id).CellText(col, row); }

// Numbered messages shown, in order.
std::vector<int> Numbers()
{
    std::vector<int> out;
    for (const auto& shown : S().Record())
        if (shown.number) out.push_back(shown.number);
    return out;
}

void AnswerMessages(std::initializer_list<int> numbers)
{
    for (int n : numbers) S().OnMessage(n, [](Driver& m) { m.Click(fw::IDOK); });
}

class LayoutEditorTest : public inputtest::InputFixture {
protected:
    void SetUp() override
    {
        InputFixture::SetUp();
        // A simple wall H 4.5 m, E 0.5 m: Hd = 5 m.
        app.m_wallHeight = 4.5;
        app.m_embedment = 0.5;
        app.m_reinforcementKind = REINF_GEOGRID;
    }
    // Leaves the design layout with `n` layers at 0.5, 1.0, ... m of type 1.
    void DesignLayout(int n)
    {
        for (int i = 0; i < 100; ++i) {
            app.m_geoLayerElevation[i] = i < n ? 0.5 * (i + 1) : 100001.0;
            app.m_geoLayerType[i] = i < n ? 1 : 0;
        }
        app.m_geoLayerCount = n;
    }
};

// --- CHeightAndStrength --------------------------------------------------

// Default on Hd = 4.5 + 0.5 = 5 m gives the mid-heights of ten slices of
// 0.5 m: 0.25, 0.75, ..., 4.75 m, all of type 1. OK writes them, with
// 100001.0 and type 0 above the count. Default answered Cancel before
// leaves the two typed layers alone.
TEST_F(LayoutEditorTest, DesignDefaultCancelThenOkWritesTenLayers)
{
    DesignLayout(2);
    S().OnDialog("IDD_DEFAULT_SPACE", [](Driver& n) { n.Click(fw::IDCANCEL); });
    S().OnDialog("IDD_DEFAULT_SPACE", [](Driver& n) { n.Click(fw::IDOK); });
    S().OnDialog("IDD_HEIGHT_STRENGTH", [](Driver& d) {
        EXPECT_EQ(Cell(d, 0, -1000), "LAYER #");
        EXPECT_EQ(Cell(d, 1, -997), "[m]");
        EXPECT_EQ(d.Text(kHdText), "Hd = 5.0 m.");
        EXPECT_EQ(d.Text(kHalfHdText), "2.5");
        EXPECT_EQ(Cell(d, 1, 2), "1.00");
        EXPECT_EQ(Cell(d, 1, 3), "");
        d.Click(kDefault); // Cancel in the note
        EXPECT_EQ(Cell(d, 1, 3), "");
        d.Click(kDefault); // OK in the note
        for (int r = 1; r <= 10; ++r) {
            EXPECT_EQ(Cell(d, 1, r), fw::Format("%.2f", 0.25 + 0.5 * (r - 1))) << r;
            EXPECT_EQ(Cell(d, 2, r), "1") << r;
        }
        EXPECT_EQ(Cell(d, 1, 11), "");
        d.Click(fw::IDOK);
    });
    CHeightAndStrength dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(app.m_geoLayerCount, 10);
    for (int i = 0; i < 10; ++i) {
        EXPECT_NEAR(app.m_geoLayerElevation[i], 0.25 + 0.5 * i, 1e-12) << i;
        EXPECT_EQ(app.m_geoLayerType[i], 1);
    }
    for (int i = 10; i < 100; ++i) {
        EXPECT_EQ(app.m_geoLayerElevation[i], 100001.0) << i;
        EXPECT_EQ(app.m_geoLayerType[i], 0) << i;
    }
    EXPECT_TRUE(Modified());
}

// "Click to add top layer" on an empty list: 1 cm above the base is
// 0.01 m in SI; in Imperial 12 inch x 0.0833333 = 0.9999996 ft.
TEST_F(LayoutEditorTest, AddTopLayerConvertsTheSpacingEntry)
{
    struct Case {
        int units;
        const char* spacing;
        double expected;
        const char* unit;
    } cases[] = {{UNITS_SI, "1", 0.01, "cm."}, {UNITS_IMPERIAL, "12", 0.9999996, "inch"}};
    for (const Case& c : cases) {
        app.m_unitSystem = c.units;
        DesignLayout(0);
        S().OnDialog("IDD_HEIGHT_STRENGTH", [&](Driver& d) {
            EXPECT_EQ(d.Text(kSpacingUnit), c.unit);
            d.Type(kNewSpacing, c.spacing);
            d.Type(kNewType, "1");
            d.Click(kAddTop);
            d.Click(fw::IDCANCEL);
        });
        CHeightAndStrength dlg;
        dlg.DoModal();
        EXPECT_EQ(dlg.m_layerCount, 1);
        EXPECT_NEAR(dlg.m_layerElevation[0], c.expected, 1e-12);
        EXPECT_EQ(dlg.m_layerType[0], 1);
    }
}

// Typing h into the first empty row below the existing layers sorts it
// into place once the user leaves the table (not while he types in it: the
// row stays where he typed it); a click on row 3's number deletes it and
// renumbers. Enter in
// "Vertical distance =" neither closes nor writes. OK stores the sorted
// list; a type cell reading 2.9 is stored as type 2.
TEST_F(LayoutEditorTest, DesignGridSortsDeletesAndTruncatesTypes)
{
    DesignLayout(5); // 0.5 .. 2.5 m
    app.m_geoLastType = 2;
    S().OnDialog("IDD_HEIGHT_STRENGTH", [](Driver& d) {
        d.TypeCell(kGrid, 2, 6, "2.9");
        d.TypeCell(kGrid, 1, 6, "0.20");
        d.LeaveCell(kGrid);
        EXPECT_EQ(Cell(d, 1, 6), "0.20");
        d.SetFocus(kNewSpacing);
        EXPECT_EQ(Cell(d, 1, 1), "0.20");
        EXPECT_EQ(Cell(d, 2, 1), "2.9");
        EXPECT_EQ(Cell(d, 1, 2), "0.50");
        d.ClickCell(kGrid, 0, 3); // layer 3 at 1.00 m
        EXPECT_EQ(Cell(d, 1, 3), "1.50");
        EXPECT_EQ(Cell(d, 1, 6), "");
        d.Type(kNewSpacing, "30");
        d.PressEnter();
        EXPECT_TRUE(d.IsOpen());
        d.Click(fw::IDOK);
    });
    CHeightAndStrength dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(app.m_geoLayerCount, 5);
    const double h[] = {0.2, 0.5, 1.5, 2.0, 2.5};
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(app.m_geoLayerElevation[i], h[i], 1e-12) << i;
    EXPECT_EQ(app.m_geoLayerType[0], 2);
    EXPECT_EQ(app.m_geoLayerElevation[5], 100001.0);
    EXPECT_EQ(app.m_newLayerSpacing, 30.0);
}

// The keys delete a layer as the click on its numeral does ("Click on
// numeral to delete any layer"): Delete on layer 3's numeral (1.50 m)
// deletes it, the layers above move down a row. Delete on a value deletes
// no layer.
TEST_F(LayoutEditorTest, DeleteOnARowsNumeralDeletesItsLayer)
{
    DesignLayout(5); // 0.5 .. 2.5 m
    S().OnDialog("IDD_HEIGHT_STRENGTH", [](Driver& d) {
        d.SetFocus(kGrid);
        GridOf(d).SetCurrentCell(1, 3); // as the arrows leave it
        d.PressKey(fw::KeyDelete);
        EXPECT_EQ(Cell(d, 1, 3), "1.50");
        EXPECT_EQ(Cell(d, 1, 5), "2.50");
        GridOf(d).SetCurrentCell(0, 3);
        d.PressKey(fw::KeyDelete);
        EXPECT_EQ(Cell(d, 1, 3), "2.00");
        EXPECT_EQ(Cell(d, 1, 5), "");
        d.Click(fw::IDOK);
    });
    CHeightAndStrength dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(app.m_geoLayerCount, 4);
    const double h[] = {0.5, 1.0, 2.0, 2.5};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(app.m_geoLayerElevation[i], h[i], 1e-12) << i;
}

// One OK reports every failing check in order, naming the highest layer:
// type 3 of two types (164), a layer at Hd = 5 m (165), two layers at
// 1.00 m (161, the lower). The layout is not written; after a fix it is.
// A layer at Hd - 0.01 passes.
TEST_F(LayoutEditorTest, DesignOkReportsEveryFailureInOrder)
{
    DesignLayout(3);
    app.m_geoLastType = 1;
    AnswerMessages({164, 165, 161});
    S().OnDialog("IDD_HEIGHT_STRENGTH", [](Driver& d) {
        d.TypeCell(kGrid, 2, 1, "3");
        d.TypeCell(kGrid, 1, 3, "5.00");
        d.TypeCell(kGrid, 2, 4, "1");
        d.TypeCell(kGrid, 1, 4, "1.00");
        d.LeaveCell(kGrid);
        d.Click(fw::IDOK);
        EXPECT_TRUE(d.IsOpen());
        // The keys in the cell of the first message: the type of layer 1.
        EXPECT_EQ(d.FocusId(), kGrid);
        EXPECT_EQ(GridOf(d).CurrentCol(), 2);
        EXPECT_EQ(GridOf(d).CurrentRow(), 1);
        // Rows now 0.50, 1.00, 1.00, 5.00.
        d.TypeCell(kGrid, 2, 1, "2");
        d.TypeCell(kGrid, 1, 4, "4.99");
        d.TypeCell(kGrid, 1, 3, "1.50");
        d.LeaveCell(kGrid);
        d.Click(fw::IDOK);
    });
    CHeightAndStrength dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(Numbers(), (std::vector<int>{164, 165, 161}));
    EXPECT_EQ(app.m_geoLayerCount, 4);
    EXPECT_NEAR(app.m_geoLayerElevation[3], 4.99, 1e-12);
}
// Each check of OK, alone, leaves the keys in the cell its message is
// about, the user on it: the layer it names (the highest where several
// fail) in the column to mend; the first row's height for an empty list
// (166), the length of the highest lower tier layer shorter than the
// offset when the user returns to change it (3166). Nothing is written.
TEST_F(LayoutEditorTest, EachCheckOfOkPutsTheKeysInTheCellItNames)
{
    enum class Editor { Design, Analysis, MetalDesign };
    struct Case {
        const char* what;
        Editor editor;
        std::function<void(CQzApp&)> state;
        std::function<void(Driver&)> type;
        int message;
        int col, row;
    };
    auto superimposed = [](CQzApp& a) {
        a.m_geometryKind = GEOMETRY_COMPLEX;
        a.m_structureKind = STRUCTURE_SUPERIMPOSED;
        a.m_superH1 = 2.5;
        a.m_superH2 = 2.0;
        a.m_superOffset = 0.5;
        a.m_superBackslope2 = 30.0;
        a.m_superBackslopeRise2 = 0.3;
        a.m_embedmentE1 = 0.0;
    };
    const Case cases[] = {
        {"no layer", Editor::Design, {},
         [](Driver& d) {
             for (int k = 0; k < 3; ++k) d.ClickCell(kGrid, 0, 1);
         },
         166, 1, 1},
        {"type 3 of two types", Editor::Design, [](CQzApp& a) { a.m_geoLastType = 1; },
         [](Driver& d) { d.TypeCell(kGrid, 2, 2, "3"); }, 164, 2, 2},
        {"layer 3 at Hd", Editor::Design, {}, [](Driver& d) { d.TypeCell(kGrid, 1, 3, "5.00"); }, 165, 1, 3},
        {"layers 2 and 3 at one height", Editor::Design, {}, [](Driver& d) { d.TypeCell(kGrid, 1, 3, "1.00"); }, 161,
         1, 2},
        {"layer 3 between the facings", Editor::Design, superimposed,
         [](Driver& d) { d.TypeCell(kGrid, 1, 3, "2.60"); }, 167, 1, 3},
        {"layer 2 without a length", Editor::Analysis, {}, [](Driver& d) { d.TypeCell(kGrid, 2, 2, "0"); }, 163, 2, 2},
        {"layer 2 short in the lower tier", Editor::Analysis, superimposed,
         [](Driver& d) { d.TypeCell(kGrid, 2, 2, "0.40"); }, 3166, 2, 2},
        {"layer 4 without Sh", Editor::MetalDesign, [](CQzApp& a) { a.m_reinforcementKind = REINF_METAL_MAT; },
         [](Driver& d) { d.TypeCell(kGrid, 2, 4, "0"); }, 162, 2, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetAppForTesting();
        CQzApp& app = theApp(); // the state anew: the fixture's reference is gone
        app.m_wallHeight = 4.5;
        app.m_embedment = 0.5;
        app.m_reinforcementKind = REINF_GEOGRID;
        // Three layers at 0.5, 1.0 and 1.5 m of type 1, 3.5 m long.
        for (int i = 0; i < 100; ++i) {
            app.m_geoLayerElevation[i] = app.m_geoLayerElevationAnl[i] = i < 3 ? 0.5 * (i + 1) : 100001.0;
            app.m_geoLayerType[i] = app.m_geoLayerTypeAnl[i] = i < 3 ? 1 : 0;
            app.m_geoLayerLengthAnl[i] = i < 3 ? 3.5 : 0.0;
        }
        app.m_geoLayerCount = app.m_geoLayerCountAnl = 3;
        if (c.state) c.state(app);
        const auto stored = kolv::test::file::StoredItems(app, true);
        if (c.message == 3166)
            S().OnMessage(3166, [](Driver& m) { m.Click(fw::IDCANCEL); }); // RETURN to Change
        else
            AnswerMessages({c.message});
        const char* resource = c.editor == Editor::Design     ? "IDD_HEIGHT_STRENGTH"
                               : c.editor == Editor::Analysis ? "IDD_HEIGHT_STRENGTH_A"
                                                              : "IDD_HEIGHT_STRENGTH_METAL";
        S().OnDialog(resource, [&](Driver& d) {
            c.type(d);
            d.LeaveCell(kGrid);
            d.Click(fw::IDOK);
            ASSERT_TRUE(d.IsOpen());
            EXPECT_EQ(d.FocusId(), kGrid);
            EXPECT_EQ(GridOf(d).CurrentCol(), c.col);
            EXPECT_EQ(GridOf(d).CurrentRow(), c.row);
            d.Click(fw::IDCANCEL);
        });
        std::unique_ptr<fw::Dialog> dlg;
        if (c.editor == Editor::Design) dlg = std::make_unique<CHeightAndStrength>();
        if (c.editor == Editor::Analysis) dlg = std::make_unique<CHeightAndStrengthA>();
        if (c.editor == Editor::MetalDesign) dlg = std::make_unique<CHeightAndStrengthMetal>();
        EXPECT_EQ(dlg->DoModal(), fw::IDCANCEL);
        EXPECT_EQ(Numbers(), std::vector<int>{c.message});
        const auto now = kolv::test::file::StoredItems(app, true);
        ASSERT_EQ(now.size(), stored.size());
        for (std::size_t k = 0; k < now.size(); ++k) EXPECT_TRUE(now[k].value == stored[k].value) << now[k].field;
        S().ClearRecord();
    }
}

// Deleting the only layer is refused with Error No.166 (without "NONE
// was specified."); a list emptied by clicking its row number is refused
// on OK with Error No.166 and its NONE line. Nothing is written.
TEST_F(LayoutEditorTest, DesignRefusesAnEmptyLayout)
{
    DesignLayout(1);
    std::vector<std::string> texts;
    for (int k = 0; k < 2; ++k)
        S().OnMessage(166, [&](Driver& m) {
            texts.push_back(m.Dialog().GetMessageText());
            m.Click(fw::IDOK);
        });
    S().OnDialog("IDD_HEIGHT_STRENGTH", [](Driver& d) {
        d.Click(kDeleteTop);
        EXPECT_EQ(Cell(d, 1, 1), "0.50");
        d.ClickCell(kGrid, 0, 1);
        EXPECT_EQ(Cell(d, 1, 1), "");
        d.Click(fw::IDOK);
        EXPECT_TRUE(d.IsOpen());
        d.Click(fw::IDCANCEL);
    });
    CHeightAndStrength dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDCANCEL);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].find("NONE was specified."), std::string::npos);
    EXPECT_NE(texts[1].find("NONE was specified."), std::string::npos);
    EXPECT_EQ(app.m_geoLayerCount, 1);
    EXPECT_FALSE(Modified()); // a refused OK stores nothing, and marks nothing
}

// A cell is refused as the user leaves it, naming the layer by its row's
// numeral, when it holds no number, a height below 0 (Error No.168, in a
// window titled as the editor), an Rc outside 0.05 to 1 or a length beyond
// 50 Hd (Hd = 5 m): it keeps what was typed, the keys stay on it, the
// layer is as it was, and Escape gives the cell back. (x was read as a
// height of 0, and OK named the row it had sorted to; -5 got No.168 naming
// no layer.) A cell left blank in a row that holds a layer is refused at
// OK in the same words: no blank is taken as a number (a missing type was
// type 0 and Error No.164, a missing Rc 0). Three layers at 0.5, 1.0 and
// 1.5 m of type 1, 3.5 m long, Rc 1.
TEST_F(LayoutEditorTest, ACellIsRefusedAsItIsLeftNamingItsLayer)
{
    enum class Editor { Design, Analysis, AnalysisRc };
    struct Case {
        const char* what;
        Editor editor;
        int col, row;
        const char* typed;
        bool atOk;           // refused at OK, not as the cell is left
        int refusedCol;      // the cell the keys go to
        const char* message; // the words, or the start of No.168
        int number = 0;
    };
    const Case cases[] = {
        {"x as the height of layer 2", Editor::Design, 1, 2, "x", false, 1,
         "Enter a number for the height of layer #2."},
        {"1,5 as the length of layer 3", Editor::Analysis, 2, 3, "1,5", false, 2,
         "Enter a number for the length of layer #3."},
        {"-5 as the height of layer 3", Editor::Design, 1, 3, "-5", false, 1,
         "Reinforcement # 3.\nWas specified at  h = -5.00 m.\nReinforcement layers should not have negative values.",
         168},
        {"Rc 2 of layer 3", Editor::AnalysisRc, 4, 3, "2", false, 4,
         "Enter a number between 0.05 and 1 for the coverage ratio of layer #3."},
        {"a length of 1e14 m of layer 2", Editor::Analysis, 2, 2, "1e14", false, 2,
         "Enter a number between 0 and 250.00 (50 x Hd) for the length of layer #2."},
        {"an emptied Rc of layer 3", Editor::AnalysisRc, 4, 3, "", true, 4,
         "Enter a number for the coverage ratio of layer #3."},
        {"a height in row 4 without a type", Editor::Design, 1, 4, "2.00", true, 2,
         "Enter a number for the type of layer #4."},
        // Type 0 marks a slot above the top layer: no layer is of it, nor
        // of a type beyond the five a project holds, in any row.
        {"type 0 of layer 2", Editor::Design, 2, 2, "0", false, 2,
         "Enter a number between 1 and 5 for the type of layer #2."},
        {"type -1 in row 11, past the layers", Editor::Design, 2, 11, "-1", false, 2,
         "Enter a number between 1 and 5 for the type of layer #11."},
        {"type 0 in row 40, past the layers", Editor::Analysis, 3, 40, "0", false, 3,
         "Enter a number between 1 and 5 for the type of layer #40."},
        {"type 6 of layer 3", Editor::AnalysisRc, 3, 3, "6", false, 3,
         "Enter a number between 1 and 5 for the type of layer #3."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetAppForTesting();
        CQzApp& app = theApp();
        app.m_wallHeight = 4.5;
        app.m_embedment = 0.5;
        app.m_reinforcementKind = REINF_GEOGRID;
        app.m_rcPerElevationOpen = c.editor == Editor::AnalysisRc ? 1 : 0;
        for (int i = 0; i < 100; ++i) {
            app.m_geoLayerElevation[i] = app.m_geoLayerElevationAnl[i] = i < 3 ? 0.5 * (i + 1) : 100001.0;
            app.m_geoLayerType[i] = app.m_geoLayerTypeAnl[i] = i < 3 ? 1 : 0;
            app.m_geoLayerLengthAnl[i] = i < 3 ? 3.5 : 0.0;
            app.m_layerRcInput[i] = 1.0;
        }
        app.m_geoLayerCount = app.m_geoLayerCountAnl = 3;
        const int grid = c.editor == Editor::AnalysisRc ? kGridRc : kGrid;
        std::unique_ptr<LayoutEditor> dlg;
        if (c.editor == Editor::Design) dlg = std::make_unique<CHeightAndStrength>();
        else dlg = std::make_unique<CHeightAndStrengthA>();
        std::string caption;
        if (c.number)
            S().OnMessage(c.number, [&](Driver& m) {
                caption = m.Window().GetWindowText();
                m.Click(fw::IDOK);
            });
        else
            S().OnMessageBox(c.message, fw::IDOK);
        const auto stored = kolv::test::file::StoredItems(app, true);
        S().OnDialog(c.editor == Editor::Design ? "IDD_HEIGHT_STRENGTH" : "IDD_HEIGHT_STRENGTH_A", [&](Driver& d) {
            const std::string before = Cell(d, c.col, c.row, grid);
            const double height = dlg->m_layerElevation[c.row - 1], length = dlg->m_layerLength[c.row - 1];
            d.SetFocus(grid);
            d.TypeCell(grid, c.col, c.row, c.typed);
            d.LeaveCell(grid);
            EXPECT_EQ(S().MessageTexts().size(), c.atOk ? 0u : 1u);
            if (c.atOk) d.Click(fw::IDOK);
            ASSERT_TRUE(d.IsOpen());
            ASSERT_EQ(S().MessageTexts().size(), 1u);
            EXPECT_EQ(S().MessageTexts()[0].rfind(c.message, 0), 0u) << S().MessageTexts()[0];
            if (c.number) {
                EXPECT_EQ(caption, d.Window().GetWindowText());
            }
            EXPECT_EQ(d.FocusId(), grid);
            EXPECT_EQ(GridOf(d, grid).CurrentCol(), c.refusedCol);
            EXPECT_EQ(GridOf(d, grid).CurrentRow(), c.row);
            EXPECT_EQ(Cell(d, c.col, c.row, grid), c.typed);
            if (c.atOk) return d.Click(fw::IDCANCEL);
            // Not taken: the layer is drawn where it was.
            EXPECT_EQ(dlg->m_layerElevation[c.row - 1], height);
            EXPECT_EQ(dlg->m_layerLength[c.row - 1], length);
            d.PressEscape();
            EXPECT_EQ(Cell(d, c.col, c.row, grid), before);
            d.Click(fw::IDOK);
        });
        EXPECT_EQ(dlg->DoModal(), c.atOk ? fw::IDCANCEL : fw::IDOK);
        EXPECT_EQ(S().MessageTexts().size(), 1u);
        // Nothing typed was stored.
        const auto now = kolv::test::file::StoredItems(app, true);
        ASSERT_EQ(now.size(), stored.size());
        for (std::size_t k = 0; k < now.size(); ++k) EXPECT_TRUE(now[k].value == stored[k].value) << now[k].field;
        S().ClearRecord();
    }
}

// "Type #" of a layer added on top takes the types a project holds, 1 to
// 5, in each of the four editors: 6, 0 or -1 is refused in the field, by
// "Click to add top layer" (which adds no layer) and by OK (which stores
// nothing), the keys in the field; 5 is taken and stored. (Each was taken,
// and Save then refused the project.)
TEST_F(LayoutEditorTest, TypeOfAnAddedTopLayerOutsideTheFiveTypesIsRefusedInItsField)
{
    struct Editor {
        const char* resource;
        int reinforcement;
        std::function<std::unique_ptr<LayoutEditor>()> make;
        const char* message;
    };
    const Editor editors[] = {
        {"IDD_HEIGHT_STRENGTH", REINF_GEOGRID, [] { return std::make_unique<CHeightAndStrength>(); },
         "Enter an integer between 1 and 5."},
        {"IDD_HEIGHT_STRENGTH_A", REINF_GEOTEXTILE, [] { return std::make_unique<CHeightAndStrengthA>(); },
         "Enter an integer between 1 and 5."},
        {"IDD_HEIGHT_STRENGTH_METAL", REINF_METAL_STRIP, [] { return std::make_unique<CHeightAndStrengthMetal>(); },
         "Enter an integer between 1 and 5."},
        // A number there, of which the layer takes the whole part.
        {"IDD_HEIGHT_STRENGTH_METAL_A", REINF_METAL_MAT, [] { return std::make_unique<CHeightAndStrengthMetalA>(); },
         "Enter a number between 1 and 5."},
    };
    for (const Editor& e : editors) {
        for (const char* typed : {"6", "0", "-1"}) {
            SCOPED_TRACE(std::string(e.resource) + " with Type # " + typed);
            ResetAppForTesting();
            CQzApp& app = theApp();
            app.m_wallHeight = 4.5;
            app.m_embedment = 0.5;
            app.m_reinforcementKind = e.reinforcement;
            // Three layers at 0.5, 1.0 and 1.5 m of type 1, 3.5 m long, Sh 1 m.
            for (int i = 0; i < 100; ++i) {
                const bool layer = i < 3;
                app.m_geoLayerElevation[i] = app.m_geoLayerElevationAnl[i] = layer ? 0.5 * (i + 1) : 100001.0;
                app.m_metalLayerElevation[i] = app.m_metalLayerElevationAnl[i] = layer ? 0.5 * (i + 1) : 100001.0;
                app.m_geoLayerType[i] = app.m_geoLayerTypeAnl[i] = layer ? 1 : 0;
                app.m_metalLayerType[i] = app.m_metalLayerTypeAnl[i] = layer ? 1 : 0;
                app.m_geoLayerLengthAnl[i] = app.m_metalLayerLengthAnl[i] = layer ? 3.5 : 0.0;
                app.m_metalLayerSh[i] = app.m_metalLayerShAnl[i] = layer ? 1.0 : 0.0;
            }
            app.m_geoLayerCount = app.m_geoLayerCountAnl = app.m_metalLayerCount = app.m_metalLayerCountAnl = 3;
            app.m_geoLastType = app.m_geoLastTypeAnl = app.m_metalLastType = app.m_metalLastTypeAnl = 4;
            const std::unique_ptr<LayoutEditor> dlg = e.make();
            S().OnMessageBox(e.message, fw::IDOK);
            S().OnMessageBox(e.message, fw::IDOK);
            S().OnDialog(e.resource, [&](Driver& d) {
                d.Type(kNewType, typed);
                d.Click(kAddTop);
                ASSERT_EQ(S().MessageTexts().size(), 1u);
                EXPECT_EQ(d.FocusId(), kNewType);
                EXPECT_EQ(dlg->m_layerCount, 3);
                EXPECT_EQ(Cell(d, 1, 4), "");
                d.Click(fw::IDOK);
                ASSERT_TRUE(d.IsOpen());
                EXPECT_EQ(S().MessageTexts().size(), 2u);
                EXPECT_EQ(d.FocusId(), kNewType);
                EXPECT_EQ(d.Text(kNewType), typed);
                d.Type(kNewType, "5");
                d.Click(fw::IDOK);
            });
            EXPECT_EQ(dlg->DoModal(), fw::IDOK);
            EXPECT_EQ(S().MessageTexts(), (std::vector<std::string>{e.message, e.message}));
            EXPECT_EQ(app.m_newLayerType, 5);
            S().ClearRecord();
        }
    }
}

// With 100 layers the add button refuses a 101st; the grid has no row 101.
TEST_F(LayoutEditorTest, TheHundredAndFirstLayerIsRefused)
{
    for (int i = 0; i < 100; ++i) {
        app.m_geoLayerElevation[i] = 0.04 * (i + 1);
        app.m_geoLayerType[i] = 1;
    }
    app.m_geoLayerCount = 100;
    S().OnMessageBox("The layout holds at most 100 layers.", fw::IDOK);
    S().OnDialog("IDD_HEIGHT_STRENGTH", [](Driver& d) {
        EXPECT_EQ(GridOf(d).MaxRows(), 100);
        EXPECT_FALSE(GridOf(d).TypeCell(1, 101, "4.50"));
        d.Click(kAddTop);
        d.Click(fw::IDOK);
    });
    CHeightAndStrength dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(app.m_geoLayerCount, 100);
    EXPECT_NEAR(app.m_geoLayerElevation[99], 4.0, 1e-12);
}

// "Vertical distance =" of 0 or less is refused by "Click to add top
// layer" and nothing is added. Before, -30 cm put the new top layer below
// the one under it and OK stored heights 0.5, 1.0, 0.7 m with no message;
// the engine assumes ascending layers and gave Tmax 22.3 / 2.7 / 63.6 kN/m
// for them instead of 18.1 / 6.9 / 63.6 for the same layers sorted.
TEST_F(LayoutEditorTest, AddTopLayerRefusesADistanceNotAboveZero)
{
    DesignLayout(2); // 0.5, 1.0 m
    S().OnMessageBox("Enter a vertical distance greater than 0 cm.", fw::IDOK);
    S().OnMessageBox("Enter a vertical distance greater than 0 cm.", fw::IDOK);
    S().OnDialog("IDD_HEIGHT_STRENGTH", [](Driver& d) {
        for (const char* distance : {"-30", "0"}) {
            d.Type(kNewSpacing, distance);
            d.Click(kAddTop);
            EXPECT_EQ(d.FocusId(), kNewSpacing) << distance;
            EXPECT_EQ(Cell(d, 1, 3), "") << distance;
        }
        d.Type(kNewSpacing, "20");
        d.Click(kAddTop);
        EXPECT_EQ(Cell(d, 1, 3), "1.20");
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
    });
    CHeightAndStrength dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(S().MessageTexts().size(), 2u);
    EXPECT_EQ(app.m_geoLayerCount, 3);
    const double h[] = {0.5, 1.0, 1.2};
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(app.m_geoLayerElevation[i], h[i], 1e-12) << i;
}

// A layout that comes in out of order (an older project file holding 0.5,
// 1.0, 0.7 m, as the negative distance above used to make) is stored in
// ascending order by OK, each layer keeping its own length and type.
TEST_F(LayoutEditorTest, OkStoresALayoutReadOutOfOrderSorted)
{
    app.m_geoLastTypeAnl = 2;
    app.m_geoLayerCountAnl = 3;
    const double h[] = {0.5, 1.0, 0.7}, L[] = {3.0, 4.0, 5.0};
    const int t[] = {1, 2, 1};
    for (int i = 0; i < 100; ++i) {
        app.m_geoLayerElevationAnl[i] = i < 3 ? h[i] : 100001.0;
        app.m_geoLayerLengthAnl[i] = i < 3 ? L[i] : 0.0;
        app.m_geoLayerTypeAnl[i] = i < 3 ? t[i] : 0;
    }
    S().OnDialog("IDD_HEIGHT_STRENGTH_A", [](Driver& d) { d.Click(fw::IDOK); });
    CHeightAndStrengthA dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_TRUE(Numbers().empty());
    const double sortedH[] = {0.5, 0.7, 1.0}, sortedL[] = {3.0, 5.0, 4.0};
    const int sortedT[] = {1, 1, 2};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(app.m_geoLayerElevationAnl[i], sortedH[i], 1e-12) << i;
        EXPECT_NEAR(app.m_geoLayerLengthAnl[i], sortedL[i], 1e-12) << i;
        EXPECT_EQ(app.m_geoLayerTypeAnl[i], sortedT[i]) << i;
    }
}

// --- CHeightAndStrengthA -------------------------------------------------

// Hd = 5.5 + 0.5 = 6 m: Default gives ten layers of L = 0.7 x 6 = 4.2 m at
// 0.3, 0.9, ..., 5.7 m. With Rc per layer the grid with Rc is shown; the
// new rows take the ANALYSIS Rc of type 1 (0.80 here), and OK writes
// m_layerRcInput with 0 above the count.
TEST_F(LayoutEditorTest, AnalysisDefaultWithRcPerLayer)
{
    app.m_wallHeight = 5.5;
    app.m_rcPerElevationOpen = 1;
    app.m_geosynRcAnl[0] = 0.8;
    app.m_geoLayerCountAnl = 0;
    for (int i = 0; i < 100; ++i) {
        app.m_geoLayerElevationAnl[i] = 100001.0;
        app.m_geoLayerTypeAnl[i] = 0;
    }
    S().OnDialog("IDD_DEFAULT_SPACE", [](Driver& n) { n.Click(fw::IDOK); });
    S().OnDialog("IDD_HEIGHT_STRENGTH_A", [](Driver& d) {
        EXPECT_FALSE(d.IsVisible(kGrid));
        EXPECT_TRUE(d.IsVisible(kGridRc));
        EXPECT_EQ(Cell(d, 4, -998, kGridRc), "Coverage Ratio, Rc");
        d.Click(kDefault);
        EXPECT_EQ(Cell(d, 1, 1, kGridRc), "0.30");
        EXPECT_EQ(Cell(d, 2, 10, kGridRc), "4.20");
        EXPECT_EQ(Cell(d, 4, 10, kGridRc), "0.80");
        // A low layer typed into row 11 moves with its Rc to the bottom
        // once the user leaves the table.
        d.TypeCell(kGridRc, 4, 11, "0.6");
        d.TypeCell(kGridRc, 3, 11, "1");
        d.TypeCell(kGridRc, 2, 11, "3");
        d.TypeCell(kGridRc, 1, 11, "0.1");
        d.LeaveCell(kGridRc);
        EXPECT_EQ(Cell(d, 4, 11, kGridRc), "0.6");
        d.SetFocus(kNewSpacing);
        EXPECT_EQ(Cell(d, 4, 1, kGridRc), "0.6");
        d.Click(fw::IDOK);
    });
    CHeightAndStrengthA dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(app.m_geoLayerCountAnl, 11);
    EXPECT_NEAR(app.m_geoLayerElevationAnl[0], 0.1, 1e-12);
    EXPECT_NEAR(app.m_layerRcInput[0], 0.6, 1e-12);
    for (int i = 1; i <= 10; ++i) {
        EXPECT_NEAR(app.m_geoLayerElevationAnl[i], 0.3 + 0.6 * (i - 1), 1e-12) << i;
        EXPECT_NEAR(app.m_geoLayerLengthAnl[i], 4.2, 1e-12) << i;
        EXPECT_NEAR(app.m_layerRcInput[i], 0.8, 1e-12) << i;
    }
    for (int i = 11; i < 100; ++i) {
        EXPECT_EQ(app.m_layerRcInput[i], 0.0) << i;
        EXPECT_EQ(app.m_geoLayerLengthAnl[i], 0.0) << i;
        EXPECT_EQ(app.m_geoLayerElevationAnl[i], 100001.0) << i;
    }
}

// An Rc cell of a layer in use must hold a number: an emptied cell (a
// zero strength) is refused at OK on that cell.
TEST_F(LayoutEditorTest, AnalysisRefusesAnRcOutsideItsRange)
{
    app.m_rcPerElevationOpen = 1;
    const double before = app.m_layerRcInput[2];
    S().OnMessageBox("Enter a number for the coverage ratio of layer #3.", fw::IDOK);
    S().OnDialog("IDD_HEIGHT_STRENGTH_A", [](Driver& d) {
        d.TypeCell(kGridRc, 4, 3, "");
        d.LeaveCell(kGridRc);
        d.Click(fw::IDOK);
        EXPECT_TRUE(d.IsOpen());
        EXPECT_EQ(GridOf(d, kGridRc).CurrentRow(), 3);
        EXPECT_EQ(GridOf(d, kGridRc).CurrentCol(), 4);
        d.Click(fw::IDCANCEL);
    });
    CHeightAndStrengthA dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDCANCEL);
    EXPECT_EQ(app.m_layerRcInput[2], before);
}

// Back-to-back walls: every row shows L = 5.00 m grey and locked, an edit
// of a length is undone when the cell is left, "Length =" is disabled and
// an added layer takes the walls' length.
TEST_F(LayoutEditorTest, BackToBackLengthsAreTheWallsOwn)
{
    app.m_geometryKind = GEOMETRY_COMPLEX;
    app.m_structureKind = STRUCTURE_BACK_TO_BACK;
    app.m_b2bH = 4.5;
    app.m_b2bReinfLength = 5.0;
    app.m_newLayerLength = 3.0;
    S().OnDialog("IDD_HEIGHT_STRENGTH_A", [](Driver& d) {
        EXPECT_FALSE(d.IsEnabled(kNewLength));
        EXPECT_EQ(d.Text(kNewLength), "5"); // the wall's length, greyed
        EXPECT_EQ(Cell(d, 2, 1), "5.00");
        EXPECT_EQ(GridOf(d).BackColor(2, 1), fw::RGB(220, 220, 220));
        EXPECT_EQ(GridOf(d).TextColor(2, 7), fw::RGB(100, 100, 100));
        EXPECT_FALSE(GridOf(d).TypeCell(2, 1, "3.00"));
        EXPECT_EQ(Cell(d, 1, -1000), "Length is specified in the screen of Back-to-Back Walls (Complex Structures)");
        d.Type(kNewSpacing, "20");
        d.Click(kAddTop);
        EXPECT_EQ(Cell(d, 2, 11), "5.00");
        d.Click(fw::IDOK);
    });
    CHeightAndStrengthA dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(app.m_geoLayerCountAnl, 11);
    EXPECT_NEAR(app.m_geoLayerLengthAnl[10], 5.0, 1e-12);
    EXPECT_NEAR(app.m_geoLayerElevationAnl[10], 4.95, 1e-12); // 4.75 m + 20 cm
    // The greyed length is the wall's, not the user's: the new layer's
    // length of other walls stays as stored.
    EXPECT_EQ(app.m_newLayerLength, 3.0);
}

// Superimposed walls with a lower-tier layer shorter than the offset D =
// 0.5 m: Error No.3166; "&RETURN to Change" keeps the dialog open,
// "C&ontinue" lets the layout be written.
TEST_F(LayoutEditorTest, SuperimposedShortLowerLayerContinueOrReturn)
{
    app.m_geometryKind = GEOMETRY_COMPLEX;
    app.m_structureKind = STRUCTURE_SUPERIMPOSED;
    app.m_superH1 = 2.5;
    app.m_superH2 = 2.0;
    app.m_superBackslopeRise2 = 0.0;
    app.m_superOffset = 0.5;
    S().OnMessage(3166, [](Driver& m) { m.Click(fw::IDCANCEL); });
    S().OnMessage(3166, [](Driver& m) { m.Click(fw::IDOK); });
    S().OnDialog("IDD_HEIGHT_STRENGTH_A", [](Driver& d) {
        d.TypeCell(kGrid, 2, 1, "0.40");
        d.LeaveCell(kGrid);
        d.Click(fw::IDOK);
        EXPECT_TRUE(d.IsOpen());
        d.Click(fw::IDOK);
    });
    CHeightAndStrengthA dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(Numbers(), (std::vector<int>{3166, 3166}));
    EXPECT_NEAR(app.m_geoLayerLengthAnl[0], 0.4, 1e-12);
}

// Superimposed walls: the lower tier's facing ends at a = (2 + 0.5) m and
// the upper tier's begins at b = a + S2* - E1 = 2.5 + 0.288675 - 0 m, with
// S2* = min(tan 30 deg x 0.5, 0.3) = 0.288675 m: a layer at 2.6 m lies
// where there is no facing (Error No.167, the bounds in metres).
TEST_F(LayoutEditorTest, SuperimposedLayerBetweenTheFacings)
{
    app.m_geometryKind = GEOMETRY_COMPLEX;
    app.m_structureKind = STRUCTURE_SUPERIMPOSED;
    app.m_superH1 = 2.5;
    app.m_superH2 = 2.0;
    app.m_superOffset = 0.5;
    app.m_superBackslope2 = 30.0;
    app.m_superBackslopeRise2 = 0.3;
    app.m_embedmentE1 = 0.0;
    DesignLayout(3);
    std::string text;
    S().OnMessage(167, [&](Driver& m) {
        text = m.Dialog().GetMessageText();
        m.Click(fw::IDOK);
    });
    S().OnDialog("IDD_HEIGHT_STRENGTH", [](Driver& d) {
        d.TypeCell(kGrid, 1, 3, "2.60");
        d.LeaveCell(kGrid);
        d.Click(fw::IDOK);
        EXPECT_TRUE(d.IsOpen());
        d.Click(fw::IDCANCEL);
    });
    CHeightAndStrength dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDCANCEL);
    EXPECT_NE(text.find("Reinforcement layer #3 "), std::string::npos) << text;
    EXPECT_NE(text.find("2.50 and 2.79"), std::string::npos) << text;
}

// --- CHeightAndStrengthMetal ---------------------------------------------

// Metal strips in Imperial units: Default gives Sh = 0.75 x 3.28084 =
// 2.46063 ft on all ten layers, shown 2.46; OK stores the 0.75 m Default
// gave, not the two decimals shown, and fills Sh 100001.0.
TEST_F(LayoutEditorTest, MetalDesignDefaultStripsImperial)
{
    app.m_unitSystem = UNITS_IMPERIAL;
    app.m_reinforcementKind = REINF_METAL_STRIP;
    S().OnDialog("IDD_DEFAULT_SPACE", [](Driver& n) { n.Click(fw::IDOK); });
    CHeightAndStrengthMetal* seen = nullptr;
    S().OnDialog("IDD_HEIGHT_STRENGTH_METAL", [&](Driver& d) {
        EXPECT_EQ(Cell(d, 1, -1000), "Metal Strip Height Above Top of Leveling Pad, h");
        EXPECT_EQ(Cell(d, 2, -996), "[ft.]");
        d.Click(kDefault);
        seen = static_cast<CHeightAndStrengthMetal*>(&d.Dialog());
        for (int i = 0; i < 10; ++i) EXPECT_NEAR(seen->m_layerShEntry[i], 2.46063, 1e-12) << i;
        EXPECT_EQ(Cell(d, 2, 1), "2.46");
        d.Click(fw::IDOK);
    });
    CHeightAndStrengthMetal dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_NEAR(app.m_metalLayerSh[0], 0.75, 1e-12);
    EXPECT_EQ(app.m_metalLayerSh[10], 100001.0);
    EXPECT_EQ(app.m_metalLayerElevation[10], 100001.0);
    EXPECT_EQ(app.m_metalLayerType[10], 0);
}

// "Horz. Spacing =" 75 cm gives the added layer Sh 0.75 m; a layer whose
// Sh is set to 0 gives Error No.162 and nothing is written; a type cell
// reading 2.99995 counts as type 3.
TEST_F(LayoutEditorTest, MetalDesignHorizontalSpacing)
{
    app.m_reinforcementKind = REINF_METAL_MAT;
    app.m_metalLastType = 2;
    AnswerMessages({162});
    S().OnDialog("IDD_HEIGHT_STRENGTH_METAL", [](Driver& d) {
        d.Type(kNewSpacing, "20");
        d.Type(kNewHorzSpacing, "75");
        d.Type(kNewType, "2");
        d.Click(kAddTop); // layer 11 at 4.75 + 0.20 = 4.95 m
        auto& dlg = static_cast<CHeightAndStrengthMetal&>(d.Dialog());
        EXPECT_NEAR(dlg.m_layerShEntry[10], 0.75, 1e-12);
        EXPECT_EQ(Cell(d, 2, 11), "0.75");
        d.TypeCell(kGrid, 2, 4, "0");
        d.LeaveCell(kGrid);
        d.Click(fw::IDOK);
        EXPECT_TRUE(d.IsOpen());
        d.TypeCell(kGrid, 2, 4, "0.80");
        d.TypeCell(kGrid, 3, 4, "2.99995");
        d.LeaveCell(kGrid);
        d.Click(fw::IDOK);
    });
    const double before = app.m_metalLayerSh[3];
    EXPECT_EQ(before, 0.75);
    CHeightAndStrengthMetal dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(Numbers(), (std::vector<int>{162}));
    EXPECT_EQ(app.m_metalLayerCount, 11);
    EXPECT_NEAR(app.m_metalLayerSh[10], 0.75, 1e-12);
    EXPECT_NEAR(app.m_metalLayerSh[3], 0.8, 1e-12);
    EXPECT_EQ(app.m_metalLayerType[3], 3);
    EXPECT_EQ(app.m_metalLayerType[10], 2);
}

// --- CHeightAndStrengthMetalA --------------------------------------------

// "Type # =" 2.7 adds a layer of type 2; a layer with both L and Sh 0
// gives Error No.163, then Error No.162, in one OK. Default for metal mats
// with Hd = 5 m: ten layers of L 3.5 m and Sh 1.0 m.
TEST_F(LayoutEditorTest, MetalAnalysisTypesZerosAndDefault)
{
    app.m_reinforcementKind = REINF_METAL_MAT;
    app.m_metalLastTypeAnl = 1;
    AnswerMessages({163, 162});
    S().OnDialog("IDD_DEFAULT_SPACE", [](Driver& n) { n.Click(fw::IDOK); });
    S().OnDialog("IDD_HEIGHT_STRENGTH_METAL_A", [](Driver& d) {
        d.Type(kNewType, "2.7");
        d.Type(kNewSpacing, "10");
        d.Click(kAddTop);
        EXPECT_EQ(Cell(d, 4, 11), "2");
        d.TypeCell(kGrid, 2, 5, "0");
        d.TypeCell(kGrid, 3, 5, "0");
        d.LeaveCell(kGrid);
        d.Click(fw::IDOK);
        EXPECT_TRUE(d.IsOpen());
        d.Click(kDefault);
        d.Click(fw::IDOK);
    });
    CHeightAndStrengthMetalA dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(Numbers(), (std::vector<int>{163, 162}));
    EXPECT_EQ(app.m_metalLayerCountAnl, 10);
    for (int i = 0; i < 10; ++i) {
        EXPECT_NEAR(app.m_metalLayerLengthAnl[i], 3.5, 1e-12) << i;
        EXPECT_NEAR(app.m_metalLayerShAnl[i], 1.0, 1e-12) << i;
    }
    EXPECT_EQ(app.m_metalLayerShAnl[10], 0.0);
    EXPECT_EQ(app.m_metalLayerLengthAnl[10], 0.0);
    EXPECT_EQ(app.m_metalLayerElevationAnl[10], 100001.0);
    EXPECT_EQ(app.m_metalLayerTypeAnl[10], 0);
    EXPECT_EQ(app.m_newLayerType, 2);
}

// Both ANALYSIS editors refuse a layer longer than 50 Hd, the bound of
// the length searches (Hd = 4.5 + 0.5 = 5 m: 250 m), as its cell is left,
// naming the layer and keeping the keys on its length cell; nothing is
// written until it is shortened. Before, lengths of 1e6 m took the run 3.4 s, 1e7 m 19 s,
// and 1e14 m never ended (the pullout integration has no step limit).
TEST_F(LayoutEditorTest, AnalysisEditorsRefuseALayerLongerThanFiftyHd)
{
    struct Case {
        const char* resource;
        int reinforcement;
    } cases[] = {{"IDD_HEIGHT_STRENGTH_A", REINF_GEOGRID}, {"IDD_HEIGHT_STRENGTH_METAL_A", REINF_METAL_STRIP}};
    // Five layers of 3.5 m at 0.5 .. 2.5 m in both ANALYSIS layouts.
    for (int i = 0; i < 100; ++i) {
        app.m_geoLayerElevationAnl[i] = app.m_metalLayerElevationAnl[i] = i < 5 ? 0.5 * (i + 1) : 100001.0;
        app.m_geoLayerLengthAnl[i] = app.m_metalLayerLengthAnl[i] = i < 5 ? 3.5 : 0.0;
        app.m_metalLayerShAnl[i] = i < 5 ? 0.75 : 0.0;
        app.m_geoLayerTypeAnl[i] = app.m_metalLayerTypeAnl[i] = i < 5 ? 1 : 0;
    }
    app.m_geoLayerCountAnl = app.m_metalLayerCountAnl = 5;
    for (const Case& c : cases) {
        S().ClearRecord();
        app.m_reinforcementKind = c.reinforcement;
        S().OnMessageBox("Enter a number between 0 and 250.00 (50 x Hd) for the length of layer #4.", fw::IDOK);
        S().OnMessageBox("Enter a number between 0 and 250.00 (50 x Hd) for the length of layer #2.", fw::IDOK);
        S().OnDialog(c.resource, [](Driver& d) {
            d.TypeCell(kGrid, 2, 4, "250.01");
            d.Click(fw::IDOK);
            EXPECT_TRUE(d.IsOpen());
            EXPECT_EQ(d.FocusId(), kGrid);
            EXPECT_EQ(GridOf(d).CurrentRow(), 4);
            EXPECT_EQ(GridOf(d).CurrentCol(), 2);
            d.TypeCell(kGrid, 2, 4, "250");
            d.TypeCell(kGrid, 2, 2, "1e14");
            d.LeaveCell(kGrid);
            EXPECT_EQ(GridOf(d).CurrentRow(), 2);
            d.TypeCell(kGrid, 2, 2, "6");
            d.LeaveCell(kGrid);
            d.Click(fw::IDOK);
        });
        const bool metal = c.reinforcement != REINF_GEOGRID;
        if (metal) {
            CHeightAndStrengthMetalA dlg;
            EXPECT_EQ(dlg.DoModal(), fw::IDOK) << c.resource;
        } else {
            CHeightAndStrengthA dlg;
            EXPECT_EQ(dlg.DoModal(), fw::IDOK) << c.resource;
        }
        EXPECT_EQ(S().MessageTexts().size(), 2u) << c.resource;
        const double* lengths = metal ? app.m_metalLayerLengthAnl : app.m_geoLayerLengthAnl;
        EXPECT_NEAR(lengths[1], 6.0, 1e-12) << c.resource;
        EXPECT_NEAR(lengths[3], 250.0, 1e-12) << c.resource;
    }
}

// A project saved with a layer of 1e14 m (and one whose length is no
// number at all) opens in the editor; its OK refuses both, the lower
// first, before anything reaches the run that never ended on it.
TEST_F(LayoutEditorTest, LengthsFromAFileThatNoRunCouldEndAreRefused)
{
    for (int i = 0; i < 100; ++i) {
        app.m_geoLayerElevationAnl[i] = i < 5 ? 0.5 * (i + 1) : 100001.0;
        app.m_geoLayerLengthAnl[i] = i < 5 ? 3.5 : 0.0;
        app.m_geoLayerTypeAnl[i] = i < 5 ? 1 : 0;
    }
    app.m_geoLayerCountAnl = 5;
    app.m_geoLayerLengthAnl[2] = 1e14;
    app.m_geoLayerLengthAnl[4] = std::numeric_limits<double>::quiet_NaN();
    S().OnMessageBox("Enter a number between 0 and 250.00 (50 x Hd) for the length of layer #3.", fw::IDOK);
    S().OnMessageBox("Enter a number for the length of layer #5.", fw::IDOK);
    S().OnDialog("IDD_HEIGHT_STRENGTH_A", [](Driver& d) {
        d.Click(fw::IDOK);
        d.TypeCell(kGrid, 2, 3, "4");
        d.LeaveCell(kGrid);
        d.Click(fw::IDOK);
        d.TypeCell(kGrid, 2, 5, "4");
        d.LeaveCell(kGrid);
        d.Click(fw::IDOK);
    });
    CHeightAndStrengthA dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(S().MessageTexts().size(), 2u);
    EXPECT_NEAR(app.m_geoLayerLengthAnl[2], 4.0, 1e-12);
    EXPECT_NEAR(app.m_geoLayerLengthAnl[4], 4.0, 1e-12);
}

// A layout as a run leaves it, its heights, lengths and Sh no two-decimal
// numbers (0.2999999 m, 3.53974 m ...): each of the four editors, opened
// and closed with OK without a cell typed into, stores every value as it
// was, to the last bit (the fill values above the count aside), in SI and in Imperial units (where x · 3.28084 /
// 3.28084 need not give x back). Its cells show the values rounded. A
// length the user types is taken as typed: 4.2 m, or 13.78 ft.
TEST_F(LayoutEditorTest, OkWithoutATypedCellKeepsEveryStoredValue)
{
    auto fill = [&] {
        for (int i = 0; i < 100; ++i) {
            const bool layer = i < 6;
            for (double* e : {app.m_geoLayerElevation, app.m_geoLayerElevationAnl, app.m_metalLayerElevation, app.m_metalLayerElevationAnl})
                e[i] = layer ? 0.2999999 + 0.61234567 * i : 100001.0;
            // Past the layers, what a file may hold there (a spacing of 0.75
            // m left from a layout of more layers): nothing reads it.
            for (double* l : {app.m_geoLayerLengthAnl, app.m_metalLayerLengthAnl}) l[i] = layer ? 3.53974 + 0.0137 * i : 2.5;
            for (double* sh : {app.m_metalLayerSh, app.m_metalLayerShAnl}) sh[i] = layer ? 0.7777777 : 0.75;
            for (int* t : {app.m_geoLayerType, app.m_geoLayerTypeAnl, app.m_metalLayerType, app.m_metalLayerTypeAnl}) t[i] = layer ? 1 : 0;
        }
        app.m_geoLayerCount = app.m_geoLayerCountAnl = app.m_metalLayerCount = app.m_metalLayerCountAnl = 6;
    };
    const struct Editor {
        const char* resource;
        int reinforcement;
        std::function<int()> run;
        std::vector<double*> stored;
    } editors[] = {
        {"IDD_HEIGHT_STRENGTH", REINF_GEOGRID, [] { CHeightAndStrength d; return d.DoModal(); }, {app.m_geoLayerElevation}},
        {"IDD_HEIGHT_STRENGTH_A", REINF_GEOGRID, [] { CHeightAndStrengthA d; return d.DoModal(); },
         {app.m_geoLayerElevationAnl, app.m_geoLayerLengthAnl}},
        {"IDD_HEIGHT_STRENGTH_METAL", REINF_METAL_STRIP, [] { CHeightAndStrengthMetal d; return d.DoModal(); },
         {app.m_metalLayerElevation, app.m_metalLayerSh}},
        {"IDD_HEIGHT_STRENGTH_METAL_A", REINF_METAL_STRIP, [] { CHeightAndStrengthMetalA d; return d.DoModal(); },
         {app.m_metalLayerElevationAnl, app.m_metalLayerLengthAnl, app.m_metalLayerShAnl}},
    };
    for (const int units : {UNITS_SI, UNITS_IMPERIAL}) {
        for (const Editor& editor : editors) {
            SCOPED_TRACE(std::string(editor.resource) + (units == UNITS_SI ? " SI" : " Imperial"));
            app.m_unitSystem = units;
            app.m_reinforcementKind = editor.reinforcement;
            fill();
            std::vector<std::vector<double>> before;
            for (double* values : editor.stored) before.emplace_back(values, values + 100);
            S().OnDialog(editor.resource, [&](Driver& d) {
                EXPECT_EQ(Cell(d, 1, 1), units == UNITS_SI ? "0.30" : "0.98");
                d.ClickCell(kGrid, 1, 3);
                d.Click(fw::IDOK);
            });
            EXPECT_EQ(editor.run(), fw::IDOK);
            for (std::size_t k = 0; k < editor.stored.size(); ++k)
                for (int i = 0; i < 100; ++i) EXPECT_EQ(editor.stored[k][i], before[k][i]) << "array " << k << ", slot " << i + 1;
        }
    }

    for (const int units : {UNITS_SI, UNITS_IMPERIAL}) {
        SCOPED_TRACE(units == UNITS_SI ? "typed, SI" : "typed, Imperial");
        app.m_unitSystem = units;
        app.m_reinforcementKind = REINF_GEOGRID;
        fill();
        const std::vector<double> lengths(app.m_geoLayerLengthAnl, app.m_geoLayerLengthAnl + 100);
        S().OnDialog("IDD_HEIGHT_STRENGTH_A", [&](Driver& d) {
            d.TypeCell(kGrid, 2, 2, units == UNITS_SI ? "4.2" : "13.78");
            d.LeaveCell(kGrid);
            d.Click(fw::IDOK);
        });
        CHeightAndStrengthA dlg;
        EXPECT_EQ(dlg.DoModal(), fw::IDOK);
        EXPECT_EQ(app.m_geoLayerLengthAnl[1], units == UNITS_SI ? 4.2 : 13.78 / 3.28084);
        for (int i = 0; i < 6; ++i) {
            if (i == 1) continue;
            EXPECT_EQ(app.m_geoLayerLengthAnl[i], lengths[i]) << i;
        }
    }
}

// A layer deleted (its row number clicked) leaves a slot that held a layer:
// OK clears it (elevation 100001, L 0, Sh 0, type 0); the slots that held
// none keep what they hold. Metal layers of ANALYSIS, 6 layers, Sh 0.75 m
// past them.
TEST_F(LayoutEditorTest, ADeletedLayersSlotIsClearedTheOthersPastTheLayersKept)
{
    app.m_reinforcementKind = REINF_METAL_STRIP;
    for (int i = 0; i < 100; ++i) {
        const bool layer = i < 6;
        app.m_metalLayerElevationAnl[i] = layer ? 0.5 + 0.6 * i : 100001.0;
        app.m_metalLayerLengthAnl[i] = layer ? 3.5 : 0.0;
        app.m_metalLayerShAnl[i] = 0.75;
        app.m_metalLayerTypeAnl[i] = layer ? 1 : 0;
    }
    app.m_metalLayerCountAnl = 6;
    S().OnDialog("IDD_HEIGHT_STRENGTH_METAL_A", [](Driver& d) {
        d.ClickCell(kGrid, 0, 6); // the top layer's row number: deleted
        d.Click(fw::IDOK);
    });
    CHeightAndStrengthMetalA dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(app.m_metalLayerCountAnl, 5);
    EXPECT_EQ(app.m_metalLayerElevationAnl[5], 100001.0);
    EXPECT_EQ(app.m_metalLayerLengthAnl[5], 0.0);
    EXPECT_EQ(app.m_metalLayerShAnl[5], 0.0);
    EXPECT_EQ(app.m_metalLayerTypeAnl[5], 0);
    EXPECT_EQ(app.m_metalLayerShAnl[4], 0.75);
    for (int i = 6; i < 100; ++i) EXPECT_EQ(app.m_metalLayerShAnl[i], 0.75) << i;
}

// The editors open by class name and hand back whether the user went on.
TEST_F(LayoutEditorTest, RegisteredEditorsHandBackContinue)
{
    RegisterLayoutEditors();
    const char* names[] = {"CHeightAndStrength", "CHeightAndStrengthA", "CHeightAndStrengthMetal",
                           "CHeightAndStrengthMetalA"};
    const char* resources[] = {"IDD_HEIGHT_STRENGTH", "IDD_HEIGHT_STRENGTH_A", "IDD_HEIGHT_STRENGTH_METAL",
                               "IDD_HEIGHT_STRENGTH_METAL_A"};
    for (int k = 0; k < 4; ++k) {
        for (int button : {fw::IDOK, fw::IDCANCEL}) {
            S().OnDialog(resources[k], [button](Driver& d) { d.Click(button); });
            fw::DialogArgs args;
            EXPECT_EQ(fw::OpenDialog(names[k], args), button) << names[k];
            EXPECT_EQ(args.Int("continue", -1), button == fw::IDOK ? 1 : 0) << names[k];
        }
        fw::RegisterDialog(names[k], {});
    }
}

} // namespace
