/*
 * Keeps a table in sparse maps keyed by (column, row) and answers what a cell holds, how it looks
 * and what a user action does to it. Row 0 is resolved to the first header row before texts and
 * cell styles are looked up, so both names reach one entry. Style setters stamp what they set with
 * a growing counter, and StyleAt takes the newest stamp for each attribute. TypeCell notes the
 * cell's former text as a pending edit, LeaveCell reports a difference to the change handler, and
 * RefuseCell, called inside that handler, makes the cell pending again. Sorting moves texts, their
 * numbers and the user's place together.
 */
#include "framework/grid/Grid.h"

#include "framework/core/Clock.h"
#include "framework/core/Format.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <utility>

namespace fw {

namespace {

// A block wider or taller than this is cut: no table of the program comes
// near it, and a stray row number must not fill memory with cells.
constexpr int kMaxBlockCols = 1024;
constexpr int kMaxBlockRows = 65536;

} // namespace

PrintStamp PrintStamp::Now()
{
    std::time_t now = std::chrono::system_clock::to_time_t(fw::Now());
    std::tm local{};
    localtime_r(&now, &local);
    // Both results fit with room to spare: ten characters such as 03/09/2024 and five such as
    // 17:05, on a 24-hour clock.
    char date[32] = "", time[32] = "";
    std::strftime(date, sizeof date, "%m/%d/%Y", &local);
    std::strftime(time, sizeof time, "%H:%M", &local);
    return PrintStamp{date, time};
}

// --- shape ---------------------------------------------------------------

void Grid::SetColHeaderRows(int count)
{
    // One header row is the least, so that row 0 has a row to resolve to; a count of 0 gives 1 and
    // a count of 50 gives 20.
    m_headerRows = std::clamp(count, 1, kMaxHeaderRows);
}

bool Grid::IsHeaderRow(int row) const
{
    row = ResolveRow(row);
    // With two header rows -1000 and -999 pass and -998 does not.
    return row >= kHeaderRowBase && row < kHeaderRowBase + m_headerRows;
}

void Grid::SetMaxCols(int cols)
{
    m_maxCols = std::clamp(cols, 0, kMaxBlockCols);
}

void Grid::SetMaxRows(int rows)
{
    // Only the limit moves. Texts below it stay in the map, are skipped by LastDataRow, and show
    // again if the table grows back.
    m_maxRows = std::clamp(rows, 0, kMaxBlockRows);
}

int Grid::LastDataRow() const
{
    // The map is ordered by column first, so the lowest filled row can turn up anywhere and the
    // whole map is walked.
    int last = 0;
    for (const auto& [key, text] : m_text)
        if (key.first >= 1 && key.second >= 1 && key.second <= m_maxRows && !text.empty()) last = std::max(last, key.second);
    return last;
}

int Grid::LastDataCol() const
{
    int last = 0;
    for (const auto& [key, text] : m_text)
        if (key.first >= 1 && key.second >= 1 && key.second <= m_maxRows && !text.empty()) last = std::max(last, key.first);
    return last;
}

bool Grid::InRange(int col, int row) const
{
    // Column 0 and the header rows are in range. The kAll marker is not, neither as a column nor
    // as a row, since -1 lies between the header rows and row 1.
    row = ResolveRow(row);
    if (col < 0 || col > m_maxCols) return false;
    return IsHeaderRow(row) || (row >= 1 && row <= m_maxRows);
}

// --- content -------------------------------------------------------------

void Grid::SetText(std::string_view text)
{
    // Outside block mode the second corner is ignored, whatever it was last set to.
    if (!m_blockMode) {
        SetCellText(m_col, m_row, text);
        return;
    }
    int c1 = std::min(m_col, m_col2), c2 = std::max(m_col, m_col2);
    int r1 = std::min(m_row, m_row2), r2 = std::max(m_row, m_row2);
    if (c1 < 0 || r1 == kAll) return; // texts go to cells, not to whole rows or columns
    // The limit counts cells from the first corner: a block starting at column 5 ends at column
    // 1028 at the latest.
    c2 = std::min(c2, c1 + kMaxBlockCols - 1);
    r2 = std::min(r2, r1 + kMaxBlockRows - 1);
    for (int c = c1; c <= c2; ++c)
        for (int r = r1; r <= r2; ++r) SetCellText(c, r, text);
}

void Grid::SetCellText(int col, int row, std::string_view text)
{
    if (col < 0 || row == kAll) return;
    row = ResolveRow(row);
    // Any write of text drops the number under it, also when the text is the same as before.
    // TypeCell compares the texts first for that reason.
    m_numbers.erase({col, row});
    // Empty texts are not stored: column 0 then falls back to its row number, and operator== sees
    // no difference between a cell never filled and one cleared.
    if (text.empty())
        m_text.erase({col, row});
    else
        m_text[{col, row}] = std::string(text);
}

void Grid::SetCellNumber(int col, int row, double value, std::string_view text)
{
    // The text has to go in first, because SetCellText erases the number of the cell.
    SetCellText(col, row, text);
    // Not a number to give back: the cell reads as its text ("nan").
    if (col < 0 || row == kAll || !std::isfinite(value)) return;
    m_numbers[{col, ResolveRow(row)}] = value;
}

std::optional<double> Grid::CellNumber(int col, int row) const
{
    // A lookup with find leaves the map as it is, where operator[] would add a zero for each cell
    // asked about.
    auto it = m_numbers.find({col, ResolveRow(row)});
    if (it == m_numbers.end()) return std::nullopt;
    return it->second;
}

std::string Grid::CellText(int col, int row) const
{
    row = ResolveRow(row);
    auto it = m_text.find({col, row});
    if (it != m_text.end()) return it->second;
    if (col == 0 && row >= 1) return std::to_string(row);
    return {};
}

std::string Grid::DisplayText(int col, int row) const
{
    row = ResolveRow(row);
    // Only the top-left cell of a span shows its text; a text stored in a covered cell is kept but
    // not shown.
    if (const CellSpan* span = SpanAt(col, row); span && (span->col != col || span->row != row)) return {};
    std::string text = CellText(col, row);
    CellStyle style = StyleAt(col, row);
    double value = 0;
    // With two decimals the text 3.14159 shows as 3.14, while a text that does not parse, such as
    // abc, is shown as it stands.
    if (style.type == CellType::Number && ParseNumber(text, value)) return Format("%.*f", style.decimals, value);
    return text;
}

bool Grid::AddCellSpan(int col, int row, int cols, int rows)
{
    row = ResolveRow(row);
    if (col < 0 || row == kAll || cols < 1 || rows < 1 || cols > kMaxBlockCols || rows > kMaxBlockRows) return false;
    if (cols == 1 && rows == 1) return false;
    CellSpan span{col, row, cols, rows};
    for (const CellSpan& s : m_spans) {
        // Two blocks are apart when one ends before the other begins in either direction: columns
        // 2..4 are clear of a block starting at column 5. As accepted spans never overlap, SpanAt
        // can stop at its first match.
        bool apart = span.LastCol() < s.col || s.LastCol() < span.col || span.LastRow() < s.row || s.LastRow() < span.row;
        if (!apart) return false;
    }
    m_spans.push_back(span);
    return true;
}

void Grid::SetHeaderNumeral(int col, int row)
{
    row = ResolveRow(row);
    // The second test keeps the list free of duplicates, including another cell of a span that
    // already has its numeral.
    if (IsHeaderRow(row) && !IsHeaderNumeral(col, row)) m_headerNumerals.push_back({col, row});
}

bool Grid::IsHeaderNumeral(int col, int row) const
{
    row = ResolveRow(row);
    if (!IsHeaderRow(row)) return false;
    // A numeral noted on any cell of a span answers for the whole span, and this holds for a span
    // added after the numeral too.
    const CellSpan* span = SpanAt(col, row);
    for (const auto& [c, r] : m_headerNumerals)
        if ((c == col && r == row) || (span && span->Contains(c, r))) return true;
    return false;
}

const CellSpan* Grid::SpanAt(int col, int row) const
{
    row = ResolveRow(row);
    for (const CellSpan& s : m_spans)
        if (s.Contains(col, row)) return &s;
    return nullptr;
}

// --- look ----------------------------------------------------------------

void Grid::SetColWidth(int col, double widthInChars)
{
    // The comparison is negated on purpose of its result: NaN fails every comparison, so a plain
    // test for less than zero would let it through.
    if (!(widthInChars >= 0)) widthInChars = 0; // NaN and negatives hide the column
    if (col == kAll) {
        m_defaultWidth = widthInChars;
        // Widths set column by column would otherwise still override the new default.
        m_colWidths.clear();
    } else if (col >= 0) {
        m_colWidths[col] = widthInChars;
    }
}

double Grid::ColWidth(int col) const
{
    auto it = m_colWidths.find(col);
    return it == m_colWidths.end() ? m_defaultWidth : it->second;
}

template <class F>
void Grid::ApplyStyle(F set)
{
    // One call uses one stamp for all the cells it reaches. Counting up first makes the earliest
    // stamp 1 and leaves 0 to mean never set.
    std::uint64_t stamp = ++m_stamp;
    int c1 = m_col, c2 = m_col, r1 = m_row, r2 = m_row;
    if (m_blockMode) {
        c1 = std::min(m_col, m_col2);
        c2 = std::max(m_col, m_col2);
        r1 = std::min(m_row, m_row2);
        r2 = std::max(m_row, m_row2);
        // The marker at either corner widens the block to the whole axis; taking the minimum and
        // maximum alone would turn -1 and 5 into the range -1..5.
        if (m_col == kAll || m_col2 == kAll) c1 = c2 = kAll;
        if (m_row == kAll || m_row2 == kAll) r1 = r2 = kAll;
    }
    if (c1 == kAll && r1 == kAll) {
        set(m_sheetStyle, stamp);
        return;
    }
    if (c1 < 0 && c1 != kAll) c1 = 0;
    if (r1 == kAll) { // whole columns
        // A column setting is stored once per column and not per cell, so it also reaches rows
        // added later.
        for (int c = c1; c <= std::min(c2, c1 + kMaxBlockCols - 1); ++c) set(m_colStyles[c], stamp);
        return;
    }
    r1 = ResolveRow(r1);
    r2 = std::max(r1, ResolveRow(r2));
    r2 = std::min(r2, r1 + kMaxBlockRows - 1);
    if (c1 == kAll) { // whole rows
        for (int r = r1; r <= r2; ++r) set(m_rowStyles[r], stamp);
        return;
    }
    c2 = std::min(c2, c1 + kMaxBlockCols - 1);
    // A block of one cell is stored as that cell, so block mode and plain addressing write to the
    // same layer.
    if (c1 == c2 && r1 == r2) {
        set(m_cellStyles[{c1, r1}], stamp);
        return;
    }
    // A second setting on the same rectangle reuses its entry: a colour and then a lock on one
    // block make one layer. The order of the list does not matter, since the stamps decide.
    const auto same = [&](const BlockStyle& b) { return b.c1 == c1 && b.c2 == c2 && b.r1 == r1 && b.r2 == r2; };
    auto block = std::ranges::find_if(m_blockStyles, same);
    if (block == m_blockStyles.end()) block = m_blockStyles.insert(m_blockStyles.end(), BlockStyle{c1, c2, r1, r2, {}});
    set(block->layer, stamp);
}

std::map<Grid::Key, Grid::StyleLayer> Grid::CellLayers() const
{
    // Only cell and block settings are gathered here; sheet, column and row layers are left out.
    std::map<Key, StyleLayer> cells = m_cellStyles;
    const auto later = [](auto& into, const auto& from) {
        if (from.stamp > into.stamp) into = from;
    };
    for (const BlockStyle& b : m_blockStyles)
        for (int c = b.c1; c <= b.c2; ++c)
            for (int r = b.r1; r <= b.r2; ++r) {
                // A cell met for the first time gets a layer with all stamps 0, so whatever the
                // block has set is newer. Attributes are weighed one by one: a cell colour of
                // stamp 5 outlives a block colour of stamp 3, while the block's lock still comes
                // through.
                StyleLayer& l = cells[{c, r}];
                later(l.type, b.layer.type);
                later(l.decimals, b.layer.decimals);
                later(l.align, b.layer.align);
                later(l.fore, b.layer.fore);
                later(l.back, b.layer.back);
                later(l.locked, b.layer.locked);
                later(l.textMode, b.layer.textMode);
                later(l.picture, b.layer.picture);
            }
    return cells;
}

void Grid::SetTypeHAlign(HAlign align)
{
    ApplyStyle([&](StyleLayer& l, std::uint64_t s) { l.align = {align, s}; });
}

void Grid::SetForeColor(Color color)
{
    ApplyStyle([&](StyleLayer& l, std::uint64_t s) { l.fore = {color, s}; });
}

void Grid::SetBackColor(Color color)
{
    ApplyStyle([&](StyleLayer& l, std::uint64_t s) { l.back = {color, s}; });
}

void Grid::SetCellType(CellType type)
{
    ApplyStyle([&](StyleLayer& l, std::uint64_t s) { l.type = {type, s}; });
}

void Grid::SetTypeNumberDecPlaces(int decimals)
{
    // Clamped before it is stored, so the precision DisplayText formats with stays in 0..15 for
    // values set here.
    decimals = std::clamp(decimals, 0, 15);
    ApplyStyle([&](StyleLayer& l, std::uint64_t s) { l.decimals = {decimals, s}; });
}

void Grid::SetLocked(bool locked)
{
    ApplyStyle([&](StyleLayer& l, std::uint64_t s) { l.locked = {locked, s}; });
}

void Grid::SetTextMode(int mode)
{
    ApplyStyle([&](StyleLayer& l, std::uint64_t s) { l.textMode = {mode, s}; });
}

void Grid::SetButtonPicture(const ButtonPicture& picture)
{
    ApplyStyle([&](StyleLayer& l, std::uint64_t s) { l.picture = {picture, s}; });
}

void Grid::SetOddEvenRowColor(Color oddBack, Color oddFore, Color evenBack, Color evenFore)
{
    m_hasRowColors = true;
    m_oddBack = oddBack;
    m_oddFore = oddFore;
    m_evenBack = evenBack;
    m_evenFore = evenFore;
}

// Lays one layer over the style gathered so far. Each attribute has its own slot in best, holding
// the newest stamp seen; the caller zeroes the array once and passes it through all layers, so the
// order of the calls does not change the result. An attribute never set has stamp 0 and cannot
// win, as the comparison is strict.
void Grid::Merge(CellStyle& out, const StyleLayer& l, std::uint64_t (&best)[8])
{
    auto take = [](auto& dst, const auto& attr, std::uint64_t& b) {
        if (attr.stamp > b) {
            dst = attr.value;
            b = attr.stamp;
        }
    };
    take(out.type, l.type, best[0]);
    take(out.decimals, l.decimals, best[1]);
    take(out.align, l.align, best[2]);
    // The colours and the picture are optional in CellStyle: left unset here they stay empty,
    // which is how TextColor and BackColor know to fall back on the row colours.
    if (l.fore.stamp > best[3]) {
        out.fore = l.fore.value;
        best[3] = l.fore.stamp;
    }
    take(out.locked, l.locked, best[4]);
    take(out.textMode, l.textMode, best[5]);
    if (l.back.stamp > best[6]) {
        out.back = l.back.value;
        best[6] = l.back.stamp;
    }
    if (l.picture.stamp > best[7]) {
        out.picture = l.picture.value;
        best[7] = l.picture.stamp;
    }
}

CellStyle Grid::StyleAt(int col, int row) const
{
    row = ResolveRow(row);
    CellStyle style;
    // A cell made red at stamp 4 whose column is made blue at stamp 9 comes out blue, although the
    // cell's own layer is merged last.
    std::uint64_t best[8] = {};
    Merge(style, m_sheetStyle, best);
    if (auto it = m_colStyles.find(col); it != m_colStyles.end()) Merge(style, it->second, best);
    if (auto it = m_rowStyles.find(row); it != m_rowStyles.end()) Merge(style, it->second, best);
    for (const BlockStyle& b : m_blockStyles)
        if (b.c1 <= col && col <= b.c2 && b.r1 <= row && row <= b.r2) Merge(style, b.layer, best);
    if (auto it = m_cellStyles.find({col, row}); it != m_cellStyles.end()) Merge(style, it->second, best);
    return style;
}

std::optional<Color> Grid::RowBackColor(int row) const
{
    if (!m_hasRowColors || row < 1) return std::nullopt;
    // Row 1 takes the odd colours and row 2 the even ones; rows below 1 were turned away above, so
    // the remainder is 0 or 1.
    return row % 2 ? m_oddBack : m_evenBack;
}

std::optional<Color> Grid::RowForeColor(int row) const
{
    if (!m_hasRowColors || row < 1) return std::nullopt;
    return row % 2 ? m_oddFore : m_evenFore;
}

Color Grid::TextColor(int col, int row) const
{
    CellStyle style = StyleAt(col, row);
    if (style.fore) return *style.fore;
    // The row-number column does not take the row colours. Header rows do not either, because
    // RowForeColor gives nothing below row 1.
    if (col >= 1) {
        if (auto fore = RowForeColor(ResolveRow(row))) return *fore;
    }
    return kBlack;
}

std::optional<Color> Grid::BackColor(int col, int row) const
{
    row = ResolveRow(row);
    // Header cells and column 0 give nothing here even where a back colour was set on them;
    // StyleAt still holds it.
    if (col < 1 || row < 1) return std::nullopt;
    if (auto back = StyleAt(col, row).back) return back;
    return RowBackColor(row);
}

// --- user actions --------------------------------------------------------

bool Grid::Click(int col, int row)
{
    // A click on the cell being typed into does not leave it; a click anywhere else must get it
    // accepted first. The pending row is kept resolved, so the clicked row is resolved before the
    // two are compared.
    if (m_pending.active && (m_pending.col != col || m_pending.row != ResolveRow(row)) && !LeaveCell()) return false;
    // A heading is no place for the keys, unless it is a numeral.
    if (!IsHeaderRow(row) || IsHeaderNumeral(col, row)) SetCurrentCell(col, row);
    // Runs for headings as well, where the current cell has stayed behind.
    if (m_onClick) m_onClick(col, row);
    return true;
}

bool Grid::PressButton(int col, int row)
{
    if (!InRange(col, row) || col == 0 || IsHeaderRow(row)) return false;
    if (StyleAt(col, row).type != CellType::Button) return false;
    // Out of a refused cell the click goes no further: no button is pressed.
    if (Click(col, row) && m_onButton) m_onButton(col, row, 0);
    // True says that the cell is a button cell, not that the button was reported: a refused click
    // gives true too.
    return true;
}

bool Grid::TakesText(int col, int row, std::string_view text) const
{
    if (!InRange(col, row) || col == 0 || IsHeaderRow(row)) return false;
    const CellStyle style = StyleAt(col, row);
    if (style.locked || style.type == CellType::Button) return false; // a button holds no text
    return style.type != CellType::CheckBox || text == "0" || text == "1";
}

bool Grid::TypeCell(int col, int row, std::string_view text)
{
    if (!TakesText(col, row, text)) return false;
    const int resolved = ResolveRow(row);
    if (m_pending.active && (m_pending.col != col || m_pending.row != resolved) && !LeaveCell()) return false;
    // The former text and number are noted at the first typing only. Typing 1 and then 12 over 7
    // keeps 7 as the text to compare with and to go back to.
    if (!m_pending.active) m_pending = PendingEdit{true, col, resolved, CellText(col, row), CellNumber(col, row)};
    SetCurrentCell(col, row);
    // The text the cell shows already changes nothing: an editor opened
    // and closed untouched keeps the number under the text.
    if (CellText(col, row) != text) SetCellText(col, row, text);
    return true;
}

bool Grid::LeaveCell()
{
    if (!m_pending.active) return true;
    const PendingEdit left = m_pending;
    // Cleared before the handler runs: a handler that clicks, types or leaves a cell itself would
    // otherwise report this edit a second time.
    m_pending = PendingEdit{};
    // Typing another text and then the old one again counts as no change.
    if (CellText(left.col, left.row) == left.before) return true;
    if (!m_onChange) {
        m_changedSinceLeft = true;
        return true;
    }
    // The handler may cause another cell to be left, which comes back through here. The outer
    // report is put aside and restored, so each level reads its own refusal.
    const ReportedChange outer = m_reported;
    m_reported = ReportedChange{true, false, left.col, left.row};
    // The scope has to run the function it is given: if it does not, nothing can refuse and the
    // change counts as taken.
    if (m_reportScope)
        m_reportScope([&] { m_onChange(left.col, left.row); });
    else
        m_onChange(left.col, left.row);
    const bool refused = m_reported.refused;
    const int leftRow = m_reported.row; // where a sort by the handler took it
    m_reported = outer;
    // A refused cell stays refused: every later way out of it reports its
    // text again, until the cell holds a value its handler takes (or what
    // it held before).
    if (refused && !m_pending.active) {
        // The saved edit brings its original text back with it, so CancelEdit still returns to the
        // value held before the first typing. An edit the handler itself began is not overwritten.
        m_pending = left;
        m_pending.row = leftRow;
    }
    if (!refused) m_changedSinceLeft = true;
    return !refused;
}

bool Grid::CancelEdit()
{
    if (!m_pending.active) return false;
    const PendingEdit edit = std::exchange(m_pending, PendingEdit{});
    // The number is restored after the text, since writing the text erases it.
    SetCellText(edit.col, edit.row, edit.before);
    if (edit.beforeNumber) m_numbers[{edit.col, edit.row}] = *edit.beforeNumber;
    SetCurrentCell(edit.col, edit.row);
    return true;
}

bool Grid::LeaveTable()
{
    if (!LeaveCell()) return false;
    // The flag is cleared first, whether or not there is a handler, so a leave handler that ends
    // up here again does not run twice for one change.
    if (!std::exchange(m_changedSinceLeft, false) || !m_onLeave) return true;
    m_onLeave();
    return true;
}

void Grid::RefuseCell(int col, int row)
{
    SetCurrentCell(col, row);
    if (m_reported.active) {
        // Whatever is leaving the cell keeps the focus on the table.
        m_reported.refused = true;
        return;
    }
    // An edit already pending keeps its older text. Otherwise the present text is noted as the
    // former one, and leaving the cell untouched reports nothing.
    if (!m_pending.active && InRange(col, row))
        m_pending = PendingEdit{true, col, ResolveRow(row), CellText(col, row), CellNumber(col, row)};
    if (m_takeFocus) m_takeFocus();
}

bool Grid::HasPendingChange() const
{
    return m_pending.active && CellText(m_pending.col, m_pending.row) != m_pending.before;
}

void Grid::RefuseAsTyped(int col, int row, std::string_view before, std::optional<double> beforeNumber)
{
    if (!InRange(col, row)) return;
    // Set before RefuseCell, which then finds an edit pending and does not take the program's text
    // for the former one. If the cell held 3 and the program wrote 5, Escape gives back 3.
    m_pending = PendingEdit{true, col, ResolveRow(row), std::string(before), beforeNumber};
    RefuseCell(col, row);
}

bool Grid::RefuseReportedChange()
{
    if (!m_reported.active) return false;
    // A handler that has already refused may have put the user on another cell than the reported
    // one; a second refusal would move him off it.
    if (!m_reported.refused) RefuseCell(m_reported.col, m_reported.row);
    return true;
}

bool Grid::EditCell(int col, int row, std::string_view text)
{
    // The user may be on another cell already (the editor commits as he moves on).
    const int currentCol = m_currentCol, currentRow = m_currentRow;
    if (!TypeCell(col, row, text)) return false;
    // TypeCell has moved the current cell, so the user's place is put back. This must come before
    // LeaveCell: a refusal there moves him to the refused cell, and that move has to stand.
    m_currentCol = currentCol;
    m_currentRow = currentRow;
    return LeaveCell();
}

void Grid::SetCurrentCell(int col, int row)
{
    if (!InRange(col, row)) return;
    m_currentCol = col;
    m_currentRow = ResolveRow(row);
}

bool Grid::TypesInto(int col, int row) const
{
    // Header rows fall out here by being below 1, and a column of width 0 is hidden, so the keys
    // never land in it.
    if (col < 1 || col > m_maxCols || row < 1 || row > m_maxRows || ColWidth(col) <= 0) return false;
    const CellStyle style = StyleAt(col, row);
    return !style.locked && (style.type == CellType::Edit || style.type == CellType::Number);
}

int Grid::TypingColumnOf(int row) const
{
    for (int c = 1; c <= m_maxCols; ++c)
        if (TypesInto(c, row)) return c;
    return 0;
}

bool Grid::Edits() const
{
    for (int c = 1; c <= m_maxCols; ++c)
        for (int r = 1; r <= m_maxRows; ++r)
            if (TypesInto(c, r)) return true;
    return false;
}

bool Grid::InputEnter()
{
    if (!Edits()) return false;
    if (!LeaveCell()) return true; // refused: the user stays on the cell
    // From a heading (or from nowhere) Enter goes to the first data row.
    const int col = m_currentCol < 1 ? 1 : m_currentCol;
    // Read after LeaveCell, whose handler may have sorted the rows and moved the current cell. On
    // the last row the user stays: in a table of 100 rows, row 100 gives the lesser of 101 and
    // 100.
    const int row = m_currentRow < 1 ? 1 : std::min(m_currentRow + 1, m_maxRows);
    SetCurrentCell(col, row);
    return true;
}

bool Grid::InputTab(bool forward)
{
    if (m_currentCol < 0 || m_currentRow < 1 || m_currentRow > m_maxRows || !Edits()) return false;
    // Its handler may change the table: the next cell is looked for after
    // it. A refused cell keeps the user, also where Tab would leave the table.
    if (!LeaveCell()) return true;
    // The handler may also have narrowed the table, hence the cut to the last column.
    int col = std::min(m_currentCol, m_maxCols), row = m_currentRow;
    for (;;) {
        col += forward ? 1 : -1;
        // Wrapping goes through column 0, which takes no typing and is passed over. With three
        // columns, Tab from column 3 of row 2 visits column 0 and then column 1 of row 3.
        if (col > m_maxCols) col = 0, ++row;
        if (col < 0) col = m_maxCols, --row;
        // Every step moves one cell in reading order, so the walk ends here when no cell is found.
        // The current cell has not moved, but its edit has been left by now.
        if (row < 1 || row > m_maxRows) return false;
        if (TypesInto(col, row)) {
            SetCurrentCell(col, row);
            return true;
        }
    }
}

bool Grid::DeleteRow(int row)
{
    if (row < 1 || row > m_maxRows) return false;
    // An edit in the deleted row or below it is dropped without a report, as its row number would
    // soon name another text.
    if (m_pending.active && m_pending.row >= row) m_pending = PendingEdit{};
    std::map<Key, std::string> moved;
    for (auto& [key, text] : m_text) {
        // Deleting row 3 keeps row 2, drops row 3 and turns row 4 into row 3. Header rows and rows
        // past the table's end stay put, so no two entries meet on one key.
        if (key.second < row || key.second > m_maxRows) moved.emplace(key, std::move(text));
        else if (key.second > row) moved.emplace(Key{key.first, key.second - 1}, std::move(text));
    }
    m_text = std::move(moved);
    // The same rule as for the texts, or a number would end up under another row's text.
    std::map<Key, double> numbers;
    for (const auto& [key, value] : m_numbers) {
        if (key.second < row || key.second > m_maxRows) numbers.emplace(key, value);
        else if (key.second > row) numbers.emplace(Key{key.first, key.second - 1}, value);
    }
    m_numbers = std::move(numbers);
    return true;
}

void Grid::SetSortKey(int key, int col) { m_sortKeys[key].col = col; }
void Grid::SetSortKeyOrder(int key, int order) { m_sortKeys[key].order = order; }

void Grid::SortBlock(int col, int row, int col2, int row2)
{
    if (col2 < col) std::swap(col, col2);
    if (row2 < row) std::swap(row, row2);
    col = std::max(col, 0);
    row = std::max(row, 1);
    col2 = std::min(col2, m_maxCols);
    row2 = std::min(row2, m_maxRows);
    if (col > col2 || row >= row2) return;
    std::vector<std::pair<int, int>> keys; // (column, order)
    // The map yields the keys by their number, so key 1 decides before key 2. Keys whose column
    // lies outside the block are ignored, and the keys stay set for the next sort.
    for (const auto& [key, k] : m_sortKeys)
        if (k.col >= col && k.col <= col2) keys.push_back({k.col, k.order});
    if (keys.empty()) return;
    // Numbers as the cells show them, '.' whatever the locale.
    auto number = [](const std::string& s, double& v) { return ParseNumber(s, v); };
    // -1, 0, 1 as a is before, with, after b in ascending order.
    auto compare = [&](const std::string& a, const std::string& b) {
        double x = 0, y = 0;
        const bool nx = number(a, x), ny = number(b, y);
        // Two numbers compare by value, so 9 comes before 10 although its text would come after. A
        // number precedes a text that is none.
        if (nx && ny) return x < y ? -1 : (x > y ? 1 : 0);
        if (nx != ny) return nx ? -1 : 1;
        return a < b ? -1 : (a > b ? 1 : 0);
    };
    // Only row numbers are sorted. The cells stay untouched until ReorderRows, so the comparison
    // reads the same texts throughout.
    std::vector<int> from;
    for (int r = row; r <= row2; ++r) from.push_back(r);
    std::stable_sort(from.begin(), from.end(), [&](int a, int b) {
        for (const auto& [c, order] : keys) {
            int d = compare(CellText(c, a), CellText(c, b));
            // Descending order turns the whole comparison round, so texts then come before
            // numbers: 9, 10, abc becomes abc, 10, 9.
            if (order == 2) d = -d;
            if (d != 0) return d < 0;
        }
        return false;
    });
    ReorderRows(col, row, col2, row2, from);
}

void Grid::ReorderRows(int col, int row, int col2, int row2, const std::vector<int>& from)
{
    if (col > col2 || row > row2 || from.size() != static_cast<std::size_t>(row2 - row + 1)) return;
    struct Line {
        std::vector<std::string> cells;
        std::vector<std::optional<double>> numbers; // the numbers under the texts move with them
    };
    // All rows are copied before any is written, as a row written early may still be needed
    // further down. A row number outside the block also returns during this pass, with the grid
    // unchanged.
    std::vector<Line> lines;
    for (const int r : from) {
        if (r < row || r > row2) return;
        Line line;
        for (int c = col; c <= col2; ++c) {
            // Read from the map and not through CellText, which for an empty cell of column 0
            // would give the row number and turn it into a stored text that moves.
            auto it = m_text.find({c, r});
            line.cells.push_back(it == m_text.end() ? std::string() : it->second);
            line.numbers.push_back(CellNumber(c, r));
        }
        lines.push_back(std::move(line));
    }
    std::vector<int> movedTo(static_cast<std::size_t>(row2 - row + 1));
    for (int r = row; r <= row2; ++r) {
        // The inverse of from, telling where each old row went. For rows 1..3 and from = 3, 1, 2
        // it holds 2, 3, 1: a user on row 3 ends up on row 1.
        movedTo[static_cast<std::size_t>(from[static_cast<std::size_t>(r - row)] - row)] = r;
        for (int c = col; c <= col2; ++c) {
            const std::string& text = lines[static_cast<std::size_t>(r - row)].cells[static_cast<std::size_t>(c - col)];
            if (text.empty()) m_text.erase({c, r});
            else m_text[{c, r}] = text;
            if (const std::optional<double>& number = lines[static_cast<std::size_t>(r - row)].numbers[static_cast<std::size_t>(c - col)])
                m_numbers[{c, r}] = *number;
            else m_numbers.erase({c, r});
        }
    }
    // The user's place goes with the value he is on: the keys, the cell
    // being typed into and the one being reported move with their rows, so
    // the next key lands where that value now stands.
    auto follow = [&](int c, int& r) {
        // A place in a data column outside the block stays, because its text did not move. Column
        // 0 stands for the whole row and follows even when it is not part of the block.
        if ((c == 0 || (c >= col && c <= col2)) && r >= row && r <= row2) r = movedTo[static_cast<std::size_t>(r - row)];
    };
    follow(m_currentCol, m_currentRow);
    if (m_pending.active) follow(m_pending.col, m_pending.row);
    if (m_reported.active) follow(m_reported.col, m_reported.row);
}

// --- comparison ----------------------------------------------------------

bool Grid::StyleLayer::operator==(const StyleLayer& o) const
{
    // Stamps count only as set or not set. Their sizes depend on the order of the settings, and
    // the value under an unset attribute means nothing.
    auto same = [](const auto& a, const auto& b) { return (a.stamp == 0) == (b.stamp == 0) && (a.stamp == 0 || a.value == b.value); };
    return same(type, o.type) && same(decimals, o.decimals) && same(align, o.align) && same(fore, o.fore) && same(back, o.back) && same(locked, o.locked) &&
           same(textMode, o.textMode) && same(picture, o.picture);
}

// The numbers under the texts, the header numerals, the sort keys, the handlers and the user's
// place take no part, so grids that differ only in those are equal.
bool Grid::operator==(const Grid& o) const
{
    // Compares what the grid shows, cell by cell, so two grids built by
    // different sequences of settings compare equal when they look alike.
    if (m_headerRows != o.m_headerRows || m_maxCols != o.m_maxCols || m_maxRows != o.m_maxRows || m_visibleRows != o.m_visibleRows)
        return false;
    if (m_text != o.m_text || m_spans != o.m_spans || m_printHeader != o.m_printHeader || m_printFooter != o.m_printFooter) return false;
    if (m_exportFormatting != o.m_exportFormatting) return false;
    const GridPrintSettings &a = m_print, &b = o.m_print;
    if (a.headerWeight != b.headerWeight || a.headerPoints != b.headerPoints || a.orientation != b.orientation || a.fitToWidth != b.fitToWidth)
        return false;
    if (m_hasRowColors != o.m_hasRowColors) return false;
    // The four colours are compared only while row colours are on, as they are not used otherwise.
    if (m_hasRowColors && (m_oddBack != o.m_oddBack || m_oddFore != o.m_oddFore || m_evenBack != o.m_evenBack || m_evenFore != o.m_evenFore))
        return false;
    for (int c = 0; c <= m_maxCols; ++c) {
        if (ColWidth(c) != o.ColWidth(c)) return false;
        auto rowSame = [&](int r) {
            CellStyle x = StyleAt(c, r), y = o.StyleAt(c, r);
            return x.type == y.type && x.decimals == y.decimals && x.align == y.align && x.fore == y.fore && x.back == y.back && x.locked == y.locked &&
                   x.textMode == y.textMode && x.picture == y.picture;
        };
        for (int i = 0; i < m_headerRows; ++i)
            if (!rowSame(HeaderRow(i))) return false;
        for (int r = 1; r <= m_maxRows; ++r)
            if (!rowSame(r)) return false;
    }
    return true;
}

TypedCell ReadTypedCell(const Grid& g, int col, int row)
{
    TypedCell cell;
    // The number under the text goes before the text: a cell filled with 4.5012 and showing 4.50
    // gives 4.5012 until another text is written, after which the text itself is read.
    if (const std::optional<double> shown = g.CellNumber(col, row)) {
        cell.blank = false;
        cell.number = true;
        cell.value = *shown;
        return cell;
    }
    const std::string text = g.CellText(col, row);
    // A cell of spaces and tabs alone counts as blank, just as an empty one does.
    cell.blank = text.find_first_not_of(" \t") == std::string::npos;
    cell.number = !cell.blank && ParseNumber(text, cell.value);
    // Text that is no number gives 0, whatever the attempt to parse it left in value.
    if (!cell.number) cell.value = 0.0;
    return cell;
}

std::string CellNumberPrompt(std::string_view cell)
{
    return FormatMessage("Enter a number for %1.", {cell});
}

std::string CellRangePrompt(std::string_view least, std::string_view most, std::string_view cell)
{
    return FormatMessage("Enter a number between %1 and %2 for %3.", {least, most, cell});
}

} // namespace fw
