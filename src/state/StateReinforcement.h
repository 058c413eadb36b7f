#pragma once
// Design state: reinforcement choices and the data that belong to no single
// type: kind, length and spacing options, the internal method for metal,
// metal data per metal kind, interaction parameters (both modes), the F*
// of each layer, polyester-strap F* data, the spacing inputs, the
// geosynthetic Fs and the source of the interaction values.
//
// Per-kind copies: several metal inputs exist as the value last confirmed
// in their dialog (what the project file keeps) and once per metal kind
// (what the dialogs and computations read).
//
// Defaults written "each" are filled by the constructor.

#include "state/Codes.h"

struct QzReinforcementState {
    QzReinforcementState();

    int m_reinforcementKind = REINF_NONE;
    int m_lengthOption = -1;  // LENGTH_*, -1 not chosen
    int m_spacingOption = -1; // SPACING_*, -1 not chosen
    double m_minLe = 1.0;          // m
    double m_minLNormalized = 0.7; // ratio to H
    double m_minL = 2.5;           // m
    int m_internalMethod = INTERNAL_SIMPLIFIED;
    // Computed before each Coherent Gravity computation, at depths 0..6 m.
    double m_coherentGravityFactor[7]; // 0 each
    int m_steelStripSurface = STEEL_STRIP_RIBBED;
    double m_uniformityCu = 4.0;
    double m_matThicknessT[5];   // mm, 10.0 each
    double m_matBarSpacingSt[5]; // mm, 300.0 each

    // Metal data: last confirmed, then mats and grids, then strips.
    double m_metalD1 = 0.3;              // m
    double m_metalSv = 0.6;              // m
    double m_metalSh = 1.0;              // m
    double m_metalWidthB = 450.0;        // mm
    double m_metalFy = 450.0;            // MPa
    double m_metalStrengthFactor = 0.48; // on Fy; FS = 1 / factor
    double m_metalD1Mats = 0.3;
    double m_metalSvMats = 0.6;
    double m_metalShMats = 1.0;
    double m_metalWidthBMats = 450.0;
    double m_metalFyMats = 450.0;
    double m_metalStrengthFactorMats = 0.48;
    double m_metalD1Strips = 0.3;
    double m_metalSvStrips = 0.75;
    double m_metalShStrips = 0.75;
    double m_metalWidthBStrips = 50.0;
    double m_metalFyStrips = 450.0;
    double m_metalStrengthFactorStrips = 0.55;
    // Limits of the optimal horizontal spacing search, m.
    double m_metalShMin = 1.0;
    double m_metalShMax = 2.0;
    double m_metalShMinMats = 1.0;
    double m_metalShMaxMats = 2.0;
    double m_metalShMinStrips = 0.75;
    double m_metalShMaxStrips = 1.5;
    // Design cross-section area of the steel, mm².
    double m_metalAc = 100.0;
    double m_metalAcMats = 100.0;
    double m_metalAcStrips = 100.0;

    // Interaction parameters of geosynthetics, per type.
    double m_geosynAlpha[5];       // 0.8 each
    double m_geosynFStarCoef[5];   // 0.8 each; F* = C × tan(phi)
    double m_geosynRho[5];         // degrees, 21.33 each
    double m_geosynAlphaAnl[5];
    double m_geosynFStarCoefAnl[5];
    double m_geosynRhoAnl[5];
    // Result: F* at each layer, index 0 = bottom layer.
    double m_layerFStar[100]; // 1.0 each

    // Interaction parameters of metal reinforcement, per type: at the top
    // and at 6 m and deeper, linear in between. Last confirmed, then mats
    // and grids, smooth strips and ribbed strips.
    double m_metalAlpha[5];          // 1.0 each
    double m_metalFStarTop[5];       // 0.667 each
    double m_metalFStarTopMats[5];   // 0.667 each
    double m_metalFStarTopSmooth[5]; // 0.312 each
    double m_metalFStarTopRibbed[5]; // 1.802 each
    double m_metalFStar6m[5];        // 0.333 each
    double m_metalFStar6mMats[5];    // 0.333 each
    double m_metalFStar6mSmooth[5];  // 0.312 each
    double m_metalFStar6mRibbed[5];  // 0.624 each
    double m_metalRhoTop[5];         // degrees, 33.66 each
    double m_metalRhoTopMats[5];     // degrees, 33.66 each
    double m_metalRhoTopSmooth[5];   // degrees, 17.35 each
    double m_metalRhoTopRibbed[5];   // degrees, 60.97 each
    double m_metalRho6m[5];          // degrees, 18.42 each
    double m_metalRho6mMats[5];      // degrees, 18.42 each
    double m_metalRho6mSmooth[5];    // degrees, 17.35 each
    double m_metalRho6mRibbed[5];    // degrees, 32.0 each
    double m_metalAlphaAnl[5];
    double m_metalFStarTopAnl[5];
    double m_metalFStarTopMatsAnl[5];
    double m_metalFStarTopSmoothAnl[5];
    double m_metalFStarTopRibbedAnl[5];
    double m_metalFStar6mAnl[5];
    double m_metalFStar6mMatsAnl[5];
    double m_metalFStar6mSmoothAnl[5];
    double m_metalFStar6mRibbedAnl[5];
    double m_metalRhoTopAnl[5];
    double m_metalRhoTopMatsAnl[5];
    double m_metalRhoTopSmoothAnl[5];
    double m_metalRhoTopRibbedAnl[5];
    double m_metalRho6mAnl[5];
    double m_metalRho6mMatsAnl[5];
    double m_metalRho6mSmoothAnl[5];
    double m_metalRho6mRibbedAnl[5];

    // Polyester straps: per type the depths Z1 and Z2 (m; 3 ft and 7.5 ft
    // kept unrounded) and Ci at the depths 0, Z1, Z2 and 6.0 m.
    double m_strapDepthZ[5][2];
    int m_strapFStarSource = FSTAR_DEFAULT_GEOSYNTHETIC;
    double m_strapFStarCi[5][4]; // 1.0 each

    // Vertical spacing inputs, m.
    double m_optimalSpacingD1 = 0.0;
    double m_optimalSpacingDmin = 0.3;
    double m_optimalSpacingDmax = 0.6;
    int m_uniformLayerCount = 10;
    double m_uniformSpacing = 0.45;
    double m_uniformBottomHeight = 0.2;
    int m_uniformSpacingBy = UNIFORM_BY_LAYER_COUNT;
    double m_geosynFs[5]; // 1.5 each
    int m_interactionValueSource = INTERACTION_USER_VALUES;
};
