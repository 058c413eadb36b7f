#pragma once
// Dialog 184 "Wall Embedment / Sloping Toe" of the methods 0 to 4: the slope
// in front of the wall from a list, its height Hs, the embedment E and, for
// superimposed walls, E1 of the upper wall. The opener gives the wall
// height in display units (used by "&Default" only).

#include "input/common/InputDialog.h"
#include "state/Codes.h"

#include <string>

class CEmbedment : public input::InputDialog {
public:
    explicit CEmbedment(fw::Window* parent = nullptr);

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    void OnOK() override;

    double m_height = 0; // display units, set by the opener

    double m_e = 0, m_hs = 0, m_e1 = 0; // display units
    int m_frontSlopeKind = FRONT_HORIZONTAL_WALL;
    std::string m_captionE, m_captionHs, m_unitE, m_unitHs, m_unitE1;

private:
    static const fw::EventEntry kEvents[];
    void OnDefault();
    void OnTruncate();
    void OnSelchangeFrontSlope();
    void OnKillfocusEmbedment();
    void OnHelpInfo();
    void ShowRows();
    bool Superimposed() const;
};

// Whether the front slope is steeper than the foundation friction angle
// (Warning 917): 26.6, 18.4 and 33.7 degrees for 2H:1V, 3H:1V and 3H:2V.
bool FrontSlopeSteeperThanPhi(int frontSlopeKind, double phiFoundation);
