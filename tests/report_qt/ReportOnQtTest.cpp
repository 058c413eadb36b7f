// The printed report on the Qt backend: the selection dialog as the user
// sees it, a DESIGN and an ANALYSIS report written to PDF and read back
// with pdftotext (every planned page's "Page n of  N"), and PNGs of pages.

#include "report/CQzView.h"
#include "report/ReportPrint.h"
#include "report/ReportRenderers.h"

#include "PrintedPagePng.h"

#include "framework/core/Format.h"
#include "framework/print/PrintInfo.h"
#include "framework/qt/QtSession.h"
#include "framework/qt/WindowCapture.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/Ids.h"
#include "state/CQzApp.h"
#include "state/Codes.h"
#include "support/TestEnv.h"
#include "report/ReportCases.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>

namespace {

using kolv::test::QtSession;

std::string Folder()
{
    const std::string folder = kolv::test::OutputDir() + "/report";
    QDir().mkpath(QString::fromStdString(folder));
    return folder;
}

std::string PdfText(const std::string& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QString::fromStdString(pdf), QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
    return p.readAllStandardOutput().toStdString();
}

void Project(CQzApp& a, int mode)
{
    a.m_mode = mode;
    a.m_projectTitle = "Route 9 wall";
    a.m_projectDescription = "Two-tier wall beside the river, reinforced with geogrid.";
    a.m_companyName = "Example Engineering";
    a.m_designMethod = METHOD_AASHTO_2017;
    a.m_reinforcementKind = REINF_GEOGRID;
    a.m_layoutLayerCount = 6;
    a.m_facingType = 1;
    a.m_facingTypeAnl = 1;
    for (int i = 0; i < 6; ++i) {
        a.m_layoutElevation[i] = 0.3 + 0.6 * i;
        a.m_layoutLength[i] = 3.5;
        a.m_geoLayerLengthAnl[i] = 3.5;
        a.m_geoLayerTypeAnl[i] = 1;
        a.m_intRatioStatic[i] = a.m_intRatioFactored[i] = 1.4 + 0.1 * i;
        a.m_sumPulloutCdrStatic[i] = a.m_sumPulloutCdrSeismic[i] = 2.0 + 0.2 * i;
        a.m_geoLayerType[i] = 1;
        a.m_designFailConnection[i] = a.m_designFailStrength[i] = a.m_designFailSliding[i] = 1;
        a.m_designFailPullout[i] = i > 0 ? 1 : 0;
        a.m_designFailEccentricity[i] = 1;
    }
    a.m_spacingOption = SPACING_MULTIPLE;
    a.m_reinfProductName[0] = "Grid 55";
    a.m_printSection[PRINT_SECTION_GLOBAL] = 1;
    reporttest::FillGlobalRun(a);
    a.m_bearingFsStatic = 2.5;
    a.m_slidingFsStatic[0] = 1.2;
}

// Prints the report into `pdf` with the selection accepted as it opens and
// returns the page count of the plan; the dialog is saved as a PNG.
int PrintToPdf(const std::string& pdf, const std::string& dialogPng)
{
    std::filesystem::remove(pdf);
    QtSession s;
    s.OnDialog("IDD_PRINT_SELECT", [&](QWidget& w, fw::Dialog& d) {
        kolv::test::ProcessEvents();
        EXPECT_TRUE(kolv::test::UnreadableTexts(w).empty())
            << ::testing::PrintToString(kolv::test::UnreadableTexts(w));
        EXPECT_TRUE(w.grab().toImage().save(QString::fromStdString(Folder() + "/" + dialogPng)));
        kolv::test::LeftClick(s.Backend().ControlWidget(d, fw::IDOK));
    });
    EXPECT_TRUE(report::PrintReportToPdf(theApp(), pdf));
    CQzView view(theApp());
    view.PreparePrintValues(); // the plan measures pages with the print's values
    view.PlanReport();
    return view.m_pageCount;
}

void ExpectEveryPage(const std::string& text, int pages)
{
    ASSERT_FALSE(text.empty()) << "no PDF written";
    for (int p = 1; p <= pages; ++p) {
        const std::regex page("Page " + std::to_string(p) + " of +" + std::to_string(pages));
        EXPECT_TRUE(std::regex_search(text, page)) << "Page " << p;
    }
    EXPECT_FALSE(std::regex_search(text, std::regex("Page " + std::to_string(pages + 1) + " of")));
}

// One page drawn as OnPrint draws it, at 96 dpi, into a PNG.
void SavePagePng(CQzView& view, int page, const std::string& name)
{
    EXPECT_TRUE(reporttest::SavePrintedPagePng(view, page, Folder() + "/" + name));
}

// The first page of a kind in the view's plan into a PNG.
void SavePageOfKind(CQzView& view, report::PageKind kind, const std::string& name)
{
    for (std::size_t i = 0; i < view.Plan().size(); ++i)
        if (view.Plan()[i].kind == kind) return SavePagePng(view, static_cast<int>(i) + 1, name);
    ADD_FAILURE() << name << ": no such page in the plan";
}

// The titles of the input pages, as pdftotext reads them.
void ExpectInputPageTitles(const std::string& text)
{
    for (const char* title : {"Geometry and Surcharge loads", "SOIL DATA", "LATERAL EARTH PRESSURE COEFFICIENTS",
                              "Variation of Lateral Earth Pressure Coefficient With Depth",
                              "Facia and Connection"})
        EXPECT_NE(text.find(title), std::string::npos) << title;
}

class ReportOnQt : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            GTEST_SKIP() << "pdftotext is not installed";
        ResetAppForTesting();
        theApp().m_hideDialogIds = 0;
        report::InstallReportRenderers();
    }
    void TearDown() override { ResetAppForTesting(); }
};

TEST_F(ReportOnQt, DesignReportToPdfHasEveryPlannedPage)
{
    Project(theApp(), MODE_DESIGN);
    const std::string pdf = Folder() + "/design_report.pdf";
    const int pages = PrintToPdf(pdf, "print_select_design.png");
    // Cover, data, reinforcement, facia, geometry, LRFD, summary, bearing,
    // sliding/eccentricity, strength/pullout, connection, global.
    EXPECT_EQ(pages, 12);
    const std::string text = PdfText(pdf);
    ExpectEveryPage(text, pages);
    EXPECT_NE(text.find("PROJECT IDENTIFICATION"), std::string::npos);
    EXPECT_NE(text.find("AASHTO 2017-2020"), std::string::npos);
    EXPECT_NE(text.find("KOLV -- Mechanically Stabilized Earth Walls"), std::string::npos);
    ExpectInputPageTitles(text);

    CQzView view(theApp());
    view.PreparePrintValues();
    view.PlanReport();
    SavePagePng(view, 1, "design_cover.png");
    SavePagePng(view, 2, "design_page2.png");
    ASSERT_EQ(view.Plan()[5].kind, report::PageKind::LrfdFactors);
    SavePagePng(view, 6, "design_lrfd.png");
    ASSERT_EQ(view.Plan()[6].kind, report::PageKind::DesignSummary);
    SavePagePng(view, 7, "design_summary.png");
    ASSERT_EQ(view.Plan()[11].kind, report::PageKind::GlobalStability);
    SavePagePng(view, 12, "design_global.png");
    SavePageOfKind(view, report::PageKind::GeometryAndLoads, "design_geometry.png");
    SavePageOfKind(view, report::PageKind::DesignData, "design_data.png");
    SavePageOfKind(view, report::PageKind::Reinforcement, "design_reinforcement.png");
    SavePageOfKind(view, report::PageKind::FaciaConnectionDesign, "design_facia.png");
}

// A trapezoidal wall of two zones whose greyed second bottom still holds
// 1.5 m: the geometry page prints zone 2 down to the base and draws the
// zones' outline closed on it.
TEST_F(ReportOnQt, TrapezoidalGeometryPageEndsTheLastZoneAtTheBase)
{
    CQzApp& a = theApp();
    Project(a, MODE_DESIGN);
    a.m_geometryKind = GEOMETRY_COMPLEX;
    a.m_structureKind = STRUCTURE_TRAPEZOIDAL;
    a.m_trapClusterCount = 2;
    a.m_trapClusterBottom[0] = 2.5;
    a.m_trapClusterBottom[1] = 1.5;
    a.m_trapClusterBottom[2] = 0.0;
    CQzView view(theApp());
    view.PreparePrintValues();
    view.PlanReport();
    SavePageOfKind(view, report::PageKind::GeometryAndLoads, "trapezoidal_geometry.png");
}

TEST_F(ReportOnQt, AnalysisReportToPdfHasEveryPlannedPage)
{
    Project(theApp(), MODE_ANALYSIS);
    theApp().m_seismicNotApplicable = 0;
    const std::string pdf = Folder() + "/analysis_report.pdf";
    const int pages = PrintToPdf(pdf, "print_select_analysis.png");
    EXPECT_EQ(pages, 12);
    const std::string text = PdfText(pdf);
    ExpectEveryPage(text, pages);
    EXPECT_NE(text.find("ANALYSIS: CALCULATED FACTORS (Seismic conditions)"), std::string::npos);
    ExpectInputPageTitles(text);

    CQzView view(theApp());
    view.PreparePrintValues();
    view.PlanReport();
    ASSERT_EQ(view.Plan()[6].kind, report::PageKind::CalculatedFactorsCombined);
    SavePagePng(view, 7, "analysis_factors.png");
    SavePageOfKind(view, report::PageKind::GeometryAndLoads, "analysis_geometry.png");
    SavePageOfKind(view, report::PageKind::DesignData, "analysis_data.png");
    SavePageOfKind(view, report::PageKind::Reinforcement, "analysis_reinforcement.png");
    SavePageOfKind(view, report::PageKind::FaciaConnectionAnalysis, "analysis_facia.png");
}

TEST_F(ReportOnQt, AnalysisReportWithTrafficBarrierAndBlockFacing)
{
    CQzApp& a = theApp();
    Project(a, MODE_ANALYSIS);
    a.m_designMethod = METHOD_FHWA_NHI_10_024;
    a.m_geometryKind = GEOMETRY_SIMPLE;
    a.m_considerTrafficImpact = 1;
    a.m_barrierKind = BARRIER_TRAFFIC;
    a.m_printSection[PRINT_SECTION_BARRIER] = 1;
    a.m_facingTypeAnl = FACING_MODULAR_BLOCKS;
    a.m_connTableLastTypeAnl = 1;
    // Loads, surcharge and water for the drawing of the geometry page.
    a.m_hasStripLoad = a.m_hasIsolatedLoad = a.m_hasPointLoad = a.m_hasHorizontalLoad = 1;
    a.m_deadSurcharge = 10;
    a.m_liveSurcharge = 5;
    a.m_waterExists = 1;
    a.m_waterHw1 = 0.5;
    a.m_waterHw2 = 1.5;
    a.m_stripD[0] = 3;
    a.m_pointD = 5;
    const std::string pdf = Folder() + "/analysis_barrier_report.pdf";
    const int pages = PrintToPdf(pdf, "print_select_barrier.png");
    const std::string text = PdfText(pdf);
    ExpectEveryPage(text, pages);
    ExpectInputPageTitles(text);
    EXPECT_NE(text.find("Traffic Barrier"), std::string::npos);

    CQzView view(theApp());
    view.PreparePrintValues();
    view.PlanReport();
    SavePageOfKind(view, report::PageKind::TrafficBarrier, "analysis_barrier.png");
    SavePageOfKind(view, report::PageKind::FaciaConnectionAnalysis, "analysis_facia_blocks.png");
    SavePageOfKind(view, report::PageKind::GeometryAndLoads, "analysis_geometry_loads.png");
}

// The facing page of a wall of modular blocks under AASHTO 2017-2020 with
// the test points a new project holds, N 0 and 50 kN/m and three rows left
// blank: each table lists the two points the data dialog shows (the
// numbers are checked against the dialog in report_screens).
TEST_F(ReportOnQt, FaciaPageOfBlocksUnderAashto2017ListsTwoPoints)
{
    CQzApp& a = theApp();
    Project(a, MODE_ANALYSIS);
    a.m_facingTypeAnl = FACING_MODULAR_BLOCKS;
    a.m_useConnectionCRultCRcr = 1;
    a.m_connTableLastTypeAnl = 1;
    CQzView view(a);
    view.PreparePrintValues();
    view.PlanReport();
    SavePageOfKind(view, report::PageKind::FaciaConnectionAnalysis, "analysis_facia_aashto2017_blocks.png");
}

// The title each result page starts with, as pdftotext reads it.
const char* ResultTitle(report::PageKind kind)
{
    switch (kind) {
    case report::PageKind::BearingCapacity: return "BEARING CAPACITY for";
    case report::PageKind::SlidingEccentricity:
    case report::PageKind::DirectSliding: return "DIRECT SLIDING for";
    case report::PageKind::Eccentricity: return "ECCENTRICITY for";
    case report::PageKind::StrengthPullout:
    case report::PageKind::Strength: return "RESULTS for STRENGTH";
    case report::PageKind::Pullout: return "RESULTS for PULLOUT";
    case report::PageKind::ConnectionStatic:
    case report::PageKind::ConnectionCombined: return "RESULTS for CONNECTION (static conditions)";
    case report::PageKind::ConnectionSeismic: return "RESULTS for CONNECTION (seismic conditions)";
    default: return nullptr;
    }
}

// Each result page of the PDF (pages split at form feeds) holds its title
// and the elevations of the first and last layer it lists.
void ExpectResultPages(const CQzView& view, const std::string& text)
{
    std::vector<std::string> pages;
    std::size_t from = 0;
    for (std::size_t ff; (ff = text.find('\f', from)) != std::string::npos; from = ff + 1)
        pages.push_back(text.substr(from, ff - from));
    ASSERT_GE(pages.size(), view.Plan().size());
    int checked = 0;
    for (std::size_t p = 0; p < view.Plan().size(); ++p) {
        const report::PageSlot& slot = view.Plan()[p];
        const char* title = ResultTitle(slot.kind);
        if (!title || !report::GetPageRenderer(slot.kind)) continue;
        ++checked;
        const std::string& page = pages[p];
        EXPECT_NE(page.find(title), std::string::npos) << "page " << p + 1 << ": " << title;
        if (slot.kind == report::PageKind::BearingCapacity) {
            EXPECT_NE(page.find("Base length"), std::string::npos);
            continue;
        }
        const int n = view.m_layerCount;
        const int first = slot.block == 0 ? 0 : 50, last = std::min(n, first + 50) - 1;
        for (int i : {first, last})
            EXPECT_NE(page.find(fw::Format("%.2f", view.m_layerElevation[i])), std::string::npos)
                << "page " << p + 1 << " layer " << i + 1;
    }
    EXPECT_GT(checked, 0);
}

TEST_F(ReportOnQt, LargestAnalysisReportPrintsEveryResultPage)
{
    reporttest::LargestAnalysis(theApp());
    const std::string pdf = Folder() + "/analysis_100_layers.pdf";
    const int pages = PrintToPdf(pdf, "print_select_analysis_100.png");
    // 26 pages and, after each of the four calculated factors pages, the
    // page its global block continues on.
    EXPECT_EQ(pages, 30);
    const std::string text = PdfText(pdf);
    ExpectEveryPage(text, pages);

    CQzView view(theApp());
    view.PreparePrintValues();
    view.PlanReport();
    ExpectResultPages(view, text);
    SavePageOfKind(view, report::PageKind::BearingCapacity, "analysis_100_bearing.png");
    SavePageOfKind(view, report::PageKind::CalculatedFactors, "analysis_100_factors.png");
    ASSERT_EQ(view.Plan()[9].kind, report::PageKind::CalculatedFactors);
    ASSERT_EQ(view.Plan()[9].part, 1);
    SavePagePng(view, 10, "analysis_100_factors_global.png");
    SavePagePng(view, static_cast<int>(view.Plan().size()) - 1, "analysis_100_connection_seismic_block1.png");
}

TEST_F(ReportOnQt, TenLayerDesignReportPrintsItsCombinedPages)
{
    reporttest::TenLayerDesign(theApp());
    const std::string pdf = Folder() + "/design_10_layers.pdf";
    const int pages = PrintToPdf(pdf, "print_select_design_10.png");
    const std::string text = PdfText(pdf);
    ExpectEveryPage(text, pages);

    CQzView view(theApp());
    view.PreparePrintValues();
    view.PlanReport();
    ExpectResultPages(view, text);
    EXPECT_NE(text.find("RESULTS for CONNECTION (seismic conditions)"), std::string::npos);
    SavePageOfKind(view, report::PageKind::BearingCapacity, "design_10_bearing.png");
    SavePageOfKind(view, report::PageKind::SlidingEccentricity, "design_10_sliding_eccentricity.png");
    SavePageOfKind(view, report::PageKind::StrengthPullout, "design_10_strength_pullout.png");
    SavePageOfKind(view, report::PageKind::ConnectionCombined, "design_10_connection.png");
}

// The drawings of the geometry and bearing pages at the ends of the
// heights a wall may have, for a person to look at their scale bars: the
// least wall (0.3 m), a 0.5 m wall of 1.0 m design height, 29.9 m in SI,
// 55.8 ft and 98.4 ft in Imperial units.
TEST_F(ReportOnQt, ScaleBarsAtTheEndsOfTheHeights)
{
    struct Wall {
        const char* name;
        int units;
        double height, embedment; // m
    };
    const Wall walls[] = {
        {"least_0.3m", UNITS_SI, 0.3, 0.0},      {"low_0.5m_hd_1.0m", UNITS_SI, 0.5, 0.5},
        {"high_29.9m", UNITS_SI, 29.9, 0.6},     {"imperial_55.8ft", UNITS_IMPERIAL, 17.0, 0.5},
        {"imperial_98.4ft", UNITS_IMPERIAL, 30.0, 1.0},
    };
    for (const Wall& w : walls) {
        ResetAppForTesting();
        CQzApp& a = theApp();
        reporttest::LargestAnalysis(a);
        const int layers = std::clamp(static_cast<int>((w.height - 0.25) / 0.3) + 1, 1, 100);
        a.m_unitSystem = w.units;
        a.m_wallHeight = w.height;
        a.m_embedment = w.embedment;
        a.m_layoutLayerCount = a.m_geoLayerCountAnl = layers;
        reporttest::FillLayerResults(a, layers);
        reporttest::FillBearing(a);
        CQzView view(a);
        view.PreparePrintValues();
        view.PlanReport();
        SavePageOfKind(view, report::PageKind::GeometryAndLoads, std::string("scale_geometry_") + w.name + ".png");
        SavePageOfKind(view, report::PageKind::BearingCapacity, std::string("scale_bearing_") + w.name + ".png");
    }
}

} // namespace
