/*
 * Turns the settings and forces held in CQzApp into one row of connection results per
 * reinforcement layer, for the ANALYSIS and DESIGN screens. Both entry points first call Start,
 * which clears the result set and fixes units, layer count, facing and φ factors, and then walk
 * the layers once. Quantities that may lack a value travel as G through Div, Mul and Add, so that
 * a zero divisor ends as "unbounded" in a ratio or a cell. CQzApp is only read; what the caller's
 * result set held before is lost.
 */
#include "connection/Connection2020Results.h"

#include "connection/ConnectionResults.h"
#include "engine/AnalysisColumns.h"
#include "engine/InternalLoadFactors.h"
#include "results/ResultRules.h"
#include "results/design/DesignResults.h"
#include "state/CQzApp.h"
#include "state/Units.h"

#include <algorithm>
#include <cmath>

namespace conn {

using results::kUnboundedRatio;
using results::kZeroDivisor;

namespace {

// A value that may have no value: a zero or non-finite divisor somewhere
// in its making.
struct G {
    double v = 0.0;
    bool ok = true;
};

// A missing operand, or a divisor that is non-finite or within kZeroDivisor of zero, gives no
// value. The 0.0 stored then is a filler: `ok` is what tells it from a real zero.
G Div(G a, G b)
{
    if (!a.ok || !b.ok || !std::isfinite(b.v) || std::fabs(b.v) <= kZeroDivisor) return {0.0, false};
    return {a.v / b.v, true};
}
// The product is formed even when an operand has no value; the flag carries the loss on, so a
// chain of steps needs no test in between.
G Mul(G a, G b) { return {a.v * b.v, a.ok && b.ok}; }
G Add(G a, G b) { return {a.v + b.v, a.ok && b.ok}; }

// capacity / demand; "N/A" (unbounded) where either has no value or the
// demand is zero.
double Ratio(G capacity, G demand)
{
    if (!capacity.ok || !demand.ok) return kUnboundedRatio;
    return results::RatioOrUnbounded(capacity.v, demand.v);
}

// For a grid cell: a missing or non-finite value becomes the unbounded mark, so NaN cannot get
// into the result set this way.
double Shown(G g) { return g.ok && std::isfinite(g.v) ? g.v : kUnboundedRatio; }

bool Meets(double ratio, double required) { return results::RatioMeets(ratio, required, 0.0); }

void Start(const CQzApp& app, Connection2020ResultSet& rs, int facing)
{
    // The reset must come first: DESIGN only raises staticNotAll and seismicNotAll, so a flag left
    // from an earlier run would stick.
    rs = Connection2020ResultSet{};
    const bool imperial = app.m_unitSystem == UNITS_IMPERIAL;
    rs.lengthFactor = imperial ? kFactorLength : 1.0;
    rs.forceFactor = imperial ? kFactorForcePerLength : 1.0;
    rs.method = app.m_designMethod;
    rs.seismicNotApplicable = app.m_seismicNotApplicable == 1;
    // Held to the 100 entries of rs.layers; a negative count becomes 0 and the layer loops do
    // nothing.
    rs.n = std::clamp(app.m_layoutLayerCount, 0, 100);
    rs.facing = facing;
    rs.phiStatic = app.m_rfConnGeosynStatic;
    rs.phiSeismic = app.m_rfConnGeosynSeismic;
    // CRult/CRcr data count for modular blocks alone, and that case shows no pullout, so these two
    // flags are never both true.
    rs.crultCrcr = app.m_useConnectionCRultCRcr == 1 && facing == FACING_MODULAR_BLOCKS;
    rs.pulloutShown = facing == FACING_MODULAR_BLOCKS && !rs.crultCrcr;
}

} // namespace

void ComputeConnectionAnalysis2020(const CQzApp& app, bool extendedTable, Connection2020ResultSet& rs)
{
    Start(app, rs, app.m_facingTypeAnl);
    const bool panels = rs.facing == FACING_FULL_HEIGHT_PRECAST || rs.facing == FACING_SEGMENTAL_PANELS;
    // The order decides. CRult/CRcr keeps its own percentage even in the extended table; after it
    // the extended table, or a panel facing with the option on, forces 1; otherwise the entered
    // percentage holds, 80 giving p = 0.8.
    if (rs.crultCrcr) rs.p = app.m_connSeismicRsPercent / 100.0;
    else if (extendedTable) rs.p = 1.0;
    else if (app.m_useConnectionCRultCRcr == 1 && panels) rs.p = 1.0;
    else rs.p = app.m_connSeismicPulloutPercentAnl / 100.0;
    const double F = rs.forceFactor;
    const G phiS{rs.phiStatic}, phiE{rs.phiSeismic}, p{rs.p};
    const bool m6 = rs.method == METHOD_STIFFNESS_2020;

    for (int i = 0; i < rs.n; ++i) {
        Connection2020Layer& L = rs.layers[i];
        L = Connection2020Layer{};
        L.type = LayerTypeNumber(app.m_geoLayerTypeAnl[i]);
        // Types count from 1, the per-type arrays from 0: type 3 reads index 2.
        const int t = L.type - 1;
        L.elevation = app.m_layoutElevation[i] * rs.lengthFactor;
        L.rct = app.m_geosynRcAnl[t];
        // Rc may be entered per elevation, while rct stays the ratio of the type. The seismic
        // strength ratio and the method 6 seismic CDR below use rct, so the two must be kept
        // apart.
        L.rc = app.m_rcPerElevation == 1 ? app.m_layerRcInput[i] : L.rct;
        const G rc{L.rc}, rct{L.rct};
        const G rfc{app.m_geosynRFcAnl[t]};
        const G rf{app.m_geosynRFcAnl[t] * app.m_geosynRFdAnl[t] * app.m_geosynRFidAnl[t]};
        const G tult{app.m_geosynTultAnl[t] * F};
        const G tref{app.m_tlotOption != 0 ? app.m_typeTlot[t] * F : tult.v};
        L.tmax = app.m_tmaxDesign[i] * F;
        L.to = app.m_connForceAnalysis[i] * F;
        L.tmd = app.m_tmdAnalysis[i] * F;
        const G tmd{L.tmd}, s{app.m_seisIntValueA[i] * F}, r{app.m_connRatioAnalysis[i]};
        L.cru = rs.facing == FACING_MODULAR_BLOCKS ? app.m_layerCRuAnl[t][i] : app.m_connCRuAnl[t];
        L.crs = app.m_layerCRsAnl[t][i];
        const G rfdc{rs.crultCrcr ? app.m_connRFdLongTerm[t] : app.m_connRFdAnl[t]};
        L.t0 = (m6 ? app.m_intTmaxNominal[i] : app.m_tmaxUnfactoredPass[i]) * F;
        const G t0{L.t0};
        // With To = 10, Rc = 0.8 and φs = 0.8 this is 12.5 and then 15.625. A zero Rc or φs leaves
        // it without a value.
        const G treq = Div(Div(G{L.to}, rc), phiS);
        L.treq = Shown(treq);
        L.tultCon = tref.v * L.cru;
        // Tult × Tult-con / RFc / Tref / RFdc: the T-lot choice cancels out.
        const G tac = Div(Div(Div(Mul(tult, G{L.tultCon}), rfc), tref), rfdc);
        L.tac = Shown(tac);
        const G tal = Div(tult, rf);
        L.tal = Shown(tal);
        const G tser{tult.v * L.crs}, tserE{tult.v * L.crs * rs.p};
        L.tser = tser.v;
        L.tserE = tserE.v;
        // Static ratios.
        L.cdrS = Ratio(tac, treq);
        // The serviceability (pullout) ratios are the run's: Tser x Rc over
        // the connection force, without a resistance factor, as every other
        // method and the printed report take them.
        L.pullS = Ratio(Mul(tser, rc), G{L.to});
        L.strS = Ratio(Mul(tal, phiS), treq);
        // Multiplying back by Rc and φs returns To, yet keeps the missing value of a zero Rc or
        // φs, which To itself would hide.
        L.reqStatic = Shown(Mul(Mul(treq, rc), phiS));
        L.availStatic = Shown(Mul(Mul(tac, rc), phiS));
        L.rp = app.m_connFsPullout[t];
        // Seismic.
        if (!rs.seismicNotApplicable) {
            const G teqS = Mul(Add(s, Div(tmd, rfc)), r);
            const G deq = Mul(Add(Div(G{L.tmax}, G{engine::InternalEvFactor(app)}), Div(tmd, rfc)), G{app.m_lfEqInternal});
            const G tos{app.m_connForceAnalysisSeis[i] * F};
            // The reduction comes from the engine, not from rs.p, so this resistance need not
            // equal the tserE shown.
            L.pullE = Ratio(Mul(G{tser.v * engine::ConnectionSeismicReduction(app)}, rc), tos);
            L.strE = Ratio(Mul(Mul(tal, phiE), rct), teqS);
            // The seismic view's CDR: method 5 against TreqQ, method 6 as
            // the opening computes it, against Deq.
            const G lfEq{app.m_lfEqInternal};
            // Method 6 adds T0 as it is, method 5 multiplies it by the EQ factor first. With T0 =
            // 10, a factor of 1.5 and Tmd / RFc = 2 they give 12 and 17.
            G treqQ = m6 ? Add(Div(tmd, rfc), t0) : Add(Mul(t0, lfEq), Div(tmd, rfc));
            if (m6 && extendedTable) treqQ = Mul(treqQ, phiE);
            const G availE = Mul(Mul(Mul(tac, rc), phiE), p);
            L.cdrE = m6 ? Ratio(Mul(Mul(Mul(tac, phiE), rct), p), deq) : Ratio(availE, treqQ);
            L.tmaxSeismic = L.t0 * app.m_lfEqInternal;
            L.tmdSeismic = L.tmd;
            L.reqSeismic = Shown(treqQ);
            L.availSeismic = Shown(availE);
        }
        L.cdrMetS = Meets(L.cdrS, 1.0);
        // A pullout that the screen does not show counts as met, so it cannot fail a layer.
        L.pulloutMetS = !rs.pulloutShown || Meets(L.pullS, L.rp);
        // Without seismic loading the seismic ratios keep the 0.0 of the reset, so readers must
        // look at seismicNotApplicable before using the seismic marks.
        L.cdrMetE = Meets(L.cdrE, 1.0);
        L.pulloutMetE = !rs.pulloutShown || Meets(L.pullE, L.rp);
    }
}

// Follows the ANALYSIS loop on the DESIGN inputs, but takes To itself as the static requirement:
// Rc and φs stand on the capacity side. The failures gathered over the layers are turned into the
// statement texts at the end.
void ComputeConnectionDesign2020(const CQzApp& app, Connection2020ResultSet& rs)
{
    Start(app, rs, app.m_facingType);
    rs.p = rs.crultCrcr ? app.m_connSeismicRsPercent / 100.0 : 1.0; // B
    const double F = rs.forceFactor;
    const G phiS{rs.phiStatic}, phiE{rs.phiSeismic}, B{rs.p};
    const bool blocks = rs.facing == FACING_MODULAR_BLOCKS;
    // Under either single-type option the per-layer types are not read and each layer takes type
    // 1.
    const bool single = app.m_spacingOption == SPACING_EQUAL_SINGLE || app.m_spacingOption == SPACING_OPTIMAL_SINGLE;

    for (int i = 0; i < rs.n; ++i) {
        Connection2020Layer& L = rs.layers[i];
        L = Connection2020Layer{};
        L.type = single ? 1 : LayerTypeNumber(app.m_geoLayerType[i]);
        const int t = L.type - 1;
        L.elevation = app.m_layoutElevation[i] * rs.lengthFactor;
        L.rc = L.rct = app.m_geosynRc[t];
        const G rc{L.rc};
        L.tmax = app.m_tmaxDesign[i] * F;
        const double tmaxU = app.m_tmaxUnfactoredPass[i] * F;
        L.t0 = tmaxU;
        L.to = app.m_connForceDesign[i] * F;
        const G to{L.to}, r{app.m_connRatioDesign[i]};
        L.cru = blocks ? app.m_layerCRu[t][i] : app.m_connCRu[t];
        L.crs = app.m_layerCRs[t][i];
        const G tult{app.m_geosynTult[t] * F};
        const G tref{F * (app.m_tlotOption == 1 ? app.m_typeTlot[t] : app.m_geosynTult[t])};
        L.tultCon = tref.v * L.cru;
        const G rfdc{rs.crultCrcr ? app.m_connRFdLongTerm[t] : app.m_connRFd[t]};
        const G rfc{app.m_geosynRFc[t]};
        const G tal = Div(tult, G{app.m_geosynRFc[t] * app.m_geosynRFd[t] * app.m_geosynRFid[t]});
        L.tal = Shown(tal);
        // Tref cancels here too. With Tult = 100, Tref = 80, CRu = 0.9, RFc = 1.5 and RFdc = 1.2
        // this is 100 × 72 / 144 = 50, the same as 90 / 1.8.
        const G tac = Div(Mul(tult, G{L.tultCon}), Mul(Mul(rfc, tref), rfdc));
        L.tac = Shown(tac);
        L.rp = app.m_connFsPullout[t];
        L.strS = Ratio(Mul(Mul(tal, phiS), rc), to);
        L.cdrS = Ratio(Mul(Mul(tac, rc), phiS), to);
        L.pullS = Ratio(G{tult.v * L.crs * L.rc}, to);
        L.treq = L.to;
        L.reqStatic = L.to;
        L.availStatic = Shown(Mul(Mul(tac, rc), phiS));
        L.tser = tult.v * L.crs;
        L.tserE = L.tser * rs.p;
        if (!rs.seismicNotApplicable) {
            const G tmdA{F * app.m_tmdAnalysis[i]};
            const G teqS = Mul(r, Add(G{F * app.m_tmaxDesignSeis[i]}, Div(G{F * app.m_tmdDesign[i]}, rfc)));
            L.strE = Ratio(Mul(Mul(tal, phiE), rc), teqS);
            // The run's seismic serviceability ratio: Tser x Rs x Rc over the
            // seismic connection force, (Tmax / EV + Tmd) x EQ x the
            // connection ratio, with no resistance factor on the demand.
            const G toE{F * app.m_tTotalSeismicB[i] * app.m_connRatioDesign[i]};
            L.pullE = Ratio(G{L.tser * results::DesignConnectionSeismicReduction(app) * L.rc}, toE);
            // The set-up's seismic CDR, behind the seismic statement.
            const G dq = Mul(r, Add(Div(G{F * app.m_seisIntValueA[i] * app.m_lfEqInternal}, G{engine::InternalEvFactor(app)}),
                                    Div(tmdA, rfc)));
            L.cdrEOpening = Ratio(Mul(Mul(Mul(tac, phiE), rc), B), dq);
            // The seismic view's rows.
            const G lfEq{app.m_lfEqInternal};
            const G treqQ = Add(Mul(G{tmaxU}, lfEq), Div(tmdA, rfc));
            const G availE = Mul(Mul(Mul(tac, rc), phiE), B);
            L.cdrE = Ratio(availE, treqQ);
            L.tmaxSeismic = tmaxU * app.m_lfEqInternal;
            L.tmdSeismic = F * app.m_tmdDesign[i];
            L.reqSeismic = Shown(treqQ);
            L.availSeismic = Shown(availE);
        }
        // The CRult/CRcr case has no pullout check, so both ratios get one large value. This has
        // to follow the seismic block, which writes pullE, and precede the marks, which read both.
        if (rs.crultCrcr) L.pullS = L.pullE = 1.0e7;
        L.cdrMetS = Meets(L.cdrS, 1.0);
        L.pulloutMetS = !blocks || Meets(L.pullS, L.rp);
        L.passStatic = Meets(L.strS, 1.0) && L.cdrMetS && L.pulloutMetS;
        // The seismic view's marks follow its own CDR; the statement follows
        // the set-up's checks.
        L.cdrMetE = Meets(L.cdrE, 1.0);
        L.pulloutMetE = !blocks || Meets(L.pullE, L.rp);
        const bool seismicOpeningPass = Meets(L.strE, 1.0) && Meets(L.cdrEOpening, 1.0) && L.pulloutMetE;
        L.passSeismic = L.cdrMetE;
        // One failing layer is enough and no later layer clears the flag. With no layers both
        // flags stay false.
        if (!L.passStatic) rs.staticNotAll = true;
        if (!rs.seismicNotApplicable && !seismicOpeningPass) rs.seismicNotAll = true;
    }
    SetStatementTexts(rs.staticNotAll, rs.seismicNotAll, rs.seismicNotApplicable, rs.staticStatement, rs.seismicStatement,
                      rs.seismicStatementTail);
}

} // namespace conn
