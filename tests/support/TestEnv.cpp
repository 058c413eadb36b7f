#include "support/TestEnv.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace kolv::test {

namespace fs = std::filesystem;

const std::string& TempHome()
{
    static const std::string home = [] {
        std::string pattern = (fs::temp_directory_path() / "kolv-test-XXXXXX").string();
        char* made = ::mkdtemp(pattern.data());
        if (!made) std::abort();
        return std::string(made);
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
