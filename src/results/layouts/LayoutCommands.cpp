/*
 * Opens dialogs for the layout screens and leads the user through the steps before a global
 * stability search. StartGlobalSearch is a chain of gates: the installed refusal, the shear
 * strength check, the initial values and, unless m_deepSeatedOnly comes back as 1, the grid; each
 * can end the sequence before the run. Answers come back in the same fw::DialogArgs that carried
 * the starting values. The application state is only read here; the refusal hook is all that is
 * kept between calls.
 */
#include "results/layouts/LayoutCommands.h"

#include "results/layouts/LayoutDrawing.h"
#include "state/CQzApp.h"
#include "state/Codes.h"
#include "framework/ui/DialogRegistry.h"
#include "messages/CPolicing.h"
#include "notes/NotesWarnings.h"

#include <algorithm>

namespace layouts {

namespace {
SearchInputRefusal& SearchInputRefusalHook()
{
    // Being local to the function, the hook is built on first use, so it can be set even during
    // static initialisation elsewhere.
    static SearchInputRefusal hook;
    return hook;
}
} // namespace

int OpenByName(std::string_view className, fw::Window* parent,
               std::initializer_list<std::pair<std::string_view, double>> values)
{
    fw::DialogArgs args;
    args.parent = parent;
    for (const auto& [name, value] : values) args.Set(name, value);
    return fw::OpenDialog(className, args);
}

bool HasShortLayer(const CQzApp& app, int layerCount)
{
    // Keeps the index within 0 to 99; a zero or negative count means no layers and the answer
    // false.
    const int n = std::clamp(layerCount, 0, 100);
    for (int i = 0; i < n; ++i)
        if (app.m_layoutLength[i] < app.m_layerFailureX[i] - app.m_layerFaceX[i]) return true;
    return false;
}

void ShortLayerWarning(const CQzApp& app, int layerCount, fw::Window* parent)
{
    if (!HasShortLayer(app, layerCount)) return;
    CWarningPullout warning;
    if (parent) warning.SetParent(parent);
    warning.DoModal();
    if (app.m_geometryKind == GEOMETRY_COMPLEX && app.m_structureKind == STRUCTURE_BACK_TO_BACK) {
        CWtWAnalysisWedge wedge;
        if (parent) wedge.SetParent(parent);
        wedge.DoModal();
    }
}

void SetSearchInputRefusal(SearchInputRefusal refusal) { SearchInputRefusalHook() = std::move(refusal); }

GlobalSearchOutcome StartGlobalSearch(const CQzApp& app, fw::Window* parent)
{
    // The program's refusal names the stratum without shear strength with
    // where it is entered; without one, it is told here.
    if (const SearchInputRefusal& refused = SearchInputRefusalHook(); refused && refused())
        return GlobalSearchOutcome::Ended;
    if (const int stratum = StratumWithoutShearStrength(app); stratum != 0) {
        CPolicing msg(parent);
        msg.SetError288(stratum);
        msg.DoModal();
        return GlobalSearchOutcome::Ended;
    }

    // A dialog that is not there counts as cancelled.
    fw::DialogArgs initial;
    initial.parent = parent;
    initial.Set("m_proceed", 0);
    initial.Set("m_deepSeatedOnly", 0);
    fw::OpenDialog("CGlobalROR", initial);
    if (initial.Int("m_proceed") != 1) return GlobalSearchOutcome::Ended;
    // Reduces the answer to 0 or 1, the two values the grid step and the run dialog work with.
    const int deepSeatedOnly = initial.Int("m_deepSeatedOnly") == 1 ? 1 : 0;

    if (app.m_geometryKind == GEOMETRY_COMPLEX && app.m_structureKind == STRUCTURE_BACK_TO_BACK) {
        const int n = std::clamp(app.m_layoutLayerCount, 0, 100);
        // One layer longer than the distance is enough. The warning only informs: the search goes
        // on once it is closed.
        bool longer = false;
        for (int i = 0; i < n; ++i)
            if (app.m_b2bDistanceW < app.m_layoutLength[i]) longer = true;
        if (longer) {
            CWarningWTW warning;
            if (parent) warning.SetParent(parent);
            warning.DoModal();
        }
    }

    if (deepSeatedOnly != 1) {
        fw::DialogArgs grid;
        grid.parent = parent;
        grid.Set("m_proceed", 0);
        fw::OpenDialog("CGlobalSearchGrid", grid);
        if (grid.Int("m_proceed") != 1) return GlobalSearchOutcome::Ended;
    }

    fw::DialogArgs run;
    run.parent = parent;
    run.Set("m_singleExitPoint", 0);
    run.Set("m_deepSeatedOnly", deepSeatedOnly);
    run.Set("m_completed", 0);
    fw::OpenDialog("CGlobalRun", run);
    return run.Int("m_completed") == 1 ? GlobalSearchOutcome::Completed : GlobalSearchOutcome::NotCompleted;
}

} // namespace layouts
