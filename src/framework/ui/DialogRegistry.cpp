/*
 * Keeps one table from class name to opener function and runs dialogs through it. OpenDialog looks
 * the name up and, for as long as the opener runs, keeps an entry on a stack of openings under
 * way. NoteWindowCreated ties the first window built to the innermost entry, and OpeningOf
 * searches that stack to tell by which name and arguments a window was opened. Table and stack are
 * shared by the whole program and take no lock.
 */
#include "framework/ui/DialogRegistry.h"

#include "framework/ui/DialogProbe.h"

#include "framework/ui/Ids.h"
#include "framework/ui/MessageBox.h"

#include <cmath>
#include <limits>

namespace fw {

namespace {

// Built at the first call, so a registration made while other files' statics are still being
// initialised finds it ready.
std::map<std::string, DialogOpener, std::less<>>& Openers()
{
    static std::map<std::string, DialogOpener, std::less<>> openers;
    return openers;
}

// The openings by class name under way, innermost last, each with the
// first window it built.
struct Opening {
    std::string_view className;
    // The caller's own arguments, not a copy: OpeningOf sees what the opener has changed in them
    // so far.
    const DialogArgs* args;
    const Window* first = nullptr;
};
std::vector<Opening>& Openings()
{
    static std::vector<Opening> openings;
    return openings;
}

} // namespace

double DialogArgs::Value(std::string_view name, double fallback) const
{
    auto it = values.find(name);
    return it == values.end() ? fallback : it->second;
}

int DialogArgs::Int(std::string_view name, int fallback) const
{
    // NaN has to be caught here, as it would pass both range comparisons below. Halves round away
    // from zero: 2.5 gives 3, -2.5 gives -3.
    auto it = values.find(name);
    if (it == values.end() || !std::isfinite(it->second))
        return fallback;
    // Values are stored as doubles; a code outside the int range is not a
    // code the opener could have meant.
    if (it->second > std::numeric_limits<int>::max() || it->second < std::numeric_limits<int>::min())
        return fallback;
    return static_cast<int>(std::lround(it->second));
}

std::string DialogArgs::Text(std::string_view name, std::string_view fallback) const
{
    auto it = texts.find(name);
    return it == texts.end() ? std::string(fallback) : it->second;
}

void DialogArgs::Set(std::string_view name, double value) { values.insert_or_assign(std::string(name), value); }

void DialogArgs::SetText(std::string_view name, std::string_view text)
{
    texts.insert_or_assign(std::string(name), std::string(text));
}

// True for a name in either map, so Value can still return its fallback for a name held only as
// text.
bool DialogArgs::Has(std::string_view name) const { return values.find(name) != values.end() || texts.find(name) != texts.end(); }

void RegisterDialog(std::string_view className, DialogOpener opener)
{
    if (!opener) {
        auto it = Openers().find(className);
        if (it != Openers().end())
            Openers().erase(it);
        return;
    }
    Openers().insert_or_assign(std::string(className), std::move(opener));
}

bool IsDialogRegistered(std::string_view className) { return Openers().find(className) != Openers().end(); }

std::vector<std::string> RegisteredDialogNames()
{
    std::vector<std::string> names;
    names.reserve(Openers().size());
    for (const auto& entry : Openers()) names.push_back(entry.first);
    return names;
}

RegisteredOpeners SaveRegisteredDialogs() { return Openers(); }

// Replaces the whole table: a class registered since the save is gone afterwards.
void RestoreRegisteredDialogs(RegisteredOpeners saved) { Openers() = std::move(saved); }

std::string NotAvailableText(std::string_view className)
{
    return std::string(className) + " is not available in this version of KOLV.";
}

int OpenDialog(std::string_view className, DialogArgs& args)
{
    auto it = Openers().find(className);
    if (it == Openers().end()) {
        // A reading under way refuses what it cannot read, however deep.
        NoteNotAvailable(className);
        MessageBox(NotAvailableText(className), kFrameworkCaption, MB_OK | MB_ICONINFORMATION, args.parent);
        return IDCANCEL;
    }
    // A copy, so that an opener may re-register its class while it runs.
    DialogOpener opener = it->second;
    // An opener may open further dialogs by name; each pushes and pops its own entry, so the last
    // one is again this one when it returns.
    Openings().push_back({it->first, &args});
    const int result = opener(args);
    Openings().pop_back();
    return result;
}

void NoteWindowCreated(const Window& w)
{
    // Later windows of the same opening leave the first in place, so a dialog that a handler
    // builds directly is not recorded.
    if (!Openings().empty() && !Openings().back().first) Openings().back().first = &w;
}

std::optional<OpenedByName> OpeningOf(const Window& w)
{
    for (const Opening& o : Openings())
        if (o.first == &w) {
            OpenedByName opened{std::string(o.className), *o.args};
            opened.args.parent = nullptr;
            return opened;
        }
    return std::nullopt;
}

int OpenDialog(std::string_view className, Window* parent)
{
    DialogArgs args;
    args.parent = parent;
    return OpenDialog(className, args);
}

} // namespace fw
