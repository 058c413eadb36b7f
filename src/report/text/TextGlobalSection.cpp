// The global stability section of the text report: the governing circles
// of the last global run from the results screen, and the terrain.

#include "report/text/TextReport.h"
#include "report/text/TextReportLines.h"

#include "global/model/GlobalSeismic.h"
#include "global/model/TerrainCoordinates.h"
#include "results/GlobalGoverning.h"
#include "results/ResultRules.h"
#include "state/CQzApp.h"
#include "state/Codes.h"
#include "state/TerrainProfile.h"

#include <algorithm>

namespace report::text {

using namespace lines;

// Appends the global stability section to out, from top to bottom as it will be read: a seismic
// preface when it applies, the governing circle of each pass, then the terrain profile with its
// soils and water line. Numbers are scaled by the screen's factors, while unit labels are chosen
// from m_imperialUnits, so factor and label have to agree. The result and points lambdas append to
// the same string, so moving a call moves its text in the report.
void WriteTextGlobalStability(const CQzApp& a, const TextReportScreen& s, std::string& out)
{
    const double f = s.m_lengthFactor;
    const bool imperial = s.m_imperialUnits != 0;
    const bool caret = CaretLabels(a);
    const bool seismic = a.m_seismicNotApplicable == 0;
    const std::string U = imperial ? " [ft] " : " [m] ";

    out += "    GLOBAL  STABILITY\n";
    out += "  " + Repeat('=', 21) + "\n\n";
    if (seismic) {
        const double accel = GlobalAccelerationCoefficient(a);
        // Any stored choice other than GLOBAL_KH_FULL_A takes half the acceleration coefficient:
        // 0.30 is reported as 0.150.
        const double kh = a.m_globalSeismicCoefChoice == GLOBAL_KH_FULL_A ? accel : 0.5 * accel;
        out += "A horizontal seismic coefficient, Kh, equal to  " + Num("%.3f", kh) + "  has been applied.\n";
        out += "The seismic force is applied at the center of the sliding mass.\n\n";
        out += "   STATIC CONDITIONS:\n";
    }
    // Searches and prints one pass; the caller writes the heading before it. The layer count is
    // clamped to 0..100 before the search.
    auto result = [&](bool seismicPass) {
        // Status 0 alone decides, for every kind of exit point.
        const results::GoverningCircle c =
            results::FindGoverningCircle(a, seismicPass, std::clamp(s.m_layerCount, 0, 100), f, results::GoverningRule::StatusOnly);
        // Only the centre moves between the two coordinate systems, so the same radius is printed
        // twice.
        const TerrainPoint t = InTerrainCoordinates(a, f, c.xc, c.yc);
        out += std::string("For the specified reinforcement layer, ") + " the calculated minimum Fs is " +
               Ratio("%.3f", c.fs, results::kNotApplicableText) + "\n";
        out += "(it corresponds to a critical circle at Xc = " + Num("%.2f", c.xc) + ", Yc = " + Num("%.2f", c.yc) +
               " and R = " + Num("%.2f", c.r) + U + "where (x=0, y=0) is taken at the TOE or " + "Xc = " +
               Num("%.2f", t.x) + ", Yc = " + Num("%.2f", t.y) + " and R = " +
               Num("%.2f", c.r) + U + "when the terrain coordinate system is used as shown in the table below.)\n\n";
    };
    result(false);
    if (seismic) {
        out += "   SEISMIC CONDITIONS:\n";
        result(true);
    }

    out += "    TERRAIN/WATER PROFILE\n\n";
    out += Repeat('-', 97) + "\n";
    out += " Point      #1      #2      #3      #4      #5      #6      #7      #8      #9     #10      #11\n";
    out += Repeat('-', 97) + "\n\n";

    // Caret labels are plain ASCII; the others hold the UTF-8 bytes of the raised digit.
    const std::string unitWeight = imperial ? (caret ? " [lb/ft^3]" : " [lb/ft \xC2\xB3]") : (caret ? " [kN/m^3]" : " [kN/m \xC2\xB3]");
    const std::string stress = imperial ? (caret ? " [lb/ft^2]" : " [lb/ft \xC2\xB2]") : (caret ? " [kN/m^2]" : " [kN/m \xC2\xB2]");
    const std::string degrees = caret ? "deg." : "\xC2\xB0";
    // The profile as the terrain table shows it (stratum 0 is the water line).
    auto points = [&](int stratum, const char* yEnd) {
        const ShownTerrainPoints shown = ShownTerrainProfile(a, stratum, f);
        std::string x = imperial ? "x [ft]  " : "x [m]   ";
        std::string y = imperial ? "y [ft]  " : "y [m]   ";
        // Both rows start with an 8-character label and use 8-wide cells, which keeps each y under
        // its x.
        for (int p = 0; p < 11; ++p) {
            x += Num("%8.1f", shown.x[p]);
            y += Num("%8.1f", shown.y[p]);
        }
        out += x + "\n" + y + yEnd;
    };
    struct Stratum {
        double gamma, phi, c;
    };
    const Stratum strata[5] = {
        {a.m_stratum1Gamma, a.m_stratum1Phi, a.m_stratum1Cohesion},
        {a.m_stratum2Gamma, a.m_stratum2Phi, a.m_stratum2Cohesion},
        {a.m_stratum3Gamma, a.m_stratum3Phi, a.m_stratum3Cohesion},
        {a.m_stratum4Gamma, a.m_stratum4Phi, a.m_stratum4Cohesion},
        {a.m_stratum5Gamma, a.m_stratum5Phi, a.m_stratum5Cohesion},
    };
    for (int k = 0; k < 5; ++k) {
        // The stored value acts as a zero-based index of the last layer. With 2, k = 1 and 2 pass
        // and k = 3 stops the loop, so three layers print; the first prints whatever the value.
        if (k > 0 && !(a.m_terrainLastLayer > k - 1)) break;
        const Stratum& st = strata[k];
        out += "Soil layer #" + std::to_string(k + 1) + ":  gamma = " + Num("%.2f", st.gamma * s.m_unitWeightFactor) +
               unitWeight + "  Phi = " + Num("%.1f", st.phi) + degrees + "  c = " + Num("%.2f", st.c * s.m_stressFactor) +
               stress + "\n";
        // Strata count from 1 here because 0 is taken by the water line.
        points(k + 1, "\n\n");
    }
    if (a.m_phreaticSpecified == 1) {
        out += "Water table:\n";
        points(0, "\n");
    }
    Closing(out);
}

} // namespace report::text
