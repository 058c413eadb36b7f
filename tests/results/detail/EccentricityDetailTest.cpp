// The eccentricity detail screen: its moments table in every state and
// unit system, the R and e of the drawing against hand numbers, and the
// view it shares with the other detail screens.

#include "results/bearing/BearingScreens.h"
#include "results/detail/CM100GridEC.h"

#include "framework/gfx/RecordingDC.h"
#include "framework/headless/Driver.h"
#include "framework/ui/DialogRegistry.h"
#include "framework/ui/Ids.h"
#include "results/layouts/LayoutTestSupport.h"
#include "state/CQzApp.h"
#include "state/Codes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using fw::headless::Driver;
using layouts::test::S;

class EccentricityDetail : public ::testing::Test {
protected:
    CQzApp& app = theApp();

    // H 5.4 + E 0.6 m under AASHTO 2002; at the base the static search
    // left Mr 300, Md 100 kN·m/m (ratio 3.00) over L 5 m with R 250 kN/m at
    // 2.2 m from the toe; the layout check Mr 100, Md 40, e/L 0.0600 static
    // and Mr 90, Md 45, e/L 0.1234 seismic.
    void SetUp() override
    {
        RegisterBearingAndDetailScreens();
        app.m_geometryKind = GEOMETRY_SIMPLE;
        app.m_wallHeight = 5.4;
        app.m_embedment = 0.6;
        app.m_designMethod = METHOD_AASHTO_2002;
        app.m_seismicNotApplicable = 0;
        app.m_eLLimitLayers = 0.1667;
        app.m_seismicEoLSliding = 0.33;
        app.m_reqLengthEccStatic[0] = 5.0;
        app.m_eccSearchStatic.m_eccStaticResistingMoment[0] = 300.0;
        app.m_eccSearchStatic.m_eccStaticOverturningMoment[0] = 100.0;
        app.m_eccSearchStatic.m_eccStaticMomentRatio[0] = 3.0;
        app.m_eccSearchStatic.m_eccStaticResultantX[0] = 2.2;
        app.m_eccSearchStatic.m_eccStaticVerticalForce[0] = 250.0;
        app.m_bearingBaseLengthStatic = 5.0;
        app.m_eccDetailStatic2.array[1][0] = 100.0;
        app.m_eccDetailStatic2.array[0][0] = 40.0;
        app.m_eccDetailStatic2.array[2][0] = 2.5;
        app.m_eccEoverLStatic[0] = 0.06;
        app.m_eccDetailSeismic2.array[1][0] = 90.0;
        app.m_eccDetailSeismic2.array[0][0] = 45.0;
        app.m_eccDetailSeismic2.array[2][0] = 2.0;
        app.m_eccEoverLSeismic[0] = 0.1234;
    }

    void Open(const std::string& source, int condition, const std::function<void(Driver&, CM100GridEC&)>& act)
    {
        fw::DialogArgs args;
        args.Set("m_layer", -1);
        args.Set("m_massHeight", 6.0 * (app.m_unitSystem == UNITS_IMPERIAL ? 3.28084 : 1.0));
        args.Set("m_viewWallHeight", 5.4);
        args.SetText("m_source", source);
        args.Set("m_condition", condition);
        bool shown = false;
        S().OnDialog("IDD_M100GRID_EC", [&](Driver& d) {
            shown = true;
            act(d, dynamic_cast<CM100GridEC&>(d.Dialog()));
            if (d.IsOpen()) d.Click(fw::IDOK);
        });
        fw::OpenDialog("CM100GridEC", args);
        EXPECT_TRUE(shown);
    }
};

TEST_F(EccentricityDetail, DesignSearchTable)
{
    Open("RESULTS", 1, [&](Driver& d, CM100GridEC& g) {
        EXPECT_EQ(g.GetWindowText(), "   ECCENTRICITY:    DETAILS");
        EXPECT_EQ(d.Text(1489), "Specified eccentricity of  e/L=");
        EXPECT_EQ(d.Text(1545), "0.1667(static) / 0.3300(seismic)");
        EXPECT_EQ(d.Text(1542), "300");
        EXPECT_EQ(d.Text(1543), "100");
        EXPECT_EQ(d.Text(1544), "3.00");
        EXPECT_EQ(d.Text(1781), "Fs-overturning");
        EXPECT_EQ(d.Text(1541), "\"M\"  in [kN·m]");
        EXPECT_EQ(d.Text(1513), "0");
        EXPECT_FALSE(d.IsVisible(1528));
        EXPECT_FALSE(d.IsVisible(2660));
    });
    app.m_seismicNotApplicable = 1;
    app.m_designMethod = METHOD_AASHTO_2007;
    app.m_eLLimitLayersLrfd = 0.25;
    Open("RESULTS", 1, [&](Driver& d, CM100GridEC&) {
        EXPECT_EQ(d.Text(1545), "0.2500 (static) . . . . . . . . . . . . . .");
        EXPECT_EQ(d.Text(1781), "CDR-overturning");
    });
}

TEST_F(EccentricityDetail, ImperialMomentsWithTheForceFactor)
{
    // 100 kN·m/m × 224.8 = 22480 lb·ft/ft; 300 → 67440.
    app.m_unitSystem = UNITS_IMPERIAL;
    Open("SYNERGY", 1, [&](Driver& d, CM100GridEC&) {
        EXPECT_EQ(d.Text(1542), "22480");
        EXPECT_EQ(d.Text(1543), "8992");
        EXPECT_EQ(d.Text(1544), "2.50");
        EXPECT_EQ(d.Text(1541), "\"M\"  in [lb·ft]");
    });
    app.m_unitLabelVariant = UNIT_LABELS_ASIAN_PACIFIC;
    Open("SYNERGY", 1, [&](Driver& d, CM100GridEC&) { EXPECT_EQ(d.Text(1541), "\"M\"  in [lb ft]"); });
}

TEST_F(EccentricityDetail, LayoutCheckStaticAndSeismic)
{
    app.m_designMethod = METHOD_AASHTO_2017;
    app.m_eccDetailSeismicB.array[0][0] = 61.0;
    app.m_eccDetailSeismicB.array[1][0] = 22.0;
    app.m_eccDetailSeismicB.array[2][0] = 9.25;
    Open("SYNERGY", 1, [&](Driver& d, CM100GridEC&) {
        EXPECT_EQ(d.Text(1489), "Calculated eccentricity  e/L=");
        EXPECT_EQ(d.Text(1545), "0.0600");
        EXPECT_FALSE(d.IsVisible(2660));
        d.Click(1529);
        EXPECT_EQ(d.Text(1489), "Calculated eccentricity  e/L=");
        EXPECT_EQ(d.Text(1545), "0.1234");
        EXPECT_EQ(d.Text(1542), "90");
        EXPECT_EQ(d.Text(1543), "45");
        EXPECT_TRUE(d.IsVisible(2660));
        EXPECT_EQ(d.Text(2660), "Ft = 61.00 kN/m");
        EXPECT_EQ(d.Text(2662), "Pir = 9.25 kN/m");
        d.Click(1528);
        EXPECT_EQ(d.Text(1545), "0.0600");
        EXPECT_FALSE(d.IsVisible(2661));
    });
}

TEST_F(EccentricityDetail, ZoomOfItsOwnFamilyPanSharedWithAll)
{
    Open("RESULTS", 1, [&](Driver& d, CM100GridEC& g) {
        d.Click(2011);
        d.Click(2010); // left 20
        EXPECT_EQ(g.m_panX, -20);
        d.Click(fw::IDOK); // RETURN keeps the view
    });
    EXPECT_NEAR(app.m_detailZoomEcIs, 1.1, 1e-12);
    EXPECT_EQ(app.m_detailZoom, 1.0);
    EXPECT_EQ(app.m_detailPanHorizontal, -20);
}

TEST_F(EccentricityDetail, ResultantAndEccentricityByHand)
{
    // L 5 m, R at xR 2.2 m: e = 5 / 2 − 2.2 = 0.30 m. 800 × 600 at zoom 1:
    // L / H = 5 / 6 ≤ 1.2, s = 0.25 × 600 / 6 = 25; origin (160, 330).
    CM100GridEC g;
    g.m_layer = -1;
    g.m_massHeight = 6.0;
    g.m_viewWallHeight = 5.4;
    g.m_source = "RESULTS";
    g.m_condition = 1;
    g.m_clientWidth = 800;
    g.m_clientHeight = 600;
    g.m_loads = detail::TakeDetailSnapshot(app, {});
    fw::RecordingDC dc;
    detail::DrawLevelDetail(dc, app, g, g.m_loads, g.DetailSet());
    // The label 10 right of the resultant or of the centre line, whichever
    // lies further right, at y0 − 30: xr = 25 × 2.2 = 55 puts R at 215,
    // left of the centre line at 160 + 25 × 5 / 2 = 222.5, so x = 232.5.
    const fw::RecordedItem* e = dc.FindText("e = 0.30 m");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->points[0], (fw::Point{232, 300}));
    const fw::RecordedItem* r = dc.FindText("R = 250.0 kN/m");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->points[0], (fw::Point{225, 360}));
    EXPECT_NE(dc.FindText("C"), nullptr);
    // A resultant beyond the centre gives a negative e.
    app.m_eccSearchStatic.m_eccStaticResultantX[0] = 2.9;
    dc.Clear();
    detail::DrawLevelDetail(dc, app, g, g.m_loads, g.DetailSet());
    EXPECT_NE(dc.FindText("e = -0.40 m"), nullptr);
}

} // namespace
