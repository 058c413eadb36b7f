// Display-unit factors and the codes that other code tests against.

#include "state/Units.h"

#include <gtest/gtest.h>

namespace {

TEST(UnitsTest, ImperialFactorsAreTheProgramsOwn)
{
    // Being constexpr, this also requires that UnitFactorsFor can be evaluated at compile time;
    // otherwise the test does not build.
    constexpr UnitFactors f = UnitFactorsFor(UNITS_IMPERIAL);
    EXPECT_EQ(f.length, 3.28084);
    EXPECT_EQ(f.pressure, 20.8846);
    EXPECT_EQ(f.forcePerLength, 68.519);
    EXPECT_EQ(f.force, 224.8);
    EXPECT_EQ(f.unitWeight, 6.365627);
    EXPECT_EQ(f.smallLength, 0.03937);
    EXPECT_EQ(f.steelStrength, 0.145032);
    EXPECT_EQ(f.area, 0.00155);
}

TEST(UnitsTest, SiAndUnknownSystemsShowValuesUnchanged)
{
    // The codes -1 and 2 must fall back to factors of 1.0 just as SI does, so an unexpected unit
    // code leaves values unscaled.
    for (int system : {UNITS_SI, -1, 2}) {
        const UnitFactors f = UnitFactorsFor(system);
        for (double factor : {f.length, f.pressure, f.forcePerLength, f.force, f.unitWeight, f.smallLength,
                              f.steelStrength, f.area})
            EXPECT_EQ(factor, 1.0) << system;
    }
}

// Pi taken as 3.141593: results depend on it in their last digits.
TEST(UnitsTest, DegreeFactorsKeepTheirRoundedPi)
{
    // The two values of pi differ by about 3.5e-7, far more than this comparison tolerates, so
    // neither constant can stand in for the other.
    EXPECT_DOUBLE_EQ(kDegToRad, 3.141593 / 180.0);
    EXPECT_DOUBLE_EQ(kDegToRadFine, 3.1415926535 / 180.0);
}

TEST(CodesTest, MethodFamiliesAndMetalKinds)
{
    // The loop walks the codes as consecutive integers and expects LRFD from 3 upwards, so the
    // order of the method codes matters.
    for (int method = METHOD_AASHTO_98; method <= METHOD_STIFFNESS_2020; ++method)
        EXPECT_EQ(IsLrfdMethod(method), method >= 3) << method;
    EXPECT_FALSE(IsMetalReinforcement(REINF_NONE));
    EXPECT_FALSE(IsMetalReinforcement(REINF_GEOTEXTILE));
    EXPECT_TRUE(IsMetalReinforcement(REINF_METAL_MAT));
    EXPECT_TRUE(IsMetalReinforcement(REINF_METAL_STRIP));
}

// A test point is absent above 10000000.0; the fill value 10000001.0 is.
TEST(CodesTest, AbsentTestPoints)
{
    EXPECT_TRUE(IsAbsentTestPoint(kAbsentTestPoint));
    EXPECT_TRUE(IsAbsentTestPoint(10000000.5));
    // The limit is strict: exactly 10000000.0 still counts as a real point.
    EXPECT_FALSE(IsAbsentTestPoint(10000000.0));
    EXPECT_FALSE(IsAbsentTestPoint(0.0));
}

} // namespace
