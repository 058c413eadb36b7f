#pragma once
// Starting other programs: a program by name with its arguments, a file or
// web page opened with the desktop's associated program (xdg-open), and
// the desktop calculator. Never through a shell: every argument reaches
// the program as one argv element, whatever characters it holds. The
// program runs on its own; KOLV neither waits for it nor watches it.
//
// All of it goes through the current ProcessLauncher, which tests replace
// (RecordingLauncher) so that nothing is really started.

#include <array>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

enum class LaunchStatus {
    Started,
    ProgramNotFound, // the program is not installed (not on PATH)
    FileNotFound,    // the file to open does not exist
    SpawnFailed,     // the system could not start it
    ExitedWithError, // it started and soon ended with a failure (exitCode)
};

struct LaunchResult {
    LaunchStatus status = LaunchStatus::Started;
    std::string message; // a sentence for the user when it failed, else ""
    int exitCode = 0;    // of ExitedWithError

    bool ok() const { return status == LaunchStatus::Started; }
    explicit operator bool() const { return ok(); }
};

// Told, on a thread of its own, when an opener ends with a failure after
// StartOpener has returned.
using LateFailure = std::function<void(const LaunchResult&)>;

class ProcessLauncher {
public:
    virtual ~ProcessLauncher() = default;

    // Full path of the program: a name holding '/' is checked as given,
    // any other is looked for on PATH. "" when there is no such
    // executable file.
    virtual std::string FindProgram(std::string_view name) const = 0;

    // Starts the program (found as FindProgram finds it) with the
    // arguments as argv[1..], detached, and returns once it runs or has
    // failed to start.
    virtual LaunchResult Start(std::string_view program, const std::vector<std::string>& args) = 0;

    // Like Start, for a program that hands its work to another and ends
    // (xdg-open): when it ends with a failure within a moment of starting,
    // that is returned as ExitedWithError with its exit code, so that "no
    // program can open this" reaches the user instead of a terminal. One
    // that is still running then is watched on: should it end with a
    // failure later (a slow search for a program), `onLateFailure` is told.
    virtual LaunchResult StartOpener(std::string_view program, const std::vector<std::string>& args,
                                     LateFailure onLateFailure = {}) = 0;
};

// Where a failure told late is reported to the user: the desktop backend
// shows it in a message box on its own thread. Called from any thread;
// without one the message goes to the standard error. Returns the one
// before, so that a backend can put it back.
using LateLaunchReport = std::function<void(const std::string& message)>;
LateLaunchReport SetLateLaunchReport(LateLaunchReport report);
// Hands a message to the report set (or the standard error).
void ReportLateLaunchFailure(const std::string& message);

// The launcher in use: the system's unless a test has set another.
ProcessLauncher& Launcher();
// nullptr goes back to the system's. The caller keeps ownership.
void SetLauncher(ProcessLauncher* launcher);

// Sets a launcher for the lifetime of the object, then restores the one
// before.
class ScopedLauncher {
public:
    explicit ScopedLauncher(ProcessLauncher& launcher);
    ~ScopedLauncher();
    ScopedLauncher(const ScopedLauncher&) = delete;
    ScopedLauncher& operator=(const ScopedLauncher&) = delete;

private:
    ProcessLauncher* m_previous;
};

// Starts a program by name, as Launcher().Start does.
LaunchResult StartProgram(std::string_view program, const std::vector<std::string>& args = {});

// Opens a file (or an http:, https:, file:, mailto: address) with the
// program the desktop associates with it, through xdg-open. A local file
// must exist; a relative name beginning with '-' is passed as "./-..." so
// that it cannot be read as an option. Every failure comes with a message
// for the user that names the file and what to install; a failure that
// comes only after this has returned goes to ReportLateLaunchFailure with
// the same message.
LaunchResult OpenWithAssociatedProgram(std::string_view pathOrUrl);

// The kind of program that opens this file or address, with examples of
// packages to install ("a PDF viewer (for example evince or okular)").
std::string ProgramToInstallFor(std::string_view pathOrUrl);

// The desktop calculators looked for, in order of preference.
inline constexpr std::array<std::string_view, 7> kCalculatorPrograms = {
    "gnome-calculator", "kcalc", "qalculate-qt", "qalculate-gtk", "galculator", "mate-calc", "xcalc",
};

// Starts the first calculator of kCalculatorPrograms found on PATH.
LaunchResult StartCalculator();

// The first of the names that the launcher finds, or "".
std::string FindFirstProgram(std::span<const std::string_view> names);
std::string FindFirstProgram(std::initializer_list<std::string_view> names);

} // namespace fw
