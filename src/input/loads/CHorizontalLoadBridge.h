#pragma once
// Dialog 335: the horizontal load on the bridge seat of an abutment, with
// the abutment geometry shown beside it. It changes nothing while the
// results of a run are displayed.

#include "input/common/InputDialog.h"
#include "input/loads/BridgeSeatGeometry.h"

class CHorizontalLoadBridge : public input::InputDialog {
public:
    explicit CHorizontalLoadBridge(fw::Window* parent = nullptr);

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    void OnOK() override;

    // Working values in display units.
    double m_abutPh = 0.0;
    BridgeSeatGeometry m_geometry;

private:
    static const fw::EventEntry kEvents[];
    void OnDefault();
    void OnTruncate();
    void OnNote();
    void OnDrawPicture(fw::DC& dc, const fw::Rect& r);

    std::string m_lengthUnit, m_loadUnit;
};
