// Every state the program can reach saves and opens again: a new project
// in every unit system, mode, method and reinforcement, and every coded
// option at each of its values. A state that Open would refuse is not
// saved at all: the save names the field and its value and leaves the
// earlier file as it was.

#include "projectfile/ProjectFile.h"
#include "state/AbutmentEccentricity.h"

#include "ProjectFileTestSupport.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <limits>
#include <vector>

namespace {

using namespace kolv::file;
using namespace kolv::test::file;

// Runs project states through a save and an open and compares what comes back. The two round-trip
// tests build a fresh state for each combination or option value and pass it to a shared helper,
// which works on bytes in memory and compares the stored items in file order. The refusal test
// works on disk instead: it saves one good project, then spoils a new state for each case and
// tries to save it over that file. Its cases share the same folders, so the good save must come
// first, as its bytes are the baseline of the later comparisons.
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    // Reads byte for byte, with no line-end translation. A file that can't be opened gives an
    // empty string, not an error.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Saves the state (the bytes a save writes, after the check a save makes)
// and opens them into a fresh state: every stored field comes back.
void ExpectSavesAndReopens(const CQzApp& app)
{
    const std::string bytes = WriteProjectBytes(app);
    const LoadResult check = CheckProjectBytes(bytes);
    // A failed ASSERT leaves only this helper, not the calling test, so the caller's loop goes on
    // to the next state.
    ASSERT_TRUE(check.ok()) << check.reason;

    auto reopened = FreshState();
    const LoadResult loaded = LoadProjectBytes(*reopened, bytes);
    ASSERT_TRUE(loaded.ok()) << loaded.message;
    // Some items are written from one field and read into another. Passing true here collects the
    // field a save writes, and false below collects the field a load fills, so both lists hold the
    // two ends of the same item.
    const std::vector<StoredItem> expected = StoredItems(app, true);
    const std::vector<StoredItem> actual = StoredItems(*reopened, false);
    // The loop below indexes both lists with one k, so it may run only when the lengths agree.
    ASSERT_EQ(actual.size(), expected.size());
    // The abutment's calculated ef is written as calculated from the rest,
    // whatever its field holds.
    const double* ef = sizes::CalculatedAbutmentEfField(app);
    // Finds the stored item's name from the field's address. Without a calculated ef the name
    // stays empty and matches no item in the loop, since the spare slots, which have no name,
    // aren't collected.
    const std::string efField = ef ? NameOfStoredNumber(app, ef) : "";
    if (ef) {
        // An empty name here would mean the loop skips nothing and compares the ef field after
        // all.
        EXPECT_NE(efField, "");
        // Compared with the value calculated from the saved state, exactly and with no tolerance.
        EXPECT_EQ(*sizes::CalculatedAbutmentEfField(*reopened), sizes::CalculatedAbutmentEf(app));
    }
    for (std::size_t k = 0; k < expected.size(); ++k) {
        if (expected[k].field == "m_fileVersionRead") continue; // a save writes 23
        if (expected[k].field == efField) continue;
        // Variants are equal only if they hold the same type as well as the same value. On failure
        // the field name is printed, which is what tells one of thousands of items from another.
        EXPECT_TRUE(actual[k].value == expected[k].value) << expected[k].field;
    }
}

TEST(ProjectFileReachableStatesTest, NewProjectInEveryUnitSystemModeMethodAndReinforcement)
{
    // Counts the states really tried, so that a loop range that shrinks or grows is noticed at the
    // end.
    int combinations = 0;
    for (int units : {UNITS_SI, UNITS_IMPERIAL})
        for (int mode : {MODE_NONE, MODE_DESIGN, MODE_ANALYSIS})
            for (int method = METHOD_AASHTO_98; method <= METHOD_STIFFNESS_2020; ++method)
                for (int reinforcement :
                     {REINF_NONE, REINF_GEOGRID, REINF_GEOTEXTILE, REINF_METAL_MAT, REINF_METAL_STRIP}) {
                    SCOPED_TRACE(testing::Message() << "units " << units << ", mode " << mode << ", method "
                                                    << method << ", reinforcement " << reinforcement);
                    auto app = FreshState();
                    app->ResetToDefaults(); // File New
                    // The choices are set after the reset so that it can't overwrite them.
                    app->m_unitSystem = units;
                    app->m_mode = mode;
                    app->m_designMethod = method;
                    app->m_reinforcementKind = reinforcement;
                    ExpectSavesAndReopens(*app);
                    ++combinations;
                }
    // 2 unit systems, 3 modes, 7 methods and 5 reinforcements make 210 states.
    EXPECT_EQ(combinations, 2 * 3 * 7 * 5);
}

// Each coded option and the values its choices give it.
struct CodedOption {
    const char* field;
    // A pointer to member lets one loop set whichever int field the entry names, on any state.
    int CQzApp::*member;
    // May hold a bare -1 beside the named codes, as for m_spacingOption and m_lengthOption.
    std::vector<int> values;
};

// Makes the printed name and the member pointer from the same token, so the two can't disagree.
// The remaining arguments become the list of values.
#define OPTION(f, ...) CodedOption{#f, &CQzApp::f, {__VA_ARGS__}}

const std::vector<CodedOption>& CodedOptions()
{
    // Built once, on the first call. The returned reference stays valid for the rest of the run.
    static const std::vector<CodedOption> options = {
        OPTION(m_unitSystem, UNITS_SI, UNITS_IMPERIAL),
        OPTION(m_unitLabelVariant, UNIT_LABELS_UNREAD, UNIT_LABELS_WESTERN, UNIT_LABELS_ASIAN_PACIFIC),
        OPTION(m_language, LANGUAGE_ENGLISH, LANGUAGE_CZECH),
        OPTION(m_mode, MODE_NONE, MODE_DESIGN, MODE_ANALYSIS),
        OPTION(m_designMethod, METHOD_AASHTO_98, METHOD_NCMA_1997, METHOD_AASHTO_2002, METHOD_AASHTO_2007,
               METHOD_FHWA_NHI_10_024, METHOD_AASHTO_2017, METHOD_STIFFNESS_2020),
        OPTION(m_geometryKind, GEOMETRY_SIMPLE, GEOMETRY_COMPLEX),
        OPTION(m_structureKind, STRUCTURE_BRIDGE_ABUTMENT, STRUCTURE_SUPERIMPOSED, STRUCTURE_TRAPEZOIDAL,
               STRUCTURE_BACK_TO_BACK),
        OPTION(m_reinforcementKind, REINF_NONE, REINF_GEOGRID, REINF_GEOTEXTILE, REINF_METAL_MAT, REINF_METAL_STRIP),
        OPTION(m_facingType, FACING_NONE, FACING_WRAP_AROUND, FACING_FULL_HEIGHT_PRECAST, FACING_SEGMENTAL_PANELS,
               FACING_MODULAR_BLOCKS),
        OPTION(m_facingTypeAnl, FACING_NONE, FACING_WRAP_AROUND, FACING_FULL_HEIGHT_PRECAST, FACING_SEGMENTAL_PANELS,
               FACING_MODULAR_BLOCKS),
        OPTION(m_spacingOption, -1, SPACING_EQUAL_SINGLE, SPACING_OPTIMAL_SINGLE, SPACING_MULTIPLE),
        OPTION(m_lengthOption, -1, LENGTH_UNIFORM, LENGTH_PER_LAYER),
        OPTION(m_internalMethod, INTERNAL_SIMPLIFIED, INTERNAL_COHERENT_GRAVITY),
        OPTION(m_foundationMaterial, FOUNDATION_ROCK, FOUNDATION_SOIL),
        OPTION(m_foundationMaterialLrfd, FOUNDATION_ROCK, FOUNDATION_SOIL),
        OPTION(m_bearingShearMode, BEARING_GENERAL_SHEAR, BEARING_LOCAL_SHEAR),
        OPTION(m_abutKrKaDatum, ABUT_Z0_BASE_OF_FOOTING, ABUT_Z0_ROADWAY),
        OPTION(m_abutFoundation, ABUT_ON_SPREAD_FOOTING, ABUT_ON_PILES),
        OPTION(m_liveLoadTmaxOption, LIVE_TMAX_ALL, LIVE_TMAX_IGNORED, LIVE_TMAX_NOT_PULLOUT),
        OPTION(m_barrierKind, BARRIER_NONE, BARRIER_TRAFFIC, BARRIER_FLEXIBLE_POST),
        OPTION(m_stripLoadMode, STRIP_LOAD_ON_FOOTING, STRIP_LOAD_UNIFORM_PRESSURE),
        OPTION(m_frontSlopeKind, FRONT_SLOPE_2H_1V, FRONT_SLOPE_3H_1V, FRONT_SLOPE_3H_2V, FRONT_HORIZONTAL_ABUTMENT,
               FRONT_HORIZONTAL_WALL),
        OPTION(m_steelStripSurface, STEEL_STRIP_SMOOTH, STEEL_STRIP_RIBBED),
        OPTION(m_strapFStarSource, FSTAR_DEFAULT_GEOSYNTHETIC, FSTAR_STRAP_EXPERIMENTAL),
        OPTION(m_uniformSpacingBy, UNIFORM_BY_LAYER_COUNT, UNIFORM_BY_SPACING),
        OPTION(m_interactionValueSource, INTERACTION_DEFAULT_VALUES, INTERACTION_USER_VALUES,
               INTERACTION_EXPERIMENTAL_FSTAR),
        OPTION(m_kaMethod, KA_DEMO82, KA_COULOMB),
        OPTION(m_metalGridPulloutMode, PULLOUT_RATIONAL, PULLOUT_AASHTO_2007_2010),
        OPTION(m_foundationWaterOption, FOUNDATION_WATER_AT_BASE, FOUNDATION_WATER_NO_EFFECT, FOUNDATION_QULT_GIVEN),
        OPTION(m_globalSeismicCoefChoice, GLOBAL_KH_FULL_A, GLOBAL_KH_HALF_A),
        OPTION(m_externalKhOption, EXT_KH_SAME_AS_INTERNAL, EXT_KH_DISPLACEMENT, EXT_KH_SAME_AS_INTERNAL_2020,
               EXT_KH_DISPLACEMENT_2020),
        OPTION(m_displacementFormula, DISPLACEMENT_FHWA_NHI_00_043, DISPLACEMENT_AASHTO),
        OPTION(m_seismicSpec, SEISMIC_AASHTO_2007, SEISMIC_AASHTO_2008_2010, SEISMIC_AASHTO_2017_2020),
        OPTION(m_seismic2020Source, SEISMIC_2020_SECTION_11, SEISMIC_2020_APPENDIX),
        OPTION(m_globalMethod, GLOBAL_METHOD_DEMO82, GLOBAL_METHOD_BISHOP, GLOBAL_METHOD_DEMO82_MODIFIED),
        OPTION(m_tlotOption, TLOT_EQUALS_TULT, TLOT_USER),
        OPTION(m_kaSlopeAngleOption, KA_ANGLE_I, KA_ANGLE_BETA),
        OPTION(m_kaBatterOption, KA_OMEGA_ZERO, KA_OMEGA_ACTUAL),
        OPTION(m_kaeMethod, KAE_MONONOBE_OKABE, KAE_MO_CONSTRAINED_WEDGE),
        OPTION(m_kaKaeMethod, KAKAE_COULOMB, KAKAE_CONSTRAINED_WEDGE, KAKAE_USER),
        OPTION(m_cgmOption, CGM_OPTION_A, CGM_OPTION_B),
    };
    return options;
}

#undef OPTION

TEST(ProjectFileReachableStatesTest, EveryCodedOptionAtEachOfItsValues)
{
    // Varies one option at a time and leaves the others at the defaults of a fresh state, so
    // combinations of options aren't tried here.
    for (const CodedOption& option : CodedOptions())
        for (int value : option.values) {
            SCOPED_TRACE(testing::Message() << option.field << " = " << value);
            auto app = FreshState();
            (*app).*option.member = value;
            ExpectSavesAndReopens(*app);
        }
}

TEST(ProjectFileReachableStatesTest, AStateOpenWouldRefuseIsNotSavedAndTheEarlierFileStays)
{
    const std::string dir = kolv::test::MakeTempDir("unsaveable");
    // The unit-label file goes into a folder of its own, which keeps the project folder at exactly
    // one entry for the count at the end.
    const std::string data = kolv::test::MakeTempDir("unsaveable-data");
    const std::string path = dir + "/wall.ZIRk";
    auto first = FreshState();
    first->m_dataFolder = data;
    // This save creates both files that the refused saves must leave alone; without it the
    // comparisons below would mean nothing.
    ASSERT_TRUE(SaveProject(*first, path).ok);
    const std::string earlier = ReadFile(path);
    const std::string labels = ReadFile(data + "/VUVAZUR.INF");

    struct Case {
        const char* field;
        // A plain function pointer is enough because the lambdas capture nothing.
        void (*spoil)(CQzApp&);
        const char* detail; // after "<path>: "
    };
    // The detail names the field as the user meets it, its dialog and label.
    const Case cases[] = {
        {"m_unitLabelVariant", [](CQzApp& a) { a.m_unitLabelVariant = 2; },
         "The project gives Version: Western or Asian Pacific (dialog \"PROGRAM MANAGER\") the value 2; it must "
         "lie between -1 and 1."},
        {"m_designMethod", [](CQzApp& a) { a.m_designMethod = 7; },
         "The project gives Method (dialog \"PROGRAM MANAGER\") the value 7; it must lie between 0 and 6."},
        {"m_geoLayerType[3]",
         [](CQzApp& a) {
             // Four layers are in use and the first three get the valid type 1, so only the last
             // one can be refused. Index 3 appears as layer #4 because the message counts from 1.
             a.m_geoLayerCount = 4;
             for (int i = 0; i < 4; ++i) a.m_geoLayerType[i] = 1;
             a.m_geoLayerType[3] = 0;
         },
         "The project gives Type of layer #4 (dialog \"Specified heights and strengths of reinforcements -- "
         "Design\") the value 0; it must lie between 1 and 5."},
        {"m_wallHeight", [](CQzApp& a) { a.m_wallHeight = std::numeric_limits<double>::quiet_NaN(); },
         "The project gives Height, H (dialog \"SIMPLE WALL - Geometry / Surcharge\") the value NaN; a project "
         "holds only finite numbers between -1e+15 and 1e+15."},
        {"m_layerRcInput[99]", [](CQzApp& a) { a.m_layerRcInput[99] = -2e15; },
         "The project gives Rc of layer #100 (dialog \"Specified heights, lengths and strengths of reinforcements "
         "-- Analysis\") the value -2e+15; a project holds only finite numbers between -1e+15 and 1e+15."},
        // The corner a search-grid dialog once let through. The refusal said
        // "smaller than 1e+15" of it, which -1e16 is: it gives the range now.
        {"m_globalGridX1", [](CQzApp& a) { a.m_globalGridX1 = -1e16; },
         "The project gives X1 (dialog \"Search Grid\") the value -1e+16; a project holds only finite numbers "
         "between -1e+15 and 1e+15."},
        {"m_globalExitGridCorners[3][100]", [](CQzApp& a) { a.m_globalExitGridCorners[3][100] = 3e15; },
         "The project gives Y2 of the grid of the toe (dialog \"Re-run Search Grid\") the value 3e+15; a project "
         "holds only finite numbers between -1e+15 and 1e+15."},
        // Just past the bound, as -1e15 typed over the terrain table's datum
        // of 100 m stores it: the value once read "-1e+15", inside the range
        // the same sentence gave.
        {"m_stratum1Y[2]", [](CQzApp& a) { a.m_stratum1Y[2] = -1e15 - 100.0; },
         "The project gives Y of point #3 (dialog \"Terrain - First layer\") the value -1.0000000000001e+15; a "
         "project holds only finite numbers between -1e+15 and 1e+15."},
        {"m_stratum2Y[4]",
         [](CQzApp& a) { a.m_stratum2Y[4] = std::numeric_limits<double>::infinity(); },
         "The project gives Y of point #5 (dialog \"Terrain - Second layer\") the value infinity; a project holds "
         "only finite numbers between -1e+15 and 1e+15."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        auto app = FreshState();
        app->m_dataFolder = data;
        // Differs from the target path, so a refused save that still updated the document path
        // would show.
        app->m_documentPath = "/elsewhere/before.ZIRk";
        c.spoil(*app);
        const SaveResult result = SaveProject(*app, path);
        EXPECT_FALSE(result.ok);
        // Tells this refusal apart from that of a write-protected file, which also reports ok as
        // false.
        EXPECT_FALSE(result.readOnly);
        // The result carries the field's name in the code, index included, while the message gives
        // the dialog and label.
        EXPECT_EQ(result.field, c.field);
        EXPECT_EQ(result.message, std::string("Failed to save document.\n\n") + path + ": " + c.detail +
                                      " KOLV could not open such a file again; nothing was written.");
        // Nothing written: the earlier file, the unit-label file and the document path stay.
        EXPECT_TRUE(ReadFile(path) == earlier);
        EXPECT_EQ(ReadFile(data + "/VUVAZUR.INF"), labels);
        EXPECT_EQ(app->m_documentPath, "/elsewhere/before.ZIRk");
        // One entry means that only the earlier project is there and no temporary file was left
        // behind.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()), 1);
    }
}

} // namespace
