/*
 * Draws a cross-section of the wall, soil strata, water line and reinforcement layers, and words
 * the explanation of one inadmissible point. MakeExplanationScene first gathers the point, stratum
 * 1 and the structure's dimensions in display lengths; DrawExplanation then paints from that scene
 * and from the app, whose metres it multiplies by the scene's factor. Painting runs from back to
 * front, so the order of the steps decides what stays visible. Later steps also need earlier
 * results: the toe position and embedment shift place the wall and points, and the extent of the
 * layers decides which points are marked and where the labels go.
 */
#include "global/input/ExplanationDrawing.h"

#include "framework/core/Format.h"
#include "framework/gfx/DC.h"
#include "global/model/TerrainCoordinates.h"
#include "state/CQzApp.h"
#include "state/TerrainProfile.h"
#include "state/Units.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr fw::Color kBackground = fw::RGB(100, 202, 240);
constexpr fw::Color kStratumColours[5] = {fw::RGB(204, 153, 51), fw::RGB(204, 102, 0), fw::RGB(251, 222, 179),
                                          fw::RGB(128, 128, 0), fw::RGB(213, 213, 213)};
constexpr fw::Color kWallColour = fw::RGB(128, 0, 0);
constexpr fw::Color kWater = fw::RGB(166, 202, 240);
constexpr fw::Color kRed = fw::RGB(255, 0, 0);
constexpr fw::Color kYellow = fw::RGB(255, 255, 0);
constexpr fw::Color kGreen = fw::RGB(0, 255, 0);

// An entry slope: its run and rise when steeper than 2 degrees.
void Slope(double angleDeg, double rise, double f, double& run, double& r)
{
    // Flatter slopes count as level and lose their rise as well. With f = 1, a rise of 2 at a
    // slope whose tangent is 0.5 gives a run of 4. The limit also keeps the tangent away from 0 in
    // the division.
    if (angleDeg > 2.0) {
        r = rise * f;
        run = r / std::tan(angleDeg * kDegToRad);
    } else {
        run = r = 0.0;
    }
}

int Px(double v) { return fw::ToCoord(v); }

// Screen mapping: x from the left edge, levels from MV/2 below the bottom.
struct Mapping {
    // s is pixels per display length and serves both directions, so the section is not distorted.
    // The other three place the origin.
    double s, x0, yB, halfMv;
    double X(double x) const { return x0 + x * s; }
    // Screen y grows downwards, hence the subtraction. With yB = 400, halfMv = 5 and s = 10, level
    // 3 lands at 400 - 80 = 320 and level -5 on the bottom edge.
    double Y(double y) const { return yB - (halfMv + y) * s; }
    fw::Point At(double x, double y) const { return {Px(X(x)), Px(Y(y))}; }
};

// The stratum-1 segment that holds x: point n and n + 1, the last
// segment when x lies at or beyond the last point.
int SegmentOf(const double* sx, double x)
{
    // Expects x values that do not fall from point to point; where several are equal the last one
    // wins. An x in front of the first point gives 0.
    int n = 0;
    for (int i = 0; i <= 10; ++i)
        if (sx[i] <= x) n = i;
    // Callers read point n + 1, so the result must not exceed 9 with eleven points.
    return std::min(n, 9);
}

// Level of the ground at x on segment i. Between (10, 2) and (20, 4), x = 15 gives 3; an x outside
// the segment continues its line. A vertical step, with no width to divide by, gives the level of
// its first point.
double Interpolate(const double* sx, const double* sy, int i, double x)
{
    const double dx = sx[i + 1] - sx[i];
    return dx == 0.0 ? sy[i] : sy[i] + (x - sx[i]) * (sy[i + 1] - sy[i]) / dx;
}

// Leaves its pen and brush selected, so code that draws after it has to select its own.
void Circle(fw::DC& dc, fw::Point p, int radius, fw::Color fill, fw::Color outline)
{
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, outline});
    dc.SelectBrush(fw::Brush::SolidBrush(fill));
    dc.Ellipse(p.x - radius, p.y - radius, p.x + radius, p.y + radius);
}

// " Impermissible " in red over a black shadow, with its red pointer.
void Impermissible(fw::DC& dc, int ax, int ay)
{
    // The shadow goes first and one pixel up and left, so the red text lies on top. The caller
    // must have set the transparent background mode, or the red text's background would cover the
    // shadow. The text colour stays red afterwards.
    dc.SetTextColor(fw::kBlack);
    dc.TextOut(ax - 101, ay + 19, " Impermissible ");
    dc.SetTextColor(kRed);
    dc.TextOut(ax - 100, ay + 20, " Impermissible ");
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, kRed});
    dc.MoveTo(ax - 50, ay + 20);
    dc.LineTo(ax - 2, ay + 2);
}

} // namespace

// Takes the point in metres and returns everything in display lengths. The dimensions filled in
// depend on the structure kind; the members a kind does not use are left as the scene was created.
ExplanationScene MakeExplanationScene(const CQzApp& app, int pointId, double pointXm, double pointYm)
{
    ExplanationScene s;
    const double f = app.m_unitSystem != 0 ? 3.28084 : 1.0;
    s.pointId = pointId;
    s.lengthFactor = f;
    s.pointX = pointXm * f;
    s.pointY = pointYm * f;
    s.levelOffset = TerrainDatumOffset(f * app.m_globalMaxVertDistMV);
    for (int i = 0; i < 11; ++i) {
        s.surfX[i] = app.m_stratum1X[i] * f;
        s.surfY[i] = app.m_stratum1Y[i] * f;
    }
    s.embedment = app.m_embedment * f;
    // Horizontal shift of the facing's top due to the batter. The lambda reads s.height when
    // called, so each case must set the height first. An embedment of 0.5, a height of 5.5 and a
    // batter of 10 degrees give 6 x 0.1763 = 1.06.
    auto setback = [&](double batterDeg) { return std::tan(batterDeg * kDegToRad) * (s.embedment + s.height); };
    // Geometry kind 1 is drawn as the plain wall, kind 0, whatever structure kind is stored.
    s.kind = app.m_geometryKind == 1 ? 0 : app.m_structureKind;
    switch (s.kind) {
    case 0:
        s.height = app.m_wallHeight * f;
        s.setback = setback(app.m_batter);
        Slope(app.m_backslope, app.m_backslopeRise, f, s.run, s.rise);
        break;
    case STRUCTURE_BRIDGE_ABUTMENT:
        s.height = app.m_abutH * f;
        s.seatWidth = app.m_abutD * f;
        s.footing = app.m_abutHPrime * f;
        break;
    case STRUCTURE_SUPERIMPOSED: {
        s.upperH = app.m_superH1 * f;
        s.lowerH = app.m_superH2 * f;
        s.offset = app.m_superOffset * f;
        s.upperE = app.m_embedmentE1 * f;
        const double tanBeta = std::tan(app.m_superBackslope2 * kDegToRad);
        const double rise2 = app.m_superBackslopeRise2 * f;
        // The slope between the tiers either is still rising at the upper facing or has reached
        // its full rise before it. With an offset of 4 and a tangent of 0.5, a rise of 3 is cut to
        // 2 at run 4; a rise of 1 is reached at run 2 and the remaining 2 are level.
        if (tanBeta * s.offset < rise2) {
            s.tierR = tanBeta * s.offset;
            s.tierRun = s.offset;
            s.tierRise = s.tierR;
        } else {
            s.tierR = rise2;
            // Guards the division by the tangent: a practically level slope gets no run.
            const bool sloped = app.m_superBackslope2 >= 0.01;
            s.tierRun = sloped ? rise2 / tanBeta : 0.0;
            s.tierRise = sloped ? rise2 : 0.0;
        }
        // Includes the level gained between the tiers, so that yc in DrawExplanation agrees with
        // the top of the wall polygon.
        s.height = s.upperH + s.lowerH + s.tierR;
        Slope(app.m_superBackslope1, app.m_superBackslopeRise1, f, s.run, s.rise);
        break;
    }
    case STRUCTURE_TRAPEZOIDAL:
        s.height = app.m_trapH * f;
        s.setback = setback(app.m_trapBatter);
        Slope(app.m_trapBackslope, app.m_trapBackslopeRise, f, s.run, s.rise);
        break;
    default:
        // A kind without a case of its own is also recorded as back-to-back, so the drawing takes
        // the same branch as these dimensions.
        s.kind = STRUCTURE_BACK_TO_BACK;
        s.height = app.m_b2bH * f;
        s.setback = setback(app.m_b2bBatter);
        s.distanceW = app.m_b2bDistanceW * f;
        Slope(app.m_b2bBackslope, app.m_b2bBackslopeRise, f, s.run, s.rise);
        break;
    }
    return s;
}

// Paints the whole picture and returns the texts it was given, changed where the point calls for
// it. Ids from 0 to 229 and from 300 up have an explanation; for others the texts come back as
// passed. The app's horizontal extent must not be 0, as the scale divides by it.
ExplanationTexts DrawExplanation(fw::DC& dc, const CQzApp& app, const ExplanationScene& sc, const ExplanationView& v,
                                 ExplanationTexts texts)
{
    const double f = sc.lengthFactor;
    const double* sx = sc.surfX;
    const double* sy = sc.surfY;
    const int cw = v.clientWidth, ch = v.clientHeight;
    // At zoom 1 the horizontal extent fills the client width: 600 pixels for 60 display lengths
    // make 10 pixels per length, and zoom 2 makes 20.
    const Mapping m{cw / (f * app.m_globalMaxHorzDistMH) * v.zoom, v.shiftX, ch + v.shiftY,
                    f * app.m_globalMaxVertDistMV / 2.0};
    dc.SelectFont(dc.PointFont(80, "MS Sans Serif"));
    dc.FillSolidRect(fw::Rect{0, 0, cw, ch}, kBackground);

    // The toe: n is the last point at or in front of it (a point exactly at
    // the toe counts as in front); beyond the last point the last segment.
    const double xt = f * app.m_terrainToeX;
    int n = 0;
    for (int i = 0; i <= 10; ++i)
        if (sx[i] <= xt) n = i;
    // SegmentOf stops at 9 because the interpolation needs a following point, while n may be 10,
    // which leaves the loops over points behind the toe empty.
    const double yToe = Interpolate(sx, sy, SegmentOf(sx, xt), xt);
    const fw::Point toe = m.At(xt, yToe);
    const int e = Px(sc.embedment * m.s);

    // 3. Stratum 1, the ground in front of the wall raised by the embedment.
    {
        // Runs from the bottom left along the surface to the right edge and back down. The toe is
        // entered twice, raised and then at its own level, which forms the step at the facing.
        std::vector<fw::Point> poly{{Px(m.x0), Px(m.yB)}, {Px(m.x0), Px(m.Y(sy[0]))}};
        for (int i = 0; i <= n; ++i) poly.push_back({Px(m.X(sx[i])), Px(m.Y(sy[i])) - e});
        poly.push_back({toe.x, toe.y - e});
        poly.push_back(toe);
        for (int i = n + 1; i <= 10; ++i) poly.push_back(m.At(sx[i], sy[i]));
        poly.push_back({Px(m.x0 + cw), Px(m.Y(sy[10]))});
        poly.push_back({Px(m.x0 + cw), Px(m.yB)});
        dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, fw::kBlack});
        dc.SelectBrush(fw::Brush::SolidBrush(kStratumColours[0]));
        dc.Polygon(poly);
    }

    // 4. The wall, relative to the toe; its crest meets stratum 1 at x_c.
    const double top = sc.embedment + sc.height;
    const double yc = yToe + sc.height + sc.embedment + sc.rise + (sc.kind == STRUCTURE_BRIDGE_ABUTMENT ? sc.footing : 0.0);
    // Looks for the last point below the crest level before the ground behind the toe rises above
    // it. With n = 1, yc = 6 and levels 0, 0, 0, 2, 5, 9, q becomes 4, and point 5 ends the
    // search. Points in front of the toe cannot end it. The stored crest point stands when no
    // point is below yc.
    int q = std::clamp(app.m_terrainCrestPoint, 0, 10);
    for (int i = 0, state = 0; i <= 10; ++i) {
        if (state < 2 && sy[i] < yc) {
            q = i;
            state = 1;
        }
        if (state > 0 && sy[i] > yc && i > n) state = 2;
    }
    const int qs = std::min(q, 9); // the last segment when the crest meets none
    const double dyq = sy[qs + 1] - sy[qs];
    // Inverse interpolation on segment qs: from (20, 5) to (30, 9), a crest level of 6 is met at
    // 22.5. A level segment gives its first point instead of dividing by 0.
    const double xc = dyq == 0.0 ? sx[qs] : sx[qs] + (yc - sy[qs]) * (sx[qs + 1] - sx[qs]) / dyq;
    auto rel = [&](double x, double y) { return m.At(xt + x, yToe + y); };
    std::vector<fw::Point> wall;
    // Closes the outline along the ground, from the crest's meeting point down through the points
    // behind the toe to the toe itself. It appends, so each case has to assign the facing and top
    // to wall before calling it.
    auto behind = [&](double level) {
        wall.push_back(m.At(xc, yToe + level));
        for (int i = q; i >= n + 1; --i) wall.push_back(m.At(sx[i], sy[i]));
        wall.push_back(toe);
    };
    switch (sc.kind) {
    case STRUCTURE_BRIDGE_ABUTMENT:
        wall = {rel(0, top), rel(sc.seatWidth, top), rel(sc.seatWidth, top + sc.footing)};
        behind(top + sc.footing);
        break;
    case STRUCTURE_SUPERIMPOSED: {
        const double t = sc.embedment + sc.lowerH;
        const double upper = t + sc.tierR + sc.upperH;
        wall = {rel(0, t), rel(sc.tierRun, t + sc.tierRise), rel(sc.offset, t + sc.tierR), rel(sc.offset, upper),
                rel(sc.offset + sc.run, upper + sc.rise)};
        behind(upper + sc.rise);
        break;
    }
    case STRUCTURE_BACK_TO_BACK:
        wall = {rel(0, 0), rel(0, top), rel(sc.distanceW, top), rel(sc.distanceW, 0)};
        break;
    default:
        wall = {rel(sc.setback, top), rel(sc.setback + sc.run, top + sc.rise)};
        behind(top + sc.rise);
        break;
    }
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, kWallColour});
    dc.SelectBrush(fw::Brush::SolidBrush(kWallColour));
    dc.Polygon(wall);
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 3, fw::kBlack});
    dc.MoveTo(toe.x - 5, toe.y);
    dc.LineTo(toe.x + 5, toe.y);
    dc.MoveTo(toe);
    if (sc.kind == STRUCTURE_SUPERIMPOSED) {
        const double t = sc.embedment + sc.lowerH;
        dc.LineTo(rel(0, t));
        // The upper facing starts below the ground between the tiers by its own embedment.
        dc.MoveTo(rel(sc.offset, t + sc.tierR - sc.upperE));
        dc.LineTo(rel(sc.offset, t + sc.tierR + sc.upperH));
    } else {
        dc.LineTo(rel(sc.setback, top));
    }
    if (sc.kind == STRUCTURE_BACK_TO_BACK) {
        const fw::Point w = rel(sc.distanceW, 0);
        dc.MoveTo(w.x - 5, w.y);
        dc.LineTo(w.x + 5, w.y);
        dc.MoveTo(w);
        dc.LineTo(rel(sc.distanceW + sc.setback, top));
    }

    // 5. Strata 2 to 5: a deeper one paints over the one above where it rises.
    const double* strataX[4] = {app.m_stratum2X, app.m_stratum3X, app.m_stratum4X, app.m_stratum5X};
    const double* strataY[4] = {app.m_stratum2Y, app.m_stratum3Y, app.m_stratum4Y, app.m_stratum5Y};
    for (int k = 0; k < 4; ++k) {
        // Index k stands for stratum k + 2, so a last layer of 2 draws strata 2 and 3.
        if (app.m_terrainLastLayer < k + 1) continue;
        std::vector<fw::Point> poly{{Px(m.x0), Px(m.yB)}, {Px(m.x0), Px(m.Y(f * strataY[k][0]))}};
        for (int i = 0; i <= 10; ++i) poly.push_back(m.At(f * strataX[k][i], f * strataY[k][i]));
        poly.push_back({Px(m.x0 + cw), Px(m.Y(f * strataY[k][10]))});
        poly.push_back({Px(m.x0 + cw), Px(m.yB)});
        dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, fw::kBlack});
        dc.SelectBrush(fw::Brush::SolidBrush(kStratumColours[k + 1]));
        dc.Polygon(poly);
    }

    // 6. The water line and its mark on the tenth point.
    if (app.m_phreaticSpecified == 1) {
        std::vector<fw::Point> line;
        for (int i = 0; i <= 10; ++i) line.push_back(m.At(f * app.m_waterLineX[i], f * app.m_waterLineY[i]));
        // Carries the line level to the right edge. It is appended after the eleven points, so
        // index 9 below is still the tenth point.
        line.push_back({Px(m.x0 + cw), line.back().y});
        dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 2, kWater});
        dc.Polyline(line);
        const fw::Point apex = line[9];
        const fw::Point mark[] = {apex, {apex.x - 10, apex.y - 14}, {apex.x + 10, apex.y - 14}};
        dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, kWater});
        dc.SelectBrush(fw::Brush::SolidBrush(kWater));
        dc.Polygon(mark);
    }

    // 7. The layers; xF the first start, xE the last end (pixels).
    double xF = 100000.0, xE = 0.0;
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, fw::kWhite});
    // The clamp keeps a count outside 0 to 100 from driving the loop past the hundredth layer.
    for (int i = 0; i < std::clamp(app.m_layoutLayerCount, 0, 100); ++i) {
        const double y = yToe + f * app.m_layoutElevation[i];
        const double start = m.X(xt + f * app.m_layerFaceX[i]);
        const double end = m.X(xt + f * (app.m_layerFaceX[i] + app.m_layoutLength[i]));
        dc.MoveTo(Px(start), Px(m.Y(y)));
        dc.LineTo(Px(end), Px(m.Y(y)));
        xF = std::min(xF, start);
        xE = std::max(xE, end);
    }

    // 8. Stratum-1 points: red within the reinforcement (J..K), yellow
    // elsewhere; green where the reinforcement ends. J = 11 (no point at or
    // behind the facing) marks nothing.
    int J = 0;
    for (int i = 0; i <= 10; ++i)
        if (m.X(sx[i]) < xF) J = i + 1;
    int K = 0;
    for (int i = 0; i <= 10; ++i)
        if (m.X(sx[i]) > xE) {
            K = std::max(i - 1, 0);
            break;
        }
    fw::Color last = kYellow;
    for (int i = 0; i <= 10; ++i) {
        const fw::Point p = m.At(sx[i], sy[i]);
        last = (J <= i && i <= K) ? kRed : kYellow;
        // Points up to n are lifted by the embedment, as in the stratum-1 polygon, so the circles
        // sit on the drawn surface.
        Circle(dc, {p.x, i <= n ? p.y - e : p.y}, 3, last, last);
    }
    bool green = false;
    // Each point within the reinforcement gets a green counterpart at its own level, moved
    // sideways to where the longest reach of the layers ends.
    for (int i = J; i <= K; ++i) {
        Circle(dc, {Px(xE), Px(m.Y(sy[i]))}, 3, kGreen, kGreen);
        green = true;
    }
    // J = 11 would read past the eleven points. The line joins point J, the green positions and
    // the first point after K, and takes the circles' last colour when there is no green one.
    if (J <= 10) {
        dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, green ? kGreen : last});
        dc.MoveTo(m.At(sx[J], sy[J]));
        for (int i = J; i <= K; ++i) dc.LineTo(Px(xE), Px(m.Y(sy[i])));
        dc.LineTo(m.At(sx[std::min(K + 1, 10)], sy[std::min(K + 1, 10)]));
    }

    // 9. The explanation of the point.
    dc.SetBkMode(fw::BkMode::Transparent);
    // This explanation is built on point J, the first one at or behind the facing, and not on the
    // scene's own point; hence the test on J. The level offset is added for the text alone.
    if (sc.pointId >= 0 && sc.pointId <= 229 && J <= 10) {
        const fw::Point a = m.At(sx[J], sy[J]);
        Impermissible(dc, a.x, a.y);
        const int gx = Px(xE), gy = Px(m.Y(sy[J]));
        dc.SetTextColor(kGreen);
        dc.TextOut(gx - 80, gy + 50, " Permissible ");
        dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, kGreen});
        dc.MoveTo(gx - 30, gy + 50);
        dc.LineTo(gx - 2, gy + 2);
        texts.explanation = "\n Try to lower point with X = " + fw::Format("%.2f", sx[J]) + " and Y = " +
                            fw::Format("%.2f", sy[J] + sc.levelOffset) +
                            ". Or move\n  it to left or right so it does not cross layer above.";
        texts.noteVisible = false;
    } else if (sc.pointId >= 300) {
        // The point is given from the toe, as the search measures.
        const fw::Point a = m.At(xt + sc.pointX, f * ToeOfWall(app).y + sc.pointY);
        const TerrainPoint shown = InTerrainCoordinates(app, f, sc.pointX, sc.pointY);
        Circle(dc, a, 4, kRed, fw::kBlack);
        Impermissible(dc, a.x, a.y);
        const char* endings[] = {"1 is below foundation soil layer #2", "2 is below foundation soil layer #3.",
                                 "3 is below foundation soil layer #4.", "4 is below foundation soil layer #5."};
        // The hundreds of the id choose the ending: 512 gives 5 - 3 = 2, the third text. From 700
        // up no ending fits and the text goes without one.
        const int group = sc.pointId / 100 - 3;
        texts.explanation = "  A point having INTERPOLATED coordinate (X = " + fw::Format("%.2f", shown.x) +
                            ", Y = " + fw::Format("%.2f", shown.y) +
                            ")\n  of foundation soil layer #" + (group < 4 ? endings[group] : "") +
                            "\n  This is inadmissible. Check points rendering this interpolation.";
        texts.note = "  It is possible that your input includes the same 'Y' values for 'X' values.  In such a case "
                     "(especially in English\n  units), KOLV may assign 'Y' for the lower layer infinitesimally lower "
                     "than for the upper layer (numerical\n  inaccuracy).  To fix such a problem, assign a slightly "
                     "smaller 'Y' for the lower layer.";
    }
    // Undoes the transparent mode set for the labels, so later text on this DC is opaque.
    dc.SetBkMode(fw::BkMode::Opaque);
    return texts;
}
