/*
 * Prints the analysis page for the facia and its connection: the facing, the force ratios by
 * depth, the connection strength tables of block facings and a closing data table. One short-lived
 * object turns the application state into a few flags, and these choose the heads, the sources and
 * the units from then on. Everything hangs on one line cursor, page.L, which the FaciaPage helpers
 * and the steps here both move, so the steps have to run in the order they are written. Some marks
 * are drawn ahead of the tables they belong to, at fixed line offsets, which ties the table
 * heights together.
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

namespace {

// One page state for the two halves of the ANALYSIS page.
class FaciaAnalysis {
public:
    // The initialisers depend on the order of the fields: f comes first because a and page are
    // bound through it, and facing comes before blocks. revised is the bare flag, not joined with
    // the facing, so a use that other facings can reach has to add blocks itself, as the heading
    // does. The stored type number is the last index counted from zero, so a value of 2 gives
    // types = 3.
    FaciaAnalysis(CQzView& view, fw::DC& dc)
        : f(view, dc), a(f.a), page(f.page), facing(a.m_facingTypeAnl), blocks(facing == FACING_MODULAR_BLOCKS),
          revised(a.m_useConnectionCRultCRcr == 1), ncma(a.m_ncmaActive != 0),
          m2020(a.m_designMethod == METHOD_AASHTO_2017 || a.m_designMethod == METHOD_STIFFNESS_2020),
          types(a.m_connTableLastTypeAnl + 1), curves(engine::ConnectionCurveTablesOf(a))
    {
    }

    // The second half starts on the line where the first left the cursor: the last row of test
    // points for blocks, the head line T for other facings.
    void Print()
    {
        FacingAndPeakStrength();
        ServiceAndData();
    }

private:
    // page is bound to the page inside this f, so a copy of the object would go on drawing through
    // the first one.
    FaciaPage f;
    const CQzApp& a;
    InputPage& page;
    const int facing;
    const bool blocks, revised, ncma, m2020;
    const int types;
    const engine::ConnectionCurveTables curves;

    // fQ converts weights and strengths per running length, fP converts stresses. The CR ratios
    // are printed without a factor.
    double fQ() const { return f.v.m_factorLineLoad; }
    double fP() const { return f.v.m_factorPressure; }
    // Small takes an absolute height where Text takes an offset from the current line, hence the
    // subtraction in At and none here. Both can therefore write on lines the cursor has not
    // reached.
    void MarkAt(int x, int line, const char* text) { page.Small(x, line * page.S + 60, text); }
    // Text on an absolute line, dy above it.
    void At(int x, int line, const std::string& text, int dy = 0) { page.Text(x, text, line * page.S + dy - page.Y()); }

    void FacingAndPeakStrength()
    {
        f.Heading(revised && blocks, "(Analysis)");
        f.FacingBlock(facing, 60);
        const int L1 = f.RatioHeader();
        double ratios[5];
        // In these cases the stored ratios are not read. Five values of 1.0 plot as a vertical
        // line on the left edge of the chart, where the axis starts at 1.00.
        const bool ones = m2020 || (blocks && ncma);
        for (int i = 0; i < 5; ++i)
            ratios[i] = ones ? 1.0 : blocks ? a.m_otherFacingToTmaxAnl[i] : a.m_fullHeightToTmaxAnl[i];
        f.RatioChart(L1, facing, ratios);

        // T is the head line of the first table and the base of the offsets below. The chart ends
        // on L1 + 5, so T is L1 + 11 and the T-lot note lands on L1 + 8, between the two.
        page.Next(6);
        const int T = page.L;
        if (m2020)
            At(600, T - 3,
               std::string("Connection strength, T-lot, is related to ") +
                   (a.m_tlotOption == TLOT_EQUALS_TULT ? "T-ult" : "user specified T-lot"));
        // Other facings have no table by test points. Panels with a geosynthetic get a single CRu
        // per type in the closing table instead.
        if (!blocks) return;

        // The normal-load heads only where the design state holds normal
        // loads (the revised data); CRu data keep the stress heads.
        enum class Layout { Ncma, Loads, CRult, CRu };
        // ncma is tested first, so it wins when the revised flag is set as well. ServiceTable and
        // the reduction factor cells keep the same precedence.
        const Layout layout = ncma                ? Layout::Ncma
                              : revised && m2020  ? Layout::Loads
                              : revised           ? Layout::CRult
                                                  : Layout::CRu;
        if (ncma) page.TextIn(page.title, 600, (T - 2) * page.S + 90, "Peak Strength Criterion");
        f.TypeTitles(T - 1);
        for (int k = 1; k <= 5; ++k) {
            const int x = ConnCol(k);
            switch (layout) {
            case Layout::Ncma:
                At(x, T, "Weight", 60);
                At(x, T + 1, "   of", 60);
                At(x, T + 2, "blocks", 60);
                At(x + 800, T + 1, "Tultconn", 60);
                break;
            case Layout::Loads:
                At(x + 100, T, "N-" + Int(k), 60);
                At(x + 700, T, "Tult-conn", 60);
                break;
            case Layout::CRult:
            case Layout::CRu:
                page.Greek(x, "s", T * page.S + 90 - page.Y());
                At(x + 800, T, layout == Layout::CRult ? "CRult" : "CRu", 60);
                break;
            }
        }
        // These marks are set before their tables exist. PointRows takes five lines whatever it
        // prints, so the rows end on T + 7, the service heads start on T + 11 and the Vu heads
        // fall on T + 22. A changed Next() in ServiceTable or ShearTable means moving (3), (4) and
        // (5) too.
        if (layout == Layout::Ncma) {
            MarkAt(1200, T, "(1)");
            MarkAt(2000, T, "(2)");
            MarkAt(2000, T + 10, "(3)");
            MarkAt(1800, T + 22, "(4)");
            MarkAt(5400, T + 22, "(5)");
            page.Next(2);
        } else if (layout != Layout::Loads) {
            // With a single head line the rows end on T + 5, and ServiceTable moves four lines on,
            // so its heads are on T + 9, where mark (3) goes.
            const bool crult = layout == Layout::CRult;
            MarkAt(800, T, "(1)");
            MarkAt(crult ? 1900 : 1800, T, "(2)");
            // Beside the CRs head of the service-strength table, as "(2)" stands
            // beside CRu; a line higher it would sit on "Type #1".
            MarkAt(crult ? 1850 : 1800, T + 9, "(3)");
        }

        // Each case gives PointRows three functions: the points that type t holds, then the left
        // and the right value at point p. For Ncma and CRu the held points are found from the
        // left-hand array alone, and the strength is read at the same p, which keeps the pairs
        // together.
        switch (layout) {
        case Layout::Ncma:
            f.PointRows(
                types, [&](int t) { return engine::TestPointsOf(a.m_ncmaUltBlockWeight[t], engine::kNcmaPointNotGivenAbove); },
                [&](int t, int p) { return a.m_ncmaUltBlockWeight[t][p] * fQ(); },
                [&](int t, int p) { return a.m_ncmaUltConnStrength[t][p] * fQ(); });
            break;
        case Layout::Loads:
            f.PointRows(
                types, [&](int t) { return curves.crultHeld[t]; },
                [&](int t, int p) { return curves.normalLoad[t][p] * fQ(); },
                [&](int t, int p) { return curves.tultConn[t][p] * fQ(); });
            break;
        case Layout::CRult:
            f.PointRows(
                types, [&](int t) { return curves.crultHeld[t]; }, [&](int t, int p) { return curves.crultSigma[t][p] * fP(); },
                [&](int t, int p) { return curves.crult[t][p]; });
            break;
        case Layout::CRu:
            f.PointRows(
                types,
                [&](int t) { return engine::TestPointsOf(a.m_connCRuSigmaAnl[t], engine::kConnectionPointNotGivenAbove); },
                [&](int t, int p) { return a.m_connCRuSigmaAnl[t][p] * fP(); },
                [&](int t, int p) { return a.m_connCRuValueAnl[t][p]; });
            break;
        }
    }

    // Expects the cursor on the last row of the peak strength table. The ncma heads are three
    // lines deep against one for the others, so that branch skips two more lines before its rows.
    void ServiceTable()
    {
        page.Next(4);
        const int H = page.L;
        if (ncma) page.TextIn(page.title, 600, (H - 2) * page.S + 90, "Service Strength Criterion @ 3/4\"");
        f.TypeTitles(H - 1);
        for (int k = 1; k <= 5; ++k) {
            const int x = ConnCol(k);
            if (ncma) {
                At(x, H, "Weight", 60);
                At(x, H + 1, "   of", 60);
                At(x, H + 2, "blocks", 60);
                At(x + 800, H, "Tconn", 60);
                At(x + 800, H + 1, "@ 3/4\"", 60);
            } else {
                page.Greek(x, "s", 90);
                At(x + 800, H, !revised ? "CRs" : m2020 ? "CRu" : "CRcr", 60);
            }
        }
        if (ncma) {
            page.Next(2);
            f.PointRows(
                types, [&](int t) { return engine::TestPointsOf(a.m_ncmaServBlockWeight[t], engine::kNcmaPointNotGivenAbove); },
                [&](int t, int p) { return a.m_ncmaServBlockWeight[t][p] * fQ(); },
                [&](int t, int p) { return a.m_ncmaServConnStrength[t][p] * fQ(); });
            return;
        }
        // With the revised data under m2020 this table uses the same held points as the load table
        // above it. Row by row the two show the same test point, first as normal load and
        // Tult-conn, then as stress and CRu.
        const auto& sigma = !revised ? a.m_connCRsSigmaAnl : m2020 ? curves.crultSigma : curves.crcrSigma;
        const auto& ratio = !revised ? a.m_connCRsValueAnl : m2020 ? curves.crult : curves.crcr;
        f.PointRows(
            types,
            [&](int t) {
                return !revised ? engine::TestPointsOf(sigma[t], engine::kConnectionPointNotGivenAbove)
                       : m2020  ? curves.crultHeld[t]
                                : curves.crcrHeld[t];
            },
            [&](int t, int p) { return sigma[t][p] * fP(); }, [&](int t, int p) { return ratio[t][p]; });
    }

    // Two tables side by side that belong to the wall as a whole, not to a reinforcement type.
    // They share five rows but may hold different numbers of points: with 3 and 5, the last two
    // rows print on the right only.
    void ShearTable()
    {
        page.Next(5);
        const int V = page.L;
        page.TextIn(page.title, 600, (V - 3) * page.S + 100, "Ultimate Strength Criterion");
        page.TextIn(page.title, 4200, (V - 3) * page.S + 100, "Service Strength Criterion");
        for (int x : {600, 4200}) {
            At(x, V - 2, "Weight", 60);
            At(x, V - 1, "  of", 60);
            At(x, V, "blocks", 60);
        }
        At(1400, V - 1, "Vu", 60);
        At(5000, V - 1, "Vu'", 60);
        // The points each table holds, as the run reads the bulging curves.
        const engine::TestPoints ult = engine::TestPointsOf(a.m_ncmaBulgUltNormalLoad, engine::kNcmaPointNotGivenAbove);
        const engine::TestPoints serv = engine::TestPointsOf(a.m_ncmaBulgServNormalLoad, engine::kNcmaPointNotGivenAbove);
        for (int j = 0; j < 5; ++j) {
            page.Next();
            // index[j] is the place of the j-th held point in the stored array, so gaps close up:
            // if only points 0 and 3 are held, they fill the first two rows.
            if (j < ult.count) {
                const int p = ult.index[j];
                page.Text(600, Num("%.1f", a.m_ncmaBulgUltNormalLoad[p] * fQ()));
                page.Text(1400, Num("%.2f", a.m_ncmaBulgUltShear[p] * fQ()));
            }
            if (j < serv.count) {
                const int p = serv.index[j];
                page.Text(4200, Num("%.1f", a.m_ncmaBulgServNormalLoad[p] * fQ()));
                page.Text(5000, Num("%.2f", a.m_ncmaBulgServShear[p] * fQ()));
            }
        }
    }

    void Legend()
    {
        if (ncma) {
            page.Next(2);
            page.Small(600, page.Y(), "(1) (2) (3) (4) (5)");
            page.Text(1600, f.u.imperial
                                ? "Weight of blocks, Tultconn., Tconn@3/4\", Vu and Vu' are in [lb/ft]"
                                : "Weight of blocks, Tultconn., Tconn@3/4\", Vu and Vu' are in [kN/m]");
            page.Next();
        } else if (blocks) {
            // The first text and its Greek letter go on the current line, so the cursor has to
            // stay on G until the closing Next(3). The text starts with blanks to leave room for
            // the letter drawn at x = 800.
            page.Next(2);
            const int G = page.L;
            for (int i = 0; i < 3; ++i) page.Small(600, (G + i) * page.S, i == 0 ? "(1)" : i == 1 ? "(2)" : "(3)");
            page.Text(800, "    = Confining stress in between  stacked blocks [" + f.u.Pressure() + "]");
            page.Greek(800, "s", 30);
            At(800, G + 1, revised ? "CRult = Tc-ult / Tult" : "CRu = Tult-c / Tult");
            At(800, G + 2, revised ? "CRcr = Tcre / Tult" : "CRs = Tpo-c / Tult");
            page.Next(3);
        }
    }

    // ShearTable has to follow ServiceTable directly, because marks (4) and (5) were already
    // placed for that distance.
    void ServiceAndData()
    {
        if (blocks) ServiceTable();
        if (ncma) ShearTable();
        Legend();
        if (a.m_seismicNotApplicable == 0 && blocks) {
            page.Next();
            // The condition already asks for blocks, so the bare revised flag is enough to choose
            // the percentage.
            f.SeismicNote(revised, revised ? a.m_connSeismicRsPercent : a.m_connSeismicPulloutPercentAnl);
        }
        page.Next(2);
        f.SectionRule(page.L);

        page.Next();
        // D is the header line and the rule lies on D + 1, so data rows start at D + 2. lineOf
        // sets the cursor outright, so a row left out does not pull up the ones after it.
        // DataHeader adds page.C to its columns, which is why it is zeroed first.
        const int D = page.L;
        page.C = 0;
        f.DataHeader();
        page.Next();
        f.SectionRule(page.L);
        page.Dc().SelectPen(HairlinePen());
        const bool geosynthetic =
            a.m_reinforcementKind == REINF_GEOGRID || a.m_reinforcementKind == REINF_GEOTEXTILE;
        auto lineOf = [&](int n) { page.L = D + n; };
        if (geosynthetic) {
            const bool wrap = facing == FACING_WRAP_AROUND;
            const bool revisedBlocks = revised && blocks;
            // A count of zero makes DataRow print N/A under all five types without calling the
            // cell function. A wrapped face so shows no factors, while its product names still go
            // by types.
            const int cells = wrap ? 0 : types;
            lineOf(2);
            f.DataRow(600, "Product Name", types, [&](int k) { return f.ProductName(k); });
            lineOf(3);
            f.DataRow(600,
                      revisedBlocks ? "Connection strength reduction factor, RFd" : "Durability reduction factor, RFd",
                      cells, [&](int k) {
                          if (ncma) return std::string("1.00");
                          return Num("%.2f", revisedBlocks ? a.m_connRFdLongTerm[k - 1] : a.m_connRFdAnl[k - 1]);
                      });
            lineOf(4);
            f.DataRow(600, "Creep reduction factor, RFc", cells, [&](int k) {
                if (ncma) return std::string("1.00");
                if (revisedBlocks) return std::string("N/A");
                return Num("%.2f", a.m_connRFcAnl[k - 1]);
            });
            lineOf(5);
            if (!revisedBlocks) {
                const bool lrfd = IsLrfdMethod(a.m_designMethod);
                // No value is shown for either ratio here: the zero count gives N/A throughout and
                // the lambda only fills the parameter.
                f.DataRow(600,
                          lrfd ? "Capacity Demand Ratio: connection break, CDR"
                               : "Overall factor of safety: connection break, Fs",
                          0, [](int) { return std::string(); });
                lineOf(6);
                f.DataRow(600,
                          lrfd ? "Capacity Demand Ratio: connection pullout, CDR"
                               : "Overall factor of safety: connection pullout, Fs",
                          0, [](int) { return std::string(); });
            }
            // With the revised block data D + 5 stays blank and the closing rule falls on D + 8.
            // Otherwise the last common row is D + 6, panels add D + 7, and the rule is on D + 9.
            page.Next();
            if (facing == FACING_FULL_HEIGHT_PRECAST || facing == FACING_SEGMENTAL_PANELS)
                f.DataRow(600,
                          a.m_reinforcementKind == REINF_GEOGRID ? "CRu = Tult-connection/Tult-geogrid"
                                                                 : "CRu = Tult-connection/Tult-geotextile",
                          types, [&](int k) { return Num("%.2f", a.m_connCRuAnl[k - 1]); });
        } else {
            const int metalTypes = a.m_metalConnLastTypeAnl + 1;
            lineOf(3);
            f.DataRow(600, "Product Name", metalTypes, [&](int k) { return f.ProductName(k); });
            lineOf(4);
            page.Text(600, "Strength reduction at the connection,");
            page.Next();
            // Indents the label under the sentence above it. It has to return to 0 afterwards,
            // since the shared helpers read page.C.
            page.C = 200;
            f.DataRow(600 + page.C, "CRu = Fyc  / Fy", metalTypes,
                      [&](int k) { return Num("%.2f", a.m_metalConnCRuAnl[k - 1]); });
            page.C = 0;
        }
        page.Next(2);
        f.SectionRule(page.L);
    }
};

} // namespace

void PrintFaciaConnectionAnalysisPage(CQzView& view, fw::DC& dc) { FaciaAnalysis(view, dc).Print(); }

} // namespace report
