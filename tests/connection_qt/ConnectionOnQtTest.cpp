// The facing and connection dialogs on the real widgets of the Qt backend
// (offscreen platform): no text is cut off and no control lies outside its
// dialog. A picture of each is kept in test-output/connection/ for a person
// to look at.

#include "connection/CBlocks.h"
#include "connection/CCRu.h"
#include "connection/CCalculateCRuCRs.h"
#include "connection/CFaciaFullHeight.h"
#include "connection/CGeogridCRuCRs.h"
#include "connection/CGeogridCRultCRcr.h"
#include "connection/CGeogridCRultCRcr_2020.h"
#include "connection/CHingeHeight.h"
#include "connection/CT_ultconn.h"
#include "connection/CWarningCRuCRs.h"

#include "framework/grid/Grid.h"
#include "framework/qt/GridView.h"
#include "framework/qt/QtSession.h"
#include "PointTableRows.h"
#include "framework/ui/Dialog.h"
#include "state/CQzApp.h"
#include "support/TestEnv.h"
#include "faces/InstallButtonFaces.h"

#include <QAbstractButton>
#include <QDir>
#include <QImage>
#include <QMessageBox>
#include <QPixmap>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using kolv::test::QtSession;

// Puts connection dialogs on real widgets in two ways. The first test walks a table of rows: the
// shared app state is reset, the row's prepare fills it, and its show runs the dialog modally,
// while a hook called from inside that modal loop checks the window, saves it and ends it. State
// must be ready before show, because the dialog is built only then. The second test scripts mouse
// and keys in one product table and checks that a refused value keeps the dialog open until it is
// mended.
struct Row {
    // Serves as both trace label and file name stem, so two rows with one name would leave a
    // single picture.
    const char* picture;
    std::function<void(CQzApp&)> prepare;
    // Blocks until the hook ends the dialog, so the hook must be in place before this is called.
    std::function<void()> show;
};

// Hands back a closure, not a dialog, so that T is constructed after prepare has filled the app
// state.
template <class T>
std::function<void()> Modal()
{
    return [] {
        T dlg;
        dlg.DoModal();
    };
}

// For the tables whose curve the caller puts in the dialog's own members, not in the app state.
// They must be filled before DoModal.
template <class T>
std::function<void()> RatioTable(const char* origin)
{
    return [origin] {
        T dlg;
        dlg.m_origin = origin;
        // Three points are given, 0/0.4, 50/0.6 and 100/0.9. The last two rows hold 10000001 as
        // "not given" and carry the last ratio on.
        const double sigma[5] = {0, 50, 100, 10000001, 10000001};
        const double ratio[5] = {0.4, 0.6, 0.9, 0.9, 0.9};
        for (int k = 0; k < 5; ++k) {
            dlg.m_sigma[k] = sigma[k];
            dlg.m_ratio[k] = ratio[k];
        }
        dlg.DoModal();
    };
}

// The counterpart of RatioTable for tables of block weights, which take their caller in
// m_callerTag and their points in m_weight and m_value.
template <class T>
std::function<void()> WeightTable(const char* tag)
{
    return [tag] {
        T dlg;
        dlg.m_callerTag = tag;
        const double w[5] = {5, 10, 20, 10000001, 10000001};
        const double v[5] = {8, 12, 15, 0, 0};
        for (int k = 0; k < 5; ++k) {
            dlg.m_weight[k] = w[k];
            dlg.m_value[k] = v[k];
        }
        dlg.DoModal();
    };
}

// Fills the data of the CRu/CRs, CRult/CRcr and 2020 tables together, so one prepare serves all
// the rows that show them.
void Connection(CQzApp& a)
{
    a.m_mode = MODE_DESIGN;
    a.m_reinforcementKind = REINF_GEOGRID;
    // A last index, not a count: 2 means three types, matching the three product names below.
    a.m_connTableLastType = 2;
    a.m_reinfProductName[0] = "Uniaxial 5XT";
    a.m_reinfProductName[1] = "Uniaxial 8XT";
    a.m_reinfProductName[2] = "Uniaxial 10XT";
    const double cruS[5] = {10, 40, 80, 140, 10000001};
    const double cru[5] = {0.55, 0.68, 0.8, 0.86, 0.86};
    const double crsS[5] = {0, 30, 60, 120, 10000001};
    const double crs[5] = {0.3, 0.5, 0.7, 0.75, 0.75};
    // Only type index 0 gets curves. CRu shares its numbers with CRult, and CRs with CRcr.
    for (int k = 0; k < 5; ++k) {
        a.m_connCRuSigma[0][k] = a.m_connCRultSigma[0][k] = cruS[k];
        a.m_connCRuValue[0][k] = a.m_connCRultValue[0][k] = cru[k];
        a.m_connCRsSigma[0][k] = a.m_connCRcrSigma[0][k] = crsS[k];
        a.m_connCRsValue[0][k] = a.m_connCRcrValue[0][k] = crs[k];
        // The first index holds the load N of type t at t and its strength at 5 + t. Here all five
        // points are given: N runs 8, 20, 32, 44, 56 and the strength 20, 26, 32, 38, 44.
        a.m_connSigma2020[0][k] = 8.0 + 12.0 * k;
        a.m_connSigma2020[5][k] = 20.0 + 6.0 * k;
    }
    a.m_blockDepthWu = 0.3;
    // The strengths above end at 44, below this 70, so the ratios stay under 1: 44 / 70 is about
    // 0.63.
    for (int t = 0; t < 5; ++t) {
        a.m_geosynTult[t] = 70.0;
        a.m_geosynRFc[t] = 1.6;
    }
}

// Writes the results of a run by hand, so the hinge height dialog has eight layers to list without
// any calculation.
void HingeRun(CQzApp& a)
{
    a.m_mode = MODE_DESIGN;
    a.m_seismicNotApplicable = 0;
    a.m_facingType = FACING_MODULAR_BLOCKS;
    a.m_runBatter = 4.0;
    // Must agree with the bound of the loop below, which fills exactly these layers.
    a.m_layoutLayerCount = 8;
    for (int i = 0; i < 8; ++i) {
        a.m_layoutElevation[i] = 0.3 + 0.6 * i;
        // Elevation and depth add up to 5.1 in each layer, for example 0.3 + 4.8 at the bottom and
        // 4.5 + 0.6 at the top.
        a.m_hingeDepthDsn[i] = 4.8 - 0.6 * i;
        a.m_hingeHeightDsn[i] = 2.9;
        // Shows both outcomes of the limit: the four lower layers are held at 2.9 (the fourth has
        // depth 3.0), the upper four use their depths 2.4, 1.8, 1.2 and 0.6.
        a.m_hingeHeightUsedDsn[i] = std::min(2.9, 4.8 - 0.6 * i);
        // Needs the height used from the line before: 20 x 2.9 = 58 in the lower layers, 20 x 0.6
        // = 12 in the top one.
        a.m_hingeSigmaDsn[i] = 20.0 * a.m_hingeHeightUsedDsn[i];
        a.m_geoLayerType[i] = 1;
    }
}

// Some dialogs appear twice, with another design method or in Imperial units, since longer labels
// or other numbers may no longer fit.
std::vector<Row> Rows()
{
    // For dialogs shown on the state the reset leaves.
    auto none = [](CQzApp&) {};
    return {
        {"CBlocks", [](CQzApp& a) { a.m_mode = MODE_ANALYSIS; a.m_facingTypeAnl = FACING_MODULAR_BLOCKS; }, Modal<CBlocks>()},
        {"CBlocks_stiffness", [](CQzApp& a) { a.m_designMethod = METHOD_STIFFNESS_2020; a.m_unitSystem = UNITS_IMPERIAL; },
         Modal<CBlocks>()},
        {"CBlocksFull", [](CQzApp& a) { a.m_mode = MODE_DESIGN; }, Modal<CBlocksFull>()},
        {"CBlocksSegmental", [](CQzApp& a) { a.m_designMethod = METHOD_AASHTO_2017; }, Modal<CBlocksSegmental>()},
        {"CFaciaFullHeight", [](CQzApp& a) { a.m_fullHeightToTmax[2] = 0.85; a.m_fullHeightToTmax[4] = 0.7; },
         Modal<CFaciaFullHeight>()},
        {"CFaciaFullHeightA", [](CQzApp& a) { a.m_designMethod = METHOD_AASHTO_2017; }, Modal<CFaciaFullHeightA>()},
        {"CFaciaOtherFace", [](CQzApp& a) { for (int k = 0; k < 5; ++k) a.m_otherFacingToTmaxNearLoads[k] = 0.75 + 0.05 * k; },
         Modal<CFaciaOtherFace>()},
        {"CFaciaOtherFaceA", none, Modal<CFaciaOtherFaceA>()},
        {"CGeogridCRuCRs", Connection, Modal<CGeogridCRuCRs>()},
        {"CGeogridCRuCRs_imperial", [](CQzApp& a) { Connection(a); a.m_unitSystem = UNITS_IMPERIAL; }, Modal<CGeogridCRuCRs>()},
        {"CGeogridCRultCRcr", Connection, Modal<CGeogridCRultCRcr>()},
        {"CGeogridCRultCRcr_2020", Connection, Modal<CGeogridCRultCRcr_2020>()},
        {"CCalculateCRuCRs", none, Modal<CCalculateCRuCRs>()},
        {"CCalculateCRultCRcr", [](CQzApp& a) { a.m_designMethod = METHOD_AASHTO_2017; }, Modal<CCalculateCRultCRcr>()},
        {"CCRu", none, RatioTable<CCRu>("DataBase")},
        {"CCRs_view", none, RatioTable<CCRs>("Geogrid1")},
        {"CCRult", none, RatioTable<CCRult>("DataBase")},
        {"CCRcr", [](CQzApp& a) { a.m_unitSystem = UNITS_IMPERIAL; a.m_unitLabelVariant = 0; }, RatioTable<CCRcr>("DataBase")},
        {"CT_ultconn", none, WeightTable<CT_ultconn>("DataBase")},
        {"CT_conn3o4", none, WeightTable<CT_conn3o4>("Ncma1")},
        {"CVuu", none, WeightTable<CVuu>("DataBase")},
        {"CVup", [](CQzApp& a) { a.m_unitSystem = UNITS_IMPERIAL; }, WeightTable<CVup>("DataBase")},
        {"CWarningCRuCRs", [](CQzApp& a) { a.m_reinforcementKind = REINF_GEOGRID; }, [] {
             // Built here rather than by Modal because the warning's members must be set between
             // construction and DoModal.
             CWarningCRuCRs w;
             w.m_typeNumber = 3;
             w.m_tableKind = w.m_listKind = 1;
             w.m_ratioWording = 1;
             for (int k = 0; k < 5; ++k) {
                 w.m_sigmaFlags[k] = 0;
                 // Alternates 0, 1, 0, 1, 0, so flagged and unflagged points appear in one
                 // picture.
                 w.m_pointFlags[k] = k % 2;
             }
             w.DoModal();
         }},
        {"CHingeHeight", HingeRun, Modal<CHingeHeight>()},
    };
}

class ConnectionOnQt : public ::testing::Test {
protected:
    void SetUp() override { ResetAppForTesting(); }
    // The app state is shared by the whole process, so what a row or dialog left in it must not
    // reach the next test.
    void TearDown() override { ResetAppForTesting(); }
};

TEST_F(ConnectionOnQt, EveryDialogShowsItsTextsWhole)
{
    const std::string folder = kolv::test::OutputDir() + "/connection";
    // Saving a picture does not create missing folders.
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder)));
    for (const Row& r : Rows()) {
        SCOPED_TRACE(r.picture);
        // SetUp resets once per test, so without this each row would inherit the units, mode and
        // method of the row before.
        ResetAppForTesting();
        r.prepare(theApp());
        QtSession s;
        faces::InstallButtonFaces(s.Backend());
        int shown = 0;
        s.Backend().SetShowHook([&](QWidget& w, fw::Window* model) {
            // Lets pending layout and paint events run before texts are measured and the window is
            // grabbed.
            kolv::test::ProcessEvents();
            auto* dlg = dynamic_cast<fw::Dialog*>(model);
            ++shown;
            for (const std::string& fault : kolv::test::UnreadableTexts(w)) ADD_FAILURE() << fault;
            for (const std::string& fault : kolv::test::PointRowsHidden(w)) ADD_FAILURE() << fault;
            // A second window would overwrite the picture of the dialog under test.
            if (shown == 1) {
                EXPECT_TRUE(w.grab().save(QString::fromStdString(folder + "/" + r.picture + ".png")));
            }
            // Ends the modal loop from within; show() returns only after this.
            if (dlg) dlg->EndDialog(fw::IDCANCEL);
        });
        r.show();
        // Zero would mean that no check above ever ran; two, that the dialog brought up another
        // window.
        EXPECT_EQ(shown, 1);
    }
}

// The Tultconn table of a product in the database (weights 5, 10 and 20
// with the values 8, 12 and 15): x typed as the value of row 2, Enter
// (the user would move on to row 3), then OK. The message names row 2 as
// the cell is left and again at OK, the user is back on its cell, and 9
// typed replaces the x, not row 3's 15; the table stays open until it
// reads a number there.
TEST_F(ConnectionOnQt, AValueRefusedAtOkTakesTheNextKeys)
{
    QtSession s;
    // Each call answers one message box, and two are expected: one as the cell is left, one at OK.
    for (int told = 0; told < 2; ++told)
        s.OnMessageBox([](QMessageBox& box) { kolv::test::LeftClick(box.button(QMessageBox::Ok)); });
    CT_ultconn dlg;
    dlg.m_callerTag = "DataBase";
    const double w[5] = {5, 10, 20, 10000001, 10000001};
    const double v[5] = {8, 12, 15, 0, 0};
    for (int k = 0; k < 5; ++k) {
        dlg.m_weight[k] = w[k];
        dlg.m_value[k] = v[k];
    }
    // Only registered here; the script runs inside DoModal below, when the dialog of this name
    // opens.
    s.OnDialog("IDD_T_ULTCONN", [&](QWidget&, fw::Dialog& d) {
        kolv::test::ProcessEvents();
        auto* table = dynamic_cast<fw::qt::GridView*>(s.Backend().ControlWidget(d, CBlockWeightTable::kGrid));
        ASSERT_NE(table, nullptr);
        const fw::Grid& grid = table->Model();
        // The click takes row then column, while CellText below takes column then row.
        kolv::test::ClickTableCell(*table, 2, 2);
        kolv::test::TypeKeys("x");
        kolv::test::PressKey(kolv::test::FocusWidget(), Qt::Key_Return);
        kolv::test::LeftClick(s.Backend().ControlWidget(d, fw::IDOK));
        kolv::test::ProcessEvents();
        // The refusal at OK must leave the dialog running, or the keys below would have no table
        // to go to.
        ASSERT_FALSE(d.HasEnded());
        EXPECT_EQ(d.GetFocusId(), CBlockWeightTable::kGrid);
        QWidget* keys = kolv::test::FocusWidget();
        // While a cell is edited the focus may lie in a child of the table, so both cases count.
        EXPECT_TRUE(keys == table || table->isAncestorOf(keys));
        // Typed without a click first, which proves that the refusal itself put the keys in the
        // cell.
        kolv::test::TypeKeys("9");
        kolv::test::PressKey(kolv::test::FocusWidget(), Qt::Key_Return);
        kolv::test::ProcessEvents();
        // Typed text stays as typed, while the untouched row 3 keeps its two decimals.
        EXPECT_EQ(grid.CellText(2, 2), "9");
        EXPECT_EQ(grid.CellText(2, 3), "15.00");
        kolv::test::LeftClick(s.Backend().ControlWidget(d, fw::IDOK));
    });
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(s.Shown(), (std::vector<std::string>{"IDD_T_ULTCONN", "box: Enter a number for Tultconn in row #2.",
                                                   "box: Enter a number for Tultconn in row #2."}));
    // Index 1 is row 2 of the table.
    EXPECT_DOUBLE_EQ(dlg.m_value[1], 9.0);
    EXPECT_DOUBLE_EQ(dlg.m_value[2], 15.0);
}

} // namespace
