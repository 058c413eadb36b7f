/*
 * Prints the page of the global stability analysis: the seismic coefficient when it applies, the
 * minimum Fs and governing circle per condition, then the soil strata and water line as a table of
 * points. Each circle is given both from the toe and in terrain coordinates, so that it can be
 * placed on the table. Rows pass through s, m, q, p and b, each worked out from an earlier one, so
 * moving one block moves those under it.
 */
#include "report/GlobalStabilityPage.h"

#include "framework/core/Format.h"
#include "global/model/GlobalSeismic.h"
#include "global/model/TerrainCoordinates.h"
#include "report/CQzView.h"
#include "report/GlobalBlock.h"
#include "report/ReportLook.h"
#include "results/GlobalGoverning.h"
#include "results/ResultRules.h"
#include "state/CQzApp.h"
#include "state/Codes.h"
#include "state/TerrainProfile.h"

#include <string>

namespace report {

namespace {

// Holds the values as stored; the unit weight and pressure factors are applied on printing, and
// phi, in degrees, needs none.
struct Stratum {
    const char* label;
    double gamma, phi, cohesion;
};

} // namespace

void PrintGlobalStabilityPage(CQzView& view, fw::DC& dc)
{
    const CQzApp& a = view.App();
    PageScope scope(dc);
    const fw::Font body = BodyFont();
    const double f = view.m_factorLength;
    const bool imperial = view.m_printUnits == UNITS_IMPERIAL;
    const bool seismic = a.m_seismicNotApplicable == 0;
    // These label variants get plain "ft^3" and "deg." in place of the superscript and degree
    // characters.
    const bool caret = a.m_unitLabelVariant != UNIT_LABELS_WESTERN && a.m_unitLabelVariant != UNIT_LABELS_UNREAD;
    const std::string unit = imperial ? " [ft] " : " [m] ";

    TextIn(dc, TitleFont(), 1200, RowY(5), "GLOBAL/COMPOUND STABILITY ANALYSIS" + GlobalMethodClause(a));
    if (seismic) {
        const double accel = GlobalAccelerationCoefficient(a);
        // Choice 0 applies the whole coefficient, any other choice half of it: 0.3 then prints as
        // 0.150.
        const std::string line =
            a.m_globalSeismicCoefChoice == 0
                ? "A horizontal seismic coefficient, Kh='A', equal to  " + fw::Format("%.3f", accel)
                : "A horizontal seismic coefficient, Kh=half of 'A', equal to  " + fw::Format("%.3f", accel * 0.5);
        TextIn(dc, body, 600, RowY(7), line + "  has been applied.");
        TextIn(dc, body, 600, RowY(8), "The seismic force is applied at the center of the sliding mass.");
    }

    // Takes three rows from m: the minimum, the circle from the toe, and the circle in terrain
    // coordinates. Both circle lines print the same R, since a change of origin leaves a radius
    // alone.
    auto results = [&](int m, bool seismicPass) {
        const auto c = results::FindGoverningCircle(a, seismicPass, view.m_layerCount, f);
        const TerrainPoint t = InTerrainCoordinates(a, f, c.xc, c.yc);
        TextIn(dc, body, 600, RowY(m),
               std::string("For the specified search grid, ") + " the calculated minimum Fs is " +
                   results::RatioText(c.fs, "%.3f"));
        TextIn(dc, body, 600, RowY(m + 1) - 50,
               "(it corresponds to a critical circle at Xc = " + fw::Format("%.2f", c.xc) + ", Yc = " +
                   fw::Format("%.2f", c.yc) + " and R = " + fw::Format("%.2f", c.r) + unit +
                   "where (x=0, y=0) is taken at the TOE or");
        TextIn(dc, body, 600, RowY(m + 2) - 50,
               "Xc = " + fw::Format("%.2f", t.x) + ", Yc = " + fw::Format("%.2f", t.y) + " and R = " +
                   fw::Format("%.2f", c.r) + unit +
                   "when the terrain coordinate system is used as shown in the table below.)");
        // Under "specified search grid," as the minimum line prints it.
        dc.SelectPen(SolidPen(5));
        UnderlineWords(dc, 600, RowY(m + 1) + 10, "For the ", "specified search grid,");
    };
    // With seismic, rows 7 and 8 are taken, so the static heading stands at 11 and its results at
    // 12 to 14; without, the results start at 8.
    const int s = seismic ? 11 : 8;
    int m = s;
    if (seismic) {
        TextIn(dc, body, 600, RowY(s), "   STATIC CONDITIONS:");
        m = s + 1;
    }
    results(m, false);
    // q is the last row the results use: 19 with seismic, 10 without, which puts the profile
    // heading at 21 or 12.
    int q = m + 2;
    if (seismic) {
        TextIn(dc, body, 600, RowY(m + 4), "   SEISMIC CONDITIONS:");
        results(m + 5, true);
        q = m + 7;
    }

    // Profile in terrain coordinates.
    const int p = q + 2;
    TextIn(dc, body, 600, RowY(p), "TERRAIN/WATER PROFILE");
    dc.SelectPen(SolidPen(20));
    HLine(dc, 600, 10200, RowY(p + 2));
    HLine(dc, 600, 10200, RowY(p + 4));
    TextIn(dc, body, 650, RowY(p + 3) + 100, "Point");
    for (int i = 0; i < 11; ++i) TextIn(dc, body, 1650 + 800 * i, RowY(p + 3) + 100, fw::Format("#%d", i + 1));

    const std::string weightLabel =
        caret ? (imperial ? " [lb/ft^3]" : " [kN/m^3]") : (imperial ? " [lb/ft \u00B3]" : " [kN/m \u00B3]");
    const std::string degree = caret ? "deg." : "\u00B0";
    const std::string pressureLabel =
        caret ? (imperial ? " [lb/ft^2]" : " [kN/m^2]") : (imperial ? " [lb/ft \u00B2]" : " [kN/m \u00B2]");
    // Entry k is printed with terrain profile k + 1 in the loop below, so the order here must stay
    // that of the profiles.
    const Stratum strata[5] = {
        {"Soil layer #1:", a.m_stratum1Gamma, a.m_stratum1Phi, a.m_stratum1Cohesion},
        {"Soil layer #2", a.m_stratum2Gamma, a.m_stratum2Phi, a.m_stratum2Cohesion},
        {"Soil layer #3:", a.m_stratum3Gamma, a.m_stratum3Phi, a.m_stratum3Cohesion},
        {"Soil layer #4:", a.m_stratum4Gamma, a.m_stratum4Phi, a.m_stratum4Cohesion},
        {"Soil layer #5:", a.m_stratum5Gamma, a.m_stratum5Phi, a.m_stratum5Cohesion},
    };
    // The profile as the terrain table shows it (stratum 0 is the water line).
    auto points = [&](int b, int stratum) {
        const ShownTerrainPoints shown = ShownTerrainProfile(a, stratum, f);
        TextIn(dc, body, 600, RowY(b + 1) + 100, imperial ? "x [ft]" : "x [m]");
        TextIn(dc, body, 600, RowY(b + 2) + 100, imperial ? "y [ft]" : "y [m]");
        // Eleven points match the eleven headings; the last stands at x 9500, short of the rules'
        // end at 10200.
        for (int i = 0; i < 11; ++i) {
            TextIn(dc, body, 1500 + 800 * i, RowY(b + 1) + 100, fw::Format("%.1f", shown.x[i]));
            TextIn(dc, body, 1500 + 800 * i, RowY(b + 2) + 100, fw::Format("%.1f", shown.y[i]));
        }
    };

    int b = p + 6;
    // m_terrainLastLayer counts from 0, so 1 prints two strata; the cap at 4 keeps k inside
    // strata. Each stratum takes four rows, the last one blank, and b ends where the water table
    // goes: row 26 for two strata without seismic.
    for (int k = 0; k <= std::min(a.m_terrainLastLayer, 4); ++k, b += 4) {
        const Stratum& st = strata[k];
        TextIn(dc, body, 600, RowY(b) + 100, st.label);
        // In the Symbol font the letters g and f print as gamma and phi.
        TextIn(dc, GreekFont(), 2000, RowY(b) + 130, "g");
        TextIn(dc, body, 2200, RowY(b) + 100, "= " + fw::Format("%.2f", st.gamma * view.m_factorUnitWeight) + weightLabel);
        TextIn(dc, GreekFont(), 4000, RowY(b) + 130, "f");
        TextIn(dc, body, 4200, RowY(b) + 100, "= " + fw::Format("%.1f", st.phi) + degree);
        TextIn(dc, body, 5200, RowY(b) + 100,
               "c = " + fw::Format("%.2f", st.cohesion * view.m_factorPressure) + pressureLabel);
        points(b, k + 1);
    }
    if (a.m_phreaticSpecified == 1) {
        TextIn(dc, body, 600, RowY(b) + 100, "Water table:");
        points(b, 0);
    }
}

} // namespace report
