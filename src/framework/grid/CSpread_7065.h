#pragma once
// The wrapper through which the screens drive their spreadsheet grid. It
// keeps the calls the screens were written with and forwards them to the
// grid model (fw::Grid) of the dialog's grid control.
//
// Settings the screens pass only by number, and what they do here:
//   SetProp203(n)  the number of data columns (columns 1..n are shown)
//   SetProp204(n)  the number of rows shown without scrolling
//   SetProp68(n)   the number of data rows the table offers (rows 1..n);
//                  the last call of a fill, so rows past the table vanish
//   SetProp97(b)   TRUE makes the current cell or block read-only, FALSE
//                  editable: shown tables pass TRUE, edited ones FALSE
//   SetProp12(b), SetProp64(b)
//                  every table passes TRUE for both together with
//                  SetProp97 over its rows; they carry nothing of their
//                  own, so they are accepted and leave the grid as it is
//   GetProp34()    the number of rows that hold data: the last data row
//                  with a text (tables are filled from row 1 down)
//   GetProp31()    the same for columns
//   Method471(row, 1)
//                  deletes that data row; the rows below move up by one
//   SetProp137(n)  4: a button cell shows only its picture; accepted, as
//                  every picture button cell passes 4
//   SetProp140(n)  0: the picture sits in the middle of the button; accepted
//   SetProp373(n)  on a header cell: 3 keeps the text's line breaks and
//                  wraps it ("LAYER #" over several header rows)
//   SetProp381(n)  1 writes the cells' look (alignment, colours, borders)
//                  into the Excel workbook, 0 only the values
//   SetProp87(w)   weight of the printed header and footer text (700 bold)
//   SetProp88(pt)  point size of the printed header and footer text
//   SetProp214(n)  page orientation: 0 the printer's own, 1 portrait, 2 landscape
//   SetProp405(n)  1 shrinks a table wider than the page to its width
//   SetProp221(k, col)    sort key k (1, 2, ...) is column col
//   SetProp222(k, order)  order of sort key k: 1 ascending, 2 descending
//   Method484(col, row, col2, row2, 0, none, 0)
//                  sorts the rows of that block by the sort keys; the
//                  last three arguments (sort by rows, keys and orders
//                  given inline) are always passed empty and are ignored

#include "framework/grid/Grid.h"

#include <string>
#include <string_view>

class CSpread_7065 {
public:
    // A wrapper with a grid of its own; Attach binds it to a control's grid.
    CSpread_7065() : m_grid(&m_own) {}
    explicit CSpread_7065(fw::Grid& grid) : m_grid(&grid) {}
    CSpread_7065(const CSpread_7065&) = delete;
    CSpread_7065& operator=(const CSpread_7065&) = delete;
    void Attach(fw::Grid& grid) { m_grid = &grid; }
    fw::Grid& Grid() { return *m_grid; }
    const fw::Grid& Grid() const { return *m_grid; }

    // --- addressing ---
    void SetCol(long col) { m_grid->SetCol(int(col)); }
    void SetRow(long row) { m_grid->SetRow(int(row)); }
    void SetCol2(long col) { m_grid->SetCol2(int(col)); }
    void SetRow2(long row) { m_grid->SetRow2(int(row)); }
    void SetBlockMode(bool on) { m_grid->SetBlockMode(on); }
    long GetCol() const { return m_grid->GetCol(); }
    long GetRow() const { return m_grid->GetRow(); }
    void SetColHeaderRows(long count) { m_grid->SetColHeaderRows(int(count)); }

    // --- content ---
    void SetText(std::string_view text) { m_grid->SetText(text); }
    void SetValue(std::string_view text) { m_grid->SetText(text); }
    std::string GetText() const { return m_grid->GetText(); }
    std::string GetValue() const { return m_grid->GetText(); }
    void AddCellSpan(long col, long row, long cols, long rows) { m_grid->AddCellSpan(int(col), int(row), int(cols), int(rows)); }

    // --- look ---
    void SetColWidth(long col, double widthInChars) { m_grid->SetColWidth(int(col), widthInChars); }
    void SetTypeHAlign(long align);
    void SetForeColor(fw::Color color) { m_grid->SetForeColor(color); }
    void SetBackColor(fw::Color color) { m_grid->SetBackColor(color); }
    void SetOddEvenRowColor(fw::Color oddBack, fw::Color oddFore, fw::Color evenBack, fw::Color evenFore)
    {
        m_grid->SetOddEvenRowColor(oddBack, oddFore, evenBack, evenFore);
    }
    void SetCellType(long type);
    void SetTypeNumberDecPlaces(short decimals) { m_grid->SetTypeNumberDecPlaces(decimals); }
    // Button cells (cell type 7): type, then SetProp137 4, the picture, then
    // SetProp140 0. The picture is copied; the caller keeps its bitmap.
    void SetTypeButtonPicture(const fw::ButtonPicture& picture) { m_grid->SetButtonPicture(picture); }
    void SetProp137(short) {}
    void SetProp140(long) {}

    // --- set-up values (see the table above) ---
    void SetProp203(long cols) { m_grid->SetMaxCols(int(cols)); }
    void SetProp204(long rows) { m_grid->SetVisibleRows(int(rows)); }
    void SetProp12(bool) {}
    void SetProp64(bool) {}
    void SetProp97(bool readOnly) { m_grid->SetLocked(readOnly); }
    void SetProp68(long rows) { m_grid->SetMaxRows(int(rows)); }
    void SetProp373(long mode) { m_grid->SetTextMode(int(mode)); }
    long GetProp34() const { return m_grid->LastDataRow(); }
    long GetProp31() const { return m_grid->LastDataCol(); }

    // --- rows ---
    void Method471(long row, long /*count*/ = 1) { m_grid->DeleteRow(int(row)); }

    // --- sorting (see the table above) ---
    void SetProp221(long key, long col) { m_grid->SetSortKey(int(key), int(col)); }
    void SetProp222(long key, long order) { m_grid->SetSortKeyOrder(int(key), int(order)); }
    void Method484(long col, long row, long col2, long row2, long /*sortBy*/ = 0, long /*keys*/ = 0,
                   long /*orders*/ = 0)
    {
        m_grid->SortBlock(int(col), int(row), int(col2), int(row2));
    }

    // --- files ---
    // The whole grid is saved either way; `dataOnly` is what the screens
    // pass and changes nothing, since the file must give the grid back.
    bool SaveToFile(const std::string& path, bool dataOnly) const;
    void SetProp381(short formatting) { m_grid->SetExportFormatting(formatting != 0); }
    // Writes the workbook from the grid itself; `savedFile` is the copy the
    // screens saved just before and is not needed to make it.
    bool ExportToExcel(const std::string& workbookPath, const std::string& savedFile) const;
    const std::string& LastError() const { return m_error; }

    // --- printing ---
    void SetPrintHeader(std::string_view text) { m_grid->SetPrintHeader(text); }
    void SetPrintFooter(std::string_view text) { m_grid->SetPrintFooter(text); }
    void SetProp87(long weight) { m_grid->PrintSettings().headerWeight = int(weight); }
    void SetProp88(long points) { m_grid->PrintSettings().headerPoints = int(points); }
    void SetProp214(long orientation) { m_grid->PrintSettings().orientation = int(orientation); }
    void SetProp405(short fit) { m_grid->PrintSettings().fitToWidth = fit != 0; }
    // Prints the whole sheet (the screens pass 1) through the printer
    // dialog; false when it failed or the user cancelled.
    bool PrintSheet(long what, const fw::PrintStamp& stamp = fw::PrintStamp::Now()) const;

private:
    fw::Grid m_own;
    fw::Grid* m_grid;
    mutable std::string m_error;
};
