/*
 * Provides the common frame of the result dialogs: opening, the steps for filling a grid, and the
 * shared buttons. On opening it copies the unit system and display factors from the application,
 * attaches the grid, and then lets the derived screen write its labels and cells through virtual
 * hooks. The screen's info record and the application's method and reinforcement settings decide
 * which dialog a button opens. Grid clicks pass through a wrapper that evens out clicks on the
 * merged corner before the derived screen sees them.
 */
#include "results/external/CResultFrame.h"

#include "engine/dialogs/CIdealFsAnalysis.h"
#include "engine/dialogs/CIdealMetals.h"
#include "engine/dialogs/CIdealPlastics.h"
#include "framework/core/Format.h"
#include "framework/ui/Control.h"
#include "framework/ui/DialogRegistry.h"
#include "framework/ui/GridTableOutput.h"
#include "notes/Notes.h"
#include "results/tables/ResultTableGrid.h"
#include "state/CQzApp.h"
#include "state/Units.h"

namespace {

constexpr int kResourceNameLabel = 2346;
// Upper bound that FinishGrid puts on the row count.
constexpr int kMaxGridRows = 100;

} // namespace

// The first argument takes precedence: 1 gives the NCMA text and any other nonzero value the dots,
// whatever the design method. Methods without a case, such as 1, end in the dots too.
std::string MethodCaptionSuffix(int ncmaActive, int designMethod)
{
    if (ncmaActive == 1) return " -- NCMA Procedure";
    if (ncmaActive != 0) return " -- .....";
    switch (designMethod) {
    case 0: return " -- AASHTO 98 / Demo 82  (ASD)";
    case 2: return " -- AASHTO 2002 (ASD)";
    case 3: return " -- AASHTO 2007-2010 (LRFD)";
    case 4: return " -- NHI-10-024 Procedure";
    case 5: return " -- AASHTO 2017-2020";
    case 6: return " -- Stiffness Method 2020";
    default: return " -- .....";
    }
}

using On = fw::On<CResultFrame>;
// The command range hands its id to OnDeviation, which needs it to tell 2025 from 2026. EXCEL and
// PRINT_TABLE go through wrappers that drop the bool result, which the public methods keep for
// other callers.
const fw::EventEntry CResultFrame::kFrameEvents[] = {
    On::Command(1857, &CResultFrame::OnCalculator),
    On::Command(2383, &CResultFrame::OnExcelCommand),
    On::Command(2384, &CResultFrame::OnPrintCommand),
    On::Command(1679, &CResultFrame::OnSoil),
    On::Command(1680, &CResultFrame::OnInterface),
    On::Command(1681, &CResultFrame::OnLoadFactors),
    On::Command(2391, &CResultFrame::OnCdrNote),
    On::CommandRange(2025, 2026, &CResultFrame::OnDeviation),
    On::Command(1790, &CResultFrame::OnEquation),
    On::Command(1792, &CResultFrame::OnNote),
    On::Command(1843, &CResultFrame::OnLargeTable),
    On::Command(2038, &CResultFrame::OnIdealUltimate),
    On::Command(2039, &CResultFrame::OnIdealAvailable),
    On::Command(2059, &CResultFrame::OnIdealMetal),
    On::Command(2790, &CResultFrame::OnCalculatedCdr),
    On::Destroy(&CResultFrame::OnDestroyFrame),
};

CResultFrame::CResultFrame(const fw::DialogTemplate& t, const ResultFrameInfo& info)
    : fw::Dialog(t, kFrameEvents), m_backgroundBrush(results::tables::kDialogGrey), m_info(info)
{
    results::tables::SetGreyLook(*this);
}

CResultFrame::~CResultFrame() = default;

void CResultFrame::DoDataExchange(fw::DataExchange&) {}

// Factors and grid have to be ready before InitScreen and FillGrid, because derived screens
// multiply by the factors and write into the sheet there.
bool CResultFrame::OnInitDialog()
{
    const CQzApp& app = theApp();
    m_units = app.m_unitSystem;
    // Unit system 0 is SI; any other value takes the imperial factors.
    const UnitFactors f = UnitFactorsFor(m_units == 0 ? UNITS_SI : UNITS_IMPERIAL);
    m_factorLength = f.length;
    m_factorStress = f.pressure;
    m_factorForcePerLength = f.forcePerLength;
    m_factorForce = f.force;
    m_factorUnitWeight = f.unitWeight;
    m_factorMillimetre = f.smallLength;
    m_factorMegapascal = f.steelStrength;
    m_factorArea = f.area;
    // With an empty caption the window text is not touched, so the method suffix is missing as
    // well.
    if (!m_info.caption.empty())
        SetWindowText(std::string(m_info.caption) + MethodCaptionSuffix(app.m_ncmaActive, app.m_designMethod));

    if (m_info.gridId != 0) {
        if (fw::Control* c = GetDlgItem(m_info.gridId); c && c->GetGrid()) {
            m_grid.Attach(*c->GetGrid());
            // The lambda calls the virtual OnGridClick, so a click reaches the derived screen's
            // override.
            BindGridClick(*c->GetGrid(), [this](int col, int row) { OnGridClick(col, row); });
        }
    }
    InitScreen();
    if (m_info.gridId != 0) FillGrid();
    results::tables::HideDialogIdIfAsked(*this, app, kResourceNameLabel);
    // Runs last so that the values InitScreen has set are there when the base class carries them
    // to the controls.
    return fw::Dialog::OnInitDialog();
}

void CResultFrame::OnGridClick(int, int) {}

void CResultFrame::BindGridClick(fw::Grid& grid, std::function<void(int, int)> handler)
{
    // A click anywhere on the corner cell reads as its second header row
    // (-999), however the grid reports a click on a merged cell.
    grid.SetClickHandler([&grid, handler = std::move(handler)](int col, int row) {
        // When the corner is merged over rows -1000 and -999, a click reported as -1000 is passed
        // on as -999. A corner cell that does not cover the second header row keeps its reported
        // row.
        const fw::CellSpan* span = grid.SpanAt(col, row);
        if (col == 0 && span && span->Contains(0, HeaderRow(1))) row = HeaderRow(1);
        handler(col, row);
    });
}

void CResultFrame::OnDestroyFrame() {}
void CResultFrame::OnExcelCommand() { OnExcel(); }
void CResultFrame::OnPrintCommand() { OnPrintTable(); }

// --- the grid recipe ---

void CResultFrame::BeginGrid(int headerRows)
{
    m_grid.SetColHeaderRows(headerRows);
    m_grid.SetCellType(1);
}

void CResultFrame::Header(int col, int headerRow, const std::string& text)
{
    // Header rows count from 0 at the top, so row 1 is addressed as -999.
    results::tables::PutHeader(m_grid, col, HeaderRow(headerRow), text);
}

void CResultFrame::HeaderSpan(int col, int headerRow, int cols, int rows)
{
    m_grid.AddCellSpan(col, HeaderRow(headerRow), cols, rows);
}

void CResultFrame::BeginData(int cols, int visibleRows)
{
    m_grid.SetProp203(cols);
    m_grid.SetProp204(visibleRows);
    m_grid.SetBlockMode(true);
    results::tables::SetRowColors(m_grid);
}

void CResultFrame::Value(int col, int row, const std::string& text)
{
    results::tables::PutCell(m_grid, col, row, {text});
}

void CResultFrame::Value(int col, int row, const std::string& text, fw::Color color)
{
    results::tables::PutCell(m_grid, col, row, {text, true, color});
}

// Clamps the count to 0..100, so -1 finishes as an empty table and 140 as 100 rows.
void CResultFrame::FinishGrid(int cols, int n)
{
    results::tables::FinishRows(m_grid, cols, n < 0 ? 0 : n > kMaxGridRows ? kMaxGridRows : n);
}

std::string CResultFrame::Fixed(double value, const char* format) { return fw::Format(format, value); }

// --- the shared buttons ---

int CResultFrame::OpenByName(std::string_view className)
{
    fw::DialogArgs args;
    return OpenByName(className, args);
}

int CResultFrame::OpenByName(std::string_view className, fw::DialogArgs& args)
{
    // Overwrites whatever parent the caller put into args, so the dialog opens over this screen.
    args.parent = this;
    return fw::OpenDialog(className, args);
}

void CResultFrame::OnCalculator() { results::tables::StartCalculator(); }

bool CResultFrame::OnExcel() { return fw::ExportGridTable(m_grid, theApp().m_dataFolder, theApp().m_projectTitle); }

bool CResultFrame::OnPrintTable()
{
    // The title says which view of the table went to paper: the one whose push button is down.
    std::string title(m_info.printTitle);
    const std::pair<int, const char*> views[] = {{1528, " (Static)"}, {1529, " (Seismic)"}, {1530, " (Prevailing)"}};
    // The kind test keeps a control of another type that carries one of these ids from adding to
    // the title. On screens without such radio buttons the title stays as it is.
    for (const auto& [id, name] : views)
        if (const fw::Control* c = GetDlgItem(id); c && c->Kind() == fw::ControlKind::Radio && c->GetCheck() == fw::BST_CHECKED) title += name;
    return fw::PrintGridTable(m_grid, title, theApp().m_documentPath);
}

void CResultFrame::OnSoil()
{
    const int method = theApp().m_designMethod;
    OpenByName(method == METHOD_AASHTO_2017 || method == METHOD_STIFFNESS_2020 ? "CSoilLoadDisplay_2020"
                                                                                : "CSoilLoadDisplay");
}

void CResultFrame::OnInterface()
{
    const CQzApp& app = theApp();
    // Kinds 1 and 2 lead to the geosynthetic displays and the rest to the metal ones. The A
    // variants need both an ANALYSIS screen and a nonzero application mode; one of the two is not
    // enough.
    const bool geosynthetic = app.m_reinforcementKind == 1 || app.m_reinforcementKind == 2;
    const bool analysisSet = m_info.analysisScreen && app.m_mode != 0;
    if (geosynthetic)
        OpenByName(analysisSet ? "CInterParmShowA" : "CInterParmShow");
    else
        OpenByName(analysisSet ? "CInterParmMetalShowA" : "CInterParmMetalShow");
}

void CResultFrame::OnLoadFactors()
{
    // Metal screens stay with the general factor table even under the stiffness method.
    if (m_info.family != ResultFamily::InternalMetal && theApp().m_designMethod == METHOD_STIFFNESS_2020)
        OpenByName("CLRFD_Data_Stiff");
    else
        OpenByName("CLRFD_Data");
}

void CResultFrame::OnCdrNote()
{
    CLRFD_RoLNote note;
    note.DoModal();
}

// Id 2026 is tested first and opens the same note for every family; the family matters only for
// the other id.
void CResultFrame::OnDeviation(int id)
{
    if (id == 2026) {
        CDeviationWTW note;
        note.DoModal();
    } else if (m_info.family == ResultFamily::Eccentricity) {
        CDeviationEoverL note;
        note.DoModal();
    } else {
        CDeviationStrength note;
        note.DoModal();
    }
}

void CResultFrame::OnEquation()
{
    // The metal note wins for a metal screen whatever the reinforcement kind, and for any kind
    // other than 1 or 2. Only then does the ANALYSIS flag choose between the two remaining notes.
    const int kind = theApp().m_reinforcementKind;
    if (m_info.family == ResultFamily::InternalMetal || (kind != 1 && kind != 2)) {
        CFsEqutionsMetal note;
        note.DoModal();
    } else if (m_info.analysisScreen) {
        CFsOverallTultA note;
        note.DoModal();
    } else {
        CFsOverallTult note;
        note.DoModal();
    }
}

void CResultFrame::OnNote()
{
    CWarningTmd note;
    note.m_kind = OpenedFromCode();
    note.DoModal();
}

void CResultFrame::OnLargeTable()
{
    if (m_info.largeTable.empty()) return;
    fw::DialogArgs args;
    // The code is passed on only when it is nonzero; otherwise the opened dialog receives no such
    // argument.
    if (OpenedFromCode() != 0) args.Set("m_openedFrom", OpenedFromCode());
    OpenByName(m_info.largeTable, args);
}

// An ANALYSIS screen first asks for the targets, and cancelling there ends the command before the
// ideal-values dialog appears. The kind is 0 for ultimate and 1 for available.
void CResultFrame::OpenIdealPlastics(int kind)
{
    if (m_info.analysisScreen) {
        CIdealFsAnalysis targets;
        targets.DoModal();
        if (targets.m_cancelled != 0) return;
    }
    CIdealPlastics ideal;
    ideal.m_noteVariant = kind;
    ideal.DoModal();
}

void CResultFrame::OnIdealUltimate() { OpenIdealPlastics(0); }
void CResultFrame::OnIdealAvailable() { OpenIdealPlastics(1); }

void CResultFrame::OnIdealMetal()
{
    CIdealMetals ideal;
    ideal.DoModal();
}

void CResultFrame::OnCalculatedCdr()
{
    CHelpCalcCDR note;
    note.DoModal();
}
