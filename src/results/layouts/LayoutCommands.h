#pragma once
// What the buttons of the two layout screens share: opening a dialog of
// another subsystem by class name, the short-layer warning before the
// internal screens of the ANALYSIS screen, and the start of the global
// stability search with its terrain check.

#include "state/TerrainProfile.h"

#include <functional>
#include <initializer_list>
#include <string_view>
#include <utility>

struct CQzApp;

namespace fw {
class Window;
}

namespace layouts {

// Opens a dialog by class name over `parent`, handing it the given values.
int OpenByName(std::string_view className, fw::Window* parent,
               std::initializer_list<std::pair<std::string_view, double>> values = {});

// A layer of the layout is shorter than its distance from the facing to the
// failure surface (strictly).
bool HasShortLayer(const CQzApp& app, int layerCount);
// Shows CWarningPullout (and for back-to-back walls CWtWAnalysisWedge) when
// a layer is too short; on every call, the commands keep no memory of it.
void ShortLayerWarning(const CQzApp& app, int layerCount, fw::Window* parent);

using ::StratumWithoutShearStrength;

enum class GlobalSearchOutcome {
    Ended,        // refused, or cancelled before the run: flags unchanged
    NotCompleted, // the run dialog closed without a finished search
    Completed,
};
// Whether the terrain lacks shear strength (Error No.288), or a value
// only the search uses, in a dialog it does not open itself (a stratum of
// the terrain), is one that dialog refuses: then it is told, with where it
// is changed, and the answer is true. The shell puts the program manager's
// reading of the dialogs here; none: nothing is.
using SearchInputRefusal = std::function<bool()>;
void SetSearchInputRefusal(SearchInputRefusal refusal);

// The sequence of the COMPOUND button: the program's refusal (above),
// else the terrain check (Error No.288), initial values, back-to-back
// warning, search grid, run.
GlobalSearchOutcome StartGlobalSearch(const CQzApp& app, fw::Window* parent);

} // namespace layouts
