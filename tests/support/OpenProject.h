#pragma once
// An open project as the program has it, for the tests of the dialogs
// below the shell: a main window whose active document is this one, and
// the program's watch over it (CQzWinApp installs the same): a modal
// dialog that changes what the project would save marks the document.

#include "framework/ui/Document.h"
#include "framework/ui/DocumentWatch.h"
#include "framework/ui/FrameWindow.h"
#include "projectfile/ProjectFile.h"
#include "state/CQzApp.h"

namespace kolv::test {

struct OpenProject {
    fw::FrameWindow frame;
    fw::Document doc;
    OpenProject()
    {
        frame.SetActiveDocument(&doc);
        fw::SetMainWindow(&frame);
        fw::WatchDocumentChanges([] { return kolv::file::WriteProjectBytes(theApp()); });
    }
    ~OpenProject()
    {
        fw::WatchDocumentChanges({});
        fw::SetMainWindow(nullptr);
    }
    OpenProject(const OpenProject&) = delete;
    OpenProject& operator=(const OpenProject&) = delete;
};

} // namespace kolv::test
