#pragma once
// What every product database dialog shares: the file (found, read and
// saved through ProductDatabaseFile), the table of 100 item slots in
// display units, the grid laid out from a column table, the two modes,
// reading the grid back, the save's checks, choosing a product, Delete
// Line, EXCEL and PRINT_TABLE. Each dialog gives its template, columns,
// checks and what a chosen product is copied into.
//
// Modes, by m_origin: "DataBase" or empty edits the file (100 rows, cells
// editable, SAVE and exit); any other text chooses a product for the type
// it names (the items only, read-only, a click on a row number copies it).

#include "framework/grid/Grid.h"
#include "input/common/InputDialog.h"
#include "input/database/ProductDatabaseCodec.h"
#include "input/database/ProductDatabaseFile.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

class CPolicing;
class CSpread_7065;

namespace input::database {

// The controls every database dialog has.
inline constexpr int kFileText = 2440;
inline constexpr int kGrid = 1323;
inline constexpr int kArrow = 2288;
inline constexpr int kHint = 2287;
inline constexpr int kAddLineFrame = 2002;
inline constexpr int kAddLineText = 2001;
inline constexpr int kLineNumberLabel = 2014;
inline constexpr int kLineNumber = 1294;
inline constexpr int kDeleteLine = 2378;
inline constexpr int kChoose = 2289;
inline constexpr int kPrintTable = 2384;
inline constexpr int kExcel = 2383;

// Colours of the rows (red in the low byte as the tables pass them).
inline constexpr fw::Color kOddRows = fw::RGB(164, 209, 255);
inline constexpr fw::Color kEvenRows = fw::RGB(217, 236, 255);

struct DatabaseColumn {
    enum class Cell { Name, Number, Button };
    Cell cell = Cell::Number;
    const char* title = "";     // header row -999 (the name column: its whole header)
    const char* shortName = ""; // names the column in the message of a cell that is no number
    double width = 8.0;         // characters
    int value = -1;             // Number: the 0-based record value it shows
    const char* unitSI = nullptr;       // what the unit row -994 shows (null: " ")
    const char* unitImperial = nullptr;
    // Button: the point table it opens, the first 0-based record values of
    // the points' abscissas and ordinates, and what the table calls them.
    const char* pointTable = nullptr;
    int xFirst = 0, yFirst = 0;
    const char* xName = "sigma";
    const char* yName = "ratio";
    fw::ButtonPicture picture{};
};

// One check of the save: value below (or above) the limit in display units.
struct DatabaseCheck {
    int value = 0;
    bool above = false;
    double limitSI = 0.0;
    double limitImperial = 0.0;
    void (CPolicing::*entry)(int) = nullptr;
};

// A header group over several columns in the first header row.
struct DatabaseGroup {
    const char* title;
    int firstCol, cols;
};

struct DatabaseLayout {
    productdb::Kind kind = productdb::Kind::Geosynthetic;
    std::span<const DatabaseColumn> columns; // columns 1, 2, ...
    std::span<const DatabaseGroup> groups;
    int gridCols = 0;                        // SetProp203: data columns, empty ones included
    std::span<const DatabaseCheck> checks;
};

class CDatabaseDialog : public input::InputDialog {
public:
    static constexpr int kSlots = productdb::kMaxItems;

    // The mode a text of m_origin opens.
    static bool IsEditOrigin(const std::string& origin) { return origin == "DataBase" || origin.empty(); }

    std::string m_origin;
    int m_selectedItem = -1;
    int m_itemCount = 0;
    int m_formatCode = 0;
    std::vector<productdb::Item> m_items; // kSlots slots, display units
    std::string m_hintText;
    int m_lineNumber = 0;
    std::string m_fileText;

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    void OnOK() override;
    // Its values are the product file's, not the project's.
    bool KeepsProjectValues() const override { return false; }
    // Every way of leaving but SAVE and exit (Cancel, its Alt+C, Escape,
    // the close box, Alt+F4) asks before changes of the table that are not
    // saved are thrown away: Yes saves, No drops them, Cancel stays.
    void OnCancel() override;
    // Whether the table holds changes the file does not (edit mode only).
    bool HasUnsavedChanges() const;

    // The grid as the opener's wrapper sees it (for tests and printing).
    CSpread_7065& Sheet();
    // Whether the file step ended the dialog at once (cancelled).
    bool EndedAtOpening() const { return m_endedAtOpening; }

protected:
    CDatabaseDialog(const fw::DialogTemplate& t, DatabaseLayout layout, fw::Window* parent);
    ~CDatabaseDialog() override;

    // --- what each dialog gives ---
    virtual std::string Caption() const = 0;
    virtual std::string PrintTitle() const { return Caption(); }
    virtual std::string HintFor(const std::string& origin) const = 0;
    // Copies item `index` into the type m_origin names; false when it names none.
    virtual bool CopyToType(int index) = 0;
    // Whether a column is shown as "N/A" (metal CRu with a wrap-around facing).
    virtual bool NotApplicable(int /*col*/) const { return false; }
    // The text of the unit row of a column.
    virtual std::string UnitRowText(const DatabaseColumn& column) const;
    productdb::FileKind FileKindOf() const;

    // --- handlers every dialog binds ---
    void OnCopyToType();
    void OnDeleteLine();
    void OnExcel();
    void OnPrintTable();
    void OnGridChange(int col, int row);
    void OnGridClick(int col, int row);
    void OnGridButtonClicked(int col, int row, int state);

    const DatabaseLayout& Layout() const { return m_layout; }
    bool EditMode() const { return m_origin == "DataBase"; }
    productdb::Table TableOfItems() const;
    // The k of "Geogrid3", "Mats2"...: 1 to 5 when `origin` is prefix + digit.
    static int TypeNumber(const std::string& origin, const char* prefix);

private:
    static const fw::EventEntry kEvents[];
    void LayOutGrid();
    void FillRow(int row);
    void FormatRow(int row);
    void SetMode();
    // Reads rows 1..m_itemCount into the items. With `refuse`, a cell that
    // holds no number is told to the user and the read fails.
    bool ReadGridBack(bool refuse);
    void OpenPointTable(int col, int row);
    bool Check();
    bool ValueNotApplicable(int value) const;

    DatabaseLayout m_layout;
    std::string m_path;
    bool m_endedAtOpening = false;
    bool m_changed = false; // a cell, a line or a curve changed since the file was read
    std::unique_ptr<CSpread_7065> m_sheet;
};

} // namespace input::database
