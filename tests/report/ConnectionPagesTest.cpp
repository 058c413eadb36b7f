// The connection pages as recorded texts: where the sections and rows stand
// (single pages at N 24 and 100, the combined page at N 0, 10, 20 and 21),
// the specified seismic values at 80 %, the resistance factors on the
// seismic strength CDR, the seismic CRs, the NCMA and CRult/CRcr headings,
// the metal table, the Stiffness Method's Treq and the Imperial forces.

#include "report/CQzView.h"
#include "report/results/ConnectionPages.h"
#include "report/results/ConnectionTerms.h"

#include "PageTestSupport.h"
#include "PrintedPageCheck.h"
#include "results/ResultRules.h"
#include "state/CQzApp.h"
#include "state/Codes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace reporttest;

enum class Page { Static, Seismic, Combined };

class ConnectionPages : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAppForTesting();
        CQzApp& a = theApp();
        a.m_mode = MODE_ANALYSIS;
        a.m_designMethod = METHOD_AASHTO_2002;
        a.m_reinforcementKind = REINF_GEOGRID;
        a.m_seismicNotApplicable = 0;
        a.m_facingType = a.m_facingTypeAnl = FACING_MODULAR_BLOCKS;
        a.m_useConnectionCRultCRcr = 0;
        a.m_ncmaActive = 0;
        a.m_liveLoadTmaxOption = LIVE_TMAX_ALL;
        a.m_spacingOption = SPACING_MULTIPLE;
        Layers(10);
    }
    void TearDown() override { ResetAppForTesting(); }

    static void Layers(int n)
    {
        CQzApp& a = theApp();
        a.m_layoutLayerCount = n;
        for (int i = 0; i < n; ++i) {
            a.m_layoutElevation[i] = 0.4 + 0.2 * i;
            a.m_geoLayerTypeAnl[i] = a.m_geoLayerType[i] = a.m_metalLayerTypeAnl[i] = 1;
        }
    }

    static std::unique_ptr<fw::RecordingDC> Print(Page page, int block = 0)
    {
        CQzView view(theApp());
        view.PreparePrintValues();
        auto dc = TwipsDC();
        switch (page) {
        case Page::Static: report::PrintConnectionStaticPage(view, *dc, block); break;
        case Page::Seismic: report::PrintConnectionSeismicPage(view, *dc, block); break;
        case Page::Combined: report::PrintConnectionPage(view, *dc); break;
        }
        return dc;
    }

    // y of every rule (lines drawn with the width-10 pen), top first.
    static std::vector<int> Rules(const fw::RecordingDC& dc)
    {
        std::vector<int> ys;
        for (const auto& item : dc.Items())
            if (item.kind == fw::ItemKind::Line && item.pen.width == 10 && item.points[0].x == 600 &&
                item.points[1].x == 11000)
                ys.push_back(-item.points[0].y);
        return ys;
    }
};

TEST_F(ConnectionPages, SinglePagesListTheirBlockFromLineSixteen)
{
    struct Case {
        Page page;
        int layers, block;
        int first;     // number of the first row, 0 for none
        int lastY;     // y of the last row
        int lastLayer;
    };
    const Case cases[] = {
        {Page::Static, 24, 0, 1, -7800, 24},
        {Page::Seismic, 100, 0, 1, -13000, 50},
        {Page::Static, 100, 1, 51, -13000, 100},
        {Page::Seismic, 51, 1, 51, -3200, 51},
        {Page::Static, 50, 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Layers(c.layers);
        const auto dc = Print(c.page, c.block);
        EXPECT_EQ(TextAt(*dc, 1200, -1000), c.page == Page::Static ? "RESULTS for CONNECTION (static conditions)"
                                                                   : "RESULTS for CONNECTION (seismic conditions)");
        EXPECT_EQ(TextAt(*dc, 2000, -1200), "Live Load included in calculating Tmax");
        EXPECT_EQ(Rules(*dc), (std::vector<int>{-1600, -3000}));
        EXPECT_EQ(TextAt(*dc, 600, -1700), "  #");
        if (c.first == 0) {
            EXPECT_EQ(At(*dc, 600, -3200), nullptr);
            continue;
        }
        EXPECT_EQ(TextAt(*dc, 600, -3200), std::to_string(c.first)) << c.layers;
        EXPECT_EQ(TextAt(*dc, 600, c.lastY), std::to_string(c.lastLayer)) << c.layers;
        EXPECT_EQ(At(*dc, 600, c.lastY - 200), nullptr);
    }
}

TEST_F(ConnectionPages, CombinedPagePlacesItsSectionsByLayerCount)
{
    struct Case {
        int layers;
        int staticTitle, seismicTitle;
        std::vector<int> rules;
        int firstStaticRow, firstSeismicRow;
    };
    // The live-load line stands on the line above each table: the table's
    // top rule 50 twips below its line, clear of the line's letters.
    const Case cases[] = {
        {10, -1000, -5600, {-1450, -2800, -6050, -7400}, -3000, -7600},
        {20, -1000, -7600, {-1450, -2800, -8050, -9400}, -3000, -9600},
        {21, -800, -7200, {-1250, -2600, -7650, -9000}, -2800, -9200},
        {0, -1000, -3600, {-1450, -2800, -4050, -5400}, 0, 0},
    };
    for (const Case& c : cases) {
        Layers(c.layers);
        const auto dc = Print(Page::Combined);
        EXPECT_EQ(TextAt(*dc, 1200, c.staticTitle), "RESULTS for CONNECTION (static conditions)") << c.layers;
        EXPECT_EQ(TextAt(*dc, 1200, c.seismicTitle), "RESULTS for CONNECTION (seismic conditions)") << c.layers;
        EXPECT_EQ(Rules(*dc), c.rules) << c.layers;
        const std::vector<int> rows =
            c.layers ? std::vector<int>{-c.firstStaticRow / 200, -c.firstSeismicRow / 200} : std::vector<int>{};
        EXPECT_EQ(RowsOf(*dc, "1"), rows);
    }
    // N = 10: the last rows at -4800 and -9400.
    Layers(10);
    const auto dc = Print(Page::Combined);
    EXPECT_EQ(RowsOf(*dc, "10"), (std::vector<int>{24, 47}));
}

TEST_F(ConnectionPages, LiveLoadAndFaceInertiaTexts)
{
    CQzApp& a = theApp();
    a.m_liveLoadTmaxOption = LIVE_TMAX_ALL;
    a.m_facingInertiaInternal = 0;
    auto dc = Print(Page::Combined);
    EXPECT_EQ(TextAt(*dc, 2000, -5800), "Live Load included in calculating Tmax");
    EXPECT_EQ(TextAt(*dc, 5500, -5800), "Calculation of Tmd Excludes Face Inertia");
    EXPECT_EQ(At(*dc, 5500, -1200), nullptr);
    a.m_liveLoadTmaxOption = LIVE_TMAX_IGNORED;
    dc = Print(Page::Combined);
    EXPECT_EQ(TextAt(*dc, 2000, -1200), "Live Load NOT included in calculating Tmax");
    EXPECT_EQ(TextAt(*dc, 2000, -5800), "Live Load NOT included in calculating Tmax");
    EXPECT_EQ(At(*dc, 5500, -5800), nullptr);
    a.m_liveLoadTmaxOption = 7;
    EXPECT_EQ(At(*Print(Page::Static), 2000, -1200), nullptr);
    // The hinge line when either facing is modular.
    a.m_facingTypeAnl = FACING_SEGMENTAL_PANELS;
    a.m_ignoreHingeHeight = 1;
    EXPECT_EQ(TextAt(*Print(Page::Seismic), 6000, -1000), "****** Important: Hinge height concept is ignored. ******");
}

// The combined page's live-load line, one line under its title and right
// above the table, stood on the table's top rule (examples/seismic_lrfd,
// its last page): the line's text at -1200 reaches to -1200 - 169 - 42 =
// -1411 with the tail of its g, the rule at -1400 took -1395 to -1405. The
// rule now stands at -1450, and no rule of the page runs through a word,
// whatever the live-load wording and at a printer's resolution.
TEST_F(ConnectionPages, LiveLoadLineClearOfTheTableRule)
{
    CQzApp& a = theApp();
    for (int option : {LIVE_TMAX_ALL, LIVE_TMAX_IGNORED})
        for (int n : {10, 23}) {
            SCOPED_TRACE("live load option " + std::to_string(option) + ", " + std::to_string(n) + " layers");
            a.m_liveLoadTmaxOption = option;
            Layers(n);
            const auto dc = PrintAt(kPrinterDpi, report::PrintConnectionPage);
            EXPECT_EQ(kolv::test::RulesThroughWords(*dc), std::vector<std::string>{});
        }
}

TEST_F(ConnectionPages, DesignSeismicSpecifiedValuesAtEightyPercent)
{
    // Method 0, 80 % of the static Fs 1.5: 1.20 for break, pullout and
    // strength.
    CQzApp& a = theApp();
    a.m_mode = MODE_DESIGN;
    a.m_designMethod = METHOD_AASHTO_98;
    a.m_seismicFsOverallPercent = 80.0;
    a.m_connFsBreak[0] = a.m_connFsPullout[0] = a.m_geosynFs[0] = 1.5;
    const auto dc = Print(Page::Seismic);
    for (int x : {6600, 7800, 9000}) EXPECT_EQ(TextAt(*dc, x, -3200), "1.20") << x;
    const auto st = Print(Page::Static);
    for (int x : {6600, 7800, 9000}) EXPECT_EQ(TextAt(*st, x, -3200), "1.50") << x;
}

TEST_F(ConnectionPages, SeismicStrengthRatioCarriesTheSeismicResistanceFactor)
{
    // Method 3: specified values 1.00 (pullout as given), and the stored
    // CDR 1.5 / 0.9 x 1.2 = 2.00; without a static factor the ratio has no
    // value.
    CQzApp& a = theApp();
    a.m_mode = MODE_DESIGN;
    a.m_designMethod = METHOD_AASHTO_2007;
    a.m_rfConnGeosynStatic = 0.9;
    a.m_rfConnGeosynSeismic = 1.2;
    a.m_connFsPullout[0] = 1.5;
    a.m_dsnConnCdrTavailSeismic[0] = 1.5;
    auto dc = Print(Page::Seismic);
    EXPECT_EQ(TextAt(*dc, 6600, -3200), "1.00");
    EXPECT_EQ(TextAt(*dc, 7800, -3200), "1.50");
    EXPECT_EQ(TextAt(*dc, 9000, -3200), "1.00");
    EXPECT_EQ(TextAt(*dc, 9600, -3200), "2.00");
    a.m_rfConnGeosynStatic = 0.0;
    dc = Print(Page::Combined);
    EXPECT_EQ(TextAt(*dc, 9600, -7600), "N/A");
}

TEST_F(ConnectionPages, SeismicCRsByCase)
{
    CQzApp& a = theApp();
    a.m_layerCRsAnl[0][0] = 0.5;
    a.m_connSeismicRsPercent = 80;
    a.m_connSeismicPulloutPercentAnl = 60;
    a.m_useConnectionCRultCRcr = 1;
    auto dc = Print(Page::Seismic);
    EXPECT_EQ(TextAt(*dc, 3200, -3200), "0.40"); // 0.50 x 80 %
    EXPECT_NE(dc->FindText("CRult"), nullptr);
    EXPECT_NE(dc->FindText("CRcr"), nullptr);
    EXPECT_EQ(dc->FindText("Tc-pullout"), nullptr);
    EXPECT_EQ(At(*dc, 4800, -3200), nullptr); // no pullout column
    EXPECT_EQ(TextAt(*dc, 6600, -2100), "strength");
    a.m_useConnectionCRultCRcr = 0;
    dc = Print(Page::Seismic);
    EXPECT_EQ(TextAt(*dc, 3200, -3200), "0.30"); // 0.50 x 60 %
    EXPECT_NE(dc->FindText("Tc-pullout"), nullptr);
    EXPECT_EQ(TextAt(*dc, 6600, -2100), "break");
    a.m_facingTypeAnl = FACING_SEGMENTAL_PANELS;
    dc = Print(Page::Seismic);
    for (int x : {3200, 4800, 8400}) EXPECT_EQ(TextAt(*dc, x, -3200), "N/A") << x;
}

TEST_F(ConnectionPages, NcmaColumnsShowTheBulgingFactors)
{
    CQzApp& a = theApp();
    a.m_ncmaActive = 1;
    a.m_designMethod = METHOD_NCMA_1997;
    a.m_bulgFsUltSeismic[0] = 2.25;
    a.m_bulgFsServSeismic[0] = 1.75;
    a.m_seisTotalLoadA[0] = 12.34;
    const auto dc = Print(Page::Seismic);
    EXPECT_EQ(TextAt(*dc, 2400, -1700), "       FS - Bulging");
    EXPECT_EQ(TextAt(*dc, 2400, -2100), "Peak");
    EXPECT_EQ(TextAt(*dc, 3200, -2100), "Deformation");
    EXPECT_EQ(TextAt(*dc, 4000, -2300), "Tcl-failure");
    EXPECT_EQ(TextAt(*dc, 4800, -2300), "Tcs-service");
    EXPECT_EQ(TextAt(*dc, 6600, -2100), "peak");
    EXPECT_EQ(TextAt(*dc, 7800, -1700), "Fs-overall");
    EXPECT_EQ(TextAt(*dc, 7800, -2100), "service");
    EXPECT_EQ(TextAt(*dc, 1600, -3200), "12.3");
    EXPECT_EQ(TextAt(*dc, 2400, -3200), "2.25");
    EXPECT_EQ(TextAt(*dc, 3200, -3200), "1.75");
    EXPECT_EQ(TextAt(*dc, 7800, -3200), "N/A");
}

TEST_F(ConnectionPages, MetalTable)
{
    CQzApp& a = theApp();
    a.m_reinforcementKind = REINF_METAL_STRIP;
    a.m_unitSystem = UNITS_IMPERIAL;
    a.m_layerRc[0] = 0.07;
    a.m_layerSh[0] = 0.75;              // 2.461 ft
    a.m_connForceAnalysis[0] = 10.0;    // 685.19 lb/ft
    a.m_metalConnCRuAnl[0] = 0.85;
    a.m_connCdrTavailStatic[0] = results::kUnboundedRatio;
    const auto dc = Print(Page::Static);
    EXPECT_EQ(TextAt(*dc, 1000, -1700), "Metal strip");
    EXPECT_EQ(TextAt(*dc, 1800, -1700), "Coverage");
    EXPECT_EQ(TextAt(*dc, 1800, -2100), "Rc=b/Sh");
    EXPECT_EQ(TextAt(*dc, 5000, -2100), "strength,Tac");
    EXPECT_EQ(TextAt(*dc, 6500, -2500), "Specified   Actual");
    EXPECT_EQ(TextAt(*dc, 7700, -2500), "Specified   Actual");
    EXPECT_EQ(TextAt(*dc, 9400, -1900), "Product");
    EXPECT_EQ(TextAt(*dc, 1800, -3200), "0.070");
    EXPECT_EQ(TextAt(*dc, 2600, -3200), "2.461");
    EXPECT_EQ(TextAt(*dc, 3400, -3200), "685");
    EXPECT_EQ(TextAt(*dc, 4200, -3200), "0.85");
    EXPECT_EQ(TextAt(*dc, 6600, -3200), "N/A");
    EXPECT_EQ(TextAt(*dc, 8400, -3200), "N/A"); // the unbounded ratio
}

TEST_F(ConnectionPages, StiffnessMethodTreqWithoutDecimals)
{
    // Treq = Tmax + Tmd / RFc = 10 + 3 / 1.5 = 12 kN/m; column 15 Treq x
    // CDR 1.25 = 15; the static column 15 is Tmax x CDR with one decimal.
    CQzApp& a = theApp();
    a.m_designMethod = METHOD_STIFFNESS_2020;
    a.m_intTmaxNominal[0] = 10.0;
    a.m_tmdAnalysis[0] = 3.0;
    a.m_geosynRFcAnl[0] = 1.5;
    a.m_connCdrTavailSeismic[0] = 1.25;
    a.m_tmaxDesign[0] = 8.0;
    a.m_connCdrTavailStatic[0] = 1.5;
    auto dc = Print(Page::Combined);
    EXPECT_EQ(TextAt(*dc, 1600, -7600), "12");
    EXPECT_EQ(TextAt(*dc, 4000, -7600), "15");
    EXPECT_EQ(TextAt(*dc, 4000, -3000), "12.0");
    EXPECT_EQ(TextAt(*dc, 7200, -7600), "1.25");
    EXPECT_EQ(At(*dc, 5600, -7600), nullptr);
    EXPECT_EQ(At(*dc, 9600, -7600), nullptr);
    EXPECT_EQ(dc->FindText("Tavailable"), nullptr);
    a.m_geosynRFcAnl[0] = 0.0; // no RFc: no required strength
    dc = Print(Page::Combined);
    EXPECT_EQ(TextAt(*dc, 1600, -7600), "N/A");
    EXPECT_EQ(TextAt(*dc, 4000, -7600), "N/A");
}

TEST_F(ConnectionPages, Aashto2017ColumnsAndShortTermStrength)
{
    // T-ult 50 x CRu 0.8 = 40.0 in both tables; column 3 seismic by the
    // internal method.
    CQzApp& a = theApp();
    a.m_designMethod = METHOD_AASHTO_2017;
    a.m_tlotOption = TLOT_EQUALS_TULT;
    a.m_geosynTultAnl[0] = 50.0;
    a.m_layerCRuAnl[0][0] = 0.8;
    a.m_tmaxDesign[0] = 7.5;
    a.m_internalMethod = INTERNAL_COHERENT_GRAVITY;
    a.m_cgmLevelForce[0] = 9.0;
    auto dc = Print(Page::Combined);
    EXPECT_EQ(TextAt(*dc, 1600, -3000), "7.5");
    EXPECT_EQ(TextAt(*dc, 1600, -7600), "9.0");
    EXPECT_EQ(TextAt(*dc, 4000, -3000), "N/A");
    EXPECT_EQ(TextAt(*dc, 5600, -3000), "40.0");
    EXPECT_EQ(TextAt(*dc, 5600, -7600), "40.0");
    EXPECT_EQ(RowsOf(*dc, "Tmax (LL").size(), 1u);
    EXPECT_EQ(RowsOf(*dc, "Tmax (LL ").size(), 1u);
    // The seismic page alone keeps the static header.
    EXPECT_EQ(TextAt(*Print(Page::Seismic), 1600, -1900), "Tmax (LL");
    a.m_internalMethod = 0;
    a.m_tmaxUnfactoredPass[0] = 4.0;
    a.m_lfEqInternal = 1.5;
    dc = Print(Page::Combined);
    EXPECT_EQ(TextAt(*dc, 1600, -7600), "6.0");
}

TEST(ConnectionTerms, PercentFactorsAndRequiredStrength)
{
    ResetAppForTesting();
    CQzApp& a = theApp();
    a.m_designMethod = METHOD_AASHTO_2002;
    a.m_seismicFsOverallPercent = 75.0;
    a.m_reinforcementKind = REINF_METAL_MAT;
    EXPECT_EQ(report::SeismicSpecifiedPercent(a), 75.0);
    EXPECT_EQ(report::ConnectorResistanceFactors(a).staticFactor, 1.0);
    a.m_designMethod = METHOD_STIFFNESS_2020; // metal keeps its own factors here
    EXPECT_EQ(report::SeismicSpecifiedPercent(a), 100.0);
    EXPECT_EQ(report::ConnectorResistanceFactors(a).staticFactor, a.m_rfConnMatsStatic);
    EXPECT_EQ(report::ConnectorResistanceFactors(a).seismicFactor, a.m_rfConnMatsSeismic);
    EXPECT_TRUE(std::isnan(report::ToSeismicResistance(1.5, {0.0, 1.0})));
    a.m_mode = MODE_DESIGN;
    a.m_connSeismicPulloutPercent = 70;
    a.m_connSeismicRsPercent = 90;
    EXPECT_EQ(report::SeismicCRsPercent(a, false), 70);
    EXPECT_EQ(report::SeismicCRsPercent(a, true), 90);
    // Type 7 takes type 5's RFc: 2 + 4 / 2 = 4 kN/m, x 68.519 in lb/ft.
    a.m_intTmaxNominal[3] = 2.0;
    a.m_tmdAnalysis[3] = 4.0;
    a.m_geosynRFcAnl[4] = 2.0;
    EXPECT_NEAR(report::RequiredLongTermStrength(a, 3, 7, 68.519), 4.0 * 68.519, 1e-9);
    ResetAppForTesting();
}

} // namespace
