#pragma once
// The sweep the whole-engine tests walk: every structure kind under every
// design method with every reinforcement family, in both modes, on a wall
// with every load switched on, a battered face, a backslope, water and a
// bench.

#include "state/CQzApp.h"
#include "state/Codes.h"

#include <functional>
#include <string>

namespace kolv::test {

struct SweepKind {
    const char* name;
    int geometryKind;
    int structureKind;
};

inline constexpr SweepKind kSweepKinds[] = {
    {"simple", GEOMETRY_SIMPLE, STRUCTURE_BRIDGE_ABUTMENT},
    {"abutment", GEOMETRY_COMPLEX, STRUCTURE_BRIDGE_ABUTMENT},
    {"superimposed", GEOMETRY_COMPLEX, STRUCTURE_SUPERIMPOSED},
    {"trapezoidal", GEOMETRY_COMPLEX, STRUCTURE_TRAPEZOIDAL},
    {"back-to-back", GEOMETRY_COMPLEX, STRUCTURE_BACK_TO_BACK},
};

struct SweepFamily {
    const char* name;
    int kind;
    int internalMethod;
};

inline constexpr SweepFamily kSweepFamilies[] = {
    {"geogrid", REINF_GEOGRID, INTERNAL_SIMPLIFIED},
    {"geotextile", REINF_GEOTEXTILE, INTERNAL_SIMPLIFIED},
    {"metal mat", REINF_METAL_MAT, INTERNAL_SIMPLIFIED},
    {"metal strip", REINF_METAL_STRIP, INTERNAL_SIMPLIFIED},
    {"metal strip, coherent gravity", REINF_METAL_STRIP, INTERNAL_COHERENT_GRAVITY},
};

// Every load on, a battered face, a backslope, water, a bench, modular
// blocks and the optimal-spacing layout.
inline void LoadEverything(CQzApp& app)
{
    app.m_hasStripLoad = app.m_superHasStripLoad = app.m_trapHasStripLoad = app.m_b2bHasStripLoad = 1;
    app.m_hasIsolatedLoad = app.m_superHasIsolatedLoad = app.m_trapHasIsolatedLoad = app.m_b2bHasIsolatedLoad = 1;
    app.m_hasPointLoad = app.m_superHasPointLoad = app.m_trapHasPointLoad = app.m_b2bHasPointLoad = 1;
    app.m_hasHorizontalLoad = app.m_superHasHorizontalLoad = app.m_trapHasHorizontalLoad = 1;
    app.m_b2bHasHorizontalLoad = app.m_abutHasHorizontalLoad = 1;
    app.m_stripD[0] = 0.8;
    app.m_stripY[0] = 0.5;
    app.m_stripPvDead[0] = 40.0;
    app.m_stripD[1] = 3.9;
    app.m_stripPvDead[1] = 20.0;
    app.m_isoD[1] = 1.0;
    app.m_isoY[1] = 0.7;
    app.m_isoPvLive[1] = 15.0;
    app.m_pointD = 1.6;
    app.m_horizLb[1] = 4.5;
    app.m_horizPh[1] = 8.0;
    app.m_liveSurcharge = app.m_superLiveSurcharge = app.m_trapLiveSurcharge = app.m_b2bLiveSurcharge = 12.0;
    app.m_abutLiveSurcharge = 12.0;
    app.m_deadSurcharge = 5.0;
    app.m_batter = 4.0;
    app.m_backslope = 15.0;
    app.m_backslopeRise = 1.0;
    app.m_superBackslope2 = 20.0;
    app.m_superBackslopeRise2 = 0.3;
    app.m_embedmentE1 = 0.2;
    app.m_waterExists = 1;
    app.m_waterHw1 = 1.0;
    app.m_waterHw2 = 2.0;
    app.m_facingTypeAnl = app.m_facingType = FACING_MODULAR_BLOCKS;
    app.m_barrierKind = BARRIER_TRAFFIC;
    app.m_spacingOption = SPACING_OPTIMAL_SINGLE;
    app.m_optimalSpacingD1 = 0.3;
    app.m_optimalSpacingDmin = 0.3;
    app.m_optimalSpacingDmax = 0.9;
    app.m_metalD1Mats = app.m_metalD1Strips = 0.3;
    app.m_metalSvMats = app.m_metalSvStrips = 0.6;
}

struct SweepCase {
    int mode;
    const SweepKind& kind;
    int method;
    const SweepFamily& family;
    std::string where; // "design superimposed method 3 geogrid"
};

// Calls `visit` for every case of the sweep after setting the case's kind,
// reinforcement and internal method in `app`. NCMA with metal is left out
// of DESIGN: such a run stops at its layout (Error 613).
inline void ForEachSweepCase(CQzApp& app, const std::function<void(const SweepCase&)>& visit)
{
    for (int mode : {MODE_ANALYSIS, MODE_DESIGN})
        for (const SweepKind& kind : kSweepKinds)
            for (int method = METHOD_AASHTO_98; method <= METHOD_STIFFNESS_2020; ++method)
                for (const SweepFamily& family : kSweepFamilies) {
                    if (mode == MODE_DESIGN && method == METHOD_NCMA_1997 && IsMetalReinforcement(family.kind))
                        continue;
                    app.m_geometryKind = kind.geometryKind;
                    app.m_structureKind = kind.structureKind;
                    app.m_reinforcementKind = family.kind;
                    app.m_internalMethod = family.internalMethod;
                    visit({mode, kind, method, family,
                           std::string(mode == MODE_ANALYSIS ? "analysis " : "design ") + kind.name + " method " +
                               std::to_string(method) + " " + family.name});
                }
}

} // namespace kolv::test
