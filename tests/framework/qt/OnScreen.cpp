#include "framework/qt/OnScreen.h"

#include "framework/qt/QtSession.h"

#include <QPixmap>
#include <QScreen>
#include <QWidget>

namespace kolv::test {

QImage OnScreen(QWidget& widget)
{
    ProcessEvents();
    QWidget* window = widget.window();
    const QPoint at = widget.mapTo(window, QPoint(0, 0));
    // The offscreen platform copies the window's backing store: what was
    // painted and flushed, nothing painted for the asking.
    return window->screen()->grabWindow(window->winId(), at.x(), at.y(), widget.width(), widget.height()).toImage();
}

::testing::AssertionResult ShowsAsPaintedNow(QWidget& window, const QRect& area)
{
    const QImage shown = OnScreen(window).copy(area).convertToFormat(QImage::Format_RGB32);
    const QImage painted = window.grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    if (shown.size() != painted.size())
        return ::testing::AssertionFailure() << "the area is not on the screen whole";
    int differ = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixel(x, y) != painted.pixel(x, y)) ++differ;
    if (differ == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << differ << " of " << shown.width() * shown.height()
                                         << " pixels on the screen are not what a paint now draws";
}

} // namespace kolv::test
