#include "framework/qt/LabelClearance.h"

#include "framework/gfx/RecordingDC.h"
#include "support/DrawingLabels.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace kolv::test {

namespace {

using Box = InkBox;

bool Blank(const std::string& s) { return s.find_first_not_of(" \t\r\n") == std::string::npos; }
bool Level(const fw::RecordedItem& t) { return t.font.escapement % 3600 == 0 && !t.points.empty(); }
std::string Quote(const std::string& text) { return "\"" + text.substr(0, 40) + "\""; }

// A shape that paints its inside: a fill, or a shape with a solid or hatched brush.
bool Paints(const fw::RecordedItem& it)
{
    switch (it.kind) {
    case fw::ItemKind::FillRect:
    case fw::ItemKind::Rectangle:
    case fw::ItemKind::Polygon:
    case fw::ItemKind::Ellipse:
    case fw::ItemKind::Pie: return it.brush.style != fw::BrushStyle::Null;
    default: return false;
    }
}

bool Covers(const fw::RecordedItem& it, double x, double y)
{
    if (it.kind == fw::ItemKind::Polygon) {
        bool in = false;
        const auto& p = it.points;
        if (p.size() < 3) return false;
        for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++)
            if ((p[i].y > y) != (p[j].y > y) && x < double(p[j].x - p[i].x) * (y - p[i].y) / double(p[j].y - p[i].y) + p[i].x) in = !in;
        return in;
    }
    const fw::Rect& r = it.rect;
    if (!(x >= r.left && x < r.right && y >= r.top && y < r.bottom)) return false;
    if (it.kind != fw::ItemKind::Ellipse) return true;
    const double cx = (r.left + r.right) / 2.0, cy = (r.top + r.bottom) / 2.0;
    const double ax = std::max(1.0, (r.right - r.left) / 2.0), ay = std::max(1.0, (r.bottom - r.top) / 2.0);
    return std::pow((x - cx) / ax, 2) + std::pow((y - cy) / ay, 2) <= 1.0;
}

// Whether a drawn item reaches into the rectangle: a line by its points, a
// shape by its rectangle.
bool Meets(const fw::RecordedItem& it, const fw::Rect& r)
{
    if (!it.points.empty()) {
        for (size_t k = 0; k < it.points.size(); ++k) {
            const fw::Point a = it.points[k], b = it.points[k + 1 < it.points.size() ? k + 1 : k];
            if (fw::SegmentMeetsBox(a.x, a.y, b.x, b.y, r.left, r.top, r.right, r.bottom)) return true;
        }
        return false;
    }
    return it.rect.left < r.right && it.rect.right > r.left && it.rect.top < r.bottom && it.rect.bottom > r.top;
}

} // namespace

std::vector<std::string> ShapesOverLabels(const fw::RecordingDC& dc)
{
    std::vector<std::string> faults;
    const auto& items = dc.Items();
    for (size_t i = 0; i < items.size(); ++i) {
        const fw::RecordedItem& t = items[i];
        if (t.kind != fw::ItemKind::Text || Blank(t.text) || !Level(t)) continue;
        const Box b = LetterBox(t);
        // Points spread over the letters, a pixel inside their box.
        std::vector<std::pair<double, double>> points;
        for (int ix = 0; ix <= 6; ++ix)
            for (int iy = 0; iy <= 2; ++iy)
                points.emplace_back(b.left + 1 + (b.right - b.left - 2) * ix / 6.0, b.top + 1 + (b.bottom - b.top - 2) * iy / 2.0);
        for (size_t j = i + 1; j < items.size(); ++j) {
            const fw::RecordedItem& s = items[j];
            if (!Paints(s)) continue;
            const auto covered = std::count_if(points.begin(), points.end(), [&](const auto& p) { return Covers(s, p.first, p.second); });
            if (covered == 0) continue;
            // Hatching lies across the letters; a fill hides them, in part or whole.
            faults.push_back("shape drawn over a label: " + Quote(t.text));
            break;
        }
    }
    return faults;
}

std::vector<std::string> LabelsOutOfTheirBoxes(const fw::RecordingDC& dc)
{
    std::vector<std::string> faults;
    const auto& items = dc.Items();
    const double drawing = double(dc.Info().width) * dc.Info().height;
    for (size_t j = 0; j < items.size(); ++j) {
        const fw::RecordedItem& t = items[j];
        if (t.kind != fw::ItemKind::Text || Blank(t.text) || !Level(t)) continue;
        const std::vector<InkBox> ink = InkBoxes(t);
        if (ink.empty()) continue;
        const InkBox letters = LetterBox(t);
        // Where the text begins: its first letters, half way up them.
        const double x = ink.front().left + 1, y = (ink.front().top + ink.front().bottom) / 2;
        // The box it is written in: the last drawn before it that holds its
        // beginning, a box for a few lines of text (not the ground of a
        // whole picture).
        for (size_t i = j; i-- > 0;) {
            const fw::RecordedItem& b = items[i];
            const bool box = (b.kind == fw::ItemKind::Rectangle && (b.pen.style != fw::PenStyle::Null || b.brush.style != fw::BrushStyle::Null)) ||
                             (b.kind == fw::ItemKind::FillRect && b.brush.style != fw::BrushStyle::Null);
            if (!box) continue;
            const fw::Rect& r = b.rect;
            if (!(x >= r.left && x < r.right && y >= r.top && y < r.bottom)) continue;
            if (double(r.Width()) * r.Height() > drawing / 4 || r.Height() > 8 * 1.2 * t.font.emPixels) break;
            // A box of the picture (a wall, a footing) has more of the
            // picture drawn into it than texts.
            const bool picture = std::any_of(items.begin() + static_cast<std::ptrdiff_t>(i) + 1, items.begin() + static_cast<std::ptrdiff_t>(j),
                                             [&](const fw::RecordedItem& o) { return o.kind != fw::ItemKind::Text && Meets(o, r); });
            if (picture) break;
            // Across its sides: a title set on its top edge, as a group
            // box has it, is the box's own.
            const bool out = std::any_of(ink.begin(), ink.end(), [&](const InkBox& k) { return k.left < r.left - 1 || k.right > r.right + 1; });
            if (out) {
                char where[96];
                std::snprintf(where, sizeof where, " (x %.0f..%.0f in a box to x %d)", letters.left, letters.right, r.right);
                faults.push_back("text runs out of its box: " + Quote(t.text) + where);
            }
            break;
        }
    }
    return faults;
}

} // namespace kolv::test
