// Result screens of sample runs, reached on the real widgets as the user
// reaches them from the results a run ends on: each label of a drawing
// whole inside its window, under no control and with no line ending on it
// or head touching it;
// the eccentricity details' read-out beside the words it follows; the
// layout's eccentricity drawing with its water marker clear of the
// reinforced zone.

#include "faces/InstallButtonFaces.h"
#include "results/ResultsDialogs.h"
#include "results/bearing/BearingScreens.h"
#include "results/external/ExternalScreens.h"
#include "results/layouts/LayoutScreens.h"

#include "framework/qt/GridView.h"
#include "framework/qt/QtSession.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/Ids.h"
#include "state/Codes.h"
#include "state/StateSoils.h"
#include "state/StateThrust.h"
#include "support/SampleWays.h"
#include "support/ScreenLabels.h"
#include "support/TestEnv.h"

#include <QLabel>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using kolv::test::QtSession;
using kolv::test::WayStep;

std::string Picture(const std::string& name) { return kolv::test::OutputPicture("results/samples", name); }

// The DESIGN results to the navigator's Bearing Capacity; the ANALYSIS
// results screen's BEARS.
const std::vector<WayStep> kDesignBearing = {{"IDD_START_RESULTS", 2024}, {"IDD_INTERM_RESULTS", 1455}, {"IDD_BEARING_CAPACITY"}};
const std::vector<WayStep> kAnalysisBearing = {{"IDD_ANALYSIS_LAYOUT", 1623}, {"IDD_BEARING_SYNERGY"}};
// The DESIGN results' LAYOUT, its BEARS.
const std::vector<WayStep> kLayoutBearing = {{"IDD_START_RESULTS", 1459}, {"IDD_DESIGN_LAYOUT", 1623}, {"IDD_BEARING_SYNERGY"}};

// The stretched wall, the water table at the wall's base and Kae by
// Mononobe-Okabe: the designed layers are 17.04 m long under a wall 6 m high.
void StretchedLong(CQzApp& a)
{
    kolv::test::StretchWall(a);
    a.m_foundationWaterOption = FOUNDATION_WATER_AT_BASE;
    a.m_kaeMethod = KAE_MONONOBE_OKABE;
}

// Every label of the window's drawing whole inside the window, under no
// control of it, with no line ending on it (the centre line's letter has
// its tick set into it) and readable by the general check; the picture
// kept. The drawing as recorded, for what the test measures further.
std::unique_ptr<fw::RecordingDC> ExpectLabelsWhole(QWidget& w, fw::Dialog& d, const std::string& png)
{
    auto dc = kolv::test::RecordDrawing(d);
    const fw::Size client = d.GetClientSize();
    for (const fw::RecordedItem& t : dc->Items()) {
        if (t.kind != fw::ItemKind::Text) continue;
        EXPECT_TRUE(t.rect.left >= 0 && t.rect.top >= 0 && t.rect.right <= client.cx && t.rect.bottom <= client.cy)
            << t.text << " leaves the window";
        EXPECT_EQ(kolv::test::ControlsOver(w, t.rect), std::vector<std::string>{}) << "over " << t.text;
        if (t.text != "C") {
            EXPECT_EQ(kolv::test::LineEndsAt(*dc, t.rect, 1), std::vector<fw::Point>{}) << "a line ends on " << t.text;
        }
    }
    EXPECT_EQ(kolv::test::UnreadableTexts(w), std::vector<std::string>{});
    EXPECT_TRUE(w.grab().save(QString::fromStdString(Picture(png))));
    return dc;
}

// The sample run as changed, the results screen it ends on opened and the
// way gone to the window where `look` runs.
void RunAndGo(const char* sample, const std::function<void(CQzApp&)>& change, const char* results,
              const std::vector<WayStep>& way, const std::function<void(QtSession&, QWidget&, fw::Dialog&)>& look)
{
    ASSERT_TRUE(kolv::test::RunSample(sample, change));
    kolv::test::ScopedScreens screens{&RegisterResultsDialogs, &RegisterLayoutScreens, &RegisterExternalScreens,
                                      &RegisterBearingAndDetailScreens};
    QtSession s;
    faces::InstallButtonFaces(s.Backend());
    bool looked = false;
    kolv::test::GoTheWay(s, results, way, [&](QWidget& w, fw::Dialog& d) {
        looked = true;
        look(s, w, d);
    });
    EXPECT_TRUE(looked) << sample;
}

class SampleRunScreensOnQt : public ::testing::Test {
protected:
    void SetUp() override { ResetAppForTesting(); }
    void TearDown() override { ResetAppForTesting(); }
};

// Seismic view of Bearing Capacity. "Pir = 90.0" and "½ Pae = 33.3" were
// moved left by their width, under the "e / L design criterion" box (it
// showed "= 90.0") or into the units column of the layout check's table
// ("Pir = 6166.7" on "[lb/ft ²]"); AASHTO 2017's "Pae = 162.7 kN/m" began
// on the end of its height's extension line. The layout's check of the
// long base drew the wall small: "½ Pae" ran into the face and the strip
// load's arrow, and the CDR criterion's line was cut after "CDR".
TEST_F(SampleRunScreensOnQt, SeismicForcesReadWhole)
{
    struct Case {
        const char* name;
        const char* sample;
        std::function<void(CQzApp&)> change;
        const char* results;
        const std::vector<WayStep>* way;
    };
    const Case cases[] = {
        {"seismic_lrfd", "seismic_lrfd.ZIRk", {}, "CStartResults", &kDesignBearing},
        {"seismic_lrfd_stretched", "seismic_lrfd.ZIRk", kolv::test::StretchWall, "CStartResults", &kDesignBearing},
        {"seismic_asd_imperial", "seismic_asd_imperial.ZIRk", {}, "CAnalysisLayout", &kAnalysisBearing},
        {"seismic_aashto_2017", "seismic_aashto_2017.ZIRk", {}, "CAnalysisLayout", &kAnalysisBearing},
        {"seismic_lrfd_layout_long", "seismic_lrfd.ZIRk", StretchedLong, "CStartResults", &kLayoutBearing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunAndGo(c.sample, c.change, c.results, *c.way, [&](QtSession& s, QWidget& w, fw::Dialog& d) {
            kolv::test::LeftClick(s.Backend().ControlWidget(d, 1529)); // Seismic
            kolv::test::ProcessEvents();
            const auto dc = ExpectLabelsWhole(w, d, std::string("bearing_") + c.name + ".png");
            const std::vector<std::string> texts = dc->Texts();
            EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const std::string& t) {
                return t.rfind("Pir =", 0) == 0 || t.rfind("Pae = ", 0) == 0;
            }));
        });
    }
}

// geogrid_wall in feet: a base of 11.37 ft drawn 55 px long put its value
// on the head at the back's end.
TEST_F(SampleRunScreensOnQt, BaseLengthValueBetweenItsHeads)
{
    RunAndGo("geogrid_wall.ZIRk", [](CQzApp& a) { a.m_unitSystem = UNITS_IMPERIAL; }, "CStartResults", kDesignBearing,
             [&](QtSession&, QWidget& w, fw::Dialog& d) {
                 const auto dc = ExpectLabelsWhole(w, d, "bearing_geogrid_wall_imperial.png");
                 const std::vector<std::string> texts = dc->Texts();
                 EXPECT_NE(std::find(texts.begin(), texts.end(), "11.37"), texts.end());
             });
}

// global_strata_water, its results' Eccentricity, layer 1, the pointer over
// the drawing: "X = 14.28 m." was written over "implies that :".
TEST_F(SampleRunScreensOnQt, EccentricityDetailsReadOutBesideItsWords)
{
    for (const int units : {UNITS_SI, UNITS_IMPERIAL}) {
        SCOPED_TRACE(units);
        auto layer1 = [](QtSession& session, QWidget& w, fw::Dialog& d) {
            auto* table = qobject_cast<QTableWidget*>(session.Backend().ControlWidget(d, 2363));
            ASSERT_NE(table, nullptr);
            for (int row = 0; row < table->rowCount(); ++row)
                if (table->item(row, 0) && table->item(row, 0)->text() == "1") emit table->cellClicked(row, 0);
            kolv::test::ProcessEvents();
            w.repaint(); // the detail of the chosen layer opens from the paint
            kolv::test::ProcessEvents();
        };
        RunAndGo("global_strata_water.ZIRk", [units](CQzApp& a) { a.m_unitSystem = units; }, "CAnalysisLayout",
                 {{"IDD_ANALYSIS_LAYOUT", 1622}, {"IDD_ECCENTRIC_SYNERGY", 0, layer1}, {"IDD_M100GRID_EC"}},
                 [&](QtSession&, QWidget& w, fw::Dialog&) {
                     kolv::test::MouseMoveTo(&w, w.width() / 3, w.height() / 3);
                     kolv::test::ProcessEvents();
                     const QLabel* words = nullptr;
                     std::vector<const QLabel*> readout;
                     for (const QLabel* l : w.findChildren<QLabel*>()) {
                         if (l->text() == "implies that :") words = l;
                         if (l->text().startsWith("X = ") || l->text().startsWith("Y = ")) readout.push_back(l);
                     }
                     ASSERT_NE(words, nullptr);
                     ASSERT_EQ(readout.size(), 2u);
                     const fw::Rect a = kolv::test::LettersOf(*words);
                     for (const QLabel* r : readout) {
                         const fw::Rect b = kolv::test::LettersOf(*r);
                         EXPECT_FALSE(kolv::test::Meet(fw::Rect{a.left - 2, a.top, a.right + 2, a.bottom}, b))
                             << r->text().toStdString() << " on \"implies that :\"";
                     }
                     EXPECT_EQ(kolv::test::UnreadableTexts(w), std::vector<std::string>{});
                     EXPECT_TRUE(w.grab().save(QString::fromStdString(Picture(
                         units == UNITS_SI ? "eccentricity_details_layer1.png" : "eccentricity_details_layer1_imperial.png"))));
                 });
    }
}

// The layout screen's Eccentricity of seismic_lrfd stretched (beta 29,
// S 15, water hw1 1 and hw2 2.5 m, strip load #1 at 1.5 m of 60 kN/m, the
// water table at the wall's base, Kae by Mononobe-Okabe): the designed
// layers are 17.04 m long. "hw2", fixed 25 px from the right edge, stood
// on the reinforced zone, its back line between "w" and "2"; the zone ends
// short of the water's level marker as on the Direct Sliding screen.
TEST_F(SampleRunScreensOnQt, LayoutEccentricityKeepsTheWaterMarkerOffTheZone)
{
    RunAndGo("seismic_lrfd.ZIRk", StretchedLong, "CStartResults",
             {{"IDD_START_RESULTS", 1459}, {"IDD_DESIGN_LAYOUT", 1622}, {"IDD_ECCENTRIC_SYNERGY"}},
             [&](QtSession&, QWidget& w, fw::Dialog& d) {
                 EXPECT_NEAR(theApp().m_layoutLength[0], 17.04, 0.005);
                 const auto dc = ExpectLabelsWhole(w, d, "layout_eccentricity_stretched.png");
                 const fw::RecordedItem* hw2 = dc->FindText("hw2");
                 ASSERT_NE(hw2, nullptr);
                 // The marker's line: 5 px left of its label, from 30 px below the base up.
                 const int marker = hw2->points[0].x - 5;
                 int zoneRight = -1;
                 for (const fw::RecordedItem& i : dc->Items())
                     if (i.kind == fw::ItemKind::Polygon && i.brush == fw::Brush::SolidBrush(fw::RGB(128, 128, 128)))
                         for (const fw::Point& p : i.points) zoneRight = std::max(zoneRight, p.x);
                 ASSERT_GT(zoneRight, 0) << "the reinforced zone";
                 EXPECT_LT(zoneRight + 2, marker) << "the zone's back line reaches the water's marker";
                 EXPECT_LT(zoneRight + 2, hw2->rect.left) << "the zone's back line runs through \"hw2\"";
             });
}

// seismic_lrfd's intermediate results, Direct Sliding: the base length
// "2.82", 54 px long, was written over its dimension's left arrowhead.
TEST_F(SampleRunScreensOnQt, DesignDirectSlidingLengthOffItsArrowheads)
{
    RunAndGo("seismic_lrfd.ZIRk", {}, "CStartResults", {{"IDD_START_RESULTS", 2024}, {"IDD_INTERM_RESULTS", 1456}, {"IDD_DIRECT_SLIDING"}},
             [](QtSession&, QWidget& w, fw::Dialog& d) {
                 const auto dc = ExpectLabelsWhole(w, d, "design_direct_sliding.png");
                 EXPECT_NE(dc->FindText("2.82"), nullptr);
             });
}


// Row 1 of the window's table: the details of its first level.
void FirstRow(QtSession&, QWidget& w, fw::Dialog&)
{
    for (auto* grid : w.findChildren<fw::qt::GridView*>())
        if (grid->isVisible()) {
            kolv::test::ClickTableCell(*grid, 1, 0);
            break;
        }
    kolv::test::ProcessEvents();
    w.repaint(); // a screen that opens its detail from the paint
    kolv::test::ProcessEvents();
}

// The details of a level, by the way a user goes to them and with the
// controls pressed there. A backslope of beta 29, S 15 was drawn up under
// the toggles' captions, "Show distribution of resulted lateral stress ..."
// and "Combination of loads in stability calculations ...", the strip
// load's message over the combination's caption or crossed by the slope;
// seismic, half Pae's arrow ran along the foot of the centre line's "C";
// over a narrow mass "e = 0.47 m" stood on the thrust's arrowhead.
TEST_F(SampleRunScreensOnQt, LevelDetailsReadWhole)
{
    struct Case {
        const char* name;
        const char* sample;
        std::function<void(CQzApp&)> change;
        const char* results;
        std::vector<WayStep> way;
        std::vector<int> press;
    };
    const int seismic = 1529, strip1 = 1107;
    const Case cases[] = {
        {"sliding_steep", "seismic_lrfd.ZIRk", StretchedLong, "CStartResults",
         {{"IDD_START_RESULTS", 1459}, {"IDD_DESIGN_LAYOUT", 1617}, {"IDD_DIRECTS_SYNERGY", 0, FirstRow}, {"IDD_M100GRID_DS"}},
         {strip1}},
        {"eccentricity_steep_seismic", "seismic_aashto_2017.ZIRk", StretchedLong, "CAnalysisLayout",
         {{"IDD_ANALYSIS_LAYOUT", 1622}, {"IDD_ECCENTRIC_SYNERGY", 0, FirstRow}, {"IDD_M100GRID_EC"}},
         {seismic, strip1}},
        {"eccentricity_seismic", "seismic_lrfd.ZIRk", {}, "CStartResults",
         {{"IDD_START_RESULTS", 1459}, {"IDD_DESIGN_LAYOUT", 1622}, {"IDD_ECCENTRIC_SYNERGY", 0, FirstRow}, {"IDD_M100GRID_EC"}},
         {seismic}},
        {"eccentricity_narrow", "superimposed.ZIRk", {}, "CStartResults",
         {{"IDD_START_RESULTS", 2024}, {"IDD_INTERM_RESULTS", 1457}, {"IDD_ECCENTRICITY", 0, FirstRow}, {"IDD_M100GRID_EC"}},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetAppForTesting();
        RunAndGo(c.sample, c.change, c.results, c.way, [&](QtSession& s, QWidget& w, fw::Dialog& d) {
            for (int id : c.press) {
                kolv::test::LeftClick(s.Backend().ControlWidget(d, id));
                kolv::test::ProcessEvents();
            }
            EXPECT_EQ(kolv::test::UnreadableTexts(w), std::vector<std::string>{});
            EXPECT_TRUE(w.grab().save(QString::fromStdString(Picture(std::string("level_") + c.name + ".png"))));
        });
    }
}

} // namespace
