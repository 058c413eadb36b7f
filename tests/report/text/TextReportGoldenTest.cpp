// Whole text reports of small walls, byte for byte against golden files
// (ISO 8859-1, CR LF): every section in its order and under its
// conditions. KOLV_UPDATE_GOLDEN=1 rewrites the files (then read them).

#include "report/text/TextReport.h"
#include "report/text/TextReportFixtures.h"

#include "framework/core/TextFile.h"
#include "state/CQzApp.h"
#include "state/Codes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace report::text;
using namespace report::text::test;

std::string GoldenPath(const std::string& name) { return std::string(KOLV_TEST_DATA_DIR) + "/report_text/" + name + ".txt"; }

std::vector<std::string> SplitCrLf(const std::string& bytes)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t p; (p = bytes.find("\r\n", start)) != std::string::npos; start = p + 2)
        lines.push_back(bytes.substr(start, p - start));
    return lines;
}

// The global run of the seismic geogrid wall (SI, MV 50 m: offset 100).
// Static: layer 1 (status 0) Fs 1.80 at (-1, 6), layer 2 status 1 with
// Fs 0.5 (never governs), toe (status 0) Fs 1.60 at (-2, 5), deep point 3
// with the same 1.60 (the toe, visited first, governs):
//   R = sqrt(2^2 + 5^2) = 5.39; terrain Xc = 20 - 2 = 18.00, Yc = 105.00.
// Seismic: deep points at Xp = 1, 3, 5 (Np 3 from 1 to 5 m); point 2 Fs
// 1.20 at (3, 4): R = sqrt(0^2 + 4^2) = 4.00; Kh = A / 2 = 0.100.
void GlobalRun(CQzApp& a)
{
    GeogridOnBlocksSeismic(a);
    a.m_globalSeismicCoefChoice = GLOBAL_KH_HALF_A;
    a.m_globalMaxVertDistMV = 50.0;
    a.m_terrainToeX = 20.0;
    for (int e = 0; e < 102; ++e) {
        a.m_globalStatusStatic[e] = a.m_globalStatusSeismic[e] = 1;
        a.m_globalFsStatic[e] = a.m_globalFsSeismic[e] = 0.1;
    }
    a.m_globalStatusStatic[0] = 0, a.m_globalFsStatic[0] = 1.8, a.m_globalXcStatic[0] = -1, a.m_globalYcStatic[0] = 6;
    a.m_globalStatusStatic[1] = 1, a.m_globalFsStatic[1] = 0.5;
    a.m_globalStatusStatic[100] = 0, a.m_globalFsStatic[100] = 1.6, a.m_globalXcStatic[100] = -2, a.m_globalYcStatic[100] = 5;
    a.m_deepNp = 3;
    a.m_deepXpInitial = 1.0;
    a.m_deepXpFinal = 5.0;
    for (int p = 0; p < 100; ++p) {
        a.m_deepStatusStatic[p] = a.m_deepStatusSeismic[p] = 1;
        a.m_deepFsStatic[p] = a.m_deepFsSeismic[p] = 0.1;
    }
    a.m_deepStatusStatic[2] = 0, a.m_deepFsStatic[2] = 1.6, a.m_deepXcStatic[2] = 9, a.m_deepYcStatic[2] = 9;
    a.m_deepStatusSeismic[1] = 0, a.m_deepFsSeismic[1] = 1.2, a.m_deepXcSeismic[1] = 3, a.m_deepYcSeismic[1] = 4;
    a.m_terrainLastLayer = 1;
    for (int p = 0; p < 11; ++p) {
        a.m_stratum1X[p] = 4.0 * p;
        a.m_stratum1Y[p] = p < 5 ? 0.0 : 3.0;
        a.m_stratum2X[p] = 4.0 * p;
        a.m_stratum2Y[p] = -5.0;
        a.m_waterLineX[p] = 4.0 * p;
        a.m_waterLineY[p] = -1.5;
    }
    a.m_stratum1Gamma = 19.0, a.m_stratum1Phi = 30.0, a.m_stratum1Cohesion = 0.0;
    a.m_stratum2Gamma = 20.0, a.m_stratum2Phi = 28.0, a.m_stratum2Cohesion = 5.0;
    a.m_phreaticSpecified = 1;
}

struct Case {
    const char* name;
    std::function<void(CQzApp&)> setUp;
    int globalDone = 0;
};

class TextReportGolden : public ::testing::TestWithParam<Case> {};

TEST_P(TextReportGolden, MatchesTheGoldenFile)
{
    CQzApp& a = theApp();
    GetParam().setUp(a);
    const std::string bytes = EncodeTextReport(BuildTextReport(a, TextReportScreenOf(a, GetParam().globalDone)));
    const std::string path = GoldenPath(GetParam().name);
    if (std::getenv("KOLV_UPDATE_GOLDEN")) {
        ASSERT_TRUE(fw::WriteTextFile(path, bytes).ok);
    }
    const std::optional<std::string> golden = fw::ReadWholeFile(path);
    ASSERT_TRUE(golden.has_value()) << path;
    EXPECT_EQ(bytes, *golden) << "differs from " << path;

    // No byte-order mark, CR LF after every line, nothing after the last.
    ASSERT_GE(bytes.size(), 10u);
    EXPECT_NE(bytes.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_EQ(bytes.substr(bytes.size() - 10), "  \r\n\r\n\r\n\r\n");
    for (std::size_t p = 0; (p = bytes.find('\n', p)) != std::string::npos; ++p) {
        ASSERT_EQ(bytes[p - 1], '\r') << p;
    }

    // Rows of the calculated factors and of the connection tables are 97
    // characters wide when their numbers fit (ours do).
    const std::vector<std::string> lines = SplitCrLf(bytes);
    int inTable = 0; // dashes seen since the section's title
    for (const std::string& line : lines) {
        if (line.rfind("    ANALYSIS: CALCULATED FACTORS", 0) == 0 || line.rfind("    RESULTS for CONNECTION", 0) == 0) {
            inTable = 1;
        } else if (inTable && line == std::string(97, '-')) {
            ++inTable;
        } else if (inTable == 3 && line == "  ") {
            inTable = 0;
        } else if (inTable == 3) {
            EXPECT_EQ(line.size(), 97u) << GetParam().name << ": " << line;
        }
    }
}

void Imperial(CQzApp& a)
{
    RibbedStrips(a);
    a.m_unitSystem = UNITS_IMPERIAL;
    a.m_unitLabelVariant = UNIT_LABELS_ASIAN_PACIFIC;
    a.m_designMethod = METHOD_AASHTO_98;
}

INSTANTIATE_TEST_SUITE_P(
    Walls, TextReportGolden,
    ::testing::Values(Case{"geogrid_blocks_static", GeogridOnBlocks},
                      Case{"geogrid_blocks_seismic", GeogridOnBlocksSeismic},
                      Case{"geotextile_panels_seismic", GeotextileOnPanels},
                      Case{"metal_mats_static", MetalMatsOnPanels},
                      Case{"ribbed_strips_seismic", RibbedStrips},
                      Case{"wrap_around_seismic",
                           [](CQzApp& a) {
                               GeogridOnBlocksSeismic(a);
                               a.m_facingTypeAnl = FACING_WRAP_AROUND;
                           }},
                      Case{"crult_crcr_seismic",
                           [](CQzApp& a) {
                               GeogridOnBlocksSeismic(a);
                               a.m_useConnectionCRultCRcr = 1;
                           }},
                      Case{"imperial_asian_pacific", Imperial},
                      Case{"global_seismic", GlobalRun, 1}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
