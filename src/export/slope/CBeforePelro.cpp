#include "export/slope/CBeforePelro.h"

#include "framework/gfx/DC.h"
#include "framework/ui/Control.h"
#include "framework/ui/Events.h"
#include "framework/ui/Ids.h"
#include "state/CQzApp.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string_view>

namespace {

constexpr int kNone = -1;
constexpr int kStrengthPicture = 3101; // bitmap 953
constexpr int kFootPicture = 3102;     // bitmap 1003
constexpr int kNewFilePicture = 2429;  // bitmap 988
constexpr int kImportPicture = 2428;   // bitmap 987
constexpr int kLabel = 2346;

using enum fw::ControlKind;
using namespace fw::st;
const fw::ControlTemplate kControls[] = {
    {kStrengthPicture, Custom, "953", {319, 0, 180, 143}},
    {kNone, Static, "The following information is NOT transferred to Pelro:", {50, 6, 254, 12}, Center},
    {kNone, Static, "1.  All surcharge loads except for Strip Loads and Uniformly Distributed Load.", {6, 19, 307, 8}},
    {kNone, Static,
     "2.  Strip loads embedded below the soil surface (Note: in the transfer of data, EMBEDDED\n"
     "     loads are RELOCATED to act on the surface).",
     {6, 27, 307, 16}, Multiline},
    {kNone, Static, "3.  Live loads.", {6, 43, 46, 8}},
    {kNone, Static,
     "4.  Soil layers specified in Strata (reinforced, retained, and equivalent foundation soils are \n"
     "      transferred with their respective parameters and geometry).  ",
     {6, 51, 307, 16}, Multiline},
    {kNone, Static, "Adding layers to replicate reality can be easily done in Pelro.", {18, 67, 295, 8}},
    {kNone, Static, "5.  Phreatic surface. Adding water to replicate reality can be easily done in Pelro.", {6, 75, 307, 8}},
    {kNone, Static, "Note the difference in considering reinforcement force in Pelro and KOLV: ", {50, 92, 254, 12}, Center},
    {kNone, Static,
     "1.  KOLV:   Point 1 is at the connection and it is the connection strength (minimum of pullout, \n"
     "      breakage, and reinforcement rupture).  Point 3 is the rear ",
     {6, 104, 310, 16}, Multiline},
    {kNone, Static,
     "end at which the tensile load capacity is zero.  Point 2 is at Le from the rear end; along Le the pullout "
     "resistance develops which enables Tltds.  The Fs on pullout is taken as 1.0.   ",
     {18, 120, 298, 16}, Multiline},
    {kNone, Static,
     "2.  Pelro:  The available long-term strength along the reinforcement is defined by four points; \n"
     "      linear interpolation in between.  Point 1 and 4 are the same as in KOLV.  Point 3 in Pelro ",
     {6, 136, 306, 16}, Multiline},
    {kNone, Static,
     "is the same as point 2 in KOLV; however, the user can specify Fs on pullout resistance greater or equal to 1.0 "
     "thus may result in Le larger than for ",
     {18, 152, 475, 8}},
    {kNone, Static,
     "than for KOLV.   Point 2 in Pelro is the distance needed to develop pullout resistance at the front end which is ",
     {18, 160, 475, 8}},
    {kNone, Static, "superimposed on the connection strength with distance away from the connection.", {18, 168, 319, 8}},
    {kFootPicture, Custom, "1003", {348, 171, 151, 83}},
    {kNone, Static, "What geometry is transferred?", {50, 184, 254, 12}, Center},
    {kNone, Static,
     "The design height of the wall, Hd, is measured from the elevation of the leveling pad.  Therefore, the "
     "transferred geometry to Pelro considers the toe at the level of the pad \u2013 see illustration.      ----->",
     {7, 200, 335, 16}, Multiline},
    {kNone, Static,
     "If different situation is to be analyzed in global stability, the user can modify the geometry while in Pelro.",
     {7, 216, 335, 16}, Multiline},
    {kNone, Static, "To import the file saved by KOLV (*.PLR), follow these two steps :", {49, 234, 254, 12}, Center},
    {kNone, Static, "1. Open a new file", {18, 249, 65, 8}, Right},
    {kNone, Static, "2. import *.PLR file", {226, 249, 70, 8}, Right},
    {kNewFilePicture, Custom, "988", {18, 263, 168, 65}},
    {kImportPicture, Custom, "987", {226, 263, 165, 52}},
    {kLabel, Static, "IDD_BEFORE_PELRO", {414, 321, 76, 8}},
    {fw::IDOK, DefButton, "&OK", {385, 332, 50, 14}},
    {fw::IDCANCEL, Button, "&Cancel", {442, 332, 50, 14}},
};
const fw::DialogTemplate kTemplate{947, "IDD_BEFORE_PELRO", "Saving Input Data for Pelro", {0, 0, 499, 353},
                                   {"MS Shell Dlg", 8}, kControls, fw::ds::SysMenu | fw::ds::CenterOnOwner};

// --- drawing of the pictures ---

// Coordinates in a picture are fractions of its rectangle, (0, 0) top left.
struct Area {
    const fw::Rect& r;
    int X(double fx) const { return r.left + fw::RoundCoord(fx * (r.right - r.left)); }
    int Y(double fy) const { return r.top + fw::RoundCoord(fy * (r.bottom - r.top)); }
    fw::Point P(double fx, double fy) const { return {X(fx), Y(fy)}; }
};

void Begin(fw::DC& dc, const fw::Rect& r)
{
    dc.FillSolidRect(r, fw::kWhite);
    dc.SetBkMode(fw::BkMode::Transparent);
    dc.SetTextColor(fw::kBlack);
    dc.SelectFont(fw::Font{"Arial", -11});
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 0, fw::kBlack});
    dc.SelectBrush(fw::Brush::Hollow());
}

void Seg(fw::DC& dc, fw::Point a, fw::Point b)
{
    dc.MoveTo(a);
    dc.LineTo(b);
}

void Arrow(fw::DC& dc, fw::Point from, fw::Point to)
{
    Seg(dc, from, to);
    const double ax = to.x - from.x, ay = to.y - from.y;
    const double len = std::max(1.0, std::hypot(ax, ay));
    const double ux = ax / len, uy = ay / len;
    for (double side : {3.5, -3.5})
        Seg(dc, to,
            {fw::RoundCoord(to.x - 8 * ux - side * uy), fw::RoundCoord(to.y - 8 * uy + side * ux)});
}

// A label with its top left (or, centred, its top middle; or its top
// right) at the point.
enum class Align { Left, Centre, Right };
void Label(fw::DC& dc, fw::Point at, std::string_view text, Align align = Align::Left)
{
    const unsigned across = align == Align::Centre ? fw::TA_CENTER : align == Align::Right ? fw::TA_RIGHT : fw::TA_LEFT;
    dc.SetTextAlign(across | fw::TA_TOP);
    dc.TextOut(at.x, at.y, text);
}

// A numbered point of a strength line: a dot and its number above it, or
// up to its left where the point lies on the facing (the facing's line
// would run through the number).
void Numbered(fw::DC& dc, fw::Point p, std::string_view number, bool onFacing)
{
    dc.SelectBrush(fw::Brush::SolidBrush(fw::kBlack));
    dc.Ellipse(p.x - 2, p.y - 2, p.x + 3, p.y + 3);
    dc.SelectBrush(fw::Brush::Hollow());
    if (onFacing) Label(dc, {p.x - 5, p.y - 15}, number, Align::Right);
    else Label(dc, {p.x, p.y - 15}, number, Align::Centre);
}

// One sketch of the strength along a layer: its axis (the layer, from the
// face at fx0 to the rear end at fx1), the polyline of its points.
void StrengthSketch(fw::DC& dc, const Area& f, double top, double bottom, std::string_view program,
                    std::span<const fw::Point> points)
{
    const fw::Point face = f.P(0.08, bottom), rear = f.P(0.92, bottom);
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 2, fw::kBlack});
    Seg(dc, f.P(0.08, top), face); // the facing
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 0, fw::RGB(0, 128, 0)});
    Seg(dc, face, rear);           // the layer
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 2, fw::RGB(0, 0, 192)});
    dc.Polyline(points);
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 0, fw::kBlack});
    for (std::size_t i = 0; i < points.size(); ++i) {
        const char number[2] = {static_cast<char>('1' + i), 0};
        Numbered(dc, points[i], number, points[i].x == face.x);
    }
    Label(dc, f.P(0.75, top), program);
}

// A strip of tool-bar buttons along the top of a picture; returns the
// centre of button `marked`.
fw::Point ToolBar(fw::DC& dc, const Area& f, int buttons, int marked)
{
    dc.FillSolidRect(fw::Rect{f.X(0.0), f.Y(0.0), f.X(1.0), f.Y(0.16)}, fw::RGB(236, 236, 236));
    Label(dc, f.P(0.03, 0.02), "File  Edit  View  Tools  Help");
    const int y0 = f.Y(0.2), y1 = f.Y(0.42);
    const int w = (f.X(0.95) - f.X(0.03)) / buttons;
    fw::Point centre{};
    for (int b = 0; b < buttons; ++b) {
        const int x0 = f.X(0.03) + b * w;
        dc.SelectBrush(fw::Brush::SolidBrush(b == marked ? fw::RGB(255, 255, 160) : fw::RGB(220, 220, 220)));
        dc.Rectangle(x0 + 1, y0, x0 + w - 1, y1);
        if (b == marked) centre = {x0 + w / 2, y1};
    }
    dc.SelectBrush(fw::Brush::Hollow());
    return centre;
}

// A step of the import: the slope program's tool bar with the button to
// press marked, a red arrow from its label pointing at it. Places are
// fractions of the picture.
struct Place {
    double x, y;
};
void StepPicture(fw::DC& dc, const fw::Rect& r, int button, Place arrowFrom, Place label, std::string_view text)
{
    Begin(dc, r);
    const Area f{r};
    const fw::Point target = ToolBar(dc, f, 8, button);
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 2, fw::RGB(255, 0, 0)});
    Arrow(dc, f.P(arrowFrom.x, arrowFrom.y), target);
    dc.SetTextColor(fw::RGB(255, 0, 0));
    Label(dc, f.P(label.x, label.y), text);
}

} // namespace

using On = fw::On<CBeforePelro>;
const fw::EventEntry CBeforePelro::kEvents[] = {
    On::DrawItem(kStrengthPicture, &CBeforePelro::OnDrawStrength),
    On::DrawItem(kFootPicture, &CBeforePelro::OnDrawFoot),
    On::DrawItem(kNewFilePicture, &CBeforePelro::OnDrawNewFile),
    On::DrawItem(kImportPicture, &CBeforePelro::OnDrawImport),
};

CBeforePelro::CBeforePelro(fw::Window* parent) : fw::Dialog(kTemplate, kEvents, parent)
{
    SetBackgroundColor(fw::kWhite);
    SetTextColor(fw::kBlack);
}

bool CBeforePelro::OnInitDialog()
{
    const bool result = fw::Dialog::OnInitDialog();
    if (theApp().m_hideDialogIds == 1)
        if (fw::Control* label = GetDlgItem(kLabel)) label->ShowWindow(fw::SW_HIDE);
    return result;
}

void CBeforePelro::DrawStrengthSketches(fw::DC& dc, const fw::Rect& r)
{
    Begin(dc, r);
    const Area f{r};
    // KOLV: the connection strength at the face, Tltds from Le before the
    // rear end, zero at the rear end.
    const fw::Point ours[] = {f.P(0.08, 0.30), f.P(0.62, 0.18), f.P(0.92, 0.44)};
    StrengthSketch(dc, f, 0.06, 0.44, "KOLV", ours);
    Label(dc, f.P(0.66, 0.32), "Le");
    // Pelro: the front value Tfe reached over Lef, then as above.
    const fw::Point theirs[] = {f.P(0.08, 0.80), f.P(0.26, 0.66), f.P(0.62, 0.62), f.P(0.92, 0.92)};
    StrengthSketch(dc, f, 0.54, 0.92, "Pelro", theirs);
    Label(dc, f.P(0.12, 0.84), "Lef");
    Label(dc, f.P(0.28, 0.70), "Tfe");
}

void CBeforePelro::DrawWallFoot(fw::DC& dc, const fw::Rect& r)
{
    Begin(dc, r);
    const Area f{r};
    // The ground in front, the face down to the pad, the pad under it.
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 0, fw::RGB(128, 64, 0)});
    Seg(dc, f.P(0.02, 0.42), f.P(0.48, 0.42));
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 3, fw::kBlack});
    Seg(dc, f.P(0.50, 0.05), f.P(0.50, 0.70));
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 0, fw::kBlack});
    dc.SelectBrush(fw::Brush::SolidBrush(fw::RGB(192, 192, 192)));
    dc.Rectangle(f.X(0.44), f.Y(0.70), f.X(0.66), f.Y(0.80));
    dc.SelectBrush(fw::Brush::Hollow());
    // The embedment from the ground down to the pad, the toe at the pad.
    Arrow(dc, f.P(0.38, 0.56), f.P(0.38, 0.43));
    Arrow(dc, f.P(0.38, 0.56), f.P(0.38, 0.69));
    Label(dc, f.P(0.03, 0.50), "Embedment");
    Label(dc, f.P(0.68, 0.70), "Leveling pad");
    Arrow(dc, f.P(0.22, 0.90), f.P(0.49, 0.71));
    Label(dc, f.P(0.06, 0.84), "Toe");
}

void CBeforePelro::DrawNewFileStep(fw::DC& dc, const fw::Rect& r) { StepPicture(dc, r, 0, {0.40, 0.80}, {0.42, 0.72}, "Step 1"); }

void CBeforePelro::DrawImportStep(fw::DC& dc, const fw::Rect& r) { StepPicture(dc, r, 5, {0.40, 0.85}, {0.16, 0.72}, "Step 2"); }
