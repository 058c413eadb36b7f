// A new project, as File New leaves it, runs to its results on the
// defaults of every value, under each design method, in each mode the
// method has and with each reinforcement it takes. The engineer chooses
// only what the program cannot choose for him: the mode, the method, the
// reinforcement and the facing in the program manager, and in DESIGN the
// spacing and length options of the reinforcement dialog (set here as
// its radios set them).

#include "SampleSession.h"

#include "framework/ui/DialogProbe.h"
#include "framework/ui/DialogRegistry.h"
#include "state/Codes.h"

#include <functional>
#include <vector>

namespace {

using fw::headless::Driver;
using kolv::test::S;

class NewProjectRun : public kolv::test::RunSession {
protected:
    void StartNew()
    {
        kolv::test::IdentifyNewProject();
        Command(ID_FILE_NEW);
        ASSERT_NE(Manager(), nullptr);
    }
    // The numbered messages a run showed.
    std::vector<int> Numbers() const
    {
        std::vector<int> out;
        for (const fw::headless::Shown& s : S().Record())
            if (s.number != 0) out.push_back(s.number);
        return out;
    }
};

struct Row {
    const char* what;
    int mode;   // the program manager's button
    int method; // the program manager's button
    std::vector<int> kinds;
    int facing = CStart::kWrapAround;
};

TEST_F(NewProjectRun, EveryMethodRunsToItsResultsOnTheDefaults)
{
    const std::vector<int> all = {CStart::kGeogrid, CStart::kGeotextile, CStart::kMetalMat, CStart::kMetalStrip};
    const std::vector<int> geosynthetics = {CStart::kGeogrid, CStart::kGeotextile};
    const Row rows[] = {
        {"DESIGN, AASHTO 98", CStart::kDesignMode, CStart::kMethodAashto98, all},
        {"DESIGN, AASHTO 2002", CStart::kDesignMode, CStart::kMethodAashto2002, all},
        {"DESIGN, AASHTO 2007-2010", CStart::kDesignMode, CStart::kMethodAashto2007, all},
        {"DESIGN, FHWA NHI-10-024", CStart::kDesignMode, CStart::kMethodFhwa, all},
        {"DESIGN, AASHTO 2017-2020", CStart::kDesignMode, CStart::kMethodAashto2017, all},
        {"ANALYSIS, AASHTO 98", CStart::kAnalysisMode, CStart::kMethodAashto98, all},
        {"ANALYSIS, NCMA 1997", CStart::kAnalysisMode, CStart::kMethodNcma, geosynthetics, CStart::kBlocks},
        {"ANALYSIS, AASHTO 2002", CStart::kAnalysisMode, CStart::kMethodAashto2002, all},
        {"ANALYSIS, AASHTO 2007-2010", CStart::kAnalysisMode, CStart::kMethodAashto2007, all},
        {"ANALYSIS, FHWA NHI-10-024", CStart::kAnalysisMode, CStart::kMethodFhwa, all},
        {"ANALYSIS, AASHTO 2017-2020", CStart::kAnalysisMode, CStart::kMethodAashto2017, all},
        {"ANALYSIS, Stiffness Method 2020", CStart::kAnalysisMode, CStart::kMethodStiffness, geosynthetics},
    };
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    S().AllowUnscripted(true); // the methods' tips
    for (const Row& r : rows)
        for (int kind : r.kinds) {
            SCOPED_TRACE(testing::Message() << r.what << ", reinforcement button " << kind);
            StartNew();
            Driver pm(S(), *Manager());
            pm.Click(r.mode);
            pm.Click(kind);
            pm.Click(r.facing);
            pm.Click(r.method);
            if (r.mode == CStart::kDesignMode) {
                theApp().m_spacingOption = SPACING_EQUAL_SINGLE;
                theApp().m_lengthOption = LENGTH_UNIFORM;
            }
            // The delta of the external thrust is one its dialog takes.
            fw::DialogArgs args;
            EXPECT_TRUE(fw::ProbeDialog("CExternalK", args).refusals.empty()) << theApp().m_externalDelta;
            S().ClearRecord();
            m_screens.clear();
            Run();
            const char* results = r.mode == CStart::kDesignMode ? CStartRun::kDesignResults : CStartRun::kAnalysisResults;
            EXPECT_EQ(m_screens, std::vector<std::string>{results}) << testing::PrintToString(Numbers());
            Close();
        }
}

// The delta of a new project is the default of its soils, 2/3 of the
// smaller friction angle: 2/3 x 30 = 20 degrees. It follows the soils
// while the user has given none (phi retained 25: 2/3 x 25 = 16.67, to
// the hundredth below, 16.66) and the run under AASHTO 2017-2020 takes
// it without the warning of 2/3 phi (No.1094). A delta the user typed
// stays when the soils change, even one equal to their default (20, then
// phi retained 36, whose default is 2/3 x 34 = 22.67, 22.66); Default
// puts their default back, which follows them again. A project's file
// holds its delta: that one never follows.
TEST_F(NewProjectRun, TheDefaultDeltaFollowsTheSoilsUntilTheUserGivesOne)
{
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    S().AllowUnscripted(true);
    StartNew();
    Driver pm(S(), *Manager());
    pm.Click(CStart::kAnalysisMode);
    pm.Click(CStart::kGeogrid);
    pm.Click(CStart::kWrapAround);
    pm.Click(CStart::kMethodAashto2017);
    EXPECT_EQ(theApp().m_externalDelta, 20.0);

    const auto soils = [](const char* phiRetained) {
        S().OnDialog("IDD_FOUNDATION_SOIL", [phiRetained](Driver& d) {
            d.Type(1190, phiRetained);
            d.Click(fw::IDOK);
        });
        fw::OpenDialog("CFoundationSoil");
    };
    const auto delta = [](const std::function<void(Driver&)>& user) {
        S().OnDialog("IDD_EXTERNAL_K", [user](Driver& d) {
            user(d);
            d.Click(fw::IDOK);
        });
        fw::OpenDialog("CExternalK");
    };
    soils("25");
    EXPECT_EQ(theApp().m_phiRetained, 25.0);
    EXPECT_EQ(theApp().m_externalDelta, 16.66);
    S().ClearRecord();
    m_screens.clear();
    Run();
    EXPECT_EQ(m_screens, std::vector<std::string>{CStartRun::kAnalysisResults});
    EXPECT_EQ(Numbers(), std::vector<int>{});

    // An untouched OK leaves it following.
    delta([](Driver& d) { EXPECT_EQ(d.Text(1294), "16.66"); });
    soils("30");
    EXPECT_EQ(theApp().m_externalDelta, 20.0);

    delta([](Driver& d) { d.Type(1294, "20"); });
    soils("36");
    EXPECT_EQ(theApp().m_externalDelta, 20.0);

    delta([](Driver& d) {
        d.Click(1013);
        EXPECT_EQ(d.Text(1294), "22.66");
    });
    EXPECT_EQ(theApp().m_externalDelta, 22.66);
    soils("30");
    EXPECT_EQ(theApp().m_externalDelta, 20.0);
    Close();

    // A file whose delta is the default of its soils (34 and 30 degrees).
    OpenFromMenu(kolv::test::SaveChangedSample("seismic_aashto_2017.ZIRk",
                                               [](CQzApp& a) { a.m_externalDelta = 20.0; },
                                               kolv::test::MakeTempDir("delta")));
    ASSERT_NE(m_app->Document(), nullptr);
    ASSERT_EQ(theApp().m_phiRetained, 30.0);
    soils("36");
    EXPECT_EQ(theApp().m_externalDelta, 20.0);
    Close();
}

} // namespace

namespace {
// A new DESIGN project whose reinforcement choices are not made: the run
// stops on the first, with its place, and names the second (the README's
// first wall says so).
TEST_F(NewProjectRun, WithoutTheReinforcementChoicesTheRunStopsOnBoth)
{
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    S().AllowUnscripted(true);
    StartNew();
    Driver pm(S(), *Manager());
    pm.Click(CStart::kDesignMode);
    pm.Click(CStart::kGeogrid);
    pm.Click(CStart::kMethodAashto2002);
    S().ClearRecord();
    m_screens.clear();
    Run();
    EXPECT_TRUE(m_screens.empty());
    ASSERT_EQ(S().Record().size(), 1u);
    const std::string& stop = S().Record().front().text;
    EXPECT_EQ(S().Record().front().number, 144);
    EXPECT_NE(stop.find("\n- No.145: "), std::string::npos) << stop;
    Close();
}
} // namespace
