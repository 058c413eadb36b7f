// The strength, pullout and combined strength and pullout pages on the
// recording DC: header variants, positions by method and layer count, the
// too-short warning and cells, Imperial formats, Le and F* by hand, R(i),
// and "N/A" wherever a quotient has no divisor.

#include "report/results/StrengthPulloutPages.h"

#include "ResultPageTestSupport.h"
#include "state/Codes.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace reporttest;

class StrengthPullout : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAppForTesting();
        CQzApp& a = theApp();
        a.m_mode = MODE_ANALYSIS;
        a.m_designMethod = METHOD_AASHTO_98;
        a.m_reinforcementKind = REINF_GEOGRID;
        a.m_seismicNotApplicable = 0;
        a.m_liveLoadTmaxOption = LIVE_TMAX_ALL;
        a.m_liveSurcharge = 0;
        a.m_geometryKind = GEOMETRY_SIMPLE;
        a.m_printSection[PRINT_SECTION_INTERNAL] = 1;
        a.m_printSection[PRINT_SECTION_PULLOUT] = 1;
        a.m_reinfProductName[0] = "ABCDEFGHIJKLMNOPQRSTUV"; // 22 characters
        Layers(30);
    }
    void TearDown() override { ResetAppForTesting(); }

    static void Layers(int n)
    {
        CQzApp& a = theApp();
        a.m_layoutLayerCount = n;
        for (int i = 0; i < n; ++i) {
            a.m_layoutElevation[i] = 0.25 + 0.5 * i;
            a.m_layoutLength[i] = 6.0;
            a.m_geoLayerLengthAnl[i] = 6.0;
            a.m_metalLayerLengthAnl[i] = 6.0;
            a.m_geoLayerTypeAnl[i] = 1;
            a.m_metalLayerTypeAnl[i] = 1;
            a.m_layerFaceX[i] = 0.0;
            a.m_layerFailureX[i] = 2.0;
            a.m_layerTooShort[i] = 0;
            a.m_layerTavailable[i] = 20.0;
            a.m_layerRc[i] = 1.0;
            a.m_layerSh[i] = 1.0;
            a.m_tmaxAnalysis[i] = 10.0;
            a.m_tmaxDesign[i] = 11.0;
            a.m_tmdAnalysis[i] = 2.0;
            a.m_intRatioStatic[i] = 2.0;
            a.m_intRatioFactored[i] = 2.0;
            a.m_strengthCdrSeismicAnalysis[i] = 1.8;
            a.m_pulloutPrStatic[i] = 30.0;
            a.m_pulloutPrSeismic[i] = 24.0;
            a.m_tmaxPulloutAnalysisSeis[i] = 8.0;
            a.m_tmdPulloutAnalysis[i] = 4.0;
            a.m_pulloutCdrStaticAnalysis[i] = 3.0;
            a.m_pulloutCdrSeismicAnalysis[i] = 2.0;
        }
    }
    static auto Strength(int block = 0)
    {
        return DrawPage([&](CQzView& v, fw::DC& dc) { report::PrintStrengthPage(v, dc, block); });
    }
    static auto Pullout(int block = 0)
    {
        return DrawPage([&](CQzView& v, fw::DC& dc) { report::PrintPulloutPage(v, dc, block); });
    }
    static auto Combined()
    {
        return DrawPage([](CQzView& v, fw::DC& dc) { report::PrintStrengthPulloutPage(v, dc); });
    }
    static std::vector<int> RuleXs(const fw::RecordingDC& dc)
    {
        std::vector<int> out;
        for (const auto& item : dc.Items())
            if (item.kind == fw::ItemKind::Line) {
                out.push_back(item.points[0].x);
                out.push_back(item.points[1].x);
            }
        return out;
    }
};

// ---- strength page ----

TEST_F(StrengthPullout, StrengthHeaderVariants)
{
    CQzApp& a = theApp();
    // Variant 3 (other cases), seismic, ASD: the caption is two blanks.
    auto dc = Strength();
    EXPECT_EQ(TextAt(*dc, 1200, -1000), "RESULTS for STRENGTH");
    EXPECT_EQ(TextAt(*dc, 4000, -1200), "Live Load included in calculating Tmax");
    EXPECT_EQ(TextAt(*dc, 7500, -1200), "Calculation of Tmd Excludes Face Inertia");
    EXPECT_EQ(RuleYs(*dc), (std::vector<int>{-1600, -2800}));
    EXPECT_EQ(TextAt(*dc, 2200, -1700), "  "); // k 6 on line -1
    EXPECT_EQ(TextAt(*dc, 2000, -1900), "LTDS ");
    EXPECT_EQ(TextAt(*dc, 5000, -2300), "Fs-overall");
    EXPECT_EQ(TextAt(*dc, 5000, -2500), "static");
    EXPECT_EQ(TextAt(*dc, 9000, -2100), "Product");

    // Variant 2: static-only AASHTO 2017, "Factored" and the CDR of the
    // seismic columns one and two units right of their headers.
    a.m_designMethod = METHOD_AASHTO_2017;
    a.m_seismicNotApplicable = 1;
    dc = Strength();
    EXPECT_EQ(TextAt(*dc, 2000, -1900), "Factored");
    EXPECT_EQ(TextAt(*dc, 2000, -2100), "LTDS ");
    EXPECT_EQ(TextAt(*dc, 3000, -2100), "  Tmax");
    EXPECT_EQ(TextAt(*dc, 5000, -2500), "Static");
    EXPECT_EQ(TextAt(*dc, 7200, -2300), "CDR");
    EXPECT_EQ(TextAt(*dc, 8400, -2300), "CDR");
    EXPECT_EQ(TextAt(*dc, 2200, -1700), "<none>"); // no caption when static-only
    // Static-only cells: LTDS Rc x T single, Tmd and seismic N/A.
    EXPECT_EQ(LineTexts(*dc, 15), (std::vector<std::string>{"600:1", "1000:0.25", "2000:20.0", "3000:10.0", "4000:N/A",
                                                              "5000:N/A", "6000:2.000", "7000:N/A", "8000:N/A",
                                                              "9000:ABCDEFGHIJKLMNOPQ.."}));

    // Variant 1: stiffness method, U 180, rules 640 to 11260 but for the
    // page's edge (11200), strain pair 200 left of its column, names at
    // 10000, cut to end by 11200.
    a.m_designMethod = METHOD_STIFFNESS_2020;
    a.m_seismicNotApplicable = 0;
    a.m_strainStatic[0] = 1.5;
    a.m_strainSeismic[0] = 2.25;
    dc = Strength();
    EXPECT_EQ(RuleXs(*dc), (std::vector<int>{640, 11200, 640, 11200}));
    EXPECT_EQ(TextAt(*dc, 640, -1900), "  #");
    EXPECT_EQ(TextAt(*dc, 2800, -1900), "Limit ");
    EXPECT_EQ(TextAt(*dc, 2080, -1700), "Factored:   Static/Seismic");
    EXPECT_EQ(TextAt(*dc, 2000, -1900), "<none>"); // no LTDS heading
    EXPECT_EQ(TextAt(*dc, 4400, -3000), "1.500/2.250");
    EXPECT_EQ(TextAt(*dc, 10000, -3000), "ABCDEFGHI..");
    EXPECT_EQ(TextAt(*dc, 6400, -2100), "minimum"); // k 30 at 180
}

// The stiffness method's single strength page puts its names at x 10000 and
// its rules out to 1000 + 57 x 180 = 11260; the metal tables rule out to
// 1000 + 52 x 200 = 11400: past the page's 11205. A name of 20 characters
// ("ABCDEFGHIJKLMNOPQR..", about 1500 twips) ran to about 11500. Names are
// cut further, still ending "..", and rules end with the header's rules at
// x 11200.
TEST_F(StrengthPullout, NamesAndRulesEndWithTheHeaderRules)
{
    CQzApp& a = theApp();
    int names = 0;
    for (const auto& [method, kind] : {std::pair{METHOD_STIFFNESS_2020, REINF_GEOGRID},
                                       std::pair{METHOD_AASHTO_2017, REINF_METAL_STRIP},
                                       std::pair{METHOD_AASHTO_2002, REINF_METAL_MAT}})
        for (int n : {30, 10}) { // the single page and the combined one
            SCOPED_TRACE(std::to_string(method) + " " + std::to_string(kind) + " " + std::to_string(n));
            a.m_designMethod = method;
            a.m_reinforcementKind = kind;
            Layers(n);
            const auto dc = n > 23 ? Strength() : Combined();
            for (int x : RuleXs(*dc)) EXPECT_LE(x, 11200);
            for (const auto& item : dc->Items()) {
                if (item.kind != fw::ItemKind::Text || !item.text.starts_with("ABCDEFG")) continue;
                ++names;
                EXPECT_LE(item.rect.right, 11200) << item.text;
                EXPECT_TRUE(item.text.ends_with("..")) << item.text;
            }
        }
    EXPECT_GT(names, 20);
}

TEST_F(StrengthPullout, StrengthTooShortAndWarning)
{
    CQzApp& a = theApp();
    a.m_layerTooShort[1] = 1;
    auto dc = Strength();
    EXPECT_EQ(TextAt(*dc, 6000, -3200), "0.000"); // actual static (d + 25)
    EXPECT_EQ(TextAt(*dc, 8000, -3200), "0.000"); // actual seismic
    EXPECT_EQ(TextAt(*dc, 6000, -3000), "2.000");
    EXPECT_EQ(TextAt(*dc, 8000, -3000), "1.800");
    a.m_ncmaActive = 1;
    a.m_seisStrengthRatio[1] = 1.4;
    dc = Strength();
    EXPECT_EQ(TextAt(*dc, 8000, -3200), "1.400"); // NCMA: no too-short test

    // A layer (of the second block) shorter than La: the warning on lines 7
    // and 8 on both pages, the table three lines down. One exactly as long
    // as La does not count.
    a.m_ncmaActive = 0;
    Layers(60);
    a.m_layoutLength[10] = 2.0;
    dc = Strength();
    EXPECT_EQ(TextStarting(*dc, "WARNING"), "<none>");
    a.m_layoutLength[55] = 1.99;
    for (int block : {0, 1}) {
        dc = Strength(block);
        EXPECT_EQ(TextStarting(*dc, "WARNING:  Some layers"), TextAt(*dc, 600, -1400));
        EXPECT_EQ(TextAt(*dc, 600, -1600), "Fs-overall may physically be unattainable.");
        EXPECT_EQ(RuleYs(*dc), (std::vector<int>{-2200, -3400}));
        EXPECT_EQ(TextAt(*dc, 600, -3600), block == 0 ? "1" : "51");
    }
    a.m_mode = MODE_DESIGN;
    dc = Strength();
    EXPECT_EQ(TextStarting(*dc, "WARNING"), "<none>");
}

TEST_F(StrengthPullout, StrengthImperialAndDesignCells)
{
    CQzApp& a = theApp();
    a.m_mode = MODE_DESIGN;
    a.m_unitSystem = UNITS_IMPERIAL;
    a.m_designMethod = METHOD_AASHTO_2002;
    a.m_spacingOption = SPACING_MULTIPLE;
    a.m_geoLayerType[0] = 2;
    a.m_geosynFs[1] = 1.6;
    a.m_reinfProductName[1] = "Two";
    a.m_seismicFsOverallPercent = 75;
    a.m_lfEqInternal = 1.0;
    a.m_tmaxDesignSeis[0] = 10.0; // 685.19 lb/ft
    a.m_tmdDesign[0] = 1.0;       // 68.519
    a.m_strengthCdrSeismicDesign[0] = 1.7;
    auto dc = Strength();
    EXPECT_EQ(TextAt(*dc, 1000, -2500), "   [ft]");
    EXPECT_EQ(TextAt(*dc, 2000, -2500), "[lb/ft]");
    EXPECT_EQ(LineTexts(*dc, 15), (std::vector<std::string>{"600:1", "1000:0.82", "2000:1370.4", "3000:685.2",
                                                              "4000:68.5", "5000:1.600", "6200:2.000", "7200:1.200",
                                                              "8400:1.700", "9000:Two"}));
    // Methods 5/6 in DESIGN: pairs without decimals in Imperial, 0.0 / Tmd.
    a.m_designMethod = METHOD_AASHTO_2017;
    a.m_lfEvInternal = 1.35;
    a.m_tmaxUnfactoredPass[0] = 8.0; // 548.15 lb/ft
    a.m_rfTensionGeosynStatic = 0.9;
    a.m_rfTensionGeosynSeismic = 1.2;
    dc = Strength();
    EXPECT_EQ(TextAt(*dc, 2000, -3000), "1370/1827"); // 20 x 68.519 and x 1.2/0.9
    // The stored Tmax carries its factors: no EV on the static one; the
    // seismic one is that of the seismic demand, the unfactored pass 8 x EQ.
    EXPECT_EQ(TextAt(*dc, 3000, -3000), "685/548");
    EXPECT_EQ(TextAt(*dc, 4000, -3000), "0.0 /69");
    EXPECT_EQ(TextAt(*dc, 5000, -3000), "1.000");
    EXPECT_EQ(TextAt(*dc, 7200, -3000), "1.000");
    // A static resistance factor of 0: the factored seismic LTDS has no value.
    a.m_rfTensionGeosynStatic = 0.0;
    dc = Strength();
    EXPECT_EQ(TextAt(*dc, 2000, -3000), "1370/N/A");
}

// The metal title of the Fs methods, with its note on Fs-overall, runs in
// the title font past x 8500: the internal-method line then ends at the
// footer's right edge (11100), clear of the title, on both pages; under
// the CDR methods it stays at 8500 (above).
TEST_F(StrengthPullout, InternalMethodLineClearOfTheLongTitle)
{
    CQzApp& a = theApp();
    a.m_reinforcementKind = REINF_METAL_STRIP;
    a.m_designMethod = METHOD_AASHTO_2002;
    for (int method : {INTERNAL_SIMPLIFIED, INTERNAL_COHERENT_GRAVITY})
        for (bool combined : {false, true}) {
            SCOPED_TRACE(std::to_string(method) + (combined ? " combined" : " single"));
            a.m_internalMethod = method;
            auto dc = combined ? Combined() : Strength();
            const int y = combined ? -800 : -1000;
            const fw::RecordedItem* title = At(*dc, 1200, y);
            ASSERT_NE(title, nullptr);
            EXPECT_EQ(title->text,
                      "RESULTS for STRENGTH     [ Note: Actual Fs-overall = (Yield stress) / (Actual stress) ]");
            const fw::RecordedItem* line = nullptr;
            for (const auto& item : dc->Items())
                if (item.kind == fw::ItemKind::Text && item.text.rfind("For ", 0) == 0) line = &item;
            ASSERT_NE(line, nullptr);
            EXPECT_EQ(line->points[0].y, title->points[0].y);
            EXPECT_GT(line->rect.left, title->rect.right);
            EXPECT_EQ(line->rect.right, 11100);
        }
}

TEST_F(StrengthPullout, StrengthMetalTable)
{
    CQzApp& a = theApp();
    a.m_reinforcementKind = REINF_METAL_STRIP;
    a.m_internalMethod = INTERNAL_SIMPLIFIED;
    a.m_designMethod = METHOD_AASHTO_2017;
    a.m_unitLabelVariant = UNIT_LABELS_ASIAN_PACIFIC;
    a.m_tmaxUnfactoredPass[0] = 5.0;
    a.m_lfEqInternal = 1.0;
    auto dc = Strength();
    EXPECT_EQ(TextAt(*dc, 1200, -1000),
              "RESULTS for STRENGTH     [ Note: Actual CDR = (Yield stress) / (Actual stress) ]");
    EXPECT_EQ(TextAt(*dc, 8500, -1000), "For Simplified Method");
    EXPECT_EQ(RuleXs(*dc), (std::vector<int>{600, 11200, 600, 11200})); // 11400 but for the page's edge
    EXPECT_EQ(TextAt(*dc, 4000, -2100), "Fy Ac Rc/b");
    EXPECT_EQ(TextAt(*dc, 4200, -1700), "Factored:   Static/Seismic");
    EXPECT_EQ(TextAt(*dc, 5000, -3000), "10.0/5.0");
    EXPECT_EQ(TextAt(*dc, 7000, -3000), "N/A");
    a.m_mode = MODE_DESIGN;
    a.m_unitLabelVariant = UNIT_LABELS_WESTERN;
    dc = Strength();
    EXPECT_EQ(TextAt(*dc, 4000, -2100), "(Fy\u00B7Ac\u00B7Rc)");
    EXPECT_EQ(TextAt(*dc, 4000, -2300), " /(b\u00B7CDR)");
    a.m_internalMethod = INTERNAL_COHERENT_GRAVITY;
    a.m_cgmOption = CGM_OPTION_B;
    a.m_liveLoadTmaxOption = 7; // unknown: no live-load line, the title font stays
    dc = Strength();
    const auto* item = At(*dc, 8500, -1000);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text, "For Coherent Mass Method, Option B");
    EXPECT_EQ(item->font.weight, 600);
    EXPECT_EQ(TextAt(*dc, 4000, -1200), "<none>");
}

// ANALYSIS, metal, an ASD method with seismicity: the Tmax cell prints the
// Tmax after too-short layers have handed on their load, the one the
// seismic ratio beside it divides by, on the single and the combined page.
// Layers at 0.25, 0.75 and 1.25 m carry 10 kN/m each; the middle one is
// 1.5 m long against La = 2 m, so it hands half its 10 to each neighbour
// (d_up = d_down = 0.5 m): 15, 0.0001 and 15. With strength 30 and Tmd 2
// the first layer's seismic Fs-overall is 30 / (15 + 2) = 1.765, printed
// beside 15.0 (it used to stand beside the 10.0 before the hand-on).
TEST_F(StrengthPullout, MetalAnalysisTmaxIsTheOneAfterTooShortLayersHandOn)
{
    CQzApp& a = theApp();
    a.m_reinforcementKind = REINF_METAL_STRIP;
    a.m_internalMethod = INTERNAL_SIMPLIFIED;
    for (int method : {METHOD_AASHTO_98, METHOD_AASHTO_2002})
        for (int layers : {30, 5}) {
            SCOPED_TRACE(std::to_string(method) + " " + std::to_string(layers));
            Layers(layers);
            a.m_designMethod = method;
            a.m_layoutLength[1] = 1.5;
            a.m_layerTooShort[1] = 1;
            const double before[3] = {10.0, 10.0, 10.0}, after[3] = {15.0, 0.0001, 15.0};
            for (int i = 0; i < 3; ++i) {
                a.m_tmaxDesign[i] = before[i];
                a.m_tmaxAnalysis[i] = after[i];
            }
            a.m_strengthCdrSeismicAnalysis[0] = 30.0 / 17.0;
            auto dc = layers > 23 ? Strength() : Combined();
            // The rows by their elevations.
            auto row = [&](const char* elevation) {
                for (const auto& item : dc->Items())
                    if (item.kind == fw::ItemKind::Text && item.points[0].x == 1000 && item.text == elevation)
                        return -item.points[0].y;
                return 1;
            };
            const int y1 = row("0.25"), y2 = row("0.75"), y3 = row("1.25");
            ASSERT_LT(y1, 0);
            EXPECT_EQ(TextAt(*dc, 5000, y1), "15.0");
            EXPECT_EQ(TextAt(*dc, 6000, y1), "2.00");
            EXPECT_EQ(TextAt(*dc, 10400, y1), "1.765");
            EXPECT_EQ(TextAt(*dc, 5000, y2), "0.0");
            EXPECT_EQ(TextAt(*dc, 10400, y2), "0.000");
            EXPECT_EQ(TextAt(*dc, 5000, y3), "15.0");
        }
}

// ---- pullout page ----

TEST_F(StrengthPullout, PulloutPositionsAndCells)
{
    CQzApp& a = theApp();
    auto dc = Pullout();
    EXPECT_EQ(RuleYs(*dc), (std::vector<int>{-1600, -2400}));
    EXPECT_EQ(TextAt(*dc, 600, -1700), "  #");
    EXPECT_EQ(TextAt(*dc, 5700, -1900), "Pullout, Pr");
    EXPECT_EQ(TextAt(*dc, 1200, -2100), "[m]");
    EXPECT_EQ(TextAt(*dc, 2000, -2100), "<none>"); // geosynthetic: no Rc=b/Sh
    for (const auto& line : dc->Items())
        if (line.kind == fw::ItemKind::Line) {
            EXPECT_EQ(line.pen.width, 5);
        }
    // Row 1 at -2600: Le = 6 - 2, the run's seismic ratio with live load in
    // pullout.
    a.m_lfEvInternal = 1.35;
    a.m_lfEqInternal = 1.0;
    dc = Pullout();
    EXPECT_EQ(LineTexts(*dc, 13), (std::vector<std::string>{"600:1", "1000:0.25", "2000:1.000", "3000:8.0",
                                                              "3900:4.0", "4600:4.00", "5300:2.00", "5900:30.0",
                                                              "6800:N/A", "7700:3.000", "8500:24.0", "9300:N/A",
                                                              "10000:2.000"}));
    // Live load kept out of pullout: AASHTO 98 has no EV factor (the run
    // takes 1, whatever the file holds): 24 / (4 + 8) = 2.000; the quotient
    // without Tmax and Tmd is N/A; an EV of 0 changes nothing.
    const int liveOption = a.m_liveLoadTmaxOption;
    a.m_liveLoadTmaxOption = LIVE_TMAX_NOT_PULLOUT;
    dc = Pullout();
    EXPECT_EQ(TextAt(*dc, 10000, -2600), "2.000");
    a.m_tmaxPulloutAnalysisSeis[0] = 0;
    a.m_tmdPulloutAnalysis[0] = 0;
    a.m_tmdPulloutAnalysis[1] = 1;
    dc = Pullout();
    const std::string second = TextAt(*dc, 10000, -2800);
    a.m_lfEvInternal = 0;
    dc = Pullout();
    EXPECT_EQ(TextAt(*dc, 10000, -2600), "N/A");
    EXPECT_EQ(TextAt(*dc, 10000, -2800), second);
    a.m_liveLoadTmaxOption = liveOption;

    // A live load adds the note on line 7 and moves the table one line down;
    // methods 5/6 another line with the caption 80 under the upper rule.
    a.m_liveSurcharge = 0.0011;
    a.m_designMethod = METHOD_AASHTO_2017;
    dc = Pullout();
    EXPECT_EQ(TextStarting(*dc, "NOTE: Live load"), TextAt(*dc, 600, -1400));
    EXPECT_EQ(RuleYs(*dc), (std::vector<int>{-1800, -2800}));
    EXPECT_EQ(TextAt(*dc, 2950, -1880), "Factored: Stat./Seis.");
    EXPECT_EQ(TextAt(*dc, 4600, -2300), "(see NOTE)"); // under "Le", clear of the units
    EXPECT_EQ(TextAt(*dc, 3900, -3200), "0/1.0"); // methods 5/6: the static Tmd 0 first
    a.m_liveSurcharge = 0.001;
    dc = Pullout();
    EXPECT_EQ(TextStarting(*dc, "NOTE"), "<none>");
    EXPECT_FALSE(Place(*dc, "(see NOTE)"));
}

TEST_F(StrengthPullout, PulloutDesignLeAndFStar)
{
    CQzApp& a = theApp();
    a.m_mode = MODE_DESIGN;
    a.m_fsPullout = 1.5;
    a.m_seismicFsPulloutPercent = 75;
    a.m_minLe = 5.0; // above Le 4: the minimum prints
    auto dc = Pullout();
    EXPECT_EQ(TextAt(*dc, 9400, -2600), "1.125");
    EXPECT_EQ(TextAt(*dc, 6800, -2600), "1.500");
    EXPECT_EQ(TextAt(*dc, 4600, -2600), "5.00");
    // NCMA: L - La = 0.1 m, Wu 0.3 m: -0.20 whatever the mode.
    a.m_ncmaActive = 1;
    a.m_blockDepthWu = 0.3;
    a.m_layoutLength[0] = 2.1;
    dc = Pullout();
    EXPECT_EQ(TextAt(*dc, 4600, -2600), "-0.20");
    // F*: tan 34 deg x 1.0 = 0.6745.
    a.m_ncmaActive = 0;
    a.m_mode = MODE_ANALYSIS;
    a.m_strapFStarSource = 1;
    a.m_phiReinforced = 34;
    a.m_layerFStar[0] = 1.0;
    dc = Pullout();
    EXPECT_EQ(TextAt(*dc, 10900, -1900), "F*");
    EXPECT_EQ(TextAt(*dc, 10940, -2600), "0.675");
    EXPECT_EQ(TextAt(*dc, 4600, -2800), "4.00");
    a.m_layoutLength[1] = 1.0; // shorter than La: 0.00 in ANALYSIS
    dc = Pullout();
    EXPECT_EQ(TextAt(*dc, 4600, -2800), "0.00");
    a.m_reinforcementKind = REINF_METAL_MAT;
    dc = Pullout();
    EXPECT_FALSE(Place(*dc, "F*"));
    EXPECT_EQ(TextAt(*dc, 2000, -2100), "Rc=b/Sh");
    // Block 1 of 60 layers: 51 to 60.
    Layers(60);
    dc = Pullout(1);
    EXPECT_EQ(TextAt(*dc, 600, -2600), "51");
    EXPECT_EQ(TextAt(*dc, 600, -4400), "60");
}

// ---- combined page ----

TEST_F(StrengthPullout, CombinedPositionsBy20And21Layers)
{
    Layers(20);
    auto dc = Combined();
    EXPECT_EQ(TextAt(*dc, 1200, -1000), "RESULTS for STRENGTH");
    auto rules = RuleYs(*dc);
    ASSERT_EQ(rules.size(), 4u);
    EXPECT_EQ(rules[0], -1600);
    EXPECT_EQ(rules[1], -2800);
    EXPECT_EQ(TextAt(*dc, 2400, -1700), " ");
    EXPECT_EQ(TextAt(*dc, 600, -3000), "1");
    // Strength rows 15..34, pullout title 3 lines under the next line (38).
    EXPECT_EQ(RowsOf(*dc, "RESULTS for PULLOUT"), std::vector<int>{38});
    EXPECT_EQ(TextAt(*dc, 9600, -3000), "ABCDEFGHIJ.."); // limit 12 on this page
    Layers(21);
    dc = Combined();
    EXPECT_EQ(TextAt(*dc, 1200, -800), "RESULTS for STRENGTH");
    rules = RuleYs(*dc);
    EXPECT_EQ(rules[0], -1400);
    EXPECT_EQ(TextAt(*dc, 600, -2800), "1");
    EXPECT_EQ(RowsOf(*dc, "RESULTS for PULLOUT"), std::vector<int>{14 + 21 + 2});

    // Metal with 21 layers: the first row on F + 4, 70 under the lower rule.
    theApp().m_reinforcementKind = REINF_METAL_MAT;
    dc = Combined();
    rules = RuleYs(*dc);
    EXPECT_EQ(rules[1], -2600 + 70);
    EXPECT_EQ(TextAt(*dc, 600, -2600), "1");
    Layers(20);
    dc = Combined();
    EXPECT_EQ(TextAt(*dc, 600, -3000), "1");

    // Only the pullout section: its title on line 8 (6 with 21 layers).
    theApp().m_printSection[PRINT_SECTION_INTERNAL] = 0;
    dc = Combined();
    EXPECT_EQ(RowsOf(*dc, "RESULTS for PULLOUT"), std::vector<int>{8});
    EXPECT_EQ(TextStarting(*dc, "RESULTS for STRENGTH"), "<none>");
    theApp().m_printSection[PRINT_SECTION_PULLOUT] = 0;
    dc = Combined();
    EXPECT_EQ(CountTexts(*dc), 0);
}

TEST_F(StrengthPullout, CombinedZeroDivisorsPrintNA)
{
    CQzApp& a = theApp();
    Layers(10);
    a.m_reinforcementKind = REINF_METAL_STRIP;
    a.m_internalMethod = INTERNAL_COHERENT_GRAVITY;
    a.m_designMethod = METHOD_AASHTO_2017;
    a.m_layerLtds[0] = 40;
    a.m_rfTensionStripsStatic = 0.75;
    a.m_rfTensionStripsSeismic = 1.0;
    a.m_cgmLevelForce[0] = 6.0;
    a.m_tmdAnalysis[0] = 2.0;
    a.m_cgmLevelForce[1] = 0.0;
    a.m_tmdAnalysis[1] = 0.0;
    auto dc = Combined();
    // 40 x (1 / 0.75) / (6 + 2) = 6.667.
    EXPECT_EQ(TextAt(*dc, 10400, -3000), "6.667");
    EXPECT_EQ(TextAt(*dc, 10400, -3200), "N/A");
    a.m_rfTensionStripsStatic = 0.0;
    dc = Combined();
    EXPECT_EQ(TextAt(*dc, 10400, -3000), "N/A");
    EXPECT_EQ(TextAt(*dc, 4000, -3000), "20.0/N/A");
    // DESIGN metal actual static: the stored ratio, whatever EV.
    a.m_mode = MODE_DESIGN;
    a.m_lfEvInternal = 0.0;
    dc = Combined();
    EXPECT_EQ(TextAt(*dc, 8200, -3000), "2.000");
    for (const auto& item : dc->Items())
        if (item.kind == fw::ItemKind::Text) {
            EXPECT_EQ(item.text.find("inf"), std::string::npos) << item.text;
            EXPECT_EQ(item.text.find("nan"), std::string::npos) << item.text;
        }
}

TEST_F(StrengthPullout, CombinedKrKaRatio)
{
    CQzApp& a = theApp();
    Layers(3);
    a.m_reinforcementKind = REINF_METAL_MAT;
    a.m_internalMethod = INTERNAL_SIMPLIFIED;
    a.m_designMethod = METHOD_AASHTO_2017;
    a.m_metalGridPulloutMode = PULLOUT_AASHTO_2007_2010;
    a.m_liveLoadTmaxOption = LIVE_TMAX_ALL;
    a.m_runHeight = 6.25; // depths 6.0, 5.5 and 5.0 m
    a.m_layoutElevation[0] = 0.25;
    a.m_layoutElevation[1] = -0.25; // 6.5 m
    a.m_layoutElevation[2] = 6.25;  // 0 m
    const double K[7] = {2.5, 2.3, 2.05, 1.85, 1.65, 1.4, 1.2};
    std::copy(K, K + 7, a.m_krKaMetalGrid);
    a.m_tmaxUnfactoredPass[0] = a.m_tmaxUnfactoredPass[1] = a.m_tmaxUnfactoredPass[2] = 5.0;
    a.m_lfEqInternal = 1.0;
    auto dc = Combined();
    const int first = RowsOf(*dc, "RESULTS for PULLOUT").at(0) + 1 + 3 + 1 + 4;
    // 6 m: band 5-6, (1.4 - 1 x 0.2) / 1.2833333 = 0.935065; Tmax 8 / 0.935 = 8.6,
    // 5 / 0.935 = 5.3; static 3 x 0.935065 = 2.805; seismic
    // 2 x (8 x 0.935065 + 4) / 12 = 2 x 11.48052 / 12 = 1.913.
    EXPECT_EQ(TextAt(*dc, 2920, 200 * -first), "8.6/5.3");
    EXPECT_EQ(TextAt(*dc, 7700, 200 * -first), "2.805");
    EXPECT_EQ(TextAt(*dc, 10300, 200 * -first), "1.913");
    // 6.5 m: K6 / 1.2 = 1.0: the stored ratios as they stand.
    EXPECT_EQ(TextAt(*dc, 7700, 200 * -(first + 1)), "3.000");
    EXPECT_EQ(TextAt(*dc, 10300, 200 * -(first + 1)), "2.000");
    // z <= 0: 1.
    EXPECT_EQ(TextAt(*dc, 2920, 200 * -(first + 2)), "8.0/5.0");
    // A zero profile: R 0, no Tmax quotient.
    std::fill(a.m_krKaMetalGrid, a.m_krKaMetalGrid + 7, 0.0);
    dc = Combined();
    EXPECT_EQ(TextAt(*dc, 2920, 200 * -first), "N/A/N/A");
    EXPECT_EQ(TextAt(*dc, 7700, 200 * -first), "0.000");
    // Static-only AASHTO 2017 still prints the caption above the header.
    a.m_seismicNotApplicable = 1;
    dc = Combined();
    EXPECT_TRUE(Place(*dc, "Factored: Stat./Seis."));
}

TEST_F(StrengthPullout, CombinedStiffnessMethodAndLiveLoadWording)
{
    CQzApp& a = theApp();
    Layers(10);
    a.m_designMethod = METHOD_STIFFNESS_2020;
    a.m_liveLoadTmaxOption = LIVE_TMAX_NOT_PULLOUT;
    a.m_strainStatic[0] = 0.5;
    a.m_strainSeismic[0] = 0.75;
    auto dc = Combined();
    // U 180 in the strength table: number at 640, strain pair at 4400, names
    // at 10540 (cut to end by the page's edge at 11200: 660 twips hold
    // "ABCD.."), rules to 11260 but for that edge; the pullout section at
    // U 200 again.
    EXPECT_EQ(TextAt(*dc, 640, -3000), "1");
    EXPECT_EQ(TextAt(*dc, 4400, -3000), "0.500/0.750");
    EXPECT_EQ(TextAt(*dc, 10540, -3000), "ABCD..");
    EXPECT_EQ(RuleXs(*dc)[0], 640);
    EXPECT_EQ(RuleXs(*dc)[1], 11200);
    EXPECT_EQ(RuleXs(*dc)[4], 600);
    EXPECT_EQ(RuleXs(*dc)[5], 11000);
    // The strength section counts the live load in, the pullout section not.
    EXPECT_EQ(Places(*dc, "Live Load included in calculating Tmax").size(), 1u);
    EXPECT_EQ(Places(*dc, "Live Load NOT included in calculating Tmax").size(), 1u);
    EXPECT_EQ(Place(*dc, "Live Load included in calculating Tmax")->y, -1200); // line 6, under the strength title
    // The stiffness method never prints the pullout caption.
    EXPECT_FALSE(Place(*dc, "Factored: Stat./Seis."));
}

TEST_F(StrengthPullout, LongNumbersPrintWhole)
{
    CQzApp& a = theApp();
    // The double nearest 1e60 has 60 digits: with "%.1f" 62 characters, more
    // than the 50 of a field.
    a.m_pulloutPrStatic[0] = 1e60;
    auto dc = Pullout();
    const std::string cell = TextAt(*dc, 5900, -2600);
    EXPECT_EQ(cell.size(), 62u);
    EXPECT_EQ(cell.substr(0, 6), "999999");
}

} // namespace
