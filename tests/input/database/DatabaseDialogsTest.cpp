// The product database dialogs driven as the engineer drives them: a file
// opened (or refused, or created through the missing-file dialog), a
// product chosen for a reinforcement type, lines typed, deleted and saved,
// the checks of each kind's save, the curve buttons, and saves that fail.

#include "input/database/CDataProblem.h"
#include "input/database/CDatabaseDialog.h"
#include "input/database/DatabaseDialogs.h"
#include "input/database/ProductDatabaseCodec.h"
#include "input/database/ProductDatabaseFile.h"

#include "input/geometry/InputFixture.h"
#include "input/reinforcement/CMetalDesignArea.h"
#include "support/TestEnv.h"

#include "framework/core/TextFile.h"
#include "framework/grid/Grid.h"
#include "framework/print/PrintService.h"
#include "framework/print/RecordingPrintService.h"
#include "framework/ui/Control.h"
#include "framework/ui/Ids.h"
#include "state/Codes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

using namespace input::database;
using inputtest::Driver;
using inputtest::S;
using productdb::Kind;

const UnitFactors kSI = UnitFactorsFor(UNITS_SI);

fw::Grid& GridOf(Driver& d) { return *d.Control(kGrid)->GetGrid(); }
std::string Cell(Driver& d, int col, int row) { return GridOf(d).CellText(col, row); }

// A table whose item i holds value v as (i + 1) * 1000 + v + 0.5, so that
// every field of every item tells where it came from; the factors and
// T-ult are kept valid so that a save passes.
productdb::Table Numbered(Kind kind, int count)
{
    productdb::Table t;
    t.kind = kind;
    t.formatCode = productdb::FormatCode(kind);
    for (int i = 0; i < count; ++i) {
        productdb::Item item = productdb::DefaultItem(kind, i);
        item.name = "Product " + std::to_string(i + 1);
        for (std::size_t v = 0; v < item.values.size(); ++v) item.values[v] = (i + 1) * 1000 + static_cast<double>(v) + 0.5;
        if (kind == Kind::Metal) item.values = {450.0 + i, 50.0 + i, 0.5, 150.0, 0.9};
        if (kind == Kind::Geosynthetic) item.values[8] = 0.9; // CRu of the panels
        t.items.push_back(std::move(item));
    }
    return t;
}

class DatabaseDialogs : public inputtest::InputFixture {
protected:
    void SetUp() override
    {
        InputFixture::SetUp();
        RegisterDatabaseDialogs();
        m_dir = kolv::test::MakeTempDir("db");
        app.m_unitSystem = UNITS_SI;
        app.m_reinforcementKind = REINF_GEOTEXTILE;
        app.m_ncmaActive = 0;
        app.m_facingDatabaseName = "Blocks -- AASHTO 98";
        app.m_dataFolder = m_dir;
        app.m_databaseFilePath.clear();
    }
    // Writes a table as the file in use and remembers it.
    std::string UseFile(const productdb::Table& t, const std::string& name = "TEST_GEOTEXTILE.INF")
    {
        const std::string path = m_dir + "/" + name;
        EXPECT_TRUE(fw::WriteTextFile(path, productdb::Write(t, kSI).bytes));
        app.m_databaseFilePath = path;
        return path;
    }
    std::string Bytes(const std::string& path) { return fw::ReadWholeFile(path).value_or("<none>"); }
    productdb::Table Saved(const std::string& path, Kind kind)
    {
        productdb::ParseResult r = productdb::Parse(Bytes(path), kind, kSI);
        EXPECT_TRUE(r.ok()) << r.diagnostic.Text();
        return r.ok() ? *r.table : productdb::Table{};
    }
    int Open(const char* className, const std::string& origin)
    {
        fw::DialogArgs args;
        args.SetText("m_origin", origin);
        return fw::OpenDialog(className, args);
    }
    std::string m_dir;
};

// Selection mode for "Geotextile3": a click on row number 2 copies item 2
// into type #3, both sets of values 1 to 9 and of the CRu and CRs curves,
// the single set of value 50 and the CRult and CRcr curves; the run is told
// a database was used and the project is modified.
TEST_F(DatabaseDialogs, ChoosingItem2ForGeotextile3SetsEveryField)
{
    UseFile(Numbered(Kind::Geosynthetic, 3));
    ClearModified();
    S().OnDialog("IDD_DATABASE_GEOGRID_OLD", [](Driver& d) {
        EXPECT_EQ(d.Dialog().GetWindowText(), " Database for GEOTEXTILE  with  Blocks -- AASHTO 98");
        EXPECT_EQ(d.Text(kHint), "Click on numeral to replace data\nof Geotextile type #3");
        EXPECT_FALSE(d.IsVisible(fw::IDOK));
        EXPECT_TRUE(d.IsVisible(kChoose));
        EXPECT_EQ(GridOf(d).MaxRows(), 3);
        EXPECT_EQ(Cell(d, 2, 2), "2001.500");
        EXPECT_EQ(GridOf(d).StyleAt(8, 2).type, fw::CellType::Button);
        d.ClickCell(kGrid, 0, 2);
    });
    EXPECT_EQ(Open("CDatabaseGeogridOld", "Geotextile3"), fw::IDOK);
    const int t = 2;
    auto v = [](int value) { return 2000 + value + 0.5; }; // item 2, value `value` (0-based)
    EXPECT_EQ(app.m_reinfProductName[t], "Product 2");
    EXPECT_EQ(app.m_geosynAuxA[t], v(0));
    EXPECT_EQ(app.m_geosynAuxAAnl[t], v(0));
    EXPECT_EQ(app.m_geosynTult[t], v(1));
    EXPECT_EQ(app.m_geosynTultAnl[t], v(1));
    EXPECT_EQ(app.m_geosynRFd[t], v(2));
    EXPECT_EQ(app.m_geosynRFdAnl[t], v(2));
    EXPECT_EQ(app.m_geosynRFid[t], v(3));
    EXPECT_EQ(app.m_geosynRFidAnl[t], v(3));
    EXPECT_EQ(app.m_geosynRFc[t], v(4));
    EXPECT_EQ(app.m_geosynRFcAnl[t], v(4));
    EXPECT_EQ(app.m_connAux[t], v(5));
    EXPECT_EQ(app.m_connAuxAnl[t], v(5));
    EXPECT_EQ(app.m_connRFd[t], v(6));
    EXPECT_EQ(app.m_connRFdAnl[t], v(6));
    EXPECT_EQ(app.m_connRFc[t], v(7));
    EXPECT_EQ(app.m_connRFcAnl[t], v(7));
    // The file's number, to its last digit.
    EXPECT_EQ(app.m_connCRu[t], 0.9);
    EXPECT_EQ(app.m_connCRuAnl[t], 0.9);
    for (int p = 0; p < 5; ++p) {
        EXPECT_EQ(app.m_connCRuSigma[t][p], v(29 + p));
        EXPECT_EQ(app.m_connCRuSigmaAnl[t][p], v(29 + p));
        EXPECT_EQ(app.m_connCRuValue[t][p], v(34 + p));
        EXPECT_EQ(app.m_connCRuValueAnl[t][p], v(34 + p));
        EXPECT_EQ(app.m_connCRsSigma[t][p], v(39 + p));
        EXPECT_EQ(app.m_connCRsSigmaAnl[t][p], v(39 + p));
        EXPECT_EQ(app.m_connCRsValue[t][p], v(44 + p));
        EXPECT_EQ(app.m_connCRsValueAnl[t][p], v(44 + p));
        EXPECT_EQ(app.m_connCRultSigma[t][p], v(50 + p));
        EXPECT_EQ(app.m_connCRultValue[t][p], v(55 + p));
        EXPECT_EQ(app.m_connCRcrSigma[t][p], v(60 + p));
        EXPECT_EQ(app.m_connCRcrValue[t][p], v(65 + p));
    }
    EXPECT_EQ(app.m_connRFdLongTerm[t], v(49));
    EXPECT_EQ(app.m_productDatabaseUsed, 1);
    EXPECT_TRUE(Modified());
    EXPECT_EQ(app.m_geosynTult[1], 1000.0); // type #2 untouched
}

// "&OK" before a row number is clicked: Error No.110, the dialog stays.
// Clicks on a header or below the items choose nothing.
TEST_F(DatabaseDialogs, OkWithoutChoiceShowsError110)
{
    const std::string path = UseFile(Numbered(Kind::Geosynthetic, 2));
    S().OnMessage(110, [](Driver& m) { m.Click(fw::IDOK); });
    S().OnDialog("IDD_DATABASE_GEOGRID_WRAP", [](Driver& d) {
        d.ClickCell(kGrid, 0, -999);
        d.ClickCell(kGrid, 0, 3);
        EXPECT_TRUE(d.IsOpen());
        d.Click(kChoose);
        EXPECT_TRUE(d.IsOpen());
        d.Click(fw::IDCANCEL);
    });
    app.m_facingDatabaseName = "Wrap Around";
    EXPECT_EQ(Open("CDatabaseGeogridWrap", "Geogrid1"), fw::IDCANCEL);
    EXPECT_EQ(app.m_productDatabaseUsed, 0);
    EXPECT_EQ(app.m_reinfProductName[0], "---");
    EXPECT_EQ(S().MessageTexts().size(), 1u);
    EXPECT_TRUE(Modified()); // choosing marks the project even when nothing is chosen
}

// Delete Line 2 of 4: the items that were 3 and 4 move up with every value
// the grid does not show; a line number beyond the items deletes nothing.
TEST_F(DatabaseDialogs, DeleteLineKeepsHiddenValues)
{
    const productdb::Table four = Numbered(Kind::Geosynthetic, 4);
    const std::string path = UseFile(four);
    S().OnDialog("IDD_DATABASE_GEOGRID_REVISED", [](Driver& d) {
        EXPECT_EQ(GridOf(d).MaxRows(), 100);
        d.Type(kLineNumber, "7");
        d.Click(kDeleteLine);
        EXPECT_EQ(Cell(d, 1, 4), "Product 4");
        d.Type(kLineNumber, "2");
        d.Click(kDeleteLine);
        EXPECT_EQ(d.Text(kLineNumber), "0");
        EXPECT_EQ(Cell(d, 1, 2), "Product 3");
        EXPECT_EQ(Cell(d, 1, 4), "");
        d.Click(fw::IDOK);
    });
    app.m_facingDatabaseName = "Blocks -- Revised Demo 82";
    EXPECT_EQ(Open("CDatabaseGeogridRevised", "DataBase"), fw::IDOK);
    const productdb::Table saved = Saved(path, Kind::Geosynthetic);
    ASSERT_EQ(saved.items.size(), 3u);
    const int from[] = {0, 2, 3};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(saved.items[i].name, four.items[from[i]].name);
        ASSERT_EQ(saved.items[i].values.size(), four.items[from[i]].values.size());
        for (std::size_t v = 0; v < saved.items[i].values.size(); ++v)
            EXPECT_FLOAT_EQ(static_cast<float>(saved.items[i].values[v]), static_cast<float>(four.items[from[i]].values[v]))
                << i << " value " << v + 1;
    }
}

// A line typed into the first empty row of the edit mode becomes a product
// with its graph buttons and the table defaults in what the grid does not
// show (value 1 33.0, value 6 23.0, value 9 1.0, the curves not given).
TEST_F(DatabaseDialogs, NewLineGetsButtonsAndDefaults)
{
    const std::string path = UseFile(Numbered(Kind::Geosynthetic, 2));
    S().OnDialog("IDD_DATABASE_GEOGRID_OLD", [](Driver& d) {
        d.TypeCell(kGrid, 1, 3, "New grid");
        const char* values[] = {"50", "1.1", "1.2", "1.3", "1.4", "1.5"};
        for (int c = 2; c <= 7; ++c) d.TypeCell(kGrid, c, 3, values[c - 2]);
        d.LeaveCell(kGrid);
        EXPECT_EQ(GridOf(d).StyleAt(8, 3).type, fw::CellType::Button);
        EXPECT_EQ(GridOf(d).StyleAt(9, 3).picture->text, "CRs : \u03c3");
        d.Click(fw::IDOK);
    });
    EXPECT_EQ(Open("CDatabaseGeogridOld", "DataBase"), fw::IDOK);
    const productdb::Table saved = Saved(path, Kind::Geosynthetic);
    ASSERT_EQ(saved.items.size(), 3u);
    const productdb::Item& item = saved.items[2];
    EXPECT_EQ(item.name, "New grid");
    EXPECT_EQ(item.values[1], 50.0);
    EXPECT_FLOAT_EQ(static_cast<float>(item.values[7]), 1.5f);
    EXPECT_EQ(item.values[0], 33.0);
    EXPECT_EQ(item.values[5], 23.0);
    EXPECT_EQ(item.values[8], 1.0);
    EXPECT_EQ(item.values[29], productdb::kNotGiven);
}

// Each kind's save: the first failing check of the first failing line
// shows its message, nothing is written and the dialog stays open. A blank
// cell reads 0 in every row, the first as the later ones.
TEST_F(DatabaseDialogs, EachKindsSaveChecks)
{
    struct Case {
        const char* className;
        const char* resource;
        Kind kind;
        int reinforcement;
        const char* facing;
        int col, row;
        const char* typed;
        int message;
    };
    const Case cases[] = {
        {"CDatabaseGeogridOld", "IDD_DATABASE_GEOGRID_OLD", Kind::Geosynthetic, REINF_GEOGRID, "Blocks -- AASHTO 98", 4, 4, "0.5", 225},
        {"CDatabaseGeogridOld", "IDD_DATABASE_GEOGRID_OLD", Kind::Geosynthetic, REINF_GEOGRID, "Blocks -- AASHTO 98", 7, 2, "0.99", 228},
        {"CDatabaseGeogridRevised", "IDD_DATABASE_GEOGRID_REVISED", Kind::Geosynthetic, REINF_GEOGRID,
         "Blocks -- Revised Demo 82", 6, 3, "0.95", 227},
        {"CDatabaseGeogridPanels", "IDD_DATABASE_GEOGRID_PANELS", Kind::Geosynthetic, REINF_GEOTEXTILE,
         "Segmental Precast Panels", 8, 3, "1.2", 230},
        {"CDatabaseGeogridWrap", "IDD_DATABASE_GEOGRID_WRAP", Kind::Geosynthetic, REINF_GEOGRID, "Wrap Around", 3, 2, "", 223},
        {"CDatabaseGeogridWrap", "IDD_DATABASE_GEOGRID_WRAP", Kind::Geosynthetic, REINF_GEOGRID, "Wrap Around", 2, 4, "-2", 229},
        {"CDatabaseMetal", "IDD_DATABASE_METAL", Kind::Metal, REINF_METAL_STRIP, "Wrap Around", 3, 1, "5", 241},
        {"CDatabaseMetal", "IDD_DATABASE_METAL", Kind::Metal, REINF_METAL_MAT, "Full Height Panel", 4, 2, "", 243},
        {"CDatabaseMetal", "IDD_DATABASE_METAL", Kind::Metal, REINF_METAL_MAT, "Full Height Panel", 6, 3, "1.01", 247},
        {"CDatabaseNcma", "IDD_DATABASE_NCMA", Kind::Ncma, REINF_GEOGRID, "Blocks -- NCMA", 2, 2, "0", 229},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.className) + " message " + std::to_string(c.message));
        app.m_reinforcementKind = c.reinforcement;
        app.m_facingDatabaseName = c.facing;
        productdb::Table t = Numbered(c.kind, 4);
        for (auto& item : t.items)
            if (c.kind == Kind::Geosynthetic) item.values[8] = 0.9;
        const std::string path = UseFile(t, std::string("CASE_") + std::to_string(c.message) + ".INF");
        const std::string before = Bytes(path);
        S().ClearRecord();
        S().OnMessage(c.message, [](Driver& m) { m.Click(fw::IDOK); });
        const std::string question = "Save changes to CASE_" + std::to_string(c.message) + ".INF?";
        S().OnMessageBox(question, fw::IDNO);
        S().OnDialog(c.resource, [&](Driver& d) {
            d.TypeCell(kGrid, c.col, c.row, c.typed);
            d.LeaveCell(kGrid);
            d.Click(fw::IDOK);
            EXPECT_TRUE(d.IsOpen());
            d.Click(fw::IDCANCEL); // asks, No
        });
        EXPECT_EQ(Open(c.className, "DataBase"), fw::IDCANCEL);
        ASSERT_EQ(S().MessageTexts().size(), 2u);
        EXPECT_NE(S().MessageTexts()[0].find("data line #" + std::to_string(c.row)), std::string::npos)
            << S().MessageTexts()[0];
        EXPECT_EQ(S().MessageTexts()[1], question);
        EXPECT_EQ(Bytes(path), before);
    }
}

// Lines typed and not saved, and every way of leaving but SAVE and exit:
// Escape twice with a cell being typed over (the first puts that cell
// back), Enter in the line
// number (Cancel is the default button), the Cancel button (its Alt+C),
// the close box (Alt+F4). Each asks first: Cancel keeps the dialog open
// with the lines, No leaves the file as it was, Yes saves every line with
// the value still being typed. Unchanged, the dialog closes without a word.
TEST_F(DatabaseDialogs, EveryWayOfLeavingWithUnsavedLinesAsksFirst)
{
    enum class Way { Escape, EnterInLineNumber, CancelButton, CloseBox };
    struct Case {
        Way way;
        int answer;        // to "Save changes to SITE_STRIPS.INF?"
        int result;        // of the dialog
        std::size_t saved; // products in the file afterwards
    };
    const Case cases[] = {
        {Way::Escape, fw::IDCANCEL, fw::IDOK, 2},      // stays; then SAVE and exit
        {Way::Escape, fw::IDNO, fw::IDCANCEL, 1},
        {Way::Escape, fw::IDYES, fw::IDOK, 2},
        {Way::EnterInLineNumber, fw::IDNO, fw::IDCANCEL, 1},
        {Way::EnterInLineNumber, fw::IDYES, fw::IDOK, 2},
        {Way::CancelButton, fw::IDNO, fw::IDCANCEL, 1},
        {Way::CancelButton, fw::IDYES, fw::IDOK, 2},
        {Way::CloseBox, fw::IDNO, fw::IDCANCEL, 1},
        {Way::CloseBox, fw::IDYES, fw::IDOK, 2},
    };
    app.m_reinforcementKind = REINF_METAL_STRIP;
    app.m_facingDatabaseName = "Segmental Precast Panels";
    for (const Case& c : cases) {
        SCOPED_TRACE("way " + std::to_string(static_cast<int>(c.way)) + " answered " + std::to_string(c.answer));
        const std::string path = UseFile(Numbered(Kind::Metal, 1), "SITE_STRIPS.INF");
        S().ClearRecord();
        S().OnMessageBox("Save changes to SITE_STRIPS.INF?", c.answer);
        S().OnDialog("IDD_DATABASE_METAL", [&](Driver& d) {
            const char* strip[] = {"Ribbed strip 50 x 4", "450", "50", "0.55", "200", "0.85"};
            for (int col = 1; col <= 6; ++col) d.TypeCell(kGrid, col, 2, strip[col - 1]);
            switch (c.way) {
            case Way::Escape:
                // 0.9 typed over the 0.85: the first Escape puts the cell
                // back, as in a spreadsheet; the second is the dialog's Cancel.
                d.LeaveCell(kGrid);
                d.TypeCell(kGrid, 6, 2, "0.9");
                d.PressEscape();
                EXPECT_TRUE(d.IsOpen());
                EXPECT_EQ(Cell(d, 6, 2), "0.85");
                d.PressEscape();
                break;
            case Way::EnterInLineNumber:
                d.SetFocus(kLineNumber);
                d.PressEnter();
                break;
            case Way::CancelButton: d.Click(fw::IDCANCEL); break;
            case Way::CloseBox: d.Close(); break;
            }
            if (c.answer == fw::IDCANCEL) {
                EXPECT_TRUE(d.IsOpen());
                EXPECT_EQ(Cell(d, 1, 2), "Ribbed strip 50 x 4");
                EXPECT_EQ(Cell(d, 6, 2), "0.85");
                d.Click(fw::IDOK);
            }
        });
        EXPECT_EQ(Open("CDatabaseMetal", "DataBase"), c.result);
        EXPECT_EQ(S().MessageTexts(), std::vector<std::string>{"Save changes to SITE_STRIPS.INF?"});
        const productdb::Table saved = Saved(path, Kind::Metal);
        ASSERT_EQ(saved.items.size(), c.saved);
        if (c.saved == 2) {
            EXPECT_EQ(saved.items[1].name, "Ribbed strip 50 x 4");
            EXPECT_NEAR(saved.items[1].values[4], 0.85, 1e-6); // typed last, never left but with Escape
        }
    }

    // Nothing changed: Escape closes at once.
    UseFile(Numbered(Kind::Metal, 1), "SITE_STRIPS.INF");
    S().ClearRecord();
    S().OnDialog("IDD_DATABASE_METAL", [](Driver& d) { d.PressEscape(); });
    EXPECT_EQ(Open("CDatabaseMetal", "DataBase"), fw::IDCANCEL);
    EXPECT_TRUE(S().MessageTexts().empty());
}

// A cell holding text that is no number is refused naming its line; a
// name over 38 characters is refused by the save; the file stays.
TEST_F(DatabaseDialogs, CellsTheFileCannotCarryAreRefused)
{
    const std::string path = UseFile(Numbered(Kind::Geosynthetic, 2));
    const std::string before = Bytes(path);
    S().OnMessageBox("Enter a number for RFd of data line #2.", fw::IDOK);
    S().OnMessageBox("Save changes to TEST_GEOTEXTILE.INF?", fw::IDNO);
    S().OnAnyMessageBox(fw::IDOK);
    S().OnDialog("IDD_DATABASE_GEOGRID_WRAP", [](Driver& d) {
        d.TypeCell(kGrid, 3, 2, "two");
        d.LeaveCell(kGrid);
        d.Click(fw::IDOK);
        EXPECT_TRUE(d.IsOpen());
        d.TypeCell(kGrid, 3, 2, "2");
        d.TypeCell(kGrid, 1, 1, std::string(39, 'L'));
        d.LeaveCell(kGrid);
        d.Click(fw::IDOK);
        EXPECT_TRUE(d.IsOpen());
        d.Click(fw::IDCANCEL);
    });
    app.m_facingDatabaseName = "Wrap Around";
    EXPECT_EQ(Open("CDatabaseGeogridWrap", "DataBase"), fw::IDCANCEL);
    const std::vector<std::string> texts = S().MessageTexts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_NE(texts[1].find("Data line #1 cannot be saved"), std::string::npos) << texts[1];
    EXPECT_EQ(texts[2], "Save changes to TEST_GEOTEXTILE.INF?");
    EXPECT_EQ(Bytes(path), before);
}

// The curve buttons: in the edit mode the button opens the point table
// and what it hands back is saved; the click on the cell opens nothing. In
// the selection mode the click opens the table to look at.
TEST_F(DatabaseDialogs, CurveButtonsOpenThePointTables)
{
    const std::string path = UseFile(Numbered(Kind::Geosynthetic, 2));
    fw::DialogArgs seen;
    int opened = 0;
    StandIn("CCRu");
    fw::RegisterDialog("CCRu", [&](fw::DialogArgs& args) {
        ++opened;
        seen = args;
        args.Set("ratio1", 0.5);
        return fw::IDCANCEL;
    });
    S().OnDialog("IDD_DATABASE_GEOGRID_OLD", [](Driver& d) {
        d.PressCellButton(kGrid, 8, 2);
        d.Click(fw::IDOK);
    });
    EXPECT_EQ(Open("CDatabaseGeogridOld", "DataBase"), fw::IDOK);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(seen.Text("origin"), "DataBase");
    EXPECT_EQ(seen.Int("itemIndex"), 1);
    EXPECT_EQ(seen.Value("sigma1"), 2029.5);
    EXPECT_EQ(seen.Value("ratio5"), 2038.5);
    EXPECT_EQ(Saved(path, Kind::Geosynthetic).items[1].values[34], 0.5);

    S().OnDialog("IDD_DATABASE_GEOGRID_OLD", [](Driver& d) {
        d.PressCellButton(kGrid, 8, 1);
        d.Click(fw::IDCANCEL);
    });
    EXPECT_EQ(Open("CDatabaseGeogridOld", "Geogrid1"), fw::IDCANCEL);
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(seen.Text("origin"), "Geogrid1");
}

// Opening: a remembered file that is missing, malformed or of another kind
// is told to the user and never written; the missing-file dialog follows,
// and its cancel ends the database dialog at once with nothing changed.
TEST_F(DatabaseDialogs, RefusedFilesOfferTheMissingFileDialog)
{
    struct Case {
        const char* what;
        std::string bytes; // empty: no file
        const char* className;
        int reinforcement;
    };
    const std::string geosynthetic = productdb::Write(Numbered(Kind::Geosynthetic, 1), kSI).bytes;
    const Case cases[] = {
        {"missing", "", "CDatabaseGeogridOld", REINF_GEOGRID},
        {"count 150", "2001\r\n150\r\n", "CDatabaseGeogridOld", REINF_GEOGRID},
        {"cut short", geosynthetic.substr(0, 200), "CDatabaseGeogridOld", REINF_GEOGRID},
        {"geosynthetic file in the metal dialog", geosynthetic, "CDatabaseMetal", REINF_METAL_MAT},
        {"geosynthetic file in the NCMA dialog", geosynthetic, "CDatabaseNcma", REINF_GEOGRID},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        app.m_reinforcementKind = c.reinforcement;
        const std::string path = m_dir + "/REMEMBERED.INF";
        std::filesystem::remove(path);
        if (!c.bytes.empty()) {
            ASSERT_TRUE(fw::WriteTextFile(path, c.bytes));
        }
        app.m_databaseFilePath = path;
        app.m_lastDatabaseName = "Not available, yet";
        S().ClearRecord();
        S().OnAnyMessageBox(fw::IDOK);
        S().OnDialog("IDD_DATA_PROBLEM", [](Driver& d) {
            EXPECT_EQ(d.Text(CDataProblem::kLastDatabase), "Not available, yet");
            d.Click(fw::IDCANCEL);
        });
        EXPECT_EQ(Open(c.className, "DataBase"), fw::IDOK);
        ASSERT_EQ(S().MessageTexts().size(), 1u);
        EXPECT_NE(S().MessageTexts()[0].find(path), std::string::npos);
        EXPECT_EQ(app.m_databaseFilePath, path);
        EXPECT_EQ(app.m_lastDatabaseName, "Not available, yet");
        if (!c.bytes.empty()) {
            EXPECT_EQ(Bytes(path), c.bytes);
        }
    }
}

// Create File: the save dialog names the new file, which gets the
// placeholder record; the table shows "DummyLayer #1" and every later
// dialog opens that file without asking.
TEST_F(DatabaseDialogs, CreateFileWritesThePlaceholder)
{
    app.m_reinforcementKind = REINF_GEOGRID;
    const std::string path = m_dir + "/NEW_GEOGRID.INF";
    S().OnDialog("IDD_DATA_PROBLEM", [](Driver& d) {
        EXPECT_EQ(d.Text(CDataProblem::kMessage),
                  "File   *_GEOGRID.INF   need to be located or created.  Would you like to:");
        d.Click(CDataProblem::kCreateFile);
    });
    S().OnFileDialog(path);
    S().OnDialog("IDD_DATABASE_GEOGRID_PANELS", [&](Driver& d) {
        EXPECT_EQ(d.Text(kFileText), path);
        EXPECT_EQ(Cell(d, 1, 1), "DummyLayer #1");
        EXPECT_EQ(Cell(d, 8, 1), "0.900");
        d.Click(fw::IDCANCEL);
    });
    app.m_facingDatabaseName = "Full Height Panel";
    EXPECT_EQ(Open("CDatabaseGeogridPanels", "DataBase"), fw::IDCANCEL);
    EXPECT_EQ(app.m_databaseFilePath, path);
    EXPECT_EQ(app.m_lastDatabaseName, path);
    EXPECT_EQ(Saved(path, Kind::Geosynthetic).items.at(0).name, "DummyLayer #1");
    // The file dialog started in the data folder with the kind's pattern.
    bool asked = false;
    for (const fw::headless::Shown& shown : S().Record())
        if (shown.kind == fw::headless::ShownKind::FileDialog) {
            asked = true;
            EXPECT_EQ(shown.name, m_dir + "/*_GEOGRID.INF");
        }
    EXPECT_TRUE(asked);
}

// A save that cannot replace its file is told, the dialog stays open and
// the old file is whole.
TEST_F(DatabaseDialogs, FailedSaveLeavesTheOldFile)
{
    const std::string folder = m_dir + "/shared";
    std::filesystem::create_directory(folder);
    const std::string bytes = productdb::Write(Numbered(Kind::Metal, 2), kSI).bytes;
    ASSERT_TRUE(fw::WriteTextFile(folder + "/A_MATS.INF", bytes));
    app.m_databaseFilePath = folder + "/A_MATS.INF";
    app.m_reinforcementKind = REINF_METAL_MAT;
    S().OnMessageBox("Save changes to A_MATS.INF?", fw::IDNO);
    S().OnAnyMessageBox(fw::IDOK);
    S().OnDialog("IDD_DATABASE_METAL", [&](Driver& d) {
        // The folder goes away under the open dialog (a network share gone).
        std::filesystem::rename(folder, folder + ".moved");
        ASSERT_TRUE(fw::WriteTextFile(folder, "not a folder"));
        d.TypeCell(kGrid, 2, 1, "500");
        d.LeaveCell(kGrid);
        d.Click(fw::IDOK);
        EXPECT_TRUE(d.IsOpen());
        d.Click(fw::IDCANCEL);
    });
    EXPECT_EQ(Open("CDatabaseMetal", "DataBase"), fw::IDCANCEL);
    ASSERT_EQ(S().MessageTexts().size(), 2u);
    EXPECT_NE(S().MessageTexts()[0].find("cannot be saved"), std::string::npos);
    EXPECT_EQ(Bytes(folder + ".moved/A_MATS.INF"), bytes);
}

// Metal with a wrap-around facing: CRu shows "N/A", is neither checked nor
// copied; a copy to "OptStrip" writes the single-strip fields and type #1's
// name. Imperial values show in the display units.
TEST_F(DatabaseDialogs, MetalWrapAroundAndSingleStrip)
{
    app.m_reinforcementKind = REINF_METAL_STRIP;
    app.m_facingDatabaseName = "Wrap Around";
    app.m_unitSystem = UNITS_IMPERIAL;
    productdb::Table t = Numbered(Kind::Metal, 2);
    UseFile(t, "A_STRIPS.INF");
    const double cruBefore = app.m_metalConnCRu[0];
    S().OnDialog("IDD_DATABASE_METAL", [](Driver& d) {
        EXPECT_EQ(Cell(d, 6, -1000), "N/A");
        EXPECT_EQ(Cell(d, 6, 2), "N/A");
        EXPECT_EQ(Cell(d, 2, -994), "[ksi]");
        // Fy 451 MPa x 0.145032 = 65.409 ksi.
        EXPECT_EQ(Cell(d, 2, 2), "65.409");
        EXPECT_EQ(d.Text(kHint), "Click on numeral to replace data\nof single Metal Strip");
        d.ClickCell(kGrid, 0, 2);
    });
    EXPECT_EQ(Open("CDatabaseMetal", "OptStrip"), fw::IDOK);
    EXPECT_EQ(app.m_reinfProductName[0], "Product 2");
    EXPECT_NEAR(app.m_metalFyStrips, 451.0, 1e-9);
    EXPECT_NEAR(app.m_metalWidthBStrips, 51.0, 1e-9);
    EXPECT_EQ(app.m_metalConnCRu[0], cruBefore);
}

// A strip of 0.200 in² picked in Imperial units: the file holds 0.2 /
// 0.00155 = 129.03226 mm² (five decimals). Read in single precision it came
// back as 129.032257080078 mm², and the design cross-section area showed
// 0.199999998474121 in². The state now holds the file's number, the field
// shows "0.2", and OK with the field untouched keeps every bit of it.
TEST_F(DatabaseDialogs, APickedAreaShowsAtItsPrecisionAndKeepsItsValue)
{
    app.m_reinforcementKind = REINF_METAL_STRIP;
    app.m_facingDatabaseName = "Segmental Precast Panels";
    app.m_unitSystem = UNITS_IMPERIAL;
    const UnitFactors imperial = UnitFactorsFor(UNITS_IMPERIAL);
    productdb::Table t = Numbered(Kind::Metal, 1);
    t.items[0].values = {65.0, 2.0, 0.55, 0.2, 0.9};
    const std::string path = m_dir + "/A_STRIPS.INF";
    ASSERT_TRUE(fw::WriteTextFile(path, productdb::Write(t, imperial).bytes));
    ASSERT_NE(Bytes(path).find("      129.03226"), std::string::npos) << Bytes(path);
    app.m_databaseFilePath = path;
    S().OnDialog("IDD_DATABASE_METAL", [](Driver& d) {
        EXPECT_EQ(Cell(d, 5, 1), "0.200");
        d.ClickCell(kGrid, 0, 1);
    });
    ASSERT_EQ(Open("CDatabaseMetal", "OptStrip"), fw::IDOK);
    EXPECT_DOUBLE_EQ(app.m_metalAcStrips, 129.03226);
    const double picked = app.m_metalAcStrips;

    S().OnDialog("IDD_METAL_DESIGN_AREA", [](Driver& d) {
        EXPECT_EQ(d.Text(3201), "0.2");
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
    });
    CMetalDesignArea area;
    EXPECT_EQ(area.DoModal(), fw::IDOK);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(app.m_metalAcStrips), std::bit_cast<std::uint64_t>(picked));
    EXPECT_EQ(app.m_metalAc, picked);
}

// NCMA: choosing for type #3 writes its strength, factors and connection
// tables and replaces the facing's bulging tables.
TEST_F(DatabaseDialogs, NcmaChoiceWritesBulgingTables)
{
    app.m_reinforcementKind = REINF_GEOGRID;
    app.m_ncmaActive = 1;
    UseFile(Numbered(Kind::Ncma, 2), "A_NCMA.INF");
    S().OnDialog("IDD_DATABASE_NCMA", [](Driver& d) {
        EXPECT_EQ(d.Text(kHint), "Click on numeral to replace data\nof reinf. type #3");
        d.ClickCell(kGrid, 0, 1);
    });
    EXPECT_EQ(Open(DatabaseDialogFor(REINF_GEOGRID, 1, "Blocks -- NCMA").c_str(), "Ncma3"), fw::IDOK);
    EXPECT_EQ(app.m_geosynTult[2], 1000.5);
    EXPECT_EQ(app.m_geosynTultAnl[2], 1000.5);
    for (int p = 0; p < 5; ++p) {
        EXPECT_EQ(app.m_ncmaUltBlockWeight[2][p], 1004.5 + p);
        EXPECT_EQ(app.m_ncmaServConnStrength[2][p], 1019.5 + p);
        EXPECT_EQ(app.m_ncmaBulgUltNormalLoad[p], 1024.5 + p);
        EXPECT_EQ(app.m_ncmaBulgServShear[p], 1039.5 + p);
    }
}

// Locate: a file that is no database of the kind is refused and the
// missing-file dialog asks again; the file located next is read and
// remembered.
TEST_F(DatabaseDialogs, LocateRefusesABadFileAndAsksAgain)
{
    app.m_reinforcementKind = REINF_GEOGRID;
    const std::string bad = m_dir + "/NOTES_GEOGRID.INF";
    ASSERT_TRUE(fw::WriteTextFile(bad, "Shopping list\r\n"));
    productdb::Table t = Numbered(Kind::Geosynthetic, 1);
    const std::string good = m_dir + "/GOOD_GEOGRID.INF";
    ASSERT_TRUE(fw::WriteTextFile(good, productdb::Write(t, kSI).bytes));
    S().OnDialog("IDD_DATA_PROBLEM", [](Driver& d) { d.Click(fw::IDOK); });
    S().OnFileDialog(bad);
    S().OnMessageBox(productdb::CannotReadText(bad, {1, "the format code or item count is not a whole number"}), fw::IDOK);
    S().OnDialog("IDD_DATA_PROBLEM", [](Driver& d) { d.Click(fw::IDOK); });
    S().OnFileDialog(good);
    S().OnDialog("IDD_DATABASE_GEOGRID_OLD", [](Driver& d) {
        EXPECT_EQ(Cell(d, 1, 1), "Product 1");
        d.Click(fw::IDCANCEL);
    });
    EXPECT_EQ(Open("CDatabaseGeogridOld", "DataBase"), fw::IDCANCEL);
    EXPECT_EQ(app.m_databaseFilePath, good);
    EXPECT_EQ(app.m_lastDatabaseName, good);
    // Later dialogs of any kind open the remembered file without asking.
    S().OnDialog("IDD_DATABASE_GEOGRID_REVISED", [](Driver& d) { d.Click(fw::IDCANCEL); });
    EXPECT_EQ(Open("CDatabaseGeogridRevised", "DataBase"), fw::IDCANCEL);
    EXPECT_EQ(Bytes(bad), "Shopping list\r\n");
}

// Imperial: T-ult 1000 kN/m in the file shows 1000 x 68.519 = 68519.000
// under "[lb/ft]"; choosing stores 1000 kN/m again.
TEST_F(DatabaseDialogs, ImperialDisplayAndChoiceBackInSI)
{
    app.m_unitSystem = UNITS_IMPERIAL;
    app.m_reinforcementKind = REINF_GEOGRID;
    productdb::Table t = Numbered(Kind::Geosynthetic, 1);
    t.items[0].values[1] = 1000.0;
    UseFile(t, "A_GEOGRID.INF");
    S().OnDialog("IDD_DATABASE_GEOGRID_OLD", [](Driver& d) {
        EXPECT_EQ(Cell(d, 2, -994), "[lb/ft]");
        EXPECT_EQ(Cell(d, 3, -994), " ");
        EXPECT_EQ(Cell(d, 2, 1), "68519.000");
        d.ClickCell(kGrid, 0, 1);
    });
    EXPECT_EQ(Open("CDatabaseGeogridOld", "Geogrid5"), fw::IDOK);
    EXPECT_NEAR(app.m_geosynTult[4], 1000.0, 1e-9);
    EXPECT_NEAR(app.m_geosynTultAnl[4], 1000.0, 1e-9);
}

// Metal with a wrap-around facing in the edit mode: a line typed below the
// items shows "N/A" for CRu and is saved with the CRu 0.9 of a new slot;
// the items read keep their own.
TEST_F(DatabaseDialogs, MetalWrapAroundNewLineKeepsDefaultCRu)
{
    app.m_reinforcementKind = REINF_METAL_MAT;
    app.m_facingDatabaseName = "Wrap Around";
    productdb::Table t = Numbered(Kind::Metal, 1);
    t.items[0].values[4] = 0.7;
    const std::string path = UseFile(t, "A_MATS.INF");
    S().OnDialog("IDD_DATABASE_METAL", [](Driver& d) {
        const char* typed[] = {"New mat", "420", "300", "0.5", "120"};
        for (int c = 1; c <= 5; ++c) d.TypeCell(kGrid, c, 2, typed[c - 1]);
        d.LeaveCell(kGrid);
        EXPECT_EQ(Cell(d, 6, 2), "N/A");
        d.Click(fw::IDOK);
    });
    EXPECT_EQ(Open("CDatabaseMetal", "DataBase"), fw::IDOK);
    const productdb::Table saved = Saved(path, Kind::Metal);
    ASSERT_EQ(saved.items.size(), 2u);
    EXPECT_FLOAT_EQ(static_cast<float>(saved.items[0].values[4]), 0.7f);
    EXPECT_FLOAT_EQ(static_cast<float>(saved.items[1].values[4]), 0.9f);
    EXPECT_EQ(saved.items[1].values[1], 300.0);
}

// PRINT_TABLE: the page is headed by the caption with the facing, shows
// the products and carries the project's path at its foot.
TEST_F(DatabaseDialogs, PrintTableShowsCaptionProductsAndProject)
{
    fw::RecordingPrintService service;
    fw::ScopedPrintService scopedPrint{service};
    app.m_documentPath = "/home/eva/walls/north.ZIRk";
    app.m_facingDatabaseName = "Segmental Precast Panels";
    UseFile(Numbered(Kind::Geosynthetic, 2));
    S().OnDialog("IDD_DATABASE_GEOGRID_PANELS", [](Driver& d) {
        d.Click(kPrintTable);
        d.Click(fw::IDCANCEL);
    });
    EXPECT_EQ(Open("CDatabaseGeogridPanels", "DataBase"), fw::IDCANCEL);
    ASSERT_NE(service.LastJob(), nullptr);
    ASSERT_FALSE(service.LastJob()->pages.empty());
    const std::vector<std::string> texts = service.LastJob()->pages[0]->Texts();
    auto has = [&](auto pred) { return std::any_of(texts.begin(), texts.end(), pred); };
    EXPECT_TRUE(has([](const std::string& t) {
        return t.rfind(" Database for GEOTEXTILE  with  Segmental Precast Panels  on  ", 0) == 0;
    }));
    EXPECT_TRUE(has([](const std::string& t) { return t == "Product 2"; }));
    EXPECT_TRUE(has([](const std::string& t) { return t == "2001.500"; }));
    EXPECT_TRUE(has([](const std::string& t) { return t == "/home/eva/walls/north.ZIRk"; }));
}

// NCMA: the Vu' button of a product opens its service shear table against
// the weight of blocks; the points it hands back stay with the product.
TEST_F(DatabaseDialogs, NcmaTableButtonsOpenTheirTables)
{
    app.m_reinforcementKind = REINF_GEOGRID;
    app.m_ncmaActive = 1;
    const std::string path = UseFile(Numbered(Kind::Ncma, 2), "B_NCMA.INF");
    fw::DialogArgs seen;
    StandIn("CVup");
    fw::RegisterDialog("CVup", [&](fw::DialogArgs& args) {
        seen = args;
        args.Set("value3", 33.0);
        return fw::IDOK;
    });
    S().OnDialog("IDD_DATABASE_NCMA", [](Driver& d) {
        d.PressCellButton(kGrid, 9, 2);
        d.Click(fw::IDOK);
    });
    EXPECT_EQ(Open("CDatabaseNcma", "DataBase"), fw::IDOK);
    EXPECT_EQ(seen.Int("itemIndex"), 1);
    EXPECT_EQ(seen.Value("weight1"), 2034.5);
    EXPECT_EQ(seen.Value("value5"), 2043.5);
    const productdb::Table saved = Saved(path, Kind::Ncma);
    EXPECT_EQ(saved.items.at(1).values[41], 33.0);
    EXPECT_EQ(saved.items.at(0).values[41], 1041.5);
}

TEST(DatabaseDialogChoice, ByFacingAndKind)
{
    EXPECT_EQ(GeosyntheticDatabaseFor("Wrap Around"), "CDatabaseGeogridWrap");
    EXPECT_EQ(GeosyntheticDatabaseFor("Full Height Panel"), "CDatabaseGeogridPanels");
    EXPECT_EQ(GeosyntheticDatabaseFor("Segmental Precast Panels"), "CDatabaseGeogridPanels");
    EXPECT_EQ(GeosyntheticDatabaseFor("Blocks -- AASHTO 98"), "CDatabaseGeogridOld");
    EXPECT_EQ(GeosyntheticDatabaseFor("Blocks -- Revised Demo 82"), "CDatabaseGeogridRevised");
    EXPECT_EQ(GeosyntheticDatabaseFor(" "), "");
    EXPECT_EQ(DatabaseDialogFor(REINF_METAL_MAT, 1, "Wrap Around"), "CDatabaseMetal");
    EXPECT_EQ(DatabaseDialogFor(REINF_GEOTEXTILE, 1, "Wrap Around"), "CDatabaseNcma");
}

} // namespace
