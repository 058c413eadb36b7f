#pragma once
// The drawings a window shows, recorded for the readability checks.

#include <memory>
#include <vector>

class QWidget;

namespace fw {
class RecordingDC;
}
namespace fw::qt {
class Surface;
}

namespace kolv::test {

// What a window's drawing shows, recorded by painting it once more into a
// recording device of the canvas's size; null when nothing shows.
std::unique_ptr<fw::RecordingDC> RecordDrawing(fw::qt::Surface& surface);
// The drawings of a window and of the windows inside it.
std::vector<fw::qt::Surface*> Surfaces(QWidget& window);

} // namespace kolv::test
