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

namespace kolv::test {

namespace {

struct Box {
    double left = 0, top = 0, right = 0, bottom = 0;
};

bool Blank(const std::string& s) { return s.find_first_not_of(" \t\r\n") == std::string::npos; }
bool Level(const fw::RecordedItem& t) { return t.font.escapement % 3600 == 0 && !t.points.empty(); }
std::string Quote(const std::string& text) { return "\"" + text.substr(0, 40) + "\""; }

// A level text's letters: from the tops of its capitals (0.70 em above the
// baseline) to the feet of its descenders (0.22 em below), across its cell.
Box Letters(const fw::RecordedItem& t)
{
    const double base = t.rect.top + t.ascent;
    return {double(t.rect.left), base - 0.70 * t.font.emPixels, double(t.rect.right), base + 0.22 * t.font.emPixels};
}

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

} // namespace

std::vector<std::string> ShapesOverLabels(const fw::RecordingDC& dc)
{
    std::vector<std::string> faults;
    const auto& items = dc.Items();
    for (size_t i = 0; i < items.size(); ++i) {
        const fw::RecordedItem& t = items[i];
        if (t.kind != fw::ItemKind::Text || Blank(t.text) || !Level(t)) continue;
        const Box b = Letters(t);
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

} // namespace kolv::test
