// The result sections of the text report: calculated factors, bearing,
// sliding and eccentricity, strength, connection and pullout.

#include "report/text/TextReport.h"
#include "report/text/TextReportLines.h"

#include "engine/InternalLoadFactors.h"
#include "results/ResultRules.h"
#include "state/CQzApp.h"
#include "state/Codes.h"

#include <algorithm>
#include <limits>

namespace report::text {

using namespace lines;

namespace {

// Picks the type array that matches the reinforcement, since metal and geosynthetic layers keep
// their types apart. The tables print these numbers as stored, without TypeRow, so a type outside
// 1..5 appears unchanged here even though the connection table looks up its factors as type 5.
const int* LayerTypes(const CQzApp& a)
{
    return IsMetalReinforcement(a.m_reinforcementKind) ? a.m_metalLayerTypeAnl : a.m_geoLayerTypeAnl;
}

// Bounds the layer loops of the sections below: a count of -1 gives no rows and 250 gives 100. The
// sliding and eccentricity arrays are read at i + 1, so with 100 layers they need 101 entries.
int Layers(const TextReportScreen& s) { return std::clamp(s.m_layerCount, 0, 100); }

} // namespace

// Writes the summary table for one load case, static or seismic. The case picks the source arrays
// once, and the rows then read through those pointers, so one loop serves both. Only a seismicArg
// of 1 means seismic. The function does not look at m_seismicNotApplicable, so the caller decides
// whether a seismic table belongs in the report.
void WriteTextCalculatedFactors(const CQzApp& a, const TextReportScreen& s, int seismicArg, std::string& out)
{
    const bool seismic = seismicArg == 1;
    const bool lrfd = CdrWording(a);
    const int kind = a.m_reinforcementKind;
    const int method = a.m_designMethod;
    const bool imperial = s.m_imperialUnits != 0;
    // Three conditions must hold together for this layout. It leaves the connection pullout column
    // empty and, for geogrids and geotextiles, swaps in head lines that match the gap.
    // WriteConnection tests the same three conditions, so a change here has to be made there too,
    // or the two sections will disagree.
    const bool strengthLayout =
        a.m_ncmaActive == 0 && a.m_useConnectionCRultCRcr == 1 && a.m_facingTypeAnl == FACING_MODULAR_BLOCKS;

    Line(out, seismic ? "    ANALYSIS: CALCULATED FACTORS (Seismic conditions)"
                      : "    ANALYSIS: CALCULATED FACTORS (Static conditions)");
    Line(out, "  " + Repeat('=', 53));
    const double bearing = seismic ? a.m_bearingFsSeismic : a.m_bearingFsStatic;
    const double* sliding = seismic ? a.m_slidingFsSeismic : a.m_slidingFsStatic;
    const double* ecc = seismic ? a.m_eccEoverLSeismic : a.m_eccEoverLStatic;
    // Entry 0 of the sliding and eccentricity arrays belongs to the foundation interface, not to a
    // layer, and is reported in this sentence. The formats have no field width, so a missing
    // eccentricity comes out as a bare "N/A" without padding that would tear the sentence apart.
    Line(out, std::string(lrfd ? "Bearing capacity,  CDR = " : "Bearing capacity,  Fs = ") + Ratio("%.2f", bearing, "N/A") +
                  (lrfd ? ",  Foundation Interface: Direct sliding, CDR = "
                        : ",  Foundation Interface: Direct sliding, Fs = ") +
                  Ratio("%.3f", sliding[0], "N/A") + ", Eccentricity,   e/L = " + Num("%.4f", ecc[0]) + ".");
    Line(out, " ");
    Line(out, Repeat('-', 97));
    switch (kind) {
    case REINF_GEOGRID: Line(out, "     G E O G R I D               C O N N E C T I O N"); break;
    case REINF_GEOTEXTILE: Line(out, "  G E O T E X T I L E            C O N N E C T I O N"); break;
    case REINF_METAL_MAT: Line(out, "  M E T A L   M A T S            C O N N E C T I O N"); break;
    default: Line(out, "  M E T A L   S T R I P          C O N N E C T I O N"); break;
    }

    // The three head lines.
    const bool method34 = method == METHOD_AASHTO_2007 || method == METHOD_FHWA_NHI_10_024;
    // The default third head line. The strength layouts of geogrid and geotextile replace it,
    // because it labels the pullout column that they leave empty.
    const std::string ordinaryH3 =
        std::string(imperial ? "     [ft]      [ft]    #   resistance] break]     strength]     "
                             : "      [m]       [m]    #   resistance] break]     strength]     ") +
        (lrfd ? "CDR        CDR        CDR" : "Fs         Fs         Fs");
    std::string h1, h2, h3 = ordinaryH3;
    if (kind == REINF_GEOGRID && !strengthLayout) {
        h1 = lrfd ? "                           CDR        CDR        CDR         Geogrid    Pullout    Direct Eccent."
                  : "                           Fs-overall Fs-overall Fs-overall  Geogrid    Pullout    Direct Eccent.";
        h2 = " # Elevation Length  Type  [pullout   [connect.  [geogrid    strength   resistance sliding   e/L";
    } else if (kind == REINF_GEOGRID) {
        const std::string units = imperial ? "     [ft]      [ft]    #" : "      [m]       [m]    #";
        if (!lrfd) {
            h1 = "                                      Fs-overall Fs-overall  Geogrid    Pullout    Direct Eccent.";
            h2 = " # Elevation Length  Type             [connect.  [geogrid    strength   resistance sliding   e/L";
            h3 = units + "              strength]   strength]     Fs         Fs         Fs";
        } else if (method34) {
            // The method changes the head lines only; the rows below are filled the same way for
            // each method.
            h1 = "                                      CDR        CDR         Geogrid    Pullout    Direct Eccent.";
            h2 = " # Elevation Length  Type             [connect.  [geogrid    strength   resistance sliding   e/L";
            h3 = units + "              strength]   strength]     CDR        CDR        CDR";
        } else {
            h1 = "                                      CDR                    Geogrid    Pullout    Direct Eccent.";
            h2 = " # Elevation Length  Type             [connect.              strength   resistance sliding   e/L";
            h3 = units + "              strength]                 CDR        CDR        CDR";
        }
    } else if (kind == REINF_GEOTEXTILE && !strengthLayout) {
        h1 = lrfd ? "                           CDR        CDR        CDR         Geotextile Pullout    Direct Eccent."
                  : "                           Fs-overall Fs-overall Fs-overall  Geotextile Pullout    Direct Eccent.";
        h2 = " # Elevation Length  Type  [pullout   [connect.  [geotextile strength   resistance sliding   e/L";
    } else if (kind == REINF_GEOTEXTILE) {
        // Unlike the geogrid case, the geotextile strength layout depends only on CDR or Fs
        // wording, not on the particular design method.
        h1 = lrfd ? "                                      CDR        CDR         CDR        Pullout    Direct Eccent."
                  : "                                      Fs-overall Fs-overall  Geotextile Pullout    Direct Eccent.";
        h2 = " # Elevation Length  Type             [connect.  [geotextile strength   resistance sliding   e/L";
        h3 = std::string(imperial ? "     [ft]      [ft]    #" : "      [m]       [m]    #") +
             "             strength]    strength]     " + (lrfd ? "CDR        CDR        CDR" : "Fs         Fs         Fs");
    } else if (kind == REINF_METAL_MAT) {
        h1 = lrfd ? "                           CDR        CDR        CDR         Metal mats Pullout    Direct Eccent."
                  : "                           Fs-overall Fs-overall Fs-overall  Metal mats Pullout    Direct Eccent.";
        h2 = " # Elevation Length  Type  [pullout   [connect.  [Metal mats strength   resistance sliding   e/L";
    } else {
        h1 = lrfd ? "                           CDR        CDR        CDR        Metal strip Pullout    Direct Eccent."
                  : "                           Fs-overall Fs-overall Fs-overall Metal strip Pullout    Direct Eccent.";
        h2 = " # Elevation Length  Type  [pullout   [connect. [Metal strip strength   resistance sliding   e/L";
    }
    // The metal tables have no connection-strength layout of their own.
    const bool blankA = strengthLayout;
    Line(out, h1);
    Line(out, h2);
    Line(out, h3);
    Line(out, Repeat('-', 97));

    const double* colA = seismic ? a.m_sumConnCdrPullSeismic : a.m_sumConnCdrPullStatic;
    const double* colB = seismic ? a.m_sumConnCdrBreakSeismic : a.m_sumConnCdrBreakStatic;
    const double* colC = seismic ? a.m_sumConnCdrStrengthSeismic : a.m_sumConnCdrStrengthStatic;
    // The static strength ratios come from the screen record, while the seismic ones and the other
    // ratio columns come from the design state. Reading the static ones from the state instead
    // could make the report differ from the screen it was saved from.
    const double* colD = seismic ? a.m_strengthCdrSeismicAnalysis : s.m_strengthCdrStaticShown;
    const double* colE = seismic ? a.m_sumPulloutCdrSeismic : a.m_sumPulloutCdrStatic;
    const int* types = LayerTypes(a);
    for (int i = 0; i < Layers(s); ++i) {
        // Elevation and length come from the screen record and are printed without a unit factor.
        // Multiplying them by m_lengthFactor, as the pullout section does with the layout lengths,
        // would be wrong for these fields.
        std::string row = Int("%3d", i + 1) + Num("%8.2f", s.m_layerElevationShown[i]) +
                          Num("%8.2f", s.m_layerLengthShown[i]) + Int("%6d", types[i]);
        // All three outcomes are eight characters wide, so the columns to the right stay in place.
        // The ratio itself is printed only for modular block facings; other facings get "N/A"
        // here.
        if (blankA)
            row += "        ";
        else
            row += a.m_facingTypeAnl == FACING_MODULAR_BLOCKS ? Ratio("%8.2f", colA[i], "    N/A ") : "    N/A ";
        // A wrap-around facing has neither connection ratio. The single text covers both columns
        // and is 22 characters long, the same as the two fields of 11 it replaces.
        if (a.m_facingTypeAnl == FACING_WRAP_AROUND)
            row += "      N/A        N/A  ";
        else
            row += Ratio("%11.2f", colB[i], "      N/A  ") + Ratio("%11.2f", colC[i], "      N/A  ");
        // A layer flagged as too short shows 0.000 whatever ratio is stored for it. The literal is
        // 13 characters wide to match "%13.3f".
        row += a.m_layerTooShort[i] != 0 ? std::string("        0.000") : Ratio("%13.3f", colD[i], "          N/A");
        // The index shifts by one for sliding and eccentricity because entry 0 is the foundation
        // interface. The first layer, i = 0, therefore reads colE[0] but sliding[1] and ecc[1].
        row += Ratio("%10.3f", colE[i], "       N/A") + Ratio("%10.3f", sliding[i + 1], "       N/A") +
               Num("%9.4f", ecc[i + 1]);
        Line(out, row);
    }
    Closing(out);
}

// Prints one line per quantity with a static and a seismic column. Stresses are multiplied by the
// stress factor and lengths by the length factor before formatting, while the ratios stay unscaled
// and carry an empty unit.
void WriteTextBearingCapacity(const CQzApp& a, const TextReportScreen& s, std::string& out)
{
    const bool imperial = s.m_imperialUnits != 0;
    const bool seismic = a.m_seismicNotApplicable == 0;
    // Ten characters, the width of the "%10" formats used below, so a missing value leaves the
    // unit column where it is.
    const char* na = "     N/A  ";
    // The caret choice matters for imperial units only, as kPa needs no exponent.
    const std::string stress = imperial ? (CaretLabels(a) ? "   [lb/ft^2]" : "   [lb/ft \xC2\xB2]") : "   [kPa]";
    const std::string length = imperial ? "   [ft]" : "   [m]";
    const double fs = s.m_stressFactor, f = s.m_lengthFactor;
    // The seismic text arrives already formatted and is dropped here when seismic design does not
    // apply. The callers therefore evaluate the seismic fields in either case, and those
    // expressions must cope with whatever the state holds.
    auto row = [&](const std::string& label, const std::string& stat, const std::string& seis, const std::string& unit) {
        Line(out, label + stat + (seismic ? seis : std::string(na)) + unit);
    };
    // e/L of the converted values; a base length of 0 has none.
    auto eOverL = [&](double e, double base) {
        // NaN is the fallback because NumOr turns any value that is not finite into "N/A"; a
        // fallback of 0 would print as a real eccentricity of 0.000. The common factor cancels
        // out: e = 0.5 and a base of 5.0 give 0.100 in either unit system.
        return NumOr("%10.3f", results::QuotientOr(e * f, base * f, std::numeric_limits<double>::quiet_NaN()), na);
    };

    Line(out, "    BEARING CAPACITY for GIVEN LAYOUT");
    Line(out, "  " + Repeat('=', 45));
    Line(out, "                                          STATIC   SEISMIC    UNITS");
    const char* qFmt = imperial ? "%10.0f" : "%10.1f";
    // Both labels are padded to 38 characters, like the other labels of this table, so that the
    // numbers line up. A new label has to be padded the same way.
    row(a.m_foundationWaterOption == FOUNDATION_QULT_GIVEN ? "Given ultimate bearing capacity, q-ult"
                                                           : "Ultimate bearing capacity, q-ult      ",
        NumOr(qFmt, a.m_bearingQultStatic * fs, na), NumOr(qFmt, a.m_bearingQultSeismic * fs, na), stress);
    row("Meyerhof stress, sigma_v              ", NumOr("%10.1f", a.m_bearingSigmaVStatic * fs, na),
        NumOr(imperial ? "%10.1f" : "%10.2f", a.m_bearingSigmaVSeismic * fs, na), stress);
    row("Eccentricity,  e                      ", NumOr("%10.2f", a.m_bearingEStatic * f, na),
        NumOr("%10.2f", a.m_bearingESeismic * f, na), length);
    row("Eccentricity,  e/L                    ", eOverL(a.m_bearingEStatic, a.m_bearingBaseLengthStatic),
        eOverL(a.m_bearingESeismic, a.m_bearingBaseLengthSeismic), "");
    // Goes through Ratio instead of NumOr because the stored factor can be the unbounded marker of
    // a zero demand, which has to read as "N/A" and not as a number.
    row(CdrWording(a) ? "CDR calculated                        " : "Fs calculated                         ",
        Ratio("%10.2f", a.m_bearingFsStatic, na), Ratio("%10.2f", a.m_bearingFsSeismic, na), "");
    row("Base length                           ", NumOr("%10.2f", a.m_bearingBaseLengthStatic * f, na),
        NumOr("%10.2f", a.m_bearingBaseLengthSeismic * f, na), length);
    Closing(out);
}

namespace {

// The rest of the layer table of the sliding and eccentricity sections,
// after its first head line, and the section's closing.
void LayerLevelTable(const CQzApp& a, const TextReportScreen& s, const double* stat, const double* seis,
                     const char* statFmt, const char* seisFmt, bool ratio, std::string& out)
{
    // The caller must already have written the first head line, which names the material; these
    // lines continue it and depend on its column positions.
    Line(out, "          Elevation    Length            Static          Seismic           type  #");
    Line(out, s.m_imperialUnits != 0 ? "           [ft]         [ft]" : "           [m]          [m]");
    Line(out, Repeat('-', 92));
    // Without seismic design the seismic column stays in the table, filled with "N/A", so the type
    // column keeps its place.
    const bool seismic = a.m_seismicNotApplicable == 0;
    const int* types = LayerTypes(a);
    for (int i = 0; i < Layers(s); ++i) {
        // Sliding values can hold the unbounded marker and go through Ratio; eccentricities are
        // plain numbers and only need the test for finite values. Both paths pad "N/A" to the
        // field: "%19.3f" gives 16 blanks and the three letters.
        auto value = [&](const char* fmt, double v) {
            return ratio ? Ratio(fmt, v, NotApplicableOfWidth(fmt)) : Num(fmt, v);
        };
        // The arrays are read at i + 1 because the caller has already printed entry 0 as the
        // foundation interface. When seismic design does not apply, seis is not read at all, and
        // its 16-character text takes the width of the seismic formats the callers pass.
        Line(out, Int("%4d", i + 1) + Num("%12.2f", s.m_layerElevationShown[i]) + Num("%12.2f", s.m_layerLengthShown[i]) +
                      value(statFmt, stat[i + 1]) + (seismic ? value(seisFmt, seis[i + 1]) : "         N/A    ") +
                      Int("%16d", types[i]));
    }
    Closing(out);
}

// Gives the word that closes the sliding table's head line. Values other than the three listed
// fall to metal strip, the same default as in the other switches on the reinforcement kind, so a
// new kind would have to be added to each of them.
const char* KindWord(int kind)
{
    switch (kind) {
    case REINF_GEOGRID: return "Geogrid";
    case REINF_GEOTEXTILE: return "Geotextile";
    case REINF_METAL_MAT: return "Metal Mats";
    default: return "Metal strip";
    }
}

} // namespace

// Writes the interface sentence and the first head line, then hands the rest of the table and the
// section's closing to LayerLevelTable. Nothing may be appended between that head line and the
// call.
void WriteTextDirectSliding(const CQzApp& a, const TextReportScreen& s, std::string& out)
{
    const bool lrfd = CdrWording(a);
    const bool seismic = a.m_seismicNotApplicable == 0;
    const int kind = a.m_reinforcementKind;
    Line(out, "     DIRECT SLIDING for GIVEN LAYOUT");
    Line(out, "  " + Repeat('=', 39));
    std::string interface = std::string(lrfd ? "Along reinforced and foundation soils interface:  CDR-static = "
                                             : "Along reinforced and foundation soils interface:  Fs-static = ") +
                            Ratio("%.3f", a.m_slidingFsStatic[0], "N/A");
    // The sentence drops its seismic half when seismic design does not apply, whereas the table
    // below keeps the column and fills it with "N/A".
    if (seismic)
        interface += std::string(lrfd ? "  and  CDR-seismic = " : "  and  Fs-seismic = ") +
                     Ratio("%.3f", a.m_slidingFsSeismic[0], "N/A");
    Line(out, interface);
    Line(out, Repeat('-', 92));
    const std::string word = KindWord(kind);
    std::string h;
    // Each variant is padded to 43 characters and each factor text below to 32, so the columns
    // start at the same place for every kind and wording.
    switch (kind) {
    case REINF_GEOGRID: h = "   #      Geogrid      Geogrid             "; break;
    case REINF_GEOTEXTILE: h = "   #      Geotextile   Geotextile          "; break;
    case REINF_METAL_MAT: h = "   #      Metal Mats   Metal Mats          "; break;
    default: h = "   #      Metal strip  Metal strip         "; break;
    }
    h += lrfd ? "CDR             CDR             " : "Fs              Fs              ";
    Line(out, h + word);
    // The true argument marks the values as ratios, so an unbounded sliding factor is shown as
    // "N/A". The widths 19 and 16 fit the fixed head lines inside the table writer.
    LayerLevelTable(a, s, a.m_slidingFsStatic, a.m_slidingFsSeismic, "%19.3f", "%16.3f", true, out);
}

// Follows the same pattern as the sliding section, but e/L is not a factor of safety, so the CDR
// or Fs wording plays no part and the head lines depend on the material alone.
void WriteTextEccentricity(const CQzApp& a, const TextReportScreen& s, std::string& out)
{
    const bool seismic = a.m_seismicNotApplicable == 0;
    const int kind = a.m_reinforcementKind;
    Line(out, "     ECCENTRICITY for GIVEN LAYOUT");
    Line(out, "  " + Repeat('=', 37));
    std::string interface = "Along reinforced and foundation soils interface:  e/L static = " + Num("%.4f", a.m_eccEoverLStatic[0]);
    if (seismic) interface += "  and   e/L seismic = " + Num("%.4f", a.m_eccEoverLSeismic[0]);
    Line(out, interface);
    Line(out, Repeat('-', 92));
    switch (kind) {
    case REINF_GEOGRID: Line(out, "   #      Geogrid      Geogrid            e/L             e/L              Geogrid"); break;
    case REINF_GEOTEXTILE:
        Line(out, "   #      Geotextile   Geotextile         e/L             e/L              Geotextile");
        break;
    case REINF_METAL_MAT:
        Line(out, "   #      Metal Mats   Metal Mats         e/L             e/L              Metal Mats");
        break;
    default: Line(out, "   #      Metal strip  Metal strip        e/L             e/L              Metal strip"); break;
    }
    // The false argument sends the values through Num, which replaces only those that are not
    // finite. Four decimals are printed instead of three, in the same field widths as the sliding
    // table.
    LayerLevelTable(a, s, a.m_eccEoverLStatic, a.m_eccEoverLSeismic, "%19.4f", "%16.4f", false, out);
}

// Writes one of two tables: geogrids and geotextiles get available strength and loads, metal
// reinforcement also gets coverage ratio and horizontal spacing. Forces are scaled by the line
// force factor and ratios are not scaled. The specified minimum columns are fixed "N/A" text in
// both tables.
void WriteTextStrength(const CQzApp& a, const TextReportScreen& s, std::string& out)
{
    const bool lrfd = CdrWording(a);
    const bool imperial = s.m_imperialUnits != 0;
    const bool staticOnly = a.m_seismicNotApplicable == 1;
    const bool metal = IsMetalReinforcement(a.m_reinforcementKind);
    const double f = s.m_lengthFactor, F = s.m_lineForceFactor;
    const int n = Layers(s);

    if (!metal) {
        Line(out, "    RESULTS for STRENGTH");
        Line(out, "  " + Repeat('=', 25));
    } else {
        Line(out, lrfd ? "    RESULTS for STRENGTH     [ Note: Actual CDR = (Yield stress) / (Actual stress) ]"
                       : "    RESULTS for STRENGTH     [ Note: Actual Fs-overall = (Yield stress) / (Actual stress) ]");
        Line(out, "  " + Repeat('=', 93));
    }
    // The warning looks at the lengths, the zero entries at the flags.
    bool tooShort = false;
    // A layer is too short when its length is less than the distance from the wall face to the
    // failure surface. With a length of 3.0, a failure position of 5.2 and a face position of 1.0,
    // the distance is 4.2 and the warning is set. One such layer is enough. The pullout section
    // prints the same distance as La.
    for (int i = 0; i < n; ++i)
        if (a.m_layoutLength[i] * f < a.m_layerFailureX[i] * f - a.m_layerFaceX[i] * f) tooShort = true;
    if (tooShort) {
        Line(out, "WARNING:  Some layers are too short for developing resistance to pullout.  Hence, the calculated");
        Line(out, lrfd ? "          CDR may physically be unattainable." : "          Fs-overall may physically be unattainable.");
    }
    // Used for the static and the seismic ratio of both tables, so a flagged layer shows 0.000 in
    // each. The literals are ten characters wide, like the format.
    auto actual = [&](int i, double v) {
        return a.m_layerTooShort[i] != 0 ? std::string("     0.000") : Ratio("%10.3f", v, "       N/A");
    };
    if (!metal) {
        Line(out, Repeat('-', 92));
        Line(out, a.m_reinforcementKind == REINF_GEOTEXTILE
                      ? "  # Geotextile  Tavilable  Tmax      Tmd     Specified   Actual      Specified   Actual"
                      : "  # Geogrid     Tavilable  Tmax      Tmd     Specified   Actual      Specified   Actual");
        Line(out, "    Elevation                                minimum     calculated  minimum     calculated");
        if (lrfd)
            Line(out, imperial ? "     [ft]       [lb/ft]   [lb/ft]   [lb/ft]  CDR         CDR         CDR         CDR       "
                               : "     [m]        [kN/m]    [kN/m]    [kN/m]   CDR         CDR         CDR         CDR       ");
        else
            Line(out, imperial ? "     [ft]       [lb/ft]   [lb/ft]   [lb/ft]  Fs-overall  Fs-overall  Fs-overall  Fs-overall"
                               : "     [m]        [kN/m]    [kN/m]    [kN/m]   Fs-overall  Fs-overall  Fs-overall  Fs-overall");
        Line(out, "                                             static      static      seismic     seismic");
        Line(out, Repeat('-', 92));
        for (int i = 0; i < n; ++i) {
            // Tmax and the static ratio are printed in either case; Tmd exists only with seismic
            // design, and its "N/A" fills the same ten characters as the number would.
            std::string row = Int("%3d", i + 1) + Num("%8.2f", s.m_layerElevationShown[i]) +
                              Num(imperial ? "%10.0f" : "%10.1f", a.m_layerTavailable[i] * F) +
                              Num("%10.2f", a.m_tmaxAnalysis[i] * F) +
                              (staticOnly ? std::string("     N/A  ") : Num("%10.2f", a.m_tmdAnalysis[i] * F)) +
                              "       N/A  " + actual(i, s.m_strengthCdrStaticShown[i]);
            // Static-only designs get "N/A" for both the specified and the actual seismic value,
            // and the seismic ratios are not read.
            row += staticOnly ? std::string("        N/A        N/A")
                              : "        N/A   " + actual(i, a.m_strengthCdrSeismicAnalysis[i]);
            Line(out, row);
        }
    } else {
        Line(out, Repeat('-', 97));
        Line(out, a.m_reinforcementKind == REINF_METAL_MAT
                      ? " #  Metal Mats  Cover. Horiz.   Long-term  Tmax  Tmd  Specified  Actual     Specified  Actual"
                      : " #  Metal strip Cover. Horiz.   Long-term  Tmax  Tmd  Specified  Actual     Specified  Actual");
        Line(out, "    Elevation   ratio, spacing,  strength             minimum    calculated minimum    calculated");
        Line(out, lrfd ? "               Rc=b/Sh                                CDR        CDR        CDR        CDR       "
                       : "               Rc=b/Sh                                Fs-overall Fs-overall Fs-overall Fs-overall");
        Line(out, imperial ? "     [ft]              [ft]     [lb/ft] [lb/ft] [lb/ft] static    static     seismic    seismic"
                           : "     [m]               [m]      [kN/m]  [kN/m]  [kN/m]  static    static     seismic    seismic");
        Line(out, Repeat('-', 97));
        for (int i = 0; i < n; ++i) {
            // Mixes three scalings in one row: the coverage ratio is printed as stored, the
            // spacing takes the length factor and the strengths and loads take the line force
            // factor. A new column has to pick the one that fits its unit.
            std::string row = Int("%3d", i + 1) + Num("%8.2f", s.m_layerElevationShown[i]) + Num("%9.3f", a.m_layerRc[i]) +
                              Num("%8.3f", a.m_layerSh[i] * f) +
                              Num(imperial ? "%8.0f" : "%8.1f", a.m_layerTavailable[i] * F) +
                              Num("%10.2f", a.m_tmaxAnalysis[i] * F) +
                              (staticOnly ? std::string("    N/A ") : Num("%8.2f", a.m_tmdAnalysis[i] * F)) + "     N/A " +
                              actual(i, s.m_strengthCdrStaticShown[i]);
            // The conditional decides the whole tail of the row, so the seismic ratio is formatted
            // only when seismic design applies.
            row += staticOnly ? std::string("      N/A       N/A ")
                              : "      N/A " + actual(i, a.m_strengthCdrSeismicAnalysis[i]);
            Line(out, row);
        }
    }
    Closing(out);
}

namespace {

void WriteConnection(const CQzApp& a, const TextReportScreen& s, bool seismic, std::string& out)
{
    const bool lrfd = CdrWording(a);
    const bool imperial = s.m_imperialUnits != 0;
    const int kind = a.m_reinforcementKind;
    const bool geogrid = kind == REINF_GEOGRID;
    const bool blocks = a.m_facingTypeAnl == FACING_MODULAR_BLOCKS;
    // Selects the layout without a pullout criterion, as strengthLayout does in the calculated
    // factors. Only the geosynthetic branch uses it; the metal table has a single form.
    const bool longTerm = a.m_ncmaActive == 0 && a.m_useConnectionCRultCRcr == 1 && blocks;
    const double F = s.m_lineForceFactor;
    const char* forceFmt8 = imperial ? "%8.0f" : "%8.1f";
    const char* forceFmt9 = imperial ? "%9.0f" : "%9.1f";
    const char* forceFmt10 = imperial ? "%10.0f" : "%10.1f";

    // The seven arrays are switched together, so that forces, strengths and ratios of a row belong
    // to the same load case. The row code below reads these pointers and does not need to know the
    // case, apart from the CRs reduction.
    const double* to = seismic ? a.m_connForceAnalysisSeis : a.m_connForceAnalysis;
    const double* tcBreak = seismic ? a.m_connTcBreakSeismic : a.m_connTcBreakStatic;
    const double* tcPull = seismic ? a.m_connTcPullSeismic : a.m_connTcPullStatic;
    const double* tavail = seismic ? a.m_connTavailSeismic : a.m_connTavailStatic;
    const double* cdrBreak = seismic ? a.m_connCdrBreakSeismic : a.m_connCdrBreakStatic;
    const double* cdrPull = seismic ? a.m_connCdrPullSeismic : a.m_connCdrPullStatic;
    const double* cdrTavail = seismic ? a.m_connCdrTavailSeismic : a.m_connCdrTavailStatic;

    if (seismic) {
        Line(out, "    RESULTS for CONNECTION (seismic conditions)");
        Line(out, "  " + Repeat('=', 48));
    } else {
        Line(out, "    RESULTS for CONNECTION (static conditions)");
        Line(out, "  " + Repeat('=', 46));
    }
    const std::string rule = Repeat('-', 97);
    Line(out, rule);
    if (!IsMetalReinforcement(kind)) {
        // Both words are padded to 12 characters so the shared remainder of the head line starts
        // at the same column.
        const std::string kindWord = geogrid ? " # Geogrid  " : " # Geotext. ";
        // The ordinary layout judges break and pullout separately, with CRu and CRs as reduction
        // factors. The other layout heads the same two factor columns CRult and CRcr and leaves
        // blanks where the pullout strength and its ratio would stand.
        if (!longTerm) {
            Line(out, kindWord + "Connect. Reduc. Reduc. Available Available Available " +
                          (lrfd ? "CDR        CDR        CDR       " : "Fs-overall Fs-overall Fs-overall"));
            Line(out, geogrid ? "   Elevat.  force,   factor factor connect.  connect.  Geogrid   connection connection Geogrid"
                              : "   Elevat.  force,   factor factor connect.  connect.  Geoextile connection connection Geotextile");
            Line(out, "            To       for    connec strength, strength, strength, break      pullout    strength");
            Line(out, "                     connec pull.  Tc-break  Tc-pull.  Tavail.");
            Line(out, "                     break,        criterion criterion           Spec.Actu. Spec.Actu. Spec.Actu.");
            Line(out, imperial ? "     [ft]   [lb/ft]  CRu    CRs    [lb/ft]   [lb/ft]   [lb/ft]"
                               : "     [m]    [kN/m]   CRu    CRs    [kN/m]    [kN/m]    [kN/m]");
        } else {
            Line(out, kindWord + "Connect. Reduc. Reduc. Available           Available " +
                          (lrfd ? "CDR                   CDR       " : "Fs-overall            Fs-overall"));
            Line(out, geogrid ? "   Elevat.  force,   factor factor connect.            Geogrid   connection            Geogrid"
                              : "   Elevat.  force,   factor factor connect.            Geoextile connection            Geotextile");
            Line(out, "            To       connec connec strength,           strength, strength              strength");
            Line(out, "                     long   short                      Tavail.");
            Line(out, "                     term,  term                                 Spec.Actu.            Spec.Actu.");
            Line(out, imperial ? "     [ft]   [lb/ft]  CRult  CRcr   [lb/ft]             [lb/ft]"
                               : "     [m]    [kN/m]   CRult  CRcr   [kN/m]              [kN/m]");
        }
        Line(out, rule);
        // CRs reduced under seismic loading by its integer percent.
        const double crsFactor =
            seismic ? (longTerm ? a.m_connSeismicRsPercent : a.m_connSeismicPulloutPercentAnl) / 100.0 : 1.0;
        for (int i = 0; i < Layers(s); ++i) {
            // Turns the layer's type number, counted from 1, into the array index: type 3 reads
            // entry 2. The index stays within 0..4 even for a stored type out of range, which the
            // lookups below rely on.
            const int t = TypeRow(a.m_geoLayerTypeAnl[i]);
            std::string row = Int("%3d", i + 1) + Num("%7.2f", s.m_layerElevationShown[i]) + Num(forceFmt8, to[i] * F);
            // Modular blocks store CRu for each type and layer, while the other facings have one
            // value per type, hence the different array shapes.
            row += Num("%8.2f", blocks ? a.m_layerCRuAnl[t][i] : a.m_connCRuAnl[t]);
            // CRs is printed for modular blocks only. In the seismic table it is reduced: a stored
            // 0.90 with a percent of 80 prints as 0.72. The static table uses a factor of 1.0 and
            // shows the stored value. The percent comes from a different field in each layout.
            row += blocks ? Num("%7.2f", a.m_layerCRsAnl[t][i] * crsFactor) : std::string("   N/A ");
            row += Num(forceFmt9, tcBreak[i] * F);
            // Ten blanks stand in for the "%10" pullout strength, so Tavail stays in its column.
            if (longTerm)
                row += Repeat(' ', 10);
            else
                row += blocks ? Num(forceFmt10, tcPull[i] * F) : std::string("     N/A  ");
            row += Num(forceFmt10, tavail[i] * F);
            row += "  N/A " + Ratio("%6.2f", cdrBreak[i], "   N/A");
            // Eleven blanks replace the five characters of the specified value and the six of the
            // actual one.
            if (longTerm)
                row += Repeat(' ', 11);
            else
                row += std::string("  N/A") + (blocks ? Ratio("%6.2f", cdrPull[i], "   N/A") : std::string("  N/A "));
            row += "   N/A" + Ratio("%6.2f", cdrTavail[i], "   N/A");
            Line(out, row);
        }
    } else {
        // Metal reinforcement has only the break criterion and the long-term strength, so the
        // table carries two pairs of specified and actual values and no pullout column.
        const bool mats = kind == REINF_METAL_MAT;
        Line(out, std::string(mats ? " # M. Mats   " : " # M. Strips ") + "Coverage  Horizontal Connection Reduction Long-term " +
                      (mats ? "M. Mats   " : "M. Strips ") + (lrfd ? "CDR         CDR       " : "Fs-overall  Fs-overall"));
        Line(out, mats ? "   Elevation ratio     spacing,   force, To  factor    connect.  long-term connection  Metal Mats"
                       : "   Elevation ratio     spacing,   force, To  factor    connect.  long-term connection  M. strips");
        Line(out, "             Rc=b/Sh   Sh                    for       strength, strength  break       strength");
        Line(out, "                                             connect.  Tac (break");
        Line(out, "                                             break     criterion)          Spec. Actu Spec. Actu");
        Line(out, imperial ? "     [ft]              [ft]       [lb/ft]    CRu       [lb/ft]   [lb/ft]"
                           : "     [m]               [m]        [kN/m]     CRu       [kN/m]    [kN/m]");
        Line(out, rule);
        for (int i = 0; i < Layers(s); ++i) {
            // Uses the metal type array and not the geosynthetic one, in step with the metal CRu
            // table it indexes.
            const int t = TypeRow(a.m_metalLayerTypeAnl[i]);
            // CRu depends on the type alone here, whatever the facing, and is printed as stored
            // also in the seismic table; the percent reduction belongs to the geosynthetic branch.
            Line(out, Int("%3d", i + 1) + Num("%7.2f", s.m_layerElevationShown[i]) + Num("%10.3f", a.m_layerRc[i]) +
                          Num("%10.3f", a.m_layerSh[i] * s.m_lengthFactor) + Num(forceFmt10, to[i] * F) +
                          Num("%12.2f", a.m_metalConnCRuAnl[t]) + Num(forceFmt10, tcBreak[i] * F) +
                          Num(forceFmt10, tavail[i] * F) + "    N/A" + Ratio("%6.2f", cdrBreak[i], "   N/A") + "   N/A" +
                          Ratio("%6.2f", cdrTavail[i], "   N/A"));
        }
    }
    Closing(out);
}

} // namespace

void WriteTextConnectionStatic(const CQzApp& a, const TextReportScreen& s, std::string& out)
{
    WriteConnection(a, s, false, out);
}

// Writes the seismic table without testing m_seismicNotApplicable, so the caller must leave this
// section out when seismic design does not apply.
void WriteTextConnectionSeismic(const CQzApp& a, const TextReportScreen& s, std::string& out)
{
    WriteConnection(a, s, true, out);
}

// Compares each layer's pullout resistance with its load. The live load decides about a note and a
// head line, the internal method about the source of Tmax, and the seismic flag about which
// columns carry numbers.
void WriteTextPullout(const CQzApp& a, const TextReportScreen& s, std::string& out)
{
    const bool lrfd = CdrWording(a);
    const bool imperial = s.m_imperialUnits != 0;
    const bool staticOnly = a.m_seismicNotApplicable != 0;
    const int kind = a.m_reinforcementKind;
    const bool metal = IsMetalReinforcement(kind);
    const double f = s.m_lengthFactor, F = s.m_lineForceFactor;

    // The simple geometry uses the wall's own live surcharge; other geometries take the one of
    // their structure kind, and kinds not listed fall to m_b2bLiveSurcharge. This value serves the
    // note only. The coherent gravity test further down reads m_liveSurcharge directly.
    double live = a.m_liveSurcharge;
    if (a.m_geometryKind != GEOMETRY_SIMPLE) {
        switch (a.m_structureKind) {
        case STRUCTURE_BRIDGE_ABUTMENT: live = a.m_abutLiveSurcharge; break;
        case STRUCTURE_SUPERIMPOSED: live = a.m_superLiveSurcharge; break;
        case STRUCTURE_TRAPEZOIDAL: live = a.m_trapLiveSurcharge; break;
        default: live = a.m_b2bLiveSurcharge; break;
        }
    }
    // The load is compared after conversion to the displayed unit, and a small threshold is used
    // instead of zero. The flag also puts "(See NOTE)" into the head line below, so the note and
    // its reference appear together.
    const bool note = live * s.m_stressFactor > 0.001;
    // The simple wall's live surcharge (kPa) whatever the wall kind.
    const bool coherentGravity = a.m_internalMethod == INTERNAL_COHERENT_GRAVITY && metal &&
                                 (a.m_liveSurcharge > 0.01 || s.m_stripLiveLoadActs == 1) &&
                                 a.m_liveLoadTmaxOption == LIVE_TMAX_NOT_PULLOUT;

    Line(out, "    RESULTS for PULLOUT");
    // The extra line end, on top of the one Line adds, leaves an empty line under the title.
    Line(out, "  " + Repeat('=', 23) + "\n");
    if (note) Line(out, "NOTE: Distributed live load is not included in  Tmax  in pullout calculations.");
    Line(out, Repeat('-', 97));
    switch (kind) {
    case REINF_GEOGRID:
        Line(out, "  # Geogrid    Coverage Tmax    Tmd   Le   La  Avail. Specif. Actual  Avail.  Specif. Actual");
        break;
    case REINF_GEOTEXTILE:
        Line(out, "  # Geotextile Coverage Tmax    Tmd   Le   La  Avail. Specif. Actual  Avail.  Specif. Actual");
        break;
    case REINF_METAL_MAT:
        Line(out, "  # Metal Mats Coverage Tmax    Tmd   Le   La  Avail. Specif. Actual  Avail.  Specif. Actual");
        break;
    default:
        Line(out, "  # Metal strip Coverage Tmax   Tmd   Le   La  Avail. Specif. Actual  Avail.  Specif. Actual");
        break;
    }
    Line(out, imperial ? "    Elevation   Ratio  [lb/ft][lb/ft] [ft] [ft]Static Static  Static  Seismic Seismic Seismic"
                       : "    Elevation   Ratio  [kN/m] [kN/m]  [m]  [m] Static Static  Static  Seismic Seismic Seismic");
    // The metric head lines separate metal from geosynthetic reinforcement, the imperial ones only
    // the wording of the factors. In each pair the note moves or replaces text to the left of the
    // pullout columns, which stay where they are.
    std::string ratioLine;
    if (imperial) {
        if (lrfd)
            ratioLine = note ? "     [ft]    Rc=b/Sh (See NOTE)                Pullout  CDR     CDR   Pullout   CDR     CDR"
                             : "     [ft]      Rc=b/Sh                         Pullout  CDR     CDR   Pullout   CDR     CDR";
        else
            ratioLine = note ? "     [ft]           (See NOTE)                 Pullout   Fs     Fs    Pullout   Fs      Fs"
                             : "     [ft]                                      Pullout   Fs     Fs    Pullout   Fs      Fs";
    } else if (metal) {
        ratioLine = note ? "     [m]     Rc=b/Sh (See NOTE)                Pullout  " : "     [m]       Rc=b/Sh                         Pullout  ";
        ratioLine += lrfd ? "CDR     CDR             CDR     CDR" : "Fs      Fs              Fs      Fs";
    } else {
        ratioLine = note ? "     [m]             (See NOTE)                Pullout  " : "     [m]                                       Pullout  ";
        ratioLine += lrfd ? "CDR     CDR   Pullout   CDR     CDR" : "Fs      Fs    Pullout   Fs      Fs";
    }
    Line(out, ratioLine);
    Line(out, imperial ? "                                               Pr [lb/ft]             Pr [lb/ft]"
                       : "                                               Pr [kN/m]              Pr [kN/m]");
    Line(out, Repeat('-', 97));

    const char* tmaxFmt = imperial ? "%7.0f" : "%7.1f";
    for (int i = 0; i < Layers(s); ++i) {
        // Tmax has three sources. Coherent gravity with seismic design takes the stored value out
        // of its EV load factor and applies m_lfEqInternal: 27.0 with factors of 1.35 and 1.0
        // prints 20.0. Static-only coherent gravity prints the stored value, and the remaining
        // cases use the pullout arrays of their load case. A NaN quotient stays NaN through the
        // multiplication, so it still ends as "N/A".
        std::string tmax;
        if (coherentGravity && !staticOnly)
            // An EV load factor of 0 leaves no Tmax to rescale.
            tmax = NumOr(tmaxFmt,
                         results::QuotientOr(a.m_tmaxAnalysisCgm[i] * F, engine::InternalEvFactor(a),
                                             std::numeric_limits<double>::quiet_NaN()) *
                             a.m_lfEqInternal,
                         "    N/A");
        else if (coherentGravity)
            tmax = Num(tmaxFmt, a.m_tmaxAnalysisCgm[i] * F);
        else
            tmax = Num(tmaxFmt, (staticOnly ? a.m_tmaxPulloutAnalysis[i] : a.m_tmaxPulloutAnalysisSeis[i]) * F);
        const double length = a.m_layoutLength[i] * f;
        // Length of the layer between the wall face and the failure surface; only what lies beyond
        // it resists pullout.
        const double la = a.m_layerFailureX[i] * f - a.m_layerFaceX[i] * f;
        // A length of 4.0 with La = 1.5 leaves Le = 2.5. A length of 1.0 would give -0.5 and is
        // held at 0.0, so a layer that ends before the failure surface shows no effective length.
        const double le = std::max(0.0, length - la);
        // The seismic arrays for Tmd, resistance and ratio are read only when seismic design
        // applies. Resistances are scaled as line forces, while Le and La were converted above and
        // must not be scaled again.
        Line(out, Int("%3d", i + 1) + Num("%8.2f", s.m_layerElevationShown[i]) + Num("%9.3f", a.m_layerRc[i]) + tmax +
                      (staticOnly ? std::string("   N/A") : Num(imperial ? "%6.0f" : "%6.1f", a.m_tmdPulloutAnalysis[i] * F)) +
                      Num("%7.2f", le) + Num("%6.2f", la) + Num("%8.1f", a.m_pulloutPrStatic[i] * F) + "    N/A" +
                      Ratio("%8.3f", a.m_pulloutCdrStaticAnalysis[i], "     N/A") +
                      (staticOnly ? std::string("     N/A") : Num("%8.1f", a.m_pulloutPrSeismic[i] * F)) + "    N/A" +
                      (staticOnly ? std::string("    N/A") : Ratio("%8.3f", a.m_pulloutCdrSeismicAnalysis[i], "     N/A")));
    }
    Closing(out);
}

} // namespace report::text
