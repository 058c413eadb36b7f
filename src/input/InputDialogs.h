#pragma once
// Registers the input dialogs with the framework's registry of dialogs, so
// that the navigator and other subsystems open them by class name.

#include <string_view>

namespace fw {
class Dialog;
struct DialogArgs;
} // namespace fw

// What openers hand over and read back by name.
inline constexpr std::string_view kArgContinue = "continue";     // 1 after OK, 0 otherwise
inline constexpr std::string_view kArgHeight = "m_height";        // embedment dialogs: H, display units
inline constexpr std::string_view kArgCohesion = "m_cohesion";    // CEmbedment_2020: c, kPa
inline constexpr std::string_view kArgUnitWeight = "m_unitWeight"; // CEmbedment_2020: γ, kN/m³
// CHelpTrafficSurcharge: the barrier kind, named as the design state names it.
inline constexpr std::string_view kArgBarrierKind = "barrierKind";

// A dialog of the navigator's chains: shows it and hands back whether the
// user went on (OK), so that the chain goes on or ends.
int RunChainDialog(fw::Dialog& dlg, fw::DialogArgs& args);

void RegisterInputDialogs();
