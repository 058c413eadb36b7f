// The AASHTO bridge abutment: the footing eccentricity ef against a hand
// calculation, the abutment dialog and its footing geometry driven as the
// engineer drives them, and the drawing checked for where things stand.

#include "state/AbutmentEccentricity.h"
#include "structures/BridgeAbutmentDrawing.h"
#include "structures/CAbutmGeometry.h"
#include "structures/CBridgeAbutm.h"
#include "structures/StructureFixture.h"

#include "framework/gfx/RecordingDC.h"
#include "framework/ui/Ids.h"
#include "support/TestEnv.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace structurestest;

// The default abutment (bf 1.25, cf 0.2, d 1.45, h' 1.5, t 0.5, b 0.2,
// fh 0.1, fw 0.5 m; Pv-d = Pv-l = 50 kN/m, Ph 5 kN/m; fill 20 kN/m3 at 34
// deg; no surcharge; only the vertical load on), AASHTO 2002 (factors 1):
//   Ka  = tan^2(45 - 17) = tan^2 28 = 0.28272
//   PEH = 0.5 x 20 x 1.5^2 x 0.28272 = 6.3612 kN/m
//   Pv  = 100 + 0.0002 kN/m
//   x   = (1.25 - 0.2 - 0.25) - (6.3612 x 1.5 / 3) / 100.0002 = 0.8 - 0.031806 = 0.768194 m
//   ef  = 1.25 / 2 - 0.768194 = -0.143194 m
constexpr double kDefaultEf = -0.143194;

TEST(AbutmentEccentricity, DefaultsPilesAndAHighRatio)
{
    CQzApp& app = theApp();
    ResetAppForTesting();
    sizes::AbutmentEfInput in = sizes::AbutmentEfInputOf(theApp());
    in.designMethod = METHOD_AASHTO_2002;
    in.verticalLoad = true;
    sizes::AbutmentEf ef = sizes::AbutmentEccentricity(in);
    EXPECT_NEAR(ef.ef, kDefaultEf, 2e-6);
    EXPECT_FALSE(ef.excessive);
    // Shown with four decimals, cut toward zero after adding 0.5:
    // -1431.94 + 0.5 -> -1431; in feet -0.143194 x 3.28084 = -0.469797 -> -0.4697.
    EXPECT_DOUBLE_EQ(sizes::RoundEfForDisplay(ef.ef), -0.1431);
    EXPECT_DOUBLE_EQ(sizes::RoundEfForDisplay(ef.ef * 3.28084), -0.4697);

    // Without a vertical load Pv is the floor 0.0002: x = 0.8 - 3.1806 / 0.0002,
    // ef far beyond bf / 2 and the ratio warns.
    in.verticalLoad = false;
    ef = sizes::AbutmentEccentricity(in);
    EXPECT_TRUE(ef.excessive);
    EXPECT_GT(ef.ratio, 0.5);
    EXPECT_TRUE(std::isfinite(ef.ef));

    in.onPiles = true;
    ef = sizes::AbutmentEccentricity(in);
    EXPECT_EQ(ef.ef, 0.0);
    EXPECT_FALSE(ef.excessive);
    (void)app;
}

class Abutment : public StructureFixture {
protected:
    void SetUp() override
    {
        StructureFixture::SetUp();
        theApp().m_designMethod = METHOD_AASHTO_2002;
        StandIn("CStriploadBridge");
        StandIn("CHorizontalLoadBridge");
    }
    // Presses OK with the focus on it.
    static void Ok(Driver& d)
    {
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
    }
};

TEST_F(Abutment, EfShownOnOpeningAndStoredByMethod)
{
    struct Case {
        int units;
        int method;
        const char* shown;
        bool asdToo;
    };
    const Case cases[] = {{UNITS_SI, METHOD_AASHTO_2002, "-0.1431", true},
                          {UNITS_IMPERIAL, METHOD_AASHTO_2002, "-0.4697", true},
                          {UNITS_SI, METHOD_AASHTO_2007, nullptr, false}};
    for (const Case& c : cases) {
        CQzApp& app = theApp();
        app.m_unitSystem = c.units;
        app.m_designMethod = c.method;
        app.m_abutEfAsd = 9.0;
        app.m_abutEfLrfd = 9.0;
        S().OnDialog("IDD_BRIDGE_ABUTM", [&](Driver& d) {
            if (c.shown) {
                EXPECT_EQ(std::stod(d.Text(1457)), std::stod(c.shown));
            }
            Ok(d);
        });
        CBridgeAbutm dlg;
        EXPECT_EQ(dlg.DoModal(), fw::IDOK);
        // Under 2007-2010 the load factors enter; the stored value is the one shown.
        EXPECT_NEAR(app.m_abutEfLrfd, c.method == METHOD_AASHTO_2002 ? kDefaultEf : app.m_abutEfLrfd, 1e-4);
        EXPECT_NE(app.m_abutEfLrfd, 9.0);
        EXPECT_EQ(app.m_abutEfAsd == 9.0, !c.asdToo) << c.method;
    }
}

TEST_F(Abutment, PilesOnOpening)
{
    theApp().m_abutFoundation = ABUT_ON_PILES;
    S().OnDialog("IDD_BRIDGE_ABUTM", [](Driver& d) {
        EXPECT_FALSE(d.IsEnabled(1053));
        EXPECT_FALSE(d.IsEnabled(1142));
        EXPECT_EQ(d.IsChecked(1053), 0);
        EXPECT_EQ(std::stod(d.Text(1457)), 0.0);
        EXPECT_EQ(d.Text(2566).rfind("Soil above reinforcement has unit weight of 20.0 kN/m", 0), 0u) << d.Text(2566);
        // Back to spread footings: the switch stays 0, View / Modify is enabled.
        d.Click(1168);
        EXPECT_EQ(d.IsChecked(1053), 0);
        EXPECT_TRUE(d.IsEnabled(1142));
        EXPECT_NEAR(std::stod(d.Text(1457)), 0.625 - 0.8 + 3.1806 / 0.0002, 1.0);
        d.Click(1169);
        Ok(d);
    });
    int warnings = 0;
    S().OnDialog("IDD_WARNING19", [&](Driver& d) {
        ++warnings;
        d.Click(fw::IDOK);
    });
    CBridgeAbutm dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(warnings, 1); // spread footings with no vertical load: ef far off
}

TEST_F(Abutment, LoadDistanceAtTheLimitAtOkAndCancel)
{
    struct Case {
        double d;      // m; b 0.2, fw 0.5: e = d - 0.45
        bool refused;
    };
    const Case cases[] = {{1.45, false}, {1.449, true}};
    // Without the vertical load ef is far off the middle: the warning.
    S().OnDialog("IDD_WARNING19", [](Driver& d) { d.Click(fw::IDOK); }, fw::headless::Times::Always);
    for (const Case& c : cases) {
        theApp().m_abutD = c.d;
        int messages = 0;
        if (c.refused) {
            S().OnMessage(422, [&](Driver& d) {
                ++messages;
                d.Click(fw::IDOK);
            }, fw::headless::Times::Always);
        }
        S().OnDialog("IDD_BRIDGE_ABUTM", [&](Driver& d) {
            d.Click(fw::IDCANCEL);
            EXPECT_EQ(d.IsOpen(), c.refused);
            if (!d.IsOpen()) return;
            Ok(d);
            EXPECT_TRUE(d.IsOpen());
            d.Click(1053); // the vertical load off: both pass
            Ok(d);
        });
        CBridgeAbutm dlg;
        dlg.DoModal();
        EXPECT_EQ(messages, c.refused ? 2 : 0) << c.d;
    }
}

TEST_F(Abutment, BearingWiderThanTheFootingIsRefusedWithTheLoadOff)
{
    theApp().m_abutFw = 1.5; // > d 1.45
    theApp().m_abutHasVerticalLoad = 0;
    S().OnDialog("IDD_WARNING19", [](Driver& d) { d.Click(fw::IDOK); });
    S().OnMessage(424, [](Driver& d) { d.Click(fw::IDOK); });
    S().OnDialog("IDD_BRIDGE_ABUTM", [](Driver& d) {
        Ok(d);
        EXPECT_TRUE(d.IsOpen());
        d.Click(fw::IDCANCEL);
    });
    CBridgeAbutm dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDCANCEL);
}

TEST_F(Abutment, NegativeSurchargeOnLeavingAndAgainAtOk)
{
    int messages = 0;
    S().OnMessage(425, [&](Driver& d) {
        ++messages;
        d.Click(fw::IDOK);
    }, fw::headless::Times::Always);
    S().OnDialog("IDD_BRIDGE_ABUTM", [&](Driver& d) {
        d.SetFocus(1052);
        d.Type(1052, "-5");
        d.SetFocus(1786);
        EXPECT_EQ(messages, 1);
        EXPECT_EQ(d.FocusId(), 1052);
        d.Type(1052, "0");
        d.Click(fw::IDCANCEL);
    });
    CBridgeAbutm typed;
    typed.DoModal();

    // A negative surcharge that never left an edit (a stored one) is
    // refused at OK as well, with the focus in its edit; nothing is written.
    theApp().m_abutLiveSurcharge = -5.0;
    messages = 0;
    S().OnDialog("IDD_BRIDGE_ABUTM", [&](Driver& d) {
        Ok(d);
        EXPECT_EQ(messages, 1);
        EXPECT_TRUE(d.IsOpen());
        EXPECT_EQ(d.FocusId(), 1786);
        EXPECT_EQ(theApp().m_abutLiveSurcharge, -5.0);
        d.Type(1786, "10");
        Ok(d);
    });
    CBridgeAbutm dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_DOUBLE_EQ(theApp().m_abutLiveSurcharge, 10.0);
}

TEST_F(Abutment, LiveShareOfTheSurcharge)
{
    struct Case {
        const char* dead;
        const char* live;
        int share;
    };
    // 100 x 5 / 15 = 33.3 -> 33; 100 x 20 / 30 = 66.7 -> 66; no dead load: 100.
    const Case cases[] = {{"10", "5", 33}, {"10", "20", 66}, {"0", "7", 100}};
    for (const Case& c : cases) {
        S().OnDialog("IDD_BRIDGE_ABUTM", [&](Driver& d) {
            d.Type(1052, c.dead);
            d.Type(1786, c.live);
            Ok(d);
        });
        CBridgeAbutm dlg;
        EXPECT_EQ(dlg.DoModal(), fw::IDOK);
        EXPECT_EQ(theApp().m_abutLivePercent, c.share) << c.dead << " " << c.live;
    }
}

TEST_F(Abutment, DefaultRecomputesEfSoOkStoresTheShownOne)
{
    // Opened with the horizontal load on: ef includes Ph x (fh + t) / Pv =
    // 5 x 0.6 / 100.0002 = 0.03 m more. Default turns it off and ef follows.
    theApp().m_abutHasHorizontalLoad = 1;
    S().OnDialog("IDD_BRIDGE_ABUTM", [](Driver& d) {
        EXPECT_EQ(std::stod(d.Text(1457)), -0.1131);
        d.Click(1013);
        EXPECT_EQ(std::stod(d.Text(1457)), -0.1431);
        EXPECT_EQ(d.IsChecked(1056), 0);
        EXPECT_TRUE(d.IsEnabled(1145)); // the enabling stays
        Ok(d);
    });
    CBridgeAbutm dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_NEAR(theApp().m_abutEfLrfd, -0.1431, 1e-12);
    EXPECT_EQ(theApp().m_abutHasHorizontalLoad, 0);
}

TEST_F(Abutment, HorizontalLoadBoxOpensTheBridgeLoadAndRecomputes)
{
    S().OnDialog("IDD_BRIDGE_ABUTM", [](Driver& d) {
        d.Click(1056);
        EXPECT_EQ(std::stod(d.Text(1457)), -0.1131);
        EXPECT_TRUE(d.IsEnabled(1145));
        d.Click(fw::IDCANCEL);
    });
    CBridgeAbutm dlg;
    dlg.DoModal();
    EXPECT_EQ(opened, (std::vector<std::string>{"CHorizontalLoadBridge"}));
}

class AbutmentGeometry : public StructureFixture {
protected:
    static void Ok(Driver& d)
    {
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
    }
};

TEST_F(AbutmentGeometry, ChecksInOrderWithTheirFocus)
{
    struct Case {
        int field;
        const char* value;
        int message; // 0: passes
        int focus;
    };
    const Case cases[] = {
        {1674, "0.1", 0, 0},      {1674, "0.0999", 413, 1674}, {1664, "0.05", 411, 1664},
        {1675, "0.149", 415, 1675}, {1667, "-0.01", 418, 1667},
    };
    for (const Case& c : cases) {
        ResetAppForTesting();
        if (c.message) S().OnMessage(c.message, [](Driver& d) { d.Click(fw::IDOK); });
        S().OnDialog("IDD_ABUTM_GEOMETRY", [&](Driver& d) {
            d.Type(c.field, c.value);
            Ok(d);
            EXPECT_EQ(d.IsOpen(), c.message != 0) << c.value;
            if (d.IsOpen()) {
                EXPECT_EQ(d.FocusId(), c.focus) << c.value;
                d.Click(fw::IDCANCEL);
            }
        });
        CAbutmGeometry dlg;
        dlg.DoModal();
    }
    // t = 0 with fh = 0.1 passes; t = fh = 0 is refused with the focus on OK.
    S().OnMessage(421, [](Driver& d) { d.Click(fw::IDOK); });
    S().OnDialog("IDD_ABUTM_GEOMETRY", [](Driver& d) {
        d.Type(1669, "0");
        d.Type(1676, "0");
        Ok(d);
        EXPECT_TRUE(d.IsOpen());
        EXPECT_EQ(d.FocusId(), fw::IDOK);
        d.Type(1676, "0.1");
        Ok(d);
    });
    CAbutmGeometry dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(theApp().m_abutT, 0.0);
}

TEST_F(AbutmentGeometry, LoadTooCloseOnlyWarnsHereAndTheAbutmentRefuses)
{
    CQzApp& app = theApp();
    app.m_designMethod = METHOD_AASHTO_2002;
    int warnings = 0;
    S().OnMessage(422, [&](Driver& d) {
        ++warnings;
        d.Click(fw::IDOK);
    }, fw::headless::Times::Always);
    S().OnDialog("IDD_WARNING19", [](Driver& d) { d.Click(fw::IDOK); });
    S().OnDialog("IDD_ABUTM_GEOMETRY", [](Driver& d) {
        d.Type(1677, "1.0"); // e = 1.45 - 0.2 - 0.5 = 0.75 m
        Ok(d);
    });
    S().OnDialog("IDD_BRIDGE_ABUTM", [&](Driver& d) {
        d.Click(1680);
        EXPECT_EQ(warnings, 1);
        Ok(d);
        EXPECT_EQ(warnings, 2);
        d.Click(fw::IDCANCEL);
        EXPECT_EQ(warnings, 3);
        EXPECT_TRUE(d.IsOpen());
        d.Click(1053); // load off
        d.Click(fw::IDCANCEL);
    });
    StandIn("CStriploadBridge");
    const int stripLoad = app.m_hasStripLoad;
    CBridgeAbutm dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDCANCEL);
    EXPECT_DOUBLE_EQ(app.m_abutFw, 1.0);
    EXPECT_DOUBLE_EQ(app.m_abutLoadDistance, 0.75);
    EXPECT_EQ(app.m_hasStripLoad, stripLoad); // the abutment was cancelled
}

TEST_F(AbutmentGeometry, ImperialDefaultsSumAndEnter)
{
    theApp().m_unitSystem = UNITS_IMPERIAL;
    S().OnDialog("IDD_ABUTM_GEOMETRY", [](Driver& d) {
        EXPECT_FALSE(d.IsVisible(1168)); // the h' option belongs to 2017-2020
        d.Click(1013);
        d.SetFocus(1674);
        d.Type(1674, "6.5617"); // 2 m
        d.SetFocus(1675);
        EXPECT_NEAR(std::stod(d.Text(1668)), 6.5617 + 0.656168, 1e-4);
        d.SetFocus(1677);
        d.PressEnter();
        EXPECT_EQ(d.FocusId(), 1674);
        d.Type(1674, "4.10105"); // 1.25 m again
        // e = (1.45 - 0.2 - 0.25) x 3.28084 = 3.28084 ft: not below 3.28, no warning.
        Ok(d);
    });
    CAbutmGeometry dlg;
    dlg.m_verticalLoad = 1;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_NEAR(theApp().m_abutD, 1.45, 1e-5);
    EXPECT_EQ(theApp().m_abutmentIgnoredInPae, 1); // Default sets it even while hidden
}

// The lines of the recorded drawing at a given y, horizontal ones.
bool HasRow(const fw::RecordingDC& dc, int y)
{
    return std::any_of(dc.Items().begin(), dc.Items().end(), [y](const fw::RecordedItem& i) {
        return i.kind == fw::ItemKind::Line && i.points[0].y == y && i.points[1].y == y;
    });
}

// An abutment of 1000 x 1000 pixels, H 4.5 and E 0.5 m, with both
// vertical loads and a dead surcharge.
structures::AbutmentPicture Abutment1000()
{
    structures::AbutmentPicture p;
    p.width = p.height = 1000;
    p.H = 4.5;
    p.E = 0.5;
    p.d = 1.45, p.bf = 1.25, p.b = 0.2, p.t = 0.5, p.fh = 0.1, p.fw = 0.5, p.hPrime = 1.5, p.e = 1.0;
    p.vertical = true;
    p.pvDead = p.pvLive = 50;
    p.dead = 10;
    return p;
}

TEST(AbutmentDrawing, PlacesAtTheirSizes)
{
    // 1000 x 1000, H 4.5 and E 0.5 m: s = 0.25 x 1000 / 5 = 50 px/m, origin
    // (530, 581); top of the wall 581 - 250 = 331, finished grade 581 - 25 = 556,
    // roadway 331 - 1.5 x 50 = 256; grid every 250 / 4 = 62.5 px.
    structures::AbutmentPicture p = Abutment1000();
    const structures::DrawingFrame f = structures::AbutmentFrame(1000, 1000, 5.0);
    EXPECT_DOUBLE_EQ(f.scale, 50.0);
    EXPECT_EQ(*structures::ToPixel(f, 0, 0), (fw::Point{530, 581}));
    fw::RecordingDC dc(fw::RecordingDC::DeviceInfo{1000, 1000});
    structures::DrawBridgeAbutment(dc, p);
    EXPECT_TRUE(HasRow(dc, 556));       // finished grade
    EXPECT_TRUE(HasRow(dc, 518));       // a grid row, 62.5 px above the base
    EXPECT_TRUE(HasRow(dc, 581 - 125));
    const auto soil = std::find_if(dc.Items().begin(), dc.Items().end(),
                                   [](const fw::RecordedItem& i) { return i.kind == fw::ItemKind::Polygon; });
    ASSERT_NE(soil, dc.Items().end());
    // (ox, oy), (ox, yT), (ox + d s, yT), (ox + d s, yR): d s = 72.5.
    EXPECT_EQ(soil->points[1], (fw::Point{530, 331}));
    EXPECT_EQ(soil->points[3], (fw::Point{602, 256}));
    const std::vector<std::string> texts = dc.Texts();
    for (const char* t : {"Uniform", "surcharge", "Vertical live load", "Vertical dead load", "Hd = 5.0", "0.50 m."})
        EXPECT_NE(std::find(texts.begin(), texts.end(), t), texts.end()) << t;
    dc.WriteSvg(kolv::test::OutputDir() + "/structures_abutment_1000.svg");

    // Half the size: every place halves (s 25, origin (265, 290), top 165).
    p.width = p.height = 500;
    fw::RecordingDC half(fw::RecordingDC::DeviceInfo{500, 500});
    structures::DrawBridgeAbutment(half, p);
    const auto soil2 = std::find_if(half.Items().begin(), half.Items().end(),
                                    [](const fw::RecordedItem& i) { return i.kind == fw::ItemKind::Polygon; });
    ASSERT_NE(soil2, half.Items().end());
    EXPECT_EQ(soil2->points[1], (fw::Point{265, 165}));
}

// A stored value near the file's limits puts a part of the drawing far off
// the window (a plate 1e15 m thick: 5e16 pixels above it). It is drawn
// clamped, on the side the value puts it: a coordinate beyond the integers
// became INT_MIN whichever side it lay on (a plate far below was drawn far
// above), and the plate's arrows, begun two pixels above a plate at
// INT_MIN, wrapped round to far below.
TEST(AbutmentDrawing, ValuesNearTheFileLimitsAreDrawnOnTheirSide)
{
    using Picture = structures::AbutmentPicture;
    struct Case {
        const char* name;
        double Picture::*field;
        double value;
        bool vertical; // the value moves parts up or down, else left or right
        int side;      // where it moves them: -1 up or left, +1 down or right
    };
    const Case cases[] = {
        {"t", &Picture::t, 1e15, true, -1},   {"t", &Picture::t, -1e15, true, 1},      {"fh", &Picture::fh, 1e15, true, -1},
        {"hPrime", &Picture::hPrime, 1e15, true, -1}, {"d", &Picture::d, 1e15, false, 1}, {"e", &Picture::e, -1e15, false, -1},
        {"bf", &Picture::bf, 1e15, false, -1}, {"fw", &Picture::fw, -1e15, false, 1},
    };
    constexpr double kFar = 1e6; // pixels: far beyond the 1000 x 1000 window
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " = " + std::to_string(c.value));
        Picture p = Abutment1000();
        p.horizontal = true;
        p.ph = 5;
        p.*c.field = c.value;
        fw::RecordingDC dc(fw::RecordingDC::DeviceInfo{1000, 1000});
        structures::DrawBridgeAbutment(dc, p);
        int farOnItsSide = 0, farOnTheOther = 0;
        for (const fw::RecordedItem& i : dc.Items()) {
            std::vector<fw::Point> places = i.points;
            places.insert(places.end(), {{i.rect.left, i.rect.top}, {i.rect.right, i.rect.bottom}});
            for (const fw::Point& at : places) {
                const double v = c.side * static_cast<double>(c.vertical ? at.y : at.x);
                farOnItsSide += v > kFar;
                farOnTheOther += v < -kFar;
            }
        }
        EXPECT_GT(farOnItsSide, 0);
        EXPECT_EQ(farOnTheOther, 0);
    }
}

TEST(AbutmentDrawing, PilesAndNoScale)
{
    structures::AbutmentPicture p;
    p.width = 1000;
    p.height = 1000;
    p.piles = true;
    p.vertical = true;
    p.pvDead = p.pvLive = 50;
    // H + E = 0: only the embedment value and the pile note, no geometry.
    fw::RecordingDC dc(fw::RecordingDC::DeviceInfo{1000, 1000});
    structures::DrawBridgeAbutment(dc, p);
    for (const fw::RecordedItem& i : dc.Items()) EXPECT_EQ(i.kind, fw::ItemKind::Text);
    const std::vector<std::string> texts = dc.Texts();
    EXPECT_EQ(texts.size(), 6u);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Vertical dead load"), 0);
}

} // namespace
