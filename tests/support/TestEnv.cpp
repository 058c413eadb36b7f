#include "support/TestEnv.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <cerrno>
#include <csignal>

#include <unistd.h>

namespace kolv::test {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kHomePrefix = "kolv-test-";
constexpr const char* kMakerFile = "maker.pid"; // the process that made a home

// The process that made the home `dir` of the tests, from the file it left
// there; 0 where there is none (a home of an older test program).
pid_t MakerOf(const fs::path& dir)
{
    std::ifstream in(dir / kMakerFile);
    long pid = 0;
    return in >> pid && pid > 0 ? static_cast<pid_t>(pid) : 0;
}

} // namespace

void RemoveHomesOfEndedTests(const std::string& base)
{
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(base, ec)) {
        if (!entry.path().filename().string().starts_with(kHomePrefix)) continue;
        const pid_t maker = MakerOf(entry.path());
        // Gone with no trace: a test program killed (by the time limit of
        // the test run, say) before it could remove its home.
        if (maker > 0 && ::kill(maker, 0) != 0 && errno == ESRCH) fs::remove_all(entry.path(), ec);
    }
}

// In memory where the machine has it: the tests save and open thousands
// of files, and each save waits until its bytes are on the disk. The home
// says which process made it, so that the next test program removes what
// one that was killed left there.
const std::string& TempHome()
{
    static const std::string home = [] {
        std::error_code ec;
        for (const fs::path& base : {fs::path("/dev/shm"), fs::temp_directory_path()}) {
            if (!fs::is_directory(base, ec)) continue;
            RemoveHomesOfEndedTests(base.string());
            std::string pattern = (base / (std::string(kHomePrefix) + "XXXXXX")).string();
            if (const char* made = ::mkdtemp(pattern.data())) {
                std::ofstream(fs::path(made) / kMakerFile) << ::getpid() << "\n";
                return std::string(made);
            }
        }
        std::abort();
    }();
    return home;
}

std::string MakeTempDir(const std::string& prefix)
{
    static std::atomic<int> counter{0};
    fs::path dir = fs::path(TempHome()) / "work" / (prefix + "-" + std::to_string(counter++));
    fs::create_directories(dir);
    return dir.string();
}

std::string OutputDir()
{
    const char* env = std::getenv("KOLV_TEST_OUTPUT");
    fs::path dir = env && *env ? fs::path(env) : fs::path(TempHome()) / "output";
    std::error_code ec;
    fs::create_directories(dir, ec);
    return dir.string();
}

std::string OutputPicture(const std::string& subfolder, const std::string& name)
{
    const fs::path dir = fs::path(OutputDir()) / subfolder;
    std::error_code ec;
    fs::create_directories(dir, ec);
    return (dir / name).string();
}

void IsolateEnvironment()
{
    const std::string& home = TempHome();
    ::setenv("HOME", home.c_str(), 1);
    ::setenv("XDG_DATA_HOME", (home + "/.local/share").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (home + "/.config").c_str(), 1);
}

} // namespace kolv::test
