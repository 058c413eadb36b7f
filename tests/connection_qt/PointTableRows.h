#pragma once
// Whether the five-point tables of a window show all their points: the
// last row of each table of five rows whole in its view, nothing to
// scroll to. The header rows grow with the words of their headings, so a
// table laid out too low hides its fifth point.

#include "framework/grid/Grid.h"
#include "framework/qt/GridView.h"

#include <QScrollBar>
#include <QWidget>

#include <string>
#include <vector>

namespace kolv::test {

inline std::vector<std::string> PointRowsHidden(QWidget& window)
{
    std::vector<std::string> faults;
    for (fw::qt::GridView* table : window.findChildren<fw::qt::GridView*>()) {
        const int last = table->Model().MaxRows();
        if (last != 5 || !table->isVisible()) continue;
        const QRect cell = table->visualRect(table->model()->index(table->TableRow(last), 1));
        if (cell.isEmpty() || cell.bottom() >= table->viewport()->height() || table->verticalScrollBar()->maximum() > 0)
            faults.push_back("a table shows its row 5 only when scrolled (" + std::to_string(cell.bottom()) + " of " +
                             std::to_string(table->viewport()->height()) + " pixels)");
    }
    return faults;
}

} // namespace kolv::test
