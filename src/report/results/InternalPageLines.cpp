/*
 * Prints the text lines that the strength and pullout tables have in common and picks the factors
 * and cases they depend on. The line functions draw through the ResultPage they are given and
 * leave its line cursor alone, so the caller advances it. The other functions only read their
 * arguments, and a page uses their answers to choose which stored results to print.
 */
#include "report/results/InternalPageLines.h"

#include "results/ResultRules.h"
#include "state/CQzApp.h"
#include "state/Codes.h"

#include <algorithm>

namespace report::page {

void LiveLoadLine(ResultPage& p, int line, LiveLoadWording wording)
{
    const CQzApp& a = p.App();
    const int option = a.m_liveLoadTmaxOption;
    if (option != LIVE_TMAX_ALL && option != LIVE_TMAX_IGNORED && option != LIVE_TMAX_NOT_PULLOUT) return;
    p.UseTextFont();
    // LIVE_TMAX_ALL counts as included for both wordings, LIVE_TMAX_NOT_PULLOUT for Strength
    // alone.
    const bool included =
        option == LIVE_TMAX_ALL || (option == LIVE_TMAX_NOT_PULLOUT && wording == LiveLoadWording::Strength);
    if (!included) {
        p.Body(4000, line, "Live Load NOT included in calculating Tmax");
        return;
    }
    p.Body(4000, line, "Live Load included in calculating Tmax");
    p.Body(7500, line,
           a.m_facingInertiaInternal == 1 ? "Calculation of Tmd includes Face Inertia"
                                          : "Calculation of Tmd Excludes Face Inertia");
}

void InternalMethodLine(ResultPage& p, int line, int occupiedTo)
{
    const CQzApp& a = p.App();
    if (!IsMetalReinforcement(a.m_reinforcementKind)) return;
    const char* text = "For Coherent Mass Method.";
    if (a.m_internalMethod == INTERNAL_SIMPLIFIED)
        text = "For Simplified Method";
    else if (a.m_designMethod == METHOD_AASHTO_2017)
        text = a.m_cgmOption == CGM_OPTION_A ? "For Coherent Mass Method, Option A"
                                             : "For Coherent Mass Method, Option B";
    constexpr int kGap = 100, kRightEdge = 11100; // the footer's "Page n of N" ends at 11100
    int x = 8500;
    // With occupiedTo at 9000 and a text 2300 wide, the larger of 9100 and 8800 is taken: keeping
    // the gap outranks ending at the right edge. The width is measured in the font selected now,
    // so select it before the call.
    if (occupiedTo + kGap > x) x = std::max(occupiedTo + kGap, kRightEdge - p.Dc().GetTextExtent(text).cx);
    p.Body(x, line, text);
}

bool AnyLayerTooShort(const CQzApp& a, double lf)
{
    if (IsDesignMode(a)) return false;
    const LayerRange all = AllLayers(a.m_layoutLayerCount);
    // One strictly shorter layer is enough; a length equal to the distance does not count.
    for (int i = all.begin; i < all.end; ++i)
        if (a.m_layoutLength[i] * lf < a.m_layerFailureX[i] * lf - a.m_layerFaceX[i] * lf) return true;
    return false;
}

void ShortLayerWarning(ResultPage& p, int x, int line)
{
    p.Body(x, line,
           "WARNING:  Some layers are too short for developing resistance to pullout.  Hence, the calculated");
    p.Body(x, line + 1,
           UsesCdr(p.App().m_designMethod) ? "CDR may physically be unattainable."
                                           : "Fs-overall may physically be unattainable.");
}

ResistanceFactors TensionResistanceFactors(const CQzApp& a)
{
    if (!UsesCdr(a.m_designMethod)) return {};
    switch (a.m_reinforcementKind) {
    case REINF_GEOGRID:
    case REINF_GEOTEXTILE: return {a.m_rfTensionGeosynStatic, a.m_rfTensionGeosynSeismic};
    case REINF_METAL_MAT: return {a.m_rfTensionMatsStatic, a.m_rfTensionMatsSeismic};
    case REINF_METAL_STRIP: return {a.m_rfTensionStripsStatic, a.m_rfTensionStripsSeismic};
    default: return {};
    }
}

double StrengthSeismicPercent(const CQzApp& a) { return UsesCdr(a.m_designMethod) ? 100.0 : a.m_seismicFsOverallPercent; }

bool CoherentGravityLiveLoadCase(const CQzApp& a)
{
    if (a.m_internalMethod != INTERNAL_COHERENT_GRAVITY || !IsMetalReinforcement(a.m_reinforcementKind) ||
        a.m_liveLoadTmaxOption != LIVE_TMAX_NOT_PULLOUT)
        return false;
    bool strip = false;
    // Strip loads count only while m_hasStripLoad is 1, so values left in the array otherwise are
    // ignored.
    if (a.m_hasStripLoad == 1)
        for (double v : a.m_stripPvLive) strip = strip || v > 0.01;
    return a.m_liveSurcharge > 0.01 || strip;
}

std::string ScaledRatio(const char* fmt, double ratio, double factor)
{
    // The marker is tested on the stored ratio, before the factor; a NaN factor still prints
    // "N/A", through Num.
    return results::IsUnboundedRatio(ratio) ? std::string(kNA) : Num(fmt, ratio * factor);
}

} // namespace report::page
