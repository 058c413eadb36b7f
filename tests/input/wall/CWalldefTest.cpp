// The wall-geometry window as the user meets it, on the headless backend:
// created with the project's values, Enter changing nothing, Esc hiding it,
// F1 opening its help page, a resize redrawing at the new scale with the
// captions once it is wide enough, and the unit system kept until the
// window is created again. Recorded drawings of the five kinds with water
// are kept as SVG in test-output/input/wall/ for a person to look at.

#include "input/wall/CWalldef.h"
#include "input/wall/WallPicture.h"

#include "state/CQzApp.h"
#include "state/Codes.h"
#include "framework/gfx/RecordingDC.h"
#include "framework/headless/Driver.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/Control.h"
#include "framework/ui/Ids.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using fw::headless::Driver;
using fw::headless::Session;

class CWalldefTest : public ::testing::Test {
protected:
    void SetUp() override { ResetAppForTesting(); }
    void TearDown() override
    {
        fw::SetHelpTopicHandler(nullptr);
        ResetAppForTesting();
    }

    // The texts of the window's last paint.
    std::vector<std::string> LastTexts(const fw::Window& w) const
    {
        for (auto it = s.Paints().rbegin(); it != s.Paints().rend(); ++it)
            if (it->target == &w) return it->texts;
        return {};
    }
    static bool Has(const std::vector<std::string>& texts, const std::string& t)
    {
        return std::find(texts.begin(), texts.end(), t) != texts.end();
    }

    Session s;
};

TEST_F(CWalldefTest, OpensAsTheTemplateSaysAndEnterChangesNothing)
{
    CWalldef wall(theApp());
    ASSERT_TRUE(wall.Create(nullptr));
    EXPECT_EQ(wall.GetWindowText(), "WALL GEOMETRY");
    EXPECT_EQ(wall.GetTemplate().resourceId, 137);
    EXPECT_TRUE(wall.IsWindowVisible());
    EXPECT_FALSE(wall.GetDlgItem(2346)->IsWindowVisible()); // m_hideDialogIds is 1
    EXPECT_EQ(wall.GetBackgroundColor(), kWallGrey);

    Driver d(s, wall);
    d.PressEnter();
    EXPECT_TRUE(wall.IsWindowVisible());
    EXPECT_FALSE(wall.HasEnded());
    // The first paint has run at the template's client size (below 500 px): no caption.
    EXPECT_GT(wall.m_clientHeight, 0);
    EXPECT_LE(wall.m_clientWidth, 500);
    EXPECT_TRUE(LastTexts(wall).empty());
    EXPECT_DOUBLE_EQ(wall.m_scene.m_sceneH, 4.5);

    // Escape "loses" it: hidden, still created.
    d.PressEscape();
    EXPECT_FALSE(wall.IsWindowVisible());
    EXPECT_TRUE(wall.IsCreated());
    wall.DestroyWindow();
}

TEST_F(CWalldefTest, ResizeRedrawsAtTheNewScaleWithCaptionsPastFiveHundredPixels)
{
    theApp().m_deadSurcharge = 5;
    CWalldef wall(theApp());
    wall.Create(nullptr);
    Driver d(s, wall);
    d.Resize(500, 400);
    EXPECT_TRUE(LastTexts(wall).empty());
    d.Resize(800, 600);
    const std::vector<std::string> texts = LastTexts(wall);
    EXPECT_TRUE(Has(texts, "Uniformly distributed load = 5.0 kPa (Dead load = 5.0 and Live load = 0.0 )"));
    EXPECT_TRUE(Has(texts, "Hd = 5.0 m"));
    EXPECT_DOUBLE_EQ(wall.m_clientWidth, 800);

    // Any command the window receives repaints it whole.
    s.ClearPaints();
    wall.SendCommand(9999);
    s.FlushPaints();
    EXPECT_EQ(s.PaintCount(wall), 1);
    wall.DestroyWindow();
}

TEST_F(CWalldefTest, KeepsItsUnitSystemUntilCreatedAgain)
{
    CWalldef wall(theApp());
    wall.Create(nullptr);
    Driver d(s, wall);
    theApp().m_unitSystem = UNITS_IMPERIAL;
    d.Resize(800, 600);
    EXPECT_EQ(wall.m_shownUnitSystem, UNITS_SI);
    EXPECT_TRUE(Has(LastTexts(wall), "H = 4.5 m"));
    wall.DestroyWindow();

    CWalldef again(theApp());
    again.Create(nullptr);
    EXPECT_DOUBLE_EQ(again.m_lengthFactor, 3.28084);
    EXPECT_DOUBLE_EQ(again.m_pressureFactor, 20.8846);
    EXPECT_DOUBLE_EQ(again.m_lineLoadFactor, 68.519);
    EXPECT_DOUBLE_EQ(again.m_forceFactor, 224.8);
    Driver(s, again).Resize(800, 600);
    EXPECT_TRUE(Has(LastTexts(again), "H = 14.8 ft"));
    again.DestroyWindow();
}

TEST_F(CWalldefTest, F1OpensTheWindowsHelpPage)
{
    CWalldef wall(theApp());
    wall.Create(nullptr);
    std::vector<std::string> opened;
    fw::SetHelpTopicHandler([&](std::string_view topic) {
        opened.emplace_back(topic);
        return true;
    });
    Driver(s, wall).F1();
    EXPECT_EQ(opened, std::vector<std::string>{"Window_wall.htm"});

    // Without the shell's lookup the user is told.
    fw::SetHelpTopicHandler(nullptr);
    s.OnMessageBox("The help page Window_wall.htm is not available.", fw::IDOK);
    Driver(s, wall).F1();
    wall.DestroyWindow();
}

// The five geometry kinds with water, drawn as the window draws them into a
// recording device of 800 x 600 pixels, kept as SVG.
TEST_F(CWalldefTest, RecordedDrawingsOfTheFiveKindsWithWater)
{
    CQzApp& a = theApp();
    a.m_waterExists = 1;
    a.m_waterHw1 = 1.0;
    a.m_waterHw2 = 2.5;
    a.m_deadSurcharge = a.m_trapDeadSurcharge = a.m_b2bDeadSurcharge = a.m_superDeadSurcharge = 10;
    a.m_abutDeadSurcharge = 8;
    a.m_liveSurcharge = a.m_trapLiveSurcharge = a.m_b2bLiveSurcharge = a.m_superLiveSurcharge = 2;
    a.m_hasStripLoad = a.m_superHasStripLoad = a.m_trapHasStripLoad = a.m_b2bHasStripLoad = 1;
    a.m_stripPvDead[0] = 40;
    a.m_stripD[0] = 7;
    a.m_stripB[0] = 1.5;
    a.m_hasIsolatedLoad = a.m_trapHasIsolatedLoad = 1;
    a.m_isoPvDead[0] = 60;
    a.m_isoD[0] = 2;
    a.m_isoB[0] = 1;
    a.m_isoY[0] = 0.3;
    a.m_hasHorizontalLoad = 1;
    a.m_horizPh[0] = 10;
    a.m_horizLb[0] = 1.5;
    a.m_horizZh[0] = 0.8;
    a.m_hasPointLoad = a.m_superHasPointLoad = 1;
    a.m_pointPv = 25;
    a.m_pointD = 9;
    a.m_batter = 8;
    a.m_frontSlopeKind = FRONT_SLOPE_2H_1V;
    a.m_frontSlopeHs = 1.0;
    a.m_abutHasHorizontalLoad = 1;
    a.m_superOffset = 3.0;
    a.m_superBackslope2 = 25;
    a.m_superBackslopeRise2 = 0.8;
    a.m_superHTotal = 5.3;
    a.m_b2bBackslope = 0;
    a.m_b2bBackslopeRise = 0;
    a.m_b2bDistanceW = 12;

    const std::string folder = kolv::test::OutputDir() + "/input/wall";
    std::filesystem::create_directories(folder);
    struct Row {
        const char* name;
        int geometry, structure;
        WallLayer own;  // the layer that only this kind draws, or its soil
        const char* hd; // the design height H + E
    } rows[] = {
        {"simple", GEOMETRY_SIMPLE, STRUCTURE_BRIDGE_ABUTMENT, WallLayer::Water, "Hd = 5.0 m"},
        {"abutment", GEOMETRY_COMPLEX, STRUCTURE_BRIDGE_ABUTMENT, WallLayer::Structure, "Hd = 5.0 m"},
        {"superimposed", GEOMETRY_COMPLEX, STRUCTURE_SUPERIMPOSED, WallLayer::SoilBehind, "Hd = 5.8 m"},
        {"trapezoidal", GEOMETRY_COMPLEX, STRUCTURE_TRAPEZOIDAL, WallLayer::SoilBehind, "Hd = 5.0 m"},
        {"back_to_back", GEOMETRY_COMPLEX, STRUCTURE_BACK_TO_BACK, WallLayer::Structure, "Hd = 5.0 m"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        a.m_geometryKind = r.geometry;
        a.m_structureKind = r.structure;
        const WallPicture p = MakeWallPicture(a, UNITS_SI, 800, 600);
        fw::RecordingDC dc(fw::RecordingDC::DeviceInfo{800, 600});
        DrawWallPicture(dc, p);
        ASSERT_TRUE(dc.WriteSvg(folder + "/wall_" + std::string(r.name) + ".svg"));
        EXPECT_FALSE(p.Of(r.own).empty());

        // The grey ground of the window first, then the soil behind the wall.
        ASSERT_GT(dc.Items().size(), 2u);
        EXPECT_EQ(dc.Items()[0].kind, fw::ItemKind::FillRect);
        EXPECT_EQ(dc.Items()[0].rect, (fw::Rect{0, 0, 800, 600}));
        EXPECT_EQ(dc.Items()[0].brush.color, kWallGrey);
        EXPECT_EQ(dc.Items()[1].kind, fw::ItemKind::Polygon);
        EXPECT_EQ(dc.Items()[1].brush.color, fw::RGB(166, 202, 240));
        // Every text in the 8-point window font on an opaque background.
        for (const fw::RecordedItem& it : dc.Items())
            if (it.kind == fw::ItemKind::Text) {
                EXPECT_EQ(it.font.emPixels, 11) << it.text;
                EXPECT_EQ(it.bkMode, fw::BkMode::Opaque) << it.text;
            }
        // Hatched water with the soil showing through: the simple wall only.
        int hatched = 0;
        for (const fw::RecordedItem& it : dc.Items())
            if (it.kind == fw::ItemKind::Polygon && it.brush.style == fw::BrushStyle::DiagCross) {
                ++hatched;
                EXPECT_EQ(it.bkMode, fw::BkMode::Transparent);
            }
        EXPECT_EQ(hatched, r.geometry == GEOMETRY_SIMPLE ? 1 : 0);
        EXPECT_NE(dc.FindText(r.hd), nullptr);
    }
}

} // namespace
