#pragma once
// Design state: the up to five reinforcement types and their connection to
// the facing: geosynthetic types (DESIGN and ANALYSIS set) with product
// names and the values a database record brings along, the Stiffness
// Method 2020 inputs, metal types per metal kind, the connection factors
// at the face, and the per-layer connection ratios a results screen
// derives. Index 0 of every per-type array is type #1.
//
// Defaults written "each" are filled by the constructor.

#include "state/Codes.h"

#include <string>

struct QzTypesState {
    QzTypesState();

    // Geosynthetic types, DESIGN set.
    std::string m_geosynPolymer[5]; // "Polyethylene" each
    double m_geosynRFc[5];          // 5.0 each, creep
    double m_geosynRFd[5];          // 2.0 each, durability
    double m_geosynRFid[5];         // 3.0 each, installation damage
    double m_geosynTult[5];         // kN/m, 1000.0 each
    double m_geosynRc[5];           // 1.0 each, coverage ratio
    // Shared by both modes and by geosynthetic and metal types.
    std::string m_reinfProductName[5]; // "---" each
    int m_allowableStrengthInputAny = 0; // set only by old project files
    double m_geosynAuxA[5]; // kN/m, 33.33 each
    double m_geosynAuxB[5]; // 66.7 each
    double m_geosynAuxC[5]; // 2.5 each
    double m_geosynAuxD[5]; // 33.33 each
    double m_geosynAuxE[5]; // 5.0 each

    // Geosynthetic types, ANALYSIS set.
    std::string m_geosynPolymerAnl[5];
    double m_geosynRFcAnl[5];
    double m_geosynRFdAnl[5];
    double m_geosynRFidAnl[5];
    double m_geosynTultAnl[5];
    double m_geosynRcAnl[5];
    // Stiffness Method 2020.
    double m_geosynJ2[5];     // kN/m, 1000.0 each; J at 2 % strain
    double m_geosynEpsMax[5]; // percent, 2.5 each
    double m_gammaPEVsf = 1.2;
    double m_phiSf = 1.0;
    double m_phiFs = 1.0;
    double m_facingModulusE = 7517500.9; // kPa
    double m_facingThicknessB = 0.3;     // m
    double m_facingHeff = 0.6;           // m
    double m_sGlobal = 10000.0;          // kPa
    double m_phiFsCalculated = 0.0;
    double m_geosynAuxAAnl[5];
    double m_geosynAuxBAnl[5];
    double m_geosynAuxCAnl[5];
    double m_geosynAuxDAnl[5];
    double m_geosynAuxEAnl[5];

    // Metal types: row 0 mats and grids, row 1 strips; column k type #k+1.
    double m_metalTypeFS[2][5];     // 0.48 / 0.55 each; on Fy, FS = 1 / factor
    double m_metalTypeFy[2][5];     // MPa, 450.0 each
    double m_metalTypeWidthB[2][5]; // mm, 450.0 / 50.0 each
    double m_metalTypeAc[2][5];     // mm², 100.0 / 150.0 each
    double m_metalTypeFyAnl[2][5];
    double m_metalTypeWidthBAnl[2][5];
    double m_metalTypeAcAnl[2][5];

    // Connection at the face, DESIGN set.
    double m_connRFd[5];      // 2.0 each
    double m_connRFc[5];      // 5.0 each
    double m_connAux[5];      // kN/m, 23.0 each
    double m_connFsBreak[5];  // 1.5 each
    double m_connFsPullout[5]; // 1.5 each
    int m_connSeismicPulloutPercent = 80;
    double m_connSpare = 1.0;
    int m_allowableStrengthInput = 0; // set only by old project files
    double m_connCRu[5];      // 0.9 each
    int m_metalConnLastType = 0; // number of metal types minus one
    double m_metalConnCRu[5]; // 0.9 each; Fyc / Fy
    double m_connFsLongTerm[5];  // 1.5 each
    double m_connRFdLongTerm[5]; // 2.0 each
    int m_connSeismicRsPercent = 80;
    int m_metalConnLastTypeAnl = 0;
    double m_metalConnCRuAnl[5];

    // Per-layer connection ratios, DESIGN set: row = type, column = layer
    // (index 0 = bottom); only the row of a layer's type is filled.
    double m_layerCRu[5][100]; // 0.9 each
    double m_layerCRs[5][100]; // 0.5 each

    // Connection at the face, ANALYSIS set.
    double m_connRFdAnl[5];
    double m_connRFcAnl[5];
    double m_connAuxAnl[5];
    int m_connSeismicPulloutPercentAnl = 80;
    double m_connSpareAnl = 1.0;
    int m_allowableStrengthInputAnl = 0;
    double m_connCRuAnl[5];
    double m_layerCRuAnl[5][100];
    double m_layerCRsAnl[5][100];
};
