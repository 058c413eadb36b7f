#include "manager/run/ReachedDialogChecks.h"

#include "engine/CStartEngine.h"
#include "framework/ui/DialogRegistry.h"
#include "framework/ui/Document.h"
#include "framework/ui/FrameWindow.h"
#include "manager/navigator/NavigatorRouting.h"
#include "state/CQzApp.h"
#include "state/Codes.h"
#include "state/TerrainProfile.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace reach {

namespace {

// Holding one number may set off the refusal or the hold of another (a
// friction angle held to 55 under a wall friction of 58); each reading
// after a hold holds at least one more, so this is far more than any
// project needs. A reading after the last that holds names what it finds.
constexpr int kMostReadings = 8;

// The spare states; never freed, so that a state given back as the
// program ends finds them.
std::vector<std::unique_ptr<CQzApp>>& SpareStates()
{
    static auto* spares = new std::vector<std::unique_ptr<CQzApp>>;
    return *spares;
}

// Whether a refusal is of a number bound to the design state that lies
// outside its range (or is none): the range then holds it.
bool OutsideItsRange(const fw::FieldRefusal& r)
{
    if (!r.bound || !r.bound->field) return false;
    const double shown = *r.bound->field * r.bound->factor;
    return std::isnan(shown) || shown < r.bound->least || shown > r.bound->most;
}

// Whether `v` names the field `r` refuses in the dialog `d`: the same
// control, and the same number where the control shows many; a check of
// the dialog as a whole by its message.
bool SameField(const ValueRefused& v, const DialogRead& d, const fw::FieldRefusal& r)
{
    const fw::FieldRefusal& n = v.refusal;
    if (v.dialog != d.probe.caption || n.control != r.control) return false;
    if (r.control == 0) return n.number == r.number && n.message == r.message;
    if (!n.cell && !r.cell) return true;
    return n.bound && r.bound && n.bound->field == r.bound->field;
}

// The numbers held that a reading still refuses, by a check that is not
// their range (the range holds them inside it).
std::vector<const double*> StillRefused(const std::vector<DialogRead>& read, const std::vector<const double*>& held)
{
    std::vector<const double*> refused;
    for (const DialogRead& d : read)
        for (const fw::FieldRefusal& r : d.probe.refusals)
            if (r.bound && r.bound->field && !OutsideItsRange(r) &&
                std::ranges::find(held, r.bound->field) != held.end() &&
                std::ranges::find(refused, r.bound->field) == refused.end())
                refused.push_back(r.bound->field);
    return refused;
}

// Every dialog of every root, read unseen; what they wrote while open is
// undone (`app` gets `kept` back), the project's modified mark included.
std::vector<DialogRead> ReadAll(CQzApp& app, const CQzApp& kept)
{
    fw::FrameWindow* main = fw::GetMainWindow();
    fw::Document* doc = main ? main->GetActiveDocument() : nullptr;
    const bool modified = doc && doc->IsModified();
    std::vector<DialogRead> out;
    bool modelled = false;
    for (const ReadingRoot& root : ReadingRoots(app)) {
        // The results screens open their windows after a run, over the
        // wall it models: the search's grid is refused below the height
        // the run gives the wall, not the one a file or the last run left.
        if (root.shownBeforeUse && !modelled) {
            CStartEngine model(app);
            model.PrepareWallModel();
            modelled = true;
        }
        fw::DialogArgs args;
        for (fw::DialogProbe& p : fw::WalkDialogs(root.className, args)) {
            const bool strata = root.globalOnlyVia != 0 && p.via == root.globalOnlyVia;
            // A dialog two roots reach is read once, as the first found it.
            if (std::ranges::none_of(out, [&](const DialogRead& d) { return d.probe.name == p.name; }))
                out.push_back({std::move(p), root.wallRun && !strata, root.shownBeforeUse, strata});
        }
    }
    app = kept;
    // Put back only if it moved: a mark cleared is a project saved, from
    // which the document watch would compare anew.
    if (doc && doc->IsModified() != modified) doc->SetModifiedFlag(modified);
    return out;
}

} // namespace

std::vector<ReadingRoot> ReadingRoots(const CQzApp& app)
{
    std::vector<ReadingRoot> roots;
    // Everything the user enters, but the strata of the terrain, which
    // only the global search uses.
    roots.push_back({"CModifyInput", true, navigator::ButtonId(navigator::NavButton::Strata)});
    // The results screens ask for these each time before what they lead
    // to uses them: the ideal values of an ANALYSIS run, the global search.
    if (app.m_mode == MODE_ANALYSIS) roots.push_back({"CIdealFsAnalysis", false, 0, true});
    roots.push_back({"CGlobalROR", false, 0, true});
    roots.push_back({"CGlobalSearchGrid", false, 0, true});
    return roots;
}

std::vector<DialogRead> ReadEveryDialog(CQzApp& app)
{
    if (&app != &theApp()) return {};
    std::unique_ptr<CQzApp> kept = TakeSpareState();
    *kept = app;
    std::vector<DialogRead> read = ReadAll(app, *kept);
    GiveBackSpareState(std::move(kept));
    return read;
}

ReachedOutcome CheckReachedDialogs(CQzApp& app)
{
    std::unique_ptr<CQzApp> scratch = TakeSpareState();
    ReachedOutcome out = CheckReachedDialogs(app, *scratch);
    GiveBackSpareState(std::move(scratch));
    return out;
}

ReachedOutcome CheckReachedDialogs(CQzApp& app, CQzApp& scratch)
{
    ReachedOutcome out;
    if (&app != &theApp()) return out;
    scratch = app;
    std::vector<DialogRead> read;
    std::vector<const double*> heldFields;
    // Numbers a hold left refused all the same (a distance held to the
    // least of its range, which another check of its dialog refuses): held
    // to nothing, but named as the file holds them.
    std::vector<const double*> notHeld;
    for (int reading = 0;; ++reading) {
        read = ReadAll(app, scratch);
        if (const std::vector<const double*> refusedHeld = StillRefused(read, heldFields);
            !refusedHeld.empty() && reading < 2 * kMostReadings) {
            // Every hold undone, and the readings begin again without those.
            for (auto held = out.held.rbegin(); held != out.held.rend(); ++held)
                *held->bound.field = held->was / held->bound.factor;
            out.held.clear();
            heldFields.clear();
            notHeld.insert(notHeld.end(), refusedHeld.begin(), refusedHeld.end());
            scratch = app;
            continue;
        }
        if (reading >= kMostReadings) break;
        // The numbers held to their range, each once; a reading that
        // holds one is followed by another, for what it hid or set off.
        bool heldMore = false;
        for (const DialogRead& d : read)
            for (const fw::FieldRefusal& r : d.probe.refusals) {
                if (!OutsideItsRange(r)) continue;
                const fw::BoundNumber& b = *r.bound;
                if (std::ranges::find(heldFields, b.field) != heldFields.end()) continue;
                if (std::ranges::find(notHeld, b.field) != notHeld.end()) continue;
                const double was = *b.field * b.factor;
                const double end = std::isnan(was) || was < b.least ? b.least : b.most;
                const double now = b.shownOutside.value_or(end);
                *b.field = now / b.factor;
                heldFields.push_back(b.field);
                out.held.push_back({d.probe.caption, r.label, b, was, now});
                heldMore = true;
            }
        if (!heldMore) break;
        scratch = app;
    }
    // A size of the wall its dialog refuses is named by that dialog, with
    // whatever else it refuses: none hides another.
    // A terrain with a stratum as a new project leaves it (no cohesion, no
    // friction) is one not entered yet: the global search refuses to start
    // on it (Error No.288), and what the strata editors refuse waits until
    // the strata are entered. A stratum that holds anything else (a
    // friction angle of -1) was entered, and what its editor refuses is
    // named.
    const bool terrainEntered = !StrataNotEntered(app);
    // Everything the last reading found refused, held or not, but a field
    // named already.
    for (const DialogRead& d : read) {
        out.found.push_back({d.probe.name, d.probe.caption, d.probe.openedAs});
        if (d.strata && !terrainEntered) continue;
        for (const fw::FieldRefusal& r : d.probe.refusals) {
            if (std::ranges::any_of(out.refused, [&](const ValueRefused& v) { return SameField(v, d, r); })) continue;
            out.refused.push_back({d.probe.caption, r, d.wallRun, d.shownBeforeUse, d.probe.openedAs});
        }
    }
    LetGoOfTheSearchTables(scratch);
    return out;
}

void LetGoOfTheSearchTables(CQzApp& state)
{
    // The project that shares them then writes them in place.
    state.m_globalFsFieldStatic.Clear();
    state.m_globalFsFieldSeismic.Clear();
    state.m_deepFsFieldStatic.Clear();
    state.m_deepFsFieldSeismic.Clear();
}

std::unique_ptr<CQzApp> TakeSpareState()
{
    std::vector<std::unique_ptr<CQzApp>>& spares = SpareStates();
    if (spares.empty()) return std::make_unique<CQzApp>();
    std::unique_ptr<CQzApp> state = std::move(spares.back());
    spares.pop_back();
    return state;
}

void GiveBackSpareState(std::unique_ptr<CQzApp> state)
{
    // Two serve a program manager, the most the program holds at once.
    constexpr std::size_t kMostKept = 2;
    if (!state) return;
    std::vector<std::unique_ptr<CQzApp>>& spares = SpareStates();
    if (spares.size() == kMostKept) return;
    LetGoOfTheSearchTables(*state);
    spares.push_back(std::move(state));
}

} // namespace reach
