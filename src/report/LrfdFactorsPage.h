#pragma once
// The load and resistance factors of the LRFD methods: internal stability
// (load factors, tension, connectors, pullout) and external stability
// (vertical and lateral earth pressure, surcharges, sliding interfaces,
// bearing), each with its symbol and its static and seismic value.

class CQzView;
struct CQzApp;

namespace fw {
class DC;
}

namespace report {

void PrintLrfdFactorsPage(CQzView& view, fw::DC& dc);

// Whether the note "Values are based on N% fines ..." is printed: both
// interface factors within 0.048 of the fines' reference factor cut to two
// decimals, and more than 15 % fines.
bool LrfdFinesNoteApplies(const CQzApp& app);

} // namespace report
