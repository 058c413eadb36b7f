#pragma once
// Dialog 529: one critical slip circle of the global search (a layer exit,
// the toe or a deep-seated point, static or seismic bank) drawn over the
// scene, with Fs, centre and radius, move and zoom, the picture saved for
// the image program, and the circle's moments and reinforcement
// contribution.

#include "global/drawings/GlobalScene.h"

#include "framework/ui/Dialog.h"

#include <string>

struct CQzApp;

// The circle a display shows, in display lengths and wall coordinates.
struct DisplayedCircle {
    double xe = 0, ye = 0; // exit point
    double xc = 0, yc = 0, r = 0;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0; // arc ends: 1 behind the wall, 2 in front
    int status = 0;
};
// exitPoint: 0..99 layer, 100 toe, 1000 + p deep-seated point p.
DisplayedCircle ReadDisplayedCircle(const CQzApp& app, int exitPoint, int seismic);
std::string CircleDisplayTitle(int exitPoint, int seismic);
// The note on the soil in front of the wall: for a circle that leaves below
// the embedment, or the first deep-seated point at the facing.
bool CircleNoteDue(const CQzApp& app, int exitPoint, double exitY);
// Statuses that leave a circle without an arc (no circle found, outside
// the terrain...); an arc whose ends fall on one pixel would be a whole
// circle and is not drawn either.
bool CircleHasArc(int status, fw::Point end1, fw::Point end2);

class CGlobalCircleDisplay : public fw::Dialog {
public:
    CGlobalCircleDisplay();

    bool OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(fw::DataExchange& dx) override;

    // Set by the opener.
    int m_exitPoint = 0;
    int m_seismic = 0;
    double m_fs = 0.0;
    double m_initialScale = 1.0, m_initialToeX = 0.0, m_initialToeY = 0.0;
    // The edits; the opener reads them back however the dialog closed.
    double m_scale = 1.0, m_toeX = 1.0, m_toeY = 1.0;
    // Applied view (pixels per display length, toe in pixels).
    double m_drawScale = 0.1, m_drawToeX = 0.0, m_drawToeY = 0.0;

    // The picture of the client area, as the screen and CALL_PAINT draw it.
    void DrawPicture(fw::DC& dc, fw::Size client);
    // The band of the client area the picture file takes: left 0.005 W,
    // top 0.1 Hc, right W, bottom 0.8 Hc.
    static fw::Rect PaintBand(fw::Size client);
    // CALL_PAINT: true when a file was written.
    bool OnCallPaint();

    const DisplayedCircle& Circle() const { return m_circle; }
    bool NoteShown() const { return m_note; }

    static constexpr int kEditToeY = 1294, kEditToeX = 1295, kEditScale = 1296;
    static constexpr int kUp = 2013, kDown = 1321, kRight = 2009, kLeft = 2010, kBigger = 2011, kSmaller = 2012;
    static constexpr int kDefault = 1013, kMoments = 2169, kContribution = 2167, kCallPaint = 2305;
    static constexpr int kLabelFs = 2170, kLabelXc = 2164, kLabelYc = 2165, kLabelR = 2166;
    static constexpr int kGroupUpDown = 2230;

private:
    static const fw::EventEntry kEvents[];
    void OnPaint(fw::DC& dc);
    void OnUp();
    void OnDown();
    void OnLeft();
    void OnRight();
    void OnBigger();
    void OnSmaller();
    void OnDefault();
    void OnMoments();
    void OnContribution();
    void OnCallPaintCommand();
    void OnKillFocusScale();
    void OnKillFocusToeX();
    void OnKillFocusToeY();
    void OnHelpInfo();
    void Redraw();

    GlobalScene m_scene;
    DisplayedCircle m_circle;
    bool m_note = false;
    fw::Size m_client{576, 322};
    std::string m_labelFs, m_labelXc, m_labelYc, m_labelR;
};
