#pragma once
// Where the user meets each stored value that a save can refuse (every
// number of the file and every bounded code or count): the dialog that
// shows it, as its title bar reads, and the label of its entry there. A
// refusal speaks of a field this way, never by its name in the code.
// Kept beside the schema: a test checks that every such field of
// ProjectFileSchema.h has its place here.

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kolv::file {

// What a project reaches of the dialogs that differ by mode and by
// reinforcement: the layout editors.
struct ProjectReach {
    bool analysis = false;
    bool metal = false;
};
// The reach of a project of mode `mode` with reinforcement `reinforcementKind`;
// nothing while no mode is chosen.
std::optional<ProjectReach> ReachOf(int mode, int reinforcementKind);

struct FieldPlace {
    const char* field;  // "m_globalGridX1", the schema's name
    const char* dialog; // "Search Grid"; "" for a value no dialog shows
    // "X1"; "%1" stands for the first index + 1, "%2" for the second.
    const char* label;
    // For an array whose indexes need words ("X1 of the grid of the toe").
    std::string (*describe)(int i, int j) = nullptr;
    // For a value that each layout editor shows (an added top layer): its
    // dialog for DESIGN geosynthetic, DESIGN metal, ANALYSIS geosynthetic
    // and ANALYSIS metal, in that order; `dialog` where none is known.
    const char* const* dialogByReach = nullptr;
};

// The dialog a project of `reach` shows the value of `place` in: the one
// of its mode and reinforcement where they differ, else `place.dialog`.
const char* DialogOf(const FieldPlace& place, std::optional<ProjectReach> reach);

// Every place, in the schema's order.
std::span<const FieldPlace> AllFieldPlaces();

// The place of a field by its schema name; nullptr when there is none.
const FieldPlace* FindFieldPlace(std::string_view field);

// A field named as the schema names it ("m_stratum2X[2]",
// "m_globalExitGridCorners[0][100]") as the user sees it: `X of point #3
// (dialog "Terrain - Second layer")`, `X1 of the grid of the toe (dialog
// "Re-run Search Grid")`, or the label alone for a value no dialog shows.
// A field the table lacks keeps the name it was given. With a reach, the
// dialog is the one that project reaches (DialogOf).
std::string FieldAsTheUserSeesIt(std::string_view field);
std::string FieldAsTheUserSeesIt(std::string_view field, std::optional<ProjectReach> reach);

// The label alone: `X of point #3`, for a caller that names the dialog.
std::string FieldLabelAsTheUserSeesIt(std::string_view field);

// The option a stored code stands for, as its dialog shows it ("AASHTO
// 2017-2020" for m_seismicSpec 2); empty where no option is known, and
// the code is named by its number.
std::string ChoiceAsTheUserSeesIt(std::string_view field, double code);

} // namespace kolv::file
