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
    std::string FindProgram(std::string_view name) const override;
    LaunchResult Start(std::string_view program, const std::vector<std::string>& args) override;
};

} // namespace fw
