/*
 * Prints the design page for the facia and its connection in one pass from top to bottom: facing,
 * ratio chart, two tables of test points with legends for block facings, a seismic note and a
 * closing table of factors. Flags taken from the state at the start choose the heads, the sources
 * and the labels throughout. FaciaPage draws the larger pieces and moves the line cursor page.L,
 * and what is placed next depends on where they leave it. Stored values are converted only as they
 * are printed.
 */
#include "report/input/FaciaPages.h"

#include "engine/ConnectionTestPoints2020.h"
#include "report/CQzView.h"
#include "report/input/FaciaPageKit.h"
#include "state/CQzApp.h"
#include "state/Codes.h"

#include <string>

namespace report {

using namespace input;

void PrintFaciaConnectionDesignPage(CQzView& view, fw::DC& dc)
{
    FaciaPage f(view, dc);
    const CQzApp& a = f.a;
    InputPage& page = f.page;
    const int facing = a.m_facingType;
    const bool blocks = facing == FACING_MODULAR_BLOCKS;
    const bool panels = facing == FACING_FULL_HEIGHT_PRECAST || facing == FACING_SEGMENTAL_PANELS;
    // Joined with blocks here, so the rest of the function can test revised alone, and the stored
    // flag has no effect on this page for any other facing.
    const bool revised = a.m_useConnectionCRultCRcr == 1 && blocks;
    const bool m2020 = a.m_designMethod == METHOD_AASHTO_2017 || a.m_designMethod == METHOD_STIFFNESS_2020;
    const bool lrfd = IsLrfdMethod(a.m_designMethod);
    const bool geogrid = a.m_reinforcementKind == REINF_GEOGRID;
    const bool geosynthetic = geogrid || a.m_reinforcementKind == REINF_GEOTEXTILE;
    // The normal-load heads only where the design state holds normal loads
    // (the revised data); CRu data keep the stress heads, marks and legends.
    const bool loadHeads = m2020 && revised;

    f.Heading(revised, "(Design)");
    f.FacingBlock(facing, 50);
    const int R = f.RatioHeader();
    double ratios[5];
    // The m2020 methods ignore the stored ratios and show 1.0 at all five depths. A wrapped face
    // is handed the full-height values too, but RatioChart prints N/A for it and does not read
    // them.
    for (int i = 0; i < 5; ++i)
        ratios[i] = m2020 ? 1.0 : blocks ? a.m_otherFacingToTmax[i] : a.m_fullHeightToTmax[i];
    f.RatioChart(R, facing, ratios);

    page.Next(6);
    if (m2020)
        page.Text(600, std::string("Connection strength, T-lot, is related to ") +
                           (a.m_tlotOption != TLOT_EQUALS_TULT ? "user specified T-lot" : "T-ult"),
                  400);
    // The stored number is the last type counted from zero, so 0 means one type in use. Columns
    // past this count show N/A.
    const int types = a.m_connTableLastType + 1;
    if (blocks) {
        page.Text(600, "To-static, To-seismic = connection force, static and superimposed dynamic component, "
                       "respectively.",
                  200);
        page.Next(2); // a line free under the note, for the type titles
        // H is the head line of the first table. Titles and heads leave the cursor where it is, so
        // the first row of points is H + 1.
        const int H = page.L;
        f.TypeTitles(H - 1);
        for (int k = 1; k <= 5; ++k) {
            const int x = ConnCol(k);
            if (loadHeads) {
                page.Text(x + 100, "N-" + Int(k), 60);
                page.Text(x + 700, "Tult-conn", 60);
            } else {
                page.Greek(x, "s", 90);
                page.Text(x + 800, revised ? "CRult" : "CRu", 60);
            }
        }
        // Head line of the second table, needed early for its marks. The five rows end on H + 5
        // and the Next(3) after them reaches H + 8. The marks use this number while the CRcr or
        // CRs heads follow the cursor, so the two have to be changed together.
        const int H2 = H + 8;
        auto mark = [&](int x, int line, const char* text) { page.Small(x, line * page.S + 60, text); };
        if (loadHeads) {
            mark(1080, H, "(1)");
            mark(2250, H, "(2)");
            mark(1080, H2, "(3)");
            mark(2050, H2, "(4)");
        } else {
            mark(800, H, "(1)");
            mark(revised ? 2100 : 2000, H, "(2)");
            mark(revised ? 2050 : 2000, H2, "(3)");
        }

        const double fQ = f.v.m_factorLineLoad, fP = f.v.m_factorPressure;
        const engine::ConnectionCurveTables curves = engine::ConnectionCurveTablesOf(a);
        // Revised data come from the curve tables, other data straight from the stored arrays.
        // held has to follow the same choice, because its indices are used to read both columns.
        const auto& sigma = revised ? curves.crultSigma : a.m_connCRuSigma;
        const auto& ratio = revised ? curves.crult : a.m_connCRuValue;
        auto held = [&](int t) {
            return revised ? curves.crultHeld[t] : engine::TestPointsOf(sigma[t], engine::kConnectionPointNotGivenAbove);
        };
        // In the load form both columns are forces per length, so both take fQ. In the other form
        // the left is a stress and takes fP, and the right is a ratio and takes no factor.
        if (loadHeads)
            f.PointRows(
                types, held, [&](int t, int p) { return curves.normalLoad[t][p] * fQ; },
                [&](int t, int p) { return curves.tultConn[t][p] * fQ; });
        else
            f.PointRows(
                types, held, [&](int t, int p) { return sigma[t][p] * fP; },
                [&](int t, int p) { return ratio[t][p]; });

        page.Next(3);
        f.TypeTitles(H2 - 1);
        for (int k = 1; k <= 5; ++k) {
            page.Greek(ConnCol(k), "s", 90);
            page.Text(ConnCol(k) + 800, revised ? "CRcr" : "CRs", 60);
        }
        // This table stays in stress and ratio even when the first one shows loads. It also has
        // its own set of held points, so its rows need not match those of the first table.
        const auto& sigma2 = revised ? curves.crcrSigma : a.m_connCRsSigma;
        const auto& ratio2 = revised ? curves.crcr : a.m_connCRsValue;
        f.PointRows(
            types,
            [&](int t) {
                return revised ? curves.crcrHeld[t]
                               : engine::TestPointsOf(sigma2[t], engine::kConnectionPointNotGivenAbove);
            },
            [&](int t, int p) { return sigma2[t][p] * fP; }, [&](int t, int p) { return ratio2[t][p]; });

        // Legends
        page.Next(2);
        const int F = page.L;
        // Small is placed absolutely but Text counts from the current line, so mark and text meet
        // only while the cursor is on F. No Next() may come between the calls.
        auto legend = [&](int line, const char* mk, const std::string& text) {
            page.Small(600, line * page.S, mk);
            page.Text(800, text, (line - F) * page.S);
        };
        const bool imperial = f.u.imperial;
        if (loadHeads) {
            legend(F, "(1)", imperial ? "N-i = Normal load [lb/ft]" : "N-i = Normal load [kN/m]");
            legend(F + 1, "(2)",
                   imperial ? "Tult-conn-i = Peak short-term tensile connection capacity (experimental) [lb/ft]"
                            : "Tult-conn-i = Peak short-term tensile connection capacity (experimental) [kN/m]");
            legend(F + 2, "(3)",
                   imperial ? "      = Confining stress in between stacked blocks [lb/ft \u00B2]"
                            : "      = Confining stress in between stacked blocks [kPa]");
            page.Greek(800, "s", (F + 2 - F) * page.S + 30);
            legend(F + 3, "(4)", "CRu-i = Tult-conn / Tult");
            // This form has four legend lines against three in the other. The extra step lets the
            // shared Next(3) below clear the last line in both, ending on F + 4 or F + 3.
            page.Next();
        } else {
            legend(F, "(1)", "    = Confining stress in between  stacked blocks [" + f.u.Pressure() + "]");
            page.Greek(800, "s", 30);
            const char* product = geogrid ? "geogrid" : "geotextile";
            legend(F + 1, "(2)",
                   revised ? std::string("CRult = Tc-ult / Tult-") + product
                           : std::string("CRu = Tult-connection / Tult-") + product);
            legend(F + 2, "(3)",
                   revised ? std::string("CRcr = Tcre / Tult-") + product
                           : std::string("CRs = Tpo-connection / Tult-") + product);
        }
    }

    page.Next(3);
    if (a.m_seismicNotApplicable != 1 && blocks) {
        page.Next();
        // revised picks both the wording and the percentage: one is for the long term strength,
        // the other for pullout, so they have to switch together.
        f.SeismicNote(revised, revised ? a.m_connSeismicRsPercent : a.m_connSeismicPulloutPercent);
    }

    // Closing table
    page.Next(2);
    f.SectionRule(page.L);
    page.Next();
    f.DataHeader();
    page.Next();
    f.SectionRule(page.L);
    // P is the line of the rule, so the first row is P + 1. The analysis page counts from its
    // header line instead, which makes the product name row 2 there and 1 here.
    const int P = page.L;
    auto lineOf = [&](int n) { page.L = P + n; };
    if (geosynthetic) {
        const bool wrap = facing == FACING_WRAP_AROUND;
        lineOf(1);
        f.DataRow(600, "Product Name", types, [&](int k) { return f.ProductName(k); });
        lineOf(2);
        f.DataRow(600, revised ? "Connection strength reduction factor, RFd" : "Durability reduction factor, RFd",
                  wrap ? 0 : types,
                  [&](int k) { return Num("%.2f", revised ? a.m_connRFdLongTerm[k - 1] : a.m_connRFd[k - 1]); });
        lineOf(3);
        f.DataRow(600, "Creep reduction factor, RFc", wrap ? 0 : types,
                  [&](int k) { return revised ? std::string("N/A") : Num("%.2f", a.m_connRFc[k - 1]); });
        lineOf(4);
        f.DataRow(600,
                  lrfd      ? "Capacity Demand Ratio: Connection strength, CDR"
                  : revised ? "Overall factor of safety: Connection strength, Fs"
                            : "Overall factor of safety: connection break, Fs",
                  wrap ? 0 : types, [&](int k) {
                      // For the LRFD methods the ratio is a fixed 1.00 and neither array of safety
                      // factors is read.
                      return lrfd ? std::string("1.00")
                                  : Num("%.2f", revised ? a.m_connFsLongTerm[k - 1] : a.m_connFsBreak[k - 1]);
                  });
        lineOf(5);
        const char* pullout = lrfd ? "Capacity Demand Ratio: connection pullout, CDR"
                                   : "Overall factor of safety: connection pullout, Fs";
        // With revised data the label stands alone, with the columns left empty. DataRow would
        // have filled them with N/A, as it does for facings other than blocks.
        if (revised) page.Text(600, pullout);
        else f.DataRow(600, pullout, blocks ? types : 0, [&](int k) { return Num("%.2f", a.m_connFsPullout[k - 1]); });
        if (panels) {
            lineOf(6);
            f.DataRow(600, geogrid ? "CRu = Tult-connection/Tult-geogrid" : "CRu = Tult-connection/Tult-geotextile",
                      types, [&](int k) { return Num("%.2f", a.m_connCRu[k - 1]); });
        }
    } else {
        // Metal connections keep their own last type, separate from the one used for the
        // geosynthetic rows.
        const int metalTypes = a.m_metalConnLastType + 1;
        lineOf(1);
        f.DataRow(600, "Product Name", metalTypes, [&](int k) { return f.ProductName(k); });
        if (panels) {
            lineOf(3);
            page.Text(600, "Strength reduction at the connection,");
            lineOf(4);
            // Moves the label in to x = 900, under the sentence above it, and is cleared again
            // right after the row.
            page.C = 300;
            f.DataRow(600 + page.C, "CRu = Fyc / Fy", metalTypes,
                      [&](int k) { return Num("%.2f", a.m_metalConnCRu[k - 1]); });
            page.C = 0;
        } else {
            lineOf(2);
            page.Text(600, "Connection strength is not applicable in 'Wrap Around' type of facing.");
        }
    }
    // The rule falls two lines under whichever row was set last: P + 7 for geosynthetic blocks, P
    // + 8 for geosynthetic panels, P + 6 for metal with panels.
    page.Next(2);
    f.SectionRule(page.L);
}

} // namespace report
