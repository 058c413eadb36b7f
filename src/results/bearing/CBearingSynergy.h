#pragma once
// Dialog 317: the bearing check of a given or designed layout, static and
// seismic side by side, beside the free body of the reinforced mass. The
// layout screens open it with their BEARS buttons.

#include "results/bearing/BearingScreen.h"

class CBearingSynergy : public bearing::BearingScreen {
public:
    CBearingSynergy();

    bearing::FreeBodyForces Forces() const override;
    bearing::FreeBodyStyle Style() const override;

    void OnStatic();
    void OnSeismic();
    void OnMeyerhof();

protected:
    void InitScreen() override;

private:
    void FillCriteria();
    void FillResults();
    void OnViewChanged();

    static const fw::EventEntry kEvents[];
};
