// The note that names the values of a project no dialog would take, on the
// real widgets of the Qt backend (the offscreen platform): a wall with
// eight of them opens with a note that grows to the screen and no further,
// opens at its first line, and whose last line the keys reach. Its picture
// is kept in test-output/app/ for a person to look at.

#include "app/AppTestFixture.h"
#include "app/CSplashWnd.h"
#include "app/DesktopHooks.h"
#include "app/SampleSession.h"
#include "app_qt/KolvOnQt.h"
#include "framework/qt/QtSession.h"
#include "framework/ui/Dialog.h"
#include "projectfile/ProjectFile.h"
#include "support/TestEnv.h"

#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTextCursor>

#include <gtest/gtest.h>

#include <string>
#include <QApplication>
#include <QWindow>

namespace {

using kolv::test::KeyboardPress;
using kolv::test::ProcessEvents;

class NoteOnQt : public kolv::test::AppTest {
protected:
    NoteOnQt() { InstallDesktopHooks(m_qt.Backend()); }

    int Run(const std::function<void()>& session, std::string file)
    {
        m_qt.OnDialog("IDD_FIRST_SCREEN", [](QWidget&, fw::Dialog& d) {
            auto* backend = dynamic_cast<fw::qt::QtBackend*>(&fw::GetBackend());
            kolv::test::LeftClick(backend->ControlWidget(d, 1116));
        });
        return kolv::test::RunKolvOnQt(m_qt.Backend(), [&](CMainFrame&, fw::qt::MainWindow&) { session(); },
                                       std::move(file));
    }

    kolv::test::QtSession m_qt;
};

TEST_F(NoteOnQt, TheNoteOfEightValuesFitsTheScreenAndItsLastLineIsReachedByKeys)
{
    CQzApp wall;
    ASSERT_TRUE(kolv::file::LoadProject(wall, kolv::test::ExamplesFolder() + "geotextile_wall.ZIRk").ok());
    wall.m_phiReinforced = 80.0;
    wall.m_phiRetained = 70.0;
    wall.m_phiFoundation = 70.0;
    wall.m_cFoundation = -1000.0;
    wall.m_fsPullout = 0.5;
    wall.m_fsSliding = 0.5;
    wall.m_gammaWater = 62.4;
    wall.m_deadSurcharge = -3.0;
    const std::string path = m_root + "/eight values.ZIRk";
    ASSERT_TRUE(kolv::file::SaveProject(wall, path).ok);

    bool shown = false;
    m_qt.OnMessage(2008, [&](QWidget& w, fw::Dialog& d) {
        shown = true;
        // The splash of the start goes with the first key; it is gone.
        CSplashWnd::HideSplash();
        ProcessEvents();
        auto* text = w.findChild<QPlainTextEdit*>();
        ASSERT_NE(text, nullptr);
        const QRect screen = w.screen()->availableGeometry();
        // Grown to the screen, not past it.
        EXPECT_LE(w.frameGeometry().height(), screen.height());
        EXPECT_TRUE(screen.contains(w.frameGeometry())) << w.frameGeometry().y() << " " << w.frameGeometry().height();
        // The note opens at its first line, its keys on RETURN.
        const auto lineShown = [text](QTextCursor::MoveOperation where) {
            QTextCursor at(text->document());
            at.movePosition(where);
            return text->viewport()->rect().contains(text->cursorRect(at));
        };
        EXPECT_EQ(text->verticalScrollBar()->value(), 0);
        EXPECT_TRUE(lineShown(QTextCursor::Start));
        const std::string all = text->toPlainText().toStdString();
        EXPECT_TRUE(all.ends_with("Save the project to keep them.")) << all;
        // Tab takes the keys to the text; Ctrl+End shows its last line.
        KeyboardPress(Qt::Key_Tab);
        EXPECT_EQ(kolv::test::FocusWidget(), text);
        KeyboardPress(Qt::Key_End, Qt::ControlModifier);
        ProcessEvents();
        EXPECT_TRUE(lineShown(QTextCursor::End)) << text->verticalScrollBar()->value() << " of "
                                                 << text->verticalScrollBar()->maximum();
        kolv::test::ReadableShot(w, kolv::test::OutputPicture("app", "note_2008_eight_values.png"));
        // Enter leaves the note, from the text too.
        KeyboardPress(Qt::Key_Return);
        ProcessEvents();
        EXPECT_TRUE(d.HasEnded());
    });
    Run([] {}, path);
    EXPECT_TRUE(shown);
}

} // namespace
