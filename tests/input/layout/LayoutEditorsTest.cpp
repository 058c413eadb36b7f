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

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using inputtest::Driver;
using inputtest::S;
using namespace layout;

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
        ResetAppForTesting();
        theApp().m_unitSystem = c.units;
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
// into place; a click on row 3's number deletes it and renumbers. Enter in
// "Vertical distance =" neither closes nor writes. OK stores the sorted
// list; a type cell reading 2.9 is stored as type 2.
TEST_F(LayoutEditorTest, DesignGridSortsDeletesAndTruncatesTypes)
{
    DesignLayout(5); // 0.5 .. 2.5 m
    app.m_geoLastType = 2;
    S().OnDialog("IDD_HEIGHT_STRENGTH", [](Driver& d) {
        // Each cell left sorts the rows: the type first, then the height.
        d.TypeCell(kGrid, 2, 6, "2.9");
        d.TypeCell(kGrid, 1, 6, "0.20");
        d.LeaveCell(kGrid);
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
} // namespace
