#pragma once
// The DESIGN entry windows of metal reinforcement: CMetalMats (mats or
// grids) and CMetalStrip (strips). One family; the twins differ in their
// texts, the data dialog of "I.&P.", the earth-pressure dialog of the
// internal K and the grids' pullout choice under LRFD (see the table in
// the .cpp). The hub stores the length and spacing options and the three
// prescribed minimum lengths; the spacing radios store their option at once.

#include "input/common/InputDialog.h"

#include <string>

#include <vector>

class CMetalHub : public input::InputDialog {
public:
    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    void OnOK() override;
    std::vector<input::OkCheck> OkChecks() override;

    bool IsMats() const { return m_mats; }

    int m_lengthChoice = -1;
    int m_spacingChoice = -1;
    double m_minLeDisp = 0, m_minLNormalizedDisp = 0, m_minLDisp = 0;

protected:
    CMetalHub(const fw::DialogTemplate& t, bool mats);

private:
    static const fw::EventEntry kEvents[];
    void OnDefault();
    void OnEquallySpaced();
    void OnOptimallySpaced();
    void OnMultipleTypes();
    void OnMinimumLengthEachLayer();
    void OnInteractionParameters();
    void OnInternalK();
    void OnExternalK();
    void OnDatabase();
    void OnNhiNote();
    void OnPulloutNote();
    void OnTruncate();
    void OnHelpInfo();
    bool SpecialStructure(int kind) const;

    bool m_mats = false;
    std::vector<input::OkCheck> m_checks;
};

class CMetalMats final : public CMetalHub {
public:
    CMetalMats();
};

class CMetalStrip final : public CMetalHub {
public:
    CMetalStrip();
};

// What both metal hubs share with their ANALYSIS twins.
namespace input::metal {
// "&Internal Stability K": Coherent Gravity, or else (grids under methods
// 3 and 5 on a simple wall: the pullout choice first) the earth-pressure
// dialog of the kind.
void OpenInternalK(bool mats);
// The two-line caption of the grids' internal-K button and whether "P.O. ?"
// shows: methods 3 and 5, simple wall, Simplified method.
bool GridPulloutChoiceApplies();
// "Interaction parameters": the data of the kind, then the interaction
// dialog `interactionClass` (DESIGN or ANALYSIS form).
void OpenInteractionParameters(bool mats, const char* interactionClass);
// "External K" and the NHI note of both hubs.
void OpenExternalK();
void ShowNhiNote();
} // namespace input::metal
