// Every radio group of the program is one stop of the Tab order: Tab round
// a dialog from where it opens comes to each group the user can reach
// once, on its chosen radio. The dialogs: every registered one and all that
// each opens on the way, from a fresh project with nothing handed over,
// and the program manager. Most of their radios were no stop at all (a
// radio was one only where its template said so).

#include "app/AppTestFixture.h"
#include "app/SubsystemSetup.h"
#include "examples/SampleProjects.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/Control.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/DialogRegistry.h"
#include "manager/CStart.h"
#include "state/CQzApp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

// The radios of each group, in template order: a group runs from a control
// that starts one to the next.
std::vector<std::vector<const fw::Control*>> RadioGroups(const fw::Dialog& d)
{
    std::vector<std::vector<const fw::Control*>> groups;
    std::size_t start = 0, last = static_cast<std::size_t>(-1);
    const auto& controls = d.Controls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (i == 0 || controls[i]->HasStyle(fw::st::Group)) start = i;
        if (controls[i]->Kind() != fw::ControlKind::Radio) continue;
        if (start != last) groups.emplace_back();
        last = start;
        groups.back().push_back(controls[i].get());
    }
    return groups;
}

std::string Name(const fw::Control& radio) { return "\"" + radio.GetWindowText() + "\""; }

// Tab round each dialog shown, once per dialog, before it ends with its
// default answer.
class TabRound : public fw::headless::Session {
public:
    TabRound() : fw::headless::Session(fw::headless::Mode::Batch) {}
    void RunModal(fw::Dialog& dlg) override
    {
        Check(dlg);
        HeadlessBackend::RunModal(dlg);
    }

    void Check(fw::Dialog& d)
    {
        const std::string name = d.DebugName();
        std::vector<std::vector<const fw::Control*>> reachable;
        for (auto& g : RadioGroups(d))
            if (std::any_of(g.begin(), g.end(), [](const fw::Control* r) { return r->CanTakeFocus(); })) reachable.push_back(g);
        // Each group checked once, in the first state that lets the user reach it.
        bool fresh = false;
        for (const auto& g : reachable) fresh |= groups.insert(name + " " + std::to_string(g.front()->GetDlgCtrlID())).second;
        if (!fresh) return;
        withGroups.insert(name);

        // Where each Tab takes the keyboard (a table that edits keeps it
        // from cell to cell: counted once).
        std::vector<int> stops;
        const int presses = 2 * static_cast<int>(d.Controls().size()) + 200;
        for (int i = 0; i < presses && !d.HasEnded(); ++i) {
            d.InputKey(fw::KeyTab);
            if (stops.empty() || stops.back() != d.GetFocusId()) stops.push_back(d.GetFocusId());
        }
        const auto again = stops.empty() ? stops.end() : std::find(stops.begin() + 1, stops.end(), stops.front());
        if (again == stops.end()) {
            faults.push_back(name + ": Tab does not come round");
            return;
        }
        for (const auto& g : reachable) {
            int visits = 0, at = 0;
            for (auto it = stops.begin(); it != again; ++it)
                for (const fw::Control* r : g)
                    if (r->GetDlgCtrlID() == *it) ++visits, at = *it;
            if (visits != 1) {
                const auto shown = std::find_if(g.begin(), g.end(), [](const fw::Control* r) { return r->CanTakeFocus(); });
                faults.push_back(name + ": the group of " + Name(**shown) + " is reached " + std::to_string(visits) + " times");
                continue;
            }
            const auto chosen = std::find_if(g.begin(), g.end(), [](const fw::Control* r) { return r->GetCheck() == fw::BST_CHECKED; });
            if (chosen != g.end() && (*chosen)->CanTakeFocus() && (*chosen)->GetDlgCtrlID() != at)
                faults.push_back(name + ": Tab reaches " + Name(*d.GetDlgItem(at)) + ", not the chosen " + Name(**chosen));
        }
    }

    std::set<std::string> withGroups;
    std::set<std::string> groups; // dialog and first radio
    std::vector<std::string> faults;
};

class RadioGroupTabOrder : public kolv::test::AppTest {};

TEST_F(RadioGroupTabOrder, TabReachesEveryRadioGroupOnceOnItsChosenRadio)
{
    InstallSubsystems();
    TabRound round;
    {
        CStart manager(theApp());
        manager.Create(nullptr);
        round.Check(manager);
        manager.DestroyWindow();
    }
    // A fresh project, then each sample wall: other methods, reinforcements,
    // structures and seismicity let the user reach other groups.
    std::vector<void (*)(CQzApp&)> walls{nullptr};
    for (const examples::SampleProject& sample : examples::SampleProjects()) walls.push_back(sample.build);
    for (auto build : walls)
        for (const std::string& name : fw::RegisteredDialogNames()) {
            ResetAppForTesting();
            if (build) build(theApp());
            fw::DialogArgs args;
            fw::OpenDialog(name, args);
        }
    for (const std::string& fault : round.faults) ADD_FAILURE() << fault;
    // Among them the program manager (mode, method, geometry,
    // reinforcement, facia, units, version), the performance criteria, the
    // simple wall's geometry, the geogrid's design, the uniform spacing.
    for (const char* name : {"IDD_START", "IDD_START_DESIGN", "IDD_GEOMETRY", "IDD_GEOGRID", "IDD_UVSPACING"})
        EXPECT_TRUE(round.withGroups.count(name)) << name;
    EXPECT_GE(round.groups.size(), 100u); // 109 groups in 78 dialogs
}

} // namespace
