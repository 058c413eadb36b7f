/*
 * Turns windows and code-made drawings into bitmaps, and bitmaps into PNG files. Two of the
 * functions paint through a QtDC onto an off-screen QImage of 32-bit pixels. CaptureWindow grabs
 * the live widget instead and falls back to RenderWindowDrawing where the window has none. An
 * empty size gives a null bitmap, which SavePng refuses.
 */
#include "framework/qt/WindowCapture.h"

#include "framework/qt/QtBackend.h"
#include "framework/qt/QtConvert.h"
#include "framework/qt/QtDC.h"
#include "framework/core/TextFile.h"
#include "framework/ui/Backend.h"
#include "framework/ui/Window.h"

#include <QImage>
#include <QMainWindow>
#include <QPainter>
#include <QWidget>

namespace fw::qt {

Bitmap RenderWindowDrawing(Window& window)
{
    const Size size = window.GetClientSize();
    if (size.cx <= 0 || size.cy <= 0) return {};
    QImage image(size.cx, size.cy, QImage::Format_RGB32);
    image.fill(ToQColor(window.GetBackgroundColor().value_or(kWhite)));
    auto* backend = dynamic_cast<QtBackend*>(&GetBackend());
    {
        // The whole client area, without asking the screen for a paint of its own.
        std::optional<QtBackend::Suppress> quiet;
        // Held to the end of this block only, so the update() further down is outside it.
        if (backend) quiet.emplace(backend->SuppressCounter());
        window.InvalidateRect(window.GetClientRect());
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    DeviceInfo info;
    info.width = size.cx;
    info.height = size.cy;
    QtDC dc(&painter, info);
    window.PaintOnly(dc);
    // The painter is finished before the image under it is converted.
    painter.end();
    // What was pending for the screen was drawn here: the screen paints it again.
    if (backend)
        if (QWidget* w = backend->WidgetOf(window)) w->update();
    return FromQImage(image);
}

Bitmap RenderBitmap(Size size, const std::function<void(DC& dc)>& draw)
{
    if (size.cx <= 0 || size.cy <= 0) return {};
    QImage image(size.cx, size.cy, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    DeviceInfo info;
    info.width = size.cx;
    info.height = size.cy;
    {
        // The inner block destroys the DC before the painter it draws through is ended.
        QtDC dc(&painter, info);
        draw(dc);
    }
    painter.end();
    return FromQImage(image);
}

Bitmap CaptureWindow(Window& window)
{
    auto* backend = dynamic_cast<QtBackend*>(&GetBackend());
    QWidget* widget = backend ? backend->WidgetOf(window) : nullptr;
    if (!widget) return RenderWindowDrawing(window);
    // A main window is narrowed to its central widget, which leaves out its menu, tool and status
    // bars.
    if (auto* main = qobject_cast<QMainWindow*>(widget); main && main->centralWidget()) widget = main->centralWidget();
    return FromQImage(widget->grab().toImage());
}

bool SavePng(const Bitmap& bmp, const std::string& path)
{
    // Both cases return before the path is touched.
    if (bmp.IsNull() || FilesAreLeftAlone()) return false;
    return ToQImage(bmp).save(ToQString(path), "PNG");
}

} // namespace fw::qt
