// The main window shell over the frame model, window captures, and the
// program itself starting and ending on the offscreen platform.

#include "framework/core/RecentFileList.h"
#include "framework/gfx/DC.h"
#include "framework/qt/MainWindow.h"
#include "framework/qt/QtSession.h"
#include "framework/qt/WindowCapture.h"
#include "framework/ui/FrameWindow.h"
#include "framework/ui/Menu.h"
#include "support/TestEnv.h"

#include <QAction>
#include <QCoreApplication>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QProcess>
#include <QProcessEnvironment>
#include <QToolBar>
#include <QUrl>

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

using kolv::test::QtSession;

constexpr int ID_FILE_NEW = 57600;
constexpr int ID_FILE_CLOSE = 57602;
constexpr int ID_APP_EXIT = 57665;

// A frame with a File menu, a toolbar and the commands behind both. The single flag documentOpen
// decides which commands are enabled, and log records each handler that ran except Exit's. The
// handlers capture this, so a Shell has to stay where it was built.
struct Shell {
    fw::FrameWindow frame;
    bool documentOpen = false;
    std::vector<std::string> log;
    fw::RecentFileList recent{6};

    Shell()
    {
        fw::Menu bar;
        fw::Menu& file = bar.AppendPopup("&File");
        file.AppendItem(ID_FILE_NEW, "&New", "Ctrl+N");
        file.AppendItem(ID_FILE_CLOSE, "&Close");
        file.AppendSeparator();
        // One entry stands for the whole list: with recent files it gives way to numbered entries,
        // otherwise it stays as this bare text.
        file.AppendItem(fw::ID_FILE_MRU_FILE1, "Recent File");
        file.AppendSeparator();
        file.AppendItem(ID_APP_EXIT, "E&xit");
        frame.SetMenu(std::move(bar));
        // The entry with id 0 becomes a separator, so New is action 0 and Close is action 2 on the
        // bar.
        frame.SetToolbar({{ID_FILE_NEW, "New", ""}, {0, "", ""}, {ID_FILE_CLOSE, "Close", ""}});
        frame.Commands().Add(ID_FILE_NEW, [this] { documentOpen = true; log.push_back("new"); }, [this] { return !documentOpen; });
        frame.Commands().Add(ID_FILE_CLOSE, [this] { documentOpen = false; log.push_back("close"); }, [this] { return documentOpen; });
        // Six ids in a row, to match the 6 given to recent. The entry is looked up when the
        // command runs, so k is a place in the list at that moment, not a fixed file.
        for (int k = 0; k < 6; ++k)
            frame.Commands().Add(fw::ID_FILE_MRU_FILE1 + k, [this, k] { log.push_back("recent " + recent.Entries()[k]); },
                                 [this] { return !documentOpen; });
        frame.Commands().Add(ID_APP_EXIT, [this] { frame.DestroyWindow(); });
        frame.SetRecentFileList(&recent);
        frame.SetDropFilesHandler([this](const std::vector<std::string>& paths) {
            for (const std::string& p : paths) log.push_back("dropped " + p);
        });
    }
};

// What a user would read in the menu: hidden actions and separators are left out, and a greyed
// entry gets " (disabled)" after its text. A shortcut stays in the text behind its tab.
std::vector<std::string> Texts(QMenu* menu)
{
    std::vector<std::string> texts;
    for (QAction* a : menu->actions())
        if (a->isVisible() && !a->isSeparator()) texts.push_back((a->text() + (a->isEnabled() ? "" : " (disabled)")).toStdString());
    return texts;
}

TEST(QtShell, MenusFollowTheCommandsAndTheRecentFiles)
{
    // Declared before the shell, so the backend is destroyed after the frame that uses it.
    QtSession s;
    Shell shell;
    const std::string dir = kolv::test::MakeTempDir("recent");
    for (const char* name : {"a.ZIRk", "b & c.ZIRk"}) std::ofstream(dir + "/" + name) << "x";
    ASSERT_TRUE(shell.frame.Create("KOLV", fw::Size{800, 600}));
    shell.frame.ShowWindow(fw::SW_SHOWMAXIMIZED);
    shell.frame.SetStatusText("For Help, press F1");
    auto* main = dynamic_cast<fw::qt::MainWindow*>(s.Backend().WidgetOf(shell.frame));
    ASSERT_NE(main, nullptr);
    kolv::test::ProcessEvents();
    EXPECT_TRUE(main->isVisible());
    EXPECT_TRUE(main->isMaximized());
    EXPECT_EQ(main->windowTitle(), "KOLV");
    EXPECT_EQ(main->StatusLabel()->text(), "For Help, press F1");

    QMenu* file = main->menuBar()->findChild<QMenu*>();
    ASSERT_NE(file, nullptr);
    // No recent files yet: the bare entry, greyed.
    main->MenuAction(ID_FILE_NEW);
    // "Recent File" is greyed here although its own condition, no open document, holds: the empty
    // list greys it.
    EXPECT_EQ(Texts(file), (std::vector<std::string>{"&New\tCtrl+N", "&Close (disabled)", "Recent File (disabled)", "E&xit"}));

    shell.recent.Add(dir + "/a.ZIRk");
    shell.recent.Add(dir + "/b & c.ZIRk");
    // Called for its effect on the menu, its result dropped: it has to come after the two Adds and
    // before the texts are read.
    main->MenuAction(ID_FILE_NEW);
    // A single "&" in a menu text marks the access key, so one in a path is doubled: "b & c.ZIRk"
    // shows as "b && c.ZIRk".
    const QString b = QString::fromStdString(fw::RecentFileList::Canonical(dir + "/b & c.ZIRk")).replace("&", "&&");
    const QString a = QString::fromStdString(fw::RecentFileList::Canonical(dir + "/a.ZIRk"));
    // The file added last comes first: b, added second, is &1 and a is &2.
    EXPECT_EQ(Texts(file), (std::vector<std::string>{"&New\tCtrl+N", "&Close (disabled)", ("&1 " + b).toStdString(), ("&2 " + a).toStdString(), "E&xit"}));
    // The second recent file, chosen from the menu.
    for (QAction* action : file->actions())
        if (action->text() == "&2 " + a) action->trigger();
    // "&2" runs the command with k = 1, and Entries()[1] is a.
    EXPECT_EQ(shell.log.back(), "recent " + fw::RecentFileList::Canonical(dir + "/a.ZIRk"));

    // New opens a project: New greys, Close and the toolbar's Close come alive, the list goes.
    main->MenuAction(ID_FILE_NEW)->trigger();
    EXPECT_EQ(shell.log.back(), "new");
    main->MenuAction(ID_FILE_NEW); // the menu opens again
    // The list still has two files, but an open document brings the bare, greyed entry back.
    EXPECT_EQ(Texts(file), (std::vector<std::string>{"&New\tCtrl+N (disabled)", "&Close", "Recent File (disabled)", "E&xit"}));
    QToolBar* bar = main->ToolBar();
    ASSERT_EQ(bar->actions().size(), 3);
    EXPECT_FALSE(bar->actions()[0]->isEnabled());
    EXPECT_TRUE(bar->actions()[1]->isSeparator());
    EXPECT_TRUE(bar->actions()[2]->isEnabled());
    // The toolbar runs the same command as the menu, which also sets documentOpen back to false.
    bar->actions()[2]->trigger();
    EXPECT_EQ(shell.log.back(), "close");

    // Files dropped on the window go to the program's handler.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(dir + "/a.ZIRk"))});
    // Both events only point to data, so it has to outlive them.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(main, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(main, &drop);
    EXPECT_EQ(shell.log.back(), "dropped " + dir + "/a.ZIRk");

    // File Exit ends the frame's window and its widget.
    main->MenuAction(ID_APP_EXIT)->trigger();
    // The window is gone from here on, so main must not be used any more; the backend is asked
    // instead.
    EXPECT_FALSE(shell.frame.IsCreated());
    EXPECT_EQ(s.Backend().WidgetOf(shell.frame), nullptr);
}

// A drawn window, as the wall sketch: its drawing rendered into an image.
class Sketch : public fw::Window {
public:
    Sketch();

private:
    // The table gets its size from its definition below the class, so the constructor that passes
    // it on is defined after it.
    static const fw::EventEntry kEvents[];
    void OnPaint(fw::DC& dc)
    {
        dc.FillSolidRect(fw::Rect{10, 10, 60, 40}, fw::RGB(0, 128, 0));
        dc.TextOut(70, 10, "Wall");
    }
};
const fw::EventEntry Sketch::kEvents[] = {fw::On<Sketch>::Paint(&Sketch::OnPaint)};
Sketch::Sketch() : fw::Window(kEvents) {}

TEST(QtShell, WindowDrawingRendersIntoABitmap)
{
    QtSession s;
    Sketch sketch;
    ASSERT_TRUE(sketch.Create("Sketch", fw::Size{200, 100}));
    const fw::Bitmap bmp = fw::qt::RenderWindowDrawing(sketch);
    ASSERT_EQ(bmp.width, 200);
    ASSERT_EQ(bmp.height, 100);
    // Pixels lie row by row: (30, 20) in a bitmap 200 wide is index 20 * 200 + 30 = 4030. The
    // range is not checked.
    const auto at = [&](int x, int y) { return bmp.pixels[static_cast<std::size_t>(y * bmp.width + x)]; };
    EXPECT_EQ(at(30, 20), fw::RGB(0, 128, 0));
    EXPECT_EQ(at(5, 5), fw::kWhite);
    // Counts dark pixels in the 40 by 20 area where "Wall" starts. The green rectangle has red 0
    // and would count as ink too, so the area must stay clear of it.
    int ink = 0;
    for (int y = 10; y < 30; ++y)
        for (int x = 70; x < 110; ++x) ink += at(x, y).r < 128;
    EXPECT_GT(ink, 20);
    EXPECT_TRUE(fw::qt::SavePng(bmp, kolv::test::OutputDir() + "/qt_window_capture.png"));
    // A folder that does not exist must give false, not be created on the way.
    EXPECT_FALSE(fw::qt::SavePng(bmp, kolv::test::MakeTempDir("png") + "/no/such/folder/x.png"));
    sketch.DestroyWindow();
}

TEST(QtShell, ProgramStartsShowsItsWindowAndExitsThroughFileExit)
{
    const QString program = QCoreApplication::applicationDirPath() + "/../src/kolv";
    if (!QFile::exists(program)) GTEST_SKIP() << "the program is not built beside the tests";
    QProcess kolv;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Added to a copy of the system's environment, so the program keeps its other settings and
    // needs no display.
    env.insert("QT_QPA_PLATFORM", "offscreen");
    kolv.setProcessEnvironment(env);
    kolv.start(program, {"--exit-after-start"});
    // False after 60 seconds, or if the program never started; the test then ends here, and the
    // destructor of QProcess kills a program still running.
    ASSERT_TRUE(kolv.waitForFinished(60000));
    // Checked beside the exit code, which means nothing after a crash.
    EXPECT_EQ(kolv.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(kolv.exitCode(), 0) << kolv.readAllStandardError().toStdString();
}

} // namespace
