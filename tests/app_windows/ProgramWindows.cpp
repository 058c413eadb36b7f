// The program manager's runs read the program's own dialogs, registered
// as the shell registers them, so that what they test is what the program
// runs: a wall its dialogs refuse is refused here too.

#include "app/SubsystemSetup.h"
#include "manager/run/RunFixture.h"

namespace {

[[maybe_unused]] const bool g_programWindows = [] {
    kolv::test::ProgramWindows() = [] { InstallSubsystems(); };
    return true;
}();

} // namespace
