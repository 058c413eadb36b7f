/*
 * Captures a widget's pixels from the screen and judges its look by them. The checks here begin
 * with one capture through OnScreen and convert it to RGB32, so that colours compare as plain
 * values. One then compares the capture with a fresh paint, one counts the colours of a field, and
 * one samples the cells of a table against the selection colours. They keep nothing between calls.
 */
#include "framework/qt/OnScreen.h"

#include "framework/qt/QtSession.h"

#include <QPixmap>
#include <QScreen>
#include <QTableView>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <map>
#include <set>
#include <tuple>

namespace kolv::test {

QImage OnScreen(QWidget& widget)
{
    // Must come before the grab: a paint still queued has not reached the window, and the picture
    // would show the state before it.
    ProcessEvents();
    QWidget* window = widget.window();
    const QPoint at = widget.mapTo(window, QPoint(0, 0));
    // The offscreen platform copies the window's backing store: what was
    // painted and flushed, nothing painted for the asking.
    return window->screen()->grabWindow(window->winId(), at.x(), at.y(), widget.width(), widget.height()).toImage();
}

::testing::AssertionResult ShowsAsPaintedNow(QWidget& window, const QRect& area)
{
    // Taken before the fresh paint below; both go to the same format, so a pixel differs only by
    // its colour.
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

FieldLook FieldLookOnScreen(QWidget& field)
{
    // A field under 7 pixels wide or high has no inside left, and the look keeps its defaults.
    const QImage shown = OnScreen(field).convertToFormat(QImage::Format_RGB32);
    std::map<QRgb, int> counts;
    FieldLook look;
    // Inside the frame, which takes up to three pixels.
    for (int y = 3; y < shown.height() - 3; ++y)
        for (int x = 3; x < shown.width() - 3; ++x) {
            const QRgb p = shown.pixel(x, y);
            look.darkest = std::min(look.darkest, qGray(p));
            ++counts[p];
        }
    int most = 0;
    // On a tie the lower colour value wins, since the map runs in ascending order and only a
    // greater count replaces it.
    for (const auto& [colour, count] : counts)
        if (count > most) most = count, look.ground = colour;
    return look;
}

std::vector<std::pair<int, int>> MarkedCellsOnScreen(QTableView& table)
{
    const QImage shown = OnScreen(table).convertToFormat(QImage::Format_RGB32);
    // Both colour groups count, as the table may be painted with or without its window being
    // active.
    const QRgb marks[] = {table.palette().color(QPalette::Active, QPalette::Highlight).rgb(),
                          table.palette().color(QPalette::Inactive, QPalette::Highlight).rgb()};
    // The headings held over the top of the table: a view of their own
    // over the same cells.
    QTableView* held = nullptr;
    for (QTableView* child : table.findChildren<QTableView*>(Qt::FindDirectChildrenOnly))
        if (child->isVisible()) held = child;
    const QRect area(table.viewport()->mapTo(&table, QPoint(0, 0)), table.viewport()->size());
    const QRect heldArea = held ? QRect(held->viewport()->mapTo(&table, QPoint(0, 0)), held->viewport()->size()) : QRect();
    std::vector<std::pair<int, int>> marked;
    std::set<std::tuple<int, int, int, int>> seen;
    auto* model = table.model();
    for (int r = 0; r < model->rowCount(); ++r) {
        if (table.isRowHidden(r)) continue;
        for (int c = 0; c < model->columnCount(); ++c) {
            if (table.isColumnHidden(c)) continue;
            const QModelIndex at = model->index(r, c);
            const bool heading = held && !held->isRowHidden(r);
            // visualRect answers in viewport coordinates; the shift brings the cell into those of
            // the table, which the captured image uses.
            QRect cell = heading ? held->visualRect(at).translated(heldArea.topLeft()) : table.visualRect(at).translated(area.topLeft());
            cell = cell.intersected(heading ? heldArea : area);
            if (!heading && held) {
                // Under the headings held over it, a cell shows only below them.
                if (cell.top() < heldArea.bottom() + 1) cell.setTop(heldArea.bottom() + 1);
            }
            // Also drops cells scrolled out of sight or wholly under the headings, whose rectangle
            // is empty by now. Five pixels is the least that leaves one to sample inside the
            // margins below.
            if (cell.width() < 5 || cell.height() < 5) continue;
            // The loop goes row by row, so the first cell to give a rectangle is the top left one
            // of its span.
            if (!seen.emplace(cell.left(), cell.top(), cell.width(), cell.height()).second) continue; // a span's other cells
            int filled = 0, all = 0;
            for (int y = cell.top() + 2; y < cell.bottom() - 1; ++y)
                for (int x = cell.left() + 2; x < cell.right() - 1; ++x) {
                    ++all;
                    // The style may shade the fill by a step or two.
                    const QRgb p = shown.pixel(x, y);
                    filled += std::any_of(std::begin(marks), std::end(marks), [p](QRgb m) {
                        return std::abs(qRed(p) - qRed(m)) <= 6 && std::abs(qGreen(p) - qGreen(m)) <= 6 && std::abs(qBlue(p) - qBlue(m)) <= 6;
                    });
                }
            // More than a third must match, which leaves room for text over the fill: a cell of 20
            // by 10 samples 16 by 6, or 96 pixels, and needs 33.
            if (all > 0 && filled * 3 > all) marked.emplace_back(r, c);
        }
    }
    return marked;
}

} // namespace kolv::test
