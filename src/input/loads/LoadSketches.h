#pragma once
// What the load dialogs share: the notes they open and the sketches that
// show where each load acts (drawn by our own code in place of bitmaps).

namespace fw {
class DC;
struct Rect;
} // namespace fw

namespace loads {

// NOTE No.2006 on the limited influence zone of an external load.
void ShowNote2006();
// The table of equivalent soil heights of the live-load surcharge.
void ShowHelpLiveLoad();

enum class Sketch {
    StripFooting,     // strip footing with Pv-d and Pv-l
    StripPressure,    // strip footing with the uniform pressure Q-d, Q-l
    Isolated,         // footing block b x L with Pv'
    Point,            // point load Pv' on the surface
    Horizontal,       // horizontal load Ph at depth Zh over Lb
    BridgeVertical,   // abutment seat with Pv-d and Pv-l
    BridgeHorizontal, // abutment seat with Ph
};

// Draws the sketch into `r` (client pixels) on a white panel.
void DrawSketch(fw::DC& dc, const fw::Rect& r, Sketch sketch);

} // namespace loads
