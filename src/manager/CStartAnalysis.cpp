/*
 * Builds the ANALYSIS allowable-stress template at start-up and passes it to CLimitValues, which
 * supplies the dialog's behaviour.
 */
#include "manager/CStartAnalysis.h"

namespace {
const std::vector<fw::ControlTemplate> kControls =
    CLimitValues::Controls(CLimitValues::Mode::Analysis, CLimitValues::Family::Asd, "IDD_START_ANALYSIS");
// Must follow kControls, since statics here initialise in order of definition.
const fw::DialogTemplate kTemplate{203, "IDD_START_ANALYSIS", "  ANALYSIS  --  Performance Criteria",
                                   {0, 0, 300, 278}, {"MS Sans Serif", 8}, kControls,
                                   fw::ds::SysMenu | fw::ds::CenterOnOwner};
} // namespace

CStartAnalysis::CStartAnalysis() : CLimitValues(kTemplate, Mode::Analysis, Family::Asd) {}
