/*
 * Shows the first terrain dialog, which asks for the number of strata, the extents MH and MV and
 * whether there is a phreatic surface, beside a schematic picture of those choices. The dialog
 * works in display units on its own members, and the design state is written in OnOK, after the
 * checks have passed. An MV too small for the wall is doubled together with MH until the wall fits
 * or the upper limit is passed. After storing, OnOK opens the editors of the chosen strata in turn
 * and then that of the water line, all with the wall outline taken when the dialog opened.
 */
#include "input/terrain/CTrrainInitialData.h"

#include "framework/gfx/DC.h"
#include "framework/ui/Control.h"
#include "framework/ui/DataExchange.h"
#include "input/terrain/CTerrain.h"
#include "input/terrain/CTerrainStratum.h"
#include "input/terrain/TerrainDrawing.h"
#include "messages/CPolicing.h"
#include "state/CQzApp.h"

namespace {

using enum fw::ControlKind;
using namespace fw::st;

// These statics have ids of their own because OnInitDialog changes their text or colour; the ones
// it leaves alone share -1.
constexpr int kUnitMH = 1456;
constexpr int kUnitMV = 1457;
constexpr int kUsedOnly = 2649;

const fw::ControlTemplate kControls[] = {
    {-1, Static, "Number of soil layers", {34, 6, 84, 8}},
    {CTrrainInitialData::kStrata, ComboBox, "", {120, 3, 30, 80}, DropList | TabStop},
    {-1, GroupBox, "For global stability analysis :", {7, 18, 216, 222}},
    {-1, Static, "Maximum relevant horizontal distance ,  MH", {13, 29, 144, 8}},
    {kUnitMH, Static, "[m]", {159, 29, 18, 8}},
    {CTrrainInitialData::kMH, Edit, "", {178, 27, 40, 12}},
    {-1, Static, "Maximum relevant vertical distance ,    MV", {13, 43, 144, 8}},
    {kUnitMV, Static, "[m]", {159, 43, 18, 8}},
    {CTrrainInitialData::kMV, Edit, "", {178, 41, 40, 12}},
    {CTrrainInitialData::kPhreatic, CheckBox, "Phreatic surface is specified", {68, 208, 110, 10}, Auto},
    {-1, Static,
     "(If checked, effective stress slope stability analysis is conducted;  otherwise, total stress analysis is "
     "performed)",
     {13, 220, 204, 16}, Center | Multiline},
    {kUsedOnly, Static,
     "Terrain, soil strata and water table are used only in the Global / Compound stability computations",
     {20, 242, 190, 16}, Center | Multiline},
    {CTrrainInitialData::kDefault, Button, "&Default", {7, 262, 50, 14}},
    {fw::IDOK, PictureButton, "NEXT", {113, 262, 50, 14}},
    {fw::IDCANCEL, Button, "&Cancel", {173, 262, 50, 14}},
    {input::kDialogIdLabel, Static, "IDD_TERRAIN_INITIALDATA", {20, 190, 110, 8}},
};
// The CenterOnOwner style is set beside the fixed position in the rectangle.
const fw::DialogTemplate kTemplate{247,
                                   "IDD_TERRAIN_INITIALDATA",
                                   " Initial  data  for  dimensioning",
                                   {100, 40, 230, 281},
                                   {"Arial", 8},
                                   kControls,
                                   fw::ds::SysMenu | fw::ds::CenterOnOwner};

// The schematic strata as fractions of the client area.
struct Fraction {
    // Here a runs from the left edge and b from the top, so a smaller b lies higher in the
    // picture.
    double a, b;
};
// In each row the first 11 points are the stratum's upper boundary from left to right; the last
// two, at b = 0.67, close the polygon along the common bottom. OnPaint's polygon helper takes
// exactly 13 points.
const Fraction kBands[5][13] = {
    {{0.10, 0.40}, {0.13, 0.40}, {0.25, 0.38}, {0.37, 0.36}, {0.40, 0.34}, {0.55, 0.32}, {0.59, 0.30}, {0.61, 0.28},
     {0.73, 0.26}, {0.85, 0.24}, {0.90, 0.22}, {0.90, 0.67}, {0.10, 0.67}},
    {{0.10, 0.47}, {0.18, 0.45}, {0.21, 0.43}, {0.31, 0.41}, {0.48, 0.39}, {0.50, 0.37}, {0.55, 0.35}, {0.68, 0.33},
     {0.74, 0.31}, {0.88, 0.29}, {0.90, 0.27}, {0.90, 0.67}, {0.10, 0.67}},
    {{0.10, 0.47}, {0.18, 0.45}, {0.21, 0.43}, {0.34, 0.46}, {0.42, 0.44}, {0.50, 0.42}, {0.58, 0.40}, {0.66, 0.38},
     {0.74, 0.36}, {0.82, 0.34}, {0.90, 0.32}, {0.90, 0.67}, {0.10, 0.67}},
    {{0.10, 0.50}, {0.18, 0.51}, {0.26, 0.50}, {0.34, 0.49}, {0.42, 0.47}, {0.50, 0.43}, {0.58, 0.43}, {0.66, 0.42},
     {0.74, 0.41}, {0.82, 0.38}, {0.90, 0.38}, {0.90, 0.67}, {0.10, 0.67}},
    {{0.10, 0.55}, {0.18, 0.55}, {0.26, 0.56}, {0.34, 0.56}, {0.42, 0.56}, {0.50, 0.52}, {0.58, 0.50}, {0.66, 0.48},
     {0.74, 0.46}, {0.82, 0.44}, {0.90, 0.42}, {0.90, 0.67}, {0.10, 0.67}},
};
// An open line with no closing points. The fourth point (0.34, 0.60) is also the tip of the water
// mark in OnPaint, so the two must be moved together.
const Fraction kWater[11] = {{0.10, 0.62}, {0.18, 0.62}, {0.26, 0.61}, {0.34, 0.60}, {0.42, 0.59}, {0.50, 0.57},
                             {0.58, 0.56}, {0.66, 0.54}, {0.74, 0.54}, {0.85, 0.52}, {0.90, 0.50}};
// Upper left corner of the numbered ellipse of each stratum, indexed by stratum number less one.
const Fraction kLabels[5] = {{0.13, 0.40}, {0.32, 0.41}, {0.20, 0.44}, {0.29, 0.50}, {0.15, 0.56}};

} // namespace

using On = fw::On<CTrrainInitialData>;
// The check box and the list share a handler that only asks for a repaint; the members catch up at
// the next UpdateData.
const fw::EventEntry CTrrainInitialData::kEvents[] = {
    On::Defaults(kDefault, &CTrrainInitialData::OnDefault),
    On::Command(kPhreatic, &CTrrainInitialData::OnChoiceChanged),
    On::SelChange(kStrata, &CTrrainInitialData::OnChoiceChanged),
    On::Paint(&CTrrainInitialData::OnPaint),
};

CTrrainInitialData::CTrrainInitialData() : input::InputDialog(kTemplate, kEvents)
{
    CQzApp& app = theApp();
    // One range in metres: an extent taken under SI stays when the project
    // goes over to Imperial, and the other way round.
    const double f = UnitFactorsFor(app.m_unitSystem).length;
    // Both limits are in display units, like m_mh and m_mv. EnlargedExtent compares with the same
    // upper limit as the edits, so an enlarged extent stays within what they take.
    m_leastExtentShown = fw::ShownValue(kMinExtent * f);
    m_mostExtentShown = fw::ShownValue(kMaxExtent * f);
    BindNumber(kMH, m_mh, input::Quantity::Length, &app.m_globalMaxHorzDistMH, m_leastExtentShown, m_mostExtentShown);
    BindNumber(kMV, m_mv, input::Quantity::Length, &app.m_globalMaxVertDistMV, m_leastExtentShown, m_mostExtentShown);
    m_phreatic = app.m_phreaticSpecified;
    // A zero-based index: 0 stands for one stratum, 4 for five.
    m_strataIndex = app.m_terrainLastLayer;
}

bool CTrrainInitialData::OnInitDialog()
{
    const CQzApp& app = theApp();
    m_lenFactor = UnitFactorsFor(app.m_unitSystem).length;
    // The outline comes back in display units, so ExtentHoldsWall scales the stored metres but not
    // the outline's figures.
    m_outline = InitialDataOutline(app, m_lenFactor);
    fw::Control* combo = GetDlgItem(kStrata);
    // The list is filled before the base class initialises the dialog, because an index can only
    // be selected once its entry exists.
    for (const char* item : {"1", "2", "3", "4", "5"}) combo->AddString(item);
    GetDlgItem(kUsedOnly)->SetTextColor(fw::RGB(0, 0, 255));
    SetEnterChain({kMH, kMV, kPhreatic, kStrata});
    const bool ok = input::InputDialog::OnInitDialog();
    SetDlgItemText(kUnitMH, UnitLabel(input::Quantity::Length));
    SetDlgItemText(kUnitMV, UnitLabel(input::Quantity::Length));
    return ok;
}

void CTrrainInitialData::DoDataExchange(fw::DataExchange& dx)
{
    input::InputDialog::DoDataExchange(dx);
    fw::DDX_Check(dx, kPhreatic, m_phreatic);
    fw::DDX_CBIndex(dx, kStrata, m_strataIndex);
}

fw::Rect CTrrainInitialData::PictureRect() const
{
    // The whole width: the MV dimension stands left of the strata and the
    // water's words run on past their right end; from the MV line down
    // to the MH dimension.
    const fw::Size c = GetClientSize();
    // The drawing reaches from b = 0.22 (top of the MV dimension) to 0.74 (ends of the MH ticks),
    // so this band leaves 0.02 to spare on both sides. Anything drawn outside it would not be
    // refreshed when a choice changes.
    return fw::Rect{0, fw::ToCoord(0.2 * c.cy), c.cx, fw::ToCoord(0.76 * c.cy)};
}

void CTrrainInitialData::RedrawPicture() { InvalidateRect(PictureRect(), true); }

void CTrrainInitialData::OnDefault()
{
    UpdateDataQuietly();
    m_strataIndex = 0;
    // An outline height of 6 gives MH = 60 and MV = 30.
    m_mh = 10.0 * m_outline.m_outlineHeight;
    m_mv = 5.0 * m_outline.m_outlineHeight;
    m_phreatic = 0;
    UpdateData(false);
    // OnPaint reads the list and the check box, not the members, so the repaint relies on
    // UpdateData(false) having set the controls.
    RedrawPicture();
}

void CTrrainInitialData::OnChoiceChanged() { RedrawPicture(); }

// Takes mv in display units and asks whether both the last point of the first stratum and the top
// of the wall with its slope stay within half of it; exactly half still passes. In metres, with
// toe level 0, height 6, embedment 0.5 and slope rise 1, the top is at 7.5: an mv of 15 passes, 14
// fails.
bool CTrrainInitialData::ExtentHoldsWall(double mv) const
{
    const CQzApp& app = theApp();
    const double f = m_lenFactor;
    const double half = mv / 2.0;
    if (f * app.m_stratum1Y[kTerrainPoints - 1] > half) return false;
    const WallOutline& o = m_outline;
    return !(f * app.m_terrainToeY + o.m_outlineHeight + f * app.m_embedment + o.m_outlineSlopeRise > half);
}

// Works on the caller's variables, which are changed even when it returns false; a caller that
// only wants the answer passes copies. With height 6, a needed half of 7.5, mh = 5 and mv = 8, the
// first pass sets both to 12 (half 6, too small) and the second to 24, which fits.
bool CTrrainInitialData::EnlargedExtent(double& mh, double& mv) const
{
    const double h = m_outline.m_outlineHeight;
    while (!ExtentHoldsWall(mv)) {
        const double wasH = mh, wasV = mv;
        if (h > mh) {
            mh = mv = 2.0 * h;
        } else {
            mh *= 2.0;
            mv *= 2.0;
        }
        // Ends the loop when doubling changes nothing, as with extents of zero, which would
        // otherwise repeat forever. Either extent passing the upper limit also ends it.
        const bool grew = mh > wasH || mv > wasV;
        if (!grew || mh > m_mostExtentShown || mv > m_mostExtentShown) return false;
    }
    return true;
}

void CTrrainInitialData::EnlargeExtent()
{
    // Doubled until the wall fits; the user is told once.
    ShowMessage([](CPolicing& p) { p.SetError327(); });
    // The result is not looked at, because OkChecks has already tried the same search on copies
    // and refused the input if it failed.
    EnlargedExtent(m_mh, m_mv);
    UpdateData(false);
}

// No extent within the edits' range holds the wall: nothing is stored and
// the user corrects the input.
std::vector<input::OkCheck> CTrrainInitialData::OkChecks()
{
    // The test is true when the input must be refused. It searches on copies, so asking leaves
    // m_mh and m_mv as typed. An MV that is too small but can be enlarged passes here and is dealt
    // with in OnOK.
    return {{[this] {
                 double mh = m_mh, mv = m_mv;
                 return !ExtentHoldsWall(m_mv) && !EnlargedExtent(mh, mv);
             },
             [](CPolicing& p) { p.SetError327(); }, 0, kMV}};
}

void CTrrainInitialData::OnOK()
{
    const bool read = UpdateData(true);
    if (!read) return;
    // Only with the focus on the NEXT button does OK store and close; from any other control it
    // moves the focus along the Enter chain.
    if (GetFocusId() == fw::IDOK) {
        if (!PassesChecks()) {
            RepaintTerrainWindow();
            return;
        }
        // Has to come before StoreNumbers, so that the enlarged extents are the ones stored.
        if (!ExtentHoldsWall(m_mv)) EnlargeExtent();
        CQzApp& app = theApp();
        app.m_terrainLastLayer = m_strataIndex;
        StoreNumbers();
        app.m_phreaticSpecified = m_phreatic;
        EndDialog(fw::IDOK);
        // The editors run from inside this handler, after the state is stored, so they open on the
        // new choices.
        RunEditors();
        UpdateData(false);
    } else {
        MoveAlongEnterChain();
    }
    RepaintTerrainWindow();
}

void CTrrainInitialData::RunEditors()
{
    // Index 2 opens editors 1, 2 and 3. Their results are not looked at, so the next one opens
    // even after a Cancel.
    for (int stratum = 1; stratum <= 5; ++stratum)
        if (m_strataIndex >= stratum - 1) RunTerrainEditor(stratum, m_outline);
    if (m_phreatic == 1) RunTerrainEditor(0, m_outline);
}

void CTrrainInitialData::RepaintTerrainWindow()
{
    // The pointer is null when there is no terrain window, and then nothing is repainted.
    if (CTerrain* terrain = theApp().m_pTerrainWnd) terrain->Invalidate(true);
}

void CTrrainInitialData::OnPaint(fw::DC& dc)
{
    const fw::Size c = GetClientSize();
    m_clientWidth = c.cx;
    m_clientHeight = c.cy;
    // The choices on screen, not the numbers still being typed.
    const int strata = GetDlgItem(kStrata)->GetCurSel() + 1;
    const bool water = IsDlgButtonChecked(kPhreatic) == fw::BST_CHECKED;
    const double w = c.cx;
    const double h = c.cy;
    // Turns fractions into client pixels: in a 400 by 500 client area (0.10, 0.40) becomes (40,
    // 200).
    auto P = [&](double a, double b) { return fw::Pt(a * w, b * h); };

    const fw::Pen savedPen = dc.CurrentPen();
    const fw::Brush savedBrush = dc.CurrentBrush();
    dc.SelectFont(dc.PointFont(80, "MS Sans Serif"));
    // Opaque text paints its own background, so the MV and MH captions, written after their
    // dimension lines, leave a gap in them.
    dc.SetBkMode(fw::BkMode::Opaque);
    const fw::Pen black{fw::PenStyle::Solid, 1, fw::kBlack};
    const fw::Pen red{fw::PenStyle::Solid, 1, fw::RGB(255, 0, 0)};

    auto polygon = [&](const Fraction (&f)[13], fw::Color fill) {
        fw::Point p[13];
        for (int i = 0; i < 13; ++i) p[i] = P(f[i].a, f[i].b);
        dc.SelectPen(black);
        dc.SelectBrush(fw::Brush::SolidBrush(fill));
        dc.Polygon(p);
    };
    // For stratum 1 the ellipse runs from (0.13, 0.40) to (0.19, 0.45) and the figure starts at
    // (0.155, 0.41).
    auto label = [&](int n) {
        const Fraction at = kLabels[n - 1];
        dc.SelectPen(black);
        dc.SelectBrush(fw::Brush::StockWhite());
        const fw::Point tl = P(at.a, at.b);
        const fw::Point br = P(at.a + 0.06, at.b + 0.05);
        dc.Ellipse(tl.x, tl.y, br.x, br.y);
        dc.SetTextColor(fw::kBlack);
        dc.SetBkColor(fw::kWhite);
        const fw::Point t = P(at.a + 0.025, at.b + 0.01);
        dc.TextOut(t.x, t.y, std::to_string(n));
    };
    auto line = [&](double a1, double b1, double a2, double b2) {
        dc.MoveTo(P(a1, b1));
        dc.LineTo(P(a2, b2));
    };
    auto text = [&](double a, double b, const char* s, fw::Color colour, fw::Color back) {
        dc.SetTextColor(colour);
        dc.SetBkColor(back);
        const fw::Point p = P(a, b);
        dc.TextOut(p.x, p.y, s);
    };

    polygon(kBands[0], StratumColor(1));
    label(1);
    // MV and MH dimensions.
    dc.SelectPen(red);
    line(0.05, 0.22, 0.75, 0.22);
    line(0.07, 0.22, 0.07, 0.67);
    line(0.06, 0.24, 0.07, 0.22);
    line(0.07, 0.22, 0.08, 0.24);
    line(0.06, 0.65, 0.07, 0.67);
    line(0.07, 0.67, 0.08, 0.65);
    line(0.05, 0.67, 0.09, 0.67);
    text(0.05, 0.37, "MV", fw::kTextRed, input::kInputGrey);
    dc.SelectPen(red);
    line(0.10, 0.69, 0.10, 0.74);
    line(0.90, 0.69, 0.90, 0.74);
    line(0.10, 0.72, 0.90, 0.72);
    line(0.12, 0.71, 0.10, 0.72);
    line(0.10, 0.72, 0.12, 0.73);
    line(0.88, 0.71, 0.90, 0.72);
    line(0.90, 0.72, 0.88, 0.73);
    text(0.47, 0.705, " MH ", fw::kTextRed, input::kInputGrey);
    // The toe.
    text(0.15, 0.25, "Intersection of wall face with", fw::kTextRed, input::kInputGrey);
    text(0.15, 0.28, "soil surface (toe).", fw::kTextRed, input::kInputGrey);
    dc.SelectPen(red);
    line(0.38, 0.309, 0.45, 0.325);
    line(0.43, 0.315, 0.45, 0.325);
    line(0.45, 0.325, 0.43, 0.325);
    dc.SelectPen(black);
    dc.SelectBrush(fw::Brush::SolidBrush(fw::kBlack));
    {
        const fw::Point tl = P(0.45, 0.325);
        const fw::Point br = P(0.48, 0.347);
        dc.Ellipse(tl.x, tl.y, br.x, br.y);
    }
    // All five bands are painted whatever the choice; the count decides only which get a number.
    // The order matters: every band reaches down to 0.67, so each one covers the lower part of
    // those before it.
    for (int n = 2; n <= 5; ++n) {
        polygon(kBands[n - 1], StratumColor(n));
        if (strata >= n) label(n);
    }
    // Drawn after the last band, which would otherwise cover the line.
    if (water) {
        fw::Point p[11];
        for (int i = 0; i < 11; ++i) p[i] = P(kWater[i].a, kWater[i].b);
        dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 2, kWaterBlue});
        dc.Polyline(p);
        const fw::Point mark[] = {P(0.34, 0.60), P(0.31, 0.57), P(0.37, 0.57)};
        dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, kWaterBlue});
        dc.SelectBrush(fw::Brush::SolidBrush(kWaterBlue));
        dc.Polygon(mark);
        text(0.25, 0.62, "Water will be considered in stability calculations", fw::RGB(0, 0, 128),
             fw::RGB(213, 213, 213));
    }
    dc.SelectPen(savedPen);
    dc.SelectBrush(savedBrush);
}
