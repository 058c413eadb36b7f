/*
 * Computes strengths, loads, ratios and verdicts of the connection for each reinforcement layer,
 * once for a design run and once for an analysis run. Both entry points first reset the result set
 * through StartSet, then fix the settings that hold for the whole run, and then fill the layers
 * one by one. Judge closes each layer and raises the set-wide "not all" flags, so the statements
 * can be written only after the loop. A quotient without a usable divisor travels as a Guarded
 * value and ends up as the unbounded marker instead of stopping the calculation.
 */
#include "connection/ConnectionResults.h"

#include "results/ResultRules.h"
#include "state/CQzApp.h"
#include "state/Units.h"

#include <algorithm>
#include <cmath>

namespace conn {

using results::IsUnboundedRatio;
using results::kUnboundedRatio;
using results::kZeroDivisor;
using results::RatioMeets;
using results::RatioOrUnbounded;

namespace {

// A quotient that may have no value: a zero or non-finite divisor leaves
// `ok` false (the ratio built on it then reads "N/A").
struct Guarded {
    double value = 0.0;
    bool ok = true;
};

Guarded Div(double num, double den)
{
    // The value is 0 on failure, so sums built on it stay finite. Callers must carry ok along with
    // the value, because the 0 alone looks like a real result.
    if (!std::isfinite(num) || !std::isfinite(den) || std::fabs(den) <= kZeroDivisor) return {0.0, false};
    return {num / den, true};
}

// capacity × factor / demand, unbounded when the capacity or the demand
// has no value or the demand is zero.
double Ratio(const Guarded& capacity, double factor, const Guarded& demand)
{
    if (!capacity.ok || !demand.ok) return kUnboundedRatio;
    return RatioOrUnbounded(capacity.value * factor, demand.value);
}

double Ratio(const Guarded& capacity, double factor, double demand)
{
    return Ratio(capacity, factor, Guarded{demand, true});
}

// A stored strength: its value, or the unbounded marker ("N/A").
double Shown(const Guarded& g) { return g.ok ? g.value : kUnboundedRatio; }

bool Meets(double ratio, double required) { return RatioMeets(ratio, required, 0.0); }

void StartSet(const CQzApp& app, ConnectionResultSet& rs)
{
    // The "not all" flags are only ever raised later, so a reused set has to be cleared here or
    // failures of an earlier run would remain.
    rs = ConnectionResultSet{};
    const bool imperial = app.m_unitSystem == UNITS_IMPERIAL;
    rs.lengthFactor = imperial ? kFactorLength : 1.0;
    rs.forceFactor = imperial ? kFactorForcePerLength : 1.0;
    rs.ncma = app.m_ncmaActive == 1;
    rs.seismicNotApplicable = app.m_seismicNotApplicable == 1;
    // The upper limit is the size of rs.layers, which the loops index without a further check.
    rs.n = std::clamp(app.m_layoutLayerCount, 0, 100);
}

// Needs the ratios and required values of the layer, and rs.pulloutTested, to be set already. The
// seismic limits are the static ones times p: with a required value of 1.5 and 75 percent, the
// seismic ratio is held against 1.125.
void Judge(ConnectionResultSet& rs, ConnectionLayer& L)
{
    const double p = rs.P();
    L.strengthMetS = Meets(L.strS, L.rs);
    L.breakMetS = Meets(L.breakS, L.rb);
    L.pulloutMetS = !rs.pulloutTested || Meets(L.pullS, L.rp);
    L.strengthMetE = Meets(L.strE, L.rs * p);
    L.breakMetE = Meets(L.breakE, L.rb * p);
    L.pulloutMetE = !rs.pulloutTested || Meets(L.pullE, L.rp * p);
    L.passStatic = L.strengthMetS && L.breakMetS && L.pulloutMetS;
    L.passSeismic = L.strengthMetE && L.breakMetE && L.pulloutMetE;
    if (!L.passStatic) rs.staticNotAll = true;
    if (!L.passSeismic) rs.seismicNotAll = true;
}

} // namespace

// Out-of-range values such as 0 or 9 become 5, so the type minus one is a valid index from 0 to 4
// into the per-type arrays.
int LayerTypeNumber(int storedType) { return storedType >= 1 && storedType <= 4 ? storedType : 5; }

void SetStatementTexts(bool staticNotAll, bool seismicNotAll, bool seismicNotApplicable, std::string& staticStatement,
                       std::string& seismicStatement, std::string& seismicStatementTail)
{
    staticStatement = staticNotAll ? "Not all" : "All";
    // This case is tested first, so seismicNotAll has no effect on the text. Judge still runs the
    // seismic tests on placeholder loads of 1 in a static-only project and may have raised that
    // flag.
    if (seismicNotApplicable) {
        seismicStatement = " ";
        seismicStatementTail = "N/A";
    } else {
        seismicStatement = seismicNotAll ? "Not all" : "All";
        seismicStatementTail = "connections meet design requirements.";
    }
}

void SetConnectionStatements(ConnectionResultSet& rs)
{
    SetStatementTexts(rs.staticNotAll, rs.seismicNotAll, rs.seismicNotApplicable, rs.staticStatement, rs.seismicStatement,
                      rs.seismicStatementTail);
}

void ComputeConnectionDesign(const CQzApp& app, int openedFrom, ConnectionResultSet& rs)
{
    StartSet(app, rs);
    rs.openedFrom = openedFrom;
    rs.facing = app.m_facingType;
    // A range test, which relies on the numeric order of the method constants.
    rs.lrfd = app.m_designMethod >= METHOD_AASHTO_2007 && app.m_designMethod <= METHOD_STIFFNESS_2020;
    rs.seismicRequiredPercent = rs.lrfd ? 100.0 : app.m_seismicFsOverallPercent;
    // Outside LRFD both factors are 1, so the strength formulas below can multiply by them in
    // every case.
    rs.phiStatic = rs.lrfd ? app.m_rfConnGeosynStatic : 1.0;
    rs.phiSeismic = rs.lrfd ? app.m_rfConnGeosynSeismic : 1.0;
    const bool blocks = rs.facing == FACING_MODULAR_BLOCKS;
    const bool panels = rs.facing == FACING_FULL_HEIGHT_PRECAST || rs.facing == FACING_SEGMENTAL_PANELS;
    rs.crultCrcr = app.m_useConnectionCRultCRcr == 1 && blocks;
    rs.pulloutTested = blocks && !rs.crultCrcr;
    if (rs.crultCrcr) rs.seismicStrengthFactor = app.m_connSeismicRsPercent / 100.0;
    else if (panels) rs.seismicStrengthFactor = 1.0;
    else rs.seismicStrengthFactor = app.m_connSeismicPulloutPercent / 100.0;
    const double V = rs.seismicStrengthFactor;
    const double F = rs.forceFactor;
    const double phiS = rs.phiStatic, phiE = rs.phiSeismic;
    // With a single-type spacing option the stored layer types are ignored and every layer uses
    // type 1.
    const bool single = app.m_spacingOption == SPACING_EQUAL_SINGLE || app.m_spacingOption == SPACING_OPTIMAL_SINGLE;

    for (int i = 0; i < rs.n; ++i) {
        ConnectionLayer& L = rs.layers[i];
        L = ConnectionLayer{};
        L.type = single ? 1 : LayerTypeNumber(app.m_geoLayerType[i]);
        const int t = L.type - 1;
        L.elevation = app.m_layoutElevation[i] * rs.lengthFactor;
        const double tult = app.m_geosynTult[t] * F;
        L.rc = app.m_geosynRc[t];
        const double rfc = app.m_geosynRFc[t];
        // Modular blocks have a CRu for each layer, while other facings have one value for each
        // type.
        L.crU = blocks ? app.m_layerCRu[t][i] : app.m_connCRu[t];
        L.crS = app.m_layerCRs[t][i];
        L.to = app.m_connForceDesign[i] * F;
        L.tmax = app.m_tmaxDesign[i] * F;
        const double r = app.m_connRatioDesign[i];
        L.toE = L.teqS = L.teqC = 1.0;
        // Loads of 1 stand in when there is no seismic case, which keeps the seismic ratios
        // computable.
        Guarded teqS{1.0, true}, teqC{1.0, true};
        if (!rs.seismicNotApplicable) {
            const double t1 = openedFrom == 1 ? app.m_seisIntValueA[i] : app.m_tmaxDesignSeis[i];
            const double t2 = openedFrom == 1 ? app.m_tmdAnalysis[i] : app.m_tmdDesign[i];
            L.t1 = t1 * F;
            L.t2 = t2 * F;
            // The navigator's screen reads a stored connection force. The layout screen derives it
            // from the layer's total force and the connection ratio r.
            L.toE = (openedFrom == 1 ? app.m_connForceDesignSeis[i] : app.m_tTotalSeismicB[i] * r) * F;
            // Only the dynamic part t2 is divided by RFc. With t1 = 10, t2 = 6, RFc = 1.2, r = 0.8
            // and F = 1, the load is 0.8 × (10 + 5) = 12.
            const Guarded d1 = Div(t2, rfc);
            teqS = {r * (t1 + d1.value) * F, d1.ok};
            // The CRult/CRcr case scales t2 by CRs/CRu instead of dividing by the connection's
            // RFc: t2 = 6 with CRs 0.6 and CRu 0.9 adds 4.
            const Guarded d2 = rs.crultCrcr ? Div(t2 * L.crS, L.crU) : Div(t2, app.m_connRFc[t]);
            teqC = {r * (t1 + d2.value) * F, d2.ok};
            L.teqS = Shown(teqS);
            L.teqC = Shown(teqC);
        }
        // Required values.
        L.rb = rs.lrfd ? 1.0 : (rs.crultCrcr ? app.m_connFsLongTerm[t] : app.m_connFsBreak[t]);
        L.rs = rs.lrfd ? 1.0 : app.m_geosynFs[t];
        L.rp = app.m_connFsPullout[t];
        // Strengths.
        Guarded tcS, tcE;
        if (rs.crultCrcr) {
            tcS = Div(tult * phiS * L.crS, app.m_connRFdLongTerm[t]);
            tcE = Div(tult * phiE * L.crS, app.m_connRFdLongTerm[t]);
            // V is applied to the value alone, so ok still tells whether the quotient exists. In
            // the other branch V reduces the pullout strength but not this one.
            tcE.value *= V;
        } else {
            tcS = Div(tult * phiS * L.crU, app.m_connRFd[t] * app.m_connRFc[t]);
            tcE = Div(tult * phiE * L.crU, app.m_connRFd[t] * app.m_connRFc[t]);
        }
        // Nothing is divided here, so these strengths always have a value. They carry no
        // resistance factor either.
        const Guarded tpS{tult * L.crS, true}, tpE{tult * L.crS * V, true};
        const Guarded ta = Div(tult, rfc * app.m_geosynRFd[t] * app.m_geosynRFid[t]);
        const Guarded ta2 = Div(tult, rfc * app.m_geosynRFd[t]);
        L.tcS = Shown(tcS);
        L.tcE = Shown(tcE);
        L.tpS = tpS.value;
        L.tpE = tpE.value;
        L.ta = Shown(ta);
        L.ta2 = Shown(ta2);
        // Ratios.
        L.breakS = Ratio(tcS, L.rc, L.to);
        L.pullS = Ratio(tpS, L.rc, L.to);
        // ta is stored without the resistance factor, so phi enters here. tcS and tcE already
        // contain it and must not get it twice.
        L.strS = Ratio(ta, phiS * L.rc, L.to);
        L.breakE = Ratio(tcE, L.rc, teqC);
        L.pullE = Ratio(tpE, L.rc, L.toE);
        L.strE = Ratio(ta, phiE * L.rc, teqS);
        // Replaces the ratios computed above. The verdict does not depend on them, since
        // pulloutTested is false in this case.
        if (rs.crultCrcr) L.pullS = L.pullE = 1.0e7; // no pullout criterion
        Judge(rs, L);
    }
    SetConnectionStatements(rs);
}

void ComputeConnectionAnalysis(const CQzApp& app, ConnectionResultSet& rs)
{
    StartSet(app, rs);
    rs.facing = app.m_facingTypeAnl;
    const int method = app.m_designMethod;
    rs.lrfd = method == METHOD_AASHTO_2007 || method == METHOD_FHWA_NHI_10_024;
    rs.seismicRequiredPercent = rs.lrfd ? 100.0 : app.m_seismicFsOverallPercent;
    rs.phiStatic = rs.lrfd ? app.m_rfConnGeosynStatic : 1.0;
    rs.phiSeismic = rs.lrfd ? app.m_rfConnGeosynSeismic : 1.0;
    const bool blocks = rs.facing == FACING_MODULAR_BLOCKS;
    const bool panels = rs.facing == FACING_FULL_HEIGHT_PRECAST || rs.facing == FACING_SEGMENTAL_PANELS;
    // NCMA excludes the CRult/CRcr case, so a block wall under NCMA keeps its pullout test.
    rs.crultCrcr = app.m_useConnectionCRultCRcr == 1 && blocks && !rs.ncma;
    rs.pulloutTested = blocks && !rs.crultCrcr;
    if (rs.ncma) rs.seismicStrengthFactor = 1.0;
    else if (rs.crultCrcr) rs.seismicStrengthFactor = app.m_connSeismicRsPercent / 100.0;
    else if (panels) rs.seismicStrengthFactor = 1.0;
    else rs.seismicStrengthFactor = app.m_connSeismicPulloutPercentAnl / 100.0;
    const double k = rs.seismicStrengthFactor;
    const double F = rs.forceFactor;
    const double phiS = rs.phiStatic, phiE = rs.phiSeismic;

    for (int i = 0; i < rs.n; ++i) {
        ConnectionLayer& L = rs.layers[i];
        L = ConnectionLayer{};
        L.type = LayerTypeNumber(app.m_geoLayerTypeAnl[i]);
        const int t = L.type - 1;
        L.elevation = app.m_layoutElevation[i] * rs.lengthFactor;
        const double tult = app.m_geosynTultAnl[t] * F;
        const double rfc = app.m_geosynRFcAnl[t];
        L.rc = app.m_geosynRcAnl[t];
        L.tmax = app.m_tmaxDesign[i] * F;
        L.to = app.m_connForceAnalysis[i] * F;
        // Unlike in the design run, t1 and t2 take the force factor here at once, so the seismic
        // loads built from them below must not be multiplied by F again.
        L.t1 = app.m_seisIntValueA[i] * F;
        const double r = app.m_connRatioAnalysis[i];
        L.t2 = (rs.ncma ? app.m_seisDynIncrement[i] : app.m_tmdAnalysis[i]) * F;
        L.toE = rs.seismicNotApplicable ? 1.0
                                        : (rs.ncma ? app.m_seisTotalLoadA[i] : app.m_connForceAnalysisSeis[i]) * F;
        L.crU = blocks ? app.m_layerCRuAnl[t][i] : app.m_connCRuAnl[t];
        L.crS = app.m_layerCRsAnl[t][i];
        Guarded tcS, tcE;
        if (blocks && rs.crultCrcr) {
            tcS = Div(tult * phiS * L.crS, app.m_connRFdLongTerm[t]);
            tcE = Div(tult * phiE * L.crS, app.m_connRFdLongTerm[t]);
            tcE.value *= k;
        } else if (blocks && rs.ncma) {
            // Under NCMA the per-layer arrays hold strengths rather than ratios, so they need only
            // the unit conversion, without Tult or reduction factors. The pullout strength below
            // is read the same way.
            tcS = tcE = Guarded{app.m_layerCRuAnl[t][i] * F, true};
        } else {
            const double cru = blocks ? L.crU : app.m_connCRuAnl[t];
            tcS = Div(tult * phiS * cru, app.m_connRFdAnl[t] * app.m_connRFcAnl[t]);
            tcE = Div(tult * phiE * cru, app.m_connRFdAnl[t] * app.m_connRFcAnl[t]);
        }
        Guarded tpS, tpE;
        if (rs.ncma) tpS = tpE = Guarded{app.m_layerCRsAnl[t][i] * F, true};
        else tpS = {tult * L.crS, true}, tpE = {tult * L.crS * k, true};
        const Guarded ta = Div(tult, rfc * app.m_geosynRFdAnl[t] * app.m_geosynRFidAnl[t]);
        Guarded teqS{1.0, true}, teqC{1.0, true};
        if (!rs.seismicNotApplicable) {
            // NCMA divides the whole load by RFc, the other methods only its dynamic part. With t1
            // = 10, t2 = 6, RFc = 2 and r = 1 the load is 8 under NCMA and 13 otherwise.
            if (rs.ncma) {
                const Guarded d = Div(L.t1 + L.t2, rfc);
                teqS = {d.value * r, d.ok};
            } else {
                const Guarded d = Div(L.t2, rfc);
                teqS = {(L.t1 + d.value) * r, d.ok};
            }
            // The divisor 1 leaves the NCMA load for the break criterion unreduced, as (t1 + t2) ×
            // r.
            const Guarded d2 = rs.crultCrcr ? Div(L.t2 * L.crS, L.crU) : Div(L.t2, rs.ncma ? 1.0 : app.m_connRFcAnl[t]);
            teqC = {(L.t1 + d2.value) * r, d2.ok};
        }
        L.teqS = Shown(teqS);
        L.teqC = Shown(teqC);
        L.tcS = Shown(tcS);
        L.tcE = Shown(tcE);
        L.tpS = tpS.value;
        L.tpE = tpE.value;
        L.ta = Shown(ta);
        L.ta2 = L.ta;
        L.breakS = Ratio(tcS, L.rc, L.to);
        L.pullS = Ratio(tpS, L.rc, L.to);
        L.strS = Ratio(ta, phiS * L.rc, L.to);
        L.breakE = Ratio(tcE, L.rc, teqC);
        L.pullE = Ratio(tpE, L.rc, L.toE);
        L.strE = Ratio(ta, phiE * L.rc, teqS);
        // The analysis takes one set of required values for all layers and does not replace them
        // with 1 under LRFD. They must be set before Judge compares the ratios.
        L.rb = app.m_reqFsConnBreak;
        L.rp = app.m_reqFsConnPullout;
        L.rs = app.m_reqFsStrength;
        Judge(rs, L);
    }
    SetConnectionStatements(rs);
}

} // namespace conn
