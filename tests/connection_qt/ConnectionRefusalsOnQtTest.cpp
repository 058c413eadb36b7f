// The connection dialogs' own checks on the real widgets of the Qt backend,
// with real keys: a refusal leaves the keys in what it names, and a value
// the curve cannot take is shown raised as soon as its cell is left.
// Pictures in test-output/connection/.

#include "connection/CBlocks.h"
#include "connection/CGeogridCRultCRcr.h"
#include "connection/CGeogridCRultCRcr_2020.h"

#include "framework/grid/Grid.h"
#include "framework/qt/GridView.h"
#include "framework/qt/QtSession.h"
#include "framework/qt/RefusedRead.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/Ids.h"
#include "state/CQzApp.h"
#include "support/TestEnv.h"
#include "faces/InstallButtonFaces.h"

#include <QAbstractButton>
#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kolv::test::FocusWidget;
using kolv::test::LeftClick;
using kolv::test::PressKeyAsKeyboard;
using kolv::test::ProcessEvents;
using kolv::test::QtSession;
using kolv::test::TypeKeys;
using D = CGeogridCRultCRcr_2020;

std::string Picture(const std::string& name) { return kolv::test::OutputPicture("connection", name); }

class ConnectionRefusalsOnQt : public ::testing::Test {
protected:
    void SetUp() override { ResetAppForTesting(); }
    void TearDown() override { ResetAppForTesting(); }

    // DESIGN, geogrid, two types with T-lot = T-ult = 100 kN/m, Wu 0.3 m.
    static CQzApp& TwoTypes()
    {
        CQzApp& app = theApp();
        app.m_mode = MODE_DESIGN;
        app.m_reinforcementKind = REINF_GEOGRID;
        app.m_blockDepthWu = 0.3;
        app.m_geoLastType = app.m_connTableLastType = 1;
        app.m_reinfProductName[0] = "Uniaxial 5XT";
        app.m_reinfProductName[1] = "Uniaxial 8XT";
        for (int t = 0; t < 5; ++t) {
            app.m_geosynTult[t] = 100.0;
            app.m_geosynRFc[t] = 2.0;
        }
        return app;
    }
    static fw::qt::GridView& Table(QtSession& s, fw::Dialog& d)
    {
        auto* table = dynamic_cast<fw::qt::GridView*>(s.Backend().ControlWidget(d, D::kGrid));
        EXPECT_NE(table, nullptr);
        return *table;
    }
};

// Type #2's third point holds Tult-conn 120 kN/m, above its T-lot of 100,
// while type #1 is shown. OK brings Error No.613 naming type #2, line 3;
// Enter answers it, and the dialog shows type #2 with the keys in that
// cell: 100 typed there replaces the 120, and OK then closes.
TEST_F(ConnectionRefusalsOnQt, Error613PutsTheKeysInTheCellItNames)
{
    CQzApp& app = TwoTypes();
    const double n[5] = {10, 20, 30, 10000001, 10000001};
    for (int t = 0; t < 2; ++t)
        for (int k = 0; k < 5; ++k) {
            app.m_connSigma2020[t][k] = n[k];
            app.m_connSigma2020[5 + t][k] = k < 2 ? 50.0 : 120.0;
        }
    for (int k = 0; k < 5; ++k) app.m_connSigma2020[5][k] = 50.0;
    QtSession s;
    faces::InstallButtonFaces(s.Backend());
    s.OnMessage(613, [](QWidget&, fw::Dialog&) { PressKeyAsKeyboard(FocusWidget(), Qt::Key_Return); });
    s.OnDialog("IDD_GEOGRID_CRultCRcr_2020", [&](QWidget& w, fw::Dialog& d) {
        ProcessEvents();
        fw::qt::GridView& table = Table(s, d);
        LeftClick(s.Backend().ControlWidget(d, fw::IDOK));
        ProcessEvents();
        ASSERT_FALSE(d.HasEnded());
        auto* second = qobject_cast<QAbstractButton*>(s.Backend().ControlWidget(d, D::kFirstType + 1));
        ASSERT_NE(second, nullptr);
        EXPECT_TRUE(second->isChecked());
        EXPECT_EQ(table.Model().CellText(1, -999), "Normal Load, N-2");
        EXPECT_EQ(d.GetFocusId(), D::kGrid);
        QWidget* keys = FocusWidget();
        EXPECT_TRUE(keys == &table || table.isAncestorOf(keys));
        EXPECT_EQ(table.currentRow(), table.TableRow(3));
        EXPECT_EQ(table.currentColumn(), 2);
        EXPECT_TRUE(w.grab().save(QString::fromStdString(Picture("crultcrcr_2020_refused_613.png"))));
        TypeKeys("100");
        PressKeyAsKeyboard(FocusWidget(), Qt::Key_Return);
        ProcessEvents();
        EXPECT_EQ(table.Model().CellText(2, 3), "100");
        LeftClick(s.Backend().ControlWidget(d, fw::IDOK));
        ProcessEvents();
    });
    CGeogridCRultCRcr_2020 dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(s.Shown(), (std::vector<std::string>{"IDD_GEOGRID_CRultCRcr_2020", "message 613"}));
    EXPECT_EQ(app.m_connSigma2020[6][2], 100.0);
    EXPECT_EQ(app.m_connSigma2020[5][2], 50.0);
}

// Points N 10, 40, 80, 120 kN/m with Tult-conn 33, 44, 66, 75 kN/m and
// T-lot 110: 30 typed as row 2's Tult-conn and Enter. The cell keeps 30,
// the line under the grid says it is taken as 33.00, and row 2's CRu reads
// 0.30 (33 / 110), the value the run takes, not 30 / 110 = 0.27. OK shows
// 33.00 in the cell and stays open; the next OK stores it.
TEST_F(ConnectionRefusalsOnQt, FallingTultConnIsNamedOnceItsCellIsLeft)
{
    CQzApp& app = TwoTypes();
    app.m_geosynTult[0] = 110.0;
    const double n[5] = {10, 40, 80, 120, 10000001}, t[5] = {33, 44, 66, 75, 75};
    for (int k = 0; k < 5; ++k) {
        app.m_connSigma2020[0][k] = n[k];
        app.m_connSigma2020[5][k] = t[k];
    }
    QtSession s;
    faces::InstallButtonFaces(s.Backend());
    s.OnDialog("IDD_GEOGRID_CRultCRcr_2020", [&](QWidget& w, fw::Dialog& d) {
        ProcessEvents();
        fw::qt::GridView& table = Table(s, d);
        kolv::test::ClickTableCell(table, 2, 2);
        TypeKeys("30");
        PressKeyAsKeyboard(FocusWidget(), Qt::Key_Return);
        ProcessEvents();
        EXPECT_EQ(table.Model().CellText(2, 2), "30");
        EXPECT_EQ(d.GetDlgItemText(2711), "0.30");
        auto* note = qobject_cast<QLabel*>(s.Backend().ControlWidget(d, D::kRaisedNote));
        ASSERT_NE(note, nullptr);
        EXPECT_TRUE(note->isVisible());
        EXPECT_EQ(note->text().toStdString(), "Tult-conn of row 2 is taken as 33.00: it may not fall as N grows.");
        for (const std::string& fault : kolv::test::UnreadableTexts(w)) ADD_FAILURE() << fault;
        EXPECT_TRUE(w.grab().save(QString::fromStdString(Picture("crultcrcr_2020_raised.png"))));
        LeftClick(s.Backend().ControlWidget(d, fw::IDOK));
        ProcessEvents();
        ASSERT_FALSE(d.HasEnded());
        EXPECT_EQ(table.Model().CellText(2, 2), "33.00");
        LeftClick(s.Backend().ControlWidget(d, fw::IDOK));
        ProcessEvents();
    });
    CGeogridCRultCRcr_2020 dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(app.m_connSigma2020[5][1], 33.0);
}

// AASHTO 2002's CRcr curve 0.40, 0.50, 0.60 at Sigma 10, 40, 90 kPa: 0.45
// typed as row 3's ratio and Enter. The cell keeps 0.45
// and the note line above the grids says it is taken as 0.50; OK shows it
// raised and stays open, the next OK stores the curve as shown.
TEST_F(ConnectionRefusalsOnQt, FallingRatioIsNamedOnceItsCellIsLeft)
{
    CQzApp& app = TwoTypes();
    const double sigma[5] = {10, 40, 90, 10000001, 10000001}, ratio[5] = {0.4, 0.5, 0.6, 0.6, 0.6};
    for (int k = 0; k < 5; ++k) {
        app.m_connCRcrSigma[0][k] = sigma[k];
        app.m_connCRcrValue[0][k] = ratio[k];
    }
    QtSession s;
    faces::InstallButtonFaces(s.Backend());
    s.OnDialog("IDD_GEOGRID_CRultCRcr", [&](QWidget& w, fw::Dialog& d) {
        ProcessEvents();
        auto* table = dynamic_cast<fw::qt::GridView*>(s.Backend().ControlWidget(d, CGeogridCRultCRcr::kSecondGrid));
        ASSERT_NE(table, nullptr);
        kolv::test::ClickTableCell(*table, 3, 2);
        TypeKeys("0.45");
        PressKeyAsKeyboard(FocusWidget(), Qt::Key_Return);
        ProcessEvents();
        EXPECT_EQ(table->Model().CellText(2, 3), "0.45");
        auto* note = qobject_cast<QLabel*>(s.Backend().ControlWidget(d, CGeogridCRultCRcr::kRaisedNote));
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(note->text().toStdString(), "CRcr of row 3 is taken as 0.50: it may not fall as Sigma grows.");
        for (const std::string& fault : kolv::test::UnreadableTexts(w)) ADD_FAILURE() << fault;
        EXPECT_TRUE(w.grab().save(QString::fromStdString(Picture("crultcrcr_raised.png"))));
        LeftClick(s.Backend().ControlWidget(d, fw::IDOK));
        ProcessEvents();
        ASSERT_FALSE(d.HasEnded());
        EXPECT_EQ(table->Model().CellText(2, 3), "0.50");
        LeftClick(s.Backend().ControlWidget(d, fw::IDOK));
        ProcessEvents();
    });
    CGeogridCRultCRcr dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(app.m_connCRcrValue[0][2], 0.5);
}

// Facing data: Wu 0.05 m typed and NEXT: Error No.114, and the keys are
// back in Wu, so that the 2 typed next replaces the 0.05; nothing stored.
TEST_F(ConnectionRefusalsOnQt, WuRefusedAtNextTakesTheNextKeys)
{
    theApp().m_blockDepthWu = 0.3;
    kolv::test::ExpectEachRefusalHolds(
        {{"Facing data: NEXT", "IDD_BLOCKS",
          [] {
              CBlocks dlg;
              dlg.DoModal();
          },
          1548, kolv::test::ClickOn(fw::IDOK), {{1683, "0.15"}}, {}, Picture("blocks_refused_wu.png"), {}, 1, {},
          [] { EXPECT_DOUBLE_EQ(theApp().m_blockDepthWu, 0.3); }, "0.05", "", 114}},
        [](QtSession& s) { faces::InstallButtonFaces(s.Backend()); });
}

} // namespace
