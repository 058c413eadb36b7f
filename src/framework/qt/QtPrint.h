#pragma once
// Printing with Qt: pages painted through the Qt DC onto a printer or a
// PDF file, the printer dialog, and a print preview that draws each page
// when it is shown (in any order, and again at every zoom).

#include "framework/print/PrintService.h"
#include "framework/print/PrintTarget.h"
#include "framework/qt/QtDC.h"

#include <QDialog>
#include <QImage>
#include <QPageSize>

#include <memory>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QRadioButton;
class QPagedPaintDevice;
class QPageLayout;
class QPainter;
class QPdfWriter;
class QPrinter;

namespace fw::qt {

// The page of a paged device at its resolution.
PageMetrics MetricsOf(const QPageLayout& layout, int dpi);
DeviceInfo DeviceInfoOf(const PageMetrics& m);

// Pages painted on a printer or a PDF writer. For PDF the file is written
// by EndDoc; an aborted or failed document leaves no file behind.
class PaintedPrintTarget final : public PrintTarget {
public:
    // Prints on a printer the caller keeps.
    explicit PaintedPrintTarget(QPrinter& printer);
    // Writes a PDF file with this page set-up.
    PaintedPrintTarget(const std::string& pdfPath, const PageSetup& setup);
    ~PaintedPrintTarget() override;

    PageMetrics Metrics() const override { return m_metrics; }
    bool BeginDoc(const std::string& title) override;
    DC& AttributeDC() override { return *m_attribute; }
    DC* StartPage() override;
    bool EndPage() override;
    bool EndDoc() override;
    void Abort() override;
    std::string LastError() const override { return m_error; }

private:
    QPrinter* m_printer = nullptr;
    std::unique_ptr<QPdfWriter> m_pdf;
    std::string m_pdfPath;
    PageSetup m_setup;
    PageMetrics m_metrics;
    std::unique_ptr<QPainter> m_painter;
    std::unique_ptr<QtDC> m_attribute;
    std::unique_ptr<QtDC> m_page;
    int m_pages = 0;
    bool m_inDoc = false;
    std::string m_error;
};

// The preview window of a printable view. Pages are drawn on demand at
// the zoom shown; the view's OnPrepareDC and OnPrint run for each.
class PrintPreviewDialog : public QDialog {
public:
    PrintPreviewDialog(PrintableView& view, PrintInfo& info, QWidget* parent);

    unsigned PageCount() const { return m_pageCount; }
    unsigned CurrentPage() const { return m_page; }
    void ShowPage(unsigned page);
    void NextPage();
    void PrevPage();
    void ZoomIn();
    void ZoomOut();
    double Zoom() const { return m_zoom; }
    const QImage& PageImage() const { return m_image; }
    // The pages drawn so far, in the order they were drawn.
    const std::vector<unsigned>& Rendered() const { return m_rendered; }
    // The user chose Print: the service prints once the preview is closed.
    bool PrintRequested() const { return m_printRequested; }
    void RequestPrint();

    // Draws one page of the view at `scale` screen pixels per device unit.
    static QImage RenderPage(PrintableView& view, PrintInfo& info, unsigned page, double scale);

private:
    void Render();
    void CountPages();
    PrintableView& m_view;
    PrintInfo& m_info;
    unsigned m_pageCount = 0;
    unsigned m_page = 1;
    double m_zoom = 1.0; // 1: the page at its size on a 96 dpi screen
    QImage m_image;
    QLabel* m_canvas;
    QLabel* m_pageLabel;
    std::vector<unsigned> m_rendered;
    bool m_printRequested = false;
};

// Print Setup: the printer (or a PDF file when there is none), the paper
// and its orientation for the prints that follow. It prints nothing and
// has no Print button.
class PrintSetupDialog : public QDialog {
public:
    // The printer offered first when the printer was printing to a file.
    static constexpr const char* kPdfEntry = "Print to File (PDF)";

    PrintSetupDialog(QPrinter& printer, QWidget* parent);
    QComboBox* PrinterBox() const { return m_printers; }
    QComboBox* PaperBox() const { return m_paper; }
    QRadioButton* PortraitButton() const { return m_portrait; }
    QRadioButton* LandscapeButton() const { return m_landscape; }
    QPageSize Paper() const;
    // Sets the printer as chosen (after OK).
    void Apply(QPrinter& printer) const;

private:
    QComboBox* m_printers;
    QComboBox* m_paper;
    QRadioButton* m_portrait;
    QRadioButton* m_landscape;
};

class QtPrintService final : public PrintService {
public:
    QtPrintService();
    ~QtPrintService() override;

    // The sheet of PDF output and of a preview without a printer.
    PageSetup pdfSetup = PageSetup::Letter();

    bool DoPreparePrinting(PrintInfo& info) override;
    PrintResult Print(PrintableView& view, bool direct) override;
    PrintResult Preview(PrintableView& view) override;
    PrintResult PrintToPdf(PrintableView& view, const std::string& path) override;
    bool PrintSetup() override;
    bool SelectPrinter(const std::string& name) override;
    std::string LastError() const override { return m_error; }

private:
    QPrinter& Printer();
    std::unique_ptr<QPrinter> m_printer;
    std::string m_error;
};

} // namespace fw::qt
