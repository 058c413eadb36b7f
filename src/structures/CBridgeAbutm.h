#pragma once
// Dialog 330 " BRIDGE ABUTMENTS - Geometry / Surcharge": the wall height,
// the uniform surcharges, the foundation of the abutment (spread footing or
// piles), its vertical and horizontal loads and how the live load enters
// Tmax, with the footing's eccentricity ef recomputed after every change
// and the abutment drawn on the right. The footing itself is entered in
// CAbutmGeometry (button 1680).

#include "structures/StructureDialog.h"

#include <string>

class CBridgeAbutm : public structures::StructureDialog {
public:
    explicit CBridgeAbutm(fw::Window* parent = nullptr);

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    void OnOK() override;
    // The checks of OK, the footing as the geometry dialog stored it.
    std::vector<input::OkCheck> OkChecks() override;
    void OnCancel() override;

    // Display units.
    double m_height = 0, m_batter = 0, m_backslope = 0, m_rise = 0, m_dead = 0, m_live = 0;
    double m_ef = 0;
    int m_livePercent = 100;
    // ABUT_ON_SPREAD_FOOTING 0, ABUT_ON_PILES 1.
    int m_foundation = 0;
    std::string m_soilNote;

    // m_loads[0] is the vertical load switch, m_loads[3] the horizontal one.
    int& VerticalLoad() { return m_loads[0]; }
    int& HorizontalLoad() { return m_loads[3]; }

    // Recomputes ef from the design state and the current values (with the
    // warning for a high ratio).
    void ComputeEf();

protected:
    void ApplyDefaults() override;
    double DrawingSpan() const override;
    void Draw(fw::DC& dc, const structures::DrawingFrame& frame) override;
    void AfterAbutmentLoad() override;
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
    void BuildSoilNote();
    // e: the distance of the vertical loads from the back of the wall, display units.
    double LoadDistance() const;
    bool LoadTooClose();
};
