// Dialog 302: the Tmax details of a layer.

#include "results/detail/CM100GridIS.h"

#include "framework/core/Format.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/Events.h"
#include "framework/ui/Ids.h"
#include "notes/Notes.h"
#include "state/CQzApp.h"
#include "state/Codes.h"

#include <algorithm>

namespace {

using enum fw::ControlKind;
using namespace fw::st;
// The view button and NOTE at the top left, the drawing, then the layer,
// its type and its two values under it, the view cluster at the lower right.
const fw::ControlTemplate kControls[] = {
    {1107, CheckBox, "", {6, 4, 176, 20}, Auto | Multiline | TabStop},
    {2401, Button, "NOTE", {6, 26, 40, 14}},
    {-1, Static, "Tmax  FOR LAYER No. ", {6, 236, 80, 8}},
    {1513, Static, "", {86, 236, 30, 8}},
    {1563, Static, "", {6, 248, 120, 8}},
    {1841, Static, "", {6, 260, 70, 8}, Right},
    {-1, Static, "Prescribed minimum value of ", {78, 260, 104, 8}},
    {1565, Static, "", {184, 260, 40, 8}},
    {-1, Static, "Actual calculated value ", {78, 270, 104, 8}},
    {1566, Static, "", {184, 270, 40, 8}},
    {2334, Static, "", {274, 224, 70, 8}},
    {2335, Static, "", {274, 233, 70, 8}},
    {2013, PictureButton, "UP", {308, 243, 15, 8}},
    {2010, PictureButton, "LEFT", {280, 252, 9, 13}},
    {2011, PictureButton, "BIGGER", {290, 252, 14, 13}},
    {2012, PictureButton, "SMALLER", {305, 252, 13, 13}},
    {2009, PictureButton, "RIGHT", {319, 252, 9, 13}},
    {1321, PictureButton, "DOWN", {308, 266, 15, 8}},
    {1013, Button, "&Default", {236, 276, 40, 14}},
    {fw::IDOK, DefButton, "&RETURN", {292, 276, 50, 14}},
    {2346, Static, "IDD_M100GRID_IS", {6, 282, 80, 8}},
};
const fw::DialogTemplate kTemplate{302, "IDD_M100GRID_IS", "   INTERNAL STABILITY : Tmax", {0, 0, 348, 293},
                                   {"Arial", 8}, kControls, fw::ds::SysMenu | fw::ds::CenterOnOwner};

} // namespace

using On = fw::On<CM100GridIS>;
const fw::EventEntry CM100GridIS::kEvents[] = {
    On::Paint(&CM100GridIS::OnPaint),
    On::Command(1107, &CM100GridIS::OnViewApproximated),
    On::Command(2401, &CM100GridIS::OnNoteTmax),
};

// This screen is drawn by DrawTmaxDetail and not by DrawLevelDetail, so the dialog has no
// DetailSet() and passes a TmaxView instead.
CM100GridIS::CM100GridIS() : detail::CDetailFrame(kTemplate, detail::DetailKind::Tmax) { AddEvents(kEvents); }

void CM100GridIS::DoDataExchange(fw::DataExchange& dx)
{
    detail::CDetailFrame::DoDataExchange(dx);
    // The state of the box is exchanged here; its caption is not, which is why InitScreen sets
    // that itself.
    fw::DDX_Check(dx, 1107, m_viewApprox);
    fw::DDX_Text(dx, 1513, m_layerText);
    fw::DDX_Text(dx, 1563, m_typeText);
    fw::DDX_Text(dx, 1565, m_minimumText);
    fw::DDX_Text(dx, 1566, m_actualText);
    fw::DDX_Text(dx, 1841, m_ratioLabel);
}

void CM100GridIS::InitScreen()
{
    const CQzApp& app = theApp();
    const int kind = app.m_reinforcementKind;
    // Falls through to metal strip for every kind that is not one of the three tested.
    const char* caption = kind == REINF_GEOGRID       ? "Geogrid type #"
                          : kind == REINF_GEOTEXTILE  ? "Geotextile type #"
                          : kind == REINF_METAL_MAT   ? "Metal mats type #"
                                                      : "Metal strip type #";
    // The type arrays are indexed by the layer, counted from 0; a negative layer or one above 99
    // is held within that range.
    const int i = std::clamp(m_layer, 0, 99);
    const bool metal = kind == REINF_METAL_MAT || kind == REINF_METAL_STRIP;
    const bool analysis = app.m_mode == MODE_ANALYSIS;
    // Metal layers carry their type numbers in the metal layouts; a design
    // of a single type fills no type array, equal or optimal spacing alike.
    const bool singleType = app.m_spacingOption == SPACING_EQUAL_SINGLE ||
                            (!analysis && app.m_spacingOption == SPACING_OPTIMAL_SINGLE);
    int type = 0;
    // Four arrays, chosen by material and by mode. In an analysis with metal mats, a 2 stored for
    // the layer gives "Metal mats type #2"; with a single type the number is read but N/A is
    // shown.
    if (metal) type = analysis ? app.m_metalLayerTypeAnl[i] : app.m_metalLayerType[i];
    else type = analysis ? app.m_geoLayerTypeAnl[i] : app.m_geoLayerType[i];
    m_typeText = std::string(caption) + (singleType ? ":  N/A" : fw::Format("%d", type));
    const int method = app.m_designMethod;
    // A range test on the method codes: those from METHOD_AASHTO_2007 to METHOD_STIFFNESS_2020
    // label their value CDR, the others label it as Fs.
    m_ratioLabel = method >= METHOD_AASHTO_2007 && method <= METHOD_STIFFNESS_2020 ? "CDR :" : "Fs-alloawble :";
    m_viewButtonText = method == METHOD_STIFFNESS_2020
                           ? "View  APROXIMATED horizontal stress\n   distribution based on the calculated Tmax"
                           : "View  APROXIMATED horizontal stress\n   distribution used to calculate Tmax";
    // The template gives the check box no caption, and the wording depends on the method, so it is
    // set here. The line break inside needs the Multiline style of control 1107.
    SetDlgItemText(1107, m_viewButtonText);
}

detail::TmaxView CM100GridIS::View() const
{
    // A plain copy of what the drawing needs, so DrawTmaxDetail is not handed the dialog itself.
    // The client size is taken from the members, hence OnPaint stores it before calling this.
    detail::TmaxView v;
    v.clientWidth = m_clientWidth;
    v.clientHeight = m_clientHeight;
    v.x0 = OriginX();
    v.y0 = OriginY();
    v.s = Scale();
    v.fLength = m_fLength;
    v.fPressure = m_fPressure;
    v.imperial = m_imperial;
    v.layer = m_layer;
    v.layerCount = m_layerCount;
    v.tmax = m_tmax;
    v.wallHeight = m_viewWallHeight;
    v.batter = m_viewBatter;
    v.backslope = m_viewBackslope;
    v.viewApprox = m_viewApprox;
    // Asked of the control itself, so it follows the button's present place.
    v.noteRight = GetControlRect(2401).right;
    return v;
}

// The stiffness-method note on every click while its switch file says
// "SHOW" (a missing file counts as "SHOW").
void CM100GridIS::OnViewApproximated()
{
    // Takes the new state of the box into m_viewApprox, which View() hands to the next paint.
    if (!UpdateData(true)) return;
    // The method is tested first, so the switch is looked up just for the stiffness method.
    if (theApp().m_designMethod == METHOD_STIFFNESS_2020 && ReadNoteSwitch(kSwitchStiff)) {
        CShowOrNotApprox_Stiff note;
        note.SetParent(this);
        // Modal: the redraw below waits until the note is closed. The note lives on the stack and
        // is gone after this block.
        note.DoModal();
    }
    Invalidate(true);
}

void CM100GridIS::OnNoteTmax()
{
    CHelpTmax note;
    note.SetParent(this);
    note.DoModal();
}

void CM100GridIS::OnPaint(fw::DC& dc)
{
    UpdateData(true);
    const fw::Size size = GetClientSize();
    m_clientWidth = size.cx;
    m_clientHeight = size.cy;
    detail::DrawTmaxDetail(dc, theApp(), View(), m_loads);
}
