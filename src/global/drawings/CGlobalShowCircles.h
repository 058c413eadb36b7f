#pragma once
// Dialog 624: every critical circle of one bank (layers, toe, deep-seated
// points) over the scene at a fixed view, the governing one thick and red.

#include "global/drawings/GlobalScene.h"

#include "framework/ui/Dialog.h"

#include <optional>

struct CQzApp;

// Where one circle of the picture meets the ground: A in front of the
// wall, B behind it (display units, wall coordinates).
struct CircleArcEnds {
    double ax = 0, ay = 0, bx = 0, by = 0;
};
enum class CircleOrigin { Layer, Toe, Deep };
// The ends of a circle with centre (xc, yc) and radius r; (ex, ey) the exit
// point (the toe for a deep-seated circle), xp and p the deep-seated point.
// None when the circle does not reach the crest level or its front end has
// no profile point before it: such a circle has no arc to draw.
std::optional<CircleArcEnds> AllCirclesEnds(const CQzApp& app, const GlobalScene& scene, const GlobalView& view,
                                            CircleOrigin origin, double xc, double yc, double r, double ex, double ey,
                                            double xp = 0.0, int p = 0);

// The fixed view of the picture: toe at (0.6 W, 0.35 Hc), 0.2 Hc / Hd px per unit.
GlobalView AllCirclesView(const GlobalScene& scene, fw::Size client);

class CGlobalShowCircles : public fw::Dialog {
public:
    CGlobalShowCircles();

    bool OnInitDialog() override;

    int m_seismic = 0;
    // 0..99 layer, 100 toe, 1000 + p deep-seated point; -1 for none.
    int m_governingExitStatic = 0;
    int m_governingExitSeismic = 0;

    void DrawPicture(fw::DC& dc, fw::Size client);

private:
    static const fw::EventEntry kEvents[];
    void OnPaint(fw::DC& dc);
    void OnHelpInfo();

    GlobalScene m_scene;
};
