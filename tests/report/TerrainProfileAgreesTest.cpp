// The terrain profile of the global stability section, as the terrain table
// " Terrain - First layer" shows it, in the printed report and in the text
// report: the same numbers point by point.

#include "report/CQzView.h"
#include "report/GlobalStabilityPage.h"
#include "report/text/TextReport.h"

#include "PageTestSupport.h"
#include "framework/core/Format.h"
#include "framework/grid/Grid.h"
#include "framework/headless/Driver.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/Control.h"
#include "framework/ui/Ids.h"
#include "input/terrain/CTerrainStratum.h"
#include "input/terrain/TerrainSection.h"
#include "state/CQzApp.h"
#include "state/Codes.h"
#include "state/Units.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

using fw::headless::Driver;
using namespace reporttest;
fw::headless::Session& S() { return *fw::headless::Session::Current(); }

// The README's first wall as its global search reads it: H 5.5 m, E 0.5 m,
// the new project's terrain (stratum 1 flat at 0 up to x 90 m, 20 m higher
// at 95 and 100 m; MV 50 m, so the datum is 100) with the toe at 20 m, the
// soil given φ 30°. Point 5 is moved to x 20 m, onto the toe itself.
void ReadmeWall(int units)
{
    ResetAppForTesting();
    CQzApp& a = theApp();
    a.m_mode = MODE_ANALYSIS;
    a.m_reinforcementKind = REINF_GEOGRID;
    a.m_unitSystem = units;
    a.m_wallHeight = 5.5;
    a.m_embedment = 0.5;
    a.m_terrainToeX = 20.0;
    a.m_stratum1X[4] = 20.0;
    a.m_stratum1Phi = 30.0;
    a.m_seismicNotApplicable = 1;
    a.m_phreaticSpecified = 0;
}

// The y column of the first stratum's table as the user reads it.
std::vector<double> TableYs()
{
    std::vector<double> ys;
    S().OnDialog("IDD_TERRAIN_FIRST_LAYER", [&](Driver& d) {
        const fw::Grid& g = *d.Control(CTerrainStratum::kGrid)->GetGrid();
        for (int r = 1; r <= 11; ++r) ys.push_back(std::strtod(g.CellText(2, r).c_str(), nullptr));
        d.Click(fw::IDCANCEL);
    });
    const CQzApp& a = theApp();
    RunTerrainEditor(1, InitialDataOutline(a, UnitFactorsFor(a.m_unitSystem).length));
    return ys;
}

// The numbers of the text report's first "y [..]" row, after "Soil layer #1:".
std::vector<std::string> TextReportYs()
{
    const CQzApp& a = theApp();
    std::string out;
    report::text::WriteTextGlobalStability(a, report::text::TextReportScreenOf(a, 1), out);
    std::istringstream lines(out.substr(out.find("Soil layer #1:")));
    std::vector<std::string> ys;
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("y [")) {
            std::istringstream words(line.substr(line.find(']') + 1));
            for (std::string w; words >> w;) ys.push_back(w);
            break;
        }
    return ys;
}

// The numbers printed on the row of the page's first "y [..]" label, left to right.
std::vector<std::string> PrintedYs()
{
    CQzView view(theApp());
    view.PreparePrintValues();
    auto dc = TwipsDC();
    report::PrintGlobalStabilityPage(view, *dc);
    const fw::RecordedItem* label = dc->FindText(theApp().m_unitSystem == UNITS_IMPERIAL ? "y [ft]" : "y [m]");
    if (!label) return {};
    std::vector<const fw::RecordedItem*> row;
    for (const fw::RecordedItem& it : dc->Items())
        if (it.kind == fw::ItemKind::Text && &it != label && it.points[0].y == label->points[0].y) row.push_back(&it);
    std::sort(row.begin(), row.end(), [](auto* l, auto* r) { return l->points[0].x < r->points[0].x; });
    std::vector<std::string> ys;
    for (const fw::RecordedItem* it : row) ys.push_back(it->text);
    return ys;
}

// SI: the table shows the four points in front of the toe at the finished
// grade, 100 + 0.5 = 100.50, the point at the toe and those behind it at
// the foundation, 100.00, and the last two 20 m higher; both reports print
// these to one decimal. Imperial: the datum is 1000 (MV 164 ft) and the
// raise 0.5 x 3.28084 = 1.64 ft, so 1001.64 shows and 1001.6 prints.
TEST(TerrainProfile, BothReportsPrintWhatTheTableShows)
{
    struct Case {
        int units;
        const char* raised;
    };
    for (const Case c : {Case{UNITS_SI, "100.5"}, Case{UNITS_IMPERIAL, "1001.6"}}) {
        SCOPED_TRACE(c.units == UNITS_SI ? "SI" : "Imperial");
        ReadmeWall(c.units);
        const std::vector<double> table = TableYs();
        ASSERT_EQ(table.size(), 11u);
        std::vector<std::string> shown;
        for (double y : table) shown.push_back(fw::Format("%.1f", y));
        EXPECT_EQ(shown[0], c.raised);
        EXPECT_EQ(shown[3], c.raised);
        EXPECT_NE(shown[4], c.raised); // at the toe: not raised
        EXPECT_EQ(TextReportYs(), shown);
        EXPECT_EQ(PrintedYs(), shown);
    }
}

} // namespace
