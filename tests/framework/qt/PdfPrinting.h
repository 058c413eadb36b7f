#pragma once
// Printing into a PDF file in place of a printer, and the PDF's text read
// back by pdftotext, for the tests that print on the Qt backend.

#include "framework/print/PrintService.h"
#include "framework/qt/QtPrint.h"
#include "framework/qt/QtSession.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QProcess>
#include <QPushButton>
#include <QString>

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace kolv::test {

// Prints what the program asks to print into a PDF file instead of on a printer.
class PdfInsteadOfPrinter final : public fw::PrintService {
public:
    explicit PdfInsteadOfPrinter(std::string path) : m_path(std::move(path)) {}
    bool DoPreparePrinting(fw::PrintInfo&) override { return true; }
    fw::PrintResult Print(fw::PrintableView& view, bool) override { return m_qt.PrintToPdf(view, m_path); }
    fw::PrintResult Preview(fw::PrintableView& view) override { return m_qt.Preview(view); }
    fw::PrintResult PrintToPdf(fw::PrintableView& view, const std::string& path) override { return m_qt.PrintToPdf(view, path); }
    bool PrintSetup() override { return true; }
    bool SelectPrinter(const std::string&) override { return true; }
    std::string LastError() const override { return m_qt.LastError(); }

private:
    std::string m_path;
    fw::qt::QtPrintService m_qt;
};

// The user at the print dialog: "Print to File (PDF)" chosen, the file
// named, Print pressed.
inline void PrintToPdfInDialog(QWidget& w, const std::string& pdf)
{
    ASSERT_NE(qobject_cast<QPrintDialog*>(&w), nullptr) << w.metaObject()->className();
    auto* printers = w.findChild<QComboBox*>(QStringLiteral("printers"));
    ASSERT_NE(printers, nullptr);
    const int pdfEntry = printers->findText(QStringLiteral("Print to File (PDF)"));
    ASSERT_GE(pdfEntry, 0);
    printers->setCurrentIndex(pdfEntry);
    auto* file = w.findChild<QLineEdit*>(QStringLiteral("filename"));
    ASSERT_NE(file, nullptr);
    ASSERT_TRUE(file->isEnabled());
    file->setText(QString::fromStdString(pdf));
    QPushButton* print = nullptr;
    for (QPushButton* b : w.findChildren<QPushButton*>())
        if (b->text().remove('&') == QStringLiteral("Print")) print = b;
    ASSERT_NE(print, nullptr);
    LeftClick(print);
}

// The text of a PDF laid out as printed; empty when it cannot be read.
inline std::string PdfText(const std::string& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QString::fromStdString(pdf), QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
    return p.readAllStandardOutput().toStdString();
}

} // namespace kolv::test
