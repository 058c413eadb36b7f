/*
 * Composes two column headers from the application state: the T md text from the face inertia
 * setting with an optional "Factored " prefix, and the service T max text through TmaxHeader.
 */
#include "results/internal/StiffnessColumns.h"

#include "results/internal/InternalDerivations.h"
#include "state/CQzApp.h"

namespace internal {

std::string StiffnessTmdHeader(const CQzApp& app, bool factored)
{
    // Any value other than 1 gives the "Excludes" text.
    const bool includes = app.m_facingInertiaInternal == 1;
    return std::string(factored ? "Factored " : "") + (includes ? "T md, Includes Face Inertia" : "T md, Excludes Face Inertia");
}

std::string StiffnessServiceHeader(const CQzApp& app) { return TmaxHeader("Service Limit\nT max", app.m_liveLoadTmaxOption); }

} // namespace internal
