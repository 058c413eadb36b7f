/*
 * Fills a result set, layer by layer, with connection forces, strengths and ratios taken from the
 * application state. Both entry points first call Start, which clears the set and settles units,
 * load and resistance factors and the layer count that the loops then use. The design path works
 * out strengths, ratios, pass flags and the closing statements itself. The analysis path copies
 * stored strengths and static ratios, works out the seismic ratios, and leaves the pass flags and
 * required values at their defaults.
 */
#include "connection/MetalConnectionResults.h"

#include "connection/ConnectionResults.h"
#include "engine/InternalLoadFactors.h"
#include "results/ResultRules.h"
#include "state/CQzApp.h"
#include "state/Units.h"

#include <algorithm>

namespace conn {

using results::QuotientOr;
using results::RatioMeets;
using results::RatioOrUnbounded;

namespace {

void Start(const CQzApp& app, MetalConnectionResultSet& rs)
{
    // Clears everything, so whatever a caller wants to keep in the set must be written after
    // Start; the analysis flag is set that way.
    rs = MetalConnectionResultSet{};
    const bool imperial = app.m_unitSystem == UNITS_IMPERIAL;
    rs.lengthFactor = imperial ? kFactorLength : 1.0;
    rs.forceFactor = imperial ? kFactorForcePerLength : 1.0;
    rs.method = app.m_designMethod;
    // A range test, so it relies on the numeric order of the method constants. Outside the range
    // all load and resistance factors keep their default of 1.0 and drop out of the formulas
    // below.
    rs.lrfd = rs.method >= METHOD_AASHTO_2007 && rs.method <= METHOD_STIFFNESS_2020;
    rs.seismicNotApplicable = app.m_seismicNotApplicable != 0;
    // The upper limit is the size of the layers array, which both loops index up to n.
    rs.n = std::clamp(app.m_layoutLayerCount, 0, 100);
    rs.seismicPercent = rs.lrfd ? 100.0 : app.m_seismicFsOverallPercent;
    if (rs.lrfd) {
        rs.loadFactorEV = engine::InternalEvFactor(app);
        rs.loadFactorEQ = app.m_lfEqInternal;
        switch (app.m_reinforcementKind) {
        case REINF_METAL_MAT:
            rs.phiTension = app.m_rfTensionMatsStatic;
            rs.phiConnStatic = app.m_rfConnMatsStatic;
            rs.phiConnSeismic = app.m_rfConnMatsSeismic;
            break;
        case REINF_METAL_STRIP:
            rs.phiTension = app.m_rfTensionStripsStatic;
            rs.phiConnStatic = app.m_rfConnStripsStatic;
            rs.phiConnSeismic = app.m_rfConnStripsSeismic;
            break;
        case REINF_GEOGRID:
        case REINF_GEOTEXTILE:
            rs.phiTension = app.m_rfTensionGeosynStatic;
            rs.phiConnStatic = app.m_rfConnGeosynStatic;
            rs.phiConnSeismic = app.m_rfConnGeosynSeismic;
            break;
        default:
            break;
        }
    }
}

} // namespace

void ComputeMetalConnectionDesign(const CQzApp& app, int openedFrom, bool extendedTable, MetalConnectionResultSet& rs)
{
    Start(app, rs);
    const double fL = rs.lengthFactor, fT = rs.forceFactor;
    const bool m56 = rs.method == METHOD_AASHTO_2017 || rs.method == METHOD_STIFFNESS_2020;
    // With a single reinforcement type each layer counts as type 1 and reads row 0 of the per-type
    // tables, whatever type is stored for it.
    const bool single = app.m_spacingOption == SPACING_EQUAL_SINGLE || app.m_spacingOption == SPACING_OPTIMAL_SINGLE;
    for (int i = 0; i < rs.n; ++i) {
        MetalConnectionLayer& L = rs.layers[i];
        L = MetalConnectionLayer{};
        L.type = single ? 1 : LayerTypeNumber(app.m_metalLayerType[i]);
        const int t = L.type - 1;
        L.elevation = app.m_layoutElevation[i] * fL;
        L.rc = app.m_layerRc[i];
        L.sh = app.m_layerSh[i] * fL;
        L.tmax = app.m_tmaxDesign[i] * fT;
        L.to = app.m_connForceDesign[i] * fT;
        const double r = app.m_connRatioDesign[i];
        // The force behind the seismic ratios.
        L.toSeismic = 1.0;
        if (!rs.seismicNotApplicable) {
            if (extendedTable || openedFrom != 1) L.toSeismic = app.m_tTotalSeismicB[i] * fT * r;
            else L.toSeismic = app.m_connForceDesignSeis[i] * fT;
            // Replaces the value chosen just above. The static force has its EV factor divided out
            // and the EQ factor applied before Tmd is added: 27 with factors 1.35 and 1.0 and a
            // Tmd of 5 gives 20 + 5 = 25.
            if (m56 && !extendedTable)
                L.toSeismic = QuotientOr(app.m_tmaxDesign[i] * fT, rs.loadFactorEV, 0.0) * rs.loadFactorEQ +
                              app.m_tmdDesign[i] * fT;
        }
        // The seismic row as shown.
        const double tmaxSeis = (openedFrom == 1 && !extendedTable ? app.m_seisIntValueA[i] : app.m_tmaxDesignSeis[i]) * fT;
        // Starts from a seismic array, unlike toSeismic above, which starts from m_tmaxDesign; the
        // force shown and the force behind the ratios can therefore differ.
        L.tmaxShown = m56 && !extendedTable ? QuotientOr(tmaxSeis, rs.loadFactorEV, 0.0) * rs.loadFactorEQ : tmaxSeis;
        L.tmdShown = (openedFrom == 1 && !extendedTable ? app.m_tmdAnalysis[i] : app.m_tmdDesign[i]) * fT;
        if (m56 && !extendedTable) L.toShown = L.tmaxShown + L.tmdShown;
        else if (openedFrom == 1 && !extendedTable) L.toShown = app.m_connForceDesignSeis[i] * fT;
        else L.toShown = app.m_tTotalSeismicB[i] * fT * r;

        const int crRow = single ? 0 : t;
        L.cru = app.m_layerCRu[crRow][i];
        // Exchanges one resistance factor for another: a value of 45 with a tension factor of 0.75
        // becomes 60, which the static and seismic connection factors then reduce separately.
        const double ltds = QuotientOr(app.m_layerLtds[i], rs.phiTension, 0.0);
        L.tavailS = ltds * rs.phiConnStatic * fT;
        L.tavailE = ltds * rs.phiConnSeismic * fT;
        // The extended table reduces by the layer's own CRu, the other screens by the one value
        // held for the layer's type.
        const double crt = extendedTable ? L.cru : app.m_metalConnCRu[single ? 0 : t];
        L.tacS = L.tavailS * crt;
        L.tacE = L.tavailE * crt;
        L.requiredS = app.m_layerSpecCdrStatic[i];
        // A static requirement of 1.5 at 75 percent becomes 1.125; for the LRFD methods the
        // percentage is 100 and both requirements agree.
        L.requiredE = L.requiredS * rs.seismicPercent / 100.0;
        // Methods 0 to 4 multiply by the specified value (the extended
        // table: every method).
        const double m = (m56 && !extendedTable) ? 1.0 : L.requiredS;
        // With m = R the static check comes down to strength against force, as R stands on both
        // sides: strength 40, force 20 and R = 1.5 show 3.0 against 1.5. With m = 1 the plain
        // quotient 2.0 is compared with R.
        L.breakS = RatioOrUnbounded(L.tacS * m, L.to);
        L.strS = RatioOrUnbounded(L.tavailS * m, L.to);
        L.breakE = RatioOrUnbounded(L.tacE * m, L.toSeismic);
        L.strE = RatioOrUnbounded(L.tavailE * m, L.toSeismic);
        L.passStatic = RatioMeets(L.strS, L.requiredS, 0.0) && RatioMeets(L.breakS, L.requiredS, 0.0);
        L.passSeismic = RatioMeets(L.strE, L.requiredE, 0.0) && RatioMeets(L.breakE, L.requiredE, 0.0);
        if (!L.passStatic) rs.staticNotAll = true;
        if (!L.passSeismic) rs.seismicNotAll = true;
    }
    // Has to follow the loop, since the two flags gather failures over all layers.
    SetStatementTexts(rs.staticNotAll, rs.seismicNotAll, rs.seismicNotApplicable, rs.staticStatement, rs.seismicStatement,
                      rs.seismicStatementTail);
}

void ComputeMetalConnectionAnalysis(const CQzApp& app, bool extendedTable, MetalConnectionResultSet& rs)
{
    Start(app, rs);
    rs.analysis = true;
    const double fL = rs.lengthFactor, fT = rs.forceFactor;
    const bool cgm = app.m_internalMethod == INTERNAL_COHERENT_GRAVITY;
    for (int i = 0; i < rs.n; ++i) {
        MetalConnectionLayer& L = rs.layers[i];
        L = MetalConnectionLayer{};
        L.type = LayerTypeNumber(app.m_metalLayerTypeAnl[i]);
        const int t = L.type - 1;
        L.elevation = app.m_layoutElevation[i] * fL;
        L.rc = app.m_layerRc[i];
        L.sh = app.m_layerSh[i] * fL;
        // The 2020 stiffness method starts from the nominal force and applies the EV factor here;
        // the other methods take the stored Tmax without a further load factor.
        L.tmax = rs.method == METHOD_STIFFNESS_2020 ? app.m_intTmaxNominal[i] * fT * engine::InternalEvFactor(app)
                                                    : app.m_tmaxAnalysis[i] * fT;
        L.to = app.m_connForceAnalysis[i] * fT;
        const double tmd = app.m_tmdAnalysis[i] * fT;
        L.tmdShown = tmd;
        if (rs.method == METHOD_AASHTO_2017) {
            const double unf = app.m_lfEqInternal * fT * app.m_tmaxUnfactoredPass[i];
            L.tmaxShown = cgm ? app.m_cgmLevelForce[i] * fT : unf;
            L.toShown = L.tmaxShown + tmd;
            // The shown force follows Coherent Gravity in both tables, this one only outside the
            // extended table. With a level force of 12, an unf of 10 and a Tmd of 3, the extended
            // table shows 15 but divides by 13.
            L.toSeismic = (cgm && !extendedTable) ? tmd + app.m_cgmLevelForce[i] * fT : tmd + unf;
        } else if (rs.method == METHOD_STIFFNESS_2020) {
            L.tmaxShown = fT * app.m_intTmaxNominal[i] * app.m_lfEqInternal;
            L.toShown = L.toSeismic = L.tmaxShown + tmd;
        } else {
            L.tmaxShown = app.m_seisIntValueA[i] * fT;
            L.toShown = L.toSeismic = app.m_connForceAnalysisSeis[i] * fT;
        }
        L.cru = app.m_layerCRuAnl[t][i];
        L.tacS = app.m_connTcBreakStatic[i] * fT;
        L.tacE = app.m_connTcBreakSeismic[i] * fT;
        L.tavailS = app.m_connTavailStatic[i] * fT;
        // Derived from the static strength by exchanging the connection factors: 30 with 0.75
        // static and 1.0 seismic gives 40.
        L.tavailE = QuotientOr(L.tavailS, rs.phiConnStatic, 0.0) * rs.phiConnSeismic;
        L.breakS = app.m_connCdrBreakStatic[i];
        L.strS = app.m_connCdrTavailStatic[i];
        L.breakE = RatioOrUnbounded(L.tacE, L.toSeismic);
        L.strE = RatioOrUnbounded(L.tavailE, L.toSeismic);
    }
}

} // namespace conn
