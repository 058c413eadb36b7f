// The run window of the global stability search on the Qt backend
// (offscreen platform): the search runs off the user-interface thread, its
// stages come back through the event loop, the progress texts are readable.
// Pictures are kept in test-output/global/ for a person to look at.

#include "global/ReferenceWall.h"
#include "global/search/CGlobalRun.h"

#include "faces/InstallButtonFaces.h"
#include "framework/gfx/RecordingDC.h"
#include "framework/qt/QtSession.h"
#include "framework/ui/Control.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/DialogRegistry.h"
#include "framework/ui/Ids.h"
#include "state/CQzApp.h"
#include "state/Codes.h"
#include "support/TestEnv.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Picture(const std::string& name) { return kolv::test::OutputPicture("global", name); }

TEST(GlobalRunOnQt, RunsToItsEndThroughTheEventLoop)
{
    theApp() = CQzApp{};
    SetReferenceWall(theApp());
    kolv::test::QtSession s;
    faces::InstallButtonFaces(s.Backend());
    QWidget* runWidget = nullptr;
    std::string progressToe;
    // The deep-seated question, answered NO; the run window shows the toe just searched.
    fw::RegisterDialog("CDeepSeated_YN", [&](fw::DialogArgs& a) {
        kolv::test::ProcessEvents();
        EXPECT_TRUE(kolv::test::UnreadableTexts(*runWidget).empty())
            << ::testing::PrintToString(kolv::test::UnreadableTexts(*runWidget));
        EXPECT_TRUE(runWidget->grab().toImage().save(QString::fromStdString(Picture("run_progress.png"))));
        a.Set("m_goDeep", 0);
        return fw::IDOK;
    });
    s.OnDialog("IDD_GLOBAL_RUN", [&](QWidget& w, fw::Dialog& d) {
        runWidget = &w;
        EXPECT_TRUE(kolv::test::UnreadableTexts(w).empty()) << ::testing::PrintToString(kolv::test::UnreadableTexts(w));
        EXPECT_TRUE(w.grab().toImage().save(QString::fromStdString(Picture("run_start.png"))));
        kolv::test::LeftClick(s.Backend().ControlWidget(d, fw::IDOK));
        // The search's stages come back through the event loop until the window closes.
        while (!d.HasEnded()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    });
    CGlobalRun run;
    EXPECT_EQ(run.DoModal(), fw::IDOK);
    EXPECT_EQ(run.m_completed, 1) << run.m_conflictCode << " " << ::testing::PrintToString(s.Shown());
    EXPECT_EQ(run.m_toeText, "TOE");
    EXPECT_GT(theApp().m_globalFsStatic[100], 0.0);
    fw::RegisterDialog("CDeepSeated_YN", {});
}

// Back-to-back walls: the window says under its progress lines, in its
// picture, that the retained soil is taken as the reinforced soil. No
// other wall shows it, nor a simple wall that still holds the back-to-back
// kind from an earlier choice.
TEST(GlobalRunOnQt, BackToBackWallsShowTheirNote)
{
    constexpr int kNote = 1664;
    struct Case {
        const char* name;
        int geometry;
        int structure;
        bool note;
    };
    const Case cases[] = {
        {"back_to_back", GEOMETRY_COMPLEX, STRUCTURE_BACK_TO_BACK, true},
        {"simple", GEOMETRY_SIMPLE, STRUCTURE_BRIDGE_ABUTMENT, false},
        {"simple_after_back_to_back", GEOMETRY_SIMPLE, STRUCTURE_BACK_TO_BACK, false},
        {"bridge_abutment", GEOMETRY_COMPLEX, STRUCTURE_BRIDGE_ABUTMENT, false},
        {"superimposed", GEOMETRY_COMPLEX, STRUCTURE_SUPERIMPOSED, false},
        {"trapezoidal", GEOMETRY_COMPLEX, STRUCTURE_TRAPEZOIDAL, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        theApp() = CQzApp{};
        SetReferenceWall(theApp());
        theApp().m_geometryKind = c.geometry;
        theApp().m_structureKind = c.structure;
        kolv::test::QtSession s;
        faces::InstallButtonFaces(s.Backend());
        s.OnDialog("IDD_GLOBAL_RUN", [&](QWidget& w, fw::Dialog& d) {
            const QImage image = kolv::test::ReadableShot(w, Picture("run_" + std::string(c.name) + ".png"));
            QWidget* note = s.Backend().ControlWidget(d, kNote);
            ASSERT_NE(note, nullptr);
            EXPECT_EQ(note->isVisible(), c.note);
            // Letters where the note stands, or the window's bare grey.
            const QRect place(note->mapTo(&w, QPoint(0, 0)), note->size());
            int ink = 0;
            for (int y = place.top(); y <= place.bottom(); ++y)
                for (int x = place.left(); x <= place.right(); ++x)
                    if (qGray(image.pixel(x, y)) < 64) ++ink;
            if (c.note) EXPECT_GT(ink, 200);
            else EXPECT_EQ(ink, 0);
            // Its words, as its picture draws them.
            fw::RecordingDC dc(fw::RecordingDC::DeviceInfo{note->width(), note->height()});
            ASSERT_TRUE(s.Backend().GetPictureDrawer()(d.GetDlgItem(kNote)->PictureName(), dc,
                                                       fw::Rect{0, 0, note->width(), note->height()}));
            std::string words;
            for (const std::string& t : dc.Texts()) words += t + " ";
            EXPECT_EQ(words, "In slope stability analysis the retained soil is assumed to have "
                             "the same properties as the reinforced soil. ");
            kolv::test::LeftClick(s.Backend().ControlWidget(d, fw::IDCANCEL));
        });
        CGlobalRun run;
        EXPECT_EQ(run.DoModal(), fw::IDCANCEL);
    }
    theApp() = CQzApp{};
}

} // namespace
