#pragma once
// Dialog 332 "  TRAPEZOIDAL  WALL  -  Geometry / Surcharge": a wall whose
// reinforcement is grouped from the top down into one to three clusters of
// equal length each, none longer than the one above. Height, backslope,
// the clusters (minimum length as a ratio to Hd, bottom height above the
// base), the uniform surcharges, the concentrated loads and how the live
// load enters Tmax, with the cross-section drawn on the right.

#include "engine/SizeBounds.h"
#include "structures/StructureDialog.h"

class CTrapezoidal : public structures::StructureDialog {
public:
    explicit CTrapezoidal(fw::Window* parent = nullptr);

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    void OnOK() override;
    std::vector<input::OkCheck> OkChecks() override;
    std::vector<fw::FieldCheck> Checks() override;

    // Display units; angles in degrees; clusters 1 (top) to 3.
    double m_height = 0, m_batter = 0, m_backslope = 0, m_rise = 0, m_dead = 0, m_live = 0;
    int m_clusters = 3;
    double m_minLength[3]{}, m_bottom[3]{};
    int m_livePercent = 100;

protected:
    void ApplyDefaults() override;
    double DrawingSpan() const override;
    void Draw(fw::DC& dc, const structures::DrawingFrame& frame) override;
    double EmbedmentHeight() const override { return m_height; }

private:
    static const fw::EventEntry kEvents[];
    void OnKillfocusHeight();
    void OnKillfocusBackslope();
    void OnKillfocusPlain();
    void OnKillfocusClusters();
    void OnKillfocusBottom1();
    void OnKillfocusBottom2();
    void OnKillfocusLength2();
    void OnKillfocusLength3();
    void OnDesignNote();
    void EnableClusters();
    void CheckOnLeaving(int id);
    // The sizes as shown, for the table the run shares.
    sizes::Trapezoidal Shown() const;
};
