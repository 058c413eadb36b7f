// Every number a result page prints for a layer against the number the
// result screen of the same check shows for that layer, over a table of
// walls: both modes, a geosynthetic and a metal family, static-only and
// seismic, SI and Imperial, an ASD and an LRFD method, the single-check
// pages (24 layers) and the combined pages (5 layers).
//
// The stored results are filled with distinct values per array and layer
// (what the screens and pages read, not what a run would compute), so a
// page that reads another array than its screen shows up. Where both name
// the same value they agree to the coarser of their two roundings. The
// differences the pages' own rules make are listed per check (kDiffers):
// such a value is not compared; each entry says why it differs.

#include "report/results/SlidingEccentricityPages.h"
#include "report/results/StrengthPulloutPages.h"

#include "ResultPageTestSupport.h"
#include "framework/core/Format.h"
#include "framework/grid/CSpread_7065.h"
#include "results/external/ExternalGrids.h"
#include "results/internal/InternalDerivations.h"
#include "results/pullout/PulloutRows.h"
#include "results/pullout/SynergyRows.h"
#include "state/Codes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

namespace {

using namespace reporttest;

struct Wall {
    int mode, kind, staticOnly, units, method, layers;
};

std::string Describe(const Wall& w)
{
    return fw::Format("mode %d kind %d static-only %d units %d method %d layers %d", w.mode, w.kind, w.staticOnly,
                      w.units, w.method, w.layers);
}

// Every wall of the table.
std::vector<Wall> Walls()
{
    std::vector<Wall> walls;
    for (int mode : {MODE_DESIGN, MODE_ANALYSIS})
        for (int kind : {REINF_GEOGRID, REINF_METAL_STRIP})
            for (int staticOnly : {0, 1})
                for (int units : {UNITS_SI, UNITS_IMPERIAL})
                    for (int method : {METHOD_AASHTO_2002, METHOD_AASHTO_2017})
                        for (int layers : {5, 24}) walls.push_back({mode, kind, staticOnly, units, method, layers});
    return walls;
}

// Distinct stored values: array a, layer i.
double V(int a, int i) { return 1.0 + 0.37 * a + 0.113 * i; }

void FillState(const Wall& w)
{
    ResetAppForTesting();
    CQzApp& a = theApp();
    a.m_mode = w.mode;
    a.m_reinforcementKind = w.kind;
    a.m_seismicNotApplicable = w.staticOnly;
    a.m_unitSystem = w.units;
    a.m_designMethod = w.method;
    a.m_internalMethod = INTERNAL_SIMPLIFIED;
    a.m_liveLoadTmaxOption = LIVE_TMAX_ALL;
    a.m_spacingOption = SPACING_MULTIPLE;
    a.m_geometryKind = GEOMETRY_SIMPLE;
    a.m_lfEvInternal = 1.35;
    a.m_lfEqInternal = 1.0;
    a.m_layoutLayerCount = w.layers;
    for (int s : {PRINT_SECTION_SLIDING, PRINT_SECTION_ECCENTRICITY, PRINT_SECTION_INTERNAL, PRINT_SECTION_PULLOUT})
        a.m_printSection[s] = 1;
    a.m_printSection[PRINT_SECTION_FACING_RESISTANCE] = 0;
    for (int i = 0; i < w.layers; ++i) {
        a.m_layoutElevation[i] = 0.3 + 0.6 * i;
        a.m_layoutLength[i] = 6.0 + 0.1 * i;
        a.m_geoLayerLengthAnl[i] = a.m_metalLayerLengthAnl[i] = a.m_layoutLength[i];
        a.m_geoLayerType[i] = a.m_metalLayerType[i] = a.m_geoLayerTypeAnl[i] = a.m_metalLayerTypeAnl[i] = 1 + i % 3;
        a.m_layerFaceX[i] = 0.1;
        a.m_layerFailureX[i] = 2.0 + 0.05 * i;
        a.m_layerTavailable[i] = 10 * V(1, i);
        a.m_layerLtds[i] = 10 * V(2, i);
        a.m_layerRc[i] = 0.5 + 0.01 * i;
        a.m_layerSh[i] = 0.75 + 0.01 * i;
        a.m_layerSpecCdrStatic[i] = V(3, i);
        a.m_tmaxDesign[i] = 5 * V(4, i);
        a.m_tmaxDesignSeis[i] = 5 * V(5, i);
        a.m_tmdDesign[i] = V(6, i);
        a.m_tmaxAnalysis[i] = 5 * V(7, i);
        a.m_tmdAnalysis[i] = V(8, i);
        a.m_tmaxUnfactoredPass[i] = 5 * V(9, i);
        a.m_intRatioStatic[i] = V(10, i);
        a.m_intRatioFactored[i] = V(11, i);
        a.m_strengthCdrSeismicDesign[i] = V(12, i);
        a.m_strengthCdrSeismicAnalysis[i] = V(13, i);
        a.m_tmaxPulloutDesign[i] = 5 * V(14, i);
        a.m_tmaxPulloutDesignSeis[i] = 5 * V(15, i);
        a.m_tmaxPulloutAnalysis[i] = 5 * V(16, i);
        a.m_tmaxPulloutAnalysisSeis[i] = 5 * V(17, i);
        a.m_tmdPulloutDesign[i] = V(18, i);
        a.m_tmdPulloutAnalysis[i] = V(19, i);
        a.m_pulloutPrStatic[i] = 20 * V(20, i);
        a.m_pulloutPrSeismic[i] = 20 * V(21, i);
        a.m_pulloutFsDesign[i] = V(22, i);
        a.m_pulloutCdrStaticAnalysis[i] = V(23, i);
        a.m_pulloutCdrSeismicAnalysis[i] = V(24, i);
        a.m_seisIntValueA[i] = 5 * V(25, i);
        a.m_seisIntValueB[i] = 5 * V(26, i);
        a.m_layerFStar[i] = 0.5 + 0.01 * i;
    }
    for (int k = 0; k <= w.layers; ++k) {
        a.m_eccEoverLStatic[k] = 0.01 * V(30, k);
        a.m_eccEoverLSeismic[k] = 0.01 * V(31, k);
        a.m_slidingFsStatic[k] = V(32, k);
        a.m_slidingFsSeismic[k] = V(33, k);
        a.m_tributaryZ[k] = 0.6 * k;
    }
}

// ---- numbers of a cell ----

// The numbers of a cell: "12.5", a pair "12.5/13.0", "0.0 /4.1"; "N/A" as NaN.
std::vector<std::string> Parts(const std::string& text)
{
    std::vector<std::string> parts;
    std::string rest = text;
    while (!rest.empty()) {
        if (rest.rfind("N/A", 0) == 0) {
            parts.push_back("N/A");
            rest = rest.substr(3);
        } else {
            const auto slash = rest.find('/');
            std::string head = rest.substr(0, slash);
            while (!head.empty() && head.back() == ' ') head.pop_back();
            parts.push_back(head);
            rest = slash == std::string::npos ? "" : rest.substr(slash);
        }
        if (!rest.empty() && rest[0] == '/') rest = rest.substr(1);
    }
    return parts;
}

int Decimals(const std::string& s)
{
    const auto dot = s.find('.');
    return dot == std::string::npos ? 0 : static_cast<int>(s.size() - dot - 1);
}

// Both "N/A", or the same number to the coarser rounding.
bool Agree(const std::string& page, const std::string& screen)
{
    if (page == "N/A" || screen == "N/A") return page == screen;
    double p = 0, s = 0;
    if (!fw::ParseNumber(page, p) || !fw::ParseNumber(screen, s)) return false;
    const int d = std::min(Decimals(page), Decimals(screen));
    return std::fabs(p - s) <= 0.5 * std::pow(10.0, -d) + 1e-9;
}

// One compared value: its name, what the page prints, what the screen shows.
struct Pair {
    std::string name, page, screen;
};

void ExpectAgree(const std::vector<Pair>& pairs, const std::set<std::string>& differs, const std::string& where)
{
    for (const Pair& p : pairs) {
        if (differs.count(p.name)) continue;
        EXPECT_TRUE(Agree(p.page, p.screen)) << where << ": " << p.name << " page \"" << p.page << "\" screen \""
                                              << p.screen << "\"";
    }
}

std::string Cell(const fw::RecordingDC& dc, int x, int line) { return TextAt(dc, x, -200 * line); }

std::string Part(const std::string& text, std::size_t k)
{
    const auto parts = Parts(text);
    return k < parts.size() ? parts[k] : std::string("<missing>");
}

std::string F3(double v) { return fw::Format("%.3f", v); }
std::string F2(double v) { return fw::Format("%.2f", v); }

// ---- eccentricity and sliding: the synergy grids of the screens ----

TEST(ResultPagesAgainstScreens, EccentricityAndSliding)
{
    for (const Wall& w : Walls()) {
        FillState(w);
        const CQzApp& a = theApp();
        const double lf = w.units == UNITS_IMPERIAL ? 3.28084 : 1.0;
        CSpread_7065 ecc, sliding;
        external::FillEccentricSynergyGrid(ecc, a, w.units, lf, 10, "0");
        external::FillSlidingSynergyGrid(sliding, a, w.units, lf, 10);
        const bool combined = w.layers <= 23;
        auto eccPage = DrawPage([&](CQzView& v, fw::DC& dc) {
            combined ? report::PrintSlidingEccentricityPage(v, dc) : report::PrintEccentricityPage(v, dc, 0);
        });
        auto slidingPage = combined ? nullptr : DrawPage([&](CQzView& v, fw::DC& dc) {
            report::PrintDirectSlidingPage(v, dc, 0);
        });
        const fw::RecordingDC& sdc = combined ? *eccPage : *slidingPage;
        // Rows: the sliding table from line 14 (ANALYSIS) or 16 (DESIGN) on
        // the combined page, one later on the single page; the eccentricity
        // table from line 15 on the single page, after the sliding rows on
        // the combined page.
        const int slidingFirst = (w.mode == MODE_DESIGN ? 16 : 14) + (combined ? 0 : 1);
        const int eccFirst = combined ? slidingFirst + w.layers + 11 : 15;
        for (int i = 0; i < w.layers; ++i) {
            const int r = i + 1;
            const std::vector<Pair> pairs = {
                {"ecc elevation", Cell(*eccPage, 1000, eccFirst + i), ecc.Grid().DisplayText(1, r)},
                {"ecc length", Cell(*eccPage, 2200, eccFirst + i), ecc.Grid().DisplayText(2, r)},
                {"e/L static", Cell(*eccPage, 4000, eccFirst + i), ecc.Grid().DisplayText(3, r)},
                {"e/L seismic", Cell(*eccPage, 5200, eccFirst + i), ecc.Grid().DisplayText(4, r)},
                {"ecc type", Cell(*eccPage, 6400, eccFirst + i), ecc.Grid().DisplayText(5, r)},
                {"sliding elevation", Cell(sdc, 1000, slidingFirst + i), sliding.Grid().DisplayText(1, r)},
                {"sliding length", Cell(sdc, 2200, slidingFirst + i), sliding.Grid().DisplayText(2, r)},
                {"sliding static", Cell(sdc, 4000, slidingFirst + i), sliding.Grid().DisplayText(3, r)},
                {"sliding seismic", Cell(sdc, 5200, slidingFirst + i), sliding.Grid().DisplayText(4, r)},
                {"sliding type", Cell(sdc, 6400, slidingFirst + i), sliding.Grid().DisplayText(5, r)},
            };
            ExpectAgree(pairs, {}, Describe(w) + fw::Format(" layer %d", r));
        }
    }
}

// ---- strength: the internal stability screens' rows ----

// The differences the strength pages make, by name (each seen in this
// table; every other value agrees):
// - "ltds": the pages print the available strength m_layerTavailable (times
//   Rc under methods 5/6); the screens the design strength m_layerLtds.
// - "tmax seismic": the DESIGN pages print the Tmax of the seismic demand
//   (methods 5/6: the unfactored pass or the nominal Tmax times EQ; the
//   others: the stored seismic Tmax times EQ); the DESIGN screens show the
//   final layout's Tmax with EQ in place of EV; ANALYSIS metal screens of
//   methods 0-4 show m_seisIntValueB where the pages print m_tmaxAnalysis
//   (a run stores the same Tmax in both).
// - "actual static metal": the pages print the stored ratio; under methods
//   5/6 the metal screens compute strength over Tmax.
// - "actual seismic metal": the pages print the stored seismic ratio; the
//   metal screens compute strength over Tmax + Tmd.
const std::set<std::string> kStrengthDiffers = {"ltds", "tmax seismic", "actual static metal", "actual seismic metal"};

TEST(ResultPagesAgainstScreens, Strength)
{
    for (const Wall& w : Walls()) {
        FillState(w);
        const CQzApp& a = theApp();
        const bool metal = IsMetalReinforcement(w.kind);
        const bool combined = w.layers <= 23;
        const bool seismic = w.staticOnly == 0;
        internal::Factors f;
        f.length = w.units == UNITS_IMPERIAL ? 3.28084 : 1.0;
        f.forcePerLength = w.units == UNITS_IMPERIAL ? 68.519 : 1.0;
        auto page = DrawPage([&](CQzView& v, fw::DC& dc) {
            combined ? report::PrintStrengthPulloutPage(v, dc) : report::PrintStrengthPage(v, dc, 0);
        });
        const bool design = w.mode == MODE_DESIGN;
        std::vector<internal::Row> st, se;
        if (metal) {
            st = design ? internal::DesignMetalRows(a, f, false, 2) : internal::AnalysisMetalRows(a, f, false, false);
            se = design ? internal::DesignMetalRows(a, f, true, 2) : internal::AnalysisMetalRows(a, f, true, false);
        } else {
            st = design ? internal::DesignGeosynRows(a, f, false, 2, false) : internal::AnalysisGeosynRows(a, f, false, false);
            se = design ? internal::DesignGeosynRows(a, f, true, 2, false) : internal::AnalysisGeosynRows(a, f, true, false);
        }
        // Columns of the page.
        const bool singleAnalysisGeo = !combined && !design && !metal;
        const int xSpec = metal ? 7000 : 5000;
        const int xActual = metal ? 8200 : singleAnalysisGeo ? 6000 : 6200;
        const int xSpecSeis = metal ? 9200 : singleAnalysisGeo ? 7000 : 7200;
        const int xActualSeis = metal ? 10400 : singleAnalysisGeo ? 8000 : 8400;
        const int xTmax = metal ? 5000 : 3000, xTmd = metal ? 6000 : 4000, xLtds = metal ? 4000 : 2000;
        const int first = 15;
        for (int i = 0; i < w.layers; ++i) {
            const int line = first + i;
            const auto& s = st[static_cast<size_t>(i)].cells;
            const auto& z = se[static_cast<size_t>(i)].cells;
            // Screen columns: geosynthetics elevation 0, Rc 3, strength 4,
            // Tmax 5, Tmd 6, then (DESIGN) prescribed 7 and actual 8, or
            // (ANALYSIS) actual 7; metals add Sh 4 (and e 6 in ANALYSIS).
            const int sStrength = metal ? 5 : 4;
            const int sTmax = metal ? (design ? 6 : 7) : 5;
            const int sTmd = sTmax + 1;
            const int sActual = static_cast<int>(s.size()) - 1;
            std::vector<Pair> pairs = {
                {"elevation", Cell(*page, 1000, line), s[0]},
            };
            if (metal) {
                pairs.push_back({"rc", Cell(*page, 2000, line), s[3]});
                pairs.push_back({"sh", Cell(*page, 3000, line), s[4]});
            }
            pairs.push_back({"ltds", Part(Cell(*page, xLtds, line), 0), s[sStrength]});
            if (!seismic)
                pairs.push_back({"tmax static", Cell(*page, xTmax, line), s[sTmax]});
            const std::string actualName = metal ? "actual static metal" : "actual static";
            pairs.push_back({actualName, Cell(*page, xActual, line), s[sActual]});
            if (design) {
                pairs.push_back({"specified static", Cell(*page, xSpec, line), s[sActual - 1]});
                if (seismic) pairs.push_back({"specified seismic", Cell(*page, xSpecSeis, line), z[sActual - 1]});
            } else {
                pairs.push_back({"specified static", Cell(*page, xSpec, line), "N/A"});
            }
            if (seismic) {
                const std::string tmaxText = Cell(*page, xTmax, line);
                const std::string tmdText = Cell(*page, xTmd, line);
                const auto tmaxParts = Parts(tmaxText);
                pairs.push_back({"tmax seismic", tmaxParts.back(), z[sTmax]});
                pairs.push_back({"tmd seismic", Parts(tmdText).back(), z[sTmd]});
                pairs.push_back({metal ? "actual seismic metal" : "actual seismic", Cell(*page, xActualSeis, line),
                                 z[sActual]});
            }
            ExpectAgree(pairs, kStrengthDiffers, Describe(w) + fw::Format(" layer %d", i + 1));
        }
    }
}

// ---- pullout: the pullout screens' rows ----

// The differences the pullout pages make (each seen in this table):
// - "tmax static design": in DESIGN mode the layout pullout screens show
//   the ANALYSIS pullout Tmax, the pages the DESIGN one; a DESIGN run stores
//   both from the same pass (no redistribution in DESIGN), so they differ
//   only in this table's fill.
// - "rc geosynthetic": the pages print m_layerRc; the screens the Rc of the
//   layer's type, or the Rc given at each elevation.
// The single page has no R(i) (the screens and the combined page have it);
// these walls are not metal grids under AASHTO 2017, so R(i) = 1 and the
// single page's Tmax and ratio without R(i) cannot show here (the combined
// page's R(i) is tested in StrengthPulloutPagesTest).
const std::set<std::string> kPulloutDiffers = {"tmax static design", "rc geosynthetic"};

TEST(ResultPagesAgainstScreens, Pullout)
{
    for (const Wall& w : Walls()) {
        FillState(w);
        const CQzApp& a = theApp();
        const bool metal = IsMetalReinforcement(w.kind);
        const bool combined = w.layers <= 23;
        const bool seismic = w.staticOnly == 0;
        const bool design = w.mode == MODE_DESIGN;
        auto page = DrawPage([&](CQzView& v, fw::DC& dc) {
            combined ? report::PrintStrengthPulloutPage(v, dc) : report::PrintPulloutPage(v, dc, 0);
        });
        const auto st = metal ? results::pullout::MetalSynergyRows(a, 0) : results::pullout::GeoSynergyRows(a, 0);
        const auto se = metal ? results::pullout::MetalSynergyRows(a, 1) : results::pullout::GeoSynergyRows(a, 1);
        // First row: single page on line 13 (14 under methods 5/6); the
        // combined page after the strength rows.
        int first = 13 + (w.method == METHOD_AASHTO_2017 ? 1 : 0);
        if (combined) {
            const int strengthEnd = 15 + w.layers;
            first = strengthEnd + 3 + 1 + 3 + (w.method == METHOD_AASHTO_2017 ? 1 : 0) + 4;
        }
        const int xSeisPr = 8500;
        const int xActualSeis = combined ? 10300 : design ? 10300 : 10000;
        for (int i = 0; i < w.layers; ++i) {
            const int line = first + i;
            const auto& s = st[static_cast<size_t>(i)];
            const auto& z = se[static_cast<size_t>(i)];
            std::vector<Pair> pairs = {
                {"elevation", Cell(*page, 1000, line), F2(s.elevation)},
                {metal ? "rc" : "rc geosynthetic", Cell(*page, 2000, line), F3(s.rc)},
                {"la", Cell(*page, 5300, line), F2(s.la)},
                {"le", Cell(*page, 4600, line), F2(s.le)},
                // The seismic value of a static/seismic pair is its last number.
                {!design || seismic ? "tmax" : "tmax static design",
                 Parts(Cell(*page, combined ? 2920 : 3000, line)).back(), F2(seismic ? z.tmax : s.tmax)},
                {"actual static", Cell(*page, 7700, line), F3(s.ratio)},
            };
            if (seismic) {
                pairs.push_back({"tmd", Parts(Cell(*page, 3900, line)).back(), F2(z.tmd)});
                pairs.push_back({"actual seismic",
                                 Cell(*page, xActualSeis, line), z.ratioDefined ? F3(z.ratio) : "N/A"});
                pairs.push_back({"pr seismic", Cell(*page, xSeisPr, line),
                                 fw::Format("%.1f", a.m_pulloutPrSeismic[i] * (w.units ? 68.519 : 1.0))});
            }
            ExpectAgree(pairs, kPulloutDiffers, Describe(w) + fw::Format(" layer %d", i + 1));
        }
    }
}

// Metal grids under AASHTO 2017 (Simplified, pullout per 2007-2010): the
// static pullout ratio of the screen carries R(i), as the combined page's
// does; the single page prints the stored ratio without it (kept: the
// pages have always printed it so).
TEST(ResultPagesAgainstScreens, PulloutKrKaRatioOfMetalGrids)
{
    for (int layers : {5, 24}) {
        FillState({MODE_ANALYSIS, REINF_METAL_MAT, 1, UNITS_SI, METHOD_AASHTO_2017, layers});
        CQzApp& a = theApp();
        a.m_metalGridPulloutMode = PULLOUT_AASHTO_2007_2010;
        a.m_runHeight = 0.6 * layers;
        const auto st = results::pullout::MetalSynergyRows(a, 0);
        const bool combined = layers <= 23;
        auto page = DrawPage([&](CQzView& v, fw::DC& dc) {
            combined ? report::PrintStrengthPulloutPage(v, dc) : report::PrintPulloutPage(v, dc, 0);
        });
        const int first = combined ? 15 + layers + 3 + 1 + 3 + 1 + 4 : 14;
        int differing = 0;
        for (int i = 0; i < layers; ++i) {
            const std::string pageRatio = Cell(*page, 7700, first + i);
            const std::string screenRatio = F3(st[static_cast<size_t>(i)].ratio);
            if (combined) {
                EXPECT_TRUE(Agree(pageRatio, screenRatio)) << i << " " << pageRatio << " " << screenRatio;
            } else {
                differing += !Agree(pageRatio, screenRatio);
            }
        }
        if (!combined) {
            EXPECT_GT(differing, 0);
        }
    }
}

} // namespace
