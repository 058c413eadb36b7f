// Printing through Qt: a two-page document to PDF (read back with
// pdftotext), the preview drawing pages on demand, and a print without a
// printer reported as a failure.

#include "framework/gfx/DC.h"
#include "framework/grid/Grid.h"
#include "framework/grid/GridPrintView.h"
#include "framework/ui/GridTableOutput.h"
#include "framework/print/PrintService.h"
#include "framework/print/PrintableView.h"
#include "framework/qt/QtPrint.h"
#include "framework/qt/QtSession.h"
#include "support/TestEnv.h"

#include <QDialog>
#include <QFile>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QComboBox>
#include <QRadioButton>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using kolv::test::QtSession;

// A report of two pages laid out in twips: a title, a line of results and
// the page number at the foot.
class TwoPageReport : public fw::PrintableView {
public:
    bool OnPreparePrinting(fw::PrintInfo& info) override
    {
        info.SetMaxPage(2);
        return DoPreparePrinting(info);
    }
    void OnPrepareDC(fw::DC& dc, fw::PrintInfo& info) override
    {
        dc.SetMapMode(fw::MapMode::Twips);
        prepared.push_back(info.m_nCurPage);
    }
    void OnPrint(fw::DC& dc, fw::PrintInfo& info) override
    {
        printed.push_back(info.m_nCurPage);
        dc.SelectFont(fw::Font{"Times New Roman", -240, fw::FW_BOLD});
        dc.TextOut(720, -720, info.m_nCurPage == 1 ? "EXTERNAL STABILITY" : "INTERNAL STABILITY");
        dc.SelectFont(fw::Font{"Times New Roman", -190});
        dc.TextOut(720, -1200, info.m_nCurPage == 1 ? "Fs sliding = 1.523" : "Tmax layer 3 = 12.40 kN/m");
        dc.TextOut(720, info.m_rectDraw.bottom + 400, "Page " + std::to_string(info.m_nCurPage));
        dc.MoveTo(720, -1300);
        dc.LineTo(6000, -1300);
        lastRect = info.m_rectDraw;
    }
    void OnEndPrintPreview(fw::DC&, fw::PrintInfo&) override { ++previewEnds; }
    std::string PrintTitle() const override { return "TEST WALL"; }

    std::vector<unsigned> prepared, printed;
    fw::Rect lastRect{};
    int previewEnds = 0;
};

std::string PdfText(const std::string& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QString::fromStdString(pdf), QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
    return p.readAllStandardOutput().toStdString();
}

int PdfPages(const std::string& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {QString::fromStdString(pdf)});
    if (!p.waitForFinished(60000)) return -1;
    const QString info = QString::fromUtf8(p.readAllStandardOutput());
    for (const QString& line : info.split('\n'))
        if (line.startsWith(QStringLiteral("Pages:"))) return line.mid(6).trimmed().toInt();
    return -1;
}

TEST(QtPrint, TwoPageDocumentPrintsToPdfWithItsPagesAndTexts)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
    QtSession s;
    TwoPageReport report;
    const std::string pdf = kolv::test::OutputDir() + "/qt_two_pages.pdf";
    std::filesystem::remove(pdf);
    ASSERT_EQ(fw::GetPrintService().PrintToPdf(report, pdf), fw::PrintResult::Done) << fw::GetPrintService().LastError();
    EXPECT_EQ(report.printed, (std::vector<unsigned>{1, 2}));
    EXPECT_EQ(PdfPages(pdf), 2);
    const std::string text = PdfText(pdf);
    // Pages are separated by form feeds; each holds its own texts, upright and in order.
    const std::size_t feed = text.find('\f');
    ASSERT_NE(feed, std::string::npos);
    const std::string first = text.substr(0, feed), second = text.substr(feed + 1);
    EXPECT_NE(first.find("EXTERNAL STABILITY"), std::string::npos);
    EXPECT_NE(first.find("Fs sliding = 1.523"), std::string::npos);
    EXPECT_NE(first.find("Page 1"), std::string::npos);
    EXPECT_LT(first.find("EXTERNAL STABILITY"), first.find("Fs sliding"));
    EXPECT_NE(second.find("INTERNAL STABILITY"), std::string::npos);
    EXPECT_NE(second.find("Tmax layer 3 = 12.40 kN/m"), std::string::npos);
    EXPECT_NE(second.find("Page 2"), std::string::npos);
    // Letter paper at 600 dpi with quarter-inch margins: 8 x 10.5 inches printable.
    EXPECT_EQ(report.lastRect, (fw::Rect{0, 0, 8 * 1440, -(10 * 1440 + 720)}));
}

TEST(QtPrint, PdfThatCannotBeWrittenFailsAndLeavesNoFile)
{
    QtSession s;
    TwoPageReport report;
    const std::string pdf = kolv::test::MakeTempDir("nopdf") + "/missing-folder/report.pdf";
    EXPECT_EQ(fw::GetPrintService().PrintToPdf(report, pdf), fw::PrintResult::Failed);
    EXPECT_NE(fw::GetPrintService().LastError().find("cannot be written"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(pdf));
}

TEST(QtPrint, PreviewDrawsEachPageWhenShownAndAgainOnZoom)
{
    QtSession s;
    TwoPageReport report;
    s.OnOtherWindow([&](QWidget& w) {
        auto* preview = dynamic_cast<fw::qt::PrintPreviewDialog*>(&w);
        ASSERT_NE(preview, nullptr);
        EXPECT_EQ(preview->PageCount(), 2u);
        EXPECT_EQ(preview->Rendered(), std::vector<unsigned>{1});
        const QImage first = preview->PageImage();
        // Letter at its size on a 96 dpi screen.
        EXPECT_EQ(first.size(), QSize(816, 1056));
        preview->ShowPage(2);
        preview->PrevPage();
        preview->ZoomIn();
        EXPECT_EQ(preview->Rendered(), (std::vector<unsigned>{1, 2, 1, 1}));
        EXPECT_EQ(preview->PageImage().size(), QSize(1632, 2112));
        // The title's ink: black pixels in the top inch-and-a-half of the page, left side.
        int ink = 0;
        for (int y = 96; y < 150; ++y)
            for (int x = 96; x < 400; ++x) ink += first.pixelColor(x, y).lightness() < 128;
        EXPECT_GT(ink, 100);
        static_cast<QDialog&>(w).accept();
    });
    EXPECT_EQ(fw::PreviewView(report), fw::PrintResult::Done);
    EXPECT_EQ(report.printed, (std::vector<unsigned>{1, 2, 1, 1}));
    EXPECT_EQ(report.previewEnds, 1);
    EXPECT_EQ(s.Shown(), std::vector<std::string>{"TEST WALL - Print Preview"});
}

// Print Setup chooses the printer and the page; it has no Print button
// and prints nothing. Without a printer it offers the PDF file.
TEST(QtPrint, PrintSetupChoosesPrinterPaperAndOrientation)
{
    QtSession s;
    fw::qt::QtPrintService service;
    s.OnOtherWindow([&](QWidget& w) {
        auto* setup = dynamic_cast<fw::qt::PrintSetupDialog*>(&w);
        ASSERT_NE(setup, nullptr);
        EXPECT_EQ(w.windowTitle(), "Print Setup");
        for (QPushButton* b : w.findChildren<QPushButton*>()) EXPECT_NE(b->text().remove('&'), "Print");
        EXPECT_GE(setup->PrinterBox()->findText(QStringLiteral("Print to File (PDF)")), 0);
        const QString folder = QString::fromStdString(kolv::test::OutputDir());
        EXPECT_TRUE(w.grab().save(folder + "/qt_print_setup.png"));
        setup->PaperBox()->setCurrentIndex(setup->PaperBox()->findText(QStringLiteral("A4")));
        kolv::test::LeftClickAt(setup->LandscapeButton(), 6, setup->LandscapeButton()->height() / 2);
        static_cast<QDialog&>(w).accept();
    });
    EXPECT_TRUE(service.PrintSetup());
    EXPECT_EQ(s.Shown(), std::vector<std::string>{"Print Setup"});
    // A4 turned: 297 x 210 mm, in inches.
    EXPECT_NEAR(service.pdfSetup.widthInches, 297 / 25.4, 0.01);
    EXPECT_NEAR(service.pdfSetup.heightInches, 210 / 25.4, 0.01);

    // Cancel changes nothing.
    s.OnOtherWindow([](QWidget& w) { static_cast<QDialog&>(w).reject(); });
    EXPECT_FALSE(service.PrintSetup());
    EXPECT_NEAR(service.pdfSetup.widthInches, 297 / 25.4, 0.01);
}

TEST(QtPrint, DirectPrintWithoutAPrinterIsAFailureNotASuccess)
{
    QtSession s;
    fw::qt::QtPrintService service;
    TwoPageReport report;
    // The offscreen test machine has no printer; a machine that has one would print.
    if (!QFile::exists(QStringLiteral("/run/cups/cups.sock")) && !QFile::exists(QStringLiteral("/var/run/cups/cups.sock"))) {
        EXPECT_EQ(service.Print(report, true), fw::PrintResult::Failed);
        EXPECT_EQ(service.LastError(),
                  "No printer is installed.  Use Print... and choose \"Print to File (PDF)\" to write the pages to a PDF file.");
        EXPECT_TRUE(report.printed.empty());
    }
}

// PRINT_TABLE of a table printed on 12/14/2026 at 11:35: the print
// dialog's "Print to File (PDF)" proposed "Pullout Results  on  12/14/2026
// at  11:35.pdf", a path into folders that do not exist, and the print
// failed as "not writable". The proposal is a plain file name now; the
// header printed on the page keeps the date as it is.
TEST(QtPrint, PrintToFileProposesAFileNameWithoutSlashes)
{
    QtSession s;
    fw::qt::QtPrintService service;
    fw::Grid grid;
    grid.SetMaxCols(2);
    grid.SetMaxRows(1);
    grid.SetPrintHeader(fw::GridTablePrintHeader("Pullout Results"));
    fw::GridPrintView table(grid, fw::PrintStamp{"12/14/2026", "11:35"});
    EXPECT_EQ(table.PrintTitle(), "Pullout Results  on  12/14/2026  at  11:35");

    std::string proposed;
    s.OnOtherWindow([&](QWidget& w) {
        auto* dialog = dynamic_cast<QPrintDialog*>(&w);
        ASSERT_NE(dialog, nullptr);
        proposed = dialog->printer()->docName().toStdString();
        dialog->reject();
    });
    EXPECT_EQ(service.Print(table, false), fw::PrintResult::Cancelled);
    EXPECT_EQ(proposed, "Pullout Results  on  12-14-2026  at  11-35");
}

} // namespace
