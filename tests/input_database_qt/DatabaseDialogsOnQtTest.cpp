// The product database dialogs on the real widgets of the Qt backend
// (offscreen platform): the grid with its header groups, units, rows and
// curve buttons readable, a curve button pressed with the mouse opens
// the point table of its product, and products typed into a new file with
// Tab and Enter reach the file. Pictures are kept in
// test-output/input/database/ for a person to look at.

#include "input/database/CDatabaseDialog.h"
#include "input/database/DatabaseDialogs.h"
#include "input/database/ProductDatabaseCodec.h"

#include "faces/InstallButtonFaces.h"
#include "framework/core/TextFile.h"
#include "framework/qt/GridView.h"
#include "framework/qt/QtSession.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/DialogRegistry.h"
#include "framework/ui/Ids.h"
#include "state/CQzApp.h"
#include "support/TestEnv.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QPixmap>
#include <QTableWidget>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kolv::test::ProcessEvents;
using kolv::test::QtSession;

std::string Picture(const std::string& name) { return kolv::test::OutputPicture("input/database", name); }

// Three geogrids as an engineer keeps them (kN/m and factors).
productdb::Table Geogrids()
{
    productdb::Table t = productdb::PlaceholderTable(productdb::Kind::Geosynthetic, false, false, UnitFactors{});
    struct Row {
        const char* name;
        double tult, rfd, rfid, rfc, connRfd, connRfc;
    };
    const Row rows[] = {{"Uniaxial grid 40", 40.0, 1.10, 1.15, 2.60, 1.10, 2.60},
                        {"Uniaxial grid 70", 70.0, 1.10, 1.12, 2.60, 1.10, 2.60},
                        {"Woven polyester strap 120", 120.0, 1.15, 1.05, 1.55, 1.15, 1.55}};
    const productdb::Item base = t.items[0];
    t.items.clear();
    for (const Row& r : rows) {
        productdb::Item item = base;
        item.name = r.name;
        item.values[1] = r.tult;
        item.values[2] = r.rfd;
        item.values[3] = r.rfid;
        item.values[4] = r.rfc;
        item.values[6] = r.connRfd;
        item.values[7] = r.connRfc;
        t.items.push_back(item);
    }
    return t;
}

// The user's database file, holding `table`, for walls of this kind with
// this facing; its path.
std::string UseDatabase(const productdb::Table& table, const std::string& name, int kind,
                        const char* facing = "Segmental Precast Panels")
{
    const std::string path = kolv::test::MakeTempDir("dbqt") + "/" + name;
    EXPECT_TRUE(fw::WriteTextFile(path, productdb::Write(table, UnitFactors{}).bytes));
    CQzApp& app = theApp();
    app.m_databaseFilePath = path;
    app.m_reinforcementKind = kind;
    app.m_facingDatabaseName = facing;
    return path;
}

// The table of a database dialog.
fw::qt::GridView* TableOf(QtSession& s, fw::Dialog& d)
{
    return dynamic_cast<fw::qt::GridView*>(s.Backend().ControlWidget(d, input::database::kGrid));
}

class DatabaseDialogsOnQt : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAppForTesting();
        RegisterDatabaseDialogs();
    }
    void TearDown() override
    {
        fw::RegisterDialog("CCRu", {});
        ResetAppForTesting();
    }
};

TEST_F(DatabaseDialogsOnQt, GeogridDatabaseReadableAndItsCurveButtonOpensTheTable)
{
    CQzApp& app = theApp();
    const std::string dir = kolv::test::MakeTempDir("dbqt");
    const std::string path = dir + "/SITE_GEOGRID.INF";
    ASSERT_TRUE(fw::WriteTextFile(path, productdb::Write(Geogrids(), UnitFactors{}).bytes));
    app.m_databaseFilePath = path;
    app.m_reinforcementKind = REINF_GEOGRID;
    app.m_facingDatabaseName = "Blocks -- AASHTO 98";
    int opened = -1;
    fw::RegisterDialog("CCRu", [&](fw::DialogArgs& args) {
        opened = args.Int("itemIndex");
        return fw::IDCANCEL;
    });
    QtSession s;
    s.OnDialog("IDD_DATABASE_GEOGRID_OLD", [&](QWidget& w, fw::Dialog& d) {
        ProcessEvents();
        EXPECT_TRUE(kolv::test::UnreadableTexts(w).empty()) << ::testing::PrintToString(kolv::test::UnreadableTexts(w));
        EXPECT_TRUE(w.grab().toImage().save(QString::fromStdString(Picture("geogrid_blocks_edit.png"))));
        auto* table = dynamic_cast<fw::qt::GridView*>(s.Backend().ControlWidget(d, input::database::kGrid));
        ASSERT_NE(table, nullptr);
        // The CRu button of the second product.
        const QRect cell = table->visualItemRect(table->item(table->TableRow(2), 8));
        kolv::test::LeftClickAt(table->viewport(), cell.center().x(), cell.center().y());
        ProcessEvents();
        d.EndDialog(fw::IDCANCEL);
    });
    fw::DialogArgs args;
    args.SetText("m_origin", "DataBase");
    EXPECT_EQ(fw::OpenDialog("CDatabaseGeogridOld", args), fw::IDCANCEL);
    EXPECT_EQ(opened, 1);
}

TEST_F(DatabaseDialogsOnQt, MetalDatabaseInImperialUnitsIsReadable)
{
    CQzApp& app = theApp();
    const std::string dir = kolv::test::MakeTempDir("dbqt");
    const std::string path = dir + "/SITE_STRIPS.INF";
    productdb::Table t = productdb::PlaceholderTable(productdb::Kind::Metal, true, false, UnitFactors{});
    t.items.push_back(t.items[0]);
    t.items[1].name = "Ribbed strip 50 x 4";
    t.items[1].values = {450.0, 50.0, 0.55, 200.0, 0.85};
    ASSERT_TRUE(fw::WriteTextFile(path, productdb::Write(t, UnitFactors{}).bytes));
    app.m_databaseFilePath = path;
    app.m_reinforcementKind = REINF_METAL_STRIP;
    app.m_unitSystem = UNITS_IMPERIAL;
    app.m_facingDatabaseName = "Segmental Precast Panels";
    QtSession s;
    faces::InstallButtonFaces(s.Backend()); // the red arrow at the row numbers
    s.OnDialog("IDD_DATABASE_METAL", [&](QWidget& w, fw::Dialog& d) {
        ProcessEvents();
        EXPECT_TRUE(kolv::test::UnreadableTexts(w).empty()) << ::testing::PrintToString(kolv::test::UnreadableTexts(w));
        EXPECT_TRUE(w.grab().toImage().save(QString::fromStdString(Picture("metal_strips_choose_imperial.png"))));
        d.EndDialog(fw::IDCANCEL);
    });
    fw::DialogArgs args;
    args.SetText("m_origin", "Strips2");
    EXPECT_EQ(fw::OpenDialog("CDatabaseMetal", args), fw::IDCANCEL);
}

// A name of 38 characters, the most a product file carries, in the name
// column of every database dialog: it wrapped onto two lines in its
// one-line row and both halves were cut. The row shows it on one line.
TEST_F(DatabaseDialogsOnQt, TheLongestNameShowsOnOneLineInEveryDatabase)
{
    struct Case {
        const char* dialog;
        const char* resource;
        productdb::Kind kind;
        bool strips;
        int reinforcement, ncma;
        const char* facing;
    };
    const Case cases[] = {
        {"CDatabaseGeogridOld", "IDD_DATABASE_GEOGRID_OLD", productdb::Kind::Geosynthetic, false, REINF_GEOGRID, 0, "Blocks -- AASHTO 98"},
        {"CDatabaseGeogridRevised", "IDD_DATABASE_GEOGRID_REVISED", productdb::Kind::Geosynthetic, false, REINF_GEOGRID, 0,
         "Blocks -- Revised Demo 82"},
        {"CDatabaseGeogridPanels", "IDD_DATABASE_GEOGRID_PANELS", productdb::Kind::Geosynthetic, false, REINF_GEOTEXTILE, 0,
         "Full Height Panel"},
        {"CDatabaseGeogridWrap", "IDD_DATABASE_GEOGRID_WRAP", productdb::Kind::Geosynthetic, false, REINF_GEOGRID, 0, "Wrap Around"},
        {"CDatabaseMetal", "IDD_DATABASE_METAL", productdb::Kind::Metal, true, REINF_METAL_STRIP, 0, "Segmental Precast Panels"},
        {"CDatabaseNcma", "IDD_DATABASE_NCMA", productdb::Kind::Ncma, false, REINF_GEOGRID, 1, "Blocks -- AASHTO 98"},
    };
    const std::string name = "Uniaxial HDPE geogrid UX-1700 MSE 1.3m";
    ASSERT_EQ(name.size(), 38u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialog);
        ResetAppForTesting();
        CQzApp& app = theApp();
        const std::string path = kolv::test::MakeTempDir("dbqt") + "/SITE.INF";
        productdb::Table t = productdb::PlaceholderTable(c.kind, c.strips, false, UnitFactors{});
        t.items[0].name = name;
        ASSERT_TRUE(fw::WriteTextFile(path, productdb::Write(t, UnitFactors{}).bytes));
        app.m_databaseFilePath = path;
        app.m_reinforcementKind = c.reinforcement;
        app.m_ncmaActive = c.ncma;
        app.m_facingDatabaseName = c.facing;
        QtSession s;
        s.OnDialog(c.resource, [&](QWidget& w, fw::Dialog& d) {
            ProcessEvents();
            auto* table = dynamic_cast<fw::qt::GridView*>(s.Backend().ControlWidget(d, input::database::kGrid));
            ASSERT_NE(table, nullptr);
            EXPECT_EQ(table->item(table->TableRow(1), 1)->text().toStdString(), name);
            const std::vector<std::string> faults = kolv::test::UnreadableTexts(w);
            EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
            EXPECT_TRUE(w.grab().toImage().save(QString::fromStdString(Picture(std::string(c.dialog) + "_longest_name.png"))));
            d.EndDialog(fw::IDCANCEL);
        });
        fw::DialogArgs args;
        args.SetText("m_origin", "DataBase");
        EXPECT_EQ(fw::OpenDialog(c.dialog, args), fw::IDCANCEL);
    }
}

void PressKeyHere(int key)
{
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    kolv::test::PressKey(target, key);
    ProcessEvents();
}

// Found in review: MODIFY INPUT DATA >
// Reinforcement (metal strip) > "Modify or create database for METAL
// STRIPS" > Create File, products typed into rows 2 and 3 with Tab, a cell
// edited and Enter pressed: the dialog closed at once (Cancel is its
// default button) and the file kept only its first row. The table keeps
// Enter and moves down a row; Tab goes on from a row's last cell to the
// next row's first (it used to land on the row number, and the next Tab
// left the table for the line number box); Escape asks before anything
// typed is lost; SAVE and exit writes every row. The file dialog shows and
// applies its "*.INF" (its filter had an empty pattern and listed every
// file). For each of the six database dialogs.
TEST_F(DatabaseDialogsOnQt, ProductsTypedWithTabAndEnterReachTheFile)
{
    struct Case {
        const char* className;
        const char* resource;
        int reinforcement;
        int ncma;
        const char* facing;
        const char* file;
        productdb::Kind kind;
        int strengthValue; // the record value column 2 shows (T-ult or Fy)
    };
    using productdb::Kind;
    const Case cases[] = {
        {"CDatabaseGeogridOld", "IDD_DATABASE_GEOGRID_OLD", REINF_GEOGRID, 0, "Blocks -- AASHTO 98", "SITE_GEOGRID.INF", Kind::Geosynthetic, 1},
        {"CDatabaseGeogridRevised", "IDD_DATABASE_GEOGRID_REVISED", REINF_GEOGRID, 0, "Blocks -- Revised Demo 82", "SITE_GEOGRID.INF",
         Kind::Geosynthetic, 1},
        {"CDatabaseGeogridPanels", "IDD_DATABASE_GEOGRID_PANELS", REINF_GEOTEXTILE, 0, "Segmental Precast Panels", "SITE_GEOTEXTILE.INF",
         Kind::Geosynthetic, 1},
        {"CDatabaseGeogridWrap", "IDD_DATABASE_GEOGRID_WRAP", REINF_GEOGRID, 0, "Wrap Around", "SITE_GEOGRID.INF", Kind::Geosynthetic, 1},
        {"CDatabaseMetal", "IDD_DATABASE_METAL", REINF_METAL_STRIP, 0, "Segmental Precast Panels", "SITE_STRIPS.INF", Kind::Metal, 0},
        {"CDatabaseNcma", "IDD_DATABASE_NCMA", REINF_GEOGRID, 1, "Blocks -- AASHTO 98", "SITE_NCMA.INF", Kind::Ncma, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        ResetAppForTesting();
        CQzApp& app = theApp();
        app.m_reinforcementKind = c.reinforcement;
        app.m_ncmaActive = c.ncma;
        app.m_facingDatabaseName = c.facing;
        app.m_databaseFilePath.clear();
        const std::string path = kolv::test::MakeTempDir("dbqt") + "/" + c.file;

        QtSession s;
        faces::InstallButtonFaces(s.Backend());
        s.OnDialog("IDD_DATA_PROBLEM", [&](QWidget& w, fw::Dialog& d) {
            // The missing-file dialog reads whole, its warning one sentence.
            ProcessEvents();
            EXPECT_TRUE(kolv::test::UnreadableTexts(w).empty()) << ::testing::PrintToString(kolv::test::UnreadableTexts(w));
            if (&c == &cases[0]) {
                EXPECT_TRUE(w.grab().toImage().save(QString::fromStdString(Picture("data_problem.png"))));
            }
            kolv::test::LeftClick(s.Backend().ControlWidget(d, 2295)); // Create File
        });
        s.OnFileDialog([&](QFileDialog& fd) {
            // The filter shows its pattern and the list holds only such files.
            EXPECT_EQ(fd.nameFilters().join('|').toStdString(), "Files may be: *.INF (*.INF)");
            EXPECT_EQ(fd.selectedNameFilter().toStdString(), "Files may be: *.INF (*.INF)");
            EXPECT_TRUE(fd.grab().toImage().save(QString::fromStdString(Picture(std::string(c.resource) + "_file_dialog.png"))));
            auto* name = fd.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name, nullptr);
            kolv::test::TypeInto(name, path);
            kolv::test::PressKey(name, Qt::Key_Return);
        });
        s.OnMessageBox([&](QMessageBox& box) {
            EXPECT_EQ(box.text().toStdString(), std::string("Save changes to ") + c.file + "?");
            EXPECT_TRUE(box.grab().toImage().save(
                QString::fromStdString(Picture(std::string(c.resource) + "_save_question.png"))));
            kolv::test::LeftClick(box.button(QMessageBox::Cancel));
        });
        s.OnDialog(c.resource, [&](QWidget& w, fw::Dialog& d) {
            ProcessEvents();
            auto* table = dynamic_cast<fw::qt::GridView*>(s.Backend().ControlWidget(d, input::database::kGrid));
            ASSERT_NE(table, nullptr);
            const fw::Grid& grid = table->Model();
            // Row 1 is the new file's placeholder; rows 2 and 3 take products
            // typed with Tab from cell to cell and from the last cell of row 2
            // on to the first of row 3: its numbers again, new names.
            std::vector<int> typedCols;
            for (int col = 1; col <= grid.MaxCols(); ++col)
                if (grid.TypesInto(col, 1)) typedCols.push_back(col);
            ASSERT_GE(typedCols.size(), 3u);
            kolv::test::ClickTableCell(*table, 2, typedCols.front());
            for (int row : {2, 3}) {
                for (int col : typedCols) {
                    kolv::test::TypeKeys(col == 1 ? "Product " + std::to_string(row) : grid.CellText(col, 1));
                    PressKeyHere(Qt::Key_Tab);
                }
            }
            EXPECT_EQ(std::make_pair(grid.CurrentCol(), grid.CurrentRow()), std::make_pair(typedCols.front(), 4));
            // A cell edited and Enter pressed: the strength of product 3.
            kolv::test::ClickTableCell(*table, 3, 2);
            kolv::test::TypeKeys("555");
            PressKeyHere(Qt::Key_Return);
            EXPECT_FALSE(d.HasEnded());
            EXPECT_TRUE(w.isVisible());
            EXPECT_EQ(grid.CellText(2, 3), "555");
            EXPECT_EQ(table->currentRow(), table->TableRow(4));
            EXPECT_EQ(table->currentColumn(), 2);
            EXPECT_EQ(std::make_pair(grid.CurrentCol(), grid.CurrentRow()), std::make_pair(2, 4));
            QWidget* focus = QApplication::focusWidget();
            EXPECT_TRUE(focus == table || table->isAncestorOf(focus));
            // Escape would throw the products away: the dialog asks, Cancel stays.
            PressKeyHere(Qt::Key_Escape);
            EXPECT_FALSE(d.HasEnded());
            kolv::test::LeftClick(s.Backend().ControlWidget(d, fw::IDOK)); // SAVE  and exit
        });
        fw::DialogArgs args;
        args.SetText("m_origin", "DataBase");
        EXPECT_EQ(fw::OpenDialog(c.className, args), fw::IDOK);
        ASSERT_EQ(s.Shown().size(), 4u);
        EXPECT_EQ(s.Shown()[0], "IDD_DATA_PROBLEM");
        EXPECT_EQ(s.Shown()[1].rfind("file: ", 0), 0u);
        EXPECT_EQ(s.Shown()[2], c.resource);
        EXPECT_EQ(s.Shown()[3], std::string("box: Save changes to ") + c.file + "?");
        const std::optional<std::string> bytes = fw::ReadWholeFile(path);
        ASSERT_TRUE(bytes);
        const productdb::ParseResult r = productdb::Parse(*bytes, c.kind, UnitFactors{});
        ASSERT_TRUE(r.ok());
        ASSERT_EQ(r.table->items.size(), 3u);
        EXPECT_EQ(r.table->items[1].name, "Product 2");
        EXPECT_EQ(r.table->items[2].name, "Product 3");
        EXPECT_EQ(r.table->items[2].values[static_cast<std::size_t>(c.strengthValue)], 555.0);
        EXPECT_EQ(r.table->items[1].values[static_cast<std::size_t>(c.strengthValue)],
                  r.table->items[0].values[static_cast<std::size_t>(c.strengthValue)]);
    }
}


// Four metal strips as the file holds them (MPa, mm, mm²).
productdb::Table Strips()
{
    productdb::Table t = productdb::PlaceholderTable(productdb::Kind::Metal, true, false, UnitFactors{});
    const productdb::Item base = t.items[0];
    t.items.clear();
    for (int i = 0; i < 4; ++i) {
        productdb::Item item = base;
        item.name = "Ribbed strip 50 x " + std::to_string(4 + i);
        item.values = {450.0, 50.0, 0.55, 200.0 + 50.0 * i, 0.85};
        t.items.push_back(item);
    }
    return t;
}

// A value typed into a cell and not entered, then the dialog left: the
// buttons take no focus on a click, so the cell's editor stayed open and
// SAVE and exit rewrote the file with the old Fy (450 where 460 was
// typed), without a word; the close button, Alt+F4 and Alt+C left without
// a question. Now the value reaches the table before the command runs,
// and every way out but SAVE and exit asks "Save changes to <file>?": Yes
// saves the typed value, No drops it. Escape in the cell's editor puts
// the cell back, as in a spreadsheet: a second Escape then leaves with
// nothing to ask. Geogrid (wrap-around): T-ult 80 typed as 81, SAVE and
// exit kept 80.
TEST_F(DatabaseDialogsOnQt, AValueTypedWithoutEnterIsSavedHoweverTheDialogIsLeft)
{
    enum class Way { ClickSave, AltS, ClickCancel, AltC, Escape, CloseWindow };
    struct Case {
        const char* name;
        Way way;
        int answer; // to the question, 0 where none is asked
        bool saved; // the typed value reached the file
    };
    const Case cases[] = {
        {"click on SAVE and exit", Way::ClickSave, 0, true},
        {"Alt+S", Way::AltS, 0, true},
        {"click on Cancel, the default button, Yes", Way::ClickCancel, QMessageBox::Yes, true},
        {"Escape twice: the cell put back, nothing to ask", Way::Escape, 0, false},
        {"the close button or Alt+F4, Yes", Way::CloseWindow, QMessageBox::Yes, true},
        {"Alt+C, No", Way::AltC, QMessageBox::No, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetAppForTesting();
        const std::string path = UseDatabase(Strips(), "SITE_STRIPS.INF", REINF_METAL_STRIP);
        QtSession s;
        if (c.answer != 0)
            s.OnMessageBox([&](QMessageBox& box) { kolv::test::LeftClick(box.button(static_cast<QMessageBox::StandardButton>(c.answer))); });
        s.OnDialog("IDD_DATABASE_METAL", [&](QWidget& w, fw::Dialog& d) {
            ProcessEvents();
            auto* table = dynamic_cast<fw::qt::GridView*>(s.Backend().ControlWidget(d, input::database::kGrid));
            ASSERT_NE(table, nullptr);
            kolv::test::ClickTableCell(*table, 2, 2); // Fy of the second strip
            kolv::test::TypeKeys("460");
            ASSERT_NE(table->indexWidget(table->currentIndex()), nullptr); // still in the cell's editor
            if (c.way == Way::ClickSave) {
                EXPECT_TRUE(w.grab().toImage().save(QString::fromStdString(Picture("metal_strips_value_in_its_editor.png"))));
            }
            switch (c.way) {
            case Way::ClickSave: kolv::test::LeftClick(s.Backend().ControlWidget(d, fw::IDOK)); break;
            case Way::AltS: kolv::test::PressKeyAsKeyboard(kolv::test::FocusWidget(), Qt::Key_S, Qt::AltModifier); break;
            case Way::ClickCancel: kolv::test::LeftClick(s.Backend().ControlWidget(d, fw::IDCANCEL)); break;
            case Way::AltC: kolv::test::PressKeyAsKeyboard(kolv::test::FocusWidget(), Qt::Key_C, Qt::AltModifier); break;
            case Way::Escape:
                PressKeyHere(Qt::Key_Escape);
                EXPECT_FALSE(d.HasEnded());
                PressKeyHere(Qt::Key_Escape);
                break;
            case Way::CloseWindow: w.windowHandle()->close(); break;
            }
            ProcessEvents();
            EXPECT_TRUE(d.HasEnded());
        });
        fw::DialogArgs args;
        args.SetText("m_origin", "DataBase");
        fw::OpenDialog("CDatabaseMetal", args);
        std::vector<std::string> shown = {"IDD_DATABASE_METAL"};
        if (c.answer != 0) shown.push_back("box: Save changes to SITE_STRIPS.INF?");
        EXPECT_EQ(s.Shown(), shown);
        const productdb::ParseResult r = productdb::Parse(*fw::ReadWholeFile(path), productdb::Kind::Metal, UnitFactors{});
        ASSERT_TRUE(r.ok());
        ASSERT_EQ(r.table->items.size(), 4u);
        EXPECT_EQ(r.table->items[1].values[0], c.saved ? 460.0 : 450.0);
    }

    // The wrap-around geogrid database: T-ult of the first product.
    ResetAppForTesting();
    productdb::Table grids = Geogrids();
    grids.items[0].values[1] = 80.0;
    const std::string path = UseDatabase(grids, "SITE_GEOGRID.INF", REINF_GEOGRID, "Wrap Around");
    QtSession s;
    s.OnDialog("IDD_DATABASE_GEOGRID_WRAP", [&](QWidget&, fw::Dialog& d) {
        ProcessEvents();
        auto* table = dynamic_cast<fw::qt::GridView*>(s.Backend().ControlWidget(d, input::database::kGrid));
        ASSERT_NE(table, nullptr);
        kolv::test::ClickTableCell(*table, 1, 2);
        kolv::test::TypeKeys("81");
        kolv::test::LeftClick(s.Backend().ControlWidget(d, fw::IDOK));
        ProcessEvents();
    });
    fw::DialogArgs args;
    args.SetText("m_origin", "DataBase");
    EXPECT_EQ(fw::OpenDialog("CDatabaseGeogridWrap", args), fw::IDOK);
    const productdb::ParseResult r = productdb::Parse(*fw::ReadWholeFile(path), productdb::Kind::Geosynthetic, UnitFactors{});
    ASSERT_TRUE(r.ok());
    EXPECT_NEAR(r.table->items[0].values[1], 81.0, 1e-4);
}

// Fy of the fourth strip typed without Enter, one click into "Line
// number", 2 typed, SAVE and exit: the click handed 460 to the table, but
// the keyboard went back to it, and the 2 opened a new editor in the same
// cell. Error 242 then named an Fy of 2 the screen did not show, and the
// 460 was lost. Now the 2 goes into the box clicked and 460 is saved.
TEST_F(DatabaseDialogsOnQt, AClickIntoTheLineNumberTakesTheKeysAndTheCellKeepsItsValue)
{
    const std::string path = UseDatabase(Strips(), "SITE_STRIPS.INF", REINF_METAL_STRIP);
    QtSession s;
    s.OnDialog("IDD_DATABASE_METAL", [&](QWidget& w, fw::Dialog& d) {
        ProcessEvents();
        fw::qt::GridView* table = TableOf(s, d);
        ASSERT_NE(table, nullptr);
        kolv::test::ClickTableCell(*table, 4, 2); // Fy of the fourth strip
        kolv::test::TypeKeys("460");
        QWidget* line = s.Backend().ControlWidget(d, input::database::kLineNumber);
        kolv::test::LeftClick(line);
        kolv::test::TypeKeys("2");
        ProcessEvents();
        EXPECT_EQ(kolv::test::FocusWidget(), line);
        EXPECT_TRUE(qobject_cast<QLineEdit*>(line)->text().contains('2')); // beside its 0, where clicked
        EXPECT_EQ(table->item(table->TableRow(4), 2)->text().toDouble(), 460.0);
        kolv::test::ReadableShot(w, Picture("metal_strips_line_number_clicked.png"));
        kolv::test::LeftClick(s.Backend().ControlWidget(d, fw::IDOK)); // SAVE  and exit
        ProcessEvents();
    });
    fw::DialogArgs args;
    args.SetText("m_origin", "DataBase");
    fw::OpenDialog("CDatabaseMetal", args);
    EXPECT_EQ(s.Shown(), std::vector<std::string>{"IDD_DATABASE_METAL"}); // no Error 242
    const productdb::ParseResult r = productdb::Parse(*fw::ReadWholeFile(path), productdb::Kind::Metal, UnitFactors{});
    ASSERT_TRUE(r.ok());
    ASSERT_EQ(r.table->items.size(), 4u);
    EXPECT_EQ(r.table->items[3].values[0], 460.0);
}

// The segmental-panels database has a ninth column under FACIA that no
// value of the file fills: Tab entered it and what was typed there was
// never saved. It takes no typing, and Tab passes over it from CRu to the
// next row's name; a product typed row after row with Tab, its last cell
// (CRu 0.7) still open when SAVE and exit is clicked, is saved whole.
TEST_F(DatabaseDialogsOnQt, PanelsDatabaseTypedWithTabPassesItsUnstoredColumn)
{
    const std::string path = UseDatabase(Geogrids(), "SITE_GEOTEXTILE.INF", REINF_GEOTEXTILE);
    QtSession s;
    s.OnDialog("IDD_DATABASE_GEOGRID_PANELS", [&](QWidget& w, fw::Dialog& d) {
        ProcessEvents();
        auto* table = dynamic_cast<fw::qt::GridView*>(s.Backend().ControlWidget(d, input::database::kGrid));
        ASSERT_NE(table, nullptr);
        const fw::Grid& grid = table->Model();
        ASSERT_EQ(grid.MaxCols(), 9);
        EXPECT_FALSE(grid.TypesInto(9, 2));
        EXPECT_FALSE(table->item(table->TableRow(2), 9)->flags() & Qt::ItemIsEditable);
        const char* product[] = {"Woven PET 150", "150", "1.1", "1.05", "1.6", "1.1", "1.6", "0.8"};
        const char* next[] = {"Woven PET 200", "200", "1.1", "1.05", "1.6", "1.1", "1.6", "0.7"};
        kolv::test::ClickTableCell(*table, 4, 1);
        for (const char* v : product) {
            kolv::test::TypeKeys(v);
            PressKeyHere(Qt::Key_Tab);
        }
        EXPECT_EQ(std::make_pair(grid.CurrentCol(), grid.CurrentRow()), std::make_pair(1, 5));
        for (int k = 0; k < 8; ++k) {
            kolv::test::TypeKeys(next[k]);
            if (k < 7) PressKeyHere(Qt::Key_Tab);
        }
        EXPECT_TRUE(w.grab().toImage().save(QString::fromStdString(Picture("panels_typed_with_tab.png"))));
        kolv::test::LeftClick(s.Backend().ControlWidget(d, fw::IDOK));
        ProcessEvents();
    });
    fw::DialogArgs args;
    args.SetText("m_origin", "DataBase");
    EXPECT_EQ(fw::OpenDialog("CDatabaseGeogridPanels", args), fw::IDOK);
    EXPECT_EQ(s.Shown(), std::vector<std::string>{"IDD_DATABASE_GEOGRID_PANELS"}); // no Error 230 or the like
    const productdb::ParseResult r = productdb::Parse(*fw::ReadWholeFile(path), productdb::Kind::Geosynthetic, UnitFactors{});
    ASSERT_TRUE(r.ok());
    ASSERT_EQ(r.table->items.size(), 5u);
    EXPECT_EQ(r.table->items[3].name, "Woven PET 150");
    EXPECT_EQ(r.table->items[4].name, "Woven PET 200");
    EXPECT_NEAR(r.table->items[3].values[8], 0.8, 1e-6);
    EXPECT_NEAR(r.table->items[4].values[1], 200.0, 1e-4);
    EXPECT_NEAR(r.table->items[4].values[8], 0.7, 1e-6);
}

} // namespace
