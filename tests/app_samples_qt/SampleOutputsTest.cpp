// Every sample project of examples/ from its file to everything the
// program makes of it: opened from the menu, run in its own mode, its
// results screens (kept as pictures), the global stability search where
// the sample asks for it, the whole printed report into a PDF (read back
// with pdftotext), the text report where the program offers one (after an
// ANALYSIS run), the DXF drawings (read back with ezdxf), the slope-program
// file and the quantities file. Each raises no message but those its wall
// is known to raise, stores only finite results, names itself in the PDF
// and the text report, and saves again to the bytes it was opened from.

#include "app/SampleSession.h"

#include "app/AppPictures.h"

#include "examples/SampleProjects.h"
#include "export/dxf/DxfCheck.h"
#include "export/dxf/DxfDrawing.h"
#include "export/dxf/DxfWriter.h"
#include "export/slope/CPelroFile.h"
#include "framework/qt/PdfPrinting.h"
#include "framework/qt/QtSession.h"
#include "projectfile/ProjectFile.h"
#include "projectfile/ProjectFileTestSupport.h"
#include "report/ReportCases.h"
#include "report/ReportPrint.h"
#include "results/design/CStartResults.h"
#include "results/layouts/CAnalysisLayout.h"
#include "results/layouts/CDesignLayout.h"
#include "results/layouts/LayoutCommands.h"
#include "state/Codes.h"
#include "support/TestEnv.h"

#include <QStandardPaths>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <map>
#include <regex>
#include <set>
#include <span>

namespace {

using fw::headless::Driver;
using fw::headless::ShownKind;
using kolv::test::ReadBytes;
using kolv::test::S;

// The numbered messages a sample is known to raise on its way; none today.
const std::map<std::string, std::set<int>> kKnownMessages = {};

// Every number of the file and the results a run and a search store,
// which the file does not keep: the first that is not finite, or "".
std::string FirstNonFinite(const CQzApp& a)
{
    for (const kolv::test::file::StoredItem& item : kolv::test::file::StoredItems(a, true))
        if (const double* v = std::get_if<double>(&item.value); v && !std::isfinite(*v)) return item.field;
    const std::pair<const char*, std::span<const double>> results[] = {
        {"m_bearingForcesStatic", a.m_bearingForcesStatic}, {"m_bearingForcesSeismic", a.m_bearingForcesSeismic},
        {"m_slidingFsStatic", a.m_slidingFsStatic}, {"m_slidingFsSeismic", a.m_slidingFsSeismic},
        {"m_slidingResistStatic", a.m_slidingResistStatic}, {"m_slidingDriveStatic", a.m_slidingDriveStatic},
        {"m_eccEoverLStatic", a.m_eccEoverLStatic}, {"m_eccEoverLSeismic", a.m_eccEoverLSeismic},
        {"m_layoutLength", a.m_layoutLength}, {"m_intTmaxNominal", a.m_intTmaxNominal},
        {"m_tmaxDesign", a.m_tmaxDesign}, {"m_tmaxAnalysis", a.m_tmaxAnalysis},
        {"m_intRatioStatic", a.m_intRatioStatic}, {"m_intRatioFactored", a.m_intRatioFactored},
        {"m_intSigmaH", a.m_intSigmaH}, {"m_strainStatic", a.m_strainStatic},
        {"m_tTotalSeismicA", a.m_tTotalSeismicA}, {"m_tTotalSeismicB", a.m_tTotalSeismicB},
        {"m_strengthCdrSeismicAnalysis", a.m_strengthCdrSeismicAnalysis},
        {"m_strengthCdrSeismicDesign", a.m_strengthCdrSeismicDesign},
        {"m_pulloutLeRequiredStatic", a.m_pulloutLeRequiredStatic},
        {"m_pulloutLeRequiredSeismic", a.m_pulloutLeRequiredSeismic}, {"m_pulloutFsDesign", a.m_pulloutFsDesign},
        {"m_pulloutPrStatic", a.m_pulloutPrStatic}, {"m_pulloutPrSeismic", a.m_pulloutPrSeismic},
        {"m_pulloutCdrStaticAnalysis", a.m_pulloutCdrStaticAnalysis},
        {"m_pulloutCdrSeismicAnalysis", a.m_pulloutCdrSeismicAnalysis},
        {"m_connForceDesign", a.m_connForceDesign}, {"m_connForceAnalysis", a.m_connForceAnalysis},
        {"m_connRatioDesign", a.m_connRatioDesign}, {"m_connRatioAnalysis", a.m_connRatioAnalysis},
        {"m_sumConnCdrPullStatic", a.m_sumConnCdrPullStatic}, {"m_sumConnCdrBreakStatic", a.m_sumConnCdrBreakStatic},
        {"m_requiredValueStatic", std::span<const double>(&a.m_requiredValueStatic[0][0], 700)},
        {"m_requiredValueSeismic", std::span<const double>(&a.m_requiredValueSeismic[0][0], 700)},
        {"m_globalFsStatic", a.m_globalFsStatic}, {"m_globalFsSeismic", a.m_globalFsSeismic},
        {"m_globalXcStatic", a.m_globalXcStatic}, {"m_globalYcStatic", a.m_globalYcStatic},
        {"m_globalArcX2Static", a.m_globalArcX2Static}, {"m_globalMomentReinfStatic", a.m_globalMomentReinfStatic},
        {"m_deepFsStatic", a.m_deepFsStatic}, {"m_deepFsSeismic", a.m_deepFsSeismic},
        {"m_deepXcStatic", a.m_deepXcStatic}, {"m_deepArcX2Static", a.m_deepArcX2Static},
        {"m_globalPulloutStatic", a.m_globalPulloutStatic}, {"m_globalPulloutSeismic", a.m_globalPulloutSeismic},
    };
    for (const auto& [name, values] : results)
        if (!std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); })) return name;
    const double scalars[] = {a.m_bearingQultStatic, a.m_bearingFsStatic, a.m_bearingEStatic,
                              a.m_bearingQultSeismic, a.m_bearingFsSeismic, a.m_bearingESeismic};
    if (!std::all_of(std::begin(scalars), std::end(scalars), [](double v) { return std::isfinite(v); }))
        return "bearing capacity";
    for (float fs : a.m_globalFsFieldStatic.Values())
        if (!std::isfinite(fs)) return "m_globalFsFieldStatic";
    return "";
}

// A number printed from a NaN or an infinity ("nan", "-inf", "1.#INF").
bool ShowsNonFinite(const std::string& text)
{
    static const std::regex bad(R"((^|[^A-Za-z])(-?nan|-?inf|#INF|#IND)([^A-Za-z]|$))", std::regex::icase);
    return std::regex_search(text, bad);
}

// A drawing that ezdxf reads and audits clean, with the layer table of its kind.
dxfcheck::Expect Drawing(const std::string& file, std::map<std::string, int> layers)
{
    dxfcheck::Expect e;
    e.file = file;
    e.layers = std::move(layers);
    e.exactCounts = false;
    return e;
}

void WriteBytes(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

class SampleOutputs : public kolv::test::RunSession {
protected:
    void SetUp() override
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            GTEST_SKIP() << "pdftotext is not installed";
        if (!dxfcheck::EzdxfAvailable()) GTEST_SKIP() << "python3-ezdxf is not installed";
        // The PDF is Qt's; this also links in the test program's QApplication.
        kolv::test::ProcessEvents();
    }

    // The whole report: every section the selection dialog offers ticked.
    std::string PrintedReport(const std::string& pdf)
    {
        std::filesystem::remove(pdf);
        reporttest::TickEverySection(theApp());
        S().OnDialog("IDD_PRINT_SELECT", [](Driver& d) {
            if (d.IsEnabled(2433)) d.Check(2433); // the facing resistance, unticked at every opening
            d.Click(fw::IDOK);
        });
        kolv::test::PdfInsteadOfPrinter printer(pdf);
        fw::ScopedPrintService scoped(printer);
        EXPECT_TRUE(report::PrintReportToPdf(theApp(), pdf)) << printer.LastError();
        return kolv::test::PdfText(pdf);
    }

    // "Save as Text" of the ANALYSIS results screen, into `path`.
    std::string TextReport(const std::string& path, int globalDone)
    {
        S().OnFileDialog(path);
        fw::DialogArgs args;
        args.Set("m_globalSearchDone", globalDone);
        EXPECT_EQ(fw::OpenDialog("Save as Text", args), fw::IDOK);
        return ReadBytes(path);
    }

    // The same button of the DESIGN results dialog: the note that sends the
    // user to an ANALYSIS run of the designed layout, and no file dialog.
    void NoTextReportOfDesign()
    {
        const std::size_t before = S().Record().size();
        S().OnDialog("IDD_START_RESULTS", [](Driver& d) {
            d.Click(2157);
            d.Click(fw::IDOK);
        });
        S().OnDialog("IDD_NOTE_PRINT_DOC", [](Driver& d) { d.Click(fw::IDOK); });
        CStartResults results;
        results.DoModal();
        std::vector<std::string> shown;
        for (std::size_t k = before; k < S().Record().size(); ++k) shown.push_back(S().Record()[k].name);
        EXPECT_EQ(shown, (std::vector<std::string>{"IDD_START_RESULTS", "IDD_NOTE_PRINT_DOC"}));
    }

    // The screens a run ends on, on the real widgets, kept for a person to
    // look at: the layout screen of the run's mode (the ANALYSIS one in both
    // views) and, behind a facing with a connection, the connection screen
    // its CONNECTION opens (with the bulging screen under NCMA).
    void ResultScreens(const std::string& stem)
    {
        const CQzApp& app = theApp();
        const bool analysis = app.m_mode == MODE_ANALYSIS;
        const bool seismic = app.m_seismicNotApplicable != 1;
        const int facing = analysis ? app.m_facingTypeAnl : app.m_facingType;
        const bool ncma = app.m_ncmaActive == 1;
        const bool m56 = app.m_designMethod == METHOD_AASHTO_2017 || app.m_designMethod == METHOD_STIFFNESS_2020;
        const std::string connection = IsMetalReinforcement(app.m_reinforcementKind)
                                           ? (analysis ? "IDD_CONNECTION_METAL_A" : "IDD_CONNECTION_METAL")
                                       : m56 ? (analysis ? "IDD_CONNECTION_A_2020" : "IDD_CONNECTION_D_2020")
                                             : (analysis ? "IDD_CONNECTION_A" : "IDD_CONNECTION_D");
        kolv::test::QtSession s;
        fw::qt::InstallPictures(s.Backend(), &AppPictureSize, &DrawAppPicture);
        auto click = [&s](fw::Dialog& d, int id) { kolv::test::LeftClick(s.Backend().ControlWidget(d, id)); };
        s.OnDialog(analysis ? "IDD_ANALYSIS_LAYOUT" : "IDD_DESIGN_LAYOUT", [&](QWidget& w, fw::Dialog& d) {
            kolv::test::ReadableShot(w, stem + "_results.png");
            if (analysis && seismic) {
                click(d, 1529);
                kolv::test::ReadableShot(w, stem + "_results_seismic.png");
            }
            if (facing != FACING_WRAP_AROUND) click(d, 1637);
            click(d, fw::IDOK);
        });
        if (facing != FACING_WRAP_AROUND)
            s.OnDialog(connection, [&](QWidget& w, fw::Dialog& d) {
                kolv::test::ReadableShot(w, stem + "_connection.png");
                if (ncma) click(d, 2271);
                click(d, fw::IDOK);
            });
        if (ncma)
            s.OnDialog("IDD_BULGING", [&](QWidget& w, fw::Dialog& d) {
                kolv::test::ReadableShot(w, stem + "_bulging.png");
                click(d, fw::IDOK);
            });
        if (analysis) {
            CAnalysisLayout screen;
            screen.DoModal();
        } else {
            CDesignLayout screen;
            screen.DoModal();
        }
    }

    // The quantities with a unit cost of 12.50 for type #1, saved as text.
    std::string Quantities(const std::string& path)
    {
        std::filesystem::remove(path);
        S().OnFileDialog(path);
        S().OnDialog("IDD_QUANTITIES", [](Driver& d) {
            d.Type(1294, "12.50");
            d.Click(2210); // Save as text file
            d.PressEscape();
        });
        fw::OpenDialog("CQuantities");
        return ReadBytes(path);
    }
};

TEST_F(SampleOutputs, EverySampleRunsPrintsAndExports)
{
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    const std::string out = kolv::test::OutputDir() + "/samples";
    std::filesystem::create_directories(out);
    std::vector<dxfcheck::Expect> drawings;
    for (const examples::SampleProject& sample : examples::SampleProjects()) {
        SCOPED_TRACE(sample.file);
        const std::string path = kolv::test::ExamplesFolder() + sample.file;
        const std::string stem = out + "/" + std::filesystem::path(sample.file).stem().string();
        const std::string shipped = ReadBytes(path);
        OpenFromMenu(path);
        ASSERT_NE(m_app->Document(), nullptr);
        const std::string title = theApp().m_projectTitle;
        ASSERT_FALSE(title.empty());
        auto built = std::make_unique<CQzApp>();
        examples::BuildSample(sample, *built);
        EXPECT_TRUE(kolv::file::WriteProjectBytes(theApp()) == shipped)
            << "saved again as opened:\n" << kolv::test::StoredDifferences(*built, theApp());
        S().ClearRecord();

        m_screens.clear();
        Run();
        ASSERT_EQ(m_screens.size(), 1u) << "the run reached its results";
        EXPECT_EQ(theApp().m_resultsAvailable, 1);
        ResultScreens(stem);
        int globalDone = 0;
        if (sample.globalSearch) {
            ASSERT_EQ(kolv::test::RunSampleGlobalSearch(), layouts::GlobalSearchOutcome::Completed);
            EXPECT_EQ(theApp().m_globalStatusStatic[100], 0) << "the toe circle was found";
            EXPECT_GT(theApp().m_globalFsStatic[100], 0.5);
            EXPECT_LT(theApp().m_globalFsStatic[100], 100.0);
            globalDone = 1;
        }
        theApp().m_globalRunDone = globalDone; // as the results screen leaves it
        EXPECT_EQ(FirstNonFinite(theApp()), "");

        const std::string pdfText = PrintedReport(stem + ".pdf");
        ASSERT_FALSE(pdfText.empty()) << "no PDF";
        EXPECT_NE(pdfText.find(title), std::string::npos) << "the report names the project";
        EXPECT_FALSE(ShowsNonFinite(pdfText));
        if (globalDone) {
            EXPECT_NE(pdfText.find("GLOBAL"), std::string::npos);
        }

        // A text report only where the program offers one: after an
        // ANALYSIS run.
        const std::string textPath = stem + ".txt";
        std::filesystem::remove(textPath);
        if (theApp().m_mode == MODE_ANALYSIS) {
            const std::string text = TextReport(textPath, globalDone);
            ASSERT_FALSE(text.empty()) << "no text report";
            EXPECT_NE(text.find(title), std::string::npos) << "the text report names the project";
            EXPECT_FALSE(ShowsNonFinite(text));
        } else {
            NoTextReportOfDesign();
        }
        EXPECT_EQ(std::filesystem::exists(textPath), theApp().m_mode == MODE_ANALYSIS);

        // The layout drawing of the run's mode, and the global drawing
        // with the toe circle as the governing one.
        DxfWriter layout;
        WriteLayoutDxf(layout, theApp(), {});
        layout.FinishDxfFile();
        WriteBytes(stem + "_layout.dxf", layout.Text());
        drawings.push_back(Drawing(stem + "_layout.dxf", dxfcheck::LayoutLayers()));
        if (globalDone) {
            DxfWriter global;
            DxfDrawOptions toe;
            toe.criticalStatic = toe.criticalSeismic = 100;
            WriteGlobalDxf(global, theApp(), toe);
            global.FinishDxfFile();
            WriteBytes(stem + "_global.dxf", global.Text());
            drawings.push_back(Drawing(stem + "_global.dxf", dxfcheck::GlobalLayers()));
        }

        PelroScreen screen;
        screen.design = theApp().m_mode == MODE_DESIGN;
        screen.maxLength = *std::max_element(theApp().m_layoutLength, theApp().m_layoutLength + 100);
        screen.fLength = theApp().m_unitSystem == UNITS_SI ? 1.0 : 3.28084;
        const std::string slope = CPelroFile(theApp(), screen).Write();
        WriteBytes(stem + ".PLR", slope);
        EXPECT_GT(std::count(slope.begin(), slope.end(), '\n'), 20) << "the slope-program file";
        EXPECT_FALSE(ShowsNonFinite(slope));

        const std::string quantities = Quantities(stem + "_quantities.txt");
        EXPECT_NE(quantities.find("Total:    $ "), std::string::npos) << quantities;
        EXPECT_FALSE(ShowsNonFinite(quantities));

        // No message but those the sample is known to raise.
        const auto known = kKnownMessages.find(sample.file);
        for (const fw::headless::Shown& shown : S().Record()) {
            const bool message = shown.kind == ShownKind::MessageBox || shown.number != 0;
            const bool expected = known != kKnownMessages.end() && known->second.count(shown.number) != 0;
            EXPECT_FALSE(message && !expected) << shown.number << " \"" << shown.text << "\"";
        }

        // Saved with what the run stored (the selection of the report, the
        // search's initial values), closed and opened: it saves the same again.
        const std::string saved = stem + ".ZIRk";
        SaveCloseAndReopen(saved);
        ASSERT_NE(m_app->Document(), nullptr);
        EXPECT_TRUE(kolv::file::WriteProjectBytes(theApp()) == ReadBytes(saved)) << "saved again after reopening";
        Command(ID_FILE_CLOSE);
        ASSERT_EQ(m_app->Document(), nullptr);
    }
    EXPECT_EQ(dxfcheck::CheckAll(drawings), "");
}

} // namespace
