#pragma once
// "Retrieve bitmaps layout": four saved pictures side by side, two above
// two, at fixed client positions, each 270 x 150 pixels unscaled (a larger
// picture is cut, a smaller one leaves the rest of its place), over a grid
// of thin lines; "Save the inner screen as bitmap" saves what the four
// places show. The pictures are kept and drawn again at every paint, so a
// repaint (or the save) never loses them.

#include "export/bitmap/PackedDib.h"
#include "framework/ui/Dialog.h"

#include <array>
#include <string>

class CDisplay4Layouts : public fw::Dialog {
public:
    explicit CDisplay4Layouts(fw::Window* parent = nullptr);

    static constexpr int kPictureWidth = 270, kPictureHeight = 150;

    // Top-left corners of the four places in client pixels.
    std::array<fw::Point, 4> m_origin{};
    std::array<std::string, 4> m_path;
    std::array<bitmaps::PackedDib, 4> m_picture;
    int m_cx = 0, m_cy = 0;

    bool OnInitDialog() override;
    // Place k = 1 to 4: the open-file dialog, then the picture.
    void OnRetrieveLayout(int buttonId);
    // The capture of the four places; true when a file was written.
    bool OnSaveInnerScreen();
    // The capture rectangle in client pixels: 593 x 400 around the four
    // places and their paths, clear of the buttons below.
    fw::Rect InnerScreenArea() const;

private:
    void OnPaint(fw::DC& dc);
    void OnSaveInnerScreenCommand() { OnSaveInnerScreen(); }
    fw::Rect PlaceRect(int k) const;

    static const fw::EventEntry kEvents[];
};
