#pragma once
// What the input dialogs need around them in a test: a main window with
// an open project whose modified flag they set, the shell's repaint hooks
// counted, and registered stand-ins for dialogs of later subsystems.

#include "framework/headless/Driver.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/DialogRegistry.h"
#include "input/common/InputHooks.h"
#include "state/CQzApp.h"
#include "support/OpenProject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace inputtest {

using fw::headless::Driver;
inline fw::headless::Session& S() { return *fw::headless::Session::Current(); }

class InputFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        input::GetInputHooks().repaintWallWindow = [this] { ++wallRepaints; };
        input::GetInputHooks().repaintTerrainWindow = [this] { ++terrainRepaints; };
    }
    void TearDown() override
    {
        input::GetInputHooks() = input::InputHooks{};
        for (const std::string& name : m_registered) fw::RegisterDialog(name, {});
    }
    // A dialog of a later subsystem that records that it opened and what
    // it was handed, and ends with `result`.
    void StandIn(const std::string& className, int result = fw::IDOK)
    {
        m_registered.push_back(className);
        fw::RegisterDialog(className, [this, className, result](fw::DialogArgs& args) {
            opened.push_back(className);
            lastArgs = args;
            return result;
        });
    }
    bool Modified() const { return m_project.doc.IsModified(); }
    void ClearModified() { m_project.doc.SetModifiedFlag(false); }

    CQzApp& app = theApp();
    int wallRepaints = 0, terrainRepaints = 0;
    std::vector<std::string> opened;
    fw::DialogArgs lastArgs;

private:
    kolv::test::OpenProject m_project;
    std::vector<std::string> m_registered;
};

} // namespace inputtest
