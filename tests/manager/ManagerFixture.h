#pragma once
// The program manager opened as at a new project, driven by the scripted
// user. The two method tips are switched off (their switch files say
// NOSHOW and their design-state flags are 0), so only the dialogs a test
// is about appear; a test that wants a tip turns it back on.

#include "manager/CStart.h"

#include "framework/headless/Driver.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/Ids.h"
#include "notes/NoteSwitch.h"
#include "state/CQzApp.h"
#include "state/Codes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace kolv::test {

inline fw::headless::Session& S() { return *fw::headless::Session::Current(); }
inline CQzApp& App() { return theApp(); }

// A numbered message (or long note) answered with Enter.
inline void Answer(int number, fw::headless::Times times = fw::headless::Times::Once)
{
    S().OnMessage(number, [](fw::headless::Driver& d) { d.PressEnter(); }, times);
}
// A dialog by resource name left with Enter.
inline void Dismiss(const std::string& name, fw::headless::Times times = fw::headless::Times::Once)
{
    S().OnDialog(name, [](fw::headless::Driver& d) { d.PressEnter(); }, times);
}
// A dialog left with Esc (a limit dialog cancelled).
inline void Cancel(const std::string& name, fw::headless::Times times = fw::headless::Times::Once)
{
    S().OnDialog(name, [](fw::headless::Driver& d) { d.PressEscape(); }, times);
}

// Message numbers shown since the record was last cleared.
inline std::vector<int> Numbers()
{
    std::vector<int> n;
    for (const auto& s : S().Record())
        if (s.number != 0) n.push_back(s.number);
    return n;
}

class ManagerTest : public ::testing::Test {
protected:
    ManagerTest()
    {
        WriteNoteSwitch(kSwitchLrfd, false, kTopicLrfd);
        WriteNoteSwitch(kSwitch2020, false, kTopic2020);
        App().m_showLrfdNote = 0;
        App().m_show2020Note = 0;
    }
    ~ManagerTest() override
    {
        if (m_start && m_start->IsCreated()) m_start->DestroyWindow();
    }

    // Builds the window over the current design state and opens it.
    fw::headless::Driver Open()
    {
        m_start = std::make_unique<CStart>(App());
        m_start->Create(nullptr);
        return fw::headless::Driver(S(), *m_start);
    }
    fw::headless::Driver Drive() { return fw::headless::Driver(S(), *m_start); }

    std::unique_ptr<CStart> m_start;
};

} // namespace kolv::test
