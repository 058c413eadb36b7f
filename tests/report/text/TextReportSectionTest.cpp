// The sections of the text report one by one: the rows, cells and "N/A"
// texts that change with the kind, the method, the units and the flags,
// and the values the report works out itself (hand calculations in the
// comments).

#include "report/text/TextReport.h"
#include "report/text/TextReportFixtures.h"

#include "state/CQzApp.h"
#include "support/CommaLocale.h"
#include "state/Codes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using namespace report::text;
using namespace report::text::test;
using Writer = std::function<void(const CQzApp&, const TextReportScreen&, std::string&)>;

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t p; (p = text.find('\n', start)) != std::string::npos; start = p + 1)
        lines.push_back(text.substr(start, p - start));
    return lines;
}

std::vector<std::string> Section(const Writer& write, int globalDone = 0)
{
    const CQzApp& a = theApp();
    std::string out;
    write(a, TextReportScreenOf(a, globalDone), out);
    return Lines(out);
}

// The first line that starts with `prefix` ("" when none does).
std::string LineStarting(const std::vector<std::string>& lines, const std::string& prefix)
{
    for (const std::string& l : lines)
        if (l.rfind(prefix, 0) == 0) return l;
    return {};
}

bool Has(const std::vector<std::string>& lines, const std::string& text)
{
    for (const std::string& l : lines)
        if (l.find(text) != std::string::npos) return true;
    return false;
}

std::string Tail(const std::string& s, std::size_t n) { return s.size() >= n ? s.substr(s.size() - n) : s; }

class TextSections : public ::testing::Test {
protected:
    CQzApp& a = theApp();
    void SetUp() override { GeogridOnBlocks(a); }
};

// ---- title page and soils

TEST_F(TextSections, TitlePageTextsAsStoredWithTheLabelsBlanks)
{
    a.m_projectTitle.clear();
    a.m_companyName.clear();
    a.m_companyCity.clear();
    a.m_companyState.clear();
    a.m_companyZip.clear();
    a.m_documentPath = "Not saved, yet";
    std::vector<std::string> lines = Section(WriteTextTitlePage);
    EXPECT_EQ(lines[2], "PROJECT IDENTIFICATION:  ");
    EXPECT_EQ(lines[11], "    ");
    EXPECT_EQ(lines[14], "    ,   ");
    EXPECT_EQ(lines[19], "File path and name:  Not saved, yet");
    EXPECT_EQ(lines[22], "PROGRAM MODE:            ANALYSIS");

    // A 600-character description and long texts are written whole; a
    // stored CR LF stays inside the line (CR CR LF in the file).
    a.m_projectDescription = std::string(300, 'x') + "\r\n" + std::string(298, 'y');
    a.m_projectClient = std::string(700, 'c');
    const std::string bytes = EncodeTextReport(BuildTextReport(a, TextReportScreenOf(a, 0)));
    EXPECT_NE(bytes.find("Description:             " + std::string(300, 'x') + "\r\r\n" + std::string(298, 'y') + "\r\n"),
              std::string::npos);
    EXPECT_NE(bytes.find("Client:                  " + std::string(700, 'c') + "\r\n"), std::string::npos);
}

TEST_F(TextSections, CharactersWithoutAByteBecomeQuestionMarks)
{
    // "Zürich" keeps its ü (0xFC); "Łódź" has two letters above U+00FF;
    // a byte that is not UTF-8 has no character either.
    EXPECT_EQ(EncodeTextReport("Z\xC3\xBCrich\n"), "Z\xFCrich\r\n");
    EXPECT_EQ(EncodeTextReport("\xC5\x81\xC3\xB3" "d\xC5\xBA\n"), "?\xF3" "d?\r\n");
    EXPECT_EQ(EncodeTextReport("a\xFF\n\xE2\x82\n"), "a?\r\n??\r\n");
    EXPECT_EQ(EncodeTextReport("10\xC2\xB0, m\xC2\xB2, m\xC2\xB3, 0.8\xC2\xB7tan\n"), "10\xB0, m\xB2, m\xB3, 0.8\xB7tan\r\n");
}

TEST_F(TextSections, SoilDataQultAndRootNote)
{
    a.m_foundationWaterOption = FOUNDATION_QULT_GIVEN;
    a.m_qultStatic = 300.0;
    a.m_qultSeismic = 250.0;
    a.m_kaRootTerm = 0.0; // zero included
    std::vector<std::string> lines = Section(WriteTextSoilData);
    EXPECT_EQ(LineStarting(lines, "        Static q-ult"), "        Static q-ult = 300.00 kPa");
    EXPECT_FALSE(Has(lines, "Nc = "));
    EXPECT_EQ(LineStarting(lines, "Note:"), "Note: specified phi combined with I produced a square root of 0.00  (see Eq. in Fig 25).");
    EXPECT_TRUE(Has(lines, "----- Not Applicable -----"));

    a.m_seismicNotApplicable = 0;
    lines = Section(WriteTextSoilData);
    EXPECT_EQ(LineStarting(lines, "        Static q-ult"),
              "        Static q-ult = 300.00 kPa,  Seismic q-ult = 250.00 kPa.");
    EXPECT_EQ(LineStarting(lines, "Note:"),
              "Note: specified alpha-sub-zero combined with I and delta produced a square root of 0.00 in eq. 37a.");

    a.m_unitSystem = UNITS_IMPERIAL; // 300 x 20.8846 = 6265.38
    lines = Section(WriteTextSoilData);
    EXPECT_EQ(LineStarting(lines, "        Static q-ult"),
              "        Static q-ult = 6265.38 lb/ft \xC2\xB2,  Seismic q-ult = 5221.15 lb/ft \xC2\xB2");
}

TEST_F(TextSections, NumbersWithAPointWhateverTheLocale)
{
    GeogridOnBlocksSeismic(a);
    const std::string before = BuildTextReport(a, TextReportScreenOf(a, 0));
    kolv::test::CommaLocale comma;
    if (comma.Name().empty()) GTEST_SKIP() << "no decimal-comma locale on this machine";
    EXPECT_EQ(BuildTextReport(a, TextReportScreenOf(a, 0)), before);
    EXPECT_NE(before.find("Kae ( Alpha_o > 0) = 0.4512"), std::string::npos);
}

// ---- reinforcement types

TEST_F(TextSections, TypeRowsEndInTheTailOfTheAbsentTypes)
{
    struct Row {
        int stored;
        const char* tail;
    };
    const Row rows[] = {
        {0, "        50.0      N/A         N/A         N/A         N/A"},
        {1, "        60.0      N/A         N/A         N/A"},
        {2, "        70.0      N/A         N/A"},
        {3, "        80.0      N/A"},
        {4, "        80.0        90.0"},
        {7, "        80.0        90.0"},  // outside 0..4: five types
        {-1, "        80.0        90.0"}, // likewise
    };
    for (const Row& r : rows) {
        a.m_geoLastTypeAnl = r.stored;
        const std::string tult = LineStarting(Section(WriteTextReinforcementInput), "Tult  [kN/m]");
        EXPECT_EQ(Tail(tult, std::string(r.tail).size()), r.tail) << r.stored;
        EXPECT_EQ(tult.size(), 35u + 12u * (r.stored >= 0 && r.stored <= 3 ? r.stored + 1 : 5) +
                                   (r.stored >= 0 && r.stored <= 3 ? 9u + 12u * (3 - r.stored) : 0u))
            << r.stored;
    }
}

TEST_F(TextSections, FStarCellsWithTheMiddleDotByte)
{
    a.m_geoLastTypeAnl = 0;
    std::vector<std::string> lines = Section(WriteTextReinforcementInput);
    EXPECT_EQ(LineStarting(lines, "Pullout resistance factor, F*"),
              "Pullout resistance factor, F*       0.8\xC2\xB7tan(ph)      N/A         N/A         N/A         N/A");
    EXPECT_EQ(LineStarting(lines, "Friction angle along"), "Friction angle along               ");
    EXPECT_EQ(LineStarting(lines, "Fs-overall"),
              "Fs-overall for strength                  N/A         N/A         N/A         N/A         N/A");
    // In the file the dot is the one byte 0xB7.
    EXPECT_NE(EncodeTextReport(BuildTextReport(a, TextReportScreenOf(a, 0))).find(" 0.8\xB7" "tan(ph)"), std::string::npos);
    a.m_unitLabelVariant = UNIT_LABELS_ASIAN_PACIFIC;
    EXPECT_EQ(LineStarting(Section(WriteTextReinforcementInput), "Pullout resistance factor, F*"),
              "Pullout resistance factor, F*       0.8 tan(ph)      N/A         N/A         N/A         N/A");
}

TEST_F(TextSections, KOverKaTableWithThePulloutColumn)
{
    MetalMatsOnPanels(a); // 3, simple, Simplified, AASHTO grids, mats
    std::vector<std::string> lines = Section(WriteTextReinforcementInput);
    EXPECT_TRUE(Has(lines, "              Z     K/Ka (rupure)  K/Ka (pullout)"));
    // 1.7 - Z/12: 1.70, 1.62, 1.53, 1.45, 1.37, 1.28, 1.20
    EXPECT_EQ(LineStarting(lines, "               0 m"), "               0 m      2.50           1.70");
    const char* pullout[7] = {"1.70", "1.62", "1.53", "1.45", "1.37", "1.28", "1.20"};
    for (int z = 0; z < 7; ++z)
        EXPECT_EQ(Tail(LineStarting(lines, "               " + std::to_string(z) + " m"), 4), pullout[z]) << z;

    a.m_metalGridPulloutMode = PULLOUT_RATIONAL;
    lines = Section(WriteTextReinforcementInput);
    EXPECT_TRUE(Has(lines, "              Z          K / Ka"));
    EXPECT_EQ(LineStarting(lines, "               0 m"), "               0 m      2.50");
}

// The profile printed is the one the run takes: the geosynthetic K/Ka of
// 1.5 under AASHTO, 1 at every depth under NCMA and the stiffness method,
// whose windows show none (the run takes 1 there).
TEST_F(TextSections, KOverKaTableOfTheMethod)
{
    GeogridOnBlocks(a);
    std::fill_n(a.m_krKaGeosynthetic, 7, 1.5);
    const struct {
        int method, ncma;
        const char* shown;
    } cases[] = {{METHOD_AASHTO_2002, 0, "1.50"}, {METHOD_NCMA_1997, 1, "1.00"}, {METHOD_STIFFNESS_2020, 0, "1.00"}};
    for (const auto& c : cases) {
        a.m_designMethod = c.method;
        a.m_ncmaActive = c.ncma;
        const std::vector<std::string> lines = Section(WriteTextReinforcementInput);
        for (int z = 0; z < 7; ++z)
            EXPECT_EQ(Tail(LineStarting(lines, "               " + std::to_string(z) + " m"), 4), c.shown)
                << "method " << c.method << ", " << z << " m";
    }
}

TEST_F(TextSections, StripSheetBySurface)
{
    RibbedStrips(a); // one type, Cu 4
    std::vector<std::string> lines = Section(WriteTextReinforcementInput);
    EXPECT_EQ(LineStarting(lines, "Uniformity"), "Uniformity Coefficient of reinforced soil, Cu = D60/D10 = 4.0");
    EXPECT_EQ(LineStarting(lines, "      @ the top"),
              "      @ the top                            0.00      N/A         N/A         N/A         N/A");

    a.m_steelStripSurface = STEEL_STRIP_SMOOTH;
    lines = Section(WriteTextReinforcementInput);
    EXPECT_TRUE(Has(lines, "Smooth steel strips."));
    EXPECT_FALSE(Has(lines, "Uniformity"));

    // The third strip type has no interaction set: its cells are N/A.
    a.m_steelStripSurface = STEEL_STRIP_BREVICK;
    a.m_metalLastTypeAnl = 1;
    lines = Section(WriteTextReinforcementInput);
    EXPECT_TRUE(Has(lines, "Ribbed steel strips."));
    EXPECT_EQ(LineStarting(lines, "Uniformity"), "Uniformity Coefficient of reinforced soil, Cu = D60/D10 =          4.0");
    for (const char* row : {"      @ the top", "      @ 6.0 m or below"}) {
        for (const std::string& l : lines) {
            if (l.rfind(row, 0) == 0) {
                EXPECT_EQ(l.substr(35, 24), "         N/A         N/A") << l;
            }
        }
    }

    // The Asian Pacific Ac label is one character longer.
    a.m_unitLabelVariant = UNIT_LABELS_ASIAN_PACIFIC;
    EXPECT_EQ(LineStarting(Section(WriteTextReinforcementInput), "Design cross section area"),
              "Design cross section area, Ac [mm^2]      146.00      146.00      N/A         N/A         N/A");
}

// ---- facing and connection input

TEST_F(TextSections, ConnectionTestPointsAndTheirBound)
{
    a.m_connTableLastTypeAnl = 1;
    // Point 1 of type 1 not given: the type lists the one point its table
    // holds, as its dialog shows it, from row 1 on.
    a.m_connCRuSigmaAnl[0][0] = 1e7;
    std::vector<std::string> lines = Section(WriteTextFacingInput);
    EXPECT_EQ(LineStarting(lines, "10000000.0"), "");
    EXPECT_EQ(LineStarting(lines, "   100.0     0.70"), "   100.0     0.70      50.0     0.60" +
                                                          std::string("          N/A      ") + "          N/A      " +
                                                          "          N/A      ");
    // Rows 3 to 5 are not given: 17 and 19 characters of N/A.
    const std::string naRow = std::string("        N/A      ") + "          N/A      " + "          N/A      " +
                              "          N/A      " + "          N/A      ";
    int naRows = 0;
    for (const std::string& l : lines) naRows += l == naRow ? 1 : 0;
    EXPECT_EQ(naRows, 6); // three in each table

    // The bound applies to the stored kPa: 478700 kPa is given, 478900 not,
    // in Imperial units as in SI (478700 x 20.8846 = 9997458.0).
    a.m_unitSystem = UNITS_IMPERIAL;
    a.m_connCRuSigmaAnl[0][0] = 50.0;
    a.m_connCRuSigmaAnl[0][1] = 478700.0;
    a.m_connCRuSigmaAnl[1][1] = 478900.0;
    lines = Section(WriteTextFacingInput);
    EXPECT_EQ(LineStarting(lines, "9997458.0"), "9997458.0     0.70" + std::string("          N/A      ") +
                                                   "          N/A      " + "          N/A      " + "          N/A      ");
}

// A new project under AASHTO 2017-2020 with modular blocks and CRult/CRcr
// data, the data dialog never opened: the text report prints the curves the
// dialog shows from the default test points, not the stored CRult/CRcr
// tables (Sigma 50 and 100 kPa, the other methods' data). Type #1: N 0, 50,
// 0, 0, 0 kN/m with Tult-conn 0, 50, 0, 0, 0 kN/m, where a load of 0 after
// the first point is a row left blank: two points. T-lot = T-ult = 1000
// kN/m, RFc 5, Wu 0.3 m:
//   Sigma 0, 50 / 0.3 = 166.67 kPa
//   CRult 0, 50 / 1000 = 0.05
//   CRcr  0, 0.05 / 5 = 0.01
// The blank rows printed as points at Sigma 0 with the raised ratios.
TEST_F(TextSections, Methods2020PrintTheCurvesOfTheTestPoints)
{
    a.ResetToDefaults();
    a.m_mode = MODE_ANALYSIS;
    a.m_unitSystem = UNITS_SI;
    a.m_reinforcementKind = REINF_GEOGRID;
    a.m_facingTypeAnl = FACING_MODULAR_BLOCKS;
    a.m_ncmaActive = 0;
    a.m_useConnectionCRultCRcr = 1;
    a.m_designMethod = METHOD_AASHTO_2017;
    a.m_connTableLastTypeAnl = 0;
    const std::vector<std::string> lines = Section(WriteTextFacingInput);
    // Type #1's cells of the five rows under a table's title and its rule.
    auto type1 = [&](const std::string& title) {
        std::vector<std::string> cells;
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].rfind(title, 0) == 0)
                for (std::size_t r = i + 2; r < i + 7 && r < lines.size(); ++r) cells.push_back(lines[r].substr(0, 17));
        return cells;
    };
    const std::string na = "        N/A      ";
    EXPECT_EQ(type1("   Sigma    CRult"), (std::vector<std::string>{"     0.0     0.00", "   166.7     0.05", na, na, na}));
    EXPECT_EQ(type1("   Sigma    CRcr"), (std::vector<std::string>{"     0.0     0.00", "   166.7     0.01", na, na, na}));
}

TEST_F(TextSections, FacingKindsAndTheirConnectionLines)
{
    a.m_facingTypeAnl = FACING_WRAP_AROUND;
    std::vector<std::string> lines = Section(WriteTextFacingInput);
    EXPECT_TRUE(Has(lines, "          0.00                N/A"));
    EXPECT_FALSE(Has(lines, "CRu = "));
    EXPECT_EQ(LineStarting(lines, "Durability"), "Durability reduction factor, RFd              N/A       N/A       N/A       N/A       N/A ");

    RibbedStrips(a);
    a.m_facingTypeAnl = FACING_WRAP_AROUND;
    lines = Section(WriteTextFacingInput);
    EXPECT_EQ(lines[lines.size() - 5], "Connection strength is not applicable in 'Wrap Around' type of facing.");
    a.m_facingTypeAnl = FACING_FULL_HEIGHT_PRECAST;
    lines = Section(WriteTextFacingInput);
    EXPECT_EQ(lines[lines.size() - 5], "                    CRu = Fyc / Fy            1.00      N/A       N/A       N/A       N/A ");
}

// ---- geometry

TEST_F(TextSections, TrapezoidalZonesAndAbutmentLoads)
{
    a.m_geometryKind = GEOMETRY_COMPLEX;
    a.m_structureKind = STRUCTURE_TRAPEZOIDAL;
    a.m_trapH = 3.0;
    a.m_trapClusterCount = 1;
    a.m_trapClusterMinLength[0] = 0.7;
    a.m_trapClusterBottom[0] = 0.0;
    std::vector<std::string> lines = Section(WriteTextGeometryInput);
    EXPECT_EQ(LineStarting(lines, "Normalized"), "Normalized total length (Li/Hd), of Zone:       0.7     N/A       N/A  ");
    EXPECT_EQ(LineStarting(lines, "Elevation of Zone:"),
              "Elevation of Zone: [m]                          0.0     N/A       N/A  ");
    // The last zone reaches down to the base, whatever bottom its greyed
    // field was left with.
    a.m_trapClusterCount = 2;
    a.m_trapClusterBottom[0] = 1.5;
    a.m_trapClusterBottom[1] = 0.8;
    lines = Section(WriteTextGeometryInput);
    EXPECT_EQ(LineStarting(lines, "Elevation of Zone:"),
              "Elevation of Zone: [m]                          1.5       0.0     N/A  ");

    // An abutment on piles never shows its "[S]" lines, nor the heading
    // when no other load acts.
    a.m_structureKind = STRUCTURE_BRIDGE_ABUTMENT;
    a.m_abutH = 4.0;
    a.m_abutFoundation = ABUT_ON_PILES;
    a.m_abutHasVerticalLoad = 1;
    a.m_abutPvDead = 50.0;
    lines = Section(WriteTextGeometryInput);
    EXPECT_FALSE(Has(lines, "[S]"));
    EXPECT_FALSE(Has(lines, "OTHER EXTERNAL LOAD(S)"));
    EXPECT_TRUE(Has(lines, "bottom grade is H = 4.00 m }"));
    a.m_abutFoundation = ABUT_ON_SPREAD_FOOTING;
    a.m_abutPvLive = 20.0;
    a.m_abutLoadDistance = 1.5;
    lines = Section(WriteTextGeometryInput);
    EXPECT_EQ(LineStarting(lines, "[S]"), "[S]  Vertical Dead Load, Pv-d = 50.0 and Vertical Live Load, Pv-l = 20.0 [kN/m].");
    EXPECT_EQ(LineStarting(lines, "     (Total"), "     (Total of 70.0 [kN/m] )");
    EXPECT_EQ(LineStarting(lines, "     The distance"), "     The distance from back of the wall is 1.5 [m].");
}

// ---- calculated factors

TEST_F(TextSections, CalculatedFactorsRowsAndHeads)
{
    a.m_layerTooShort[1] = 1;
    std::vector<std::string> lines = Section([](auto& app, auto& s, auto& out) { WriteTextCalculatedFactors(app, s, 0, out); });
    // Layer 2 too short: column D reads "        0.000".
    EXPECT_EQ(LineStarting(lines, "  2"), "  2    2.00    3.00     2    2.26       2.54       2.94        0.000     3.929     3.400   0.0100");

    // The connection-strength layout: column A blank; methods 5 and 6 name
    // one CDR column.
    a.m_useConnectionCRultCRcr = 1;
    a.m_designMethod = METHOD_AASHTO_2017;
    lines = Section([](auto& app, auto& s, auto& out) { WriteTextCalculatedFactors(app, s, 0, out); });
    EXPECT_EQ(lines[6], "                                      CDR                    Geogrid    Pullout    Direct Eccent.");
    EXPECT_EQ(lines[7], " # Elevation Length  Type             [connect.              strength   resistance sliding   e/L");
    EXPECT_EQ(lines[8], "      [m]       [m]    #              strength]                 CDR        CDR        CDR");
    EXPECT_EQ(LineStarting(lines, "  1").substr(0, 36), "  1    0.50    3.00     1           ");

    // A zero demand's ratio and a value that is not a number keep the row's widths.
    a.m_useConnectionCRultCRcr = 0;
    a.m_sumConnCdrPullStatic[0] = 1.0e6;
    a.m_sumPulloutCdrStatic[0] = std::numeric_limits<double>::infinity();
    a.m_slidingFsStatic[1] = std::numeric_limits<double>::quiet_NaN();
    lines = Section([](auto& app, auto& s, auto& out) { WriteTextCalculatedFactors(app, s, 0, out); });
    const std::string row = LineStarting(lines, "  1");
    EXPECT_EQ(row, "  1    0.50    3.00     1    N/A        1.54       1.94        1.500       N/A       N/A   0.0300");
    EXPECT_EQ(row.size(), 97u);
}

// ---- external stability

TEST_F(TextSections, BearingInBothUnits)
{
    std::vector<std::string> si = Section(WriteTextBearingCapacity);
    a.m_unitSystem = UNITS_IMPERIAL;
    std::vector<std::string> imperial = Section(WriteTextBearingCapacity);
    // q-ult 450 kPa x 20.8846 = 9398.07: no decimals, no seismic value.
    EXPECT_EQ(imperial[3], "Ultimate bearing capacity, q-ult            9398     N/A     [lb/ft \xC2\xB2]");
    EXPECT_EQ(si[3], "Ultimate bearing capacity, q-ult           450.0     N/A     [kPa]");
    // e/L = 0.15 / 3.0 = 0.050 in both.
    EXPECT_EQ(si[6], "Eccentricity,  e/L                         0.050     N/A  ");
    EXPECT_EQ(imperial[6], si[6]);

    // A base length of 0 has no e/L.
    a.m_bearingBaseLengthStatic = 0.0;
    EXPECT_EQ(Section(WriteTextBearingCapacity)[6], "Eccentricity,  e/L                    " + std::string("     N/A  ") + "     N/A  ");
}

TEST_F(TextSections, SlidingAndEccentricityWithoutLayers)
{
    a.m_layoutLayerCount = 0;
    for (const Writer& w : {Writer(WriteTextDirectSliding), Writer(WriteTextEccentricity)}) {
        std::vector<std::string> lines = Section(w);
        ASSERT_EQ(lines.size(), 12u);
        EXPECT_EQ(lines[7], std::string(92, '-'));
        EXPECT_EQ(lines[8], "  ");
    }
    a.m_layoutLayerCount = 2;
    EXPECT_EQ(LineStarting(Section(WriteTextDirectSliding), "   1"),
              "   1        0.50        3.00              2.100         N/A                   1");
}

// ---- strength

TEST_F(TextSections, StrengthWarningFromLengthsZerosFromFlags)
{
    // Layer 1 reaches 3.0 m past a failure surface 1.2 m behind the face:
    // long enough. A flag alone gives the zeros without the warning.
    a.m_layerTooShort[0] = 1;
    std::vector<std::string> lines = Section(WriteTextStrength);
    EXPECT_FALSE(Has(lines, "WARNING"));
    EXPECT_EQ(LineStarting(lines, "  1"), "  1    0.50      15.5      8.25     N/A         N/A       0.000        N/A        N/A");

    // Layer 2 of 0.5 m with the surface 0.6 m behind the face: the warning
    // without any flag.
    a.m_layerTooShort[0] = 0;
    a.m_layoutLength[1] = 0.5;
    lines = Section(WriteTextStrength);
    EXPECT_EQ(lines[2], "WARNING:  Some layers are too short for developing resistance to pullout.  Hence, the calculated");
    EXPECT_EQ(lines[3], "          Fs-overall may physically be unattainable.");
    EXPECT_EQ(LineStarting(lines, "  2"), "  2    2.00      16.5      6.25     N/A         N/A       2.879        N/A        N/A");

    MetalMatsOnPanels(a);
    EXPECT_EQ(LineStarting(Section(WriteTextStrength), "  1"),
              "  1    0.50    0.400   0.750    15.5      8.25    N/A      N/A      1.879      N/A       N/A ");
}

// ---- connection

TEST_F(TextSections, ConnectionRowsByUnitsAndCondition)
{
    a.m_seismicNotApplicable = 0;
    a.m_connForceAnalysis[0] = 10.0; // 10 kN/m x 68.519 = 685.19 lb/ft
    a.m_unitSystem = UNITS_IMPERIAL;
    std::vector<std::string> lines = Section(WriteTextConnectionStatic);
    EXPECT_EQ(LineStarting(lines, "  1").substr(0, 18), "  1   1.64     685");
    // CRs 0.50 at 80 %: 0.40 in the seismic section; CRu unchanged.
    lines = Section(WriteTextConnectionSeismic);
    EXPECT_EQ(LineStarting(lines, "  1").substr(18, 15), "    0.65   0.40");

    // A type number outside 1..5 reads as type 5.
    a.m_unitSystem = UNITS_SI;
    a.m_facingTypeAnl = FACING_FULL_HEIGHT_PRECAST;
    a.m_connCRuAnl[4] = 0.77;
    a.m_geoLayerTypeAnl[0] = 9;
    lines = Section(WriteTextConnectionStatic);
    EXPECT_EQ(LineStarting(lines, "  1"), "  1   0.50    10.0    0.77   N/A      12.3     N/A        15.5  N/A   1.54  N/A  N/A    N/A  1.94");
    RibbedStrips(a);
    a.m_metalLayerTypeAnl[0] = 0;
    a.m_metalConnCRuAnl[4] = 0.88;
    EXPECT_EQ(LineStarting(Section(WriteTextConnectionStatic), "  1").substr(40, 12), "        0.88");
}

// ---- pullout

TEST_F(TextSections, PulloutLengthsNoteAndTmax)
{
    // Failure surface 3.5 m behind the face of a 3.0 m layer: La 3.50, Le 0.
    a.m_layerFailureX[0] = 3.5;
    std::vector<std::string> lines = Section(WriteTextPullout);
    EXPECT_EQ(LineStarting(lines, "  1").substr(0, 46), "  1    0.50    1.000    7.0   N/A   0.00  3.50");
    EXPECT_FALSE(Has(lines, "NOTE:"));

    // The note follows the display value of the wall's own live surcharge:
    // 0.0001 kPa x 20.8846 = 0.0021 lb/ft2 > 0.001 under Imperial only.
    a.m_liveSurcharge = 0.0001;
    EXPECT_FALSE(Has(Section(WriteTextPullout), "NOTE:"));
    a.m_unitSystem = UNITS_IMPERIAL;
    lines = Section(WriteTextPullout);
    EXPECT_TRUE(Has(lines, "NOTE: Distributed live load is not included in  Tmax  in pullout calculations."));
    // The Imperial ratio line does not look at the kind: methods 0 to 2
    // and a note.
    EXPECT_EQ(lines[7], "     [ft]           (See NOTE)                 Pullout   Fs     Fs    Pullout   Fs      Fs");

    // Coherent Gravity, metal, live surcharge, not in pullout, seismic:
    // Tmax = 10 / 1.35 x 1.0 = 7.4 kN/m; an EV of 0 has none.
    RibbedStrips(a);
    a.m_internalMethod = INTERNAL_COHERENT_GRAVITY;
    a.m_liveSurcharge = 12.0;
    a.m_liveLoadTmaxOption = LIVE_TMAX_NOT_PULLOUT;
    a.m_tmaxAnalysisCgm[0] = 10.0;
    a.m_lfEvInternal = 1.35;
    a.m_lfEqInternal = 1.0;
    EXPECT_EQ(LineStarting(Section(WriteTextPullout), "  1").substr(20, 7), "    7.4");
    a.m_lfEvInternal = 0.0;
    EXPECT_EQ(LineStarting(Section(WriteTextPullout), "  1").substr(20, 7), "    N/A");
}

// ---- global stability

class TextGlobal : public TextSections {
protected:
    void SetUp() override
    {
        GeogridOnBlocksSeismic(a);
        a.m_globalMaxVertDistMV = 50.0;
        a.m_terrainToeX = 20.0;
        a.m_deepNp = 0;
        for (int e = 0; e < 102; ++e) a.m_globalStatusStatic[e] = a.m_globalStatusSeismic[e] = 1;
        for (int p = 0; p < 100; ++p) a.m_deepStatusStatic[p] = a.m_deepStatusSeismic[p] = 1;
    }
    std::string StaticResult() { return LineStarting(Section(WriteTextGlobalStability, 1), "For the specified"); }
    std::string StaticCircle() { return LineStarting(Section(WriteTextGlobalStability, 1), "(it corresponds"); }
};

TEST_F(TextGlobal, NoCircleShowsNotApplicableAtTheToe)
{
    EXPECT_EQ(StaticResult(), "For the specified reinforcement layer,  the calculated minimum Fs is N/A");
    EXPECT_EQ(StaticCircle(), "(it corresponds to a critical circle at Xc = 0.00, Yc = 0.00 and R = 0.00 [m] where (x=0, y=0) "
                              "is taken at the TOE or Xc = 20.00, Yc = 100.00 and R = 0.00 [m] when the terrain coordinate "
                              "system is used as shown in the table below.)");
    // 50 m = 164 ft: the offset is 1000 under Imperial.
    a.m_unitSystem = UNITS_IMPERIAL;
    EXPECT_NE(StaticCircle().find("Xc = 65.62, Yc = 1000.00"), std::string::npos);
}

// The search's y = 0 is the ground at the toe. Stratum 1 at 0.5 m there
// (the terrain table shows the toe point at X 20, Y 100.50) and the toe's
// circle at Xc = -1, Yc = 9.5 m, R = sqrt(1 + 90.25) = 9.55:
//   SI: Xc = 20 - 1 = 19.00, Yc = 100 + 0.5 + 9.5 = 110.00;
//   Imperial (MV 50 m = 164 ft, datum 1000): Xc = 65.6168 - 3.28084 = 62.34,
//   Yc = 1000 + 1.64042 + 31.16798 = 1032.81, R = 31.34.
TEST_F(TextGlobal, TheCentreInTerrainCoordinatesStandsOnTheToesGround)
{
    for (int i = 0; i < 11; ++i) {
        a.m_stratum1X[i] = 10.0 * i;
        a.m_stratum1Y[i] = 0.5;
    }
    a.m_terrainToeY = 0.5;
    a.m_globalStatusStatic[100] = 0, a.m_globalFsStatic[100] = 1.5;
    a.m_globalXcStatic[100] = -1.0, a.m_globalYcStatic[100] = 9.5;
    EXPECT_EQ(StaticCircle(), "(it corresponds to a critical circle at Xc = -1.00, Yc = 9.50 and R = 9.55 [m] where (x=0, y=0) "
                              "is taken at the TOE or Xc = 19.00, Yc = 110.00 and R = 9.55 [m] when the terrain coordinate "
                              "system is used as shown in the table below.)");
    a.m_unitSystem = UNITS_IMPERIAL;
    EXPECT_NE(StaticCircle().find("TOE or Xc = 62.34, Yc = 1032.81 and R = 31.34 [ft] when"), std::string::npos)
        << StaticCircle();
}

TEST_F(TextGlobal, StatusAloneDecidesAndTheFirstOfEqualsGoverns)
{
    // Layer 1 status 2 with Fs 0.3 never governs; layer 2 and the toe tie
    // at 1.4: layer 2, visited first, governs. Its exit (0, 2.0), centre
    // (3, 6): R = sqrt(9 + 16) = 5.00.
    a.m_globalStatusStatic[0] = 2, a.m_globalFsStatic[0] = 0.3;
    a.m_globalStatusStatic[1] = 0, a.m_globalFsStatic[1] = 1.4, a.m_globalXcStatic[1] = 3, a.m_globalYcStatic[1] = 6;
    a.m_globalStatusStatic[100] = 0, a.m_globalFsStatic[100] = 1.4, a.m_globalXcStatic[100] = 9, a.m_globalYcStatic[100] = 9;
    EXPECT_NE(StaticCircle().find("Xc = 3.00, Yc = 6.00 and R = 5.00 [m]"), std::string::npos);

    // Even after a deep-seated-only search every kind of exit competes,
    // and an Fs of 0 or less counts under the status rule.
    a.m_globalDeepSeatedOnly = 1;
    a.m_globalStatusStatic[0] = 0;
    EXPECT_EQ(StaticResult(), "For the specified reinforcement layer,  the calculated minimum Fs is 0.300");

    // One deep-seated point lies at Xp initial: (2, 0), centre (2, 7): R 7.
    a.m_globalStatusStatic[0] = a.m_globalStatusStatic[1] = a.m_globalStatusStatic[100] = 1;
    a.m_deepNp = 1;
    a.m_deepXpInitial = 2.0;
    a.m_deepXpFinal = 9.0;
    a.m_deepStatusStatic[0] = 0, a.m_deepFsStatic[0] = 2.2, a.m_deepXcStatic[0] = 2, a.m_deepYcStatic[0] = 7;
    EXPECT_NE(StaticCircle().find("Xc = 2.00, Yc = 7.00 and R = 7.00 [m]"), std::string::npos);

    // A stored count beyond the arrays is held to 100 points.
    a.m_deepNp = 5000;
    EXPECT_NE(StaticResult().find("is "), std::string::npos);
}

TEST_F(TextGlobal, SeismicCoefficientByMethodAndChoice)
{
    a.m_seismicA = 0.3;
    a.m_pga2008 = 0.4;
    a.m_pga2020 = 0.5;
    a.m_seismicSpec = 1;
    struct Row {
        int method, choice;
        const char* kh;
    };
    const Row rows[] = {
        {METHOD_AASHTO_98, GLOBAL_KH_HALF_A, "0.150"},      {METHOD_AASHTO_98, GLOBAL_KH_FULL_A, "0.300"},
        {METHOD_AASHTO_2007, GLOBAL_KH_HALF_A, "0.200"},    {METHOD_FHWA_NHI_10_024, GLOBAL_KH_FULL_A, "0.400"},
        {METHOD_AASHTO_2017, GLOBAL_KH_HALF_A, "0.250"},    {METHOD_STIFFNESS_2020, GLOBAL_KH_FULL_A, "0.500"},
    };
    for (const Row& r : rows) {
        a.m_designMethod = r.method;
        a.m_globalSeismicCoefChoice = r.choice;
        EXPECT_EQ(LineStarting(Section(WriteTextGlobalStability, 1), "A horizontal"),
                  std::string("A horizontal seismic coefficient, Kh, equal to  ") + r.kh + "  has been applied.")
            << r.method;
    }
    a.m_seismicNotApplicable = 1;
    std::vector<std::string> lines = Section(WriteTextGlobalStability, 1);
    EXPECT_EQ(lines[3], "For the specified reinforcement layer,  the calculated minimum Fs is N/A");
    EXPECT_FALSE(Has(lines, "SEISMIC CONDITIONS"));
}

} // namespace
