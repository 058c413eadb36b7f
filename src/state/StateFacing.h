#pragma once
// Design state: the facing, the number of reinforcement types of each kind
// and mode, the To/Tmax profiles, the facing units and the connection test
// tables. Index 0 of a per-type array is type #1; the test tables are
// [type][point]. Defaults written "each" are filled by the constructor.

#include "state/Codes.h"

struct QzFacingState {
    QzFacingState();

    // Facing kind, type counts and kept values.
    int m_defaultSpacingAnswer = -1; // 0 OK, 1 Cancel, -1 not yet answered; runtime only
    int m_facingType = FACING_NONE;
    int m_facingTypeAnl = FACING_NONE;
    double m_reservedFactors[5] = {0.6, 0.5, 1.2, 1.2, 0.6}; // file only
    // Type counts are combo indexes: the number of types minus one.
    int m_geoLastType = 0;
    int m_geoLastTypeAnl = 0;
    int m_metalLastType = 0;
    int m_metalLastTypeAnl = 0;
    double m_singleTypeAuxB = 66.7; // file only
    double m_singleTypeAuxC = 2.5;
    double m_singleTypeAuxD = 33.3; // file only
    double m_singleTypeAuxE = 5.0;

    // To/Tmax against Z/Hd = 0, 0.25, 0.5, 0.75, 1.0.
    double m_fullHeightToTmax[5];    // 1.0 each
    double m_fullHeightToTmaxAnl[5]; // 1.0 each
    int m_loadsNearFace = 1; // 1: Default takes the near-loads column
    double m_otherFacingToTmax[5]; // 1.0 each
    double m_otherFacingToTmaxNoLoads[5] = {0.723, 0.792, 0.861, 0.931, 1.0};
    double m_otherFacingToTmaxNearLoads[5]; // 1.0 each

    // Facing units.
    double m_blockHeightHu = 0.2;    // m
    double m_blockUnitWeight = 24.0; // kN/m³
    double m_blockDepthWu = 0.3;     // m
    double m_blockGu = 0.15;         // m, face to centre of gravity
    int m_useConnectionCRultCRcr = 0; // 1: CRult/CRcr tables, 0: CRu/CRs tables
    int m_ignoreHingeHeight = 0;
    double m_panelUnitWeight = 24.0; // kN/m³
    double m_panelDepthWu = 0.4;     // m
    double m_panelGu = 0.2;          // m

    // Connection test tables, [type][point]. Sigma in kPa; a Sigma above
    // 10000000.0 marks an unused point (the defaults write
    // kAbsentTestPoint, shown "-" below).
    int m_connTableLastType = 0;
    double m_connCRuSigma[5][5];  // each type: 50, 120, -, -, -
    double m_connCRuValue[5][5];  // 0.9 each
    double m_connCRsSigma[5][5];  // each type: 0, 50, -, -, -
    double m_connCRsValue[5][5];  // 0, 0.895 x 4; type #5: 0, 0.89 x 4
    int m_connTableLastTypeAnl = 0;
    double m_connCRuSigmaAnl[5][5]; // as the DESIGN set
    double m_connCRuValueAnl[5][5];
    double m_connCRsSigmaAnl[5][5];
    double m_connCRsValueAnl[5][5]; // 0, 0.895 x 4 for every type
    // One CRult/CRcr set serves both modes.
    double m_connCRultSigma[5][5]; // each type: 50, 100, -, -, -
    double m_connCRultValue[5][5]; // 1.0 each
    double m_connCRcrSigma[5][5];  // each type: 0, 50, 100, -, -
    double m_connCRcrValue[5][5];  // each type: 0, 0.6, 0.9, 0.9, 0.9

    // ANALYSIS twins of the other-facing profile.
    int m_loadsNearFaceAnl = 1;
    double m_otherFacingToTmaxAnl[5]; // 1.0 each
    double m_otherFacingToTmaxNoLoadsAnl[5] = {0.723, 0.792, 0.861, 0.931, 1.0};
    double m_otherFacingToTmaxNearLoadsAnl[5]; // 1.0 each
};
