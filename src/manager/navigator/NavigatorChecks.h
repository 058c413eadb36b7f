#pragma once
// What the input navigator reads of the design state for its status panel
// and its OK checks, as plain functions: the number of reinforcement types
// against the number the connection data cover, and the surcharges that
// reach over the layers under the Stiffness Method 2020.

#include "framework/gfx/Geometry.h"

#include <string>

class CQzApp;

namespace navigator {

// Types specified, as the count minus one (0 to 4): the ANALYSIS count of
// the reinforcement family, or in DESIGN its count under multiple spacing
// and 0 (one type) otherwise.
int TypesSpecified(const CQzApp& app);
// The connection-table count (minus one) of the family and mode.
int& ConnectionTypesChecked(CQzApp& app);
int ConnectionTypesChecked(const CQzApp& app);
// A wrap-around facing of the mode: DESIGN with m_facingType 0, or
// m_mode 1 with m_facingTypeAnl 0. Wrapped walls have no connection data.
bool IsWrapAroundOfMode(const CQzApp& app);

// The two lines of the status panel and the colour of the second.
struct StatusPanel {
    std::string specified; // "Three types specified"; empty for a count out of range
    std::string checked;   // "Two types checked - Conflict", "OK" or empty
    fw::Color checkedColor = fw::RGB(0, 0, 255);
};
StatusPanel StatusPanelOf(const CQzApp& app);

// Whether a surcharge reaches over a layer of the ANALYSIS geosynthetic
// layout: a strip or isolated load whose near edge (d - b/2), the point
// load at d, or a horizontal load at lb lies closer to the face than the
// end of a layer, with a load above 0.001.
bool SurchargeOverLayers(const CQzApp& app);

} // namespace navigator
