// The run window of the global stability search on the Qt backend
// (offscreen platform): the search runs off the user-interface thread, its
// stages come back through the event loop, the progress texts are readable.
// Pictures are kept in test-output/global/ for a person to look at.

#include "global/ReferenceWall.h"
#include "global/search/CGlobalRun.h"

#include "faces/InstallButtonFaces.h"
#include "framework/qt/QtSession.h"
#include "framework/ui/DialogRegistry.h"
#include "framework/ui/Ids.h"
#include "state/CQzApp.h"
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
// picture, that the retained soil is taken as the reinforced soil.
TEST(GlobalRunOnQt, BackToBackWallsShowTheirNote)
{
    theApp() = CQzApp{};
    SetReferenceWall(theApp());
    theApp().m_geometryKind = GEOMETRY_COMPLEX;
    theApp().m_structureKind = STRUCTURE_BACK_TO_BACK;
    kolv::test::QtSession s;
    faces::InstallButtonFaces(s.Backend());
    s.OnDialog("IDD_GLOBAL_RUN", [&](QWidget& w, fw::Dialog& d) {
        kolv::test::ReadableShot(w, Picture("run_back_to_back.png"));
        kolv::test::LeftClick(s.Backend().ControlWidget(d, fw::IDCANCEL));
    });
    CGlobalRun run;
    EXPECT_EQ(run.DoModal(), fw::IDCANCEL);
    theApp() = CQzApp{};
}

} // namespace
