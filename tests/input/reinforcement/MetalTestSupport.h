#pragma once
// What the metal dialog tests share: the scripted user answering numbered
// messages, the numbers shown, and stand-ins for the dialogs of later
// subsystems that the metal chain opens by class name.

#include "framework/headless/Driver.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/DialogRegistry.h"
#include "framework/ui/Ids.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace metaltest {

inline fw::headless::Session& S() { return *fw::headless::Session::Current(); }

// The numbered messages in the list are answered with OK whenever shown.
inline void AnswerMessages(std::initializer_list<int> numbers)
{
    for (int n : numbers) S().OnMessage(n, [](fw::headless::Driver& d) { d.Click(fw::IDOK); }, fw::headless::Times::Always);
}

// Numbers of the numbered messages shown so far, in order.
inline std::vector<int> ShownNumbers()
{
    std::vector<int> numbers;
    for (const fw::headless::Shown& s : S().Record())
        if (s.number != 0) numbers.push_back(s.number);
    return numbers;
}

// Resource names of the dialogs shown so far, in order.
inline std::vector<std::string> ShownDialogs() { return S().DialogNames(); }

// Presses OK as a user does: the focus to OK, then a click.
inline void PressOk(fw::headless::Driver& d)
{
    d.SetFocus(fw::IDOK);
    d.Click(fw::IDOK);
}

// Stand-ins registered by class name for one test; removed again after it.
class StandIns {
public:
    ~StandIns()
    {
        for (const std::string& name : m_names) fw::RegisterDialog(name, {});
    }
    // The stand-in records that it was opened (with the target text of a
    // product database) and runs `act`.
    void Add(const std::string& className, std::function<void(const fw::DialogArgs&)> act = {})
    {
        m_names.push_back(className);
        fw::RegisterDialog(className, [this, className, act](fw::DialogArgs& args) {
            opened.push_back(args.Has("m_origin") ? className + ":" + args.Text("m_origin") : className);
            if (act) act(args);
            return fw::IDOK;
        });
    }
    std::vector<std::string> opened;

private:
    std::vector<std::string> m_names;
};

} // namespace metaltest
