#include "manager/CStartDesignLRFD.h"

#include "framework/ui/Ids.h"

namespace {
using enum fw::ControlKind;
using namespace fw::st;
const fw::ControlTemplate kControls[] = {
    {-1, Static, "Desired Limit Values", {0, 30, 300, 10}, Center},
    {-1, GroupBox, "Reinforced soil mass", {7, 52, 286, 62}},
    {-1, Static, "Minimum CDR against pullout :", {14, 66, 200, 8}, Right},
    {CLimitValues::kPullout, Edit, "", {222, 64, 56, 12}},
    {-1, Static, "Minimum CDR against direct sliding :", {14, 81, 200, 8}, Right},
    {CLimitValues::kSliding, Edit, "", {222, 79, 56, 12}},
    {-1, Static, "Maximum eccentricity ratio e/L :", {14, 96, 200, 8}, Right},
    {CLimitValues::kELLayers, Edit, "", {222, 94, 56, 12}},
    {-1, GroupBox, "Compound failure", {7, 118, 286, 42}},
    {-1, Static, "Minimum factor of safety, static :", {14, 130, 200, 8}, Right},
    {CLimitValues::kCompoundStatic, Edit, "", {222, 128, 56, 12}},
    {-1, Static, "Minimum factor of safety, seismic :", {14, 145, 200, 8}, Right},
    {CLimitValues::kCompoundSeismic, Edit, "", {222, 143, 56, 12}},
    {-1, GroupBox, "Bearing capacity  ( foundation )", {7, 164, 286, 58}},
    {CLimitValues::kRock, Radio, "Rock", {14, 190, 40, 10}, Auto | Group},
    {CLimitValues::kSoil, Radio, "Soil", {14, 205, 40, 10}, Auto},
    {-1, Static, "Maximum e/L,  rock :", {60, 192, 154, 8}, Right | Group},
    {CLimitValues::kELRock, Edit, "", {222, 190, 56, 12}},
    {-1, Static, "Maximum e/L,  soil :", {60, 207, 154, 8}, Right},
    {CLimitValues::kELSoil, Edit, "", {222, 205, 56, 12}},
    {-1, Static, "Minimum CDR against bearing :", {14, 176, 200, 8}, Right},
    {CLimitValues::kBearing, Edit, "", {222, 174, 56, 12}},
    {fw::IDOK, DefButton, "&OK", {188, 230, 48, 16}},
    {fw::IDCANCEL, Button, "&Cancel", {242, 230, 48, 16}},
    {CLimitValues::kDefault, Button, "&Default", {7, 230, 44, 16}},
    {CLimitValues::kEoverLNote, Button, "e/L\nNOTE", {57, 228, 38, 20}, Multiline},
    {CLimitValues::kFscompNote, Button, "Fs comp\nNOTE", {99, 228, 38, 20}, Multiline},
    {CLimitValues::kCdrNote, Button, "CDR\nNOTE", {141, 228, 38, 20}, Multiline},
    {CLimitValues::kReference, Static, "", {7, 254, 286, 8}},
    {2346, Static, "IDD_START_DESIGN_LRFD", {7, 266, 150, 8}},
};
const fw::DialogTemplate kTemplate{955, "IDD_START_DESIGN_LRFD", "  DESIGN  --  Performance Criteria (LRFD)", {0, 0, 300, 278}, {"MS Sans Serif", 8}, kControls,
                                   fw::ds::SysMenu | fw::ds::CenterOnOwner};
} // namespace

CStartDesignLRFD::CStartDesignLRFD() : CLimitValues(kTemplate, Mode::Design, Family::Lrfd) {}
