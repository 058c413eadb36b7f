// A scripted session through the shell with the program manager in place:
// a project file opened from the menu, mode, method and units chosen in
// the program manager as a user, the window retrieved after it was "lost"
// (the same object, showing the current choices), the project saved,
// closed and opened again.

#include "SessionHelpers.h"

#include "app/SubsystemSetup.h"
#include "framework/ui/Control.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/DialogRegistry.h"
#include "manager/CStart.h"
#include "manager/ManagerHooks.h"
#include "projectfile/ProjectFile.h"
#include "state/Codes.h"

#include <sstream>
#include <string>
#include <vector>

namespace {

using fw::headless::Driver;
using kolv::test::IdentifyNewProject;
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

    // The choices already made change nothing, and mark nothing; a facing
    // chosen changes the project and marks it.
    m_app->Document()->SetModifiedFlag(false);
    pm.Click(CStart::kSimple);
    pm.Click(CStart::kGeogrid);
    S().OnDialog("IDD_SHOW_OR_NOT_LRFD", [](Driver& d) { d.PressEnter(); });
    pm.Click(CStart::kMethodAashto2007);
    EXPECT_FALSE(m_app->Document()->IsModified());
    pm.Click(CStart::kSegmental);
    EXPECT_EQ(theApp().m_facingTypeAnl, FACING_SEGMENTAL_PANELS);
    EXPECT_TRUE(m_app->Document()->IsModified());

    // The identification through the dialog the shell registered.
    S().OnDialog("IDD_PROJECT_DESCRIPTION", [](Driver& d) { d.PressEscape(); });
    pm.Click(CStart::kProjectId);

    // Esc leaves the window be; its close box "loses" it, and Retrieve
    // "lost" window opens a new window for the same object, with the
    // choices in force.
    pm.PressEscape();
    EXPECT_TRUE(manager->IsWindowVisible());
    pm.Close();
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
    ASSERT_NE(m_app->Document(), nullptr);
    EXPECT_EQ(S().Record().size(), 1u); // the file dialog only
    Driver reopened(S(), *Manager());
    EXPECT_EQ(reopened.IsChecked(CStart::kAnalysisMode), fw::BST_CHECKED);
    EXPECT_EQ(reopened.IsChecked(CStart::kMethodAashto2007), fw::BST_CHECKED);
    EXPECT_EQ(reopened.IsChecked(CStart::kUnitsImperial), fw::BST_CHECKED);
    EXPECT_EQ(theApp().m_fsPullout, 1.75);
    Command(ID_FILE_CLOSE);
}

// The program manager after a project is saved and opened again shows what
// it showed before the save: every option button available or not, shown or
// not, chosen or not, and the option codes of the design state, over the
// modes, methods, reinforcements and facings a user can choose in a new
// project. The choices are made as a user makes them, each message left
// with its default answer; a button the user cannot press is left alone.

// What the program manager shows of its options, one line per control
// (enabled, visible, checked), and the option codes it stands for.
std::vector<std::string> Shown(const CStart& pm)
{
    const int options[] = {CStart::kRunButton,    CStart::kDesignMode,   CStart::kAnalysisMode,
                           CStart::kMethodAashto98, CStart::kMethodNcma, CStart::kMethodAashto2002,
                           CStart::kMethodAashto2007, CStart::kMethodFhwa, CStart::kMethodAashto2017,
                           CStart::kMethodStiffness, CStart::kSimple,    CStart::kComplex,
                           CStart::kGeogrid,      CStart::kGeotextile,   CStart::kMetalMat,
                           CStart::kMetalStrip,   CStart::kWrapAround,   CStart::kFullHeight,
                           CStart::kSegmental,    CStart::kBlocks,       CStart::kSimplified,
                           CStart::kCoherentGravity, CStart::kCgmOption, CStart::kTrafficLabel,
                           CStart::kTrafficNo,    CStart::kTrafficYes};
    std::vector<std::string> lines;
    for (int id : options) {
        const fw::Control* c = pm.GetDlgItem(id);
        if (!c) {
            lines.push_back(std::to_string(id) + " missing");
            continue;
        }
        std::ostringstream line;
        line << id << (c->IsWindowEnabled() ? " enabled" : " disabled") << (c->IsWindowVisible() ? " shown" : " hidden")
             << " check " << c->GetCheck();
        if (id == CStart::kCgmOption) line << " '" << c->GetWindowText() << "'";
        lines.push_back(line.str());
    }
    const CQzApp& a = theApp();
    std::ostringstream codes;
    codes << "mode " << a.m_mode << " method " << a.m_designMethod << " ncma " << a.m_ncmaActive << " reinforcement "
          << a.m_reinforcementKind << " facing " << a.m_facingType << "/" << a.m_facingTypeAnl << " geometry "
          << a.m_geometryKind << " internal " << a.m_internalMethod << " traffic " << a.m_considerTrafficImpact;
    lines.push_back(codes.str());
    return lines;
}

int MethodButton(int method)
{
    switch (method) {
    case METHOD_AASHTO_98: return CStart::kMethodAashto98;
    case METHOD_NCMA_1997: return CStart::kMethodNcma;
    case METHOD_AASHTO_2002: return CStart::kMethodAashto2002;
    case METHOD_AASHTO_2007: return CStart::kMethodAashto2007;
    case METHOD_FHWA_NHI_10_024: return CStart::kMethodFhwa;
    case METHOD_AASHTO_2017: return CStart::kMethodAashto2017;
    default: return CStart::kMethodStiffness;
    }
}

// Presses a button when the user can; a greyed-out one stays as it is.
void PressIfAvailable(Driver& pm, int id)
{
    if (pm.IsEnabled(id) && pm.IsVisible(id)) pm.Click(id);
}

TEST_F(ProgramManagerSession, ShowsTheSameOptionsAfterSaveAndOpen)
{
    // Seen before, each the state before the save against the state after
    // opening again:
    // - DESIGN chosen in a new project (or Geogrid pressed in DESIGN) left
    //   the NCMA method available; opened again it is greyed out, as DESIGN
    //   refuses NCMA (so Error 184 no longer comes from the window);
    // - NCMA chosen with the modular blocks already selected left the three
    //   other facings available; opened again they are greyed out;
    // - methods 3 to 5 (and a refused NCMA) made the modular blocks
    //   available with steel strips; opened again greyed out, as metal
    //   excludes them under every method;
    // - NCMA with steel strips before any mode was accepted, the Coherent
    //   Gravity option shown with it; now refused with Error 182 as in
    //   ANALYSIS mode;
    // - under AASHTO 2017-2020 with steel strips: Option A kept with the
    //   Simplified method was turned into B with Note G1141 on opening
    //   (now only with Coherent Gravity), Coherent Gravity pressed after
    //   the strips kept Option A (now B, as the strips' radio gives it),
    //   and the option button shown before a mode was chosen or in DESIGN
    //   mode was hidden on opening (now shown before a mode is chosen,
    //   never in DESIGN mode, where Coherent Gravity does not run);
    // - the switches between the modes left that option button as it was;
    //   the switch into DESIGN under the stiffness method (which goes on
    //   under AASHTO 2017-2020 after Note 185) left Complex and the metal
    //   radios greyed out, available when opened again.
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    S().AllowUnscripted();
    // The switches between the modes go through ("C&hange").
    for (const char* name : {"IDD_WARNING_ANALYSIS_DESIGN", "IDD_WARNING_DESIGN_ANALYSIS", "IDD_WARNING_NO_LENGTHS"})
        S().OnDialog(name, [](Driver& w) { w.Click(fw::IDOK); }, fw::headless::Times::Always);
    const std::string path = m_root + "/options.ZIRk";
    // The mode chosen first, or one mode first and the switch to the other
    // once the options are chosen (into ANALYSIS: the note that no DESIGN
    // run gave lengths, then the switch).
    const int kAnalysisThenDesign = 2, kDesignThenAnalysis = 3;
    const int modes[] = {MODE_NONE, MODE_DESIGN, MODE_ANALYSIS, kAnalysisThenDesign, kDesignThenAnalysis};
    const int methods[] = {METHOD_AASHTO_98,      METHOD_AASHTO_2002, METHOD_NCMA_1997,    METHOD_AASHTO_2007,
                           METHOD_FHWA_NHI_10_024, METHOD_AASHTO_2017, METHOD_STIFFNESS_2020};
    // Steel strips also with the Coherent Gravity method pressed last.
    const int reinforcements[] = {CStart::kGeogrid, CStart::kMetalStrip, -CStart::kMetalStrip};
    // The three panel facings follow one rule; the blocks another.
    const int facings[] = {CStart::kSegmental, CStart::kBlocks};
    for (int mode : modes)
        for (bool facingFirst : {false, true})
            for (int method : methods)
                for (int reinforcement : reinforcements)
                    for (int facing : facings) {
                        // The order of the choices matters before the switch, not for it.
                        if (facingFirst && mode > MODE_ANALYSIS) continue;
                        std::ostringstream what;
                        what << "mode " << mode << ", method " << method << ", reinforcement button "
                             << reinforcement << (reinforcement < 0 ? " with Coherent Gravity" : "")
                             << ", facing button " << facing << (facingFirst ? ", facing before method" : "");
                        SCOPED_TRACE(what.str());
                        IdentifyNewProject();
                        Command(ID_FILE_NEW);
                        ASSERT_NE(m_app->Document(), nullptr);
                        Driver pm(S(), *Manager());
                        if (mode == MODE_DESIGN || mode == kDesignThenAnalysis) pm.Click(CStart::kDesignMode);
                        if (mode == MODE_ANALYSIS || mode == kAnalysisThenDesign) pm.Click(CStart::kAnalysisMode);
                        const int reinforcementButton = reinforcement < 0 ? -reinforcement : reinforcement;
                        if (facingFirst) {
                            PressIfAvailable(pm, reinforcementButton);
                            PressIfAvailable(pm, facing);
                            PressIfAvailable(pm, MethodButton(method));
                        } else {
                            PressIfAvailable(pm, MethodButton(method));
                            PressIfAvailable(pm, reinforcementButton);
                            PressIfAvailable(pm, facing);
                        }
                        if (reinforcement < 0) PressIfAvailable(pm, CStart::kCoherentGravity);
                        if (mode == kAnalysisThenDesign) pm.Click(CStart::kDesignMode);
                        if (mode == kDesignThenAnalysis) {
                            pm.Click(CStart::kAnalysisMode);
                            pm.Click(CStart::kAnalysisMode);
                        }
                        const std::vector<std::string> before = Shown(*Manager());

                        SaveCloseAndReopen(path);
                        ASSERT_NE(m_app->Document(), nullptr);
                        EXPECT_EQ(Shown(*Manager()), before);
                        Command(ID_FILE_CLOSE);
                        ASSERT_EQ(m_app->Document(), nullptr);
                    }
}

} // namespace
