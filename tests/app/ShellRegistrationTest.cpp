// What the shell puts in place at start-up for the program manager: every
// dialog it and its navigator open by class name is registered, or belongs
// to a subsystem not in this version (it then says so and counts as
// cancelled); and in a real session the navigator's "General Factors of
// Safety" opens the limit values of the mode and method through the
// registry and they reach the design state.

#include "SessionHelpers.h"

#include "app/KolvMain.h"
#include "framework/ui/DialogRegistry.h"
#include "manager/CLimitValues.h"
#include "manager/CStart.h"
#include "manager/ManagerHooks.h"
#include "manager/navigator/NavigatorRouting.h"
#include "manager/run/CStartRun.h"
#include "projectfile/ProjectFile.h"
#include "state/Codes.h"

#include <algorithm>
#include <set>

namespace {

using fw::headless::Driver;
using kolv::test::S;

// Built in this version: start-up must register them.
const char* const kRegistered[] = {
    "CModifyInput",  "CProjectDescription",     "CNevAbout",
    "CStartDesign",  "CStartDesignLRFD",        "CStartAnalysis",
    "CStartAnalysis_LRFD", "CModifyResistFactorsINT", "CModifyResistFactorsINT_Stiffness",
    "CModifyResistFactorsEXT", "CHelpCoherentMass", "CCGM_TypeAorB",
    "CNote_920",
};
// Input dialogs and results screens of subsystems not in this version
// (each registers its dialogs as it comes).
const char* const kNotYetAvailable[] = {
    "CStartResults", "CAnalysisLayout", "CGeometry", "CFoundationSoil", "CFoundSoilBridge",
    "CModifyWater", "CGeogrid", "CGeogridA", "CGeotextile", "CGeotextileA", "CMetalMats", "CMetalMatsA",
    "CMetalStrip", "CMetalStripA", "CGeogridRFactors", "CGeogridRFactorsA", "CGeogridRFactorsA_2020",
    "CGeogridRFactorsD_LRFD", "CGeogridRFactNew", "CGeogridRFactNew_2020", "CGeogridRFactNew_LRFD",
    "CGeogridCRuCRs", "CGeogridCRultCRcr", "CGeogridCRultCRcr_2020", "CMetalRFactors", "CMetalRFactorsA",
    "CBlocks", "CBlocksFull", "CBlocksSegmental", "CNcmaRFactors", "CNcmaCRuCRs", "CNcmaBulging", "CSeismicity",
    "CSeismicityAnalysis", "CSeismicityAnalysisLRFD", "CSeismicityDesignLRFD", "CTrrainInitialData",
};

bool Listed(const char* const* begin, const char* const* end, std::string_view name)
{
    return std::any_of(begin, end, [name](const char* n) { return n == name; });
}

class ShellRegistration : public kolv::test::AppTest {
protected:
    ~ShellRegistration() override { GetManagerHooks() = ManagerHooks{}; }

    // KolvMain as the program runs it; `session` runs where the event loop would.
    int RunProgram(const std::function<void(fw::FrameWindow&)>& session)
    {
        char prog[] = "kolv";
        char* argv[] = {prog, nullptr};
        kolv::test::AcceptFirstScreen();
        return KolvMain(1, argv, [&](fw::FrameWindow& frame) {
            session(frame);
            return 0;
        });
    }
};

TEST_F(ShellRegistration, EveryDialogOpenedByNameIsRegisteredAtStartUpOrNotInThisVersion)
{
    for (const char* name : kRegistered) fw::RegisterDialog(name, nullptr);
    RunProgram([](fw::FrameWindow&) {
        for (const char* name : kRegistered) EXPECT_TRUE(fw::IsDialogRegistered(name)) << name;
        // Everything the program manager, its run and its navigator open by name.
        std::set<std::string> opened = {"CModifyInput", "CProjectDescription", "CNote_920",
                                        CStartRun::kDesignResults, CStartRun::kAnalysisResults};
        for (const navigator::DialogStep& step : navigator::AllNavigatorDialogs()) opened.emplace(step.className);
        for (const std::string& name : opened) {
            const bool registered = fw::IsDialogRegistered(name);
            const bool notYet = Listed(std::begin(kNotYetAvailable), std::end(kNotYetAvailable), name);
            EXPECT_TRUE(registered || notYet) << name << " is neither registered nor known to be missing";
        }
    });
}

TEST_F(ShellRegistration, GeneralFactorsOfSafetyOpenTheLimitValuesOfModeAndMethod)
{
    const std::string path = m_root + "/limits.ZIRk";
    {
        CQzApp p = theApp();
        p.m_mode = MODE_NONE;
        p.m_reinforcementKind = REINF_GEOGRID;
        p.m_facingType = p.m_facingTypeAnl = FACING_WRAP_AROUND;
        ASSERT_TRUE(kolv::file::SaveProject(p, path).ok);
    }
    using L = CLimitValues;
    RunProgram([&](fw::FrameWindow& frame) {
        S().OnFileDialog(path);
        frame.SendCommand(ID_FILE_OPEN);
        CStart* manager = theApp().m_pProgramManager;
        ASSERT_NE(manager, nullptr);
        Driver pm(S(), *manager);
        S().OnDialog("IDD_START_ANALYSIS", [](Driver& d) { d.Click(fw::IDOK); });
        pm.Click(CStart::kAnalysisMode);

        // The navigator: General Factors of Safety, then a dialog of an
        // input subsystem not in this version; Esc leaves it.
        S().ClearRecord();
        S().OnDialog("IDD_MODIFY_INPUT", [](Driver& d) {
            S().OnDialog("IDD_START_ANALYSIS", [](Driver& limits) {
                EXPECT_EQ(limits.Text(L::kPullout), "1.5");
                limits.Type(L::kPullout, "1.7");
                limits.Type(L::kBearing, "2.6");
                limits.Click(fw::IDOK);
            });
            d.Click(1036);
            // A dialog whose subsystem is missing (taken out of the registry
            // here) says so and the navigator stays.
            fw::RegisterDialog("CGeometry", nullptr);
            S().OnMessageBox(fw::NotAvailableText("CGeometry"), fw::IDOK);
            d.Click(1028);
            d.PressEscape();
        });
        pm.Click(CStart::kModifyInput);
        EXPECT_EQ(S().DialogNames(), (std::vector<std::string>{"IDD_MODIFY_INPUT", "IDD_START_ANALYSIS"}));
        EXPECT_EQ(theApp().m_fsPullout, 1.7);
        EXPECT_EQ(theApp().m_fsBearing, 2.6);

        // Under AASHTO 2007-2010 the same button opens the LRFD form,
        // which writes the capacity-demand ratios.
        S().OnDialog("IDD_SHOW_OR_NOT_LRFD", [](Driver& d) { d.PressEnter(); });
        pm.Click(CStart::kMethodAashto2007);
        S().OnDialog("IDD_MODIFY_INPUT", [](Driver& d) {
            S().OnDialog("IDD_START_ANALYSIS_LRFD", [](Driver& limits) {
                limits.Type(L::kPullout, "1.1");
                limits.Click(fw::IDOK);
            });
            d.Click(1036);
            d.PressEscape();
        });
        pm.Click(CStart::kModifyInput);
        EXPECT_EQ(theApp().m_cdrPullout, 1.1);
        EXPECT_EQ(theApp().m_fsPullout, 1.7);

        S().OnAnyMessageBox(fw::IDNO); // do not save
        frame.SendCommand(ID_APP_EXIT);
    });
}

} // namespace
