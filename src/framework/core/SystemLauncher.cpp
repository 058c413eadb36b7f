#include "framework/core/SystemLauncher.h"

#include "framework/core/Format.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <ctime>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace fw {

namespace {

// What the children report through the pipe.
struct Report {
    int kind;  // kExecFailed or kExited
    int value; // errno or exit code
};
constexpr int kExecFailed = 1;
constexpr int kExited = 2;
constexpr int kStillRunning = 3; // the watch's moment passed; it watches on

void WriteReport(int fd, int kind, int value)
{
    const Report report{kind, value};
    [[maybe_unused]] ssize_t written = ::write(fd, &report, sizeof report);
}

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
    WriteReport(reportFd, kExecFailed, errno);
    ::_exit(127);
}

void ReportEnd(int status, int reportFd)
{
    // 127 after a failed exec is reported by the program's side.
    if (WIFEXITED(status) && WEXITSTATUS(status) != 0) WriteReport(reportFd, kExited, WEXITSTATUS(status));
    if (WIFSIGNALED(status)) WriteReport(reportFd, kExited, 128 + WTERMSIG(status));
}

// Runs in the middle child (async-signal-safe calls only): waits up to
// watchMs for the program to end and reports a failed end. A program still
// running then is left to the system, as an unwatched one is, unless
// `watchOn`: then that is reported and its end, whenever it comes, too.
void WatchChild(pid_t child, int watchMs, bool watchOn, int reportFd)
{
    const struct timespec tick {0, 10 * 1000 * 1000};
    for (int waited = 0; waited <= watchMs; waited += 10) {
        int status = 0;
        const pid_t done = ::waitpid(child, &status, WNOHANG);
        if (done == child) return ReportEnd(status, reportFd);
        if (done < 0 && errno != EINTR) return;
        ::nanosleep(&tick, nullptr);
    }
    if (!watchOn) return;
    WriteReport(reportFd, kStillRunning, 0);
    int status = 0;
    pid_t done;
    while ((done = ::waitpid(child, &status, 0)) < 0 && errno == EINTR) {
    }
    if (done == child) ReportEnd(status, reportFd);
}

// Reads reports until the end of the pipe or a kStillRunning one.
void ReadReports(int fd, int& error, int& exitCode, bool& stillRunning)
{
    Report reported{};
    for (;;) {
        const ssize_t got = ::read(fd, &reported, sizeof reported);
        if (got < 0 && errno == EINTR) continue;
        if (got != static_cast<ssize_t>(sizeof reported)) return;
        if (reported.kind == kExecFailed) error = reported.value;
        if (reported.kind == kExited) exitCode = reported.value;
        if (reported.kind == kStillRunning) {
            stillRunning = true;
            return;
        }
    }
}

void WaitFor(pid_t pid)
{
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
}

LaunchResult Outcome(const std::string& name, int error, int exitCode)
{
    if (error != 0) {
        return LaunchResult{LaunchStatus::SpawnFailed,
                            Format("The program \"%s\" could not be started: %s", name.c_str(), std::strerror(error))};
    }
    if (exitCode != 0) {
        LaunchResult failed{LaunchStatus::ExitedWithError, Format("The program \"%s\" ended with code %d.", name.c_str(), exitCode)};
        failed.exitCode = exitCode;
        return failed;
    }
    return LaunchResult{};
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
        if (end > start) {
            const std::string candidate = path.substr(start, end - start) + "/" + program;
            if (IsExecutableFile(candidate)) return candidate;
        }
        start = end + 1;
    }
    return std::string();
}

LaunchResult SystemLauncher::Start(std::string_view program, const std::vector<std::string>& args)
{
    return Launch(program, args, 0, {});
}

LaunchResult SystemLauncher::StartOpener(std::string_view program, const std::vector<std::string>& args,
                                         LateFailure onLateFailure)
{
    return Launch(program, args, m_watchMs, std::move(onLateFailure));
}

LaunchResult SystemLauncher::Launch(std::string_view program, const std::vector<std::string>& args, int watchMs,
                                    LateFailure onLateFailure)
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

    const bool watchOn = static_cast<bool>(onLateFailure);
    const pid_t middle = ::fork();
    if (middle == 0) {
        ::close(report[0]);
        // The watch needs the program's end status, whatever we inherited.
        struct sigaction dfl {};
        dfl.sa_handler = SIG_DFL;
        ::sigaction(SIGCHLD, &dfl, nullptr);
        const pid_t child = ::fork();
        if (child == 0) ExecDetached(path.c_str(), argv.data(), envp, report[1]);
        if (child < 0) WriteReport(report[1], kExecFailed, errno);
        if (child > 0 && watchMs > 0) WatchChild(child, watchMs, watchOn, report[1]);
        ::_exit(0);
    }

    const int forkError = middle < 0 ? errno : 0;
    ::close(report[1]);
    if (middle < 0) {
        ::close(report[0]);
        return Outcome(name, forkError, 0);
    }
    // End of file: the program is running (the pipe closed on exec) and the
    // watch, if any, is over; or the watch goes on.
    int error = 0;
    int exitCode = 0;
    bool stillRunning = false;
    ReadReports(report[0], error, exitCode, stillRunning);
    if (!stillRunning) {
        WaitFor(middle);
        ::close(report[0]);
        return Outcome(name, error, exitCode);
    }
    // The rest of the watch on a thread of its own: the program's end, then
    // the middle child's.
    std::thread([fd = report[0], middle, name, onLateFailure = std::move(onLateFailure)] {
        int lateError = 0;
        int lateExit = 0;
        bool more = false;
        ReadReports(fd, lateError, lateExit, more);
        ::close(fd);
        WaitFor(middle);
        const LaunchResult late = Outcome(name, lateError, lateExit);
        if (!late.ok()) onLateFailure(late);
    }).detach();
    return Outcome(name, error, exitCode);
}

} // namespace fw
