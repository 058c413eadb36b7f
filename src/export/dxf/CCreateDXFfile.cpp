/*
 * Keeps one set of drawing choices and feeds it to both a live preview and the finished DXF text.
 * A changed box or scale is first read into the members, a pan button changes its member directly,
 * and then the client area is invalidated; the next paint packs the members into options for the
 * layout or the global painter. OK packs the same options for the matching writer, so file and
 * preview follow the same boxes. The opener has to set the kind before initialisation, because the
 * kind decides which circle boxes start checked and enabled.
 */
#include "export/dxf/CCreateDXFfile.h"

#include "export/dxf/DxfWriter.h"

#include "framework/core/Text.h"
#include "framework/core/TextFile.h"
#include "framework/ui/Control.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/Events.h"
#include "framework/ui/FileDialog.h"
#include "framework/ui/Ids.h"
#include "framework/ui/MessageBox.h"
#include "results/ResultsLook.h"
#include "state/CQzApp.h"
#include "state/Units.h"

namespace {

namespace layout {
using enum fw::ControlKind;
using namespace fw::st;
using D = CCreateDXFfile;
// The black and the grey heading occupy one rectangle, so just one of them may be visible;
// OnInitDialog chooses it by the kind.
const fw::ControlTemplate kControls[] = {
    {2300, Static, "Choose the element to be saved in the\nDrawing Exchange Format (.DXF) file.", {6, 5, 150, 18},
     Multiline},
    {2301, GroupBox, "", {4, 24, 152, 112}},
    {D::kGeometry, CheckBox, "Geometry", {12, 34, 120, 10}, Auto | Group},
    {D::kReinforcement, CheckBox, "Reinforcement", {12, 46, 120, 10}, Auto},
    // The heading of the circle boxes, in black letters or greyed.
    {D::kHeadingBlack, Static, "Global Stability Results", {12, 61, 138, 9}},
    {D::kHeadingGrey, Static, "Global Stability Results", {12, 61, 138, 9}, Hidden | Disabled},
    {D::kCriticalCircle, CheckBox, "Critical circle", {12, 74, 120, 10}, Auto},
    {D::kCirclesAtFace, CheckBox, "All circles emerging at face", {12, 86, 130, 10}, Auto},
    {D::kToeCircle, CheckBox, "Circle through the toe", {12, 98, 130, 10}, Auto},
    {D::kDeepCircles, CheckBox, "Deep seated circles", {12, 110, 130, 10}, Auto},
    {2302, Static, "Scale :", {8, 144, 26, 8}},
    {D::kScale, Edit, "", {36, 142, 40, 12}, TabStop},
    {2303, Static, "Visually, Move to:", {8, 160, 80, 8}},
    {D::kUp, Button, "&UP", {8, 171, 34, 13}},
    {D::kDown, Button, "&DOWN", {44, 171, 34, 13}},
    {D::kLeft, Button, "&LEFT", {80, 171, 34, 13}},
    {D::kRight, Button, "&RIGHT", {116, 171, 34, 13}},
    {fw::IDOK, DefButton, "&OK", {347, 166, 50, 14}},
    {fw::IDCANCEL, Button, "&Cancel", {347, 183, 50, 14}},
    {2346, Static, "IDD_CREATE_DXF_FILE", {8, 190, 100, 8}},
};
const fw::DialogTemplate kTemplate{829, "IDD_CREATE_DXF_FILE", "Create .DXF file -- for use with AutoCAD(c) ",
                                   {20, 20, 403, 203}, {"Arial", 8}, kControls};
} // namespace layout

// Any other kind, the unset -1 included, takes the global results path for painting, writing and
// enabling.
bool LayoutKind(int kind) { return kind == 0 || kind == 1; }

} // namespace

using On = fw::On<CCreateDXFfile>;
// The check boxes share one handler, since each of them needs no more than a re-read of the
// controls and a repaint.
const fw::EventEntry CCreateDXFfile::kEvents[] = {
    On::Paint(&CCreateDXFfile::OnPaint),
    On::Command(kGeometry, &CCreateDXFfile::OnOption),
    On::Command(kReinforcement, &CCreateDXFfile::OnOption),
    On::Command(kCriticalCircle, &CCreateDXFfile::OnOption),
    On::Command(kCirclesAtFace, &CCreateDXFfile::OnOption),
    On::Command(kToeCircle, &CCreateDXFfile::OnOption),
    On::Command(kDeepCircles, &CCreateDXFfile::OnOption),
    On::Command(kUp, &CCreateDXFfile::OnUp),
    On::Command(kDown, &CCreateDXFfile::OnDown),
    On::Command(kLeft, &CCreateDXFfile::OnLeft),
    On::Command(kRight, &CCreateDXFfile::OnRight),
    On::Change(kScale, &CCreateDXFfile::OnScaleChange),
};

CCreateDXFfile::CCreateDXFfile(fw::Window* parent) : fw::Dialog(layout::kTemplate, kEvents, parent)
{
    SetBackgroundColor(fw::RGB(192, 192, 192));
    SetTextColor(fw::kBlack);
}

// The scale is exchanged as typed, without its lower bound; OnScaleChange and Options apply that
// afterwards.
void CCreateDXFfile::DoDataExchange(fw::DataExchange& dx)
{
    fw::DDX_Check(dx, kGeometry, m_drawGeometry);
    fw::DDX_Check(dx, kReinforcement, m_drawReinforcement);
    fw::DDX_Check(dx, kCriticalCircle, m_drawCriticalCircle);
    fw::DDX_Check(dx, kCirclesAtFace, m_drawCirclesAtFace);
    fw::DDX_Check(dx, kToeCircle, m_drawToeCircle);
    fw::DDX_Check(dx, kDeepCircles, m_drawDeepCircles);
    fw::DDX_Text(dx, kScale, m_scale);
}

bool CCreateDXFfile::OnInitDialog()
{
    const CQzApp& app = theApp();
    m_units = app.m_unitSystem;
    m_lengthFactor = UnitFactorsFor(m_units).length;
    const bool layoutKind = LayoutKind(m_kind);
    // A control id that is not found is passed over, here and in the lambda below.
    auto show = [this](int id, bool visible) {
        if (fw::Control* c = GetDlgItem(id)) c->ShowWindow(visible ? fw::SW_SHOW : fw::SW_HIDE);
    };
    auto enable = [this](int id, bool enabled) {
        if (fw::Control* c = GetDlgItem(id)) c->EnableWindow(enabled);
    };
    show(kHeadingGrey, layoutKind);
    if (fw::Control* c = GetDlgItem(kHeadingGrey)) c->SetTextColor(fw::RGB(128, 128, 128)); // greyed letters
    show(kHeadingBlack, !layoutKind);
    for (int id : {kCriticalCircle, kCirclesAtFace, kToeCircle, kDeepCircles}) enable(id, !layoutKind);
    // The circle boxes follow the kind at each opening: 0 for a layout, which has no circles, and
    // 1 for global results.
    const int circles = layoutKind ? 0 : 1;
    m_drawCriticalCircle = m_drawCirclesAtFace = m_drawToeCircle = m_drawDeepCircles = circles;
    // Without face and toe circles in the results, their boxes are cleared as well as disabled, so
    // the options ask for neither.
    if (app.m_globalDeepSeatedOnly == 1) {
        enable(kCirclesAtFace, false);
        enable(kToeCircle, false);
        m_drawCirclesAtFace = m_drawToeCircle = 0;
    }
    results::HideResourceNameIfAsked(*this);
    return fw::Dialog::OnInitDialog();
}

DxfDrawOptions CCreateDXFfile::Options() const
{
    DxfDrawOptions o;
    o.drawGeometry = m_drawGeometry;
    o.drawReinforcement = m_drawReinforcement;
    o.drawCriticalCircle = m_drawCriticalCircle;
    o.drawCirclesAtFace = m_drawCirclesAtFace;
    o.drawToeCircle = m_drawToeCircle;
    o.drawDeepCircles = m_drawDeepCircles;
    o.showSeismic = m_showSeismic;
    o.criticalStatic = m_criticalStatic;
    o.criticalSeismic = m_criticalSeismic;
    // The floor is repeated here because OnOption also reads the scale and does not bound it; a
    // typed 0 would otherwise shrink the preview to a point.
    o.scale = m_scale < 0.001 ? 0.001 : m_scale;
    o.panX = m_panX;
    o.panY = m_panY;
    return o;
}

// Builds the drawing anew from the current design state at each call; the closing groups come
// last, after the entities either writer leaves open.
std::string CCreateDXFfile::DrawingText() const
{
    DxfWriter out;
    if (LayoutKind(m_kind)) WriteLayoutDxf(out, theApp(), Options());
    else WriteGlobalDxf(out, theApp(), Options());
    out.FinishDxfFile();
    return out.Text();
}

// Remembers the client size for Repaint, which therefore invalidates an empty rectangle until the
// first paint has run.
void CCreateDXFfile::PaintPreview(fw::DC& dc, fw::Size client)
{
    m_clientWidth = client.cx;
    m_clientHeight = client.cy;
    if (LayoutKind(m_kind)) PaintLayoutPreview(dc, theApp(), Options(), client);
    else PaintGlobalPreview(dc, theApp(), Options(), client);
}

void CCreateDXFfile::OnPaint(fw::DC& dc)
{
    const fw::Rect client = GetClientRect();
    PaintPreview(dc, fw::Size{client.Width(), client.Height()});
}

// The dialog closes only after a successful write; a refused entry, a cancelled file name or a
// failed write each return early and leave it open with its settings.
void CCreateDXFfile::OnOK()
{
    // No file is asked for, nor written, past a refused entry.
    if (!UpdateData(true)) return;
    fw::FileDialogRequest request;
    request.save = true;
    request.defaultExtension = "DXF";
    request.initialPath = fw::ProposedFileName(theApp().m_projectTitle, "DXF");
    request.overwritePrompt = true;
    request.owner = this;
    const std::optional<std::string> path = fw::GetSaveFileName(request);
    // No path means that the file dialog gave no name, so nothing is written.
    if (!path) return;
    // The whole drawing, or nothing: a failed write leaves no part of a file.
    if (const fw::FileResult written = fw::WriteTextFile(*path, DrawingText()); !written) {
        fw::AfxMessageBox("The DXF file could not be written.\n" + written.message);
        return;
    }
    fw::Dialog::OnOK();
}

void CCreateDXFfile::Repaint() { InvalidateRect(fw::Rect{0, 0, m_clientWidth, m_clientHeight}, true); }

// Reading goes through every control, so an unreadable scale also holds back the repaint for a
// changed box.
void CCreateDXFfile::OnOption()
{
    if (!UpdateData(true)) return;
    Repaint();
}

void CCreateDXFfile::OnScaleChange()
{
    // What cannot be read keeps the last scale; the edit keeps what was typed.
    if (!UpdateData(true)) return;
    // The bound is put on the member alone: with 0 typed, the preview uses 0.001 while the edit
    // still shows 0.
    if (m_scale < 0.001) m_scale = 0.001;
    Repaint();
}

// Each press shifts the preview by a tenth of the client size, whatever the scale: 60 pixels at a
// height of 600. Pixel y grows downward, so up is a decrease. The controls are not read, so an
// unreadable scale does not block moving.
void CCreateDXFfile::OnUp()
{
    m_panY -= 0.1;
    Repaint();
}

void CCreateDXFfile::OnDown()
{
    m_panY += 0.1;
    Repaint();
}

void CCreateDXFfile::OnLeft()
{
    m_panX -= 0.1;
    Repaint();
}

void CCreateDXFfile::OnRight()
{
    m_panX += 0.1;
    Repaint();
}
