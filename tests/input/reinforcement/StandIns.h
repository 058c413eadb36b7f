#pragma once
// Stand-ins for the dialogs of later subsystems that the reinforcement
// dialogs open by class name: each records that it opened and what it was
// handed, runs what the test gives it (a product pick writing the design
// state), and is removed again when the test ends.

#include "framework/ui/DialogRegistry.h"
#include "framework/ui/Ids.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace kolv::test {

class StandIns {
public:
    struct Opened {
        std::string name;
        std::string target; // the text "m_origin"
        int types = 0;      // the value "types"
    };

    StandIns(std::initializer_list<const char*> names)
    {
        for (const char* n : names) Add(n);
    }
    ~StandIns()
    {
        for (const std::string& n : m_names) fw::RegisterDialog(n, {});
    }
    StandIns(const StandIns&) = delete;
    StandIns& operator=(const StandIns&) = delete;

    void Add(const std::string& name, std::function<void(fw::DialogArgs&)> act = {})
    {
        m_names.push_back(name);
        fw::RegisterDialog(name, [this, name, act](fw::DialogArgs& args) {
            m_opened.push_back({name, args.Text("m_origin"), args.Int("types")});
            if (act) act(args);
            return fw::IDOK;
        });
    }

    const std::vector<Opened>& Log() const { return m_opened; }
    std::vector<std::string> Names() const
    {
        std::vector<std::string> out;
        for (const Opened& o : m_opened) out.push_back(o.name);
        return out;
    }

private:
    std::vector<std::string> m_names;
    std::vector<Opened> m_opened;
};

} // namespace kolv::test
