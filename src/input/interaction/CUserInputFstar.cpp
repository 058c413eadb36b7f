// Dialog IDD_USER_INPUT_FSTAR: experimental F* (or Ci) per layer.

#include "input/interaction/CUserInputFstar.h"

#include "framework/core/Format.h"
#include "framework/gfx/DC.h"
#include "framework/grid/CSpread_7065.h"
#include "framework/grid/Grid.h"
#include "framework/ui/Control.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/Events.h"
#include "framework/ui/Ids.h"
#include "framework/ui/MessageBox.h"
#include "messages/CPolicing.h"
#include "state/CQzApp.h"
#include "state/Codes.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

namespace {

namespace layout {
using enum fw::ControlKind;
using namespace fw::st;
// The paragraph above the table is nine static controls, one per text line, stepping 8 units from
// y 6 to 70, so rewording it means breaking the lines again by hand. The table ends at x 222 of
// 456; the space to its right stays free because OnPaint draws the graph there, its axis starting
// at 0.6 of the width.
const fw::ControlTemplate kControls[] = {
    {2390, Static, "This option may be used when experimental evidence indicates that F* is dependent on embedment ",
     {8, 6, 440, 8}},
    {2391, Static, "overburden pressure. It bypasses AASHTO default values and thus might be less conservative. ",
     {8, 14, 440, 8}},
    {2392, Static,
     "Specified values should be carefully considered based on experimental verification.  Values depend ",
     {8, 22, 440, 8}},
    {2393, Static,
     "on backfill properties such as gradation and relative density.  If laboratory study is conducted to ",
     {8, 30, 440, 8}},
    {2394, Static,
     "establish F* values, the testing technique should faithfully simulate field conditions such as similar ",
     {8, 38, 440, 8}},
    {2395, Static,
     "boundary effects and similar type of soil.   User specified F* values could have significant economic ",
     {8, 46, 440, 8}},
    {2396, Static,
     "impact when Rc<<1.0 (e.g., metallic strips and or polyester straps), allowing for shorter pullout ",
     {8, 54, 440, 8}},
    {2397, Static,
     "resistive length of upper layers; i.e., possibly shorter reinforcement and less volume of select",
     {8, 62, 440, 8}},
    {2398, Static, "reinforced soil. ", {8, 70, 440, 8}},
    {CUserInputFstar::kGrid, GridControl, "", {8, 84, 214, 170}},
    {CUserInputFstar::kFormulaText, Static, "F* = Ci \u00b7 tan \u03c6", {30, 260, 70, 10}},
    {CUserInputFstar::kArrow, Static, "\u2191", {150, 258, 10, 12}},
    {CUserInputFstar::kDefault, Button, "DEFAULT", {8, 278, 50, 14}},
    {fw::IDOK, DefButton, "OK", {330, 278, 50, 14}},
    {fw::IDCANCEL, Button, "Cancel", {388, 278, 50, 14}},
    {2346, Static, "IDD_USER_INPUT_FSTAR", {64, 282, 120, 8}},
};
const fw::DialogTemplate kTemplate{2212, "IDD_USER_INPUT_FSTAR", "User Specified Experimental Values of F*",
                                   {0, 0, 456, 298}, {"MS Sans Serif", 8}, kControls};
} // namespace layout

constexpr fw::Color kOddRows = fw::RGB(164, 209, 255);
constexpr fw::Color kEvenRows = fw::RGB(217, 236, 255);
constexpr fw::Color kGreyText = fw::RGB(100, 100, 100);
constexpr fw::Color kBrown = fw::RGB(155, 100, 65);
constexpr fw::Color kViolet = fw::RGB(128, 0, 255);
constexpr fw::Color kBlue = fw::RGB(0, 0, 255);
constexpr double kNoLayer = 100000.0; // elevations above this mark a slot without a layer
// What the table takes (Error No.150), and what it shows 1.00 for.
constexpr double kLeastFstar = 0.1, kMostFstar = 1000.0;
// Written as !(v > 0.0) so that NaN counts as no value too. A small positive number is not
// replaced: 0.05 shows as 0.050 and is left to the range check, while 1000 itself still shows as a
// number.
bool ShownAsDefault(double v) { return v > kMostFstar || !(v > 0.0); }

int I(double v) { return fw::ToCoord(v); }

} // namespace

// Places the graph by proportion of the client area: with W = 1000 and Hc = 600 the origin is at
// (600, 504) and both axes are 300 long, so the top of the wall lies at y = 204. The arrays behind
// g must hold layerCount entries, all in the same length unit as wallHeight and embedment.
void DrawUserFstarGraph(fw::DC& dc, const UserFstarGraph& g)
{
    const double W = g.width, Hc = g.height;
    const double x0 = 0.6 * W, y0 = 0.84 * Hc, w = 0.3 * W, h = 0.5 * Hc;
    const int n = std::clamp(g.layerCount, 0, 100);
    // Paired with RestoreDC at the end, which gives the caller back its font, pen and colours
    // while the local font still exists. An early return added between the two would break that.
    const int saved = dc.SaveDC();
    fw::Font font = dc.PointFont(80, "MS Sans Serif");
    dc.SelectFont(font);
    dc.SetBkMode(fw::BkMode::Opaque);
    dc.SetBkColor(input::kInputGrey);

    // The largest value sets the horizontal scale. It is taken over all n slots, those without a
    // layer included, and a NaN is passed over because std::max keeps its first argument when the
    // comparison fails.
    double fmax = 0.0;
    for (int i = 0; i < n; ++i) fmax = std::max(fmax, g.value[i]);

    dc.SetTextColor(fw::kBlack);
    dc.TextOut(I(x0 + 0.2 * w), I(y0 + 0.1 * h), "User input F*");
    dc.TextOut(I(x0 - 0.2 * w), I(y0 - h - 15), "Layer #");
    dc.SetTextColor(fw::ReadableOn(kBrown, input::kInputGrey)); // the lines brown, their names darker
    dc.TextOut(I(x0 + 0.6 * w), I(y0 - h - 15), "Top of wall elevation");
    dc.TextOut(I(x0 + 0.6 * w), I(y0 + 5), "Toe elevation");

    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, fw::kBlack});
    dc.MoveTo(I(x0), I(y0));
    dc.LineTo(I(x0), I(y0 - h));
    dc.MoveTo(I(x0), I(y0));
    dc.LineTo(I(x0 + w), I(y0));
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, kBrown});
    dc.MoveTo(I(x0), I(y0 - h));
    dc.LineTo(I(x0 + w), I(y0 - h));

    // Elevations count from the toe, so embedment plus wall height spans the whole vertical axis.
    // With a total of 6 and h = 300, a layer at 3 is drawn 150 above the base line. A total of
    // zero or less gives scale 0 instead of a division by zero, and every layer then falls on the
    // base line.
    const double total = g.embedment + g.wallHeight;
    const double sy = total > 0.0 ? h / total : 0.0;
    // The added 0.1 keeps the divisor above zero when all values are 0, and the longest line short
    // of the axis end: fmax = 1.0 with w = 300 gives a line of about 273.
    const double sx = w / (fmax + 0.1);
    std::vector<fw::Point> line;
    dc.SetTextColor(fw::kBlack);
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, kViolet});
    for (int i = 0; i < n; ++i) {
        // A slot without a layer has no place in the graph.
        if (!(g.elevation[i] < kNoLayer)) continue;
        // Screen y grows downward, hence the subtraction.
        const double yi = y0 - g.elevation[i] * sy;
        const double xi = g.value[i] * sx;
        dc.MoveTo(I(x0), I(yi));
        dc.LineTo(I(x0 + xi), I(yi));
        dc.TextOut(I(x0 - 0.15 * w), I(yi - 5), fw::Format("%d", i + 1));
        line.push_back({I(x0 + xi), I(yi)});
    }
    // Drawn after the layer lines so that the curve through their ends lies on top of them. A
    // single layer has no curve, only its own line.
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 2, kBlue});
    if (line.size() > 1) dc.Polyline(line);
    dc.RestoreDC(saved);
}

using On = fw::On<CUserInputFstar>;
const fw::EventEntry CUserInputFstar::kEvents[] = {
    On::Defaults(kDefault, &CUserInputFstar::OnDefault),
    On::Paint(&CUserInputFstar::OnPaint),
};

// Takes copies of the design state, so editing touches nothing but this dialog until OnOK. Lengths
// are copied unscaled, since the unit factor is only settled in OnInitDialog. All 100 slots are
// copied, not just those that hold layers.
CUserInputFstar::CUserInputFstar(fw::Window* parent) : input::InputDialog(layout::kTemplate, kEvents, parent)
{
    const CQzApp& app = theApp();
    const bool geosynthetic = !IsMetalReinforcement(app.m_reinforcementKind);
    const double* elevation = geosynthetic ? app.m_geoLayerElevationAnl : app.m_metalLayerElevationAnl;
    const double* length = geosynthetic ? app.m_geoLayerLengthAnl : app.m_metalLayerLengthAnl;
    for (int i = 0; i < 100; ++i) {
        m_layerElevation[i] = elevation[i];
        m_layerLength[i] = length[i];
        m_layerFstar[i] = app.m_layerUserFstar[i];
    }
    m_layerCount = std::clamp(geosynthetic ? app.m_geoLayerCountAnl : app.m_metalLayerCountAnl, 0, 100);
    m_rowCount = m_layerCount;
}

CUserInputFstar::~CUserInputFstar() = default;

// Both codes must match, because the structure kind counts only under complex geometry. In this
// case one reinforcement length holds for all layers and replaces the lengths of the layout.
bool CUserInputFstar::IsBackToBack() const
{
    const CQzApp& app = theApp();
    return app.m_geometryKind == GEOMETRY_COMPLEX && app.m_structureKind == STRUCTURE_BACK_TO_BACK;
}

// Relies on m_lengthFactor, so before OnInitDialog has run the result is still in the unit of the
// design state. A complex structure of a kind not listed falls back to the simple wall height.
double CUserInputFstar::WallHeight() const
{
    const CQzApp& app = theApp();
    double h = app.m_wallHeight;
    if (app.m_geometryKind == GEOMETRY_COMPLEX) {
        switch (app.m_structureKind) {
        case STRUCTURE_BRIDGE_ABUTMENT: h = app.m_abutH; break;
        case STRUCTURE_SUPERIMPOSED:
            // Both heights plus the rise of the slope over m_superOffset, capped at
            // m_superBackslopeRise2: with heights 3 and 2, an offset of 2 at 45 degrees and a cap
            // of 1.5, the slope would rise 2 but counts 1.5, giving 6.5.
            h = app.m_superH1 + app.m_superH2 +
                std::min(app.m_superOffset * std::tan(app.m_superBackslope2 * kDegToRad), app.m_superBackslopeRise2);
            break;
        case STRUCTURE_TRAPEZOIDAL: h = app.m_trapH; break;
        case STRUCTURE_BACK_TO_BACK: h = app.m_b2bH; break;
        default: break;
        }
    }
    return h * m_lengthFactor;
}

// The order matters: the factor is settled first, then the lengths are scaled, and SetUpGrid comes
// last because it prints the scaled values and uses the factor itself.
bool CUserInputFstar::OnInitDialog()
{
    const CQzApp& app = theApp();
    m_imperial = app.m_unitSystem == UNITS_IMPERIAL ? 1 : 0;
    m_lengthFactor = m_imperial ? 3.28084 : 1.0;
    for (int i = 0; i < 100; ++i) {
        // Scaled in place, so this must run once per dialog object; a second pass would multiply
        // feet by 3.28084 again.
        m_layerElevation[i] *= m_lengthFactor;
        m_layerLength[i] *= m_lengthFactor;
    }
    m_layerCount = m_rowCount = std::clamp(m_layerCount, 0, 100);
    const bool metal = IsMetalReinforcement(app.m_reinforcementKind);
    ShowControl(kFormulaText, !metal);
    const bool shown = input::InputDialog::OnInitDialog();
    SetUpGrid();
    return shown;
}

// The table works through a current cell: SetCol and SetRow choose it and the calls after them act
// on it. Code that moves it must choose its cell again before writing.
void CUserInputFstar::SetUpGrid()
{
    fw::Control* grid = GetDlgItem(kGrid);
    // Without a grid m_spread stays null, which is why the handlers and ReadValues test it before
    // use.
    if (!grid || !grid->GetGrid()) return;
    m_spread = std::make_unique<CSpread_7065>(*grid->GetGrid());
    CSpread_7065& sp = *m_spread;
    const CQzApp& app = theApp();
    // The five heading rows are numbered -1000 to -996. The spans take column, row, columns, rows:
    // the back-to-back note fills -1000 and -999, the names start at -998, and the units stand in
    // -996 under columns 1 and 2 only, as the third heading reaches down through that row.
    sp.SetColHeaderRows(5);
    sp.SetColWidth(1, 8);
    sp.SetColWidth(2, 8);
    // Wide enough for "Experimental Value Ci" on one line of its heading.
    sp.SetColWidth(3, 19);
    sp.AddCellSpan(0, -1000, 1, 5);
    sp.AddCellSpan(1, -1000, 3, 2);
    sp.AddCellSpan(1, -998, 1, 2);
    sp.AddCellSpan(2, -998, 1, 2);
    sp.AddCellSpan(3, -998, 1, 3);
    auto header = [&sp](long col, long row, const std::string& text) {
        sp.SetCol(col);
        sp.SetRow(row);
        sp.SetText(text);
    };
    sp.SetCol(0);
    sp.SetRow(-1000);
    sp.SetProp373(3);
    sp.SetText("LAYER #");
    if (IsBackToBack())
        header(1, -1000, "Length is specified in the screen of Back-to-Back Walls (Complex Structures)");
    switch (app.m_reinforcementKind) {
    case REINF_GEOGRID:
        header(1, -998, "Geogrid Height");
        header(2, -998, "Geogrid Length");
        header(3, -998, "Experimental Value Ci\nF*=Ci*Tan(phi)");
        break;
    case REINF_GEOTEXTILE:
        header(1, -998, "Geotextile Height");
        header(2, -998, "Geotextile Length");
        header(3, -998, "Experimental Value Ci\nF*=Ci*tan(phi)");
        break;
    default:
        header(1, -998, "Height");
        header(2, -998, "Length");
        header(3, -998, "Experimental Value F*");
        break;
    }
    for (long col : {1L, 2L, 3L}) {
        sp.SetCol(col);
        sp.SetRow(-998);
        sp.SetProp373(3);
    }
    header(1, -996, m_imperial ? "[ft.]" : "[m]");
    header(2, -996, m_imperial ? "[ft.]" : "[m]");
    sp.SetProp203(3);
    sp.SetProp204(12);
    sp.SetOddEvenRowColor(kOddRows, fw::kBlack, kEvenRows, fw::kBlack);

    const int n0 = m_layerCount;
    for (int r = 1; r <= n0; ++r) {
        const int i = r - 1;
        // The state's length is unscaled, so it is multiplied here, unlike m_layerLength, which
        // OnInitDialog has already converted.
        if (IsBackToBack()) m_layerLength[i] = app.m_b2bReinfLength * m_lengthFactor;
        // A slot without a layer keeps its row with height and length blank, so that row r still
        // belongs to index r - 1.
        const bool layer = m_layerElevation[i] <= kNoLayer;
        const double v = m_layerFstar[i];
        const std::string cells[3] = {layer ? fw::Format("%.2f", m_layerElevation[i]) : std::string(),
                                      layer ? fw::Format("%.2f", m_layerLength[i]) : std::string(),
                                      ShownAsDefault(v) ? std::string("1.00") : fw::Format("%.3f", v)};
        for (int col = 1; col <= 3; ++col) {
            sp.SetCol(col);
            sp.SetRow(r);
            sp.SetTypeHAlign(2);
            sp.SetValue(cells[col - 1]);
        }
        // A value shown to three decimals is stored as it was until the user types over it.
        if (!ShownAsDefault(v)) sp.Grid().SetCellNumber(3, r, v, cells[2]);
    }
    // Heights and lengths are there to read: grey and closed to editing.
    sp.SetBlockMode(true);
    // In block mode the two corners bound the area the following settings apply to. It reaches row
    // 100 whatever the layer count, and must be switched off again so that later calls address
    // single cells.
    sp.SetCol(1);
    sp.SetCol2(2);
    sp.SetRow(1);
    sp.SetRow2(100);
    sp.SetForeColor(kGreyText);
    sp.SetProp12(true);
    sp.SetProp64(true);
    sp.SetProp97(true);
    sp.SetBlockMode(false);
    sp.SetProp68(n0);

    fw::Grid& g = sp.Grid();
    // Installed after the table is filled, so that none of the writes above runs OnGridChange on a
    // half-filled table and reads it back into m_layerFstar.
    g.SetChangeHandler([this](int col, int row) { OnGridChange(col, row); });
    g.SetClickHandler([this](int col, int row) { OnGridClick(col, row); });
}

// Goes on after an unreadable cell, so the other rows are still taken: with bad text in rows 2 and
// 5 it returns 2, and both layers keep the value read last. Without a table it returns 0 and the
// values copied at opening stand.
int CUserInputFstar::ReadValues()
{
    if (!m_spread) return 0;
    CSpread_7065& sp = *m_spread;
    int bad = 0;
    for (int r = 1; r <= m_layerCount; ++r) {
        // An empty value reads as 0, which the range check refuses.
        const fw::TypedCell cell = fw::ReadTypedCell(sp.Grid(), 3, r);
        if (cell.blank || cell.number) m_layerFstar[r - 1] = cell.value;
        else if (!bad) bad = r;
    }
    return bad;
}

// Reads the whole column again and repaints, so the graph follows each edit. The row ReadValues
// returns is ignored here, since bad text is refused only at OK. For back-to-back walls the length
// cell is written anew from the design state.
void CUserInputFstar::OnGridChange(int col, int row)
{
    if (m_spread && IsBackToBack() && row >= 1 && row <= m_layerCount) {
        CSpread_7065& sp = *m_spread;
        sp.SetCol(2);
        sp.SetRow(row);
        sp.SetTypeHAlign(2);
        sp.SetValue(fw::Format("%.2f", theApp().m_b2bReinfLength * m_lengthFactor));
    }
    ReadValues();
    if (m_spread) {
        // The steps above may have moved the current cell, so it is put back on the one that
        // changed.
        m_spread->SetCol(col);
        m_spread->SetRow(row);
    }
    m_rowCount = m_layerCount;
    Invalidate(true);
}

void CUserInputFstar::OnGridClick(int, int)
{
    // The rows are the layout's layers: a click on a row number deletes
    // nothing here.
    ReadValues();
    m_rowCount = m_layerCount;
    Invalidate(true);
}

// Resets all 100 values in memory but writes only the rows that exist. The design state stays as
// it is until OK, so Cancel still undoes this.
void CUserInputFstar::OnDefault()
{
    for (int i = 0; i < 100; ++i) m_layerFstar[i] = 1.0;
    if (m_spread) {
        CSpread_7065& sp = *m_spread;
        for (int r = 1; r <= m_layerCount; ++r) {
            sp.SetCol(3);
            sp.SetRow(r);
            sp.SetTypeHAlign(2);
            sp.SetValue(fw::Format("%.3f", 1.0));
        }
    }
    Invalidate(true);
}

void CUserInputFstar::OnOK()
{
    const int focus = GetFocusId();
    if (focus != fw::IDOK) return; // Enter in the table: nothing more
    // Must come before PassesChecks: the checks judge m_layerFstar and m_unreadRow, not the cells
    // themselves.
    m_unreadRow = ReadValues();
    if (!PassesChecks()) return;
    // The layers' values as the table shows them (an untouched cell gives
    // back its stored number to the last bit); the slots above the layers
    // are no row of the table and keep what they hold.
    const int rows = std::clamp(m_rowCount, 0, 100);
    std::copy_n(m_layerFstar, rows, theApp().m_layerUserFstar);
    EndDialog(fw::IDOK);
}

// A cell that did not read, then the values: the message names no layer,
// and the keys go to the first value out of range. Refused values are not stored: Cancel after this keeps what was
// there. A layer's value is the number of the design state it shows,
// which the reading at Open holds to the range.
std::vector<fw::FieldCheck> CUserInputFstar::Checks()
{
    CQzApp& app = theApp();
    std::vector<fw::FieldCheck> checks;
    // A cell whose text reads as no number, as OK read the table.
    fw::FieldCheck unread{kGrid, [this] { return m_unreadRow != 0; },
                          fw::TellText(fw::CellNumberPrompt(fw::Format("the experimental value of layer #%d", m_unreadRow)))};
    // Column and row name the cell at fault. The message text is formed when the list is built,
    // while the test runs later, so m_unreadRow has to be set beforehand; at 0 the test never
    // refuses.
    unread.col = 3;
    unread.row = m_unreadRow;
    checks.push_back(std::move(unread));
    const int rows = std::clamp(m_layerCount, 0, 100);
    for (int i = 0; i < rows; ++i) {
        // Holds a pointer into m_layerFstar, so the value is read when the check runs and the list
        // must not outlive the dialog. The negated range also refuses NaN; 0.1 and 1000 themselves
        // pass.
        fw::FieldCheck check{kGrid, [v = &m_layerFstar[i]] { return !(*v >= kLeastFstar && *v <= kMostFstar); },
                             [] { ShowMessage([](CPolicing& p) { p.SetError150UserFStar(); }); }};
        double& stored = app.m_layerUserFstar[i];
        // Bound to the number in the design state, not to the dialog's copy that the test above
        // reads.
        check.bound = fw::BoundNumber{&stored, 1.0, kLeastFstar, kMostFstar, "", {}};
        // The table shows 1.00 for none, nothing or too much.
        if (ShownAsDefault(stored)) check.bound->shownOutside = 1.0;
        check.col = 3;
        check.row = i + 1;
        checks.push_back(std::move(check));
    }
    return checks;
}

void CUserInputFstar::OnPaint(fw::DC& dc)
{
    const fw::Size size = GetClientSize();
    m_clientWidth = size.cx;
    m_clientHeight = size.cy;
    // Only points at the member arrays, which is enough because the drawing is done before this
    // returns. The graph shows the values ReadValues took last; height and embedment are given in
    // display units to match the scaled elevations.
    UserFstarGraph g;
    g.width = size.cx;
    g.height = size.cy;
    g.layerCount = m_layerCount;
    g.elevation = m_layerElevation;
    g.value = m_layerFstar;
    g.wallHeight = WallHeight();
    g.embedment = theApp().m_embedment * m_lengthFactor;
    DrawUserFstarGraph(dc, g);
}
