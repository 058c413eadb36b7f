#pragma once
// Dialog 829: the DXF export of a wall layout (kinds 0 and 1, from the
// layout screens) or of the global stability result (kinds 2 and 3, from
// the global results screens), with a live preview on its client area.
// OK asks for a file name and writes the whole drawing at once; a file
// that cannot be written is reported and the dialog stays open.

#include "export/dxf/DxfDrawing.h"

#include "framework/ui/Dialog.h"

#include <string>

class CCreateDXFfile : public fw::Dialog {
public:
    enum : int {
        kGeometry = 2315,
        kReinforcement = 2316,
        kCriticalCircle = 2317,
        kCirclesAtFace = 2318,
        kDeepCircles = 2319,
        kHeadingBlack = 2320,
        kHeadingGrey = 2321,
        kToeCircle = 2322,
        kUp = 2323,
        kDown = 2324,
        kLeft = 2325,
        kRight = 2326,
        kScale = 1294,
    };

    explicit CCreateDXFfile(fw::Window* parent = nullptr);

    bool OnInitDialog() override;
    void OnOK() override;
    // It writes a drawing, never the project.
    bool KeepsProjectValues() const override { return false; }
    void DoDataExchange(fw::DataExchange& dx) override;

    // The drawing of the kind with the dialog's settings, as the file gets
    // it (up to "EOF").
    std::string DrawingText() const;
    // The preview of the kind into a DC of the given client size.
    void PaintPreview(fw::DC& dc, fw::Size client);
    DxfDrawOptions Options() const;

    // Set by the opener: 0 ANALYSIS layout, 1 DESIGN layout, 2 global
    // results, 3 deep-seated results.
    int m_kind = -1;
    int m_showSeismic = 0;
    // 0..99 layer exit, 100 toe, 1000 + j deep point; -1 none.
    int m_criticalStatic = -1;
    int m_criticalSeismic = -1;

    int m_units = 0;
    double m_lengthFactor = 1.0;
    int m_clientWidth = 0;
    int m_clientHeight = 0;
    double m_panX = 0.0;
    double m_panY = 0.0;
    int m_drawGeometry = 1;
    int m_drawReinforcement = 1;
    int m_drawCriticalCircle = 1;
    int m_drawCirclesAtFace = 1;
    int m_drawToeCircle = 1;
    int m_drawDeepCircles = 1;
    double m_scale = 1.0;

private:
    static const fw::EventEntry kEvents[];
    void OnPaint(fw::DC& dc);
    void OnOption();
    void OnScaleChange();
    void OnUp();
    void OnDown();
    void OnLeft();
    void OnRight();
    void Repaint();
};
