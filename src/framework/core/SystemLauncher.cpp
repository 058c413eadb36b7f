#include "framework/core/SystemLauncher.h"

#include "framework/core/Format.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace fw {

namespace {

bool IsExecutableFile(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

// Runs in the grandchild, between fork and exec: async-signal-safe calls
// only, because the parent may have other threads.
[[noreturn]] void ExecDetached(const char* path, char* const* argv, char* const* envp, int reportFd)
{
    ::setsid();
    sigset_t none;
    ::sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    struct sigaction dfl {};
    dfl.sa_handler = SIG_DFL;
    for (int sig = 1; sig < NSIG; ++sig) ::sigaction(sig, &dfl, nullptr);

    const int devNull = ::open("/dev/null", O_RDONLY);
    if (devNull >= 0 && devNull != STDIN_FILENO) {
        ::dup2(devNull, STDIN_FILENO);
        ::close(devNull);
    }
    // Our files stay ours; the report pipe is close-on-exec already.
    ::close_range(3, ~0U, CLOSE_RANGE_CLOEXEC);

    ::execve(path, argv, envp);
    const int error = errno;
    [[maybe_unused]] ssize_t written = ::write(reportFd, &error, sizeof error);
    ::_exit(127);
}

} // namespace

std::string SystemLauncher::FindProgram(std::string_view name) const
{
    if (name.empty()) return std::string();
    const std::string program(name);
    if (program.find('/') != std::string::npos) return IsExecutableFile(program) ? program : std::string();

    const char* pathEnv = std::getenv("PATH");
    const std::string path = pathEnv && *pathEnv ? pathEnv : "/usr/local/bin:/usr/bin:/bin";
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find(':', start);
        if (end == std::string::npos) end = path.size();
        // An empty element of PATH stands for the current folder.
        const std::string folder = end == start ? std::string(".") : path.substr(start, end - start);
        const std::string candidate = folder + "/" + program;
        if (IsExecutableFile(candidate)) return candidate;
        start = end + 1;
    }
    return std::string();
}

LaunchResult SystemLauncher::Start(std::string_view program, const std::vector<std::string>& args)
{
    const std::string name(program);
    const std::string path = FindProgram(name);
    if (path.empty()) {
        return LaunchResult{LaunchStatus::ProgramNotFound,
                            Format("The program \"%s\" was not found. It is not installed, or not on the search path "
                                   "(PATH).",
                                   name.c_str())};
    }

    // Everything the children need is prepared here, before fork.
    std::vector<std::string> strings;
    strings.reserve(args.size() + 1);
    strings.push_back(name);
    strings.insert(strings.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& s : strings) argv.push_back(s.data());
    argv.push_back(nullptr);
    char* const* envp = environ;

    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) {
        return LaunchResult{LaunchStatus::SpawnFailed,
                            Format("The program \"%s\" could not be started: %s", name.c_str(), std::strerror(errno))};
    }

    const pid_t middle = ::fork();
    if (middle == 0) {
        ::close(report[0]);
        const pid_t child = ::fork();
        if (child == 0) ExecDetached(path.c_str(), argv.data(), envp, report[1]);
        if (child < 0) {
            const int error = errno;
            [[maybe_unused]] ssize_t written = ::write(report[1], &error, sizeof error);
        }
        ::_exit(0);
    }

    int error = 0;
    if (middle < 0) {
        error = errno;
    } else {
        int status = 0;
        while (::waitpid(middle, &status, 0) < 0 && errno == EINTR) {
        }
    }
    ::close(report[1]);
    if (middle > 0) {
        // End of file: the program is running (the pipe closed on exec).
        int reported = 0;
        ssize_t got = 0;
        while ((got = ::read(report[0], &reported, sizeof reported)) < 0 && errno == EINTR) {
        }
        if (got == static_cast<ssize_t>(sizeof reported)) error = reported;
    }
    ::close(report[0]);

    if (error != 0) {
        return LaunchResult{LaunchStatus::SpawnFailed,
                            Format("The program \"%s\" could not be started: %s", name.c_str(), std::strerror(error))};
    }
    return LaunchResult{};
}

} // namespace fw
