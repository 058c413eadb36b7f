// Every sample of examples/ passes OK in every input dialog it reaches, as
// it stands: the navigator opened from the program manager, and in every
// dialog that opens from there on, whoever opened it, each button pressed
// that opens a further window (the navigator's chains, NEXT, "View/Modify",
// I.P., the Note buttons) and each chosen radio chosen again, then OK. No
// message may appear. (examples/geotextile_wall.ZIRk's terrain stratum had
// phi 0 and c 0, and its editor's OK gave Error 324 without any change by
// the user.)
//
// The same walk, with OK and with Cancel, in the sample's own units and in
// the other system, with the facings no sample has and with the choices
// behind which further dialogs open, leaves the saved project as it was: a
// dialog left untouched stores nothing new, to the last bit.

#include "SampleSession.h"

#include "examples/SampleProjects.h"
#include "framework/ui/Control.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/MessageBox.h"
#include "manager/navigator/NavigatorRouting.h"
#include "projectfile/ProjectFile.h"
#include "state/Codes.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <set>
#include <span>
#include <sstream>
#include <string_view>

namespace {

using fw::headless::Driver;

constexpr const char* kNavigator = "IDD_MODIFY_INPUT";

// KOLV_WALK_TRACE=1 in the environment: the walk tells on the standard
// error stream which dialog it opens, which button it presses and what each
// dialog it leaves wrote, to find the dialog behind a difference.
bool Tracing() { return std::getenv("KOLV_WALK_TRACE") != nullptr; }

// The user of the walk. In every dialog shown, whoever opened it, the walk
// presses each push button and chooses again each chosen radio that the
// dialog says leads to a window of input (fw::Dialog::OpensWindow), as the
// reading of the dialogs does, so that every such window is walked in turn
// (the navigator's chains, NEXT, "View/Modify", I.P.), then leaves the
// dialog untouched with OK or Cancel. A
// numbered message or a message box shown as a dialog is left is a
// refusal; one a button brought (a note) is not. A dialog of a chain the
// navigator opens that the walk did not reach is a fault too.
class DialogWalk : public fw::headless::Session {
public:
    DialogWalk() { AllowUnscripted(true); } // the numbered messages take their default answer
    bool leaveWithOk = true;
    std::vector<std::string> refusals;
    std::set<std::string> walked;   // resource names
    std::set<std::string> expected; // of the chains behind the navigator's buttons the walk pressed

    // The dialogs of `expected` the walk did not reach (with OK only: Cancel ends a chain).
    std::string NotWalked() const
    {
        std::string out;
        if (!leaveWithOk) return out;
        for (const std::string& name : expected)
            if (!walked.contains(name)) out += name + " was opened by the navigator but not walked\n";
        return out;
    }
    void Clear()
    {
        refusals.clear();
        walked.clear();
        expected.clear();
    }

    void RunModal(fw::Dialog& dlg) override
    {
        if (dlg.GetMessageNumber() != 0) {
            if (Leaving())
                refusals.push_back(std::string(dlg.GetTemplate().name) + " No." +
                                   std::to_string(dlg.GetMessageNumber()) + ": " + dlg.GetMessageText());
        } else if (!dlg.HasEnded()) {
            OnDialog(std::string(dlg.GetTemplate().name), [this](Driver& d) { Walk(d); });
        }
        HeadlessBackend::RunModal(dlg);
    }
    int ShowMessageBox(const fw::MessageBoxRequest& request) override
    {
        if (Leaving()) refusals.push_back("message box: " + request.text);
        // Close's question, should one come, is answered No; any other
        // message takes its default answer.
        const std::vector<int> buttons = request.Buttons();
        const bool no = m_open.empty() && std::ranges::find(buttons, fw::IDNO) != buttons.end();
        OnMessageBox(request.text, no ? fw::IDNO : request.DefaultButton());
        return HeadlessBackend::ShowMessageBox(request);
    }

private:
    bool Leaving() const { return !m_open.empty() && m_open.back().leaving; }
    std::string Indent() const { return std::string(m_open.size() * 2, ' '); }

    void Walk(Driver& d)
    {
        const std::string name(d.Dialog().GetTemplate().name);
        if (Tracing()) std::cerr << Indent() << "open " << name << "\n";
        walked.insert(name);
        // A note that opens its own opener again is left at once.
        const bool again = std::ranges::any_of(m_open, [&](const Open& o) { return o.name == name; });
        m_open.push_back({name, false});
        if (name == kNavigator) ExpectChains(d);
        if (!again) PressButtons(d, name);
        m_open.back().leaving = true;
        std::unique_ptr<CQzApp> before;
        if (Tracing()) before = std::make_unique<CQzApp>(theApp());
        if (d.IsOpen()) Leave(d, name);
        if (before) {
            const std::string written = kolv::test::StoredDifferences(*before, theApp());
            if (!written.empty()) std::cerr << Indent() << name << " wrote:\n" << written;
        }
        m_open.pop_back();
    }

    // What the navigator's buttons open, as its routing says.
    void ExpectChains(Driver& d)
    {
        const navigator::NavigatorCase c = navigator::CaseFromApp(theApp());
        for (navigator::NavButton b : navigator::kAllButtons) {
            const int id = navigator::ButtonId(b);
            const fw::Control* button = d.Dialog().GetDlgItem(id);
            if (!button || !d.IsVisible(id) || !d.IsEnabled(id)) continue;
            // A radio opens its dialog when the walk chooses it again, if chosen.
            if (button->Kind() == fw::ControlKind::Radio && button->GetCheck() != fw::BST_CHECKED) continue;
            const std::vector<navigator::DialogStep> chain =
                b == navigator::NavButton::Facia ? navigator::FacingChain(c, theApp().m_facingDatabaseName)
                                                 : navigator::RouteButton(c, b);
            for (const navigator::DialogStep& step : chain) expected.insert(std::string(step.resourceName));
        }
    }

    void PressButtons(Driver& d, const std::string& name)
    {
        std::vector<int> ids;
        for (const auto& c : d.Dialog().Controls()) {
            const int id = c->GetDlgCtrlID();
            if (c->Kind() == fw::ControlKind::Radio && c->GetCheck() != fw::BST_CHECKED) continue;
            if (c->Kind() != fw::ControlKind::Radio && !c->IsButton()) continue;
            if (id <= 0 || id == fw::IDOK || id == fw::IDCANCEL || !d.Dialog().OpensWindow(id)) continue;
            ids.push_back(id);
        }
        for (int id : ids) {
            if (!d.IsOpen()) {
                refusals.push_back(name + ": a button ended the dialog");
                return;
            }
            if (!d.IsVisible(id) || !d.IsEnabled(id)) continue;
            if (Tracing()) std::cerr << Indent() << "press " << id << " \"" << d.Text(id) << "\"\n";
            d.Click(id);
        }
    }

    void Leave(Driver& d, const std::string& name)
    {
        const auto usable = [&d](int id) { return d.Dialog().GetDlgItem(id) && d.IsVisible(id) && d.IsEnabled(id); };
        if (leaveWithOk && usable(fw::IDOK)) {
            d.SetFocus(fw::IDOK);
            d.Click(fw::IDOK);
            if (d.IsOpen()) refusals.push_back(name + " stayed open after OK");
        } else if (!leaveWithOk && usable(fw::IDCANCEL)) {
            d.Click(fw::IDCANCEL);
        }
        if (d.IsOpen()) d.Close();
    }

    struct Open {
        std::string name;
        bool leaving;
    };
    std::vector<Open> m_open;
};

using SampleDialogs = kolv::test::RunSession;

TEST_F(SampleDialogs, EachSamplePassesOkInEveryInputDialogItReaches)
{
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    DialogWalk walk;
    for (const examples::SampleProject& sample : examples::SampleProjects()) {
        SCOPED_TRACE(sample.file);
        OpenFromMenu(kolv::test::ExamplesFolder() + sample.file); // the program manager's notes take their default
        ASSERT_NE(m_app->Document(), nullptr);
        CStart* manager = Manager();
        ASSERT_NE(manager, nullptr);
        walk.Clear();
        Driver(walk, *manager).Click(CStart::kModifyInput);
        EXPECT_TRUE(walk.walked.contains(kNavigator));
        EXPECT_EQ(walk.refusals, std::vector<std::string>{});
        EXPECT_EQ(walk.NotWalked(), "");
        Command(ID_FILE_CLOSE);
        ASSERT_EQ(m_app->Document(), nullptr);
    }
}

// A stored field that an untouched dialog writes all the same, and why.
struct Written {
    const char* field; // as the project file names it, without an index
    const char* why;
};

// What the dialogs write on OK whatever the user did.
const Written kOkWrites[] = {
    {"m_projectDateTime", "the identification dialog shows an empty date as the current one, and OK keeps it"},
    {"m_terrainToePoint", "the first terrain layer's OK stores the toe point its drawing found"},
    {"m_terrainCrestPoint", "the first terrain layer's OK stores the crest point its drawing found"},
    {"m_seismicFstarPercent", "under NCMA the seismicity dialogs set the greyed F* to 100 and OK stores it"},
    {"m_abutEfLrfd", "the abutment dialog's OK stores the eccentricity ef it computes"},
    {"m_abutEfAsd", "the abutment dialog's OK stores the eccentricity ef it computes"},
    {"m_hasStripLoad", "the abutment dialog's OK stores its vertical load as the wall's strip load"},
};

// What the buttons the walk clicks write, whether OK or Cancel follows.
const Written kClicksWrite[] = {
    {"m_depthFromRoadway", "the selector's abutment button sets where the depth is measured from"},
};

std::string FieldOf(const std::string& line) { return line.substr(0, line.find_first_of("[:")); }

bool Listed(std::span<const Written> list, const std::string& field)
{
    return std::ranges::any_of(list, [&](const Written& w) { return field == w.field; });
}

// The lines of `differences` that no list names.
std::string Unexpected(const std::string& differences, bool ok)
{
    std::istringstream in(differences);
    std::string out;
    for (std::string line; std::getline(in, line);) {
        const std::string field = FieldOf(line);
        if ((ok && Listed(kOkWrites, field)) || Listed(kClicksWrite, field)) continue;
        out += line + "\n";
    }
    return out;
}

// The facings of the program manager, by the code it stores.
struct Facing {
    int code;
    int radio;
};
constexpr Facing kFacings[] = {{FACING_WRAP_AROUND, CStart::kWrapAround},
                               {FACING_FULL_HEIGHT_PRECAST, CStart::kFullHeight},
                               {FACING_SEGMENTAL_PANELS, CStart::kSegmental},
                               {FACING_MODULAR_BLOCKS, CStart::kBlocks}};

// The facing chain the navigator's FACIA opens for `app` with its facing
// `code`, by class names ("": none).
std::string FacingChainOf(CQzApp app, int code)
{
    app.m_facingType = app.m_facingTypeAnl = code;
    const navigator::NavigatorCase c = navigator::CaseFromApp(app);
    std::string chain;
    for (const navigator::DialogStep& step : navigator::FacingChain(c, navigator::FacingLabelOf(c).label))
        chain += std::string(step.className) + " ";
    return chain;
}

// A sample with choices that the walk, leaving every field as it is, would
// not make: the choices behind which further dialogs open (a chosen radio
// chosen again opens its dialog), written as a project of its own.
struct Choice {
    const char* sample;
    const char* what;
    void (*set)(CQzApp&);
};
const Choice kChoices[] = {
    {"geogrid_wall.ZIRk", "Ka by Coulomb, q-ult given",
     [](CQzApp& a) {
         a.m_kaMethod = KA_COULOMB;
         a.m_foundationWaterOption = FOUNDATION_QULT_GIVEN;
     }},
    {"seismic_asd_imperial.ZIRk", "displacement-based Kh", [](CQzApp& a) { a.m_externalKhOption = EXT_KH_DISPLACEMENT; }},
    {"seismic_asd_imperial.ZIRk", "Kae by the constrained wedge",
     [](CQzApp& a) { a.m_kaeMethod = KAE_MO_CONSTRAINED_WEDGE; }},
    {"seismic_lrfd.ZIRk", "displacement-based Kh", [](CQzApp& a) { a.m_externalKhOption = EXT_KH_DISPLACEMENT; }},
    {"seismic_aashto_2017.ZIRk", "Kh of the appendix, Ka and Kae by the constrained wedge",
     [](CQzApp& a) {
         a.m_khEmpirical = 1;
         a.m_externalKhOption = EXT_KH_DISPLACEMENT_2020;
         a.m_seismic2020Source = SEISMIC_2020_APPENDIX;
         a.m_kaKaeMethod = KAKAE_CONSTRAINED_WEDGE;
     }},
    {"seismic_aashto_2017.ZIRk", "experimental F*", [](CQzApp& a) { a.m_interactionValueSource = INTERACTION_EXPERIMENTAL_FSTAR; }},
    {"seismic_aashto_2017.ZIRk", "polyester straps", [](CQzApp& a) { a.m_strapFStarSource = FSTAR_STRAP_EXPERIMENTAL; }},
};

// One walk's project: a sample, with another facing chosen in the program
// manager (0: its own) or from a file of its own.
struct Project {
    std::string path;
    std::string what;
    int facingRadio = 0;
};

TEST_F(SampleDialogs, UntouchedOkOrCancelInEveryInputDialogKeepsEverySampleAsSaved)
{
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    DialogWalk walk;
    // Each sample as it stands, then with each other facing whose chain of
    // facing and connection dialogs no walk has taken yet, chosen in the
    // program manager as the user chooses it (no sample has modular blocks
    // but the NCMA one), then the samples of kChoices. Cancel ends a chain
    // at its first dialog, which a sample as it stands has shown already:
    // the others are left with OK only.
    std::vector<Project> projects;
    std::size_t asTheyStand = 0;
    std::set<std::string> chains;
    for (const examples::SampleProject& sample : examples::SampleProjects()) {
        const std::string path = kolv::test::ExamplesFolder() + sample.file;
        CQzApp project = theApp();
        ASSERT_TRUE(kolv::file::LoadProject(project, path).ok());
        const int own = project.m_mode == MODE_DESIGN ? project.m_facingType : project.m_facingTypeAnl;
        chains.insert(FacingChainOf(project, own));
        projects.insert(projects.begin() + asTheyStand++, {path, sample.file});
        for (const Facing& f : kFacings) {
            const std::string chain = FacingChainOf(project, f.code);
            if (f.code != own && !chain.empty() && chains.insert(chain).second)
                projects.push_back({path, std::string(sample.file) + ", facing " + std::to_string(f.code), f.radio});
        }
    }
    for (const Choice& c : kChoices) {
        CQzApp project = theApp();
        ASSERT_TRUE(kolv::file::LoadProject(project, kolv::test::ExamplesFolder() + c.sample).ok());
        c.set(project);
        const std::string path = m_root + "/choice" + std::to_string(projects.size()) + ".ZIRk";
        ASSERT_TRUE(kolv::file::SaveProject(project, path).ok);
        projects.push_back({path, std::string(c.sample) + ", " + c.what});
    }

    std::string found;
    std::set<std::string> walked;
    int at = 0;
    for (std::size_t k = 0; k < projects.size(); ++k)
        for (bool otherUnits : {false, true})
            for (bool ok : {true, false}) {
                if (!ok && k >= asTheyStand) continue;
                const Project& p = projects[k];
                const std::string what = p.what + (otherUnits ? ", other units" : ", own units") + (ok ? ", OK" : ", Cancel");
                SCOPED_TRACE(what);
                OpenFromMenu(p.path);
                ASSERT_NE(m_app->Document(), nullptr);
                CStart* manager = Manager();
                ASSERT_NE(manager, nullptr);
                Driver pm(walk, *manager);
                if (p.facingRadio) pm.Click(p.facingRadio);
                if (otherUnits)
                    pm.Click(theApp().m_unitSystem == UNITS_IMPERIAL ? CStart::kUnitsSi : CStart::kUnitsImperial);
                // Saved under one name before and after: the file holds its path.
                const std::string path = m_root + "/walk" + std::to_string(at++) + ".ZIRk";
                // Saved twice: a project whose unit labels were never chosen
                // is saved with -1, which the save then settles as 0.
                walk.OnFileDialog(path);
                Command(ID_FILE_SAVE_AS);
                Command(ID_FILE_SAVE);
                const std::string was = kolv::test::ReadBytes(path);
                const CQzApp saved = theApp();

                walk.leaveWithOk = ok;
                walk.Clear();
                if (Tracing()) std::cerr << "walk " << what << "\n";
                pm.Click(CStart::kModifyInput);
                walked.insert(walk.walked.begin(), walk.walked.end());
                found += walk.NotWalked();
                for (const std::string& r : walk.refusals) found += what + ": " + r + "\n";

                std::filesystem::remove(path);
                Command(ID_FILE_SAVE);
                ASSERT_TRUE(std::filesystem::exists(path));
                const std::string differences = kolv::test::StoredDifferences(saved, theApp());
                const std::string unexpected = Unexpected(differences, ok);
                if (!unexpected.empty()) found += what + ":\n" + unexpected;
                else if (differences.empty()) {
                    const std::string is = kolv::test::ReadBytes(path);
                    const auto byte = std::ranges::mismatch(was, is).in1 - was.begin();
                    if (was != is) found += what + ": the saved bytes differ from byte " + std::to_string(byte) + "\n";
                }

                Command(ID_FILE_CLOSE);
                ASSERT_EQ(m_app->Document(), nullptr);
            }
    EXPECT_EQ(found, "");
    // What no walk reached before: the connection dialogs of the facing
    // chains, the interaction input of the polyester straps, the user's F*
    // table, and the dialogs behind the seismicity's and the earth
    // pressure's choices.
    for (const char* name : {"IDD_GEOGRID_CRultCRcr", "IDD_GEOGRID_CRultCRcr_2020",
                             "IDD_INTERACTION_TAVO_INPUT", "IDD_USER_INPUT_FSTAR", "IDD_SEISMIC_EXTERN",
                             "IDD_SEISMIC_EXTERN_LRFD", "IDD_SEISMIC_EXTERN_LRFD_2020", "IDD_DELTA_COULOMB",
                             "IDD_PRESUMPT_Qult"})
        EXPECT_TRUE(walked.contains(name)) << name;
    if (Tracing())
        for (const std::string& name : walked) std::cerr << "walked " << name << "\n";
}

} // namespace
