#pragma once
// The terrain window: one of the three modeless windows of an open
// project. It takes no input and draws the terrain section of the global
// stability search (strata, the wall on stratum 1 with its retained fill,
// the water line) afresh from the design state at every paint, fitted to
// its client area. Enter does nothing; Escape and the close box only hide
// it.

#include "framework/ui/Dialog.h"

class CTerrain : public fw::Dialog {
public:
    CTerrain();
    ~CTerrain() override;

    bool OnInitDialog() override;
    void OnOK() override;

    int m_imperial = 0;
    double m_lenFactor = 1.0;
    double m_datumOffset = 100.0;
    int m_clientWidth = 0;
    int m_clientHeight = 0;

private:
    void OnPaint(fw::DC& dc);
    void OnSize(int cx, int cy);
    void OnHelp();
    static const fw::EventEntry kEvents[];
};
