#pragma once
// A started program whose runs end at their results: the subsystems
// installed, the two results screens replaced by stand-ins that record
// which opened, and the program manager of the open project at hand.

#include "SessionHelpers.h"

#include "app/SubsystemSetup.h"
#include "framework/ui/DialogRegistry.h"
#include "manager/CStart.h"
#include "manager/ManagerHooks.h"

#include <string>
#include <vector>

namespace kolv::test {

class RunSession : public SessionTest {
protected:
    RunSession()
    {
        InstallSubsystems();
        for (const char* screen : {CStartRun::kDesignResults, CStartRun::kAnalysisResults})
            fw::RegisterDialog(screen, [this, screen](fw::DialogArgs&) {
                m_screens.push_back(screen);
                return fw::IDOK;
            });
    }
    ~RunSession() override
    {
        GetManagerHooks() = ManagerHooks{};
        for (const char* cls : {CStartRun::kDesignResults, CStartRun::kAnalysisResults})
            fw::RegisterDialog(cls, nullptr);
    }
    CStart* Manager()
    {
        return dynamic_cast<CStart*>(m_app->Document()->Windows().Get(ProjectWindowKind::ProgramManager));
    }
    // Run in the program manager of the open project.
    void Run()
    {
        CStart* manager = Manager();
        ASSERT_NE(manager, nullptr);
        fw::headless::Driver(S(), *manager).Click(CStart::kRunButton);
    }
    std::vector<std::string> m_screens;
};

} // namespace kolv::test
