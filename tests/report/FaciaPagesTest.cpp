// The facia and connection pages of both modes: the line plans of common
// pages, the connection test tables (points given, types in use), the
// revised-data wording, the closing table and the ratio chart.

#include "report/CQzView.h"
#include "report/input/FaciaPages.h"

#include "PageTestSupport.h"
#include "state/CQzApp.h"
#include "state/Codes.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace reporttest;

class FaciaPages : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAppForTesting();
        CQzApp& a = theApp();
        a.m_unitSystem = 0;
        a.m_unitLabelVariant = UNIT_LABELS_WESTERN;
        a.m_ncmaActive = 0;
        a.m_useConnectionCRultCRcr = 0;
        a.m_ignoreHingeHeight = 0;
        a.m_seismicNotApplicable = 0;
        for (int t = 0; t < 5; ++t) {
            a.m_reinfProductName[t] = "Grid " + std::to_string(t + 1);
            for (int p = 0; p < 5; ++p) {
                const double given = p < 2 ? 50.0 + 70 * p : 1e7; // two points given
                a.m_connCRuSigma[t][p] = a.m_connCRsSigma[t][p] = given;
                a.m_connCRuSigmaAnl[t][p] = a.m_connCRsSigmaAnl[t][p] = given;
                a.m_connCRuValue[t][p] = a.m_connCRsValue[t][p] = 0.8;
            }
        }
    }
    void TearDown() override { ResetAppForTesting(); }
    static std::unique_ptr<fw::RecordingDC> Design() { return PrintWith(report::PrintFaciaConnectionDesignPage); }
    static std::unique_ptr<fw::RecordingDC> Analysis() { return PrintWith(report::PrintFaciaConnectionAnalysisPage); }
    // Lines of the section rules (600 to 10600), top down.
    static std::vector<int> RuleLines(const fw::RecordingDC& dc)
    {
        std::vector<int> lines;
        for (const auto& item : dc.Items())
            if (item.kind == fw::ItemKind::Line && item.points[0].x == 600 && item.points[1].x == 10600 &&
                item.points[0].y % 200 == 0)
                lines.push_back(item.points[0].y / 200);
        return lines;
    }
    static std::string Line(const fw::RecordingDC& dc, int x, int line, int dy = 0)
    {
        return TextAt(dc, x, -200 * line + dy);
    }
};

TEST_F(FaciaPages, DesignBlocksLinePlan)
{
    CQzApp& a = theApp();
    a.m_facingType = FACING_MODULAR_BLOCKS;
    a.m_reinforcementKind = REINF_GEOGRID;
    a.m_designMethod = METHOD_AASHTO_2002;
    a.m_connTableLastType = 1;
    a.m_ignoreHingeHeight = 1;
    auto dc = Design();
    EXPECT_EQ(Line(*dc, 1200, 5), "INPUT DATA:  Facia and Connection");
    EXPECT_EQ(Line(*dc, 1200, 6), "(Design)");
    EXPECT_EQ(Line(*dc, 3400, 6), "    ****** Important: Hinge height concept is ignored. ******");
    EXPECT_EQ(Line(*dc, 600, 10), "Average unit weight of block is:");
    EXPECT_EQ(Line(*dc, 3300, 10, 50), "\u03B3");
    EXPECT_EQ(Line(*dc, 1000, 12, -120), "Z / Hd");
    EXPECT_EQ(Line(*dc, 2200, 13, -120), "or   To-seismic / Tmd");
    const char* depths[5] = {"0.00", "0.25", "0.50", "0.75", "1.00"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Line(*dc, 1200, 16 + i), depths[i]);
    // The note on line 25, a line free, the type titles 60 above line 27:
    // clear of the note (they stood 60 above line 26, over its lower half).
    EXPECT_EQ(Line(*dc, 600, 25),
              "To-static, To-seismic = connection force, static and superimposed dynamic component, respectively.");
    EXPECT_EQ(Line(*dc, 600, 27, 60), "Geogrid Type #1");
    EXPECT_EQ(Line(*dc, 1400, 28, 60), "CRu");
    EXPECT_EQ(Line(*dc, 600, 28, 90), "\u03C3");
    // Points 29 to 33: two given per type, types 1 and 2 in use.
    EXPECT_EQ(Line(*dc, 600, 29), "50.0");
    EXPECT_EQ(Line(*dc, 1400, 29), "0.80");
    EXPECT_EQ(Line(*dc, 2400, 30), "120.0");
    EXPECT_EQ(Line(*dc, 600, 31), "<none>");
    for (int x : {4600, 6400, 8200}) {
        EXPECT_EQ(Line(*dc, x, 30), "N/A");
        EXPECT_EQ(Line(*dc, x, 38), "N/A");
    }
    EXPECT_EQ(Line(*dc, 2800, 30), "<none>");
    EXPECT_EQ(Line(*dc, 1400, 36, 60), "CRs");
    EXPECT_EQ(Line(*dc, 800, 43), "    = Confining stress in between  stacked blocks [kPa]");
    EXPECT_EQ(Line(*dc, 800, 44), "CRu = Tult-connection / Tult-geogrid");
    EXPECT_EQ(Line(*dc, 800, 45), "CRs = Tpo-connection / Tult-geogrid");
    EXPECT_EQ(Line(*dc, 600, 47), "In seismic analysis, Tc-pullout is reduced to 80% of its static value.");
    EXPECT_EQ(Line(*dc, 700, 50, 100), "D  A  T  A  (for connection only)");
    EXPECT_EQ(Line(*dc, 600, 52), "Product Name");
    EXPECT_EQ(Line(*dc, 600, 55), "Overall factor of safety: connection break, Fs");
    EXPECT_EQ(Line(*dc, 600, 56), "Overall factor of safety: connection pullout, Fs");
    EXPECT_EQ(Line(*dc, 7300, 56), "N/A"); // type 3 not in use
    EXPECT_EQ(RuleLines(*dc), (std::vector<int>{49, 51, 58}));
}

TEST_F(FaciaPages, DesignWrapAroundStaticLinePlan)
{
    CQzApp& a = theApp();
    a.m_facingType = FACING_WRAP_AROUND;
    a.m_reinforcementKind = REINF_GEOTEXTILE;
    a.m_designMethod = METHOD_AASHTO_98;
    a.m_seismicNotApplicable = 1;
    a.m_connTableLastType = 4;
    a.m_reinfProductName[0] = "TenLetters";  // whole
    a.m_reinfProductName[1] = "ElevenChars"; // cut
    auto dc = Design();
    EXPECT_EQ(Line(*dc, 600, 8), "FACIA type:   Wrap around.");
    EXPECT_EQ(Line(*dc, 2200, 10, -120), "           To-static / Tmax");
    EXPECT_EQ(Line(*dc, 2000, 14), "N/A");
    EXPECT_EQ(Line(*dc, 700, 29, 100), "D  A  T  A  (for connection only)");
    EXPECT_EQ(Line(*dc, 4800, 31), "TenLetters");
    EXPECT_EQ(Line(*dc, 6050, 31), "ElevenCha..");
    for (int line = 32; line <= 35; ++line)
        for (int k = 0; k < 5; ++k) EXPECT_EQ(Line(*dc, 4800 + 1250 * k, line), "N/A") << line;
    EXPECT_EQ(RuleLines(*dc), (std::vector<int>{28, 30, 37}));
    EXPECT_EQ(dc->Count(fw::ItemKind::Polyline), 1); // the frame; no curve
}

TEST_F(FaciaPages, DesignRevisedDataAndMethods2020)
{
    CQzApp& a = theApp();
    a.m_facingType = FACING_MODULAR_BLOCKS;
    a.m_reinforcementKind = REINF_GEOGRID;
    a.m_designMethod = METHOD_AASHTO_2007;
    a.m_useConnectionCRultCRcr = 1;
    a.m_connTableLastType = 0;
    for (int p = 0; p < 5; ++p) a.m_connCRultSigma[0][p] = 1e7; // no point given: none printed
    auto dc = Design();
    EXPECT_EQ(Line(*dc, 1200, 5), "INPUT DATA:  Facia and Connection  (according to revised Demo 82)");
    EXPECT_NE(dc->FindText("CRult"), nullptr);
    EXPECT_NE(dc->FindText("CRcr"), nullptr);
    EXPECT_EQ(dc->FindText("10000000.0"), nullptr);
    EXPECT_NE(dc->FindText("CRult = Tc-ult / Tult-geogrid"), nullptr);
    EXPECT_NE(dc->FindText("Connection strength reduction factor, RFd"), nullptr);
    EXPECT_NE(dc->FindText("Capacity Demand Ratio: Connection strength, CDR"), nullptr);
    EXPECT_NE(dc->FindText("In seismic analysis, long term strength is reduced to 80% of its static value."), nullptr);
    const fw::RecordedItem* pullout = dc->FindText("Capacity Demand Ratio: connection pullout, CDR");
    ASSERT_NE(pullout, nullptr);
    const int row = pullout->points[0].y;
    for (const auto& item : dc->Items()) { // the label stands alone
        if (item.kind == fw::ItemKind::Text && item.points[0].y == row) {
            EXPECT_EQ(item.points[0].x, 600) << item.text;
        }
    }
    for (int x : {2800, 6400, 8200})
        EXPECT_EQ(std::count_if(dc->Items().begin(), dc->Items().end(),
                                [&](const fw::RecordedItem& i) { return i.text == "N/A" && i.points[0].x == x; }),
                  2); // one per connection table

    // The 2020 methods: ratios 1.00, the curve on the left edge; the revised
    // data under the normal-load heads and their legends.
    a.m_designMethod = METHOD_AASHTO_2017;
    a.m_tlotOption = TLOT_USER;
    dc = Design();
    EXPECT_EQ(Line(*dc, 2800, 16), "1.00");
    for (const auto& item : dc->Items()) {
        if (item.kind == fw::ItemKind::Polyline && item.pen.color == fw::RGB(255, 0, 0)) {
            for (const auto& p : item.points) EXPECT_EQ(p.x, 6600);
        }
    }
    EXPECT_NE(dc->FindText("Connection strength, T-lot, is related to user specified T-lot"), nullptr);
    EXPECT_NE(dc->FindText("N-1"), nullptr);
    EXPECT_NE(dc->FindText("N-i = Normal load [kN/m]"), nullptr);

    // 2020 methods with CRu data: the stress heads and legends of the data.
    a.m_useConnectionCRultCRcr = 0;
    dc = Design();
    EXPECT_EQ(dc->FindText("N-1"), nullptr);
    EXPECT_NE(dc->FindText("CRu"), nullptr);
    EXPECT_NE(dc->FindText("CRu = Tult-connection / Tult-geogrid"), nullptr);
}

// A new project under AASHTO 2017-2020 with modular blocks and CRult/CRcr
// data, the data dialog never opened: both pages print the curves the
// dialog shows from the default test points, not the stored CRult/CRcr
// tables (Sigma 50 and 100 kPa, the other methods' data). Type #1: N 0 and
// 50 kN/m, Tult-conn 0 and 50 kN/m (the rows after them blank, N 0),
// T-lot = T-ult = 1000 kN/m, RFc 5, Wu 0.3 m:
//   Sigma = 50 / 0.3 = 166.67 kPa, CRu = 50 / 1000 = 0.05, CRcr = 0.05 / 5 = 0.01.
TEST_F(FaciaPages, Methods2020PrintTheCurvesOfTheTestPoints)
{
    ResetAppForTesting();
    CQzApp& a = theApp();
    a.m_unitSystem = UNITS_SI;
    a.m_reinforcementKind = REINF_GEOGRID;
    a.m_facingType = a.m_facingTypeAnl = FACING_MODULAR_BLOCKS;
    a.m_ncmaActive = 0;
    a.m_useConnectionCRultCRcr = 1;
    a.m_designMethod = METHOD_AASHTO_2017;
    a.m_connTableLastType = a.m_connTableLastTypeAnl = 0;
    // The ratio beside a Sigma of type #1 on the same row.
    auto ratioAt = [](const fw::RecordingDC& dc, const char* sigma) {
        const fw::RecordedItem* item = dc.FindText(sigma);
        if (!item || item->points[0].x != 600) return std::string("<none>");
        return TextAt(dc, 1400, -item->points[0].y);
    };
    // DESIGN: the CRcr table under the normal loads and Tult-conn.
    a.m_mode = MODE_DESIGN;
    EXPECT_EQ(ratioAt(*Design(), "166.7"), "0.01");
    // Under it, type #1's points as the dialog shows them: the default
    // points are N 0, 50, 0, 0, 0 kN/m with Tult-conn 0, 50, 0, 0, 0 kN/m,
    // where a load of 0 after the first point is a row left blank, so two
    // points (0, 0) and (50, 50). The three blank rows printed as points at
    // N 0 with Tult-conn raised to 50.
    {
        auto dc = Design();
        const fw::RecordedItem* head = dc->FindText("Tult-conn");
        ASSERT_NE(head, nullptr);
        std::vector<std::string> loads, shown;
        for (int row = 1; row <= 5; ++row) {
            loads.push_back(TextAt(*dc, 600, -(head->points[0].y + 60 + 200 * row)));
            shown.push_back(TextAt(*dc, 1400, -(head->points[0].y + 60 + 200 * row)));
        }
        EXPECT_EQ(loads, (std::vector<std::string>{"0.0", "50.0", "<none>", "<none>", "<none>"}));
        EXPECT_EQ(shown, (std::vector<std::string>{"0.00", "50.00", "<none>", "<none>", "<none>"}));
    }
    // ANALYSIS: the CRu table under the normal loads and Tult-conn.
    a.m_mode = MODE_ANALYSIS;
    EXPECT_EQ(ratioAt(*Analysis(), "166.7"), "0.05");
}

TEST_F(FaciaPages, DesignPanelsAndMetal)
{
    CQzApp& a = theApp();
    a.m_facingType = FACING_SEGMENTAL_PANELS;
    a.m_reinforcementKind = REINF_METAL_STRIP;
    a.m_designMethod = METHOD_AASHTO_2002;
    a.m_metalConnLastType = 0;
    a.m_unitSystem = 1;
    a.m_unitLabelVariant = UNIT_LABELS_ASIAN_PACIFIC;
    auto dc = Design();
    EXPECT_NE(dc->FindText("Average unit weight of panel is"), nullptr);
    const fw::RecordedItem* weight = At(*dc, 3400, -2000);
    ASSERT_NE(weight, nullptr);
    EXPECT_NE(weight->text.find(" lb/ft^3"), std::string::npos);
    EXPECT_NE(dc->FindText("Strength reduction at the connection,"), nullptr);
    EXPECT_NE(At(*dc, 900, -200 * (RuleLines(*dc)[1] + 4)), nullptr); // "CRu = Fyc / Fy" at P + 4
    EXPECT_EQ(dc->FindText("In seismic analysis, Tc-pullout is reduced to 80% of its static value."), nullptr);
    a.m_facingType = FACING_WRAP_AROUND;
    EXPECT_NE(Design()->FindText("Connection strength is not applicable in 'Wrap Around' type of facing."), nullptr);
}

TEST_F(FaciaPages, AnalysisNcmaBlocksLinePlan)
{
    CQzApp& a = theApp();
    a.m_facingTypeAnl = FACING_MODULAR_BLOCKS;
    a.m_reinforcementKind = REINF_GEOGRID;
    a.m_designMethod = METHOD_NCMA_1997;
    a.m_ncmaActive = 1;
    a.m_connTableLastTypeAnl = 0;
    for (int t = 0; t < 5; ++t)
        for (int p = 0; p < 5; ++p) {
            a.m_ncmaUltBlockWeight[t][p] = a.m_ncmaServBlockWeight[t][p] = p == 0 ? 10 : p == 1 ? 145940 : 145940.5;
        }
    a.m_ncmaBulgUltNormalLoad[1] = 145940;
    a.m_ncmaBulgUltNormalLoad[2] = 145940.5;
    auto dc = Analysis();
    EXPECT_EQ(Line(*dc, 1200, 6), "(Analysis)");
    // Ratio header 12-13, rule 15 (L1), T = 26, peak heads 26-28, data 29-33; E = 33.
    EXPECT_EQ(TextAt(*dc, 600, -200 * 24 + 90), "Peak Strength Criterion");
    EXPECT_EQ(Line(*dc, 600, 25, 60), "Geogrid Type #1");
    EXPECT_EQ(Line(*dc, 1400, 27, 60), "Tultconn");
    EXPECT_EQ(Line(*dc, 600, 29), "10.0");
    EXPECT_EQ(Line(*dc, 600, 30), "145940.0"); // at the bound: printed
    EXPECT_EQ(Line(*dc, 600, 31), "<none>");   // above it: blank
    EXPECT_EQ(Line(*dc, 2800, 30), "N/A");
    const int E = 33;
    EXPECT_EQ(TextAt(*dc, 600, -200 * (E + 2) + 90), "Service Strength Criterion @ 3/4\"");
    EXPECT_EQ(Line(*dc, 1400, E + 5, 60), "@ 3/4\"");
    EXPECT_EQ(Line(*dc, 600, E + 7), "10.0");
    EXPECT_EQ(TextAt(*dc, 600, -200 * (E + 13) + 100), "Ultimate Strength Criterion");
    EXPECT_EQ(Line(*dc, 1400, E + 15, 60), "Vu");
    EXPECT_EQ(Line(*dc, 600, E + 18), "145940.0"); // the bound of the weights
    EXPECT_EQ(Line(*dc, 600, E + 19), "<none>");
    EXPECT_EQ(Line(*dc, 600, E + 23), "(1) (2) (3) (4) (5)");
    EXPECT_EQ(Line(*dc, 1600, E + 23), "Weight of blocks, Tultconn., Tconn@3/4\", Vu and Vu' are in [kN/m]");
    EXPECT_EQ(Line(*dc, 600, E + 25), "In seismic analysis, Tc-pullout is reduced to 80% of its static value.");
    EXPECT_EQ(Line(*dc, 700, E + 28, 100), "D  A  T  A  (for connection only)");
    EXPECT_EQ(Line(*dc, 4800, E + 31), "1.00"); // RFd under NCMA
    EXPECT_EQ(Line(*dc, 600, E + 33), "Overall factor of safety: connection break, Fs");
    EXPECT_EQ(Line(*dc, 4800, E + 34), "N/A");
    EXPECT_EQ(RuleLines(*dc), (std::vector<int>{E + 27, E + 29, E + 37}));
    // The marks beside the heads of the later tables.
    EXPECT_EQ(Line(*dc, 1800, 26 + 22, 60), "(4)");
}

TEST_F(FaciaPages, AnalysisDataTableByCase)
{
    CQzApp& a = theApp();
    a.m_reinforcementKind = REINF_GEOGRID;
    a.m_designMethod = METHOD_AASHTO_2007;
    a.m_connTableLastTypeAnl = 0;
    struct Row {
        int facing, revised, kind;
        int closing; // closing rule, lines below the data header D
        const char* last;
        int lastLine; // lines below D
    };
    const Row rows[] = {
        {FACING_FULL_HEIGHT_PRECAST, 0, REINF_GEOGRID, 9, "CRu = Tult-connection/Tult-geogrid", 7},
        {FACING_MODULAR_BLOCKS, 1, REINF_GEOGRID, 8, "Creep reduction factor, RFc", 4},
        {FACING_WRAP_AROUND, 0, REINF_GEOTEXTILE, 9, "Capacity Demand Ratio: connection pullout, CDR", 6},
        {FACING_MODULAR_BLOCKS, 0, REINF_METAL_MAT, 7, "CRu = Fyc  / Fy", 5},
    };
    for (const Row& r : rows) {
        a.m_facingTypeAnl = r.facing;
        a.m_useConnectionCRultCRcr = r.revised;
        a.m_reinforcementKind = r.kind;
        auto dc = Analysis();
        SCOPED_TRACE(r.last);
        const std::vector<int> rules = RuleLines(*dc);
        ASSERT_EQ(rules.size(), 3u);
        const int D = rules[1] - 1;
        EXPECT_EQ(rules[2], D + r.closing);
        const fw::RecordedItem* last = dc->FindText(r.last);
        ASSERT_NE(last, nullptr);
        EXPECT_EQ(last->points[0].y / 200, D + r.lastLine);
    }
    // Wrap-around: RFd and RFc read "N/A" whatever the number of types.
    a.m_facingTypeAnl = FACING_WRAP_AROUND;
    a.m_reinforcementKind = REINF_GEOGRID;
    a.m_connTableLastTypeAnl = 4;
    auto dc = Analysis();
    const int D = RuleLines(*dc)[1] - 1;
    EXPECT_EQ(Line(*dc, 4800, D + 3), "N/A");
    EXPECT_EQ(Line(*dc, 4800, D + 4), "N/A");
}

} // namespace
