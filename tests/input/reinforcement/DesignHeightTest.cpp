#include "input/reinforcement/DesignHeight.h"

#include "state/CQzApp.h"

#include <gtest/gtest.h>

namespace {

using input::DesignHeight;
using input::kDegreesToRadiansGeosynthetic;
using input::kDegreesToRadiansMetal;

struct DesignHeightTest : ::testing::Test {
    DesignHeightTest()
        : app((ResetAppForTesting(), theApp()))
    {
        app.m_embedment = 0.5;
    }
    CQzApp& app;
};

TEST_F(DesignHeightTest, EachWallAddsTheEmbedmentToItsOwnHeight)
{
    app.m_wallHeight = 4.5;
    app.m_abutH = 6.0;
    app.m_trapH = 7.0;
    app.m_b2bH = 8.0;
    struct Case {
        int geometry, structure;
        double hd; // m, height of that wall + E = 0.5 m
    };
    const Case cases[] = {
        {GEOMETRY_SIMPLE, STRUCTURE_TRAPEZOIDAL, 5.0}, // the simple wall whatever kind an earlier structure left
        {GEOMETRY_COMPLEX, STRUCTURE_BRIDGE_ABUTMENT, 6.5},
        {GEOMETRY_COMPLEX, STRUCTURE_TRAPEZOIDAL, 7.5},
        {GEOMETRY_COMPLEX, STRUCTURE_BACK_TO_BACK, 8.5},
        {GEOMETRY_COMPLEX, 9, 8.5}, // any other kind counts as back-to-back
    };
    for (const Case& c : cases) {
        app.m_geometryKind = c.geometry;
        app.m_structureKind = c.structure;
        EXPECT_DOUBLE_EQ(DesignHeight(app, kDegreesToRadiansGeosynthetic), c.hd) << c.structure;
        EXPECT_DOUBLE_EQ(DesignHeight(app, kDegreesToRadiansMetal), c.hd) << c.structure;
    }
}

TEST_F(DesignHeightTest, FeetMultiplyEveryTerm)
{
    // H = 4.5 m, E = 0.5 m: Hd = 5.0 m = 5.0 x 3.28084 = 16.4042 ft.
    app.m_geometryKind = GEOMETRY_SIMPLE;
    app.m_wallHeight = 4.5;
    EXPECT_NEAR(DesignHeight(app, kDegreesToRadiansGeosynthetic, 3.28084), 16.4042, 1e-9);
}

TEST_F(DesignHeightTest, SuperimposedWallsAddTheStepRiseCappedByItsRise)
{
    // H1 2.5 m + H2 2.0 m + E 0.5 m, offset 0.5 m, slope 45 degrees between
    // the walls: tan 45 x 0.5 = 0.5 m.
    app.m_geometryKind = GEOMETRY_COMPLEX;
    app.m_structureKind = STRUCTURE_SUPERIMPOSED;
    app.m_superH1 = 2.5;
    app.m_superH2 = 2.0;
    app.m_superOffset = 0.5;
    app.m_superBackslope2 = 45.0;
    app.m_superBackslopeRise2 = 1.0; // rise 1.0 m > 0.5 m: S2* = 0.5 m, Hd = 5.5 m
    EXPECT_NEAR(DesignHeight(app, kDegreesToRadiansGeosynthetic), 5.5, 1e-9);
    app.m_superBackslopeRise2 = 0.2; // the slope stops at 0.2 m: Hd = 5.2 m
    EXPECT_NEAR(DesignHeight(app, kDegreesToRadiansGeosynthetic), 5.2, 1e-12);
    // A level step adds nothing: Hd = H1 + H2 + E.
    app.m_superBackslope2 = 0.0;
    EXPECT_DOUBLE_EQ(DesignHeight(app, kDegreesToRadiansMetal), 5.0);
    // In feet: 5.5 m x 3.28084 = 18.04462 ft.
    app.m_superBackslope2 = 45.0;
    app.m_superBackslopeRise2 = 1.0;
    EXPECT_NEAR(DesignHeight(app, kDegreesToRadiansGeosynthetic, 3.28084), 18.04462, 1e-7);
}

TEST_F(DesignHeightTest, TheDegreeFactorOfEachFamilyIsTheOneApplied)
{
    // Slope 60 degrees over an offset of 1 m, uncapped: the two factors differ
    // by 1.925e-9 rad per degree, 1.155e-7 rad at 60 degrees; d(tan)/d(angle)
    // = 1 / cos^2 60 = 4, so the metal family's S2* is 4.62e-7 m higher.
    app.m_geometryKind = GEOMETRY_COMPLEX;
    app.m_structureKind = STRUCTURE_SUPERIMPOSED;
    app.m_superH1 = 2.5;
    app.m_superH2 = 2.0;
    app.m_superOffset = 1.0;
    app.m_superBackslope2 = 60.0;
    app.m_superBackslopeRise2 = 10.0;
    const double geosynthetic = DesignHeight(app, kDegreesToRadiansGeosynthetic);
    const double metal = DesignHeight(app, kDegreesToRadiansMetal);
    EXPECT_NEAR(geosynthetic, 5.0 + 1.7320508, 1e-7); // tan 60 = sqrt 3
    EXPECT_NEAR(metal - geosynthetic, 4.62e-7, 0.01e-7);
}

} // namespace
