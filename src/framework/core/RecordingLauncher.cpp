/*
 * Answers launch requests from a set of names and a preset failure. Start checks the name, then
 * the failure, and only then records the call; StartOpener builds on it, so both record in the
 * same list.
 */
#include "framework/core/RecordingLauncher.h"

#include "framework/core/Format.h"

namespace fw {

std::string RecordingLauncher::FindProgram(std::string_view name) const
{
    const std::string program(name);
    if (program.empty()) return std::string();
    if (!m_installAll && m_installed.count(program) == 0) return std::string();
    // A name with a slash counts as a path already and comes back unchanged.
    return program.find('/') != std::string::npos ? program : "/usr/bin/" + program;
}

LaunchResult RecordingLauncher::Start(std::string_view program, const std::vector<std::string>& args)
{
    const std::string name(program);
    if (FindProgram(name).empty()) {
        return LaunchResult{LaunchStatus::ProgramNotFound, Format("The program \"%s\" was not found.", name.c_str())};
    }
    // Only what was really started is recorded.
    if (!m_failure.ok() && m_failure.status != LaunchStatus::ExitedWithError) return m_failure;
    m_calls.push_back(Call{name, args});
    return LaunchResult{};
}

LaunchResult RecordingLauncher::StartOpener(std::string_view program, const std::vector<std::string>& args, LateFailure)
{
    LaunchResult result = Start(program, args);
    // The call is already recorded here, since such a program did start before it failed. The late
    // callback is never used.
    if (result.ok() && m_failure.status == LaunchStatus::ExitedWithError) return m_failure;
    return result;
}

} // namespace fw
