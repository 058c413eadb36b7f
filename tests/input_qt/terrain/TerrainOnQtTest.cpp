// The terrain window, the initial data, the six editors and the note of a
// point under the wall's face on the Qt backend (offscreen platform):
// every text readable and inside its window, the section drawn where it
// belongs, and a picture of each kept in test-output/input/terrain/ for a
// person to look at.

#include "global/CGlobalNoteRestrict.h"
#include "global/GlobalDialogs.h"
#include "input/terrain/CTerrain.h"
#include "input/terrain/CTerrainStratum.h"
#include "input/terrain/CTrrainInitialData.h"
#include "input/terrain/TerrainDrawing.h"

#include "faces/InstallButtonFaces.h"
#include "framework/grid/Grid.h"
#include "framework/qt/GridView.h"
#include "framework/qt/OnScreen.h"
#include "framework/qt/QtSession.h"
#include "input_qt/NumberedRefusalKeys.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/DialogRegistry.h"
#include "framework/ui/Ids.h"
#include "state/CQzApp.h"
#include "state/Codes.h"
#include "state/Units.h"
#include "support/TestEnv.h"

#include <QAbstractButton>
#include <QDir>
#include <QImage>
#include <QMessageBox>
#include <QLabel>
#include <QPixmap>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using kolv::test::LeftClick;
using kolv::test::ProcessEvents;
using kolv::test::QtSession;

std::string Folder()
{
    const std::string folder = kolv::test::OutputDir() + "/input/terrain";
    QDir().mkpath(QString::fromStdString(folder));
    return folder;
}

QImage Keep(QWidget& w, const std::string& name)
{
    for (const std::string& fault : kolv::test::UnreadableTexts(w)) ADD_FAILURE() << name << ": " << fault;
    const QImage image = w.grab().toImage();
    EXPECT_TRUE(image.save(QString::fromStdString(Folder() + "/" + name))) << name;
    return image;
}

int CountColour(const QImage& image, const QRect& r, QColor colour)
{
    int n = 0;
    for (int y = std::max(0, r.top()); y <= r.bottom() && y < image.height(); ++y)
        for (int x = std::max(0, r.left()); x <= r.right() && x < image.width(); ++x)
            n += image.pixelColor(x, y) == colour;
    return n;
}

class TerrainOnQt : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAppForTesting();
        RegisterGlobalDialogs();
    }
    void TearDown() override
    {
        fw::RegisterDialog("CGlobalNoteRestrict", nullptr);
        ResetAppForTesting();
    }
    QtSession m_qt;
};

// The window at its place and size, then wider: the picture is refitted
// (stratum 1 reaches the right edge at either size).
TEST_F(TerrainOnQt, TerrainWindowDrawsTheSectionAndRefitsOnResize)
{
    CQzApp& app = theApp();
    app.m_terrainLastLayer = 2;
    app.m_phreaticSpecified = 1;
    app.m_batter = 5.0;
    CTerrain terrain;
    terrain.Create(nullptr);
    ProcessEvents();
    QWidget* w = m_qt.Backend().WidgetOf(terrain);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle().toStdString(), "  TERRAIN");
    QImage small = Keep(*w, "terrain_window.png");
    EXPECT_GT(CountColour(small, small.rect(), QColor(204, 153, 51)), 20);
    EXPECT_GT(CountColour(small, small.rect(), QColor(128, 0, 0)), 5);

    w->resize(640, 360);
    ProcessEvents();
    EXPECT_EQ(terrain.m_clientWidth, terrain.GetClientSize().cx);
    QImage wide = Keep(*w, "terrain_window_wide.png");
    // The wall's toe at 20 m of 100 lies a fifth of the way across.
    const int toeX = terrain.GetClientSize().cx / 5;
    EXPECT_GT(CountColour(wide, QRect(toeX - 2, 0, 6, wide.height()), QColor(128, 0, 0)), 0);
    terrain.DestroyWindow();
}

TEST_F(TerrainOnQt, InitialDataShowsItsPicture)
{
    CQzApp& app = theApp();
    app.m_terrainLastLayer = 2;
    app.m_phreaticSpecified = 1;
    m_qt.OnDialog("IDD_TERRAIN_INITIALDATA", [&](QWidget& w, fw::Dialog& d) {
        ProcessEvents();
        const QImage image = Keep(w, "terrain_initial_data.png");
        int blue = 0; // the water line and its sign (smoothed edges are blends)
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                blue += c.blue() > 200 && c.red() < 80 && c.green() < 80;
            }
        EXPECT_GT(blue, 50);
        d.EndDialog(fw::IDCANCEL);
    });
    CTrrainInitialData dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDCANCEL);
}

// The picture follows the phreatic box on the screen at once: the water
// line and its words come with the tick and go, all of them, without it.
TEST_F(TerrainOnQt, InitialDataPictureFollowsThePhreaticBox)
{
    theApp().m_phreaticSpecified = 0;
    m_qt.OnDialog("IDD_TERRAIN_INITIALDATA", [&](QWidget& w, fw::Dialog& d) {
        // The band the picture is drawn in, the dialog's whole width.
        const QRect band(0, w.height() / 5, w.width(), w.height() * 53 / 100);
        const QImage dry = kolv::test::OnScreen(w).copy(band);
        LeftClick(m_qt.Backend().ControlWidget(d, CTrrainInitialData::kPhreatic));
        EXPECT_TRUE(kolv::test::ShowsAsPaintedNow(w, band));
        const QImage wet = kolv::test::OnScreen(w).copy(band);
        EXPECT_NE(wet, dry) << "the water line drawn";
        EXPECT_TRUE(wet.save(QString::fromStdString(Folder() + "/terrain_initial_data_phreatic_ticked.png")));
        LeftClick(m_qt.Backend().ControlWidget(d, CTrrainInitialData::kPhreatic));
        EXPECT_TRUE(kolv::test::ShowsAsPaintedNow(w, band));
        EXPECT_EQ(kolv::test::OnScreen(w).copy(band), dry) << "the water line gone, its words too";
        d.EndDialog(fw::IDCANCEL);
    });
    CTrrainInitialData dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDCANCEL);
}

// Every editor after Default, over a battered simple wall and five strata.
TEST_F(TerrainOnQt, EditorsShowTheirTableAndPlot)
{
    CQzApp& app = theApp();
    app.m_terrainLastLayer = 4;
    app.m_batter = 5.0;
    const WallOutline outline = InitialDataOutline(app, 1.0);
    const char* names[] = {"terrain_water_line.png", "terrain_first_layer.png", "terrain_second_layer.png",
                           "terrain_third_layer.png", "terrain_fourth_layer.png", "terrain_fifth_layer.png"};
    const char* resources[] = {"IDD_TERRAIN_WATER_L",     "IDD_TERRAIN_FIRST_LAYER", "IDD_TERRAIN_SECOND_LAYER",
                               "IDD_TERRAIN_THIRD_LAYER", "IDD_TERRAIN_FOURTH_LAYER", "IDD_TERRAIN_FIFTH_LAYER"};
    for (int stratum = 0; stratum <= 5; ++stratum) {
        SCOPED_TRACE(names[stratum]);
        bool shown = false;
        m_qt.OnDialog(resources[stratum], [&](QWidget& w, fw::Dialog& d) {
            shown = true;
            LeftClick(m_qt.Backend().ControlWidget(d, CTerrainStratum::kDefault));
            ProcessEvents();
            const QImage image = Keep(w, names[stratum]);
            // The plot's box, and the edited stratum's fill or the water in it.
            const fw::Rect box = StratumPlotBoxOf(app, d.GetClientSize(), 1.0, 100.0).rect;
            const QRect plot(box.left, box.top, box.Width(), box.Height());
            const fw::Color fill = stratum == 0 ? kWaterBlue : StratumColor(stratum);
            EXPECT_GT(CountColour(image, plot, QColor(fill.r, fill.g, fill.b)), 10);
            EXPECT_GT(CountColour(image, plot, QColor(166, 202, 240)), 10);
            d.EndDialog(fw::IDCANCEL);
        });
        RunTerrainEditor(stratum, outline);
        EXPECT_TRUE(shown);
    }
}

// A point's Y typed into the first layer's table without Enter, then one
// click into the friction angle and 30 typed: the table keeps the Y and
// the angle takes the keys (they used to open a new editor in the cell).
TEST_F(TerrainOnQt, AClickOutOfAnOpenCellTakesTheKeysToTheFieldClicked)
{
    CQzApp& app = theApp();
    const WallOutline outline = InitialDataOutline(app, 1.0);
    bool shown = false;
    m_qt.OnDialog("IDD_TERRAIN_FIRST_LAYER", [&](QWidget&, fw::Dialog& d) {
        shown = true;
        ProcessEvents();
        auto* table = dynamic_cast<fw::qt::GridView*>(m_qt.Backend().ControlWidget(d, CTerrainStratum::kGrid));
        ASSERT_NE(table, nullptr);
        kolv::test::ClickTableCell(*table, 3, 2);
        kolv::test::TypeKeys("1.5");
        QWidget* phi = m_qt.Backend().ControlWidget(d, 1295);
        LeftClick(phi);
        kolv::test::PressKey(kolv::test::FocusWidget(), Qt::Key_A, Qt::ControlModifier);
        kolv::test::TypeKeys("30");
        ProcessEvents();
        EXPECT_EQ(kolv::test::FocusWidget(), phi);
        EXPECT_EQ(d.GetDlgItemText(1295), "30");
        EXPECT_EQ(table->Model().CellText(2, 3), "1.5");
        d.EndDialog(fw::IDCANCEL);
    });
    RunTerrainEditor(1, outline);
    EXPECT_TRUE(shown);
}

// Text that is no number typed into a cell, and the user moves on: x as
// the Y of point 2 left by a click into "Unit weight, γ", a click on OK,
// a click into another cell or Enter, "4,5" as the X of point 2 left by
// Tab or Down. One message, naming the
// cell and the table; the user stays on the cell, which keeps what was
// typed to mend: the next key goes to the table (5 typed gave 205 in γ)
// and replaces the text, OK does not close the dialog and neither Enter
// nor Tab moves on to another cell. (The message said a bare "Enter a
// number." and the cell got its number back, the typing lost.)
TEST_F(TerrainOnQt, ARefusedCellKeepsTheUserAndTheTextOnIt)
{
    CQzApp& app = theApp();
    const WallOutline outline = InitialDataOutline(app, 1.0);
    enum class Move { ClickGamma, ClickOk, ClickCell, Enter, Tab, Down };
    struct Case {
        Move move;
        const char* name;
        int col;
        const char* typed;
        const char* message;
    };
    const Case cases[] = {
        {Move::ClickGamma, "a click into the unit weight", 2, "x", "Enter a number for Y of point #2 of the first layer."},
        {Move::ClickOk, "a click on OK", 2, "x", "Enter a number for Y of point #2 of the first layer."},
        {Move::Enter, "Enter", 2, "x", "Enter a number for Y of point #2 of the first layer."},
        {Move::Tab, "Tab", 1, "4,5", "Enter a number for X of point #2 of the first layer."},
        {Move::Down, "Down", 1, "4,5", "Enter a number for X of point #2 of the first layer."},
        {Move::ClickCell, "a click into another cell", 2, "x", "Enter a number for Y of point #2 of the first layer."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t shownBefore = m_qt.Shown().size();
        m_qt.OnMessageBox([](QMessageBox& box) { LeftClick(box.button(QMessageBox::Ok)); });
        m_qt.OnDialog("IDD_TERRAIN_FIRST_LAYER", [&](QWidget&, fw::Dialog& d) {
            ProcessEvents();
            auto* table = dynamic_cast<fw::qt::GridView*>(m_qt.Backend().ControlWidget(d, CTerrainStratum::kGrid));
            ASSERT_NE(table, nullptr);
            const std::string gamma = d.GetDlgItemText(1394);
            kolv::test::ClickTableCell(*table, 2, c.col);
            kolv::test::TypeKeys(c.typed);
            switch (c.move) {
            case Move::ClickGamma: LeftClick(m_qt.Backend().ControlWidget(d, 1394)); break;
            case Move::ClickOk: LeftClick(m_qt.Backend().ControlWidget(d, fw::IDOK)); break;
            case Move::Enter: kolv::test::PressKeyAsKeyboard(kolv::test::FocusWidget(), Qt::Key_Return); break;
            case Move::Tab: kolv::test::PressKeyAsKeyboard(kolv::test::FocusWidget(), Qt::Key_Tab); break;
            case Move::Down: kolv::test::PressKeyAsKeyboard(kolv::test::FocusWidget(), Qt::Key_Down); break;
            case Move::ClickCell: kolv::test::ClickTableCell(*table, 5, 1); break;
            }
            ProcessEvents();
            ASSERT_FALSE(d.HasEnded());
            EXPECT_EQ(d.GetFocusId(), CTerrainStratum::kGrid);
            QWidget* keys = kolv::test::FocusWidget();
            EXPECT_TRUE(keys == table || table->isAncestorOf(keys));
            EXPECT_EQ(table->Model().CellText(c.col, 2), c.typed);
            EXPECT_EQ(table->item(table->TableRow(2), c.col)->text().toStdString(), c.typed);
            EXPECT_EQ(table->Model().CurrentCol(), c.col);
            EXPECT_EQ(table->Model().CurrentRow(), 2);
            EXPECT_EQ(table->currentRow(), table->TableRow(2));
            EXPECT_EQ(table->currentColumn(), c.col);
            kolv::test::TypeKeys("5");
            ProcessEvents();
            EXPECT_EQ(d.GetDlgItemText(1394), gamma);
            kolv::test::PressKeyAsKeyboard(kolv::test::FocusWidget(), Qt::Key_Return);
            ProcessEvents();
            EXPECT_EQ(table->Model().CellText(c.col, 2), "5");
            d.EndDialog(fw::IDCANCEL);
        });
        RunTerrainEditor(1, outline);
        const std::vector<std::string> shown(m_qt.Shown().begin() + static_cast<std::ptrdiff_t>(shownBefore), m_qt.Shown().end());
        EXPECT_EQ(shown, (std::vector<std::string>{"IDD_TERRAIN_FIRST_LAYER", std::string("box: ") + c.message}));
    }
}

// The second layer's table as File New leaves it: X 0, 2, 4, 6, 8, 84,
// 86, 88, 90, 95, 100, Y 95.00 (115.00 for the last two). Two points typed
// row by row from row 6: 5 Tab 96 Tab 87 Tab 97 Tab. No row moves while
// the keys are in the table: 5/96 stays in row 6 and 87/97 goes into row
// 7, over the points at 84 and 86 they were typed over, and every other
// point is as it was; the drawing follows. (The 5 point sorted to row 4
// with the keys, and 87 then replaced the X of the point at 6.) OK leaves
// the table, which sorts by X: 0, 2, 4, 5, 6, 8, 87, 88, 90, 95, 100.
TEST_F(TerrainOnQt, PointsTypedRowByRowOverwriteNoOther)
{
    CQzApp& app = theApp();
    app.m_terrainLastLayer = 2;
    app.m_stratum2Phi = 30.0;
    const WallOutline outline = InitialDataOutline(app, 1.0);
    bool shown = false;
    m_qt.OnDialog("IDD_TERRAIN_SECOND_LAYER", [&](QWidget& w, fw::Dialog& d) {
        shown = true;
        ProcessEvents();
        auto* table = dynamic_cast<fw::qt::GridView*>(m_qt.Backend().ControlWidget(d, CTerrainStratum::kGrid));
        ASSERT_NE(table, nullptr);
        kolv::test::ClickTableCell(*table, 6, 1);
        for (const char* typed : {"5", "96", "87", "97"}) {
            kolv::test::TypeKeys(typed);
            kolv::test::PressKeyAsKeyboard(kolv::test::FocusWidget(), Qt::Key_Tab);
            ProcessEvents();
        }
        const fw::Grid& grid = table->Model();
        std::vector<std::string> xs, ys;
        for (int r = 1; r <= 11; ++r) {
            xs.push_back(grid.DisplayText(1, r));
            ys.push_back(grid.DisplayText(2, r));
        }
        EXPECT_EQ(xs, (std::vector<std::string>{"0.00", "2.00", "4.00", "6.00", "8.00", "5.00", "87.00", "88.00",
                                                 "90.00", "95.00", "100.00"}));
        EXPECT_EQ(ys, (std::vector<std::string>{"95.00", "95.00", "95.00", "95.00", "95.00", "96.00", "97.00", "95.00",
                                                 "95.00", "115.00", "115.00"}));
        EXPECT_EQ(table->currentRow(), table->TableRow(8));
        EXPECT_EQ(table->currentColumn(), 1);
        Keep(w, "terrain_second_layer_points_typed_row_by_row.png");
        kolv::test::KeyboardPress(Qt::Key_O, Qt::AltModifier);
        ProcessEvents();
        EXPECT_TRUE(d.HasEnded());
        if (!d.HasEnded()) d.EndDialog(fw::IDCANCEL);
    });
    RunTerrainEditor(2, outline);
    EXPECT_TRUE(shown);
    const double x[11] = {0, 2, 4, 5, 6, 8, 87, 88, 90, 95, 100};
    for (int i = 0; i < 11; ++i) EXPECT_NEAR(app.m_stratum2X[i], x[i], 1e-9) << i;
    EXPECT_NEAR(app.m_stratum2Y[3] - app.m_stratum2Y[0], 1.0, 1e-9);
    EXPECT_NEAR(app.m_stratum2Y[6] - app.m_stratum2Y[0], 2.0, 1e-9);
}

// The checks between the points' numbers compare them as the table shows
// them (two decimals, feet here). The second layer under Imperial units
// with MH typed as 105 ft (stored 32.0038... m, which gives back
// 104.99999999999999 ft), its points at X = 0, 1, 2 ... 10 m. Point 2 at
// 1 m shows 3.28 ft; 3.28 typed over point 3's X makes two points the
// table shows at one X: OK moves the later 0.001 ft on (3.28184 ft =
// 1.000305 m), where it stayed at 0.99974 m, left of point 2. 105 typed
// over point 11's X, MH as the initial data show it, no longer brings the
// warning that X exceeds MH.
TEST_F(TerrainOnQt, ThePointsAreComparedAsTheTableShowsThem)
{
    CQzApp& app = theApp();
    app.m_unitSystem = UNITS_IMPERIAL;
    app.m_terrainLastLayer = 2;
    app.m_globalMaxHorzDistMH = 105.0 / kFactorLength;
    app.m_stratum2Phi = 30.0;
    for (int i = 0; i < 11; ++i) app.m_stratum2X[i] = i;
    const WallOutline outline = InitialDataOutline(app, kFactorLength);
    m_qt.OnDialog("IDD_TERRAIN_SECOND_LAYER", [&](QWidget&, fw::Dialog& d) {
        ProcessEvents();
        auto* table = dynamic_cast<fw::qt::GridView*>(m_qt.Backend().ControlWidget(d, CTerrainStratum::kGrid));
        ASSERT_NE(table, nullptr);
        ASSERT_EQ(table->Model().CellText(1, 2), "3.28");
        for (const auto& [row, typed] : {std::pair{3, "3.28"}, std::pair{11, "105"}}) {
            kolv::test::ClickTableCell(*table, row, 1);
            kolv::test::TypeKeys(typed);
            kolv::test::PressKeyAsKeyboard(kolv::test::FocusWidget(), Qt::Key_Tab);
            ProcessEvents();
        }
        kolv::test::KeyboardPress(Qt::Key_O, Qt::AltModifier);
        ProcessEvents();
        EXPECT_TRUE(d.HasEnded());
        if (!d.HasEnded()) d.EndDialog(fw::IDCANCEL);
    });
    RunTerrainEditor(2, outline);
    EXPECT_EQ(m_qt.Shown(), std::vector<std::string>{"IDD_TERRAIN_SECOND_LAYER"});
    EXPECT_EQ(app.m_stratum2X[1], 1.0);
    EXPECT_NEAR(app.m_stratum2X[2], 1.000305, 1e-6);
    EXPECT_EQ(app.m_stratum2X[10], app.m_globalMaxHorzDistMH);
    for (int i = 1; i < 11; ++i) EXPECT_GT(app.m_stratum2X[i], app.m_stratum2X[i - 1]) << i;
}

// The README's wall (toe 20 m, E 0.5 m): point 5 typed by keys at the
// toe, X 20 and Y 100 (the foundation, 0 m), and OK clicked. Every
// opening after shows it at 100.00, and every OK clicked without an edit
// keeps it at 0 m (it read 100.50 at the next opening, and the OKs stored
// 0.5 m, then 1 m).
TEST_F(TerrainOnQt, APointTypedAtTheToeStaysWhereItWasTyped)
{
    CQzApp& app = theApp();
    app.m_terrainToeX = 20.0;
    app.m_embedment = 0.5;
    app.m_stratum1Phi = 30.0;
    const WallOutline outline = InitialDataOutline(app, 1.0);
    std::vector<std::string> shownY;
    for (int visit = 0; visit < 3; ++visit) {
        m_qt.OnDialog("IDD_TERRAIN_FIRST_LAYER", [&](QWidget&, fw::Dialog& d) {
            ProcessEvents();
            auto* table = dynamic_cast<fw::qt::GridView*>(m_qt.Backend().ControlWidget(d, CTerrainStratum::kGrid));
            ASSERT_NE(table, nullptr);
            if (visit == 0)
                for (const auto& [col, typed] : {std::pair{1, "20"}, std::pair{2, "100"}}) {
                    kolv::test::ClickTableCell(*table, 5, col);
                    kolv::test::TypeKeys(typed);
                    kolv::test::PressKeyAsKeyboard(kolv::test::FocusWidget(), Qt::Key_Return);
                    ProcessEvents();
                }
            shownY.push_back(table->Model().CellText(2, 5));
            LeftClick(m_qt.Backend().ControlWidget(d, fw::IDOK));
            ProcessEvents();
            EXPECT_TRUE(d.HasEnded()) << visit;
        });
        RunTerrainEditor(1, outline);
        EXPECT_EQ(app.m_stratum1Y[4], 0.0) << visit;
    }
    EXPECT_EQ(shownY, (std::vector<std::string>{"100", "100.00", "100.00"}));
}

// The note names the point the user gave under the face, and its sketch
// shows where no X may lie: the band under the battered face hatched red,
// the toe and the crest marked blue.
TEST_F(TerrainOnQt, NoteOfAPointUnderTheFace)
{
    m_qt.OnDialog("IDD_GLOBAL_NOTE_RESTRICT", [&](QWidget& w, fw::Dialog& d) {
        ProcessEvents();
        const QImage image = Keep(w, "global_note_restrict.png");
        int naming = 0;
        for (QLabel* l : w.findChildren<QLabel*>())
            naming += l->isVisible() && l->text().contains("X-coordinate of point 3 was specified under the slope");
        EXPECT_EQ(naming, 1);
        EXPECT_GT(CountColour(image, image.rect(), QColor(200, 0, 0)), 100) << "the band under the face";
        EXPECT_GT(CountColour(image, image.rect(), QColor(0, 0, 160)), 40) << "the toe and the crest";
        LeftClick(m_qt.Backend().ControlWidget(d, fw::IDOK));
    });
    fw::DialogArgs args;
    args.Set("m_pointNumber", 3);
    EXPECT_EQ(fw::OpenDialog("CGlobalNoteRestrict", args), fw::IDOK);
}

// The first layer's numbered checks met with the keyboard alone: after the
// message, closed with Enter, the next key goes where the check points. A
// soil without strength (Error No.324, which names no field) takes the
// keys to its friction angle; a surface below the crest (Error No.325,
// which asks for a higher Y of point #11) puts the user on that cell.
TEST(TerrainRefusalsOnQt, TheKeysGoWhereTheNumberedCheckPoints)
{
    auto firstLayer = [](double phi, double lastY) {
        return [phi, lastY] {
            ResetAppForTesting();
            CQzApp& app = theApp();
            app.m_stratum1Gamma = 20.0;
            app.m_stratum1Phi = phi;
            app.m_stratum1Cohesion = 0.0;
            if (lastY < 0.0) app.m_stratum1Y[9] = app.m_stratum1Y[10] = 0.0;
            RunTerrainEditor(1, InitialDataOutline(app, 1.0));
        };
    };
    const std::vector<kolv::test::NumberedRefusal> cases = {
        {"A soil without strength", "IDD_TERRAIN_FIRST_LAYER", firstLayer(30.0, 1.0),
         [](QtSession& s, fw::Dialog& d) { kolv::test::TypeInto(s.Backend().ControlWidget(d, 1295), "0"); }, 324,
         1295, 0, 0, Folder() + "/first_layer_324.png"},
        {"A surface below the crest", "IDD_TERRAIN_FIRST_LAYER", firstLayer(30.0, -1.0),
         [](QtSession&, fw::Dialog&) {}, 325, CTerrainStratum::kGrid, 2, 11, Folder() + "/first_layer_325.png"},
    };
    kolv::test::ExpectTheKeysGoIntoTheRefusedField(cases,
                                                   [](QtSession& s) { faces::InstallButtonFaces(s.Backend()); });
    ResetAppForTesting();
}

} // namespace
