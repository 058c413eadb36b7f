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
// default, as the dialog shows it.
inline bool UsesUserDelta(const CQzApp& app)
{
    return IsMethod5Or6(app.m_designMethod) || app.m_externalDeltaUserSpecified == 1;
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
