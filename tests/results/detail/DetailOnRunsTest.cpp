// The detail screens on the results of real DESIGN and ANALYSIS runs: what
// they show is what the run stored for the level, and a client area
// without width draws no surcharge arrows.

#include "results/bearing/BearingScreens.h"
#include "results/detail/CM100Grid.h"
#include "results/detail/CM100GridEC.h"
#include "results/external/ExternalScreens.h"

#include "framework/core/Format.h"
#include "framework/gfx/RecordingDC.h"
#include "framework/headless/Driver.h"
#include "manager/run/RunFixture.h"

#include <gtest/gtest.h>

namespace {

using kolv::test::S;

class DetailOnRuns : public kolv::test::RunTest {};

template <class Screen>
std::unique_ptr<fw::RecordingDC> DrawOf(Screen& g, int w, int h)
{
    g.m_clientWidth = w;
    g.m_clientHeight = h;
    g.m_loads = detail::TakeDetailSnapshot(theApp(), {});
    auto dc = std::make_unique<fw::RecordingDC>();
    detail::DrawLevelDetail(*dc, theApp(), g, g.m_loads, g.DetailSet());
    return dc;
}

TEST_F(DetailOnRuns, LevelsOfDesignAndAnalysisRuns)
{
    RegisterBearingAndDetailScreens();
    for (int mode : {MODE_DESIGN, MODE_ANALYSIS}) {
        UseQuietWall(mode);
        app.m_deadSurcharge = 10.0;
        run.OnRun();
        S().AllowUnscripted();
        const double Hm = app.m_wallHeight + app.m_embedment;
        // The layout check at the base.
        CM100Grid sliding;
        sliding.m_layer = -1;
        sliding.m_massHeight = Hm;
        sliding.m_viewWallHeight = app.m_wallHeight;
        sliding.m_source = "SYNERGY";
        sliding.m_condition = 1;
        auto dc = DrawOf(sliding, 800, 600);
        ASSERT_GT(app.m_slidingDetailStatic.array[7][0], 0.0);
        EXPECT_NE(dc->FindText("Ft = " + fw::Format("%.1f", app.m_slidingDetailStatic.array[7][0]) + " kN/m"), nullptr);
        // A window without width: the arrows' step is 0 and none is drawn.
        dc = DrawOf(sliding, 0, 600);
        for (const fw::RecordedItem& it : dc->Items())
            EXPECT_FALSE(it.kind == fw::ItemKind::Line && it.pen.color == fw::RGB(255, 255, 0) && it.pen.width == 1);
        CM100GridEC ecc;
        ecc.m_layer = -1;
        ecc.m_massHeight = Hm;
        ecc.m_viewWallHeight = app.m_wallHeight;
        ecc.m_source = "SYNERGY";
        ecc.m_condition = 1;
        dc = DrawOf(ecc, 800, 600);
        EXPECT_NE(dc->FindText("R = " + fw::Format("%.1f", app.m_eccDetailStatic2.array[8][0]) + " kN/m"), nullptr);
        if (mode == MODE_DESIGN) {
            // The DESIGN length search at the base.
            ASSERT_GT(app.m_reqLengthSlidingStatic[0], 0.0);
            sliding.m_source = "RESULTS";
            dc = DrawOf(sliding, 800, 600);
            EXPECT_NE(dc->FindText(fw::Format("%.2f", app.m_reqLengthSlidingStatic[0]) + " m"), nullptr);
            EXPECT_NE(dc->FindText("Ft = " + fw::Format("%.1f", app.m_slidingSearchStatic.soilThrust[0]) + " kN/m"), nullptr);
            ecc.m_source = "RESULTS";
            dc = DrawOf(ecc, 800, 600);
            EXPECT_NE(dc->FindText("R = " + fw::Format("%.1f", app.m_eccSearchStatic.m_eccStaticVerticalForce[0]) + " kN/m"),
                      nullptr);
        }
    }
}

// The layout screens' sliding and eccentricity screens open the detail
// screen of the level whose number is clicked, once, with its number,
// mass height and length.
TEST_F(DetailOnRuns, OpenedByTheExternalScreensAtAClickedLevel)
{
    RegisterExternalScreens();
    RegisterBearingAndDetailScreens();
    UseQuietWall(MODE_ANALYSIS);
    S().AllowUnscripted(true);
    run.OnRun();
    S().AllowUnscripted(false);
    ASSERT_GT(app.m_layoutLayerCount, 1);
    const double Hd = app.m_wallHeight + app.m_embedment;
    struct Case {
        const char* opener;
        const char* resource;
        const char* detail;
        int grid;
    };
    for (const Case& c : {Case{"CDirectSlidSynergy", "IDD_DIRECTS_SYNERGY", "IDD_M100GRID_DS", 2362},
                          Case{"CEccentricSynergy", "IDD_ECCENTRIC_SYNERGY", "IDD_M100GRID_EC", 2363}}) {
        int opened = 0;
        S().OnDialog(c.detail, [&](fw::headless::Driver& d) {
            ++opened;
            auto& frame = dynamic_cast<detail::CDetailFrame&>(d.Dialog());
            EXPECT_EQ(d.Text(1513), "1");
            EXPECT_EQ(frame.m_layer, 0);
            EXPECT_NEAR(frame.m_massHeight, Hd - app.m_layoutElevation[0], 1e-9);
            EXPECT_DOUBLE_EQ(frame.MassLengthMetres(), app.m_layoutLength[0]);
            d.Click(fw::IDOK);
        }, fw::headless::Times::Always);
        S().OnDialog(c.resource, [&](fw::headless::Driver& d) {
            d.ClickCell(c.grid, 0, 1);
            d.Resize(950, 650); // a later repaint opens no second detail
            if (d.IsOpen()) d.Click(fw::IDOK);
        });
        S().AllowUnscripted(true);
        fw::OpenDialog(c.opener);
        S().AllowUnscripted(false);
        EXPECT_EQ(opened, 1) << c.opener;
    }
}

} // namespace
