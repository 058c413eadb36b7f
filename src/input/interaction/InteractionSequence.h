#pragma once
// The "I.P." sequence of the geosynthetic entry windows, DESIGN and
// ANALYSIS: first the source of F* (CIP_TaVO_way), then, by the source the
// user left marked (after a cancel the stored one), the polyester-strap
// profiles (CInteraction_TaVO_Input) or the interaction parameters of the
// mode (CInteractionParm or CInteractionParmA), each shown modally.

namespace fw {
class Window;
}
class CQzApp;

namespace input {

// The number of geosynthetic types in use for the sequence's second dialog:
// DESIGN 1 when the entry window's spacing option is a single type
// (SPACING_EQUAL_SINGLE or SPACING_OPTIMAL_SINGLE), otherwise m_geoLastType
// + 1; ANALYSIS m_geoLastTypeAnl + 1.
int GeosynInteractionTypeCount(const CQzApp& app, bool analysis, int spacingOption);

// Runs the sequence over `parent`; `typeCount` goes to the second dialog.
// Returns the F* source that chose it (FSTAR_DEFAULT_GEOSYNTHETIC or
// FSTAR_STRAP_EXPERIMENTAL).
int RunGeosynInteractionSequence(fw::Window* parent, bool analysis, int typeCount);

} // namespace input
