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

} // namespace
} // namespace kolv::test
