/*
 * Derives values for the seismic connection tables directly from the design state; each function
 * reads only its arguments, so they can be called in any order.
 */
#include "report/results/ConnectionTerms.h"

#include "report/results/ResultPageKit.h"
#include "results/ResultRules.h"
#include "state/CQzApp.h"
#include "state/Codes.h"

namespace report {

double SeismicSpecifiedPercent(const CQzApp& a)
{
    return IsLrfdMethod(a.m_designMethod) ? 100.0 : a.m_seismicFsOverallPercent;
}

ConnectorFactors ConnectorResistanceFactors(const CQzApp& a)
{
    if (!IsLrfdMethod(a.m_designMethod)) return {};
    switch (a.m_reinforcementKind) {
    case REINF_GEOGRID:
    case REINF_GEOTEXTILE: return {a.m_rfConnGeosynStatic, a.m_rfConnGeosynSeismic};
    case REINF_METAL_MAT: return {a.m_rfConnMatsStatic, a.m_rfConnMatsSeismic};
    case REINF_METAL_STRIP: return {a.m_rfConnStripsStatic, a.m_rfConnStripsSeismic};
    default: return {};
    }
}

double ToSeismicResistance(double value, const ConnectorFactors& f)
{
    if (results::IsUnboundedRatio(value)) return value; // "N/A" stays "N/A"
    // With a value of 1.30, a static factor of 0.65 and a seismic factor of 0.85 this gives 1.70;
    // the default factors of 1 and 1 leave the value unchanged.
    return page::DivideOrNaN(value, f.staticFactor) * f.seismicFactor;
}

int SeismicCRsPercent(const CQzApp& a, bool crultCrcr)
{
    if (crultCrcr) return a.m_connSeismicRsPercent;
    return a.m_mode == MODE_DESIGN ? a.m_connSeismicPulloutPercent : a.m_connSeismicPulloutPercentAnl;
}

double RequiredLongTermStrength(const CQzApp& a, int layer, int rowType, double lineForceFactor)
{
    // Type 3 reads index 2; types 0 and 5 both read index 4, so the index stays within 0 to 4.
    const double rfc = a.m_geosynRFcAnl[rowType >= 1 && rowType <= 4 ? rowType - 1 : 4];
    const double tmd = page::DivideOrNaN(a.m_tmdAnalysis[layer] * lineForceFactor, rfc);
    return a.m_intTmaxNominal[layer] * lineForceFactor + tmd;
}

} // namespace report
