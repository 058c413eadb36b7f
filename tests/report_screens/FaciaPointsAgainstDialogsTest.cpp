// The connection and bulging test points the printed "INPUT DATA:  Facia
// and Connection" page lists against the rows their dialogs show, for
// stored tables that hold blank rows, points not given between given ones
// and a repeated normal load: the page lists exactly the points the
// dialog shows (and the run takes, engine::TestPointsOf), no more.

#include "connection/CGeogridCRultCRcr.h"
#include "connection/CGeogridCRultCRcr_2020.h"
#include "connection/CNcmaBulging.h"
#include "connection/CNcmaCRuCRs.h"
#include "framework/grid/Grid.h"
#include "framework/headless/Driver.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/Control.h"
#include "framework/ui/Ids.h"
#include "report/PageTestSupport.h"
#include "report/input/FaciaPages.h"
#include "state/CQzApp.h"
#include "state/Codes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using fw::headless::Driver;
using Pairs = std::vector<std::pair<double, double>>;
fw::headless::Session& S() { return *fw::headless::Session::Current(); }
constexpr double m = 10000001.0;

double Number(const std::string& text) { return std::strtod(text.c_str(), nullptr); }
bool IsNumber(const std::string& text)
{
    char* end = nullptr;
    std::strtod(text.c_str(), &end);
    return !text.empty() && end && *end == '\0';
}

// The rows a point table of a dialog shows: its filled rows, in order.
Pairs GridRows(Driver& d, int grid)
{
    const fw::Grid& g = *d.Control(grid)->GetGrid();
    Pairs rows;
    for (int r = 1; r <= 5; ++r)
        if (!g.CellText(1, r).empty()) rows.emplace_back(Number(g.CellText(1, r)), Number(g.CellText(2, r)));
    return rows;
}

// The rows the page prints for type #1 under the head `head` at x `headX`:
// the pairs of numbers at x 600 and 1400 on the seven lines below it.
Pairs PageRows(const fw::RecordingDC& dc, const std::string& head, int headX)
{
    const fw::RecordedItem* h = nullptr;
    for (const auto& item : dc.Items())
        if (!h && item.kind == fw::ItemKind::Text && item.text == head && item.points[0].x == headX) h = &item;
    if (!h) return {{-1.0, -1.0}};
    Pairs rows;
    for (const auto& left : dc.Items()) {
        const int y = left.points.empty() ? 0 : left.points[0].y;
        if (left.kind != fw::ItemKind::Text || left.points[0].x != 600 || y <= h->points[0].y ||
            y > h->points[0].y + 1460 || !IsNumber(left.text))
            continue;
        const fw::RecordedItem* right = reporttest::At(dc, 1400, -y);
        if (right && IsNumber(right->text)) rows.emplace_back(Number(left.text), Number(right->text));
    }
    return rows;
}

// The same points, within the page's rounding ("%.1f", "%.2f").
void ExpectSamePoints(const Pairs& page, const Pairs& dialog, const char* table)
{
    ASSERT_EQ(page.size(), dialog.size()) << table << ": " << ::testing::PrintToString(page) << " printed, "
                                          << ::testing::PrintToString(dialog) << " shown";
    for (std::size_t i = 0; i < page.size(); ++i) {
        EXPECT_NEAR(page[i].first, dialog[i].first, 0.051) << table << " row " << i + 1;
        EXPECT_NEAR(page[i].second, dialog[i].second, 0.0051) << table << " row " << i + 1;
    }
}

void Blocks(CQzApp& a, int method)
{
    a.m_mode = MODE_ANALYSIS;
    a.m_unitSystem = UNITS_SI;
    a.m_reinforcementKind = REINF_GEOGRID;
    a.m_facingType = a.m_facingTypeAnl = FACING_MODULAR_BLOCKS;
    a.m_designMethod = method;
    a.m_ncmaActive = method == METHOD_NCMA_1997 ? 1 : 0;
    a.m_useConnectionCRultCRcr = method == METHOD_NCMA_1997 ? 0 : 1;
    a.m_connTableLastType = a.m_connTableLastTypeAnl = 0;
    a.m_geoLastType = a.m_geoLastTypeAnl = 0;
    a.m_blockDepthWu = 0.3;
    a.m_tlotOption = TLOT_EQUALS_TULT;
    a.m_geosynTult[0] = a.m_geosynTultAnl[0] = 111.1;
    a.m_geosynRFc[0] = a.m_geosynRFcAnl[0] = 1.0;
}

// AASHTO 2017-2020, the test points of type #1 as normal loads (kN/m) and
// Tult-conn: the stored defaults N 0, 50, 0, 0, 0 (examples/
// seismic_aashto_2017 with blocks printed 0.0/0.00, 50.0/50.00 and three
// rows 0.0/50.00, and as Sigma/CRu 0.0/0.00, 166.7/0.45 and three rows
// 0.0/0.45, for the two points the dialog shows), and N 0, 50, 50, where
// the dialog keeps the later point at 50 (the page printed the dropped
// 50.0/40.00 too). Under them the page lists Sigma with CRu (ANALYSIS) or
// CRcr (DESIGN), as the tables beside the dialog's grid: Sigma = N / Wu =
// 50 / 0.3 = 166.7 kPa, CRu = Tult-conn / T-lot = 50 / 111.1 = 0.45, CRcr =
// CRu / RFc = 0.45 / 1.
TEST(FaciaPointsAgainstDialogs, TheTestPointsOfAashto2017)
{
    struct Case {
        const char* what;
        double n[5], tult[5];
        std::size_t shown;
    } cases[] = {
        {"the defaults", {0, 50, 0, 0, 0}, {0, 50, 0, 0, 0}, 2},
        {"a repeated load", {0, 50, 50, m, m}, {0, 40, 50, 50, 50}, 2},
        {"a point not given between", {0, m, 50, 80, m}, {0, 10, 50, 60, 60}, 3},
    };
    for (const Case& c : cases)
        for (const int mode : {MODE_ANALYSIS, MODE_DESIGN}) {
            SCOPED_TRACE(std::string(c.what) + (mode == MODE_DESIGN ? ", DESIGN" : ", ANALYSIS"));
            ResetAppForTesting();
            CQzApp& a = theApp();
            Blocks(a, METHOD_AASHTO_2017);
            a.m_mode = mode;
            for (int k = 0; k < 5; ++k) {
                a.m_connSigma2020[0][k] = c.n[k];
                a.m_connSigma2020[5][k] = c.tult[k];
            }
            // ANALYSIS prints Sigma with CRu under the points, DESIGN Sigma with CRcr.
            const bool analysis = mode == MODE_ANALYSIS;
            Pairs loads, ratios;
            S().OnDialog("IDD_GEOGRID_CRultCRcr_2020", [&](Driver& d) {
                loads = GridRows(d, CGeogridCRultCRcr_2020::kGrid);
                const int sigma = analysis ? 2720 : 2725, ratio = analysis ? 2710 : 2715;
                for (int k = 0; k < 5; ++k)
                    if (!d.Text(sigma + k).empty()) ratios.emplace_back(Number(d.Text(sigma + k)), Number(d.Text(ratio + k)));
                d.Click(fw::IDCANCEL);
            });
            CGeogridCRultCRcr_2020 dlg;
            dlg.DoModal();
            EXPECT_EQ(loads.size(), c.shown);
            const auto page = reporttest::PrintWith(analysis ? report::PrintFaciaConnectionAnalysisPage
                                                             : report::PrintFaciaConnectionDesignPage);
            ExpectSamePoints(PageRows(*page, "Tult-conn", 1300), loads, "N, Tult-conn");
            ExpectSamePoints(PageRows(*page, analysis ? "CRu" : "CRcr", 1400), ratios, "Sigma, ratio");
        }
}

// AASHTO 2002 with CRult/CRcr data as a file may hold them: a point not
// given between two given ones (CRult: Sigma 50, -, 100 kPa) and a blank
// row 3 (CRcr: Sigma 0, 50, 0, 0, 0, which the dialog shows as two rows).
// The page printed the CRcr row 0.0/0.60 three times.
TEST(FaciaPointsAgainstDialogs, TheCRultAndCRcrTables)
{
    CQzApp& a = theApp();
    Blocks(a, METHOD_AASHTO_2002);
    const double crultSigma[5] = {50, m, 100, m, m}, crult[5] = {0.8, 0.8, 0.9, 0.9, 0.9};
    const double crcrSigma[5] = {0, 50, 0, 0, 0}, crcr[5] = {0.3, 0.6, 0.6, 0.6, 0.6};
    for (int k = 0; k < 5; ++k) {
        a.m_connCRultSigma[0][k] = crultSigma[k];
        a.m_connCRultValue[0][k] = crult[k];
        a.m_connCRcrSigma[0][k] = crcrSigma[k];
        a.m_connCRcrValue[0][k] = crcr[k];
    }
    Pairs first, second;
    S().OnDialog("IDD_GEOGRID_CRultCRcr", [&](Driver& d) {
        first = GridRows(d, CConnectionStrengthDialog::kFirstGrid);
        second = GridRows(d, CConnectionStrengthDialog::kSecondGrid);
        d.Click(fw::IDCANCEL);
    });
    CGeogridCRultCRcr dlg;
    dlg.DoModal();
    EXPECT_EQ(first, (Pairs{{50, 0.8}, {100, 0.9}}));
    EXPECT_EQ(second, (Pairs{{0, 0.3}, {50, 0.6}}));
    const auto page = reporttest::PrintWith(report::PrintFaciaConnectionAnalysisPage);
    ExpectSamePoints(PageRows(*page, "CRult", 1400), first, "CRult");
    ExpectSamePoints(PageRows(*page, "CRcr", 1400), second, "CRcr");
}

// NCMA 1997: the connection curves and the block-shear curves against the
// weight of blocks, each with a blank row (a weight of 0 after the first
// point) and a point not given between given ones.
TEST(FaciaPointsAgainstDialogs, TheNcmaConnectionAndShearTables)
{
    CQzApp& a = theApp();
    Blocks(a, METHOD_NCMA_1997);
    const double ultW[5] = {5, 0, 20, m, m}, ult[5] = {8, 9, 15, 15, 15};
    const double servW[5] = {5, m, 10, 30, m}, serv[5] = {4, 5, 6, 7, 7};
    const double shearW[5] = {0, 2, 0, 30, m}, shear[5] = {0, 7, 60, 80, 80};
    for (int k = 0; k < 5; ++k) {
        a.m_ncmaUltBlockWeight[0][k] = ultW[k];
        a.m_ncmaUltConnStrength[0][k] = ult[k];
        a.m_ncmaServBlockWeight[0][k] = servW[k];
        a.m_ncmaServConnStrength[0][k] = serv[k];
        a.m_ncmaBulgUltNormalLoad[k] = a.m_ncmaBulgServNormalLoad[k] = shearW[k];
        a.m_ncmaBulgUltShear[k] = a.m_ncmaBulgServShear[k] = shear[k];
    }
    Pairs ultimate, service, peak;
    S().OnDialog("IDD_NCMA_CRuCRs", [&](Driver& d) {
        ultimate = GridRows(d, CNcmaCRuCRs::kFailureGrid);
        service = GridRows(d, CNcmaCRuCRs::kServiceGrid);
        d.Click(fw::IDCANCEL);
    });
    S().OnDialog("IDD_NCMA_BULGING", [&](Driver& d) {
        peak = GridRows(d, CNcmaBulging::kFailureGrid);
        d.Click(fw::IDCANCEL);
    });
    CNcmaCRuCRs connection;
    connection.DoModal();
    CNcmaBulging bulging;
    bulging.DoModal();
    EXPECT_EQ(ultimate, (Pairs{{5, 8}, {20, 15}}));
    EXPECT_EQ(service, (Pairs{{5, 4}, {10, 6}, {30, 7}}));
    EXPECT_EQ(peak, (Pairs{{0, 0}, {2, 7}, {30, 80}}));
    const auto page = reporttest::PrintWith(report::PrintFaciaConnectionAnalysisPage);
    ExpectSamePoints(PageRows(*page, "Tultconn", 1400), ultimate, "Tultconn");
    ExpectSamePoints(PageRows(*page, "Tconn", 1400), service, "Tconn@3/4");
    ExpectSamePoints(PageRows(*page, "Vu", 1400), peak, "Vu");
}

} // namespace
