/*
 * Checks the reading and writing of small text files: the first line with or without its line end,
 * all lines, and replacement of the whole content. Each test works in its own temporary folder and
 * prepares files with a raw writer, so that the exact bytes, line ends included, are known. The
 * readers are also held to what they say on stderr, which depends on whether the file is missing
 * and whether the caller asked for silence. The writing tests look at the folder, the links and
 * the permissions as well as the content.
 */
#include "framework/core/TextFile.h"

#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

void WriteRaw(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// A missing file gives a marker text, so a failed comparison can tell it from an empty file.
std::string ReadRaw(const std::string& path)
{
    return fw::ReadWholeFile(path).value_or("<missing>");
}

TEST(ReadFirstLine, StripsOnlyTheLineEnd)
{
    const std::string dir = kolv::test::MakeTempDir("read");
    WriteRaw(dir + "/SHOWLOGO.INF", "NOSHOW\r\nchange the NOSHOW to SHOW in the first line, and SAVE this file\r\n");
    EXPECT_EQ(fw::ReadFirstLine(dir + "/SHOWLOGO.INF", "SHOW"), "NOSHOW");

    WriteRaw(dir + "/logo", "  /home/eng/logo files/our logo.bmp \t\n");
    // Blanks at both ends can be part of a path, so only the line end is taken off.
    EXPECT_EQ(fw::ReadFirstLine(dir + "/logo", ""), "  /home/eng/logo files/our logo.bmp \t");

    WriteRaw(dir + "/noend", "1");
    EXPECT_EQ(fw::ReadFirstLine(dir + "/noend", "0"), "1");
}

TEST(ReadFirstLine, MissingFileGivesTheDefaultAndIsReportedOnStderr)
{
    const std::string dir = kolv::test::MakeTempDir("read");
    testing::internal::CaptureStderr();
    const std::string value = fw::ReadFirstLine(dir + "/SHOW_2020.INF", "SHOW");
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(value, "SHOW");
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // message begins with the text.
    EXPECT_EQ(err.rfind("open failed on input file", 0), 0u) << err;
    EXPECT_EQ(err.back(), '\n');
}

TEST(ReadFirstLine, SilentReadersReportNothing)
{
    const std::string dir = kolv::test::MakeTempDir("read");
    testing::internal::CaptureStderr();
    // The default is still returned; the flag switches off only the message.
    EXPECT_EQ(fw::ReadFirstLine(dir + "/CoLogoK.INF", "", fw::MissingFile::Silent), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(ReadFirstLine, EmptyFileOrEmptyFirstLineGivesTheDefault)
{
    const std::string dir = kolv::test::MakeTempDir("read");
    WriteRaw(dir + "/empty", "");
    // The blank first line gives the default; NOSHOW on the second line must not be taken in its
    // place.
    WriteRaw(dir + "/blankline", "\r\nNOSHOW\n");
    testing::internal::CaptureStderr();
    EXPECT_EQ(fw::ReadFirstLine(dir + "/empty", "SHOW"), "SHOW");
    EXPECT_EQ(fw::ReadFirstLine(dir + "/blankline", "SHOW"), "SHOW");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), ""); // they exist: nothing to report
}

TEST(ReadFirstLine, AnUnusableDataFolderReadsAsMissing)
{
    testing::internal::CaptureStderr();
    // An empty path behaves like a missing file, message included.
    EXPECT_EQ(fw::ReadFirstLine("", "SHOW"), "SHOW");
    EXPECT_NE(testing::internal::GetCapturedStderr().find("open failed on input file"), std::string::npos);
}

TEST(ReadFirstLineRaw, KeepsTheLineEnd)
{
    const std::string dir = kolv::test::MakeTempDir("read");
    WriteRaw(dir + "/VUVAZUR.INF", "1\nmore\n");
    EXPECT_EQ(fw::ReadFirstLineRaw(dir + "/VUVAZUR.INF"), "1\n");
    WriteRaw(dir + "/VUVAZUR.INF", "1");
    EXPECT_EQ(fw::ReadFirstLineRaw(dir + "/VUVAZUR.INF"), "1");
    WriteRaw(dir + "/VUVAZUR.INF", "");
    // An empty file gives an empty string and a missing one gives nullopt, a difference that
    // ReadFirstLine hides behind its default.
    EXPECT_EQ(fw::ReadFirstLineRaw(dir + "/VUVAZUR.INF"), "");
    EXPECT_EQ(fw::ReadFirstLineRaw(dir + "/none", fw::MissingFile::Silent), std::nullopt);
}

TEST(ReadTextLines, NineCompanyLinesKeepTheirPlaces)
{
    const std::string dir = kolv::test::MakeTempDir("read");
    // A hundred characters show that a long line is neither cut nor split.
    const std::string name(100, 'N');
    // The third and eighth lines are empty and must be kept, since a line's position tells what it
    // holds. The line end after the last line does not open a tenth.
    WriteRaw(dir + "/COMPANY.INF", name + "\nMain Street 1\n\nSpringfield\r\nIL\n62701\n555-0100\n\nmail@example.com\n");
    const auto lines = fw::ReadTextLines(dir + "/COMPANY.INF");
    ASSERT_TRUE(lines.has_value());
    ASSERT_EQ(lines->size(), 9u);
    EXPECT_EQ((*lines)[0], name);
    EXPECT_EQ((*lines)[2], "");
    EXPECT_EQ((*lines)[3], "Springfield");
    EXPECT_EQ((*lines)[8], "mail@example.com");
}

TEST(ReadTextLines, LastLineWithoutLineEndAndMissingFile)
{
    const std::string dir = kolv::test::MakeTempDir("read");
    WriteRaw(dir + "/f", "a\nb");
    EXPECT_EQ(fw::ReadTextLines(dir + "/f"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(fw::ReadTextLines(dir + "/missing", fw::MissingFile::Silent), std::nullopt);
}

TEST(WriteTextFile, ReplacesTheWholeFileAndLeavesNoTemporaryFile)
{
    const std::string dir = kolv::test::MakeTempDir("write");
    const std::string path = dir + "/SHOWLRFD.INF";
    // The old content is longer than the new, so overwriting in place without cutting the file
    // would leave a visible tail.
    WriteRaw(path, "NOSHOW\nchange the NOSHOW to SHOW in the first line, and SAVE this file\nupon exit.\n");

    ASSERT_TRUE(fw::WriteTextFile(path, "SHOW\n"));
    EXPECT_EQ(ReadRaw(path), "SHOW\n");

    // Exactly one entry with the original name may remain; a leftover temporary file would raise
    // the count.
    int entries = 0;
    for (const auto& entry : fs::directory_iterator(dir)) {
        ++entries;
        EXPECT_EQ(entry.path().filename(), "SHOWLRFD.INF");
    }
    EXPECT_EQ(entries, 1);
}

TEST(WriteTextFile, CreatesANewFileAndKeepsBytesAsGiven)
{
    const std::string dir = kolv::test::MakeTempDir("write");
    // The given length of 5 covers 0, LF, the byte B0, CR and LF. B0 alone is not valid UTF-8, and
    // the mixed line ends would show any conversion.
    const std::string content = std::string("0\n\xB0\r\n", 5) + std::string(100000, 'z');
    ASSERT_TRUE(fw::WriteTextFile(dir + "/new.txt", content));
    EXPECT_EQ(ReadRaw(dir + "/new.txt"), content);
    // Empty content is a valid write and empties the file.
    ASSERT_TRUE(fw::WriteTextFile(dir + "/new.txt", ""));
    EXPECT_EQ(ReadRaw(dir + "/new.txt"), "");
}

TEST(WriteTextFile, KeepsPermissionsAndWritesThroughLinks)
{
    const std::string dir = kolv::test::MakeTempDir("write");
    const std::string real = dir + "/real.ini";
    WriteRaw(real, "old");
    ::chmod(real.c_str(), 0640);
    // Renaming a new file over the link would replace the link itself, so the writer has to find
    // the real file first.
    fs::create_symlink(real, dir + "/link.ini");

    ASSERT_TRUE(fw::WriteTextFile(dir + "/link.ini", "new"));
    EXPECT_TRUE(fs::is_symlink(dir + "/link.ini"));
    EXPECT_EQ(ReadRaw(real), "new");
    struct stat info {};
    ASSERT_EQ(::stat(real.c_str(), &info), 0);
    // The mask removes the file type bits. Mode 0640 differs from the 0644 a new file commonly
    // gets, so lost permissions would show.
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

TEST(WriteTextFile, FailuresAreReportedNotSwallowed)
{
    const std::string dir = kolv::test::MakeTempDir("write");
    WriteRaw(dir + "/file", "x");

    // A regular file is used as a folder here, so nothing can be created below it; the message has
    // to name the path that failed.
    const fw::FileResult noFolder = fw::WriteTextFile(dir + "/file/below.txt", "y");
    EXPECT_FALSE(noFolder);
    EXPECT_NE(noFolder.message.find(dir + "/file/below.txt"), std::string::npos);

    EXPECT_FALSE(fw::WriteTextFile("", "y"));
    EXPECT_FALSE(fw::WriteTextFile(dir, "y")); // a folder
    // The failed attempt to write below it has left the file as it was.
    EXPECT_EQ(ReadRaw(dir + "/file"), "x");
}

TEST(FileExists, OnlyRegularFiles)
{
    const std::string dir = kolv::test::MakeTempDir("exists");
    // An empty file still counts as existing.
    WriteRaw(dir + "/f", "");
    EXPECT_TRUE(fw::FileExists(dir + "/f"));
    EXPECT_FALSE(fw::FileExists(dir));
    EXPECT_FALSE(fw::FileExists(dir + "/g"));
    EXPECT_FALSE(fw::FileExists(""));
}

} // namespace
