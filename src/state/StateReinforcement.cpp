/*
 * Fills the per-type and per-layer arrays of the reinforcement state, whose scalars are set in the
 * header. Metal interaction values go through three parallel lists, so that the DESIGN and
 * ANALYSIS tables get the same numbers from one loop.
 */
#include "state/StateReinforcement.h"

#include "state/FillSlots.h"
#include "state/Units.h"

#include <iterator>

QzReinforcementState::QzReinforcementState()
{
    FillSlots(m_coherentGravityFactor, 0.0);
    FillSlots(m_matThicknessT, 10.0);
    FillSlots(m_matBarSpacingSt, 300.0);

    FillSlots(m_geosynAlpha, 0.8);
    FillSlots(m_geosynFStarCoef, 0.8);
    FillSlots(m_geosynRho, 21.33);
    FillSlots(m_geosynAlphaAnl, 0.8);
    FillSlots(m_geosynFStarCoefAnl, 0.8);
    FillSlots(m_geosynRhoAnl, 21.33);
    FillSlots(m_layerFStar, 1.0);

    // The ANALYSIS twins start as the DESIGN tables.
    double* const design[] = {
        m_metalAlpha,        m_metalFStarTop,      m_metalFStarTopMats, m_metalFStarTopSmooth,
        m_metalFStarTopRibbed, m_metalFStar6m,     m_metalFStar6mMats,  m_metalFStar6mSmooth,
        m_metalFStar6mRibbed, m_metalRhoTop,       m_metalRhoTopMats,   m_metalRhoTopSmooth,
        m_metalRhoTopRibbed, m_metalRho6m,         m_metalRho6mMats,    m_metalRho6mSmooth,
        m_metalRho6mRibbed,
    };
    // Paired with the lists above and below by position alone: entry t of all three must mean the
    // same quantity.
    double* const analysis[] = {
        m_metalAlphaAnl,        m_metalFStarTopAnl,   m_metalFStarTopMatsAnl, m_metalFStarTopSmoothAnl,
        m_metalFStarTopRibbedAnl, m_metalFStar6mAnl,  m_metalFStar6mMatsAnl,  m_metalFStar6mSmoothAnl,
        m_metalFStar6mRibbedAnl, m_metalRhoTopAnl,    m_metalRhoTopMatsAnl,   m_metalRhoTopSmoothAnl,
        m_metalRhoTopRibbedAnl, m_metalRho6mAnl,      m_metalRho6mMatsAnl,    m_metalRho6mSmoothAnl,
        m_metalRho6mRibbedAnl,
    };
    const double values[] = {
        1.0,                              // alpha
        0.667, 0.667, 0.312, 1.802,       // F* at the top
        0.333, 0.333, 0.312, 0.624,       // F* at 6 m
        33.66, 33.66, 17.35, 60.97,       // rho at the top, degrees
        18.42, 18.42, 17.35, 32.0,        // rho at 6 m, degrees
    };
    // Catches a list that is too short or too long, but not two entries in the wrong order.
    static_assert(std::size(design) == std::size(values) && std::size(analysis) == std::size(values));
    for (std::size_t t = 0; t < std::size(values); ++t) {
        // The lists hold bare pointers, so the array size is lost here and kMaxTypes must not
        // exceed the 5 slots of each table. For t = 4, 1.802 goes to every type of
        // m_metalFStarTopRibbed and of its ANALYSIS twin.
        for (int k = 0; k < kMaxTypes; ++k) {
            design[t][k] = values[t];
            analysis[t][k] = values[t];
        }
    }

    for (auto& depths : m_strapDepthZ) {
        // Feet divided by the length factor give metres, about 0.91 and 2.29, which keeps the
        // depths rising between 0 and 6.0 m.
        depths[0] = 3.0 / kFactorLength;
        depths[1] = 7.5 / kFactorLength;
    }
    FillSlots(m_strapFStarCi, 1.0);
    FillSlots(m_geosynFs, 1.5);
}
