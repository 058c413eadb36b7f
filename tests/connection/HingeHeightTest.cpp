// The hinge height table: what each row shows from the run's arrays, the
// "N/A" rules, the notes, and the printed header.

#include "connection/CHingeHeight.h"

#include "framework/headless/Driver.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/print/PrintService.h"
#include "framework/print/RecordingPrintService.h"
#include "framework/ui/Control.h"
#include "framework/ui/Ids.h"
#include "state/CQzApp.h"

#include <gtest/gtest.h>

namespace {

using fw::headless::Driver;
fw::headless::Session& S() { return *fw::headless::Session::Current(); }

CQzApp& SeismicDesignRun()
{
    CQzApp& app = theApp();
    app.m_mode = MODE_DESIGN;
    app.m_designMethod = METHOD_AASHTO_2002;
    app.m_facingType = FACING_MODULAR_BLOCKS;
    app.m_seismicNotApplicable = 0;
    app.m_spacingOption = 2; // types by layer
    app.m_runBatter = 5.0;
    app.m_layoutLayerCount = 2;
    app.m_layoutElevation[0] = 0.4;
    app.m_layoutElevation[1] = 1.2;
    app.m_hingeDepthDsn[0] = 5.6;
    app.m_hingeHeightDsn[0] = 3.0;
    app.m_hingeHeightUsedDsn[0] = 3.0;
    app.m_hingeSigmaDsn[0] = 72.0;
    app.m_geoLayerType[0] = 2;
    app.m_geoLayerType[1] = 7; // not 1 to 4: type 5
    app.m_layerCRu[1][0] = 0.95;
    app.m_layerCRs[1][0] = 0.90;
    app.m_layerCRs[4][1] = 0.50;
    app.m_connSeismicPulloutPercent = 80;
    return app;
}

// A seismic percent of 80 shows 0.72 for a CRs of 0.90 (0.90 x 80 / 100).
TEST(HingeHeight, RowsFromTheRunArrays)
{
    CQzApp& app = SeismicDesignRun();
    const HingeRow r0 = HingeTableRow(app, 0);
    const char* expected[8] = {"0.40", "5.60", "3.00", "3.00", "72.00", "0.95", "0.90", "0.72"};
    for (int c = 0; c < 8; ++c) EXPECT_EQ(r0.cells[c], expected[c]) << c;
    EXPECT_EQ(HingeTableRow(app, 1).cells[6], "0.50"); // type 7 reads the type-5 row
    EXPECT_EQ(HingeTableRow(app, 1).cells[7], "0.40");

    // A single type (equally spaced): the type-1 values on every row.
    app.m_spacingOption = SPACING_EQUAL_SINGLE;
    app.m_layerCRs[0][0] = 0.6;
    EXPECT_EQ(HingeTableRow(app, 0).cells[6], "0.60");

    // Static only, methods 5 and 6, panels, NCMA: the seismic column is N/A.
    struct Case {
        std::function<void(CQzApp&)> set;
        const char* why;
    };
    const Case cases[] = {
        {[](CQzApp& a) { a.m_seismicNotApplicable = 1; }, "static only"},
        {[](CQzApp& a) { a.m_designMethod = METHOD_STIFFNESS_2020; }, "stiffness method"},
        {[](CQzApp& a) { a.m_facingType = FACING_SEGMENTAL_PANELS; }, "segmental panels"},
        {[](CQzApp& a) { a.m_ncmaActive = 1; }, "NCMA"},
    };
    for (const Case& c : cases) {
        CQzApp copy = SeismicDesignRun();
        c.set(copy);
        EXPECT_EQ(HingeTableRow(copy, 0).cells[7], "N/A") << c.why;
    }
    // A batter of 0 (at most 0.001 degree) or an ignored hinge: Hh N/A, the rest shown.
    CQzApp flat = SeismicDesignRun();
    flat.m_runBatter = 0.001;
    EXPECT_EQ(HingeTableRow(flat, 0).cells[2], "N/A");
    EXPECT_EQ(HingeTableRow(flat, 0).cells[3], "3.00");
}

// Under NCMA 1997 (ANALYSIS) column 5 is the stacked-block weight in lb/ft
// and columns 6 and 7 are forces: 10 kPa x 0.3 m = 3 kN/m = 205.56 lb/ft.
TEST(HingeHeight, NcmaAnalysisInImperialUnits)
{
    CQzApp& app = SeismicDesignRun();
    app.m_mode = MODE_ANALYSIS;
    app.m_ncmaActive = 1;
    app.m_unitSystem = UNITS_IMPERIAL;
    app.m_blockDepthWu = 0.3;
    app.m_hingeSigmaAna[0] = 10.0;
    app.m_geoLayerTypeAnl[0] = 1;
    app.m_layerCRuAnl[0][0] = 2.0; // kN/m: 137.04 lb/ft
    const HingeRow r = HingeTableRow(app, 0);
    EXPECT_EQ(r.cells[4], "205.56");
    EXPECT_EQ(r.cells[5], "137.04");
    EXPECT_EQ(r.cells[7], "N/A");
}

TEST(HingeHeight, DialogNotesTitlesAndPrintHeader)
{
    CQzApp& app = SeismicDesignRun();
    app.m_ignoreHingeHeight = 1;
    app.m_useConnectionCRultCRcr = 1;
    fw::RecordingPrintService printer;
    fw::SetPrintService(&printer);
    S().OnDialog("IDD_HINGE_HEIGHT", [](Driver& d) {
        const fw::Grid& g = *d.Control(CHingeHeight::kGrid)->GetGrid();
        EXPECT_EQ(g.CellText(6, -1000), "CRult");
        EXPECT_EQ(g.CellText(7, -1000), "CRcr static");
        EXPECT_EQ(g.CellText(5, -995), "[kN/m \u00b2]");
        EXPECT_EQ(g.CellText(3, 1), "N/A");
        EXPECT_EQ(g.CellText(1, 3), ""); // two layers only
        EXPECT_TRUE(d.IsVisible(2014));
        EXPECT_FALSE(d.IsVisible(2001));
        d.Click(CHingeHeight::kPrint);
        EXPECT_EQ(g.PrintHeader(), "/cSummary of Analysis Layout Results  on  /date  at  /time"
                                   "/nImportant note:  Hinge height concept is ignored./n");
        d.Click(fw::IDOK);
    });
    CHingeHeight dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    fw::SetPrintService(nullptr);
    EXPECT_EQ(printer.Jobs().size(), 1u);
}

} // namespace
