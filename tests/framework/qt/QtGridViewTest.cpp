// The grid control of a dialog as a table: what the model holds is shown,
// and what the user changes goes back through the model's rules.

#include "framework/grid/Grid.h"
#include "framework/qt/GridView.h"
#include "framework/qt/QtSession.h"
#include "framework/ui/Control.h"
#include "framework/ui/Dialog.h"
#include "support/TestEnv.h"

#include <QScrollBar>
#include <QWindow>
#include <QtGlobal>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kolv::test::QtSession;

namespace layout {
using enum fw::ControlKind;
const fw::ControlTemplate kControls[] = {
    {1300, GridControl, "", {5, 5, 250, 120}},
    {fw::IDOK, DefButton, "&OK", {5, 130, 50, 14}},
};
const fw::DialogTemplate kTemplate{900, "IDD_TEST_TABLE", "Layers", {0, 0, 260, 150}, {}, kControls};
} // namespace layout

// A table of layers: two header rows ("LAYER #" over both), elevation and
// a check column; the elevations are locked.
class LayerTable : public fw::Dialog {
public:
    LayerTable() : fw::Dialog(layout::kTemplate) {}
    bool OnInitDialog() override
    {
        fw::Grid& g = *GetDlgItem(1300)->GetGrid();
        g.SetColHeaderRows(2);
        g.SetMaxCols(2);
        g.SetMaxRows(3);
        g.AddCellSpan(0, g.HeaderRow(0), 1, 2);
        g.SetCellText(0, g.HeaderRow(0), "LAYER #");
        g.SetCellText(1, g.HeaderRow(0), "Elevation");
        g.SetCellText(1, g.HeaderRow(1), "[m]");
        g.SetCellText(2, g.HeaderRow(0), "Used");
        g.SetColWidth(1, 12);
        g.SetColWidth(2, 6);
        for (int r = 1; r <= 3; ++r) g.SetCellText(1, r, std::to_string(r * 0.6).substr(0, 3));
        g.SetBlockMode(true);
        g.SetCol(1), g.SetRow(1), g.SetCol2(1), g.SetRow2(3);
        g.SetLocked(true);
        g.SetTypeHAlign(fw::HAlign::Right);
        g.SetCol(2), g.SetCol2(2);
        g.SetLocked(false);
        g.SetCellType(fw::CellType::CheckBox);
        g.SetBlockMode(false);
        g.SetOddEvenRowColor(fw::RGB(255, 255, 200), fw::kBlack, fw::kWhite, fw::kBlack);
        g.SetClickHandler([this](int col, int row) { clicks.push_back({col, row}); });
        g.SetChangeHandler([this](int col, int row) { changes.push_back({col, row}); });
        return fw::Dialog::OnInitDialog();
    }
    std::vector<std::pair<int, int>> clicks, changes;
};

TEST(QtGridView, ShowsHeadersSpansChecksAndColoursAndSendsEditsThroughTheModel)
{
    QtSession s;
    LayerTable dlg;
    s.OnDialog("IDD_TEST_TABLE", [&](QWidget&, fw::Dialog& d) {
        auto* view = dynamic_cast<fw::qt::GridView*>(s.Backend().ControlWidget(d, 1300));
        ASSERT_NE(view, nullptr);
        fw::Grid& g = *d.GetDlgItem(1300)->GetGrid();
        // Two header rows over three data rows, the row-header column and two columns.
        EXPECT_EQ(view->rowCount(), 5);
        EXPECT_EQ(view->columnCount(), 3);
        EXPECT_EQ(view->item(0, 0)->text(), "LAYER #");
        EXPECT_EQ(view->rowSpan(0, 0), 2);
        EXPECT_EQ(view->item(1, 1)->text(), "[m]");
        EXPECT_EQ(view->item(2, 0)->text(), "1"); // data row 1 numbers itself
        EXPECT_EQ(view->item(3, 1)->text(), "1.2");
        EXPECT_TRUE(view->item(3, 1)->textAlignment() & Qt::AlignRight);
        EXPECT_EQ(view->item(2, 1)->background().color(), QColor(255, 255, 200)); // odd row
        EXPECT_EQ(view->columnWidth(1), view->PixelsForChars(12));
        EXPECT_GT(view->columnWidth(1), view->columnWidth(2));
        // Locked cells do not edit; the check column does.
        EXPECT_FALSE(view->item(2, 1)->flags() & Qt::ItemIsEditable);
        EXPECT_TRUE(view->item(2, 2)->flags() & Qt::ItemIsUserCheckable);

        // The user ticks row 2: the model stores "1" and its change handler runs.
        view->item(3, 2)->setCheckState(Qt::Checked);
        EXPECT_EQ(g.CellText(2, 2), "1");
        EXPECT_EQ(dlg.changes, (std::vector<std::pair<int, int>>{{2, 2}}));
        // A locked cell changed anyway (say, by a paste) is put back from the model.
        view->item(2, 1)->setText("9.9");
        EXPECT_EQ(g.CellText(1, 1), "0.6");
        EXPECT_EQ(view->item(2, 1)->text(), "0.6");
        // What the program writes shows after the next user action.
        g.SetCellText(1, 3, "2.0");
        // A click on a cell reaches the model with its row, headers counted from -1000.
        emit view->cellClicked(4, 1);
        emit view->cellClicked(0, 2);
        EXPECT_EQ(dlg.clicks, (std::vector<std::pair<int, int>>{{1, 3}, {2, fw::Grid::kHeaderRowBase}}));
        EXPECT_EQ(view->item(4, 1)->text(), "2.0");
        kolv::test::LeftClick(s.Backend().ControlWidget(d, fw::IDOK));
    });
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
}

// A table of thirty layers under two header rows, "LAYER #" cut to three
// characters by its width.
class LongTable : public fw::Dialog {
public:
    LongTable() : fw::Dialog(layout::kTemplate) {}
    bool OnInitDialog() override
    {
        fw::Grid& g = *GetDlgItem(1300)->GetGrid();
        g.SetColHeaderRows(2);
        g.SetMaxCols(2);
        g.SetMaxRows(30);
        g.AddCellSpan(0, g.HeaderRow(0), 1, 2);
        g.SetCellText(0, g.HeaderRow(0), "LAYER #");
        g.SetCellText(1, g.HeaderRow(0), "Total Required, L");
        g.SetCellText(1, g.HeaderRow(1), "[m]");
        g.SetColWidth(0, 3);
        g.SetColWidth(1, 6);
        for (int r = 1; r <= 30; ++r) g.SetCellText(1, r, std::to_string(r));
        return fw::Dialog::OnInitDialog();
    }
};

TEST(QtGridView, HeadingsShowWholeAndStayWhileTheRowsScrollUnderThem)
{
    QtSession s;
    LongTable dlg;
    s.OnDialog("IDD_TEST_TABLE", [&](QWidget& w, fw::Dialog& d) {
        auto* view = dynamic_cast<fw::qt::GridView*>(s.Backend().ControlWidget(d, 1300));
        ASSERT_NE(view, nullptr);
        // The columns take the longest word of their headings, the rows the
        // lines of their wrapped headings; data rows the font's height.
        const QFontMetrics fm(view->font());
        EXPECT_GE(view->columnWidth(0), fm.horizontalAdvance("LAYER") + fw::qt::kCellMarginX);
        EXPECT_GE(view->columnWidth(1), fm.horizontalAdvance("Required,") + fw::qt::kCellMarginX);
        EXPECT_EQ(view->rowHeight(5), fm.height() + 4);
        EXPECT_TRUE(kolv::test::UnreadableTexts(w).empty()) << ::testing::PrintToString(kolv::test::UnreadableTexts(w));
        // Scrolled to the end: the first data rows have gone up, the headings stay on top.
        view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
        kolv::test::ProcessEvents();
        EXPECT_LT(view->rowViewportPosition(view->TableRow(1)), 0);
        QTableView* fixed = nullptr;
        for (auto* t : view->findChildren<QTableView*>())
            if (t != view && t->isVisible()) fixed = t;
        ASSERT_NE(fixed, nullptr);
        EXPECT_EQ(fixed->geometry().top(), view->viewport()->geometry().top());
        EXPECT_EQ(fixed->height(), view->rowHeight(0) + view->rowHeight(1));
        EXPECT_EQ(fixed->model()->index(0, 1).data().toString(), "Total Required, L");
        EXPECT_TRUE(view->grab().save(QString::fromStdString(kolv::test::OutputDir() + "/qt_grid_scrolled.png")));
        d.EndDialog(fw::IDOK);
    });
    dlg.DoModal();
}

// A name of 38 characters in a column of 12 one-line rows: the column
// takes it whole from the room the table has to spare; where there is no
// room, the row shows it cut short with an ellipsis on its one line,
// never wrapped onto two lines that the row cuts in half.
TEST(QtGridView, ALongTextShowsOnOneLineWholeWhereThereIsRoomElseCutShort)
{
    const QString name = "Uniaxial HDPE geogrid UX-1700 MSE 1.3m";
    QtSession s;
    LayerTable dlg;
    s.OnDialog("IDD_TEST_TABLE", [&](QWidget& w, fw::Dialog& d) {
        auto* view = dynamic_cast<fw::qt::GridView*>(s.Backend().ControlWidget(d, 1300));
        ASSERT_NE(view, nullptr);
        d.GetDlgItem(1300)->GetGrid()->SetCellText(1, 2, name.toStdString());
        view->SyncFromModel();
        const QFontMetrics fm(view->font());
        EXPECT_GE(view->columnWidth(1), fm.horizontalAdvance(name) + fw::qt::kCellMarginX);
        EXPECT_LE(view->columnWidth(0) + view->columnWidth(1) + view->columnWidth(2), view->viewport()->width());
        EXPECT_TRUE(kolv::test::UnreadableTexts(w).empty()) << ::testing::PrintToString(kolv::test::UnreadableTexts(w));
        // The same name in a cell of 12 characters and one line.
        const QRect narrow(0, 0, view->PixelsForChars(12) - fw::qt::kCellMarginX, fm.height() + 2);
        const QString shown = fw::qt::ShownCellText(name, view->font(), narrow);
        EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
        EXPECT_TRUE(name.startsWith(shown.chopped(1))) << shown.toStdString();
        EXPECT_LE(fm.horizontalAdvance(shown), narrow.width());
        // Two lines high, it wraps whole.
        EXPECT_EQ(fw::qt::ShownCellText(name, view->font(), QRect(0, 0, fm.horizontalAdvance(name) * 2 / 3, 2 * fm.height() + 2)), name);
        d.EndDialog(fw::IDOK);
    });
    dlg.DoModal();
}

namespace typed {
using enum fw::ControlKind;
const fw::ControlTemplate kControls[] = {
    {1300, GridControl, "", {5, 5, 250, 120}},
    {fw::IDCANCEL, DefButton, "&Cancel", {5, 130, 50, 14}},
    {fw::IDOK, Button, "&SAVE  and exit", {60, 130, 60, 14}},
};
const fw::DialogTemplate kTemplate{901, "IDD_TEST_TYPED_TABLE", "Products", {0, 0, 260, 150}, {}, kControls};
} // namespace typed

// A table the user types into, in a dialog whose default button is Cancel,
// as the product databases are. What the table holds when the dialog's
// command runs (SAVE and exit or Cancel) is kept: the value the user typed
// must be there, whatever ended the dialog.
class TypedTable : public fw::Dialog {
public:
    TypedTable() : fw::Dialog(typed::kTemplate) {}
    bool OnInitDialog() override
    {
        fw::Grid& g = *GetDlgItem(1300)->GetGrid();
        g.SetMaxCols(2);
        g.SetMaxRows(5);
        g.SetCellText(1, g.HeaderRow(0), "Name");
        g.SetCellText(2, g.HeaderRow(0), "Fy");
        g.SetColWidth(1, 14);
        g.SetChangeHandler([this](int col, int row) { changes.push_back({col, row}); });
        return fw::Dialog::OnInitDialog();
    }
    void OnOK() override
    {
        atCommand = Table();
        fw::Dialog::OnOK();
    }
    void OnCancel() override
    {
        atCommand = Table();
        fw::Dialog::OnCancel();
    }
    // The cells of rows 1 and 2, name and Fy.
    std::vector<std::string> Table() const
    {
        const fw::Grid& g = *GetDlgItem(1300)->GetGrid();
        return {g.CellText(1, 1), g.CellText(2, 1), g.CellText(1, 2), g.CellText(2, 2)};
    }
    std::vector<std::pair<int, int>> changes;
    std::vector<std::string> atCommand;
};

// What Qt says on the side while a test runs (its warnings on stderr).
class QtWarnings {
public:
    QtWarnings() { m_previous = qInstallMessageHandler(&Collect); }
    ~QtWarnings() { qInstallMessageHandler(m_previous); }
    static std::vector<std::string>& Said()
    {
        static std::vector<std::string> said;
        return said;
    }

private:
    static void Collect(QtMsgType, const QMessageLogContext&, const QString& text) { Said().push_back(text.toStdString()); }
    QtMessageHandler m_previous = nullptr;
};

fw::qt::GridView* TableOf(QtSession& s, fw::Dialog& d) { return dynamic_cast<fw::qt::GridView*>(s.Backend().ControlWidget(d, 1300)); }

// Enter in a cell commits it and moves down a row; Tab goes from cell to
// cell and from a row's last cell to the next row's first, past the row
// numbers, Shift+Tab back. Every Enter used to print "commitData called
// with an editor that does not belong to this view" and "closeEditor
// called ..." on stderr: the editor was committed twice. Escape in a cell's
// editor puts the cell back (it used to be the dialog's Cancel, what was
// typed before lost with it); a second Escape is the Cancel.
TEST(QtGridView, EnterAndTabMoveThroughTheTableAsTypedAndEscapeKeepsTheCell)
{
    QtWarnings warnings;
    QtWarnings::Said().clear();
    QtSession s;
    TypedTable dlg;
    s.OnDialog("IDD_TEST_TYPED_TABLE", [&](QWidget&, fw::Dialog& d) {
        auto* view = TableOf(s, d);
        ASSERT_NE(view, nullptr);
        const fw::Grid& g = view->Model();
        const auto at = [view] { return std::make_pair(view->ModelRow(view->currentRow()), view->currentColumn()); };
        kolv::test::ClickTableCell(*view, 1, 2);
        kolv::test::TypeKeys("450");
        kolv::test::PressKey(kolv::test::FocusWidget(), Qt::Key_Return);
        kolv::test::ProcessEvents();
        EXPECT_FALSE(d.HasEnded());
        EXPECT_EQ(g.CellText(2, 1), "450");
        EXPECT_EQ(dlg.changes, (std::vector<std::pair<int, int>>{{2, 1}}));
        EXPECT_EQ(at(), std::make_pair(2, 2));
        EXPECT_EQ(kolv::test::FocusWidget(), view);
        // Row 2 typed with Tab, then row 3's first cell.
        kolv::test::ClickTableCell(*view, 2, 1);
        kolv::test::TypeKeys("Strip B");
        kolv::test::PressKey(kolv::test::FocusWidget(), Qt::Key_Tab);
        kolv::test::TypeKeys("460");
        kolv::test::PressKey(kolv::test::FocusWidget(), Qt::Key_Tab);
        kolv::test::ProcessEvents();
        EXPECT_EQ(g.CellText(1, 2), "Strip B");
        EXPECT_EQ(g.CellText(2, 2), "460");
        EXPECT_EQ(at(), std::make_pair(3, 1));
        EXPECT_EQ(kolv::test::FocusWidget(), view);
        kolv::test::PressKey(kolv::test::FocusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(at(), std::make_pair(2, 2));
        // Typed over and Escape: the cell gets back its value, as in a
        // spreadsheet; the second Escape is the dialog's Cancel.
        kolv::test::TypeKeys("999");
        EXPECT_NE(view->indexWidget(view->currentIndex()), nullptr); // the cell's editor
        kolv::test::PressKey(kolv::test::FocusWidget(), Qt::Key_Escape);
        kolv::test::ProcessEvents();
        EXPECT_FALSE(d.HasEnded());
        EXPECT_EQ(g.CellText(2, 2), "460");
        EXPECT_EQ(view->item(view->TableRow(2), 2)->text().toStdString(), "460");
        EXPECT_EQ(kolv::test::FocusWidget(), view);
        kolv::test::PressKey(kolv::test::FocusWidget(), Qt::Key_Escape);
        kolv::test::ProcessEvents();
        EXPECT_TRUE(d.HasEnded());
    });
    EXPECT_EQ(dlg.DoModal(), fw::IDCANCEL);
    EXPECT_EQ(dlg.atCommand, (std::vector<std::string>{"", "450", "Strip B", "460"}));
    std::vector<std::string> editorWarnings;
    for (const std::string& w : QtWarnings::Said())
        if (w.find("editor") != std::string::npos) editorWarnings.push_back(w);
    EXPECT_TRUE(editorWarnings.empty()) << ::testing::PrintToString(editorWarnings);
}

// A value typed into a cell without Enter, then the dialog ended: a
// click on SAVE and exit, its Alt+S, a click on Cancel (the default
// button), its Alt+C, the window's close button or Alt+F4. The buttons
// take no focus on a click, so the cell's editor stayed open and the
// command ran on the table without the value. It is there now.
TEST(QtGridView, AValueStillInItsEditorReachesTheTableBeforeTheDialogsCommand)
{
    enum class Way { ClickSave, AltS, ClickCancel, AltC, CloseWindow };
    struct Case {
        Way way;
        const char* name;
        int result;
    };
    const Case cases[] = {
        {Way::ClickSave, "click on SAVE and exit", fw::IDOK},
        {Way::AltS, "Alt+S", fw::IDOK},
        {Way::ClickCancel, "click on Cancel, the default button", fw::IDCANCEL},
        {Way::AltC, "Alt+C", fw::IDCANCEL},
        {Way::CloseWindow, "the window closed (its close button, Alt+F4)", fw::IDCANCEL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QtSession s;
        TypedTable dlg;
        s.OnDialog("IDD_TEST_TYPED_TABLE", [&](QWidget& w, fw::Dialog& d) {
            auto* view = TableOf(s, d);
            ASSERT_NE(view, nullptr);
            kolv::test::ClickTableCell(*view, 1, 2);
            kolv::test::TypeKeys("67");
            ASSERT_NE(view->indexWidget(view->currentIndex()), nullptr); // still in the cell's editor
            switch (c.way) {
            case Way::ClickSave: kolv::test::LeftClick(s.Backend().ControlWidget(d, fw::IDOK)); break;
            case Way::AltS: kolv::test::PressKeyAsKeyboard(kolv::test::FocusWidget(), Qt::Key_S, Qt::AltModifier); break;
            case Way::ClickCancel: kolv::test::LeftClick(s.Backend().ControlWidget(d, fw::IDCANCEL)); break;
            case Way::AltC: kolv::test::PressKeyAsKeyboard(kolv::test::FocusWidget(), Qt::Key_C, Qt::AltModifier); break;
            case Way::CloseWindow: w.windowHandle()->close(); break;
            }
            kolv::test::ProcessEvents();
            EXPECT_TRUE(d.HasEnded());
        });
        EXPECT_EQ(dlg.DoModal(), c.result);
        EXPECT_EQ(dlg.atCommand, (std::vector<std::string>{"", "67", "", ""}));
    }
}

} // namespace
