#pragma once
// A user who opens everything a screen leads to, on the real widgets:
// every window that shows is looked at with the readability check; then
// each of its push buttons and picture buttons is pressed in turn (the
// windows they open are walked the same way), each option of a radio
// group is chosen, and the first row of each table is clicked by its
// number (a row's details). Buttons that leave the program's windows
// (print, save, export, the calculator, help, Paint) or that end a
// screen or start a search are left alone; messages and notes are read
// and answered with their default answer; every window is closed
// without its OK, so nothing the walk does reaches the design state.

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

class QWidget;

namespace fw {
class Dialog;
class Window;
}

namespace kolv::test {

class QtSession;

struct SweepFault {
    std::string screen; // the window's resource name and caption
    std::string fault;  // as the readability check says it
    std::string way;    // the controls pressed from the first window to it
};

class ScreenSweep {
public:
    // `pictures`: the folder of the sweep's pictures, one of each window
    // across the sweep in its "windows" folder, and one of each window
    // with a fault in the folder named `wall`.
    ScreenSweep(QtSession& session, std::string pictures, std::string wall);
    ~ScreenSweep();
    ScreenSweep(const ScreenSweep&) = delete;
    ScreenSweep& operator=(const ScreenSweep&) = delete;

    // Opens the first window (`open` shows it modally) and walks from it.
    void Walk(const std::string& first, const std::function<void()>& open);

    // Each fault once per screen, in the order found.
    const std::vector<SweepFault>& Faults() const { return m_faults; }
    // The windows that showed, by resource name (or caption).
    const std::set<std::string>& Seen() const { return m_seen; }

private:
    void Shown(QWidget& widget, fw::Window* model);
    void Explore(QWidget& widget, fw::Dialog& dialog);
    void Look(QWidget& widget, const std::string& window, const std::string& screen, const std::string& state);

    QtSession& m_session;
    std::string m_pictures, m_wall;
    std::vector<std::string> m_way;
    std::vector<SweepFault> m_faults;
    std::set<std::string> m_seen;
    std::set<std::string> m_explored;
    std::set<std::pair<std::string, std::string>> m_reported;
    std::set<std::string> m_faulty; // windows whose fault has its picture
};

} // namespace kolv::test
