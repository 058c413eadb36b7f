#pragma once
// The spreadsheet grid behind the result tables. It keeps what a table
// shows: the column-header rows, the data rows 1..n, the row-header
// column 0, cell texts, spans, column widths, cell types, alignment and
// colours, plus the few set-up values the screens pass. A backend turns
// it into a widget; printing and workbook export work from it alone.
//
// Addressing
//   Header rows are -1000, -999, ... (SetColHeaderRows gives their count,
//   1 by default); row 0 is another name for the first header row. Data
//   rows are 1..MaxRows(). Column 0 is the row-header column: its cell in
//   data row k shows k unless a text was put there.
//   Settings (type, alignment, colour, lock) go to the current cell, or,
//   in block mode, to the block (col,row)-(col2,row2). -1 as a column
//   means every column, as a row every row. Where several settings reach
//   a cell the one made last wins.

#include "framework/gfx/Geometry.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fw {

enum class PrintResult;

// Cell types, numbered as the screens pass them.
enum class CellType { Edit = 1, Button = 7, CheckBox = 10, Number = 13 };

// Horizontal alignment, numbered as the screens pass it.
enum class HAlign { Left = 0, Right = 1, Center = 2 };

struct CellSpan {
    int col = 0, row = 0, cols = 1, rows = 1; // top-left cell and size
    int LastCol() const { return col + cols - 1; }
    int LastRow() const { return row + rows - 1; }
    bool Contains(int c, int r) const { return c >= col && c <= LastCol() && r >= row && r <= LastRow(); }
    friend bool operator==(const CellSpan&, const CellSpan&) = default;
};

// The picture on a button cell: a bitmap of the program shown as its
// text in its colours, as the picture buttons of the dialogs are drawn.
struct ButtonPicture {
    std::string text;
    Color fore{};
    Color back{};
    friend bool operator==(const ButtonPicture&, const ButtonPicture&) = default;
};

// What a cell looks like once every setting that reaches it is applied.
struct CellStyle {
    CellType type = CellType::Edit;
    int decimals = 2;                // shown by number cells
    HAlign align = HAlign::Left;
    std::optional<Color> fore;       // unset: the row colours or black
    std::optional<Color> back;       // unset: the row colours or none
    bool locked = false;             // the user cannot change the cell
    int textMode = 0;                // 3: the text keeps its line breaks and wraps (header cells)
    std::optional<ButtonPicture> picture; // the face of a button cell
};

// Date and time as the print codes "/date" and "/time" show them.
struct PrintStamp {
    std::string date;
    std::string time;
    static PrintStamp Now();
};

// Print and export settings that the screens pass by number.
struct GridPrintSettings {
    int headerWeight = 700;  // 87: weight of the header and footer text
    int headerPoints = 10;   // 88: point size of the header and footer text
    int orientation = 0;     // 214: 0 the printer's own, 1 portrait, 2 landscape
    bool fitToWidth = true;  // 405: shrink the table to the page width
};

class Grid {
public:
    static constexpr int kHeaderRowBase = -1000;
    static constexpr int kMaxHeaderRows = 20;
    static constexpr int kAll = -1;

    Grid() = default;

    // --- addressing ---
    void SetCol(int col) { m_col = col; }
    void SetRow(int row) { m_row = row; }
    void SetCol2(int col) { m_col2 = col; }
    void SetRow2(int row) { m_row2 = row; }
    void SetBlockMode(bool on) { m_blockMode = on; }
    int GetCol() const { return m_col; }
    int GetRow() const { return m_row; }
    bool GetBlockMode() const { return m_blockMode; }

    // --- shape ---
    void SetColHeaderRows(int count); // 1..kMaxHeaderRows
    int ColHeaderRows() const { return m_headerRows; }
    int HeaderRow(int index) const { return kHeaderRowBase + index; }
    bool IsHeaderRow(int row) const;
    void SetMaxCols(int cols);
    int MaxCols() const { return m_maxCols; }
    void SetMaxRows(int rows);
    int MaxRows() const { return m_maxRows; }
    void SetVisibleRows(int rows) { m_visibleRows = rows < 0 ? 0 : rows; }
    int VisibleRows() const { return m_visibleRows; }
    // The last data row with a text in a column of 1 and more; 0 if none.
    // A table filled from row 1 down counts its filled rows this way.
    int LastDataRow() const;
    // The last column of 1 and more with a text in a data row; 0 if none.
    int LastDataCol() const;

    // --- content ---
    // Text of the current cell (of every cell of the block in block mode).
    void SetText(std::string_view text);
    void SetCellText(int col, int row, std::string_view text);
    // The text put into the cell ("" if none). Column 0 of a data row gives
    // its number when no text was put there.
    std::string CellText(int col, int row) const;
    // The text as the cell shows it: covered cells of a span show nothing,
    // number cells their value with the cell's decimals.
    std::string DisplayText(int col, int row) const;
    std::string GetText() const { return CellText(m_col, m_row); }
    // A cell showing a number rounded ("4.50" for 4.5012): the number its
    // text stands for, kept until the cell's text changes (the user typing
    // another text, the program writing one). It moves with its text when
    // rows are sorted or deleted. A value that is not finite is not kept.
    void SetCellNumber(int col, int row, double value, std::string_view text);
    std::optional<double> CellNumber(int col, int row) const;

    // A heading cell that answers a click as the rows' numerals do (the
    // level under the first row): the keys reach it and Space presses it,
    // where they pass every other heading. Any cell of its span counts.
    void SetHeaderNumeral(int col, int row);
    bool IsHeaderNumeral(int col, int row) const;

    // Merges a block; false when it is empty or overlaps an earlier span.
    bool AddCellSpan(int col, int row, int cols, int rows);
    const std::vector<CellSpan>& Spans() const { return m_spans; }
    const CellSpan* SpanAt(int col, int row) const;

    // --- look ---
    void SetColWidth(int col, double widthInChars); // -1 sets every column
    double ColWidth(int col) const;
    void SetTypeHAlign(HAlign align);
    void SetForeColor(Color color);
    // Background of the current cell or block, over the row colours.
    void SetBackColor(Color color);
    void SetCellType(CellType type);
    void SetTypeNumberDecPlaces(int decimals);
    void SetLocked(bool locked);
    void SetTextMode(int mode);
    // The picture shown on the button cells of the current cell or block.
    void SetButtonPicture(const ButtonPicture& picture);
    void SetOddEvenRowColor(Color oddBack, Color oddFore, Color evenBack, Color evenFore);
    CellStyle StyleAt(int col, int row) const;
    // Back colour of a data row from the odd/even colours, if they were set.
    std::optional<Color> RowBackColor(int row) const;
    std::optional<Color> RowForeColor(int row) const;
    // Text colour the cell is drawn in.
    Color TextColor(int col, int row) const;
    // Background the data cell is drawn on: its own, else the row colour.
    std::optional<Color> BackColor(int col, int row) const;

    // --- user actions, as the backend or a test script reports them ---
    using CellHandler = std::function<void(int col, int row)>;
    void SetClickHandler(CellHandler handler) { m_onClick = std::move(handler); }
    void SetChangeHandler(CellHandler handler) { m_onChange = std::move(handler); }
    // A button cell pressed: its column, row and the button state (0).
    using ButtonHandler = std::function<void(int col, int row, int state)>;
    void SetButtonHandler(ButtonHandler handler) { m_onButton = std::move(handler); }
    // A click in a cell; a cell changed and not yet left is left first.
    // False when that cell refused its text: the click goes no further.
    bool Click(int col, int row);
    // The user typed into a cell: false, and no change, when the cell does
    // not take the text (TakesText) or the cell being left refused its own
    // (RefuseCell). The change handler runs when the cell is left
    // (LeaveCell, a click or typing in another cell), once, and only when
    // its text then differs from the text it had before.
    bool TypeCell(int col, int row, std::string_view text);
    // Whether the cell takes the text typed: a data cell, not locked, no
    // button; a check box takes "0" and "1".
    bool TakesText(int col, int row, std::string_view text) const;
    // False when the change handler refused the change (RefuseCell): the
    // user stays on that cell, and the cell stays one being left: every
    // later way out of it (a click, Tab, Enter, the dialog's focus moving
    // on) reports its text again until the handler takes it.
    bool LeaveCell();
    // A cell's value refused (its message shown): the user is put back on
    // the cell, which becomes the current one, and the table has the
    // dialog's focus (the keyboard with it), so the next key replaces what
    // the cell holds. Called by a change handler, whatever was leaving the
    // cell (Enter, Tab, a click on another cell or control, the dialog's
    // focus moving on) goes no further; called by a check at OK, the table
    // takes the focus from the button, and the cell is one being typed
    // into, as after a refusal as it is left: Escape puts it back (it holds
    // what it held) and keeps the dialog, rather than cancel all the user
    // typed; the next Escape is the dialog's.
    void RefuseCell(int col, int row);
    // The dialog's focus given back to the table while its change handler
    // runs: the change is refused, as RefuseCell refuses it. False when no
    // change is being reported.
    bool RefuseReportedChange();
    // The program has put the cell's text there in the user's stead (OK
    // raising a value that may not fall) and puts the keys on it, as
    // RefuseCell does: the cell is one being typed into that held `before`
    // (and the number under it), so that Escape gives it back and the
    // dialog stays open, and leaving the cell reports its change as
    // typing would.
    void RefuseAsTyped(int col, int row, std::string_view before, std::optional<double> beforeNumber);
    // How the table takes its dialog's focus (set by the control that owns it).
    void SetFocusHandler(std::function<void()> handler) { m_takeFocus = std::move(handler); }
    // How the change handler is run as a cell is left (set by the control
    // that owns it: its dialog knows the user is leaving one of its fields).
    using ReportScope = std::function<void(const std::function<void()>& report)>;
    void SetReportScope(ReportScope scope) { m_reportScope = std::move(scope); }
    // The user pressed the button of a button cell: the click on the cell
    // is reported first, then the button (not when the click was refused:
    // see Click). False, and nothing reported, when the cell is not a
    // button cell of a data row.
    bool PressButton(int col, int row);
    // Whether a cell is being typed into with a text other than it had.
    bool HasPendingChange() const;
    // Escape in a cell being typed into, as in a spreadsheet: the cell
    // gets back what it held before (the number under its text too), no
    // change is reported, and the user stays on it. False when no cell is
    // being typed into: Escape is then the dialog's.
    bool CancelEdit();
    // A table that keeps its rows sorted sorts them as the user leaves it,
    // never while he is in it: a point typed across its row and a column
    // typed down over the rows land where they were typed, and the next
    // key goes to the row the user went to. `handler` runs when the keys
    // leave the table for another control after the user changed a cell of
    // it; its sort takes the keys along with the value they are on.
    void SetLeaveHandler(std::function<void()> handler) { m_onLeave = std::move(handler); }
    // The keys leave the table: the cell being typed into is left
    // (LeaveCell), then the leave handler runs if a cell was changed (and
    // taken) since the table was last left. False, and the table not left,
    // when the cell refused its text.
    bool LeaveTable();
    // Whether a cell was changed since the table was last left.
    bool ChangedSinceLeft() const { return m_changedSinceLeft; }
    // A finished edit: typed and left (a toggled check box, an editor that
    // commits when the user moves on). False when the cell takes no such
    // text, or when its change handler refused it (RefuseCell).
    bool EditCell(int col, int row, std::string_view text);

    // The cell the user is on (the keyboard's place in the table): moved by
    // clicks, by typing and by the backend as the user moves; column -1
    // while the user has been on no cell.
    void SetCurrentCell(int col, int row);
    int CurrentCol() const { return m_currentCol; }
    int CurrentRow() const { return m_currentRow; }
    // Whether the table has a data cell the user types into (not locked,
    // no button or check box, in a column that shows).
    bool Edits() const;
    // Enter in a table that edits, as in a spreadsheet: the cell being
    // typed into is left (its change reported) and the current cell moves
    // one row down. False, and nothing done, in a table that does not
    // edit: Enter is then the dialog's.
    bool InputEnter();
    // Whether the user types into the cell: a data cell, not locked, no
    // button or check box, in a column that shows.
    bool TypesInto(int col, int row) const;
    // Where a key typed on a row's numeral goes: the first cell of the row
    // the user types into (0: none).
    int TypingColumnOf(int row) const;
    // Tab (Shift+Tab: `forward` false) in a table that edits, from the cell
    // the user is on: the cell is left (its change reported) and the
    // current cell moves to the next cell the user types into, from the
    // last of a row to the first of the next (the row numbers, buttons and
    // locked cells passed over). False, and nothing done, where no such
    // cell follows or the user is on no data row: Tab then leaves the table.
    bool InputTab(bool forward);

    // Deletes data row `row`: the texts of the rows below move up by one
    // and the last row of the table is left empty. The look of the cells
    // (types, colours, locks) stays where it is: it belongs to the table's
    // columns, not to the values. False when the row is not a data row.
    bool DeleteRow(int row);

    // --- sorting ---
    // Sort key `key` (1, 2, ...) is column `col` in `order` (1 ascending,
    // 2 descending). Keys apply in their order; a key without a column is
    // passed over.
    void SetSortKey(int key, int col);
    void SetSortKeyOrder(int key, int order);
    // Puts the rows of the block col..col2, row..row2 in a new order:
    // `from[i]` is the row that goes to row + i (each row once). The user's
    // place goes with its row, as in SortBlock.
    void ReorderRows(int col, int row, int col2, int row2, const std::vector<int>& from);
    // Sorts the data rows row..row2 of the block col..col2 by the keys:
    // numbers by value before other texts, texts as written; rows that tie
    // keep their order. Only the texts of the block move. The current cell
    // (and a cell being typed into or reported) goes with its row, so the
    // keys stay with the value the user is on; on a row's numeral, they go
    // with the row.
    void SortBlock(int col, int row, int col2, int row2);

    // --- printing and files ---
    void SetPrintHeader(std::string_view text) { m_printHeader = text; }
    void SetPrintFooter(std::string_view text) { m_printFooter = text; }
    const std::string& PrintHeader() const { return m_printHeader; }
    const std::string& PrintFooter() const { return m_printFooter; }
    GridPrintSettings& PrintSettings() { return m_print; }
    const GridPrintSettings& PrintSettings() const { return m_print; }
    void SetExportFormatting(bool on) { m_exportFormatting = on; }
    bool ExportFormatting() const { return m_exportFormatting; }

    // Writes the grid in the text format of GridFile.h; false (with the
    // reason in *error) when the file cannot be written.
    bool SaveToFile(const std::string& path, std::string* error = nullptr) const;
    bool LoadFromFile(const std::string& path, std::string* error = nullptr);
    // Writes the grid as an .xlsx workbook; false when it cannot.
    bool ExportToExcel(const std::string& path, std::string* error = nullptr) const;
    // Prints the grid through the print service (with its printer
    // dialog): every data row, the header rows again on every page, the
    // print header and footer on top and bottom of each page.
    PrintResult PrintSheet(const PrintStamp& stamp = PrintStamp::Now()) const;

    bool operator==(const Grid& other) const;

private:
    friend class GridFile;

    template <class T>
    struct Attr {
        T value{};
        std::uint64_t stamp = 0; // 0: never set
    };
    struct StyleLayer {
        Attr<CellType> type;
        Attr<int> decimals;
        Attr<HAlign> align;
        Attr<Color> fore;
        Attr<Color> back;
        Attr<bool> locked;
        Attr<int> textMode;
        Attr<ButtonPicture> picture;
        bool operator==(const StyleLayer& o) const;
    };
    using Key = std::pair<int, int>; // (col, row)

    template <class F>
    void ApplyStyle(F set);
    static void Merge(CellStyle& out, const StyleLayer& layer, std::uint64_t (&best)[8]);
    // A style set on a block of more than one cell, kept once for the block.
    struct BlockStyle {
        int c1, c2, r1, r2;
        StyleLayer layer;
    };
    // The style of each cell styled alone or in a block, the latest setting
    // of each attribute kept (what a saved grid holds per cell).
    std::map<Key, StyleLayer> CellLayers() const;
    bool InRange(int col, int row) const;
    int ResolveRow(int row) const { return row == 0 ? kHeaderRowBase : row; }

    int m_col = kAll, m_row = kAll, m_col2 = kAll, m_row2 = kAll;
    bool m_blockMode = false;
    int m_headerRows = 1;
    int m_maxCols = 26;
    int m_maxRows = 100;
    int m_visibleRows = 0;
    std::map<Key, std::string> m_text;
    std::map<Key, double> m_numbers; // see SetCellNumber
    std::vector<CellSpan> m_spans;
    std::vector<Key> m_headerNumerals;
    std::map<int, double> m_colWidths;
    double m_defaultWidth = 8.0;

    std::uint64_t m_stamp = 0;
    StyleLayer m_sheetStyle;
    std::map<int, StyleLayer> m_colStyles;
    std::map<int, StyleLayer> m_rowStyles;
    std::map<Key, StyleLayer> m_cellStyles;
    std::vector<BlockStyle> m_blockStyles;

    bool m_hasRowColors = false;
    Color m_oddBack{}, m_oddFore{}, m_evenBack{}, m_evenFore{};

    std::string m_printHeader, m_printFooter;
    GridPrintSettings m_print;
    bool m_exportFormatting = true;

    CellHandler m_onClick, m_onChange;
    std::function<void()> m_onLeave;
    bool m_changedSinceLeft = false;
    ButtonHandler m_onButton;
    std::function<void()> m_takeFocus;
    ReportScope m_reportScope;
    int m_currentCol = -1, m_currentRow = 0;
    struct ReportedChange {
        bool active = false;  // the change handler runs
        bool refused = false;
        int col = 0, row = 0;
    } m_reported;
    struct PendingEdit {
        bool active = false;
        int col = 0, row = 0;
        std::string before;
        std::optional<double> beforeNumber;
    } m_pending;
    struct SortKey {
        int col = 0;
        int order = 1;
    };
    std::map<int, SortKey> m_sortKeys;
};

// What one cell holds as the user left it: blank, a number (the one it
// was filled with while he has not typed over it) or text that is none.
struct TypedCell {
    bool blank = true;
    bool number = false;
    double value = 0.0;
};
TypedCell ReadTypedCell(const Grid& g, int col, int row);

// The words with which a table refuses a cell, the cell named as the user
// reads it ("CRcr in row #2", "X of point #3 of the first layer"): "Enter a
// number for <cell>." and "Enter a number between <least> and <most> for
// <cell>.", the bounds written as the table writes them.
std::string CellNumberPrompt(std::string_view cell);
std::string CellRangePrompt(std::string_view least, std::string_view most, std::string_view cell);

} // namespace fw
