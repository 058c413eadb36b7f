#pragma once
// Dialog 1016 "Mononobe-Okabe (M-O) Wedge": the limit D of the extent of
// the trial wedges of the seismic thrust search (m_moWedgeMaxD), with a
// figure of the wall, the back plane, D and three sample trial planes.
// The smallest admissible D follows from the geometry through
// MinimumWedgeExtent, which both the figure and the OK check use.

#include "framework/ui/Dialog.h"

#include <initializer_list>
#include <span>

class CQzApp;

// What the wedge figures take of the geometry (m): the design height, the
// height H2 of the back plane, its top and the shift of its top, its foot xb.
struct WedgeFigureGeometry {
    int kind = 0;        // engine::WallKind as int
    double Hd = 0, beta = 0, omega = 0, S = 0, O = 0;
    double H2 = 0, Htop = 0, shift = 0, xb = 0;
};
WedgeFigureGeometry WedgeOptionsGeometry(const CQzApp& app);

// m, the smallest D the dialog accepts: H2 (0.55 + tan omega).
double MinimumWedgeExtent(const CQzApp& app);

// The height (m above the toe) the figure must hold: the outline's top and,
// in the options figure, the bench rise of a superimposed wall and the back
// plane's top; in the results figure the back plane and both critical planes.
enum class WedgeFigure { Options, Results };
double WedgeFigureTop(const CQzApp& app, const WedgeFigureGeometry& g, WedgeFigure figure);

// Where a label `width` pixels wide starts: the first of `places` that
// keeps 3 pixels from every tick in `ticks` (the x of the ticks that cross
// the label's line), else the first place.
int ClearOfTicks(std::initializer_list<int> places, int width, std::span<const int> ticks);

// The figure of the dialog in a client area of cx x cy pixels; D in m.
void DrawWedgeOptionsFigure(fw::DC& dc, const CQzApp& app, int cx, int cy, double D);

class CM_O_External : public fw::Dialog {
public:
    CM_O_External();

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    void OnOK() override;
    std::vector<fw::FieldCheck> Checks() override;

    double m_dDisplay;     // D in the display length unit
    double m_minD = 0.0;   // m, worked out by every repaint
    std::string m_unitLabel;
    int m_imperial = 0;
    double m_lengthFactor = 1.0;

private:
    static const fw::EventEntry kEvents[];
    void OnDefault();
    void OnRefresh();
    void OnTruncate();
    void OnPaint(fw::DC& dc);
};
