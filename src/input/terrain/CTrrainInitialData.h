#pragma once
// Where the terrain input of the global stability search begins: the
// extent of the section (MH, MV), the number of strata and whether a
// water line is given, with a schematic picture of layered strata that
// follows the choices. NEXT checks MV against the wall, stores the four
// values and leads through the editors of the strata and the water line;
// then the terrain window repaints.

#include "input/common/InputDialog.h"
#include "input/terrain/TerrainSection.h"

#include <string>

class CTrrainInitialData : public input::InputDialog {
public:
    CTrrainInitialData();

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    void OnOK() override;
    std::vector<input::OkCheck> OkChecks() override;

    static constexpr int kStrata = 1365;
    static constexpr int kMH = 1362;
    static constexpr int kMV = 1363;
    static constexpr int kPhreatic = 1107;
    static constexpr int kDefault = 1013;

    // Display units.
    double m_mh = 0.0;
    double m_mv = 0.0;
    int m_phreatic = 0;
    int m_strataIndex = 0; // number of strata minus one
    double m_lenFactor = 1.0;
    // What every editor of the chain draws the wall with.
    WallOutline m_outline;
    int m_clientWidth = 0, m_clientHeight = 0;

    // The smallest and largest MH and MV a project holds, m, under either
    // unit system (shown converted under Imperial, to 32808.4 ft): an
    // extent of 0 leaves no point for a stratum editor to accept.
    static constexpr double kMinExtent = 0.001;
    static constexpr double kMaxExtent = 10000.0;
    // The same as the edits show them, in the project's unit.
    double m_leastExtentShown = kMinExtent;
    double m_mostExtentShown = kMaxExtent;

private:
    void OnDefault();
    void OnChoiceChanged();
    void OnPaint(fw::DC& dc);
    // True when MV leaves room for the ground's right end and the wall.
    bool ExtentHoldsWall(double mv) const;
    // MH and MV doubled until the wall fits; false when that would take
    // more than the largest extent.
    bool EnlargedExtent(double& mh, double& mv) const;
    // Enlarges MH and MV until the wall fits, telling so (Error 327).
    void EnlargeExtent();
    void RunEditors();
    void RepaintTerrainWindow();
    // Where the picture is drawn, and its repaint after a choice changed it.
    fw::Rect PictureRect() const;
    void RedrawPicture();

    static const fw::EventEntry kEvents[];
};
