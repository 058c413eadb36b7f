// The picture under the global stability circles, drawn on the recording
// device: what each structure kind shows, and what the display of all
// circles draws otherwise.

#include "global/drawings/GlobalScene.h"

#include "framework/gfx/RecordingDC.h"
#include "state/CQzApp.h"
#include "state/Codes.h"
#include "support/TestEnv.h"
#include "global_drawings/SceneFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

namespace {

constexpr fw::Size kClient{576, 322};

std::string OutDir()
{
    const std::string dir = kolv::test::OutputDir() + "/global";
    std::filesystem::create_directories(dir);
    return dir;
}

struct Drawn {
    fw::RecordingDC dc{fw::RecordingDC::DeviceInfo{576, 322}};
    GlobalScene scene;
};

// Scale 40 px/m with the toe at (150, 250).
void Draw(Drawn& d, const CQzApp& app, int highlight = 100, const SceneStyle& style = CircleDisplayStyle(),
          GlobalView view = {40.0, 150.0, 250.0})
{
    d.scene = PrepareGlobalScene(app);
    DrawGlobalScene(d.dc, d.scene, view, highlight, style, app, kClient);
}

std::vector<const fw::RecordedItem*> Lines(const fw::RecordingDC& dc, fw::Color c, int width = -1)
{
    std::vector<const fw::RecordedItem*> out;
    for (const fw::RecordedItem& it : dc.Items())
        if (it.kind == fw::ItemKind::Line && it.pen.color == c && (width < 0 || it.pen.width == width))
            out.push_back(&it);
    return out;
}

class GlobalSceneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAppForTesting();
        SimpleWall(theApp());
    }
    void TearDown() override { ResetAppForTesting(); }
};

// t = Hd·s = 200 px; o = 2·40 = 80 px; m = 80 / tan 20° = 219.8 px; the
// crest at x = 150 + 219 (truncated), y = 250 − 200 − 80 = −30.
TEST_F(GlobalSceneTest, SimpleWallWithoutLoads)
{
    Drawn d;
    Draw(d, theApp(), 1);
    d.dc.WriteSvg(OutDir() + "/global-scene-simple.svg");

    const auto& items = d.dc.Items();
    ASSERT_FALSE(items.empty());
    const fw::RecordedItem& backfill = items.front();
    ASSERT_EQ(backfill.kind, fw::ItemKind::Polygon);
    const std::vector<fw::Point> expected = {{150, 250}, {150, 50}, {369, -30}, {369, -30},
                                             {369, -30}, {576, -30}, {576, 250}};
    EXPECT_EQ(backfill.points, expected);
    EXPECT_EQ(backfill.brush.color, fw::RGB(166, 202, 240));
    EXPECT_EQ(backfill.pen.color, fw::RGB(0, 0, 255));

    // No surcharge and no load switches: no legend, no arrows.
    EXPECT_TRUE(d.dc.Texts().empty());
    EXPECT_TRUE(Lines(d.dc, fw::RGB(255, 255, 0)).empty());

    // Layers at 0.5, 2 and 3.5 m: y = 230, 170, 110, 160 px long; layer 1
    // (the highlighted exit) 3 px wide, the others thin.
    const auto layers = Lines(d.dc, fw::kBlack);
    ASSERT_EQ(layers.size(), 3u);
    const int ys[3] = {230, 170, 110};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(layers[i]->points[0], (fw::Point{150, ys[i]}));
        EXPECT_EQ(layers[i]->points[1], (fw::Point{310, ys[i]}));
        EXPECT_EQ(layers[i]->pen.width, i == 1 ? 3 : 1);
    }

    // Six strata, rows 1..6 of the profile at 6 .. 1 m, each closed 1000·s
    // below the toe and held inside the client area; the water line (row 7,
    // at 0 m) through its 30 points, 2 px blue.
    std::vector<const fw::RecordedItem*> strata;
    for (const auto& it : items)
        if (it.kind == fw::ItemKind::Polygon && &it != &backfill) strata.push_back(&it);
    ASSERT_EQ(strata.size(), 6u);
    for (int r = 0; r < 6; ++r) {
        ASSERT_EQ(strata[r]->points.size(), 32u);
        EXPECT_EQ(strata[r]->points[0], (fw::Point{-250, 250 - 40 * (6 - r)}));
        EXPECT_EQ(strata[r]->points[30], (fw::Point{576, 322}));
        EXPECT_EQ(strata[r]->points[31], (fw::Point{0, 322}));
    }
    EXPECT_EQ(strata[0]->brush.color, fw::RGB(128, 0, 0));
    EXPECT_EQ(strata[5]->brush.color, fw::RGB(213, 213, 213));
    const fw::RecordedItem& water = items.back();
    ASSERT_EQ(water.kind, fw::ItemKind::Polyline);
    EXPECT_EQ(water.points.size(), 30u);
    EXPECT_EQ(water.points[0], (fw::Point{-250, 250}));
    EXPECT_EQ(water.pen.width, 2);
}

// Surcharge 10 kPa: arrows every 0.014·576 = 8.064 px from the facing top
// while i·g < 576, i = 0..71: 72 arrows of three strokes, plus four legend
// arrows. Arrow 1 at x = 158 has its tip on the slope: 50 − 8.064·80/219.8
// = 47.07, its shaft 0.07·322 = 22.54 px long. A load switched on but with
// no magnitude keeps its legend and draws nothing; a point load is never
// drawn.
TEST_F(GlobalSceneTest, SurchargeAndLegend)
{
    CQzApp& app = theApp();
    app.m_deadSurcharge = 6.0;
    app.m_liveSurcharge = 4.0;
    app.m_hasIsolatedLoad = 1;
    app.m_hasPointLoad = 1;
    for (int j = 0; j < 3; ++j) app.m_isoPvDead[j] = app.m_isoPvLive[j] = 0.0;
    app.m_hasStripLoad = 1;
    app.m_stripPvDead[0] = 20.0, app.m_stripPvLive[0] = 0.0, app.m_stripD[0] = 1.0, app.m_stripB[0] = 1.0,
    app.m_stripY[0] = 0.0;
    for (int j = 1; j < 3; ++j) app.m_stripPvDead[j] = app.m_stripPvLive[j] = 0.0;
    Drawn d;
    Draw(d, app);
    d.dc.WriteSvg(OutDir() + "/global-scene-loads.svg");

    const auto yellow = Lines(d.dc, fw::RGB(255, 255, 0));
    EXPECT_EQ(yellow.size(), (72u + 4u) * 3u);
    const fw::RecordedItem* shaft1 = yellow[12 + 3];
    EXPECT_EQ(shaft1->points[0], (fw::Point{158, 24}));
    EXPECT_EQ(shaft1->points[1], (fw::Point{158, 47}));

    // Legend: entries 1, 2, 3 at y = 0.04·322·n, truncated.
    const fw::RecordedItem* us = d.dc.FindText("Uniform surcharge");
    ASSERT_NE(us, nullptr);
    EXPECT_EQ(us->points[0], (fw::Point{161, 12}));
    EXPECT_EQ(us->textColor, fw::RGB(255, 255, 0));
    EXPECT_EQ(us->bkColor, fw::RGB(192, 192, 192));
    const fw::RecordedItem* iso = d.dc.FindText("Isolated Load");
    ASSERT_NE(iso, nullptr);
    EXPECT_EQ(iso->points[0], (fw::Point{126, 25}));
    const fw::RecordedItem* strip = d.dc.FindText("Strip Load");
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->points[0], (fw::Point{126, 38}));

    // The one strip load at d = 1 m (F = 190 px) lies on the slope: level
    // 250 − 200 − tan 20°·40 = 35.4; footing 40 px wide in the 4 px pen.
    const auto footing = Lines(d.dc, fw::kBlack, 4);
    ASSERT_EQ(footing.size(), 1u);
    EXPECT_EQ(footing[0]->points[0], (fw::Point{170, 35}));
    EXPECT_EQ(footing[0]->points[1], (fw::Point{210, 35}));
    EXPECT_EQ(Lines(d.dc, fw::RGB(0, 0, 255), 3).size(), 1u);
}

// Back-to-back walls 10 m apart (u = 400 px) with a vertical facing: the
// layers and loads twice, mirrored about x = 350; the centre line there; the
// surcharge arrows stop at the middle from both sides.
TEST_F(GlobalSceneTest, BackToBackMirrored)
{
    CQzApp& app = theApp();
    app.m_geometryKind = GEOMETRY_COMPLEX;
    app.m_structureKind = STRUCTURE_BACK_TO_BACK;
    app.m_b2bH = 4.5;
    app.m_b2bDistanceW = 10.0;
    app.m_b2bBackslopeRise = 0.0;
    app.m_b2bDeadSurcharge = 10.0;
    app.m_b2bLiveSurcharge = 0.0;
    app.m_b2bHasHorizontalLoad = 1;
    app.m_horizPh[0] = 10.0, app.m_horizPh[1] = 0.0;
    app.m_horizLb[0] = 1.0, app.m_horizZh[0] = 0.5;
    Drawn d;
    Draw(d, app, 0, CircleDisplayStyle(), GlobalView{40.0, 50.0, 250.0});
    d.dc.WriteSvg(OutDir() + "/global-scene-back-to-back.svg");

    const auto& backfill = d.dc.Items().front();
    const std::vector<fw::Point> box = {{50, 250}, {50, 50}, {450, 50}, {450, 250}};
    EXPECT_EQ(backfill.points, box);
    EXPECT_EQ(backfill.pen.color, fw::kBlack);

    // Layer 0 highlighted on both sides: 50 → 210 and 450 → 290.
    const auto thick = Lines(d.dc, fw::kBlack, 3);
    std::vector<std::pair<fw::Point, fw::Point>> layer0;
    for (const auto* l : thick)
        if (l->points[0].y == 230 && l->points[1].y == 230) layer0.push_back({l->points[0], l->points[1]});
    ASSERT_EQ(layer0.size(), 2u);
    EXPECT_EQ(layer0[0].second.x, 210);
    EXPECT_EQ(layer0[1].first.x, 450);
    EXPECT_EQ(layer0[1].second.x, 290);

    // Centre line at x = 250: five dashes upwards from 250 + 25 = 275.
    int dashes = 0;
    for (const auto* l : thick)
        if (l->points[0].x == 250 && l->points[1].x == 250) ++dashes;
    EXPECT_EQ(dashes, 5);
    EXPECT_NE(d.dc.FindText("C"), nullptr);

    // Arrows: 0.014·576 = 8.064 px apart; left run i·g < 200 (i = 0..24),
    // right run from 450 down while i·g ≥ −200 (i = 0..−24): 50 arrows.
    const auto yellow = Lines(d.dc, fw::RGB(255, 255, 0));
    EXPECT_EQ(yellow.size(), (50u + 4u) * 3u);
    for (size_t k = 12; k < yellow.size(); k += 3) {
        const int x = yellow[k]->points[0].x;
        EXPECT_TRUE(x >= 50 && x <= 450) << x;
    }

    // The horizontal load and its mirror: push shafts towards each facing.
    const auto push = Lines(d.dc, fw::RGB(0, 255, 0), 3);
    ASSERT_EQ(push.size(), 2u);
    EXPECT_EQ(push[0]->points[1].x, 50 + 40);
    EXPECT_EQ(push[1]->points[1].x, 450 - 40);
}

// A simple wall whose required bearing length is at least 2·Hd is drawn
// at s·Hd/Lbase: Hd = 5, Lbase 12.5, s 40 gives 16 px/m. With Lbase 0
// there is nothing to shrink to and s stays. Other kinds keep s.
TEST_F(GlobalSceneTest, EffectiveScale)
{
    CQzApp& app = theApp();
    const GlobalScene sc = PrepareGlobalScene(app);
    struct Case {
        int structure;
        double required, base, expected;
    } cases[] = {
        {0, 3.0, 4.0, 40.0},                            // required below 2·Hd
        {0, 10.0, 12.5, 16.0},                          // at 2·Hd: shrunk
        {0, 12.0, 0.0, 40.0},                           // no base length
        {STRUCTURE_TRAPEZOIDAL, 12.0, 12.5, 40.0},      // only the simple wall
    };
    for (const Case& c : cases) {
        app.m_geometryKind = c.structure == 0 ? GEOMETRY_SIMPLE : GEOMETRY_COMPLEX;
        app.m_structureKind = c.structure;
        app.m_reqLengthBearingStatic = c.required;
        app.m_bearingBaseLengthStatic = c.base;
        EXPECT_DOUBLE_EQ(EffectiveSceneScale(sc, 40.0, app), c.expected) << c.required << " " << c.base;
    }

    // Repeated paints of the shrunk wall draw the same picture.
    app.m_geometryKind = GEOMETRY_SIMPLE;
    app.m_reqLengthBearingStatic = 10.0;
    app.m_bearingBaseLengthStatic = 12.5;
    Drawn a, b;
    Draw(a, app);
    GlobalScene again = a.scene;
    DrawGlobalScene(b.dc, again, GlobalView{40.0, 150.0, 250.0}, 100, CircleDisplayStyle(), app, kClient);
    EXPECT_EQ(a.dc.ToSvg(), b.dc.ToSvg());
    EXPECT_EQ(a.dc.Items().front().points[1], (fw::Point{150, 250 - 80})); // t = 5·16
}

// The display of all circles: texts on RGB(244, 255, 255), the surcharge in
// RGB(193, 193, 0), every layer 2 px, the strata as five unfilled dark red
// lines and a 1 px blue water line, nothing clamped.
TEST_F(GlobalSceneTest, AllCirclesStyle)
{
    CQzApp& app = theApp();
    app.m_deadSurcharge = 10.0;
    Drawn d;
    Draw(d, app, 1, AllCirclesStyle());
    d.dc.WriteSvg(OutDir() + "/global-scene-all-circles.svg");

    EXPECT_EQ(d.dc.Count(fw::ItemKind::Polygon), 1);
    std::vector<const fw::RecordedItem*> red, blue;
    for (const auto& it : d.dc.Items()) {
        if (it.kind != fw::ItemKind::Polyline) continue;
        if (it.pen.color == fw::RGB(128, 0, 0)) red.push_back(&it);
        if (it.pen.color == fw::RGB(0, 0, 255)) blue.push_back(&it);
    }
    ASSERT_EQ(red.size(), 5u);
    ASSERT_EQ(blue.size(), 1u);
    EXPECT_EQ(blue[0]->pen.width, 1);
    // Row 2 (5 m) first; x of the first point not clamped to the client.
    EXPECT_EQ(red[0]->points[0], (fw::Point{-250, 50}));
    for (const auto* l : Lines(d.dc, fw::kBlack)) EXPECT_EQ(l->pen.width, 2);
    EXPECT_EQ(Lines(d.dc, fw::kBlack).size(), 3u);
    const auto* us = d.dc.FindText("Uniform surcharge");
    ASSERT_NE(us, nullptr);
    EXPECT_EQ(us->textColor, fw::RGB(193, 193, 0));
    EXPECT_EQ(us->bkColor, fw::RGB(244, 255, 255));
    EXPECT_TRUE(Lines(d.dc, fw::RGB(255, 255, 0)).empty());
}

// Back-to-back in the display of all circles: with 40 % live, arrows over
// the reinforced zones (Lbase = 4 m, 160 px from each facing) are drawn at
// 0.6 of their length, the others in full.
TEST_F(GlobalSceneTest, BackToBackDeadShareArrows)
{
    CQzApp& app = theApp();
    app.m_geometryKind = GEOMETRY_COMPLEX;
    app.m_structureKind = STRUCTURE_BACK_TO_BACK;
    app.m_b2bH = 4.5;
    app.m_b2bDistanceW = 10.0;
    app.m_b2bBackslopeRise = 0.0;
    app.m_b2bDeadSurcharge = 10.0;
    app.m_b2bLivePercent = 40;
    app.m_bearingBaseLengthStatic = 4.0;
    Drawn d;
    Draw(d, app, 100, AllCirclesStyle(), GlobalView{40.0, 50.0, 250.0});
    const auto arrows = Lines(d.dc, fw::RGB(193, 193, 0));
    int shortShafts = 0, fullShafts = 0;
    for (size_t k = 12; k < arrows.size(); k += 3) {
        const int len = arrows[k]->points[1].y - arrows[k]->points[0].y;
        const int x = arrows[k]->points[0].x;
        const bool inZone = x < 50 + 160 || x > 450 - 160;
        if (len == 14) { // 0.6 · 22.54 = 13.52: from 36.48 → 36 down to the tip at 50
            ++shortShafts;
            EXPECT_TRUE(inZone) << x;
        } else {
            EXPECT_EQ(len, 23); // from 50 − 22.54 = 27.46 → 27 down to 50
            ++fullShafts;
            EXPECT_FALSE(inZone) << x;
        }
    }
    // 160 / 8.064: i = 0..19 on each side short, 20..24 full.
    EXPECT_EQ(shortShafts, 40);
    EXPECT_EQ(fullShafts, 10);
}

// Bridge abutment: the seat load is the "Vertical Load"; an abutment on
// piles has no vertical load at all.
TEST_F(GlobalSceneTest, AbutmentVerticalLoad)
{
    CQzApp& app = theApp();
    app.m_geometryKind = GEOMETRY_COMPLEX;
    app.m_structureKind = STRUCTURE_BRIDGE_ABUTMENT;
    app.m_abutHasVerticalLoad = 1;
    app.m_abutFoundation = 0;
    Drawn d;
    Draw(d, app);
    d.dc.WriteSvg(OutDir() + "/global-scene-abutment.svg");
    EXPECT_NE(d.dc.FindText("Vertical Load"), nullptr);
    EXPECT_EQ(d.dc.FindText("Strip Load"), nullptr);
    EXPECT_EQ(Lines(d.dc, fw::RGB(0, 0, 255), 3).size(), 1u);

    app.m_abutFoundation = ABUT_ON_PILES;
    Drawn piles;
    Draw(piles, app);
    EXPECT_EQ(piles.dc.FindText("Vertical Load"), nullptr);
    EXPECT_TRUE(Lines(piles.dc, fw::RGB(0, 0, 255), 3).empty());
}

} // namespace
