/*
 * Picks the number a connection or strength ratio is judged against, and for connections the
 * colour rule, from the design method, the NCMA flag and the static or seismic view. The tests run
 * in order: NCMA outranks the load and resistance factor methods, except that the strength
 * criterion settles METHOD_AASHTO_2017 first.
 */
#include "results/ConnectionRequirements.h"

#include "state/CQzApp.h"
#include "state/Codes.h"

namespace results {

Requirement AnalysisConnectionRequirement(const CQzApp& app, ConnectionCriterion criterion, bool seismic)
{
    const int method = app.m_designMethod;
    const bool ncma = app.m_ncmaActive == 1;
    const bool lrfd = IsLrfdMethod(method);
    const bool method56 = method == METHOD_AASHTO_2017 || method == METHOD_STIFFNESS_2020;
    // The seismic share of an allowable-stress requirement; the load and
    // resistance factor methods keep theirs.
    const double overall = lrfd ? 1.0 : app.m_seismicFsOverallPercent / 100.0;
    const ColourRule seismicTwo = seismic ? ColourRule::B : ColourRule::A;
    switch (criterion) {
    case ConnectionCriterion::Pullout: {
        // A required 1.5 with an overall share of 75 percent gives 1.5 * 0.75 = 1.125 in the
        // seismic view.
        const double r = ncma ? app.m_reqFsBulgService : lrfd ? 1.0 : app.m_reqFsConnPullout;
        return {seismic ? r * overall : r, ColourRule::A};
    }
    case ConnectionCriterion::Break:
        if (ncma) return {app.m_reqFsBulgFailure, seismicTwo};
        if (lrfd) return {app.m_reqCdrConnBreak, method56 ? ColourRule::B : seismicTwo};
        return {app.m_reqFsConnBreak * (seismic ? overall : 1.0), seismicTwo};
    case ConnectionCriterion::Strength:
        if (method == METHOD_AASHTO_2017) return {1.0, ColourRule::B};
        if (ncma) return {app.m_reqFsBulgFailure, ColourRule::A};
        if (lrfd) return {app.m_reqCdrStrength, ColourRule::A};
        return {app.m_reqFsStrength, ColourRule::A};
    }
    // Reached only by a value outside the enumerators; its requirement of 0 is unusable, so
    // RatioCheck fails it.
    return {};
}

double AnalysisStrengthRequirement(const CQzApp& app, bool seismic)
{
    if (IsLrfdMethod(app.m_designMethod)) return app.m_reqCdrStrength;
    return app.m_reqFsStrength * (seismic ? app.m_seismicFsOverallPercent / 100.0 : 1.0);
}

} // namespace results
