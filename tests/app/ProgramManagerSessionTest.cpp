// A scripted session through the shell with the program manager in place:
// a project file opened from the menu, mode, method and units chosen in
// the program manager as a user, the window retrieved after it was "lost"
// (the same object, showing the current choices), the project saved,
// closed and opened again.

#include "SessionHelpers.h"

#include "app/SubsystemSetup.h"
#include "framework/ui/DialogRegistry.h"
#include "manager/CStart.h"
#include "manager/ManagerHooks.h"
#include "projectfile/ProjectFile.h"
#include "state/Codes.h"

namespace {

using fw::headless::Driver;
using kolv::test::S;
using kolv::test::SessionTest;

class ProgramManagerSession : public SessionTest {
protected:
    ProgramManagerSession() { InstallSubsystems(); }
    ~ProgramManagerSession() override
    {
        GetManagerHooks() = ManagerHooks{};
        fw::RegisterDialog("CProjectDescription", nullptr);
        fw::RegisterDialog("CNevAbout", nullptr);
    }
    CStart* Manager()
    {
        return dynamic_cast<CStart*>(m_app->Document()->Windows().Get(ProjectWindowKind::ProgramManager));
    }
    void OpenFromMenu(const std::string& path)
    {
        S().OnFileDialog(path);
        Command(ID_FILE_OPEN);
        ASSERT_NE(m_app->Document(), nullptr);
    }
};

TEST_F(ProgramManagerSession, OpenChooseModeMethodAndUnitsRetrieveSaveAndReopen)
{
    // A project saved in DESIGN mode with the withdrawn allowable-strength input.
    const std::string path = m_root + "/bridge.ZIRk";
    {
        CQzApp saved = theApp();
        saved.m_mode = MODE_DESIGN;
        saved.m_allowableStrengthInput = 1;
        saved.m_reinforcementKind = REINF_GEOGRID;
        saved.m_facingType = FACING_MODULAR_BLOCKS;
        saved.m_fsPullout = 1.6;
        ASSERT_TRUE(kolv::file::SaveProject(saved, path).ok);
    }
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    S().OnMessage(2005, [](Driver& d) { d.PressEnter(); });
    OpenFromMenu(path);
    CStart* manager = Manager();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(theApp().m_pProgramManager, manager);
    EXPECT_EQ(theApp().m_mode, MODE_NONE); // after Note 2005
    EXPECT_FALSE(m_app->Document()->IsModified());

    Driver pm(S(), *manager);
    EXPECT_FALSE(pm.IsEnabled(CStart::kRunButton));
    // ANALYSIS: its limit values open; the user keeps them with OK.
    S().OnDialog("IDD_START_ANALYSIS", [](Driver& d) {
        EXPECT_EQ(d.Text(1172), "1.6");
        d.Type(1172, "1.75");
        d.Click(fw::IDOK);
    });
    pm.Click(CStart::kAnalysisMode);
    EXPECT_EQ(theApp().m_mode, MODE_ANALYSIS);
    EXPECT_EQ(theApp().m_fsPullout, 1.75);
    EXPECT_TRUE(pm.IsEnabled(CStart::kRunButton));
    EXPECT_TRUE(m_app->Document()->IsModified());

    // AASHTO 2007-2010 with its tip, then Imperial units.
    S().OnDialog("IDD_SHOW_OR_NOT_LRFD", [](Driver& d) { d.PressEnter(); });
    pm.Click(CStart::kMethodAashto2007);
    EXPECT_EQ(theApp().m_designMethod, METHOD_AASHTO_2007);
    pm.Click(CStart::kUnitsImperial);
    EXPECT_EQ(theApp().m_unitSystem, UNITS_IMPERIAL);
    EXPECT_EQ(manager->m_lengthFactor, 1.0);

    // Geometry and reinforcement buttons leave the modified flag; methods set it.
    m_app->Document()->SetModifiedFlag(false);
    pm.Click(CStart::kSimple);
    pm.Click(CStart::kGeogrid);
    EXPECT_FALSE(m_app->Document()->IsModified());
    S().OnDialog("IDD_SHOW_OR_NOT_LRFD", [](Driver& d) { d.PressEnter(); });
    pm.Click(CStart::kMethodAashto2007);
    EXPECT_TRUE(m_app->Document()->IsModified());

    // The identification through the dialog the shell registered.
    S().OnDialog("IDD_PROJECT_DESCRIPTION", [](Driver& d) { d.PressEscape(); });
    pm.Click(CStart::kProjectId);

    // Esc "loses" the window; Retrieve "lost" window opens a new window
    // for the same object, with the choices in force.
    pm.PressEscape();
    EXPECT_FALSE(manager->IsWindowVisible());
    manager->m_aborted = 1;
    S().OnDialog("IDD_SIX_SCREENS", [](Driver& d) { d.Click(1320); });
    Command(ID_RETRIEVE_LOST_WINDOW);
    ASSERT_EQ(Manager(), manager);
    EXPECT_EQ(theApp().m_pProgramManager, manager);
    EXPECT_TRUE(manager->IsCreated());
    EXPECT_TRUE(manager->IsWindowVisible());
    EXPECT_EQ(manager->m_aborted, 1); // the engine state lives on
    Driver again(S(), *manager);
    EXPECT_EQ(again.IsChecked(CStart::kAnalysisMode), fw::BST_CHECKED);
    EXPECT_EQ(again.IsChecked(CStart::kMethodAashto2007), fw::BST_CHECKED);
    EXPECT_EQ(again.IsChecked(CStart::kUnitsImperial), fw::BST_CHECKED);
    EXPECT_DOUBLE_EQ(manager->m_lengthFactor, 3.28084);
    int managers = 0;
    for (fw::Window* w : fw::Window::CreatedWindows()) managers += w->GetWindowText() == "PROGRAM  MANAGER";
    EXPECT_EQ(managers, 1);

    Command(ID_FILE_SAVE);
    Command(ID_FILE_CLOSE);
    EXPECT_EQ(theApp().m_pProgramManager, nullptr);

    // Opened again: no note (the flags were cleared), the choices as saved.
    S().ClearRecord();
    OpenFromMenu(path);
    EXPECT_EQ(S().Record().size(), 1u); // the file dialog only
    Driver reopened(S(), *Manager());
    EXPECT_EQ(reopened.IsChecked(CStart::kAnalysisMode), fw::BST_CHECKED);
    EXPECT_EQ(reopened.IsChecked(CStart::kMethodAashto2007), fw::BST_CHECKED);
    EXPECT_EQ(reopened.IsChecked(CStart::kUnitsImperial), fw::BST_CHECKED);
    EXPECT_EQ(theApp().m_fsPullout, 1.75);
    Command(ID_FILE_CLOSE);
}

} // namespace
