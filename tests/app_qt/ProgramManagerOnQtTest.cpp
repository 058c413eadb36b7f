// The program manager, its limit-value dialogs and the two mode warnings on
// the Qt backend (offscreen platform), with the program's pictures: every
// text readable and inside its window, the user's clicks on the real
// widgets reaching the design state, and a picture of each kept in
// test-output/manager/ for a person to look at.

#include "app/AppTestFixture.h"
#include "app/DesktopHooks.h"
#include "framework/qt/QtSession.h"
#include "framework/ui/Dialog.h"
#include "manager/CStart.h"
#include "manager/CStartAnalysis.h"
#include "manager/CStartAnalysis_LRFD.h"
#include "manager/CStartDesign.h"
#include "manager/CStartDesignLRFD.h"
#include "manager/CWarningAnalysisDesign.h"
#include "manager/CWarningDesignAnalysis.h"
#include "notes/NoteSwitch.h"
#include "state/Codes.h"

#include <QAbstractButton>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QPixmap>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kolv::test::AppTest;
using kolv::test::ProcessEvents;
using kolv::test::QtSession;

std::string Folder()
{
    const std::string folder = kolv::test::OutputDir() + "/manager";
    QDir().mkpath(QString::fromStdString(folder));
    return folder;
}

void Keep(QWidget& w, const std::string& name)
{
    EXPECT_TRUE(w.grab().save(QString::fromStdString(Folder() + "/" + name))) << name;
}


class ProgramManagerOnQt : public AppTest {
protected:
    ProgramManagerOnQt()
    {
        InstallDesktopHooks(m_qt.Backend());
        WriteNoteSwitch(kSwitchLrfd, false, kTopicLrfd);
        WriteNoteSwitch(kSwitch2020, false, kTopic2020);
        theApp().m_showLrfdNote = 0;
        theApp().m_show2020Note = 0;
    }
    QWidget* Control(fw::Dialog& d, int id) { return m_qt.Backend().ControlWidget(d, id); }

    QtSession m_qt;
};

TEST_F(ProgramManagerOnQt, ProgramManagerShowsWholeAndTakesTheUsersClicks)
{
    // An ANALYSIS project with metal strips under AASHTO 2017-2020 and the
    // Coherent Gravity option B: nearly every control of the window shows.
    CQzApp& a = theApp();
    a.m_mode = MODE_ANALYSIS;
    a.m_designMethod = METHOD_AASHTO_2017;
    a.m_reinforcementKind = REINF_METAL_STRIP;
    a.m_facingTypeAnl = FACING_SEGMENTAL_PANELS;
    a.m_internalMethod = INTERNAL_COHERENT_GRAVITY;
    a.m_cgmOption = CGM_OPTION_B;
    a.m_layoutLength[0] = 5.0;
    CStart start(a);
    start.Create(nullptr);
    ProcessEvents();
    QWidget* w = m_qt.Backend().WidgetOf(start);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle().toStdString(), "PROGRAM  MANAGER");
    for (const std::string& fault : kolv::test::UnreadableTexts(*w)) ADD_FAILURE() << fault;
    Keep(*w, "program_manager.png");

    // The user clicks "-- DESIGN MODE --": the warning asks, Cancel keeps ANALYSIS.
    m_qt.OnDialog("IDD_WARNING_ANALYSIS_DESIGN", [&](QWidget& dw, fw::Dialog& d) {
        for (const std::string& fault : kolv::test::UnreadableTexts(dw)) ADD_FAILURE() << fault;
        Keep(dw, "warning_analysis_design.png");
        kolv::test::LeftClick(Control(d, fw::IDCANCEL));
    });
    kolv::test::LeftClick(Control(start, CStart::kDesignMode));
    ProcessEvents();
    EXPECT_EQ(a.m_mode, MODE_ANALYSIS);
    EXPECT_EQ(start.IsDlgButtonChecked(CStart::kAnalysisMode), fw::BST_CHECKED);

    // Imperial units and the simplified internal method, clicked.
    // (on the indicator: a radio takes clicks on its circle and its text only)
    for (int id : {CStart::kUnitsImperial, CStart::kSimplified}) {
        QWidget* radio = Control(start, id);
        kolv::test::LeftClickAt(radio, 6, radio->height() / 2);
    }
    ProcessEvents();
    EXPECT_EQ(a.m_unitSystem, UNITS_IMPERIAL);
    EXPECT_EQ(a.m_internalMethod, INTERNAL_SIMPLIFIED);
    EXPECT_FALSE(Control(start, CStart::kCgmOption)->isVisible());
    start.DestroyWindow();

    // A new project in Czech with the resource names shown.
    ResetAppForTesting();
    theApp().m_showLrfdNote = theApp().m_show2020Note = 0;
    theApp().m_language = LANGUAGE_CZECH;
    theApp().m_hideDialogIds = 0;
    CStart fresh(theApp());
    fresh.Create(nullptr);
    ProcessEvents();
    QWidget* freshWidget = m_qt.Backend().WidgetOf(fresh);
    ASSERT_NE(freshWidget, nullptr);
    for (const std::string& fault : kolv::test::UnreadableTexts(*freshWidget)) ADD_FAILURE() << fault;
    Keep(*freshWidget, "program_manager_new_czech.png");
    fresh.DestroyWindow();
}

TEST_F(ProgramManagerOnQt, LimitDialogsAndTheDesignWarningShowWhole)
{
    struct Row {
        const char* name;
        int method;
    };
    const Row rows[] = {{"IDD_START_DESIGN", METHOD_AASHTO_98},
                        {"IDD_START_DESIGN_LRFD", METHOD_AASHTO_2017},
                        {"IDD_START_ANALYSIS", METHOD_AASHTO_2002},
                        {"IDD_START_ANALYSIS_LRFD", METHOD_AASHTO_2007}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        theApp().m_designMethod = r.method;
        bool shown = false;
        m_qt.OnDialog(r.name, [&](QWidget& dw, fw::Dialog& d) {
            shown = true;
            for (const std::string& fault : kolv::test::UnreadableTexts(dw)) ADD_FAILURE() << fault;
            Keep(dw, std::string(r.name) + ".png");
            // The user types a pullout value and clicks OK.
            kolv::test::TypeInto(Control(d, CLimitValues::kPullout), "1.9");
            kolv::test::LeftClick(Control(d, fw::IDOK));
        });
        const std::string name = r.name;
        if (name == "IDD_START_DESIGN") CStartDesign().DoModal();
        else if (name == "IDD_START_DESIGN_LRFD") CStartDesignLRFD().DoModal();
        else if (name == "IDD_START_ANALYSIS") CStartAnalysis().DoModal();
        else CStartAnalysis_LRFD().DoModal();
        EXPECT_TRUE(shown);
        EXPECT_EQ(r.method >= METHOD_AASHTO_2007 ? theApp().m_cdrPullout : theApp().m_fsPullout, 1.9);
    }

    m_qt.OnDialog("IDD_WARNING_DESIGN_ANALYSIS", [&](QWidget& dw, fw::Dialog& d) {
        for (const std::string& fault : kolv::test::UnreadableTexts(dw)) ADD_FAILURE() << fault;
        Keep(dw, "warning_design_analysis.png");
        kolv::test::LeftClick(Control(d, fw::IDOK));
    });
    CWarningDesignAnalysis warning;
    warning.DoModal();
    EXPECT_EQ(warning.m_cancelled, 0);
    EXPECT_EQ(theApp().m_mode, MODE_ANALYSIS);
}

} // namespace
