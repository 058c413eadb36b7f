#include "framework/core/ProcessLauncher.h"

#include "framework/core/Format.h"
#include "framework/core/SystemLauncher.h"

#include <atomic>
#include <cctype>
#include <filesystem>

namespace fw {

namespace {

SystemLauncher g_systemLauncher;
std::atomic<ProcessLauncher*> g_launcher{nullptr};

// "scheme://..." or "mailto:...": handed to xdg-open as it is.
bool IsUrl(std::string_view text)
{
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

} // namespace

ProcessLauncher& Launcher()
{
    ProcessLauncher* launcher = g_launcher.load();
    return launcher ? *launcher : g_systemLauncher;
}

void SetLauncher(ProcessLauncher* launcher)
{
    g_launcher.store(launcher);
}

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
    const std::string target(pathOrUrl);
    std::string argument = target;
    if (!IsUrl(target)) {
        std::error_code ec;
        if (target.empty() || !std::filesystem::exists(target, ec)) {
            return LaunchResult{LaunchStatus::FileNotFound, Format("The file \"%s\" does not exist.", target.c_str())};
        }
        if (argument.front() == '-') argument = "./" + argument;
    }

    LaunchResult result = Launcher().Start("xdg-open", {argument});
    switch (result.status) {
    case LaunchStatus::Started:
        break;
    case LaunchStatus::ProgramNotFound:
        result.message = Format("Cannot open \"%s\": the program xdg-open, which opens files with the desktop's "
                                "associated program, is not installed (it comes with the package xdg-utils).",
                                target.c_str());
        break;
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
        if (!Launcher().FindProgram(name).empty()) return std::string(name);
    }
    return std::string();
}

LaunchResult StartCalculator()
{
    const std::string calculator = FindFirstProgram(kCalculatorPrograms);
    if (calculator.empty()) {
        return LaunchResult{LaunchStatus::ProgramNotFound,
                            "No calculator program was found. Install a desktop calculator, for example "
                            "gnome-calculator, kcalc or galculator."};
    }
    return Launcher().Start(calculator, {});
}

} // namespace fw
