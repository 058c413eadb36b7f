/*
 * Runs print jobs from a small test view into recording targets and checks the callbacks, the
 * pages and the outcome. PrintJob::Run lets the view prepare, asks the factory for a target, then
 * calls OnPrepareDC and OnPrint for each page between OnBeginPrinting and OnEndPrinting.
 * TwoPageView logs these calls, while Factory leaves a raw pointer to the latest target in
 * Recorded, so a job must outlive the checks on its pages. The last two tests go through PrintView
 * and PreviewView instead, with a recording service installed for the scope.
 */
#include "framework/print/PrintJob.h"

#include "framework/print/PrintService.h"
#include "framework/print/PrintableView.h"
#include "framework/print/RecordingPrintService.h"
#include "framework/print/RecordingPrintTarget.h"

#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/Ids.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fw {
namespace {

// A report-like view: pages laid out in twips from the top-left corner of
// the printable area, one text per page.
class TwoPageView : public PrintableView {
public:
    unsigned pages = 2;
    bool setCount = true;
    unsigned continueUntil = 0; // with no count: ask for pages up to this one
    std::vector<std::string> calls;
    // This list and the next get one entry per page inside OnPrint, to show that what OnPrepareDC
    // set is still in force by then.
    std::vector<MapMode> modeInPrint;
    std::vector<Rect> rectInPrint;

    bool OnPreparePrinting(PrintInfo& info) override
    {
        calls.push_back("prepare");
        // The count goes into info before DoPreparePrinting, which brings up the printer dialog
        // unless the job is direct. A false result from it ends the run before OnBeginPrinting.
        if (setCount) info.SetMaxPage(pages);
        return DoPreparePrinting(info);
    }
    void OnBeginPrinting(DC&, PrintInfo&) override { calls.push_back("begin"); }
    void OnPrepareDC(DC& dc, PrintInfo& info) override
    {
        calls.push_back("dc" + std::to_string(info.m_nCurPage));
        dc.SetMapMode(MapMode::Twips);
    }
    void OnPrint(DC& dc, PrintInfo& info) override
    {
        calls.push_back("print" + std::to_string(info.m_nCurPage));
        modeInPrint.push_back(dc.GetMapMode());
        rectInPrint.push_back(info.m_rectDraw);
        // Negative y goes down the page in twips: 720 / 1440 in x 600 dpi puts the text at device
        // point (300, 300).
        dc.TextOut(720, -720, "Page " + std::to_string(info.m_nCurPage));
        // The view only ever sets this flag, so a run that stops after page 3 relies on it being
        // false again by the time that page is printed. With continueUntil at 0 the view asks for
        // nothing.
        if (info.m_nCurPage < continueUntil) info.m_bContinuePrinting = true;
    }
    void OnEndPrinting(DC&, PrintInfo&) override { calls.push_back("end"); }
    void OnEndPrintPreview(DC&, PrintInfo&) override { calls.push_back("endpreview"); }
    std::string PrintTitle() const override { return "Report"; }
};

struct Recorded {
    RecordingPrintTarget* target = nullptr;
    int made = 0;
};

// A failAt of 0 leaves the target working; any other number is passed to FailAtPage. The lambda
// holds rec by reference, so rec must outlive the job. A second job on the same rec replaces the
// pointer, and from then on the checks read the newer target.
PrintJob::TargetFactory Factory(Recorded& rec, int failAt = 0)
{
    return [&rec, failAt](const PrintInfo&) {
        auto t = std::make_unique<RecordingPrintTarget>();
        if (failAt) t->FailAtPage(failAt);
        rec.target = t.get();
        ++rec.made;
        return t;
    };
}

TEST(PrintJob, TwoPagesInTwipsOnLetterAt600Dpi)
{
    RecordingPrintService service; // answers the printer dialog
    ScopedPrintService scoped(service);
    TwoPageView view;
    Recorded rec;
    PrintJob job(view, Factory(rec));
    PrintInfo info;
    ASSERT_EQ(job.Run(info), PrintResult::Done) << job.Error();

    EXPECT_EQ(view.calls, (std::vector<std::string>{"prepare", "begin", "dc1", "print1", "dc2", "print2", "end"}));
    EXPECT_EQ(service.PrinterDialogsShown(), 1);
    ASSERT_EQ(rec.target->Pages().size(), 2u);
    EXPECT_TRUE(rec.target->Finished());
    EXPECT_EQ(rec.target->Title(), "Report");
    for (size_t k = 0; k < 2; ++k) {
        // The view's mapping holds while it prints, and the drawing
        // rectangle comes in its units: the printable 8 x 10.5 in.
        EXPECT_EQ(view.modeInPrint[k], MapMode::Twips);
        EXPECT_EQ(view.rectInPrint[k], (Rect{0, 0, 11520, -15120}));
        const RecordedItem* text = rec.target->Pages()[k]->FindText("Page " + std::to_string(k + 1));
        ASSERT_NE(text, nullptr) << "page " << k + 1;
        EXPECT_EQ(text->points.at(0), (Point{300, 300})); // half an inch at 600 dpi
    }
    EXPECT_EQ(info.PrintableTwips(), (Rect{0, 0, 11520, -15120}));
    EXPECT_EQ(info.m_metrics.PhysicalTwips(), (Size{12240, 15840}));
    rec.target->WriteSvgPages(kolv::test::OutputDir() + "/print-two-pages");
}

TEST(PrintJob, CancelledBeforeAnyPrinterIsOpened)
{
    RecordingPrintService service;
    service.cancelPrinterDialog = true;
    ScopedPrintService scoped(service);
    TwoPageView view;
    Recorded rec;
    PrintJob job(view, Factory(rec));
    PrintInfo info;
    EXPECT_EQ(job.Run(info), PrintResult::Cancelled);
    EXPECT_EQ(rec.made, 0);
    // OnEndPrinting is missing too: it pairs with OnBeginPrinting, which was not reached.
    EXPECT_EQ(view.calls, (std::vector<std::string>{"prepare"}));
}

TEST(PrintJob, PageRangeAndUnknownPageCounts)
{
    TwoPageView view;
    view.pages = 5;
    Recorded rec;
    PrintInfo info;
    info.m_bDirect = true; // no dialog to ask
    info.SetFromPage(2);
    info.SetToPage(3);
    PrintJob ranged(view, Factory(rec)); // owns the target the pages are read from
    ASSERT_EQ(ranged.Run(info), PrintResult::Done);
    ASSERT_EQ(rec.target->Pages().size(), 2u);
    // The recording is indexed by pages printed, not by page number, so index 0 holds page 2.
    EXPECT_NE(rec.target->Pages()[0]->FindText("Page 2"), nullptr);
    EXPECT_NE(rec.target->Pages()[1]->FindText("Page 3"), nullptr);

    // A view with nothing to print gives an empty document, not a failure.
    TwoPageView empty;
    empty.pages = 0;
    PrintInfo nothing;
    nothing.m_bDirect = true;
    PrintJob blank(empty, Factory(rec));
    ASSERT_EQ(blank.Run(nothing), PrintResult::Done);
    EXPECT_TRUE(rec.target->Pages().empty());
    EXPECT_TRUE(rec.target->Finished());

    // No page count: page 1 only, unless the view asks for more as it prints.
    TwoPageView open;
    open.setCount = false;
    PrintInfo once;
    once.m_bDirect = true;
    PrintJob single(open, Factory(rec));
    ASSERT_EQ(single.Run(once), PrintResult::Done);
    EXPECT_EQ(rec.target->Pages().size(), 1u);

    TwoPageView asking;
    asking.setCount = false;
    asking.continueUntil = 3;
    PrintInfo more;
    more.m_bDirect = true;
    PrintJob three(asking, Factory(rec));
    ASSERT_EQ(three.Run(more), PrintResult::Done);
    EXPECT_EQ(rec.target->Pages().size(), 3u);
}

TEST(PrintJob, PrinterFailureIsReportedAndTheDocumentDropped)
{
    TwoPageView view;
    Recorded rec;
    PrintJob job(view, Factory(rec, 2));
    PrintInfo info;
    info.m_bDirect = true;
    EXPECT_EQ(job.Run(info), PrintResult::Failed);
    EXPECT_NE(job.Error().find("Page 2"), std::string::npos) << job.Error();
    EXPECT_TRUE(rec.target->Aborted());
    EXPECT_FALSE(rec.target->Finished());
    EXPECT_EQ(view.calls.back(), "end"); // the view still cleans up

    // A factory may hand back no target; the run must then fail with an error text of its own.
    PrintJob none(view, [](const PrintInfo&) { return std::unique_ptr<PrintTarget>(); });
    EXPECT_EQ(none.Run(info), PrintResult::Failed);
    EXPECT_FALSE(none.Error().empty());
}

TEST(PrintService, RecordingServiceAnswersPrintPreviewAndPdf)
{
    RecordingPrintService service;
    ScopedPrintService scoped(service);
    TwoPageView view;

    EXPECT_EQ(PrintView(view), PrintResult::Done);
    EXPECT_EQ(PrintView(view, /*direct=*/true), PrintResult::Done);
    EXPECT_EQ(service.PrinterDialogsShown(), 1); // the direct print asks nothing
    EXPECT_EQ(PreviewView(view), PrintResult::Done);
    EXPECT_EQ(service.PrinterDialogsShown(), 1); // nor does the preview
    EXPECT_EQ(view.calls.back(), "endpreview");

    ASSERT_EQ(service.Jobs().size(), 3u);
    EXPECT_FALSE(service.Jobs()[0].direct);
    EXPECT_TRUE(service.Jobs()[1].direct);
    EXPECT_TRUE(service.Jobs()[2].preview);
    for (const auto& job : service.Jobs()) {
        EXPECT_EQ(job.pages.size(), 2u);
        EXPECT_EQ(job.title, "Report");
    }

    // A cancelled print is told, never left unsaid.
    auto& user = *headless::Session::Current();
    // The answer is registered before the print that brings the box up. The two spaces between the
    // sentences matter, since the text shown is compared exactly below.
    user.OnMessageBox("Printing was cancelled.  Nothing was printed.", IDOK);
    service.cancelPrinterDialog = true;
    EXPECT_EQ(PrintView(view), PrintResult::Cancelled);
    // The cancelled job is recorded as well, but without pages; the jobs before it had 2 each.
    EXPECT_TRUE(service.LastJob()->pages.empty());
    EXPECT_EQ(user.MessageTexts(), std::vector<std::string>{"Printing was cancelled.  Nothing was printed."});

    // The dialog is still set to cancel here, yet the result must be Failed with an error text,
    // not Cancelled.
    EXPECT_EQ(service.PrintToPdf(view, "/tmp/x.pdf"), PrintResult::Failed);
    EXPECT_FALSE(service.LastError().empty());
}

TEST(PrintService, PrinterStoppingMidwayIsAFailure)
{
    RecordingPrintService service;
    service.failAtPage = 2;
    ScopedPrintService scoped(service);
    TwoPageView view;
    // The user is told what failed.
    auto& user = *headless::Session::Current();
    // The message joins what became of the job, the page that failed and the cause. The same
    // string keys the scripted answer and is the one text expected, so a second box would fail the
    // test.
    const std::string told = "Nothing was printed.\n\nPage 2 could not be printed: The printer stopped at page 2";
    user.OnMessageBox(told, IDOK);
    EXPECT_EQ(PrintView(view, true), PrintResult::Failed);
    EXPECT_NE(service.LastError().find("Page 2"), std::string::npos);
    EXPECT_EQ(user.MessageTexts(), std::vector<std::string>{told});
}

} // namespace
} // namespace fw
