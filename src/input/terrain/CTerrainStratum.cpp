#include "input/terrain/CTerrainStratum.h"

#include "framework/core/Format.h"
#include "framework/core/ProcessLauncher.h"
#include "framework/gfx/DC.h"
#include "framework/grid/CSpread_7065.h"
#include "framework/ui/Control.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/DialogRegistry.h"
#include "framework/ui/MessageBox.h"
#include "input/common/InputRounding.h"
#include "input/terrain/TerrainDrawing.h"
#include "input/terrain/TerrainStrata.h"
#include "messages/CPolicing.h"
#include "notes/NotesInputHelp.h"
#include "notes/NotesInputWarnings.h"
#include "projectfile/ProjectFile.h"
#include "state/CQzApp.h"
#include "state/TerrainProfile.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <numeric>
#include <span>
#include <vector>

namespace {

using enum fw::ControlKind;
using fw::st::Right;
using fw::st::Center;

// What one editor has of its own.
struct EditorSpec {
    int resourceId;
    std::string_view name;
    std::string_view caption;
    int gamma, phi, cohesion; // edits, the Enter order; 0 for the water line
    fw::Color oddRows, evenRows;
    double lowV, highV;       // default elevations of points 1-9 and 10-11, in twentieths of MV
    std::array<int, 5> modify; // "Modify Layer 1".. buttons, 0 none
    std::string_view defaultText;
    fw::Color reference;      // the lines at X = 0 and Y = 0
};

const EditorSpec kSpecs[] = {
    {259, "IDD_TERRAIN_WATER_L", " Terrain - Water", 0, 0, 0, fw::RGB(147, 187, 255), fw::RGB(221, 234, 255), 0, 0,
     {1451, 1450, 1449, 1448, 1404}, "&Default", fw::kWhite},
    {249, "IDD_TERRAIN_FIRST_LAYER", " Terrain - First  layer", 1394, 1295, 1296, fw::RGB(252, 222, 120),
     fw::RGB(218, 181, 112), 0, 8, {0, 0, 0, 0, 0}, "&Default", fw::kWhite},
    {251, "IDD_TERRAIN_SECOND_LAYER", " Terrain - Second layer", 1397, 1398, 1399, fw::RGB(255, 163, 70),
     fw::RGB(255, 244, 206), -2, 6, {1400, 0, 0, 0, 0}, "&Default", fw::kWhite},
    {253, "IDD_TERRAIN_THIRD_LAYER", " Terrain - Third  layer", 1423, 1424, 1425, fw::RGB(251, 222, 179),
     fw::RGB(253, 241, 223), -4, 4, {1400, 1401, 0, 0, 0}, "&Default", fw::RGB(0, 0, 255)},
    {257, "IDD_TERRAIN_FOURTH_LAYER", " Terrain - Fourth layer", 1433, 1434, 1435, fw::RGB(221, 221, 0),
     fw::RGB(255, 255, 149), -6, 2, {1400, 1401, 1402, 0, 0}, "Default", fw::kWhite},
    {258, "IDD_TERRAIN_FIFTH_LAYER", " Terrain - Fifth  layer", 1439, 1440, 1441, fw::RGB(211, 211, 211),
     fw::RGB(232, 232, 232), -8, 0, {1400, 1401, 1402, 1403, 0}, "&Default", fw::kWhite},
};

const EditorSpec& SpecOf(int stratum) { return kSpecs[std::clamp(stratum, 0, 5)]; }

// The table a message names, by its stratum (0 the water line).
const char* TableName(int stratum)
{
    constexpr const char* kNames[] = {"the water line",  "the first layer", "the second layer",
                                      "the third layer", "the fourth layer", "the fifth layer"};
    return kNames[std::clamp(stratum, 0, 5)];
}

constexpr std::string_view kModifyTexts[] = {"Modify Layer 1", "Modify Layer 2", "Modify Layer 3", "Modify Layer 4",
                                             "Modify Layer 5"};

// The plot's frame in dialog units; the drawing is fitted to the same
// place as fractions of the client area.
constexpr fw::DlgRect kFrame{188, 70, 281, 138};
// The largest friction angle of a stratum (degrees): the last below 90 in
// thousandths, the precision of TRUNCATE.
constexpr double kMaxPhi = 89.999;

// The template of one editor, built once and kept for the program's life.
struct EditorTemplate {
    std::vector<fw::ControlTemplate> controls;
    fw::DialogTemplate dialog;
};

EditorTemplate BuildTemplate(int stratum)
{
    const EditorSpec& s = SpecOf(stratum);
    std::vector<fw::ControlTemplate> c;
    if (s.gamma) {
        c.push_back({-1, Static, "Unit weight ,  \u03b3", {7, 9, 100, 8}});
        c.push_back({s.gamma, Edit, "", {110, 7, 50, 12}});
        c.push_back({1839, Static, "[kN/m \u00b3]", {164, 9, 40, 8}});
        c.push_back({-1, Static, "Design value of internal", {7, 24, 100, 8}});
        c.push_back({-1, Static, "angle of friction ,  \u03c6", {7, 32, 100, 8}});
        c.push_back({s.phi, Edit, "", {110, 27, 50, 12}});
        c.push_back({-1, Static, "[deg.]", {164, 29, 40, 8}});
        c.push_back({-1, Static, "Design value of cohesion,  c", {7, 47, 100, 8}});
        c.push_back({s.cohesion, Edit, "", {110, 45, 50, 12}});
        c.push_back({1838, Static, "[kN/m \u00b3]", {164, 47, 40, 8}});
    }
    if (stratum == 1) {
        c.push_back({-1, Static, "X - coordinate of toe of wall", {212, 9, 112, 8}});
        c.push_back({CTerrainStratum::kToeX, Edit, "", {326, 7, 72, 12}});
        c.push_back({1573, Static, "[m]", {402, 9, 30, 8}});
        c.push_back({-1, Static, "( relative to the  X = 0  selected for this screen )", {212, 24, 220, 8}});
    }
    for (int k = 0; k < 5; ++k) {
        if (!s.modify[k]) continue;
        const int row = k / 4;
        const int col = k % 4;
        c.push_back({s.modify[k], Button, kModifyTexts[k], {210 + col * 65, 7 + row * 18, 62, 14}});
    }
    c.push_back({CTerrainStratum::kGrid, GridControl, "", {7, 64, 140, 160}});
    c.push_back({CTerrainStratum::kCalculator, PictureButton, "CALCULATOR", {210, 46, 58, 14}});
    c.push_back({CTerrainStratum::kYellowArrow, PictureButton, "YELLOW_ARROW", {272, 46, 68, 14}});
    if (stratum != 0) c.push_back({CTerrainStratum::kTruncate, PictureButton, "TRUNCATE", {344, 46, 54, 14}});
    c.push_back({CTerrainStratum::kCoordinates, PictureButton, "COORDINATES", {402, 46, 66, 14}});

    // Axis texts around the frame.
    c.push_back({-1, Static, "Y", {kFrame.x - 4, kFrame.y - 9, 8, 8}, Center});
    c.push_back({CTerrainStratum::kAxisTop, Static, "1.0", {150, kFrame.y - 3, 34, 8}, Right});
    c.push_back({CTerrainStratum::kAxisMiddle, Static, "0.5", {150, kFrame.y + kFrame.cy / 2 - 4, 34, 8}, Right});
    c.push_back({CTerrainStratum::kAxisBottom, Static, "0.0", {150, kFrame.y + kFrame.cy - 5, 34, 8}, Right});
    c.push_back({-1, Static, "0", {kFrame.x - 4, kFrame.y + kFrame.cy + 3, 8, 8}, Center});
    c.push_back({CTerrainStratum::kAxisXMiddle, Static, "0.5",
                 {kFrame.x + kFrame.cx / 2 - 17, kFrame.y + kFrame.cy + 3, 34, 8}, Center});
    c.push_back({CTerrainStratum::kAxisXRight, Static, "1.0", {kFrame.x + kFrame.cx - 40, kFrame.y + kFrame.cy + 3, 34, 8},
                 Right});
    c.push_back({-1, Static, "X", {kFrame.x + kFrame.cx - 4, kFrame.y + kFrame.cy + 3, 8, 8}, Center});
    c.push_back({CTerrainStratum::kReadoutX, Static, "x = 123456789", {kFrame.x, 222, 130, 8}});
    c.push_back({CTerrainStratum::kReadoutY, Static, "y = 123456789", {kFrame.x, 233, 130, 8}});

    c.push_back({CTerrainStratum::kDefault, Button, s.defaultText, {7, 231, 45, 14}});
    c.push_back({fw::IDOK, DefButton, "&OK", {55, 231, 45, 14}});
    c.push_back({fw::IDCANCEL, Button, "&Cancel", {103, 231, 45, 14}});
    c.push_back({input::kDialogIdLabel, Static, s.name, {330, 233, 130, 8}});

    EditorTemplate t{std::move(c), {}};
    t.dialog = fw::DialogTemplate{s.resourceId, s.name, s.caption, {40, 30, 475, 251}, {"Arial", 8}, t.controls,
                                  fw::ds::SysMenu | fw::ds::CenterOnOwner};
    return t;
}

const fw::DialogTemplate& TemplateOf(int stratum)
{
    static const std::array<std::unique_ptr<EditorTemplate>, 6> templates = [] {
        std::array<std::unique_ptr<EditorTemplate>, 6> all;
        for (int s = 0; s < 6; ++s) all[s] = std::make_unique<EditorTemplate>(BuildTemplate(s));
        return all;
    }();
    return templates[std::clamp(stratum, 0, 5)]->dialog;
}

void ShowPolicing(void (CPolicing::*entry)())
{
    CPolicing dlg;
    (dlg.*entry)();
    dlg.DoModal();
}

} // namespace

using On = fw::On<CTerrainStratum>;
const fw::EventEntry CTerrainStratum::kEvents[] = {
    On::Defaults(kDefault, &CTerrainStratum::OnDefault),
    On::Command(kTruncate, &CTerrainStratum::OnTruncate),
    On::Command(kCalculator, &CTerrainStratum::OnCalculator),
    On::Command(kYellowArrow, &CTerrainStratum::OnYellowArrow),
    On::Command(kCoordinates, &CTerrainStratum::OnCoordinates),
    On::KillFocus(kToeX, &CTerrainStratum::OnKillfocusToeX),
    On::Paint(&CTerrainStratum::OnPaint),
    On::MouseMove(&CTerrainStratum::OnMouseMove),
    // The stratum editors number their Modify Layer buttons from 1400,
    // the water-line editor from 1451 down.
    On::Opens(1400, &CTerrainStratum::OnModifyLayer1),
    On::Opens(1401, &CTerrainStratum::OnModifyLayer2),
    On::Opens(1402, &CTerrainStratum::OnModifyLayer3),
    On::Opens(1403, &CTerrainStratum::OnModifyLayer4),
    On::Opens(1451, &CTerrainStratum::OnModifyLayer1),
    On::Opens(1450, &CTerrainStratum::OnModifyLayer2),
    On::Opens(1449, &CTerrainStratum::OnModifyLayer3),
    On::Opens(1448, &CTerrainStratum::OnModifyLayer4),
    On::Opens(1404, &CTerrainStratum::OnModifyLayer5),
};

CTerrainStratum::CTerrainStratum(int stratum) : input::InputDialog(TemplateOf(stratum), kEvents), m_stratum(stratum)
{
    CQzApp& app = theApp();
    const StratumFields fields = StratumFieldsOf(app, stratum);
    // The working copy in SI until the dialog opens.
    std::copy_n(fields.x, kTerrainPoints, m_pointX);
    std::copy_n(fields.y, kTerrainPoints, m_pointY);
    if (fields.gamma) {
        BindNumber(GammaId(), m_gamma, input::Quantity::UnitWeight, fields.gamma);
        BindNumber(PhiId(), m_phi, input::Quantity::None, fields.phi);
        BindNumber(CohesionId(), m_cohesion, input::Quantity::Pressure, fields.cohesion);
    }
    if (stratum == 1) {
        BindNumber(kToeX, m_toeX, input::Quantity::Length, &app.m_terrainToeX);
        m_crestPoint = app.m_terrainCrestPoint;
    }
}

CTerrainStratum::~CTerrainStratum() = default;

int CTerrainStratum::GammaId() const { return SpecOf(m_stratum).gamma; }
int CTerrainStratum::PhiId() const { return SpecOf(m_stratum).phi; }
int CTerrainStratum::CohesionId() const { return SpecOf(m_stratum).cohesion; }
int CTerrainStratum::ModifyLayerId(int k) const { return k >= 1 && k <= 5 ? SpecOf(m_stratum).modify[k - 1] : 0; }

// The rise of the point at x shown in the table (the working copy keeps it without).
double CTerrainStratum::Raise(double x) const
{
    return StratumPointRaise(m_stratum, x, m_toeX, m_figures.embedment, m_lenFactor);
}

bool CTerrainStratum::OnInitDialog()
{
    const CQzApp& app = theApp();
    const UnitFactors factors = UnitFactorsFor(app.m_unitSystem);
    m_lenFactor = factors.length;
    m_pressureFactor = factors.pressure;
    m_unitWeightFactor = factors.unitWeight;
    const double f = m_lenFactor;
    const double mh = app.m_globalMaxHorzDistMH * f;
    const double mv = app.m_globalMaxVertDistMV * f;
    m_datumOffset = TerrainDatumOffset(mv);
    for (int i = 0; i < kTerrainPoints; ++i) {
        m_stored[i] = {m_pointX[i], m_pointY[i], m_pointX[i] * f, m_pointY[i] * f + m_datumOffset};
        m_pointX[i] = m_stored[i].shownX;
        m_pointY[i] = m_stored[i].shownY;
    }
    m_markerX = 0.0;
    m_markerY = 0.0;
    m_figures = StructureFiguresOf(app, f);

    const bool ok = input::InputDialog::OnInitDialog();

    if (GammaId()) {
        // The cohesion is labelled as a force per area, as the unit weight is.
        const std::string base = Imperial() ? "[lb/ft" : "[kN/m";
        SetDlgItemText(1839, base + (Caret() ? "^3]" : " \u00b3]"));
        SetDlgItemText(1838, base + (Caret() ? "^2]" : " \u00b2]"));
    }
    if (m_stratum == 1) SetDlgItemText(1573, UnitLabel(input::Quantity::Length));
    SetDlgItemText(kAxisTop, fw::Format("%6.0f", m_datumOffset + mv / 2.0));
    SetDlgItemText(kAxisMiddle, fw::Format("%6.0f", m_datumOffset));
    SetDlgItemText(kAxisBottom, fw::Format("%6.0f", m_datumOffset - mv / 2.0));
    SetDlgItemText(kAxisXRight, fw::Format("%6.0f", mh));
    SetDlgItemText(kAxisXMiddle, fw::Format("%6.0f", mh / 2.0));
    SetDlgItemText(kReadoutX, "X = N/A");
    SetDlgItemText(kReadoutY, "Y = N/A");

    if (GammaId())
        SetEnterChain(m_stratum == 1 ? std::initializer_list<int>{GammaId(), PhiId(), CohesionId(), kToeX}
                                     : std::initializer_list<int>{GammaId(), PhiId(), CohesionId()});
    // The water line may reach up to the strata the terrain has.
    if (m_stratum == 0)
        for (int k = 2; k <= 5; ++k) EnableControl(ModifyLayerId(k), k <= app.m_terrainLastLayer + 1);

    SetUpGrid();
    WriteRows();
    return ok;
}

void CTerrainStratum::SetUpGrid()
{
    fw::Control* grid = GetDlgItem(kGrid);
    if (!grid || !grid->GetGrid()) return;
    m_spread = std::make_unique<CSpread_7065>(*grid->GetGrid());
    CSpread_7065& sp = *m_spread;
    const EditorSpec& spec = SpecOf(m_stratum);
    sp.SetColHeaderRows(3);
    sp.AddCellSpan(0, -1000, 1, 3);
    sp.AddCellSpan(1, -1000, 1, 2);
    sp.AddCellSpan(2, -1000, 1, 2);
    sp.SetRow(-1000);
    sp.SetRow2(-1000);
    sp.SetCol(0);
    sp.SetCol2(0);
    sp.SetProp373(3);
    sp.SetText("POINT #");
    sp.SetCol(1);
    sp.SetText("X");
    sp.SetCol(2);
    sp.SetText("Y");
    sp.SetRow(-998);
    const char* unit = Imperial() ? "[ft.]" : "[m]";
    sp.SetCol(1);
    sp.SetText(unit);
    sp.SetCol(2);
    sp.SetText(unit);
    sp.SetColWidth(1, 9.0);
    sp.SetColWidth(2, 9.0);
    sp.SetProp203(2);
    sp.SetProp204(11);
    sp.SetBlockMode(false);
    sp.SetProp68(11);
    sp.SetRow(-1);
    for (int col = 1; col <= 2; ++col) {
        sp.SetCol(col);
        sp.SetCol2(col);
        sp.SetCellType(13);
        sp.SetTypeNumberDecPlaces(kTerrainCellDecimals);
    }
    sp.SetOddEvenRowColor(spec.oddRows, fw::kBlack, spec.evenRows, fw::kBlack);
    fw::Grid& g = sp.Grid();
    g.SetChangeHandler([this](int col, int row) { OnChangeGrid(col, row); });
    g.SetClickHandler([this](int, int) { OnClickGrid(); });
    // The rows sort by X as the user leaves the table, never while he types
    // a point across its row or down the table.
    g.SetLeaveHandler([this] { OnLeaveGrid(); });
}

void CTerrainStratum::WriteRows(bool exact)
{
    if (!m_spread) return;
    CSpread_7065& sp = *m_spread;
    // An exact cell gives back the number itself, not its two decimals,
    // until the user types into it; Default's cells give back what they show.
    auto Show = [&](int col, int row, double v) {
        if (exact)
            sp.Grid().SetCellNumber(col, row, v, fw::Format("%.2f", v));
        else
            sp.SetValue(fw::Format("%.2f", v));
    };
    for (int r = 1; r <= kTerrainPoints; ++r) {
        const double x = m_pointX[r - 1];
        const double y = m_pointY[r - 1] + Raise(x);
        sp.SetRow(r);
        sp.SetRow2(r);
        sp.SetCol(1);
        sp.SetCol2(1);
        sp.SetTypeHAlign(2);
        Show(1, r, x);
        sp.SetCol(2);
        sp.SetCol2(2);
        sp.SetTypeHAlign(2);
        Show(2, r, y);
    }
}

namespace {
// A bound of a million or more rounded inward to its first figure, so
// that the prompt reads and the range it names is the range taken.
double ReadableBound(double v, bool lower)
{
    if (std::fabs(v) < 1e6) return lower ? std::ceil(v) : std::floor(v);
    const double unit = std::pow(10.0, std::floor(std::log10(std::fabs(v))));
    return (lower ? std::ceil(v / unit) : std::floor(v / unit)) * unit;
}
} // namespace

CTerrainStratum::CellRange CTerrainStratum::RangeOf(int col, double x) const
{
    constexpr double kMax = kolv::file::kMaxProjectNumber;
    double lo = -kMax, hi = kMax; // X is stored divided by a factor of 1 or more
    if (col == 2) {
        const double offset = m_datumOffset + Raise(x);
        lo = std::max(-kMax, offset - kMax * m_lenFactor);
        hi = std::min(kMax, offset + kMax * m_lenFactor);
    }
    return {ReadableBound(lo, true), ReadableBound(hi, false)};
}

std::string CTerrainStratum::CellRefusal(int col, int row) const
{
    if (!m_spread || col < 1 || col > 2 || row < 1 || row > kTerrainPoints) return {};
    const fw::Grid& g = m_spread->Grid();
    const fw::TypedCell xCell = fw::ReadTypedCell(g, 1, row);
    const CellRange range = RangeOf(col, xCell.number ? xCell.value : m_pointX[row - 1]);
    // The cell as the user reads it: its column, the numeral of its row and
    // the stratum whose table it is.
    const std::string cell = fw::Format("%s of point #%d of %s", col == 1 ? "X" : "Y", row, TableName(m_stratum));
    const fw::TypedCell typed = fw::ReadTypedCell(g, col, row);
    if (!typed.number) return fw::CellNumberPrompt(cell);
    if (typed.value >= range.lo && typed.value <= range.hi) return {};
    return fw::CellRangePrompt(fw::Format("%.0f", range.lo), fw::Format("%.0f", range.hi), cell);
}

void CTerrainStratum::ReadRows()
{
    if (!m_spread) return;
    const fw::Grid& g = m_spread->Grid();
    for (int r = 1; r <= kTerrainPoints; ++r) {
        const fw::TypedCell x = fw::ReadTypedCell(g, 1, r), y = fw::ReadTypedCell(g, 2, r);
        if (x.number) m_pointX[r - 1] = x.value;
        // The table shows the points in front of the wall at the finished grade.
        if (y.number) m_pointY[r - 1] = y.value - Raise(m_pointX[r - 1]);
    }
}

// A value read back from a raised cell may differ from the one shown in
// its last bits ((y + E) - E); a typed value never comes this close.
std::optional<double> CTerrainStratum::StoredNumber(int col, double v) const
{
    std::optional<double> kept;
    double nearest = 1e-12 * std::max(1.0, std::fabs(v));
    for (const StoredPoint& p : m_stored)
        if (const double d = std::fabs(v - (col == 1 ? p.shownX : p.shownY)); d <= nearest) {
            nearest = d;
            kept = col == 1 ? p.x : p.y;
        }
    return kept;
}

void CTerrainStratum::SortRowsByX()
{
    if (!m_spread) return;
    m_spread->SetProp221(1, 1);
    m_spread->SetProp222(1, 1);
    m_spread->Method484(1, 1, 2, kTerrainPoints, 0, 0, 0);
}

void CTerrainStratum::InvalidatePlot()
{
    InvalidateRect(StratumPlotInvalidRect(GetClientSize()), true);
}

ToeAndCrest CTerrainStratum::CurrentToeAndCrest() const
{
    return FindToeAndCrest(m_pointX, m_pointY, m_toeX, *this, m_figures, m_crestPoint);
}

void CTerrainStratum::OnOK()
{
    const bool read = UpdateData(true);
    if (!read) return; // the exchange has told the user and holds the focus
    if (MoveAlongEnterChain()) return;
    if (GetFocusId() != fw::IDOK) return;
    if (CheckAndStore()) EndDialog(fw::IDOK);
}

std::vector<input::OkCheck> CTerrainStratum::OkChecks()
{
    std::vector<input::OkCheck> checks;
    if (!GammaId()) return checks; // the water line holds no soil
    const double minGamma = Imperial() ? 10.0 : 1.5;
    const double maxGamma = Imperial() ? 190.0 : 30.0;
    checks.push_back({[this, minGamma] { return m_gamma < minGamma; }, [this](CPolicing& p) { p.SetError320(m_gamma); },
                      0, GammaId()});
    if (m_stratum == 1)
        checks.push_back({[this] { return m_toeX < 0.0; }, [](CPolicing& p) { p.SetError326(); }, 0, kToeX});
    checks.push_back({[this, maxGamma] { return m_gamma > maxGamma; }, [this](CPolicing& p) { p.SetError321(m_gamma); },
                      0, GammaId()});
    checks.push_back({[this] { return m_cohesion < 0.0; }, [](CPolicing& p) { p.SetError322(); }, 0, CohesionId()});
    checks.push_back({[this] { return m_phi < 0.0; }, [](CPolicing& p) { p.SetError323(); }, 0, PhiId()});
    // A soil without strength: the friction angle is what a soil has.
    checks.push_back({[this] { return m_cohesion < 0.001 && m_phi < 0.001; }, [](CPolicing& p) { p.SetError324(); },
                      0, PhiId()});
    return checks;
}

// The global search divides by tan(phi): 90 degrees and more are refused
// with the range prompt, as the soil dialogs refuse theirs.
bool CTerrainStratum::PhiBeyondReach() const { return GammaId() && !(m_phi <= kMaxPhi); }

void CTerrainStratum::TellPhiBeyondReach()
{
    fw::AfxMessageBox(fw::NumberBetweenPrompt(0.0, kMaxPhi), fw::MB_OK | fw::MB_ICONEXCLAMATION);
}

// A typed X of the first stratum is placed a hair left of where it was
// typed, so that a point typed at the toe lies in front of the wall; a
// point as stored stays where it is.
double CTerrainStratum::PlacedX(double x) const
{
    if (StoredNumber(1, x)) return x;
    x -= 9e-11;
    return std::fabs(x) < 0.00001 ? 1e-10 : x;
}

// In the order OK asks them: a cell that holds no number or one outside
// its range; the points within 0 to MH, each as its cell shows it (a point
// the table shows at MH, as the initial data show MH, is at MH); in the
// first stratum, the last point above the crest and no point under the
// wall's face; then the soil. A check of a point names it and puts the
// keys in its cell.
std::vector<fw::FieldCheck> CTerrainStratum::Checks()
{
    std::vector<fw::FieldCheck> checks;
    const StratumFields fields = StratumFieldsOf(theApp(), m_stratum);
    const std::string unit = UnitText(input::Quantity::Length);
    // A cell that holds no number or one outside its range: the cell the
    // keys leave, or the first of the table.
    BadCell refused;
    std::string why;
    for (int r = 1; r <= kTerrainPoints && refused.row == 0; ++r)
        for (int col = 1; col <= 2 && refused.row == 0; ++col) {
            if (m_leaving.row != 0 && (r != m_leaving.row || col != m_leaving.col)) continue;
            why = CellRefusal(col, r);
            if (!why.empty()) refused = {r, col};
        }
    fw::FieldCheck cell{kGrid, [row = refused.row] { return row != 0; }, fw::TellText(why)};
    if (refused.row != 0) {
        cell.bound = fw::CheckedNumber(refused.col == 1 ? &fields.x[refused.row - 1] : &fields.y[refused.row - 1],
                                       m_lenFactor, unit);
        cell.col = refused.col;
        cell.row = refused.row;
    }
    checks.push_back(std::move(cell));
    const auto pointCheck = [&](int i, int col, std::function<bool()> fails, fw::Teller tell) {
        fw::FieldCheck check{kGrid, std::move(fails), std::move(tell)};
        check.bound = fw::CheckedNumber(col == 1 ? &fields.x[i] : &fields.y[i], m_lenFactor, unit);
        check.col = col;
        check.row = i + 1;
        checks.push_back(std::move(check));
    };
    const auto warning8 = [](int point) {
        return fw::Teller(
            [](const int& number) {
                CWarning8 w;
                w.m_point = number;
                w.DoModal();
            },
            point);
    };
    for (int i = 0; i < kTerrainPoints; ++i)
        pointCheck(i, 1,
                   [this, i] {
                       const double maxX = theApp().m_globalMaxHorzDistMH * m_lenFactor;
                       return fw::ShownNumber(m_pointX[i], kTerrainCellDecimals) > fw::ShownValue(maxX);
                   },
                   warning8(i + 1));
    for (int i = 0; i < kTerrainPoints; ++i) pointCheck(i, 1, [this, i] { return m_pointX[i] < 0.0; }, warning8(i + 1));
    if (m_stratum == 1) {
        // The message asks for a higher Y of the last point.
        pointCheck(kTerrainPoints - 1, 2, [this] { return !CurrentToeAndCrest().surfaceAboveCrest; },
                   [] { ShowPolicing(&CPolicing::SetError325); });
        for (int i = 0; i < kTerrainPoints; ++i)
            pointCheck(i, 1,
                       [this, i] {
                           const double x = PlacedX(m_pointX[i]);
                           return m_toeX < x && x <= m_toeX + m_outlineSetback;
                       },
                       fw::Teller(
                           [](const int& point) {
                               fw::DialogArgs args;
                               args.Set("m_pointNumber", point);
                               fw::OpenDialog("CGlobalNoteRestrict", args);
                           },
                           i + 1));
    }
    if (GammaId()) {
        for (fw::FieldCheck& check : input::InputDialog::Checks()) checks.push_back(std::move(check));
        checks.push_back({PhiId(), [this] { return PhiBeyondReach(); }, TellPhiBeyondReach});
    }
    return checks;
}

bool CTerrainStratum::CheckAndStore()
{
    ReadRows();
    // The cells first, as they read: the points are separated only once
    // every cell holds a number the table takes.
    if (const std::vector<fw::FieldCheck> checks = Checks(); !PassesChecks(checks, 0, kCellCheck + 1)) return false;
    SeparateEqualX(m_pointX, theApp().m_globalMaxHorzDistMH * m_lenFactor);
    if (!PassesChecks()) return false;
    ToeAndCrest tc;
    if (m_stratum == 1) {
        tc = CurrentToeAndCrest();
        for (double& x : m_pointX) x = PlacedX(x);
    }

    CQzApp& state = theApp();
    StoreNumbers();
    const StratumFields fields = StratumFieldsOf(state, m_stratum);
    for (int i = 0; i < kTerrainPoints; ++i) {
        const std::optional<double> x = StoredNumber(1, m_pointX[i]);
        const std::optional<double> y = StoredNumber(2, m_pointY[i]);
        fields.x[i] = x ? *x : m_pointX[i] / m_lenFactor;
        fields.y[i] = y ? *y : (m_pointY[i] - m_datumOffset) / m_lenFactor;
    }
    if (m_stratum == 1) {
        // The wall base found again from what is stored, so that an OK
        // without an edit finds the elevation it found before.
        const std::span<const double, kTerrainPoints> x(fields.x, kTerrainPoints), y(fields.y, kTerrainPoints);
        state.m_terrainToeY = FindToeAndCrest(x, y, state.m_terrainToeX, WallOutline{}, StructureFigures{}, 0).toeY;
        state.m_terrainCrestPoint = tc.crestPoint;
        state.m_terrainToePoint = tc.toePoint;
        m_crestPoint = tc.crestPoint;
    }
    return true;
}

void CTerrainStratum::TakeKeysToCell(int col, int row)
{
    if (m_spread) m_spread->Grid().RefuseCell(col, row);
}

void CTerrainStratum::OnDefault()
{
    UpdateDataQuietly();
    const CQzApp& app = theApp();
    const double w = app.m_globalMaxHorzDistMH * m_lenFactor;
    const double v = app.m_globalMaxVertDistMV * m_lenFactor / 20.0;
    if (m_stratum == 0) {
        for (int i = 0; i < kTerrainPoints; ++i) {
            m_pointX[i] = i * w / 10.0;
            m_pointY[i] = (i - 10) * v + m_datumOffset;
        }
    } else {
        const double a = w / 20.0;
        const double b = w / 50.0;
        const double xs[kTerrainPoints] = {0.0,           b,         2 * b,         3 * b, 4 * b, w - 2 * a - 3 * b,
                                           w - 2 * a - 2 * b, w - 2 * a - b, w - 2 * a, w - a, w};
        const EditorSpec& spec = SpecOf(m_stratum);
        for (int i = 0; i < kTerrainPoints; ++i) {
            m_pointX[i] = xs[i];
            m_pointY[i] = i < 9 ? m_datumOffset + spec.lowV * v : m_datumOffset + spec.highV * v - 0.0001;
        }
        if (m_stratum == 1) {
            m_toeX = w / 3.0;
            m_gamma = input::Truncate3(app.m_gammaFoundation * m_unitWeightFactor);
            m_cohesion = input::Truncate3(app.m_cFoundation * m_pressureFactor);
            m_phi = app.m_phiFoundation;
        } else {
            m_gamma = 20.0 * m_unitWeightFactor;
            m_cohesion = 0.0;
            m_phi = 28.0;
        }
    }
    // Default replaces every point: none of them is a stored one any more.
    for (StoredPoint& p : m_stored) p.shownX = p.shownY = std::numeric_limits<double>::quiet_NaN();
    WriteRows(false);
    UpdateData(false);
    InvalidatePlot();
}

void CTerrainStratum::OnTruncate()
{
    if (!UpdateData(true)) return;
    if (m_stratum == 1) m_toeX = input::Truncate3(m_toeX);
    m_gamma = input::Truncate3(m_gamma);
    m_cohesion = input::Truncate3(m_cohesion);
    m_phi = input::Truncate3(m_phi);
    UpdateData(false);
}

void CTerrainStratum::OnCalculator()
{
    const fw::LaunchResult result = fw::StartCalculator();
    if (!result.ok()) fw::AfxMessageBox(result.message, fw::MB_OK | fw::MB_ICONWARNING);
}

void CTerrainStratum::OnYellowArrow()
{
    CQuestion2 tip;
    tip.DoModal();
}

void CTerrainStratum::OnCoordinates()
{
    CCoordinatesNote note;
    note.DoModal();
}

// The table shows the points in front of the wall at the finished grade, so
// a new toe X changes which rows are raised: the rows are read with the
// toe they were written with and written again with the new one.
void CTerrainStratum::OnKillfocusToeX()
{
    ReadRows();
    ReadNumberQuietly(kToeX, m_toeX);
    WriteRows();
    InvalidatePlot();
}

void CTerrainStratum::OnChangeGrid(int col, int row)
{
    // The cell left is asked alone; refused, it keeps what was typed, to
    // mend, and the user.
    m_leaving = {row, col};
    const std::vector<fw::FieldCheck> checks = Checks();
    m_leaving = {};
    if (!PassesChecks(checks, kCellCheck, kCellCheck + 1)) return;
    ReadRows();
    ReadQuietly();
    UpdateData(false);
    InvalidatePlot();
}

void CTerrainStratum::OnLeaveGrid()
{
    SortRowsByX();
    ReadRows();
    InvalidatePlot();
}

void CTerrainStratum::OnClickGrid()
{
    ReadRows();
    InvalidatePlot();
}

void CTerrainStratum::ModifyLayer(int stratum)
{
    RunTerrainEditor(stratum, *this);
    InvalidatePlot();
}

void CTerrainStratum::OnPaint(fw::DC& dc)
{
    const CQzApp& app = theApp();
    const fw::Size client = GetClientSize();
    m_clientWidth = client.cx;
    m_clientHeight = client.cy;

    // The points in order of X, as the table holds them once left.
    std::array<int, kTerrainPoints> order;
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [this](int a, int b) { return m_pointX[a] < m_pointX[b]; });
    double x[kTerrainPoints], y[kTerrainPoints];
    for (int i = 0; i < kTerrainPoints; ++i) {
        x[i] = m_pointX[order[static_cast<std::size_t>(i)]];
        y[i] = m_pointY[order[static_cast<std::size_t>(i)]];
    }
    StratumPlot plot{.edited = m_stratum,
                     .client = client,
                     .lengthFactor = m_lenFactor,
                     .datum = m_datumOffset,
                     .x = std::span<const double, kTerrainPoints>(x),
                     .y = std::span<const double, kTerrainPoints>(y),
                     .toeX = m_toeX,
                     .startCrest = m_crestPoint,
                     .outline = *this,
                     .figures = m_figures,
                     .referenceColor = SpecOf(m_stratum).reference};
    DrawStratumPlot(dc, app, plot);

    // The frame with its ticks over the plot.
    const fw::Rect box = StratumPlotBoxOf(app, client, m_lenFactor, m_datumOffset).rect;
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, fw::kBlack});
    dc.SelectBrush(fw::Brush::Hollow());
    dc.Rectangle(box.left, box.top, box.right + 1, box.bottom + 1);
    for (int i = 0; i <= 10; ++i) {
        const int y = box.bottom - box.Height() * i / 10;
        dc.MoveTo(box.left - 4, y);
        dc.LineTo(box.left, y);
        const int x = box.left + box.Width() * i / 10;
        dc.MoveTo(x, box.bottom);
        dc.LineTo(x, box.bottom + 4);
    }
}

// The position under the pointer read out in the section's coordinates:
// the plot's own mapping turned round, whatever the size of the dialog.
void CTerrainStratum::OnMouseMove(unsigned, fw::Point point)
{
    const CQzApp& app = theApp();
    const fw::Size client = GetClientSize();
    const StratumPlotBox box = StratumPlotBoxOf(app, client, m_lenFactor, m_datumOffset);
    const double w = client.cx;
    const double h = client.cy;
    const bool inside = point.x > fw::ToCoord(0.378 * w) && point.x < client.cx && point.y > fw::ToCoord(0.25 * h) &&
                        point.y < fw::ToCoord(0.852 * h);
    std::string x = "X = N/A";
    std::string y = "Y = N/A";
    if (inside && box.valid) {
        const fw::Point p = point;
        const double dx = (p.x - box.view.originX) / box.view.sx;
        const double dy = (box.view.originY - p.y) / box.view.sy;
        const char* unit = Imperial() ? " ft." : " m.";
        x = fw::Format("X = %.2f%s", dx, unit);
        y = fw::Format("Y = %.2f%s", dy, unit);
    }
    SetCursor(inside ? fw::CursorShape::Cross : fw::CursorShape::Arrow);
    if (GetDlgItemText(kReadoutX) != x) SetDlgItemText(kReadoutX, x);
    if (GetDlgItemText(kReadoutY) != y) SetDlgItemText(kReadoutY, y);
}

int RunTerrainEditor(int stratum, const WallOutline& outline)
{
    std::unique_ptr<CTerrainStratum> dlg;
    switch (stratum) {
    case 1: dlg = std::make_unique<CTerrainFirstL>(); break;
    case 2: dlg = std::make_unique<CTerrainSecondL>(); break;
    case 3: dlg = std::make_unique<CTerrainThirdL>(); break;
    case 4: dlg = std::make_unique<CTerrainFourthL>(); break;
    case 5: dlg = std::make_unique<CTerrainFifthL>(); break;
    default: dlg = std::make_unique<CTerrainWaterL>(); break;
    }
    static_cast<WallOutline&>(*dlg) = outline;
    return dlg->DoModal();
}
