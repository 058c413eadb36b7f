#pragma once
// Design state: the NCMA connection and bulging tables of modular-block
// facings, the per-layer facing and seismic results of the internal
// computation, per-layer slots kept only for the project file, and the
// flag of a global-stability run from the results screen.
//
// Per-layer arrays: slot i is layer i + 1 from the bottom. Defaults written
// "each" are filled by the constructor.

#include "state/Codes.h"

#include <string>

struct QzNcmaState {
    QzNcmaState();

    double m_ncmaReserved5[5];   // file only, 1.5 each
    double m_ncmaReserved = 1.5; // file only
    // Connection tables, [type][row], kN/m. A block weight above
    // 10000000.0 marks an unused row.
    double m_ncmaUltBlockWeight[5][5];   // each type: 22.9834, then unused rows
    double m_ncmaUltConnStrength[5][5];  // 10.0 each
    double m_ncmaServBlockWeight[5][5];  // each type: 22.9834, then unused rows
    double m_ncmaServConnStrength[5][5]; // 10.0 each

    // Bulging: shear capacity between blocks against normal load, kN/m.
    // A normal load above 10000000.0 marks an unused point.
    double m_ncmaBulgUltNormalLoad[5] = {0.0, 500.0, 1000.0, kAbsentTestPoint, kAbsentTestPoint};
    double m_ncmaBulgUltShear[5] = {20.0, 700.0, 700.0, 500.0, 500.0};
    double m_ncmaBulgServNormalLoad[5] = {0.0, 500.0, 1000.0, kAbsentTestPoint, kAbsentTestPoint};
    double m_ncmaBulgServShear[5] = {0.0, 300.0, 500.0, 300.0, 300.0};
    double m_ncmaFsBulging = 1.5;
    double m_ncmaFsCrestToppling = 1.5;

    // Per-layer results of the internal computation.
    double m_bulgUltCapacity[100];      // kN/m, 100.0 each
    double m_bulgServCapacity[100];     // kN/m, 100.0 each
    double m_bulgBlockWeight[100];      // kN/m, 1.0 each
    double m_facingLateralStress[100];  // kPa, 1.0 each
    double m_bulgFsUltStatic[100];      // 1.0 each
    double m_bulgFsServStatic[100];     // 1.0 each
    double m_bulgFsUltSeismic[100];     // 1.0 each
    double m_bulgFsServSeismic[100];    // 1.0 each
    double m_seisDynIncrement[100];     // kN/m, 1.0 each
    double m_seisStrengthRatio[100];    // 0.0 each
    double m_seisTotalLoadA[100];       // kN/m, Tmax + Tmd, 1.0 each
    double m_seisTotalLoadB[100];       // kN/m, Tmax + Tmd, 1.0 each
    double m_seisInertiaIncrement[101]; // kN/m per level, slot 0 the base; 0.0 each

    // File only.
    double m_reservedLayerValue[100];     // 0.0 each
    int m_reservedLayerFlag[100];         // 0 each
    std::string m_reservedLayerText[100]; // "Not used" each
    int m_globalRunDone = 0;
};
