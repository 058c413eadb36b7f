// Message catalogue: errors 102 to 199 (reinforcement and facing choices,
// loads, unit weights, layer data, NCMA restrictions).

#include "messages/CPolicing.h"
#include "messages/PolicingText.h"

#include "state/Codes.h"

#include <cmath>

using namespace policing;

namespace {

// The button of the reinforcement kind in the 'REINFORCEMENT' window, for
// 103 and 193; nothing for a kind not chosen.
std::string KindButton(int kind, const char* ending)
{
    // The pointer stays null until a case assigns a label; the default case leaves the function,
    // so the std::string built from it below never receives null, which its constructor does not
    // accept.
    const char* button = nullptr;
    switch (kind) {
    case REINF_GEOGRID: button = "'Geogrid'"; break;
    case REINF_GEOTEXTILE: button = "'Geotextile'"; break;
    case REINF_METAL_MAT: button = "'Metal Mats'"; break;
    case REINF_METAL_STRIP: button = "'Metal Strips'"; break;
    // Returning here drops the ending together with the button, since both ending texts only make
    // sense after a button name.
    default: return {};
    }
    // The caller's sentence stops at "Click on ", so this part begins with the quoted label. For
    // REINF_GEOGRID it starts "'Geogrid' button in the 'REINFORCEMENT' window", and the ending
    // closes the sentence.
    return std::string(button) + " button in the 'REINFORCEMENT' window" + ending;
}

// Unit-weight limits 131 to 143: "Gamma of <soil> should not be <relation>
// than <limit> <unit>." The caller picks the SI or the Imperial message.
std::string GammaLimit(const char* soil, const char* relation, const char* limit, bool imperialUnit,
                       bool caret, bool request)
{
    // The unit follows the argument and not the object's own unit system, because each message
    // number belongs to one system. With imperialUnit false and caret true the result is "kN/m^3".
    std::string unit = imperialUnit ? (caret ? "lb/ft^3" : "lb/ft ³") : (caret ? "kN/m^3" : "kN/m ³");
    // The first literal is wrapped in std::string because two character pointers cannot be added.
    // "Retained soil", "less" and "1.5" in caret notation give "Gamma of Retained soil should not
    // be less than 1.5 kN/m^3." and a line break.
    std::string text = std::string("Gamma of ") + soil + " should not be " + relation + " than " + limit + " " +
                       unit + ".\n";
    // Without the request the text ends with the line break written above.
    if (request) text += "Please correct.";
    return text;
}

// Shared wording of 189, 190 and 197 to 199, so a change here alters all five. The option is
// placed mid-sentence as passed: "Point Load" gives "Option of Point Load is not available in NCMA
// mode."
std::string NcmaOptionNotAvailable(const char* option)
{
    return std::string("Option of ") + option + " is not available in NCMA mode.";
}

} // namespace

void CPolicing::SetError102()
{
    Put("No reinforcement material was specified.\n\n"
        "Please select Geogrid, Geotextile, Metal Mats or Metal Strips in the Program Manager.",
        "Error No.102");
}

// Differs from 193 only in the ending handed to KindButton: here the sentence runs on over a line
// break with "and please correct.", while 193 closes it with a full stop and makes the request a
// sentence of its own.
void CPolicing::SetError103()
{
    Put("'Strength and spacing' data was left unchecked.\nClick on " +
            KindButton(m_context.m_reinforcementKind, "\nand please correct."),
        "Error No.103");
}

// Prints the two counts that disagree, the one from the facing's connection table first and the
// one from the reinforcement data second. Nothing is compared here: the caller has found the
// difference, and the numbers are those the context took at construction.
void CPolicing::SetError104()
{
    // Every kind other than REINF_GEOGRID gets the geotextile wording, so the message fits
    // geosynthetic reinforcement only; 105 is its counterpart for metal.
    const bool geogrid = m_context.m_reinforcementKind == REINF_GEOGRID;
    std::string text = geogrid ? "There are conflicting values for the number of geogrids "
                               : "There are conflicting values for the number of geotextiles ";
    text += "to be used.  Check in \"Facia, ...= ";
    text += Counted(m_context.m_connTableLastType);
    text += geogrid ? " \" and \"Geogrid, Uniform vertical spacing ...= "
                    : " \" and \"Geotextile, Uniform vertical spacing ...= ";
    text += Counted(m_context.m_geoLastType);
    text += " \"";
    Put(text, "Error No.104");
}

// Works as 104 does, but from the metal connection count and the metal type count.
void CPolicing::SetError105()
{
    // Only REINF_METAL_MAT selects the mat wording; any other kind is worded as strips.
    const bool mats = m_context.m_reinforcementKind == REINF_METAL_MAT;
    std::string text = mats ? "There are conflicting values for the number of Metal Mats "
                            : "There are conflicting values for the number of Metal strips ";
    text += "to be used.  Check in \"Facia, ...= ";
    text += Counted(m_context.m_metalConnLastType);
    text += mats ? " \" and \"Metal Mat, Uniform vertical spacing ...= "
                 : " \" and \"Metal strip, Uniform vertical spacing ...= ";
    text += Counted(m_context.m_metalLastType);
    text += " \"";
    Put(text, "Error No.105");
}

// Only the number from "Facia" is printed. The other side is fixed in the words as "a single
// type", so the caller must raise this only when the reinforcement data holds exactly one type;
// otherwise 104 gives both counts.
void CPolicing::SetError106()
{
    const bool geogrid = m_context.m_reinforcementKind == REINF_GEOGRID;
    std::string text = geogrid ? "In the 'specified GEOGRIDS', a single type was "
                               : "In the 'specified GEOTEXTILES', a single type was ";
    text += "specified.  In \"Facia\" ";
    text += Counted(m_context.m_connTableLastType);
    text += geogrid ? " Geogrids were specified." : " Geotextiles were specified.";
    Put(text, "Error No.106");
}

// The metal form of 106, under the same condition of a single type in the reinforcement data. It
// says "metal types" and so needs no choice between mats and strips.
void CPolicing::SetError107()
{
    Put("In the specified METALS, a single type was "
        "specified.  In \"Facia\" " +
            Counted(m_context.m_metalConnLastType) + " metal types were specified.",
        "Error No.107");
}

// The same conflict as 104, for user defined reinforcement: it reads the two fields ending in Anl.
// 171 shows the split between the two sets, taking the plain field in MODE_DESIGN and the Anl
// field in any other mode.
void CPolicing::SetError108()
{
    const bool geogrid = m_context.m_reinforcementKind == REINF_GEOGRID;
    std::string text = geogrid ? "There are conflicting values for the number of geogrids "
                               : "There are conflicting values for the number of geotextiles ";
    text += "specified.  Check in \"Facia, ...= ";
    text += Counted(m_context.m_connTableLastTypeAnl);
    text += geogrid ? " \" and \"Geogrid, User defined geogrids...= "
                    : " \" and \"Geotextile, User defined geotextiles...= ";
    text += Counted(m_context.m_geoLastTypeAnl);
    text += " \"";
    Put(text, "Error No.108");
}

void CPolicing::SetError109()
{
    Put("No facing type was specified.\n\n"
        "Please select the facing in the Program Manager.",
        "Error No.109");
}

void CPolicing::SetError110()
{
    Put("Click on numeral (left edge of table) to choose the substituting data.",
        "Error No.110");
}

void CPolicing::SetError111()
{
    Put("Factor of safety should be greater than or equal to 1.0.\n\n"
        "Please correct.",
        "Error No.111");
}

// The metal counterpart of 108, again from the fields ending in Anl. Reading the plain fields here
// would print the counts that 105 reports.
void CPolicing::SetError112()
{
    const bool mats = m_context.m_reinforcementKind == REINF_METAL_MAT;
    std::string text = mats ? "There are conflicting values for the number of metal mats/grid types "
                            : "There are conflicting values for the number of metal strip types ";
    text += "specified.  Check in \"Facia, ...= ";
    text += Counted(m_context.m_metalConnLastTypeAnl);
    text += mats ? " \" and \"Metal Mats, User defined metal mats...= "
                 : " \" and \"Metal Strip, User defined metal strips...= ";
    text += Counted(m_context.m_metalLastTypeAnl);
    text += " \"";
    Put(text, "Error No.112");
}

// Describes the way through 'Modify Input Data' instead of naming a button by kind, so unlike 103
// it reads nothing from the context and reads the same for any reinforcement.
void CPolicing::SetError113()
{
    Put("'Strength and spacing' data was left unchecked.\n"
        "Click on 'Modify Input Data' and then on the 'REINFORCEMENT' button\n"
        "and please correct.",
        "Error No.113");
}

void CPolicing::SetError114()
{
    Put("Width of facing elements, Wu, cannot be ZERO.\n"
        "Please correct.",
        "Error No.114");
}

// Builds a heading by reinforcement kind and then one line for each option left open. The options
// come from the context, as they stood when the object was constructed; 145 takes them as
// arguments instead.
void CPolicing::SetError115()
{
    std::string text = "Some items were left unchecked: ";
    switch (m_context.m_reinforcementKind) {
    case REINF_GEOGRID: text += "In the Reinforcement window when clicking for GEOGRID:\n"; break;
    case REINF_GEOTEXTILE: text += "In the Reinforcement window when clicking for GEOTEXTILE:\n"; break;
    case REINF_METAL_MAT: text += "In the Reinforcement window when clicking for METAL MATS:\n"; break;
    // Any kind not listed above, including none chosen, is worded as metal strip.
    default: text += "In the Reinforcement window when clicking for METAL STRIP:\n"; break;
    }
    // The value -1 marks an option nobody has chosen. The two tests are independent, so both lines
    // can appear; if neither option is -1, the message consists of the heading alone.
    if (m_context.m_lengthOption == -1) text += "The \"Length to be calculated\" was left unchecked.\n";
    if (m_context.m_spacingOption == -1) text += "The \"Strength and specified data\" was left unchecked.\n";
    Put(text, "Error No.115");
}

void CPolicing::SetError116()
{
    Put("Some reinforcement layers extend above the crest of the wall.\n\n"
        "Please correct.",
        "Error No.116");
}

void CPolicing::SetError117()
{
    Put("The Coherent Gravity method cannot run with an allowable stress design (ASD) method.\n\n"
        "Please select the Simplified method or an LRFD method.",
        "Error No.117");
}

namespace {
// Common explanation of 120 and 129. It ends in "Please " with a trailing space, so each user must
// append a phrase that starts with a verb and closes the sentence.
const char* const kAbutmentSlipSurface =
    "If the maximum tensile force line (i.e., the slip surface) "
    "intersects the spread footing of the bridge deck, this line "
    "is modified to the back edge of the foundation slab (see "
    "Demo 82, page 153 + Figure 45).  Hence, all reinforcement layers "
    "should extend to, at least, the back edge of the slab.  That is, "
    "the abutment is directly supported on the reinforced soil.\n\nPlease ";
}

// Asks for one uniform length, where 129 asks for the length to be modified, after the same
// explanation. The std::string around the constant is needed because a pointer and a literal
// cannot be joined with a plus sign.
void CPolicing::SetError120()
{
    Put(std::string(kAbutmentSlipSurface) + "specify uniform length of reinforcement.", "Error No.120");
}

void CPolicing::SetError121()
{
    Put("Loads should not be negative.\n"
        "Please correct.",
        "Error No.121");
}

void CPolicing::SetError122()
{
    Put("Traffic surcharge should not be negative.\n "
        "Please correct.",
        "Error No.122");
}

void CPolicing::SetError123()
{
    Put("Load factor on Traffic surcharge should be larger than 1.0.\n "
        "Please correct.",
        "Error No.123");
}

void CPolicing::SetError124()
{
    Put("Pullout resistance factor should be larger than 1.0.\n "
        "Please correct.",
        "Error No.124");
}

void CPolicing::SetError125()
{
    Put("Resistance factors for tensile strength or for connection\n"
        "should be larger than 0.1.\n"
        "Please correct.",
        "Error No.125");
}

void CPolicing::SetError129()
{
    Put(std::string(kAbutmentSlipSurface) + "modify length of reinforcement accordingly.", "Error No.129");
}

void CPolicing::SetError130()
{
    Put("Both Phi-equivalent and C-equivalent were specified as zero.  Such "
        "a situation implies the foundation \"soil\" is, de facto, water and "
        "therefore, a wall cannot be erected over it.\n\nPlease correct data.",
        "Error No.130");
}

void CPolicing::SetError131() { Put(GammaLimit("Reinforced soil", "less", "1.5", false, Caret(), true), "Error No.131"); }
void CPolicing::SetError132() { Put(GammaLimit("Reinforced soil", "less", "10", true, Caret(), true), "Error No.132"); }
// The one gamma message that passes false for the request, so it ends after the limit and its line
// break.
void CPolicing::SetError133() { Put(GammaLimit("Reinforced soil", "greater", "100", false, Caret(), false), "Error No.133"); }
void CPolicing::SetError134() { Put(GammaLimit("Reinforced soil", "greater", "635", true, Caret(), true), "Error No.134"); }
void CPolicing::SetError135() { Put(GammaLimit("Retained soil", "less", "1.5", false, Caret(), true), "Error No.135"); }
void CPolicing::SetError136() { Put(GammaLimit("Retained soil", "less", "10", true, Caret(), true), "Error No.136"); }
void CPolicing::SetError137() { Put(GammaLimit("Retained soil", "greater", "100", false, Caret(), true), "Error No.137"); }
void CPolicing::SetError138() { Put(GammaLimit("Retained soil", "greater", "635", true, Caret(), true), "Error No.138"); }

// Unlike the messages around it, this one looks at the object's unit system itself, so one number
// serves both systems and the caller has no choice to make. It gives the lower and upper limit
// together, and they must stay equal to those in the single-limit messages.
void CPolicing::SetError139()
{
    std::string text;
    if (Imperial())
        text = Caret() ? "Gamma equivalent should not exceed the values of 10 to 635 lb/ft^3\n"
                       : "Gamma equivalent should not exceed the values of 10 to 635 lb/ft ³\n";
    else
        text = Caret() ? "Gamma equivalent should not exceed the values of 1.5 to 100 kN/m^3\n"
                       : "Gamma equivalent should not exceed the values of 1.5 to 100 kN/m ³\n";
    Put(text + "Please correct.", "Error No.139");
}

// 140 to 143 follow the same order of four as 131 to 134, for the soil above the reinforcement.
// The soil name has a small first letter because it stands inside the sentence.
void CPolicing::SetError140() { Put(GammaLimit("soil above reinforcement", "less", "1.5", false, Caret(), true), "Error No.140"); }
void CPolicing::SetError141() { Put(GammaLimit("soil above reinforcement", "less", "10", true, Caret(), true), "Error No.141"); }
void CPolicing::SetError142() { Put(GammaLimit("soil above reinforcement", "greater", "100", false, Caret(), true), "Error No.142"); }
void CPolicing::SetError143() { Put(GammaLimit("soil above reinforcement", "greater", "635", true, Caret(), true), "Error No.143"); }

void CPolicing::SetError144()
{
    Put("'Strength and spacing' data was left unchecked.\n"
        "Please correct.",
        "Error No.144");
}

// Takes the two options as arguments, so a window can report its own current choices even where
// they differ from those the context read at construction. As in 115, -1 means not chosen, and
// both lines can appear.
void CPolicing::SetError145(int lengthOption, int spacingOption)
{
    std::string text = "Some items were left unchecked in this window :\n";
    if (lengthOption == -1) text += "The \"Length to be calculated\" was left unchecked.\n";
    if (spacingOption == -1) text += "The \"Strength and specified data\" was left unchecked.\n";
    Put(text, "Error No.145");
}

// The lower end of the range of Z; 147 holds the upper end, and 148 the order of the two Z values
// of one type.
void CPolicing::SetError146()
{
    Put("Variable 'Z' could not be smaller than 0.0.\n\n"
        "Please correct.",
        "Error No.146");
}

// With 3.28084 ft to the metre, 6 m is 19.68504 ft. Rounded to the nearest hundredth this would
// read 19.69, a depth already beyond 6 m; AtMost keeps the printed limit at 19.68. The metric text
// needs no conversion and is written out whole.
void CPolicing::SetError147()
{
    // Under Imperial the depth is typed in feet: 6 m is given as a number of
    // feet the field takes.
    Put("Variable 'Z' could not be exceed " +
            (Imperial() ? AtMost(6.0 * m_lengthFactor, 2) + " ft.\n\n" : std::string("6.0 meters (19.7 ft).\n\n")) +
            "Please correct.",
        "Error No.147");
}

// The type number is printed as passed, with nothing added, so the caller gives it as the user
// counts types.
void CPolicing::SetError148(int type)
{
    Put("Second variable 'Z' should not be smaller than first variable 'Z'.\n"
        "(See Type #" +
            Int(type) +
            ").\n"
            "Please correct.",
        "Error No.148");
}

void CPolicing::SetError149()
{
    Put("Input angle should be smaller than phi of reinforced soil.\n "
        "(Phi reinforced soil = " +
            AtMost(m_context.m_phiReinforced, 1) + (Caret() ? " deg.)" : " °)") + "Please correct.",
        "Error No.149");
}

// Shares the label "Error No.150" with the message below, so the label alone does not tell which
// F* limit was broken; the text does.
void CPolicing::SetError150FStarMax()
{
    Put("F* should not exceed the value of 2.0.\n\n"
        "Please correct.",
        "Error No.150");
}

// States the range 0.1 to 1000 for user specified values, separate from the ceiling of 2.0 in the
// message above.
void CPolicing::SetError150UserFStar()
{
    Put("Input value for the User Specified Experimental Value for F* should not exceed above 1000 or below 0.1.\n"
        "Please correct.",
        "Error No.150");
}

// The value arrives as text and is inserted unchanged, so an input that is not a finite number can
// be shown just as the caller words it.
void CPolicing::SetError160(const std::string& field, const std::string& value)
{
    Put("The input gives " + field + " the value " + value + ".\n" +
            "KOLV computes only with finite numbers between -1e+15 and 1e+15, as a project file holds them.\n" +
            "Please correct.",
        "Error No.160");
}

// The elevation is printed as given and only the unit label follows the unit system, so the caller
// must pass a display length. Under Imperial, layer 3 at 4.5 reads as h = 4.50 ft; a value in
// metres would get the wrong label.
void CPolicing::SetError161(int layer, double elevation)
{
    Put("Reinforcement # " + Int(layer) + " is specified at the same elevation as another layer." +
            "\n(see  h = " + Fixed2(elevation) + (Imperial() ? " ft.)\n\n" : " m.)\n\n") +
            "Please remove one layer.",
        "Error No.161");
}

void CPolicing::SetError162(int layer)
{
    Put("Reinforcement # " + Int(layer) + ".\nThis layer was specified horizontal spacing ZERO." +
            ".\nImplying it does not exist.\n" + "Please correct.",
        "Error No.162");
}

void CPolicing::SetError163(int layer)
{
    Put("Reinforcement # " + Int(layer) + ".\nThis layer was specified length ZERO." +
            ".\nImplying it does not exist.\n" + "Please correct.",
        "Error No.163");
}

// Prints the layer and the type it asks for, but not how many types exist; 171 and 172 are the
// messages that give that count.
void CPolicing::SetError164(int layer, int type)
{
    Put("Reinforcement # " + Int(layer) + ".\nWas specified as type # " + Int(type) +
            "\nNumber of reinforcement types specified does not correspond to this value, implying this type does not exist.\n" +
            "Please correct.",
        "Error No.164");
}

// Takes the elevation in display units, as 161 does, and adds only the label.
void CPolicing::SetError165(int layer, double elevation)
{
    Put("Reinforcement # " + Int(layer) + ".\nWas specified at  h = " + Fixed2(elevation) +
            (Imperial() ? " ft.\n" : " m.\n") + "This  h  implies that this layer is embeded above the wall.\n" +
            "Please correct.",
        "Error No.165");
}

// Only the value 1 adds the sentence that NONE was specified; any other value leaves blank space
// in its place, and the request to correct follows in both cases.
void CPolicing::SetError166(int noneFlag)
{
    Put(std::string("There must be at least one layer of reinforcement.\n") +
            (noneFlag == 1 ? "NONE was specified.\n\n" : "\n\n") + "Please correct.",
        "Error No.166");
}

// Unlike 161 and 165 it converts the elevations itself, so passing display lengths would convert
// them twice under Imperial. In metres, a gap from 1.234 to 2.346 is shown as 1.23 to 2.35: the
// printed ends lie outside the gap, and a layer moved to either one stands on facing.
void CPolicing::SetError167(int layer, double lowerElevationM, double upperElevationM)
{
    // The elevations come in metres. Each is given on the side a layer may
    // stand: the lower not above itself, the upper not below.
    Put("Reinforcement layer #" + Int(layer) + " is placed at elevation where wall facing does not exist.\n" +
            "(There is no wall facing between elevations: " + AtMost(lowerElevationM * m_lengthFactor, 2) + " and " +
            AtLeast(upperElevationM * m_lengthFactor, 2) + (Imperial() ? "ft. )\n" : "m. )\n") + "Please correct.",
        "Error No.167");
}

// For a caller that has no particular layer to point at; the overload below adds the layer number
// and height under the same error number.
void CPolicing::SetError168()
{
    Put("Reinforcement layers should not have negative values.\n"
        "Please correct.",
        "Error No.168");
}

// The height must already be in display units. The two overloads repeat the sentence on negative
// values, so a change of wording belongs in both.
void CPolicing::SetError168(int layer, double elevation)
{
    Put("Reinforcement # " + Int(layer) + ".\nWas specified at  h = " + Fixed2(elevation) +
            (Imperial() ? " ft.\n" : " m.\n") + "Reinforcement layers should not have negative values.\n" +
            "Please correct.",
        "Error No.168");
}

// The bound is passed ready for printing while the factor 50 is fixed in the words, so both must
// change together. For a wall 6 m high the caller passes 300, and a length of 320 is then reported
// against 300 m.
void CPolicing::SetError169(int layer, double length, double bound)
{
    // The unit carries its own leading space because it is attached directly to both numbers.
    const char* unit = Imperial() ? " ft" : " m";
    // Testing for a finite number first keeps NaN and infinity from being printed as a length with
    // a unit; such a layer gets words in place of a number.
    const std::string given = std::isfinite(length) ? "length L = " + Fixed2(length) + unit
                                                    : std::string("a length that is not a finite number");
    // The bound goes through AtMost so that the printed figure is never longer than the length
    // really allowed.
    Put("Reinforcement # " + Int(layer) + ".\nThis layer was specified " + given + ".\n" +
            "No layer may be longer than 50 times the design height of the wall, " + AtMost(bound, 2) + unit + ".\n" +
            "Please correct.",
        "Error No.169");
}

void CPolicing::SetError170()
{
    Put("User specified experimental values of F* would perform only for AASHTO 2017-2020 and Stiffness Method 2020, and in Analysis Mode.\n"
        "Please, go to MODIFY INPUT DATA,\nclick on REINFORCEMENT,\nclick on IP and approve the F* values shown.",
        "Error No.170");
}

// Reports how many geosynthetic types exist when a layer refers to a higher one; 172 does the same
// for metal. The caller picks between the two, since the reinforcement kind is not looked at here.
void CPolicing::SetError171()
{
    // Design and the other modes keep separate counts. Taking the wrong one would print a number
    // that does not match the list the user is working with.
    const int count = m_context.m_mode == MODE_DESIGN ? m_context.m_geoLastType : m_context.m_geoLastTypeAnl;
    Put("Conflict in input of data:\n\n"
        "The number of types of reinforcements is :  \n" +
            Counted(count) +
            ".  But some reinforcements layers were assigned a value higher than that.\n"
            "Please correct.",
        "Error No.171");
}

void CPolicing::SetError172()
{
    const int count = m_context.m_mode == MODE_DESIGN ? m_context.m_metalLastType : m_context.m_metalLastTypeAnl;
    Put("Conflict in input of data:\n\n"
        "The number of types of reinforcement is :  \n" +
            Counted(count) +
            ".  But some reinforcements layers were assigned a value higher than that.\n"
            "Please correct.",
        "Error No.172");
}

void CPolicing::SetError173()
{
    Put("The number of reinforcement types exceeds the number of connection data sets "
        "specified in \"Facia\".\n\n"
        "Please correct.",
        "Error No.173");
}

// Together with 175 and 176 this states one chain for the water levels: zero, then the level in
// front, then the level inside, then the design height, each no higher than the next. Equal levels
// are within the wording.
void CPolicing::SetError174()
{
    Put("The water level inside the wall should not be above the design height of the wall.\n\n"
        "Please correct.",
        "Error No.174");
}

void CPolicing::SetError175()
{
    Put("A water level should not be negative.\n\n"
        "Please correct.",
        "Error No.175");
}

void CPolicing::SetError176()
{
    Put("The water level in front of the wall should not be above the water level inside the wall.\n\n"
        "Please correct.",
        "Error No.176");
}

void CPolicing::SetError177()
{
    Put("Metal strips cannot be used with a facing of Modular Blocks.\n\n"
        "Please select another facing.",
        "Error No.177");
}

void CPolicing::SetError178()
{
    Put("Metal mats/grids cannot be used with a facing of Modular Blocks.\n\n"
        "Please select another facing.",
        "Error No.178");
}

// NCMA demands the very facing that 177 and 178 refuse for metal strips and metal mats, so no
// facing satisfies both for a metallic reinforcement; 182 and 188 state that conflict directly.
void CPolicing::SetError179()
{
    Put("NCMA procedure requires a facing enabling frictional connection (Modular Blocks).\n"
        "Please select that facing.",
        "Error No.179");
}

void CPolicing::SetError181()
{
    Put("NCMA procedure cannot run for complex geometries.\n"
        "Only AASHTO procedure can run for complex structures.",
        "Error No.181");
}

// Opens with the same sentence as 188 but goes on to name the AASHTO procedure as the way out.
void CPolicing::SetError182()
{
    Put("NCMA procedure cannot run with metallic reinforcements.\n"
        "Only AASHTO procedure can run using metallic reinforcements.",
        "Error No.182");
}

void CPolicing::SetError183()
{
    Put("Stiffness Method 2020 can run only with flexible (geosynthetic) reinforcement.",
        "Error No.183");
}

void CPolicing::SetError184()
{
    Put("NCMA procedure cannot run in Design Mode.\n"
        "Only AASHTO procedure can run in the Design Mode.",
        "Error No.184");
}

void CPolicing::SetError186()
{
    Put("Stiffness Method 2020 cannot run for complex geometries.\n"
        "Please use Simple Geometry.",
        "Error No.186");
}

void CPolicing::SetError187()
{
    Put("NCMA procedure works only with a frictional connection.", "Error No.187");
}

void CPolicing::SetError188()
{
    Put("NCMA procedure cannot run with metallic reinforcements.", "Error No.188");
}

void CPolicing::SetError189() { Put(NcmaOptionNotAvailable("Horizontal Loads"), "Error No.189"); }
void CPolicing::SetError190() { Put(NcmaOptionNotAvailable("Point Load"), "Error No.190"); }

// Both angles come from the context, so the object must be constructed after the design state
// holds the DELTA being refused, or the text shows the earlier value.
void CPolicing::SetError191()
{
    // Read once so that both angles carry the same notation. Phi is never rounded up: 34.567 is
    // shown as 34.56, and a DELTA typed below the printed figure is also below the real one.
    const bool caret = Caret();
    Put("The input of DELTA exceeds the limits:\n\n"
        "DELTA ( = " +
            Fixed2(m_context.m_deltaFacing) +
            (caret ? " deg.) should be smaller than Phi of\n" : " ° ) should be smaller than Phi of\n") +
            "reinforced soil.( = " + AtMost(m_context.m_phiReinforced, 2) + (caret ? " deg.)" : " ° )"),
        "Error No.191");
}

void CPolicing::SetError192()
{
    Put("Calculation of Ka following Coulomb's method is not permissible with a wrap around facing.\n"
        "Please change to 'Ka calculation following AASHTO'",
        "Error No.192");
}

void CPolicing::SetError193()
{
    Put("'Strength and spacing' data was left unchecked.\nClick on " +
            KindButton(m_context.m_reinforcementKind, ".\nPlease correct."),
        "Error No.193");
}

void CPolicing::SetError194()
{
    Put("Soil strength reduction factor, RF, should not be smaller than 1.0.\n\n"
        "Please correct.",
        "Error No.194");
}

// The text says that Delta has been set to Omega, but this method only stores the words; the
// caller makes the assignment. By the rule quoted, a phi of 30 degrees gives a Delta of 20, so a
// batter of 22 leads to this message.
void CPolicing::SetError195()
{
    Put("Delta (for internal stability ka), in NCMA is taken as 2/3 of Phi-reinforced, "
        "must be greater than batter of the wall, Omega.\nKOLV set Delta=Omega.",
        "Error No.195");
}

// The external counterpart of 195, with the smaller of the two phi values as Delta: 34 and 30 give
// 30. Here too the change to Omega is the caller's work.
void CPolicing::SetError196()
{
    Put("Delta (for exteranl stability k), in NCMA is taken as the minimum of "
        "Phi-reinforced/Phi-retained, must be greater than batter of the wall, Omega.\n"
        "KOLV set Delta=Omega.",
        "Error No.196");
}

// Covers the same ground as 181 but only says that the option is unavailable, without pointing to
// the AASHTO procedure.
void CPolicing::SetError197() { Put(NcmaOptionNotAvailable("Complex Structures"), "Error No.197"); }
void CPolicing::SetError198() { Put(NcmaOptionNotAvailable("Strip Loads"), "Error No.198"); }
void CPolicing::SetError199() { Put(NcmaOptionNotAvailable("Isolated Loads"), "Error No.199"); }
