#include "report/ScaleBar.h"

#include "framework/core/Format.h"
#include "framework/gfx/DC.h"
#include "report/ReportLook.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace report {

namespace {

// Numbers closer than this run into each other on paper (a point).
constexpr int kTouching = 20;
// The room a chosen step leaves between its numbers: half a letter.
constexpr int kApart = 100;
constexpr int kMostSteps = 6;

int Twip(double v) { return fw::ToCoord(v); }

// The bars of the printed report: n units, a number every `step`, cells of
// `cell`, the numbers `shift` units left of their marks and the unit at
// `unitAt` units.
ScaleBarPlan ClassicBar(double height, double s, std::string_view unit)
{
    int n = 6, step = 2, unitAt = 6, shift = 0;
    double cell = 1;
    if (height >= 30) {
        n = 30, step = 5, unitAt = 32, shift = -1, cell = 5;
    } else if (height > 9) {
        n = 10, unitAt = 11;
    }
    ScaleBarPlan plan;
    for (int k = 0; k <= n; k += step) plan.numbers.push_back({Twip(kScaleBarLeft + (k + shift) * s), std::to_string(k)});
    plan.unit = {Twip(kScaleBarLeft + unitAt * s + 120), std::string(unit)};
    plan.cell = cell;
    plan.length = n;
    return plan;
}

// Whether the numbers and the unit stand apart by `gap` and everything
// stays between the page's left edge and the drawing's right one.
bool Fits(const ScaleBarPlan& plan, double s, int gap, const std::function<int(std::string_view)>& width)
{
    int right = -1000000;
    for (const ScaleBarText& t : plan.numbers) {
        if (t.x < right + gap || t.x < 0) return false;
        right = t.x + width(t.text);
    }
    if (plan.unit.x < right + gap) return false;
    return plan.unit.x + width(plan.unit.text) <= kScaleBarRight && kScaleBarLeft + plan.length * s <= kScaleBarRight;
}

std::string Number(double value, int decimals)
{
    return decimals == 0 ? fw::Format("%.0f", value) : fw::Format("%.*f", decimals, value);
}

// The least step of 1, 2 or 5 times a power of ten whose numbers stand
// apart, over as many steps as the drawing holds.
ScaleBarPlan SteppedBar(double s, std::string_view unit, const std::function<int(std::string_view)>& width)
{
    for (int power = -3; power <= 9; ++power)
        for (int mantissa : {1, 2, 5}) {
            const double step = mantissa * std::pow(10.0, power);
            const int decimals = power < 0 ? -power : 0;
            int widest = 0;
            for (int k = 0; k <= kMostSteps; ++k) widest = std::max(widest, width(Number(k * step, decimals)));
            if (step * s < widest + kApart) continue;
            for (int n = kMostSteps; n >= 1; --n) {
                ScaleBarPlan plan;
                for (int k = 0; k <= n; ++k)
                    plan.numbers.push_back({Twip(kScaleBarLeft + k * step * s), Number(k * step, decimals)});
                const ScaleBarText& last = plan.numbers.back();
                plan.unit = {std::max(Twip(kScaleBarLeft + n * step * s + 120), last.x + width(last.text) + kApart),
                             std::string(unit)};
                plan.cell = mantissa == 2 ? step / 2 : step;
                plan.length = n * step;
                if (Fits(plan, s, kApart, width)) return plan;
            }
        }
    return {};
}

} // namespace

ScaleBarPlan PlanScaleBar(double height, double s, std::string_view unit,
                          const std::function<int(std::string_view)>& width)
{
    ScaleBarPlan plan = ClassicBar(height, s, unit);
    if (!std::isfinite(s) || s <= 0 || Fits(plan, s, kTouching, width)) return plan;
    ScaleBarPlan stepped = SteppedBar(s, unit, width);
    return stepped.numbers.empty() ? plan : stepped;
}

void DrawScaleBar(fw::DC& dc, double height, double s, bool imperial,
                  const std::function<void(int, std::string_view)>& text)
{
    const ScaleBarPlan plan =
        PlanScaleBar(height, s, imperial ? "[ft]" : "[m]", [&](std::string_view t) { return dc.GetTextExtent(t).cx; });
    for (const ScaleBarText& t : plan.numbers) text(t.x, t.text);
    text(plan.unit.x, plan.unit.text);

    // Cells alternating between the lower and the upper row of the bar.
    const fw::Brush grey = fw::Brush::SolidBrush(fw::RGB(0xC0, 0xC0, 0xC0));
    const int cells = static_cast<int>(std::lround(plan.length / plan.cell));
    for (int c = 0; c < cells; ++c) {
        const int left = Twip(kScaleBarLeft + c * plan.cell * s), right = Twip(kScaleBarLeft + (c + 1) * plan.cell * s);
        if (c % 2 == 0) dc.FillRect(fw::Rect{left, -13940, right, -14000}, grey);
        else dc.FillRect(fw::Rect{left, -13880, right, -13940}, grey);
    }
    dc.SelectPen(SolidPen(2));
    const int right = Twip(kScaleBarLeft + plan.length * s);
    const fw::Point outline[] = {{kScaleBarLeft, -14000}, {right, -14000}, {right, -13880}, {kScaleBarLeft, -13880},
                                 {kScaleBarLeft, -14000}};
    dc.Polyline(outline);
}

} // namespace report
