#pragma once
// What the two bearing-capacity screens share: the free-body drawing with
// its notes, the cursor read-out, the resultants button and its once-only
// note, the MEYERHOF button, the texts of the static controls and the
// criteria of the bearing check (minimum Fs or CDR, seismic percentage).

#include "results/bearing/BearingDrawing.h"
#include "results/external/CResultFrame.h"

#include <map>
#include <string>

namespace bearing {

class BearingScreen : public CResultFrame, public FreeBodyView {
public:
    BearingDrawInputs m_in;
    int m_forcesNoteShown = 0;
    double m_minFs = 1.0;
    double m_seismicPercent = 100.0;
    // The texts of the static controls, by control id.
    std::map<int, std::string> m_text;

    void DoDataExchange(fw::DataExchange& dx) override;

    // The values the drawing shows in the current view.
    virtual FreeBodyForces Forces() const = 0;
    virtual FreeBodyStyle Style() const = 0;

    void OnResultants();
    void OnUnfactored();

protected:
    BearingScreen(const fw::DialogTemplate& t, const ResultFrameInfo& info, double drawingLeft);

    void ShowControl(int id, bool show);
    void EnableControl(int id, bool enable);
    void InvalidateFraction(double left, double top, double right, double bottom);
    // The stress unit label "[kPa]", "[lb/ft ²]" or "[lb/ft^2]".
    std::string StressUnit() const;
    std::string LengthUnit() const { return m_units == 0 ? "[m]" : "[ft]"; }
    // Criteria of the bearing check, by method; the e/L limit of the view.
    void TakeCriteria();
    double EoverLLimit(int view) const;
    bool CdrMethod() const;
    bool Method56() const;

    void OnPaint(fw::DC& dc);
    void OnMouseMove(unsigned flags, fw::Point point);

    double m_drawingLeft; // left edge of the drawing, fraction of the client width

private:
    static const fw::EventEntry kEvents[];
};

} // namespace bearing
