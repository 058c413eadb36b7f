// The bridge abutment under FHWA-NHI-10-024 on metal reinforcement: its
// dialog, the footing geometry with its loads, and both drawings.

#include "structures/BridgeAbutmentDrawing.h"
#include "structures/CAbutmGeometry_NHI.h"
#include "structures/CBridgeAbutm_NHI.h"
#include "structures/StructureFixture.h"

#include "framework/gfx/RecordingDC.h"
#include "framework/ui/Ids.h"
#include "support/TestEnv.h"

#include <algorithm>
#include <string>

namespace {

using namespace structurestest;

class Nhi : public StructureFixture {
protected:
    void SetUp() override
    {
        StructureFixture::SetUp();
        theApp().m_designMethod = METHOD_FHWA_NHI_10_024;
        theApp().m_reinforcementKind = REINF_METAL_STRIP;
    }
    static void Ok(Driver& d)
    {
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
    }
};

TEST_F(Nhi, PilesAreRefusedAndAStoredChoiceStaysUntilAClick)
{
    CQzApp& app = theApp();
    app.m_abutFoundation = ABUT_ON_PILES;
    std::string caption;
    S().OnMessage(4002, [&](Driver& d) {
        caption = d.Window().GetWindowText();
        d.Click(fw::IDOK);
    });
    S().OnDialog("IDD_BRIDGE_ABUTM_NHI", [](Driver& d) {
        EXPECT_EQ(d.IsChecked(1169), 1);
        EXPECT_EQ(d.Text(2566).rfind("Soil above reinforcement has unit weight of ", 0), 0u);
        d.Click(1169);
        EXPECT_EQ(d.IsChecked(1168), 1);
        EXPECT_EQ(d.Text(2566).rfind("Soil above reinforcement has unit weight of ", 0), 0u); // wording kept
        Ok(d);
    });
    CBridgeAbutm_NHI dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(caption, "Conflict -- before running . . . .");
    EXPECT_EQ(app.m_abutFoundation, ABUT_ON_SPREAD_FOOTING);
}

TEST_F(Nhi, OkTestsTheStoredFootingAndLeavesTheLoadsAlone)
{
    CQzApp& app = theApp();
    app.m_abutFw = 1.5; // wider than d 1.45
    app.m_abutHasVerticalLoad = 0;
    app.m_liveLoadTmaxOption = LIVE_TMAX_IGNORED;
    app.m_abutEfLrfd = 7.0;
    S().OnMessage(424, [](Driver& d) { d.Click(fw::IDOK); });
    S().OnDialog("IDD_BRIDGE_ABUTM_NHI", [&](Driver& d) {
        d.Type(1052, "10");
        d.Type(1786, "5");
        Ok(d);
        EXPECT_TRUE(d.IsOpen());
        app.m_abutFw = 1.45; // d equal to fw passes
        Ok(d);
    });
    CBridgeAbutm_NHI dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(app.m_abutLivePercent, 33);
    EXPECT_EQ(app.m_abutHasVerticalLoad, 0);
    EXPECT_EQ(app.m_liveLoadTmaxOption, LIVE_TMAX_IGNORED);
    EXPECT_EQ(app.m_abutEfLrfd, 7.0);
}

TEST_F(Nhi, NegativeSurchargeAtOkDefaultAndEnter)
{
    CQzApp& app = theApp();
    app.m_unitSystem = UNITS_IMPERIAL;
    app.m_abutDeadSurcharge = -1.0;
    S().OnMessage(425, [](Driver& d) { d.Click(fw::IDOK); });
    S().OnDialog("IDD_BRIDGE_ABUTM_NHI", [&](Driver& d) {
        Ok(d);
        EXPECT_TRUE(d.IsOpen());
        EXPECT_EQ(d.FocusId(), 1052);
        d.Type(1052, "3");
        d.Click(1013); // Default: 15.0 ft, no surcharge
        EXPECT_EQ(std::stod(d.Text(1022)), 15.0);
        EXPECT_EQ(std::stod(d.Text(1052)), 0.0);
        d.Type(1022, "16.125");
        d.Click(2098); // TRUNCATE is shown but does nothing here
        EXPECT_EQ(d.Text(1022), "16.125");
        d.SetFocus(1022);
        d.PressEnter();
        EXPECT_EQ(d.FocusId(), 1052);
        EXPECT_FALSE(Modified()); // Enter stores nothing
        Ok(d);
    });
    CBridgeAbutm_NHI dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_NEAR(app.m_abutH, 16.125 / 3.28084, 1e-9);
    EXPECT_EQ(app.m_abutDeadSurcharge, 0.0);
    EXPECT_TRUE(Modified()); // OK stored a change
}

TEST_F(Nhi, ReadoutInTheNhiFrame)
{
    // 1000 x 600, H 4.5 and E 0.5 m: s = 0.25 x 600 / 5 = 30 px/m, origin
    // (550, 348); the pointer at (580, 318) reads 1.00, 1.00. On the left
    // bound x = 430 and on the top row y = 0 it reads N/A.
    theApp().m_embedment = 0.5;
    S().OnDialog("IDD_BRIDGE_ABUTM_NHI", [](Driver& d) {
        d.Resize(1000, 600);
        d.MouseMove(580, 318);
        EXPECT_EQ(d.Text(2334), "X = 1.00 m.");
        EXPECT_EQ(d.Text(2335), "Y = 1.00 m.");
        d.MouseMove(430, 318);
        EXPECT_EQ(d.Text(2334), "X = N/A");
        d.MouseMove(580, 0);
        EXPECT_EQ(d.Text(2335), "Y = N/A");
        d.Click(fw::IDCANCEL);
    });
    CBridgeAbutm_NHI dlg;
    dlg.DoModal();
}

TEST_F(Nhi, HelpForcesTakesTheSurchargesAsShown)
{
    // Typed 10 kPa of dead load, not stored; fill 30 deg: Ka = tan^2 30 = 1/3,
    // gamma_ES 1.5, h' 1.5 m: F2 = 10 x 1.5 x 1.5 x 1/3 = 7.50 kN/m.
    CQzApp& app = theApp();
    app.m_phiRetained = 30.0;
    app.m_lfEsStatic = 1.5;
    app.m_lfLsStatic = 1.75;
    std::string f2;
    S().OnDialog("IDD_NHI_HELP_FORCES", [&](Driver& d) {
        f2 = d.Text(2537);
        d.Click(fw::IDOK);
    });
    S().OnDialog("IDD_ABUTM_GEOMETRY_NHI", [](Driver& d) {
        d.Click(2535);
        d.Click(fw::IDCANCEL);
    });
    S().OnDialog("IDD_BRIDGE_ABUTM_NHI", [](Driver& d) {
        d.Type(1052, "10");
        d.Click(1680);
        d.Click(fw::IDCANCEL);
    });
    CBridgeAbutm_NHI dlg;
    dlg.DoModal();
    EXPECT_EQ(f2, "7.50 [kN/m]");
    EXPECT_EQ(app.m_abutDeadSurcharge, 0.0);
}

class NhiGeometry : public Nhi {};

TEST_F(NhiGeometry, ChecksInOrderWithTheirFocus)
{
    struct Case {
        int units;
        int field;
        const char* value;
        int message; // 0: passes
        int focus;   // 0: stays on OK
    };
    // A value at its bound passes its own test; a narrower footing then
    // meets the load distance (e = bf + cf - b - fw/2), the last test.
    const Case cases[] = {
        {UNITS_SI, 1674, "0.1", 422, 0},           // bf passes; e = 0.3 - 0.45
        {UNITS_IMPERIAL, 1674, "0.29", 414, 1674},
        {UNITS_SI, 1664, "0.05", 411, 1664},
        {UNITS_SI, 1664, "0.1", 0, 0},
        {UNITS_SI, 1675, "0.15", 422, 0},          // cf passes; e = 1.4 - 0.45
        {UNITS_IMPERIAL, 1675, "0.5", 423, 0},     // cf passes; e = 4.6 - 1.4 = 3.2 ft
        {UNITS_SI, 1677, "0.502", 422, 0},         // e = 1.45 - 0.2 - 0.251 = 0.999
        {UNITS_SI, 1669, "0", 0, 0},               // t 0 with fh 0.1
    };
    for (const Case& c : cases) {
        ResetAppForTesting();
        theApp().m_unitSystem = c.units;
        if (c.message) S().OnMessage(c.message, [](Driver& d) { d.Click(fw::IDOK); });
        S().OnDialog("IDD_ABUTM_GEOMETRY_NHI", [&](Driver& d) {
            if (c.units == UNITS_IMPERIAL) d.Click(1013); // round feet
            d.Type(c.field, c.value);
            Ok(d);
            EXPECT_EQ(d.IsOpen(), c.message != 0) << c.field << " " << c.value;
            if (d.IsOpen()) {
                EXPECT_EQ(d.FocusId(), c.focus ? c.focus : fw::IDOK) << c.value;
                d.Click(fw::IDCANCEL);
            }
        });
        CAbutmGeometry_NHI dlg;
        dlg.DoModal();
    }
    // t = fh = 0: Error 421 with the focus on OK.
    S().OnMessage(421, [](Driver& d) { d.Click(fw::IDOK); });
    S().OnDialog("IDD_ABUTM_GEOMETRY_NHI", [](Driver& d) {
        d.Type(1669, "0");
        d.Type(1676, "0");
        Ok(d);
        EXPECT_EQ(d.FocusId(), fw::IDOK);
        d.Click(fw::IDCANCEL);
    });
    CAbutmGeometry_NHI dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDCANCEL);
}

TEST_F(NhiGeometry, ImperialDefaultsAndWhatOkWrites)
{
    // Imperial defaults: e = 4.75 - 0.6 - 1.6 / 2 = 3.35 ft, above 3.28.
    CQzApp& app = theApp();
    app.m_unitSystem = UNITS_IMPERIAL;
    app.m_abutD = 3.0; // replaced by bf + cf on opening
    S().OnDialog("IDD_ABUTM_GEOMETRY_NHI", [](Driver& d) {
        EXPECT_NEAR(std::stod(d.Text(1668)), 1.45 * 3.28084, 1e-3);
        for (int id : {1597, 1606, 1607}) EXPECT_EQ(d.Text(id), "[ft]");
        EXPECT_EQ(d.Text(1600), "[lb/ft]");
        d.SetFocus(2534);
        d.PressEnter();
        EXPECT_EQ(d.FocusId(), 1674);
        d.Click(1013);
        EXPECT_EQ(std::stod(d.Text(1668)), 4.75);
        Ok(d);
    });
    CAbutmGeometry_NHI dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_NEAR(app.m_abutLoadDistance, 3.35 / 3.28084, 1e-9);
    EXPECT_NEAR(app.m_abutPvDead, 3450 / 68.519, 1e-9);
    EXPECT_NEAR(app.m_abutD, 4.75 / 3.28084, 1e-9);
    EXPECT_EQ(app.m_abutEf, 0.0);
}

bool HasRow(const fw::RecordingDC& dc, int y)
{
    return std::any_of(dc.Items().begin(), dc.Items().end(), [y](const fw::RecordedItem& i) {
        return i.kind == fw::ItemKind::Line && i.points[0].y == y && i.points[1].y == y;
    });
}

TEST(NhiDrawings, WallAtItsSize)
{
    // 800 x 600, H 4.5 and E 0.5 m: s = 0.25 x 600 / 5 = 30 px/m, origin
    // (0.55 x 800, 0.58 x 600) = (440, 348), wall top 348 - 150 = 198,
    // ground in front 348 - 15 = 333.
    structures::AbutmentPicture p;
    p.width = 800;
    p.height = 600;
    p.H = 4.5;
    p.E = 0.5;
    p.originX = 0.55;
    p.originY = 0.58;
    p.d = 1.45, p.bf = 1.25, p.b = 0.2, p.t = 0.5, p.fh = 0.1, p.fw = 0.5, p.hPrime = 1.5, p.e = 1.0;
    p.vertical = true;
    p.pvLive = 50;
    p.horizontal = false; // Ph 0.05 kN/m: neither legend nor arrow
    p.ph = 0.05;
    fw::RecordingDC dc(fw::RecordingDC::DeviceInfo{800, 600});
    structures::DrawBridgeAbutment(dc, p);
    EXPECT_TRUE(HasRow(dc, 333));
    const auto soil = std::find_if(dc.Items().begin(), dc.Items().end(),
                                   [](const fw::RecordedItem& i) { return i.kind == fw::ItemKind::Polygon; });
    ASSERT_NE(soil, dc.Items().end());
    EXPECT_EQ(soil->points[0], (fw::Point{440, 348}));
    EXPECT_EQ(soil->points[1], (fw::Point{440, 198}));
    const std::vector<std::string> texts = dc.Texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Horizontal Load"), 0);
    // No surcharge: the live load takes the first legend row, y = 0.03 x 600 = 18.
    const auto live = std::find_if(dc.Items().begin(), dc.Items().end(), [](const fw::RecordedItem& i) {
        return i.kind == fw::ItemKind::Text && i.text == "Vertical live load";
    });
    ASSERT_NE(live, dc.Items().end());
    EXPECT_EQ(live->points[0].y, 18);
    dc.WriteSvg(kolv::test::OutputDir() + "/structures_nhi_wall_800.svg");
}

TEST(NhiDrawings, FootingScaleByTheLargerOfDAndHPrime)
{
    struct Case {
        double d, hPrime, scale;
    };
    // 0.25 x 600 / 1.5 = 100 px/m by h'; 0.25 x 600 / 2.0 = 75 px/m by d.
    const Case cases[] = {{1.45, 1.5, 100.0}, {2.0, 1.5, 75.0}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(structures::NhiFootingFrame(800, 600, c.d, c.hPrime).scale, c.scale);

    // ef 0: "ef" left of the centre line, no R. Centre line at
    // x = 480 + (0.2 + 0.625) x 100 = 562.
    structures::NhiFootingPicture p;
    p.width = 800;
    p.height = 600;
    p.d = 1.45, p.bf = 1.25, p.cf = 0.2, p.hPrime = 1.5, p.t = 0.5, p.b = 0.2, p.fh = 0.1, p.fw = 0.5;
    p.pvDead = 50, p.pvSw = 50, p.dSw = 1.0;
    fw::RecordingDC dc(fw::RecordingDC::DeviceInfo{800, 600});
    structures::DrawNhiFooting(dc, p);
    const std::vector<std::string> texts = dc.Texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "R"), 0);
    const auto ef = std::find_if(dc.Items().begin(), dc.Items().end(),
                                 [](const fw::RecordedItem& i) { return i.kind == fw::ItemKind::Text && i.text == "ef"; });
    ASSERT_NE(ef, dc.Items().end());
    EXPECT_EQ(ef->points[0].x, 562 - 16);
    dc.WriteSvg(kolv::test::OutputDir() + "/structures_nhi_footing_800.svg");

    // d = h' = 0: no scale; only the back face of the wall.
    structures::NhiFootingPicture empty;
    empty.width = 800;
    empty.height = 600;
    fw::RecordingDC none(fw::RecordingDC::DeviceInfo{800, 600});
    structures::DrawNhiFooting(none, empty);
    EXPECT_EQ(none.Items().size(), 2u);
}

} // namespace
