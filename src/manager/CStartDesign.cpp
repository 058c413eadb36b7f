/*
 * Supplies the shared limit-value dialog class with the template and control list for DESIGN by
 * allowable stress.
 */
#include "manager/CStartDesign.h"

namespace {
// Must stay above kTemplate, whose initialiser reads it: these statics initialise in order.
const std::vector<fw::ControlTemplate> kControls =
    CLimitValues::Controls(CLimitValues::Mode::Design, CLimitValues::Family::Asd, "IDD_START_DESIGN");
const fw::DialogTemplate kTemplate{175, "IDD_START_DESIGN", "  DESIGN  --  Performance Criteria",
                                   {0, 0, 300, 278}, {"MS Sans Serif", 8}, kControls,
                                   fw::ds::SysMenu | fw::ds::CenterOnOwner};
} // namespace

CStartDesign::CStartDesign() : CLimitValues(kTemplate, Mode::Design, Family::Asd) {}
