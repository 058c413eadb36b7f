// Dialog 1068: embedment and sloping toe of the methods 5 and 6.

#include "input/geometry/CEmbedment_2020.h"

#include "framework/core/Format.h"
#include "framework/ui/Control.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/Events.h"
#include "framework/ui/Ids.h"
#include "framework/gfx/DC.h"
#include "input/common/InputRounding.h"
#include "state/CQzApp.h"

#include <vector>

namespace {

namespace layout {
using enum fw::ControlKind;
using namespace fw::st;
// The pictures 1932 (sloping toe) and 2414 (level ground) share one rectangle, so exactly one of
// them may be visible; ShowRows sees to that. The captions left empty here are filled through
// DoDataExchange.
const fw::ControlTemplate kControls[] = {
    {1168, Radio, "Soil in front of wall is Horizontal", {10, 10, 150, 10}, Auto | Group},
    {1169, Radio, "Soil in front of wall is sloping down", {10, 22, 150, 10}, Auto},
    {2034, Static, "", {10, 42, 150, 8}, Right},
    {1236, Edit, "", {164, 40, 44, 12}},
    {1457, Static, "", {212, 42, 24, 8}},
    {1312, Static, "Height of slope in front of wall, Hs =", {10, 58, 150, 8}, Right},
    {1788, Edit, "", {164, 56, 44, 12}},
    {1456, Static, "", {212, 58, 24, 8}},
    {1313, Static, "Horizontal part in front of wall, bs =", {10, 74, 150, 8}, Right},
    {1789, Edit, "", {164, 72, 44, 12}},
    {1458, Static, "", {212, 74, 24, 8}},
    {2668, Static, "\u03b2", {46, 90, 10, 8}},
    {1314, Static, "Angle of slope in front,         s =", {58, 90, 102, 8}, Right},
    {1790, Edit, "", {164, 88, 44, 12}},
    {1459, Static, "", {212, 90, 24, 8}},
    {2671, Static, "Ns =", {110, 106, 50, 8}, Right},
    {2664, Static, "", {164, 106, 80, 8}},
    {2035, Static, "Embedment depth, E1", {10, 124, 150, 8}, Right},
    {1237, Edit, "", {164, 122, 44, 12}},
    {1475, Static, "", {212, 124, 24, 8}},
    {1932, Custom, "", {250, 10, 150, 90}},
    {2414, Custom, "", {250, 10, 150, 90}},
    {1933, Custom, "", {250, 104, 150, 50}},
    // The note reads as one paragraph: the five texts one after another.
    {2420, Static,
     "NOTE: Complying with AASHTO rules, the trapezoid having height E is ignored in bearing capacity, BC, calculations. "
     "This has both conservative and "
     "unconservative effects on BC.  Generaly,  ignoring embedment depth results in lower BC. However, reducing the "
     "surcharge on the slope, increase BC with "
     "respect to slope stability.  See illustration to realize the impacts on BC.  The overall outcome of ignoring E in "
     "terms of conservatism depends on the problem.  Generally, in MSE walls, "
     "E is small and therefore, its impact is small.  To be (overly?) conservative, one can specify Hs to extend between "
     "the bench (top of E) and the bottom of the slope.  This will result "
     "in larger Ns leading to lower BC while the effects of E are still ignored. ",
     {10, 160, 390, 66}, Multiline},
    {2665, Static, "", {10, 234, 90, 8}, Hidden},
    {2669, Static, "B/H =", {104, 234, 22, 8}, Hidden},
    {2666, Static, "", {128, 234, 30, 8}, Hidden},
    {2670, Static, "b/B =", {162, 234, 22, 8}, Hidden},
    {2667, Static, "", {186, 234, 30, 8}, Hidden},
    {1013, Button, "&Default", {10, 248, 50, 14}},
    {2098, PictureButton, "TRUNCATE", {66, 248, 50, 14}},
    {fw::IDOK, DefButton, "&OK", {290, 248, 50, 14}},
    {fw::IDCANCEL, Button, "&Cancel", {346, 248, 50, 14}},
    {2346, Static, "IDD_EMBEDMENT_2020", {122, 252, 90, 8}},
};
const fw::DialogTemplate kTemplate{1068, "IDD_EMBEDMENT_2020", "Wall Embedment / Sloping Toe", {0, 0, 410, 270},
                                   {"MS Sans Serif", 8}, kControls};
} // namespace layout

// Everything that has a meaning for a sloping toe alone: Hs, bs and s with their captions and
// units, the Ns line and the sloping picture. The E row is not listed because it applies to both
// kinds of ground.
constexpr int kToeRows[] = {1312, 1788, 1456, 1313, 1789, 1458, 1314, 2668, 1790, 1459, 2671, 2664, 1932};
constexpr int kE1Row[] = {2035, 1237, 1475};
// The line with the bottom length and the quotients B/H and b/B. It starts hidden in the template,
// and OnInitDialog shows it when m_hideDialogIds is 0.
constexpr int kIdLabels[] = {2665, 2669, 2666, 2670, 2667};

// The length B of the bottom reinforcement: the ANALYSIS layout's first
// layer, or in DESIGN mode the wall height of the current geometry (m).
double BottomLength(const CQzApp& app)
{
    if (app.m_mode != MODE_DESIGN) {
        // Geosynthetic and metal layouts keep their lengths in separate arrays, and index 0 is the
        // layer used here.
        const bool geosynthetic =
            app.m_reinforcementKind == REINF_GEOGRID || app.m_reinforcementKind == REINF_GEOTEXTILE;
        return geosynthetic ? app.m_geoLayerLengthAnl[0] : app.m_metalLayerLengthAnl[0];
    }
    // In design mode the wall height stands in for the length. A superimposed wall counts both
    // tiers, so 3 m and 4 m give 7 m. Back-to-back walls fall under the default case.
    if (app.m_geometryKind == GEOMETRY_SIMPLE) return app.m_wallHeight;
    switch (app.m_structureKind) {
    case STRUCTURE_BRIDGE_ABUTMENT: return app.m_abutH;
    case STRUCTURE_SUPERIMPOSED: return app.m_superH1 + app.m_superH2;
    case STRUCTURE_TRAPEZOIDAL: return app.m_trapH;
    default: return app.m_b2bH;
    }
}

// A quotient as "%.2f", "N/A" when the divisor is 0.
std::string Ratio(double num, double den) { return den != 0.0 ? fw::Format("%.2f", num / den) : "N/A"; }

// The pictures of the ground in front of the wall: the face, the embedment
// E below the finished grade and, for a sloping toe, the bench bs and the
// slope of height Hs and angle s.
void DrawToe(fw::DC& dc, const fw::Rect& r, bool sloping)
{
    const int w = r.right - r.left, h = r.bottom - r.top;
    // X and Y turn fractions of the rectangle into pixels, so the picture scales with its control:
    // in a rectangle 300 pixels wide, X(0.6) lies 180 pixels from the left edge. Y grows
    // downwards, so 0.1 is near the top.
    auto X = [&](double f) { return r.left + static_cast<int>(f * w); };
    auto Y = [&](double f) { return r.top + static_cast<int>(f * h); };
    dc.FillSolidRect(r, fw::RGB(192, 192, 192));
    // The pen and brush found in the context are kept from the first selection and put back at the
    // end. Later selections would return the ones chosen here, so their results are not kept.
    const fw::Pen old = dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, fw::RGB(204, 153, 51)});
    const fw::Brush oldBrush = dc.SelectBrush(fw::Brush::SolidBrush(fw::RGB(255, 251, 240)));
    // The wall face stands at 0.6 of the width, the finished grade at 0.55 of the height and the
    // base at 0.7; the difference is E. For a sloping toe the bench runs from 0.6 back to 0.45,
    // and the slope then falls to 0.85 of the height at 0.15. Level ground leaves out these
    // corners and runs straight to the left edge.
    std::vector<fw::Point> ground;
    if (sloping)
        ground = {{X(0.6), Y(0.55)}, {X(0.45), Y(0.55)}, {X(0.15), Y(0.85)}, {X(0.0), Y(0.85)}, {X(0.0), Y(1.0)},
                  {X(1.0), Y(1.0)}, {X(1.0), Y(0.7)}, {X(0.6), Y(0.7)}};
    else
        ground = {{X(0.6), Y(0.55)}, {X(0.0), Y(0.55)}, {X(0.0), Y(1.0)}, {X(1.0), Y(1.0)}, {X(1.0), Y(0.7)},
                  {X(0.6), Y(0.7)}};
    dc.Polygon(ground);
    dc.SelectBrush(fw::Brush::SolidBrush(fw::RGB(166, 202, 240)));
    const std::vector<fw::Point> fill{{X(0.6), Y(0.7)}, {X(0.6), Y(0.1)}, {X(1.0), Y(0.1)}, {X(1.0), Y(0.7)}};
    dc.Polygon(fill);
    // The face is drawn after both polygons, because it lies on the edge of the fill and would be
    // partly covered by it otherwise.
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 3, fw::kBlack});
    dc.MoveTo(X(0.6), Y(0.7));
    dc.LineTo(X(0.6), Y(0.1));
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, fw::kBlack});
    dc.SetBkMode(fw::BkMode::Transparent);
    dc.SetTextColor(fw::kBlack);
    dc.TextOut(X(0.62), Y(0.56), "E");
    // Level ground has no bench or slope, so these letters would point at nothing there.
    if (sloping) {
        dc.TextOut(X(0.48), Y(0.45), "bs");
        dc.TextOut(X(0.05), Y(0.62), "Hs");
        dc.TextOut(X(0.32), Y(0.72), "s");
    }
    dc.SelectBrush(oldBrush);
    dc.SelectPen(old);
}

// The bearing picture: the trapezoid of height E in front of the base that
// the bearing capacity leaves out, hatched.
void DrawBearing(fw::DC& dc, const fw::Rect& r)
{
    const int w = r.right - r.left, h = r.bottom - r.top;
    auto X = [&](double f) { return r.left + static_cast<int>(f * w); };
    auto Y = [&](double f) { return r.top + static_cast<int>(f * h); };
    dc.FillSolidRect(r, fw::RGB(192, 192, 192));
    const fw::Pen old = dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, fw::RGB(204, 153, 51)});
    const fw::Brush oldBrush = dc.SelectBrush(fw::Brush::SolidBrush(fw::RGB(255, 251, 240)));
    const std::vector<fw::Point> ground{{X(0.0), Y(0.6)}, {X(1.0), Y(0.6)}, {X(1.0), Y(1.0)}, {X(0.0), Y(1.0)}};
    dc.Polygon(ground);
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, fw::kBlack});
    // The hatching is selected after the ground has been filled, so that it covers the trapezoid
    // alone.
    dc.SelectBrush(fw::Brush::Hatch(fw::BrushStyle::BDiagonal, fw::kBlack));
    // The bottom edge lies on the ground line at 0.6 and reaches further left (0.05) than the top
    // edge (0.2), which gives the outer side its slope. The right side coincides with the wall
    // face drawn next.
    const std::vector<fw::Point> trapezoid{{X(0.2), Y(0.3)}, {X(0.6), Y(0.3)}, {X(0.6), Y(0.6)}, {X(0.05), Y(0.6)}};
    dc.Polygon(trapezoid);
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 3, fw::kBlack});
    dc.MoveTo(X(0.6), Y(0.6));
    dc.LineTo(X(0.6), Y(0.0));
    dc.SetBkMode(fw::BkMode::Transparent);
    dc.SetTextColor(fw::kBlack);
    dc.TextOut(X(0.65), Y(0.3), "E ignored in BC");
    dc.SelectBrush(oldBrush);
    dc.SelectPen(old);
}

} // namespace

using On = fw::On<CEmbedment_2020>;
// Each picture control has its own draw handler, and the two radio buttons have one handler each.
// Leaving Hs is handled as well, because Ns depends on it.
const fw::EventEntry CEmbedment_2020::kEvents[] = {
    On::DrawItem(1932, &CEmbedment_2020::OnDrawSloping),
    On::DrawItem(2414, &CEmbedment_2020::OnDrawLevel),
    On::DrawItem(1933, &CEmbedment_2020::OnDrawBearing),
    On::Defaults(1013, &CEmbedment_2020::OnDefault),
    On::Command(2098, &CEmbedment_2020::OnTruncate),
    On::Command(1168, &CEmbedment_2020::OnSoilHorizontal),
    On::Command(1169, &CEmbedment_2020::OnSoilSloping),
    On::KillFocus(1788, &CEmbedment_2020::OnKillfocusSlopeHeight),
};

CEmbedment_2020::CEmbedment_2020(fw::Window* parent) : input::InputDialog(layout::kTemplate, kEvents, parent)
{
    CQzApp& app = theApp();
    using Q = input::Quantity;
    BindNumber(1236, m_e, Q::Length, &app.m_embedment, 0.0, 1000000.0);
    BindNumber(1788, m_hs, Q::Length, &app.m_frontSlopeHs, 0.0, 1000000.0);
    BindNumber(1789, m_bs, Q::Length, &app.m_frontBenchBs, 0.0, 1000000.0);
    // An angle has no unit to convert, hence Q::None: degrees are shown and stored alike, and the
    // accepted range ends at 40.
    BindNumber(1790, m_s, Q::None, &app.m_frontSlopeAngle, 0.0, 40.0);
    BindNumber(1237, m_e1, Q::Length, &app.m_embedmentE1, 0.0, 1000000.0);
    // A radio choice is not a bound number; it is copied in here and written back by OnOK.
    m_frontSoilSloping = app.m_frontSoilSloping;
    // Enter runs E -> Hs -> bs -> s -> E, passing over the hidden toe
    // fields of level ground; E1 leads back to E.
    SetEnterLinks({{1236, 1788}, {1788, 1789}, {1789, 1790}, {1790, 1236}, {1237, 1236}});
}

bool CEmbedment_2020::Superimposed() const
{
    // Decides both the caption (E2 instead of E) and whether the E1 row is shown. It is the same
    // test as in CEmbedment, and the two dialogs have to agree on it.
    const CQzApp& app = theApp();
    return app.m_geometryKind == GEOMETRY_COMPLEX && app.m_structureKind == STRUCTURE_SUPERIMPOSED;
}

// Works in two stages. Captions and visibility come before the base class call; Ns, the bottom
// length and the quotients come after it, because they are calculated from Hs and bs in display
// units. The closing UpdateData(false) sends these later texts to the controls. The opener has to
// set m_cohesion and m_unitWeight before the dialog runs, as ComputeNs reads them here.
bool CEmbedment_2020::OnInitDialog()
{
    const CQzApp& app = theApp();
    m_unitE = m_unitHs = m_unitBs = m_unitE1 = UnitLabel(input::Quantity::Length);
    m_captionE = Superimposed() ? "Embedment depth, E2 =" : "Embedment depth, E =";
    for (int id : kE1Row) ShowControl(id, Superimposed());
    for (int id : kIdLabels) ShowControl(id, app.m_hideDialogIds == 0);
    const bool ok = input::InputDialog::OnInitDialog(); // the bound values in display units from here
    ComputeNs();
    // Metres become display units here, so that the quotients below divide like by like.
    const double b = BottomLength(app) * FactorOf(input::Quantity::Length);
    m_bottomLength = "L-bott = " + fw::Format("%.2f", b) + (Imperial() ? " ft." : " m.");
    // H is taken as Hs and b as bs. With B = 4.2 m, Hs = 6 m and bs = 2 m the texts read 0.70 and
    // 0.48; with Hs = 0 the first reads "N/A".
    m_bOverH = Ratio(b, m_hs);
    m_bOverB = Ratio(m_bs, b);
    ShowRows();
    UpdateData(false);
    return ok;
}

// Ns is unit weight times Hs divided by cohesion. The unit weight and the cohesion come in SI, so
// Hs is first turned back into metres. With 20 kN/m³, 6 m and 30 kPa the result is 20 * 6 / 30 =
// 4.00, whichever units the dialog shows.
void CEmbedment_2020::ComputeNs()
{
    // A soil with practically no cohesion has no finite Ns; the text also keeps the division away
    // from zero.
    if (m_cohesion <= 0.001) m_ns = "Cannot be assessed.";
    else m_ns = fw::Format("%.2f", m_unitWeight * m_hs / FactorOf(input::Quantity::Length) / m_cohesion);
}

void CEmbedment_2020::ShowRows()
{
    // The value is the position within the radio group: 0 for the horizontal button 1168, 1 for
    // the sloping button 1169.
    const bool sloping = m_frontSoilSloping == 1;
    for (int id : kToeRows) ShowControl(id, sloping);
    ShowControl(2414, !sloping);
}

// The radio choice and the numbers travel both ways. The remaining texts are produced by this
// class, so a change to one of them shows up with the next UpdateData(false).
void CEmbedment_2020::DoDataExchange(fw::DataExchange& dx)
{
    fw::DDX_Radio(dx, 1168, m_frontSoilSloping);
    input::InputDialog::DoDataExchange(dx);
    fw::DDX_Text(dx, 2034, m_captionE);
    fw::DDX_Text(dx, 1457, m_unitE);
    fw::DDX_Text(dx, 1456, m_unitHs);
    fw::DDX_Text(dx, 1458, m_unitBs);
    fw::DDX_Text(dx, 1459, m_unitS);
    fw::DDX_Text(dx, 1475, m_unitE1);
    fw::DDX_Text(dx, 2664, m_ns);
    fw::DDX_Text(dx, 2665, m_bottomLength);
    fw::DDX_Text(dx, 2666, m_bOverH);
    fw::DDX_Text(dx, 2667, m_bOverB);
}

// Enter in a field moves the focus along the links set in the constructor, and the method ends
// there. When there was no move, the dialog still closes only if the focus is on OK, so Enter on
// another control stores nothing.
void CEmbedment_2020::OnOK()
{
    if (!UpdateData(true)) return;
    if (MoveAlongEnterChain()) return;
    if (GetFocusId() != fw::IDOK) return;
    StoreNumbers();
    theApp().m_frontSoilSloping = m_frontSoilSloping;
    EndDialog(fw::IDOK);
}

void CEmbedment_2020::OnDefault()
{
    // The choice between level and sloping ground is not among the defaults and stays as the user
    // has it.
    UpdateDataQuietly();
    double e = 0.0;
    // E is the wall height over 19, rounded to two decimals by way of the text: 6 m gives 0.32.
    // With Hd = H + E this is one twentieth of Hd, as for a level front in CEmbedment.
    fw::ParseNumber(fw::Format("%.2f", m_height / 19.0), e);
    m_e = e;
    m_hs = m_height;
    m_e1 = 0.0;
    // The bench is 2 m, converted to display units; the angle below it is in degrees and needs no
    // factor.
    m_bs = 2.0 * FactorOf(input::Quantity::Length);
    m_s = 20.0;
    UpdateData(false);
}

void CEmbedment_2020::OnTruncate()
{
    // A refused read ends the command before a value is changed. The angle s is left as it was
    // typed.
    if (!UpdateData(true)) return;
    m_e = input::Truncate3(m_e);
    m_hs = input::Truncate3(m_hs);
    m_e1 = input::Truncate3(m_e1);
    m_bs = input::Truncate3(m_bs);
    UpdateData(false);
}

void CEmbedment_2020::OnSoilHorizontal()
{
    // The typed fields are read before the rows change; when the read is refused, the rows stay as
    // they are.
    if (!ReadForRadio(1168, m_frontSoilSloping)) return;
    // Set before ShowRows, which decides by this value. Hs, bs and s are not cleared, so they are
    // still there when the user goes back to the sloping toe.
    m_frontSoilSloping = 0;
    ShowRows();
    UpdateData(false);
}

void CEmbedment_2020::OnSoilSloping()
{
    if (!ReadForRadio(1168, m_frontSoilSloping)) return;
    // Mirrors OnSoilHorizontal: the choice first, then the rows, then the values sent to the
    // controls that have just appeared.
    m_frontSoilSloping = 1;
    ShowRows();
    UpdateData(false);
}

// Which picture is drawn follows from the control that asks for it, not from m_frontSoilSloping;
// ShowRows has already hidden the other one.
void CEmbedment_2020::OnDrawSloping(fw::DC& dc, const fw::Rect& r) { DrawToe(dc, r, true); }
void CEmbedment_2020::OnDrawLevel(fw::DC& dc, const fw::Rect& r) { DrawToe(dc, r, false); }
void CEmbedment_2020::OnDrawBearing(fw::DC& dc, const fw::Rect& r) { DrawBearing(dc, r); }

// Hs is the only field of this dialog that enters Ns, so leaving it is the moment to calculate
// again. The value has to be read first and the new text sent back afterwards.
void CEmbedment_2020::OnKillfocusSlopeHeight()
{
    if (!UpdateData(true)) return;
    ComputeNs();
    UpdateData(false);
}
