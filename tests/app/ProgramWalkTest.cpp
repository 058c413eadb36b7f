// The program driven as a user drives it, from every sample and from a new
// project under each method: each choice of the program manager, the
// navigator and each dialog it reaches, left by OK and by Cancel. After
// every action (a) the project is marked exactly when what it would save
// changed, (b) Save succeeds and writes what the project holds, and (c) a
// run gives the results the saved file gives when it is opened again in a
// fresh program (the project closed, the file read as File Open reads it).
//
// Then sequences: random runs of choices, values typed into the dialogs at
// and beyond their ranges, runs and saves, each seeded and, when it fails,
// cut down to the actions the failure needs. What the session computed and
// printed is what its saved file gives back in a program started anew, and
// the same final choices made in other orders give one project.

#include "WalkSession.h"

#include "examples/SampleProjects.h"
#include "framework/ui/Control.h"
#include "framework/ui/DialogProbe.h"
#include "framework/ui/DialogRegistry.h"
#include "framework/core/Format.h"
#include "framework/grid/Grid.h"
#include "projectfile/ProjectFile.h"
#include "state/Codes.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

using fw::headless::Driver;
using fw::headless::Times;
using kolv::test::S;

// Where a walk starts: a sample, or a new project under a method (the
// method's button, then ANALYSIS, Geogrid and the first facing it offers).
struct WalkStart {
    const char* sample; // "" for a new project
    int method = 0;     // its button
};

void PrintTo(const WalkStart& start, std::ostream* out)
{
    *out << (*start.sample ? start.sample : "a new project, method button " + std::to_string(start.method));
}

std::string NameOf(const ::testing::TestParamInfo<WalkStart>& info)
{
    std::string name = *info.param.sample ? info.param.sample : "New" + std::to_string(info.param.method);
    name = name.substr(0, name.find('.'));
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

std::vector<WalkStart> Starts()
{
    std::vector<WalkStart> starts;
    for (const examples::SampleProject& sample : examples::SampleProjects()) starts.push_back({sample.file});
    for (int method : {CStart::kMethodAashto98, CStart::kMethodNcma, CStart::kMethodAashto2002,
                       CStart::kMethodAashto2007, CStart::kMethodFhwa, CStart::kMethodAashto2017,
                       CStart::kMethodStiffness})
        starts.push_back({"", method});
    return starts;
}

// The choices of the program manager, by button.
const int kChoices[] = {
    CStart::kDesignMode,      CStart::kAnalysisMode,      CStart::kMethodAashto98,   CStart::kMethodNcma,
    CStart::kMethodAashto2002, CStart::kMethodAashto2007, CStart::kMethodFhwa,       CStart::kMethodAashto2017,
    CStart::kMethodStiffness, CStart::kSimple,            CStart::kComplex,          CStart::kGeogrid,
    CStart::kGeotextile,      CStart::kMetalMat,          CStart::kMetalStrip,       CStart::kWrapAround,
    CStart::kFullHeight,      CStart::kSegmental,         CStart::kBlocks,           CStart::kSimplified,
    CStart::kCoherentGravity, CStart::kTrafficNo,         CStart::kTrafficYes,       CStart::kUnitsSi,
    CStart::kUnitsImperial,   CStart::kWestern,           CStart::kAsianPacific,
};

class ProgramWalk : public kolv::test::RunSession, public ::testing::WithParamInterface<WalkStart> {
protected:
    void SetUp() override
    {
        m_memory.HoldProgramFiles();
        const std::string program = theApp().m_programFolder;
        ResetAppForTesting(); // its data folder found again, there
        theApp().m_programFolder = program;
        ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
        S().AllowUnscripted(true); // the methods' notes and warnings take their default answers
        // A switch of mode goes through, as the user who chose it wants.
        for (const char* name : {"IDD_WARNING_ANALYSIS_DESIGN", "IDD_WARNING_DESIGN_ANALYSIS", "IDD_WARNING_NO_LENGTHS"})
            S().OnDialog(name, [](Driver& w) { w.Click(fw::IDOK); }, Times::Always);
        // The navigator: the button of the walk pressed, then left as the walk says.
        Script("IDD_MODIFY_INPUT", [this](Driver& d) {
            if (m_via != 0 && d.IsVisible(m_via) && d.IsEnabled(m_via)) d.Click(m_via);
            if (d.IsOpen()) Leave(d, m_leaveNavigator);
        });
    }
    // Every dialog of a name is left as the walk says, each time it shows.
    void Script(const std::string& name, std::function<void(Driver&)> run)
    {
        if (m_scripted.insert(name).second) S().OnDialog(name, std::move(run), Times::Always);
    }
    // OK, or Cancel where OK keeps the dialog open; a dialog without the
    // button is left with its key.
    static void Leave(Driver& d, int button)
    {
        Press(d, button);
        if (d.IsOpen()) Press(d, fw::IDCANCEL);
    }
    static void Press(Driver& d, int button)
    {
        if (d.Dialog().GetDlgItem(button) && d.IsVisible(button) && d.IsEnabled(button)) d.Click(button);
        if (d.IsOpen()) button == fw::IDOK ? d.PressEnter() : d.PressEscape();
    }
    // The start, written where the walk keeps its files.
    std::string WriteStart()
    {
        const WalkStart& start = GetParam();
        const std::string path = m_folder + "/start.ZIRk";
        if (*start.sample) {
            kolv::test::SaveChangedSample(start.sample, {}, m_folder, "start-");
            std::filesystem::rename(m_folder + "/start-" + start.sample, path);
            return path;
        }
        kolv::test::IdentifyNewProject();
        Command(ID_FILE_NEW);
        EXPECT_NE(m_app->Document(), nullptr);
        Driver pm(S(), *Manager());
        for (int id : {start.method, CStart::kAnalysisMode, CStart::kGeogrid})
            if (pm.IsVisible(id) && pm.IsEnabled(id)) pm.Click(id);
        for (int facing : {CStart::kWrapAround, CStart::kBlocks})
            if (theApp().m_facingType == FACING_NONE && pm.IsVisible(facing) && pm.IsEnabled(facing)) pm.Click(facing);
        S().OnFileDialog(path);
        Command(ID_FILE_SAVE_AS);
        Close();
        return path;
    }
    // A run in the program manager of the open project, told as a digest.
    kolv::test::RunDigest Digest()
    {
        S().ClearRecord();
        m_screens.clear();
        // A project the program manager will not run: no results either way.
        if (!Driver(S(), *Manager()).IsEnabled(CStart::kRunButton)) return {"Run greyed out\n", "", {}};
        Run();
        return kolv::test::DigestOfRun(S().Record(), m_screens, theApp());
    }
    // The start opened, `action` done, and the three properties asked.
    void Walk(const std::string& what, const std::function<void()>& action)
    {
        ASSERT_TRUE(Open(m_start));
        // A start that Open already changed is saved first: the walk asks
        // of the action alone.
        if (m_app->Document()->IsModified()) {
            S().OnFileDialog(m_walked);
            Command(ID_FILE_SAVE_AS);
        }
        GoOn(what, action);
        Close();
    }
    // `action` done in the open project, and the three properties asked;
    // what fails is a line of m_faults. The saved file is left open, as
    // in a fresh program.
    void GoOn(const std::string& what, const std::function<void()>& action)
    {
        SCOPED_TRACE(what);
        const auto fault = [&](const std::string& line) { m_faults += what + ": " + line + "\n"; };
        const std::string before = kolv::file::WriteProjectBytes(theApp());
        S().ClearRecord();
        action();
        ASSERT_NE(m_app->Document(), nullptr);
        const std::string after = kolv::file::WriteProjectBytes(theApp());
        // (a)
        if (m_app->Document()->IsModified() != (after != before))
            fault(after != before ? "(a) a change of the saved bytes left the project unmarked"
                                  : "(a) the project was marked, its saved bytes unchanged");
        // (b)
        S().ClearRecord();
        S().OnFileDialog(m_walked);
        Command(ID_FILE_SAVE_AS);
        if (!S().MessageTexts().empty() || m_app->Document()->IsModified())
            fault("(b) Save failed" + (S().MessageTexts().empty() ? "" : ": " + S().MessageTexts().front()));
        else if (kolv::test::ReadBytes(m_walked) != after)
            fault("(b) Save wrote other bytes than the project holds");
        // (c)
        const kolv::test::RunDigest here = Digest();
        Close();
        ASSERT_TRUE(Open(m_walked));
        const kolv::test::RunDigest fresh = Digest();
        if (!(here == fresh)) {
            std::string diff = kolv::test::Differences(here, fresh);
            std::replace(diff.begin(), diff.end(), '\n', ' ');
            fault("(c) the run differs from that of its file opened again: " + diff);
        }
        // What Open held is saved, so that the next action is asked alone.
        if (m_app->Document()->IsModified()) Command(ID_FILE_SAVE);
    }
    // The dialogs the navigator reaches from the open project, found as
    // the user finds them: the button that leads to each, and how each
    // opens by name.
    struct Reached {
        std::string name;
        int via;
        std::optional<fw::OpenedByName> openedAs;
        bool first; // the first window its button opens
    };
    std::vector<Reached> FindReached()
    {
        std::vector<Reached> reached;
        const auto kept = std::make_unique<CQzApp>(theApp());
        fw::DialogArgs args;
        std::set<int> vias;
        for (const fw::DialogProbe& p : fw::WalkDialogs("CModifyInput", args))
            if (p.via != 0) reached.push_back({p.name, p.via, p.openedAs, vias.insert(p.via).second});
        theApp() = *kept;
        for (const Reached& r : reached) {
            const std::string name = r.name;
            Script(name, [this, name](Driver& d) {
                // A sequence touches its dialog once, where it first shows.
                if (m_touches && name == m_target && m_touched.empty()) {
                    m_touched = " ";
                    for (unsigned word : *m_touches)
                        if (d.IsOpen())
                            if (const std::string t = Touch(d, word); !t.empty()) m_touched += t + ", ";
                }
                if (d.IsOpen()) Leave(d, m_leave);
            });
        }
        return reached;
    }

    // --- sequences ---
    // A step of a sequence, as random words that keep a meaning whatever
    // project they meet, so that a sequence with steps left out still
    // plays: a choice by its place in kChoices, a dialog by its place among
    // those the navigator reaches, each touch in it by the kind of control,
    // its place among those of the kind and the value typed.
    struct Step {
        enum Kind { Choice, Dialog, Run, Save } kind = Choice;
        unsigned pick = 0;
        std::vector<unsigned> touches;
        bool cancel = false; // the dialog left by Cancel
    };
    static std::vector<Step> Sequence(unsigned seed)
    {
        std::mt19937 random(seed);
        std::vector<Step> steps(6 + random() % 7);
        for (Step& s : steps) {
            const unsigned kind = random() % 20;
            s.kind = kind < 7 ? Step::Choice : kind < 15 ? Step::Dialog : kind < 18 ? Step::Run : Step::Save;
            s.pick = random();
            if (s.kind != Step::Dialog) continue;
            s.touches.resize(1 + random() % 3);
            for (unsigned& t : s.touches) t = random();
            s.cancel = random() % 6 == 0;
        }
        return steps;
    }
    // What a value typed into an edit may be: for a number the dialog
    // takes within a range, its ends, just past them, far past them and its
    // middle; else the numbers a user slips into.
    static std::string TypedValue(const std::optional<fw::BoundNumber>& bound, unsigned pick)
    {
        std::vector<double> values = {0.0, -1.0, 1e12, 0.01, 6.0};
        if (bound && bound->least < bound->most) {
            const double lo = bound->least, hi = bound->most;
            const double past = std::max(1e-3, (hi - lo) * 1e-3);
            values = {lo, hi, lo - past, hi + past, 1e12, -1e12, (lo + hi) / 2};
        }
        return fw::Format("%.15g", values[pick % values.size()]);
    }
    // One touch of the open dialog, as a user makes it; what it was, told
    // for the sequence ("" when the dialog offers nothing of its kind).
    static std::string Touch(Driver& d, unsigned word)
    {
        std::vector<const fw::Control*> of[4]; // edits, presses, lists, tables
        for (const auto& c : d.Dialog().Controls()) {
            const int id = c->GetDlgCtrlID();
            if (id == 0 || !d.IsVisible(id) || !d.IsEnabled(id)) continue;
            using K = fw::ControlKind;
            const K kind = c->Kind();
            if (kind == K::Edit && !c->IsReadOnly()) of[0].push_back(c.get());
            else if ((c->IsButton() || kind == K::CheckBox || kind == K::Radio) && id != fw::IDOK && id != fw::IDCANCEL)
                of[1].push_back(c.get());
            else if (kind == K::ComboBox && c->HasStyle(fw::st::DropList) && c->GetCount() > 0)
                of[2].push_back(c.get());
            else if (kind == K::GridControl && c->GetGrid()) of[3].push_back(c.get());
        }
        // Typing comes first: half the touches, then presses.
        const unsigned kinds[] = {0, 0, 1, 2, 3, 0};
        const std::vector<const fw::Control*>& candidates = of[kinds[word % 6]];
        if (candidates.empty()) return "";
        const fw::Control& c = *candidates[(word / 6) % candidates.size()];
        const int id = c.GetDlgCtrlID();
        const unsigned value = word / 6 / 97;
        const std::string what = std::to_string(id) + " \"" + fw::LabelOf(d.Dialog(), id) + "\"";
        switch (kinds[word % 6]) {
        case 0: {
            const std::string typed = TypedValue(d.Dialog().BoundNumberOf(id), value);
            d.Type(id, typed);
            return "type " + typed + " into " + what;
        }
        case 1: d.Click(id); return "press " + what;
        case 2: {
            const int index = static_cast<int>(value % c.GetCount());
            d.PickFromList(id, index);
            return "pick item " + std::to_string(index) + " of " + what;
        }
        default: {
            // A cell the user types into, on a row that holds data or the one after.
            const fw::Grid& grid = *c.GetGrid();
            const int rows = std::min(grid.MaxRows(), grid.LastDataRow() + 1), cols = grid.MaxCols();
            static const char* const kCells[] = {"6", "0", "-1", "1e12", "0.01", "100", "2"};
            const std::string typed = kCells[value % std::size(kCells)];
            for (int k = 0; rows > 0 && cols > 0 && k < rows * cols; ++k) {
                const int cell = static_cast<int>((value / 7 + k) % static_cast<unsigned>(rows * cols));
                const int col = 1 + cell % cols, row = 1 + cell / cols;
                if (!grid.TypesInto(col, row) || !grid.TakesText(col, row, typed)) continue;
                d.TypeCell(id, col, row, typed);
                if (d.IsOpen()) d.LeaveCell(id);
                return "type " + typed + " into cell (" + std::to_string(col) + ", " + std::to_string(row) +
                       ") of " + what;
            }
            return "";
        }
        }
    }
    // A fault of a sequence: what kind it is, which stays the same while
    // the sequence is cut down, and what it says.
    struct Fault {
        std::string kind, text;
    };
    // The sequence played from the start: each step, then the project saved
    // and opened in a program started anew. The faults met, in order; the
    // steps as they were played, a line each, in `told`.
    std::vector<Fault> Play(const std::vector<Step>& steps, std::string& told)
    {
        std::vector<Fault> faults;
        const auto fault = [&](const std::string& kind, const std::string& text) {
            faults.push_back({kind, kind + (text.empty() ? "" : ": " + text)});
        };
        told.clear();
        // From the start as it was written, whatever a sequence before left.
        if (m_app->Document()) Close();
        if (m_startBytes.empty()) m_startBytes = kolv::test::ReadBytes(m_start);
        std::ofstream(m_start, std::ios::binary | std::ios::trunc) << m_startBytes;
        EXPECT_TRUE(Open(m_start));
        std::vector<Reached> reached;
        bool reachedKnown = false;
        for (const Step& step : steps) {
            const std::string before = kolv::file::WriteProjectBytes(theApp());
            const bool wasMarked = m_app->Document()->IsModified();
            const std::set<int> chosen = Chosen();
            std::string line;
            S().ClearRecord();
            switch (step.kind) {
            case Step::Choice: {
                const int id = kChoices[step.pick % std::size(kChoices)];
                Driver pm(S(), *Manager());
                line = "choose " + ChoiceCaption(id);
                if (!pm.IsVisible(id) || !pm.IsEnabled(id)) line += " (greyed or hidden)";
                else pm.Click(id);
                reachedKnown = false;
                break;
            }
            case Step::Dialog: {
                if (!reachedKnown) reached = FindReached();
                reachedKnown = true;
                if (reached.empty()) break;
                const Reached& r = reached[step.pick % reached.size()];
                m_target = r.name;
                m_touches = &step.touches;
                m_touched.clear();
                m_leave = step.cancel ? fw::IDCANCEL : fw::IDOK;
                if (r.first) {
                    m_via = r.via;
                    Driver(S(), *Manager()).Click(CStart::kModifyInput);
                    m_via = 0;
                } else if (r.openedAs) {
                    fw::DialogArgs args = r.openedAs->args;
                    args.parent = fw::GetMainWindow();
                    fw::OpenDialog(r.openedAs->className, args);
                }
                line = r.name + ": " + (m_touched.empty() ? "(not shown), " : m_touched) +
                       (step.cancel ? "Cancel" : "OK");
                m_target.clear();
                m_touches = nullptr;
                m_leave = fw::IDOK;
                reachedKnown = false;
                break;
            }
            case Step::Run:
                line = "run";
                Digest();
                break;
            case Step::Save:
                line = "save";
                S().OnFileDialog(m_walked);
                Command(ID_FILE_SAVE_AS);
                if (!S().MessageTexts().empty() || m_app->Document()->IsModified())
                    fault("Save failed", S().MessageTexts().empty() ? "" : S().MessageTexts().front());
                break;
            }
            told += "  " + line + "\n";
            if (!m_app->Document()) {
                fault("the project closed", line);
                return faults;
            }
            const std::string after = kolv::file::WriteProjectBytes(theApp());
            const bool marked = m_app->Document()->IsModified();
            // Save writes the file's name into the project and clears the mark.
            if (step.kind != Step::Save && after != before && !marked)
                fault("a change of the saved bytes left the project unmarked", line);
            if (after == before && marked && !wasMarked)
                fault("the project was marked, its saved bytes unchanged", line);
            if (step.kind == Step::Choice && Chosen() == chosen && after != before)
                fault("a choice that did not take changed the project", line + "\n" + ChangedFields(before, after));
            if (step.kind == Step::Run && after != before)
                fault("the run changed what the project saves", ChangedFields(before, after));
            if (const kolv::file::LoadResult check = kolv::file::CheckProjectBytes(after); !check.ok())
                fault("Save refuses what the session took: " + check.field, line + ": " + check.reason);
        }
        // The project saved, and what the session computes from it...
        S().ClearRecord();
        S().OnFileDialog(m_walked);
        Command(ID_FILE_SAVE_AS);
        if (!S().MessageTexts().empty() || m_app->Document()->IsModified()) {
            fault("Save failed", S().MessageTexts().empty() ? "" : S().MessageTexts().front());
            Close();
            return faults;
        }
        const std::string saved = kolv::test::ReadBytes(m_walked);
        const kolv::test::RunDigest here = Digest();
        // ... against what the file gives a program started anew.
        StartAnew();
        EXPECT_TRUE(Open(m_walked));
        if (const std::string opened = kolv::file::WriteProjectBytes(theApp()); opened != saved)
            fault("Open changed the saved project", ChangedFields(saved, opened));
        const kolv::test::RunDigest fresh = Digest();
        if (here.shown != fresh.shown || here.report != fresh.report)
            fault(here.shown != fresh.shown ? "the run's messages differ from those of the saved file in a new program"
                                            : "the text report differs from that of the saved file in a new program",
                  kolv::test::Differences(here, fresh));
        else if (here.results != fresh.results)
            fault("the results differ from those of the saved file in a new program",
                  kolv::test::Differences(here, fresh));
        Close();
        return faults;
    }
    // The sequence cut down while its first fault stays: each step left out
    // in turn, from the last, and kept out when the fault is met without it.
    std::vector<Step> Minimise(std::vector<Step> steps, const std::string& kind)
    {
        std::string told;
        for (std::size_t k = steps.size(); k-- > 0;) {
            std::vector<Step> fewer = steps;
            fewer.erase(fewer.begin() + static_cast<std::ptrdiff_t>(k));
            const std::vector<Fault> faults = Play(fewer, told);
            if (std::ranges::any_of(faults, [&kind](const Fault& f) { return f.kind == kind; })) steps = fewer;
        }
        return steps;
    }
    // The project closed, and the program ended and started again: no
    // window and no area of the design state kept.
    void StartAnew()
    {
        if (m_app->Document()) Close();
        const std::string program = theApp().m_programFolder;
        m_app.reset();
        ResetAppForTesting();
        theApp().m_programFolder = program;
        m_app = std::make_unique<CQzWinApp>();
        ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    }
    // The choices of the program manager in force: its options checked.
    std::set<int> Chosen()
    {
        std::set<int> on;
        Driver pm(S(), *Manager());
        for (int id : kChoices)
            if (Manager()->GetDlgItem(id) && pm.IsVisible(id) && pm.IsChecked(id)) on.insert(id);
        return on;
    }
    std::string ChoiceCaption(int id)
    {
        const fw::Control* c = Manager()->GetDlgItem(id);
        return "\"" + (c ? c->GetWindowText() : std::to_string(id)) + "\"";
    }
    // The stored fields two saved projects hold differently, a line each.
    static std::string ChangedFields(const std::string& was, const std::string& is)
    {
        auto a = std::make_unique<CQzApp>(), b = std::make_unique<CQzApp>();
        if (!kolv::file::LoadProjectBytes(*a, was).ok() || !kolv::file::LoadProjectBytes(*b, is).ok())
            return "(one does not open)";
        return kolv::test::StoredDifferences(*a, *b);
    }

    std::string m_start, m_walked = m_folder + "/walked.ZIRk";
    std::set<std::string> m_scripted;
    std::string m_faults;
    int m_via = 0;                   // the navigator's button the walk presses
    int m_leave = fw::IDOK;          // how the dialogs it reaches are left
    int m_leaveNavigator = fw::IDOK; // how the navigator is left
    // The dialog a step of a sequence touches, how, and what it did.
    std::string m_target;
    std::string m_startBytes;
    const std::vector<unsigned>* m_touches = nullptr;
    std::string m_touched;
};

TEST_P(ProgramWalk, EveryActionMarksSavesAndRunsAsItsFile)
{
    m_start = WriteStart();

    ASSERT_TRUE(Open(m_start));
    const std::vector<Reached> reached = FindReached();
    // The choices by their captions, for the list of faults.
    std::map<int, std::string> caption;
    for (int id : kChoices)
        if (const fw::Control* c = Manager()->GetDlgItem(id)) caption[id] = "\"" + c->GetWindowText() + "\"";
    Close();

    for (int id : kChoices)
        Walk("the choice " + caption[id], [&] {
            Driver pm(S(), *Manager());
            if (pm.IsVisible(id) && pm.IsEnabled(id)) pm.Click(id);
        });
    for (int leave : {fw::IDOK, fw::IDCANCEL}) {
        const std::string how = leave == fw::IDOK ? " by OK" : " by Cancel";
        m_leaveNavigator = leave;
        m_via = 0;
        Walk("the navigator, left" + how, [&] { Driver(S(), *Manager()).Click(CStart::kModifyInput); });
        // The navigator is left as the dialog was: OK keeps, Cancel undoes.
        m_leave = leave;
        for (const Reached& r : reached) {
            if (r.first) {
                m_via = r.via;
                Walk(r.name + " from the navigator, left" + how,
                     [&] { Driver(S(), *Manager()).Click(CStart::kModifyInput); });
                m_via = 0;
            } else if (r.openedAs) {
                Walk(r.name + " by name, left" + how, [&] {
                    fw::DialogArgs args = r.openedAs->args;
                    args.parent = fw::GetMainWindow();
                    fw::OpenDialog(r.openedAs->className, args);
                });
            }
        }
        m_leave = m_leaveNavigator = fw::IDOK;
    }

    // Sequences: under each method, every dialog the navigator reaches
    // left by OK one after the other, each saved and opened again.
    for (int method : {CStart::kMethodAashto98, CStart::kMethodNcma, CStart::kMethodAashto2002,
                       CStart::kMethodAashto2007, CStart::kMethodFhwa, CStart::kMethodAashto2017,
                       CStart::kMethodStiffness}) {
        const std::string under = "under " + caption[method] + ", ";
        ASSERT_TRUE(Open(m_start));
        GoOn(under + "the choice", [&] {
            Driver pm(S(), *Manager());
            if (pm.IsVisible(method) && pm.IsEnabled(method)) pm.Click(method);
        });
        for (const Reached& r : FindReached())
            if (r.first) {
                m_via = r.via;
                GoOn(under + "then " + r.name + " from the navigator, left by OK",
                     [&] { Driver(S(), *Manager()).Click(CStart::kModifyInput); });
                m_via = 0;
            }
        Close();
    }
    EXPECT_EQ(m_faults, "");
}

// The seeds of the sequences from each start, mixed with the start's name
// so that each start plays its own; fixed, so that every run plays the same.
// KOLV_WALK_SEEDS=N plays seeds 1 to N instead, to look further by hand.
std::vector<unsigned> Seeds(std::vector<unsigned> fixed)
{
    if (const char* n = std::getenv("KOLV_WALK_SEEDS")) {
        fixed.clear();
        for (unsigned k = 1; k <= static_cast<unsigned>(std::atoi(n)); ++k) fixed.push_back(k);
    }
    return fixed;
}
const std::vector<unsigned> kSequenceSeeds = Seeds({1,  2,  3,  4,  5,  6,  7,  8,  9,  10,
                                                     11, 12, 13, 14, 15, 16, 17, 18, 19, 20});
const std::vector<unsigned> kOrderSeeds = Seeds({1, 2, 3, 4, 5, 6, 7, 8});

unsigned SeedOf(const std::string& start, unsigned seed)
{
    unsigned hash = 2166136261u; // FNV-1a
    for (char c : start) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return hash ^ (seed * 2654435761u);
}

TEST_P(ProgramWalk, EverySequenceGivesBackWhatTheSessionComputedAndPrinted)
{
    m_start = WriteStart();
    const std::string start = NameOf({GetParam(), 0});
    std::string failed;
    for (unsigned seed : kSequenceSeeds) {
        const std::vector<Step> steps = Sequence(SeedOf(start, seed));
        std::string told;
        const std::vector<Fault> faults = Play(steps, told);
        if (faults.empty()) continue;
        const std::vector<Step> least = Minimise(steps, faults.front().kind);
        std::string leastTold;
        const std::vector<Fault> again = Play(least, leastTold);
        failed += "sequence seed " + std::to_string(seed) + " from " + start + ": " + faults.front().text +
                  "\n played:\n" + told + " cut down to:\n" + leastTold;
        for (const Fault& f : again) failed += " - " + f.text + "\n";
    }
    if (!failed.empty()) ADD_FAILURE() << failed;
}

// The kinds of choice of the program manager, of each of which one is in force.
const std::vector<std::vector<int>>& ChoiceKinds()
{
    static const std::vector<std::vector<int>> kinds = {
        {CStart::kDesignMode, CStart::kAnalysisMode},
        {CStart::kMethodAashto98, CStart::kMethodNcma, CStart::kMethodAashto2002, CStart::kMethodAashto2007,
         CStart::kMethodFhwa, CStart::kMethodAashto2017, CStart::kMethodStiffness},
        {CStart::kSimple, CStart::kComplex},
        {CStart::kGeogrid, CStart::kGeotextile, CStart::kMetalMat, CStart::kMetalStrip},
        {CStart::kWrapAround, CStart::kFullHeight, CStart::kSegmental, CStart::kBlocks},
        {CStart::kSimplified, CStart::kCoherentGravity},
        {CStart::kTrafficNo, CStart::kTrafficYes},
        {CStart::kUnitsSi, CStart::kUnitsImperial},
        {CStart::kWestern, CStart::kAsianPacific},
    };
    return kinds;
}

// The same final choices made in other orders: where the program manager
// ends with the same options in force, the saved bytes and the run are the
// same; a choice that does not take changes nothing.
TEST_P(ProgramWalk, TheSameFinalChoicesInAnyOrderGiveOneProject)
{
    m_start = WriteStart();
    const std::string start = NameOf({GetParam(), 0});
    std::string failed;
    for (unsigned seed : kOrderSeeds) {
        std::mt19937 random(SeedOf(start, seed));
        const auto shuffle = [&random](std::vector<int> v) {
            for (std::size_t k = v.size(); k > 1; --k) std::swap(v[k - 1], v[random() % k]);
            return v;
        };
        // Three to five kinds, one choice of each.
        std::vector<int> choices;
        std::vector<int> kinds(ChoiceKinds().size());
        for (std::size_t k = 0; k < kinds.size(); ++k) kinds[k] = static_cast<int>(k);
        kinds = shuffle(kinds);
        for (std::size_t k = 0; k < 3 + random() % 3; ++k) {
            const std::vector<int>& kind = ChoiceKinds()[static_cast<std::size_t>(kinds[k])];
            choices.push_back(kind[random() % kind.size()]);
        }
        std::vector<std::vector<int>> orders = {choices, {choices.rbegin(), choices.rend()}};
        for (int k = 0; k < 3; ++k) orders.push_back(shuffle(choices));
        struct Outcome {
            std::string bytes, order;
            kolv::test::RunDigest run;
        };
        std::map<std::set<int>, Outcome> first;
        std::string faults;
        for (const std::vector<int>& order : orders) {
            ASSERT_TRUE(Open(m_start));
            std::string told;
            for (int id : order) {
                told += (told.empty() ? "" : ", ") + ChoiceCaption(id);
                Driver pm(S(), *Manager());
                if (!pm.IsVisible(id) || !pm.IsEnabled(id)) continue;
                const std::set<int> chosen = Chosen();
                const std::string before = kolv::file::WriteProjectBytes(theApp());
                pm.Click(id);
                const std::string refused = "the choice " + ChoiceCaption(id) + " did not take and changed the project";
                if (Chosen() == chosen && kolv::file::WriteProjectBytes(theApp()) != before)
                    faults += refused + " (" + told + ")\n";
            }
            Outcome outcome{kolv::file::WriteProjectBytes(theApp()), told, {}};
            outcome.run = Digest();
            const auto [was, isFirst] = first.emplace(Chosen(), outcome);
            Close();
            if (isFirst) continue;
            if (was->second.bytes != outcome.bytes) {
                faults += "in the orders " + was->second.order + " and " + told + " the project differs:\n" +
                          ChangedFields(was->second.bytes, outcome.bytes);
            }
            else if (!(was->second.run == outcome.run))
                faults += "in the orders " + was->second.order + " and " + told + " the run differs:\n" +
                          kolv::test::Differences(was->second.run, outcome.run);
        }
        if (!faults.empty())
            failed += "order seed " + std::to_string(seed) + " from " + start + ":\n" + faults;
    }
    if (!failed.empty()) ADD_FAILURE() << failed;
}

INSTANTIATE_TEST_SUITE_P(FromEveryStart, ProgramWalk, ::testing::ValuesIn(Starts()), NameOf);

} // namespace
