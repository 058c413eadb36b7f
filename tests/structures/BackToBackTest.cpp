// Back-to-back walls: the dialog driven as the engineer drives it in both
// modes, and the elevation of both walls checked for where things stand.

#include "structures/BackToBackDrawing.h"
#include "structures/CBackToBack.h"
#include "structures/StructureFixture.h"

#include "framework/gfx/RecordingDC.h"
#include "framework/ui/Ids.h"
#include "support/TestEnv.h"

#include <algorithm>
#include <string>

namespace {

using namespace structurestest;

class BackToBack : public StructureFixture {
protected:
    void SetUp() override
    {
        StructureFixture::SetUp();
        CQzApp& app = theApp();
        app.m_designMethod = METHOD_AASHTO_2002;
        app.m_structureKind = STRUCTURE_BACK_TO_BACK;
        app.m_b2bDistanceW = 10.0;
        app.m_b2bReinfLength = 5.0;
        app.m_b2bHasStripLoad = app.m_b2bHasIsolatedLoad = app.m_b2bHasPointLoad = app.m_b2bHasHorizontalLoad = 0;
    }
    static void Ok(Driver& d)
    {
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
    }
};

TEST_F(BackToBack, LengthAgainstHalfTheDistanceInAnalysis)
{
    struct Case {
        const char* L;
        int message;
    };
    // W 10 m: L up to W/2 + 0.001 = 5.001 passes.
    const Case cases[] = {{"5.0009", 0}, {"5.002", 542}, {"0", 541}};
    theApp().m_mode = MODE_ANALYSIS;
    for (const Case& c : cases) {
        if (c.message) S().OnMessage(c.message, [](Driver& d) { d.Click(fw::IDOK); });
        S().OnDialog("IDD_BACKtoBACK", [&](Driver& d) {
            EXPECT_TRUE(d.IsVisible(1295));
            EXPECT_EQ(d.Text(1871), "Reinforcement length, L");
            d.Type(1295, c.L);
            Ok(d);
            EXPECT_EQ(d.IsOpen(), c.message != 0) << c.L;
            if (d.IsOpen()) d.Click(fw::IDCANCEL);
        });
        CBackToBack dlg;
        dlg.DoModal();
    }
    EXPECT_DOUBLE_EQ(theApp().m_b2bReinfLength, 5.0009);
}

TEST_F(BackToBack, DistanceBetweenWallsMustBePositive)
{
    struct Case {
        int mode;
        const char* W;
        int message;
    };
    // A distance of 0 or less is refused in both modes, before anything is
    // measured against half of it: it once passed in DESIGN, where the run
    // then gave every layer W/2 (-5.00 m for W = -10, 0.00 m for W = 0), and
    // in ANALYSIS only Error 542 stopped it, about the reinforcement length.
    // W = 8 m passes with L = 4 m; 0.002 m passes in DESIGN, where L is not
    // entered.
    const Case cases[] = {{MODE_DESIGN, "-10", 552}, {MODE_DESIGN, "0", 552}, {MODE_ANALYSIS, "0", 552},
                          {MODE_ANALYSIS, "-10", 552}, {MODE_DESIGN, "0.002", 0}, {MODE_ANALYSIS, "8", 0}};
    CQzApp& app = theApp();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", W " << c.W);
        app.m_mode = c.mode;
        app.m_b2bDistanceW = 10.0;
        app.m_b2bReinfLength = 4.0;
        std::string text;
        if (c.message) S().OnMessage(c.message, [&](Driver& d) {
                text = d.Dialog().GetMessageText();
                d.Click(fw::IDOK);
            });
        S().OnDialog("IDD_BACKtoBACK", [&](Driver& d) {
            d.Type(1836, c.W);
            Ok(d);
            EXPECT_EQ(d.IsOpen(), c.message != 0);
            if (d.IsOpen()) {
                EXPECT_EQ(d.FocusId(), 1836);
                d.Click(fw::IDCANCEL);
            }
        });
        CBackToBack dlg;
        dlg.DoModal();
        if (c.message) {
            EXPECT_NE(text.find("Distance between walls, WtW, should be longer than zero."), std::string::npos) << text;
            EXPECT_EQ(app.m_b2bDistanceW, 10.0); // nothing written
        } else {
            EXPECT_EQ(app.m_b2bDistanceW, std::stod(c.W));
        }
    }
}

// A negative surcharge (Error No.671, which names neither) is refused in
// the one typed, the keys back there; nothing is written.
TEST_F(BackToBack, NegativeSurchargeRefusedInItsField)
{
    for (const int field : {1052, 1786}) {
        SCOPED_TRACE(field);
        CQzApp& app = theApp();
        app.m_b2bDeadSurcharge = app.m_b2bLiveSurcharge = 5.0;
        int told = 0;
        S().OnMessage(671, [&](Driver& d) {
            ++told;
            d.Click(fw::IDOK);
        });
        S().OnDialog("IDD_BACKtoBACK", [&](Driver& d) {
            d.Type(field, "-2");
            Ok(d);
            EXPECT_TRUE(d.IsOpen());
            EXPECT_EQ(d.FocusId(), field);
            d.Click(fw::IDCANCEL);
        });
        CBackToBack dlg;
        dlg.DoModal();
        EXPECT_EQ(told, 1);
        EXPECT_EQ(app.m_b2bDeadSurcharge, 5.0);
        EXPECT_EQ(app.m_b2bLiveSurcharge, 5.0);
    }
}

TEST_F(BackToBack, HiddenLengthInDesignNeitherBlocksNorChanges)
{
    // A stored L of 0 no longer blocks OK while L is hidden; Enter in W
    // passes over the hidden edit; L goes back exactly as it was.
    CQzApp& app = theApp();
    app.m_mode = MODE_DESIGN;
    app.m_unitSystem = UNITS_IMPERIAL;
    app.m_b2bReinfLength = 0.0;
    S().OnDialog("IDD_BACKtoBACK", [](Driver& d) {
        EXPECT_FALSE(d.IsVisible(1295));
        EXPECT_EQ(d.Text(1871), " ");
        d.SetFocus(1836);
        d.PressEnter();
        EXPECT_EQ(d.FocusId(), 1052);
        Ok(d);
    });
    CBackToBack dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(app.m_b2bReinfLength, 0.0);
}

TEST_F(BackToBack, LoadsWithinHalfTheDistance)
{
    CQzApp& app = theApp();
    struct Case {
        int box;          // 1053 strip, 1055 point
        double distance;  // m, of strip #2 or the point load
        double magnitude; // kN/m of strip #2 (dead), point ignored
        int message;
    };
    // W 10 m: a load at W/2 = 5 m passes; beyond it is refused; a strip
    // load of no magnitude passes wherever it stands; a point load is
    // checked whatever its magnitude.
    const Case cases[] = {{1053, 5.0, 20.0, 0},    {1053, 5.01, 20.0, 550}, {1053, 9.0, 0.0, 0},
                          {1055, 5.0, 0.0, 0},      {1055, 5.01, 0.0, 545}};
    for (const Case& c : cases) {
        app.m_b2bHasStripLoad = c.box == 1053;
        app.m_b2bHasPointLoad = c.box == 1055;
        for (int k = 0; k < 3; ++k) {
            app.m_stripPvDead[k] = app.m_stripPvLive[k] = 0.0;
            app.m_stripD[k] = 1.0;
        }
        app.m_stripD[1] = c.distance;
        app.m_stripPvDead[1] = c.magnitude;
        app.m_pointD = c.distance;
        if (c.message) S().OnMessage(c.message, [](Driver& d) { d.Click(fw::IDOK); });
        S().OnDialog("IDD_BACKtoBACK", [&](Driver& d) {
            Ok(d);
            EXPECT_EQ(d.IsOpen(), c.message != 0) << c.box << " " << c.distance;
            if (d.IsOpen()) d.Click(fw::IDCANCEL);
        });
        CBackToBack dlg;
        dlg.DoModal();
    }
}

TEST_F(BackToBack, HeightOnLeavingDefaultsAndLiveShare)
{
    CQzApp& app = theApp();
    S().OnMessage(201, [](Driver& d) { d.Click(fw::IDOK); });
    S().OnDialog("IDD_BACKtoBACK", [](Driver& d) {
        d.SetFocus(1022);
        d.Type(1022, "0.25");
        d.SetFocus(1836);
        EXPECT_EQ(d.FocusId(), 1022);
        d.Type(1022, "0.3");
        d.SetFocus(1836);
        EXPECT_EQ(d.FocusId(), 1836);
        d.Type(1052, "10");
        d.Type(1786, "20"); // 100 x 20 / 30 = 66.7 -> 66
        Ok(d);
    });
    CBackToBack dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_DOUBLE_EQ(app.m_b2bH, 0.3);
    EXPECT_EQ(app.m_b2bLivePercent, 66);

    app.m_unitSystem = UNITS_IMPERIAL;
    app.m_mode = MODE_ANALYSIS;
    S().OnDialog("IDD_BACKtoBACK", [](Driver& d) {
        d.Click(1013);
        EXPECT_EQ(std::stod(d.Text(1022)), 15.0);
        EXPECT_EQ(std::stod(d.Text(1836)), 32.0);
        EXPECT_EQ(std::stod(d.Text(1295)), 16.0);
        d.Type(1052, "0.0005"); // no dead load to speak of: 100
        Ok(d);
    });
    CBackToBack imperial;
    EXPECT_EQ(imperial.DoModal(), fw::IDOK);
    EXPECT_NEAR(app.m_b2bH, 15.0 / 3.28084, 1e-12);
    EXPECT_NEAR(app.m_b2bDistanceW, 32.0 / 3.28084, 1e-12);
    EXPECT_EQ(app.m_b2bLivePercent, 100);
}

TEST_F(BackToBack, NotesAndTruncate)
{
    S().OnDialog("IDD_BACKtoBACK_NOTE", [](Driver& d) { d.Click(fw::IDOK); });
    S().OnDialog("IDD_BACKtoBACK", [](Driver& d) {
        d.Click(1792);
        d.Type(1836, "10.23456");
        d.Click(2098);
        EXPECT_EQ(std::stod(d.Text(1836)), 10.235);
        d.Click(fw::IDCANCEL);
    });
    CBackToBack dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDCANCEL);
    EXPECT_DOUBLE_EQ(theApp().m_b2bDistanceW, 10.0);
}

bool HasLine(const fw::RecordingDC& dc, fw::Point a, fw::Point b)
{
    return std::any_of(dc.Items().begin(), dc.Items().end(), [&](const fw::RecordedItem& i) {
        return i.kind == fw::ItemKind::Line && i.points[0] == a && i.points[1] == b;
    });
}

TEST(BackToBackDrawing, PlacesAtTheirSizes)
{
    // 1000 x 600, H 4.5 and E 0.5 m: s = 0.25 x 600 / 5 = 30 px/m, Hd 150 px,
    // origin (580, 330), left face (580, 330) to (580, 180), ground in front
    // 330 - 15 = 315, grid every 37.5 px; W 10 m: right face at 580 + 300 =
    // 880, centre line at 730.
    structures::BackToBackPicture p;
    p.width = 1000;
    p.height = 600;
    p.H = 4.5;
    p.E = 0.5;
    p.W = 10.0;
    p.L = 4.0;
    p.dead = 10.0; // level ground behind: a slope with no rise
    fw::RecordingDC dc(fw::RecordingDC::DeviceInfo{1000, 600});
    structures::DrawBackToBack(dc, p);
    EXPECT_TRUE(HasLine(dc, {580, 330}, {580, 180}));
    EXPECT_TRUE(HasLine(dc, {880, 330}, {880, 180}));
    EXPECT_TRUE(HasLine(dc, {580, 315}, {535, 315})); // ground line in front, 0.045 w long
    EXPECT_TRUE(HasLine(dc, {530, 292}, {995, 292})); // grid row 37.5 px above the base
    EXPECT_TRUE(HasLine(dc, {730, 348}, {730, 311})); // first dash of the centre line
    const std::vector<std::string> texts = dc.Texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "D"), 0); // no zones in DESIGN
    // The surcharge band runs level along the top to the centre line.
    const auto band = std::find_if(dc.Items().begin(), dc.Items().end(), [](const fw::RecordedItem& i) {
        return i.kind == fw::ItemKind::Polygon && i.points.size() == 6;
    });
    ASSERT_NE(band, dc.Items().end());
    EXPECT_EQ(band->points[0], (fw::Point{580, 180}));
    EXPECT_EQ(band->points[1], (fw::Point{580, 180}));
    EXPECT_EQ(band->points[2], (fw::Point{730, 180}));

    p.analysis = true;
    p.rise = 2.0;
    p.backslope = 20.0;
    p.loads.strip = true;
    p.loads.stripPv[0] = 10;
    p.loads.stripD[0] = 1.0;
    p.loads.stripB[0] = 1.0;
    fw::RecordingDC analysis(fw::RecordingDC::DeviceInfo{1000, 600});
    structures::DrawBackToBack(analysis, p);
    const std::vector<std::string> more = analysis.Texts();
    for (const char* t : {"Reinforced soil (length=L)", "D", "Uniform surcharge", "Strip Load"})
        EXPECT_NE(std::find(more.begin(), more.end(), t), more.end()) << t;
    // Reinforced zone of the left wall: bottom and back edge at x 580 + 120.
    EXPECT_TRUE(HasLine(analysis, {700, 330}, {700, 180}) ||
                std::any_of(analysis.Items().begin(), analysis.Items().end(), [](const fw::RecordedItem& i) {
                    return i.kind == fw::ItemKind::Polyline && i.points.size() == 3 &&
                           i.points[1] == fw::Point{700, 330} && i.points[2] == fw::Point{700, 180};
                }));
    analysis.WriteSvg(kolv::test::OutputDir() + "/structures_back_to_back_1000.svg");
}

} // namespace
