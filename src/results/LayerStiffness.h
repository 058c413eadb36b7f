#pragma once
// The stiffness of a layer in a stiffness-method run and whether its strain
// has a value, so that the layout screen and its extended table judge the
// strain alike.

#include "results/ResultRules.h"
#include "state/CQzApp.h"
#include "state/Codes.h"

namespace results {

// Slot 0 to 4 of the layer's geosynthetic type; -1 for metal, a type
// number outside 1 to 5, or a method other than the stiffness method, whose
// windows show no J(2%), phi_sf or strain: the file's stiffness then leaves
// no trace in the results.
inline int StiffnessSlot(const CQzApp& app, int layer)
{
    if (app.m_designMethod != METHOD_STIFFNESS_2020 || IsMetalReinforcement(app.m_reinforcementKind)) return -1;
    const int t = app.m_geoLayerTypeAnl[layer];
    return (t >= 1 && t <= 5) ? t - 1 : -1;
}

// The strain is Tmax / (phi_sf J2) in %: without a stiffness (no type, J2 or
// phi_sf of 0) it has no value and is shown "N/A".
inline bool StrainDefined(const CQzApp& app, int layer)
{
    const int slot = StiffnessSlot(app, layer);
    return slot >= 0 && IsUsableLimit(app.m_phiSf * app.m_geosynJ2[slot]);
}

} // namespace results
