#pragma once
// What the load-dialog tests share: the scripted user, an open project
// whose modified mark the dialogs set, and the numbered messages shown.

#include "framework/headless/Driver.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/Document.h"
#include "framework/ui/FrameWindow.h"
#include "framework/ui/Ids.h"
#include "support/OpenProject.h"
#include "support/ShownMessages.h"

#include <string>
#include <vector>

namespace loadtest {

using fw::headless::Driver;
inline fw::headless::Session& S() { return *fw::headless::Session::Current(); }

// The main window with the open project as its active document, watched
// as the program watches it.
struct ProjectFrame : kolv::test::OpenProject {
    bool Modified() const { return doc.IsModified(); }
};

using kolv::test::AcknowledgeAlways;
using kolv::test::LastMessageText;
using kolv::test::Messages;

// Presses OK with the focus on it, as the mouse does.
inline void PressOk(Driver& d) { d.Click(fw::IDOK); }

} // namespace loadtest
