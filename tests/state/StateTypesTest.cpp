// Defaults of the reinforcement types and the connection factors.

#include "state/StateTypes.h"

#include "AreaDefaultsChecks.h"

#include <gtest/gtest.h>

namespace {

using namespace kolv::test;

// The member is read through a local named s, which each test using the macro has to declare. Both
// macros are undefined at the end of the file.
#define ROW(field, expected) ScalarRow{#field, static_cast<double>(s.field), expected}
// The shape is a macro argument, and the preprocessor splits arguments at commas inside braces. A
// shape of two dimensions therefore has to be a named vector or stand in parentheses, as in the
// m_metalTypeFy rows.
#define ARRAY(field, shape, expected) ArrayRow{#field, SlotsOf(s.field), shape, expected}

TEST(StateTypesTest, ScalarDefaults)
{
    auto area = ConstructOverDirtyMemory<QzTypesState>();
    const QzTypesState& s = *area;
    ExpectScalars({
        ROW(m_allowableStrengthInputAny, 0),
        ROW(m_gammaPEVsf, 1.2),
        ROW(m_phiSf, 1.0),
        ROW(m_phiFs, 1.0),
        ROW(m_facingModulusE, 7517500.9),
        ROW(m_facingThicknessB, 0.3),
        ROW(m_facingHeff, 0.6),
        ROW(m_sGlobal, 10000.0),
        ROW(m_phiFsCalculated, 0.0),
        ROW(m_connSeismicPulloutPercent, 80),
        ROW(m_connSpare, 1.0),
        ROW(m_allowableStrengthInput, 0),
        ROW(m_metalConnLastType, 0),
        ROW(m_connSeismicRsPercent, 80),
        ROW(m_metalConnLastTypeAnl, 0),
        ROW(m_connSeismicPulloutPercentAnl, 80),
        ROW(m_connSpareAnl, 1.0),
        ROW(m_allowableStrengthInputAnl, 0),
    });
}

TEST(StateTypesTest, PerTypeDefaults)
{
    auto area = ConstructOverDirtyMemory<QzTypesState>();
    const QzTypesState& s = *area;
    // The braces matter: this is a vector with the single element 5, a shape of one dimension.
    // Written with parentheses it would be five zeros.
    const std::vector<std::size_t> types{5};
    // Two dimensions, 5 types by 100 layers, so a row with this shape covers 500 slots.
    const std::vector<std::size_t> layers{5, 100};
    // Each row has one expected value for its whole array, so only arrays that are uniform across
    // types, layers and metal kinds belong here. Tables that differ between mats and strips are
    // checked in MetalTypesDifferByKind.
    ExpectArrays({
        ARRAY(m_geosynRFc, types, 5.0),
        ARRAY(m_geosynRFd, types, 2.0),
        ARRAY(m_geosynRFid, types, 3.0),
        ARRAY(m_geosynTult, types, 1000.0),
        ARRAY(m_geosynRc, types, 1.0),
        ARRAY(m_geosynAuxA, types, 33.33),
        ARRAY(m_geosynAuxB, types, 66.7),
        ARRAY(m_geosynAuxC, types, 2.5),
        ARRAY(m_geosynAuxD, types, 33.33),
        ARRAY(m_geosynAuxE, types, 5.0),
        ARRAY(m_geosynRFcAnl, types, 5.0),
        ARRAY(m_geosynRFdAnl, types, 2.0),
        ARRAY(m_geosynRFidAnl, types, 3.0),
        ARRAY(m_geosynTultAnl, types, 1000.0),
        ARRAY(m_geosynRcAnl, types, 1.0),
        ARRAY(m_geosynJ2, types, 1000.0),
        ARRAY(m_geosynEpsMax, types, 2.5),
        ARRAY(m_geosynAuxAAnl, types, 33.33),
        ARRAY(m_geosynAuxBAnl, types, 66.7),
        ARRAY(m_geosynAuxCAnl, types, 2.5),
        ARRAY(m_geosynAuxDAnl, types, 33.33),
        ARRAY(m_geosynAuxEAnl, types, 5.0),
        ARRAY(m_metalTypeFy, (std::vector<std::size_t>{2, 5}), 450.0),
        ARRAY(m_metalTypeFyAnl, (std::vector<std::size_t>{2, 5}), 450.0),
        ARRAY(m_connRFd, types, 2.0),
        ARRAY(m_connRFc, types, 5.0),
        ARRAY(m_connAux, types, 23.0),
        ARRAY(m_connFsBreak, types, 1.5),
        ARRAY(m_connFsPullout, types, 1.5),
        ARRAY(m_connCRu, types, 0.9),
        ARRAY(m_metalConnCRu, types, 0.9),
        ARRAY(m_connFsLongTerm, types, 1.5),
        ARRAY(m_connRFdLongTerm, types, 2.0),
        ARRAY(m_metalConnCRuAnl, types, 0.9),
        ARRAY(m_layerCRu, layers, 0.9),
        ARRAY(m_layerCRs, layers, 0.5),
        ARRAY(m_connRFdAnl, types, 2.0),
        ARRAY(m_connRFcAnl, types, 5.0),
        ARRAY(m_connAuxAnl, types, 23.0),
        ARRAY(m_connCRuAnl, types, 0.9),
        ARRAY(m_layerCRuAnl, layers, 0.9),
        ARRAY(m_layerCRsAnl, layers, 0.5),
    });
    // Text members cannot go through the numeric rows above, so they are compared type by type.
    for (int t = 0; t < kMaxTypes; ++t) {
        EXPECT_EQ(s.m_geosynPolymer[t], "Polyethylene") << t;
        EXPECT_EQ(s.m_geosynPolymerAnl[t], "Polyethylene") << t;
        EXPECT_EQ(s.m_reinfProductName[t], "---") << t;
    }
}

// Row 0 is metal mats and grids, row 1 metal strips.
TEST(StateTypesTest, MetalTypesDifferByKind)
{
    auto area = ConstructOverDirtyMemory<QzTypesState>();
    const QzTypesState& s = *area;
    struct Row {
        const char* name;
        // The reference fixes both dimensions, 2 kinds by 5 types, so a table of another size will
        // not compile here. It also means kMaxTypes must not exceed 5 in the loop below.
        const double (&table)[2][5];
        // The value expected for every type in row 0 and in row 1 of the table.
        double mats, strips;
    } rows[] = {
        {"m_metalTypeFS", s.m_metalTypeFS, 0.48, 0.55},
        {"m_metalTypeWidthB", s.m_metalTypeWidthB, 450.0, 50.0},
        {"m_metalTypeAc", s.m_metalTypeAc, 100.0, 150.0},
        {"m_metalTypeWidthBAnl", s.m_metalTypeWidthBAnl, 450.0, 50.0},
        {"m_metalTypeAcAnl", s.m_metalTypeAcAnl, 100.0, 150.0},
    };
    for (const Row& row : rows) {
        for (int t = 0; t < kMaxTypes; ++t) {
            // For m_metalTypeAc this expects 100 in all of row 0, and the next line expects 150 in
            // all of row 1. Swapped rows would fail for every table listed, since no pair of
            // values is equal.
            EXPECT_EQ(row.table[0][t], row.mats) << row.name << " type " << t;
            EXPECT_EQ(row.table[1][t], row.strips) << row.name << " type " << t;
        }
    }
}

// With the default values a geosynthetic type has T-available =
// 1000 / (2 × 3 × 5) ≈ 33.33 kN/m, the value the kept AuxA slots hold.
TEST(StateTypesTest, DefaultGeosyntheticHasAvailableStrengthOfAThirtieth)
{
    auto area = ConstructOverDirtyMemory<QzTypesState>();
    // Type 0 stands for the rest, because PerTypeDefaults already holds all five types to the same
    // values.
    const double available =
        area->m_geosynTult[0] / (area->m_geosynRFd[0] * area->m_geosynRFid[0] * area->m_geosynRFc[0]);
    // The quotient is 33.3333 and the stored value 33.33, a difference of about 0.0033. The
    // tolerance of 0.01 allows for that rounding, where an exact comparison would fail. Changing
    // the default strength or any of the three factors means changing the AuxA default with it.
    EXPECT_NEAR(available, area->m_geosynAuxA[0], 0.01);
}

#undef ARRAY
#undef ROW

} // namespace
