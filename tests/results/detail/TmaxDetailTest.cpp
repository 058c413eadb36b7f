// The Tmax detail screen: its captions as the layer and the run say, the
// stiffness-method note by its switch file, and the approximate stress
// distribution point by point against hand numbers.

#include "results/bearing/BearingScreens.h"
#include "results/detail/CM100GridIS.h"

#include "framework/gfx/RecordingDC.h"
#include "framework/headless/Driver.h"
#include "framework/ui/DialogRegistry.h"
#include "framework/ui/Ids.h"
#include "notes/NoteSwitch.h"
#include "results/layouts/LayoutTestSupport.h"
#include "state/CQzApp.h"
#include "state/Codes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using fw::headless::Driver;
using layouts::test::S;

class TmaxDetail : public ::testing::Test {
protected:
    CQzApp& app = theApp();

    // H 5.4 + E 0.6 m, two geogrid layers at 1.5 and 4.5 m; tributary
    // boundaries at 0, 3 and 6 m with the facing at 0 and horizontal
    // stresses 30, 20 and 10 kPa.
    void SetUp() override
    {
        RegisterBearingAndDetailScreens();
        app.m_geometryKind = GEOMETRY_SIMPLE;
        app.m_wallHeight = 5.4;
        app.m_embedment = 0.6;
        app.m_runBatter = 0.0;
        app.m_runBackslopeAngle = 0.0;
        app.m_reinforcementKind = REINF_GEOGRID;
        app.m_mode = MODE_DESIGN;
        app.m_spacingOption = SPACING_MULTIPLE;
        app.m_designMethod = METHOD_AASHTO_2007;
        app.m_hasStripLoad = app.m_hasIsolatedLoad = app.m_hasHorizontalLoad = app.m_hasPointLoad = 0;
        app.m_deadSurcharge = app.m_liveSurcharge = 0.0;
        app.m_geoLayerType[0] = 2;
        app.m_geoLayerType[1] = 3;
        app.m_intElevation[0] = 1.5;
        app.m_intElevation[1] = 4.5;
        app.m_layerFailureX[0] = 2.0;
        app.m_layerFailureX[1] = 1.0;
        const double z[3] = {0.0, 3.0, 6.0}, c[3] = {30.0, 20.0, 10.0};
        for (int j = 0; j < 3; ++j) {
            app.m_tributaryZ[j] = z[j];
            app.m_intLevelValueB[j] = 0.0;
            app.m_intLevelValueC[j] = c[j];
        }
    }

    void Open(int layer, const std::function<void(Driver&, CM100GridIS&)>& act)
    {
        fw::DialogArgs args;
        args.Set("m_layer", layer);
        args.Set("m_layerCount", 2);
        args.Set("m_tmax", 12.34);
        args.Set("m_viewWallHeight", 5.4);
        args.SetText("m_minimumText", "1.000");
        args.SetText("m_actualText", "1.234");
        bool shown = false;
        S().OnDialog("IDD_M100GRID_IS", [&](Driver& d) {
            shown = true;
            act(d, dynamic_cast<CM100GridIS&>(d.Dialog()));
            if (d.IsOpen()) d.Click(fw::IDOK);
        });
        fw::OpenDialog("CM100GridIS", args);
        EXPECT_TRUE(shown);
    }

    detail::TmaxView View800x600()
    {
        CM100GridIS g;
        g.m_layerCount = 2;
        g.m_layer = 1;
        g.m_tmax = 12.34;
        g.m_viewWallHeight = 5.4;
        g.m_clientWidth = 800;
        g.m_clientHeight = 600;
        return g.View();
    }
};

TEST_F(TmaxDetail, CaptionsOfTheLayer)
{
    Open(1, [&](Driver& d, CM100GridIS& g) {
        EXPECT_EQ(g.GetWindowText(), "   INTERNAL STABILITY : Tmax");
        EXPECT_EQ(d.Text(1513), "2");
        EXPECT_EQ(d.Text(1563), "Geogrid type #3");
        EXPECT_EQ(d.Text(1841), "CDR :");
        EXPECT_EQ(d.Text(1565), "1.000");
        EXPECT_EQ(d.Text(1566), "1.234");
        EXPECT_EQ(d.Text(1107), "View  APROXIMATED horizontal stress\n   distribution used to calculate Tmax");
    });
    struct Case {
        int kind, mode, spacing, method;
        const char* type;
        const char* label;
    };
    // Metal layers read the metal layouts; a single-type design (equal or
    // optimal spacing) has no type number.
    app.m_metalLayerType[0] = 5;
    app.m_metalLayerTypeAnl[0] = 6;
    app.m_geoLayerTypeAnl[0] = 7;
    const Case cases[] = {
        {REINF_GEOGRID, MODE_DESIGN, SPACING_EQUAL_SINGLE, METHOD_AASHTO_2002, "Geogrid type #:  N/A", "Fs-alloawble :"},
        {REINF_GEOTEXTILE, MODE_DESIGN, SPACING_OPTIMAL_SINGLE, METHOD_AASHTO_2007, "Geotextile type #:  N/A", "CDR :"},
        {REINF_GEOGRID, MODE_ANALYSIS, SPACING_MULTIPLE, METHOD_AASHTO_98, "Geogrid type #7", "Fs-alloawble :"},
        {REINF_METAL_STRIP, MODE_DESIGN, SPACING_MULTIPLE, METHOD_STIFFNESS_2020, "Metal strip type #5", "CDR :"},
        {REINF_METAL_MAT, MODE_ANALYSIS, SPACING_MULTIPLE, METHOD_AASHTO_2017, "Metal mats type #6", "CDR :"},
    };
    for (const Case& c : cases) {
        app.m_reinforcementKind = c.kind;
        app.m_mode = c.mode;
        app.m_spacingOption = c.spacing;
        app.m_designMethod = c.method;
        Open(0, [&](Driver& d, CM100GridIS&) {
            EXPECT_EQ(d.Text(1563), c.type);
            EXPECT_EQ(d.Text(1841), c.label);
        });
    }
    Open(0, [&](Driver& d, CM100GridIS&) {
        EXPECT_EQ(d.Text(1107), "View  APROXIMATED horizontal stress\n   distribution used to calculate Tmax");
    });
}

TEST_F(TmaxDetail, StiffnessNoteByItsSwitchFile)
{
    app.m_designMethod = METHOD_STIFFNESS_2020;
    int notes = 0;
    S().OnDialog("IDD_SHOW_OR_NOT_APPROX_STIFF", [&](Driver& d) {
        ++notes;
        d.Click(fw::IDOK);
    }, fw::headless::Times::Always);
    // No switch file: shown on every click, down and up.
    Open(0, [&](Driver& d, CM100GridIS& g) {
        EXPECT_EQ(d.Text(1107), "View  APROXIMATED horizontal stress\n   distribution based on the calculated Tmax");
        d.Click(1107);
        EXPECT_EQ(g.m_viewApprox, 1);
        d.Click(1107);
        EXPECT_EQ(g.m_viewApprox, 0);
    });
    EXPECT_EQ(notes, 2);
    ASSERT_TRUE(WriteNoteSwitch(kSwitchStiff, false, kTopicStiff));
    Open(0, [&](Driver& d, CM100GridIS&) { d.Click(1107); });
    EXPECT_EQ(notes, 2);
    ASSERT_TRUE(WriteNoteSwitch(kSwitchStiff, true, kTopicStiff));
    app.m_designMethod = METHOD_AASHTO_2017;
    Open(0, [&](Driver& d, CM100GridIS&) { d.Click(1107); });
    EXPECT_EQ(notes, 2);
}

TEST_F(TmaxDetail, DistributionOf120PointsWithALoadAtABoundary)
{
    // Strip load #1 acting at the boundary of 3 m (Hd 6 − depth 3):
    // 12 kPa without and 18 kPa with its own stress.
    app.m_hasStripLoad = 1;
    app.m_stripPvDead[0] = 20.0;
    app.m_stripPvLive[0] = 0.0;
    app.m_stripD[0] = 1.0;
    app.m_stripY[0] = 3.0;
    app.m_stripPvDead[1] = app.m_stripPvLive[1] = app.m_stripPvDead[2] = app.m_stripPvLive[2] = 0.0;
    app.m_kProfileDepth[2] = 12.0;
    app.m_kProfileDepth2[2] = 18.0;
    const detail::TmaxView v = View800x600();
    // s = 0.2 × 600 / 6 = 20 px/m, origin (160, 390); p = 0.2 × 800 / 30
    // (largest stress of boundaries 0 and 1) = 5.333 px/kPa.
    EXPECT_DOUBLE_EQ(v.s, 20.0);
    const std::vector<fw::Point> pts = detail::TmaxDistribution(app, v, detail::TakeDetailSnapshot(app, {}));
    ASSERT_EQ(pts.size(), 120u);
    // Boundary 0: 160 + 30 × 5.333 = 320; boundary 1 (3 m): 160 + 106.67.
    EXPECT_EQ(pts[0], (fw::Point{320, 390}));
    EXPECT_EQ(pts[1], (fw::Point{266, 330}));
    // The load after the boundary at its elevation: first with its own
    // stress (18 × 5.333 = 96), then without (12 × 5.333 = 64).
    EXPECT_EQ(pts[2], (fw::Point{256, 330}));
    EXPECT_EQ(pts[3], (fw::Point{224, 330}));
    // Boundary 2 at the top: 160 + 53.33.
    EXPECT_EQ(pts[4], (fw::Point{213, 270}));
    // The seven loads that do not act sit on the facing at the top, two
    // points each, and the rest repeats the last point.
    for (int i = 5; i < 120; ++i) EXPECT_EQ(pts[i], (fw::Point{160, 270})) << i;
}

TEST_F(TmaxDetail, DrawingWithAndWithoutTheDistribution)
{
    detail::TmaxView v = View800x600();
    const detail::DetailLoadSnapshot loads = detail::TakeDetailSnapshot(app, {});
    fw::RecordingDC dc;
    detail::DrawTmaxDetail(dc, app, v, loads);
    // Tmax at layer 2: failure point 160 + 20 = 180 at y 390 − 90 = 300;
    // the arrow ends a quarter of the width further, at 380; label at (390, 290).
    const fw::RecordedItem* t = dc.FindText("12.34 kN/m");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->points[0], (fw::Point{390, 290}));
    EXPECT_NE(dc.FindText("6.00 m"), nullptr);
    EXPECT_EQ(dc.FindText("Displayed horizontal stress is factored per LRFD"), nullptr);
    EXPECT_EQ(dc.FindText("30.00"), nullptr);
    v.viewApprox = 1;
    dc.Clear();
    detail::DrawTmaxDetail(dc, app, v, loads);
    EXPECT_NE(dc.FindText("Displayed horizontal stress is factored per LRFD"), nullptr);
    EXPECT_NE(dc.FindText("30.00"), nullptr);
    EXPECT_NE(dc.FindText("kPa"), nullptr);
    // A point load: its arrow pure red, its name in the red that reads on
    // the silver (pure red gives 2.2:1).
    app.m_hasPointLoad = 1;
    app.m_pointD = 1.0;
    dc.Clear();
    detail::DrawTmaxDetail(dc, app, v, detail::TakeDetailSnapshot(app, {}));
    ASSERT_NE(dc.FindText("Point Load"), nullptr);
    EXPECT_EQ(dc.FindText("Point Load")->textColor, fw::kTextRed);
    // No design height: nothing.
    v.wallHeight = 0.0;
    app.m_embedment = 0.0;
    CM100GridIS g;
    g.m_clientWidth = 800;
    g.m_clientHeight = 600;
    EXPECT_EQ(g.Scale(), 0.0);
}

} // namespace
