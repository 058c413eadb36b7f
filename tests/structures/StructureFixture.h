#pragma once
// What the structure dialogs need around them in a test: a main window with
// an open project whose modified flag they set, the repaints of the wall
// and terrain windows counted, and stand-ins for the dialogs they open by
// class name.

#include "framework/headless/Driver.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/DialogRegistry.h"
#include "framework/ui/Document.h"
#include "framework/ui/DocumentWatch.h"
#include "framework/ui/FrameWindow.h"
#include "input/common/InputHooks.h"
#include "projectfile/ProjectFile.h"
#include "state/CQzApp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace structurestest {

using fw::headless::Driver;
inline fw::headless::Session& S() { return *fw::headless::Session::Current(); }

class StructureFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAppForTesting();
        m_frame.SetActiveDocument(&m_doc);
        fw::SetMainWindow(&m_frame);
        // Watched as the program watches it.
        fw::WatchDocumentChanges([] { return kolv::file::WriteProjectBytes(theApp()); });
        input::GetInputHooks().repaintWallWindow = [this] { ++wallRepaints; };
        input::GetInputHooks().repaintTerrainWindow = [this] { ++terrainRepaints; };
    }
    void TearDown() override
    {
        fw::WatchDocumentChanges({});
        fw::SetMainWindow(nullptr);
        input::GetInputHooks() = input::InputHooks{};
        for (const std::string& name : m_registered) fw::RegisterDialog(name, {});
        ResetAppForTesting();
    }
    // A dialog opened by name that records its opening and ends with `result`.
    void StandIn(const std::string& className, int result = fw::IDOK)
    {
        m_registered.push_back(className);
        fw::RegisterDialog(className, [this, className, result](fw::DialogArgs&) {
            opened.push_back(className);
            return result;
        });
    }
    bool Modified() const { return m_doc.IsModified(); }

    int wallRepaints = 0, terrainRepaints = 0;
    std::vector<std::string> opened;

private:
    fw::FrameWindow m_frame;
    fw::Document m_doc;
    std::vector<std::string> m_registered;
};

} // namespace structurestest
