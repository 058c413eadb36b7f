#pragma once
// Dialog 809: the graphical explanation of a terrain conflict, with zoom
// and pan. It reads the design state and changes nothing outside itself.

#include "global/input/ExplanationDrawing.h"
#include "input/common/InputDialog.h"

class CGlobalExplanation : public input::InputDialog {
public:
    explicit CGlobalExplanation(fw::Window* parent = nullptr);

    bool OnInitDialog() override;

    int m_pointId = -1;
    double m_pointX = 0.0; // m when set, display lengths once open
    double m_pointY = 0.0;
    double m_zoom = 1.0;
    double m_shiftX = 0.0, m_shiftY = 0.0; // pixels
    int m_clientWidth = 0, m_clientHeight = 0;

    static constexpr int kNote = 2335, kExplanation = 2334;
    static constexpr int kLeft = 2010, kRight = 2009, kBigger = 2011, kSmaller = 2013, kUp = 2014, kDown = 1321;

private:
    static const fw::EventEntry kEvents[];
    void OnPaint(fw::DC& dc);
    void OnBigger();
    void OnSmaller();
    void OnUp();
    void OnDown();
    void OnLeft();
    void OnRight();
    void OnHelpInfo();

    ExplanationScene m_scene;
    ExplanationTexts m_texts;
};
