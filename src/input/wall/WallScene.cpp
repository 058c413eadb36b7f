#include "input/wall/WallScene.h"

#include "state/CQzApp.h"
#include "state/Codes.h"
#include "state/Units.h"

#include <cmath>

WallUnitFactors WallUnitFactorsFor(int unitSystem)
{
    const UnitFactors u = UnitFactorsFor(unitSystem);
    return WallUnitFactors{u.length, u.pressure, u.forcePerLength, u.force};
}

bool WallScene::IsSimple() const
{
    return geometryKind != GEOMETRY_COMPLEX || structureKind < STRUCTURE_BRIDGE_ABUTMENT ||
           structureKind > STRUCTURE_BACK_TO_BACK;
}
bool WallScene::IsAbutment() const
{
    return geometryKind == GEOMETRY_COMPLEX && structureKind == STRUCTURE_BRIDGE_ABUTMENT;
}
bool WallScene::IsSuperimposed() const
{
    return geometryKind == GEOMETRY_COMPLEX && structureKind == STRUCTURE_SUPERIMPOSED;
}
bool WallScene::IsBackToBack() const
{
    return geometryKind == GEOMETRY_COMPLEX && structureKind == STRUCTURE_BACK_TO_BACK;
}

namespace {

// The strip, isolated, point and horizontal loads every kind but the
// abutment takes from the common load inputs.
void CommonLoads(const CQzApp& a, const WallUnitFactors& f, WallScene& s)
{
    for (int i = 0; i < 3; ++i) {
        s.m_sceneStripLoad[i] = a.m_stripLoadMode == STRIP_LOAD_ON_FOOTING
                                    ? (a.m_stripPvDead[i] + a.m_stripPvLive[i]) * f.lineLoad
                                    : (a.m_stripQvDead[i] + a.m_stripQvLive[i]) * f.pressure;
        s.m_sceneStripD[i] = a.m_stripD[i] * f.length;
        s.m_sceneStripB[i] = a.m_stripB[i] * f.length;
        s.m_sceneStripY[i] = a.m_stripY[i] * f.length;
        s.m_sceneIsoLoad[i] = (a.m_isoPvDead[i] + a.m_isoPvLive[i]) * f.force;
        s.m_sceneIsoD[i] = a.m_isoD[i] * f.length;
        s.m_sceneIsoB[i] = a.m_isoB[i] * f.length;
        s.m_sceneIsoY[i] = a.m_isoY[i] * f.length;
    }
    s.m_scenePointLoad = a.m_pointPv * f.force;
    s.m_scenePointD = a.m_pointD * f.length;
    for (int i = 0; i < 2; ++i) {
        s.m_sceneHorizPh[i] = a.m_horizPh[i] * f.lineLoad;
        s.m_sceneHorizLb[i] = a.m_horizLb[i] * f.length;
        s.m_sceneHorizZh[i] = a.m_horizZh[i] * f.length;
    }
}

void Wall(WallScene& s, const WallUnitFactors& f, double H, double batter, double beta, double rise, double dead,
          double live)
{
    s.m_sceneH = H * f.length;
    s.m_sceneBatter = batter;
    s.m_sceneBackslope = beta;
    s.m_sceneRise = rise * f.length;
    s.m_sceneSurchargeDead = dead * f.pressure;
    s.m_sceneSurchargeLive = live * f.pressure;
}

void Flags(WallScene& s, int strip, int isolated, int point, int horizontal)
{
    s.m_sceneHasStrip = strip;
    s.m_sceneHasIsolated = isolated;
    s.m_sceneHasPoint = point;
    s.m_sceneHasHorizontal = horizontal;
}

} // namespace

WallScene MakeWallScene(const CQzApp& a, const WallUnitFactors& f)
{
    WallScene s;
    s.geometryKind = a.m_geometryKind;
    s.structureKind = a.m_structureKind;
    s.designMethod = a.m_designMethod;
    s.stripLoadMode = a.m_stripLoadMode;

    if (s.IsAbutment()) {
        Wall(s, f, a.m_abutH, 0, 0, 0, a.m_abutDeadSurcharge, a.m_abutLiveSurcharge);
        s.m_sceneSeatDead = a.m_abutPvDead * f.lineLoad;
        s.m_sceneSeatLive = a.m_abutPvLive * f.lineLoad;
        s.m_sceneSeatFooting = a.m_abutT * f.length;
        // The bridge seat is strip #1, a line load without width or depth.
        s.m_sceneStripLoad[0] = (a.m_abutPvDead + a.m_abutPvLive) * f.lineLoad;
        s.m_sceneStripD[0] = a.m_abutLoadDistance * f.length;
        s.m_sceneHorizPh[0] = a.m_abutPh * f.lineLoad;
        int strip = 0, horizontal = 0;
        if (a.m_designMethod == METHOD_FHWA_NHI_10_024) {
            strip = a.m_abutPvDead >= 0.01 || a.m_abutPvLive > 0.01;
            horizontal = a.m_abutPh >= 0.01;
        } else {
            strip = a.m_abutFoundation == ABUT_ON_SPREAD_FOOTING ? a.m_abutHasVerticalLoad : 0;
            horizontal = a.m_abutHasHorizontalLoad;
        }
        Flags(s, strip, a.m_abutHasIsolatedLoad, a.m_abutHasPointLoad, horizontal);
        s.m_sceneSurfaceStart = a.m_abutD * f.length;
        s.m_sceneSurfaceRaise = a.m_abutHPrime * f.length;
        s.m_sceneLoadOrigin = a.m_abutD * f.length;
    } else if (s.IsSuperimposed()) {
        Wall(s, f, a.m_superHTotal, a.m_superBatter, a.m_superBackslope1, a.m_superBackslopeRise1,
             a.m_superDeadSurcharge, a.m_superLiveSurcharge);
        CommonLoads(a, f, s);
        Flags(s, a.m_superHasStripLoad, a.m_superHasIsolatedLoad, a.m_superHasPointLoad, a.m_superHasHorizontalLoad);
        s.m_sceneSurfaceStart = a.m_superOffset * f.length;
    } else if (s.geometryKind == GEOMETRY_COMPLEX && s.structureKind == STRUCTURE_TRAPEZOIDAL) {
        Wall(s, f, a.m_trapH, a.m_trapBatter, a.m_trapBackslope, a.m_trapBackslopeRise, a.m_trapDeadSurcharge,
             a.m_trapLiveSurcharge);
        CommonLoads(a, f, s);
        Flags(s, a.m_trapHasStripLoad, a.m_trapHasIsolatedLoad, a.m_trapHasPointLoad, a.m_trapHasHorizontalLoad);
    } else if (s.IsBackToBack()) {
        Wall(s, f, a.m_b2bH, a.m_b2bBatter, a.m_b2bBackslope, a.m_b2bBackslopeRise, a.m_b2bDeadSurcharge,
             a.m_b2bLiveSurcharge);
        CommonLoads(a, f, s);
        Flags(s, a.m_b2bHasStripLoad, a.m_b2bHasIsolatedLoad, a.m_b2bHasPointLoad, a.m_b2bHasHorizontalLoad);
    } else {
        // The simple wall, also for a complex geometry without a known structure.
        Wall(s, f, a.m_wallHeight, a.m_batter, a.m_backslope, a.m_backslopeRise, a.m_deadSurcharge,
             a.m_liveSurcharge);
        CommonLoads(a, f, s);
        Flags(s, a.m_hasStripLoad, a.m_hasIsolatedLoad, a.m_hasPointLoad, a.m_hasHorizontalLoad);
    }
    s.m_sceneSurchargeTotal = s.m_sceneSurchargeDead + s.m_sceneSurchargeLive;
    return s;
}

WallFrame MakeWallFrame(const CQzApp& a, const WallScene& s, const WallUnitFactors& f, double W, double Hc)
{
    constexpr double k = kDegToRadFine;
    WallFrame r;
    r.W = W;
    r.Hc = Hc;
    r.E = a.m_embedment * f.length;
    r.x0 = 0.2 * W;
    r.y0 = 0.8 * Hc;
    const double Hd = s.m_sceneH + r.E;
    // No wall to scale: the paint shows level ground only.
    r.hasWall = Hd > 0 && std::isfinite(Hd);
    if (!r.hasWall) {
        r.yTop = r.y0;
        return r;
    }
    r.S = (0.2 * Hc / Hd) * 1.3;
    const double omega = s.m_sceneBatter * k;
    if (s.IsSimple()) {
        r.Hv = Hd * std::cos(omega) * r.S;
        r.dx = Hd * std::sin(omega) * r.S;
    } else {
        r.Hv = Hd * r.S;
        if (s.IsAbutment())
            r.dx = 0;
        else if (s.IsSuperimposed())
            r.dx = std::sin(omega) * (a.m_superH1 * f.length + r.E) * r.S;
        else
            r.dx = std::sin(omega) * Hd * r.S;
    }
    r.yTop = r.y0 - r.Hv;
    if (s.IsAbutment()) {
        r.Ls = 0;
        r.Rs = 0.001;
    } else {
        r.Ls = s.m_sceneRise / std::tan((s.m_sceneBackslope + 0.0001) * k) * r.S;
        r.Rs = s.m_sceneRise * r.S;
    }
    r.De = r.Hv * r.E / Hd;
    r.Wd = a.m_b2bDistanceW * f.length * r.S;
    return r;
}
