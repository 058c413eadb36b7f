#pragma once
// The pullout screens of the run's layout: every layer's given length L
// split into La in front of the failure surface and Le behind it, its
// tension, the calculated CDR or Fs and a pass mark, static or seismic,
// with the wall sketch and the CDR plot above the table.
// CPulloutSynergy (dialog 320) serves geosynthetics, CPulloutMetalSynergy
// (dialog 501) metals; both share CPulloutSynergyScreen.

#include "results/external/CResultFrame.h"
#include "results/pullout/PulloutRows.h"
#include "results/pullout/SynergyRows.h"

#include <string>
#include <vector>

namespace fw {
class DC;
}

class CPulloutSynergyScreen : public CResultFrame {
public:
    CPulloutSynergyScreen(const fw::DialogTemplate& t, bool metal);

    bool IsMetal() const { return m_metal; }

    int m_view = 0; // 0 static, 1 seismic
    int m_highlightLayer = 100;
    int m_clientWidth = 0, m_clientHeight = 0;
    int m_layerCount = 0;
    int m_hasLiveLoad = 0;
    double m_requiredValue = 1.0, m_seismicPercent = 100.0;
    double m_sketchWallHeight = 0.0;
    double m_leShown[100] = {};
    double m_tmaxDivisor[101] = {};
    std::string m_specifiedStatic, m_specifiedSeismic, m_specifiedStaticLabel, m_specifiedSeismicLabel;
    std::string m_viewHint, m_xText, m_yText;

    void OnStaticLengths();
    void OnSeismicLengths();
    void OnLiveLoad();
    void OnGridClick(int col, int row) override;
    void OnPaint(fw::DC& dc);
    void OnMouseMove(unsigned flags, fw::Point point);

    results::pullout::SketchTransform Transform() const;
    // The rows the table shows in the current view.
    std::vector<results::pullout::SynergyRow> Rows() const;
    // The tension drawn at the highlighted layer (display force).
    double HighlightValue(int h) const;

protected:
    void InitScreen() override;
    void FillGrid() override;
    void DoDataExchange(fw::DataExchange& dx) override;

private:
    static const fw::EventEntry kEvents[];
    void WriteRows();
    void ChangeView(int view);
    fw::Rect SketchArea() const;
    double HeightShare() const;
    bool m_metal;
};

class CPulloutSynergy : public CPulloutSynergyScreen {
public:
    CPulloutSynergy();
};

class CPulloutMetalSynergy : public CPulloutSynergyScreen {
public:
    CPulloutMetalSynergy();
};
