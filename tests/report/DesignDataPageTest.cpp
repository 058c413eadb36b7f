// The design data page: sections by mode, the CDR and Fs wordings and
// values, bearing capacity factors for a given q-ult, the user-delta lines
// with the delta alone in Symbol, a static-only project, and the longest
// combination.

#include "report/CQzView.h"
#include "report/input/DesignDataPage.h"

#include "PageTestSupport.h"
#include "ReportCases.h"
#include "support/DrawingLabels.h"
#include "report/ReportRenderers.h"
#include "state/CQzApp.h"
#include "state/Codes.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using namespace reporttest;

class DesignDataPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAppForTesting();
        CQzApp& a = theApp();
        a.m_mode = MODE_DESIGN;
        a.m_designMethod = METHOD_AASHTO_2017;
        a.m_geometryKind = GEOMETRY_SIMPLE;
        a.m_reinforcementKind = REINF_GEOGRID;
        a.m_unitSystem = 0;
        a.m_unitLabelVariant = UNIT_LABELS_WESTERN;
        a.m_ncmaActive = 0;
        a.m_seismicNotApplicable = 0;
        a.m_kaRootTerm = 1;
    }
    void TearDown() override { ResetAppForTesting(); }
    static std::unique_ptr<fw::RecordingDC> Print() { return PrintWith(report::PrintDesignDataPage); }
    // The page that continues it, where a section that would run into the
    // footer goes.
    static std::unique_ptr<fw::RecordingDC> PrintContinued()
    {
        return PrintWith([](CQzView& view, fw::DC& dc) { report::PrintDesignDataPage(view, dc, 1); });
    }
    static bool Has(const fw::RecordingDC& dc, std::string_view text) { return HasText(dc, text); }
    static bool HasPrefix(const fw::RecordingDC& dc, std::string_view prefix)
    {
        for (const auto& t : dc.Texts())
            if (t.rfind(prefix, 0) == 0) return true;
        return false;
    }
};

TEST_F(DesignDataPage, SectionsByMode)
{
    auto dc = Print();
    EXPECT_EQ(TextAt(*dc, 1200, -1000), "DESIGN DATA");
    EXPECT_EQ(TextAt(*dc, 1200, -1400), "DESIGN OBJECTIVES");
    EXPECT_EQ(TextAt(*dc, 1200, -24 * 200), "SOIL DATA");
    EXPECT_FALSE(HasPrefix(*dc, "Bearing capacity factors (calculated by KOLV)"));

    theApp().m_mode = MODE_ANALYSIS;
    dc = Print();
    EXPECT_EQ(TextAt(*dc, 1200, -1000), "SOIL DATA");
    EXPECT_FALSE(Has(*dc, "DESIGN DATA"));
    EXPECT_FALSE(Has(*dc, "DESIGN OBJECTIVES"));
    EXPECT_TRUE(HasPrefix(*dc, "Bearing capacity factors (calculated by KOLV):  Nc = "));
    EXPECT_FALSE(HasPrefix(*dc, "Seismic Capacity Demand Ratio in pullout"));
}

TEST_F(DesignDataPage, CdrMethodsPrintAHundredPercentWhateverIsStored)
{
    CQzApp& a = theApp();
    a.m_seismicFsSlidingPercent = a.m_seismicFsBearingPercent = 75;
    a.m_seismicFsPulloutPercent = a.m_seismicFsOverallPercent = 80;
    a.m_cdrPullout = 1.25;
    // Under method 5 the user's delta takes a line of the pressure
    // coefficients: the seismicity goes on to the page that continues.
    auto dc = PrintContinued();
    EXPECT_TRUE(Has(*dc, "Seismic CDR is 100.0% of specified static CDR for direct sliding."));
    EXPECT_TRUE(Has(*dc, "Seismic CDR is 100.0% of specified static CDR for bearing capacity."));
    EXPECT_TRUE(Has(*dc, "Seismic Capacity Demand Ratio in pullout, CDR-po, is 100.0% of its specified static value."));
    EXPECT_TRUE(Has(*dc, "Seismic Capacity Demand Ratio, CDR-overall, is 100.0% of its specified static value."));
    dc = Print();
    EXPECT_EQ(TextAt(*dc, 600, -1600), "Minimum Capacity Demand Ratio in pullout, CDR-po");
    EXPECT_EQ(TextAt(*dc, 8000, -1600), "1.25");

    a.m_designMethod = METHOD_AASHTO_2002;
    a.m_fsPullout = 1.5;
    dc = Print();
    EXPECT_TRUE(Has(*dc, "Seismic safety factor is 75.0% of specified static FS for direct sliding."));
    EXPECT_TRUE(Has(*dc, "Seismic overall factor of safety, Fs-overall, is 80.0% of its specified static value."));
    EXPECT_EQ(TextAt(*dc, 600, -1600), "Minimum factor of safety against pullout, Fs-po");
    EXPECT_EQ(TextAt(*dc, 8000, -1600), "1.50");
}

TEST_F(DesignDataPage, GivenQultMakesTheBearingFactorsNA)
{
    CQzApp& a = theApp();
    a.m_foundationWaterOption = FOUNDATION_QULT_GIVEN;
    a.m_qultStatic = 400;
    a.m_qultSeismic = 500;
    a.m_bearingNc = 30.14;
    auto dc = Print();
    EXPECT_EQ(TextAt(*dc, 600, -22 * 200), "Bearing capacity factors:      Nc = N/A");
    EXPECT_EQ(TextAt(*dc, 5000, -22 * 200), "N   = N/A");
    EXPECT_EQ(TextAt(*dc, 5190, -22 * 200 + 30), "\u03B3");
    EXPECT_TRUE(Has(*dc, "Presumtive bearing capacity resistance of foundation is given:  q-ult-static = 400.0 kPa., "
                         "q-ult-sesmic = 500.0 kPa."));
    a.m_foundationWaterOption = FOUNDATION_WATER_AT_BASE;
    dc = Print();
    EXPECT_EQ(TextAt(*dc, 600, -22 * 200), "Bearing capacity factors:      Nc = 30.14");
    EXPECT_TRUE(Has(*dc, "Water table is at wall base elevation"));
}

TEST_F(DesignDataPage, UserDeltaPrintsOnlyTheLetterInSymbol)
{
    CQzApp& a = theApp();
    a.m_kaMethod = KA_COULOMB;
    a.m_deltaFacing = 12;
    a.m_externalDeltaUserSpecified = 1;
    a.m_externalDelta = 20;
    a.m_unitLabelVariant = UNIT_LABELS_ASIAN_PACIFIC;
    auto dc = Print();
    for (const char* rest : {" = 12.00deg.)", " = 20.00deg.)"}) {
        const fw::RecordedItem* item = dc->FindText(rest);
        ASSERT_NE(item, nullptr) << rest;
        EXPECT_EQ(item->font.face, "Times New Roman");
        const int y = -item->points[0].y;
        const fw::RecordedItem* delta = At(*dc, 3600, y + 30);
        ASSERT_NE(delta, nullptr);
        EXPECT_EQ(delta->text, "\u03B4");
        EXPECT_EQ(delta->font.face, "Symbol");
        EXPECT_NEAR(item->points[0].x, 3600 + delta->textWidth, 1); // right after the letter
    }
    EXPECT_TRUE(Has(*dc, "( For internal stability user specified"));
    EXPECT_TRUE(Has(*dc, "( For external stability user specified"));

    a.m_ncmaActive = 1; // no delta lines, no notes, a plain angle in the slip-plane line
    dc = Print();
    EXPECT_FALSE(Has(*dc, "( For internal stability user specified"));
    EXPECT_TRUE(HasPrefix(*dc, "Ka (internal stability) = 0.0000") && Has(*dc, "Ka (internal stability) = 0.0000"));
    EXPECT_TRUE(Has(*dc, "Inclination of internal slip plane,     = 0.00deg."));
    EXPECT_FALSE(HasPrefix(*dc, "Design acceleration coefficient in Internal Stability"));
}

TEST_F(DesignDataPage, StaticOnlyEndsAfterItsNotes)
{
    CQzApp& a = theApp();
    a.m_seismicNotApplicable = 1;
    a.m_kaKaeMethod = KAKAE_COULOMB;
    a.m_kaRootTerm = -0.25;
    for (int mode : {MODE_DESIGN, MODE_ANALYSIS}) {
        a.m_mode = mode;
        auto dc = Print();
        EXPECT_TRUE(Has(*dc, "Not Applicable"));
        EXPECT_TRUE(Has(*dc, "FOR EXTERNAL STABILITY"));
        EXPECT_TRUE(Has(*dc, "Note: specified      combined with I  produced a square root of -0.25  (see eq. in Fig. "
                             "25.)"));
        EXPECT_TRUE(Has(*dc, "likely erroneous and ARE PROVIDED FOR INFORMATION ONLY"));
        EXPECT_FALSE(HasPrefix(*dc, "Seismic soil-geogrid friction coefficient"));
        EXPECT_FALSE(HasPrefix(*dc, "Seismic CDR is"));
    }
}

// The longest page (DESIGN, bridge abutment, geogrid, an Fs method with
// user-specified deltas, seismicity with every optional line) ran on to
// line 77, y -15400, on a page 15105 twips high. Its sections come one
// after the other: design objectives and bearing capacity (lines 5-28),
// soils (30-45), earth pressure coefficients (47-51) and seismicity (53-77).
// The last line a text may stand on is 71 (-14200 - 210 = -14410, above
// the footer's rule at -14480): the seismicity goes, whole, to the next
// page, its title on line 5 (48 lines up), and ends on line 29.
TEST_F(DesignDataPage, LongestCombinationContinuesItsSeismicityOnTheNextPage)
{
    CQzApp& a = theApp();
    a.m_geometryKind = GEOMETRY_COMPLEX;
    a.m_structureKind = STRUCTURE_BRIDGE_ABUTMENT;
    EveryDesignDataLine(a);
    a.m_allowDisplacementAashto = 50;
    report::InstallReportRenderers();
    std::fill(std::begin(a.m_printSection), std::end(a.m_printSection), 0);
    a.m_printSection[PRINT_SECTION_INPUT_SOILS] = 1;
    CQzView view(a);
    view.PreparePrintValues();
    view.PlanReport();
    ASSERT_EQ(view.m_pageCount, 2);
    const auto pages = PrintedPages(view);

    // Page 1 ends with the external delta line, line 51.
    EXPECT_EQ(TextAt(*pages[0], 600, -51 * 200), "( For external stability user specified");
    EXPECT_EQ(pages[0]->FindText("SEISMICITY"), nullptr);
    for (const auto& item : pages[0]->Items()) {
        // The body: what stands above the footer's texts.
        if (item.kind == fw::ItemKind::Text && item.points[0].y < 14480) {
            EXPECT_LE(item.rect.bottom, 14480) << item.text;
        }
    }

    EXPECT_EQ(TextAt(*pages[1], 1200, -5 * 200), "SEISMICITY");
    EXPECT_EQ(TextAt(*pages[1], 2800, -5 * 200), "(using AASHTO 2007)");
    EXPECT_EQ(TextAt(*pages[1], 600, -8 * 200),
              "likely erroneous and ARE PROVIDED FOR INFORMATION ONLY"); // the M-O note, lines 6-8
    EXPECT_TRUE(Has(*pages[1], "(Kh in External Stability is based on allowable displacement,  d = 50 mm. using "
                               "AASHTO 2002 equation)"));
    EXPECT_EQ(TextAt(*pages[1], 600, -29 * 200),
              "The reduction of Fs-overall pertains to geogrid strength and to connection strength for both break and "
              "pullout modes of failure.");
    EXPECT_NE(pages[1]->FindText("Page 2 of  2"), nullptr);
    EXPECT_EQ(pages[1]->FindText("SOIL DATA"), nullptr);
}

// The slip-plane line under Coulomb's Ka: "Inclination of internal slip
// plane,     = 0.00°       (see Fig. 28 in DEMO 82;     is for all
// batters)." with a psi in each run of five blanks. At x 6570 the second
// psi stood over "for"; it goes in its blanks, after "82;".
TEST_F(DesignDataPage, SlipPlaneLettersStandInTheirBlanks)
{
    CQzApp& a = theApp();
    a.m_kaMethod = KA_COULOMB;
    for (int variant : {UNIT_LABELS_WESTERN, UNIT_LABELS_ASIAN_PACIFIC})
        for (double ksii : {0.0, 62.57}) {
            a.m_unitLabelVariant = variant;
            a.m_ksii = ksii;
            auto dc = Print();
            ASSERT_EQ(RowsOf(*dc, "\u03C8").size(), 2u);
            EXPECT_EQ(kolv::test::MarksOverWords(*dc), std::vector<std::string>{}) << variant << " " << ksii;
        }
}

// Methods 5 and 6 write their Ka/Kae remark from x 4600; the delta-Kae line
// (x 6800/7000), printed when the seismic coefficients follow an edition
// before 2017 (m_seismicSpec), takes a line of its own instead of printing
// over the remark.
TEST_F(DesignDataPage, DeltaKaeClearOfTheKaKaeRemark)
{
    CQzApp& a = theApp();
    a.m_seismicSpec = SEISMIC_AASHTO_2008_2010;
    a.m_dKae = 0.2018;
    a.m_moWedgeMaxD = 10.0;
    for (int method : {METHOD_AASHTO_2017, METHOD_STIFFNESS_2020})
        for (int kaKae : {KAKAE_CONSTRAINED_WEDGE, KAKAE_USER, KAKAE_COULOMB}) {
            SCOPED_TRACE(std::to_string(method) + " " + std::to_string(kaKae));
            a.m_designMethod = method;
            a.m_kaKaeMethod = kaKae;
            // On the page or, where the user's delta of methods 5 and 6 and
            // a long remark push the seismicity on, on the one that continues.
            const fw::RecordedItem* dKae = nullptr;
            std::unique_ptr<fw::RecordingDC> dc;
            for (bool continued : {false, true}) {
                dc = continued ? PrintContinued() : Print();
                for (const auto& item : dc->Items())
                    if (item.kind == fw::ItemKind::Text && item.text == "Kae = 0.2018" && item.points[0].x == 7000)
                        dKae = &item;
                if (dKae) break;
            }
            ASSERT_NE(dKae, nullptr);
            for (const auto& item : dc->Items()) {
                if (item.kind != fw::ItemKind::Text || &item == dKae) continue;
                const bool sameLine = std::abs(item.rect.top - dKae->rect.top) < 100; // cells of one line
                const bool across = item.rect.left < dKae->rect.right && dKae->rect.left < item.rect.right;
                EXPECT_FALSE(sameLine && across) << item.text;
            }
        }
}

TEST_F(DesignDataPage, TrapezoidalClusterLengthsInFeet)
{
    CQzApp& a = theApp();
    a.m_geometryKind = GEOMETRY_COMPLEX;
    a.m_structureKind = STRUCTURE_TRAPEZOIDAL;
    a.m_unitSystem = 1;
    a.m_trapH = 6.0;
    a.m_embedment = 0.5;
    a.m_trapClusterMinLength[0] = 0.7;
    a.m_trapClusterMinLength[1] = 0.5;
    a.m_trapClusterMinLength[2] = 0.4;
    // Hd = 6.5 m = 21.3255 ft: 0.7 Hd = 14.93, 0.5 Hd = 10.66, 0.4 Hd = 8.53.
    EXPECT_TRUE(Has(*Print(), "Prescribed minimum normalized total length of each cluster is:  Li/Hd = 0.70, 0.50, "
                              "0.40  ---> Li = 14.93, 10.66, 8.53 ft. respectively"));
}

} // namespace
