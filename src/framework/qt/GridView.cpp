#include "framework/qt/GridView.h"

#include "framework/grid/Grid.h"
#include "framework/qt/QtConvert.h"
#include "framework/qt/QtWindows.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMetaProperty>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <QTextOption>
#include <QResizeEvent>
#include <QScrollBar>

#include <algorithm>
#include <cmath>
#include <utility>

namespace fw::qt {

namespace {

// Cells as the result tables need them: check boxes in the middle of their
// cell, and texts that wrap between words and, where a word is wider than
// its column ("Eccentricity," in a column of 9), inside the word instead
// of being cut off with an ellipsis.
// A button cell's picture: its text, fore and back colour as names.
constexpr int kPictureRole = Qt::UserRole + 7;

QTextOption CellTextOption(Qt::Alignment align)
{
    QTextOption option(align);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
}

// The pixels a column needs to show a data text on one line as its cells
// paint it: the text as the painter lays it out (a little wider than its
// advance), the cell's margins, and the grid line on the cell's right.
int OneLinePixels(const QFont& font, const QString& text)
{
    const QRectF laid = QFontMetricsF(font).boundingRect(QRectF(0, 0, 1e6, 1e6), Qt::AlignLeft, text);
    return static_cast<int>(std::ceil(laid.width())) + kCellMarginX + 1;
}

class CellDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The keys that end a cell's edit (Tab, Shift+Tab, Enter, Escape) are
    // the table's, as when no editor is open: they go to the view, where
    // the dialog takes them and leaves the editor itself. Qt's own handling
    // would move through the cells its own way and commit the editor a
    // second time once the dialog had closed it.
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && qobject_cast<QWidget*>(object)) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const bool ends = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab || key->key() == Qt::Key_Return ||
                              key->key() == Qt::Key_Enter || key->key() == Qt::Key_Escape;
            if (ends && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
                if (auto* view = qobject_cast<QWidget*>(parent())) {
                    QCoreApplication::sendEvent(view, event);
                    return true;
                }
            if (IsUnansweredMnemonic(*key)) return true; // as in the dialog's own fields
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

    // A raised button filling the cell with its picture in the middle; on
    // the current cell of the table with the keyboard, with a push button's
    // outline (Space presses it).
    static void PaintButton(QPainter* painter, const QRect& cell, const QStringList& face, QStyle* style,
                            const QWidget* widget, bool current)
    {
        QStyleOptionButton button;
        button.rect = cell.adjusted(1, 1, -1, -1);
        button.state = QStyle::State_Enabled | QStyle::State_Raised;
        if (current) button.state |= QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
        style->drawControl(QStyle::CE_PushButtonBevel, &button, painter, widget);
        if (face.size() < 3) return;
        const CellPicture laid = LayOutCellPicture(cell, face[0], widget ? widget->font() : painter->font());
        painter->save();
        painter->setClipRect(laid.face, Qt::IntersectClip);
        painter->fillRect(laid.face, QColor(face[2]));
        painter->setFont(laid.font);
        painter->setPen(QColor(face[1]));
        painter->drawText(laid.text, laid.flags, face[0]);
        painter->restore();
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QWidget* widget = opt.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        const QString text = opt.text;
        const bool check = (opt.features & QStyleOptionViewItem::HasCheckIndicator) != 0;
        const Qt::CheckState state = opt.checkState;
        // One cell is marked, the one the keys are on, and only while the
        // table has them, as a field shows its selection only then: a mark
        // elsewhere would read as the place of the keys. The selection does
        // not decide it: Ctrl with a move leaves it behind where the keys
        // were. (The view has filled a selected cell's row panel already:
        // it is painted over.) The headings held over the table mark it for
        // the table.
        const auto* view = dynamic_cast<const GridView*>(widget);
        if (!view && widget) view = dynamic_cast<const GridView*>(widget->parentWidget());
        const bool marked = !view || (view->hasFocus() && index == view->currentIndex());
        if (!marked && (opt.state & QStyle::State_Selected)) {
            opt.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
            painter->fillRect(opt.rect, opt.palette.brush(QPalette::Base));
        }
        if (marked && view) opt.state |= QStyle::State_Selected;
        // The background, selection and focus as the style draws them.
        opt.text.clear();
        opt.features &= ~QStyleOptionViewItem::HasCheckIndicator;
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
        if (check) {
            QStyleOptionViewItem box = opt;
            const int w = style->pixelMetric(QStyle::PM_IndicatorWidth, &opt, widget);
            const int h = style->pixelMetric(QStyle::PM_IndicatorHeight, &opt, widget);
            box.rect = QRect(0, 0, w, h);
            box.rect.moveCenter(option.rect.center());
            box.state &= ~(QStyle::State_On | QStyle::State_Off | QStyle::State_NoChange);
            box.state |= state == Qt::Checked ? QStyle::State_On : QStyle::State_Off;
            style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &box, painter, widget);
        }
        if (const QVariant face = index.data(kPictureRole); face.isValid()) {
            PaintButton(painter, option.rect, face.toStringList(), style, widget, (opt.state & QStyle::State_HasFocus) != 0);
            return;
        }
        if (text.isEmpty()) return;
        painter->save();
        const bool selected = (opt.state & QStyle::State_Selected) != 0;
        painter->setPen(opt.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        painter->setFont(opt.font);
        const QRect area = option.rect.adjusted(kCellMarginX / 2, kCellMarginY / 2, -kCellMarginX / 2, -kCellMarginY / 2);
        painter->drawText(QRectF(area), ShownCellText(text, opt.font, area), CellTextOption(opt.displayAlignment));
        painter->restore();
    }
};

} // namespace

int CellTextLines(const QString& text, const QFont& font, int width)
{
    const QTextOption option = CellTextOption(Qt::AlignLeft);
    int lines = 0;
    for (const QString& paragraph : QString(text).split('\n')) {
        QTextLayout layout(paragraph, font);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(std::max(1, width));
            ++lines;
        }
        layout.endLayout();
    }
    return lines;
}

QString ShownCellText(const QString& text, const QFont& font, const QRect& area)
{
    const QFontMetrics fm(font);
    const int lines = CellTextLines(text, font, area.width());
    if (lines * fm.height() + (lines - 1) * std::max(0, fm.leading()) <= area.height()) return text;
    return fm.elidedText(QString(text).replace('\n', ' '), Qt::ElideRight, area.width());
}

CellPicture LayOutCellPicture(const QRect& cell, const QString& text, const QFont& font)
{
    CellPicture out;
    // The button is the cell less a pixel all round; its bevel takes two more.
    out.face = cell.adjusted(3, 3, -3, -3);
    out.text = out.face.adjusted(2, 0, -2, 0);
    out.flags = Qt::AlignCenter | Qt::TextWordWrap;
    out.font = font;
    if (out.font.pointSizeF() <= 0) out.font.setPointSizeF(QFontInfo(font).pointSizeF());
    // Whole words on lines that the face holds, their descenders included.
    auto fits = [&](const QFont& f) {
        const QFontMetrics fm(f);
        for (const QString& word : text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts))
            if (fm.horizontalAdvance(word) > out.text.width()) return false;
        const QRect needed = fm.boundingRect(out.text, out.flags, text);
        return needed.width() <= out.text.width() && needed.height() <= out.text.height();
    };
    for (qreal size = out.font.pointSizeF(); size > 6.0 && !fits(out.font);) {
        size = std::max<qreal>(6.0, size - 0.5);
        out.font.setPointSizeF(size);
    }
    return out;
}

GridView::GridView(Grid& grid, QWidget* parent, Deliver deliver) : QTableWidget(parent), m_grid(&grid), m_deliver(std::move(deliver))
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setSelectionMode(QAbstractItemView::SingleSelection);
    setItemDelegate(new CellDelegate(this));
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    connect(this, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) { UserChanged(item); });
    connect(this, &QTableWidget::cellClicked, this, [this](int row, int col) { CellClicked(row, col); });
    // The model follows the user's place in the table (arrow keys, Tab, clicks).
    connect(this, &QTableWidget::currentCellChanged, this, [this](int row, int col, int, int) {
        if (m_grid && !m_syncing && KeysStopAt(row, col)) m_grid->SetCurrentCell(col, ModelRow(row));
    });
    // The header rows again, fixed over the top of the table while the data scroll under them.
    m_frozen = new QTableView(this);
    m_frozen->setModel(model());
    m_frozen->setItemDelegate(new CellDelegate(m_frozen));
    m_frozen->horizontalHeader()->hide();
    m_frozen->verticalHeader()->hide();
    m_frozen->setFocusPolicy(Qt::NoFocus);
    m_frozen->setFrameShape(QFrame::NoFrame);
    m_frozen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_frozen->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_frozen->setSelectionMode(QAbstractItemView::NoSelection);
    // A heading the keys are on (a numeral) shows there, over the table's own.
    m_frozen->setSelectionModel(selectionModel());
    m_frozen->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_frozen->hide();
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, m_frozen->horizontalScrollBar(), &QScrollBar::setValue);
    connect(m_frozen, &QTableView::clicked, this, [this](const QModelIndex& at) { CellClicked(at.row(), at.column()); });
    SyncFromModel();
}

void GridView::CellClicked(int row, int col)
{
    if (!m_grid) return;
    const int modelRow = ModelRow(row);
    // A button cell reports the click and then its button.
    m_deliver([this, col, modelRow] {
        if (!m_grid->PressButton(col, modelRow)) m_grid->Click(col, modelRow);
    });
}

bool GridView::KeysStopAt(int row, int col) const
{
    if (row < 0 || col < 0 || row >= rowCount() || col >= columnCount() || isRowHidden(row) || isColumnHidden(col)) return false;
    const int headers = m_grid ? m_grid->ColHeaderRows() : 0;
    return row >= headers || (m_grid && m_grid->IsHeaderNumeral(col, ModelRow(row)));
}

QModelIndex GridView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex current = currentIndex();
    if (!m_grid) return QTableWidget::moveCursor(action, modifiers);
    int dr = 0, dc = 0;
    switch (action) {
    case MoveUp: dr = -1; break;
    case MoveDown: dr = 1; break;
    case MoveLeft: dc = -1; break;
    case MoveRight: dc = 1; break;
    default: break;
    }
    if ((dr == 0 && dc == 0) || !current.isValid()) {
        // Home, End, the pages, a first key: where Qt goes, or the first
        // cell below it that the keys stop on.
        const QModelIndex to = QTableWidget::moveCursor(action, modifiers);
        for (int r = to.row(); to.isValid() && r < rowCount(); ++r)
            if (KeysStopAt(r, to.column())) return model()->index(r, to.column());
        return current;
    }
    // The block a merged cell covers, by its first cell and its last.
    struct Block {
        int top, left, bottom, right;
    };
    auto blockAt = [this](int r, int c) {
        if (const CellSpan* span = m_grid->SpanAt(c, ModelRow(r))) {
            const int top = TableRow(span->row);
            return Block{top, span->col, top + span->rows - 1, span->LastCol()};
        }
        return Block{r, c, r, c};
    };
    // Out of the current block, then on to the first cell the keys stop
    // on; none that way: the keys stay where they are.
    const Block from = blockAt(current.row(), current.column());
    int r = dr < 0 ? from.top : dr > 0 ? from.bottom : current.row();
    int c = dc < 0 ? from.left : dc > 0 ? from.right : current.column();
    for (r += dr, c += dc; r >= 0 && c >= 0 && r < rowCount() && c < columnCount(); r += dr, c += dc) {
        const Block to = blockAt(r, c);
        if (KeysStopAt(to.top, to.left)) return model()->index(to.top, to.left);
    }
    return current;
}

void GridView::focusInEvent(QFocusEvent* event)
{
    QTableWidget::focusInEvent(event);
    RepaintMark();
}

void GridView::focusOutEvent(QFocusEvent* event)
{
    QTableWidget::focusOutEvent(event);
    RepaintMark();
}

void GridView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableWidget::currentChanged(current, previous);
    RepaintMark();
}

bool GridView::LeaveEditedCell()
{
    if (!m_grid || (state() != QAbstractItemView::EditingState && !m_grid->HasPendingChange())) return true;
    bool taken = true;
    m_deliver([this, &taken] {
        CommitEdit();
        taken = m_grid && m_grid->LeaveCell();
    });
    return taken;
}

void GridView::mousePressEvent(QMouseEvent* event)
{
    // A click on another cell leaves the one being typed into first; the
    // click on a refused cell's neighbour goes no further, its release neither.
    const QModelIndex at = indexAt(event->position().toPoint());
    if (at.isValid() && at != currentIndex() && !LeaveEditedCell()) {
        m_refusedPress = true;
        event->accept();
        return;
    }
    m_refusedPress = false;
    QTableWidget::mousePressEvent(event);
}

void GridView::mouseReleaseEvent(QMouseEvent* event)
{
    if (std::exchange(m_refusedPress, false)) {
        event->accept();
        return;
    }
    QTableWidget::mouseReleaseEvent(event);
}

void GridView::keyPressEvent(QKeyEvent* event)
{
    // A key that moves the keys out of the cell being typed into leaves it
    // first, as Tab and Enter do: refused, the keys stay on it, where Qt
    // would have gone on and left the refused cell behind.
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        if (!LeaveEditedCell()) {
            event->accept();
            return;
        }
        break;
    default: break;
    }
    const bool typed = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) &&
                       !event->text().isEmpty() && event->text().at(0).isPrint() && event->text() != QStringLiteral(" ");
    if (m_grid && typed && state() != QAbstractItemView::EditingState && currentIndex().isValid() && currentColumn() == 0) {
        const int row = ModelRow(currentRow());
        if (const int col = row >= 1 ? m_grid->TypingColumnOf(row) : 0) setCurrentCell(currentRow(), col);
    }
    QTableWidget::keyPressEvent(event);
}

void GridView::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    QTableWidget::scrollTo(index, hint);
    if (!m_grid || !index.isValid() || !m_frozen || m_frozen->isHidden() || index.row() < m_grid->ColHeaderRows()) return;
    QScrollBar* bar = verticalScrollBar();
    while (bar->value() > bar->minimum() && visualRect(index).top() < m_frozen->height()) bar->setValue(bar->value() - 1);
}

void GridView::RepaintMark()
{
    viewport()->update();
    if (m_frozen) m_frozen->viewport()->update();
}

void GridView::FitFrozenHeader()
{
    const int headers = std::min(m_grid->ColHeaderRows(), rowCount());
    int height = 0;
    for (int r = 0; r < headers; ++r) height += rowHeight(r);
    if (headers == 0 || height >= viewport()->height()) {
        m_frozen->hide();
        return;
    }
    for (int c = 0; c < columnCount(); ++c) {
        if (m_frozen->isColumnHidden(c) != isColumnHidden(c)) m_frozen->setColumnHidden(c, isColumnHidden(c));
        if (m_frozen->columnWidth(c) != columnWidth(c)) m_frozen->setColumnWidth(c, columnWidth(c));
    }
    for (int r = 0; r < rowCount(); ++r) {
        if (m_frozen->isRowHidden(r) != (r >= headers)) m_frozen->setRowHidden(r, r >= headers);
        if (r < headers && m_frozen->rowHeight(r) != rowHeight(r)) m_frozen->setRowHeight(r, rowHeight(r));
    }
    if (m_frozenSpans != m_spans) {
        m_frozen->clearSpans();
        m_frozenSpans = m_spans;
        for (const CellSpan& sp : m_spans) {
            const int r = TableRow(sp.row);
            if (r >= 0 && r < headers && sp.col >= 0 && sp.col < columnCount()) m_frozen->setSpan(r, sp.col, std::min(sp.rows, headers - r), sp.cols);
        }
    }
    const QRect area = viewport()->geometry();
    m_frozen->setGeometry(area.x(), area.y(), area.width(), height);
    m_frozen->horizontalScrollBar()->setValue(horizontalScrollBar()->value());
    m_frozen->show();
    m_frozen->raise();
}

int GridView::ModelRow(int tableRow) const
{
    const int headers = m_grid->ColHeaderRows();
    return tableRow < headers ? m_grid->HeaderRow(tableRow) : tableRow - headers + 1;
}

int GridView::TableRow(int modelRow) const
{
    if (modelRow == 0) modelRow = Grid::kHeaderRowBase;
    return modelRow < 0 ? modelRow - Grid::kHeaderRowBase : modelRow - 1 + m_grid->ColHeaderRows();
}

int GridView::PixelsForChars(double chars) const
{
    // The average character width as the grid's printout measures it: the 52 letters over 52.
    const double average = QFontMetricsF(font()).horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") / 52.0;
    return static_cast<int>(std::lround(chars * average)) + 6;
}

void GridView::Detach()
{
    m_grid = nullptr;
    m_deliver = nullptr;
    // An editor still open has nothing left to hand its text to.
    if (state() == QAbstractItemView::EditingState)
        if (QWidget* editor = indexWidget(currentIndex())) closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void GridView::SyncFromModel()
{
    if (!m_grid) return;
    ++m_syncing;
    const int headers = m_grid->ColHeaderRows();
    const int rows = headers + m_grid->MaxRows();
    const int cols = m_grid->MaxCols() + 1;
    if (rowCount() != rows) setRowCount(rows);
    if (columnCount() != cols) setColumnCount(cols);
    if (m_spans != m_grid->Spans()) {
        clearSpans();
        m_spans = m_grid->Spans();
        for (const CellSpan& s : m_spans) {
            const int r = TableRow(s.row);
            if (r >= 0 && r < rows && s.col >= 0 && s.col < cols) setSpan(r, s.col, s.rows, s.cols);
        }
    }
    FitColumns();
    const QColor headerBack = palette().color(QPalette::Button);
    for (int r = 0; r < rows; ++r) {
        const int modelRow = ModelRow(r);
        const bool header = m_grid->IsHeaderRow(modelRow);
        for (int c = 0; c < cols; ++c) {
            QTableWidgetItem* it = item(r, c);
            if (!it) {
                it = new QTableWidgetItem;
                setItem(r, c, it);
            }
            const CellStyle style = m_grid->StyleAt(c, modelRow);
            const bool fixed = header || c == 0;
            const bool check = !fixed && style.type == CellType::CheckBox;
            const QString text = check ? QString() : ToQString(m_grid->DisplayText(c, modelRow));
            if (it->text() != text) it->setText(text);
            Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
            if (!fixed && !style.locked && style.type != CellType::Button) flags |= check ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable;
            if (it->flags() != flags) it->setFlags(flags);
            if (check) {
                const Qt::CheckState state = m_grid->CellText(c, modelRow) == "1" ? Qt::Checked : Qt::Unchecked;
                if (it->data(Qt::CheckStateRole).isNull() || it->checkState() != state) it->setCheckState(state);
            }
            Qt::Alignment align = Qt::AlignVCenter;
            align |= fixed ? Qt::AlignHCenter : style.align == HAlign::Right ? Qt::AlignRight : style.align == HAlign::Center ? Qt::AlignHCenter : Qt::AlignLeft;
            if (it->textAlignment() != static_cast<int>(align)) it->setTextAlignment(align);
            const QColor fore = ToQColor(m_grid->TextColor(c, modelRow));
            if (it->foreground().color() != fore) it->setForeground(fore);
            std::optional<Color> back = fixed ? std::nullopt : m_grid->BackColor(c, modelRow);
            const QBrush backBrush = fixed ? QBrush(headerBack) : back ? QBrush(ToQColor(*back)) : QBrush();
            if (it->background() != backBrush) it->setBackground(backBrush);
            QVariant face;
            if (!fixed && style.type == CellType::Button && style.picture)
                face = QStringList{ToQString(style.picture->text), ToQColor(style.picture->fore).name(),
                                   ToQColor(style.picture->back).name()};
            if (it->data(kPictureRole) != face) it->setData(kPictureRole, face);
        }
    }
    FitRows();
    // A text cut with "..." keeps its whole wording in its tooltip: two
    // product names that differ only at their ends would read alike.
    for (int r = headers; r < rows; ++r)
        for (int c = 1; c < cols; ++c) {
            QTableWidgetItem* it = item(r, c);
            if (!it) continue;
            const int w = columnSpan(r, c) > 1 || rowSpan(r, c) > 1 ? visualRect(indexFromItem(it)).width() : columnWidth(c);
            const int h = columnSpan(r, c) > 1 || rowSpan(r, c) > 1 ? visualRect(indexFromItem(it)).height() : rowHeight(r);
            const QRect area = QRect(0, 0, w, h).adjusted(kCellMarginX / 2, kCellMarginY / 2, -kCellMarginX / 2, -kCellMarginY / 2);
            const QString text = it->text();
            const QString tip = !text.isEmpty() && ShownCellText(text, font(), area) != text ? text : QString();
            if (it->toolTip() != tip) it->setToolTip(tip);
        }
    FitFrozenHeader();
    // The current cell where the model has moved it (Enter moves it down).
    if (m_grid->CurrentCol() >= 0 && state() != QAbstractItemView::EditingState) {
        const int r = TableRow(m_grid->CurrentRow());
        if (r >= 0 && r < rows && m_grid->CurrentCol() < cols && (currentRow() != r || currentColumn() != m_grid->CurrentCol()))
            setCurrentCell(r, m_grid->CurrentCol());
    }
    --m_syncing;
}

void GridView::CommitEdit()
{
    if (!m_grid || state() != QAbstractItemView::EditingState) return;
    const QModelIndex at = currentIndex();
    QWidget* editor = indexWidget(at);
    if (!editor) return;
    QString text;
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        text = line->text();
    } else {
        const QMetaProperty user = editor->metaObject()->userProperty();
        if (user.isValid()) text = user.read(editor).toString();
    }
    // Closed without a commit of Qt's own: the model has the text, as typed
    // and not yet left, and the sync that follows the user's action shows it.
    closeEditor(editor, QAbstractItemDelegate::NoHint);
    m_grid->TypeCell(at.column(), ModelRow(at.row()), FromQString(text));
}

void GridView::resizeEvent(QResizeEvent* event)
{
    QTableWidget::resizeEvent(event);
    if (!m_grid) return;
    FitColumns();
    FitRows();
    FitFrozenHeader();
}

void GridView::FitColumns()
{
    const std::vector<int> widths = ColumnPixels();
    for (int c = 0; c < columnCount(); ++c) {
        const int w = widths[static_cast<size_t>(c)];
        if (isColumnHidden(c) != (w <= 0)) setColumnHidden(c, w <= 0);
        if (w > 0 && columnWidth(c) != w) setColumnWidth(c, w);
    }
}

// The first cell of each header text: its table row and column, how many
// rows and columns it covers, and its text.
std::vector<GridView::HeaderCell> GridView::HeaderCells() const
{
    std::vector<HeaderCell> cells;
    const int headers = std::min(m_grid->ColHeaderRows(), rowCount());
    for (int r = 0; r < headers; ++r) {
        const int modelRow = ModelRow(r);
        for (int c = 0; c < columnCount(); ++c) {
            const CellSpan* span = m_grid->SpanAt(c, modelRow);
            if (span && (span->col != c || span->row != modelRow)) continue;
            const QString text = ToQString(m_grid->DisplayText(c, modelRow));
            if (text.trimmed().isEmpty()) continue;
            cells.push_back({r, c, span ? span->rows : 1, span ? span->cols : 1, text});
        }
    }
    return cells;
}

// Each column as wide as its characters ask, and never narrower than the
// longest word of its heading: a heading wraps between words, never inside
// one. A heading over several columns widens the last of them.
std::vector<int> GridView::ColumnPixels() const
{
    const int cols = columnCount();
    std::vector<int> px(static_cast<size_t>(cols), 0);
    for (int c = 0; c < cols; ++c) {
        const double chars = m_grid->ColWidth(c);
        px[static_cast<size_t>(c)] = chars > 0 ? PixelsForChars(chars) : 0;
    }
    const QFontMetrics fm(font());
    std::vector<HeaderCell> cells = HeaderCells();
    std::stable_sort(cells.begin(), cells.end(), [](const HeaderCell& a, const HeaderCell& b) { return a.cols < b.cols; });
    for (const HeaderCell& cell : cells) {
        int word = 0;
        for (const QString& w : cell.text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts)) word = std::max(word, fm.horizontalAdvance(w));
        const int needed = word + kCellMarginX + 2;
        int has = 0, last = -1;
        for (int c = cell.col; c < cell.col + cell.cols && c < cols; ++c)
            if (px[static_cast<size_t>(c)] > 0) has += px[static_cast<size_t>(c)], last = c;
        if (last >= 0 && has < needed) px[static_cast<size_t>(last)] += needed - has;
    }
    // Where a widened column pushes the table past its window, columns wider
    // than their texts need give back what they can, in proportion to it.
    const int room = viewport()->width();
    int total = 0;
    for (int w : px) total += w;
    if (room <= 0) return px;
    if (total <= room) {
        // Room to spare: a column whose data are wider than it (a product
        // name of 38 characters in a column of 20) takes what it needs of it,
        // from the left, so the row shows them whole on one line.
        int spare = room - total;
        for (int c = 0; c < cols && spare > 0; ++c) {
            if (px[static_cast<size_t>(c)] <= 0) continue;
            int widest = 0;
            for (int r = 1; r <= m_grid->MaxRows(); ++r) {
                const CellStyle style = m_grid->StyleAt(c, r);
                if (m_grid->SpanAt(c, r) || style.type == CellType::CheckBox || (style.type == CellType::Button && style.picture)) continue;
                widest = std::max(widest, OneLinePixels(font(), ToQString(m_grid->DisplayText(c, r))));
            }
            const int more = std::min(spare, widest - px[static_cast<size_t>(c)]);
            if (more > 0) px[static_cast<size_t>(c)] += more, spare -= more;
        }
        return px;
    }
    std::vector<int> heading(static_cast<size_t>(cols), 0);
    for (const HeaderCell& cell : cells) {
        if (cell.cols != 1) continue;
        for (const QString& w : cell.text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts))
            heading[static_cast<size_t>(cell.col)] = std::max(heading[static_cast<size_t>(cell.col)], fm.horizontalAdvance(w) + kCellMarginX + 2);
    }
    std::vector<int> need = heading;
    for (int r = 1; r <= m_grid->MaxRows(); ++r)
        for (int c = 0; c < cols; ++c)
            if (px[static_cast<size_t>(c)] > 0)
                need[static_cast<size_t>(c)] = std::max(need[static_cast<size_t>(c)], OneLinePixels(font(), ToQString(m_grid->DisplayText(c, r))));
    // Columns give back what they can, down to `least`, in proportion to it.
    const auto giveBack = [&px, cols](const std::vector<int>& least, int excess) {
        int slack = 0;
        for (int c = 0; c < cols; ++c) slack += std::max(0, px[static_cast<size_t>(c)] - least[static_cast<size_t>(c)]);
        if (slack <= 0 || excess <= 0) return;
        const double share = std::min(1.0, double(excess) / slack);
        for (int c = 0; c < cols; ++c) {
            const int spare = std::max(0, px[static_cast<size_t>(c)] - least[static_cast<size_t>(c)]);
            px[static_cast<size_t>(c)] -= static_cast<int>(std::ceil(spare * share));
        }
    };
    giveBack(need, total - room);
    // Still too wide for its window: a column the user types into gives up
    // room to its heading's words rather than push another one out of sight
    // (a normal load of 5000000 hid the strength beside it); a number too
    // long for it is cut, and shown whole in its tooltip and its editor.
    total = 0;
    for (int w : px) total += w;
    std::vector<int> least = need;
    for (int c = 0; c < cols; ++c)
        if (m_grid->TypesInto(c, 1)) least[static_cast<size_t>(c)] = heading[static_cast<size_t>(c)];
    giveBack(least, total - room);
    return px;
}

void GridView::FitRows()
{
    const int headers = std::min(m_grid->ColHeaderRows(), rowCount());
    // Data rows as high as the font asks, so that the grid shows the rows
    // its size implies.
    const int height = QFontMetrics(font()).height() + 4;
    verticalHeader()->setMinimumSectionSize(height);
    // Header rows as tall as their texts need, wrapped in their cells as the
    // cells paint them (inside the grid lines); a text over several rows
    // makes the last of them taller.
    std::vector<int> rows(static_cast<size_t>(headers), height);
    std::vector<HeaderCell> cells = HeaderCells();
    std::stable_sort(cells.begin(), cells.end(), [](const HeaderCell& a, const HeaderCell& b) { return a.rows < b.rows; });
    const QFontMetrics fm(font());
    const int line = showGrid() ? 1 : 0;
    for (const HeaderCell& cell : cells) {
        int width = 0;
        for (int c = cell.col; c < cell.col + cell.cols && c < columnCount(); ++c)
            if (!isColumnHidden(c)) width += columnWidth(c);
        if (width <= kCellMarginX + line) continue;
        const int inside = width - kCellMarginX - line;
        const int lines = CellTextLines(cell.text, font(), inside);
        const int painted = lines * fm.height() + (lines - 1) * std::max(0, fm.leading());
        const int spaced = fm.boundingRect(QRect(0, 0, inside, 100000), Qt::AlignCenter | Qt::TextWordWrap, cell.text).height();
        const int needed = std::max(painted, spaced) + kCellMarginY + line;
        int has = 0;
        const int lastRow = std::min(cell.row + cell.rows, headers) - 1;
        for (int r = cell.row; r <= lastRow; ++r) has += rows[static_cast<size_t>(r)];
        if (lastRow >= 0 && has < needed) rows[static_cast<size_t>(lastRow)] += needed - has;
    }
    for (int r = 0; r < rowCount(); ++r) {
        const int h = r < headers ? rows[static_cast<size_t>(r)] : height;
        if (rowHeight(r) != h) setRowHeight(r, h);
    }
}

void GridView::UserChanged(QTableWidgetItem* item)
{
    if (!m_grid || m_syncing) return;
    const int col = item->column();
    const int modelRow = ModelRow(item->row());
    const bool check = (item->flags() & Qt::ItemIsUserCheckable) != 0;
    const QString shown = check ? QString(item->checkState() == Qt::Checked ? QChar('1') : QChar('0')) : item->text();
    const std::string text = FromQString(shown);
    bool taken = true;
    m_deliver([this, col, modelRow, text, &taken] { taken = m_grid && m_grid->EditCell(col, modelRow, text); });
    // A refused edit (locked cell) shows the model's text again.
    SyncFromModel();
    // The editor committed as the keyboard went on to another control (a
    // click into a field): a refused cell keeps the user in the table, as
    // a field that refuses its value keeps him there. The message may have
    // left no widget with the keyboard yet: the table is then the one that
    // has it when the dialog is active again.
    QWidget* keys = QApplication::focusWidget();
    if (!taken && m_grid && keys != this && !(keys && isAncestorOf(keys))) {
        setFocus(Qt::OtherFocusReason);
        if (m_onRefusedLeave) m_onRefusedLeave();
    }
}

} // namespace fw::qt
