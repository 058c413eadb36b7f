// The internal stability screens on the real widgets of the Qt backend
// (offscreen platform): each shows its texts whole and leaves a picture in
// test-output/results/internal/ for a person to look at; the seismic views
// are taken after the radio button was pressed, so the chart follows.

#include "results/internal/InternalScreens.h"

#include "framework/gfx/DC.h"
#include "framework/qt/QtSession.h"
#include "framework/qt/WindowCapture.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/DialogRegistry.h"
#include "framework/ui/Ids.h"
#include "results/external/ResultFramePictures.h"
#include "results/tables/ResultTablePictures.h"
#include "state/CQzApp.h"
#include "framework/qt/PdfPrinting.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using kolv::test::PdfInsteadOfPrinter;
using kolv::test::PdfText;

using kolv::test::QtSession;

// mkpath makes the missing parent folders too and succeeds when the folder is already there, so
// each test may call this freely. Saving a picture or a PDF would not create the folder by itself.
std::string Folder()
{
    const std::string folder = kolv::test::OutputDir() + "/results/internal";
    QDir().mkpath(QString::fromStdString(folder));
    return folder;
}

fw::qt::BitmapProvider Pictures()
{
    // A name is looked up among the frame pictures first. A width of zero means it is not one of
    // them, and the table pictures then give both the size and the drawing, so size and drawer
    // come from the same set.
    return [](std::string_view name) -> fw::Bitmap {
        fw::Size size = external::ResultFramePictureSize(name);
        if (size.cx > 0)
            return fw::qt::RenderBitmap(size, [&](fw::DC& dc) {
                external::DrawResultFramePicture(name, dc, fw::Rect{0, 0, size.cx, size.cy});
            });
        size = results::tables::ResultTablePictureSize(name);
        return fw::qt::RenderBitmap(size, [&](fw::DC& dc) {
            results::tables::DrawResultTablePicture(name, dc, fw::Rect{0, 0, size.cx, size.cy});
        });
    };
}

// The program's pictures: drawn at the size of each button, and at their
// own size for the picture controls.
void UsePictures(fw::qt::QtBackend& backend)
{
    backend.SetBitmapProvider(Pictures());
    // The || tries the table pictures only when the frame pictures did not draw the name, and the
    // result tells the caller whether either of them did.
    backend.SetPictureDrawer([](std::string_view name, fw::DC& dc, const fw::Rect& r) { return external::DrawResultFramePicture(name, dc, r) || results::tables::DrawResultTablePicture(name, dc, r); });
}

// Twelve layers of a geosynthetic or metal wall with results that pass,
// sit at their minimum and fail, static and seismic.
void Wall(CQzApp& a)
{
    // These are defaults: a test applies its own settings after this call, so a method or
    // reinforcement set there wins. The mode and the unit system are not touched here and stay as
    // the reset left them.
    a.m_designMethod = METHOD_AASHTO_2002;
    a.m_reinforcementKind = REINF_GEOGRID;
    a.m_seismicNotApplicable = 0;
    a.m_spacingOption = SPACING_MULTIPLE;
    a.m_geometryKind = GEOMETRY_SIMPLE;
    a.m_wallHeight = 7.2;
    a.m_layoutLayerCount = 12;
    a.m_reqFsStrength = 1.5;
    for (int t = 0; t < 5; ++t) {
        a.m_geosynFs[t] = 1.5;
        a.m_geosynEpsMax[t] = 2.5;
    }
    for (int i = 0; i < 12; ++i) {
        // Layers stand at 0.3, 0.9 up to 6.9, each in the middle of its strip of 0.6: layer 0 at
        // 0.3 lies between the bounds 0 and 0.6.
        a.m_layoutElevation[i] = 0.3 + 0.6 * i;
        a.m_tributaryZ[i] = 0.6 * i;
        // The types alternate 1, 2, 1, 2, so neighbouring rows of a table differ.
        a.m_geoLayerType[i] = a.m_geoLayerTypeAnl[i] = 1 + i % 2;
        a.m_layerLtds[i] = 40.0;
        a.m_layerRc[i] = 0.1;
        a.m_layerSh[i] = 0.75;
        a.m_layerSpecCdrStatic[i] = 1.0;
        a.m_tmaxDesign[i] = a.m_tmaxAnalysis[i] = 30.0 - 2.0 * i;
        // Runs from 1.20 to 3.95: layers 0 and 1 (1.20 and 1.45) lie under the 1.5 of
        // m_reqFsStrength, layer 2 (1.70) over it.
        a.m_intRatioStatic[i] = 1.2 + 0.25 * i;
        a.m_seisIntValueA[i] = a.m_seisIntValueB[i] = a.m_tmaxDesignSeis[i] = 32.0 - 2.0 * i;
        a.m_tmdAnalysis[i] = a.m_tmdDesign[i] = 4.0;
        // Starts at 0.9, below one, and is 1.1 from the next layer on, so just the bottom layer
        // falls short of 1.0.
        a.m_strengthCdrSeismicAnalysis[i] = a.m_strengthCdrSeismicDesign[i] = 0.9 + 0.2 * i;
        // Grows to 2.5 at layer 10, equal to m_geosynEpsMax, and to 2.65 at layer 11, past it.
        a.m_strainStatic[i] = 1.0 + 0.15 * i;
        a.m_tmaxAnalysisFirstPass[i] = 20.0;
        a.m_tmaxUnfactoredPass[i] = a.m_intTmaxNominal[i] = 22.0 - 1.5 * i;
        a.m_cgmLevelValue[i] = 0.05 * i;
        a.m_cgmLevelForce[i] = 25.0 - 1.5 * i;
        a.m_intSigmaH[i] = 30.0;
        a.m_stiffDtmax[i] = 0.8;
        a.m_stiffSLocal[i] = 1500.0;
    }
    // Twelve strips need thirteen bounds; this last one closes the top strip at the wall height of
    // 7.2.
    a.m_tributaryZ[12] = 7.2;
    a.m_stiffSGlobal = 2100.0;
    a.m_layerTooShort[11] = 1;
}

// One picture to take: `file` names the PNG and so must be unique, while a className may come back
// with other settings. `set` runs on top of Wall, openedFrom 0 means the dialog gets no such
// argument, and `seismic` asks for a click on the radio button before the picture.
struct Screen {
    std::string file, className;
    int openedFrom;
    std::function<void(CQzApp&)> set;
    bool seismic;
};

TEST(InternalScreensOnQt, EveryScreenShowsItsTextsWholeAndLeavesAPicture)
{
    const auto design = [](CQzApp& a) { a.m_mode = MODE_DESIGN; };
    const auto analysis = [](CQzApp& a) { a.m_mode = MODE_ANALYSIS; };
    const auto metal = [](CQzApp& a) { a.m_reinforcementKind = REINF_METAL_STRIP; };
    const Screen screens[] = {
        {"CInternalStability_navigator", "CInternalStability", 1, design, false},
        {"CInternalStability_layout_seismic", "CInternalStability", 2, design, true},
        {"CInternalStability_imperial", "CInternalStability", 2, [](CQzApp& a) { a.m_unitSystem = 1; }, false},
        {"CInternalStabilityTable", "CInternalStabilityTable", 2, design, false},
        {"CInternalStabilityA", "CInternalStabilityA", 0, analysis, false},
        {"CInternalStabilityA_seismic_lrfd", "CInternalStabilityA", 0,
         [](CQzApp& a) { a.m_designMethod = METHOD_AASHTO_2017; }, true},
        {"CInternalStabilityATable", "CInternalStabilityATable", 0, analysis, false},
        {"CInternalStabilityStiff_A", "CInternalStabilityStiff_A", 0,
         [](CQzApp& a) { a.m_designMethod = METHOD_STIFFNESS_2020; }, false},
        {"CInternalStabilityStiff_A_seismic", "CInternalStabilityStiff_A", 0,
         [](CQzApp& a) { a.m_designMethod = METHOD_STIFFNESS_2020; }, true},
        {"CInternalStabilityStiff_ATable", "CInternalStabilityStiff_ATable", 0,
         [](CQzApp& a) { a.m_designMethod = METHOD_STIFFNESS_2020; }, false},
        {"CInternalStiff_InternediateParam", "CInternalStiff_InternediateParam", 0,
         [](CQzApp& a) { a.m_designMethod = METHOD_STIFFNESS_2020; }, false},
        {"CInternalStabilMetal", "CInternalStabilMetal", 1, metal, false},
        {"CInternalStabilMetal_seismic", "CInternalStabilMetal", 2, metal, true},
        {"CInternalStabilMetalA_cgm", "CInternalStabilMetalA", 0,
         [](CQzApp& a) {
             a.m_reinforcementKind = REINF_METAL_MAT;
             a.m_designMethod = METHOD_AASHTO_2017;
             a.m_internalMethod = INTERNAL_COHERENT_GRAVITY;
         },
         false},
        {"CInternalStabilMetalATable", "CInternalStabilMetalATable", 0, metal, false},
        {"CInternalStabilMetalTable", "CInternalStabilMetalTable", 2, metal, true},
    };
    const std::string folder = Folder();
    // OpenDialog finds a screen by its class name, so the names must be registered before the
    // loop.
    RegisterInternalScreens();
    for (const Screen& sc : screens) {
        SCOPED_TRACE(sc.file);
        // Each screen starts from fresh state. Wall alone would not do: it leaves m_unitSystem as
        // it is, and the setting of the imperial row would carry over to the rows after it.
        ResetAppForTesting();
        Wall(theApp());
        sc.set(theApp());
        QtSession s;
        UsePictures(s.Backend());
        int shown = 0;
        s.Backend().SetShowHook([&](QWidget& w, fw::Window* model) {
            kolv::test::ProcessEvents();
            auto* dlg = dynamic_cast<fw::Dialog*>(model);
            // The hook may be called for a window that is no dialog; such a window is neither
            // counted nor pictured.
            if (!dlg) return;
            ++shown;
            if (sc.seismic) {
                // The click has to come before the texts are checked and the picture is taken,
                // with the events processed in between, or both would still see the static view.
                kolv::test::LeftClick(s.Backend().ControlWidget(*dlg, 1529));
                kolv::test::ProcessEvents();
            }
            // ADD_FAILURE does not stop the hook, so a screen with faults still gets its picture
            // and is still ended.
            for (const std::string& fault : kolv::test::UnreadableTexts(w)) ADD_FAILURE() << fault;
            EXPECT_TRUE(w.grab().save(QString::fromStdString(folder + "/" + sc.file + ".png")));
            dlg->EndDialog(fw::IDOK);
        });
        fw::DialogArgs args;
        if (sc.openedFrom != 0) args.Set("m_openedFrom", sc.openedFrom);
        fw::OpenDialog(sc.className, args);
        // Without this count a screen that never opened would pass, since the other checks run
        // inside the hook.
        EXPECT_EQ(shown, 1);
    }
}

// The texts shown on the screen, line by line from the top, each line's
// texts from the left; a text belongs to the line whose middle it shares.
std::vector<std::vector<std::string>> ScreenRows(QWidget& w)
{
    // Both maps sort by their keys: the outer one by the height of a line, the inner one by the
    // middle of each text, which gives the reading order without further sorting.
    std::map<int, std::map<int, std::string>> lines;
    for (QLabel* l : w.findChildren<QLabel*>()) {
        // isVisible is true only while the window is shown, so this must be called before the
        // dialog ends.
        if (!l->isVisible() || l->text().isEmpty()) continue;
        const QRect r = l->geometry();
        int middle = r.center().y();
        // Labels of different height differ a little in their middles. With a line at 40, a middle
        // of 42 joins it and one of 44 starts a new line. New lines arise only more than 3 away
        // from the others, so after one match no second line can match.
        for (const auto& [y, line] : lines)
            if (std::abs(y - middle) <= 3) middle = y;
        lines[middle][r.center().x()] = l->text().toStdString();
    }
    std::vector<std::vector<std::string>> rows;
    for (const auto& [y, line] : lines) {
        rows.emplace_back();
        for (const auto& [x, text] : line) rows.back().push_back(text);
    }
    return rows;
}

TEST(InternalScreensOnQt, ConnectionSummary)
{
    std::vector<std::vector<std::string>> rows;
    ResetAppForTesting();
    CQzApp& a = theApp();
    a.m_mode = MODE_DESIGN;
    a.m_reinforcementKind = REINF_METAL_STRIP;
    a.m_designMethod = METHOD_AASHTO_2007;
    a.m_facingType = FACING_MODULAR_BLOCKS;
    RegisterInternalScreens();
    QtSession s;
    s.Backend().SetShowHook([&](QWidget& w, fw::Window* model) {
        kolv::test::ProcessEvents();
        auto* dlg = dynamic_cast<fw::Dialog*>(model);
        if (!dlg) return;
        for (const std::string& fault : kolv::test::UnreadableTexts(w)) ADD_FAILURE() << fault;
        EXPECT_TRUE(w.grab().save(QString::fromStdString(Folder() + "/CFs100Connection.png")));
        // The texts are copied out while the widgets still exist; the comparison follows after the
        // dialog has closed.
        rows = ScreenRows(w);
        dlg->EndDialog(fw::IDOK);
    });
    // No pullout values are passed, and the expected row shows them as 0.000. The others come back
    // with three decimals, 1.52 as 1.520.
    fw::DialogArgs args;
    args.Set("m_layerNumber", 4);
    args.Set("m_seismicView", 1);
    args.Set("m_breakActual", 1.52);
    args.Set("m_breakSpecified", 1.0);
    args.Set("m_strengthActual", 1.31);
    args.Set("m_strengthSpecified", 1.0);
    fw::OpenDialog("CFs100Connection", args);
    // Each mode of failure on its own line, its specified value under
    // "Specified" and its actual one under "Actual".
    const std::vector<std::vector<std::string>> expected = {
        {"Metal strip #4   for SEISMIC conditions."},
        {"CDR"},
        {"Mode of failure", "Specified", "Actual"},
        {"Connection break", "1.000", "1.520"},
        {"Connection pullout", "0.000", "0.000"},
        {"Metal Strip strength", "1.000", "1.310"},
    };
    // Whole rows are compared, so an extra, missing or shifted text fails too, and so does a
    // dialog that never opened, as `rows` is then empty.
    EXPECT_EQ(rows, expected);
}

} // namespace

#include "framework/print/PrintService.h"
#include "framework/qt/QtPrint.h"

#include <QProcess>
#include <QStandardPaths>

#include <filesystem>

namespace {

// PRINT_TABLE of the screen opened from the navigator, in its seismic view.
TEST(InternalScreensOnQt, PrintTablePrintsHeaderCurrentViewAndFooter)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
    ResetAppForTesting();
    Wall(theApp());
    theApp().m_documentPath = "Not saved, yet";
    RegisterInternalScreens();
    const std::string pdf = Folder() + "/CInternalStability_print.pdf";
    // A PDF left by an earlier run would otherwise satisfy the checks below even if nothing was
    // printed. Removing a file that does not exist is no error.
    std::filesystem::remove(pdf);
    QtSession s;
    UsePictures(s.Backend());
    PdfInsteadOfPrinter printer(pdf);
    // Declared after `printer`, so it is destroyed first and the printer outlives its use as the
    // print service.
    fw::ScopedPrintService scoped(printer);
    s.OnDialog("IDD_INTERNAL_STABILITY", [&](QWidget&, fw::Dialog& d) {
        // The order matters: the radio button first, so that the seismic view is the current one
        // when the print is asked for, and RETURN last, to let OpenDialog come back.
        kolv::test::LeftClick(s.Backend().ControlWidget(d, 1529));
        kolv::test::LeftClick(s.Backend().ControlWidget(d, 2384));
        kolv::test::LeftClick(s.Backend().ControlWidget(d, fw::IDOK));
    });
    fw::DialogArgs args;
    args.Set("m_openedFrom", 1);
    fw::OpenDialog("CInternalStability", args);
    const std::string text = PdfText(pdf);
    // Stops the test here, as the searches below would only repeat the same failure on an empty
    // text.
    ASSERT_FALSE(text.empty()) << "no PDF written";
    // pdftotext gives runs of blanks back as one.
    EXPECT_NE(text.find("Summary of Internal Strength Results (Seismic) on "), std::string::npos) << text.substr(0, 400);
    EXPECT_NE(text.find("Not saved, yet"), std::string::npos);
    EXPECT_NE(text.find("LAYER #"), std::string::npos);
    // Three quarters of the 1.5 in m_reqFsStrength. Wall stores no 1.125 itself.
    EXPECT_NE(text.find("1.125"), std::string::npos); // the seismic prescribed minimum
}

} // namespace
