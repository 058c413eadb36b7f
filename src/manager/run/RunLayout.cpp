// The layers of a run and the swap of the load and resistance factors.

#include "manager/run/CStartRun.h"

#include "engine/LayerOrder.h"
#include "state/CQzApp.h"
#include "state/Codes.h"
#include "state/Units.h"

#include "framework/core/Format.h"

#include <cmath>

namespace {


// Where each of the 33 swapped factors lives, in the order of the save area.
using FactorField = double CQzApp::*;
constexpr FactorField kSwappedFactors[33] = {
    // Internal stability.
    &CQzApp::m_lfEvInternal, &CQzApp::m_lfEqInternal, &CQzApp::m_rfTensionMatsStatic,
    &CQzApp::m_rfTensionMatsSeismic, &CQzApp::m_rfTensionStripsStatic, &CQzApp::m_rfTensionStripsSeismic,
    &CQzApp::m_rfTensionGeosynStatic, &CQzApp::m_rfTensionGeosynSeismic, &CQzApp::m_rfConnMatsStatic,
    &CQzApp::m_rfConnMatsSeismic, &CQzApp::m_rfConnStripsStatic, &CQzApp::m_rfConnStripsSeismic,
    &CQzApp::m_rfConnGeosynStatic, &CQzApp::m_rfConnGeosynSeismic, &CQzApp::m_rfPulloutGeosynStatic,
    &CQzApp::m_rfPulloutGeosynSeismic, &CQzApp::m_rfPulloutMetalStatic, &CQzApp::m_rfPulloutMetalSeismic,
    // Load factors of sliding, bearing and the horizontal earth pressure.
    &CQzApp::m_lfEvSlidingStatic, &CQzApp::m_lfEvSlidingSeismic, &CQzApp::m_lfEvBearingStatic,
    &CQzApp::m_lfEvBearingSeismic, &CQzApp::m_lfEhStatic, &CQzApp::m_lfEhSeismic,
    // Sliding resistance, the earthquake and the static surcharges.
    &CQzApp::m_rfSlidingSoilStatic, &CQzApp::m_rfSlidingReinfStatic, &CQzApp::m_rfSlidingSoilSeismic,
    &CQzApp::m_rfSlidingReinfSeismic, &CQzApp::m_lfEqExternal, &CQzApp::m_lfLsStatic, &CQzApp::m_lfEsStatic,
    // Bearing resistance.
    &CQzApp::m_rfBearingStatic, &CQzApp::m_rfBearingSeismic};

// A length in the words of the unit system: "2.50 m" or "8.20 ft", kept on
// one line with its unit.
std::string LengthText(const CQzApp& app, double metres)
{
    if (app.m_unitSystem == UNITS_IMPERIAL) return fw::Format("%.2f\u00a0ft", metres * kFactorLength);
    return fw::Format("%.2f\u00a0m", metres);
}

} // namespace

void CStartRun::SaveOrRestoreFactors(int restore)
{
    CQzApp& app = App();
    if (restore == 0) {
        for (int f = 0; f < 33; ++f) {
            m_savedFactors[f] = app.*kSwappedFactors[f];
            app.*kSwappedFactors[f] = 1.0;
        }
    } else if (restore == 1) {
        for (int f = 0; f < 33; ++f) app.*kSwappedFactors[f] = m_savedFactors[f];
    }
}

void CStartRun::SetUpRunLayout()
{
    CQzApp& app = App();
    m_layoutRefusal.clear();
    m_layoutRefusalLayer = 0;
    const double H = m_modelHeight;
    // The height divides the spacing and bounds every search of the run.
    if (!std::isfinite(H) || H <= 0.0) {
        m_layoutRefusal = "The design height of the wall (height plus embedment) must be a positive number; it is H\u00a0=\u00a0" +
                          (std::isfinite(H) ? LengthText(app, H) : std::string("not a number")) +
                          ".  Correct the height of the wall before running KOLV.";
        return;
    }
    const bool metal = IsMetalReinforcement(app.m_reinforcementKind);
    const bool design = app.m_mode == MODE_DESIGN;

    if (design && app.m_spacingOption == SPACING_OPTIMAL_SINGLE) {
        DesignOptimalSpacingLayout();
        return;
    }

    auto refuseCount = [&](double n) {
        m_layoutRefusal = fw::Format("A run takes 1 to 100 layers of reinforcement; this layout gives N\u00a0=\u00a0%.0f.  "
                                     "Change the layout of the reinforcement before running KOLV.",
                                     n);
    };
    // Layers that carry a type take one of the types given, numbered from 1.
    auto refuseTypes = [&](const int* types, int n) {
        for (int i = 0; i < n; ++i) {
            if (types[i] < 1) {
                m_layoutRefusal = fw::Format("Layer %d carries the reinforcement type %d; types are numbered from 1.  "
                                             "Choose a type for every layer before running KOLV.",
                                             i + 1, types[i]);
                return true;
            }
        }
        return false;
    };

    int n = 0;
    double z[kMaxLayers] = {};
    double given[kMaxLayers] = {};
    // The layers come from a list the user gives (not from a spacing).
    const bool listed = !design || app.m_spacingOption != SPACING_EQUAL_SINGLE;
    // Such a layout has no spacing: the run keeps a new project's, not the
    // one an earlier run of an equally spaced layout found.
    double spacing = EngineWorkingState().m_runSpacing;
    if (!design) {
        n = metal ? app.m_metalLayerCountAnl : app.m_geoLayerCountAnl;
        if (n < 1 || n > kMaxLayers) return refuseCount(n);
        if (refuseTypes(metal ? app.m_metalLayerTypeAnl : app.m_geoLayerTypeAnl, n)) return;
        for (int i = 0; i < n; ++i) {
            z[i] = metal ? app.m_metalLayerElevationAnl[i] : app.m_geoLayerElevationAnl[i];
            given[i] = metal ? app.m_metalLayerLengthAnl[i] : app.m_geoLayerLengthAnl[i];
        }
    } else if (app.m_spacingOption != SPACING_EQUAL_SINGLE) {
        n = metal ? app.m_metalLayerCount : app.m_geoLayerCount;
        if (n < 1 || n > kMaxLayers) return refuseCount(n);
        // Slots beyond the layout hold -1; only the layout's own layers count.
        if (app.m_spacingOption == SPACING_MULTIPLE && refuseTypes(metal ? app.m_metalLayerType : app.m_geoLayerType, n))
            return;
        for (int i = 0; i < n; ++i) z[i] = metal ? app.m_metalLayerElevation[i] : app.m_geoLayerElevation[i];
    } else {
        const bool byCount = !metal && app.m_uniformSpacingBy == UNIFORM_BY_LAYER_COUNT;
        double z0 = 0.0;
        if (app.m_reinforcementKind == REINF_METAL_MAT) {
            spacing = app.m_metalSvMats;
            z0 = app.m_metalD1Mats;
        } else if (app.m_reinforcementKind == REINF_METAL_STRIP) {
            spacing = app.m_metalSvStrips;
            z0 = app.m_metalD1Strips;
        } else if (!byCount) {
            spacing = app.m_uniformSpacing;
            z0 = app.m_uniformBottomHeight;
        } else {
            z0 = app.m_uniformBottomHeight;
        }
        const bool tiers = app.m_geometryKind == GEOMETRY_COMPLEX && app.m_structureKind == STRUCTURE_SUPERIMPOSED;
        // The upper tier keeps its first layer as high above the tier's base
        // as the lower tier's first layer is above the wall's base.
        const double d = m_modelOffsetRise - m_modelE1 + z0;
        double count = 0.0;
        if (byCount) {
            count = app.m_uniformLayerCount;
            if (count < 1 || count > kMaxLayers) return refuseCount(count);
            spacing = tiers ? (H - z0 - m_modelOffsetRise + m_modelE1) / count : (H - z0) / count;
        }
        if (!std::isfinite(spacing) || spacing <= 0.0) {
            m_layoutRefusal = "The vertical spacing of the layers must be positive; it is Sv\u00a0=\u00a0" +
                              (std::isfinite(spacing) ? LengthText(app, spacing) : std::string("not a number")) +
                              ".  Change the spacing of the reinforcement before running KOLV.";
            return;
        }
        if (!byCount) {
            count = std::trunc((H - 0.05 - z0 - (tiers ? d : 0.0)) / spacing) + 1.0;
            if (!(count >= 1.0 && count <= kMaxLayers)) return refuseCount(count);
        }
        n = static_cast<int>(count);
        const double a2 = app.m_superH2 + app.m_embedment;
        int i0 = -1;
        for (int i = 0; i < n; ++i) {
            z[i] = z0 + i * spacing;
            if (tiers && i0 < 0 && z[i] > a2 - 0.01) i0 = i;
            if (tiers && i0 >= 0) z[i] = a2 + d + (i - i0) * spacing;
        }
    }
    m_runSpacing = spacing;

    // The layers the user gives are numbered from the bottom, each above
    // the one below; every computation takes them so. Open and the start
    // of a run put them in order, and the layout table refuses two at one
    // height: a list that still is not is not run.
    if (const int k = listed ? sizes::FirstLayerNotAboveItsLower(app, z, n) : 0) {
        m_layoutRefusalLayer = k;
        m_layoutRefusal = "Layer " + std::to_string(k) + " lies at " + LengthText(app, z[k - 1]) + ", no higher than layer " +
                          std::to_string(k - 1) + " at " + LengthText(app, z[k - 2]) +
                          ": the layers are numbered from the bottom, each above the one below it.  Change the height "
                          "of the layer in the layout of the reinforcement before running KOLV.";
        return;
    }

    m_runLayerCount = n;
    for (int i = 0; i < n; ++i) {
        m_runElevation[i] = z[i];
        if (!design) m_runLength[i] = given[i];
    }
    app.m_layoutLayerCount = n;
    app.m_layoutSpacing = m_runSpacing;
    for (int i = 0; i < n; ++i) {
        app.m_layoutElevation[i] = m_runElevation[i];
        app.m_layoutGivenLength[i] = m_runLength[i];
    }
}
