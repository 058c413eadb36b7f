// The connection result screens and extended tables on the real widgets of
// the Qt backend (offscreen platform): no text is cut off, and a picture of
// each is kept in test-output/connection/screens_*.png for a person to
// look at.

#include "connection/CConnection.h"
#include "connection/CConnectionMetal.h"
#include "connection/CConnectionMetalA.h"
#include "connection/CConnectionMetalATable.h"
#include "connection/CConnectionMetalTable.h"
#include "connection/CConnectionTable.h"
#include "connection/CConnection_D_2020.h"
#include "connection/CConnectionsA.h"
#include "connection/CConnectionsATable.h"
#include "connection/CConnectionsATable_2020.h"
#include "connection/CConnectionsA_2020.h"

#include "framework/qt/QtSession.h"
#include "framework/ui/Dialog.h"
#include "state/CQzApp.h"
#include "support/TestEnv.h"
#include "faces/InstallButtonFaces.h"

#include <QDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using kolv::test::QtSession;

// Eight layers of a seismic wall with modular blocks; the lower layers
// carry more load, the bottom one fails its static strength check.
void Wall(CQzApp& a, int mode, int method, int kind)
{
    a.m_mode = mode;
    a.m_designMethod = method;
    a.m_reinforcementKind = kind;
    // Design and analysis fields get the same values here and below, so one wall serves the
    // screens of both modes.
    a.m_facingType = a.m_facingTypeAnl = FACING_MODULAR_BLOCKS;
    a.m_spacingOption = SPACING_EQUAL_SINGLE;
    a.m_seismicNotApplicable = 0;
    // The loop below fills exactly this many layers.
    a.m_layoutLayerCount = 8;
    a.m_rfConnGeosynStatic = 0.9;
    a.m_rfConnGeosynSeismic = 1.2;
    for (int i = 0; i < 8; ++i) {
        // Falls from 34 at the bottom to 9.5 in the top layer, so the divisions by it further down
        // never meet a zero.
        const double load = 34.0 - 3.5 * i;
        a.m_layoutElevation[i] = 0.3 + 0.6 * i;
        a.m_connForceDesign[i] = a.m_connForceAnalysis[i] = load;
        // Keeps to the ratio 0.9 stored in the next line: 34 / 0.9 = 37.78, and 0.9 of that gives
        // the connection force again.
        a.m_tmaxDesign[i] = a.m_tmaxAnalysis[i] = load / 0.9;
        a.m_connRatioDesign[i] = a.m_connRatioAnalysis[i] = 0.9;
        a.m_seisIntValueA[i] = a.m_tmaxDesignSeis[i] = load * 0.8;
        a.m_tmdAnalysis[i] = a.m_tmdDesign[i] = 4.0;
        // The static load plus the 4.0 set in the line before, so the seismic force is 38 at the
        // bottom and 13.5 at the top.
        a.m_connForceDesignSeis[i] = a.m_connForceAnalysisSeis[i] = load + 4.0;
        a.m_tTotalSeismicB[i] = load + 6.0;
        a.m_tmaxUnfactoredPass[i] = a.m_intTmaxNominal[i] = load * 0.7;
        // Filled for type index 0 only: CRu goes from 0.70 to 0.84 and CRs, below, from 0.05 to
        // 0.12.
        a.m_layerCRu[0][i] = a.m_layerCRuAnl[0][i] = 0.7 + 0.02 * i;
        a.m_layerCRs[0][i] = a.m_layerCRsAnl[0][i] = 0.05 + 0.01 * i;
        a.m_layerLtds[i] = 60.0 + 5.0 * i;
        a.m_layerRc[i] = 0.25;
        a.m_layerSh[i] = 0.75;
        a.m_connTcBreakStatic[i] = 50.0;
        a.m_connTcBreakSeismic[i] = 55.0;
        a.m_connTavailStatic[i] = 60.0;
        // The strengths 50 and 60 must match m_connTcBreakStatic and m_connTavailStatic above, or
        // a screen would show a ratio that its own columns contradict. Bottom layer: 50 / 34 =
        // 1.47 and 60 / 34 = 1.76; top layer: 50 / 9.5 = 5.26 and 60 / 9.5 = 6.32.
        a.m_connCdrBreakStatic[i] = 50.0 / load;
        a.m_connCdrTavailStatic[i] = 60.0 / load;
    }
    a.m_geosynTult[0] = a.m_geosynTultAnl[0] = 400.0;
}

// Defers the construction of T until the wall is in the app state, and sets m_openedFrom before
// the dialog runs. The rows pass 0 for the analysis screens and 1 or 2 for the design ones.
template <class T>
std::function<void()> Modal(int openedFrom)
{
    return [openedFrom] {
        T dlg;
        dlg.m_openedFrom = openedFrom;
        dlg.DoModal();
    };
}

// One screen to show: prepare writes the app state, then show builds the dialog from it and blocks
// until the hook ends it.
struct Row {
    // Names the PNG file as well as the trace, so it must differ between rows; the prefix keeps
    // these pictures apart from others in the same folder.
    const char* picture;
    std::function<void(CQzApp&)> prepare;
    std::function<void()> show;
};

// The mode given to Wall has to go with the screen class: those with an A after Connection,
// Connections or ConnectionMetal are shown in analysis, the others in design. The method and
// reinforcement kind vary to bring up different texts and columns.
std::vector<Row> Rows()
{
    return {
        {"screens_CConnection_navigator", [](CQzApp& a) { Wall(a, MODE_DESIGN, METHOD_AASHTO_2002, REINF_GEOGRID); },
         Modal<CConnection>(1)},
        {"screens_CConnection_layout_lrfd", [](CQzApp& a) { Wall(a, MODE_DESIGN, METHOD_AASHTO_2007, REINF_GEOGRID); },
         Modal<CConnection>(2)},
        {"screens_CConnectionTable", [](CQzApp& a) { Wall(a, MODE_DESIGN, METHOD_AASHTO_2002, REINF_GEOGRID); },
         Modal<CConnectionTable>(2)},
        // Strength data as CRult and CRcr, in feet: the pullout column reads N/A.
        {"screens_CConnection_crult_imperial",
         [](CQzApp& a) {
             // Wall comes first and the special settings follow, so that they are laid over a
             // complete wall.
             Wall(a, MODE_DESIGN, METHOD_AASHTO_2002, REINF_GEOGRID);
             a.m_useConnectionCRultCRcr = 1;
             // Wall leaves the units alone, so the rows that do not set them use what the reset
             // gives.
             a.m_unitSystem = UNITS_IMPERIAL;
         },
         Modal<CConnection>(1)},
        {"screens_CConnectionsA", [](CQzApp& a) { Wall(a, MODE_ANALYSIS, METHOD_AASHTO_2002, REINF_GEOGRID); },
         Modal<CConnectionsA>(0)},
        // NCMA: the Bulging button in the place of EQUATION, no empty heading.
        {"screens_CConnectionsA_ncma",
         [](CQzApp& a) {
             Wall(a, MODE_ANALYSIS, METHOD_NCMA_1997, REINF_GEOGRID);
             // Set beside the NCMA method, as Wall writes only the method and not this flag.
             a.m_ncmaActive = 1;
         },
         Modal<CConnectionsA>(0)},
        {"screens_CConnectionsATable", [](CQzApp& a) { Wall(a, MODE_ANALYSIS, METHOD_AASHTO_2007, REINF_GEOTEXTILE); },
         Modal<CConnectionsATable>(0)},
        {"screens_CConnectionsA_2020", [](CQzApp& a) { Wall(a, MODE_ANALYSIS, METHOD_AASHTO_2017, REINF_GEOGRID); },
         Modal<CConnectionsA_2020>(0)},
        {"screens_CConnectionsATable_2020",
         [](CQzApp& a) { Wall(a, MODE_ANALYSIS, METHOD_STIFFNESS_2020, REINF_GEOGRID); a.m_unitSystem = UNITS_IMPERIAL; },
         Modal<CConnectionsATable_2020>(0)},
        {"screens_CConnection_D_2020", [](CQzApp& a) { Wall(a, MODE_DESIGN, METHOD_AASHTO_2017, REINF_GEOGRID); },
         Modal<CConnection_D_2020>(2)},
        {"screens_CConnectionMetal", [](CQzApp& a) { Wall(a, MODE_DESIGN, METHOD_AASHTO_2002, REINF_METAL_STRIP); },
         Modal<CConnectionMetal>(1)},
        {"screens_CConnectionMetalA", [](CQzApp& a) { Wall(a, MODE_ANALYSIS, METHOD_AASHTO_2007, REINF_METAL_MAT); },
         Modal<CConnectionMetalA>(0)},
        {"screens_CConnectionMetalTable", [](CQzApp& a) { Wall(a, MODE_DESIGN, METHOD_AASHTO_2007, REINF_METAL_MAT); },
         Modal<CConnectionMetalTable>(2)},
        {"screens_CConnectionMetalATable", [](CQzApp& a) { Wall(a, MODE_ANALYSIS, METHOD_AASHTO_2002, REINF_METAL_STRIP); },
         Modal<CConnectionMetalATable>(0)},
    };
}

// Clears the shared app state on both sides of a test, so neither an earlier test nor the last row
// shown here can colour another result.
class ConnectionScreensOnQt : public ::testing::Test {
protected:
    void SetUp() override { ResetAppForTesting(); }
    void TearDown() override { ResetAppForTesting(); }
};

// Runs each row in its own session. The checks sit in a hook that the backend calls while the
// dialog is open, because show() does not return before the dialog has ended.
TEST_F(ConnectionScreensOnQt, EveryScreenShowsItsTextsWhole)
{
    const std::string folder = kolv::test::OutputDir() + "/connection";
    // Stops the test at once when the folder cannot be made, since no picture could then be saved.
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder)));
    for (const Row& r : Rows()) {
        SCOPED_TRACE(r.picture);
        // Needed per row: the CRult, NCMA and Imperial settings would otherwise stay on for the
        // screens after them.
        ResetAppForTesting();
        r.prepare(theApp());
        QtSession s;
        faces::InstallButtonFaces(s.Backend());
        int shown = 0;
        s.Backend().SetShowHook([&](QWidget& w, fw::Window* model) {
            // The window must be laid out before its texts are measured.
            kolv::test::ProcessEvents();
            auto* dlg = dynamic_cast<fw::Dialog*>(model);
            ++shown;
            // Adds a failure per text and goes on, so one run reports every cut text of every
            // screen.
            for (const std::string& fault : kolv::test::UnreadableTexts(w)) ADD_FAILURE() << fault;
            // Only the first window is kept, as the file name belongs to the screen itself.
            if (shown == 1) {
                EXPECT_TRUE(w.grab().save(QString::fromStdString(folder + "/" + r.picture + ".png")));
            }
            // Without this the modal loop would keep running and the test would hang.
            if (dlg) dlg->EndDialog(fw::IDCANCEL);
        });
        r.show();
        // Catches a screen that never opened, whose checks would otherwise pass by not running,
        // and one that opened a further window.
        EXPECT_EQ(shown, 1);
    }
}

} // namespace
