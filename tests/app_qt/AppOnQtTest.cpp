// The program on the Qt backend (offscreen platform), started through
// KolvMain with the hooks the program installs: its pictures on the
// widgets, the splash closing on the first press (in a modal loop too),
// the fly-by prompts on the status bar, File New with the identification
// dialog and the about box. Pictures of the main window, the splash over
// it, the identification dialog and the about box are kept in
// test-output/app/ for a person to look at.

#include "app/AppIds.h"
#include "app/AppTestFixture.h"
#include "app/CQzDoc.h"
#include "app/CVERIN.h"
#include "app/DesktopHooks.h"
#include "app/KolvMain.h"
#include "app/SampleSession.h"
#include "app_qt/KolvOnQt.h"
#include "framework/core/ProgramFiles.h"
#include "framework/core/TextFile.h"
#include "framework/qt/FocusCue.h"
#include "framework/qt/LockKeys.h"
#include "framework/qt/MainWindow.h"
#include "framework/qt/PdfPrinting.h"
#include "framework/qt/QtPrint.h"
#include "framework/qt/QtWindows.h"
#include "framework/core/Text.h"
#include "framework/qt/QtSession.h"
#include "framework/ui/Dialog.h"
#include "input/terrain/CTerrain.h"
#include "input/wall/CWalldef.h"
#include "manager/CStart.h"
#include "notes/CNoteDialog.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QStandardPaths>
#include <QDir>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <QGuiApplication>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <sys/stat.h>

#include <functional>
#include <string>
#include <utility>

namespace {

using kolv::test::AppTest;
using kolv::test::ProcessEvents;
using kolv::test::QtSession;

std::string OutputFolder()
{
    const std::string folder = kolv::test::OutputDir() + "/app";
    QDir().mkpath(QString::fromStdString(folder));
    return folder;
}

void SavePicture(const QPixmap& picture, const std::string& name)
{
    EXPECT_FALSE(picture.isNull()) << name;
    EXPECT_TRUE(picture.save(QString::fromStdString(OutputFolder() + "/" + name))) << name;
}

// Presses as the window system delivers them: to the top-level window
// that holds the widget, at the widget's place in it.
void ClickThroughWindow(QWidget* w)
{
    ASSERT_NE(w, nullptr);
    QWindow* window = w->window()->windowHandle();
    ASSERT_NE(window, nullptr);
    const QPointF at = w->mapTo(w->window(), QPointF(w->width() / 2.0, w->height() / 2.0));
    const QPointF global = w->mapToGlobal(QPointF(w->width() / 2.0, w->height() / 2.0));
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(window, &release);
}

void KeyThroughWindow(QWidget* w, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    ASSERT_NE(w, nullptr);
    QWindow* window = w->window()->windowHandle();
    ASSERT_NE(window, nullptr);
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(window, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(window, &release);
}

QAction* MenuItem(fw::qt::MainWindow& main, int id)
{
    QAction* action = main.MenuAction(id);
    EXPECT_NE(action, nullptr) << id;
    return action;
}

class AppOnQt : public AppTest {
protected:
    AppOnQt() { InstallDesktopHooks(m_qt.Backend()); }

    // Starts the program as its main does, past the first screen, and runs
    // `session` where the event loop would run; returns KolvMain's code.
    // `file`, when given, is the project named on the command line.
    int Run(const std::function<void(CMainFrame& frame, fw::qt::MainWindow& main)>& session, std::string file = {})
    {
        m_qt.OnDialog("IDD_FIRST_SCREEN", [](QWidget&, fw::Dialog& d) {
            kolv::test::LeftClick(ControlOf(d, 1116)); // "By clicking here, you confirm ..."
        });
        return kolv::test::RunKolvOnQt(m_qt.Backend(), session, std::move(file));
    }

    static QWidget* ControlOf(fw::Dialog& d, int id)
    {
        auto* backend = dynamic_cast<fw::qt::QtBackend*>(&fw::GetBackend());
        return backend ? backend->ControlWidget(d, id) : nullptr;
    }

    // Past the splash, Run from the program manager, its layout taken as
    // it opens: the results are there.
    void RunFromTheManager()
    {
        CSplashWnd::HideSplash();
        CStart* manager = theApp().m_pProgramManager;
        ASSERT_NE(manager, nullptr);
        m_qt.OnDialog("IDD_ANALYSIS_LAYOUT", [](QWidget&, fw::Dialog& d) { kolv::test::LeftClick(ControlOf(d, fw::IDOK)); });
        kolv::test::LeftClick(ControlOf(*manager, CStart::kRunButton));
        ProcessEvents();
        ASSERT_EQ(theApp().m_resultsAvailable, 1);
    }

    QtSession m_qt;
};

TEST_F(AppOnQt, NewProjectWithItsIdentificationAndTheAboutBox)
{
    const int code = Run([&](CMainFrame& frame, fw::qt::MainWindow& main) {
        EXPECT_TRUE(main.isVisible());
        EXPECT_EQ(main.windowTitle(), "KOLV");
        EXPECT_EQ(main.StatusLabel()->text(), "For Help, press F1");
        // The splash over the new window, with its picture drawn.
        ASSERT_NE(CSplashWnd::Current(), nullptr);
        QWidget* splash = m_qt.Backend().WidgetOf(*CSplashWnd::Current());
        ASSERT_NE(splash, nullptr);
        EXPECT_TRUE(splash->isVisible());
        // A frameless picture in the middle of the main window, which the
        // window system keeps over its owner, the main window, also when
        // that is raised (a plain window would go under it).
        EXPECT_TRUE(splash->windowFlags() & Qt::FramelessWindowHint);
        ASSERT_NE(splash->windowHandle(), nullptr);
        EXPECT_EQ(splash->windowHandle()->type(), Qt::SplashScreen);
        EXPECT_EQ(splash->windowHandle()->transientParent(), main.windowHandle());
        EXPECT_LE((splash->frameGeometry().center() - main.frameGeometry().center()).manhattanLength(), 4);
        SavePicture(QGuiApplication::primaryScreen()->grabWindow(0), "splash_over_main_window.png");
        const QImage splashPicture = splash->grab().toImage();
        EXPECT_NE(splashPicture.pixelColor(splashPicture.width() / 2, splashPicture.height() / 2), QColor(Qt::white));
        KeyThroughWindow(&main, Qt::Key_Space);
        EXPECT_EQ(CSplashWnd::Current(), nullptr);
        ProcessEvents();

        // The toolbar shows the program's button pictures, not words.
        for (QAction* action : main.ToolBar()->actions())
            if (!action->isSeparator()) {
                EXPECT_FALSE(action->icon().isNull()) << action->toolTip().toStdString();
            }

        m_qt.OnDialog("IDD_PROJECT_DESCRIPTION", [&](QWidget& w, fw::Dialog& d) {
            SavePicture(w.grab(), "identification.png");
            EXPECT_EQ(w.windowTitle(), "  KOLV -- Project  Identification");
            // The product picture beside "PROJECT :".
            auto* picture = qobject_cast<QLabel*>(ControlOf(d, 141));
            ASSERT_NE(picture, nullptr);
            EXPECT_FALSE(picture->pixmap().isNull());
            kolv::test::TypeInto(ControlOf(d, 1333), "Route 9 abutment");
            kolv::test::TypeInto(ControlOf(d, 1335), "J. Novak");
            kolv::test::LeftClick(ControlOf(d, fw::IDOK));
        });
        MenuItem(main, ID_FILE_NEW)->trigger();
        EXPECT_EQ(theApp().m_projectTitle, "Route 9 abutment");
        EXPECT_EQ(theApp().m_projectDesigner, "J. Novak");
        ProcessEvents();
        EXPECT_EQ(main.windowTitle(), "KOLV - KOLV1");
        EXPECT_NE(main.menuBar()->actions().size(), 0);
        EXPECT_EQ(main.menuBar()->actions().back()->text(), "&Exit"); // the project's menu
        SavePicture(main.grab(), "main_window.png");

        m_qt.OnDialog("IDD_ABOUTBOX", [&](QWidget& w, fw::Dialog& d) {
            SavePicture(w.grab(), "about.png");
            EXPECT_EQ(w.windowTitle(), "   About   KOLV");
            auto* picture = qobject_cast<QLabel*>(ControlOf(d, 141));
            ASSERT_NE(picture, nullptr);
            EXPECT_FALSE(picture->pixmap().isNull());
            auto* product = qobject_cast<QLabel*>(ControlOf(d, 2348));
            ASSERT_NE(product, nullptr);
            EXPECT_EQ(product->text().toStdString(), "KOLV+    " + theApp().m_updateLabel);
            kolv::test::LeftClick(ControlOf(d, fw::IDOK));
        });
        MenuItem(main, ID_APP_ABOUT)->trigger();
        // The identification typed is the project's: the end asks to save it.
        EXPECT_TRUE(frame.GetActiveDocument()->IsModified());
        m_qt.OnMessageBox([](QMessageBox& box) { box.button(QMessageBox::No)->click(); });
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(m_qt.Shown(), (std::vector<std::string>{"IDD_FIRST_SCREEN", "IDD_PROJECT_DESCRIPTION", "IDD_ABOUTBOX",
                                                      "box: Save changes to KOLV1?"}));
}

// Rows of the picture holding dark ink between x0 and x1, grouped into
// bands: each band is one line of text.
int TextLines(const QImage& image, int x0, int x1)
{
    int lines = 0;
    bool inLine = false;
    for (int y = 0; y < image.height(); ++y) {
        bool ink = false;
        for (int x = std::max(0, x0); x < std::min(image.width(), x1) && !ink; ++x) ink = image.pixelColor(x, y).lightness() < 96;
        if (ink && !inLine) ++lines;
        inLine = ink;
    }
    return lines;
}

TEST_F(AppOnQt, FirstScreenAcceptanceWrapsInsideItsBoxAndTakesAClickAnywhere)
{
    // The acceptance text is longer than its box is wide: it shows whole on
    // two lines beside the box (once ending "...(Clic" on one cut line).
    bool looked = false;
    m_qt.OnDialog("IDD_FIRST_SCREEN", [&](QWidget& w, fw::Dialog& d) {
        looked = true;
        SavePicture(w.grab(), "first_screen.png");
        QWidget* accept = ControlOf(d, 1116);
        ASSERT_NE(accept, nullptr);
        const QImage picture = accept->grab().toImage();
        // Right of the check mark's square (about 20 px): the text.
        EXPECT_EQ(TextLines(picture, 20, picture.width()), 2);
        // The last quarter of the box holds the end of the first line only.
        EXPECT_EQ(TextLines(picture, picture.width() * 3 / 4, picture.width()), 1);
        // It has the keyboard from the start and shows it, clear of its words.
        EXPECT_TRUE(kolv::test::IsAClearCue(kolv::test::FocusCueAtTheStart(m_qt.Backend(), d, 1116)));
        // A click on the second line's end, far from the square, accepts.
        kolv::test::LeftClickAt(accept, accept->width() - 4, accept->height() * 3 / 4);
        EXPECT_TRUE(d.HasEnded());
    });
    char name[] = "kolv";
    char* argv[] = {name, nullptr};
    KolvMain(1, argv, [&](fw::FrameWindow& frame) {
        frame.SendCommand(ID_APP_EXIT);
        return 0;
    });
    EXPECT_TRUE(looked);
}

TEST_F(AppOnQt, NoteFromTheIdentificationDialogOpensCentredOverIt)
{
    Run([&](CMainFrame&, fw::qt::MainWindow& main) {
        CSplashWnd::HideSplash();
        m_qt.OnDialog("IDD_PROJECT_DESCRIPTION", [&](QWidget& identification, fw::Dialog& d) {
            // OK without a designer: the note asking for one.
            m_qt.OnDialog("IDD_WARNING7", [&](QWidget& note, fw::Dialog& n) {
                SavePicture(QGuiApplication::primaryScreen()->grabWindow(0), "note_over_identification.png");
                const QRect over = identification.frameGeometry();
                EXPECT_TRUE(over.contains(note.frameGeometry().center()));
                EXPECT_LE((note.geometry().center() - identification.geometry().center()).manhattanLength(), 4);
                EXPECT_NE(note.frameGeometry().topLeft(), main.frameGeometry().topLeft());
                n.EndDialog(fw::IDOK);
            });
            kolv::test::LeftClick(ControlOf(d, fw::IDOK));
            d.EndDialog(fw::IDCANCEL);
        });
        MenuItem(main, ID_FILE_NEW)->trigger();
    });
    EXPECT_EQ(m_qt.Shown(), (std::vector<std::string>{"IDD_FIRST_SCREEN", "IDD_PROJECT_DESCRIPTION", "IDD_WARNING7"}));
}

using kolv::test::PdfText;

// The user guide built with the program lies where the Help buttons look
// (the build tree mirrors the installed folders); its text walks through
// every step and its pictures are in it.
TEST(UserGuide, IsBuiltWhereTheHelpButtonsLookWithEveryStepAndItsPictures)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
    fw::SetProgramPathForTesting("");
    const std::string guide = fw::FindManual(kUserGuide);
    ASSERT_FALSE(guide.empty()) << "no guide in " << fw::FolderLines(fw::ManualFolders());
    const std::string text = PdfText(guide);
    for (const char* step : {"Working with KOLV", "1. Start a project", "2. Choose how the wall is computed",
                             "3. Enter the input", "4. Run", "5. Read the results", "6. Global stability",
                             "7. Reports and exports", "8. Save and open again", "9. Manuals"})
        EXPECT_NE(text.find(step), std::string::npos) << step;

    QProcess images;
    images.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), QString::fromStdString(guide)});
    ASSERT_TRUE(images.waitForFinished(60000));
    // Two lines of heading, then one line per picture.
    const QString list = QString::fromUtf8(images.readAllStandardOutput());
    EXPECT_GE(list.split('\n', Qt::SkipEmptyParts).size() - 2, 3) << list.toStdString();
}

// On a machine without a printer the contact card's PRINT opens the print
// dialog; the user picks "Print to File (PDF)", names a file and presses
// Print: the file holds the card's lines.
TEST_F(AppOnQt, ContactCardPrintsToThePdfFileNamedInThePrintDialog)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
    const std::string pdf = kolv::test::MakeTempDir("card") + "/contact card.pdf";
    m_qt.OnDialog("IDD_VERIN", [&](QWidget&, fw::Dialog& d) {
        m_qt.OnOtherWindow([&](QWidget& w) {
            SavePicture(w.grab(), "print_dialog.png");
            kolv::test::PrintToPdfInDialog(w, pdf);
        });
        kolv::test::LeftClick(ControlOf(d, 2141)); // PRINT
        d.EndDialog(fw::IDOK);
    });
    CVERIN card;
    card.DoModal();
    EXPECT_EQ(m_qt.Shown(), (std::vector<std::string>{"IDD_VERIN", "Print"}));
    const std::string text = PdfText(pdf);
    for (const std::string& line : CVERIN::PrintLines())
        if (!line.empty()) {
            EXPECT_NE(text.find(line), std::string::npos) << line;
        }
}

// The identification dialog's logo picker shows the bitmap files of the
// current folder, in a dialog large enough to read its columns.
TEST_F(AppOnQt, LogoPickerShowsBitmapFilesInALargeDialog)
{
    const std::string folder = kolv::test::MakeTempDir("logos");
    for (const char* name : {"/logo.bmp", "/notes.txt"}) QFile(QString::fromStdString(folder + name)).open(QIODevice::WriteOnly);
    const QString before = QDir::currentPath();
    QDir::setCurrent(QString::fromStdString(folder)); // the picker starts in the current folder
    Run([&](CMainFrame&, fw::qt::MainWindow& main) {
        CSplashWnd::HideSplash();
        m_qt.OnDialog("IDD_PROJECT_DESCRIPTION", [&](QWidget&, fw::Dialog& d) {
            m_qt.OnDialog("IDD_SHOW_OR_NOT_LOGO", [](QWidget&, fw::Dialog& note) { note.EndDialog(fw::IDOK); });
            m_qt.OnFileDialog([&](QFileDialog& fd) {
                ProcessEvents();
                SavePicture(fd.grab(), "logo_picker.png");
                EXPECT_EQ(fd.selectedNameFilter(), "*.bmp");
                EXPECT_EQ(fd.directory().absolutePath().toStdString(), folder);
                EXPECT_EQ(fd.viewMode(), QFileDialog::Detail);
                EXPECT_GE(fd.width(), 760);
                EXPECT_GE(fd.height(), 500);
                // The file name box starts empty, not with the pattern.
                auto* name = fd.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                ASSERT_NE(name, nullptr);
                EXPECT_EQ(name->text(), "");
                kolv::test::TypeInto(name, "logo");
                kolv::test::PressKey(name, Qt::Key_Return);
            });
            kolv::test::LeftClick(ControlOf(d, 2341)); // Retrieve Bitmap File (Logo)
            d.EndDialog(fw::IDCANCEL);
        });
        MenuItem(main, ID_FILE_NEW)->trigger();
        // The logo chosen is the project's: the end asks to save it.
        m_qt.OnMessageBox([](QMessageBox& box) { box.button(QMessageBox::No)->click(); });
    });
    QDir::setCurrent(before);
    EXPECT_EQ(theApp().m_logoBitmapPath, folder + "/logo.bmp");
}

TEST_F(AppOnQt, PrintSetupOpensThePrinterAndPageSetupNotAPrintDialog)
{
    Run([&](CMainFrame& frame, fw::qt::MainWindow&) {
        CSplashWnd::HideSplash();
        m_qt.OnOtherWindow([](QWidget& w) {
            EXPECT_NE(dynamic_cast<fw::qt::PrintSetupDialog*>(&w), nullptr);
            EXPECT_EQ(qobject_cast<QPrintDialog*>(&w), nullptr);
            static_cast<QDialog&>(w).reject();
        });
        frame.SendCommand(ID_FILE_PRINT_SETUP);
    });
    EXPECT_EQ(m_qt.Shown(), (std::vector<std::string>{"IDD_FIRST_SCREEN", "Print Setup"}));
}

// A print that cannot be written tells the user why; nothing is left half-written.
TEST_F(AppOnQt, ContactCardPrintThatCannotBeWrittenIsTold)
{
    const std::string pdf = kolv::test::MakeTempDir("card") + "/no such folder/card.pdf";
    std::string told;
    m_qt.OnDialog("IDD_VERIN", [&](QWidget&, fw::Dialog& d) {
        m_qt.OnOtherWindow([&](QWidget& w) {
            auto* printers = w.findChild<QComboBox*>(QStringLiteral("printers"));
            ASSERT_NE(printers, nullptr);
            printers->setCurrentIndex(printers->findText(QStringLiteral("Print to File (PDF)")));
            w.findChild<QLineEdit*>(QStringLiteral("filename"))->setText(QString::fromStdString(pdf));
            static_cast<QDialog&>(w).accept();
        });
        m_qt.OnMessageBox([&](QMessageBox& box) {
            told = box.text().toStdString();
            // In the dialogs' own font.
            auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            ASSERT_NE(label, nullptr);
            const QFont dialogFont = fw::qt::DialogFont(fw::FontSpec{});
            EXPECT_EQ(label->font().family(), dialogFont.family());
            EXPECT_EQ(label->font().pixelSize(), dialogFont.pixelSize());
            SavePicture(box.grab(), "print_failed_message.png");
            box.button(QMessageBox::Ok)->click();
        });
        kolv::test::LeftClick(ControlOf(d, 2141));
        d.EndDialog(fw::IDOK);
    });
    CVERIN card;
    card.DoModal();
    EXPECT_EQ(told, "Nothing was printed.\n\nThe print could not be started: the file " + pdf + " cannot be written");
    EXPECT_FALSE(QFile::exists(QString::fromStdString(pdf)));
}

// Pixels with dark ink in a picture.
int DarkPixels(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y).lightness() < 80;
    return n;
}

// The toolbar's button of this tooltip, null for none.
QWidget* ToolbarButton(fw::qt::MainWindow& main, const char* tip)
{
    for (QAction* a : main.ToolBar()->actions())
        if (a->toolTip() == tip) return main.ToolBar()->widgetForAction(a);
    return nullptr;
}

fw::qt::LockKeys CapsOnly() { return {true, false, false}; }
fw::qt::LockKeys AllLocks() { return {true, true, true}; }

TEST_F(AppOnQt, ToolbarPicturesShowTheBarThroughAndStatusBarShowsTheLockKeys)
{
    Run([&](CMainFrame&, fw::qt::MainWindow& main) {
        CSplashWnd::HideSplash();
        ProcessEvents();
        QToolBar* bar = main.ToolBar();
        auto button = [&](const char* tip) { return ToolbarButton(main, tip); };
        // Before a project is open Print is disabled, New is not.
        QWidget* print = button("Print final report");
        QWidget* newProject = button("New project");
        ASSERT_NE(print, nullptr);
        ASSERT_NE(newProject, nullptr);
        EXPECT_FALSE(print->isEnabled());
        SavePicture(bar->grab(), "toolbar.png");
        // The pictures' corners show the bar, not a grey box of their own.
        for (QAction* a : bar->actions()) {
            if (a->isSeparator()) continue;
            const QImage picture = a->icon().pixmap(16, 15).toImage();
            EXPECT_EQ(qAlpha(picture.pixel(0, 0)), 0) << a->toolTip().toStdString();
        }
        // A disabled button's picture is faded: no dark ink left; an enabled one keeps its outline.
        EXPECT_EQ(DarkPixels(print->grab().toImage()), 0);
        EXPECT_GT(DarkPixels(newProject->grab().toImage()), 10);

        // The lock keys: CAP alone, then all three.
        fw::qt::SetLockKeysReader(&CapsOnly);
        KeyThroughWindow(&main, Qt::Key_CapsLock);
        EXPECT_EQ(main.Indicator(0)->text(), "CAP");
        EXPECT_EQ(main.Indicator(1)->text(), "");
        EXPECT_EQ(main.Indicator(2)->text(), "");
        fw::qt::SetLockKeysReader(&AllLocks);
        KeyThroughWindow(&main, Qt::Key_NumLock);
        EXPECT_EQ(main.Indicator(1)->text(), "NUM");
        EXPECT_EQ(main.Indicator(2)->text(), "SCRL");
        SavePicture(main.statusBar()->grab(), "status_bar.png");
        fw::qt::SetLockKeysReader(nullptr);
    });
}

TEST_F(AppOnQt, SplashTakesTheFirstPressAlsoInAModalWindow)
{
    Run([&](CMainFrame& frame, fw::qt::MainWindow& main) {
        // Ctrl+N while the splash is up only closes it; the next one starts a project.
        ASSERT_NE(CSplashWnd::Current(), nullptr);
        KeyThroughWindow(&main, Qt::Key_N, Qt::ControlModifier);
        EXPECT_EQ(CSplashWnd::Current(), nullptr);
        EXPECT_EQ(m_qt.Shown().size(), 1u);
        m_qt.OnDialog("IDD_PROJECT_DESCRIPTION", [&](QWidget&, fw::Dialog& d) { d.EndDialog(fw::IDCANCEL); });
        KeyThroughWindow(&main, Qt::Key_N, Qt::ControlModifier);
        EXPECT_EQ(m_qt.Shown().back(), "IDD_PROJECT_DESCRIPTION");

        // Up again while the about box runs its modal loop: the click on
        // DISCLAIMER closes the splash and goes no further; the next click
        // opens the disclaimer.
        CSplashWnd::ResetForTesting();
        CSplashWnd::ShowSplash(frame);
        ASSERT_NE(CSplashWnd::Current(), nullptr);
        m_qt.OnDialog("IDD_ABOUTBOX", [&](QWidget&, fw::Dialog& d) {
            QWidget* disclaimer = ControlOf(d, 2139);
            ClickThroughWindow(disclaimer);
            EXPECT_EQ(CSplashWnd::Current(), nullptr);
            EXPECT_EQ(m_qt.Shown().back(), "IDD_ABOUTBOX");
            m_qt.OnDialog("IDD_DISCLAIMER", [](QWidget&, fw::Dialog& note) { note.EndDialog(fw::IDOK); });
            ClickThroughWindow(disclaimer);
            EXPECT_EQ(m_qt.Shown().back(), "IDD_DISCLAIMER");
            d.EndDialog(fw::IDOK);
        });
        MenuItem(main, ID_APP_ABOUT)->trigger();
        // No splash: presses go on as usual.
        EXPECT_FALSE(CQzWinApp::PreTranslateMessage(CSplashWnd::Input::LButtonDown));
    });
}

TEST_F(AppOnQt, PointerOnAMenuItemOrToolbarButtonShowsItsPrompt)
{
    Run([&](CMainFrame&, fw::qt::MainWindow& main) {
        CSplashWnd::HideSplash();
        QLabel* status = main.StatusLabel();
        // File > Open, highlighted in the open menu.
        QAction* open = MenuItem(main, ID_FILE_OPEN);
        auto* file = qobject_cast<QMenu*>(open->parent());
        ASSERT_NE(file, nullptr);
        file->popup(main.mapToGlobal(QPoint(10, 10)));
        ProcessEvents();
        file->setActiveAction(open);
        ProcessEvents();
        EXPECT_EQ(status->text(), "Open a saved project");
        file->setActiveAction(MenuItem(main, ID_APP_EXIT));
        EXPECT_EQ(status->text(), "Leave KOLV; you are asked to save a changed project");
        file->hide();
        ProcessEvents();
        EXPECT_EQ(status->text(), "For Help, press F1");

        // The toolbar's About button: on it and off it again.
        QAction* about = nullptr;
        for (QAction* a : main.ToolBar()->actions())
            if (a->toolTip() == "About") about = a;
        ASSERT_NE(about, nullptr);
        QWidget* button = main.ToolBar()->widgetForAction(about);
        ASSERT_NE(button, nullptr);
        QEnterEvent enter(QPointF(2, 2), button->mapTo(&main, QPointF(2, 2)), button->mapToGlobal(QPointF(2, 2)));
        QApplication::sendEvent(button, &enter);
        EXPECT_EQ(status->text(), "Show the program's description, version and maker");
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(button, &leave);
        EXPECT_EQ(status->text(), "For Help, press F1");
    });
}

TEST_F(AppOnQt, ProjectThatCannotBeReadOnTheCommandLineIsToldOverTheMainWindow)
{
    // Bytes of no project: a picture's signature and then noise.
    const std::string path = m_root + "/site photo.ZIRk";
    std::string bytes("\x89PNG\r\n\x1A\n", 8);
    unsigned x = 7;
    for (int k = 0; k < 5000; ++k) bytes += static_cast<char>((x = x * 1103515245u + 12345u) >> 16);
    ASSERT_TRUE(fw::WriteTextFile(path, bytes));

    bool told = false;
    m_qt.OnMessageBox([&](QMessageBox& box) {
        told = true;
        // Over the main window, which is up; the splash has gone.
        QWidget* main = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (dynamic_cast<fw::qt::MainWindow*>(w)) main = w;
        ASSERT_NE(main, nullptr);
        EXPECT_TRUE(main->isVisible());
        EXPECT_EQ(CSplashWnd::Current(), nullptr);
        const std::string text = box.text().toStdString();
        EXPECT_EQ(text.rfind("Unexpected file format.\n\n" + path + "\n", 0), 0u) << text;
        EXPECT_GT(text.size(), ("Unexpected file format.\n\n" + path + "\n").size() + 10); // and the reason
        EXPECT_EQ(box.icon(), QMessageBox::Warning);
        SavePicture(box.grab(), "unreadable_project_message.png");
        SavePicture(QGuiApplication::primaryScreen()->grabWindow(0), "unreadable_project_over_main_window.png");
        box.accept();
    });
    bool ran = false;
    const int code = Run(
        [&](CMainFrame&, fw::qt::MainWindow& main) {
            ran = true;
            EXPECT_TRUE(main.isVisible());
            EXPECT_EQ(main.windowTitle(), "KOLV"); // no project open
            EXPECT_EQ(theApp().m_documentOpen, 0);
        },
        path);
    EXPECT_TRUE(told);
    EXPECT_TRUE(ran); // the program went on to its event loop
    EXPECT_EQ(code, 0);
}

TEST_F(AppOnQt, SaveIntoAReadOnlyFileAsksForAnotherName)
{
    const std::string path = m_root + "/quay wall.ZIRk";
    Run([&](CMainFrame& frame, fw::qt::MainWindow& main) {
        CSplashWnd::HideSplash();
        m_qt.OnDialog("IDD_PROJECT_DESCRIPTION", [&](QWidget&, fw::Dialog& d) {
            kolv::test::TypeInto(ControlOf(d, 1333), "Quay wall");
            kolv::test::TypeInto(ControlOf(d, 1335), "J. Novak");
            kolv::test::LeftClick(ControlOf(d, fw::IDOK));
        });
        MenuItem(main, ID_FILE_NEW)->trigger();
        auto* doc = dynamic_cast<CQzDoc*>(frame.GetActiveDocument());
        ASSERT_NE(doc, nullptr);
        ASSERT_TRUE(doc->OnSaveDocument(path));
        ASSERT_EQ(::chmod(path.c_str(), 0444), 0);

        m_qt.OnMessageBox([&](QMessageBox& box) {
            EXPECT_EQ(box.text().toStdString(), CQzDoc::ReadOnlyPromptText(path));
            EXPECT_EQ(box.standardButtons(), QMessageBox::Yes | QMessageBox::No);
            SavePicture(box.grab(), "read_only_save_question.png");
            kolv::test::LeftClick(box.button(QMessageBox::No));
        });
        doc->SetModifiedFlag();
        MenuItem(main, ID_FILE_SAVE)->trigger();
        EXPECT_TRUE(doc->IsModified());
        doc->SetModifiedFlag(false);
    });
    EXPECT_EQ(m_qt.Shown().back(), "box: " + CQzDoc::ReadOnlyPromptText(path));
}

// A folder that takes no file is named, and another name is offered, as
// for a read-only file: here a "folder" that is a file of notes.
TEST_F(AppOnQt, SaveIntoAFolderThatCannotBeWrittenAsksForAnotherName)
{
    const std::string notAFolder = m_root + "/site notes.txt";
    WriteFile(notAFolder, "site notes\n");
    const std::string path = notAFolder + "/quay wall.ZIRk";
    Run([&](CMainFrame& frame, fw::qt::MainWindow& main) {
        CSplashWnd::HideSplash();
        m_qt.OnDialog("IDD_PROJECT_DESCRIPTION", [&](QWidget&, fw::Dialog& d) {
            kolv::test::TypeInto(ControlOf(d, 1333), "Quay wall");
            kolv::test::TypeInto(ControlOf(d, 1335), "J. Novak");
            kolv::test::LeftClick(ControlOf(d, fw::IDOK));
        });
        MenuItem(main, ID_FILE_NEW)->trigger();
        auto* doc = dynamic_cast<CQzDoc*>(frame.GetActiveDocument());
        ASSERT_NE(doc, nullptr);

        m_qt.OnMessageBox([&](QMessageBox& box) {
            EXPECT_EQ(box.text().toStdString(), "quay wall.ZIRk cannot be saved: the folder\n" + notAFolder +
                                                    "\ncannot be written (Not a directory).\n\nSave the project "
                                                    "under another name?");
            EXPECT_EQ(box.standardButtons(), QMessageBox::Yes | QMessageBox::No);
            SavePicture(box.grab(), "unwritable_folder_save_question.png");
            kolv::test::LeftClick(box.button(QMessageBox::No));
        });
        EXPECT_FALSE(doc->OnSaveDocument(path));
        doc->SetModifiedFlag(false);
    });
    ASSERT_FALSE(m_qt.Shown().empty());
    EXPECT_EQ(m_qt.Shown().back().rfind("box: quay wall.ZIRk cannot be saved", 0), 0u);
}

// Ctrl+S and Ctrl+P did nothing while the program manager had the focus,
// the usual state once a project is open: the File menu shows both keys,
// but only the main window's keys reached the frame's accelerators, and
// the program manager is a window of its own. With it active, each of the
// frame's keys runs its command where the command is enabled (Save, Print,
// F1) and does nothing where it is not (New and Open with a project open);
// Ctrl+S saves from the wall-geometry and terrain windows as well.
TEST_F(AppOnQt, FramesKeysWorkWhileTheProgramManagerIsActive)
{
    const std::string path = m_root + "/wall/geotextile wall.ZIRk";
    WriteFile(path, kolv::test::ReadBytes(kolv::test::ExamplesFolder() + "geotextile_wall.ZIRk"));
    WriteFile(m_root + "/share/kolv/help/Window_start.htm", "<html></html>");
    Run(
        [&](CMainFrame& frame, fw::qt::MainWindow&) {
            CSplashWnd::HideSplash();
            CStart* manager = theApp().m_pProgramManager;
            ASSERT_NE(manager, nullptr);
            auto* doc = dynamic_cast<CQzDoc*>(frame.GetActiveDocument());
            ASSERT_NE(doc, nullptr);
            QWidget* window = m_qt.Backend().WidgetOf(*manager);
            ASSERT_NE(window, nullptr);
            window->activateWindow();
            ProcessEvents();
            auto key = [&](int k, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
                KeyThroughWindow(window, k, modifiers);
                ProcessEvents();
            };

            // New and Open are disabled while a project is open: nothing shows.
            const std::size_t shown = m_qt.Shown().size();
            key(Qt::Key_N);
            key(Qt::Key_O);
            EXPECT_EQ(m_qt.Shown().size(), shown);
            EXPECT_EQ(frame.GetActiveDocument(), doc);

            // The ANALYSIS run, from the program manager's Run button.
            m_qt.OnDialog("IDD_ANALYSIS_LAYOUT", [](QWidget&, fw::Dialog& d) { kolv::test::LeftClick(ControlOf(d, fw::IDOK)); });
            kolv::test::LeftClick(ControlOf(*manager, CStart::kRunButton));
            ProcessEvents();
            ASSERT_EQ(theApp().m_resultsAvailable, 1);
            window->activateWindow();
            ProcessEvents();

            // Ctrl+P: the print selection opens; the printer dialog is cancelled, and said so.
            bool selection = false;
            m_qt.OnDialog("IDD_PRINT_SELECT", [&](QWidget&, fw::Dialog& d) {
                selection = true;
                kolv::test::LeftClick(ControlOf(d, fw::IDOK));
            });
            m_qt.OnOtherWindow([](QWidget& w) {
                auto* dialog = qobject_cast<QDialog*>(&w);
                ASSERT_NE(dialog, nullptr) << w.windowTitle().toStdString();
                dialog->reject();
            });
            m_qt.OnMessageBox([](QMessageBox& box) {
                EXPECT_EQ(box.text().toStdString(), "Printing was cancelled.  Nothing was printed.");
                box.accept();
            });
            key(Qt::Key_P);
            EXPECT_TRUE(selection);

            // Ctrl+S: the project is written again under its name, from the
            // program manager and from the other two windows of the project.
            ASSERT_TRUE(doc->IsModified()); // the run changed it
            std::filesystem::remove(path);
            key(Qt::Key_S);
            EXPECT_TRUE(std::filesystem::exists(path));
            EXPECT_FALSE(doc->IsModified());
            ASSERT_NE(theApp().m_pWallGeometryWnd, nullptr);
            ASSERT_NE(theApp().m_pTerrainWnd, nullptr);
            fw::Window* const others[] = {theApp().m_pWallGeometryWnd, theApp().m_pTerrainWnd};
            for (fw::Window* other : others) {
                QWidget* w = m_qt.Backend().WidgetOf(*other);
                ASSERT_NE(w, nullptr);
                SCOPED_TRACE(w->windowTitle().toStdString());
                w->activateWindow();
                doc->SetModifiedFlag();
                std::filesystem::remove(path);
                KeyThroughWindow(w, Qt::Key_S, Qt::ControlModifier);
                ProcessEvents();
                EXPECT_TRUE(std::filesystem::exists(path));
                EXPECT_FALSE(doc->IsModified());
            }

            // F1: the program manager's help page.
            const std::size_t launches = m_launcher.Calls().size();
            key(Qt::Key_F1, Qt::NoModifier);
            ASSERT_EQ(m_launcher.Calls().size(), launches + 1);
            EXPECT_EQ(m_launcher.Calls().back().args.back(), m_root + "/share/kolv/help/Window_start.htm");
        },
        path);
}

} // namespace

namespace {

// The project window of this kind as Qt shows it.
QWidget* ProjectWindow(fw::qt::QtBackend& backend, CMainFrame& frame, ProjectWindowKind kind)
{
    auto* doc = dynamic_cast<CQzDoc*>(frame.GetActiveDocument());
    fw::Window* w = doc ? doc->Windows().Get(kind) : nullptr;
    return w ? backend.WidgetOf(*w) : nullptr;
}

// The window the keyboard is in (the focus window as a widget), null for none.
QWidget* KeyboardWindow()
{
    ProcessEvents();
    const QWindow* focus = QGuiApplication::focusWindow();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (focus && w->windowHandle() == focus) return w;
    return nullptr;
}

std::string TitleOf(const QWidget* w) { return w ? w->windowTitle().simplified().toStdString() : "no window"; }

// The keyboard is in the program manager, visibly: in a control of it,
// and Tab moves on there.
void ExpectKeysInTheManager(fw::qt::QtBackend& backend, CMainFrame& frame, const std::string& after)
{
    SCOPED_TRACE(after);
    QWidget* manager = ProjectWindow(backend, frame, ProjectWindowKind::ProgramManager);
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(KeyboardWindow(), manager) << TitleOf(KeyboardWindow());
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->window(), manager);
    const int before = theApp().m_pProgramManager->GetFocusId();
    kolv::test::KeyboardPress(Qt::Key_Tab);
    EXPECT_NE(theApp().m_pProgramManager->GetFocusId(), before) << "Tab in the program manager";
    EXPECT_EQ(KeyboardWindow(), manager);
}

} // namespace

// File New and File Open, with keys alone, leave the keyboard in the
// program manager, where the next step starts: Tab moves on in it.
TEST_F(AppOnQt, AfterNewAndOpenTheKeysAreInTheProgramManager)
{
    const std::string path = m_root + "/wall/geotextile wall.ZIRk";
    WriteFile(path, kolv::test::ReadBytes(kolv::test::ExamplesFolder() + "geotextile_wall.ZIRk"));
    Run([&](CMainFrame& frame, fw::qt::MainWindow& main) {
        using kolv::test::KeyboardPress;
        KeyboardPress(Qt::Key_Space); // closes the splash
        ASSERT_EQ(CSplashWnd::Current(), nullptr);
        EXPECT_EQ(KeyboardWindow(), &main) << TitleOf(KeyboardWindow());

        const auto expectKeysInTheManager = [&](const char* after) { ExpectKeysInTheManager(m_qt.Backend(), frame, after); };

        m_qt.OnDialog("IDD_PROJECT_DESCRIPTION", [](QWidget&, fw::Dialog&) { KeyboardPress(Qt::Key_Escape); });
        KeyboardPress(Qt::Key_F, Qt::AltModifier);
        KeyboardPress(Qt::Key_N);
        ASSERT_EQ(m_qt.Shown().back(), "IDD_PROJECT_DESCRIPTION");
        expectKeysInTheManager("File > New");

        KeyboardPress(Qt::Key_F, Qt::AltModifier);
        KeyboardPress(Qt::Key_C); // Close
        ASSERT_EQ(frame.GetActiveDocument(), nullptr);
        EXPECT_EQ(KeyboardWindow(), &main) << TitleOf(KeyboardWindow());
        m_qt.OnFileDialog([&](QFileDialog&) {
            kolv::test::KeyboardType(path);
            KeyboardPress(Qt::Key_Return);
        });
        KeyboardPress(Qt::Key_F, Qt::AltModifier);
        KeyboardPress(Qt::Key_O);
        ASSERT_NE(frame.GetActiveDocument(), nullptr);
        expectKeysInTheManager("File > Open");
    });
}

// The splash's minute runs out while the user works in another program:
// the keyboard stays there, no window of the program takes it. When it runs
// out while the user is in the program, the main window has the keys.
TEST_F(AppOnQt, TheSplashClosingByItsMinuteTakesNoKeysFromAnotherProgram)
{
    Run([&](CMainFrame& frame, fw::qt::MainWindow& main) {
        const auto minuteOver = [&] {
            CSplashWnd* splash = CSplashWnd::Current();
            ASSERT_NE(splash, nullptr);
            m_qt.Backend().Deliver(*splash, [splash] { splash->InputTimer(CSplashWnd::kTimerId); });
            ProcessEvents();
            ASSERT_EQ(CSplashWnd::Current(), nullptr);
        };
        kolv::test::SwitchToAnotherProgram();
        ASSERT_EQ(KeyboardWindow(), nullptr);
        minuteOver();
        EXPECT_EQ(KeyboardWindow(), nullptr) << TitleOf(KeyboardWindow());
        EXPECT_EQ(QGuiApplication::applicationState(), Qt::ApplicationInactive);

        // Back in the program (a click on its window), the splash again.
        main.activateWindow();
        ASSERT_EQ(KeyboardWindow(), &main);
        CSplashWnd::ResetForTesting();
        CSplashWnd::ShowSplash(frame);
        ProcessEvents();
        minuteOver();
        EXPECT_EQ(KeyboardWindow(), &main) << TitleOf(KeyboardWindow());
    });
}

// File > Print with keys from the program manager: after the print
// selection and the printer dialog, printed or cancelled (and the box that
// says so), the keys are back in the program manager.
TEST_F(AppOnQt, AfterPrintingWithKeysTheKeysAreBackInTheProgramManager)
{
    const std::string path = m_root + "/wall/geotextile wall.ZIRk";
    WriteFile(path, kolv::test::ReadBytes(kolv::test::ExamplesFolder() + "geotextile_wall.ZIRk"));
    Run(
        [&](CMainFrame& frame, fw::qt::MainWindow&) {
            using kolv::test::KeyboardPress;
            ASSERT_NO_FATAL_FAILURE(RunFromTheManager());

            const std::string pdf = m_root + "/wall/report.pdf";
            struct Way {
                const char* name;
                bool printed;
            };
            for (const Way& way : {Way{"Enter in Print", true}, Way{"Esc in Print", false}}) {
                SCOPED_TRACE(way.name);
                std::filesystem::remove(pdf);
                ProjectWindow(m_qt.Backend(), frame, ProjectWindowKind::ProgramManager)->activateWindow();
                ExpectKeysInTheManager(m_qt.Backend(), frame, "before printing");
                m_qt.OnDialog("IDD_PRINT_SELECT", [](QWidget&, fw::Dialog&) { KeyboardPress(Qt::Key_Return); });
                m_qt.OnOtherWindow([&](QWidget& w) {
                    ASSERT_NE(qobject_cast<QPrintDialog*>(&w), nullptr) << w.metaObject()->className();
                    if (!way.printed) {
                        KeyboardPress(Qt::Key_Escape);
                        return;
                    }
                    auto* printers = w.findChild<QComboBox*>(QStringLiteral("printers"));
                    ASSERT_NE(printers, nullptr);
                    printers->setCurrentIndex(printers->findText(QStringLiteral("Print to File (PDF)")));
                    auto* file = w.findChild<QLineEdit*>(QStringLiteral("filename"));
                    ASSERT_NE(file, nullptr);
                    file->setText(QString::fromStdString(pdf));
                    KeyboardPress(Qt::Key_Return); // Print, the default button
                });
                if (!way.printed)
                    m_qt.OnMessageBox([](QMessageBox& box) {
                        EXPECT_EQ(box.text().toStdString(), "Printing was cancelled.  Nothing was printed.");
                        KeyboardPress(Qt::Key_Return);
                    });
                const std::size_t shown = m_qt.Shown().size();
                KeyboardPress(Qt::Key_F, Qt::AltModifier);
                KeyboardPress(Qt::Key_P);
                ASSERT_EQ(m_qt.Shown().size(), shown + (way.printed ? 2 : 3)) << ::testing::PrintToString(m_qt.Shown());
                EXPECT_EQ(std::filesystem::exists(pdf), way.printed);
                ExpectKeysInTheManager(m_qt.Backend(), frame, "after printing");
            }
            m_qt.OnMessageBox([](QMessageBox& box) { box.button(QMessageBox::No)->click(); }); // save the run? at the end
        },
        path);
}

// A project titled "Geogrid wall, 5.5 m", printed with File > Print and
// keys alone: "Print to File (PDF)" proposes the whole title with ".pdf"
// (".5 m" is no extension to replace), and Print writes that file.
TEST_F(AppOnQt, PrintProposesThePdfNamedAfterTheWholeTitle)
{
    const std::string path = m_root + "/wall/geotextile wall.ZIRk";
    WriteFile(path, kolv::test::ReadBytes(kolv::test::ExamplesFolder() + "geotextile_wall.ZIRk"));
    Run(
        [&](CMainFrame&, fw::qt::MainWindow&) {
            using kolv::test::KeyboardPress;
            ASSERT_NO_FATAL_FAILURE(RunFromTheManager());
            theApp().m_projectTitle = "Geogrid wall, 5.5 m";
            const QString name = QStringLiteral("/Geogrid wall, 5.5 m.pdf");
            std::string proposed;
            m_qt.OnDialog("IDD_PRINT_SELECT", [](QWidget&, fw::Dialog&) { KeyboardPress(Qt::Key_Return); });
            m_qt.OnOtherWindow([&](QWidget& w) {
                ASSERT_NE(qobject_cast<QPrintDialog*>(&w), nullptr) << w.metaObject()->className();
                auto* printers = w.findChild<QComboBox*>(QStringLiteral("printers"));
                auto* file = w.findChild<QLineEdit*>(QStringLiteral("filename"));
                ASSERT_NE(printers, nullptr);
                ASSERT_NE(file, nullptr);
                printers->setCurrentIndex(printers->findText(QStringLiteral("Print to File (PDF)")));
                ProcessEvents();
                proposed = file->text().toStdString();
                if (file->text().endsWith(name)) {
                    KeyboardPress(Qt::Key_Return); // Print, the default button
                    return;
                }
                m_qt.OnMessageBox([](QMessageBox&) { KeyboardPress(Qt::Key_Return); }); // printing cancelled
                KeyboardPress(Qt::Key_Escape);
            });
            KeyboardPress(Qt::Key_F, Qt::AltModifier);
            KeyboardPress(Qt::Key_P);
            EXPECT_TRUE(QString::fromStdString(proposed).endsWith(name)) << proposed;
            EXPECT_TRUE(std::filesystem::exists(proposed)) << proposed;
            m_qt.OnMessageBox([](QMessageBox& box) { box.button(QMessageBox::No)->click(); }); // save the run? at the end
        },
        path);
}

// Every window of Qt's own gives the keys back to the window that had them:
// after the print preview (which hides the project's windows while it
// shows), closed with Esc or its Close button's Alt+C, Print Setup and the
// file dialog of Save As, each with keys alone from the program manager,
// the keys are in the program manager, and Tab moves on there.
TEST_F(AppOnQt, AfterEveryWindowOfQtsOwnTheKeysAreBackInTheProgramManager)
{
    const std::string path = m_root + "/wall/geotextile wall.ZIRk";
    WriteFile(path, kolv::test::ReadBytes(kolv::test::ExamplesFolder() + "geotextile_wall.ZIRk"));
    Run(
        [&](CMainFrame& frame, fw::qt::MainWindow&) {
            using kolv::test::KeyboardPress;
            ASSERT_NO_FATAL_FAILURE(RunFromTheManager());

            using IsKind = bool (*)(QWidget&);
            const IsKind preview = [](QWidget& w) { return dynamic_cast<fw::qt::PrintPreviewDialog*>(&w) != nullptr; };
            const IsKind setup = [](QWidget& w) { return dynamic_cast<fw::qt::PrintSetupDialog*>(&w) != nullptr; };
            const IsKind files = [](QWidget& w) { return qobject_cast<QFileDialog*>(&w) != nullptr; };
            struct Way {
                const char* name;
                int item;           // of the File menu
                IsKind kind;        // of the window of Qt's own
                bool preview, altC; // a preview: its selection first; closed with Alt+C, else Esc
            };
            const Way ways[] = {
                {"Print Preview, Esc", Qt::Key_V, preview, true, false},
                {"Print Preview, Alt+C", Qt::Key_V, preview, true, true},
                {"Print Setup, Esc", Qt::Key_R, setup, false, false},
                {"Save As, Esc", Qt::Key_A, files, false, false},
            };
            for (const Way& way : ways) {
                SCOPED_TRACE(way.name);
                ProjectWindow(m_qt.Backend(), frame, ProjectWindowKind::ProgramManager)->activateWindow();
                ExpectKeysInTheManager(m_qt.Backend(), frame, "before");
                if (way.preview) m_qt.OnDialog("IDD_PRINT_SELECT", [](QWidget&, fw::Dialog&) { KeyboardPress(Qt::Key_Return); });
                bool seen = false;
                const auto close = [&](QWidget& w) {
                    seen = true;
                    EXPECT_TRUE(way.kind(w)) << w.windowTitle().toStdString();
                    EXPECT_EQ(KeyboardWindow(), &w) << TitleOf(KeyboardWindow());
                    if (way.altC)
                        kolv::test::KeyboardAltPress(Qt::Key_C);
                    else
                        KeyboardPress(Qt::Key_Escape);
                    EXPECT_FALSE(w.isVisible());
                };
                if (way.kind == files)
                    m_qt.OnFileDialog([&](QFileDialog& w) { close(w); });
                else
                    m_qt.OnOtherWindow(close);
                KeyboardPress(Qt::Key_F, Qt::AltModifier);
                KeyboardPress(way.item);
                ASSERT_TRUE(seen) << ::testing::PrintToString(m_qt.Shown());
                ExpectKeysInTheManager(m_qt.Backend(), frame, "after");
            }
            m_qt.OnMessageBox([](QMessageBox& box) { box.button(QMessageBox::No)->click(); }); // save the run? at the end
        },
        path);
}

// The toolbar's "Calculate quantities and cost" after a run, clicked while
// the keys are in the program manager: the click takes the main window to
// the front, as the window manager does, and the dialog opens with the
// keys. Closed with RETURN (Alt+R) or Esc, also after Print and Save as
// text file, the keys are back in the program manager, where the user
// works, as after the about box from the same toolbar. Before, they stayed
// in the main window, where nothing takes them, until File > Retrieve
// "lost" window.
TEST_F(AppOnQt, AfterTheQuantitiesTheKeysAreBackInTheWindowThatOpenedThem)
{
    const std::string path = m_root + "/wall/geotextile wall.ZIRk";
    WriteFile(path, kolv::test::ReadBytes(kolv::test::ExamplesFolder() + "geotextile_wall.ZIRk"));
    Run(
        [&](CMainFrame& frame, fw::qt::MainWindow& main) {
            using kolv::test::KeyboardPress;
            ASSERT_NO_FATAL_FAILURE(RunFromTheManager());
            enum class Close { Return, Esc, AfterPrint, AfterSave };
            struct Way {
                const char* name;
                const char* tip;
                const char* dialog;
                Close close;
            } ways[] = {
                {"quantities, RETURN", "Calculate quantities and cost", "IDD_QUANTITIES", Close::Return},
                {"quantities, Esc", "Calculate quantities and cost", "IDD_QUANTITIES", Close::Esc},
                {"quantities, Print", "Calculate quantities and cost", "IDD_QUANTITIES", Close::AfterPrint},
                {"quantities, Save as text file", "Calculate quantities and cost", "IDD_QUANTITIES", Close::AfterSave},
                {"about box", "About", "IDD_ABOUTBOX", Close::Return},
            };
            for (const Way& way : ways) {
                SCOPED_TRACE(way.name);
                ProjectWindow(m_qt.Backend(), frame, ProjectWindowKind::ProgramManager)->activateWindow();
                ExpectKeysInTheManager(m_qt.Backend(), frame, "before");
                QWidget* opener = ToolbarButton(main, way.tip);
                ASSERT_NE(opener, nullptr);
                bool shown = false;
                m_qt.OnDialog(way.dialog, [&](QWidget& w, fw::Dialog&) {
                    shown = true;
                    EXPECT_EQ(KeyboardWindow(), &w) << TitleOf(KeyboardWindow());
                    switch (way.close) {
                    case Close::Return:
                        if (std::string(way.dialog) == "IDD_ABOUTBOX") KeyboardPress(Qt::Key_Return);
                        else kolv::test::KeyboardAltPress(Qt::Key_R);
                        return;
                    case Close::Esc: break;
                    case Close::AfterPrint:
                        m_qt.OnOtherWindow([](QWidget&) { KeyboardPress(Qt::Key_Escape); });
                        m_qt.OnMessageBox([](QMessageBox&) { KeyboardPress(Qt::Key_Return); }); // nothing printed
                        kolv::test::KeyboardAltPress(Qt::Key_P);
                        break;
                    case Close::AfterSave:
                        m_qt.OnFileDialog([](QFileDialog&) { KeyboardPress(Qt::Key_Escape); });
                        kolv::test::KeyboardAltPress(Qt::Key_S);
                        break;
                    }
                    EXPECT_EQ(KeyboardWindow(), &w) << TitleOf(KeyboardWindow());
                    KeyboardPress(Qt::Key_Escape);
                });
                main.activateWindow(); // the window manager's, as the pointer clicks the bar
                ASSERT_EQ(KeyboardWindow(), &main);
                kolv::test::LeftClick(opener);
                ASSERT_TRUE(shown);
                ExpectKeysInTheManager(m_qt.Backend(), frame, "after");
            }
            // A run that changed what the file keeps is asked about at the end.
            if (frame.GetActiveDocument() && frame.GetActiveDocument()->IsModified())
                m_qt.OnMessageBox([](QMessageBox& box) { box.button(QMessageBox::No)->click(); });
        },
        path);
}

// F10, Alt and Alt+letter open the main window's menus from every window
// of the program, as Ctrl+S does; Esc closes them and leaves the keyboard
// where it was, and a command chosen with keys acts as from the main window.
TEST_F(AppOnQt, TheMenusOpenWithKeysFromEveryWindowOfTheProgram)
{
    const std::string path = m_root + "/wall/geotextile wall.ZIRk";
    WriteFile(path, kolv::test::ReadBytes(kolv::test::ExamplesFolder() + "geotextile_wall.ZIRk"));
    Run(
        [&](CMainFrame& frame, fw::qt::MainWindow& main) {
            using kolv::test::KeyboardPress;
            CSplashWnd::HideSplash();
            auto* doc = dynamic_cast<CQzDoc*>(frame.GetActiveDocument());
            ASSERT_NE(doc, nullptr);
            // The menu open, by its title in the bar ("" for none).
            const auto openMenu = []() -> std::string {
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                return menu ? menu->menuAction()->text().remove('&').toStdString() : "";
            };
            const std::string file = "File", view = "View";

            const std::pair<QWidget*, const char*> windows[] = {
                {ProjectWindow(m_qt.Backend(), frame, ProjectWindowKind::ProgramManager), "program manager"},
                {ProjectWindow(m_qt.Backend(), frame, ProjectWindowKind::WallGeometry), "wall geometry"},
                {ProjectWindow(m_qt.Backend(), frame, ProjectWindowKind::Terrain), "terrain"},
                {&main, "main window"}};
            for (const auto& [window, name] : windows) {
                SCOPED_TRACE(name);
                ASSERT_NE(window, nullptr);
                window->activateWindow(); // the window manager's switch
                ASSERT_EQ(KeyboardWindow(), window);
                const auto opens = [&](const std::string& menu, const char* keys) {
                    EXPECT_EQ(openMenu(), menu) << keys;
                    KeyboardPress(Qt::Key_Escape);
                    if (window == &main) KeyboardPress(Qt::Key_Escape); // out of the bar
                    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << keys;
                    EXPECT_EQ(main.menuBar()->activeAction(), nullptr) << keys;
                    EXPECT_EQ(KeyboardWindow(), window) << keys << ", Esc: " << TitleOf(KeyboardWindow());
                };
                KeyboardPress(Qt::Key_Alt, Qt::AltModifier);
                EXPECT_EQ(openMenu(), file) << "Alt";
                KeyboardPress(Qt::Key_Right);
                opens(view, "Alt, Right");
                KeyboardPress(Qt::Key_F10);
                opens(file, "F10");
                KeyboardPress(Qt::Key_F, Qt::AltModifier);
                opens(file, "Alt+F");
                KeyboardPress(Qt::Key_V, Qt::AltModifier);
                opens(view, "Alt+V");

                // File > Save with keys: the project is written, the keyboard stays.
                doc->SetModifiedFlag();
                std::filesystem::remove(path);
                KeyboardPress(Qt::Key_F, Qt::AltModifier);
                KeyboardPress(Qt::Key_S);
                EXPECT_TRUE(std::filesystem::exists(path));
                EXPECT_FALSE(doc->IsModified());
                EXPECT_EQ(KeyboardWindow(), window) << "after File > Save: " << TitleOf(KeyboardWindow());
            }

            // A dialog that waits for its answer keeps the keys, as the
            // README says: F10 and Alt open no menu of the main window
            // (whose commands could close the project under it).
            bool asked = false;
            m_qt.OnDialog("IDD_ABOUTBOX", [&](QWidget& w, fw::Dialog& d) {
                asked = true;
                for (const auto& [key, mods] : {std::pair{Qt::Key_F10, Qt::NoModifier}, {Qt::Key_F, Qt::AltModifier},
                                                {Qt::Key_Alt, Qt::AltModifier}}) {
                    KeyboardPress(key, mods);
                    EXPECT_EQ(openMenu(), "") << key;
                    EXPECT_EQ(main.menuBar()->activeAction(), nullptr) << key;
                    EXPECT_EQ(KeyboardWindow(), &w) << key;
                }
                kolv::test::LeftClick(ControlOf(d, fw::IDOK));
            });
            MenuItem(main, ID_APP_ABOUT)->trigger();
            EXPECT_TRUE(asked);
            const std::string readme = kolv::test::ReadBytes(
                (std::filesystem::path(KOLV_TEST_DATA_DIR).parent_path().parent_path() / "README.md").string());
            EXPECT_NE(fw::OneLine(readme).find("a dialog that waits for its answer keeps the keys until it closes"),
                      std::string::npos);
        },
        path);
}

// Alt+letter in the program manager chooses its option and does nothing
// else: the letter, taken by the option's mnemonic, never reached the
// window, so Alt's release looked like Alt pressed alone and dropped the
// File menu open, where a plain "x" next ran Exit. Alt alone still opens
// the menus; an Alt+letter that nothing answers, or Alt with an arrow,
// opens none; Alt+F opens File.
TEST_F(AppOnQt, AltAndALetterInTheProgramManagerChoosesAndOpensNoMenu)
{
    const std::string path = m_root + "/wall/geotextile wall.ZIRk";
    WriteFile(path, kolv::test::ReadBytes(kolv::test::ExamplesFolder() + "geotextile_wall.ZIRk"));
    Run(
        [&](CMainFrame& frame, fw::qt::MainWindow& main) {
            using kolv::test::KeyboardAltPress;
            CSplashWnd::HideSplash();
            CStart* manager = theApp().m_pProgramManager;
            ASSERT_NE(manager, nullptr);
            QWidget* window = ProjectWindow(m_qt.Backend(), frame, ProjectWindowKind::ProgramManager);
            ASSERT_NE(window, nullptr);
            window->activateWindow();
            ASSERT_EQ(KeyboardWindow(), window);
            const auto openMenu = []() -> std::string {
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                return menu ? menu->menuAction()->text().remove('&').toStdString() : "";
            };
            const auto noMenu = [&](const char* keys) {
                EXPECT_EQ(openMenu(), "") << keys;
                EXPECT_EQ(main.menuBar()->activeAction(), nullptr) << keys;
                EXPECT_EQ(KeyboardWindow(), window) << keys << ": " << TitleOf(KeyboardWindow());
            };
            const std::size_t shown = m_qt.Shown().size();
            struct Choice {
                int key, radio;
            };
            const Choice choices[] = {{Qt::Key_G, CStart::kGeogrid},     {Qt::Key_X, CStart::kGeotextile},
                                      {Qt::Key_2, CStart::kMethodAashto2002}, {Qt::Key_I, CStart::kSimple},
                                      {Qt::Key_U, CStart::kFullHeight},  {Qt::Key_P, CStart::kSegmental}};
            for (const Choice& c : choices) {
                SCOPED_TRACE(c.radio);
                KeyboardAltPress(c.key);
                EXPECT_EQ(manager->IsDlgButtonChecked(c.radio), fw::BST_CHECKED);
                EXPECT_EQ(manager->GetFocusId(), c.radio);
                EXPECT_EQ(kolv::test::FocusWidget(), ControlOf(*manager, c.radio));
                noMenu("Alt+letter");
                // A plain letter next is no menu's item: the project stays open, nothing asks.
                kolv::test::KeyboardType("x");
                EXPECT_TRUE(frame.IsCreated());
                EXPECT_NE(frame.GetActiveDocument(), nullptr);
                EXPECT_EQ(m_qt.Shown().size(), shown) << ::testing::PrintToString(m_qt.Shown());
            }
            // Alt let go before the letter: when Alt comes up, the letter
            // (taken by the mnemonic) has not come up at the window yet.
            kolv::test::KeyboardKeyDown(Qt::Key_Alt, Qt::AltModifier);
            kolv::test::KeyboardKeyDown(Qt::Key_G, Qt::AltModifier);
            kolv::test::KeyboardKeyUp(Qt::Key_Alt);
            kolv::test::KeyboardKeyUp(Qt::Key_G);
            EXPECT_EQ(manager->IsDlgButtonChecked(CStart::kGeogrid), fw::BST_CHECKED);
            noMenu("Alt down, G down, Alt up, G up");
            KeyboardAltPress(Qt::Key_P); // back to the last choice of the loop
            KeyboardAltPress(Qt::Key_Q); // no choice, no menu has it
            noMenu("Alt+Q");
            KeyboardAltPress(Qt::Key_Down);
            noMenu("Alt+Down");
            EXPECT_EQ(manager->GetFocusId(), CStart::kSegmental);
            // Alt held through the window manager's Alt+Tab, to another
            // program and back: its release opens nothing.
            kolv::test::KeyboardKeyDown(Qt::Key_Alt, Qt::AltModifier);
            kolv::test::SwitchToAnotherProgram();
            window->activateWindow();
            kolv::test::KeyboardKeyUp(Qt::Key_Alt);
            noMenu("Alt+Tab and back");

            // Alt alone opens the first menu, Alt+F the File menu; Esc leaves
            // the keys in the program manager.
            for (const int key : {int(Qt::Key_Alt), int(Qt::Key_F)}) {
                if (key == Qt::Key_Alt)
                    kolv::test::KeyboardPress(Qt::Key_Alt, Qt::AltModifier);
                else
                    KeyboardAltPress(key);
                EXPECT_EQ(openMenu(), "File") << key;
                kolv::test::KeyboardPress(Qt::Key_Escape);
                noMenu("Esc");
            }
            EXPECT_EQ(m_qt.Shown().size(), shown) << ::testing::PrintToString(m_qt.Shown());
            m_qt.OnMessageBox([](QMessageBox& box) { box.button(QMessageBox::No)->click(); }); // save the choices? at the end
        },
        path);
}

// The program manager, lost by its close box, comes back with keys alone:
// Alt+F, W (Retrieve "lost" window), Space on "PROGRAM  MANAGER". Esc in
// the manager does not lose it.
TEST_F(AppOnQt, TheLostProgramManagerComesBackWithKeys)
{
    const std::string path = m_root + "/wall/geotextile wall.ZIRk";
    WriteFile(path, kolv::test::ReadBytes(kolv::test::ExamplesFolder() + "geotextile_wall.ZIRk"));
    Run(
        [&](CMainFrame& frame, fw::qt::MainWindow&) {
            using kolv::test::KeyboardPress;
            CSplashWnd::HideSplash();
            QWidget* manager = ProjectWindow(m_qt.Backend(), frame, ProjectWindowKind::ProgramManager);
            ASSERT_NE(manager, nullptr);
            manager->activateWindow();
            ASSERT_EQ(KeyboardWindow(), manager);
            KeyboardPress(Qt::Key_Escape);
            EXPECT_TRUE(manager->isVisible()) << "Esc lost the program manager";
            EXPECT_EQ(KeyboardWindow(), manager) << TitleOf(KeyboardWindow());

            manager->close(); // the close box
            ProcessEvents();
            ASSERT_FALSE(manager->isVisible());
            m_qt.OnDialog("IDD_SIX_SCREENS", [](QWidget&, fw::Dialog& d) {
                EXPECT_EQ(d.GetFocusId(), 1320); // "PROGRAM  MANAGER"
                KeyboardPress(Qt::Key_Space);
            });
            KeyboardPress(Qt::Key_F, Qt::AltModifier);
            KeyboardPress(Qt::Key_W);
            ASSERT_FALSE(m_qt.Shown().empty());
            EXPECT_EQ(m_qt.Shown().back(), "IDD_SIX_SCREENS");
            QWidget* back = ProjectWindow(m_qt.Backend(), frame, ProjectWindowKind::ProgramManager);
            ASSERT_NE(back, nullptr);
            EXPECT_TRUE(back->isVisible());
        },
        path);
}

// After the global search, deep-seated circles too, the keyboard is back
// in the layout screen the search started from, and after that screen in
// the program manager.
TEST_F(AppOnQt, AfterTheDeepSeatedSearchTheKeysAreBackInTheLayoutScreen)
{
    const std::string path = m_root + "/wall/global.ZIRk";
    WriteFile(path, kolv::test::ReadBytes(kolv::test::ExamplesFolder() + "global_strata_water.ZIRk"));
    Run(
        [&](CMainFrame& frame, fw::qt::MainWindow&) {
            CSplashWnd::HideSplash();
            CStart* manager = theApp().m_pProgramManager;
            ASSERT_NE(manager, nullptr);
            const auto ok = [](QWidget&, fw::Dialog& d) { kolv::test::LeftClick(ControlOf(d, fw::IDOK)); };
            const auto run = [](QWidget&, fw::Dialog& d) {
                kolv::test::LeftClick(ControlOf(d, fw::IDOK));
                while (!d.HasEnded()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            };
            bool searched = false;
            m_qt.OnDialog("IDD_ANALYSIS_LAYOUT", [&](QWidget& layout, fw::Dialog& d) {
                for (const char* name : {"IDD_GLOBAL_ROR", "IDD_GLOBAL_SEARCH_GRID"}) m_qt.OnDialog(name, ok);
                m_qt.OnDialog("IDD_GLOBAL_RUN", run);
                m_qt.OnDialog("IDD_DEEPSEATED_Y_N", ok); // YES
                m_qt.OnDialog("IDD_GLOBAL_RE_SEARCH_GRID_DEEP", ok); // searched on OK
                kolv::test::LeftClick(ControlOf(d, 1562)); // Global stability
                ASSERT_EQ(m_qt.Shown().back(), "IDD_GLOBAL_RE_SEARCH_GRID_DEEP");
                searched = true;
                EXPECT_EQ(KeyboardWindow(), &layout) << TitleOf(KeyboardWindow());
                kolv::test::KeyboardPress(Qt::Key_Escape); // RETURN
                EXPECT_TRUE(d.HasEnded());
            });
            kolv::test::LeftClick(ControlOf(*manager, CStart::kRunButton));
            ProcessEvents();
            ASSERT_TRUE(searched);
            EXPECT_EQ(KeyboardWindow(), ProjectWindow(m_qt.Backend(), frame, ProjectWindowKind::ProgramManager))
                << TitleOf(KeyboardWindow());
            m_qt.OnMessageBox([](QMessageBox& box) { box.button(QMessageBox::No)->click(); }); // save the run? at the end
        },
        path);
}
