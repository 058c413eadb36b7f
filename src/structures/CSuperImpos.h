#pragma once
// Dialog 331 "  SUPER  IMPOSED  WALL -  Geometry / Surcharge": two walls in
// two tiers. H1 is the upper wall, set back by the offset D; H2 the lower
// wall. Behind the upper wall the ground rises at beta1 up to S1; between
// the walls at beta2 up to S2, so that at the upper wall's face it has
// risen S2* and the total height is H = H1 + H2 + S2*. The embedments E2
// and E1 are entered through "E1, E2"; Cancel takes back a change of E1.

#include "structures/StructureDialog.h"

#include <string>

class CSuperImpos : public structures::StructureDialog {
public:
    explicit CSuperImpos(fw::Window* parent = nullptr);

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    void OnOK() override;
    std::vector<input::OkCheck> OkChecks() override;
    void OnCancel() override;

    // Display units; angles in degrees.
    double m_h1 = 0, m_h2 = 0, m_batter = 0, m_beta1 = 0, m_beta2 = 0, m_s1 = 0, m_s2 = 0, m_offset = 0;
    double m_total = 0, m_s2Star = 0, m_dead = 0, m_live = 0;
    std::string m_s2StarLabel;
    int m_livePercent = 100;
    // E1 as the dialog found it (m), for Cancel.
    double m_openingE1 = 0;

protected:
    void ApplyDefaults() override;
    double DrawingSpan() const override;
    void Draw(fw::DC& dc, const structures::DrawingFrame& frame) override;
    double EmbedmentHeight() const override { return m_h2; }

private:
    static const fw::EventEntry kEvents[];
    void OnKillfocusGeometry();
    void OnKillfocusSurcharge();
    void ComputeTotal();
};
