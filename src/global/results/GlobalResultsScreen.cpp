/*
 * Holds what both results screens share: the deep table, the switch between static and seismic
 * view, the row commands and the hand-over to other dialogs. A derived InitScreen calls
 * OpenScreen, sets up its tables and then calls FindGoverningCircles, which stores the governing
 * circle of each bank and shows the static view. m_seismicShown decides which bank the rows, notes
 * and circle displays use. A new search changes the design state through other dialogs, after
 * which Refresh finds the governing circles again and refills the tables.
 */
#include "global/results/GlobalResultsScreen.h"

#include "framework/core/Format.h"
#include "framework/ui/Control.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/DialogRegistry.h"
#include "framework/ui/Events.h"
#include "framework/ui/GridTableOutput.h"
#include "framework/ui/Window.h"
#include "global/results/GlobalDisplayArgs.h"
#include "messages/HelpTopics.h"
#include "notes/NotesGlobal.h"
#include "results/tables/ResultTableGrid.h"
#include "state/CQzApp.h"

#include <algorithm>

using namespace globalresults;

namespace {

constexpr long kEditCell = 1, kButtonCell = 7, kCheckBoxCell = 10;
constexpr long kCentred = 2;
constexpr long kWrapKept = 3;

// Bounds a stored count so that loops and click checks agree on the number of rows: 250 becomes
// 100 and -1 becomes 0.
int Clamped(int n) { return std::clamp(n, 0, 100); }

// Selects one cell as a block of its own.
void Select(CSpread_7065& sheet, int col, int row)
{
    // Start and end are set alike because the tables are in block mode, where settings apply from
    // Row, Col to Row2, Col2; a leftover end would widen the block.
    sheet.SetRow(row);
    sheet.SetRow2(row);
    sheet.SetCol(col);
    sheet.SetCol2(col);
}

// A null picture means an empty cell. The cell type is set back to edit in that case, since the
// previous view may have left a button there.
void PutPicture(CSpread_7065& sheet, int col, int row, const fw::ButtonPicture* picture)
{
    Select(sheet, col, row);
    if (!picture) {
        sheet.SetCellType(kEditCell);
        sheet.SetValue(" ");
        return;
    }
    sheet.SetCellType(kButtonCell);
    sheet.SetProp137(0);
    sheet.SetTypeButtonPicture(*picture);
}

} // namespace

using On = fw::On<GlobalResultsScreen>;
// Commands common to both screens; each derived constructor adds its own table after this one.
// 1792 is the NOTE button, which only the combined dialog has.
const fw::EventEntry GlobalResultsScreen::kEvents[] = {
    On::Command(kStatic, &GlobalResultsScreen::OnStaticResults),
    On::Command(kSeismic, &GlobalResultsScreen::OnSeismicResults),
    On::Command(kViewAll, &GlobalResultsScreen::OnViewAllCircles),
    On::Command(kCallDxf, &GlobalResultsScreen::OnCallDxf),
    On::Command(1792, &GlobalResultsScreen::OnGlobalNote),
    On::Help(&GlobalResultsScreen::OnGlobalHelp),
};

namespace {
// The screens set their captions themselves: the frame adds no method suffix.
const ResultFrameInfo kInfo{{}, 0, {}, ResultFamily::Sliding, false, {}};
} // namespace

GlobalResultsScreen::GlobalResultsScreen(const fw::DialogTemplate& t, bool combined)
    : CResultFrame(t, kInfo), m_combined(combined)
{
    AddEvents(kEvents);
    const CQzApp& app = theApp();
    // The screen works on copies of the own-grid flags. A new search sets the copy at once but the
    // stored flag only after a completed run, so a cancelled search leaves the stored flag as it
    // was.
    std::copy(std::begin(app.m_globalExitOwnGrid), std::end(app.m_globalExitOwnGrid), m_exitOwnGrid);
    std::copy(std::begin(app.m_deepPointOwnGrid), std::end(app.m_deepPointOwnGrid), m_deepOwnGrid);
}

// The statement and the radio buttons follow their members only when UpdateData(false) runs, so
// code that changes either member has to call it afterwards.
void GlobalResultsScreen::DoDataExchange(fw::DataExchange& dx)
{
    fw::DDX_Text(dx, kKhStatement, m_khStatement);
    fw::DDX_Radio(dx, kStatic, m_seismicShown);
}

void GlobalResultsScreen::OnGlobalHelp() { fw::ShowHelpTopic(help::kGlobalStability); }

std::string GlobalResultsScreen::CaptionBase() const
{
    return m_combined ? "Compound/Global Analysis Results" : "Compound/Global Analysis Results (Deep-Seated)";
}

// If the control or its grid is missing, the sheet stays unattached and no click handler is bound.
void GlobalResultsScreen::BindGrid(int id, CSpread_7065& sheet, std::function<void(int, int)> handler)
{
    fw::Control* c = GetDlgItem(id);
    if (!c || !c->GetGrid()) return;
    sheet.Attach(*c->GetGrid());
    BindGridClick(*c->GetGrid(), std::move(handler));
}

// Must run before the tables are set up: it attaches the deep sheet and sets the length factor
// that FillRow multiplies by.
void GlobalResultsScreen::OpenScreen()
{
    const CQzApp& app = theApp();
    // Starting view for the circle display. ShowCircle replaces these three values with the ones
    // the display hands back, so the next circle opens in the view last used; reopening the screen
    // resets them.
    m_displayScale = 6.0;
    m_displayToeX = 155.0;
    m_displayToeY = 148.0;
    m_lengthFactor = app.m_unitSystem == UNITS_IMPERIAL ? 3.28084 : 1.0;
    SetWindowText(CaptionBase() + " - Static");
    // Without seismic results both buttons are disabled, which leaves the screen in its static
    // view.
    const bool views = app.m_seismicNotApplicable != 1;
    for (int id : {kStatic, kSeismic})
        if (fw::Control* c = GetDlgItem(id)) c->EnableWindow(views);
    m_khStatement.clear();
    BindGrid(kGridDeep, m_gridDeep, [this](int col, int row) { OnDeepGridClick(col, row); });
}

// s is the static bank, q the seismic one. Exit and table are stored together because
// IsGoverningRow needs the matching pair.
void GlobalResultsScreen::StoreGoverning(const Governing& s, const Governing& q)
{
    m_governingExitStatic = s.exit;
    m_governingTableStatic = s.table;
    m_governingExitSeismic = q.exit;
    m_governingTableSeismic = q.table;
}

Governing GlobalResultsScreen::ShownGoverning() const
{
    return m_seismicShown != 0 ? Governing{m_governingExitSeismic, m_governingTableSeismic}
                               : Governing{m_governingExitStatic, m_governingTableStatic};
}

// m_seismicShown is changed before the rows are filled, because FillRow and the header of
// prescribed values read it. UpdateData comes last to move the cleared statement and the button
// state to the controls.
void GlobalResultsScreen::OnStaticResults()
{
    m_seismicShown = 0;
    SetWindowText(CaptionBase() + " - Static");
    m_khStatement.clear();
    FillOtherRows();
    FillDeepRows();
    UpdateData(false);
}

void GlobalResultsScreen::OnSeismicResults()
{
    if (theApp().m_seismicNotApplicable == 1) return; // its button is disabled
    m_seismicShown = 1;
    SetWindowText(CaptionBase() + " - Seismic");
    // The deep-seated screen takes the "alpha zero" wording, the combined one speaks of 'A'.
    m_khStatement = KhStatement(theApp(), !m_combined);
    FillOtherRows();
    FillDeepRows();
    UpdateData(false);
}

// Builds three header rows, with the unit in the third under the five length columns. It also
// fills the rows, so the grid must be attached and the length factor set. The column order has to
// agree with FillRow and OnDeepGridClick.
void GlobalResultsScreen::SetUpDeepTable(int visibleRows)
{
    const CQzApp& app = theApp();
    CSpread_7065& g = m_gridDeep;
    g.SetColHeaderRows(3);
    g.AddCellSpan(0, HeaderRow(0), 1, 3);
    for (int col = 1; col <= 5; ++col) g.AddCellSpan(col, HeaderRow(0), 1, 2);
    // Fs, STATUS, the picture and the re-run button have no unit, so their titles cover the three
    // header rows.
    for (int col = 6; col <= 9; ++col) g.AddCellSpan(col, HeaderRow(0), 1, 3);
    g.SetCellType(kEditCell);
    g.SetTypeHAlign(kCentred);
    g.SetProp373(kWrapKept);
    results::tables::PutHeader(g, 0, HeaderRow(0), "POINT #");
    const char* titles[] = {"X", "Y", "Radius", "Xc", "Yc"};
    const std::string unit = results::tables::LengthUnit(app.m_unitSystem);
    for (int col = 1; col <= 5; ++col) {
        results::tables::PutHeader(g, col, HeaderRow(0), titles[col - 1]);
        results::tables::PutHeader(g, col, HeaderRow(2), unit);
    }
    results::tables::PutHeader(g, 6, HeaderRow(0), "Calculated");
    g.SetProp373(kWrapKept);
    results::tables::PutHeader(g, 7, HeaderRow(0), app.m_mode == MODE_DESIGN ? "STATUS" : "N/A");
    results::tables::PutHeader(g, 8, HeaderRow(0), "Calculated Fs :");
    results::tables::PutHeader(g, 9, HeaderRow(0), "Single Run");
    const double widths[] = {6, 6, 7, 7, 7, kFsWidth, kStatusWidth, 20, 6};
    for (int col = 1; col <= 9; ++col) g.SetColWidth(col, widths[col - 1]);
    g.SetProp203(9);
    g.SetProp204(visibleRows);
    g.SetBlockMode(true);
    results::tables::SetRowColors(g);
    FillDeepRows();
    results::tables::FinishRows(g, 9, Clamped(app.m_deepNp));
}

// Point p stands in row p + 1; OnDeepGridClick reverses this.
void GlobalResultsScreen::FillDeepRows()
{
    const int np = Clamped(theApp().m_deepNp);
    for (int p = 0; p < np; ++p) FillRow(m_gridDeep, Table::Deep, p, p + 1, 1);
}

// Writes one row of any of the three tables, with columns counted on from firstValueCol. From 3,
// as for layers, Fs falls in column 8, STATUS in 9, the picture in 10 and re-run in 11; from 1
// they are 6, 7, 8 and 9. The click handlers test these numbers, so a column added here must be
// followed there.
void GlobalResultsScreen::FillRow(CSpread_7065& sheet, Table table, int index, int row, int firstValueCol)
{
    CQzApp& app = theApp();
    // Exit flags are indexed like the exit results, with the toe in slot 100; deep points have a
    // separate array.
    const int own = table == Table::Deep ? m_deepOwnGrid[index] : m_exitOwnGrid[table == Table::Toe ? kToeExit : index];
    const double elevation = table == Table::Layers ? app.m_layoutElevation[index] * m_lengthFactor : 0.0;
    const RowValues v = ReadRow(app, table, index, m_seismicShown, m_lengthFactor, own, elevation);
    const StatusLook look = StatusLookFor(v.status, v.onEdge);

    auto put = [&](int col, const std::string& text) { results::tables::PutCell(sheet, col, row, {text}); };
    int col = firstValueCol;
    if (table == Table::Layers) {
        put(1, fw::Format("%.2f", v.elevation));
        put(2, fw::Format("%.2f", v.length));
    }
    const int xCol = col;
    put(col++, fw::Format("%.2f", v.x));
    put(col++, fw::Format("%.2f", v.y));
    put(col++, fw::Format("%.2f", v.radius));
    put(col++, fw::Format("%.2f", v.xc));
    put(col++, fw::Format("%.2f", v.yc));
    const int fsCol = col;
    put(col++, FsText(v.fs));
    const int statusCol = col++;
    Select(sheet, statusCol, row);
    if (app.m_mode == MODE_DESIGN) {
        sheet.SetCellType(kCheckBoxCell);
        sheet.SetTypeHAlign(kCentred);
        sheet.SetValue(v.pass ? "1" : "0");
    } else {
        // The type is set as well as the text, so that no check box appears outside DESIGN mode.
        sheet.SetCellType(kEditCell);
        sheet.SetValue(" ");
    }
    const int pictureCol = col++;
    const bool marked = IsGoverningRow(ShownGoverning(), table, index);
    const fw::ButtonPicture* picture = look.hasPicture ? &look.picture : nullptr;
    // The mark takes the place of the status picture, so a governing row no longer says whether
    // its centre is on the grid edge. Clicking it still asks for the note of the row's status.
    if (marked) picture = m_seismicShown != 0 ? &kGoverningSeismicPicture : &kGoverningStaticPicture;
    PutPicture(sheet, pictureCol, row, picture);
    const int rerunCol = col;
    Select(sheet, rerunCol, row);
    sheet.SetCellType(kButtonCell);
    sheet.SetProp137(5);
    sheet.SetTypeButtonPicture(kReRunPicture);
    sheet.SetProp140(0);

    // "N/A": not executed from X to Fs; the listed statuses in the Fs cell,
    // or in the deep table's STATUS cell, whose Fs keeps its number. A safe
    // circle keeps its verdict in the STATUS cell of every table.
    if (v.status == -10)
        for (int c = xCol; c <= fsCol; ++c) put(c, results::kNotApplicableText);
    if (look.notApplicable) {
        // With status 60 a deep row shows "N/A" under STATUS and keeps its Fs, while a layer or
        // toe row shows "N/A" as Fs and keeps its check box.
        if (table == Table::Deep && !SafeWithoutFs(v.status)) {
            Select(sheet, statusCol, row);
            // The check box has to become a text cell before "N/A" is written into it.
            sheet.SetCellType(kEditCell);
            put(statusCol, results::kNotApplicableText);
            // The stored Fs of such a row is the mark -100, which must not be shown as a number.
            if (v.status == 100) put(fsCol, results::kNotApplicableText);
        } else {
            put(fsCol, results::kNotApplicableText);
        }
    }
}

// Takes the common exit index: 0..99 for layers, 100 for the toe, and 1000 + p for deep points, so
// 1003 reads point 3. Answers for the bank now shown.
int GlobalResultsScreen::StatusOf(int exit) const
{
    const CQzApp& app = theApp();
    const bool s = m_seismicShown != 0;
    if (exit >= kDeepExitBase) {
        const int p = exit - kDeepExitBase;
        return s ? app.m_deepStatusSeismic[p] : app.m_deepStatusStatic[p];
    }
    return s ? app.m_globalStatusSeismic[exit] : app.m_globalStatusStatic[exit];
}

// --- row commands ---

void GlobalResultsScreen::OnDeepGridClick(int col, int row)
{
    const int np = Clamped(theApp().m_deepNp);
    // Rows outside the filled points are ignored, because row - 1 is used as an index below.
    if (row < 1 || row > np) return;
    const int p = row - 1;
    switch (col) {
    case 0:
        // A point that was not executed has no circle to show, so the click does nothing.
        if (StatusOf(kDeepExitBase + p) != -10) ShowCircle(kDeepExitBase + p);
        break;
    case 8: ShowStatusNote(StatusOf(kDeepExitBase + p)); break;
    case 9: ReSearchDeep(p); break;
    default: break;
    }
}

// Opens two dialogs in turn: first the Fs field of the exit, then its critical circle unless the
// user left the first with RETURN. The field display for a deep point takes the plain p, while the
// circle display takes the common index 1000 + p.
void GlobalResultsScreen::ShowCircle(int exit)
{
    const CQzApp& app = theApp();
    const bool s = m_seismicShown != 0;
    const bool deep = exit >= kDeepExitBase;
    fw::DialogArgs field;
    if (deep)
        field.Set(globalargs::kDeepPoint, exit - kDeepExitBase);
    else
        field.Set(globalargs::kExitPoint, exit);
    field.Set(globalargs::kSeismic, m_seismicShown);
    // Preset to CONTINUE, so the circle follows unless the field display reports RETURN.
    field.Set(globalargs::kResult, 2);
    OpenByName(deep ? globalargs::kFsFieldDeep : globalargs::kFsField, field);
    if (field.Int(globalargs::kResult) == 1) return; // RETURN: no circle

    double fs = 0.0;
    if (deep) {
        const int p = exit - kDeepExitBase;
        fs = s ? app.m_deepFsSeismic[p] : app.m_deepFsStatic[p];
    } else {
        fs = s ? app.m_globalFsSeismic[exit] : app.m_globalFsStatic[exit];
    }
    fw::DialogArgs display;
    display.Set(globalargs::kExitPoint, exit);
    display.Set(globalargs::kSeismic, m_seismicShown);
    display.Set(globalargs::kFs, fs);
    display.Set(globalargs::kInitialToeY, m_displayToeY);
    display.Set(globalargs::kInitialToeX, m_displayToeX);
    display.Set(globalargs::kInitialScale, m_displayScale);
    // The results start as the current view, so values the display does not write back leave the
    // view unchanged.
    display.Set(globalargs::kToeY, m_displayToeY);
    display.Set(globalargs::kToeX, m_displayToeX);
    display.Set(globalargs::kScale, m_displayScale);
    OpenByName(globalargs::kCircleDisplay, display);
    m_displayToeY = display.Value(globalargs::kToeY, m_displayToeY);
    m_displayToeX = display.Value(globalargs::kToeX, m_displayToeX);
    m_displayScale = display.Value(globalargs::kScale, m_displayScale);
}

void GlobalResultsScreen::ShowStatusNote(int status) const { ShowGlobalStatusNote(status); }

// Searches one layer or the toe again on a grid of its own. The present corners and counts are
// saved before the grid dialog opens, and put back if the run does not complete, so the stored
// grid again fits the stored results.
void GlobalResultsScreen::ReSearchExit(int e)
{
    CQzApp& app = theApp();
    double corners[4];
    for (int k = 0; k < 4; ++k) corners[k] = app.m_globalExitGridCorners[k][e];
    const int nx = app.m_globalExitGridNx[e], ny = app.m_globalExitGridNy[e];
    const int ownBefore = m_exitOwnGrid[e];
    m_exitOwnGrid[e] = 1;

    fw::DialogArgs grid;
    grid.Set("m_exitIndex", e);
    OpenByName("CGlobalReSearchGrid", grid);
    if (grid.Int("m_accepted") != 1) {
        m_exitOwnGrid[e] = ownBefore;
    } else {
        fw::DialogArgs run;
        run.Set("m_singleExitPoint", 1);
        run.Set("m_rerunExit", e);
        // 1000 is no index of a deep point, as those end at 99, so the run is given exit e alone.
        run.Set("m_rerunDeepPoint", 1000);
        run.Set("m_deepSeatedOnly", 0);
        OpenByName("CGlobalRun", run);
        if (run.Int("m_completed") != 0) {
            // Stored only now, since the results in the design state belong to the new grid once
            // the run has completed.
            app.m_globalExitOwnGrid[e] = 1;
        } else {
            for (int k = 0; k < 4; ++k) app.m_globalExitGridCorners[k][e] = corners[k];
            app.m_globalExitGridNx[e] = nx;
            app.m_globalExitGridNy[e] = ny;
            m_exitOwnGrid[e] = ownBefore;
        }
    }
    // Runs after a cancelled or incomplete search too, so the rows are redrawn with the restored
    // flags and grid.
    Refresh();
}

// The counterpart of ReSearchExit for a deep point, with the same saving and restoring of the
// grid. The corners are two X, Y pairs kept per point.
void GlobalResultsScreen::ReSearchDeep(int p)
{
    CQzApp& app = theApp();
    const double x1 = app.m_deepPointGridX1[p], y1 = app.m_deepPointGridY1[p];
    const double x2 = app.m_deepPointGridX2[p], y2 = app.m_deepPointGridY2[p];
    const int nx = app.m_deepPointGridNx[p], ny = app.m_deepPointGridNy[p];
    const int ownBefore = m_deepOwnGrid[p];
    m_deepOwnGrid[p] = 1;

    fw::DialogArgs grid;
    grid.Set("m_gridMode", 1);
    grid.Set("m_pointIndex", p);
    OpenByName("CGlobalReSearchGridDeep", grid);
    if (grid.Int("m_accepted") != 1) {
        m_deepOwnGrid[p] = ownBefore;
    } else {
        fw::DialogArgs run;
        run.Set("m_singleExitPoint", 1);
        // Exits end at the toe, 100, so 101 names none of them and the run is given point p alone.
        run.Set("m_rerunExit", 101);
        run.Set("m_rerunDeepPoint", p);
        run.Set("m_deepSeatedOnly", 0);
        OpenByName("CGlobalRun", run);
        if (run.Int("m_completed") != 0) {
            app.m_deepPointOwnGrid[p] = 1;
        } else {
            app.m_deepPointGridX1[p] = x1;
            app.m_deepPointGridY1[p] = y1;
            app.m_deepPointGridX2[p] = x2;
            app.m_deepPointGridY2[p] = y2;
            app.m_deepPointGridNx[p] = nx;
            app.m_deepPointGridNy[p] = ny;
            m_deepOwnGrid[p] = ownBefore;
        }
    }
    Refresh();
}

// FindGoverningCircles is the derived screen's own version, so each screen searches the tables it
// shows. It ends in the static view, even when the new search was started from the seismic one.
void GlobalResultsScreen::Refresh()
{
    FindGoverningCircles();
    UpdateData(false);
    Invalidate(true);
}

// --- buttons ---

void GlobalResultsScreen::OnViewAllCircles()
{
    // Both governing exits are passed whatever view is shown; -1 tells the picture to mark none
    // for that bank.
    fw::DialogArgs args;
    args.Set(globalargs::kSeismic, m_seismicShown);
    args.Set(globalargs::kGoverningExitStatic, m_governingExitStatic);
    args.Set(globalargs::kGoverningExitSeismic, m_governingExitSeismic);
    OpenByName(globalargs::kShowCircles, args);
}

// Hands over the view and both governing exits. The argument names are written out here, not taken
// from globalargs, so a renaming must be made in the DXF dialog as well.
void GlobalResultsScreen::OnCallDxf()
{
    fw::DialogArgs args;
    args.Set("m_drawingKind", m_combined ? 2 : 3);
    args.Set("m_showSeismic", m_seismicShown);
    args.Set("m_criticalStatic", m_governingExitStatic);
    args.Set("m_criticalSeismic", m_governingExitSeismic);
    OpenByName("CCreateDXFfile", args);
}

// Reached from button 2387 on the combined screen and from 2383 on the deep-seated one. Exports
// the sheet as it is filled, thus the bank now shown.
bool GlobalResultsScreen::OnExcelDeep() { return fw::ExportGridTable(m_gridDeep, theApp().m_dataFolder, theApp().m_projectTitle); }

bool GlobalResultsScreen::OnPrintDeep()
{
    return fw::PrintGridTable(m_gridDeep, "Global Results of Deep Seated Circles", theApp().m_documentPath);
}

void GlobalResultsScreen::OnGlobalNote() { OpenByName("CGlobalNote"); }
