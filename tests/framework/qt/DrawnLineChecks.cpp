#include "framework/qt/DrawnLineChecks.h"

#include "framework/gfx/FontMetrics.h"
#include "framework/gfx/RecordingDC.h"
#include "framework/grid/Grid.h"
#include "framework/qt/GridView.h"
#include "support/DrawingLabels.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidgetItem>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string_view>

namespace kolv::test {

namespace {

struct Box {
    double left = 0, top = 0, right = 0, bottom = 0;
};

// The letters of the faces the program draws with: capitals and digits
// reach 0.70 em above the baseline, descenders 0.22 em below it.
constexpr double kCapitalsEm = 0.70;
constexpr double kDescenderEm = 0.22;

bool Descends(char32_t c)
{
    static constexpr std::u32string_view kDescending =
        U"gjpqy,;()[]{}|/_@\u00B5\u03B2\u03B3\u03B6\u03B7\u03BC\u03BE\u03C1\u03C2\u03C6\u03C7\u03C8";
    return kDescending.find(c) != std::u32string_view::npos;
}

// The ink of a level label: each word from the tops of its capitals to
// its baseline, and each letter that goes below the baseline down to its foot.
std::vector<Box> Ink(const fw::RecordedItem& t)
{
    const double base = t.rect.top + t.ascent;
    const double top = base - kCapitalsEm * t.font.emPixels, foot = base + kDescenderEm * t.font.emPixels;
    std::vector<Box> ink, tails;
    if (t.textWidth <= 0) return {{double(t.rect.left), top, double(t.rect.right), base}};
    const fw::gfx::FaceMetrics& face = fw::gfx::FaceMetricsFor(t.font);
    const double scale = (t.rect.right - t.rect.left) / t.textWidth;
    const double perUnit = t.font.emPixels / face.unitsPerEm * scale;
    double x = t.rect.left;
    bool inWord = false;
    for (char32_t c : fw::gfx::DecodeUtf8(t.text)) {
        const double w = fw::gfx::AdvanceUnits(face, c) * perUnit;
        if (c == U' ') {
            inWord = false;
        } else {
            if (inWord) ink.back().right = x + w;
            else ink.push_back({x, top, x + w, base});
            inWord = true;
            if (Descends(c)) tails.push_back({x, base, x + w, foot});
        }
        x += w;
    }
    ink.insert(ink.end(), tails.begin(), tails.end());
    return ink;
}

// Whether the segment from a to b, `half` wide to each side, passes more
// than a pixel into the box.
bool Crosses(double ax, double ay, double bx, double by, double half, const Box& box)
{
    const Box in{box.left + 1 - half, box.top + 1 - half, box.right - 1 + half, box.bottom - 1 + half};
    if (in.left >= in.right || in.top >= in.bottom) return false;
    return fw::SegmentMeetsBox(ax, ay, bx, by, in.left, in.top, in.right, in.bottom);
}

struct Stroke {
    double ax, ay, bx, by, half;
    size_t item;
    const char* what;
};

struct Spot {
    Box box;
    size_t item;
};

std::string Where(const Box& b)
{
    char buf[96];
    std::snprintf(buf, sizeof buf, " at x %.0f..%.0f, y %.0f..%.0f", b.left, b.right, b.top, b.bottom);
    return buf;
}

bool Blank(const std::string& s) { return s.find_first_not_of(" \t\r\n") == std::string::npos; }

} // namespace

std::vector<std::string> LinesThroughLabels(const fw::RecordingDC& dc)
{
    const auto& items = dc.Items();
    // A line of text is 200 twips high: shorter strokes draw symbols.
    const double least = 200.0 * dc.Info().dpiY / 1440.0;
    std::vector<Stroke> strokes;
    std::vector<Spot> dots;
    auto add = [&](const fw::Point& a, const fw::Point& b, const fw::RecordedItem& it, size_t i, const char* what) {
        if (std::hypot(double(b.x - a.x), double(b.y - a.y)) <= least) return;
        strokes.push_back({double(a.x), double(a.y), double(b.x), double(b.y), std::max(1, it.pen.width) / 2.0, i, what});
    };
    for (size_t i = 0; i < items.size(); ++i) {
        const fw::RecordedItem& it = items[i];
        const bool outlined = it.pen.style != fw::PenStyle::Null;
        switch (it.kind) {
        case fw::ItemKind::Line:
        case fw::ItemKind::Polyline:
            if (!outlined) break;
            for (size_t k = 1; k < it.points.size(); ++k) {
                const fw::Point a = it.points[k - 1], b = it.points[k];
                if (a.x == b.x || a.y == b.y) add(a, b, it, i, "line");
            }
            break;
        case fw::ItemKind::Polygon:
            if (!outlined || it.points.size() < 2) break;
            for (size_t k = 0; k < it.points.size(); ++k) add(it.points[k], it.points[(k + 1) % it.points.size()], it, i, "outline");
            break;
        case fw::ItemKind::Rectangle: {
            if (!outlined) break;
            const fw::Rect r = it.rect;
            const fw::Point c[4] = {{r.left, r.top}, {r.right - 1, r.top}, {r.right - 1, r.bottom - 1}, {r.left, r.bottom - 1}};
            for (int k = 0; k < 4; ++k) add(c[k], c[(k + 1) % 4], it, i, "outline");
            break;
        }
        case fw::ItemKind::Ellipse: {
            const fw::Rect r = it.rect;
            const double w = r.right - r.left, h = r.bottom - r.top;
            if (std::max(w, h) <= least * 0.75) {
                if (outlined || it.brush.style != fw::BrushStyle::Null) dots.push_back({{double(r.left), double(r.top), double(r.right), double(r.bottom)}, i});
                break;
            }
            if (!outlined) break;
            const double cx = r.left + w / 2, cy = r.top + h / 2;
            fw::Point prev{};
            for (int k = 0; k <= 48; ++k) {
                const double a = 2 * std::numbers::pi * k / 48;
                const fw::Point p{static_cast<int>(std::lround(cx + w / 2 * std::cos(a))), static_cast<int>(std::lround(cy + h / 2 * std::sin(a)))};
                if (k > 0) strokes.push_back({double(prev.x), double(prev.y), double(p.x), double(p.y), std::max(1, it.pen.width) / 2.0, i, "outline"});
                prev = p;
            }
            break;
        }
        default: break;
        }
    }
    std::vector<std::string> faults;
    if (strokes.empty() && dots.empty()) return faults;
    for (size_t i = 0; i < items.size(); ++i) {
        const fw::RecordedItem& t = items[i];
        if (t.kind != fw::ItemKind::Text || Blank(t.text) || t.font.escapement % 3600 != 0) continue;
        const double base = t.rect.top + t.ascent;
        const Box letters{double(t.rect.left), base - kCapitalsEm * t.font.emPixels, double(t.rect.right),
                          base + kDescenderEm * t.font.emPixels};
        // A label on an opaque ground hides what was drawn before it; one
        // drawn with an outline (copies in another colour a pixel or two
        // around it) stands out from it.
        const bool outlinedText = std::any_of(items.begin(), items.end(), [&](const fw::RecordedItem& o) {
            return &o != &t && o.kind == fw::ItemKind::Text && o.text == t.text && o.textColor != t.textColor &&
                   std::abs(o.rect.left - t.rect.left) <= 2 && std::abs(o.rect.top - t.rect.top) <= 2;
        });
        auto hidden = [&](size_t item) { return item < i && (t.bkMode == fw::BkMode::Opaque || outlinedText); };
        std::vector<Box> ink;
        std::string found;
        for (const Stroke& s : strokes) {
            if (hidden(s.item) || !Crosses(s.ax, s.ay, s.bx, s.by, s.half, letters)) continue;
            if (ink.empty()) ink = Ink(t);
            if (std::any_of(ink.begin(), ink.end(), [&](const Box& b) { return Crosses(s.ax, s.ay, s.bx, s.by, s.half, b); })) {
                found = std::string(s.what) + " through a label: ";
                break;
            }
        }
        if (found.empty())
            for (const Spot& d : dots) {
                if (hidden(d.item)) continue;
                if (ink.empty()) ink = Ink(t);
                const bool on = std::any_of(ink.begin(), ink.end(), [&](const Box& b) {
                    return std::min(b.right, d.box.right) - std::max(b.left, d.box.left) > 1 &&
                           std::min(b.bottom, d.box.bottom) - std::max(b.top, d.box.top) > 1;
                });
                if (on) {
                    found = "dot on a label: ";
                    break;
                }
            }
        if (!found.empty()) faults.push_back(found + "\"" + t.text.substr(0, 40) + "\"" + Where(letters));
    }
    return faults;
}

std::vector<std::string> PictureCellsCut(QWidget& window)
{
    std::vector<std::string> faults;
    for (auto* view : window.findChildren<fw::qt::GridView*>()) {
        if (!view->isVisible()) continue;
        const fw::Grid& grid = view->Model();
        for (int r = 0; r < view->rowCount(); ++r) {
            if (view->isRowHidden(r)) continue;
            const int modelRow = view->ModelRow(r);
            for (int c = 0; c < view->columnCount(); ++c) {
                if (view->isColumnHidden(c)) continue;
                const fw::CellStyle style = grid.StyleAt(c, modelRow);
                if (style.type != fw::CellType::Button || !style.picture) continue;
                const QTableWidgetItem* item = view->item(r, c);
                if (!item) continue;
                const QRect cell = view->visualItemRect(item);
                const QString text = QString::fromStdString(style.picture->text);
                const fw::qt::CellPicture laid = fw::qt::LayOutCellPicture(cell, text, view->font());
                const QFontMetrics fm(laid.font);
                // Every line as laid out, with the descenders of the last.
                const QRect needed = fm.boundingRect(laid.text, laid.flags, text);
                const QRect face = laid.face;
                std::string where;
                if (needed.top() < face.top() || needed.bottom() > face.bottom()) where = "at its top or bottom";
                else if (needed.left() < face.left() || needed.right() > face.right()) where = "at its sides";
                if (!where.empty())
                    faults.push_back("picture of a button cell cut " + where + " (" + std::to_string(needed.height()) + " x " +
                                     std::to_string(needed.width()) + " in " + std::to_string(face.height()) + " x " +
                                     std::to_string(face.width()) + "): " + text.toStdString());
            }
        }
    }
    return faults;
}

std::vector<std::string> FaintGreyedButtons(QWidget& window)
{
    std::vector<std::string> faults;
    for (auto* b : window.findChildren<QPushButton*>()) {
        if (b->isEnabled() || !b->isVisible() || b->text().trimmed().isEmpty()) continue;
        const QColor ink = b->palette().color(QPalette::Disabled, QPalette::ButtonText);
        const QColor face = b->palette().color(QPalette::Disabled, QPalette::Button);
        if (ContrastRatio(fw::RGB(ink.red(), ink.green(), ink.blue()), fw::RGB(face.red(), face.green(), face.blue())) < 2.0) {
            QString text = b->text();
            text.remove('&');
            text.replace('\n', ' ');
            faults.push_back("greyed button too faint: " + text.toStdString());
        }
    }
    return faults;
}

} // namespace kolv::test
