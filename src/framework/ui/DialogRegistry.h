#pragma once
// Dialogs by class name. A dialog of another subsystem, or of one not yet
// built, is opened through here so that no subsystem includes a higher one:
// the owning subsystem registers a function that builds the dialog, hands it
// what the opener passes and hands back what the opener reads after it
// closes. An unregistered class says it is not available in this version and
// counts as cancelled.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include <type_traits>

namespace fw {

class Window;

// What an opener passes to a dialog and reads back from it, by name: the
// facing context, the run's flags, a continue flag, kept results. A value
// the dialog does not know is ignored; one it does not set keeps the value
// the opener gave.
struct DialogArgs {
    Window* parent = nullptr;
    std::map<std::string, double, std::less<>> values;
    std::map<std::string, std::string, std::less<>> texts;

    double Value(std::string_view name, double fallback = 0.0) const;
    int Int(std::string_view name, int fallback = 0) const;
    std::string Text(std::string_view name, std::string_view fallback = {}) const;
    void Set(std::string_view name, double value);
    void SetText(std::string_view name, std::string_view text);
    bool Has(std::string_view name) const;
};

// Builds the dialog, shows it modally and returns its result (IDOK,
// IDCANCEL or the dialog's own end code).
using DialogOpener = std::function<int(DialogArgs&)>;

// Registers (or replaces) the opener of a class. An empty opener removes it.
void RegisterDialog(std::string_view className, DialogOpener opener);
bool IsDialogRegistered(std::string_view className);
// Every registered class name, in name order.
std::vector<std::string> RegisteredDialogNames();

// Every opener registered now, to be put back as it was (a test that
// registers a window leaves the next test the registry it found).
using RegisteredOpeners = std::map<std::string, DialogOpener, std::less<>>;
RegisteredOpeners SaveRegisteredDialogs();
void RestoreRegisteredDialogs(RegisteredOpeners saved);

// Opens a dialog by class name. Unregistered: shows "<class> is not
// available in this version of KOLV." and returns IDCANCEL.
int OpenDialog(std::string_view className, DialogArgs& args);
int OpenDialog(std::string_view className, Window* parent = nullptr);

// The text shown for an unregistered class.
std::string NotAvailableText(std::string_view className);

// How a dialog was opened by class name: the class, and what its opener
// handed over (the parent left out). A reading of the dialogs keeps it,
// to open the dialog again where it was found.
struct OpenedByName {
    std::string className;
    DialogArgs args;
};
// The opening by class name under way that built `w`, when `w` is the
// first window it built; nothing for one a handler built itself.
std::optional<OpenedByName> OpeningOf(const Window& w);
// Every window, as it is created (Window), for OpeningOf.
void NoteWindowCreated(const Window& w);

// Registers class Dlg under className: each opening builds one over the
// opener's window (through its constructor where it takes the window),
// hands it and the arguments to `run` and returns what `run` returns. Only
// the registration files include this header, so the template stays there.
template <class Dlg, class Run>
void RegisterDialogClass(std::string_view className, Run run)
{
    RegisterDialog(className, [run](DialogArgs& args) {
        if constexpr (std::is_constructible_v<Dlg, Window*>) {
            Dlg dlg(args.parent);
            return run(dlg, args);
        } else {
            Dlg dlg;
            if (args.parent) dlg.SetParent(args.parent);
            return run(dlg, args);
        }
    });
}

// A dialog that needs nothing from its opener but the window it opens over.
template <class Dlg>
void RegisterDialogClass(std::string_view className)
{
    RegisterDialogClass<Dlg>(className, [](Dlg& dlg, DialogArgs&) { return dlg.DoModal(); });
}

} // namespace fw
