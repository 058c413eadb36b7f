/*
 * Gathers what the ANALYSIS side view is drawn from into one AnalysisPicture and turns pointer
 * positions into read-out texts. Values the user is working on, such as the layer list, come from
 * the editor, much of the remaining geometry from the design state. The legend is left for the
 * calling editor to fill.
 */
#include "input/layout/AnalysisPictureOf.h"

#include "input/layout/LayoutEditor.h"
#include "state/CQzApp.h"

namespace layoutedit {

AnalysisPicture AnalysisPictureOf(const LayoutEditor& e, bool metal)
{
    const CQzApp& app = theApp();
    AnalysisPicture p;
    p.client = {e.m_clientWidth, e.m_clientHeight};
    p.metal = metal;
    p.reinforcementKind = app.m_reinforcementKind;
    p.lastType = e.m_lastType;
    p.lengthFactor = e.m_lengthFactor;
    p.embedment = app.m_embedment;
    p.wallHeightDisp = e.m_wallHeightDisp;
    p.batter = e.m_wallBatter;
    p.backslope = e.m_wallBackslope;
    p.geometryKind = app.m_geometryKind;
    p.structureKind = app.m_structureKind;
    p.backslopeRise = app.m_backslopeRise;
    p.abutD = app.m_abutD;
    p.abutHPrime = app.m_abutHPrime;
    p.superH1 = app.m_superH1;
    p.superH2 = app.m_superH2;
    p.superBackslope1 = app.m_superBackslope1;
    p.superBackslope2 = app.m_superBackslope2;
    p.superRise1 = app.m_superBackslopeRise1;
    p.superRise2 = app.m_superBackslopeRise2;
    p.superOffset = app.m_superOffset;
    p.superStepRiseDisp = e.m_superStepRiseDisp;
    p.b2bDistanceW = app.m_b2bDistanceW;
    p.frontSlopeKind = app.m_frontSlopeKind;
    p.layers = {e.m_layerCount, e.m_layerElevation, e.m_layerLength, e.m_layerType};
    return p;
}

void ShowAnalysisReadouts(LayoutEditor& e, const AnalysisPicture& p, fw::Point at)
{
    const XYReadout r = AnalysisReadout(p, e.m_imperial != 0, at);
    // The x text alone decides the cursor: a cross where it gives a position, the arrow where it
    // reads N/A.
    e.SetCursor(r.x != "X = N/A" ? fw::CursorShape::Cross : fw::CursorShape::Arrow);
    e.m_xReadout = r.x;
    e.m_yReadout = r.y;
    // Only the two labels change: what is typed elsewhere stays as it is.
    if (e.GetDlgItemText(kXReadout) != r.x) e.SetDlgItemText(kXReadout, r.x);
    if (e.GetDlgItemText(kYReadout) != r.y) e.SetDlgItemText(kYReadout, r.y);
}

fw::Rect SideViewArea(int clientWidth, int clientHeight)
{
    // For a client area of 1000 by 600 this runs from (480, 180) to the lower right corner,
    // leaving out the upper and left parts of the window.
    return {fw::ToCoord(0.48 * clientWidth), fw::ToCoord(0.3 * clientHeight), clientWidth, clientHeight};
}

} // namespace layoutedit
