// The product database dialogs on the real widgets of the Qt backend
// (offscreen platform): the grid with its header groups, units, rows and
// curve buttons readable, a curve button pressed with the mouse opens
// the point table of its product, and products typed into a new file with
// Tab and Enter reach the file. Pictures are kept in
// test-output/input/database/ for a person to look at.

#include "input/database/CDatabaseDialog.h"
#include "input/database/DatabaseDialogs.h"
#include "input/database/ProductDatabaseCodec.h"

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
// Enter and moves down a row; Escape asks before anything typed is lost;
// SAVE and exit writes every row. For each of the six database dialogs.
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
        s.OnDialog("IDD_DATA_PROBLEM", [&](QWidget&, fw::Dialog& d) {
            kolv::test::LeftClick(s.Backend().ControlWidget(d, 2295)); // Create File
        });
        s.OnFileDialog([&](QFileDialog& fd) {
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
            // typed with Tab from cell to cell: its numbers again, new names.
            std::vector<int> typedCols;
            for (int col = 1; col <= grid.MaxCols(); ++col)
                if (!grid.StyleAt(col, 1).locked && grid.StyleAt(col, 1).type != fw::CellType::Button) typedCols.push_back(col);
            ASSERT_GE(typedCols.size(), 3u);
            for (int row : {2, 3}) {
                kolv::test::ClickTableCell(*table, row, typedCols.front());
                for (int col : typedCols) {
                    kolv::test::TypeKeys(col == 1 ? "Product " + std::to_string(row) : grid.CellText(col, 1));
                    PressKeyHere(Qt::Key_Tab);
                }
            }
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

} // namespace
