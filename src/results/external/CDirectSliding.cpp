/*
 * Shows the lengths a finished design run requires against direct sliding, reading them from the
 * shared CQzApp state rather than computing them again. The constructor hands the dialog layout,
 * the frame data and a record of length sources to the base class. At opening, InitExternal
 * formats the results into text members, and DoDataExchange carries those members to the controls.
 * The radio buttons set m_lengthView, which selects both the title in ViewTitle and the interface
 * line in SetBaseLine.
 */
#include "results/external/CDirectSliding.h"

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
// The ids tie controls to the DDX lines and GetDlgItem calls below, so an id must change in both
// places. Radios 1528, 1529 and 1530 must keep this order, with Group on the first, because their
// position gives the view number 0, 1 or 2.
const fw::ControlTemplate kControls[] = {
    {1679, PictureButton, "SOIL1", {7, 3, 47, 20}},
    {1680, PictureButton, "INTERFACE", {62, 3, 47, 20}},
    {1681, PictureButton, "LOAD_FACT", {117, 3, 47, 20}},
    {-1, Frame, "", {180, 1, 263, 15}},
    {1814, Static, "Design Requirement", {33, 38, 95, 9}},
    {2391, Button, "CDR NOTE", {139, 33, 52, 14}},
    {1509, Static, "", {14, 48, 191, 8}},
    {1512, Static, "", {14, 59, 191, 8}},
    {1815, Static, "Results", {65, 73, 35, 8}},
    {2026, PictureButton, "DEVIATION", {139, 69, 52, 14}},
    {-1, Static, "Longest required static length to resist direct sliding", {10, 84, 174, 8}},
    {1510, Static, "", {184, 84, 23, 8}, Right},
    {1456, Static, "", {212, 84, 11, 8}},
    {-1, Static, "Longest required seismic length to resist direct sliding", {10, 95, 174, 8}},
    {1511, Static, "", {184, 95, 24, 8}, Right},
    {1457, Static, "", {212, 95, 11, 8}},
    {1641, Static, "", {10, 106, 174, 8}},
    {1513, Static, "", {184, 106, 24, 8}, Right},
    {1478, Static, "", {212, 106, 11, 8}},
    {-1, Frame, "", {6, 116, 228, 25}},
    {-1, Static, "  Prevailing results  ", {87, 118, 62, 8}},
    {-1, Static, "Longest length for design :", {20, 128, 91, 8}},
    {1523, Static, "", {122, 128, 25, 8}, Right},
    {1475, Static, "", {156, 128, 16, 8}},
    {2362, GridControl, "", {7, 142, 227, 116}},
    {-1, Frame, "", {13, 259, 1, 9}},
    {-1, Frame, "", {13, 268, 9, 1}},
    {-1, Frame, "", {22, 264, 212, 13}},
    {1519, Static, "Click on numeral buttons to view detailed intermediate results", {29, 266, 200, 9}, Center},
    {1857, PictureButton, "CALCULATOR", {260, 180, 33, 24}},
    {2384, PictureButton, "PRINT_TABLE", {242, 255, 12, 10}},
    {2383, PictureButton, "EXCEL", {264, 255, 12, 10}},
    {2334, Static, "x = 123456789", {337, 188, 66, 8}},
    {2335, Static, "y = 123456789", {337, 198, 66, 8}},
    {1528, Radio, "Sta&tic lengths", {383, 228, 60, 16}, Group | Auto},
    {1529, Radio, "Seis&mic lengths", {317, 228, 60, 16}, Auto},
    {1530, Radio, "Mi&nimum lengths required for design", {242, 227, 70, 24}, Auto | Multiline},
    {2346, Static, "IDD_DIRECT_SLIDING", {261, 271, 69, 8}},
    {fw::IDOK, DefButton, "&RETURN", {358, 261, 50, 15}},
};
const fw::DialogTemplate kTemplate{267, "IDD_DIRECT_SLIDING", "  Direct  Sliding", {0, 0, 450, 282}, {"Arial", 8},
                                   kControls};
} // namespace layout

// The number 2362 is the id of the grid control in the template above.
const ResultFrameInfo kInfo{"  Direct Sliding", 2362, "Summary of Direct Sliding Results", ResultFamily::Sliding, false,
                            {}};

// Its lengths, the span of the grid title, its detail screen and what a view change repaints.
const CRequiredLengthScreen::Lengths kLengths{
    &CQzApp::m_reqLengthSlidingStatic, &CQzApp::m_reqLengthSlidingSeismic, 6, "CM100Grid",
    {{0.52, 0, 1, 0.617}, {0, 0.25, 0.53, 0.5}, {0.07, 0.4, 0.6, 0.6}}};

} // namespace

// The kind passed here makes CExternalScreen::OnPaint give the wall picture the static and seismic
// sliding lengths.
CDirectSliding::CDirectSliding()
    : CRequiredLengthScreen(layout::kTemplate, kInfo, ExternalScreenKind::DirectSliding, kLengths)
{
}

void CDirectSliding::DoDataExchange(fw::DataExchange& dx)
{
    // The base call exchanges the pointer read-outs 2334 and 2335, which this method does not list
    // itself.
    CExternalScreen::DoDataExchange(dx);
    fw::DDX_Text(dx, 1456, m_staticLengthUnit);
    fw::DDX_Text(dx, 1457, m_seismicLengthUnit);
    fw::DDX_Text(dx, 1475, m_designLengthUnit);
    fw::DDX_Text(dx, 1478, m_baseLengthUnit);
    fw::DDX_Text(dx, 1511, m_seismicLengthText);
    fw::DDX_Text(dx, 1510, m_staticLengthText);
    fw::DDX_Text(dx, 1509, m_requiredStaticText);
    fw::DDX_Text(dx, 1512, m_requiredSeismicText);
    fw::DDX_Text(dx, 1519, m_hintText);
    fw::DDX_Text(dx, 1523, m_designLengthText);
    fw::DDX_Radio(dx, 1528, m_lengthView);
    fw::DDX_Text(dx, 1641, m_baseLengthLabel);
    fw::DDX_Text(dx, 1513, m_baseLengthText);
}

// Runs from CExternalScreen::InitScreen after m_drawing is filled, which is why the wall kind can
// be read here.
void CDirectSliding::InitExternal()
{
    const CQzApp& app = theApp();
    const bool lrfd = IsLrfdMethod(app.m_designMethod);
    const bool seismic = app.m_seismicNotApplicable == 0;
    m_requiredFs = lrfd ? app.m_cdrSliding : app.m_fsSliding;
    GetDlgItem(2026)->ShowWindow(m_drawing.kind == WallKind::BackToBack ? fw::SW_SHOW : fw::SW_HIDE);
    for (int id : {1528, 1529, 1530}) GetDlgItem(id)->EnableWindow(app.m_seismicNotApplicable != 1);
    const std::string unit = m_units != 0 ? "[ft]" : "[m]";
    m_staticLengthUnit = m_designLengthUnit = unit;
    // Without seismicity the seismic length reads N/A, so its unit becomes a blank instead of [ft]
    // or [m].
    m_seismicLengthUnit = m_baseLengthUnit = seismic ? unit : " ";
    for (int id : {2391, 1681}) GetDlgItem(id)->ShowWindow(lrfd ? fw::SW_SHOW : fw::SW_HIDE);
    for (int id : {1814, 1815}) GetDlgItem(id)->SetTextColor(fw::RGB(0, 0, 255));
    m_requiredStaticText = std::string(lrfd ? "Minimum specified CDR against direct sliding = "
                                            : "Minimum specified Fs against direct sliding = ") +
                           fw::Format("%.3f", m_requiredFs);
    m_requiredSeismicText =
        std::string(lrfd ? "Minimum seismic CDR against direct sliding = " : "Minimum seismic Fs against direct sliding = ") +
        (seismic ? fw::Format("%.3f", app.m_slidingSearchSeismicScalars[2]) : std::string("\"N/A\""));
    // The interface line needs its text at opening, before the user has chosen any view.
    SetBaseLine();
    const double Ls = app.m_slidingSearchStaticScalars[1] * m_factorLength;
    const double Lq = app.m_slidingSearchSeismicScalars[1] * m_factorLength;
    m_staticLengthText = fw::Format("%.2f", Ls);
    m_seismicLengthText = seismic ? fw::Format("%.2f", Lq) : std::string("N/A");
    // The design length is the longer of the two, and the static one alone without seismicity.
    // With Ls = 4.20 and Lq = 5.10 it is 5.10, or 4.20 if seismicity does not apply.
    m_designLengthText = fw::Format("%.2f", !seismic || Ls > Lq ? Ls : Lq);
}

// Element 0 of each length array belongs to the foundation interface. Label and number are chosen
// by the same flag, so they cannot disagree about which case is shown.
void CDirectSliding::SetBaseLine()
{
    const CQzApp& app = theApp();
    // View 2 takes the longer length, and a tie counts as seismic: static 4.0 with seismic 3.5
    // gives the static line, while 4.0 with 4.0 gives the seismic one.
    const bool seismicBase = m_lengthView == 1 ||
                             (m_lengthView == 2 && !(app.m_reqLengthSlidingSeismic[0] < app.m_reqLengthSlidingStatic[0]));
    m_baseLengthLabel = seismicBase ? "Required seismic length along foundation interface is"
                                    : "Required static length along foundation interface is";
    m_baseLengthText = fw::Format(
        "%.2f", (seismicBase ? app.m_reqLengthSlidingSeismic[0] : app.m_reqLengthSlidingStatic[0]) * m_factorLength);
}

// Each title ends in a comma and a space so that more text can follow it. Any view other than 1 or
// 2 gets the static wording.
std::string CDirectSliding::ViewTitle(int view) const
{
    switch (view) {
    case 1: return "Required length based on seismic sliding along\nreinforced and foundation soils interface, ";
    case 2:
        return "Longest required length based on static/seismic sliding along reinforced and foundation soils "
               "interface, ";
    default: return "Required length based on static sliding along\nreinforced and foundation soils interface, ";
    }
}
