#pragma once
// What the geosynthetic type dialogs share: the polymer list with its two
// creep memories, the captions that count the types, and the retrieval of
// a product from the user's product database by the facing label.

#include <string>
#include <string_view>

namespace fw {
class Window;
}

namespace input {

// The items of every polymer list (the list is sorted when shown).
inline constexpr std::string_view kPolymers[] = {"Polypropylene", "Polyethylene", "Polyester", "Other"};
inline constexpr std::string_view kPolyester = "Polyester";
// A stored product name that the dialogs show as "---".
inline constexpr std::string_view kNotUsed = "Not used";

// The creep factor RFc follows the polymer: one value is kept for
// "Polyester" and one for every other polymer. When a polymer list closes,
// the RFc shown goes to the memory of the old polymer's group and RFc
// becomes the memory of the new one's (a change within a group keeps it).
struct CreepMemory {
    double polyester = 2.5;
    double other = 5.0;
};
void SwapCreepFactor(std::string_view oldPolymer, std::string_view newPolymer, double& rfc, CreepMemory& memory);

// "   Three types of  REINFORCEMENT -- Design" for typeCount 3 and the
// ending "Design"; one to five types.
std::string TypesCaption(int typeCount, std::string_view ending);

// The product database dialog that serves a facing label, or "" when the
// label names none ("Blocks -- NCMA", no facing chosen).
std::string DatabaseDialogForFacing(std::string_view facingLabel);

// The target of a retrieval into type k (1 to 5): "Geogrid3" or
// "Geotextile3" by m_reinforcementKind.
std::string GeosyntheticTarget(int reinforcementKind, int type);

// Opens a product database dialog by class name with its mode or target
// string ("DataBase", "Geogrid1", "Ncma2"...), handed over as the text
// "m_origin". The result is not looked at.
void OpenProductDatabase(const std::string& dialogClass, const std::string& target, fw::Window* parent);

} // namespace input
