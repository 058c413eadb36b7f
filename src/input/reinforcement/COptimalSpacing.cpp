/*
 * Edits the limits for a search of layer spacings and draws a sketch of what they mean. The three
 * lengths are bound to application fields in the constructor, edited in display units, checked by
 * OkChecks and written back by StoreNumbers only when OnOK gets past every earlier test. Callers
 * should enter through Run, since it is Run and not OnOK that opens the follow-up dialog for the
 * design method.
 */
#include "input/reinforcement/COptimalSpacing.h"

#include "framework/gfx/DC.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/Ids.h"
#include "input/common/InputRounding.h"
#include "input/reinforcement/CGeogridSpace.h"
#include "input/reinforcement/DesignHeight.h"
#include "messages/CPolicing.h"
#include "state/CQzApp.h"

#include <algorithm>

namespace {

using enum fw::ControlKind;
using namespace fw::st;
using C = COptimalSpacing;

// The "[m]" texts are only initial ones: OnInitDialog puts the current unit label in their place
// through m_units.
const fw::ControlTemplate kControls[] = {
    {1510, Static, "Maximum allowable spacing between layers,  D-max", {10, 12, 200, 8}},
    {C::IDC_DMAX_UNIT, Static, "[m]", {212, 12, 24, 8}},
    {C::IDC_DMAX, Edit, "", {238, 10, 50, 12}},
    {1511, Static, "Minimum allowable spacing between layers,  D-min", {10, 30, 200, 8}},
    {C::IDC_DMIN_UNIT, Static, "[m]", {212, 30, 24, 8}},
    {C::IDC_DMIN, Edit, "", {238, 28, 50, 12}},
    {1512, Static, "Height of bottom layer above the top of leveling pad,  D1", {10, 48, 200, 8}},
    {C::IDC_D1_UNIT, Static, "[m]", {212, 48, 24, 8}},
    {C::IDC_D1, Edit, "", {238, 46, 50, 12}},
    {C::IDC_PICTURE, Custom, "", {300, 8, 90, 110}},
    {1514, GroupBox, "", {6, 122, 384, 80}},
    {1515, Static,
     "Notes:\n   (1)      KOLV will vary spacing between D-min and D-max, in increments \n              of  D-min, "
     "until maximum utilization of the specified strength of the\n              reinforcement  is achieved.  It is "
     "practical to specify  D-min  as the",
     {12, 130, 372, 34}, Multiline},
    {1516, Static,
     "thickness of soil layer lift after compaction.   Also,  elevation of connections to facing needs to be "
     "considered when selecting D-min, D-max and  D1.",
     {42, 164, 342, 18}, Multiline},
    {1517, Static, "(2)     Optimization of spacings is based on static (not seismic) conditions.", {24, 188, 360, 10}},
    {C::IDC_TRUNCATE, PictureButton, "TRUNCATE", {10, 70, 60, 20}},
    {C::IDC_DEFAULT, Button, "&Default", {10, 98, 56, 16}},
    {fw::IDOK, DefButton, "&OK", {110, 98, 56, 16}},
    {fw::IDCANCEL, Button, "&Cancel", {174, 98, 56, 16}},
    {input::kDialogIdLabel, Static, "IDD_OPTIMAL_SPACING", {10, 206, 120, 8}},
};
const fw::DialogTemplate kTemplate{1607, "IDD_OPTIMAL_SPACING", "  Optimal  vertical  spacing", {0, 0, 396, 218}, {},
                                   kControls};

} // namespace

using On = fw::On<COptimalSpacing>;
const fw::EventEntry COptimalSpacing::kEvents[] = {
    On::Defaults(IDC_DEFAULT, &COptimalSpacing::OnDefault),
    On::Command(IDC_TRUNCATE, &COptimalSpacing::OnTruncate),
    On::DrawItem(IDC_PICTURE, &COptimalSpacing::OnDrawPicture),
};

COptimalSpacing::COptimalSpacing() : input::InputDialog(kTemplate, kEvents)
{
    CQzApp& app = theApp();
    // Each call ties an edit box to its member and application field, with the limits 0 and 100.
    // The base class then handles these boxes in DoDataExchange and StoreNumbers, so a new length
    // needs a binding here rather than code in both places.
    BindNumber(IDC_DMAX, m_dmax, input::Quantity::Length, &app.m_optimalSpacingDmax, 0.0, 100.0);
    BindNumber(IDC_DMIN, m_dmin, input::Quantity::Length, &app.m_optimalSpacingDmin, 0.0, 100.0);
    BindNumber(IDC_D1, m_d1, input::Quantity::Length, &app.m_optimalSpacingD1, 0.0, 100.0);
    SetEnterChain({IDC_DMAX, IDC_DMIN, IDC_D1});
}

int COptimalSpacing::Run()
{
    const int result = DoModal();
    // Any result other than OK ends the sequence without the second dialog.
    if (result != fw::IDOK) return result;
    if (IsLrfdMethod(theApp().m_designMethod)) {
        CGeogridSpace_LRFD dlg;
        dlg.DoModal();
    } else {
        CGeogridSpace dlg;
        dlg.DoModal();
    }
    // The caller gets the result of the first dialog; how the second one was closed is not passed
    // on.
    return result;
}

bool COptimalSpacing::OnInitDialog()
{
    const bool ok = input::InputDialog::OnInitDialog();
    // Taken once at opening and in display units, so that OkChecks can compare it directly with
    // D-max.
    m_designHeightDisp = input::DesignHeight(theApp(), input::kDegreesToRadiansGeosynthetic, FactorOf(input::Quantity::Length));
    for (std::string& u : m_units) u = UnitLabel(input::Quantity::Length);
    // Needed after the labels are set, as the exchange is what carries m_units to the screen.
    UpdateData(false);
    return ok;
}

void COptimalSpacing::DoDataExchange(fw::DataExchange& dx)
{
    // The base call exchanges the three bound lengths; only the unit labels are left to do here.
    input::InputDialog::DoDataExchange(dx);
    fw::DDX_Text(dx, IDC_DMAX_UNIT, m_units[0]);
    fw::DDX_Text(dx, IDC_DMIN_UNIT, m_units[1]);
    fw::DDX_Text(dx, IDC_D1_UNIT, m_units[2]);
}

// The conditions read the members through this when they are run, so UpdateData(true) has to come
// first. lambda is captured by value because it is a local that is gone by then. In feet the limit
// is about 0.167, so a D-min of 0.15 is reported and 0.2 is not. D-max is also reported when it
// equals the design height: 6.0 against a height of 6.0 fails.
std::vector<input::OkCheck> COptimalSpacing::OkChecks()
{
    // The least spacing: 0.05 m, or 1/6 ft (two inches).
    const double lambda = Imperial() ? 1.0 / 6.0 : 0.05;
    // Each check of one spacing puts the keys in it; D-min above D-max
    // names neither.
    return {
        {[this] { return m_dmax < m_dmin; }, [](CPolicing& p) { p.SetError304(); }},
        {[this, lambda] { return m_dmax < lambda; }, [](CPolicing& p) { p.SetError302(); }, 0, IDC_DMAX},
        {[this, lambda] { return m_dmin < lambda; }, [](CPolicing& p) { p.SetError305(); }, 0, IDC_DMIN},
        {[this] { return m_dmax >= m_designHeightDisp; }, [](CPolicing& p) { p.SetError308(); }, 0, IDC_DMAX},
        {[this] { return m_d1 < 0.0; }, [](CPolicing& p) { p.SetError306(); }, CPolicing::POLICING_CONFLICT, IDC_D1},
    };
}

void COptimalSpacing::OnOK()
{
    // The steps are ordered: the members must be fresh before the checks, and the checks must pass
    // before anything is stored.
    if (!UpdateData(true)) return;
    // Enter in a length box moves to the next box instead of closing the dialog.
    if (MoveAlongEnterChain()) return;
    // Only with the focus on the OK button does the dialog go on to check and close.
    if (GetFocusId() != fw::IDOK) return;
    if (!PassesChecks()) return;
    StoreNumbers();
    EndDialog(fw::IDOK);
}

void COptimalSpacing::OnDefault()
{
    // The outcome is not tested, so bad text in a box doesn't prevent a reset.
    UpdateDataQuietly();
    const double f = FactorOf(input::Quantity::Length);
    m_d1 = 0.0;
    // The defaults are metric and scaled to the display unit: with 3.28084 ft per metre, 0.3 m
    // becomes about 0.984 and 0.6 m about 1.969.
    m_dmin = 0.3 * f;
    m_dmax = 0.6 * f;
    UpdateData(false);
}

void COptimalSpacing::OnTruncate()
{
    // If one entry is refused, none of the three is truncated.
    if (!UpdateData(true)) return;
    m_d1 = input::Truncate3(m_d1);
    m_dmax = input::Truncate3(m_dmax);
    m_dmin = input::Truncate3(m_dmin);
    UpdateData(false);
}

// A wall face with its layers: D-max between two upper layers, D-min
// between two lower ones, D1 from the leveling pad to the bottom layer.
void COptimalSpacing::OnDrawPicture(fw::DC& dc, const fw::Rect& r)
{
    // Clears the whole area first, as the lines and the transparent text below paint no
    // background.
    dc.FillSolidRect(r, fw::kWhite);
    const int w = r.Width(), h = r.Height();
    // All positions are fractions of the rectangle, so the sketch scales with the control. The
    // face stands a quarter of the width in, and the base an eighth of the height above the
    // bottom.
    const int face = r.left + w / 4;
    const int base = r.bottom - h / 8;
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 2, fw::kBlack});
    dc.MoveTo(face, r.top + h / 12);
    dc.LineTo(face, base);
    dc.LineTo(r.right - 4, base);
    // Layers: wider spacing above, closer below.
    const int layers[] = {base - h * 12 / 100, base - h * 27 / 100, base - h * 42 / 100, base - h * 62 / 100,
                          base - h * 82 / 100};
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, fw::RGB(0, 0, 160)});
    // Index 0 is the lowest layer. The heights above the base are 12, 27, 42, 62 and 82 percent of
    // h, which gives gaps of 15 percent below and 20 percent above.
    for (int y : layers) {
        dc.MoveTo(face, y);
        dc.LineTo(r.right - 10, y);
    }
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, fw::RGB(160, 0, 0)});
    dc.SetBkMode(fw::BkMode::Transparent);
    dc.SetTextColor(fw::RGB(160, 0, 0));
    // A negative height asks for character height rather than cell height. The floor of 9 keeps
    // small sketches legible: h = 110 gives 7, raised to 9, while h = 240 gives 17.
    dc.SelectFont(fw::Font{"Arial", -std::max(9, h / 14)});
    const int x = r.left + w * 3 / 5;
    auto dimension = [&](int y1, int y2, const char* label) {
        dc.MoveTo(x, y1);
        dc.LineTo(x, y2);
        // TextOut places the top of the text, so lifting it by h / 28, half the font height of h /
        // 14, centres the label on the line.
        dc.TextOut(x + 4, (y1 + y2) / 2 - h / 28, label);
    };
    // The indices must follow the order of layers: 4 and 3 are the top pair, 1 and 0 the bottom
    // pair.
    dimension(layers[4], layers[3], "D-max");
    dimension(layers[1], layers[0], "D-min");
    dimension(layers[0], base, "D1");
}
