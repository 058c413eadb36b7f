// The product database dialogs on the real widgets of the Qt backend
// (offscreen platform): the grid with its header groups, units, rows and
// curve buttons readable, and a curve button pressed with the mouse opens
// the point table of its product. Pictures are kept in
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

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QTableWidget>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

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

} // namespace
