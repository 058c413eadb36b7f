#include "engine/InteractionValues.h"

#include "state/CQzApp.h"
#include "state/Codes.h"
#include "state/Units.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Three decimals kept by truncation toward zero.
double T3(double x) { return std::trunc(x * 1000.0) * 0.001; }

double AtanDegrees(double x) { return std::atan(x) / kDegToRad; }

void Copy(double (&to)[5], const double (&from)[5]) { std::copy(std::begin(from), std::end(from), to); }

} // namespace

InteractionValues StoredInteractionValues(const CQzApp& a, bool analysis)
{
    InteractionValues v{};
    if (analysis) {
        Copy(v.geosynAlpha, a.m_geosynAlphaAnl), Copy(v.geosynFStarCoef, a.m_geosynFStarCoefAnl);
        Copy(v.geosynRho, a.m_geosynRhoAnl), Copy(v.metalAlpha, a.m_metalAlphaAnl);
        Copy(v.fStarTopMats, a.m_metalFStarTopMatsAnl), Copy(v.fStar6mMats, a.m_metalFStar6mMatsAnl);
        Copy(v.rhoTopMats, a.m_metalRhoTopMatsAnl), Copy(v.rho6mMats, a.m_metalRho6mMatsAnl);
        Copy(v.fStarTopSmooth, a.m_metalFStarTopSmoothAnl), Copy(v.fStar6mSmooth, a.m_metalFStar6mSmoothAnl);
        Copy(v.rhoTopSmooth, a.m_metalRhoTopSmoothAnl), Copy(v.rho6mSmooth, a.m_metalRho6mSmoothAnl);
        Copy(v.fStarTopRibbed, a.m_metalFStarTopRibbedAnl), Copy(v.fStar6mRibbed, a.m_metalFStar6mRibbedAnl);
        Copy(v.rhoTopRibbed, a.m_metalRhoTopRibbedAnl), Copy(v.rho6mRibbed, a.m_metalRho6mRibbedAnl);
        return v;
    }
    Copy(v.geosynAlpha, a.m_geosynAlpha), Copy(v.geosynFStarCoef, a.m_geosynFStarCoef);
    Copy(v.geosynRho, a.m_geosynRho), Copy(v.metalAlpha, a.m_metalAlpha);
    Copy(v.fStarTopMats, a.m_metalFStarTopMats), Copy(v.fStar6mMats, a.m_metalFStar6mMats);
    Copy(v.rhoTopMats, a.m_metalRhoTopMats), Copy(v.rho6mMats, a.m_metalRho6mMats);
    Copy(v.fStarTopSmooth, a.m_metalFStarTopSmooth), Copy(v.fStar6mSmooth, a.m_metalFStar6mSmooth);
    Copy(v.rhoTopSmooth, a.m_metalRhoTopSmooth), Copy(v.rho6mSmooth, a.m_metalRho6mSmooth);
    Copy(v.fStarTopRibbed, a.m_metalFStarTopRibbed), Copy(v.fStar6mRibbed, a.m_metalFStar6mRibbed);
    Copy(v.rhoTopRibbed, a.m_metalRhoTopRibbed), Copy(v.rho6mRibbed, a.m_metalRho6mRibbed);
    return v;
}

InteractionValues InteractionValuesInForce(const CQzApp& app, bool analysis)
{
    InteractionValues s = StoredInteractionValues(app, analysis);
    if (app.m_interactionValueSource != INTERACTION_DEFAULT_VALUES) return s;
    const double phi = app.m_phiReinforced;
    const double tanPhi = std::tan(phi * kDegToRad);
    for (int k = 0; k < 5; ++k) {
        switch (app.m_reinforcementKind) {
        case REINF_GEOGRID: {
            const double cf =
                app.m_designMethod == METHOD_AASHTO_98 || app.m_designMethod == METHOD_NCMA_1997 ? 0.8 : 0.667;
            s.geosynAlpha[k] = 0.8;
            s.geosynFStarCoef[k] = cf;
            s.geosynRho[k] = AtanDegrees(cf * tanPhi);
            break;
        }
        case REINF_GEOTEXTILE:
            s.geosynAlpha[k] = 0.6;
            s.geosynFStarCoef[k] = 0.667;
            s.geosynRho[k] = AtanDegrees(0.667 * tanPhi);
            break;
        case REINF_METAL_MAT: {
            const double t = app.m_matThicknessT[k];    // mm
            const double st = app.m_matBarSpacingSt[k]; // mm
            s.metalAlpha[k] = 1.0;
            s.fStarTopMats[k] = T3(20.0 * t / st);
            s.fStar6mMats[k] = T3(10.0 * t / st);
            s.rhoTopMats[k] = 20.0 * t / tanPhi >= st ? T3(AtanDegrees(s.fStarTopMats[k])) : T3(phi);
            s.rho6mMats[k] = 10.0 * t / tanPhi >= st ? T3(AtanDegrees(s.fStar6mMats[k])) : T3(phi);
            break;
        }
        case REINF_METAL_STRIP:
            s.metalAlpha[k] = 1.0;
            if (app.m_steelStripSurface == STEEL_STRIP_SMOOTH) {
                s.fStarTopSmooth[k] = s.fStar6mSmooth[k] = T3(0.5 * tanPhi);
                s.rhoTopSmooth[k] = s.rho6mSmooth[k] = T3(AtanDegrees(0.5 * tanPhi));
            } else {
                const double f0 = std::min(1.2 + std::log10(app.m_uniformityCu), 2.0);
                s.fStarTopRibbed[k] = T3(f0);
                s.fStar6mRibbed[k] = T3(tanPhi);
                s.rhoTopRibbed[k] = T3(AtanDegrees(f0));
                s.rho6mRibbed[k] = T3(phi);
            }
            break;
        default: break;
        }
    }
    return s;
}

} // namespace engine
