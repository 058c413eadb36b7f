#pragma once
// More of what the readability check sees (UnreadableTexts, FaintTexts):
// lines and dots drawn through the labels of a drawing, ticks and
// arrowheads on them, a button cell's picture whose words its cell cuts,
// and greyed push buttons too faint to read on their face.

#include <string>
#include <vector>

class QWidget;

namespace fw {
class RecordingDC;
}

namespace kolv::test {

// Lines and dots of a recorded drawing through the letters of its level
// labels (each word from the tops of its capitals to its baseline, each
// letter that goes below the baseline down to its foot): a line across or
// down the drawing, the outline of a rectangle, polygon or ellipse (a
// grid's dashed border), any of them longer than a line of text is high
// (shorter strokes draw symbols), and a dot (an ellipse no larger than a
// letter). A line drawn before a label on an opaque ground is hidden by
// it, and one drawn before an outlined label (copies in another colour
// around it) is set apart by its outline. Slanted single lines are left to SlantedLinesThroughLabels.
std::vector<std::string> LinesThroughLabels(const fw::RecordingDC& dc);

// Ticks and arrowheads of a recorded drawing on the letters of its level
// labels, touching them or through them: strokes shorter than a line of
// text is high (a dimension's tick, an open arrowhead) and small shapes
// (a filled arrowhead). A mark drawn before a label on an opaque ground
// lies under it; the centre-line mark is a C with an L set into it.
std::vector<std::string> MarksOnLabels(const fw::RecordingDC& dc);

// Button cells of the window's grids whose picture, laid out in its cell
// as the cell paints it, loses its words at the top or bottom (the
// descenders of "search grid") or at the sides.
std::vector<std::string> PictureCellsCut(QWidget& window);

// Greyed (disabled) push buttons, push-like options included, whose
// caption has a contrast below 2:1 against the button's face.
std::vector<std::string> FaintGreyedButtons(QWidget& window);

} // namespace kolv::test
