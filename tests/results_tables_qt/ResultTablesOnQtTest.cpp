// The result tables and summaries on the real widgets of the Qt backend
// (offscreen platform): every screen shows its texts whole and leaves a
// picture in test-output/results/tables/ for a person to look at; a table
// printed through its PRINT_TABLE button becomes a PDF whose header and
// footer are expanded.

#include "results/tables/CAnalysisLayoutTable.h"
#include "results/tables/CAnalysisLayoutTable_Stiff.h"
#include "results/tables/CDesignLayoutTable.h"
#include "results/tables/CLRFD_Data.h"
#include "results/tables/CRequiredFacingResist.h"
#include "results/tables/CSoilLoadDisplay.h"
#include "faces/InstallButtonFaces.h"
#include "results/tables/ResultTablePictures.h"

#include "state/CQzApp.h"
#include "framework/gfx/DC.h"
#include "framework/print/PrintService.h"
#include "framework/qt/QtPrint.h"
#include "framework/qt/QtSession.h"
#include "framework/qt/WindowCapture.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/Ids.h"
#include "framework/qt/PdfPrinting.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace {

using kolv::test::PdfInsteadOfPrinter;
using kolv::test::PdfText;

using kolv::test::QtSession;

// Shows the result tables and summaries one after another over a made-up analysis wall, checks
// their texts and saves a picture of each, then prints one table to a PDF and reads it back.
// AnalysisWall fills the application object with a common state, and each Screen entry changes a
// few fields of it before its dialog is built. The dialogs are modal, so the checks sit in hooks
// that run while DoModal waits, and the hook must also close the dialog. State has to be in place
// before the dialog is constructed.
std::string Folder()
{
    const std::string folder = kolv::test::OutputDir() + "/results/tables";
    QDir().mkpath(QString::fromStdString(folder));
    return folder;
}

// The faces of the picture buttons as the program draws them, at each
// button's size.
void UsePictures(fw::qt::QtBackend& backend) { faces::InstallButtonFaces(backend); }

// A geogrid wall of eight layers under AASHTO 2002 with seismicity, with
// results that pass, fail and sit in the purple band.
void AnalysisWall(CQzApp& a)
{
    a.m_mode = MODE_ANALYSIS;
    a.m_designMethod = METHOD_AASHTO_2002;
    a.m_reinforcementKind = REINF_GEOGRID;
    a.m_facingTypeAnl = FACING_MODULAR_BLOCKS;
    a.m_facingType = FACING_MODULAR_BLOCKS;
    a.m_seismicNotApplicable = 0;
    // The static ratios set in the loop start at 0.85, under this 0.9, and go on with 0.95, above
    // it, so both sides of the limit occur.
    a.m_reqFsStrength = 0.9;
    a.m_layoutLayerCount = 8;
    a.m_spacingOption = SPACING_MULTIPLE;
    for (int i = 0; i < 8; ++i) {
        // Eight layers from 0.3 up to 0.3 + 0.6 x 7 = 4.5.
        a.m_layoutElevation[i] = 0.3 + 0.6 * i;
        a.m_layoutLength[i] = 4.2;
        // The types run 1, 2, 3, 1, 2, 3, 1, 2, the same in the analysis and the design array.
        a.m_geoLayerTypeAnl[i] = a.m_geoLayerType[i] = 1 + i % 3;
        a.m_connCdrPullStatic[i] = 1.2 + 0.1 * i;
        a.m_connCdrBreakStatic[i] = 1.4 + 0.05 * i;
        a.m_connCdrTavailStatic[i] = 1.6;
        a.m_intRatioStatic[i] = 0.85 + 0.1 * i;
        a.m_pulloutCdrStaticAnalysis[i] = 1.3 + 0.3 * i;
        // The sliding and eccentricity results are stored one slot further up than the other
        // arrays: layer index 0 goes to slot 1 and index 7 to slot 8. Slot 0 is not written here.
        a.m_slidingFsStatic[i + 1] = 1.4 + 0.2 * i;
        // Falls from 0.2 to -0.01 at the top layer, so a negative value is displayed too.
        a.m_eccEoverLStatic[i + 1] = 0.2 - 0.03 * i;
        a.m_connCdrPullSeismic[i] = 1.1;
        a.m_strengthCdrSeismicAnalysis[i] = 1.2;
        a.m_pulloutCdrSeismicAnalysis[i] = 1.0 + 0.1 * i;
        a.m_slidingFsSeismic[i + 1] = 1.1;
        a.m_eccEoverLSeismic[i + 1] = 0.25;
        a.m_strainStatic[i] = 1.5 + 0.2 * i;
        a.m_designFailConnection[i] = 1;
        // Zero for indexes 0, 3 and 6 and one for the rest, so the column is mixed.
        a.m_designFailStrength[i] = i % 3 != 0;
        a.m_designFailPullout[i] = 1;
        a.m_designFailSliding[i] = i > 1;
        a.m_designFailEccentricity[i] = 1;
        // The driving force grows from 30 to 65 against a constant 60, so the two are equal at
        // index 6 and the order turns at index 7. The sliding ratios above are set on their own
        // and not worked out from these forces: index 0 has 60 / 30 = 2.0 here beside a ratio of
        // 1.4.
        a.m_slidingDriveStatic[i] = 30.0 + 5 * i;
        a.m_slidingResistStatic[i] = 60.0;
        a.m_slidingDriveSeismic[i] = 40.0 + 5 * i;
        a.m_slidingResistSeismic[i] = 55.0;
    }
    a.m_gammaReinforced = 20;
    a.m_phiReinforced = 34;
    a.m_runBackslopeAngle = 15;
    a.m_kaRootTerm = 0.0;
    a.m_externalDeltaUserSpecified = 1;
    a.m_externalDelta = 20;
    a.m_kaMethod = KA_COULOMB;
    // Only the four load flags are raised; the sizes of the loads stay as the reset left them.
    a.m_hasStripLoad = 1;
    a.m_hasIsolatedLoad = 1;
    a.m_hasHorizontalLoad = 1;
    a.m_hasPointLoad = 1;
}

// One screen to show: set changes the common wall, show builds and runs the dialog, and name
// serves both as the picture's file name and as the label on failures.
struct Screen {
    std::string name;
    std::function<void(CQzApp&)> set;
    std::function<void()> show;
};

// Returns a function that constructs the dialog when it is called, not when the table of screens
// is built. The dialog thus comes to life after the state has been set and the Qt session exists.
template <class Dlg>
std::function<void()> Show()
{
    return [] {
        Dlg dlg;
        dlg.DoModal();
    };
}

// The reset in TearDown keeps the made-up wall away from later tests in the process; the screen
// loop resets once more for each entry.
class ResultTablesOnQt : public ::testing::Test {
protected:
    void SetUp() override { ResetAppForTesting(); }
    void TearDown() override { ResetAppForTesting(); }
};

TEST_F(ResultTablesOnQt, EveryScreenShowsItsTextsWholeAndLeavesAPicture)
{
    const Screen screens[] = {
        {"CAnalysisLayoutTable", [](CQzApp&) {}, Show<CAnalysisLayoutTable>()},
        {"CAnalysisLayoutTable_Imperial", [](CQzApp& a) { a.m_unitSystem = UNITS_IMPERIAL; }, Show<CAnalysisLayoutTable>()},
        {"CAnalysisLayoutTable_Stiff", [](CQzApp& a) { a.m_designMethod = METHOD_STIFFNESS_2020; },
         Show<CAnalysisLayoutTable_Stiff>()},
        // Layer 3 of a type without a stiffness: its strain "N/A" in red.
        {"CAnalysisLayoutTable_Stiff_no_stiffness", [](CQzApp& a) {
             a.m_designMethod = METHOD_STIFFNESS_2020;
             // Index 2 is the third layer, which has type 3 in the common wall.
             a.m_geoLayerTypeAnl[2] = 7;
         }, Show<CAnalysisLayoutTable_Stiff>()},
        {"CDesignLayoutTable", [](CQzApp& a) { a.m_mode = MODE_DESIGN; }, Show<CDesignLayoutTable>()},
        {"CLRFD_Data", [](CQzApp& a) { a.m_designMethod = METHOD_AASHTO_2007; }, Show<CLRFD_Data>()},
        {"CLRFD_Data_Stiff", [](CQzApp& a) { a.m_designMethod = METHOD_STIFFNESS_2020; }, Show<CLRFD_Data_Stiff>()},
        {"CRequiredFacingResist", [](CQzApp&) {}, Show<CRequiredFacingResist>()},
        {"CSoilLoadDisplay", [](CQzApp& a) { a.m_designMethod = METHOD_AASHTO_2007; }, Show<CSoilLoadDisplay>()},
        {"CSoilLoadDisplay_static", [](CQzApp& a) {
             // Turns round several choices of the common wall: seismicity off, the delta no longer
             // the user's, and another Ka method.
             a.m_seismicNotApplicable = 1;
             a.m_foundationWaterOption = FOUNDATION_QULT_GIVEN;
             a.m_externalDeltaUserSpecified = 0;
             a.m_kaMethod = KA_DEMO82;
         }, Show<CSoilLoadDisplay>()},
        {"CSoilLoadDisplay_2020", [](CQzApp& a) {
             a.m_designMethod = METHOD_AASHTO_2017;
             a.m_kaKaeMethod = KAKAE_CONSTRAINED_WEDGE;
             a.m_externalKhOption = EXT_KH_SAME_AS_INTERNAL_2020;
             a.m_khEmpirical = 1;
             a.m_seismic2020Source = SEISMIC_2020_APPENDIX;
         }, Show<CSoilLoadDisplay_2020>()},
    };
    const std::string folder = Folder();
    for (const Screen& sc : screens) {
        SCOPED_TRACE(sc.name);
        // The order matters: reset, common wall, then the screen's own changes, so nothing carries
        // over from the screen before and the changes are not overwritten.
        ResetAppForTesting();
        AnalysisWall(theApp());
        sc.set(theApp());
        QtSession s;
        UsePictures(s.Backend());
        int shown = 0;
        s.Backend().SetShowHook([&](QWidget& w, fw::Window* model) {
            kolv::test::ProcessEvents();
            auto* dlg = dynamic_cast<fw::Dialog*>(model);
            // The hook is given windows in general; one that is not a dialog is neither checked
            // nor counted.
            if (!dlg) return;
            ++shown;
            // Each unreadable text becomes a failure of its own, and the loop goes on to the
            // picture and the closing.
            for (const std::string& fault : kolv::test::UnreadableTexts(w)) ADD_FAILURE() << fault;
            EXPECT_TRUE(w.grab().save(QString::fromStdString(folder + "/" + sc.name + ".png")));
            // Needed for DoModal to return, even after a failed check.
            dlg->EndDialog(fw::IDOK);
        });
        sc.show();
        // Zero means the screen never came up; more than one means a further dialog opened with
        // it.
        EXPECT_EQ(shown, 1);
    }
}

TEST_F(ResultTablesOnQt, PrintTableButtonPrintsHeaderTableAndFooter)
{
    // Reading the PDF back needs this external program, so the test is skipped where it is absent.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
    AnalysisWall(theApp());
    theApp().m_documentPath = "Not saved, yet";
    const std::string pdf = Folder() + "/CAnalysisLayoutTable_print.pdf";
    // Removes the PDF of an earlier run, which would otherwise be read as this run's result; a
    // missing file is no error here.
    std::filesystem::remove(pdf);
    QtSession s;
    UsePictures(s.Backend());
    // Declared before the scoped service that refers to it, so it is destroyed after it.
    PdfInsteadOfPrinter printer(pdf);
    fw::ScopedPrintService scoped(printer);
    s.OnDialog("IDD_ANALYSIS_LAYOUT_TABLE", [&](QWidget&, fw::Dialog& d) {
        // Printing has to come first, because the second click closes the dialog.
        kolv::test::LeftClick(s.Backend().ControlWidget(d, 2384));
        kolv::test::LeftClick(s.Backend().ControlWidget(d, fw::IDOK));
    });
    CAnalysisLayoutTable dlg;
    dlg.DoModal();
    const std::string text = PdfText(pdf);
    ASSERT_FALSE(text.empty()) << "no PDF written";
    // pdftotext gives runs of blanks back as one.
    const std::size_t head = text.find("Summary of Analysis Layout Results on ");
    // Must stop the test on failure, since substr throws when it is given npos as its start.
    ASSERT_NE(head, std::string::npos) << text.substr(0, 400);
    // Cuts out the heading's line. With no newline after it, the length becomes huge and substr
    // stops at the end of the text.
    const std::string line = text.substr(head, text.find('\n', head) - head);
    EXPECT_NE(line.find(" at "), std::string::npos) << line;
    // The placeholders must be gone from the heading, replaced by an actual date and time around
    // the " at ".
    EXPECT_EQ(line.find("/date"), std::string::npos) << line;
    EXPECT_EQ(line.find("/time"), std::string::npos) << line;
    EXPECT_NE(text.find("Not saved, yet"), std::string::npos);
    EXPECT_NE(text.find("LAYER #"), std::string::npos);
    EXPECT_NE(text.find("Results of Analysis"), std::string::npos);
    // The common length of 4.2, printed with two decimals.
    EXPECT_NE(text.find("4.20"), std::string::npos);
}

} // namespace
