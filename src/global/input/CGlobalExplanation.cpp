// Dialog 809: the graphical explanation of a terrain conflict.

#include "global/input/CGlobalExplanation.h"

#include "framework/ui/Control.h"
#include "framework/ui/Events.h"
#include "framework/ui/Ids.h"
#include "messages/HelpTopics.h"
#include "state/CQzApp.h"

namespace {

namespace layout {
using enum fw::ControlKind;
using namespace fw::st;
using D = CGlobalExplanation;
// Draws a terrain conflict with zoom and pan. Opening builds the scene from the point members,
// each paint draws it with the current zoom and shift, and the buttons change those values and ask
// for a repaint. The two text controls also carry state: a paint reads them, passes their texts to
// the drawing and stores what comes back.
const fw::ControlTemplate kControls[] = {
    {D::kNote, Static, "Explanation....", {7, 7, 358, 24}},
    {D::kLeft, PictureButton, "LEFT", {7, 139, 12, 15}, Hidden},
    {D::kRight, PictureButton, "RIGHT", {21, 139, 12, 15}, Hidden},
    {input::kDialogIdLabel, Static, "IDD_GLOBAL_EXPLANATION", {65, 143, 101, 8}},
    {D::kExplanation, Static, "Explanation....", {64, 152, 249, 34}},
    {D::kBigger, PictureButton, "BIGGER", {14, 160, 15, 13}},
    {D::kUp, PictureButton, "UP", {34, 165, 20, 10}},
    {fw::IDOK, DefButton, "&RETURN", {315, 171, 50, 15}},
    {D::kSmaller, PictureButton, "SMALLER", {14, 174, 15, 13}},
    {D::kDown, PictureButton, "DOWN", {34, 176, 20, 10}},
};
const fw::DialogTemplate kTemplate{809, "IDD_GLOBAL_EXPLANATION", "Graphical Explanation", {0, 0, 372, 193},
                                   {"MS Sans Serif", 8}, kControls};
} // namespace layout

} // namespace

using On = fw::On<CGlobalExplanation>;
const fw::EventEntry CGlobalExplanation::kEvents[] = {
    On::Paint(&CGlobalExplanation::OnPaint),
    On::Command(kBigger, &CGlobalExplanation::OnBigger),
    On::Command(kSmaller, &CGlobalExplanation::OnSmaller),
    On::Command(kUp, &CGlobalExplanation::OnUp),
    On::Command(kDown, &CGlobalExplanation::OnDown),
    On::Command(kLeft, &CGlobalExplanation::OnLeft),
    On::Command(kRight, &CGlobalExplanation::OnRight),
    On::Help(&CGlobalExplanation::OnHelpInfo),
};

CGlobalExplanation::CGlobalExplanation(fw::Window* parent) : input::InputDialog(layout::kTemplate, kEvents, parent) {}

bool CGlobalExplanation::OnInitDialog()
{
    // The point goes in as metres and comes back in display lengths, overwriting the members.
    // Running this twice on the same object would convert twice unless the point is set again.
    m_scene = MakeExplanationScene(theApp(), m_pointId, m_pointX, m_pointY);
    m_pointX = m_scene.pointX;
    m_pointY = m_scene.pointY;
    const bool result = input::InputDialog::OnInitDialog();
    // Blanks the template's placeholder texts, which the first paint would otherwise read back as
    // real ones.
    SetDlgItemText(kNote, "");
    SetDlgItemText(kExplanation, "");
    return result;
}

void CGlobalExplanation::OnPaint(fw::DC& dc)
{
    m_texts.explanation = GetDlgItemText(kExplanation);
    m_texts.note = GetDlgItemText(kNote);
    const fw::Rect client = GetClientRect();
    // Kept as members because the pan buttons take their step from the size of the last paint.
    m_clientWidth = client.Width();
    m_clientHeight = client.Height();
    const ExplanationView view{m_zoom, m_shiftX, m_shiftY, m_clientWidth, m_clientHeight};
    m_texts = DrawExplanation(dc, theApp(), m_scene, view, m_texts);
    // Written only on a change, so a repaint with the same texts leaves the controls alone.
    if (GetDlgItemText(kExplanation) != m_texts.explanation) SetDlgItemText(kExplanation, m_texts.explanation);
    if (GetDlgItemText(kNote) != m_texts.note) SetDlgItemText(kNote, m_texts.note);
    // The note is only ever hidden here, and no later paint shows it again.
    if (!m_texts.noteVisible) ShowControl(kNote, false);
}

void CGlobalExplanation::OnBigger()
{
    // Zoom goes by factors, so it stays above zero and one SMALLER undoes one BIGGER: 1.0 to 1.1
    // and back.
    m_zoom *= 1.1;
    Invalidate();
}

void CGlobalExplanation::OnSmaller()
{
    m_zoom /= 1.1;
    Invalidate();
}

void CGlobalExplanation::OnUp()
{
    // A tenth of the client height per press, 40 pixels in a 400 pixel window, whatever the zoom.
    m_shiftY -= 0.1 * m_clientHeight;
    Invalidate();
}

void CGlobalExplanation::OnDown()
{
    m_shiftY += 0.1 * m_clientHeight;
    Invalidate();
}

void CGlobalExplanation::OnLeft()
{
    m_shiftX -= 0.1 * m_clientWidth;
    Invalidate();
}

void CGlobalExplanation::OnRight()
{
    m_shiftX += 0.1 * m_clientWidth;
    Invalidate();
}

void CGlobalExplanation::OnHelpInfo() { fw::ShowHelpTopic(help::kGlobalStability); }
