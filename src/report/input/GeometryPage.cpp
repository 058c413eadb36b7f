/*
 * Prints the geometry and loads page: a heading, a text block of dimensions and loads, and the
 * scaled drawing with the reinforcement layout. The state of the wall is first reduced to one set
 * of values for the shape in use, in print units, and the load table is converted beside it. Text
 * and drawing both read these, so they describe the same wall. The text moves a cursor of its own
 * down the page, so where a line stands depends on the sections printed before it. The drawing is
 * made in two halves, one before the text and one after the layout heading.
 */
#include "report/input/GeometryPage.h"

#include "engine/ValuesBeyondReach.h"
#include "report/CQzView.h"
#include "report/input/GeometryDrawing.h"
#include "report/input/InputPageKit.h"
#include "state/CQzApp.h"
#include "state/Codes.h"
#include "state/TrapezoidalClusters.h"
#include "state/WallSurcharge.h"

#include <cmath>
#include <string>

namespace report {

using namespace input;

// Picks the fields that belong to the shape in use and applies the length and pressure factors, so
// callers must not apply them again to these values. E + H is the design height, which the text
// prints and the drawing takes its scale from.
GeometryValues GeometryValuesOf(const CQzView& view)
{
    const CQzApp& a = view.App();
    const double fL = view.m_factorLength;
    const double fP = view.m_factorPressure;
    GeometryValues v;
    // The simple kind wins over whatever structure kind is set, and a structure kind not tested
    // here is treated as back to back.
    if (a.m_geometryKind == GEOMETRY_SIMPLE) v.shape = StructureShape::Simple;
    else if (a.m_structureKind == STRUCTURE_BRIDGE_ABUTMENT) v.shape = StructureShape::Abutment;
    else if (a.m_structureKind == STRUCTURE_SUPERIMPOSED) v.shape = StructureShape::Superimposed;
    else if (a.m_structureKind == STRUCTURE_TRAPEZOIDAL) v.shape = StructureShape::Trapezoidal;
    else v.shape = StructureShape::BackToBack;

    switch (v.shape) {
    case StructureShape::Simple:
        v.H = a.m_wallHeight * fL;
        v.S = a.m_backslopeRise * fL;
        break;
    case StructureShape::Abutment:
        v.H = a.m_abutH * fL;
        // With no rise taken for an abutment, the backslope rise line prints 0.0.
        v.S = 0;
        break;
    case StructureShape::Superimposed: {
        const double offset = a.m_superOffset * fL;
        const double rise2 = a.m_superBackslopeRise2 * fL;
        // Height the lower backslope has gained at the foot of the upper wall, capped at its full
        // rise. With an offset of 2 and a slope whose tangent is 0.5 it reaches 1.0, but a rise of
        // 0.8 limits R2 to 0.8. R2 counts toward H, so the two wall heights alone do not give the
        // design height.
        const double r = std::tan(a.m_superBackslope2 * kDegToRad) * offset;
        v.R2 = r < rise2 ? r : rise2;
        v.H = a.m_superH1 * fL + a.m_superH2 * fL + v.R2;
        v.S = a.m_superBackslopeRise1 * fL;
        break;
    }
    case StructureShape::Trapezoidal:
        v.H = a.m_trapH * fL;
        v.S = a.m_trapBackslopeRise * fL;
        break;
    case StructureShape::BackToBack:
        v.H = a.m_b2bH * fL;
        v.S = a.m_b2bBackslopeRise * fL;
        break;
    }
    const WallSurcharge load = WallSurchargeOf(a);
    v.dead = load.dead * fP;
    v.live = load.live * fP;
    // Flags carry no unit and are copied as they are; the text and the drawing print a kind of
    // load when its flag equals 1.
    v.stripFlag = load.strip;
    v.isolatedFlag = load.isolated;
    v.pointFlag = load.point;
    v.horizontalFlag = load.horizontal;
    v.E = a.m_embedment * fL;
    return v;
}

namespace {

const char* TitleOf(StructureShape shape)
{
    switch (shape) {
    case StructureShape::Simple: return "INPUT DATA:  Geometry and Surcharge loads  (of a SIMPLE STRUCTURE)";
    case StructureShape::Abutment: return "INPUT DATA:  Geometry and Surcharge loads  (of a BRIDGE ABUTMENT)";
    case StructureShape::Superimposed: return "INPUT DATA:  Geometry and Surcharge loads  (of SUPERIMPOSED wall)";
    case StructureShape::Trapezoidal: return "INPUT DATA:  Geometry and Surcharge loads  (of TRAPEZOIDAL wall)";
    // Leaves the switch for the title below, which is also the result for a value outside the
    // list.
    case StructureShape::BackToBack: break;
    }
    return "INPUT DATA:  Geometry and Surcharge loads  (of BACK to BACK wall)";
}

// The text block beside the drawing: its own y, from -1400 down by 200 a
// line, 400 for a line after a blank one.
class TextBlock {
public:
    // Keeps references to both arguments, so the page and the unit texts must live longer than the
    // block.
    TextBlock(InputPage& page, const UnitTexts& u) : m_page(page), m_u(u) {}
    int y = -1400;
    void Next() { y -= 200; }
    void Blank() { y -= 400; }
    // The block works with absolute y while the page takes an offset from its own line. Passing
    // the difference makes the position independent of the line the page is on.
    void At(int x, const std::string& text) { m_page.Text(x, text, y - m_page.Y()); }
    // Starts the text its own width to the left of xRight: a text 400 wide that must end at 2800
    // starts at 2400.
    void Right(int xRight, const std::string& text) { At(xRight - m_page.Width(text), text); }
    void Greek(int x, const char* letter) { m_page.Greek(x, letter, y - m_page.Y() + 30); }
    // Number right-aligned at 2800, its unit at 3000.
    void Column(const std::string& number, std::string_view unit)
    {
        Right(2800, number);
        At(3000, std::string(unit));
    }
    std::string L(std::string_view si, std::string_view imperial) const { return std::string(m_u.Pick(si, imperial)); }
    // Pressure forms: " [kPa]" / " [lb/ft ²]" / " [lb/ft^2]".
    std::string Pressure() const { return " [" + m_u.Pressure() + "]"; }

private:
    InputPage& m_page;
    const UnitTexts& m_u;
};

// Leaves the cursor on the elevation line, from which the surcharge section then counts its blank
// line.
void PrintZoneTable(TextBlock& t, const CQzApp& a, double fL)
{
    t.Blank();
    t.At(500, "Number of zones = " + Int(a.m_trapClusterCount));
    t.Next();
    t.At(1000, "Data for Zone:");
    // Clear of the longest label, which ends near x 4180.
    const int heads[3] = {4500, 6000, 7500};
    const char* names[3] = {"#1", "#2", "#3"};
    for (int k = 0; k < 3; ++k) t.At(heads[k], names[k]);
    // Prints one value per zone column, numbers ending 250 right of the start of the heading. Zone
    // 1 is printed whatever the count; with a count of 2, the test 2 < 3 puts N/A under #3.
    auto row = [&](auto value) {
        for (int k = 0; k < 3; ++k) {
            if (k > 0 && a.m_trapClusterCount < k + 1) t.At(heads[k], "N/A");
            // Two decimals, as the minimum lengths above: the default 0.55
            // would print as 0.6.
            else t.Right(heads[k] + 250, Num("%.2f", value(k)));
        }
    };
    t.Next();
    t.At(1000, "Normalized total length (Li/Hd), of Zone:");
    // These are fractions of the design height and take no factor; the elevations below are
    // lengths and need fL.
    row([&](int k) { return a.m_trapClusterMinLength[k]; });
    t.Next();
    t.At(1000, "Elevation of Zone:");
    t.At(2500, t.L(" [m]", " [ft]"));
    row([&](int k) { return TrapezoidalClusterBottom(a, k) * fL; });
}

// Load amounts come from the application's fields and are multiplied by their factor here, whereas
// values read from `loads` are in print units already and would be scaled twice if multiplied
// again. The abutment's distances come from the fields, so they do take fL.
void PrintLoadLines(TextBlock& t, const CQzView& view, const GeometryValues& v, const PrintLoads& loads)
{
    using namespace report::loads;
    const CQzApp& a = view.App();
    // Here fP is the force factor, used for isolated and point loads. In GeometryValuesOf the same
    // name holds the pressure factor, so lines cannot be moved between the two unchanged.
    const double fL = view.m_factorLength, fQ = view.m_factorLineLoad, fP = view.m_factorForce;
    const bool abutment = v.shape == StructureShape::Abutment;
    const std::string m = t.L(" [m]", " [ft]");
    const std::string mDot = t.L(" [m].", " [ft].");
    const std::string kNm = t.L(" [kN/m]", " [lb/ft]");
    const std::string kNmDot = t.L(" [kN/m].", " [lb/ft].");

    if (v.stripFlag == 1) {
        // An abutment prints its single seat load from fields of its own, without the size
        // threshold that applies to the numbered loads.
        if (abutment) {
            t.Next();
            // The total is added before rounding, so it can differ from the sum of the printed
            // parts: 10.04 and 10.04 print as 10.0 and 10.0 with a total of 20.1.
            t.At(500, "[S]      Vertical Dead Load, Pv-d = " + Num("%.1f", a.m_abutPvDead * fQ) +
                          " and Vertical Live Load, Pv-l = " + Num("%.1f", a.m_abutPvLive * fQ) + kNmDot +
                          "  (Total of " + Num("%.1f", a.m_abutPvDead * fQ + a.m_abutPvLive * fQ) + kNm + " )");
            t.Next();
            t.At(1300, "The distance from back of the wall is " + Num("%.1f", a.m_abutLoadDistance * fL) + mDot);
            if (a.m_designMethod == METHOD_FHWA_NHI_10_024) {
                t.Next();
                t.At(1300, "Resultant of self weight footing, Pv-sw = " + Num("%.1f", a.m_abutPvSw * fQ) + kNm +
                               "  with horiz. distance from back of wall face, d-sw = " +
                               Num("%.1f", a.m_abutDSw * fL) + mDot);
            }
        } else {
            for (int k = 0; k < 3; ++k) {
                // Same test as in DrawLoads, so a numbered symbol in the drawing has its lines
                // here; change both together. The number is that of the slot, so with loads 1 and
                // 3 in use the labels read [S1] and [S3].
                if (!(loads[kStripPvDead + k] + loads[kStripPvLive + k] > 0.001)) continue;
                const std::string n = Int(k + 1);
                t.Next();
                // A load on a footing is stated as force per length, otherwise as pressure, and
                // the two need different factors. The threshold above looks at the Pv entries in
                // both cases.
                if (a.m_stripLoadMode == STRIP_LOAD_ON_FOOTING)
                    t.At(500, "[S" + n + "]      Strip Load, Pv-d = " + Num("%.1f", a.m_stripPvDead[k] * fQ) +
                                  " and Pv-l = " + Num("%.1f", a.m_stripPvLive[k] * fQ) + kNmDot);
                else
                    t.At(500, "[S" + n + "]      Strip Load, Qv-d = " +
                                  Num("%.1f", a.m_stripQvDead[k] * view.m_factorPressure) + " and Qv-l = " +
                                  Num("%.1f", a.m_stripQvLive[k] * view.m_factorPressure) + t.Pressure() + ".");
                t.Next();
                t.At(1300, "Footing width, b=" + Num("%.1f", loads[kStripB + k]) +
                               t.L(" [m].  Distance of center of footing from wall face, d = ",
                                   " [ft]. Distance of center of footing from wall face, d = ") +
                               Num("%.1f", loads[kStripD + k]) + m + " @ depth of " +
                               Num("%.1f", loads[kStripDepth + k]) + m + " below soil surface.");
            }
        }
    }
    if (v.isolatedFlag == 1) {
        const char* labels[3] = {"[ I1 ]    Isolated Load, Pv-d' = ", "[ I2 ]    Isolated Load, Pv' = ",
                                 "[ I3 ]    Isolated Load, Pv' = "};
        for (int k = 0; k < 3; ++k) {
            // Tests the converted total of the slot, while the dead and live parts are printed
            // separately from the fields.
            if (!(loads[kIsoTotal + k] > 0.001)) continue;
            t.Next();
            t.At(500, labels[k] + Num("%.1f", a.m_isoPvDead[k] * fP) + " and Pv-l' = " +
                          Num("%.1f", a.m_isoPvLive[k] * fP) +
                          t.L(" [kN].  Length of footing, L = ", " [lb].  Length of footing, L = ") +
                          Num("%.1f", loads[kIsoL + k]) + t.L(" [m],", " [ft],"));
            t.Next();
            t.At(1300, "and width, b = " + Num("%.1f", loads[kIsoB + k]) +
                           t.L(" [m].  Distance of center of footing from wall face, d = ",
                               " [ft].  Distance of center of footing from wall face, d = ") +
                           Num("%.1f", loads[kIsoD + k]) + m + " @ depth of " + Num("%.1f", loads[kIsoDepth + k]) +
                           m + " below soil surface.");
        }
    }
    if (v.pointFlag == 1) {
        // Printed on the flag alone, as the drawing does with its [P] symbol.
        t.Next();
        t.At(500, "[P]     Point Load, Pv'=" + Num("%.1f", a.m_pointPv * fP) +
                      t.L(" [kN], located at a", " [lb], located at a") + " distance from wall face of d = " +
                      Num("%.1f", loads[kPointD]) + m);
    }
    if (v.horizontalFlag == 1) {
        if (abutment) {
            t.Next();
            t.At(500, "[H]     Horizontal Load, Ph = " + Num("%.1f", a.m_abutPh * fQ) + kNmDot);
            // The eccentricity belongs to the spread footing; for other foundations the line is
            // left out and takes no room.
            if (a.m_abutFoundation == ABUT_ON_SPREAD_FOOTING) {
                const bool nhi = a.m_designMethod == METHOD_FHWA_NHI_10_024;
                // The ef the run spreads the seat load with, whichever field
                // the method keeps it in.
                const double ef = sizes::AbutmentEfInUse(a);
                t.Next();
                t.At(500, "Eccentricity of spread footing ef = " + Num("%.4f", ef * fL) + m +
                              (nhi ? " (given)." : " (calculated)."));
            }
        } else {
            for (int k = 0; k < 2; ++k) {
                // Slots of 0.001 or less are passed over before Next, so they leave no empty line.
                if (!(loads[kHorizPh + k] > 0.001)) continue;
                t.Next();
                t.At(500, "[H" + Int(k + 1) + "]     Horizontal Load, Ph = " + Num("%.1f", a.m_horizPh[k] * fQ) +
                              t.L(" [kN/m], acting at a depth of Zh = ", " [lb/ft], acting at a depth of Zh = ") +
                              Num("%.1f", loads[kHorizZh + k]) + t.L(" [m] ", " [ft] ") +
                              "and at a distance of  Lb = " + Num("%.1f", loads[kHorizLb + k]) + mDot);
            }
        }
    }
}

// The sections share one cursor, so adding, removing or reordering one shifts those after it. Each
// section moves the cursor before it prints, which leaves it on the last printed line in between.
void PrintTextBlock(InputPage& page, const CQzView& view, const GeometryValues& v, const PrintLoads& loads)
{
    const CQzApp& a = view.App();
    const UnitTexts u = UnitTexts::Of(view);
    const double fL = view.m_factorLength;
    TextBlock t(page, u);
    const std::string mDot = t.L(" m.", " ft.");

    // 1, 2: design height
    t.At(500, "Design height, Hd");
    t.Column(Num("%.2f", v.E + v.H), u.Pick("[m]", "[ft]"));
    // The brace opened here is closed at the end of the next line, in both branches that finish
    // it; a new shape with its own ending must close it too.
    t.At(3800, "{ Embedded depth is E = " + Num("%.2f", v.E) +
                   t.L(" m, and height above top of finished", " ft, and height above top of finished"));
    t.Next();
    std::string line = "bottom grade is H = " + Num("%.2f", v.H);
    if (v.shape == StructureShape::Superimposed)
        line += t.L(" m, where H1 = ", " ft, where H1 = ") + Num("%.2f", a.m_superH1) + " and H2 = " +
                Num("%.2f", a.m_superH2) + " }";
    else
        line += t.L(" m }", " ft }");
    t.At(4000, line);

    // 3: soil in front of the wall
    t.Next();
    // Splits the methods as DrawSoil does, because the two groups read different fields. A method
    // added to one place and not the other would make the text and the drawn front slope disagree.
    if (a.m_designMethod == METHOD_AASHTO_2017 || a.m_designMethod == METHOD_STIFFNESS_2020) {
        if (a.m_frontSoilSloping == 0)
            t.At(500, "Soil in front of wall is Horizontal.");
        else
            t.At(500, "Soil in front of wall is inclined at " + Num("%.1f", a.m_frontSlopeAngle) + "\u00B0,  Hs = " +
                          Num("%.2f", a.m_frontSlopeHs) + mDot + "  and bs = " + Num("%.2f", a.m_frontBenchBs) + mDot);
    } else {
        const char* ratio = a.m_frontSlopeKind == FRONT_SLOPE_2H_1V   ? "2H:1V"
                            : a.m_frontSlopeKind == FRONT_SLOPE_3H_1V ? "3H:1V"
                            : a.m_frontSlopeKind == FRONT_SLOPE_3H_2V ? "3H:2V"
                                                                      : nullptr;
        // Next has already moved the cursor, so a kind that is neither a ratio nor one of the two
        // horizontal ones leaves this line blank.
        if (ratio == nullptr) {
            if (a.m_frontSlopeKind == FRONT_HORIZONTAL_ABUTMENT || a.m_frontSlopeKind == FRONT_HORIZONTAL_WALL)
                t.At(500, "Soil in front of wall is Horizontal.");
        } else {
            t.At(500, std::string("Soil in front of the wall is inclined at ") + ratio + ".  Hs = " +
                          Num("%.2f", a.m_frontSlopeHs) + mDot);
        }
    }

    // 4-6: batter, backslope, backslope rise
    t.Blank();
    t.At(500, "Batter,");
    t.Greek(1100, "w");
    t.Column(Num("%.1f", a.m_runBatter), "[deg]");
    t.Next();
    t.At(500, "Backslope,");
    t.Greek(1500, "b");
    t.Column(Num("%.1f", a.m_runBackslopeAngle), "[deg]");
    t.Next();
    t.At(500, "Backslope rise");
    t.Column(Num("%.1f", v.S), u.Pick("[m]", "[ft]"));
    std::string suffix = std::string(u.Degree());
    if (a.m_ncmaActive == 0) suffix += u.plain ? " (see Fig. 25 in DEMO 82)" : "  (see Fig. 25 in DEMO 82)";
    t.At(4000, "Broken back equivalent angle, I = " + Num("%.2f", a.m_runSlopeAngleEq) + suffix);

    // 7: the Beta=I note, to the right, then back to the rise line
    if (a.m_useEquivalentBackslopeI == 1) {
        // The note takes the two lines below the rise on the right-hand side. Putting y back keeps
        // the sections that follow at the same height with or without it: after a rise line at
        // -3000 they continue from -3000, not from -3400.
        const int rise = t.y;
        t.Next();
        t.At(4000, "In Internal Stability, the user specified Beta=I in assessing ");
        t.Next();
        t.At(6000, "the inclination of the internal failure plane.");
        t.y = rise;
    }

    // 8: the structure block
    if (v.shape == StructureShape::Superimposed) {
        t.Blank();
        t.At(500, "Offset of upper segment from lower one, Offset = " + Num("%.1f", a.m_superOffset * fL) +
                      t.L(" m,  Blackslope2 = ", " ft,  Blackslope2 = ") + Num("%.1f", a.m_superBackslope2) +
                      " deg.  and Backslope rise, S2 = " + Num("%.1f", a.m_superBackslopeRise2 * fL) + mDot);
    } else if (v.shape == StructureShape::Trapezoidal) {
        // Makes its own blank line first, like the two neighbouring branches; simple walls and
        // abutments print nothing at this point.
        PrintZoneTable(t, a, fL);
    } else if (v.shape == StructureShape::BackToBack) {
        t.Blank();
        t.At(500, "Distance between walls (Back to Back) = " + Num("%.1f", a.m_b2bDistanceW * fL) +
                      t.L(" m, and Reinforcement length, L = ", " ft, and Reinforcement length, L = ") +
                      Num("%.1f", a.m_b2bReinfLength * fL) + mDot);
    }

    // 9, 10: uniform surcharge, with a swatch of the band's colour
    t.Blank();
    t.At(500, "U N I F O R M   S U R C H A R G E");
    t.Next();
    int x = 500;
    // The swatch is 1250 wide and 200 high and uses the brush of the drawn band, so the two
    // colours stay the same. With no surcharge it is left out and the sentence starts at 500
    // instead of 2000.
    if (v.dead + v.live > 0.01) {
        page.Dc().FillRect(fw::Rect{500, t.y - 50, 1750, t.y - 250}, SurchargeBrush());
        x = 2000;
    }
    line = "Uniformly distributed dead load is " + Num("%.1f", v.dead) + t.Pressure();
    // The dead load is stated even when it is 0, the live load just when it exceeds 0.01.
    if (v.live > 0.01) line += ", and live load is " + Num("%.1f", v.live) + t.Pressure();
    t.At(x, line);

    // 11: abutment geometry
    if (v.shape == StructureShape::Abutment) {
        const std::string mDotB = t.L(" [m].", " [ft].");
        // These dimensions are not part of GeometryValues, so each is read from the application's
        // fields and needs the length factor here.
        t.Blank();
        t.At(500, std::string("ABUTMENT GEOMETRY") + (a.m_abutFoundation == ABUT_ON_SPREAD_FOOTING
                                                          ? "  (On spread footing.)"
                                                          : "  (On pile foundation.)"));
        t.Next();
        t.At(500, "Abutment's width, bf = " + Num("%.2f", a.m_abutBf * fL) + " at distance from back of wall, cf = " +
                      Num("%.2f", a.m_abutCf * fL) + mDotB);
        t.Next();
        t.At(500, "Footing's dimension: height, h' = " + Num("%.2f", a.m_abutHPrime * fL) + ", width, b = " +
                      Num("%.2f", a.m_abutB * fL) + ", and thickness, t = " + Num("%.2f", a.m_abutT * fL) + mDotB);
        t.Next();
        t.At(500, "Dimensions of bridge bearing plate: height, fh = " + Num("%.2f", a.m_abutFh * fL) +
                      ", width, fw = " + Num("%.2f", a.m_abutFw * fL) + mDotB);
    }

    // 12: concentrated loads
    if (v.stripFlag == 1 || v.isolatedFlag == 1 || v.pointFlag == 1 || v.horizontalFlag == 1) {
        // One flag is enough for the heading; PrintLoadLines then tests the four kinds again one
        // by one.
        t.Blank();
        t.At(500, "OTHER EXTERNAL LOAD(S)");
        PrintLoadLines(t, view, v, loads);
    }

    // 13: seismic abutment note
    if (a.m_designMethod == METHOD_AASHTO_2017 && v.shape == StructureShape::Abutment && a.m_seismicNotApplicable == 0) {
        t.Blank();
        t.At(500, a.m_abutmentIgnoredInPae == 0
                      ? "In external stability, Bridge Abutment, calculated Pae ignores h'."
                      : "In external stability, Bridge Abutment, calculated Pae considers h'.");
    }

    // 14: water, a line further while still high on the page
    if (a.m_waterExists == 1 && v.shape == StructureShape::Simple) {
        t.Next();
        // The extra line is taken while it cannot carry the text below -6400, which keeps it clear
        // of the layout heading at -7000. From -6000 the cursor goes to -6200 and on to -6400;
        // from -6200 it goes to -6400 and stays.
        if (t.y > -6400) t.Next();
        t.At(500, "Hydrostatic water pressure exist in analysis.  hw1 = " + Num("%.2f", a.m_waterHw1 * fL) +
                      "  and hw2 = " + Num("%.2f", a.m_waterHw2 * fL) + mDot);
    }

    // 15
    if (a.m_liveLoadTmaxOption == LIVE_TMAX_IGNORED) {
        t.Next();
        t.At(500, "NOTE:  Tmax is NOT affected by live loads.");
    }
}

} // namespace

// The page, values and loads are locals created before the drawing, which refers to them, so they
// last until its final call.
void PrintGeometryAndLoadsPage(CQzView& view, fw::DC& dc)
{
    const CQzApp& a = view.App();
    InputPage page(dc);
    dc.SelectPen(HairlinePen());
    const GeometryValues v = GeometryValuesOf(view);
    page.Title(TitleOf(v.shape));
    const PrintLoads loads = ConvertLoadsForPrint(view);

    // If E + H gives no scale, both drawing calls below do nothing, and the text and the layout
    // heading are still printed.
    GeometryDrawing drawing(page, view, v, loads);
    // The filled shapes go down before the text so that they cannot cover it.
    drawing.DrawStructure();
    PrintTextBlock(page, view, v, loads);
    // Stands at a fixed height whatever the length of the text, because the drawing below it has a
    // fixed base as well.
    page.TextIn(page.title, 1100, -7000,
                a.m_mode == MODE_DESIGN ? "DESIGNED REINFORCEMENT LAYOUT:" : "ANALYZED REINFORCEMENT LAYOUT:");
    drawing.DrawLayout();
}

} // namespace report
