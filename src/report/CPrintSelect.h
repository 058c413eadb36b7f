#pragma once
// Dialog 981: the sections of the printed report and the cover's logo.
// Offers only the sections that apply to the mode, method, facing and
// options; OK stores the choice in m_printSection and m_printLogo, Esc
// leaves both as they were.

#include "input/common/InputDialog.h"

#include <string>

struct CQzApp;

class CPrintSelect : public input::InputDialog {
public:
    explicit CPrintSelect(CQzApp& app);

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    void OnOK() override;
    void OnDefault();

    // One member per check box, indexed by section code, and the logo pair
    // (0 NO, 1 YES).
    int m_section[16] = {};
    int m_logo = 1;
    std::string m_summaryCaption;
    std::string m_eccentricityCaption;

private:
    static const fw::EventEntry kEvents[];
    bool BarrierApplies() const;
    void RuleGlobal();
    void RuleWrapAround();
    void RuleLrfd();
    void RuleFacingResistance();
    void RuleBarrier();
    CQzApp& m_app;
};

namespace report {
// "CPrintSelect" in the registry of dialogs, over the open project: the
// printed report's view builds its own, but a window that keeps values of
// the project is one every reading and test of the dialogs can open.
void RegisterPrintSelection();
} // namespace report
