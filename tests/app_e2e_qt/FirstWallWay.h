#pragma once
// What the tests of README.md's "Your first wall" share, whichever way
// they take (clicks, or keys alone): the names a control and a window
// show, the README's steps and the names each gives, the engineer who
// answers each modal window as it shows and keeps what was done in each
// step, what a run and the global search show, the program started as
// its main starts it, and steps 1 to 6 of the way, written once: each test
// gives how the engineer acts on a control.

#include "app/AppTestFixture.h"
#include "framework/print/PrintService.h"
#include "framework/qt/QtPrint.h"
#include "framework/qt/QtSession.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class CMainFrame;
class CStart;
class QWidget;

namespace fw {
class Control;
class Dialog;
class Window;
} // namespace fw
namespace fw::qt {
class MainWindow;
class QtBackend;
} // namespace fw::qt

namespace kolv::test::firstwall {

// A name as compared: without blanks, line breaks and '&' marks, so that
// "M O D I  F Y    I N P U T    D A T A" is "MODIFY INPUT DATA" and a
// face's "Global" over "stability" is "Global stability".
std::string Squeezed(std::string_view s);
// What the engineer reads on a control: its text, or the words drawn on a
// picture button's face.
std::string Shown(const fw::Control& c);
// Whether the dialog shows `label` on a control that is no field: a static
// text, a radio button, a check box or a group box whose text starts so.
bool Labelled(const fw::Dialog& d, std::string_view label);
// Whether `name` is the control's own: the start of what it shows or, for
// a picture without words, the label the dialog sets beside it or the
// picture's name.
bool Names(const fw::Dialog& d, int id, std::string_view name);

// What names a window that showed: its title; a message box, whose title
// is the program's, by what it says; a dialog without a title by the texts
// it shows.
struct ShownWindow {
    std::string title;
    std::vector<std::string> texts;
    std::string Describe() const
    {
        return title.empty() && !texts.empty() ? "\"" + texts.front() + "\" (no title)" : "\"" + title + "\"";
    }
    friend bool operator==(const ShownWindow&, const ShownWindow&) = default;
};
ShownWindow NamesOfWindow(QWidget& widget, const fw::Dialog* dlg);
// A window without controls by the words its drawing shows.
ShownWindow DrawnNamesOfWindow(fw::Window& window);

// The numbered steps of README.md's "Your first wall": the names each sets
// in bold, in the order they first appear, and every name it gives (in bold
// or in double quotes).
struct ReadmeStep {
    std::vector<std::string> bold;
    std::vector<std::string> names;
};
std::map<int, ReadmeStep> ReadmeSteps();

// The engineer at the screen: answers each modal window as it shows, by
// the script given for it or, without one, as it is left after reading it
// (its OK, or RETURN); and takes the README's steps, keeping the names of
// what was pressed and typed into in each. Every window that shows is kept
// as a picture in test-output/<folder>/, numbered in the order it showed.
class User {
public:
    using Act = std::function<void(QWidget& widget, fw::Window* model)>;
    // How a window without a script is left: `dlg` is null for a message
    // box or a window of Qt's own.
    using Leave = std::function<void(QWidget& widget, fw::Dialog* dlg)>;

    User(fw::qt::QtBackend& backend, std::string folder);
    ~User();
    User(const User&) = delete;
    User& operator=(const User&) = delete;

    // One-shot, in the order given: a dialog by its resource name, "box"
    // (message box), "file" (file dialog), "message N" or "window" (any other).
    void On(std::string key, Act act);
    void OnDialog(std::string name, std::function<void(QWidget&, fw::Dialog&)> act);
    // Unscripted windows are left this way; by default with a click on OK.
    void LeaveWith(Leave leave) { m_leave = std::move(leave); }

    // --- the README's steps ---
    void Step(int n);
    // The README's way is over: what shows from now on is none of its steps'.
    void EndOfWay() { m_step = 0; }
    // A control acted on, by the name the README gives it.
    void Took(const std::string& name);
    int CurrentStep() const { return m_step; }
    const std::map<int, std::vector<std::string>>& Walk() const { return m_walk; }
    // The windows answered in each step, in the order they first showed.
    const std::map<int, std::vector<ShownWindow>>& Windows() const { return m_windows; }

    // A window that shows without waiting for an answer (the splash): named
    // as the modal ones are, in the step where it shows, and kept as a picture.
    void Saw(QWidget& widget, const ShownWindow& w, const std::string& what);
    // The picture of a window that is up, numbered with the others, checked for readability.
    void Shot(QWidget& w, const std::string& what);
    void ScreenShot(const std::string& what);

    QWidget* Control(const fw::Dialog& d, int id) const;

    // What showed, in order: resource names, "message N", "box", "file", "window".
    const std::vector<std::string>& Shown() const { return m_shown; }
    // Numbered messages and message boxes, in order.
    const std::vector<std::string>& Messages() const { return m_messages; }
    std::string Folder() const;

private:
    struct Script {
        std::string key;
        Act act;
        bool used = false;
    };
    std::string NextPicture(const std::string& what);
    void Answer(QWidget& widget, fw::Window* model);
    void ClickOk(QWidget& widget, fw::Dialog* dlg);

    fw::qt::QtBackend& m_backend;
    std::string m_folder;
    Leave m_leave;
    std::vector<Script> m_scripts;
    std::vector<std::string> m_shown;
    std::vector<std::string> m_messages;
    int m_pictures = 0;
    int m_step = 0;
    std::map<int, std::vector<std::string>> m_walk;
    std::map<int, std::vector<ShownWindow>> m_windows;
};

// The README walks the way the user took: each step walked sets in bold
// exactly the names the user acted on in it, in the order first acted on,
// and names every window answered in it (in bold or in double quotes, by
// the start of its title or of what it says), unless it showed in an
// earlier step already.
void ExpectTheReadmeNamesTheWalk(const User& user);
// The windows of the way showed in this order, among the others.
void ExpectShownInOrder(const std::vector<std::string>& shown, const std::vector<std::string>& way);

// What an ANALYSIS run shows and stores: the table of the layout screen as
// the engineer reads it, and the stored values behind the verdicts.
struct Outcome {
    std::vector<std::string> table;
    std::vector<std::string> values;
    friend bool operator==(const Outcome&, const Outcome&) = default;
};
Outcome ReadOutcome(const fw::Dialog& layout);

// The global results' table of the circles that emerge at the face.
constexpr int kFaceCircles = 2376;
constexpr int kFaceStatusColumn = 10;
constexpr int kFaceReRunColumn = 11;
constexpr int kFaceYcColumn = 7;
// The status picture of a row of the face circles.
std::string FaceStatus(const fw::Dialog& results, int row);
// Every table of the global results as the engineer reads it: each cell's
// text, and the words of a status picture.
std::vector<std::string> GlobalTables(const fw::Dialog& results);

// The program on the Qt backend with the desktop's hooks, a printer, and
// the engineer at it, who takes the README's way: what is done in each
// step is written here once, and how the engineer acts on a control
// (a click, or keys alone) is what each way gives (DoPress, DoChoose,
// DoType, DoPressCell).
class FirstWallTest : public AppTest {
protected:
    explicit FirstWallTest(std::string pictures);

    fw::qt::QtBackend& Backend() { return m_qt.Backend(); }
    // The program started as its main starts it; `session` runs where the
    // event loop would. The first screen is the first step's: its
    // disclaimer accepted.
    int Run(const std::function<void(CMainFrame&, fw::qt::MainWindow&)>& session);
    CStart* ProgramManager(CMainFrame& frame);
    // The screen as the engineer sees it (the main window and the project
    // windows over it), then each project window, checked for readability.
    void ShotOfProjectWindows(CMainFrame& frame, const std::string& when);

    // --- what the engineer acts on, by the name the README gives it: the
    // control must show that name, and the step keeps it ---
    // A button or check box pressed.
    void Press(const fw::Dialog& d, int id, const std::string& name);
    // A radio chosen.
    void Choose(const fw::Dialog& d, int id, const std::string& name);
    // A field typed into, found by its label; `text` replaces what it held.
    void Type(const fw::Dialog& d, int id, const std::string& label, const std::string& text);

    // --- how, as each way acts ---
    virtual void DoPress(const fw::Dialog& d, int id, const std::string& name) = 0;
    virtual void DoChoose(const fw::Dialog& d, int id, const std::string& name) = 0;
    virtual void DoType(const fw::Dialog& d, int id, const std::string& label, const std::string& text) = 0;
    // The button of a table's cell pressed, which the step keeps as `name`.
    virtual void DoPressCell(const fw::Dialog& d, int table, int row, int col, const std::string& name) = 0;
    // The way goes on in this window, back from what was opened from it:
    // a way may check that the engineer is there (the keys' way: that the
    // keyboard is).
    virtual void GoesOnIn(const fw::Dialog&) {}

    // --- the README's way, steps 1 to 6 ---
    // A step that fails fatally ends there, and the way with it when the
    // test takes it under ASSERT_NO_FATAL_FAILURE.
    // Step 1 after the splash: File New as the way gives it, and the
    // identification. The new project's program manager, null for none.
    CStart* NewProject(CMainFrame& frame, const std::function<void()>& fileNew);
    // Step 2: DESIGN, AASHTO 2002, geogrid and the wrap-around facing.
    void ChooseTheWall(CStart& manager);
    // Step 3: the inputs a run and the global search ask for: the wall's
    // height, both reinforcement choices with the spacing and the product,
    // the soil's strength in the first stratum.
    void EnterTheInputs(CMainFrame& frame, CStart& manager);
    // Step 4: the DESIGN run, its results and LAYOUT.
    void RunTheDesign(CStart& manager);
    // Steps 5 and 6: ANALYSIS of the designed layout and each check's
    // screen, the global search and its results, one circle on the edge
    // of the grid searched again over a wider grid. `beforeReturn` is what
    // the way does next in the layout screen, before its RETURN.
    void AnalyseAndSearch(CStart& manager, const std::function<void(QWidget& window, fw::Dialog& layout)>& beforeReturn);
    // Global stability as step 6 takes it: OK in its initial values, its
    // search grid and its progress window, YES for deep-seated circles and
    // OK in their grid.
    void OnGlobalSearch();
    // The search dialog started with its OK; its stages come back through
    // the event loop until it closes.
    void OnGlobalRun();

    QtSession m_qt;
    fw::qt::QtPrintService m_printer;
    fw::ScopedPrintService m_usePrinter{m_printer};
    User m_user;
    // What the way read: the layers step 4 designed, the layout screen as
    // it opened in step 5, the global results before step 6's Re-Run.
    struct Read {
        int designedLayers = 0;
        Outcome layout;
        std::vector<std::string> globalTables;
    };
    Read m_read;
};

} // namespace kolv::test::firstwall
