// The whole way from a project file to results, through the shell as the
// engineer goes it: the project opened from the menu, mode, method and
// units chosen in the program manager, Run pressed. What the run leaves in
// the design state must be what the program manager's operations leave
// when they are called directly, in the order of a run, on a copy of the
// same state (those calls are compared with the bare engine calls in the
// manager's own tests). Print follows the results, except after a DESIGN
// run under AASHTO 2017-2020.
//
// The results screens come with another subsystem; the run session's
// stand-ins record that the run reached them.

#include "RunSession.h"

#include "manager/StartRules.h"
#include "app/SubsystemSetup.h"
#include "engine/EngineKinds.h"
#include "framework/grid/Grid.h"
#include "framework/ui/Control.h"
#include "framework/ui/DialogRegistry.h"
#include "manager/CStart.h"
#include "manager/ManagerHooks.h"
#include "projectfile/ProjectFile.h"
#include "state/Codes.h"

#include <cmath>

namespace {

using fw::headless::Driver;
using kolv::test::S;

// The engine of a run without a window.
class DirectRun : public CStartRun {
public:
    using CStartRun::CStartRun;
};

struct Case {
    const char* what;
    int mode;
    int reinforcement;
    bool seismic;
    int method;
    int units;
};

int MethodButton(int method)
{
    switch (method) {
    case METHOD_AASHTO_98: return CStart::kMethodAashto98;
    case METHOD_AASHTO_2002: return CStart::kMethodAashto2002;
    case METHOD_AASHTO_2007: return CStart::kMethodAashto2007;
    case METHOD_FHWA_NHI_10_024: return CStart::kMethodFhwa;
    case METHOD_AASHTO_2017: return CStart::kMethodAashto2017;
    default: return 0;
    }
}

// The wall: H = 5.5 m + E = 0.5 m, level backfill without surcharge,
// phi 34 degrees reinforced and 30 retained, wrap-around facing, one
// uniform length; equal spacing 0.6 m from 0.2 m (geosynthetics) or the
// strips' 0.75 m from 0.375 m; an ANALYSIS layout of five layers 4.5 m
// long from 0.3 m at 0.5 m; A = 0.2 where seismic.
void WriteProject(const std::string& path, const Case& c)
{
    CQzApp p = theApp();
    p.m_mode = MODE_NONE;
    p.m_designMethod = METHOD_AASHTO_98;
    p.m_reinforcementKind = c.reinforcement;
    p.m_wallHeight = 5.5;
    p.m_embedment = 0.5;
    p.m_backslope = p.m_backslopeRise = p.m_batter = 0.0;
    p.m_hasStripLoad = p.m_hasIsolatedLoad = p.m_hasPointLoad = p.m_hasHorizontalLoad = 0;
    p.m_phiRetained = 30.0;
    p.m_phiReinforced = 34.0;
    p.m_facingType = p.m_facingTypeAnl = FACING_WRAP_AROUND;
    p.m_lengthOption = LENGTH_UNIFORM;
    p.m_spacingOption = SPACING_EQUAL_SINGLE;
    p.m_uniformSpacingBy = UNIFORM_BY_SPACING;
    p.m_uniformBottomHeight = 0.2;
    p.m_uniformSpacing = 0.6;
    p.m_metalSvStrips = 0.75;
    p.m_metalD1Strips = 0.375;
    p.m_seismicNotApplicable = c.seismic ? 0 : 1;
    p.m_seismicA = 0.2;
    p.m_externalDelta = 15.0;
    const int n = 5;
    p.m_geoLayerCountAnl = p.m_metalLayerCountAnl = n;
    for (int i = 0; i < 100; ++i) {
        const bool used = i < n;
        p.m_geoLayerElevationAnl[i] = p.m_metalLayerElevationAnl[i] = used ? 0.3 + i * 0.5 : kUnusedElevation;
        p.m_geoLayerLengthAnl[i] = p.m_metalLayerLengthAnl[i] = used ? 4.5 : 0.0;
        p.m_geoLayerTypeAnl[i] = p.m_metalLayerTypeAnl[i] = used ? 1 : 0;
    }
    DeriveFromChoices(p); // the codes of the method, as its click leaves them
    ASSERT_TRUE(kolv::file::SaveProject(p, path).ok);
}

// The run's steps called one by one, in their order, on `a`.
void RunDirectly(DirectRun& e, CQzApp& a)
{
    e.m_methodChoice = a.m_designMethod;
    e.m_reinforcementChoice = a.m_reinforcementKind;
    e.m_internalMethodChoice = a.m_internalMethod;
    // Preliminary steps of a simple wall that raises no message.
    for (int f = 0; f < 4; ++f) a.m_moWedgeFlag[f] = 0;
    a.m_useEquivalentBackslopeI = 0;
    a.m_waterInRun = a.m_waterExists == 1 ? 1 : 0;
    a.m_kaRootTerm = 1.0;
    e.PrepareWallModel();
    e.SetUpRunLayout();
    ASSERT_TRUE(e.m_layoutRefusal.empty()) << e.m_layoutRefusal;
    e.m_aborted = 0;
    e.m_inputCheckFailed = 0;
    e.CheckInputBeforeRun();
    ASSERT_EQ(e.m_inputCheckFailed, 0);
    if (a.m_mode == MODE_DESIGN) {
        e.m_resultsSuppressed = 0;
        e.RunDesign();
        ASSERT_EQ(e.m_aborted, 0);
        a.m_noLengthsNoteShown = 0;
    } else {
        e.m_trafficPass = 0;
        e.m_stripLiveLoad = 0;
        a.m_intPassFlagA = 0;
        a.m_intPassFlagB = 222;
        e.RunAnalysis(0);
    }
    // The results screen has closed; the run has ended.
    a.m_resultsAvailable = 1;
    a.m_outsideRun = 1;
}

// Two result arrays, entry by entry.
void ExpectSame(const char* name, const double* ran, const double* called, int count)
{
    for (int i = 0; i < count; ++i) {
        if (std::isnan(ran[i]) && std::isnan(called[i])) continue;
        EXPECT_EQ(ran[i], called[i]) << name << "[" << i << "]";
    }
}

class RunSession : public kolv::test::RunSession {
protected:
    ~RunSession() override
    {
        for (const char* cls : {"CProjectDescription", "CNevAbout"}) fw::RegisterDialog(cls, nullptr);
    }

    // The project of `c` written to `path`, opened from the menu and run
    // once through the program manager in its mode under its method, the
    // limit values kept.
    void OpenAndRun(const Case& c, const std::string& path);
};

TEST_F(RunSession, RunThroughTheProgramManagerEqualsItsOperationsCalledDirectly)
{
    const Case cases[] = {
        {"ANALYSIS geogrid static", MODE_ANALYSIS, REINF_GEOGRID, false, METHOD_AASHTO_2002, UNITS_SI},
        {"ANALYSIS geogrid seismic, Imperial", MODE_ANALYSIS, REINF_GEOGRID, true, METHOD_AASHTO_2002, UNITS_IMPERIAL},
        {"ANALYSIS steel strips static", MODE_ANALYSIS, REINF_METAL_STRIP, false, METHOD_AASHTO_2007, UNITS_SI},
        {"ANALYSIS steel strips seismic", MODE_ANALYSIS, REINF_METAL_STRIP, true, METHOD_AASHTO_2017, UNITS_IMPERIAL},
        {"DESIGN geogrid static, Imperial", MODE_DESIGN, REINF_GEOGRID, false, METHOD_AASHTO_2002, UNITS_IMPERIAL},
        {"DESIGN geogrid seismic", MODE_DESIGN, REINF_GEOGRID, true, METHOD_AASHTO_2002, UNITS_SI},
        {"DESIGN steel strips static", MODE_DESIGN, REINF_METAL_STRIP, false, METHOD_AASHTO_2002, UNITS_SI},
        {"DESIGN steel strips seismic, Imperial", MODE_DESIGN, REINF_METAL_STRIP, true, METHOD_AASHTO_2002,
         UNITS_IMPERIAL},
        {"DESIGN geogrid seismic AASHTO 2017", MODE_DESIGN, REINF_GEOGRID, true, METHOD_AASHTO_2017, UNITS_SI},
    };
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    // What the choices open on the way: the limit values of the mode, kept
    // with OK; the tips of the load-and-resistance-factor methods, read and
    // closed; with steel strips under AASHTO 2017-2020 the note that
    // Coherent Gravity now takes Option B.
    for (const char* limits :
         {"IDD_START_DESIGN", "IDD_START_DESIGN_LRFD", "IDD_START_ANALYSIS", "IDD_START_ANALYSIS_LRFD"})
        S().OnDialog(limits, [](Driver& d) { d.Click(fw::IDOK); }, fw::headless::Times::Always);
    for (const char* tip : {"IDD_SHOW_OR_NOT_LRFD", "IDD_SHOW_OR_NOT_2020"})
        S().OnDialog(tip, [](Driver& d) { d.PressEnter(); }, fw::headless::Times::Always);
    S().OnMessage(1141, [](Driver& d) { d.PressEnter(); }, fw::headless::Times::Always);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = m_root + "/wall.ZIRk";
        WriteProject(path, c);
        S().ClearRecord();
        S().OnFileDialog(path);
        Command(ID_FILE_OPEN);
        ASSERT_NE(m_app->Document(), nullptr);
        CStart* manager = Manager();
        ASSERT_NE(manager, nullptr);
        Driver pm(S(), *manager);

        // Mode, method, units.
        pm.Click(c.mode == MODE_DESIGN ? CStart::kDesignMode : CStart::kAnalysisMode);
        pm.Click(MethodButton(c.method));
        pm.Click(c.units == UNITS_IMPERIAL ? CStart::kUnitsImperial : CStart::kUnitsSi);
        ASSERT_EQ(theApp().m_mode, c.mode);
        ASSERT_EQ(theApp().m_designMethod, c.method);
        ASSERT_EQ(theApp().m_unitSystem, c.units);
        EXPECT_FALSE(Enabled(ID_FILE_PRINT));

        // The same state, run by calling the operations directly.
        CQzApp reference = theApp();
        DirectRun direct(reference);
        RunDirectly(direct, reference);

        m_screens.clear();
        m_resultsWhileOpen = -1;
        // After a DESIGN run under AASHTO 2017-2020 the note that its
        // report is not printed.
        const bool designUnder2017 = c.mode == MODE_DESIGN && c.method == METHOD_AASHTO_2017;
        if (designUnder2017) S().OnMessage(1125, [](Driver& d) { d.PressEnter(); });
        const std::size_t shownBefore = S().Record().size();
        pm.Click(CStart::kRunButton);
        ASSERT_EQ(m_screens.size(), 1u) << "the run reached its results screen";
        EXPECT_EQ(S().Record().size(), shownBefore + (designUnder2017 ? 1u : 0u)) << "no other message";
        EXPECT_EQ(m_screens[0], c.mode == MODE_DESIGN ? CStartRun::kDesignResults : CStartRun::kAnalysisResults);
        EXPECT_EQ(m_resultsWhileOpen, 0);
        const CQzApp& app = theApp();
        EXPECT_EQ(app.m_resultsAvailable, 1);
        EXPECT_EQ(app.m_outsideRun, 1);
        EXPECT_TRUE(m_app->Document()->IsModified());

        // Layers, lengths, ratios, Tmax and pullout, field by field.
        const int n = manager->m_runLayerCount;
        ASSERT_EQ(n, direct.m_runLayerCount);
        ASSERT_GT(n, 0);
        EXPECT_GT(app.m_layoutLength[0], 1.0);
        EXPECT_EQ(app.m_layoutLayerCount, reference.m_layoutLayerCount);
        ExpectSame("m_layoutElevation", app.m_layoutElevation, reference.m_layoutElevation, 100);
        ExpectSame("m_layoutLength", app.m_layoutLength, reference.m_layoutLength, 100);
        EXPECT_EQ(app.m_layoutUniformLength, reference.m_layoutUniformLength);
        EXPECT_EQ(app.m_reqLengthBearingStatic, reference.m_reqLengthBearingStatic);
        EXPECT_EQ(app.m_reqLengthBearingSeismic, reference.m_reqLengthBearingSeismic);
        ExpectSame("m_reqLengthSlidingStatic", app.m_reqLengthSlidingStatic, reference.m_reqLengthSlidingStatic, 101);
        ExpectSame("m_reqLengthSlidingSeismic", app.m_reqLengthSlidingSeismic, reference.m_reqLengthSlidingSeismic, 101);
        ExpectSame("m_reqLengthEccStatic", app.m_reqLengthEccStatic, reference.m_reqLengthEccStatic, 101);
        ExpectSame("m_reqLengthEccSeismic", app.m_reqLengthEccSeismic, reference.m_reqLengthEccSeismic, 101);
        EXPECT_EQ(app.m_bearingFsStatic, reference.m_bearingFsStatic);
        EXPECT_EQ(app.m_bearingFsSeismic, reference.m_bearingFsSeismic);
        ExpectSame("m_slidingFsStatic", app.m_slidingFsStatic, reference.m_slidingFsStatic, 101);
        ExpectSame("m_slidingFsSeismic", app.m_slidingFsSeismic, reference.m_slidingFsSeismic, 101);
        ExpectSame("m_eccEoverLStatic", app.m_eccEoverLStatic, reference.m_eccEoverLStatic, 101);
        ExpectSame("m_eccEoverLSeismic", app.m_eccEoverLSeismic, reference.m_eccEoverLSeismic, 101);
        ExpectSame("m_intTmaxNominal", app.m_intTmaxNominal, reference.m_intTmaxNominal, 101);
        ExpectSame("m_intRatioStatic", app.m_intRatioStatic, reference.m_intRatioStatic, 100);
        ExpectSame("m_intRatioSeismicPass", app.m_intRatioSeismicPass, reference.m_intRatioSeismicPass, 100);
        ExpectSame("m_intRatioFactored", app.m_intRatioFactored, reference.m_intRatioFactored, 100);
        ExpectSame("m_tTotalSeismicA", app.m_tTotalSeismicA, reference.m_tTotalSeismicA, 100);
        ExpectSame("m_pulloutLeRequiredStatic", app.m_pulloutLeRequiredStatic, reference.m_pulloutLeRequiredStatic, 100);
        ExpectSame("m_pulloutLeRequiredSeismic", app.m_pulloutLeRequiredSeismic, reference.m_pulloutLeRequiredSeismic,
                   100);
        ExpectSame("m_pulloutPrStatic", app.m_pulloutPrStatic, reference.m_pulloutPrStatic, 100);
        ExpectSame("m_pulloutPrSeismic", app.m_pulloutPrSeismic, reference.m_pulloutPrSeismic, 100);
        ExpectSame("m_pulloutCdrStaticAnalysis", app.m_pulloutCdrStaticAnalysis, reference.m_pulloutCdrStaticAnalysis,
                   100);
        ExpectSame("m_pulloutCdrSeismicAnalysis", app.m_pulloutCdrSeismicAnalysis,
                   reference.m_pulloutCdrSeismicAnalysis, 100);
        ExpectSame("m_pulloutFsDesign", app.m_pulloutFsDesign, reference.m_pulloutFsDesign, 100);
        ExpectSame("m_layerTmax", manager->m_layerTmax, direct.m_layerTmax, n);
        ExpectSame("m_runLength", manager->m_runLength, direct.m_runLength, n);
        // And everything else the project file holds.
        EXPECT_TRUE(kolv::file::WriteProjectBytes(app) == kolv::file::WriteProjectBytes(reference));

        // Print and Print Preview follow the results, except after a
        // DESIGN run under AASHTO 2017-2020.
        const bool printable = !designUnder2017;
        EXPECT_EQ(Enabled(ID_FILE_PRINT), printable);
        EXPECT_EQ(Enabled(ID_FILE_PRINT_PREVIEW), printable);
        EXPECT_TRUE(Enabled(ID_QUANTITIES));
        // The quantities of the layout just run, from the document's command.
        bool quantitiesShown = false;
        S().OnDialog("IDD_QUANTITIES", [&](fw::headless::Driver& d) {
            quantitiesShown = true;
            const std::string title = d.Text(2225);
            EXPECT_EQ(title.rfind(c.mode == MODE_DESIGN ? "DESIGN mode" : "ANALYSIS mode", 0), 0u) << title;
            double sum = 0.0;
            for (int id = 2212; id <= 2216; ++id) sum += std::stod(d.Text(id));
            EXPECT_GT(sum, 0.0);
            d.PressEscape();
        });
        Command(ID_QUANTITIES);
        EXPECT_TRUE(quantitiesShown);

        S().OnMessageBox(CQzDoc::SavePromptText(m_app->Document()->GetTitle()), fw::IDNO);
        Command(ID_FILE_CLOSE);
        ASSERT_EQ(m_app->Document(), nullptr);
    }
}

// A project saved under AASHTO 98 with steel strips and Coherent Gravity,
// switched to AASHTO 2007-2010 in the program manager: the run takes the
// method the user chose (Coherent Gravity is refused with Error 117 only
// under the allowable-stress methods), and the wall friction is given
// (as the load-and-resistance-factor methods 5 and 6 take it) only under
// AASHTO 2017-2020. The method decides it: the run writes nothing of it
// into the project.
TEST_F(RunSession, TheRunTakesTheMethodChosenInTheProgramManager)
{
    Case c{"ANALYSIS steel strips, Coherent Gravity", MODE_ANALYSIS, REINF_METAL_STRIP, false, METHOD_AASHTO_2007,
           UNITS_SI};
    const std::string path = m_root + "/cgm.ZIRk";
    WriteProject(path, c);
    {
        CQzApp p;
        ASSERT_TRUE(kolv::file::LoadProject(p, path).ok());
        p.m_internalMethod = INTERNAL_COHERENT_GRAVITY;
        ASSERT_TRUE(kolv::file::SaveProject(p, path).ok);
    }
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    S().OnDialog("IDD_START_ANALYSIS", [](Driver& d) { d.Click(fw::IDOK); });
    S().OnDialog("IDD_SHOW_OR_NOT_LRFD", [](Driver& d) { d.PressEnter(); }, fw::headless::Times::Always);
    S().OnDialog("IDD_SHOW_OR_NOT_2020", [](Driver& d) { d.PressEnter(); }, fw::headless::Times::Always);
    S().OnMessage(1141, [](Driver& d) { d.PressEnter(); }, fw::headless::Times::Always);
    S().OnFileDialog(path);
    Command(ID_FILE_OPEN);
    ASSERT_NE(Manager(), nullptr);
    Driver pm(S(), *Manager());
    pm.Click(CStart::kAnalysisMode);
    pm.Click(CStart::kMethodAashto2007);
    ASSERT_EQ(theApp().m_internalMethod, INTERNAL_COHERENT_GRAVITY);
    S().ClearRecord();
    pm.Click(CStart::kRunButton);
    EXPECT_EQ(m_screens, std::vector<std::string>{CStartRun::kAnalysisResults});
    EXPECT_TRUE(S().Record().empty()) << S().Record().front().text;
    EXPECT_FALSE(engine::UsesUserDelta(theApp()));

    S().OnDialog("IDD_START_ANALYSIS_LRFD", [](Driver& d) { d.Click(fw::IDOK); }, fw::headless::Times::Always);
    pm.Click(CStart::kMethodAashto2017);
    m_screens.clear();
    pm.Click(CStart::kRunButton);
    EXPECT_EQ(m_screens, std::vector<std::string>{CStartRun::kAnalysisResults});
    EXPECT_TRUE(engine::UsesUserDelta(theApp()));
    EXPECT_EQ(theApp().m_externalDeltaUserSpecified, 0) << "as the file holds it";
    S().OnMessageBox(CQzDoc::SavePromptText(m_app->Document()->GetTitle()), fw::IDNO);
    Command(ID_FILE_CLOSE);
}

// The limit values of every mode kept with OK whenever they open.
void KeepLimitValues()
{
    for (const char* limits :
         {"IDD_START_DESIGN", "IDD_START_DESIGN_LRFD", "IDD_START_ANALYSIS", "IDD_START_ANALYSIS_LRFD"})
        S().OnDialog(limits, [](Driver& d) { d.Click(fw::IDOK); }, fw::headless::Times::Always);
}

void RunSession::OpenAndRun(const Case& c, const std::string& path)
{
    WriteProject(path, c);
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    KeepLimitValues();
    OpenFromMenu(path);
    ASSERT_NE(Manager(), nullptr);
    Driver pm(S(), *Manager());
    pm.Click(c.mode == MODE_DESIGN ? CStart::kDesignMode : CStart::kAnalysisMode);
    pm.Click(MethodButton(c.method));
    pm.Click(CStart::kRunButton);
    ASSERT_EQ(m_screens.size(), 1u);
}

void Answer(const char* dialog, int button)
{
    S().OnDialog(dialog, [button](Driver& d) { d.Click(button); });
}

// The ANALYSIS layout the user keeps with the layout editor's OK: 8 layers
// of 6 m from 0.3 m at 0.7 m, types 1, 2, 3, 1, 2, 3, 1, 2 (three types
// in use: the count is kept as the combo index 2).
void EditAnalysisLayout(CQzApp& a)
{
    a.m_geoLastTypeAnl = 2;
    a.m_geoLayerCountAnl = 8;
    for (int i = 0; i < 100; ++i) {
        const bool used = i < 8;
        a.m_geoLayerElevationAnl[i] = used ? 0.3 + 0.7 * i : kUnusedElevation;
        a.m_geoLayerLengthAnl[i] = used ? 6.0 : 0.0;
        a.m_geoLayerTypeAnl[i] = used ? 1 + i % 3 : 0;
    }
}

void ExpectEditedLayout(const CQzApp& a)
{
    ASSERT_EQ(a.m_geoLayerCountAnl, 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_DOUBLE_EQ(a.m_geoLayerElevationAnl[i], 0.3 + 0.7 * i) << i;
        EXPECT_EQ(a.m_geoLayerLengthAnl[i], 6.0) << i;
        EXPECT_EQ(a.m_geoLayerTypeAnl[i], 1 + i % 3) << i;
    }
}

TEST_F(RunSession, OnlyADesignRunsLengthsReplaceTheAnalysisLayout)
{
    // Seen before: run ANALYSIS (5 layers of 4.5 m), edit the ANALYSIS
    // layout to 8 layers of 6 m with types 1 to 3, switch to DESIGN and
    // back without a DESIGN run: the layout came back as the run's 5
    // layers of 4.5 m, since the switch took any lengths in the run layout
    // (which every ANALYSIS run fills) for a DESIGN run's. Now the switch
    // says once that no DESIGN run has given lengths and then keeps the
    // user's layout; a DESIGN run's lengths do replace it; an opened file
    // brings no run layout, so after opening there are none to take.
    Case c{"ANALYSIS geogrid static", MODE_ANALYSIS, REINF_GEOGRID, false, METHOD_AASHTO_2002, UNITS_SI};
    const std::string path = m_root + "/switch.ZIRk";
    ASSERT_NO_FATAL_FAILURE(OpenAndRun(c, path));
    Driver pm(S(), *Manager());
    CQzApp& app = theApp();
    ASSERT_EQ(app.m_layoutLayerCount, 5);
    ASSERT_EQ(app.m_layoutLength[0], 4.5);

    EditAnalysisLayout(app);
    Answer("IDD_WARNING_ANALYSIS_DESIGN", fw::IDOK);
    pm.Click(CStart::kDesignMode);
    ASSERT_EQ(app.m_mode, MODE_DESIGN);
    S().ClearRecord();
    Answer("IDD_WARNING_NO_LENGTHS", fw::IDOK);
    pm.Click(CStart::kAnalysisMode);
    EXPECT_EQ(app.m_mode, MODE_DESIGN);
    Answer("IDD_WARNING_DESIGN_ANALYSIS", fw::IDOK);
    pm.Click(CStart::kAnalysisMode);
    EXPECT_EQ(S().DialogNames(), (std::vector<std::string>{"IDD_WARNING_NO_LENGTHS", "IDD_WARNING_DESIGN_ANALYSIS"}));
    EXPECT_EQ(app.m_mode, MODE_ANALYSIS);
    ExpectEditedLayout(app);

    // DESIGN of the given 8 layers: its lengths become the ANALYSIS layout.
    Answer("IDD_WARNING_ANALYSIS_DESIGN", fw::IDOK);
    pm.Click(CStart::kDesignMode);
    S().ClearRecord();
    pm.Click(CStart::kRunButton);
    ASSERT_EQ(m_screens.size(), 2u) << (S().Record().empty() ? "" : S().Record().front().text);
    ASSERT_EQ(app.m_layoutLayerCount, 8);
    Answer("IDD_WARNING_DESIGN_ANALYSIS", fw::IDOK);
    pm.Click(CStart::kAnalysisMode);
    EXPECT_EQ(S().DialogNames(), (std::vector<std::string>{"IDD_WARNING_DESIGN_ANALYSIS"}));
    ASSERT_EQ(app.m_geoLayerCountAnl, 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(app.m_geoLayerLengthAnl[i], app.m_layoutLength[i]) << i;
        EXPECT_GT(app.m_geoLayerLengthAnl[i], 1.0) << i;
        EXPECT_EQ(app.m_geoLayerTypeAnl[i], 1 + i % 3) << i;
    }

    // Saved, closed and opened again: the run layout still holds the
    // designed lengths in memory, but they are not the opened project's.
    EditAnalysisLayout(app);
    SaveCloseAndReopen(path);
    ASSERT_NE(Manager(), nullptr);
    Driver reopened(S(), *Manager());
    Answer("IDD_WARNING_ANALYSIS_DESIGN", fw::IDOK);
    reopened.Click(CStart::kDesignMode);
    S().ClearRecord();
    Answer("IDD_WARNING_NO_LENGTHS", fw::IDOK);
    reopened.Click(CStart::kAnalysisMode);
    Answer("IDD_WARNING_DESIGN_ANALYSIS", fw::IDOK);
    reopened.Click(CStart::kAnalysisMode);
    EXPECT_EQ(S().DialogNames(), (std::vector<std::string>{"IDD_WARNING_NO_LENGTHS", "IDD_WARNING_DESIGN_ANALYSIS"}));
    ExpectEditedLayout(app);
    S().OnMessageBox(CQzDoc::SavePromptText(m_app->Document()->GetTitle()), fw::IDNO);
    Command(ID_FILE_CLOSE);
}

// The README's wall: a DESIGN run, ANALYSIS, a run. The ANALYSIS layout
// holds the designed lengths, which its table shows with two decimals.
// Opened and closed with OK, nothing typed, the table changes nothing:
// the project's bytes (its layout and the results) and the next run's
// results are the same to the last bit. (The lengths were read back from
// their two decimals: bearing 4.50 became 4.51, a layer's pullout 35.400
// became 35.428.)
TEST_F(RunSession, OkInALayerTableLeftUntouchedChangesNoResult)
{
    Case c{"DESIGN geogrid static", MODE_DESIGN, REINF_GEOGRID, false, METHOD_AASHTO_2002, UNITS_SI};
    const std::string path = m_root + "/first.ZIRk";
    ASSERT_NO_FATAL_FAILURE(OpenAndRun(c, path));
    Driver pm(S(), *Manager());
    Answer("IDD_WARNING_DESIGN_ANALYSIS", fw::IDOK);
    pm.Click(CStart::kAnalysisMode);
    CQzApp& app = theApp();
    ASSERT_EQ(app.m_mode, MODE_ANALYSIS);
    pm.Click(CStart::kRunButton);
    ASSERT_EQ(m_screens.size(), 2u);
    const double length = app.m_geoLayerLengthAnl[0];
    ASSERT_NE(std::round(length * 100.0) / 100.0, length) << "a designed length of more than two decimals";
    const std::string before = kolv::file::WriteProjectBytes(app);
    const double bearing = app.m_bearingFsStatic;
    const std::vector<double> pullout(app.m_pulloutPrStatic, app.m_pulloutPrStatic + 100);

    S().OnDialog("IDD_HEIGHT_STRENGTH_A", [](Driver& d) { d.Click(fw::IDOK); });
    EXPECT_EQ(fw::OpenDialog("CHeightAndStrengthA"), fw::IDOK);
    EXPECT_EQ(app.m_geoLayerLengthAnl[0], length);
    pm.Click(CStart::kRunButton);
    ASSERT_EQ(m_screens.size(), 3u);
    EXPECT_EQ(app.m_bearingFsStatic, bearing);
    EXPECT_EQ(std::vector<double>(app.m_pulloutPrStatic, app.m_pulloutPrStatic + 100), pullout);
    EXPECT_TRUE(kolv::file::WriteProjectBytes(app) == before);
    S().OnMessageBox(CQzDoc::SavePromptText(m_app->Document()->GetTitle()), fw::IDNO);
    Command(ID_FILE_CLOSE);
}

TEST_F(RunSession, BulgingOpensFromTheConnectionScreenAfterAnNcmaRun)
{
    // Seen before: after an NCMA ANALYSIS run of a modular-block wall the
    // connection screen showed no "Bulging" button, only an empty
    // "Results" heading: NCMA was in force (m_ncmaActive 1, set by the
    // method button and kept by the run), but the screen had no such
    // button, and the heading of the DESIGN screen's statements stood over
    // nothing. The way as the user goes it: ANALYSIS, NCMA, Run, the
    // connection results of the layout screen, Bulging.
    Case c{"ANALYSIS geogrid NCMA", MODE_ANALYSIS, REINF_GEOGRID, false, METHOD_AASHTO_98, UNITS_SI};
    const std::string path = m_root + "/ncma.ZIRk";
    WriteProject(path, c);
    {
        CQzApp p;
        ASSERT_TRUE(kolv::file::LoadProject(p, path).ok());
        p.m_facingType = p.m_facingTypeAnl = FACING_MODULAR_BLOCKS;
        for (int t = 0; t < 5; ++t) p.m_geosynRcAnl[t] = 1.0;
        ASSERT_TRUE(kolv::file::SaveProject(p, path).ok);
    }
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    InstallSubsystems(); // the real results screens
    KeepLimitValues();
    OpenFromMenu(path);
    ASSERT_NE(Manager(), nullptr);
    Driver pm(S(), *Manager());
    pm.Click(CStart::kAnalysisMode);
    pm.Click(CStart::kMethodNcma);
    ASSERT_EQ(theApp().m_ncmaActive, 1);

    int bulgingRows = -1;
    std::vector<std::string> elevations;
    S().OnDialog("IDD_ANALYSIS_LAYOUT", [](Driver& d) {
        d.Click(1637); // connection results
        d.Click(fw::IDOK);
    });
    S().OnDialog("IDD_CONNECTION_A", [](Driver& d) {
        EXPECT_EQ(d.Dialog().GetWindowText(), "  Connection -- Analysis -- NCMA Procedure");
        EXPECT_TRUE(d.IsVisible(2271));
        EXPECT_FALSE(d.IsVisible(1790)); // EQUATION gives way to Bulging
        EXPECT_FALSE(d.IsVisible(1815)); // no heading over nothing
        d.Click(2271);
        d.Click(fw::IDOK);
    });
    S().OnDialog("IDD_BULGING", [&](Driver& d) {
        const fw::Grid& g = *d.Control(2361)->GetGrid();
        bulgingRows = g.MaxRows();
        for (int row = 1; row <= 5; ++row) elevations.push_back(g.CellText(1, row));
        // The factors of safety of each layer are given, or N/A where the
        // net shear is nil; never blank.
        for (int row = 1; row <= 5; ++row) {
            EXPECT_FALSE(g.CellText(10, row).empty()) << row;
            EXPECT_FALSE(g.CellText(11, row).empty()) << row;
        }
        d.Click(fw::IDOK);
    });
    pm.Click(CStart::kRunButton);
    EXPECT_EQ(S().DialogNames().back(), "IDD_BULGING");
    // One row per layer of the run: 0.3 m up at 0.5 m.
    EXPECT_EQ(bulgingRows, 5);
    EXPECT_EQ(elevations, (std::vector<std::string>{"0.30", "0.80", "1.30", "1.80", "2.30"}));
    S().OnMessageBox(CQzDoc::SavePromptText(m_app->Document()->GetTitle()), fw::IDNO);
    Command(ID_FILE_CLOSE);
}

} // namespace
