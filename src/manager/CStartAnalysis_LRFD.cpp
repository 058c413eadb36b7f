/*
 * Supplies the LRFD template of the ANALYSIS limits; the behaviour comes from CLimitValues.
 */
#include "manager/CStartAnalysis_LRFD.h"

namespace {
const std::vector<fw::ControlTemplate> kControls =
    CLimitValues::Controls(CLimitValues::Mode::Analysis, CLimitValues::Family::Lrfd, "IDD_START_ANALYSIS_LRFD");
const fw::DialogTemplate kTemplate{957, "IDD_START_ANALYSIS_LRFD", "  ANALYSIS  --  Performance Criteria (LRFD)",
                                   {0, 0, 300, 278}, {"MS Sans Serif", 8}, kControls,
                                   fw::ds::SysMenu | fw::ds::CenterOnOwner};
} // namespace

// Mode and family must match those given to Controls, or the base would work for another dialog.
CStartAnalysis_LRFD::CStartAnalysis_LRFD() : CLimitValues(kTemplate, Mode::Analysis, Family::Lrfd) {}
