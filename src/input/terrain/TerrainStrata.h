#pragma once
// The design-state fields of one stratum (1 to 5) or of the water line
// (0), so that one editor serves them all.

class CQzApp;

struct StratumPoints {
    const double* x = nullptr; // 11 points, m
    const double* y = nullptr;
};
StratumPoints StratumPointsOf(const CQzApp& app, int stratum);

struct StratumFields {
    double* x = nullptr;        // 11 points, m
    double* y = nullptr;
    double* gamma = nullptr;    // kN/m³; null for the water line
    double* cohesion = nullptr; // kPa
    double* phi = nullptr;      // degrees
};
StratumFields StratumFieldsOf(CQzApp& app, int stratum);
