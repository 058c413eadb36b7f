// Surcharge and concentrated loads: the share of each load on the
// reinforced zone, the lateral force of the part beyond it, and the
// stresses the loads add at a layer.

#include "engine/CStartEngine.h"

#include "state/CQzApp.h"
#include "engine/EngineKinds.h"
#include "engine/EngineMath.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

// Where a vertical load stands against a reinforced block of length L.
enum class LoadPlace { Beyond, FrontHalfInside, BackHalfBeyond, Within };

LoadPlace PlaceOf(double front, double centre, double back, double L)
{
    if (front >= L) return LoadPlace::Beyond;
    if (L <= centre) return LoadPlace::FrontHalfInside;
    if (L < back) return LoadPlace::BackHalfBeyond;
    return LoadPlace::Within;
}

// The widths of a load of width B on the block and beyond it, by its place.
void SplitWidths(LoadPlace place, double B, double L, double front, double back, double& bIn, double& bOut)
{
    // In each case bIn + bOut = B. For a load from 4 to 6 m, L = 4.5 gives 0.5 m on the block and
    // 1.5 m beyond; L = 5.5 gives 1.5 m and 0.5 m.
    switch (place) {
    case LoadPlace::Beyond:
        bIn = 0.0;
        bOut = B;
        break;
    case LoadPlace::FrontHalfInside:
        bIn = L - front;
        bOut = B - (L - front);
        break;
    case LoadPlace::BackHalfBeyond:
        bIn = B - (back - L);
        bOut = back - L;
        break;
    case LoadPlace::Within:
        bIn = B;
        bOut = 0.0;
        break;
    }
}

// The height over which the part beyond the block presses on its back: from
// the depth 2 (front - L) down for a load wholly beyond it (d2 set to that
// depth), else from the ground.
double LoadedDepth(LoadPlace place, double h0, double front, double L, double& d2)
{
    d2 = 0.0;
    if (place != LoadPlace::Beyond) return h0;
    // The load spreads one horizontal to two vertical, so its front edge reaches the back of the
    // block only at this depth. With front = 7 and L = 4 that is 6 m: a height h0 of 10 m leaves 4
    // m under pressure, and one of 5 m leaves none, which the max turns into 0.
    d2 = 2.0 * (front - L);
    return std::max(h0 - d2, 0.0);
}

// The ten slices of the lateral pressure that the part of a load beyond the
// block exerts on its back; `stressAt(i)` is the spread vertical stress of
// slice i. Returns the force; writes the slices and the arm above the level.
template <class StressAt>
double LateralSlices(double depthH, double ka, StressAt stressAt, double slices[10], double& arm)
{
    double force = 0.0;
    double moment = 0.0;
    arm = 0.0;
    // A zero depth leaves the slices unwritten, so callers must clear them first, as both load
    // contributions do.
    if (depthH == 0.0) return 0.0;
    const double delta = depthH / 10.0;
    // Each slice takes the stress at its top edge, and its lever arm is also measured from that
    // edge down to the level. Ten equal slices over 10 m therefore give an arm of 5.5 m. Changing
    // only one of the two would put force and moment out of step.
    for (int i = 0; i < 10; ++i) {
        slices[i] = delta * stressAt(i) * ka;
        force += slices[i];
        moment += (1.0 - i / 10.0) * depthH * slices[i];
    }
    arm = force > 0.00001 ? moment / force : 0.0;
    return force;
}

} // namespace

// Leaves its results in the m_strip members, which are cleared first so that every early return
// gives zeros for whatever was not reached. The load is split at the back of the block by PlaceOf,
// the vertical shares follow from the split, and the part beyond is turned into a lateral force
// with m_modelKa.
void CStartEngine::StripLoadContribution(int k, int inMode, double b, double D, double L, double run, double H,
                                         int seismic, int asStored)
{
    const CQzApp& app = App();
    m_stripVOut = m_stripVIn = m_stripH = m_stripHArm = 0.0;
    m_stripBIn = m_stripBOut = m_stripDepthH = 0.0;
    std::fill(m_stripSliceH, m_stripSliceH + 10, 0.0);
    if (k < 1 || k > 3) return;
    const int j = k - 1;

    double pd = m_modelStripDead[j];
    double pl = m_modelStripLive[j];
    // Only asStored == 1 keeps the loads as the model holds them. Otherwise the factor for the
    // static or seismic case is divided out of both before any share is taken.
    if (asStored != 1) {
        const double g = LrfdFactor(app, seismic == 0 ? app.m_lfEhStatic : app.m_lfEhSeismic);
        pd = DivideOr(pd, g, pd);
        pl = DivideOr(pl, g, pl);
    }
    const double B = m_modelStripB[j];
    const double d = m_modelStripD[j];
    const double y = m_modelStripY[j];
    const double xc = d + b + D;
    const double front = xc - B / 2.0;
    const double back = xc + B / 2.0;
    // The share of the width that lies beyond the block: back = 6, L = 4.5 and B = 2 give 0.75. It
    // is a true fraction only when the load straddles the back, and only those cases use it.
    const double f = DivideOr(back - L, B, back > L ? 1.0 : 0.0);
    const double wOut = back - L;
    // Height from the base of the load down to the level, following the ground above it. With a
    // rise of 2 m over a run of 4 m, a load at d = 2 has H + 1 - y, and one at d = 4 or farther H
    // + 2 - y; the two forms agree at the crest.
    const double h0 = run <= d ? H + m_modelBackslopeRise - y : H + TanD(m_modelBackslope) * d - y;

    // The dead load that rests on the block when only the dead part counts:
    // for an abutment its seat load as entered, without the footing's weight.
    double pdOnBlock = pd;
    if (m_isAbutment == 1) pdOnBlock = j == 0 ? app.m_abutPvDead : 0.0;

    const LoadPlace place = PlaceOf(front, xc, back, L);
    SplitWidths(place, B, L, front, back, m_stripBIn, m_stripBOut);
    switch (place) {
    case LoadPlace::Beyond:
        m_stripVOut = pd + pl;
        m_stripVIn = 0.0;
        break;
    case LoadPlace::FrontHalfInside:
    case LoadPlace::BackHalfBeyond:
        // With pd = 30, pl = 10 and f = 0.25, 10 goes beyond the block. Mode 2 puts the other 30
        // on it, so the two shares add up to the whole load; any other mode counts only the dead
        // part, 0.75 * 30 = 22.5 when pdOnBlock equals pd.
        m_stripVOut = (pd + pl) * f;
        m_stripVIn = inMode == 2 ? (pd + pl) - m_stripVOut : (1.0 - f) * pdOnBlock;
        break;
    case LoadPlace::Within:
        m_stripVOut = 0.0;
        m_stripVIn = inMode == 2 ? pd + pl : pdOnBlock;
        return;
    }
    // A load based below the level presses nothing on the back above it; the vertical shares
    // already set stay.
    if (h0 < 0.0) return;

    double d2 = 0.0;
    m_stripDepthH = LoadedDepth(place, h0, front, L, d2);
    const double delta = m_stripDepthH / 10.0;
    const double vOut = m_stripVOut;
    const bool beyond = place == LoadPlace::Beyond;
    // The spread width is counted from the back of the block to the far edge of the spread, not on
    // both sides of the load. For B = 2, front = 5 and L = 4, d2 is 2 m; there the far edge has
    // moved from 7 to 8 m, so the first slice spreads over d2 + B = 4 m.
    auto stressAt = [&](int i) {
        const double wi = beyond ? delta * i / 2.0 + d2 + B : delta * i / 2.0 + wOut;
        return wi > 0.0 ? vOut / wi : 0.0;
    };
    m_stripH = LateralSlices(m_stripDepthH, m_modelKa, stressAt, m_stripSliceH, m_stripHArm);
}

// Follows the strip load's path into the m_iso members, but the load also has a length Lk along
// the wall, so its stress is spread over an area.
void CStartEngine::IsolatedLoadContribution(int k, int inMode, double b, double D, double L, double run, double H,
                                            int seismic, int asStored)
{
    const CQzApp& app = App();
    m_isoVOut = m_isoVIn = m_isoH = m_isoHArm = 0.0;
    m_isoBIn = m_isoBOut = m_isoDepthH = 0.0;
    std::fill(m_isoSliceH, m_isoSliceH + 10, 0.0);
    if (k < 1 || k > 3) return;
    const int j = k - 1;

    double pd = m_modelIsoDead[j];
    double pl = m_modelIsoLive[j];
    bool asIs = false;
    // Unlike the strip load, asStored == 1 is heeded only in the static case of the methods
    // IsMethod5Or6 accepts; a seismic call divides by the factor whatever asStored says.
    if (seismic == 0) asIs = IsMethod5Or6(app.m_designMethod) && asStored == 1;
    if (!asIs) {
        const double g = LrfdFactor(app, seismic == 0 ? app.m_lfEhStatic : app.m_lfEhSeismic);
        pd = DivideOr(pd, g, pd);
        pl = DivideOr(pl, g, pl);
    }
    const double B = m_modelIsoB[j];
    const double Lk = m_modelIsoL[j];
    const double d = m_modelIsoD[j];
    const double y = m_modelIsoY[j];
    const double xc = d + b + D;
    const double front = xc - B / 2.0;
    const double back = xc + B / 2.0;
    double f = DivideOr(back - L, B, back > L ? 1.0 : 0.0);
    double wOut = back - L;
    if (f < 0.0) {
        f = 0.0;
        wOut = 0.0;
    }
    const double h0 = run <= d ? H + m_modelBackslopeRise - y : H + TanD(m_modelBackslope) * d - y;

    // The part on the block is taken per metre of wall: per the loaded
    // length, which counts as at least 1 m in SI and 1 ft in Imperial units.
    const double isoLength = app.m_isoL[j];
    // Lengths are in metres in both unit systems, hence the 0.3048 for one foot. A loaded length
    // of 0.6 m divides by 1 in SI but by 0.6 in Imperial units.
    double perLength = 1.0;
    if (app.m_unitSystem == UNITS_IMPERIAL) perLength = isoLength > 0.3048 ? isoLength : 0.3048;
    else if (isoLength > 1.0) perLength = isoLength;

    const LoadPlace place = PlaceOf(front, xc, back, L);
    SplitWidths(place, B, L, front, back, m_isoBIn, m_isoBOut);
    switch (place) {
    case LoadPlace::Beyond:
        m_isoVOut = pd + pl;
        m_isoVIn = 0.0;
        break;
    case LoadPlace::FrontHalfInside:
    case LoadPlace::BackHalfBeyond:
        // The part beyond stays a total force, because stressAt divides it by an area that already
        // includes the length; only the part on the block is taken per metre.
        m_isoVOut = (pd + pl) * f;
        m_isoVIn = (inMode == 2 ? (pd + pl) - m_isoVOut : (1.0 - f) * pd) / perLength;
        break;
    case LoadPlace::Within:
        m_isoVOut = 0.0;
        m_isoVIn = (inMode == 2 ? pd + pl : pd) / perLength;
        return;
    }
    if (h0 < 0.0) return;

    double d2 = 0.0;
    m_isoDepthH = LoadedDepth(place, h0, front, L, d2);
    const double delta = m_isoDepthH / 10.0;
    const double vOut = m_isoVOut;
    const bool beyond = place == LoadPlace::Beyond;
    auto stressAt = [&](int i) {
        // Along the wall the load spreads at both ends, so the length grows by the full depth,
        // while the width grows by half of it on the far side only. With Lk = 3, B = 2 and d2 = 2,
        // the first slice of a load beyond the block covers 5 * 4 = 20 square metres.
        const double area = beyond ? (delta * i + Lk + d2) * (delta * i / 2.0 + d2 + B)
                                   : (delta * i + Lk) * (delta * i / 2.0 + wOut);
        return area > 0.0 ? vOut / area : 0.0;
    };
    m_isoH = LateralSlices(m_isoDepthH, m_modelKa, stressAt, m_isoSliceH, m_isoHArm);
}

// Finds how much of horizontal load k (1 or 2) acts on the reinforced block, by where it stands
// against a wedge that rises from the rear end of the base. The results stay in the m_horizLoad
// members, cleared first.
void CStartEngine::HorizontalLoadContribution(int k, double H, double b, double L, double D)
{
    const CQzApp& app = App();
    m_horizLoadTop = m_horizLoadBottom = m_horizLoadResultant = 0.0;
    m_horizLoadArm = m_horizLoadForce = 0.0;
    m_horizLoadPressureTop = m_horizLoadPressureBottom = 0.0;
    if (k < 1 || k > 2) return;
    const WallModelHorizontalLoad& load = m_modelHoriz[k - 1];
    // Horizontal distance of the wedge plane per metre of height, 0.577 for a friction angle of 30
    // degrees. The floor protects the divisions by t when the angle nears 90 degrees.
    const double t = std::max(TanD(45.0 - m_modelPhi / 2.0), kTinyDivisor);
    const double zh = load.m_modelHorizZh;
    const double ph = load.m_modelHorizPh;
    const double xh = load.m_modelHorizLb + b + D;
    const double xw = L + H * t;
    double l = (xh - L) / t + 0.00001;
    if (m_isAbutment == 1) l = (app.m_abutD - 2.0 * m_footingEccentricityCalc) / t + 0.00001;
    // A spread depth is a depth: a footing eccentricity beyond half of d
    // would make it negative.
    l = std::max(l, 0.00001);
    const double backFooting = m_abutSoilThrust + m_abutSurchargeThrust;

    // At or behind the point where the wedge reaches height H the load gives no force; only its
    // height is recorded.
    if (xh >= xw) {
        m_horizLoadTop = H - zh;
        m_horizLoadArm = H - zh;
    } else if (xh >= L) {
        // A triangle that is greatest at the load and fades to zero at depth l. The factor 2 keeps
        // its area equal to the thrust: 20 over l = 4 m starts at 10. The arm therefore lies l / 3
        // below the top.
        m_horizLoadPressureTop = 2.0 * (ph + backFooting) / l;
        m_horizLoadResultant = (m_horizLoadPressureTop + m_horizLoadPressureBottom) * l / 2.0;
        m_horizLoadTop = H - zh;
        m_horizLoadBottom = H - zh - l;
        m_horizLoadArm = H - zh - l / 3.0;
        m_horizLoadForce = m_horizLoadResultant;
    } else {
        m_horizLoadResultant = ph + backFooting;
        m_horizLoadArm = H - zh;
        m_horizLoadForce = ph;
    }
    if (m_horizLoadForce < 0.0) m_horizLoadForce = 0.0;
    if (m_isAbutment == 1 && k == 2) m_horizLoadResultant = m_horizLoadForce = 0.0;
}

// Finds where the spread of each kind of load starts and ends at the elevation z of a layer,
// widening by half the depth on each side. The start is cut off at the batter of the face, since
// no load spreads in front of the wall.
void CStartEngine::ComputeStripLoadZones(int k, int /*unused*/, double z, double H, double b)
{
    const CQzApp& app = App();
    m_stripZoneStart = m_stripZoneEnd = m_isoZoneStart = m_isoZoneEnd = 0.0;
    m_pointZoneStart = m_pointZoneEnd = 0.0;
    if (k < 1 || k > 3) return;
    const int j = k - 1;
    const double S = m_modelBackslopeRise;
    const double run = m_modelBackslopeRun;
    const double tanBeta = TanD(m_modelBackslope);
    const double tanOmega = TanD(m_modelBatter);
    const double D = m_upperOffset;
    // Depth of the layer below the base of a load. It turns negative for a layer above that base,
    // which makes the zone narrower than the load; the stress functions then return 0.
    auto depthBelow = [&](double d, double y) {
        if (d >= run) return H + S - z - y;
        if (d >= 0.0) return H + tanBeta * d - z - y;
        return 0.0;
    };

    {
        const double d = m_modelStripD[j], B = m_modelStripB[j], y = m_modelStripY[j];
        const double zs = depthBelow(d, y);
        if (m_isAbutment == 1) {
            // For a load at d >= 0, y cancels out of zs / 2 + y / 2, so an abutment's zone widens
            // with the depth below the ground rather than below the base of the load.
            m_stripZoneStart = std::max(app.m_abutCf - zs / 2.0 - y / 2.0, 0.0);
            m_stripZoneEnd = y / 2.0 + zs / 2.0 + app.m_abutD;
        } else {
            m_stripZoneStart = std::max(d + b + D - B / 2.0 - zs / 2.0, tanOmega * z);
            m_stripZoneEnd = zs / 2.0 + B / 2.0 + d + b + D;
        }
    }
    {
        const double d = m_modelIsoD[j], B = m_modelIsoB[j], y = m_modelIsoY[j];
        const double zs = depthBelow(d, y);
        m_isoZoneStart = std::max(d + b + D - B / 2.0 - zs / 2.0, tanOmega * z);
        m_isoZoneEnd = zs / 2.0 + B / 2.0 + d + b + D;
    }
    {
        // A point load has neither width nor embedment, and its zone is the same for every valid
        // k.
        const double dp = m_modelPointD;
        const double zs = depthBelow(dp, 0.0);
        m_pointZoneStart = std::max(dp + b + D - zs / 2.0, tanOmega * z);
        m_pointZoneEnd = zs / 2.0 + dp + b + D;
    }
}

namespace {

// The load of a layer stress by the live-load option.
double LayerLoad(const CQzApp& app, double dead, double live, int pulloutPass)
{
    // Any option other than the two named counts the live load in full.
    switch (app.m_liveLoadTmaxOption) {
    case LIVE_TMAX_IGNORED: return dead;
    case LIVE_TMAX_NOT_PULLOUT: return pulloutPass == 1 ? dead : dead + live;
    default: return dead + live;
    }
}

// A spread width of a layer stress: never below 1 mm, so that a zone that
// the footing eccentricity eats up gives a very large stress, not infinity.
constexpr double kMinSpreadWidth = 0.001;

} // namespace

double CStartEngine::StripLoadStressAtLayer(int k, double x, double zoneStart, double zoneEnd) const
{
    const CQzApp& app = App();
    if (k < 1 || k > 3) return 0.0;
    const int j = k - 1;
    double dead = m_modelStripDead[j];
    double live = m_modelStripLive[j];
    // The stiffness method divides the load factors back out of the model's loads; the 2017 method
    // with an unfactored model takes the entered loads instead.
    if (app.m_designMethod == METHOD_STIFFNESS_2020) {
        dead = DivideOr(dead, app.m_lfEsStatic, dead);
        live = DivideOr(live, app.m_lfLsStatic, live);
    } else if (app.m_designMethod == METHOD_AASHTO_2017 && m_unfactoredModel == 1) {
        if (m_isAbutment == 1) {
            dead = (j == 0 && m_modelHasStripLoad == 1) ? app.m_abutPvDead + app.m_abutPvLive : 0.0;
            live = 0.0;
        } else {
            dead = app.m_stripPvDead[j];
            live = app.m_stripPvLive[j];
        }
    }
    const double q = LayerLoad(app, dead, live, m_excludeLivePass);
    // The zone must be at least as wide as the load, less 1 cm for rounding. A 1.5 m load with a
    // zone from 2.0 to 3.4 m needs 3.49 m and gives no stress. Only the start of the zone is
    // tested against x.
    if (zoneStart <= x && zoneStart + m_modelStripB[j] - 0.01 <= zoneEnd) {
        // The eccentricity narrows the zone from both sides: q = 50 over a zone from 1 to 4 m with
        // an eccentricity of 0.25 m gives 50 / 2.5 = 20.
        const double width = std::max((zoneEnd - zoneStart) - 2.0 * m_footingEccentricity, kMinSpreadWidth);
        return q / width;
    }
    return 0.0;
}

double CStartEngine::IsolatedLoadStressAtLayer(int k, double x, double zoneStart, double zoneEnd) const
{
    const CQzApp& app = App();
    if (k < 1 || k > 3) return 0.0;
    const int j = k - 1;
    double dead = m_modelIsoDead[j];
    double live = m_modelIsoLive[j];
    if (app.m_designMethod == METHOD_STIFFNESS_2020) {
        dead = DivideOr(dead, app.m_lfEsStatic, dead);
        live = DivideOr(live, app.m_lfLsStatic, live);
    } else if (app.m_designMethod == METHOD_AASHTO_2017 && m_unfactoredModel == 1) {
        dead = m_isAbutment == 1 ? 0.0 : app.m_isoPvDead[j];
        live = m_isAbutment == 1 ? 0.0 : app.m_isoPvLive[j];
    }
    const double q = LayerLoad(app, dead, live, m_excludeLivePass);
    const double B = m_modelIsoB[j];
    if (zoneStart <= x && zoneStart + B - 0.01 <= zoneEnd) {
        const double width = std::max(zoneEnd - zoneStart, kMinSpreadWidth);
        // The spread along the wall is worked back from the zone's end. With b and D zero, the
        // bracket is half the depth, so a 2 m long load at a depth of 3 m spreads over 5 m.
        const double length =
            std::max(2.0 * (zoneEnd - m_modelIsoD[j] - B / 2.0) + m_modelIsoL[j], kMinSpreadWidth);
        return (q / width) / length;
    }
    return 0.0;
}

// Pressure of horizontal load k at height z above the base. It is a triangle of depth l hanging
// from zoneHeight, with its greatest value at the top.
double CStartEngine::HorizontalLoadStress(int k, double H, double z, double b, double D) const
{
    const CQzApp& app = App();
    if (k < 1 || k > 2) return 0.0;
    if (m_modelHasHorizontalLoad != 1 && m_isAbutment != 1) return 0.0;
    if (m_isAbutment == 1 && k == 2) return 0.0;
    const WallModelHorizontalLoad& load = m_modelHoriz[k - 1];
    const double t = std::max(TanD(45.0 - app.m_phiReinforced / 2.0), kTinyDivisor);
    const double e0 = m_isAbutment == 1 ? app.m_abutFh + app.m_abutT : 0.0;
    const double zh = load.m_modelHorizZh;
    const double ph = load.m_modelHorizPh;
    const double hl = H - zh;
    double w;
    if (m_isAbutment == 1) {
        const double ef = m_footingEccentricity;
        // Without a positive eccentricity the full m_abutD counts; from half the footing width on,
        // m_abutCf takes its place.
        if (ef < 0.0) w = app.m_abutD;
        else if (ef < app.m_abutBf / 2.0) w = app.m_abutD - 2.0 * ef;
        else w = app.m_abutCf;
    } else {
        w = (load.m_modelHorizLb + b + D) - TanD(m_modelBatter) * hl + 0.001;
    }
    const double gEH = LrfdFactor(app, app.m_lfEhStatic);
    const double l = std::max(w / t + 0.00001, 0.00001);
    // Equals l - zoneHeight, the length by which the triangle reaches below the base. If positive,
    // the base still carries pressure; if negative, the triangle ends at the height z0.
    const double e = (l + zh + e0) - H;
    double pTop = 2.0 * (m_abutSoilThrust * gEH + ph + m_abutSurchargeThrust) / l;
    if (m_isAbutment == 1 && k == 1 && IsLrfdMethod(app.m_designMethod))
        pTop = 2.0 * (m_abutSoilThrust * gEH + ph + m_abutLiveThrust + m_abutDeadThrust) / l;
    double pBase = 0.0;
    double z0 = 0.0;
    if (e >= 0.0) pBase = pTop * e / l;
    else z0 = -e;
    const double zoneHeight = hl - e0;
    // The small tolerance lets a layer exactly at the top of the zone keep its pressure.
    if (z0 > z || z >= zoneHeight + 0.00001) return 0.0;
    // With zoneHeight = 6 and l = 4, z0 is 2 and a layer at z = 3 gets a quarter of pTop. With l =
    // 8 the base carries 0.25 pTop, and the same layer gets 0.625 pTop from the line below.
    if (l <= zoneHeight) return pTop * DivideOr(z - z0, zoneHeight - z0, 0.0);
    return (pTop - pBase) * DivideOr(z, zoneHeight, 0.0) + pBase;
}
