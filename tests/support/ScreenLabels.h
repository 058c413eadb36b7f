#pragma once
// What a test measures of a result screen on the real widgets: the window's
// drawing as its paint records it, the controls of the window over a label
// of that drawing, the ends of its lines on a label, and where a static
// text's letters stand in its control.

#include "framework/gfx/RecordingDC.h"
#include "framework/ui/Dialog.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace kolv::test {

// The whole drawing of the window, in its client pixels.
inline std::unique_ptr<fw::RecordingDC> RecordDrawing(fw::Dialog& d)
{
    const fw::Size size = d.GetClientSize();
    auto dc = std::make_unique<fw::RecordingDC>(fw::RecordingDC::DeviceInfo{size.cx, size.cy});
    d.InvalidateRect(fw::Rect{0, 0, size.cx, size.cy});
    d.PaintOnly(*dc);
    return dc;
}

inline bool Meet(const fw::Rect& a, const fw::Rect& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The visible controls of the window that lie over the box, by their text
// (or class): a static text that shows nothing covers nothing; a group box
// or a frame around the box does not cover it, its edge across it does.
inline std::vector<std::string> ControlsOver(QWidget& window, const fw::Rect& box)
{
    std::vector<std::string> over;
    for (QWidget* c : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!c->isVisible()) continue;
        const QRect g = c->geometry();
        const fw::Rect r{g.left(), g.top(), g.right() + 1, g.bottom() + 1};
        if (!Meet(box, r)) continue;
        std::string name = c->metaObject()->className();
        const bool around = qobject_cast<QGroupBox*>(c) || qstrcmp(c->metaObject()->className(), "QFrame") == 0;
        if (around && box.left > r.left + 1 && box.right < r.right - 1 && box.top > r.top + 1 && box.bottom < r.bottom - 1)
            continue;
        if (auto* label = qobject_cast<QLabel*>(c)) {
            if (label->text().isEmpty() && label->pixmap().isNull()) continue;
            name = label->text().toStdString();
        } else if (auto* group = qobject_cast<QGroupBox*>(c)) {
            name = "box \"" + group->title().trimmed().toStdString() + "\"";
        } else if (auto* button = qobject_cast<QAbstractButton*>(c)) {
            name = button->text().toStdString();
        }
        over.push_back(name);
    }
    return over;
}

// The ends of the drawing's lines within `gap` pixels of the box (a tick or
// an arrowhead on a label).
inline std::vector<fw::Point> LineEndsAt(const fw::RecordingDC& dc, const fw::Rect& box, int gap)
{
    const fw::Rect near{box.left - gap, box.top - gap, box.right + gap, box.bottom + gap};
    std::vector<fw::Point> ends;
    for (const fw::RecordedItem& i : dc.Items()) {
        if (i.kind != fw::ItemKind::Line && i.kind != fw::ItemKind::Polyline) continue;
        for (const fw::Point& p : {i.points.front(), i.points.back()})
            if (p.x >= near.left && p.x < near.right && p.y >= near.top && p.y < near.bottom) ends.push_back(p);
    }
    return ends;
}

// Where the letters of a one-line static text stand, in the window.
inline fw::Rect LettersOf(const QLabel& label)
{
    const QRect g = label.geometry();
    const int width = label.fontMetrics().horizontalAdvance(label.text());
    int left = g.left();
    if (label.alignment() & Qt::AlignHCenter) left = g.left() + (g.width() - width) / 2;
    else if (label.alignment() & Qt::AlignRight) left = g.right() + 1 - width;
    return fw::Rect{left, g.top(), left + width, g.bottom() + 1};
}

} // namespace kolv::test
