#pragma once
// Dialog 334: the vertical dead and live loads that the bridge brings onto
// the seat of an abutment, with the abutment geometry shown beside them.

#include "input/common/InputDialog.h"
#include "input/loads/BridgeSeatGeometry.h"

class CStriploadBridge : public input::InputDialog {
public:
    explicit CStriploadBridge(fw::Window* parent = nullptr);

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    void OnOK() override;
    std::vector<input::OkCheck> OkChecks() override;

    // Working values in display units.
    double m_abutPvDead = 0.0;
    double m_abutPvLive = 0.0;
    double m_abutLoadDistance = 0.0; // shown only
    BridgeSeatGeometry m_geometry;

private:
    static const fw::EventEntry kEvents[];
    void OnDefault();
    void OnTruncate();
    void OnNote();
    void OnLiveLoadHelp();
    void OnDrawPicture(fw::DC& dc, const fw::Rect& r);

    std::string m_lengthUnit, m_loadUnit;
};
