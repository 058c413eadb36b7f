/*
 * Prints a grid in two phases that share the layout members of the view. OnBeginPrinting measures
 * everything in the printer's device units: column widths, scale, row heights, then the rows of
 * each page. OnPrint reads that layout to draw one page, so it must run after it and add up the
 * same gaps and heights. Header and footer texts pass through ExpandPrintCodes in both phases,
 * while cell texts are wrapped by WrapLines once for counting lines and again for drawing.
 */
#include "framework/grid/GridPrintView.h"

#include "framework/gfx/DC.h"
#include "framework/print/PrintJob.h"
#include "framework/print/PrintService.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace fw {

std::string GridButtonText(const Grid& grid, int col, int row)
{
    // A cell with text of its own gives "" here, so a caller can fall back on this function
    // without showing a button's caption over real content. The picture may be null and is tested
    // before its text is read.
    if (grid.IsHeaderRow(row) || !grid.CellText(col, row).empty()) return {};
    const CellStyle style = grid.StyleAt(col, row);
    return style.type == CellType::Button && style.picture ? style.picture->text : std::string();
}

namespace {
// The text shown in a printed cell.
std::string PrintedText(const Grid& grid, int col, int row)
{
    // The display text wins; the button caption is only the fallback. Layout and drawing both come
    // through here, so the lines counted for a row height belong to the text that is drawn.
    std::string text = grid.DisplayText(col, row);
    return text.empty() ? GridButtonText(grid, col, row) : text;
}
} // namespace

namespace {

// None of these begins with another, so at most one can match at a given position and their order
// does not matter.
constexpr std::string_view kCodes[] = {"/date", "/time", "/c", "/n", "/p"};
constexpr Color kHeaderBack = RGB(224, 224, 224);
constexpr int kCellPoints = 10;

// Length of the print code at `pos`, or 0 when none stands there.
size_t CodeAt(std::string_view text, size_t pos, bool lineStart)
{
    // A code must match and also end properly. In "/p/n" the "/p" counts because "/n" ends the
    // text; in "/p/cTitle" neither counts, since "/c" is not at a line start there and runs into
    // "T", and that in turn leaves "/p" without a valid end.
    for (std::string_view code : kCodes) {
        if (text.substr(pos, code.size()) != code) continue;
        size_t after = pos + code.size();
        // Tested before the following character, so "/cTitle" centres "Title" when it opens a
        // line.
        if (code == "/c" && lineStart) return code.size();
        if (after == text.size()) return code.size();
        // isspace is undefined for negative values, which plain char can give for the bytes of
        // UTF-8 text beyond ASCII.
        unsigned char next = static_cast<unsigned char>(text[after]);
        if (std::isspace(next)) return code.size();
        // The next slash ends this code only if it starts a code itself. After "/n" a new line
        // begins, so "/n/cTitle" passes with lineStart true.
        if (next == '/' && CodeAt(text, after, code == "/n")) return code.size();
    }
    return 0;
}

std::vector<std::string> SplitLines(const std::string& text)
{
    // Gives at least one line, even for empty text, and a final line feed adds an empty last line.
    // "a\r\nb" gives "a" and "b".
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        size_t nl = text.find('\n', start);
        std::string line = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return lines;
}

// The text's lines, a line wider than `width` (device units, the DC's
// font) broken between its words as the screen's grid does.
std::vector<std::string> WrapLines(const DC& dc, const std::string& text, int width)
{
    // The result has at least one entry, which the row heights count on. A line that fits is kept
    // as it is, but one that is broken loses its extra blanks, since the words are joined again
    // with single ones.
    std::vector<std::string> out;
    for (const std::string& line : SplitLines(text)) {
        if (dc.GetTextExtent(line).cx <= width) {
            out.push_back(line);
            continue;
        }
        std::string current;
        size_t pos = 0;
        // The last word sets pos to size + 1, which ends the loop; pos equal to size means a
        // trailing blank and gives an empty word that is skipped.
        while (pos <= line.size()) {
            size_t space = line.find(' ', pos);
            if (space == std::string::npos) space = line.size();
            const std::string word = line.substr(pos, space - pos);
            pos = space + 1;
            if (word.empty()) continue;
            const std::string joined = current.empty() ? word : current + " " + word;
            // With words of 40, 50 and 30 units, blanks of 5 and a width of 100, the first two
            // join to 95; the third would make 130, so it starts a new line. A single word wider
            // than the width stays whole on its line, as current is empty when it comes.
            if (!current.empty() && dc.GetTextExtent(joined).cx > width) {
                out.push_back(current);
                current = word;
            } else {
                current = joined;
            }
        }
        out.push_back(current);
    }
    return out;
}

// The widest word of a text, in device units of the DC's font.
int WidestWord(const DC& dc, const std::string& text)
{
    // Breaks at blanks and line feeds, so the result is the least width at which WrapLines leaves
    // no word sticking out. Empty text gives 0.
    int widest = 0;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find_first_of(" \n", pos);
        if (end == std::string::npos) end = text.size();
        if (end > pos) widest = std::max(widest, dc.GetTextExtent(std::string_view(text).substr(pos, end - pos)).cx);
        pos = end + 1;
    }
    return widest;
}

// Rounds to the nearest unit and turns negative results into 0.
int Scaled(double v, double scale) { return std::max(0, int(std::lround(v * scale))); }

} // namespace

std::vector<PrintLine> ExpandPrintCodes(std::string_view text, const PrintStamp& stamp, int page)
{
    // Text goes to the left part until "/c" switches the line to its centre part; "/n" resets
    // both. On page 3, "Left /c Mid /p" gives left "Left " and centre " Mid 3", blanks included.
    std::vector<PrintLine> lines;
    PrintLine line;
    // pending tells whether the current line has received anything, even just a code. It keeps a
    // closing "/n" from adding an empty line, while "/n/n" still gives two empty ones.
    bool centred = false, lineStart = true, pending = false;
    for (size_t i = 0; i < text.size();) {
        size_t len = CodeAt(text, i, lineStart);
        std::string& out = centred ? line.center : line.left;
        if (!len) {
            out += text[i++];
            lineStart = false;
            pending = true;
            continue;
        }
        std::string_view code = text.substr(i, len);
        i += len;
        if (code == "/n") {
            lines.push_back(std::move(line));
            // The moved-from line has unspecified content and must be reset before it is filled
            // again.
            line = {};
            centred = false;
            lineStart = true;
            pending = false;
            continue;
        }
        lineStart = false;
        pending = true;
        if (code == "/c") centred = true;
        else if (code == "/date") out += stamp.date;
        else if (code == "/time") out += stamp.time;
        else if (code == "/p") out += std::to_string(page);
    }
    if (pending) lines.push_back(std::move(line));
    return lines;
}

// The view keeps a reference to the grid, so the grid must outlive it. One stamp serves all pages,
// which therefore show the same date and time.
GridPrintView::GridPrintView(const Grid& grid, PrintStamp stamp) : m_grid(grid), m_stamp(std::move(stamp)) {}

std::string GridPrintView::PrintTitle() const
{
    // Takes the first header line that is not blank, expanded as for page 1, without its leading
    // blanks. A header that is empty or all blank falls through to the fixed name.
    for (const PrintLine& l : ExpandPrintCodes(m_grid.PrintHeader(), m_stamp, 1)) {
        std::string t = l.left + l.center;
        size_t b = t.find_first_not_of(' ');
        if (b != std::string::npos) return t.substr(b);
    }
    return "KOLV table";
}

std::pair<int, int> GridPrintView::PageRows(int page) const
{
    // The pair {1, 0} makes a loop from first to last run zero times, also before any layout
    // exists.
    if (page < 1 || page > int(m_pages.size())) return {1, 0};
    return m_pages[size_t(page - 1)];
}

void GridPrintView::ComputeLayout(DC& dc, const PrintInfo& info)
{
    // A resolution of zero or less would collapse every size derived from it, so 600 stands in.
    const int dpiX = info.DpiX() > 0 ? info.DpiX() : 600;
    const int dpiY = info.DpiY() > 0 ? info.DpiY() : 600;
    const Rect page = info.PrintableDevice();
    m_margin = dpiX / 4; // a quarter inch inside the printable area

    // Natural size first: the grid's font at 10 points.
    Font natural{"Arial", -int(std::lround(kCellPoints * dpiY / 72.0)), FW_NORMAL};
    // All widths and line counts below are measured in this font, which must stay selected until
    // the header font takes over. The caller's font is put back afterwards.
    Font previous = dc.SelectFont(natural);
    DC::TextMetrics tm = dc.GetTextMetrics();
    const int charWidth = std::max(1, tm.aveCharWidth);
    const int line = std::max(1, tm.height + tm.externalLeading);
    // At 600 dpi this leaves 20 units at each side of the text and 10 above and below it.
    const int padX = std::max(1, dpiX / 30), padY = std::max(1, dpiY / 60);

    m_cols.clear();
    std::vector<int> natWidth;
    // Column 0 is included, as it holds the row numbers. m_cols comes out in ascending order,
    // which the binary search in OnPrint needs, and natWidth runs parallel to it.
    for (int c = 0; c <= m_grid.MaxCols(); ++c) {
        double chars = m_grid.ColWidth(c);
        if (chars <= 0) continue; // hidden column
        m_cols.push_back(c);
        natWidth.push_back(int(std::lround(chars * charWidth)) + 2 * padX);
    }
    // A column is never narrower than the longest word of its heading: a
    // heading wraps between words, never inside one. A heading over several
    // columns widens the last of them.
    auto indexOf = [&](int col) { return int(std::find(m_cols.begin(), m_cols.end(), col) - m_cols.begin()); };
    for (int i = 0; i < m_grid.ColHeaderRows(); ++i) {
        const int row = m_grid.HeaderRow(i);
        for (int c : m_cols) {
            const CellSpan* s = m_grid.SpanAt(c, row);
            // A span is measured once, from its first cell.
            if (s && (s->col != c || s->row != row)) continue;
            const int need = WidestWord(dc, m_grid.DisplayText(c, row)) + 2 * padX;
            int have = 0, last = -1;
            for (int k = c; k <= (s ? s->LastCol() : c); ++k)
                if (const int at = indexOf(k); at < int(m_cols.size())) have += natWidth[size_t(at)], last = at;
            // Two columns of 300 and 250 under a heading that needs 700 have 550, so the second
            // grows by 150 to 400. Later header rows already see the wider column.
            if (last >= 0 && have < need) natWidth[size_t(last)] += need - have;
        }
    }
    int total = 0;
    for (int w : natWidth) total += w;
    const int avail = std::max(1, page.Width() - 2 * m_margin);
    // The scale only shrinks: a total of 6000 on 4500 available units gives 0.75, while a narrower
    // table stays at 1.0.
    m_scale = (m_grid.PrintSettings().fitToWidth && total > avail) ? double(avail) / total : 1.0;

    m_cellFont = natural;
    // At 600 dpi the natural height is 83, which a scale of 0.75 turns into 62. The lower limit of
    // 1 keeps a very small scale from giving height 0.
    m_cellFont.height = -std::max(1, Scaled(-natural.height, m_scale));
    m_lineHeight = std::max(1, Scaled(line, m_scale));
    m_padX = Scaled(padX, m_scale);
    m_padY = Scaled(padY, m_scale);
    m_colWidth.clear();
    // Each column is rounded by itself, so the printed table can differ from the available width
    // by up to half a unit per column.
    for (int w : natWidth) m_colWidth.push_back(Scaled(w, m_scale));

    // Row heights: as many text lines as the tallest cell of the row, each
    // text wrapped to its cell at the natural size.
    auto lineCount = [&](int col, int row) {
        // Measures with the natural font and unscaled widths, so the line breaks do not depend on
        // the scale. Hidden columns inside a span add no width.
        const CellSpan* s = m_grid.SpanAt(col, row);
        int width = 0;
        for (int k = col; k <= (s ? s->LastCol() : col); ++k)
            if (const int at = indexOf(k); at < int(m_cols.size())) width += natWidth[size_t(at)];
        return WrapLines(dc, PrintedText(m_grid, col, row), width - 2 * padX).size();
    };
    auto rowHeight = [&](int row) {
        size_t lines = 1;
        for (int c : m_cols) {
            const CellSpan* s = m_grid.SpanAt(c, row);
            if (s && (s->rows > 1 || s->col != c || s->row != row)) continue; // tall spans are settled below
            lines = std::max(lines, lineCount(c, row));
        }
        return int(lines) * m_lineHeight + 2 * m_padY;
    };
    m_headerRowHeight.clear();
    for (int i = 0; i < m_grid.ColHeaderRows(); ++i) m_headerRowHeight.push_back(rowHeight(m_grid.HeaderRow(i)));
    m_dataRowHeight.clear();
    for (int r = 1; r <= m_grid.MaxRows(); ++r) m_dataRowHeight.push_back(rowHeight(r));
    // A span over several rows needs room for its lines; the last row takes the rest.
    for (const CellSpan& s : m_grid.Spans()) {
        // Single-row spans were already counted by rowHeight.
        if (s.rows < 2) continue;
        int need = int(lineCount(s.col, s.row)) * m_lineHeight + 2 * m_padY;
        int have = 0;
        int* last = nullptr;
        for (int r = s.row; r <= s.LastRow(); ++r) {
            int* h = nullptr;
            // The index holds only if header rows are numbered upwards without gaps from
            // kHeaderRowBase. Rows of a span that lie outside the table leave h null and are
            // passed over.
            if (m_grid.IsHeaderRow(r)) h = &m_headerRowHeight[size_t(r - Grid::kHeaderRowBase)];
            else if (r >= 1 && r <= m_grid.MaxRows()) h = &m_dataRowHeight[size_t(r - 1)];
            if (!h) continue;
            have += *h;
            last = h;
        }
        // Three rows of 100 under a span that needs 360 leave the last row at 160. Spans ending in
        // the same row build on each other's growth.
        if (last && have < need) *last += need - have;
    }

    // Header and footer text: the grid's print settings, not shrunk.
    const GridPrintSettings& ps = m_grid.PrintSettings();
    m_headFont = Font{"Arial", -int(std::lround(std::clamp(ps.headerPoints, 4, 72) * dpiY / 72.0)), std::clamp(ps.headerWeight, 100, 900)};
    dc.SelectFont(m_headFont);
    DC::TextMetrics htm = dc.GetTextMetrics();
    m_headLineHeight = std::max(1, htm.height + htm.externalLeading);
    dc.SelectFont(previous);

    // Pages: the header rows on each, then as many data rows as fit.
    const int headerLines = int(ExpandPrintCodes(m_grid.PrintHeader(), m_stamp, 1).size());
    // Page 1 can stand for all pages here: a page number changes the text of a line but not the
    // number of lines.
    const int footerLines = int(ExpandPrintCodes(m_grid.PrintFooter(), m_stamp, 1).size());
    int top = m_margin + headerLines * m_headLineHeight + (headerLines ? m_headLineHeight / 2 : 0);
    int bottom = page.Height() - m_margin - footerLines * m_headLineHeight - (footerLines ? m_headLineHeight / 2 : 0);
    int headerRows = 0;
    for (int h : m_headerRowHeight) headerRows += h;
    // May come out zero or negative when headers fill the page; the loop below then puts each data
    // row on a page of its own.
    const int room = bottom - top - headerRows;
    m_pages.clear();
    int first = 1, used = 0;
    for (int r = 1; r <= m_grid.MaxRows(); ++r) {
        int h = m_dataRowHeight[size_t(r - 1)];
        // With room for 100 and three rows of 40, the third would make 120, so the pages become
        // {1, 2} and {3, 3}. Testing used > 0 makes sure each page takes at least one row.
        if (used > 0 && used + h > room) { // a row taller than the page goes alone
            m_pages.push_back({first, r - 1});
            first = r;
            used = 0;
        }
        used += h;
    }
    if (m_grid.MaxRows() >= first) m_pages.push_back({first, m_grid.MaxRows()});
    // A grid without data rows still prints one page with its headers and texts.
    if (m_pages.empty()) m_pages.push_back({1, 0});
}

void GridPrintView::OnBeginPrinting(DC& dc, PrintInfo& info)
{
    // The layout comes first because the page count is taken from its result.
    ComputeLayout(dc, info);
    info.SetMaxPage(unsigned(m_pages.size()));
}

int GridPrintView::DrawLines(DC& dc, const std::vector<PrintLine>& lines, int top, int pageWidth)
{
    // Uses the font and line height set by ComputeLayout. An empty line still moves top down, and
    // the returned value is the position below the last line. Font and alignment are put back, the
    // text colour and background mode are not.
    Font previous = dc.SelectFont(m_headFont);
    dc.SetBkMode(BkMode::Transparent);
    dc.SetTextColor(kBlack);
    for (const PrintLine& l : lines) {
        if (!l.left.empty()) {
            dc.SetTextAlign(TA_LEFT | TA_TOP);
            dc.TextOut(m_margin, top, l.left);
        }
        if (!l.center.empty()) {
            dc.SetTextAlign(TA_CENTER | TA_TOP);
            dc.TextOut(pageWidth / 2, top, l.center);
        }
        top += m_headLineHeight;
    }
    dc.SetTextAlign(TA_LEFT | TA_TOP);
    dc.SelectFont(previous);
    return top;
}

void GridPrintView::DrawCell(DC& dc, int col, int row, const Rect& r)
{
    // For a span, col and row name its first cell while r covers the whole area drawn on this
    // page.
    const bool header = m_grid.IsHeaderRow(row);
    std::optional<Color> back;
    if (header || col == 0) back = kHeaderBack;
    else back = m_grid.BackColor(col, row);
    if (back) dc.FillSolidRect(r, *back);
    dc.SelectPen(Pen{PenStyle::Solid, 0, kBlack});
    // The hollow brush keeps Rectangle from painting over the background filled just before.
    dc.SelectBrush(Brush::Hollow());
    dc.Rectangle(r);

    const CellStyle style = m_grid.StyleAt(col, row);
    const std::string text = PrintedText(m_grid, col, row);
    if (!header && col > 0 && style.type == CellType::CheckBox) {
        // A line height of 60 gives a box of 40, with a tick through (8, 20), (16, 32) and (32, 8)
        // inside it.
        const int side = std::max(2, m_lineHeight * 2 / 3);
        const int x = (r.left + r.right - side) / 2, y = (r.top + r.bottom - side) / 2;
        dc.Rectangle(x, y, x + side, y + side);
        if (text == "1") { // the tick
            dc.MoveTo(x + side / 5, y + side / 2);
            dc.LineTo(x + side * 2 / 5, y + side * 4 / 5);
            dc.LineTo(x + side * 4 / 5, y + side / 5);
        }
        return;
    }
    if (text.empty()) return;
    // Restoring this state at the end also lifts the clip. Without that, each cell's clip would be
    // cut with the earlier ones and later cells would lose their text.
    int saved = dc.SaveDC();
    dc.SelectFont(m_cellFont);
    // One pixel of slack: the layout wrapped the same text at the natural size.
    const std::vector<std::string> lines = WrapLines(dc, text, r.Width() - 2 * m_padX + 1);
    const int block = int(lines.size()) * m_lineHeight;
    // Text taller than the cell sticks out equally above and below and is cut by the clip.
    int y = (r.top + r.bottom - block) / 2;
    int x = r.left + m_padX;
    unsigned align = TA_LEFT;
    // Headers and the row numbers are centred as a spreadsheet shows them.
    HAlign h = (header || col == 0) && style.align == HAlign::Left ? HAlign::Center : style.align;
    // Only Left is replaced in headers and in column 0; a Right setting is kept there. With
    // TA_CENTER, x is the middle of the text and no longer its left edge.
    if (h == HAlign::Center) {
        x = (r.left + r.right) / 2;
        align = TA_CENTER;
    } else if (h == HAlign::Right) {
        x = r.right - m_padX;
        align = TA_RIGHT;
    }
    dc.IntersectClipRect(r);
    dc.SetTextAlign(align | TA_TOP);
    dc.SetBkMode(BkMode::Transparent);
    dc.SetTextColor(m_grid.TextColor(col, row));
    for (const std::string& line : lines) {
        if (!line.empty()) dc.TextOut(x, y, line);
        y += m_lineHeight;
    }
    dc.RestoreDC(saved);
}

void GridPrintView::OnPrint(DC& dc, PrintInfo& info)
{
    const int page = int(info.m_nCurPage);
    const Rect area = info.PrintableDevice();
    // The layout is in device units; the page DC is used as it comes.
    dc.SetMapMode(MapMode::Text);

    int top = DrawLines(dc, ExpandPrintCodes(m_grid.PrintHeader(), m_stamp, page), m_margin, area.Width());
    const std::vector<PrintLine> footer = ExpandPrintCodes(m_grid.PrintFooter(), m_stamp, page);
    // The same half-line gap is reserved in ComputeLayout; change both together, or rows run into
    // the footer.
    if (!ExpandPrintCodes(m_grid.PrintHeader(), m_stamp, page).empty()) top += m_headLineHeight / 2;

    // The rows of this page: every header row, then its data rows.
    std::vector<int> rows, heights;
    for (int i = 0; i < m_grid.ColHeaderRows(); ++i) {
        rows.push_back(m_grid.HeaderRow(i));
        heights.push_back(m_headerRowHeight[size_t(i)]);
    }
    auto [first, last] = PageRows(page);
    for (int r = first; r <= last; ++r) {
        rows.push_back(r);
        heights.push_back(m_dataRowHeight[size_t(r - 1)]);
    }
    // Running sums with one extra entry, so that the bottom of row i is rowTop[i + 1]: heights 50
    // and 40 from 200 give 200, 250, 290. colLeft works the same way.
    std::vector<int> rowTop(rows.size() + 1, top);
    for (size_t i = 0; i < rows.size(); ++i) rowTop[i + 1] = rowTop[i] + heights[i];
    std::vector<int> colLeft(m_cols.size() + 1, m_margin);
    for (size_t i = 0; i < m_cols.size(); ++i) colLeft[i + 1] = colLeft[i] + m_colWidth[i];
    // For a hidden column this gives the position of the next printed one. With m_cols {0, 1, 3,
    // 4}, column 2 gives 2, so a span starting in hidden column 2 is drawn from column 3.
    auto colIndex = [&](int col) { return int(std::lower_bound(m_cols.begin(), m_cols.end(), col) - m_cols.begin()); };

    for (size_t ri = 0; ri < rows.size(); ++ri) {
        const int row = rows[ri];
        for (size_t ci = 0; ci < m_cols.size(); ++ci) {
            const int col = m_cols[ci];
            const CellSpan* span = m_grid.SpanAt(col, row);
            if (!span) {
                DrawCell(dc, col, row, Rect{colLeft[ci], rowTop[ri], colLeft[ci + 1], rowTop[ri + 1]});
                continue;
            }
            // A span is drawn once, from the first of its cells on this page.
            const bool firstCol = colIndex(span->col) == int(ci);
            // A span cut by a page break is drawn again on the next page, as the row listed before
            // is then a header row outside it. For a span over rows 5 to 8 on a page starting at
            // 7, the box covers rows 7 and 8 and repeats the text of row 5.
            const bool firstRow = span->row == row || ri == 0 || !span->Contains(col, rows[ri - 1]);
            if (!firstCol || !firstRow) continue;
            size_t rEnd = ri;
            while (rEnd + 1 < rows.size() && span->Contains(col, rows[rEnd + 1])) ++rEnd;
            // Ends just before the first printed column after the span, so hidden columns at its
            // end are left out.
            size_t cEnd = size_t(std::max(int(ci), colIndex(span->LastCol() + 1) - 1));
            cEnd = std::min(cEnd, m_cols.size() - 1);
            DrawCell(dc, span->col, span->row, Rect{colLeft[ci], rowTop[ri], colLeft[cEnd + 1], rowTop[rEnd + 1]});
        }
    }

    // The footer hangs from the bottom margin whatever the table's height, in the space
    // ComputeLayout kept free.
    int footerTop = area.Height() - m_margin - int(footer.size()) * m_headLineHeight;
    DrawLines(dc, footer, footerTop, area.Width());
}

PrintResult Grid::PrintSheet(const PrintStamp& stamp) const
{
    // The view refers to this grid and exists just for this call.
    GridPrintView view(*this, stamp);
    return PrintView(view);
}

} // namespace fw
