#include "connection/NcmaCurveDialog.h"

#include "connection/CurvePlot.h"
#include "connection/PointTable.h"
#include "framework/core/Format.h"
#include "framework/gfx/DC.h"
#include "framework/grid/Grid.h"
#include "framework/ui/Control.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/MessageBox.h"

#include <algorithm>
#include <functional>
#include <limits>

namespace connection {

namespace {

constexpr fw::Color kPlotGrey = fw::RGB(192, 192, 192);
int Px(double v) { return static_cast<int>(v); }

void Line(fw::DC& dc, int x1, int y1, int x2, int y2)
{
    dc.MoveTo(x1, y1);
    dc.LineTo(x2, y2);
}

// In the colour's hue, dark enough to read on the plot's silver.
void Text(fw::DC& dc, int x, int y, std::string_view text, fw::Color color)
{
    dc.SetTextColor(fw::ReadableOn(color, kPlotGrey));
    dc.TextOut(x, y, text);
}

struct Frame {
    double x0, y0, width, height, sx, sy;
    fw::Point At(double w, double v) const { return {Px(x0 + sx * w), Px(y0 - sy * v)}; }
};

void DrawCurve(fw::DC& dc, const Frame& f, const NcmaPlotCurve& c)
{
    fw::Point p[5];
    for (int k = 0; k < kTablePoints; ++k) p[k] = f.At(c.points.weight[k], c.points.value[k]);
    const fw::Pen dotted{fw::PenStyle::Dot, 1, c.color};
    dc.SelectPen(dotted);
    for (int d = 1; d >= -1; --d) Line(dc, Px(f.x0), p[0].y + d, p[0].x, p[0].y + d);
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 3, c.color});
    dc.MoveTo(p[0].x, p[0].y - 1);
    for (int k = 1; k < kTablePoints; ++k) dc.LineTo(p[k]);
    dc.SelectPen(dotted);
    for (int d = 1; d >= -1; --d) Line(dc, p[4].x, p[4].y + d, Px(f.x0 + f.width), p[4].y + d);
}

} // namespace

NcmaCurve PlotPointsOf(CSpread_7065& sheet)
{
    NcmaCurve c;
    // As the table holds the points once left; a cell that is no number reads 0 here.
    ReadPointTableAsLeft(sheet, c.weight, c.value, kBlockWeightNotGivenAbove);
    OrderPoints(c.weight, c.value, kBlockWeightNotGivenAbove);
    CarryForwardNotGiven(c.weight, c.value, kBlockWeightNotGivenAbove);
    return c;
}

NcmaPlotAxes NcmaAxisEnds(const NcmaCurve& a, const NcmaCurve& b)
{
    double maxW = 0.0, maxV = 0.0;
    for (const NcmaCurve* c : {&a, &b})
        for (int k = 0; k < kTablePoints; ++k) {
            maxW = std::max(maxW, c->weight[k]);
            maxV = std::max(maxV, c->value[k]);
        }
    return {PlotAxisEnd(maxW), PlotAxisEnd(maxV)};
}

void DrawNcmaPlot(fw::DC& dc, fw::Size client, const NcmaPlotCurve& first, const NcmaPlotCurve& second,
                  std::string_view axisTitle, double titleX)
{
    const double W = client.cx, H = client.cy;
    const NcmaPlotAxes axes = NcmaAxisEnds(first.points, second.points);
    const Frame f{0.13 * W, 0.85 * H, 0.7 * W, 0.35 * H, 0.7 * W / axes.weightEnd, 0.35 * H / axes.valueEnd};

    const fw::Font oldFont = dc.SelectFont(dc.PointFont(80, "MS Sans Serif"));
    const fw::Pen oldPen = dc.CurrentPen();
    dc.SetBkColor(kPlotGrey);
    dc.SetBkMode(fw::BkMode::Opaque);

    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, fw::kWhite});
    for (int k = 0; k <= 5; ++k) {
        const int y = Px(f.y0 - f.height * k / 5.0);
        Text(dc, Px(f.x0 - 50), y - 10, PlotTickText(axes.valueEnd, k), fw::kBlack);
        if (k > 0) Line(dc, Px(f.x0), y, Px(f.x0 + f.width), y);
    }
    for (int k = 0; k <= 5; ++k) {
        const int x = Px(f.x0 + f.width * k / 5.0);
        Text(dc, x - 10, Px(f.y0 + 10), PlotTickText(axes.weightEnd, k), fw::kBlack);
        if (k > 0) Line(dc, x, Px(f.y0), x, Px(f.y0 - f.height));
    }
    for (const NcmaPlotCurve* c : {&first, &second}) {
        DrawCurve(dc, f, *c);
        // Right of the plot, clear of the value axis and its numbers.
        const int x = Px(f.x0 + f.width + 0.012 * W);
        Text(dc, x, Px(f.y0 - f.height + c->dy1), c->label1, c->labelColor);
        if (!c->label2.empty()) Text(dc, x, Px(f.y0 - f.height + c->dy2), c->label2, c->labelColor);
    }
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 3, fw::kBlack});
    dc.MoveTo(Px(f.x0), Px(f.y0 - f.height));
    dc.LineTo(Px(f.x0), Px(f.y0));
    dc.LineTo(Px(f.x0 + f.width), Px(f.y0));
    Text(dc, Px(titleX * W), Px(f.y0 + 0.05 * W), axisTitle, fw::kBlack);
    DrawCurveLegend(dc, client);
    dc.SelectPen(oldPen);
    dc.SelectFont(oldFont);
}

CNcmaCurveDialog::CNcmaCurveDialog(const fw::DialogTemplate& t, std::span<const fw::EventEntry> events,
                                   fw::Window* parent)
    : input::InputDialog(t, events, parent)
{
}

void CNcmaCurveDialog::SetUpGrids(const Look& look)
{
    const std::string unit = Imperial() ? "[lb/ft]" : "[kN/m]";
    for (int which = 0; which < 2; ++which) {
        fw::Control* c = GetDlgItem(which == 0 ? kFailureGrid : kServiceGrid);
        if (!c || !c->GetGrid()) continue;
        m_grid[which].Attach(*c->GetGrid());
        PointTableLook l{"Weight of Blocks", look.secondHeader[which], unit, unit, look.odd[which], look.even[which],
                         9.0, 8.0};
        SetUpPointTable(m_grid[which], l);
        c->GetGrid()->SetClickHandler([this, which](int col, int row) { OnGridClick(which, col, row); });
        c->GetGrid()->SetChangeHandler([this, which](int col, int row) {
            // No weight or strength lies below 0: refused where it is typed.
            const TypedValueRules rules{1000000.0, [](int, double) {
                                            fw::AfxMessageBox(fw::NumberBetweenPrompt(0.0, kBlockWeightNotGivenAbove),
                                                              fw::MB_ICONWARNING);
                                        }};
            if (!RefuseTypedValue(m_grid[which], col, row, rules)) InvalidatePlot(true);
        });
        SortPointTableWhenLeft(m_grid[which], kBlockWeightNotGivenAbove, [this] { InvalidatePlot(true); });
    }
}

void CNcmaCurveDialog::FillGrid(int which, const NcmaCurve& curve)
{
    // Every given point is shown, equal neighbours too; vacant rows are blank.
    FillPointTable(m_grid[which], curve.weight, curve.value, kBlockWeightNotGivenAbove);
}

bool CNcmaCurveDialog::ReadGrid(int which, NcmaCurve& curve) { return ReadRows(which, curve, true); }

bool CNcmaCurveDialog::ReadRows(int which, NcmaCurve& curve, bool ordered)
{
    NcmaCurve read;
    const UnreadCell bad = ReadPointTable(m_grid[which], read.weight, read.value);
    const char* value = which == 0 ? "the failure value" : "the service value";
    if (RefuseUnreadCell(m_grid[which], bad, "the weight", value)) return false;
    if (ordered) OrderPoints(read.weight, read.value, kBlockWeightNotGivenAbove);
    // A vacant point is never shown, so a row still blank keeps the point
    // as it was: its marker to the last bit and the strength it carries.
    for (int k = 1; k < kTablePoints; ++k)
        if (read.weight[k] == kPointNotGiven && IsNotGiven(curve.weight[k], kBlockWeightNotGivenAbove)) {
            read.weight[k] = curve.weight[k];
            read.value[k] = curve.value[k];
        }
    curve = read;
    return true;
}

void CNcmaCurveDialog::RefuseStrengthsOutOfRange(fw::DataExchange& dx)
{
    if (!dx.IsSaving()) return;
    // A test never measured a strength below nothing; the run would take
    // it as one.
    constexpr double kLeast = 0.0, kMost = 1000000.0;
    const std::string unit = Imperial() ? "lb/ft" : "kN/m";
    for (int t = 0; t <= LastType() && dx.Active(); ++t)
        for (int which = 0; which < 2 && dx.Active(); ++which) {
            NcmaCurve curve = CurveOf(which, t);
            if (t == ShownType()) ReadPointTable(m_grid[which], curve.weight, curve.value); // no number reads 0
            for (int k = 0; k < kTablePoints && dx.Active(); ++k) {
                const double v = curve.value[k];
                if (!IsGivenRow(k + 1, curve.weight[k], kBlockWeightNotGivenAbove) || (v >= kLeast && v <= kMost))
                    continue;
                // Refused, not held: the number named stays as it stands.
                const fw::BoundNumber cell{StoredValue(which, t, k), m_forceFactor,
                                           std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max(),
                                           unit, {}};
                const std::string prompt = fw::NumberBetweenPrompt(kLeast, kMost);
                fw::DDV_RefuseNumber(dx, which == 0 ? kFailureGrid : kServiceGrid, cell, fw::TellText(prompt));
                if (dx.HasFailed() && ShowTypeOf(t)) m_grid[which].Grid().RefuseCell(2, k + 1);
            }
        }
}

std::vector<CNcmaCurveDialog::CurveAt> CNcmaCurveDialog::WeightsBelowZero()
{
    std::vector<CurveAt> out;
    for (int t = 0; t <= LastType(); ++t)
        for (int which = 0; which < 2; ++which) {
            const NcmaCurve& c = CurveOf(which, t);
            if (IsGivenRow(1, c.weight[0], kBlockWeightNotGivenAbove) && c.weight[0] < 0.0) out.push_back({t, which});
        }
    return out;
}

namespace {
// No weight of blocks lies below nothing; the run would read its curve
// from there.
fw::Teller TellWeightRange()
{
    return [] { fw::AfxMessageBox(fw::NumberBetweenPrompt(0.0, kBlockWeightNotGivenAbove), fw::MB_ICONWARNING); };
}
} // namespace

std::vector<fw::FieldCheck> CNcmaCurveDialog::Refusals()
{
    std::vector<fw::FieldCheck> checks;
    const std::string unit = Imperial() ? "lb/ft" : "kN/m";
    for (const CurveAt& c : WeightsBelowZero()) {
        fw::FieldCheck check{c.which == 0 ? kFailureGrid : kServiceGrid,
                             [this, c] { return CurveOf(c.which, c.type).weight[0] < 0.0; }, TellWeightRange()};
        check.bound = fw::CheckedNumber(StoredWeight(c.which, c.type, 0), m_forceFactor, unit);
        check.col = 1;
        check.row = 1;
        checks.push_back(std::move(check));
    }
    return checks;
}

std::vector<fw::FieldCheck> CNcmaCurveDialog::Checks()
{
    std::vector<fw::FieldCheck> checks;
    const std::string unit = Imperial() ? "lb/ft" : "kN/m";
    const auto hold = [&](int which, double* field, double shown) {
        if (*field * m_forceFactor == shown) return;
        fw::FieldCheck check{which == 0 ? kFailureGrid : kServiceGrid, [] { return true; }, {}};
        // A point not given shows as an empty cell.
        check.bound = fw::BoundNumber{field, m_forceFactor, shown, shown, unit, shown, kBlockWeightNotGivenAbove};
        checks.push_back(std::move(check));
    };
    for (int t = 0; t <= LastType(); ++t)
        for (int which = 0; which < 2; ++which) {
            NcmaCurve kept;
            for (int k = 0; k < kTablePoints; ++k) {
                kept.weight[k] = *StoredWeight(which, t, k) * m_forceFactor;
                kept.value[k] = *StoredValue(which, t, k) * m_forceFactor;
            }
            bool moved = OrderPoints(kept.weight, kept.value, kBlockWeightNotGivenAbove).moved;
            // A weight of 0 or below after the first point shows as a
            // blank row, which OK keeps as a point not given.
            for (int k = 1; k < kTablePoints; ++k)
                if (!IsGivenRow(k + 1, kept.weight[k], kBlockWeightNotGivenAbove) &&
                    !IsNotGiven(kept.weight[k], kBlockWeightNotGivenAbove)) {
                    kept.weight[k] = kPointNotGiven;
                    moved = true;
                }
            if (!moved) continue;
            for (int k = 0; k < kTablePoints; ++k) {
                hold(which, StoredWeight(which, t, k), kept.weight[k]);
                hold(which, StoredValue(which, t, k), kept.value[k]);
            }
        }
    for (fw::FieldCheck& check : Refusals()) checks.push_back(std::move(check));
    return checks;
}

bool CNcmaCurveDialog::PassesWeightChecks()
{
    const std::vector<CurveAt> below = WeightsBelowZero();
    if (below.empty()) return true;
    if (!ShowTypeOf(below.front().type)) return false;
    const std::vector<fw::FieldCheck> checks = Refusals();
    return PassesChecks(checks, 0, checks.size());
}

void CNcmaCurveDialog::OnGridClick(int which, int col, int row)
{
    if (col != 0) return;
    if (row >= 2 && row <= kTablePoints) {
        NcmaCurve& curve = CurveOf(which);
        if (!UpdateData(true) || !ReadRows(which, curve, false)) return;
        RemovePoint(curve.weight, curve.value, row);
        FillGrid(which, curve);
    }
    InvalidatePlot(true);
}

void CNcmaCurveDialog::InvalidatePlot(bool wide)
{
    const fw::Size s = GetClientSize();
    const fw::Rect r{Px(0.01 * s.cx), Px(0.48 * s.cy), Px((wide ? 0.9 : 0.86) * s.cx), Px(0.99 * s.cy)};
    InvalidateRect(r, true);
}

void CNcmaCurveDialog::OnPaint(fw::DC& dc) { DrawPlot(dc, GetClientSize()); }

} // namespace connection
