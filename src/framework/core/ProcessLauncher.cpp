/*
 * Turns requests to start a program or open a file into calls on the current ProcessLauncher, and
 * turns its results into sentences for the user. Launcher() picks the object set in g_launcher or,
 * when that is null, the system one. Failures reach the user in two ways: those known in time are
 * in the returned LaunchResult, and later ones go through the callback given to StartOpener to
 * ReportLateLaunchFailure. The report function is shared between threads and guarded by one mutex.
 */
#include "framework/core/ProcessLauncher.h"

#include "framework/core/Format.h"
#include "framework/core/SystemLauncher.h"

#include <atomic>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <mutex>

namespace fw {

namespace {

SystemLauncher g_systemLauncher;
// Null stands for g_systemLauncher. The object pointed to is not owned and must outlive its time
// as the current launcher.
std::atomic<ProcessLauncher*> g_launcher{nullptr};

// A static inside a function is built at its first use, whatever the order in which other globals
// are initialised.
std::mutex& LateReportMutex()
{
    static std::mutex m;
    return m;
}
LateLaunchReport& LateReport()
{
    static LateLaunchReport report;
    return report;
}

// "scheme://..." or "mailto:...": handed to xdg-open as it is.
bool IsUrl(std::string_view text)
{
    // A mailto address has no "//", so the scheme test below would not recognise it.
    if (text.rfind("mailto:", 0) == 0) return true;
    const std::size_t colon = text.find("://");
    if (colon == std::string_view::npos || colon == 0) return false;
    if (!std::isalpha(static_cast<unsigned char>(text[0]))) return false;
    for (std::size_t i = 1; i < colon; ++i) {
        const char c = text[i];
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return false;
    }
    return true;
}

std::string LowerExtension(std::string_view text)
{
    const std::size_t slash = text.find_last_of('/');
    const std::size_t dot = text.find_last_of('.');
    // A dot before the last slash belongs to a folder name: "/a.b/readme" has no extension, while
    // "/a.b/Report.PDF" gives "pdf".
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return {};
    std::string ext(text.substr(dot + 1));
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext;
}

// xdg-open ends with 3 when it finds no program for the file; any other
// failure has the same remedy for the user.
std::string OpenerFailureMessage(const std::string& target, int exitCode)
{
    return Format("Cannot open \"%s\": no program to open it was found on this computer "
                  "(xdg-open ended with code %d). Install %s.",
                  target.c_str(), exitCode, ProgramToInstallFor(target).c_str());
}

} // namespace

LateLaunchReport SetLateLaunchReport(LateLaunchReport report)
{
    const std::lock_guard<std::mutex> lock(LateReportMutex());
    // After the swap the parameter holds the former report, which is what the caller gets back.
    std::swap(LateReport(), report);
    return report;
}

void ReportLateLaunchFailure(const std::string& message)
{
    // The lock is held during the call, so reports run one at a time and none is replaced while it
    // runs. The report must therefore not call SetLateLaunchReport or this function on the same
    // thread, as the mutex is not recursive.
    const std::lock_guard<std::mutex> lock(LateReportMutex());
    if (LateReport())
        LateReport()(message);
    else
        std::fprintf(stderr, "%s\n", message.c_str());
}

std::string ProgramToInstallFor(std::string_view pathOrUrl)
{
    // Tested first because IsUrl accepts mailto as well and would lead to the advice for a web
    // browser.
    if (pathOrUrl.rfind("mailto:", 0) == 0) return "an e-mail program (for example thunderbird or evolution)";
    const std::string ext = LowerExtension(pathOrUrl);
    const bool web = IsUrl(pathOrUrl) && pathOrUrl.rfind("file:", 0) != 0;
    if (web || ext == "htm" || ext == "html") return "a web browser (for example firefox-esr or chromium)";
    if (ext == "pdf") return "a PDF viewer (for example evince, okular or atril)";
    if (ext == "bmp" || ext == "png" || ext == "jpg" || ext == "jpeg" || ext == "gif")
        return "an image viewer (for example eog, gwenview or ristretto)";
    if (ext == "xlsx" || ext == "xls" || ext == "csv")
        return "a spreadsheet program (for example libreoffice-calc or gnumeric)";
    return "a program that opens this kind of file";
}

ProcessLauncher& Launcher()
{
    // Loaded once into a local, so that a change by another thread between the test and the use
    // cannot yield a null reference.
    ProcessLauncher* launcher = g_launcher.load();
    return launcher ? *launcher : g_systemLauncher;
}

void SetLauncher(ProcessLauncher* launcher)
{
    g_launcher.store(launcher);
}

// The exchange sets the new launcher and fetches the old one in a single step. Nested objects must
// end in reverse order, as local variables do, for each to restore the right one.
ScopedLauncher::ScopedLauncher(ProcessLauncher& launcher) : m_previous(g_launcher.exchange(&launcher)) {}

ScopedLauncher::~ScopedLauncher()
{
    g_launcher.store(m_previous);
}

LaunchResult StartProgram(std::string_view program, const std::vector<std::string>& args)
{
    return Launcher().Start(program, args);
}

LaunchResult OpenWithAssociatedProgram(std::string_view pathOrUrl)
{
    // The messages use target, the name as the user gave it; argument is what xdg-open receives
    // and may gain a "./" prefix.
    const std::string target(pathOrUrl);
    std::string argument = target;
    if (!IsUrl(target)) {
        std::error_code ec;
        // With the error code, exists returns false instead of throwing, so a path that cannot be
        // examined is also reported as not existing. Addresses, "file:" ones included, skip this
        // check.
        if (target.empty() || !std::filesystem::exists(target, ec)) {
            return LaunchResult{LaunchStatus::FileNotFound, Format("The file \"%s\" does not exist.", target.c_str())};
        }
        if (argument.front() == '-') argument = "./" + argument;
    }

    // A failure seen only after the opener's first moment (its search for
    // a program can take longer) is told all the same.
    LaunchResult result = Launcher().StartOpener("xdg-open", {argument}, [target](const LaunchResult& late) {
        // This can run on another thread after the function has returned, which is why target is
        // captured by value.
        ReportLateLaunchFailure(late.status == LaunchStatus::ExitedWithError
                                    ? OpenerFailureMessage(target, late.exitCode)
                                    : Format("Cannot open \"%s\": %s", target.c_str(), late.message.c_str()));
    });
    switch (result.status) {
    case LaunchStatus::Started:
        break;
    case LaunchStatus::ProgramNotFound:
        result.message = Format("Cannot open \"%s\": the program xdg-open, which opens files with the desktop's "
                                "associated program, is not installed. Install the package xdg-utils, and %s.",
                                target.c_str(), ProgramToInstallFor(target).c_str());
        break;
    case LaunchStatus::ExitedWithError:
        result.message = OpenerFailureMessage(target, result.exitCode);
        break;
    // The remaining failures keep the launcher's own explanation, with the file named in front of
    // it.
    default:
        result.message = Format("Cannot open \"%s\": %s", target.c_str(), result.message.c_str());
        break;
    }
    return result;
}

std::string FindFirstProgram(std::initializer_list<std::string_view> names)
{
    return FindFirstProgram(std::span<const std::string_view>(names.begin(), names.size()));
}

std::string FindFirstProgram(std::span<const std::string_view> names)
{
    for (std::string_view name : names) {
        // The name is returned rather than the path found, so Start looks it up again.
        if (!Launcher().FindProgram(name).empty()) return std::string(name);
    }
    return std::string();
}

LaunchResult StartCalculator()
{
    // An empty answer means that none of the names was found, and no start is tried.
    const std::string calculator = FindFirstProgram(kCalculatorPrograms);
    if (calculator.empty()) {
        return LaunchResult{LaunchStatus::ProgramNotFound,
                            "No calculator program was found. Install a desktop calculator, for example "
                            "gnome-calculator, kcalc or galculator."};
    }
    return Launcher().Start(calculator, {});
}

} // namespace fw
