#include "manager/run/RefusalPlaces.h"

#include "manager/CStart.h"

#include "framework/core/Text.h"
#include "framework/ui/Control.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/DialogRegistry.h"

namespace run {

namespace {

constexpr const char* kManagerTitle = "PROGRAM  MANAGER";
constexpr const char* kExternalK = "K for External Stability Computations";
constexpr const char* kExternalKOpenedBy =
    "the button \"External Stability K\" of the reinforcement dialog, or \"Click to Specify Values\" of the soil "
    "properties, opens it";

// The program manager's own choices.
constexpr int kDesignMode = CStart::kDesignMode;
constexpr int kSimple = CStart::kSimple;
constexpr int kGeogrid = CStart::kGeogrid;
constexpr int kSimplified = CStart::kSimplified;
constexpr int kWrapAround = CStart::kWrapAround;
constexpr int kBlocks = CStart::kBlocks;

// The layout editors, by mode and kind: a layer the run refuses is mended
// in the table of its layout (its row named by the field).
constexpr int kLayoutGrid = 2374;
constexpr const char* kLayerElevation = "Elevation of layer #%1";

constexpr const char* kStratumPhi = "Design value of internal angle of friction, \u03c6";
constexpr const char* kStrataOpenedBy =
    "the button \"Strata for Global Stability Analysis\" of the input opens it, after the initial data";

// The minimum resistive length Le of the DESIGN reinforcement dialogs.
constexpr int kGeosyntheticLe = 1109;
constexpr int kMetalLe = 4011;
constexpr const char* kGeosyntheticLeLabel = "Prescribed minimum resistive length to prevent pullout Le";
constexpr const char* kMetalLeLabel = "Prescribed minimum resistive Le";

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
    // A complex structure other than the abutment under a method of load
    // and resistance factors: the method and the geometry, whichever dialog
    // told it.
    {914, kProgramManager, kSimple, kManagerTitle, "Geometry", ""},
    {920, kProgramManager, kSimple, kManagerTitle, "Geometry", ""},
    {921, kProgramManager, kSimple, kManagerTitle, "Geometry", ""},
    {222, kProgramManager, kDesignMode, kManagerTitle, "Select DESIGN or ANALYSIS", ""},
    // The delta of the external thrust above the friction angles, or above
    // the two thirds of them AASHTO 2007 on allows.
    {224, "CExternalK", 1294, kExternalK, "User specified value for \u03b4", kExternalKOpenedBy},
    {1093, "CExternalK", 1294, kExternalK, "User specified value for \u03b4", kExternalKOpenedBy},
    {1094, "CExternalK", 1294, kExternalK, "User specified value for \u03b4", kExternalKOpenedBy},
    // Le or L of back-to-back walls beyond half the distance between them:
    // the lengths of the reinforcement dialog, Le first as the words name it.
    {3545, "CGeogrid", kGeosyntheticLe, "  Geogrid -- Design", kGeosyntheticLeLabel, ""},
    {3545, "CGeotextile", kGeosyntheticLe, "  Geotextile -- Design", kGeosyntheticLeLabel, ""},
    {3545, "CMetalMats", kMetalLe, "  Metal Grids -- Design", kMetalLeLabel, ""},
    {3545, "CMetalStrip", kMetalLe, "  Metal Strips -- Design", kMetalLeLabel, ""},
    // A stratum without shear strength, in its editor (the initial data
    // of the terrain build them by hand; each opens by name too), first to
    // fifth: its friction angle, the strength a soil has.
    {324, "CTerrainFirstL", 1295, " Terrain - First  layer", kStratumPhi, kStrataOpenedBy},
    {324, "CTerrainSecondL", 1398, " Terrain - Second layer", kStratumPhi, kStrataOpenedBy},
    {324, "CTerrainThirdL", 1424, " Terrain - Third  layer", kStratumPhi, kStrataOpenedBy},
    {324, "CTerrainFourthL", 1434, " Terrain - Fourth layer", kStratumPhi, kStrataOpenedBy},
    {324, "CTerrainFifthL", 1440, " Terrain - Fifth  layer", kStratumPhi, kStrataOpenedBy},
    // A layer above the crest.
    {116, "CHeightAndStrengthA", kLayoutGrid,
     " Specified heights, lengths and strengths of reinforcements -- Analysis  ", kLayerElevation, ""},
    {116, "CHeightAndStrengthMetalA", kLayoutGrid,
     " Specified heights, lengths and strengths of reinforcements -- Analysis  ", kLayerElevation, ""},
    {116, "CHeightAndStrength", kLayoutGrid, " Specified heights and strengths of reinforcements -- Design  ",
     kLayerElevation, ""},
    {116, "CHeightAndStrengthMetal", kLayoutGrid,
     " Specified heights, horiz. spacing and strengths of reinforcements -- Design  ", kLayerElevation, ""},
};

// How the reading `found` found the dialog `title` opened: as `className`
// by name, or built by its opener's own hand (the class opens it then, with
// nothing handed over); nothing when the project does not reach it.
std::optional<fw::OpenedByName> OpeningOfClass(std::span<const DialogFound> found, std::string_view className,
                                               std::string_view title)
{
    for (const DialogFound& d : found) {
        if (d.openedAs && d.openedAs->className == className) return d.openedAs;
        if (!d.openedAs && d.caption == title && fw::IsDialogRegistered(className))
            return fw::OpenedByName{std::string(className), {}};
    }
    return std::nullopt;
}

// The control the keys go to: a radio's group enters on its chosen one.
int KeysTarget(const fw::Dialog& dlg, int control)
{
    const fw::Control* c = dlg.GetDlgItem(control);
    if (c && c->Kind() == fw::ControlKind::Radio)
        if (const int stop = dlg.RadioGroupStop(control); stop != 0) return stop;
    return control;
}

} // namespace

std::span<const RefusalPlace> AllRefusalPlaces() { return kPlaces; }

std::optional<RefusalPlace> ManagerPlaceOf(int number)
{
    for (const RefusalPlace& p : kPlaces)
        if (p.number == number && p.className == kProgramManager) return p;
    return std::nullopt;
}

std::optional<RefusalPlace> PlaceOfRefusal(std::span<const DialogFound> found, int number, int row)
{
    for (const RefusalPlace& p : kPlaces) {
        if (p.number != number) continue;
        if (p.className == kProgramManager) return p;
        if (std::optional<fw::OpenedByName> opened = OpeningOfClass(found, p.className, p.dialog)) {
            RefusalPlace place = p;
            place.opened = std::move(opened);
            if (const std::size_t at = place.field.find("%1"); at != std::string::npos) {
                place.field.replace(at, 2, std::to_string(row));
                // The layer's elevation, the first column of every layout.
                place.col = 1;
                place.row = row;
            }
            return place;
        }
    }
    return std::nullopt;
}

std::optional<RefusalPlace> PlaceOfLayerHeight(std::span<const DialogFound> found, int row)
{
    // Where a layer above the crest is mended: its height in the table.
    constexpr int kLayerAboveCrest = 116;
    std::optional<RefusalPlace> place = PlaceOfRefusal(found, kLayerAboveCrest, row);
    if (place) place->number = 0;
    return place;
}

RefusalPlace PlaceOfField(int number, std::string_view dialog, int control, std::string_view field,
                          std::optional<fw::OpenedByName> opened, int col, int row)
{
    RefusalPlace place{number, {}, control, std::string(dialog), std::string(field), {}, std::move(opened), col, row};
    for (const RefusalPlace& p : kPlaces) {
        if (p.dialog != dialog) continue;
        if (!p.openedBy.empty()) place.openedBy = p.openedBy;
        // A dialog its opener builds by hand opens by the table's class.
        if (!place.opened && p.className != kProgramManager && fw::IsDialogRegistered(p.className))
            place.opened = fw::OpenedByName{std::string(p.className), {}};
    }
    return place;
}

std::optional<RefusalPlace> PlaceOfStratumStrength(int number, int stratum)
{
    int k = 0;
    for (const RefusalPlace& p : kPlaces)
        if (p.number == 324 && ++k == stratum) return PlaceOfField(number, p.dialog, p.control, p.field, std::nullopt);
    return std::nullopt;
}

bool CanGoTo(const RefusalPlace& place) { return place.className == kProgramManager || place.opened.has_value(); }

std::string PlaceWords(const RefusalPlace& place)
{
    if (place.className == kProgramManager) return "\"" + place.field + "\" in the PROGRAM MANAGER";
    // What the dialog checks as a whole is changed there, in its fields.
    return place.field.empty() ? "the dialog \"" + place.dialog + "\""
                               : "\"" + place.field + "\" in the dialog \"" + place.dialog + "\"";
}

std::string PlaceLine(const RefusalPlace& place)
{
    std::string line = "Where to change it:  " + PlaceWords(place);
    if (place.className != kProgramManager && !place.openedBy.empty()) line += " (" + place.openedBy + ")";
    return line + ".";
}

std::string OthersText(const std::vector<std::string>& lines)
{
    // As many as the stop's window shows whole; the rest are counted, and
    // each run after a mend names the next.
    constexpr std::size_t kMostNamed = 4;
    if (lines.empty()) return {};
    std::string text = "This run found " + std::to_string(lines.size()) + " more:";
    const std::size_t named = lines.size() > kMostNamed + 1 ? kMostNamed : lines.size();
    for (std::size_t i = 0; i < named; ++i) text += "\n- " + lines[i];
    if (named < lines.size()) text += "\n- and " + std::to_string(lines.size() - named) + " more.";
    return text;
}

std::string FirstLineOf(const std::string& text)
{
    constexpr std::size_t kLongest = 90;
    std::string line(fw::TrimBlanks(std::string_view(text).substr(0, text.find('\n'))));
    if (line.size() <= kLongest) return line;
    const std::size_t blank = line.rfind(' ', kLongest);
    return line.substr(0, blank == std::string::npos ? kLongest : blank) + " ...";
}

void GoToPlace(const RefusalPlace& place, fw::Window* parent)
{
    if (place.className == kProgramManager) {
        auto* manager = dynamic_cast<fw::Dialog*>(parent);
        if (!manager || !manager->GetDlgItem(place.control)) return;
        manager->SetActiveWindow();
        if (const fw::Control* c = manager->GetDlgItem(KeysTarget(*manager, place.control)); c && c->CanTakeFocus())
            manager->GotoDlgCtrl(c->GetDlgCtrlID());
        return;
    }
    if (!place.opened) return;
    fw::DialogArgs args = place.opened->args;
    args.parent = parent;
    fw::SetOpeningFocus(place.dialog, place.control, place.col, place.row);
    fw::OpenDialog(place.opened->className, args);
    fw::SetOpeningFocus({}, 0);
}

} // namespace run
