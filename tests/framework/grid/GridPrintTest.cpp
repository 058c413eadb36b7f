/*
 * Checks how a grid is printed: first how slash codes in header and footer texts expand into left
 * and centred lines, then whole print runs of a sheet. The fixture puts a recording print service
 * in place, and the pages of its last job are kept as recorded drawings. The tests look up texts
 * on those pages and compare positions, row ranges and page counts. Cancelled and failing prints
 * are judged by return value, error text and message boxes.
 */
#include "framework/grid/CSpread_7065.h"
#include "framework/grid/GridPrintView.h"
#include "framework/grid/ResultTableFixture.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/print/PrintJob.h"
#include "framework/print/RecordingPrintService.h"
#include "framework/print/RecordingPrintTarget.h"
#include "framework/ui/Ids.h"

#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <set>

namespace fw {

// GoogleTest finds this by argument-dependent lookup through PrintLine, which does not look into
// an unnamed namespace, so it has to stay outside the one below.
void PrintTo(const PrintLine& l, std::ostream* os) { *os << "{left \"" << l.left << "\", centre \"" << l.center << "\"}"; }

namespace {


const PrintStamp kStamp{"03/14/2026", "09:26"};

TEST(PrintCodes, ExpandedIntoLeftAndCentredLines)
{
    using L = std::vector<PrintLine>;
    // In these cases /n, /date and /time are codes where no name or path goes on after them:
    // "Results/n/date" holds two, "/home/nina/date/walls.kol" none. /c is taken even right before
    // a word. A closing /n adds no empty line.
    struct Case { const char* text; L lines; } cases[] = {
        // The result screens' header and footer.
        {"/cSummary of Design Layout Results  on  /date  at  /time/n", L{{"", "Summary of Design Layout Results  on  03/14/2026  at  09:26"}}},
        {"/cNot saved, yet", L{{"", "Not saved, yet"}}},
        // "/c" in mid-line centres the rest; the part before stays left.
        {" Database for GEOTEXTILE/c  on  /date/n", L{{" Database for GEOTEXTILE", "  on  03/14/2026"}}},
        {"/cResults/n/date", L{{"", "Results"}, {"03/14/2026", ""}}},
        {"Page /p of 3/n", L{{"Page 7 of 3", ""}}},
        {"a/nsecond", L{{"a/nsecond", ""}}}, // a name goes on: no line end
        // Paths keep their slashes: no code where a name goes on.
        {"/c/home/nina/date/walls.kol", L{{"", "/home/nina/date/walls.kol"}}},
        {"/c/n/time/p.kol", L{{"", "/n/time/p.kol"}}},
        {"", L{}},
    };
    for (const Case& c : cases) EXPECT_EQ(ExpandPrintCodes(c.text, kStamp, 7), c.lines) << c.text;
}

class GridPrint : public ::testing::Test {
protected:
    RecordingPrintService service;
    // Declared after service, so it is set up with a live service and is gone before that service
    // is destroyed.
    ScopedPrintService scoped{service};
    CSpread_7065 sheet;

    void Print(int layers)
    {
        kolv::test::FillResultTable(sheet, layers);
        sheet.SetPrintHeader("/cResults/n/date");
        sheet.SetPrintFooter("/cPage /p at /time");
        sheet.SetProp87(700);
        sheet.SetProp88(10);
        sheet.SetProp214(0);
        sheet.SetProp405(1);
        ASSERT_TRUE(sheet.PrintSheet(1, kStamp)) << sheet.LastError();
        ASSERT_NE(service.LastJob(), nullptr);
    }
    const std::vector<std::unique_ptr<RecordingDC>>& Pages() const { return service.LastJob()->pages; }
    static std::set<std::string> TextsOf(const RecordingDC& page)
    {
        auto t = page.Texts();
        return {t.begin(), t.end()};
    }
};

TEST_F(GridPrint, OnePageTableUnderHeaderAndAboveFooter)
{
    Print(5);
    ASSERT_EQ(Pages().size(), 1u);
    const RecordingDC& page = *Pages()[0];
    std::set<std::string> texts = TextsOf(page);
    for (const char* t : {"Results", "03/14/2026", "Page 1 at 09:26", "LAYER", "#", "Strength", "Tmax", "[kN/m]", "Layer 5", "11.50", "15.50"})
        EXPECT_TRUE(texts.count(t)) << t;

    // "/c" centres on the printable width (8 in at 600 dpi); the header
    // stands above the table and the footer below it.
    const RecordedItem* title = page.FindText("Results");
    const RecordedItem* footer = page.FindText("Page 1 at 09:26");
    const RecordedItem* head = page.FindText("Strength");
    const RecordedItem* last = page.FindText("Layer 5");
    ASSERT_TRUE(title && footer && head && last);
    // The printable width is 8 * 600 = 4800 px, so its middle is 2400.
    EXPECT_NEAR((title->rect.left + title->rect.right) / 2.0, 2400, 2);
    EXPECT_LT(title->rect.bottom, head->rect.top);
    EXPECT_LT(last->rect.bottom, footer->rect.top);
    EXPECT_LE(footer->rect.bottom, 6300);
    // The check boxes are drawn, ticked in odd rows: 5 boxes, 3 ticks.
    EXPECT_EQ(page.Count(ItemKind::Line), 3 * 2);
}

TEST_F(GridPrint, LongTablesRepeatTheHeaderRowsOnEveryPage)
{
    Print(100);
    ASSERT_GE(Pages().size(), 2u);
    EXPECT_EQ(service.LastJob()->maxPage, Pages().size());
    std::multiset<std::string> rowsSeen;
    for (size_t k = 0; k < Pages().size(); ++k) {
        std::set<std::string> texts = TextsOf(*Pages()[k]);
        const std::string n = std::to_string(k + 1);
        EXPECT_TRUE(texts.count("Results")) << "page " << n;
        EXPECT_TRUE(texts.count("Page " + n + " at 09:26")) << "page " << n;
        EXPECT_TRUE(texts.count("Strength") && texts.count("Tal") && texts.count("LAYER")) << "page " << n;
        // The trailing space and the letter case keep the heading LAYER out of the row count.
        for (const std::string& t : texts)
            if (t.rfind("Layer ", 0) == 0) rowsSeen.insert(t);
        Pages()[k]->WriteSvg(kolv::test::OutputDir() + "/grid-print-" + n + ".svg");
    }
    // Every row printed once, none lost at a page break.
    EXPECT_EQ(rowsSeen.size(), 100u);
    // The total alone would not notice one lost row made up for by a doubled one. With 100
    // distinct texts as well, no row is missing and none stands on two pages.
    EXPECT_EQ(std::set<std::string>(rowsSeen.begin(), rowsSeen.end()).size(), 100u);
    // Page 2 goes on where page 1 stopped.
    GridPrintView view(sheet.Grid(), kStamp);
    // The page split is read from a view, so the sheet is printed again through one held here, and
    // the view is asked after Run.
    PrintJob job(view, [](const PrintInfo&) { return std::make_unique<RecordingPrintTarget>(); });
    PrintInfo info;
    info.m_bDirect = true;
    ASSERT_EQ(job.Run(info), PrintResult::Done);
    EXPECT_EQ(view.PageCount(), int(Pages().size()));
    EXPECT_EQ(view.PageRows(1).first, 1);
    // PageRows gives the first and last row of a page, both inclusive and counted from 1, so the
    // pages join without gap or overlap.
    EXPECT_EQ(view.PageRows(2).first, view.PageRows(1).second + 1);
    EXPECT_EQ(view.PageRows(view.PageCount()).second, 100);
    EXPECT_NE(Pages()[1]->FindText("Layer " + std::to_string(view.PageRows(2).first)), nullptr);
}

TEST_F(GridPrint, WideTablesShrinkToThePageWidth)
{
    kolv::test::FillResultTable(sheet, 3);
    sheet.SetColWidth(1, 200); // far wider than 8 inches
    ASSERT_TRUE(sheet.PrintSheet(1, kStamp));
    const RecordingDC& page = *Pages()[0];
    for (const RecordedItem& item : page.Items()) {
        if (item.kind != ItemKind::Rectangle) continue;
        EXPECT_LE(item.rect.right, 4800) << "cell outside the page";
    }
}

TEST_F(GridPrint, CancelledAndFailedPrintsAreNotSuccesses)
{
    kolv::test::FillResultTable(sheet, 3);
    // Each is told to the user (by the print service).
    auto& user = *headless::Session::Current();
    // The answer has to be in place before printing, since both prints below put up a message box.
    user.OnAnyMessageBox(IDOK, headless::Times::Always);
    service.cancelPrinterDialog = true;
    EXPECT_FALSE(sheet.PrintSheet(1, kStamp));
    // With the dialog still cancelled the second print would not get as far as page 1, where its
    // failure is set.
    service.cancelPrinterDialog = false;
    service.failAtPage = 1;
    EXPECT_FALSE(sheet.PrintSheet(1, kStamp));
    EXPECT_FALSE(sheet.LastError().empty());
    EXPECT_EQ(user.MessageTexts().size(), 2u);
}

} // namespace
} // namespace fw
