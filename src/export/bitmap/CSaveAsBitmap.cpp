#include "export/bitmap/CSaveAsBitmap.h"

#include "export/bitmap/PictureCapture.h"
#include "export/bitmap/SavePicture.h"
#include "framework/ui/Control.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/Ids.h"
#include "state/CQzApp.h"
#include "state/Codes.h"
#include "state/Units.h"

namespace {

namespace layout {
using enum fw::ControlKind;
using namespace fw::st;
// The drawing takes the top right of the client area, from 0.367 to 0.967
// of its width and 0.05 to 0.515 of its height; the texts keep clear of it.
const fw::ControlTemplate kControls[] = {
    {1290, Static, "You can retrieve this bitmap file and print it with most common graphic programs.",
     {6, 10, 96, 26}, Multiline},
    {1291, Static,
     "Note that when the tool bar is accessible, there is a button allowing for up to 4 layouts to be retrieved "
     "next to each other.  This can be useful when comparing designed cross sections.",
     {6, 40, 96, 58}, Multiline},
    {1292, Static, "To allow for instructive comparison, all sections should be drawn using the same scale.",
     {6, 110, 288, 9}},
    {1293, Static, "Input the height that will set the scale", {6, 127, 140, 9}},
    {1294, Edit, "", {150, 125, 40, 12}},
    {1573, Static, "[m]", {194, 127, 24, 9}},
    {1295, Static, "(maximum  Hd  of all 4 compared sections is typically most useful).", {6, 143, 288, 9}},
    {fw::IDOK, DefButton, "Click to &save the drawing", {60, 166, 110, 16}},
    {fw::IDCANCEL, Button, "&Cancel", {190, 166, 50, 16}},
    {2346, Static, "IDD_SAVE_AS_BITMAP", {6, 188, 90, 8}},
};
const fw::DialogTemplate kTemplate{678, "IDD_SAVE_AS_BITMAP", "Save as Bitmap file (*.bmp)", {0, 0, 300, 199},
                                   {"MS Sans Serif", 8}, kControls};
} // namespace layout

constexpr int kScaleEdit = 1294;

} // namespace

using On = fw::On<CSaveAsBitmap>;
const fw::EventEntry CSaveAsBitmap::kEvents[] = {
    On::Paint(&CSaveAsBitmap::OnPaint),
    On::Change(kScaleEdit, &CSaveAsBitmap::OnChangeScaleHeight),
};

CSaveAsBitmap::CSaveAsBitmap(fw::Window* parent) : fw::Dialog(layout::kTemplate, kEvents)
{
    if (parent) SetParent(parent);
    m_h = theApp().m_bitmapScaleHeight;
    SetBackgroundColor(fw::RGB(192, 192, 192));
    SetTextColor(fw::kBlack);
}

bool CSaveAsBitmap::OnInitDialog()
{
    const CQzApp& app = theApp();
    m_fLength = UnitFactorsFor(app.m_unitSystem).length;
    m_h = static_cast<int>(app.m_bitmapScaleHeight * m_fLength + 0.5);
    m_entry = m_h;
    m_section = bitmaps::CollectSectionValues(app);
    SetDlgItemText(1573, app.m_unitSystem == UNITS_IMPERIAL ? "[ft.]" : "[m]");
    if (app.m_hideDialogIds == 1)
        if (fw::Control* label = GetDlgItem(2346)) label->ShowWindow(fw::SW_HIDE);
    return fw::Dialog::OnInitDialog();
}

void CSaveAsBitmap::DoDataExchange(fw::DataExchange& dx)
{
    if (!dx.IsSaving()) m_entry = m_h;
    fw::DDX_Text(dx, kScaleEdit, m_entry);
    fw::DDV_MinMaxDouble(dx, m_entry, 1.0, 1000.0);
}

bool CSaveAsBitmap::TakeEntry()
{
    if (!UpdateData(true)) return false;
    m_h = m_entry;
    return true;
}

void CSaveAsBitmap::OnChangeScaleHeight()
{
    if (!TakeEntry()) return;
    theApp().m_bitmapScaleHeight = m_h / m_fLength;
    Invalidate(true);
}

fw::Rect CSaveAsBitmap::PictureArea(fw::Size client)
{
    // The white frame of the drawing (0.367 Wc, 0.05 Hc), 270 x 150 at the
    // dialog's size: the picture is taken in the client area, where the
    // screen point (0.377 Wc, 0.115 Hc) of a dialog at the screen's corner
    // fell after its border and caption.
    const int left = static_cast<int>(0.367 * client.cx), top = static_cast<int>(0.05 * client.cy);
    return fw::Rect{left, top, left + kPictureWidth, top + kPictureHeight};
}

void CSaveAsBitmap::OnOK()
{
    // An entry refused still saves the picture drawn with the last accepted
    // height; the dialog then stays open.
    const bool valid = TakeEntry();
    const bitmaps::PackedDib picture = bitmaps::CaptureAreaToDib(*this, PictureArea(GetClientSize()));
    if (bitmaps::SavePictureAs(picture, theApp().m_projectTitle, this) == bitmaps::SaveOutcome::Written && valid) EndDialog(fw::IDOK);
}

void CSaveAsBitmap::OnPaint(fw::DC& dc)
{
    m_cx = GetClientSize().cx;
    m_cy = GetClientSize().cy;
    bitmaps::DrawSectionPicture(dc, theApp(), m_section, m_h, m_cx, m_cy);
}
