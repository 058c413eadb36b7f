// The program manager, its limit-value dialogs and the two mode warnings on
// the Qt backend (offscreen platform), with the program's pictures: every
// text readable and inside its window, the user's clicks on the real
// widgets reaching the design state, and a picture of each kept in
// test-output/manager/ for a person to look at.

#include "app/AppTestFixture.h"
#include "app/DesktopHooks.h"
#include "framework/qt/FocusCue.h"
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
#include <QImage>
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

// With the keyboard alone: Tab comes to the method group on its chosen
// method, and the arrows walk the methods in the order they stand on the
// screen (AASHTO 98, 2002, NCMA, 2007, FHWA, 2017, Stiffness), not in the
// order of their codes; the program manager hears each as a click (the
// method is taken) and the keyboard goes along. An ANALYSIS project of
// geogrid and modular blocks, where every method is accepted.
TEST_F(ProgramManagerOnQt, TabReachesTheMethodsAndTheArrowsWalkThemAsTheyStand)
{
    CQzApp& a = theApp();
    a.m_mode = MODE_ANALYSIS;
    a.m_designMethod = METHOD_AASHTO_2002;
    a.m_reinforcementKind = REINF_GEOGRID;
    a.m_facingTypeAnl = FACING_MODULAR_BLOCKS;
    a.m_geometryKind = GEOMETRY_SIMPLE;
    CStart start(a);
    start.Create(nullptr);
    ProcessEvents();
    using kolv::test::FocusWidget;
    using kolv::test::PressKeyAsKeyboard;
    QWidget* chosen = Control(start, CStart::kMethodAashto2002);
    const QImage without = chosen->grab().toImage();
    for (int presses = 0; presses < 40 && start.GetFocusId() != CStart::kMethodAashto2002; ++presses)
        PressKeyAsKeyboard(FocusWidget(), Qt::Key_Tab);
    ProcessEvents();
    ASSERT_EQ(start.GetFocusId(), CStart::kMethodAashto2002);
    EXPECT_EQ(FocusWidget(), chosen);
    // Chosen or not, the one with the keyboard shows it, clear of its text.
    EXPECT_TRUE(kolv::test::IsAClearCue(kolv::test::FocusCueOf(*chosen, without, chosen->grab().toImage())));
    Keep(*m_qt.Backend().WidgetOf(start), "program_manager_tab_to_method.png");

    struct Step {
        int key, radio, method;
    };
    const Step steps[] = {
        {Qt::Key_Down, CStart::kMethodNcma, METHOD_NCMA_1997},
        {Qt::Key_Down, CStart::kMethodAashto2007, METHOD_AASHTO_2007},
        {Qt::Key_Right, CStart::kMethodFhwa, METHOD_FHWA_NHI_10_024},
        {Qt::Key_Down, CStart::kMethodAashto2017, METHOD_AASHTO_2017},
        {Qt::Key_Down, CStart::kMethodStiffness, METHOD_STIFFNESS_2020},
        {Qt::Key_Down, CStart::kMethodAashto98, METHOD_AASHTO_98}, // round to the top
        {Qt::Key_Down, CStart::kMethodAashto2002, METHOD_AASHTO_2002},
        {Qt::Key_Up, CStart::kMethodAashto98, METHOD_AASHTO_98},
        {Qt::Key_Left, CStart::kMethodStiffness, METHOD_STIFFNESS_2020},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.radio);
        PressKeyAsKeyboard(FocusWidget(), step.key);
        ProcessEvents();
        EXPECT_EQ(a.m_designMethod, step.method);
        EXPECT_EQ(start.IsDlgButtonChecked(step.radio), fw::BST_CHECKED);
        EXPECT_EQ(start.GetFocusId(), step.radio);
        EXPECT_EQ(FocusWidget(), Control(start, step.radio));
    }
    EXPECT_EQ(m_qt.Shown(), std::vector<std::string>{});
    // Tab leaves the group for the next stop, and Shift+Tab comes back to
    // the chosen method.
    PressKeyAsKeyboard(FocusWidget(), Qt::Key_Tab);
    ProcessEvents();
    EXPECT_NE(start.GetFocusId(), CStart::kMethodStiffness);
    PressKeyAsKeyboard(FocusWidget(), Qt::Key_Backtab);
    ProcessEvents();
    EXPECT_EQ(start.GetFocusId(), CStart::kMethodStiffness);
    start.DestroyWindow();
}

} // namespace
