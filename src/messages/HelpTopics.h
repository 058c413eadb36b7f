#pragma once
// The help topics the program's windows and dialogs open with F1, each a
// page in help/. Every topic the code asks for is one of these, so that a
// test can tell that each has its page.

#include "framework/ui/Window.h"

#include <array>
#include <string_view>

namespace help {

inline constexpr std::string_view kMain = fw::kMainHelpTopic;
inline constexpr std::string_view kStartWindow = "Window_start.htm";
inline constexpr std::string_view kWallWindow = "Window_wall.htm";
inline constexpr std::string_view kTerrainWindow = "Window_terrain.htm";
inline constexpr std::string_view kEmbedment = "Embedment.htm";
inline constexpr std::string_view kGlobalStability = "GlobalStability.htm";
inline constexpr std::string_view kStabilityAnalysis = "Stability_Analysis.htm";
// The reinforcement topics keep the compiled-help form they were named in.
inline constexpr std::string_view kGeogridDesign = "::/Geogrid_Design.htm";
inline constexpr std::string_view kGeotextileDesign = "::/Geotextile_material.htm";
inline constexpr std::string_view kGeogridAnalysis = "::/Geogrid_Analysis.htm";
inline constexpr std::string_view kGeotextileAnalysis = "::/Geotextile_material_A.htm";
inline constexpr std::string_view kMetalMatsDesign = "::/Metal_Mats.htm";
inline constexpr std::string_view kMetalStripsDesign = "::/Metal_Strip.htm";
inline constexpr std::string_view kMetalMatsAnalysis = "::/Metal_Mats_A.htm";
inline constexpr std::string_view kMetalStripsAnalysis = "::/Metal_Strip_A.htm";

inline constexpr std::array kAllTopics = {
    kMain,
    kStartWindow,
    kWallWindow,
    kTerrainWindow,
    kEmbedment,
    kGlobalStability,
    kStabilityAnalysis,
    kGeogridDesign,
    kGeotextileDesign,
    kGeogridAnalysis,
    kGeotextileAnalysis,
    kMetalMatsDesign,
    kMetalStripsDesign,
    kMetalMatsAnalysis,
    kMetalStripsAnalysis,
};

} // namespace help
