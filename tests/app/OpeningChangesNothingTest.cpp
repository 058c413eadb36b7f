// Opening a dialog changes nothing the project saves: every dialog the
// input navigator reaches, on every sample and on samples holding what a
// file may hold and no sample does, opened as the program opens it, looked
// into and left with Cancel (or its close box where it has none), leaves
// the saved bytes as they were. A correction the program must make is made
// where its cause is chosen, or at Open, where it is named; a dialog may
// show a value it derives, but stores it only at its OK. (The navigator
// dropped the water under the Stiffness Method, put option B of the
// Coherent Gravity Method back to A and forgot the old allowable strength
// as it opened; the reinforcement dialogs of a superimposed wall put the
// optimal spacing back to equal; the source of F* made the interaction
// values the user's; the abutment's footing button stored the abutment's
// unconfirmed vertical load: none of it was marked or undone by Cancel.)

#include "SampleSession.h"

#include "examples/SampleProjects.h"
#include "framework/ui/Control.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/DialogProbe.h"
#include "framework/ui/DialogRegistry.h"
#include "framework/ui/MessageBox.h"
#include "projectfile/ProjectFile.h"
#include "state/Codes.h"

#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using fw::headless::Driver;
using kolv::test::S;

// The special-structure selector's abutment button is the choice of that
// structure, not only its opener: choosing it sets where the depth of the
// abutment's profiles is measured from, as choosing a method does.
constexpr std::string_view kChosenByAButton = "m_depthFromRoadway:";

// The user who looks into every window and changes nothing: in each dialog
// shown, whoever opened it, each button that leads to a window of input is
// pressed (fw::Dialog::OpensWindow) and the dialog is left with Cancel, or
// its close box where it has none. Messages take their default answer.
// What the project would save is compared as each dialog opens, with what
// it was before the press or opening that brought it, and as it closes,
// with what it was as it opened: a difference is written down under the
// dialog's name.
class LookAndCancel : public fw::headless::Session {
public:
    LookAndCancel() { AllowUnscripted(true); }
    std::string written;

    // Opens `className` as the program opens it, with `args`.
    void Open(const std::string& className, fw::DialogArgs args)
    {
        Mark();
        args.parent = nullptr;
        fw::OpenDialog(className, args);
    }

    void RunModal(fw::Dialog& dlg) override
    {
        if (dlg.GetMessageNumber() == 0 && !dlg.HasEnded()) {
            const std::string name(dlg.GetTemplate().name);
            Compare(name + " as it opened");
            OnDialog(name, [this, name](Driver& d) { Look(d, name); });
        }
        HeadlessBackend::RunModal(dlg);
    }

private:
    void Mark()
    {
        m_bytes = kolv::file::WriteProjectBytes(theApp());
        m_state = std::make_unique<CQzApp>(theApp());
    }
    void Compare(const std::string& when)
    {
        if (kolv::file::WriteProjectBytes(theApp()) != m_bytes) {
            std::istringstream lines(kolv::test::StoredDifferences(*m_state, theApp()));
            std::string other;
            for (std::string line; std::getline(lines, line);)
                if (!line.starts_with(kChosenByAButton)) other += line + "\n";
            if (!other.empty()) written += when + ":\n" + other;
        }
        Mark();
    }

    void Look(Driver& d, const std::string& name)
    {
        // A note that opens its own opener again is left at once.
        const bool again = m_open.contains(name);
        m_open.insert(name);
        auto opened = std::make_unique<CQzApp>(theApp());
        const std::string openedBytes = kolv::file::WriteProjectBytes(theApp());
        if (!again) {
            std::vector<int> ids;
            for (const auto& c : d.Dialog().Controls()) {
                const int id = c->GetDlgCtrlID();
                if (c->Kind() == fw::ControlKind::Radio && c->GetCheck() != fw::BST_CHECKED) continue;
                if (c->Kind() != fw::ControlKind::Radio && !c->IsButton()) continue;
                if (id <= 0 || id == fw::IDOK || id == fw::IDCANCEL || !d.Dialog().OpensWindow(id)) continue;
                ids.push_back(id);
            }
            for (int id : ids) {
                if (!d.IsOpen()) break;
                if (!d.IsVisible(id) || !d.IsEnabled(id)) continue;
                Mark();
                d.Click(id);
            }
        }
        m_bytes = openedBytes;
        m_state = std::move(opened);
        if (d.IsOpen()) {
            if (d.Dialog().GetDlgItem(fw::IDCANCEL) && d.IsVisible(fw::IDCANCEL) && d.IsEnabled(fw::IDCANCEL))
                d.Click(fw::IDCANCEL);
            if (d.IsOpen()) d.Close();
        }
        Compare(name + ", looked into and left with Cancel");
        if (!again) m_open.erase(name);
    }

    std::string m_bytes;
    std::unique_ptr<CQzApp> m_state;
    std::set<std::string> m_open;
};

// A sample with what its file may hold that no sample holds.
struct Variant {
    const char* sample;
    const char* what;
    std::function<void(CQzApp&)> set;
};
const Variant kVariants[] = {
    {"seismic_stiffness.ZIRk", "water in its file", [](CQzApp& a) { a.m_waterExists = 1; }},
    {"superimposed.ZIRk", "optimal spacing", [](CQzApp& a) { a.m_spacingOption = SPACING_OPTIMAL_SINGLE; }},
    {"superimposed.ZIRk", "metal mats, optimal spacing",
     [](CQzApp& a) {
         a.m_reinforcementKind = REINF_METAL_MAT;
         a.m_spacingOption = SPACING_OPTIMAL_SINGLE;
     }},
    {"geogrid_wall.ZIRk", "several types", [](CQzApp& a) { a.m_spacingOption = SPACING_MULTIPLE; }},
    {"seismic_lrfd.ZIRk", "Coherent Gravity, option B of another method",
     [](CQzApp& a) {
         a.m_internalMethod = INTERNAL_COHERENT_GRAVITY;
         a.m_cgmOption = CGM_OPTION_B;
     }},
    // The bearing factors as option B ties them, EQ of internal stability not yet.
    {"seismic_lrfd.ZIRk", "AASHTO 2017-2020, Coherent Gravity, option B",
     [](CQzApp& a) {
         a.m_designMethod = METHOD_AASHTO_2017;
         a.m_internalMethod = INTERNAL_COHERENT_GRAVITY;
         a.m_cgmOption = CGM_OPTION_B;
         a.m_lfEqInternal = 1.2;
         a.m_lfEvInternal = a.m_lfEvBearingStatic = 1.3;
         a.m_lfEvBearingSeismic = 1.0;
     }},
    {"seismic_aashto_2017.ZIRk", "polyester straps, default interaction values",
     [](CQzApp& a) {
         a.m_strapFStarSource = FSTAR_STRAP_EXPERIMENTAL;
         a.m_interactionValueSource = INTERACTION_DEFAULT_VALUES;
     }},
    {"geogrid_wall.ZIRk", "the allowable strength of ANALYSIS", [](CQzApp& a) { a.m_allowableStrengthInputAnl = 1; }},
};

class OpeningChangesNothing : public kolv::test::RunSession {
protected:
    // What opening each dialog the navigator reaches wrote, and what any
    // of them left with Cancel wrote, a line per stored field under where
    // it was found ("" when nothing was).
    std::string WrittenByLooking(const std::string& what)
    {
        const auto kept = std::make_unique<CQzApp>(theApp());
        std::vector<fw::DialogProbe> reached;
        {
            fw::DialogArgs args;
            reached = fw::WalkDialogs("CModifyInput", args, fw::Pressing::Openers);
        }
        theApp() = *kept;
        // Each dialog opened by its class name, the first of a chain and
        // those after it; what their buttons open is looked into from them.
        std::set<std::string> opened;
        std::string found;
        for (const fw::DialogProbe& p : reached) {
            if (!p.openedAs || !opened.insert(p.openedAs->className + "|" + p.name).second) continue;
            LookAndCancel user;
            user.Open(p.openedAs->className, p.openedAs->args);
            if (!user.written.empty()) found += what + ", from " + p.openedAs->className + ", " + user.written;
            theApp() = *kept;
        }
        EXPECT_GE(opened.size(), 5u) << what; // the navigator and the first of its chains at least
        return found;
    }
};

TEST_F(OpeningChangesNothing, EveryDialogTheNavigatorReachesLeftWithCancel)
{
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    S().AllowUnscripted(true); // the notes of the program manager at Open
    std::string found;
    for (const examples::SampleProject& sample : examples::SampleProjects()) {
        SCOPED_TRACE(sample.file);
        OpenFromMenu(kolv::test::ExamplesFolder() + sample.file);
        ASSERT_NE(m_app->Document(), nullptr);
        found += WrittenByLooking(sample.file);
        Close();
    }
    for (const Variant& v : kVariants) {
        const std::string what = std::string(v.sample) + ", " + v.what;
        SCOPED_TRACE(what);
        OpenFromMenu(kolv::test::SaveChangedSample(v.sample, v.set, m_root, "variant_"));
        ASSERT_NE(m_app->Document(), nullptr);
        found += WrittenByLooking(what);
        Close();
    }
    EXPECT_EQ(found, "");
}

} // namespace
