#pragma once
// The cross-section that "Save as Bitmap" draws to a scale set by a
// height: the retained soil and backslope of the wall kind, the reinforced
// zone with its layers, the dimensions of the design height and of the
// base, the uniform surcharge and the concentrated and horizontal loads.
// The section's values are collected once (display units); the drawing
// reads the rest from the design state at every paint.

#include "framework/gfx/Geometry.h"

#include <array>
#include <string>

class CQzApp;
namespace fw {
class DC;
}

namespace bitmaps {

enum class SectionKind { Simple, BridgeAbutment, Superimposed, Trapezoidal, BackToBack };

// One concentrated or strip load: load (line load or force), distance from
// the face d, width b and depth y; display units.
struct SectionLoad {
    double p = 0, d = 0, b = 0, y = 0;
};
// A horizontal load Ph at distance Lb and depth Zh.
struct SectionHorizontalLoad {
    double ph = 0, lb = 0, zh = 0;
};

struct SectionValues {
    SectionKind kind = SectionKind::Simple;
    double f = 1.0;               // display length factor
    double wallHeight = 0;        // display length
    double q = 0;                 // uniform surcharge, display pressure
    double liveShare = 0;         // lambda, 0 to 1
    double faceOffset = 0;        // e, display length
    double backFootingHeight = 0; // display length
    int hasStrip = 0, hasIsolated = 0, hasPoint = 0, hasHorizontal = 0;
    std::array<SectionLoad, 3> strip{}, isolated{};
    double pointD = 0;
    std::array<SectionHorizontalLoad, 2> horizontal{};
    double batter = 0, backslopeAngle = 0; // degrees
    int layerCount = 0;
    std::array<double, 100> elevation{}; // display length
};

SectionValues CollectSectionValues(const CQzApp& app);

// Draws the section at client size wc x hc with the scale height h
// (display length): the band from 0.2 hc to 0.4 hc is h high.
void DrawSectionPicture(fw::DC& dc, const CQzApp& app, const SectionValues& v, double h, int wc, int hc);

// The title as drawn: its first 50 characters (UTF-8).
std::string SectionTitle(const std::string& title);

} // namespace bitmaps
