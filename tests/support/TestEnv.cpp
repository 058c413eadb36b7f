#include "support/TestEnv.h"

#include <atomic>
#include <clocale>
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

void IsolateEnvironment()
{
    const std::string& home = TempHome();
    ::setenv("HOME", home.c_str(), 1);
    ::setenv("XDG_DATA_HOME", (home + "/.local/share").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (home + "/.config").c_str(), 1);
}

std::string UseCommaDecimalLocale()
{
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "nl_NL.UTF-8"})
        if (std::setlocale(LC_NUMERIC, name)) return {};
    // Building the locale takes seconds, so it is built once and kept.
    std::error_code ec;
    fs::path base = "/var/tmp";
    if (!fs::is_directory(base, ec) || ::access(base.c_str(), W_OK) != 0) base = fs::temp_directory_path();
    const fs::path cache = base / ("kolv-test-locales-" + std::to_string(::getuid()));
    const std::string name = "de_DE.UTF-8";
    if (!fs::exists(cache / name / "LC_NUMERIC", ec)) {
        // Built beside the cache and renamed into place, so a test program
        // running at the same time never sees half a locale.
        fs::create_directories(cache, ec);
        std::string pattern = (cache / "build-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) return "no folder for the locale could be made in " + cache.string();
        const std::string command =
            "localedef -i de_DE -f UTF-8 '" + pattern + "/" + name + "' >/dev/null 2>&1";
        const int rc = std::system(command.c_str());
        if (rc == 0) fs::rename(fs::path(pattern) / name, cache / name, ec); // loses to one already there
        fs::remove_all(pattern, ec);
        if (rc != 0)
            return "no decimal-comma locale is installed, and localedef could not build " + name +
                   " (it takes localedef and the locale sources of the locales package)";
    }
    ::setenv("LOCPATH", cache.c_str(), 1);
    if (std::setlocale(LC_NUMERIC, name.c_str())) return {};
    ::unsetenv("LOCPATH");
    return "the decimal-comma locale built in " + cache.string() + " could not be set";
}

} // namespace kolv::test
