// Defaults of the project area: windows, folders and labels, reserved
// slots, print choices, identification, options and required values.

#include "state/StateProject.h"

#include "AreaDefaultsChecks.h"

#include <gtest/gtest.h>

namespace {

using namespace kolv::test;

// Turns a field into a labelled row and casts it to double, so integer options and decimal limits
// fit in one list. The enclosing test has to name its area reference s.
#define ROW(field, expected) ScalarRow{#field, static_cast<double>(s.field), expected}

TEST(StateProjectTest, ScalarDefaults)
{
    // The area is tested alone; no window or application object is created here.
    auto area = ConstructOverDirtyMemory<QzProjectState>();
    const QzProjectState& s = *area;
    // The window pointers are compared directly, because a pointer cannot be cast to double as ROW
    // does.
    EXPECT_EQ(s.m_pProgramManager, nullptr);
    EXPECT_EQ(s.m_pWallGeometryWnd, nullptr);
    EXPECT_EQ(s.m_pTerrainWnd, nullptr);
    EXPECT_EQ(s.m_pDummyGrid, nullptr);
    // Several settings exist twice, with an Lrfd twin whose default may differ: the e/L limits are
    // 0.1667 and 0.25 for soil, 0.25 and 0.375 for rock, while the compound factors are 1.3 and
    // 1.1 in both sets. m_unitLabelVariant and m_mode start at -1, unlike m_unitSystem and
    // m_designMethod, which start at 0.
    ExpectScalars({
        ROW(m_documentOpen, 0),
        ROW(m_unitLabelVariant, -1),
        ROW(m_ncmaActive, 0),
        ROW(m_resultsAvailable, 0),
        ROW(m_noLengthsNoteShown, 0),
        ROW(m_detailZoom, 1.0),
        ROW(m_detailZoomEcIs, 1.0),
        ROW(m_detailPanVertical, 0),
        ROW(m_detailPanHorizontal, 0),
        ROW(m_reservedFlag, 0),
        ROW(m_fileVersionRead, 0),
        ROW(m_hideDialogIds, 1),
        ROW(m_bitmapScaleHeight, 10.0),
        ROW(m_productDatabaseUsed, 0),
        ROW(m_language, 0),
        ROW(m_printLogo, 1),
        ROW(m_unitSystem, 0),
        ROW(m_mode, -1),
        ROW(m_designMethod, 0),
        ROW(m_considerTrafficImpact, 0),
        ROW(m_fsPullout, 1.5),
        ROW(m_fsSliding, 1.5),
        ROW(m_eLLimitLayers, 0.1667),
        ROW(m_foundationMaterial, 1),
        ROW(m_eLLimitRock, 0.25),
        ROW(m_eLLimitSoil, 0.1667),
        ROW(m_fsCompoundStatic, 1.3),
        ROW(m_fsCompoundSeismic, 1.1),
        ROW(m_fsBearing, 2.0),
        ROW(m_cdrPullout, 1.0),
        ROW(m_cdrSliding, 1.0),
        ROW(m_eLLimitLayersLrfd, 0.25),
        ROW(m_foundationMaterialLrfd, 1),
        ROW(m_eLLimitRockLrfd, 0.375),
        ROW(m_eLLimitSoilLrfd, 0.25),
        ROW(m_fsCompoundStaticLrfd, 1.3),
        ROW(m_fsCompoundSeismicLrfd, 1.1),
        ROW(m_cdrBearing, 1.0),
        ROW(m_bearingShearMode, 0),
        ROW(m_geometryKind, 1),
        ROW(m_structureKind, 1),
        ROW(m_abutKrKaDatum, 0),
        ROW(m_show2020Note, 1),
    });
}

TEST(StateProjectTest, TextDefaults)
{
    auto area = ConstructOverDirtyMemory<QzProjectState>();
    const QzProjectState& s = *area;
    // The label is compared as a whole, so changing it in the area means changing this line too.
    EXPECT_EQ(s.m_updateLabel, "Update # 2026.10");
    EXPECT_EQ(s.m_fileUpdateLabel, "***");
    EXPECT_EQ(s.m_lastDatabaseName, "Not available, yet");
    // A document without a file has this placeholder as its path, so a test for an empty path
    // would not recognise it.
    EXPECT_EQ(s.m_documentPath, "Not saved, yet");
    // Only the presence of some text is required; its content is left open.
    EXPECT_FALSE(s.m_reservedTextB.empty());
    // The list holds pointers to the strings, which avoids copying them and ties each entry to the
    // std::string type. They point into the area, which lives until the end of the test.
    for (const std::string* text : {&s.m_reservedTextA, &s.m_databaseFilePath, &s.m_companyName,
                                    &s.m_companyState, &s.m_companyStreet, &s.m_companyStreet2,
                                    &s.m_projectDescription, &s.m_projectDesigner, &s.m_projectNumber,
                                    &s.m_projectNumberSuffix, &s.m_projectTitle, &s.m_companyCity,
                                    &s.m_projectClient, &s.m_projectDateTime, &s.m_companyZip,
                                    &s.m_companyEmail, &s.m_companyFax, &s.m_companyPhone,
                                    &s.m_projectStation, &s.m_logoBitmapPath})
        EXPECT_EQ(*text, "");
}

// Every report section is printed by default, the four spare slots too.
TEST(StateProjectTest, ArrayDefaults)
{
    auto area = ConstructOverDirtyMemory<QzProjectState>();
    const QzProjectState& s = *area;
    // One expected value covers all 20 slots of an array. For m_printSection that includes indexes
    // 16 to 19, which no section uses.
    ExpectArrays({
        {"m_reservedFlagsLoaded", SlotsOf(s.m_reservedFlagsLoaded), {20}, 0},
        {"m_reservedFlags", SlotsOf(s.m_reservedFlags), {20}, 0},
        {"m_printSection", SlotsOf(s.m_printSection), {20}, 1},
    });
    // Checked when the test is compiled: the last section has index 15, so the count is 16 and 20
    // - 16 = 4 slots stay spare. Adding a section stops the build here until both numbers are
    // brought up to date.
    static_assert(PRINT_SECTION_BARRIER == 15 && kPrintSectionCount == 16);
}

#undef ROW

} // namespace
