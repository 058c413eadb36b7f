#pragma once
// Rules of the program manager that act on the design state alone.

class CQzApp;

// The Kr/Ka profiles from their legacy integer steps (files older than
// version 20): 0.5 + 0.05 × step at each of the seven depths; the
// geosynthetic steps of the ANALYSIS set unless the mode is DESIGN.
void RebuildKrKaProfiles(CQzApp& app);

// Coherent Gravity option B with metal reinforcement takes the load
// factors of that method: EQ (internal) and EV (seismic bearing) 1.0, EV
// (static bearing) that of the internal checks.
void ApplyCoherentGravityFactorRule(CQzApp& app);
