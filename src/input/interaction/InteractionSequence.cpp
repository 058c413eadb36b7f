/*
 * Chains two modal dialogs, the first one's F* source choosing the second, and works out the type
 * count a caller can hand to that second one.
 */
#include "input/interaction/InteractionSequence.h"

#include "input/interaction/CIP_TaVO_way.h"
#include "input/interaction/CInteractionParm.h"
#include "input/interaction/CInteraction_TaVO_Input.h"
#include "state/CQzApp.h"
#include "state/Codes.h"

namespace input {

int GeosynInteractionTypeCount(const CQzApp& app, bool analysis, int spacingOption)
{
    // The stored value is the index of the last type, counted from 0, so 2 means three types.
    if (analysis) return app.m_geoLastTypeAnl + 1;
    if (spacingOption == SPACING_EQUAL_SINGLE || spacingOption == SPACING_OPTIMAL_SINGLE) return 1;
    return app.m_geoLastType + 1;
}

int RunGeosynInteractionSequence(fw::Window* parent, bool analysis, int typeCount)
{
    int source = FSTAR_DEFAULT_GEOSYNTHETIC;
    {
        CIP_TaVO_way way(parent);
        way.DoModal();
        source = way.m_fstarSource;
    }
    // What counts is the source left in the dialog, not DoModal's result; whatever is not the
    // default takes the strap branch.
    if (source != FSTAR_DEFAULT_GEOSYNTHETIC) {
        CInteraction_TaVO_Input dlg(parent);
        dlg.m_typeCount = typeCount;
        dlg.DoModal();
        return FSTAR_STRAP_EXPERIMENTAL;
    }
    if (analysis) {
        CInteractionParmA dlg(parent);
        dlg.m_typeCount = typeCount;
        dlg.DoModal();
    } else {
        CInteractionParm dlg(parent);
        dlg.m_typeCount = typeCount;
        dlg.DoModal();
    }
    return FSTAR_DEFAULT_GEOSYNTHETIC;
}

} // namespace input
