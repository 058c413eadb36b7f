#pragma once
// What of a recorded drawing a person cannot read: labels (text items) whose
// boxes run into each other, leave the drawing's frame, or lie over the
// title band; shapes that reach into the title band from below. Apart:
// labels too faint against what lies under them (contrast below 3:1).
//
// The title band is found as the drawing shows it: a filled rectangle
// across (nearly) the whole width at the top, lower than a fifth of the
// drawing, with a text inside it.

#include "framework/gfx/Geometry.h"

#include <string>
#include <vector>

namespace fw {
class RecordingDC;
}

namespace kolv::test {

// `frame` is the area the drawing owns (the window's client area).
std::vector<std::string> UnreadableLabels(const fw::RecordingDC& dc, const fw::Rect& frame);
// Labels whose colour against what lies under their middle (their outline,
// their opaque background, the last filled shape there, else `paper`) has
// a contrast below 3:1.
std::vector<std::string> FaintLabels(const fw::RecordingDC& dc, fw::Color paper = fw::kWhite);

// WCAG contrast ratio of two colours (1 to 21).
double ContrastRatio(fw::Color a, fw::Color b);

// --- texts of the window over its drawing ---

// A text the window shows over its drawing (a static text control, such as
// an axis title beside a chart): the boxes of its lines as laid out, in the
// drawing's device coordinates.
struct ShownText {
    std::string text;
    std::vector<fw::Rect> lines;
};
// Each shown text whose letters run into a label of the drawing (an axis
// title over tick numbers): the drawing draws the label, the window puts
// its text on top, and neither reads.
std::vector<std::string> TextsOverLabels(const fw::RecordingDC& dc, const std::vector<ShownText>& texts);

} // namespace kolv::test
