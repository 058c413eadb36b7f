/*
 * Derives the navigator's status panel and its surcharge question from the project state. Two
 * functions pick the type counts that fit the mode and the reinforcement family, and StatusPanelOf
 * compares them. Both are counts minus one, so they serve directly as indexes into the text
 * tables. The surcharge test is separate and walks the ANALYSIS layers against each kind of load.
 */
#include "manager/navigator/NavigatorChecks.h"

#include "state/CQzApp.h"
#include "state/Codes.h"

#include <algorithm>
#include <iterator>

namespace navigator {

namespace {

constexpr fw::Color kBlue = fw::RGB(0, 0, 255);
constexpr fw::Color kRed = fw::RGB(255, 0, 0);

bool IsGeosynthetic(const CQzApp& app)
{
    return app.m_reinforcementKind == REINF_GEOGRID || app.m_reinforcementKind == REINF_GEOTEXTILE;
}

// A load smaller than this is no load.
constexpr double kLeastLoad = 0.001;

} // namespace

int TypesSpecified(const CQzApp& app)
{
    const bool geo = IsGeosynthetic(app);
    if (app.m_mode != MODE_DESIGN) return geo ? app.m_geoLastTypeAnl : app.m_metalLastTypeAnl;
    if (app.m_spacingOption != SPACING_MULTIPLE) return 0;
    return geo ? app.m_geoLastType : app.m_metalLastType;
}

// Returns the field itself, so that OK can lower the count in the project through it.
int& ConnectionTypesChecked(CQzApp& app)
{
    const bool design = app.m_mode == MODE_DESIGN;
    if (IsGeosynthetic(app)) return design ? app.m_connTableLastType : app.m_connTableLastTypeAnl;
    return design ? app.m_metalConnLastType : app.m_metalConnLastTypeAnl;
}

// The cast lets one selection serve both overloads. The other one only picks a field, and the int
// returned here is a copy.
int ConnectionTypesChecked(const CQzApp& app) { return ConnectionTypesChecked(const_cast<CQzApp&>(app)); }

bool IsWrapAroundOfMode(const CQzApp& app)
{
    return (app.m_mode == MODE_DESIGN && app.m_facingType == FACING_WRAP_AROUND) ||
           (app.m_mode == MODE_ANALYSIS && app.m_facingTypeAnl == FACING_WRAP_AROUND);
}

StatusPanel StatusPanelOf(const CQzApp& app)
{
    static const char* const kSpecified[] = {"Single type specified", "Two types specified", "Three types specified",
                                             "Four types specified", "Five types specified"};
    static const char* const kChecked[] = {"Single type checked - ", "Two types checked - ", "Three types checked - ",
                                           "Four types checked - ", "Five types checked - "};
    // With S = 2 and T = 1 the panel reads "Three types specified" and, in red, "Two types checked
    // - Conflict".
    const int S = TypesSpecified(app);
    const int T = ConnectionTypesChecked(app);
    const bool wrapped = IsWrapAroundOfMode(app);

    StatusPanel panel;
    // The range tests keep a count outside 0 to 4 from indexing past the tables; its text stays
    // empty.
    if (S >= 0 && S < static_cast<int>(std::size(kSpecified))) panel.specified = kSpecified[S];
    if (T >= 0 && T < static_cast<int>(std::size(kChecked)) && !wrapped) panel.checked = kChecked[T];
    // For a wrapped facing the text is still empty here, so the line reads just "OK".
    if (T >= S) {
        panel.checked += "OK";
        panel.checkedColor = kBlue;
    } else {
        panel.checked += "Conflict";
        panel.checkedColor = kRed;
        // Without connections there can be no conflict, so the line is removed.
        if (wrapped) panel.checked.clear();
    }
    return panel;
}

bool SurchargeOverLayers(const CQzApp& app)
{
    // The count comes from the project; never read past the layout.
    const int layers = std::clamp(app.m_geoLayerCountAnl, 0, static_cast<int>(std::size(app.m_geoLayerLengthAnl)));
    // A strip at 3.0 with width 1.0 has its near edge at 2.5: it reaches over a layer of length
    // 4.0 but not over one of exactly 2.5. The first hit ends the search.
    for (int i = 0; i < layers; ++i) {
        const double L = app.m_geoLayerLengthAnl[i];
        if (app.m_hasStripLoad == 1)
            for (int k = 0; k < 3; ++k)
                if ((app.m_stripPvDead[k] > kLeastLoad || app.m_stripPvLive[k] > kLeastLoad) &&
                    app.m_stripD[k] - app.m_stripB[k] / 2.0 < L)
                    return true;
        if (app.m_hasIsolatedLoad == 1)
            for (int k = 0; k < 3; ++k)
                if ((app.m_isoPvDead[k] > kLeastLoad || app.m_isoPvLive[k] > kLeastLoad) &&
                    app.m_isoD[k] - app.m_isoB[k] / 2.0 < L)
                    return true;
        if (app.m_hasPointLoad == 1 && app.m_pointPv > kLeastLoad && app.m_pointD < L) return true;
        if (app.m_hasHorizontalLoad == 1)
            for (int k = 0; k < 2; ++k)
                if (app.m_horizPh[k] > kLeastLoad && app.m_horizLb[k] < L) return true;
    }
    return false;
}

} // namespace navigator
