// Dialog 268: direct sliding details of one level.

#include "results/detail/CM100Grid.h"

#include "framework/core/Format.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/Events.h"
#include "framework/ui/Ids.h"
#include "state/CQzApp.h"
#include "state/Codes.h"

namespace {

using enum fw::ControlKind;
using namespace fw::st;
// Load toggles along the top, the combination statics at the right below
// them, the drawing in the middle, the read-out over the zoom and arrow
// cluster at the lower right, "&Default", "&NOTE" and "&RETURN" along the
// bottom edge.
const fw::ControlTemplate kControls[] = {
    {-1, Static,
     "Show distribution of resulted lateral stress and its resultant force ,  acting on reinforced soil mass, due to:",
     {6, 4, 420, 8}},
    {-1, Static, "Strip Load:", {6, 14, 90, 8}},
    {1107, CheckBox, "#1", {6, 23, 28, 12}, Auto | Group | TabStop},
    {1108, CheckBox, "#2", {36, 23, 28, 12}, Auto},
    {1112, CheckBox, "#3", {66, 23, 28, 12}, Auto},
    {-1, Static, "Isolated Load:", {106, 14, 90, 8}},
    {1115, CheckBox, "#1", {106, 23, 28, 12}, Auto},
    {1113, CheckBox, "#2", {136, 23, 28, 12}, Auto},
    {1114, CheckBox, "#3", {166, 23, 28, 12}, Auto},
    {-1, Static, "Horizontal Load:", {206, 14, 70, 8}},
    {1118, CheckBox, "#1", {206, 23, 28, 12}, Auto},
    {1117, CheckBox, "#2", {236, 23, 28, 12}, Auto},
    {1109, CheckBox, "Point Load", {282, 23, 50, 12}, Auto},
    {2799, Static, "Combination of loads in stability calculations follows AASHTO criteria", {6, 38, 260, 8}},
    {2660, Static, "Ft = 1.234", {330, 38, 100, 8}},
    {2661, Static, "Pae = 2.345", {330, 47, 100, 8}},
    {2662, Static, "Pir = 3.456", {330, 56, 100, 8}},
    // "Seis&mic" stands left of "Sta&tic", which starts the group.
    {1528, Radio, "Sta&tic", {354, 246, 40, 12}, Auto | Group},
    {1529, Radio, "Seis&mic", {310, 246, 40, 12}, Auto},
    {2334, Static, "", {340, 262, 90, 8}},
    {2335, Static, "", {340, 271, 90, 8}},
    {2013, PictureButton, "UP", {380, 281, 15, 8}},
    {2010, PictureButton, "LEFT", {352, 290, 9, 13}},
    {2011, PictureButton, "BIGGER", {362, 290, 14, 13}},
    {2012, PictureButton, "SMALLER", {377, 290, 13, 13}},
    {2009, PictureButton, "RIGHT", {391, 290, 9, 13}},
    {1321, PictureButton, "DOWN", {380, 304, 15, 8}},
    {-1, Static, "REINFORCED SOIL MASS FOR LAYER No. ", {6, 300, 152, 8}},
    {1513, Static, "", {160, 300, 24, 8}},
    {1013, Button, "&Default", {190, 300, 40, 14}},
    {2364, Button, "&NOTE", {236, 300, 40, 14}},
    {fw::IDOK, DefButton, "&RETURN", {282, 300, 50, 14}},
    {2346, Static, "IDD_M100GRID_DS", {6, 312, 80, 8}},
};
const fw::DialogTemplate kTemplate{268, "IDD_M100GRID_DS", "DIRECT SLIDING :    DETAILS", {0, 0, 436, 322},
                                   {"Arial", 8}, kControls, fw::ds::SysMenu | fw::ds::CenterOnOwner};

} // namespace

using On = fw::On<CM100Grid>;
const fw::EventEntry CM100Grid::kEvents[] = {
    On::Paint(&CM100Grid::OnPaint),
    On::Command(1528, &CM100Grid::OnStatic),
    On::Command(1529, &CM100Grid::OnSeismic),
};

// The kind handed to the base class comes back through Kind() when DrawLevelDetail chooses between
// the sliding and the eccentricity drawing, so it has to match the data that DetailSet() reads.
CM100Grid::CM100Grid() : detail::CDetailFrame(kTemplate, detail::DetailKind::Sliding) { AddEvents(kEvents); }

void CM100Grid::DoDataExchange(fw::DataExchange& dx)
{
    fw::DDX_Text(dx, 1513, m_layerText);
    detail::CDetailFrame::DoDataExchange(dx);
    // These three strings are inherited, but their controls stand in this template; the Tmax
    // dialog shares the base class and has no such controls.
    fw::DDX_Text(dx, 2660, m_ftText);
    fw::DDX_Text(dx, 2661, m_paeText);
    fw::DDX_Text(dx, 2662, m_pirText);
}

detail::LevelDetailSet CM100Grid::DetailSet() const
{
    // Nothing is cached: each call reads the arrays again for the current source, condition, view
    // and layer, so a changed member counts from the next call on.
    return detail::ReadSlidingDetail(theApp(), m_source, m_condition, m_staticSeismic, m_layer);
}

// The stored length, before any display factor; DrawLevelDetail multiplies the same value by
// m_fLength.
double CM100Grid::MassLengthMetres() const { return DetailSet().length; }

void CM100Grid::InitScreen()
{
    const int method = theApp().m_designMethod;
    const bool m56 = method == METHOD_AASHTO_2017 || method == METHOD_STIFFNESS_2020;
    // At opening the combination shows just for the seismic results (condition 2) of the two
    // methods that have one. With another source it waits for a click on the Seismic button.
    ShowCombination(m_source == "RESULTS" && m_condition == 2 && m56, DetailSet());
}

void CM100Grid::OnStatic()
{
    // Set before DetailSet() is called, since that picks the static or seismic arrays by this flag
    // unless the source is RESULTS.
    m_staticSeismic = 0;
    if (!UpdateData(true)) return;
    ShowCombination(false, DetailSet());
    // Writes the member strings out to the controls. It has to follow ShowCombination and the read
    // above, which would otherwise put the old control texts back into the members.
    UpdateData(false);
    InvalidateFraction(0.0, 0.2, 1.0, 0.8);
}

void CM100Grid::OnSeismic()
{
    m_staticSeismic = 1;
    if (!UpdateData(true)) return;
    const int method = theApp().m_designMethod;
    // With the other methods there are no combination texts to refresh, and the redraw below is
    // enough to switch the picture to seismic.
    if (method == METHOD_AASHTO_2017 || method == METHOD_STIFFNESS_2020) {
        ShowCombination(true, DetailSet());
        UpdateData(false);
    }
    InvalidateFraction(0.0, 0.2, 1.0, 0.8);
}

void CM100Grid::OnPaint(fw::DC& dc)
{
    UpdateData(true);
    const fw::Size size = GetClientSize();
    // Stored before drawing, because DrawLevelDetail takes the window size from these members and
    // not from the DC.
    m_clientWidth = size.cx;
    m_clientHeight = size.cy;
    detail::DrawLevelDetail(dc, theApp(), *this, m_loads, DetailSet());
}
