/*
 * Chooses between one shared length and the per-layer array, where i counts from 0 at the bottom
 * layer.
 */
#include "state/LayoutLayerLength.h"

#include "state/CQzApp.h"
#include "state/Codes.h"

double LayoutLayerLength(const CQzApp& app, bool designLayout, int i)
{
    const bool trapezoidal = app.m_geometryKind == GEOMETRY_COMPLEX && app.m_structureKind == STRUCTURE_TRAPEZOIDAL;
    if (designLayout && app.m_lengthOption == LENGTH_UNIFORM && !trapezoidal) return app.m_layoutRefLength;
    return app.m_layoutLength[i];
}
