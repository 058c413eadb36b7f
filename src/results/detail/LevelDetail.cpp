/*
 * Gathers the forces, stresses and heights of one level into a LevelDetailSet and draws the
 * level's free body from it. The two Read functions choose the stored arrays by source, condition
 * and view and copy them unconverted; DrawLevelDetail then applies the display factors and a pixel
 * scale. It works from back to front: soil, mass, water, dimensions, forces, then the stress
 * outlines. Texts are queued in DetailLabels on the way and drawn last, when the arrowheads and
 * lines they must keep off are known. The area above the picture is kept free for the load
 * messages.
 */
#include "results/detail/LevelDetail.h"

#include "results/detail/CDetailFrame.h"

#include "framework/core/Format.h"
#include "framework/gfx/DC.h"
#include "framework/ui/Control.h"
#include "results/detail/DetailPixels.h"
#include "state/CQzApp.h"
#include "state/Codes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace detail {

namespace {

// Degrees to radians, as 3.1415926535 / 180.
constexpr double kDeg = 0.017453292519444445;
constexpr fw::Color kSilver = fw::RGB(192, 192, 192);
constexpr fw::Color kSoil = fw::RGB(166, 202, 240);
constexpr fw::Color kMass = fw::RGB(128, 128, 128);
constexpr fw::Color kBlue = fw::RGB(0, 0, 255);
constexpr fw::Color kRed = fw::RGB(255, 0, 0);
constexpr fw::Color kYellow = fw::RGB(255, 255, 0);
constexpr fw::Color kMaroon = fw::RGB(128, 0, 0);
constexpr fw::Color kGreen = fw::RGB(0, 255, 0);
constexpr fw::Color kDarkGreen = fw::RGB(0, 128, 0);
constexpr fw::Color kWater = fw::RGB(92, 161, 255);

using namespace detail::px;

// Leaves its own thin pen and brush selected, so a caller has to select a pen again before the
// next line.
void Triangle(fw::DC& dc, fw::Color c, std::initializer_list<fw::Point> pts)
{
    dc.SelectPen(PenOf(1, c));
    dc.SelectBrush(fw::Brush::SolidBrush(c));
    std::vector<fw::Point> v(pts);
    dc.Polygon(v);
}
// A dot 10 pixels across around the given centre. Dark green is outlined in itself, other colours
// in black. The pen and brush stay selected afterwards.
void Circle(fw::DC& dc, double x, double y, fw::Color c)
{
    dc.SelectPen(PenOf(1, c == kDarkGreen ? kDarkGreen : fw::kBlack));
    dc.SelectBrush(fw::Brush::SolidBrush(c));
    dc.Ellipse(T(x - 5), T(y - 5), T(x + 5), T(y + 5));
}

// The labels of a detail, set after every line is drawn: each where it is
// wanted, or, where it would run into a label set before it or a slanted
// or level line would cross its letters (a force's direction, a load's
// line, a dimension's extension), a line of text lower, higher, two lower
// ... until it is clear. Upright lines are left to cross: a value set on
// its own dimension line breaks the line with its background.
class DetailLabels {
public:
    explicit DetailLabels(fw::DC& dc) : m_dc(dc) {}

    // A filled arrowhead: labels keep off it as off a label.
    void Head(fw::Color c, std::initializer_list<fw::Point> pts)
    {
        Triangle(m_dc, c, pts);
        // Taken at once, while texts wait for Draw(): a head drawn late still pushes away a label
        // queued early.
        m_taken.push_back(Box(pts));
    }
    // A dimension's open arrowhead: labels keep off it too.
    void OpenHead(std::initializer_list<fw::Point> pts)
    {
        Path(m_dc, pts);
        m_taken.push_back(Box(pts));
    }
    // Whether no label set so far, nor a slanted or level line, meets the box.
    bool Clear(const fw::Rect& r) const { return !Hits(r); }
    // Lines are cut where they would rise above `top`.
    void KeepBelow(double top) { m_top = top; }
    void Line(double x1, double y1, double x2, double y2)
    {
        if (y1 < m_top && y2 < m_top) return;
        if (y1 < m_top) {
            // Moves the upper end down along the line to the limit. With m_top 100, a line from
            // (0, 50) to (100, 150) starts at x = 0 + 100 * 50 / 100 = 50. The ends lie on
            // different sides of the limit here, so y2 - y1 is not zero.
            x1 += (x2 - x1) * (m_top - y1) / (y2 - y1);
            y1 = m_top;
        } else if (y2 < m_top) {
            x2 += (x1 - x2) * (m_top - y2) / (y1 - y2);
            y2 = m_top;
        }
        px::Line(m_dc, x1, y1, x2, y2);
        // Compared in whole pixels, so a line that lands in a single column counts as upright.
        // Strokes of 12 pixels or less are not obstacles either.
        if (T(x1) != T(x2) && std::hypot(x2 - x1, y2 - y1) > 12) m_segments.push_back({x1, y1, x2, y2});
    }
    // x and y are the upper left corner of the text. The order of the calls is the order of
    // precedence: an earlier label chooses its place first and later ones give way. A fixed label
    // never moves, though later ones still avoid it.
    void Add(double x, double y, const std::string& text, fw::Color fg, fw::Color bg, bool fixed = false, bool outlined = false)
    {
        m_pending.push_back({x, y, text, fg, bg, fixed, outlined});
    }
    void Draw()
    {
        for (const Pending& p : m_pending) {
            // Measured with the font selected at this moment, which has to be the one the text is
            // drawn in.
            const fw::Size e = m_dc.GetTextExtent(p.text);
            // Room for the outline, one pixel on each side of the letters.
            const int margin = p.outlined ? 1 : 0;
            auto box = [&](int shift) {
                const int left = T(p.x), top = T(p.y) + shift * (e.cy + 1);
                return fw::Rect{left - margin, top - margin, left + e.cx + margin, top + e.cy + margin};
            };
            fw::Rect at = box(0);
            // k = 1, 2, 3, 4 gives shifts of 1, -1, 2, -2 lines, up to -6 at k = 12. If none of
            // them is clear, the label is drawn at the last place tried; no text is dropped.
            for (int k = 1; k <= 12 && !p.fixed && Hits(at); ++k) at = box(k % 2 ? (k + 1) / 2 : -k / 2);
            m_taken.push_back(at);
            m_dc.SetBkColor(p.bg);
            if (p.outlined) {
                m_dc.SetTextColor(p.fg);
                fw::OutlinedTextOut(m_dc, at.left + margin, at.top + margin, p.text);
            } else {
                m_dc.SetTextColor(fw::ReadableOn(p.fg, p.bg)); // in its hue, dark enough for its ground
                m_dc.TextOut(at.left + margin, at.top + margin, p.text);
            }
        }
        m_pending.clear();
    }

private:
    struct Pending {
        double x, y;
        std::string text;
        fw::Color fg, bg;
        bool fixed, outlined;
    };
    // An arrowhead's box with a pixel to spare: a letter is not to touch it.
    static fw::Rect Box(std::initializer_list<fw::Point> pts)
    {
        // Starts from the first point, so the list must not be empty.
        fw::Rect box{pts.begin()->x, pts.begin()->y, pts.begin()->x, pts.begin()->y};
        for (const fw::Point& p : pts)
            box = {std::min(box.left, p.x), std::min(box.top, p.y), std::max(box.right, p.x), std::max(box.bottom, p.y)};
        return {box.left - 1, box.top - 1, box.right + 1, box.bottom + 1};
    }
    // A gap of two pixels to every label set before, none of a line through the box.
    bool Hits(const fw::Rect& r) const
    {
        // Overlap is measured as a signed number, negative for a gap. Sideways, a box ending at
        // 100 is clear of one starting at 103 but not of one at 102. Downward a gap of one pixel
        // is enough, which is what a shift by the text height plus one gives.
        for (const fw::Rect& o : m_taken)
            if (std::min(r.right, o.right) - std::max(r.left, o.left) > -3 && std::min(r.bottom, o.bottom) - std::max(r.top, o.top) > -1)
                return true;
        for (const auto& l : m_segments)
            if (Meets(l, r)) return true;
        return false;
    }
    static bool Meets(const std::array<double, 4>& l, const fw::Rect& r)
    {
        return fw::SegmentMeetsBox(l[0], l[1], l[2], l[3], r.left - 1, r.top - 1, r.right + 1, r.bottom + 1);
    }
    fw::DC& m_dc;
    // Far above the picture, so nothing is cut until KeepBelow() is called.
    double m_top = -1e9;
    std::vector<Pending> m_pending;
    std::vector<fw::Rect> m_taken;
    std::vector<std::array<double, 4>> m_segments;
};

// The polygon's part at or below `top` (pixels grow downward).
std::vector<fw::Point> CutAbove(const std::vector<fw::Point>& poly, double top)
{
    std::vector<fw::Point> out;
    for (size_t k = 0; k < poly.size(); ++k) {
        // Walks the edges in order, the last one leading back to the first point; an empty polygon
        // gives an empty result.
        const fw::Point a = poly[k], b = poly[(k + 1) % poly.size()];
        const bool aIn = a.y >= top, bIn = b.y >= top;
        if (aIn) out.push_back(a);
        // The edge crosses the limit, so its ends differ in y and the divisor is not zero. From
        // (10, 40) to (70, 160) with top 100 the new point is at x = 10 + 60 * 60 / 120 = 40.
        if (aIn != bIn) out.push_back(fw::Point{T(a.x + (b.x - a.x) * (top - a.y) / (b.y - a.y)), T(top)});
    }
    return out;
}

// What the screen says of each load shown, in drawing order.
struct Message {
    std::string text;
    fw::Color colour;
};
// The tests here repeat those of the drawing, in display units. A load behind the mass whose
// stress does reach it gets no message, since its effect is drawn on the back of the mass instead.
std::vector<Message> LoadMessages(const CDetailFrame& v, const DetailLoadSnapshot& loads, const LevelDetailSet& d, double L,
                                  double Hm)
{
    const bool ecc = v.Kind() == DetailKind::Eccentricity;
    std::vector<Message> out;
    // Inside wins over too far. The callers pass the topmost stress slice as the sign of reach:
    // below 0.00001 the load counts as exerting nothing.
    auto concentrated = [&](const std::string& name, bool inside, bool tooFar, fw::Color c) {
        if (inside) out.push_back({name + " acts inside the reinforced soil mass.", c});
        else if (tooFar) out.push_back({name + " acts acts too far to exert lateral force on reinforced soil mass.", c});
    };
    const DetailToggle strips[3] = {kStrip1, kStrip2, kStrip3}, isolated[3] = {kIso1, kIso2, kIso3};
    for (int j = 0; j < 3; ++j)
        if (v.m_toggles[strips[j]] == 1 && loads.stripPv[j] > 0.001)
            concentrated("Strip load #" + std::to_string(j + 1), loads.stripD[j] < L, d.stripStress[j][0] < 0.00001, kBlue);
    for (int j = 0; j < 3; ++j)
        if (v.m_toggles[isolated[j]] == 1 && loads.isoP[j] > 0.001)
            concentrated("Isolated load #" + std::to_string(j + 1), loads.isoD[j] < L, d.isoStress[j][0] < 0.00001, fw::kBlack);
    if (v.m_toggles[kPoint] == 1) concentrated("Point load", loads.pointD < L, d.pointStress[0] < 0.00001, kRed);
    const DetailToggle horizontal[2] = {kHoriz1, kHoriz2};
    for (int m = 0; m < 2; ++m) {
        if (v.m_toggles[horizontal[m]] != 1) continue;
        const double Lb = loads.horizLb[m], Zh = loads.horizZh[m];
        // Distance of the load from the toe of the level: the setback of the battered face at the
        // load's height, plus Lb. With a batter of 10 degrees, Hm 6, Zh 1 and Lb 2 this is 0.176 *
        // 5 + 2 = 2.88, so a length of 2.5 ends in front of the load and 3 takes it in.
        const double xl = std::tan(v.m_viewBatter * kDeg) * (Hm - Zh) + Lb;
        const std::string name = "Horizontal load #" + std::to_string(m + 1);
        if (L < xl && Zh < Hm) {
            if (d.horizTopStress[m] * v.m_fPressure < 0.00001)
                out.push_back({name + (ecc ? " acts acts too far" : " acts too far") + " to exert lateral force on reinforced soil mass.",
                               kDarkGreen});
        } else if (L >= xl && Zh < Hm) {
            if (d.horizForce[m] * v.m_fForcePerLength > 0.0001)
                out.push_back({name + " acts inside the reinforced soil mass.", kDarkGreen});
        } else {
            // Zh is at or beyond the mass height: the load lies at or under the level.
            out.push_back({name + (ecc ? " acts acts lower" : " acts lower") + " than reinforced soil mass.", kDarkGreen});
        }
    }
    return out;
}

// Per-level arrays keep the base in slot 0 and layer n in slot n + 1: layer -1 reads slot 0, layer
// 4 slot 5. The layout arrays are indexed by the layer itself, without the shift.
int LevelSlot(int layer) { return std::clamp(layer + 1, 0, 100); }

} // namespace

// With RESULTS the condition alone picks the arrays and staticSeismic is not looked at; with any
// other source it is the other way round. Fields that a branch does not fill keep the defaults of
// LevelDetailSet, so hasSeismic and hasCombination are set in the seismic branches.
LevelDetailSet ReadSlidingDetail(const CQzApp& app, std::string_view source, int condition, int staticSeismic, int layer)
{
    LevelDetailSet d;
    const int k = LevelSlot(layer);
    // Both searches share this block type, so one copy routine serves the two. Strips and isolated
    // loads are indexed by load, level and slice, the single point load by level and slice.
    auto fromSearch = [&](const QzSlidingSearchDetail& s) {
        for (int j = 0; j < 3; ++j) {
            for (int i = 0; i < 10; ++i) {
                d.stripStress[j][i] = s.stripSlices[j][k][i];
                d.isoStress[j][i] = s.isoSlices[j][k][i];
            }
            d.stripHeight[j] = s.stripZoneHeight[j][k];
            d.stripResultantHeight[j] = s.stripArm[j][k];
            d.stripForce[j] = s.stripForce[j][k];
            d.isoHeight[j] = s.isoZoneHeight[j][k];
            d.isoResultantHeight[j] = s.isoArm[j][k];
            d.isoForce[j] = s.isoForce[j][k];
        }
        for (int i = 0; i < 10; ++i) d.pointStress[i] = s.pointSlices[k][i];
        d.pointHeight = s.pointZoneHeight[k];
        d.pointResultantHeight = s.pointArm[k];
        d.pointForce = s.pointForce[k];
        for (int m = 0; m < 2; ++m) {
            d.horizResultantHeight[m] = s.horizArm[m][k];
            d.horizTopHeight[m] = s.horizTop[m][k];
            d.horizBottomHeight[m] = s.horizBottom[m][k];
            d.horizTopStress[m] = s.horizPressureTop[m][k];
            d.horizBottomStress[m] = s.horizPressureBottom[m][k];
            d.horizForce[m] = s.horizForce[m][k];
        }
        d.thrustForce = s.soilThrust[k];
        d.surchargeThrust = s.surchargeThrust[k];
        d.thrustHeight = s.soilThrustArm[k];
        d.surchargeThrustHeight = s.surchargeThrustArm[k];
    };
    // The layout check numbers its arrays from 1 (see the checks' store).
    auto fromCheck = [&](const QzLevelDetailBlock<7, 37>& b) {
        // Takes the number counted from 1: A(7) is array[6]. The tables are counted from 0: 0 to 2
        // strips, 3 to 5 isolated loads, 6 the point load.
        auto A = [&](int n) { return b.array[n - 1][k]; };
        for (int j = 0; j < 3; ++j) {
            for (int i = 0; i < 10; ++i) {
                d.stripStress[j][i] = b.table[j][k][i];
                d.isoStress[j][i] = b.table[3 + j][k][i];
            }
            // The 37 numbers are each read once: zone heights 1 to 7, earth and surcharge thrust 8
            // to 11, horizontal loads 12 to 23 in pairs, point load 24 and 25, isolated loads 26
            // to 31, strips 32 to 37. A shifted number would still compile and show another load's
            // value.
            d.stripHeight[j] = A(1 + j);
            d.isoHeight[j] = A(4 + j);
            d.isoForce[j] = A(26 + j);
            d.isoResultantHeight[j] = A(29 + j);
            d.stripForce[j] = A(32 + j);
            d.stripResultantHeight[j] = A(35 + j);
        }
        for (int i = 0; i < 10; ++i) d.pointStress[i] = b.table[6][k][i];
        d.pointHeight = A(7);
        d.thrustForce = A(8);
        d.surchargeThrust = A(9);
        d.thrustHeight = A(10);
        d.surchargeThrustHeight = A(11);
        for (int m = 0; m < 2; ++m) {
            d.horizResultantHeight[m] = A(12 + m);
            d.horizForce[m] = A(14 + m);
            d.horizTopHeight[m] = A(16 + m);
            d.horizBottomHeight[m] = A(18 + m);
            d.horizTopStress[m] = A(20 + m);
            d.horizBottomStress[m] = A(22 + m);
        }
        d.pointForce = A(24);
        d.pointResultantHeight = A(25);
    };
    if (source == "RESULTS") {
        if (condition == 2) {
            const QzSlidingSearchSeismicDetail& s = app.m_slidingSearchSeismic;
            fromSearch(s.loads);
            d.hasSeismic = true;
            d.inertiaHeight = s.inertiaHeight[k];
            d.backHeight = s.rearHeight[k];
            d.dynamicThrust = s.seismicThrust[k];
            d.inertiaCentroidHeight = s.inertiaArm[k];
            d.inertiaForce = s.inertiaForce[k];
            d.hasCombination = true;
            d.comboFt = app.m_slidingSearchSeismicExtra.array[0][k];
            d.comboPae = app.m_slidingSearchSeismicExtra.array[1][k];
            d.comboPir = app.m_slidingSearchSeismicExtra.array[2][k];
            d.length = app.m_reqLengthSlidingSeismic[k];
        } else {
            fromSearch(app.m_slidingSearchStatic);
            d.length = app.m_reqLengthSlidingStatic[k];
        }
        return d;
    }
    if (staticSeismic == 1) {
        fromCheck(app.m_slidingDetailSeismic);
        d.hasSeismic = true;
        const QzLevelArrayBlock<5>& a = app.m_slidingDetailSeismicA;
        d.inertiaHeight = a.array[0][k];
        d.backHeight = a.array[1][k];
        d.dynamicThrust = a.array[2][k];
        d.inertiaCentroidHeight = a.array[3][k];
        d.inertiaForce = a.array[4][k];
        d.hasCombination = true;
        d.comboFt = app.m_slidingDetailSeismicB.array[0][k];
        d.comboPae = app.m_slidingDetailSeismicB.array[1][k];
        d.comboPir = app.m_slidingDetailSeismicB.array[2][k];
    } else {
        fromCheck(app.m_slidingDetailStatic);
    }
    // The length laid out: the base length for the level below the first layer, else the layer's
    // own, indexed without the slot shift. It is the same for the static and the seismic view.
    d.length = layer < 0 ? app.m_bearingBaseLengthStatic : app.m_layoutLength[std::clamp(layer, 0, 99)];
    return d;
}

// The same choice by source as for sliding, with the moments, e/L and the resultant added, which
// the sliding set leaves at their defaults.
LevelDetailSet ReadEccentricityDetail(const CQzApp& app, std::string_view source, int condition, int staticSeismic,
                                      int layer)
{
    LevelDetailSet d;
    const int k = LevelSlot(layer);
    if (source == "RESULTS") {
        // The two searches keep the same per-level layout under their own names.
        auto fill = [&](const auto& s, auto strip, auto stripH, auto stripArm, auto stripF, auto iso, auto isoH, auto isoArm,
                        auto isoF) {
            // The member pointers pass the field names in, so the nested copy is written once for
            // two separate structs.
            for (int j = 0; j < 3; ++j) {
                for (int i = 0; i < 10; ++i) {
                    d.stripStress[j][i] = (s.*strip)[j][k][i];
                    d.isoStress[j][i] = (s.*iso)[j][k][i];
                }
                d.stripHeight[j] = (s.*stripH)[j][k];
                d.stripResultantHeight[j] = (s.*stripArm)[j][k];
                d.stripForce[j] = (s.*stripF)[j][k];
                d.isoHeight[j] = (s.*isoH)[j][k];
                d.isoResultantHeight[j] = (s.*isoArm)[j][k];
                d.isoForce[j] = (s.*isoF)[j][k];
            }
        };
        if (condition == 2) {
            const QzEccSearchSeismicDetail& s = app.m_eccSearchSeismic;
            using S = QzEccSearchSeismicDetail;
            // Strips first, then isolated loads, each as slices, zone height, arm and thrust.
            // Arguments of like type would swap without a compiler error, so the order has to
            // follow the parameter list of fill.
            fill(s, &S::m_eccSeismicStripSlices, &S::m_eccSeismicStripZoneHeight, &S::m_eccSeismicStripArm,
                 &S::m_eccSeismicStripThrust, &S::m_eccSeismicIsoSlices, &S::m_eccSeismicIsoZoneHeight,
                 &S::m_eccSeismicIsoArm, &S::m_eccSeismicIsoThrust);
            for (int i = 0; i < 10; ++i) d.pointStress[i] = s.m_eccSeismicPointSlices[k][i];
            d.pointHeight = s.m_eccSeismicPointZoneHeight[k];
            d.pointResultantHeight = s.m_eccSeismicPointArm[k];
            d.pointForce = s.m_eccSeismicPointThrust[k];
            for (int m = 0; m < 2; ++m) {
                d.horizResultantHeight[m] = s.m_eccSeismicHorizArm[m][k];
                d.horizTopHeight[m] = s.m_eccSeismicHorizTop[m][k];
                d.horizBottomHeight[m] = s.m_eccSeismicHorizBottom[m][k];
                d.horizTopStress[m] = s.m_eccSeismicHorizPressTop[m][k];
                d.horizBottomStress[m] = s.m_eccSeismicHorizPressBottom[m][k];
                d.horizForce[m] = s.m_eccSeismicHorizForce[m][k];
            }
            d.thrustForce = s.m_eccSeismicSoilThrust[k];
            d.surchargeThrust = s.m_eccSeismicSurchargeThrust[k];
            d.thrustHeight = s.m_eccSeismicSoilThrustArm[k];
            d.surchargeThrustHeight = s.m_eccSeismicSurchargeThrustArm[k];
            d.drivingMoment = s.m_eccSeismicOverturningMoment[k];
            d.resistingMoment = s.m_eccSeismicResistingMoment[k];
            d.resultantDistance = s.m_eccSeismicResultantX[k];
            d.eOverL = s.m_eccSeismicEccRatio[k];
            d.momentRatio = s.m_eccSeismicMomentRatio[k];
            d.verticalResultant = s.m_eccSeismicVerticalForce[k];
            d.hasSeismic = true;
            d.inertiaHeight = s.m_eccSeismicInertiaHeight[k];
            d.backHeight = s.m_eccSeismicBackHeight[k];
            d.dynamicThrust = s.m_eccSeismicPae[k];
            d.inertiaCentroidHeight = s.m_eccSeismicPirArm[k];
            d.inertiaForce = s.m_eccSeismicPir[k];
            d.hasCombination = true;
            d.comboFt = app.m_eccSearchSeismicExtra.array[0][k];
            d.comboPae = app.m_eccSearchSeismicExtra.array[1][k];
            d.comboPir = app.m_eccSearchSeismicExtra.array[2][k];
            d.length = app.m_reqLengthEccSeismic[k];
        } else {
            const QzEccSearchStaticDetail& s = app.m_eccSearchStatic;
            using S = QzEccSearchStaticDetail;
            fill(s, &S::m_eccStaticStripSlices, &S::m_eccStaticStripZoneHeight, &S::m_eccStaticStripArm,
                 &S::m_eccStaticStripThrust, &S::m_eccStaticIsoSlices, &S::m_eccStaticIsoZoneHeight, &S::m_eccStaticIsoArm,
                 &S::m_eccStaticIsoThrust);
            for (int i = 0; i < 10; ++i) d.pointStress[i] = s.m_eccStaticPointSlices[k][i];
            d.pointHeight = s.m_eccStaticPointZoneHeight[k];
            d.pointResultantHeight = s.m_eccStaticPointArm[k];
            d.pointForce = s.m_eccStaticPointThrust[k];
            for (int m = 0; m < 2; ++m) {
                d.horizResultantHeight[m] = s.m_eccStaticHorizArm[m][k];
                d.horizTopHeight[m] = s.m_eccStaticHorizTop[m][k];
                d.horizBottomHeight[m] = s.m_eccStaticHorizBottom[m][k];
                d.horizTopStress[m] = s.m_eccStaticHorizPressTop[m][k];
                d.horizBottomStress[m] = s.m_eccStaticHorizPressBottom[m][k];
                d.horizForce[m] = s.m_eccStaticHorizForce[m][k];
            }
            d.thrustForce = s.m_eccStaticSoilThrust[k];
            d.surchargeThrust = s.m_eccStaticSurchargeThrust[k];
            d.thrustHeight = s.m_eccStaticSoilThrustArm[k];
            d.surchargeThrustHeight = s.m_eccStaticSurchargeThrustArm[k];
            d.drivingMoment = s.m_eccStaticOverturningMoment[k];
            d.resistingMoment = s.m_eccStaticResistingMoment[k];
            d.resultantDistance = s.m_eccStaticResultantX[k];
            d.eOverL = s.m_eccStaticEccRatio[k];
            d.momentRatio = s.m_eccStaticMomentRatio[k];
            d.verticalResultant = s.m_eccStaticVerticalForce[k];
            d.length = app.m_reqLengthEccStatic[k];
        }
        return d;
    }
    const bool seismic = staticSeismic == 1;
    const QzLevelDetailBlock<7, 1>& t = seismic ? app.m_eccDetailSeismic : app.m_eccDetailStatic;
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 10; ++i) {
            d.stripStress[j][i] = t.table[j][k][i];
            d.isoStress[j][i] = t.table[3 + j][k][i];
        }
    for (int i = 0; i < 10; ++i) d.pointStress[i] = t.table[6][k][i];
    d.eOverL = seismic ? app.m_eccEoverLSeismic[k] : app.m_eccEoverLStatic[k];
    // Counts from 0, unlike the helper of the same name for the sliding check: A(3) is array[3]
    // here and array[2] there. The order of the arrays differs too, so numbers cannot be carried
    // over.
    auto A = [&](int n) { return seismic ? app.m_eccDetailSeismic2.array[n][k] : app.m_eccDetailStatic2.array[n][k]; };
    d.drivingMoment = A(0);
    d.resistingMoment = A(1);
    d.momentRatio = A(2);
    d.thrustForce = A(3);
    d.surchargeThrust = A(4);
    d.thrustHeight = A(5);
    d.surchargeThrustHeight = A(6);
    d.resultantDistance = A(7);
    d.verticalResultant = A(8);
    for (int j = 0; j < 3; ++j) {
        d.stripHeight[j] = A(9 + j);
        d.isoHeight[j] = A(12 + j);
        d.stripForce[j] = A(16 + j);
        d.stripResultantHeight[j] = A(19 + j);
        d.isoForce[j] = A(22 + j);
        d.isoResultantHeight[j] = A(25 + j);
    }
    d.pointHeight = A(15);
    d.pointForce = A(28);
    d.pointResultantHeight = A(29);
    for (int m = 0; m < 2; ++m) {
        d.horizResultantHeight[m] = A(30 + m);
        d.horizForce[m] = A(32 + m);
        d.horizTopHeight[m] = A(34 + m);
        d.horizBottomHeight[m] = A(36 + m);
        d.horizTopStress[m] = A(38 + m);
        d.horizBottomStress[m] = A(40 + m);
    }
    if (seismic) {
        const QzLevelArrayBlock<47>& b = app.m_eccDetailSeismic2;
        d.hasSeismic = true;
        // The seismic block goes on where the common part ends: 0 to 41 are read through A above,
        // 42 to 46 are read for seismic alone.
        d.inertiaHeight = b.array[42][k];
        d.backHeight = b.array[43][k];
        d.dynamicThrust = b.array[44][k];
        d.inertiaCentroidHeight = b.array[45][k];
        d.inertiaForce = b.array[46][k];
        d.hasCombination = true;
        d.comboFt = app.m_eccDetailSeismicB.array[0][k];
        d.comboPae = app.m_eccDetailSeismicB.array[1][k];
        d.comboPir = app.m_eccDetailSeismicB.array[2][k];
    }
    d.length = layer < 0 ? app.m_bearingBaseLengthStatic : app.m_layoutLength[std::clamp(layer, 0, 99)];
    return d;
}

void DrawLevelDetail(fw::DC& dc, const CQzApp& app, const CDetailFrame& v, DetailLoadSnapshot& loads,
                     const LevelDetailSet& d)
{
    // Where the eccentricity screen draws otherwise than the sliding one.
    const bool ecc = v.Kind() == DetailKind::Eccentricity;
    // Stored values are turned into display units by fL or fF and into pixels by s. The point (x0,
    // y0) is the toe of the level; heights are subtracted, as pixels grow downward. Lengths in
    // loads are used without a factor and so have to be in display units already.
    const double s = v.Scale();
    // Written so that a NaN also returns. It stands before SaveDC, so nothing has to be restored.
    if (!(s > 0.0)) return; // no mass height or length: nothing is defined to draw
    const int saved = dc.SaveDC();
    DetailLabels labels(dc);
    dc.SelectFont(dc.PointFont(80, "MS Sans Serif"));
    dc.SetBkMode(fw::BkMode::Opaque);
    const double W = v.m_clientWidth, Hc = v.m_clientHeight;
    const double x0 = v.OriginX(), y0 = v.OriginY();
    const double fL = v.m_fLength, fF = v.m_fForcePerLength;
    const double L = d.length * fL, Hm = v.m_massHeight, Hw = v.m_viewWallHeight, E = app.m_embedment * fL;
    const double Lp = s * L, Hp = s * Hm;
    const bool simple = app.m_geometryKind == GEOMETRY_SIMPLE;
    const int kind = simple ? 0 : app.m_structureKind;
    const bool abutment = kind == STRUCTURE_BRIDGE_ABUTMENT, superimposed = kind == STRUCTURE_SUPERIMPOSED;
    // The remainder: a geometry that is not simple and is none of the three named kinds.
    const bool backToBack = !simple && !abutment && !superimposed && kind != STRUCTURE_TRAPEZOIDAL;
    double bp = s * Hm * std::tan(v.m_viewBatter * kDeg);
    double S = app.m_backslopeRise;
    if (superimposed) S = app.m_superBackslopeRise1;
    else if (kind == STRUCTURE_TRAPEZOIDAL) S = app.m_trapBackslopeRise;
    else if (backToBack) S = app.m_b2bBackslopeRise;
    double rise = s * S * fL;
    // A flat backslope gets a huge run instead of a division by tan 0; the crest then lies beyond
    // the window and the ground is drawn to its edge.
    double run = v.m_viewBackslope < 0.0001 ? 100000000.0 : rise / std::tan(v.m_viewBackslope * kDeg);
    // An abutment is drawn with an upright face and level ground, whatever the stored batter and
    // slope.
    if (abutment) bp = run = rise = 0.0;
    double theta = app.m_runSlopeAngleKa;
    if (app.m_ncmaActive == 1) theta = std::min(app.m_phiReinforced, app.m_phiRetained) - app.m_runBatter;
    // Slope of the thrust arrows: at 20 degrees t is 0.364, and an arrow 50 pixels long sideways
    // rises 18 pixels toward its tail.
    const double t = std::tan(theta * kDeg);
    const char* unit = v.m_imperial ? " lb/ft" : " kN/m";
    const bool seismic = v.SeismicShown();
    const bool method56 = app.m_designMethod == METHOD_AASHTO_2017 || app.m_designMethod == METHOD_STIFFNESS_2020;
    // The load messages stand at the upper left, under the seismic
    // combination's caption where it is shown; the shapes keep below them
    // and below the controls along the top: a steep, high backslope is cut
    // there rather than drawn under their texts.
    const std::vector<Message> messages = LoadMessages(v, loads, d, L, Hm);
    const fw::Control* caption = v.GetDlgItem(2799);
    // The 0.03 * Hc taken off here is added back by MessageTop(0), so the first message stands at
    // least two pixels below the caption. Without a caption, in a window 600 high, the messages
    // stand at 78, 96, 114 and so on.
    const double firstMessage = caption && caption->IsWindowVisible()
                                    ? std::max(0.1 * Hc, v.GetControlRect(2799).bottom + 2 - 0.03 * Hc)
                                    : 0.1 * Hc;
    auto MessageTop = [&](size_t n) { return firstMessage + 0.03 * static_cast<double>(n + 1) * Hc; };
    const double top = std::max<double>(v.TopBandBottom(), messages.empty() ? 0.0 : MessageTop(messages.size() - 1) +
                                                                                     dc.GetTextExtent("X").cy) + 2;
    labels.KeepBelow(top);
    // A second saved state: going back to it lifts the clip at the end while font and background
    // mode stay selected.
    const int unclipped = dc.SaveDC();
    dc.IntersectClipRect(fw::Rect{0, T(top), T(W), T(Hc)});

    // Superimposed walls.
    double Du = 0, hL = 0, H1p = 0, S2p = 0, run1 = 0.001, rise1 = 0.001, run2 = 0.001, rise2 = 0.001;
    if (superimposed) {
        const double D = s * app.m_superOffset * fL;
        H1p = s * app.m_superH1 * fL;
        const double E1p = s * app.m_embedmentE1 * fL;
        S2p = s * loads.superRise;
        if (app.m_superBackslope1 >= 0.001) {
            rise1 = s * app.m_superBackslopeRise1 * fL;
            run1 = rise1 / std::tan((app.m_superBackslope1 + 0.0001) * kDeg);
        }
        if (app.m_superBackslope2 >= 0.001) {
            rise2 = s * app.m_superBackslopeRise2 * fL;
            run2 = rise2 / std::tan((app.m_superBackslope2 + 0.0001) * kDeg);
        }
        if ((app.m_superH1 + app.m_embedmentE1) * fL >= Hm) {
            // The upper wall and its embedment fill the whole mass height, so the level lies in
            // the upper wall and there is no step.
            Du = 0.0;
            // The write that makes the loads parameter a non-const reference; the load positions
            // below read the value again.
            loads.structureOffset = 0.0; // kept for the rest of the screen's life
        } else {
            Du = D;
        }
        if (H1p + E1p + 0.01 < Hp) {
            // The three parts add up to the mass height: hL + H1p + S2p = Hp. In the other branch
            // H1p takes all of Hp and the rest are zero, so the top of the upper wall is y0 - Hp
            // either way.
            hL = Hp - H1p - S2p;
        } else {
            hL = 0.0;
            H1p = Hp;
            run2 = rise2 = S2p = 0.0;
        }
    }
    const double Wp = backToBack ? s * app.m_b2bDistanceW * fL : 0.0;

    // 1. Retained soil.
    dc.SelectPen(PenOf(1, backToBack ? fw::kBlack : kBlue));
    dc.SelectBrush(fw::Brush::SolidBrush(kSoil));
    // The crest of the backslope, or the point where the slope leaves the window. With x0 100, no
    // batter, run 1000, rise 200 and W 600 the crest would be at 1100, so the slope ends at the
    // edge, 200 * 500 / 1000 = 100 pixels above the mass top.
    fw::Point Q = x0 + bp + run < W ? P(x0 + bp + run, y0 - Hp - rise)
                                    : P(W, y0 - Hp - (run > 0 ? (W - x0 - bp) * rise / run : 0.0));
    std::vector<fw::Point> soil, upper;
    if (abutment) {
        const double sd = s * app.m_abutD * fL, sh = s * app.m_abutHPrime * fL;
        soil = {P(x0, y0), P(x0, y0 - Hp), P(x0, y0 - Hp), P(x0 + sd, y0 - Hp), P(x0 + sd, y0 - Hp - sh),
                P(W, y0 - Hp - sh), P(W, y0)};
    } else if (superimposed) {
        const double y1 = y0 - hL;
        // The lower slope stops at the face of the upper wall: with Du 40, run2 100 and rise2 50
        // it is cut at 40 * 50 / 100 = 20 pixels up. A shorter slope ends at its crest and level
        // ground leads on to the wall.
        const fw::Point P2 = T(run2) > Du ? P(x0 + Du, y1 - (run2 > 0 ? Du * rise2 / run2 : 0.0)) : P(x0 + run2, y1 - rise2);
        const double y4 = y0 - hL - H1p - S2p;
        const fw::Point P5 = x0 + Du + run1 < W ? P(x0 + Du + run1, y4 - rise1) : P(W, y4 - (W - x0 - Du) * rise1 / run1);
        upper = {P(x0, y0), P(x0, y1), P2, P(x0 + Du, P2.y), P(x0 + Du, y4)};
        // The shared front face is copied here, before each outline goes its own way: soil is
        // closed at the window edge, upper at the length of the reinforced mass.
        soil = upper;
        soil.insert(soil.end(), {P5, fw::Point{T(W), P5.y}, P(W, y0)});
        upper.insert(upper.end(), {P(x0 + Lp, y4), P(x0 + Lp, y4), P(x0 + Lp, y0)});
    } else if (backToBack) {
        soil = {P(x0, y0), P(x0, y0 - Hp), P(x0 + Wp, y0 - Hp), P(x0 + Wp, y0)};
    } else {
        soil = {P(x0, y0), P(x0 + bp, y0 - Hp), Q, Q, Q, fw::Point{T(W), Q.y}, P(W, y0)};
    }
    // Cut as a polygon as well as clipped, so that its outline also runs along the cut.
    dc.Polygon(CutAbove(soil, top));
    if (backToBack) {
        const double xc = x0 + Wp / 2;
        // A broken centre line made by hand: even entries are drawn, odd ones are gaps. It starts
        // Hp / 8 below the base and, as the entries add up to 1.43 Hp, ends 1.31 Hp above it.
        const double parts[] = {Hp / 4, Hp / 10, Hp / 10, Hp / 10, Hp / 4, Hp / 10, Hp / 10, Hp / 10, Hp / 3};
        double y = y0 + Hp / 8;
        dc.SelectPen(PenOf(3, fw::kBlack));
        for (int i = 0; i < 9; ++i) {
            if (i % 2 == 0) labels.Line(xc, y, xc, y - parts[i]);
            y -= parts[i];
        }
        labels.Add(xc - 5, y - 25, "C", fw::kBlack, kSilver, true);
        dc.SelectPen(PenOf(1, fw::kBlack));
        Path(dc, {P(xc, y - 20), P(xc, y - 8), P(xc + 8, y - 8)});
    }

    // 2. Reinforced mass.
    dc.SelectBrush(fw::Brush::SolidBrush(kMass));
    if (abutment) {
        dc.Polygon(std::vector<fw::Point>{P(x0, y0), P(x0, y0 - Hp), P(x0, y0 - Hp), P(x0 + Lp, y0 - Hp), P(x0 + Lp, y0)});
        dc.SelectPen(PenOf(1, kBlue, fw::PenStyle::Dash));
        labels.Line(x0 + Lp, y0 - Hp, x0 + Lp, y0 - Hp - s * app.m_abutHPrime * fL);
    } else if (superimposed) {
        dc.Polygon(CutAbove(upper, top));
    } else if (backToBack) {
        dc.Polygon(std::vector<fw::Point>{P(x0, y0), P(x0, y0 - Hp), P(x0 + Lp, y0 - Hp), P(x0 + Lp, y0)});
    } else {
        double yb;
        fw::Point P2;
        if (Lp <= bp) {
            // The mass ends within the battered face; the 0.01 keeps the divisor off zero when
            // face and length are both zero wide.
            yb = y0 - Hp * Lp / (bp + 0.01);
            P2 = P(x0 + Lp, yb);
        } else if (Lp <= bp + run) {
            // The mass ends under the slope. With Lp 100, bp 40, run 200 and rise 50 its back is
            // 50 * 60 / 200 = 15 pixels higher than its face. run is above zero here, as Lp is
            // already beyond bp.
            yb = y0 - Hp - rise * (Lp - bp) / run;
            P2 = P(x0 + Lp, yb);
        } else {
            yb = y0 - Hp - rise;
            P2 = Q;
        }
        dc.Polygon(CutAbove({P(x0, y0), P(x0 + bp, y0 - Hp), P2, P(x0 + Lp, yb), P(x0 + Lp, y0)}, top));
    }

    // Water, measured from the level: over the soil and the mass, under
    // every force and text drawn after it, so that its hatching crosses no
    // letter.
    if (app.m_waterExists == 1) {
        const double z = v.m_layer < 0 ? 0.0 : app.m_layoutElevation[std::clamp(v.m_layer, 0, 99)];
        // The level's elevation is taken off the water heights, and a negative rest counts as
        // none: water at 2 over a level at 3 draws nothing. Front and rear may differ; the surface
        // passes from one to the other along the face.
        const double hf = std::max(0.0, s * fL * (app.m_waterHw1 - z)), hb = std::max(0.0, s * fL * (app.m_waterHw2 - z));
        // Transparent, so that the soil shows between the hatch lines; the labels need the opaque
        // mode back afterwards.
        dc.SetBkMode(fw::BkMode::Transparent);
        dc.SelectPen(PenOf(1, kRed));
        dc.SelectBrush(fw::Brush::Hatch(fw::BrushStyle::DiagCross, kWater));
        dc.Polygon(std::vector<fw::Point>{P(x0 - 51, y0), P(W, y0), P(W, y0 - hb), P(x0 + bp * hb / Hp + 2, y0 - hb),
                                          P(x0 + bp * hf / Hp + 2, y0 - hf), P(x0 - 51, y0 - hf)});
        dc.SetBkMode(fw::BkMode::Opaque);
    }

    // 3. Effective backslope.
    if (!backToBack) {
        const double run2h = 2 * (Hw + E) * s;
        dc.SelectPen(PenOf(1, kBlue, fw::PenStyle::Dash));
        labels.Line(x0 + bp + Du, y0 - Hp, x0 + bp + Du + run2h, y0 - Hp - run2h * std::tan(app.m_runSlopeAngleEq * kDeg));
    }

    // 4. Dimensions.
    const char* lengthUnit = v.m_imperial ? " ft" : " m";
    dc.SelectPen(PenOf(1, fw::kBlack));
    labels.Line(x0 - 5, y0, x0 - 50, y0);
    labels.Line(x0 + bp - 5, y0 - Hp, x0 - 50, y0 - Hp);
    labels.Line(x0 - 25, y0, x0 - 25, y0 - Hp);
    Path(dc, {P(x0 - 28, y0 - Hp + 9), P(x0 - 25, y0 - Hp), P(x0 - 22, y0 - Hp + 9)});
    Path(dc, {P(x0 - 28, y0 - 9), P(x0 - 25, y0), P(x0 - 22, y0 - 9)});
    labels.Add(x0 - 45, y0 - Hp / 2, fw::Format("%.2f", Hm) + lengthUnit, kBlue, kSilver);
    // The length dimension stands lower on the eccentricity screen, clear of R.
    const double tick = ecc ? 70 : 50, dim = ecc ? 60 : 40;
    labels.Line(x0, y0 + 5, x0, y0 + tick);
    labels.Line(x0 + Lp, y0 + 5, x0 + Lp, y0 + tick);
    labels.Line(x0, y0 + dim, x0 + Lp, y0 + dim);
    Path(dc, {P(x0 + 9, y0 + dim - 3), P(x0, y0 + dim), P(x0 + 9, y0 + dim + 3)});
    Path(dc, {P(x0 + Lp - 9, y0 + dim - 3), P(x0 + Lp, y0 + dim), P(x0 + Lp - 9, y0 + dim + 3)});
    labels.Add(x0 + Lp / 2 - (ecc ? 20 : 25), y0 + dim - 5, fw::Format("%.2f", L) + lengthUnit, kBlue, kSilver);

    // 5. Earth thrust and the surcharge thrust.
    const double xb = x0 + Lp;
    {
        const double Ft = d.thrustForce * fF, hF = s * d.thrustHeight * fL;
        dc.SelectPen(PenOf(3, kMaroon));
        labels.Line(xb, y0 - hF, xb + 50, y0 - hF - 50 * t);
        // The head's base lies 21 pixels back along the arrow, hence the 21 * t, with 7 pixels to
        // either side.
        labels.Head(kMaroon, {P(xb + 21, y0 - hF - 7 - 21 * t), P(xb, y0 - hF), P(xb + 21, y0 - hF + 7 - 21 * t)});
        // In the seismic view of the two combination methods the arrow stays at the thrust's
        // height but carries the combined Pae.
        const std::string label = method56 && seismic ? "Pae = " + fw::Format("%.1f", d.comboPae * fF) + unit
                                                       : "Ft = " + fw::Format("%.1f", Ft) + unit;
        labels.Add(xb + 50, y0 - hF - 50 * t + 5, label, kMaroon, kSoil);
        dc.SelectPen(PenOf(1, fw::kBlack));
        labels.Line(xb + 20, y0 - hF, xb + 50, y0 - hF);
        labels.Line(xb + 30, y0 - hF, xb + 30, y0);
        labels.OpenHead({P(xb + 33, y0 - hF + 9), P(xb + 30, y0 - hF), P(xb + 27, y0 - hF + 9)});
        labels.OpenHead({P(xb + 33, y0 - 9), P(xb + 30, y0), P(xb + 27, y0 - 9)});
        // Dividing by s turns pixels back into display units: 40 pixels at 20 per unit print as
        // 2.00.
        labels.Add(xb + 20, y0 - hF / 2, fw::Format("%.2f", hF / s), kBlue, kSoil);
        const double Fq = d.surchargeThrust * fF;
        if (Fq > 0.001) {
            const double hq = s * d.surchargeThrustHeight * fL;
            dc.SelectPen(PenOf(3, kYellow));
            labels.Line(xb, y0 - hq, xb + 50, y0 - hq - 50 * t);
            labels.Head(kYellow, {P(xb + 21, y0 - hq - 7 - 21 * t), P(xb, y0 - hq), P(xb + 21, y0 - hq + 7 - 21 * t)});
            labels.Add(xb + 50, y0 - hq - 50 * t + 5, "Fq = " + fw::Format("%.1f", Fq) + unit, kYellow, kSoil, false, true);
            dc.SelectPen(PenOf(1, fw::kBlack));
            // The dimension runs from the arrow up to twice its height, the top of an even
            // pressure whose resultant acts at mid-height; upper and lower half are equal, so hq
            // is the figure for both.
            labels.Line(xb + 20, y0 - 2 * hq, xb + 50, y0 - 2 * hq);
            labels.Line(xb + 20, y0 - hq, xb + 50, y0 - hq);
            labels.Line(xb + 30, y0 - hq, xb + 30, y0 - 2 * hq);
            labels.OpenHead({P(xb + 33, y0 - 2 * hq + 9), P(xb + 30, y0 - 2 * hq), P(xb + 27, y0 - 2 * hq + 9)});
            labels.OpenHead({P(xb + 33, y0 - hq - 9), P(xb + 30, y0 - hq), P(xb + 27, y0 - hq - 9)});
            labels.Add(xb + 20, y0 - 1.5 * hq, fw::Format("%.2f", hq / s), kBlue, kSoil);
        }
    }

    // 6. Uniform surcharge: over the mass only its dead share. The step is a
    // fraction of the width: a window without width draws no arrows.
    if (loads.surcharge > 0.01) {
        const double step = 0.02 * W;
        const double xs = x0 + s * loads.structureOffset, yg0 = y0 - s * loads.footingHeight;
        const double Lz = Lp - s * loads.structureOffset;
        const double dead = 1.0 - loads.liveShare;
        dc.SelectPen(PenOf(1, kYellow));
        auto arrow = [&](double x, double yg, bool overMass) {
            // Over the mass the arrows shrink to the dead share: with a live share of 0.4 they are
            // 0.6 as tall, and at 1 there are none. Behind the mass they keep full size.
            const double k = overMass ? dead : 1.0;
            if (k <= 0.0 || yg - k * 0.07 * Hc < top) return;
            labels.Line(x, yg - k * 0.07 * Hc, x, yg);
            Path(dc, {P(x - 5 * k, yg - 10 * k), P(x, yg), P(x + 5 * k, yg - 10 * k)});
        };
        // With a step of zero the first loop would never end, as 0 < Wp / 2 stays true.
        if (step > 0.0) {
            if (backToBack) {
                const double yg = y0 - Hp - rise;
                // The two back-to-back walls are covered from their own faces toward the middle,
                // the second loop being the mirror of the first.
                for (int n = 0; n * step < Wp / 2; ++n) arrow(xs + bp + n * step, yg, n * step < Lz - bp);
                for (int n = 0; -n * step >= -Wp / 2; ++n) arrow(x0 + Wp + bp - n * step, yg, -n * step >= bp - Lz);
            } else {
                for (int n = 0; n * step < W; ++n) {
                    const double a = n * step;
                    double yg = yg0 - Hp - rise;
                    // On the slope the arrow tips follow the ground; a < run also means run is not
                    // zero.
                    if (!abutment && a < run) yg = yg0 - Hp - a * rise / run;
                    arrow(xs + bp + a, yg, a < Lz - bp);
                }
            }
        }
    }

    // 7. Seismic forces.
    if (app.m_seismicNotApplicable == 0 && seismic && d.hasSeismic) {
        const double hI = s * d.inertiaHeight * fL, hB = s * d.backHeight * fL, hC = s * d.inertiaCentroidHeight * fL;
        const double Pir = d.inertiaForce * fF, dP = d.dynamicThrust * fF;
        // Twice the width of the inertia block as drawn. With a = 200 the block's back is at 100,
        // its dot at 50 and the Pir arrow runs from 80 to 20.
        const double a = app.m_ncmaActive == 1 ? s * (E + Hw) : hI;
        dc.SelectPen(PenOf(1, kRed));
        labels.Line(x0 + a / 2, y0, x0 + a / 2, y0 - hI);
        Circle(dc, x0 + a / 4, y0 - hC, fw::kBlack);
        dc.SelectPen(PenOf(3, kRed));
        labels.Line(x0 + 0.1 * a, y0 - hC, x0 + 0.4 * a, y0 - hC);
        dc.SelectPen(PenOf(1, kRed));
        Path(dc, {P(x0 + 0.1 * a + 15, y0 - hC - 5), P(x0 + 0.1 * a, y0 - hC), P(x0 + 0.1 * a + 15, y0 - hC + 5)});
        labels.Add(x0 + 0.1 * a, y0 - hC + 5, "Pir", kRed, kMass);
        const bool asian = app.m_unitLabelVariant == UNIT_LABELS_ASIAN_PACIFIC;
        if (app.m_ncmaActive == 1 || !method56) {
            // With m_ncmaActive the half thrust acts at the back of the mass at 0.6 of its rear
            // height, otherwise at the back of the inertia block at 0.6 of that block's height.
            // The combination methods skip it unless m_ncmaActive is set.
            const double xP = app.m_ncmaActive == 1 ? x0 + Lp - (ecc ? s * loads.structureOffset : 0.0) : x0 + 0.5 * hI;
            const double yP = app.m_ncmaActive == 1 ? y0 - 0.6 * hB : y0 - 0.6 * hI;
            Circle(dc, xP, yP, fw::kBlack);
            dc.SelectPen(PenOf(3, kRed));
            labels.Line(xP, yP, xP + 50, yP - 50 * t);
            labels.Add(xP - 0.07 * W, yP - 20, asian ? "1/2 Pae" : "½ Pae", kRed, kMass);
            dc.SelectPen(PenOf(1, kRed));
            Path(dc, {P(xP + 15, yP - 5 - 15 * t), P(xP, yP), P(xP + 15, yP + 5 - 15 * t)});
        }
        dc.SelectPen(PenOf(1, kRed));
        labels.Line(x0 + a / 2, y0 + 5, x0 + a / 2, y0 + 20);
        labels.Line(x0, y0 + 15, x0 + a / 2, y0 + 15);
        labels.OpenHead({P(x0 + 9, y0 + 18), P(x0, y0 + 15), P(x0 + 9, y0 + 12)});
        labels.OpenHead({P(x0 + a / 2 - 9, y0 + 18), P(x0 + a / 2, y0 + 15), P(x0 + a / 2 - 9, y0 + 12)});
        labels.Add(x0 + a / 4 - 0.05 * W, y0 + 10, fw::Format("%.2f", (a / 2) / s), kRed, kSilver);
        if (!method56) {
            const double lx = ecc ? 0.01 * W : 0.02 * W;
            labels.Add(lx, y0 + 5, "Pir = " + fw::Format("%.1f", Pir), kRed, kSilver);
            labels.Add(lx, y0 + 25, std::string(asian ? "1/2 Pae = " : "½ Pae = ") + fw::Format("%.1f", 0.5 * dP), kRed, kSilver);
            labels.Add(lx + 15, y0 + 40, v.m_imperial ? "lb/ft" : "kN/m", kRed, kSilver);
        }
    }

    // Eccentricity: the level, the centre of the base, R and its eccentricity e.
    if (ecc) {
        dc.SelectPen(PenOf(v.m_layer < 0 ? 2 : 4, fw::kBlack));
        labels.Line(x0, y0, x0 + Lp, y0);
        const double xc = x0 + Lp / 2;
        dc.SelectPen(PenOf(1, fw::kBlack, fw::PenStyle::DashDot));
        labels.Line(xc, y0 + 15, xc, y0 - 140);
        // The centre-line sign stands up the line where no force's line
        // (half Pae's, Pir's) runs through it.
        double cy = y0 - 85;
        // Tries the places in this order and keeps 85 up when none is clear. Clear() knows the
        // heads and lines drawn so far, but no queued text.
        for (const double at : {y0 - 85, y0 - 105, y0 - 125, y0 - 65})
            if (labels.Clear(fw::Rect{T(xc - 6), T(at - 2), T(xc + 10), T(at + 17)})) {
                cy = at;
                break;
            }
        labels.Add(xc - 4, cy, "C", fw::kBlack, kMass, true);
        dc.SelectPen(PenOf(1, fw::kBlack));
        Path(dc, {P(xc, cy + 5), P(xc, cy + 15), P(xc + 6, cy + 15)});
        const double xr = s * d.resultantDistance * fL;
        dc.SelectPen(PenOf(3, kRed));
        labels.Line(x0 + xr, y0, x0 + xr, y0 + 50);
        labels.Head(kRed, {P(x0 + xr - 7, y0 + 21), P(x0 + xr, y0), P(x0 + xr + 7, y0 + 21)});
        labels.Add(x0 + xr + 10, y0 + 30, "R = " + fw::Format("%.1f", d.verticalResultant * fF) + unit, kRed, kSilver);
        dc.SelectPen(PenOf(1, fw::kBlack));
        labels.Line(x0 + xr, y0 - 5, x0 + xr, y0 - 30);
        labels.Line(xc + 15, y0 - 10, x0 + xr - 15, y0 - 10);
        labels.OpenHead({P(xc + 9, y0 - 13), P(xc, y0 - 10), P(xc + 9, y0 - 7)});
        labels.OpenHead({P(x0 + xr - 9, y0 - 13), P(x0 + xr, y0 - 10), P(x0 + xr - 9, y0 - 7)});
        // Positive toward the toe: with L 6 and R at 2.6 from the toe, e is 3 - 2.6 = 0.40.
        double e = L / 2 - xr / s;
        // Would print as 0.00 anyway; setting it to zero avoids a "-0.00".
        if (std::fabs(e) < 0.005) e = 0.0;
        // Right of the centre line where R acts left of it: the line would cross the words.
        labels.Add(std::max(x0 + xr, xc) + 10, y0 - 30, "e = " + fw::Format("%.2f", e) + lengthUnit, fw::kBlack, kMass);
    }

    // 8.-10. Concentrated loads and their messages.
    auto vertical = [&](const double* sigma, double height, double resultantHeight, double force, double g, fw::Color c, bool point) {
        const bool drawn = point ? sigma[0] >= 0.00001 : sigma[0] > 0.00001;
        if (drawn) {
            std::vector<fw::Point> pts;
            double x8 = 0, x9 = 0;
            for (int k = 0; k < 10; ++k) {
                // Ten slices from the top down: slice k lies at (10 - k) / 10 of the height, and
                // its stress times g is its width in pixels. The force factor cancels, since g was
                // divided by it.
                const double x = xb + g * sigma[k] * fF;
                if (k == 8) x8 = x;
                if (k == 9) x9 = x;
                pts.push_back(P(x, y0 - s * height * fL * (10 - k) / 10));
            }
            // There is no eleventh slice at the level itself, so the line through the last two is
            // extended: widths of 12 and 10 pixels lead to 8.
            pts.push_back(P(2 * x9 - x8, y0));
            pts.push_back(P(xb, y0));
            pts.push_back(P(xb, y0 - s * height * fL));
            pts.push_back(P(xb + g * sigma[0] * fF, y0 - s * height * fL));
            dc.SelectPen(PenOf(2, c));
            dc.Polyline(pts);
        }
        // Decided apart from the outline, so either can appear without the other.
        if (force * fF > 0.0001) {
            const double yR = y0 - s * resultantHeight * fL;
            dc.SelectPen(PenOf(3, c));
            labels.Line(xb, yR, xb + 70, yR - 70 * t);
            labels.Add(xb + 78, yR - 70 * t - 5, fw::Format("%.1f", force * fF) + unit, c, kSoil);
            labels.Head(c, {P(xb + 21, yR - 7 - 21 * t), P(xb, yR), P(xb + 21, yR + 7 - 21 * t)});
        }
    };
    auto scaleOf = [&](const double firsts[3]) {
        // One scale for the three loads, so their widths compare: the largest top stress gets 50
        // pixels. Loads switched off count too, so a toggle does not resize the others.
        const double m = std::max({firsts[0], firsts[1], firsts[2]}) * fF;
        return m < 0.00001 ? 0.0 : 50.0 / m;
    };
    {
        const double firsts[3] = {d.stripStress[0][0], d.stripStress[1][0], d.stripStress[2][0]};
        const double g = scaleOf(firsts);
        const DetailToggle toggles[3] = {kStrip1, kStrip2, kStrip3};
        for (int j = 0; j < 3; ++j) {
            if (v.m_toggles[toggles[j]] != 1 || !(loads.stripPv[j] > 0.001)) continue;
            vertical(d.stripStress[j], d.stripHeight[j], d.stripResultantHeight[j], d.stripForce[j], g, kBlue, false);
        }
    }
    {
        const double firsts[3] = {d.isoStress[0][0], d.isoStress[1][0], d.isoStress[2][0]};
        const double g = scaleOf(firsts);
        const DetailToggle toggles[3] = {kIso1, kIso2, kIso3};
        for (int j = 0; j < 3; ++j) {
            if (v.m_toggles[toggles[j]] != 1 || !(loads.isoP[j] > 0.001)) continue;
            vertical(d.isoStress[j], d.isoHeight[j], d.isoResultantHeight[j], d.isoForce[j], g, fw::kBlack, false);
        }
    }
    if (v.m_toggles[kPoint] == 1) {
        const double m = d.pointStress[0] * fF;
        vertical(d.pointStress, d.pointHeight, d.pointResultantHeight, d.pointForce, m < 0.00001 ? 0.0 : 50.0 / m, kRed, true);
    }
    {
        // A pressure in display units, not the pixel row of the same name outside this block.
        const double top = std::max(d.horizTopStress[0], d.horizTopStress[1]) * v.m_fPressure;
        const double g = top < 0.00001 ? 0.0 : 50.0 / top;
        const DetailToggle toggles[2] = {kHoriz1, kHoriz2};
        for (int m = 0; m < 2; ++m) {
            if (v.m_toggles[toggles[m]] != 1) continue;
            const double zT = d.horizTopHeight[m] * fL, zB = d.horizBottomHeight[m] * fL;
            const double sT = d.horizTopStress[m] * v.m_fPressure, sB = d.horizBottomStress[m] * v.m_fPressure;
            const double hR = d.horizResultantHeight[m] * fL, R = d.horizForce[m] * fF;
            const double Lb = loads.horizLb[m], Zh = loads.horizZh[m];
            // The same distance test as in LoadMessages; the two have to agree, or the message
            // would contradict the picture.
            const double xl = std::tan(v.m_viewBatter * kDeg) * (Hm - Zh) + Lb;
            const std::string value = fw::Format("%.1f", R) + unit;
            if (L < xl && Zh < Hm) {
                if (sT >= 0.0001) {
                    dc.SelectPen(PenOf(2, kGreen));
                    const double xBottom = ecc ? xb + sB * 50 / sT : xb + g * sB;
                    Path(dc, {P(xb + 50, y0 - s * zT), P(xBottom, y0 - s * zB), P(xb, y0 - s * zB), P(xb, y0 - s * zT),
                              P(xb + 50, y0 - s * zT)});
                }
                if (R > 0.0001) {
                    const double xa = xb + s * loads.structureOffset, ya = y0 - s * hR;
                    dc.SelectPen(PenOf(3, kGreen));
                    labels.Line(xa, ya, xa + 70, ya);
                    labels.Add(xa + 78, ya - 5, value, kDarkGreen, kSoil);
                    labels.Head(kGreen, {P(xa + 21, ya - 7), P(xa, ya), P(xa + 21, ya + 7)});
                }
            } else if (L >= xl && Zh < Hm) {
                if (R > 0.0001) {
                    const double offset = abutment ? loads.structureOffset / 2 : loads.structureOffset;
                    const double xa = x0 + bp + s * (Lb + offset), ya = y0 - s * hR;
                    // A load inside the mass does not act on its back, so it is shown as a dot at
                    // its own place with the arrow there.
                    Circle(dc, xa, ya, kDarkGreen);
                    dc.SelectPen(PenOf(3, kGreen));
                    labels.Line(xa, ya, xa + 70, ya);
                    labels.Add(xa - 9, ya + 15, value, kGreen, kMass);
                    labels.Head(kGreen, {P(xa + 21, ya - 7), P(xa, ya), P(xa + 21, ya + 7)});
                }
            }
        }
    }

    // 11. Sliding plane.
    if (!ecc) {
        dc.SelectPen(PenOf(v.m_layer < 0 ? 2 : 4, fw::kBlack));
        labels.Line(x0, y0, xb, y0);
    }

    // Lifts the clip, as the messages stand above top. The font selected before that state was
    // saved remains, and Draw() measures with it.
    dc.RestoreDC(unclipped);
    // Fixed, as top was worked out from these very positions.
    for (size_t n = 0; n < messages.size(); ++n)
        labels.Add(0.01 * W, MessageTop(n), messages[n].text, messages[n].colour, kSilver, true);
    labels.Draw();
    dc.RestoreDC(saved);
}

} // namespace detail
