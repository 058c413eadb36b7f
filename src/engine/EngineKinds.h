#pragma once
// The geometry kind and the load-factor families as the engine reads them
// from the design state.

#include "state/CQzApp.h"

namespace engine {

enum class WallKind { Simple, Abutment, Superimposed, Trapezoidal, BackToBack };

// The simple wall whenever m_geometryKind says so, whatever structure kind
// an earlier special structure left behind; otherwise by the structure kind
// (any value but 1 to 3 is back-to-back).
inline WallKind WallKindOf(const CQzApp& app)
{
    if (app.m_geometryKind == GEOMETRY_SIMPLE) return WallKind::Simple;
    switch (app.m_structureKind) {
    case STRUCTURE_BRIDGE_ABUTMENT: return WallKind::Abutment;
    case STRUCTURE_SUPERIMPOSED: return WallKind::Superimposed;
    case STRUCTURE_TRAPEZOIDAL: return WallKind::Trapezoidal;
    default: return WallKind::BackToBack;
    }
}

inline bool IsMethod3Or4(int method) { return method == METHOD_AASHTO_2007 || method == METHOD_FHWA_NHI_10_024; }
inline bool IsMethod5Or6(int method) { return method == METHOD_AASHTO_2017 || method == METHOD_STIFFNESS_2020; }

// Whether the external thrust leans at the user's delta (m_externalDelta)
// rather than the default one. Methods 5 and 6 offer only the user's delta:
// the dialog shows it chosen whatever the file holds, and so it is read.
// Elsewhere the stored choice, a value out of reach (above 1) read as the
// default, as the dialog shows it; the other methods offer only the
// default, to which the user's choice of a file is brought back as it
// opens and as a run starts (ValuesBeyondReach.h).
inline bool UsesUserDelta(const CQzApp& app)
{
    return IsMethod5Or6(app.m_designMethod) || app.m_externalDeltaUserSpecified == 1;
}

// Where the depths of the K/Ka profiles and of the F* profile are counted
// from, m above the top of the wall: a bridge abutment on a spread footing
// over metal reinforcement counts them from the roadway, h' above, under
// the methods up to FHWA-NHI-10-024 when the user asks so; every other
// wall from its top. Derived from the choices wherever a run reads it (the
// stored m_runDepthOffset decides nothing), so that a run writes nothing
// the project keeps.
inline double RunDepthOffset(const CQzApp& app)
{
    const int method = app.m_designMethod;
    const bool roadwayMethod = method == METHOD_AASHTO_98 || method == METHOD_AASHTO_2002 ||
                               method == METHOD_AASHTO_2007 || method == METHOD_FHWA_NHI_10_024;
    const bool abutmentOnFooting = app.m_geometryKind == GEOMETRY_COMPLEX &&
                                   app.m_structureKind == STRUCTURE_BRIDGE_ABUTMENT &&
                                   app.m_abutFoundation == ABUT_ON_SPREAD_FOOTING;
    return app.m_depthFromRoadway == 1 && roadwayMethod && IsMetalReinforcement(app.m_reinforcementKind) &&
                   abutmentOnFooting
               ? app.m_abutHPrime
               : 0.0;
}

// Whether internal stability scales K by the K/Ka profile of the project's
// reinforcement. The stiffness method and NCMA take K/Ka = 1 at every
// depth: no window of theirs shows a profile, and a file's profile would
// otherwise decide their results unseen.
inline bool UsesKrKaProfile(const CQzApp& app)
{
    return app.m_designMethod != METHOD_STIFFNESS_2020 && app.m_ncmaActive != 1;
}

// A load factor of the LRFD methods, 1.0 for the others.
inline double LrfdFactor(const CQzApp& app, double factor)
{
    return IsLrfdMethod(app.m_designMethod) ? factor : 1.0;
}

// Per-layer index k - 1 of a type code; anything but 1 to 4 selects type 5.
inline int TypeIndex(int typeCode) { return (typeCode >= 1 && typeCode <= 4) ? typeCode - 1 : 4; }

} // namespace engine
