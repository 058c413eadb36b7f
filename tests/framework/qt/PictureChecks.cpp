#include "framework/qt/PictureChecks.h"

#include <cmath>

#include "framework/gfx/RecordingDC.h"
#include "framework/qt/RecordedDrawing.h"
#include "framework/qt/QtBackend.h"
#include "framework/qt/QtWindows.h"
#include "framework/ui/Window.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionGroupBox>

#include <algorithm>
#include <memory>

namespace kolv::test {

namespace {

// A letter and its index joined by "_" as a word of its own: K_AE, K_h.
bool ReadsAsMarkup(const QString& text)
{
    static const QRegularExpression markup(R"((^|[^A-Za-z0-9_])[A-Za-z]_[A-Za-z0-9]{1,3}($|[^A-Za-z0-9_]))");
    return markup.match(text).hasMatch();
}

// The lines a group box draws as its frame, in its parent's coordinates.
std::vector<QRect> FrameLines(QGroupBox& g)
{
    QStyleOptionGroupBox option;
    option.initFrom(&g);
    option.text = g.title();
    option.subControls = QStyle::SC_GroupBoxFrame | (g.title().isEmpty() ? QStyle::SC_None : QStyle::SC_GroupBoxLabel);
    option.lineWidth = 1;
    const QRect frame = g.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, &g).translated(g.pos());
    return {QRect(frame.left(), frame.top(), frame.width(), 2), QRect(frame.left(), frame.bottom() - 1, frame.width(), 2),
            QRect(frame.left(), frame.top(), 2, frame.height()), QRect(frame.right() - 1, frame.top(), 2, frame.height())};
}

} // namespace

std::vector<std::string> PictureAndShapeFaults(QWidget& dialog)
{
    std::vector<std::string> faults;
    std::vector<QLabel*> labels;
    for (QLabel* l : dialog.findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (l->isVisible() && !l->size().isEmpty()) labels.push_back(l);

    // Mark-up in the labels the dialog writes beside its values (a
    // sentence of a message may name P_AE in words, as a text does).
    for (QLabel* l : labels)
        if (l->text().size() <= 40 && ReadsAsMarkup(l->text())) faults.push_back("reads as mark-up: " + l->text().toStdString());
    for (QAbstractButton* b : dialog.findChildren<QAbstractButton*>())
        if (b->isVisible() && ReadsAsMarkup(b->text())) faults.push_back("reads as mark-up: " + b->text().toStdString());

    // A picture over the frame of a group box: its pixels, drawn from the
    // label's top left corner, cover the line.
    for (QGroupBox* g : dialog.findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly)) {
        if (!g->isVisible()) continue;
        for (QLabel* l : labels) {
            if (l->pixmap().isNull()) continue;
            const QRect shown(l->pos(), l->pixmap().deviceIndependentSize().toSize().boundedTo(l->size()));
            for (const QRect& line : FrameLines(*g))
                if (shown.intersects(line)) {
                    faults.push_back("picture over the frame of a group box: " + l->property("fwPicture").toString().toStdString());
                    break;
                }
        }
    }

    // The drawing: outlines of filled shapes through static texts, and its labels.
    auto* surface = dynamic_cast<fw::qt::Surface*>(&dialog);
    if (!surface) return faults;
    const auto dc = RecordDrawing(*surface);
    if (!dc) return faults;
    QWidget& canvas = surface->Canvas();
    for (const fw::RecordedItem& item : dc->Items())
        if (item.kind == fw::ItemKind::Text && ReadsAsMarkup(QString::fromStdString(item.text)))
            faults.push_back("drawing: reads as mark-up: " + item.text);
    for (QLabel* l : labels) {
        // A text with a background of its own covers the outline under it.
        if (l->text().trimmed().isEmpty() || l->autoFillBackground()) continue;
        const QFontMetrics fm(l->font());
        const int flags = static_cast<int>(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect block = fm.boundingRect(l->contentsRect(), flags, l->text());
        const QPoint at = canvas.mapFrom(canvas.window(), l->mapTo(l->window(), block.topLeft()));
        const QRectF onCanvas(at, block.size());
        for (const fw::RecordedItem& item : dc->Items()) {
            if (item.kind != fw::ItemKind::Polygon || item.brush.style == fw::BrushStyle::Null || item.points.size() < 3) continue;
            bool through = false;
            for (size_t k = 0; k < item.points.size() && !through; ++k) {
                const fw::Point a = item.points[k], b = item.points[(k + 1) % item.points.size()];
                through = fw::SegmentMeetsBox(a.x, a.y, b.x, b.y, onCanvas.left(), onCanvas.top(), onCanvas.right(), onCanvas.bottom());
            }
            if (through) {
                faults.push_back("drawing: a shape's outline through the text: " + l->text().left(40).toStdString());
                break;
            }
        }
    }
    return faults;
}

} // namespace kolv::test
