#pragma once
// A run on the test's design state, with stand-ins for the two results
// screens (they are built by another subsystem) that record what the run
// handed them.

#include "manager/run/CStartRun.h"
#include "results/design/DesignResults.h"
#include "state/CQzApp.h"
#include "state/Codes.h"

#include "framework/headless/Driver.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/DialogRegistry.h"
#include "framework/ui/Ids.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace kolv::test {

inline fw::headless::Session& S()
{
    fw::headless::Session* s = fw::headless::Session::Current();
    if (!s) throw std::logic_error("no headless session");
    return *s;
}

// A run without a window.
class TestRun : public CStartRun {
public:
    using CStartRun::CStartRun;
};

// What a stand-in results screen saw.
struct ScreenVisit {
    std::string name;
    fw::DialogArgs args;
    int outsideRun = -1; // m_outsideRun while the screen was up
};

// What puts the program's windows in the registry, where the test program
// links them: the runs of the program manager's own tests then read the
// dialogs as the program's run does (tests/manager/run/ProgramWindows.cpp).
// Elsewhere the reading starts from stand-ins that open nothing.
inline std::function<void()>& ProgramWindows()
{
    static std::function<void()> install;
    return install;
}

class RunTest : public ::testing::Test {
protected:
    CQzApp& app = theApp();
    std::unique_ptr<TestRun> m_runOwner = std::make_unique<TestRun>(app);
    TestRun& run = *m_runOwner;
    std::vector<ScreenVisit> m_screens;
    int m_analysisKeepResults = 1; // what the ANALYSIS stand-in hands back

    void SetUp() override
    {
        if (ProgramWindows()) ProgramWindows()();
        fw::RegisterDialog(CStartRun::kDesignResults, [this](fw::DialogArgs& args) {
            m_screens.push_back({CStartRun::kDesignResults, args, app.m_outsideRun});
            return fw::IDOK;
        });
        fw::RegisterDialog(CStartRun::kAnalysisResults, [this](fw::DialogArgs& args) {
            m_screens.push_back({CStartRun::kAnalysisResults, args, app.m_outsideRun});
            args.Set("m_keepResults", m_analysisKeepResults);
            return fw::IDOK;
        });
    }
    void TearDown() override
    {
        fw::RegisterDialog(CStartRun::kDesignResults, {});
        fw::RegisterDialog(CStartRun::kAnalysisResults, {});
    }

    // The wall of the hand checks: H = 5.5 m + E = 0.5 m (Hd = 6 m), level
    // backfill, no surcharge, phi 34 degrees reinforced, 30 retained, static.
    // A geogrid wall under AASHTO 2002 (ASD) with wrap-around facing and
    // user interaction values, so that a run shows no message at all.
    void UseQuietWall(int mode)
    {
        app.m_mode = mode;
        app.m_designMethod = METHOD_AASHTO_2002;
        run.m_methodChoice = METHOD_AASHTO_2002;
        app.m_reinforcementKind = REINF_GEOGRID;
        run.m_reinforcementChoice = REINF_GEOGRID;
        app.m_wallHeight = 5.5;
        app.m_embedment = 0.5;
        app.m_backslope = 0.0;
        app.m_backslopeRise = 0.0;
        app.m_batter = 0.0;
        app.m_hasStripLoad = app.m_hasIsolatedLoad = app.m_hasPointLoad = app.m_hasHorizontalLoad = 0;
        app.m_phiRetained = 30.0;
        app.m_phiReinforced = 34.0;
        app.m_facingType = FACING_WRAP_AROUND;
        app.m_facingTypeAnl = FACING_WRAP_AROUND;
        app.m_lengthOption = LENGTH_UNIFORM;
        app.m_spacingOption = SPACING_EQUAL_SINGLE;
        app.m_uniformSpacingBy = UNIFORM_BY_SPACING;
        app.m_uniformBottomHeight = 0.2;
        app.m_uniformSpacing = 0.6;
        app.m_seismicNotApplicable = 1;
        // Methods 5 and 6 take the wall friction as given: within 2/3 phi.
        app.m_externalDelta = 15.0;
        // An ANALYSIS layout of five layers 4.5 m long, up to 2.3 m (below
        // the design height of every structure at its defaults).
        SetAnalysisLayout(5, 0.3, 0.5, 4.5);
    }

    // The wall of the trapezoidal sample: the quiet wall's soils and
    // geogrid every 0.6 m from 0.2 m (8 layers, the top one at 4.4 m), H
    // 4.5 m on E 0.5 m (Hd 5 m), a 20° backslope rising 2 m; clusters from
    // the top with their bottoms at 3.5, 1.5 and 0 m and minimum lengths
    // 0.7, 0.55 and 0.4 Hd; DESIGN, static, AASHTO 2002.
    void UseTrapezoidalWall()
    {
        app.ResetToDefaults();
        UseQuietWall(MODE_DESIGN);
        app.m_geometryKind = GEOMETRY_COMPLEX;
        app.m_structureKind = STRUCTURE_TRAPEZOIDAL;
        app.m_embedmentE1 = 0.0;
        app.m_trapH = 4.5;
        app.m_trapBackslope = 20.0;
        app.m_trapBackslopeRise = 2.0;
        SetTrapezoidalClusters(3, 3.5, 1.5, 0.7, 0.55, 0.4);
    }
    // The trapezoidal wall designed with a top cluster of 1.2 Hd = 6.00 m,
    // uniform lengths chosen for the project (trapezoidal walls are designed
    // cluster by cluster whatever that choice): sliding along the lowest
    // layer asks 4.78 m of the bottom cluster, which the middle one (layers
    // 4 to 6) takes too; 8 layers every 0.6 m from 0.2 m, layers 7 and 8 in
    // the top cluster. The run once left the middle one at its own 2.99 m.
    void DesignTrapezoidalWallWithLongTopCluster()
    {
        UseTrapezoidalWall();
        SetTrapezoidalClusters(3, 3.5, 1.5, 1.2, 0.55, 0.4);
        ASSERT_EQ(app.m_lengthOption, LENGTH_UNIFORM);
        RunAsChosen();
        ASSERT_EQ(m_screens.size(), 1u);
        ASSERT_EQ(app.m_layoutLayerCount, 8);
    }
    // The trapezoidal wall on flat ground in two clusters, the top one from
    // 2.5 m, designed with minimum lengths of 1.0 and 0.8 Hd (Hd = 5 m):
    // 8 layers, the bottom cluster 4.00 m, its minimum governing, though the
    // searches ask only 3.08 m of the base.
    void DesignFlatTrapezoidalWallInTwoClusters()
    {
        UseTrapezoidalWall();
        app.m_trapBackslope = 0.0;
        app.m_trapBackslopeRise = 0.0;
        SetTrapezoidalClusters(2, 2.5, 0.0, 1.0, 0.8, 0.0);
        RunAsChosen();
        ASSERT_EQ(m_screens.size(), 1u);
        ASSERT_EQ(app.m_layoutLayerCount, 8);
    }
    // Bottom heights (m) of the top two clusters, minimum lengths (ratios
    // to Hd) of all three.
    void SetTrapezoidalClusters(int count, double bottom1, double bottom2, double min1, double min2, double min3)
    {
        app.m_trapClusterCount = count;
        app.m_trapClusterBottom[0] = bottom1;
        app.m_trapClusterBottom[1] = bottom2;
        app.m_trapClusterBottom[2] = 0.0;
        app.m_trapClusterMinLength[0] = min1;
        app.m_trapClusterMinLength[1] = min2;
        app.m_trapClusterMinLength[2] = min3;
    }
    // A run as the program manager starts it, for the method and the
    // reinforcement of the state.
    void RunAsChosen()
    {
        run.m_methodChoice = app.m_designMethod;
        run.m_reinforcementChoice = app.m_reinforcementKind;
        m_screens.clear();
        run.OnRun();
    }

    void SetAnalysisLayout(int n, double z0, double sv, double length)
    {
        app.m_geoLayerCountAnl = app.m_metalLayerCountAnl = n;
        for (int i = 0; i < 100; ++i) {
            const bool used = i < n;
            app.m_geoLayerElevationAnl[i] = app.m_metalLayerElevationAnl[i] = used ? z0 + i * sv : kUnusedElevation;
            app.m_geoLayerLengthAnl[i] = app.m_metalLayerLengthAnl[i] = used ? length : 0.0;
            app.m_geoLayerTypeAnl[i] = app.m_metalLayerTypeAnl[i] = used ? 1 : 0;
            // A metal layer the layout table takes has a horizontal spacing
            // (File New gives its ten layers 0.75 m).
            if (used && !(app.m_metalLayerShAnl[i] > 0.0)) app.m_metalLayerShAnl[i] = 0.75;
        }
    }

    // A designed wall meets the checks its lengths decide, as the design
    // layout screen judges them, with nothing allowed beyond what the screen
    // allows: its three boxes at the foundation and the pullout, sliding and
    // eccentricity marks of every layer.
    void ExpectLengthChecksMet() const
    {
        const results::DesignFoundationChecks met = results::JudgeDesignFoundation(app);
        EXPECT_TRUE(met.bearing) << "bearing Fs " << app.m_bearingFsStatic << ", seismic " << app.m_bearingFsSeismic;
        EXPECT_TRUE(met.sliding) << "sliding Fs " << app.m_slidingFsStatic[0] << ", seismic " << app.m_slidingFsSeismic[0];
        EXPECT_TRUE(met.eccentricity) << "e/L " << app.m_eccEoverLStatic[0] << ", seismic " << app.m_eccEoverLSeismic[0];
        // Pullout as its screens judge it, static and seismic, no shortfall.
        const bool lrfd = IsLrfdMethod(app.m_designMethod);
        const double pullout = lrfd ? app.m_cdrPullout : app.m_fsPullout;
        const double seismicPullout = lrfd ? pullout : pullout * app.m_seismicFsPulloutPercent / 100.0;
        for (int i = 0; i < app.m_layoutLayerCount; ++i) {
            EXPECT_GE(app.m_pulloutFsDesign[i], pullout) << "static pullout, layer " << i + 1;
            if (app.m_seismicNotApplicable != 1) {
                EXPECT_GE(app.m_pulloutCdrSeismicAnalysis[i], seismicPullout) << "seismic pullout, layer " << i + 1;
            }
            EXPECT_EQ(app.m_designFailPullout[i], 1) << "pullout, layer " << i + 1;
            EXPECT_EQ(app.m_designFailSliding[i], 1) << "sliding, layer " << i + 1;
            EXPECT_EQ(app.m_designFailEccentricity[i], 1) << "eccentricity, layer " << i + 1;
        }
    }
    // ... and every other check of the screen: the strength and connection
    // marks of every layer.
    void ExpectEveryCheckMet() const
    {
        ExpectLengthChecksMet();
        for (int i = 0; i < app.m_layoutLayerCount; ++i) {
            EXPECT_EQ(app.m_designFailStrength[i], 1) << "strength, layer " << i + 1;
            EXPECT_EQ(app.m_designFailConnection[i], 1) << "connection, layer " << i + 1;
        }
    }

    // Numbers of the numbered messages shown, in order.
    std::vector<int> MessageNumbers() const
    {
        std::vector<int> numbers;
        for (const fw::headless::Shown& shown : S().Record())
            if (shown.number != 0) numbers.push_back(shown.number);
        return numbers;
    }
    // Numbers of the messages a run's one stop names under its own
    // ("- No.409: ..."), in order.
    static std::vector<int> NamedInTheStop()
    {
        std::vector<int> numbers;
        for (const fw::headless::Shown& shown : S().Record())
            for (std::size_t at = shown.text.find("\n- No."); at != std::string::npos;
                 at = shown.text.find("\n- No.", at + 1))
                numbers.push_back(std::atoi(shown.text.c_str() + at + 6));
        return numbers;
    }
    // Resource names of the dialogs shown, in order.
    std::vector<std::string> DialogNames() const { return S().DialogNames(); }
};

} // namespace kolv::test
