// Message catalogue: errors 200 to 327 (geometry limits, data lines of the
// connection and product tables, metal reinforcement data, spacing limits,
// wedge distances, terrain and global stability data).

#include "messages/CPolicing.h"
#include "messages/PolicingText.h"

#include "state/Codes.h"

using namespace policing;

namespace {

// Data lines of the connection test tables (203, 208 to 220).
std::string DataLineNotPositive(const char* quantity, int dataLine)
{
    // Starting from a std::string makes each later + append to it, since two character pointers
    // cannot be added. The quantity is the subject of the sentence, so callers pass the bare name:
    // "CRs" opens the text as "CRs for data line #". The line number goes through Counted, so
    // callers hand over the raw int.
    return std::string(quantity) + " for data line #" + Counted(dataLine) +
           " should not be smaller nor equal zero.\n" + "Please correct.";
}

// Upper-bound partner of DataLineNotPositive. CRs, CRu and CRult use both, which gives them a
// range above 0 up to and including 1.0. The test itself belongs to the caller; this only words
// the result.
std::string DataLineAboveOne(const char* quantity, int dataLine)
{
    return std::string(quantity) + " for data line #" + Counted(dataLine) + " should be smaller or equal to 1.0.\n" +
           "Please correct.";
}

// Data lines of the product databases and the metal tables (223 to 247).
std::string DataLine(const char* first, int dataLine, const std::string& requirement)
{
    // Nothing is put between the pieces. The first text has to end in "#", because the number
    // follows at once, and the requirement must bring its own leading blank or comma and its own
    // line breaks. With ", should be greater than 0.05.\n\n" the closing request starts a new
    // paragraph.
    return std::string(first) + Counted(dataLine) + requirement + "Please correct.";
}

// Limits against the wall height Hd (232, 235, 248, 260, 262): Hd as an
// upper bound, to the centimetre or the hundredth of a foot.
std::string AgainstWallHeight(const char* first, double wallHeight, bool imperial, const char* closing)
{
    // The height is printed as passed and only labelled ft or m, so the caller must supply it in
    // the unit that the flag names. The inner parentheses are needed: + binds tighter than ?:, so
    // without them the text built so far would be taken as the condition.
    return std::string(first) + "(Height of wall, Hd = " + AtMost(wallHeight, 2) + (imperial ? " ft.)\n\n" : " m.)\n\n") +
           closing;
}

// The unit pieces of the yield strength (239, 242, 253) and of the cross
// section area (238, 245).
std::string YieldStrengthLimit(bool imperial, bool caret)
{
    // Metric returns before the caret flag is looked at, because MPa has no exponent to spell. In
    // Imperial the flag only chooses between "^2" and the superscript sign; the figure stays the
    // same.
    if (!imperial) return "100 MPa.\n\n";
    // 100 MPa as the Imperial fields take it.
    return caret ? "14.5032 kip/in^2.\n\n" : "14.5032 kip/in ².\n\n";
}

// Both figures state one limit: 10 mm^2 divided by 645.16 mm^2 per square inch gives 0.0155 square
// inch. Change them together. The two trailing line breaks put the caller's closing request in a
// paragraph of its own.
std::string AreaLimit(bool imperial, bool caret)
{
    if (imperial) return caret ? "0.0155 inch^2.\n\n" : "0.0155 inch ².\n\n";
    return caret ? "10 mm^2.\n\n" : "10 mm ².\n\n";
}

} // namespace

// The limit is not a parameter but is read from the context at the time of the call, so
// m_phiReinforced must already hold the value DELTA was checked against. Caret() swaps the degree
// sign for "deg.".
void CPolicing::SetError200()
{
    Put("The input of DELTA exceeds the limits:\n\n"
        "DELTA should be smaller than Phi of reinforced soil.( = " +
            AtMost(m_context.m_phiReinforced, 2) + (Caret() ? " deg.)\n" : " ° )\n") + "Please correct.",
        "Error No.200");
}

// The empty name means no particular height is singled out; SetError201Tier then leaves the name
// out, and both entries share one text and one number.
void CPolicing::SetError201() { SetError201Tier(""); }

// The two limits are exact conversions: 0.9 ft times 0.3048 is 0.27432 m. A change to one needs
// the matching change to the other.
void CPolicing::SetError201Tier(const char* height)
{
    // The first character is read here, so the pointer must not be null; an empty string is the
    // way to pass no name. The blank is added only together with a name: "H1" gives "Height H1
    // should", "" gives "Height should" without a double blank.
    const std::string name = *height ? std::string(" ") + height : std::string();
    Put("The input height exceeds the limits:\n Height" + name +
            (Imperial() ? " should be at least 0.9 ft." : " should be at least 0.27432 m."),
        "Error No.201");
}

// Angles read the same in both unit systems, so only Caret() matters here and Imperial() is not
// asked. Both ends, 0 and 20 degrees, are allowed by the wording.
void CPolicing::SetError202()
{
    Put(std::string("The input batter angle exceeds the limits:\n\n ") +
            (Caret() ? "Batter should be at least 0 deg., and at most 20 deg.."
                     : "Batter should be at least 0°, and at most 20°."),
        "Error No.202");
}

void CPolicing::SetError203(int dataLine) { Put(DataLineNotPositive("Tc-break", dataLine), "Error No.203"); }

void CPolicing::SetError204(double beta)
{
    std::string text = "The input of angle Beta exceeds the limits:\n\n ";
    // The sign of the rejected angle picks the sentence: -5 reports the lower bound, 50 reports
    // the 45 degree maximum. The comparison is strict, so an angle of exactly 0 takes the second
    // branch. The angle itself is not printed.
    if (beta < 0.0)
        text += "The angle Beta should be greater than 0°.";
    else
        text += Caret() ? "For arbitrary resons.  Beta should not exceed 45 deg.."
                        : "For arbitrary resons.  Beta should not exceed 45°.";
    Put(text, "Error No.204");
}

// The parameter stays in the signature but has no name, which avoids an unused-parameter warning.
// The wording accepts an angle of 0.
void CPolicing::SetError205(double /*beta: not shown*/)
{
    Put(Caret() ? "The angle Beta should be greater than or equal to 0 deg."
                : "The angle Beta should be greater than or equal to 0.°",
        "Error No.205");
}

// The caller works out the limit and passes it in degrees. It is printed through AtMost because
// Beta has to stay at or below it.
void CPolicing::SetError206(double limit)
{
    Put("The input of angle Beta exceeds the limits:\n\n "
        "For surficial stability, Beta should not exceed " +
            AtMost(limit, 2) + "°\n when considering the value of Phi-retained.",
        "Error No.206");
}

void CPolicing::SetError207()
{
    Put("The M-O wedge is not available for back-to-back.  If applicable use "
        "Simple Geometry for analysis using the M-O wedge option.",
        "Error No.207");
}

// The inch mark is escaped inside the literal, so the user reads Tconn@3/4" as the quantity name.
void CPolicing::SetError208(int dataLine) { Put(DataLineNotPositive("Tconn@3/4\"", dataLine), "Error No.208"); }
void CPolicing::SetError209(int dataLine) { Put(DataLineNotPositive("Tultconn.", dataLine), "Error No.209"); }
void CPolicing::SetError210(int dataLine) { Put(DataLineNotPositive("Tc-pullout", dataLine), "Error No.210"); }
void CPolicing::SetError211(int dataLine) { Put(DataLineNotPositive("Sigma", dataLine), "Error No.211"); }
void CPolicing::SetError212(int dataLine) { Put(DataLineNotPositive("CRs", dataLine), "Error No.212"); }
// CRs has one number for each side of its range: 212 for zero or less, 213 for more than 1.0. CRu
// (214, 215) and CRult (219, 220) are split the same way, so a caller must pick the number that
// matches the bound that failed.
void CPolicing::SetError213(int dataLine) { Put(DataLineAboveOne("CRs", dataLine), "Error No.213"); }
void CPolicing::SetError214(int dataLine) { Put(DataLineNotPositive("CRu", dataLine), "Error No.214"); }
void CPolicing::SetError215(int dataLine) { Put(DataLineAboveOne("CRu", dataLine), "Error No.215"); }
void CPolicing::SetError216(int dataLine) { Put(DataLineNotPositive("Weight", dataLine), "Error No.216"); }
void CPolicing::SetError217(int dataLine) { Put(DataLineNotPositive("Vu", dataLine), "Error No.217"); }
void CPolicing::SetError218(int dataLine) { Put(DataLineNotPositive("Vu'", dataLine), "Error No.218"); }
void CPolicing::SetError219(int dataLine) { Put(DataLineNotPositive("CRult", dataLine), "Error No.219"); }
void CPolicing::SetError220(int dataLine) { Put(DataLineAboveOne("CRult", dataLine), "Error No.220"); }

// A reduction factor is a divisor of the strength, so a value below 1.0 would raise the strength
// instead of lowering it. Exactly 1.0, meaning no reduction, is accepted. The same bound holds for
// 225 to 228.
void CPolicing::SetError223(int dataLine)
{
    Put(DataLine("RFd, Strength reduction factor for durability, for data line #", dataLine,
                 " should not be smaller than 1.0."),
        "Error No.223");
}

void CPolicing::SetError225(int dataLine)
{
    Put(DataLine("RFid, Strength reduction factor for installation damage, for data line #", dataLine,
                 " should not be smaller than 1.0."),
        "Error No.225");
}

void CPolicing::SetError226(int dataLine)
{
    Put(DataLine("RFc, Strength reduction factor for creep, for data line #", dataLine,
                 " should not be smaller than 1.0."),
        "Error No.226");
}

// Same limit as 223, but for the value in the facia data. The words "in Facia" are what tells the
// user which of the two entries with the same line number is meant; 228 does this for the creep
// factor of 226.
void CPolicing::SetError227(int dataLine)
{
    Put(DataLine("RFd, in Facia: Strength reduction factor for durability, for data line #", dataLine,
                 " should not be smaller than 1.0."),
        "Error No.227");
}

void CPolicing::SetError228(int dataLine)
{
    Put(DataLine("RFc, in Facia: Strength reduction factor for creep, for data line #", dataLine,
                 " should not be smaller than 1.0."),
        "Error No.228");
}

void CPolicing::SetError229(int dataLine)
{
    Put(DataLine("T-ultimate for data line #", dataLine, " should not be smaller nor equal zero."), "Error No.229");
}

// The wording here is strict, so 1.0 itself is refused, while 215 accepts a CRu of 1.0. The
// caller's comparison has to follow the message it raises.
void CPolicing::SetError230(int dataLine)
{
    Put(DataLine("CRu, in Facia, for data line #", dataLine, " should be smaller than 1.0."), "Error No.230");
}

void CPolicing::SetError231()
{
    Put("Height of bottom metal strip from pad should be positive.\n\n"
        "Please correct.",
        "Error No.231");
}

// The wall height comes from the caller and not from the context, whereas the unit label comes
// from Imperial(). Both must describe the same unit system.
void CPolicing::SetError232(double wallHeight)
{
    Put(AgainstWallHeight("Height of bottom metal strip from pad should be smaller\nthan height of wall.\n", wallHeight,
                          Imperial(), "Please correc."),
        "Error No.232");
}

// 0.1 m is 0.328 ft, shown rounded as 0.33 ft.
void CPolicing::SetError233()
{
    Put(std::string("Minimum allowable HORIZONTAL spacing between reinforcement layers should be larger than ") +
            (Imperial() ? "0.33 ft.\n\n" : "0.1 m.\n\n") + "Please correct.",
        "Error No.233");
}

// The rule speaks of Hd/2, but the bracket shows the full Hd, and nothing is halved on the way.
// Pass the whole wall height: with 6 m the bracket gives 6 and the user has to stay below 3.
void CPolicing::SetError235(double wallHeight)
{
    Put(AgainstWallHeight("Vertical spacing between reinforcement layers should be smaller\nthan  Hd/2.\n ", wallHeight,
                          Imperial(), "Please correct."),
        "Error No.235");
}

// Together with 237 this frames one range for the factor, above 0.05 and below 1.00. The pairs 243
// and 244, and 254 and 255, give the same two bounds.
void CPolicing::SetError236()
{
    Put("Strength reduction factor should be smaller than 1.00.\n\n"
        "Please correct.",
        "Error No.236");
}

void CPolicing::SetError237()
{
    Put("Strength reduction factor should be greater than 0.05.\n\n"
        "Please correct.",
        "Error No.237");
}

void CPolicing::SetError238()
{
    Put("Deisgn cross section area of reinforcement\nshould be greater than " + AreaLimit(Imperial(), Caret()) +
            "Please correct.",
        "Error No.238");
}

void CPolicing::SetError239()
{
    Put("Yielding strength of reinforcement should be greater than " + YieldStrengthLimit(Imperial(), Caret()) +
            "Please correct.",
        "Error No.239");
}

// 10 mm is 0.394 inch, shown rounded as 0.4 inch.
void CPolicing::SetError240()
{
    Put(std::string("Gross width of reinfocement should be larger than ") + (Imperial() ? "0.4 inch.\n\n" : "10 mm.\n\n") +
            "Please correct.",
        "Error No.240");
}

// The requirement is built as a std::string because the choice of unit yields a plain character
// pointer, which could not be added to a literal. The temporary lives until the full Put statement
// ends, so DataLine may take it by reference.
void CPolicing::SetError241(int dataLine)
{
    Put(DataLine("Gross width of reinfocement, for data line #", dataLine,
                 std::string(", should be larger than ") + (Imperial() ? "0.4 in.\n\n" : "10 mm.\n\n")),
        "Error No.241");
}

// The limit text comes from the same helper as in 239 and 253, so an edit in YieldStrengthLimit
// changes the three messages at once. This one adds the table line.
void CPolicing::SetError242(int dataLine)
{
    Put(DataLine("Yielding strength of reinforcement, for data line #", dataLine,
                 ", should be greater than " + YieldStrengthLimit(Imperial(), Caret())),
        "Error No.242");
}

void CPolicing::SetError243(int dataLine)
{
    Put(DataLine("Strength reduction factor, for data line #", dataLine, ", should be greater than 0.05.\n\n"),
        "Error No.243");
}

void CPolicing::SetError244(int dataLine)
{
    Put(DataLine("Strength reduction factor, for data line #", dataLine, ", should be smaller than 1.00.\n\n"),
        "Error No.244");
}

void CPolicing::SetError245(int dataLine)
{
    Put(DataLine("Deisgn cross section area of reinforcement, for data line #", dataLine,
                 ", should be greater than " + AreaLimit(Imperial(), Caret())),
        "Error No.245");
}

// The lower end is 0.001 and is itself accepted, while 247 refuses 1.00 itself. A factor of zero
// therefore falls under this number.
void CPolicing::SetError246(int dataLine)
{
    Put(DataLine("Strength reduction factor at connection, CRu, for data line #", dataLine,
                 ", should not be smaller than 0.001.\n\n"),
        "Error No.246");
}

void CPolicing::SetError247(int dataLine)
{
    Put(DataLine("Strength reduction factor at connection, CRu, for data line #", dataLine,
                 ", should be smaller than 1.00.\n\n"),
        "Error No.247");
}

// Here the limit is the full Hd, so the figure in the bracket is the limit itself, unlike 235, 260
// and 262, where it has to be halved.
void CPolicing::SetError248(double wallHeight)
{
    Put(AgainstWallHeight("Horizontal spacing between reinforcement layers should be\nsmaller than  Hd.\n ", wallHeight,
                          Imperial(), "Please correct."),
        "Error No.248");
}

void CPolicing::SetError249()
{
    Put(std::string("Gross width of reinfocement should be larger than ") + (Imperial() ? "0.4 in.\n\n" : "10 mm.\n\n") +
            "Please correct.",
        "Error No.249");
}

void CPolicing::SetError250()
{
    Put("Gross width of reinfocement should be smaller than  Sh (horizontal spacing).\n\n"
        "Please correct.",
        "Error No.250");
}

namespace {
// A two-way choice: whatever is not FACING_WRAP_AROUND gets the frictional connection wording. The
// caller must therefore raise this for those two facings only, or a third type would be reported
// under the wrong name.
std::string FaciaNotForMetal(int facingType)
{
    return std::string("The facia type \"") +
           (facingType == FACING_WRAP_AROUND ? "wrap around...\"" : "Facing enabling frictional connection...\"") +
           " cannot be used with Metal Strip or Metal Mats/grids.\n\n" + "Please correct.";
}
} // namespace

// 251 and 252 differ only in the context member they read, so the number tells which of the two
// facing types was refused. That member must still hold the refused type when the message is
// built.
void CPolicing::SetError251() { Put(FaciaNotForMetal(m_context.m_facingTypeAnl), "Error No.251"); }
void CPolicing::SetError252() { Put(FaciaNotForMetal(m_context.m_facingType), "Error No.252"); }

void CPolicing::SetError253()
{
    Put("Yielding strength of reinforcement should be greater than " + YieldStrengthLimit(Imperial(), Caret()) +
            "Please correct.",
        "Error No.253");
}

void CPolicing::SetError254()
{
    Put("Strength reduction factor should be greater than 0.05.\n\n"
        "Please correct.",
        "Error No.254");
}

void CPolicing::SetError255()
{
    Put("Strength reduction factor should be smaller than 1.00.\n\n"
        "Plesae correct.",
        "Error No.255");
}

// One number covers both ends of the range. The Imperial figures are the metric ones divided by
// 25.4: 1 mm gives 0.039 in. and 100 mm gives 3.937 in.
void CPolicing::SetError256()
{
    Put(std::string("Thickness of transverse element, t, should not be smaller ") +
            (Imperial() ? "than 0.039 in. or larger than 3.937 in.\n" : "than 1 mm. or larger than 100 mm.\n") +
            "Plesae correct.",
        "Error No.256");
}

// Same conversion as in 256: 50 mm gives 1.97 in. and 1000 mm gives 39.37 in.
void CPolicing::SetError257()
{
    Put(std::string("Distance between transverse bars, St, should not be smaller than ") +
            (Imperial() ? "1.97 in. or larger than 39.37 in.\n" : "50 mm. or larger than 1000 mm.\n") +
            "Plesae correct.",
        "Error No.257");
}

void CPolicing::SetError258()
{
    Put("Gross width of reinfocement should be smaller than  Sh-min.\n\n"
        "Please correct.",
        "Error No.258");
}

void CPolicing::SetError259()
{
    Put(std::string("Vertical spacing between reinforcement layers\nshould be larger than ") +
            (Imperial() ? "0.33 ft.\n\n" : "0.1 m.\n\n") + "Please correct.",
        "Error No.259");
}

// As in 235, the bracket shows Hd while the rule is Hd/2: for a wall of 20 ft the spacing must
// stay below 10 ft.
void CPolicing::SetError260(double wallHeight)
{
    Put(AgainstWallHeight(
            "Minimum allowable HORIZONTAL spacing between reinforcement layers should be smaller than  Hd/2.\n ",
            wallHeight, Imperial(), "Please correct."),
        "Error No.260");
}

// This compares two inputs with each other, so no figure or unit is needed and the text fits both
// unit systems.
void CPolicing::SetError261()
{
    Put("Maximum allowable HORIZONTAL spacing between reinforcement layers "
        "should be larger than minimum allowable horizontal spacing.\n\n"
        "Please correct.",
        "Error No.261");
}

void CPolicing::SetError262(double wallHeight)
{
    Put(AgainstWallHeight(
            "Maximum allowable HORIZONTAL spacing between reinforcement layers should be smaller than  Hd/2.\n ",
            wallHeight, Imperial(), "Please correct."),
        "Error No.262");
}

void CPolicing::SetError263()
{
    Put("Cu should not be smaller than 1.0.\n\n"
        "Please correct.",
        "Error No.263");
}

// The layer number is printed as passed, with no offset added, so the caller must hand over the
// number under which the user finds the layer in Terrain.
void CPolicing::SetError288(int soilLayer)
{
    Put("\n"
        "Shear strength parameters of soil layers must be specified \n"
        "in Terrain, before running Global Stability.\nSee layer number " +
            Int(soilLayer) + ".",
        "Error No.288");
}

void CPolicing::SetError290()
{
    Put("\n "
        "NCMA procedure cannot run in Design Mode.\n"
        "Only AASHTO procedure can run in the Design Mode.",
        "Error No.290");
}

namespace {
// The least spacing, 5 cm or 1/6 ft, in the unit the spacing is typed in.
std::string SpacingTooSmall(const char* spacing, bool imperial)
{
    // The name is inserted twice, as the input at issue and as the subject of the rule. The limits
    // are close but not equal, since 1/6 ft is 5.08 cm: a spacing of 0.0505 m passes the metric
    // limit but not the Imperial one. The check has to use the figure of the unit shown.
    return std::string("The input of ") + spacing + " exceeds the limits:\n" + spacing + " should be greater than  " +
           (imperial ? "0.167 ft.\n\n" : "0.05 m.\n\n") + "Please correct.";
}
} // namespace

void CPolicing::SetError302() { Put(SpacingTooSmall("D-max", Imperial()), "Error No.302"); }

// 302 and 305 bound D-max and D-min one at a time; this one relates them to each other. By the
// wording, equal values do not pass.
void CPolicing::SetError304()
{
    Put("D-min should be smaller than D-max.\n\n"
        "Please correct.",
        "Error No.304");
}

void CPolicing::SetError305() { Put(SpacingTooSmall("D-min", Imperial()), "Error No.305"); }

void CPolicing::SetError306()
{
    Put("D1 should be greater than zero.\n\n"
        "Please correct.",
        "Error No.306");
}

void CPolicing::SetError308()
{
    Put("D-max should be smaller than the wall's height.\n\n"
        "Please correct.",
        "Error No.308");
}

// Number 316 carries two different texts, this one for the layer count and the next for the layer
// spacing, so the number alone does not tell which check failed.
void CPolicing::SetError316LayerCount()
{
    Put("Number of reinforcement layers should not be smaller than 1.\n\n"
        "Please correct.",
        "Error No.316");
}

// By the wording a spacing equal to the wall height is still accepted. The height must be passed
// in the unit that Imperial() reports, as it is only labelled here.
void CPolicing::SetError316LayerSpacing(double wallHeight)
{
    Put("Spacing between layers cannot be larger than height of wall.\n"
        "( Height of wall = " +
            AtMost(wallHeight, 2) + (Imperial() ? "ft. )\n\n" : "m. )\n\n") + "Please correct.",
        "Error No.316");
}

void CPolicing::SetError319()
{
    Put("The input values do not correspond to the given wall geometry.  That "
        "is, part of the base of the footing is in the air (located to the "
        "left of the top of the wall.\n\n"
        "Please correct.",
        "Error No.319");
}

// Four whole sentences are kept because both the figure and the spelling of the unit vary:
// Imperial() picks the figure, then Caret() the exponent. The limits are rounded separately; 10
// lb/ft^3 is about 1.57 kN/m^3.
void CPolicing::SetError320(double /*unitWeight: not shown*/)
{
    std::string text;
    if (Imperial())
        text = Caret() ? "Gamma of soil should not be less than 10 lb/ft^3.\n"
                       : "Gamma of soil should not be less than 10 lb/ft ³.\n";
    else
        text = Caret() ? "Gamma of soil should not be less than 1.5 kN/m^3.\n"
                       : "Gamma of soil should not be less than 1.5 kN/m ³.\n";
    Put(text + "Please correct.", "Error No.320");
}

// Upper partner of 320, built the same way. 190 lb/ft^3 is about 29.8 kN/m^3, against a metric
// limit of 30, so the check must use the figure of the unit on display.
void CPolicing::SetError321(double /*unitWeight: not shown*/)
{
    std::string text;
    if (Imperial())
        text = Caret() ? "Gamma of soil should not be greater than 190 lb/ft^3.\n"
                       : "Gamma of soil should not be greater than 190 lb/ft ³.\n";
    else
        text = Caret() ? "Gamma of soil should not be greater than 30 kN/m^3.\n"
                       : "Gamma of soil should not be greater than 30 kN/m ³.\n";
    Put(text + "Please correct.", "Error No.321");
}

// Zero is accepted, as a soil without cohesion has it; only values below zero belong here. 323
// treats Phi the same way.
void CPolicing::SetError322()
{
    Put("Cohesion should not be negative.\n\n"
        "Please correct.",
        "Error No.322");
}

void CPolicing::SetError323()
{
    Put("Phi should not be negative.\n\n"
        "Please correct.",
        "Error No.323");
}

void CPolicing::SetError324()
{
    Put("Shear strength values must be specified.\n\n"
        "Please correct.",
        "Error No.324");
}

void CPolicing::SetError325()
{
    Put("For numerical reasons, the retained soil must be bounded by the "
        "natural soil on the right-hand side.  To achieve it you may, for "
        "example, increase the 'Y' coordinate of point #11."
        "Please correct.",
        "Error No.325");
}

void CPolicing::SetError326()
{
    Put("X coordinate of toe should be greater than 0.0.\n\n"
        "Please correct.",
        "Error No.326");
}

void CPolicing::SetError327()
{
    Put("The maximum relevant vertical distance, MV, is too small for "
        "the wall to show completely within its boundaries.  For the "
        "data used by Compound/Global stability analysis it is important "
        "that MV and MH will be increased to embrace the whole structure.",
        "Error No.327");
}
