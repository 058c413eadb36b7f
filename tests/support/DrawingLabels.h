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

#include <string_view>

#include <string>
#include <vector>

namespace fw {
class RecordingDC;
struct DeviceFont;
struct RecordedItem;
}

namespace kolv::test {

// A box of a drawing's text on the device, in pixels not rounded: letters
// are set at fractions of a pixel.
struct InkBox {
    double left = 0, top = 0, right = 0, bottom = 0;
    double Width() const { return right - left; }
    double Height() const { return bottom - top; }
};

// Letters that reach below the baseline (g, p, y, brackets, a comma),
// Greek ones as the Symbol face draws them.
bool Descends(char32_t c);
// The ink of a level label: each word from the tops of its capitals (0.70
// em above the baseline) to the baseline, and each letter that goes below
// the baseline down to its foot (0.22 em). The words come first.
std::vector<InkBox> InkBoxes(const fw::RecordedItem& t);
// A level label from the tops of its capitals to the feet of its
// descenders, across its cell; a turned one, the box its cell turns in.
InkBox LetterBox(const fw::RecordedItem& t);

// What of a text is taken for its extent: its whole cell (a screen's
// labels), or its letters (a printed page's lines, set closer than their
// cells); a printed page's marks set into its lines are left to
// MarksOverWords.
enum class LabelExtent { Cell, Letters };

// `frame` is the area the drawing owns (the window's client area).
std::vector<std::string> UnreadableLabels(const fw::RecordingDC& dc, const fw::Rect& frame,
                                          LabelExtent extent = LabelExtent::Cell);
// The texts, quoted, of the labels that leave `frame` (narrowed by a clip
// a label was drawn under): the edge of the drawing, or of a picture in a
// window, cuts them.
std::vector<std::string> LabelsLeaving(const fw::RecordingDC& dc, const fw::Rect& frame,
                                       LabelExtent extent = LabelExtent::Cell);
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

namespace kolv::test {

// A printed page as the paper gets it (device units, y down): the area the
// page may print on, and the band between the header and the footer that
// the page's body (items [bodyFirst, bodyEnd) of the recording) must keep to.
struct PrintedPageArea {
    fw::Rect printable;
    int headerBottom = 0; // the header's last rule
    int footerTop = 0;    // the footer's first rule
    std::size_t bodyFirst = 0, bodyEnd = 0;
};

// A mark set into a line of text: a single letter of the Symbol face, or a
// text in a font under 150 twips (7.5 points), as subscripts, superscripts
// and note marks are. A printed page raises or drops marks into the room
// between its lines on purpose: their cells reach into the next line's.
bool IsMark(const fw::DeviceFont& font, std::string_view text, int dpi);
// Marks that stand over a word of another text on their own line: into it
// by more than 2 pixels across, over more than half the mark's height.
std::vector<std::string> MarksOverWords(const fw::RecordingDC& dc);

// Rules that run through the letters of a text: a straight line across or
// down the page, longer than a line of text is high (a table's rules and
// frame lines, an underline), through a word between the tops of its
// capitals and its baseline, or through a letter that reaches below the
// baseline (g, p, y, a comma, a bracket). A line under part of a text,
// below its baseline, underlines it, and keeps to whole words: one that
// stops inside a word or runs on under the next is a fault too. Shorter
// strokes draw symbols of a letter and a line, as the centre-line mark of
// back-to-back walls.
std::vector<std::string> RulesThroughWords(const fw::RecordingDC& dc);

// Slanted lines longer than a line of text is high (a force's direction,
// a slope) that run through or touch the letters of a label, its
// descenders included; the centre-line mark (a C) stands on its dashed
// centre line.
std::vector<std::string> SlantedLinesThroughLabels(const fw::RecordingDC& dc);

// What the paper loses of a page: anything past the printable area, and
// anything of the body over the header or under the footer. Texts by
// their letters' boxes, lines by their points, shapes by their rectangles.
std::vector<std::string> OffThePrintedPage(const fw::RecordingDC& dc, const PrintedPageArea& area);

} // namespace kolv::test
