// Opening a project file: what an open keeps and resets, and every way a
// file is refused (missing, empty, cut short, impossible lengths, values
// out of their bounds), each leaving the design state exactly as it was.

#include "projectfile/ProjectFile.h"

#include "ProjectFileTestSupport.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using namespace kolv::file;
using namespace kolv::test::file;

void WriteFile(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// A project that is open: its own values in the file's fields and beyond.
std::unique_ptr<CQzApp> OpenProject()
{
    auto app = FreshState();
    FillDistinct(*app);
    app->m_documentPath = "/projects/open.ZIRk";
    app->m_documentOpen = 1;
    app->m_layerFStar[3] = 7.0;
    return app;
}

// Everything a load could change, for comparing before and after.
std::string Snapshot(const CQzApp& app)
{
    return WriteProjectBytes(app) + "|" + app.m_documentPath + "|" + app.m_fileUpdateLabel + "|" +
           std::to_string(app.m_fileVersionRead) + "|" + std::to_string(app.m_layerFStar[3]) + "|" +
           std::to_string(app.m_reservedFlagsLoaded[0]);
}

TEST(ProjectFileLoadTest, OpenStartsFromTheFileNewDefaultsAndKeepsTheProgramsOwnFields)
{
    auto source = FreshState();
    source->m_projectTitle = "Retaining wall, ramp B";
    source->m_wallHeight = 7.2;
    const std::string path = kolv::test::MakeTempDir("open") + "/ramp.ZIRk";
    WriteFile(path, WriteProjectBytes(*source));

    auto app = OpenProject();
    CStart* const programManager = reinterpret_cast<CStart*>(0x1000); // only kept, never used
    app->m_pProgramManager = programManager;
    app->m_programFolder = "/opt/kolv";
    app->m_dataFolder = "/home/u/.local/share/VERIN/KOLV+";
    app->m_hideDialogIds = 0;
    app->m_databaseFilePath = "/home/u/products.mdb";
    app->m_targetFsConnection = 2.0;
    app->m_layerCRu[0][0] = 0.3;
    app->m_globalFsStatic[4] = 0.8;
    app->m_globalFsFieldStatic[4][17] = 0.8f;
    const std::string ownLabel = app->m_updateLabel;

    const LoadResult result = LoadProject(*app, path);
    ASSERT_TRUE(result.ok()) << result.message;
    EXPECT_EQ(app->m_projectTitle, "Retaining wall, ramp B");
    EXPECT_EQ(app->m_wallHeight, 7.2);
    EXPECT_EQ(app->m_documentPath, path);
    EXPECT_EQ(app->m_fileUpdateLabel, "Update # 2026.10");
    // Fields no file holds: back to their defaults, not the last project's.
    EXPECT_EQ(app->m_layerFStar[3], 1.0);
    EXPECT_EQ(app->m_targetFsConnection, 1.5);
    EXPECT_EQ(app->m_layerCRu[0][0], 0.9);
    EXPECT_EQ(app->m_reservedFlags[0], 0);
    EXPECT_EQ(app->m_globalFsStatic[4], FreshState()->m_globalFsStatic[4]);
    EXPECT_EQ(app->m_globalFsFieldStatic[4][17], 0.0f);
    // Fields of the running program: kept.
    EXPECT_EQ(app->m_pProgramManager, programManager);
    EXPECT_EQ(app->m_programFolder, "/opt/kolv");
    EXPECT_EQ(app->m_dataFolder, "/home/u/.local/share/VERIN/KOLV+");
    EXPECT_EQ(app->m_hideDialogIds, 0);
    EXPECT_EQ(app->m_databaseFilePath, "/home/u/products.mdb");
    EXPECT_EQ(app->m_updateLabel, ownLabel);
    EXPECT_EQ(app->m_documentOpen, 1);
    app->m_pProgramManager = nullptr;
}

TEST(ProjectFileLoadTest, FilesThatCannotBeReadAreRefusedWithTheirMessage)
{
    const std::string dir = kolv::test::MakeTempDir("refused");
    auto valid = FreshState();
    const std::string good = WriteProjectBytes(*valid);
    // The first project string with a 64-bit length of 2^31.
    const std::string hugeLength =
        std::string("\xFF\xFE\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x00\x00\x00\x80\0\0\0\0", 18) + good.substr(4);
    // A first string that claims 0xFFFFFFFE code units.
    const std::string longLength = std::string("\xFF\xFE\xFF\xFF\xFF\xFF\xFE\xFF\xFF\xFF", 10) + good.substr(4);

    struct Case {
        const char* what;
        std::string path;
        const char* bytes; // nullptr: no file at all
        std::string content;
        LoadStatus status;
        const char* message;
    };
    const Case cases[] = {
        {"missing", dir + "/missing.ZIRk", nullptr, "", LoadStatus::CannotOpen, "Failed to open document."},
        {"a folder", dir, nullptr, "", LoadStatus::CannotOpen, "Failed to open document."},
        {"zero bytes", dir + "/empty.ZIRk", "", "", LoadStatus::Empty, "Unexpected file format."},
        {"cut inside group 16", dir + "/cut.ZIRk", "", good.substr(0, good.size() - 3000), LoadStatus::Truncated,
         "Unexpected file format."},
        {"64-bit length", dir + "/huge.ZIRk", "", hugeLength, LoadStatus::BadStringLength, "Failed to open document."},
        {"length beyond the file", dir + "/long.ZIRk", "", longLength, LoadStatus::Truncated,
         "Unexpected file format."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.bytes) WriteFile(c.path, c.content);
        auto app = OpenProject();
        const std::string before = Snapshot(*app);
        const LoadResult result = LoadProject(*app, c.path);
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.message, c.message);
        EXPECT_EQ(Snapshot(*app), before);
    }
}

TEST(ProjectFileLoadTest, AFileCutAtAnyByteIsRefusedAndChangesNothing)
{
    auto source = FreshState();
    FillDistinct(*source);
    const std::string bytes = WriteProjectBytes(*source);

    // Every cut, read as the stream reads it.
    auto scratch = FreshState();
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        const ReadOutcome outcome = ReadProjectBytes(std::string_view(bytes).substr(0, cut), *scratch);
        ASSERT_EQ(outcome.status, cut == 0 ? LoadStatus::Empty : LoadStatus::Truncated) << "cut at " << cut;
    }

    // Opening: a cut inside each part of the file, and many more between.
    auto app = OpenProject();
    const std::string before = Snapshot(*app);
    VersionedWriter writer(23);
    VisitProjectFile(*source, writer);
    std::vector<std::size_t> cuts = {0, 1, 3, 4, 71, 72, 107, bytes.size() - 1};
    for (std::size_t k = 0; k < writer.m_offsets.size(); k += 7) cuts.push_back(writer.m_offsets[k].byte + 1);
    for (std::size_t cut = 0; cut < bytes.size(); cut += 97) cuts.push_back(cut);
    for (const std::size_t cut : cuts) {
        const LoadResult result = LoadProjectBytes(*app, std::string_view(bytes).substr(0, cut));
        ASSERT_FALSE(result.ok()) << "cut at " << cut;
        ASSERT_EQ(result.message, "Unexpected file format.");
    }
    EXPECT_EQ(Snapshot(*app), before);
}

TEST(ProjectFileLoadTest, ValuesUsedAsIndexesAreCheckedAgainstTheirBounds)
{
    struct Case {
        const char* field;
        void (*spoil)(CQzApp&);
    };
    const Case refused[] = {
        {"m_geoLayerCount", [](CQzApp& a) { a.m_geoLayerCount = 101; }},
        {"m_metalLayerCountAnl", [](CQzApp& a) { a.m_metalLayerCountAnl = -1; }},
        {"m_geoLayerType[12]",
         [](CQzApp& a) {
             a.m_geoLayerCount = 20;
             for (int i = 0; i < 20; ++i) a.m_geoLayerType[i] = 1;
             a.m_geoLayerType[12] = 6;
         }},
        {"m_metalLayerTypeAnl[0]", [](CQzApp& a) { a.m_metalLayerTypeAnl[0] = 0; }},
        {"m_geoLastType", [](CQzApp& a) { a.m_geoLastType = 5; }},
        {"m_terrainLastLayer", [](CQzApp& a) { a.m_terrainLastLayer = 5; }},
        {"m_terrainToePoint", [](CQzApp& a) { a.m_terrainToePoint = 11; }},
        {"m_globalGridNx", [](CQzApp& a) { a.m_globalGridNx = 0; }},
        {"m_globalExitGridNy[57]", [](CQzApp& a) { a.m_globalExitGridNy[57] = 101; }},
        {"m_deepPointGridNx[99]", [](CQzApp& a) { a.m_deepPointGridNx[99] = -4; }},
        {"m_deepNp", [](CQzApp& a) { a.m_deepNp = 1000000; }},
        {"m_trapClusterCount", [](CQzApp& a) { a.m_trapClusterCount = 5; }},
        {"m_designMethod", [](CQzApp& a) { a.m_designMethod = 7; }},
        {"m_unitLabelVariant", [](CQzApp& a) { a.m_unitLabelVariant = 2; }},
        {"m_facingType", [](CQzApp& a) { a.m_facingType = -2; }},
        {"m_reinforcementKind", [](CQzApp& a) { a.m_reinforcementKind = 5; }},
        {"m_newLayerType", [](CQzApp& a) { a.m_newLayerType = 0; }},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.field);
        auto source = FreshState();
        c.spoil(*source);
        auto app = OpenProject();
        const std::string before = Snapshot(*app);
        const LoadResult result = LoadProjectBytes(*app, WriteProjectBytes(*source));
        EXPECT_EQ(result.status, LoadStatus::ValueOutOfRange);
        EXPECT_EQ(result.field, c.field);
        EXPECT_EQ(result.message.rfind("Unexpected file format.\n\nThe file gives " + std::string(c.field), 0), 0u)
            << result.message;
        EXPECT_EQ(Snapshot(*app), before);
    }

    // The slots beyond a layer count hold fill values, not type numbers.
    auto source = FreshState();
    source->m_geoLayerType[10] = -1;
    source->m_geoLayerTypeAnl[99] = 0;
    source->m_metalLayerCount = 0;
    source->m_metalLayerType[0] = 77;
    auto app = FreshState();
    EXPECT_TRUE(LoadProjectBytes(*app, WriteProjectBytes(*source)).ok());
}

} // namespace
