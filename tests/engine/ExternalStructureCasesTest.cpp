// Bearing, sliding and eccentricity at the base of each kind of structure
// and under the design methods with load combinations, static and seismic,
// against hand calculations; a superimposed wall also at an upper-tier level. The plain wall and its numbers are those of
// ExternalCaseTable.h; each structure below states what it changes.

#include "engine/ExternalCaseTable.h"

#include <cmath>
#include <ostream>
#include <string>

using namespace kolv::test;

namespace {

enum class Structure {
    Abutment,
    AbutmentHorizontalLoad,
    AbutmentLrfd,
    BenchCaseA,
    BenchCaseB,
    Trapezoidal,
    BackToBackMeeting,
    Ncma,
    Method5,
    Method5HalfEarthquakeFactor,
    Method6,
    Method6LightStaticThrust
};

// Sets the structure up on the level wall and returns the layout of its run.
RunLayout Configure(CQzApp& app, Structure structure)
{
    RunLayout run;
    switch (structure) {
    case Structure::Abutment:
    case Structure::AbutmentHorizontalLoad:
    case Structure::AbutmentLrfd:
        // A bridge abutment on the plain wall (Hd = 4.5 + 0.5 = 5, L = 4):
        // back footing h' = 1 m of fill (20 kN/m³) behind a spread footing
        // bf = 1.5 m, cf = 0.5 m, so d = 2 m <= L; footing load 50 kN/m dead
        // on the 1.5 m centred 1 m behind the face (within the block); seat
        // weight 50 kN/m at 1 m; 10 kPa dead surcharge; no horizontal load.
        //   Ka = 1/3; the thrusts act over h'' = h' + 5 = 6 m:
        //   F1 = 0.5 * 20 * 6² / 3 = 120 at 2 (moment 240).
        //   Fill behind the footing: (4 - 2) * 20 * 1 = 40 at (4 + 2) / 2 = 3.
        // ASD (AASHTO 98): F2 = 6 * 10 / 3 = 20 at 3 (moment 60); surcharge
        //   on the fill (4 - 2) * 10 = 20 at 3; footing load 50 at 1; the seat
        //   weight counts only under FHWA-NHI-10-024.
        // FHWA-NHI-10-024: EH 1.5, ES 1.5, EV 1.35 (bearing) and 1.0
        //   (sliding), phi_b 0.65, EH seismic 1.5, EQ 1.0. The factored
        //   footing load is seat 50 * 1.5 = 75 plus 50 * 1.5 = 75; surcharge
        //   15 kPa: F2 = 6 * 15 / 3 = 30, on the fill 2 * 15 = 30 at 3.
        app.m_geometryKind = GEOMETRY_COMPLEX;
        app.m_structureKind = STRUCTURE_BRIDGE_ABUTMENT;
        app.m_abutH = 4.5;
        app.m_abutHPrime = 1.0;
        app.m_abutD = 2.0;
        app.m_abutBf = 1.5;
        app.m_abutCf = 0.5;
        app.m_gammaAbutmentFill = 20.0;
        app.m_abutDeadSurcharge = 10.0;
        app.m_abutLiveSurcharge = 0.0;
        app.m_abutHasVerticalLoad = 1;
        app.m_abutFoundation = ABUT_ON_SPREAD_FOOTING;
        app.m_abutLoadDistance = 1.0;
        app.m_abutPvDead = 50.0;
        app.m_abutPvLive = 0.0;
        app.m_abutHasHorizontalLoad = 0;
        app.m_abutPh = 0.0;
        app.m_abutPvSw = 50.0;
        app.m_abutDSw = 1.0;
        app.m_abutB = 0.2;
        app.m_abutFw = 0.5;
        app.m_abutFh = 0.1;
        app.m_abutT = 0.5;
        if (structure == Structure::AbutmentLrfd) run.method = METHOD_FHWA_NHI_10_024;
        if (structure == Structure::AbutmentHorizontalLoad) {
            // The bridge's horizontal load, 10 kN/m at the bearings
            // fh + t = 0.6 m above the top, lb = 2 - 0.2 - 0.5 / 2 = 1.55 m
            // behind the face, over the block: the whole load at 5 + 0.6
            // = 5.6 m (moment 56). Seismic sliding adds the seat's inertia
            // 50 * kh = 12.5 kN/m to the driving force.
            app.m_abutHasHorizontalLoad = 1;
            app.m_abutPh = 10.0;
        }
        break;
    case Structure::BenchCaseA:
    case Structure::BenchCaseB:
        // Superimposed walls: upper tier H1 = 2 m with its base E1 = 0.2 m
        // (0.20001 in the model) below the bench, set back D = 2 m; lower
        // tier H2 = 2.5 m + E = 0.5 m; the bench slopes up at 1:2 (t = 0.5)
        // from the lower face; level above the upper tier; L = 5 m.
        // Case A, S2 = 0.5 <= D t = 1: bench rise h = 0.5, Hd = 5.5; Y = 3.5.
        //   Bench soil: triangle E1²/2/t = 0.040004 and rectangle
        //   (D - h/t) E1 = 0.20001: 0.240014 m² (4.80028 kN/m), at
        //   x = ((h - E1/3) 0.040004 + (h/t + D) 0.20001 / 2) / 0.240014 = 1.322214,
        //   y = (E1/2 0.20001 + E1/3 0.040004) / 0.240014 + Y = 3.594449.
        //   Void: (h - E1)²/t/2 = 0.089994 m² (1.79988 kN/m) at
        //   x = (h - E1)/3/t = 0.199993, y = Y - (h - E1)/3 = 3.400003.
        //   Base (a lower-tier level, offset 2): block 20 (5 - 2) 5.5 = 330
        //   at 3.5; column before the upper tier 20 (5.5 - 2.20001) 2 = 131.9996
        //   at 1; bench 4.80028 at 1.322214; void -1.79988 at 0.199993:
        //   V = 465, Mr = 1292.987. F1 = 0.5 * 20 * 5.5² / 3 = 100.8333 at 5.5/3
        //   (moment 184.8611).
        //   Inertia (hb = 5.5, w = 2.75 >= D): (5.5 - 2.20001) 2.75 * 20 = 181.4995
        //   at 1.649995; (2.75 - 2) 2.20001 * 20 = 33.00015 at 5.5 - 1.100005;
        //   bench 4.80028 at 3.594449; void -1.79988 at 3.400003: 217.5 kN/m,
        //   P_IR = 54.375, y_IR = 2.095671 (moment 113.9521);
        //   dP = 0.5 * 20 * 5.5² dK = 55.96703, half at 3.3 (moment 92.34560).
        // Case B, S2 = 1.5 > D t: h = D t = 1, Hd = 6; Y = 4.
        //   Bench soil E1²/2/t = 0.040004 m² (0.80008 kN/m) at x = D - E1/3/t
        //   = 1.86666, y = E1/3 + Y = 4.06667; void (h - E1)(D - E1/t)/2
        //   = 0.639984 m² (12.79968 kN/m) at x = 0.533327, y = 3.733337.
        //   Base: block 20 * 3 * 6 = 360 at 3.5; column 20 (6 - 2.20001) 2
        //   = 151.9996 at 1; bench 0.80008 at 1.86666; void -12.79968 at
        //   0.533327: V = 500, Mr = 1406.667. F1 = 0.5 * 20 * 36 / 3 = 120 at 2.
        //   Inertia (hb = 6, w = 3): 227.9994 at 1.899995, 44.0002 at 4.899995,
        //   0.80008 at 4.06667, -12.79968 at 3.733337: 260 kN/m, P_IR = 65,
        //   y_IR = 2.324102 (moment 151.0667); dP = 0.5 * 20 * 36 dK = 66.60539,
        //   half at 3.6 (moment 119.8897).
        app.m_geometryKind = GEOMETRY_COMPLEX;
        app.m_structureKind = STRUCTURE_SUPERIMPOSED;
        app.m_superH1 = 2.0;
        app.m_superH2 = 2.5;
        app.m_superOffset = 2.0;
        app.m_embedmentE1 = 0.2;
        app.m_superBackslope2 = std::atan(0.5) / kDegToRad;
        app.m_superBackslopeRise2 = structure == Structure::BenchCaseA ? 0.5 : 1.5;
        app.m_superBackslope1 = 0.0;
        app.m_superBackslopeRise1 = 0.0;
        app.m_superBatter = 0.0;
        app.m_superDeadSurcharge = app.m_superLiveSurcharge = 0.0;
        run.length = 5.0;
        break;
    case Structure::Trapezoidal:
        // A trapezoidal wall of the plain wall's height, level, with water
        // 2 m behind and 1 m in front: only a simple wall takes water, so
        // every value is that of the plain wall.
        app.m_geometryKind = GEOMETRY_COMPLEX;
        app.m_structureKind = STRUCTURE_TRAPEZOIDAL;
        app.m_trapH = 4.5;
        app.m_trapBatter = 0.0;
        app.m_trapBackslope = 0.0;
        app.m_trapBackslopeRise = 0.0;
        app.m_trapDeadSurcharge = app.m_trapLiveSurcharge = 0.0;
        app.m_waterExists = 1;
        app.m_waterHw1 = 1.0;
        app.m_waterHw2 = 2.0;
        break;
    case Structure::BackToBackMeeting:
        // Back-to-back walls of the plain wall's height, W = 7 m apart, with
        // L = 4 >= W/2: the reinforcement meets, which the run marks (see
        // RunWall). Neither wall is pushed by soil from behind; the inertia
        // of the zone stays.
        app.m_geometryKind = GEOMETRY_COMPLEX;
        app.m_structureKind = STRUCTURE_BACK_TO_BACK;
        app.m_b2bH = 4.5;
        app.m_b2bBatter = 0.0;
        app.m_b2bBackslope = 0.0;
        app.m_b2bBackslopeRise = 0.0;
        app.m_b2bDeadSurcharge = app.m_b2bLiveSurcharge = 0.0;
        app.m_b2bDistanceW = 7.0;
        app.m_b2bReinfLength = 4.0;
        break;
    case Structure::Ncma:
        // NCMA 1997 on the plain wall: facing units Wu = 0.3 m, Gu = 0.15 m,
        // 24 kN/m³. delta = min(30, 34) - 0 = 30; Coulomb with delta 30:
        //   Ka = sin² 120 / ((1 + sqrt 0.5)² sin 60) = 0.297173;
        //   F1 = 250 Ka = 74.29321, horizontal 64.33980 at 5/3 (moment
        //   107.2330); no vertical part.
        //   Block behind the units 20 * 3.7 * 5 = 370 at 1.85 + 0.3 = 2.15;
        //   units 24 * 0.3 * 5 = 36 at 0.15: V = 406, Mr = 800.9.
        // Seismic: kh = A/2 = 0.1 (theta 5.7106); zone w = H/2:
        //   (0.3 * 24 + 2.2 * 20) 5 = 256 at 2.5, P_IR = 25.6 (moment 64).
        app.m_blockDepthWu = 0.3;
        app.m_blockGu = 0.15;
        app.m_blockUnitWeight = 24.0;
        run.method = METHOD_NCMA_1997;
        break;
    case Structure::Method5:
        // AASHTO 2017 on the plain wall, A = 0.5 and EH static 1.0 so that
        // the first combination governs: EV 1.35 (bearing) and 1.0
        // (sliding), phi_b 0.65, EQ 1.0, EH seismic 1. kh = 0.5 (above 0.45
        // as it stands), theta = 26.5651: Kae = 0.889958; the whole seismic
        // thrust dP = 0.5 * 20 * 25 Kae = 222.4894; P_IR = 0.5 * 250 = 125
        // at 2.5 (moment 312.5).
        app.m_seismicA = 0.5;
        app.m_lfEhStatic = 1.0;
        run.method = METHOD_AASHTO_2017;
        break;
    case Structure::Method5HalfEarthquakeFactor:
        // The method 5 wall with EQ = 0.5: the seismic thrust and the
        // inertia each take the factor once.
        app.m_seismicA = 0.5;
        app.m_lfEhStatic = 1.0;
        app.m_lfEqExternal = 0.5;
        run.method = METHOD_AASHTO_2017;
        break;
    case Structure::Method6:
        // Stiffness Method 2020 on the plain wall, A = 0.2, the default
        // factors (EH 1.5, EV 1.35 bearing, 1.0 sliding, phi_b 0.65, EQ 1.0):
        // P_IR = 62.5 at 2.5; Kae = 0.518348, dK = 0.185015.
        run.method = METHOD_STIFFNESS_2020;
        break;
    case Structure::Method6LightStaticThrust:
        // Stiffness Method 2020 with A = 0.5 and EH static 0.5, so that the
        // static thrust of the third combination is small: kh = 0.5, theta
        // = 26.5651, Kae = 0.889958, dK = 0.556624; P_IR = 125 at 2.5 (moment
        // 312.5).
        app.m_seismicA = 0.5;
        app.m_lfEhStatic = 0.5;
        run.method = METHOD_STIFFNESS_2020;
        break;
    }
    return run;
}

class StructureCaseTest : public EngineTest {
protected:
    void RunWall(Structure structure)
    {
        UseLevelWall();
        app.m_seismicNotApplicable = 0;
        app.m_seismicA = 0.2;
        const RunLayout run = Configure(app, structure);
        PrepareRun(engine, app, run);
        // The analysis run marks back-to-back walls whose reinforcement meets.
        if (structure == Structure::BackToBackMeeting) engine.m_lengthAtHalfDistance = 1;
        RunExternalChecks(engine, app);
    }
};

auto RowName = [](const auto& info) { return std::string(info.param.name); };

// A row whose hand value waits for an engine mend names the mend; the row
// stays in the table with the value the mended engine must give.
#define SKIP_WHILE_PENDING(awaits) \
    if (awaits) GTEST_SKIP() << "awaits the mend of " << awaits

// ---- Bearing capacity: e = L/2 - (Mr - Mo) / V, B' = L - 2|e|,
// q-ult = 0.5 B' 20 N_gamma (times phi_b under the LRFD methods).

struct BearingRow {
    const char* name;
    Structure structure;
    BearingValues staticValues;
    BearingValues seismicValues;
    const char* seismicAwaits;
};

// Test lists show a row by its name.
void PrintTo(const BearingRow& row, std::ostream* os) { *os << row.name; }

const BearingRow kBearing[] = {
    // Static: V = 400 + 40 + 20 + 50 = 510; Mr = 800 + 120 + 60 + 50 = 1030;
    //   Mo = 240 + 60 = 300: e = 2 - 730 / 510 = 0.568627, B' = 2.862745,
    //   q-ult = 641.3266, sigma = 178.1507: 3.599911.
    // Seismic: the thrusts act at h/3 and h/2 of h = 5: Mo = 120 * 5/3 + 20 * 2.5
    //   + 156.25 + 69.3806 = 475.6306: e = 0.913001, B' = 2.173998: 2.076082.
    {"Abutment", Structure::Abutment, {510.0, 0.5686275, 3.599911}, {510.0, 0.9130012, 2.076082}, nullptr},
    // Static: weights 1.35 * 440 = 594 (moment 1242); surcharge 30 at 3; the
    //   footing load less the seat 150 - 75 = 75 at 1; the seat 75 at 1:
    //   V = 774, Mr = 1482; Mo = 30 * 3 + 1.5 * 240 = 450: e = 2 - 1032 / 774
    //   = 0.666667, B' = 2.666667, q-ult = 0.65 * 224.0251 B' = 388.3101,
    //   sigma = 290.25: 1.337847.
    // Seismic: the seat weight enters once, factored as above:
    //   V = 774, Mr = 1482; Mo = 69.3806 + 156.25 + 30 * 2.5 + 1.5 * 120 * 5/3
    //   = 600.6306: e = 2 - 881.3694 / 774 = 0.861280, B' = 2.277440,
    //   q-ult = 331.6324, sigma = 339.8552: 0.975805.
    // Static: Mo = 300 + 56 = 356: e = 2 - 674 / 510 = 0.678431, B' = 2.643137,
    //   q-ult = 592.1290, sigma = 192.9525: 3.068781.
    // Seismic (no seat inertia in bearing): Mo = 475.6306 + 56 = 531.6306:
    //   e = 1.022805, B' = 1.954390, sigma = 260.9510: 1.677833.
    {"AbutmentHorizontalLoad", Structure::AbutmentHorizontalLoad, {510.0, 0.6784314, 3.068781},
     {510.0, 1.022805, 1.677833}, nullptr},
    {"AbutmentLrfd", Structure::AbutmentLrfd, {774.0, 0.6666667, 1.337847}, {774.0, 0.8612799, 0.9758049},
     nullptr},
    // Static: V = 465, Mr = 1292.987, Mo = 184.8611: e = 2.5 - 1108.126 / 465
    //   = 0.116934, B' = 4.766131, q-ult = 1067.733, sigma = 97.56340: 10.94399.
    // Seismic: Mo = 184.8611 + 113.9521 + 92.3456 = 391.1588: e = 0.560585,
    //   B' = 3.878829: 7.248448.
    {"SuperimposedBenchA", Structure::BenchCaseA, {465.0, 0.1169343, 10.94399}, {465.0, 0.5605853, 7.248448}, nullptr},
    // Static: V = 500, Mr = 1406.667, Mo = 240: e = 2.5 - 1166.667 / 500
    //   = 0.166667, B' = 4.666667: 9.757536.
    // Seismic: Mo = 240 + 151.0667 + 119.8897 = 510.9563: e = 0.708579,
    //   B' = 3.582841: 5.751508.
    {"SuperimposedBenchB", Structure::BenchCaseB, {500.0, 0.1666666, 9.757536}, {500.0, 0.7085793, 5.751508}, nullptr},
    // As the plain wall: V = 400, Mr = 800, Mo = 138.8889: e = 0.347222,
    //   B' = 3.305556, q-ult = 740.5275, sigma = 121.0084: 6.119635.
    // Seismic: Mo = 138.8889 + 225.6306 = 364.5195: e = 0.911299,
    //   B' = 2.177403: 2.655303.
    {"TrapezoidalWithoutWater", Structure::Trapezoidal, {400.0, 0.3472222, 6.119635}, {400.0, 0.9112987, 2.655303},
     nullptr},
    // Static (base length 4 of the back-to-back input): no thrust, V = 400,
    //   Mr = 800, Mo = 0: e = 0, B' = 4, q-ult = 896.1002, sigma = 100: 8.961002.
    // Seismic: no seismic thrust, the inertia stays: Mo = 156.25:
    //   e = 2 - 643.75 / 400 = 0.390625, B' = 3.21875, q-ult = 721.0806,
    //   sigma = 124.2718: 5.802393.
    {"BackToBackMeeting", Structure::BackToBackMeeting, {400.0, 0.0, 8.961002}, {400.0, 0.390625, 5.802393},
     nullptr},
    // Static: e = 2 - (800.9 - 107.2330) / 406 = 0.291461, B' = 3.417079;
    //   q-ult adds the embedment: 224.0251 B' + 20 * 0.5 * 18.40114 = 949.5226
    //   (no resistance factor), sigma = 118.8149: 7.991610.
    // Seismic: the thrust leans at delta = 30 and the ground stays level
    //   (i = 0), as in sliding and eccentricity: Mononobe-Okabe with
    //   theta = 5.7106: X = sin 60 sin 24.2894 / cos 35.7106 = 0.438727,
    //   Kae = cos² 24.2894 / (cos 5.7106 cos 35.7106 (1 + sqrt X)²)
    //   = 0.830795 / (0.807946 * 2.763457) = 0.372099; Ka0 = 0.297173;
    //   dP = 250 * 0.074926 = 18.73153 over hN = 5, half of it at 0.6 h:
    //   9.365766 cos 30 * 3 = 24.33297.
    //   Mo = 64 + 24.33297 + 107.2330 = 195.5660: e = 2 - 605.3340 / 406
    //   = 0.509029, B' = 2.981941, q-ult = 224.0251 B' + 184.0114 = 852.0410,
    //   sigma = 136.1529: 6.257971.
    {"Ncma", Structure::Ncma, {406.0, 0.2914606, 7.991610}, {406.0, 0.5090295, 6.257971}, nullptr},
    // Static: V = 1.35 * 400 = 540, Mr = 1080, Mo = 1.0 * 138.8889:
    //   e = 0.257202, B' = 3.485597, q-ult = 0.65 * 224.0251 B' = 507.5597,
    //   sigma = 154.9233: 3.276201.
    // Seismic, delta = 0 (no vertical parts): V0 = 540, Mr0 = 1080, Mo0 = 0;
    //   static thrust S3 = 83.3333 (times EH 1.0), a0 = 5/3.
    //   1: Mo = 5 * 222.4894 / 3 + 125 / 2 * 2.5 = 527.0656 (Mr/Mo 2.049081)
    //   2: Mo = 0.5 * 222.4894 * 5/3 + 312.5 = 497.9078 (2.169076)
    //   3: Mo = 83.3333 * 5/3 + 312.5 = 451.3889 (2.392615)
    //   1 governs: e = 2 - 552.9344 / 540 = 0.976047, B' = 2.047905,
    //   q-ult = 298.2083, sigma = 263.6841: 1.130930.
    {"Method5Combination1", Structure::Method5, {540.0, 0.2572016, 3.276201}, {540.0, 0.9760475, 1.130930}, nullptr},
    // Static as above. Seismic, EQ = 0.5 on every moment of the three
    //   combinations (their order stays): 1 governs with Mo = 0.5 * 527.0657
    //   = 263.5328: e = 2 - 816.4672 / 540 = 0.488024, B' = 3.023952,
    //   q-ult = 0.65 * 224.0251 B' = 440.3368, sigma = 178.5742: 2.465847.
    {"Method5HalfEarthquakeFactor", Structure::Method5HalfEarthquakeFactor, {540.0, 0.2572016, 3.276201},
     {540.0, 0.4880238, 2.465847}, nullptr},
    // Static: Mo = 1.5 * 138.8889 = 208.3333: e = 0.385802, B' = 3.228395: 2.810539.
    // Seismic, dP = 46.25374 (the increment under this method), S3 = 125:
    //   1: Mo = 5 * 46.25374 / 3 + 78.125 = 155.2146 (6.958110)
    //   2: Mo = 0.5 * 46.25374 * 5/3 + 156.25 = 194.7948 (5.544296)
    //   3: Mo = 125 * 5/3 + 156.25 = 364.5833 (2.962286)
    //   3 governs: e = 2 - 715.4167 / 540 = 0.675154, B' = 2.649691,
    //   q-ult = 385.8382, sigma = 203.7973: 1.893245.
    {"Method6Combination3", Structure::Method6, {540.0, 0.3858024, 2.810539}, {540.0, 0.6751543, 1.893245}, nullptr},
    // Static: Mo = 0.5 * 138.8889 = 69.44444: e = 2 - 1010.556 / 540 = 0.128601,
    //   B' = 3.742798, q-ult = 545.0124, sigma = 144.2771: 3.777540.
    // Seismic, dP = 250 * 0.556624 = 139.1561, S3 = 41.66667:
    //   1: Mo = 5 * 139.1561 / 3 + 156.25 = 388.1768 (2.782238)
    //   2: Mo = 0.5 * 139.1561 * 5/3 + 312.5 = 428.4634 (2.520635)
    //   3: Mo = 41.66667 * 5/3 + 312.5 = 381.9444 (2.827636)
    //   2 governs: e = 2 - 651.5366 / 540 = 0.793451, B' = 2.413099,
    //   q-ult = 351.3865, sigma = 223.7787: 1.570241.
    {"Method6Combination2", Structure::Method6LightStaticThrust, {540.0, 0.1286008, 3.777540},
     {540.0, 0.7934507, 1.570241}, nullptr},
};

class StructureBearing : public StructureCaseTest, public ::testing::WithParamInterface<BearingRow> {};

TEST_P(StructureBearing, Static)
{
    RunWall(GetParam().structure);
    ExpectBearingStatic(app, GetParam().staticValues, kHandTolerance);
}

TEST_P(StructureBearing, Seismic)
{
    SKIP_WHILE_PENDING(GetParam().seismicAwaits);
    RunWall(GetParam().structure);
    ExpectBearingSeismic(app, GetParam().seismicValues, kHandTolerance);
}

INSTANTIATE_TEST_SUITE_P(Structures, StructureBearing, ::testing::ValuesIn(kBearing), RowName);

// ---- Direct sliding at the base.

struct SlidingRow {
    const char* name;
    Structure structure;
    SlidingValues staticValues;
    SlidingValues seismicValues;
};

// Test lists show a row by its name.
void PrintTo(const SlidingRow& row, std::ostream* os) { *os << row.name; }

const SlidingRow kSliding[] = {
    // D = P_s + P_q = 120 + 20 = 140; N = 400 + 40 + 20 + 50 (the footing
    //   load as entered) = 510, R = 510 tan 30 = 294.4487: 2.103205.
    // Seismic: D = 62.5 + 140 + 23.12687 = 225.6269: 1.305025.
    {"Abutment", Structure::Abutment, {294.4487, 140.0, 2.103205}, {294.4487, 225.6269, 1.305025}},
    // D = 140 + 10 = 150: 1.962991.
    // Seismic: I = 62.5 + 12.5 = 75; D = 75 + 163.1269 + 10 = 248.1269: 1.186686.
    {"AbutmentHorizontalLoad", Structure::AbutmentHorizontalLoad, {294.4487, 150.0, 1.962991},
     {294.4487, 248.1269, 1.186686}},
    // Geogrid: the seat weight is not in N. N = 1.0 * 440 + 50 * 1.5/1.5
    //   + 15/1.5 * 2 = 510, R = 294.4487; D = 1.5 (30/1.5 + 120) = 210: 1.402137.
    // Seismic: demand (23.12687 + 62.5) EQ + (225.6269 - 62.5 - 23.12687) 1.5
    //   = 295.6269: 0.996015.
    {"AbutmentLrfd", Structure::AbutmentLrfd, {294.4487, 210.0, 1.402137}, {294.4487, 295.6269, 0.9960147}},
    // N = 465, R = 268.4679; D = 100.8333: 2.662492.
    //   Seismic: D = 54.375 + 100.8333 + 27.98351 = 183.1918: 1.465502.
    {"SuperimposedBenchA", Structure::BenchCaseA, {268.4679, 100.8333, 2.662492}, {268.4679, 183.1918, 1.465502}},
    // N = 500, R = 288.6752; D = 120: 2.405627.
    //   Seismic: D = 65 + 120 + 33.30269 = 218.3027: 1.322362.
    {"SuperimposedBenchB", Structure::BenchCaseB, {288.6752, 120.0, 2.405627}, {288.6752, 218.3027, 1.322362}},
    // As the plain wall: R = 230.9401, D = 83.33333: 2.771282.
    //   Seismic: D = 62.5 + 83.33333 + 23.12687 = 168.9602: 1.366832.
    {"TrapezoidalWithoutWater", Structure::Trapezoidal, {230.9401, 83.33333, 2.771282}, {230.9401, 168.9602, 1.366832}},
    // Static: the thrusts fall to a token P_H = 0.0001: D = 0.0001,
    //   R = 230.9401: 2309401. Seismic: P_H = 0, no seismic thrust: D = I = 62.5:
    //   3.695042.
    {"BackToBackMeeting", Structure::BackToBackMeeting, {230.9401, 0.0001, 2309401.0}, {230.9401, 62.5, 3.695042}},
    // N = 406 (with the units), R = min(406 tan 30, 406 tan 34) = 234.4042;
    //   D = 64.33980: 3.643223.
    // Seismic: the closed form with delta 30 and i = 0: Kae = 0.372099,
    //   Ka0 = 0.297173; dP = (0.8 * 5 - 0.3 * 5) 0.074926 * 20 * 5 = 18.73153;
    //   P_H = 74.29321 + 9.365766 = 83.65898; D = 25.6 + 83.65898 cos 30
    //   = 98.05079: 2.390641.
    {"Ncma", Structure::Ncma, {234.4042, 64.33980, 3.643223}, {234.4042, 98.05079, 2.390641}},
    // Static: R = 400 tan 30 = 230.9401, D = 1.0 * 83.3333: 2.771282.
    // Seismic (EH seismic 1): dP = 222.4894 (the whole thrust), the soil
    //   thrust on Kae: 83.3333 * 3 * 0.889958 = 222.4894; P_H = 111.2447
    //   + 222.4894; I = 125; D_k = 458.7341; B = D_k - I - 111.2447 = 222.4894;
    //   A = 83.3333 (static soil thrust times EH 1.0); R = N = 400 tan 30.
    //   F1 = R / (I/2 + B) = 0.810346; F2 = R / (B/2 + I) = 0.977546;
    //   F3 = R / (A + I) = 1.108513: 0.810346, D = R / F1 = 284.9894.
    {"Method5Combination1", Structure::Method5, {230.9401, 83.33333, 2.771282}, {230.9401, 284.9894, 0.8103465}},
    // Seismic with EQ = 0.5: the thrusts in B and the inertia each take it
    //   once: B = 0.5 * 222.4894 = 111.2447, I EQ = 62.5; A = 83.3333.
    //   F1 = R / (31.25 + 111.2447) = 1.620693; F2 = R / (55.62235 + 62.5)
    //   = 1.955092; F3 = R / (83.3333 + 62.5) = 1.583589: 1.583589,
    //   D = 145.8333.
    {"Method5HalfEarthquakeFactor", Structure::Method5HalfEarthquakeFactor, {230.9401, 83.33333, 2.771282},
     {230.9401, 145.8333, 1.583589}},
    // Static: D = 1.5 * 83.3333 = 125: 1.847521.
    // Seismic: dP = 46.25374 (the increment), soil thrust on Kae 129.5871;
    //   D_k = 62.5 + 23.12687 + 129.5871 = 215.2139; B = 129.5871; A = 125.
    //   F1 = R / (31.25 + 129.5871) = 1.435864; F2 = R / (64.79353 + 62.5)
    //   = 1.814233; F3 = R / (125 + 62.5) = 1.231681: 1.231681, D = 187.5.
    {"Method6Combination3", Structure::Method6, {230.9401, 125.0, 1.847521}, {230.9401, 187.5, 1.231681}},
    // Static: D = 0.5 * 83.3333 = 41.66667: 5.542564.
    // Seismic: dP = 139.1561 (the increment), soil thrust on Kae 222.4894;
    //   D_k = 125 + 69.57803 + 222.4894 = 417.0674; B = 222.4894; A = 41.66667.
    //   F1 = R / (62.5 + 222.4894) = 0.810346; F2 = R / (111.2447 + 125)
    //   = 0.977546; F3 = R / (41.66667 + 125) = 1.385641: 0.810346, D = 284.9894.
    {"Method6Combination1", Structure::Method6LightStaticThrust, {230.9401, 41.66667, 5.542564},
     {230.9401, 284.9894, 0.8103465}},
};

class StructureSliding : public StructureCaseTest, public ::testing::WithParamInterface<SlidingRow> {};

TEST_P(StructureSliding, Static)
{
    RunWall(GetParam().structure);
    ExpectSlidingStatic(app, GetParam().staticValues, kHandTolerance);
}

TEST_P(StructureSliding, Seismic)
{
    RunWall(GetParam().structure);
    ExpectSlidingSeismic(app, GetParam().seismicValues, kHandTolerance);
}

INSTANTIATE_TEST_SUITE_P(Structures, StructureSliding, ::testing::ValuesIn(kSliding), RowName);

// ---- Eccentricity at the base: xr = (Mr - Mo) / V, e/L = (L/2 - xr) / L.

struct EccentricityRow {
    const char* name;
    Structure structure;
    EccentricityValues staticValues;
    EccentricityValues seismicValues;
};

// Test lists show a row by its name.
void PrintTo(const EccentricityRow& row, std::ostream* os) { *os << row.name; }

const EccentricityRow kEccentricity[] = {
    // V = 510, Mr = 1030, Mo = 300: e/L = (2 - 730 / 510) / 4 = 0.142157.
    // Seismic (arms over h'' as in the static check): Mo = 300 + 69.3806
    //   + 156.25 = 525.6306: e/L = 0.252760.
    {"Abutment", Structure::Abutment, {510.0, 1030.0, 300.0, 0.1421569}, {510.0, 1030.0, 525.6306, 0.2527601}},
    // Mo = 300 + 56 = 356: e/L = (2 - 674 / 510) / 4 = 0.169608.
    // Seismic (the seat's inertia stays out of the moments): Mo = 525.6306
    //   + 56 = 581.6306: e/L = 0.280211.
    {"AbutmentHorizontalLoad", Structure::AbutmentHorizontalLoad, {510.0, 1030.0, 356.0, 0.1696078},
     {510.0, 1030.0, 581.6306, 0.2802111}},
    // V = 1.0 * 440 + 50 + 20 = 510 (no seat weight with geogrid), Mr = 1030;
    //   Mo = 1.5 (30/1.5 * 3 + 120 * 2) = 450: e/L = 0.215686.
    // Seismic: Mo = 1.0 (69.3806 + 156.25) + 1.5 * 300 = 675.6306: e/L = 0.326289.
    {"AbutmentLrfd", Structure::AbutmentLrfd, {510.0, 1030.0, 450.0, 0.2156863}, {510.0, 1030.0, 675.6306, 0.3262895}},
    // e/L = (2.5 - 1108.126 / 465) / 5 = 0.0233869. Seismic: Mo = 391.1588: 0.112117.
    {"SuperimposedBenchA", Structure::BenchCaseA, {465.0, 1292.987, 184.8611, 0.02338686},
     {465.0, 1292.987, 391.1588, 0.1121171}},
    // e/L = (2.5 - 1166.667 / 500) / 5 = 0.0333333. Seismic: Mo = 510.9563: 0.141716.
    {"SuperimposedBenchB", Structure::BenchCaseB, {500.0, 1406.667, 240.0, 0.03333332},
     {500.0, 1406.667, 510.9563, 0.1417159}},
    // As the plain wall: e/L = 0.0868056. Seismic: Mo = 364.5195: 0.227825.
    {"TrapezoidalWithoutWater", Structure::Trapezoidal, {400.0, 800.0, 138.8889, 0.08680554},
     {400.0, 800.0, 364.5195, 0.2278247}},
    // Static: token thrusts 0.00001 at 5/3 and 2.5: Mo = 4.166667e-5, e/L = 0.
    // Seismic: no seismic thrust: Mo = 156.25: e/L = (2 - 643.75 / 400) / 4
    //   = 0.0976563.
    {"BackToBackMeeting", Structure::BackToBackMeeting, {400.0, 800.0, 4.166667e-5, 0.0},
     {400.0, 800.0, 156.25, 0.09765625}},
    // e/L = (2 - 693.6670 / 406) / 4 = 0.0728651.
    // Seismic: PAE = 18.73153 (as in sliding) at yN = (0.4 * 5 * 5 - 0.1 * 25)
    //   / (0.8 * 5 - 0.3 * 5) = 3: Mo = 107.2330 + 9.365766 cos 30 * 3 + 64
    //   = 195.5660: e/L = 0.127257.
    {"Ncma", Structure::Ncma, {406.0, 800.9, 107.2330, 0.07286515}, {406.0, 800.9, 195.5660, 0.1272574}},
    // Static: V = 1.0 * 400, Mr = 800, Mo = 1.0 * 138.8889: e/L = 0.0868056.
    // Seismic: the whole thrust PAE = 222.4894, T3 = 83.3333, a1 = 5/3:
    //   1: Mo = 370.8156 + 156.25 = 527.0656 (Mr/Mo 1.517838)
    //   2: Mo = 185.4078 + 312.5 = 497.9078 (1.606723)
    //   3: Mo = 138.8889 + 312.5 = 451.3889 (1.772308)
    //   1 governs: e/L = (2 - 272.9344 / 400) / 4 = 0.329416.
    {"Method5Combination1", Structure::Method5, {400.0, 800.0, 138.8889, 0.08680554},
     {400.0, 800.0, 527.0656, 0.3294160}},
    // Seismic with EQ = 0.5 on the thrust and the inertia of each
    //   combination: 1 governs with Mo = 0.5 * 527.0657 = 263.5328:
    //   e/L = (2 - 536.4672 / 400) / 4 = 0.164708.
    {"Method5HalfEarthquakeFactor", Structure::Method5HalfEarthquakeFactor, {400.0, 800.0, 138.8889, 0.08680554},
     {400.0, 800.0, 263.5328, 0.1647080}},
    // Static: Mo = 208.3333: e/L = 0.130208.
    // Seismic: this check takes the whole thrust under both methods:
    //   PAE = 250 * 0.518348 = 129.5871, T3 = 125:
    //   1: Mo = 215.9785 + 78.125 = 294.1034 (2.720131)
    //   2: Mo = 107.9892 + 156.25 = 264.2392 (3.027560)
    //   3: Mo = 208.3333 + 156.25 = 364.5833 (2.194286)
    //   3 governs: e/L = (2 - 435.4167 / 400) / 4 = 0.227865.
    {"Method6Combination3", Structure::Method6, {400.0, 800.0, 208.3333, 0.1302083},
     {400.0, 800.0, 364.5833, 0.2278646}},
    // Static: Mo = 69.44444: e/L = (2 - 730.5556 / 400) / 4 = 0.0434028.
    // Seismic: PAE = 222.4894, T3 = 41.66667: combinations 1 and 2 as in the
    //   method 5 row, 3: Mo = 69.44444 + 312.5 = 381.9444 (2.094546):
    //   1 governs, e/L = 0.329416.
    {"Method6Combination1", Structure::Method6LightStaticThrust, {400.0, 800.0, 69.44444, 0.04340277},
     {400.0, 800.0, 527.0656, 0.3294160}},
};

class StructureEccentricity : public StructureCaseTest, public ::testing::WithParamInterface<EccentricityRow> {};

TEST_P(StructureEccentricity, Static)
{
    RunWall(GetParam().structure);
    ExpectEccentricityStatic(app, GetParam().staticValues, kHandTolerance);
}

TEST_P(StructureEccentricity, Seismic)
{
    RunWall(GetParam().structure);
    ExpectEccentricitySeismic(app, GetParam().seismicValues, kHandTolerance);
}

INSTANTIATE_TEST_SUITE_P(Structures, StructureEccentricity, ::testing::ValuesIn(kEccentricity), RowName);

// The NCMA seismic bearing check takes the coefficients of the Ncma bearing
// row: Kae = 0.372099 (delta 30, i = 0, theta 5.7106) and Ka0 = 0.297173,
// the static Coulomb Ka of the wall; the thrust increment 18.73153 kN/m.
TEST_F(StructureCaseTest, NcmaSeismicBearingKeepsTheSlopeAngle)
{
    RunWall(Structure::Ncma);
    ExpectHand(engine.m_seismicKae, 0.3720991, kHandTolerance, "Kae");
    ExpectHand(app.m_kaeZero, 0.2971729, kHandTolerance, "Ka0");
    ExpectHand(engine.m_seismicThrustIncrement, 18.73153, kHandTolerance, "dP");
}

// Bench case A at the layer 3.5 m above the base: Hk = 5.5 - 3.5 = 2 <= the
// upper tier's 2 + 0.20001, so the level lies in the upper tier: no offset,
// the upper tier's own column of L = 5 m, the ground level with its top.
// Geogrid rho = 21.33 with Rc = 1: mu = tan 21.33 = 0.3904871.
//   Block 20 * 5 * 2 = 200 at 2.5 (moment 500); thrust 0.5 * 20 * 2² / 3
//   = 13.33333 at 2/3 (moment 8.888889).
//   Inertia (hb = 2, w = 1): the upper-tier column 2 * 1 * 20 = 40 at 1:
//   P_IR = 10 (moment 10); dP = 0.5 * 20 * 2² dK = 7.400599.
TEST_F(StructureCaseTest, SuperimposedUpperTierLevel)
{
    RunWall(Structure::BenchCaseA);
    const int k = 4;
    // Sliding: R = 200 mu = 78.09741; D = 13.33333: 5.857307.
    //   Seismic: D = 10 + 13.33333 + 3.700299 = 27.03363: 2.888898.
    ExpectHand(app.m_slidingResistStatic[k], 78.09741, kHandTolerance, "R");
    ExpectHand(app.m_slidingFsStatic[k], 5.857307, kHandTolerance, "ratio");
    ExpectHand(app.m_slidingDriveSeismic[k], 27.03363, kHandTolerance, "seismic D");
    ExpectHand(app.m_slidingFsSeismic[k], 2.888898, kHandTolerance, "seismic ratio");
    // Eccentricity: e/L = (2.5 - (500 - 8.888889) / 200) / 5 = 0.008888889.
    //   Seismic: Mo = 8.888889 + 0.6 * 2 * 3.700299 + 10 = 23.32925:
    //   e/L = (2.5 - 476.6708 / 200) / 5 = 0.02332925.
    ExpectHand(app.m_eccEoverLStatic[k], 0.008888889, kHandTolerance, "e/L");
    ExpectHand(app.m_eccDetailSeismic2.array[0][k], 23.32925, kHandTolerance, "seismic Mo");
    ExpectHand(app.m_eccEoverLSeismic[k], 0.02332925, kHandTolerance, "seismic e/L");
}

} // namespace
