#pragma once
// What the screen shows of a widget: the picture its window's last paints
// left there. QWidget::grab paints the widget anew and so cannot see a part
// the program failed to repaint after a change; this can.

#include <QImage>
#include <QRect>

#include <utility>
#include <vector>

#include <gtest/gtest.h>

class QTableView;
class QWidget;

namespace kolv::test {

// Delivers what is queued (the pending paints among it), then gives the
// widget's area as its window shows it.
QImage OnScreen(QWidget& widget);

// Whether the screen shows the area of the window (in its coordinates)
// as a paint of it now draws it: nothing of an earlier state left there.
::testing::AssertionResult ShowsAsPaintedNow(QWidget& window, const QRect& area);

// How a field shows on the screen: the colour of most of its inside (its
// ground), and the grey level (0 black) of the darkest pixel of its text.
struct FieldLook {
    QRgb ground = 0;
    int darkest = 255;
};
FieldLook FieldLookOnScreen(QWidget& field);

// The cells of a table that the screen shows marked (filled with the
// selection's colour), as (table row, column) of each cell's first one,
// the headings held over the top of the table included.
std::vector<std::pair<int, int>> MarkedCellsOnScreen(QTableView& table);

} // namespace kolv::test
