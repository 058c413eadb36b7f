#pragma once
// The acceleration coefficient A of the global search's seismic pass, by
// design method and seismic specification; the search and the printed
// global page take it from here.

#include "state/CQzApp.h"
#include "state/Codes.h"

inline double GlobalAccelerationCoefficient(const CQzApp& app)
{
    if (app.m_designMethod == METHOD_AASHTO_2007 || app.m_designMethod == METHOD_FHWA_NHI_10_024)
        return app.m_seismicSpec != SEISMIC_AASHTO_2007 ? app.m_pga2008 : app.m_seismicA;
    if (app.m_designMethod == METHOD_AASHTO_2017 || app.m_designMethod == METHOD_STIFFNESS_2020) return app.m_pga2020;
    return app.m_seismicA;
}
