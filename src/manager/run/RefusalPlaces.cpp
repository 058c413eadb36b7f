#include "manager/run/RefusalPlaces.h"

#include "manager/navigator/NavigatorRouting.h"
#include "state/CQzApp.h"

#include "framework/ui/Control.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/DialogProbe.h"
#include "framework/ui/DialogRegistry.h"
#include "framework/ui/Document.h"
#include "framework/ui/FrameWindow.h"

#include <algorithm>
#include <memory>

namespace run {

namespace {

constexpr const char* kManagerTitle = "PROGRAM  MANAGER";
constexpr const char* kExternalK = "K for External Stability Computations";
constexpr const char* kExternalKOpenedBy =
    "the button \"External Stability K\" of the reinforcement dialog, or \"Click to Specify Values\" of the soil "
    "properties, opens it";

// Control ids of the program manager (CStart).
constexpr int kDesignMode = 2366;
constexpr int kSimple = 1085;
constexpr int kGeogrid = 2353;
constexpr int kSimplified = 1170;
constexpr int kWrapAround = 1145;
constexpr int kBlocks = 1148;

const RefusalPlace kPlaces[] = {
    // No reinforcement chosen; metal under NCMA.
    {102, kProgramManager, kGeogrid, kManagerTitle, "Reinforcement", ""},
    {188, kProgramManager, kGeogrid, kManagerTitle, "Reinforcement", ""},
    // No facing; NCMA without modular blocks; metal with modular blocks.
    {109, kProgramManager, kWrapAround, kManagerTitle, "Facia", ""},
    {187, kProgramManager, kBlocks, kManagerTitle, "Facia", ""},
    {251, kProgramManager, kWrapAround, kManagerTitle, "Facia", ""},
    {252, kProgramManager, kWrapAround, kManagerTitle, "Facia", ""},
    // The Coherent Gravity Method where the method or the mode has none.
    {117, kProgramManager, kSimplified, kManagerTitle, "Simplified Method", ""},
    {1126, kProgramManager, kSimplified, kManagerTitle, "Simplified Method", ""},
    // NCMA on a complex structure; a trapezoidal wall in ANALYSIS.
    {197, kProgramManager, kSimple, kManagerTitle, "Geometry", ""},
    {222, kProgramManager, kDesignMode, kManagerTitle, "Select DESIGN or ANALYSIS", ""},
    // The delta of the external thrust above the friction angles, or above
    // the two thirds of them AASHTO 2007 on allows.
    {224, "CExternalK", 1294, kExternalK, "User specified value for \u03b4", kExternalKOpenedBy},
    {1093, "CExternalK", 1294, kExternalK, "User specified value for \u03b4", kExternalKOpenedBy},
    {1094, "CExternalK", 1294, kExternalK, "User specified value for \u03b4", kExternalKOpenedBy},
};

bool Reaches(const std::vector<navigator::ReachedDialog>& reached, std::string_view className)
{
    return className == kProgramManager ||
           std::ranges::any_of(reached, [&](const navigator::ReachedDialog& d) { return d.className == className; });
}

// The control the keys go to: a radio's group enters on its chosen one.
int KeysTarget(const fw::Dialog& dlg, int control)
{
    const fw::Control* c = dlg.GetDlgItem(control);
    if (c && c->Kind() == fw::ControlKind::Radio)
        if (const int stop = dlg.RadioGroupStop(control); stop != 0) return stop;
    return control;
}

// The class and arguments of the dialog titled `title` among those the
// project reaches: each is read unseen until one shows that title; what
// reading them wrote is undone.
std::optional<navigator::ReachedDialog> ReachedDialogTitled(CQzApp& app, std::string_view title)
{
    std::optional<navigator::ReachedDialog> found;
    const auto before = std::make_unique<CQzApp>(app);
    fw::FrameWindow* main = fw::GetMainWindow();
    fw::Document* doc = main ? main->GetActiveDocument() : nullptr;
    const bool modified = doc && doc->IsModified();
    for (const navigator::ReachedDialog& d : navigator::ReachedDialogs(app)) {
        fw::DialogArgs args;
        for (const auto& [name, value] : d.args) args.Set(name, value);
        if (fw::ProbeDialog(d.className, args).caption == title) {
            found = d;
            break;
        }
    }
    app = *before;
    if (doc) doc->SetModifiedFlag(modified);
    return found;
}

} // namespace

std::span<const RefusalPlace> AllRefusalPlaces() { return kPlaces; }

std::optional<RefusalPlace> PlaceOfRefusal(const CQzApp& app, int number)
{
    if (std::ranges::none_of(kPlaces, [number](const RefusalPlace& p) { return p.number == number; }))
        return std::nullopt;
    const std::vector<navigator::ReachedDialog> reached = navigator::ReachedDialogs(app);
    for (const RefusalPlace& p : kPlaces)
        if (p.number == number && Reaches(reached, p.className)) return p;
    return std::nullopt;
}

RefusalPlace PlaceOfField(int number, std::string_view dialog, int control, std::string_view field)
{
    RefusalPlace place{number, {}, control, std::string(dialog), std::string(field), {}};
    for (const RefusalPlace& p : kPlaces)
        if (p.dialog == dialog && !p.openedBy.empty()) place.openedBy = p.openedBy;
    return place;
}

std::string PlaceLine(const RefusalPlace& place)
{
    if (place.className == kProgramManager)
        return "Where to change it:  \"" + place.field + "\" in the PROGRAM MANAGER.";
    std::string line = "Where to change it:  \"" + place.field + "\" in the dialog \"" + place.dialog + "\"";
    if (!place.openedBy.empty()) line += " (" + place.openedBy + ")";
    return line + ".";
}

void GoToPlace(CQzApp& app, const RefusalPlace& place, fw::Window* parent)
{
    if (place.className == kProgramManager) {
        auto* manager = dynamic_cast<fw::Dialog*>(parent);
        if (!manager || !manager->GetDlgItem(place.control)) return;
        manager->SetActiveWindow();
        if (const fw::Control* c = manager->GetDlgItem(KeysTarget(*manager, place.control)); c && c->CanTakeFocus())
            manager->GotoDlgCtrl(c->GetDlgCtrlID());
        return;
    }
    std::optional<navigator::ReachedDialog> dialog;
    if (place.className.empty()) {
        dialog = ReachedDialogTitled(app, place.dialog);
    } else {
        // Opened as the project's own opener opens it.
        for (const navigator::ReachedDialog& d : navigator::ReachedDialogs(app))
            if (d.className == place.className) dialog = d;
        if (!dialog) dialog = navigator::ReachedDialog{place.className};
    }
    if (!dialog) return;
    fw::DialogArgs args;
    args.parent = parent;
    for (const auto& [name, value] : dialog->args) args.Set(name, value);
    fw::SetOpeningFocus(place.dialog, place.control);
    fw::OpenDialog(dialog->className, args);
    fw::SetOpeningFocus({}, 0);
}

} // namespace run
