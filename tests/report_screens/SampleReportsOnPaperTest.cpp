// Every page of every sample's report as the paper gets it: each project of
// examples/ opened, run in its own mode (with the global stability search
// where the sample asks for it), every section the selection dialog offers
// ticked, and each page drawn once on a recording DC. No label runs into
// another or off the page, and nothing of a page's body stands over the
// header, under the footer or past the printable area.

#include "manager/run/RunFixture.h"

#include "examples/SampleProjects.h"
#include "global/GlobalDialogs.h"
#include "global/input/GlobalInputDialogs.h"
#include "projectfile/ProjectFile.h"
#include "report/CQzView.h"
#include "report/PrintedPageCheck.h"
#include "report/ReportCases.h"
#include "report/ReportRenderers.h"
#include "results/layouts/LayoutCommands.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace kolv::test {
namespace {

using fw::headless::Driver;

// examples/ of the source tree.
std::filesystem::path ExamplesFolder()
{
    return std::filesystem::path(KOLV_TEST_DATA_DIR).parent_path().parent_path() / "examples";
}

// Whether the sample of this file is meant for a global stability search.
bool AsksForGlobalSearch(const std::string& file)
{
    for (const examples::SampleProject& sample : examples::SampleProjects())
        if (file == sample.file) return sample.globalSearch;
    return false;
}

class SampleReportsOnPaper : public RunTest {
protected:
    // The search as the layout screens start it: initial values, search
    // grid, the run, YES to the deep-seated analysis on its default grid.
    bool GlobalSearch()
    {
        for (const char* accept : {"IDD_GLOBAL_ROR", "IDD_GLOBAL_SEARCH_GRID", "IDD_GLOBAL_RE_SEARCH_GRID_DEEP",
                                   "IDD_DEEPSEATED_Y_N"})
            S().OnDialog(accept, [](Driver& d) { d.Click(fw::IDOK); });
        S().OnDialog("IDD_GLOBAL_RUN", [](Driver& d) {
            d.Click(fw::IDOK);
            d.RunPostedTasksUntilClosed();
        });
        return layouts::StartGlobalSearch(app, nullptr) == layouts::GlobalSearchOutcome::Completed;
    }
};

TEST_F(SampleReportsOnPaper, EveryPageOfEverySampleStaysOnThePaper)
{
    RegisterGlobalDialogs();
    RegisterGlobalInputDialogs();
    report::InstallReportRenderers();
    S().AllowUnscripted(true);

    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(ExamplesFolder()))
        if (entry.path().extension() == ".ZIRk") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    ASSERT_FALSE(files.empty());

    std::vector<std::string> faults;
    for (const std::filesystem::path& path : files) {
        const std::string name = path.filename().string();
        SCOPED_TRACE(name);
        ASSERT_TRUE(kolv::file::LoadProject(app, path.string()).ok());
        TestRun sampleRun(app); // the program manager of the opened project
        m_screens.clear();
        sampleRun.OnRun();
        ASSERT_EQ(m_screens.size(), 1u) << "the run reached its results";
        app.m_globalRunDone = AsksForGlobalSearch(name) && GlobalSearch() ? 1 : 0;
        ASSERT_EQ(app.m_globalRunDone, AsksForGlobalSearch(name) ? 1 : 0) << "the search completed";

        // Every section the selection dialog leaves open, as OK stores it.
        reporttest::TickEverySection(app);
        S().OnDialog("IDD_PRINT_SELECT", [](Driver& d) {
            if (d.IsEnabled(2433)) d.Check(2433); // the facing resistance, unticked at every opening
            d.Click(fw::IDOK);
        });
        CQzView view(app);
        ASSERT_TRUE(view.PrepareReport());
        for (std::string& f : reporttest::PrintedPageFaults(view, name)) faults.push_back(f);
    }
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << reporttest::Lines(faults);
}

// examples/global_strata_water.ZIRk with seismicity on (A = 0.2) and 19 or
// 20 ANALYSIS layers, run, searched and printed. The combined calculated
// factors page put its global block three rows below the last seismic
// layer: rows 67 to 72 with 19 layers, 69 to 74 with 20, its last lines
// under the footer's rule at -14480 (the circle line of row 72 ends at
// -14400 - 50 - 210 = -14660). The page checks found 2 faults (19 layers)
// and 4 (20 layers); on paper 19 and 32 words lay under the footer rule.
// The block now continues, whole, on a page of its own after the page.
TEST_F(SampleReportsOnPaper, CombinedFactorsOfNineteenAndTwentyLayersContinueTheirGlobalBlock)
{
    RegisterGlobalDialogs();
    RegisterGlobalInputDialogs();
    report::InstallReportRenderers();
    S().AllowUnscripted(true);
    for (int n : {19, 20}) {
        SCOPED_TRACE(std::to_string(n) + " layers");
        ASSERT_TRUE(kolv::file::LoadProject(app, (ExamplesFolder() / "global_strata_water.ZIRk").string()).ok());
        app.m_seismicNotApplicable = 0;
        app.m_seismicA = 0.2;
        // n layers of type 1, 4.5 m long, from 0.2 m at 0.25 m on the 5.5 m wall.
        app.m_geoLayerCountAnl = n;
        for (int i = 0; i < n; ++i) {
            app.m_geoLayerElevationAnl[i] = 0.2 + 0.25 * i;
            app.m_geoLayerLengthAnl[i] = 4.5;
            app.m_geoLayerTypeAnl[i] = 1;
        }
        TestRun run(app);
        m_screens.clear();
        run.OnRun();
        ASSERT_EQ(m_screens.size(), 1u) << "the run reached its results";
        ASSERT_EQ(app.m_layoutLayerCount, n);
        ASSERT_TRUE(GlobalSearch());
        app.m_globalRunDone = 1;

        reporttest::TickEverySection(app);
        S().OnDialog("IDD_PRINT_SELECT", [](Driver& d) { d.Click(fw::IDOK); });
        CQzView view(app);
        ASSERT_TRUE(view.PrepareReport());
        const auto& plan = view.Plan();
        const auto combined = std::find_if(plan.begin(), plan.end(), [](const report::PageSlot& s) {
            return s.kind == report::PageKind::CalculatedFactorsCombined;
        });
        ASSERT_NE(combined, plan.end());
        ASSERT_NE(combined + 1, plan.end());
        EXPECT_EQ(*(combined + 1), (report::PageSlot{report::PageKind::CalculatedFactorsCombined, 0, 0, 1}));
        const std::vector<std::string> faults = reporttest::PrintedPageFaults(view, "global_strata_water.ZIRk");
        EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << reporttest::Lines(faults);
    }
}

} // namespace
} // namespace kolv::test
