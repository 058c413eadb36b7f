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
    {1528, Radio, "Sta&tic lengths", {383, 223, 60, 15}, Group | Auto},
    {1529, Radio, "Seis&mic lengths", {316, 223, 60, 15}, Auto},
    {1530, Radio, "Mi&nimum lengths required for design", {237, 223, 70, 24}, Auto | Multiline},
    {2346, Static, "IDD_ECCENTRICITY", {295, 269, 63, 8}},
    {fw::IDOK, DefButton, "&RETURN", {361, 262, 50, 15}},
};
const fw::DialogTemplate kTemplate{275, "IDD_ECCENTRICITY", "  Eccentricity", {0, 0, 450, 283}, {"Arial", 8},
                                   kControls};
} // namespace layout

const ResultFrameInfo kInfo{"  Eccentricity", 2363, "Summary of Eccentricity Results", ResultFamily::Eccentricity,
                            false, {}};
const char* const kHint = "Click on numeral buttons to view detailed intermediate results";

} // namespace

using On = fw::On<CEccentricity>;
const fw::EventEntry CEccentricity::kEvents[] = {
    On::Command(1528, &CEccentricity::OnStaticLengths),
    On::Command(1529, &CEccentricity::OnSeismicLengths),
    On::Command(1530, &CEccentricity::OnMinimumLengths),
};

CEccentricity::CEccentricity() : CExternalScreen(layout::kTemplate, kInfo, ExternalScreenKind::Eccentricity)
{
    AddEvents(kEvents);
}

void CEccentricity::DoDataExchange(fw::DataExchange& dx)
{
    CExternalScreen::DoDataExchange(dx);
    fw::DDX_Text(dx, 1456, m_staticLengthUnit);
    fw::DDX_Text(dx, 1457, m_seismicLengthUnit);
    fw::DDX_Text(dx, 1475, m_designLengthUnit);
    fw::DDX_Text(dx, 1519, m_hintText);
    fw::DDX_Radio(dx, 1528, m_lengthView);
    fw::DDX_Text(dx, 1511, m_seismicLengthText);
    fw::DDX_Text(dx, 1523, m_designLengthText);
    fw::DDX_Text(dx, 1510, m_staticLengthText);
    fw::DDX_Text(dx, 1538, m_staticEoLText);
    fw::DDX_Text(dx, 1539, m_seismicEoLText);
}

double CEccentricity::RequiredLength(int k) const
{
    const CQzApp& app = theApp();
    const double st = app.m_reqLengthEccStatic[k], se = app.m_reqLengthEccSeismic[k];
    switch (m_lengthView) {
    case 1: return se * m_factorLength;
    case 2: return (se < st ? st : se) * m_factorLength;
    default: return st * m_factorLength;
    }
}

void CEccentricity::LevelLengths(double (&out)[101]) const
{
    for (int k = 1; k <= 100; ++k) out[k] = RequiredLength(k) / m_factorLength;
}

void CEccentricity::InitExternal()
{
    const CQzApp& app = theApp();
    const bool lrfd = IsLrfdMethod(app.m_designMethod);
    const bool seismic = app.m_seismicNotApplicable == 0;
    m_eoLLimitStatic = lrfd ? app.m_eLLimitLayersLrfd : app.m_eLLimitLayers;
    GetDlgItem(2026)->ShowWindow(m_drawing.kind == WallKind::BackToBack ? fw::SW_SHOW : fw::SW_HIDE);
    GetDlgItem(1681)->ShowWindow(lrfd ? fw::SW_SHOW : fw::SW_HIDE);
    for (int id : {1528, 1529, 1530}) GetDlgItem(id)->EnableWindow(app.m_seismicNotApplicable != 1);
    for (int id : {1814, 1815}) GetDlgItem(id)->SetTextColor(fw::RGB(0, 0, 255));
    const std::string unit = m_units != 0 ? "[ft]" : "[m]";
    m_staticLengthUnit = m_designLengthUnit = unit;
    m_seismicLengthUnit = seismic ? unit : " ";
    m_hintText = kHint;
    const double Ls = app.m_eccSearchStaticScalars[1] * m_factorLength;
    const double Lq = app.m_eccSearchSeismicScalars[1] * m_factorLength;
    m_staticLengthText = fw::Format("%.2f", Ls);
    m_seismicLengthText = seismic ? fw::Format("%.2f", Lq) : std::string("N/A");
    m_designLengthText = fw::Format("%.2f", seismic ? std::max(Ls, Lq) : Ls);
    m_staticEoLText = fw::Format("%.4f", m_eoLLimitStatic);
    m_seismicEoLText =
        seismic ? fw::Format("%.4f", lrfd ? app.m_seismicEoLSlidingLrfd : app.m_seismicEoLSliding) : std::string("N/A");
}

void CEccentricity::FillGrid()
{
    CSpread_7065& g = Sheet();
    const char* headers[] = {"LAYER #", "Elevation", "Required Minimum Length", "TYPE", "Designated Name"};
    external::PutExternalHeader(g, m_units, "0", "", 4, headers, 5);
    const double widths[] = {8, 8, 5, 15}; // "TYPE" on one line
    for (int c = 1; c <= 4; ++c) g.SetColWidth(c, widths[c - 1]);
    g.SetProp203(4);
    g.SetProp204(5);
    g.SetBlockMode(true);
    results::tables::SetRowColors(g);
    WriteTitleAndRows();
    const CQzApp& app = theApp();
    for (int r = 1; r <= m_drawing.m_layerCount; ++r)
        results::tables::PutCell(g, 4, r, {external::DesignatedName(app, external::DesignTypeNumber(app, r - 1))});
    FinishGrid(4, m_drawing.m_layerCount);
}

void CEccentricity::WriteTitleAndRows()
{
    const CQzApp& app = theApp();
    CSpread_7065& g = Sheet();
    const std::string unit = m_units != 0 ? " [ft]" : " [m]";
    std::string title;
    switch (m_lengthView) {
    case 1:
        title = "Required length based on seismic eccentricity at the reinforced and foundation soils interface, " +
                fw::Format("%.2f", app.m_reqLengthEccSeismic[0] * m_factorLength) + unit;
        break;
    case 2:
        title = "Longest required length based on static/seismic eccent. at the reinforced and foundation soils "
                "interface, " +
                fw::Format("%.2f", RequiredLength(0)) + unit;
        break;
    default:
        title = "Required length based on static eccentricity at the reinforced and foundation soils interface, " +
                fw::Format("%.2f", app.m_reqLengthEccStatic[0] * m_factorLength) + unit;
        break;
    }
    results::tables::PutHeader(g, 1, external::Header(0), title);
    const bool blockMode = g.Grid().GetBlockMode();
    g.SetBlockMode(true);
    for (int r = 1; r <= m_drawing.m_layerCount; ++r) {
        results::tables::PutCell(g, 1, r, {fw::Format("%.2f", m_drawing.m_layerElevation[r - 1])});
        results::tables::PutCell(g, 2, r, {fw::Format("%.2f", RequiredLength(r))});
        results::tables::PutCell(g, 3, r, {external::TypeText(external::DesignTypeNumber(app, r - 1))});
    }
    g.SetBlockMode(blockMode);
}

void CEccentricity::ChangeView(int view)
{
    m_lengthView = view;
    WriteTitleAndRows();
    m_hintText = view == 2 ? " " : kHint;
    UpdateData(false);
    const double W = m_clientWidth, H = m_clientHeight;
    InvalidateRect({int(0.529 * W), 0, int(W), int(0.638 * H)});
    InvalidateRect({int(0.01 * W), int(0.267 * H), int(0.57 * W), int(0.429 * H)});
    InvalidateRect({int(0.07 * W), int(0.5 * H), int(0.57 * W), int(0.58 * H)});
}

void CEccentricity::OnStaticLengths() { ChangeView(0); }
void CEccentricity::OnSeismicLengths() { ChangeView(1); }
void CEccentricity::OnMinimumLengths() { ChangeView(2); }

void CEccentricity::OnGridClick(int col, int row)
{
    m_selectedLevel = m_lengthView == 2 ? 102 : row - 1;
    if (col != 0) return;
    if (row == -999) m_selectedLevel = m_lengthView == 2 ? 102 : -1;
    m_detailShown = 0;
    const double W = m_clientWidth, H = m_clientHeight;
    InvalidateRect({int(0.529 * W), 0, int(W), int(0.638 * H)});
}

void CEccentricity::OpenChosenDetail()
{
    if (m_selectedLevel < -1 || m_selectedLevel >= m_drawing.m_layerCount || m_detailShown != 0 || m_lengthView == 2)
        return;
    const CQzApp& app = theApp();
    const bool seismicView = m_lengthView == 1;
    const double length =
        (seismicView ? app.m_reqLengthEccSeismic : app.m_reqLengthEccStatic)[m_selectedLevel + 1] * m_factorLength;
    QueueDetail("CM100GridEC", length, seismicView ? 2 : 1, "RESULTS");
}

bool CEccentricity::PointLoadNoteDue() const { return RequiredLength(0) >= m_drawing.m_drawPointD; }
