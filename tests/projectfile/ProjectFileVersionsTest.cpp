// Files of older and newer versions: each version reads exactly the parts
// it holds, and everything else starts from the File New defaults. (Files
// that no version wrote, such as negative versions or bytes after the
// last group, are refused: ProjectFileLoadTest.)

#include "projectfile/ProjectFile.h"
#include "projectfile/ProjectFileLayout.h"

#include "ProjectFileTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace kolv::file;
using namespace kolv::test::file;

// A project that was open before: other values everywhere.
std::unique_ptr<CQzApp> AnotherProject()
{
    auto app = FreshState();
    FillDistinct(*app);
    for (std::string* text : {&app->m_companyName, &app->m_logoBitmapPath, &app->m_lastDatabaseName})
        *text = "other project";
    app->m_wallHeight = 12.0;
    app->m_designMethod = METHOD_NCMA_1997;
    app->m_krKaGeosynthetic[6] = 3.0;
    app->m_layerRcInput[99] = 0.5;
    app->m_unitLabelVariant = UNIT_LABELS_ASIAN_PACIFIC;
    return app;
}

TEST(ProjectFileVersionsTest, EachVersionReadsExactlyWhatItHoldsAndStartsTheRestFromTheDefaults)
{
    auto saved = FreshState();
    FillDistinct(*saved);
    const auto defaults = FreshState();
    const std::vector<LayoutItem> layout = DescribeProjectFile();
    std::vector<const LayoutItem*> fields;
    for (const LayoutItem& item : layout)
        if (!item.spare) fields.push_back(&item);

    const std::vector<StoredItem> written = StoredItems(*saved, true);
    const std::vector<StoredItem> fresh = StoredItems(*defaults, false);

    for (int version : {0, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 30}) {
        SCOPED_TRACE(testing::Message() << "version " << version);
        // A newer version reads as 23; what it may hold after group 22 is
        // never read.
        const std::string bytes = FileOfVersion(*saved, version) + (version > 23 ? "trailing bytes" : "");

        auto target = AnotherProject();
        const LoadResult result = LoadProjectBytes(*target, bytes);
        ASSERT_TRUE(result.ok()) << result.message;
        EXPECT_EQ(result.version, version);
        EXPECT_EQ(target->m_fileVersionRead, version);

        const std::vector<StoredItem> loaded = StoredItems(*target, false);
        ASSERT_EQ(loaded.size(), fields.size());
        int wrong = 0;
        for (std::size_t k = 0; k < loaded.size() && wrong < 5; ++k) {
            const std::string& field = loaded[k].field;
            if (field == "m_fileVersionRead") continue;
            const int since = fields[k]->sinceVersion;
            const bool held = since == 0 || version >= since;
            StoredValue expected = held ? written[k].value : fresh[k].value;
            // Fields of the running program keep their value when the
            // file does not hold them; File New gives the file label the
            // program's own.
            if (!held && field == "m_unitLabelVariant") expected = UNIT_LABELS_ASIAN_PACIFIC;
            if (!held && field == "m_fileUpdateLabel") expected = target->m_updateLabel;
            if (loaded[k].value != expected) {
                ADD_FAILURE() << field << (held ? " should come from the file" : " should be the default");
                ++wrong;
            }
        }
    }
}

TEST(ProjectFileVersionsTest, WhereTheMainBlockStartsInOldAndNewFiles)
{
    auto app = FreshState(); // empty project strings: 17 x 4 bytes
    app->m_unitSystem = UNITS_IMPERIAL;
    app->m_mode = MODE_ANALYSIS;
    const std::string mainBlockStart = IntBytes(1) + IntBytes(1);

    // Versions 10 to 14: no label, the main block follows the version.
    EXPECT_EQ(FileOfVersion(*app, 10).substr(68, 12), IntBytes(10) + mainBlockStart);
    EXPECT_EQ(FileOfVersion(*app, 14).substr(68, 12), IntBytes(14) + mainBlockStart);
    // From 15 on the label stands between them.
    EXPECT_EQ(FileOfVersion(*app, 15).substr(68, 8), IntBytes(15) + std::string("\xFF\xFE\xFF\x10", 4));
    EXPECT_EQ(FileOfVersion(*app, 15).substr(108, 8), mainBlockStart);
    // Version 9 ends after the version number.
    EXPECT_EQ(FileOfVersion(*app, 9).size(), 72u);
    // 11 adds group 11 only: 100 doubles.
    EXPECT_EQ(FileOfVersion(*app, 11).size(), FileOfVersion(*app, 10).size() + 800);
    // 22 and 23 have the same layout.
    EXPECT_EQ(FileOfVersion(*app, 22).size(), FileOfVersion(*app, 23).size());
}

TEST(ProjectFileVersionsTest, AVersion12FileAfterAnotherProjectSavesTheDefaultsOfTheLaterGroups)
{
    auto first = FreshState();
    FillDistinct(*first);
    const std::string version12 = FileOfVersion(*first, 12);

    auto app = AnotherProject();
    ASSERT_TRUE(LoadProjectBytes(*app, version12).ok());
    EXPECT_EQ(app->m_designMethod, METHOD_AASHTO_98); // group 15
    EXPECT_EQ(app->m_language, LANGUAGE_ENGLISH);     // group 16
    EXPECT_EQ(app->m_lastDatabaseName, "Not available, yet");
    EXPECT_EQ(app->m_krKaGeosynthetic[6], 1.0); // group 20, rebuilt by the program manager
    EXPECT_EQ(app->m_layerRcInput[99], 1.0);
    EXPECT_EQ(app->m_printSection[0], 1);
    // The upgrade writes those defaults, not the other project's values.
    auto reference = FreshState();
    reference->m_unitLabelVariant = app->m_unitLabelVariant;
    reference->m_updateLabel = app->m_updateLabel; // the program's own, written into every file
    ASSERT_TRUE(LoadProjectBytes(*reference, version12).ok());
    EXPECT_TRUE(WriteProjectBytes(*app) == WriteProjectBytes(*reference));
}

} // namespace
