#include "engine/ValuesBeyondReach.h"

#include "engine/SizeBounds.h"
#include "state/CQzApp.h"
#include "state/Codes.h"

#include <cmath>
#include <limits>

namespace sizes {

namespace {

// A greyed value and the range the program takes for it: a batter 0 to 20
// degrees and a backslope 0 to 45 degrees, as the simple wall's dialog
// takes them; a rise not below 0. Every dialog's Default sets them to 0.
struct Greyed {
    int structure;
    double CQzApp::* value;
    const char* field;
    double least, most;
    bool length;
};

constexpr double kNoLimit = std::numeric_limits<double>::infinity();

const Greyed kGreyed[] = {
    {STRUCTURE_SUPERIMPOSED, &CQzApp::m_superBatter, "m_superBatter", 0.0, 20.0, false},
    {STRUCTURE_TRAPEZOIDAL, &CQzApp::m_trapBatter, "m_trapBatter", 0.0, 20.0, false},
    {STRUCTURE_BACK_TO_BACK, &CQzApp::m_b2bBatter, "m_b2bBatter", 0.0, 20.0, false},
    {STRUCTURE_BACK_TO_BACK, &CQzApp::m_b2bBackslope, "m_b2bBackslope", 0.0, 45.0, false},
    {STRUCTURE_BACK_TO_BACK, &CQzApp::m_b2bBackslopeRise, "m_b2bBackslopeRise", 0.0, kNoLimit, true},
};

// A derived length the dialogs would show the same to the thousandth of a
// foot is the one they derive; only a value further off is replaced.
constexpr double kSameLength = 0.0003; // m

void Derive(CQzApp& app, double CQzApp::* value, const char* field, double derived,
            std::vector<ValueBroughtBack>& changed)
{
    double& stored = app.*value;
    if (std::fabs(stored - derived) <= kSameLength) return;
    changed.push_back({field, stored, derived, true});
    stored = derived;
}

} // namespace

std::vector<ValueBroughtBack> BringBackValuesBeyondReach(CQzApp& app)
{
    std::vector<ValueBroughtBack> changed;
    if (app.m_geometryKind != GEOMETRY_COMPLEX) return changed;
    for (const Greyed& g : kGreyed) {
        if (g.structure != app.m_structureKind) continue;
        double& v = app.*g.value;
        if (v >= g.least && v <= g.most) continue; // NaN too is out of range
        changed.push_back({g.field, v, 0.0, g.length});
        v = 0.0;
    }
    // A footing its dialog refuses is refused by the run as well, and its
    // dialog's OK will write both lengths.
    if (app.m_structureKind == STRUCTURE_BRIDGE_ABUTMENT &&
        !FirstRefused(AbutmentFootingBounds(), AbutmentFootingOf(app))) {
        // The geometry dialogs show d as bf + cf and put the vertical loads
        // at the middle of the bearing plate, d - b - fw / 2.
        Derive(app, &CQzApp::m_abutD, "m_abutD", app.m_abutBf + app.m_abutCf, changed);
        Derive(app, &CQzApp::m_abutLoadDistance, "m_abutLoadDistance",
               app.m_abutD - app.m_abutB - app.m_abutFw / 2.0, changed);
    }
    return changed;
}

} // namespace sizes
