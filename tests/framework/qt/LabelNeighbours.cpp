#include "framework/qt/LabelNeighbours.h"

#include "framework/gfx/RecordingDC.h"
#include "framework/qt/RecordedDrawing.h"
#include "framework/qt/QtBackend.h"
#include "framework/qt/QtWindows.h"
#include "framework/ui/Window.h"
#include "support/DrawingLabels.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <memory>

namespace kolv::test {

namespace {

bool Blank(const std::string& s) { return s.find_first_not_of(" \t\r\n") == std::string::npos; }
bool Level(const fw::RecordedItem& t) { return t.font.escapement % 3600 == 0 && !t.points.empty(); }

// The part of a level text's cell its letters take: the cell less the
// spaces it begins and ends with ("%6d" pads a number on its left).
struct Ink {
    double left, right;
};

Ink InkOf(const fw::RecordedItem& t)
{
    Ink ink{double(t.rect.right), double(t.rect.left)};
    for (const InkBox& b : InkBoxes(t)) ink = {std::min(ink.left, b.left), std::max(ink.right, b.right)};
    return ink.left < ink.right ? ink : Ink{double(t.rect.left), double(t.rect.right)};
}

std::string Quote(const std::string& text) { return "\"" + text.substr(0, 40) + "\""; }

// A control that paints over what lies under it. Static texts are drawn
// letters only (TextsOverLabels looks at them), group boxes and frames
// are lines around others.
bool Opaque(QWidget& w)
{
    if (qobject_cast<QGroupBox*>(&w) || w.property("fwFrame").toBool()) return false;
    if (auto* l = qobject_cast<QLabel*>(&w)) return !l->pixmap().isNull() || l->autoFillBackground();
    return qobject_cast<QAbstractButton*>(&w) || qobject_cast<QLineEdit*>(&w) || qobject_cast<QComboBox*>(&w) ||
           qobject_cast<QAbstractScrollArea*>(&w);
}

// A table that shows the label's words in a cell of its own (the title a
// screen also draws for its saved picture) hides nothing the reader needs.
bool ShowsItself(QWidget& w, const std::string& label)
{
    auto* table = qobject_cast<QTableWidget*>(&w);
    if (!table) return false;
    // Letters only: the drawing may set the number apart otherwise.
    auto letters = [](const QString& t) {
        QString out;
        for (QChar ch : t)
            if (ch.isLetter()) out += ch;
        return out;
    };
    const QString words = letters(QString::fromStdString(label));
    if (words.isEmpty()) return false;
    for (int r = 0; r < table->rowCount(); ++r)
        for (int c = 0; c < table->columnCount(); ++c)
            if (const QTableWidgetItem* it = table->item(r, c); it && letters(it->text()).contains(words))
                return true;
    return false;
}

std::string Named(QWidget& w)
{
    QString text;
    if (auto* b = qobject_cast<QAbstractButton*>(&w)) text = b->text();
    if (auto* l = qobject_cast<QLabel*>(&w)) text = l->text();
    if (auto* g = qobject_cast<QGroupBox*>(&w)) text = g->title().trimmed();
    text.remove('&');
    if (!text.isEmpty()) return "\"" + text.toStdString() + "\"";
    std::string name = w.metaObject()->className();
    if (const QVariant id = w.property("fwControlId"); id.isValid()) name += " " + std::to_string(id.toInt());
    return name;
}

// A group box or a frame: its lines surround the controls inside it.
bool Surrounds(QWidget& w)
{
    return (qobject_cast<QGroupBox*>(&w) || w.property("fwFrame").toBool()) && w.width() > 4 && w.height() > 4;
}

// The labels of the drawing that a group box's or frame's edge cuts: the
// label stands partly inside the box and partly out of it, and the box's
// line (or, where the style fills the box, the box itself) runs across it.
// A group box's title covers the top edge where it stands.
void EdgesAcrossLabels(QWidget& box, const QRect& on, const fw::RecordingDC& dc, std::vector<std::string>& faults)
{
    QRect title;
    if (auto* g = qobject_cast<QGroupBox*>(&box); g && !g->title().trimmed().isEmpty()) {
        const QFontMetrics fm(g->font());
        title = QRect(on.left() + 6, on.top(), fm.horizontalAdvance(g->title()) + 4, fm.height());
    }
    for (const fw::RecordedItem& t : dc.Items()) {
        if (t.kind != fw::ItemKind::Text || Blank(t.text)) continue;
        const InkBox b = LetterBox(t);
        const bool inside = b.left >= on.left() - 1 && b.top >= on.top() - 1 && b.right <= on.right() + 2 && b.bottom <= on.bottom() + 2;
        const bool meets = std::min<double>(b.right, on.right() + 1) - std::max<double>(b.left, on.left()) > 1 &&
                           std::min<double>(b.bottom, on.bottom() + 1) - std::max<double>(b.top, on.top()) > 1;
        const bool underTitle = !title.isNull() && std::min<double>(b.right, title.right() + 1) - std::max<double>(b.left, title.left()) > 1 &&
                                std::min<double>(b.bottom, title.bottom() + 1) - std::max<double>(b.top, title.top()) > 1;
        if ((meets && !inside) || underTitle)
            faults.push_back("drawing: the edge of " + Named(box) + " across the label " + Quote(t.text));
    }
}

} // namespace

void ControlsOverLabels(QWidget& window, std::vector<std::string>& faults)
{
    for (fw::qt::Surface* surface : Surfaces(window)) {
        const auto dc = RecordDrawing(*surface);
        if (!dc) continue;
        QWidget& canvas = surface->Canvas();
        for (QWidget* w : surface->Widget().findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (w == &canvas || !w->isVisible() || w->size().isEmpty()) continue;
            const QPoint at = canvas.mapFrom(canvas.window(), w->mapTo(w->window(), QPoint(0, 0)));
            const QRect over(at, w->size());
            if (Surrounds(*w)) {
                EdgesAcrossLabels(*w, over, *dc, faults);
                continue;
            }
            if (!Opaque(*w)) continue;
            for (const fw::RecordedItem& t : dc->Items()) {
                if (t.kind != fw::ItemKind::Text || Blank(t.text)) continue;
                const Ink ink = Level(t) ? InkOf(t) : Ink{double(t.rect.left), double(t.rect.right)};
                const double across = std::min<double>(ink.right, over.right() + 1) - std::max<double>(ink.left, over.left());
                const double down = std::min(t.rect.bottom, over.bottom() + 1) - std::max(t.rect.top, over.top());
                if (across > 1 && down > 2 && !ShowsItself(*w, t.text))
                    faults.push_back("drawing: " + Named(*w) + " over the label " + Quote(t.text));
            }
        }
    }
}

void LabelsRunTogether(QWidget& window, std::vector<std::string>& faults)
{
    for (fw::qt::Surface* surface : Surfaces(window)) {
        const auto dc = RecordDrawing(*surface);
        if (!dc) continue;
        std::vector<const fw::RecordedItem*> labels;
        for (const fw::RecordedItem& t : dc->Items())
            if (t.kind == fw::ItemKind::Text && !Blank(t.text) && Level(t) && !IsMark(t.font, t.text, dc->Info().dpiY))
                labels.push_back(&t);
        for (const fw::RecordedItem* a : labels)
            for (const fw::RecordedItem* b : labels) {
                if (a == b || a->text == b->text) continue; // an outlined text is drawn twice, a pixel apart
                const Ink ia = InkOf(*a), ib = InkOf(*b);
                if (ia.left > ib.left) continue; // each pair once, a on the left
                const double base = a->rect.top + a->ascent, baseB = b->rect.top + b->ascent;
                const double em = std::min(a->font.emPixels, b->font.emPixels);
                // On one line: their letters stand on one baseline, near enough.
                if (std::abs(base - baseB) > 0.35 * em) continue;
                const double gap = ib.left - ia.right;
                // Closer than a space, and not so far into each other that
                // UnreadableLabels finds their words overlapping.
                if (gap < 0.2 * em && gap >= -2.0)
                    faults.push_back("drawing: labels run together: " + Quote(a->text) + " and " + Quote(b->text));
            }
    }
}

void CheckBraces(QWidget& dialog, std::vector<std::string>& faults)
{
    std::vector<QWidget*> lines;
    for (QWidget* w : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!w->isVisible() || w->size().isEmpty()) continue;
        if (auto* l = qobject_cast<QLabel*>(w)) {
            if (!l->text().trimmed().isEmpty()) lines.push_back(w);
        } else if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w)) {
            lines.push_back(w);
        }
    }
    for (QWidget* w : lines) {
        auto* brace = qobject_cast<QLabel*>(w);
        const QString sign = brace ? brace->text().trimmed() : QString();
        if (sign != "}" && sign != "{") continue;
        const QRect box = brace->geometry();
        const int line = QFontMetrics(dialog.font()).height();
        // The lines on the brace's open side, near it, within a line of its box.
        std::vector<int> middles;
        for (QWidget* other : lines) {
            if (other == w) continue;
            const QRect g = other->geometry();
            const int gap = sign == "}" ? box.left() - g.right() : g.left() - box.right();
            if (gap < -2 || gap > 2 * line) continue;
            if (g.bottom() < box.top() - line || g.top() > box.bottom() + line) continue;
            const int middle = g.center().y();
            if (std::none_of(middles.begin(), middles.end(), [&](int m) { return std::abs(m - middle) < line / 2; }))
                middles.push_back(middle);
        }
        if (middles.size() < 2) continue; // a brace beside one line joins nothing of this dialog
        // The glyph as the label sets it: a line of its font at the top of
        // its box (in the middle, at the bottom, as it is aligned), the
        // glyph's own box on that line's baseline.
        const QFontMetrics fm(brace->font());
        const QRect area = brace->contentsRect();
        int top = area.top();
        if (brace->alignment() & Qt::AlignVCenter) top += (area.height() - fm.height()) / 2;
        else if (brace->alignment() & Qt::AlignBottom) top = area.bottom() + 1 - fm.height();
        const QRect glyph = fm.boundingRect(sign.front()).translated(box.left(), box.top() + top + fm.ascent());
        const auto joined = std::count_if(middles.begin(), middles.end(),
                                          [&](int m) { return m >= glyph.top() && m <= glyph.bottom(); });
        if (joined < 2)
            faults.push_back("brace " + std::to_string(glyph.height()) + " px high beside " + std::to_string(middles.size()) +
                             " lines: it joins " + std::to_string(joined) + " of them");
    }
}

} // namespace kolv::test
