// A designed wall meets every check its lengths decide, over a table of
// walls a user can make: a sample changed, saved and opened, DESIGN, the
// method and the reinforcement chosen in the program manager, Run, judged
// with no slack as the result screens judge: bearing, base sliding, base
// e/L, sliding and e/L at every level, pullout, static and seismic. The
// rows are chosen so that each method, reinforcement, structure, loading
// and option appears, not their cross product. A few rows are switched to
// ANALYSIS and run again: the same values, the same verdicts.

#include "manager/run/DesignedWallFixture.h"

#include <cmath>

namespace kolv::test {
namespace {

struct PropertyRow {
    const char* what;
    const char* sample;
    std::function<void(CQzApp&)> change;
    int method = 0;        // the method button, 0: as the sample holds
    int reinforcement = 0; // the reinforcement button, 0: as the sample holds
    bool analysisToo = false;
};

// An earthquake of acceleration coefficient A, as each method takes it
// (the 2017-2020 methods as PGA x Fpga, site factor 1.0).
void Earthquake(CQzApp& a, double A)
{
    a.m_seismicNotApplicable = 0;
    a.m_seismicA = A;
    a.m_pga2008 = a.m_pga2020 = A;
    a.m_fpga2008 = a.m_fpga2020 = 1.0;
}

void Backslope(CQzApp& a, double degrees, double rise)
{
    a.m_backslope = degrees;
    a.m_backslopeRise = rise;
}

// A 2H:1V slope in front of the wall, 5 m high, beyond a 0.5 m bench.
void SlopingFront(CQzApp& a)
{
    a.m_frontSlopeKind = FRONT_SLOPE_2H_1V;
    a.m_frontSlopeHs = 5.0;
    a.m_frontBenchBs = 0.5;
    a.m_frontSlopeAngle = 26.0;
    a.m_frontSoilSloping = 1;
}

// What a run stored for the checks its lengths decide.
struct CheckValues {
    double bearing[2] = {}, sliding[2][101] = {}, eccentricity[2][101] = {}, pullout[2][100] = {};
    int n = 0;
};

CheckValues Values(const CQzApp& a, bool design)
{
    CheckValues v;
    v.n = a.m_layoutLayerCount;
    v.bearing[0] = a.m_bearingFsStatic;
    v.bearing[1] = a.m_bearingFsSeismic;
    for (int k = 0; k <= v.n; ++k) {
        v.sliding[0][k] = a.m_slidingFsStatic[k];
        v.sliding[1][k] = a.m_slidingFsSeismic[k];
        v.eccentricity[0][k] = a.m_eccEoverLStatic[k];
        v.eccentricity[1][k] = a.m_eccEoverLSeismic[k];
    }
    for (int i = 0; i < v.n; ++i) {
        v.pullout[0][i] = design ? a.m_pulloutFsDesign[i] : a.m_pulloutCdrStaticAnalysis[i];
        v.pullout[1][i] = a.m_pulloutCdrSeismicAnalysis[i];
    }
    return v;
}

void ExpectSame(double design, double analysis, const std::string& what)
{
    EXPECT_NEAR(analysis, design, 1e-9 * std::max(1.0, std::fabs(design))) << what;
}

class DesignProperty : public DesignedWallTest {
protected:
    static std::string Shown()
    {
        std::string text;
        for (const std::string& name : S().DialogNames()) text += name + " ";
        for (const std::string& message : S().MessageTexts()) text += "\"" + message + "\" ";
        return text;
    }
    void Check(const PropertyRow& r)
    {
        SCOPED_TRACE(r.what);
        LoadSample(r.sample);
        r.change(app);
        SaveAndOpen();
        ChooseInManager(MODE_DESIGN, r.method, r.reinforcement);
        ASSERT_TRUE(RunInManager()) << "the run reached its results: " << Shown();
        ExpectLengthChecksMet();
        if (!r.analysisToo) return;
        const CheckValues designed = Values(app, true);
        const bool seismic = app.m_seismicNotApplicable != 1;
        ChooseInManager(MODE_ANALYSIS, 0, 0);
        ASSERT_TRUE(RunInManager()) << "the ANALYSIS run reached its results";
        const CheckValues analysed = Values(app, false);
        ASSERT_EQ(analysed.n, designed.n);
        for (int s = 0; s < (seismic ? 2 : 1); ++s) {
            const std::string tag = s == 0 ? " static" : " seismic";
            ExpectSame(designed.bearing[s], analysed.bearing[s], "bearing" + tag);
            for (int k = 0; k <= designed.n; ++k) {
                ExpectSame(designed.sliding[s][k], analysed.sliding[s][k], "sliding level " + std::to_string(k) + tag);
                ExpectSame(designed.eccentricity[s][k], analysed.eccentricity[s][k],
                           "e/L level " + std::to_string(k) + tag);
            }
            for (int i = 0; i < designed.n; ++i)
                ExpectSame(designed.pullout[s][i], analysed.pullout[s][i], "pullout layer " + std::to_string(i + 1) + tag);
        }
    }
};

TEST_F(DesignProperty, DesignedWallsMeetEveryCheckTheirLengthsDecide)
{
    const PropertyRow rows[] = {
        {"AASHTO 98, geogrid, H 9 m, 12 kPa dead + 5 kPa live, uniform", "geogrid_wall.ZIRk",
         [](CQzApp& a) {
             a.m_wallHeight = 9.0;
             a.m_deadSurcharge = 12.0;
             a.m_liveSurcharge = 5.0;
         },
         CStart::kMethodAashto98, 0, true},
        {"AASHTO 2002, geotextile, strip pressure, per-layer", "geotextile_wall.ZIRk",
         [](CQzApp& a) {
             a.m_lengthOption = LENGTH_PER_LAYER;
             StripLoad(a, STRIP_LOAD_UNIFORM_PRESSURE, 2.0, 1.0, 30.0, 20.0);
         },
         0, 0},
        {"AASHTO 2007, geogrid, 15 degree backslope rising 3 m, A 0.2, per-layer", "geogrid_wall.ZIRk",
         [](CQzApp& a) {
             a.m_lengthOption = LENGTH_PER_LAYER;
             Backslope(a, 15.0, 3.0);
             Earthquake(a, 0.2);
         },
         CStart::kMethodAashto2007, 0, true},
        {"FHWA, bar mats, isolated and horizontal loads", "bar_mat_wall.ZIRk",
         [](CQzApp& a) {
             a.m_hasIsolatedLoad = 1;
             a.m_isoPvDead[0] = 60.0;
             a.m_isoPvLive[0] = 40.0;
             a.m_isoD[0] = 2.0;
             a.m_hasHorizontalLoad = 1;
             a.m_horizPh[0] = 20.0;
         },
         CStart::kMethodFhwa, 0},
        {"AASHTO 2007, steel strips, strip footing, A 0.4", "bar_mat_wall.ZIRk",
         [](CQzApp& a) {
             StripLoad(a, STRIP_LOAD_ON_FOOTING, 1.5, 1.0, 80.0, 40.0);
             Earthquake(a, 0.4);
         },
         CStart::kMethodAashto2007, CStart::kMetalStrip},
        {"AASHTO 2017-2020, geogrid, water, per-layer, static", "geogrid_wall.ZIRk",
         [](CQzApp& a) {
             a.m_lengthOption = LENGTH_PER_LAYER;
             a.m_waterExists = 1;
             a.m_waterHw1 = 1.0;
             a.m_waterHw2 = 2.0;
             // Water under the base too, as its soils dialog must say with water in the wall.
             a.m_foundationWaterOption = FOUNDATION_WATER_AT_BASE;
         },
         CStart::kMethodAashto2017, 0, true},
        {"AASHTO 2017-2020, bar mats, user Ka and Kae, static", "bar_mat_wall.ZIRk",
         [](CQzApp& a) {
             a.m_kaKaeMethod = KAKAE_USER;
             a.m_userKa = 0.36;
             a.m_userKae = 0.55;
         },
         CStart::kMethodAashto2017, 0},
        {"AASHTO 2002, geogrid, user wall friction 20 degrees, slope angle beta, A 0.2", "geogrid_wall.ZIRk",
         [](CQzApp& a) {
             a.m_externalDeltaUserSpecified = 1;
             a.m_externalDelta = 20.0;
             a.m_kaSlopeAngleOption = KA_ANGLE_BETA;
             Earthquake(a, 0.2);
         },
         0, 0},
        {"AASHTO 2007, geogrid, user wall friction, slope angle i, 10 degree backslope, A 0.2", "geogrid_wall.ZIRk",
         [](CQzApp& a) {
             a.m_externalDeltaUserSpecified = 1;
             a.m_externalDelta = 20.0;
             a.m_kaSlopeAngleOption = KA_ANGLE_I;
             Backslope(a, 10.0, 2.0);
             Earthquake(a, 0.2);
         },
         CStart::kMethodAashto2007, 0},
        {"AASHTO 2002, geogrid, constrained wedge, A 0.2", "geogrid_wall.ZIRk",
         [](CQzApp& a) {
             a.m_kaeMethod = KAE_MO_CONSTRAINED_WEDGE;
             a.m_moWedgeMaxD = 6.0;
             Earthquake(a, 0.2);
         },
         0, 0},
        {"AASHTO 2002, geogrid, sloping front, H 6 m, 10 kPa live", "geogrid_wall.ZIRk",
         [](CQzApp& a) {
             a.m_wallHeight = 6.0;
             a.m_liveSurcharge = 10.0;
             SlopingFront(a);
         },
         0, 0, true},
        {"AASHTO 98, superimposed, A 0.2", "superimposed.ZIRk", [](CQzApp& a) { Earthquake(a, 0.2); },
         CStart::kMethodAashto98, 0},
        {"AASHTO 2002, back-to-back 30 m apart, A 0.2", "back_to_back.ZIRk",
         [](CQzApp& a) {
             a.m_b2bDistanceW = 30.0;
             Earthquake(a, 0.2);
         },
         0, 0},
        {"AASHTO 2002, bridge abutment on its spread footing", "bridge_abutment.ZIRk", [](CQzApp&) {}, 0, 0, true},
        {"FHWA, bridge abutment on piles, A 0.2", "bridge_abutment.ZIRk",
         [](CQzApp& a) {
             a.m_abutFoundation = ABUT_ON_PILES;
             Earthquake(a, 0.2);
         },
         CStart::kMethodFhwa, 0},
        {"AASHTO 2002, trapezoidal on flat ground, A 0.2", "trapezoidal.ZIRk",
         [](CQzApp& a) {
             a.m_trapBackslope = 0.0;
             Earthquake(a, 0.2);
         },
         0, 0},
        {"AASHTO 2017-2020, steel strips, 15 degree backslope rising 3 m, static", "bar_mat_wall.ZIRk",
         [](CQzApp& a) { Backslope(a, 15.0, 3.0); }, CStart::kMethodAashto2017, CStart::kMetalStrip},
        {"AASHTO 98, bar mats, A 0.4, per-layer", "bar_mat_wall.ZIRk",
         [](CQzApp& a) {
             a.m_lengthOption = LENGTH_PER_LAYER;
             Earthquake(a, 0.4);
         },
         CStart::kMethodAashto98, 0},
    };
    for (const PropertyRow& r : rows) Check(r);
}

// Back-to-back walls closer than twice the length they need overlap; every
// layer keeps the cap at half the distance and the results say why.
TEST_F(DesignProperty, OverlappingBackToBackLayersKeepTheCapAtHalfTheDistance)
{
    LoadSample("back_to_back.ZIRk");
    app.m_b2bDistanceW = 6.0;
    SaveAndOpen();
    ChooseInManager(MODE_DESIGN, 0, 0);
    ASSERT_TRUE(RunInManager());
    for (int i = 0; i < app.m_layoutLayerCount; ++i) EXPECT_EQ(app.m_layoutLength[i], 3.0) << "layer " << i + 1;
    EXPECT_EQ(m_screens[0].args.Int("m_showSymmetryNote"), 1);
}

// Walls whose length searches compute apart from their checks (the seismic
// searches of the 2017-2020 methods, their front-slope factor, the seismic
// bearing of AASHTO 98 and 2002 under a backslope): the searched length
// fails the check (seismic sliding 0.859 to 0.962, seismic bearing 0.848,
// bearing 0.452 under the sloping front, seismic bearing 1.4917 against
// 1.5); the re-check of the layout lengthens it until every check passes.
TEST_F(DesignProperty, WallsWhoseSearchesComputeApartFromTheirChecksAreLengthenedUntilTheyPass)
{
    const PropertyRow rows[] = {
        {"AASHTO 2017-2020, geogrid, H 9 m, 12 + 5 kPa, A 0.2", "geogrid_wall.ZIRk",
         [](CQzApp& a) {
             a.m_wallHeight = 9.0;
             a.m_deadSurcharge = 12.0;
             a.m_liveSurcharge = 5.0;
             Earthquake(a, 0.2);
         },
         CStart::kMethodAashto2017, 0},
        {"AASHTO 2017-2020, bar mats, H 12 m, 15 degree backslope rising 3 m, A 0.2", "bar_mat_wall.ZIRk",
         [](CQzApp& a) {
             a.m_wallHeight = 12.0;
             Backslope(a, 15.0, 3.0);
             Earthquake(a, 0.2);
         },
         CStart::kMethodAashto2017, 0},
        {"AASHTO 2017-2020, bridge abutment, A 0.2", "bridge_abutment.ZIRk", [](CQzApp& a) { Earthquake(a, 0.2); },
         CStart::kMethodAashto2017, 0},
        {"AASHTO 2017-2020, geogrid, sloping front, uniform", "geogrid_wall.ZIRk",
         [](CQzApp& a) {
             a.m_wallHeight = 6.0;
             a.m_liveSurcharge = 10.0;
             SlopingFront(a);
         },
         CStart::kMethodAashto2017, 0},
        {"AASHTO 2017-2020, geogrid, sloping front, per-layer", "geogrid_wall.ZIRk",
         [](CQzApp& a) {
             a.m_wallHeight = 6.0;
             a.m_liveSurcharge = 10.0;
             a.m_lengthOption = LENGTH_PER_LAYER;
             SlopingFront(a);
         },
         CStart::kMethodAashto2017, 0},
        {"AASHTO 2002, bar mats, H 6 m, 2 degree backslope rising 1 m, A 0.2", "bar_mat_wall.ZIRk",
         [](CQzApp& a) {
             a.m_wallHeight = 6.0;
             Backslope(a, 2.0, 1.0);
             Earthquake(a, 0.2);
         },
         0, 0},
    };
    for (const PropertyRow& r : rows) Check(r);
}

} // namespace
} // namespace kolv::test
