/*
 * Reports the lengths at which a design run reaches the allowable eccentricity, next to the e/L
 * limits they were judged by. The results come ready from CQzApp, and InitExternal scales and
 * formats them at opening. The base class receives the static and seismic length arrays through
 * kLengths, and m_lengthView tells it which view is wanted. Compared with the sliding screen there
 * is no separate interface line, so a change of view needs no extra work in this class.
 */
#include "results/external/CEccentricity.h"

#include "framework/core/Format.h"
#include "framework/ui/Control.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/Ids.h"
#include "results/external/ExternalGrids.h"
#include "results/tables/ResultTableGrid.h"
#include "state/CQzApp.h"

#include <algorithm>

namespace {

namespace layout {
using enum fw::ControlKind;
using namespace fw::st;
// Texts filled at run time start empty and are reached by id from DoDataExchange. The three radios
// form one group starting at 1528, and their order must match the view numbers used in ViewTitle.
const fw::ControlTemplate kControls[] = {
    {1679, PictureButton, "SOIL1", {7, 7, 47, 20}},
    {1681, PictureButton, "LOAD_FACT", {62, 7, 47, 20}},
    {-1, Frame, "", {180, 1, 263, 16}},
    {1814, Static, "Design Requirement", {81, 29, 95, 9}},
    {-1, Static, "Maximum static eccentricity ,  e/L ,", {19, 40, 117, 8}},
    {1538, Static, "", {145, 40, 41, 8}},
    {-1, Static, "Maximum seismic eccentricity ,  e/L ,", {19, 50, 119, 8}},
    {1539, Static, "", {145, 50, 41, 8}},
    {1815, Static, "Results", {75, 62, 63, 13}},
    {2026, PictureButton, "DEVIATION", {136, 60, 50, 14}},
    {-1, Static, "Longest required static length producing maximum allowable eccentricity", {19, 78, 139, 17},
     Multiline},
    {1510, Static, "", {168, 86, 23, 8}, Right},
    {1456, Static, "", {202, 86, 15, 8}},
    {-1, Static, "Longest required seismic length producing maximum allowable eccentricity", {19, 100, 142, 17},
     Multiline},
    {1511, Static, "", {167, 109, 24, 8}, Right},
    {1457, Static, "", {202, 109, 15, 8}},
    {-1, Frame, "", {7, 117, 226, 25}},
    {-1, Static, "  Prevailing results  ", {87, 119, 62, 8}},
    {-1, Static, "Longest length for design :", {19, 129, 91, 8}},
    {1523, Static, "", {122, 129, 25, 8}, Right},
    {1475, Static, "", {151, 129, 16, 8}},
    {2363, GridControl, "", {7, 144, 227, 116}},
    {-1, Frame, "", {23, 262, 205, 15}},
    {-1, Frame, "", {14, 266, 9, 1}},
    {-1, Frame, "", {14, 260, 1, 7}},
    {1519, Static, "Click on numeral buttons to view detailed intermediate results", {25, 265, 203, 9}, Center},
    {2025, PictureButton, "DEVIATION", {237, 263, 50, 14}},
    {1857, PictureButton, "CALCULATOR", {260, 180, 33, 24}},
    {2384, PictureButton, "PRINT_TABLE", {318, 247, 12, 10}},
    {2383, PictureButton, "EXCEL", {340, 247, 12, 10}},
    {2334, Static, "x = 123456789", {313, 181, 66, 8}},
    {2335, Static, "y = 123456789", {313, 191, 66, 8}},
    {1528, Radio, "Sta&tic lengths", {383, 223, 60, 16}, Group | Auto},
    {1529, Radio, "Seis&mic lengths", {316, 223, 60, 16}, Auto},
    {1530, Radio, "Mi&nimum lengths required for design", {237, 223, 70, 24}, Auto | Multiline},
    {2346, Static, "IDD_ECCENTRICITY", {295, 269, 63, 8}},
    {fw::IDOK, DefButton, "&RETURN", {361, 262, 50, 15}},
};
const fw::DialogTemplate kTemplate{275, "IDD_ECCENTRICITY", "  Eccentricity", {0, 0, 450, 283}, {"Arial", 8},
                                   kControls};
} // namespace layout

// The grid id 2363 must match the GridControl entry in the template.
const ResultFrameInfo kInfo{"  Eccentricity", 2363, "Summary of Eccentricity Results", ResultFamily::Eccentricity,
                            false, {}};

// Its lengths, the span of the grid title, its detail screen and what a view change repaints.
const CRequiredLengthScreen::Lengths kLengths{
    &CQzApp::m_reqLengthEccStatic, &CQzApp::m_reqLengthEccSeismic, 4, "CM100GridEC",
    {{0.529, 0, 1, 0.638}, {0.01, 0.267, 0.57, 0.429}, {0.07, 0.5, 0.57, 0.58}}};

} // namespace

// The Eccentricity kind selects the eccentricity length arrays for the wall picture in
// CExternalScreen::OnPaint.
CEccentricity::CEccentricity()
    : CRequiredLengthScreen(layout::kTemplate, kInfo, ExternalScreenKind::Eccentricity, kLengths)
{
}

void CEccentricity::DoDataExchange(fw::DataExchange& dx)
{
    // Keeps the x and y read-outs exchanged, as they belong to the shared screen and are not
    // listed below.
    CExternalScreen::DoDataExchange(dx);
    fw::DDX_Text(dx, 1456, m_staticLengthUnit);
    fw::DDX_Text(dx, 1457, m_seismicLengthUnit);
    fw::DDX_Text(dx, 1475, m_designLengthUnit);
    fw::DDX_Text(dx, 1519, m_hintText);
    // Only the first radio of the group is named. The exchanged value is the position within the
    // group: 0 static, 1 seismic, 2 the minimum lengths for design.
    fw::DDX_Radio(dx, 1528, m_lengthView);
    fw::DDX_Text(dx, 1511, m_seismicLengthText);
    fw::DDX_Text(dx, 1523, m_designLengthText);
    fw::DDX_Text(dx, 1510, m_staticLengthText);
    fw::DDX_Text(dx, 1538, m_staticEoLText);
    fw::DDX_Text(dx, 1539, m_seismicEoLText);
}

// Called once the drawing values have been taken. The order inside matters in one place: the
// static limit must be set before its text is formatted.
void CEccentricity::InitExternal()
{
    const CQzApp& app = theApp();
    const bool lrfd = IsLrfdMethod(app.m_designMethod);
    const bool seismic = app.m_seismicNotApplicable == 0;
    // The LRFD methods have their own e/L limit, so the method decides which stored value is
    // shown.
    m_eoLLimitStatic = lrfd ? app.m_eLLimitLayersLrfd : app.m_eLLimitLayers;
    GetDlgItem(2026)->ShowWindow(m_drawing.kind == WallKind::BackToBack ? fw::SW_SHOW : fw::SW_HIDE);
    GetDlgItem(1681)->ShowWindow(lrfd ? fw::SW_SHOW : fw::SW_HIDE);
    // Without seismicity there is only the static view to look at, so the choice between views is
    // disabled.
    for (int id : {1528, 1529, 1530}) GetDlgItem(id)->EnableWindow(app.m_seismicNotApplicable != 1);
    for (int id : {1814, 1815}) GetDlgItem(id)->SetTextColor(fw::RGB(0, 0, 255));
    const std::string unit = m_units != 0 ? "[ft]" : "[m]";
    m_staticLengthUnit = m_designLengthUnit = unit;
    // A blank unit goes with the N/A shown in place of the seismic length.
    m_seismicLengthUnit = seismic ? unit : " ";
    // The stored lengths are multiplied by m_factorLength to reach the display unit, so the
    // figures agree with the [ft] or [m] beside them.
    const double Ls = app.m_eccSearchStaticScalars[1] * m_factorLength;
    const double Lq = app.m_eccSearchSeismicScalars[1] * m_factorLength;
    m_staticLengthText = fw::Format("%.2f", Ls);
    m_seismicLengthText = seismic ? fw::Format("%.2f", Lq) : std::string("N/A");
    // The governing length is the larger one, but Lq takes part only if seismicity applies. Ls =
    // 5.00 and Lq = 6.25 give 6.25, or 5.00 without seismicity.
    m_designLengthText = fw::Format("%.2f", seismic ? std::max(Ls, Lq) : Ls);
    // Four decimals keep a limit of one sixth readable as 0.1667, where the two decimals used for
    // lengths would show 0.17.
    m_staticEoLText = fw::Format("%.4f", m_eoLLimitStatic);
    m_seismicEoLText =
        seismic ? fw::Format("%.4f", lrfd ? app.m_seismicEoLSlidingLrfd : app.m_seismicEoLSliding) : std::string("N/A");
}

// View 0 shares the default branch, so an unexpected number still yields a usable static title.
// The trailing comma and space leave room for text to be added.
std::string CEccentricity::ViewTitle(int view) const
{
    switch (view) {
    case 1: return "Required length based on seismic eccentricity at the reinforced and foundation soils interface, ";
    case 2:
        return "Longest required length based on static/seismic eccent. at the reinforced and foundation soils "
               "interface, ";
    default: return "Required length based on static eccentricity at the reinforced and foundation soils interface, ";
    }
}
