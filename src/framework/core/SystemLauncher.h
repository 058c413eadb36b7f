#pragma once
// The launcher that really starts programs: a PATH search, then a double
// fork so that the program is adopted by the system and never left as a
// zombie of ours, then execve with the arguments as given. The program
// gets a new session, default signal handling, /dev/null as its input and
// none of our other open files.

#include "framework/core/ProcessLauncher.h"

namespace fw {

class SystemLauncher final : public ProcessLauncher {
public:
    // How long StartOpener watches the program for a failed end. xdg-open
    // that finds no program fails within some tens of milliseconds; one
    // that runs the viewer in the foreground holds us for this long.
    explicit SystemLauncher(int openerWatchMilliseconds = 1000) : m_watchMs(openerWatchMilliseconds) {}

    // Empty entries of PATH are skipped: they would stand for the current
    // folder, and a program lying there must never be started by name.
    std::string FindProgram(std::string_view name) const override;
    LaunchResult Start(std::string_view program, const std::vector<std::string>& args) override;
    LaunchResult StartOpener(std::string_view program, const std::vector<std::string>& args,
                             LateFailure onLateFailure = {}) override;

private:
    LaunchResult Launch(std::string_view program, const std::vector<std::string>& args, int watchMs, LateFailure onLateFailure);

    int m_watchMs;
};

} // namespace fw
