/*
 * Converts between twips and device units and builds page measurements either from a described
 * sheet or from a device context. FromSetup and FromDC fill the same device-unit fields, and the
 * twips sizes are worked out from those on request, so they carry the rounding to whole device
 * units.
 */
#include "framework/print/PageMetrics.h"

#include "framework/gfx/DC.h"

#include <cmath>
#include <cstdint>

namespace fw {

namespace {

// Rounds to nearest, halves away from zero, and treats negative values as the mirror image. 100
// twips at 600 dpi is (60000 + 720) / 1440 = 42, and -100 gives -42. A denominator of zero or
// less, such as an unset dpi, yields 0. The 64-bit product keeps large coordinates from
// overflowing.
int RoundDiv(std::int64_t num, std::int64_t den)
{
    if (den <= 0) return 0;
    std::int64_t half = den / 2;
    return int(num >= 0 ? (num + half) / den : -((-num + half) / den));
}

int InchesToDevice(double inches, int dpi) { return int(std::lround(inches * dpi)); }

} // namespace

int TwipsToDevice(int twips, int dpi) { return RoundDiv(std::int64_t(twips) * dpi, kTwipsPerInch); }

int DeviceToTwips(int device, int dpi) { return RoundDiv(std::int64_t(device) * kTwipsPerInch, dpi); }

PageSetup PageSetup::Letter(int dpi)
{
    PageSetup s;
    s.dpiX = s.dpiY = dpi;
    return s;
}

PageSetup PageSetup::A4(int dpi)
{
    PageSetup s;
    s.widthInches = 210.0 / 25.4;
    s.heightInches = 297.0 / 25.4;
    s.dpiX = s.dpiY = dpi;
    return s;
}

PageSetup PageSetup::Landscape() const
{
    PageSetup s = *this;
    s.widthInches = heightInches;
    s.heightInches = widthInches;
    s.dpiX = dpiY;
    s.dpiY = dpiX;
    // A quarter turn counter-clockwise: the old top edge becomes the left one, the old right edge
    // the top. The resolutions swap along with the sides.
    s.marginLeft = marginTop;
    s.marginTop = marginRight;
    s.marginRight = marginBottom;
    s.marginBottom = marginLeft;
    return s;
}

PageMetrics PageMetrics::FromSetup(const PageSetup& s)
{
    PageMetrics m;
    m.dpiX = s.dpiX;
    m.dpiY = s.dpiY;
    m.physicalWidth = InchesToDevice(s.widthInches, s.dpiX);
    m.physicalHeight = InchesToDevice(s.heightInches, s.dpiY);
    // Letter at 600 dpi is 5100 by 6600 units; quarter-inch margins take 150 on each side, leaving
    // 4800 by 6300.
    m.offsetX = InchesToDevice(s.marginLeft, s.dpiX);
    m.offsetY = InchesToDevice(s.marginTop, s.dpiY);
    m.printableWidth = m.physicalWidth - m.offsetX - InchesToDevice(s.marginRight, s.dpiX);
    m.printableHeight = m.physicalHeight - m.offsetY - InchesToDevice(s.marginBottom, s.dpiY);
    // Margins wider than the sheet leave an empty area, not a negative one.
    if (m.printableWidth < 0) m.printableWidth = 0;
    if (m.printableHeight < 0) m.printableHeight = 0;
    return m;
}

PageMetrics PageMetrics::FromDC(const DC& dc)
{
    PageMetrics m;
    m.dpiX = dc.GetDeviceCaps(DeviceCap::LogPixelsX);
    m.dpiY = dc.GetDeviceCaps(DeviceCap::LogPixelsY);
    m.printableWidth = dc.GetDeviceCaps(DeviceCap::HorzRes);
    m.printableHeight = dc.GetDeviceCaps(DeviceCap::VertRes);
    m.physicalWidth = dc.GetDeviceCaps(DeviceCap::PhysicalWidth);
    m.physicalHeight = dc.GetDeviceCaps(DeviceCap::PhysicalHeight);
    m.offsetX = dc.GetDeviceCaps(DeviceCap::PhysicalOffsetX);
    m.offsetY = dc.GetDeviceCaps(DeviceCap::PhysicalOffsetY);
    // When the device reports no sheet size, the printable area stands in for the sheet.
    if (m.physicalWidth <= 0) m.physicalWidth = m.printableWidth;
    if (m.physicalHeight <= 0) m.physicalHeight = m.printableHeight;
    return m;
}

Rect PageMetrics::PrintableTwips() const
{
    Size s = PrintableSizeTwips();
    // 4800 by 6300 units at 600 dpi become 0, 0, 11520, -15120.
    return Rect{0, 0, s.cx, -s.cy};
}

Size PageMetrics::PhysicalTwips() const { return Size{DeviceToTwips(physicalWidth, dpiX), DeviceToTwips(physicalHeight, dpiY)}; }

Size PageMetrics::PrintableSizeTwips() const
{
    return Size{DeviceToTwips(printableWidth, dpiX), DeviceToTwips(printableHeight, dpiY)};
}

} // namespace fw
