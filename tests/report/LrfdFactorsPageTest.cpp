// The load and resistance factors page: lines by method and reinforcement,
// the fines note against the reference factor cut to two decimals.

#include "report/CQzView.h"
#include "report/LrfdFactorsPage.h"

#include "PageTestSupport.h"
#include "support/DrawingLabels.h"
#include "state/CQzApp.h"
#include "state/Codes.h"

#include <gtest/gtest.h>

namespace {

using namespace reporttest;

class LrfdFactors : public ::testing::Test {
protected:
    void SetUp() override { ResetAppForTesting(); }
    void TearDown() override { ResetAppForTesting(); }
    std::unique_ptr<fw::RecordingDC> Print()
    {
        CQzView view(theApp());
        view.PreparePrintValues();
        auto dc = TwipsDC();
        report::PrintLrfdFactorsPage(view, *dc);
        return dc;
    }
};

TEST_F(LrfdFactors, FinesNoteAgainstTheReferenceFactorCutToTwoDecimals)
{
    CQzApp& a = theApp();
    struct Row {
        int fines;
        double factor;
        bool note;
    };
    // 30 %: 1.214 - 0.42 = 0.794, cut to 0.79; 0.75 and 0.83 lie 0.04 off,
    // 0.74 lies 0.05 off. 41 %: 1.214 - 0.574 = 0.64 in decimals but just
    // below it in binary, cut to 0.63: 0.585 lies 0.045 off (0.055 from
    // 0.64). 46 %: 0.57 cut to 0.56: 0.605 lies 0.045 off. 15 %: never.
    const Row rows[] = {{30, 0.75, true},  {30, 0.83, true},  {30, 0.74, false}, {41, 0.585, true},
                        {46, 0.605, true}, {46, 0.615, false}, {15, 1.0, false}};
    for (const Row& r : rows) {
        a.m_finesPercent = r.fines;
        a.m_rfSlidingSoilStatic = a.m_rfSlidingSoilSeismic = r.factor;
        EXPECT_EQ(report::LrfdFinesNoteApplies(a), r.note) << r.fines << " % " << r.factor;
    }
    a.m_designMethod = METHOD_AASHTO_2017;
    a.m_finesPercent = 30;
    a.m_rfSlidingSoilStatic = a.m_rfSlidingSoilSeismic = 0.8;
    EXPECT_NE(Print()->FindText("Values are based on 30% fines, following FHWA-HIN-21-022."), nullptr);
    a.m_rfSlidingSoilSeismic = 1.0; // both must lie near
    EXPECT_EQ(Print()->FindText("Values are based on 30% fines, following FHWA-HIN-21-022."), nullptr);
}

TEST_F(LrfdFactors, LinesByMethodAndReinforcement)
{
    CQzApp& a = theApp();
    a.m_designMethod = METHOD_AASHTO_2007;
    a.m_reinforcementKind = REINF_METAL_STRIP;
    auto dc = Print();
    EXPECT_NE(dc->FindText("AASHTO 2007-2010 (LRFD) \u2013 Load and Resisting Factors"), nullptr);
    EXPECT_NE(dc->FindText("Resistance factor for reinforcement pullout"), nullptr);
    EXPECT_NE(dc->FindText("Metal Strips:"), nullptr);
    EXPECT_NE(dc->FindText("Load factor of active lateral earth pressure during earthquake (does not multiply P    and "
                           "P    ):"),
              nullptr);
    EXPECT_EQ(dc->FindText("Load factor for prediction of Tmax for the soil failure limit state:"), nullptr);
    // Title on line 5, INTERNAL STABILITY on line 8, the first factor on line 10 (step -250).
    EXPECT_EQ(TextAt(*dc, 1200, -2000), "INTERNAL STABILITY");
    EXPECT_EQ(TextAt(*dc, 700, -2500), "Load factor for vertical earth pressure, EV:");

    a.m_designMethod = METHOD_AASHTO_2017;
    a.m_rfPulloutMetalStatic = 0.9;
    dc = Print();
    EXPECT_NE(dc->FindText("Resistance factor for Metal Strips pullout"), nullptr);
    EXPECT_EQ(dc->FindText("Load factor of active lateral earth pressure during earthquake (does not multiply P    and "
                           "P    ):"),
              nullptr);
    a.m_reinforcementKind = REINF_NONE;
    dc = Print();
    EXPECT_EQ(dc->FindText("Resistance factor for Metal Strips pullout"), nullptr);
    EXPECT_EQ(dc->FindText("Resistance factor for geosynthetic pullout"), nullptr);

    a.m_designMethod = METHOD_STIFFNESS_2020;
    a.m_reinforcementKind = REINF_GEOGRID;
    a.m_phiSf = 0.85;
    dc = Print();
    EXPECT_NE(dc->FindText("Load factor for prediction of Tmax for the soil failure limit state:"), nullptr);
    EXPECT_NE(dc->FindText("0.850"), nullptr);
    EXPECT_NE(dc->FindText("Resistance factor for geosynthetic pullout"), nullptr);
    EXPECT_NE(dc->FindText("Geogrid:"), nullptr);

    a.m_designMethod = METHOD_AASHTO_98;
    EXPECT_NE(Print()->FindText("Method not selected"), nullptr);
}

// The subscripts AE and IR of the two P of "(multiplies P    and P    )"
// stood at fixed x: AE ran into "and" after its P. They follow their P, in
// the blanks the label leaves them. The heading "Combined Static/Seismic",
// 2028 twips wide in the page's 200-twip body font, ran from 9200 to 11228,
// past the page's 11205: it ends by the right end of the header's rules.
TEST_F(LrfdFactors, SubscriptsFollowTheirLettersAndHeadingsStayOnThePage)
{
    CQzApp& a = theApp();
    for (int method : {METHOD_AASHTO_2007, METHOD_FHWA_NHI_10_024, METHOD_AASHTO_2017, METHOD_STIFFNESS_2020}) {
        SCOPED_TRACE(method);
        a.m_designMethod = method;
        auto dc = Print();
        EXPECT_EQ(kolv::test::MarksOverWords(*dc), std::vector<std::string>{});
        for (const auto& item : dc->Items()) {
            if (item.kind == fw::ItemKind::Text) {
                EXPECT_LE(item.rect.right, 11200) << item.text;
            }
        }
    }
}

} // namespace
