#pragma once
// The values the seismic connection pages work out from the design state
// beside the stored results: the seismic percentage of the specified
// values, the connector resistance factors, the seismic CRs percentage and
// the required long-term strength of the Stiffness Method.

struct CQzApp;

namespace report {

// P: 100 under the CDR methods, else the seismic percentage of Fs-overall.
double SeismicSpecifiedPercent(const CQzApp& a);

// phi-s and phi-e of the connectors by reinforcement kind under the CDR
// methods; 1 and 1 under the Fs methods and for an unknown kind.
struct ConnectorFactors {
    double staticFactor = 1.0, seismicFactor = 1.0;
};
ConnectorFactors ConnectorResistanceFactors(const CQzApp& a);

// value / phi-s * phi-e; not finite (printed "N/A") when phi-s is 0.
double ToSeismicResistance(double value, const ConnectorFactors& f);

// r: the percentage of the static CRs that holds under seismic loading
// (CRult/CRcr case: the CRs percentage; otherwise the pullout percentage of
// the mode).
int SeismicCRsPercent(const CQzApp& a, bool crultCrcr);

// Treq of layer i (ANALYSIS, Stiffness Method) in display force per length:
// Tmax + Tmd / RFc, RFc of the row type (type 5 for a type outside 1 to 4).
// Not finite when RFc is 0.
double RequiredLongTermStrength(const CQzApp& a, int layer, int rowType, double lineForceFactor);

} // namespace report
