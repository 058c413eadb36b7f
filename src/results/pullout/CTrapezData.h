#pragma once
// The two base-pressure diagrams of the bearing check for one loading case:
// the Meyerhof equivalent uniform stress over L - 2|e| and the linear
// (trapezoidal or triangular) distribution under a rigid footing with its
// edge stresses; CALL_PAINT writes the drawing as a bitmap file and opens
// it with the desktop's image program.

#include "framework/ui/Dialog.h"

#include <string>

struct CQzApp;
namespace fw {
class DC;
}

// L, e, V and sigma-v of a result set in display units; the upper
// diagram's own L and e (the DESIGN search stores them twice).
struct TrapezValues {
    double L = 0, e = 0, V = 0, sigmaV = 0;
    double upperL = 0, upperE = 0;
};
TrapezValues TrapezValuesFor(const CQzApp& app, int nCase);

// The linear distribution: edge stresses and the loaded length B; `valid`
// is false when L, V or L/2 - |e| leaves nothing to divide by.
struct TrapezShape {
    double qMax = 0, qMin = 0, B = 0;
    bool triangle = false, valid = false;
};
TrapezShape LinearDistribution(double L, double e, double V);

// Draws both diagrams at client size cx x cy.
void DrawTrapezData(fw::DC& dc, const CQzApp& app, int cx, int cy, int nCase, double wallHeightDisp);

// The band of the client area that CALL_PAINT writes: left 0, top 0.1 cy,
// right cx, bottom 0.93 cy.
fw::Rect TrapezPaintBand(int cx, int cy);

class CTrapezData : public fw::Dialog {
public:
    CTrapezData();

    int m_nCase = 0;
    int m_cx = 0, m_cy = 0;
    double m_wallHeightDisp = 0.0;

    bool OnInitDialog() override;
    void OnPaint(fw::DC& dc);
    // Writes the band as a 24-bit bitmap file the user names and opens it;
    // false when nothing was written (cancelled or failed, the failure told).
    bool OnCallPaint();

private:
    static const fw::EventEntry kEvents[];
    void OnCallPaintCommand();
};
