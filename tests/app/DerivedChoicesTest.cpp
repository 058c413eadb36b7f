// What follows from the choices of the program manager is derived from
// them, whatever their order: every switch of the method leaves codes the
// dialogs of that method show and a project that saves; the Coherent
// Gravity method and the design method, chosen in either order, give one
// project and one result; opening a dialog and Cancel change nothing.

#include "SampleSession.h"

#include "framework/ui/Control.h"
#include "projectfile/ProjectFieldPlaces.h"
#include "projectfile/ProjectFile.h"
#include "state/Codes.h"
#include "state/CQzApp.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using fw::headless::Driver;
using kolv::test::S;

class DerivedChoices : public kolv::test::RunSession {
protected:
    Driver Pm() { return Driver(S(), *Manager()); }
    // File New: ANALYSIS, `kind`, Wrap Around; saved as `path`.
    void NewProject(int kind, const std::string& path)
    {
        kolv::test::IdentifyNewProject();
        Command(ID_FILE_NEW);
        ASSERT_NE(Manager(), nullptr);
        Driver pm = Pm();
        pm.Click(CStart::kAnalysisMode);
        pm.Click(kind);
        pm.Click(CStart::kWrapAround);
        S().OnFileDialog(path);
        Command(ID_FILE_SAVE_AS);
        ASSERT_FALSE(m_app->Document()->IsModified());
    }
    // MODIFY INPUT DATA, one button there, `inDialog` in what it opens, OK.
    void InNavigator(int button, const char* dialog, const std::function<void(Driver&)>& inDialog)
    {
        S().OnDialog(dialog, inDialog);
        S().OnDialog("IDD_MODIFY_INPUT", [button](Driver& d) {
            d.Click(button);
            d.Click(fw::IDOK);
        });
        Pm().Click(CStart::kModifyInput);
    }
    // File Save; whether it wrote the project.
    bool Save()
    {
        S().ClearRecord();
        Command(ID_FILE_SAVE);
        return !m_app->Document()->IsModified();
    }
    double RunSeismicBearing()
    {
        m_screens.clear();
        Run();
        EXPECT_EQ(m_screens, std::vector<std::string>{theApp().m_mode == MODE_DESIGN ? CStartRun::kDesignResults
                                                                                      : CStartRun::kAnalysisResults});
        return theApp().m_bearingFsSeismic;
    }
    // File New as NewProject, seismicity applicable (A = 0.1 of its defaults).
    void NewSeismicProject(int kind, const std::string& path)
    {
        NewProject(kind, path);
        InNavigator(1032, "IDD_SEISMICITY_ANALYSIS", [](Driver& d) {
            d.Click(1107); // seismicity is applicable
            d.Click(fw::IDOK);
        });
        ASSERT_EQ(theApp().m_seismicNotApplicable, 0);
    }
    // What two saved files hold differently, field by field ("" when nothing).
    static std::string Differences(const std::string& path, const std::string& other)
    {
        auto a = std::make_unique<CQzApp>(), b = std::make_unique<CQzApp>();
        EXPECT_TRUE(kolv::file::LoadProject(*a, path).ok());
        EXPECT_TRUE(kolv::file::LoadProject(*b, other).ok());
        return kolv::test::StoredDifferences(*a, *b);
    }
};

// From a project under AASHTO 2017-2020 (the two seismic samples of the
// 2020 methods and a new one), each method in turn, then MODIFY INPUT DATA
// > Seismic Parameters, OK, OK, then File Save. Before, the ASD methods
// kept the 2017-2020 code of the external Kh: their dialog showed neither
// radio, its OK stored -1 and Save refused the project ("... the value -1;
// it must lie between 0 and 3 ... nothing was written"). Now the method
// maps the code to its own family: the dialog shows it chosen, Save
// writes the project, and the file reads back as it was.
TEST_F(DerivedChoices, EveryMethodSwitchLeavesCodesItsDialogsShowAndAProjectThatSaves)
{
    struct Target {
        const char* what;
        int button;
        bool family2020; // the 2017-2020 pair of Kh codes
    };
    const Target targets[] = {
        {"AASHTO 98", CStart::kMethodAashto98, false},
        {"AASHTO 2002", CStart::kMethodAashto2002, false},
        {"NCMA 1997", CStart::kMethodNcma, false},
        {"AASHTO 2007-2010", CStart::kMethodAashto2007, false},
        {"FHWA-NHI-10-024", CStart::kMethodFhwa, false},
        {"Stiffness Method 2020", CStart::kMethodStiffness, true},
        {"AASHTO 2017-2020", CStart::kMethodAashto2017, true},
    };
    const auto lrfd = [](int method) { return IsLrfdMethod(method); };
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    S().AllowUnscripted(true); // the methods' notes and tips
    int n = 0;
    for (const char* sample : {"seismic_aashto_2017.ZIRk", "seismic_stiffness.ZIRk", ""})
        for (const Target& t : targets) {
            SCOPED_TRACE(testing::Message() << (*sample ? sample : "new project") << ", then " << t.what);
            const std::string path = m_folder + "/" + std::to_string(++n) + ".ZIRk";
            if (*sample) {
                std::filesystem::copy_file(kolv::test::ExamplesFolder() + sample, path);
                OpenFromMenu(path);
            } else {
                NewProject(CStart::kGeogrid, path);
                Pm().Click(CStart::kMethodAashto2017);
            }
            ASSERT_NE(m_app->Document(), nullptr);
            ASSERT_GE(theApp().m_externalKhOption, EXT_KH_SAME_AS_INTERNAL_2020);

            Pm().Click(t.button);
            // NCMA takes the modular blocks only; the facing it cleared is chosen again.
            if (t.button == CStart::kMethodNcma) Pm().Click(CStart::kBlocks);
            const int code = theApp().m_externalKhOption;
            EXPECT_EQ(code >= EXT_KH_SAME_AS_INTERNAL_2020, t.family2020) << code;
            // FHWA-NHI-10-024 asks first whether to go on to the seismicity.
            if (theApp().m_designMethod == METHOD_FHWA_NHI_10_024)
                S().OnMessage(4005, [](Driver& d) { d.Click(fw::IDOK); });
            S().ClearRecord();
            if (lrfd(theApp().m_designMethod)) {
                InNavigator(1032, "IDD_SEISMICITY_ANALYSIS_LRFD", [](Driver& d) { d.Click(fw::IDOK); });
            } else {
                // The dialog of the allowable-stress methods and NCMA shows
                // the option among its two radios.
                InNavigator(1032, "IDD_SEISMICITY_ANALYSIS", [](Driver& d) {
                    EXPECT_EQ(d.IsChecked(1085) + d.IsChecked(1086), fw::BST_CHECKED);
                    d.Click(fw::IDOK);
                });
            }
            EXPECT_EQ(theApp().m_externalKhOption, code) << testing::PrintToString(S().DialogNames());

            EXPECT_TRUE(Save()) << testing::PrintToString(S().DialogNames());
            auto saved = std::make_unique<CQzApp>();
            ASSERT_TRUE(kolv::file::LoadProject(*saved, path).ok());
            EXPECT_EQ(saved->m_externalKhOption, code);
            EXPECT_EQ(saved->m_seismicSpec, theApp().m_seismicSpec);
            Close();
        }
}

// File New, ANALYSIS, Metal Strip, Wrap Around, seismicity applied (A =
// 0.1 of its defaults): AASHTO 2017-2020 and the Coherent Gravity method,
// in either order, and the first order followed by the external factors
// dialog left by Cancel. AASHTO 2017-2020 with metal reinforcement and the
// Coherent Gravity method takes option B, and option B takes the EV factor
// of the seismic bearing check as 1.0 (the program manager's Coherent
// Gravity factor rule; the external factors dialog greys that row at 1.0).
// The seismic bearing CDR is 2.6098 with EV 1.0; with the default EV 1.35
// on the weights of the reinforced mass it is 2.2948 (the run below shows
// both), which the first order gave before, the rule being applied by the
// method's click and by the opening of the factors dialog but not by the
// Coherent Gravity click. All three now save the same bytes.
TEST_F(DerivedChoices, TheCoherentGravityMethodAndTheDesignMethodInEitherOrderGiveOneProject)
{
    struct Order {
        const char* what;
        std::vector<int> clicks;
        bool cancelExternalFactors;
    };
    const Order orders[] = {
        {"AASHTO 2017-2020, then Coherent Gravity", {CStart::kMethodAashto2017, CStart::kCoherentGravity}, false},
        {"Coherent Gravity, then AASHTO 2017-2020", {CStart::kCoherentGravity, CStart::kMethodAashto2017}, false},
        {"AASHTO 2017-2020, Coherent Gravity, external factors cancelled",
         {CStart::kMethodAashto2017, CStart::kCoherentGravity},
         true},
    };
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    S().AllowUnscripted(true);
    std::vector<std::string> bytes;
    for (const Order& o : orders) {
        SCOPED_TRACE(o.what);
        const std::string path = m_folder + "/" + std::to_string(bytes.size()) + ".ZIRk";
        NewSeismicProject(CStart::kMetalStrip, path);
        for (int button : o.clicks) Pm().Click(button);
        ASSERT_EQ(theApp().m_cgmOption, CGM_OPTION_B);
        if (o.cancelExternalFactors)
            InNavigator(2388, "IDD_MODIFY_RESIST_FACTORS_EXT", [](Driver& d) { d.Click(fw::IDCANCEL); });
        EXPECT_EQ(theApp().m_lfEvBearingSeismic, 1.0);
        EXPECT_NEAR(RunSeismicBearing(), 2.6098, 5e-5);
        ASSERT_TRUE(Save());
        bytes.push_back(kolv::test::ReadBytes(path));
        EXPECT_TRUE(bytes.back() == bytes.front()) << Differences(m_folder + "/0.ZIRk", path);
        if (bytes.size() == 1) {
            theApp().m_lfEvBearingSeismic = 1.35;
            EXPECT_NEAR(RunSeismicBearing(), 2.2948, 5e-5);
        }
        Close();
    }
}

// The same from samples of metal walls (AASHTO 2007-2010 and 2002, in
// ANALYSIS and DESIGN): both orders and the cancelled factors dialog save
// one project.
TEST_F(DerivedChoices, FromTheMetalSamplesBothOrdersSaveOneProject)
{
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    S().AllowUnscripted(true);
    for (const char* sample : {"steel_strip_wall_imperial.ZIRk", "bar_mat_wall.ZIRk", "seismic_lrfd.ZIRk"}) {
        std::vector<std::string> bytes;
        for (int order = 0; order < 3; ++order) {
            SCOPED_TRACE(testing::Message() << sample << ", order " << order);
            const std::string path = m_folder + "/" + std::to_string(order) + sample;
            std::filesystem::copy_file(kolv::test::ExamplesFolder() + sample, path);
            OpenFromMenu(path);
            ASSERT_NE(m_app->Document(), nullptr);
            const bool cgFirst = order == 1;
            if (cgFirst) Pm().Click(CStart::kCoherentGravity);
            Pm().Click(CStart::kMethodAashto2017);
            if (!cgFirst) Pm().Click(CStart::kCoherentGravity);
            if (order == 2)
                InNavigator(2388, "IDD_MODIFY_RESIST_FACTORS_EXT", [](Driver& d) { d.Click(fw::IDCANCEL); });
            ASSERT_TRUE(Save());
            bytes.push_back(kolv::test::ReadBytes(path));
            EXPECT_TRUE(bytes.back() == bytes.front()) << Differences(m_folder + "/0" + sample, path);
            Close();
        }
    }
}

// What a cause took is given back when it is left, and the result with
// it. File New, ANALYSIS, Metal Strip, Wrap Around, seismicity applicable,
// AASHTO 2017-2020: "Coherent Gravity, Simplified" against "Simplified";
// the same from seismic_lrfd (DESIGN); and from the new project "Metal
// Mat, Coherent Gravity, Simplified, AASHTO 2007-2010, Geogrid" against
// "AASHTO 2007-2010, Geogrid". Before, the way through the Coherent
// Gravity method kept its EV of 1.0 on the seismic bearing (the user's
// 1.35 lost), and the seismic bearing CDR was 2.61 against 2.29 from the
// new project and 3.23 against 2.67 from the sample: higher, on the unsafe
// side. Now both ways save the same bytes and give the same CDR.
TEST_F(DerivedChoices, LeavingTheCoherentGravityMethodGivesItsLoadFactorsBack)
{
    using C = CStart;
    struct Way {
        const char* what;
        const char* sample; // "" a new seismic metal-strip project under AASHTO 2017-2020
        std::vector<int> through, direct;
        double cdr;         // the seismic bearing CDR of both ways (EV 1.35), to two decimals; 0 not pinned
    };
    const Way ways[] = {
        {"new project", "", {C::kCoherentGravity, C::kSimplified}, {C::kSimplified}, 2.29},
        {"seismic_lrfd", "seismic_lrfd.ZIRk", {C::kMethodAashto2017, C::kCoherentGravity, C::kSimplified},
         {C::kMethodAashto2017, C::kSimplified}, 2.67},
        {"new project, through Metal Mat", "",
         {C::kMetalMat, C::kCoherentGravity, C::kSimplified, C::kMethodAashto2007, C::kGeogrid},
         {C::kMethodAashto2007, C::kGeogrid}, 0.0},
    };
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    S().AllowUnscripted(true);
    int n = 0;
    for (const Way& w : ways) {
        std::string saved[2];
        double cdr[2] = {0, 0};
        for (int way = 0; way < 2; ++way) {
            SCOPED_TRACE(testing::Message() << w.what << (way == 0 ? ", through" : ", direct"));
            const std::string path = m_folder + "/way" + std::to_string(++n) + ".ZIRk";
            if (*w.sample) {
                std::filesystem::copy_file(kolv::test::ExamplesFolder() + w.sample, path);
                OpenFromMenu(path);
            } else {
                NewSeismicProject(C::kMetalStrip, path);
                Pm().Click(C::kMethodAashto2017);
            }
            ASSERT_NE(m_app->Document(), nullptr);
            for (int button : way == 0 ? w.through : w.direct) Pm().Click(button);
            EXPECT_EQ(theApp().m_lfEvBearingSeismic, 1.35);
            cdr[way] = RunSeismicBearing();
            ASSERT_TRUE(Save());
            saved[way] = kolv::test::ReadBytes(path);
            Close();
        }
        EXPECT_TRUE(saved[0] == saved[1]) << w.what << "\n"
                                          << Differences(m_folder + "/way" + std::to_string(n - 1) + ".ZIRk",
                                                         m_folder + "/way" + std::to_string(n) + ".ZIRk");
        if (w.cdr != 0.0) {
            EXPECT_NEAR(cdr[0], w.cdr, 0.005) << w.what;
        }
        EXPECT_EQ(cdr[0], cdr[1]) << w.what;
    }
}

// A file whose codes or factors its choices decide otherwise (written by
// hand or by an older version): a file under AASHTO 2002 holding the
// 2017-2020 code of the external Kh, and a metal wall under AASHTO
// 2017-2020 with the Coherent Gravity option B holding an EV of the
// seismic bearing of 1.35 where the option takes 1.0. Opening derives them
// as the choices would; before, it did so without a word and left the
// project unmarked, so it differed from its file unseen. Now the note of
// Open names each, the project is marked, and Save writes what it holds.
TEST_F(DerivedChoices, AFileWhoseChoicesDecideOtherwiseOpensNamingWhatTheyDeriveMarkedAndSaves)
{
    struct Case {
        const char* sample;
        std::function<void(CQzApp&)> change;
        std::vector<std::string> lines; // of the note
        std::function<void(const CQzApp&)> check;
    };
    const auto named = [](const char* field) { return kolv::file::FieldAsTheUserSeesIt(field) + ":  "; };
    const Case cases[] = {
        {"seismic_aashto_2017.ZIRk",
         [](CQzApp& a) {
             a.m_designMethod = METHOD_AASHTO_2002;
             a.m_externalKhOption = EXT_KH_DISPLACEMENT_2020;
         },
         // The 2017-2020 code of the displacement-based Kh goes to that of
         // the earlier editions; the edition 2017-2020 to 2007: named by
         // the options the dialogs show.
         {named("m_externalKhOption") +
              "\"Empirical displacement-based value (AASHTO 2017-2020)\"  -->  \"Displacement-based (empirically)\"",
          named("m_seismicSpec") + "\"AASHTO 2017-2020\"  -->  \"AASHTO 2007\""},
         [](const CQzApp& a) {
             EXPECT_EQ(a.m_externalKhOption, EXT_KH_DISPLACEMENT);
             EXPECT_EQ(a.m_seismicSpec, SEISMIC_AASHTO_2007);
         }},
        {"steel_strip_wall_imperial.ZIRk",
         [](CQzApp& a) {
             a.m_designMethod = METHOD_AASHTO_2017;
             a.m_seismicSpec = SEISMIC_AASHTO_2017_2020;
             a.m_internalMethod = INTERNAL_COHERENT_GRAVITY;
             a.m_cgmOption = CGM_OPTION_B;
             a.m_lfEqInternal = 1.0;
             a.m_lfEvBearingStatic = a.m_lfEvInternal;
             a.m_lfEvBearingSeismic = 1.35;
         },
         {named("m_lfEvBearingSeismic") + "1.35  -->  1"},
         [](const CQzApp& a) { EXPECT_EQ(a.m_lfEvBearingSeismic, 1.0); }},
        // NCMA takes the static F* whole under seismic loading; a file of an
        // earlier version held the default 80 % until its seismic dialog's OK.
        {"ncma_wall.ZIRk", [](CQzApp& a) { a.m_seismicFstarPercent = 80.0; },
         {named("m_seismicFstarPercent") + "80  -->  100"},
         [](const CQzApp& a) { EXPECT_EQ(a.m_seismicFstarPercent, 100.0); }},
    };
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    S().AllowUnscripted(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sample);
        const std::string path = kolv::test::SaveChangedSample(c.sample, c.change, m_folder, "derived_");
        std::string note;
        S().OnMessage(2008, [&](Driver& d) {
            note = d.Control(2774)->GetWindowText();
            d.PressEnter();
        });
        OpenFromMenu(path);
        ASSERT_NE(m_app->Document(), nullptr);
        for (const std::string& line : c.lines) EXPECT_NE(note.find(line), std::string::npos) << line << "\n" << note;
        EXPECT_TRUE(note.ends_with("Save the project to keep them.")) << note;
        c.check(theApp());
        EXPECT_TRUE(m_app->Document()->IsModified());
        ASSERT_TRUE(Save());
        auto saved = std::make_unique<CQzApp>();
        ASSERT_TRUE(kolv::file::LoadProject(*saved, path).ok());
        c.check(*saved);
        Close();
        // Opened again, it holds what its choices decide: not a word.
        S().ClearRecord();
        OpenFromMenu(path);
        ASSERT_NE(m_app->Document(), nullptr);
        EXPECT_FALSE(m_app->Document()->IsModified());
        for (const fw::headless::Shown& shown : S().Record()) EXPECT_NE(shown.number, 2008) << shown.text;
        Close();
    }
}

} // namespace
