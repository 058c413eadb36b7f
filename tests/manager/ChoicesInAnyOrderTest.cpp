// What follows from the choices of the program manager is a function of
// the choices in force: the same final choices, reached in any order from a
// new project or a sample, give the same project byte for byte, leaving a
// cause gives back what it decided, and a refused choice leaves the project
// as it was.

#include "ManagerFixture.h"

#include "projectfile/ProjectFile.h"
#include "projectfile/ProjectFileTestSupport.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <tuple>

using namespace kolv::test;
using fw::headless::Driver;
using fw::headless::Times;

namespace {

std::string SampleBytes(const std::string& name)
{
    const auto path = std::filesystem::path(KOLV_TEST_DATA_DIR).parent_path().parent_path() / "examples" / name;
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Button {
    const char* name;
    int id;
};
constexpr Button kButtons[] = {
    {"AASHTO 98", CStart::kMethodAashto98},
    {"NCMA", CStart::kMethodNcma},
    {"AASHTO 2007-2010", CStart::kMethodAashto2007},
    {"FHWA-NHI-10-024", CStart::kMethodFhwa},
    {"AASHTO 2017-2020", CStart::kMethodAashto2017},
    {"Stiffness", CStart::kMethodStiffness},
    {"Geogrid", CStart::kGeogrid},
    {"Metal Strip", CStart::kMetalStrip},
    {"Simplified", CStart::kSimplified},
    {"Coherent Gravity", CStart::kCoherentGravity},
    {"DESIGN", CStart::kDesignMode},
    {"ANALYSIS", CStart::kAnalysisMode},
    // Only in the longer sequences below.
    {"traffic impact Yes", CStart::kTrafficYes},
    {"Complex", CStart::kComplex},
    {"Simple", CStart::kSimple},
};
// The buttons of the sequences of one and two clicks.
constexpr int kPaired = 12;

class ChoicesTest : public ManagerTest {
protected:
    ChoicesTest()
    {
        // The limit values are looked at and left; a switch of the mode is
        // confirmed; every note and message takes its default answer.
        for (const char* limits :
             {"IDD_START_DESIGN", "IDD_START_DESIGN_LRFD", "IDD_START_ANALYSIS", "IDD_START_ANALYSIS_LRFD"})
            Cancel(limits, Times::Always);
        S().AllowUnscripted(true);
    }
    // The project of `bytes` (the method tips off), its window opened.
    Driver OpenBytes(const std::string& bytes)
    {
        if (m_start && m_start->IsCreated()) m_start->DestroyWindow();
        EXPECT_TRUE(kolv::file::LoadProjectBytes(App(), bytes).ok());
        App().m_showLrfdNote = App().m_show2020Note = 0;
        return Open();
    }
    // Clicks as a user makes them: a button hidden or greyed out takes none.
    static void Press(Driver& d, std::initializer_list<int> ids)
    {
        for (int id : ids)
            if (d.IsVisible(id) && d.IsEnabled(id)) d.Click(id);
    }
    static std::string Saved() { return kolv::file::WriteProjectBytes(App()); }
    static std::string Differences(const std::string& bytes, const std::string& other)
    {
        auto a = std::make_unique<CQzApp>(), b = std::make_unique<CQzApp>();
        EXPECT_TRUE(kolv::file::LoadProjectBytes(*a, bytes).ok());
        EXPECT_TRUE(kolv::file::LoadProjectBytes(*b, other).ok());
        return file::StoredDifferences(*a, *b);
    }
    // A design state at its defaults, no window over the one before.
    void FreshProject()
    {
        if (m_start && m_start->IsCreated()) m_start->DestroyWindow();
        m_start.reset();
        ResetAppForTesting();
    }
    // File New, ANALYSIS, Metal Strip, Wrap Around, seismicity applicable.
    std::string NewMetalStripProject()
    {
        FreshProject();
        CQzApp& a = App();
        a.m_mode = MODE_ANALYSIS;
        a.m_reinforcementKind = REINF_METAL_STRIP;
        a.m_facingType = a.m_facingTypeAnl = FACING_WRAP_AROUND;
        a.m_seismicNotApplicable = 0;
        return Saved();
    }
};

// From a new metal-strip project (as it starts, and under AASHTO
// 2017-2020) and four samples (an AASHTO 2007-2010 steel-strip wall in
// DESIGN and in ANALYSIS, an AASHTO 2002 bar-mat wall in DESIGN, an AASHTO
// 2017-2020 geogrid wall in ANALYSIS), every sequence of up to two clicks
// among six methods, two reinforcements, the two internal methods and the
// two modes, every order of three clicks that make the Coherent Gravity
// option B, and a few longer ways through a cause and out of it.
// Sequences that end with the same choices the window shows (mode, method,
// reinforcement, internal method, geometry, facing, traffic impact) give
// the same project byte for byte, and the window the same choices.
// Before, the Coherent Gravity click set its load factors and the
// Simplified one left them ("Coherent Gravity, Simplified" kept EV 1.0 on
// the seismic bearing where "Simplified" alone has 1.35); a method left
// kept the seismic edition of the one before (2007 for 2008-2010), the
// 2017-2020 Ka/Kae of the user's own, the Rc per elevation, the water, and
// FHWA-NHI-10-024's seismicity switched off; a switch to DESIGN copied the
// layout of whichever reinforcement was chosen at the time.
TEST_F(ChoicesTest, TheSameChoicesInAnyOrderGiveOneProject)
{
    const std::string newProject = NewMetalStripProject();
    Driver made = OpenBytes(newProject);
    Press(made, {CStart::kMethodAashto2017});
    const std::string newProject2017 = Saved();
    const std::pair<const char*, std::string> starts[] = {
        {"new project", newProject},
        {"new project under AASHTO 2017-2020", newProject2017},
        {"seismic_lrfd", SampleBytes("seismic_lrfd.ZIRk")},
        {"steel_strip_wall_imperial", SampleBytes("steel_strip_wall_imperial.ZIRk")},
        {"bar_mat_wall", SampleBytes("bar_mat_wall.ZIRk")},
        {"seismic_aashto_2017", SampleBytes("seismic_aashto_2017.ZIRk")},
    };
    std::vector<std::vector<int>> sequences{{}};
    for (int i = 0; i < kPaired; ++i) {
        sequences.push_back({i});
        for (int j = 0; j < kPaired; ++j) sequences.push_back({i, j});
    }
    // AASHTO 2017-2020, Metal Strip, Coherent Gravity: all six orders.
    const int cgm[3] = {4, 7, 9};
    for (const auto& [a, b, c] : {std::tuple{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}})
        sequences.push_back({cgm[a], cgm[b], cgm[c]});
    // Causes chosen and left: the traffic impact of FHWA-NHI-10-024, the
    // Coherent Gravity method left for geosynthetics and for the Stiffness
    // Method, a complex wall and its water.
    for (std::vector<int> way : {std::vector<int>{3, 12, 4}, {3, 12, 4, 3}, {7, 9, 6}, {7, 9, 6, 7}, {7, 9, 5}, {13, 14},
                                 {13, 4, 14}, {2, 13, 1}})
        sequences.push_back(way);

    for (const char* confirm : {"IDD_WARNING_ANALYSIS_DESIGN", "IDD_WARNING_DESIGN_ANALYSIS"})
        Dismiss(confirm, Times::Always);
    for (const auto& [startName, start] : starts) {
        ASSERT_FALSE(start.empty()) << startName;
        struct Seen {
            std::string sequence, bytes;
            std::vector<int> window;
        };
        std::map<std::vector<int>, Seen> byChoices;
        int groupsCompared = 0;
        for (const std::vector<int>& sequence : sequences) {
            std::string name = startName;
            for (int b : sequence) name += std::string(", ") + kButtons[b].name;
            Driver d = OpenBytes(start);
            for (int b : sequence) Press(d, {kButtons[b].id});
            // The choices in force as the window shows them: a question it
            // hides is none.
            const CQzApp& a = App();
            const CStart& w = *m_start;
            const bool internal = d.IsVisible(CStart::kSimplified), traffic = d.IsVisible(CStart::kTrafficYes);
            const std::vector<int> choices{a.m_mode,
                                           a.m_designMethod,
                                           a.m_reinforcementKind,
                                           internal ? a.m_internalMethod : -1,
                                           a.m_geometryKind,
                                           a.m_facingType,
                                           a.m_facingTypeAnl,
                                           traffic ? a.m_considerTrafficImpact : -1};
            const std::vector<int> window{w.m_modeChoice,
                                          w.m_methodChoice,
                                          w.m_reinforcementChoice,
                                          internal ? w.m_internalMethodChoice : -1,
                                          w.m_geometryChoice,
                                          w.m_facingChoice,
                                          traffic ? w.m_trafficChoice : -1};
            const std::string bytes = Saved();
            const auto [it, first] = byChoices.try_emplace(choices, Seen{name, bytes, window});
            if (first) continue;
            ++groupsCompared;
            EXPECT_TRUE(bytes == it->second.bytes)
                << name << "\n  against " << it->second.sequence << ":\n" << Differences(it->second.bytes, bytes);
            EXPECT_EQ(window, it->second.window) << name << " against " << it->second.sequence;
        }
        // Each start reaches many choices by more than one way.
        EXPECT_GT(groupsCompared, 60) << startName;
    }
}

// The Coherent Gravity option B and its load factors come and go with
// their cause: clicked on and off in a new metal-strip project under
// AASHTO 2017-2020, EQ (internal) and EV (seismic bearing) go to 1.0 and
// back to the user's 1.2 and 1.35, EV (static bearing) to EV (internal)
// 1.5 and back to 1.3; AASHTO 2007-2010 and Geogrid leave them too. The
// note on the method's click speaks of the choice, not of an opened file,
// and comes only where option B comes in force.
TEST_F(ChoicesTest, OptionBAndItsLoadFactorsComeAndGoWithTheCoherentGravityMethod)
{
    NewMetalStripProject();
    App().m_lfEqInternal = 1.2;
    App().m_lfEvInternal = 1.5;
    App().m_lfEvBearingStatic = 1.3;
    App().m_lfEvBearingSeismic = 1.35;
    Driver d = OpenBytes(Saved());
    const auto factors = [] {
        const CQzApp& a = App();
        return std::vector<double>{a.m_lfEqInternal, a.m_lfEvBearingStatic, a.m_lfEvBearingSeismic,
                                   double(a.m_cgmOption)};
    };
    const std::vector<double> own{1.2, 1.3, 1.35, CGM_OPTION_A}, optionB{1.0, 1.5, 1.0, CGM_OPTION_B};

    // With the Simplified method the method's click says nothing.
    S().ClearRecord();
    Press(d, {CStart::kMethodAashto2017});
    EXPECT_TRUE(Numbers().empty());
    EXPECT_EQ(factors(), own);
    Press(d, {CStart::kCoherentGravity});
    EXPECT_EQ(factors(), optionB);
    EXPECT_EQ(d.Text(CStart::kCgmOption), "Selected Option B");
    Press(d, {CStart::kSimplified});
    EXPECT_EQ(factors(), own);
    Press(d, {CStart::kCoherentGravity, CStart::kMethodAashto2007});
    EXPECT_EQ(factors(), own);

    // Chosen with the Coherent Gravity method, the method tells what it takes.
    std::string note;
    S().OnMessage(1141, [&](Driver& m) {
        note = m.Text(2774);
        m.PressEnter();
    });
    Press(d, {CStart::kMethodAashto2017});
    EXPECT_EQ(note.rfind("Under AASHTO 2017-2020 the Coherent Gravity Method (CGM) takes Option B", 0), 0u) << note;
    EXPECT_EQ(note.find("You opened"), std::string::npos);
    EXPECT_EQ(factors(), optionB);
    Press(d, {CStart::kGeogrid});
    EXPECT_EQ(factors(), own);
}

// A refused or cancelled choice leaves the saved project as it was, and the
// radio goes back to what is in force. Before, NCMA refused for metal
// reinforcement had switched the water off and the method to AASHTO 98;
// the Stiffness Method refused in DESIGN, and DESIGN cancelled in its
// WARNING, had cleared the Rc per elevation; DESIGN refused under NCMA had
// set ANALYSIS where no mode was chosen; Modular Blocks refused for metal
// had moved the facing to Segmental Panels. The radios go back with the
// project.
TEST_F(ChoicesTest, ARefusedChoiceChangesNothing)
{
    struct Wall {
        int method, mode, reinforcement, facing;
    };
    struct Case {
        const char* what;
        Wall wall;
        std::function<void(CQzApp&)> more; // of the project besides its wall
        std::function<void(Driver&)> before; // what comes before the refused click
        int click;
        std::function<void()> answer;
        int number;         // the message that refuses, or
        const char* dialog; // the dialog that is cancelled
    };
    constexpr Wall rc2017{METHOD_AASHTO_2017, MODE_ANALYSIS, REINF_GEOGRID, FACING_WRAP_AROUND};
    const auto rcOn = [](CQzApp& a) { a.m_rcPerElevation = 1; };
    const auto ncma = [](CQzApp& a) {
        a.m_ncmaActive = 1;
        a.m_seismicFstarPercent = 100;
    };
    const Case cases[] = {
        {"NCMA with metal reinforcement and water",
         {METHOD_AASHTO_2002, MODE_ANALYSIS, REINF_METAL_STRIP, FACING_SEGMENTAL_PANELS},
         [](CQzApp& a) {
             a.m_useConnectionCRultCRcr = 1;
             a.m_waterExists = 1;
         },
         nullptr, CStart::kMethodNcma, nullptr, 182, nullptr},
        {"NCMA with a complex wall", {METHOD_AASHTO_2007, MODE_ANALYSIS, REINF_GEOGRID, FACING_WRAP_AROUND},
         [](CQzApp& a) { a.m_geometryKind = GEOMETRY_COMPLEX; }, nullptr, CStart::kMethodNcma, nullptr, 181, nullptr},
        {"Stiffness Method in DESIGN, Rc per elevation given in ANALYSIS", rc2017, rcOn,
         [](Driver& d) {
             Dismiss("IDD_WARNING_ANALYSIS_DESIGN");
             d.Click(CStart::kDesignMode);
             ASSERT_EQ(App().m_mode, MODE_DESIGN);
         },
         CStart::kMethodStiffness, nullptr, 185, nullptr},
        {"DESIGN cancelled in its WARNING, Rc per elevation on", rc2017, rcOn, nullptr, CStart::kDesignMode,
         [] { Cancel("IDD_WARNING_ANALYSIS_DESIGN"); }, 0, "IDD_WARNING_ANALYSIS_DESIGN"},
        {"DESIGN under NCMA, no mode yet", {METHOD_NCMA_1997, MODE_NONE, REINF_GEOGRID, FACING_MODULAR_BLOCKS}, ncma,
         nullptr, CStart::kDesignMode, nullptr, 290, nullptr},
        {"DESIGN under NCMA with a product database, RETURN",
         {METHOD_NCMA_1997, MODE_ANALYSIS, REINF_GEOGRID, FACING_MODULAR_BLOCKS},
         [&](CQzApp& a) {
             ncma(a);
             a.m_productDatabaseUsed = 1;
         },
         nullptr, CStart::kDesignMode,
         [] { S().OnDialog("IDD_WARNING_DATABASE", [](Driver& w) { w.PressEscape(); }); }, 0,
         "IDD_WARNING_DATABASE"},
        {"ANALYSIS cancelled in its WARNING, a database mark of 2",
         {METHOD_AASHTO_2002, MODE_DESIGN, REINF_GEOGRID, FACING_WRAP_AROUND},
         [](CQzApp& a) { a.m_productDatabaseUsed = 2; }, [](Driver&) { App().m_designRunLengths = 1; },
         CStart::kAnalysisMode, [] { Cancel("IDD_WARNING_DESIGN_ANALYSIS"); }, 0, "IDD_WARNING_DESIGN_ANALYSIS"},
        {"Modular Blocks with metal reinforcement (a stale click)",
         {METHOD_AASHTO_98, MODE_ANALYSIS, REINF_METAL_MAT, FACING_FULL_HEIGHT_PRECAST}, nullptr, nullptr,
         CStart::kBlocks, nullptr, 178, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FreshProject();
        CQzApp& a = App();
        a.m_designMethod = c.wall.method;
        a.m_mode = c.wall.mode;
        a.m_reinforcementKind = c.wall.reinforcement;
        a.m_facingType = a.m_facingTypeAnl = c.wall.facing;
        if (c.more) c.more(a);
        Driver d = OpenBytes(Saved());
        if (c.before) c.before(d);
        const std::string before = Saved();
        const std::vector<int> radios{m_start->m_modeChoice, m_start->m_methodChoice, m_start->m_facingChoice};
        if (c.answer) c.answer();
        S().ClearRecord();
        // The blocks are greyed out with metal: their command as a stale click sends it.
        if (d.IsEnabled(c.click))
            d.Click(c.click);
        else
            m_start->SendCommand(c.click);
        if (c.number) {
            EXPECT_EQ(Numbers(), std::vector<int>{c.number});
        } else {
            EXPECT_EQ(S().DialogNames(), std::vector<std::string>{c.dialog});
        }
        EXPECT_TRUE(Saved() == before) << Differences(before, Saved());
        EXPECT_EQ((std::vector<int>{m_start->m_modeChoice, m_start->m_methodChoice, m_start->m_facingChoice}), radios);
    }
}

// The Rc per elevation is the user's choice of the ANALYSIS dialog of the
// geosynthetic types: DESIGN (where nothing offers it) and AASHTO 98 take
// Rc by type, and coming back gives the user's choice back, also after
// the Stiffness Method was refused in DESIGN.
TEST_F(ChoicesTest, RcPerElevationComesBackWithTheModeAndMethodThatOfferIt)
{
    Driver d = OpenBytes(SampleBytes("seismic_aashto_2017.ZIRk"));
    App().m_rcPerElevation = 1; // as the dialog's OK stores it
    Dismiss("IDD_WARNING_ANALYSIS_DESIGN");
    Press(d, {CStart::kDesignMode});
    EXPECT_EQ(App().m_mode, MODE_DESIGN);
    EXPECT_EQ(App().m_rcPerElevation, 0);
    Answer(185);
    Press(d, {CStart::kMethodStiffness});
    EXPECT_EQ(App().m_designMethod, METHOD_AASHTO_2017);
    App().m_designRunLengths = 1;
    Dismiss("IDD_WARNING_DESIGN_ANALYSIS");
    Press(d, {CStart::kAnalysisMode});
    EXPECT_EQ(App().m_mode, MODE_ANALYSIS);
    EXPECT_EQ(App().m_rcPerElevation, 1);
    Press(d, {CStart::kMethodAashto98});
    EXPECT_EQ(App().m_rcPerElevation, 0);
    Press(d, {CStart::kMethodAashto2007});
    EXPECT_EQ(App().m_rcPerElevation, 1);
}

// NCMA takes the static F* whole under seismic loading: where it is chosen,
// not by its seismic dialog's OK; leaving it gives the user's percentage
// back, and the dialog's OK with nothing typed changes nothing.
TEST_F(ChoicesTest, NcmaTakesFStarWholeWhereItIsChosen)
{
    FreshProject();
    App().m_mode = MODE_ANALYSIS;
    App().m_reinforcementKind = REINF_GEOGRID;
    App().m_facingType = App().m_facingTypeAnl = FACING_MODULAR_BLOCKS;
    App().m_seismicFstarPercent = 80.0;
    Driver d = OpenBytes(Saved());
    Press(d, {CStart::kMethodNcma});
    EXPECT_EQ(App().m_designMethod, METHOD_NCMA_1997);
    EXPECT_EQ(App().m_seismicFstarPercent, 100.0);
    Press(d, {CStart::kMethodAashto2002});
    EXPECT_EQ(App().m_seismicFstarPercent, 80.0);
}

} // namespace
