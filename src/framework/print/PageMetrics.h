#pragma once
// Page sizes and the conversions between twips (1/1440 inch, the unit the
// report pages are laid out in) and the printer's device units.

#include "framework/gfx/Geometry.h"

namespace fw {

class DC;

inline constexpr int kTwipsPerInch = 1440;

// Twips to device units at `dpi`, rounded to the nearest unit.
int TwipsToDevice(int twips, int dpi);
// Device units at `dpi` to twips, rounded to the nearest twip.
int DeviceToTwips(int device, int dpi);

// A sheet of paper on a printer: its size, resolution and the margins the
// printer cannot print on (inches).
struct PageSetup {
    double widthInches = 8.5;
    double heightInches = 11.0;
    int dpiX = 600, dpiY = 600;
    double marginLeft = 0.25, marginTop = 0.25, marginRight = 0.25, marginBottom = 0.25;

    static PageSetup Letter(int dpi = 600);
    static PageSetup A4(int dpi = 600);
    PageSetup Landscape() const; // the same sheet turned
};

// A page as the device reports it, in device units.
struct PageMetrics {
    int dpiX = 600, dpiY = 600;
    int physicalWidth = 0, physicalHeight = 0; // the whole sheet
    int offsetX = 0, offsetY = 0;              // printable area from the sheet's corner
    int printableWidth = 0, printableHeight = 0;

    static PageMetrics FromSetup(const PageSetup& setup);
    // Reads the device capabilities of a printer or page DC.
    static PageMetrics FromDC(const DC& dc);

    // The printable area in device units, origin at its top-left corner.
    Rect PrintableDevice() const { return Rect{0, 0, printableWidth, printableHeight}; }
    // The printable area in twips as a twips mapping sees it: origin at
    // the top-left corner, y upward, so the bottom is negative.
    Rect PrintableTwips() const;
    Size PhysicalTwips() const;
    Size PrintableSizeTwips() const;
    friend bool operator==(const PageMetrics&, const PageMetrics&) = default;
};

} // namespace fw
