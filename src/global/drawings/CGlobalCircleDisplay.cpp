/*
 * Shows one stored slip circle over the wall scene and lets the user move, zoom and save the view.
 * OnInitDialog reads the circle and scene once; afterwards the buttons and edits change only the
 * view, and each change ends in a repaint through DrawPicture. The view is held twice: the m_draw
 * values are what is drawn, while m_scale, m_toeX and m_toeY are what the edits show. CALL_PAINT
 * runs the same DrawPicture into a bitmap, using the client size kept from the last paint or
 * default view.
 */
#include "global/drawings/CGlobalCircleDisplay.h"

#include "framework/core/Format.h"
#include "framework/gfx/OffscreenImage.h"
#include "framework/ui/Control.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/DialogRegistry.h"
#include "framework/ui/Events.h"
#include "framework/ui/Ids.h"
#include "framework/ui/Window.h"
#include "messages/HelpTopics.h"
#include "results/PaintPicture.h"
#include "results/ResultRules.h"
#include "results/ResultsLook.h"
#include "state/CQzApp.h"
#include "state/Units.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

namespace layout {
using enum fw::ControlKind;
using namespace fw::st;
using D = CGlobalCircleDisplay;
const fw::ControlTemplate kControls[] = {
    {D::kLabelFs, Static, "Fs = 1123.456", {326, 20, 54, 9}},
    {D::kLabelXc, Static, "Xc = 123.45", {326, 31, 54, 9}},
    {D::kLabelYc, Static, "Yc = 123.45", {326, 42, 54, 9}},
    {D::kLabelR, Static, "R = 123.45", {326, 53, 54, 9}},
    {D::kCallPaint, PictureButton, "CALL_PAINT", {266, 2, 56, 21}},
    {fw::IDOK, DefButton, "&RETURN", {326, 2, 52, 15}},
    {D::kGroupUpDown, GroupBox, "Move up/down", {4, 159, 72, 36}},
    {D::kUp, PictureButton, "UP", {8, 169, 15, 10}},
    {D::kEditToeY, Edit, "", {26, 174, 30, 12}, TabStop},
    {D::kDown, PictureButton, "DOWN", {8, 182, 15, 10}},
    {2231, GroupBox, "Zoom in/out", {80, 159, 72, 36}},
    {D::kBigger, PictureButton, "BIGGER", {84, 168, 14, 12}},
    {D::kEditScale, Edit, "", {102, 174, 30, 12}, TabStop},
    {D::kSmaller, PictureButton, "SMALLER", {84, 181, 14, 12}},
    {2232, GroupBox, "Move L/R", {156, 159, 77, 36}},
    {D::kLeft, PictureButton, "LEFT", {160, 173, 12, 15}},
    {D::kRight, PictureButton, "RIGHT", {174, 173, 12, 15}},
    {D::kEditToeX, Edit, "", {192, 174, 34, 12}, TabStop},
    {D::kDefault, Button, "Default\n&configuration", {237, 163, 45, 28}, Multiline},
    {D::kMoments, Button, "&Driving/resisting moments", {283, 161, 98, 15}},
    {D::kContribution, Button, "R&einforcement Contribution", {283, 178, 98, 15}},
    // Left of the note box, which starts at the toe (0.27 of the width in the default view).
    {2346, Static, "IDD_GLOBAL_CIRCLE_DISPLAY", {4, 150, 116, 8}},
};
const fw::DialogTemplate kTemplate{529, "IDD_GLOBAL_CIRCLE_DISPLAY", "   Display Circle", {0, 0, 384, 198},
                                   {"MS Sans Serif", 8}, kControls};
} // namespace layout

const fw::Color kNoteGrey = fw::RGB(213, 213, 213);

// A zoom too small to draw is drawn at 0.1; the edit keeps what was typed.
double UsableScale(double scale) { return scale < 0.0001 ? 0.1 : scale; }

int Px(double v) { return ScenePx(v); }

} // namespace

// Picks the static or seismic bank and scales its stored lengths by the unit factor. Indices are
// clamped, so an exit point out of range reads the nearest slot instead of running past the
// arrays.
DisplayedCircle ReadDisplayedCircle(const CQzApp& app, int exitPoint, int seismic)
{
    const double f = UnitFactorsFor(app.m_unitSystem).length;
    const bool sei = seismic != 0;
    DisplayedCircle c;
    if (exitPoint >= 1000) {
        const int p = std::clamp(exitPoint - 1000, 0, 99);
        // DeepPointX is used without the factor f, unlike the stored lengths below, so its result
        // has to be in display lengths already. Deep-seated exits are at elevation 0.
        c.xe = DeepPointX(app, p);
        c.ye = 0.0;
        c.xc = (sei ? app.m_deepXcSeismic : app.m_deepXcStatic)[p] * f;
        c.yc = (sei ? app.m_deepYcSeismic : app.m_deepYcStatic)[p] * f;
        c.x1 = (sei ? app.m_deepArcX1Seismic : app.m_deepArcX1Static)[p] * f;
        c.y1 = (sei ? app.m_deepArcY1Seismic : app.m_deepArcY1Static)[p] * f;
        c.x2 = (sei ? app.m_deepArcX2Seismic : app.m_deepArcX2Static)[p] * f;
        c.y2 = (sei ? app.m_deepArcY2Seismic : app.m_deepArcY2Static)[p] * f;
        c.status = (sei ? app.m_deepStatusSeismic : app.m_deepStatusStatic)[p];
    } else {
        const int i = std::clamp(exitPoint, 0, 100);
        // Slot 100 is the toe, the origin of the wall frame, so xe and ye keep their zeros.
        if (i < 100) {
            c.xe = app.m_layerFaceX[i] * f;
            c.ye = app.m_layoutElevation[i] * f;
        }
        c.xc = (sei ? app.m_globalXcSeismic : app.m_globalXcStatic)[i] * f;
        c.yc = (sei ? app.m_globalYcSeismic : app.m_globalYcStatic)[i] * f;
        c.x1 = (sei ? app.m_globalArcX1Seismic : app.m_globalArcX1Static)[i] * f;
        c.y1 = (sei ? app.m_globalArcY1Seismic : app.m_globalArcY1Static)[i] * f;
        c.x2 = (sei ? app.m_globalArcX2Seismic : app.m_globalArcX2Static)[i] * f;
        c.y2 = (sei ? app.m_globalArcY2Seismic : app.m_globalArcY2Static)[i] * f;
        c.status = (sei ? app.m_globalStatusSeismic : app.m_globalStatusStatic)[i];
    }
    // The radius is not read from the state but taken as the distance from centre to exit point,
    // so the drawn circle passes through the exit. It comes after the scaling and is therefore in
    // display lengths too.
    c.r = std::hypot(c.xc - c.xe, c.yc - c.ye);
    return c;
}

// Numbers in the title start at 1: exit point 0 is layer #1, and 1000 is deep-seated point #1,
// since 1000 - 999 = 1.
std::string CircleDisplayTitle(int exitPoint, int seismic)
{
    std::string title;
    if (exitPoint < 100)
        title = fw::Format("Display Circle for Reinforcement Layer #%d", exitPoint + 1);
    else if (exitPoint == 100)
        title = "Display Circle for the TOE";
    else
        title = fw::Format("Display Circle for Deep-Seated Analysis point #%d", exitPoint - 999);
    return title + (seismic ? " - Seismic" : " - Static");
}

bool CircleNoteDue(const CQzApp& app, int exitPoint, double exitY)
{
    // The embedment is scaled first because exitY comes in display lengths. With an embedment of
    // 0.6, a layer at 0.4 gets the note and one at 0.8 does not. The toe has elevation 0, so there
    // a small tolerance of 0.01 stands in for the comparison.
    const double e = app.m_embedment * UnitFactorsFor(app.m_unitSystem).length;
    if (exitPoint == 100) return e > 0.01;
    if (exitPoint < 100) return e > exitY;
    return exitPoint == 1000 && app.m_deepXpInitial < 0.01;
}

bool CircleHasArc(int status, fw::Point end1, fw::Point end2)
{
    switch (status) {
    case 20: case 22: case 25: case 30: case 40: case 50: case 100: return false;
    // The ends are compared as pixels, not as lengths, so the answer can change with the zoom: a
    // small arc may vanish when zoomed out and come back when zoomed in.
    default: return end1 != end2;
    }
}

using On = fw::On<CGlobalCircleDisplay>;
// The edits are applied when they lose the focus, not at each key, so a half-typed number never
// moves the drawing.
const fw::EventEntry CGlobalCircleDisplay::kEvents[] = {
    On::Paint(&CGlobalCircleDisplay::OnPaint),
    On::Command(kUp, &CGlobalCircleDisplay::OnUp),
    On::Command(kDown, &CGlobalCircleDisplay::OnDown),
    On::Command(kLeft, &CGlobalCircleDisplay::OnLeft),
    On::Command(kRight, &CGlobalCircleDisplay::OnRight),
    On::Command(kBigger, &CGlobalCircleDisplay::OnBigger),
    On::Command(kSmaller, &CGlobalCircleDisplay::OnSmaller),
    On::Defaults(kDefault, &CGlobalCircleDisplay::OnDefault),
    On::Command(kMoments, &CGlobalCircleDisplay::OnMoments),
    On::Command(kContribution, &CGlobalCircleDisplay::OnContribution),
    On::Command(kCallPaint, &CGlobalCircleDisplay::OnCallPaintCommand),
    On::KillFocus(kEditScale, &CGlobalCircleDisplay::OnKillFocusScale),
    On::KillFocus(kEditToeX, &CGlobalCircleDisplay::OnKillFocusToeX),
    On::KillFocus(kEditToeY, &CGlobalCircleDisplay::OnKillFocusToeY),
    On::Help(&CGlobalCircleDisplay::OnHelpInfo),
};

CGlobalCircleDisplay::CGlobalCircleDisplay() : fw::Dialog(layout::kTemplate, kEvents)
{
    results::ApplyResultsBackground(*this);
}

void CGlobalCircleDisplay::DoDataExchange(fw::DataExchange& dx)
{
    fw::DDX_Text(dx, kEditToeY, m_toeY);
    fw::DDX_Text(dx, kEditScale, m_scale);
    fw::DDX_Text(dx, kEditToeX, m_toeX);
    fw::DDX_Text(dx, kLabelFs, m_labelFs);
    fw::DDX_Text(dx, kLabelXc, m_labelXc);
    fw::DDX_Text(dx, kLabelYc, m_labelYc);
    fw::DDX_Text(dx, kLabelR, m_labelR);
}

// The opener's initial view goes into both the edit values and the drawn values. The circle is
// read before the labels are formatted from it, and every exchanged member is filled before the
// base call.
bool CGlobalCircleDisplay::OnInitDialog()
{
    const CQzApp& app = theApp();
    m_scene = PrepareGlobalScene(app);
    m_scale = m_initialScale;
    m_toeX = m_initialToeX;
    m_toeY = m_initialToeY;
    m_drawScale = UsableScale(m_scale);
    m_drawToeX = m_toeX;
    m_drawToeY = m_toeY;
    m_circle = ReadDisplayedCircle(app, m_exitPoint, m_seismic);
    SetWindowText(CircleDisplayTitle(m_exitPoint, m_seismic));
    // The factor of safety is the one the opener handed over, not one read with the circle, so the
    // opener has to set m_fs to match the exit point and the seismic flag.
    m_labelFs = "Fs = " + results::RatioText(m_fs, "%.3f");
    m_labelXc = fw::Format("Xc = %.2f", m_circle.xc);
    m_labelYc = fw::Format("Yc = %.2f", m_circle.yc);
    m_labelR = fw::Format("R = %.2f", m_circle.r);
    // The labels stand over the drawing: black on the dialog's silver, so
    // they read over any soil the view puts behind them.
    for (int id : {kLabelFs, kLabelXc, kLabelYc, kLabelR, 2346})
        if (fw::Control* c = GetDlgItem(id)) {
            c->SetTextColor(fw::kBlack);
            c->SetBackgroundColor(fw::RGB(192, 192, 192));
        }
    // The moments are those of a valid circle only.
    if (fw::Control* c = GetDlgItem(kMoments)) c->EnableWindow(m_circle.status == 0);
    results::HideResourceNameIfAsked(*this);
    return fw::Dialog::OnInitDialog();
}

// Paints back to front: the scene, the note box, the exit dot and last the arc, so the circle is
// never hidden by the note. It works from the client size passed in, so the screen and the bitmap
// get the same picture. The font, pen and brush of the caller are put back at the end.
void CGlobalCircleDisplay::DrawPicture(fw::DC& dc, fw::Size client)
{
    const CQzApp& app = theApp();
    const fw::Font before = dc.CurrentFont();
    const fw::Pen penBefore = dc.CurrentPen();
    const fw::Brush brushBefore = dc.CurrentBrush();
    const GlobalView view{m_drawScale, m_drawToeX, m_drawToeY};
    DrawGlobalScene(dc, m_scene, view, m_exitPoint, CircleDisplayStyle(), app, client);
    const double s = EffectiveSceneScale(m_scene, m_drawScale, app);
    const double x0 = m_drawToeX, y0 = m_drawToeY;
    // Wall coordinates to pixels: Y is subtracted because screen rows grow downwards. With the toe
    // at (155, 148) and s = 4, the point (5, 10) falls on (175, 108). The circle has to use the
    // same toe and scale as the scene to lie on it.
    auto at = [&](double x, double y) { return fw::Point{Px(x0 + x * s), Px(y0 - y * s)}; };

    // Kept in a member so that NoteShown tells what the last drawing did.
    m_note = CircleNoteDue(app, m_exitPoint, m_circle.ye);
    if (m_note) {
        const char* lines[4] = {"For the displayed surface, the effects of soil in front of the ",
                                "wall are ignored in stability calculations (see trace of circular arc).",
                                "To explore these effects, compute Fs for deepseated slip circles",
                                "(i.e., specify surfaces that pass through points Xp>0 and Yp=0)."};
        // 0.55 of the window, or wider where the font needs it: the box
        // holds its longest line with the margin it keeps on the left.
        int right = Px(x0 + 0.55 * client.cx);
        for (const char* line : lines) right = std::max(right, Px(x0) + dc.GetTextExtent(line).cx + 3);
        dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, kNoteGrey});
        dc.SelectBrush(fw::Brush::SolidBrush(kNoteGrey));
        // The box hangs below the toe and moves with it. The lines start 20, 35, 50 and 65 pixels
        // under the toe, so a box from 17 to 80 holds them; a fifth line or another spacing needs
        // new limits.
        dc.Rectangle(Px(x0 - 3), Px(y0 + 17), right, Px(y0 + 80));
        dc.SetTextColor(fw::kBlack);
        dc.SetBkColor(kNoteGrey);
        dc.SetBkMode(fw::BkMode::Opaque);
        for (int k = 0; k < 4; ++k) dc.TextOut(Px(x0), Px(y0 + 20 + 15 * k), lines[k]);
    }

    const fw::Point exit = at(m_circle.xe, m_circle.ye);
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, fw::RGB(128, 0, 0)});
    dc.SelectBrush(fw::Brush::SolidBrush(fw::RGB(255, 0, 0)));
    dc.Ellipse(exit.x - 3, exit.y - 3, exit.x + 3, exit.y + 3);

    // From the exit end in front of the wall round below the centre to the
    // entry end behind it.
    const fw::Point end1 = at(m_circle.x1, m_circle.y1);
    const fw::Point end2 = at(m_circle.x2, m_circle.y2);
    if (CircleHasArc(m_circle.status, end1, end2)) {
        const double xc = m_circle.xc, yc = m_circle.yc, r = m_circle.r;
        dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, fw::kBlack});
        dc.SetArcDirection(fw::ArcDirection::CounterClockwise);
        // Arc takes the box of the whole circle, then the start and end points. The top edge uses
        // yc + r because Y is flipped: with yc = 20 and r = 25 the box runs from 45 * s above the
        // toe to 5 * s below it. Starting at end2 and turning counterclockwise takes the lower
        // part; swapping the ends or the direction would draw the rest of the circle.
        dc.Arc(Px(x0 + (xc - r) * s), Px(y0 - (yc + r) * s), Px(x0 + (xc + r) * s), Px(y0 - (yc - r) * s), end2.x,
               end2.y, end1.x, end1.y);
    }
    dc.SelectFont(before);
    dc.SelectPen(penBefore);
    dc.SelectBrush(brushBefore);
}

void CGlobalCircleDisplay::OnPaint(fw::DC& dc)
{
    const fw::Rect client = GetClientRect();
    // Remembered for OnCallPaint, which draws without a paint event and needs the size the user
    // sees.
    m_client = fw::Size{client.Width(), client.Height()};
    DrawPicture(dc, m_client);
}

// Copies the members into the edits before repainting. A caller has to set the edit values first,
// or the edits would show the old view.
void CGlobalCircleDisplay::Redraw()
{
    UpdateData(false);
    Invalidate(true);
}

void CGlobalCircleDisplay::OnUp()
{
    // Pixel rows grow downwards, so moving up lowers the value. The step starts from the drawn
    // position, and the edit is then set to match it.
    m_drawToeY -= 10;
    m_toeY = m_drawToeY;
    Redraw();
}

void CGlobalCircleDisplay::OnDown()
{
    m_drawToeY += 10;
    m_toeY = m_drawToeY;
    Redraw();
}

void CGlobalCircleDisplay::OnLeft()
{
    m_drawToeX -= 10;
    m_toeX = m_drawToeX;
    Redraw();
}

void CGlobalCircleDisplay::OnRight()
{
    m_drawToeX += 10;
    m_toeX = m_drawToeX;
    Redraw();
}

void CGlobalCircleDisplay::OnBigger()
{
    // Steps from the drawn scale, not the typed one. After a typed 0, drawn as 0.1, the first
    // press gives 0.11 and the edit shows that.
    m_drawScale *= 1.1;
    m_scale = m_drawScale;
    Redraw();
}

void CGlobalCircleDisplay::OnSmaller()
{
    // Divides by the same 1.1 that OnBigger multiplies by, so one press undoes the other apart
    // from rounding.
    m_drawScale /= 1.1;
    m_scale = m_drawScale;
    Redraw();
}

void CGlobalCircleDisplay::OnDefault()
{
    // The fixed view: the wall's drawn height takes a tenth of 322 pixels.
    m_client = fw::Size{576, 322};
    // Puts the toe at about (155.5, 148.1). With a drawn height hd of 8 the scale is 32.2 / 8 =
    // 4.025 pixels per length unit. The numbers are for the fixed size, so a window of another
    // size gets the same toe and scale.
    m_drawToeX = 0.27 * 576;
    m_drawToeY = 0.46 * 322;
    m_drawScale = 0.1 * 322 / m_scene.hd;
    m_scale = m_drawScale;
    m_toeX = m_drawToeX;
    m_toeY = m_drawToeY;
    Redraw();
}

void CGlobalCircleDisplay::OnKillFocusScale()
{
    // Text that cannot be read as a number stops here, and the drawing keeps its last good scale.
    // The toe edits below work the same way.
    if (!UpdateData(true)) return;
    m_drawScale = UsableScale(m_scale);
    Invalidate(true);
}

void CGlobalCircleDisplay::OnKillFocusToeX()
{
    if (!UpdateData(true)) return;
    m_drawToeX = m_toeX;
    Invalidate(true);
}

void CGlobalCircleDisplay::OnKillFocusToeY()
{
    if (!UpdateData(true)) return;
    m_drawToeY = m_toeY;
    Invalidate(true);
}

void CGlobalCircleDisplay::OnOK()
{
    // Enter walks the three edits so the one left applies its value; only
    // RETURN itself closes.
    switch (GetFocusId()) {
    case fw::IDOK: fw::Dialog::OnOK(); break;
    case kEditScale: SetFocus(kEditToeX); break;
    case kEditToeX: SetFocus(kEditToeY); break;
    case kEditToeY: SetFocus(kEditScale); break;
    default: break;
    }
}

void CGlobalCircleDisplay::OnMoments()
{
    fw::DialogArgs args;
    args.Set("m_exitIndex", m_exitPoint);
    args.Set("m_seismic", m_seismic);
    // The exit X goes over in display lengths, as ReadDisplayedCircle made it.
    args.Set("m_exitX", m_circle.xe);
    args.parent = this;
    fw::OpenDialog("CDriveResistMoments", args);
}

void CGlobalCircleDisplay::OnContribution()
{
    fw::DialogArgs args;
    args.Set("m_exitIndex", m_exitPoint);
    // Centre and radius are display lengths, while ContributionRequest takes its centre in metres.
    // The length factor has to be divided out before the centre is used there.
    args.Set("m_centreX", m_circle.xc);
    args.Set("m_centreY", m_circle.yc);
    args.Set("m_radius", m_circle.r);
    args.Set("m_fs", m_fs);
    args.Set("m_seismic", m_seismic);
    args.parent = this;
    fw::OpenDialog("CReinforcementContribution", args);
}

fw::Rect CGlobalCircleDisplay::PaintBand(fw::Size client)
{
    // The casts cut off fractions. For a client of 576 by 322 the band is left 2, top 32, right
    // 576 and bottom 257, which makes a picture of 574 by 225 pixels.
    return fw::Rect{static_cast<int>(0.005 * client.cx), static_cast<int>(0.1 * client.cy), client.cx,
                    static_cast<int>(0.8 * client.cy)};
}

namespace {
// Carries the dialog and sizes through the plain pointer of the drawing callback. It lives on the
// stack of OnCallPaint, so the callback must not keep the pointer.
struct BandDraw {
    CGlobalCircleDisplay* dlg;
    fw::Size client;
    fw::Rect band;
};
void DrawBand(fw::DC& dc, void* context)
{
    auto* b = static_cast<BandDraw*>(context);
    // The fill uses bitmap coordinates, so it has to come before the origin is moved. After the
    // move, client pixel (2, 32) of a band starting there lands on (0, 0), and DrawPicture can
    // draw in client coordinates.
    dc.FillRect(fw::Rect{0, 0, b->band.Width(), b->band.Height()}, fw::Brush::SolidBrush(results::kResultsGrey));
    dc.SetViewportOrg(-b->band.left, -b->band.top);
    b->dlg->DrawPicture(dc, b->client);
}
} // namespace

bool CGlobalCircleDisplay::OnCallPaint()
{
    // An unreadable edit ends the command before any control is hidden, so this early return
    // leaves nothing to restore.
    if (!UpdateData(true)) return false;
    const int hidden[4] = {kUp, kDown, kEditToeY, kGroupUpDown};
    for (int id : hidden)
        if (fw::Control* c = GetDlgItem(id)) c->ShowWindow(fw::SW_HIDE);
    // Drawn off-screen by the screen's own routine, client coordinates.
    BandDraw band{this, m_client, PaintBand(m_client)};
    // A window too small to have a band skips the rendering, and an empty bitmap goes to
    // SaveDrawingForPaint, whose answer is still the result.
    const fw::Bitmap picture = band.band.Width() > 0 && band.band.Height() > 0
                                   ? fw::RenderOffscreen(fw::Size{band.band.Width(), band.band.Height()}, &DrawBand, &band)
                                   : fw::Bitmap{};
    const bool saved = SaveDrawingForPaint(picture);
    // The controls come back whether or not the picture was saved.
    for (int id : hidden)
        if (fw::Control* c = GetDlgItem(id)) c->ShowWindow(fw::SW_SHOW);
    return saved;
}

void CGlobalCircleDisplay::OnCallPaintCommand() { OnCallPaint(); }

void CGlobalCircleDisplay::OnHelpInfo() { fw::ShowHelpTopic(help::kGlobalStability); }
