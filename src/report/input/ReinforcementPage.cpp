/*
 * Writes the reinforcement input page: a table with a column for each of five reinforcement types,
 * and below it the K/Ka profile as a table and a curve. The constructor works out the conditions,
 * then Print runs heading, rows and chart in that order, because each continues from the line
 * counter the one before it left. Design and analysis mode, metal and geosynthetic kinds branch to
 * different row methods. Each branch sets the test for types in use before its first row, and Row
 * and Cells then place the values by that test.
 */
#include "report/input/ReinforcementPage.h"

#include "engine/DesignStateFunctions.h"
#include "engine/EngineKinds.h"
#include "engine/InteractionValues.h"
#include "report/CQzView.h"
#include "report/input/InputPageKit.h"
#include "state/CQzApp.h"
#include "state/Codes.h"

#include <cmath>
#include <functional>
#include <string>

namespace report {

using namespace input;

namespace {

// x of the column of type #k (1 to 5).
constexpr int Col(int k) { return 4600 + 1000 * (k - 1); }

// What a column of a type that is not in use shows on a row.
enum class Absent { Empty, NA };

// The page state the three steps share: the layout, fonts, pens, units and
// the conditions worked out once at the start.
class ReinforcementWriter {
public:
    ReinforcementWriter(CQzView& view, fw::DC& dc)
        : a(view.App()), v(view), u(UnitTexts::Of(view)), page(dc), metal(IsMetalReinforcement(a.m_reinforcementKind))
    {
        const double* coef = a.m_mode != MODE_DESIGN ? anl.geosynFStarCoef : dsn.geosynFStarCoef;
        for (int k = 0; k < 5; ++k) fStarAboveOne = fStarAboveOne || coef[k] > 1;
        // The range test relies on the numeric order of the method codes: each code from
        // METHOD_AASHTO_2007 to METHOD_STIFFNESS_2020 passes. The note also needs metal
        // reinforcement and a complex-geometry bridge abutment on a spread footing.
        depthNote = a.m_designMethod >= METHOD_AASHTO_2007 && a.m_designMethod <= METHOD_STIFFNESS_2020 && metal &&
                    a.m_geometryKind == GEOMETRY_COMPLEX && a.m_structureKind == STRUCTURE_BRIDGE_ABUTMENT &&
                    a.m_abutFoundation == ABUT_ON_SPREAD_FOOTING;
        // The second K/Ka column and curve need all of these at once: one of two AASHTO methods,
        // simple geometry, the simplified internal method, the 2007-2010 pullout mode and metal
        // mats. Chart fills the second profile under its own test for the simplified method and
        // metal mats, which this condition implies.
        twoColumns = (a.m_designMethod == METHOD_AASHTO_2007 || a.m_designMethod == METHOD_AASHTO_2017) &&
                     a.m_geometryKind == GEOMETRY_SIMPLE && a.m_internalMethod == INTERNAL_SIMPLIFIED &&
                     a.m_metalGridPulloutMode == PULLOUT_AASHTO_2007_2010 && a.m_reinforcementKind == REINF_METAL_MAT;
    }

    void Print()
    {
        Heading();
        if (a.m_mode == MODE_DESIGN) DesignRows();
        else AnalysisRows();
        Chart();
    }

private:
    // Has to stay ahead of metal, dsn and anl: they are initialised from it, and members are
    // initialised in order of declaration.
    CQzApp& a;
    const CQzView& v;
    const UnitTexts u;
    InputPage page;
    const bool metal;
    // The interaction values the run computes with, of either set.
    const engine::InteractionValues dsn = engine::InteractionValuesInForce(a, false);
    const engine::InteractionValues anl = engine::InteractionValuesInForce(a, true);
    bool fStarAboveOne = false, depthNote = false, twoColumns = false;
    // Empty until a row method assigns it. Cells calls it for every column, and calling an empty
    // std::function throws, so a new branch must set it before its first row.
    std::function<bool(int)> present; // type #k is in use

    bool Geogrid() const { return a.m_reinforcementKind == REINF_GEOGRID; }
    bool Ribbed() const { return a.m_steelStripSurface != STEEL_STRIP_SMOOTH; }
    std::string Depth6() const { return u.imperial ? "@ 19.7 ft or below" : "@ 6.0 m or below"; }
    std::string TanF(double c) const { return Num("%.2f", c) + std::string(u.Tan()); }

    // One value per column on the current line; a type not in use shows
    // "N/A" (types #2 to #5 only) or nothing.
    void Cells(const std::function<std::string(int)>& value, Absent absent)
    {
        // Types count from 1 but the value functions take an index from 0, so type #3 asks for
        // value(2). An absent type never reaches the value function, so its stored data is not
        // read here.
        for (int k = 1; k <= 5; ++k) {
            if (present(k)) page.Text(Col(k), value(k - 1));
            else if (k > 1 && absent == Absent::NA) page.Text(Col(k), "N/A");
        }
    }
    void Row(const std::string& label, const std::function<std::string(int)>& value, Absent absent, int x = 600)
    {
        // The counter moves before the text, so after Row it still stands on the row just written.
        // RhoRow and AlphaRow depend on this to add a Greek letter to the same line.
        page.Next();
        page.Text(x, label);
        Cells(value, absent);
    }
    void Label(const std::string& label, int x = 600)
    {
        page.Next();
        page.Text(x, label);
    }

    void Heading()
    {
        static const char* titles[] = {"INPUT DATA:  Geogrids", "INPUT DATA:  Geotextiles",
                                       "INPUT DATA:  Metal mats/grids", "INPUT DATA:  Metal strips"};
        static const char* names[] = {"Geogrid", "Geotextile", "Metal mats", "Metal strip"};
        const int kind = a.m_reinforcementKind;
        // Guards the two tables above, whose order follows the kind codes 1 to 4. With another
        // code the page shows the subtitle and the type numbers without a kind name.
        const bool known = kind >= 1 && kind <= 4;
        if (known) page.Title(titles[kind - 1]);
        page.Next();
        const char* subtitle = a.m_mode != MODE_DESIGN                          ? "(Analysis)"
                               : a.m_spacingOption == SPACING_EQUAL_SINGLE   ? "(Equally spaced single type reinforcement)"
                               : a.m_spacingOption == SPACING_OPTIMAL_SINGLE ? "(Optimally spaced single type reinforcement)"
                                                                             : "(Multiple type reinforcement)";
        page.Title(subtitle);
        page.L = 9;
        page.Dc().SelectPen(RulePen());
        page.HRule(600, 9400, -1850);
        page.L = 11;
        page.Text(700, "D  A  T  A", 150);
        for (int k = 1; k <= 5; ++k) {
            if (known) page.Text(Col(k), names[kind - 1], 150);
            page.Text(Col(k), "type #" + Int(k), -50);
        }
        page.L = 12;
        // 50 twips below line 12, as the rule above is below line 9: at
        // -2450 it ran through the feet of the y and p of "type #1".
        page.HRule(600, 9400, -2500);
        page.Dc().SelectPen(HairlinePen());
    }

    // ---- ANALYSIS mode -------------------------------------------------

    void AnalysisRows()
    {
        if (metal) {
            // The last type is stored counted from 0: with the value 2, types #1 to #3 are in use.
            // Type #1 is tested like the others here, while the geosynthetic test below takes it
            // as in use in any case.
            present = [&](int k) { return a.m_metalLastTypeAnl >= k - 1; };
            MetalRows(true);
            return;
        }
        if (a.m_reinforcementKind != REINF_GEOGRID && a.m_reinforcementKind != REINF_GEOTEXTILE) return;
        present = [&](int k) { return k == 1 || a.m_geoLastTypeAnl >= k - 1; };
        const bool cdr = IsLrfdMethod(a.m_designMethod);
        Row(u.imperial ? "Tult  [lb/ft]" : "Tult  [kN/m]",
            [&](int i) { return Num("%.1f", a.m_geosynTultAnl[i] * v.m_factorLineLoad); }, Absent::Empty);
        if (a.m_designMethod == METHOD_STIFFNESS_2020)
            Row(u.imperial ? "Adjusted Reinf. Stiffness: J = J(2%) x Rc [lb/ft]"
                           : "Adjusted Reinf. Stiffness: J = J(2%) x Rc [kN/m]",
                [&](int i) { return Num("%.0f", a.m_geosynJ2[i] * v.m_factorLineLoad); }, Absent::Empty);
        Row("Durability reduction factor, RFd", [&](int i) { return Num("%.2f", a.m_geosynRFdAnl[i]); }, Absent::Empty);
        Row("Installation-damage reduction factor, RFid", [&](int i) { return Num("%.2f", a.m_geosynRFidAnl[i]); },
            Absent::Empty);
        Row("Creep reduction factor, RFc", [&](int i) { return Num("%.2f", a.m_geosynRFcAnl[i]); }, Absent::NA);
        // Types in use show N/A here and absent ones stay empty, the reverse of the RFc row above.
        Row(cdr ? "CDR for strength" : "Fs-overall for strength", [](int) { return std::string("N/A"); },
            Absent::Empty);
        Row("Coverage ratio, Rc",
            [&](int i) { return a.m_rcPerElevation == 1 ? std::string("Varies") : Num("%.3f", a.m_geosynRcAnl[i]); },
            Absent::Empty);
        page.Next();
        // With this flag the page gives the interface as two ratios and ends there, without the
        // friction angle, F* and alpha rows. For an interface angle of 20 degrees and a soil angle
        // of 30, Cds is 0.364 / 0.577 = 0.63.
        if (a.m_ncmaActive != 0) {
            Row("Cds = tan(ro) / tan(Phi.reinforced)",
                [&](int i) {
                    return Num("%.2f", std::tan(anl.geosynRho[i] * kDegToRad) /
                                           std::tan(a.m_phiReinforced * kDegToRad));
                },
                Absent::Empty);
            Row("Ci", [&](int i) { return Num("%.2f", anl.geosynFStarCoef[i]); }, Absent::NA);
            return;
        }
        RhoRow(anl.geosynRho);
        const bool experimental = a.m_interactionValueSource == INTERACTION_EXPERIMENTAL_FSTAR;
        page.Next();
        page.Text(600, fStarAboveOne  ? "Pullout resistance factor, F*  (Value in excess of 1.)"
                       : experimental ? "Pullout resistance factor, F*:   SEE NEXT PAGE"
                                      : "Pullout resistance factor, F*");
        for (int k = 1; k <= 5; ++k) {
            if (!present(k)) page.Text(Col(k), "N/A");
            else if (!experimental) FStarCell(k, anl.geosynFStarCoef[k - 1], 650);
        }
        AlphaRow([&](int i) { return Num("%.1f", anl.geosynAlpha[i]); });
    }

    void RhoRow(const double* rho)
    {
        Row(Geogrid() ? "Friction angle along geogrid-soil interface," : "Friction angle along geotextile-soil interface,",
            [&](int i) { return Num("%.2f", rho[i]); }, Absent::Empty);
        page.Greek(Geogrid() ? 4100 : 4300, "r");
    }

    // A geosynthetic F* coefficient C as "C·tan" and the letter phi after it.
    void FStarCell(int k, double c, int phiDx)
    {
        // phiDx is the distance from the column to the letter phi behind the text. For type #2 and
        // c = 0.8 the text 0.80 with its tan stands at 5600 and, with 650, phi at 6250.
        page.Text(Col(k), TanF(c));
        page.Greek(Col(k) + phiDx, "f");
    }

    void AlphaRow(const std::function<std::string(int)>& value, Absent absent = Absent::Empty)
    {
        Row("Scale-effect correction factor,", value, absent);
        page.Greek(3100, "a");
    }

    // Metal rows of either mode from the Fy row (line 13) to the alpha row.
    struct MetalSet {
        // The two-dimensional tables are indexed by kind row and then type, the flat ones by type
        // alone. The struct owns nothing: its pointers are taken from the design state and from
        // the writer's dsn and anl.
        const double (*fy)[5], (*width)[5], (*ac)[5];
        const double *rhoTop, *rho6, *fTop, *f6, *alpha;
    };

    MetalSet MetalSetOf(bool analysis) const
    {
        // Mats have one profile set; strips have two, chosen by surface, and any surface code
        // other than smooth counts as ribbed. Both branches below must fill every pointer, since
        // the rows read them without a test for null.
        const bool mats = a.m_reinforcementKind == REINF_METAL_MAT;
        MetalSet s{};
        if (analysis) {
            s.fy = a.m_metalTypeFyAnl;
            s.width = a.m_metalTypeWidthBAnl;
            s.ac = a.m_metalTypeAcAnl;
            s.alpha = anl.metalAlpha;
            s.rhoTop = mats ? anl.rhoTopMats : Ribbed() ? anl.rhoTopRibbed : anl.rhoTopSmooth;
            s.rho6 = mats ? anl.rho6mMats : Ribbed() ? anl.rho6mRibbed : anl.rho6mSmooth;
            s.fTop = mats ? anl.fStarTopMats : Ribbed() ? anl.fStarTopRibbed : anl.fStarTopSmooth;
            s.f6 = mats ? anl.fStar6mMats : Ribbed() ? anl.fStar6mRibbed : anl.fStar6mSmooth;
        } else {
            s.fy = a.m_metalTypeFy;
            s.width = a.m_metalTypeWidthB;
            s.ac = a.m_metalTypeAc;
            s.alpha = dsn.metalAlpha;
            s.rhoTop = mats ? dsn.rhoTopMats : Ribbed() ? dsn.rhoTopRibbed : dsn.rhoTopSmooth;
            s.rho6 = mats ? dsn.rho6mMats : Ribbed() ? dsn.rho6mRibbed : dsn.rho6mSmooth;
            s.fTop = mats ? dsn.fStarTopMats : Ribbed() ? dsn.fStarTopRibbed : dsn.fStarTopSmooth;
            s.f6 = mats ? dsn.fStar6mMats : Ribbed() ? dsn.fStar6mRibbed : dsn.fStar6mSmooth;
        }
        return s;
    }

    int KindRow() const { return a.m_reinforcementKind == REINF_METAL_MAT ? 0 : 1; }
    std::string FyLabel() const
    {
        return "Yield strength of steel, Fy  [" + u.Strength() + "]";
    }
    std::string WidthLabel() const
    {
        return std::string("Gross width of ") + (a.m_reinforcementKind == REINF_METAL_MAT ? "grid, b  " : "strip, b  ") +
               std::string(u.Pick("[mm]", "[in]"));
    }
    std::string SvLabel() const { return u.imperial ? "Vertical spacing, Sv [ft]" : "Vertical spacing, Sv [m]"; }
    std::string AcLabel() const { return "Design cross section area, Ac  [" + u.Area() + "]"; }
    std::string ThicknessLabel() const
    {
        return u.imperial ? "Thickness of transverse element, t  [in]" : "Thickness of transverse element, t  [mm]";
    }
    std::string SpacingLabel() const
    {
        return u.imperial ? "Distance between transverse bars, St  [in]" : "Distance between transverse bars, St  [mm]";
    }

    // The surface lines of strips: an empty line, the surface, the Cu line
    // of ribbed strips, an empty line.
    void StripSurface()
    {
        page.Next();
        Label(Ribbed() ? "Ribbed steel strips." : "Smooth steel strips.");
        if (Ribbed()) Label("Uniformity Coefficient of reinforced soil, Cu = D60/D10 = " + Num("%.1f", a.m_uniformityCu));
        page.Next();
    }

    // From the friction angle heading to the alpha row; the depth note two
    // lines below it.
    void MetalInterface(const MetalSet& s, bool experimental)
    {
        Label("Friction angle along reinforcement-soil interface,");
        page.Greek(4600, "r");
        Row("@ the top", [&](int i) { return Num("%.2f", s.rhoTop[i]); }, Absent::NA, 1400);
        Row(Depth6(), [&](int i) { return Num("%.2f", s.rho6[i]); }, Absent::NA, 1400);
        Label(experimental ? "Pullout resistance factor,  F*:   SEE NEXT PAGE" : "Pullout resistance factor,  F*");
        if (experimental) {
            // Skips the lines the two value rows would take, so the alpha row lands on the same
            // line in both cases.
            page.Next(2);
        } else {
            Row("@ the top", [&](int i) { return Num("%.2f", s.fTop[i]); }, Absent::NA, 1400);
            Row(Depth6(), [&](int i) { return Num("%.2f", s.f6[i]); }, Absent::NA, 1400);
        }
        AlphaRow([&](int i) { return Num("%.2f", s.alpha[i]); }, Absent::NA);
        // The note hangs 400 twips, two lines, below the alpha row without moving the counter.
        // Chart goes on by four lines, so its title falls two lines below the note.
        if (depthNote)
            page.Text(600,
                      a.m_depthFromRoadway == 1
                          ? "Note: Z for calculating K/Ka and F* is measured from roadway surface (FHWA-NHI-10-024)."
                          : "Note: Z for calculating K/Ka and F* is measured from top of the wall at the face (AASHTO).",
                      -400);
    }

    // ANALYSIS rows and the DESIGN multiple-type rows of metal.
    void MetalRows(bool analysis)
    {
        const MetalSet s = MetalSetOf(analysis);
        const int kr = KindRow();
        const bool cdr = IsLrfdMethod(a.m_designMethod);
        Row(FyLabel(), [&](int i) { return Num("%.1f", s.fy[kr][i] * v.m_factorModulus); }, Absent::NA);
        // LRFD methods print a fixed 1 and leave the stored factor unread. Otherwise the second
        // row is the reciprocal of the first: 0.55 gives 1 / 0.55 = 1.82.
        if (!analysis) {
            Row("Strength reduction factor,  FS",
                [&](int i) { return cdr ? std::string("1.000") : Num("%.3f", a.m_metalTypeFS[kr][i]); }, Absent::NA);
            Row("     or:     Fs = 1 / FS ",
                [&](int i) { return cdr ? std::string("1.00") : Num("%.2f", 1 / a.m_metalTypeFS[kr][i]); }, Absent::NA);
        }
        Row(WidthLabel(), [&](int i) { return Num("%.1f", s.width[kr][i] * v.m_factorMillimetre); }, Absent::NA);
        Row(SvLabel(), [](int) { return std::string("Varies"); }, Absent::NA);
        Row(AcLabel(), [&](int i) { return Num("%.3f", s.ac[kr][i] * v.m_factorArea); }, Absent::NA);
        if (a.m_reinforcementKind == REINF_METAL_MAT) {
            Row(ThicknessLabel(), [&](int i) { return Num("%.3f", a.m_matThicknessT[i] * v.m_factorMillimetre); },
                Absent::NA);
            Row(SpacingLabel(), [&](int i) { return Num("%.1f", a.m_matBarSpacingSt[i] * v.m_factorMillimetre); },
                Absent::NA);
            page.Next();
        } else {
            StripSurface();
        }
        MetalInterface(s, analysis && a.m_interactionValueSource == INTERACTION_EXPERIMENTAL_FSTAR);
    }

    // ---- DESIGN mode ---------------------------------------------------

    void DesignRows()
    {
        const bool single = a.m_spacingOption == SPACING_EQUAL_SINGLE || a.m_spacingOption == SPACING_OPTIMAL_SINGLE;
        if (!metal) {
            if (a.m_reinforcementKind != REINF_GEOGRID && a.m_reinforcementKind != REINF_GEOTEXTILE) return;
            GeosyntheticDesignRows(single);
        } else if (single) {
            MetalSingleRows();
        } else {
            present = [&](int k) { return k == 1 || a.m_metalLastType >= k - 1; };
            MetalRows(false);
        }
    }

    void GeosyntheticDesignRows(bool single)
    {
        const bool cdr = IsLrfdMethod(a.m_designMethod);
        // Single type: "N/A" beside type #1 on every strength row.
        present = [&](int k) { return k == 1 || (!single && a.m_geoLastType >= k - 1); };
        const Absent strength = single ? Absent::NA : Absent::Empty;
        Row(u.imperial ? "Tult  [lb/ft]" : "Tult  [kN/m]",
            [&](int i) { return Num("%.1f", a.m_geosynTult[i] * v.m_factorLineLoad); }, strength);
        Row("Durability reduction factor, RFd", [&](int i) { return Num("%.2f", a.m_geosynRFd[i]); }, strength);
        Row("Installation-damage reduction factor, RFid", [&](int i) { return Num("%.2f", a.m_geosynRFid[i]); },
            strength);
        Row("Creep reduction factor, RFc", [&](int i) { return Num("%.2f", a.m_geosynRFc[i]); }, Absent::NA);
        Row(cdr ? "CDR for strength" : "Fs-overall for strength",
            [&](int i) { return cdr ? std::string("1.00") : Num("%.2f", a.m_geosynFs[i]); }, strength);
        Row("Coverage ratio, Rc", [&](int i) { return Num("%.3f", a.m_geosynRc[i]); }, strength);
        page.Next();
        RhoRow(dsn.geosynRho);

        page.Next();
        page.Text(600, fStarAboveOne ? "Pullout resistance factor, F*  (Value in excess of 1.)"
                                     : "Pullout resistance factor, F*");
        // Absent types of several: "N/A" on this row; single: nothing.
        for (int k = 2; k <= 5; ++k)
            if (!present(k) && !single) page.Text(Col(k), "N/A");
        // Without experimental values one coefficient per type goes on the F* row itself.
        // Otherwise that row keeps just its label and any N/A marks, and four rows below it give
        // F* by depth.
        if (v.m_strapFStarExperimental == 0) {
            for (int k = 1; k <= 5; ++k)
                if (present(k)) FStarCell(k, dsn.geosynFStarCoef[k - 1], 650);
            AlphaRow([&](int i) { return Num("%.1f", dsn.geosynAlpha[i]); });
            // The alpha row has already moved the counter on, so taking one line back puts the
            // chart title three lines below that row, not four.
            page.Next(-1); // the counter stays on the F* row
            return;
        }
        const std::string unit(u.Pick(" m.", " ft."));
        const double fL = v.m_factorLength;
        // The two middle depths come from the state and, like the fixed 6 m, are converted to
        // print length. The index d also picks the coefficient in m_strapFStarCi, so both must
        // keep the same order.
        const double depths[4] = {0, a.m_strapDepthZ[0][0] * fL, a.m_strapDepthZ[0][1] * fL, 6 * fL};
        for (int d = 0; d < 4; ++d) {
            page.Next();
            page.Text(2600, "at z = " + Num("%.2f", depths[d]) + unit);
            for (int k = 1; k <= 5; ++k)
                if (present(k)) FStarCell(k, a.m_strapFStarCi[k - 1][d], 700);
        }
        AlphaRow([&](int i) { return Num("%.1f", dsn.geosynAlpha[i]); });
    }

    void MetalSingleRows()
    {
        const bool mats = a.m_reinforcementKind == REINF_METAL_MAT;
        const bool cdr = IsLrfdMethod(a.m_designMethod);
        const double factor = mats ? a.m_metalStrengthFactorMats : a.m_metalStrengthFactorStrips;
        present = [](int k) { return k == 1; };
        // Wraps a text worked out once as the value function that Row expects; the index can be
        // ignored because only type #1 is in use. The inner lambda holds the text by value, since
        // the parameter is gone once the outer one returns.
        auto one = [&](std::string text) { return [text](int) { return text; }; };
        Row(FyLabel(), one(Num("%.1f", (mats ? a.m_metalFyMats : a.m_metalFyStrips) * v.m_factorModulus)), Absent::NA);
        Row("Strength reduction factor,  FS", one(cdr ? std::string("1.000") : Num("%.3f", factor)), Absent::NA);
        Row("     or:     Fs = 1 / FS ", one(cdr ? std::string("1.000") : Num("%.2f", 1 / factor)), Absent::NA);
        Row(WidthLabel(), one(Num("%.1f", (mats ? a.m_metalWidthBMats : a.m_metalWidthBStrips) * v.m_factorMillimetre)),
            Absent::NA);
        // Sv is given as a number just for spacing option 0; any other option prints Varies.
        Row(SvLabel(),
            one(a.m_spacingOption != 0
                    ? std::string("Varies")
                    : Num("%.2f", (mats ? a.m_metalSvMats : a.m_metalSvStrips) * v.m_factorLength)),
            Absent::NA);
        Row(AcLabel(), one(Num("%.3f", (mats ? a.m_metalAcMats : a.m_metalAcStrips) * v.m_factorArea)), Absent::NA);
        if (mats) {
            Row(ThicknessLabel(), one(Num("%.1f", a.m_matThicknessT[0] * v.m_factorMillimetre)), Absent::NA);
            Row(SpacingLabel(), one(Num("%.1f", a.m_matBarSpacingSt[0] * v.m_factorMillimetre)), Absent::NA);
        } else {
            StripSurface();
        }
        MetalInterface(MetalSetOf(false), false);
    }

    // ---- K/Ka chart ----------------------------------------------------

    void Chart()
    {
        double main[7] = {}, second[7] = {};
        const bool geosynthetic = a.m_reinforcementKind == REINF_GEOGRID || a.m_reinforcementKind == REINF_GEOTEXTILE;
        const bool coherent = !geosynthetic && a.m_internalMethod == INTERNAL_COHERENT_GRAVITY;
        const double* source = nullptr;
        if (geosynthetic) {
            source = a.m_krKaGeosynthetic;
        } else if (coherent) {
            SetCoherentGravityKProfile(a);
            source = a.m_coherentGravityFactor;
        } else if (a.m_internalMethod == INTERNAL_SIMPLIFIED && a.m_reinforcementKind == REINF_METAL_MAT) {
            source = a.m_krKaMetalGrid;
            // A straight line from 1.70 at the top to 1.7 - 6 / 12 = 1.20 at 6 m; at 3 m it gives
            // 1.45.
            for (int k = 0; k < 7; ++k) second[k] = 1.7 - k / 12.0;
        } else if (a.m_internalMethod == INTERNAL_SIMPLIFIED && a.m_reinforcementKind == REINF_METAL_STRIP) {
            source = a.m_krKaMetalStrip;
        }
        for (int k = 0; k < 7; ++k) {
            if (source) main[k] = source[k];
            // What the run takes: 1 where the method shows no profile.
            if (!engine::UsesKrKaProfile(a)) main[k] = 1.0;
        }

        // The block hangs on the counter: the title on line t, the column heads on h, three lines
        // lower, and the depth rows from h + 1. The later positions are computed from h, so the
        // counter no longer matters to them.
        page.Next(4);
        const int t = page.L;
        page.Title(coherent ? "Variation of Lateral Earth Pressure Coefficient With Depth (Coherent Mass)"
                            : "Variation of Lateral Earth Pressure Coefficient With Depth",
                   1000);
        const int h = t + 3;
        auto y = [](int row) { return -200 * row; };
        auto text = [&](int x, int yy, const std::string& s) { page.TextIn(page.body, x, yy, s); };
        text(900, y(h) + 100, "Z");
        if (twoColumns) {
            text(1500, y(h) + 100, "K / Ka (Note 1)");
            text(3100, y(h) + 100, "K / Ka (Note 2)");
        } else {
            text(1700, y(h) + 100, "K / Ka");
        }
        fw::DC& dc = page.Dc();
        dc.SelectPen(RulePen());
        page.HRule(600, twoColumns ? 4500 : 2400, y(h + 1) + 40);

        static const char* imperialDepths[7] = {"   0 ft", " 3.3 ft", " 6.6 ft", " 9.8 ft", "13.1 ft", "16.4 ft",
                                                "19.7 ft"};
        // One row is one metre, in this table as in the drawing beside it, so a value stands level
        // with its point on the curve. The Imperial labels are the same metres in feet: 3 m is 9.8
        // ft.
        for (int k = 0; k < 7; ++k) {
            const int row = h + 1 + k;
            if (u.imperial) text(700, y(row), imperialDepths[k]);
            else text(850, y(row), Int(k) + " m");
            text(1850, y(row), Num("%.2f", main[k]));
            if (twoColumns) text(3250, y(row), Num("%.2f", second[k]));
        }
        page.L = h + 7;
        if (twoColumns) {
            text(600, y(h + 9) + 100, "Note 1:  Used to calculate Tmax for strength");
            text(600, y(h + 10) + 100, "Note 2:  Used to calculate Tmax for pullout");
        }

        static const char* siAxis[6] = {" 0", " 2", " 4", " 6", " 8", "10"};
        static const char* imperialAxis[6] = {"   0", " 6.6", "13.1", "19.7", "26.2", "32.8"};
        // Labels stand at every second row, two metres apart, raised by half a line against the
        // grid line they belong to.
        for (int i = 0; i < 6; ++i)
            text(u.imperial ? 5600 : 5700, y(h + 1 + 2 * i) + 100, u.imperial ? imperialAxis[i] : siAxis[i]);
        text(u.imperial ? 5200 : 5300, y(h + 2) + 70, u.imperial ? "Z [ft]" : "Z [m]");
        for (int i = 0; i < 4; ++i) text(5900 + 1000 * i, y(h) + 60, Int(i) + ".0");
        text(8280, y(h - 1), "K / Ka");

        const int top = y(h + 1), bottom = y(h + 11);
        dc.SelectPen(ThinPen());
        page.VRule(6000, top, bottom);
        const fw::Point frame[] = {{9000, bottom}, {9000, top}, {6000, top}};
        dc.Polyline(frame);
        dc.SelectPen(BlueHairlinePen());
        // The grid goes in before the curves, so that they lie on top of it: a line for each metre
        // down to 10 m and one for each 0.5 of K/Ka.
        for (int row = h + 2; row <= h + 11; ++row) page.HRule(6000, 9000, y(row));
        for (int x = 6500; x <= 8500; x += 500) page.VRule(x, bottom, top);

        // Seven points follow the metres 0 to 6; the eighth repeats the last x at the bottom, so
        // the value at 6 m holds down to 10 m. One unit of K/Ka is 1000 twips: 1.7 at the top
        // gives x = 6000 + 1700 = 7700.
        auto curve = [&](const double* values, int x0) {
            fw::Point pts[8];
            for (int k = 0; k < 7; ++k) pts[k] = {fw::ToCoord(x0 + 1000 * values[k]), y(h + 1 + k)};
            pts[7] = {pts[6].x, bottom};
            dc.Polyline(pts);
        };
        dc.SelectPen(RedCurvePen());
        curve(main, 6000);
        if (twoColumns) {
            dc.SelectPen(BlueCurvePen());
            // Starts 50 twips further left than the red curve; with pens 40 wide the two stay
            // apart where their values agree.
            curve(second, 5950);
        }
    }
};

} // namespace

// The temporary writer ends with this statement, and its InputPage member then selects the earlier
// font, pen and brush again.
void PrintReinforcementPage(CQzView& view, fw::DC& dc) { ReinforcementWriter(view, dc).Print(); }

} // namespace report
