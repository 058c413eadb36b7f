#pragma once
// What the numbered messages read of the design state, gathered in one
// place. The message dialogs fill it from the application object when they
// are constructed; tests fill it themselves, so every text builds without
// the design state and without a window.

struct PolicingContext {
    int m_unitSystem = 0;         // UNITS_SI / UNITS_IMPERIAL
    int m_unitLabelVariant = -1;  // UNIT_LABELS_*: superscript or caret exponents
    int m_hideDialogIds = 1;      // 1 hides the resource-name label
    int m_reinforcementKind = -1; // REINF_*
    int m_mode = -1;              // MODE_*
    int m_lengthOption = -1;
    int m_spacingOption = -1;
    int m_facingType = -1;        // FACING_*, DESIGN set
    int m_facingTypeAnl = -1;     // FACING_*, ANALYSIS set

    // Type counts, stored as the count minus one.
    int m_geoLastType = 0;
    int m_geoLastTypeAnl = 0;
    int m_metalLastType = 0;
    int m_metalLastTypeAnl = 0;
    int m_connTableLastType = 0;
    int m_connTableLastTypeAnl = 0;
    int m_metalConnLastType = 0;
    int m_metalConnLastTypeAnl = 0;

    // Angles in degrees.
    double m_phiReinforced = 0.0;
    double m_phiRetained = 0.0;
    double m_phiFoundation = 0.0;
    double m_deltaFacing = 0.0;
    double m_externalDelta = 0.0;
};

// The context as the design state (theApp()) holds it now.
PolicingContext PolicingContextFromApp();
