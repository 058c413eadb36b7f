/*
 * Checks the three layers that keep settings between runs: the INI text, the settings file around
 * it, and the recent files stored in one of its sections. The INI tests work in memory by parsing
 * and serializing. The settings tests take the path from DefaultPath and write below temporary
 * folders, or use an empty path to stay off the disk. The recent file tests build a list, save it
 * into the settings' INI data, and only then save the settings, because saving the list alone
 * changes nothing on disk.
 */
#include "framework/core/IniFile.h"
#include "framework/core/RecentFileList.h"
#include "framework/core/Settings.h"

#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

TEST(IniFile, ParsesSectionsKeysAndComments)
{
    fw::IniFile ini;
    // The text mixes LF and CRLF line ends, blanks around keys and values, and both comment signs.
    // The line without an equals sign is dropped without ending the section.
    ini.Parse("; written by hand\n"
              "top=level\r\n"
              "[Recent File List]\n"
              "File1 = /home/eng/walls/A.ZIRk\n"
              "  File2=/home/eng/walls/B.ZIRk  \n"
              "# another comment\n"
              "not a pair\n"
              "[Settings]\n"
              "PreviewPages=2\n");
    // Keys ahead of the first header belong to the section with the empty name.
    EXPECT_EQ(ini.Get("", "top"), "level");
    EXPECT_EQ(ini.Get("Recent File List", "File1"), "/home/eng/walls/A.ZIRk");
    EXPECT_EQ(ini.Get("Recent File List", "File2"), "/home/eng/walls/B.ZIRk");
    EXPECT_EQ(ini.Get("Settings", "PreviewPages"), "2");
    EXPECT_EQ(ini.Get("Settings", "Missing"), std::nullopt);
    EXPECT_EQ(ini.Get("Nowhere", "File1"), std::nullopt);
    EXPECT_EQ(ini.Sections(), (std::vector<std::string>{"", "Recent File List", "Settings"}));
    EXPECT_EQ(ini.Keys("Recent File List"), (std::vector<std::string>{"File1", "File2"}));
}

TEST(IniFile, EveryValueRoundTrips)
{
    // Each value would be damaged by plain key=value text: outer blanks are trimmed on reading, a
    // line end would cut the value short, and quotes or backslashes could be taken for the
    // escaping itself.
    const std::vector<std::string> values = {
        "plain", "", " leading", "trailing ", "\"quoted\"", "back\\slash", "two\nlines\r\n", "tab\there",
        "a = b ; c # d", "\xC2\xB0 deg", "C:\\Users\\eng\\wall.ZIRk",
    };
    fw::IniFile ini;
    for (std::size_t i = 0; i < values.size(); ++i) ini.Set("Values", "v" + std::to_string(i), values[i]);
    fw::IniFile back;
    back.Parse(ini.Serialize());
    for (std::size_t i = 0; i < values.size(); ++i) {
        EXPECT_EQ(back.Get("Values", "v" + std::to_string(i)), values[i]) << i;
    }
    // Writing the parsed copy again gives the same text, so repeated load and save cycles do not
    // make escapes pile up.
    EXPECT_EQ(back.Serialize(), ini.Serialize());
}

TEST(IniFile, SetReplacesRemoveForgets)
{
    fw::IniFile ini;
    ini.Set("S", "k", "1");
    ini.Set("S", "k", "2");
    EXPECT_EQ(ini.Keys("S").size(), 1u);
    EXPECT_EQ(ini.Get("S", "k"), "2");
    EXPECT_TRUE(ini.Remove("S", "k"));
    // The result tells whether the key was there, so the second removal reports false.
    EXPECT_FALSE(ini.Remove("S", "k"));
    ini.Set("T", "x", "y");
    ini.RemoveSection("T");
    EXPECT_EQ(ini.Get("T", "x"), std::nullopt);
    // A section that has lost its last key leaves no empty header behind.
    EXPECT_EQ(ini.Serialize(), "");
}

TEST(Settings, LivesInAFolderNamedAfterTheSettingsKey)
{
    // The third field, the configuration folder, is used as it stands and wins over the home
    // folder, which gets /.config added. With neither known the path is empty, and saving to an
    // empty path fails.
    EXPECT_EQ(fw::Settings::DefaultPath({"/home/eng", "", ""}), "/home/eng/.config/VERIN Engineering, Inc./KOLV.ini");
    EXPECT_EQ(fw::Settings::DefaultPath({"/home/eng", "", "/xdg/cfg"}), "/xdg/cfg/VERIN Engineering, Inc./KOLV.ini");
    EXPECT_EQ(fw::Settings::DefaultPath({"", "", ""}), "");
    EXPECT_EQ(fw::Settings::DefaultPath(), kolv::test::TempHome() + "/.config/VERIN Engineering, Inc./KOLV.ini");
}

TEST(Settings, SaveAndLoadRoundTrip)
{
    const std::string config = kolv::test::MakeTempDir("cfg");
    const std::string path = fw::Settings::DefaultPath({"", "", config});

    fw::Settings settings(path);
    EXPECT_TRUE(settings.Load()); // no file yet: empty settings
    EXPECT_EQ(settings.GetString("Settings", "Printer", "default"), "default");
    settings.SetString("Settings", "Printer", "PDF, A4");
    settings.SetInt("Settings", "PreviewPages", -2);
    ASSERT_TRUE(settings.Save());
    EXPECT_TRUE(fs::is_regular_file(config + "/VERIN Engineering, Inc./KOLV.ini"));

    fw::Settings read(path);
    ASSERT_TRUE(read.Load());
    EXPECT_EQ(read.GetString("Settings", "Printer"), "PDF, A4");
    EXPECT_EQ(read.GetInt("Settings", "PreviewPages", 7), -2);
    EXPECT_EQ(read.GetInt("Settings", "Missing", 7), 7);
}

TEST(Settings, IntsThatAreNotNumbersGiveTheFallback)
{
    // With an empty path the values live only in memory, which is enough to test the conversions.
    fw::Settings settings("");
    settings.SetString("S", "word", "six");
    settings.SetString("S", "tail", "6x");
    // 99999999999 is past 2147483647, the largest 32-bit int, so it counts as no number instead of
    // wrapping round or being cut to the limit.
    settings.SetString("S", "huge", "99999999999");
    settings.SetString("S", "spaced", " +6 ");
    EXPECT_EQ(settings.GetInt("S", "word", -1), -1);
    EXPECT_EQ(settings.GetInt("S", "tail", -1), -1);
    EXPECT_EQ(settings.GetInt("S", "huge", -1), -1);
    // Blanks around the number and a plus sign are accepted, while the trailing letter in "6x" is
    // not.
    EXPECT_EQ(settings.GetInt("S", "spaced", -1), 6);
}

TEST(Settings, AnUnknownConfigurationFolderFailsToSave)
{
    fw::Settings settings("");
    // Not knowing the folder is no error while reading; only saving has to report it.
    EXPECT_TRUE(settings.Load());
    settings.SetInt("S", "k", 1);
    const fw::FileResult result = settings.Save();
    EXPECT_FALSE(result);
    EXPECT_FALSE(result.message.empty());
}

TEST(Settings, AnUnwritableFolderFailsToSave)
{
    const std::string root = kolv::test::MakeTempDir("cfg");
    std::ofstream(root + "/file") << "x";
    // A regular file stands where the configuration folder should be, so the folder below it
    // cannot be made. Unlike removed permissions, this also fails for the root user.
    fw::Settings settings(fw::Settings::DefaultPath({"", "", root + "/file"}));
    settings.SetInt("S", "k", 1);
    EXPECT_FALSE(settings.Save());
}

class RecentFiles : public testing::Test {
protected:
    std::string Project(const std::string& name)
    {
        const std::string path = m_dir + "/" + name;
        std::ofstream(path) << "project";
        return path;
    }
    // Canonical, so the expected entries match even when /tmp is a link.
    std::string m_dir = fs::canonical(kolv::test::MakeTempDir("mru")).string();
};

TEST_F(RecentFiles, NewestFirstAtMostSix)
{
    fw::RecentFileList list;
    EXPECT_EQ(list.Capacity(), 6u);
    // Eight projects go into six places: wall1 and wall2 fall off the end, leaving wall8 down to
    // wall3.
    for (int i = 1; i <= 8; ++i) list.Add(Project("wall" + std::to_string(i) + ".ZIRk"));
    ASSERT_EQ(list.Size(), 6u);
    EXPECT_EQ(list.Entries().front(), m_dir + "/wall8.ZIRk");
    EXPECT_EQ(list.Entries().back(), m_dir + "/wall3.ZIRk");
}

TEST_F(RecentFiles, ReopeningMovesToTheTopWithoutRepeating)
{
    fw::RecentFileList list;
    const std::string a = Project("A.ZIRk");
    const std::string b = Project("B.ZIRk");
    const std::string c = Project("C.ZIRk");
    list.Add(a);
    list.Add(b);
    list.Add(c);
    // The same file reached another way.
    list.Add(m_dir + "/./sub/../A.ZIRk");
    EXPECT_EQ(list.Entries(), (std::vector<std::string>{a, c, b}));

    fs::create_symlink(b, m_dir + "/link-to-B.ZIRk");
    // A link is listed under the file it points to, so this moves B to the top instead of adding a
    // fourth entry.
    list.Add(m_dir + "/link-to-B.ZIRk");
    EXPECT_EQ(list.Entries(), (std::vector<std::string>{b, a, c}));
}

TEST_F(RecentFiles, RelativePathsAreListedAbsolute)
{
    fw::RecentFileList list;
    // The file does not exist; an entry is made absolute all the same and is not refused.
    list.Add("relative/Wall.ZIRk");
    ASSERT_EQ(list.Size(), 1u);
    EXPECT_EQ(list.Entries()[0], (fs::current_path() / "relative/Wall.ZIRk").string());
    list.Add("");
    EXPECT_EQ(list.Size(), 1u);
}

TEST_F(RecentFiles, Remove)
{
    fw::RecentFileList list;
    const std::string a = Project("A.ZIRk");
    const std::string b = Project("B.ZIRk");
    list.Add(a);
    list.Add(b);
    // The doubled slash shows that removal resolves paths the same way as adding does.
    EXPECT_TRUE(list.Remove(m_dir + "//A.ZIRk"));
    EXPECT_FALSE(list.Remove(a));
    // An index past the end is ignored, so B is still there for the next call to remove.
    list.RemoveAt(5);
    list.RemoveAt(0);
    EXPECT_EQ(list.Size(), 0u);
}

TEST_F(RecentFiles, PersistedInTheSettingsFile)
{
    // The cfg folder does not exist yet; saving the settings has to create it.
    const std::string path = fw::Settings::DefaultPath({"", "", m_dir + "/cfg"});
    std::vector<std::string> expected;
    {
        fw::Settings settings(path);
        settings.Load();
        settings.SetString("Settings", "Other", "kept");
        fw::RecentFileList list;
        for (int i = 1; i <= 4; ++i) list.Add(Project("w" + std::to_string(i) + ".ZIRk"));
        list.Save(settings.Ini());
        ASSERT_TRUE(settings.Save());
        expected = list.Entries();
    }
    fw::Settings settings(path);
    ASSERT_TRUE(settings.Load());
    EXPECT_EQ(settings.GetString("Recent File List", "File1"), m_dir + "/w4.ZIRk");
    EXPECT_EQ(settings.GetString("Recent File List", "File4"), m_dir + "/w1.ZIRk");
    fw::RecentFileList list;
    // Loading keeps the stored order, File1 being the newest. Adding File1 to File4 one after the
    // other would turn the list round.
    list.Load(settings.Ini());
    EXPECT_EQ(list.Entries(), expected);

    // A shorter list leaves no stale keys behind.
    list.RemoveAt(0);
    list.RemoveAt(0);
    list.Save(settings.Ini());
    // Four entries have shrunk to two, so File3 and File4 must go from the section, or the next
    // load would bring them back.
    EXPECT_EQ(settings.Ini().Keys("Recent File List"), (std::vector<std::string>{"File1", "File2"}));
    EXPECT_EQ(settings.GetString("Settings", "Other"), "kept");
}

TEST(RecentFileList, LoadSkipsGapsAndRepeats)
{
    fw::IniFile ini;
    // File2 is empty, File4 repeats File1, and File7 lies past the six places. The paths do not
    // exist on disk, so loading does not drop entries for missing files.
    ini.Parse("[Recent File List]\nFile1=/a.ZIRk\nFile2=\nFile3=/b.ZIRk\nFile4=/a.ZIRk\nFile7=/beyond.ZIRk\n");
    fw::RecentFileList list;
    list.Load(ini);
    EXPECT_EQ(list.Entries(), (std::vector<std::string>{"/a.ZIRk", "/b.ZIRk"}));
}

} // namespace
