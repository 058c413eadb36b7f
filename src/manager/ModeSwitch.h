#pragma once
// The copies between the DESIGN input set and its ANALYSIS twins (the
// fields with the suffix Anl) when the user changes the mode, so that the
// two sets agree. Fields with one set for both modes are not touched.

class CQzApp;

enum class TwinDirection { ToAnalysis, ToDesign };

// Interaction, reduction, strength and connection data of the five types,
// up to the Kr/Ka steps: the rows copied before the layout.
void CopyInputTwins(CQzApp& app, TwinDirection direction);
// Facing kind, last types, To/Tmax values and the connection test tables:
// the rows copied after the layout.
void CopyFacingTwins(CQzApp& app, TwinDirection direction);

// The whole switch into ANALYSIS: back-to-back length, input twins, the
// ANALYSIS layout of the current family from the last run, facing twins.
// True when the run layout holds the lengths of a completed DESIGN run (an
// ANALYSIS run fills it too, from the given lengths, and clears the mark).
bool HasDesignLengths(const CQzApp& app);
void CopyDesignToAnalysisSet(CQzApp& app);
// The whole switch into DESIGN: multiple spacing, single-type metal values
// from type 1, input twins, the DESIGN layouts of both families (no
// lengths), facing twins.
void CopyAnalysisToDesignSet(CQzApp& app);
