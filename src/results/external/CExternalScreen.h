#pragma once
// What the four external stability screens with a wall picture share on
// top of the result frame: the drawing values taken at open, the client
// size, the level chosen in the grid with its once-flag, the point-load
// note's once-flag, the paint in its order (title, wall and loads, the
// detail of a chosen level and the point-load note after the paint, the
// chart, the water) and the pointer read-out.

#include "results/external/CResultFrame.h"
#include "results/external/ExternalDrawing.h"

#include <string>

class CExternalScreen : public CResultFrame {
public:
    CExternalScreen(const fw::DialogTemplate& t, const ResultFrameInfo& info, ExternalScreenKind kind);

    ExternalScreenKind ScreenKind() const { return m_kind; }
    const ExternalDrawingValues& Drawing() const { return m_drawing; }
    // What the paint hands the wall picture (lengths filled by the screen).
    WallPicture Picture();

    int m_clientWidth = 0, m_clientHeight = 0;
    int m_selectedLevel = 102; // 102 none, -1 the foundation interface, 0..n-1 a layer, -2 after its detail
    int m_pointLoadNoteShown = 0;
    int m_detailShown = 0;
    int m_lengthView = 0; // DESIGN screens: 0 static, 1 seismic, 2 minimum
    std::string m_xReadout, m_yReadout;

    void OnPaint(fw::DC& dc);
    void OnMouseMove(unsigned flags, fw::Point point);

protected:
    void InitScreen() override;
    void DoDataExchange(fw::DataExchange& dx) override;

    // Lb (display length) and L(k) in metres at index k = 1..n.
    virtual double BaseLength() const = 0;
    virtual void LevelLengths(double (&out)[101]) const = 0;
    // The detail of the chosen level (queued after the paint) and whether
    // the point-load note is due.
    virtual void OpenChosenDetail() = 0;
    virtual bool PointLoadNoteDue() const = 0;
    // The chart of the ANALYSIS screens.
    virtual void DrawChart(fw::DC&) {}
    // The screen's own opening work, after the drawing values are taken.
    virtual void InitExternal() {}

    // Opens the detail screen `className` after the paint, with the values
    // the detail screens read: the level, the mass height and length, the
    // condition (1 static, 2 seismic), the caller tag, the wall height and
    // the level text.
    void QueueDetail(const char* className, double massLength, int condition, const char* source);

    ExternalDrawingValues m_drawing;

private:
    static const fw::EventEntry kEvents[];
    ExternalScreenKind m_kind;
    double m_lengths[101] = {};
};
