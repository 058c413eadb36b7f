/*
 * Runs the table dialog of a product database file, either to edit the file or to pick one item
 * from it. OnInitDialog opens the file into m_items, lays out the grid from the DatabaseLayout and
 * shows the controls of the mode that m_origin selects. Grid row r stands for m_items[r - 1], and
 * m_itemCount says how many leading slots hold products. In edit mode OnOK reads the grid back,
 * checks the items and saves them; otherwise OnCopyToType hands the selected item to CopyToType
 * and closes. Button cells lead to five-point tables through OpenPointTable.
 */
#include "input/database/CDatabaseDialog.h"

#include "framework/core/Format.h"
#include "framework/grid/CSpread_7065.h"
#include "framework/grid/Grid.h"
#include "framework/ui/Control.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/DialogRegistry.h"
#include "framework/ui/GridTableOutput.h"
#include "framework/ui/Ids.h"
#include "framework/ui/MessageBox.h"
#include "messages/CPolicing.h"
#include "state/CQzApp.h"

#include <filesystem>

namespace input::database {

using On = fw::On<CDatabaseDialog>;
const fw::EventEntry CDatabaseDialog::kEvents[] = {
    On::Command(kChoose, &CDatabaseDialog::OnCopyToType),
    On::Command(kDeleteLine, &CDatabaseDialog::OnDeleteLine),
    On::Command(kExcel, &CDatabaseDialog::OnExcel),
    On::Command(kPrintTable, &CDatabaseDialog::OnPrintTable),
};

// All kSlots entries are created here with default items; m_itemCount, not the vector's size,
// tells how many are in use.
CDatabaseDialog::CDatabaseDialog(const fw::DialogTemplate& t, DatabaseLayout layout, fw::Window* parent)
    : input::InputDialog(t, kEvents, parent), m_layout(layout), m_sheet(std::make_unique<CSpread_7065>())
{
    m_formatCode = productdb::FormatCode(layout.kind);
    m_items.reserve(kSlots);
    for (int i = 0; i < kSlots; ++i) m_items.push_back(productdb::DefaultItem(layout.kind, i));
}

// Defaulted here, where the included header makes CSpread_7065 a complete type, as the unique_ptr
// needs in order to delete it.
CDatabaseDialog::~CDatabaseDialog() = default;

CSpread_7065& CDatabaseDialog::Sheet() { return *m_sheet; }

productdb::FileKind CDatabaseDialog::FileKindOf() const
{
    return productdb::FileKind{m_layout.kind, theApp().m_reinforcementKind};
}

// Reads the single digit behind the prefix: with the prefix "Type", "Type3" has the length 4 + 1
// and gives '3' - '0' = 3. "Type6" and "Type12" give 0, so 0 means that the origin names no type
// from 1 to 5.
int CDatabaseDialog::TypeNumber(const std::string& origin, const char* prefix)
{
    const std::string p = prefix;
    if (origin.size() != p.size() + 1 || origin.compare(0, p.size(), p) != 0) return 0;
    const char digit = origin.back();
    return digit >= '1' && digit <= '5' ? digit - '0' : 0;
}

std::string CDatabaseDialog::UnitRowText(const DatabaseColumn& column) const
{
    const char* unit = Imperial() ? column.unitImperial : column.unitSI;
    // A column without a unit gets a blank, not a null pointer, which std::string could not be
    // built from.
    return unit ? unit : " ";
}

bool CDatabaseDialog::OnInitDialog()
{
    SetWindowText(Caption());
    std::optional<productdb::OpenedFile> file = productdb::OpenDatabaseFile(FileKindOf(), Factors(), Imperial(), this);
    if (!file) {
        // No file: the dialog ends as it opened, nothing read, written or chosen.
        m_endedAtOpening = true;
        EndDialog(fw::IDOK);
        return false;
    }
    m_path = file->path;
    m_fileText = m_path;
    m_formatCode = file->table.formatCode;
    m_itemCount = static_cast<int>(file->table.items.size());
    // Slots past the file's items keep the constructor's defaults, ready for rows typed later.
    for (int i = 0; i < m_itemCount; ++i) m_items[static_cast<std::size_t>(i)] = std::move(file->table.items[static_cast<std::size_t>(i)]);

    // The sheet has to be attached before LayOutGrid, which does all its work through m_sheet and
    // fills its rows from the items moved in above.
    if (fw::Control* c = GetDlgItem(kGrid); c && c->GetGrid()) m_sheet->Attach(*c->GetGrid());
    LayOutGrid();
    SetMode();
    return input::InputDialog::OnInitDialog();
}

void CDatabaseDialog::DoDataExchange(fw::DataExchange& dx)
{
    fw::DDX_Text(dx, kHint, m_hintText);
    fw::DDX_Text(dx, kLineNumber, m_lineNumber);
    fw::DDX_Text(dx, kFileText, m_fileText);
}

void CDatabaseDialog::LayOutGrid()
{
    CSpread_7065& sp = *m_sheet;
    const int cols = m_layout.gridCols;
    // The seven header rows run from -1000 to -994: group titles take the first, column titles the
    // five from -999 to -995, and units the last. Columns 0 and 1 have no unit row, so their
    // single title spans all seven.
    sp.SetColHeaderRows(7);
    sp.AddCellSpan(0, -1000, 1, 7);
    sp.AddCellSpan(1, -1000, 1, 7);
    for (const DatabaseGroup& g : m_layout.groups) sp.AddCellSpan(g.firstCol, -1000, g.cols, 1);
    for (int col = 2; col <= cols; ++col) sp.AddCellSpan(col, -999, 1, 5);

    // Header texts keep their line breaks.
    sp.SetBlockMode(true);
    sp.SetCol(0);
    sp.SetCol2(cols);
    sp.SetRow(-1000);
    sp.SetRow2(-994);
    sp.SetProp373(3);
    // Outside block mode Row and Col address one cell, which the header texts below rely on.
    sp.SetBlockMode(false);
    sp.SetRow(-1000);
    sp.SetCol(0);
    sp.SetText("DATA BASE ITEM #");
    for (const DatabaseGroup& g : m_layout.groups) {
        sp.SetCol(g.firstCol);
        sp.SetText(g.title);
    }
    for (std::size_t i = 0; i < m_layout.columns.size(); ++i) {
        const DatabaseColumn& column = m_layout.columns[i];
        // Layout entry i sits in grid column i + 1, since column 0 is the item number column.
        const int col = static_cast<int>(i) + 1;
        sp.SetCol(col);
        if (col == 1) {
            sp.SetRow(-1000);
            sp.SetText(column.title);
            continue;
        }
        sp.SetRow(-999);
        sp.SetText(NotApplicable(col) ? "N/A" : column.title);
        sp.SetRow(-994);
        sp.SetText(UnitRowText(column));
        // The mark also goes into the top header row, where it replaces the group title if this
        // column is the first of its group.
        if (NotApplicable(col)) {
            sp.SetRow(-1000);
            sp.SetText("N/A");
        }
    }
    for (std::size_t i = 0; i < m_layout.columns.size(); ++i)
        sp.SetColWidth(static_cast<long>(i) + 1, m_layout.columns[i].width);
    for (int col = static_cast<int>(m_layout.columns.size()) + 1; col <= cols; ++col) sp.SetColWidth(col, 8.0);
    sp.SetProp203(cols);
    sp.SetProp204(10);
    sp.SetBlockMode(true);
    sp.SetOddEvenRowColor(kOddRows, fw::kBlack, kEvenRows, fw::kBlack);

    for (int r = 1; r <= m_itemCount; ++r) FillRow(r);

    // Edit mode opens all kSlots rows, so that products can be typed below the last one; otherwise
    // the grid ends at the last item read.
    const int rows = IsEditOrigin(m_origin) ? kSlots : m_itemCount;
    sp.SetCol(1);
    sp.SetCol2(cols);
    sp.SetRow(1);
    sp.SetRow2(rows);
    sp.SetProp12(true);
    sp.SetProp64(true);
    sp.SetProp97(!IsEditOrigin(m_origin));
    // Data columns past the layout's (the last of a group's span) store
    // nothing: what was typed there would be lost, so nothing is.
    if (const int stored = static_cast<int>(m_layout.columns.size()); stored < cols) {
        sp.SetCol(stored + 1);
        sp.SetCol2(cols);
        sp.SetProp97(true);
    }
    sp.SetBlockMode(false);
    sp.SetProp68(rows);

    fw::Grid& g = sp.Grid();
    // Installed last, so that these handlers cannot run while the table is still being filled.
    g.SetChangeHandler([this](int col, int row) { OnGridChange(col, row); });
    g.SetClickHandler([this](int col, int row) { OnGridClick(col, row); });
    g.SetButtonHandler([this](int col, int row, int state) { OnGridButtonClicked(col, row, state); });
}

// Sets the cell types of one row from the layout. It leaves block mode on: FillRow therefore sets
// both ends of the row and column range, and OnGridChange switches the mode off after its loop.
void CDatabaseDialog::FormatRow(int row)
{
    CSpread_7065& sp = *m_sheet;
    sp.SetBlockMode(true);
    sp.SetRow(row);
    sp.SetRow2(row);
    for (std::size_t i = 0; i < m_layout.columns.size(); ++i) {
        const DatabaseColumn& column = m_layout.columns[i];
        const int col = static_cast<int>(i) + 1;
        sp.SetCol(col);
        sp.SetCol2(col);
        switch (column.cell) {
        case DatabaseColumn::Cell::Name:
            sp.SetCellType(1);
            sp.SetTypeHAlign(0);
            break;
        case DatabaseColumn::Cell::Number:
            // A number column that does not apply becomes a text cell showing "N/A"; FillRow and
            // ReadGridBack both skip it, so the item's stored value stays as it was.
            if (NotApplicable(col)) {
                sp.SetCellType(1);
                sp.SetTypeHAlign(2);
                sp.SetValue("N/A");
            } else {
                sp.SetCellType(13);
                sp.SetTypeNumberDecPlaces(3);
                sp.SetTypeHAlign(2);
            }
            break;
        case DatabaseColumn::Cell::Button:
            sp.SetCellType(7);
            sp.SetProp137(4);
            sp.SetTypeButtonPicture(column.picture);
            sp.SetProp140(0);
            break;
        }
    }
}

// Formats the row first and then writes the item's name and numbers. Numbers go in as text with
// three decimals, so 12.34567 is shown as 12.346.
void CDatabaseDialog::FillRow(int row)
{
    FormatRow(row);
    CSpread_7065& sp = *m_sheet;
    const productdb::Item& item = m_items[static_cast<std::size_t>(row - 1)];
    sp.SetRow(row);
    sp.SetRow2(row);
    for (std::size_t i = 0; i < m_layout.columns.size(); ++i) {
        const DatabaseColumn& column = m_layout.columns[i];
        const int col = static_cast<int>(i) + 1;
        sp.SetCol(col);
        sp.SetCol2(col);
        if (column.cell == DatabaseColumn::Cell::Name) sp.SetValue(item.name);
        else if (column.cell == DatabaseColumn::Cell::Number && !NotApplicable(col))
            sp.SetValue(fw::Format("%.3f", item.values[static_cast<std::size_t>(column.value)]));
    }
}

// The two control sets exclude each other: the arrow, the choose button and the hint serve picking
// an item, while the line deletion controls and OK serve editing.
void CDatabaseDialog::SetMode()
{
    const bool edit = IsEditOrigin(m_origin);
    m_hintText = edit ? std::string() : HintFor(m_origin);
    ShowControl(kArrow, !edit);
    ShowControl(kChoose, !edit);
    for (int id : {kAddLineText, kLineNumberLabel, kAddLineFrame, kLineNumber, kDeleteLine, int(fw::IDOK)})
        ShowControl(id, edit);
}

// Copies names and numbers from the grid into the first m_itemCount items, so the caller must have
// that count up to date. With refuse set, the first text that is no number brings a message and a
// return of false; the cells before it have been stored by then.
bool CDatabaseDialog::ReadGridBack(bool refuse)
{
    CSpread_7065& sp = *m_sheet;
    for (int r = 1; r <= m_itemCount; ++r) {
        productdb::Item& item = m_items[static_cast<std::size_t>(r - 1)];
        for (std::size_t i = 0; i < m_layout.columns.size(); ++i) {
            const DatabaseColumn& column = m_layout.columns[i];
            const int col = static_cast<int>(i) + 1;
            sp.SetCol(col);
            sp.SetRow(r);
            if (column.cell == DatabaseColumn::Cell::Name) {
                item.name = sp.GetValue();
                continue;
            }
            if (column.cell != DatabaseColumn::Cell::Number || NotApplicable(col)) continue;
            // A blank cell reads 0 in every row; a text that is no number is refused.
            const fw::TypedCell cell = fw::ReadTypedCell(sp.Grid(), col, r);
            if (!cell.blank && !cell.number) {
                // Without refusal the item keeps its previous value for this cell and reading goes
                // on.
                if (!refuse) continue;
                fw::AfxMessageBox(fw::CellNumberPrompt(fw::Format("%s of data line #%d", column.shortName, r)),
                                  fw::MB_OK | fw::MB_ICONEXCLAMATION);
                sp.Grid().RefuseCell(col, r);
                return false;
            }
            item.values[static_cast<std::size_t>(column.value)] = cell.value;
        }
    }
    return true;
}

// Finds the number column that shows this value index and asks whether that column applies. A
// value shown in no number column returns false, so Check still tests it.
bool CDatabaseDialog::ValueNotApplicable(int value) const
{
    for (std::size_t i = 0; i < m_layout.columns.size(); ++i)
        if (m_layout.columns[i].cell == DatabaseColumn::Cell::Number && m_layout.columns[i].value == value)
            return NotApplicable(static_cast<int>(i) + 1);
    return false;
}

bool CDatabaseDialog::Check()
{
    for (int i = 0; i < m_itemCount; ++i) {
        const productdb::Item& item = m_items[static_cast<std::size_t>(i)];
        for (const DatabaseCheck& check : m_layout.checks) {
            if (ValueNotApplicable(check.value)) continue;
            const double limit = Imperial() ? check.limitImperial : check.limitSI;
            const double v = item.values[static_cast<std::size_t>(check.value)];
            // The limit itself passes: with an upper limit of 5, a value of 5 is accepted and
            // 5.001 is refused. The first failure shows its message, which receives the item index
            // counted from 0, and ends the check.
            if (check.above ? v > limit : v < limit) {
                ShowMessage([&](CPolicing& p) { (p.*check.entry)(i); });
                return false;
            }
        }
    }
    return true;
}

// Takes only the slots in use, so the default items behind them never reach the file.
productdb::Table CDatabaseDialog::TableOfItems() const
{
    productdb::Table t;
    t.kind = m_layout.kind;
    t.formatCode = productdb::FormatCode(m_layout.kind);
    t.items.assign(m_items.begin(), m_items.begin() + m_itemCount);
    return t;
}

// Each step must succeed before the next, and a failure leaves the dialog open with the table as
// typed. The checks work on m_items, so the grid has to be read back before them, and nothing is
// written until they pass.
void CDatabaseDialog::OnOK()
{
    if (!UpdateData(true)) return;
    // Rows may have been added in the grid, so the count is taken from it before ReadGridBack uses
    // it as its loop limit.
    m_itemCount = static_cast<int>(m_sheet->GetProp34());
    if (!ReadGridBack(true)) return;
    if (!Check()) return;
    productdb::Table table = TableOfItems();
    if (!productdb::SaveDatabaseFile(m_path, table, Factors())) return;
    // The save's clamp shows in the table as well.
    for (int i = 0; i < m_itemCount; ++i) m_items[static_cast<std::size_t>(i)] = table.items[static_cast<std::size_t>(i)];
    EndDialog(fw::IDOK);
}

bool CDatabaseDialog::HasUnsavedChanges() const
{
    if (!IsEditOrigin(m_origin)) return false;
    // The grid is asked as well, for a change it still holds that has not yet set m_changed.
    return m_changed || m_sheet->Grid().HasPendingChange();
}

void CDatabaseDialog::OnCancel()
{
    if (HasUnsavedChanges()) {
        const std::string file = std::filesystem::path(m_path).filename().string();
        switch (fw::AfxMessageBox(fw::Format("Save changes to %s?", file.c_str()), fw::MB_YESNOCANCEL | fw::MB_ICONEXCLAMATION)) {
        case fw::IDYES:
            OnOK(); // closes once the table passes its checks and is saved
            return;
        case fw::IDNO: break;
        // Any other answer abandons the closing and returns to the table.
        default: return;
        }
    }
    input::InputDialog::OnCancel();
}

void CDatabaseDialog::OnCopyToType()
{
    // m_selectedItem counts from 0 and is set by a click on a row's header cell; with none
    // selected, or one outside the items in use, a message appears and the dialog stays open.
    if (m_selectedItem < 0 || m_selectedItem >= m_itemCount) {
        ShowMessage([](CPolicing& p) { p.SetError110(); });
        return;
    }
    CopyToType(m_selectedItem);
    theApp().m_productDatabaseUsed = 1;
    EndDialog(fw::IDOK);
}

void CDatabaseDialog::OnDeleteLine()
{
    if (!UpdateData(true)) return;
    // Only a line that holds a product is deleted.
    const int n = m_lineNumber;
    if (n >= 1 && n <= m_itemCount) {
        m_sheet->Method471(n, 1);
        m_items.erase(m_items.begin() + (n - 1));
        m_items.push_back(productdb::DefaultItem(m_layout.kind, kSlots - 1));
        --m_itemCount;
        m_changed = true;
    }
    // Back to 0, which the range test refuses, so pressing the button again does not delete the
    // line that moved up.
    m_lineNumber = 0;
    UpdateData(false);
}

void CDatabaseDialog::OnExcel() { fw::ExportGridTable(*m_sheet, theApp().m_dataFolder, theApp().m_projectTitle); }

void CDatabaseDialog::OnPrintTable() { fw::PrintGridTable(*m_sheet, PrintTitle(), theApp().m_documentPath); }

// Takes the new row count first and then formats every row in use, so that a row just added gets
// the cell types of its columns.
void CDatabaseDialog::OnGridChange(int, int)
{
    m_changed = true;
    m_itemCount = static_cast<int>(m_sheet->GetProp34());
    for (int r = 1; r <= m_itemCount; ++r) FormatRow(r);
    m_sheet->SetBlockMode(false);
}

void CDatabaseDialog::OnGridClick(int col, int row)
{
    // Clicks outside the item rows (headers, empty rows) choose and open nothing.
    const bool onItem = row >= 1 && row <= m_itemCount;
    // A click on the row's header cell selects and copies in one step, outside edit mode only.
    if (col == 0 && !EditMode() && onItem) {
        m_selectedItem = row - 1;
        OnCopyToType();
        // The copy may have closed the dialog, in which case the grid must not be worked on
        // further.
        if (HasEnded()) return;
    }
    m_itemCount = static_cast<int>(m_sheet->GetProp34());
    if (!EditMode() && onItem && col >= 1 && col <= static_cast<int>(m_layout.columns.size()) &&
        m_layout.columns[static_cast<std::size_t>(col - 1)].cell == DatabaseColumn::Cell::Button)
        OpenPointTable(col, row);
    // A mere click must not raise a message, so cells that hold no number are passed over here and
    // left for OnOK to refuse.
    ReadGridBack(false);
}

void CDatabaseDialog::OnGridButtonClicked(int col, int row, int)
{
    // Answers in edit mode only. OnGridClick opens the point table in the other mode, so the two
    // handlers do not both open it for one press.
    if (!EditMode() || row < 1 || row > m_itemCount) return;
    if (col >= 1 && col <= static_cast<int>(m_layout.columns.size()) &&
        m_layout.columns[static_cast<std::size_t>(col - 1)].cell == DatabaseColumn::Cell::Button)
        OpenPointTable(col, row);
}

// Passes the item's five x and y pairs to the column's point table by name and takes them back by
// the same names. Both callers have already checked that the column is a button column and that
// the row holds an item.
void CDatabaseDialog::OpenPointTable(int col, int row)
{
    const DatabaseColumn& column = m_layout.columns[static_cast<std::size_t>(col - 1)];
    productdb::Item& item = m_items[static_cast<std::size_t>(row - 1)];
    fw::DialogArgs args;
    args.parent = this;
    // The point tables' names: "origin", "itemIndex" and the five points
    // numbered from 1 ("sigma1".."sigma5", "ratio1".."ratio5" and so on).
    args.SetText("origin", m_origin);
    args.Set("itemIndex", row - 1);
    for (int k = 0; k < 5; ++k) {
        // With xName "sigma" and k = 2, the argument "sigma3" carries values[xFirst + 2].
        args.Set(std::string(column.xName) + std::to_string(k + 1), item.values[static_cast<std::size_t>(column.xFirst + k)]);
        args.Set(std::string(column.yName) + std::to_string(k + 1), item.values[static_cast<std::size_t>(column.yFirst + k)]);
    }
    fw::OpenDialog(column.pointTable, args);
    // Whatever the table's result, its ten numbers come back.
    for (int k = 0; k < 5; ++k) {
        double& x = item.values[static_cast<std::size_t>(column.xFirst + k)];
        double& y = item.values[static_cast<std::size_t>(column.yFirst + k)];
        // The old pair is kept for the comparison below, so that a table closed without changes
        // does not set m_changed and cause a question about saving.
        const double oldX = x, oldY = y;
        x = args.Value(std::string(column.xName) + std::to_string(k + 1), x);
        y = args.Value(std::string(column.yName) + std::to_string(k + 1), y);
        if (x != oldX || y != oldY) m_changed = true;
    }
}

} // namespace input::database
