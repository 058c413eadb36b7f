/*
 * Turns plain picture values into drawing calls on a device context, and pointer positions back
 * into heights and distances. DesignBoxOf and SideFrameOf work out where a picture sits and its
 * scale from the client size and the design height; the draw functions and the read-outs both
 * start from them, so a change to either moves both together. Nothing is kept between calls, and a
 * scale of 0 is the shared sign that there is no height to draw. Within a picture the order is the
 * layering: table or legend first, then the wall, then the layer lines on top of it.
 */
#include "input/layout/LayoutDrawing.h"

#include "framework/core/Format.h"
#include "framework/gfx/DC.h"
#include "state/Codes.h"

#include <cmath>
#include <vector>

namespace layoutedit {

namespace {

constexpr fw::Color kBlue = fw::RGB(0, 0, 255);
constexpr fw::Color kGray = fw::RGB(192, 192, 192);
constexpr fw::Color kWhite = fw::RGB(255, 255, 255);
constexpr fw::Color kLightBlue = fw::RGB(166, 202, 240);
constexpr fw::Color kOchre = fw::RGB(204, 153, 51);
// The side views turn degrees into radians with pi to ten decimals.
constexpr double kSideViewRad = 3.1415926535 / 180.0;

const fw::Pen kBluePen{fw::PenStyle::Solid, 1, kBlue};
const fw::Pen kBlackPen{fw::PenStyle::Solid, 1, fw::kBlack};
const fw::Pen kBlackPen3{fw::PenStyle::Solid, 3, fw::kBlack};

using fw::ToCoord;

// Leaves the current position at the second end, which the centre-line mark in DrawSoil continues
// from.
void Line(fw::DC& dc, double x1, double y1, double x2, double y2)
{
    dc.MoveTo(ToCoord(x1), ToCoord(y1));
    dc.LineTo(ToCoord(x2), ToCoord(y2));
}

void Text(fw::DC& dc, double x, double y, const std::string& text) { dc.TextOut(ToCoord(x), ToCoord(y), text); }

void Fill(fw::DC& dc, double l, double t, double r, double b, fw::Color c)
{
    dc.FillRect(fw::Rect{ToCoord(l), ToCoord(t), ToCoord(r), ToCoord(b)}, fw::Brush::SolidBrush(c));
}

fw::Pen LayerPen(fw::Color c) { return fw::Pen{fw::PenStyle::Solid, 2, c}; }

// Rows of a type table: the number of types when it is 2 to 5, else one.
int RowsOf(int lastType) { return lastType >= 1 && lastType <= 4 ? lastType + 1 : 1; }

// Saves the device context's selections and gives them back at the end.
class Selections {
public:
    // The level from SaveDC is kept so that the destructor undoes every pen, brush, font and
    // colour selected since, also when a draw function returns early.
    explicit Selections(fw::DC& dc) : m_dc(dc), m_saved(dc.SaveDC()) {}
    ~Selections() { m_dc.RestoreDC(m_saved); }

private:
    fw::DC& m_dc;
    int m_saved;
};

// The leading blank belongs to the text, since the read-outs append it straight after the number.
const char* Unit(bool imperial) { return imperial ? " ft." : " m."; }

} // namespace

// Types count from 1. Type 5 has no case of its own: it shares black with every number outside 1
// to 4, so callers that must tell them apart check the range themselves.
fw::Color TypeColor(int type)
{
    switch (type) {
    case 1: return fw::RGB(255, 51, 51);
    case 2: return fw::RGB(128, 0, 204);
    case 3: return fw::RGB(0, 128, 0);
    case 4: return fw::RGB(0, 0, 204);
    default: return fw::kBlack;
    }
}

fw::Color AnalysisLineColor(int type) { return type == 4 ? kBlue : TypeColor(type); }

double AllowableStrength(double tultDisplay, double rc, double rfd, double rfid, double rfc, double fs, int designMethod)
{
    // Example: 120 x 1 / (1.0 x 1.2 x 2.0) is 50 under the load and resistance factor methods, and
    // 33.33 with an fs of 1.5 under the others. The division is unguarded, so the caller must pass
    // factors other than zero.
    const double d = IsLrfdMethod(designMethod) ? 1.0 : fs;
    return tultDisplay * rc / (rfd * rfid * rfc * d);
}

double MetalStressColumn(double fyDisplay, double fs, int designMethod)
{
    // Here fs multiplies, where AllowableStrength divides by it: 0.55 with an Fy of 400 gives 220.
    return IsLrfdMethod(designMethod) ? fyDisplay : fs * fyDisplay;
}

// --- DESIGN --------------------------------------------------------------

DesignBox DesignBoxOf(fw::Size client, bool metal, double designHeight)
{
    const double w = client.cx, h = client.cy;
    DesignBox box;
    // The corners are truncated to pixels before the scale is taken from them, so elevation 0 and
    // the design height fall exactly on the drawn edges. Example: a metal box in an 800 x 600
    // client runs from y 180 to 496, and a design height of 7.9 gives 316 / 7.9 = 40 pixels per
    // unit.
    box.rect = metal ? fw::Rect{ToCoord(0.7875 * w), ToCoord(0.3 * h), ToCoord(0.9625 * w), ToCoord(0.8267 * h)}
                     : fw::Rect{ToCoord(0.75 * w), ToCoord(0.32 * h), ToCoord(0.95 * w), ToCoord(0.823 * h)};
    if (designHeight > 0.0) box.scale = (box.rect.bottom - box.rect.top) / designHeight;
    return box;
}

void DrawDesignPicture(fw::DC& dc, const DesignPicture& p)
{
    Selections keep(dc);
    const double w = p.client.cx, hc = p.client.cy;
    // One column width and one row height set the whole table: the header lies above y0 + 2 rh and
    // the five type rows between 2 rh and 7 rh.
    const double cw = 0.16 * w, rh = 0.038 * hc, x0 = 0.024 * w, y0 = 0.038 * hc;
    dc.SelectFont(dc.PointFont(80, "MS Sans Serif"));
    // Opaque text paints its own background, so the background colour must be switched to that of
    // the area before any text is written there.
    dc.SetBkMode(fw::BkMode::Opaque);
    dc.SetBkColor(kGray);
    dc.SetTextColor(fw::kTextRed);

    // Header row.
    const double hy = y0 + 0.9 * rh;
    // Stays null for a kind that does not fit the metal flag; the title is then left out and the
    // rest of the table is still drawn.
    const char* title = nullptr;
    if (p.metal) title = p.reinforcementKind == REINF_METAL_MAT ? "Metal Mat Type #" : p.reinforcementKind == REINF_METAL_STRIP ? "Metal Strip Type #" : nullptr;
    else title = p.reinforcementKind == REINF_GEOGRID ? "Geogrid  Type #" : p.reinforcementKind == REINF_GEOTEXTILE ? "Geotextile Type #" : nullptr;
    if (title) Text(dc, x0 + 5, hy, title);
    dc.SetTextColor(kBlue);
    if (p.metal) {
        Text(dc, x0 + 5 + 1.2 * cw, hy, "Fy");
        Text(dc, x0 + 5 + 2.15 * cw, hy, IsLrfdMethod(p.designMethod) ? "     Fy" : "FS x Fy");
    } else {
        Text(dc, x0 + 5 + 1.2 * cw, hy, "T ult");
        Text(dc, x0 + 5 + 2.15 * cw, hy, "T allowable");
    }

    // The type-number column and the table lines.
    dc.SelectPen(kBluePen);
    dc.SetBkColor(kWhite);
    // Filled before the lines are drawn, or it would cover those along its edges.
    Fill(dc, x0, y0 + 2 * rh, x0 + cw, y0 + 7 * rh, kWhite);
    for (double y : {y0 - 0.8 * rh, y0 + 0.7 * rh}) Line(dc, x0, y, x0 + 3 * cw, y);
    for (int k = 2; k <= 7; ++k) Line(dc, x0, y0 + k * rh, x0 + 3 * cw, y0 + k * rh);
    Line(dc, x0, y0 - 0.8 * rh, x0, y0 + 7 * rh);
    Line(dc, x0 + 3 * cw, y0 - 0.8 * rh, x0 + 3 * cw, y0 + 7 * rh);
    Line(dc, x0 + cw, y0 + 0.7 * rh, x0 + cw, y0 + 7 * rh);
    Line(dc, x0 + 2 * cw, y0 + 0.7 * rh, x0 + 2 * cw, y0 + 7 * rh);

    // Rows of the types in use.
    static constexpr float kRowAt[5] = {2.07f, 3.07f, 4.07f, 5.07f, 6.07f};
    // RowsOf keeps this between 1 and 5, so the five-element arrays are never overrun: a lastType
    // of 2 gives 3 rows, while 0 or 7 gives 1. The grid lines above are drawn for five rows
    // whatever the number.
    const int n = RowsOf(p.lastType);
    for (int j = 1; j <= n; ++j) {
        // The colour is picked against the current background, so the switch to white has to come
        // before this loop.
        dc.SetTextColor(fw::ReadableOn(TypeColor(j), dc.GetBkColor())); // the type's hue, readable on its cell
        Text(dc, x0 + 5 + 0.4 * cw, y0 + 2 + kRowAt[j - 1] * rh, fw::Format("   %d", j));
    }
    dc.SetBkColor(kGray);
    dc.SetTextColor(kBlue);
    for (int j = 1; j <= n; ++j) Text(dc, x0 + 5 + 1.2 * cw, y0 + 2 + kRowAt[j - 1] * rh, fw::Format("%.2f", p.second[j - 1]));
    for (int j = 1; j <= n; ++j) Text(dc, x0 + 5 + 2.2 * cw, y0 + 2 + kRowAt[j - 1] * rh, fw::Format("%.2f", p.third[j - 1]));

    // The elevation box, elevation 0 at its bottom and Hd at its top.
    const DesignBox box = DesignBoxOf(p.client, p.metal, p.designHeight);
    // Without a design height the table stands alone.
    if (box.scale <= 0.0) return;
    dc.FillRect(box.rect, fw::Brush::SolidBrush(kWhite));
    dc.SetBkColor(kWhite);
    // The limit lies above the top of the box, at 0.28 against 0.3 of the client height for metal
    // and 0.2 against 0.32 otherwise. A layer a little above the design height therefore still
    // shows, while one far above it is left out.
    const double cutOff = (p.metal ? 0.28 : 0.2) * hc;
    for (int i = 0; i < p.layers.count; ++i) {
        const int t = p.layers.type[i];
        if (t < 1 || t > 5) continue;
        // Pixels count downwards, so height is taken off the bottom edge: with the bottom at 496
        // and 40 pixels per unit, elevation 2.5 is drawn at 396.
        const double y = box.rect.bottom - p.layers.elevation[i] * box.scale;
        if (y < cutOff) continue;
        dc.SelectPen(LayerPen(TypeColor(t)));
        Line(dc, box.rect.left, y, box.rect.right, y);
    }
}

std::string DesignReadout(fw::Size client, bool metal, double designHeight, bool imperial, fw::Point at)
{
    const double w = client.cx, hc = client.cy;
    // This region is wider and taller than the box, so the read-out can show heights above the
    // design height and, just under the box, negative ones.
    const bool inside = at.x > ToCoord(0.7 * w) && at.x < client.cx && at.y > ToCoord((metal ? 0.25 : 0.3) * hc) &&
                        at.y < ToCoord(0.85 * hc);
    const DesignBox box = DesignBoxOf(client, metal, designHeight);
    if (!inside || box.scale <= 0.0) return "Y = N/A";
    return fw::Format("Y = %.2f%s", (box.rect.bottom - at.y) / box.scale, Unit(imperial));
}

// --- ANALYSIS ------------------------------------------------------------

SideFrame SideFrameOf(const AnalysisPicture& p)
{
    const double w = p.client.cx, hc = p.client.cy;
    SideFrame f;
    f.x0 = (p.metal ? 0.58 : 0.55) * w;
    f.y0 = (p.metal ? 0.72 : 0.74) * hc;
    // The embedment is in metres and needs the length factor; the wall height is already in
    // display units and must not be converted again.
    f.designHeight = p.embedment * p.lengthFactor + p.wallHeightDisp;
    // Written as a negation so that a height that is not a number is caught too. The scale and v
    // stay 0, which the callers test before they draw or divide.
    if (!(f.designHeight > 0.0) || hc <= 0) return f;
    // The design height takes a fixed share of the client height, 26 % for metal and 26.76 %
    // otherwise. A metal wall 7.8 high in a client of 600 gets 156 pixels, or 20 per unit.
    f.scale = 0.2 * hc / f.designHeight * (p.metal ? 1.3 : 1.338);
    const double b = p.batter * kSideViewRad;
    // The face keeps its length in pixels and is turned by the batter from the vertical. At 10
    // degrees, 156 pixels become 153.6 up and 27.1 to the right, and v drops from 20 to 19.7.
    f.dy = std::cos(b) * f.designHeight * f.scale;
    f.dx = std::sin(b) * f.designHeight * f.scale;
    f.vertical = f.dy / f.designHeight;
    return f;
}

namespace {

void DrawLegend(fw::DC& dc, const AnalysisPicture& p)
{
    const double w = p.client.cx, hc = p.client.cy;
    const double cw = 0.135 * w, rh = 0.034 * hc, x0 = (p.metal ? 0.024 : 0.019) * w, y0 = 0.038 * hc;
    dc.SetBkColor(kGray);
    dc.SetTextColor(fw::kTextRed);
    const int n = RowsOf(p.lastType);
    if (p.metal) {
        static constexpr double kRowAt[5] = {3.052, 4.062, 5.072, 6.082, 7.092};
        if (p.reinforcementKind == REINF_METAL_MAT) Text(dc, x0 + 0.1 * cw, y0 + rh, "Metal Mats type #");
        else if (p.reinforcementKind == REINF_METAL_STRIP) Text(dc, x0 + 0.1 * cw, y0 + rh, "Metal Strip type #");
        dc.SetTextColor(kBlue);
        Text(dc, x0 + 5 + 2 * cw, y0 + rh, "Fy");
        dc.SelectPen(kBluePen);
        dc.SetBkColor(kLightBlue);
        Fill(dc, x0, y0 + 3 * rh, x0 + 1.3 * cw, y0 + 8 * rh, kLightBlue);
        for (double y : {y0 - 0.8 * rh, y0 + 0.7 * rh}) Line(dc, x0, y, x0 + 2.8 * cw, y);
        // These lines sit one pixel above the row edges, and the vertical lines below end with the
        // same -1 so that the corners meet; change them together.
        for (int k = 3; k <= 8; ++k) Line(dc, x0, y0 + k * rh - 1, x0 + 2.8 * cw, y0 + k * rh - 1);
        Line(dc, x0, y0 - 0.8 * rh, x0, y0 + 8 * rh - 1);
        Line(dc, x0 + 2.8 * cw, y0 - 0.8 * rh, x0 + 2.8 * cw, y0 + 8 * rh - 1);
        Line(dc, x0 + 1.3 * cw, y0 + 0.7 * rh, x0 + 1.3 * cw, y0 + 8 * rh - 1);
        for (int j = 1; j <= n; ++j) {
            dc.SetTextColor(fw::ReadableOn(TypeColor(j), dc.GetBkColor())); // the type's hue, readable on its cell
            Text(dc, x0 + 5 + 0.6 * cw, y0 + kRowAt[j - 1] * rh, fw::Format("   %d", j));
        }
        dc.SetBkColor(kGray);
        dc.SetTextColor(kBlue);
        for (int j = 1; j <= n; ++j) Text(dc, x0 + 5 + 1.9 * cw, y0 + kRowAt[j - 1] * rh, fw::Format("%.2f", p.legend[0][j - 1]));
        // The metal legend has only the type and Fy columns; the rest of the function lays out the
        // five-column table.
        return;
    }
    static constexpr double kRowAt[5] = {3.052, 4.062, 5.072, 6.082, 7.092};
    const double hy = y0 + 0.9 * rh, hy2 = y0 + 1.9 * rh;
    switch (p.reinforcementKind) {
    case REINF_GEOGRID: Text(dc, x0 + 10 + 0.1 * cw, hy, "Geogrid"); break;
    case REINF_GEOTEXTILE: Text(dc, x0 + 0.1 * cw, hy, "Geogtextile"); break;
    case REINF_METAL_MAT: Text(dc, x0 + 0.1 * cw, hy, "Metal Mats"); break;
    case REINF_METAL_STRIP: Text(dc, x0 + 0.1 * cw, hy, "Metal Strip"); break;
    default: break;
    }
    Text(dc, x0 + 0.3 * cw, hy2, "type #");
    dc.SetTextColor(kBlue);
    Text(dc, x0 + 5 + 1.2 * cw, hy, "T ult");
    Text(dc, x0 + 5 + 2.8 * cw, hy, "Strength reduction factors");
    Text(dc, x0 + 5 + 2.05 * cw, hy2, "Durability");
    Text(dc, x0 + 5 + 3.05 * cw, hy2, "Installation");
    Text(dc, x0 + 5 + 4.05 * cw, hy2, "Creep");
    dc.SelectPen(kBluePen);
    dc.SetBkColor(kLightBlue);
    Fill(dc, x0, y0 + 3 * rh, x0 + cw, y0 + 8 * rh, kLightBlue);
    for (double y : {y0 - 0.8 * rh, y0 + 0.7 * rh}) Line(dc, x0, y, x0 + 5 * cw, y);
    for (int k = 3; k <= 8; ++k) Line(dc, x0, y0 + k * rh, x0 + 5 * cw, y0 + k * rh);
    // Starts at the third column, so that one heading spans the three reduction factors; the
    // dividers between those columns begin at this line, not at the top.
    Line(dc, x0 + 2 * cw, y0 + 1.7 * rh, x0 + 5 * cw, y0 + 1.7 * rh);
    Line(dc, x0, y0 - 0.8 * rh, x0, y0 + 8 * rh);
    Line(dc, x0 + 5 * cw, y0 - 0.8 * rh, x0 + 5 * cw, y0 + 8 * rh);
    for (double c : {1.0, 2.0}) Line(dc, x0 + c * cw, y0 + 0.7 * rh, x0 + c * cw, y0 + 8 * rh);
    for (double c : {3.0, 4.0}) Line(dc, x0 + c * cw, y0 + 1.7 * rh, x0 + c * cw, y0 + 8 * rh);
    for (int j = 1; j <= n; ++j) {
        dc.SetTextColor(fw::ReadableOn(TypeColor(j), dc.GetBkColor())); // the type's hue, readable on its cell
        Text(dc, x0 + 5 + 0.4 * cw, y0 + 2 + kRowAt[j - 1] * rh, fw::Format("   %d", j));
    }
    dc.SetBkColor(kGray);
    dc.SetTextColor(kBlue);
    // Column 0 of the values goes into the second table column, as the first holds the type
    // number.
    for (int c = 0; c < 4; ++c)
        for (int j = 1; j <= n; ++j)
            Text(dc, x0 + 5 + (1.2 + c) * cw, y0 + 2 + kRowAt[j - 1] * rh, fw::Format("%.2f", p.legend[c][j - 1]));
}

// The foundation and the soil in front of the face, under metal walls.
void DrawFoundation(fw::DC& dc, const AnalysisPicture& p, const SideFrame& f)
{
    const double w = p.client.cx;
    const double u = 0.044 * w;
    const double x = ToCoord(f.x0), y = ToCoord(f.y0);
    const double ef = p.embedment * p.lengthFactor;
    const double e = ef * (ef + f.dy) / f.designHeight;
    // How far the ground in front drops over the width u. With u = 44 pixels, 2H:1V gives 22,
    // 3H:1V 14.7 and 3H:2V 29.3; any other kind is level ground.
    double fall = 0.0;
    switch (p.frontSlopeKind) {
    case FRONT_SLOPE_2H_1V: fall = u / 2; break;
    case FRONT_SLOPE_3H_1V: fall = u / 3; break;
    case FRONT_SLOPE_3H_2V: fall = 2 * u / 3; break;
    default: break;
    }
    // The outline runs along the ragged underside to the right edge, back along the base line to
    // the toe, up the face to ground level and out to the front; Polygon closes it. Adding the
    // fall lowers the last point, since y grows downwards.
    const fw::Point pts[20] = {
        fw::Pt(x - u, y + 20),          fw::Pt(x - u + 25, y + 25),      fw::Pt(x + u + 10, y + 44),
        fw::Pt(x + 2 * u, y + 47),      fw::Pt(x + 3 * u, y + 40),       fw::Pt(x + 3 * u + 10, y + 48),
        fw::Pt(x + 4 * u + 9, y + 45),  fw::Pt(x + 4 * u + 20, y + 40),  fw::Pt(x + 5 * u + 5, y + 39),
        fw::Pt(x + 5 * u + 15, y + 44), fw::Pt(x + 6 * u + 10, y + 37), fw::Pt(x + 6 * u + 20, y + 39),
        fw::Pt(x + 7 * u + 10, y + 35), fw::Pt(x + 7 * u + 20, y + 29), fw::Pt(x + 8 * u + 10, y + 24),
        fw::Pt(w, y + 20),              fw::Pt(w, y),                    fw::Pt(x, y),
        fw::Pt(x + (f.dy != 0.0 ? e * f.dx / f.dy : 0.0), y - e), fw::Pt(x - u, y - e + fall),
    };
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, kOchre});
    dc.SelectBrush(fw::Brush::SolidBrush(kOchre));
    dc.Polygon(pts);
}

void DrawSoil(fw::DC& dc, const AnalysisPicture& p, const SideFrame& f)
{
    const double w = p.client.cx;
    const double fl = p.lengthFactor, s = f.scale;
    const double x0 = f.x0, y0 = f.y0, dx = f.dx, dy = f.dy;
    dc.SelectPen(kBluePen);
    dc.SelectBrush(fw::Brush::SolidBrush(kLightBlue));
    // The first three wall shapes only collect points here and share the Polygon call at the end;
    // the last one draws itself and returns.
    std::vector<fw::Point> poly;
    auto add = [&](double x, double y) { poly.push_back(fw::Pt(x, y)); };
    if (p.geometryKind != GEOMETRY_COMPLEX) {
        const double rise = p.backslopeRise * fl * s;
        // A level backslope would divide by a tangent of zero, so its crest is put far off to the
        // right, and the cut below then leaves practically flat ground.
        const double run = p.backslope < 0.0001 ? 1e8 : rise / std::tan(p.backslope * kSideViewRad);
        double px = x0 + dx + run, py = y0 - dy - rise;
        // A crest past the right edge is replaced by the point where the slope meets the edge.
        // With a rise of 40 over a run of 200 and 100 pixels left, the ground ends 20 higher.
        if (ToCoord(x0 + dx + run) >= w) {
            px = w;
            py = y0 - dy - (w - x0 - dx) * rise / run;
        }
        add(x0, y0), add(x0 + dx, y0 - dy), add(px, py), add(w, py), add(w, y0);
    } else if (p.structureKind == STRUCTURE_BRIDGE_ABUTMENT) {
        // The ground goes level from the top of the face for d, then straight up by hp and level
        // again to the edge.
        const double hp = p.abutHPrime * fl * s, d = p.abutD * fl * s;
        add(x0, y0), add(x0 + dx, y0 - dy), add(x0 + dx + d, y0 - dy), add(x0 + dx + d, y0 - dy - hp);
        add(w, y0 - dy - hp), add(w, y0);
    } else if (p.structureKind == STRUCTURE_SUPERIMPOSED) {
        const double ay = y0 - (p.superH2 + p.embedment) * fl * s;
        const double o = p.superOffset * fl * s;
        const double rise2 = p.superRise2 * fl * s;
        // The small angle added keeps the tangent from being zero on a level bench.
        const double run2 = rise2 / std::tan((p.superBackslope2 + 0.0001) * kSideViewRad);
        add(x0, y0), add(x0, ay);
        // The slope on the lower tier either runs into the upper face before its crest or reaches
        // the crest and goes on level. With an offset of 60, a run of 90 and a rise of 30, it
        // meets the upper face 20 pixels up.
        if (ToCoord(run2) > o) {
            add(x0 + o, ay - o * rise2 / run2);
        } else {
            add(x0 + run2, ay - rise2);
            add(x0 + o, ay - rise2);
        }
        // The step rise is already in display units and takes only the scale; the other lengths
        // are in metres and take the length factor as well.
        const double tx = x0 + o, ty = ay - p.superH1 * fl * s - p.superStepRiseDisp * s;
        add(tx, ty);
        const double rise1 = p.superRise1 * fl * s;
        const double run1 = rise1 / std::tan((p.superBackslope1 + 0.0001) * kSideViewRad);
        double fx = tx + run1, fy = ty - rise1;
        if (ToCoord(tx + run1) >= w) {
            fx = w;
            fy = ty - (w - x0 - o) * rise1 / run1;
        }
        add(fx, fy), add(w, fy), add(w, y0);
    } else {
        // Trapezoidal and back-to-back walls: the box between the two faces
        // with the centre line.
        const double bw = p.b2bDistanceW * fl * s;
        dc.SelectPen(kBlackPen);
        add(x0, y0), add(x0, y0 - dy), add(x0 + bw, y0 - dy), add(x0 + bw, y0);
        dc.Polygon(poly);
        const double xc = x0 + bw / 2;
        dc.SelectPen(kBlackPen3);
        // Even entries are dashes and odd ones gaps, upwards from dy / 8 below the base. They add
        // up to 43/30 of dy, the figure used for the upper end below, so the two must change
        // together. With dy = 120 the line starts 15 under the base and ends 37 above the top.
        const double steps[9] = {dy / 4, dy / 10, dy / 10, dy / 10, dy / 4, dy / 10, dy / 10, dy / 10, dy / 3};
        double y = y0 + dy / 8;
        for (int k = 0; k < 9; ++k) {
            if (k % 2 == 0) Line(dc, xc, y, xc, y - steps[k]);
            y -= steps[k];
        }
        const double ye = y0 + dy / 8 - 43.0 / 30.0 * dy;
        dc.SetTextColor(fw::kBlack);
        dc.SetBkColor(kGray);
        Text(dc, xc - 5, ye - 25, "C");
        dc.SelectPen(kBlackPen);
        Line(dc, xc, ye - 20, xc, ye - 8);
        // Goes on from where the line before it ended, so nothing that moves the position may come
        // between the two.
        dc.LineTo(ToCoord(xc + 8), ToCoord(ye - 8));
        // The box is already drawn; falling through would paint it again over the centre line.
        return;
    }
    dc.Polygon(poly);
}

} // namespace

void DrawAnalysisPicture(fw::DC& dc, const AnalysisPicture& p)
{
    Selections keep(dc);
    dc.SelectFont(dc.PointFont(80, "MS Sans Serif"));
    dc.SetBkMode(fw::BkMode::Opaque);
    DrawLegend(dc, p);

    const SideFrame f = SideFrameOf(p);
    // The legend needs no scale and has been drawn by now, so it also shows for a wall without
    // height.
    if (f.scale <= 0.0) return;
    // The soil comes second and covers the foundation where they overlap, and the layers come last
    // so that neither fill hides them.
    if (p.metal) DrawFoundation(dc, p, f);
    DrawSoil(dc, p, f);

    const double hc = p.client.cy;
    // Lines above this height are skipped, among them those of the huge elevations that mark slots
    // without a layer.
    const double cutOff = (p.metal ? 0.3 : 0.475) * hc;
    const double upperFrom = (p.superH2 + p.embedment) * p.lengthFactor;
    const bool superimposed = p.geometryKind == GEOMETRY_COMPLEX && p.structureKind == STRUCTURE_SUPERIMPOSED;
    for (int i = 0; i < p.layers.count; ++i) {
        const int t = p.layers.type[i];
        // A layer of no valid type is drawn with the pen selected last.
        if (t >= 1 && t <= 5) dc.SelectPen(LayerPen(AnalysisLineColor(t)));
        const double h = p.layers.elevation[i];
        // Layers at or above the top of the lower tier start at the upper face, set back by the
        // offset in the layers' own scale.
        const double u = superimposed && h >= upperFrom ? p.superOffset * p.lengthFactor * f.vertical : 0.0;
        const double y = f.y0 - h * f.vertical;
        // The start follows the leaning face and stands 2 pixels inside it. With v = 19.7 and a
        // batter of 10 degrees, a layer at height 4 lies 78.8 pixels up and starts 13.9 + 2 to the
        // right of the toe.
        const double x = f.x0 + (f.dy != 0.0 ? f.dx / f.dy : 0.0) * h * f.vertical + 2 + u;
        if (y < cutOff) continue;
        Line(dc, x, y, x + p.layers.length[i] * f.vertical, y);
    }
}

XYReadout AnalysisReadout(const AnalysisPicture& p, bool imperial, fw::Point at)
{
    const double w = p.client.cx, hc = p.client.cy;
    // The region begins left of the toe, so X can be negative there. X counts from the toe at
    // every height, not from the leaning face.
    const bool inside = at.x > ToCoord(0.4 * w) && at.x < p.client.cx && at.y > ToCoord(0.3 * hc) && at.y < p.client.cy;
    const SideFrame f = SideFrameOf(p);
    if (!inside || f.vertical <= 0.0) return {"X = N/A", "Y = N/A"};
    // The layers are laid off in v pixels per display unit from the toe
    // and the base line: the pointer is measured in the same scale.
    return {fw::Format("X = %.2f%s", (at.x - f.x0) / f.vertical, Unit(imperial)),
            fw::Format("Y = %.2f%s", (f.y0 - at.y) / f.vertical, Unit(imperial))};
}

} // namespace layoutedit
