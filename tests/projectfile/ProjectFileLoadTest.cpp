// Opening a project file: what an open keeps and resets, and every way a
// file is refused (missing, not a file, too large, empty, cut short,
// impossible lengths, versions and numbers no program wrote, values out of
// their bounds, files of other kinds), each with its reason and each
// leaving the design state exactly as it was.

#include "projectfile/ProjectFile.h"

#include "ProjectFileTestSupport.h"
#include "projectfile/ProjectFieldPlaces.h"
#include "state/Codes.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include "framework/core/TextFile.h"

#include <cmath>
#include <fstream>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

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

// Opens the bytes over an open project: a refusal leaves it exactly as it was.
LoadResult OpenOverAProject(std::string_view bytes)
{
    auto app = OpenProject();
    const std::string before = Snapshot(*app);
    LoadResult result = LoadProjectBytes(*app, bytes);
    if (!result.ok()) {
        EXPECT_EQ(Snapshot(*app), before);
    }
    return result;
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

TEST(ProjectFileLoadTest, FilesThatCannotBeReadAreRefusedWithTheFileAndTheReason)
{
    const std::string dir = kolv::test::MakeTempDir("refused");
    auto valid = FreshState();
    const std::string good = WriteProjectBytes(*valid);
    // The first project string with a 64-bit length of 2^31.
    const std::string hugeLength =
        std::string("\xFF\xFE\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x00\x00\x00\x80\0\0\0\0", 18) + good.substr(4);
    // A first string that claims 0xFFFFFFFE code units.
    const std::string longLength = std::string("\xFF\xFE\xFF\xFF\xFF\xFF\xFE\xFF\xFF\xFF", 10) + good.substr(4);

    // A pipe named like a project: opening it for reading would wait for a writer.
    const std::string fifo = dir + "/pipe.ZIRk";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    // 17 MB without a byte on disk: refused on its size before anything is read.
    const std::string sparse = dir + "/sparse.ZIRk";
    WriteFile(sparse, good);
    ASSERT_EQ(::truncate(sparse.c_str(), 17 * 1024 * 1024), 0);

    struct Case {
        const char* what;
        std::string path;
        const char* bytes; // nullptr: use the path as it is
        std::string content;
        LoadStatus status;
        const char* headline;
        const char* reason;
    };
    const Case cases[] = {
        {"missing", dir + "/missing.ZIRk", nullptr, "", LoadStatus::CannotOpen, "Failed to open document.",
         "It cannot be opened: No such file or directory."},
        {"a folder", dir, nullptr, "", LoadStatus::NotRegularFile, "Failed to open document.",
         "It is a folder, not a project file."},
        {"a pipe", fifo, nullptr, "", LoadStatus::NotRegularFile, "Failed to open document.",
         "It is not a regular file (a device, pipe or socket)."},
        {"an endless device", "/dev/zero", nullptr, "", LoadStatus::NotRegularFile, "Failed to open document.",
         "It is not a regular file (a device, pipe or socket)."},
        {"larger than any project", sparse, nullptr, "", LoadStatus::TooLarge, "Unexpected file format.",
         "It holds 17825792 bytes; no project file is larger than 16777216 bytes (16 MB)."},
        {"zero bytes", dir + "/empty.ZIRk", "", "", LoadStatus::Empty, "Unexpected file format.",
         "The file is empty."},
        {"cut inside group 16", dir + "/cut.ZIRk", "", good.substr(0, good.size() - 3000), LoadStatus::Truncated,
         "Unexpected file format.", "The file ends after 32782 bytes, before the project's data are complete."},
        {"64-bit length", dir + "/huge.ZIRk", "", hugeLength, LoadStatus::BadStringLength,
         "Failed to open document.", "A text in the file claims a length of more than 2147483647 characters."},
        // The file is whole; only the length is wrong: 0xFFFFFFFE code units are 8589934588 bytes,
        // and 35788 - 10 bytes follow the length.
        {"length beyond the file", dir + "/long.ZIRk", "", longLength, LoadStatus::LengthPastEnd,
         "Unexpected file format.",
         "A length in the file runs past its end: the text at byte 0 claims 8589934588 bytes, where only 35778 "
         "follow."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.bytes) WriteFile(c.path, c.content);
        auto app = OpenProject();
        const std::string before = Snapshot(*app);
        const LoadResult result = LoadProject(*app, c.path);
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.headline, c.headline);
        EXPECT_EQ(result.reason, c.reason);
        // What Open shows: the headline, the file, the reason.
        EXPECT_EQ(result.message, std::string(c.headline) + "\n\n" + c.path + "\n" + c.reason);
        EXPECT_EQ(Snapshot(*app), before);
    }
}

// Files no version of the program wrote, though they read to their end.
TEST(ProjectFileLoadTest, NegativeVersionsAndBytesAfterTheLastGroupAreRefused)
{
    auto source = FreshState();
    FillDistinct(*source);
    struct Case {
        const char* what;
        std::string bytes;
        LoadStatus status; // Ok: taken
        const char* reason;
    };
    const Case cases[] = {
        {"version -122047796", FileOfVersion(*source, -122047796), LoadStatus::NegativeVersion,
         "The file gives the version number -122047796; no version of KOLV writes a negative one."},
        {"version -1 with a main block after it", FileOfVersion(*source, -1) + FileOfVersion(*source, 23).substr(72),
         LoadStatus::NegativeVersion,
         "The file gives the version number -1; no version of KOLV writes a negative one."},
        {"version 0 with one byte after its strings", FileOfVersion(*source, 0) + "x", LoadStatus::TrailingBytes,
         "1 byte follows the end of the version-0 project; KOLV never writes any there."},
        {"version 9 with a main block", FileOfVersion(*source, 9) + FileOfVersion(*source, 10).substr(72 + 0),
         LoadStatus::TrailingBytes, nullptr},
        {"version 14 with group 15 after it", FileOfVersion(*source, 14) + std::string(29 * 4, '\0'),
         LoadStatus::TrailingBytes, "116 bytes follow the end of the version-14 project; KOLV never writes any there."},
        {"version 23 with a byte more", FileOfVersion(*source, 23) + std::string(1, '\0'), LoadStatus::TrailingBytes,
         "1 byte follows the end of the version-23 project; KOLV never writes any there."},
        // A newer version may have groups this one does not know.
        {"version 24 with a group more", FileOfVersion(*source, 24) + IntBytes(7) + DoubleBytes(2.5), LoadStatus::Ok,
         ""},
        {"version 0, nothing more", FileOfVersion(*source, 0), LoadStatus::Ok, ""},
        {"version 23, nothing more", FileOfVersion(*source, 23), LoadStatus::Ok, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const LoadResult result = OpenOverAProject(c.bytes);
        EXPECT_EQ(result.status, c.status);
        if (c.status == LoadStatus::Ok) continue;
        EXPECT_EQ(result.headline, "Unexpected file format.");
        if (c.reason) {
            EXPECT_EQ(result.reason, c.reason);
        }
        EXPECT_EQ(result.message, result.headline + "\n\n" + result.reason);
    }
}

TEST(ProjectFileLoadTest, EveryDoubleFieldRefusesNaNAndInfinity)
{
    auto source = FreshState();
    FillDistinct(*source);
    VersionedWriter writer(23);
    VisitProjectFile(*source, writer);
    const std::string good = writer.Bytes();
    auto app = OpenProject();
    const std::string before = Snapshot(*app);

    // NaN, then the two infinities and numbers no project holds in turn,
    // in every double the file holds for a field (spare slots are read
    // and thrown away). The reason gives the range both ways: it once said
    // "smaller than 1e+15" of -1e16, which is smaller.
    const double bad[] = {std::nan(""), HUGE_VAL, -HUGE_VAL, 1e308, -2e15, -1e16};
    const char* const shown[] = {"NaN", "infinity", "minus infinity", "1e+308", "-2e+15", "-1e+16"};
    int doubles = 0;
    for (std::size_t k = 0; k < writer.m_offsets.size(); ++k) {
        const auto& at = writer.m_offsets[k];
        if (at.type != 'd' || at.field.empty()) continue;
        const int which = doubles++ % 6;
        std::string bytes = good;
        bytes.replace(at.byte, 8, DoubleBytes(bad[which]));
        const LoadResult result = LoadProjectBytes(*app, bytes);
        ASSERT_EQ(result.status, LoadStatus::BadNumber) << at.field;
        ASSERT_EQ(result.field, at.field);
        // The field as the user meets it (its dialog, of the file's mode and
        // reinforcement, and its label), never its name in the code.
        const std::optional<ProjectReach> reach = ReachOf(source->m_mode, source->m_reinforcementKind);
        ASSERT_EQ(result.reason, "The file gives " + FieldAsTheUserSeesIt(at.field, reach) + " the value " +
                                     shown[which] +
                                     "; a project holds only finite numbers between -1e+15 and 1e+15.");
        ASSERT_EQ(result.headline, "Unexpected file format.");
    }
    EXPECT_EQ(doubles, 3536 - 41 - 18 - 48); // the doubles of a version-23 file less the spare ones
    EXPECT_EQ(Snapshot(*app), before);

    // Large but possible values stay: fill values, a modulus of steel in kPa.
    source->m_wallHeight = 1e15;
    source->m_layerRcInput[99] = -0.0;
    ASSERT_TRUE(LoadProjectBytes(*app, WriteProjectBytes(*source)).ok());
    EXPECT_EQ(app->m_wallHeight, 1e15);
}

// A text whose length runs past the end of a file that is all there is
// told so; a file cut short, even inside that text, ends early.
TEST(ProjectFileLoadTest, ALengthThatRunsPastTheEndIsToldFromAFileCutShort)
{
    auto source = FreshState();
    // Fifth string of the header, after four empty ones (4 bytes each): it
    // starts at byte 16 as FF FE FF FF 2C 01, 300 code units with a 16-bit
    // length, and its text starts at byte 22.
    source->m_projectDescription = std::string(300, 'd');
    const std::string good = WriteProjectBytes(*source);
    ASSERT_EQ(good.substr(16, 6), std::string("\xFF\xFE\xFF\xFF\x2C\x01", 6));

    // One bit of the length's high byte: 0x812C = 33068 code units, 66136
    // bytes, in a file that holds everything after the text.
    std::string damaged = good;
    damaged[21] = static_cast<char>(damaged[21] ^ 0x80);
    const std::string follow = std::to_string(good.size() - 22);
    // The same file cut inside the text: it ends before the text does, and
    // before every item after it.
    const std::string cutInText = good.substr(0, 400);

    struct Case {
        const char* what;
        std::string bytes;
        LoadStatus status;
        std::string reason;
    };
    const Case cases[] = {
        {"damaged length", damaged, LoadStatus::LengthPastEnd,
         "A length in the file runs past its end: the text at byte 16 claims 66136 bytes, where only " + follow +
             " follow."},
        {"cut inside the text", cutInText, LoadStatus::Truncated,
         "The file ends after 400 bytes, before the project's data are complete."},
        {"cut after the text", good.substr(0, 700), LoadStatus::Truncated,
         "The file ends after 700 bytes, before the project's data are complete."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const LoadResult result = OpenOverAProject(c.bytes);
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.headline, "Unexpected file format.");
        EXPECT_EQ(result.reason, c.reason);
    }
}

std::string SampleBytes(const char* file)
{
    const std::string path = std::string(KOLV_TEST_DATA_DIR) + "/../../examples/" + file;
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Damaged copies of a sample, full length. Of 3,000 copies of
// examples/geogrid_wall.ZIRk with 20 bytes flipped, 284 opened without a
// word; one of them (std::mt19937(33), positions uniform over the file,
// each byte XORed with a value uniform over 1 to 255) opened with
// "Hydrostatic water pressure EXISTS" at 49152. Others, damaged in a
// length, were told "The file ends after 35974 bytes, before the
// project's data are complete", as if cut short.
TEST(ProjectFileLoadTest, ADamagedSampleIsRefusedForWhatIsWrongInIt)
{
    const std::string sample = SampleBytes("geogrid_wall.ZIRk");
    ASSERT_EQ(sample.size(), 35974u);

    std::string flipped = sample;
    std::mt19937 random(33);
    for (int k = 0; k < 20; ++k) {
        const std::size_t at = std::uniform_int_distribution<std::size_t>(0, flipped.size() - 1)(random);
        const int mask = std::uniform_int_distribution<int>(1, 255)(random);
        flipped[at] = static_cast<char>(flipped[at] ^ mask);
    }
    auto asRead = FreshState();
    ASSERT_EQ(ReadProjectBytes(flipped, *asRead).status, LoadStatus::Ok);
    ASSERT_EQ(asRead->m_waterExists, 49152);
    LoadResult result = OpenOverAProject(flipped);
    EXPECT_EQ(result.status, LoadStatus::ValueOutOfRange);
    EXPECT_EQ(result.field, "m_waterExists");
    EXPECT_EQ(result.message, "Unexpected file format.\n\nThe file gives Hydrostatic water pressure EXISTS (dialog "
                              "\"Hydrostatic Water Pressure\") the value 49152; it is a switch, 0 (off) or 1 (on).");

    // One length in the middle made longer, still inside the file: the
    // items after it are read out of step until the file runs out, through
    // numbers no project holds.
    auto state = FreshState();
    ASSERT_TRUE(LoadProjectBytes(*state, sample).ok());
    VersionedWriter writer(23);
    VisitProjectFile(*state, writer);
    ASSERT_EQ(writer.Bytes(), sample);
    std::size_t name = 0;
    for (const auto& at : writer.m_offsets)
        if (at.field == "m_reinfProductName[0]") name = at.byte;
    // The first product name, "---": FF FE FF 03 and three code units. One
    // bit more in its length, 0x43: 67 code units, 134 bytes.
    ASSERT_EQ(sample.substr(name, 4), std::string("\xFF\xFE\xFF\x03", 4));
    std::string lengthened = sample;
    lengthened[name + 3] = static_cast<char>(lengthened[name + 3] ^ 0x40);
    result = OpenOverAProject(lengthened);
    EXPECT_EQ(result.status, LoadStatus::LengthPastEnd);
    EXPECT_EQ(result.reason, "A length in the file runs past its end: the file ends after 35974 bytes, and the "
                             "values read up to there are out of step (some are values no project holds).");

    // std::mt19937(1853), the same recipe: the fifth header text's marker
    // FF FE FF at byte 16 becomes FF FE 6C, an 8-bit text of 0x6CFE bytes,
    // and the numbers after it read as characters. The read runs out of
    // step to the end of the file through texts with NUL characters, which
    // no project holds; it was told "The file ends after 35974 bytes,
    // before the project's data are complete.", as if cut short.
    flipped = sample;
    random.seed(1853);
    for (int k = 0; k < 20; ++k) {
        const std::size_t at = std::uniform_int_distribution<std::size_t>(0, flipped.size() - 1)(random);
        const int mask = std::uniform_int_distribution<int>(1, 255)(random);
        flipped[at] = static_cast<char>(flipped[at] ^ mask);
    }
    ASSERT_EQ(flipped.size(), sample.size());
    ASSERT_EQ(flipped.substr(16, 3), std::string("\xFF\xFE\x6C", 3));
    result = OpenOverAProject(flipped);
    EXPECT_EQ(result.status, LoadStatus::LengthPastEnd);
    EXPECT_EQ(result.reason, "A length in the file runs past its end: the file ends after 35974 bytes, and the "
                             "values read up to there are out of step (some are values no project holds).");
}

// What a user may happen to open: random bytes, a picture, a program.
TEST(ProjectFileLoadTest, FilesOfOtherKindsAreRefusedAndChangeNothing)
{
    std::mt19937 random(20261214); // the same files in every run
    const auto randomBytes = [&](std::size_t size) {
        std::string bytes(size, '\0');
        for (char& b : bytes) b = static_cast<char>(random() & 0xFF);
        return bytes;
    };
    std::vector<std::pair<std::string, std::string>> files;
    for (int k = 0; k < 400; ++k) {
        // Sizes around that of a project, and short ones.
        const std::size_t size = k % 4 == 0 ? 1 + random() % 512 : 20000 + random() % 60000;
        files.emplace_back("random bytes #" + std::to_string(k), randomBytes(size));
    }
    // A picture: the PNG signature, a header chunk and compressed-looking data.
    const std::string png = std::string("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR\0\0\x02\x80\0\0\x01\xE0\x08\x06\0\0\0", 29) +
                            randomBytes(40000) + std::string("\0\0\0\0IEND\xAE\x42\x60\x82", 12);
    files.emplace_back("a PNG picture", png);
    // A program: this test's own binary, as far as a project file could reach.
    std::optional<std::string> program = fw::ReadWholeFile("/proc/self/exe");
    ASSERT_TRUE(program.has_value());
    ASSERT_EQ(program->substr(0, 4), "\x7F" "ELF");
    files.emplace_back("an ELF program", program->substr(0, 200000));
    files.emplace_back("an ELF program's first 64 kB", program->substr(0, 65536));

    auto app = OpenProject();
    const std::string before = Snapshot(*app);
    for (const auto& [what, bytes] : files) {
        const LoadResult result = LoadProjectBytes(*app, bytes);
        ASSERT_FALSE(result.ok()) << what << " opened as a version-" << result.version << " project";
        ASSERT_FALSE(result.reason.empty()) << what;
    }
    EXPECT_EQ(Snapshot(*app), before);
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
        ASSERT_EQ(result.headline, "Unexpected file format.");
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
        const std::string named = FieldAsTheUserSeesIt(c.field);
        EXPECT_EQ(result.message.rfind("Unexpected file format.\n\nThe file gives " + named, 0), 0u)
            << result.message;
        EXPECT_EQ(result.reason.rfind("The file gives " + named + " the value ", 0), 0u);
        EXPECT_EQ(result.reason.find("m_"), std::string::npos) << result.reason;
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

// The codes of a choice between two: a damaged file with 49152 in one of
// them opened as another wall. Each holds its first or its second value
// and nothing else (no dialog leaves the choice unmade, older files hold
// one of the two or, before the code was stored, the default); the
// refusal names the choice as the user meets it.
TEST(ProjectFileLoadTest, ChoicesOfTwoOpenOnlyAsOneOfTheTwo)
{
    struct Case {
        const char* field;
        int CQzApp::*code;
    };
    const Case cases[] = {
        {"m_abutFoundation", &CQzApp::m_abutFoundation},
        {"m_abutKrKaDatum", &CQzApp::m_abutKrKaDatum},
        {"m_bearingShearMode", &CQzApp::m_bearingShearMode},
        {"m_displacementFormula", &CQzApp::m_displacementFormula},
        {"m_frontSoilSloping", &CQzApp::m_frontSoilSloping},
        {"m_kaBatterOption", &CQzApp::m_kaBatterOption},
        {"m_kaMethod", &CQzApp::m_kaMethod},
        {"m_kaSlopeAngleOption", &CQzApp::m_kaSlopeAngleOption},
        {"m_metalGridPulloutMode", &CQzApp::m_metalGridPulloutMode},
        {"m_strapFStarSource", &CQzApp::m_strapFStarSource},
        {"m_stripLoadMode", &CQzApp::m_stripLoadMode},
        {"m_tlotOption", &CQzApp::m_tlotOption},
        {"m_uniformSpacingBy", &CQzApp::m_uniformSpacingBy},
    };
    const int bad[] = {49152, 2, -1};
    int k = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        for (const int good : {0, 1}) {
            auto source = FreshState();
            (*source).*c.code = good;
            const std::string bytes = WriteProjectBytes(*source);
            auto app = FreshState();
            const LoadResult result = LoadProjectBytes(*app, bytes);
            EXPECT_TRUE(result.ok()) << good << ": " << result.message;
            EXPECT_EQ((*app).*c.code, good);
        }
        const int value = bad[k++ % 3];
        auto spoilt = FreshState();
        (*spoilt).*c.code = value;
        auto app = OpenProject();
        const std::string before = Snapshot(*app);
        const LoadResult result = LoadProjectBytes(*app, WriteProjectBytes(*spoilt));
        EXPECT_EQ(result.status, LoadStatus::ValueOutOfRange);
        EXPECT_EQ(result.field, c.field);
        EXPECT_EQ(result.reason, "The file gives " + FieldAsTheUserSeesIt(c.field) + " the value " +
                                     std::to_string(value) + "; it must lie between 0 and 1.");
        EXPECT_EQ(result.reason.find("m_"), std::string::npos) << result.reason;
        EXPECT_EQ(Snapshot(*app), before);
    }
    // As the user meets two of them.
    auto spoilt = FreshState();
    spoilt->m_kaMethod = 49152;
    EXPECT_EQ(LoadProjectBytes(*FreshState(), WriteProjectBytes(*spoilt)).reason,
              "The file gives Ka (Demo82) or Ka (Coulomb) (dialog \"Variation of Earth Pressure Coefficient\") the "
              "value 49152; it must lie between 0 and 1.");
    spoilt = FreshState();
    spoilt->m_stripLoadMode = -1;
    EXPECT_EQ(LoadProjectBytes(*FreshState(), WriteProjectBytes(*spoilt)).reason,
              "The file gives Load applied to footing, or uniform contact pressure (dialog \"Strip Load -- P v\") "
              "the value -1; it must lie between 0 and 1.");
}

// Every on/off switch of the file, with its place in the record.
struct SwitchFinder {
    const CQzApp* base;
    std::vector<std::pair<std::string, std::ptrdiff_t>> switches;

    void Range(FieldName, const int&, int, int) {}
    void Flag(FieldName name, const int& value)
    {
        switches.emplace_back(FieldNameText(name),
                              reinterpret_cast<const char*>(&value) - reinterpret_cast<const char*>(base));
    }
};

int& SwitchOf(CQzApp& app, std::ptrdiff_t offset)
{
    return *reinterpret_cast<int*>(reinterpret_cast<char*>(&app) + offset);
}

// A switch is off (0) or on (1). A damaged file once opened with
// "Hydrostatic water pressure EXISTS" at 49152 and ran to results; now
// every switch refuses 2, 49152 and -1, named as the user meets it.
// Values a dialog would refuse still open (older files may hold them; a
// run refuses them), and so do the switches older programs wrote otherwise.
TEST(ProjectFileLoadTest, SwitchesOpenOnlyOffOrOn)
{
    auto source = FreshState();
    SwitchFinder finder{source.get(), {}};
    VisitBoundedFields(*source, finder);
    // 20 load switches of the five kinds of wall, 16 report sections and 24 others.
    ASSERT_EQ(finder.switches.size(), 60u);

    const int bad[] = {2, 49152, -1};
    int k = 0;
    for (const auto& [field, offset] : finder.switches) {
        SCOPED_TRACE(field);
        const int value = bad[k++ % 3];
        auto spoilt = FreshState();
        SwitchOf(*spoilt, offset) = value;
        const LoadResult result = OpenOverAProject(WriteProjectBytes(*spoilt));
        EXPECT_EQ(result.status, LoadStatus::ValueOutOfRange);
        EXPECT_EQ(result.field, field);
        EXPECT_EQ(result.reason, "The file gives " + FieldAsTheUserSeesIt(field) + " the value " +
                                     std::to_string(value) + "; it is a switch, 0 (off) or 1 (on).");
    }

    struct Case {
        const char* what;
        void (*set)(CQzApp&);
        const char* reason; // nullptr: it opens
    };
    const Case cases[] = {
        {"water at 49152",
         [](CQzApp& a) { a.m_waterExists = 49152; },
         "The file gives Hydrostatic water pressure EXISTS (dialog \"Hydrostatic Water Pressure\") the value "
         "49152; it is a switch, 0 (off) or 1 (on)."},
        {"static only at 2",
         [](CQzApp& a) { a.m_seismicNotApplicable = 2; },
         "The file gives Seismicity is NOT applicable (dialog \"Seismicity -- Design / Analysis\") the value 2; "
         "it is a switch, 0 (off) or 1 (on)."},
        {"the global section at 2",
         [](CQzApp& a) { a.m_printSection[PRINT_SECTION_GLOBAL] = 2; },
         "The file gives Global / compound analysis (dialog \"Print Selection\") the value 2; it is a switch, 0 "
         "(off) or 1 (on)."},
        {"a wall height of 0", [](CQzApp& a) { a.m_wallHeight = 0.0; }, nullptr},
        {"back-to-back L of 60 m", [](CQzApp& a) { a.m_b2bReinfLength = 60.0; }, nullptr},
        // The run sets a product-database mark above 1 back to 0.
        {"product database mark 2", [](CQzApp& a) { a.m_productDatabaseUsed = 2; }, nullptr},
        // Only older programs wrote these; the program manager reads them as "is it 1".
        {"allowable strength input 2", [](CQzApp& a) { a.m_allowableStrengthInput = 2; }, nullptr},
        // Slots 16 to 19 stand for no section.
        {"report slot 17 at 5", [](CQzApp& a) { a.m_printSection[17] = 5; }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto spoilt = FreshState();
        c.set(*spoilt);
        const std::string bytes = WriteProjectBytes(*spoilt);
        auto app = FreshState();
        const LoadResult result = LoadProjectBytes(*app, bytes);
        if (!c.reason) {
            EXPECT_TRUE(result.ok()) << result.message;
            EXPECT_EQ(WriteProjectBytes(*app), bytes);
            continue;
        }
        EXPECT_EQ(result.status, LoadStatus::ValueOutOfRange);
        EXPECT_EQ(result.reason, c.reason);
        // A save asks the same: nothing that Open would refuse is written.
        EXPECT_EQ(CheckProjectBytes(bytes).reason, "The project" + std::string(c.reason).substr(8));
    }
}

} // namespace

