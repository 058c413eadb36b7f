#pragma once
// Dialog 333 "  BACK TO BACK  -  Geometry / Surcharge": two equal walls
// whose faces stand W apart. Height, distance W, the reinforcement length
// L (ANALYSIS only), the uniform surcharges, the concentrated loads and
// how the live load enters Tmax, with the elevation of both walls drawn on
// the right. Loads must stand within W/2 of their face.

#include "structures/StructureDialog.h"

class CBackToBack : public structures::StructureDialog {
public:
    explicit CBackToBack(fw::Window* parent = nullptr);

    bool OnInitDialog() override;
    void OnOK() override;
    std::vector<input::OkCheck> OkChecks() override;
    std::vector<fw::FieldCheck> Checks() override;

    // Display units.
    double m_height = 0, m_batter = 0, m_backslope = 0, m_rise = 0, m_dead = 0, m_live = 0;
    double m_distanceW = 0, m_lengthL = 0;
    int m_livePercent = 100;

protected:
    void ApplyDefaults() override;
    double DrawingSpan() const override;
    void Draw(fw::DC& dc, const structures::DrawingFrame& frame) override;
    double EmbedmentHeight() const override { return m_height; }

private:
    static const fw::EventEntry kEvents[];
    void OnKillfocusHeight();
    void OnKillfocusOther();
    void OnNotes();
    bool Analysis() const;
};
