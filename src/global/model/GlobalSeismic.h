#pragma once
// The acceleration coefficient A of the global search's seismic pass: the
// design method decides which ground motion counts (the 2008 or 2020 PGA,
// else A), so the search, its result screens and the printed global page
// take it from here and always agree.

#include "state/CQzApp.h"
#include "state/Codes.h"

inline double GlobalAccelerationCoefficient(const CQzApp& app)
{
    if (app.m_designMethod == METHOD_AASHTO_2007 || app.m_designMethod == METHOD_FHWA_NHI_10_024)
        return app.m_seismicSpec != SEISMIC_AASHTO_2007 ? app.m_pga2008 : app.m_seismicA;
    if (app.m_designMethod == METHOD_AASHTO_2017 || app.m_designMethod == METHOD_STIFFNESS_2020) return app.m_pga2020;
    return app.m_seismicA;
}
