#pragma once
// Rules of the program manager that act on the design state alone.

#include <vector>

class CQzApp;

// The Kr/Ka profiles from their legacy integer steps (files older than
// version 20): 0.5 + 0.05 × step at each of the seven depths; the
// geosynthetic steps of the ANALYSIS set unless the mode is DESIGN.
void RebuildKrKaProfiles(CQzApp& app);

// Coherent Gravity option B with metal reinforcement takes the load
// factors of that method: EQ (internal) and EV (seismic bearing) 1.0, EV
// (static bearing) that of the internal checks.
void ApplyCoherentGravityFactorRule(CQzApp& app);

// The seismic codes take the family of the design method: the 2017-2020
// edition and its pair of external Kh options under AASHTO 2017-2020 and
// the Stiffness Method 2020, the earlier editions and options under every
// other method, whose dialogs show no other (and whose run would read a
// 2017-2020 option as displacement-based).
void DeriveSeismicCodes(CQzApp& app);

// Everything that follows from the choices of the program manager and the
// navigator (method, internal method and its option, reinforcement kind,
// mode): the seismic codes and the Coherent Gravity factors. Applied
// wherever one of those choices changes and at Open, never by a dialog's
// opening, so that the same choices give the same project whatever their
// order. It changes nothing in a project already derived.
// Returns what it changed (at Open, a file whose codes or factors are not
// its choices' is told so), in the order of the fields.
struct ValueDerived {
    const char* field = ""; // the project file's name of the field
    double was = 0.0, now = 0.0;
};
std::vector<ValueDerived> DeriveFromChoices(CQzApp& app);
