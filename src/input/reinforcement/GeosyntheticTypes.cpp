/*
 * Small helpers for the geosynthetic type dialogs: they swap the creep factor on a change of
 * polymer, build captions and find and open a product database.
 */
#include "input/reinforcement/GeosyntheticTypes.h"

#include "framework/ui/DialogRegistry.h"
#include "state/Codes.h"

namespace input {

void SwapCreepFactor(std::string_view oldPolymer, std::string_view newPolymer, double& rfc, CreepMemory& memory)
{
    (oldPolymer == kPolyester ? memory.polyester : memory.other) = rfc;
    // Must follow the store above, or a change within a group would lose the shown value. From
    // Polyester at 2.7 to Other, 2.7 is kept and the other memory, initially 5.0, is returned.
    rfc = newPolymer == kPolyester ? memory.polyester : memory.other;
}

std::string TypesCaption(int typeCount, std::string_view ending)
{
    static constexpr std::string_view kCounts[] = {"One type", "Two types", "Three types", "Four types", "Five types"};
    // Counts outside 1 to 5 are clamped: 0 reads "One type", 7 "Five types".
    const int i = typeCount < 1 ? 0 : (typeCount > 5 ? 4 : typeCount - 1);
    return "   " + std::string(kCounts[i]) + " of  REINFORCEMENT -- " + std::string(ending);
}

std::string DatabaseDialogForFacing(std::string_view facingLabel)
{
    // The labels must match exactly, spaces and case included.
    if (facingLabel == "Wrap Around") return "CDatabaseGeogridWrap";
    if (facingLabel == "Full Height Panel" || facingLabel == "Segmental Precast Panels") return "CDatabaseGeogridPanels";
    if (facingLabel == "Blocks -- AASHTO 98") return "CDatabaseGeogridOld";
    if (facingLabel == "Blocks -- Revised Demo 82") return "CDatabaseGeogridRevised";
    return {};
}

std::string GeosyntheticTarget(int reinforcementKind, int type)
{
    return (reinforcementKind == REINF_GEOGRID ? "Geogrid" : "Geotextile") + std::to_string(type);
}

void OpenProductDatabase(const std::string& dialogClass, const std::string& target, fw::Window* parent)
{
    // An empty class name, as for a facing without a database, opens nothing.
    if (dialogClass.empty()) return;
    fw::DialogArgs args;
    args.parent = parent;
    args.SetText("m_origin", target);
    fw::OpenDialog(dialogClass, args);
}

} // namespace input
