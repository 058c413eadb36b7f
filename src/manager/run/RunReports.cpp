// What the run tells the user after its driver: the searches that stopped
// at their bounds and the layouts that were capped, in one warning.

#include "manager/run/CStartRun.h"

#include "engine/SeismicLengthening.h"
#include "notes/NotesWarnings.h"
#include "state/CQzApp.h"
#include "state/Codes.h"

#include "framework/core/Format.h"

namespace {

// "layer 4" or "layers 2, 3, 7"; empty when no flag is set.
std::string LayerList(const int* flags, int n)
{
    // The flags run from the bottom layer at index 0, while the user counts layers from 1, so {0,
    // 0, 0, 1} gives "layer 4".
    std::string list;
    int count = 0;
    for (int i = 0; i < n; ++i) {
        if (flags[i] == 0) continue;
        if (count++ > 0) list += ", ";
        list += std::to_string(i + 1);
    }
    if (count == 0) return {};
    return (count == 1 ? "layer " : "layers ") + list;
}

} // namespace

// Puts one line in the text for each limit that was reached and returns an empty string when there
// was none, which ShowBoundsReport() takes as nothing to show.
std::string CStartRun::BoundsReportText() const
{
    const int n = LayerCount();
    std::string lines;
    auto add = [&](const char* what, const int* flags) {
        const std::string layers = LayerList(flags, n);
        if (!layers.empty()) lines += std::string("- ") + what + ": " + layers + ".\n";
    };
    add("the pullout length search (static) stopped at 50 H", m_pulloutSearchCapped);
    add("the pullout length search (seismic) stopped at 50 H", m_pulloutSearchCappedSeismic);
    // m_seismicLengthCapped holds one code per layer. It is split into three sets of flags so that
    // each reason for stopping gets its own line and a layer appears under one of them at most.
    int atBound[100] = {}, nothingToGain[100] = {}, outOfRepetitions[100] = {};
    for (int i = 0; i < n && i < 100; ++i) {
        atBound[i] = m_seismicLengthCapped[i] == engine::kSeismicAtBound;
        nothingToGain[i] = m_seismicLengthCapped[i] == engine::kSeismicNothingToGain;
        outOfRepetitions[i] = m_seismicLengthCapped[i] == engine::kSeismicOutOfRepetitions;
    }
    add("the seismic pullout lengthening stopped at 50 H", atBound);
    add("the seismic pullout lengthening stopped: the layer does not reach beyond the failure surface, so "
        "lengthening its embedment by 1 % gains nothing",
        nothingToGain);
    add("the seismic pullout lengthening stopped after its largest number of repetitions", outOfRepetitions);
    add("Coherent Gravity: e/L of the wall above is 0.5 or more, no bearing width is left", m_cgmInfeasible);
    // The cap counts only for a design run with optimal spacing; under any other mode or spacing
    // option m_layoutCapped is ignored.
    if (App().m_mode == MODE_DESIGN && App().m_spacingOption == SPACING_OPTIMAL_SINGLE && m_layoutCapped == 1)
        lines += "- the optimal-spacing layout stopped at 100 layers; the wall above the top layer has none.\n";
    // This line also carries the number of passes, so it is built here and not through add(); one
    // pass reads "after 1 pass", three read "after 3 passes".
    const std::string shortLayers = LayerList(m_recheckStillShort, n);
    if (!shortLayers.empty())
        lines += fw::Format("- the re-check of the layout stopped after %d %s; still short of the seismic "
                            "pullout required: ",
                            m_recheckPasses, m_recheckPasses == 1 ? "pass" : "passes") +
                 shortLayers + ".\n";
    // Must be tested before the heading and the closing advice are put around the lines, or the
    // text would never be empty.
    if (lines.empty()) return {};
    return "Some computations of this run reached their limits:\n" + lines +
           "The values shown for these layers are limits, not solutions.  Review the layout before using the results.";
}

void CStartRun::ShowBoundsReport()
{
    const std::string text = BoundsReportText();
    if (!text.empty()) ShowPlainWarning(text);
}
