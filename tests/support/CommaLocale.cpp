#include "support/CommaLocale.h"

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace kolv::test {

namespace {

// The folder of the locale built once per machine (per user).
std::filesystem::path BuiltLocales()
{
    return std::filesystem::temp_directory_path() / ("kolv-test-locales-" + std::to_string(::getuid()));
}

// Builds de_DE.UTF-8 into the folder unless an earlier run did. It is built
// under a name of this process and renamed, so that runs in parallel never
// see half a locale.
bool BuildOnce(const std::filesystem::path& folder)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path locale = folder / "de_DE.UTF-8";
    if (fs::exists(locale / "LC_NUMERIC", ec)) return true;
    fs::create_directories(folder, ec);
    const fs::path part = folder / ("de_DE.UTF-8.part" + std::to_string(::getpid()));
    const std::string command = "localedef -i de_DE -f UTF-8 '" + part.string() + "' >/dev/null 2>&1";
    [[maybe_unused]] const int status = std::system(command.c_str()); // warnings end it with 1; the files tell
    if (!fs::exists(part / "LC_NUMERIC", ec)) {
        fs::remove_all(part, ec);
        return false;
    }
    fs::rename(part, locale, ec);
    if (ec) fs::remove_all(part, ec); // another run was first
    return fs::exists(locale / "LC_NUMERIC", ec);
}

} // namespace

CommaLocale::CommaLocale()
{
    if (const char* now = std::setlocale(LC_NUMERIC, nullptr)) m_previous = now;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "cs_CZ.UTF-8", "cs_CZ.utf8"})
        if (std::setlocale(LC_NUMERIC, name)) {
            m_name = name;
            return;
        }
    const std::filesystem::path folder = BuiltLocales();
    if (!BuildOnce(folder)) return;
    ::setenv("LOCPATH", folder.c_str(), 1);
    m_setLocpath = true;
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) m_name = "de_DE.UTF-8";
}

CommaLocale::~CommaLocale()
{
    std::setlocale(LC_NUMERIC, m_previous.empty() ? "C" : m_previous.c_str());
    if (m_setLocpath) ::unsetenv("LOCPATH");
}

} // namespace kolv::test
