#pragma once
// Dialog 1030: the vehicular impact load on a barrier at the top of the
// wall, for a traffic barrier or a flexible post and beam barrier. Each
// kind has its own loads and resistance factors; the surcharge, its load
// factor and the creep switch are shared.

#include "input/common/InputDialog.h"

#include <vector>

class CQzApp;

class CHelpTrafficSurcharge : public input::InputDialog {
public:
    explicit CHelpTrafficSurcharge(fw::Window* parent = nullptr);

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    void OnOK() override;
    std::vector<input::OkCheck> OkChecks() override;

    // The creep reduction factors RFc of the top layer of the ANALYSIS
    // geosynthetic layout and of the layer underneath; 1.0 for a layer
    // that does not exist or has no type.
    static void TopLayerCreepFactors(const CQzApp& app, double& top, double& underneath);

    // Set by the opener before DoModal: BARRIER_TRAFFIC or BARRIER_FLEXIBLE_POST.
    int m_barrierKind = 0;

    // Working values; the surcharge and the loads in display units.
    double m_trafficSurcharge = 0.0;
    double m_gammaImpact = 0.0;
    double m_ruptureLoad[2] = {};
    double m_pulloutLoad[2] = {};
    double m_resistFactors[7] = {1.2, 0.85, 1.0, 1.2, 0.85, 1.0, 1.0};
    int m_impactIncludeRFcr = 0;
    // The wording of NOTE No.2011: 0 selecting, 1 unselecting.
    int m_creepNoteVariant = 1;

private:
    static const fw::EventEntry kEvents[];
    bool Traffic() const;
    bool CreepShown() const;
    void OnCreepSwitch();
    void OnCreepNote();
    void OnPulloutNote();
    void OnDefault();
    void OnTruncate();
    void ShowCreepNote();

    std::string m_creepText, m_heading, m_surchargeUnit, m_loadUnit;
};
