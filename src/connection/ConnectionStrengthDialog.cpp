/*
 * Runs a dialog that edits two curves of ratio against Sigma, five points each, for up to five
 * reinforcement types. Values are loaded, copied aside in the stored unit, scaled to the unit
 * shown and mended; the two grids then hold one type at a time while m_points keeps the others.
 * Edits pass from grid to m_points through ReadShown, which has to run before ShowType fills the
 * grids with another type. OK checks each type in use, raises falling ratios where the kind
 * forbids them, and converts back only the curves marked as edited.
 */
#include "connection/ConnectionStrengthDialog.h"

#include "connection/CCalculateCRuCRs.h"
#include "connection/CWarningCRuCRs.h"
#include "connection/PointTable.h"
#include "engine/AnalysisColumns.h"
#include "framework/core/Format.h"
#include "framework/core/ProcessLauncher.h"
#include "framework/grid/Grid.h"
#include "framework/ui/Control.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/Ids.h"
#include "framework/ui/MessageBox.h"
#include "notes/NotesInputWarnings.h"
#include "state/CQzApp.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {
// Compared with Sigma in the unit shown, so a stored value is multiplied by the stress factor
// before the test.
constexpr double kNotGivenAbove = engine::kConnectionPointNotGivenAbove;
} // namespace

CConnectionStrengthDialog::CConnectionStrengthDialog(const Kind& kind, std::span<const fw::EventEntry> events,
                                                     fw::Window* parent)
    : input::InputDialog(*kind.tmpl, events, parent), m_kind(kind)
{
}

// The order matters: the opened copy is taken before scaling, the curves are mended before they
// are shown, and the grids are attached before ShowType writes into them.
bool CConnectionStrengthDialog::OnInitDialog()
{
    const CQzApp& app = theApp();
    m_stressFactor = FactorOf(input::Quantity::Pressure);
    Load(m_points);
    for (int t = 0; t < 5; ++t) {
        // Stays in the stored unit for the whole life of the dialog. OnOK gives unedited curves
        // back from here, so they never go through scaling and back.
        m_opened[t] = m_points[t];
        m_edited[t][0] = m_edited[t][1] = false;
    }
    for (TypeData& t : m_points) {
        for (Table* table : {&t.first, &t.second}) {
            for (int k = 0; k < 5; ++k) table->sigma[k] *= m_stressFactor;
            // Sigma has a sixth element that the ratios lack. It is set apart from the loop over
            // five, so the marker is not scaled.
            table->sigma[5] = connection::kPointNotGiven;
        }
    }
    // A stored curve with a gap or out of order shows mended, and one that
    // falls raised, in the types the user reaches; OK keeps it as shown.
    for (int t = 0; t <= LastTypeShown(); ++t)
        for (int which = 0; which < 2; ++which) {
            Table& table = which == 0 ? m_points[t].first : m_points[t].second;
            // Ordering comes before raising, because whether a ratio falls can be judged only once
            // the points stand in order of Sigma. Ratios 0.60 at Sigma 100 and 0.80 at 50 look as
            // if they rise, yet in order they fall from 0.80 to 0.60.
            m_orderedOnOpening[t][which] = connection::OrderPoints(table.sigma, table.ratio, kNotGivenAbove).moved;
            m_raisedOnOpening[t][which] =
                m_kind.nonDecreasing ? connection::RaiseFallingPoints(table.sigma, table.ratio, kNotGivenAbove, true)
                                     : connection::RaisedRow{};
            // A mended curve counts as edited, so OK stores it even when the user types nothing.
            if (m_raisedOnOpening[t][which] || m_orderedOnOpening[t][which]) m_edited[t][which] = true;
        }
    for (int k = 0; k < 5; ++k) {
        m_typeCaption[k] = std::to_string(k + 1) + ". " + app.m_reinfProductName[k];
        SetDlgItemText(kFirstType + k, m_typeCaption[k]);
        // m_lastType is an index from 0: a value of 2 enables the first three buttons.
        EnableControl(kFirstType + k, k <= m_lastType);
    }
    CheckRadioButton(kFirstType, kFirstType + 4, kFirstType);
    const int kind = app.m_reinforcementKind;
    m_kindLabel = kind == REINF_GEOGRID       ? "GEOGRID:"
                  : kind == REINF_GEOTEXTILE  ? "GEOTEXTILE:"
                  : kind == REINF_METAL_MAT   ? "Metal Mats:"
                  : kind == REINF_METAL_STRIP ? "Metal Strip:"
                                              : "";
    SetDlgItemText(kKindLabel, m_kindLabel);
    // Metric needs both a factor of exactly 1.0 and a metric project. The other two labels name
    // the same unit and differ only in how the square is written.
    const std::string unit = m_stressFactor == 1.0 && !Imperial() ? "[kPa]"
                             : app.m_unitLabelVariant == 0        ? "[lb/ft \u00b2]"
                                                                  : "[lb/ft^2]";
    const fw::Color colours[2][2] = {{m_kind.odd1, m_kind.even1}, {m_kind.odd2, m_kind.even2}};
    for (int which = 0; which < 2; ++which) {
        fw::Control* c = GetDlgItem(which == 0 ? kFirstGrid : kSecondGrid);
        if (!c || !c->GetGrid()) continue;
        m_grid[which].Attach(*c->GetGrid());
        connection::PointTableLook look;
        look.firstHeader = "Confining Stress, Sigma";
        look.firstUnit = unit;
        look.oddBack = colours[which][0];
        look.evenBack = colours[which][1];
        connection::SetUpPointTable(m_grid[which], look);
        // The handlers hold this dialog and the index of their table, 0 for the first and 1 for
        // the second, which the methods below take as `which`.
        c->GetGrid()->SetClickHandler([this, which](int col, int row) { OnGridClick(which, col, row); });
        c->GetGrid()->SetChangeHandler([this, which](int col, int row) { OnGridChange(which, col, row); });
        connection::SortPointTableWhenLeft(m_grid[which], kNotGivenAbove, [this, which] { OnTableLeft(which); });
    }
    ShowType(0);
    return input::InputDialog::OnInitDialog();
}

// Types count from 0 in the code and from 1 on screen, so index 0 gives a header ending in \"-1\".
// Relies on m_curType being set already.
void CConnectionStrengthDialog::SetHeaders()
{
    const std::string n = std::to_string(m_curType + 1);
    connection::SetPointHeader(m_grid[0], 2, std::string(m_kind.firstName) + "-" + n);
    connection::SetPointHeader(m_grid[1], 2, std::string(m_kind.secondName) + "-" + n);
    m_convertCaption = "Use KOLV to convert raw experimental data -- Type #" + n;
    SetDlgItemText(kConvert, m_convertCaption);
}

void CConnectionStrengthDialog::FillGrid(int which, const Table& table)
{
    connection::FillPointTable(m_grid[which], table.sigma, table.ratio, kNotGivenAbove);
}

// The clamp keeps loops over the types within the arrays of five. A negative m_lastType still
// leaves type 0 in use, and 7 gives 4.
int CConnectionStrengthDialog::LastTypeShown() const { return std::clamp(m_lastType, 0, 4); }

// Overwrites both grids from m_points, so whatever was typed and not yet read is lost. The note
// written here is the one from opening; a caller wanting another has to write it afterwards.
void CConnectionStrengthDialog::ShowType(int t)
{
    m_curType = t;
    NoteOnOpening(t);
    SetHeaders();
    FillGrid(0, m_points[t].first);
    FillGrid(1, m_points[t].second);
    InvalidateRect(GraphRegion(), true);
}

// Valid only while m_curType still names the type in the grids. It changes m_points alone: the
// grids are not refilled with the ordered points, and the sixth Sigma keeps its marker.
void CConnectionStrengthDialog::ReadShown()
{
    for (int which = 0; which < 2; ++which) {
        Table read;
        connection::ReadPointTable(m_grid[which], read.sigma, read.ratio);
        Table& table = which == 0 ? m_points[m_curType].first : m_points[m_curType].second;
        connection::OrderPoints(read.sigma, read.ratio, kNotGivenAbove);
        std::copy_n(read.sigma, 5, table.sigma);
        std::copy_n(read.ratio, 5, table.ratio);
    }
}

connection::PointCellNames CConnectionStrengthDialog::NamesOf(int which) const
{
    const char* name = which == 0 ? m_kind.firstName : m_kind.secondName;
    return {"Sigma", name, name};
}

// The refusals are built for each type in use, and m_curType is passed along to pick the one that
// matters here. OnGridClick also names the row it is about to delete.
bool CConnectionStrengthDialog::PassesShownType(int deletedGrid, int deletedRow)
{
    return connection::PassesChecksOfType(*this, MakeRefusals(nullptr), m_curType, deletedGrid, deletedRow);
}

void CConnectionStrengthDialog::OnType(int id)
{
    const int t = id - kFirstType;
    if (t == m_curType || t < 0 || t > 4) return;
    if (!PassesShownType()) {
        // The button pressed is already checked by now, so a refusal has to put the mark back on
        // the type still shown.
        CheckRadioButton(kFirstType, kFirstType + 4, kFirstType + m_curType);
        return;
    }
    ReadShown();
    ShowType(t);
}

// Picks one message for the single note line. A row left out outranks a ratio that falls, and that
// outranks the note from opening; within each, the table just touched is looked at before the
// other.
void CConnectionStrengthDialog::NoteFalling(int which)
{
    // For `which` 1 this goes through 1 and then 0; for 0, through 0 and then 1.
    for (const int w : {which, 1 - which})
        if (const connection::LeftOutRow out = connection::FirstLeftOutRow(m_grid[w], kNotGivenAbove)) {
            m_raisedNote = fw::Format(out.above ? "%s of row %d is left out: a Sigma above 478800 is no point."
                                                : "%s of row %d is left out: a Sigma of 0 or less is no point after row 1.",
                                      w == 0 ? m_kind.firstName : m_kind.secondName, out.row);
            SetDlgItemText(kRaisedNote, m_raisedNote);
            return;
        }
    for (const int w : {which, 1 - which})
        if (const connection::RaisedRow falling =
                m_kind.nonDecreasing ? connection::FallingRow(m_grid[w], kNotGivenAbove, true) : connection::RaisedRow{}) {
            NoteRaised(w, falling);
            return;
        }
    NoteOnOpening(m_curType);
}

// The note about order outranks the one about raising, since only one fits the line; the first
// curve goes before the second.
void CConnectionStrengthDialog::NoteOnOpening(int t)
{
    for (int which = 0; which < 2; ++which)
        if (m_orderedOnOpening[t][which]) {
            m_raisedNote = fw::Format("%s: the points are taken in order of Sigma, with no empty row between them.",
                                      which == 0 ? m_kind.firstName : m_kind.secondName);
            SetDlgItemText(kRaisedNote, m_raisedNote);
            return;
        }
    // When neither curve was raised this picks the second, whose result is empty, and NoteRaised
    // then clears the line.
    const int which = m_raisedOnOpening[t][0] ? 0 : 1;
    NoteRaised(which, m_raisedOnOpening[t][which]);
}

void CConnectionStrengthDialog::NoteRaised(int which, const connection::RaisedRow& raised)
{
    if (raised)
        m_raisedNote = fw::Format("%s of row %d is taken as %.2f: it may not fall as Sigma grows.",
                                  which == 0 ? m_kind.firstName : m_kind.secondName, raised.row, raised.value);
    else
        m_raisedNote.clear();
    SetDlgItemText(kRaisedNote, m_raisedNote);
}

// Returns true when something was raised, which tells OnOK to stay open. It works on m_points, so
// ReadShown has to come first.
bool CConnectionStrengthDialog::RaiseFallingCurves()
{
    if (!m_kind.nonDecreasing) return false;
    int type = -1, which = 0;
    connection::RaisedRow first;
    double before = 0.0;
    // One type at a time, the one shown with what was raised: the next OK
    // goes on to the next type that falls.
    for (int t = 0; t <= LastTypeShown() && type < 0; ++t)
        for (int w = 0; w < 2; ++w) {
            // An unedited curve is stored as it was opened, so it is not raised here.
            if (!m_edited[t][w]) continue;
            Table& table = w == 0 ? m_points[t].first : m_points[t].second;
            const Table unraised = table;
            const connection::RaisedRow raised =
                connection::RaiseFallingPoints(table.sigma, table.ratio, kNotGivenAbove, true);
            // Only the first curve raised goes into the note. The inner loop still runs on, so
            // both curves of that type are raised before the outer loop stops.
            if (raised && type < 0) {
                type = t;
                which = w;
                first = raised;
                // Rows count from 1 and the array from 0. The ratio is taken from the copy, as the
                // table already holds the raised one.
                before = unraised.ratio[raised.row - 1];
            }
        }
    if (type < 0) return false;
    // Escape gives the cell back what it held before OK.
    const bool shown = type == m_curType;
    // Copied before ShowType overwrites the grid. It serves only when the raised type was already
    // on screen; otherwise the grid held another type's cells and null is passed.
    const fw::Grid held = m_grid[which].Grid();
    CheckRadioButton(kFirstType, kFirstType + 4, kFirstType + type);
    ShowType(type);
    // Has to follow ShowType, which writes the opening note into the same line.
    NoteRaised(which, first);
    connection::RefuseRaisedCell(m_grid[which], first.row, shown ? &held : nullptr, before);
    return true;
}

// Replaces both curves of the shown type, whatever was typed. DefaultPoints writes into m_points,
// which hold the unit shown, so no factor is applied afterwards.
void CConnectionStrengthDialog::OnDefault()
{
    Edited(0);
    Edited(1);
    DefaultPoints(m_points[m_curType]);
    for (Table* table : {&m_points[m_curType].first, &m_points[m_curType].second})
        table->sigma[5] = connection::kPointNotGiven;
    ShowType(m_curType);
}

// An accepted result goes into the grids only; m_points get it at the next ReadShown, on a change
// of type or at OK. Any other answer leaves the tables as they were.
void CConnectionStrengthDialog::OnConvertRawData()
{
    double s1[6], r1[5], s2[6], r2[5];
    if (Convert(s1, r1, s2, r2) == fw::IDOK) {
        connection::OrderPoints(s1, r1, kNotGivenAbove);
        connection::OrderPoints(s2, r2, kNotGivenAbove);
        connection::FillPointTable(m_grid[0], s1, r1, kNotGivenAbove);
        connection::FillPointTable(m_grid[1], s2, r2, kNotGivenAbove);
        Edited(0);
        Edited(1);
        NoteFalling(0);
    }
    InvalidateRect(GraphRegion(), true);
}

void CConnectionStrengthDialog::OnTip()
{
    CQuestion tip;
    tip.DoModal();
}

void CConnectionStrengthDialog::OnCalculator()
{
    const fw::LaunchResult result = fw::StartCalculator();
    if (!result.ok()) fw::AfxMessageBox(result.message, fw::MB_OK | fw::MB_ICONWARNING);
}

// A click in column 0 on rows 2 to 5 deletes that point. Row 1 cannot be deleted this way: there,
// as elsewhere in the column, a click only redraws the graph.
void CConnectionStrengthDialog::OnGridClick(int which, int col, int row)
{
    if (col != 0) return;
    if (row >= 2 && row <= 5) {
        if (!PassesShownType(GridId(which), row)) return;
        Table read;
        // Read without ordering, so that `row` still means the row clicked. With Sigmas 100, 50
        // and 80, row 2 is 50; after ordering it would be 80 and the wrong point would go.
        connection::ReadPointTable(m_grid[which], read.sigma, read.ratio);
        Table& table = which == 0 ? m_points[m_curType].first : m_points[m_curType].second;
        std::copy_n(read.sigma, 5, table.sigma);
        std::copy_n(read.ratio, 5, table.ratio);
        connection::RemovePoint(table.sigma, table.ratio, row);
        FillGrid(which, table);
        Edited(which);
        NoteFalling(which);
    }
    InvalidateRect(GraphRegion(), true);
}

void CConnectionStrengthDialog::OnGridChange(int which, int col, int row)
{
    // A ratio below 0, or text that is no number, is refused where it is
    // typed; a Sigma that makes no point stays in its row, the note line
    // saying so.
    if (!connection::PassesCellChecks(*this, MakeRefusals(nullptr).checks, GridId(which), col, row)) return;
    // Reached only when the cell passes; a refused entry neither marks the curve as edited nor
    // changes the note or the graph.
    Edited(which);
    NoteFalling(which);
    InvalidateRect(GraphRegion(), true);
}

// Leaving a table can sort its rows, so the row number in the note is worked out again.
void CConnectionStrengthDialog::OnTableLeft(int which)
{
    NoteFalling(which);
    InvalidateRect(GraphRegion(), true);
}

// Turns a table from the unit shown into the stored one, using the opened table to leave untouched
// points as they were. `shown` is scaled and `opened` is not.
CConnectionStrengthDialog::Table CConnectionStrengthDialog::StoredTable(const Table& shown, const Table& opened) const
{
    Table stored;
    for (int k = 0; k < 5; ++k) {
        // A point not given, and not given before, keeps the marker it was
        // stored with, and the ratio no cell shows unless it carries the
        // last given one.
        if (connection::IsNotGiven(shown.sigma[k], kNotGivenAbove) &&
            connection::IsNotGiven(opened.sigma[k] * m_stressFactor, kNotGivenAbove)) {
            stored.sigma[k] = opened.sigma[k];
            // A kind that may not fall takes the shown ratio, as the pass after the loop sets
            // these ratios anyway. Other kinds get back exactly what was stored.
            stored.ratio[k] = m_kind.nonDecreasing ? shown.ratio[k] : opened.ratio[k];
            continue;
        }
        stored.sigma[k] = connection::StoredPointValue(shown.sigma[k], m_stressFactor, opened.sigma);
        stored.ratio[k] = shown.ratio[k];
    }
    // The points not given carry the last given ratio.
    if (m_kind.nonDecreasing) connection::MakeNonDecreasing(stored.ratio, true);
    return stored;
}

// For the type on screen the grids are newer than m_points, so they are read directly. The points
// are not ordered, so index k is still grid row k + 1.
CConnectionStrengthDialog::Table CConnectionStrengthDialog::CurrentTable(int t, int which)
{
    if (t != m_curType) return which == 0 ? m_points[t].first : m_points[t].second;
    Table table;
    connection::ReadPointTable(m_grid[which], table.sigma, table.ratio);
    return table;
}

std::vector<CConnectionStrengthDialog::RatiosOver> CConnectionStrengthDialog::RatiosOverOne()
{
    // The ratios are limited to 1.00 in the points the user can reach: those
    // shown in the types in use. The tables of the types beyond are neither
    // shown nor reachable, nor are the points not given.
    std::vector<RatiosOver> out;
    for (int t = 0; t <= LastTypeShown(); ++t) {
        for (int which = 0; which < 2; ++which) {
            const Table table = CurrentTable(t, which);
            // The -1 means no point found yet; a table that keeps it is left out of the result.
            RatiosOver over{t, which, -1, {}};
            for (int k = 0; k < 5; ++k) {
                // As the cell shows it: 1.004 shows 1.00.
                const bool above = !connection::IsNotGiven(table.sigma[k], kNotGivenAbove) &&
                                   std::round(table.ratio[k] * 100.0) / 100.0 > 1.0;
                // The flags mark each point above the limit, while `first` keeps only the lowest
                // index, from 0. A ratio of 1.006 rounds to 1.01 and is flagged.
                over.pointFlags[k] = above ? 1 : 0;
                if (above && over.first < 0) over.first = k;
            }
            if (over.first >= 0) out.push_back(over);
        }
    }
    return out;
}


fw::Teller CConnectionStrengthDialog::TellRatiosOver(const RatiosOver& over) const
{
    struct Words {
        RatiosOver over;
        decltype(m_kind.wording) wording;
    };
    // The lambda captures nothing and works on its own copy of the words, so the message does not
    // depend on the caller's loop variable still being there when it is told.
    return fw::Teller(
        [](const Words& w) {
            CWarningCRuCRs warning;
            for (int k = 0; k < 5; ++k) {
                warning.m_sigmaFlags[k] = 0;
                warning.m_pointFlags[k] = w.over.pointFlags[k];
            }
            warning.m_typeNumber = w.over.type + 1;
            warning.m_tableKind = w.over.which;
            warning.m_listKind = w.over.which;
            warning.m_ratioWording = w.wording;
            warning.DoModal();
        },
        Words{over, m_kind.wording});
}

// Each number of a curve the dialog shows otherwise than stored, held to
// what it shows: the points of a curve with a gap or out of order moved
// to their places, and each ratio of a falling curve raised.
std::vector<fw::FieldCheck> CConnectionStrengthDialog::Holds()
{
    std::vector<fw::FieldCheck> checks;
    const auto refuse = [&checks](int grid, const fw::BoundNumber& cell, fw::Teller tell) {
        // The test gives true whatever the grids hold; what the check has to say lies in its bound
        // number.
        fw::FieldCheck check{grid, [] { return true; }, std::move(tell)};
        check.bound = cell;
        checks.push_back(std::move(check));
    };
    const StoredCurves curves = CurvesOf();
    const std::string unit = UnitText(input::Quantity::Pressure);
    for (int t = 0; t <= LastTypeShown(); ++t)
        for (int which = 0; which < 2; ++which) {
            const int grid = which == 0 ? kFirstGrid : kSecondGrid;
            // These point at the stored numbers themselves, not at copies: their addresses go into
            // the checks and identify the field.
            double(*sigmas)[5] = which == 0 ? curves.firstSigma : curves.secondSigma;
            double(*ratios)[5] = which == 0 ? curves.first : curves.second;
            double stored[5], sigma[5], kept[5];
            // Both copies are scaled by the same multiplication, so an exact comparison later
            // differs only where ordering changed the value.
            for (int k = 0; k < 5; ++k) stored[k] = sigma[k] = sigmas[t][k] * m_stressFactor;
            std::copy_n(ratios[t], 5, kept);
            const connection::PointOrder order = connection::OrderPoints(sigma, kept, kNotGivenAbove);
            // Repeats the mending of OnInitDialog on copies, so the numbers named here are those
            // the dialog shows on opening.
            if (m_kind.nonDecreasing) connection::RaiseFallingPoints(sigma, kept, kNotGivenAbove, true);
            // Points moved: the points not given carry the last given ratio,
            // as OK stores them.
            if (m_kind.nonDecreasing && order.moved) connection::MakeNonDecreasing(kept, true);
            for (int k = 0; k < 5; ++k) {
                // A point not given shows empty, its Sigma and its ratio.
                if (sigma[k] != stored[k]) {
                    fw::BoundNumber cell{&sigmas[t][k], m_stressFactor, sigma[k], sigma[k], unit, sigma[k]};
                    cell.emptyAbove = kNotGivenAbove;
                    refuse(grid, cell, {});
                }
                if (kept[k] == ratios[t][k]) continue;
                // A point raised in its place: the dialog takes from the
                // ratio before it up to 1.00. A point moved: its own.
                const double most = order.from[k] == k ? std::max(kept[k], 1.0) : kept[k];
                fw::BoundNumber cell{&ratios[t][k], 1.0, kept[k], most, "", kept[k]};
                // With the lowest double as the limit, practically any ratio lies above it, so the
                // cell of a point not given counts as empty.
                if (!connection::IsGivenRow(k + 1, sigma[k], kNotGivenAbove))
                    cell.emptyAbove = std::numeric_limits<double>::lowest();
                refuse(grid, cell, {});
            }
        }
    return checks;
}

// A ratio is normalised to T-lot (or T-ult): none lies below 0. In the type
// shown every row that holds one is refused, as its cell is left and at OK;
// in the others each given point. Then each table with a ratio above 1.00,
// named by its first such point.
CConnectionStrengthDialog::Refusals CConnectionStrengthDialog::MakeRefusals(const std::vector<fw::FieldCheck>* held)
{
    // Checks and types run in parallel: entry i of one belongs to entry i of the other, so both
    // are filled through `add` alone. The order of the blocks is the order of the list, with
    // unreadable cells first.
    Refusals out;
    const auto add = [&out](int type, fw::FieldCheck check) {
        out.checks.push_back(std::move(check));
        out.types.push_back(type);
    };
    for (int which = 0; which < 2; ++which)
        for (fw::FieldCheck& check : connection::UnreadCellChecks(m_grid[which], GridId(which), NamesOf(which)))
            add(m_curType, std::move(check));
    const StoredCurves curves = CurvesOf();
    for (int t = 0; t <= LastTypeShown(); ++t)
        for (int which = 0; which < 2; ++which) {
            const bool shown = t == m_curType;
            const Table table = CurrentTable(t, which);
            double(*ratios)[5] = which == 0 ? curves.first : curves.second;
            for (int k = 0; k < 5; ++k) {
                double typed = 0.0;
                // For the type on screen the ratio cell counts even if its row has no Sigma; in
                // the other types only a given point does.
                const bool below = shown ? connection::ReadCell(m_grid[which], 2, k + 1, typed) && typed < 0.0
                                         : !connection::IsNotGiven(table.sigma[k], kNotGivenAbove) &&
                                               table.ratio[k] < 0.0;
                double* field = &ratios[t][k];
                // One held to what the dialog shows is named so already.
                if (!below || (held && fw::ChecksNumber(*held, field))) continue;
                fw::FieldCheck check = connection::CellCheck(
                    GridId(which), 2, k + 1, fw::TellText(connection::CellRangeText(0.0, 1.0, NamesOf(which), 2, k + 1)),
                    shown);
                check.bound = fw::CheckedNumber(field);
                add(t, std::move(check));
            }
        }
    // A row of the type shown that holds half a point.
    for (int which = 0; which < 2; ++which)
        for (fw::FieldCheck& check :
             connection::HalfPointChecks(m_grid[which], GridId(which), kNotGivenAbove, NamesOf(which)))
            add(m_curType, std::move(check));
    for (const RatiosOver& over : RatiosOverOne()) {
        double(*ratios)[5] = over.which == 0 ? curves.first : curves.second;
        fw::FieldCheck check =
            connection::CellCheck(GridId(over.which), 2, over.first + 1, TellRatiosOver(over), false);
        // The bound spans the whole range of a double, so it names the stored field without
        // limiting its value.
        check.bound = fw::BoundNumber{&ratios[over.type][over.first], 1.0, std::numeric_limits<double>::lowest(),
                                      std::numeric_limits<double>::max(), "", {}};
        add(over.type, std::move(check));
    }
    return out;
}

// Joins the numbers shown otherwise than stored with the refusals. The former are passed on to
// MakeRefusals, so a ratio below 0 that is already among them is not listed twice.
std::vector<fw::FieldCheck> CConnectionStrengthDialog::Checks()
{
    std::vector<fw::FieldCheck> checks = Holds();
    const std::vector<fw::FieldCheck> held = checks;
    for (fw::FieldCheck& check : MakeRefusals(&held).checks) checks.push_back(std::move(check));
    return checks;
}

bool CConnectionStrengthDialog::PassesRefusals()
{
    // The callback brings the type of a refusal on screen. What was typed in the current type is
    // read into m_points first, as ShowType would overwrite it.
    return connection::PassesTypedChecks(*this, MakeRefusals(nullptr), [this](int t) {
        if (t == m_curType) return;
        ReadShown();
        CheckRadioButton(kFirstType, kFirstType + 4, kFirstType + t);
        ShowType(t);
    });
}

// Each step relies on the one before: the cells are checked before they are read, read before they
// are raised, and raised before anything is stored. An early return leaves the dialog open and the
// stored data as it was.
void CConnectionStrengthDialog::OnOK()
{
    if (!UpdateData(true)) return;
    if (GetFocusId() != fw::IDOK) return;
    if (!PassesRefusals()) return;
    ReadShown();
    // A ratio that falls is raised in its cell, and the dialog stays open
    // to show it; the next OK stores it.
    if (RaiseFallingCurves()) return;
    TypeData stored[5];
    // Starts from the opened values and replaces only edited curves, so editing one curve leaves
    // the other and the remaining types exactly as loaded.
    for (int t = 0; t < 5; ++t) {
        stored[t] = m_opened[t];
        if (m_edited[t][0]) stored[t].first = StoredTable(m_points[t].first, m_opened[t].first);
        if (m_edited[t][1]) stored[t].second = StoredTable(m_points[t].second, m_opened[t].second);
    }
    Store(stored);
    EndDialog(fw::IDOK);
}

// Uses the client size kept by the last OnPaint, so the region follows a change of size only after
// a repaint.
fw::Rect CConnectionStrengthDialog::GraphRegion() const
{
    return connection::RatioPlotRegion({m_clientWidth, m_clientHeight});
}

void CConnectionStrengthDialog::OnPaint(fw::DC& dc)
{
    const fw::Size client = GetClientSize();
    m_clientWidth = client.cx;
    m_clientHeight = client.cy;
    connection::RatioPlotCurve curves[2];
    for (int which = 0; which < 2; ++which) {
        // Ordering, raising and carrying forward all work on these local arrays; painting changes
        // neither the grids nor m_points.
        connection::RatioPlotCurve& c = curves[which];
        // The curve OK keeps: in order of Sigma, a ratio that falls raised.
        connection::ReadPointTableAsLeft(m_grid[which], c.sigma, c.ratio, kNotGivenAbove);
        connection::OrderPoints(c.sigma, c.ratio, kNotGivenAbove);
        if (m_kind.nonDecreasing) connection::RaiseFallingPoints(c.sigma, c.ratio, kNotGivenAbove, true);
        // Comes last, so that the points not given take over a ratio that has already been raised.
        connection::CarryForwardNotGiven(c.sigma, c.ratio, kNotGivenAbove);
    }
    // The second curve is drawn first; the first covers it where they meet.
    curves[1].color = m_kind.secondColor;
    curves[1].label = m_kind.secondName;
    curves[1].labelDy = m_kind.secondLabelDy;
    curves[0].color = m_kind.firstColor;
    curves[0].label = m_kind.firstName;
    curves[0].labelDy = m_kind.firstLabelDy;
    connection::DrawRatioPlot(dc, client, m_kind.plot, curves[1], curves[0], Imperial());
}

// Copies five values per curve without scaling and leaves the sixth Sigma alone; OnInitDialog sees
// to both afterwards.
void CConnectionStrengthDialog::LoadCurves(const StoredCurves& from, TypeData (&points)[5])
{
    for (int t = 0; t < 5; ++t) {
        std::copy_n(from.firstSigma[t], 5, points[t].first.sigma);
        std::copy_n(from.first[t], 5, points[t].first.ratio);
        std::copy_n(from.secondSigma[t], 5, points[t].second.sigma);
        std::copy_n(from.second[t], 5, points[t].second.ratio);
    }
}

// Writes one type through the pointers in `to`, which is why a const reference is enough. The
// values have to be in the stored unit already, as StoredTable gives them.
void CConnectionStrengthDialog::StoreCurves(const TypeData& type, int t, const StoredCurves& to)
{
    std::copy_n(type.first.sigma, 5, to.firstSigma[t]);
    std::copy_n(type.first.ratio, 5, to.first[t]);
    std::copy_n(type.second.sigma, 5, to.secondSigma[t]);
    std::copy_n(type.second.ratio, 5, to.second[t]);
}

// Copies the results out whatever way the converter was closed, so the caller has to look at the
// return value before using them. The Sigma arrays need room for six numbers, the ratio arrays for
// five.
int CConnectionStrengthDialog::RunConverter(CRawDataConverter& dlg, double sigma1[6], double ratio1[5], double sigma2[6],
                                            double ratio2[5])
{
    dlg.m_typeIndex = m_curType;
    const int result = dlg.DoModal();
    std::copy_n(dlg.m_sigma1, 6, sigma1);
    std::copy_n(dlg.m_ratio1, 5, ratio1);
    std::copy_n(dlg.m_sigma2, 6, sigma2);
    std::copy_n(dlg.m_ratio2, 5, ratio2);
    return result;
}
