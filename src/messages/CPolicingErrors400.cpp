// Message catalogue: errors 400 to 1206 (special structures and their
// loads, connection strength tables, NCMA and wedge options, F* limits,
// LRFD restrictions, the search grid of the global stability analysis).

#include "messages/CPolicing.h"
#include "messages/PolicingText.h"

using namespace policing;

namespace {

// Copying the pointer into a std::string allows the closing request to be appended. No line break
// is added, so a text that wants the request on its own line has to end in one.
std::string WithRequest(const char* text) { return std::string(text) + "Please correct."; }

// Bridge abutment minimums 411 to 421: a line break, a blank, one sentence.
std::string AbutmentMinimum(const char* sentence) { return std::string("\n ") + sentence; }

// Back-to-back walls: a load must stay within half the distance between
// the walls (543 to 551).
std::string BackToBackLoad(const char* load)
{
    // The load name lands in the middle of the sentence, right before " distance", so callers pass
    // the name alone. The walls mirror each other, which leaves each side half the distance: with
    // 12 m between the walls a load must lie less than 6 m away.
    return std::string("DIMENSION CONFLICT:\n\n ") + "Since the problem is symetrical, " + load +
           " distance should be shorter than half the distance between walls.\n" + "Please correct.";
}

std::string TrapezoidZone(const char* header, const char* rule)
{
    // Both parameters are plain pointers; making the header a std::string is what allows the rule
    // to be appended. Header and rule each bring their own final line break.
    return std::string(header) + rule + "Please correct.";
}

std::string FStarRange(const char* range) { return std::string(range) + "Please correct."; }

} // namespace

void CPolicing::SetError400()
{
    Put("Backslope rise, S2, should be larger than embedment depth, E1.\n"
        "Please correct.",
        "Error No.400");
}

void CPolicing::SetError401()
{
    Put(WithRequest("Batter angle should not be larger than 20° nor smaller than zero."), "Error No.401");
}

// The wording accepts both ends, 0° and 34°. One number serves both bounds, so the user is given
// the whole range and not the side that was crossed.
void CPolicing::SetError402()
{
    Put(WithRequest("Angle betta should not be larger than 34° nor smaller than zero.\n"), "Error No.402");
}

void CPolicing::SetError403()
{
    Put("Backrise should not be smaller than zero.\n"
        "Please correct.",
        "Error No.403");
}

void CPolicing::SetError404()
{
    Put("Offset should not be negative.\n"
        "Please correct.",
        "Error No.404");
}

// 1.00 m is 3.28 ft, shown rounded as 3.3 ft. The wording accepts the limit itself.
void CPolicing::SetError405()
{
    Put(std::string("The distance of vertical load, from back of wall, should not be smaller ") +
            (Imperial() ? "than 3.3 ft.\n\n" : "than 1.00 m.\n\n") + "Please correct.",
        "Error No.405");
}

void CPolicing::SetError406(int strip)
{
    // Only 1 and 2 are tested; whatever else arrives is reported as strip #3. The caller must keep
    // to 1, 2 or 3, since a zero-based index would name the wrong strip: 0 would come out as #3
    // and 1 as #1.
    const char* which = strip == 1 ? " #1 " : strip == 2 ? " #2 " : " #3 ";
    Put(std::string("The input values of strip ") + which +
            "does not correspond to the given wall geometry.  That "
            "is, part of the base of the footing is in the air (located to the "
            "left of the top of the wall).\n"
            "Please correct.",
        "Error No.406");
}

void CPolicing::SetError407()
{
    Put("Depth should be greater than zero.\n\n"
        "Please correct.",
        "Error No.407");
}
void CPolicing::SetError408()
{
    Put("The input value of the distance should be greater than zero.\n\n"
        "Please correct.",
        "Error No.408");
}
void CPolicing::SetError409()
{
    Put("The input value of the width should be greater than zero.\n\n"
        "Please correct.",
        "Error No.409");
}
void CPolicing::SetError410()
{
    Put("The input value of the load should be positive.\n\n"
        "Please correct.",
        "Error No.410");
}

void CPolicing::SetError411() { Put(AbutmentMinimum("The abutment height should be at least 0.1 m"), "Error No.411"); }
void CPolicing::SetError412() { Put(AbutmentMinimum("The abutment height should be at least 0.3 ft."), "Error No.412"); }
void CPolicing::SetError413() { Put(AbutmentMinimum("The distance Bf should be at least 0.10 m"), "Error No.413"); }
void CPolicing::SetError414() { Put(AbutmentMinimum("The distance Bf should be at least 0.3 ft."), "Error No.414"); }
void CPolicing::SetError415() { Put(AbutmentMinimum("The distance Cf should be at least 0.15 m."), "Error No.415"); }
void CPolicing::SetError416() { Put(AbutmentMinimum("The distance Cf should be at least 0.5 ft"), "Error No.416"); }

// From here to 420 the limit is zero, which is the same in both unit systems, so one number per
// dimension is enough.
void CPolicing::SetError417()
{
    Put(AbutmentMinimum("The height of side abutment footing, t, should be greater than zero."), "Error No.417");
}

void CPolicing::SetError418()
{
    Put(AbutmentMinimum("The Width of top abutment footing, b, should be greater than zero."), "Error No.418");
}

void CPolicing::SetError419()
{
    Put(AbutmentMinimum("The height of bridge bearings, fh, should be greater than zero."), "Error No.419");
}

void CPolicing::SetError420()
{
    Put(AbutmentMinimum("The width of bridge bearings, fw, should be greater than zero."), "Error No.420");
}

// The condition is on the sum of the two heights, not on either one: t = 0.5 with fh = 0 does not
// belong here, although 419 refuses that fh by itself.
void CPolicing::SetError421()
{
    Put("\n "
        "The height of the vertical loads from wall crest should not be zero.\n"
        "(i.e., 't'+'fh' accumulated should be greater than zero)",
        "Error No.421");
}

// Metric half of a pair with 423, which gives the same rule in feet; 1.0 m is 3.28 ft, shown there
// as 3.3 ft. The distance runs from the back of the wall to the middle of the bearing plate, not
// to its edge.
void CPolicing::SetError422()
{
    Put("The distance of the vertical loads, which are placed in "
        "the middle of the bearing plate, from the back of wall should "
        "be greater than 1.0 m.",
        "Error No.422");
}

void CPolicing::SetError423()
{
    Put("The distance of the vertical loads, which are placed in "
        "the middle of the bearing plate, from the back of wall should "
        "be greater than 3.3 ft.",
        "Error No.423");
}

// The plate width is held against the sum bf + cf: with bf = 0.5 and cf = 0.3, a width of 0.9 is
// refused because it exceeds 0.8.
void CPolicing::SetError424()
{
    Put("The horizontal dimension of bridge bearings plate, fw, "
        "exceeds distance from back of wall, bf+cf.",
        "Error No.424");
}

void CPolicing::SetError425()
{
    Put("Distributed surcharge should be positive or zero.\n"
        "Please correct.",
        "Error No.425");
}

// Number 426 has two texts. This one reports the lower bound of 0.1 for the factors, the next one
// the upper bound of 99 for the seismic surcharge factors, so the caller must choose by the bound
// that was crossed.
void CPolicing::SetError426()
{
    Put("Input of unreasonable factor:\n"
        "All factors have an arbitrary minimum of 0.1.\n"
        "Please correct.",
        "Error No.426");
}

void CPolicing::SetError426SeismicSurcharge()
{
    Put("Input of unreasonable factor:\n"
        "The load factors for live and dead load surcharge under seismic conditions have an arbitrary maximum "
        "of 99.\n"
        "Please correct.",
        "Error No.426");
}

void CPolicing::SetError541()
{
    Put("DIMENSION CONFLICT:\n\n "
        "Reinforcement length should be longer than zero.\n"
        "Please correct.",
        "Error No.541");
}

// Layers reach inwards from both walls, so beyond half the distance the two sets would overlap.
// With WtW = 10 the length may be at most 5, and 5 itself is accepted.
void CPolicing::SetError542()
{
    Put("DIMENSION CONFLICT:\n\n"
        "Reinforcement length is RESTRICTED to maximum of  L=WtW/2.\n"
        "Please correct.",
        "Error No.542");
}

// Each load has a number of its own, and its index is part of the literal. A caller with a load
// index must therefore map it to the right method; no index is passed on.
void CPolicing::SetError543() { Put(BackToBackLoad("Horizontal-load #1"), "Error No.543"); }
void CPolicing::SetError544() { Put(BackToBackLoad("Horizontal-load #2"), "Error No.544"); }
void CPolicing::SetError545() { Put(BackToBackLoad("Point-load"), "Error No.545"); }
void CPolicing::SetError546() { Put(BackToBackLoad("Isolated-load #1"), "Error No.546"); }
void CPolicing::SetError547() { Put(BackToBackLoad("Isolated-load #2"), "Error No.547"); }
void CPolicing::SetError548() { Put(BackToBackLoad("Isolated-load #3"), "Error No.548"); }
void CPolicing::SetError549() { Put(BackToBackLoad("Strip-load #1"), "Error No.549"); }
void CPolicing::SetError550() { Put(BackToBackLoad("Strip-load #2"), "Error No.550"); }
void CPolicing::SetError551() { Put(BackToBackLoad("Strip-load #3"), "Error No.551"); }

// The limits of 542 to 551 are halves of WtW, so a distance of zero would leave no room for
// reinforcement or loads.
void CPolicing::SetError552()
{
    Put("DIMENSION CONFLICT:\n\n "
        "Distance between walls, WtW, should be longer than zero.\n"
        "Please correct.",
        "Error No.552");
}

// Both numbers are printed as passed, so they must already count the way the user sees the types
// and table lines. Number 613 is also used by the next method for an unrelated restriction.
void CPolicing::SetError613TultConn(int type, int tableLine)
{
    Put("Value of T-ult-conn for reinforcement type #" + Int(type) + " has a value (in line " + Int(tableLine) +
            ") which is greater than T-lot.\n\n" + "Please correct.",
        "Error No.613");
}

void CPolicing::SetError613NcmaMetal()
{
    Put("NCMA procedure cannot run with metallic reinforcements.\n"
        "Only AASHTO procedure can run using metallic reinforcements.",
        "Error No.613");
}

void CPolicing::SetError614()
{
    Put("Option for reinforcement that is not extending beyond the internal "
        "failure plane (i.e., L< La) is not available in NCMA mode.\n"
        "Note: L is measured from front end of blocks in NCMA whereas it is measured "
        "from the rear end in AASHTO.",
        "Error No.614");
}

void CPolicing::SetError615RepeatedLoad(int type, int firstLine, int secondLine, double normalLoad)
{
    Put("Two points of reinforcement type #" + Int(type) + " have the same normal load, N = " + Fixed2(normalLoad) +
            (Imperial() ? " [lb/ft]" : " [kN/m]") + " (in lines " + Int(firstLine) + " and " + Int(secondLine) +
            "):\nthe curve would keep only one of them.\n\nPlease correct.",
        "Error No.615");
}

void CPolicing::SetError616NegativeLoad(int type, double normalLoad) { SetError616NegativeLoad(type, 1, normalLoad); }

void CPolicing::SetError616NegativeLoad(int type, int line, double normalLoad)
{
    Put((line == 1 ? std::string("The first point") : "The point in line " + Int(line)) + " of reinforcement type #" +
            Int(type) + " has a negative normal load, N = " +
            Fixed2(normalLoad) + (Imperial() ? " [lb/ft]" : " [kN/m]") +
            ":\nthe curve takes no normal load below 0.\n\nPlease correct.",
        "Error No.616");
}

// The figure is offered to the user as a value to type in, so the caller must pass a D that is in
// the displayed unit.
void CPolicing::SetError661(double minimumD)
{
    Put("Minimum value of D should be greater than the specified.\nTry D = " + Fixed1(minimumD) +
            (Imperial() ? " ft. or greater.\n" : " m. or greater.\n") + "Please correct.",
        "Error No.661");
}

// The sentence is the same as in 403; only the number tells the two apart.
void CPolicing::SetError669()
{
    Put("Backrise should not be smaller than zero.\n"
        "Please correct.",
        "Error No.669");
}

void CPolicing::SetError671()
{
    Put("Distributed load should not be negative.\n"
        " Please correct.",
        "Error No.671");
}

// A backslope without rise has no length along which an angle could act, so S = 0 together with a
// Beta other than zero describes no geometry.
void CPolicing::SetError672()
{
    Put("When backrise, S, is set to zero, Beta must be set to zero too.\n "
        "Please correct.",
        "Error No.672");
}

// The zone is compared with the wall only. 674 is the case of a zone between two others: with
// neighbours at 2 and 6, its height has to lie strictly between them.
void CPolicing::SetError673()
{
    Put(TrapezoidZone("HEIGHT PROBLEM:\n", "Height of any zone should be less than the wall's height.\n"),
        "Error No.673");
}

void CPolicing::SetError674()
{
    Put(TrapezoidZone("HEIGHT PROBLEM:\n",
                      "Height of any zone should be less than the one above it, and larger than lower zone.\n"),
        "Error No.674");
}

// Widths must grow from the bottom upwards: with 3 below and 5 above, a width of 4 fits, while 3
// and 5 themselves do not.
void CPolicing::SetError675()
{
    Put(TrapezoidZone("WIDTH PROBLEM:\n",
                      "Width of any zone should be greater than one under it, and less than zone's width above it.\n"),
        "Error No.675");
}

void CPolicing::SetError676()
{
    Put("Number of clusters sould be 1, 2 or 3.\n"
        "Values should not exceed 3 nor be smaller than 1.\n"
        "Please correct.",
        "Error No.676");
}

// The two ranges are exact conversions at 0.3048 m per foot: 0.9 ft is 0.27432 m and 100 ft is
// 30.48 m. Change both sentences together.
void CPolicing::SetError677()
{
    Put(std::string("The input height exceeds the limits:\n") +
            (Imperial() ? "Height should be at least 0.9, and at most 100 ft.\n"
                        : "Height should be at least 0.27432, and at most 30.48 m.\n") +
            "Please correct.",
        "Error No.677");
}

void CPolicing::SetError678(double limit)
{
    std::string text = "The input of angle Beta exceeds the limits:\n";
    // The limit also selects the text. A negative one is not printed but brings up the lower bound
    // message; zero or more is shown as the largest Beta. In 204 it is the sign of Beta itself
    // that decides, so the two calls take different arguments.
    if (limit < 0.0)
        text += "The angle Beta should be greater than 0°.\n";
    else
        text += "For surficial stability, Beta should not exceed " + AtMost(limit, 2) +
                " when considering the value of Phi-retained.\n";
    Put(text + "Please correct.", "Error No.678");
}

void CPolicing::SetError679()
{
    Put(TrapezoidZone("The specified height of the zone exceeded the limits:\n",
                      "Height should be less than wall's height, and greater than lower zone.\n"),
        "Error No.679");
}

void CPolicing::SetError680()
{
    Put(TrapezoidZone("The specified height of the zone exceeded the limits:\n",
                      "Height should be less than height of zone above, and greater than lower zone.\n"),
        "Error No.680");
}

void CPolicing::SetError681()
{
    Put(TrapezoidZone("The specified width of the zone does not qualify:\n",
                      "Width of zone should be less than zone's width above it.\n"),
        "Error No.681");
}

// The strength is an upper bound for the table values, hence AtMost. It is a force per unit
// length, and the caller must pass it in the unit that Imperial() reports.
void CPolicing::SetError911(int point, double ultimateStrength)
{
    Put("Tc-ult or Tc-po should not exceed the Ultimate Tensile Strength \n"
        "of the reinforcement.\nSee input strength at point # " +
            Counted(point) + "\n(Ultimate Strength of reinforcement is " + AtMost(ultimateStrength, 2) +
            (Imperial() ? " [lb/ft].)\n" : " [kN/m].)\n") + "Please correct.",
        "Error No.911");
}

void CPolicing::SetError912(int point)
{
    Put("Any input value should not be negative.\nSee input strength at point # " + Counted(point) +
            "\nPlease correct.",
        "Error No.912");
}

void CPolicing::SetError913()
{
    Put("Data is missing in one or both tables.\n"
        "Please click on 'Cancle' or input data at least in one point/each table.",
        "Error No.913");
}

void CPolicing::SetError915()
{
    Put("Calculating traffic impact on less than 2 layers of reinforcement cannot be performed.\n"
        "Please uncheck this request.",
        "Error No.915");
}

// The two ranges are rounded separately: 1 inch is 25.4 mm and 8 inch is 203.2 mm, against 25 and
// 200 mm. A value near an end can pass in one unit and fail in the other, so the check must match
// the unit shown.
void CPolicing::SetError916()
{
    Put(std::string("Values for displacement are limited between ") +
            (Imperial() ? "1 through 8 inch.\n\n" : "25 through 200 mm.\n\n") + "Please correct.",
        "Error No.916");
}

// Same number and metric range as above, but fixed to millimetres whatever Imperial() returns;
// meant for values that are held against 25 and 200 mm.
void CPolicing::SetError916Millimetres()
{
    Put("Values for displacement are limited between 25 through 200 mm.\n\nPlease correct.", "Error No.916");
}

// 931 to 933 share the lower bound of 0.1 and differ in the upper one: 1.0, 1.5 and 10.0. An F* of
// 1.2 breaks only the first range, so the caller has to pick the number by the range it applied.
void CPolicing::SetError931() { Put(FStarRange("F* values are limited between 0.1 and 1.0.\n"), "Error No.931"); }
void CPolicing::SetError932() { Put(FStarRange("\nF* values are limited between 0.1 and 1.5.\n"), "Error No.932"); }
void CPolicing::SetError933() { Put(FStarRange("\nF* values are limited between 0.1 and 10.0.\n"), "Error No.933"); }

void CPolicing::SetError934()
{
    Put("Since You choose NOT to conduct seismiciity. Please check the \"V\" checkmark at top of this window.\nLike in the figure below.\n\n"
        "Please correct.",
        "Error No.934");
}

void CPolicing::SetError1091()
{
    Put("Calculation of Ka following Coulomb's method is not\npermissible in LRFD.\n"
        "Please change to 'Ka calculation following AASHTO'",
        "Error No.1091");
}

void CPolicing::SetError1093()
{
    // The flag is read once because it shapes two pieces of the text. Each piece also carries the
    // words that follow its unit, so a change of wording has to be made in both arms. Delta must
    // not exceed the smaller angle: with 34 and 30 degrees the limit is 30. Both angles are read
    // from the context, which must be filled first.
    const bool caret = Caret();
    Put("Delta should not be greater than either\n"
        "Phi of reinforced soil ( = " +
            AtMost(m_context.m_phiReinforced, 2) +
            (caret ? "deg.)\n or Phi of retained soil ( = " : "° )\n or Phi of retained soil ( = ") +
            AtMost(m_context.m_phiRetained, 2) + (caret ? "deg.)\n\nPlease correct." : "° )\n\nPlease correct."),
        "Error No.1093");
}

void CPolicing::SetError1100()
{
    Put("Please insert a number and not a character.", "Error No.1100");
}

// By the wording the first coordinate must be strictly smaller, so equal values do not pass; 1202
// asks the same of Y.
void CPolicing::SetError1201() { Put(WithRequest("X1 should be smaller than X2.\n\n"), "Error No.1201"); }
void CPolicing::SetError1202() { Put(WithRequest("Y1 should be smaller than Y2.\n\n"), "Error No.1202"); }

// The wall height is a lower bound here, since Y1 has to lie above it, so it is printed through
// AtLeast where the other messages use AtMost.
void CPolicing::SetError1203(double wallHeight)
{
    Put("Y1 should be higher than the height of the wall.\n"
        "(The height of the wall is " +
            AtLeast(wallHeight, 2) + (Imperial() ? " ft.)\n\n" : " m.)\n\n") + "Please correct.",
        "Error No.1203");
}

void CPolicing::SetError1204(int centresX)
{
    // The caller passes the count in X; when that one is within its
    // bounds, it is the count in Y that is not.
    const bool xOutside = centresX > 100 || centresX < 1;
    // With 0 or 101 centres in X the horizontal text is used; with 50 the fault must lie in Y and
    // the vertical text is used. If both counts are outside, only X is reported, and Y comes up
    // after X has been corrected. Calling this with both counts in range would blame Y wrongly.
    Put(std::string(xOutside ? "horizontal direction is limited between 1 and 100.\n\n"
                             : "vertical direction is limited between 1 and 100\n\n") +
            "Please correct.",
        "Error No.1204");
}

// Second use of number 1204, for the count of Xp points; the range of 1 to 100 is the same as for
// the centres.
void CPolicing::SetError1204Points()
{
    Put("number of Xp points is limited between 1 and 100.\n\nPlease correct.", "Error No.1204");
}

// The point number is printed without an offset, so it must be the one the user sees.
void CPolicing::SetError1205(int point)
{
    Put("ELEVATION'S CONFLICT:\n\n "
        "Elevation of point #" +
            Int(point) + " is higher than the wall.\n" + "Please correct.",
        "Error No.1205");
}

// The order of the arguments carries the meaning: the first point is the one that reaches too far,
// the second the one it is measured against. Swapping them would state the opposite.
void CPolicing::SetError1206(int firstPoint, int secondPoint)
{
    Put("EXTENT CONFLICT:\n\n "
        "The extent of point #" +
            Int(firstPoint) + " is larger than the that of #" + Int(secondPoint) + ".\n" + "Please correct.",
        "Error No.1206");
}
