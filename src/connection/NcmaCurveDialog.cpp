/*
 * Keeps two five-point grids, the working copy of their curves and the plot in step. A cell edit
 * runs that cell's checks, then refreshes the note line and the plot; leaving a grid sorts its
 * rows first and then does the same. Checks builds the list of refusals and, index for index
 * beside it, m_typeOfCheck, which PassesOkChecks uses to show the type of the first refusal.
 * SetUpGrids has to attach the grids before anything reads or fills them. Stored numbers are
 * multiplied by m_forceFactor to compare them with what the grids show.
 */
#include "connection/NcmaCurveDialog.h"

#include "connection/CellChecks.h"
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

// Serves both as the background behind the plot's text and as the colour that text is made
// readable against, so the two stay matched.
constexpr fw::Color kPlotGrey = fw::RGB(192, 192, 192);
int Px(double v) { return fw::ToCoord(v); }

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

// Maps weights and values to pixels. (x0, y0) is the lower left corner of the plot, and sx and sy
// are pixels per unit. The value is subtracted because y grows downward on the screen: with y0 =
// 510 and sy = 2.1, a value of 100 lands at y = 300.
struct Frame {
    double x0, y0, width, height, sx, sy;
    fw::Point At(double w, double v) const { return {Px(x0 + sx * w), Px(y0 - sy * v)}; }
};

void DrawCurve(fw::DC& dc, const Frame& f, const NcmaPlotCurve& c)
{
    // The clamp keeps the loops inside the five-element array p, whatever count the caller passes.
    const int n = std::clamp(c.points.count, 0, kTablePoints);
    if (n == 0) return; // no point given: nothing to draw
    fw::Point p[5];
    for (int k = 0; k < n; ++k) p[k] = f.At(c.points.weight[k], c.points.value[k]);
    const fw::Pen dotted{fw::PenStyle::Dot, 1, c.color};
    dc.SelectPen(dotted);
    // Carries the first value level from the axis to the first point. The dotted pen is one pixel
    // wide, so three lines at y + 1, y and y - 1 give a band as thick as the solid curve.
    for (int d = 1; d >= -1; --d) Line(dc, Px(f.x0), p[0].y + d, p[0].x, p[0].y + d);
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 3, c.color});
    dc.MoveTo(p[0].x, p[0].y - 1);
    // With a single point this loop draws nothing, and the dotted bands on both sides join into
    // one level line across the plot.
    for (int k = 1; k < n; ++k) dc.LineTo(p[k]);
    dc.SelectPen(dotted);
    const fw::Point last = p[n - 1];
    // Beyond the last point the curve runs on level to the right edge of the plot.
    for (int d = 1; d >= -1; --d) Line(dc, last.x, last.y + d, Px(f.x0 + f.width), last.y + d);
}

} // namespace

NcmaPlotPoints PlotPointsOf(CSpread_7065& sheet)
{
    // As the table holds the points once left.
    fw::Grid copy = sheet.Grid();
    // Wraps the copy, so the sort below moves rows there and the user's own rows stay put while
    // being typed. The cells read from the copy afterwards are in the same order as the numbers in
    // `read`.
    CSpread_7065 left(copy);
    LeavePointTable(left, kBlockWeightNotGivenAbove);
    NcmaCurve read;
    ReadPointTable(left, read.weight, read.value);
    NcmaPlotPoints points;
    // Stays true only if both cells of all five rows are blank. No row has then counted a point,
    // and the arrays still hold the zeros they began with, so raising the count to 1 yields (0,
    // 0).
    bool blank = true;
    for (int r = 1; r <= kTablePoints; ++r) {
        // The cells are read again with their state because ReadPointTable gives 0 for a blank or
        // unreadable value just as for a typed 0. A blank weight in row 1 counts as 0: a table
        // holding only the value 500 plots the point (0, 500). Sorting puts given rows first, so
        // this arises only when there are none.
        const TypedCell weight = ReadTypedCell(copy, 1, r), value = ReadTypedCell(copy, 2, r);
        blank = blank && weight.blank && value.blank;
        // A value not given yet (the user is typing the point) is no point
        // at 0, nor is a weight that makes none.
        if (!value.number || !(weight.number || (r == 1 && weight.blank))) continue;
        // Drops a weight above the limit, and one that ReadPointTable turned into the marker for a
        // point not given.
        if (!IsGivenRow(r, read.weight[r - 1], kBlockWeightNotGivenAbove)) continue;
        points.weight[points.count] = read.weight[r - 1];
        points.value[points.count] = read.value[r - 1];
        ++points.count;
    }
    // A blank table is stored as the point (0, 0) of its first row.
    if (blank) points.count = 1;
    return points;
}

// Both curves share one pair of ends, so they are drawn to the same scale and can be compared by
// eye. The maxima start at 0, so negative numbers being typed cannot pull an end below what 0
// gives.
NcmaPlotAxes NcmaAxisEnds(const NcmaPlotPoints& a, const NcmaPlotPoints& b)
{
    double maxW = 0.0, maxV = 0.0;
    for (const NcmaPlotPoints* c : {&a, &b})
        for (int k = 0; k < std::clamp(c->count, 0, kTablePoints); ++k) {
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
    // The scales divide by the axis ends, which therefore have to be above 0 even when both curves
    // lie at 0. In a client area of 800 by 600 the origin is (104, 510) and the plot 560 by 210
    // pixels; a weight end of 100 makes sx 5.6.
    const Frame f{0.13 * W, 0.85 * H, 0.7 * W, 0.35 * H, 0.7 * W / axes.weightEnd, 0.35 * H / axes.valueEnd};

    // The font and pen found here are put back at the end, so the caller's drawing context keeps
    // its own.
    const fw::Font oldFont = dc.SelectFont(dc.PointFont(80, "MS Sans Serif"));
    const fw::Pen oldPen = dc.CurrentPen();
    dc.SetBkColor(kPlotGrey);
    dc.SetBkMode(fw::BkMode::Opaque);

    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, fw::kWhite});
    // The tick at 0 gets its number but no white line, since the black axis is drawn there later.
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
    // The axes come after the grid lines and curves so that they lie on top where these touch
    // them.
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 3, fw::kBlack});
    dc.MoveTo(Px(f.x0), Px(f.y0 - f.height));
    dc.LineTo(Px(f.x0), Px(f.y0));
    dc.LineTo(Px(f.x0 + f.width), Px(f.y0));
    // titleX is a fraction of the client width, not a pixel position: 0.4 in a width of 800 starts
    // the title at x = 320.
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

// A grid whose control is missing is skipped and stays unattached. The handlers capture `this`, so
// they must not be called once the dialog is gone.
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
        c->GetGrid()->SetChangeHandler([this, which](int col, int row) { OnGridChange(which, col, row); });
        // The callback runs after the rows have been sorted, so the row number in the note is the
        // one the user now sees.
        SortPointTableWhenLeft(m_grid[which], kBlockWeightNotGivenAbove, [this, which] {
            NoteLeftOut(which);
            InvalidatePlot(true);
        });
    }
}

void CNcmaCurveDialog::FillGrid(int which, const NcmaCurve& curve)
{
    // Every given point is shown, equal neighbours too; vacant rows are blank.
    FillPointTable(m_grid[which], curve.weight, curve.value, kBlockWeightNotGivenAbove);
}

void CNcmaCurveDialog::ReadGrid(int which, NcmaCurve& curve) { ReadRows(which, curve, true); }

// With `ordered` false, point k stays the one in row k + 1, which OnGridClick needs to delete by
// row number. With it true, the points come out in the order OK keeps.
void CNcmaCurveDialog::ReadRows(int which, NcmaCurve& curve, bool ordered)
{
    // Read into a local first, because the loop below still needs the curve's former numbers. If
    // point 4 was held as weight 200000 with value 5 and its row is still blank, both numbers are
    // put back instead of the standard marker and 0.
    NcmaCurve read;
    ReadPointTable(m_grid[which], read.weight, read.value);
    if (ordered) OrderPoints(read.weight, read.value, kBlockWeightNotGivenAbove);
    // A vacant point is never shown, so a row still blank keeps the point
    // as it was: its marker to the last bit and the strength it carries.
    for (int k = 1; k < kTablePoints; ++k)
        if (read.weight[k] == kPointNotGiven && IsNotGiven(curve.weight[k], kBlockWeightNotGivenAbove)) {
            read.weight[k] = curve.weight[k];
            read.value[k] = curve.value[k];
        }
    curve = read;
}

namespace {

// A test never measured a strength below nothing, and no weight of blocks
// lies below nothing: the run would read its curve from there.
constexpr double kLeastValue = 0.0, kMostValue = 1000000.0;

// The words give both ends of the range, though the checks using them refuse only a weight below
// 0. One above the limit leaves its row out of the curve instead.
fw::Teller TellWeightRange(const PointCellNames& names, int row)
{
    return fw::TellText(CellRangeText(0.0, kBlockWeightNotGivenAbove, names, 1, row));
}

fw::Teller TellValueRange(const PointCellNames& names, int row)
{
    return fw::TellText(CellRangeText(kLeastValue, kMostValue, names, 2, row));
}

// Written as a negated test so that a NaN, which fails both comparisons, counts as out of range.
// The ends 0 and 1000000 themselves pass.
bool OutOfValueRange(double v) { return !(v >= kLeastValue && v <= kMostValue); }

// A weight of 0 or below after the first point shows as a blank row, which
// OK keeps as a point not given: made so in `c`; true when one was.
bool BlankRowsNotGiven(NcmaCurve& c)
{
    bool made = false;
    // Starts at the second point because the first may lie at weight 0. Weights already above the
    // limit keep their exact number, and the values are not touched.
    for (int k = 1; k < kTablePoints; ++k)
        if (!IsGivenRow(k + 1, c.weight[k], kBlockWeightNotGivenAbove) &&
            !IsNotGiven(c.weight[k], kBlockWeightNotGivenAbove)) {
            c.weight[k] = kPointNotGiven;
            made = true;
        }
    return made;
}

} // namespace

void CNcmaCurveDialog::AddCellChecks(std::vector<fw::FieldCheck>& checks, int which, int t)
{
    const int grid = which == 0 ? kFailureGrid : kServiceGrid;
    // The checks hold a pointer to the live grid, so each one judges the cell as it stands when
    // asked, not when the list was built.
    const fw::Grid* g = &m_grid[which].Grid();
    const std::string unit = Imperial() ? "lb/ft" : "kN/m";
    const PointCellNames names = NamesOf(which);
    const auto add = [&](int col, int row, std::function<bool()> fails, fw::Teller tell, bool onLeaving) {
        fw::FieldCheck check{grid, std::move(fails), std::move(tell)};
        // While the rows stand as filled, the number stored for the cell.
        check.bound = fw::CheckedNumber(col == 1 ? StoredWeight(which, t, row - 1) : StoredValue(which, t, row - 1),
                                        m_forceFactor, unit);
        check.col = col;
        check.row = row;
        check.onLeaving = onLeaving;
        checks.push_back(std::move(check));
        // Has to grow together with `checks`, or PassesOkChecks would look up the wrong type.
        // Checks clears it before building its list.
        m_typeOfCheck.push_back(t);
    };
    for (int r = 1; r <= kTablePoints; ++r) {
        for (int col = 1; col <= 2; ++col) {
            // Text that is no number reads as 0 and would pass the range tests, so it needs a
            // check of its own. It is added first, so the user is told of the unreadable text.
            const auto noNumber = [g, col, r] {
                const TypedCell c = ReadTypedCell(*g, col, r);
                return !c.blank && !c.number;
            };
            add(col, r, noNumber, fw::TellText(UnreadCellText(UnreadCell{r, col}, names)), true);
            if (col == 1) {
                // Needs no test for a number: blank and unreadable cells read 0, which is not
                // below 0.
                add(col, r, [g, r] { return ReadTypedCell(*g, 1, r).value < 0.0; }, TellWeightRange(names, r), true);
            } else {
                const auto outOfRange = [g, r] {
                    const TypedCell c = ReadTypedCell(*g, 2, r);
                    return c.number && OutOfValueRange(c.value);
                };
                add(col, r, outOfRange, TellValueRange(names, r), true);
            }
        }
    }
    // A point being typed is no point at 0, nor a value beside a blank
    // weight: asked for at OK.
    for (fw::FieldCheck& check : HalfPointChecks(m_grid[which], grid, kBlockWeightNotGivenAbove, names))
        add(check.col, check.row, check.fails, check.tell, false);
}

PointCellNames CNcmaCurveDialog::NamesOf(int which) const
{
    const std::string value = ValueName(which);
    // The value's name also serves as the table's name, because both tables have a weight column.
    // A message then reads "the weight in row #2 of the Tultconn table", but simply "Tultconn in
    // row #2" for the value.
    return {"the weight", value, value};
}

void CNcmaCurveDialog::AddCurveChecks(std::vector<fw::FieldCheck>& checks, int which, int t)
{
    const int grid = which == 0 ? kFailureGrid : kServiceGrid;
    const std::string unit = Imperial() ? "lb/ft" : "kN/m";
    const NcmaCurve& curve = CurveOf(which, t);
    const auto add = [&](int col, int k, std::function<bool()> fails, fw::Teller tell) {
        fw::FieldCheck check{grid, std::move(fails), std::move(tell)};
        check.bound = fw::CheckedNumber(col == 1 ? StoredWeight(which, t, k) : StoredValue(which, t, k), m_forceFactor,
                                        unit);
        // Where the type shows it once shown.
        check.col = col;
        check.row = k + 1;
        checks.push_back(std::move(check));
        m_typeOfCheck.push_back(t);
    };
    // The checks read the working copy through this pointer when they are asked, so the curve must
    // stay where it is for as long as the list is used.
    const NcmaCurve* c = &curve;
    const PointCellNames names = NamesOf(which);
    // Only the first weight is tested, since a later one at 0 or below is not a given point and
    // merely leaves its row blank.
    add(1, 0, [c] { return IsGivenRow(1, c->weight[0], kBlockWeightNotGivenAbove) && c->weight[0] < 0.0; },
        TellWeightRange(names, 1));
    // The value of a point not given is left unchecked: no row shows it, so the user could not
    // correct it.
    for (int k = 0; k < kTablePoints; ++k)
        add(2, k,
            [c, k] { return IsGivenRow(k + 1, c->weight[k], kBlockWeightNotGivenAbove) && OutOfValueRange(c->value[k]); },
            TellValueRange(names, k + 1));
}

std::vector<fw::FieldCheck> CNcmaCurveDialog::Checks()
{
    std::vector<fw::FieldCheck> checks;
    m_typeOfCheck.clear();
    const std::string unit = Imperial() ? "lb/ft" : "kN/m";
    // A stored curve out of order shows in order: each number moved is
    // held to what its place shows, and named so at Open.
    for (int t = 0; t <= LastType(); ++t)
        for (int which = 0; which < 2; ++which) {
            // Built from the stored numbers in display units, not from the working copy, to find
            // what the dialog shows otherwise than stored.
            NcmaCurve kept;
            for (int k = 0; k < kTablePoints; ++k) {
                kept.weight[k] = *StoredWeight(which, t, k) * m_forceFactor;
                kept.value[k] = *StoredValue(which, t, k) * m_forceFactor;
            }
            // Ordering moves the points not given to the end, then the next step marks those at 0
            // or below. Weights 0, 200, 100, -5, 200000 become 0, 100, 200, -5, 200000, and then
            // -5 becomes the marker while 200000 stays. That call stands left of `|| moved` so
            // that it runs even when the order has changed.
            bool moved = OrderPoints(kept.weight, kept.value, kBlockWeightNotGivenAbove).moved;
            moved = BlankRowsNotGiven(kept) || moved;
            if (!moved) continue;
            const std::string heldAs = ShownOtherwise(which, t, unit);
            // Until OK has put the working copy in order.
            const auto outOfOrder = [this, which, t] {
                // Works on a copy, so that asking the question does not itself put the working
                // copy in order.
                NcmaCurve c = CurveOf(which, t);
                const bool ordered = OrderPoints(c.weight, c.value, kBlockWeightNotGivenAbove).moved;
                return BlankRowsNotGiven(c) || ordered;
            };
            const auto hold = [&](double* field, double shown) {
                // An exact comparison is sound here, because a number that kept its place came
                // from this same multiplication.
                if (*field * m_forceFactor == shown) return;
                fw::FieldCheck check{which == 0 ? kFailureGrid : kServiceGrid, outOfOrder, {}};
                // A point not given shows as an empty cell.
                check.bound = fw::BoundNumber{field, m_forceFactor, shown, shown, unit, shown, kBlockWeightNotGivenAbove};
                check.bound->heldAs = heldAs;
                checks.push_back(std::move(check));
                m_typeOfCheck.push_back(t);
            };
            for (int k = 0; k < kTablePoints; ++k) {
                hold(StoredWeight(which, t, k), kept.weight[k]);
                hold(StoredValue(which, t, k), kept.value[k]);
            }
        }
    for (int which = 0; which < 2; ++which) AddCellChecks(checks, which, ShownType());
    for (int t = 0; t <= LastType(); ++t)
        if (t != ShownType())
            for (int which = 0; which < 2; ++which) AddCurveChecks(checks, which, t);
    return checks;
}

std::string CNcmaCurveDialog::ShownOtherwise(int which, int t, const std::string& unit)
{
    // A point after the first whose weight is no point's (0 or below), or
    // not given before a given one, is left out, and the points after it
    // move up; given points out of order are put in order.
    const auto weight = [&](int k) { return *StoredWeight(which, t, k) * m_forceFactor; };
    const auto given = [&](int k) { return IsGivenRow(k + 1, weight(k), kBlockWeightNotGivenAbove); };
    int lastGiven = 0;
    for (int k = 0; k < kTablePoints; ++k)
        if (given(k)) lastGiven = k;
    std::string points, weights;
    int leftOut = 0;
    bool moveUp = false;
    // For weights 0, 200000, 100, -5, 200000 the last given point is #3. Point #2 is vacant before
    // it and is listed, and the rest move up; #4 is listed with its weight of -5; #5 is vacant
    // after the last given point, an ordinary empty row, and is passed over.
    for (int k = 1; k < kTablePoints; ++k) {
        const bool number = !IsNotGiven(weight(k), kBlockWeightNotGivenAbove);
        if (given(k) || (!number && k > lastGiven)) continue;
        points += (leftOut++ == 0 ? "" : ", #") + std::to_string(k + 1);
        if (number) weights += (weights.empty() ? "" : ", ") + fw::FieldText(weight(k)) + " " + unit;
        moveUp = moveUp || k < lastGiven;
    }
    const std::string curve = " of " + CurveName(which, t);
    // Checks asks for these words only when something moved or was blanked, so with nothing left
    // out the change can only be one of order.
    if (leftOut == 0) return "The points" + curve + ", put in order of the weight of blocks";
    std::string words = (leftOut == 1 ? "Point #" : "Points #") + points + curve;
    if (!weights.empty()) words += " (weight of blocks " + weights + ")";
    words += ", left out";
    if (moveUp) words += leftOut == 1 ? ": the points after it move up" : ": the points after them move up";
    return words;
}

// The curves are ordered before the list is built, so the checks of types not shown name the rows
// the user will see once that type is shown.
bool CNcmaCurveDialog::PassesOkChecks()
{
    for (int t = 0; t <= LastType(); ++t)
        for (int which = 0; which < 2; ++which) {
            NcmaCurve& c = CurveOf(which, t);
            OrderPoints(c.weight, c.value, kBlockWeightNotGivenAbove);
        }
    const std::vector<fw::FieldCheck> checks = Checks();
    // A copy, because building further checks, as PassesShownCells does, appends to the member.
    const std::vector<int> types = m_typeOfCheck;
    for (std::size_t k = 0; k < checks.size(); ++k) {
        if (!checks[k].fails || !checks[k].fails()) continue;
        // The keys go to the cell refused, its type shown.
        if (k < types.size() && types[k] != ShownType() && !ShowTypeOf(types[k])) return false;
        // Only the first refusal decides which type is shown. PassesChecks then asks again, with
        // that type's cells in the grids.
        break;
    }
    return PassesChecks();
}

bool CNcmaCurveDialog::PassesShownCells(int deletedGrid, int deletedRow)
{
    // What OK asks of the type shown, a blank value beside a weight too.
    std::vector<fw::FieldCheck> checks, asked;
    for (int which = 0; which < 2; ++which) AddCellChecks(checks, which, ShownType());
    // The row about to be deleted is not asked, so a half-typed or unreadable row can still be
    // removed. Rows count from 1, so the default arguments of 0 exclude nothing.
    for (fw::FieldCheck& check : checks)
        if (check.control != deletedGrid || check.row != deletedRow) asked.push_back(std::move(check));
    return PassesChecks(asked, 0, asked.size());
}

void CNcmaCurveDialog::OnGridChange(int which, int col, int row)
{
    // After a refusal the note and the plot stay as they were.
    if (!PassesCellChecks(*this, which == 0 ? kFailureGrid : kServiceGrid, col, row)) return;
    NoteLeftOut(which);
    InvalidatePlot(true);
}

void CNcmaCurveDialog::NoteLeftOut(int which)
{
    std::string note;
    // The table just worked on comes first, and one row is named at a time. When neither table
    // leaves a row out, the empty text clears the line.
    for (const int w : {which, 1 - which})
        if (const LeftOutRow out = FirstLeftOutRow(m_grid[w], kBlockWeightNotGivenAbove)) {
            note = fw::Format(out.above ? "%s of row %d is left out: a weight of blocks above 145940 is no point."
                                        : "%s of row %d is left out: a weight of blocks of 0 is no point after row 1.",
                              ValueName(w).c_str(), out.row);
            break;
        }
    SetDlgItemText(kNote, note);
}

void CNcmaCurveDialog::OnGridClick(int which, int col, int row)
{
    if (col != 0) return;
    // Column 0 holds the point numbers, and clicking one deletes its row. Row 1 cannot be deleted;
    // a click there only redraws the plot.
    if (row >= 2 && row <= kTablePoints) {
        NcmaCurve& curve = CurveOf(which);
        if (!UpdateData(true) || !PassesShownCells(which == 0 ? kFailureGrid : kServiceGrid, row)) return;
        // Rows are read unsorted so that `row` still means the row clicked. Deleting row 2 from
        // weights 0, 50, 100 leaves 0, 100 and vacant rows after them, and the refill then shows
        // this in the grid.
        ReadRows(which, curve, false);
        RemovePoint(curve.weight, curve.value, row);
        FillGrid(which, curve);
        NoteLeftOut(which);
    }
    InvalidatePlot(true);
}

void CNcmaCurveDialog::InvalidatePlot(bool wide)
{
    const fw::Size s = GetClientSize();
    // The plot itself ends at 0.83 of the width and the curve labels start near 0.842, so the wide
    // form, to 0.9, takes in more of the labels. For a client area of 800 by 600 it covers x from
    // 8 to 720 and y from 288 to 594.
    const fw::Rect r{Px(0.01 * s.cx), Px(0.48 * s.cy), Px((wide ? 0.9 : 0.86) * s.cx), Px(0.99 * s.cy)};
    InvalidateRect(r, true);
}

void CNcmaCurveDialog::OnPaint(fw::DC& dc) { DrawPlot(dc, GetClientSize()); }

} // namespace connection
