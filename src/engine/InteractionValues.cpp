/*
 * Builds one set of interaction values from the application state: the project's stored arrays
 * first, then default formulas laid over the part that belongs to the current reinforcement kind.
 * The member-pointer table drives the copy from either the ANALYSIS or the DESIGN fields, so both
 * modes share one loop. Nothing is written back, since the state arrives const and the result is
 * returned by value. Mat and strip defaults are cut to three decimals, while geosynthetic ones
 * keep full precision.
 */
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

// Each value of the interaction tables with the fields that store it in
// ANALYSIS and in DESIGN.
struct StoredAs {
    double (InteractionValues::*value)[5];
    double (CQzApp::*analysis)[5];
    double (CQzApp::*design)[5];
};
// One row per array of InteractionValues. An array added to the struct without a row here would
// stay at the zeros of v{} in both modes.
const StoredAs kStoredAs[] = {
    {&InteractionValues::geosynAlpha, &CQzApp::m_geosynAlphaAnl, &CQzApp::m_geosynAlpha},
    {&InteractionValues::geosynFStarCoef, &CQzApp::m_geosynFStarCoefAnl, &CQzApp::m_geosynFStarCoef},
    {&InteractionValues::geosynRho, &CQzApp::m_geosynRhoAnl, &CQzApp::m_geosynRho},
    {&InteractionValues::metalAlpha, &CQzApp::m_metalAlphaAnl, &CQzApp::m_metalAlpha},
    {&InteractionValues::fStarTopMats, &CQzApp::m_metalFStarTopMatsAnl, &CQzApp::m_metalFStarTopMats},
    {&InteractionValues::fStar6mMats, &CQzApp::m_metalFStar6mMatsAnl, &CQzApp::m_metalFStar6mMats},
    {&InteractionValues::rhoTopMats, &CQzApp::m_metalRhoTopMatsAnl, &CQzApp::m_metalRhoTopMats},
    {&InteractionValues::rho6mMats, &CQzApp::m_metalRho6mMatsAnl, &CQzApp::m_metalRho6mMats},
    {&InteractionValues::fStarTopSmooth, &CQzApp::m_metalFStarTopSmoothAnl, &CQzApp::m_metalFStarTopSmooth},
    {&InteractionValues::fStar6mSmooth, &CQzApp::m_metalFStar6mSmoothAnl, &CQzApp::m_metalFStar6mSmooth},
    {&InteractionValues::rhoTopSmooth, &CQzApp::m_metalRhoTopSmoothAnl, &CQzApp::m_metalRhoTopSmooth},
    {&InteractionValues::rho6mSmooth, &CQzApp::m_metalRho6mSmoothAnl, &CQzApp::m_metalRho6mSmooth},
    {&InteractionValues::fStarTopRibbed, &CQzApp::m_metalFStarTopRibbedAnl, &CQzApp::m_metalFStarTopRibbed},
    {&InteractionValues::fStar6mRibbed, &CQzApp::m_metalFStar6mRibbedAnl, &CQzApp::m_metalFStar6mRibbed},
    {&InteractionValues::rhoTopRibbed, &CQzApp::m_metalRhoTopRibbedAnl, &CQzApp::m_metalRhoTopRibbed},
    {&InteractionValues::rho6mRibbed, &CQzApp::m_metalRho6mRibbedAnl, &CQzApp::m_metalRho6mRibbed},
};

} // namespace

InteractionValues StoredInteractionValues(const CQzApp& a, bool analysis)
{
    InteractionValues v{};
    for (const StoredAs& s : kStoredAs) Copy(v.*s.value, a.*(analysis ? s.analysis : s.design));
    return v;
}

InteractionValues InteractionValuesInForce(const CQzApp& app, bool analysis)
{
    // The stored set is the starting point even for default values, because the loop below
    // replaces just the arrays of the current reinforcement kind and leaves the others as stored.
    InteractionValues s = StoredInteractionValues(app, analysis);
    if (app.m_interactionValueSource != INTERACTION_DEFAULT_VALUES) return s;
    const double phi = app.m_phiReinforced;
    const double tanPhi = std::tan(phi * kDegToRad);
    for (int k = 0; k < 5; ++k) {
        switch (app.m_reinforcementKind) {
        case REINF_GEOGRID: {
            // With phi = 34 degrees tanPhi is 0.6745, so 0.8 gives rho = atan(0.5396) = 28.35
            // degrees and 0.667 gives about 24.2 degrees.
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
            // The test is F* >= tan(phi) rearranged, so rho is the larger of atan(F*) and phi.
            // With t = 10, St = 200 and phi = 34, F* at the top is 1.0 and rho 45 degrees; at 6 m
            // F* is 0.5, below 0.6745, and rho is 34.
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
                // The cap of 2.0 takes hold from a Cu of about 6.3; Cu = 4 gives 1.2 + 0.602 =
                // 1.802.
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
