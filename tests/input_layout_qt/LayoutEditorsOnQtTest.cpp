// The four layer layout editors on the Qt backend (offscreen platform):
// every text readable inside its control, the picture painted beside the
// grid, and a picture of each kept in test-output/input/layout/ for a
// person to look at.

#include "input/layout/CHeightAndStrength.h"
#include "input/layout/CHeightAndStrengthA.h"
#include "input/layout/CHeightAndStrengthMetal.h"
#include "input/layout/CHeightAndStrengthMetalA.h"

#include "framework/grid/Grid.h"
#include "framework/qt/GridView.h"
#include "framework/gfx/RecordingDC.h"
#include "framework/qt/QtSession.h"
#include "input/layout/LayoutEditor.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/Ids.h"
#include "state/CQzApp.h"
#include "state/Codes.h"
#include "state/Units.h"
#include "support/TestEnv.h"
#include "examples/SampleProjects.h"
#include "faces/InstallButtonFaces.h"
#include "input_qt/NumberedRefusalKeys.h"

#include <QAbstractButton>
#include <QDir>
#include <QImage>
#include <QMessageBox>
#include <QPixmap>
#include <QTableWidget>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using kolv::test::LeftClick;
using kolv::test::ProcessEvents;
using kolv::test::QtSession;

std::string Picture(const std::string& name) { return kolv::test::OutputPicture("input/layout", name); }

// Pixels of a layer colour in the right half of the client area.
int PixelsOf(const QImage& image, QColor colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = image.width() / 2; x < image.width(); ++x) n += image.pixelColor(x, y) == colour;
    return n;
}

class LayoutEditorsOnQt : public ::testing::Test {
protected:
    void SetUp() override { ResetAppForTesting(); }
    void TearDown() override { ResetAppForTesting(); }

    // The ANALYSIS layer table of a new geogrid wall, worked by `act` with
    // its table; Cancel closes it.
    void WorkTheLayerTable(const std::function<void(QtSession&, fw::Dialog&, fw::qt::GridView&)>& act)
    {
        theApp().m_reinforcementKind = REINF_GEOGRID;
        QtSession s;
        faces::InstallButtonFaces(s.Backend());
        s.OnDialog("IDD_HEIGHT_STRENGTH_A", [&](QWidget&, fw::Dialog& d) {
            ProcessEvents();
            auto* table = dynamic_cast<fw::qt::GridView*>(s.Backend().ControlWidget(d, layoutedit::kGrid));
            ASSERT_NE(table, nullptr);
            act(s, d, *table);
            d.EndDialog(fw::IDCANCEL);
        });
        CHeightAndStrengthA dlg;
        EXPECT_EQ(dlg.DoModal(), fw::IDCANCEL);
    }
};

struct Shot {
    const char* resource;
    const char* png;
    std::function<void(CQzApp&)> state;
    std::function<std::unique_ptr<fw::Dialog>()> make;
    // ANALYSIS draws each layer at its length, DESIGN across the box.
    bool lengthsDrawn = false;
};

// A layer as its row of the table shows it.
struct TableLayer {
    double height = 0, length = 0;
    int type = 0;
};

// The layers the table lists, from its columns headed by the height, the
// length (where it has one) and the type.
std::vector<TableLayer> TableLayers(const QTableWidget& table)
{
    int heightCol = -1, lengthCol = -1, typeCol = -1, first = 0;
    for (; first < table.rowCount(); ++first) {
        const QTableWidgetItem* number = table.item(first, 0);
        if (number && number->text().toInt() > 0) break;
        for (int c = 1; c < table.columnCount(); ++c) {
            const QString h = table.item(first, c) ? table.item(first, c)->text() : QString();
            if (h.contains("Height")) heightCol = c;
            if (h.endsWith("Length")) lengthCol = c;
            if (h.contains("Type #")) typeCol = c;
        }
    }
    std::vector<TableLayer> layers;
    if (heightCol < 0 || typeCol < 0) return layers;
    for (int r = first; r < table.rowCount(); ++r) {
        const QTableWidgetItem* h = table.item(r, heightCol);
        if (!h || h->text().isEmpty()) break;
        TableLayer l;
        l.height = h->text().toDouble();
        l.length = lengthCol > 0 && table.item(r, lengthCol) ? table.item(r, lengthCol)->text().toDouble() : 0.0;
        l.type = table.item(r, typeCol) ? table.item(r, typeCol)->text().toInt() : 0;
        layers.push_back(l);
    }
    return layers;
}

// The picture draws each layer of the table once, as a thick line of its
// type's colour at its height: the lines' heights and (in ANALYSIS) their
// lengths on one scale, the first layer's line the lowest.
void ExpectLayersDrawn(const fw::RecordingDC& dc, const std::vector<TableLayer>& layers, bool lengthsDrawn)
{
    const fw::Color typeColours[] = {fw::RGB(255, 51, 51), fw::RGB(128, 0, 204), fw::RGB(0, 128, 0)};
    std::vector<const fw::RecordedItem*> lines;
    for (const fw::RecordedItem& it : dc.Items())
        if (it.kind == fw::ItemKind::Line && it.pen.width == 2 && it.points[0].y == it.points[1].y) lines.push_back(&it);
    ASSERT_GE(layers.size(), 2u);
    ASSERT_EQ(lines.size(), layers.size());
    std::sort(lines.begin(), lines.end(), [](auto* a, auto* b) { return a->points[0].y > b->points[0].y; });
    const double scale = (lines[0]->points[0].y - lines.back()->points[0].y) / (layers.back().height - layers[0].height);
    EXPECT_GT(scale, 1.0);
    for (std::size_t i = 0; i < layers.size(); ++i) {
        SCOPED_TRACE("layer #" + std::to_string(i + 1));
        const fw::RecordedItem& line = *lines[i];
        ASSERT_TRUE(layers[i].type >= 1 && layers[i].type <= 3);
        EXPECT_EQ(line.pen.color, typeColours[layers[i].type - 1]);
        EXPECT_NEAR(lines[0]->points[0].y - line.points[0].y, (layers[i].height - layers[0].height) * scale, 1.5);
        if (lengthsDrawn) {
            EXPECT_NEAR(std::abs(line.points[1].x - line.points[0].x), layers[i].length * scale, 2.0);
        }
    }
}

TEST_F(LayoutEditorsOnQt, EveryEditorIsReadableAndDrawsItsLayers)
{
    const Shot shots[] = {
        {"IDD_HEIGHT_STRENGTH", "design_geogrid.png",
         [](CQzApp& a) {
             a.m_reinforcementKind = REINF_GEOGRID;
             a.m_geoLastType = 1;
             for (int i = 0; i < 10; i += 2) a.m_geoLayerType[i] = 2;
         },
         [] { return std::make_unique<CHeightAndStrength>(); }},
        {"IDD_HEIGHT_STRENGTH_A", "analysis_geogrid_rc.png",
         [](CQzApp& a) {
             a.m_reinforcementKind = REINF_GEOTEXTILE;
             a.m_rcPerElevationOpen = 1;
             a.m_geoLastTypeAnl = 2;
             a.m_backslope = 20.0;
             for (int i = 0; i < 10; ++i) a.m_geoLayerTypeAnl[i] = 1 + i % 3;
         },
         [] { return std::make_unique<CHeightAndStrengthA>(); }, true},
        {"IDD_HEIGHT_STRENGTH_A", "analysis_back_to_back_imperial.png",
         [](CQzApp& a) {
             a.m_reinforcementKind = REINF_GEOGRID;
             a.m_unitSystem = UNITS_IMPERIAL;
             a.m_geometryKind = GEOMETRY_COMPLEX;
             a.m_structureKind = STRUCTURE_BACK_TO_BACK;
         },
         [] { return std::make_unique<CHeightAndStrengthA>(); }, true},
        {"IDD_HEIGHT_STRENGTH_METAL", "design_metal_strips.png",
         [](CQzApp& a) {
             a.m_reinforcementKind = REINF_METAL_STRIP;
             a.m_designMethod = METHOD_AASHTO_2017;
         },
         [] { return std::make_unique<CHeightAndStrengthMetal>(); }},
        {"IDD_HEIGHT_STRENGTH_METAL_A", "analysis_metal_mats.png",
         [](CQzApp& a) {
             a.m_reinforcementKind = REINF_METAL_MAT;
             a.m_frontSlopeKind = FRONT_SLOPE_2H_1V;
             a.m_batter = 5.0;
         },
         [] { return std::make_unique<CHeightAndStrengthMetalA>(); }, true},
    };
    for (const Shot& shot : shots) {
        SCOPED_TRACE(shot.png);
        ResetAppForTesting();
        CQzApp& app = theApp();
        app.m_hideDialogIds = 0;
        shot.state(app);
        QtSession s;
        faces::InstallButtonFaces(s.Backend());
        s.OnDialog(shot.resource, [&](QWidget& w, fw::Dialog& d) {
            const QImage image = kolv::test::ReadableShot(w, Picture(shot.png));
            // The layers of type 1 are drawn in its red on the right.
            EXPECT_GT(PixelsOf(image, QColor(255, 51, 51)), 100) << shot.png;
            const fw::Size size = d.GetClientSize();
            fw::RecordingDC dc(fw::RecordingDC::DeviceInfo{size.cx, size.cy});
            d.InvalidateRect(fw::Rect{0, 0, size.cx, size.cy});
            d.PaintOnly(dc);
            auto* table = dynamic_cast<QTableWidget*>(s.Backend().ControlWidget(d, layoutedit::kGrid));
            ASSERT_NE(table, nullptr);
            ExpectLayersDrawn(dc, TableLayers(*table), shot.lengthsDrawn);
            d.EndDialog(fw::IDCANCEL);
        });
        auto dlg = shot.make();
        EXPECT_EQ(dlg->DoModal(), fw::IDCANCEL) << shot.png;
    }
}

// ANALYSIS, the layer table "Specified heights, lengths and strengths of
// reinforcements" with its ten default layers (h = 0.25 to 4.75 m, L =
// 5.00 m). The heights typed down the column with Enter used to land on
// other layers: the table re-sorted after each cell, so 3.30 typed over
// row 6 (2.75) went below row 7's 3.25, Enter went on to the row that now
// held 3.30, and 3.60 replaced it. No row moves while the user types; the
// table is sorted when he leaves it. A length typed into layer 4 and OK
// clicked without Enter is stored too (it used to stay 5.00).
TEST_F(LayoutEditorsOnQt, AColumnTypedTopDownLandsWhereTyped)
{
    CQzApp& app = theApp();
    app.m_reinforcementKind = REINF_GEOGRID;
    app.m_geoLastTypeAnl = 1;
    const char* heights[] = {"0.30", "0.80", "1.30", "1.90", "2.40", "3.30", "3.60", "4.00", "4.40", "4.80"};
    QtSession s;
    faces::InstallButtonFaces(s.Backend());
    s.OnDialog("IDD_HEIGHT_STRENGTH_A", [&](QWidget& w, fw::Dialog& d) {
        ProcessEvents();
        auto* table = dynamic_cast<fw::qt::GridView*>(s.Backend().ControlWidget(d, layoutedit::kGrid));
        ASSERT_NE(table, nullptr);
        const fw::Grid& grid = table->Model();
        ASSERT_EQ(grid.CellText(1, 6), "2.75");
        kolv::test::ClickTableCell(*table, 1, 1);
        for (const char* h : heights) {
            kolv::test::TypeKeys(h);
            kolv::test::PressKey(kolv::test::FocusWidget(), Qt::Key_Return);
        }
        ProcessEvents();
        for (int row = 1; row <= 10; ++row) EXPECT_EQ(grid.CellText(1, row), heights[row - 1]) << "row " << row;
        kolv::test::ClickTableCell(*table, 4, 2);
        kolv::test::TypeKeys("6");
        kolv::test::ReadableShot(w, Picture("analysis_column_typed_top_down.png"));
        kolv::test::LeftClick(s.Backend().ControlWidget(d, fw::IDOK));
        ProcessEvents();
    });
    CHeightAndStrengthA dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(s.Shown(), std::vector<std::string>{"IDD_HEIGHT_STRENGTH_A"});
    EXPECT_EQ(app.m_geoLayerCountAnl, 10);
    for (int i = 0; i < 10; ++i) EXPECT_NEAR(app.m_geoLayerElevationAnl[i], std::stod(heights[i]), 1e-6) << "layer " << i + 1;
    EXPECT_NEAR(app.m_geoLayerLengthAnl[3], 6.0, 1e-6);
    EXPECT_NEAR(app.m_geoLayerLengthAnl[2], 5.0, 1e-6);
}

// Heights typed out of order are sorted, whole rows moving, once the user
// leaves the table (here for the "Vertical distance" box): 2.00 typed over
// layer 2 (0.75) stays on row 2 while he types, and then sorts above 1.75
// with the length typed into its row.
TEST_F(LayoutEditorsOnQt, TheTableIsSortedWhenTheUserLeavesIt)
{
    WorkTheLayerTable([](QtSession& s, fw::Dialog& d, fw::qt::GridView& table) {
        const fw::Grid& grid = table.Model();
        kolv::test::ClickTableCell(table, 2, 2);
        kolv::test::TypeKeys("7");
        kolv::test::PressKey(kolv::test::FocusWidget(), Qt::Key_Return);
        kolv::test::ClickTableCell(table, 2, 1);
        kolv::test::TypeKeys("2.00");
        kolv::test::PressKey(kolv::test::FocusWidget(), Qt::Key_Return);
        ProcessEvents();
        EXPECT_EQ(grid.CellText(1, 2), "2.00");
        kolv::test::TypeInto(s.Backend().ControlWidget(d, layoutedit::kNewSpacing), "30");
        ProcessEvents();
        const std::vector<std::string> rows = {grid.CellText(1, 2), grid.CellText(1, 3), grid.CellText(1, 4), grid.CellText(2, 4)};
        EXPECT_EQ(rows, (std::vector<std::string>{"1.25", "1.75", "2.00", "7"}));
    });
}

// 18 typed as the length of layer 8 and a height out of order, neither
// entered, then one click into "Vertical distance" and 2 typed: the box
// takes the keys, the cell keeps 18 (the 2 does not replace it) and the
// table is sorted as it is left, at that one click.
TEST_F(LayoutEditorsOnQt, AClickOutOfAnOpenCellTakesTheKeysToTheBoxClicked)
{
    WorkTheLayerTable([](QtSession& s, fw::Dialog& d, fw::qt::GridView& table) {
        const fw::Grid& grid = table.Model();
        QWidget* spacing = s.Backend().ControlWidget(d, layoutedit::kNewSpacing);
        kolv::test::ClickTableCell(table, 8, 2);
        kolv::test::TypeKeys("18");
        kolv::test::LeftClick(spacing);
        kolv::test::TypeKeys("2");
        ProcessEvents();
        EXPECT_EQ(kolv::test::FocusWidget(), spacing);
        EXPECT_EQ(grid.CellText(2, 8), "18");
        EXPECT_EQ(d.GetDlgItemText(layoutedit::kNewSpacing).back(), '2');

        kolv::test::ClickTableCell(table, 2, 1);
        kolv::test::TypeKeys("2.00"); // over layer 2 (0.75), above layer 4 (1.75)
        kolv::test::LeftClick(spacing);
        ProcessEvents();
        EXPECT_EQ(kolv::test::FocusWidget(), spacing);
        const std::vector<std::string> rows = {grid.CellText(1, 2), grid.CellText(1, 3), grid.CellText(1, 4)};
        EXPECT_EQ(rows, (std::vector<std::string>{"1.25", "1.75", "2.00"}));
    });
}

// Ten default layers (h 0.25 to 4.75 m): two layers typed by keys into
// the first empty rows, 0.10 Tab 3 Tab 1 Tab 5.00 Tab 4 Tab 2 Tab. Each
// stays in the row it was typed into and no layer shown before changes;
// the keys wait in row 13. Leaving the table sorts it: 0.10 comes first,
// the keys going with the row they were on.
TEST_F(LayoutEditorsOnQt, LayersTypedIntoTheEmptyRowsOverwriteNoOther)
{
    WorkTheLayerTable([](QtSession& s, fw::Dialog& d, fw::qt::GridView& table) {
        const fw::Grid& grid = table.Model();
        const auto row = [&grid](int r) { return grid.CellText(1, r) + "/" + grid.CellText(2, r) + "/" + grid.CellText(3, r); };
        kolv::test::ClickTableCell(table, 11, 1);
        for (const char* typed : {"0.10", "3", "1", "5.00", "4", "2"}) {
            kolv::test::TypeKeys(typed);
            kolv::test::PressKeyAsKeyboard(kolv::test::FocusWidget(), Qt::Key_Tab);
            ProcessEvents();
        }
        EXPECT_EQ(row(1), "0.25/5.00/1");
        EXPECT_EQ(row(10), "4.75/5.00/1");
        EXPECT_EQ(row(11), "0.10/3/1");
        EXPECT_EQ(row(12), "5.00/4/2");
        EXPECT_EQ(table.currentRow(), table.TableRow(13));
        LeftClick(s.Backend().ControlWidget(d, layoutedit::kNewSpacing));
        ProcessEvents();
        EXPECT_EQ(row(1), "0.10/3/1");
        EXPECT_EQ(row(2), "0.25/5.00/1");
        EXPECT_EQ(row(12), "5.00/4/2");
        EXPECT_EQ(grid.CurrentRow(), 13);
    });
}

// A layer typed below the others in the first empty row (h 0.10, L 3)
// and the table left for "Vertical distance": the layer sorts to row 1,
// and the keys go with it. Shift+Tab back into the table and 3.50 Enter
// mend its length; before, the keys came back to row 11, which then held
// the top layer, and 3.50 replaced its 5.00.
TEST_F(LayoutEditorsOnQt, TheKeysComeBackToTheLayerTheTableSorted)
{
    WorkTheLayerTable([](QtSession& s, fw::Dialog& d, fw::qt::GridView& table) {
        const fw::Grid& grid = table.Model();
        kolv::test::ClickTableCell(table, 11, 1);
        kolv::test::TypeKeys("0.10");
        kolv::test::PressKeyAsKeyboard(kolv::test::FocusWidget(), Qt::Key_Tab);
        kolv::test::TypeKeys("3");
        LeftClick(s.Backend().ControlWidget(d, layoutedit::kNewSpacing));
        ProcessEvents();
        EXPECT_EQ(grid.CellText(1, 1), "0.10");
        for (int presses = 0; presses < 4 && d.GetFocusId() != layoutedit::kGrid; ++presses)
            kolv::test::PressKeyAsKeyboard(kolv::test::FocusWidget(), Qt::Key_Backtab);
        ASSERT_EQ(d.GetFocusId(), layoutedit::kGrid);
        kolv::test::TypeKeys("3.50");
        kolv::test::PressKeyAsKeyboard(kolv::test::FocusWidget(), Qt::Key_Return);
        ProcessEvents();
        const std::vector<std::string> first = {grid.CellText(1, 1), grid.CellText(2, 1)};
        const std::vector<std::string> top = {grid.CellText(1, 11), grid.CellText(2, 11)};
        EXPECT_EQ(first, (std::vector<std::string>{"0.10", "3.50"}));
        EXPECT_EQ(top, (std::vector<std::string>{"4.75", "5.00"}));
        // The keys' cell (row 2 after Enter) shows below the headings held over the table.
        int headings = 0;
        for (int r = 0; r < grid.ColHeaderRows(); ++r) headings += table.rowHeight(r);
        EXPECT_EQ(table.currentRow(), table.TableRow(2));
        EXPECT_GE(table.visualRect(table.currentIndex()).top(), headings);
        if (QWidget* w = table.window()) kolv::test::ReadableShot(*w, Picture("analysis_keys_back_to_the_sorted_layer.png"));
    });
}

// A value the table refuses as its cell is left keeps the keys: the
// message names the layer as the table shows it under the message (no row
// has moved), that cell is the current one and keeps what was typed, and
// 1 typed then replaces it, not the value of the cell the user would have
// moved on to. Ten default layers (h = 0.25 to 4.75 m, L = 5.00 m). (x as
// a height was taken, drawn at the foot of the wall, and sorted below
// every number as the table was left: OK named layer #10.)
TEST_F(LayoutEditorsOnQt, AValueRefusedAsItsCellIsLeftTakesTheNextKeys)
{
    enum class Move { Enter, Down, ClickSpacing, None, AltO };
    struct Case {
        const char* name;
        bool rcGrid;
        int row, col;    // the cell typed into
        const char* typed, *shown; // what the cell is given, and shows
        Move move;       // how the user leaves it
        const char* message; // the message, %d the layer
        int refusedRow;  // the layer the message names (as the table shows it)
        int movedOnRow;  // the cell the keys would have gone to, and its value
        const char* movedOnValue;
        const char* png; // the dialog after the message, for people to look at
    };
    const Case cases[] = {
        {"x as the length of layer 5, then Enter", false, 5, 2, "x", "x", Move::Enter,
         "Enter a number for the length of layer #%d.", 5, 6, "5.00", "analysis_refused_length.png"},
        {"x as the height of layer 3, then a click into the vertical distance", false, 3, 1, "x", "x", Move::ClickSpacing,
         "Enter a number for the height of layer #%d.", 3, 4, "1.75", nullptr},
        {"x as the height of layer 3, then straight to OK", false, 3, 1, "x", "x", Move::None,
         "Enter a number for the height of layer #%d.", 3, 4, "1.75", "analysis_refused_height.png"},
        {"x as the height of layer 3, then Alt+O", false, 3, 1, "x", "x", Move::AltO,
         "Enter a number for the height of layer #%d.", 3, 4, "1.75", nullptr},
        {"x as the height of layer 3, then Down", false, 3, 1, "x", "x", Move::Down,
         "Enter a number for the height of layer #%d.", 3, 4, "1.75", nullptr},
        {"Rc of layer 4 above 1, then Enter", true, 4, 4, "2", "2.00", Move::Enter,
         "Enter a number between 0.05 and 1 for the coverage ratio of layer #%d.", 4, 5, "1.00", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetAppForTesting();
        CQzApp& app = theApp();
        app.m_reinforcementKind = REINF_GEOGRID;
        app.m_rcPerElevationOpen = c.rcGrid ? 1 : 0;
        for (double& rc : app.m_geosynRcAnl) rc = 1.0;
        const int gridId = c.rcGrid ? layoutedit::kGridRc : layoutedit::kGrid;
        QtSession s;
        faces::InstallButtonFaces(s.Backend());
        fw::qt::GridView* table = nullptr;
        std::string message;
        int shownRow = 0; // the row that shows what was typed while the message is up
        s.OnMessageBox([&](QMessageBox& box) {
            message = box.text().toStdString();
            for (int r = 1; r <= 100 && table; ++r)
                if (table->item(table->TableRow(r), c.col)->text() == c.shown) shownRow = r;
            LeftClick(box.button(QMessageBox::Ok));
        });
        s.OnDialog("IDD_HEIGHT_STRENGTH_A", [&](QWidget& w, fw::Dialog& d) {
            ProcessEvents();
            table = dynamic_cast<fw::qt::GridView*>(s.Backend().ControlWidget(d, gridId));
            ASSERT_NE(table, nullptr);
            const fw::Grid& grid = table->Model();
            kolv::test::ClickTableCell(*table, c.row, c.col);
            kolv::test::TypeKeys(c.typed);
            if (c.move == Move::Enter) kolv::test::PressKey(kolv::test::FocusWidget(), Qt::Key_Return);
            if (c.move == Move::Down) kolv::test::PressKeyAsKeyboard(kolv::test::FocusWidget(), Qt::Key_Down);
            if (c.move == Move::ClickSpacing) LeftClick(s.Backend().ControlWidget(d, layoutedit::kNewSpacing));
            if (c.move == Move::AltO) kolv::test::KeyboardPress(Qt::Key_O, Qt::AltModifier);
            if (c.move == Move::None) LeftClick(s.Backend().ControlWidget(d, fw::IDOK));
            ProcessEvents();
            char expected[128];
            std::snprintf(expected, sizeof expected, c.message, c.refusedRow);
            EXPECT_EQ(message, expected);
            EXPECT_EQ(shownRow, c.refusedRow);
            ASSERT_FALSE(d.HasEnded());
            // The dialog and the keyboard on the refused cell.
            EXPECT_EQ(d.GetFocusId(), gridId);
            QWidget* keys = kolv::test::FocusWidget();
            EXPECT_TRUE(keys == table || table->isAncestorOf(keys));
            EXPECT_EQ(table->currentRow(), table->TableRow(c.refusedRow));
            EXPECT_EQ(table->currentColumn(), c.col);
            if (c.png) kolv::test::ReadableShot(w, Picture(c.png));
            kolv::test::TypeKeys("1");
            kolv::test::PressKey(kolv::test::FocusWidget(), Qt::Key_Return);
            ProcessEvents();
            EXPECT_EQ(grid.CellText(c.col, c.refusedRow), "1");
            EXPECT_EQ(grid.CellText(c.col, c.movedOnRow), c.movedOnValue);
            d.EndDialog(fw::IDCANCEL);
        });
        CHeightAndStrengthA dlg;
        EXPECT_EQ(dlg.DoModal(), fw::IDCANCEL);
    }
}

// The checks of OK met with the keyboard alone: after the message, closed
// with Enter, the next key goes into the cell the message is about (before,
// the keys stayed on OK). Layers at 0.5, 1.0 and 1.5 m, Hd 5 m.
TEST_F(LayoutEditorsOnQt, TheKeysGoIntoTheCellANumberedCheckIsAbout)
{
    auto editor = [] {
        ResetAppForTesting();
        CQzApp& app = theApp();
        app.m_reinforcementKind = REINF_GEOGRID;
        app.m_wallHeight = 4.5;
        app.m_embedment = 0.5;
        for (int i = 0; i < 100; ++i) {
            app.m_geoLayerElevationAnl[i] = i < 3 ? 0.5 * (i + 1) : 100001.0;
            app.m_geoLayerLengthAnl[i] = i < 3 ? 3.5 : 0.0;
            app.m_geoLayerTypeAnl[i] = i < 3 ? 1 : 0;
        }
        app.m_geoLayerCountAnl = 3;
        CHeightAndStrengthA dlg;
        dlg.DoModal();
    };
    // The cell typed and left with Enter before Alt+O, or (`enter` false)
    // left by Alt+O.
    auto cell = [](int row, int col, const char* text, bool enter = true) {
        return [=](QtSession& s, fw::Dialog& d) {
            auto* table = dynamic_cast<fw::qt::GridView*>(s.Backend().ControlWidget(d, layoutedit::kGrid));
            ASSERT_NE(table, nullptr);
            kolv::test::ClickTableCell(*table, row, col);
            kolv::test::TypeKeys(text);
            if (enter) kolv::test::PressKey(kolv::test::FocusWidget(), Qt::Key_Return);
        };
    };
    const std::vector<kolv::test::NumberedRefusal> cases = {
        {"Layer 3 at the height of layer 2", "IDD_HEIGHT_STRENGTH_A", editor, cell(3, 1, "1"), 161, layoutedit::kGrid,
         1, 2, Picture("analysis_161.png")},
        {"Layer 2 without a length", "IDD_HEIGHT_STRENGTH_A", editor, cell(2, 2, "0"), 163, layoutedit::kGrid, 2, 2},
        // Refused as the cell is left, the layer named, under the editor's
        // title (it said "Conflict -- before running . . . ." and named no
        // layer).
        {"Layer 3 below the pad, as its cell is left", "IDD_HEIGHT_STRENGTH_A", editor, cell(3, 1, "-5", false), 168,
         layoutedit::kGrid, 1, 3, Picture("analysis_168.png"), "Reinforcement # 3.\nWas specified at  h = -5.00 m.",
         true},
    };
    kolv::test::ExpectTheKeysGoIntoTheRefusedField(cases,
                                                   [](QtSession& s) { faces::InstallButtonFaces(s.Backend()); });
}

// The checks between the numbers the user typed compare them as the table
// shows them (two decimals, the project's units), met with the keyboard
// alone: the value typed and entered, Alt+O, the message closed with
// Enter, and the next key in the cell the message names.
TEST_F(LayoutEditorsOnQt, TheChecksRefuseWhatTheTableShows)
{
    // The steel-strip sample (Imperial, ANALYSIS): layer 2 at 1.0 m shows
    // 3.28 ft. 3.28 typed over layer 3 (5.58) put two layers at 3.28 ft,
    // 1.0 m and 0.99974 m, which passed the check (differences below
    // 1e-10 only): Error No.161 names layer 2.
    auto steelStrips = [] {
        ResetAppForTesting();
        const auto& samples = examples::SampleProjects();
        const auto strip = std::find_if(samples.begin(), samples.end(), [](const examples::SampleProject& p) {
            return std::string(p.file) == "steel_strip_wall_imperial.ZIRk";
        });
        ASSERT_NE(strip, samples.end());
        examples::BuildSample(*strip, theApp());
        CHeightAndStrengthMetalA dlg;
        dlg.DoModal();
    };
    // Three layers at 0.5, 1.0 and 1.5 m, 3.5 m long; Hd = 4.5 + 0.5 = 5 m.
    auto threeLayers = [] {
        ResetAppForTesting();
        CQzApp& app = theApp();
        app.m_reinforcementKind = REINF_GEOGRID;
        app.m_wallHeight = 4.5;
        app.m_embedment = 0.5;
        for (int i = 0; i < 100; ++i) {
            app.m_geoLayerElevationAnl[i] = i < 3 ? 0.5 * (i + 1) : 100001.0;
            app.m_geoLayerLengthAnl[i] = i < 3 ? 3.5 : 0.0;
            app.m_geoLayerTypeAnl[i] = i < 3 ? 1 : 0;
        }
        app.m_geoLayerCountAnl = 3;
        CHeightAndStrengthA dlg;
        dlg.DoModal();
    };
    auto cell = [](int gridId, int row, int col, const char* text) {
        return [=](QtSession& s, fw::Dialog& d) {
            auto* table = dynamic_cast<fw::qt::GridView*>(s.Backend().ControlWidget(d, gridId));
            ASSERT_NE(table, nullptr);
            kolv::test::ClickTableCell(*table, row, col);
            kolv::test::TypeKeys(text);
            kolv::test::PressKey(kolv::test::FocusWidget(), Qt::Key_Return);
        };
    };
    const std::vector<kolv::test::NumberedRefusal> cases = {
        {"Two layers shown at 3.28 ft", "IDD_HEIGHT_STRENGTH_METAL_A", steelStrips, cell(layoutedit::kGrid, 3, 1, "3.28"),
         161, layoutedit::kGrid, 1, 2, Picture("analysis_metal_161_as_shown.png")},
        // 4.996 shows 5.00, the design height: it sorts to the top.
        {"A layer shown at Hd", "IDD_HEIGHT_STRENGTH_A", threeLayers, cell(layoutedit::kGrid, 2, 1, "4.996"), 165,
         layoutedit::kGrid, 1, 3},
        {"A length shown as 0.00", "IDD_HEIGHT_STRENGTH_A", threeLayers, cell(layoutedit::kGrid, 2, 2, "0.004"), 163,
         layoutedit::kGrid, 2, 2},
    };
    kolv::test::ExpectTheKeysGoIntoTheRefusedField(cases,
                                                   [](QtSession& s) { faces::InstallButtonFaces(s.Backend()); });
}

// Superimposed walls under Imperial units, the lower tier H2 = 10 ft on
// E = 2 ft: its facing ends at 12 ft (11.999999999999998 ft from the
// metres stored), the upper tier's starts at 12 + 3.28 ft. A layer typed
// at 12 ft was refused with Error No.167 ("no wall facing between 12.00
// and 15.28 ft"). With H2 = 3 ft on E = 1.64 ft the facing ends at 4.64 ft
// (4.640000000000001): a layer typed there, shorter than the offset, was
// taken for one of the lower tier (the problem No.3166). Both layers are
// where the table shows them, at the end of the lower facing: OK takes them.
TEST_F(LayoutEditorsOnQt, ALayerTypedWhereTheLowerFacingEndsIsTaken)
{
    struct Case {
        const char* what;
        double h2Ft, eFt;
        const char* height; // typed over layer 3's height, then its length
        const char* length;
    };
    const Case cases[] = {
        {"at 12 ft, 167", 10.0, 2.0, "12", "10"},
        {"at 4.64 ft, shorter than the offset, 3166", 3.0, 1.64, "4.64", "5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetAppForTesting();
        CQzApp& app = theApp();
        app.m_unitSystem = UNITS_IMPERIAL;
        app.m_reinforcementKind = REINF_GEOGRID;
        app.m_geometryKind = GEOMETRY_COMPLEX;
        app.m_structureKind = STRUCTURE_SUPERIMPOSED;
        app.m_superH1 = 10.0 / kFactorLength;
        app.m_superH2 = c.h2Ft / kFactorLength;
        app.m_embedment = c.eFt / kFactorLength;
        app.m_superOffset = 2.0; // 6.56 ft
        app.m_superBackslope2 = 30.0;
        app.m_superBackslopeRise2 = 1.0;
        // Layers at 1, 2 and 3 ft, 11.48 ft (3.5 m) long.
        for (int i = 0; i < 100; ++i) {
            app.m_geoLayerElevationAnl[i] = i < 3 ? (i + 1) / kFactorLength : 100001.0;
            app.m_geoLayerLengthAnl[i] = i < 3 ? 3.5 : 0.0;
            app.m_geoLayerTypeAnl[i] = i < 3 ? 1 : 0;
        }
        app.m_geoLayerCountAnl = 3;
        QtSession s;
        faces::InstallButtonFaces(s.Backend());
        s.OnDialog("IDD_HEIGHT_STRENGTH_A", [&](QWidget&, fw::Dialog& d) {
            ProcessEvents();
            auto* table = dynamic_cast<fw::qt::GridView*>(s.Backend().ControlWidget(d, layoutedit::kGrid));
            ASSERT_NE(table, nullptr);
            kolv::test::ClickTableCell(*table, 3, 1);
            kolv::test::TypeKeys(c.height);
            kolv::test::PressKeyAsKeyboard(kolv::test::FocusWidget(), Qt::Key_Tab);
            kolv::test::TypeKeys(c.length);
            kolv::test::PressKeyAsKeyboard(kolv::test::FocusWidget(), Qt::Key_Return);
            ProcessEvents();
            kolv::test::KeyboardPress(Qt::Key_O, Qt::AltModifier);
            ProcessEvents();
            EXPECT_TRUE(d.HasEnded());
            if (!d.HasEnded()) d.EndDialog(fw::IDCANCEL);
        });
        CHeightAndStrengthA dlg;
        dlg.DoModal();
        EXPECT_EQ(s.Shown(), std::vector<std::string>{"IDD_HEIGHT_STRENGTH_A"});
        EXPECT_EQ(app.m_geoLayerElevationAnl[2], std::stod(c.height) / kFactorLength);
        EXPECT_EQ(app.m_geoLayerLengthAnl[2], std::stod(c.length) / kFactorLength);
    }
}

} // namespace
