// On the real widgets of the Qt backend (the offscreen platform): the note
// that names the values of a project no dialog would take, and the
// message of a run that stops at one. A wall with eight of them opens
// with a note that grows to the screen and no further, opens at its first
// line, and whose last line the keys reach; a run that stops at a value
// says where it is changed, and Alt+G goes there, the keys in the field.
// Their pictures are kept in test-output/app/ for a person to look at.

#include "app/AppTestFixture.h"
#include "app/CSplashWnd.h"
#include "app/DesktopHooks.h"
#include "app/SampleSession.h"
#include "app_qt/KolvOnQt.h"
#include "manager/CStart.h"
#include "framework/qt/QtSession.h"
#include "framework/ui/Dialog.h"
#include "projectfile/ProjectFile.h"
#include "support/TestEnv.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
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

class NoteAndPlaceOnQt : public kolv::test::AppTest {
protected:
    NoteAndPlaceOnQt() { InstallDesktopHooks(m_qt.Backend()); }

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

TEST_F(NoteAndPlaceOnQt, TheNoteOfEightValuesFitsTheScreenAndItsLastLineIsReachedByKeys)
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
    // The project holds what the note said, not what its file holds.
    std::string asked;
    m_qt.OnMessageBox([&](QMessageBox& box) {
        asked = box.text().toStdString();
        kolv::test::LeftClick(box.button(QMessageBox::No));
    });
    Run([] {}, path);
    EXPECT_TRUE(shown);
    EXPECT_EQ(asked, "Save changes to eight values.ZIRk?");
}

// AASHTO 2017-2020 with a delta of 34 degrees above phi of the retained
// soil (30): Run stops with Error No.1093, which names the field and its
// dialog; Alt+G opens that dialog with the keys in the field, where 20 is
// typed and Enter keeps it. Leaving the program asks to save it, and Yes
// writes it into the file.
TEST_F(NoteAndPlaceOnQt, TheRunsRefusalGoesWithTheKeysToTheFieldItNames)
{
    CQzApp wall;
    ASSERT_TRUE(kolv::file::LoadProject(wall, kolv::test::ExamplesFolder() + "seismic_aashto_2017.ZIRk").ok());
    wall.m_externalDelta = 34.0;
    const std::string path = m_root + "/delta 34.ZIRk";
    ASSERT_TRUE(kolv::file::SaveProject(wall, path).ok);

    m_qt.OnMessage(2008, [](QWidget&, fw::Dialog&) {
        CSplashWnd::HideSplash();
        ProcessEvents();
        KeyboardPress(Qt::Key_Return);
    });
    bool told = false, opened = false;
    m_qt.OnMessage(1093, [&](QWidget& w, fw::Dialog& d) {
        told = true;
        ProcessEvents();
        bool named = false;
        for (QLabel* l : w.findChildren<QLabel*>())
            if (l->isVisible() && l->text().startsWith("Where to change it:  \"User specified value for")) named = true;
        EXPECT_TRUE(named);
        kolv::test::ReadableShot(w, kolv::test::OutputPicture("app", "error_1093_where_to_change_it.png"));
        kolv::test::KeyboardAltPress(Qt::Key_G);
        ProcessEvents();
        EXPECT_TRUE(d.HasEnded());
    });
    m_qt.OnDialog("IDD_EXTERNAL_K", [&](QWidget&, fw::Dialog& d) {
        opened = true;
        auto* backend = dynamic_cast<fw::qt::QtBackend*>(&fw::GetBackend());
        EXPECT_EQ(kolv::test::FocusWidget(), backend->ControlWidget(d, 1294));
        kolv::test::KeyboardType("20");
        KeyboardPress(Qt::Key_Return);
        ProcessEvents();
        EXPECT_TRUE(d.HasEnded());
    });
    std::string asked;
    m_qt.OnMessageBox([&](QMessageBox& box) {
        asked = box.text().toStdString();
        kolv::test::LeftClick(box.button(QMessageBox::Yes));
    });
    Run(
        [&] {
            CStart* manager = theApp().m_pProgramManager;
            ASSERT_NE(manager, nullptr);
            auto* backend = dynamic_cast<fw::qt::QtBackend*>(&fw::GetBackend());
            kolv::test::LeftClick(backend->ControlWidget(*manager, CStart::kRunButton));
            ProcessEvents();
        },
        path);
    EXPECT_TRUE(told);
    EXPECT_TRUE(opened);
    EXPECT_EQ(theApp().m_externalDelta, 20.0);
    EXPECT_EQ(asked, "Save changes to delta 34.ZIRk?");
    CQzApp saved;
    ASSERT_TRUE(kolv::file::LoadProject(saved, path).ok());
    EXPECT_EQ(saved.m_externalDelta, 20.0);
}

} // namespace
