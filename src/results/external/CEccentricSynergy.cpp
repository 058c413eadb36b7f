/*
 * Presents the eccentricity results of a given layout, with the stored e/L values, their extremes
 * and the overturning figures taken from CQzApp. InitExternal prepares the texts once at opening,
 * and the base class paint asks this class for lengths, the chart and any detail that is due. A
 * click in the grid opens nothing itself: it records the level and invalidates part of the window,
 * and the following paint calls OpenChosenDetail. The signed e/L values serve the note and the
 * chart, while the extremes use magnitudes.
 */
#include "results/external/CEccentricSynergy.h"

#include "framework/core/Format.h"
#include "framework/ui/Control.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/Ids.h"
#include "results/external/ExternalGrids.h"
#include "state/CQzApp.h"

#include <cmath>

namespace {

namespace layout {
using enum fw::ControlKind;
using namespace fw::st;
// Labels 1814 to 1817 have real ids, unlike the -1 labels, because InitExternal hides or colours
// them.
const fw::ControlTemplate kControls[] = {
    {1679, PictureButton, "SOIL1", {7, 7, 47, 20}},
    {1857, PictureButton, "CALCULATOR", {189, 7, 33, 24}},
    {1814, Static, "Design Requirement", {80, 27, 95, 9}},
    {1815, Static, "Maximum static eccentricity ,  e/L ,", {10, 39, 123, 8}},
    {1538, Static, "", {135, 39, 26, 8}},
    {1816, Static, "Maximum seismic eccentricity ,  e/L ,", {10, 48, 123, 8}},
    {1539, Static, "", {135, 48, 26, 8}},
    {2026, PictureButton, "DEVIATION", {136, 57, 50, 13}},
    {1817, Static, "Results", {80, 62, 35, 8}},
    {-1, Static, "Largest static eccentricity calculated,  e/L", {7, 72, 148, 8}},
    {1645, Static, "", {157, 72, 26, 8}, Right},
    {-1, Static, "Smallest static eccentricity calculated,  e/L", {7, 81, 148, 8}},
    {1647, Static, "", {157, 81, 26, 8}, Right},
    {-1, Static, "Largest seismic eccentricity calculated,  e/L", {7, 92, 148, 8}},
    {1646, Static, "", {157, 92, 26, 8}, Right},
    {-1, Static, "Smallest seismic eccentricity calculated,  e/L", {7, 101, 148, 8}},
    {1648, Static, "", {157, 101, 26, 8}, Right},
    {1865, Static, "", {7, 112, 247, 16}, Multiline},
    {2294, Static, "", {7, 130, 247, 8}},
    {1792, Button, "Click to see important approximations", {33, 146, 160, 14}, Hidden},
    {1843, PictureButton, "LARGE_TABLE", {7, 163, 24, 68}},
    {2363, GridControl, "", {34, 163, 282, 116}},
    {-1, Frame, "", {50, 283, 208, 13}},
    {-1, Frame, "", {41, 279, 1, 7}},
    {-1, Frame, "", {41, 286, 9, 1}},
    {1519, Static, "Click on numeral buttons to view detailed intermediate results", {52, 285, 205, 9}, Center},
    {2025, PictureButton, "DEVIATION", {267, 282, 50, 14}},
    {2334, Static, "x = 123456789", {327, 163, 66, 8}},
    {2335, Static, "y = 123456789", {327, 173, 66, 8}},
    {2346, Static, "IDD_ECCENTRIC_SYNERGY", {373, 268, 90, 8}},
    {fw::IDOK, DefButton, "&RETURN", {413, 279, 50, 15}},
};
const fw::DialogTemplate kTemplate{319, "IDD_ECCENTRIC_SYNERGY", "  Eccentricity", {0, 0, 470, 300}, {"Arial", 8},
                                   kControls};
} // namespace layout

// The number 2363 is the id of the grid control in the template above.
const ResultFrameInfo kInfo{"  Eccentricity", 2363, {}, ResultFamily::Eccentricity, true, "CEccentricSynergyTable"};

// Both the displayed seismic limit and the test for the negative note take their value from here,
// so the two stay equal.
double SeismicLimit(const CQzApp& app)
{
    return IsLrfdMethod(app.m_designMethod) ? app.m_seismicEoLSlidingLrfd : app.m_seismicEoLSliding;
}

} // namespace

bool HasNegativeEccentricityBeyondLimit(const CQzApp& app, int n, double staticLimit, double seismicLimit)
{
    // Levels 0 (the foundation interface) to n, each e/L with the length it
    // was computed over; the stored sign tells where the resultant acts.
    for (int k = 0; k <= n && k <= 100; ++k) {
        const double st = app.m_eccEoverLStatic[k];
        if (st < 0 && std::fabs(st) > staticLimit) return true;
        // Seismic values count only when the flag is 0, so numbers stored for a case that does not
        // apply cannot raise the note.
        if (app.m_seismicNotApplicable == 0) {
            const double se = app.m_eccEoverLSeismic[k];
            if (se < 0 && std::fabs(se) > seismicLimit) return true;
        }
    }
    return false;
}

CEccentricSynergy::CEccentricSynergy() : CExternalScreen(layout::kTemplate, kInfo, ExternalScreenKind::EccentricSynergy)
{
}

void CEccentricSynergy::DoDataExchange(fw::DataExchange& dx)
{
    CExternalScreen::DoDataExchange(dx);
    fw::DDX_Text(dx, 1538, m_staticEoLText);
    fw::DDX_Text(dx, 1539, m_seismicEoLText);
    fw::DDX_Text(dx, 1646, m_largestSeismicEoLText);
    fw::DDX_Text(dx, 1645, m_largestStaticEoLText);
    fw::DDX_Text(dx, 1648, m_smallestSeismicEoLText);
    fw::DDX_Text(dx, 1647, m_smallestStaticEoLText);
    fw::DDX_Text(dx, 1865, m_negativeEccNote);
    fw::DDX_Text(dx, 2294, m_overturningText);
}

// Depends on m_drawing being filled already, for the wall kind and for the layer count that bounds
// the loop over levels.
void CEccentricSynergy::InitExternal()
{
    const CQzApp& app = theApp();
    const bool lrfd = IsLrfdMethod(app.m_designMethod);
    const bool seismic = app.m_seismicNotApplicable == 0;
    const bool method56 = app.m_designMethod == METHOD_AASHTO_2017 || app.m_designMethod == METHOD_STIFFNESS_2020;
    m_eoLLimitStatic = lrfd ? app.m_eLLimitLayersLrfd : app.m_eLLimitLayers;
    // An analysis run hides the requirement rows, but the limits are still read because the
    // negative note below is tested against them.
    if (app.m_mode == MODE_ANALYSIS)
        for (int id : {1538, 1539, 1814, 1815, 1816}) GetDlgItem(id)->ShowWindow(fw::SW_HIDE);
    GetDlgItem(1843)->ShowWindow(method56 ? fw::SW_HIDE : fw::SW_SHOW);
    GetDlgItem(2026)->ShowWindow(m_drawing.kind == WallKind::BackToBack ? fw::SW_SHOW : fw::SW_HIDE);
    for (int id : {1814, 1817}) GetDlgItem(id)->SetTextColor(fw::RGB(0, 0, 255));

    m_staticEoLText = fw::Format("%.4f", m_eoLLimitStatic);
    m_seismicEoLText = seismic ? fw::Format("%.4f", SeismicLimit(app)) : std::string("N/A");

    // The start values lie far outside any e/L, so level 0 replaces all of them. Level 0 is the
    // foundation interface and is visited even with no layers, in which case largest and smallest
    // are equal. Signs are dropped: -0.12, 0.05 and 0.08 give a largest of 0.1200 and a smallest
    // of 0.0500.
    double largeSt = -1e9, smallSt = 1e9, largeSe = -1e9, smallSe = 1e9;
    for (int k = 0; k <= m_drawing.m_layerCount; ++k) {
        const double st = std::fabs(app.m_eccEoverLStatic[k]), se = std::fabs(app.m_eccEoverLSeismic[k]);
        if (st > largeSt) largeSt = st;
        if (!(st > smallSt)) smallSt = st;
        if (se > largeSe) largeSe = se;
        if (!(se > smallSe)) smallSe = se;
    }
    m_largestStaticEoLText = fw::Format("%.4f", largeSt);
    m_smallestStaticEoLText = fw::Format("%.4f", smallSt);
    m_largestSeismicEoLText = seismic ? fw::Format("%.4f", largeSe) : std::string("N/A");
    m_smallestSeismicEoLText = seismic ? fw::Format("%.4f", smallSe) : std::string("N/A");

    m_negativeEccNote.clear();
    // Tests the stored values again, because the loop above has discarded the signs that decide
    // whether the note applies.
    if (HasNegativeEccentricityBeyondLimit(app, m_drawing.m_layerCount, m_eoLLimitStatic, SeismicLimit(app)))
        m_negativeEccNote = "NOTE:  Though some prescribed eccentricities are exceeded, their values are negative "
                            "(click on Numeral Button to realize the engineering significance)";

    // The text is built from left to right, label first and figures after. With seismicity a
    // second figure follows a slash, so 2.50 and 1.90 end the line as "= 2.50 / 1.90".
    m_overturningText = lrfd ? "CDR-overturning (along the base), static" : "Fs-overturning (along the base), static";
    if (seismic) m_overturningText += "/seimic";
    m_overturningText += " = " + fw::Format("%.2f", app.m_eccDetailStatic2.array[2][0]);
    if (seismic) m_overturningText += " / " + fw::Format("%.2f", app.m_eccDetailSeismic2.array[2][0]);
}

void CEccentricSynergy::FillGrid()
{
    external::FillEccentricSynergyGrid(Sheet(), theApp(), m_units, m_factorLength, 5, "0");
}

double CEccentricSynergy::BaseLength() const { return theApp().m_bearingBaseLengthStatic * m_factorLength; }

// Shifts from the zero-based layout array to the one-based index of the picture, so layer 0 lands
// in out[1]. Element 0 is left untouched, since the base has its own length in BaseLength. No
// display factor is applied here, unlike there.
void CEccentricSynergy::LevelLengths(double (&out)[101]) const
{
    const CQzApp& app = theApp();
    for (int k = 1; k <= 100; ++k) out[k] = app.m_layoutLength[k - 1];
}

// Only column 0 selects a level. Row -999 stands for the foundation interface and becomes -1,
// while row 3 becomes level 2. Clearing m_detailShown lets the next paint queue a detail again.
void CEccentricSynergy::OnGridClick(int col, int row)
{
    if (col != 0) return;
    m_selectedLevel = row == -999 ? -1 : row - 1;
    m_detailShown = 0;
    // The size comes from the last paint. A client area of 1000 by 600 invalidates from x = 500 to
    // 1000 and from y = 0 to 343.
    const double W = m_clientWidth, H = m_clientHeight;
    // From left of the face (0.55 W), where the chosen layer's line starts.
    InvalidateRect({int(0.5 * W), 0, int(W), int(0.5724 * H)});
}

void CEccentricSynergy::OpenChosenDetail()
{
    // Rejects the initial value 102 and the value -2 left after a detail. With 10 layers the
    // accepted levels are -1 to 9. The m_detailShown test keeps a repaint from queueing the same
    // detail twice.
    if (m_selectedLevel < -1 || m_selectedLevel >= m_drawing.m_layerCount || m_detailShown != 0) return;
    // The length the level was checked over, as the sliding screen passes
    // it: an ANALYSIS run leaves no required lengths to pass instead.
    const CQzApp& app = theApp();
    const double length =
        (m_selectedLevel == -1 ? app.m_layoutUniformLength : app.m_layoutLength[m_selectedLevel]) * m_factorLength;
    QueueDetail("CM100GridEC", length, 1, "SYNERGY");
}

// Equality counts as reached. OnPaint also requires the load flag and shows the note once per
// opening.
bool CEccentricSynergy::PointLoadNoteDue() const { return BaseLength() >= m_drawing.m_drawPointD; }

// Relies on OnPaint having stored the client size earlier in the same paint.
void CEccentricSynergy::DrawChart(fw::DC& dc)
{
    const CQzApp& app = theApp();
    EccentricityChart c;
    c.width = m_clientWidth;
    c.height = m_clientHeight;
    c.layerCount = m_drawing.m_layerCount;
    c.eoLStatic = app.m_eccEoverLStatic;
    c.eoLSeismic = app.m_eccEoverLSeismic;
    c.seismic = app.m_seismicNotApplicable == 0;
    DrawEccentricityChart(dc, c);
}
