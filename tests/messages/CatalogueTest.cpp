// The message catalogue: every text as the user reads it, in SI and
// Imperial wording, superscript and caret notation, without a window.

#include "messages/CPolicing.h"

#include "state/Codes.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <functional>
#include <ostream>
#include <regex>
#include <string>

namespace {

// The base context of the table: SI units, superscript notation and five angles that all differ.
// Because no two angles are equal, a message that printed the wrong one would show a different
// number and fail its row. Imp, Caret and With start from this context, so a change of a value
// here reaches the expected texts of many rows.
PolicingContext Si()
{
    // Fields not set below keep the defaults of PolicingContext, and some rows rest on them. "193
    // no kind" expects no reinforcement kind, "115 geogrid, both unset" expects the length and
    // spacing options to read as unset, and "108 geotextile" expects both last type indices to be
    // 0, shown as a count of 1. Other defaults would change those texts.
    PolicingContext c;
    // The unit system selects wording as well as the unit. Error 147 reads "6.0 meters (19.7 ft)"
    // in SI but "19.68 ft." in Imperial, so the two forms need a row each.
    c.m_unitSystem = UNITS_SI;
    // This variant writes exponents and degrees as signs, "kN/m ³" and "34.0 °". A row of Error
    // 131 shows that UNIT_LABELS_UNREAD gives the same text, so only the Asian-Pacific variant
    // leads to the caret form.
    c.m_unitLabelVariant = UNIT_LABELS_WESTERN;
    // Printed with one decimal by Error 149 (34.0) and with two by Errors 191, 200 and 1093 and
    // Statement 224 (34.00), so this one value holds both formats in place. The row with phi 34.06
    // replaces it to show that 149 cuts the value down instead of rounding it to 34.1.
    c.m_phiReinforced = 34.0;
    // Printed as 30.00 by Error 1093 and Statement 224, next to the 34.00 of the reinforced soil.
    // The two must differ, or an exchange of the two soils in those messages would go unseen.
    c.m_phiRetained = 30.0;
    // Above the 40 degrees that Conflict 922 names as the limit of its tables, so the message
    // reads as it would for a real conflict: "Your input was 42.00°".
    c.m_phiFoundation = 42.0;
    // Larger than the 34 degrees of the reinforced soil, as Error 191 complains: DELTA 36.50
    // against 34.00. The setter is called directly, without the check that would normally lead to
    // it, so the context has to supply values that suit the sentence.
    c.m_deltaFacing = 36.5;
    // Shown as 35.25 by Statement 224. It differs from m_deltaFacing (36.5), so the statement
    // cannot take the delta of the facing for the external one without failing, and it lies above
    // both 34 and 30, the two angles it is compared with in the text.
    c.m_externalDelta = 35.25;
    return c;
}

PolicingContext Imp()
{
    // Starting from Si() keeps the angles and the superscript notation equal in both systems. A
    // difference between an SI row and its Imperial partner then comes from the unit system or
    // from the arguments of the call.
    PolicingContext c = Si();
    c.m_unitSystem = UNITS_IMPERIAL;
    return c;
}

// Switches a context to caret notation and leaves its unit system alone, so it can wrap Si(),
// Imp() or the result of With. It touches two things in the texts: "kN/m ³" becomes "kN/m^3", with
// the space gone too, and "34.0 °" becomes "34.0 deg.". A message without either sign, such as
// Error 239 in SI with its MPa, reads the same in both notations.
PolicingContext Caret(PolicingContext c)
{
    // c is a copy taken by value, so the context handed in by the caller keeps its own notation.
    c.m_unitLabelVariant = UNIT_LABELS_ASIAN_PACIFIC;
    return c;
}

// Returns a copy of a context with a few fields changed, which lets a row of the table state only
// what matters to it. The rows pass generic lambdas (auto& c); they are bound to PolicingContext&
// when they are stored in the std::function. An empty function would throw std::bad_function_call
// here, while the table is being built and before any test has started.
PolicingContext With(PolicingContext c, const std::function<void(PolicingContext&)>& change)
{
    // The change works on the local copy by reference. A lambda that took its parameter by value
    // would compile as well, but its assignments would be lost and the row would test the
    // unchanged context.
    change(c);
    return c;
}

// One row of the table: a context, one call on the dialog, and the label and text expected after
// it. The rows fill the fields by position, so the order of the members is part of the table's
// format; a new member belongs at the end, or all rows must be changed. The type must stay
// copyable, because ValuesIn copies the rows into its generator.
struct Case {
    // Serves as the text PrintTo shows and, through CaseName, as part of the test's name. By
    // custom it starts with the number of the message and then says which variant the row covers.
    // It need not be unique, since CaseName puts the row's index in front.
    const char* name;
    // Supplies what a message reads for itself and does not get as an argument. Type counts are
    // held as the index of the last type and shown one higher: in "104 geogrid" the indices 2 and
    // 0 read as 3 and 1. Errors 171 and 172 also choose between the DESIGN and ANALYSIS index by
    // the mode; with MODE_NONE, 172 takes the ANALYSIS one, so 3 reads as 4.
    PolicingContext context;
    // Calls one setter with the row's arguments. Whether a number is an index depends on the
    // message. The "data line" errors count from 0 and show one more, so SetError203(0) reads "#1"
    // and SetError208(9) reads "#10". Others print what they are given: SetError163(0) reads "# 0"
    // and SetError1205(0) reads "#0". A caller that mixed up the two kinds would point the user at
    // the wrong line.
    std::function<void(CPolicing&)> call;
    // The exact label, prefix included. It is compared with a std::string, so the characters are
    // compared and not the pointers.
    const char* label;
    // The complete text, line breaks and final punctuation included. Limits are shown so that the
    // user may type what he reads: an upper bound is cut, 58.396 to 58.39 in Error 911, and a
    // height to rise above goes up, 6.004 to 6.01 in Error 1203. Plain values are rounded to the
    // nearest, as 3.456 to 3.46 in Note 2010. A shared formatting helper must keep these three
    // behaviours apart.
    std::string text;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the same
// namespace as Case. Without it the library would fall back to a dump of the object's bytes,
// pointers included, which tells the reader of a failure nothing about the row.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

using D = CPolicing&;

// Every message with a value or a variant. Numbers passed in are in the
// display unit except for 167, whose elevations come in metres.
const Case kCases[] = {
    // ---- 102 to 199 ----
    {"103 geogrid", With(Si(), [](auto& c) { c.m_reinforcementKind = REINF_GEOGRID; }), [](D d) { d.SetError103(); },
     "Error No.103",
     "'Strength and spacing' data was left unchecked.\nClick on 'Geogrid' button in the 'REINFORCEMENT' window\nand please correct."},
    {"103 metal strip", With(Si(), [](auto& c) { c.m_reinforcementKind = REINF_METAL_STRIP; }), [](D d) { d.SetError103(); },
     "Error No.103",
     "'Strength and spacing' data was left unchecked.\nClick on 'Metal Strips' button in the 'REINFORCEMENT' window\nand please correct."},
    {"103 no kind", With(Si(), [](auto& c) { c.m_reinforcementKind = REINF_NONE; }), [](D d) { d.SetError103(); },
     "Error No.103", "'Strength and spacing' data was left unchecked.\nClick on "},
    {"193 geotextile", With(Si(), [](auto& c) { c.m_reinforcementKind = REINF_GEOTEXTILE; }), [](D d) { d.SetError193(); },
     "Error No.193",
     "'Strength and spacing' data was left unchecked.\nClick on 'Geotextile' button in the 'REINFORCEMENT' window.\nPlease correct."},
    {"193 metal mats", With(Si(), [](auto& c) { c.m_reinforcementKind = REINF_METAL_MAT; }), [](D d) { d.SetError193(); },
     "Error No.193",
     "'Strength and spacing' data was left unchecked.\nClick on 'Metal Mats' button in the 'REINFORCEMENT' window.\nPlease correct."},
    {"193 no kind", Si(), [](D d) { d.SetError193(); }, "Error No.193",
     "'Strength and spacing' data was left unchecked.\nClick on "},
    {"104 geogrid", With(Si(), [](auto& c) { c.m_reinforcementKind = REINF_GEOGRID; c.m_connTableLastType = 2; c.m_geoLastType = 0; }),
     [](D d) { d.SetError104(); }, "Error No.104",
     "There are conflicting values for the number of geogrids to be used.  Check in \"Facia, ...= 3 \" and \"Geogrid, Uniform vertical spacing ...= 1 \""},
    {"104 other kind", With(Si(), [](auto& c) { c.m_reinforcementKind = REINF_NONE; c.m_connTableLastType = 1; c.m_geoLastType = 4; }),
     [](D d) { d.SetError104(); }, "Error No.104",
     "There are conflicting values for the number of geotextiles to be used.  Check in \"Facia, ...= 2 \" and \"Geotextile, Uniform vertical spacing ...= 5 \""},
    {"105 mats", With(Si(), [](auto& c) { c.m_reinforcementKind = REINF_METAL_MAT; c.m_metalConnLastType = 1; c.m_metalLastType = 0; }),
     [](D d) { d.SetError105(); }, "Error No.105",
     "There are conflicting values for the number of Metal Mats to be used.  Check in \"Facia, ...= 2 \" and \"Metal Mat, Uniform vertical spacing ...= 1 \""},
    {"105 other kind", With(Si(), [](auto& c) { c.m_reinforcementKind = REINF_GEOGRID; c.m_metalConnLastType = 0; c.m_metalLastType = 2; }),
     [](D d) { d.SetError105(); }, "Error No.105",
     "There are conflicting values for the number of Metal strips to be used.  Check in \"Facia, ...= 1 \" and \"Metal strip, Uniform vertical spacing ...= 3 \""},
    {"106 geogrid", With(Si(), [](auto& c) { c.m_reinforcementKind = REINF_GEOGRID; c.m_connTableLastType = 2; }),
     [](D d) { d.SetError106(); }, "Error No.106",
     "In the 'specified GEOGRIDS', a single type was specified.  In \"Facia\" 3 Geogrids were specified."},
    {"106 geotextile", With(Si(), [](auto& c) { c.m_reinforcementKind = REINF_GEOTEXTILE; c.m_connTableLastType = 1; }),
     [](D d) { d.SetError106(); }, "Error No.106",
     "In the 'specified GEOTEXTILES', a single type was specified.  In \"Facia\" 2 Geotextiles were specified."},
    {"107", With(Si(), [](auto& c) { c.m_metalConnLastType = 3; }), [](D d) { d.SetError107(); }, "Error No.107",
     "In the specified METALS, a single type was specified.  In \"Facia\" 4 metal types were specified."},
    {"108 geogrid, ANALYSIS counts",
     With(Si(), [](auto& c) { c.m_reinforcementKind = REINF_GEOGRID; c.m_connTableLastType = 4; c.m_connTableLastTypeAnl = 1; c.m_geoLastTypeAnl = 2; }),
     [](D d) { d.SetError108(); }, "Error No.108",
     "There are conflicting values for the number of geogrids specified.  Check in \"Facia, ...= 2 \" and \"Geogrid, User defined geogrids...= 3 \""},
    {"108 geotextile", With(Si(), [](auto& c) { c.m_reinforcementKind = REINF_GEOTEXTILE; }), [](D d) { d.SetError108(); },
     "Error No.108",
     "There are conflicting values for the number of geotextiles specified.  Check in \"Facia, ...= 1 \" and \"Geotextile, User defined geotextiles...= 1 \""},
    {"112 mats", With(Si(), [](auto& c) { c.m_reinforcementKind = REINF_METAL_MAT; c.m_metalConnLastTypeAnl = 2; c.m_metalLastTypeAnl = 1; }),
     [](D d) { d.SetError112(); }, "Error No.112",
     "There are conflicting values for the number of metal mats/grid types specified.  Check in \"Facia, ...= 3 \" and \"Metal Mats, User defined metal mats...= 2 \""},
    {"112 strips", With(Si(), [](auto& c) { c.m_reinforcementKind = REINF_METAL_STRIP; }), [](D d) { d.SetError112(); },
     "Error No.112",
     "There are conflicting values for the number of metal strip types specified.  Check in \"Facia, ...= 1 \" and \"Metal Strip, User defined metal strips...= 1 \""},
    {"115 geogrid, both unset", With(Si(), [](auto& c) { c.m_reinforcementKind = REINF_GEOGRID; }), [](D d) { d.SetError115(); },
     "Error No.115",
     "Some items were left unchecked: In the Reinforcement window when clicking for GEOGRID:\n"
     "The \"Length to be calculated\" was left unchecked.\nThe \"Strength and specified data\" was left unchecked.\n"},
    {"115 mats, spacing unset", With(Si(), [](auto& c) { c.m_reinforcementKind = REINF_METAL_MAT; c.m_lengthOption = 0; }),
     [](D d) { d.SetError115(); }, "Error No.115",
     "Some items were left unchecked: In the Reinforcement window when clicking for METAL MATS:\n"
     "The \"Strength and specified data\" was left unchecked.\n"},
    {"115 no kind, both set", With(Si(), [](auto& c) { c.m_lengthOption = 1; c.m_spacingOption = 2; }),
     [](D d) { d.SetError115(); }, "Error No.115",
     "Some items were left unchecked: In the Reinforcement window when clicking for METAL STRIP:\n"},
    {"115 geotextile, length unset", With(Si(), [](auto& c) { c.m_reinforcementKind = REINF_GEOTEXTILE; c.m_spacingOption = 0; }),
     [](D d) { d.SetError115(); }, "Error No.115",
     "Some items were left unchecked: In the Reinforcement window when clicking for GEOTEXTILE:\n"
     "The \"Length to be calculated\" was left unchecked.\n"},
    {"131 superscript", Si(), [](D d) { d.SetError131(); }, "Error No.131",
     "Gamma of Reinforced soil should not be less than 1.5 kN/m ³.\nPlease correct."},
    {"131 unread notation is superscript", With(Si(), [](auto& c) { c.m_unitLabelVariant = UNIT_LABELS_UNREAD; }),
     [](D d) { d.SetError131(); }, "Error No.131",
     "Gamma of Reinforced soil should not be less than 1.5 kN/m ³.\nPlease correct."},
    {"131 caret", Caret(Si()), [](D d) { d.SetError131(); }, "Error No.131",
     "Gamma of Reinforced soil should not be less than 1.5 kN/m^3.\nPlease correct."},
    {"132 caret", Caret(Imp()), [](D d) { d.SetError132(); }, "Error No.132",
     "Gamma of Reinforced soil should not be less than 10 lb/ft^3.\nPlease correct."},
    {"133 has no request", Si(), [](D d) { d.SetError133(); }, "Error No.133",
     "Gamma of Reinforced soil should not be greater than 100 kN/m ³.\n"},
    {"134", Imp(), [](D d) { d.SetError134(); }, "Error No.134",
     "Gamma of Reinforced soil should not be greater than 635 lb/ft ³.\nPlease correct."},
    {"135", Si(), [](D d) { d.SetError135(); }, "Error No.135",
     "Gamma of Retained soil should not be less than 1.5 kN/m ³.\nPlease correct."},
    {"136", Imp(), [](D d) { d.SetError136(); }, "Error No.136",
     "Gamma of Retained soil should not be less than 10 lb/ft ³.\nPlease correct."},
    {"137 caret", Caret(Si()), [](D d) { d.SetError137(); }, "Error No.137",
     "Gamma of Retained soil should not be greater than 100 kN/m^3.\nPlease correct."},
    {"138", Imp(), [](D d) { d.SetError138(); }, "Error No.138",
     "Gamma of Retained soil should not be greater than 635 lb/ft ³.\nPlease correct."},
    {"140", Si(), [](D d) { d.SetError140(); }, "Error No.140",
     "Gamma of soil above reinforcement should not be less than 1.5 kN/m ³.\nPlease correct."},
    {"141 caret", Caret(Imp()), [](D d) { d.SetError141(); }, "Error No.141",
     "Gamma of soil above reinforcement should not be less than 10 lb/ft^3.\nPlease correct."},
    {"142", Si(), [](D d) { d.SetError142(); }, "Error No.142",
     "Gamma of soil above reinforcement should not be greater than 100 kN/m ³.\nPlease correct."},
    {"143", Imp(), [](D d) { d.SetError143(); }, "Error No.143",
     "Gamma of soil above reinforcement should not be greater than 635 lb/ft ³.\nPlease correct."},
    {"139 SI", Si(), [](D d) { d.SetError139(); }, "Error No.139",
     "Gamma equivalent should not exceed the values of 1.5 to 100 kN/m ³\nPlease correct."},
    {"139 SI caret", Caret(Si()), [](D d) { d.SetError139(); }, "Error No.139",
     "Gamma equivalent should not exceed the values of 1.5 to 100 kN/m^3\nPlease correct."},
    {"139 Imperial", Imp(), [](D d) { d.SetError139(); }, "Error No.139",
     "Gamma equivalent should not exceed the values of 10 to 635 lb/ft ³\nPlease correct."},
    {"139 Imperial caret", Caret(Imp()), [](D d) { d.SetError139(); }, "Error No.139",
     "Gamma equivalent should not exceed the values of 10 to 635 lb/ft^3\nPlease correct."},
    {"145 both unset", Si(), [](D d) { d.SetError145(-1, -1); }, "Error No.145",
     "Some items were left unchecked in this window :\nThe \"Length to be calculated\" was left unchecked.\n"
     "The \"Strength and specified data\" was left unchecked.\n"},
    {"145 spacing unset", Si(), [](D d) { d.SetError145(0, -1); }, "Error No.145",
     "Some items were left unchecked in this window :\nThe \"Strength and specified data\" was left unchecked.\n"},
    {"145 length unset", Si(), [](D d) { d.SetError145(-1, 1); }, "Error No.145",
     "Some items were left unchecked in this window :\nThe \"Length to be calculated\" was left unchecked.\n"},
    // Z is typed in m or ft: 6 m = 19.68504 ft, given as 19.68 (19.7 ft is
    // 6.0046 m, beyond the bound).
    {"147 SI", Si(), [](D d) { d.SetError147(); }, "Error No.147",
     "Variable 'Z' could not be exceed 6.0 meters (19.7 ft).\n\nPlease correct."},
    {"147 Imperial", Imp(), [](D d) { d.SetError147(); }, "Error No.147",
     "Variable 'Z' could not be exceed 19.68 ft.\n\nPlease correct."},
    {"148 type as passed", Si(), [](D d) { d.SetError148(3); }, "Error No.148",
     "Second variable 'Z' should not be smaller than first variable 'Z'.\n(See Type #3).\nPlease correct."},
    {"149 superscript", Si(), [](D d) { d.SetError149(); }, "Error No.149",
     "Input angle should be smaller than phi of reinforced soil.\n (Phi reinforced soil = 34.0 °)Please correct."},
    // phi 34.06: 34.1 would let rho 34.08 pass the message and fail the check.
    {"149 phi 34.06 shows 34.0", With(Si(), [](auto& c) { c.m_phiReinforced = 34.06; }), [](D d) { d.SetError149(); },
     "Error No.149", "Input angle should be smaller than phi of reinforced soil.\n (Phi reinforced soil = 34.0 °)Please correct."},
    {"149 caret", Caret(Si()), [](D d) { d.SetError149(); }, "Error No.149",
     "Input angle should be smaller than phi of reinforced soil.\n (Phi reinforced soil = 34.0 deg.)Please correct."},
    {"160", Si(), [](D d) { d.SetError160("m_deadSurcharge", "1e+308"); }, "Error No.160",
     "The input gives m_deadSurcharge the value 1e+308.\n"
     "KOLV computes only with finite numbers between -1e+15 and 1e+15, as a project file holds them.\n"
     "Please correct."},
    {"161 SI", Si(), [](D d) { d.SetError161(4, 1.5); }, "Error No.161",
     "Reinforcement # 4 is specified at the same elevation as another layer.\n(see  h = 1.50 m.)\n\nPlease remove one layer."},
    {"161 Imperial", Imp(), [](D d) { d.SetError161(4, 4.921); }, "Error No.161",
     "Reinforcement # 4 is specified at the same elevation as another layer.\n(see  h = 4.92 ft.)\n\nPlease remove one layer."},
    {"162", Si(), [](D d) { d.SetError162(7); }, "Error No.162",
     "Reinforcement # 7.\nThis layer was specified horizontal spacing ZERO..\nImplying it does not exist.\nPlease correct."},
    {"163", Si(), [](D d) { d.SetError163(0); }, "Error No.163",
     "Reinforcement # 0.\nThis layer was specified length ZERO..\nImplying it does not exist.\nPlease correct."},
    {"164", Si(), [](D d) { d.SetError164(2, 6); }, "Error No.164",
     "Reinforcement # 2.\nWas specified as type # 6\nNumber of reinforcement types specified does not correspond to this value, "
     "implying this type does not exist.\nPlease correct."},
    {"165 SI", Si(), [](D d) { d.SetError165(12, 6.004); }, "Error No.165",
     "Reinforcement # 12.\nWas specified at  h = 6.00 m.\nThis  h  implies that this layer is embeded above the wall.\nPlease correct."},
    {"165 Imperial", Imp(), [](D d) { d.SetError165(12, 19.7); }, "Error No.165",
     "Reinforcement # 12.\nWas specified at  h = 19.70 ft.\nThis  h  implies that this layer is embeded above the wall.\nPlease correct."},
    {"166 NONE", Si(), [](D d) { d.SetError166(1); }, "Error No.166",
     "There must be at least one layer of reinforcement.\nNONE was specified.\n\nPlease correct."},
    {"166 other flag", Si(), [](D d) { d.SetError166(0); }, "Error No.166",
     "There must be at least one layer of reinforcement.\n\n\nPlease correct."},
    {"169 SI", Si(), [](D d) { d.SetError169(3, 1000000.0, 300.0); }, "Error No.169",
     "Reinforcement # 3.\nThis layer was specified length L = 1000000.00 m.\n"
     "No layer may be longer than 50 times the design height of the wall, 300.00 m.\nPlease correct."},
    {"169 Imperial, not a number", Imp(), [](D d) { d.SetError169(1, std::nan(""), 984.25); }, "Error No.169",
     "Reinforcement # 1.\nThis layer was specified a length that is not a finite number.\n"
     "No layer may be longer than 50 times the design height of the wall, 984.25 ft.\nPlease correct."},
    {"167 SI keeps metres", Si(), [](D d) { d.SetError167(3, 3.0, 4.5); }, "Error No.167",
     "Reinforcement layer #3 is placed at elevation where wall facing does not exist.\n"
     "(There is no wall facing between elevations: 3.00 and 4.50m. )\nPlease correct."},
    // 3 m = 9.84252 ft and 4.5 m = 14.76378 ft: a layer may stand at 9.84 or
    // at 14.77 (14.76 is still without facing).
    {"167 Imperial converts metres to feet", Imp(), [](D d) { d.SetError167(3, 3.0, 4.5); }, "Error No.167",
     "Reinforcement layer #3 is placed at elevation where wall facing does not exist.\n"
     "(There is no wall facing between elevations: 9.84 and 14.77ft. )\nPlease correct."},
    {"167 Imperial 1 and 2 m", Imp(), [](D d) { d.SetError167(1, 1.0, 2.0); }, "Error No.167",
     "Reinforcement layer #1 is placed at elevation where wall facing does not exist.\n"
     "(There is no wall facing between elevations: 3.28 and 6.57ft. )\nPlease correct."},
    {"171 DESIGN count", With(Si(), [](auto& c) { c.m_mode = MODE_DESIGN; c.m_geoLastType = 2; c.m_geoLastTypeAnl = 4; }),
     [](D d) { d.SetError171(); }, "Error No.171",
     "Conflict in input of data:\n\nThe number of types of reinforcements is :  \n3.  But some reinforcements layers were "
     "assigned a value higher than that.\nPlease correct."},
    {"171 ANALYSIS count", With(Si(), [](auto& c) { c.m_mode = MODE_ANALYSIS; c.m_geoLastType = 2; c.m_geoLastTypeAnl = 4; }),
     [](D d) { d.SetError171(); }, "Error No.171",
     "Conflict in input of data:\n\nThe number of types of reinforcements is :  \n5.  But some reinforcements layers were "
     "assigned a value higher than that.\nPlease correct."},
    {"172 DESIGN count", With(Si(), [](auto& c) { c.m_mode = MODE_DESIGN; c.m_metalLastType = 1; c.m_metalLastTypeAnl = 3; }),
     [](D d) { d.SetError172(); }, "Error No.172",
     "Conflict in input of data:\n\nThe number of types of reinforcement is :  \n2.  But some reinforcements layers were "
     "assigned a value higher than that.\nPlease correct."},
    {"172 no mode counts as ANALYSIS", With(Si(), [](auto& c) { c.m_mode = MODE_NONE; c.m_metalLastType = 1; c.m_metalLastTypeAnl = 3; }),
     [](D d) { d.SetError172(); }, "Error No.172",
     "Conflict in input of data:\n\nThe number of types of reinforcement is :  \n4.  But some reinforcements layers were "
     "assigned a value higher than that.\nPlease correct."},
    {"191 superscript", Si(), [](D d) { d.SetError191(); }, "Error No.191",
     "The input of DELTA exceeds the limits:\n\nDELTA ( = 36.50 ° ) should be smaller than Phi of\nreinforced soil.( = 34.00 ° )"},
    {"191 caret", Caret(Si()), [](D d) { d.SetError191(); }, "Error No.191",
     "The input of DELTA exceeds the limits:\n\nDELTA ( = 36.50 deg.) should be smaller than Phi of\nreinforced soil.( = 34.00 deg.)"},

    // ---- 200 to 327 ----
    {"200 superscript", Si(), [](D d) { d.SetError200(); }, "Error No.200",
     "The input of DELTA exceeds the limits:\n\nDELTA should be smaller than Phi of reinforced soil.( = 34.00 ° )\nPlease correct."},
    {"200 caret", Caret(Si()), [](D d) { d.SetError200(); }, "Error No.200",
     "The input of DELTA exceeds the limits:\n\nDELTA should be smaller than Phi of reinforced soil.( = 34.00 deg.)\nPlease correct."},
    // Every height check that raises 201 lets the bound itself pass: "at least".
    {"201 SI", Si(), [](D d) { d.SetError201(); }, "Error No.201",
     "The input height exceeds the limits:\n Height should be at least 0.27432 m."},
    {"201 Imperial", Imp(), [](D d) { d.SetError201(); }, "Error No.201",
     "The input height exceeds the limits:\n Height should be at least 0.9 ft."},
    {"201 naming the wall, SI", Si(), [](D d) { d.SetError201Tier("H1"); }, "Error No.201",
     "The input height exceeds the limits:\n Height H1 should be at least 0.27432 m."},
    {"201 naming the wall, Imperial", Imp(), [](D d) { d.SetError201Tier("H2"); }, "Error No.201",
     "The input height exceeds the limits:\n Height H2 should be at least 0.9 ft."},
    {"202 superscript", Si(), [](D d) { d.SetError202(); }, "Error No.202",
     "The input batter angle exceeds the limits:\n\n Batter should be at least 0°, and at most 20°."},
    {"202 caret", Caret(Si()), [](D d) { d.SetError202(); }, "Error No.202",
     "The input batter angle exceeds the limits:\n\n Batter should be at least 0 deg., and at most 20 deg.."},
    {"203 index 0 is #1", Si(), [](D d) { d.SetError203(0); }, "Error No.203",
     "Tc-break for data line #1 should not be smaller nor equal zero.\nPlease correct."},
    {"204 zero angle: 45-degree sentence", Si(), [](D d) { d.SetError204(0.0); }, "Error No.204",
     "The input of angle Beta exceeds the limits:\n\n For arbitrary resons.  Beta should not exceed 45°."},
    {"204 caret", Caret(Si()), [](D d) { d.SetError204(50.0); }, "Error No.204",
     "The input of angle Beta exceeds the limits:\n\n For arbitrary resons.  Beta should not exceed 45 deg.."},
    {"204 negative angle", Si(), [](D d) { d.SetError204(-0.5); }, "Error No.204",
     "The input of angle Beta exceeds the limits:\n\n The angle Beta should be greater than 0°."},
    {"205 superscript", Si(), [](D d) { d.SetError205(-3.0); }, "Error No.205",
     "The angle Beta should be greater than or equal to 0.°"},
    {"205 caret", Caret(Si()), [](D d) { d.SetError205(-3.0); }, "Error No.205",
     "The angle Beta should be greater than or equal to 0 deg."},
    {"206 limit 33.698 shows 33.69", Si(), [](D d) { d.SetError206(33.698); }, "Error No.206",
     "The input of angle Beta exceeds the limits:\n\n For surficial stability, Beta should not exceed 33.69°\n "
     "when considering the value of Phi-retained."},
    // 33.6996 less 0.004 would round up to 33.70, which the check refuses.
    {"206 limit 33.6996 shows 33.69, not 33.70", Si(), [](D d) { d.SetError206(33.6996); }, "Error No.206",
     "The input of angle Beta exceeds the limits:\n\n For surficial stability, Beta should not exceed 33.69°\n "
     "when considering the value of Phi-retained."},
    {"206 limit 30 shows 30.00", Si(), [](D d) { d.SetError206(30.0); }, "Error No.206",
     "The input of angle Beta exceeds the limits:\n\n For surficial stability, Beta should not exceed 30.00°\n "
     "when considering the value of Phi-retained."},
    {"208", Si(), [](D d) { d.SetError208(9); }, "Error No.208",
     "Tconn@3/4\" for data line #10 should not be smaller nor equal zero.\nPlease correct."},
    {"209", Si(), [](D d) { d.SetError209(1); }, "Error No.209",
     "Tultconn. for data line #2 should not be smaller nor equal zero.\nPlease correct."},
    {"210", Si(), [](D d) { d.SetError210(0); }, "Error No.210",
     "Tc-pullout for data line #1 should not be smaller nor equal zero.\nPlease correct."},
    {"211", Si(), [](D d) { d.SetError211(2); }, "Error No.211",
     "Sigma for data line #3 should not be smaller nor equal zero.\nPlease correct."},
    {"212", Si(), [](D d) { d.SetError212(0); }, "Error No.212",
     "CRs for data line #1 should not be smaller nor equal zero.\nPlease correct."},
    {"213", Si(), [](D d) { d.SetError213(4); }, "Error No.213",
     "CRs for data line #5 should be smaller or equal to 1.0.\nPlease correct."},
    {"214", Si(), [](D d) { d.SetError214(0); }, "Error No.214",
     "CRu for data line #1 should not be smaller nor equal zero.\nPlease correct."},
    {"215", Si(), [](D d) { d.SetError215(0); }, "Error No.215",
     "CRu for data line #1 should be smaller or equal to 1.0.\nPlease correct."},
    {"216", Si(), [](D d) { d.SetError216(0); }, "Error No.216",
     "Weight for data line #1 should not be smaller nor equal zero.\nPlease correct."},
    {"217", Si(), [](D d) { d.SetError217(0); }, "Error No.217",
     "Vu for data line #1 should not be smaller nor equal zero.\nPlease correct."},
    {"218", Si(), [](D d) { d.SetError218(0); }, "Error No.218",
     "Vu' for data line #1 should not be smaller nor equal zero.\nPlease correct."},
    {"219", Si(), [](D d) { d.SetError219(0); }, "Error No.219",
     "CRult for data line #1 should not be smaller nor equal zero.\nPlease correct."},
    {"220", Si(), [](D d) { d.SetError220(0); }, "Error No.220",
     "CRult for data line #1 should be smaller or equal to 1.0.\nPlease correct."},
    {"223", Si(), [](D d) { d.SetError223(0); }, "Error No.223",
     "RFd, Strength reduction factor for durability, for data line #1 should not be smaller than 1.0.Please correct."},
    {"225", Si(), [](D d) { d.SetError225(1); }, "Error No.225",
     "RFid, Strength reduction factor for installation damage, for data line #2 should not be smaller than 1.0.Please correct."},
    {"226", Si(), [](D d) { d.SetError226(2); }, "Error No.226",
     "RFc, Strength reduction factor for creep, for data line #3 should not be smaller than 1.0.Please correct."},
    {"227", Si(), [](D d) { d.SetError227(0); }, "Error No.227",
     "RFd, in Facia: Strength reduction factor for durability, for data line #1 should not be smaller than 1.0.Please correct."},
    {"228", Si(), [](D d) { d.SetError228(0); }, "Error No.228",
     "RFc, in Facia: Strength reduction factor for creep, for data line #1 should not be smaller than 1.0.Please correct."},
    {"229", Si(), [](D d) { d.SetError229(0); }, "Error No.229",
     "T-ultimate for data line #1 should not be smaller nor equal zero.Please correct."},
    {"230", Si(), [](D d) { d.SetError230(0); }, "Error No.230",
     "CRu, in Facia, for data line #1 should be smaller than 1.0.Please correct."},
    {"232 SI", Si(), [](D d) { d.SetError232(6.0); }, "Error No.232",
     "Height of bottom metal strip from pad should be smaller\nthan height of wall.\n(Height of wall, Hd = 6.00 m.)\n\nPlease correc."},
    // Hd 19.685 ft: 19.7 would let D1 19.69 pass the message and fail the check.
    {"232 Imperial", Imp(), [](D d) { d.SetError232(19.685); }, "Error No.232",
     "Height of bottom metal strip from pad should be smaller\nthan height of wall.\n(Height of wall, Hd = 19.68 ft.)\n\nPlease correc."},
    {"235", Imp(), [](D d) { d.SetError235(20.0); }, "Error No.235",
     "Vertical spacing between reinforcement layers should be smaller\nthan  Hd/2.\n (Height of wall, Hd = 20.00 ft.)\n\nPlease correct."},
    {"248", Si(), [](D d) { d.SetError248(7.25); }, "Error No.248",
     "Horizontal spacing between reinforcement layers should be\nsmaller than  Hd.\n (Height of wall, Hd = 7.25 m.)\n\nPlease correct."},
    {"260", Si(), [](D d) { d.SetError260(5.0); }, "Error No.260",
     "Minimum allowable HORIZONTAL spacing between reinforcement layers should be smaller than  Hd/2.\n "
     "(Height of wall, Hd = 5.00 m.)\n\nPlease correct."},
    {"262", Imp(), [](D d) { d.SetError262(16.4); }, "Error No.262",
     "Maximum allowable HORIZONTAL spacing between reinforcement layers should be smaller than  Hd/2.\n "
     "(Height of wall, Hd = 16.40 ft.)\n\nPlease correct."},
    {"233 SI", Si(), [](D d) { d.SetError233(); }, "Error No.233",
     "Minimum allowable HORIZONTAL spacing between reinforcement layers should be larger than 0.1 m.\n\nPlease correct."},
    {"233 Imperial", Imp(), [](D d) { d.SetError233(); }, "Error No.233",
     "Minimum allowable HORIZONTAL spacing between reinforcement layers should be larger than 0.33 ft.\n\nPlease correct."},
    {"259 SI", Si(), [](D d) { d.SetError259(); }, "Error No.259",
     "Vertical spacing between reinforcement layers\nshould be larger than 0.1 m.\n\nPlease correct."},
    {"259 Imperial", Imp(), [](D d) { d.SetError259(); }, "Error No.259",
     "Vertical spacing between reinforcement layers\nshould be larger than 0.33 ft.\n\nPlease correct."},
    {"238 SI", Si(), [](D d) { d.SetError238(); }, "Error No.238",
     "Deisgn cross section area of reinforcement\nshould be greater than 10 mm ².\n\nPlease correct."},
    {"238 SI caret", Caret(Si()), [](D d) { d.SetError238(); }, "Error No.238",
     "Deisgn cross section area of reinforcement\nshould be greater than 10 mm^2.\n\nPlease correct."},
    {"238 Imperial", Imp(), [](D d) { d.SetError238(); }, "Error No.238",
     "Deisgn cross section area of reinforcement\nshould be greater than 0.0155 inch ².\n\nPlease correct."},
    {"238 Imperial caret", Caret(Imp()), [](D d) { d.SetError238(); }, "Error No.238",
     "Deisgn cross section area of reinforcement\nshould be greater than 0.0155 inch^2.\n\nPlease correct."},
    {"239 SI (no exponent)", Caret(Si()), [](D d) { d.SetError239(); }, "Error No.239",
     "Yielding strength of reinforcement should be greater than 100 MPa.\n\nPlease correct."},
    {"239 Imperial", Imp(), [](D d) { d.SetError239(); }, "Error No.239",
     "Yielding strength of reinforcement should be greater than 14.5032 kip/in ².\n\nPlease correct."},
    {"253 Imperial caret", Caret(Imp()), [](D d) { d.SetError253(); }, "Error No.253",
     "Yielding strength of reinforcement should be greater than 14.5032 kip/in^2.\n\nPlease correct."},
    {"240 SI", Si(), [](D d) { d.SetError240(); }, "Error No.240",
     "Gross width of reinfocement should be larger than 10 mm.\n\nPlease correct."},
    {"240 Imperial", Imp(), [](D d) { d.SetError240(); }, "Error No.240",
     "Gross width of reinfocement should be larger than 0.4 inch.\n\nPlease correct."},
    {"249 Imperial, short unit", Imp(), [](D d) { d.SetError249(); }, "Error No.249",
     "Gross width of reinfocement should be larger than 0.4 in.\n\nPlease correct."},
    {"241 SI", Si(), [](D d) { d.SetError241(0); }, "Error No.241",
     "Gross width of reinfocement, for data line #1, should be larger than 10 mm.\n\nPlease correct."},
    {"241 Imperial", Imp(), [](D d) { d.SetError241(3); }, "Error No.241",
     "Gross width of reinfocement, for data line #4, should be larger than 0.4 in.\n\nPlease correct."},
    {"242 SI", Si(), [](D d) { d.SetError242(0); }, "Error No.242",
     "Yielding strength of reinforcement, for data line #1, should be greater than 100 MPa.\n\nPlease correct."},
    {"242 Imperial", Imp(), [](D d) { d.SetError242(0); }, "Error No.242",
     "Yielding strength of reinforcement, for data line #1, should be greater than 14.5032 kip/in ².\n\nPlease correct."},
    {"242 Imperial caret", Caret(Imp()), [](D d) { d.SetError242(0); }, "Error No.242",
     "Yielding strength of reinforcement, for data line #1, should be greater than 14.5032 kip/in^2.\n\nPlease correct."},
    {"243", Si(), [](D d) { d.SetError243(1); }, "Error No.243",
     "Strength reduction factor, for data line #2, should be greater than 0.05.\n\nPlease correct."},
    {"244", Si(), [](D d) { d.SetError244(1); }, "Error No.244",
     "Strength reduction factor, for data line #2, should be smaller than 1.00.\n\nPlease correct."},
    {"245 SI", Si(), [](D d) { d.SetError245(0); }, "Error No.245",
     "Deisgn cross section area of reinforcement, for data line #1, should be greater than 10 mm ².\n\nPlease correct."},
    {"245 SI caret", Caret(Si()), [](D d) { d.SetError245(0); }, "Error No.245",
     "Deisgn cross section area of reinforcement, for data line #1, should be greater than 10 mm^2.\n\nPlease correct."},
    {"245 Imperial", Imp(), [](D d) { d.SetError245(0); }, "Error No.245",
     "Deisgn cross section area of reinforcement, for data line #1, should be greater than 0.0155 inch ².\n\nPlease correct."},
    {"246", Si(), [](D d) { d.SetError246(0); }, "Error No.246",
     "Strength reduction factor at connection, CRu, for data line #1, should not be smaller than 0.001.\n\nPlease correct."},
    {"247", Si(), [](D d) { d.SetError247(0); }, "Error No.247",
     "Strength reduction factor at connection, CRu, for data line #1, should be smaller than 1.00.\n\nPlease correct."},
    {"251 wrap-around in the ANALYSIS set",
     With(Si(), [](auto& c) { c.m_facingTypeAnl = FACING_WRAP_AROUND; c.m_facingType = FACING_MODULAR_BLOCKS; }),
     [](D d) { d.SetError251(); }, "Error No.251",
     "The facia type \"wrap around...\" cannot be used with Metal Strip or Metal Mats/grids.\n\nPlease correct."},
    {"251 no facing", With(Si(), [](auto& c) { c.m_facingTypeAnl = FACING_NONE; c.m_facingType = FACING_WRAP_AROUND; }),
     [](D d) { d.SetError251(); }, "Error No.251",
     "The facia type \"Facing enabling frictional connection...\" cannot be used with Metal Strip or Metal Mats/grids.\n\nPlease correct."},
    {"252 wrap-around in the DESIGN set",
     With(Si(), [](auto& c) { c.m_facingType = FACING_WRAP_AROUND; c.m_facingTypeAnl = FACING_NONE; }),
     [](D d) { d.SetError252(); }, "Error No.252",
     "The facia type \"wrap around...\" cannot be used with Metal Strip or Metal Mats/grids.\n\nPlease correct."},
    {"252 other facing", With(Si(), [](auto& c) { c.m_facingType = FACING_SEGMENTAL_PANELS; c.m_facingTypeAnl = FACING_WRAP_AROUND; }),
     [](D d) { d.SetError252(); }, "Error No.252",
     "The facia type \"Facing enabling frictional connection...\" cannot be used with Metal Strip or Metal Mats/grids.\n\nPlease correct."},
    {"256 SI", Si(), [](D d) { d.SetError256(); }, "Error No.256",
     "Thickness of transverse element, t, should not be smaller than 1 mm. or larger than 100 mm.\nPlesae correct."},
    {"256 Imperial", Imp(), [](D d) { d.SetError256(); }, "Error No.256",
     "Thickness of transverse element, t, should not be smaller than 0.039 in. or larger than 3.937 in.\nPlesae correct."},
    {"257 SI", Si(), [](D d) { d.SetError257(); }, "Error No.257",
     "Distance between transverse bars, St, should not be smaller than 50 mm. or larger than 1000 mm.\nPlesae correct."},
    {"257 Imperial", Imp(), [](D d) { d.SetError257(); }, "Error No.257",
     "Distance between transverse bars, St, should not be smaller than 1.97 in. or larger than 39.37 in.\nPlesae correct."},
    {"288 layer as passed", Si(), [](D d) { d.SetError288(0); }, "Error No.288",
     "\nShear strength parameters of soil layers must be specified \nin Terrain, before running Global Stability.\n"
     "See layer number 0."},
    // The spacings are typed in m or ft: 5 cm and 1/6 ft as such.
    {"302 SI", Si(), [](D d) { d.SetError302(); }, "Error No.302",
     "The input of D-max exceeds the limits:\nD-max should be greater than  0.05 m.\n\nPlease correct."},
    {"302 Imperial", Imp(), [](D d) { d.SetError302(); }, "Error No.302",
     "The input of D-max exceeds the limits:\nD-max should be greater than  0.167 ft.\n\nPlease correct."},
    {"305 SI", Si(), [](D d) { d.SetError305(); }, "Error No.305",
     "The input of D-min exceeds the limits:\nD-min should be greater than  0.05 m.\n\nPlease correct."},
    {"305 Imperial", Imp(), [](D d) { d.SetError305(); }, "Error No.305",
     "The input of D-min exceeds the limits:\nD-min should be greater than  0.167 ft.\n\nPlease correct."},
    {"316 spacing SI", Si(), [](D d) { d.SetError316LayerSpacing(6.0); }, "Error No.316",
     "Spacing between layers cannot be larger than height of wall.\n( Height of wall = 6.00m. )\n\nPlease correct."},
    {"316 spacing Imperial", Imp(), [](D d) { d.SetError316LayerSpacing(19.686); }, "Error No.316",
     "Spacing between layers cannot be larger than height of wall.\n( Height of wall = 19.68ft. )\n\nPlease correct."},
    {"320 SI whatever the weight", Si(), [](D d) { d.SetError320(99.0); }, "Error No.320",
     "Gamma of soil should not be less than 1.5 kN/m ³.\nPlease correct."},
    {"320 Imperial caret", Caret(Imp()), [](D d) { d.SetError320(1.0); }, "Error No.320",
     "Gamma of soil should not be less than 10 lb/ft^3.\nPlease correct."},
    {"321 SI caret", Caret(Si()), [](D d) { d.SetError321(1.0); }, "Error No.321",
     "Gamma of soil should not be greater than 30 kN/m^3.\nPlease correct."},
    {"321 Imperial", Imp(), [](D d) { d.SetError321(400.0); }, "Error No.321",
     "Gamma of soil should not be greater than 190 lb/ft ³.\nPlease correct."},

    // ---- 400 to 1206 ----
    {"405 SI", Si(), [](D d) { d.SetError405(); }, "Error No.405",
     "The distance of vertical load, from back of wall, should not be smaller than 1.00 m.\n\nPlease correct."},
    {"405 Imperial", Imp(), [](D d) { d.SetError405(); }, "Error No.405",
     "The distance of vertical load, from back of wall, should not be smaller than 3.3 ft.\n\nPlease correct."},
    {"406 strip 1", Si(), [](D d) { d.SetError406(1); }, "Error No.406",
     "The input values of strip  #1 does not correspond to the given wall geometry.  That is, part of the base of the "
     "footing is in the air (located to the left of the top of the wall).\nPlease correct."},
    {"406 strip 2", Si(), [](D d) { d.SetError406(2); }, "Error No.406",
     "The input values of strip  #2 does not correspond to the given wall geometry.  That is, part of the base of the "
     "footing is in the air (located to the left of the top of the wall).\nPlease correct."},
    {"406 strip 0 reads #3", Si(), [](D d) { d.SetError406(0); }, "Error No.406",
     "The input values of strip  #3 does not correspond to the given wall geometry.  That is, part of the base of the "
     "footing is in the air (located to the left of the top of the wall).\nPlease correct."},
    {"406 strip 7 reads #3", Si(), [](D d) { d.SetError406(7); }, "Error No.406",
     "The input values of strip  #3 does not correspond to the given wall geometry.  That is, part of the base of the "
     "footing is in the air (located to the left of the top of the wall).\nPlease correct."},
    {"552", Si(), [](D d) { d.SetError552(); }, "Error No.552",
     "DIMENSION CONFLICT:\n\n Distance between walls, WtW, should be longer than zero.\nPlease correct."},
    {"613 type and line as passed", Si(), [](D d) { d.SetError613TultConn(2, 0); }, "Error No.613",
     "Value of T-ult-conn for reinforcement type #2 has a value (in line 0) which is greater than T-lot.\n\nPlease correct."},
    {"615 SI", Si(), [](D d) { d.SetError615RepeatedLoad(1, 2, 3, 10.0); }, "Error No.615",
     "Two points of reinforcement type #1 have the same normal load, N = 10.00 [kN/m] (in lines 2 and 3):\nthe curve "
     "would keep only one of them.\n\nPlease correct."},
    {"615 Imperial", Imp(), [](D d) { d.SetError615RepeatedLoad(2, 1, 4, 685.19); }, "Error No.615",
     "Two points of reinforcement type #2 have the same normal load, N = 685.19 [lb/ft] (in lines 1 and 4):\nthe "
     "curve would keep only one of them.\n\nPlease correct."},
    {"616 SI", Si(), [](D d) { d.SetError616NegativeLoad(1, -5.0); }, "Error No.616",
     "The first point of reinforcement type #1 has a negative normal load, N = -5.00 [kN/m]:\nthe curve takes no "
     "normal load below 0.\n\nPlease correct."},
    {"661 SI", Si(), [](D d) { d.SetError661(2.46); }, "Error No.661",
     "Minimum value of D should be greater than the specified.\nTry D = 2.5 m. or greater.\nPlease correct."},
    {"661 Imperial", Imp(), [](D d) { d.SetError661(8.04); }, "Error No.661",
     "Minimum value of D should be greater than the specified.\nTry D = 8.0 ft. or greater.\nPlease correct."},
    {"677 SI", Si(), [](D d) { d.SetError677(); }, "Error No.677",
     "The input height exceeds the limits:\nHeight should be at least 0.27432, and at most 30.48 m.\nPlease correct."},
    {"677 Imperial", Imp(), [](D d) { d.SetError677(); }, "Error No.677",
     "The input height exceeds the limits:\nHeight should be at least 0.9, and at most 100 ft.\nPlease correct."},
    {"678 limit 26.565 shows 26.56", Si(), [](D d) { d.SetError678(26.565); }, "Error No.678",
     "The input of angle Beta exceeds the limits:\nFor surficial stability, Beta should not exceed 26.56 when considering "
     "the value of Phi-retained.\nPlease correct."},
    {"678 limit 0 shows 0.00, not -0.00", Si(), [](D d) { d.SetError678(0.0); }, "Error No.678",
     "The input of angle Beta exceeds the limits:\nFor surficial stability, Beta should not exceed 0.00 when considering "
     "the value of Phi-retained.\nPlease correct."},
    {"678 negative limit", Si(), [](D d) { d.SetError678(-1.0); }, "Error No.678",
     "The input of angle Beta exceeds the limits:\nThe angle Beta should be greater than 0°.\nPlease correct."},
    {"911 SI", Si(), [](D d) { d.SetError911(0, 58.4); }, "Error No.911",
     "Tc-ult or Tc-po should not exceed the Ultimate Tensile Strength \nof the reinforcement.\nSee input strength at point # 1"
     "\n(Ultimate Strength of reinforcement is 58.40 [kN/m].)\nPlease correct."},
    {"911 Imperial", Imp(), [](D d) { d.SetError911(4, 4001.5); }, "Error No.911",
     "Tc-ult or Tc-po should not exceed the Ultimate Tensile Strength \nof the reinforcement.\nSee input strength at point # 5"
     "\n(Ultimate Strength of reinforcement is 4001.50 [lb/ft].)\nPlease correct."},
    // T-ult 58.396 kN/m: 58.40 would be refused at a point; 58.39 is taken.
    {"911 bound shown not above itself", Si(), [](D d) { d.SetError911(1, 58.396); }, "Error No.911",
     "Tc-ult or Tc-po should not exceed the Ultimate Tensile Strength \nof the reinforcement.\nSee input strength at point # 2"
     "\n(Ultimate Strength of reinforcement is 58.39 [kN/m].)\nPlease correct."},
    {"912 index 0 is #1", Si(), [](D d) { d.SetError912(0); }, "Error No.912",
     "Any input value should not be negative.\nSee input strength at point # 1\nPlease correct."},
    {"916 SI", Si(), [](D d) { d.SetError916(); }, "Error No.916",
     "Values for displacement are limited between 25 through 200 mm.\n\nPlease correct."},
    {"916 Imperial", Imp(), [](D d) { d.SetError916(); }, "Error No.916",
     "Values for displacement are limited between 1 through 8 inch.\n\nPlease correct."},
    // A displacement shown in mm under Imperial too.
    {"916 in mm under Imperial", Imp(), [](D d) { d.SetError916Millimetres(); }, "Error No.916",
     "Values for displacement are limited between 25 through 200 mm.\n\nPlease correct."},
    {"1093 superscript", Si(), [](D d) { d.SetError1093(); }, "Error No.1093",
     "Delta should not be greater than either\nPhi of reinforced soil ( = 34.00° )\n or Phi of retained soil ( = 30.00° )"
     "\n\nPlease correct."},
    {"1093 caret", Caret(Si()), [](D d) { d.SetError1093(); }, "Error No.1093",
     "Delta should not be greater than either\nPhi of reinforced soil ( = 34.00deg.)\n or Phi of retained soil ( = 30.00deg.)"
     "\n\nPlease correct."},
    {"1203 SI", Si(), [](D d) { d.SetError1203(6.0); }, "Error No.1203",
     "Y1 should be higher than the height of the wall.\n(The height of the wall is 6.00 m.)\n\nPlease correct."},
    {"1203 Imperial", Imp(), [](D d) { d.SetError1203(19.686); }, "Error No.1203",
     "Y1 should be higher than the height of the wall.\n(The height of the wall is 19.69 ft.)\n\nPlease correct."},
    // A bound to rise above: 6.004 m shows as 6.01, which Y1 may take (6.00 may not).
    {"1203 height 6.004", Si(), [](D d) { d.SetError1203(6.004); }, "Error No.1203",
     "Y1 should be higher than the height of the wall.\n(The height of the wall is 6.01 m.)\n\nPlease correct."},
    {"1204 count 0: horizontal", Si(), [](D d) { d.SetError1204(0); }, "Error No.1204",
     "horizontal direction is limited between 1 and 100.\n\nPlease correct."},
    {"1204 count 101: horizontal", Si(), [](D d) { d.SetError1204(101); }, "Error No.1204",
     "horizontal direction is limited between 1 and 100.\n\nPlease correct."},
    {"1204 count 1: vertical", Si(), [](D d) { d.SetError1204(1); }, "Error No.1204",
     "vertical direction is limited between 1 and 100\n\nPlease correct."},
    {"1204 count 100: vertical", Si(), [](D d) { d.SetError1204(100); }, "Error No.1204",
     "vertical direction is limited between 1 and 100\n\nPlease correct."},
    {"1205 point as passed", Si(), [](D d) { d.SetError1205(0); }, "Error No.1205",
     "ELEVATION'S CONFLICT:\n\n Elevation of point #0 is higher than the wall.\nPlease correct."},
    {"1206 points as passed", Si(), [](D d) { d.SetError1206(3, 4); }, "Error No.1206",
     "EXTENT CONFLICT:\n\n The extent of point #3 is larger than the that of #4.\nPlease correct."},

    // ---- notes, conflicts, statements ----
    {"224 superscript", Si(), [](D d) { d.SetStatement224(); }, "Statement No.224",
     "Delta (in \"External Stability K\") ( = 35.25° ) should not be greater than either\nPhi of reinforced soil ( = 34.00° )"
     "\n or Phi of retained soil ( = 30.00° )\n\nPlease correct."},
    {"224 caret", Caret(Si()), [](D d) { d.SetStatement224(); }, "Statement No.224",
     "Delta (in \"External Stability K\") ( = 35.25deg.) should not be greater than either\nPhi of reinforced soil ( = 34.00deg.)"
     "\n or Phi of retained soil ( = 30.00deg.)\n\nPlease correct."},
    {"922", Si(), [](D d) { d.SetConflict922(); }, "Conflict No.922",
     "AASHTO provides tables for modification of Bearing Capacity considering a sloping toe.\n"
     "These tables are limited to Phi-foundation = 40° or less.\nYour input was 42.00°\n\nPlease correct"},
    {"1124 SI", Si(), [](D d) { d.SetNote1124(); }, "NOTE # 1124",
     "NHI-10-024 (2009) suggests that a uniform LL is equivalent to 0.6 m. of soil surcharge.  Hence, it takes the load "
     "factor as that of EV; i.e., 1.35.  Make sure that if 1.35 is specified the surcharge input is indeed equivalent to "
     "0.6 m. of soil (e.g., 0.6 x 20 = 12 kN/m²)"},
    {"1124 Imperial", Imp(), [](D d) { d.SetNote1124(); }, "NOTE # 1124",
     "NHI-10-024 (2009) suggests that a uniform LL is equivalent to 2 feet of soil surcharge.  Hence, it takes the load "
     "factor as that of EV; i.e., 1.35.  Make sure that if 1.35 is specified the surcharge input is indeed equivalent to "
     "2 feet of soil (e.g., 2 x 125 = 250 psf)"},
    {"2010 SI", Si(), [](D d) { d.SetNote2010(3.456); }, "NOTE # 2010",
     "NOTE: Your specified maximum D renders numerical difficulties in obtaining a reasonable accurate solution.  Hence, "
     "the search for max(Kae) was terminated at max(3.46) m., shorter than the specified distance D."},
    {"2010 Imperial, shown as passed", Imp(), [](D d) { d.SetNote2010(11.3); }, "NOTE # 2010",
     "NOTE: Your specified maximum D renders numerical difficulties in obtaining a reasonable accurate solution.  Hence, "
     "the search for max(Kae) was terminated at max(11.30) ft., shorter than the specified distance D."},
};

// Needs no SetUp or TearDown: the settings go into CPolicing through its constructor, and each run
// of the test body builds its own dialog. The rows can therefore run in any order or one at a time
// under a filter.
class CatalogueCase : public ::testing::TestWithParam<Case> {};

// The one body behind all rows of kCases. It goes through the same steps for each: build a dialog
// from the row's context, run the row's call, compare the two strings it leaves behind. No window
// is opened, since DoModal is not called.
TEST_P(CatalogueCase, FillsLabelAndText)
{
    // The parameter belongs to GoogleTest and outlives the test body, so a reference is enough and
    // spares a copy of the context, the function and the text.
    const Case& c = GetParam();
    // The context must be complete at this point, because the unit factors are already set by the
    // constructor, as DisplayFactorsHoldFromConstruction shows.
    CPolicing dlg(c.context);
    c.call(dlg);
    // EXPECT and not ASSERT, so that a wrong label does not hide a wrong text: one run reports
    // both.
    EXPECT_EQ(dlg.m_number, c.label);
    // Compared byte for byte, so a missing final line break counts as a difference. Error 133 ends
    // in "\n" where its neighbour 134 ends in "Please correct.", and both endings are held in
    // place here. The signs for cubed and degree also depend on the encoding in which this source
    // is saved and compiled.
    EXPECT_EQ(dlg.m_message, c.text);
}

// Builds the last part of a test's name from the row's index and its description. GoogleTest takes
// only letters, digits and underscores there and wants each name once. The second row, "103 metal
// strip", becomes "1_103_metal_strip", and its full name is
// "Messages/CatalogueCase.FillsLabelAndText/1_103_metal_strip".
std::string CaseName(const ::testing::TestParamInfo<Case>& info)
{
    // The index makes the name unique even where two descriptions differ only in punctuation,
    // which the loop below turns into the same underscore. The cost is that a row inserted in the
    // middle renumbers those after it, so a filter that names a single row should use a wildcard
    // for the index.
    std::string name = std::to_string(info.index) + "_";
    // Each character that is not a letter or digit gives one underscore, so ", " gives two: "201
    // naming the wall, SI" ends in "the_wall__SI".
    for (const char* p = info.param.name; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
}

// Ties the table to the test body; without this line the TEST_P above would run for no row at all.
// "Messages" becomes the first part of the test names, and CaseName is handed over as the function
// that makes the last part.
INSTANTIATE_TEST_SUITE_P(Messages, CatalogueCase, ::testing::ValuesIn(kCases), CaseName);

// Every operation of the catalogue, with the label it must set.
struct Entry {
    // The setter's name, typed by hand next to the call: the compiler does not connect the two.
    // The test takes the message number from this string and uses it to name the entry in a
    // failure, so a row copied for a new setter needs its name, label and call changed together.
    const char* op;
    // Spelled out in full because the name does not determine the prefix. SetNote126 gives "Note
    // No.126", SetNote1121 gives "NOTE # 1121" and SetNote4001 gives "NOTE No.4001".
    const char* label;
    // A plain function pointer, unlike the std::function in Case. The lambdas of the table convert
    // to it because they capture nothing; one that captured a value would not compile here.
    void (*call)(CPolicing&);
};

// A setter gets the checks of the test below only once it has a row here. The arguments are mostly
// plain fillers, 2 for an index or count and 3.5 for a value, because that test looks at the label
// and the length of the text and not at its wording; the wording of messages with values belongs
// in kCases. Setters that share a number, such as the two of Error 316, have a row each.
const Entry kAll[] = {
    {"SetError102", "Error No.102", [](CPolicing& d) { d.SetError102(); }},
    {"SetError103", "Error No.103", [](CPolicing& d) { d.SetError103(); }},
    {"SetError104", "Error No.104", [](CPolicing& d) { d.SetError104(); }},
    {"SetError105", "Error No.105", [](CPolicing& d) { d.SetError105(); }},
    {"SetError106", "Error No.106", [](CPolicing& d) { d.SetError106(); }},
    {"SetError107", "Error No.107", [](CPolicing& d) { d.SetError107(); }},
    {"SetError108", "Error No.108", [](CPolicing& d) { d.SetError108(); }},
    {"SetError109", "Error No.109", [](CPolicing& d) { d.SetError109(); }},
    {"SetError110", "Error No.110", [](CPolicing& d) { d.SetError110(); }},
    {"SetError111", "Error No.111", [](CPolicing& d) { d.SetError111(); }},
    {"SetError112", "Error No.112", [](CPolicing& d) { d.SetError112(); }},
    {"SetError113", "Error No.113", [](CPolicing& d) { d.SetError113(); }},
    {"SetError114", "Error No.114", [](CPolicing& d) { d.SetError114(); }},
    {"SetError115", "Error No.115", [](CPolicing& d) { d.SetError115(); }},
    {"SetError116", "Error No.116", [](CPolicing& d) { d.SetError116(); }},
    {"SetError117", "Error No.117", [](CPolicing& d) { d.SetError117(); }},
    {"SetError120", "Error No.120", [](CPolicing& d) { d.SetError120(); }},
    {"SetError121", "Error No.121", [](CPolicing& d) { d.SetError121(); }},
    {"SetError122", "Error No.122", [](CPolicing& d) { d.SetError122(); }},
    {"SetError123", "Error No.123", [](CPolicing& d) { d.SetError123(); }},
    {"SetError124", "Error No.124", [](CPolicing& d) { d.SetError124(); }},
    {"SetError125", "Error No.125", [](CPolicing& d) { d.SetError125(); }},
    {"SetError129", "Error No.129", [](CPolicing& d) { d.SetError129(); }},
    {"SetError130", "Error No.130", [](CPolicing& d) { d.SetError130(); }},
    {"SetError131", "Error No.131", [](CPolicing& d) { d.SetError131(); }},
    {"SetError132", "Error No.132", [](CPolicing& d) { d.SetError132(); }},
    {"SetError133", "Error No.133", [](CPolicing& d) { d.SetError133(); }},
    {"SetError134", "Error No.134", [](CPolicing& d) { d.SetError134(); }},
    {"SetError135", "Error No.135", [](CPolicing& d) { d.SetError135(); }},
    {"SetError136", "Error No.136", [](CPolicing& d) { d.SetError136(); }},
    {"SetError137", "Error No.137", [](CPolicing& d) { d.SetError137(); }},
    {"SetError138", "Error No.138", [](CPolicing& d) { d.SetError138(); }},
    {"SetError139", "Error No.139", [](CPolicing& d) { d.SetError139(); }},
    {"SetError140", "Error No.140", [](CPolicing& d) { d.SetError140(); }},
    {"SetError141", "Error No.141", [](CPolicing& d) { d.SetError141(); }},
    {"SetError142", "Error No.142", [](CPolicing& d) { d.SetError142(); }},
    {"SetError143", "Error No.143", [](CPolicing& d) { d.SetError143(); }},
    {"SetError144", "Error No.144", [](CPolicing& d) { d.SetError144(); }},
    {"SetError145", "Error No.145", [](CPolicing& d) { d.SetError145(2, 2); }},
    {"SetError146", "Error No.146", [](CPolicing& d) { d.SetError146(); }},
    {"SetError147", "Error No.147", [](CPolicing& d) { d.SetError147(); }},
    {"SetError148", "Error No.148", [](CPolicing& d) { d.SetError148(2); }},
    {"SetError149", "Error No.149", [](CPolicing& d) { d.SetError149(); }},
    {"SetError150FStarMax", "Error No.150", [](CPolicing& d) { d.SetError150FStarMax(); }},
    {"SetError150UserFStar", "Error No.150", [](CPolicing& d) { d.SetError150UserFStar(); }},
    {"SetError160", "Error No.160", [](CPolicing& d) { d.SetError160("m_gammaReinforced", "infinity"); }},
    {"SetError161", "Error No.161", [](CPolicing& d) { d.SetError161(2, 3.5); }},
    {"SetError162", "Error No.162", [](CPolicing& d) { d.SetError162(2); }},
    {"SetError163", "Error No.163", [](CPolicing& d) { d.SetError163(2); }},
    {"SetError164", "Error No.164", [](CPolicing& d) { d.SetError164(2, 2); }},
    {"SetError165", "Error No.165", [](CPolicing& d) { d.SetError165(2, 3.5); }},
    {"SetError166", "Error No.166", [](CPolicing& d) { d.SetError166(2); }},
    {"SetError167", "Error No.167", [](CPolicing& d) { d.SetError167(2, 3.5, 3.5); }},
    {"SetError168", "Error No.168", [](CPolicing& d) { d.SetError168(); }},
    {"SetError169", "Error No.169", [](CPolicing& d) { d.SetError169(2, 400.0, 300.0); }},
    {"SetError170", "Error No.170", [](CPolicing& d) { d.SetError170(); }},
    {"SetError171", "Error No.171", [](CPolicing& d) { d.SetError171(); }},
    {"SetError172", "Error No.172", [](CPolicing& d) { d.SetError172(); }},
    {"SetError173", "Error No.173", [](CPolicing& d) { d.SetError173(); }},
    {"SetError174", "Error No.174", [](CPolicing& d) { d.SetError174(); }},
    {"SetError175", "Error No.175", [](CPolicing& d) { d.SetError175(); }},
    {"SetError176", "Error No.176", [](CPolicing& d) { d.SetError176(); }},
    {"SetError177", "Error No.177", [](CPolicing& d) { d.SetError177(); }},
    {"SetError178", "Error No.178", [](CPolicing& d) { d.SetError178(); }},
    {"SetError179", "Error No.179", [](CPolicing& d) { d.SetError179(); }},
    {"SetError181", "Error No.181", [](CPolicing& d) { d.SetError181(); }},
    {"SetError182", "Error No.182", [](CPolicing& d) { d.SetError182(); }},
    {"SetError183", "Error No.183", [](CPolicing& d) { d.SetError183(); }},
    {"SetError184", "Error No.184", [](CPolicing& d) { d.SetError184(); }},
    {"SetError186", "Error No.186", [](CPolicing& d) { d.SetError186(); }},
    {"SetError187", "Error No.187", [](CPolicing& d) { d.SetError187(); }},
    {"SetError188", "Error No.188", [](CPolicing& d) { d.SetError188(); }},
    {"SetError189", "Error No.189", [](CPolicing& d) { d.SetError189(); }},
    {"SetError190", "Error No.190", [](CPolicing& d) { d.SetError190(); }},
    {"SetError191", "Error No.191", [](CPolicing& d) { d.SetError191(); }},
    {"SetError192", "Error No.192", [](CPolicing& d) { d.SetError192(); }},
    {"SetError193", "Error No.193", [](CPolicing& d) { d.SetError193(); }},
    {"SetError194", "Error No.194", [](CPolicing& d) { d.SetError194(); }},
    {"SetError195", "Error No.195", [](CPolicing& d) { d.SetError195(); }},
    {"SetError196", "Error No.196", [](CPolicing& d) { d.SetError196(); }},
    {"SetError197", "Error No.197", [](CPolicing& d) { d.SetError197(); }},
    {"SetError198", "Error No.198", [](CPolicing& d) { d.SetError198(); }},
    {"SetError199", "Error No.199", [](CPolicing& d) { d.SetError199(); }},
    {"SetError200", "Error No.200", [](CPolicing& d) { d.SetError200(); }},
    {"SetError201", "Error No.201", [](CPolicing& d) { d.SetError201(); }},
    {"SetError202", "Error No.202", [](CPolicing& d) { d.SetError202(); }},
    {"SetError203", "Error No.203", [](CPolicing& d) { d.SetError203(2); }},
    {"SetError204", "Error No.204", [](CPolicing& d) { d.SetError204(3.5); }},
    {"SetError205", "Error No.205", [](CPolicing& d) { d.SetError205(3.5); }},
    {"SetError206", "Error No.206", [](CPolicing& d) { d.SetError206(3.5); }},
    {"SetError207", "Error No.207", [](CPolicing& d) { d.SetError207(); }},
    {"SetError208", "Error No.208", [](CPolicing& d) { d.SetError208(2); }},
    {"SetError209", "Error No.209", [](CPolicing& d) { d.SetError209(2); }},
    {"SetError210", "Error No.210", [](CPolicing& d) { d.SetError210(2); }},
    {"SetError211", "Error No.211", [](CPolicing& d) { d.SetError211(2); }},
    {"SetError212", "Error No.212", [](CPolicing& d) { d.SetError212(2); }},
    {"SetError213", "Error No.213", [](CPolicing& d) { d.SetError213(2); }},
    {"SetError214", "Error No.214", [](CPolicing& d) { d.SetError214(2); }},
    {"SetError215", "Error No.215", [](CPolicing& d) { d.SetError215(2); }},
    {"SetError216", "Error No.216", [](CPolicing& d) { d.SetError216(2); }},
    {"SetError217", "Error No.217", [](CPolicing& d) { d.SetError217(2); }},
    {"SetError218", "Error No.218", [](CPolicing& d) { d.SetError218(2); }},
    {"SetError219", "Error No.219", [](CPolicing& d) { d.SetError219(2); }},
    {"SetError220", "Error No.220", [](CPolicing& d) { d.SetError220(2); }},
    {"SetError223", "Error No.223", [](CPolicing& d) { d.SetError223(2); }},
    {"SetError225", "Error No.225", [](CPolicing& d) { d.SetError225(2); }},
    {"SetError226", "Error No.226", [](CPolicing& d) { d.SetError226(2); }},
    {"SetError227", "Error No.227", [](CPolicing& d) { d.SetError227(2); }},
    {"SetError228", "Error No.228", [](CPolicing& d) { d.SetError228(2); }},
    {"SetError229", "Error No.229", [](CPolicing& d) { d.SetError229(2); }},
    {"SetError230", "Error No.230", [](CPolicing& d) { d.SetError230(2); }},
    {"SetError231", "Error No.231", [](CPolicing& d) { d.SetError231(); }},
    {"SetError232", "Error No.232", [](CPolicing& d) { d.SetError232(3.5); }},
    {"SetError233", "Error No.233", [](CPolicing& d) { d.SetError233(); }},
    {"SetError235", "Error No.235", [](CPolicing& d) { d.SetError235(3.5); }},
    {"SetError236", "Error No.236", [](CPolicing& d) { d.SetError236(); }},
    {"SetError237", "Error No.237", [](CPolicing& d) { d.SetError237(); }},
    {"SetError238", "Error No.238", [](CPolicing& d) { d.SetError238(); }},
    {"SetError239", "Error No.239", [](CPolicing& d) { d.SetError239(); }},
    {"SetError240", "Error No.240", [](CPolicing& d) { d.SetError240(); }},
    {"SetError241", "Error No.241", [](CPolicing& d) { d.SetError241(2); }},
    {"SetError242", "Error No.242", [](CPolicing& d) { d.SetError242(2); }},
    {"SetError243", "Error No.243", [](CPolicing& d) { d.SetError243(2); }},
    {"SetError244", "Error No.244", [](CPolicing& d) { d.SetError244(2); }},
    {"SetError245", "Error No.245", [](CPolicing& d) { d.SetError245(2); }},
    {"SetError246", "Error No.246", [](CPolicing& d) { d.SetError246(2); }},
    {"SetError247", "Error No.247", [](CPolicing& d) { d.SetError247(2); }},
    {"SetError248", "Error No.248", [](CPolicing& d) { d.SetError248(3.5); }},
    {"SetError249", "Error No.249", [](CPolicing& d) { d.SetError249(); }},
    {"SetError250", "Error No.250", [](CPolicing& d) { d.SetError250(); }},
    {"SetError251", "Error No.251", [](CPolicing& d) { d.SetError251(); }},
    {"SetError252", "Error No.252", [](CPolicing& d) { d.SetError252(); }},
    {"SetError253", "Error No.253", [](CPolicing& d) { d.SetError253(); }},
    {"SetError254", "Error No.254", [](CPolicing& d) { d.SetError254(); }},
    {"SetError255", "Error No.255", [](CPolicing& d) { d.SetError255(); }},
    {"SetError256", "Error No.256", [](CPolicing& d) { d.SetError256(); }},
    {"SetError257", "Error No.257", [](CPolicing& d) { d.SetError257(); }},
    {"SetError258", "Error No.258", [](CPolicing& d) { d.SetError258(); }},
    {"SetError259", "Error No.259", [](CPolicing& d) { d.SetError259(); }},
    {"SetError260", "Error No.260", [](CPolicing& d) { d.SetError260(3.5); }},
    {"SetError261", "Error No.261", [](CPolicing& d) { d.SetError261(); }},
    {"SetError262", "Error No.262", [](CPolicing& d) { d.SetError262(3.5); }},
    {"SetError263", "Error No.263", [](CPolicing& d) { d.SetError263(); }},
    {"SetError288", "Error No.288", [](CPolicing& d) { d.SetError288(2); }},
    {"SetError290", "Error No.290", [](CPolicing& d) { d.SetError290(); }},
    {"SetError302", "Error No.302", [](CPolicing& d) { d.SetError302(); }},
    {"SetError304", "Error No.304", [](CPolicing& d) { d.SetError304(); }},
    {"SetError305", "Error No.305", [](CPolicing& d) { d.SetError305(); }},
    {"SetError306", "Error No.306", [](CPolicing& d) { d.SetError306(); }},
    {"SetError308", "Error No.308", [](CPolicing& d) { d.SetError308(); }},
    {"SetError316LayerCount", "Error No.316", [](CPolicing& d) { d.SetError316LayerCount(); }},
    {"SetError316LayerSpacing", "Error No.316", [](CPolicing& d) { d.SetError316LayerSpacing(3.5); }},
    {"SetError319", "Error No.319", [](CPolicing& d) { d.SetError319(); }},
    {"SetError320", "Error No.320", [](CPolicing& d) { d.SetError320(3.5); }},
    {"SetError321", "Error No.321", [](CPolicing& d) { d.SetError321(3.5); }},
    {"SetError322", "Error No.322", [](CPolicing& d) { d.SetError322(); }},
    {"SetError323", "Error No.323", [](CPolicing& d) { d.SetError323(); }},
    {"SetError324", "Error No.324", [](CPolicing& d) { d.SetError324(); }},
    {"SetError325", "Error No.325", [](CPolicing& d) { d.SetError325(); }},
    {"SetError326", "Error No.326", [](CPolicing& d) { d.SetError326(); }},
    {"SetError327", "Error No.327", [](CPolicing& d) { d.SetError327(); }},
    {"SetError400", "Error No.400", [](CPolicing& d) { d.SetError400(); }},
    {"SetError401", "Error No.401", [](CPolicing& d) { d.SetError401(); }},
    {"SetError402", "Error No.402", [](CPolicing& d) { d.SetError402(); }},
    {"SetError403", "Error No.403", [](CPolicing& d) { d.SetError403(); }},
    {"SetError404", "Error No.404", [](CPolicing& d) { d.SetError404(); }},
    {"SetError405", "Error No.405", [](CPolicing& d) { d.SetError405(); }},
    {"SetError406", "Error No.406", [](CPolicing& d) { d.SetError406(2); }},
    {"SetError407", "Error No.407", [](CPolicing& d) { d.SetError407(); }},
    {"SetError408", "Error No.408", [](CPolicing& d) { d.SetError408(); }},
    {"SetError409", "Error No.409", [](CPolicing& d) { d.SetError409(); }},
    {"SetError410", "Error No.410", [](CPolicing& d) { d.SetError410(); }},
    {"SetError411", "Error No.411", [](CPolicing& d) { d.SetError411(); }},
    {"SetError412", "Error No.412", [](CPolicing& d) { d.SetError412(); }},
    {"SetError413", "Error No.413", [](CPolicing& d) { d.SetError413(); }},
    {"SetError414", "Error No.414", [](CPolicing& d) { d.SetError414(); }},
    {"SetError415", "Error No.415", [](CPolicing& d) { d.SetError415(); }},
    {"SetError416", "Error No.416", [](CPolicing& d) { d.SetError416(); }},
    {"SetError417", "Error No.417", [](CPolicing& d) { d.SetError417(); }},
    {"SetError418", "Error No.418", [](CPolicing& d) { d.SetError418(); }},
    {"SetError419", "Error No.419", [](CPolicing& d) { d.SetError419(); }},
    {"SetError420", "Error No.420", [](CPolicing& d) { d.SetError420(); }},
    {"SetError421", "Error No.421", [](CPolicing& d) { d.SetError421(); }},
    {"SetError422", "Error No.422", [](CPolicing& d) { d.SetError422(); }},
    {"SetError423", "Error No.423", [](CPolicing& d) { d.SetError423(); }},
    {"SetError424", "Error No.424", [](CPolicing& d) { d.SetError424(); }},
    {"SetError425", "Error No.425", [](CPolicing& d) { d.SetError425(); }},
    {"SetError426", "Error No.426", [](CPolicing& d) { d.SetError426(); }},
    {"SetError426SeismicSurcharge", "Error No.426", [](CPolicing& d) { d.SetError426SeismicSurcharge(); }},
    {"SetError541", "Error No.541", [](CPolicing& d) { d.SetError541(); }},
    {"SetError542", "Error No.542", [](CPolicing& d) { d.SetError542(); }},
    {"SetError543", "Error No.543", [](CPolicing& d) { d.SetError543(); }},
    {"SetError544", "Error No.544", [](CPolicing& d) { d.SetError544(); }},
    {"SetError545", "Error No.545", [](CPolicing& d) { d.SetError545(); }},
    {"SetError546", "Error No.546", [](CPolicing& d) { d.SetError546(); }},
    {"SetError547", "Error No.547", [](CPolicing& d) { d.SetError547(); }},
    {"SetError548", "Error No.548", [](CPolicing& d) { d.SetError548(); }},
    {"SetError549", "Error No.549", [](CPolicing& d) { d.SetError549(); }},
    {"SetError550", "Error No.550", [](CPolicing& d) { d.SetError550(); }},
    {"SetError551", "Error No.551", [](CPolicing& d) { d.SetError551(); }},
    {"SetError552", "Error No.552", [](CPolicing& d) { d.SetError552(); }},
    {"SetError613TultConn", "Error No.613", [](CPolicing& d) { d.SetError613TultConn(2, 2); }},
    {"SetError613NcmaMetal", "Error No.613", [](CPolicing& d) { d.SetError613NcmaMetal(); }},
    {"SetError614", "Error No.614", [](CPolicing& d) { d.SetError614(); }},
    {"SetError615RepeatedLoad", "Error No.615", [](CPolicing& d) { d.SetError615RepeatedLoad(1, 1, 2, 5.0); }},
    {"SetError661", "Error No.661", [](CPolicing& d) { d.SetError661(3.5); }},
    {"SetError669", "Error No.669", [](CPolicing& d) { d.SetError669(); }},
    {"SetError671", "Error No.671", [](CPolicing& d) { d.SetError671(); }},
    {"SetError672", "Error No.672", [](CPolicing& d) { d.SetError672(); }},
    {"SetError673", "Error No.673", [](CPolicing& d) { d.SetError673(); }},
    {"SetError674", "Error No.674", [](CPolicing& d) { d.SetError674(); }},
    {"SetError675", "Error No.675", [](CPolicing& d) { d.SetError675(); }},
    {"SetError676", "Error No.676", [](CPolicing& d) { d.SetError676(); }},
    {"SetError677", "Error No.677", [](CPolicing& d) { d.SetError677(); }},
    {"SetError678", "Error No.678", [](CPolicing& d) { d.SetError678(3.5); }},
    {"SetError679", "Error No.679", [](CPolicing& d) { d.SetError679(); }},
    {"SetError680", "Error No.680", [](CPolicing& d) { d.SetError680(); }},
    {"SetError681", "Error No.681", [](CPolicing& d) { d.SetError681(); }},
    {"SetError911", "Error No.911", [](CPolicing& d) { d.SetError911(2, 3.5); }},
    {"SetError912", "Error No.912", [](CPolicing& d) { d.SetError912(2); }},
    {"SetError913", "Error No.913", [](CPolicing& d) { d.SetError913(); }},
    {"SetError915", "Error No.915", [](CPolicing& d) { d.SetError915(); }},
    {"SetError916", "Error No.916", [](CPolicing& d) { d.SetError916(); }},
    {"SetError931", "Error No.931", [](CPolicing& d) { d.SetError931(); }},
    {"SetError932", "Error No.932", [](CPolicing& d) { d.SetError932(); }},
    {"SetError933", "Error No.933", [](CPolicing& d) { d.SetError933(); }},
    {"SetError934", "Error No.934", [](CPolicing& d) { d.SetError934(); }},
    {"SetError1091", "Error No.1091", [](CPolicing& d) { d.SetError1091(); }},
    {"SetError1093", "Error No.1093", [](CPolicing& d) { d.SetError1093(); }},
    {"SetError1201", "Error No.1201", [](CPolicing& d) { d.SetError1201(); }},
    {"SetError1202", "Error No.1202", [](CPolicing& d) { d.SetError1202(); }},
    {"SetError1203", "Error No.1203", [](CPolicing& d) { d.SetError1203(3.5); }},
    {"SetError1204", "Error No.1204", [](CPolicing& d) { d.SetError1204(2); }},
    {"SetError1205", "Error No.1205", [](CPolicing& d) { d.SetError1205(2); }},
    {"SetError1206", "Error No.1206", [](CPolicing& d) { d.SetError1206(2, 2); }},
    {"SetNoteN0001", "NOTE # N0001", [](CPolicing& d) { d.SetNoteN0001(); }},
    {"SetNote126", "Note No.126", [](CPolicing& d) { d.SetNote126(); }},
    {"SetNote127", "Note No.127", [](CPolicing& d) { d.SetNote127(); }},
    {"SetNote180", "Note No.180", [](CPolicing& d) { d.SetNote180(); }},
    {"SetStatement222", "Statement No.222", [](CPolicing& d) { d.SetStatement222(); }},
    {"SetStatement224", "Statement No.224", [](CPolicing& d) { d.SetStatement224(); }},
    {"SetConflict914", "Conflict No.914", [](CPolicing& d) { d.SetConflict914(); }},
    {"SetWarning917", "Warning No.917", [](CPolicing& d) { d.SetWarning917(); }},
    {"SetConflict921", "Conflict No.921", [](CPolicing& d) { d.SetConflict921(); }},
    {"SetConflict922", "Conflict No.922", [](CPolicing& d) { d.SetConflict922(); }},
    {"SetNoteN1110", "NOTE # N1110", [](CPolicing& d) { d.SetNoteN1110(); }},
    {"SetNoteN1120", "NOTE # N1120", [](CPolicing& d) { d.SetNoteN1120(); }},
    {"SetNote1121", "NOTE # 1121", [](CPolicing& d) { d.SetNote1121(); }},
    {"SetNoteN1122", "NOTE # N1122", [](CPolicing& d) { d.SetNoteN1122(); }},
    {"SetNote1123", "NOTE # 1123", [](CPolicing& d) { d.SetNote1123(); }},
    {"SetNote1124", "NOTE # 1124", [](CPolicing& d) { d.SetNote1124(); }},
    {"SetNote1125", "NOTE # 1125", [](CPolicing& d) { d.SetNote1125(); }},
    {"SetNote1126", "NOTE # 1126", [](CPolicing& d) { d.SetNote1126(); }},
    {"SetNoteN1130", "NOTE # N1130", [](CPolicing& d) { d.SetNoteN1130(); }},
    {"SetNote2010", "NOTE # 2010", [](CPolicing& d) { d.SetNote2010(3.5); }},
    {"SetNote2014", "NOTE # 2014", [](CPolicing& d) { d.SetNote2014(); }},
    {"SetNote4001", "NOTE No.4001", [](CPolicing& d) { d.SetNote4001(); }},
    {"SetNote4002", "NOTE No.4002", [](CPolicing& d) { d.SetNote4002(); }},
    {"SetConflict4003", "Conflict No.4003", [](CPolicing& d) { d.SetConflict4003(); }},
};

// The number in an operation's name is the number of its label, and the
// label has one of the catalogue's forms. Every text in every unit system
// and notation is filled and fits the dialog's 500-character buffer.
TEST(Catalogue, EveryOperationSetsItsOwnLabelAndAText)
{
    // Group 1 is the prefix and group 2 the number. The outermost parentheses belong to the raw
    // string and form no group. Upper and lower case count, which is why "Note No." and "NOTE No."
    // are both listed. The optional N stands outside the number, so "NOTE # N1110" yields 1110.
    const std::regex labelForm(
        R"((Error No\.|Note No\.|NOTE No\.|NOTE # N?|Conflict No\.|Warning No\.|Statement No\.)(\d+))");
    // Reads the number out of a setter's name into group 2. The digits are taken greedily and the
    // rest of the name falls to \w*: "SetError316LayerCount" yields 316 and "SetNoteN0001" yields
    // 0001. The kind in group 1 is not compared with the label; the exact comparison with e.label
    // covers that.
    const std::regex opForm(R"(Set(Error|Note|Conflict|Warning|Statement)N?(\d+)\w*)");
    // Both unit systems in both notations, four texts per entry. The other settings are those of
    // Si(), so messages that depend on the reinforcement kind are seen here in their form for no
    // kind, such as the short text of Error 103.
    const PolicingContext contexts[] = {Si(), Imp(), Caret(Si()), Caret(Imp())};
    for (const Entry& e : kAll) {
        // The checks sit on the same lines for each entry, so a failure would not say which setter
        // it concerns. The trace adds the name to each failure until the end of this turn of the
        // loop.
        SCOPED_TRACE(e.op);
        // A smatch holds iterators into the string it was matched against, not a copy. op
        // therefore depends on opName, and label on the m_number of the current dialog: it must
        // not be read after that dialog is gone, and each context matches it anew.
        std::smatch op, label;
        // A named std::string is needed, because regex_match refuses a temporary string together
        // with an smatch, whose iterators would point into a destroyed object.
        const std::string opName = e.op;
        // ASSERT, because without a match group 2 is empty and std::stoi below would throw
        // std::invalid_argument. A failure here ends the whole test, so the entries after it are
        // not examined in that run.
        ASSERT_TRUE(std::regex_match(opName, op, opForm));
        for (const PolicingContext& context : contexts) {
            // A new dialog for each context starts with empty strings. If one were reused, a
            // setter that left its text alone in some unit system would still show the text from
            // the context before and pass.
            CPolicing dlg(context);
            e.call(dlg);
            // Matches the whole label, so extra characters before the prefix or after the number
            // fail too. It has to stop the test for the same reason as the match of the name: the
            // next lines read group 2 of label.
            ASSERT_TRUE(std::regex_match(dlg.m_number, label, labelForm)) << dlg.m_number;
            EXPECT_EQ(dlg.m_number, e.label);
            // Compared as numbers and not as strings, so leading zeros carry no weight: "0001" is
            // 1 on both sides for SetNoteN0001. This catches a row whose name and label disagree,
            // which the comparison with e.label alone would let pass.
            EXPECT_EQ(std::stoi(label[2].str()), std::stoi(op[2].str())) << dlg.m_number;
            EXPECT_FALSE(dlg.m_message.empty());
            // Strictly less, which leaves one place for the terminating zero: 499 characters are
            // the most that fit. size() counts bytes, so a degree sign or superscript takes two of
            // them in UTF-8. The length is measured with the arguments of kAll; larger numbers in
            // a message would add to it.
            EXPECT_LT(dlg.m_message.size(), 500u);
        }
    }
}

// Uses one dialog for two messages in a row and checks that nothing of the first is left. A setter
// that appended to m_message without clearing it would pass the other tests, because those make a
// new dialog for each call.
TEST(Catalogue, ASecondOperationReplacesTextAndLabel)
{
    // 131 comes first because it leaves a long text of several parts, with the limit and its unit,
    // so a remainder of it would show in the second message.
    CPolicing dlg(Si());
    dlg.SetError131();
    dlg.SetError102();
    // The expected text is taken from an untouched dialog and not written out, since 102 has no
    // row in kCases. The test thus stays valid if the wording of 102 changes.
    CPolicing fresh(Si());
    fresh.SetError102();
    // The label is checked against a literal, so the test cannot pass merely because both dialogs
    // went wrong in the same way and kept an empty label.
    EXPECT_EQ(dlg.m_number, "Error No.102");
    EXPECT_EQ(dlg.m_message, fresh.m_message);
}

// Checks the dialog before any setter has run: the unit factors must already be in place, and the
// two strings must still be empty. Setters that convert, such as SetError167, rely on the first.
// EveryOperationSetsItsOwnLabelAndAText relies on the second, since a text found there can only
// come from the setter.
TEST(Catalogue, DisplayFactorsHoldFromConstruction)
{
    // Only the unit system of the context decides the factors checked here; the dialog is neither
    // shown nor given a message.
    CPolicing imperial(Imp());
    EXPECT_EQ(imperial.m_imperial, 1);
    // Feet per metre. SetError167 takes its elevations in metres and shows them in feet: 2 m gives
    // 6.56168 ft, shown as 6.57 because the upper end of the gap is rounded up. EXPECT_DOUBLE_EQ
    // allows only a few units in the last place, so a constant with more or fewer digits would
    // fail.
    EXPECT_DOUBLE_EQ(imperial.m_lengthFactor, 3.28084);
    EXPECT_DOUBLE_EQ(imperial.m_stressFactor, 20.8846);
    // Pounds per foot for one kN/m. The Imperial rows of the table agree with it: 10 kN/m is
    // 685.19 lb/ft in Error 615, and 58.4 kN/m is 4001.5 lb/ft in Error 911. Those setters get the
    // converted number as their argument and do not multiply again.
    EXPECT_DOUBLE_EQ(imperial.m_lineLoadFactor, 68.519);
    EXPECT_DOUBLE_EQ(imperial.m_forceFactor, 224.8);
    EXPECT_DOUBLE_EQ(imperial.m_unitWeightFactor, 6.365627);

    // In SI a factor of 1 leaves values as they are, so the same conversion code can run in both
    // systems: Error 167 shows 3.0 and 4.5 m as 3.00 and 4.50.
    CPolicing si(Si());
    EXPECT_EQ(si.m_imperial, 0);
    EXPECT_DOUBLE_EQ(si.m_lengthFactor, 1.0);
    EXPECT_DOUBLE_EQ(si.m_unitWeightFactor, 1.0);
    EXPECT_EQ(si.m_kind, 0);
    // Both strings start empty, so an empty m_message after a call means that the setter wrote
    // nothing. If the constructor put in a default text, the check for a filled message in the
    // test of all entries would lose its meaning.
    EXPECT_TRUE(si.m_message.empty());
    EXPECT_TRUE(si.m_number.empty());
}

} // namespace
