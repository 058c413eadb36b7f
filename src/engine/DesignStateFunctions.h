#pragma once
// Operations that belong to the design state rather than to a run: the
// seismic coefficients Am and kh, the seismic thrust with its search over
// trial wedges and the ground height that search uses, and the Coherent
// Gravity K/Ka profile. Each takes the design state it works on and keeps
// the name the design gives it (CQzApp::SeismicCoefficientAm and so on).

class CQzApp;

// Pass codes of ComputeSeismicThrust. The recording passes also keep the
// critical wedge in m_moWedgeResult, m_moWedgeFlag and m_moWedgeExtra.
inline constexpr int THRUST_STATIC = 0;
inline constexpr int THRUST_SEISMIC = 1;
inline constexpr int THRUST_STATIC_RECORD = 10;
inline constexpr int THRUST_SEISMIC_RECORD = 11;

// The 1.45 rule of the seismic coefficient: (1.45 - k) k up to 0.45, k above.
double SeismicRule145(double k);
// The displacement form 1.66 k (k / d)^0.25, d the allowable displacement in mm.
double SeismicDisplacementKh(double k, double displacementMm);
// The same form with its multiplier: 1.66 for d in mm, 0.74 for d in inches.
double SeismicDisplacementKh(double lambda, double k, double displacement);

double SeismicCoefficientAm(const CQzApp& app);
// Writes m_seismicKhExternalResult and m_seismicAExternalResult.
double ComputeSeismicKh(CQzApp& app);

// Height of the ground above the base at x from the toe (never below
// 0.0001 m). distBeyondSlope is the search's working value: set where the
// point lies on or behind the face line or the slope, left as it was where
// an abutment or an upper tier decides the height.
double WedgeGroundHeight(const CQzApp& app, double x, double& distBeyondSlope);

// What one search found besides its coefficient.
struct WedgeSearchOutcome {
    double coefficient = 0.0;      // the largest K found, 0 when none was positive
    double criticalAngle = 0.0;    // degrees; 0 when no trial gave a positive K
    double distBeyondSlope = 0.0;  // m, as the last ground-height call left it
    int trials = 0;
};

// The coefficient of active thrust on a vertical back plane at x from the
// toe: the largest over trial wedges reaching no farther than m_moWedgeMaxD.
double ComputeSeismicThrust(CQzApp& app, double x, int pass);
WedgeSearchOutcome ComputeSeismicThrustSearch(CQzApp& app, double x, int pass);

// The coefficients of the plain passes (THRUST_STATIC, THRUST_SEISMIC) that
// a run has already searched. A search at a distance asked for before, with
// the same design state, gives the same coefficient, so the DESIGN searches
// that try the same lengths level after level take it from here.
struct WedgeCoefficientCache;
WedgeCoefficientCache* NewWedgeCoefficientCache();
void DeleteWedgeCoefficientCache(WedgeCoefficientCache* cache);
// ComputeSeismicThrust through the cache; the recording passes always search.
double CachedSeismicThrust(WedgeCoefficientCache& cache, CQzApp& app, double x, int pass);

// The closed form of Mononobe-Okabe (all angles in degrees): the seismic
// angle theta, the interface angle delta, the batter omega and the slope
// angle i. A negative square-root term counts as 0.
double MononobeOkabeKae(double phi, double theta, double delta, double omega, double i);

// Writes m_coherentGravityFactor[7]: K/Ka at 0, 1, ..., 6 m below the top.
void SetCoherentGravityKProfile(CQzApp& app);
