#pragma once
// The cue that tells which control has the keyboard, as a person sees it:
// what the control's picture with the keyboard shows that its picture
// without it does not. A tint (the default button's face) is no cue; a
// line or a frame in another colour is. The cue must stay clear of the
// control's text: not through its letters, not touching them.

#include <QImage>
#include <QRect>

#include <gtest/gtest.h>

class QWidget;

namespace fw {
class Dialog;
}
namespace fw::qt {
class QtBackend;
}

namespace kolv::test {

struct FocusCue {
    int pixels = 0; // pixels of the cue
    int onText = 0; // of them, on the text's ink or next to it
    int plain = 0;  // of them, changed by far more than a shade: seen at a glance
    QRect ink;      // the text's ink, from the picture without the keyboard
};

// `without` and `with` are grabs of `control` at the same size. The text
// is looked for where the control writes it (a list's field, a button's
// face inside its frame).
FocusCue FocusCueOf(QWidget& control, const QImage& without, const QImage& with);

// A cue there, with the text found, and none of it on or next to the text.
::testing::AssertionResult IsAClearCue(const FocusCue& cue);

// The cue of control `id`, which has the keyboard as its dialog opens
// (expected): its picture then against its picture once Tab has taken the
// keyboard on. Leaves the keyboard where that Tab took it.
FocusCue FocusCueAtTheStart(fw::qt::QtBackend& backend, fw::Dialog& dialog, int id);

} // namespace kolv::test
