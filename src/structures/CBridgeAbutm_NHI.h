#pragma once
// Dialog 1031 " BRIDGE ABUTMENTS (NHI-10-024) - Geometry / Surcharge": the
// abutment on a wall with metal reinforcement under FHWA-NHI-10-024. The
// wall height, the uniform surcharges and the foundation (pile foundations
// are refused: Note 4002); the footing and its loads are entered in
// CAbutmGeometry_NHI. No load boxes, no live-load radios, no LS?; the load
// switches, the Tmax option and the eccentricities stay as they are.

#include "structures/StructureDialog.h"

class CBridgeAbutm_NHI : public structures::StructureDialog {
public:
    explicit CBridgeAbutm_NHI(fw::Window* parent = nullptr);

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    void OnOK() override;
    // The checks of OK, the footing as the geometry dialog stored it.
    std::vector<input::OkCheck> OkChecks() override;

    // Display units.
    double m_height = 0, m_batter = 0, m_backslope = 0, m_rise = 0, m_dead = 0, m_live = 0;
    int m_livePercent = 100;
    int m_foundation = 0;
    std::string m_soilNote;

protected:
    void ApplyDefaults() override;
    double DrawingSpan() const override;
    void Draw(fw::DC& dc, const structures::DrawingFrame& frame) override;
    double EmbedmentHeight() const override { return m_height; }

private:
    static const fw::EventEntry kEvents[];
    void OnSpreadFooting();
    void OnPiles();
    void OnGeometry();
    void OnKillfocusHeight();
    void OnKillfocusDead();
    void OnKillfocusLive();
    void SurchargeLeft(int id);
};
