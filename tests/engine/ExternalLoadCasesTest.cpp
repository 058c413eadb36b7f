// Bearing, sliding and eccentricity at the base of a wall under each kind of
// load, static and seismic (ASD, method AASHTO 98, every factor 1, unless a
// row says otherwise), against hand calculations; a few loads also at the
// levels above the base. The plain wall and its numbers are those of
// ExternalCaseTable.h; each load below adds its own terms.

#include "engine/ExternalCaseTable.h"

#include <cmath>
#include <ostream>
#include <string>

using namespace kolv::test;

namespace {

enum class Load {
    Surcharge,
    Strip,
    StripBeyond,
    StripBeyondLrfd,
    Isolated,
    Point,
    Horizontal,
    HorizontalOverBlock,
    Water,
    BrokenBackslope,
    UserDelta
};

// Sets the load up on the level wall and returns the layout of its run.
RunLayout Configure(CQzApp& app, Load load)
{
    RunLayout run;
    switch (load) {
    case Load::Surcharge:
        // qD = 10 kPa, qL = 5 kPa.
        app.m_deadSurcharge = 10.0;
        app.m_liveSurcharge = 5.0;
        break;
    case Load::Strip:
        // Strip 1: width 2 m centred 3.5 m behind the face, 20 kN/m dead
        // and 10 kN/m live at the surface. It spans 2.5 .. 4.5 m, so its
        // back half reaches past L = 4: the share beyond is f = 0.5 / 2 = 0.25.
        //   Beyond: (20 + 10) * 0.25 = 7.5 kN/m. On the block: 30 - 7.5 = 22.5
        //   with the live load (bearing), (1 - 0.25) * 20 = 15 dead only
        //   (sliding, eccentricity), at 4 - 1.5 / 2 = 3.25 m (middle of the
        //   1.5 m inside).
        //   Lateral: from the load level over h0 = 5 m, ten slices of 0.5 m,
        //   slice i spreads over 0.25 i + 0.5 m: F_i = 0.5 (7.5 / (0.25 i + 0.5)) / 3
        //   = 2.5, 1.6667, 1.25, 1.0, 0.8333, 0.7143, 0.625, 0.5556, 0.5, 0.4545;
        //   sum 10.09939 kN/m; moment sum (1 - i/10) 5 F_i = 35.59631, arm 3.524602 m.
        app.m_hasStripLoad = 1;
        app.m_stripB[0] = 2.0;
        app.m_stripD[0] = 3.5;
        app.m_stripY[0] = 0.0;
        app.m_stripPvDead[0] = 20.0;
        app.m_stripPvLive[0] = 10.0;
        for (int k = 1; k < 3; ++k) app.m_stripPvDead[k] = app.m_stripPvLive[k] = 0.0;
        break;
    case Load::StripBeyond:
    case Load::StripBeyondLrfd:
        // Strip 1: 1 m wide centred 5 m behind the face, 20 kN/m dead and
        // 10 kN/m live: it lies wholly beyond L (front 4.5 m), nothing rests
        // on the block. Its pressure starts 2 (4.5 - 4) = 1 m down and acts
        // over 5 - 1 = 4 m: slices of 0.4 m, slice i spreads over 0.2 i + 1 + 1.
        //   ASD, 30 kN/m: F_i = 0.4 (30 / (0.2 i + 2)) / 3 = 2.0, 1.8182, 1.6667,
        //   1.5385, 1.4286, 1.3333, 1.25, 1.1765, 1.1111, 1.0526; sum 14.37543;
        //   moment sum (1 - i/10) 4 F_i = 35.00342, arm 2.434948 m.
        // FHWA-NHI-10-024: the model holds 20 * 1.5 + 10 * 1.75 = 47.5 kN/m;
        //   the same slices give 22.76109 kN/m (moment 55.42208) as stored,
        //   and 15.17406 (moment 36.94805) divided by EH = 1.5 as the sliding
        //   and eccentricity checks take it before their own factor.
        app.m_hasStripLoad = 1;
        app.m_stripB[0] = 1.0;
        app.m_stripD[0] = 5.0;
        app.m_stripY[0] = 0.0;
        app.m_stripPvDead[0] = 20.0;
        app.m_stripPvLive[0] = 10.0;
        for (int k = 1; k < 3; ++k) app.m_stripPvDead[k] = app.m_stripPvLive[k] = 0.0;
        if (load == Load::StripBeyondLrfd) run.method = METHOD_FHWA_NHI_10_024;
        break;
    case Load::Isolated:
        // Isolated load 1: 1 m wide, 2 m long, centred 3.75 m behind the face,
        // 40 kN dead. It spans 3.25 .. 4.25 m: f = 0.25 beyond.
        //   Beyond: 40 * 0.25 = 10 kN. On the block: 0.75 * 40 = 30 kN over
        //   its 2 m length (more than 1 m) = 15 kN/m, at 4 - 0.75 / 2 = 3.625 m.
        //   Lateral: slices of 0.5 m, slice i spreads over (0.5 i + 2) by
        //   (0.25 i + 0.25): F_i = 0.5 * 10 / ((0.5 i + 2)(0.25 i + 0.25)) / 3
        //   = 3.3333, 1.3333, 0.7407, 0.4762, 0.3333, 0.2469, 0.1905, 0.1515,
        //   0.1235, 0.1026; sum 7.031856 kN/m; moment 29.69657, arm 4.223144 m.
        app.m_hasIsolatedLoad = 1;
        app.m_isoB[0] = 1.0;
        app.m_isoL[0] = 2.0;
        app.m_isoD[0] = 3.75;
        app.m_isoY[0] = 0.0;
        app.m_isoPvDead[0] = 40.0;
        app.m_isoPvLive[0] = 0.0;
        for (int k = 1; k < 3; ++k) app.m_isoPvDead[k] = app.m_isoPvLive[k] = 0.0;
        break;
    case Load::Point:
        // 50 kN at 4.5 m, 0.5 m beyond L: pressure from the depth 2 * 0.5 = 1 m
        // over hz = 5 - 1 = 4 m; slice i at the depth 1 + 0.2 i:
        // sigma_i = 50 / ((1 + 0.2 i) 5), F_i = 0.4 sigma_i / 3
        //   = 1.3333, 1.1111, 0.9524, 0.8333, 0.7407, 0.6667, 0.6061, 0.5556,
        //   0.5128, 0.4762; sum 7.788192 kN/m; moment sum (1 - i/10) 4 F_i
        //   = 20.06249, arm 2.576014 m. No vertical force.
        app.m_hasPointLoad = 1;
        app.m_pointPv = 50.0;
        app.m_pointD = 4.5;
        break;
    case Load::Horizontal:
        // 10 kN/m at 1 m below the top, 5 m behind the face: beyond L = 4 but
        // within the wedge (4 + 5 tan 30 = 6.887 m). Spread depth
        // l = 1 / tan(45 - 30/2) + 0.00001 = 1.732061 m; the whole 10 kN/m acts
        // at 5 - 1 - l / 3 = 3.422646 m (moment 34.22646).
        app.m_hasHorizontalLoad = 1;
        app.m_horizPh[0] = 10.0;
        app.m_horizZh[0] = 1.0;
        app.m_horizLb[0] = 5.0;
        app.m_horizPh[1] = 0.0;
        break;
    case Load::HorizontalOverBlock:
        // 10 kN/m at 1 m below the top, 2 m behind the face, over the block:
        // the whole load at 5 - 1 = 4 m (moment 40).
        app.m_hasHorizontalLoad = 1;
        app.m_horizPh[0] = 10.0;
        app.m_horizZh[0] = 1.0;
        app.m_horizLb[0] = 2.0;
        app.m_horizPh[1] = 0.0;
        break;
    case Load::Water:
        // Water 2 m high behind, 1 m in front, gamma_w = 9.81:
        //   uplift U = 9.81 * 2 * 4 = 78.48 kN/m (moment about the toe 156.96);
        //   behind Ww = 9.81 * 2² / 2 = 19.62 at 0.666666 m, of which
        //   Wk = Ww Ka = 6.54 is already in the soil thrust;
        //   in front Wf = 9.81 * 1² / 2 = 4.905 at 0.333333 m.
        app.m_waterExists = 1;
        app.m_waterHw1 = 1.0;
        app.m_waterHw2 = 2.0;
        break;
    case Load::BrokenBackslope:
        // A 1:2 backslope (26.565 degrees) rising S = 1 m over run = 2 m,
        // level beyond. The crest lies within 2 Hd: beta_eq = atan(1 / 10)
        // = 5.710593; Rankine on beta_eq:
        //   Ka = cos b (cos b - r) / (cos b + r), r = sqrt(cos² b - cos² 30)
        //   = 0.338397; the thrust leans at delta = 5.710593
        //   (sin 0.0995037, cos 0.995037).
        // At L = 4 the ground stands at 6 m: F1 = 0.5 * 20 * 6² Ka = 121.8229
        // at 2 m. Weights: block 400 at 2, slope triangle 20 * 2 * 1 / 2 = 20
        // at 4/3, soil beyond the crest 20 * (4 - 2) * 1 = 40 at 3: 460 kN/m,
        // moment 946.6667.
        // Seismic thrust by trial wedges: inertia zone hb = 5 / (1 - 0.5 * 0.5)
        // = 6.667 > H + S, so hb = 6 (broken), w = 3: pieces 300 at 2.5,
        // 20 at 5 + 1/3, (3 - 2) * 1 * 20 = 20 at 5.5: P_IR = 0.25 * 340 = 85,
        // moment 241.6667. Wedges start at x = hb / 2 = 3, past the crest: the
        // back plane is 6 m high and the ground level behind it, so after the
        // slope triangle is cut away beyond the crest each wedge is the
        // triangle 0.5 * 20 * 6 (G - 3) and the search finds the Coulomb /
        // Mononobe-Okabe maxima for a level surface with delta = 5.7106:
        //   Kae = 0.507045 (at about 44.3 degrees), Ka0 = 0.317171 (about 58.7);
        //   dP = 0.5 * 20 * 6² (Kae - Ka0) = 360 * 0.189874 = 68.3545 kN/m.
        app.m_backslope = std::atan(0.5) / kDegToRad;
        app.m_backslopeRise = 1.0;
        app.m_kaeMethod = KAE_MO_CONSTRAINED_WEDGE;
        break;
    case Load::UserDelta:
        // delta = 20 given: Coulomb, vertical back, level:
        //   root = sin 50 sin 30 / sin 70 = 0.407604,
        //   Ka = sin² 120 / ((1 + sqrt root)² sin 70) = 0.297314;
        //   F1 = 0.5 * 20 * 25 Ka = 74.32844: horizontal 69.84588 at 5/3
        //   (moment 116.4098), vertical 25.42183 at L (moment 101.6873).
        // Seismic: Kae (theta 14.036, delta 20, i = 0) = 0.508150,
        //   Ka0 = 0.297314, dP = 250 * 0.210836 = 52.70914; half of it leans
        //   at 20 degrees: 26.35457 (horizontal 24.76519, vertical 9.013788).
        app.m_externalDeltaUserSpecified = 1;
        app.m_externalDelta = 20.0;
        break;
    }
    return run;
}

class LoadCaseTest : public EngineTest {
protected:
    void RunWall(Load load)
    {
        UseLevelWall();
        app.m_seismicNotApplicable = 0;
        app.m_seismicA = 0.2;
        const RunLayout run = Configure(app, load);
        PrepareRun(engine, app, run);
        RunExternalChecks(engine, app);
    }
};

auto RowName = [](const auto& info) { return std::string(info.param.name); };

// ---- Bearing capacity. V, e = L/2 - (Mr - Mo) / V, B' = L - 2|e|,
// q-ult = 224.0251 B', ratio = q-ult / (V / B').

struct BearingRow {
    const char* name;
    Load load;
    BearingValues staticValues;
    BearingValues seismicValues;
    double tolerance;
};

// Test lists show a row by its name.
void PrintTo(const BearingRow& row, std::ostream* os) { *os << row.name; }

const BearingRow kBearing[] = {
    // Static: F2 = 15 * 5 / 3 = 25 at 2.5; Q = 15 * 4 = 60 at 2 (live and dead).
    //   V = 460, Mr = 920, Mo = 138.8889 + 62.5 = 201.3889: e = 2 - 718.6111 / 460
    //   = 0.437802, B' = 3.124396, q-ult = 699.943, sigma = 147.2284: 4.754129.
    // Seismic: Mo = 201.3889 + 156.25 + 69.3806 = 427.0195: e = 0.928303,
    //   B' = 2.143394, q-ult = 480.1739, sigma = 214.6129: 2.237395.
    {"UniformSurcharge", Load::Surcharge, {460.0, 0.4378019, 4.754129}, {460.0, 0.9283032, 2.237395}, kHandTolerance},
    // Static: V = 400 + 22.5 = 422.5, Mr = 800 + 22.5 * 3.25 = 873.125,
    //   Mo = 138.8889 + 35.59631 = 174.4852: e = 0.346415, B' = 3.307171: 5.799401.
    // Seismic: Mo = 174.4852 + 225.6306 = 400.1158: e = 0.880452, B' = 2.239097: 2.658371.
    {"StripLoad", Load::Strip, {422.5, 0.3464146, 5.799401}, {422.5, 0.8804516, 2.658371}, kHandTolerance},
    // Static: V = 415, Mr = 800 + 15 * 3.625 = 854.375, Mo = 138.8889 + 29.69657
    //   = 168.5854: e = 0.347495, B' = 3.305010: 5.896497.
    // Seismic: Mo = 394.2160: e = 0.891183, B' = 2.217634: 2.654777.
    // Static: Mo = 138.8889 + 35.00342 = 173.8923: e = 0.434731, B' = 3.130539: 5.488766.
    // Seismic: Mo = 399.5229: e = 0.998807, B' = 2.002385: 2.245598.
    {"StripLoadBeyondTheBlock", Load::StripBeyond, {400.0, 0.4347307, 5.488766}, {400.0, 0.9988073, 2.245598},
     kHandTolerance},
    // Static (EH 1.5, EV 1.35, phi_b 0.65): V = 540, Mr = 1080,
    //   Mo = 1.5 (55.42208 + 138.8889) = 291.4664: e = 0.539753, B' = 2.920495,
    //   q-ult = 0.65 * 224.0251 B' = 425.2716, sigma = 184.9002: 2.300006.
    // Seismic: the stored lateral force divided by EH seismic and multiplied
    //   back: Mo = 69.3806 + 156.25 + 1.5 (36.94805 + 138.8889) = 489.3860:
    //   e = 0.906270, B' = 2.187459, sigma = 246.8617: 1.290316.
    {"StripLoadBeyondLrfd", Load::StripBeyondLrfd, {540.0, 0.5397526, 2.300006}, {540.0, 0.9062704, 1.290316},
     kHandTolerance},
    {"IsolatedLoad", Load::Isolated, {415.0, 0.3474950, 5.896497}, {415.0, 0.8911832, 2.654777}, kHandTolerance},
    // Static: V = 400, Mr = 800, Mo = 138.8889 + 20.06249 = 158.9514:
    //   e = 0.397378, B' = 3.205243: 5.753851.
    // Seismic: Mo = 384.5820: e = 0.961455, B' = 2.077090: 2.416280.
    {"PointLoad", Load::Point, {400.0, 0.3973784, 5.753851}, {400.0, 0.9614549, 2.416280}, kHandTolerance},
    // Static: Mo = 138.8889 + 34.22646 = 173.1153: e = 0.432788, B' = 3.134423: 5.502397.
    // Seismic: Mo = 398.7459: e = 0.996865, B' = 2.006270: 2.254320.
    {"HorizontalLoad", Load::Horizontal, {400.0, 0.4327883, 5.502397}, {400.0, 0.9968649, 2.254320}, kHandTolerance},
    // Static: Mo = 138.8889 + 40 = 178.8889: e = 0.447222, B' = 3.105556: 5.401511.
    // Seismic: Mo = 404.5195: e = 1.011299, B' = 1.977403: 2.189913.
    {"HorizontalLoadOverTheBlock", Load::HorizontalOverBlock, {400.0, 0.4472222, 5.401511},
     {400.0, 1.011299, 2.189913}, kHandTolerance},
    // Static: V = 400 - 78.48 = 321.52;
    //   Mr = 4.905 * 0.333333 + 6.54 * 0.333333 * 2 + 800 = 805.9950;
    //   Mo = 78.48 * 2 + 19.62 * 0.333333 * 2 + 138.8889 = 308.9289:
    //   e = 2 - 497.0661 / 321.52 = 0.454012, B' = 3.091976, sigma = 103.9853: 6.661330.
    // Seismic: Mo = 308.9289 + 225.6306 = 534.5595: e = 1.155774, B' = 1.688452: 1.986397.
    {"Water", Load::Water, {321.52, 0.4540118, 6.661330}, {321.52, 1.155774, 1.986397}, kHandTolerance},
    // Static: V = 460 + 121.8229 sin delta = 472.1218; Mr = 946.6667 + 12.12183 * 4
    //   = 995.1540; Mo = 121.8229 cos delta * 2 = 242.4366: e = 0.405671,
    //   B' = 3.188657, sigma = 148.0629: 4.824565.
    // Seismic: half of dP leans with the thrust and acts at h/2 = 3 (vertical)
    //   and 0.6 h = 3.6 (horizontal):
    //   V = 460 + (34.17726 + 121.8229) sin delta = 475.5226;
    //   Mr = 946.6667 + 34.17726 sin delta * 3 + 48.48732 = 1005.356;
    //   Mo = 241.6667 + 34.17726 cos delta * 3.6 + 242.4366 = 606.5308:
    //   e = 1.161290, B' = 1.677420, sigma = 283.4846: 1.325589.
    {"BrokenBackslopeWedge", Load::BrokenBackslope, {472.1218, 0.4056714, 4.824565}, {475.5226, 1.161290, 1.325589},
     kWedgeTolerance},
    // Static: V = 425.4218, Mr = 901.6873, Mo = 116.4098: e = 0.154120,
    //   B' = 3.691759, sigma = 115.2355: 7.177011.
    // Seismic: V = 400 + (26.35457 + 74.32844) sin 20 = 434.4356;
    //   Mr = 800 + 9.013788 * 2.5 + 101.6873 = 924.2218;
    //   Mo = 156.25 + 24.76519 * 3 + 116.4098 = 346.9554: e = 0.671227,
    //   B' = 2.657546, sigma = 163.4725: 3.641941.
    {"UserDelta", Load::UserDelta, {425.4218, 0.1541203, 7.177011}, {434.4356, 0.6712268, 3.641941}, kHandTolerance},
};

class LoadBearing : public LoadCaseTest, public ::testing::WithParamInterface<BearingRow> {};

TEST_P(LoadBearing, Static)
{
    RunWall(GetParam().load);
    ExpectBearingStatic(app, GetParam().staticValues, GetParam().tolerance);
}

TEST_P(LoadBearing, Seismic)
{
    RunWall(GetParam().load);
    ExpectBearingSeismic(app, GetParam().seismicValues, GetParam().tolerance);
}

INSTANTIATE_TEST_SUITE_P(Loads, LoadBearing, ::testing::ValuesIn(kBearing), RowName);

// ---- Direct sliding at the base. Static D = P_H cos delta + horizontal
// loads + water; R = min(N tan 30, N tan 34) with N the block, the dead loads
// on it and P_H sin delta, less the uplift. Seismic D adds P_IR = 62.5 and
// half the seismic thrust.

struct SlidingRow {
    const char* name;
    Load load;
    SlidingValues staticValues;
    SlidingValues seismicValues;
    double tolerance;
};

// Test lists show a row by its name.
void PrintTo(const SlidingRow& row, std::ostream* os) { *os << row.name; }

const SlidingRow kSliding[] = {
    // Only the dead surcharge rests on the block: N = 400 + 10 * 4 = 440,
    //   R = 440 tan 30 = 254.0342. D = 83.3333 + 25 = 108.3333: 2.344931.
    // Seismic: D = 62.5 + 108.3333 + 23.12687 = 193.9602: 1.309723.
    {"UniformSurcharge", Load::Surcharge, {254.0342, 108.3333, 2.344931}, {254.0342, 193.9602, 1.309723},
     kHandTolerance},
    // Dead part on the block: N = 415, R = 239.6004; D = 83.3333 + 10.09939
    //   = 93.43271: 2.564417. Seismic: D = 179.0596: 1.338104.
    {"StripLoad", Load::Strip, {239.6004, 93.43271, 2.564417}, {239.6004, 179.0596, 1.338104}, kHandTolerance},
    // N = 415, R = 239.6004; D = 83.3333 + 7.031856 = 90.36518: 2.651468.
    //   Seismic: D = 175.9920: 1.361427.
    // N = 400; D = 83.3333 + 14.37543 = 97.70875: 2.363556.
    //   Seismic: D = 183.3356: 1.259658.
    {"StripLoadBeyondTheBlock", Load::StripBeyond, {230.9401, 97.70875, 2.363556}, {230.9401, 183.3356, 1.259658},
     kHandTolerance},
    // D = EH (83.3333 + 15.17406) = 147.7611: 1.562929.
    // Seismic: (23.12687 + 62.5) EQ + 1.5 (83.3333 + 15.17406) = 233.3879: 0.989512.
    {"StripLoadBeyondLrfd", Load::StripBeyondLrfd, {230.9401, 147.7611, 1.562929}, {230.9401, 233.3879, 0.9895119},
     kHandTolerance},
    {"IsolatedLoad", Load::Isolated, {239.6004, 90.36518, 2.651468}, {239.6004, 175.9920, 1.361427}, kHandTolerance},
    // N = 400, R = 230.9401; D = 83.3333 + 7.788192 = 91.12151: 2.534419.
    //   Seismic: D = 176.7484: 1.306604.
    {"PointLoad", Load::Point, {230.9401, 91.12151, 2.534419}, {230.9401, 176.7484, 1.306604}, kHandTolerance},
    // The load lies 1 m deep, above the base: D = 83.3333 + 10 = 93.33333: 2.474359.
    //   Seismic: D = 178.9602: 1.290455.
    {"HorizontalLoad", Load::Horizontal, {230.9401, 93.33333, 2.474359}, {230.9401, 178.9602, 1.290455},
     kHandTolerance},
    // D = 83.3333 + 19.62 - 6.54 - 4.905 = 91.50832; R = (400 - 78.48) tan 30
    //   = 185.6297: 2.028555. Seismic: D = 91.50832 + 85.62687 = 177.1352: 1.047955.
    // The same force as the load behind the block.
    {"HorizontalLoadOverTheBlock", Load::HorizontalOverBlock, {230.9401, 93.33333, 2.474359},
     {230.9401, 178.9602, 1.290455}, kHandTolerance},
    {"Water", Load::Water, {185.6297, 91.50832, 2.028555}, {185.6297, 177.1352, 1.047955}, kHandTolerance},
    // D = 121.8229 cos delta = 121.2183; R = (12.12183 + 460) tan 30 = 272.5797: 2.248668.
    // Seismic: P_H = 121.8229 + 34.17726 = 156.0002; D = 85 + 155.2259 = 240.2260;
    //   R = (15.52259 + 460) tan 30 = 274.5431: 1.142854.
    {"BrokenBackslopeWedge", Load::BrokenBackslope, {272.5797, 121.2183, 2.248668}, {274.5431, 240.2260, 1.142854},
     kWedgeTolerance},
    // D = 69.84588; R = (400 + 25.42183) tan 30 = 245.6174: 3.516563.
    // Seismic: P_H = 74.32844 + 26.35457 = 100.6830; D = 62.5 + 94.61108 = 157.1111;
    //   R = (400 + 34.43562) tan 30 = 250.8216: 1.596460.
    {"UserDelta", Load::UserDelta, {245.6174, 69.84588, 3.516563}, {250.8216, 157.1111, 1.596460}, kHandTolerance},
};

class LoadSliding : public LoadCaseTest, public ::testing::WithParamInterface<SlidingRow> {};

TEST_P(LoadSliding, Static)
{
    RunWall(GetParam().load);
    ExpectSlidingStatic(app, GetParam().staticValues, GetParam().tolerance);
}

TEST_P(LoadSliding, Seismic)
{
    RunWall(GetParam().load);
    ExpectSlidingSeismic(app, GetParam().seismicValues, GetParam().tolerance);
}

INSTANTIATE_TEST_SUITE_P(Loads, LoadSliding, ::testing::ValuesIn(kSliding), RowName);

// ---- Eccentricity at the base: xr = (Mr - Mo) / V, e/L = (2 - xr) / 4.
// Dead loads only on the block; seismic Mo adds 0.6 H2 dP / 2 + M_IR.

struct EccentricityRow {
    const char* name;
    Load load;
    EccentricityValues staticValues;
    EccentricityValues seismicValues;
    double tolerance;
};

// Test lists show a row by its name.
void PrintTo(const EccentricityRow& row, std::ostream* os) { *os << row.name; }

const EccentricityRow kEccentricity[] = {
    // V = 440, Mr = 800 + 40 * 2 = 880, Mo = 201.3889: xr = 1.542298, e/L = 0.114425.
    // Seismic: Mo = 427.0195: xr = 1.029501, e/L = 0.242625.
    {"UniformSurcharge", Load::Surcharge, {440.0, 880.0, 201.3889, 0.1144255}, {440.0, 880.0, 427.0195, 0.2426247},
     kHandTolerance},
    // V = 415, Mr = 800 + 15 * 3.25 = 848.75, Mo = 174.4852: e/L = 0.0938164.
    //   Seismic: Mo = 400.1158: e/L = 0.229738.
    {"StripLoad", Load::Strip, {415.0, 848.75, 174.4852, 0.09381638}, {415.0, 848.75, 400.1158, 0.2297384},
     kHandTolerance},
    // V = 415, Mr = 854.375, Mo = 168.5854: e/L = 0.0868737. Seismic: Mo = 394.2160: 0.222796.
    // Mo = 173.8923: e/L = 0.108683. Seismic: Mo = 399.5229: 0.249702.
    {"StripLoadBeyondTheBlock", Load::StripBeyond, {400.0, 800.0, 173.8923, 0.1086827},
     {400.0, 800.0, 399.5229, 0.2497018}, kHandTolerance},
    // V = 1.0 * 400, Mr = 800, Mo = 1.5 (138.8889 + 36.94805) = 263.7554:
    //   e/L = 0.164847. Seismic: Mo = 225.6306 + 263.7554 = 489.3860: 0.305866.
    {"StripLoadBeyondLrfd", Load::StripBeyondLrfd, {400.0, 800.0, 263.7554, 0.1648471},
     {400.0, 800.0, 489.3860, 0.3058662}, kHandTolerance},
    {"IsolatedLoad", Load::Isolated, {415.0, 854.375, 168.5854, 0.08687374}, {415.0, 854.375, 394.2160, 0.2227958},
     kHandTolerance},
    // V = 400, Mr = 800, Mo = 158.9514: e/L = 0.0993446. Seismic: Mo = 384.5820: 0.240364.
    {"PointLoad", Load::Point, {400.0, 800.0, 158.9514, 0.0993446}, {400.0, 800.0, 384.5820, 0.2403637},
     kHandTolerance},
    // Mo = 173.1153: e/L = 0.108197. Seismic: Mo = 398.7459: 0.249216.
    {"HorizontalLoad", Load::Horizontal, {400.0, 800.0, 173.1153, 0.1081971}, {400.0, 800.0, 398.7459, 0.2492162},
     kHandTolerance},
    // The water moments go to the other side here: V = 321.52;
    //   Mr = 4.905 * 0.333333 + 800 - 9.81 * 2 * 4² / 2 = 644.6750;
    //   Mo = 19.62 * 0.333333 * 2 + 138.8889 - 6.54 * 0.333333 * 2 = 147.6089:
    //   xr = 1.545988, e/L = 0.113503. Seismic: Mo = 373.2395: e/L = 0.288944.
    // Mo = 178.8889: e/L = 0.111806. Seismic: Mo = 404.5195: 0.252825.
    {"HorizontalLoadOverTheBlock", Load::HorizontalOverBlock, {400.0, 800.0, 178.8889, 0.1118055},
     {400.0, 800.0, 404.5195, 0.2528247}, kHandTolerance},
    {"Water", Load::Water, {321.52, 644.6750, 147.6089, 0.1135029}, {321.52, 644.6750, 373.2395, 0.2889435},
     kHandTolerance},
    // As the static bearing: e/L = (2 - 752.7174 / 472.1218) / 4 = 0.101418.
    // Seismic: half of PAE adds 3.400764 at H2/2 = 3 to V and Mr and
    //   34.17726 cos delta * 0.6 * 6 to Mo: V = 475.5226, Mr = 1005.356,
    //   Mo = 606.5308: e/L = 0.290323.
    {"BrokenBackslopeWedge", Load::BrokenBackslope, {472.1218, 995.1540, 242.4366, 0.1014178},
     {475.5226, 1005.356, 606.5308, 0.2903225}, kWedgeTolerance},
    // As the static bearing: e/L = 0.0385301. Seismic (half of PAE vertical at
    //   H2/2 = 2.5): as the seismic bearing, e/L = 0.167807.
    {"UserDelta", Load::UserDelta, {425.4218, 901.6873, 116.4098, 0.03853008},
     {434.4356, 924.2218, 346.9554, 0.1678067}, kHandTolerance},
};

class LoadEccentricity : public LoadCaseTest, public ::testing::WithParamInterface<EccentricityRow> {};

TEST_P(LoadEccentricity, Static)
{
    RunWall(GetParam().load);
    ExpectEccentricityStatic(app, GetParam().staticValues, GetParam().tolerance);
}

TEST_P(LoadEccentricity, Seismic)
{
    RunWall(GetParam().load);
    ExpectEccentricitySeismic(app, GetParam().seismicValues, GetParam().tolerance);
}

INSTANTIATE_TEST_SUITE_P(Loads, LoadEccentricity, ::testing::ValuesIn(kEccentricity), RowName);

// The horizontal load over the block (10 kN/m, 1 m below the top) at the
// two top levels of the layout (layers at 3.5 and 4.5 m: Hk = 1.5 and 0.5).
// Geogrid rho = 21.33 with Rc = 1: mu = tan 21.33 = 0.3904871.
class HorizontalLoadAtLevels : public LoadCaseTest {
protected:
    void RunWall(bool seismic)
    {
        UseLevelWall();
        app.m_seismicNotApplicable = seismic ? 0 : 1;
        app.m_seismicA = 0.2;
        Configure(app, Load::HorizontalOverBlock);
        PrepareRun(engine, app, RunLayout{});
        RunExternalChecks(engine, app);
    }
};

TEST_F(HorizontalLoadAtLevels, SlidingCountsItOnlyAboveItsDepth)
{
    RunWall(false);
    // Level 4, Hk = 1.5 >= 1: R = 20 * 4 * 1.5 mu = 46.85845;
    //   D = 0.5 * 20 * 1.5² / 3 + 10 = 17.5: 2.677626.
    ExpectHand(app.m_slidingResistStatic[4], 46.85845, kHandTolerance, "R4");
    ExpectHand(app.m_slidingDriveStatic[4], 17.5, kHandTolerance, "D4");
    ExpectHand(app.m_slidingFsStatic[4], 2.677626, kHandTolerance, "ratio 4");
    // Level 5, Hk = 0.5: the load acts below it. R = 40 mu = 15.61948;
    //   D = 0.5 * 20 * 0.5² / 3 = 0.8333333: 18.74338.
    ExpectHand(app.m_slidingResistStatic[5], 15.61948, kHandTolerance, "R5");
    ExpectHand(app.m_slidingDriveStatic[5], 0.8333333, kHandTolerance, "D5");
    ExpectHand(app.m_slidingFsStatic[5], 18.74338, kHandTolerance, "ratio 5");
}

TEST_F(HorizontalLoadAtLevels, EccentricityLeavesOutALoadBelowTheLevel)
{
    RunWall(false);
    // Level 4: Mo = 7.5 * 0.5 + 10 * (1.5 - 1) = 8.75, V = 120, Mr = 240:
    //   e/L = (2 - 231.25 / 120) / 4 = 0.01822917.
    ExpectHand(app.m_eccDetailStatic2.array[0][4], 8.75, kHandTolerance, "Mo4");
    ExpectHand(app.m_eccEoverLStatic[4], 0.01822917, kHandTolerance, "e/L 4");
    // Level 5: the load lies 0.5 m below the level and does not push the
    //   block above it: Mo = 0.8333333 * 0.5 / 3 = 0.1388889, V = 40, Mr = 80:
    //   e/L = (2 - 79.86111 / 40) / 4 = 0.000868056.
    ExpectHand(app.m_eccDetailStatic2.array[0][5], 0.1388889, kHandTolerance, "Mo5");
    ExpectHand(app.m_eccEoverLStatic[5], 0.000868056, kHandTolerance, "e/L 5");
}

TEST_F(HorizontalLoadAtLevels, SeismicEccentricityLeavesOutALoadBelowTheLevel)
{
    RunWall(true);
    // kh = 0.25, Kae - Ka0 = 0.185015 (closed form, level, delta 0); the
    // zone above a level of a level wall is hb = Hk high and Hk/2 wide.
    // Level 4, Hk = 1.5: zone 0.75 * 1.5 * 20 = 22.5 at 0.75: P_IR = 5.625
    //   (moment 4.21875); PAE = 0.5 * 20 * 1.5² * 0.185015 = 4.162838, half
    //   of it at 0.6 * 1.5: 1.873277; soil 7.5 at 0.5: 3.75; the load 10 at
    //   1.5 - 1 = 0.5: 5. Mo = 14.84203, V = 120, Mr = 240:
    //   e/L = (2 - 225.1580 / 120) / 4 = 0.0309209.
    ExpectHand(app.m_eccDetailSeismic2.array[0][4], 14.84203, kHandTolerance, "Mo4");
    ExpectHand(app.m_eccEoverLSeismic[4], 0.03092090, kHandTolerance, "e/L 4");
    // Level 5, Hk = 0.5, the load 0.5 m below it: zone 0.25 * 0.5 * 20
    //   = 2.5 at 0.25: P_IR = 0.625 (moment 0.15625); PAE = 0.5 * 20 * 0.25
    //   * 0.185015 = 0.4625375, half of it at 0.3: 0.06938063; soil
    //   0.8333333 at 1/6: 0.1388889. Mo = 0.3645195, V = 40, Mr = 80:
    //   e/L = (2 - 79.63548 / 40) / 4 = 0.00227825.
    ExpectHand(app.m_eccDetailSeismic2.array[0][5], 0.3645195, kHandTolerance, "Mo5");
    ExpectHand(app.m_eccEoverLSeismic[5], 0.00227825, kHandTolerance, "e/L 5");
}

// The Coherent Gravity pass takes the static bearing moments of the wall
// above each level (the run height set to the level's height). Method
// AASHTO 2007 (EH = ES = 1.5); the load enters the model as 10 * 1.5 = 15.
//   Hk = 1.5: Mo = 1.5 * 7.5 * 0.5 + 15 * (1.5 - 1) = 13.125.
//   Hk = 0.5, the load 0.5 m below: Mo = 1.5 * 0.8333333 * 0.5 / 3 = 0.2083333.
TEST_F(HorizontalLoadAtLevels, BearingOfTheWallAboveALevelLeavesOutALoadBelowIt)
{
    UseLevelWall();
    app.m_seismicNotApplicable = 1;
    Configure(app, Load::HorizontalOverBlock);
    RunLayout run;
    run.method = METHOD_AASHTO_2007;
    PrepareRun(engine, app, run);
    app.m_runHeight = 1.5;
    engine.CheckBearingCapacity(1);
    ExpectHand(engine.m_levelMomentO, 13.125, kHandTolerance, "Mo at Hk 1.5");
    app.m_runHeight = 0.5;
    engine.CheckBearingCapacity(1);
    ExpectHand(engine.m_levelMomentO, 0.2083333, kHandTolerance, "Mo at Hk 0.5");
}

// The water of the Water row (2 m behind, 1 m in front) at two levels:
// layer 1 at 0.5 m stands in it, layer 3 at 2.5 m above it.
TEST_F(LoadCaseTest, WaterCountsFromEachLevel)
{
    UseLevelWall();
    app.m_seismicNotApplicable = 1;
    Configure(app, Load::Water);
    PrepareRun(engine, app, RunLayout{});
    RunExternalChecks(engine, app);
    // Level 1, Hk = 4.5: hw2 = 1.5, hw1 = 0.5; behind 0.5 * 9.81 * 1.5² = 11.03625
    //   (Ka share 3.678750), in front 0.5 * 9.81 * 0.5² = 1.22625; uplift
    //   9.81 * 1.5 * 4 = 58.86. Soil thrust 0.5 * 20 * 4.5² / 3 = 67.5 at 1.5.
    //   Sliding: D = 67.5 + 11.03625 - 3.67875 - 1.22625 = 73.63125;
    //   R = (360 - 58.86) tan 21.33 = 117.5913: 1.597030.
    ExpectHand(app.m_slidingDriveStatic[1], 73.63125, kHandTolerance, "D1");
    ExpectHand(app.m_slidingResistStatic[1], 117.5913, kHandTolerance, "R1");
    ExpectHand(app.m_slidingFsStatic[1], 1.597030, kHandTolerance, "ratio 1");
    //   Eccentricity: V = 360 - 58.86 = 301.14;
    //   Mr = 1.22625 * 0.333333 * 0.5 + 720 - 9.81 * 1.5 * 4² / 2 = 602.4844;
    //   Mo = (11.03625 - 3.67875) 0.333333 * 1.5 + 101.25 = 104.9287:
    //   e/L = (2 - 497.5556 / 301.14) / 4 = 0.0869399.
    ExpectHand(app.m_eccDetailStatic2.array[8][1], 301.14, kHandTolerance, "V1");
    ExpectHand(app.m_eccDetailStatic2.array[1][1], 602.4844, kHandTolerance, "Mr1");
    ExpectHand(app.m_eccDetailStatic2.array[0][1], 104.9287, kHandTolerance, "Mo1");
    ExpectHand(app.m_eccEoverLStatic[1], 0.08693993, kHandTolerance, "e/L 1");
    // Level 3, Hk = 2.5, above the water: D = 20.83333, R = 200 tan 21.33
    //   = 78.09741: 3.748676; e/L = (2 - 382.6389 / 200) / 4 = 0.0217014.
    ExpectHand(app.m_slidingFsStatic[3], 3.748676, kHandTolerance, "ratio 3");
    ExpectHand(app.m_eccEoverLStatic[3], 0.02170139, kHandTolerance, "e/L 3");
}

// A 10 kN point load 0.5 mm beyond L = 4, with the top layer 0.02 m below
// the top (layers at 0.98, 1.98, ... 4.98 m).
class PointLoadJustPastTheBlock : public LoadCaseTest {
protected:
    void RunWall()
    {
        UseLevelWall();
        app.m_seismicNotApplicable = 1;
        app.m_hasPointLoad = 1;
        app.m_pointPv = 10.0;
        app.m_pointD = 4.0005;
        RunLayout run;
        run.firstElevation = 0.98;
        PrepareRun(engine, app, run);
        RunExternalChecks(engine, app);
    }
};

TEST_F(PointLoadJustPastTheBlock, SlidingLeavesItOut)
{
    // Within 1.005 L = 4.02 of the face the load adds nothing to sliding:
    // D = 83.3333, R = 230.9401: 2.771282.
    RunWall();
    ExpectSlidingStatic(app, {230.9401, 83.33333, 2.771282}, kHandTolerance);
}

TEST_F(PointLoadJustPastTheBlock, BearingFloorsTheSliceSpread)
{
    // Bearing takes it (L < 4.0005). The first slice would spread over
    // 2 * 0.0005 = 0.001 m; it takes 0.01 m, which is also half the height
    // above the top layer, (5 - 4.98) / 2. hp = 5, hz = 4.999; the others
    // spread over 0.4999 i / 2 + 0.001 (0.25095, 0.5009, ...):
    //   F_i = 0.4999 (10 / (z_i 5)) / 3 = 33.32667, 1.32802, 0.66534, 0.44385,
    //   0.33300, 0.26645, 0.22207, 0.19037, 0.16658, 0.14808; sum 37.09043 kN/m,
    //   moment sum (1 - i/10) 4.999 F_i = 179.4238, arm 4.837469 m.
    // Mo = 138.8889 + 179.4238 = 318.3127, V = 400, Mr = 800:
    // e = 2 - 481.6873 / 400 = 0.795782, B' = 2.408437, q-ult = 539.5502,
    // sigma = 166.0828: 3.248681.
    RunWall();
    ExpectBearingStatic(app, {400.0, 0.7957817, 3.248681}, kHandTolerance);
    ExpectHand(app.m_bearingForcesStatic[17], 37.09043, kHandTolerance, "point load");
    ExpectHand(app.m_bearingForcesStatic[18], 4.837469, kHandTolerance, "its arm");
}

// A battered face (tan omega = 0.1, b = 0.5 m over H = 5 m) under the 1:2
// backslope of S = 1 m (run 2 m), with a short base L = 2.2 m that ends
// under the slope: the slope rises from b = 0.5 to b + run = 2.5 m.
//   Ground at L: 5 + (2.2 - 0.5) 0.5 = 5.85 m. beta_eq = atan(1 / 10),
//   Rankine Ka = 0.338397, delta = 5.710593 (omega below 10).
//   F1 = 0.5 * 20 * 5.85² Ka = 115.8079: horizontal 115.2332 at 1.95,
//   vertical 11.52332 at L.
//   Weights: block 20 * 1.7 * 5 = 170 at 1.35; slope wedge
//   20 * 1.7² * 0.5 / 2 = 14.45 at 2 * 1.7 / 3 + 0.5 = 1.633333; soil under
//   the batter 20 * 0.5 * 5 / 2 = 25 at 1/3: 209.45, moment 261.435.
//   V = 220.9733, Mr = 261.435 + 11.52332 * 2.2 = 286.7863,
//   Mo = 115.2332 * 1.95 = 224.7047: e = 1.1 - 62.08162 / 220.9733 = 0.819054,
//   B' = 0.561892, q-ult = 125.8780, sigma = 393.2662: 0.320083.
//   Sliding: R = 220.9733 tan 30 = 127.5790, D = 115.2332: 1.107138.
//   Eccentricity: e/L = (1.1 - 0.2809462) / 2.2 = 0.372297.
TEST_F(LoadCaseTest, BatteredFaceUnderASlopeTakesTheGroundOnTheSlope)
{
    UseLevelWall();
    app.m_batter = std::atan(0.1) / kDegToRad;
    app.m_backslope = std::atan(0.5) / kDegToRad;
    app.m_backslopeRise = 1.0;
    app.m_seismicNotApplicable = 1;
    RunLayout run;
    run.length = 2.2;
    PrepareRun(engine, app, run);
    RunExternalChecks(engine, app);
    ExpectBearingStatic(app, {220.9733, 0.8190538, 0.3200834}, kHandTolerance);
    ExpectSlidingStatic(app, {127.5790, 115.2332, 1.107138}, kHandTolerance);
    ExpectEccentricityStatic(app, {220.9733, 286.7863, 224.7047, 0.3722972}, kHandTolerance);
}

} // namespace

namespace {

// Methods 5 and 6 offer only the user's delta, and the delta dialog shows it
// chosen whatever the file holds: a file's "not chosen" (0) runs as the
// chosen delta of 20 degrees does. Under them the external Ka of the level
// wall with a vertical back is Coulomb's with delta 20, below the 1/3 of
// Rankine's (phi 30) that the default delta of a level wall gives.
TEST_F(EngineTest, MethodsFiveAndSixRunTheUserDeltaWhatTheFileStores)
{
    struct Results {
        double ka, bearing, bearingSeismic, sliding, slidingSeismic, ecc, eccSeismic;
    };
    const auto run = [this](int stored) {
        app.ResetToDefaults();
        UseLevelWall();
        app.m_seismicNotApplicable = 0;
        app.m_seismicA = 0.2;
        app.m_externalDelta = 20.0;
        app.m_externalDeltaUserSpecified = stored;
        RunLayout layout;
        layout.method = METHOD_AASHTO_2017;
        PrepareRun(engine, app, layout);
        RunExternalChecks(engine, app);
        return Results{app.m_kaExternal,         app.m_bearingFsStatic,    app.m_bearingFsSeismic,
                       app.m_slidingFsStatic[0], app.m_slidingFsSeismic[0], app.m_eccEoverLStatic[0],
                       app.m_eccEoverLSeismic[0]};
    };
    const Results chosen = run(1);
    const Results fromFile = run(0);
    EXPECT_LT(chosen.ka, 0.33);
    EXPECT_DOUBLE_EQ(fromFile.ka, chosen.ka);
    EXPECT_DOUBLE_EQ(fromFile.bearing, chosen.bearing);
    EXPECT_DOUBLE_EQ(fromFile.bearingSeismic, chosen.bearingSeismic);
    EXPECT_DOUBLE_EQ(fromFile.sliding, chosen.sliding);
    EXPECT_DOUBLE_EQ(fromFile.slidingSeismic, chosen.slidingSeismic);
    EXPECT_DOUBLE_EQ(fromFile.ecc, chosen.ecc);
    EXPECT_DOUBLE_EQ(fromFile.eccSeismic, chosen.eccSeismic);
}

} // namespace
