/*
 * Turns the stored design results into the values the pullout screens display, without changing
 * the design state. PulloutRows gets the unit factors once, builds a static and a seismic set of
 * lengths for each layer and picks the set its view calls for. The factor and live-load functions
 * branch on the design method, geometry and structure kind. The sketch functions form a pair:
 * PulloutSketchTransform fixes origin and scale, and PulloutReadout inverts that transform to turn
 * a pointer position back into lengths.
 */
#include "results/pullout/PulloutRows.h"

#include "framework/core/Format.h"
#include "results/ResultRules.h"
#include "state/CQzApp.h"
#include "state/Units.h"

#include <algorithm>
#include <cmath>

namespace results::pullout {

namespace {

constexpr double kPi = 3.1415926535;
// Compared strictly and in stored units, before any conversion, so a load of exactly 0.001 counts
// as none.
constexpr double kLiveLoadThreshold = 0.001;

// A negative count becomes 0, which keeps the size_t cast in PulloutRows from wrapping to a huge
// size.
int LayerCount(const CQzApp& app) { return std::clamp(app.m_layoutLayerCount, 0, 100); }

// Reads the layer arrays at i without a range check, so the caller must pass a valid layer index.
PulloutLengths Lengths(const CQzApp& app, int i, const PulloutUnits& u, bool seismic)
{
    const double f = u.length;
    PulloutLengths s;
    if (seismic) {
        s.tmax = app.m_seisIntValueC[i] * u.force;
        s.tmd = app.m_tmdPulloutAnalysis[i] * u.force;
    } else {
        s.tmax = app.m_tmaxPulloutDesign[i] * u.force;
    }
    const double calc = seismic ? app.m_pulloutLeRequiredSeismic[i] : app.m_pulloutLeRequiredStatic[i];
    s.calculatedLe = calc * f;
    s.minimumLe = app.m_minLe * f;
    // The choice is made in stored units and converted afterwards, so it does not depend on the
    // unit system. With a minimum of 1.0 m, a calculated 0.7 m gives 1.0 m and a calculated 1.4 m
    // stays 1.4 m.
    s.le = calc > app.m_minLe ? calc * f : app.m_minLe * f;
    s.la = app.m_layerFailureX[i] * f - app.m_layerFaceX[i] * f;
    s.total = s.le + s.la;
    return s;
}

bool AnyAbove(const double (&v)[3])
{
    return v[0] > kLiveLoadThreshold || v[1] > kLiveLoadThreshold || v[2] > kLiveLoadThreshold;
}

} // namespace

PulloutUnits PulloutUnitsOf(const CQzApp& app)
{
    // Any nonzero unit system counts as imperial. The force factor is the one per unit length,
    // because the tensions are per unit of wall length.
    const UnitFactors f = UnitFactorsFor(app.m_unitSystem != 0 ? UNITS_IMPERIAL : UNITS_SI);
    return {f.length, f.forcePerLength};
}

double GeosyntheticRc(const CQzApp& app, int i)
{
    const bool design = app.m_mode == MODE_DESIGN;
    if (design && (app.m_spacingOption == 0 || app.m_spacingOption == 1)) return app.m_geosynRc[0];
    const int t = design ? app.m_geoLayerType[i] : app.m_geoLayerTypeAnl[i];
    const double (&rc)[5] = design ? app.m_geosynRc : app.m_geosynRcAnl;
    // The range test keeps the index inside the five entries: type 2 reads rc[1], while 0, a
    // negative type or 7 reads rc[4].
    return t >= 1 && t <= 4 ? rc[t - 1] : rc[4];
}

PulloutLengths StaticLengths(const CQzApp& app, int i, const PulloutUnits& u) { return Lengths(app, i, u, false); }
PulloutLengths SeismicLengths(const CQzApp& app, int i, const PulloutUnits& u) { return Lengths(app, i, u, true); }

std::vector<PulloutRow> PulloutRows(const CQzApp& app, PulloutView view, bool metal)
{
    const PulloutUnits u = PulloutUnitsOf(app);
    const int n = LayerCount(app);
    std::vector<PulloutRow> rows(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        PulloutRow& r = rows[static_cast<size_t>(i)];
        r.elevation = app.m_layoutElevation[i] * u.length;
        if (metal) {
            r.rc = app.m_layerRc[i];
            r.sh = app.m_layerSh[i] * u.length;
        } else {
            r.rc = GeosyntheticRc(app, i);
            r.fStar = app.m_layerFStar[i] * std::tan(app.m_phiReinforced * kPi / 180.0);
        }
        // Both sets are built for each view because the prevailing view has to compare them.
        const PulloutLengths st = StaticLengths(app, i, u);
        const PulloutLengths se = SeismicLengths(app, i, u);
        switch (view) {
        case PulloutView::Static: r.shown = st; break;
        case PulloutView::Seismic: r.shown = se; r.seismicShown = true; break;
        case PulloutView::Prevailing:
            // A tie goes to the seismic set.
            r.seismicShown = !(se.total < st.total);
            // Both sets share the same La, so Le decides. If both calculated lengths lie below the
            // minimum, the totals are equal and the seismic set is shown.
            r.shown = r.seismicShown ? se : st;
            break;
        }
    }
    return rows;
}

double PulloutRequiredValue(const CQzApp& app)
{
    return IsLrfdMethod(app.m_designMethod) ? app.m_cdrPullout : app.m_fsPullout;
}

double PulloutSeismicPercent(const CQzApp& app)
{
    return IsLrfdMethod(app.m_designMethod) ? 100.0 : app.m_seismicFsPulloutPercent;
}

bool PulloutHasLiveLoad(const CQzApp& app)
{
    const auto above = [](double v) { return v > kLiveLoadThreshold; };
    if (app.m_geometryKind == GEOMETRY_SIMPLE) {
        return above(app.m_liveSurcharge) || (app.m_hasStripLoad == 1 && AnyAbove(app.m_stripPvLive)) ||
               (app.m_hasIsolatedLoad == 1 && AnyAbove(app.m_isoPvLive));
    }
    if (app.m_structureKind == STRUCTURE_BRIDGE_ABUTMENT)
        return above(app.m_abutLiveSurcharge) || (app.m_abutHasVerticalLoad == 1 && above(app.m_abutPvLive));
    // Back-to-back walls are the starting case, overwritten below for superimposed and trapezoidal
    // walls. The flags differ by structure, but the strip and isolated load arrays are shared.
    double surcharge = app.m_b2bLiveSurcharge;
    int strip = app.m_b2bHasStripLoad, isolated = app.m_b2bHasIsolatedLoad;
    if (app.m_structureKind == STRUCTURE_SUPERIMPOSED) {
        surcharge = app.m_superLiveSurcharge;
        strip = app.m_superHasStripLoad;
        isolated = app.m_superHasIsolatedLoad;
    } else if (app.m_structureKind == STRUCTURE_TRAPEZOIDAL) {
        surcharge = app.m_trapLiveSurcharge;
        strip = app.m_trapHasStripLoad;
        isolated = app.m_trapHasIsolatedLoad;
    }
    return above(surcharge) || (strip == 1 && AnyAbove(app.m_stripPvLive)) ||
           (isolated == 1 && AnyAbove(app.m_isoPvLive));
}

double PulloutSketchWallHeight(const CQzApp& app)
{
    if (app.m_geometryKind == GEOMETRY_SIMPLE) return app.m_wallHeight;
    switch (app.m_structureKind) {
    case STRUCTURE_BRIDGE_ABUTMENT: return app.m_abutH;
    case STRUCTURE_SUPERIMPOSED:
        // Both walls and the rise of the ground between them at the upper face.
        return app.m_superH1 + app.m_superH2 +
               std::min(app.m_superOffset * std::tan(app.m_superBackslope2 * 3.1415926535 / 180.0),
                        app.m_superBackslopeRise2);
    case STRUCTURE_TRAPEZOIDAL: return app.m_trapH;
    default: return app.m_b2bH;
    }
}

SketchTransform PulloutSketchTransform(int clientWidth, int clientHeight, double embedmentDisplay,
                                       double wallHeightDisplay, double originYShare, double heightShare)
{
    SketchTransform t;
    t.x0 = 0.6 * clientWidth;
    t.y0 = originYShare * clientHeight;
    // Pixels per display length. A client height of 600, a share of 0.2 and a total height of 6
    // give 120 / 6 = 20.
    const double s = QuotientOr(heightShare * clientHeight, embedmentDisplay + wallHeightDisplay, 0.0);
    t.scale = s;
    t.valid = s > 0.0;
    return t;
}

ReadoutTexts PulloutReadout(const SketchTransform& t, int clientWidth, int clientHeight, int x, int y, bool imperial)
{
    const int left = static_cast<int>(0.4 * clientWidth);
    const int bottom = static_cast<int>(0.75 * clientHeight);
    // The valid test also keeps LengthX and LengthY from dividing by a zero scale. Positions left
    // of the toe but right of the 0.4 line read as negative X: with x0 = 480 and scale 20, pixel
    // 400 gives -4.00.
    if (!t.valid || !(x > left && x < clientWidth && y > 0 && y < bottom)) return {"X = N/A", "Y = N/A"};
    const char* unit = imperial ? " ft." : " m.";
    return {"X = " + fw::Format("%.2f", t.LengthX(x)) + unit, "Y = " + fw::Format("%.2f", t.LengthY(y)) + unit};
}

} // namespace results::pullout
