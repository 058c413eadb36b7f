#include "faces/DialogPictures.h"

#include "framework/gfx/DC.h"
#include "results/external/ResultFramePictures.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace faces {

namespace {

using fw::Color;
using fw::RGB;

// The colours of the dialogs the pictures stand in.
constexpr Color kDialogGrey = RGB(192, 192, 192);   // input and factor dialogs
constexpr Color kMessageCyan = RGB(183, 231, 241);  // numbered message dialogs
constexpr Color kInk = fw::kBlack;
constexpr Color kArrowRed = RGB(210, 0, 0);
constexpr Color kConcrete = RGB(170, 170, 175);
constexpr Color kEdge = RGB(60, 60, 70);
constexpr Color kFill = RGB(222, 200, 150);
constexpr Color kSoil = RGB(196, 164, 118);
constexpr Color kGrid = RGB(30, 110, 60);
constexpr Color kDimension = RGB(0, 0, 160);

struct Entry {
    std::string_view name;
    fw::Size size;
};
constexpr Entry kPictures[] = {
    {"790", {24, 24}},   {"1080", {495, 146}}, {"562", {162, 26}},  {"498", {60, 19}},
    {"1020", {72, 33}},  {"1021", {72, 37}},   {"1107", {105, 33}}, {"1067", {230, 24}},
    {"533", {375, 29}},  {"2510", {24, 19}},   {"2800", {24, 19}},  {"260", {202, 195}},
    {"1030", {214, 200}}, {"1038", {564, 179}},
};

// A piece of a formula: on the line, lowered (an index) or raised (a power).
enum class Pos { Line, Sub, Sup };
struct Run {
    std::string_view text;
    Pos pos = Pos::Line;
};

// The picture's own pixels (its natural size) mapped onto the rectangle it
// is drawn in.
class Sheet {
public:
    Sheet(fw::DC& dc, const fw::Rect& r, fw::Size natural)
        : m_dc(dc), m_r(r), m_sx(static_cast<double>(r.Width()) / natural.cx),
          m_sy(static_cast<double>(r.Height()) / natural.cy)
    {
    }
    int X(double x) const { return m_r.left + static_cast<int>(std::lround(x * m_sx)); }
    int Y(double y) const { return m_r.top + static_cast<int>(std::lround(y * m_sy)); }
    int Size(double px) const { return std::max(1, static_cast<int>(std::lround(px * std::min(m_sx, m_sy)))); }

    void Fill(double l, double t, double r, double b, Color c) { m_dc.FillSolidRect(fw::Rect{X(l), Y(t), X(r), Y(b)}, c); }
    void Fill(Color c) { m_dc.FillSolidRect(m_r, c); }
    void Line(double x1, double y1, double x2, double y2, Color c, int width = 1, fw::PenStyle style = fw::PenStyle::Solid)
    {
        const fw::Pen old = m_dc.SelectPen(fw::Pen{style, width, c});
        m_dc.MoveTo(X(x1), Y(y1));
        m_dc.LineTo(X(x2), Y(y2));
        m_dc.SelectPen(old);
    }
    void Box(double l, double t, double r, double b, Color fill, Color edge)
    {
        const fw::Pen oldPen = m_dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, edge});
        const fw::Brush oldBrush = m_dc.SelectBrush(fw::Brush::SolidBrush(fill));
        m_dc.Rectangle(X(l), Y(t), X(r), Y(b));
        m_dc.SelectBrush(oldBrush);
        m_dc.SelectPen(oldPen);
    }
    void Poly(std::initializer_list<std::pair<double, double>> points, Color fill, Color edge)
    {
        std::vector<fw::Point> pts;
        for (const auto& [x, y] : points) pts.push_back({X(x), Y(y)});
        const fw::Pen oldPen = m_dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, edge});
        const fw::Brush oldBrush = m_dc.SelectBrush(fw::Brush::SolidBrush(fill));
        m_dc.Polygon(pts);
        m_dc.SelectBrush(oldBrush);
        m_dc.SelectPen(oldPen);
    }
    // A filled arrow head at (x, y) pointing along (dx, dy), `size` long.
    void Head(double x, double y, double dx, double dy, double size, Color c)
    {
        const double len = std::max(1e-9, std::hypot(dx, dy));
        const double ux = dx / len * size, uy = dy / len * size;
        Poly({{x, y}, {x - ux - uy / 2, y - uy + ux / 2}, {x - ux + uy / 2, y - uy - ux / 2}}, c, c);
    }
    // A dimension: a thin line between two points with a head at each end.
    void Dimension(double x1, double y1, double x2, double y2)
    {
        Line(x1, y1, x2, y2, kDimension);
        Head(x1, y1, x1 - x2, y1 - y2, 5, kDimension);
        Head(x2, y2, x2 - x1, y2 - y1, 5, kDimension);
    }

    // The width of the runs at an em height of `em` pixels of the picture.
    double Width(std::initializer_list<Run> runs, double em, int weight = fw::FW_NORMAL)
    {
        double w = 0;
        for (const Run& run : runs) {
            Select(run.pos, em, weight);
            w += m_dc.GetTextExtent(run.text).cx;
        }
        m_dc.SelectFont(m_saved);
        return w / std::min(m_sx, m_sy);
    }
    // The runs from (x, top) on, their line's cell `em` high; indices sit
    // lower, powers higher, both smaller.
    void Text(double x, double top, double em, std::initializer_list<Run> runs, Color c = kInk, int weight = fw::FW_NORMAL)
    {
        const Color oldColor = m_dc.SetTextColor(c);
        const fw::BkMode oldMode = m_dc.SetBkMode(fw::BkMode::Transparent);
        const unsigned oldAlign = m_dc.SetTextAlign(fw::TA_LEFT | fw::TA_TOP);
        int at = X(x);
        for (const Run& run : runs) {
            Select(run.pos, em, weight);
            const double shift = run.pos == Pos::Sub ? 0.45 * em : run.pos == Pos::Sup ? -0.15 * em : 0.0;
            m_dc.TextOut(at, Y(top + shift), run.text);
            at += m_dc.GetTextExtent(run.text).cx;
        }
        m_dc.SelectFont(m_saved);
        m_dc.SetTextAlign(oldAlign);
        m_dc.SetBkMode(oldMode);
        m_dc.SetTextColor(oldColor);
    }
    // The runs centred on x.
    void Centred(double x, double top, double em, std::initializer_list<Run> runs, Color c = kInk, int weight = fw::FW_NORMAL)
    {
        Text(x - Width(runs, em, weight) / 2, top, em, runs, c, weight);
    }

private:
    void Select(Pos pos, double em, int weight)
    {
        fw::Font f;
        f.face = "Arial";
        f.height = -Size(pos == Pos::Line ? em : 0.72 * em);
        f.weight = weight;
        const fw::Font before = m_dc.SelectFont(f);
        if (!m_selected) {
            m_saved = before;
            m_selected = true;
        }
    }
    fw::DC& m_dc;
    fw::Rect m_r;
    double m_sx, m_sy;
    fw::Font m_saved;
    bool m_selected = false;
};

// A push button seen from the front: raised grey, its words in lines.
void DrawButton(Sheet& s, double w, double h, std::initializer_list<std::string_view> lines, double em)
{
    s.Fill(0, 0, w, h, RGB(225, 225, 225));
    s.Line(0, 0, w - 1, 0, fw::kWhite);
    s.Line(0, 0, 0, h - 1, fw::kWhite);
    s.Line(w - 1, 0, w - 1, h - 1, RGB(100, 100, 100));
    s.Line(0, h - 1, w - 1, h - 1, RGB(100, 100, 100));
    const double step = em * 1.15;
    double top = (h - step * static_cast<double>(lines.size())) / 2;
    for (std::string_view line : lines) {
        s.Centred(w / 2, top, em, {{line}});
        top += step;
    }
}

// A red arrow from a lower corner up towards what it points at.
void DrawArrow(Sheet& s)
{
    s.Fill(kDialogGrey);
    s.Line(20, 21, 7, 8, kArrowRed, 3);
    s.Head(4, 5, -1, -1, 10, kArrowRed);
}

// The procedure for the facing stiffness factor, on a white card.
void DrawFacingStiffness(Sheet& s)
{
    s.Fill(fw::kWhite);
    const double em = 11, step = 17;
    double y = 3;
    s.Text(4, y, em, {{"The procedure suggested in AASHTO when the facing stiffness is considered:"}}, kInk, fw::FW_BOLD);
    y += step;
    s.Text(14, y, em,
           {{"\u03a6"}, {"fs", Pos::Sub}, {" = \u03b7 [(S"}, {"global", Pos::Sub}, {" / P"}, {"a", Pos::Sub}, {") F"},
            {"f", Pos::Sub}, {"]"}, {"\u03ba", Pos::Sup}, {" ,   where  \u03b7 = 0.57  and  \u03ba = 0.15"}});
    y += step;
    s.Text(14, y, em,
           {{"F"}, {"f", Pos::Sub}, {" = facing stiffness parameter = 1.5 H"}, {"3", Pos::Sup}, {" P"}, {"a", Pos::Sub},
            {" / [E b"}, {"3", Pos::Sup}, {" (h"}, {"eff", Pos::Sub}, {" / H)]"}});
    y += step;
    s.Text(14, y, em, {{"h"}, {"eff", Pos::Sub}, {" = equivalent height of an un-jointed facing column that is approximately"}});
    y += step;
    s.Text(40, y, em, {{"100% efficient in transmitting moment through the height of the facing column"}});
    y += step;
    s.Text(14, y, em, {{"b = thickness of the facing column"}});
    y += step;
    s.Text(14, y, em, {{"E = elastic modulus of the equivalent elastic beam representing the wall face"}});
    y += step;
    s.Text(14, y, em, {{"P"}, {"a", Pos::Sub}, {" = atmospheric pressure, 101 kPa"}});
}

// The ticked check box of the seismicity dialogs with its words.
void DrawStaticOnlyCheck(Sheet& s)
{
    s.Fill(kMessageCyan);
    s.Box(3, 5, 17, 19, fw::kWhite, kEdge);
    s.Line(6, 12, 9, 15, kInk, 2);
    s.Line(9, 15, 14, 8, kInk, 2);
    s.Text(24, 4, 13, {{"Seismicity  is  NOT  applicable"}});
}

// A bridge abutment's footing on top of the wall, with the names of its
// dimensions: bf and cf from the back face of the wall (d their sum), the
// back footing's height h' and top width b, the side footing's thickness
// t, and the bridge bearing's height fh and width fw.
void DrawFooting(Sheet& s)
{
    s.Fill(fw::kWhite);
    const double face = 22, top = 132, base = 150;
    s.Fill(face, top, 210, base, kFill);                             // reinforced fill under the footing
    s.Line(face, top + 9, 210, top + 9, kGrid, 2);
    s.Box(face - 7, top, face, base, kConcrete, kEdge);              // facing
    s.Fill(172, 42, 210, top, kSoil);                                // fill behind the back footing
    s.Line(172, 42, 210, 42, kEdge, 2);                              // roadway
    s.Box(52, 114, 172, top, kConcrete, kEdge);                      // side footing (slab)
    s.Box(152, 42, 172, 114, kConcrete, kEdge);                      // back footing
    s.Box(98, 102, 126, 114, RGB(60, 60, 70), kEdge);                // bridge bearing
    s.Line(face, top, face, 192, kDimension, 1, fw::PenStyle::Dot);  // back face of the wall
    s.Line(52, top, 52, 166, kDimension, 1, fw::PenStyle::Dot);
    s.Line(172, top, 172, 184, kDimension, 1, fw::PenStyle::Dot);
    const double em = 12;
    s.Dimension(face, 162, 52, 162);
    s.Centred((face + 52) / 2, 164, em, {{"cf"}});
    s.Dimension(52, 162, 172, 162);
    s.Centred(112, 164, em, {{"bf"}});
    s.Dimension(face, 180, 172, 180);
    s.Centred(97, 182, em, {{"d = bf + cf"}});
    s.Dimension(192, 42, 192, top);                                  // h'
    s.Text(195, 80, em, {{"h'"}});
    s.Line(152, 42, 152, 26, kDimension, 1, fw::PenStyle::Dot);
    s.Line(172, 42, 172, 26, kDimension, 1, fw::PenStyle::Dot);
    s.Dimension(152, 30, 172, 30);                                   // b
    s.Centred(162, 12, em, {{"b"}});
    s.Dimension(44, 114, 44, top);                                   // t
    s.Text(32, 113, em, {{"t"}});
    s.Dimension(92, 102, 92, 114);                                   // fh
    s.Text(74, 100, em, {{"fh"}});
    s.Line(98, 102, 98, 84, kDimension, 1, fw::PenStyle::Dot);
    s.Line(126, 102, 126, 84, kDimension, 1, fw::PenStyle::Dot);
    s.Dimension(98, 88, 126, 88);                                    // fw
    s.Centred(112, 70, em, {{"fw"}});
}

// One half of the Kr/Ka and F* picture: the abutment on the wall and the two
// profiles hung from z = 0 at `datum` (the top of the wall or the roadway).
void DrawDistributionPanel(Sheet& s, double left, bool fromRoadway)
{
    const double face = left + 20, wallTop = 72, base = 160, roadway = 34;
    s.Centred(left + 141, 2, 11, {{fromRoadway ? "z = 0 at the roadway surface" : "z = 0 at the top of the reinforced wall"}},
              kInk, fw::FW_BOLD);
    s.Fill(face, wallTop, left + 118, base, kFill);
    for (double y = wallTop + 12; y < base; y += 18) s.Line(face, y, left + 118, y, kGrid, 2);
    s.Box(face - 6, wallTop, face, base, kConcrete, kEdge);
    s.Fill(left + 98, roadway, left + 124, wallTop, kSoil);
    s.Line(left + 98, roadway, left + 124, roadway, kEdge, 2);
    s.Box(left + 40, wallTop - 10, left + 98, wallTop, kConcrete, kEdge);
    s.Box(left + 88, roadway, left + 98, wallTop - 10, kConcrete, kEdge);
    s.Line(face - 6, base, left + 150, base, kEdge, 2);
    // The profiles: from z = 0 down, decreasing over the first stretch, then constant.
    const double datum = fromRoadway ? roadway : wallTop;
    const double axis = left + 168;
    s.Line(left + 100, datum, left + 276, datum, kDimension, 1, fw::PenStyle::Dash);
    s.Line(axis, datum, axis, base, kInk);
    s.Head(axis, base + 2, 0, 1, 7, kInk);
    s.Text(axis + 4, base - 14, 11, {{"z"}});
    s.Text(axis - 38, datum - 14, 11, {{"z = 0"}});
    const double bend = datum + 0.55 * (base - datum);
    s.Line(axis + 36, datum, axis + 24, bend, kArrowRed, 2);
    s.Line(axis + 24, bend, axis + 24, base, kArrowRed, 2);
    s.Line(axis + 96, datum, axis + 62, bend, kGrid, 2);
    s.Line(axis + 62, bend, axis + 62, base, kGrid, 2);
    s.Text(axis + 28, base - 14, 11, {{"K"}, {"r", Pos::Sub}, {" / K"}, {"a", Pos::Sub}}, kArrowRed);
    s.Text(axis + 66, base - 14, 11, {{"F*"}}, kGrid);
}

void DrawDistribution(Sheet& s)
{
    s.Fill(fw::kWhite);
    DrawDistributionPanel(s, 0, false);
    s.Line(282, 4, 282, 175, kEdge);
    DrawDistributionPanel(s, 282, true);
}

} // namespace

fw::Size DialogPictureSize(std::string_view name)
{
    for (const Entry& e : kPictures)
        if (e.name == name) return e.size;
    return {};
}

std::vector<std::string> DialogPictureNames()
{
    std::vector<std::string> names;
    for (const Entry& e : kPictures) names.emplace_back(e.name);
    return names;
}

bool DrawDialogPicture(std::string_view name, fw::DC& dc, const fw::Rect& rect)
{
    const fw::Size natural = DialogPictureSize(name);
    if (natural.cx == 0) return false;
    if (name == "1020") // the soils-and-loads button of the result screens, as it is drawn there
        return external::DrawResultFramePicture("SOIL1U", dc, rect);
    const int saved = dc.SaveDC();
    dc.IntersectClipRect(rect);
    // The two footings are one sketch, laid out on the larger of them.
    const bool footing = name == "260" || name == "1030";
    Sheet s(dc, rect, footing ? DialogPictureSize("1030") : natural);
    if (name == "790") {
        DrawArrow(s);
    } else if (name == "1080") {
        DrawFacingStiffness(s);
    } else if (name == "562") { // the criterion for two independent walls
        s.Fill(kMessageCyan);
        s.Text(2, 6, 12,
               {{"D  >  (H"}, {"2", Pos::Sub}, {" + E"}, {"2", Pos::Sub}, {") \u00b7 tan(90\u00b0 \u2212 \u03c6"}, {"r", Pos::Sub}, {")"}});
    } else if (name == "498") { // the upper wall as a surcharge
        s.Fill(kMessageCyan);
        s.Text(2, 2, 12, {{"q = \u03b3 \u00b7 H"}, {"1", Pos::Sub}});
    } else if (name == "1021") {
        DrawButton(s, 72, 37, {"Kae:View", "Wedges"}, 11);
    } else if (name == "1107") {
        DrawButton(s, 105, 33, {"Ka/Kae: View of", "Critical Wedges"}, 11);
    } else if (name == "1067") {
        DrawStaticOnlyCheck(s);
    } else if (name == "533") {
        s.Fill(kDialogGrey);
        s.Text(2, 1, 11, {{"In slope stability analysis the retained soil is assumed to have"}});
        s.Text(2, 15, 11, {{"the same properties as the reinforced soil."}});
    } else if (name == "2510") { // the resistance factor of metallic pullout
        s.Fill(kDialogGrey);
        s.Centred(12, 1, 14, {{"\u03c6"}});
    } else if (name == "2800") { // the load factor of vertical earth pressure
        s.Fill(kDialogGrey);
        s.Text(1, 0, 13, {{"\u03b3"}, {"EV", Pos::Sub}});
    } else if (footing) {
        DrawFooting(s);
    } else {
        DrawDistribution(s);
    }
    dc.RestoreDC(saved);
    return true;
}

} // namespace faces
