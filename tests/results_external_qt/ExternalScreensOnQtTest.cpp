// The external stability screens on the real widgets of the Qt backend
// (offscreen platform): every screen shows its texts whole and leaves a
// picture in test-output/results/external/ for a person to look at.

#include "results/external/CDirectSlidSynergy.h"
#include "results/external/CDirectSliding.h"
#include "results/external/CEccentricSynergy.h"
#include "results/external/CEccentricity.h"
#include "results/external/CExternalTables.h"
#include "results/external/ResultFramePictures.h"
#include "results/tables/ResultTablePictures.h"

#include "engine/EngineRunSetup.h"
#include "framework/gfx/DC.h"
#include "framework/grid/Grid.h"
#include "framework/qt/GridView.h"
#include "framework/qt/OnScreen.h"
#include "framework/qt/QtSession.h"
#include "framework/qt/WindowCapture.h"
#include "framework/ui/Control.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/DialogRegistry.h"
#include "framework/ui/Ids.h"
#include "state/CQzApp.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QTableWidget>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using kolv::test::QtSession;

std::string Folder()
{
    const std::string folder = kolv::test::OutputDir() + "/results/external";
    QDir().mkpath(QString::fromStdString(folder));
    return folder;
}

fw::qt::BitmapProvider Pictures()
{
    return [](std::string_view name) -> fw::Bitmap {
        fw::Size size = external::ResultFramePictureSize(name);
        if (size.cx == 0) size = results::tables::ResultTablePictureSize(name);
        return fw::qt::RenderBitmap(size, [&](fw::DC& dc) {
            const fw::Rect r{0, 0, size.cx, size.cy};
            if (!external::DrawResultFramePicture(name, dc, r)) results::tables::DrawResultTablePicture(name, dc, r);
        });
    };
}

// The program's pictures: drawn at the size of each button, and at their
// own size for the picture controls.
void UsePictures(fw::qt::QtBackend& backend)
{
    backend.SetBitmapProvider(Pictures());
    backend.SetPictureDrawer([](std::string_view name, fw::DC& dc, const fw::Rect& r) { return external::DrawResultFramePicture(name, dc, r) || results::tables::DrawResultTablePicture(name, dc, r); });
}

// A 6 m simple wall of six layers with a surcharge, strip, isolated and
// horizontal loads and water, its external checks run by the engine as an
// ANALYSIS run would, and required lengths as a DESIGN run leaves them.
void Wall(CQzApp& a, int method, bool seismic)
{
    a.m_geometryKind = GEOMETRY_SIMPLE;
    a.m_wallHeight = 5.5;
    a.m_embedment = 0.5;
    a.m_deadSurcharge = 10.0;
    a.m_liveSurcharge = 5.0;
    a.m_livePercent = 50;
    a.m_hasStripLoad = a.m_hasIsolatedLoad = a.m_hasHorizontalLoad = 1;
    a.m_stripPvDead[0] = 30.0;
    a.m_stripD[0] = 2.0;
    a.m_stripB[0] = 1.0;
    a.m_isoPvDead[0] = 40.0;
    a.m_isoD[0] = 5.0;
    a.m_isoB[0] = 0.8;
    a.m_horizPh[0] = 5.0;
    a.m_waterExists = 1;
    a.m_waterHw1 = 0.5;
    a.m_waterHw2 = 1.5;
    a.m_seismicNotApplicable = seismic ? 0 : 1;
    a.m_seismicA = 0.2;
    // A product name of 38 characters, the most a database file holds: the
    // name column of the layer tables shows it on one line, never wrapped
    // onto two lines cut by its one-line row.
    a.m_reinfProductName[0] = "Uniaxial HDPE geogrid UX-1700 MSE 1.3m";
    CStartEngine engine(a);
    kolv::test::RunLayout run;
    run.method = method;
    run.layers = 6;
    run.firstElevation = 0.4;
    run.spacing = 0.9;
    run.length = 4.5;
    kolv::test::PrepareRun(engine, a, run);
    a.m_layoutLayerCount = run.layers;
    for (int i = 0; i < run.layers; ++i) a.m_layoutElevation[i] = engine.m_runElevation[i];
    kolv::test::RunExternalChecks(engine, a);
    for (int k = 0; k <= run.layers; ++k) {
        a.m_reqLengthSlidingStatic[k] = 3.0 + 0.1 * k;
        a.m_reqLengthSlidingSeismic[k] = 3.6 - 0.1 * k;
        a.m_reqLengthEccStatic[k] = 3.4 - 0.2 * k;
        a.m_reqLengthEccSeismic[k] = 4.1 - 0.3 * k;
    }
    a.m_slidingSearchStaticScalars[1] = 3.6;
    a.m_slidingSearchSeismicScalars[1] = 3.6;
    a.m_slidingSearchSeismicScalars[2] = 1.125;
    a.m_eccSearchStaticScalars[1] = 3.4;
    a.m_eccSearchSeismicScalars[1] = 4.1;
    a.m_bearingBaseLengthStatic = 4.5;
}

struct Screen {
    std::string name;
    int mode, method, units;
    bool seismic;
    std::function<void()> show;
};

template <class Dlg>
std::function<void()> Show(int view = 0)
{
    return [view] {
        Dlg dlg;
        if constexpr (std::is_base_of_v<CExternalScreen, Dlg>) dlg.m_lengthView = view;
        dlg.DoModal();
    };
}

TEST(ExternalScreensOnQt, EveryScreenShowsItsTextsWholeAndLeavesAPicture)
{
    const Screen screens[] = {
        {"CDirectSliding", MODE_DESIGN, METHOD_AASHTO_2002, UNITS_SI, true, Show<CDirectSliding>()},
        {"CDirectSliding_minimum_Imperial", MODE_DESIGN, METHOD_AASHTO_2007, UNITS_IMPERIAL, true,
         Show<CDirectSliding>(2)},
        {"CEccentricity", MODE_DESIGN, METHOD_AASHTO_2007, UNITS_SI, true, Show<CEccentricity>()},
        {"CEccentricity_seismic_view", MODE_DESIGN, METHOD_AASHTO_98, UNITS_IMPERIAL, true, Show<CEccentricity>(1)},
        {"CDirectSlidSynergy", MODE_ANALYSIS, METHOD_AASHTO_2002, UNITS_SI, true, Show<CDirectSlidSynergy>()},
        {"CDirectSlidSynergy_design_LRFD", MODE_DESIGN, METHOD_AASHTO_2007, UNITS_IMPERIAL, true,
         Show<CDirectSlidSynergy>()},
        {"CEccentricSynergy", MODE_ANALYSIS, METHOD_AASHTO_2002, UNITS_SI, true, Show<CEccentricSynergy>()},
        {"CEccentricSynergy_design_static", MODE_DESIGN, METHOD_AASHTO_98, UNITS_SI, false, Show<CEccentricSynergy>()},
        {"CDirectSlidSynergyTable", MODE_ANALYSIS, METHOD_AASHTO_2002, UNITS_SI, true, Show<CDirectSlidSynergyTable>()},
        {"CEccentricSynergyTable", MODE_ANALYSIS, METHOD_AASHTO_2002, UNITS_IMPERIAL, true,
         Show<CEccentricSynergyTable>()},
    };
    const std::string folder = Folder();
    for (const Screen& sc : screens) {
        SCOPED_TRACE(sc.name);
        ResetAppForTesting();
        CQzApp& a = theApp();
        Wall(a, sc.method, sc.seismic);
        a.m_mode = sc.mode;
        a.m_unitSystem = sc.units;
        QtSession s;
        UsePictures(s.Backend());
        int shown = 0;
        s.Backend().SetShowHook([&](QWidget& w, fw::Window* model) {
            kolv::test::ProcessEvents();
            auto* dlg = dynamic_cast<fw::Dialog*>(model);
            if (!dlg) return;
            ++shown;
            for (const std::string& fault : kolv::test::UnreadableTexts(w)) ADD_FAILURE() << fault;
            EXPECT_TRUE(w.grab().save(QString::fromStdString(folder + "/" + sc.name + ".png")));
            dlg->EndDialog(fw::IDOK);
        });
        sc.show();
        EXPECT_EQ(shown, 1);
    }
}

// "Direct Sliding" of an ANALYSIS run of the wall on the real widgets,
// `act` given its table; the levels whose detail opened, in order.
std::vector<std::string> OnDirectSliding(const std::function<void(QtSession&, QWidget&, fw::Dialog&, QTableWidget&)>& act)
{
    ResetAppForTesting();
    CQzApp& a = theApp();
    Wall(a, METHOD_AASHTO_2002, true);
    a.m_mode = MODE_ANALYSIS;
    std::vector<std::string> levels;
    fw::RegisterDialog("CM100Grid", [&](fw::DialogArgs& args) {
        levels.push_back(args.Text("m_layerText"));
        return fw::IDOK;
    });
    QtSession s;
    UsePictures(s.Backend());
    s.OnDialog("IDD_DIRECTS_SYNERGY", [&](QWidget& w, fw::Dialog& d) {
        auto* table = dynamic_cast<QTableWidget*>(s.Backend().ControlWidget(d, 2362));
        EXPECT_TRUE(table);
        if (table) act(s, w, d, *table);
        if (!d.HasEnded()) d.EndDialog(fw::IDOK);
    });
    CDirectSlidSynergy dlg;
    dlg.DoModal();
    fw::RegisterDialog("CM100Grid", {});
    return levels;
}

// On the real grid a click on the corner "0" (merged over two header rows)
// opens the detail of the foundation interface, and a row number that of
// its layer, each once; the pointer over the origin reads about 0.
TEST(ExternalScreensOnQt, CornerAndRowNumbersOpenTheirDetails)
{
    const std::vector<std::string> levels = OnDirectSliding([](QtSession&, QWidget& w, fw::Dialog& d, QTableWidget& t) {
        QTableWidget* table = &t;
        emit table->cellClicked(0, 0); // the top row of the corner cell
        kolv::test::ProcessEvents();
        w.repaint();
        kolv::test::ProcessEvents();
        emit table->cellClicked(6 + 2, 0); // row number 3
        kolv::test::ProcessEvents();
        w.repaint();
        kolv::test::ProcessEvents();
        auto& screen = dynamic_cast<CDirectSlidSynergy&>(d);
        kolv::test::MouseMoveTo(&w, int(screen.Picture().width * 0.55), int(screen.Picture().height * 0.42));
        kolv::test::ProcessEvents();
        // Within a pixel (1/s = 1/19 m) of the origin.
        ASSERT_EQ(screen.m_xReadout.substr(0, 4), "X = ");
        EXPECT_NEAR(std::stod(screen.m_xReadout.substr(4)), 0.0, 0.06) << screen.m_xReadout;
        EXPECT_NE(screen.m_xReadout.find(" m."), std::string::npos);
    });
    EXPECT_EQ(levels, (std::vector<std::string>{"0", "3"}));
}

// With the keys alone on the table of "Direct Sliding": from the value of
// layer 1, Left reaches its numeral and Up the corner "0", the foundation
// interface, which the table marks where it stands; Space opens its
// detail, as a click does. Up again stays there, Down passes the heading
// "LAYER #" back to layer 1, and Up from a value stays on it: the keys
// never rest on a heading, where nothing shows them and Space does nothing.
TEST(ExternalScreensOnQt, TheKeysReachTheCornerNumeralAndPassTheHeadings)
{
    const std::vector<std::string> levels = OnDirectSliding([&](QtSession& s, QWidget& w, fw::Dialog& d, QTableWidget& table) {
        using kolv::test::FocusWidget;
        const fw::Grid& grid = *d.GetDlgItem(2362)->GetGrid();
        s.Backend().Deliver(d, [&] {
            d.GotoDlgCtrl(2362);
            d.GetDlgItem(2362)->GetGrid()->SetCurrentCell(1, 1);
        });
        kolv::test::ProcessEvents();
        ASSERT_EQ(FocusWidget(), &table);
        auto at = [&] { return std::pair{grid.CurrentCol(), grid.CurrentRow()}; };
        auto press = [&](int key) {
            kolv::test::PressKeyAsKeyboard(FocusWidget(), key);
            kolv::test::ProcessEvents();
        };
        const int corner = grid.HeaderRow(0);
        const QRect cornerCell = table.visualRect(table.model()->index(0, 0)).translated(table.viewport()->pos());

        press(Qt::Key_Up);
        EXPECT_EQ(at(), std::pair(1, 1)) << "Up from a value";
        press(Qt::Key_Left);
        EXPECT_EQ(at(), std::pair(0, 1));
        const QImage away = table.grab().toImage();
        press(Qt::Key_Up);
        EXPECT_EQ(at(), std::pair(0, corner));
        const QImage on = table.grab().toImage();
        int marked = 0;
        for (int y = cornerCell.top() + 2; y < cornerCell.bottom() - 1; ++y)
            for (int x = cornerCell.left() + 2; x < cornerCell.right() - 1; ++x) marked += away.pixel(x, y) != on.pixel(x, y);
        EXPECT_GT(marked, cornerCell.width()) << "the corner the keys are on shows nothing";
        press(Qt::Key_Up);
        EXPECT_EQ(at(), std::pair(0, corner));
        press(Qt::Key_Space);
        w.repaint();
        kolv::test::ProcessEvents();
        press(Qt::Key_Down);
        EXPECT_EQ(at(), std::pair(0, 1));
        EXPECT_FALSE(d.HasEnded());
    });
    EXPECT_EQ(levels, std::vector<std::string>{"0"});
}

// A level's detail as a window of its own, for the keys to go to and
// come back from: its RETURN is its default button.
namespace detail {
using enum fw::ControlKind;
const fw::ControlTemplate kControls[] = {
    {-1, Static, "Level detail", {8, 8, 80, 8}},
    {fw::IDOK, DefButton, "&RETURN", {8, 24, 50, 14}},
};
const fw::DialogTemplate kTemplate{990, "IDD_TEST_LEVEL_DETAIL", "Level detail", {0, 0, 100, 46}, {}, kControls};
} // namespace detail

class LevelDetail : public fw::Dialog {
public:
    LevelDetail() : fw::Dialog(detail::kTemplate) {}
};

using Cells = std::vector<std::pair<int, int>>;

// One cell looks current at a time, the one the keys are on, and only
// while its table has them; the headings held over the table too, which
// are painted apart from it. Each way is a user's from the issue: on
// "Direct Sliding" the keys to the corner "0" and Tab on to RETURN; on
// "Eccentricity" Space on the "0" (its detail opens, with the keys, and
// RETURN ends it), then Ctrl+End and Tab.
TEST(ExternalScreensOnQt, OneCellLooksCurrentAndOnlyWhileItsTableHasTheKeys)
{
    auto press = [](int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        kolv::test::KeyboardPress(key, mods);
        kolv::test::ProcessEvents();
    };
    // The keys on the value of layer 1, then Left and Up to the corner.
    auto toCorner = [&](QtSession& s, fw::Dialog& d, int id, QTableWidget& table) {
        s.Backend().Deliver(d, [&] {
            d.GotoDlgCtrl(id);
            d.GetDlgItem(id)->GetGrid()->SetCurrentCell(1, 1);
        });
        kolv::test::ProcessEvents();
        ASSERT_EQ(kolv::test::FocusWidget(), &table);
        press(Qt::Key_Left);
        press(Qt::Key_Up);
        ASSERT_EQ(d.GetDlgItem(id)->GetGrid()->CurrentRow(), fw::Grid::kHeaderRowBase);
        EXPECT_EQ(kolv::test::MarkedCellsOnScreen(table), (Cells{{0, 0}})) << "the corner the keys are on";
    };

    // "Direct Sliding": Tab takes the keys to RETURN; the corner is marked no more.
    OnDirectSliding([&](QtSession& s, QWidget&, fw::Dialog& d, QTableWidget& table) {
        toCorner(s, d, 2362, table);
        press(Qt::Key_Tab);
        ASSERT_NE(d.GetFocusId(), 2362);
        EXPECT_EQ(kolv::test::MarkedCellsOnScreen(table), Cells{}) << "a cell looks current where the keys are not";
    });

    // "Eccentricity" of the same run.
    ResetAppForTesting();
    CQzApp& a = theApp();
    Wall(a, METHOD_AASHTO_2002, true);
    a.m_mode = MODE_ANALYSIS;
    fw::RegisterDialog("CM100GridEC", [](fw::DialogArgs&) {
        LevelDetail detail;
        return detail.DoModal();
    });
    QtSession s;
    UsePictures(s.Backend());
    bool detailShown = false;
    fw::qt::GridView* table = nullptr;
    s.OnDialog("IDD_TEST_LEVEL_DETAIL", [&](QWidget&, fw::Dialog&) {
        detailShown = true;
        kolv::test::ProcessEvents();
        ASSERT_TRUE(table);
        EXPECT_EQ(kolv::test::MarkedCellsOnScreen(*table), Cells{}) << "the corner looks current under the detail, which has the keys";
        press(Qt::Key_Return);
    });
    s.OnDialog("IDD_ECCENTRIC_SYNERGY", [&](QWidget& w, fw::Dialog& d) {
        table = dynamic_cast<fw::qt::GridView*>(s.Backend().ControlWidget(d, 2363));
        ASSERT_TRUE(table);
        const fw::Grid& grid = *d.GetDlgItem(2363)->GetGrid();
        toCorner(s, d, 2363, *table);
        press(Qt::Key_Space);
        w.repaint();
        kolv::test::ProcessEvents();
        EXPECT_TRUE(detailShown);
        ASSERT_EQ(kolv::test::FocusWidget(), table) << "the keys are back in the table";
        EXPECT_EQ(kolv::test::MarkedCellsOnScreen(*table), (Cells{{0, 0}}));
        press(Qt::Key_End, Qt::ControlModifier);
        ASSERT_GT(grid.CurrentRow(), 1);
        const Cells current{{table->TableRow(grid.CurrentRow()), grid.CurrentCol()}};
        EXPECT_EQ(kolv::test::MarkedCellsOnScreen(*table), current) << "two cells look current";
        press(Qt::Key_Tab);
        EXPECT_EQ(kolv::test::MarkedCellsOnScreen(*table), Cells{}) << "a cell looks current where the keys are not";
        d.EndDialog(fw::IDOK);
    });
    CEccentricSynergy dlg;
    dlg.DoModal();
    fw::RegisterDialog("CM100GridEC", {});
}

} // namespace
