#pragma once
// What the screen shows of a widget: the picture its window's last paints
// left there. QWidget::grab paints the widget anew and so cannot see a part
// the program failed to repaint after a change; this can.

#include <QImage>
#include <QRect>

#include <gtest/gtest.h>

class QWidget;

namespace kolv::test {

// Delivers what is queued (the pending paints among it), then gives the
// widget's area as its window shows it.
QImage OnScreen(QWidget& widget);

// Whether the screen shows the area of the window (in its coordinates)
// as a paint of it now draws it: nothing of an earlier state left there.
::testing::AssertionResult ShowsAsPaintedNow(QWidget& window, const QRect& area);

} // namespace kolv::test
