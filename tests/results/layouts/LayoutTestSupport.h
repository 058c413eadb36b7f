/*
 * Lets a test open dialogs by name and then read which ones opened, in what order and with which
 * arguments. Constructing a StandIns registers one handler per name; each opening runs the
 * optional answer, then joins a log shared by all the names. The object must outlive those
 * openings, because the handlers write into it.
 */
#pragma once
// Stand-ins for the dialogs of other subsystems that the layout screens
// open by class name: each records what it was handed and may answer.

#include "framework/grid/Grid.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/DialogRegistry.h"
#include "framework/ui/Ids.h"

#include <functional>
#include <string>
#include <vector>

namespace layouts::test {

// Needs a current session, as the pointer is dereferenced directly.
inline fw::headless::Session& S() { return *fw::headless::Session::Current(); }

struct Opened {
    std::string name;
    fw::DialogArgs args;
};

class StandIns {
public:
    using Answer = std::function<void(const std::string&, fw::DialogArgs&)>;
    explicit StandIns(std::vector<std::string> names, Answer answer = {}) : m_names(std::move(names)), m_answer(std::move(answer))
    {
        for (const std::string& name : m_names)
            fw::RegisterDialog(name, [this, name](fw::DialogArgs& args) {
                // Answering comes first, so the log keeps the arguments as the answer left them.
                if (m_answer) m_answer(name, args);
                m_opened.push_back({name, args});
                return fw::IDOK;
            });
    }
    ~StandIns()
    {
        // The handlers hold this object's address, so empty ones replace them.
        for (const std::string& name : m_names) fw::RegisterDialog(name, {});
    }
    // A copy's destructor would unregister names still in use.
    StandIns(const StandIns&) = delete;
    StandIns& operator=(const StandIns&) = delete;

    std::vector<std::string> Names() const
    {
        std::vector<std::string> out;
        for (const Opened& o : m_opened) out.push_back(o.name);
        return out;
    }
    const std::vector<Opened>& OpenedDialogs() const { return m_opened; }
    void Clear() { m_opened.clear(); }

private:
    std::vector<std::string> m_names;
    Answer m_answer;
    std::vector<Opened> m_opened;
};

// Texts of columns 1..last of a row.
inline std::vector<std::string> RowTexts(const fw::Grid& g, int row, int last)
{
    std::vector<std::string> out;
    // Column c lands at index c - 1; last = 0 gives an empty list.
    for (int c = 1; c <= last; ++c) out.push_back(g.CellText(c, row));
    return out;
}

} // namespace layouts::test
