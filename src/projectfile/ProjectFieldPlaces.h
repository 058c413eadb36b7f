#pragma once
// Where the user meets each stored value that a save can refuse (every
// number of the file and every bounded code or count): the dialog that
// shows it, as its title bar reads, and the label of its entry there. A
// refusal speaks of a field this way, never by its name in the code.
// Kept beside the schema: a test checks that every such field of
// ProjectFileSchema.h has its place here.

#include <span>
#include <string>
#include <string_view>

namespace kolv::file {

struct FieldPlace {
    const char* field;  // "m_globalGridX1", the schema's name
    const char* dialog; // "Search Grid"; "" for a value no dialog shows
    // "X1"; "%1" stands for the first index + 1, "%2" for the second.
    const char* label;
    // For an array whose indexes need words ("X1 of the grid of the toe").
    std::string (*describe)(int i, int j) = nullptr;
};

// Every place, in the schema's order.
std::span<const FieldPlace> AllFieldPlaces();

// The place of a field by its schema name; nullptr when there is none.
const FieldPlace* FindFieldPlace(std::string_view field);

// A field named as the schema names it ("m_stratum2X[2]",
// "m_globalExitGridCorners[0][100]") as the user sees it: `X of point #3
// (dialog "Terrain - Second layer")`, `X1 of the grid of the toe (dialog
// "Re-run Search Grid")`, or the label alone for a value no dialog shows.
// A field the table lacks keeps the name it was given.
std::string FieldAsTheUserSeesIt(std::string_view field);

// The label alone: `X of point #3`, for a caller that names the dialog.
std::string FieldLabelAsTheUserSeesIt(std::string_view field);

// The option a stored code stands for, as its dialog shows it ("AASHTO
// 2017-2020" for m_seismicSpec 2); empty where no option is known, and
// the code is named by its number.
std::string ChoiceAsTheUserSeesIt(std::string_view field, double code);

} // namespace kolv::file
