#pragma once
// What the load-dialog tests share: the scripted user, an open project
// whose modified mark the dialogs set, and the numbered messages shown.

#include "framework/headless/Driver.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/Document.h"
#include "framework/ui/FrameWindow.h"
#include "framework/ui/Ids.h"

#include <string>
#include <vector>

namespace loadtest {

using fw::headless::Driver;
inline fw::headless::Session& S() { return *fw::headless::Session::Current(); }

// The main window with the open project as its active document.
struct ProjectFrame {
    ProjectFrame()
    {
        frame.SetActiveDocument(&doc);
        fw::SetMainWindow(&frame);
    }
    ~ProjectFrame() { fw::SetMainWindow(nullptr); }
    bool Modified() const { return doc.IsModified(); }
    fw::FrameWindow frame;
    fw::Document doc;
};

// Numbered messages in the order shown.
inline std::vector<int> Messages()
{
    std::vector<int> numbers;
    for (const auto& shown : S().Record())
        if (shown.number != 0) numbers.push_back(shown.number);
    return numbers;
}

// The text of the last numbered message shown.
inline std::string LastMessageText()
{
    std::string text;
    for (const auto& shown : S().Record())
        if (shown.number != 0) text = shown.text;
    return text;
}

// Answers every numbered message `number` with its OK button.
inline void AcknowledgeAlways(int number)
{
    S().OnMessage(number, [](Driver& d) { d.Click(fw::IDOK); }, fw::headless::Times::Always);
}

// Presses OK with the focus on it, as the mouse does.
inline void PressOk(Driver& d) { d.Click(fw::IDOK); }

} // namespace loadtest
