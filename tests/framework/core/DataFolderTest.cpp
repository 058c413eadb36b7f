/*
 * Checks how the program's data folder is found from the home and XDG folders, created with its
 * parents, and joined with file names written with backslashes. The environment is passed in as a
 * value, so most tests choose their own and work below temporary folders, while two read the
 * process environment that the test setup provides. Failures come back as a status with messages,
 * or as false or an empty path.
 */
#include "framework/core/DataFolder.h"

#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

TEST(JoinDataPath, DropsLeadingBackslashesAndJoinsWithSlash)
{
    EXPECT_EQ(fw::JoinDataPath("/home/u/.local/share/VERIN/KOLV+", "\\VUVAZUR.INF"),
              "/home/u/.local/share/VERIN/KOLV+/VUVAZUR.INF");
    // The literal holds two backslashes; both go, and the folder's own trailing slash is not
    // doubled.
    EXPECT_EQ(fw::JoinDataPath("/data/", "\\\\SHOWLOGO.INF"), "/data/SHOWLOGO.INF");
    EXPECT_EQ(fw::JoinDataPath("/data", "temp_A.ss7"), "/data/temp_A.ss7");
    EXPECT_EQ(fw::JoinDataPath("/data", "/COMPANY.INF"), "/data/COMPANY.INF");
    // Backslashes inside the name become slashes too, not just the leading one.
    EXPECT_EQ(fw::JoinDataPath("/share", "\\VERIN\\KOLV+"), "/share/VERIN/KOLV+");
    EXPECT_EQ(fw::JoinDataPath("/", "\\x"), "/x");
}

TEST(JoinDataPath, AnUnusableFolderGivesNoPath)
{
    // Joining on regardless would give "/VUVAZUR.INF", a file in the root folder.
    EXPECT_EQ(fw::JoinDataPath("", "\\VUVAZUR.INF"), "");
}

TEST(XdgEnvironment, DataAndConfigFolders)
{
    std::string folder;
    // The three values are home, data home and config home, in that order.
    ASSERT_TRUE(fw::GetLocalAppDataFolder({"/home/eng", "", ""}, folder));
    EXPECT_EQ(folder, "/home/eng/.local/share");
    ASSERT_TRUE(fw::GetLocalAppDataFolder({"/home/eng", "/xdg/data", ""}, folder));
    EXPECT_EQ(folder, "/xdg/data");
    // A relative XDG folder is not valid and is ignored.
    ASSERT_TRUE(fw::GetLocalAppDataFolder({"/home/eng/", "relative/data", ""}, folder));
    EXPECT_EQ(folder, "/home/eng/.local/share");
    EXPECT_FALSE(fw::GetLocalAppDataFolder({"", "", ""}, folder));
    // A failed call clears the result, so the folder of the call before can't be taken for its
    // answer.
    EXPECT_EQ(folder, "");

    ASSERT_TRUE(fw::GetConfigFolder({"/home/eng", "", ""}, folder));
    EXPECT_EQ(folder, "/home/eng/.config");
    ASSERT_TRUE(fw::GetConfigFolder({"/home/eng", "", "/xdg/config"}, folder));
    EXPECT_EQ(folder, "/xdg/config");
    EXPECT_FALSE(fw::GetConfigFolder({}, folder));
}

TEST(XdgEnvironment, FromProcessReadsTheTestEnvironment)
{
    const fw::XdgEnvironment env = fw::XdgEnvironment::FromProcess();
    EXPECT_EQ(env.home, kolv::test::TempHome());
    EXPECT_EQ(env.dataHome, kolv::test::TempHome() + "/.local/share");
    EXPECT_EQ(env.configHome, kolv::test::TempHome() + "/.config");
}

TEST(DataFolder, CreatedWithItsParentsBelowHome)
{
    const std::string home = kolv::test::MakeTempDir("home");
    const fw::DataFolder folder = fw::MakeDataFolderPath({home, "", ""});
    EXPECT_TRUE(folder.ok());
    EXPECT_TRUE(folder.messages.empty());
    EXPECT_EQ(folder.path, home + "/.local/share/VERIN/KOLV+");
    EXPECT_TRUE(fs::is_directory(folder.path));

    // A second start finds it and uses it unchanged.
    std::ofstream(folder.path + "/VUVAZUR.INF") << "1\n";
    // The marker file written above must survive, which shows that the folder was not made afresh.
    const fw::DataFolder again = fw::MakeDataFolderPath({home, "", ""});
    EXPECT_TRUE(again.ok());
    EXPECT_EQ(again.path, folder.path);
    EXPECT_TRUE(fs::exists(folder.path + "/VUVAZUR.INF"));
}

TEST(DataFolder, XdgDataHomeIsHonoured)
{
    const std::string root = kolv::test::MakeTempDir("xdg");
    const std::string dataHome = root + "/deep/er/data";
    // A data home that is set wins over home, so the home folder is neither needed nor created.
    const fw::DataFolder folder = fw::MakeDataFolderPath({"/nonexistent-home", dataHome, ""});
    EXPECT_TRUE(folder.ok());
    EXPECT_EQ(folder.path, dataHome + "/VERIN/KOLV+");
    EXPECT_TRUE(fs::is_directory(folder.path));
    EXPECT_FALSE(fs::exists("/nonexistent-home"));
}

TEST(DataFolder, DefaultEnvironmentIsTheProcessOne)
{
    const fw::DataFolder folder = fw::MakeDataFolderPath();
    EXPECT_TRUE(folder.ok());
    EXPECT_EQ(folder.path, kolv::test::TempHome() + "/.local/share/VERIN/KOLV+");
}

TEST(DataFolder, AFolderThatCannotBeCreatedIsReported)
{
    // A regular file where a parent folder should be: no one can create
    // folders below it, not even root.
    const std::string root = kolv::test::MakeTempDir("blocked");
    std::ofstream(root + "/file") << "not a folder";
    // Home is empty here, so the blocked data home is the one candidate.
    const fw::DataFolder folder = fw::MakeDataFolderPath({"", root + "/file/data", ""});
    EXPECT_EQ(folder.status, fw::DataFolderStatus::NotCreated);
    // The path is filled in even though the folder does not exist: callers must go by the status,
    // not by a non-empty path.
    EXPECT_EQ(folder.path, root + "/file/data/VERIN/KOLV+");
    ASSERT_EQ(folder.messages.size(), 1u);
    EXPECT_EQ(folder.messages[0], "Error occurred and unable to create data directory.");
}

TEST(DataFolder, NoHomeAtAllIsReportedWithBothMessages)
{
    const fw::DataFolder folder = fw::MakeDataFolderPath({"", "", ""});
    EXPECT_EQ(folder.status, fw::DataFolderStatus::NoLocalAppDataFolder);
    EXPECT_EQ(folder.path, "");
    ASSERT_EQ(folder.messages.size(), 2u);
    EXPECT_EQ(folder.messages[0], "Unable to get the location of local application data path.");
    EXPECT_EQ(folder.messages[1], "Unable to read application data path.");
    // The empty path carries through the join, so a file name built after this failure is empty as
    // well.
    EXPECT_EQ(fw::JoinDataPath(folder.path, "\\VUVAZUR.INF"), "");
}

TEST(CreateFolderWithParents, TrailingSeparatorAndBlanksDoNotMatter)
{
    const std::string root = kolv::test::MakeTempDir("create");
    // The blanks and line ends are cut before the slash; kept, they would name one more folder
    // below c.
    EXPECT_TRUE(fw::CreateFolderWithParents(root + "/a/b/c/ \t\r\n"));
    EXPECT_TRUE(fs::is_directory(root + "/a/b/c"));
    EXPECT_FALSE(fs::exists(root + "/a/b/c/ "));
    // A folder that is already there counts as success, so the call can be repeated.
    EXPECT_TRUE(fw::CreateFolderWithParents(root + "/a/b/c"));
    // A trailing backslash counts as a separator, not as part of the name d.
    EXPECT_TRUE(fw::CreateFolderWithParents(root + "/a/b/d\\"));
    EXPECT_TRUE(fs::is_directory(root + "/a/b/d"));
}

TEST(CreateFolderWithParents, EmptyPathAndFilesFail)
{
    EXPECT_FALSE(fw::CreateFolderWithParents(""));
    // Nothing is left after trimming, so this fails like the empty path.
    EXPECT_FALSE(fw::CreateFolderWithParents("  \r\n"));
    const std::string root = kolv::test::MakeTempDir("create");
    std::ofstream(root + "/plain") << "x";
    // An existing path is not enough: it must be a folder.
    EXPECT_FALSE(fw::CreateFolderWithParents(root + "/plain"));
}

} // namespace
