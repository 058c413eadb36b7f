/*
 * Prints a PrintableView on a printer or into a PDF file, and previews it as images on the screen.
 * QtPrintService keeps one QPrinter, which the setup and print dialogs configure. For a print,
 * PrintJob gets a PaintedPrintTarget from a callback; a target takes BeginDoc, then StartPage and
 * EndPage in pairs, then EndDoc or Abort. Preview calls the view's begin and end hooks itself and
 * lets PrintPreviewDialog draw the pages between them. Sheet sizes travel as PageMetrics, from
 * which each QtDC here gets its DeviceInfo, and pdfSetup supplies the sheet where no printer does.
 */
#include "framework/qt/QtPrint.h"

#include "framework/core/Text.h"
#include "framework/print/PrintJob.h"
#include "framework/print/PrintableView.h"
#include "framework/qt/QtBackend.h"
#include "framework/qt/MnemonicButton.h"
#include "framework/qt/QtConvert.h"
#include "framework/ui/Backend.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace fw::qt {

namespace {

QPageLayout LayoutOf(const PageSetup& setup)
{
    const QPageSize size(QSizeF(setup.widthInches, setup.heightInches), QPageSize::Inch);
    // Margins go from inches to points: half an inch becomes 36.
    const QMarginsF margins(setup.marginLeft * 72.0, setup.marginTop * 72.0, setup.marginRight * 72.0, setup.marginBottom * 72.0);
    // The layout is marked portrait whatever the sheet's shape, because a turned sheet has to
    // arrive with its width and height already exchanged; a landscape mark would exchange them
    // again.
    return QPageLayout(size, QPageLayout::Portrait, margins, QPageLayout::Point);
}

// Runs the printer's dialog as the program's other dialogs run: the
// window that had the keyboard before takes it again.
int Exec(QDialog& dialog)
{
    // Under another backend the cast gives null and the dialog runs its own modal loop.
    if (auto* backend = dynamic_cast<QtBackend*>(&GetBackend())) return backend->ExecDialog(dialog);
    return dialog.exec();
}

constexpr unsigned kMaxPreviewPages = 1000; // a view that never says its last page

// "Print to File (PDF)" proposes the document's whole title as the file's
// name, in the folder the dialog starts in (that of the file printed last):
// Qt's own proposal takes what follows a dot of the title for an extension
// ("Geogrid wall, 5.5 m" -> "Geogrid wall, 5.pdf"), on some platforms none.
void ProposePdfName(QPrintDialog& dialog, const std::string& title)
{
    // Finds a field inside Qt's own dialog by its object name. A dialog that has no such field
    // keeps its own proposal.
    auto* file = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
    if (!file) return;
    const QString shown = file->text();
    // A trailing slash marks a folder, anything else a file in one: "/home/docs/" and
    // "/home/docs/old.pdf" both give "/home/docs". A lone "/" becomes empty and falls back to the
    // home folder below.
    QString folder = shown.endsWith('/') ? shown.chopped(1) : QFileInfo(shown).path();
    if (shown.isEmpty() || folder.isEmpty()) folder = QDir::homePath();
    file->setText(folder + '/' + ToQString(ProposedFileName(title, "pdf")));
}

} // namespace

// Measures the sheet and the part inside its margins, both in pixels at the given resolution. A
// sheet 8.5 inches wide with half-inch margins at 600 dpi has physicalWidth 5100, offsetX 300 and
// printableWidth 4500.
PageMetrics MetricsOf(const QPageLayout& layout, int dpi)
{
    const QRect full = layout.fullRectPixels(dpi);
    const QRect paint = layout.paintRectPixels(dpi);
    PageMetrics m;
    m.dpiX = m.dpiY = dpi;
    m.physicalWidth = full.width();
    m.physicalHeight = full.height();
    m.offsetX = paint.x();
    m.offsetY = paint.y();
    m.printableWidth = paint.width();
    m.printableHeight = paint.height();
    return m;
}

// The printable area becomes the device's width and height, so device point (0, 0) is the corner
// inside the margins and the sheet's own corner lies at minus the offset.
DeviceInfo DeviceInfoOf(const PageMetrics& m)
{
    DeviceInfo info;
    info.width = m.printableWidth;
    info.height = m.printableHeight;
    info.dpiX = m.dpiX;
    info.dpiY = m.dpiY;
    info.physicalWidth = m.physicalWidth;
    info.physicalHeight = m.physicalHeight;
    info.offsetX = m.offsetX;
    info.offsetY = m.offsetY;
    return info;
}

// --- PaintedPrintTarget --------------------------------------------------------

PaintedPrintTarget::PaintedPrintTarget(QPrinter& printer) : m_printer(&printer)
{
    // "Print to File (PDF)" of the printer dialog: the printer writes this file.
    if (printer.outputFormat() == QPrinter::PdfFormat) m_pdfPath = FromQString(printer.outputFileName());
    // Read once: the page DCs keep using these numbers even if the printer's layout is changed
    // later. The attribute DC below is built from them, so they have to come first.
    m_metrics = MetricsOf(printer.pageLayout(), printer.resolution());
    m_attribute = std::make_unique<QtDC>(nullptr, DeviceInfoOf(m_metrics));
}

PaintedPrintTarget::PaintedPrintTarget(const std::string& pdfPath, const PageSetup& setup) : m_pdfPath(pdfPath), m_setup(setup)
{
    // The horizontal resolution serves both axes, as MetricsOf takes a single value, and never
    // falls below 72.
    const int dpi = std::max(setup.dpiX, 72);
    m_metrics = MetricsOf(LayoutOf(setup), dpi);
    m_attribute = std::make_unique<QtDC>(nullptr, DeviceInfoOf(m_metrics));
}

PaintedPrintTarget::~PaintedPrintTarget()
{
    // A document still open here was neither finished nor aborted, so it is discarded and its PDF
    // removed.
    if (m_inDoc) Abort();
}

bool PaintedPrintTarget::BeginDoc(const std::string& title)
{
    // Error and page count start afresh, so that nothing from an earlier document on this target
    // shows in this one.
    m_error.clear();
    m_pages = 0;
    m_painter = std::make_unique<QPainter>();
    bool started;
    if (m_printer) {
        m_printer->setDocName(ToQString(title));
        started = m_painter->begin(m_printer);
    } else {
        m_pdf = std::make_unique<QPdfWriter>(ToQString(m_pdfPath));
        // The writer needs the resolution and the layout behind m_metrics; otherwise the page DCs
        // would draw in units of another size.
        m_pdf->setResolution(m_metrics.dpiX);
        m_pdf->setPageLayout(LayoutOf(m_setup));
        m_pdf->setTitle(ToQString(title));
        m_pdf->setCreator(QStringLiteral("KOLV"));
        started = m_painter->begin(m_pdf.get());
    }
    if (!started) {
        // m_pdfPath is also set when the printer itself writes a PDF, so the file is named in both
        // cases and the printer is blamed only for a real print.
        m_error = m_printer && m_pdfPath.empty() ? "the printer did not accept the document" : "the file " + m_pdfPath + " cannot be written";
        // The painter goes before the writer, because a QPainter must not outlive the device it
        // paints on.
        m_painter.reset();
        m_pdf.reset();
        return false;
    }
    m_inDoc = true;
    return true;
}

// Hands out a DC that the target owns; the pointer is good until EndPage or Abort.
DC* PaintedPrintTarget::StartPage()
{
    if (!m_inDoc) {
        m_error = "no document was started";
        return nullptr;
    }
    // Beginning the painter already opened the first page, so a new one is asked for only once a
    // page has been finished.
    if (m_pages > 0) {
        const bool next = m_printer ? m_printer->newPage() : m_pdf->newPage();
        if (!next) {
            m_error = "a new page could not be started";
            return nullptr;
        }
    }
    // Paired with the restore in EndPage, so that a pen, clip or transform left by one page does
    // not reach the next.
    m_painter->save();
    m_painter->setRenderHint(QPainter::TextAntialiasing);
    m_page = std::make_unique<QtDC>(m_painter.get(), DeviceInfoOf(m_metrics));
    return m_page.get();
}

bool PaintedPrintTarget::EndPage()
{
    if (!m_page) {
        m_error = "no page was started";
        return false;
    }
    // The page's DC draws with the painter, so it is dropped before the painter's state is put
    // back.
    m_page.reset();
    m_painter->restore();
    // Counted at the end of the page, which is how StartPage knows that the next one needs
    // newPage.
    ++m_pages;
    return true;
}

bool PaintedPrintTarget::EndDoc()
{
    if (!m_inDoc) return false;
    // Cleared before anything else: from here on Abort does nothing, so the destructor cannot
    // delete a finished PDF.
    m_inDoc = false;
    const bool ended = m_painter->end();
    m_painter.reset();
    m_pdf.reset(); // closes the file
    if (!ended) {
        m_error = m_pdfPath.empty() ? "the printer did not finish the document" : "the file " + m_pdfPath + " could not be written";
        if (!m_pdfPath.empty()) QFile::remove(ToQString(m_pdfPath));
        return false;
    }
    // The painter can end without an error and still leave nothing on disk; a file that does not
    // exist has size 0 as well.
    if (!m_pdfPath.empty() && QFile(ToQString(m_pdfPath)).size() <= 0) {
        m_error = "the file " + m_pdfPath + " could not be written";
        return false;
    }
    return true;
}

void PaintedPrintTarget::Abort()
{
    // Makes a second call, or one after EndDoc, do nothing.
    if (!m_inDoc) return;
    m_inDoc = false;
    m_page.reset();
    // The printer is told before the painter ends, since ending the painter would otherwise
    // complete the job.
    if (m_printer) m_printer->abort();
    if (m_painter && m_painter->isActive()) m_painter->end();
    m_painter.reset();
    m_pdf.reset();
    // A half-written PDF would look like a finished one.
    if (!m_pdfPath.empty()) QFile::remove(ToQString(m_pdfPath));
}

// --- PrintPreviewDialog --------------------------------------------------------

PrintPreviewDialog::PrintPreviewDialog(PrintableView& view, PrintInfo& info, QWidget* parent)
    : QDialog(parent), m_view(view), m_info(info)
{
    setWindowTitle(ToQString(info.m_docTitle) + " - Print Preview");
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    auto* print = new MnemonicButton(QStringLiteral("&Print..."), this);
    auto* next = new MnemonicButton(QStringLiteral("&Next Page"), this);
    auto* prev = new MnemonicButton(QStringLiteral("Pre&v Page"), this);
    auto* zoomIn = new MnemonicButton(QStringLiteral("Zoom &In"), this);
    auto* zoomOut = new MnemonicButton(QStringLiteral("Zoom &Out"), this);
    auto* close = new MnemonicButton(QStringLiteral("&Close"), this);
    m_pageLabel = new QLabel(this);
    for (QPushButton* b : {print, next, prev, zoomIn, zoomOut, close}) bar->addWidget(b);
    bar->addWidget(m_pageLabel, 1);
    layout->addLayout(bar);
    auto* scroll = new QScrollArea(this);
    m_canvas = new QLabel(scroll);
    m_canvas->setAlignment(Qt::AlignCenter);
    scroll->setWidget(m_canvas);
    scroll->setWidgetResizable(true);
    scroll->setBackgroundRole(QPalette::Dark);
    layout->addWidget(scroll, 1);
    connect(print, &QPushButton::clicked, this, [this] { RequestPrint(); });
    connect(next, &QPushButton::clicked, this, [this] { NextPage(); });
    connect(prev, &QPushButton::clicked, this, [this] { PrevPage(); });
    connect(zoomIn, &QPushButton::clicked, this, [this] { ZoomIn(); });
    connect(zoomOut, &QPushButton::clicked, this, [this] { ZoomOut(); });
    // Close and Print both accept the dialog, so the result code cannot tell them apart;
    // m_printRequested does.
    connect(close, &QPushButton::clicked, this, [this] { QDialog::accept(); });
    resize(900, 1000);
    // Comes before the first Render, which needs the count and shows "No pages" when it is 0.
    CountPages();
    m_page = m_info.GetFromPage();
    Render();
}

void PrintPreviewDialog::CountPages()
{
    if (m_info.GetMaxPage() != PrintInfo::kUnknownMaxPage) {
        const unsigned first = m_info.GetMinPage(), last = m_info.GetMaxPage();
        // Pages 2 to 5 make 4. The comparison keeps the unsigned subtraction from wrapping when
        // the last page lies before the first.
        m_pageCount = last >= first ? last - first + 1 : 0;
        return;
    }
    // A view without a page count says at each page whether another follows.
    m_pageCount = 0;
    for (unsigned page = m_info.GetMinPage(); page < kMaxPreviewPages; ++page) {
        // Drawn at a twentieth of the size and thrown away; the call is made so that the view's
        // hooks run and can say whether another page follows. With an unknown last page RenderPage
        // clears m_bContinuePrinting first, so the view has to set it again or the count ends at
        // this page.
        RenderPage(m_view, m_info, page, 0.05);
        ++m_pageCount;
        if (!m_info.m_bContinuePrinting) break;
    }
    // Three pages counted from page 1 set the last page to 3. With the last page known, later
    // calls of RenderPage start with m_bContinuePrinting on.
    m_info.SetMaxPage(m_info.GetMinPage() + m_pageCount - 1);
}

// Draws one page as the printer would get it, the whole sheet with its margins, into an image of
// the given scale. Also updates the caller's info: the current page, the continue flag and the
// drawing rectangle.
QImage PrintPreviewDialog::RenderPage(PrintableView& view, PrintInfo& info, unsigned page, double scale)
{
    const PageMetrics& m = info.m_metrics;
    // At least one pixel each way, since a QImage of size 0 is null and cannot be painted on.
    QImage image(std::max(1, static_cast<int>(std::lround(m.physicalWidth * scale))), std::max(1, static_cast<int>(std::lround(m.physicalHeight * scale))),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    // The view goes on drawing in the printer's device units and the painter shrinks them. With
    // the scale set first the offset shrinks too: 300 units at scale 0.16 put the printable corner
    // at pixel 48.
    painter.scale(scale, scale);
    painter.translate(m.offsetX, m.offsetY);
    QtDC dc(&painter, DeviceInfoOf(m));
    info.m_nCurPage = page;
    info.m_bContinuePrinting = info.GetMaxPage() != PrintInfo::kUnknownMaxPage;
    const Rect device = m.PrintableDevice();
    // Has to run before the conversions below, because the view may set its mapping here and
    // DPtoLP depends on it.
    view.OnPrepareDC(dc, info);
    const Point topLeft = dc.DPtoLP(Point{device.left, device.top});
    const Point bottomRight = dc.DPtoLP(Point{device.right, device.bottom});
    // The corners are converted one by one, so under a mapping whose y axis points up the bottom
    // is less than the top.
    info.m_rectDraw = Rect{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
    view.OnPrint(dc, info);
    // The painter must let go of the image before it is returned.
    painter.end();
    return image;
}

void PrintPreviewDialog::Render()
{
    if (m_pageCount == 0) {
        m_canvas->setText(QStringLiteral("No pages"));
        m_pageLabel->clear();
        return;
    }
    // At zoom 1 an inch of paper takes 96 pixels: at 600 dpi the scale is 0.16 and a sheet 5100
    // units wide becomes 816 pixels. The floor of 1 prevents a division by zero.
    const double scale = m_zoom * 96.0 / std::max(1, m_info.m_metrics.dpiX);
    m_image = RenderPage(m_view, m_info, m_page, scale);
    // Gains an entry with every drawing on the canvas, so zooming adds the same page again; the
    // counting pass is not recorded.
    m_rendered.push_back(m_page);
    m_canvas->setPixmap(QPixmap::fromImage(m_image));
    // The second number is that of the last page, not the number of pages: a range of 3 to 5
    // starts with "Page 3 of 5".
    m_pageLabel->setText(QStringLiteral("Page %1 of %2").arg(m_page).arg(m_info.GetMinPage() + m_pageCount - 1));
}

void PrintPreviewDialog::ShowPage(unsigned page)
{
    const unsigned first = m_info.GetMinPage(), last = first + m_pageCount - 1;
    // Requests outside the range are ignored, so Next Page on the last page leaves the display as
    // it is.
    if (m_pageCount == 0 || page < first || page > last) return;
    m_page = page;
    Render();
}

void PrintPreviewDialog::NextPage() { ShowPage(m_page + 1); }
void PrintPreviewDialog::PrevPage()
{
    // Keeps the unsigned number from going below 1; ShowPage still checks it against the first
    // page of the range.
    if (m_page > 1) ShowPage(m_page - 1);
}

void PrintPreviewDialog::ZoomIn()
{
    if (m_zoom >= 4.0) return;
    // Doubling and halving are exact in floating point, so zooming in and out again returns to the
    // same scale.
    m_zoom *= 2.0;
    Render();
}

void PrintPreviewDialog::ZoomOut()
{
    if (m_zoom <= 0.25) return;
    m_zoom /= 2.0;
    Render();
}

void PrintPreviewDialog::RequestPrint()
{
    // The dialog prints nothing itself: Preview reads this flag after the dialog has closed and
    // starts the print then.
    m_printRequested = true;
    QDialog::accept();
}

// --- PrintSetupDialog ------------------------------------------------------------

PrintSetupDialog::PrintSetupDialog(QPrinter& printer, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Print Setup"));
    auto* layout = new QVBoxLayout(this);

    auto* printerGroup = new QGroupBox(QStringLiteral("Printer"), this);
    auto* printerForm = new QFormLayout(printerGroup);
    m_printers = new QComboBox(printerGroup);
    const QStringList installed = QPrinterInfo::availablePrinterNames();
    m_printers->addItems(installed);
    // Has to stay the last entry, because the selection below and Apply recognise PDF output by
    // its position.
    m_printers->addItem(QString::fromLatin1(kPdfEntry));
    // A printer name that is not in the list gives -1 and so selects the first entry, which is the
    // PDF entry when no printer is installed.
    const int current = printer.outputFormat() == QPrinter::PdfFormat ? m_printers->count() - 1 : std::max(0, static_cast<int>(installed.indexOf(printer.printerName())));
    m_printers->setCurrentIndex(current);
    printerForm->addRow(QStringLiteral("&Name:"), m_printers);
    if (installed.isEmpty())
        printerForm->addRow(new QLabel(QStringLiteral("No printer is installed: pages are printed to a PDF file you name when you print."), printerGroup));
    layout->addWidget(printerGroup);

    auto* paperGroup = new QGroupBox(QStringLiteral("Paper"), this);
    auto* paperForm = new QFormLayout(paperGroup);
    m_paper = new QComboBox(paperGroup);
    // Each entry carries its Qt size id as data, from which Paper() rebuilds the size.
    for (QPageSize::PageSizeId id : {QPageSize::Letter, QPageSize::Legal, QPageSize::Ledger, QPageSize::A4, QPageSize::A3, QPageSize::A5})
        m_paper->addItem(QPageSize::name(id), static_cast<int>(id));
    const int paper = m_paper->findData(static_cast<int>(printer.pageLayout().pageSize().id()));
    // A sheet that is not in the list shows as the first entry, Letter, and accepting the dialog
    // then applies Letter.
    m_paper->setCurrentIndex(std::max(0, paper));
    paperForm->addRow(QStringLiteral("Si&ze:"), m_paper);
    layout->addWidget(paperGroup);

    auto* orientationGroup = new QGroupBox(QStringLiteral("Orientation"), this);
    auto* orientationRow = new QHBoxLayout(orientationGroup);
    m_portrait = new QRadioButton(QStringLiteral("P&ortrait"), orientationGroup);
    m_landscape = new QRadioButton(QStringLiteral("L&andscape"), orientationGroup);
    orientationRow->addWidget(m_portrait);
    orientationRow->addWidget(m_landscape);
    (printer.pageLayout().orientation() == QPageLayout::Landscape ? m_landscape : m_portrait)->setChecked(true);
    layout->addWidget(orientationGroup);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(std::max(420, sizeHint().width()), sizeHint().height());
}

QPageSize PrintSetupDialog::Paper() const { return QPageSize(static_cast<QPageSize::PageSizeId>(m_paper->currentData().toInt())); }

void PrintSetupDialog::Apply(QPrinter& printer) const
{
    if (m_printers->currentIndex() == m_printers->count() - 1) {
        printer.setOutputFormat(QPrinter::PdfFormat); // the file is named in the print dialog
    } else {
        printer.setOutputFormat(QPrinter::NativeFormat);
        printer.setPrinterName(m_printers->currentText());
    }
    printer.setPageSize(Paper());
    printer.setPageOrientation(m_landscape->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait);
}

// --- QtPrintService ------------------------------------------------------------

QtPrintService::QtPrintService() = default;
QtPrintService::~QtPrintService() = default;

QPrinter& QtPrintService::Printer()
{
    // Created on first use and then kept, so choices made in one dialog carry over to the next
    // dialog and the next job.
    if (!m_printer) m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_printer;
}

bool QtPrintService::SelectPrinter(const std::string& name)
{
    // An empty name keeps the current printer and counts as success.
    if (name.empty()) return true;
    const QPrinterInfo info = QPrinterInfo::printerInfo(ToQString(name));
    if (info.isNull()) {
        m_error = "There is no printer named \"" + name + "\".";
        return false;
    }
    Printer().setPrinterName(info.printerName());
    return true;
}

bool QtPrintService::DoPreparePrinting(PrintInfo& info)
{
    // The job and the proposed PDF are named after the document as a file
    // name (a date's slashes would make it a path); the print itself keeps
    // the title.
    std::string fileName = FileNameFromTitle(info.m_docTitle);
    if (fileName.empty()) fileName = "KOLV";
    Printer().setDocName(ToQString(fileName));
    QPrintDialog dialog(&Printer(), QApplication::activeWindow());
    ProposePdfName(dialog, fileName);
    // The dialog needs a number as its upper limit, so an unknown last page is offered as 9999;
    // the info itself still says unknown.
    const unsigned last = info.GetMaxPage() == PrintInfo::kUnknownMaxPage ? 9999 : info.GetMaxPage();
    dialog.setMinMax(static_cast<int>(info.GetMinPage()), static_cast<int>(last));
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    if (Exec(dialog) != QDialog::Accepted) return false;
    // The info's own range is replaced only when the user chose a range of pages.
    if (Printer().printRange() == QPrinter::PageRange) {
        // Qt reports 0 for a page that was not set: the first page is then raised to 1, while 0 is
        // passed on for the last.
        info.SetFromPage(static_cast<unsigned>(std::max(1, Printer().fromPage())));
        info.SetToPage(static_cast<unsigned>(std::max(0, Printer().toPage())));
    }
    return true;
}

PrintResult QtPrintService::Print(PrintableView& view, bool direct)
{
    PrintInfo info;
    info.m_bDirect = direct;
    Printer(); // the printer dialog configures this printer
    std::string noTarget;
    // Chooses the target from the printer's state at the time the job calls it. Returning null
    // means there is nowhere to print, with the reason left in noTarget, which outlives the job
    // because both live in this function.
    PrintJob job(view, [this, direct, &noTarget](const PrintInfo&) -> std::unique_ptr<PrintTarget> {
        QPrinter& printer = Printer();
        // The printer dialog's "Print to File (PDF)" writes the file the user
        // named there. A direct print never writes a file nobody named now.
        if (!direct && printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
            return std::make_unique<PaintedPrintTarget>(printer);
        // Reached by direct prints, and by others without a named PDF; only a valid printer in
        // native format will do.
        if (printer.isValid() && printer.outputFormat() == QPrinter::NativeFormat) return std::make_unique<PaintedPrintTarget>(printer);
        if (QPrinterInfo::availablePrinterNames().isEmpty())
            noTarget = direct ? "No printer is installed.  Use Print... and choose \"Print to File (PDF)\" to write the pages to a PDF file."
                              : "No printer is installed.  Choose \"Print to File (PDF)\" and a file name in the print dialog to write the pages to a PDF file.";
        else if (printer.outputFormat() == QPrinter::PdfFormat)
            noTarget = "The pages go to a PDF file (Print Setup): use Print... and name the file in the print dialog.";
        else
            noTarget = "The printer " + FromQString(printer.printerName()) + " is not available.";
        return nullptr;
    });
    const PrintResult result = job.Run(info);
    // The reason found by the callback is more telling than the job's own message, but it is used
    // only if no target came about.
    m_error = job.Target() == nullptr && !noTarget.empty() ? noTarget : job.Error();
    return result;
}

PrintResult QtPrintService::Preview(PrintableView& view)
{
    PrintInfo info;
    info.m_bPreview = true;
    info.m_docTitle = view.PrintTitle();
    if (!view.OnPreparePrinting(info)) {
        m_error.clear();
        return PrintResult::Cancelled;
    }
    // Shows the sheet of the selected printer if it can be used, otherwise the one kept for PDF
    // output, so a preview works with no printer installed.
    info.m_metrics = Printer().isValid() && Printer().outputFormat() == QPrinter::NativeFormat
                         ? MetricsOf(Printer().pageLayout(), Printer().resolution())
                         : PageMetrics::FromSetup(pdfSetup);
    info.m_rectDraw = info.m_metrics.PrintableDevice();
    // Has no painter, so the view can measure with it in its begin and end hooks but draws
    // nothing.
    QtDC attribute(nullptr, DeviceInfoOf(info.m_metrics));
    view.OnBeginPrinting(attribute, info);
    bool printAfter;
    {
        PrintPreviewDialog dialog(view, info, QApplication::activeWindow());
        dialog.setWindowModality(Qt::ApplicationModal);
        Exec(dialog);
        // Read while the dialog still exists. The dialog is destroyed at the end of this block, so
        // no page can be drawn once the end hooks below have run.
        printAfter = dialog.PrintRequested();
    }
    view.OnEndPrinting(attribute, info);
    view.OnEndPrintPreview(attribute, info);
    m_error.clear();
    // Print starts with a PrintInfo of its own, so the page range and count worked out for the
    // preview do not carry over.
    if (printAfter) return Print(view, false);
    return PrintResult::Done;
}

bool QtPrintService::PrintSetup()
{
    PrintSetupDialog dialog(Printer(), QApplication::activeWindow());
    if (Exec(dialog) != QDialog::Accepted) return false;
    dialog.Apply(Printer());
    // PDF output and a preview without a printer take the same sheet.
    const QSizeF inches = dialog.Paper().size(QPageSize::Inch);
    // Starts from a copy, so that the fields not set here keep their values.
    PageSetup setup = pdfSetup;
    setup.widthInches = inches.width();
    setup.heightInches = inches.height();
    // Width and height were written afresh above, so accepting landscape twice does not turn the
    // sheet back.
    pdfSetup = dialog.LandscapeButton()->isChecked() ? setup.Landscape() : setup;
    return true;
}

PrintResult QtPrintService::PrintToPdf(PrintableView& view, const std::string& path)
{
    PrintInfo info;
    info.m_bDirect = true; // no printer dialog for a file
    const PageSetup setup = pdfSetup;
    // Path and setup are captured by value, so the target gets the sheet as it was when this call
    // began. The shared QPrinter is not involved, and its settings stay as they are.
    PrintJob job(view, [path, setup](const PrintInfo&) { return std::make_unique<PaintedPrintTarget>(path, setup); });
    const PrintResult result = job.Run(info);
    m_error = job.Error();
    return result;
}

} // namespace fw::qt
