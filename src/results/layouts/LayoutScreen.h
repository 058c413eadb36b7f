#pragma once
// What the ANALYSIS results screen (CAnalysisLayout) and the DESIGN layout
// screen (CDesignLayout) share: the drawing and its mouse read-out, the
// notes a repaint raises, the commands both screens carry, the grey
// background, and the write of the search flag on every way out.

#include "results/layouts/LayoutDrawing.h"
#include "framework/grid/CSpread_7065.h"
#include "framework/ui/Dialog.h"

#include <string>
#include <vector>

namespace layouts {

class LayoutScreen : public fw::Dialog {
public:
    // The drawing's members (units, client size, layers, note flags, view,
    // overlays).
    LayoutView m_draw;
    // 1 when a global stability search ran to its end from this screen.
    int m_globalSearchDone = 0;
    std::string m_xText, m_yText;

    // Display factors of the screen (1 in SI).
    double m_fLength = 1.0, m_fStress = 1.0, m_fLineLoad = 1.0, m_fForce = 1.0;
    double m_fUnitWeight = 1.0, m_fMm = 1.0, m_fMpa = 1.0, m_fArea = 1.0;
    // For the slope-program export, in metres.
    double m_maxLength = 0.0, m_frontSlopeH = 0.0, m_frontSlopeExtent = 1.0;

    // Esc and the close box: the search flag still reaches the design state.
    void OnCancel() override;

protected:
    LayoutScreen(const fw::DialogTemplate& t, Screen screen);

    // Units, factors, layers, drawing inputs and note flags from the state.
    void ReadLayout();
    // " -- AASHTO 2002 (ASD)" and the other method suffixes of the captions.
    static std::string MethodSuffix();
    // The wall carries a live load, by geometry kind.
    static bool WallCarriesLiveLoad();
    void ShowControl(int id, bool show);
    void EnableControl(int id, bool enable);
    void SetSearchDone(bool done);
    // The rectangle of the drawing a check box or radio repaints.
    void InvalidateFraction(double left, double top, double right, double bottom);
    // Opens the notes the last repaint raised, one after the other.
    void ShowNotes(const std::vector<LayoutNote>& notes);

    void OnPaint(fw::DC& dc);
    void OnMouseMove(unsigned flags, fw::Point point);
    // The read-out statics: analysis 2334 / 2337, design 2334 / 2335.
    int m_yReadoutId = 2337;

    void OnBears();
    void OnSlids();
    void OnEccents();
    void OnSoil();
    void OnLoadFactors();
    void OnCdrNote();
    void OnCompoundResults();
    void OnDeviationEoverL();
    void OnDeviationWtw();
    void OnLiveLoad();
    void OnCallPaint();
    void OnCallDxf();
    void OnExportPelro();
    // The search; the screens decide what its outcome enables.
    void OnCompound();
    virtual void OnSearchOutcome(int outcome) = 0;

private:
    static const fw::EventEntry kEvents[];
};

} // namespace layouts
