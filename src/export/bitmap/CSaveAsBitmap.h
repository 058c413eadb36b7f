#pragma once
// "Save as Bitmap" of the ANALYSIS results layout and the DESIGN results:
// the cross-section of the last run drawn to the scale of a height the
// user types (kept in m_bitmapScaleHeight), and its 270 x 150 picture
// saved as a bitmap file, so that sections saved at one height compare
// side by side in the layout viewer.

#include "export/bitmap/SectionPicture.h"
#include "framework/ui/Dialog.h"

class CSaveAsBitmap : public fw::Dialog {
public:
    explicit CSaveAsBitmap(fw::Window* parent = nullptr);

    static constexpr int kPictureWidth = 270, kPictureHeight = 150;

    // The scale height in display units, the last accepted value.
    double m_h = 10.0;
    double m_fLength = 1.0;
    bitmaps::SectionValues m_section;
    int m_cx = 0, m_cy = 0;

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    // Saves the picture; closes only when the file was written from a
    // valid entry.
    void OnOK() override;
    // It writes a picture, never the project.
    bool KeepsProjectValues() const override { return false; }
    // The capture rectangle in client pixels.
    static fw::Rect PictureArea(fw::Size client);

private:
    void OnPaint(fw::DC& dc);
    void OnChangeScaleHeight();
    // Moves the entry into m_h; on a refused entry m_h keeps its value.
    bool TakeEntry();

    double m_entry = 10.0;
    static const fw::EventEntry kEvents[];
};
