#pragma once
// The geogrid layout the quantities tests price.

#include "state/CQzApp.h"
#include "state/Codes.h"

namespace kolv::test {

// A DESIGN run with several geogrid types: three layers of 4, 5 and 5 m,
// types 1, 2, 2, coverage ratios 1.0 and 1.0: 4.00 m2/m of type #1 and
// 10.00 m2/m of type #2.
inline void GeogridLayout(CQzApp& a)
{
    a.m_unitSystem = UNITS_SI;
    a.m_unitLabelVariant = UNIT_LABELS_WESTERN;
    a.m_mode = MODE_DESIGN;
    a.m_reinforcementKind = REINF_GEOGRID;
    a.m_spacingOption = SPACING_MULTIPLE;
    a.m_layoutLayerCount = 3;
    const double length[3] = {4.0, 5.0, 5.0};
    const int type[3] = {1, 2, 2};
    for (int i = 0; i < 3; ++i) {
        a.m_layoutLength[i] = length[i];
        a.m_geoLayerType[i] = type[i];
    }
    a.m_geosynRc[0] = a.m_geosynRc[1] = 1.0;
}

} // namespace kolv::test
