#pragma once
// The spreadsheet grid of a dialog as a table widget: the column-header
// rows on top, the row-header column on the left, spans, check boxes,
// colours, alignment and column widths in characters, all read from the
// grid model. What the user types or clicks goes back through
// Grid::EditCell and Grid::Click; a cell's editor still open when the user
// acts elsewhere in the dialog goes back through Grid::TypeCell (CommitEdit).
// The keys that end an edit (Tab, Enter, Escape) are the dialog's, as in a
// table without an open editor.

#include <QFont>
#include <QRect>
#include <QString>
#include <QTableWidget>

#include <functional>
#include <vector>

namespace fw {
class Grid;
struct CellSpan;
} // namespace fw

namespace fw::qt {

// The room a cell's text leaves free inside the cell, in pixels: both sides together.
inline constexpr int kCellMarginX = 4;
inline constexpr int kCellMarginY = 2;

// The lines a cell's text takes at `width` pixels: wrapped between words,
// and inside a word wider than the cell.
int CellTextLines(const QString& text, const QFont& font, int width);
// What a cell shows of its text inside `area` (the cell less its margins):
// the text itself where its wrapped lines fit the cell's height, else one
// line cut short with an ellipsis, never two halves of lines cut by the
// cell's edges (a product name of 38 characters in a one-line row).
QString ShownCellText(const QString& text, const QFont& font, const QRect& area);

// How a button cell shows its picture: the face fills the button inside
// its bevel, and the text stands in its middle in the table's font, made
// smaller (down to 6 points) until it fits the face in width and height,
// wrapped at word breaks where two lines fit better than one. A text that
// does not fit even then is drawn at 6 points, cut by the face.
struct CellPicture {
    QRect face;  // the face, in the cell's coordinates
    QRect text;  // where the text is laid out, inside the face
    QFont font;
    int flags = 0; // for QPainter::drawText
};
CellPicture LayOutCellPicture(const QRect& cell, const QString& text, const QFont& font);

class GridView : public QTableWidget {
public:
    // `deliver` runs a user action on the model and brings the dialog up to date.
    using Deliver = std::function<void(const std::function<void()>&)>;
    GridView(Grid& grid, QWidget* parent, Deliver deliver);

    // Reads everything from the model again.
    void SyncFromModel();
    // The grid model is going with its dialog: from now on the table,
    // whatever events still reach it, calls nothing of it.
    void Detach();
    // Closes the open cell editor and gives the model what it holds as the
    // text being typed into its cell: the change is reported when the
    // model leaves the cell (a command, Enter, Tab). Runs inside the
    // user's action on the dialog, before the action itself.
    void CommitEdit();
    // The model row and column of a table cell, and back.
    int ModelRow(int tableRow) const;
    int TableRow(int modelRow) const;
    // Width in pixels of a column of so many characters of the table's font.
    int PixelsForChars(double chars) const;
    const Grid& Model() const { return *m_grid; }
    // Called when the user leaves an open cell for another control and the
    // table refuses what the cell holds: the table has taken the keyboard
    // back, and whatever took the user away (a click) is to go no further.
    void SetOnRefusedLeave(std::function<void()> onRefused) { m_onRefusedLeave = std::move(onRefused); }

protected:
    void resizeEvent(QResizeEvent* event) override;
    // The keys pass over the headings to the cells that show them: the
    // data cells, the rows' numerals and a heading that is a numeral.
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    // The mark of the current cell comes and goes with the keys, in the
    // headings held over the table too, which are a view of their own.
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    // A character typed on a row's numeral is typed into the row's first
    // cell the user types into, as on that cell.
    void keyPressEvent(QKeyEvent* event) override;
    // A click on another cell leaves the cell being typed into first.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

public:
    // A data cell scrolled to shows below the headings held over the
    // table, not under them.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

private:
    void UserChanged(QTableWidgetItem* item);
    // The cell being typed into (or refused, and not yet left) left
    // through the model, its change reported, before the keys or the mouse
    // move on; false when it refused its text: the keys stay on it.
    bool LeaveEditedCell();
    void CellClicked(int row, int col);
    // Data rows as high as the font needs; header rows as high as their texts need.
    void FitRows();
    // The header rows shown again over the top of the table, fixed while the data scroll.
    void FitFrozenHeader();
    // Column widths from the model's characters, widened to the headings' words.
    void FitColumns();
    void RepaintMark();
    // Whether the keys may stop on the table's cell.
    bool KeysStopAt(int row, int col) const;
    struct HeaderCell {
        int row, col, rows, cols;
        QString text;
    };
    std::vector<HeaderCell> HeaderCells() const;
    std::vector<int> ColumnPixels() const;
    Grid* m_grid; // null once detached
    Deliver m_deliver;
    std::function<void()> m_onRefusedLeave;
    std::vector<CellSpan> m_spans;
    QTableView* m_frozen = nullptr;
    std::vector<CellSpan> m_frozenSpans;
    int m_syncing = 0;
    bool m_refusedPress = false; // its release goes no further
};

} // namespace fw::qt
