// A test program killed before it ends (the time limit of the test run)
// cannot remove the home it made in memory: the next one removes it, and
// leaves alone the homes of programs still running.

#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

TEST(TestHomes, TheHomeOfAProgramThatEndedIsRemovedAndARunningOnesKept)
{
    const fs::path base = kolv::test::MakeTempDir("homes");
    const pid_t ended = ::fork();
    ASSERT_GE(ended, 0);
    if (ended == 0) ::_exit(0);
    ::waitpid(ended, nullptr, 0);

    const fs::path left = base / "kolv-test-a1B2c3";
    const fs::path running = base / "kolv-test-d4E5f6";
    const fs::path older = base / "kolv-test-x7Y8z9"; // no maker named
    const fs::path other = base / "somebody-elses";
    for (const fs::path& dir : {left, running, older, other}) {
        fs::create_directories(dir / "work");
        std::ofstream(dir / "work" / "project.ZIRk") << "bytes";
    }
    std::ofstream(left / "maker.pid") << ended << "\n";
    std::ofstream(running / "maker.pid") << ::getpid() << "\n";
    std::ofstream(other / "maker.pid") << ended << "\n";

    kolv::test::RemoveHomesOfEndedTests(base.string());

    EXPECT_FALSE(fs::exists(left));
    EXPECT_TRUE(fs::exists(running / "work" / "project.ZIRk"));
    EXPECT_TRUE(fs::exists(older));
    EXPECT_TRUE(fs::exists(other));
}
