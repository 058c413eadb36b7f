#pragma once
// The wall-geometry window "WALL GEOMETRY" (dialog 137): one of the three
// modeless windows of an open project. It edits nothing; every paint
// draws the wall, its structure, loads, dimensions and water anew from the
// design state (WallPicture.h), so invalidating it after an input dialog's
// OK is all it needs. Enter does nothing; Esc and the close box hide it
// until "Retrieve lost window" builds a new one. The unit system is taken
// once, when the window is created.

#include "framework/ui/Dialog.h"
#include "input/wall/WallScene.h"

#include <string_view>

class CQzApp;

class CWalldef : public fw::Dialog {
public:
    explicit CWalldef(CQzApp& app);

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    void OnOK() override;
    // Every command is followed by a repaint of the whole client area.
    void SendCommand(int id) override;

    int m_shownUnitSystem = 0;
    double m_lengthFactor = 1.0;
    double m_pressureFactor = 1.0;
    double m_lineLoadFactor = 1.0;
    double m_forceFactor = 1.0;
    double m_clientWidth = 0, m_clientHeight = 0;
    // The values of the last paint.
    WallScene m_scene;

private:
    static const fw::EventEntry kEvents[];
    void OnPaint(fw::DC& dc);
    void OnSize(int cx, int cy);
    void OnHelpInfo();

    CQzApp& m_app;
};
