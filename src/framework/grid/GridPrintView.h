#pragma once
// Prints a grid: the table laid out in the grid's column widths, shrunk
// to the page width when the grid asks for it, paginated by data rows with
// the header rows repeated on every page, under the expanded print header
// and above the print footer.
//
// Print codes of header and footer:
//   "/c"     the rest of the line is centred (the part before it stays left)
//   "/n"     ends the line
//   "/date"  the date of printing, "/time" the time of printing
//   "/p"     the page number
// A code counts only where it ends: at the end of the text, before a
// blank, or before another code; "/c" also anywhere it starts a line.
// So a file path such as "/home/nina/walls/date.kol" in a footer stays as
// it is instead of breaking at "/n" or showing a date.

#include "framework/gfx/DC.h"
#include "framework/grid/Grid.h"
#include "framework/print/PrintableView.h"

#include <string>
#include <string_view>
#include <vector>

namespace fw {

struct PrintLine {
    std::string left;   // drawn from the left margin
    std::string center; // centred on the page
    friend bool operator==(const PrintLine&, const PrintLine&) = default;
};

std::vector<PrintLine> ExpandPrintCodes(std::string_view text, const PrintStamp& stamp, int page);

// What a printed page or a workbook shows for a button cell of a data row
// that holds no text of its own: its picture's text ("" for none).
std::string GridButtonText(const Grid& grid, int col, int row);

class GridPrintView final : public PrintableView {
public:
    GridPrintView(const Grid& grid, PrintStamp stamp);

    void OnBeginPrinting(DC& dc, PrintInfo& info) override;
    void OnPrint(DC& dc, PrintInfo& info) override;
    std::string PrintTitle() const override;

    int PageCount() const { return int(m_pages.size()); }
    // Data rows (first, last) on page k from 1; last < first for a page
    // without data rows.
    std::pair<int, int> PageRows(int page) const;

private:
    void ComputeLayout(DC& dc, const PrintInfo& info);
    int DrawLines(DC& dc, const std::vector<PrintLine>& lines, int top, int pageWidth);
    void DrawCell(DC& dc, int col, int row, const Rect& r);

    const Grid& m_grid;
    PrintStamp m_stamp;
    // Layout in device units.
    double m_scale = 1;
    int m_margin = 0, m_padX = 0, m_padY = 0, m_lineHeight = 0, m_headLineHeight = 0;
    Font m_cellFont, m_headFont;
    std::vector<int> m_cols;     // printed columns
    std::vector<int> m_colWidth; // device width of each printed column
    std::vector<int> m_headerRowHeight;
    std::vector<int> m_dataRowHeight; // index r-1 for data row r
    std::vector<std::pair<int, int>> m_pages;
};

} // namespace fw
