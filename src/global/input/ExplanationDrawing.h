#pragma once
// The graphical explanation of a terrain conflict, drawn from the design
// state: the strata, the wall of the current kind, the water line, the
// layers of the last run's layout and the stratum-1 points, with the
// offending point and region marked. One plain function, so that a test
// records what it draws.

#include <string>

namespace fw {
class DC;
}
struct CQzApp;

// Fixed when the explanation opens (display lengths: m or ft).
struct ExplanationScene {
    int pointId = -1;           // 100 x conflict code + profile point; -1 none
    double pointX = 0.0;        // display lengths, relative to the toe
    double pointY = 0.0;
    double lengthFactor = 1.0;
    double levelOffset = 100.0; // shows only in the printed levels
    double surfX[11] = {}, surfY[11] = {};
    int kind = 0;               // 0 simple, else the structure kind (1..4)
    double height = 0.0;        // Hw
    double embedment = 0.0;     // E
    double setback = 0.0;       // b
    double run = 0.0, rise = 0.0;
    double seatWidth = 0.0, footing = 0.0;                  // abutment d, h'
    double upperH = 0.0, lowerH = 0.0, offset = 0.0, upperE = 0.0; // superimposed H1, H2, D, E1
    double tierRun = 0.0, tierRise = 0.0, tierR = 0.0;
    double distanceW = 0.0;     // back-to-back
};

// Pan and zoom of the dialog, and the client size of this repaint (pixels).
struct ExplanationView {
    double zoom = 1.0;
    double shiftX = 0.0, shiftY = 0.0;
    int clientWidth = 0, clientHeight = 0;
};

struct ExplanationTexts {
    std::string explanation; // under the drawing
    std::string note;        // above it
    bool noteVisible = true;
};

ExplanationScene MakeExplanationScene(const CQzApp& app, int pointId, double pointXm, double pointYm);
// Draws into the client area and returns the texts of the two statics;
// `texts` holds what the statics showed before (kept where nothing is said).
ExplanationTexts DrawExplanation(fw::DC& dc, const CQzApp& app, const ExplanationScene& scene,
                                 const ExplanationView& view, ExplanationTexts texts);
