#pragma once
// Dialog 262: how the DESIGN search for the base length met the bearing
// capacity and the eccentricity criteria, static and seismic, beside the
// free body of the reinforced mass.

#include "results/bearing/BearingScreen.h"

class CBearingCapacity : public bearing::BearingScreen {
public:
    CBearingCapacity();

    bearing::FreeBodyForces Forces() const override;
    bearing::FreeBodyStyle Style() const override;

    void OnStatic();
    void OnSeismic();
    void OnMeyerhof();

protected:
    void InitScreen() override;

private:
    void FillCriteria();
    void FillComparison();
    void FillForceLabels();
    void OnViewChanged();

    static const fw::EventEntry kEvents[];
};
