#pragma once
// Where the user changes what a refusal of the run is about. A value a
// dialog refuses names its place itself (the dialog's title and the
// field's label, found when the dialogs the project reaches are read); a
// check of the run's own names it through the table here, by the number
// of its message. Either is opened there: the dialog the project reaches
// under that title, with the keys in the field, or, for a choice of the
// program manager, the program manager with the keys on that choice.

#include "framework/ui/DialogRegistry.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace fw {
class Window;
}

namespace run {

// The program manager, for a refusal of one of its own choices.
inline constexpr std::string_view kProgramManager = "program manager";

struct RefusalPlace {
    int number = 0;              // the message
    std::string_view className;  // the dialog, by class name; kProgramManager: a choice of its
    int control = 0;             // where the keys go (a radio: its group's chosen one)
    std::string dialog;          // its title, as its title bar reads
    std::string field;           // what labels the field there; "" for the dialog as a whole
    std::string openedBy;        // how the user opens the dialog ("" for the program manager)
    // How the program opens it, as the reading of the dialogs found it
    // opened; nothing when not found (or the program manager).
    std::optional<fw::OpenedByName> opened = {};
    // In a table: the cell the keys go to (row 0: the control itself).
    int col = 0, row = 0;
};

// The table, in order of the messages.
std::span<const RefusalPlace> AllRefusalPlaces();

// The place of message `number` when its cause is a choice of the program
// manager: named there whichever dialog tells it.
std::optional<RefusalPlace> ManagerPlaceOf(int number);

// A dialog the last reading of the dialogs read (ReachedDialogChecks.h):
// its resource name, its title, and how it was opened by name (nothing for
// one its opener built by hand).
struct DialogFound {
    std::string name;
    std::string caption;
    std::optional<fw::OpenedByName> openedAs;
};

// The place of message `number` in this project: the first of the table
// whose dialog the project reaches (the program manager always does), as
// the reading `found` found them. Nothing is read here: a message looks its
// place up while it is told, and a dialog read would tell its own again.
// A field of a table's row ("Elevation of layer #%1") names row `row`.
std::optional<RefusalPlace> PlaceOfRefusal(std::span<const DialogFound> found, int number, int row = 0);

// The height of layer `row` in the layout table the project reaches, for
// a check of the run's own that names a layer; nothing when the reading
// `found` found no layout table.
std::optional<RefusalPlace> PlaceOfLayerHeight(std::span<const DialogFound> found, int row);

// The place a dialog's own refusal names: `field` of the dialog titled
// `dialog`, opened as the reading found it `opened`, and how the user opens
// it when the table knows that dialog.
// A cell of a table names its row `row` and column `col`.
RefusalPlace PlaceOfField(int number, std::string_view dialog, int control, std::string_view field,
                          std::optional<fw::OpenedByName> opened, int col = 0, int row = 0);

// Where the shear strength of stratum `stratum` (1 to 5) is entered, for
// message `number` (the global search's No.288): its friction angle in
// its editor.
std::optional<RefusalPlace> PlaceOfStratumStrength(int number, int stratum);

// Whether GoToPlace can open it.
bool CanGoTo(const RefusalPlace& place);

// The line a message ends with: where the user changes it.
std::string PlaceLine(const RefusalPlace& place);
// The same words without the lead and the full stop, for a list of
// places: `"Width, b" in the dialog "Strip Load(s)"`.
std::string PlaceWords(const RefusalPlace& place);

// What else stops a run, as its one stop names it under the first: a
// count, then a line each ("No.409: " and PlaceWords), the first four of
// a longer list and how many follow; empty for none.
std::string OthersText(const std::vector<std::string>& lines);
// A message's first line, cut at a word, for such a list.
std::string FirstLineOf(const std::string& text);

// Opens the place, the keys in its field, over `parent` (the program
// manager, for its own choices), as the program opens its dialog.
void GoToPlace(const RefusalPlace& place, fw::Window* parent);

} // namespace run
