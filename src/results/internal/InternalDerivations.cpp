/*
 * Turns the stored results of internal stability into what the screens show: grid rows, layer
 * details, connection texts and the input of the actual-value chart. The row functions take the
 * layers in turn, choose the stored arrays by method, view and opening screen, convert them with
 * the unit factors and format them, with "N/A" where a value cannot be formed. The detail
 * functions make a similar choice for one layer, and PutDetailArgs passes the result to the
 * dialog. The application state is only read, so its result arrays must be filled beforehand. Cell
 * order is a contract with the headings of the screens.
 */
#include "results/internal/InternalDerivations.h"

#include "engine/InternalLoadFactors.h"
#include "framework/core/Format.h"
#include "framework/ui/DialogRegistry.h"
#include "results/ConnectionRequirements.h"
#include "results/LayerStiffness.h"
#include "results/ResultRules.h"
#include "results/internal/InternalCharts.h"
#include "state/CQzApp.h"

#include <algorithm>
#include <cmath>

namespace internal {

namespace {

// The result screens' own degree factor for the rise over the upper wall.
constexpr double kScreenDegToRad = 0.0174532925194444;

// The clamp keeps a bad stored count from driving the loops. At the cap of 100 the rows still read
// tributary bound i + 1, so that array needs 101 entries.
int LayerCount(const CQzApp& app) { return std::clamp(app.m_layoutLayerCount, 0, 100); }

// A layer's detail with its place: the layer, the count, the wall height, the number shown.
LayerDetail DetailOf(const CQzApp& app, int i, double wallHeight)
{
    LayerDetail d;
    d.layer = i;
    d.layerCount = LayerCount(app);
    d.wallHeight = wallHeight;
    // Layers are indexed from 0 but numbered from 1: index 0 reads "1".
    d.layerText = fw::Format("%d", i + 1);
    return d;
}

std::string Fixed(double v, const char* fmt = "%.2f")
{
    // A quotient that came out as NaN or infinity reads as not applicable instead of as a printed
    // NaN. The format must take exactly one double.
    return std::isfinite(v) ? fw::Format(fmt, v) : std::string(results::kNotApplicableText);
}

// With equal or optimal single-type spacing there is one reinforcement type for the whole wall, so
// the callers read slot 0 and do not consult the layer types.
bool SingleType(const CQzApp& app)
{
    return app.m_spacingOption == SPACING_EQUAL_SINGLE || app.m_spacingOption == SPACING_OPTIMAL_SINGLE;
}

} // namespace

// The range test relies on the method constants being consecutive. A method added between the two
// ends counts as a CDR method and gets 1.0 as its prescribed value and 100 percent for seismic.
bool IsCdrMethod(int method) { return method >= METHOD_AASHTO_2007 && method <= METHOD_STIFFNESS_2020; }

// L is the length factor of the display units, and it is applied to each stored length. Simple
// geometry has one height; otherwise the structure kind picks the field, and a kind not listed
// reads the m_b2bH height.
double WallHeightShown(const CQzApp& app, double L)
{
    if (app.m_geometryKind == GEOMETRY_SIMPLE) return app.m_wallHeight * L;
    switch (app.m_structureKind) {
    case STRUCTURE_BRIDGE_ABUTMENT: return app.m_abutH * L;
    case STRUCTURE_TRAPEZOIDAL: return app.m_trapH * L;
    case STRUCTURE_SUPERIMPOSED: {
        const double offset = app.m_superOffset * L;
        const double limit = app.m_superBackslopeRise2 * L;
        // The backslope climbs over the offset until it reaches its given rise. At 45 degrees with
        // an offset of 4 the slope gives 4, so a limit of 3 yields 3 and a limit of 5 yields 4.
        // Offset and limit are both converted first so that the comparison is in one unit.
        const double slopeRise = std::tan(app.m_superBackslope2 * kScreenDegToRad) * offset;
        const double rise = slopeRise < limit ? slopeRise : limit;
        return (app.m_superH1 + app.m_superH2) * L + rise;
    }
    default: return app.m_b2bH * L;
    }
}

// Types 1 to 4 map to slots 0 to 3. Type 5 and any value out of range, such as 0, share slot 4, so
// the index stays within five entries.
int TypeSlot(int t) { return t >= 1 && t <= 4 ? t - 1 : 4; }

// The design layout has its own layer types and coverage ratios; AnalysisRc reads the separate
// analysis set. Mixing the two would show one mode's input with the other mode's results.
double DesignRc(const CQzApp& app, int i)
{
    if (SingleType(app)) return app.m_geosynRc[0];
    return app.m_geosynRc[TypeSlot(app.m_geoLayerType[i])];
}

double AnalysisRc(const CQzApp& app, int i)
{
    // A coverage ratio entered per elevation takes precedence over the one of the layer's type.
    if (app.m_rcPerElevation == 1) return app.m_layerRcInput[i];
    return app.m_geosynRcAnl[TypeSlot(app.m_geoLayerTypeAnl[i])];
}

// CDR methods compare against 1.0, while the others use the overall safety factor entered for the
// type. This is the static value; callers scale it by SeismicOverallPercent for the seismic view.
double DesignPrescribed(const CQzApp& app, int i)
{
    if (IsCdrMethod(app.m_designMethod)) return 1.0;
    return SingleType(app) ? app.m_geosynFs[0] : app.m_geosynFs[TypeSlot(app.m_geoLayerType[i])];
}

// The reduction applies only to safety factors: 1.5 at 75 percent becomes 1.125, while a CDR of
// 1.0 stays 1.0.
double SeismicOverallPercent(const CQzApp& app)
{
    return IsCdrMethod(app.m_designMethod) ? 100.0 : app.m_seismicFsOverallPercent;
}

bool StrengthPasses(double prescribed, double actual)
{
    // A value that is no number compares false, as the check always did.
    if (std::isnan(actual)) return false;
    // The arguments change places here: RatioMeets takes the actual value first, this function the
    // prescribed one.
    return results::RatioMeets(actual, prescribed, 0.0);
}

// Gives the factor that turns the static strength into the seismic one. With resistance factors of
// 0.9 static and 1.2 seismic it is 1.333, so a strength of 30 becomes 40. On false the ratio may
// be unchanged or not finite, so callers must test the result before they show a strength.
bool GeosynSeismicStrengthRatio(const CQzApp& app, double& ratio)
{
    if (!IsCdrMethod(app.m_designMethod)) {
        ratio = 1.0;
        return true;
    }
    if (!results::IsUsableLimit(app.m_rfTensionGeosynStatic) || !std::isfinite(app.m_rfTensionGeosynSeismic))
        return false;
    ratio = app.m_rfTensionGeosynSeismic / app.m_rfTensionGeosynStatic;
    return std::isfinite(ratio);
}

double ActualStatic(const CQzApp& app, int i)
{
    // Only METHOD_AASHTO_2017 keeps its static result in the factored array; every other method
    // reads the plain static one.
    return app.m_designMethod == METHOD_AASHTO_2017 ? app.m_intRatioFactored[i] : app.m_intRatioStatic[i];
}

// The two newest methods rebuild the value from an unfactored or nominal Tmax times the EQ load
// factor, whichever screen opened the view. For the rest, 2 selects the design array and any other
// number the first seismic array.
double DesignSeismicTmax(const CQzApp& app, int i, int openedFrom)
{
    if (app.m_designMethod == METHOD_AASHTO_2017) return app.m_tmaxUnfactoredPass[i] * app.m_lfEqInternal;
    if (app.m_designMethod == METHOD_STIFFNESS_2020) return app.m_intTmaxNominal[i] * app.m_lfEqInternal;
    return openedFrom == 2 ? app.m_tmaxDesignSeis[i] : app.m_seisIntValueA[i];
}

// Tmd and the actual ratio follow the opening alone, with no exception by method. Both must be
// asked with the same openedFrom, or a row would join the load of one calculation to the ratio of
// another.
double DesignSeismicTmd(const CQzApp& app, int i, int openedFrom)
{
    return openedFrom == 2 ? app.m_tmdDesign[i] : app.m_tmdAnalysis[i];
}

double DesignSeismicActual(const CQzApp& app, int i, int openedFrom)
{
    return openedFrom == 2 ? app.m_strengthCdrSeismicDesign[i] : app.m_strengthCdrSeismicAnalysis[i];
}

// Without the EQ factor, METHOD_AASHTO_2017 returns its bare unfactored value, but the stiffness
// method falls through to the stored seismic array. The flag therefore changes the source there,
// not merely a multiplier.
double AnalysisSeismicTmax(const CQzApp& app, int i, bool withEqFactor)
{
    if (app.m_designMethod == METHOD_AASHTO_2017)
        return app.m_tmaxUnfactoredPass[i] * (withEqFactor ? app.m_lfEqInternal : 1.0);
    if (app.m_designMethod == METHOD_STIFFNESS_2020 && withEqFactor)
        return app.m_intTmaxNominal[i] * app.m_lfEqInternal;
    return app.m_seisIntValueB[i];
}

// While m_ncmaActive is set, the load comes from the NCMA arrays. AnalysisSeismicActual switches
// on the same flag, which keeps the load and its ratio from the same calculation.
double AnalysisSeismicTmd(const CQzApp& app, int i)
{
    return app.m_ncmaActive != 0 ? app.m_seisDynIncrement[i] : app.m_tmdAnalysis[i];
}

double AnalysisSeismicActual(const CQzApp& app, int i)
{
    return app.m_ncmaActive != 0 ? app.m_seisStrengthRatio[i] : app.m_strengthCdrSeismicAnalysis[i];
}

// The live-load remark goes on a line of its own. An option that matches none of the three leaves
// the heading as it was given.
std::string TmaxHeader(const std::string& head, int option)
{
    if (option == LIVE_TMAX_ALL || option == LIVE_TMAX_NOT_PULLOUT) return head + "\n(LL included)";
    if (option == LIVE_TMAX_IGNORED) return head + "\n(LL excluded)";
    return head;
}

// Yields nine cells per layer, with the status beside them. The table flag changes more than the
// look: it shows the strength without Rc, takes the static ratio from one array under every
// method, and reads the design seismic arrays whatever openedFrom says.
std::vector<Row> DesignGeosynRows(const CQzApp& app, const Factors& f, bool seismic, int openedFrom, bool table)
{
    const int n = LayerCount(app);
    const bool lrfd2017 = app.m_designMethod == METHOD_AASHTO_2017 || app.m_designMethod == METHOD_STIFFNESS_2020;
    double strengthRatio = 1.0;
    // The static view stops at the first operand, so the ratio stays 1.0 and the strength is shown
    // unscaled.
    const bool ratioUsable = !seismic || GeosynSeismicStrengthRatio(app, strengthRatio);
    const double percent = SeismicOverallPercent(app);
    std::vector<Row> rows(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const double rc = DesignRc(app, i);
        double strength = app.m_layerLtds[i] * f.forcePerLength;
        // An LTDS of 50 with Rc 0.8 shows as 40 on the screen and as 50 in the table.
        if (lrfd2017 && !table) strength *= rc;
        double prescribed = DesignPrescribed(app, i);
        double tmax = app.m_tmaxDesign[i], tmd = 0.0, actual = ActualStatic(app, i);
        if (table) actual = app.m_intRatioStatic[i];
        // The seismic block replaces the static choices made above. In the static view Tmd keeps
        // its 0.0 and prints as 0.00.
        if (seismic) {
            prescribed *= percent / 100.0;
            tmax = table ? app.m_tmaxDesignSeis[i] : DesignSeismicTmax(app, i, openedFrom);
            tmd = table ? app.m_tmdDesign[i] : DesignSeismicTmd(app, i, openedFrom);
            actual = table ? app.m_strengthCdrSeismicDesign[i] : DesignSeismicActual(app, i, openedFrom);
        }
        Row& r = rows[static_cast<size_t>(i)];
        r.cells = {Fixed(app.m_layoutElevation[i] * f.length),
                   Fixed(app.m_tributaryZ[i] * f.length),
                   Fixed(app.m_tributaryZ[i + 1] * f.length),
                   Fixed(rc),
                   ratioUsable ? Fixed(strength * strengthRatio) : std::string(results::kNotApplicableText),
                   Fixed(tmax * f.forcePerLength),
                   Fixed(tmd * f.forcePerLength),
                   results::LimitText(prescribed, "%.3f"),
                   results::RatioText(actual, "%.3f")};
        // The check uses the raw numbers, not the three-decimal texts in the cells.
        r.status = StrengthPasses(prescribed, actual) ? 1 : 0;
    }
    return rows;
}

// Yields eight cells per layer and no prescribed value or status, since analysis mode reports a
// ratio without judging it here.
std::vector<Row> AnalysisGeosynRows(const CQzApp& app, const Factors& f, bool seismic, bool table)
{
    const int n = LayerCount(app);
    const bool lrfd2017 = app.m_designMethod == METHOD_AASHTO_2017 || app.m_designMethod == METHOD_STIFFNESS_2020;
    double strengthRatio = 1.0;
    const bool ratioUsable = !seismic || GeosynSeismicStrengthRatio(app, strengthRatio);
    std::vector<Row> rows(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const double rc = AnalysisRc(app, i);
        double strength = app.m_layerLtds[i] * f.forcePerLength;
        if (lrfd2017) strength *= rc;
        const bool tooShort = app.m_layerTooShort[i] != 0;
        double tmax = app.m_tmaxAnalysis[i], tmd = 0.0, actual = ActualStatic(app, i);
        if (seismic) {
            // The screen shows Tmax with the EQ load factor; the table asks for it without.
            tmax = AnalysisSeismicTmax(app, i, !table);
            tmd = AnalysisSeismicTmd(app, i);
            actual = AnalysisSeismicActual(app, i);
        }
        // This must follow the seismic block, which would otherwise put a stored ratio back for a
        // layer that is too short to count.
        if (tooShort) actual = 0.0;
        Row& r = rows[static_cast<size_t>(i)];
        r.cells = {Fixed(app.m_layoutElevation[i] * f.length),
                   Fixed(app.m_tributaryZ[i] * f.length),
                   Fixed(app.m_tributaryZ[i + 1] * f.length),
                   Fixed(rc),
                   ratioUsable ? Fixed(strength * strengthRatio) : std::string(results::kNotApplicableText),
                   Fixed(tmax * f.forcePerLength),
                   Fixed(tmd * f.forcePerLength),
                   results::RatioText(actual, "%.3f")};
    }
    return rows;
}

// Works as the geosynthetic ratio does, with the factors of mats or of strips. Any kind other than
// a metal mat takes the strip factors, so it is meant for metal reinforcement only. Factors of
// 0.75 static and 1.0 seismic give 1.333.
bool MetalSeismicStrengthRatio(const CQzApp& app, double& ratio)
{
    if (!IsCdrMethod(app.m_designMethod)) {
        ratio = 1.0;
        return true;
    }
    const bool mats = app.m_reinforcementKind == REINF_METAL_MAT;
    const double st = mats ? app.m_rfTensionMatsStatic : app.m_rfTensionStripsStatic;
    const double se = mats ? app.m_rfTensionMatsSeismic : app.m_rfTensionStripsSeismic;
    if (!results::IsUsableLimit(st) || !std::isfinite(se)) return false;
    ratio = se / st;
    return std::isfinite(ratio);
}

// Works out one layer's numbers in display units, so that DesignMetalRows and DesignMetalDetail
// agree on them. The static view returns early and leaves tmd and strengthUsable as MetalValues
// initialises them.
MetalValues DesignMetalValues(const CQzApp& app, const Factors& f, int i, bool seismic, int openedFrom)
{
    const double F = f.forcePerLength;
    const bool lrfd2017 = app.m_designMethod == METHOD_AASHTO_2017 || app.m_designMethod == METHOD_STIFFNESS_2020;
    MetalValues v;
    v.strength = app.m_layerLtds[i] * F;
    v.tmax = app.m_tmaxDesign[i] * F;
    v.prescribed = app.m_layerSpecCdrStatic[i];
    if (!seismic) {
        // Methods 5 and 6 form the ratio again from the strength and Tmax shown; the older ones
        // show the stored ratio.
        v.actual = lrfd2017 ? results::RatioOrUnbounded(v.strength, v.tmax) : app.m_intRatioStatic[i];
        return v;
    }
    double ratio = 1.0;
    v.strengthUsable = MetalSeismicStrengthRatio(app, ratio);
    v.strength *= ratio;
    // openedFrom is expected to be 1 or 2. The metal functions test for 1 and the geosynthetic
    // ones for 2, so another number would take the design arrays here and the analysis arrays
    // there.
    if (openedFrom == 1) {
        v.tmax = app.m_seisIntValueA[i] * F * app.m_lfEqInternal;
        v.tmd = app.m_tmdAnalysis[i] * F;
    } else {
        // For a stored value of 27 with an EV factor of 1.35 the division below gives 20, which is
        // then multiplied by the EQ factor.
        v.tmax = app.m_tmaxDesignSeis[i] * F;
        // Under method 5 the stored seismic Tmax carries EV; the view shows it with EQ. A zero EV gives no value.
        if (app.m_designMethod == METHOD_AASHTO_2017)
            v.tmax = results::QuotientOr(v.tmax, engine::InternalEvFactor(app), std::nan("")) * app.m_lfEqInternal;
        v.tmd = app.m_tmdDesign[i] * F;
    }
    v.prescribed *= SeismicOverallPercent(app) / 100.0;
    // NaN marks a ratio that has no basis; the rows and the detail turn it into "N/A". Otherwise
    // the strength is set against both loads together: 60 over 30 + 10 gives 1.5.
    if (!v.strengthUsable || !std::isfinite(v.tmax)) v.actual = std::nan("");
    else v.actual = results::RatioOrUnbounded(v.strength, v.tmax + v.tmd);
    return v;
}

std::vector<Row> DesignMetalRows(const CQzApp& app, const Factors& f, bool seismic, int openedFrom)
{
    const int n = LayerCount(app);
    std::vector<Row> rows(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const MetalValues v = DesignMetalValues(app, f, i, seismic, openedFrom);
        // A ratio without a value fails the status as well as reading "N/A", so a missing factor
        // cannot pass as satisfactory.
        const bool actualKnown = std::isfinite(v.actual);
        Row& r = rows[static_cast<size_t>(i)];
        r.cells = {Fixed(app.m_layoutElevation[i] * f.length),
                   Fixed(app.m_tributaryZ[i] * f.length),
                   Fixed(app.m_tributaryZ[i + 1] * f.length),
                   Fixed(app.m_layerRc[i]),
                   Fixed(app.m_layerSh[i] * f.length),
                   v.strengthUsable ? Fixed(v.strength) : std::string(results::kNotApplicableText),
                   Fixed(v.tmax),
                   Fixed(v.tmd),
                   results::LimitText(v.prescribed, "%.3f"),
                   actualKnown ? results::RatioText(v.actual, "%.3f") : std::string(results::kNotApplicableText)};
        r.status = actualKnown && StrengthPasses(v.prescribed, v.actual) ? 1 : 0;
    }
    return rows;
}

LayerDetail DesignMetalDetail(const CQzApp& app, const Factors& f, int i, bool seismic, int openedFrom,
                              double wallHeight)
{
    const MetalValues v = DesignMetalValues(app, f, i, seismic, openedFrom);
    LayerDetail d = DetailOf(app, i, wallHeight);
    // The dialog gets Tmax and Tmd as one sum. Tmax can be NaN when the EV factor is zero, which
    // is why a fallback of 0.0 is handed along.
    d.tmax = results::StoredOr(v.tmax + v.tmd, 0.0);
    d.minimumText = results::LimitText(v.prescribed, "%.3f");
    d.actualText = std::isfinite(v.actual) ? results::RatioText(v.actual, "%.3f") : std::string(results::kNotApplicableText);
    return d;
}

// Unlike TypeSlot, a type outside 1 to 5 is not folded into the last slot but gives 0, which the
// strain check treats as a limit that is not met.
double StiffnessEpsMax(const CQzApp& app, int i)
{
    const int t = app.m_geoLayerTypeAnl[i];
    return t >= 1 && t <= 5 ? app.m_geosynEpsMax[t - 1] : 0.0;
}

// Yields eleven cells in both views so that the columns stay in place. The seismic view has no
// service Tmax, strain or strain limit and writes "N/A" in those three, while the static view
// writes a zero Tmd.
std::vector<Row> StiffnessRows(const CQzApp& app, const Factors& f, bool seismic, bool table)
{
    const int n = LayerCount(app);
    double ratio = 1.0;
    // The ratio is assigned inside the condition. In the static view, or with an unusable static
    // factor, the assignment is skipped and the ratio stays 1.0.
    const bool ratioUsable = !seismic || (results::IsUsableLimit(app.m_rfTensionGeosynStatic) &&
                                          std::isfinite(ratio = app.m_rfTensionGeosynSeismic / app.m_rfTensionGeosynStatic));
    const std::string na = results::kNotApplicableText;
    std::vector<Row> rows(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const double rc = app.m_geosynRcAnl[TypeSlot(app.m_geoLayerTypeAnl[i])];
        const double strength = app.m_layerLtds[i] * f.forcePerLength * rc;
        const double epsMax = StiffnessEpsMax(app, i);
        const double eps = app.m_strainStatic[i];
        const bool tooShort = app.m_layerTooShort[i] != 0;
        Row& r = rows[static_cast<size_t>(i)];
        // Columns count from 1, so 8 is the strain cell, the one whose colour carries the check.
        r.colourCol = 8;
        if (!seismic) {
            // As every result grid judges it: a layer without a stiffness has
            // no strain ("N/A"), and neither that nor a limit of 0 is met.
            const bool strainKnown = results::StrainDefined(app, i);
            // With strain and limit both 2.0 the table shows green and the screen red, because the
            // screen requires the strain to stay below the limit.
            const bool green = strainKnown && results::IsUsableLimit(epsMax) && (table ? epsMax >= eps : epsMax > eps);
            r.colour = green ? Row::Colour::DarkGreen : Row::Colour::Red;
            r.cells = {Fixed(app.m_layoutElevation[i] * f.length), Fixed(app.m_tributaryZ[i] * f.length),
                       Fixed(app.m_tributaryZ[i + 1] * f.length), Fixed(rc), Fixed(strength),
                       Fixed(app.m_tmaxAnalysis[i] * f.forcePerLength),
                       Fixed(app.m_tmaxAnalysisFirstPass[i] * f.forcePerLength), strainKnown ? Fixed(eps, "%.3f") : na,
                       Fixed(epsMax, "%.3f"), Fixed(0.0),
                       tooShort ? Fixed(0.0, "%.3f") : results::RatioText(app.m_intRatioStatic[i], "%.3f")};
        } else {
            r.colour = Row::Colour::Black;
            // The table shows the nominal Tmax, in keeping with its seismic heading; the screen
            // multiplies it by the EQ load factor.
            const double tmax = app.m_intTmaxNominal[i] * f.forcePerLength * (table ? 1.0 : app.m_lfEqInternal);
            r.cells = {Fixed(app.m_layoutElevation[i] * f.length), Fixed(app.m_tributaryZ[i] * f.length),
                       Fixed(app.m_tributaryZ[i + 1] * f.length), Fixed(rc),
                       ratioUsable ? Fixed(strength * ratio) : na, Fixed(tmax), na, na, na,
                       Fixed(app.m_tmdAnalysis[i] * f.forcePerLength),
                       tooShort ? Fixed(0.0, "%.3f") : results::RatioText(app.m_strengthCdrSeismicAnalysis[i], "%.3f")};
        }
    }
    return rows;
}

// Takes no view flag and reads static values alone, because the stiffness screens open a detail
// only from the static view. A layer that is too short reads "N/A" here, although its row shows
// 0.000.
LayerDetail StiffnessDetail(const CQzApp& app, const Factors& f, int i, double wallHeight)
{
    LayerDetail d = DetailOf(app, i, wallHeight);
    d.minimumText = results::kNotApplicableText;
    d.tmax = app.m_tmaxAnalysis[i] * f.forcePerLength;
    d.actualText = app.m_layerTooShort[i] != 0 ? results::kNotApplicableText
                                               : results::RatioText(app.m_intRatioStatic[i], "%.3f");
    return d;
}

namespace {

// The seismic over the static tension resistance factor of the layer's kind
// (geosynthetics only where `withGeosyn`); false when it has no value.
bool KindStrengthRatio(const CQzApp& app, bool withGeosyn, double& ratio)
{
    // The neutral value is set first, so the paths that return true early leave a usable ratio of
    // 1.0.
    ratio = 1.0;
    double st = 1.0, se = 1.0;
    switch (app.m_reinforcementKind) {
    case REINF_METAL_MAT: st = app.m_rfTensionMatsStatic; se = app.m_rfTensionMatsSeismic; break;
    case REINF_METAL_STRIP: st = app.m_rfTensionStripsStatic; se = app.m_rfTensionStripsSeismic; break;
    case REINF_GEOGRID:
    case REINF_GEOTEXTILE:
        // Without the flag a geosynthetic layer counts as having a ratio of 1.0, and its factors
        // are not even checked.
        if (!withGeosyn) return true;
        st = app.m_rfTensionGeosynStatic;
        se = app.m_rfTensionGeosynSeismic;
        break;
    default: return true;
    }
    if (!results::IsUsableLimit(st) || !std::isfinite(se)) return false;
    ratio = se / st;
    return std::isfinite(ratio);
}

std::string RatioCell(bool known, double ratio)
{
    return known ? results::RatioText(ratio, "%.3f") : std::string(results::kNotApplicableText);
}

} // namespace

// Yields ten cells for the screen and nine for the table, which drops the eccentricity column. The
// ratio is formed from the displayed strength and loads where possible, and read from the store
// only in the static view of the older methods.
std::vector<Row> AnalysisMetalRows(const CQzApp& app, const Factors& f, bool seismic, bool table)
{
    const int n = LayerCount(app);
    const double F = f.forcePerLength;
    const int m = app.m_designMethod;
    const bool m56 = m == METHOD_AASHTO_2017 || m == METHOD_STIFFNESS_2020;
    const bool cgm = app.m_internalMethod == INTERNAL_COHERENT_GRAVITY;
    double ratio = 1.0;
    bool ratioUsable = true;
    // The table flag doubles as the switch for geosynthetic factors, so such a layer is scaled in
    // the table only.
    if (seismic && IsCdrMethod(m)) ratioUsable = KindStrengthRatio(app, table, ratio);
    std::vector<Row> rows(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const double strength = app.m_layerLtds[i] * F * ratio;
        double tmax = app.m_tmaxAnalysis[i] * F, tmd = 0.0, e = app.m_cgmLevelValue[i] * f.length;
        if (seismic) {
            // Under METHOD_AASHTO_2017 the coherent gravity method has its own level force, which
            // is used as stored; otherwise the unfactored Tmax receives the EQ factor here. The
            // remaining methods show the stored seismic value without a further factor.
            if (m == METHOD_AASHTO_2017)
                tmax = cgm ? app.m_cgmLevelForce[i] * F : app.m_tmaxUnfactoredPass[i] * F * app.m_lfEqInternal;
            else
                tmax = app.m_seisIntValueB[i] * F;
            tmd = app.m_tmdAnalysis[i] * F;
            // The seismic eccentricities are stored one place further on: layer 0 reads entry 1.
            // The static values above use the layer's own index.
            e = app.m_cgmEccentricity[i + 1] * f.length;
        }
        bool known = ratioUsable;
        double actual = 0.0;
        // A layer that is too short comes first and counts as known, so it shows zero even when
        // the strength ratio is unusable. In the other seismic cases an unusable ratio leads to
        // "N/A".
        if (app.m_layerTooShort[i] != 0) {
            known = true;
            actual = 0.0;
        } else if (seismic || m56) {
            actual = results::RatioOrUnbounded(strength, tmax + tmd);
        } else {
            actual = app.m_intRatioStatic[i];
            known = true;
        }
        Row& r = rows[static_cast<size_t>(i)];
        r.cells = {Fixed(app.m_layoutElevation[i] * f.length), Fixed(app.m_tributaryZ[i] * f.length),
                   Fixed(app.m_tributaryZ[i + 1] * f.length), Fixed(app.m_layerRc[i]),
                   Fixed(app.m_layerSh[i] * f.length),
                   ratioUsable ? Fixed(strength) : std::string(results::kNotApplicableText)};
        // The cells are appended in column order, so the optional one has to go in before Tmax.
        if (!table) r.cells.push_back(Fixed(e, "%.3f"));
        r.cells.push_back(Fixed(tmax));
        r.cells.push_back(Fixed(tmd));
        r.cells.push_back(RatioCell(known, actual));
    }
    return rows;
}

// Builds the ten cells of the metal table in DESIGN mode. It follows DesignMetalValues in outline
// but picks its factors and its static ratio differently, so a change in one does not carry over
// to the other.
std::vector<Row> DesignMetalTableRows(const CQzApp& app, const Factors& f, bool seismic, int openedFrom)
{
    const int n = LayerCount(app);
    const double F = f.forcePerLength;
    const int m = app.m_designMethod;
    double ratio = 1.0;
    bool ratioUsable = true;
    // Only these two methods scale the seismic strength in this table; under the others the ratio
    // stays 1.0 and the strength is the static one.
    if (seismic && (m == METHOD_AASHTO_2007 || m == METHOD_FHWA_NHI_10_024))
        ratioUsable = KindStrengthRatio(app, true, ratio);
    std::vector<Row> rows(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const double strength = app.m_layerLtds[i] * F * ratio;
        double tmax = app.m_tmaxDesign[i] * F, tmd = 0.0, prescribed = app.m_layerSpecCdrStatic[i];
        bool known = true;
        double actual = 0.0;
        if (!seismic) {
            // Method 5 shows the unfactored-pass ratio over EV here and hands the static one to the detail.
            actual = m == METHOD_AASHTO_2017 ? results::QuotientOr(app.m_intRatioSeismicPass[i], engine::InternalEvFactor(app), std::nan(""))
                                             : app.m_intRatioStatic[i];
            known = std::isfinite(actual);
        } else {
            if (openedFrom == 1) {
                tmax = app.m_seisIntValueA[i] * F * app.m_lfEqInternal;
                tmd = app.m_tmdAnalysis[i] * F;
            } else {
                // The division by EV applies under every method here, whereas DesignMetalValues
                // does it for METHOD_AASHTO_2017 alone. A zero EV gives NaN, which the next test
                // turns into an unknown ratio.
                tmax = results::QuotientOr(app.m_tmaxDesignSeis[i] * F, engine::InternalEvFactor(app), std::nan("")) * app.m_lfEqInternal;
                tmd = app.m_tmdDesign[i] * F;
            }
            prescribed *= SeismicOverallPercent(app) / 100.0;
            known = ratioUsable && std::isfinite(tmax);
            if (known) actual = results::RatioOrUnbounded(strength, tmax + tmd);
        }
        Row& r = rows[static_cast<size_t>(i)];
        r.cells = {Fixed(app.m_layoutElevation[i] * f.length), Fixed(app.m_tributaryZ[i] * f.length),
                   Fixed(app.m_tributaryZ[i + 1] * f.length), Fixed(app.m_layerRc[i]),
                   Fixed(app.m_layerSh[i] * f.length),
                   ratioUsable ? Fixed(strength) : std::string(results::kNotApplicableText), Fixed(tmax), Fixed(tmd),
                   results::LimitText(prescribed, "%.3f"), RatioCell(known, actual)};
        // The known flag goes first because an unknown ratio still holds 0.0 in the variable,
        // which must not be judged as a result.
        r.status = known && StrengthPasses(prescribed, actual) ? 1 : 0;
    }
    return rows;
}

// Takes the ratio from the stored arrays, whereas the rows may form it from the loads they show.
// The seismic load is the sum of the stored Tmax and Tmd, converted once.
LayerDetail AnalysisMetalDetail(const CQzApp& app, const Factors& f, int i, bool seismic, double wallHeight)
{
    LayerDetail d = DetailOf(app, i, wallHeight);
    d.minimumText = results::kNotApplicableText;
    d.tmax = (seismic ? app.m_seisIntValueB[i] + app.m_tmdAnalysis[i] : app.m_tmaxAnalysis[i]) * f.forcePerLength;
    d.actualText = app.m_layerTooShort[i] != 0
                       ? std::string(results::kNotApplicableText)
                       : results::RatioText(seismic ? app.m_strengthCdrSeismicAnalysis[i] : app.m_intRatioStatic[i], "%.3f");
    return d;
}

LayerDetail DesignMetalTableDetail(const CQzApp& app, const Factors& f, int i, bool seismic, int openedFrom,
                                   double wallHeight)
{
    LayerDetail d = DetailOf(app, i, wallHeight);
    double prescribed = app.m_layerSpecCdrStatic[i];
    if (!seismic) {
        d.tmax = app.m_tmaxDesign[i] * f.forcePerLength;
        d.actualText = results::RatioText(app.m_intRatioStatic[i], "%.3f");
    } else {
        prescribed *= SeismicOverallPercent(app) / 100.0;
        // The stored Tmax goes into the sum as it is, without the EV and EQ factors applied in the
        // row, so the detail's load can differ from the cells the user clicked.
        d.tmax = (openedFrom == 1 ? app.m_seisIntValueA[i] + app.m_tmdAnalysis[i]
                                  : app.m_tmaxDesignSeis[i] + app.m_tmdDesign[i]) * f.forcePerLength;
        d.actualText = results::RatioText(
            openedFrom == 1 ? app.m_strengthCdrSeismicAnalysis[i] : app.m_strengthCdrSeismicDesign[i], "%.3f");
    }
    d.minimumText = results::LimitText(prescribed, "%.3f");
    return d;
}

// P is the factor for stresses and scales the two stiffness columns only; the PHI factors and
// Dtmax are shown as stored. PHI-fs, PHI-fb and the two global values belong to the whole wall and
// repeat in every row.
std::vector<Row> StiffnessParameterRows(const CQzApp& app, const Factors& f, double P)
{
    const int n = LayerCount(app);
    std::vector<Row> rows(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        // The nominal Tmax is the horizontal stress times the height the layer carries: bounds of
        // 1.2 and 1.8 with a stress of 25 give 0.6 x 25 = 15 before conversion.
        const double height = app.m_tributaryZ[i + 1] - app.m_tributaryZ[i]; // m
        rows[static_cast<size_t>(i)].cells = {
            Fixed(app.m_layoutElevation[i] * f.length), Fixed(app.m_tributaryZ[i] * f.length),
            Fixed(app.m_tributaryZ[i + 1] * f.length), Fixed(height * app.m_intSigmaH[i] * f.forcePerLength),
            Fixed(app.m_stiffDtmax[i]), Fixed(app.m_phiFs, "%.3f"), Fixed(app.m_stiffPhiFb, "%.3f"),
            Fixed(app.m_stiffPhiLocal[i], "%.3f"), Fixed(app.m_stiffSLocal[i] * P, "%.0f"),
            Fixed(app.m_stiffPhiGlobal, "%.3f"), Fixed(app.m_stiffSGlobal * P, "%.0f")};
    }
    return rows;
}

// Decides which of the three connection rows appear, and with what labels and values. The ratios
// are filled in first and then overridden by facing and mode, so the order of the steps matters.
ConnectionTexts ConnectionSummary(const CQzApp& app, const ConnectionValues& v)
{
    const bool cdr = IsCdrMethod(app.m_designMethod);
    const bool m56 = app.m_designMethod == METHOD_AASHTO_2017 || app.m_designMethod == METHOD_STIFFNESS_2020;
    const bool design = app.m_mode == 0;
    const bool geosyn = app.m_reinforcementKind == REINF_GEOGRID || app.m_reinforcementKind == REINF_GEOTEXTILE;
    // Design and analysis modes keep separate facing types, and the tests below must use the one
    // of the current mode.
    const int facing = design ? app.m_facingType : app.m_facingTypeAnl;
    const std::string na = results::kNotApplicableText;
    // A specified value is shown as given (0.000 when the caller set none); an
    // actual ratio that stands for "unbounded" or is no number reads "N/A".
    auto specified = [](double x) { return Fixed(x, "%.3f"); };
    auto actual = [](double x) { return results::RatioText(x, "%.3f"); };
    ConnectionTexts t;
    t.caption = cdr ? "    CDR values at the connection" : "   Fs values at the connection";
    t.valueHeading = cdr ? "CDR" : "Fs-overall";
    const char* kind = "";
    const char* strength = "";
    switch (app.m_reinforcementKind) {
    case REINF_GEOGRID: kind = "Geogrid #"; strength = "Geogrid strength"; break;
    case REINF_GEOTEXTILE: kind = "Geotextile #"; strength = "Geotextile strength"; break;
    case REINF_METAL_MAT: kind = "Metal mat #"; strength = "Metal Mats strength"; break;
    case REINF_METAL_STRIP: kind = "Metal strip #"; strength = "Metal Strip strength"; break;
    default: break;
    }
    t.title = kind + fw::Format("%d", v.layerNumber) +
              (v.seismicView == 0 ? "   for STATIC conditions." : "   for SEISMIC conditions.");
    t.breakActual = actual(v.breakActual);
    t.breakSpecified = specified(v.breakSpecified);
    // In DESIGN mode under methods 5 and 6 the text keeps the value ConnectionTexts gives it. In
    // ANALYSIS mode under the same methods the whole strength row is hidden for geosynthetics.
    if (!(m56 && design)) t.strengthActual = actual(v.strengthActual);
    if (m56 && !design && geosyn) t.strengthRowShown = false;
    t.strengthSpecified = specified(v.strengthSpecified);
    // With these two panel facings the pullout pair reads "N/A", whatever numbers the caller
    // passed in.
    if (facing == FACING_FULL_HEIGHT_PRECAST || facing == FACING_SEGMENTAL_PANELS) {
        t.pulloutActual = t.pulloutSpecified = na;
    } else {
        t.pulloutActual = actual(v.pulloutActual);
        t.pulloutSpecified = specified(v.pulloutSpecified);
    }
    // Analysis has no specified values. This line must stay after the assignments above, which
    // would otherwise fill them in again.
    if (!design) t.breakSpecified = t.pulloutSpecified = t.strengthSpecified = na;
    t.strengthLabel = strength;
    // With this option on modular blocks one connection strength stands for both checks, so the
    // pullout row goes and the break row takes the general label.
    if (app.m_useConnectionCRultCRcr == 1 && facing == FACING_MODULAR_BLOCKS) {
        t.pulloutRowShown = false;
        t.breakLabel = "Connection strength";
    } else {
        t.breakLabel = "Connection break";
        t.pulloutLabel = app.m_ncmaActive == 0 ? "Connection pullout" : "Connection service";
    }
    return t;
}

// The table variant always reads the arrays of opening 2, as its rows do, and takes the plain
// static ratio. The prescribed value passes through the same percentage as in the rows, so both
// show the same minimum.
LayerDetail DesignGeosynDetail(const CQzApp& app, const Factors& f, int i, bool seismic, int openedFrom,
                               double wallHeight, bool table)
{
    LayerDetail d = DetailOf(app, i, wallHeight);
    double prescribed = DesignPrescribed(app, i);
    if (!seismic) {
        d.tmax = app.m_tmaxDesign[i] * f.forcePerLength;
        d.actualText = results::RatioText(table ? app.m_intRatioStatic[i] : ActualStatic(app, i), "%.3f");
    } else {
        prescribed *= SeismicOverallPercent(app) / 100.0;
        const int from = table ? 2 : openedFrom;
        // The detail always takes the stored seismic Tmax of the opening, under every method.
        const double tmax = from == 2 ? app.m_tmaxDesignSeis[i] : app.m_seisIntValueA[i];
        // Tmax and Tmd are added in stored units and converted once: 20 and 5 appear as 25 times
        // the force factor.
        d.tmax = (tmax + DesignSeismicTmd(app, i, from)) * f.forcePerLength;
        d.actualText = results::RatioText(DesignSeismicActual(app, i, from), "%.3f");
    }
    d.minimumText = results::LimitText(prescribed, "%.3f");
    return d;
}

// A layer that is too short reads "N/A" in the detail, while the grid row shows its ratio as zero;
// its Tmax is still handed over.
LayerDetail AnalysisGeosynDetail(const CQzApp& app, const Factors& f, int i, bool seismic, double wallHeight)
{
    LayerDetail d = DetailOf(app, i, wallHeight);
    d.minimumText = results::kNotApplicableText;
    const bool tooShort = app.m_layerTooShort[i] != 0;
    if (!seismic) {
        d.tmax = app.m_tmaxAnalysis[i] * f.forcePerLength;
        d.actualText = tooShort ? results::kNotApplicableText : results::RatioText(ActualStatic(app, i), "%.3f");
    } else {
        // The EQ factor is always requested here, as on the screen, even when the detail was
        // opened from the table, whose Tmax leaves it out.
        d.tmax = (AnalysisSeismicTmax(app, i, true) + app.m_tmdAnalysis[i]) * f.forcePerLength;
        d.actualText = tooShort ? results::kNotApplicableText : results::RatioText(AnalysisSeismicActual(app, i), "%.3f");
    }
    return d;
}

// The receiving dialog finds the values by these names, so a renamed key must be changed on both
// sides. Loads and heights go in as numbers already in display units, while the ratios go in as
// finished texts.
void PutDetailArgs(const LayerDetail& d, fw::DialogArgs& args)
{
    args.Set("m_layer", d.layer);
    args.Set("m_layerCount", d.layerCount);
    args.Set("m_tmax", d.tmax);
    args.SetText("m_layerText", d.layerText);
    args.SetText("m_minimumText", d.minimumText);
    args.SetText("m_actualText", d.actualText);
    args.Set("m_viewWallHeight", d.wallHeight);
}

// The two callbacks supply the ratio of a layer, so each screen can use its own source with the
// same chart. The layer count comes from the caller and is not clamped here; it must not exceed
// the stored arrays. The stiffness flag and the baseline keep their defaults, and a screen with
// other positions sets them on the returned chart.
ActualChart AnalysisActualChart(const CQzApp& app, int width, int height, bool seismic, int layers,
                                LayerRatio staticRatio, LayerRatio seismicRatio)
{
    ActualChart c;
    c.width = width;
    c.height = height;
    c.seismic = seismic;
    c.cdr = IsCdrMethod(app.m_designMethod);
    c.requiredLine = app.m_designMethod != METHOD_AASHTO_2007 && app.m_designMethod != METHOD_FHWA_NHI_10_024;
    c.required = results::AnalysisStrengthRequirement(app, seismic);
    for (int k = 0; k < layers; ++k) {
        double v = seismic ? seismicRatio(app, k) : staticRatio(app, k);
        // The zero makes DrawActualChart leave the bar out, while the layer still keeps its place
        // and number.
        if (app.m_layerTooShort[k] != 0) v = 0.0;
        c.values.push_back(v);
    }
    return c;
}

} // namespace internal
