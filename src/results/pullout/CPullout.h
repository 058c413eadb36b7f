#pragma once
// The pullout screens of DESIGN mode: per layer the tension pullout must
// resist, the resisting length Le behind the line of maximum tension
// (calculated and prescribed), the active length La and the total L, in the
// static, seismic or prevailing view, with a sketch of the wall.
// CPullout (dialog 303) serves geogrids and geotextiles, CPulloutMetal
// (dialog 500) metal mats and strips; both share CPulloutScreen.

#include "results/external/CResultFrame.h"
#include "results/pullout/PulloutRows.h"

#include <string>

namespace fw {
class DC;
}

class CPulloutScreen : public CResultFrame {
public:
    CPulloutScreen(const fw::DialogTemplate& t, bool metal);

    bool IsMetal() const { return m_metal; }

    int m_view = 0; // 0 static, 1 seismic, 2 prevailing
    int m_highlightLayer = 102;
    int m_clientWidth = 0, m_clientHeight = 0;
    int m_layerCount = 0;
    int m_hasLiveLoad = 0;
    double m_requiredValue = 1.0, m_seismicPercent = 100.0;
    double m_sketchWallHeight = 0.0; // display length
    std::string m_specifiedCaption, m_specifiedValue, m_viewHint, m_fsLabel, m_xText, m_yText;

    void OnStaticLengths();
    void OnSeismicLengths();
    void OnPrevailingLengths();
    void OnLiveLoad();
    void OnGridClick(int col, int row) override;
    void OnPaint(fw::DC& dc);
    void OnMouseMove(unsigned flags, fw::Point point);

    // The sketch's transform at the current client size.
    results::pullout::SketchTransform Transform() const;

protected:
    void InitScreen() override;
    void FillGrid() override;
    void DoDataExchange(fw::DataExchange& dx) override;

private:
    static const fw::EventEntry kEvents[];
    void ChangeView(int view);
    void WriteRows();
    fw::Rect SketchArea() const;
    bool m_metal;
};

class CPullout : public CPulloutScreen {
public:
    CPullout();
};

class CPulloutMetal : public CPulloutScreen {
public:
    CPulloutMetal();
};

// What the one pullout sketch is told by its screen.
struct PulloutSketchOptions {
    int width = 0, height = 0; // client size
    int view = 0;              // 0 static, 1 seismic, 2 prevailing
    int highlight = 102;       // 0-based layer with its tension arrow; others none
    bool metal = false;
    double lengthFactor = 1.0;
    double wallHeightDisplay = 0.0;
    double originYShare = 0.48;
    double heightShare = 0.2;
    // Layout screens: the resisting length shown per layer (display
    // lengths); the whole reinforcement is drawn and Le over it in white.
    // Null on the DESIGN screens, which draw the required lengths.
    const double* layoutLe = nullptr;
    // Layout screens: the tension of the highlighted layer as the screen
    // works it out.
    double highlightValue = 0.0;
};

// Draws the pullout sketch: title band, soil mass, height, layers split at
// the line of maximum tension, that line, the highlighted layer's tension
// arrow and the uniform surcharge (items before the water).
void DrawPulloutSketch(fw::DC& dc, const CQzApp& app, const PulloutSketchOptions& o);
// The water in front of and behind the wall, then the highlighted layer's
// tension value over it: drawn last.
void DrawPulloutWater(fw::DC& dc, const CQzApp& app, const PulloutSketchOptions& o);
// Both, in order, as the DESIGN screens paint them.
void DrawPulloutSketch(fw::DC& dc, const CQzApp& app, int width, int height, int view, int highlight, bool metal,
                       double lengthFactor, double wallHeightDisplay);

// The CDR (or Fs) plot of the layout screens: scale 0 to 3, the required
// lines, a static and a seismic bar per layer. Values that are not finite
// draw no bar; without layers only the scale and the required lines.
struct CdrPlotValues {
    int layerCount = 0;
    const double* staticRatio = nullptr;
    const double* seismicRatio = nullptr;
    double required = 1.0, requiredSeismic = 1.0; // what the rows are judged by
    bool seismic = false, markers = true, cdr = false;
};
void DrawCdrPlot(fw::DC& dc, int width, int height, const CdrPlotValues& v);
