/*
 * Shows up to four bitmap files in fixed places over a grid and saves that part of the dialog as
 * one picture. A retrieve button reads its file into m_picture and invalidates its place; OnPaint
 * then draws the grid and the kept pictures over it. The places, the repainted area and the saved
 * area are all derived from m_origin, which OnInitDialog sets, so it has to run before any of them
 * is used.
 */
#include "export/bitmap/CDisplay4Layouts.h"

#include "export/bitmap/PictureCapture.h"
#include "export/bitmap/SavePicture.h"
#include "framework/gfx/DC.h"
#include "framework/ui/Control.h"
#include "framework/ui/FileDialog.h"
#include "framework/ui/Ids.h"
#include "framework/ui/MessageBox.h"
#include "framework/ui/WaitCursor.h"
#include "state/CQzApp.h"

#include <optional>

namespace {

namespace layout {
using enum fw::ControlKind;
using namespace fw::st;
// The frames hold the places of the pictures at the standard dialog font.
const fw::ControlTemplate kControls[] = {
    {2180, Frame, "", {45, 4, 402, 240}},
    {2181, Frame, "", {57, 10, 186, 96}},
    {2182, Frame, "", {249, 10, 186, 96}},
    {2183, Frame, "", {57, 131, 186, 96}},
    {2184, Frame, "", {249, 131, 186, 96}},
    {2171, Button, "Retrieve layout #1", {3, 10, 40, 30}, Multiline},
    {2172, Button, "Retrieve layout #2", {451, 10, 40, 30}, Multiline},
    {2173, Button, "Retrieve layout #3", {3, 131, 40, 30}, Multiline},
    {2174, Button, "Retrieve layout #4", {451, 131, 40, 30}, Multiline},
    {2175, Static, "", {57, 108, 186, 8}},
    {2176, Static, "", {249, 108, 186, 8}},
    {2177, Static, "", {57, 229, 186, 8}},
    {2178, Static, "", {249, 229, 186, 8}},
    {2179, Button, "Save the inner screen as bitmap", {186, 249, 124, 14}},
    {fw::IDOK, DefButton, "&RETURN", {400, 249, 50, 14}},
    {2346, Static, "IDD_DISPLAY_4_LAYOUTS", {3, 253, 90, 8}},
};
const fw::DialogTemplate kTemplate{677, "IDD_DISPLAY_4_LAYOUTS", "   Display layouts", {0, 0, 496, 268},
                                   {"MS Sans Serif", 8}, kControls};
} // namespace layout

// Button 2171 + k and path label 2175 + k belong to place k, counted from 0, so both groups of ids
// must stay consecutive and in the order of the places.
constexpr int kRetrieveFirst = 2171;
constexpr int kPathLabelFirst = 2175;
const fw::Color kGrey = fw::RGB(192, 192, 192);

} // namespace

using On = fw::On<CDisplay4Layouts>;
const fw::EventEntry CDisplay4Layouts::kEvents[] = {
    On::Paint(&CDisplay4Layouts::OnPaint),
    On::CommandRange(2171, 2174, &CDisplay4Layouts::OnRetrieveLayout),
    On::Command(2179, &CDisplay4Layouts::OnSaveInnerScreenCommand),
};

CDisplay4Layouts::CDisplay4Layouts(fw::Window* parent) : fw::Dialog(layout::kTemplate, kEvents)
{
    if (parent) SetParent(parent);
    SetBackgroundColor(kGrey);
    SetTextColor(fw::kBlack);
}

bool CDisplay4Layouts::OnInitDialog()
{
    // Upper left, upper right, lower left, lower right. The steps of 288 and 196 px leave 18 px
    // between pictures side by side and 46 px under the upper ones for their paths. These are
    // fixed pixels: they do not follow a change to the frames in the template.
    m_origin = {fw::Point{91, 20}, fw::Point{379, 20}, fw::Point{91, 216}, fw::Point{379, 216}};
    if (theApp().m_hideDialogIds == 1)
        if (fw::Control* label = GetDlgItem(2346)) label->ShowWindow(fw::SW_HIDE);
    // The static texts stand on the dialog's grey, so the grid stops at
    // the paths under the pictures instead of running through them.
    for (int id : {kPathLabelFirst, kPathLabelFirst + 1, kPathLabelFirst + 2, kPathLabelFirst + 3, 2346})
        if (fw::Control* label = GetDlgItem(id)) label->SetBackgroundColor(kGrey);
    for (int k = 0; k < 4; ++k) SetDlgItemText(kPathLabelFirst + k, m_path[k]);
    return fw::Dialog::OnInitDialog();
}

// k counts from 0 here: place 3 is (379, 216) to (649, 366).
fw::Rect CDisplay4Layouts::PlaceRect(int k) const
{
    const fw::Point o = m_origin[k];
    return fw::Rect{o.x, o.y, o.x + kPictureWidth, o.y + kPictureHeight};
}

void CDisplay4Layouts::OnRetrieveLayout(int buttonId)
{
    // The button's id gives the place: 2173 - 2171 = 2, the lower left one.
    const int k = buttonId - kRetrieveFirst;
    if (k < 0 || k > 3) return;
    fw::FileDialogRequest request;
    request.defaultExtension = "bmp";
    request.initialPath = "*.bmp";
    request.owner = this;
    const std::optional<std::string> path = fw::GetOpenFileName(request);
    // A cancelled file dialog leaves the place's path and picture as they were.
    if (!path) return;

    bitmaps::PackedDib picture;
    {
        // The inner block ends the life of the wait cursor before the message box below can open.
        fw::WaitCursor wait;
        picture = bitmaps::ReadBmpToPackedDib(*path);
    }
    // The path is shown even when its picture cannot be; the place keeps
    // what it showed.
    m_path[k] = *path;
    SetDlgItemText(kPathLabelFirst + k, m_path[k]);
    if (picture.empty()) {
        fw::AfxMessageBox(*path + "\nis not a bitmap file that KOLV can show (uncompressed, 1 to 32 bits per pixel, "
                                  "at most 256 colours).",
                          fw::MB_OK | fw::MB_ICONWARNING);
        return;
    }
    m_picture[k] = std::move(picture);
    // Only this place is invalidated, as the other three have not changed.
    InvalidateRect(PlaceRect(k), false);
}

fw::Rect CDisplay4Layouts::InnerScreenArea() const
{
    // The screen rectangle from (0.1 Wc, 0.075 Hc) of a dialog at the
    // screen's corner, taken in the client area: its corner 18 px left of
    // and above the first place, so the four pictures, their paths and the
    // grid lie inside and the buttons' row stays out.
    const int left = m_origin[0].x - 18, top = m_origin[0].y - 18;
    // With the origins set in OnInitDialog this is (73, 2) to (666, 402), while the fourth picture
    // ends at (649, 366). Moving the first place moves the whole area.
    return fw::Rect{left, top, left + 593, top + 400};
}

bool CDisplay4Layouts::OnSaveInnerScreen()
{
    if (!UpdateData(true)) return false;
    const bitmaps::PackedDib picture = bitmaps::CaptureAreaToDib(*this, InnerScreenArea());
    // Any outcome other than Written gives false, just as a refused UpdateData does above.
    return bitmaps::SavePictureAs(picture, theApp().m_projectTitle, this) == bitmaps::SaveOutcome::Written;
}

void CDisplay4Layouts::OnPaint(fw::DC& dc)
{
    // The client size is read anew at each paint: the spacing of the grid follows it, while the
    // pictures keep their fixed places and size.
    m_cx = GetClientSize().cx;
    m_cy = GetClientSize().cy;
    const double wc = m_cx, hc = m_cy;
    const fw::Pen old = dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, fw::kBlack});
    // Ten lines for each row of pictures, 3 % of the client height apart. At a height of 436 px
    // the upper set runs from y = 31 to 148 and the lower one from 227 to 344.
    for (int j = 1; j <= 10; ++j) {
        for (int top : {18, 214}) {
            const int y = static_cast<int>(top + 0.03 * j * hc);
            dc.MoveTo(static_cast<int>(0.09 * wc), y);
            dc.LineTo(static_cast<int>(0.895 * wc), y);
        }
    }
    // Eleven lines for each column, 3 % of the client width apart: at 744 px, x = 107 to 330 and
    // 395 to 618. Each line spans both rows, so the rows need no loop of their own here.
    for (int j = 1; j <= 11; ++j) {
        for (int left : {85, 373}) {
            const int x = static_cast<int>(left + 0.03 * j * wc);
            dc.MoveTo(x, static_cast<int>(0.0097 * hc));
            dc.LineTo(x, static_cast<int>(0.9017 * hc));
        }
    }
    dc.SelectPen(old);
    // The source has the size of a place, so nothing is scaled.
    const fw::Rect source{0, 0, kPictureWidth, kPictureHeight};
    for (int k = 0; k < 4; ++k)
        if (!m_picture[k].empty()) bitmaps::DrawPackedDib(dc, PlaceRect(k), m_picture[k], source);
}
