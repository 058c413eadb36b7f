// The sample projects of examples/: the files shipped are the bytes the
// program writes for them today, and each opens from the menu and runs in
// its own mode to its results screen, with finite results and no message
// but those its wall is known to raise, and meets every check the result
// screens judge.

#include "SampleSession.h"

#include "connection/BulgingResults.h"
#include "connection/Connection2020Results.h"
#include "connection/ConnectionResults.h"
#include "connection/MetalConnectionResults.h"
#include "examples/SampleProjects.h"
#include "framework/gfx/RecordingDC.h"
#include "framework/grid/Grid.h"
#include "global/results/GlobalResultRows.h"
#include "projectfile/ProjectFile.h"
#include "results/ResultRules.h"
#include "results/layouts/CAnalysisLayout.h"
#include "results/layouts/CDesignLayout.h"
#include "results/layouts/LayoutCommands.h"
#include "results/layouts/LayoutDrawing.h"
#include "state/Codes.h"

#include <cmath>
#include <sstream>
#include <string_view>

namespace {

using fw::headless::Driver;
using kolv::test::ReadBytes;
using kolv::test::S;

const std::string kExamples = kolv::test::ExamplesFolder();

// ---- Every check of a sample, judged as the result screens judge it.

std::string Head(const fw::Grid& g, int col)
{
    std::string h = g.CellText(col, fw::Grid::kHeaderRowBase + 1);
    std::replace(h.begin(), h.end(), '\n', ' ');
    return h;
}

// The ANALYSIS results screen as it opens, in each view: every red cell
// of its table and every red result at the foundation.
void AnalysisScreenFailures(std::vector<std::string>& out)
{
    const CQzApp& app = theApp();
    const bool seismic = app.m_seismicNotApplicable != 1;
    const bool stiffness = app.m_designMethod == METHOD_STIFFNESS_2020;
    CAnalysisLayout screen;
    S().OnDialog("IDD_ANALYSIS_LAYOUT", [&](Driver& d) {
        for (int view = 0; view < (seismic ? 2 : 1); ++view) {
            if (view == 1) d.Click(1529);
            const char* name = view == 0 ? "static" : "seismic";
            const fw::Grid& g = stiffness ? screen.GridStiffness().Grid() : screen.Grid().Grid();
            const int last = stiffness ? 11 : 10;
            for (int row = 1; row <= screen.m_draw.layerCount; ++row)
                for (int col = 4; col <= last; ++col)
                    if (g.TextColor(col, row) == results::kFailsColor)
                        out.push_back(fw::Format("layer %d, %s: %s = %s", row, name, Head(g, col).c_str(),
                                                 g.CellText(col, row).c_str()));
            fw::RecordingDC dc;
            layouts::LayoutView v = screen.m_draw;
            layouts::DrawLayout(dc, app, v, 800, 600);
            for (const fw::RecordedItem& item : dc.Items())
                if (item.kind == fw::ItemKind::Text && item.textColor == fw::kTextRed)
                    out.push_back(std::string("foundation, ") + name + ": " + item.text);
        }
        d.Click(fw::IDOK);
    });
    screen.DoModal();
}

// The DESIGN layout screen: the three external checks and the five marks
// of every designed layer.
void DesignScreenFailures(std::vector<std::string>& out)
{
    CDesignLayout screen;
    S().OnDialog("IDD_DESIGN_LAYOUT", [&](Driver& d) {
        if (!screen.BearingMet()) out.push_back("bearing capacity");
        if (!screen.SlidingMet()) out.push_back("direct sliding");
        if (!screen.EccentricityMet()) out.push_back("eccentricity");
        const fw::Grid& g = screen.Grid().Grid();
        for (int row = 1; row <= screen.m_draw.layerCount; ++row)
            for (int col = 4; col <= 8; ++col)
                if (g.CellText(col, row) == "0") out.push_back(fw::Format("layer %d: %s", row, Head(g, col).c_str()));
        d.Click(fw::IDOK);
    });
    screen.DoModal();
}

// The connection screen the layout screen's CONNECTION opens (none behind
// a wrap-around facing), from the functions it shows.
template <class Set>
void LayerFailures(const Set& set, std::vector<std::string>& out)
{
    for (int i = 0; i < set.n; ++i) {
        if (!set.layers[i].passStatic) out.push_back(fw::Format("layer %d, static: connection", i + 1));
        if (!set.seismicNotApplicable && !set.layers[i].passSeismic)
            out.push_back(fw::Format("layer %d, seismic: connection", i + 1));
    }
}

void ConnectionFailures(std::vector<std::string>& out)
{
    const CQzApp& app = theApp();
    const bool design = app.m_mode == MODE_DESIGN;
    if ((design ? app.m_facingType : app.m_facingTypeAnl) == FACING_WRAP_AROUND) return;
    const bool m56 = app.m_designMethod == METHOD_AASHTO_2017 || app.m_designMethod == METHOD_STIFFNESS_2020;
    if (IsMetalReinforcement(app.m_reinforcementKind)) {
        auto set = std::make_unique<conn::MetalConnectionResultSet>();
        if (design)
            conn::ComputeMetalConnectionDesign(app, 2, false, *set);
        else
            conn::ComputeMetalConnectionAnalysis(app, false, *set);
        LayerFailures(*set, out);
    } else if (m56) {
        auto set = std::make_unique<conn::Connection2020ResultSet>();
        if (design)
            conn::ComputeConnectionDesign2020(app, *set);
        else
            conn::ComputeConnectionAnalysis2020(app, false, *set);
        LayerFailures(*set, out);
    } else {
        auto set = std::make_unique<conn::ConnectionResultSet>();
        if (design)
            conn::ComputeConnectionDesign(app, 2, *set);
        else
            conn::ComputeConnectionAnalysis(app, *set);
        LayerFailures(*set, out);
    }
}

// The bulging screen of a modular-block facing under NCMA.
void BulgingFailures(std::vector<std::string>& out)
{
    const CQzApp& app = theApp();
    if (app.m_ncmaActive != 1) return;
    for (int view : {connection::kBulgingStatic, connection::kBulgingSeismic}) {
        if (view == connection::kBulgingSeismic && app.m_seismicNotApplicable == 1) continue;
        const connection::BulgingResults r = connection::ComputeBulging(app, view);
        for (std::size_t i = 0; i < r.rows.size(); ++i)
            if (r.rows[i].failsVu || r.rows[i].failsVuService)
                out.push_back(fw::Format("layer %d, %s: bulging Fs %.2f / %.2f", int(i) + 1,
                                         view == 0 ? "static" : "seismic", r.rows[i].fsVu, r.rows[i].fsVuService));
    }
}

// The governing circle of each condition, as the global results screen
// reads its row and judges it against the prescribed factor of safety.
void GlobalFailures(std::vector<std::string>& out)
{
    using namespace globalresults;
    CQzApp& app = theApp();
    for (int seismic = 0; seismic < (app.m_seismicNotApplicable == 1 ? 1 : 2); ++seismic) {
        const Governing g = FindGoverning(app, seismic, true, app.m_layoutLayerCount);
        const char* name = seismic ? "seismic" : "static";
        if (g.exit == kNoGoverning) {
            out.push_back(std::string("global stability, ") + name + ": no circle");
            continue;
        }
        const RowValues row = g.exit >= kDeepExitBase ? ReadRow(app, Table::Deep, g.exit - kDeepExitBase, seismic, 1.0, 0)
                              : g.exit == kToeExit   ? ReadRow(app, Table::Toe, kToeExit, seismic, 1.0, 0)
                                                     : ReadRow(app, Table::Layers, g.exit, seismic, 1.0, 0);
        if (!row.pass) out.push_back(fw::Format("global stability, %s: Fs %.3f", name, row.fs));
    }
}

TEST(SampleProjects, ShippedFilesAreWhatTheProgramWritesForThem)
{
    // Regenerate with: build/src/kolv-make-examples examples
    for (const examples::SampleProject& sample : examples::SampleProjects()) {
        auto app = std::make_unique<CQzApp>();
        examples::BuildSample(sample, *app);
        const std::string shipped = ReadBytes(kExamples + sample.file);
        EXPECT_FALSE(shipped.empty()) << kExamples + sample.file;
        EXPECT_TRUE(shipped == kolv::file::WriteProjectBytes(*app)) << sample.file << " differs";
    }
    EXPECT_EQ(ReadBytes(kExamples + "README.md"), examples::SampleReadme());
}

using SampleRun = kolv::test::RunSession;

// A sample shows how the program is used: it runs in its mode to results
// that meet every check the program makes of it, static and seismic, as
// the result screens judge them.
TEST_F(SampleRun, EachSampleRunsInItsModeToResultsThatMeetEveryCheck)
{
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    S().AllowUnscripted(true);
    for (const examples::SampleProject& sample : examples::SampleProjects()) {
        SCOPED_TRACE(sample.file);
        OpenFromMenu(kExamples + sample.file);
        ASSERT_NE(m_app->Document(), nullptr);
        S().ClearRecord();
        // The program takes the sample's choices as it stands.
        auto built = std::make_unique<CQzApp>();
        examples::BuildSample(sample, *built);
        const int mode = theApp().m_mode;
        EXPECT_EQ(mode, built->m_mode);
        EXPECT_EQ(theApp().m_designMethod, built->m_designMethod);
        EXPECT_EQ(theApp().m_unitSystem, built->m_unitSystem);
        EXPECT_EQ(theApp().m_reinforcementKind, built->m_reinforcementKind);
        EXPECT_EQ(theApp().m_geometryKind, built->m_geometryKind);
        EXPECT_EQ(theApp().m_structureKind, built->m_structureKind);
        m_screens.clear();
        const std::string before = kolv::file::WriteProjectBytes(theApp());
        Run();
        // The run marks the project only where it changed what the file keeps.
        EXPECT_EQ(m_app->Document()->IsModified(), kolv::file::WriteProjectBytes(theApp()) != before);
        ASSERT_EQ(m_screens.size(), 1u) << "the run reached its results screen";
        EXPECT_EQ(m_screens[0], mode == MODE_DESIGN ? CStartRun::kDesignResults : CStartRun::kAnalysisResults);
        // A sample raises nothing on its way to the results.
        std::ostringstream shown;
        for (const std::string& name : S().DialogNames()) shown << name << " ";
        for (const std::string& text : S().MessageTexts()) shown << "\"" << text << "\" ";
        EXPECT_TRUE(S().Record().empty()) << shown.str();

        const CQzApp& app = theApp();
        EXPECT_EQ(app.m_resultsAvailable, 1);
        // The earthquake the description names is the one the run took: the
        // 2017-2020 methods take A = PGA x Fpga, so a sample of A = 0.2 under
        // them holds PGA 0.2 with Fpga 1.0, not the default PGA of 0.1.
        if (std::string_view(sample.description).find("A = 0.2") != std::string_view::npos) {
            EXPECT_EQ(app.m_seismicNotApplicable, 0);
            const bool pgaTimesFpga = app.m_designMethod == METHOD_AASHTO_2017 ||
                                      app.m_designMethod == METHOD_STIFFNESS_2020;
            EXPECT_DOUBLE_EQ(pgaTimesFpga ? app.m_pga2020 * app.m_fpga2020 : app.m_seismicA, 0.2);
        }
        ASSERT_GT(app.m_layoutLayerCount, 0);
        for (int i = 0; i < app.m_layoutLayerCount; ++i) {
            EXPECT_TRUE(std::isfinite(app.m_layoutElevation[i])) << i;
            EXPECT_GT(app.m_layoutLength[i], 0.0) << i;
        }

        std::vector<std::string> failures;
        if (mode == MODE_DESIGN)
            DesignScreenFailures(failures);
        else
            AnalysisScreenFailures(failures);
        ConnectionFailures(failures);
        BulgingFailures(failures);
        if (sample.globalSearch) {
            ASSERT_EQ(kolv::test::RunSampleGlobalSearch(), layouts::GlobalSearchOutcome::Completed);
            GlobalFailures(failures);
        }
        std::ostringstream all;
        for (const std::string& f : failures) all << "\n  " << f;
        EXPECT_TRUE(failures.empty()) << all.str();
        Close();
    }
}

// A sample is a wall a user makes in the program: pressing the design
// method it holds in the program manager (which sets what goes with that
// method: the seismic edition, the load factors, the connection tables)
// changes nothing that the file keeps, and neither does opening it: the
// project is not marked.
TEST_F(SampleRun, EachSampleHoldsWhatItsMethodButtonSets)
{
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    S().AllowUnscripted(true); // the method's tips and notes
    for (const examples::SampleProject& sample : examples::SampleProjects()) {
        SCOPED_TRACE(sample.file);
        OpenFromMenu(kExamples + sample.file);
        ASSERT_NE(m_app->Document(), nullptr);
        EXPECT_FALSE(m_app->Document()->IsModified());
        auto built = std::make_unique<CQzApp>();
        examples::BuildSample(sample, *built);
        const int method = theApp().m_ncmaActive == 1 ? CStart::kMethodNcma : [&] {
            switch (theApp().m_designMethod) {
            case METHOD_AASHTO_98: return CStart::kMethodAashto98;
            case METHOD_AASHTO_2002: return CStart::kMethodAashto2002;
            case METHOD_AASHTO_2007: return CStart::kMethodAashto2007;
            case METHOD_FHWA_NHI_10_024: return CStart::kMethodFhwa;
            case METHOD_AASHTO_2017: return CStart::kMethodAashto2017;
            default: return CStart::kMethodStiffness;
            }
        }();
        ASSERT_NE(Manager(), nullptr);
        Driver(S(), *Manager()).Click(method);
        EXPECT_EQ(kolv::test::StoredDifferences(*built, theApp()), "");
        EXPECT_FALSE(m_app->Document()->IsModified());
        Command(ID_FILE_CLOSE);
        ASSERT_EQ(m_app->Document(), nullptr);
    }
}

} // namespace
