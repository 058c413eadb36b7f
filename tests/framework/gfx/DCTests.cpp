// The device context's state and mapping, seen through the recording device.

#include "framework/gfx/RecordingDC.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace fw {
namespace {

// Describes a printer page of 4800 x 6300 pixels, which at 600 dpi is 8 by 10.5 inches.
RecordingDC::DeviceInfo Printer600()
{
    RecordingDC::DeviceInfo info;
    info.width = 4800;
    info.height = 6300;
    info.dpiX = info.dpiY = 600;
    return info;
}

TEST(DCMapping, TwipsAtPrinterResolutionWithOrigins)
{
    RecordingDC dc(Printer600());
    dc.SetMapMode(MapMode::Twips);
    // The viewport origin is added after scaling: x is 600 + 100 = 700, and y is 1200 + 50 = 1250,
    // as -2880 twips lie two inches down.
    dc.SetViewportOrg(100, 50);
    // 1440 twips are one inch, 600 pixels; y goes up.
    EXPECT_EQ(dc.LPtoDP(Point{1440, -2880}), (Point{700, 1250}));
    EXPECT_EQ(dc.DPtoLP(Point{700, 1250}), (Point{1440, -2880}));
    // The window origin is subtracted before scaling: x is (1440 - 720) * 600 / 1440 + 100 = 400,
    // and y is 1440 twips down, 600 + 50 = 650.
    dc.SetWindowOrg(720, -1440);
    EXPECT_EQ(dc.LPtoDP(Point{1440, -2880}), (Point{400, 650}));
    // A size is only scaled; neither origin takes part in it.
    EXPECT_EQ(dc.LPtoDP(Size{1440, -2880}), (Size{600, 1200}));
    EXPECT_EQ(dc.GetWindowExt(), (Size{1440, 1440}));
    // The two extents hold the scale as a ratio, 600 pixels to 1440 twips. The minus sign is what
    // makes y go up.
    EXPECT_EQ(dc.GetViewportExt(), (Size{600, -600}));
}

TEST(DCMapping, FixedModesByTheirUnits)
{
    struct Case {
        MapMode mode;
        int logical;    // one inch in logical units
    };
    const Case cases[] = {{MapMode::LoMetric, 254}, {MapMode::HiMetric, 2540}, {MapMode::LoEnglish, 100},
                          {MapMode::HiEnglish, 1000}, {MapMode::Twips, 1440}};
    for (const Case& c : cases) {
        RecordingDC dc(Printer600());
        dc.SetMapMode(c.mode);
        // One inch right and one inch down must give 600 pixels each way, whichever unit the mode
        // uses.
        EXPECT_EQ(dc.LPtoDP(Point{c.logical, -c.logical}), (Point{600, 600})) << static_cast<int>(c.mode);
    }
    RecordingDC dc;
    dc.SetMapMode(MapMode::Text);
    dc.SetViewportOrg(10, 20);
    // In text mode a unit is a pixel and y goes down, so only the origin is added.
    EXPECT_EQ(dc.LPtoDP(Point{5, 5}), (Point{15, 25}));
}

TEST(DCMapping, IsotropicKeepsOneScaleAndAnisotropicDoesNot)
{
    RecordingDC dc;
    dc.SetMapMode(MapMode::Isotropic);
    // The extents ask for 4 pixels a unit across and 2 down. Isotropic mode settles on 2, so the
    // viewport width of 400 becomes 200.
    dc.SetWindowExt(100, 100);
    dc.SetViewportExt(400, -200);
    // The larger scale shrinks to the smaller one, sign kept.
    EXPECT_EQ(dc.GetViewportExt(), (Size{200, -200}));
    EXPECT_EQ(dc.LPtoDP(Point{100, 100}), (Point{200, -200}));

    dc.SetMapMode(MapMode::Anisotropic);
    dc.SetWindowExt(100, 100);
    dc.SetViewportExt(400, -200);
    EXPECT_EQ(dc.LPtoDP(Point{100, 100}), (Point{400, -200}));
    // A zero extent is refused rather than divided by.
    dc.SetWindowExt(0, 5);
    // The whole call is ignored, the valid height of 5 included.
    EXPECT_EQ(dc.GetWindowExt(), (Size{100, 100}));
    // Extents are fixed outside the two scalable modes.
    dc.SetMapMode(MapMode::Text);
    dc.SetWindowExt(7, 7);
    // Text mode reports its own 1 x 1 extents, neither the new 7 x 7 nor the earlier 100 x 100.
    EXPECT_EQ(dc.GetWindowExt(), (Size{1, 1}));
}

TEST(DCClamping, FarStandInPointsAndNaNRecordClampedInts)
{
    RecordingDC dc;
    // 1e8 is inside the drawable range and passes unchanged, while -1e12 is held at the limit.
    // Converting such a double straight to int would be undefined behaviour.
    dc.MoveTo(Pt(1e8, -1e12));
    dc.LineTo(Pt(std::numeric_limits<double>::quiet_NaN(), 5.9));
    dc.LineTo(Pt(std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()));
    // Moving records nothing; the two lines each carry their own start and end points.
    ASSERT_EQ(dc.Count(ItemKind::Line), 2);
    const int far = static_cast<int>(kMaxCoordinate);
    EXPECT_EQ(dc.Items()[0].points[0], (Point{100000000, -far}));
    // NaN becomes 0, and 5.9 loses its fraction, giving 5 and not 6.
    EXPECT_EQ(dc.Items()[0].points[1], (Point{0, 5}));
    EXPECT_EQ(dc.Items()[1].points[1], (Point{far, -far}));
    // A coordinate taken to the nearest pixel (halves away from zero) is
    // held in the same range, and a few pixels beside it still fit an int.
    EXPECT_EQ(RoundCoord(-2.5), -3);
    EXPECT_EQ(RoundCoord(2.49), 2);
    EXPECT_EQ(RoundCoord(-1e300), -far);
    EXPECT_EQ(RoundCoord(std::numeric_limits<double>::quiet_NaN()), 0);
    // Leaves room for eight times the limit in an int, so adding a pen width or a small offset to
    // a clamped coordinate cannot overflow.
    EXPECT_LT(far, std::numeric_limits<int>::max() / 8);

    // A mapping that multiplies a far point stays within the drawable range too.
    dc.SetMapMode(MapMode::Anisotropic);
    dc.SetWindowExt(1, 1);
    dc.SetViewportExt(1000000, -1000000);
    // The far point times a million does not fit an int, so the mapping has to use a wider type
    // and clamp after adding the origin. The flipped y scale sends the point (far, far) to (far,
    // -far).
    dc.SetViewportOrg(far, far);
    dc.MoveTo(far, far);
    dc.LineTo(-far, -far);
    const RecordedItem& big = dc.Items().back();
    EXPECT_EQ(big.points[0], (Point{far, -far}));
    EXPECT_EQ(big.points[1], (Point{-far, far}));

    // Pens and fonts scaled past any sensible size stay finite, and dump.
    dc.SelectPen(Pen{PenStyle::Dash, 1, kBlack});
    // The smallest int has no positive counterpart, so taking the size of this height within an
    // int would overflow.
    dc.SelectFont(Font{"Arial", std::numeric_limits<int>::min()});
    dc.TextOut(0, 0, "x");
    dc.SelectFont(dc.PointFont(std::numeric_limits<int>::max(), "Arial"));
    dc.SetTextAlign(TA_CENTER | TA_BOTTOM);
    dc.TextOut(far, -far, "far");
    EXPECT_EQ(dc.Items().back().pen.width, 1000000); // one logical unit of a million pixels
    EXPECT_LE(dc.Items().back().font.emPixels, kMaxCoordinate);
    EXPECT_FALSE(dc.ToSvg().empty());
}

TEST(DCPens, WidthsInDevicePixelsAndStyledWidePensDrawSolid)
{
    RecordingDC dc(Printer600());
    dc.SetMapMode(MapMode::Twips);
    // A case gives a logical pen and the width and style expected on the device. A styled pen
    // keeps its pattern at one pixel; at 20 twips it is 8 pixels wide and turns solid. A null pen
    // is recorded with width 0.
    struct Case {
        Pen pen;
        int width;
        PenStyle style;
    };
    const Case cases[] = {
        {Pen{PenStyle::Solid, 0, kBlack}, 1, PenStyle::Solid},
        {Pen{PenStyle::Solid, 1, kBlack}, 1, PenStyle::Solid},   // under a pixel, still one
        {Pen{PenStyle::Solid, 20, kBlack}, 8, PenStyle::Solid},  // 1 pt at 600 dpi = 8.33 px
        {Pen{PenStyle::Dash, 0, kBlack}, 1, PenStyle::Dash},
        {Pen{PenStyle::Dot, 1, kBlack}, 1, PenStyle::Dot},
        {Pen{PenStyle::DashDot, 20, kBlack}, 8, PenStyle::Solid},
        {Pen{PenStyle::Null, 20, kBlack}, 0, PenStyle::Null},
    };
    for (const Case& c : cases) {
        // The pen is converted for the recorded line, so something has to be drawn before its
        // device width can be read.
        dc.SelectPen(c.pen);
        dc.MoveTo(0, 0);
        dc.LineTo(100, 100);
        EXPECT_EQ(dc.Items().back().pen.width, c.width) << c.pen.width;
        EXPECT_EQ(dc.Items().back().pen.style, c.style) << c.pen.width;
    }
}

TEST(DCState, SaveAndRestoreBringBackPenFontMappingAndClip)
{
    RecordingDC dc;
    const Pen red{PenStyle::Solid, 2, RGB(255, 0, 0)};
    const Font arial{"Arial", -12};
    dc.SelectPen(red);
    dc.SelectFont(arial);
    dc.SetTextAlign(TA_RIGHT | TA_BASELINE);
    // Saved states are numbered from 1, and the number can be handed to RestoreDC later.
    const int first = dc.SaveDC();
    EXPECT_EQ(first, 1);

    // Everything saved above is now changed, so a part forgotten by the restore would show below.
    dc.SelectPen(Pen{PenStyle::Dash, 0, kBlack});
    dc.SelectFont(Font{"Times New Roman", -30, FW_BOLD});
    dc.SetMapMode(MapMode::Twips);
    dc.SetViewportOrg(40, 40);
    dc.IntersectClipRect(Rect{0, 0, 1440, -1440});
    dc.MoveTo(300, 300);
    EXPECT_EQ(dc.SaveDC(), 2);
    dc.SetMapMode(MapMode::LoMetric);

    // -1 means the most recent save. It undoes only the change to LoMetric and returns to the
    // twips state saved as number 2.
    EXPECT_TRUE(dc.RestoreDC(-1));
    EXPECT_EQ(dc.GetMapMode(), MapMode::Twips);
    EXPECT_TRUE(dc.RestoreDC(first));
    EXPECT_EQ(dc.CurrentPen(), red);
    EXPECT_EQ(dc.CurrentFont(), arial);
    EXPECT_EQ(dc.GetTextAlign(), TA_RIGHT | TA_BASELINE);
    EXPECT_EQ(dc.GetMapMode(), MapMode::Text);
    EXPECT_EQ(dc.GetViewportOrg(), (Point{0, 0}));
    // The current position is part of the saved state too, so the move to (300, 300) is undone.
    EXPECT_EQ(dc.GetCurrentPosition(), (Point{0, 0}));
    EXPECT_EQ(dc.LPtoDP(Point{10, 10}), (Point{10, 10}));
    // The clip is seen only on recorded items, so a line is drawn to show that it is gone.
    dc.LineTo(5, 5);
    EXPECT_FALSE(dc.Items().back().clipped);

    // Nothing left to restore, and 0 never names a state.
    EXPECT_FALSE(dc.RestoreDC(-1));
    // A restore uses up the state it returns to, so the old number is no longer valid.
    EXPECT_FALSE(dc.RestoreDC(first));
    EXPECT_FALSE(dc.RestoreDC(0));
}

TEST(DCState, RestoringAnOuterLevelDropsTheInnerOnes)
{
    RecordingDC dc;
    dc.SaveDC();
    dc.SetTextColor(RGB(1, 2, 3));
    dc.SaveDC();
    dc.SaveDC();
    // Going back to state 2 drops both 3 and 2. That is why the same number fails the second time,
    // while state 1, saved before the colour changed, still works.
    EXPECT_TRUE(dc.RestoreDC(2));
    EXPECT_EQ(dc.GetTextColor(), RGB(1, 2, 3));
    EXPECT_FALSE(dc.RestoreDC(2));
    EXPECT_TRUE(dc.RestoreDC(1));
    EXPECT_EQ(dc.GetTextColor(), kBlack);
}

TEST(DCClip, KeptInDeviceUnitsAndIntersected)
{
    RecordingDC dc;
    dc.SetMapMode(MapMode::Twips); // 96 dpi: 15 twips a pixel
    dc.IntersectClipRect(Rect{0, 0, 1440, -1440});
    // At 15 twips a pixel the first rectangle covers 0 to 96 and this one 48 to 192, so 48 to 96
    // is left on both axes.
    dc.IntersectClipRect(Rect{720, -720, 2880, -2880});
    // The mapping may change afterwards; the clip stays where it was.
    dc.SetMapMode(MapMode::Text);
    // The rectangle lies outside the clip but is still recorded; the device notes the clip with
    // the item and leaves the drawing in.
    dc.Rectangle(0, 0, 10, 10);
    const RecordedItem& clipped = dc.Items().back();
    ASSERT_TRUE(clipped.clipped);
    EXPECT_EQ(clipped.clip, (Rect{48, 48, 96, 96}));

    // Disjoint rectangles leave an empty clip, not an inverted one.
    dc.IntersectClipRect(Rect{200, 200, 300, 300});
    dc.Rectangle(0, 0, 10, 10);
    EXPECT_TRUE(dc.Items().back().clip.IsEmpty());
    EXPECT_GE(dc.Items().back().clip.Width(), 0);

    const Rect r{1, 2, 3, 4};
    // Selecting replaces the clip. Intersecting with the empty one left above could never give a
    // usable area again.
    dc.SelectClipRect(&r);
    dc.Rectangle(0, 0, 10, 10);
    EXPECT_EQ(dc.Items().back().clip, r);
    // Null removes the clip altogether, which is not the same as an empty clip that hides
    // everything.
    dc.SelectClipRect(nullptr);
    dc.Rectangle(0, 0, 10, 10);
    EXPECT_FALSE(dc.Items().back().clipped);
}

// Arc(0, 0, 100, 100) with radials to the right (3 o'clock) and to the top
// (12 o'clock): counter-clockwise on screen that is the upper right quarter.
TEST(DCArc, CounterClockwiseOnTheDeviceInTextAndTwips)
{
    // The points (x3, y3) and (x4, y4) give the directions from the centre in which the arc starts
    // and ends. The expected angles are in degrees, from 0 at 3 o'clock, growing counter-clockwise
    // on the screen.
    struct Case {
        const char* what;
        MapMode mode;
        int l, t, r, b, x3, y3, x4, y4;
        bool pie;
        double start, sweep;
    };
    // With the centre at (48, 48), the bottom-left pie starts at (0, 48), 180 degrees, and ends at
    // (48, 96), 270 degrees, a sweep of 90. The points need not lie on the ellipse: (96, 48) and
    // (200, 48) share one direction, and equal directions mean a full turn, not an empty arc.
    const Case cases[] = {
        {"text, right to top", MapMode::Text, 0, 0, 96, 96, 96, 48, 48, 0, false, 0, 90},
        {"text, top to right", MapMode::Text, 0, 0, 96, 96, 48, 0, 96, 48, false, 90, 270},
        {"text, bottom-left pie", MapMode::Text, 0, 0, 96, 96, 0, 48, 48, 96, true, 180, 90},
        {"text, same radial", MapMode::Text, 0, 0, 96, 96, 96, 48, 200, 48, false, 0, 360},
        // y up: (1440, -720) is right of the centre, (720, 0) above it.
        {"twips, right to top", MapMode::Twips, 0, 0, 1440, -1440, 1440, -720, 720, 0, false, 0, 90},
        {"twips, top to right", MapMode::Twips, 0, 0, 1440, -1440, 720, 0, 1440, -720, true, 90, 270},
    };
    for (const Case& c : cases) {
        RecordingDC dc;
        dc.SetMapMode(c.mode);
        if (c.pie) dc.Pie(c.l, c.t, c.r, c.b, c.x3, c.y3, c.x4, c.y4);
        else dc.Arc(c.l, c.t, c.r, c.b, c.x3, c.y3, c.x4, c.y4);
        ASSERT_EQ(dc.Items().size(), 1u) << c.what;
        const RecordedItem& it = dc.Items()[0];
        EXPECT_EQ(it.kind, c.pie ? ItemKind::Pie : ItemKind::Arc) << c.what;
        // At 96 dpi 1440 twips are 96 pixels, so the text and twips cases must end in the same
        // device rectangle.
        EXPECT_EQ(it.rect, (Rect{0, 0, 96, 96})) << c.what;
        EXPECT_NEAR(it.startDeg, c.start, 1e-9) << c.what;
        EXPECT_NEAR(it.sweepDeg, c.sweep, 1e-9) << c.what;
    }
}

TEST(DCArc, ClockwiseDirectionTurnsTheSweep)
{
    RecordingDC dc;
    dc.SetArcDirection(ArcDirection::Clockwise);
    // These are the points of the first case above. Going from 0 to 90 degrees the other way round
    // takes 270 degrees, and the minus sign marks the clockwise turn.
    dc.Arc(0, 0, 96, 96, 96, 48, 48, 0);
    EXPECT_NEAR(dc.Items()[0].startDeg, 0, 1e-9);
    EXPECT_NEAR(dc.Items()[0].sweepDeg, -270, 1e-9);
}

TEST(DCPrimitives, ShapesAreNormalisedDeviceRectanglesAndBitmapsUpright)
{
    RecordingDC dc;
    dc.SetMapMode(MapMode::Twips);
    dc.Rectangle(0, 0, 1440, -720);
    // The corners are given in reverse order, yet the recorded rectangle must equal the one before
    // it.
    dc.Ellipse(1440, -720, 0, 0);
    dc.FillSolidRect(Rect{0, 0, 150, -150}, RGB(9, 8, 7));
    Bitmap bmp{2, 1, {kBlack, kWhite}};
    // With y going up, -720 is the lower edge although it is passed as the top. The recorded
    // rectangle still runs downwards from 0 to 48.
    dc.StretchBitmap(bmp, Rect{0, -720, 1440, 0});
    dc.StretchBitmap(Bitmap{}, Rect{0, 0, 10, 10}); // null: nothing drawn
    // Nine pixels are promised and one is present, so drawing it would read past the end of the
    // data.
    Bitmap broken{3, 3, {kBlack}};                  // pixels do not fill it
    dc.StretchBitmap(broken, Rect{0, 0, 10, 10});
    const Point one[] = {{5, 5}};
    dc.Polyline(one); // a single point draws nothing
    // Only the rectangle, the ellipse, the fill and the first bitmap count; the refused calls
    // leave no item behind.
    ASSERT_EQ(dc.Items().size(), 4u);
    EXPECT_EQ(dc.Items()[0].rect, (Rect{0, 0, 96, 48}));
    EXPECT_EQ(dc.Items()[1].rect, (Rect{0, 0, 96, 48}));
    EXPECT_EQ(dc.Items()[2].kind, ItemKind::FillRect);
    EXPECT_EQ(dc.Items()[2].brush, Brush::SolidBrush(RGB(9, 8, 7)));
    EXPECT_EQ(dc.Items()[3].kind, ItemKind::Bitmap);
    EXPECT_EQ(dc.Items()[3].rect, (Rect{0, 0, 96, 48}));
}

TEST(DCCaps, DeviceInfoAnsweredAndPhysicalSizeDefaultsToThePage)
{
    RecordingDC::DeviceInfo info = Printer600();
    info.offsetX = 25;
    RecordingDC dc(info);
    EXPECT_EQ(dc.GetDeviceCaps(DeviceCap::LogPixelsX), 600);
    EXPECT_EQ(dc.GetDeviceCaps(DeviceCap::HorzRes), 4800);
    // No physical size was given, so the printable width is reported in its place.
    EXPECT_EQ(dc.GetDeviceCaps(DeviceCap::PhysicalWidth), 4800);
    EXPECT_EQ(dc.GetDeviceCaps(DeviceCap::PhysicalHeight), 6300);
    EXPECT_EQ(dc.GetDeviceCaps(DeviceCap::PhysicalOffsetX), 25);
    // A physical width that is given takes over: 5100 pixels are 8.5 inches at 600 dpi, wider than
    // the printable 4800.
    info.physicalWidth = 5100;
    EXPECT_EQ(RecordingDC(info).GetDeviceCaps(DeviceCap::PhysicalWidth), 5100);
}

} // namespace
} // namespace fw
