/*
 * Sets up the shared limit-value dialog class for DESIGN with load and resistance factors.
 */
#include "manager/CStartDesignLRFD.h"

namespace {
const std::vector<fw::ControlTemplate> kControls =
    CLimitValues::Controls(CLimitValues::Mode::Design, CLimitValues::Family::Lrfd, "IDD_START_DESIGN_LRFD");
const fw::DialogTemplate kTemplate{955, "IDD_START_DESIGN_LRFD", "  DESIGN  --  Performance Criteria (LRFD)",
                                   {0, 0, 300, 278}, {"MS Sans Serif", 8}, kControls,
                                   fw::ds::SysMenu | fw::ds::CenterOnOwner};
} // namespace

// Mode and family repeat the pair given to Controls above; change both together so base class and
// controls agree.
CStartDesignLRFD::CStartDesignLRFD() : CLimitValues(kTemplate, Mode::Design, Family::Lrfd) {}
