#include "framework/qt/GridView.h"

#include "framework/grid/Grid.h"
#include "framework/qt/QtConvert.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStyledItemDelegate>
#include <QTextOption>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>

namespace fw::qt {

namespace {

// Cells as the result tables need them: check boxes in the middle of their
// cell, and texts that wrap between words and, where a word is wider than
// its column ("Eccentricity," in a column of 9), inside the word instead
// of being cut off with an ellipsis.
// A button cell's picture: its text, fore and back colour as names.
constexpr int kPictureRole = Qt::UserRole + 7;

class CellDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // A raised button filling the cell with its picture in the middle.
    static void PaintButton(QPainter* painter, const QRect& cell, const QStringList& face, QStyle* style,
                            const QWidget* widget)
    {
        QStyleOptionButton button;
        button.rect = cell.adjusted(1, 1, -1, -1);
        button.state = QStyle::State_Enabled | QStyle::State_Raised;
        style->drawControl(QStyle::CE_PushButtonBevel, &button, painter, widget);
        if (face.size() < 3) return;
        painter->save();
        // A picture wider than its cell is drawn in a smaller font, down to
        // 6 points, as its bitmap would have been drawn to fit.
        QFont font = painter->font();
        const int room = button.rect.width() - 14;
        if (font.pointSizeF() <= 0) font.setPointSizeF(QFontInfo(font).pointSizeF());
        for (qreal size = font.pointSizeF(); size > 6.0 && QFontMetrics(font).horizontalAdvance(face[0]) > room;) {
            size = std::max<qreal>(6.0, size - 0.5);
            font.setPointSizeF(size);
        }
        painter->setFont(font);
        QFontMetrics metrics(font);
        const int w = std::min(button.rect.width() - 6, metrics.horizontalAdvance(face[0]) + 8);
        const int h = std::min(button.rect.height() - 4, metrics.height() + 2);
        QRect picture(0, 0, std::max(w, 1), std::max(h, 1));
        picture.moveCenter(button.rect.center());
        painter->fillRect(picture, QColor(face[2]));
        painter->setPen(QColor(face[1]));
        painter->drawText(picture, Qt::AlignCenter, face[0]);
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
            PaintButton(painter, option.rect, face.toStringList(), style, widget);
            return;
        }
        if (text.isEmpty()) return;
        painter->save();
        const bool selected = (opt.state & QStyle::State_Selected) != 0;
        painter->setPen(opt.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        painter->setFont(opt.font);
        QTextOption wrap(opt.displayAlignment);
        wrap.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        painter->drawText(QRectF(option.rect.adjusted(2, 1, -2, -1)), text, wrap);
        painter->restore();
    }
};

} // namespace

GridView::GridView(Grid& grid, QWidget* parent, Deliver deliver) : QTableWidget(parent), m_grid(grid), m_deliver(std::move(deliver))
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setSelectionMode(QAbstractItemView::SingleSelection);
    setItemDelegate(new CellDelegate(this));
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    connect(this, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) { UserChanged(item); });
    connect(this, &QTableWidget::cellClicked, this, [this](int row, int col) {
        const int modelRow = ModelRow(row);
        // A button cell reports the click and then its button.
        m_deliver([this, col, modelRow] {
            if (!m_grid.PressButton(col, modelRow)) m_grid.Click(col, modelRow);
        });
    });
    SyncFromModel();
}

int GridView::ModelRow(int tableRow) const
{
    const int headers = m_grid.ColHeaderRows();
    return tableRow < headers ? m_grid.HeaderRow(tableRow) : tableRow - headers + 1;
}

int GridView::TableRow(int modelRow) const
{
    if (modelRow == 0) modelRow = Grid::kHeaderRowBase;
    return modelRow < 0 ? modelRow - Grid::kHeaderRowBase : modelRow - 1 + m_grid.ColHeaderRows();
}

int GridView::PixelsForChars(double chars) const
{
    // The average character width as the grid's printout measures it: the 52 letters over 52.
    const double average = QFontMetricsF(font()).horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") / 52.0;
    return static_cast<int>(std::lround(chars * average)) + 6;
}

void GridView::SyncFromModel()
{
    ++m_syncing;
    const int headers = m_grid.ColHeaderRows();
    const int rows = headers + m_grid.MaxRows();
    const int cols = m_grid.MaxCols() + 1;
    if (rowCount() != rows) setRowCount(rows);
    if (columnCount() != cols) setColumnCount(cols);
    if (m_spans != m_grid.Spans()) {
        clearSpans();
        m_spans = m_grid.Spans();
        for (const CellSpan& s : m_spans) {
            const int r = TableRow(s.row);
            if (r >= 0 && r < rows && s.col >= 0 && s.col < cols) setSpan(r, s.col, s.rows, s.cols);
        }
    }
    for (int c = 0; c < cols; ++c) {
        const double chars = m_grid.ColWidth(c);
        setColumnHidden(c, chars <= 0);
        if (chars > 0 && columnWidth(c) != PixelsForChars(chars)) setColumnWidth(c, PixelsForChars(chars));
    }
    const QColor headerBack = palette().color(QPalette::Button);
    for (int r = 0; r < rows; ++r) {
        const int modelRow = ModelRow(r);
        const bool header = m_grid.IsHeaderRow(modelRow);
        for (int c = 0; c < cols; ++c) {
            QTableWidgetItem* it = item(r, c);
            if (!it) {
                it = new QTableWidgetItem;
                setItem(r, c, it);
            }
            const CellStyle style = m_grid.StyleAt(c, modelRow);
            const bool fixed = header || c == 0;
            const bool check = !fixed && style.type == CellType::CheckBox;
            const QString text = check ? QString() : ToQString(m_grid.DisplayText(c, modelRow));
            if (it->text() != text) it->setText(text);
            Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
            if (!fixed && !style.locked && style.type != CellType::Button) flags |= check ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable;
            if (it->flags() != flags) it->setFlags(flags);
            if (check) {
                const Qt::CheckState state = m_grid.CellText(c, modelRow) == "1" ? Qt::Checked : Qt::Unchecked;
                if (it->data(Qt::CheckStateRole).isNull() || it->checkState() != state) it->setCheckState(state);
            }
            Qt::Alignment align = Qt::AlignVCenter;
            align |= fixed ? Qt::AlignHCenter : style.align == HAlign::Right ? Qt::AlignRight : style.align == HAlign::Center ? Qt::AlignHCenter : Qt::AlignLeft;
            if (it->textAlignment() != static_cast<int>(align)) it->setTextAlignment(align);
            const QColor fore = ToQColor(m_grid.TextColor(c, modelRow));
            if (it->foreground().color() != fore) it->setForeground(fore);
            std::optional<Color> back = fixed ? std::nullopt : m_grid.BackColor(c, modelRow);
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
    --m_syncing;
}

void GridView::resizeEvent(QResizeEvent* event)
{
    QTableWidget::resizeEvent(event);
    FitRows();
}

void GridView::FitRows()
{
    const int shown = m_grid.VisibleRows();
    if (shown <= 0) return;
    const int lines = m_grid.ColHeaderRows() + shown;
    const int least = QFontMetrics(font()).height() + 4;
    const int fit = std::max(least, viewport()->height() / lines);
    const int height = std::min(fit, verticalHeader()->defaultSectionSize());
    verticalHeader()->setMinimumSectionSize(std::min(least, height));
    for (int r = 0; r < rowCount(); ++r)
        if (rowHeight(r) != height) setRowHeight(r, height);
}

void GridView::UserChanged(QTableWidgetItem* item)
{
    if (m_syncing) return;
    const int col = item->column();
    const int modelRow = ModelRow(item->row());
    const bool check = (item->flags() & Qt::ItemIsUserCheckable) != 0;
    const QString shown = check ? QString(item->checkState() == Qt::Checked ? QChar('1') : QChar('0')) : item->text();
    const std::string text = FromQString(shown);
    m_deliver([this, col, modelRow, text] { m_grid.EditCell(col, modelRow, text); });
    // A refused edit (locked cell) shows the model's text again.
    SyncFromModel();
}

} // namespace fw::qt
