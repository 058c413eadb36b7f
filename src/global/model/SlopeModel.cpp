#include "global/model/SlopeModel.h"

#include "global/model/FirstNotANumber.h"
#include "state/CQzApp.h"
#include "state/Codes.h"
#include "state/Units.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kAbsent = 1000000.0;  // a load range that is not there, toe-relative
constexpr double kNoStratum = -900.0;  // level of a row that does not exist, terrain frame
constexpr int kPts = kSlipProfilePoints;

// Linear interpolation with the model's guard on the denominator.
double Lerp(double x0, double y0, double x1, double y1, double x)
{
    double dx = x1 - x0;
    if (std::fabs(dx) < 0.000001) dx = dx < 0.0 ? -0.000001 : 0.000001;
    return y0 + (x - x0) * (y1 - y0) / dx;
}

// Level of an 11-point boundary at x: before its first point the extension
// of its first segment, beyond its last point its last level. `leftClosed`
// picks X[j-1] <= x < X[j] (strata) or X[j-1] < x <= X[j] (water line).
double BoundaryAt(const double* bx, const double* by, double x, bool leftClosed)
{
    if (x < bx[0] || (!leftClosed && x == bx[0])) return Lerp(bx[0], by[0], bx[1], by[1], x);
    for (int j = 1; j < 11; ++j) {
        const bool in = leftClosed ? (bx[j - 1] <= x && x < bx[j]) : (bx[j - 1] < x && x <= bx[j]);
        if (in) return Lerp(bx[j - 1], by[j - 1], bx[j], by[j], x);
    }
    return by[10];
}

struct Point {
    double x = 0.0;
    double row[3] = {}; // ground surface, reinforced soil's bottom and back, stratum 1
};

struct Kind {
    double hd = 0.0;       // model wall height from the toe
    double batterDeg = 0.0;
    double betaDeg = 0.0, rise = 0.0;
    double stepX = 0.0, stepH = 0.0; // X and w: a step in the surface behind the facing
    double q = 0.0;        // uniform surcharge, kPa
    int stripFlag = 0, isoFlag = 0, horizFlag = 0;
    const double* zoneL = nullptr;
    const double* zoneY = nullptr;
};

Kind KindOf(const CQzApp& app, int structure)
{
    Kind k;
    const double e = app.m_embedment;
    k.zoneL = app.m_rorZoneL;
    k.zoneY = app.m_rorZoneY;
    switch (structure) {
    case 0: // simple wall
        k.hd = app.m_wallHeight + e;
        k.batterDeg = app.m_batter;
        k.betaDeg = app.m_backslope;
        k.rise = app.m_backslopeRise;
        k.q = app.m_deadSurcharge + app.m_liveSurcharge;
        k.stripFlag = app.m_hasStripLoad;
        k.isoFlag = app.m_hasIsolatedLoad;
        k.horizFlag = app.m_hasHorizontalLoad;
        break;
    case STRUCTURE_BRIDGE_ABUTMENT:
        k.hd = app.m_abutH + e;
        k.stepX = std::fabs(app.m_abutD - app.m_rorDefaultExtent) < 0.001 ? app.m_abutD - 0.05 : app.m_abutD;
        k.stepH = app.m_abutHPrime;
        k.q = app.m_abutDeadSurcharge + app.m_abutLiveSurcharge;
        k.stripFlag = app.m_abutFoundation == 0 ? app.m_abutHasVerticalLoad : 0;
        k.horizFlag = app.m_abutHasHorizontalLoad;
        break;
    case STRUCTURE_SUPERIMPOSED: {
        const double d = app.m_superOffset;
        const double b2 = app.m_superBackslope2 * kDegToRadFine;
        const double s = d * std::tan(b2) < app.m_superBackslopeRise2 ? d * std::tan(b2) : app.m_superBackslopeRise2;
        k.hd = app.m_superH1 + e + app.m_superH2 + s;
        k.betaDeg = app.m_superBackslope1;
        k.rise = app.m_superBackslopeRise1;
        k.stepX = d;
        k.q = app.m_superDeadSurcharge + app.m_superLiveSurcharge;
        k.stripFlag = app.m_superHasStripLoad;
        k.isoFlag = app.m_superHasIsolatedLoad;
        k.horizFlag = app.m_superHasHorizontalLoad;
        break;
    }
    case STRUCTURE_TRAPEZOIDAL:
        k.hd = app.m_trapH + e;
        k.batterDeg = app.m_trapBatter;
        k.betaDeg = app.m_trapBackslope;
        k.rise = app.m_trapBackslopeRise;
        k.q = app.m_trapDeadSurcharge + app.m_trapLiveSurcharge;
        k.stripFlag = app.m_trapHasStripLoad;
        k.isoFlag = app.m_trapHasIsolatedLoad;
        k.horizFlag = app.m_trapHasHorizontalLoad;
        k.zoneL = app.m_rorZoneLTrapezoidal;
        k.zoneY = app.m_rorZoneYTrapezoidal;
        break;
    default: // back-to-back walls
        k.hd = app.m_b2bH + e;
        k.batterDeg = app.m_b2bBatter;
        k.betaDeg = app.m_b2bBackslope;
        k.rise = app.m_b2bBackslopeRise;
        k.q = app.m_b2bDeadSurcharge + app.m_b2bLiveSurcharge;
        k.stripFlag = app.m_b2bHasStripLoad;
        k.isoFlag = app.m_b2bHasIsolatedLoad;
        k.horizFlag = app.m_b2bHasHorizontalLoad;
        break;
    }
    return k;
}

// The structure kind of the model: 0 the simple wall, else the special
// structure's code (any code beyond trapezoidal is a pair of back-to-back walls).
int StructureOf(const CQzApp& app)
{
    if (app.m_geometryKind != GEOMETRY_COMPLEX) return 0;
    return app.m_structureKind >= 1 && app.m_structureKind <= 3 ? app.m_structureKind : STRUCTURE_BACK_TO_BACK;
}

// The backslope behind the top of the facing: its rise S and run v. One of
// 1.5 degrees or less counts as level.
struct Backslope {
    double rise = 0.0;
    double run = 0.0001;
};
Backslope BackslopeOf(const Kind& k)
{
    Backslope b;
    if (k.betaDeg > 1.5) {
        b.rise = k.rise;
        b.run = std::max(0.0001, b.rise / std::tan(k.betaDeg * kDegToRadFine));
    }
    return b;
}

// Height of the plateau behind the wall above the toe: the model wall
// (embedment and, for superimposed walls, the bench included), the
// backslope's rise and the abutment's back footing.
double PlateauHeightOf(const Kind& k) { return k.hd + BackslopeOf(k).rise + k.stepH; }

// Where the toe stands on stratum 1: fb, the last point at or in front of
// it, and the level between that point and the next.
struct ToeOnStratum1 {
    bool inside = false; // within the points, every one a number
    int fb = 0;
    double level = 0.0;
};
ToeOnStratum1 ToeOf(const CQzApp& app)
{
    const double* x1 = app.m_stratum1X;
    const double* y1 = app.m_stratum1Y;
    const double toeX = app.m_terrainToeX;
    ToeOnStratum1 toe;
    for (int i = 0; i < 11; ++i)
        if (!std::isfinite(x1[i]) || !std::isfinite(y1[i])) return toe;
    if (!std::isfinite(toeX) || toeX < x1[0] || toeX >= x1[10]) return toe;
    for (int i = 0; i < 11; ++i)
        if (x1[i] <= toeX) toe.fb = i;
    toe.level = Lerp(x1[toe.fb], y1[toe.fb], x1[toe.fb + 1], y1[toe.fb + 1], toeX);
    toe.inside = true;
    return toe;
}

// The seven soils in the kernel's order (reinforced, retained, strata 1 to
// 5) with the fields they come from; the reinforced and retained soils
// carry no cohesion in this model.
struct Soils {
    double cohesion[kSlipSoils], phi[kSlipSoils], gamma[kSlipSoils]; // kPa, degrees, kN/m3
    const char* cohesionField[kSlipSoils] = {nullptr, nullptr, "m_stratum1Cohesion", "m_stratum2Cohesion",
                                             "m_stratum3Cohesion", "m_stratum4Cohesion", "m_stratum5Cohesion"};
    const char* phiField[kSlipSoils] = {"m_phiReinforced", "m_phiRetained", "m_stratum1Phi", "m_stratum2Phi",
                                        "m_stratum3Phi", "m_stratum4Phi", "m_stratum5Phi"};
    const char* gammaField[kSlipSoils] = {"m_gammaReinforced", "m_gammaRetained", "m_stratum1Gamma",
                                          "m_stratum2Gamma", "m_stratum3Gamma", "m_stratum4Gamma",
                                          "m_stratum5Gamma"};
};
Soils SoilsOf(const CQzApp& app)
{
    return {{0.0, 0.0, app.m_stratum1Cohesion, app.m_stratum2Cohesion, app.m_stratum3Cohesion, app.m_stratum4Cohesion,
             app.m_stratum5Cohesion},
            {app.m_phiReinforced, app.m_phiRetained, app.m_stratum1Phi, app.m_stratum2Phi, app.m_stratum3Phi,
             app.m_stratum4Phi, app.m_stratum5Phi},
            {app.m_gammaReinforced, app.m_gammaRetained, app.m_stratum1Gamma, app.m_stratum2Gamma, app.m_stratum3Gamma,
             app.m_stratum4Gamma, app.m_stratum5Gamma}};
}

// The first value of the wall, its loads, soils and reinforced soil that
// the model of this structure reads and that is not a number; empty when
// every one is. (The terrain's points are looked at before.)
std::string ValueNotANumber(const CQzApp& app, int structure)
{
    FirstNotANumber check;
#define KOLV_NUMBER(field) check.Field(#field, app.field)
#define KOLV_NUMBERS(field, n)                                                                                         \
    for (int i_ = 0; i_ < (n); ++i_) check.Field(#field, app.field[i_], i_)
    // The rise of a backslope of 1.5 degrees or less is not read.
#define KOLV_BACKSLOPE(angle, rise)                                                                                    \
    KOLV_NUMBER(angle);                                                                                                \
    if (app.angle > 1.5) KOLV_NUMBER(rise)
#define KOLV_WALL(height, batter, angle, rise, dead, live)                                                             \
    KOLV_NUMBER(height);                                                                                               \
    KOLV_NUMBER(batter);                                                                                               \
    KOLV_BACKSLOPE(angle, rise);                                                                                       \
    KOLV_NUMBER(dead);                                                                                                 \
    KOLV_NUMBER(live)
    KOLV_NUMBER(m_embedment);
    const bool b2b = structure == STRUCTURE_BACK_TO_BACK;
    switch (structure) {
    case 0: KOLV_WALL(m_wallHeight, m_batter, m_backslope, m_backslopeRise, m_deadSurcharge, m_liveSurcharge); break;
    case STRUCTURE_BRIDGE_ABUTMENT:
        KOLV_NUMBER(m_abutH);
        KOLV_NUMBER(m_abutD);
        KOLV_NUMBER(m_abutHPrime);
        KOLV_NUMBER(m_abutDeadSurcharge);
        KOLV_NUMBER(m_abutLiveSurcharge);
        if (app.m_abutFoundation == 0 && app.m_abutHasVerticalLoad == 1) {
            KOLV_NUMBER(m_abutPvDead);
            KOLV_NUMBER(m_abutPvLive);
            KOLV_NUMBER(m_abutBf);
            KOLV_NUMBER(m_abutCf);
        }
        if (app.m_abutHasHorizontalLoad != 0) {
            KOLV_NUMBER(m_abutPh);
            KOLV_NUMBER(m_abutBf);
            KOLV_NUMBER(m_abutCf);
            KOLV_NUMBER(m_abutT);
        }
        break;
    case STRUCTURE_SUPERIMPOSED:
        KOLV_NUMBER(m_superH1);
        KOLV_NUMBER(m_superH2);
        KOLV_NUMBER(m_superOffset);
        KOLV_BACKSLOPE(m_superBackslope1, m_superBackslopeRise1);
        KOLV_NUMBER(m_superBackslope2);
        KOLV_NUMBER(m_superBackslopeRise2);
        KOLV_NUMBER(m_superDeadSurcharge);
        KOLV_NUMBER(m_superLiveSurcharge);
        break;
    case STRUCTURE_TRAPEZOIDAL:
        KOLV_WALL(m_trapH, m_trapBatter, m_trapBackslope, m_trapBackslopeRise, m_trapDeadSurcharge, m_trapLiveSurcharge);
        break;
    default:
        KOLV_WALL(m_b2bH, m_b2bBatter, m_b2bBackslope, m_b2bBackslopeRise, m_b2bDeadSurcharge, m_b2bLiveSurcharge);
        KOLV_NUMBER(m_b2bDistanceW);
        break;
    }
    // The extent of the reinforced soil: the five points of the initial
    // values, or the default extent (the abutment's footing step is set
    // against it as well); the back-to-back walls have none.
    const bool abut = structure == STRUCTURE_BRIDGE_ABUTMENT;
    if (!b2b && (app.m_rorZoneChanged != 1 || abut)) KOLV_NUMBER(m_rorDefaultExtent);
    if (!b2b && app.m_rorZoneChanged == 1) {
        if (structure == STRUCTURE_TRAPEZOIDAL) {
            KOLV_NUMBERS(m_rorZoneLTrapezoidal, 5);
            KOLV_NUMBERS(m_rorZoneYTrapezoidal, 5);
        } else {
            KOLV_NUMBERS(m_rorZoneL, 5);
            KOLV_NUMBERS(m_rorZoneY, 5);
        }
    }
    if (!b2b && !abut) check.Named("The wall height of the run", app.m_runHeight);

    // The loads of the families that act (the abutment's are above).
    const Kind kind = KindOf(app, structure);
    if (!abut) {
        if (kind.stripFlag == 1) {
            KOLV_NUMBERS(m_stripPvDead, 3);
            KOLV_NUMBERS(m_stripPvLive, 3);
            KOLV_NUMBERS(m_stripB, 3);
            KOLV_NUMBERS(m_stripD, 3);
            KOLV_NUMBERS(m_stripY, 3);
        }
        if (kind.isoFlag == 1) {
            KOLV_NUMBERS(m_isoPvDead, 3);
            KOLV_NUMBERS(m_isoPvLive, 3);
            KOLV_NUMBERS(m_isoL, 3);
            KOLV_NUMBERS(m_isoB, 3);
            KOLV_NUMBERS(m_isoD, 3);
            KOLV_NUMBERS(m_isoY, 3);
        }
        if (kind.horizFlag != 0) {
            KOLV_NUMBERS(m_horizPh, 2);
            KOLV_NUMBERS(m_horizLb, 2);
            KOLV_NUMBERS(m_horizZh, 2);
        }
    }

    // The soils: reinforced, retained and the strata that exist.
    const Soils soils = SoilsOf(app);
    for (int k = 0; k < 3 + std::clamp(app.m_terrainLastLayer, 0, 4); ++k) {
        if (soils.cohesionField[k]) check.Field(soils.cohesionField[k], soils.cohesion[k]);
        check.Field(soils.phiField[k], soils.phi[k]);
        check.Field(soils.gammaField[k], soils.gamma[k]);
    }
    KOLV_NUMBER(m_ror);
    if (app.m_globalMethod == GLOBAL_METHOD_DEMO82_MODIFIED) KOLV_NUMBER(m_globalSoilRF);
#undef KOLV_WALL
#undef KOLV_BACKSLOPE
#undef KOLV_NUMBERS
#undef KOLV_NUMBER
    return check.Reason();
}

SlopeModel Refuse(SlopeModelRefusal why, const char* reason)
{
    SlopeModel m;
    m.refusal = why;
    m.refusalReason = reason;
    return m;
}

void FillLoads(const CQzApp& app, int structure, const Kind& kind, double t, double faceTopX, double hd,
               SlipCircleInput& in)
{
    const double w = app.m_b2bDistanceW;
    const bool b2b = structure == STRUCTURE_BACK_TO_BACK;
    // A toe-relative range (from, to) into the kernel's (A, B): mid x' in (-to, -from].
    auto range = [](double from, double to, double& a, double& b) {
        a = -from;
        b = -to;
    };
    in.hasSurcharge = kind.q > 0.0001 ? 1 : 0;
    in.surchargeQ = kind.q;
    range(faceTopX, b2b ? t + w : 100000.0, in.surchargeFrom, in.surchargeTo);

    for (int j = 0; j < 3; ++j) {
        range(kAbsent, kAbsent, in.stripA[j], in.stripB[j]);
        range(kAbsent, kAbsent, in.stripC[j], in.stripD[j]);
        range(kAbsent, kAbsent, in.isoA[j], in.isoB[j]);
        range(kAbsent, kAbsent, in.isoC[j], in.isoD[j]);
        in.stripQ[j] = in.isoQ[j] = 0.0;
        in.stripY[j] = in.isoY[j] = -hd;
    }
    for (int j = 0; j < 2; ++j) {
        range(kAbsent, kAbsent, in.horizA[j], in.horizB[j]);
        range(kAbsent, kAbsent, in.horizC[j], in.horizD[j]);
        in.horizP[j] = 0.0;
        in.horizY[j] = 0.0;
    }
    in.hasStrip = in.hasIsolated = in.hasHorizontal = 0;

    if (structure == STRUCTURE_BRIDGE_ABUTMENT) {
        const double bf = app.m_abutBf;
        in.stripQ[0] = bf > 0.0 ? (app.m_abutPvDead + app.m_abutPvLive) / bf : 0.0;
        range(app.m_abutCf, app.m_abutD, in.stripA[0], in.stripB[0]);
        in.hasStrip = kind.stripFlag == 1 && in.stripQ[0] > 0.00001 ? 1 : 0;
        in.horizP[0] = app.m_abutPh / (bf + 0.0001);
        range(t + app.m_abutCf, t + kind.stepX, in.horizA[0], in.horizB[0]);
        in.horizY[0] = -(hd + app.m_abutT);
        in.hasHorizontal = kind.horizFlag != 0 && std::fabs(in.horizP[0]) > 0.00001 ? 1 : 0;
        return;
    }
    bool anyStrip = false, anyIso = false, anyHoriz = false;
    for (int j = 0; j < 3; ++j) {
        const double b = app.m_stripB[j];
        in.stripQ[j] = b > 0.0 ? (app.m_stripPvDead[j] + app.m_stripPvLive[j]) / b : 0.0;
        range(faceTopX + app.m_stripD[j] - b / 2.0, faceTopX + app.m_stripD[j] + b / 2.0, in.stripA[j], in.stripB[j]);
        in.stripY[j] = -(hd - app.m_stripY[j]);
        anyStrip = anyStrip || in.stripQ[j] > 0.00001;

        const double ib = app.m_isoB[j], il = app.m_isoL[j];
        const double pv = app.m_isoPvDead[j] + app.m_isoPvLive[j];
        const double area = il > 1.0 ? il * ib : ib;
        in.isoQ[j] = area > 0.0 ? pv / area : 0.0;
        const double from = faceTopX + app.m_isoD[j] - ib / 2.0, to = faceTopX + app.m_isoD[j] + ib / 2.0;
        range(from, to, in.isoA[j], in.isoB[j]);
        if (b2b) range(w - to, w - from, in.isoC[j], in.isoD[j]);
        in.isoY[j] = -(hd - app.m_isoY[j]);
        anyIso = anyIso || in.isoQ[j] > 0.00001;
    }
    for (int j = 0; j < 2; ++j) {
        const double lb = app.m_horizLb[j];
        in.horizP[j] = app.m_horizPh[j] / (lb + 0.001);
        range(faceTopX, faceTopX + lb, in.horizA[j], in.horizB[j]);
        if (b2b) range(w - faceTopX - lb, w - faceTopX, in.horizC[j], in.horizD[j]);
        in.horizY[j] = -(hd - app.m_horizZh[j]);
        anyHoriz = anyHoriz || in.horizP[j] > 0.00001;
    }
    in.hasStrip = kind.stripFlag == 1 && anyStrip ? 1 : 0;
    in.hasIsolated = kind.isoFlag == 1 && anyIso ? 1 : 0;
    in.hasHorizontal = kind.horizFlag != 0 && anyHoriz ? 1 : 0;
}

} // namespace

double ToeLevel(const CQzApp& app)
{
    const ToeOnStratum1 toe = ToeOf(app);
    return toe.inside ? toe.level : app.m_terrainToeY;
}

double PlateauLevel(const CQzApp& app) { return ToeLevel(app) + PlateauHeightOf(KindOf(app, StructureOf(app))); }

// The first boundary the model reads with a point that is not a number:
// strata 1 to 5 as far as they exist, the water line where it is given.
// What is refused is never interpolated into the profile.
std::string BoundaryNotANumber(const CQzApp& app)
{
    const double* xs[5] = {app.m_stratum1X, app.m_stratum2X, app.m_stratum3X, app.m_stratum4X, app.m_stratum5X};
    const double* ys[5] = {app.m_stratum1Y, app.m_stratum2Y, app.m_stratum3Y, app.m_stratum4Y, app.m_stratum5Y};
    auto numbers = [](const double* x, const double* y) {
        return std::all_of(x, x + 11, [](double v) { return std::isfinite(v); }) &&
               std::all_of(y, y + 11, [](double v) { return std::isfinite(v); });
    };
    for (int k = 0; k < 5; ++k)
        if (k <= app.m_terrainLastLayer && !numbers(xs[k], ys[k]))
            return "A point of foundation layer #" + std::to_string(k + 1) + " is not a number.";
    if (app.m_phreaticSpecified == 1 && !numbers(app.m_waterLineX, app.m_waterLineY))
        return "A point of the water line is not a number.";
    return {};
}

SlopeModel BuildSlopeModel(const CQzApp& app, const SlopeModelOptions&)
{
    const double* x1 = app.m_stratum1X;
    const double* y1 = app.m_stratum1Y;
    const double toeX = app.m_terrainToeX;
    if (const std::string bad = BoundaryNotANumber(app); !bad.empty())
        return Refuse(SlopeModelRefusal::NotANumber, bad.c_str());
    if (const std::string bad = ValueNotANumber(app, StructureOf(app)); !bad.empty())
        return Refuse(SlopeModelRefusal::ValueNotANumber, bad.c_str());
    const ToeOnStratum1 toe = ToeOf(app);
    if (!toe.inside)
        return Refuse(SlopeModelRefusal::ToeOutsideTerrain,
                      "The toe of the wall lies outside the points of foundation layer #1.");
    const int fb = toe.fb;
    const double o = toe.level;

    const int structure = StructureOf(app);
    const bool b2b = structure == STRUCTURE_BACK_TO_BACK;
    const bool abut = structure == STRUCTURE_BRIDGE_ABUTMENT;
    const bool superimposed = structure == STRUCTURE_SUPERIMPOSED;
    const Kind kind = KindOf(app, structure);
    const double hd = kind.hd, e = app.m_embedment, w = app.m_b2bDistanceW;
    const double tanOmega = std::tan(kind.batterDeg * kDegToRadFine);
    const double t = std::max(0.0001, hd * tanOmega);
    const Backslope slope = BackslopeOf(kind);
    const double s = slope.rise, v = slope.run;
    const double fg = o + PlateauHeightOf(kind); // the plateau behind the wall
    const double ext = app.m_rorDefaultExtent;

    // Where the natural terrain meets the plateau (back-to-back: the far facing).
    int first = -1;
    for (int i = fb + 1; i < 11 && first < 0; ++i)
        if (b2b ? x1[i] >= toeX + w : y1[i] >= fg) first = i;
    if (first < 0)
        return Refuse(SlopeModelRefusal::PlateauUnreachable,
                      b2b ? "Foundation layer #1 ends before the second wall of the pair."
                          : "Foundation layer #1 never rises to the level of the ground behind the wall.");
    const int cs = first - 1;
    const double xm = b2b ? toeX + w : Lerp(y1[cs], x1[cs], y1[cs + 1], x1[cs + 1], fg);
    const double yg = Lerp(x1[cs], y1[cs], x1[cs + 1], y1[cs + 1], toeX + w);

    Point pts[kPts + 2];
    int n = 0;
    auto add = [&](double x, double r0, double r1, double r2) {
        pts[n].x = x;
        pts[n].row[0] = r0;
        pts[n].row[1] = r1;
        pts[n].row[2] = r2;
        ++n;
    };
    // In front of the toe: the far-left point, stratum 1 up to the toe (all
    // raised by the embedment), then the toe.
    add(-900.0, y1[0] + e, y1[0] + e, y1[0] + e);
    for (int i = 0; i <= fb; ++i) add(x1[i], y1[i] + e, y1[i] + e, y1[i] + e);
    add(toeX, o, o, o);

    // The surface of the kind; F is the top of the facing, P the end of the backslope.
    const int surface = n;
    int iF = surface, iP = surface + 1;
    if (abut) {
        add(toeX + t, o + hd, o, o);
        add(toeX + t + kind.stepX, o + hd, o, o);
        add(toeX + t + kind.stepX, o + hd + kind.stepH, o, o);
        add(xm - 0.01, fg, fg, fg);
        add(xm, fg, fg, fg);
    } else if (superimposed) {
        const double d = kind.stepX;
        const double hb = o + hd - app.m_superH1; // the bench: lower wall with embedment and rise
        add(toeX + t, hb, o, o);
        add(toeX + t + d, hb, o, o);
        add(toeX + t + d, o + hd, o, o);
        add(toeX + t + d + v, o + hd + s, o, o);
        add(xm, fg, fg, fg);
        iF = surface + 2;
        iP = surface + 3;
    } else if (b2b) {
        add(toeX + t, o + hd, o, o);
        add(toeX + t + w / 2.0, o + hd, o, o);
        add(toeX + t + w, o + hd, o, o);
        add(toeX + t + w + 0.00001, o, o, o);
        add(toeX + t + w + 0.00002, yg, yg, yg);
    } else {
        add(toeX + t, o + hd, o, o);
        add(toeX + t + v, o + hd + s, o, o);
        add(xm - 0.02, fg, fg, fg);
        add(xm - 0.01, fg, fg, fg);
        add(xm, fg, fg, fg);
    }
    const double xF = pts[iF].x, yF = pts[iF].row[0];
    const double xP = pts[iP].x, yP = pts[iP].row[0];
    auto backslope = [&](double x) { return Lerp(xF, yF, xP, yP, x); };

    // The back of the reinforced soil: five points and a sixth at the surface.
    const int zone = n;
    const double hdw = hd + kind.stepH;
    const double shift = superimposed ? kind.stepX : 0.0;
    if (b2b) {
        for (int k = 1; k <= 5; ++k) add(toeX + (k - 1) * 0.00001, o + hd + s, o, o);
    } else {
        for (int k = 1; k <= 5; ++k) {
            if (app.m_rorZoneChanged == 1) {
                add(toeX + kind.zoneL[k - 1] + t * kind.zoneY[k - 1] / hdw + (k - 1) * 0.00001, fg,
                    o + kind.zoneY[k - 1], o);
            } else {
                const double xw = toeX + ext;
                const double f = xP < xw ? (hdw - 0.01) / 4.0 : (hdw + (xw - xF) * (yP - yF) / (xP - xF)) / 5.0;
                add(toeX + shift + t * (k - 1) / 4.0 + ext + (k - 1) * 0.00001, fg, o + (k - 1) * f, o);
            }
        }
        const double x5 = pts[zone + 4].x, y5 = pts[zone + 4].row[1];
        const double cand = app.m_rorZoneChanged == 1 ? x5 + (fg - y5) * tanOmega
                                                      : toeX + t + shift + ext + s * tanOmega + 0.0001;
        if (xP <= cand) {
            // On the surface at its x: the abutment's lies behind the footing step.
            const double level = abut ? (cand < xP ? backslope(cand) : fg) : o + app.m_runHeight + s;
            add(cand, level, level, o);
        } else {
            const double x6 = x5 + 0.001 + (yF - y5) * tanOmega;
            const double level = backslope(x6 - 0.001);
            add(x6, level, level, o);
        }
        // Zone points in front of the crest lie on the backslope; the crest's
        // bottom of the reinforced soil follows the zone's back.
        const int six = zone + 5;
        for (int j = 0; j < 5; ++j) {
            if (!(pts[zone + j].x < xP)) continue;
            pts[zone + j].row[0] = backslope(pts[zone + j].x);
            const Point& a = pts[zone + j];
            const Point& b = pts[zone + j + 1];
            pts[iP].row[1] = xP >= pts[six].x ? pts[iP].row[0] : Lerp(a.x, a.row[1], b.x, b.row[1], xP);
        }
        if (pts[six].x < xP) pts[iP].row[1] = pts[iP].row[0];
    }

    // Natural ground behind the wall up to the plateau.
    const double beyond = b2b ? toeX : pts[zone + 5].x;
    for (int i = fb + 1; i <= cs; ++i) {
        if (!(x1[i] > beyond)) continue;
        const double top = x1[i] < xP ? backslope(x1[i]) : fg;
        if (b2b) add(x1[i], top, o, o);
        else add(x1[i], top, top, y1[i]);
    }
    // The finished grade in front of the wall, then the terrain beyond the plateau.
    add(toeX - 0.000001, o + e, o + e, o + e);
    for (int i = cs + 1; i < 11; ++i) add(x1[i], y1[i], y1[i], y1[i]);

    // Fillers far to the right.
    for (int i = n; i < kPts; ++i) add(900.0 + i, y1[10], y1[10], y1[10]);

    // Sort points 1 to 29 by x, keeping the order of equal ones; separate
    // points that coincide.
    std::stable_sort(pts + 1, pts + kPts, [](const Point& a, const Point& b) { return a.x < b.x; });
    for (int i = 1; i < kPts; ++i)
        if (pts[i - 1].x >= pts[i].x && pts[i - 1].x - pts[i].x < 0.001) pts[i].x += 0.0001;

    // All eight rows in the terrain frame.
    double rows[8][kPts];
    const double* sx[4] = {app.m_stratum2X, app.m_stratum3X, app.m_stratum4X, app.m_stratum5X};
    const double* sy[4] = {app.m_stratum2Y, app.m_stratum3Y, app.m_stratum4Y, app.m_stratum5Y};
    for (int i = 0; i < kPts; ++i) {
        const double x = pts[i].x;
        for (int r = 0; r < 3; ++r) rows[r][i] = pts[i].row[r];
        for (int k = 0; k < 4; ++k) {
            const bool exists = app.m_terrainLastLayer >= k + 1;
            rows[3 + k][i] = !exists ? kNoStratum
                             : i == 0 ? sy[k][0]
                             : x >= 900.0 ? sy[k][10]
                                          : BoundaryAt(sx[k], sy[k], x, true);
        }
        rows[7][i] = app.m_phreaticSpecified != 1 ? kNoStratum
                     : i == 0                     ? app.m_waterLineY[0]
                     : x >= 900.0                 ? app.m_waterLineY[10]
                                                  : BoundaryAt(app.m_waterLineX, app.m_waterLineY, x, false);
        // Stratum 1 behind the toe: its natural level, where a segment starts behind the toe.
        if (i >= 1 && i <= 26 && x < 900.0)
            for (int c = 0; c < 10; ++c)
                if (x1[c] > toeX && x1[c] < x && x <= x1[c + 1]) rows[2][i] = Lerp(x1[c], y1[c], x1[c + 1], y1[c + 1], x);
    }

    SlopeModel m;
    m.toeX = toeX;
    m.toeY = o;
    m.wallHeight = hd;
    m.faceTopX = superimposed ? t + kind.stepX : t;
    // Wall frame, ascending x; points far to the right take the last point's levels.
    for (int i = 0; i < kPts; ++i) {
        m.profileX[i] = pts[i].x - toeX;
        for (int r = 0; r < 8; ++r) m.profileY[r][i] = rows[r][i] - o;
    }
    for (int i = 0; i < kPts; ++i)
        if (m.profileX[i] > 870.0)
            for (int r = 0; r < 8; ++r) m.profileY[r][i] = m.profileY[r][kPts - 1];

    SlipCircleInput& in = m.kernel;
    const Soils soils = SoilsOf(app);
    for (int k = 0; k < kSlipSoils; ++k) {
        in.cohesion[k] = soils.cohesion[k];
        in.phi[k] = soils.phi[k];
        in.gamma[k] = soils.gamma[k];
    }
    in.waterMode = app.m_phreaticSpecified == 1 ? 1 : 0;
    in.ror = app.m_ror;
    in.method = app.m_globalMethod;
    in.soilRF = app.m_globalSoilRF;
    FillLoads(app, structure, kind, t, m.faceTopX, hd, in);

    // The bench of superimposed walls: (0, hu), (lh, hu + r), (D, hu + s), negated.
    {
        const double d = app.m_superOffset, b2 = app.m_superBackslope2, s2 = app.m_superBackslopeRise2;
        const double tb2 = std::tan(b2 * kDegToRadFine);
        double lh = d, r = d * tb2, sb = d * tb2;
        if (!(d * tb2 < s2)) {
            sb = r = s2;
            lh = b2 < 0.01 ? 0.0 : s2 / tb2;
            if (b2 < 0.01) r = 0.0;
        }
        const double hu = superimposed ? app.m_superH2 + e + sb : 1.0;
        in.wedgeX1 = -0.0;
        in.wedgeY1 = -hu;
        in.wedgeX2 = -lh;
        in.wedgeY2 = -(hu + r);
        in.wedgeX3 = -d;
        in.wedgeY3 = -(hu + sb);
        in.isSuperimposed = superimposed ? 1 : 0;
    }
    ProfileToKernel(m);
    return m;
}

void ProfileToKernel(SlopeModel& m)
{
    SlipCircleInput& in = m.kernel;
    for (int i = 0; i < kPts; ++i) {
        const int j = kPts - 1 - i;
        in.profileX[i] = -m.profileX[j];
        for (int r = 0; r < kSlipSoilRows; ++r) in.soilTop[r][i] = -m.profileY[r][j];
        in.waterY[i] = -m.profileY[7][j];
    }
}

int PreRejection(const SlopeModel& m, double exitX, double centreX, double centreY)
{
    int status = 0;
    if (exitX / 2.0 > centreX) status = SLIP_STATUS_BEHIND_TOE;
    const double ax = centreX - exitX, ay = centreY;
    const double bx = centreX + m.faceTopX, by = centreY + m.wallHeight;
    if (ax * ax + ay * ay < bx * bx + by * by) status = SLIP_STATUS_TOE_LEVEL;
    return status;
}
