#include "input/layout/LayoutEditor.h"

#include "engine/SizeBounds.h"
#include "framework/core/Format.h"
#include "framework/gfx/DC.h"
#include "framework/grid/CSpread_7065.h"
#include "framework/ui/Control.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/DialogProbe.h"
#include "framework/ui/MessageBox.h"
#include "messages/CPolicing.h"
#include "messages/CPolicingThree.h"
#include "messages/PolicingTeller.h"
#include "notes/NotesInputHelp.h"
#include "notes/NotesInputWarnings.h"
#include "projectfile/ProjectFileLimits.h"
#include "state/CQzApp.h"

#include <algorithm>
#include <cmath>

namespace layoutedit {

namespace {

// A type number a project holds for a layer.
bool TypeHeld(int type) { return type >= kolv::file::kLeastTypeNumber && type <= kolv::file::kMostTypeNumber; }

// Elevations that mark the slots above the top layer, in display units
// (only "above 100000" and type 0 matter).
constexpr double kAboveTop = 100001.0;
// On OK an empty or non-positive height above the first row reads as this.
constexpr double kEmptyHeight = 1000000.0;
// The range of a layer's coverage ratio.
constexpr double kRcMin = 0.05, kRcMax = 1.0;
// The longest layer, in design heights Hd: the bound of the length searches.
constexpr double kLongestLayer = 50.0;

// A length of the working list (display units) as its cell shows it: the
// checks between the numbers the user typed compare what he sees.
double Shown(double display) { return fw::ShownNumber(display, sizes::kLayerTableDecimals); }

template <class Entry>
void ShowPolicing(Entry entry)
{
    CPolicing dlg;
    entry(dlg);
    dlg.DoModal();
}

const char* FieldName(LayerField f)
{
    switch (f) {
    case LayerField::Elevation: return "the height";
    case LayerField::Length: return "the length";
    case LayerField::Sh: return "the horizontal spacing";
    case LayerField::Type: return "the type";
    case LayerField::Rc: return "the coverage ratio";
    }
    return "";
}

} // namespace

using On = fw::On<LayoutEditor>;
const fw::EventEntry LayoutEditor::kEvents[] = {
    On::Command(kAddTop, &LayoutEditor::OnAddTopLayer),
    On::Command(kDeleteTop, &LayoutEditor::OnDeleteTopLayer),
    On::Defaults(kDefault, &LayoutEditor::OnDefault),
    On::Command(kTip, &LayoutEditor::OnTip),
    On::Paint(&LayoutEditor::OnPaint),
    On::MouseMove(&LayoutEditor::OnMouseMove),
};

LayoutEditor::LayoutEditor(const fw::DialogTemplate& t, Variant variant) : input::InputDialog(t, kEvents), m_variant(variant)
{
    const CQzApp& app = theApp();
    m_newSpacing = app.m_newLayerSpacing;
    m_newLength = app.m_newLayerLength;
    m_newHorzSpacing = app.m_newLayerHorzSpacing;
    m_newType = app.m_newLayerType;
    BindNumber(kNewSpacing, m_newSpacing, input::Quantity::None);
    if (variant.analysis) BindNumber(kNewLength, m_newLength, input::Quantity::None);
    if (variant.metal) BindNumber(kNewHorzSpacing, m_newHorzSpacing, input::Quantity::None);
    if (variant.analysis && variant.metal) BindNumber(kNewType, m_newType, input::Quantity::None);
}

LayoutEditor::~LayoutEditor() = default;

bool LayoutEditor::IsSuperimposed() const
{
    const CQzApp& app = theApp();
    return app.m_geometryKind == GEOMETRY_COMPLEX && app.m_structureKind == STRUCTURE_SUPERIMPOSED;
}

bool LayoutEditor::IsBackToBack() const
{
    const CQzApp& app = theApp();
    return m_variant.analysis && app.m_geometryKind == GEOMETRY_COMPLEX && app.m_structureKind == STRUCTURE_BACK_TO_BACK;
}

double LayoutEditor::BackToBackLength() const { return theApp().m_b2bReinfLength * m_lengthFactor; }

double LayoutEditor::DesignHeight() const { return theApp().m_embedment * m_lengthFactor + m_wallHeightDisp; }

CSpread_7065* LayoutEditor::ActiveGrid() const { return m_rcGridShown ? m_gridRc.get() : m_grid.get(); }

int LayoutEditor::TypeOfCell(double value) const
{
    return static_cast<int>(std::trunc(std::clamp(value, -1e6, 1e6)));
}

double LayoutEditor::NewRowRc(int type) const
{
    return type >= 1 && type <= 5 ? theApp().m_geosynRcAnl[type - 1] : 1.0;
}

bool LayoutEditor::OnInitDialog()
{
    const CQzApp& app = theApp();
    const UnitFactors u = UnitFactorsFor(app.m_unitSystem);
    m_imperial = app.m_unitSystem == UNITS_IMPERIAL ? 1 : 0;
    m_lengthFactor = u.length;
    m_pressureFactor = u.pressure;
    m_strengthFactor = u.forcePerLength;
    m_forceFactor = u.force;
    m_unitWeightFactor = u.unitWeight;
    m_mmFactor = u.smallLength;
    m_stressFactor = u.steelStrength;
    m_areaFactor = u.area;
    m_spacingInputFactor = m_imperial ? 0.0833333 : 0.01;
    m_clearedUpTo = std::clamp(m_layerCount, 0, kMaxLayers);
    const double f = m_lengthFactor;

    auto keep = [f](std::map<double, double>& storedOf, double stored) {
        if (std::isfinite(stored * f)) storedOf.emplace(stored * f, stored);
    };
    for (int i = 0; i < kMaxLayers; ++i) {
        keep(m_storedOf[0], m_layerElevation[i]);
        keep(m_storedOf[1], m_layerLength[i]);
        keep(m_storedOf[2], m_layerShEntry[i]);
        m_layerElevation[i] *= f;
        m_layerLength[i] *= f;
        m_layerShEntry[i] *= f;
    }
    for (int i = kMaxLayers; i < kSlots; ++i) m_layerElevation[i] = kAboveTop * f;

    if (m_newSpacing <= 0.0001) m_newSpacing = 1.0;
    if (m_variant.analysis && m_newLength <= 0.0001) m_newLength = 1.0;
    if (m_variant.metal && m_newHorzSpacing <= 0.0001) m_newHorzSpacing = 1.0;
    if (m_newType == 0.0) m_newType = 1.0;

    // The geometry in display length.
    m_superOffsetDisp = app.m_superOffset * f;
    const double step = std::tan(app.m_superBackslope2 * kDegToRadFine) * m_superOffsetDisp;
    m_superStepRiseDisp = step < app.m_superBackslopeRise2 * f ? step : app.m_superBackslopeRise2 * f;
    m_superE1Disp = app.m_embedmentE1 * f;
    m_wallBatter = app.m_batter;
    m_wallBackslope = app.m_backslope;
    if (app.m_geometryKind == GEOMETRY_SIMPLE) {
        m_wallHeightDisp = f * app.m_wallHeight;
    } else {
        switch (app.m_structureKind) {
        case STRUCTURE_BRIDGE_ABUTMENT:
            m_wallHeightDisp = f * app.m_abutH;
            m_wallBatter = app.m_abutBatter;
            m_wallBackslope = app.m_abutBackslope;
            break;
        case STRUCTURE_SUPERIMPOSED:
            m_wallHeightDisp = (app.m_superH1 + app.m_superH2) * f + m_superStepRiseDisp;
            m_wallBatter = app.m_superBatter;
            m_wallBackslope = app.m_superBackslope1;
            break;
        case STRUCTURE_TRAPEZOIDAL:
            m_wallHeightDisp = f * app.m_trapH;
            m_wallBatter = app.m_trapBatter;
            m_wallBackslope = app.m_trapBackslope;
            break;
        default:
            m_wallHeightDisp = f * app.m_b2bH;
            m_wallBatter = app.m_b2bBatter;
            m_wallBackslope = app.m_b2bBackslope;
            break;
        }
    }
    const double hd = DesignHeight();
    m_hdText = fw::Format("Hd = %.1f", hd) + (m_imperial ? " ft." : " m.");
    m_halfHdText = fw::Format("%.1f", hd / 2.0);

    m_rcGridShown = m_variant.analysis && !m_variant.metal && app.m_rcPerElevationOpen == 1;
    if (IsBackToBack()) {
        keep(m_storedOf[1], app.m_b2bReinfLength);
        m_newLength = BackToBackLength();
        for (int i = 0; i < kMaxLayers; ++i) m_layerLength[i] = BackToBackLength();
    }

    const bool ok = input::InputDialog::OnInitDialog();

    EnableControl(kNewLength, !IsBackToBack());
    SetDlgItemText(kHdText, m_hdText);
    SetDlgItemText(kHalfHdText, m_halfHdText);
    SetDlgItemText(kSpacingUnit, m_imperial ? "inch" : "cm.");
    SetDlgItemText(kHorzSpacingUnit, m_imperial ? "inch" : "cm.");
    SetDlgItemText(kLengthUnit, m_imperial ? "ft." : "m.");
    SetDlgItemText(kXReadout, m_xReadout);
    SetDlgItemText(kYReadout, m_yReadout);
    if (!m_variant.analysis && !m_variant.metal)
        SetDlgItemText(kTAllowDenominator, IsLrfdMethod(app.m_designMethod) ? "RFd x RFid x RFc" : "RFd x RFid x RFc x Fs");

    // The grids, filled from the working list.
    if (fw::Control* c = GetDlgItem(kGrid); c && c->GetGrid()) {
        m_grid = std::make_unique<CSpread_7065>(*c->GetGrid());
        SetUpGrid(*m_grid, false);
    }
    if (fw::Control* c = GetDlgItem(kGridRc); c && c->GetGrid()) {
        m_gridRc = std::make_unique<CSpread_7065>(*c->GetGrid());
        SetUpGrid(*m_gridRc, true);
    }
    ShowControl(kGrid, !m_rcGridShown);
    ShowControl(kGridRc, m_rcGridShown);
    const int n = std::clamp(m_layerCount, 0, kMaxLayers);
    m_layerCount = n;
    return ok;
}

void LayoutEditor::DoDataExchange(fw::DataExchange& dx)
{
    input::InputDialog::DoDataExchange(dx);
    if (!GetDlgItem(kNewType)) return;
    // The type of a layer added on top is one a project holds.
    if (m_variant.analysis && m_variant.metal) {
        // A number there, which the layer takes the whole part of.
        if (!TypeHeld(TypeOfCell(m_newType)))
            fw::DDV_Refuse(dx, kNewType,
                           fw::NumberBetweenPrompt(kolv::file::kLeastTypeNumber, kolv::file::kMostTypeNumber));
        return;
    }
    int type = static_cast<int>(m_newType);
    fw::DDX_Text(dx, kNewType, type);
    fw::DDV_MinMaxInt(dx, type, kolv::file::kLeastTypeNumber, kolv::file::kMostTypeNumber);
    if (!dx.HasFailed()) m_newType = type;
}

// --- the grid ------------------------------------------------------------

void LayoutEditor::SetUpGrid(CSpread_7065& sp, bool rcGrid)
{
    const std::vector<LayerField> columns = Columns(rcGrid);
    const int n = static_cast<int>(columns.size());
    BuildHeaders(sp, rcGrid);
    sp.SetProp203(n);
    sp.SetProp204(10);
    sp.SetBlockMode(true);
    for (int c = 1; c <= n; ++c) {
        sp.SetCol(c);
        sp.SetCol2(c);
        sp.SetRow(1);
        sp.SetRow2(kMaxLayers);
        sp.SetCellType(13);
        sp.SetTypeNumberDecPlaces(columns[c - 1] == LayerField::Type ? 0 : 2);
        sp.SetTypeHAlign(2);
    }
    if (m_variant.analysis)
        sp.SetOddEvenRowColor(fw::RGB(164, 209, 255), fw::kBlack, fw::RGB(217, 236, 255), fw::kBlack);
    else
        sp.SetOddEvenRowColor(fw::RGB(250, 250, 250), fw::kBlack, fw::kWhite, fw::kBlack);
    if (IsBackToBack()) {
        // The length is the back-to-back walls' own: shown grey, not to be edited.
        const int lc = static_cast<int>(std::find(columns.begin(), columns.end(), LayerField::Length) - columns.begin()) + 1;
        sp.SetCol(lc);
        sp.SetCol2(lc);
        sp.SetRow(1);
        sp.SetRow2(kMaxLayers);
        sp.SetBackColor(fw::RGB(220, 220, 220));
        sp.SetForeColor(fw::RGB(100, 100, 100));
        sp.SetProp12(true);
        sp.SetProp64(true);
        sp.SetProp97(true);
    }
    sp.SetBlockMode(false);
    sp.SetProp68(kMaxLayers);

    // Rows 1..100 from the slots; a slot above the top layer stays empty.
    CSpread_7065* keep = &sp;
    for (int r = 1; r <= kMaxLayers; ++r) {
        const int s = r - 1;
        const bool shown = m_variant.analysis ? m_layerElevation[s] <= 100000.0 : m_layerType[s] > 0;
        if (!shown) continue;
        for (int c = 1; c <= n; ++c) {
            const LayerField f = columns[c - 1];
            double v = 0.0;
            switch (f) {
            case LayerField::Elevation: v = m_layerElevation[s]; break;
            case LayerField::Length: v = m_layerLength[s]; break;
            case LayerField::Sh: v = m_layerShEntry[s]; break;
            case LayerField::Type: v = m_layerType[s]; break;
            case LayerField::Rc: v = m_layerRcEntry[s]; break;
            }
            // The cell gives back the value itself, not its rounded text, until the user types into it.
            keep->Grid().SetCellNumber(c, r, v, fw::Format(f == LayerField::Type ? "%.0f" : "%.2f", v));
        }
    }
    fw::Grid& g = sp.Grid();
    g.SetChangeHandler([this](int col, int row) { OnGridChange(col, row); });
    g.SetClickHandler([this](int col, int row) { OnGridClick(col, row); });
    g.SetLeaveHandler([this] { OnGridLeft(); });
}

void LayoutEditor::Header(CSpread_7065& sp, int col, int row, int cols, int rows, std::string_view text)
{
    const int r = fw::Grid::kHeaderRowBase + row;
    if (cols > 1 || rows > 1) sp.AddCellSpan(col, r, cols, rows);
    sp.SetBlockMode(false);
    sp.SetCol(col);
    sp.SetRow(r);
    sp.SetProp373(3);
    sp.SetText(text);
}

int LayoutEditor::ColumnOf(LayerField field) const
{
    const std::vector<LayerField> columns = Columns(m_rcGridShown);
    const auto it = std::find(columns.begin(), columns.end(), field);
    return it == columns.end() ? 0 : static_cast<int>(it - columns.begin()) + 1;
}

void LayoutEditor::WriteRow(int row)
{
    CSpread_7065* sp = ActiveGrid();
    if (!sp) return;
    const int s = row - 1;
    fw::Grid& g = sp->Grid();
    const std::vector<LayerField> columns = Columns(m_rcGridShown);
    for (int c = 1; c <= static_cast<int>(columns.size()); ++c) {
        auto show = [&](double v, const char* format) { g.SetCellNumber(c, row, v, fw::Format(format, v)); };
        switch (columns[c - 1]) {
        case LayerField::Elevation: show(m_layerElevation[s], "%.2f"); break;
        case LayerField::Length: show(IsBackToBack() ? BackToBackLength() : m_layerLength[s], "%.2f"); break;
        case LayerField::Sh: show(m_layerShEntry[s], "%.2f"); break;
        case LayerField::Type: show(double(m_layerType[s]), "%.0f"); break;
        case LayerField::Rc:
            // The rows that stay keep their Rc; a new row takes its type's.
            if (g.CellText(c, row).empty()) show(NewRowRc(m_layerType[s]), "%.2f");
            break;
        }
    }
}

void LayoutEditor::EmptyRow(int row)
{
    CSpread_7065* sp = ActiveGrid();
    if (!sp) return;
    const int n = static_cast<int>(Columns(m_rcGridShown).size());
    for (int c = 1; c <= n; ++c) sp->Grid().SetCellText(c, row, "");
}

void LayoutEditor::RewriteRows()
{
    for (int r = 1; r <= m_layerCount; ++r) WriteRow(r);
    for (int r = m_layerCount + 1; r <= kMaxLayers; ++r) EmptyRow(r);
}

void LayoutEditor::ReadRows(int n, bool onOk)
{
    CSpread_7065* sp = ActiveGrid();
    if (!sp) return;
    n = std::clamp(n, 0, kMaxLayers);
    const std::vector<LayerField> columns = Columns(m_rcGridShown);
    for (int r = 1; r <= n; ++r) {
        const int s = r - 1;
        for (int c = 1; c <= static_cast<int>(columns.size()); ++c) {
            const LayerField f = columns[c - 1];
            // A cell the user has not typed into gives the value it shows;
            // an empty cell reads as 0.
            const double v = fw::ReadTypedCell(sp->Grid(), c, r).value;
            switch (f) {
            case LayerField::Elevation:
                m_layerElevation[s] = onOk && r > 1 && v <= 0.00001 ? kEmptyHeight : v;
                break;
            case LayerField::Length: m_layerLength[s] = IsBackToBack() ? BackToBackLength() : v; break;
            case LayerField::Sh: m_layerShEntry[s] = v; break;
            case LayerField::Type: m_layerType[s] = TypeOfCell(v); break;
            case LayerField::Rc:
                if (onOk) m_rcRead[s] = v;
                break;
            }
        }
    }
}

void LayoutEditor::ClearSlotsFrom(int first, double elevation, double shFill)
{
    for (int i = std::max(first, 0); i < kSlots; ++i) {
        m_layerElevation[i] = elevation;
        m_layerType[i] = 0;
        m_layerLength[i] = 0.0;
        m_layerShEntry[i] = shFill;
    }
}

double LayoutEditor::ToStored(LayerField field, double display) const
{
    const int k = field == LayerField::Elevation ? 0 : field == LayerField::Length ? 1 : 2;
    const auto it = m_storedOf[k].find(display);
    return it != m_storedOf[k].end() ? it->second : display / m_lengthFactor;
}

void LayoutEditor::Redraw(const fw::Rect& area) { InvalidateRect(area, true); }

void LayoutEditor::SortRows(CSpread_7065& sp)
{
    const int ncols = static_cast<int>(Columns(m_rcGridShown).size());
    sp.SetProp221(1, 1);
    sp.SetProp222(1, 1);
    sp.Method484(1, 1, ncols, static_cast<int>(sp.GetProp34()), 0, 0, 0);
}

void LayoutEditor::OnGridChange(int col, int row)
{
    CSpread_7065* sp = ActiveGrid();
    if (!sp) return;
    // The cell left is asked alone; refused, it keeps what was typed, to
    // mend, and the user, and the layers are as they were.
    if (!PassesChecksOfCell(CellChecks(col, row), GridId(), col, row)) return;
    if (IsBackToBack())
        if (const int lc = ColumnOf(LayerField::Length)) sp->Grid().SetCellText(lc, row, fw::Format("%.2f", BackToBackLength()));
    // No row moves while the user types: values typed down a column over
    // the rows land where they were typed. The rows are sorted by height
    // when the user leaves the table.
    const int n = std::min(static_cast<int>(sp->GetProp34()), kMaxLayers);
    m_layerCount = n;
    ReadRows(n, false);
    sp->SetCol(col);
    sp->SetRow(row);
    sp->SetTypeHAlign(2);
    Redraw(ChangedArea());
}

void LayoutEditor::OnGridLeft()
{
    CSpread_7065* sp = ActiveGrid();
    if (!sp) return;
    SortRows(*sp);
    // Rows left empty among the layers have sorted to the end: they are no
    // layers.
    const int n = std::min(static_cast<int>(sp->GetProp34()), kMaxLayers);
    m_layerCount = n;
    ReadRows(n, false);
    Redraw(ChangedArea());
}

void LayoutEditor::OnGridClick(int col, int row)
{
    CSpread_7065* sp = ActiveGrid();
    if (!sp) return;
    if (col == 0 && row >= 1) sp->Method471(row, 1);
    const int n = std::min(static_cast<int>(sp->GetProp34()), kMaxLayers);
    m_layerCount = n;
    ReadRows(n, false);
    ClearSlotsFrom(n, kAboveTop * m_lengthFactor, 0.0);
    Redraw(ChangedArea());
}

// --- the buttons ---------------------------------------------------------

void LayoutEditor::OnAddTopLayer()
{
    if (!UpdateData(true)) return;
    if (m_layerCount >= kMaxLayers) {
        fw::AfxMessageBox("The layout holds at most 100 layers.", fw::MB_OK | fw::MB_ICONEXCLAMATION);
        return;
    }
    // The new layer goes on top: a distance of 0 or less would put it at
    // or below the layer under it.
    if (!(m_newSpacing > 0.0)) {
        RefuseField(kNewSpacing, [this] {
            fw::AfxMessageBox(fw::Format("Enter a vertical distance greater than 0 %s.", m_imperial ? "inch" : "cm"),
                              fw::MB_OK | fw::MB_ICONEXCLAMATION);
        });
        return;
    }
    if (m_layerCount > 0 && m_layerElevation[m_layerCount - 1] < 0.0) m_layerElevation[m_layerCount - 1] = 0.0;
    const double below = m_layerCount > 0 ? m_layerElevation[m_layerCount - 1] : 0.0;
    const int s = m_layerCount++;
    m_layerElevation[s] = below + m_newSpacing * m_spacingInputFactor;
    m_layerType[s] = TypeOfCell(m_newType);
    m_layerLength[s] = m_newLength;
    m_layerShEntry[s] = m_newHorzSpacing * m_spacingInputFactor;
    ClearSlotsFrom(m_layerCount, 100000.0 * m_lengthFactor + 2.0, 0.0);
    RewriteRows();
    UpdateData(false);
    Redraw(AddDeleteArea());
}

void LayoutEditor::OnDeleteTopLayer()
{
    if (m_layerCount < 2) {
        ShowPolicing([](CPolicing& p) { p.SetError166(0); });
    } else {
        --m_layerCount;
        ClearSlotsFrom(m_layerCount, 100000.0 * m_lengthFactor + 2.0, 0.0);
    }
    RewriteRows();
    UpdateData(false);
    Redraw(AddDeleteArea());
}

void LayoutEditor::OnDefault()
{
    UpdateDataQuietly();
    CDefaultSpacing note;
    note.DoModal();
    if (theApp().m_defaultSpacingAnswer == 0) {
        const double hd = DesignHeight();
        m_layerCount = 10;
        m_clearedUpTo = kMaxLayers; // a new layout: every slot past it is cleared
        for (int i = 0; i < 10; ++i) {
            m_layerElevation[i] = (2 * i + 1) * hd / 20.0;
            m_layerType[i] = 1;
            m_layerLength[i] = IsBackToBack() ? BackToBackLength() : 0.7 * hd;
            m_layerShEntry[i] = DefaultSh();
        }
        ClearSlotsFrom(10, kAboveTop, DefaultShFill());
        RewriteRows();
        UpdateData(false);
    }
    Redraw(ChangedArea());
}

void LayoutEditor::OnTip()
{
    CQuestion tip;
    tip.DoModal();
}

// --- OK ------------------------------------------------------------------

void LayoutEditor::OnOK()
{
    const bool read = UpdateData(true);
    if (!read) return; // the exchange has told the user and holds the focus
    if (GetFocusId() != fw::IDOK) return;

    // The cells first, as the table shows them, so that a message names the
    // row the user typed in.
    if (const std::vector<fw::FieldCheck> cells = CellChecks(); !PassesChecks(cells, 0, cells.size())) return;
    // The rows are sorted when the user leaves the table; sorting once more
    // here keeps a list that came in out of order (an older file) from
    // being stored so.
    if (CSpread_7065* sp = ActiveGrid()) SortRows(*sp);
    ReadRows(kMaxLayers, true);
    // Every check of the list runs and reports; any failure keeps the
    // dialog open, the keys in the cell the first message named.
    std::optional<FailedCell> first;
    {
        fw::ListedTelling listed;
        for (const LayoutCheck& check : LayoutChecks()) {
            const int row = check.failingRow();
            if (row == 0) continue;
            if (check.question) {
                if (!check.question(row)) continue;
            } else {
                check.tell(row)();
            }
            if (!first) first = FailedCell{check.field, row};
        }
    }
    if (first) {
        if (CSpread_7065* sp = ActiveGrid()) sp->Grid().RefuseCell(ColumnOf(first->field), first->row);
        return;
    }

    // A slot that held a layer and holds none now is cleared, and all of
    // them after Default; the other slots past the layers keep what they
    // hold (nothing reads them, and an untouched OK stores nothing new).
    const int count = std::clamp(m_layerCount, 0, kMaxLayers);
    const int cleared = std::max(count, m_clearedUpTo);
    for (const LayoutStore& st : Stores()) {
        for (int i = 0; i < cleared; ++i) {
            const bool layer = i < count;
            if (st.types) {
                st.types[i] = layer ? m_layerType[i] : static_cast<int>(st.fill);
                continue;
            }
            double v = st.fill;
            if (layer) {
                switch (st.field) {
                case LayerField::Elevation: v = ToStored(st.field, m_layerElevation[i]); break;
                case LayerField::Length: v = ToStored(st.field, m_layerLength[i]); break;
                case LayerField::Sh: v = ToStored(st.field, m_layerShEntry[i]); break;
                case LayerField::Rc: v = m_rcRead[i]; break;
                case LayerField::Type: v = m_layerType[i]; break;
                }
            }
            st.values[i] = v;
        }
    }
    StoreExtras();
    EndDialog(fw::IDOK);
}

// --- the checks ----------------------------------------------------------

namespace {
fw::Teller TellExclamation(std::string text)
{
    return fw::Teller([](const std::string& words) { fw::AfxMessageBox(words, fw::MB_OK | fw::MB_ICONEXCLAMATION); },
                      std::move(text));
}

// The message worded now, for the layer the check names.
template <class Entry>
fw::Teller Policing(Entry entry)
{
    return policing::TellerOf(entry);
}
} // namespace

std::optional<fw::BoundNumber> LayoutEditor::StoredNumberOf(LayerField field, int row)
{
    if (row < 1 || row > kMaxLayers || field == LayerField::Rc) return std::nullopt;
    for (const LayoutStore& st : Stores())
        if (st.field == field && st.values)
            return fw::CheckedNumber(&st.values[row - 1], m_lengthFactor, m_imperial ? "ft" : "m");
    return std::nullopt;
}

std::vector<fw::FieldCheck> LayoutEditor::CellChecks(int onlyCol, int onlyRow)
{
    std::vector<fw::FieldCheck> checks;
    const CSpread_7065* sp = ActiveGrid();
    if (!sp) return checks;
    const fw::Grid& g = sp->Grid();
    const std::vector<LayerField> columns = Columns(m_rcGridShown);
    const int ncols = static_cast<int>(columns.size());
    // The length searches go no further than 50 Hd, and a run refuses
    // longer layers too.
    const double longest = kLongestLayer * DesignHeight();
    for (int r = std::max(onlyRow, 1); r <= std::min(onlyRow ? onlyRow : g.LastDataRow(), kMaxLayers); ++r) {
        bool holdsLayer = false;
        for (int c = 1; c <= ncols; ++c) holdsLayer = holdsLayer || !fw::ReadTypedCell(g, c, r).blank;
        for (int c = std::max(onlyCol, 1); c <= (onlyCol ? onlyCol : ncols); ++c) {
            const LayerField f = columns[static_cast<std::size_t>(c - 1)];
            const fw::TypedCell cell = fw::ReadTypedCell(g, c, r);
            const std::string layer = std::to_string(r);
            fw::Teller tell;
            if (!cell.number) {
                // A blank cell of a row that holds a layer is no number either.
                if (cell.blank && !holdsLayer) continue;
                tell = TellExclamation(fw::CellNumberPrompt(fw::Format("%s of layer #%d", FieldName(f), r)));
            } else if (f == LayerField::Elevation && cell.value < 0.0) {
                tell = Policing([r, z = cell.value](CPolicing& p) { p.SetError168(r, z); });
            } else if (f == LayerField::Type && !TypeHeld(TypeOfCell(cell.value))) {
                tell = TellExclamation(fw::CellRangePrompt(std::to_string(kolv::file::kLeastTypeNumber),
                                                           std::to_string(kolv::file::kMostTypeNumber),
                                                           "the type of layer #" + layer));
            } else if (f == LayerField::Rc && !(cell.value >= kRcMin && cell.value <= kRcMax)) {
                tell = TellExclamation(fw::CellRangePrompt(fw::FormatDouble(kRcMin), fw::FormatDouble(kRcMax),
                                                           "the coverage ratio of layer #" + layer));
            } else if (f == LayerField::Length && cell.value > longest) {
                tell = TellExclamation(
                    fw::CellRangePrompt("0", fw::Format("%.2f (50 x Hd)", longest), "the length of layer #" + layer));
            } else {
                continue;
            }
            fw::FieldCheck check{GridId(), [] { return true; }, std::move(tell)};
            check.col = c;
            check.row = r;
            // A blank cell may be one the user is still to fill.
            check.onLeaving = !cell.blank;
            check.bound = StoredNumberOf(f, r);
            checks.push_back(std::move(check));
        }
    }
    return checks;
}

std::vector<fw::FieldCheck> LayoutEditor::Checks()
{
    std::vector<fw::FieldCheck> checks = CellChecks();
    for (LayoutCheck& check : LayoutChecks()) {
        fw::FieldCheck f;
        f.control = GridId();
        // The cell of the layer it names, and the number stored for it,
        // so that a message elsewhere names the layer and leads to its cell.
        if (const int row = check.failingRow(); row >= 1 && row <= kMaxLayers) {
            f.col = ColumnOf(check.field);
            f.row = row;
            f.bound = StoredNumberOf(check.field, row);
        }
        f.fails = [failing = check.failingRow] { return failing() != 0; };
        if (check.question)
            f.ask = [failing = check.failingRow, question = check.question] { return !question(failing()); };
        else
            f.makeTell = [failing = check.failingRow, tell = check.tell] { return tell(failing()); };
        checks.push_back(std::move(f));
    }
    return checks;
}

LayoutCheck LayoutEditor::CheckCount()
{
    // The first layer is typed in the first row.
    return {LayerField::Elevation, [this] { return m_layerCount >= 1 ? 0 : 1; },
            [](int) { return Policing([](CPolicing& p) { p.SetError166(1); }); }};
}

LayoutCheck LayoutEditor::CheckFacingGap()
{
    return {LayerField::Elevation,
            [this] {
                if (!IsSuperimposed()) return 0;
                const double a = FacingGapBottom(), b = a + m_superStepRiseDisp - m_superE1Disp;
                int failing = 0;
                for (int i = 0; i < m_layerCount; ++i)
                    if (Shown(m_layerElevation[i]) > Shown(a) && Shown(m_layerElevation[i]) < Shown(b)) failing = i + 1;
                return failing;
            },
            [this](int row) {
                // The message takes metres and shows them in the display unit.
                const double a = FacingGapBottom(), b = a + m_superStepRiseDisp - m_superE1Disp;
                return Policing([row, a = a / m_lengthFactor, b = b / m_lengthFactor](CPolicing& p) {
                    p.SetError167(row, a, b);
                });
            }};
}

double LayoutEditor::FacingGapBottom() const
{
    const CQzApp& app = theApp();
    return (app.m_superH2 + app.m_embedment) * m_lengthFactor;
}

LayoutCheck LayoutEditor::CheckLowerTierLength()
{
    LayoutCheck check{LayerField::Length,
                      [this] {
                          if (!IsSuperimposed()) return 0;
                          const double a = FacingGapBottom();
                          int shortLayer = 0;
                          for (int i = 0; i < m_layerCount; ++i)
                              if (Shown(m_layerElevation[i]) < Shown(a) &&
                                  Shown(m_layerLength[i]) < Shown(m_superOffsetDisp))
                                  shortLayer = i + 1;
                          return shortLayer;
                      },
                      {}};
    // The message names no layer: the user who returns to change is put
    // on the length of the highest short one.
    check.question = [](int) {
        CPolicingThree dlg;
        dlg.m_kind = CPolicingThree::KIND_PROBLEM;
        dlg.SetError3166();
        dlg.DoModal();
        return dlg.m_returnToChange != 0;
    };
    return check;
}

LayoutCheck LayoutEditor::CheckTypes(bool onlyBelowSentinel)
{
    const auto failing = [this, onlyBelowSentinel] {
        int row = 0;
        for (int i = 0; i < m_layerCount; ++i) {
            const int t = m_layerType[i];
            const bool below = m_layerElevation[i] < 100000.0;
            const bool bad = onlyBelowSentinel ? (t > m_lastType + 1 || t < 1) && below
                                               : t > m_lastType + 1 || (t <= 0 && below);
            if (bad) row = i + 1;
        }
        return row;
    };
    return {LayerField::Type, failing, [this](int row) {
                return Policing([row, type = m_layerType[row - 1]](CPolicing& p) { p.SetError164(row, type); });
            }};
}

LayoutCheck LayoutEditor::CheckAboveWall(bool needsLength)
{
    return {LayerField::Elevation,
            [this, needsLength] {
                const double hd = DesignHeight();
                int failing = 0;
                for (int i = 0; i < std::min(m_layerCount, kMaxLayers); ++i)
                    if (Shown(m_layerElevation[i]) >= Shown(hd) && m_layerType[i] > 0 &&
                        (!needsLength || Shown(m_layerLength[i]) > 0.001))
                        failing = i + 1;
                return failing;
            },
            [this](int row) {
                return Policing([row, z = m_layerElevation[row - 1]](CPolicing& p) { p.SetError165(row, z); });
            }};
}

// Two layers the table shows at one height are at one height, whatever
// digits lie under its two decimals.
LayoutCheck LayoutEditor::CheckSameElevation()
{
    return {LayerField::Elevation,
            [this] {
                int failing = 0;
                for (int k = 1; k < std::min(m_layerCount, kMaxLayers); ++k)
                    if (Shown(m_layerElevation[k - 1]) == Shown(m_layerElevation[k]) &&
                        m_layerElevation[k - 1] < 100000.0)
                        failing = k;
                return failing;
            },
            [this](int row) {
                return Policing([row, z = m_layerElevation[row - 1]](CPolicing& p) { p.SetError161(row, z); });
            }};
}

LayoutCheck LayoutEditor::CheckZero(LayerField field)
{
    return {field,
            [this, field] {
                // The lengths of back-to-back walls are the walls' own, which
                // this table shows locked: they are mended in the walls' dialog.
                if (field == LayerField::Length && IsBackToBack()) return 0;
                const double* values = field == LayerField::Length ? m_layerLength : m_layerShEntry;
                int failing = 0;
                for (int i = 0; i < m_layerCount; ++i)
                    if (m_layerType[i] >= 1 && m_layerType[i] <= 5 && sizes::LayerValueMissing(Shown(values[i])))
                        failing = i + 1;
                return failing;
            },
            [field](int row) {
                if (field == LayerField::Length) return Policing([row](CPolicing& p) { p.SetError163(row); });
                return Policing([row](CPolicing& p) { p.SetError162(row); });
            }};
}

// --- the picture ---------------------------------------------------------

void LayoutEditor::OnPaint(fw::DC& dc)
{
    const fw::Size client = GetClientSize();
    m_clientWidth = client.cx;
    m_clientHeight = client.cy;
    DrawPicture(dc);
}

void LayoutEditor::OnMouseMove(unsigned, fw::Point point) { UpdateReadouts(point); }

} // namespace layoutedit
