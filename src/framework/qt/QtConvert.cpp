/*
 * Copies pixels between the framework's row-major Bitmap, which has no row padding, and a 32-bit
 * RGB QImage, going through each row's scan line pointer because Qt owns the row layout; a null
 * input gives an empty result and alpha is not carried over.
 */
#include "framework/qt/QtConvert.h"

namespace fw::qt {

QImage ToQImage(const Bitmap& bmp)
{
    if (bmp.IsNull()) return {};
    QImage image(bmp.width, bmp.height, QImage::Format_RGB32);
    for (int y = 0; y < bmp.height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < bmp.width; ++x) {
            const Color c = bmp.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(bmp.width) + static_cast<std::size_t>(x)];
            line[x] = qRgb(c.r, c.g, c.b);
        }
    }
    return image;
}

Bitmap FromQImage(const QImage& image)
{
    Bitmap bmp;
    if (image.isNull()) return bmp;
    // Sources of other formats become 32-bit here, so that each row can be read as QRgb.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    bmp.width = rgb.width();
    bmp.height = rgb.height();
    bmp.pixels.reserve(static_cast<std::size_t>(bmp.width) * static_cast<std::size_t>(bmp.height));
    for (int y = 0; y < bmp.height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < bmp.width; ++x) bmp.pixels.push_back(RGB(qRed(line[x]), qGreen(line[x]), qBlue(line[x])));
    }
    return bmp;
}

} // namespace fw::qt
