// The numbered messages whose text is fixed (no value, no variant): each
// shows its whole text, word for word, in either unit system and either
// notation of exponents.

#include "messages/CPolicing.h"

#include "state/Codes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using D = CPolicing&;

// One row of the table below. It is a plain aggregate filled by position, so the order of the
// three members is the order in which each row is written. The first and last members have the
// same type, so swapping them would still compile and would then compare messages against method
// names.
struct FixedText {
    // Used only in the failure trace and never to find the method, so it has to be kept in step
    // with the lambda beside it by hand. The text alone would not tell rows apart: SetError237 and
    // SetError254 expect the same words.
    const char* op;
    // A plain function pointer is enough because the lambdas in the table capture nothing and so
    // convert to it. A row that needs a captured value would not fit this member. The dialog comes
    // in by reference, so what the setter writes is still there for the caller to read afterwards.
    void (*call)(CPolicing&);
    // The expected words, with blanks, line breaks, spelling and punctuation all counting. It may
    // hold kOpen once, at the place where one or two line breaks are accepted. Since kOpen is a
    // macro for a literal, the compiler joins it to its neighbours, and its escape is read before
    // the joining, so the letters that follow cannot become part of it. The marker is not a zero
    // byte, so it survives the later conversion to std::string.
    const char* text;
};

// Where other parts of the program quote a text as its sentence "then"
// "Please correct.", the break between the two is ours: kOpen marks it.
#define kOpen "\x01"

// The texts keep the pieces apart where one ends and the next begins,
// blanks included.
const FixedText kFixed[] = {
    {"SetError110", [](D d) { d.SetError110(); },
     "Click on numeral (left edge of table) to choose the substituting data."},
    {"SetError111", [](D d) { d.SetError111(); },
     "Factor of safety should be greater than or equal to 1.0.\n\n"
     "Please correct."},
    {"SetError114", [](D d) { d.SetError114(); },
     "Width of facing elements, Wu, cannot be ZERO.\n"
     "Please correct."},
    {"SetError120", [](D d) { d.SetError120(); },
     "If the maximum tensile force line (i.e., the slip surface) "
     "intersects the spread footing of the bridge deck, this line "
     "is modified to the back edge of the foundation slab (see "
     "Demo 82, page 153 + Figure 45).  Hence, all reinforcement layers "
     "should extend to, at least, the back edge of the slab.  That is, "
     "the abutment is directly supported on the reinforced soil.\n\nPlease "
     "specify uniform length of reinforcement."},
    {"SetError121", [](D d) { d.SetError121(); },
     "Loads should not be negative.\n"
     "Please correct."},
    {"SetError122", [](D d) { d.SetError122(); },
     "Traffic surcharge should not be negative.\n "
     "Please correct."},
    {"SetError123", [](D d) { d.SetError123(); },
     "Load factor on Traffic surcharge should be larger than 1.0.\n "
     "Please correct."},
    {"SetError124", [](D d) { d.SetError124(); },
     "Pullout resistance factor should be larger than 1.0.\n "
     "Please correct."},
    {"SetError125", [](D d) { d.SetError125(); },
     "Resistance factors for tensile strength or for connection\n"
     "should be larger than 0.1.\n"
     "Please correct."},
    {"SetError129", [](D d) { d.SetError129(); },
     "If the maximum tensile force line (i.e., the slip surface) "
     "intersects the spread footing of the bridge deck, this line "
     "is modified to the back edge of the foundation slab (see "
     "Demo 82, page 153 + Figure 45).  Hence, all reinforcement layers "
     "should extend to, at least, the back edge of the slab.  That is, "
     "the abutment is directly supported on the reinforced soil.\n\nPlease "
     "modify length of reinforcement accordingly."},
    {"SetError130", [](D d) { d.SetError130(); },
     "Both Phi-equivalent and C-equivalent were specified as zero.  Such "
     "a situation implies the foundation \"soil\" is, de facto, water and "
     "therefore, a wall cannot be erected over it.\n\nPlease correct data."},
    {"SetError144", [](D d) { d.SetError144(); },
     "'Strength and spacing' data was left unchecked." kOpen
     "Please correct."},
    {"SetError146", [](D d) { d.SetError146(); },
     "Variable 'Z' could not be smaller than 0.0." kOpen
     "Please correct."},
    {"SetError150FStarMax", [](D d) { d.SetError150FStarMax(); },
     "F* should not exceed the value of 2.0.\n\n"
     "Please correct."},
    {"SetError150UserFStar", [](D d) { d.SetError150UserFStar(); },
     "Input value for the User Specified Experimental Value for F* should not exceed above 1000 or below 0.1.\n"
     "Please correct."},
    {"SetError168", [](D d) { d.SetError168(); },
     "Reinforcement layers should not have negative values.\n"
     "Please correct."},
    {"SetError170", [](D d) { d.SetError170(); },
     "User specified experimental values of F* would perform only for AASHTO 2017-2020 and Stiffness Method 2020, and in Analysis Mode.\n"
     "Please, go to MODIFY INPUT DATA,\nclick on REINFORCEMENT,\nclick on IP and approve the F* values shown."},
    {"SetError182", [](D d) { d.SetError182(); },
     "NCMA procedure cannot run with metallic reinforcements.\n"
     "Only AASHTO procedure can run using metallic reinforcements."},
    {"SetError184", [](D d) { d.SetError184(); },
     "NCMA procedure cannot run in Design Mode.\n"
     "Only AASHTO procedure can run in the Design Mode."},
    {"SetError188", [](D d) { d.SetError188(); },
     "NCMA procedure cannot run with metallic reinforcements."},
    {"SetError189", [](D d) { d.SetError189(); },
     "Option of "
     "Horizontal Loads"
     " is not available in NCMA mode."},
    {"SetError190", [](D d) { d.SetError190(); },
     "Option of "
     "Point Load"
     " is not available in NCMA mode."},
    {"SetError195", [](D d) { d.SetError195(); },
     "Delta (for internal stability ka), in NCMA is taken as 2/3 of Phi-reinforced, "
     "must be greater than batter of the wall, Omega.\nKOLV set Delta=Omega."},
    {"SetError196", [](D d) { d.SetError196(); },
     "Delta (for exteranl stability k), in NCMA is taken as the minimum of "
     "Phi-reinforced/Phi-retained, must be greater than batter of the wall, Omega.\n"
     "KOLV set Delta=Omega."},
    {"SetError197", [](D d) { d.SetError197(); },
     "Option of "
     "Complex Structures"
     " is not available in NCMA mode."},
    {"SetError198", [](D d) { d.SetError198(); },
     "Option of "
     "Strip Loads"
     " is not available in NCMA mode."},
    {"SetError199", [](D d) { d.SetError199(); },
     "Option of "
     "Isolated Loads"
     " is not available in NCMA mode."},
    {"SetError207", [](D d) { d.SetError207(); },
     "The M-O wedge is not available for back-to-back.  If applicable use "
     "Simple Geometry for analysis using the M-O wedge option."},
    {"SetError231", [](D d) { d.SetError231(); },
     "Height of bottom metal strip from pad should be positive." kOpen
     "Please correct."},
    {"SetError236", [](D d) { d.SetError236(); },
     "Strength reduction factor should be smaller than 1.00.\n\n"
     "Please correct."},
    {"SetError237", [](D d) { d.SetError237(); },
     "Strength reduction factor should be greater than 0.05.\n\n"
     "Please correct."},
    {"SetError250", [](D d) { d.SetError250(); },
     "Gross width of reinfocement should be smaller than  Sh (horizontal spacing)." kOpen
     "Please correct."},
    {"SetError254", [](D d) { d.SetError254(); },
     "Strength reduction factor should be greater than 0.05.\n\n"
     "Please correct."},
    {"SetError255", [](D d) { d.SetError255(); },
     "Strength reduction factor should be smaller than 1.00.\n\n"
     "Plesae correct."},
    {"SetError258", [](D d) { d.SetError258(); },
     "Gross width of reinfocement should be smaller than  Sh-min." kOpen
     "Please correct."},
    {"SetError261", [](D d) { d.SetError261(); },
     "Maximum allowable HORIZONTAL spacing between reinforcement layers "
     "should be larger than minimum allowable horizontal spacing." kOpen
     "Please correct."},
    {"SetError263", [](D d) { d.SetError263(); },
     "Cu should not be smaller than 1.0." kOpen
     "Please correct."},
    {"SetError290", [](D d) { d.SetError290(); },
     "\n "
     "NCMA procedure cannot run in Design Mode.\n"
     "Only AASHTO procedure can run in the Design Mode."},
    {"SetError304", [](D d) { d.SetError304(); },
     "D-min should be smaller than D-max." kOpen
     "Please correct."},
    {"SetError306", [](D d) { d.SetError306(); },
     "D1 should be greater than zero." kOpen
     "Please correct."},
    {"SetError308", [](D d) { d.SetError308(); },
     "D-max should be smaller than the wall's height." kOpen
     "Please correct."},
    {"SetError316LayerCount", [](D d) { d.SetError316LayerCount(); },
     "Number of reinforcement layers should not be smaller than 1." kOpen
     "Please correct."},
    {"SetError319", [](D d) { d.SetError319(); },
     "The input values do not correspond to the given wall geometry.  That "
     "is, part of the base of the footing is in the air (located to the "
     "left of the top of the wall.\n\n"
     "Please correct."},
    {"SetError322", [](D d) { d.SetError322(); },
     "Cohesion should not be negative.\n\n"
     "Please correct."},
    {"SetError323", [](D d) { d.SetError323(); },
     "Phi should not be negative.\n\n"
     "Please correct."},
    {"SetError324", [](D d) { d.SetError324(); },
     "Shear strength values must be specified.\n\n"
     "Please correct."},
    {"SetError325", [](D d) { d.SetError325(); },
     "For numerical reasons, the retained soil must be bounded by the "
     "natural soil on the right-hand side.  To achieve it you may, for "
     "example, increase the 'Y' coordinate of point #11."
     "Please correct."},
    {"SetError326", [](D d) { d.SetError326(); },
     "X coordinate of toe should be greater than 0.0.\n\n"
     "Please correct."},
    {"SetError327", [](D d) { d.SetError327(); },
     "The maximum relevant vertical distance, MV, is too small for "
     "the wall to show completely within its boundaries.  For the "
     "data used by Compound/Global stability analysis it is important "
     "that MV and MH will be increased to embrace the whole structure."},
    {"SetError400", [](D d) { d.SetError400(); },
     "Backslope rise, S2, should be larger than embedment depth, E1.\n"
     "Please correct."},
    {"SetError401", [](D d) { d.SetError401(); },
     "Batter angle should not be larger than 20° nor smaller than zero."
     "Please correct."},
    {"SetError402", [](D d) { d.SetError402(); },
     "Angle betta should not be larger than 34° nor smaller than zero.\n"
     "Please correct."},
    {"SetError403", [](D d) { d.SetError403(); },
     "Backrise should not be smaller than zero.\n"
     "Please correct."},
    {"SetError404", [](D d) { d.SetError404(); },
     "Offset should not be negative.\n"
     "Please correct."},
    {"SetError407", [](D d) { d.SetError407(); },
     "Depth should be greater than zero.\n\n"
     "Please correct."},
    {"SetError408", [](D d) { d.SetError408(); },
     "The input value of the distance should be greater than zero.\n\n"
     "Please correct."},
    {"SetError409", [](D d) { d.SetError409(); },
     "The input value of the width should be greater than zero.\n\n"
     "Please correct."},
    {"SetError410", [](D d) { d.SetError410(); },
     "The input value of the load should be positive.\n\n"
     "Please correct."},
    {"SetError411", [](D d) { d.SetError411(); },
     "\n "
     "The abutment height should be at least 0.1 m"},
    {"SetError412", [](D d) { d.SetError412(); },
     "\n "
     "The abutment height should be at least 0.3 ft."},
    {"SetError413", [](D d) { d.SetError413(); },
     "\n "
     "The distance Bf should be at least 0.10 m"},
    {"SetError414", [](D d) { d.SetError414(); },
     "\n "
     "The distance Bf should be at least 0.3 ft."},
    {"SetError415", [](D d) { d.SetError415(); },
     "\n "
     "The distance Cf should be at least 0.15 m."},
    {"SetError416", [](D d) { d.SetError416(); },
     "\n "
     "The distance Cf should be at least 0.5 ft"},
    {"SetError417", [](D d) { d.SetError417(); },
     "\n "
     "The height of side abutment footing, t, should be greater than zero."},
    {"SetError418", [](D d) { d.SetError418(); },
     "\n "
     "The Width of top abutment footing, b, should be greater than zero."},
    {"SetError419", [](D d) { d.SetError419(); },
     "\n "
     "The height of bridge bearings, fh, should be greater than zero."},
    {"SetError420", [](D d) { d.SetError420(); },
     "\n "
     "The width of bridge bearings, fw, should be greater than zero."},
    {"SetError421", [](D d) { d.SetError421(); },
     "\n "
     "The height of the vertical loads from wall crest should not be zero.\n"
     "(i.e., 't'+'fh' accumulated should be greater than zero)"},
    {"SetError422", [](D d) { d.SetError422(); },
     "The distance of the vertical loads, which are placed in "
     "the middle of the bearing plate, from the back of wall should "
     "be greater than 1.0 m."},
    {"SetError423", [](D d) { d.SetError423(); },
     "The distance of the vertical loads, which are placed in "
     "the middle of the bearing plate, from the back of wall should "
     "be greater than 3.3 ft."},
    {"SetError424", [](D d) { d.SetError424(); },
     "The horizontal dimension of bridge bearings plate, fw, "
     "exceeds distance from back of wall, bf+cf."},
    {"SetError425", [](D d) { d.SetError425(); },
     "Distributed surcharge should be positive or zero.\n"
     "Please correct."},
    {"SetError426", [](D d) { d.SetError426(); },
     "Input of unreasonable factor:\n"
     "All factors have an arbitrary minimum of 0.1.\n"
     "Please correct."},
    {"SetError426SeismicSurcharge", [](D d) { d.SetError426SeismicSurcharge(); },
     "Input of unreasonable factor:\n"
     "The load factors for live and dead load surcharge under seismic conditions have an arbitrary maximum of 99.\n"
     "Please correct."},
    {"SetError541", [](D d) { d.SetError541(); },
     "DIMENSION CONFLICT:\n\n "
     "Reinforcement length should be longer than zero.\n"
     "Please correct."},
    {"SetError542", [](D d) { d.SetError542(); },
     "DIMENSION CONFLICT:\n\n"
     "Reinforcement length is RESTRICTED to maximum of  L=WtW/2.\n"
     "Please correct."},
    {"SetError543", [](D d) { d.SetError543(); },
     "DIMENSION CONFLICT:\n\n "
     "Since the problem is symetrical, "
     "Horizontal-load #1"
     " distance should be shorter than half the distance between walls.\n"
     "Please correct."},
    {"SetError544", [](D d) { d.SetError544(); },
     "DIMENSION CONFLICT:\n\n "
     "Since the problem is symetrical, "
     "Horizontal-load #2"
     " distance should be shorter than half the distance between walls.\n"
     "Please correct."},
    {"SetError545", [](D d) { d.SetError545(); },
     "DIMENSION CONFLICT:\n\n "
     "Since the problem is symetrical, "
     "Point-load"
     " distance should be shorter than half the distance between walls.\n"
     "Please correct."},
    {"SetError546", [](D d) { d.SetError546(); },
     "DIMENSION CONFLICT:\n\n "
     "Since the problem is symetrical, "
     "Isolated-load #1"
     " distance should be shorter than half the distance between walls.\n"
     "Please correct."},
    {"SetError547", [](D d) { d.SetError547(); },
     "DIMENSION CONFLICT:\n\n "
     "Since the problem is symetrical, "
     "Isolated-load #2"
     " distance should be shorter than half the distance between walls.\n"
     "Please correct."},
    {"SetError548", [](D d) { d.SetError548(); },
     "DIMENSION CONFLICT:\n\n "
     "Since the problem is symetrical, "
     "Isolated-load #3"
     " distance should be shorter than half the distance between walls.\n"
     "Please correct."},
    {"SetError549", [](D d) { d.SetError549(); },
     "DIMENSION CONFLICT:\n\n "
     "Since the problem is symetrical, "
     "Strip-load #1"
     " distance should be shorter than half the distance between walls.\n"
     "Please correct."},
    {"SetError550", [](D d) { d.SetError550(); },
     "DIMENSION CONFLICT:\n\n "
     "Since the problem is symetrical, "
     "Strip-load #2"
     " distance should be shorter than half the distance between walls.\n"
     "Please correct."},
    {"SetError551", [](D d) { d.SetError551(); },
     "DIMENSION CONFLICT:\n\n "
     "Since the problem is symetrical, "
     "Strip-load #3"
     " distance should be shorter than half the distance between walls.\n"
     "Please correct."},
    {"SetError613NcmaMetal", [](D d) { d.SetError613NcmaMetal(); },
     "NCMA procedure cannot run with metallic reinforcements.\n"
     "Only AASHTO procedure can run using metallic reinforcements."},
    {"SetError614", [](D d) { d.SetError614(); },
     "Option for reinforcement that is not extending beyond the internal "
     "failure plane (i.e., L< La) is not available in NCMA mode.\n"
     "Note: L is measured from front end of blocks in NCMA whereas it is measured "
     "from the rear end in AASHTO."},
    {"SetError669", [](D d) { d.SetError669(); },
     "Backrise should not be smaller than zero.\n"
     "Please correct."},
    {"SetError671", [](D d) { d.SetError671(); },
     "Distributed load should not be negative.\n"
     " Please correct."},
    {"SetError672", [](D d) { d.SetError672(); },
     "When backrise, S, is set to zero, Beta must be set to zero too.\n "
     "Please correct."},
    {"SetError673", [](D d) { d.SetError673(); },
     "HEIGHT PROBLEM:\n"
     "Height of any zone should be less than the wall's height.\n"
     "Please correct."},
    {"SetError674", [](D d) { d.SetError674(); },
     "HEIGHT PROBLEM:\n"
     "Height of any zone should be less than the one above it, and larger than lower zone.\n"
     "Please correct."},
    {"SetError675", [](D d) { d.SetError675(); },
     "WIDTH PROBLEM:\n"
     "Width of any zone should be greater than one under it, and less than zone's width above it.\n"
     "Please correct."},
    {"SetError676", [](D d) { d.SetError676(); },
     "Number of clusters sould be 1, 2 or 3.\n"
     "Values should not exceed 3 nor be smaller than 1.\n"
     "Please correct."},
    {"SetError679", [](D d) { d.SetError679(); },
     "The specified height of the zone exceeded the limits:\n"
     "Height should be less than wall's height, and greater than lower zone.\n"
     "Please correct."},
    {"SetError680", [](D d) { d.SetError680(); },
     "The specified height of the zone exceeded the limits:\n"
     "Height should be less than height of zone above, and greater than lower zone.\n"
     "Please correct."},
    {"SetError681", [](D d) { d.SetError681(); },
     "The specified width of the zone does not qualify:\n"
     "Width of zone should be less than zone's width above it.\n"
     "Please correct."},
    {"SetError913", [](D d) { d.SetError913(); },
     "Data is missing in one or both tables.\n"
     "Please click on 'Cancle' or input data at least in one point/each table."},
    {"SetError915", [](D d) { d.SetError915(); },
     "Calculating traffic impact on less than 2 layers of reinforcement cannot be performed.\n"
     "Please uncheck this request."},
    {"SetError931", [](D d) { d.SetError931(); },
     "F* values are limited between 0.1 and 1.0.\n"
     "Please correct."},
    {"SetError932", [](D d) { d.SetError932(); },
     "\nF* values are limited between 0.1 and 1.5.\n"
     "Please correct."},
    {"SetError933", [](D d) { d.SetError933(); },
     "\nF* values are limited between 0.1 and 10.0.\n"
     "Please correct."},
    {"SetError934", [](D d) { d.SetError934(); },
     "Since You choose NOT to conduct seismiciity. Please check the \"V\" checkmark at top of this window.\nLike in the figure below.\n\n"
     "Please correct."},
    {"SetError1091", [](D d) { d.SetError1091(); },
     "Calculation of Ka following Coulomb's method is not\npermissible in LRFD.\n"
     "Please change to 'Ka calculation following AASHTO'"},
    {"SetError1201", [](D d) { d.SetError1201(); },
     "X1 should be smaller than X2.\n\n"
     "Please correct."},
    {"SetError1202", [](D d) { d.SetError1202(); },
     "Y1 should be smaller than Y2.\n\n"
     "Please correct."},
    {"SetNoteN0001", [](D d) { d.SetNoteN0001(); },
     "If live load (LL) is relevant to internal stability, then it should increase Tmax "
     "while not affecting pullout resistance.  This option to ignore the impact of LL "
     "should be carefully considered."},
    {"SetNote126", [](D d) { d.SetNote126(); },
     "\nThe full layer length, L, resists pullout due to impact load."},
    {"SetNote127", [](D d) { d.SetNote127(); },
     "Singular CDR constraint for seismic pullout cannot be imposed consistently "
     "since Tmd for each layer is independent on [Le-i/sum(Le-i)] thus making it "
     "mathematically impossible to impose the same CDR=constant for all layers.  "
     "However, this option is available when requiring uniform lengths of reinforcement."},
    {"SetNote180", [](D d) { d.SetNote180(); },
     "Design based on RIV-ORIR is restricted to the Simplified AASHTO method extended to accommodate the impact of fines – see FHWA-HIN-21-021.\n\n"
     "Please be aware."},
    {"SetStatement222", [](D d) { d.SetStatement222(); },
     "Use simple geometry with specification of variable length of geogrids"},
    {"SetConflict914", [](D d) { d.SetConflict914(); },
     "The specifications in AASHTO 2007-2010(LRFD), do not apply to complex MSE walls systems except for "
     "Bridge Abutment.  AASHTO 2007-2010 recommends that design of these structures should follow AASHTO 2002. "
     "AASHTO 98 is similar (but not identical) to AASHTO 2002.  Per AASHTO 2007-2010, compound stability "
     "evaluation is required for these structures."},
    {"SetWarning917", [](D d) { d.SetWarning917(); },
     "The specified slope in front of the wall is greater than the internal angle "
     "of friction of the equivalent foundation soil.  This may cause a stability "
     "problem or excessive reduction in bearing capacity."},
    {"SetNoteN1110", [](D d) { d.SetNoteN1110(); },
     "NOTE:   EH  is applied to the resultant of static lateral earth pressure acting on the reinforced "
     "mass.  Surcharge loadings may have different load factors and are specified separately."},
    {"SetNoteN1120", [](D d) { d.SetNoteN1120(); },
     "To represent live (traffic) load, AASHTO recommends using surcharge load "
     "equivalent to 2 feet (0.6 m) of soil.  AASHTO LRFD recommends using a load "
     "factor of 1.75 on this equivalent surcharge (i.e., in effect using 3.5 feet of soil).  "
     "For some cases the user may wish to reconsider whether the load factor is "
     "realistic."},
    {"SetNote1121", [](D d) { d.SetNote1121(); },
     "\n\nNo reference to 'combined static / seismic' is given in Table 11.5.6-1."},
    {"SetNoteN1122", [](D d) { d.SetNoteN1122(); },
     "\n\nNo reference to 'combined static / seismic' is given in Table 11.5.6-1"},
    {"SetNote1123", [](D d) { d.SetNote1123(); },
     "\n\nNo reference to 'combined static / seismic' is given in Table 11.5.6-1"},
    {"SetNote1125", [](D d) { d.SetNote1125(); },
     "Print for Design Mode is not available for AASHTO 2017-2020 and Stiffness Method 2020.  To print "
     "results, switch to Analysis Mode, run, and then return to Program Manager."},
    {"SetNote1126", [](D d) { d.SetNote1126(); },
     "The computational process in Design Mode, where L is not a priori known, is complex. "
     "KOLV does not allow in Design Mode for Coherent Gravity.\n"
     "TIP: You may switch to Simplified Method and run to get an approximate dimension of "
     "reinforced mass, then switch to Analysis Mode and change to Coherent Gravity. "
     "Run KOLV and check external and internal stability.  If needed, you may refine the dimensions at this stage."},
    {"SetNoteN1130", [](D d) { d.SetNoteN1130(); },
     "NOTE:   AASHTO uses seismic load factor of 1.0 on P_AE and P_IR."},
    {"SetNote2014", [](D d) { d.SetNote2014(); },
     "This option, for vehicular impact load, was added for FHWA-NHI-10-024 analysis in Analysis Mode and for\n"
     "Simple Geometry only."},
    {"SetNote4002", [](D d) { d.SetNote4002(); },
     "\nGuidance is lacking.\n\n"
     "CANNOT BE USED."},
    {"SetConflict4003", [](D d) { d.SetConflict4003(); },
     "'Hydrostatic water pressure EXISTS' in the 'Water' window and\n"
     "'\"Water table does not affect bearing capacity\"\n"
     "in the 'Soil Data' window.  Conflict.\n\n"
     "Please correct."},
};

// Builds the settings under which both tests show a message: two unit systems times three label
// variants gives six contexts, the three with UNITS_SI first. The list is built anew on each call
// and returned by value. The range-for loops that call it keep that returned vector alive until
// they end, so their references into it stay valid.
std::vector<PolicingContext> EveryUnitSystemAndNotation()
{
    // Filled in loop order, which is also the order in which the tests run through the contexts
    // and report failures.
    std::vector<PolicingContext> contexts;
    // The values are listed by hand, so a new unit system or label variant is not tested until it
    // is added here. One more unit system would raise the number of contexts from six to nine, one
    // more label variant from six to eight.
    for (int units : {UNITS_SI, UNITS_IMPERIAL})
        for (int labels : {UNIT_LABELS_UNREAD, UNIT_LABELS_WESTERN, UNIT_LABELS_ASIAN_PACIFIC}) {
            // Declared inside the inner loop, so each combination starts from a new object instead
            // of the one changed in the previous pass. Members not assigned below keep whatever
            // default construction gives them.
            PolicingContext c;
            // Varied because the texts in the table must come out the same in both systems. That
            // includes messages that name a unit themselves, such as SetError411 with 0.1 m and
            // SetError412 with 0.3 ft: each expects its own wording in all six contexts, with no
            // switch between the two.
            c.m_unitSystem = units;
            // UNIT_LABELS_UNREAD is run beside the Western and Asian Pacific variants, so a
            // message also has to show its full text with that value set.
            c.m_unitLabelVariant = labels;
            // This and the two angles below are the same in all six contexts. The tests therefore
            // show that a text does not change with units or labels, but say nothing about whether
            // it would change with the reinforcement or the soil.
            c.m_reinforcementKind = REINF_METAL_STRIP;
            // The expected texts do not draw on this number. The 34° in the row for SetError402 is
            // written out in the table, so changing the angle here does not change what that row
            // expects.
            c.m_phiReinforced = 34.0;
            // Chosen apart from the reinforced value, 42 against 34, so the two angles are
            // distinguishable within one context.
            c.m_phiFoundation = 42.0;
            // Stores a copy, so the local object can go out of scope at the end of the pass.
            contexts.push_back(c);
        }
    return contexts;
}

// The whole text; at kOpen a line break or an empty line.
void ExpectText(const std::string& shown, const std::string& expected)
{
    // Looks for the first marker only. Should a text hold a second one, it would stay in the part
    // after the split and would have to appear in the dialog's message as that very character.
    const std::size_t open = expected.find(kOpen);
    // No marker means that nothing in the text is left open, so the comparison is exact.
    if (open == std::string::npos) {
        // Compares byte by byte and prints both strings when they differ. In SetError122 the blank
        // between the line break and "Please" must be there, and in SetError411 so must the line
        // break and blank at the start. Characters outside ASCII, such as the degree sign, match
        // only if the dialog's text is encoded the same way as this table.
        EXPECT_EQ(shown, expected);
        // Needed because the split below relies on a real position. With npos, the first part
        // would be the whole text, and npos + 1 wraps to 0, so the second part would be the whole
        // text again and the message would have to contain it twice.
        return;
    }
    // Cuts the marker out and keeps what stands on either side. For SetError263 the marker is at
    // position 34, so before is "Cu should not be smaller than 1.0." with 34 characters, and after
    // is "Please correct." with 15.
    const std::string before = expected.substr(0, open), after = expected.substr(open + 1);
    // True when the message starts with the first part and ends with the second. The length test
    // must come first: it keeps the two parts from overlapping, and it stops the subtraction in
    // the last test from wrapping below zero, which would make compare throw for a message that is
    // too short. Calling rfind with position 0 can match only at the very start, so it serves as a
    // "starts with" test.
    const bool framed = shown.size() >= before.size() + after.size() && shown.rfind(before, 0) == 0 &&
                        shown.compare(shown.size() - after.size(), after.size(), after) == 0;
    // Takes what is left between the two parts. The substr runs only when the frame matched, since
    // only then is the computed length known not to be negative. For SetError263, a message of 50
    // characters leaves 50 - 34 - 15 = 1 character here, and one of 51 leaves two.
    const std::string between = framed ? shown.substr(before.size(), shown.size() - before.size() - after.size()) : "";
    // Accepts exactly one or two line breaks. A blank, a line break followed by a blank, three
    // line breaks or nothing at all between the parts fails. The message is streamed out because
    // EXPECT_TRUE by itself would report only that the condition was false.
    EXPECT_TRUE(framed && (between == "\n" || between == "\n\n")) << shown;
}

// Runs each row of the table under each of the six contexts. The checks in ExpectText are
// non-fatal, so one wrong text does not hide the others: the loops go on and a single run lists
// all the mismatches. A new fixed message needs only a new row in the table.
TEST(FixedTextTest, EveryFixedMessageShowsItsWholeText)
{
    // Rows are taken by reference and independently of each other, so their order in the table
    // affects only the order of the reports.
    for (const FixedText& m : kFixed)
        for (const PolicingContext& context : EveryUnitSystemAndNotation()) {
            // ExpectText reports a failure at its own source line, which is the same for all rows,
            // so the trace adds the method and the two settings that were varied. It lasts until
            // the end of this pass of the inner loop and therefore has to be set before the call
            // and the check.
            SCOPED_TRACE(testing::Message() << m.op << ", units " << context.m_unitSystem << ", labels "
                                            << context.m_unitLabelVariant);
            // A new dialog for each call, so a setter that leaves the message alone cannot pass on
            // text left over from the row or context before it.
            CPolicing dlg(context);
            // The setter gets no text or value from here. What it shows can depend only on the
            // dialog built from this context, or on state outside the test.
            m.call(dlg);
            // The expected literal becomes a std::string for the length of this call. The message
            // is read straight after the setter, with no other call on the dialog in between.
            ExpectText(dlg.m_message, m.text);
        }
}

// Two texts end in words of our own (where to read further); the words
// around them are fixed.
TEST(FixedTextTest, TextsEndingInOurOwnPointerKeepTheirFixedWords)
{
    // The counterpart of FixedText for messages with a free part: the words before and after it
    // are held separately, and the part between them is checked only for being there. It is local
    // because no other test uses it.
    struct Framed {
        // Shown in the trace on failure, and like the name in FixedText not used to choose the
        // call.
        const char* op;
        void (*call)(CPolicing&);
        // Held as std::string, not as a literal pointer as in FixedText, because the checks below
        // need its length several times. It includes the blank before the free words, as in
        // "website at: ", so that blank is checked and does not count as part of them.
        std::string begins;
        // The fixed words after the free part, starting with the punctuation that closes it. For
        // SetNote4001 that is the full stop and two blanks before "Not all rules".
        std::string ends;
    };
    // These two messages stay out of kFixed because kOpen stands for line breaks only and could
    // not cover free words. If the free words change, nothing here has to change, as long as the
    // text around them stays the same.
    const Framed framed[] = {
        {"SetConflict921", [](D d) { d.SetConflict921(); },
         "The specifications in AASHTO LRFD, do not apply to complex MSE walls systems except for "
         "Bridge Abutment.  AASHTO refers to FHWA-NHI-024 as an option.  AASHTO 2020 recommends using the "
         "limit equilibrium framework as in FHWA-HIF-17-004 (2016).  Note that this framework has been fully ",
         ""},
        {"SetNote4001", [](D d) { d.SetNote4001(); },
         "FHWA-NHI-10-024/025 was published in 2009. It is accessible by using Help or can "
         "be downloaded from FHWA\u2019s website at: ",
         ".  Not all rules have been implemented in KOLV.  Some rules have been modified to be more generic.  "
         "Please check carefully the calculations outcome versus the NHI manuals."},
    };
    // Uses the same six contexts as the first test, so two messages make twelve passes.
    for (const Framed& f : framed)
        for (const PolicingContext& context : EveryUnitSystemAndNotation()) {
            // Names only the method, not the units or labels. To learn which context failed, add
            // them as the first test does.
            SCOPED_TRACE(f.op);
            // As in the first test, a new dialog for each pass, so the message read below comes
            // from this pass alone.
            CPolicing dlg(context);
            f.call(dlg);
            // A reference into the dialog, not a copy. It is valid because the dialog lives until
            // the end of the pass, and it must be read after the call above to show that call's
            // text.
            const std::string& text = dlg.m_message;
            // Position 0 again limits rfind to the start of the text. This check does not stop the
            // test, so a wrong beginning is reported and the end is still examined. The unsigned
            // 0u matches the unsigned result of rfind and avoids a comparison of mixed signs.
            EXPECT_EQ(text.rfind(f.begins, 0), 0u) << text;
            // Fatal, unlike its neighbours, because the next line subtracts the length of the
            // ending from that of the text. On a shorter text the subtraction would wrap to a huge
            // position and substr would throw. A failure here leaves the whole test at once, so
            // later contexts and messages are not run.
            ASSERT_GE(text.size(), f.begins.size() + f.ends.size());
            // Cuts off as many characters as the ending has and compares them exactly. For a text
            // of 300 characters and an ending of 200, it compares from position 100 on.
            EXPECT_EQ(text.substr(text.size() - f.ends.size()), f.ends) << text;
            // Strictly greater, where the length check above also allows equality. A message made
            // of just the two fixed parts joined together would pass all the checks before this
            // one, and this line rejects it. One extra character is enough to pass, since what the
            // free words say is not examined.
            EXPECT_GT(text.size(), f.begins.size() + f.ends.size()) << "the words of our own are missing";
        }
}

} // namespace
