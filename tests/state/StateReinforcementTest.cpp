// Defaults of the reinforcement options, metal data per kind and the
// interaction parameters.

#include "state/StateReinforcement.h"

#include "AreaDefaultsChecks.h"

#include <gtest/gtest.h>

namespace {

using namespace kolv::test;

// Labels the value with the field's own name and reads it through the local reference s.
#define ROW(field, expected) ScalarRow{#field, static_cast<double>(s.field), expected}
// The shape is a macro argument, and the preprocessor splits arguments at commas that are not
// inside round brackets; braces do not protect them. {100} passes as it is, but a shape with two
// dimensions has to be wrapped in round brackets, as the 5 by 4 strap table below is.
#define ARRAY(field, shape, expected) ArrayRow{#field, SlotsOf(s.field), shape, expected}

TEST(StateReinforcementTest, ScalarDefaults)
{
    auto area = ConstructOverDirtyMemory<QzReinforcementState>();
    const QzReinforcementState& s = *area;
    // In the metal data, the set without a suffix starts equal to the Mats set throughout, so
    // changing a Mats default means changing its plain twin too. The strips differ in most rows,
    // for example a width of 50.0 against 450.0. Each m_metalSh value starts at the lower end of
    // its own range: 1.0 within 1.0 to 2.0 for mats, 0.75 within 0.75 to 1.5 for strips.
    ExpectScalars({
        ROW(m_reinforcementKind, -1),
        ROW(m_lengthOption, -1),
        ROW(m_spacingOption, -1),
        ROW(m_minLe, 1.0),
        ROW(m_minLNormalized, 0.7),
        ROW(m_minL, 2.5),
        ROW(m_internalMethod, 0),
        ROW(m_steelStripSurface, 1),
        ROW(m_uniformityCu, 4.0),
        // Metal data: last confirmed, mats and grids, strips.
        ROW(m_metalD1, 0.3), ROW(m_metalD1Mats, 0.3), ROW(m_metalD1Strips, 0.3),
        ROW(m_metalSv, 0.6), ROW(m_metalSvMats, 0.6), ROW(m_metalSvStrips, 0.75),
        ROW(m_metalSh, 1.0), ROW(m_metalShMats, 1.0), ROW(m_metalShStrips, 0.75),
        ROW(m_metalWidthB, 450.0), ROW(m_metalWidthBMats, 450.0), ROW(m_metalWidthBStrips, 50.0),
        ROW(m_metalFy, 450.0), ROW(m_metalFyMats, 450.0), ROW(m_metalFyStrips, 450.0),
        ROW(m_metalStrengthFactor, 0.48), ROW(m_metalStrengthFactorMats, 0.48),
        ROW(m_metalStrengthFactorStrips, 0.55),
        ROW(m_metalShMin, 1.0), ROW(m_metalShMax, 2.0),
        ROW(m_metalShMinMats, 1.0), ROW(m_metalShMaxMats, 2.0),
        ROW(m_metalShMinStrips, 0.75), ROW(m_metalShMaxStrips, 1.5),
        ROW(m_metalAc, 100.0), ROW(m_metalAcMats, 100.0), ROW(m_metalAcStrips, 100.0),
        // Straps, spacing inputs, interaction source.
        ROW(m_strapFStarSource, 0),
        ROW(m_optimalSpacingD1, 0.0),
        ROW(m_optimalSpacingDmin, 0.3),
        ROW(m_optimalSpacingDmax, 0.6),
        ROW(m_uniformLayerCount, 10),
        ROW(m_uniformSpacing, 0.45),
        ROW(m_uniformBottomHeight, 0.2),
        ROW(m_uniformSpacingBy, 0),
        ROW(m_interactionValueSource, 1),
    });
}

// Each interaction table and its ANALYSIS twin start with the same value
// in every type.
TEST(StateReinforcementTest, ArrayDefaults)
{
    auto area = ConstructOverDirtyMemory<QzReinforcementState>();
    const QzReinforcementState& s = *area;
    // The shape shared by the tables with one value per reinforcement type. It is a named vector
    // so that it can be passed to ARRAY without braces.
    const std::vector<std::size_t> types{5};
    // The metal F* and rho defaults belong together: the tangent of rho in degrees gives F* to
    // within about 0.002, as in tan 60.97 = 1.802 and tan 17.35 = 0.312. Changing one alone breaks
    // that relation. The tables without a surface suffix start equal to the Mats tables. Smooth
    // strips have the same values at the top and at 6 m, while ribbed ones drop from 1.802 to
    // 0.624.
    ExpectArrays({
        ARRAY(m_coherentGravityFactor, {7}, 0.0),
        ARRAY(m_matThicknessT, types, 10.0),
        ARRAY(m_matBarSpacingSt, types, 300.0),
        ARRAY(m_geosynAlpha, types, 0.8),
        ARRAY(m_geosynFStarCoef, types, 0.8),
        ARRAY(m_geosynRho, types, 21.33),
        ARRAY(m_geosynAlphaAnl, types, 0.8),
        ARRAY(m_geosynFStarCoefAnl, types, 0.8),
        ARRAY(m_geosynRhoAnl, types, 21.33),
        ARRAY(m_layerFStar, {100}, 1.0),
        ARRAY(m_metalAlpha, types, 1.0),
        ARRAY(m_metalFStarTop, types, 0.667),
        ARRAY(m_metalFStarTopMats, types, 0.667),
        ARRAY(m_metalFStarTopSmooth, types, 0.312),
        ARRAY(m_metalFStarTopRibbed, types, 1.802),
        ARRAY(m_metalFStar6m, types, 0.333),
        ARRAY(m_metalFStar6mMats, types, 0.333),
        ARRAY(m_metalFStar6mSmooth, types, 0.312),
        ARRAY(m_metalFStar6mRibbed, types, 0.624),
        ARRAY(m_metalRhoTop, types, 33.66),
        ARRAY(m_metalRhoTopMats, types, 33.66),
        ARRAY(m_metalRhoTopSmooth, types, 17.35),
        ARRAY(m_metalRhoTopRibbed, types, 60.97),
        ARRAY(m_metalRho6m, types, 18.42),
        ARRAY(m_metalRho6mMats, types, 18.42),
        ARRAY(m_metalRho6mSmooth, types, 17.35),
        ARRAY(m_metalRho6mRibbed, types, 32.0),
        ARRAY(m_metalAlphaAnl, types, 1.0),
        ARRAY(m_metalFStarTopAnl, types, 0.667),
        ARRAY(m_metalFStarTopMatsAnl, types, 0.667),
        ARRAY(m_metalFStarTopSmoothAnl, types, 0.312),
        ARRAY(m_metalFStarTopRibbedAnl, types, 1.802),
        ARRAY(m_metalFStar6mAnl, types, 0.333),
        ARRAY(m_metalFStar6mMatsAnl, types, 0.333),
        ARRAY(m_metalFStar6mSmoothAnl, types, 0.312),
        ARRAY(m_metalFStar6mRibbedAnl, types, 0.624),
        ARRAY(m_metalRhoTopAnl, types, 33.66),
        ARRAY(m_metalRhoTopMatsAnl, types, 33.66),
        ARRAY(m_metalRhoTopSmoothAnl, types, 17.35),
        ARRAY(m_metalRhoTopRibbedAnl, types, 60.97),
        ARRAY(m_metalRho6mAnl, types, 18.42),
        ARRAY(m_metalRho6mMatsAnl, types, 18.42),
        ARRAY(m_metalRho6mSmoothAnl, types, 17.35),
        ARRAY(m_metalRho6mRibbedAnl, types, 32.0),
        ARRAY(m_strapFStarCi, (std::vector<std::size_t>{5, 4}), 1.0),
        ARRAY(m_geosynFs, types, 1.5),
    });
}

// 3 ft and 7.5 ft, stored as quotients so that Imperial units show them
// exactly: 0.9144 m and 2.286 m.
TEST(StateReinforcementTest, StrapDepthsAreThreeAndSevenAndAHalfFeet)
{
    auto area = ConstructOverDirtyMemory<QzReinforcementState>();
    // Covers each type, as every type has its own pair of depths.
    for (int type = 0; type < kMaxTypes; ++type) {
        // The exact comparison passes only if the area stores the same quotient. A rounded literal
        // such as 0.9144 would fail here, although it is within the tolerance used below.
        EXPECT_EQ(area->m_strapDepthZ[type][0], 3.0 / 3.28084) << type;
        EXPECT_EQ(area->m_strapDepthZ[type][1], 7.5 / 3.28084) << type;
        // Confirms the size in metres independently of the quotient: 3.0 / 3.28084 is about
        // 0.91439997, well within 1e-6 of 0.9144. A wrong conversion factor used in both places
        // would be caught here.
        EXPECT_NEAR(area->m_strapDepthZ[type][0], 0.9144, 1e-6) << type;
        EXPECT_NEAR(area->m_strapDepthZ[type][1], 2.286, 1e-6) << type;
    }
}

#undef ARRAY
#undef ROW

} // namespace
