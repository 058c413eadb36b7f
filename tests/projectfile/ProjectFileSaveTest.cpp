// Saving a project: the file on disk, the document path and the
// unit-label file after a good save, a save that fails part-way leaving
// the earlier file as it was, a read-only file left alone, and the
// temporary file of a killed save cleared by the next save.

#include "projectfile/ProjectFile.h"

#include "ProjectFileTestSupport.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace kolv::file;
using namespace kolv::test::file;
namespace fs = std::filesystem;

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> FolderEntries(const std::string& dir)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A project whose data folder is a temporary one.
std::unique_ptr<CQzApp> ProjectWithDataFolder(const std::string& dataFolder)
{
    auto app = FreshState();
    app->m_dataFolder = dataFolder;
    return app;
}

TEST(ProjectFileSaveTest, ASaveWritesTheFileThenThePathAndTheUnitLabelFile)
{
    const std::string dir = kolv::test::MakeTempDir("save");
    const std::string data = kolv::test::MakeTempDir("data");
    const std::string path = dir + "/wall.ZIRk";

    struct Case {
        int variant;
        int storedInFile; // m_unitLabelVariant as the file holds it
        const char* unitLabelFile;
    };
    // No variant chosen yet: the file keeps -1, the variant becomes 0.
    for (const Case& c : {Case{-1, -1, "0\n"}, Case{1, 1, "1\n"}}) {
        auto app = ProjectWithDataFolder(data);
        app->m_unitLabelVariant = c.variant;
        app->m_projectTitle = "Quay wall";
        const std::string expected = WriteProjectBytes(*app);

        const SaveResult result = SaveProject(*app, path);
        ASSERT_TRUE(result.ok) << result.detail;
        EXPECT_TRUE(ReadFile(path) == expected);
        EXPECT_EQ(app->m_documentPath, path);
        EXPECT_EQ(ReadFile(data + "/VUVAZUR.INF"), c.unitLabelFile);
        auto reread = FreshState();
        ASSERT_TRUE(LoadProject(*reread, path).ok());
        EXPECT_EQ(reread->m_unitLabelVariant, c.storedInFile);
        EXPECT_EQ(reread->m_projectTitle, "Quay wall");
    }
    // Saving over a longer file leaves nothing of it behind, nor any temporary file.
    std::ofstream(path, std::ios::binary | std::ios::app) << std::string(100000, 'x');
    auto app = ProjectWithDataFolder(data);
    const std::string expected = WriteProjectBytes(*app);
    ASSERT_TRUE(SaveProject(*app, path).ok);
    EXPECT_TRUE(ReadFile(path) == expected);
    EXPECT_EQ(FolderEntries(dir), std::vector<std::string>{"wall.ZIRk"});
}

TEST(ProjectFileSaveTest, ASaveThatCannotStartChangesNothing)
{
    const std::string data = kolv::test::MakeTempDir("data");
    auto app = ProjectWithDataFolder(data);
    app->m_documentPath = "/projects/before.ZIRk";
    const SaveResult result = SaveProject(*app, kolv::test::MakeTempDir("save") + "/no/such/folder/wall.ZIRk");
    EXPECT_FALSE(result.ok);
    // The message gives the file and the system's reason.
    EXPECT_EQ(result.message, "Failed to save document.\n\n" + result.detail);
    EXPECT_EQ(result.detail.substr(result.detail.size() - 52),
              "/no/such/folder/wall.ZIRk: No such file or directory");
    EXPECT_EQ(app->m_documentPath, "/projects/before.ZIRk");
    EXPECT_EQ(app->m_unitLabelVariant, UNIT_LABELS_UNREAD);
    EXPECT_FALSE(fs::exists(data + "/VUVAZUR.INF"));
}

// Files may grow no further than this while it is alive: a write beyond
// fails as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_saved{};
    void (*m_oldHandler)(int) = nullptr;
};

TEST(ProjectFileSaveTest, ASaveThatFailsPartWayLeavesTheEarlierFileByteForByte)
{
    const std::string dir = kolv::test::MakeTempDir("full");
    const std::string data = kolv::test::MakeTempDir("data");
    const std::string path = dir + "/wall.ZIRk";

    auto earlier = ProjectWithDataFolder(data);
    earlier->m_projectTitle = "Earlier";
    earlier->m_unitLabelVariant = 1;
    ASSERT_TRUE(SaveProject(*earlier, path).ok);
    const std::string before = ReadFile(path);

    auto app = ProjectWithDataFolder(data);
    FillDistinct(*app); // a larger file than the earlier one
    app->m_dataFolder = data;
    app->m_documentPath = path;
    const int variant = app->m_unitLabelVariant;
    SaveResult result;
    {
        FileSizeLimit limit(before.size() / 2);
        result = SaveProject(*app, dir + "/other.ZIRk");
        SaveResult over = SaveProject(*app, path);
        EXPECT_FALSE(over.ok);
        EXPECT_EQ(over.message, "Destination disk drive is full.\n\n" + path + ": File too large");
    }
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message, "Destination disk drive is full.\n\n" + dir + "/other.ZIRk: File too large");
    EXPECT_TRUE(ReadFile(path) == before);
    EXPECT_EQ(FolderEntries(dir), std::vector<std::string>{"wall.ZIRk"}); // no temporary file left
    EXPECT_EQ(app->m_documentPath, path);
    EXPECT_EQ(app->m_unitLabelVariant, variant);
    EXPECT_EQ(ReadFile(data + "/VUVAZUR.INF"), "1\n"); // from the earlier save only
}

TEST(ProjectFileSaveTest, AReadOnlyFileIsNotReplaced)
{
    const std::string dir = kolv::test::MakeTempDir("readonly");
    const std::string data = kolv::test::MakeTempDir("data");
    const std::string path = dir + "/wall.ZIRk";
    auto earlier = ProjectWithDataFolder(data);
    earlier->m_projectTitle = "Earlier";
    ASSERT_TRUE(SaveProject(*earlier, path).ok);
    const std::string before = ReadFile(path);
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);

    // The folder would allow a new file in its place; the file itself says no
    // (also to the superuser, whom the system lets write anything).
    auto app = ProjectWithDataFolder(data);
    app->m_projectTitle = "Later";
    app->m_documentPath = "/projects/before.ZIRk";
    const SaveResult result = SaveProject(*app, path);
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.readOnly);
    EXPECT_EQ(result.message, "Failed to save document.\n\n" + path + ": the file is read-only.");
    EXPECT_TRUE(ReadFile(path) == before);
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0444u);
    EXPECT_EQ(app->m_documentPath, "/projects/before.ZIRk");
    EXPECT_EQ(FolderEntries(dir), std::vector<std::string>{"wall.ZIRk"});

    // Writable again: saved as usual, keeping its permissions.
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    const std::string later = WriteProjectBytes(*app);
    ASSERT_TRUE(SaveProject(*app, path).ok);
    EXPECT_TRUE(ReadFile(path) == later);
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST(ProjectFileSaveTest, TheTemporaryFileOfAKilledSaveGoesWithTheNextSaveOfThatFile)
{
    const std::string dir = kolv::test::MakeTempDir("killed");
    const std::string data = kolv::test::MakeTempDir("data");
    const std::string path = dir + "/wall.ZIRk";
    auto app = ProjectWithDataFolder(data);
    FillDistinct(*app);
    app->m_dataFolder = data;

    // A save killed part-way: the system ends the process when the file
    // outgrows the limit, as a crash or a kill would.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        rlimit noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 4096;
        setrlimit(RLIMIT_FSIZE, &limit);
        SaveProject(*app, path);
        ::_exit(0); // not reached: the save is killed
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;
    const std::vector<std::string> left = FolderEntries(dir);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].rfind(".wall.ZIRk.tmp-" + std::to_string(child) + "-", 0), 0u) << left[0];
    EXPECT_EQ(fs::file_size(dir + "/" + left[0]), 4096u);

    // Beside it: the temporary file of a save still running (process 1
    // lives as long as the system), of this very process, of another file,
    // and a file that only looks like one.
    const std::vector<std::string> others = {
        ".wall.ZIRk.tmp-1-0",
        ".wall.ZIRk.tmp-" + std::to_string(::getpid()) + "-7",
        ".other.ZIRk.tmp-" + std::to_string(child) + "-0",
        ".wall.ZIRk.tmp-notes",
    };
    for (const std::string& name : others) std::ofstream(dir + "/" + name) << "x";

    ASSERT_TRUE(SaveProject(*app, path).ok);
    std::vector<std::string> expected = others;
    expected.push_back("wall.ZIRk");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(FolderEntries(dir), expected);
}

} // namespace
