#pragma once
// The sketch of the water dialog: the wall with its soils, the ground in
// front, the surcharge and loads from the design state, and the water the
// dialog holds, with the dimension lines of hw1 and hw2. One function drawn
// on any fw::DC.

class CQzApp;

namespace fw {
class DC;
}

namespace input {

struct WaterSketchValues {
    int width = 0, height = 0; // client area, pixels
    bool water = false;        // the dialog's check box
    double hw1 = 0, hw2 = 0;   // display units
    double fLength = 1, fForcePerLength = 1, fForce = 1;
};

void DrawWaterSketch(fw::DC& dc, const WaterSketchValues& v, const CQzApp& app);

} // namespace input
