#include "input/terrain/TerrainSection.h"

#include "framework/core/Format.h"
#include "state/CQzApp.h"
#include "state/Codes.h"
#include "state/Units.h"

#include <algorithm>
#include <cmath>

namespace {

double Tan(double degrees) { return std::tan(degrees * kDegToRadFine); }

// Run and rise of a backslope of angle beta (degrees) and rise s; a slope
// of 2 degrees or less is drawn flat.
void Backslope(double beta, double rise, WallOutline& o)
{
    if (beta > 2.0) {
        o.m_outlineSlopeRise = rise;
        o.m_outlineSlopeLength = rise / Tan(beta);
    } else {
        o.m_outlineSlopeRise = 0.0;
        o.m_outlineSlopeLength = 0.0;
    }
}

// The rise of the bench at the upper face of superimposed walls.
double BenchRise(const CQzApp& app, double f)
{
    return std::min(f * app.m_superOffset * Tan(app.m_superBackslope2), f * app.m_superBackslopeRise2);
}

} // namespace

TerrainWallKind TerrainWallKindOf(const CQzApp& app)
{
    if (app.m_geometryKind == GEOMETRY_SIMPLE) return TerrainWallKind::Simple;
    switch (app.m_structureKind) {
    case STRUCTURE_BRIDGE_ABUTMENT: return TerrainWallKind::Abutment;
    case STRUCTURE_SUPERIMPOSED: return TerrainWallKind::Superimposed;
    case STRUCTURE_TRAPEZOIDAL: return TerrainWallKind::Trapezoidal;
    default: return TerrainWallKind::BackToBack;
    }
}

WallOutline InitialDataOutline(const CQzApp& app, double f)
{
    WallOutline o;
    const double e = f * app.m_embedment;
    switch (TerrainWallKindOf(app)) {
    case TerrainWallKind::Simple:
        o.m_outlineHeight = f * app.m_wallHeight;
        o.m_outlineSetback = Tan(app.m_batter) * (e + o.m_outlineHeight);
        Backslope(app.m_backslope, f * app.m_backslopeRise, o);
        break;
    case TerrainWallKind::Abutment:
        o.m_outlineHeight = f * app.m_abutH;
        break;
    case TerrainWallKind::Superimposed:
        o.m_outlineHeight = f * app.m_superH1 + f * app.m_superH2 + BenchRise(app, f);
        Backslope(app.m_superBackslope1, f * app.m_superBackslopeRise1, o);
        break;
    case TerrainWallKind::Trapezoidal:
        o.m_outlineHeight = f * app.m_trapH;
        o.m_outlineSetback = Tan(app.m_trapBatter) * (e + o.m_outlineHeight);
        Backslope(app.m_trapBackslope, f * app.m_trapBackslopeRise, o);
        break;
    case TerrainWallKind::BackToBack:
        o.m_outlineHeight = f * app.m_b2bH;
        o.m_outlineSetback = Tan(app.m_b2bBatter) * (e + o.m_outlineHeight);
        Backslope(app.m_b2bBackslope, f * app.m_b2bBackslopeRise, o);
        break;
    }
    return o;
}

WallOutline TerrainWindowOutline(const CQzApp& app)
{
    WallOutline o;
    double batter = 0.0;
    // Height (m), batter and backslope (degrees) and rise (m) of a kind.
    auto take = [&](double height, double kindBatter, double beta, double rise) {
        o.m_outlineHeight = height;
        batter = kindBatter;
        Backslope(beta, rise, o);
    };
    switch (TerrainWallKindOf(app)) {
    case TerrainWallKind::Simple:
        take(app.m_wallHeight, app.m_batter, app.m_backslope, app.m_backslopeRise);
        break;
    case TerrainWallKind::Abutment:
        take(app.m_abutH, app.m_abutBatter, app.m_abutBackslope, app.m_abutBackslopeRise);
        break;
    case TerrainWallKind::Superimposed:
        take(app.m_superH1 + app.m_superH2 + BenchRise(app, 1.0), app.m_superBatter, app.m_superBackslope1,
             app.m_superBackslopeRise1);
        break;
    case TerrainWallKind::Trapezoidal:
        take(app.m_trapH, app.m_trapBatter, app.m_trapBackslope, app.m_trapBackslopeRise);
        break;
    case TerrainWallKind::BackToBack:
        o.m_outlineHeight = app.m_b2bH;
        batter = app.m_b2bBatter;
        break;
    }
    o.m_outlineSetback = Tan(batter) * (o.m_outlineHeight + app.m_embedment);
    return o;
}

StructureFigures StructureFiguresOf(const CQzApp& app, double f)
{
    StructureFigures s;
    s.kind = TerrainWallKindOf(app);
    s.embedment = app.m_embedment * f;

    // The bench between superimposed walls: sloped from the top of the lower
    // wall until it reaches S2 or the upper face, level after that.
    s.benchOffset = app.m_superOffset * f;
    const double t = Tan(app.m_superBackslope2);
    const double s2 = app.m_superBackslopeRise2 * f;
    if (t * s.benchOffset < s2) {
        s.benchRise = t * s.benchOffset;
        s.benchSlopeRun = s.benchOffset;
        s.benchSlopeRise = s.benchRise;
    } else {
        s.benchRise = s2;
        if (app.m_superBackslope2 < 0.01) {
            s.benchSlopeRun = 0.0;
            s.benchSlopeRise = 0.0;
        } else {
            s.benchSlopeRun = s2 / t;
            s.benchSlopeRise = s.benchRise;
        }
    }
    s.upperEmbedment = app.m_embedmentE1 * f;

    switch (s.kind) {
    case TerrainWallKind::Abutment:
        s.stepWidth = app.m_abutD * f;
        s.stepHeight = app.m_abutHPrime * f;
        break;
    case TerrainWallKind::Superimposed:
        s.upperWallH = app.m_superH1 * f;
        s.lowerWallH = app.m_superH2 * f;
        s.stepWidth = app.m_superOffset * f;
        break;
    case TerrainWallKind::BackToBack: s.b2bDistance = app.m_b2bDistanceW * f; break;
    default: break;
    }
    return s;
}

ToeAndCrest FindToeAndCrest(std::span<const double, kTerrainPoints> x, std::span<const double, kTerrainPoints> y,
                            double toeX, const WallOutline& outline, const StructureFigures& figures, int startCrest)
{
    constexpr int last = kTerrainPoints - 1;
    ToeAndCrest r;
    for (int i = 0; i <= last; ++i)
        if (x[i] <= toeX) r.toePoint = i;

    // The wall base on the segment after the toe point; past the last
    // point, on the last segment.
    const int a = std::min(r.toePoint, last - 1);
    const double dx = x[a + 1] - x[a];
    r.toeY = dx != 0.0 ? y[a] + (toeX - x[a]) * (y[a + 1] - y[a]) / dx : y[r.toePoint];

    r.crestLevel = r.toeY + outline.m_outlineHeight + figures.embedment + outline.m_outlineSlopeRise +
                   figures.stepHeight;
    const double q = r.crestLevel;

    int k = std::clamp(startCrest, 0, last);
    int state = 0;
    for (int i = 0; i <= last; ++i) {
        if (state < 2 && y[i] < q) {
            k = i;
            state = 1;
        }
        if (state >= 1 && y[i] > q && i > r.toePoint) state = 2;
        if (y[i] > q) r.surfaceAboveCrest = true;
    }
    // Back-to-back walls close their fill at the second wall: the crest is
    // the last point before it.
    if (figures.kind == TerrainWallKind::BackToBack) {
        for (int i = 0; i <= last; ++i)
            if (x[i] < toeX + figures.b2bDistance) k = i;
    }
    r.crestPoint = k;

    double along = 0.0;
    if (k < last && y[k + 1] != y[k]) along = (q - y[k]) * (x[k + 1] - x[k]) / (y[k + 1] - y[k]);
    r.crestX = x[k] + along;
    return r;
}

void SeparateEqualX(std::span<double, kTerrainPoints> x, double maxX)
{
    constexpr int last = kTerrainPoints - 1;
    bool moved[kTerrainPoints] = {};
    double previous = x[0]; // the predecessor as it was entered
    for (int i = 1; i <= last; ++i) {
        const double entered = x[i];
        // Two points the table shows at one X are at one X, whatever
        // digits lie under the two decimals (kept from the file, or typed).
        const bool equal = fw::ShownNumber(entered, kTerrainCellDecimals) == fw::ShownNumber(previous, kTerrainCellDecimals);
        previous = entered;
        if (equal) {
            moved[i] = x[i] <= maxX; // a point beyond the range already is the range check's
            x[i] = x[i - 1] + 0.001;
        }
    }
    // A run pushed past the range ends at its edge and steps back from there.
    for (int i = last; i >= 1; --i) {
        if (!moved[i] || x[i] <= maxX) continue;
        x[i] = maxX;
        for (int j = i - 1; j >= 0 && x[j] > x[j + 1] - 0.001; --j) x[j] = x[j + 1] - 0.001;
        break;
    }
}
