// The values of the DESIGN pullout rows without a window: the lengths of
// each view, the prevailing choice, F*, Rc by type, the specified factors,
// the live-load rule, and the sketch transform with its read-out.

#include "results/pullout/PulloutRows.h"

#include "state/CQzApp.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace results::pullout;

class PulloutRowsTest : public ::testing::Test {
protected:
    CQzApp& app = theApp();
    void SetUp() override
    {
        app.ResetToDefaults();
        app.m_mode = MODE_DESIGN;
        app.m_reinforcementKind = REINF_GEOGRID;
        app.m_layoutLayerCount = 2;
        app.m_minLe = 1.0;
        app.m_phiReinforced = 34.0;
        // Layer 1: static Le below the minimum, seismic above it.
        app.m_layoutElevation[0] = 0.5;
        app.m_tmaxPulloutDesign[0] = 10.0;
        app.m_seisIntValueC[0] = 12.0;
        app.m_tmdPulloutAnalysis[0] = 3.0;
        app.m_pulloutLeRequiredStatic[0] = 0.8;
        app.m_pulloutLeRequiredSeismic[0] = 1.3;
        app.m_layerFaceX[0] = 0.0;
        app.m_layerFailureX[0] = 2.0;
        app.m_layerFStar[0] = 0.8;
        // Layer 2: equal totals (1.5 + 1.0 both ways).
        app.m_layoutElevation[1] = 1.1;
        app.m_pulloutLeRequiredStatic[1] = 1.5;
        app.m_pulloutLeRequiredSeismic[1] = 1.5;
        app.m_layerFaceX[1] = 0.2;
        app.m_layerFailureX[1] = 1.2;
    }
};

TEST_F(PulloutRowsTest, StaticSeismicAndPrevailingSets)
{
    // Static, layer 1: Le = max(0.8, 1.0) = 1.0; La = 2.0 - 0 = 2.0; L = 3.0.
    auto rows = PulloutRows(app, PulloutView::Static, false);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_DOUBLE_EQ(rows[0].elevation, 0.5);
    EXPECT_DOUBLE_EQ(rows[0].shown.tmax, 10.0);
    EXPECT_DOUBLE_EQ(rows[0].shown.tmd, 0.0);
    EXPECT_DOUBLE_EQ(rows[0].shown.calculatedLe, 0.8);
    EXPECT_DOUBLE_EQ(rows[0].shown.le, 1.0);
    EXPECT_DOUBLE_EQ(rows[0].shown.la, 2.0);
    EXPECT_DOUBLE_EQ(rows[0].shown.total, 3.0);
    // F* x tan(34 deg) = 0.8 x 0.674509 = 0.5396.
    EXPECT_NEAR(rows[0].fStar, 0.5396, 5e-5);

    // Seismic, layer 1: Tmax 12, Tmd 3, Le 1.3, L = 3.3.
    rows = PulloutRows(app, PulloutView::Seismic, false);
    EXPECT_DOUBLE_EQ(rows[0].shown.tmax, 12.0);
    EXPECT_DOUBLE_EQ(rows[0].shown.tmd, 3.0);
    EXPECT_DOUBLE_EQ(rows[0].shown.le, 1.3);
    EXPECT_DOUBLE_EQ(rows[0].shown.total, 3.3);

    // Prevailing: 3.3 > 3.0 takes the seismic set; layer 2's tie (2.5 both)
    // goes to the seismic set as well.
    rows = PulloutRows(app, PulloutView::Prevailing, false);
    EXPECT_TRUE(rows[0].seismicShown);
    EXPECT_DOUBLE_EQ(rows[0].shown.total, 3.3);
    EXPECT_TRUE(rows[1].seismicShown);
    EXPECT_DOUBLE_EQ(rows[1].shown.total, 2.5);
    app.m_pulloutLeRequiredSeismic[1] = 1.49;
    EXPECT_FALSE(PulloutRows(app, PulloutView::Prevailing, false)[1].seismicShown);

    // A calculated Le equal to the minimum shows the minimum.
    app.m_pulloutLeRequiredStatic[0] = 1.0;
    EXPECT_DOUBLE_EQ(PulloutRows(app, PulloutView::Static, false)[0].shown.le, 1.0);
}

TEST_F(PulloutRowsTest, ImperialAndMetalRows)
{
    app.m_unitSystem = UNITS_IMPERIAL;
    app.m_reinforcementKind = REINF_METAL_STRIP;
    app.m_layerRc[0] = 0.04;
    app.m_layerSh[0] = 0.75;
    auto rows = PulloutRows(app, PulloutView::Static, true);
    // 0.5 m = 1.64 ft; 10 kN/m x 68.519 = 685.19 lb/ft; Sh 0.75 m = 2.4606 ft;
    // Rc as stored.
    EXPECT_NEAR(rows[0].elevation, 1.64042, 1e-5);
    EXPECT_NEAR(rows[0].shown.tmax, 685.19, 1e-9);
    EXPECT_NEAR(rows[0].sh, 2.46063, 1e-5);
    EXPECT_DOUBLE_EQ(rows[0].rc, 0.04);
    EXPECT_NEAR(rows[0].shown.total, 3.0 * 3.28084, 1e-9);
}

TEST_F(PulloutRowsTest, LayerCountIsClampedAndZeroLayersGiveNoRows)
{
    app.m_layoutLayerCount = 0;
    EXPECT_TRUE(PulloutRows(app, PulloutView::Static, false).empty());
    app.m_layoutLayerCount = 250;
    EXPECT_EQ(PulloutRows(app, PulloutView::Prevailing, true).size(), 100u);
    app.m_layoutLayerCount = -3;
    EXPECT_TRUE(PulloutRows(app, PulloutView::Seismic, false).empty());
}

TEST_F(PulloutRowsTest, CoverageRatioByLayerType)
{
    for (int k = 0; k < 5; ++k) {
        app.m_geosynRc[k] = 0.1 * (k + 1);
        app.m_geosynRcAnl[k] = 0.01 * (k + 1);
    }
    app.m_spacingOption = 0; // a single type: type 1 whatever the layer says
    app.m_geoLayerType[0] = 3;
    EXPECT_DOUBLE_EQ(GeosyntheticRc(app, 0), 0.1);
    app.m_spacingOption = 2;
    const std::pair<int, double> design[] = {{1, 0.1}, {4, 0.4}, {5, 0.5}, {0, 0.5}, {9, 0.5}};
    for (auto [t, rc] : design) {
        app.m_geoLayerType[0] = t;
        EXPECT_DOUBLE_EQ(GeosyntheticRc(app, 0), rc) << "type " << t;
    }
    app.m_mode = MODE_ANALYSIS;
    app.m_geoLayerTypeAnl[0] = 2;
    EXPECT_DOUBLE_EQ(GeosyntheticRc(app, 0), 0.02);
    app.m_geoLayerTypeAnl[0] = 7;
    EXPECT_DOUBLE_EQ(GeosyntheticRc(app, 0), 0.05);
}

TEST_F(PulloutRowsTest, SpecifiedFactorsByMethod)
{
    app.m_fsPullout = 1.6;
    app.m_seismicFsPulloutPercent = 75.0;
    app.m_cdrPullout = 1.0;
    app.m_designMethod = METHOD_AASHTO_98;
    // 1.6 static, 1.6 x 75 / 100 = 1.20 seismic.
    EXPECT_DOUBLE_EQ(PulloutRequiredValue(app), 1.6);
    EXPECT_DOUBLE_EQ(PulloutSeismicPercent(app), 75.0);
    for (int m : {3, 4, 5, 6}) {
        app.m_designMethod = m;
        EXPECT_DOUBLE_EQ(PulloutRequiredValue(app), 1.0) << m;
        EXPECT_DOUBLE_EQ(PulloutSeismicPercent(app), 100.0) << m;
    }
}

TEST_F(PulloutRowsTest, LiveLoadAboveTheThresholdByStructure)
{
    app.m_stripPvLive[0] = app.m_isoPvLive[0] = 0.0;
    app.m_geometryKind = GEOMETRY_SIMPLE;
    app.m_liveSurcharge = 0.001;
    EXPECT_FALSE(PulloutHasLiveLoad(app)) << "exactly 0.001 does not count";
    app.m_liveSurcharge = 0.0011;
    EXPECT_TRUE(PulloutHasLiveLoad(app));
    app.m_liveSurcharge = 0.0;
    app.m_stripPvLive[2] = 5.0;
    EXPECT_FALSE(PulloutHasLiveLoad(app)) << "a strip load without its flag";
    app.m_hasStripLoad = 1;
    EXPECT_TRUE(PulloutHasLiveLoad(app));

    app.m_geometryKind = GEOMETRY_COMPLEX;
    app.m_structureKind = STRUCTURE_BRIDGE_ABUTMENT;
    app.m_abutLiveSurcharge = 0.0;
    app.m_abutHasVerticalLoad = 0;
    EXPECT_FALSE(PulloutHasLiveLoad(app)) << "the abutment ignores the simple wall's loads";
    app.m_abutHasVerticalLoad = 1;
    app.m_abutPvLive = 2.0;
    EXPECT_TRUE(PulloutHasLiveLoad(app));

    // Superimposed, trapezoidal and any other kind (back-to-back) by their own flags.
    struct Case {
        int kind;
        int CQzApp::*stripFlag;
    };
    const Case cases[] = {{STRUCTURE_SUPERIMPOSED, &CQzApp::m_superHasStripLoad},
                          {STRUCTURE_TRAPEZOIDAL, &CQzApp::m_trapHasStripLoad},
                          {STRUCTURE_BACK_TO_BACK, &CQzApp::m_b2bHasStripLoad},
                          {9, &CQzApp::m_b2bHasStripLoad}};
    for (const Case& c : cases) {
        app.m_structureKind = c.kind;
        app.m_superHasStripLoad = app.m_trapHasStripLoad = app.m_b2bHasStripLoad = 0;
        EXPECT_FALSE(PulloutHasLiveLoad(app)) << c.kind;
        app.*c.stripFlag = 1;
        EXPECT_TRUE(PulloutHasLiveLoad(app)) << c.kind;
    }
}

TEST_F(PulloutRowsTest, ReadoutInvertsTheSketchTransform)
{
    // W 800, H 600, E 0.5 + wall 5.5 = 6 m: s = 0.2 x 600 / 6 = 20 px/m;
    // origin (480, 288) for geosynthetics, (480, 300) for metals.
    const SketchTransform t = PulloutSketchTransform(800, 600, 0.5, 5.5, 0.48);
    ASSERT_TRUE(t.valid);
    EXPECT_DOUBLE_EQ(t.scale, 20.0);
    EXPECT_DOUBLE_EQ(t.PixelX(2.0), 520.0);
    EXPECT_DOUBLE_EQ(t.PixelY(3.0), 228.0);
    ReadoutTexts r = PulloutReadout(t, 800, 600, 520, 228, false);
    EXPECT_EQ(r.x, "X = 2.00 m.");
    EXPECT_EQ(r.y, "Y = 3.00 m.");
    r = PulloutReadout(t, 800, 600, 330, 100, true);
    EXPECT_EQ(r.x, "X = -7.50 ft.");
    EXPECT_EQ(r.y, "Y = 9.40 ft.");
    EXPECT_DOUBLE_EQ(PulloutSketchTransform(800, 600, 0.5, 5.5, 0.5).y0, 300.0);

    // Outside the area, on its left border (int(0.4 x 800) = 320) and at
    // its lower border (int(0.75 x 600) = 450): N/A.
    for (auto [x, y] : {std::pair{320, 100}, std::pair{800, 100}, std::pair{500, 0}, std::pair{500, 450}}) {
        r = PulloutReadout(t, 800, 600, x, y, false);
        EXPECT_EQ(r.x, "X = N/A") << x << "," << y;
        EXPECT_EQ(r.y, "Y = N/A");
    }
    // No height to scale by: never a division by zero.
    const SketchTransform flat = PulloutSketchTransform(800, 600, 0.0, 0.0, 0.48);
    EXPECT_FALSE(flat.valid);
    r = PulloutReadout(flat, 800, 600, 520, 228, false);
    EXPECT_EQ(r.x, "X = N/A");
}

} // namespace
