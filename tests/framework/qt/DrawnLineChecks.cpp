/*
 * Looks for text that is hard to read and returns one line per fault, so an empty list means none
 * was found. LinesThroughLabels and MarksOnLabels work on a recording of drawn items: they first
 * gather strokes, then hold each label against them, by its letter box and then by its finer ink
 * boxes. The height of a line of text parts long strokes from short ones, and an item's index
 * stands for its place in the drawing order. PictureCellsCut and FaintGreyedButtons look at live
 * Qt widgets instead.
 */
#include "framework/qt/DrawnLineChecks.h"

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

namespace kolv::test {

namespace {

using Box = InkBox;

// Whether the segment from a to b, `half` wide to each side, passes more
// than a pixel into the box.
bool Crosses(double ax, double ay, double bx, double by, double half, const Box& box)
{
    // Each side moves in by 1 and out by half, so the centre line can stand for the whole stroke.
    // A box of 10..20 becomes 10.5..19.5 for half 0.5 and 9..21 for half 2. A box one pixel wide
    // shrinks to nothing under a thin stroke and is not crossed.
    const Box in{box.left + 1 - half, box.top + 1 - half, box.right - 1 + half, box.bottom - 1 + half};
    if (in.left >= in.right || in.top >= in.bottom) return false;
    return fw::SegmentMeetsBox(ax, ay, bx, by, in.left, in.top, in.right, in.bottom);
}

// One straight piece in device pixels. half is half the pen width, item the index in the
// recording, which tells whether a label was drawn over it, and what opens the fault text.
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

// A label drawn with an outline: copies in another colour a pixel or two around it.
bool Outlined(const std::vector<fw::RecordedItem>& items, const fw::RecordedItem& t)
{
    // This works both ways: the copies around a label find the label itself in another colour, so
    // they count as outlined too.
    return std::any_of(items.begin(), items.end(), [&](const fw::RecordedItem& o) {
        return &o != &t && o.kind == fw::ItemKind::Text && o.text == t.text && o.textColor != t.textColor &&
               std::abs(o.rect.left - t.rect.left) <= 2 && std::abs(o.rect.top - t.rect.top) <= 2;
    });
}

} // namespace

std::vector<std::string> LinesThroughLabels(const fw::RecordingDC& dc)
{
    const auto& items = dc.Items();
    // A line of text is 200 twips high: shorter strokes draw symbols.
    const double least = 200.0 * dc.Info().dpiY / 1440.0;
    std::vector<Stroke> strokes;
    std::vector<Spot> dots;
    auto add = [&](const fw::Point& a, const fw::Point& b, const fw::RecordedItem& it, size_t i, const char* what) {
        // At 96 dpi the limit is 13.3 pixels, so a 10-pixel tick is left to MarksOnLabels.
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
                // Slanting pieces of open lines are left out here; polygon edges below count at
                // any slope.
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
            // right and bottom lie one past the last pixel, so the outline of a rectangle 0..100
            // runs along 0 and 99.
            const fw::Point c[4] = {{r.left, r.top}, {r.right - 1, r.top}, {r.right - 1, r.bottom - 1}, {r.left, r.bottom - 1}};
            for (int k = 0; k < 4; ++k) add(c[k], c[(k + 1) % 4], it, i, "outline");
            break;
        }
        case fw::ItemKind::Ellipse: {
            const fw::Rect r = it.rect;
            const double w = r.right - r.left, h = r.bottom - r.top;
            // At 96 dpi an ellipse up to 10 pixels across is a dot. A filled dot counts even
            // without a pen, while a larger ellipse needs one.
            if (std::max(w, h) <= least * 0.75) {
                if (outlined || it.brush.style != fw::BrushStyle::Null) dots.push_back({{double(r.left), double(r.top), double(r.right), double(r.bottom)}, i});
                break;
            }
            if (!outlined) break;
            const double cx = r.left + w / 2, cy = r.top + h / 2;
            fw::Point prev{};
            // k runs to 48 inclusive to close the ring, and k = 0 only sets prev. The chords
            // bypass add because they are short: a circle 100 pixels across has chords of about
            // 6.5, which add would drop at 96 dpi.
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
        const Box letters = LetterBox(t);
        // A label on an opaque ground hides what was drawn before it; one
        // drawn with an outline (copies in another colour a pixel or two
        // around it) stands out from it.
        const bool outlinedText = Outlined(items, t);
        // A stroke drawn after the label is tested whatever the label's ground, which cannot cover
        // it.
        auto hidden = [&](size_t item) { return item < i && (t.bkMode == fw::BkMode::Opaque || outlinedText); };
        std::vector<Box> ink;
        std::string found;
        for (const Stroke& s : strokes) {
            if (hidden(s.item) || !Crosses(s.ax, s.ay, s.bx, s.by, s.half, letters)) continue;
            // The ink boxes are fetched only once a stroke enters the letter box, then kept for
            // the strokes and dots that follow. A line inside the letter box that misses the ink
            // is no fault.
            if (ink.empty()) ink = InkBoxes(t);
            if (std::any_of(ink.begin(), ink.end(), [&](const Box& b) { return Crosses(s.ax, s.ay, s.bx, s.by, s.half, b); })) {
                found = std::string(s.what) + " through a label: ";
                break;
            }
        }
        // Dots are tried only when no stroke was found, so a label is reported at most once.
        if (found.empty())
            for (const Spot& d : dots) {
                if (hidden(d.item)) continue;
                if (ink.empty()) ink = InkBoxes(t);
                // The overlap must exceed a pixel both ways: across, a letter at 10..16 shares 1
                // with a dot starting at 15, which passes, and 2 with one starting at 14.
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

// Gathers short strokes, the ends of long ones and the edges of small polygons, then steps along
// those near a label pixel by pixel. A tick that merely touches a letter is a fault here, whereas
// Crosses wants more than a pixel of overlap.
std::vector<std::string> MarksOnLabels(const fw::RecordingDC& dc)
{
    const auto& items = dc.Items();
    const double least = 200.0 * dc.Info().dpiY / 1440.0;
    // The marks, and the ends of longer lines: a dimension's extension
    // line may end on a label as a tick does. Each from its start to its
    // end, the end's own pixel left out as the line's is.
    struct Mark {
        Stroke stroke;
        bool end; // the end of a longer line, whose crossings LinesThroughLabels tells
    };
    std::vector<Mark> marks;
    for (size_t i = 0; i < items.size(); ++i) {
        const fw::RecordedItem& it = items[i];
        const double half = it.pen.style == fw::PenStyle::Null ? 0.5 : std::max(1, it.pen.width) / 2.0;
        auto add = [&](double ax, double ay, double bx, double by, bool end) {
            marks.push_back({{ax, ay, bx, by, half, i, "tick, arrowhead or dash"}, end});
        };
        if ((it.kind == fw::ItemKind::Line || it.kind == fw::ItemKind::Polyline) && it.pen.style != fw::PenStyle::Null) {
            for (size_t k = 1; k < it.points.size(); ++k) {
                const double ax = it.points[k - 1].x, ay = it.points[k - 1].y, bx = it.points[k].x, by = it.points[k].y;
                const double length = std::hypot(bx - ax, by - ay);
                if (length <= least) {
                    add(ax, ay, bx, by, false);
                    continue;
                }
                // Pieces of no length took the branch above, so length is not 0 here. On a line
                // from 0 to 100 at 96 dpi the parts kept are 0..13.3 and 86.7..100.
                const double ux = (bx - ax) / length * least, uy = (by - ay) / length * least;
                if (k == 1) add(ax, ay, ax + ux, ay + uy, true);
                if (k + 1 == it.points.size()) add(bx - ux, by - uy, bx, by, true);
            }
        } else if (it.kind == fw::ItemKind::Polygon && it.points.size() >= 3 &&
                   (it.pen.style != fw::PenStyle::Null || it.brush.style != fw::BrushStyle::Null)) {
            // A small shape is an arrowhead (larger ones are LinesThroughLabels' outlines).
            int left = it.points[0].x, right = left, top = it.points[0].y, bottom = top;
            for (const fw::Point& p : it.points) {
                left = std::min(left, p.x), right = std::max(right, p.x);
                top = std::min(top, p.y), bottom = std::max(bottom, p.y);
            }
            // At 96 dpi this is 20 pixels; a wider or taller shape adds no marks.
            if (std::max(right - left, bottom - top) > 1.5 * least) continue;
            for (size_t k = 0; k < it.points.size(); ++k) {
                const fw::Point a = it.points[k], b = it.points[(k + 1) % it.points.size()];
                add(a.x, a.y, b.x, b.y, false);
            }
        }
    }
    std::vector<std::string> faults;
    if (marks.empty()) return faults;
    // Solid fills drawn over a mark (a note's box, a patch of ground under a
    // label) hide the part of it they cover.
    std::vector<size_t> fills;
    for (size_t j = 0; j < items.size(); ++j)
        if (items[j].kind == fw::ItemKind::FillRect ||
            (items[j].kind == fw::ItemKind::Rectangle && items[j].brush.style == fw::BrushStyle::Solid))
            fills.push_back(j);
    // Only a fill drawn between the mark and the label hides a pixel; one drawn before the mark
    // lies beneath it.
    auto coveredAfter = [&](size_t mark, size_t label, double px, double py) {
        return std::any_of(fills.begin(), fills.end(), [&](size_t j) {
            const fw::Rect& r = items[j].rect;
            return j > mark && j < label && px >= r.left && px < r.right && py >= r.top && py < r.bottom;
        });
    };
    for (size_t i = 0; i < items.size(); ++i) {
        const fw::RecordedItem& t = items[i];
        // The centre-line mark is a C with the strokes of an L set into it.
        if (t.kind != fw::ItemKind::Text || Blank(t.text) || t.font.escapement % 3600 != 0 || t.text == "C") continue;
        const Box letters = LetterBox(t);
        const fw::Rect& cell = t.rect;
        const bool outlinedText = Outlined(items, t);
        std::vector<Box> ink;
        for (const Mark& m : marks) {
            const Stroke& s = m.stroke;
            // A cheap first test, wider than the exact one below: that reaches s.half + 0.25
            // sideways from a letter, and moving a sample to its pixel's middle adds at most 0.5.
            if (!fw::SegmentMeetsBox(s.ax, s.ay, s.bx, s.by, letters.left - s.half - 2, letters.top - s.half - 2,
                                     letters.right + s.half + 2, letters.bottom + s.half + 2))
                continue;
            if (ink.empty()) ink = InkBoxes(t);
            // Through a letter by more than a pixel: LinesThroughLabels tells of a longer line.
            if (m.end && std::any_of(ink.begin(), ink.end(), [&](const Box& b) { return Crosses(s.ax, s.ay, s.bx, s.by, s.half, b); }))
                continue;
            // A label on its own ground hides what was drawn before it in
            // its cell; one drawn with an outline stands out from it.
            if (s.item < i && outlinedText) continue;
            // Applied pixel by pixel, not to the whole mark, so a mark that sticks out of the cell
            // is still tested outside it.
            const bool underGround = s.item < i && t.bkMode == fw::BkMode::Opaque;
            // The mark's pixels, a step at a time: one whose middle is less
            // than a pixel of paper from a letter across (its advance holds
            // a little space at each side) or lies on its rows touches it.
            const double grow = s.half - 0.5;
            // Two samples per pixel of length, and at least one for a mark of no length. A level
            // mark running right from 0 to 5 takes ten samples, which fall on pixels 0 to 4.
            const double steps = std::max(1.0, std::ceil(2 * std::hypot(s.bx - s.ax, s.by - s.ay)));
            bool on = false;
            for (double k = 0; k < steps && !on; ++k) {
                const double px = std::floor(s.ax + (s.bx - s.ax) * k / steps) + 0.5;
                const double py = std::floor(s.ay + (s.by - s.ay) * k / steps) + 0.5;
                if (underGround && px >= cell.left && px < cell.right && py >= cell.top && py < cell.bottom) continue;
                if (coveredAfter(s.item, i, px, py)) continue;
                // For a thin pen and a letter box starting at 10, column 9 (middle 9.5) touches
                // but column 8 does not. The margin for rows is only 0.25, so a mark on the row
                // just above the box is clear of it.
                on = std::any_of(ink.begin(), ink.end(), [&](const Box& b) {
                    return px > b.left - 0.75 - grow && px < b.right + 0.75 + grow && py > b.top - 0.25 - grow &&
                           py < b.bottom + 0.25 + grow;
                });
            }
            if (on) {
                faults.push_back(std::string(s.what) + " on a label: \"" + t.text.substr(0, 40) + "\"" + Where(letters));
                break;
            }
        }
    }
    return faults;
}

// Lays out each shown button picture's text in its cell, measures it with the font and flags that
// layout returns, and reports text needing more room than the face.
std::vector<std::string> PictureCellsCut(QWidget& window)
{
    std::vector<std::string> faults;
    for (auto* view : window.findChildren<fw::qt::GridView*>()) {
        if (!view->isVisible()) continue;
        const fw::Grid& grid = view->Model();
        for (int r = 0; r < view->rowCount(); ++r) {
            if (view->isRowHidden(r)) continue;
            // The view answers for its own rows, but the style comes from the model, whose row
            // number may differ.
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
                // Height is judged before width, and the sizes in the message are height x width:
                // 30 x 50 in 24 x 60 is cut at its top or bottom. Text that just fills the face
                // passes.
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

// The colours come from each button's palette for the disabled state, not from painted pixels. A
// ratio of exactly 2.0 passes.
std::vector<std::string> FaintGreyedButtons(QWidget& window)
{
    std::vector<std::string> faults;
    for (auto* b : window.findChildren<QPushButton*>()) {
        if (b->isEnabled() || !b->isVisible() || b->text().trimmed().isEmpty()) continue;
        const QColor ink = b->palette().color(QPalette::Disabled, QPalette::ButtonText);
        const QColor face = b->palette().color(QPalette::Disabled, QPalette::Button);
        if (ContrastRatio(fw::RGB(ink.red(), ink.green(), ink.blue()), fw::RGB(face.red(), face.green(), face.blue())) < 2.0) {
            QString text = b->text();
            // In Qt button text & marks the shortcut letter, so it is dropped from the name; line
            // breaks become spaces to keep the fault on one line.
            text.remove('&');
            text.replace('\n', ' ');
            faults.push_back("greyed button too faint: " + text.toStdString());
        }
    }
    return faults;
}

} // namespace kolv::test
