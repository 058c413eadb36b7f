// The bearing and connection pages of the printed report against the
// result screens of the same checks, on whole runs of a small wall (both
// modes, a geogrid and a metal-strip family, static in SI and seismic in
// Imperial units): every number a page prints is read back from the page
// and compared, within the page's rounding, with the number the screen
// shows for that layer. Where the two are meant to differ, the difference
// is listed here with its reason; any other difference fails.

#include "manager/run/RunFixture.h"

#include "connection/Connection2020Results.h"
#include "connection/ConnectionResults.h"
#include "connection/MetalConnectionResults.h"
#include "report/CQzView.h"
#include "report/results/BearingCapacityPage.h"
#include "report/results/ConnectionPages.h"
#include "report/results/StrengthPulloutPages.h"
#include "report/PageTestSupport.h"
#include "results/ResultRules.h"
#include "results/bearing/CBearingSynergy.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <string>

namespace kolv::test {
namespace {

using fw::headless::Driver;

struct Wall {
    int mode, kind, method;
    bool seismic; // seismic walls are printed in Imperial units
};

std::string Describe(const Wall& w)
{
    return std::string(w.mode == MODE_DESIGN ? "DESIGN" : "ANALYSIS") +
           (w.kind == REINF_GEOGRID ? " geogrid" : " metal strip") + " method " + std::to_string(w.method) +
           (w.seismic ? " seismic Imperial" : " static SI");
}

const std::vector<Wall>& Walls()
{
    static const std::vector<Wall> walls = [] {
        std::vector<Wall> w;
        for (int mode : {MODE_DESIGN, MODE_ANALYSIS})
            for (bool seismic : {false, true}) {
                w.push_back({mode, REINF_GEOGRID, METHOD_AASHTO_2002, seismic});
                w.push_back({mode, REINF_METAL_STRIP, METHOD_AASHTO_2007, seismic});
            }
        // The stiffness method keeps the metal connector factors on the page.
        w.push_back({MODE_DESIGN, REINF_METAL_STRIP, METHOD_STIFFNESS_2020, true});
        // AASHTO 2017-2020: the geosynthetic connection screen of its own.
        for (bool seismic : {false, true}) w.push_back({MODE_ANALYSIS, REINF_GEOGRID, METHOD_AASHTO_2017, seismic});
        return w;
    }();
    return walls;
}

// Whether the number printed as `text` is `value` as the page rounds it: the
// text's own decimals decide the tolerance. "N/A" matches a value that has
// none (the unbounded marker, or not finite).
bool Agrees(const std::string& text, double value)
{
    if (text == "N/A") return results::IsUnboundedRatio(value);
    if (text.empty() || text == "<none>") return false;
    char* end = nullptr;
    const double printed = std::strtod(text.c_str(), &end);
    if (end == text.c_str()) return false;
    const auto dot = text.find('.');
    const int decimals = dot == std::string::npos ? 0 : static_cast<int>(text.size() - dot - 1);
    return std::isfinite(value) && std::fabs(printed - value) <= 0.5 * std::pow(10.0, -decimals) + 1e-9;
}

class PagesAgainstScreens : public RunTest {
protected:
    // A run of the quiet wall with a facing that has connections.
    bool Run(const Wall& w)
    {
        app.ResetToDefaults();
        UseQuietWall(w.mode);
        app.m_reinforcementKind = w.kind;
        run.m_reinforcementChoice = w.kind;
        app.m_designMethod = w.method;
        run.m_methodChoice = w.method;
        const int facing = w.kind == REINF_GEOGRID ? FACING_MODULAR_BLOCKS : FACING_SEGMENTAL_PANELS;
        app.m_facingType = app.m_facingTypeAnl = facing;
        app.m_seismicNotApplicable = w.seismic ? 0 : 1;
        if (w.seismic) app.m_seismicA = 0.2;
        app.m_unitSystem = w.seismic ? UNITS_IMPERIAL : UNITS_SI;
        m_screens.clear();
        S().AllowUnscripted(true);
        run.OnRun();
        return m_screens.size() == 1 && app.m_layoutLayerCount > 0;
    }

    std::unique_ptr<fw::RecordingDC> Page(const std::function<void(CQzView&, fw::DC&)>& print)
    {
        CQzView view(app);
        view.PreparePrintValues();
        auto dc = reporttest::TwipsDC();
        print(view, *dc);
        return dc;
    }

    // Records a difference between a page cell and the screen's value.
    void Compare(std::set<std::string>& differ, const std::string& what, const std::string& text, double value)
    {
        ++m_compared;
        if (!Agrees(text, value)) differ.insert(what);
    }
    int m_compared = 0;
};

TEST_F(PagesAgainstScreens, BearingPageShowsWhatTheBearingScreenShows)
{
    // Cells of the page (x, y) against the screen's controls (static,
    // seismic): q, stress, e, e/L, Fs or CDR, base length.
    const int lines[] = {-2200, -2400, -2600, -2800, -3000, -3200};
    const int staticIds[] = {1626, 1625, 1467, 1635, 1566, 1627};
    const int seismicIds[] = {1628, 1629, 1468, 1636, 1567, 1630};
    int walls = 0;
    for (const Wall& w : Walls()) {
        SCOPED_TRACE(Describe(w));
        ASSERT_TRUE(Run(w));
        ++walls;
        const auto dc = Page([](CQzView& v, fw::DC& d) { report::PrintBearingCapacityPage(v, d); });
        std::map<int, std::string> screen;
        CBearingSynergy synergy;
        S().OnDialog("IDD_BEARING_SYNERGY", [&](Driver& d) {
            for (int k = 0; k < 6; ++k) {
                screen[staticIds[k]] = d.Text(staticIds[k]);
                screen[seismicIds[k]] = d.Text(seismicIds[k]);
            }
            d.Click(fw::IDOK);
        });
        synergy.DoModal();
        ASSERT_FALSE(screen.empty());
        std::set<std::string> differ;
        for (int k = 0; k < 6; ++k) {
            const std::string st = reporttest::TextAt(*dc, 4600, lines[k]);
            const std::string se = reporttest::TextAt(*dc, 5800, lines[k]);
            // The screen prints two decimals where the page prints fewer, so
            // the page's text must be the screen's number rounded.
            const auto value = [](const std::string& s) {
                return s == "N/A" ? results::kUnboundedRatio : std::atof(s.c_str());
            };
            Compare(differ, "static row " + std::to_string(11 + k), st, value(screen[staticIds[k]]));
            if (w.seismic) Compare(differ, "seismic row " + std::to_string(11 + k), se, value(screen[seismicIds[k]]));
            else EXPECT_EQ(se, "N/A");
        }
        EXPECT_TRUE(differ.empty()) << ::testing::PrintToString(differ);
    }
    EXPECT_EQ(walls, static_cast<int>(Walls().size()));
    EXPECT_GT(m_compared, 50);
}

TEST_F(PagesAgainstScreens, ConnectionPagesShowWhatTheConnectionScreensShow)
{
    // Differences the pages make on purpose:
    // - seismic CRs (x 3200), both modes: the page prints the static CRs x
    //   r / 100 (0.895 x 80 % = 0.72), the screen the static CRs;
    // - DESIGN metal under the stiffness method, seismic Tac, Tavail and
    //   break CDR (x 5000, 5800, 7200): the page prints the run's stored
    //   seismic values, which carry the strips' connector factor (0.75),
    //   where the screen takes 1 under this method; its strength CDR
    //   (x 8400), the stored value x phi-e / phi-s, agrees with the screen.
    // The connection pullout CDR (x 8400) of AASHTO 2017-2020 in ANALYSIS
    // is the run's on the page and on the method's screen alike.
    const std::map<std::string, std::set<std::string>> expected = {
        {"ANALYSIS geogrid method 5 seismic Imperial", {"seismic 3200"}},
        {"DESIGN geogrid method 2 seismic Imperial", {"seismic 3200"}},
        {"ANALYSIS geogrid method 2 seismic Imperial", {"seismic 3200"}},
        {"DESIGN metal strip method 6 seismic Imperial", {"seismic 5000", "seismic 5800", "seismic 7200"}},
    };
    for (const Wall& w : Walls()) {
        const std::string name = Describe(w);
        SCOPED_TRACE(name);
        ASSERT_TRUE(Run(w));
        const int n = std::min(app.m_layoutLayerCount, 50);
        std::set<std::string> differ;
        for (bool seismic : {false, true}) {
            if (seismic && !w.seismic) continue;
            const auto dc = Page([seismic](CQzView& v, fw::DC& d) {
                seismic ? report::PrintConnectionSeismicPage(v, d, 0) : report::PrintConnectionStaticPage(v, d, 0);
            });
            const std::string tag = seismic ? "seismic " : "static ";
            const auto cell = [&](int x, int i) { return reporttest::TextAt(*dc, x, -3200 - 200 * i); };
            for (int i = 0; i < n; ++i) {
                if (w.kind == REINF_GEOGRID && w.method == METHOD_AASHTO_2017) {
                    conn::Connection2020ResultSet rs;
                    conn::ComputeConnectionAnalysis2020(app, false, rs);
                    const conn::Connection2020Layer& L = rs.layers[i];
                    Compare(differ, tag + "1600", cell(1600, i), seismic ? L.tmaxSeismic : L.tmax);
                    Compare(differ, tag + "2400", cell(2400, i), L.cru);
                    Compare(differ, tag + "3200", cell(3200, i), L.crs);
                    Compare(differ, tag + "4800", cell(4800, i), seismic ? L.tserE : L.tser);
                    Compare(differ, tag + "5600", cell(5600, i), L.tultCon);
                    Compare(differ, tag + "7200", cell(7200, i), seismic ? L.cdrE : L.cdrS);
                    Compare(differ, tag + "8400", cell(8400, i), seismic ? L.pullE : L.pullS);
                } else if (w.kind == REINF_GEOGRID) {
                    conn::ConnectionResultSet rs;
                    if (w.mode == MODE_DESIGN) conn::ComputeConnectionDesign(app, 2, rs);
                    else conn::ComputeConnectionAnalysis(app, rs);
                    const conn::ConnectionLayer& L = rs.layers[i];
                    const double p = seismic ? rs.P() : 1.0;
                    Compare(differ, tag + "1600", cell(1600, i), seismic ? L.toE : L.to);
                    Compare(differ, tag + "2400", cell(2400, i), L.crU);
                    Compare(differ, tag + "3200", cell(3200, i), L.crS);
                    Compare(differ, tag + "4000", cell(4000, i), seismic ? L.tcE : L.tcS);
                    Compare(differ, tag + "4800", cell(4800, i), seismic ? L.tpE : L.tpS);
                    Compare(differ, tag + "5600", cell(5600, i), L.ta);
                    Compare(differ, tag + "7200", cell(7200, i), seismic ? L.breakE : L.breakS);
                    Compare(differ, tag + "8400", cell(8400, i), seismic ? L.pullE : L.pullS);
                    Compare(differ, tag + "9600", cell(9600, i), seismic ? L.strE : L.strS);
                    if (w.mode == MODE_DESIGN) {
                        Compare(differ, tag + "6600", cell(6600, i), L.rb * p);
                        Compare(differ, tag + "7800", cell(7800, i), L.rp * p);
                        Compare(differ, tag + "9000", cell(9000, i), L.rs * p);
                    }
                } else {
                    conn::MetalConnectionResultSet rs;
                    if (w.mode == MODE_DESIGN) conn::ComputeMetalConnectionDesign(app, 2, false, rs);
                    else conn::ComputeMetalConnectionAnalysis(app, false, rs);
                    const conn::MetalConnectionLayer& L = rs.layers[i];
                    Compare(differ, tag + "1800", cell(1800, i), L.rc);
                    Compare(differ, tag + "2600", cell(2600, i), L.sh);
                    Compare(differ, tag + "3400", cell(3400, i), seismic ? L.toSeismic : L.to);
                    Compare(differ, tag + "4200", cell(4200, i), L.cru);
                    Compare(differ, tag + "5000", cell(5000, i), seismic ? L.tacE : L.tacS);
                    Compare(differ, tag + "5800", cell(5800, i), seismic ? L.tavailE : L.tavailS);
                    Compare(differ, tag + "7200", cell(7200, i), seismic ? L.breakE : L.breakS);
                    Compare(differ, tag + "8400", cell(8400, i), seismic ? L.strE : L.strS);
                    if (w.mode == MODE_DESIGN) {
                        Compare(differ, tag + "6600", cell(6600, i), seismic ? L.requiredE : L.requiredS);
                        Compare(differ, tag + "7800", cell(7800, i), seismic ? L.requiredE : L.requiredS);
                    }
                }
            }
        }
        const auto it = expected.find(name);
        EXPECT_EQ(differ, it == expected.end() ? std::set<std::string>{} : it->second);
    }
    EXPECT_GT(m_compared, 500);
}

// A DESIGN run under AASHTO 2017-2020 with seismicity (Imperial), geogrid
// behind modular blocks: the connection screen of the method shows the
// seismic pullout (serviceability) ratio that the run stored and the
// seismic page prints, Tser x Rs x Rc over the seismic connection force.
TEST_F(PagesAgainstScreens, DesignMethod5ConnectionPulloutRatioIsTheRuns)
{
    const Wall w{MODE_DESIGN, REINF_GEOGRID, METHOD_AASHTO_2017, true};
    SCOPED_TRACE(Describe(w));
    ASSERT_TRUE(Run(w));
    conn::Connection2020ResultSet rs;
    conn::ComputeConnectionDesign2020(app, rs);
    const auto dc = Page([](CQzView& v, fw::DC& d) { report::PrintConnectionSeismicPage(v, d, 0); });
    const int n = std::min(app.m_layoutLayerCount, 50);
    ASSERT_GT(n, 0);
    for (int i = 0; i < n; ++i) {
        SCOPED_TRACE("layer " + std::to_string(i + 1));
        const double pullE = rs.layers[i].pullE;
        EXPECT_NEAR(pullE, app.m_dsnConnCdrPullSeismic[i], 1e-9 * std::fabs(pullE));
        const std::string printed = reporttest::TextAt(*dc, 8400, -3200 - 200 * i);
        EXPECT_TRUE(Agrees(printed, pullE)) << printed << " against " << pullE;
    }
}

// The strength rows of DESIGN runs of a metal-strip wall, static-only
// (eight layers: the combined strength and pullout page), under an ASD
// method, which applies no load factor, and an LRFD one, whose Tmax already
// carries EV: the page prints the run's Tmax and ratio, so a layer that the
// design made pass prints an actual value at or above the specified one.
// (With EV 1.35 on top, layer 1 printed Tmax 35.9 for 26.6 and Fs 1.670
// against 1.818 under AASHTO 2002.)
TEST_F(PagesAgainstScreens, DesignStrengthRowsOfMetalPrintTheRunsTmaxAndRatio)
{
    for (int method : {METHOD_AASHTO_2002, METHOD_AASHTO_2007}) {
        const Wall w{MODE_DESIGN, REINF_METAL_STRIP, method, false};
        SCOPED_TRACE(Describe(w));
        ASSERT_TRUE(Run(w));
        ASSERT_DOUBLE_EQ(app.m_lfEvInternal, 1.35);
        const int n = app.m_layoutLayerCount;
        ASSERT_LE(n, 23);
        const auto dc = Page([](CQzView& v, fw::DC& d) { report::PrintStrengthPulloutPage(v, d); });
        for (int i = 0; i < n; ++i) {
            const int y = -200 * (15 + i);
            const std::string tmax = reporttest::TextAt(*dc, 5000, y);
            const std::string specified = reporttest::TextAt(*dc, 7000, y);
            const std::string actual = reporttest::TextAt(*dc, 8200, y);
            SCOPED_TRACE("layer " + std::to_string(i + 1) + ": " + tmax + " " + specified + " " + actual);
            EXPECT_TRUE(Agrees(tmax, app.m_tmaxDesign[i]));
            EXPECT_TRUE(Agrees(actual, app.m_intRatioStatic[i]));
            EXPECT_GE(std::atof(actual.c_str()), std::atof(specified.c_str()));
        }
    }
}

// DESIGN runs under the Stiffness Method 2020 with seismicity (Imperial):
// the Tmax pair of the strength rows is the factored static Tmax and the
// Tmax of the seismic strength demand, the nominal Tmax x EQ, which the
// printed seismic CDR divides by (not the static Tmax again, 568 beside
// a nominal 421 lb/ft in the geogrid wall's first layer).
TEST_F(PagesAgainstScreens, DesignStrengthPairOfTheStiffnessMethod)
{
    for (int kind : {REINF_GEOGRID, REINF_METAL_STRIP}) {
        const Wall w{MODE_DESIGN, kind, METHOD_STIFFNESS_2020, true};
        SCOPED_TRACE(Describe(w));
        ASSERT_TRUE(Run(w));
        const int n = app.m_layoutLayerCount;
        ASSERT_LE(n, 23);
        const auto dc = Page([](CQzView& v, fw::DC& d) { report::PrintStrengthPulloutPage(v, d); });
        const double F = 68.519;
        for (int i = 0; i < n; ++i) {
            char pair[64];
            std::snprintf(pair, sizeof pair, "%.0f/%.0f", app.m_tmaxDesignSeis[i] * F,
                          app.m_intTmaxNominal[i] * F * app.m_lfEqInternal);
            const auto rows = reporttest::RowsOf(*dc, pair);
            EXPECT_NE(std::find(rows.begin(), rows.end(), 15 + i), rows.end()) << "layer " << i + 1 << ": " << pair;
        }
    }
}

// ANALYSIS runs of 25 layers (the single pullout page) with seismicity and
// live load in pullout: the actual seismic CDR or Fs is the run's, Pr over
// its demand Tmax + Tmd. Dividing Tmax by EV as well, which an ASD run or
// the AASHTO 2007 demand never applied, printed 47.507 for the run's
// 38.724 (362.33 / (6.67 + 2.68)) in the geogrid wall's first layer.
TEST_F(PagesAgainstScreens, AnalysisSeismicPulloutRatioIsTheRuns)
{
    for (int kind : {REINF_GEOGRID, REINF_METAL_STRIP})
        for (int method : {METHOD_AASHTO_2002, METHOD_AASHTO_2007, METHOD_AASHTO_2017}) {
            app.ResetToDefaults();
            UseQuietWall(MODE_ANALYSIS);
            SetAnalysisLayout(25, 0.1, 0.2, 4.5);
            app.m_reinforcementKind = kind;
            run.m_reinforcementChoice = kind;
            app.m_designMethod = method;
            run.m_methodChoice = method;
            app.m_seismicNotApplicable = 0;
            app.m_seismicA = 0.2;
            S().AllowUnscripted(true);
            run.OnRun();
            SCOPED_TRACE(std::to_string(kind) + " " + std::to_string(method));
            ASSERT_EQ(app.m_layoutLayerCount, 25);
            ASSERT_EQ(app.m_liveLoadTmaxOption, LIVE_TMAX_ALL);
            const auto dc = Page([](CQzView& v, fw::DC& d) { report::PrintPulloutPage(v, d, 0); });
            const int first = method == METHOD_AASHTO_2017 ? 14 : 13;
            for (int i = 0; i < 25; ++i) {
                const std::string text = reporttest::TextAt(*dc, 10000, -200 * (first + i));
                // Pr / (Tmax + Tmd) of the run's own demand, within the
                // rounding of the stored arrays.
                EXPECT_TRUE(Agrees(text, app.m_pulloutCdrSeismicAnalysis[i])) << "layer " << i + 1 << ": " << text;
                if (method != METHOD_AASHTO_2017) {
                    const double demand = app.m_tmaxPulloutAnalysisSeis[i] + app.m_tmdPulloutAnalysis[i];
                    EXPECT_NEAR(std::atof(text.c_str()), app.m_pulloutPrSeismic[i] / demand, 0.002 * std::atof(text.c_str()));
                }
            }
        }
}

} // namespace
} // namespace kolv::test
