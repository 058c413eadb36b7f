#include "connection/CGeogridCRultCRcr_2020.h"

#include "connection/CurvePlot.h"
#include "connection/PointTable.h"
#include "engine/ConnectionTestPoints2020.h"
#include "framework/core/Format.h"
#include "framework/core/ProcessLauncher.h"
#include "framework/gfx/DC.h"
#include "framework/ui/Control.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/Events.h"
#include "framework/ui/Ids.h"
#include "framework/ui/MessageBox.h"
#include "messages/CPolicing.h"
#include "messages/PolicingTeller.h"
#include "notes/NotesInputWarnings.h"
#include "notes/NotesReinforcement.h"
#include "state/CQzApp.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using enum fw::ControlKind;
using namespace fw::st;
using D = CGeogridCRultCRcr_2020;
constexpr double kNotGivenAbove = connection::kNormalLoadNotGivenAbove;
constexpr double kMarker = connection::kPointNotGiven;
constexpr fw::Color kTeal = fw::RGB(0, 128, 128);
constexpr fw::Color kOrange = fw::RGB(230, 74, 0);

const fw::ControlTemplate kControls[] = {
    {2509, Static, "NOTES:  (1) CRu is relevant for short-term connection strength.", {5, 6, 336, 8}},
    {2510, Static, "(2) CRu and CRcr are normalized relative to T-lot.", {34, 15, 217, 8}},
    {2511, Static, "(3) CRcr here is implied by Tult-conn.", {34, 24, 217, 8}},
    {1735, Button, "Notation", {288, 28, 50, 22}},
    {D::kGrid, GridControl, "", {4, 32, 120, 116}},
    {2156, PictureButton, "YELLOW_ARROW", {127, 32, 15, 26}},
    {0, Static, "Tult-conn", {127, 78, 27, 24}, Center | Multiline},
    {0, GroupBox, "", {255, 50, 83, 78}},
    {1877, Static, "", {258, 55, 76, 8}},
    {D::kFirstType, Radio, "Type #1", {263, 67, 70, 10}, Auto | Group},
    {D::kFirstType + 1, Radio, "Type #2", {263, 79, 70, 10}, Auto},
    {D::kFirstType + 2, Radio, "Type #3", {263, 91, 70, 10}, Auto},
    {D::kFirstType + 3, Radio, "Type #4", {263, 103, 70, 10}, Auto},
    {D::kFirstType + 4, Radio, "Type #5", {263, 115, 70, 10}, Auto | Group},
    {1842, Static, "", {176, 135, 78, 8}},
    {0, Static, " Click on button to delete a row \n(Except for row #1)", {6, 158, 80, 24}, Multiline},
    {0, GroupBox, "", {90, 148, 83, 91}},
    {0, GroupBox, "", {190, 148, 83, 91}},
    {2517, Static, "", {95, 150, 40, 24}, Multiline},
    {2518, Static, "", {137, 162, 34, 8}},
    {2529, Static, "", {194, 150, 40, 24}, Multiline},
    {2709, Static, "", {241, 162, 30, 8}},
    {2519, Static, "", {95, 175, 36, 8}},
    {2520, Static, "", {194, 175, 36, 8}},
    {2720, Static, "", {94, 189, 36, 8}, Right},
    {2721, Static, "", {94, 199, 36, 8}, Right},
    {2722, Static, "", {94, 209, 36, 8}, Right},
    {2723, Static, "", {94, 219, 36, 8}, Right},
    {2724, Static, "", {94, 229, 36, 8}, Right},
    {2710, Static, "", {131, 189, 36, 8}, Right},
    {2711, Static, "", {131, 199, 36, 8}, Right},
    {2712, Static, "", {131, 209, 36, 8}, Right},
    {2713, Static, "", {131, 219, 36, 8}, Right},
    {2714, Static, "", {131, 229, 36, 8}, Right},
    {2725, Static, "", {196, 189, 36, 8}, Right},
    {2726, Static, "", {196, 199, 36, 8}, Right},
    {2727, Static, "", {196, 209, 36, 8}, Right},
    {2728, Static, "", {196, 219, 36, 8}, Right},
    {2729, Static, "", {196, 229, 36, 8}, Right},
    {2715, Static, "", {234, 189, 36, 8}, Right},
    {2716, Static, "", {234, 199, 36, 8}, Right},
    {2717, Static, "", {234, 209, 36, 8}, Right},
    {2718, Static, "", {234, 219, 36, 8}, Right},
    {2719, Static, "", {234, 229, 36, 8}, Right},
    {D::kRaisedNote, Static, "", {6, 184, 82, 50}, Multiline},
    {1857, PictureButton, "CALCULATOR", {309, 304, 33, 24}},
    {input::kDialogIdLabel, Static, "IDD_GEOGRID_CRultCRcr_2020", {229, 329, 115, 8}},
    {D::kDefault, Button, "&Default", {7, 340, 50, 14}},
    {fw::IDOK, DefButton, "&OK", {239, 340, 50, 14}},
    {fw::IDCANCEL, Button, "&Cancel", {293, 340, 50, 14}},
};
const fw::DialogTemplate kTemplate{1081, "IDD_GEOGRID_CRultCRcr_2020", "  Available  Connection  Strength",
                                   {0, 0, 350, 360}, {"Arial", 8}, kControls};

using On = fw::On<D>;
const fw::EventEntry kEvents[] = {
    On::CommandRange(D::kFirstType, D::kFirstType + 4, &D::OnType),
    On::Defaults(D::kDefault, &D::OnDefault),
    On::Command(1735, &D::OnNotation),
    On::Command(2156, &D::OnTip),
    On::Command(1857, &D::OnCalculator),
    On::Paint(&D::OnPaint),
};

bool NotGiven(double n) { return n > kNotGivenAbove; }
// Two normal loads this close (display units) are one load: the curve
// keeps one point there.
constexpr double kSameLoad = engine::kSameNormalLoad;
bool Given(const double n[6], int k) { return connection::IsGivenRow(k + 1, n[k], kNotGivenAbove); }
// The last given point after k at the load of point k; -1: none. Point k
// is then dropped, as the grid drops the first of two points at one load.
int RepeatedLater(const double n[6], int k)
{
    int kept = -1;
    for (int j = k + 1; j < 5; ++j)
        if (Given(n, j) && std::fabs(n[j] - n[k]) <= kSameLoad) kept = j;
    return kept;
}
// The points the table holds, as the run and the reports take them.
bool Shown(const double n[6], int k) { return engine::TestPointsOf(n, kNotGivenAbove, true).Holds(k); }
// Two normal loads the table shows alike ("%.2f") are one load to the user.
bool ShownAlike(double a, double b) { return fw::Format("%.2f", a) == fw::Format("%.2f", b); }
// Whether `value` lies below `above` by more than the last bits of a unit
// factor (x / f x f).
bool Falls(double value, double above) { return above - value > 1e-9 * std::max(1.0, std::fabs(above)); }

int Px(double v) { return fw::ToCoord(v); }

// Each Tult-conn that falls below the highest before it, as the cells show
// them, raised to it, as the run raises it; one below 0 is kept as it
// stands: no test measures it, and it is refused, not taken as the point
// before.
void RaiseAllButNegative(double tult[5])
{
    double highest = tult[0];
    for (int k = 1; k < 5; ++k) {
        if (tult[k] >= 0.0 && connection::FallsBelow(tult[k], highest, true)) tult[k] = highest;
        highest = std::max(highest, tult[k]);
    }
}

// What the messages call the cells of the table.
const connection::PointCellNames kNames{"the normal load", "Tult-conn", ""};

// No test measures a connection strength below nothing.
fw::Teller TellTultConnRange(int row)
{
    return fw::TellText(connection::CellRangeText(0.0, 1000000.0, kNames, 2, row));
}

} // namespace

CGeogridCRultCRcr_2020::CGeogridCRultCRcr_2020(fw::Window* parent) : input::InputDialog(kTemplate, kEvents, parent)
{
    m_lastTypeIndex = theApp().m_connTableLastType;
}

bool CGeogridCRultCRcr_2020::OnInitDialog()
{
    const CQzApp& app = theApp();
    const bool imperial = app.m_unitSystem == UNITS_IMPERIAL;
    m_lengthFactor = imperial ? 3.28084 : 1.0;
    m_stressFactor = imperial ? 20.8846 : 1.0;
    m_forceFactor = imperial ? 68.519 : 1.0;
    m_lastTypeIndex = app.m_mode == MODE_DESIGN ? app.m_connTableLastType : app.m_connTableLastTypeAnl;
    for (int t = 0; t < 5; ++t) {
        for (int k = 0; k < 5; ++k) {
            m_openedLoad[t][k] = app.m_connSigma2020[t][k];
            m_openedTult[t][k] = app.m_connSigma2020[5 + t][k];
            m_normalLoad[t][k] = m_openedLoad[t][k] * m_forceFactor;
            m_tultConn[t][k] = m_openedTult[t][k] * m_forceFactor;
        }
        // As the run takes them (engine::ConnectionCurves2020Of), but for
        // one below 0, which shows as stored, for OK to refuse.
        RaiseAllButNegative(m_tultConn[t]);
        m_normalLoad[t][5] = kMarker;
        // A type in use with a gap or out of order shows its points in
        // order, as the reading at Open holds them, and OK stores them so.
        double n[6], stored[5], kept[5];
        m_orderedOnOpening[t] = t <= LastReachableType() && KeptPointsOf(t, n, stored, kept).moved;
        if (m_orderedOnOpening[t]) {
            std::copy_n(n, 5, m_normalLoad[t]);
            std::copy_n(kept, 5, m_tultConn[t]);
        }
        m_edited[t] = m_orderedOnOpening[t];
    }
    SetDlgItemText(2519, imperial ? "[lb/ft\u00b2]" : "[kPa]");
    SetDlgItemText(2520, imperial ? "[lb/ft\u00b2]" : "[kPa]");
    SetDlgItemText(1842, imperial ? "Normal Load, N  [lb/ft]" : "Normal Load, N  [kN/m]");
    for (int k = 0; k < 5; ++k) {
        SetDlgItemText(kFirstType + k, std::to_string(k + 1) + ". " + app.m_reinfProductName[k]);
        EnableControl(kFirstType + k, k <= m_lastTypeIndex);
    }
    CheckRadioButton(kFirstType, kFirstType + 4, kFirstType);
    SetDlgItemText(1877, app.m_reinforcementKind == REINF_GEOGRID      ? "GEOGRID:"
                         : app.m_reinforcementKind == REINF_GEOTEXTILE ? "GEOTEXTILE:"
                                                                        : "");
    if (fw::Control* c = GetDlgItem(kGrid); c && c->GetGrid()) {
        m_grid.Attach(*c->GetGrid());
        const std::string unit = imperial ? "[lb/ft]" : "[kN/m]";
        connection::PointTableLook look{"Normal Load, N-1", "Tult-conn-1", unit, unit, fw::RGB(150, 213, 213),
                                        fw::RGB(206, 255, 255), 9.0, 8.0};
        connection::SetUpPointTable(m_grid, look);
        c->GetGrid()->SetChangeHandler([this](int col, int row) { OnGridChange(col, row); });
        c->GetGrid()->SetClickHandler([this](int col, int row) { OnGridClick(col, row); });
        connection::SortPointTableWhenLeft(m_grid, kNotGivenAbove, [this] { OnTableLeft(); });
    }
    ShowType(0);
    return input::InputDialog::OnInitDialog();
}

void CGeogridCRultCRcr_2020::RecomputeRatios()
{
    // The run derives the same curves from the stored points (in SI).
    const CQzApp& app = theApp();
    const double wu = app.m_blockDepthWu * m_lengthFactor;
    for (int u = 0; u < 5; ++u) {
        // Tult-conn as the run takes it, raised where it falls.
        double tult[5];
        std::copy_n(m_tultConn[u], 5, tult);
        connection::MakeNonDecreasing(tult);
        engine::DeriveConnectionRatios2020(m_normalLoad[u], tult, engine::ConnectionTlot2020(app, u) * m_forceFactor,
                                           engine::ConnectionRFc2020(app, u), wu, m_sigma[u], m_crU[u], m_crCr[u]);
    }
    ShowTexts();
}

void CGeogridCRultCRcr_2020::ShowTexts()
{
    const int t = m_selectedType;
    const std::string n = std::to_string(t + 1);
    SetDlgItemText(2517, "Confining Stress Sigma-" + n);
    SetDlgItemText(2529, "Confining Stress Sigma-" + n);
    SetDlgItemText(2518, "CRu-" + n);
    SetDlgItemText(2709, "CRcr-" + n);
    for (int k = 0; k < 5; ++k) {
        const bool show = PointShown(t, k);
        SetDlgItemText(2710 + k, show ? fw::Format("%.2f", m_crU[t][k]) : "");
        SetDlgItemText(2715 + k, show ? fw::Format("%.2f", m_crCr[t][k]) : "");
        SetDlgItemText(2720 + k, show ? fw::Format("%.2f", m_sigma[t][k]) : "");
        SetDlgItemText(2725 + k, show ? fw::Format("%.2f", m_sigma[t][k]) : "");
    }
}

void CGeogridCRultCRcr_2020::FillGrid(int t, double notGivenAbove)
{
    connection::FillPointTable(m_grid, m_normalLoad[t], m_tultConn[t], notGivenAbove);
    // A point dropped for its repeated load shows as an empty row.
    for (int k = 0; k < 5; ++k)
        if (Given(m_normalLoad[t], k) && !PointShown(t, k)) connection::BlankPointRow(m_grid, k + 1);
}

void CGeogridCRultCRcr_2020::ShowType(int t)
{
    m_selectedType = t;
    const std::string n = std::to_string(t + 1);
    connection::SetPointHeader(m_grid, 1, "Normal Load, N-" + n);
    connection::SetPointHeader(m_grid, 2, "Tult-conn-" + n);
    FillGrid(t, kNotGivenAbove);
    NoteRaisedOnOpening(t);
    RecomputeRatios();
    Redraw();
}

bool CGeogridCRultCRcr_2020::PointShown(int t, int k) const { return Shown(m_normalLoad[t], k); }

connection::PointOrder CGeogridCRultCRcr_2020::KeptPointsOf(int t, double n[6], double stored[5], double kept[5]) const
{
    for (int k = 0; k < 5; ++k) {
        n[k] = m_openedLoad[t][k] * m_forceFactor;
        stored[k] = m_openedTult[t][k] * m_forceFactor;
    }
    const connection::PointOrder order = connection::OrderPoints(n, stored, kNotGivenAbove);
    std::copy_n(stored, 5, kept);
    RaiseAllButNegative(kept); // as the run raises it
    n[5] = kMarker;
    // From the last point back, so a point takes what the one it gives way to keeps.
    for (int k = 4; k >= 0; --k)
        if (const int j = Given(n, k) ? RepeatedLater(n, k) : -1; j >= 0) kept[k] = kept[j];
    return order;
}

std::array<std::optional<double>, 5> CGeogridCRultCRcr_2020::TultConnKeptOtherwise(int t) const
{
    double n[6], stored[5], kept[5];
    KeptPointsOf(t, n, stored, kept);
    std::array<std::optional<double>, 5> out;
    for (int k = 0; k < 5; ++k)
        if (Given(n, k) && Falls(stored[k], kept[k])) out[k] = kept[k];
    return out;
}

CGeogridCRultCRcr_2020::ShownCurve CGeogridCRultCRcr_2020::ShownPointsOf(int t) const
{
    ShownCurve c;
    for (int k = 0; k < 5; ++k) {
        if (!PointShown(t, k)) continue;
        const int m = c.count++;
        c.n[m] = m_normalLoad[t][k];
        c.tult[m] = m_tultConn[t][k];
        c.sigma[m] = m_sigma[t][k];
        c.cru[m] = m_crU[t][k];
        c.crcr[m] = m_crCr[t][k];
    }
    for (int m = std::max(c.count, 1); m < 5; ++m) {
        c.n[m] = c.n[m - 1];
        c.tult[m] = c.tult[m - 1];
        c.sigma[m] = c.sigma[m - 1];
        c.cru[m] = c.cru[m - 1];
        c.crcr[m] = c.crcr[m - 1];
    }
    // Raised where it falls, as the ratios beside it and the run take it.
    connection::MakeNonDecreasing(c.tult);
    return c;
}

void CGeogridCRultCRcr_2020::NoteRaised(int row, double value)
{
    m_raisedNote = row == 0 ? std::string()
                            : fw::Format("Tult-conn of row %d is taken as %.2f: it may not fall as N grows.", row,
                                         value);
    SetDlgItemText(kRaisedNote, m_raisedNote);
}

void CGeogridCRultCRcr_2020::NoteRaisedOnOpening(int t)
{
    if (m_orderedOnOpening[t]) {
        m_raisedNote = "The points are taken in order of N, with no empty row between them.";
        SetDlgItemText(kRaisedNote, m_raisedNote);
        return;
    }
    // Only a type as stored: once edited, its cells hold what is used.
    for (int k = 0; k < 5 && !m_edited[t]; ++k)
        if (PointShown(t, k) && Falls(m_openedTult[t][k] * m_forceFactor, m_tultConn[t][k])) {
            NoteRaised(k + 1, m_tultConn[t][k]);
            return;
        }
    for (int k = 0; k < 5 && !m_edited[t]; ++k)
        if (const int j = Given(m_normalLoad[t], k) ? RepeatedLater(m_normalLoad[t], k) : -1; j >= 0) {
            m_raisedNote = fw::Format("Row %d is left out: row %d has its normal load.", k + 1, j + 1);
            SetDlgItemText(kRaisedNote, m_raisedNote);
            return;
        }
    NoteRaised(0, 0.0);
}

void CGeogridCRultCRcr_2020::NoteFalling()
{
    if (const connection::LeftOutRow out = connection::FirstLeftOutRow(m_grid, kNotGivenAbove)) {
        m_raisedNote = fw::Format(out.above ? "Row %d is left out: a normal load above 145900 is no point."
                                            : "Row %d is left out: a normal load of 0 is no point after row 1.",
                                  out.row);
        SetDlgItemText(kRaisedNote, m_raisedNote);
        return;
    }
    if (const connection::RaisedRow falling = connection::FallingRow(m_grid, kNotGivenAbove, true))
        NoteRaised(falling.row, falling.value);
    else
        NoteRaisedOnOpening(m_selectedType);
}

void CGeogridCRultCRcr_2020::OnType(int id)
{
    const int t = id - kFirstType;
    if (t < 0 || t >= 5 || t == m_selectedType) return;
    // The type left is asked what OK asks of it: a blank it holds is no point to keep.
    if (!connection::PassesChecksOfType(*this, MakeRefusals(nullptr), m_selectedType)) {
        CheckRadioButton(kFirstType, kFirstType + 4, kFirstType + m_selectedType);
        return;
    }
    ShowType(t);
}

void CGeogridCRultCRcr_2020::ReadShownType(bool duplicateRule)
{
    const int t = m_selectedType;
    double n[5], tc[5];
    // The deletion takes the rows as they stand; the curve as they will
    // stand once the table is left.
    if (duplicateRule)
        connection::ReadPointTableAsLeft(m_grid, n, tc, kNotGivenAbove);
    else
        connection::ReadPointTable(m_grid, n, tc);
    for (int k = 0; k < 5; ++k) {
        m_normalLoad[t][k] = n[k];
        m_tultConn[t][k] = tc[k];
    }
    if (!duplicateRule) return;
    // In order of N, the given points first: the readers take the points in
    // stored order, and the table is sorted only as it is left.
    connection::OrderPoints(m_normalLoad[t], m_tultConn[t], kNotGivenAbove);
    for (int k = 0; k < 5; ++k)
        if (std::fabs(m_normalLoad[t][k] - m_normalLoad[t][k + 1]) <= 0.0001) {
            m_normalLoad[t][k] = kMarker;
            m_tultConn[t][k] = m_tultConn[t][4];
        }
    // A dropped point leaves no gap before the given ones.
    connection::OrderPoints(m_normalLoad[t], m_tultConn[t], kNotGivenAbove);
}

void CGeogridCRultCRcr_2020::OnGridChange(int col, int row)
{
    if (!connection::PassesCellChecks(*this, MakeRefusals(nullptr).checks, kGrid, col, row)) return;
    m_edited[m_selectedType] = true;
    m_orderedOnOpening[m_selectedType] = false;
    ReadShownType(true);
    NoteFalling();
    RecomputeRatios();
    Redraw();
}

void CGeogridCRultCRcr_2020::OnTableLeft()
{
    ReadShownType(true);
    NoteFalling();
    RecomputeRatios();
    Redraw();
}

void CGeogridCRultCRcr_2020::OnGridClick(int col, int row)
{
    if (col != 0) return;
    if (row >= 2 && row <= 5) {
        const int t = m_selectedType;
        if (!connection::PassesChecksOfType(*this, MakeRefusals(nullptr), t, kGrid, row)) return;
        ReadShownType(false);
        double n[5], tc[5];
        std::copy_n(m_normalLoad[t], 5, n);
        std::copy_n(m_tultConn[t], 5, tc);
        connection::RemovePoint(n, tc, row);
        std::copy_n(n, 5, m_normalLoad[t]);
        std::copy_n(tc, 5, m_tultConn[t]);
        FillGrid(t, kNotGivenAbove);
        m_edited[t] = true;
        m_orderedOnOpening[t] = false;
        ReadShownType(true);
        NoteFalling();
    }
    RecomputeRatios();
    Redraw();
}

void CGeogridCRultCRcr_2020::OnDefault()
{
    const int t = m_selectedType;
    const double tult = theApp().m_geosynTultAnl[t] * m_forceFactor;
    const double f[5] = {0.1, 0.3, 0.5, 0.7, 0.9};
    for (int k = 0; k < 5; ++k) {
        m_normalLoad[t][k] = f[k] * tult;
        m_tultConn[t][k] = 0.9 * tult;
    }
    m_edited[t] = true;
    m_orderedOnOpening[t] = false;
    NoteRaised(0, 0.0);
    FillGrid(t, kNotGivenAbove);
    RecomputeRatios();
    Redraw();
}

double CGeogridCRultCRcr_2020::StoredLoadOf(int t, int k) const
{
    // A point not given keeps the marker it was stored with.
    const double shown = m_normalLoad[t][k];
    if (NotGiven(shown) && NotGiven(m_openedLoad[t][k] * m_forceFactor)) return m_openedLoad[t][k];
    return connection::StoredPointValue(shown, m_forceFactor, m_openedLoad[t]);
}

int CGeogridCRultCRcr_2020::LastReachableType() const
{
    const CQzApp& app = theApp();
    const bool design = app.m_mode == MODE_DESIGN;
    const bool geosynthetic = app.m_reinforcementKind == REINF_GEOGRID || app.m_reinforcementKind == REINF_GEOTEXTILE;
    const int last = geosynthetic ? (design ? app.m_geoLastType : app.m_geoLastTypeAnl)
                                  : (design ? app.m_metalLastType : app.m_metalLastTypeAnl);
    return std::min(std::clamp(last, 0, 4), m_lastTypeIndex);
}

int CGeogridCRultCRcr_2020::FirstTultConnAboveTlot(int t) const
{
    // Only what the user can reach is asked: the types whose buttons are
    // enabled and the points their grids show.
    const double tlot = engine::ConnectionTlot2020(theApp(), t) * m_forceFactor;
    for (int k = 0; k < 5; ++k)
        if (PointShown(t, k) && m_tultConn[t][k] > tlot) return k;
    return -1;
}

// The points of a type with a gap or out of order, each number held to
// the place the dialog shows it in; else each Tult-conn the dialog keeps
// otherwise than stored (raised, or taken from the point kept at a
// repeated load), held to what it keeps.
std::vector<fw::FieldCheck> CGeogridCRultCRcr_2020::Holds()
{
    std::vector<fw::FieldCheck> checks;
    const auto refuse = [&checks](const fw::BoundNumber& cell, fw::Teller tell) {
        fw::FieldCheck check{kGrid, [] { return true; }, std::move(tell)};
        check.bound = cell;
        checks.push_back(std::move(check));
    };
    CQzApp& app = theApp();
    const std::string unit = Imperial() ? "lb/ft" : "kN/m";
    for (int t = 0; t <= LastReachableType(); ++t) {
        double n[6], stored[5], keptTult[5];
        if (KeptPointsOf(t, n, stored, keptTult).moved) {
            // A point not given shows empty, its load and its strength.
            const auto hold = [&](double* field, double shown, bool given) {
                if (*field * m_forceFactor == shown) return;
                fw::BoundNumber cell{field, m_forceFactor, shown, shown, unit, shown};
                cell.emptyAbove = given ? kNotGivenAbove : std::numeric_limits<double>::lowest();
                refuse(cell, {});
            };
            for (int k = 0; k < 5; ++k) {
                hold(&app.m_connSigma2020[t][k], n[k], true);
                hold(&app.m_connSigma2020[5 + t][k], keptTult[k], Given(n, k));
            }
            continue;
        }
        const double tlot = engine::ConnectionTlot2020(app, t) * m_forceFactor;
        const std::array<std::optional<double>, 5> kept = TultConnKeptOtherwise(t);
        for (int k = 0; k < 5; ++k) {
            if (!kept[k]) continue;
            const fw::BoundNumber cell{&app.m_connSigma2020[5 + t][k], m_forceFactor, *kept[k],
                                       std::max(*kept[k], tlot), unit, *kept[k]};
            refuse(cell, {});
        }
    }
    return checks;
}

// The type shown as its grid stands (rows where they are typed): every
// row; the others as last read: a negative first normal load, and each
// Tult-conn below 0 of a point shown. Then the first point above Tlot of
// each type.
CGeogridCRultCRcr_2020::Refusals CGeogridCRultCRcr_2020::MakeRefusals(const std::vector<fw::FieldCheck>* held)
{
    Refusals out;
    CQzApp& app = theApp();
    const std::string unit = Imperial() ? "lb/ft" : "kN/m";
    // Each names the stored number of its point, in display units.
    const auto add = [&out, &unit, this](int type, fw::FieldCheck check, double* field) {
        check.bound = fw::CheckedNumber(field, m_forceFactor, unit);
        out.checks.push_back(std::move(check));
        out.types.push_back(type);
    };
    const int shown = m_selectedType;
    for (fw::FieldCheck& check : connection::UnreadCellChecks(m_grid, kGrid, kNames)) {
        out.checks.push_back(std::move(check));
        out.types.push_back(shown);
    }
    const auto negativeLoad = [&](int t, int row, double n) {
        CPolicing message;
        message.SetError616NegativeLoad(t + 1, row, n);
        add(t, connection::CellCheck(kGrid, 1, row, policing::TellerOf(message), t == shown),
            &app.m_connSigma2020[t][row - 1]);
    };
    // The type shown is asked as it is typed, whether its points are in use or not.
    const auto asked = [&](int t) { return t == shown || t <= LastReachableType(); };
    for (int t = 0; t < 5; ++t) {
        if (!asked(t)) continue;
        if (t != shown) {
            if (Given(m_normalLoad[t], 0) && m_normalLoad[t][0] < 0.0) negativeLoad(t, 1, m_normalLoad[t][0]);
            continue;
        }
        double n[5] = {};
        bool read[5] = {};
        for (int r = 1; r <= 5; ++r) read[r - 1] = connection::ReadCell(m_grid, 1, r, n[r - 1]);
        // No point takes a normal load below 0, in whichever row it is typed.
        for (int r = 1; r <= 5; ++r)
            if (read[r - 1] && n[r - 1] < 0.0) negativeLoad(t, r, n[r - 1]);
        // Two loads the table shows alike: the curve would keep one of them.
        for (int r = 1; r <= 5; ++r) {
            if (!read[r - 1] || connection::CellIsBlank(m_grid, 1, r) ||
                !connection::IsGivenRow(r, n[r - 1], kNotGivenAbove))
                continue;
            for (int j = 1; j <= 5; ++j) {
                if (j == r || !read[j - 1] || connection::CellIsBlank(m_grid, 1, j) ||
                    !connection::IsGivenRow(j, n[j - 1], kNotGivenAbove) || !ShownAlike(n[j - 1], n[r - 1]))
                    continue;
                CPolicing message;
                message.SetError615RepeatedLoad(t + 1, std::min(r, j), std::max(r, j), n[r - 1]);
                add(t, connection::CellCheck(kGrid, 1, r, policing::TellerOf(message), true),
                    &app.m_connSigma2020[t][r - 1]);
                break;
            }
        }
    }
    for (int t = 0; t < 5; ++t)
        for (int k = 0; k < 5 && asked(t); ++k) {
            double typed = 0.0;
            const bool below = t == shown ? connection::ReadCell(m_grid, 2, k + 1, typed) && typed < 0.0
                                          : PointShown(t, k) && m_tultConn[t][k] < 0.0;
            double* field = &app.m_connSigma2020[5 + t][k];
            // One held to what the dialog shows is named so already.
            if (!below || (held && fw::ChecksNumber(*held, field))) continue;
            add(t, connection::CellCheck(kGrid, 2, k + 1, TellTultConnRange(k + 1), t == shown), field);
        }
    // A row of the type shown that holds half a point: a blank Tult-conn is
    // no strength to raise to the one before it.
    for (fw::FieldCheck& check : connection::HalfPointChecks(m_grid, kGrid, kNotGivenAbove, kNames)) {
        out.checks.push_back(std::move(check));
        out.types.push_back(shown);
    }
    // The first point above Tlot of each type: the number to mend, which
    // the points after it show raised to at least its value.
    for (int t = 0; t <= LastReachableType(); ++t) {
        const int k = FirstTultConnAboveTlot(t);
        if (k < 0) continue;
        CPolicing message;
        message.SetError613TultConn(t + 1, k + 1);
        add(t, connection::CellCheck(kGrid, 2, k + 1, policing::TellerOf(message), false),
            &app.m_connSigma2020[5 + t][k]);
    }
    return out;
}

std::vector<fw::FieldCheck> CGeogridCRultCRcr_2020::Checks()
{
    std::vector<fw::FieldCheck> checks = Holds();
    const std::vector<fw::FieldCheck> held = checks;
    for (fw::FieldCheck& check : MakeRefusals(&held).checks) checks.push_back(std::move(check));
    return checks;
}

bool CGeogridCRultCRcr_2020::PassesRefusals()
{
    return connection::PassesTypedChecks(*this, MakeRefusals(nullptr), [this](int t) {
        if (t == m_selectedType) return;
        CheckRadioButton(kFirstType, kFirstType + 4, kFirstType + t);
        ShowType(t);
    });
}

bool CGeogridCRultCRcr_2020::RaiseFallingOnOk()
{
    int type = -1;
    connection::RaisedRow first;
    double before = 0.0;
    // One type at a time, the one shown with what was raised: the next OK
    // goes on to the next type that falls.
    for (int t = 0; t <= LastReachableType() && type < 0; ++t) {
        if (!m_edited[t]) continue;
        double unraised[5];
        std::copy_n(m_tultConn[t], 5, unraised);
        const connection::RaisedRow raised =
            connection::RaiseFallingPoints(m_normalLoad[t], m_tultConn[t], kNotGivenAbove, true);
        if (raised && type < 0) {
            type = t;
            first = raised;
            before = unraised[raised.row - 1];
        }
    }
    if (type < 0) return false;
    // Escape gives the cell back what it held before OK.
    const bool shown = type == m_selectedType;
    const fw::Grid held = m_grid.Grid();
    CheckRadioButton(kFirstType, kFirstType + 4, kFirstType + type);
    ShowType(type);
    NoteRaised(first.row, first.value);
    connection::RefuseRaisedCell(m_grid, first.row, shown ? &held : nullptr, before);
    return true;
}

void CGeogridCRultCRcr_2020::OnOK()
{
    if (!UpdateData(true)) return;
    if (!PassesRefusals()) return; // nothing written until every check passes
    CQzApp& app = theApp();
    // A Tult-conn that falls is raised in its cell, and the dialog stays
    // open to show it; the next OK stores it.
    if (RaiseFallingOnOk()) return;
    // The raw points only: under these methods the run derives its curves
    // from them, and the CRult/CRcr tables are the other methods' data.
    for (int t = 0; t < 5; ++t) {
        if (!m_edited[t]) {
            // Untouched, a type the user reaches keeps the curve it showed.
            if (t > LastReachableType()) continue;
            const std::array<std::optional<double>, 5> kept = TultConnKeptOtherwise(t);
            for (int k = 0; k < 5; ++k)
                if (kept[k])
                    app.m_connSigma2020[5 + t][k] = connection::StoredPointValue(*kept[k], m_forceFactor, m_openedTult[t]);
            continue;
        }
        for (int k = 0; k < 5; ++k) {
            app.m_connSigma2020[t][k] = StoredLoadOf(t, k);
            app.m_connSigma2020[5 + t][k] =
                connection::StoredPointValue(m_tultConn[t][k], m_forceFactor, m_openedTult[t]);
        }
    }
    EndDialog(fw::IDOK);
}

void CGeogridCRultCRcr_2020::OnNotation()
{
    CNotationGeoConnNew note;
    note.DoModal();
}

void CGeogridCRultCRcr_2020::OnTip()
{
    CQuestion tip;
    tip.DoModal();
}

void CGeogridCRultCRcr_2020::OnCalculator()
{
    const fw::LaunchResult result = fw::StartCalculator();
    if (!result.ok()) fw::AfxMessageBox(result.message, fw::MB_OK | fw::MB_ICONWARNING);
}

void CGeogridCRultCRcr_2020::Redraw()
{
    const double w = m_clientWidth, h = m_clientHeight;
    InvalidateRect({Px(0.01 * w), Px(0.01 * h), Px(0.9 * w), Px(0.45 * h)}, true);
    InvalidateRect({Px(0.01 * w), Px(0.48 * h), Px(0.9 * w), Px(0.99 * h)}, true);
}

void CGeogridCRultCRcr_2020::OnPaint(fw::DC& dc)
{
    const fw::Size client = GetClientSize();
    m_clientWidth = client.cx;
    m_clientHeight = client.cy;
    DrawLower(dc);
    DrawUpper(dc);
}

void CGeogridCRultCRcr_2020::DrawLower(fw::DC& dc)
{
    // The curve the table beside the grid lists, as the run takes it.
    const ShownCurve shown = ShownPointsOf(m_selectedType);
    connection::RatioPlotCurve cru, crcr;
    for (int k = 0; k < 5; ++k) {
        cru.sigma[k] = crcr.sigma[k] = shown.sigma[k];
        cru.ratio[k] = shown.cru[k];
        crcr.ratio[k] = shown.crcr[k];
    }
    cru.color = kTeal;
    cru.label = "CRu";
    cru.labelDy = 7;
    crcr.color = kOrange;
    crcr.label = "CRcr";
    crcr.labelDy = 37;
    connection::RatioPlotLayout layout{0.25, 0.85, 0.55, 0.18, -10, "Confining Stress", true};
    connection::DrawRatioPlot(dc, {m_clientWidth, m_clientHeight}, layout, crcr, cru, Imperial());
    // Frames around the two small tables, in the colours of their curves.
    const int w = m_clientWidth, h = m_clientHeight;
    const fw::Pen old = dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 3, kOrange});
    const fw::Brush oldBrush = dc.SelectBrush(fw::Brush::Hollow());
    dc.Rectangle(190 * w / 350, 148 * h / 360, 190 * w / 350 + 83 * w / 350, 148 * h / 360 + 90 * h / 360);
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 3, kTeal});
    dc.Rectangle(90 * w / 350, 148 * h / 360, 90 * w / 350 + 83 * w / 350, 148 * h / 360 + 90 * h / 360);
    dc.SelectBrush(oldBrush);
    dc.SelectPen(old);
}

void CGeogridCRultCRcr_2020::DrawUpper(fw::DC& dc)
{
    const ShownCurve shown = ShownPointsOf(m_selectedType);
    const int w = m_clientWidth, h = m_clientHeight;
    float n[5], tc[5];
    for (int k = 0; k < 5; ++k) {
        n[k] = static_cast<float>(shown.n[k]);
        tc[k] = static_cast<float>(shown.tult[k]);
    }
    const double nEnd = connection::PlotAxisEnd(*std::max_element(n, n + 5));
    const double tEnd = connection::PlotAxisEnd(*std::max_element(tc, tc + 5)) + 100.0;
    const int x0 = 180 * w / 350, y0 = 120 * h / 360; // clear of the "Tult-conn" label beside the grid
    const double len = 0.2 * w, height = 0.18 * h;

    const fw::Font oldFont = dc.SelectFont(dc.PointFont(80, "MS Sans Serif"));
    const fw::Pen oldPen = dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, fw::kBlack});
    dc.SetBkColor(fw::RGB(192, 192, 192));
    dc.SetBkMode(fw::BkMode::Opaque);
    dc.SetTextColor(fw::kBlack);
    for (int k = 0; k <= 5; ++k) {
        const int y = Px(y0 - height * k / 5.0);
        dc.MoveTo(x0, y);
        dc.LineTo(Px(x0 + len), y);
        if (k == 0)
            dc.TextOut(x0 - 30, y0 - 10, "0");
        else
            dc.TextOut(x0 - 40, y - 10, connection::PlotTickText(tEnd, k));
        const int x = Px(x0 + len * k / 5.0);
        dc.MoveTo(x, y0 + 5);
        dc.LineTo(x, Px(y0 - height));
        if (k == 0 || k == 1 || k == 3 || k == 5) dc.TextOut(x - 20, y0 + 10, connection::PlotTickText(nEnd, k));
    }
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 3, fw::kBlack});
    for (int k = 0; k < 5; ++k) {
        const fw::Point p{Px(x0 + len * n[k] / nEnd), Px(y0 - height * tc[k] / tEnd)};
        if (k == 0)
            dc.MoveTo(p);
        else
            dc.LineTo(p);
    }
    dc.SelectPen(oldPen);
    dc.SelectFont(oldFont);
}
