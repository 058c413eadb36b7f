// The notes' figures as a reader meets them: every label whole inside its
// figure, and no line of the drawing running through a label's letters.

#include "notes/NoteFigures.h"

#include "framework/gfx/RecordingDC.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// One drawing at one size. The same function may appear more than once, as Meyerhof does with 300
// x 190 and 360 x 175, because labels that fit at one size can collide with lines at another.
struct FigureCase {
    const char* name;
    void (*draw)(fw::DC&, const fw::Rect&);
    // Has to follow the notes: a figure resized there and not here would be tested at a size no
    // reader sees.
    int width, height; // pixels, as the notes show them
};

// A figure that is not listed here is not checked for its labels. The names appear in failure
// messages, so entries that share a function carry the place of use as well.
const FigureCase kFigures[] = {
    {"Meyerhof (CCGM_TypeAorB)", &notefig::Meyerhof, 300, 190},
    {"Meyerhof (CCGM_Form)", &notefig::Meyerhof, 360, 175},
    {"ExtensibleZone", &notefig::ExtensibleZone, 470, 240},
    {"BrokenBackslope", &notefig::BrokenBackslope, 520, 190},
    {"RorCircle", &notefig::RorCircle, 490, 175},
    {"BackToBack", &notefig::BackToBack, 490, 145},
    {"TwoPartWedge", &notefig::TwoPartWedge, 550, 145},
    {"NonUniformLengths", &notefig::NonUniformLengths, 550, 160},
    {"OverhangingCircle", &notefig::OverhangingCircle, 610, 130},
    {"CircleOnSlopeSurface", &notefig::CircleOnSlopeSurface, 610, 130},
    {"CircleAtFace", &notefig::CircleAtFace, 610, 130},
    {"CircleMissingLayers", &notefig::CircleMissingLayers, 610, 130},
    {"Slices", &notefig::Slices, 610, 100},
    {"StripFooting (CLiveStripLoad)", &notefig::StripFooting, 255, 195},
    {"StripFooting (load notes)", &notefig::StripFooting, 530, 130},
    {"AbutmentFooting", &notefig::AbutmentFooting, 460, 115},
    {"TributaryArea", &notefig::TributaryArea, 190, 105},
    {"TerrainSection", &notefig::TerrainSection, 590, 145},
};

struct Segment {
    fw::Point a, b;
};

// The lines of the drawing, arcs and polylines as their pieces.
std::vector<Segment> Segments(const fw::RecordingDC& dc)
{
    std::vector<Segment> out;
    for (const fw::RecordedItem& it : dc.Items()) {
        // A null pen leaves no visible stroke, so the edge of such a shape cannot spoil a label.
        if (it.pen.style == fw::PenStyle::Null) continue;
        switch (it.kind) {
        case fw::ItemKind::Line:
        case fw::ItemKind::Polyline:
            // Joins each point to the one before it, so n points give n - 1 segments. Starting at
            // 1 makes an item with no point or a single one give none.
            for (std::size_t i = 1; i < it.points.size(); ++i) out.push_back({it.points[i - 1], it.points[i]});
            break;
        // The four sides count, not the area: a label inside a box is fine as long as it keeps
        // clear of the border.
        case fw::ItemKind::Rectangle: {
            const fw::Rect& r = it.rect;
            out.push_back({{r.left, r.top}, {r.right, r.top}});
            out.push_back({{r.right, r.top}, {r.right, r.bottom}});
            out.push_back({{r.right, r.bottom}, {r.left, r.bottom}});
            out.push_back({{r.left, r.bottom}, {r.left, r.top}});
            break;
        }
        case fw::ItemKind::Arc: {
            // The arc is part of the ellipse that fills the recorded rectangle, so centre and
            // radii come from it. They are halved as doubles to keep the half pixel of odd sizes.
            const double cx = (it.rect.left + it.rect.right) / 2.0, cy = (it.rect.top + it.rect.bottom) / 2.0;
            const double rx = it.rect.Width() / 2.0, ry = it.rect.Height() / 2.0;
            fw::Point prev{};
            // 33 points give 32 chords. A sweep of 90 degrees moves about 2.8 degrees a step.
            for (int i = 0; i <= 32; ++i) {
                const double a = (it.startDeg + it.sweepDeg * i / 32) * 3.14159265358979 / 180;
                // Angles run counterclockwise while y grows downwards, hence the minus. In a
                // rectangle from (0, 0) to (100, 100), 0 degrees lies at (100, 50) and 90 degrees
                // at about (50, 0).
                const fw::Point p{static_cast<int>(cx + rx * std::cos(a)), static_cast<int>(cy - ry * std::sin(a))};
                if (i > 0) out.push_back({prev, p});
                prev = p;
            }
            break;
        }
        // Text and polygons end up here and add no segments.
        default:
            break;
        }
    }
    return out;
}

// Whether the segment passes through the inside of the rectangle (its
// letters, one pixel in from the cell's edges).
bool Crosses(const Segment& s, const fw::Rect& cell)
{
    // The sides move in by one pixel, top and bottom by two, so a line along the edge of the cell
    // is no hit. A cell from (10, 10) to (40, 24) leaves 11 < x < 39 and 12 < y < 22.
    const double left = cell.left + 1, right = cell.right - 1, top = cell.top + 2, bottom = cell.bottom - 2;
    // Cells up to 2 pixels wide or 4 high have no inside left.
    if (right <= left || bottom <= top) return false;
    for (int i = 0; i <= 200; ++i) {
        const double x = s.a.x + (s.b.x - s.a.x) * i / 200.0, y = s.a.y + (s.b.y - s.a.y) * i / 200.0;
        if (x > left && x < right && y > top && y < bottom) return true;
    }
    return false;
}

TEST(NoteFigures, LabelsLieWholeInsideTheFigureAndNoLineRunsThroughThem)
{
    for (const FigureCase& c : kFigures) {
        SCOPED_TRACE(c.name);
        fw::RecordingDC dc;
        // Placed away from the origin, so a drawing that ignored the rectangle's corner would
        // shift its labels out of place.
        const fw::Rect r{20, 30, 20 + c.width, 30 + c.height};
        dc.IntersectClipRect(r);
        dc.SetBkColor(fw::RGB(192, 192, 192));
        c.draw(dc, r);
        // Gathered after the whole drawing is done, so a label is also held against lines drawn
        // later than itself.
        const std::vector<Segment> lines = Segments(dc);
        int labels = 0;
        for (const fw::RecordedItem& it : dc.Items()) {
            if (it.kind != fw::ItemKind::Text) continue;
            ++labels;
            const fw::Rect& cell = it.rect;
            EXPECT_TRUE(cell.left >= r.left && cell.right <= r.right && cell.top >= r.top && cell.bottom <= r.bottom)
                << "\"" << it.text << "\" reaches outside the figure";
            for (const Segment& s : lines)
                EXPECT_FALSE(Crosses(s, cell)) << "a line from (" << s.a.x << ", " << s.a.y << ") to (" << s.b.x
                                               << ", " << s.b.y << ") runs through \"" << it.text << "\"";
        }
        // Without labels the loop above would have nothing to check and the figure would pass.
        EXPECT_GT(labels, 0);
    }
}

TEST(NoteFigures, TheOverhangOfNote10IsShaded)
{
    // The note says the shaded part forms the overhanging cliff: one hatched
    // area, above the circle's centre, labelled.
    fw::RecordingDC dc;
    const fw::Rect r{0, 0, 610, 130};
    notefig::OverhangingCircle(dc, r);
    // Counts polygons whose brush is neither null nor solid. A second hatched area fails the test
    // just as a missing one does.
    int hatched = 0;
    for (const fw::RecordedItem& it : dc.Items())
        if (it.kind == fw::ItemKind::Polygon && it.brush.style != fw::BrushStyle::Null &&
            it.brush.style != fw::BrushStyle::Solid)
            ++hatched;
    EXPECT_EQ(hatched, 1);
    ASSERT_NE(dc.FindText("overhanging cliff"), nullptr);
    EXPECT_NE(dc.FindText("(Xc, Yc)"), nullptr);
}

TEST(NoteFigures, FigureDOfNote2ShowsW1AndW2OverL1AndL2)
{
    fw::RecordingDC dc;
    const fw::Rect r{0, 0, 550, 160};
    notefig::NonUniformLengths(dc, r);
    const fw::RecordedItem* w1 = dc.FindText("W1");
    const fw::RecordedItem* w2 = dc.FindText("W2");
    const fw::RecordedItem* l1 = dc.FindText("L1");
    const fw::RecordedItem* l2 = dc.FindText("L2");
    // Stops the test here if a label is missing, because the pointers are dereferenced below.
    ASSERT_TRUE(w1 && w2 && l1 && l2);
    // Each weight stands above its length, W1 on the face side.
    const auto middle = [](const fw::RecordedItem* t) { return (t->rect.left + t->rect.right) / 2; };
    EXPECT_LT(middle(w1), middle(w2));
    // Allows up to 3 pixels between the middles, as halving and text widths seldom land on the
    // same pixel.
    EXPECT_LT(std::abs(middle(w1) - middle(l1)), 4);
    EXPECT_LT(std::abs(middle(w2) - middle(l2)), 4);
    // y grows downwards, so the smaller value is the higher one.
    EXPECT_LT(w1->rect.bottom, l1->rect.top);
    // Figure E beside it, with the section AB and the wedge's C.
    EXPECT_NE(dc.FindText("Figure D"), nullptr);
    EXPECT_NE(dc.FindText("Figure E"), nullptr);
    for (const char* t : {"A", "B", "C"}) EXPECT_NE(dc.FindText(t), nullptr) << t;
}

} // namespace
