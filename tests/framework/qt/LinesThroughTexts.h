#pragma once
// Lines of a window's drawing through what the window writes: the straight
// lines and the edges of drawn shapes (a block's outline, a grid, a soil's
// border) through the letters of the drawing's labels, and the drawing's
// lines through the static texts the window shows over it (a text control
// without a background of its own lets the drawing through its letters).

#include <string>
#include <vector>

class QWidget;

namespace kolv::test {

// Lines and the edges of shapes of the window's drawings (the window's own
// and those of the windows inside it) that run through one of their labels.
std::vector<std::string> LinesThroughDrawnLabels(QWidget& window);
// Lines and edges of shapes of a window's drawing that run through the
// letters of a static text the window shows over the drawing.
std::vector<std::string> LinesThroughShownTexts(QWidget& window);

} // namespace kolv::test
