// Quantities and cost on the real widgets of the Qt backend (offscreen
// platform): the dialog readable with its costs typed, and the printout as
// a PDF whose text is read back. Both are kept in test-output/export/.

#include "export/quantities/CQuantities.h"
#include "export/quantities/QuantitiesFixture.h"

#include "framework/qt/PdfPrinting.h"
#include "framework/qt/QtSession.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/Ids.h"
#include "state/CQzApp.h"
#include "state/Codes.h"
#include "support/TestEnv.h"

#include <QImage>
#include <QStandardPaths>
#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// The geogrid layout (4.00 and 10.00 m2/m of types #1 and #2) with unit
// costs 2 and 12.5 and remarks kept from an earlier opening.
void Layout(CQzApp& a)
{
    kolv::test::GeogridLayout(a);
    a.m_quantityUnitCost[0] = "2";
    a.m_quantityUnitCost[1] = "12.5";
    a.m_quantityRemarks = "Phase 1, north wall";
}

class QuantitiesOnQt : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAppForTesting();
        Layout(theApp());
    }
    void TearDown() override { ResetAppForTesting(); }
};

TEST_F(QuantitiesOnQt, ReadableDialog)
{
    kolv::test::QtSession s;
    bool shown = false;
    s.OnDialog("IDD_QUANTITIES", [&](QWidget& w, fw::Dialog& d) {
        shown = true;
        EXPECT_EQ(d.GetDlgItemText(2222), "133.00");
        kolv::test::ReadableShot(w, kolv::test::OutputPicture("export", "quantities.png"));
        d.EndDialog(fw::IDCANCEL);
    });
    CQuantities dlg;
    dlg.DoModal();
    EXPECT_TRUE(shown);
}

// "&Print" with a PDF in place of the printer: the page reads as the
// table, the total 133.00 under its rule.
TEST_F(QuantitiesOnQt, PrintoutAsPdf)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
    const std::string pdf = kolv::test::OutputPicture("export", "quantities_printout.pdf");
    std::filesystem::remove(pdf);
    kolv::test::QtSession s;
    kolv::test::PdfInsteadOfPrinter printer(pdf);
    fw::ScopedPrintService scoped{printer};
    s.OnDialog("IDD_QUANTITIES", [&](QWidget&, fw::Dialog& d) {
        kolv::test::LeftClick(s.Backend().ControlWidget(d, 2209));
        d.EndDialog(fw::IDCANCEL);
    });
    CQuantities dlg;
    dlg.DoModal();
    ASSERT_TRUE(std::filesystem::exists(pdf));
    const std::string text = kolv::test::PdfText(pdf);
    for (const char* part : {"DESIGN mode : Quantities for 3 layers of Geogrid.", "Phase 1, north wall",
                             "Area of reinforcement", "per unit length of wall", "#2", "10.00", "12.5", "125.00",
                             "Total :", "133.00"})
        EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
}

} // namespace
