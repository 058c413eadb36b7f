#pragma once
// Seismic thrust options and results, the per-level values of the Coherent
// Gravity method, the bearing values of the wedge display, the Stiffness
// Method 2020 factors, the per-elevation coverage ratios, two note answers
// and the abutment flag of the seismic thrust.
//
// Per-level arrays [101]: slot 0 is the base, slot k the level of layer k
// (for the Coherent Gravity arrays: the part of the wall above it).
// m_stiffPhiLocal and m_layerRcInput are indexed by layer: slot i for
// layer i + 1.

// m_kaeMethod: how Kae is calculated.
inline constexpr int KAE_MONONOBE_OKABE = 0;
inline constexpr int KAE_MO_CONSTRAINED_WEDGE = 1;  // wedges limited by m_moWedgeMaxD

// m_kaKaeMethod: how Ka and Kae are calculated under the 2017-2020 methods.
inline constexpr int KAKAE_COULOMB = 0;
inline constexpr int KAKAE_CONSTRAINED_WEDGE = 1;
inline constexpr int KAKAE_USER = 2;                // m_userKa, m_userKae

// m_cgmOption: Coherent Gravity option.
inline constexpr int CGM_OPTION_A = 0;
inline constexpr int CGM_OPTION_B = 1;  // per-level Meyerhof stresses in m_cgmSigmaVOptionB

struct QzThrustState {
    QzThrustState();

    // Seismic thrust.
    double m_moWedgeMaxD = 50.0;            // m, from the toe
    int m_kaeMethod = KAE_MONONOBE_OKABE;
    int m_kaKaeMethod = KAKAE_COULOMB;
    double m_moWedgeResult[10] = {};
    int m_moWedgeFlag[4] = {};
    double m_moWedgeExtra[2] = {};

    // Coherent Gravity per level.
    double m_cgmMomentO[101] = {};          // kN·m/m
    double m_cgmMomentR[101] = {};          // kN·m/m
    double m_cgmVertical[101] = {};         // kN/m
    double m_cgmSpare[101] = {};            // read but never written: stays 0.0
    double m_cgmBaseMomentO[101] = {};      // kN·m/m
    double m_cgmBaseMomentR[101] = {};      // kN·m/m
    double m_cgmBaseVertical[101] = {};     // kN/m
    double m_cgmEccentricity[101] = {};     // m
    double m_cgmSigmaV[101] = {};           // kPa, Meyerhof stress
    double m_cgmLevelForce[101] = {};       // kN/m
    double m_cgmLevelValue[101] = {};
    double m_cgmSigmaVOptionB[101] = {};    // kPa
    int m_cgmOption = CGM_OPTION_A;
    double m_cgmScalarA = 0.0;
    double m_cgmScalarB = 0.0;

    // Bearing values of the wedge display; Stiffness Method 2020 factors.
    double m_bearingDisplayStatic = 0.0;
    double m_bearingDisplaySeismic = 0.0;
    double m_stiffPhiLocal[101];            // 1.0 each
    double m_stiffPhiAux = 1.0;
    double m_stiffPhiFb = 1.0;
    double m_stiffPhiGlobal = 1.0;
    double m_stiffAux = 1.0;

    // Per-elevation coverage ratio, note answers, abutment flag.
    int m_rcPerElevation = 0;               // flag
    int m_rcPerElevationOpen = 0;           // flag
    double m_layerRcInput[101];             // 1.0 each; slot 100 is never saved
    int m_slipAngleNonAashto = 0;           // flag
    double m_slipAngleValue = 0.0;          // degrees
    int m_useEquivalentBackslopeI = 0;      // flag
    int m_abutmentIgnoredInPae = 1;         // flag: abutment loads left out of Pae and Pir
};
