// DESIGN of trapezoidal walls: the reinforcement comes out in clusters from
// the top down, each of one length and none longer than the one above it,
// whatever governs (the base, the minimum lengths), also after the re-check
// of the designed layout has lengthened layers; and every check stays met.

#include "manager/run/RunFixture.h"

#include "projectfile/ProjectFile.h"

#include <filesystem>
#include <string>
#include <vector>

namespace kolv::test {
namespace {

// The clusters of a trapezoidal wall as its dialog sets them, and the
// lengths its DESIGN gives the clusters that hold layers (m, top first).
struct ClusterCase {
    const char* what;
    int count;
    double bottom1, bottom2; // m, bottom heights of the top two clusters
    double min1, min2, min3; // minimum lengths, ratios to Hd
    std::vector<double> lengths;
};

class TrapezoidalDesign : public RunTest {
protected:
    void Run()
    {
        RunAsChosen();
        ASSERT_EQ(m_screens.size(), 1u) << "the run reached its results";
    }
    // The cluster of the layer at z, 1 the top one: a layer belongs to the
    // highest of the wall's clusters whose bottom it is not below; the last
    // one reaches down to the base.
    int ClusterAt(double z) const
    {
        const int count = app.m_trapClusterCount;
        if (count >= 3 && z < app.m_trapClusterBottom[1]) return 3;
        if (count >= 2 && z < app.m_trapClusterBottom[0]) return 2;
        return 1;
    }
    // The designed length of each cluster, top first (0 for a cluster with
    // no layer), after checking that its layers share one length.
    std::vector<double> ClusterLengths() const
    {
        std::vector<double> lengths(3, 0.0);
        std::vector<bool> seen(3, false);
        for (int i = 0; i < run.m_runLayerCount; ++i) {
            const int c = ClusterAt(run.m_runElevation[i]) - 1;
            const double L = app.m_layoutLength[i];
            if (seen[c]) {
                EXPECT_NEAR(L, lengths[c], 1e-12) << "layer " << i + 1 << " in cluster " << c + 1;
            }
            lengths[c] = std::max(lengths[c], L);
            seen[c] = true;
        }
        return lengths;
    }
    // No cluster longer than the one above it, skipping empty clusters.
    static void ExpectInOrder(const std::vector<double>& lengths)
    {
        double above = 1e300;
        for (double L : lengths) {
            if (L == 0.0) continue;
            EXPECT_LE(L, above) << "a cluster longer than the one above it";
            above = L;
        }
    }
};

TEST_F(TrapezoidalDesign, SampleAsShippedKeepsItsClustersInOrder)
{
    // examples/trapezoidal.ZIRk once came out upside down: 4.78 m for the
    // bottom cluster (sliding along the lowest layer asks that much), 2.99 m
    // for the middle one and 3.50 m (0.7 Hd) for the top one. The clusters
    // above take the length of the one below them.
    const std::string path =
        (std::filesystem::path(KOLV_TEST_DATA_DIR).parent_path().parent_path() / "examples" / "trapezoidal.ZIRk")
            .string();
    ASSERT_TRUE(kolv::file::LoadProject(app, path).ok());
    ASSERT_EQ(app.m_structureKind, STRUCTURE_TRAPEZOIDAL);
    Run();
    const std::vector<double> lengths = ClusterLengths();
    ExpectInOrder(lengths);
    EXPECT_TRUE(S().Record().empty()) << "no message";
    ExpectEveryCheckMet();
}

TEST_F(TrapezoidalDesign, ClustersInOrderWhateverGoverns)
{
    // The sample's wall. Unconstrained, sliding along the lowest layer asks
    // 4.78 m, along layer 4 (2.0 m) 2.99 m, and the layers above ask less
    // than 2.0 m; every minimum length is its ratio times Hd = 5 m.
    constexpr double kBelow = -1.0; // the length of the cluster below
    constexpr double kBase = 4.78;  // what the lowest layer asks, to the centimetre
    const ClusterCase cases[] = {
        // One cluster: one length for every layer, the lowest layer's.
        {"one cluster", 1, 0.0, 0.0, 0.7, 0.0, 0.0, {kBase}},
        // The top cluster (layers 5 to 8, from 2.6 m) would take 0.7 x 5 =
        // 3.5 m over the 4.78 m below it.
        {"two clusters, the base governing", 2, 2.5, 0.0, 0.7, 0.4, 0.0, {kBelow, kBase}},
        // The sample: 3.5 m over 2.99 m over 4.78 m.
        {"three clusters, the base governing", 3, 3.5, 1.5, 0.7, 0.55, 0.4, {kBelow, kBelow, kBase}},
        // 1.2, 1.1, 1.0 x 5 m = 6.0, 5.5, 5.0 m, each above what the checks ask.
        {"three clusters, the minimum lengths governing", 3, 3.5, 1.5, 1.2, 1.1, 1.0, {6.0, 5.5, 5.0}},
        // The top one at its 6.0 m; the middle one (2.99 m, or 0.55 x 5 =
        // 2.75 m) takes the 4.78 m of the one below it.
        {"the top by its minimum, the middle by the base", 3, 3.5, 1.5, 1.2, 0.55, 0.4, {6.0, kBelow, kBase}},
    };
    for (const ClusterCase& c : cases) {
        SCOPED_TRACE(c.what);
        UseTrapezoidalWall();
        SetTrapezoidalClusters(c.count, c.bottom1, c.bottom2, c.min1, c.min2, c.min3);
        Run();
        std::vector<double> lengths;
        for (double L : ClusterLengths())
            if (L != 0.0) lengths.push_back(L);
        ASSERT_EQ(lengths.size(), c.lengths.size());
        ExpectInOrder(lengths);
        for (std::size_t k = 0; k < lengths.size(); ++k) {
            if (c.lengths[k] == kBelow) EXPECT_EQ(lengths[k], lengths[k + 1]) << "cluster " << k + 1;
            else if (c.lengths[k] == kBase) EXPECT_NEAR(lengths[k], kBase, 0.005) << "cluster " << k + 1;
            else EXPECT_NEAR(lengths[k], c.lengths[k], 1e-9) << "cluster " << k + 1;
        }
        ExpectEveryCheckMet();
    }
}

TEST_F(TrapezoidalDesign, OnlyTheWallsClustersTakeLayers)
{
    // The sample's wall on flat ground, where the checks ask less than
    // 0.8 Hd of every layer. Bottom heights left from an earlier number of
    // clusters below the last cluster count for nothing: its layers reach
    // down to the base. One cluster with a bottom of 2.5 m left for it once
    // designed two lengths, 5.00 m above 2.5 m and 4.00 m (0.8 x 5 m) below,
    // while the report said "Number of zones = 1".
    const ClusterCase cases[] = {
        {"one cluster, a bottom left at 2.5 m", 1, 2.5, 0.0, 1.0, 0.8, 0.0, {5.0}},
        {"one cluster, two bottoms left", 1, 3.5, 1.5, 1.0, 0.8, 0.6, {5.0}},
        // Layers 4 to 8 (from 2.0 m) in the top cluster at 1.2 x 5 m; below,
        // one cluster at 1.0 x 5 m, not a third one at 0.8 x 5 m below 1.5 m.
        {"two clusters, a bottom left at 1.5 m", 2, 2.0, 1.5, 1.2, 1.0, 0.8, {6.0, 5.0}},
    };
    for (const ClusterCase& c : cases) {
        SCOPED_TRACE(c.what);
        UseTrapezoidalWall();
        app.m_trapBackslope = 0.0;
        app.m_trapBackslopeRise = 0.0;
        SetTrapezoidalClusters(c.count, c.bottom1, c.bottom2, c.min1, c.min2, c.min3);
        Run();
        std::vector<double> lengths;
        for (int i = run.m_runLayerCount - 1; i >= 0; --i)
            if (lengths.empty() || app.m_layoutLength[i] != lengths.back()) lengths.push_back(app.m_layoutLength[i]);
        ASSERT_EQ(lengths.size(), c.lengths.size());
        for (std::size_t k = 0; k < lengths.size(); ++k) EXPECT_NEAR(lengths[k], c.lengths[k], 1e-9) << "cluster " << k + 1;
        ExpectEveryCheckMet();
    }
}

TEST_F(TrapezoidalDesign, DesignedWallStandsOnItsBottomLayer)
{
    // The base checks of this wall once took the 3.08 m the searches ask of
    // the base, not its bottom cluster's 4.00 m: the bearing page printed
    // "Base length 3.08" and Fs 2.567 under "Bearing capacity based on
    // length of bottom layer", while ANALYSIS of the designed layout gives
    // 4.566. They are of the wall as designed, and DESIGN and ANALYSIS of one
    // wall agree.
    DesignFlatTrapezoidalWallInTwoClusters();
    const int n = run.m_runLayerCount;
    EXPECT_NEAR(app.m_layoutLength[0], 4.0, 1e-9);
    EXPECT_NEAR(app.m_layoutLength[n - 1], 5.0, 1e-9);
    EXPECT_NEAR(app.m_bearingBaseLengthStatic, 4.0, 1e-9); // the page's "Base length"
    EXPECT_NEAR(app.m_bearingFsStatic, 4.566, 0.0005);
    ExpectEveryCheckMet();
    const double designed[3] = {app.m_bearingFsStatic, app.m_slidingFsStatic[0], app.m_eccEoverLStatic[0]};

    // ANALYSIS takes a trapezoidal layout as a simple wall of the same
    // height with the lengths of its layers.
    app.m_geometryKind = GEOMETRY_SIMPLE;
    app.m_wallHeight = app.m_trapH;
    app.m_geoLayerCountAnl = n;
    for (int i = 0; i < n; ++i) {
        app.m_geoLayerElevationAnl[i] = run.m_runElevation[i];
        app.m_geoLayerLengthAnl[i] = app.m_layoutLength[i];
        app.m_geoLayerTypeAnl[i] = 1;
    }
    for (int i = n; i < 100; ++i) app.m_geoLayerElevationAnl[i] = kUnusedElevation;
    app.m_mode = MODE_ANALYSIS;
    Run();
    EXPECT_NEAR(app.m_bearingBaseLengthStatic, 4.0, 1e-9);
    // (The two wall models differ in the tenth digit.)
    EXPECT_NEAR(app.m_bearingFsStatic, designed[0], 1e-8);
    EXPECT_NEAR(app.m_slidingFsStatic[0], designed[1], 1e-8);
    EXPECT_NEAR(app.m_eccEoverLStatic[0], designed[2], 1e-8);
}

TEST_F(TrapezoidalDesign, RecheckLoopKeepsTheClusters)
{
    // Steel strips under an earthquake (A = 0.1) behind a level backfill:
    // the seismic pullout check of the re-check lengthens the top layers
    // pass after pass, layer by layer. It once left the top cluster with
    // layers of 9.60 m and 20.00 m; each pass now gives the cluster the
    // length of its longest layer, and the loop checks that layout again.
    UseTrapezoidalWall();
    app.m_reinforcementKind = REINF_METAL_STRIP;
    app.m_metalSvStrips = 0.75;
    app.m_metalD1Strips = 0.375;
    app.m_trapBackslope = 0.0;
    app.m_trapBackslopeRise = 0.0;
    app.m_seismicNotApplicable = 0;
    app.m_seismicA = 0.1;
    Run();
    EXPECT_GT(run.m_recheckPasses, 1) << "the re-check must lengthen layers";
    EXPECT_EQ(run.BoundsReportText(), "");
    ExpectInOrder(ClusterLengths());
}

} // namespace
} // namespace kolv::test
