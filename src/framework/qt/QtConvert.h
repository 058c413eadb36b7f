/*
 * Translates colours without alpha, rectangles, and strings that are UTF-8 on the framework's
 * side.
 */
#pragma once
// Conversions between the framework's plain values and Qt's.

#include "framework/gfx/DC.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

#include <string>
#include <string_view>

namespace fw::qt {

inline QColor ToQColor(Color c) { return QColor(c.r, c.g, c.b); }
inline Color FromQColor(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }
inline QRect ToQRect(const Rect& r) { return QRect(r.left, r.top, r.Width(), r.Height()); }
// Adds the width because QRect::right() is one less: a QRect at 10 with width 5 has right() 14 but
// gives right 15 here.
inline Rect FromQRect(const QRect& r) { return Rect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }
inline QString ToQString(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
inline std::string FromQString(const QString& s) { return s.toUtf8().toStdString(); }

QImage ToQImage(const Bitmap& bmp);
Bitmap FromQImage(const QImage& image);

} // namespace fw::qt
