// The default interaction parameters against hand calculations. Degrees are
// turned into radians with k = 3.141593/180; metal values are cut to three
// decimals (trunc3), the geosynthetic ρ is rounded half up.

#include "input/interaction/InteractionDefaults.h"

#include "state/Codes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using input::ComputeGeosynInteractionDefaults;
using input::ComputeMetalInteractionDefaults;
using input::MetalInteractionInputs;
using input::MetalInteractionValues;

// φ = 34°: tan 34° = 0.6745085.
//   Ci 0.8:   atan(0.8 × 0.6745085 = 0.5396068) = 28.35160° -> 28.352
//   Ci 0.667: atan(0.667 × 0.6745085 = 0.4498972) = 24.22285° -> 24.223
TEST(GeosynInteractionDefaults, AtPhi34ByKindAndMethod)
{
    struct Case {
        int kind, method;
        double alpha, ci, rho;
    } cases[] = {
        {REINF_GEOGRID, METHOD_AASHTO_98, 0.8, 0.8, 28.352},
        {REINF_GEOGRID, METHOD_NCMA_1997, 0.8, 0.8, 28.352},
        {REINF_GEOGRID, METHOD_AASHTO_2002, 0.8, 0.667, 24.223},
        {REINF_GEOGRID, METHOD_AASHTO_2017, 0.8, 0.667, 24.223},
        {REINF_GEOTEXTILE, METHOD_AASHTO_98, 0.6, 0.667, 24.223},
        {REINF_GEOTEXTILE, METHOD_STIFFNESS_2020, 0.6, 0.667, 24.223},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " method " << c.method);
        const auto d = ComputeGeosynInteractionDefaults(c.kind, c.method, 34.0);
        EXPECT_DOUBLE_EQ(d.alpha, c.alpha);
        EXPECT_DOUBLE_EQ(d.ci, c.ci);
        EXPECT_NEAR(d.rho, c.rho, 1e-9);
    }
}

MetalInteractionInputs Mats(double t, double st, double phi)
{
    MetalInteractionInputs in;
    in.kind = REINF_METAL_MAT;
    in.phiDeg = phi;
    for (int i = 0; i < 5; ++i) {
        in.t[i] = t;
        in.st[i] = st;
    }
    return in;
}

MetalInteractionInputs Strips(int surface, double phi, double cu)
{
    MetalInteractionInputs in;
    in.kind = REINF_METAL_STRIP;
    in.stripSurface = surface;
    in.phiDeg = phi;
    in.cu = cu;
    return in;
}

struct MetalCase {
    const char* name;
    MetalInteractionInputs in;
    double fTop, f6m, rhoTop, rho6m;
};

TEST(MetalInteractionDefaults, PublishedRulesCutToThreeDecimals)
{
    const MetalCase cases[] = {
        // 10/300 × 20 = 0.6667 -> 0.666 (cut, not rounded); × 10 -> 0.333.
        // 20 × 10 / tan 34° = 296.5 < 300: the rule fails, ρ = φ.
        {"mats t10 St300", Mats(10, 300, 34), 0.666, 0.333, 34.0, 34.0},
        // 20/300 × 20 = 1.3333 -> 1.333; 20 × 20 / tan 34° = 593 >= 300:
        // ρtop = atan(1.333) = 53.1233° -> 53.123 (atan of the unrounded
        // 1.3333 would give 53.130). 10 × 20 / tan 34° = 296.5 < 300: ρ6m = φ.
        {"mats t20 St300", Mats(20, 300, 34), 1.333, 0.666, 53.123, 34.0},
        // 10/100: F* 2.0 and 1.0; atan 2 = 63.4349° -> 63.434; atan 1 with
        // k = 3.141593/180 is 44.99999887° -> 44.999.
        {"mats t10 St100", Mats(10, 100, 30), 2.0, 1.0, 63.434, 44.999},
        // 0.5 × tan 34° = 0.33725 -> 0.337; atan(0.33725) = 18.6365° -> 18.636
        // (atan of the cut 0.337 would give 18.623).
        {"smooth phi34", Strips(STEEL_STRIP_SMOOTH, 34, 4), 0.337, 0.337, 18.636, 18.636},
        // 0.5 × tan 30° = 0.288675 -> 0.288; atan = 16.1021° -> 16.102.
        {"smooth phi30", Strips(STEEL_STRIP_SMOOTH, 30, 4), 0.288, 0.288, 16.102, 16.102},
        // 1.2 + log10 4 = 1.80206 -> 1.802; tan 34° -> 0.674;
        // atan(1.80206) = 60.9733° -> 60.973 (atan 1.802 gives 60.972).
        {"ribbed Cu4", Strips(STEEL_STRIP_RIBBED, 34, 4), 1.802, 0.674, 60.973, 34.0},
        // 1.2 + log10 10 = 2.2, capped at 2.0: atan 2 -> 63.434.
        {"ribbed Cu10", Strips(STEEL_STRIP_RIBBED, 34, 10), 2.0, 0.674, 63.434, 34.0},
        // Cu 1: b = 1.2, atan 1.2 = 50.1944° -> 50.194; tan 30° = 0.57735 -> 0.577.
        {"ribbed Cu1", Strips(STEEL_STRIP_RIBBED, 30, 1), 1.2, 0.577, 50.194, 30.0},
        // ρ = φ is cut: 34.5678 -> 34.567.
        {"ribbed phi cut", Strips(STEEL_STRIP_RIBBED, 34.5678, 1), 1.2, 0.689, 50.194, 34.567},
    };
    for (const MetalCase& c : cases) {
        SCOPED_TRACE(c.name);
        MetalInteractionValues v;
        EXPECT_TRUE(ComputeMetalInteractionDefaults(c.in, v));
        for (int i = 0; i < 5; ++i) {
            EXPECT_DOUBLE_EQ(v.alpha[i], 1.0);
            EXPECT_NEAR(v.fStarTop[i], c.fTop, 1e-9);
            EXPECT_NEAR(v.fStar6m[i], c.f6m, 1e-9);
            EXPECT_NEAR(v.rhoTop[i], c.rhoTop, 1e-9);
            EXPECT_NEAR(v.rho6m[i], c.rho6m, 1e-9);
        }
    }
}

// The third strip kind has no rule; St of 0 and Cu not above 0 give no
// finite value: the values there stay as they were.
TEST(MetalInteractionDefaults, NoRuleOrNoFiniteValueKeepsTheValues)
{
    MetalInteractionValues kept;
    for (int i = 0; i < 5; ++i) kept.alpha[i] = kept.fStarTop[i] = kept.fStar6m[i] = kept.rhoTop[i] = kept.rho6m[i] = 7.0;

    MetalInteractionValues v = kept;
    EXPECT_FALSE(ComputeMetalInteractionDefaults(Strips(STEEL_STRIP_BREVICK, 34, 4), v));
    EXPECT_DOUBLE_EQ(v.fStarTop[2], 7.0);

    for (double cu : {0.0, -2.0}) {
        v = kept;
        ComputeMetalInteractionDefaults(Strips(STEEL_STRIP_RIBBED, 34, cu), v);
        for (int i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(v.rhoTop[i], 7.0);
    }

    // Mats with St 0 in type #2 only: that type keeps its values, the others get theirs.
    MetalInteractionInputs in = Mats(10, 300, 34);
    in.st[1] = 0.0;
    v = kept;
    ComputeMetalInteractionDefaults(in, v);
    EXPECT_DOUBLE_EQ(v.fStarTop[1], 7.0);
    EXPECT_DOUBLE_EQ(v.rho6m[1], 7.0);
    EXPECT_NEAR(v.fStarTop[0], 0.666, 1e-9);
    EXPECT_NEAR(v.fStarTop[4], 0.666, 1e-9);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(std::isfinite(v.rhoTop[i]));
}

} // namespace
