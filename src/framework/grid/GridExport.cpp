// Grid to .xlsx workbook. One sheet: the header rows first, then the data
// rows 1..MaxRows; sheet column c is grid column c, so column 0 keeps the
// row numbers. Spans become merged ranges, number cells numbers with their
// decimals, check boxes the numbers 1 and 0. A data cell that shows a plain
// decimal ("1.250", "3") is a number too, with the rounding it shows kept as
// its number format ("0.000"), so that a spreadsheet computes with it;
// everything else ("N/A", names, headings) is text.

#include "framework/grid/Grid.h"
#include "framework/grid/GridPrintView.h"

#include "framework/core/Format.h"
#include "framework/core/TextFile.h"

#include <xlsxwriter.h>

#include <cmath>
#include <map>
#include <tuple>

namespace fw {

namespace {

struct FormatKey {
    int align = 0;
    int decimals = -1; // -1: not a number format
    bool wrap = false;
    bool bold = false;
    std::uint32_t fore = 0;
    std::int64_t back = -1; // -1: no fill
    bool operator<(const FormatKey& o) const
    {
        return std::tie(align, decimals, wrap, bold, fore, back) < std::tie(o.align, o.decimals, o.wrap, o.bold, o.fore, o.back);
    }
};

std::uint32_t ToLxw(Color c) { return std::uint32_t(c.r) << 16 | std::uint32_t(c.g) << 8 | c.b; }

class Writer {
public:
    Writer(const Grid& grid, lxw_workbook* book) : m_grid(grid), m_book(book) {}

    lxw_error Write()
    {
        m_sheet = workbook_add_worksheet(m_book, nullptr);
        if (!m_sheet) return LXW_ERROR_MEMORY_MALLOC_FAILED;
        const int cols = m_grid.MaxCols();
        for (int c = 0; c <= cols; ++c) {
            double w = m_grid.ColWidth(c);
            lxw_row_col_options hidden{1, 0, 0};
            if (lxw_error e = worksheet_set_column_opt(m_sheet, lxw_col_t(c), lxw_col_t(c), w, nullptr, w <= 0 ? &hidden : nullptr))
                return e;
        }
        // Merges first: a merge writes the top-left text, the cell loop
        // below then overwrites it with its proper type.
        for (const CellSpan& s : m_grid.Spans()) {
            int r1 = SheetRow(s.row), r2 = SheetRow(s.LastRow());
            if (r1 < 0 || r2 < 0 || s.col > cols) continue;
            int c2 = std::min(s.LastCol(), cols);
            if (lxw_error e = worksheet_merge_range(m_sheet, lxw_row_t(r1), lxw_col_t(s.col), lxw_row_t(r2), lxw_col_t(c2), "",
                                                    FormatFor(s.col, s.row)))
                return e;
        }
        for (int i = 0; i < m_grid.ColHeaderRows(); ++i)
            if (lxw_error e = WriteRow(m_grid.HeaderRow(i))) return e;
        for (int r = 1; r <= m_grid.MaxRows(); ++r)
            if (lxw_error e = WriteRow(r)) return e;
        if (m_grid.ColHeaderRows() > 0) worksheet_freeze_panes(m_sheet, lxw_row_t(m_grid.ColHeaderRows()), 0);
        return LXW_NO_ERROR;
    }

private:
    int SheetRow(int row) const
    {
        if (m_grid.IsHeaderRow(row)) return (row == 0 ? 0 : row - Grid::kHeaderRowBase);
        if (row >= 1 && row <= m_grid.MaxRows()) return m_grid.ColHeaderRows() + row - 1;
        return -1;
    }

    lxw_error WriteRow(int row)
    {
        const lxw_row_t r = lxw_row_t(SheetRow(row));
        for (int c = 0; c <= m_grid.MaxCols(); ++c) {
            const CellSpan* span = m_grid.SpanAt(c, row);
            if (span && (span->col != c || span->row != row)) continue; // covered by the merge
            std::string text = m_grid.CellText(c, row);
            if (text.empty()) text = GridButtonText(m_grid, c, row);
            const CellStyle style = m_grid.StyleAt(c, row);
            lxw_format* fmt = FormatFor(c, row);
            const bool data = !m_grid.IsHeaderRow(row);
            double value = 0;
            int shownDecimals = 0;
            lxw_error e = LXW_NO_ERROR;
            if (data && c == 0 && !text.empty() && ParseNumber(text, value)) {
                e = worksheet_write_number(m_sheet, r, lxw_col_t(c), value, fmt);
            } else if (data && style.type == CellType::CheckBox && (text == "1" || text == "0")) {
                e = worksheet_write_number(m_sheet, r, lxw_col_t(c), text == "1" ? 1 : 0, fmt);
            } else if (data && style.type == CellType::Number && ParseNumber(text, value)) {
                e = worksheet_write_number(m_sheet, r, lxw_col_t(c), value, fmt);
            } else if (data && style.type != CellType::CheckBox && ParsePlainDecimal(text, value, shownDecimals)) {
                e = worksheet_write_number(m_sheet, r, lxw_col_t(c), value, FormatFor(c, row, shownDecimals));
            } else if (!text.empty()) {
                e = worksheet_write_string(m_sheet, r, lxw_col_t(c), text.c_str(), fmt);
            } else if (fmt && span) {
                e = worksheet_write_blank(m_sheet, r, lxw_col_t(c), fmt);
            }
            if (e) return e;
        }
        return LXW_NO_ERROR;
    }

    // The format of a cell; `shownDecimals` >= 0 for a text cell written
    // as a number with the decimals it shows.
    lxw_format* FormatFor(int col, int row, int shownDecimals = -1)
    {
        const CellStyle style = m_grid.StyleAt(col, row);
        const bool header = m_grid.IsHeaderRow(row);
        FormatKey key;
        if (style.type == CellType::Number && !header) key.decimals = style.decimals;
        if (shownDecimals >= 0) key.decimals = shownDecimals;
        key.wrap = CellText(col, row).find('\n') != std::string::npos || style.textMode == 3;
        if (!m_grid.ExportFormatting()) {
            if (key.decimals < 0 && !key.wrap) return nullptr;
        } else {
            key.align = int(style.align);
            key.bold = header;
            key.fore = ToLxw(m_grid.TextColor(col, row));
            if (auto back = m_grid.BackColor(col, row)) key.back = ToLxw(*back);
        }
        auto it = m_formats.find(key);
        if (it != m_formats.end()) return it->second;
        lxw_format* f = workbook_add_format(m_book);
        if (key.decimals >= 0) {
            std::string num = key.decimals > 0 ? "0." + std::string(size_t(key.decimals), '0') : "0";
            format_set_num_format(f, num.c_str());
        }
        if (key.wrap) format_set_text_wrap(f);
        if (m_grid.ExportFormatting()) {
            format_set_align(f, key.align == int(HAlign::Center) ? LXW_ALIGN_CENTER : key.align == int(HAlign::Right) ? LXW_ALIGN_RIGHT : LXW_ALIGN_LEFT);
            format_set_align(f, LXW_ALIGN_VERTICAL_CENTER);
            format_set_border(f, LXW_BORDER_THIN);
            if (key.bold) format_set_bold(f);
            if (key.fore) format_set_font_color(f, key.fore);
            if (key.back >= 0) {
                format_set_pattern(f, LXW_PATTERN_SOLID);
                format_set_bg_color(f, lxw_color_t(key.back));
            }
        }
        m_formats.emplace(key, f);
        return f;
    }

    std::string CellText(int col, int row) const { return m_grid.CellText(col, row); }

    const Grid& m_grid;
    lxw_workbook* m_book;
    lxw_worksheet* m_sheet = nullptr;
    std::map<FormatKey, lxw_format*> m_formats;
};

} // namespace

bool Grid::ExportToExcel(const std::string& path, std::string* error) const
{
    if (FilesAreLeftAlone()) {
        if (error) *error = "Cannot create the workbook " + path;
        return false;
    }
    lxw_workbook* book = workbook_new(path.c_str());
    if (!book) {
        if (error) *error = "Cannot create the workbook " + path;
        return false;
    }
    Writer writer(*this, book);
    lxw_error written = writer.Write();
    // The file itself is made only when the workbook is closed; that is
    // where a folder that does not exist or cannot be written shows up.
    lxw_error closed = workbook_close(book);
    lxw_error e = written ? written : closed;
    if (e) {
        if (error) *error = "Cannot write the workbook " + path + ": " + lxw_strerror(e);
        return false;
    }
    return true;
}

} // namespace fw
