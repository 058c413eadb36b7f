#pragma once
// The default reinforcement-soil interaction parameters: plain functions of
// a few design-state values, shared by the interaction dialogs (at opening,
// behind their default options and insert buttons). They write nothing
// into the design state.

class CQzApp;

namespace input {

// Geosynthetics: the same α, Ci and ρ (degrees) for every type.
struct GeosynInteractionDefaults {
    double alpha = 0.0;
    double ci = 0.0;
    double rho = 0.0;
};

// Geogrid: α 0.8 and Ci 0.8 under AASHTO 98 and NCMA 1997, 0.667 under every
// other method; geotextile: α 0.6, Ci 0.667. ρ = atan(Ci tan φ), with the
// degree factor 3.141593/180, rounded half up to three decimals.
GeosynInteractionDefaults ComputeGeosynInteractionDefaults(int reinforcementKind, int designMethod,
                                                          double phiReinforcedDeg);
GeosynInteractionDefaults ComputeGeosynInteractionDefaults(const CQzApp& app);

// Metal reinforcement: what the rules read.
struct MetalInteractionInputs {
    int kind = 0;           // m_reinforcementKind: 3 mats or grids, 4 strips
    int stripSurface = 0;   // m_steelStripSurface
    double phiDeg = 0.0;    // m_phiReinforced
    double cu = 0.0;        // m_uniformityCu
    double t[5] = {};       // m_matThicknessT, mm
    double st[5] = {};      // m_matBarSpacingSt, mm
};
MetalInteractionInputs MetalInteractionInputsOf(const CQzApp& app);

// The five types' values (ρ in degrees), as the metal dialogs hold them.
struct MetalInteractionValues {
    double alpha[5] = {};
    double fStarTop[5] = {};
    double fStar6m[5] = {};
    double rhoTop[5] = {};
    double rho6m[5] = {};
};

// Fills the defaults of mats or grids (from t and St of each type), smooth
// strips (from φ) and ribbed strips (from Cu and φ); every value but α is
// cut to three decimals. The third strip kind and any other kind have no
// rule: nothing changes. A type whose inputs give no finite value (St of
// 0, Cu not above 0) keeps the values it had. Returns whether a rule applied.
bool ComputeMetalInteractionDefaults(const MetalInteractionInputs& in, MetalInteractionValues& out);

} // namespace input
