// Trapezoidal walls: the backslope limit, the dialog with its clusters
// driven as the engineer drives it, and the cross-section checked for
// where the clusters stand.

#include "structures/CTrapezoidal.h"
#include "structures/StructureFixture.h"
#include "structures/TrapezoidalDrawing.h"

#include "framework/gfx/RecordingDC.h"
#include "framework/ui/Ids.h"
#include "support/TestEnv.h"

#include <algorithm>
#include <functional>
#include <string>

namespace {

using namespace structurestest;

TEST(TrapezoidalBetaMax, WithAndWithoutSeismicity)
{
    // A 0.2: Am = 0.2 x (1.45 - 0.2) = 0.25, theta = atan 0.25 = 14.036 deg,
    // beta_max = 30 - 14.036 = 15.964. A 0.5 > 0.45: Am = 0.5, theta 26.565.
    EXPECT_NEAR(sizes::TrapezoidalBetaMax(0.2, 30.0, false), 15.964, 1e-3);
    EXPECT_NEAR(sizes::TrapezoidalBetaMax(0.5, 30.0, false), 3.435, 1e-3);
    EXPECT_DOUBLE_EQ(sizes::TrapezoidalBetaMax(0.2, 30.0, true), 30.0);
}

class Trapezoidal : public StructureFixture {
protected:
    void SetUp() override
    {
        StructureFixture::SetUp();
        CQzApp& app = theApp();
        app.m_designMethod = METHOD_AASHTO_2002;
        app.m_structureKind = STRUCTURE_TRAPEZOIDAL;
        app.m_phiRetained = 30.0;
        app.m_trapBackslope = 20.0;
        app.m_trapBackslopeRise = 2.0;
    }
    static void Ok(Driver& d)
    {
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
    }
    static void Leave(Driver& d, int id, const char* value, int next = 1052)
    {
        d.SetFocus(id);
        d.Type(id, value);
        d.SetFocus(next);
    }
};

TEST_F(Trapezoidal, HeightAndBackslopeOnLeaving)
{
    struct Case {
        int seismicNotApplicable;
        int field;
        const char* value;
        int message;
        const char* limit; // printed in 678
    };
    const Case cases[] = {
        // 0.9 to 100 ft in metres, as under Imperial: 0.27432 to 30.48 m.
        {1, 1022, "0.27432", 0, nullptr}, {1, 1022, "30.48", 0, nullptr}, {1, 1022, "0.27", 677, nullptr},
        {1, 1022, "30.49", 677, nullptr}, {1, 1049, "30", 0, nullptr},     {1, 1049, "30.5", 678, "30.00"},
        {0, 1049, "16", 678, "15.96"},
    };
    theApp().m_seismicA = 0.2;
    for (const Case& c : cases) {
        theApp().m_seismicNotApplicable = c.seismicNotApplicable;
        std::string text;
        if (c.message) S().OnMessage(c.message, [&](Driver& d) {
                text = d.Dialog().GetMessageText();
                d.Click(fw::IDOK);
            });
        S().OnDialog("IDD_TRAPEZOIDAL", [&](Driver& d) {
            Leave(d, c.field, c.value);
            EXPECT_EQ(d.FocusId(), c.message ? c.field : 1052) << c.value;
            d.Type(c.field, c.field == 1022 ? "4.5" : "10");
            d.Click(fw::IDCANCEL);
        });
        CTrapezoidal dlg;
        dlg.DoModal();
        if (c.limit) {
            EXPECT_NE(text.find(std::string("should not exceed ") + c.limit), std::string::npos) << text;
        }
    }
}

TEST_F(Trapezoidal, ClustersFollowTheirNumber)
{
    theApp().m_trapClusterCount = 2;
    S().OnMessage(676, [](Driver& d) { d.Click(fw::IDOK); });
    S().OnDialog("IDD_TRAPEZOIDAL", [](Driver& d) {
        for (int id : {1825, 1826, 1830}) EXPECT_TRUE(d.IsEnabled(id)) << id;
        for (int id : {1827, 1831, 1832}) EXPECT_FALSE(d.IsEnabled(id)) << id;
        // Enter from bottom 1 goes on to length 2 while there are two clusters.
        d.SetFocus(1830);
        d.PressEnter();
        EXPECT_EQ(d.FocusId(), 1826);
        Leave(d, 1835, "1");
        EXPECT_EQ(std::stod(d.Text(1830)), 0.0);
        EXPECT_EQ(std::stod(d.Text(1831)), 0.0);
        EXPECT_FALSE(d.IsEnabled(1826));
        EXPECT_FALSE(d.IsEnabled(1830));
        d.SetFocus(1825);
        d.PressEnter(); // to bottom 1, disabled: on to the dead load surcharge
        EXPECT_EQ(d.FocusId(), 1052);
        Leave(d, 1835, "4"); // nothing changes, OK refuses
        EXPECT_FALSE(d.IsEnabled(1826));
        Ok(d);
        EXPECT_TRUE(d.IsOpen());
        d.Click(fw::IDCANCEL);
    });
    CTrapezoidal dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDCANCEL);
}

// OK judges only the clusters in use: the last reaches the base whatever
// bottoms an earlier count left (a file of the sample cut to fewer
// clusters). One cluster on a 3.0 m wall with the sample's bottoms 3.5
// and 1.5 was refused by 673 while bottom 1 could not be edited; two
// clusters with a stale second bottom of 3.0 above 2.5 by 674.
TEST_F(Trapezoidal, OkJudgesOnlyTheClustersInUse)
{
    struct Case {
        const char* what;
        int clusters;
        double H, bottom1, bottom2, bottom3;
    };
    const Case cases[] = {
        {"1 cluster, H 3.0, bottoms 3.5 / 1.5", 1, 3.0, 3.5, 1.5, 0.0},
        {"2 clusters, bottoms 2.5 / 3.0", 2, 4.5, 2.5, 3.0, 0.0},
        {"3 clusters, bottoms 3.5 / 1.5 / 2.0", 3, 4.5, 3.5, 1.5, 2.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetAppForTesting();
        CQzApp& app = theApp();
        app.m_phiRetained = 30.0;
        app.m_trapH = c.H;
        app.m_trapClusterCount = c.clusters;
        app.m_trapClusterBottom[0] = c.bottom1;
        app.m_trapClusterBottom[1] = c.bottom2;
        app.m_trapClusterBottom[2] = c.bottom3;
        S().ClearRecord();
        S().OnDialog("IDD_TRAPEZOIDAL", [&](Driver& d) {
            if (c.clusters == 1) {
                EXPECT_FALSE(d.IsEnabled(1830));
            }
            Ok(d);
            EXPECT_FALSE(d.IsOpen());
            if (d.IsOpen()) d.Click(fw::IDCANCEL);
        });
        CTrapezoidal dlg;
        EXPECT_EQ(dlg.DoModal(), fw::IDOK);
        EXPECT_EQ(S().MessageTexts(), std::vector<std::string>{});
        EXPECT_EQ(app.m_trapClusterCount, c.clusters);
        EXPECT_DOUBLE_EQ(app.m_trapH, c.H);
    }
}

TEST_F(Trapezoidal, OkChecksInOrder)
{
    struct Case {
        const char* what;
        std::function<void(CQzApp&)> stored;
        int message; // 0: the warning CBataLessThanPhi
    };
    // Stored values that were never left in their edit; OK alone judges them.
    // Defaults: H 4.5, S 2, beta 20, bottoms 3.5 / 1.5 / 0, lengths 0.7 / 0.55 / 0.4.
    const Case cases[] = {
        {"beta above phi", [](CQzApp& a) { a.m_trapBackslope = 30.5; }, 0},
        {"no rise", [](CQzApp& a) { a.m_trapBackslopeRise = 0.0; }, 672},
        {"bottom 1 above H (below Hd)", [](CQzApp& a) { a.m_trapClusterBottom[0] = 4.6; }, 673},
        {"bottom 2 above bottom 1", [](CQzApp& a) { a.m_trapClusterBottom[1] = 3.6; }, 674},
        {"length 3 above length 2", [](CQzApp& a) { a.m_trapClusterMinLength[2] = 0.6; }, 675},
        {"four clusters", [](CQzApp& a) { a.m_trapClusterCount = 4; }, 676},
    };
    for (const Case& c : cases) {
        ResetAppForTesting();
        CQzApp& app = theApp();
        app.m_phiRetained = 30.0;
        app.m_embedment = 0.5;
        c.stored(app);
        bool warned = false;
        if (c.message) {
            S().OnMessage(c.message, [](Driver& d) { d.Click(fw::IDOK); });
        } else {
            S().OnDialog("IDD_BETA_PHI", [&](Driver& d) {
                warned = true;
                d.Click(fw::IDOK);
            });
        }
        S().OnDialog("IDD_TRAPEZOIDAL", [&](Driver& d) {
            Ok(d);
            EXPECT_TRUE(d.IsOpen()) << c.what;
            if (!c.message) {
                EXPECT_TRUE(warned);
                EXPECT_EQ(d.FocusId(), 1049);
                d.Type(1049, "20");
            }
            // A backslope without a rise: the keys go to the rise.
            if (c.message == 672) {
                EXPECT_EQ(d.FocusId(), 1050);
            }
            d.Click(fw::IDCANCEL);
        });
        CTrapezoidal dlg;
        dlg.DoModal();
    }
}

TEST_F(Trapezoidal, ImperialDefaultsAndWhatOkWrites)
{
    CQzApp& app = theApp();
    app.m_unitSystem = UNITS_IMPERIAL;
    S().OnDialog("IDD_TRAPEZOIDAL", [](Driver& d) {
        d.Click(1013);
        EXPECT_EQ(std::stod(d.Text(1022)), 15.0);
        EXPECT_EQ(std::stod(d.Text(1050)), 6.0);
        EXPECT_EQ(std::stod(d.Text(1830)), 11.0);
        EXPECT_EQ(std::stod(d.Text(1831)), 5.0);
        EXPECT_EQ(std::stod(d.Text(1826)), 0.55);
        EXPECT_EQ(d.Text(1835), "3");
        d.Type(1052, "10");
        d.Type(1786, "5"); // 100 x 5 / 15 = 33
        Ok(d);
    });
    CTrapezoidal dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(app.m_trapLivePercent, 33);
    EXPECT_NEAR(app.m_trapClusterBottom[0], 11.0 / 3.28084, 1e-12);
    EXPECT_DOUBLE_EQ(app.m_trapClusterMinLength[2], 0.4);
    EXPECT_EQ(app.m_trapClusterCount, 3);
}

TEST(TrapezoidalDrawing, ClustersAtTheirPlaces)
{
    // 800 x 600, H 4.5, E 0.5 m: Hd 5, s = 0.25 x 600 / 5 = 30 px/m, origin
    // (488, 360), e 150; clusters 0.7, 0.55, 0.4 x 150 = 105, 82.5, 60 px ->
    // x 593, 570 (570.5), 548; bottoms 3.5, 1.5 m -> y 255, 315; ground in
    // front 360 - 15 = 345.
    structures::TrapezoidalPicture p;
    p.width = 800;
    p.height = 600;
    p.H = 4.5;
    p.E = 0.5;
    p.beta = 20;
    p.S = 2.0;
    p.clusters = 3;
    const double lengths[3] = {0.7, 0.55, 0.4}, bottoms[3] = {3.5, 1.5, 0.0};
    for (int k = 0; k < 3; ++k) {
        p.minLength[k] = lengths[k];
        p.bottom[k] = bottoms[k];
    }
    p.loads.isolated = true; // all zero: the legend only, in the first row
    fw::RecordingDC dc(fw::RecordingDC::DeviceInfo{800, 600});
    structures::DrawTrapezoidal(dc, p);
    std::vector<const fw::RecordedItem*> polygons;
    for (const fw::RecordedItem& i : dc.Items())
        if (i.kind == fw::ItemKind::Polygon) polygons.push_back(&i);
    ASSERT_GE(polygons.size(), 2u);
    const std::vector<fw::Point> expected = {{488, 360}, {488, 210}, {593, 210}, {593, 255}, {570, 255},
                                             {570, 315}, {548, 315}, {548, 360}};
    EXPECT_EQ(polygons[1]->points, expected);
    const auto ground = std::any_of(dc.Items().begin(), dc.Items().end(), [](const fw::RecordedItem& i) {
        return i.kind == fw::ItemKind::Line && i.points[0] == fw::Point{488, 345} && i.points[1] == fw::Point{452, 345};
    });
    EXPECT_TRUE(ground);
    const auto legend = std::find_if(dc.Items().begin(), dc.Items().end(), [](const fw::RecordedItem& i) {
        return i.kind == fw::ItemKind::Text && i.text == "Isolated Load";
    });
    ASSERT_NE(legend, dc.Items().end());
    EXPECT_EQ(legend->points[0].y, 18);
    dc.WriteSvg(kolv::test::OutputDir() + "/structures_trapezoidal_800.svg");

    // One cluster: one rectangle down to the base; beta 0 with no rise: the crest is the top.
    p.clusters = 1;
    p.beta = 0;
    p.S = 0;
    fw::RecordingDC one(fw::RecordingDC::DeviceInfo{800, 600});
    structures::DrawTrapezoidal(one, p);
    std::vector<const fw::RecordedItem*> polys;
    for (const fw::RecordedItem& i : one.Items())
        if (i.kind == fw::ItemKind::Polygon) polys.push_back(&i);
    ASSERT_GE(polys.size(), 2u);
    EXPECT_EQ(polys[0]->points[2], (fw::Point{488, 210}));
    EXPECT_EQ(polys[1]->points[3], (fw::Point{593, 360}));
}

} // namespace
