// The kit the structure dialogs share: the frame of the drawings and the
// read-out, the guarded marks, and the shared controls driven through a
// small dialog with one height and the two surcharges (the back-to-back
// row of the table: k 0.25, origin (0.58, 0.55)).

#include "structures/StructureDialog.h"
#include "structures/StructureDrawing.h"
#include "structures/StructureFixture.h"

#include "framework/gfx/RecordingDC.h"
#include "framework/ui/DialogTemplate.h"
#include "framework/ui/Ids.h"
#include "state/CQzApp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using namespace structurestest;

namespace layout {
using enum fw::ControlKind;
using namespace fw::st;
const fw::ControlTemplate kControls[] = {
    {2401, Static, "Height,  H", {8, 10, 70, 8}},
    {1022, Edit, "", {80, 8, 44, 12}},
    {2411, Static, "Dead load surcharge", {8, 30, 76, 8}},
    {1052, Edit, "", {86, 28, 44, 12}},
    {1787, Static, "", {134, 30, 40, 8}},
    {2412, Static, "Live load surcharge", {8, 46, 76, 8}},
    {1786, Edit, "", {86, 44, 44, 12}},
    {1682, Static, "", {134, 46, 40, 8}},
    {1225, Button, "&E", {236, 60, 22, 14}},
    {2156, Button, "LS?", {170, 44, 22, 14}},
    {1053, CheckBox, "Strip  Load,  P v", {10, 80, 110, 10}, Auto},
    {1142, Button, "View / Modify", {170, 78, 60, 13}},
    {1054, CheckBox, "Isolated  Load,  P v '", {10, 94, 110, 10}, Auto},
    {1143, Button, "View / Modify", {170, 92, 60, 13}},
    {1055, CheckBox, "Point  Load,    P v '", {10, 108, 110, 10}, Auto},
    {1144, Button, "View / Modify", {170, 106, 60, 13}},
    {1056, CheckBox, "Horizontal  Load,  P h", {10, 122, 110, 10}, Auto},
    {1145, Button, "View / Modify", {170, 120, 60, 13}},
    {1168, Radio, "Considered in calculating Tmax for pullout, strength and connection", {14, 140, 300, 10},
     Auto | Group},
    {1169, Radio, "Ignored in calculating Tmax", {14, 151, 300, 10}, Auto},
    {1085, Radio, "Considered in calculating Tmax for strength and connection; ignored in pullout",
     {14, 162, 300, 10}, Auto},
    {1013, Button, "&Default", {8, 184, 50, 14}},
    {2098, PictureButton, "TRUNCATE", {64, 184, 50, 14}},
    {1857, PictureButton, "CALCULATOR", {120, 184, 50, 14}},
    {fw::IDOK, DefButton, "&OK", {200, 184, 56, 14}},
    {fw::IDCANCEL, Button, "&Cancel", {262, 184, 56, 14}},
    {2346, Static, "IDD_KIT", {330, 188, 40, 8}},
    {2334, Static, "", {380, 188, 60, 8}},
    {2335, Static, "", {444, 188, 60, 8}},
};
const fw::DialogTemplate kTemplate{9999, "IDD_KIT", "Kit", {0, 0, 520, 204}, {"MS Sans Serif", 8}, kControls};
} // namespace layout

// H in 1022 drawn over H + E as a rectangle 1 unit wide.
class KitDialog : public structures::StructureDialog {
public:
    KitDialog() : StructureDialog(layout::kTemplate, structures::kBackToBackControls)
    {
        CQzApp& app = theApp();
        using Q = input::Quantity;
        BindNumber(1022, m_height, Q::Length, &app.m_b2bH);
        BindNumber(1052, m_dead, Q::Pressure, &app.m_b2bDeadSurcharge);
        BindNumber(1786, m_live, Q::Pressure, &app.m_b2bLiveSurcharge);
        m_loads = {theApp().m_b2bHasStripLoad, theApp().m_b2bHasIsolatedLoad, theApp().m_b2bHasPointLoad,
                   theApp().m_b2bHasHorizontalLoad};
        SetTruncated({&m_height, &m_dead, &m_live});
        SetEnterChain({1022, 1052, 1786});
    }
    void OnOK() override
    {
        if (!OkPasses()) return;
        StoreNumbers();
        theApp().m_liveLoadTmaxOption = m_liveTmaxOption;
        EndDialog(fw::IDOK);
    }
    double m_height = 0, m_dead = 0, m_live = 0;
    int defaults = 0;

protected:
    void ApplyDefaults() override
    {
        ++defaults;
        m_height = 4.5;
        m_dead = m_live = 0.0;
        m_loads = {};
    }
    double DrawingSpan() const override { return m_height + EmbedmentShown(); }
    void Draw(fw::DC& dc, const structures::DrawingFrame& f) override
    {
        const double e = EmbedmentShown();
        const double box[] = {0, -e, 1, -e, 1, m_height, 0, m_height};
        structures::Outline(dc, f, box);
    }
    double EmbedmentHeight() const override { return m_height; }
};

class StructureKit : public structurestest::StructureFixture {
protected:
    void SetUp() override
    {
        StructureFixture::SetUp();
        theApp().m_b2bH = 4.5;
        theApp().m_embedment = 0.5;
    }
};

TEST(StructureDrawing, ReadoutInTheFrameOfTheDrawing)
{
    // Back-to-back, client 1000 x 600, H 4.5 m and E 0.5 m: s = 0.25 x 600 / 5.0
    // = 30 px/m, origin (0.58 x 1000, 0.55 x 600) = (580, 330). The pointer at
    // (610, 300) is 30 px right of and 30 px above the origin: X = Y = 1.00 m.
    const structures::DrawingFrame f = structures::MakeFrame(1000, 600, 0.25, 5.0, 0.58, 0.55);
    ASSERT_TRUE(f.valid);
    EXPECT_DOUBLE_EQ(f.scale, 30.0);
    struct Case {
        int x, y;
        bool imperial;
        const char* rx;
        const char* ry;
    };
    const Case cases[] = {
        {610, 300, false, "X = 1.00 m.", "Y = 1.00 m."},
        {610, 300, true, "X = 1.00 ft.", "Y = 1.00 ft."},
        {400, 300, false, "X = N/A", "Y = N/A"},   // left of floor(0.43 w) = 430
        {430, 300, false, "X = N/A", "Y = N/A"},   // the bounds are exclusive
        {431, 300, false, "X = -4.97 m.", "Y = 1.00 m."},
        {610, 450, false, "X = N/A", "Y = N/A"},   // floor(0.75 h) = 450
        {610, 0, false, "X = N/A", "Y = N/A"},
        {1000, 300, false, "X = N/A", "Y = N/A"},
    };
    for (const Case& c : cases) {
        const structures::Readout r = structures::ReadoutAt(f, c.x, c.y, c.imperial);
        EXPECT_EQ(r.x, c.rx) << c.x << "," << c.y;
        EXPECT_EQ(r.y, c.ry) << c.x << "," << c.y;
    }
}

TEST(StructureDrawing, NoScaleReadsNotApplicableAndDrawsNothing)
{
    // H + E = 0, a span that is not a number, and the frame before the first paint.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const structures::DrawingFrame frames[] = {
        structures::MakeFrame(1000, 600, 0.25, 0.0, 0.58, 0.55),
        structures::MakeFrame(1000, 600, 0.25, -1.0, 0.58, 0.55),
        structures::MakeFrame(1000, 600, 0.25, nan, 0.58, 0.55),
        structures::MakeFrame(0, 0, 0.25, 5.0, 0.58, 0.55),
    };
    for (const auto& f : frames) {
        EXPECT_FALSE(f.valid);
        const structures::Readout r = structures::ReadoutAt(f, 610, 300, false);
        EXPECT_EQ(r.x, "X = N/A");
        EXPECT_EQ(r.y, "Y = N/A");
        fw::RecordingDC dc;
        structures::Segment(dc, f, 0, 0, 1, 1);
        const double box[] = {0, 0, 1, 0, 1, 1};
        structures::Outline(dc, f, box);
        structures::Grid(dc, f.originX, f.originY, {f.scale, -1, 8, -1, 10, 0, 100, 5, 100});
        EXPECT_TRUE(dc.Items().empty());
    }
    // A point that is not finite leaves its polygon out; the others draw.
    const structures::DrawingFrame f = structures::MakeFrame(1000, 600, 0.25, 5.0, 0.58, 0.55);
    fw::RecordingDC dc;
    const double bad[] = {0, 0, nan, 0, 1, 1};
    structures::Outline(dc, f, bad);
    EXPECT_TRUE(dc.Items().empty());
    structures::Segment(dc, f, 0, 0, 1, 1);
    ASSERT_EQ(dc.Items().size(), 1u);
    // (0, 0) -> (580, 330); (1, 1) -> (610, 300).
    EXPECT_EQ(dc.Items()[0].points[0], (fw::Point{580, 330}));
    EXPECT_EQ(dc.Items()[0].points[1], (fw::Point{610, 300}));
}

TEST(StructureDrawing, SlopesCutAtTheEdgeWithoutAZeroRun)
{
    struct Case {
        double angle, top, edge, x, y;
    };
    // From (0, 0): 45 deg up to 2 reaches (2, 2); with the edge at 1.5 it is cut
    // at (1.5, 1.5); a level slope, or a top not above the start, runs level to
    // the edge; 60 deg reaches 2 at 2 / tan 60 = 1.1547.
    const Case cases[] = {
        {45.0, 2.0, 10.0, 2.0, 2.0}, {45.0, 2.0, 1.5, 1.5, 1.5}, {0.0, 2.0, 10.0, 10.0, 0.0},
        {30.0, 0.0, 10.0, 10.0, 0.0}, {60.0, 2.0, 10.0, 1.1547005, 2.0},
    };
    for (const Case& c : cases) {
        const structures::SlopeEnd e = structures::SlopeTo(0.0, 0.0, c.angle, c.top, c.edge);
        // 1e-6: the program's angle factor is a little above pi / 180.
        EXPECT_NEAR(e.x, c.x, 1e-6) << c.angle;
        EXPECT_NEAR(e.y, c.y, 1e-6) << c.angle;
    }
}

TEST_F(StructureKit, ReadoutFollowsThePointerAndReadsQuietly)
{
    S().OnDialog("IDD_KIT", [&](Driver& d) {
        d.Resize(1000, 600);
        d.MouseMove(610, 300);
        EXPECT_EQ(d.Text(2334), "X = 1.00 m.");
        EXPECT_EQ(d.Text(2335), "Y = 1.00 m.");
        d.MouseMove(400, 300);
        EXPECT_EQ(d.Text(2334), "X = N/A");
        // A field holding no number: the read-out keeps the last H and asks
        // nothing (an unscripted "Enter a number." would fail the test).
        d.Type(1022, "4.5x");
        d.MouseMove(610, 300);
        EXPECT_EQ(d.Text(2334), "X = 1.00 m.");
        EXPECT_EQ(d.Text(1022), "4.5x");
        d.Type(1022, "0");
        d.MouseMove(610, 300);
        // H 0 and E 0.5: 0.25 x 600 / 0.5 = 300 px/m, 30 px right of the origin.
        EXPECT_EQ(d.Text(2334), "X = 0.10 m.");
        d.Click(fw::IDCANCEL);
    });
    KitDialog dlg;
    dlg.DoModal();
}

TEST_F(StructureKit, ReadoutWithNothingToScaleIsNotApplicable)
{
    theApp().m_b2bH = 0.0;
    theApp().m_embedment = 0.0;
    S().OnDialog("IDD_KIT", [&](Driver& d) {
        d.Resize(1000, 600);
        d.MouseMove(610, 300);
        EXPECT_EQ(d.Text(2334), "X = N/A");
        EXPECT_EQ(d.Text(2335), "Y = N/A");
        d.Click(fw::IDCANCEL);
    });
    KitDialog dlg;
    dlg.DoModal();
}

TEST_F(StructureKit, TruncateRoundsHalfAwayFromZeroAndWritesNothing)
{
    struct Case {
        const char* typed;
        const char* shown;
    };
    // 1.23456 + 0.0005 = 1.23506 -> 1.235; 1.2344 -> 1.234; a negative value
    // is rounded as its magnitude: -1.2344 -> -1.234, -5 stays -5.
    const Case cases[] = {{"1.23456", "1.235"}, {"1.2344", "1.234"}, {"-1.2344", "-1.234"}, {"-5", "-5"}};
    for (const Case& c : cases) {
        S().OnDialog("IDD_KIT", [&](Driver& d) {
            d.Type(1052, c.typed);
            d.Click(2098);
            EXPECT_EQ(std::stod(d.Text(1052)), std::stod(c.shown)) << c.typed;
            d.Click(fw::IDCANCEL);
        });
        KitDialog dlg;
        dlg.DoModal();
        EXPECT_EQ(theApp().m_b2bDeadSurcharge, 0.0);
    }
}

TEST_F(StructureKit, LoadBoxesOpenTheirDialogOnlyWhenChecked)
{
    StandIn("CStripload", fw::IDCANCEL);
    StandIn("CHorizontalLoad", fw::IDOK);
    theApp().m_b2bHasHorizontalLoad = 1;
    S().OnDialog("IDD_KIT", [&](Driver& d) {
        EXPECT_FALSE(d.IsEnabled(1142)); // opened with the flag 0
        EXPECT_TRUE(d.IsEnabled(1145));
        d.Click(1053);
        // A cancelled load dialog leaves the box checked and View / Modify on.
        EXPECT_EQ(d.IsChecked(1053), 1);
        EXPECT_TRUE(d.IsEnabled(1142));
        d.Click(1053); // unchecking opens nothing
        EXPECT_EQ(d.IsChecked(1053), 0);
        EXPECT_FALSE(d.IsEnabled(1142));
        d.Click(1145); // View / Modify opens whatever the box
        // Default clears the flags and leaves the buttons as they were.
        d.Click(1013);
        EXPECT_EQ(d.IsChecked(1056), 0);
        EXPECT_TRUE(d.IsEnabled(1145));
        d.Click(fw::IDCANCEL);
    });
    KitDialog dlg;
    dlg.DoModal();
    EXPECT_EQ(opened, (std::vector<std::string>{"CStripload", "CHorizontalLoad"}));
    EXPECT_EQ(dlg.defaults, 1);
}

TEST_F(StructureKit, IgnoringTheLiveLoadShowsTheNoteAtEveryClick)
{
    int notes = 0;
    std::string caption;
    S().OnMessage(1, [&](Driver& d) {
        ++notes;
        caption = d.Window().GetWindowText();
        d.Click(fw::IDOK);
    }, fw::headless::Times::Always);
    theApp().m_designMethod = METHOD_AASHTO_2007;
    S().OnDialog("IDD_KIT", [&](Driver& d) {
        EXPECT_TRUE(d.IsVisible(2156)); // LS? under methods 3 to 6
        d.Type(1022, "6.25"); // typed, not yet read: the radios keep it
        d.Click(1169);
        d.Click(1169);
        EXPECT_EQ(d.Text(1022), "6.25");
        d.Click(1168); // the first shows nothing
        d.Click(1085);
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
    });
    KitDialog dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(notes, 3);
    EXPECT_EQ(caption, "  N O T E");
    EXPECT_EQ(theApp().m_liveLoadTmaxOption, LIVE_TMAX_NOT_PULLOUT);
    EXPECT_DOUBLE_EQ(theApp().m_b2bH, 6.25);
}

TEST_F(StructureKit, EnterMovesAlongTheChainAndStoresNothing)
{
    theApp().m_designMethod = METHOD_AASHTO_2002;
    theApp().m_unitSystem = UNITS_IMPERIAL;
    S().OnDialog("IDD_KIT", [&](Driver& d) {
        EXPECT_FALSE(d.IsVisible(2156)); // no LS? under methods 0 to 2
        EXPECT_EQ(d.Text(1787), "[lb/ft \u00b2]");
        d.SetFocus(1022);
        d.PressEnter();
        EXPECT_EQ(d.FocusId(), 1052);
        EXPECT_TRUE(d.IsOpen());
        EXPECT_FALSE(Modified());
        d.Type(1022, "16.4042"); // ft: 5 m
        d.SetFocus(fw::IDOK);
        d.PressEnter();
    });
    KitDialog dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_NEAR(theApp().m_b2bH, 5.0, 1e-5);
    EXPECT_TRUE(Modified()); // OK stored a change
}

} // namespace

namespace {

TEST(StructureDrawing, FrontGroundOfTheFoundationOutline)
{
    // Base at (530, 581), finished grade 25 px above it (556), a = 44 px,
    // drawing area from x 460 to 1000.
    struct Case {
        structures::FrontGround g;
        fw::Point p20, p21, p22;
    };
    const Case cases[] = {
        // Methods 0 to 4, 2H:1V: the surface falls a/2 = 22 px to the left edge.
        {{2, FRONT_SLOPE_2H_1V}, {530, 556}, {460, 578}, {460, 578}},
        {{4, FRONT_SLOPE_3H_2V}, {530, 556}, {460, 585}, {460, 585}}, // 2a/3 = 29.3
        // Methods 5 and 6, level.
        {{5, 0, 0, 20, 30, 45}, {460, 556}, {460, 556}, {460, 556}},
        // Bench 20 px, slope 30 px at 45 deg: run 30, all inside.
        {{5, 0, 1, 20, 30, 45}, {510, 556}, {480, 586}, {460, 586}},
        // At 20 deg the run of 82.4 px passes the edge: cut at 30 x 50 / 82.4 = 18.2 px.
        {{6, 0, 1, 20, 30, 20}, {510, 556}, {460, 574}, {460, 556}},
        // A bench wider than the space left of the face stays level to the edge.
        {{5, 0, 1, 100, 30, 45}, {460, 556}, {460, 556}, {460, 586}},
        // A slope of no angle has no run: level, no division.
        {{5, 0, 1, 20, 30, 0}, {460, 556}, {460, 556}, {460, 556}},
    };
    for (const Case& c : cases) {
        const std::vector<fw::Point> p = structures::FoundationOutline(530, 581, 25, 44.0, 460, 1000, c.g);
        ASSERT_EQ(p.size(), 22u);
        EXPECT_EQ(p[0], (fw::Point{460, 601}));
        EXPECT_EQ(p[17], (fw::Point{530, 581}));
        EXPECT_EQ(p[18], (fw::Point{530, 556}));
        EXPECT_EQ(p[19], c.p20) << c.g.designMethod << " " << c.g.angleDeg;
        EXPECT_EQ(p[20], c.p21) << c.g.designMethod << " " << c.g.angleDeg;
        EXPECT_EQ(p[21], c.p22) << c.g.designMethod << " " << c.g.angleDeg;
    }
}

} // namespace
