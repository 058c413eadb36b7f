// The report view: its per-print values, header and footer on the
// recording DC, and a print driven as the user does it (selection dialog,
// Esc, nothing selected) onto the headless print service's pages.

#include "report/CQzView.h"
#include "report/ReportPrint.h"
#include "report/ReportRenderers.h"

#include "framework/core/Clock.h"
#include "framework/core/DateTime.h"
#include "PageTestSupport.h"
#include "ReportCases.h"
#include "framework/gfx/RecordingDC.h"
#include "framework/print/RecordingPrintService.h"
#include "support/ShownMessages.h"
#include "state/CQzApp.h"
#include "state/Codes.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace reporttest;

using fw::headless::Driver;
using fw::headless::Session;

// A DC of 1440 dpi: one device pixel per twip, so device x is the twip x
// and device y is minus the twip y.
const fw::RecordedItem* TextStartingWith(const fw::RecordingDC& dc, std::string_view start)
{
    for (const fw::RecordedItem& item : dc.Items())
        if (item.kind == fw::ItemKind::Text && item.text.starts_with(start)) return &item;
    return nullptr;
}

class ReportView : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAppForTesting();
        CQzApp& app = theApp();
        app.m_projectTitle = "Route 9 wall";
        app.m_mode = MODE_DESIGN;
        app.m_layoutLayerCount = 3;
        for (int i = 0; i < 3; ++i) {
            app.m_layoutElevation[i] = 0.5 + i;
            app.m_layoutLength[i] = 4.0;
            app.m_intRatioStatic[i] = 1.5 + i;
        }
    }
    void TearDown() override { ResetAppForTesting(); }
};

TEST_F(ReportView, HeaderAndFooterShowProductProjectClockPathAndPage)
{
    fw::ManualClock clock(fw::MakeLocalTime(2026, 12, 12, 19, 22, 45));
    fw::ScopedClock useClock(clock);
    CQzView view(theApp());
    view.m_currentPage = 1;
    view.m_pageCount = 9;
    auto dc = TwipsDC();
    view.PrintPageHeader(*dc);
    view.PrintPageFooter(*dc);

    const fw::RecordedItem* product = dc->FindText("KOLV -- Mechanically Stabilized Earth Walls");
    ASSERT_NE(product, nullptr);
    EXPECT_EQ(product->points[0], (fw::Point{600, 180}));
    ASSERT_NE(dc->FindText("Present Date/Time:  Sat Dec 12 19:22:45 2026"), nullptr);
    ASSERT_NE(dc->FindText("Not saved, yet"), nullptr);
    const fw::RecordedItem* page = dc->FindText("Page 1 of  9");
    ASSERT_NE(page, nullptr);
    EXPECT_NEAR(page->points[0].x + page->textWidth, 11100, 1.0);
    EXPECT_EQ(page->points[0].y, 14650);
    EXPECT_EQ(dc->Count(fw::ItemKind::Line), 9); // 4 rules in the header, 5 in the footer
    // The project title twice: right-aligned in the header, at 600 in the footer.
    int titles = 0;
    for (const auto& item : dc->Items())
        if (item.text == "Route 9 wall") ++titles;
    EXPECT_EQ(titles, 2);
    // The band of product text, 24 times over.
    const fw::RecordedItem* band = TextStartingWith(*dc, "Version KOLV+ Version KOLV+ ");
    ASSERT_NE(band, nullptr);
    EXPECT_EQ(band->text.size(), 24u * 14u);
}

TEST_F(ReportView, PageNumbersAllEndAtTheSameX)
{
    CQzView view(theApp());
    view.m_pageCount = 9;
    for (int p = 1; p <= 9; ++p) {
        view.m_currentPage = p;
        auto dc = TwipsDC();
        view.PrintPageFooter(*dc);
        const std::string text = "Page " + std::to_string(p) + " of  9";
        const fw::RecordedItem* page = dc->FindText(text);
        ASSERT_NE(page, nullptr) << text;
        EXPECT_NEAR(page->points[0].x + page->textWidth, 11100, 1.0) << text;
    }
}

TEST_F(ReportView, LongPathsAreShortenedToTheirHeadAndTail)
{
    const std::string path101 = "/" + std::string(95, 'a') + ".ZIRk";
    ASSERT_EQ(path101.size(), 101u);
    const std::string shown = report::ShortenedPath(path101);
    EXPECT_EQ(shown.size(), 98u);
    EXPECT_EQ(shown, path101.substr(0, 3) + "....." + path101.substr(11));
    const std::string path100 = path101.substr(1);
    EXPECT_EQ(report::ShortenedPath(path100), path100);

    theApp().m_documentPath = path101;
    CQzView view(theApp());
    auto dc = TwipsDC();
    view.PrintPageHeader(*dc);
    const fw::RecordedItem* item = dc->FindText(shown);
    ASSERT_NE(item, nullptr);
    EXPECT_NEAR(item->points[0].x + item->textWidth, 11100, 1.0);
}

TEST_F(ReportView, PerPrintValuesByUnitsModeAndMethod)
{
    CQzApp& app = theApp();
    CQzView view(app);
    view.PreparePrintValues();
    for (double f : {view.m_factorLength, view.m_factorPressure, view.m_factorLineLoad, view.m_factorForce,
                     view.m_factorUnitWeight, view.m_factorMillimetre, view.m_factorModulus, view.m_factorArea})
        EXPECT_EQ(f, 1.0);
    EXPECT_EQ(view.m_layerCount, 3);
    EXPECT_DOUBLE_EQ(view.m_layerElevation[2], 2.5);
    EXPECT_DOUBLE_EQ(view.m_layerLength[0], 4.0);
    EXPECT_DOUBLE_EQ(view.m_layerRatio[1], 2.5);
    EXPECT_EQ(view.m_layerRatio[3], 1.0); // beyond N: 1.0, not 0
    EXPECT_EQ(view.m_layerRatio[99], 1.0);
    EXPECT_EQ(view.m_layerElevation[3], 0.0);

    app.m_unitSystem = UNITS_IMPERIAL;
    app.m_mode = MODE_ANALYSIS;
    app.m_reinforcementKind = REINF_METAL_STRIP;
    app.m_metalLayerLengthAnl[0] = 5.0;
    app.m_designMethod = METHOD_AASHTO_2017;
    app.m_intRatioFactored[0] = 9.0; // metal strips keep the static ratio
    view.PreparePrintValues();
    EXPECT_EQ(view.m_factorLength, 3.28084);
    EXPECT_EQ(view.m_factorPressure, 20.8846);
    EXPECT_EQ(view.m_factorLineLoad, 68.519);
    EXPECT_EQ(view.m_factorForce, 224.8);
    EXPECT_EQ(view.m_factorUnitWeight, 6.365627);
    EXPECT_EQ(view.m_factorMillimetre, 0.03937);
    EXPECT_EQ(view.m_factorModulus, 0.145032);
    EXPECT_EQ(view.m_factorArea, 0.00155);
    EXPECT_DOUBLE_EQ(view.m_layerLength[0], 5.0 * 3.28084);
    EXPECT_DOUBLE_EQ(view.m_layerRatio[0], 1.5);
    app.m_reinforcementKind = REINF_GEOGRID;
    app.m_geoLayerLengthAnl[0] = 6.0;
    view.PreparePrintValues();
    EXPECT_DOUBLE_EQ(view.m_layerRatio[0], 9.0);
    EXPECT_DOUBLE_EQ(view.m_layerLength[0], 6.0 * 3.28084);
}

class ReportPrint : public ReportView {
protected:
    fw::RecordingPrintService service;
    fw::ScopedPrintService use{service};
};

// Pages of a renderer that this test installs: its kind's name at row 5.
void MarkPage(CQzView&, fw::DC& dc, fw::PrintInfo&, const report::PageSlot& slot)
{
    dc.TextOut(600, -1000, "page kind " + std::to_string(static_cast<int>(slot.kind)));
}

TEST_F(ReportPrint, OkPrintsThePlannedPagesEachWithHeaderFooterAndItsRenderer)
{
    theApp().m_globalRunDone = 1;
    Session::Current()->OnDialog("IDD_PRINT_SELECT", [](Driver& d) { d.Click(fw::IDOK); });
    report::SetPageRenderer(report::PageKind::Cover, &MarkPage);
    EXPECT_TRUE(report::PrintReport(theApp(), false));
    report::SetPageRenderer(report::PageKind::Cover, nullptr);

    const auto* job = service.LastJob();
    ASSERT_NE(job, nullptr);
    // DESIGN, 3 layers, static, every flag but barrier (rule B) and LRFD
    // (rule L under AASHTO 98): cover, data, reinforcement, facia,
    // geometry, summary, bearing, sliding/eccentricity, strength/pullout,
    // connection, global.
    ASSERT_EQ(job->pages.size(), 11u);
    EXPECT_EQ(job->maxPage, 11u);
    for (std::size_t i = 0; i < job->pages.size(); ++i) {
        const auto texts = job->pages[i]->Texts();
        const std::string page = "Page " + std::to_string(i + 1) + " of  11";
        EXPECT_NE(std::find(texts.begin(), texts.end(), page), texts.end()) << page;
    }
    EXPECT_NE(job->pages[0]->FindText("page kind 0"), nullptr);
    EXPECT_EQ(job->pages[1]->FindText("page kind 0"), nullptr);
}

TEST_F(ReportPrint, EscapePrintsTheEarlierFlagsAndNothingSelectedStartsNoJob)
{
    CQzApp& app = theApp();
    for (int& s : app.m_printSection) s = 0;
    app.m_printSection[PRINT_SECTION_COVER] = 1;
    Session::Current()->OnDialog("IDD_PRINT_SELECT", [](Driver& d) {
        d.Check(2423); // ticked, then Esc: not stored
        d.PressEscape();
    });
    EXPECT_TRUE(report::PrintReport(app, true));
    ASSERT_EQ(service.Jobs().size(), 1u);
    EXPECT_TRUE(service.LastJob()->preview);
    EXPECT_EQ(service.LastJob()->pages.size(), 1u);
    EXPECT_EQ(app.m_printSection[PRINT_SECTION_INPUT_SOILS], 0);

    // Every section unticked and OK: the message, no job and no preview.
    Session::Current()->OnDialog("IDD_PRINT_SELECT", [](Driver& d) {
        d.Check(2422, false);
        d.Click(fw::IDOK);
    });
    Session::Current()->OnMessageBox("Nothing selected to print.", fw::IDOK);
    int hidden = 0;
    report::ProjectWindowsSwitch windows{[&] { ++hidden; }, [&] { --hidden; }};
    EXPECT_FALSE(report::PrintReport(app, true, windows));
    EXPECT_EQ(service.Jobs().size(), 1u);
    EXPECT_EQ(hidden, 0);

    // The direct print says the same and prints nothing.
    Session::Current()->OnDialog("IDD_PRINT_SELECT", [](Driver& d) { d.Click(fw::IDOK); });
    Session::Current()->OnMessageBox("Nothing selected to print.", fw::IDOK);
    EXPECT_FALSE(report::PrintReportDirect(app, ""));
    EXPECT_EQ(service.Jobs().size(), 1u);
}

// The 100-layer DESIGN summary's global block continues on a page of its
// own: the job, the page range the printer dialog offers and the footers
// all count it.
TEST_F(ReportPrint, APageThatContinuesIsPrintedNumberedAndCounted)
{
    CQzApp& app = theApp();
    reporttest::TenLayerDesign(app);
    app.m_layoutLayerCount = 100;
    reporttest::FillLayerResults(app, 100);
    for (int& s : app.m_printSection) s = 0;
    app.m_printSection[PRINT_SECTION_SUMMARY_DESIGN] = app.m_printSection[PRINT_SECTION_GLOBAL] = 1;
    Session::Current()->OnDialog("IDD_PRINT_SELECT", [](Driver& d) { d.Click(fw::IDOK); });
    report::InstallReportRenderers();
    EXPECT_TRUE(report::PrintReport(app, false));

    const auto* job = service.LastJob();
    ASSERT_NE(job, nullptr);
    // The summary, its global block, the global page.
    ASSERT_EQ(job->pages.size(), 3u);
    EXPECT_EQ(job->maxPage, 3u);
    EXPECT_NE(job->pages[0]->FindText("REINFORCEMENT LAYOUT AND DESIGN CRITERIA"), nullptr);
    EXPECT_EQ(TextStartingWith(*job->pages[0], "GLOBAL/COMPOUND"), nullptr);
    EXPECT_NE(TextStartingWith(*job->pages[1], "GLOBAL/COMPOUND"), nullptr);
    EXPECT_NE(job->pages[1]->FindText("Page 2 of  3"), nullptr);
    EXPECT_NE(job->pages[2]->FindText("Page 3 of  3"), nullptr);
}

TEST_F(ReportPrint, DirectPrintGoesToTheNamedPrinter)
{
    // The command line names a printer: the job goes there; a name no
    // printer has prints nothing.
    service.printers = {"Office", "Plotter"};
    Session::Current()->OnDialog("IDD_PRINT_SELECT", [](Driver& d) { d.Click(fw::IDOK); });
    EXPECT_TRUE(report::PrintReportDirect(theApp(), "Plotter"));
    ASSERT_EQ(service.Jobs().size(), 1u);
    EXPECT_TRUE(service.LastJob()->direct);
    EXPECT_EQ(service.printer, "Plotter");

    EXPECT_FALSE(report::PrintReportDirect(theApp(), "Basement")); // no selection asked
    EXPECT_EQ(service.Jobs().size(), 1u);
    EXPECT_EQ(service.printer, "Plotter");
}

TEST_F(ReportPrint, PreviewHidesTheProjectWindowsAndShowsThemAfter)
{
    std::vector<std::string> calls;
    report::ProjectWindowsSwitch windows{[&] { calls.push_back("hide"); }, [&] { calls.push_back("show"); }};
    Session::Current()->OnDialog("IDD_PRINT_SELECT", [](Driver& d) { d.Click(fw::IDOK); });
    EXPECT_TRUE(report::PrintReport(theApp(), true, windows));
    EXPECT_EQ(calls, (std::vector<std::string>{"hide", "show"}));

    // A preview that fails still brings the windows back.
    calls.clear();
    service.failAtPage = 1;
    Session::Current()->OnDialog("IDD_PRINT_SELECT", [](Driver& d) { d.Click(fw::IDOK); });
    Session::Current()->AllowUnscripted();
    EXPECT_FALSE(report::PrintReport(theApp(), true, windows));
    EXPECT_EQ(calls, (std::vector<std::string>{"hide", "show"}));
}

} // namespace
