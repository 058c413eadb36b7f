#include "manager/CStartAnalysis.h"

#include "framework/ui/Ids.h"

namespace {
using enum fw::ControlKind;
using namespace fw::st;
const fw::ControlTemplate kControls[] = {
    {-1, GroupBox, "Reinforced soil mass", {7, 52, 286, 62}},
    {-1, Static, "Minimum factor of safety against pullout :", {14, 66, 200, 8}, Right},
    {CLimitValues::kPullout, Edit, "", {222, 64, 56, 12}},
    {-1, Static, "Minimum factor of safety against direct sliding :", {14, 81, 200, 8}, Right},
    {CLimitValues::kSliding, Edit, "", {222, 79, 56, 12}},
    {-1, Static, "Maximum eccentricity ratio e/L :", {14, 96, 200, 8}, Right},
    {CLimitValues::kELLayers, Edit, "", {222, 94, 56, 12}},
    {-1, GroupBox, "Compound failure", {7, 118, 286, 42}},
    {-1, Static, "Minimum factor of safety, static :", {14, 130, 200, 8}, Right},
    {CLimitValues::kCompoundStatic, Edit, "", {222, 128, 56, 12}},
    {-1, Static, "Minimum factor of safety, seismic :", {14, 145, 200, 8}, Right},
    {CLimitValues::kCompoundSeismic, Edit, "", {222, 143, 56, 12}},
    {-1, GroupBox, "Bearing capacity", {7, 164, 286, 58}},
    {-1, Static, "Minimum factor of safety against bearing :", {14, 178, 200, 8}, Right},
    {CLimitValues::kBearing, Edit, "", {222, 176, 56, 12}},
    {-1, Static, "Maximum permissible eccentricity ratio e/L :", {14, 198, 200, 8}, Right},
    {CLimitValues::kELSoil, Edit, "", {222, 196, 56, 12}},
    {fw::IDOK, DefButton, "&OK", {188, 230, 48, 16}},
    {fw::IDCANCEL, Button, "&Cancel", {242, 230, 48, 16}},
    {CLimitValues::kDefault, Button, "&Default", {7, 230, 44, 16}},
    {CLimitValues::kEoverLNote, Button, "e/L\nNOTE", {57, 228, 38, 20}, Multiline},
    {CLimitValues::kFscompNote, Button, "Fs comp\nNOTE", {99, 228, 38, 20}, Multiline},
    {2346, Static, "IDD_START_ANALYSIS", {7, 266, 150, 8}},
};
const fw::DialogTemplate kTemplate{203, "IDD_START_ANALYSIS", "  ANALYSIS  --  Performance Criteria", {0, 0, 300, 278}, {"MS Sans Serif", 8}, kControls,
                                   fw::ds::SysMenu | fw::ds::CenterOnOwner};
} // namespace

CStartAnalysis::CStartAnalysis() : CLimitValues(kTemplate, Mode::Analysis, Family::Asd) {}
