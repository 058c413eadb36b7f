/*
 * Shows the factors of safety found over the grid of circle centres for one exit point, as a
 * coloured map or as a 3D view. LoadField reads the grid, values and status into m_field, and
 * DrawPicture draws from it by m_presentation. Present switches between the two and shows the
 * controls that belong to each. The 3D scale is held as a count of steps from a starting scale,
 * and changes of view, size or step recheck whether Enlarge may go on.
 */
#include "global/drawings/CGlobalFsField.h"

#include "framework/core/Format.h"
#include "framework/ui/Control.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/Events.h"
#include "framework/ui/Ids.h"
#include "framework/ui/Window.h"
#include "global/results/GlobalResultRows.h"
#include "messages/HelpTopics.h"
#include "notes/NotesGlobal.h"
#include "results/ResultsLook.h"
#include "state/CQzApp.h"
#include "state/Units.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

namespace layout {
using enum fw::ControlKind;
using namespace fw::st;
using D = CGlobalFsField;
const fw::ControlTemplate kControls[] = {
    {D::kTitle, Static, "", {43, 7, 207, 8}},
    {1841, Static, "LEGEND :", {252, 2, 44, 8}},
    {1842, Static, "Maximum", {299, 8, 39, 8}, Right},
    {D::kMaxText, Static, "", {283, 18, 55, 8}, Right},
    {D::kLegend, Custom, "", {318, 28, 20, 170}},
    {1855, Static, "Minimum", {299, 201, 39, 8}, Right},
    {D::kMinText, Static, "", {283, 213, 55, 8}, Right},
    {D::kEnlarge, Button, "Enlarge Fs Scale", {7, 20, 35, 20}, Multiline},
    {D::kReduce, Button, "Reduce Fs Scale", {7, 42, 35, 20}, Multiline},
    {D::kL, Button, "L", {7, 65, 11, 14}},
    {D::kM, Button, "M", {19, 65, 11, 14}},
    {D::kR, Button, "R", {31, 65, 11, 14}},
    {D::kColoured, Button, "Colored presentation", {35, 180, 50, 23}, Multiline},
    {D::k3d, Button, "3D presentation", {89, 180, 50, 23}, Multiline},
    {fw::IDOK, DefButton, "&CONTINUE\n( view slip circle )", {52, 219, 76, 23}, Multiline},
    {D::kNote, Button, "&NOTE", {235, 199, 50, 14}},
    {D::kReturn, Button, "&RETURN", {195, 228, 50, 14}},
    {2346, Static, "IDD_GLOBAL_FS_FIELD", {50, 207, 100, 8}},
};
const fw::DialogTemplate kTemplate{615, "IDD_GLOBAL_FS_FIELD", "   Fs  field", {0, 0, 345, 249}, {"Arial", 8},
                                   kControls};
} // namespace layout

// Present shows the first list with the coloured map and the second with the 3D view. A new
// control that belongs to just one of them has to join its list, or it stays visible in both.
const int kLegendIds[] = {1841, 1842, CGlobalFsField::kLegend, 1855, CGlobalFsField::kMinText,
                          CGlobalFsField::kMaxText};
const int k3dIds[] = {CGlobalFsField::kEnlarge, CGlobalFsField::kReduce, CGlobalFsField::kL, CGlobalFsField::kM,
                      CGlobalFsField::kR};

} // namespace

FsFieldData ReadExitFsField(const CQzApp& app, int exitPoint, int seismic)
{
    const int e = std::clamp(exitPoint, 0, 101);
    const double f = UnitFactorsFor(app.m_unitSystem).length;
    FsFieldData d;
    // An exit point flagged 1 has a grid of its own; any other value falls back to the shared
    // grid. Size and corners have to come from the same source, or the values would be placed at
    // the wrong centres.
    if (app.m_globalExitOwnGrid[e] == 1) {
        d.nx = app.m_globalExitGridNx[e], d.ny = app.m_globalExitGridNy[e];
        d.x1 = app.m_globalExitGridCorners[0][e], d.y1 = app.m_globalExitGridCorners[1][e];
        d.x2 = app.m_globalExitGridCorners[2][e], d.y2 = app.m_globalExitGridCorners[3][e];
    } else {
        d.nx = app.m_globalGridNx, d.ny = app.m_globalGridNy;
        d.x1 = app.m_globalGridX1, d.y1 = app.m_globalGridY1, d.x2 = app.m_globalGridX2, d.y2 = app.m_globalGridY2;
    }
    // The grid dialogs keep 1..100; a stored file could hold anything.
    d.nx = std::clamp(d.nx, 1, 100), d.ny = std::clamp(d.ny, 1, 100);
    // Only the corners are lengths, so the factor applies to them and not to the counts or the
    // factors of safety.
    d.x1 *= f, d.y1 *= f, d.x2 *= f, d.y2 *= f;
    const auto row = (seismic ? app.m_globalFsFieldSeismic : app.m_globalFsFieldStatic)[e];
    d.values = std::span<const float>(row.data(), row.size());
    // Runs last, once the grid size and the values are in place.
    FindFsExtremes(d);
    return d;
}

using On = fw::On<CGlobalFsField>;
const fw::EventEntry CGlobalFsField::kEvents[] = {
    On::Paint(&CGlobalFsField::OnPaint),
    On::DrawItem(kLegend, &CGlobalFsField::OnDrawLegend),
    On::Command(kReturn, &CGlobalFsField::OnReturn),
    On::Command(k3d, &CGlobalFsField::On3d),
    On::Command(kColoured, &CGlobalFsField::OnColoured),
    On::Command(kEnlarge, &CGlobalFsField::OnEnlarge),
    On::Command(kReduce, &CGlobalFsField::OnReduce),
    On::Command(kL, &CGlobalFsField::OnLeftView),
    On::Command(kM, &CGlobalFsField::OnMiddleView),
    On::Command(kR, &CGlobalFsField::OnRightView),
    On::Command(kNote, &CGlobalFsField::OnNote),
    On::Help(&CGlobalFsField::OnHelpInfo),
    On::Size(&CGlobalFsField::OnSize),
};

CGlobalFsField::CGlobalFsField() : CGlobalFsField(layout::kTemplate, kTitle) {}

// Takes another template together with the id of its title control. That id is used both for the
// title text and for the upper limit of the 3D box, so it has to exist in the template given.
CGlobalFsField::CGlobalFsField(const fw::DialogTemplate& t, int titleId) : fw::Dialog(t, kEvents), m_titleId(titleId)
{
    results::ApplyResultsBackground(*this);
}

void CGlobalFsField::DoDataExchange(fw::DataExchange& dx)
{
    fw::DDX_Text(dx, kMaxText, m_maxText);
    fw::DDX_Text(dx, kMinText, m_minText);
    fw::DDX_Text(dx, m_titleId, m_titleText);
}

void CGlobalFsField::LoadField()
{
    const CQzApp& app = theApp();
    SetWindowText(m_seismic ? "   Fs  field - Seismic" : "   Fs  field - Static");
    m_field = ReadExitFsField(app, m_exitPoint, m_seismic);
    // The same clamp as in ReadExitFsField, so the status and the field come from the same slot.
    const int e = std::clamp(m_exitPoint, 0, 101);
    m_status = (m_seismic ? app.m_globalStatusSeismic : app.m_globalStatusStatic)[e];
    m_titleText = m_exitPoint == 100 ? std::string("Failure through TOE")
                                     : fw::Format("Reinforcement layer #%d", m_exitPoint + 1);
}

// The order matters: the note button and both extreme texts need the loaded field, and Present
// needs m_startScale and m_scaleSteps, because it ends by working out whether Enlarge may be
// pressed. The dialog opens with the coloured map.
bool CGlobalFsField::OnInitDialog()
{
    LoadField();
    if (fw::Control* c = GetDlgItem(kNote)) c->ShowWindow(m_status != 0 ? fw::SW_SHOW : fw::SW_HIDE);
    m_maxText = "Fs = " + FsExtremeText(m_field, m_field.fsMax);
    m_minText = "Fs = " + FsExtremeText(m_field, m_field.fsMin);
    results::HideResourceNameIfAsked(*this);
    m_startScale = m_fsScale;
    m_scaleSteps = 0;
    const bool result = fw::Dialog::OnInitDialog();
    Present(0);
    return result;
}

void CGlobalFsField::DrawPicture(fw::DC& dc, fw::Size client)
{
    m_client = client;
    const fw::Font font = dc.SelectFont(dc.PointFont(80, "MS Sans Serif"));
    const fw::Pen pen = dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, fw::kBlack});
    const fw::Brush brush = dc.SelectBrush(fw::Brush::SolidBrush(results::kResultsGrey));
    if (m_presentation == 0) {
        DrawFsFieldColoured(dc, m_field);
        if (m_field.minCentre == 0) DrawStatusOverField(dc);
    } else {
        // The 3D drawing is given the rectangles of the visible controls other than static texts.
        // They are gathered at each paint because Present changes which ones are shown.
        std::vector<fw::Rect> buttons;
        for (const auto& c : Controls())
            if (c->Kind() != fw::ControlKind::Static && c->IsWindowVisible())
                buttons.push_back(MapDialogRect(c->DialogRect()));
        DrawFsField3d(dc, m_field, Fs3dView{m_fsScale, m_viewAngle, client.cx, client.cy, buttons, TitleBottom()});
    }
    // Called for both presentations, while the pen, brush and font chosen above are still
    // selected.
    DrawBelow(dc, client);
    dc.SelectFont(font);
    dc.SelectPen(pen);
    dc.SelectBrush(brush);
}

// A field without a factor of safety shows what the results table says of
// its circle (a paradoxical situation, with its note), not an empty map.
void CGlobalFsField::DrawStatusOverField(fw::DC& dc)
{
    const globalresults::StatusLook look = globalresults::StatusLookFor(m_status, false);
    if (!look.hasPicture) return;
    const fw::Size size = dc.GetTextExtent(look.picture.text);
    dc.SetBkMode(fw::BkMode::Opaque);
    dc.SetBkColor(look.picture.back);
    dc.SetTextColor(look.picture.fore);
    // Centres the text on the fixed point (200, 150): a text of 120 by 16 pixels starts at (140,
    // 142).
    dc.TextOut(200 - size.cx / 2, 150 - size.cy / 2, look.picture.text);
}

void CGlobalFsField::OnPaint(fw::DC& dc)
{
    const fw::Rect r = GetClientRect();
    DrawPicture(dc, fw::Size{r.Width(), r.Height()});
}

void CGlobalFsField::OnDrawLegend(fw::DC& dc, const fw::Rect& r) { DrawFsLegend(dc, r); }

void CGlobalFsField::OnOK()
{
    // Both ways out close with IDOK, so the opener has to tell them apart by m_result: 2 to go on
    // to the slip circle, 1 to return.
    m_result = 2;
    EndDialog(fw::IDOK);
}

void CGlobalFsField::OnReturn()
{
    m_result = 1;
    EndDialog(fw::IDOK);
}

void CGlobalFsField::Present(int presentation)
{
    m_presentation = presentation;
    for (int id : kLegendIds)
        if (fw::Control* c = GetDlgItem(id)) c->ShowWindow(presentation == 0 ? fw::SW_SHOW : fw::SW_HIDE);
    for (int id : k3dIds)
        if (fw::Control* c = GetDlgItem(id)) c->ShowWindow(presentation == 1 ? fw::SW_SHOW : fw::SW_HIDE);
    // Comes after the visibility changes, and also covers a scale limit that changed while the
    // other presentation was shown.
    ShowWhetherEnlarges();
}

void CGlobalFsField::Repaint()
{
    // The buttons in the lowest tenth are left as they are.
    const fw::Rect r = GetClientRect();
    // With a client height of 400, rows 0 to 359 are repainted.
    InvalidateRect(fw::Rect{0, 0, r.Width(), static_cast<int>(0.9 * r.Height())}, true);
}

void CGlobalFsField::On3d()
{
    Present(1);
    Repaint();
}

void CGlobalFsField::OnColoured()
{
    Present(0);
    Repaint();
}

// The first row under the title, which the 3D box never reaches.
int CGlobalFsField::TitleBottom() const
{
    const fw::Control* title = GetDlgItem(m_titleId);
    return title ? MapDialogRect(title->DialogRect()).bottom : 0;
}

double CGlobalFsField::MostScale() const
{
    const fw::Size client = GetClientSize();
    // The button list is left empty here, so the limit is asked for from the scale, angle, window
    // size and title alone.
    return FsField3dMaxScale(m_field, Fs3dView{m_fsScale, m_viewAngle, client.cx, client.cy, {}, TitleBottom()});
}

// The scale is the starting one times 1.1 per step, so that Reduce takes
// back exactly what Enlarge gave (× 0.9 does not undo × 1.1).
void CGlobalFsField::SetScaleSteps(int steps)
{
    m_scaleSteps = steps;
    // Computed afresh from the start each time, so rounding does not build up over many presses.
    // From a start of 2, three steps give 2.662 and minus one gives about 1.818.
    m_fsScale = m_startScale * std::pow(1.1, steps);
}

// The most steps whose box stays under the title in the present view.
int CGlobalFsField::MostScaleSteps() const
{
    const double most = MostScale();
    // Written as negations so that a NaN is caught too. Returning the present count makes
    // OnEnlarge do nothing and greys the button, since the count is not below itself.
    if (!(m_startScale > 0) || !(most > 0)) return m_scaleSteps;
    // For a start of 1 and a limit of 1.5 the quotient is about 4.25, so 4 steps: 1.1 to the
    // fourth is 1.4641, and a fifth would give 1.61. The result is negative when the starting
    // scale is already too large.
    int steps = static_cast<int>(std::floor(std::log(most / m_startScale) / std::log(1.1)));
    while (m_startScale * std::pow(1.1, steps + 1) <= most) ++steps; // the rounding of the logarithms
    while (steps > -1000 && m_startScale * std::pow(1.1, steps) > most) --steps;
    return steps;
}

// Enlarge is greyed where its next step would reach the title: the box
// grows until then, and no further.
void CGlobalFsField::ShowWhetherEnlarges()
{
    fw::Control* enlarge = GetDlgItem(kEnlarge);
    if (!enlarge) return;
    const bool grows = m_scaleSteps < MostScaleSteps();
    // Nothing is touched when the state is already right, so repeated calls while sizing leave the
    // button and the focus alone.
    if (enlarge->IsWindowEnabled() == grows) return;
    // The keys pressing Enlarge stay on the buttons, on Reduce.
    if (!grows && GetFocusId() == kEnlarge) GotoDlgCtrl(kReduce);
    enlarge->EnableWindow(grows);
}

void CGlobalFsField::OnEnlarge()
{
    // Checks the limit again instead of relying on the greyed button, so a press that still
    // arrives cannot pass it.
    if (m_scaleSteps < MostScaleSteps()) SetScaleSteps(m_scaleSteps + 1);
    ShowWhetherEnlarges();
    Repaint();
}

// A box held down under the title (by another view, a smaller window)
// shrinks from where it is shown, at the first press.
void CGlobalFsField::OnReduce()
{
    // With 6 steps stored and room for 4, the press goes to 3. Taking one from the stored 6 would
    // give 5, still over the limit, and the box would not seem to shrink.
    SetScaleSteps(std::min(m_scaleSteps, MostScaleSteps()) - 1);
    ShowWhetherEnlarges();
    Repaint();
}

// The limit depends on the client size, so it is checked again here; the stored step count is not
// changed.
void CGlobalFsField::OnSize(int, int) { ShowWhetherEnlarges(); }

void CGlobalFsField::OnLeftView()
{
    // The angle enters the scale limit, so each of the three view buttons rechecks Enlarge after
    // setting it. The step count stays, and a view with more room shows the larger box again.
    m_viewAngle = 57;
    ShowWhetherEnlarges();
    Repaint();
}

void CGlobalFsField::OnMiddleView()
{
    m_viewAngle = 30;
    ShowWhetherEnlarges();
    Repaint();
}

void CGlobalFsField::OnRightView()
{
    m_viewAngle = 3;
    ShowWhetherEnlarges();
    Repaint();
}

// The button is shown for a nonzero status only, so the note is asked for a circle that has
// something to explain.
void CGlobalFsField::OnNote() { ShowGlobalStatusNote(m_status); }

void CGlobalFsField::OnHelpInfo() { fw::ShowHelpTopic(help::kGlobalStability); }
