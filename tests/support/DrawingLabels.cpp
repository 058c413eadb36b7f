#include "support/DrawingLabels.h"

#include "framework/gfx/FontMetrics.h"
#include "framework/gfx/RecordingDC.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <optional>
#include <unordered_map>

namespace kolv::test {

namespace {

using Box = InkBox;

Box ToBox(const fw::Rect& r) { return {double(r.left), double(r.top), double(r.right), double(r.bottom)}; }

// How far two boxes run into each other in each direction (negative: apart).
std::pair<double, double> Overlap(const Box& a, const Box& b)
{
    return {std::min(a.right, b.right) - std::max(a.left, b.left), std::min(a.bottom, b.bottom) - std::max(a.top, b.top)};
}

bool Inside(const Box& inner, const Box& outer, double slack)
{
    return inner.left >= outer.left - slack && inner.top >= outer.top - slack && inner.right <= outer.right + slack &&
           inner.bottom <= outer.bottom + slack;
}

// The box a text's letters take on the device, turned with its font.
Box LabelBox(const fw::RecordedItem& t)
{
    const Box cell = ToBox(t.rect);
    if (t.font.escapement % 3600 == 0 || t.points.empty()) return cell;
    const double a = t.font.escapement / 10.0 * std::numbers::pi / 180.0;
    const double ox = t.points[0].x, oy = t.points[0].y;
    Box b{1e18, 1e18, -1e18, -1e18};
    for (double x : {cell.left, cell.right})
        for (double y : {cell.top, cell.bottom}) {
            // Counter-clockwise on a device whose y runs down.
            const double dx = x - ox, dy = y - oy;
            const double rx = ox + dx * std::cos(a) + dy * std::sin(a);
            const double ry = oy - dx * std::sin(a) + dy * std::cos(a);
            b = {std::min(b.left, rx), std::min(b.top, ry), std::max(b.right, rx), std::max(b.bottom, ry)};
        }
    return b;
}

// The letters of the faces the program draws with (Times, Arial, Symbol):
// capitals, digits and ascenders reach 0.70 em above the baseline, the
// letters that go below it 0.22 em under it. A cell is taller: room for
// accents above the letters.
constexpr double kLetterHeightEm = 0.70;
constexpr double kDescenderEm = 0.22;

bool Level(const fw::RecordedItem& t) { return t.font.escapement % 3600 == 0 && !t.points.empty(); }
double Baseline(const fw::RecordedItem& t) { return t.rect.top + t.ascent; }

} // namespace

InkBox LetterBox(const fw::RecordedItem& t)
{
    if (!Level(t)) return LabelBox(t);
    const double base = Baseline(t);
    return {double(t.rect.left), base - kLetterHeightEm * t.font.emPixels, double(t.rect.right),
            base + kDescenderEm * t.font.emPixels};
}

namespace {

Box ExtentBox(const fw::RecordedItem& t, LabelExtent extent)
{
    return extent == LabelExtent::Letters ? LetterBox(t) : LabelBox(t);
}

bool Filled(const fw::RecordedItem& it)
{
    switch (it.kind) {
    case fw::ItemKind::FillRect: return it.brush.style != fw::BrushStyle::Null;
    case fw::ItemKind::Rectangle:
    case fw::ItemKind::Polygon:
    case fw::ItemKind::Ellipse:
    case fw::ItemKind::Pie: return it.brush.style == fw::BrushStyle::Solid;
    default: return false;
    }
}

Box ShapeBox(const fw::RecordedItem& it)
{
    if (it.kind != fw::ItemKind::Polygon) return ToBox(it.rect);
    Box b{1e18, 1e18, -1e18, -1e18};
    for (const fw::Point& p : it.points) b = {std::min(b.left, double(p.x)), std::min(b.top, double(p.y)), std::max(b.right, double(p.x)), std::max(b.bottom, double(p.y))};
    return b;
}

bool Covers(const fw::RecordedItem& it, double x, double y)
{
    if (it.kind == fw::ItemKind::Polygon) {
        bool in = false;
        const auto& p = it.points;
        for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++)
            if ((p[i].y > y) != (p[j].y > y) && x < double(p[j].x - p[i].x) * (y - p[i].y) / double(p[j].y - p[i].y) + p[i].x) in = !in;
        return in;
    }
    const Box b = ToBox(it.rect);
    return x >= b.left && x < b.right && y >= b.top && y < b.bottom;
}

std::string Quote(const std::string& text) { return "\"" + text.substr(0, 40) + "\""; }

double Luminance(fw::Color c)
{
    auto channel = [](std::uint8_t v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

bool Blank(const std::string& s) { return s.find_first_not_of(" \t\r\n") == std::string::npos; }

// The letters of a level text where the device sets them: each with the x
// it starts and ends at, scaled to the text's recorded cell.
struct Letter {
    char32_t c;
    double left, right;
};

std::vector<Letter> LettersOf(const fw::RecordedItem& t, const Box& box)
{
    const fw::gfx::FaceMetrics& face = fw::gfx::FaceMetricsFor(t.font);
    const double scale = (box.right - box.left) / t.textWidth; // the cell's rounding
    const double perUnit = t.font.emPixels / face.unitsPerEm * scale;
    std::vector<Letter> letters;
    double x = box.left;
    for (char32_t c : fw::gfx::DecodeUtf8(t.text)) {
        const double w = fw::gfx::AdvanceUnits(face, c) * perUnit;
        letters.push_back({c, x, x + w});
        x += w;
    }
    return letters;
}

// The boxes of a level text's words: the spaces between them are room a
// subscript or another label may use.
std::vector<Box> WordBoxes(const fw::RecordedItem& t, const Box& box)
{
    if (t.font.escapement % 3600 != 0 || t.textWidth <= 0) return {box};
    std::vector<Box> words;
    bool inWord = false;
    for (const Letter& l : LettersOf(t, box)) {
        if (l.c == U' ') {
            inWord = false;
        } else if (inWord) {
            words.back().right = l.right;
        } else {
            words.push_back({l.left, box.top, l.right, box.bottom});
            inWord = true;
        }
    }
    return words.empty() ? std::vector<Box>{box} : words;
}

struct Label {
    size_t index;
    Box box;
    std::optional<fw::Color> outline; // a copy in another colour drawn just before, around the letters
};

// The labels of a drawing; the copies of an outlined text, a pixel or two
// around the last one drawn, are one label.
std::vector<Label> Labels(const std::vector<fw::RecordedItem>& items, LabelExtent extent = LabelExtent::Cell,
                          int dpi = 96)
{
    std::vector<Label> labels;
    std::unordered_map<std::string, std::vector<size_t>> byText;
    for (size_t i = 0; i < items.size(); ++i) {
        const fw::RecordedItem& t = items[i];
        if (t.kind != fw::ItemKind::Text || Blank(t.text)) continue;
        if (extent == LabelExtent::Letters && IsMark(t.font, t.text, dpi)) continue;
        const Box box = ExtentBox(t, extent);
        bool merged = false;
        std::vector<size_t>& same = byText[t.text]; // the labels of this text, in drawing order
        for (size_t k : same) {
            Label& l = labels[k];
            if (std::abs(l.box.left - box.left) <= 2 && std::abs(l.box.top - box.top) <= 2) {
                if (items[l.index].textColor != t.textColor) l.outline = items[l.index].textColor;
                l.index = i;
                l.box = box;
                merged = true;
                break;
            }
        }
        if (!merged) {
            same.push_back(labels.size());
            labels.push_back({i, box, std::nullopt});
        }
    }
    return labels;
}

} // namespace

double ContrastRatio(fw::Color a, fw::Color b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

namespace {

// The texts of the labels outside `frame`, narrowed by a clip.
std::vector<std::string> LeavingFrame(const std::vector<fw::RecordedItem>& items, const std::vector<Label>& labels,
                                      const Box& frame)
{
    std::vector<std::string> texts;
    for (const Label& l : labels) {
        const fw::RecordedItem& t = items[l.index];
        Box within = frame;
        if (t.clipped) {
            const Box clip = ToBox(t.clip);
            within = {std::max(within.left, clip.left), std::max(within.top, clip.top), std::min(within.right, clip.right), std::min(within.bottom, clip.bottom)};
        }
        if (!Inside(l.box, within, 1.0)) texts.push_back(Quote(t.text));
    }
    return texts;
}

} // namespace

std::vector<std::string> LabelsLeaving(const fw::RecordingDC& dc, const fw::Rect& frame, LabelExtent extent)
{
    return LeavingFrame(dc.Items(), Labels(dc.Items(), extent, dc.Info().dpiY), ToBox(frame));
}

std::vector<std::string> UnreadableLabels(const fw::RecordingDC& dc, const fw::Rect& frameRect, LabelExtent extent)
{
    std::vector<std::string> faults;
    const auto& items = dc.Items();
    const Box frame = ToBox(frameRect);

    const std::vector<Label> labels = Labels(items, extent, dc.Info().dpiY);

    // The frame a label must stay in: the drawing's own, narrowed by a clip.
    for (const std::string& text : LeavingFrame(items, labels, frame)) faults.push_back("label leaves the drawing's frame: " + text);
    // Pairs whose boxes run into each other, found down the drawing by the
    // boxes' tops and reported in drawing order.
    std::vector<size_t> byTop(labels.size());
    for (size_t i = 0; i < byTop.size(); ++i) byTop[i] = i;
    std::sort(byTop.begin(), byTop.end(), [&](size_t a, size_t b) { return labels[a].box.top < labels[b].box.top; });
    std::vector<std::pair<size_t, size_t>> near;
    for (size_t a = 0; a < byTop.size(); ++a)
        for (size_t b = a + 1; b < byTop.size() && labels[byTop[b]].box.top < labels[byTop[a]].box.bottom - 2; ++b) {
            const size_t i = std::min(byTop[a], byTop[b]), j = std::max(byTop[a], byTop[b]);
            // A label's words lie in its box: labels apart need no word-by-word look.
            if (const auto [w, h] = Overlap(labels[i].box, labels[j].box); w <= 2 || h <= 2) continue;
            near.emplace_back(i, j);
        }
    std::sort(near.begin(), near.end());
    for (const auto& [i, j] : near) {
        bool overlap = false;
        for (const Box& a : WordBoxes(items[labels[i].index], labels[i].box))
            for (const Box& b : WordBoxes(items[labels[j].index], labels[j].box)) {
                const auto [w, h] = Overlap(a, b);
                overlap = overlap || (w > 2 && h > 2);
            }
        if (overlap)
            faults.push_back("labels overlap: " + Quote(items[labels[i].index].text) + " and " +
                             Quote(items[labels[j].index].text));
    }

    // The title band: a filled strip across the top holding a text.
    std::optional<Box> band;
    for (const fw::RecordedItem& it : items) {
        if (it.kind != fw::ItemKind::FillRect && it.kind != fw::ItemKind::Rectangle) continue;
        if (!Filled(it)) continue;
        const Box b = ToBox(it.rect);
        if (b.top > frame.top + 0.1 * frame.Height() || b.Height() > 0.1 * frame.Height() || b.Width() < 0.3 * frame.Width()) continue;
        const bool titled = std::any_of(labels.begin(), labels.end(), [&](const Label& l) { return Inside(l.box, b, 1.0); });
        if (titled) {
            band = b;
            break;
        }
    }
    if (band) {
        for (const Label& l : labels) {
            const auto [w, h] = Overlap(l.box, *band);
            if (w > 0 && h > 1 && !Inside(l.box, *band, 1.0)) faults.push_back("label over the title band: " + Quote(items[l.index].text));
        }
        for (const fw::RecordedItem& it : items) {
            if (!Filled(it)) continue;
            const Box b = ShapeBox(it);
            if (Inside(*band, b, 0.0) || Inside(b, *band, 0.0)) continue; // the band itself, or what holds it
            const auto [w, h] = Overlap(b, *band);
            if (w > 0 && h > 1) faults.push_back("a shape reaches into the title band");
        }
    }

    return faults;
}

std::vector<std::string> FaintLabels(const fw::RecordingDC& dc, fw::Color paper)
{
    std::vector<std::string> faults;
    const auto& items = dc.Items();
    const std::vector<Label> labels = Labels(items);
    // Contrast of each label against what lies under its middle: its
    // outline, its own opaque background, or the last filled shape there.
    for (const Label& l : labels) {
        const fw::RecordedItem& t = items[l.index];
        fw::Color under = paper;
        if (l.outline) {
            under = *l.outline;
        } else if (t.bkMode == fw::BkMode::Opaque) {
            under = t.bkColor;
        } else {
            const double x = (l.box.left + l.box.right) / 2, y = (l.box.top + l.box.bottom) / 2;
            for (size_t i = l.index; i-- > 0;)
                if (Filled(items[i]) && Covers(items[i], x, y)) {
                    under = items[i].brush.color;
                    break;
                }
        }
        const double ratio = ContrastRatio(t.textColor, under);
        if (ratio < 3.0) {
            // The colours too, so that a fault leads to the colour that causes it.
            char buf[96];
            std::snprintf(buf, sizeof buf, "%.1f:1, RGB(%d, %d, %d) on RGB(%d, %d, %d)", ratio, t.textColor.r, t.textColor.g,
                          t.textColor.b, under.r, under.g, under.b);
            faults.push_back("label too faint (contrast " + std::string(buf) + "): " + Quote(t.text));
        }
    }
    return faults;
}

// --- texts of the window over its drawing ---

std::vector<std::string> TextsOverLabels(const fw::RecordingDC& dc, const std::vector<ShownText>& texts)
{
    std::vector<std::string> faults;
    const auto& items = dc.Items();
    const std::vector<Label> labels = Labels(items);
    for (const ShownText& shown : texts)
        for (const Label& l : labels) {
            bool overlap = false;
            // A whole line of the text against the label's words: letters
            // spaced out in the text are no room for a number.
            for (const fw::Rect& line : shown.lines)
                for (const Box& b : WordBoxes(items[l.index], l.box)) {
                    const auto [w, h] = Overlap(ToBox(line), b);
                    overlap = overlap || (w > 2 && h > 2);
                }
            if (!overlap) continue;
            std::string text = shown.text;
            std::replace(text.begin(), text.end(), '\n', ' ');
            faults.push_back("text over a label of the drawing: " + Quote(text) + " and " + Quote(items[l.index].text));
        }
    return faults;
}

} // namespace kolv::test

// Printed pages: the printable area and the header and footer bands.
namespace kolv::test {

namespace {

// The extent of an item on the device; false for an item with none.
bool ItemBox(const fw::RecordedItem& it, Box& box)
{
    switch (it.kind) {
    case fw::ItemKind::Text:
        if (Blank(it.text)) return false;
        box = LabelBox(it);
        return true;
    case fw::ItemKind::Line:
    case fw::ItemKind::Polyline:
    case fw::ItemKind::Polygon: {
        if (it.points.empty()) return false;
        box = {1e18, 1e18, -1e18, -1e18};
        for (const fw::Point& p : it.points)
            box = {std::min(box.left, double(p.x)), std::min(box.top, double(p.y)), std::max(box.right, double(p.x)),
                   std::max(box.bottom, double(p.y))};
        return true;
    }
    default: box = ToBox(it.rect); return true;
    }
}

std::string ItemName(const fw::RecordedItem& it)
{
    switch (it.kind) {
    case fw::ItemKind::Text: return "text " + Quote(it.text);
    case fw::ItemKind::Line: return "line";
    case fw::ItemKind::Polyline: return "polyline";
    case fw::ItemKind::Polygon: return "polygon";
    case fw::ItemKind::Bitmap: return "bitmap";
    default: return "shape";
    }
}

std::string Where(const Box& b)
{
    char buf[96];
    std::snprintf(buf, sizeof buf, " at x %.0f..%.0f, y %.0f..%.0f", b.left, b.right, b.top, b.bottom);
    return buf;
}

} // namespace

bool IsMark(const fw::DeviceFont& font, std::string_view text, int dpi)
{
    if (font.emPixels * 1440 / dpi < 150) return true; // twips
    if (!fw::MapFontFace(font.face).symbol) return false;
    const std::u32string letters = fw::gfx::DecodeUtf8(text);
    return std::count_if(letters.begin(), letters.end(), [](char32_t c) { return c != U' '; }) == 1;
}

std::vector<std::string> MarksOverWords(const fw::RecordingDC& dc)
{
    std::vector<std::string> faults;
    const auto& items = dc.Items();
    const int dpi = dc.Info().dpiY;
    struct Words {
        const fw::RecordedItem* item;
        Box box;
        std::vector<Box> words; // measured when a mark comes near
    };
    std::vector<Words> texts;
    std::vector<const fw::RecordedItem*> marks;
    for (const fw::RecordedItem& t : items) {
        if (t.kind != fw::ItemKind::Text || Blank(t.text)) continue;
        if (IsMark(t.font, t.text, dpi)) marks.push_back(&t);
        else texts.push_back({&t, LabelBox(t), {}});
    }
    // By their tops: a mark meets only the texts that start less than a
    // line of the tallest text above its bottom.
    std::sort(texts.begin(), texts.end(), [](const Words& x, const Words& y) { return x.box.top < y.box.top; });
    double tallest = 0;
    for (const Words& t : texts) tallest = std::max(tallest, t.box.Height());
    for (const fw::RecordedItem* mark : marks) {
        const Box whole = LabelBox(*mark);
        const std::vector<Box> parts = WordBoxes(*mark, whole); // "p-LS     EQ" is two
        auto from = std::lower_bound(texts.begin(), texts.end(), whole.top - tallest,
                                     [](const Words& x, double top) { return x.box.top < top; });
        for (auto it = from; it != texts.end() && it->box.top < whole.bottom; ++it) {
            Words& t = *it;
            bool over = false;
            for (const Box& m : parts) {
                if (const auto [across, down] = Overlap(m, t.box); across <= 2 || down <= m.Height() / 2) continue;
                if (t.words.empty()) t.words = WordBoxes(*t.item, t.box);
                for (const Box& w : t.words) {
                    const auto [across, down] = Overlap(m, w);
                    over = over || (across > 2 && down > m.Height() / 2);
                }
            }
            if (over) faults.push_back("mark over a word: " + Quote(mark->text) + " on " + Quote(t.item->text));
        }
    }
    return faults;
}

bool Descends(char32_t c)
{
    static constexpr std::u32string_view kDescending =
        U"gjpqy,;()[]{}|/_@\u00B5\u03B2\u03B3\u03B6\u03B7\u03BC\u03BE\u03C1\u03C2\u03C6\u03C7\u03C8";
    return kDescending.find(c) != std::u32string_view::npos;
}

std::vector<InkBox> InkBoxes(const fw::RecordedItem& t)
{
    const Box letters = LetterBox(t);
    const double base = Baseline(t);
    std::vector<Box> ink;
    for (Box w : WordBoxes(t, letters)) {
        w.bottom = base;
        ink.push_back(w);
    }
    if (t.textWidth <= 0) return ink;
    for (const Letter& l : LettersOf(t, letters))
        if (Descends(l.c)) ink.push_back({l.left, base, l.right, letters.bottom});
    return ink;
}

namespace {

// The stroke of a rule: a line across or down the page longer than `least`
// pixels, with its pen's width.
std::optional<Box> RuleStroke(const fw::Point& a, const fw::Point& b, int penWidth, double least)
{
    if (a.x != b.x && a.y != b.y) return std::nullopt;
    if (std::abs(a.x - b.x) + std::abs(a.y - b.y) <= least) return std::nullopt;
    const double half = std::max(1, penWidth) / 2.0;
    return Box{std::min(a.x, b.x) - (a.y == b.y ? 0.0 : half), std::min(a.y, b.y) - (a.y == b.y ? half : 0.0),
               std::max(a.x, b.x) + (a.y == b.y ? 0.0 : half), std::max(a.y, b.y) + (a.y == b.y ? half : 0.0)};
}

} // namespace

std::vector<std::string> RulesThroughWords(const fw::RecordingDC& dc)
{
    std::vector<std::string> faults;
    const auto& items = dc.Items();
    // A line of text is 200 twips high: shorter strokes belong to symbols.
    const double least = 200.0 * dc.Info().dpiY / 1440.0;
    std::vector<Box> rules;
    for (const fw::RecordedItem& it : items) {
        if (it.kind != fw::ItemKind::Line && it.kind != fw::ItemKind::Polyline) continue;
        if (it.pen.style == fw::PenStyle::Null) continue;
        for (size_t k = 1; k < it.points.size(); ++k)
            if (auto stroke = RuleStroke(it.points[k - 1], it.points[k], it.pen.width, least)) rules.push_back(*stroke);
    }
    if (rules.empty()) return faults;
    for (const fw::RecordedItem& t : items) {
        if (t.kind != fw::ItemKind::Text || Blank(t.text) || !Level(t)) continue;
        const Box letters = LetterBox(t);
        std::vector<Box> ink; // measured when a rule comes near
        int through = 0, halfUnderlined = 0;
        for (const Box& r : rules) {
            if (const auto [w, h] = Overlap(r, letters); w <= 1 || h <= 1) continue;
            // An underline: across under part of the text, below its baseline.
            // It keeps to whole words: one that stops inside a word or runs
            // on under the next leaves a word half underlined.
            const bool across = r.Height() < r.Width();
            if (across && r.top >= Baseline(t) && r.left >= letters.left - 1 && r.right <= letters.right + 1) {
                for (const Box& w : WordBoxes(t, letters)) {
                    const double under = std::min(r.right, w.right) - std::max(r.left, w.left);
                    if (under > 2 && (r.left > w.left + 2 || r.right < w.right - 2)) ++halfUnderlined;
                }
                continue;
            }
            if (ink.empty()) ink = InkBoxes(t);
            const bool cuts = std::any_of(ink.begin(), ink.end(), [&](const Box& b) {
                const auto [w, h] = Overlap(r, b);
                return w > 1 && h > 1;
            });
            if (cuts) ++through;
        }
        if (through > 0) faults.push_back("rule through a text: " + Quote(t.text) + Where(letters));
        if (halfUnderlined > 0) faults.push_back("underline into a word: " + Quote(t.text) + Where(letters));
    }
    return faults;
}

namespace {

// Whether the segment from a to b, `half` wide to each side, reaches into
// the box: the box widened by the half width, clipped against the segment.
bool SegmentMeets(const fw::Point& a, const fw::Point& b, double half, const Box& box)
{
    return fw::SegmentMeetsBox(a.x, a.y, b.x, b.y, box.left - half, box.top - half, box.right + half, box.bottom + half);
}

} // namespace

std::vector<std::string> SlantedLinesThroughLabels(const fw::RecordingDC& dc)
{
    std::vector<std::string> faults;
    const auto& items = dc.Items();
    const double least = 200.0 * dc.Info().dpiY / 1440.0;
    struct Segment {
        fw::Point a, b;
        double half;
        bool dashed;
    };
    std::vector<Segment> slanted;
    for (const fw::RecordedItem& it : items) {
        if (it.kind != fw::ItemKind::Line && it.kind != fw::ItemKind::Polyline) continue;
        if (it.pen.style == fw::PenStyle::Null) continue;
        for (size_t k = 1; k < it.points.size(); ++k) {
            const fw::Point a = it.points[k - 1], b = it.points[k];
            if (a.x == b.x || a.y == b.y || std::hypot(double(b.x - a.x), double(b.y - a.y)) <= least) continue;
            slanted.push_back({a, b, std::max(1, it.pen.width) / 2.0, it.pen.style != fw::PenStyle::Solid});
        }
    }
    if (slanted.empty()) return faults;
    for (const fw::RecordedItem& t : items) {
        if (t.kind != fw::ItemKind::Text || Blank(t.text) || !Level(t)) continue;
        const Box letters = LetterBox(t);
        std::vector<Box> ink;
        for (const Segment& s : slanted) {
            // The centre-line mark stands on its dashed centre line.
            if (s.dashed && t.text == "C") continue;
            if (!SegmentMeets(s.a, s.b, s.half, letters)) continue;
            if (ink.empty()) ink = InkBoxes(t);
            if (std::any_of(ink.begin(), ink.end(), [&](const Box& b) { return SegmentMeets(s.a, s.b, s.half, b); })) {
                faults.push_back("slanted line through a label: " + Quote(t.text) + Where(letters));
                break;
            }
        }
    }
    return faults;
}

std::vector<std::string> OffThePrintedPage(const fw::RecordingDC& dc, const PrintedPageArea& area)
{
    std::vector<std::string> faults;
    const auto& items = dc.Items();
    const Box printable = ToBox(area.printable);
    for (std::size_t i = 0; i < items.size(); ++i) {
        Box b;
        if (!ItemBox(items[i], b)) continue;
        if (!Inside(b, printable, 0.5)) {
            faults.push_back(ItemName(items[i]) + " past the printable area" + Where(b));
            continue;
        }
        if (i < area.bodyFirst || i >= area.bodyEnd) continue;
        // A line from the header down into the footer borders the page.
        if (items[i].kind == fw::ItemKind::Line && b.top <= area.headerBottom && b.bottom >= area.footerTop) continue;
        if (b.bottom > area.footerTop + 0.5) faults.push_back(ItemName(items[i]) + " under the footer" + Where(b));
        else if (b.top < area.headerBottom - 0.5) faults.push_back(ItemName(items[i]) + " over the header" + Where(b));
    }
    return faults;
}

} // namespace kolv::test
