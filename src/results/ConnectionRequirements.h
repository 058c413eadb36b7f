#pragma once
// What a connection or strength ratio of an ANALYSIS run is judged against:
// the layout screen's tables, the connection screens and the charts' required
// lines take it from here, so a layer reads red on each or on none, and a bar
// that passes stands on or above its line.

#include "results/ResultRules.h"

class CQzApp;

namespace results {

// The connection criteria of the result tables: connection pullout (NCMA:
// serviceability), connection break (NCMA: failure; AASHTO 2017-2020 and
// the stiffness method: the connection strength) and the reinforcement's
// own strength at the connection.
enum class ConnectionCriterion { Pullout, Break, Strength };

struct Requirement {
    double value = 0.0;
    ColourRule rule = ColourRule::A; // A: three colours, B: two
};

// The requirement of a criterion in the static or the seismic view, by the
// method of the run (and NCMA).
Requirement AnalysisConnectionRequirement(const CQzApp& app, ConnectionCriterion criterion, bool seismic);

// The requirement of the reinforcement's strength ratio (Fs-overall or CDR)
// in the static or the seismic view.
double AnalysisStrengthRequirement(const CQzApp& app, bool seismic);

} // namespace results
