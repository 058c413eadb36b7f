// The program driven as a user drives it, from every sample and from a new
// project under each method: each choice of the program manager, the
// navigator and each dialog it reaches, left by OK and by Cancel. After
// every action (a) the project is marked exactly when what it would save
// changed, (b) Save succeeds and writes what the project holds, and (c) a
// run gives the results the saved file gives when it is opened again in a
// fresh program (the project closed, the file read as File Open reads it).

#include "WalkSession.h"

#include "examples/SampleProjects.h"
#include "framework/ui/Control.h"
#include "framework/ui/DialogProbe.h"
#include "framework/ui/DialogRegistry.h"
#include "projectfile/ProjectFile.h"
#include "state/Codes.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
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
    void Open(const std::string& path)
    {
        OpenFromMenu(path);
        ASSERT_NE(m_app->Document(), nullptr);
    }
    void Close()
    {
        if (m_app->Document()->IsModified()) S().OnAnyMessageBox(fw::IDNO);
        Command(ID_FILE_CLOSE);
        ASSERT_EQ(m_app->Document(), nullptr);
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
        Open(m_start);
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
        Open(m_walked);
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
        for (const Reached& r : reached) Script(r.name, [this](Driver& d) { Leave(d, m_leave); });
        return reached;
    }

    kolv::test::MemoryFolder m_memory{"walk"};
    std::string m_folder = m_memory.Path();
    std::string m_start, m_walked = m_folder + "/walked.ZIRk";
    std::set<std::string> m_scripted;
    std::string m_faults;
    int m_via = 0;                   // the navigator's button the walk presses
    int m_leave = fw::IDOK;          // how the dialogs it reaches are left
    int m_leaveNavigator = fw::IDOK; // how the navigator is left
};

TEST_P(ProgramWalk, EveryActionMarksSavesAndRunsAsItsFile)
{
    m_start = WriteStart();

    Open(m_start);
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
        Open(m_start);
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

INSTANTIATE_TEST_SUITE_P(FromEveryStart, ProgramWalk, ::testing::ValuesIn(Starts()), NameOf);

} // namespace
