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
#include "framework/print/PrintInfo.h"
#include "projectfile/ProjectFile.h"
#include "report/CQzView.h"
#include "report/text/TextReport.h"
#include "results/ResultRules.h"
#include "results/layouts/CAnalysisLayout.h"
#include "results/layouts/CDesignLayout.h"
#include "results/layouts/LayoutCommands.h"
#include "results/layouts/LayoutDrawing.h"
#include "state/Codes.h"

#include <cmath>
#include <memory>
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
        const auto before = std::make_unique<CQzApp>(theApp());
        Run();
        // A run changes nothing the file keeps, and the project is not
        // marked: closing asks nothing. Before, the run wrote whether the
        // user's wall friction applies (0 to 1 under AASHTO 2017-2020).
        EXPECT_EQ(kolv::test::StoredDifferences(*before, theApp()), "");
        EXPECT_FALSE(m_app->Document()->IsModified());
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


// What the open project prints: every text of the printed report, page by
// page, and the text report of "Save as Text".
std::vector<std::string> PrintedTexts()
{
    CQzView view(theApp());
    view.PreparePrintValues();
    view.PlanReport();
    fw::RecordingDC::DeviceInfo device;
    device.width = 11205;
    device.height = 15105;
    device.dpiX = device.dpiY = 1440;
    std::vector<std::string> texts;
    for (int page = 1; page <= view.m_pageCount; ++page) {
        fw::RecordingDC dc(device);
        fw::PrintInfo info;
        info.m_nCurPage = static_cast<unsigned>(page);
        view.OnPrint(dc, info);
        for (const fw::RecordedItem& item : dc.Items())
            if (item.kind == fw::ItemKind::Text) texts.push_back(item.text);
    }
    return texts;
}
std::string TextReport() { return report::text::BuildTextReport(theApp(), report::text::TextReportScreenOf(theApp(), 0)); }
// The seismic results of a run at the foundation and per layer.
std::vector<double> SeismicResults(const CQzApp& a)
{
    std::vector<double> r{a.m_bearingFsSeismic, a.m_slidingFsSeismic[0], a.m_eccEoverLSeismic[0]};
    for (int i = 0; i < 100; ++i)
        r.insert(r.end(), {a.m_pulloutPrSeismic[i], a.m_pulloutCdrSeismicAnalysis[i], a.m_tmdAnalysis[i],
                           a.m_tmaxPulloutAnalysisSeis[i], a.m_strengthCdrSeismicAnalysis[i], a.m_connForceAnalysisSeis[i]});
    return r;
}

// A run prints what it computed and nothing of a run before it: after the
// sample's seismic run under AASHTO 2002, FHWA-NHI-10-024 with seismicity
// switched off (as Cancel in Note No.4005 leaves it) and a run, the text
// report and the printed report are those of the same project opened in a
// program just started and run. Before, the text report's "Avail. Seismic
// Pullout Pr" column held the AASHTO 2002 run's 31500.9 ... 2449.1 lb/ft,
// where the project opened anew printed 0.0.
TEST_F(SampleRun, ARunPrintsNothingOfTheRunBefore)
{
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    S().AllowUnscripted(true);
    // Under one name throughout: the reports name the file.
    const std::string path =
        kolv::test::SaveChangedSample("seismic_asd_imperial.ZIRk", nullptr, kolv::test::MakeTempDir("printed"));
    OpenFromMenu(path);
    ASSERT_NE(m_app->Document(), nullptr);
    Run();
    ASSERT_EQ(theApp().m_seismicNotApplicable, 0);
    ASSERT_GT(theApp().m_pulloutPrSeismic[0], 0.0);
    Driver(S(), *Manager()).Click(CStart::kMethodFhwa);
    theApp().m_seismicNotApplicable = 1;
    Run();
    const std::string text = TextReport();
    const std::vector<std::string> pages = PrintedTexts();
    ASSERT_GT(pages.size(), 100u);
    const std::vector<double> seismic = SeismicResults(theApp());
    ASSERT_TRUE(kolv::file::SaveProject(theApp(), path).ok);
    if (m_app->Document()->IsModified()) S().OnAnyMessageBox(fw::IDNO);
    Command(ID_FILE_CLOSE);

    OpenFromMenu(path);
    ASSERT_NE(m_app->Document(), nullptr);
    Run();
    EXPECT_EQ(TextReport(), text);
    EXPECT_EQ(PrintedTexts(), pages);
    // What the screens and exports read of the seismic checks, too.
    EXPECT_EQ(SeismicResults(theApp()), seismic);
    // The seismic columns of pullout say so, as the printed page does.
    const std::size_t pullout = text.find("RESULTS for PULLOUT");
    ASSERT_NE(pullout, std::string::npos);
    const std::size_t row = text.find("\n  1 ", pullout);
    ASSERT_NE(row, std::string::npos);
    const std::string line = text.substr(row + 1, text.find('\n', row + 1) - row - 1);
    EXPECT_TRUE(line.ends_with("     N/A    N/A    N/A")) << line;
    if (m_app->Document()->IsModified()) S().OnAnyMessageBox(fw::IDNO);
    Command(ID_FILE_CLOSE);
}

} // namespace
