#include "support/TestEnv.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace kolv::test {

namespace fs = std::filesystem;

// In memory where the machine has it: the tests save and open thousands
// of files, and each save waits until its bytes are on the disk.
const std::string& TempHome()
{
    static const std::string home = [] {
        std::error_code ec;
        for (const fs::path& base : {fs::path("/dev/shm"), fs::temp_directory_path()}) {
            if (!fs::is_directory(base, ec)) continue;
            std::string pattern = (base / "kolv-test-XXXXXX").string();
            if (const char* made = ::mkdtemp(pattern.data())) return std::string(made);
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
