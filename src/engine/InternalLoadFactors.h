#pragma once
// The EV load factor of internal stability as the run takes it: the
// factors dialog of the LRFD methods shows it; the allowable-stress
// methods have none, and the run and every view of its results take 1.

#include "state/CQzApp.h"
#include "state/Codes.h"

namespace engine {

inline double InternalEvFactor(const CQzApp& app)
{
    return IsLrfdMethod(app.m_designMethod) ? app.m_lfEvInternal : 1.0;
}

} // namespace engine
