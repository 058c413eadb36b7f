// The reading of the dialogs at Open and at each run is whole: every
// dialog that refuses anything (a range, a check of its own) is read for
// every project that reaches it. The dialogs are found as the user finds
// them (the navigator walked, every button that says it leads to a window
// of input pressed); this test keeps those marks honest. It finds every
// dialog that refuses anything from every dialog the program registers,
// pressing every button there is, and asks that the reading of some
// project, among the samples and the choices behind which further dialogs
// open, reads it: a button that opens such a dialog without saying so
// fails it. (Before,
// the reading read a list kept by hand: the strata editors, the design
// area of a metal wall of equal spacing and the targets of the ideal
// values were missing from it, and dropping the embedment dialog from it
// left every test green.) Over the samples and a table of values the
// dialogs refuse, it asks too that every refusal an OK makes is one of
// its dialog's list of checks: a check written in an OK outside the list
// fails it.

#include "SampleSession.h"

#include "examples/SampleProjects.h"
#include "framework/core/Text.h"
#include "framework/ui/Control.h"
#include "framework/ui/DialogRegistry.h"
#include "manager/run/ReachedDialogChecks.h"
#include "projectfile/ProjectFieldPlaces.h"
#include "state/Codes.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>

namespace {

using kolv::test::S;

// A sample with the choices behind which further dialogs open.
struct Variant {
    const char* sample;
    const char* what;
    std::function<void(CQzApp&)> set;
};

void Facing(CQzApp& a, int code) { a.m_facingType = a.m_facingTypeAnl = code; }

// Strata #3 to #5 below the sample's second, 1 m apart, of its soil.
void FiveStrata(CQzApp& a)
{
    a.m_terrainLastLayer = 4;
    double* const x[] = {a.m_stratum3X, a.m_stratum4X, a.m_stratum5X};
    double* const y[] = {a.m_stratum3Y, a.m_stratum4Y, a.m_stratum5Y};
    double* const gamma[] = {&a.m_stratum3Gamma, &a.m_stratum4Gamma, &a.m_stratum5Gamma};
    double* const phi[] = {&a.m_stratum3Phi, &a.m_stratum4Phi, &a.m_stratum5Phi};
    double* const c[] = {&a.m_stratum3Cohesion, &a.m_stratum4Cohesion, &a.m_stratum5Cohesion};
    for (int k = 0; k < 3; ++k) {
        for (int i = 0; i < 11; ++i) {
            x[k][i] = a.m_stratum2X[i];
            y[k][i] = a.m_stratum2Y[i] - (k + 1.0);
        }
        *gamma[k] = a.m_stratum2Gamma;
        *phi[k] = a.m_stratum2Phi;
        *c[k] = a.m_stratum2Cohesion;
    }
}

const Variant kVariants[] = {
    {"geogrid_wall.ZIRk", "Ka by Coulomb", [](CQzApp& a) { a.m_kaMethod = KA_COULOMB; }},
    {"geogrid_wall.ZIRk", "every load",
     [](CQzApp& a) { a.m_hasStripLoad = a.m_hasIsolatedLoad = a.m_hasPointLoad = a.m_hasHorizontalLoad = 1; }},
    {"geogrid_wall.ZIRk", "several types", [](CQzApp& a) { a.m_spacingOption = SPACING_MULTIPLE; }},
    {"geogrid_wall.ZIRk", "optimal spacing", [](CQzApp& a) { a.m_spacingOption = SPACING_OPTIMAL_SINGLE; }},
    {"geogrid_wall.ZIRk", "connection by CRu and CRs", [](CQzApp& a) { a.m_useConnectionCRultCRcr = 0; }},
    {"geogrid_wall.ZIRk", "AASHTO 2007", [](CQzApp& a) { a.m_designMethod = METHOD_AASHTO_2007; }},
    {"geogrid_wall.ZIRk", "AASHTO 2007, several types",
     [](CQzApp& a) {
         a.m_designMethod = METHOD_AASHTO_2007;
         a.m_spacingOption = SPACING_MULTIPLE;
     }},
    {"geotextile_wall.ZIRk", "DESIGN", [](CQzApp& a) { a.m_mode = MODE_DESIGN; }},
    {"bar_mat_wall.ZIRk", "several types", [](CQzApp& a) { a.m_spacingOption = SPACING_MULTIPLE; }},
    {"bar_mat_wall.ZIRk", "optimal spacing", [](CQzApp& a) { a.m_spacingOption = SPACING_OPTIMAL_SINGLE; }},
    {"bar_mat_wall.ZIRk", "ANALYSIS", [](CQzApp& a) { a.m_mode = MODE_ANALYSIS; }},
    {"seismic_lrfd.ZIRk", "several types", [](CQzApp& a) { a.m_spacingOption = SPACING_MULTIPLE; }},
    {"seismic_lrfd.ZIRk", "optimal spacing", [](CQzApp& a) { a.m_spacingOption = SPACING_OPTIMAL_SINGLE; }},
    {"seismic_lrfd.ZIRk", "displacement-based Kh", [](CQzApp& a) { a.m_externalKhOption = EXT_KH_DISPLACEMENT; }},
    {"seismic_asd_imperial.ZIRk", "displacement-based Kh",
     [](CQzApp& a) { a.m_externalKhOption = EXT_KH_DISPLACEMENT; }},
    {"seismic_asd_imperial.ZIRk", "Kae by the constrained wedge",
     [](CQzApp& a) { a.m_kaeMethod = KAE_MO_CONSTRAINED_WEDGE; }},
    {"seismic_aashto_2017.ZIRk", "Kh of the appendix",
     [](CQzApp& a) {
         a.m_khEmpirical = 1;
         a.m_externalKhOption = EXT_KH_DISPLACEMENT_2020;
         a.m_seismic2020Source = SEISMIC_2020_APPENDIX;
     }},
    {"seismic_aashto_2017.ZIRk", "experimental F*",
     [](CQzApp& a) { a.m_interactionValueSource = INTERACTION_EXPERIMENTAL_FSTAR; }},
    {"seismic_aashto_2017.ZIRk", "polyester straps", [](CQzApp& a) { a.m_strapFStarSource = FSTAR_STRAP_EXPERIMENTAL; }},
    {"bridge_abutment.ZIRk", "metal strips, FHWA-NHI-10-024",
     [](CQzApp& a) {
         a.m_reinforcementKind = REINF_METAL_STRIP;
         a.m_designMethod = METHOD_FHWA_NHI_10_024;
     }},
    {"bridge_abutment.ZIRk", "horizontal load", [](CQzApp& a) { a.m_abutHasHorizontalLoad = 1; }},
    {"geogrid_wall.ZIRk", "a traffic barrier, FHWA-NHI-10-024 ANALYSIS",
     [](CQzApp& a) {
         a.m_mode = MODE_ANALYSIS;
         a.m_designMethod = METHOD_FHWA_NHI_10_024;
         a.m_considerTrafficImpact = 1;
         a.m_barrierKind = BARRIER_TRAFFIC;
     }},
    {"global_strata_water.ZIRk", "five strata", FiveStrata},
    {"geogrid_wall.ZIRk", "q-ult given", [](CQzApp& a) { a.m_foundationWaterOption = FOUNDATION_QULT_GIVEN; }},
    // Values the dialogs refuse, each of which an OK once refused where no
    // list of checks named it.
    {"geogrid_wall.ZIRk", "a strip of no width",
     [](CQzApp& a) {
         a.m_hasStripLoad = 1;
         a.m_stripB[1] = 0.0;
     }},
    {"geogrid_wall.ZIRk", "batter 30, dead load -5",
     [](CQzApp& a) {
         a.m_batter = 30.0;
         a.m_deadSurcharge = -5.0;
     }},
    {"global_strata_water.ZIRk", "a point beyond MH", [](CQzApp& a) { a.m_stratum1X[10] = 150.0; }},
    {"global_strata_water.ZIRk", "the last point low", [](CQzApp& a) { a.m_stratum1Y[10] = -100.0; }},
    {"geogrid_wall.ZIRk", "two layers shown at one height",
     [](CQzApp& a) {
         a.m_mode = MODE_ANALYSIS;
         a.m_geoLayerElevationAnl[1] = a.m_geoLayerElevationAnl[0] + 0.003;
     }},
    {"trapezoidal.ZIRk", "a second cluster longer than the first",
     [](CQzApp& a) {
         a.m_trapClusterCount = 2;
         a.m_trapClusterMinLength[1] = a.m_trapClusterMinLength[0] + 0.5;
     }},
};

// Dialogs that refuse what they show but need no reading: the user sees
// each, and its OK refuses, every time before what it holds is used, and
// no run uses it.
const std::map<std::string, const char*> kSeenBeforeUse = {
    {"IDD_GLOBAL_RE_SEARCH_GRID", "the grid of a new search, asked for as the search restarts"},
    {"IDD_GLOBAL_RE_SEARCH_GRID_DEEP", "the deep-seated grid of a new search, asked for as it restarts"},
    {"IDD_SAVE_AS_BITMAP", "the size of a picture, asked for as it is saved"},
};

using ReadingWhole = kolv::test::RunSession;

TEST_F(ReadingWhole, EveryDialogThatRefusesIsReadForSomeProject)
{
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    S().AllowUnscripted(true);
    std::set<std::string> read;
    std::map<std::string, std::string> refusing; // the dialog, and a class it was found from
    // What an OK refused that no check of its dialog's list named: a check
    // written outside the list, which the reading and the run do not see.
    std::string unlisted;
    const auto readAll = [&read, &unlisted] {
        for (const reach::DialogRead& d : reach::ReadEveryDialog(theApp())) {
            read.insert(d.probe.name);
            for (const fw::FieldRefusal& r : d.probe.refusals)
                if (!r.listed) unlisted += d.probe.name + ": " + r.label + " (" + r.message + ")\n";
        }
    };
    for (const examples::SampleProject& sample : examples::SampleProjects()) {
        SCOPED_TRACE(sample.file);
        OpenFromMenu(kolv::test::ExamplesFolder() + sample.file);
        ASSERT_NE(m_app->Document(), nullptr);
        readAll();
        const auto kept = std::make_unique<CQzApp>(theApp());
        // Each facing, whose chain of dialogs the navigator's FACIA opens.
        for (int facing : {FACING_WRAP_AROUND, FACING_FULL_HEIGHT_PRECAST, FACING_SEGMENTAL_PANELS,
                           FACING_MODULAR_BLOCKS}) {
            Facing(theApp(), facing);
            readAll();
            theApp() = *kept;
        }
        // Every dialog the program registers, and whatever any of its
        // buttons leads to, whether it says it opens a window or not.
        for (const std::string& name : fw::RegisteredDialogNames()) {
            fw::DialogArgs args;
            for (const fw::DialogProbe& p : fw::WalkDialogs(name, args, fw::Pressing::Everything))
                if (p.checks) refusing.emplace(p.name, name);
            theApp() = *kept;
        }
        Close();
    }
    for (const Variant& v : kVariants) {
        SCOPED_TRACE(std::string(v.sample) + ", " + v.what);
        OpenFromMenu(kolv::test::ExamplesFolder() + v.sample);
        ASSERT_NE(m_app->Document(), nullptr);
        v.set(theApp());
        readAll();
        const auto kept = std::make_unique<CQzApp>(theApp());
        for (int facing : {FACING_FULL_HEIGHT_PRECAST, FACING_MODULAR_BLOCKS}) {
            Facing(theApp(), facing);
            readAll();
            theApp() = *kept;
        }
        Close();
    }

    std::string unread;
    for (const auto& [name, from] : refusing)
        if (!read.contains(name) && !kSeenBeforeUse.contains(name))
            unread += name + " (found from " + from + ") refuses what it shows, but no reading reads it\n";
    EXPECT_EQ(unread, "");
    EXPECT_EQ(unlisted, "");
    // The list of exceptions names only what refuses.
    for (const auto& [name, why] : kSeenBeforeUse) EXPECT_TRUE(refusing.contains(name)) << name << ": " << why;
}


// Whether the title bar `caption` is the dialog `place` names: a place
// written for a pair of dialogs ("DESIGN / ANALYSIS -- Performance
// Criteria", "Geogrid (Geotextile) -- Design") names each, and one without
// the mode names the dialog of either mode (" -- Design").
bool IsPlace(const std::string& caption, const std::string& place)
{
    std::vector<std::string> names = {place};
    const auto either = [&names](const std::string& pair, const std::string& one, const std::string& other) {
        for (std::size_t k = 0, n = names.size(); k < n; ++k)
            if (const std::size_t at = names[k].find(pair); at != std::string::npos) {
                std::string second = names[k];
                names[k].replace(at, pair.size(), one);
                names.push_back(second.replace(at, pair.size(), other));
            }
    };
    either("DESIGN / ANALYSIS", "DESIGN", "ANALYSIS");
    either("Design / Analysis", "Design", "Analysis");
    either("Geogrid (Geotextile)", "Geogrid", "Geotextile");
    return std::ranges::any_of(names, [&caption](const std::string& name) {
        return caption == name || caption.starts_with(name + " -- ");
    });
}

// Whatever a field holds, every OK refuses it through its dialog's list
// of checks or its data exchange, which the readings see; a message told
// at an OK by anything else, after which the dialog stays open, fails the
// test that drives it there (tests/support/ListsAlone.cpp). So every OK of
// every dialog the user can reach from a window the program registers
// (every button pressed) is driven here over values its fields may
// refuse, one field at a time, from every sample. And every dialog that
// keeps a value the project saves is among them: one the program opens
// only itself, out of this reach, would keep its OK out of the guard.
TEST_F(ReadingWhole, EveryOkRefusesThroughItsListAloneWhateverAFieldHolds)
{
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    S().AllowUnscripted(true);
    static constexpr const char* kValues[] = {"", "x", "0", "-1", "1e12", "-1e12"};
    std::set<std::string> driven;   // a dialog, with the fields it let the user type in
    std::set<std::string> captions; // the title bars of the dialogs driven
    const auto drive = [&](fw::Dialog& d) {
        const auto reachable = [&d](int id) {
            const fw::Control* c = d.GetDlgItem(id);
            return c && c->IsWindowVisible() && c->IsWindowEnabled();
        };
        std::vector<int> fields, choices;
        std::string key(d.GetTemplate().name);
        for (const auto& owned : d.Controls()) {
            const fw::Control& c = *owned;
            if (!reachable(c.GetDlgCtrlID())) continue;
            if (c.Kind() == fw::ControlKind::Edit && !c.IsReadOnly())
                fields.push_back(c.GetDlgCtrlID());
            else if (c.Kind() == fw::ControlKind::CheckBox || c.Kind() == fw::ControlKind::Radio)
                choices.push_back(c.GetDlgCtrlID());
            else
                continue;
            key += " " + std::to_string(c.GetDlgCtrlID());
        }
        // As its title bar reads, and as its template names it where the
        // title changes with what it shows ("One type of REINFORCEMENT").
        captions.insert(fw::OneLine(d.GetWindowText()));
        captions.insert(fw::OneLine(d.GetTemplate().caption));
        if (!driven.insert(key).second) return;
        for (const int id : fields) {
            const std::string shown = d.GetDlgItem(id)->GetWindowText();
            for (const char* value : kValues) {
                if (!d.InputText(id, value)) break;
                d.TryOK();
                d.InputText(id, shown);
            }
        }
        // Each choice the other way: a box ticked or cleared, another option.
        for (const int id : choices) {
            if (d.HasEnded() || !reachable(id) ||
                (d.GetDlgItem(id)->GetCheck() == fw::BST_CHECKED && d.GetDlgItem(id)->Kind() == fw::ControlKind::Radio))
                continue;
            int chosen = 0;
            for (const fw::Control* option : d.RadioGroup(id))
                if (option->GetCheck() == fw::BST_CHECKED) chosen = option->GetDlgCtrlID();
            if (!d.InputClick(id)) continue;
            d.TryOK();
            if (d.HasEnded()) break;
            if (d.GetDlgItem(id)->Kind() == fw::ControlKind::CheckBox)
                d.InputClick(id);
            else if (chosen != 0)
                d.InputClick(chosen);
        }
    };
    const auto driveAll = [&](const char* file, const std::function<void(CQzApp&)>& set) {
        SCOPED_TRACE(file);
        OpenFromMenu(kolv::test::ExamplesFolder() + file);
        ASSERT_NE(m_app->Document(), nullptr);
        if (set) set(theApp());
        const auto kept = std::make_unique<CQzApp>(theApp());
        for (const std::string& name : fw::RegisteredDialogNames()) {
            fw::DialogArgs args;
            fw::WalkDialogs(name, args, fw::Pressing::Everything, drive);
            theApp() = *kept;
        }
        Close();
    };
    for (const examples::SampleProject& sample : examples::SampleProjects()) driveAll(sample.file, {});
    for (const Variant& v : kVariants) driveAll(v.sample, v.set);
    std::set<std::string> outOfReach;
    for (const kolv::file::FieldPlace& place : kolv::file::AllFieldPlaces()) {
        const std::string dialog = fw::OneLine(place.dialog);
        if (dialog.empty() || dialog == "PROGRAM MANAGER") continue; // a window of its own, no OK
        if (std::ranges::none_of(captions, [&](const std::string& c) { return IsPlace(c, dialog); }))
            outOfReach.insert(dialog);
    }
    EXPECT_EQ(outOfReach, std::set<std::string>{});
    for (const std::string& c : outOfReach) std::printf("OUT [%s]\n", c.c_str());
    EXPECT_GT(driven.size(), 150u);
}

} // namespace
