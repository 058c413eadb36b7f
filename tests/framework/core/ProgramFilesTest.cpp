/*
 * Checks where the program looks for its manuals and help pages, using a throwaway install tree
 * instead of a real installation. The fixture builds the tree, then points the program path and
 * XDG_DATA_HOME into it, so the searched folders all lie under one prefix. The two order tests put
 * a file in the least preferred folder first and expect the answer to change as better folders
 * gain a copy.
 */
#include "framework/core/ProgramFiles.h"

#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <stdlib.h>

namespace {

namespace fs = std::filesystem;

class ProgramFiles : public testing::Test {
protected:
    ProgramFiles()
    {
        fs::create_directories(m_prefix + "/bin/help");
        fs::create_directories(m_prefix + "/share/doc/kolv");
        fs::create_directories(m_prefix + "/share/kolv/help");
        // Only the path is set; no file bin/kolv is created. The folders are worked out from this
        // path, not from a running program.
        fw::SetProgramPathForTesting(m_prefix + "/bin/kolv");
        ::setenv("XDG_DATA_HOME", (m_prefix + "/data").c_str(), 1);
    }
    // The override outlives the fixture, so it is cleared here; an empty path brings back the real
    // program's own.
    ~ProgramFiles() override { fw::SetProgramPathForTesting(""); }
    void Touch(const std::string& relative) { std::ofstream(m_prefix + "/" + relative) << "x"; }

    std::string m_prefix = kolv::test::MakeTempDir("prefix");
};

TEST_F(ProgramFiles, TheRealProgramIsThisTestProgram)
{
    fw::SetProgramPathForTesting("");
    EXPECT_EQ(fs::path(fw::ProgramPath()).filename(), "fw_core_tests");
}

TEST_F(ProgramFiles, ManualsComeFromTheUsersOwnFolderThenTheDocumentationFolderThenBesideTheProgram)
{
    const std::string own = m_prefix + "/data/kolv/manuals";
    EXPECT_EQ(fw::UserManualFolder(), own);
    EXPECT_EQ(fw::ManualFolders(), (std::vector<std::string>{own, m_prefix + "/share/doc/kolv", m_prefix + "/bin"}));
    Touch("bin/a.pdf");
    EXPECT_EQ(fw::FindManual("a.pdf"), m_prefix + "/bin/a.pdf");
    Touch("share/doc/kolv/a.pdf");
    EXPECT_EQ(fw::FindManual("a.pdf"), m_prefix + "/share/doc/kolv/a.pdf");
    fs::create_directories(own);
    Touch("data/kolv/manuals/a.pdf");
    EXPECT_EQ(fw::FindManual("a.pdf"), own + "/a.pdf");
    // With the user's copy gone, the last lookup below has to fall back to the documentation
    // folder.
    fs::remove(own + "/a.pdf");

    // Whatever the current folder holds.
    const fs::path cwd = fs::current_path();
    const std::string elsewhere = kolv::test::MakeTempDir("cwd");
    std::ofstream(elsewhere + "/b.pdf") << "x";
    fs::current_path(elsewhere);
    // b.pdf exists only in the current folder, which is not one of the manual folders.
    EXPECT_EQ(fw::FindManual("b.pdf"), "");
    EXPECT_EQ(fw::FindManual("a.pdf"), m_prefix + "/share/doc/kolv/a.pdf");
    // The current folder belongs to the whole process, so later tests would inherit the change.
    fs::current_path(cwd);
}

TEST_F(ProgramFiles, HelpPagesComeFromTheInstalledHelpFolderThenTheProgramsOwn)
{
    Touch("bin/help/KOLV.htm");
    EXPECT_EQ(fw::FindHelpPage("KOLV.htm"), m_prefix + "/bin/help/KOLV.htm");
    Touch("share/kolv/help/KOLV.htm");
    EXPECT_EQ(fw::FindHelpPage("KOLV.htm"), m_prefix + "/share/kolv/help/KOLV.htm");
}

TEST_F(ProgramFiles, OnlyPlainFileNamesAreLookedFor)
{
    Touch("share/secret.pdf");
    // The name matches exactly, but a folder is not a manual.
    fs::create_directories(m_prefix + "/share/doc/kolv/folder.pdf");
    for (const char* name : {"", "../secret.pdf", "/etc/passwd", ".", "..", "folder.pdf"})
        EXPECT_EQ(fw::FindManual(name), "") << name;
}

TEST_F(ProgramFiles, TheFoldersOfAMessageAreOnePerLine)
{
    EXPECT_EQ(fw::FolderLines(fw::ManualFolders()), "    " + m_prefix + "/data/kolv/manuals\n    " + m_prefix +
                                                       "/share/doc/kolv\n    " + m_prefix + "/bin");
    // An empty list still gives a line that can be shown in a message.
    EXPECT_EQ(fw::FolderLines({}), "    (the program's own folder is unknown)");
}

} // namespace
