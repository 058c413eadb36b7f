#pragma once
// The extended pullout tables of the run's layout, opened by the layout
// pullout screens' LARGE_TABLE button: the whole table in one large grid,
// static or seismic, with export and print. CPulloutSynergyTable (dialog
// 422) for geosynthetics, CPulloutMetalSynergyTable (dialog 502) for metals.

#include "results/external/CResultFrame.h"

class CPulloutTableScreen : public CResultFrame {
public:
    CPulloutTableScreen(const fw::DialogTemplate& t, bool metal);

    int m_view = 0;
    int m_layerCount = 0;

    void OnStaticLengths();
    void OnSeismicLengths();

protected:
    void InitScreen() override;
    void FillGrid() override;
    void DoDataExchange(fw::DataExchange& dx) override;

private:
    static const fw::EventEntry kEvents[];
    void WriteRows();
    bool m_metal;
};

class CPulloutSynergyTable : public CPulloutTableScreen {
public:
    CPulloutSynergyTable();
};

class CPulloutMetalSynergyTable : public CPulloutTableScreen {
public:
    CPulloutMetalSynergyTable();
};
