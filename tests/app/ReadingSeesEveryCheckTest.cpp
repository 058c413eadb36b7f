// The reading at Open sees every check a dialog makes: the traffic
// barrier's refusals are its list's, each named once by its own label; a
// field that refuses as the keys leave it hides no dialog behind it; a
// question answered to go on names nothing, and what its OK then refuses
// is named by its own field and words.

#include "SampleSession.h"

#include "examples/SampleProjects.h"
#include "framework/ui/Control.h"
#include "framework/ui/DialogProbe.h"
#include "input/terrain/CTerrainStratum.h"
#include "input/terrain/TerrainSection.h"
#include "manager/run/ReachedDialogChecks.h"
#include "state/Codes.h"

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using kolv::test::S;

class ReadingSeesEveryCheck : public kolv::test::RunSession {
protected:
    // What the reading refuses in the dialog titled `caption`.
    static std::vector<fw::FieldRefusal> RefusedIn(const reach::ReachedOutcome& out, const std::string& caption)
    {
        std::vector<fw::FieldRefusal> in;
        for (const reach::ValueRefused& v : out.refused)
            if (v.dialog == caption) in.push_back(v.refusal);
        return in;
    }
    // Every refusal, a line each, for a failure to show.
    static std::string All(const reach::ReachedOutcome& out)
    {
        std::string text;
        for (const reach::ValueRefused& v : out.refused)
            text += v.dialog + ": " + v.refusal.label + " (No." + std::to_string(v.refusal.number) + ")\n";
        return text;
    }
};

// FHWA-NHI-10-024 with a traffic barrier whose top layer's rupture load is
// -5 kN/m, its pullout load -3 kN/m and the surcharge -2 kPa: three refusals
// of the barrier dialog's OK (No.121 twice, No.122), each named at Open by
// the label the user reads, "Top layer" under the heading of its own row.
TEST_F(ReadingSeesEveryCheck, TheBarrierDialogsRefusalsAreNamedEachByItsOwnLabel)
{
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    S().AllowUnscripted(true);
    OpenChanged("geogrid_wall.ZIRk", [](CQzApp& a) {
        a.m_mode = MODE_ANALYSIS;
        a.m_designMethod = METHOD_FHWA_NHI_10_024;
        a.m_considerTrafficImpact = 1;
        a.m_barrierKind = BARRIER_TRAFFIC;
        a.m_barrierRuptureLoad[0] = -5.0;
        a.m_barrierPulloutLoad[0] = -3.0;
        a.m_trafficSurcharge = -2.0;
    });
    const reach::ReachedOutcome out = reach::CheckReachedDialogs(theApp());
    const std::vector<fw::FieldRefusal> refused = RefusedIn(out, "Traffic Barrier Surcharge");
    ASSERT_EQ(refused.size(), 3u) << All(out);
    const std::string rupture = "Considering reinforcement rupture: Top layer";
    const std::string pullout = "Considering increase in pullout capacity: Top layer";
    EXPECT_EQ(refused[0].label, rupture);
    EXPECT_EQ(refused[0].number, 121);
    EXPECT_EQ(refused[1].label, pullout);
    EXPECT_EQ(refused[1].number, 121);
    EXPECT_EQ(refused[2].label, "Traffic surcharge is equal to");
    EXPECT_EQ(refused[2].number, 122);
    for (const fw::FieldRefusal& r : refused) EXPECT_TRUE(r.listed) << r.label;
    const std::string note = Note();
    for (const std::string& label : {rupture, pullout, std::string("Traffic surcharge is equal to")})
        EXPECT_NE(note.find(label), std::string::npos) << label << "\n" << note;
}

// A wall 0.1 m high, refused as the keys leave the height, the first field
// of the geometry; and a strip load of width 0 behind it: the strip's
// dialog is read all the same, and its width named.
TEST_F(ReadingSeesEveryCheck, ARefusalOnLeavingTheFirstFieldHidesNoDialogBehindIt)
{
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    S().AllowUnscripted(true);
    OpenChanged("geogrid_wall.ZIRk", [](CQzApp& a) {
        a.m_wallHeight = 0.1;
        a.m_hasStripLoad = 1;
        a.m_stripB[1] = 0.0;
    });
    const reach::ReachedOutcome out = reach::CheckReachedDialogs(theApp());
    const auto names = [&out](const double* field) {
        return std::ranges::any_of(out.refused, [field](const reach::ValueRefused& v) {
            return v.refusal.bound && v.refusal.bound->field == field;
        });
    };
    EXPECT_TRUE(names(&theApp().m_wallHeight)) << All(out);
    EXPECT_TRUE(names(&theApp().m_stripB[1])) << All(out);
}

// A back-to-back wall in DESIGN with no spacing chosen and Le equal to the
// distance W between the walls: the reinforcement dialog's OK asks first
// whether Le above W/2 is meant (No.3545), which the user goes on past, and
// then refuses the spacing left unchosen (No.144). The reading names the
// spacing with No.144's words, and never Le.
TEST_F(ReadingSeesEveryCheck, AQuestionAnsweredToGoOnNamesNothingAndWhatFollowsIsNamedByItsField)
{
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    S().AllowUnscripted(true);
    OpenChanged("back_to_back.ZIRk", [](CQzApp& a) {
        a.m_mode = MODE_DESIGN;
        a.m_spacingOption = -1;
        a.m_minLe = a.m_b2bDistanceW;
    });
    const reach::ReachedOutcome out = reach::CheckReachedDialogs(theApp());
    const auto spacing = std::ranges::find_if(out.refused, [](const reach::ValueRefused& v) { return v.refusal.number == 144; });
    ASSERT_NE(spacing, out.refused.end()) << All(out);
    EXPECT_EQ(spacing->refusal.label, "Strength and spacing data") << All(out);
    for (const reach::ValueRefused& v : out.refused) {
        EXPECT_NE(v.refusal.label, "Le") << All(out);
        EXPECT_NE(v.refusal.number, 3545) << All(out);
        EXPECT_TRUE(v.refusal.listed) << All(out);
    }
}

// The number a check names is its dialog's: in a set of dialogs, each
// with one value its list refuses, the reading at Open names the number
// the message carries (the numbers as the dialogs' messages are numbered),
// and the dialog opened as the program opens it and left with OK tells
// that message and keeps the user, the keys in the field named.
TEST_F(ReadingSeesEveryCheck, TheNumberTheReadingNamesIsTheOneTheDialogTellsAtOk)
{
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    S().AllowUnscripted(true);
    struct Case {
        const char* sample;
        std::function<void(CQzApp&)> change;
        const char* dialog;
        int number;
        // How the dialog is opened, where its opener builds it itself.
        std::function<void()> open = {};
    };
    const auto barrier = [](CQzApp& a) {
        a.m_mode = MODE_ANALYSIS;
        a.m_designMethod = METHOD_FHWA_NHI_10_024;
        a.m_considerTrafficImpact = 1;
        a.m_barrierKind = BARRIER_TRAFFIC;
    };
    const Case cases[] = {
        {"geogrid_wall.ZIRk",
         [&barrier](CQzApp& a) {
             barrier(a);
             a.m_barrierRuptureLoad[0] = -5.0;
         },
         "IDD_HELP_TRAFFIC_SURCHARGE", 121},
        {"geogrid_wall.ZIRk",
         [&barrier](CQzApp& a) {
             barrier(a);
             a.m_trafficSurcharge = -2.0;
         },
         "IDD_HELP_TRAFFIC_SURCHARGE", 122},
        {"bridge_abutment.ZIRk", [](CQzApp& a) { a.m_abutDeadSurcharge = -10.0; }, "IDD_BRIDGE_ABUTM", 425},
        {"geogrid_wall.ZIRk", [](CQzApp& a) { a.m_gammaFoundation = 0.5; }, "IDD_FOUNDATION_SOIL", 139},
        {"global_strata_water.ZIRk", [](CQzApp& a) { a.m_stratum1Gamma = 1.0; }, "IDD_TERRAIN_FIRST_LAYER", 320,
         [] { RunTerrainEditor(1, InitialDataOutline(theApp(), 1.0)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sample) + " No." + std::to_string(c.number));
        OpenChanged(c.sample, c.change);
        const std::vector<reach::DialogRead> read = reach::ReadEveryDialog(theApp());
        const auto named = std::ranges::find_if(read, [&c](const reach::DialogRead& d) {
            return std::ranges::any_of(d.probe.refusals, [&c](const fw::FieldRefusal& r) { return r.number == c.number; });
        });
        ASSERT_NE(named, read.end());
        const fw::DialogProbe& probe = named->probe;
        EXPECT_EQ(probe.name, c.dialog);
        const fw::FieldRefusal& refusal = *std::ranges::find_if(
            probe.refusals, [&c](const fw::FieldRefusal& r) { return r.number == c.number; });
        EXPECT_TRUE(refusal.listed);
        ASSERT_TRUE(probe.openedAs || c.open);
        S().ClearRecord();
        int keys = -1;
        S().OnDialog(probe.name, [&keys](fw::headless::Driver& d) {
            d.Click(fw::IDOK);
            ASSERT_TRUE(d.IsOpen());
            keys = d.FocusId();
            d.Click(fw::IDCANCEL);
        });
        if (c.open) {
            c.open();
        } else {
            fw::DialogArgs args = probe.openedAs->args;
            fw::OpenDialog(probe.openedAs->className, args);
        }
        const auto told = std::ranges::find_if(S().Record(), [](const fw::headless::Shown& s) { return s.number != 0; });
        ASSERT_NE(told, S().Record().end());
        EXPECT_EQ(told->number, c.number);
        EXPECT_EQ(told->text, refusal.message);
        EXPECT_EQ(keys, refusal.control);
        Close();
    }
}

// Every OK the reading reaches, driven over values its fields refuse,
// whatever the samples hold: in each dialog read, one edit at a time takes
// -1000000 or 1000000 just before the reading leaves with OK. What leaving
// the field and the OK then refuse is the list's; a refusal outside it is
// told to the handler, which fails any test of the program that meets one.
TEST_F(ReadingSeesEveryCheck, EveryOkTheReadingReachesRefusesThroughItsListAloneWhateverItsFieldsHold)
{
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    S().AllowUnscripted(true);
    std::set<std::string> outside;
    const auto tests = fw::SetUnlistedRefusalHandler([&outside](const std::string& what) { outside.insert(what); });
    for (const examples::SampleProject& sample : examples::SampleProjects()) {
        SCOPED_TRACE(sample.file);
        OpenFromMenu(kolv::test::ExamplesFolder() + sample.file);
        ASSERT_NE(m_app->Document(), nullptr);
        const auto kept = std::make_unique<CQzApp>(theApp());
        for (const reach::ReadingRoot& root : reach::ReadingRoots(theApp()))
            for (const char* value : {"-1000000", "1000000"})
                for (int k = 0;; ++k) {
                    bool typed = false;
                    const auto typeInto = [k, value, &typed](fw::Dialog& dlg) {
                        int n = 0;
                        for (const auto& c : dlg.Controls()) {
                            if (c->Kind() != fw::ControlKind::Edit || !c->IsWindowVisible() || !c->IsWindowEnabled() ||
                                c->HasStyle(fw::st::ReadOnly) || n++ != k)
                                continue;
                            // Typed, so that leaving the field asks what it asks.
                            dlg.InputFocus(c->GetDlgCtrlID());
                            dlg.SetDlgItemText(c->GetDlgCtrlID(), value);
                            typed = true;
                            return;
                        }
                    };
                    fw::DialogArgs args;
                    fw::WalkDialogs(root.className, args, fw::Pressing::Openers, typeInto);
                    theApp() = *kept;
                    if (!typed) break;
                }
        Close();
    }
    fw::SetUnlistedRefusalHandler(tests);
    std::string told;
    for (const std::string& what : outside) told += what + "\n";
    EXPECT_EQ(told, "");
}

} // namespace
