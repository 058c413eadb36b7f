#pragma once
// Rules of the program manager that act on the design state alone.

#include <vector>

class CQzApp;

// The Kr/Ka profiles from their legacy integer steps (files older than
// version 20): 0.5 + 0.05 × step at each of the seven depths; the
// geosynthetic steps of the ANALYSIS set unless the mode is DESIGN.
void RebuildKrKaProfiles(CQzApp& app);

// Everything that follows from the choices of the program manager and the
// navigator (mode, method, reinforcement kind, internal method, geometry
// kind), as a function of the choices in force:
// - the internal method, a choice of metal reinforcement (Simplified with
//   any other);
// - the Coherent Gravity option (B with metal under AASHTO 2017-2020 and
//   the Coherent Gravity method, else A) and the load factors option B
//   takes: EQ (internal) and EV (seismic bearing) 1.0, EV (static
//   bearing) that of the internal checks;
// - EH and EQ under seismic conditions at 1.0 under the 2020 methods;
// - the seismic edition, the external Kh code and the Kae methods of the
//   method's family;
// - no water under NCMA, the Stiffness Method or a complex wall; no Rc per
//   elevation but in ANALYSIS with geosynthetics under the three methods
//   whose reinforcement dialog offers it; no traffic impact but where
//   FHWA-NHI-10-024 asks it; F* kept whole (100 %) under NCMA;
// - what choosing a method presets (the connection tables, where Z is
//   measured from; FHWA-NHI-10-024's live load, spread footing and no
//   seismicity), where the user's value was given under another method.
// Each field keeps the user's own value apart with the choices it was
// given under (a value the user writes replaces it), so leaving a cause
// gives the user's value back and the same choices give the same project
// whatever their order. Applied wherever a choice changes and at Open
// (where the project's first derivation takes what it holds as the user's
// values), never by a dialog's opening. It changes nothing in a project
// already derived.
// Returns what it changed (at Open, a file whose values are not its
// choices' is told so), in the order of the file.
struct ValueDerived {
    const char* field = ""; // the project file's name of the field
    double was = 0.0, now = 0.0;
};
std::vector<ValueDerived> DeriveFromChoices(CQzApp& app);
