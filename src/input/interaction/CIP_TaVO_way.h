#pragma once
// "Interction Parameters": where F* of geosynthetic reinforcement comes
// from, the default F* of geosynthetics (Ci per type) or experimentally
// specified F* of polyester straps (a Ci profile over depth per strap
// type). OK stores the choice in m_strapFStarSource; the strap option
// makes the value source of the interaction parameters the user's own
// with it (a project that holds it opens so).

#include "input/common/InputDialog.h"

class CIP_TaVO_way : public input::InputDialog {
public:
    explicit CIP_TaVO_way(fw::Window* parent = nullptr);

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    void OnOK() override;

    static constexpr int kDefaultOption = 1200, kStrapOption = 1201;

    int m_fstarSource = 0; // the marked option; after a cancel the stored source
};
