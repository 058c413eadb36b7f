#include "manager/run/ReachedDialogChecks.h"

#include "framework/ui/DialogRegistry.h"
#include "framework/ui/Document.h"
#include "framework/ui/FrameWindow.h"
#include "engine/SizeBounds.h"
#include "manager/navigator/NavigatorRouting.h"
#include "state/CQzApp.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace reach {

namespace {

struct Probed {
    const navigator::ReachedDialog* dialog;
    fw::DialogProbe probe;
};

// Each dialog read unseen; what they wrote while open is undone, the
// project's modified mark included.
std::vector<Probed> ProbeEach(CQzApp& app, const std::vector<const navigator::ReachedDialog*>& dialogs)
{
    const auto before = std::make_unique<CQzApp>(app);
    fw::FrameWindow* main = fw::GetMainWindow();
    fw::Document* doc = main ? main->GetActiveDocument() : nullptr;
    const bool modified = doc && doc->IsModified();
    std::vector<Probed> out;
    for (const navigator::ReachedDialog* d : dialogs) {
        fw::DialogArgs args;
        for (const auto& [name, value] : d->args) args.Set(name, value);
        out.push_back({d, fw::ProbeDialog(d->className, args)});
    }
    app = *before;
    if (doc) doc->SetModifiedFlag(modified);
    return out;
}

// Whether a refusal is of a number bound to the design state that lies
// outside its range (or is none): the range then holds it.
bool OutsideItsRange(const fw::FieldRefusal& r)
{
    if (!r.bound || !r.bound->field) return false;
    const double shown = *r.bound->field * r.bound->factor;
    return std::isnan(shown) || shown < r.bound->least || shown > r.bound->most;
}

} // namespace

ReachedOutcome CheckReachedDialogs(CQzApp& app)
{
    ReachedOutcome out;
    if (&app != &theApp()) return out;
    const std::vector<navigator::ReachedDialog> reached = navigator::ReachedDialogs(app);
    std::vector<const navigator::ReachedDialog*> all;
    for (const navigator::ReachedDialog& d : reached) all.push_back(&d);
    std::vector<Probed> probed = ProbeEach(app, all);

    // The numbers held to their range, each once; the dialogs that held
    // one are read again, for what a held value had hidden or set off.
    std::vector<const navigator::ReachedDialog*> again;
    std::vector<const double*> heldFields;
    for (const Probed& p : probed)
        for (const fw::FieldRefusal& r : p.probe.refusals) {
            const bool heldBefore = r.bound && std::ranges::find(heldFields, r.bound->field) != heldFields.end();
            if (!heldBefore && !OutsideItsRange(r)) continue;
            if (std::ranges::find(again, p.dialog) == again.end()) again.push_back(p.dialog);
            if (heldBefore) continue;
            const fw::BoundNumber& b = *r.bound;
            const double was = *b.field * b.factor;
            const double end = std::isnan(was) || was < b.least ? b.least : b.most;
            const double now = b.shownOutside.value_or(end);
            *b.field = now / b.factor;
            heldFields.push_back(b.field);
            out.held.push_back({p.probe.caption, r.label, b, was, now});
        }
    if (!again.empty()) {
        std::vector<Probed> second = ProbeEach(app, again);
        for (Probed& p : probed)
            for (Probed& q : second)
                if (q.dialog == p.dialog) p.probe = std::move(q.probe);
    }
    // A size of the wall its dialog refuses is told first, by the run's
    // own check; what the dialogs refuse besides may follow from it (a
    // spacing above a wall of no height, a backslope without a rise
    // beyond the steepest), so it waits until that size is mended.
    if (sizes::WallSizeRefused(app)) return out;
    for (const Probed& p : probed)
        for (const fw::FieldRefusal& r : p.probe.refusals) {
            if (OutsideItsRange(r)) continue; // held, or left for the next reading
            out.refused.push_back({p.probe.caption, r, p.dialog->wallRun});
        }
    return out;
}

} // namespace reach
