// The Qt DC against the recording DC: the same drawing shows the same
// shapes and texts in the same places. The PNG and the SVG are kept in the
// test output for a person to compare.

#include "framework/gfx/DC.h"
#include "framework/gfx/RecordingDC.h"
#include "framework/qt/QtConvert.h"
#include "framework/qt/QtDC.h"
#include "support/TestEnv.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 640, kHeight = 480;
const fw::Color kRed = fw::RGB(200, 0, 0);
const fw::Color kBlue = fw::RGB(0, 0, 200);
const fw::Color kYellow = fw::RGB(255, 255, 0);

// A wall sketch in the manner of the program's drawings: pixels first,
// then a twips page-like block, hatching, arcs and Greek labels.
void DrawSketch(fw::DC& dc)
{
    dc.SetBkMode(fw::BkMode::Transparent);
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 0, fw::kBlack});
    dc.SelectBrush(fw::Brush::Hollow());
    dc.Rectangle(20, 20, 220, 180);           // the wall
    dc.MoveTo(20, 180);
    dc.LineTo(400, 180);                      // the foundation level
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 3, kRed});
    dc.MoveTo(220, 20);
    dc.LineTo(400, 60);                       // the backslope
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 0, kBlue});
    dc.Ellipse(420, 20, 620, 120);
    dc.Arc(420, 140, 620, 240, 620, 190, 520, 140); // the upper right quarter
    dc.SelectBrush(fw::Brush::SolidBrush(kYellow));
    dc.Pie(420, 260, 620, 360, 520, 260, 420, 310); // the upper left quarter, filled

    // Opaque horizontal hatch: the lines in the brush colour, the gaps in the background colour.
    dc.SetBkMode(fw::BkMode::Opaque);
    dc.SetBkColor(kYellow);
    dc.FillRect(fw::Rect{20, 200, 100, 264}, fw::Brush::Hatch(fw::BrushStyle::Horizontal, kBlue));
    dc.SetBkMode(fw::BkMode::Transparent);

    // A pentagram: with the alternate rule its centre stays empty.
    dc.SelectPen(fw::Pen{fw::PenStyle::Null, 0, fw::kBlack});
    dc.SelectBrush(fw::Brush::SolidBrush(kRed));
    const fw::Point star[] = {{200, 210}, {235, 320}, {145, 250}, {255, 250}, {165, 320}};
    dc.Polygon(star);

    dc.SetTextColor(fw::kBlack);
    dc.SelectFont(dc.PointFont(120, "Arial"));
    dc.TextOut(24, 24, "H = 6.00 m");
    dc.SetTextAlign(fw::TA_RIGHT | fw::TA_BASELINE);
    dc.TextOut(216, 170, "Reinforced zone");
    dc.SetTextAlign(fw::TA_CENTER | fw::TA_TOP);
    dc.SelectFont(dc.PointFont(140, "Symbol"));
    dc.TextOut(310, 90, "f = 30\xB0, b = 20");
    dc.SetTextAlign(fw::TA_LEFT | fw::TA_TOP);
    dc.SelectFont(dc.PointFont(100, "Times New Roman", fw::FW_BOLD));
    dc.TextOut(24, 380, "LAYER #");

    // A block in twips, as report pages are drawn: y runs upward, text stays upright.
    dc.SaveDC();
    dc.SetMapMode(fw::MapMode::Twips);
    dc.SetViewportOrg(260, 400);
    dc.SelectFont(fw::Font{"Times New Roman", -200});
    dc.TextOut(0, 0, "Fs = 1.523");
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, fw::kBlack}); // 1 twip: still one pixel
    dc.MoveTo(0, -300);
    dc.LineTo(1500, -300);
    dc.RestoreDC(-1);
}

// The Qt DC paints an image; its measures are the Qt fonts'.
struct QtPicture {
    QImage image{kWidth, kHeight, QImage::Format_RGB32};
    QtPicture()
    {
        image.fill(Qt::white);
        QPainter painter(&image);
        fw::qt::DeviceInfo info;
        info.width = kWidth;
        info.height = kHeight;
        fw::qt::QtDC dc(&painter, info);
        DrawSketch(dc);
    }
    QColor At(int x, int y) const { return image.pixelColor(x, y); }
    // Dark pixels in a box (text ink).
    int Ink(const fw::Rect& r) const
    {
        int n = 0;
        for (int y = std::max(0, r.top); y < std::min(kHeight, r.bottom); ++y)
            for (int x = std::max(0, r.left); x < std::min(kWidth, r.right); ++x)
                if (image.pixelColor(x, y).lightness() < 128) ++n;
        return n;
    }
    // The bounding box of dark pixels in a box.
    fw::Rect InkBox(const fw::Rect& r) const
    {
        fw::Rect box{kWidth, kHeight, -1, -1};
        for (int y = std::max(0, r.top); y < std::min(kHeight, r.bottom); ++y)
            for (int x = std::max(0, r.left); x < std::min(kWidth, r.right); ++x)
                if (image.pixelColor(x, y).lightness() < 128) {
                    box.left = std::min(box.left, x);
                    box.top = std::min(box.top, y);
                    box.right = std::max(box.right, x + 1);
                    box.bottom = std::max(box.bottom, y + 1);
                }
        return box;
    }
};

// A Qt DC that only measures, to compare its text metrics with the recording's.
class QtMeasure : public fw::qt::QtDC {
public:
    QtMeasure() : fw::qt::QtDC(nullptr, Info()) {}
    static fw::qt::DeviceInfo Info()
    {
        fw::qt::DeviceInfo i;
        i.width = kWidth;
        i.height = kHeight;
        return i;
    }
    double Width(const fw::DeviceFont& f, const std::string& t) const { return DevTextWidth(f, t); }
    double Ascent(const fw::DeviceFont& f) const { return DevAscent(f); }
};

TEST(QtDC, SameDrawingPutsTheSameTextsInTheSamePlacesAsTheRecording)
{
    fw::RecordingDC::DeviceInfo info;
    info.width = kWidth;
    info.height = kHeight;
    fw::RecordingDC rec(info);
    DrawSketch(rec);
    QtPicture qt;
    ASSERT_TRUE(rec.WriteSvg(kolv::test::OutputDir() + "/qt_dc_sketch.svg"));
    ASSERT_TRUE(qt.image.save(QString::fromStdString(kolv::test::OutputDir() + "/qt_dc_sketch.png")));

    const QtMeasure measure;
    int texts = 0;
    for (const fw::RecordedItem& it : rec.Items()) {
        if (it.kind != fw::ItemKind::Text) continue;
        ++texts;
        SCOPED_TRACE(it.text);
        // The recording's table metrics and Qt's fonts agree within a pixel.
        EXPECT_NEAR(measure.Width(it.font, it.text), it.textWidth, 1.5);
        EXPECT_NEAR(measure.Ascent(it.font), it.ascent, 1.0);
        // The ink of the text lies inside its recorded cell (a pixel or two of slack).
        const fw::Rect cell = it.rect;
        const fw::Rect around{cell.left - 3, cell.top - 3, cell.right + 3, cell.bottom + 3};
        const fw::Rect ink = qt.InkBox(around);
        ASSERT_LE(ink.left, ink.right) << "no ink where the text should be";
        EXPECT_GE(ink.left, cell.left - 2);
        EXPECT_LE(ink.right, cell.right + 2);
        EXPECT_GE(ink.top, cell.top - 1);
        EXPECT_LE(ink.bottom, cell.bottom + 1);
        // ... and its glyphs fill most of the cell's width.
        EXPECT_GT(ink.right - ink.left, cell.Width() * 3 / 4);
    }
    EXPECT_EQ(texts, 5);
    // Symbol text is drawn as Greek.
    EXPECT_NE(rec.FindText("\u03C6 = 30\u00B0, \u03B2 = 20"), nullptr);
}

TEST(QtDC, ShapesLieWhereTheRecordingPutsThem)
{
    QtPicture qt;
    // Lines and outlines: a zero-width pen is one pixel, right and bottom edges outside the box.
    EXPECT_EQ(qt.At(100, 20), QColor(Qt::black));
    EXPECT_EQ(qt.At(20, 100), QColor(Qt::black));
    EXPECT_EQ(qt.At(219, 100), QColor(Qt::black));
    EXPECT_EQ(qt.At(220, 100), QColor(Qt::white));
    EXPECT_EQ(qt.At(300, 180), QColor(Qt::black));
    // A 3-pixel pen covers three rows.
    EXPECT_EQ(qt.At(310, 39), fw::qt::ToQColor(kRed));
    EXPECT_EQ(qt.At(310, 41), fw::qt::ToQColor(kRed));
    // The ellipse touches its box in the middle of each side.
    EXPECT_EQ(qt.At(420, 70), fw::qt::ToQColor(kBlue));
    EXPECT_EQ(qt.At(520, 20), fw::qt::ToQColor(kBlue));
    // The arc from the right (0 degrees) to the top (90 degrees): that quarter only.
    EXPECT_EQ(qt.Ink(fw::Rect{600, 180, 622, 200}) + qt.Ink(fw::Rect{560, 140, 600, 150}) > 0, true);
    const auto blue = [&](const fw::Rect& r) {
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) n += qt.At(x, y) == fw::qt::ToQColor(kBlue);
        return n;
    };
    EXPECT_GT(blue(fw::Rect{520, 138, 622, 192}), 50); // upper right
    EXPECT_EQ(blue(fw::Rect{418, 190, 520, 242}), 0);  // lower left
    // The pie's upper-left quarter is filled, the rest of its box is not.
    EXPECT_EQ(qt.At(480, 290), fw::qt::ToQColor(kYellow));
    EXPECT_EQ(qt.At(560, 330), QColor(Qt::white));
    // Hatch tiles of 8 pixels: row 4 of each tile in the brush colour, the gaps opaque yellow.
    for (int y = 200; y < 264; ++y) {
        const QColor expected = (y % 8 == 4) ? fw::qt::ToQColor(kBlue) : fw::qt::ToQColor(kYellow);
        EXPECT_EQ(qt.At(50, y), expected) << "row " << y;
    }
    // The alternate rule leaves the pentagram's centre empty and fills its points.
    EXPECT_EQ(qt.At(200, 265), QColor(Qt::white));
    EXPECT_EQ(qt.At(200, 225), fw::qt::ToQColor(kRed));
    // A one-twip pen still draws a pixel: 1500 twips from x 260 at 96 dpi is 100 pixels.
    EXPECT_EQ(qt.At(300, 420), QColor(Qt::black));
}

TEST(QtDC, TwipsTextIsUprightAndTheSameAsPixelText)
{
    // The same font and device position, once in pixels and once in twips.
    const auto draw = [](bool twips) {
        QImage image(200, 60, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        fw::qt::DeviceInfo info;
        info.width = 200;
        info.height = 60;
        fw::qt::QtDC dc(&painter, info);
        dc.SetBkMode(fw::BkMode::Transparent);
        if (twips) {
            dc.SetMapMode(fw::MapMode::Twips);
            dc.SetViewportOrg(10, 10);
            dc.SelectFont(fw::Font{"Times New Roman", -300}); // 300 twips = 20 pixels
            dc.TextOut(0, 0, "Fy");
        } else {
            dc.SelectFont(fw::Font{"Times New Roman", -20});
            dc.TextOut(10, 10, "Fy");
        }
        painter.end();
        return image;
    };
    const QImage pixels = draw(false), twips = draw(true);
    EXPECT_EQ(pixels, twips);
    // Upright: the F's stem and bar are in the upper part of the cell, the y's tail below the baseline.
    int top = 0, bottom = 0;
    for (int y = 10; y < 25; ++y)
        for (int x = 10; x < 20; ++x) top += pixels.pixelColor(x, y).lightness() < 128;
    for (int y = 25; y < 40; ++y)
        for (int x = 10; x < 20; ++x) bottom += pixels.pixelColor(x, y).lightness() < 128;
    EXPECT_GT(top, bottom);
}

} // namespace
