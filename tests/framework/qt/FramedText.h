#pragma once
// A text in a frame drawn for it, as the window shows it: the room between
// the letters' ink and the frame's line.

#include <QColor>
#include <QImage>
#include <QLabel>
#include <QRect>
#include <QWidget>

#include <algorithm>

namespace kolv::test {

// The least room in pixels, on any side, between the ink of `label` and
// the frame drawn round it (by the label itself or by a framed label that
// holds it, its line one pixel wide), in `image`, a picture of `window`;
// -1 when no frame holds the label or nothing is written in it.
inline int RoomInFrame(QWidget& window, const QImage& image, const QLabel& label)
{
    const QRect at(label.mapTo(&window, QPoint(0, 0)), label.size());
    QRect frame;
    for (QLabel* l : window.findChildren<QLabel*>()) {
        const QRect r(l->mapTo(&window, QPoint(0, 0)), l->size());
        if (l->isVisible() && l->frameShape() == QFrame::Box && r.contains(at)) frame = r;
    }
    if (frame.isEmpty()) return -1;
    const QRect inside = frame.adjusted(1, 1, -1, -1);
    int l = inside.right() + 1, t = inside.bottom() + 1, r = inside.left() - 1, b = inside.top() - 1;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                l = std::min(l, x), r = std::max(r, x);
                t = std::min(t, y), b = std::max(b, y);
            }
    if (r < l) return -1;
    return std::min({l - inside.left(), t - inside.top(), inside.right() - r, inside.bottom() - b});
}

} // namespace kolv::test
