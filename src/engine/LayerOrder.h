#pragma once
// The layer lists of the four layouts (geosynthetic and metal, DESIGN and
// ANALYSIS) in the order their tables keep: layer 1 at the bottom, each
// row by its height as the table shows it (two decimals, the project's
// length unit), rows that show one height in the order they stand. A
// table shows a stored list as it stands and its OK, untouched, sorts it;
// every computation takes layer k + 1 to lie above layer k. So a list
// stored out of order (an older file, one written by hand) is put in that
// order when the project opens and when a run starts, each layer with
// what belongs to it: its length, horizontal spacing and type, its
// coverage ratio Rc and its experimental F* (the latter two kept per layer
// beside the ANALYSIS list of the project's reinforcement).

#include "engine/ValuesBeyondReach.h"

#include <vector>

class CQzApp;

namespace sizes {

// Puts every layer list in the order of its table; adds to `changed` each
// stored value that moved, under its own name, as it was and is now. A
// list with a height that is no number stays as it is, for the run to
// refuse.
void OrderLayerLists(CQzApp& app, std::vector<ValueBroughtBack>& changed);

// The first of the n layers at heights z (m, bottom first) that its
// layout table shows no higher than the layer below it, counted from 1;
// 0 when each stands above the one below. A height that is no number is
// left to the run's check of such numbers (Error No.160).
int FirstLayerNotAboveItsLower(const CQzApp& app, const double* z, int n);

} // namespace sizes
