#pragma once
// The interaction values (alpha, F*, rho) of the five reinforcement types
// that a run computes with. With default values chosen they follow from the
// method, the reinforcement and the soil, and are derived here wherever
// they are read (the run, the report, the exports); the project keeps the
// user's own values as the dialogs took them, so a run writes none of them.

class CQzApp;

namespace engine {

// One set (DESIGN or ANALYSIS), index 0 for type #1; rho in degrees.
struct InteractionValues {
    double geosynAlpha[5], geosynFStarCoef[5], geosynRho[5];
    double metalAlpha[5];
    double fStarTopMats[5], fStar6mMats[5], rhoTopMats[5], rho6mMats[5];
    double fStarTopSmooth[5], fStar6mSmooth[5], rhoTopSmooth[5], rho6mSmooth[5];
    double fStarTopRibbed[5], fStar6mRibbed[5], rhoTopRibbed[5], rho6mRibbed[5];
};

// The set as stored: the ANALYSIS arrays (…Anl) or the DESIGN ones.
InteractionValues StoredInteractionValues(const CQzApp& app, bool analysis);

// The set in force: the stored one, in which the default values of the
// project's reinforcement replace the stored ones when the user chose
// default values (m_interactionValueSource 0). The defaults depend on
// phi of the reinforced fill, the method (geogrid), t and St of mats and
// Cu of ribbed strips.
InteractionValues InteractionValuesInForce(const CQzApp& app, bool analysis);

} // namespace engine
