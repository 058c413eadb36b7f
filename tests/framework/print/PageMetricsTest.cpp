/*
 * Checks how a page setup in inches becomes device units and twips, and that the same figures come
 * back from an open page. The tests build a PageSetup, derive the metrics with FromSetup and
 * compare them with sizes worked out by hand. The two conversion functions are also tried alone.
 */
#include "framework/print/PageMetrics.h"

#include "framework/print/RecordingPrintTarget.h"

#include <gtest/gtest.h>

namespace fw {
namespace {

TEST(PageMetrics, LetterAt600DpiInDeviceUnitsAndTwips)
{
    PageMetrics m = PageMetrics::FromSetup(PageSetup::Letter());
    EXPECT_EQ(m.physicalWidth, 5100); // 8.5 in x 600
    EXPECT_EQ(m.physicalHeight, 6600);
    EXPECT_EQ(m.PhysicalTwips(), (Size{12240, 15840}));
    // Quarter-inch unprintable margins all round: 8 x 10.5 in printable.
    EXPECT_EQ(m.offsetX, 150);
    EXPECT_EQ(m.PrintableDevice(), (Rect{0, 0, 4800, 6300}));
    // Twips count upward, so a rectangle running down from the top has a negative bottom: 10.5 in
    // x 1440 = 15120 below zero.
    EXPECT_EQ(m.PrintableTwips(), (Rect{0, 0, 11520, -15120}));
}

TEST(PageMetrics, ConfiguredSheetsAndTurnedPages)
{
    PageSetup a4 = PageSetup::A4(300);
    a4.marginLeft = a4.marginRight = a4.marginTop = a4.marginBottom = 0;
    PageMetrics m = PageMetrics::FromSetup(a4);
    EXPECT_EQ(m.physicalWidth, 2480); // 210 mm at 300 dpi
    // 297 mm / 25.4 x 300 = 3507.9, so the height is rounded, not cut off.
    EXPECT_EQ(m.physicalHeight, 3508);
    EXPECT_EQ(m.PrintableDevice(), (Rect{0, 0, 2480, 3508}));

    PageSetup wide = PageSetup::Letter(600);
    wide.marginLeft = 0.5;
    PageMetrics land = PageMetrics::FromSetup(wide.Landscape());
    EXPECT_EQ(land.physicalWidth, 6600);
    EXPECT_EQ(land.physicalHeight, 5100);
    // The wider left margin now runs along a long edge of the turned sheet.
    EXPECT_EQ(land.printableWidth, 6600 - 300);
    EXPECT_EQ(land.printableHeight, 5100 - 150 - 300);
}

TEST(PageMetrics, TwipsAndDeviceUnitsRoundToTheNearest)
{
    struct Case { int twips, dpi, device; } cases[] = {
        {1440, 600, 600}, {1440, 96, 96}, {1, 600, 0}, {2, 600, 1}, {-1440, 600, -600}, {-2, 600, -1}, {11205, 600, 4669},
    };
    // 11205 twips at 600 dpi make 4668.75, hence 4669; -2 make -0.83, hence -1, so negative values
    // mirror the positive ones.
    for (const Case& c : cases) EXPECT_EQ(TwipsToDevice(c.twips, c.dpi), c.device) << c.twips << " at " << c.dpi;
    EXPECT_EQ(DeviceToTwips(600, 600), 1440);
    EXPECT_EQ(DeviceToTwips(1, 600), 2); // 2.4 twips
    EXPECT_EQ(DeviceToTwips(-5100, 600), -12240);
    EXPECT_EQ(DeviceToTwips(100, 0), 0); // no resolution: no division by zero
}

TEST(PageMetrics, ReadBackFromAPageDC)
{
    PageSetup setup = PageSetup::Letter(300);
    RecordingPrintTarget target(setup);
    ASSERT_TRUE(target.BeginDoc("t"));
    DC* page = target.StartPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(PageMetrics::FromDC(*page), PageMetrics::FromSetup(setup));
}

} // namespace
} // namespace fw
