// examples/global_strata_water.ZIRk with its ground raised 0.5 m, so that
// the toe stands at X 20, Y 100.50 in the terrain's coordinates: run, searched,
// then both reports. Each gives the governing circle twice, from the toe
// and in the terrain's coordinates; the two differ by the toe as the
// report's own terrain table shows it (X 20, Y 100.50; in feet 65.62,
// 1001.64), in SI and in Imperial. Both reports once gave Yc 0.50 (1.64 ft)
// too low: Yc = 9.50 at the toe printed as 109.50, not 110.00.

#include "manager/run/RunFixture.h"

#include "framework/gfx/RecordingDC.h"
#include "global/GlobalDialogs.h"
#include "global/input/GlobalInputDialogs.h"
#include "projectfile/ProjectFile.h"
#include "report/CQzView.h"
#include "report/GlobalStabilityPage.h"
#include "report/text/TextReport.h"
#include "results/layouts/LayoutCommands.h"
#include "state/TerrainProfile.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace kolv::test {
namespace {

using fw::headless::Driver;

std::filesystem::path ExamplesFolder()
{
    return std::filesystem::path(KOLV_TEST_DATA_DIR).parent_path().parent_path() / "examples";
}

// The two centres of a circle sentence: from the toe, then in the terrain.
struct Centres {
    int found = 0;
    double xc = 0.0, yc = 0.0, terrainX = 0.0, terrainY = 0.0;
};
Centres CentresIn(const std::string& text)
{
    Centres c;
    const std::size_t at = text.find("critical circle at Xc = ");
    const std::size_t or_ = text.find("TOE or");
    if (at == std::string::npos || or_ == std::string::npos) return c;
    c.found += std::sscanf(text.c_str() + at, "critical circle at Xc = %lf, Yc = %lf", &c.xc, &c.yc);
    c.found += std::sscanf(text.c_str() + or_, "TOE or Xc = %lf, Yc = %lf", &c.terrainX, &c.terrainY);
    return c;
}

class GlobalCentreInTerrain : public RunTest {};

TEST_F(GlobalCentreInTerrain, BothReportsAddTheToeAsTheTerrainTableShowsIt)
{
    RegisterGlobalDialogs();
    RegisterGlobalInputDialogs();
    S().AllowUnscripted(true);
    struct Case {
        int units;
        double toeX, toeY; // as the terrain table shows the toe point
    };
    for (const Case& c : {Case{UNITS_SI, 20.0, 100.5}, Case{UNITS_IMPERIAL, 65.6168, 1001.64042}}) {
        SCOPED_TRACE(c.units == UNITS_SI ? "SI" : "Imperial");
        ASSERT_TRUE(kolv::file::LoadProject(app, (ExamplesFolder() / "global_strata_water.ZIRk").string()).ok());
        app.m_unitSystem = c.units;
        ASSERT_EQ(app.m_terrainToeX, 20.0);
        // The ground 0.5 m higher everywhere, as the first layer's OK stores it.
        for (double& y : app.m_stratum1Y) y += 0.5;
        app.m_terrainToeY += 0.5;
        const double f = c.units == UNITS_SI ? 1.0 : 3.28084;
        // The toe stands between points #5 (X 8) and #6 (X 84) of a flat
        // ground: at the level the table shows for #6, behind the toe.
        ASSERT_EQ(app.m_stratum1X[4], 8.0);
        ASSERT_EQ(app.m_stratum1X[5], 84.0);
        ASSERT_EQ(app.m_stratum1Y[4], app.m_stratum1Y[5]);
        ASSERT_NEAR(ShownTerrainProfile(app, 1, f).y[5], c.toeY, 1e-9);
        ASSERT_NEAR(app.m_terrainToeX * f, c.toeX, 1e-9);

        TestRun sampleRun(app);
        m_screens.clear();
        sampleRun.OnRun();
        ASSERT_EQ(m_screens.size(), 1u) << "the run reached its results";
        for (const char* accept : {"IDD_GLOBAL_ROR", "IDD_GLOBAL_SEARCH_GRID", "IDD_GLOBAL_RE_SEARCH_GRID_DEEP",
                                   "IDD_DEEPSEATED_Y_N"})
            S().OnDialog(accept, [](Driver& d) { d.Click(fw::IDOK); });
        S().OnDialog("IDD_GLOBAL_RUN", [](Driver& d) {
            d.Click(fw::IDOK);
            d.RunPostedTasksUntilClosed();
        });
        ASSERT_EQ(layouts::StartGlobalSearch(app, nullptr), layouts::GlobalSearchOutcome::Completed);
        app.m_globalRunDone = 1;

        std::vector<std::string> sentences;
        const std::string text = report::text::BuildTextReport(app, report::text::TextReportScreenOf(app, 1));
        for (std::size_t p = 0; (p = text.find("(it corresponds", p)) != std::string::npos; ++p)
            sentences.push_back(text.substr(p, text.find('\n', p) - p));
        ASSERT_FALSE(sentences.empty());

        CQzView view(app);
        view.PreparePrintValues();
        fw::RecordingDC::DeviceInfo device;
        device.width = 11205;
        device.height = 15105;
        device.dpiX = device.dpiY = 1440;
        fw::RecordingDC dc(device);
        dc.SetMapMode(fw::MapMode::Twips);
        report::PrintGlobalStabilityPage(view, dc);
        const std::vector<std::string> texts = dc.Texts();
        for (std::size_t i = 0; i + 1 < texts.size(); ++i)
            if (texts[i].rfind("(it corresponds", 0) == 0) sentences.push_back(texts[i] + " " + texts[i + 1]);
        ASSERT_EQ(sentences.size(), 2u) << "the text report's sentence and the page's";

        for (const std::string& s : sentences) {
            SCOPED_TRACE(s);
            const Centres centres = CentresIn(s);
            ASSERT_EQ(centres.found, 4);
            EXPECT_GT(centres.yc, 0.0) << "a circle was found";
            // Each printed to hundredths: the sums agree within one of them.
            EXPECT_NEAR(centres.terrainX, c.toeX + centres.xc, 0.0101);
            EXPECT_NEAR(centres.terrainY, c.toeY + centres.yc, 0.0101);
        }
    }
}

} // namespace
} // namespace kolv::test
