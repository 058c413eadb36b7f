/*
 * Looks up and draws button faces by name, where a name is a base word followed by one state
 * letter. Split does the parsing for both the size query and the drawing, so they accept exactly
 * the same names, and the name list is generated from the same table.
 */
#include "results/external/ResultFramePictures.h"

#include "framework/gfx/PushButtonFace.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace external {

namespace {

struct Face {
    std::string_view base;
    std::string_view line1, line2;
    fw::Size size;
    bool disabledFace;
};

// The words on each face; the tall LARGE_TABLE face stacks its words.
constexpr Face kFaces[] = {
    {"SOIL1", "Soils, Loads", "Ka, Kae", {94, 40}, false},
    {"INTERFACE", "Interface", "parameters", {94, 40}, false},
    {"LOAD_FACT", "Load & Resist.", "factors", {94, 40}, false},
    {"EQUATION", "Equations", "", {94, 40}, false},
    {"NOTE", "Note", "", {94, 40}, true},
    {"LARGE_TABLE", "Large", "table", {48, 136}, false},
    {"DEVIATION", "Deviation", "", {100, 28}, false},
    {"IDEAL_ULT", "Ideal", "ultimate", {94, 40}, false},
    {"IDEAL_AVAIL", "Ideal", "available", {94, 40}, false},
    {"IDEAL_METAL", "Ideal", "metal", {94, 40}, false},
};

// "SOIL1D" splits into SOIL1 and D. "NOTEX" is accepted but "SOIL1X" is not, since X needs a face
// with disabledFace set. Names under two characters are refused first, because back() on an empty
// view is undefined.
std::pair<const Face*, char> Split(std::string_view name)
{
    if (name.size() < 2) return {nullptr, 0};
    const char state = name.back();
    const std::string_view base = name.substr(0, name.size() - 1);
    for (const Face& f : kFaces)
        if (f.base == base && (state == 'U' || state == 'D' || state == 'F' || (state == 'X' && f.disabledFace)))
            return {&f, state};
    return {nullptr, 0};
}

} // namespace

fw::Size ResultFramePictureSize(std::string_view name)
{
    const auto [face, state] = Split(name);
    // An unknown name gives a default-constructed size, not an error.
    return face ? face->size : fw::Size{};
}

std::vector<std::string> ResultFramePictureNames()
{
    std::vector<std::string> names;
    for (const Face& f : kFaces) {
        // Ten faces with three states each, plus X for NOTE, make 31 names.
        for (char s : {'U', 'D', 'F'}) names.push_back(std::string(f.base) + s);
        if (f.disabledFace) names.push_back(std::string(f.base) + 'X');
    }
    return names;
}

bool DrawResultFramePicture(std::string_view name, fw::DC& dc, const fw::Rect& rect)
{
    const auto [face, state] = Split(name);
    if (!face) return false;
    // Up is the fallback, reached only for U because Split has already refused other letters.
    const fw::FaceState faceState = state == 'D'   ? fw::FaceState::Down
                                    : state == 'F' ? fw::FaceState::Focused
                                    : state == 'X' ? fw::FaceState::Disabled
                                                   : fw::FaceState::Up;
    fw::DrawPushButtonFace(dc, rect, {face->line1, face->line2}, faceState);
    return true;
}

} // namespace external
