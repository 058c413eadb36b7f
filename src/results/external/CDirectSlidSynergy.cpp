/*
 * Shows the direct sliding results of a design as a dialog with summary texts, a grid of levels
 * and a chart of safety factors. InitExternal reads the design state, sets the required factor and
 * composes the texts, which DoDataExchange ties to the controls. DrawChart plots against that same
 * required factor, so InitExternal has to come before it. A click in the grid selects a level, and
 * OpenChosenDetail queues the detail screen for it.
 */
#include "results/external/CDirectSlidSynergy.h"

#include "framework/core/Format.h"
#include "framework/ui/Control.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/Ids.h"
#include "results/external/ExternalGrids.h"
#include "state/CQzApp.h"

#include <algorithm>

namespace {

namespace layout {
using enum fw::ControlKind;
using namespace fw::st;
// The ids tie this table to the code: DoDataExchange, InitExternal and kEvents address controls by
// number, and 2362 in kInfo is the grid. The empty texts get their content at run time.
const fw::ControlTemplate kControls[] = {
    {2281, Static,
     "In AASHTO reinforcement length is measured from rear end of blocks.\n"
     "In NCMA reinforcement length is measured from front end of blocks.",
     {6, 29, 221, 15}, Multiline},
    {1679, PictureButton, "SOIL1", {7, 7, 47, 20}},
    {1680, PictureButton, "INTERFACE", {62, 7, 47, 20}},
    {1681, PictureButton, "LOAD_FACT", {117, 7, 47, 20}},
    {1857, PictureButton, "CALCULATOR", {185, 2, 33, 24}},
    {1814, Static, "Design Requirement", {33, 52, 95, 9}},
    {2391, Button, "CDR NOTE", {139, 48, 52, 14}},
    {1654, Static, "", {6, 63, 186, 8}},
    {1655, Static, "", {6, 73, 186, 8}},
    {1815, Static, "Results", {65, 88, 35, 8}},
    {2026, PictureButton, "DEVIATION", {141, 83, 50, 13}},
    {1841, Static, "", {6, 97, 148, 8}},
    {1642, Static, "", {157, 97, 23, 8}},
    {1842, Static, "", {6, 106, 148, 8}},
    {1643, Static, "", {157, 106, 24, 8}},
    {1641, Static, "", {6, 116, 165, 8}},
    {1513, Static, "", {180, 116, 24, 8}, Right},
    {1475, Static, "", {208, 116, 16, 8}},
    {1792, Button, "Click to see important approximations", {35, 145, 160, 14}, Hidden},
    {1843, PictureButton, "LARGE_TABLE", {6, 162, 24, 68}},
    {2362, GridControl, "", {35, 163, 282, 116}},
    {2334, Static, "x = 123456789", {326, 143, 66, 8}},
    {2335, Static, "y = 123456789", {326, 153, 66, 8}},
    {-1, Frame, "", {43, 279, 1, 8}},
    {-1, Frame, "", {43, 287, 9, 1}},
    {-1, Frame, "", {52, 282, 212, 14}},
    {1519, Static, "Click on numeral buttons to view detailed intermediate results", {56, 285, 205, 9}, Center},
    {2501, Button, "Required Facing Resistance", {322, 279, 106, 15}},
    {2346, Static, "IDD_DIRECTS_SYNERGY", {363, 261, 95, 8}},
    {fw::IDOK, DefButton, "&RETURN", {443, 279, 50, 15}},
};
const fw::DialogTemplate kTemplate{318, "IDD_DIRECTS_SYNERGY", "  Direct Sliding", {0, 0, 500, 300}, {"Arial", 8},
                                   kControls};
} // namespace layout

const ResultFrameInfo kInfo{"  Direct Sliding", 2362, {}, ResultFamily::Sliding, true, "CDirectSlidSynergyTable"};

} // namespace

using On = fw::On<CDirectSlidSynergy>;
const fw::EventEntry CDirectSlidSynergy::kEvents[] = {
    On::Command(2501, &CDirectSlidSynergy::OnRequiredFacingResistance),
};

CDirectSlidSynergy::CDirectSlidSynergy()
    : CExternalScreen(layout::kTemplate, kInfo, ExternalScreenKind::DirectSlidSynergy)
{
    AddEvents(kEvents);
}

void CDirectSlidSynergy::DoDataExchange(fw::DataExchange& dx)
{
    CExternalScreen::DoDataExchange(dx);
    fw::DDX_Text(dx, 1513, m_baseLengthText);
    fw::DDX_Text(dx, 1641, m_baseLengthLabel);
    fw::DDX_Text(dx, 1475, m_baseLengthUnit);
    fw::DDX_Text(dx, 1642, m_smallestStaticText);
    fw::DDX_Text(dx, 1643, m_smallestSeismicText);
    fw::DDX_Text(dx, 1654, m_requiredStaticText);
    fw::DDX_Text(dx, 1655, m_requiredSeismicText);
    fw::DDX_Text(dx, 1841, m_smallestStaticLabel);
    fw::DDX_Text(dx, 1842, m_smallestSeismicLabel);
}

void CDirectSlidSynergy::InitExternal()
{
    const CQzApp& app = theApp();
    const bool lrfd = IsLrfdMethod(app.m_designMethod);
    const bool seismic = app.m_seismicNotApplicable == 0;
    const bool method56 = app.m_designMethod == METHOD_AASHTO_2017 || app.m_designMethod == METHOD_STIFFNESS_2020;
    // Under LRFD the requirement is a capacity to demand ratio and the seismic one equals the
    // static one, hence 100 percent. Otherwise the seismic factor is a share of the static one:
    // 1.5 at 75 percent gives 1.125.
    m_requiredFs = lrfd ? app.m_cdrSliding : app.m_fsSliding;
    m_seismicRequiredPercent = lrfd ? 100.0 : app.m_seismicFsSlidingPercent;

    // The result of GetDlgItem is used without a null test, so an id passed here must be that of a
    // control in kControls.
    auto show = [&](int id, bool on) { GetDlgItem(id)->ShowWindow(on ? fw::SW_SHOW : fw::SW_HIDE); };
    show(1843, !method56);
    show(2026, m_drawing.kind == WallKind::BackToBack);
    show(1814, app.m_mode != MODE_ANALYSIS);
    show(2281, app.m_ncmaActive != 0);
    // The facing resistance button goes away in design mode, under NCMA, for a wrapped face and
    // for the two latest methods tested above; OnRequiredFacingResistance is reached through this
    // button.
    show(2501, !(app.m_mode == MODE_DESIGN || app.m_ncmaActive == 1 || app.m_facingType == FACING_WRAP_AROUND || method56));
    show(2391, lrfd);
    show(1681, lrfd);
    for (int id : {1814, 1815}) GetDlgItem(id)->SetTextColor(fw::RGB(0, 0, 255));
    GetDlgItem(2281)->SetTextColor(fw::RGB(255, 0, 0));
    // The note stands where a picture of its two lines was: in the dialog's
    // size of letters each line runs past that place and wraps out of it.
    GetDlgItem(2281)->SetFont(fw::FontSpec{"Arial", 7});

    m_baseLengthUnit = !seismic ? " " : m_units != 0 ? "[ft]" : "[m]";
    m_smallestStaticLabel = lrfd ? "Smallest static  CDR  for direct sliding is" : "Smallest static  Fs  for direct sliding is";
    m_smallestSeismicLabel =
        lrfd ? "Smallest seismic  CDR  for direct sliding is" : "Smallest seismic  Fs  for direct sliding is";
    // Minimum values are stated only in mode 0; in other modes both lines are emptied.
    if (app.m_mode != 0) {
        m_requiredStaticText.clear();
        m_requiredSeismicText.clear();
    } else {
        m_requiredStaticText = std::string(lrfd ? "Minimum specified CDR against direct sliding = "
                                                : "Minimum specified Fs against direct sliding = ") +
                               fw::Format("%.3f", m_requiredFs);
        m_requiredSeismicText = std::string(lrfd ? "Minimum seismic CDR against direct sliding = "
                                                 : "Minimum seismic Fs against direct sliding = ") +
                                (seismic ? fw::Format("%.3f", m_seismicRequiredPercent / 100.0 * m_requiredFs)
                                         : std::string("N/A"));
    }
    // Over the interface and every layer level, the top one included.
    double smallStatic = 1e9, smallSeismic = 1e9;
    // Index 0 is the foundation interface and index k is layer k, so four layers mean five values.
    // The interface is read even when there are no layers, and the 1e9 start gives way to the
    // first value below it.
    for (int k = 0; k <= m_drawing.m_layerCount; ++k) {
        if (app.m_slidingFsStatic[k] < smallStatic) smallStatic = app.m_slidingFsStatic[k];
        if (app.m_slidingFsSeismic[k] < smallSeismic) smallSeismic = app.m_slidingFsSeismic[k];
    }
    m_smallestStaticText = fw::Format("%.3f", smallStatic);
    m_smallestSeismicText = seismic ? fw::Format("%.3f", smallSeismic) : std::string("N/A");
    m_baseLengthLabel = "Required max length along foundation interface is";
    m_baseLengthText = fw::Format("%.2f", app.m_bearingBaseLengthStatic * m_factorLength);
}

void CDirectSlidSynergy::FillGrid()
{
    external::FillSlidingSynergyGrid(Sheet(), theApp(), m_units, m_factorLength, 5);
}

// Base length in display units, the same product InitExternal prints; PointLoadNoteDue compares it
// with the distance of the point load.
double CDirectSlidSynergy::BaseLength() const { return theApp().m_bearingBaseLengthStatic * m_factorLength; }

// Shifts from levels counted from 1 to an array counted from 0, so out[1] is the length of layer
// 0. All 100 entries are written whatever the layer count, and out[0] is left to the caller.
void CDirectSlidSynergy::LevelLengths(double (&out)[101]) const
{
    const CQzApp& app = theApp();
    for (int k = 1; k <= 100; ++k) out[k] = app.m_layoutLength[k - 1];
}

// Only the first column selects. Row -999 stands for the foundation interface and becomes level
// -1; other rows are counted from 1, so row 3 is layer 2. Clearing m_detailShown lets
// OpenChosenDetail act again, and only the upper right part of the window is repainted.
void CDirectSlidSynergy::OnGridClick(int col, int row)
{
    if (col != 0) return;
    m_selectedLevel = row == -999 ? -1 : row - 1;
    m_detailShown = 0;
    const double W = m_clientWidth, H = m_clientHeight;
    InvalidateRect({int(0.5 * W), 0, int(W), int(0.56 * H)});
}

// Does nothing for a level outside -1 to the last layer, or while m_detailShown is set. The range
// test must come first, because the level then serves as an index into m_layoutLength; level -1
// takes the uniform length instead.
void CDirectSlidSynergy::OpenChosenDetail()
{
    if (m_selectedLevel < -1 || m_selectedLevel >= m_drawing.m_layerCount || m_detailShown != 0) return;
    const CQzApp& app = theApp();
    const double length =
        (m_selectedLevel == -1 ? app.m_layoutUniformLength : app.m_layoutLength[m_selectedLevel]) * m_factorLength;
    QueueDetail("CM100Grid", length, 1, "SYNERGY");
}

bool CDirectSlidSynergy::PointLoadNoteDue() const { return BaseLength() >= m_drawing.m_drawPointD; }

// Hands the chart the same layer count, factor arrays and seismic test that InitExternal used, so
// the smallest values in the texts belong to the levels plotted.
void CDirectSlidSynergy::DrawChart(fw::DC& dc)
{
    const CQzApp& app = theApp();
    SlidingChart c;
    c.width = m_clientWidth;
    c.height = m_clientHeight;
    c.layerCount = m_drawing.m_layerCount;
    c.fsStatic = app.m_slidingFsStatic;
    c.fsSeismic = app.m_slidingFsSeismic;
    c.requiredFs = m_requiredFs;
    c.seismicRequiredPercent = m_seismicRequiredPercent;
    c.designMethod = app.m_designMethod;
    c.seismic = app.m_seismicNotApplicable == 0;
    DrawSlidingChart(dc, c);
}

void CDirectSlidSynergy::OnRequiredFacingResistance() { OpenByName("CRequiredFacingResist"); }
