// Writing a project and reading it back: every stored field, the bytes of
// a known file, and the writer's special items (the version, the label,
// fields stored twice, reserved values read into another field, spare
// slots with fixed values).

#include "projectfile/ProjectFile.h"

#include "ProjectFileTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using namespace kolv::file;
using namespace kolv::test::file;

std::string Utf16(const std::string& ascii)
{
    std::string bytes;
    for (char c : ascii) {
        bytes += c;
        bytes += '\0';
    }
    return bytes;
}

std::string EmptyString() { return std::string("\xFF\xFE\xFF\x00", 4); }

TEST(ProjectFileRoundTripTest, EveryStoredFieldComesBackIntoAFreshState)
{
    auto saved = FreshState();
    FillDistinct(*saved);
    const std::string bytes = WriteProjectBytes(*saved);

    auto loaded = FreshState();
    const LoadResult result = LoadProjectBytes(*loaded, bytes);
    ASSERT_TRUE(result.ok()) << result.message;
    EXPECT_EQ(result.version, 23);

    const std::vector<StoredItem> expected = StoredItems(*saved, true);
    const std::vector<StoredItem> actual = StoredItems(*loaded, false);
    ASSERT_EQ(expected.size(), 4941u - 273u); // every item but the spare slots
    ASSERT_EQ(actual.size(), expected.size());
    int differing = 0;
    for (std::size_t k = 0; k < expected.size(); ++k) {
        ASSERT_EQ(actual[k].field, expected[k].field);
        if (expected[k].field == "m_fileVersionRead") {
            EXPECT_EQ(std::get<int>(actual[k].value), 23);
            continue;
        }
        if (actual[k].value != expected[k].value) {
            ADD_FAILURE() << expected[k].field << " did not come back";
            ++differing;
        }
    }
    EXPECT_EQ(differing, 0);

    // The reserved values and the label went into their own fields, and
    // saving the loaded project once they agree gives the same bytes: the
    // spare slots included, all 4941 items.
    EXPECT_EQ(loaded->m_fileUpdateLabel, saved->m_updateLabel);
    EXPECT_EQ(loaded->m_reservedFlagsLoaded[19], saved->m_reservedFlags[19]);
    EXPECT_EQ(loaded->m_reservedFlags[19], 0);
    loaded->m_updateLabel = saved->m_updateLabel;
    std::memcpy(loaded->m_reservedFlags, saved->m_reservedFlags, sizeof saved->m_reservedFlags);
    EXPECT_TRUE(WriteProjectBytes(*loaded) == bytes);
}

TEST(ProjectFileRoundTripTest, HeaderOfAProjectWithEmptyStrings)
{
    auto app = FreshState(); // the project strings are empty by default
    const std::string bytes = WriteProjectBytes(*app);

    std::string header;
    for (int k = 0; k < 17; ++k) header += EmptyString();
    header += std::string("\x17\0\0\0", 4);
    header += std::string("\xFF\xFE\xFF\x10", 4) + Utf16("Update # 2026.10");
    ASSERT_EQ(header.size(), 108u);
    EXPECT_TRUE(bytes.compare(0, 108, header) == 0);

    // The main block starts at byte 108: m_unitSystem, m_mode, m_fsPullout.
    app->m_unitSystem = UNITS_IMPERIAL;
    app->m_mode = MODE_ANALYSIS;
    app->m_fsPullout = 1.75;
    const std::string changed = WriteProjectBytes(*app);
    EXPECT_EQ(changed.substr(108, 16), IntBytes(1) + IntBytes(1) + DoubleBytes(1.75));

    // Numbers take 33380 bytes; each string 4 and two per code unit. The
    // default strings: 17 empty ones, the label (16 units), five polymer
    // names twice and once more ("Polyethylene", 12), five product names
    // ("---"), "KOLV", 94 reserved texts ("Not used", 8), the logo path
    // (empty), m_reservedTextA (empty) and the database name
    // ("Not available, yet", 18).
    const std::size_t stringBytes = 132 * 4 + 2 * (16 + 11 * 12 + 5 * 3 + 4 + 94 * 8 + 18);
    EXPECT_EQ(bytes.size(), 33380 + stringBytes);
}

TEST(ProjectFileRoundTripTest, VersionIsAlways23AndTheLoadedVersionIsKeptApart)
{
    auto app = FreshState();
    app->m_fileVersionRead = 14; // as after opening an old file
    const std::string bytes = WriteProjectBytes(*app);
    EXPECT_EQ(bytes.substr(17 * 4, 4), IntBytes(23));
    EXPECT_EQ(app->m_fileVersionRead, 14);
}

TEST(ProjectFileRoundTripTest, TheLaterCopyOfAFieldStoredTwiceWins)
{
    auto app = FreshState();
    app->m_geosynFs[0] = 2.5;
    app->m_geosynPolymer[0] = "Polyester";
    app->m_geosynAuxA[0] = 44.0;
    app->m_allowableStrengthInputAny = 1;
    VersionedWriter writer(23);
    VisitProjectFile(*app, writer);
    std::string bytes = writer.Bytes();

    // Change the first copies only.
    std::vector<std::string> patched;
    for (const auto& at : writer.m_offsets) {
        if (std::find(patched.begin(), patched.end(), at.field) != patched.end()) continue;
        if (at.field == "m_geosynFs[0]" || at.field == "m_geosynAuxA[0]") {
            bytes.replace(at.byte, 8, DoubleBytes(-7.0));
            patched.push_back(at.field);
        } else if (at.field == "m_allowableStrengthInputAny") {
            bytes.replace(at.byte, 4, IntBytes(0));
            patched.push_back(at.field);
        }
    }
    ASSERT_EQ(patched.size(), 3u);

    auto loaded = FreshState();
    ASSERT_TRUE(LoadProjectBytes(*loaded, bytes).ok());
    EXPECT_EQ(loaded->m_geosynFs[0], 2.5);
    EXPECT_EQ(loaded->m_geosynAuxA[0], 44.0);
    EXPECT_EQ(loaded->m_allowableStrengthInputAny, 1);
    EXPECT_EQ(loaded->m_geosynPolymer[0], "Polyester");
}

TEST(ProjectFileRoundTripTest, SpareSlotsAreWrittenWithTheirFixedValuesWhateverWasRead)
{
    auto app = FreshState();
    VersionedWriter writer(23);
    VisitProjectFile(*app, writer);
    std::string bytes = writer.Bytes();
    const std::string original = bytes;

    // A file with other values in every spare slot still loads, and the
    // next save writes 0, 1, 0.0 and 100.0 again.
    int spareInts = 0, spareDoubles = 0;
    for (std::size_t k = 0; k < writer.m_offsets.size(); ++k) {
        if (!writer.m_offsets[k].field.empty()) continue;
        const std::size_t at = writer.m_offsets[k].byte;
        const std::size_t size = writer.m_offsets[k + 1].byte - at;
        bytes.replace(at, size, size == 4 ? IntBytes(-99) : DoubleBytes(-99.5));
        (size == 4 ? spareInts : spareDoubles)++;
    }
    EXPECT_EQ(spareInts, 71 + 95);
    EXPECT_EQ(spareDoubles, 41 + 18 + 48);

    auto loaded = FreshState();
    ASSERT_TRUE(LoadProjectBytes(*loaded, bytes).ok());
    EXPECT_TRUE(WriteProjectBytes(*loaded) == original);
}

} // namespace
