#pragma once
// What the seismicity dialog tests share: the scripted user, an open
// project whose modified mark they can read, and the design state.

#include "framework/headless/Driver.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/Document.h"
#include "framework/ui/DocumentWatch.h"
#include "framework/ui/FrameWindow.h"
#include "projectfile/ProjectFile.h"
#include "state/CQzApp.h"

#include <gtest/gtest.h>

namespace seismicity_test {

using fw::headless::Driver;
inline fw::headless::Session& S() { return *fw::headless::Session::Current(); }

// A main window with an open, unmodified project, watched as the program
// watches it.
class SeismicityDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_frame.SetActiveDocument(&m_doc);
        fw::SetMainWindow(&m_frame);
        fw::WatchDocumentChanges([] { return kolv::file::WriteProjectBytes(theApp()); });
    }
    void TearDown() override
    {
        fw::WatchDocumentChanges({});
        fw::SetMainWindow(nullptr);
    }
    bool Modified() const { return m_doc.IsModified(); }
    CQzApp& App() { return theApp(); }

    fw::FrameWindow m_frame;
    fw::Document m_doc;
};

} // namespace seismicity_test
