#pragma once
// What the readability check sees of pictures and shapes over a dialog's
// texts and frames: a picture control laid over a line of a group box's
// frame (its fill erases the line), the outline of a filled shape of the
// window's drawing running through a static text, and labels written as
// mark-up, a letter joined to its index by "_" (K_AE) where the reader
// expects the index set lower: short labels, buttons and the drawing's
// labels (a sentence of a message may name P_AE in words).

#include <string>
#include <vector>

class QWidget;

namespace kolv::test {

std::vector<std::string> PictureAndShapeFaults(QWidget& dialog);

} // namespace kolv::test
