#include "manager/CStartAnalysis.h"

#include "framework/ui/Ids.h"

namespace {
using enum fw::ControlKind;
using namespace fw::st;
const fw::ControlTemplate kControls[] = {
    {-1, GroupBox, "Reinforced soil mass", {7, 46, 286, 62}},
    {-1, Static, "Minimum factor of safety against pullout :", {14, 60, 200, 8}, Right},
    {CLimitValues::kPullout, Edit, "", {222, 58, 56, 12}},
    {-1, Static, "Minimum factor of safety against direct sliding :", {14, 75, 200, 8}, Right},
    {CLimitValues::kSliding, Edit, "", {222, 73, 56, 12}},
    {-1, Static, "Maximum eccentricity ratio e/L :", {14, 90, 200, 8}, Right},
    {CLimitValues::kELLayers, Edit, "", {222, 88, 56, 12}},
    {-1, GroupBox, "Compound failure", {7, 112, 286, 42}},
    {-1, Static, "Minimum factor of safety, static :", {14, 124, 200, 8}, Right},
    {CLimitValues::kCompoundStatic, Edit, "", {222, 122, 56, 12}},
    {-1, Static, "Minimum factor of safety, seismic :", {14, 139, 200, 8}, Right},
    {CLimitValues::kCompoundSeismic, Edit, "", {222, 137, 56, 12}},
    {-1, GroupBox, "Bearing capacity", {7, 158, 286, 58}},
    {-1, Static, "Minimum factor of safety against bearing :", {14, 172, 200, 8}, Right},
    {CLimitValues::kBearing, Edit, "", {222, 170, 56, 12}},
    {-1, Static, "Maximum permissible eccentricity ratio e/L :", {14, 192, 200, 8}, Right},
    {CLimitValues::kELSoil, Edit, "", {222, 190, 56, 12}},
    {fw::IDOK, DefButton, "&OK", {188, 224, 48, 16}},
    {fw::IDCANCEL, Button, "&Cancel", {242, 224, 48, 16}},
    {CLimitValues::kDefault, Button, "&Default", {7, 224, 44, 16}},
    {CLimitValues::kEoverLNote, Button, "e/L\nNOTE", {57, 222, 38, 20}, Multiline},
    {CLimitValues::kFscompNote, Button, "Fs comp\nNOTE", {99, 222, 38, 20}, Multiline},
    {2346, Static, "IDD_START_ANALYSIS", {7, 260, 150, 8}},
};
const fw::DialogTemplate kTemplate{203, "IDD_START_ANALYSIS", "  ANALYSIS  --  Performance Criteria", {0, 0, 300, 272}, {"MS Sans Serif", 8}, kControls,
                                   fw::ds::SysMenu | fw::ds::CenterOnOwner};
} // namespace

CStartAnalysis::CStartAnalysis() : CLimitValues(kTemplate, Mode::Analysis, Family::Asd) {}
