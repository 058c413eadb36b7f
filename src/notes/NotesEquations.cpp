/*
 * Holds the equation and explanation pages as constant tables and binds each to a small dialog
 * class. The item and button lists feed a NoteTemplate, and a constructor passes that template to
 * CNoteDialog, which leaves most pages with no code of their own. Wording shared by several pages
 * sits in string constants, so one edit changes all of them. CEfficiency is the exception: OnOpen
 * composes part of its text from the current design method, and DoDataExchange ties the resulting
 * members to the controls.
 */
#include "notes/NotesEquations.h"

#include "state/CQzApp.h"
#include "state/Codes.h"
#include "framework/ui/DataExchange.h"

namespace {
using namespace nt;
using enum fw::ControlKind;

// Lists stand before the templates that name them, because objects in one source file are
// initialised from top to bottom.
const NoteItem kReturn[] = {DefaultButton(fw::IDOK, "&RETURN")};
// This id links the push button to its entry in kDemo82. A template that uses the button must
// therefore also pass kDemo82 as .pdfs, as kNewD, kNewA and kDevStr do.
constexpr int kDemo82Button = 2661;
const NotePdf kDemo82[] = {{kDemo82Button, "FHWA-DEMO-82.pdf"}};
const NoteItem kDemo82Buttons[] = {Push(kDemo82Button, "Access DEMO 82", 70), DefaultButton(fw::IDOK, "&RETURN")};

constexpr std::string_view kIntegrity =
    "To ensure structural integrity during the entire design life of the wall (even if earthquake occurs near the end "
    "of the wall's life) :";
// Heads the pages that state requirements with "≥"; kSafetyExist heads their counterparts, which
// state the resulting factors with "=".
constexpr std::string_view kMustExist =
    "The following must exist at the connection to insure structural integrity during the entire design life of the "
    "wall :";
constexpr std::string_view kSafetyExist =
    "The following safety factors exist at the connection during the entire design life of the wall :";
constexpr std::string_view kCf =
    "CF = Connection Factor relating the connection force, To and Tod, to Tmax and Tmd.  This factor is included in "
    "the input data for facing as a function of depth.  Its default value, per DEMO 82, is 1.0.";
constexpr std::string_view kTultCaption = "    Tult given :    Fs-overall Equations";

// RFc multiplies Tmax but not Tmd. With Tult = 100, Rc = 1, RFd = 1, RFid = 1.25, RFc = 2, Tmax =
// 20 and Tmd = 8, the static ratio is 100 / 50 = 2.0 and the seismic one 100 / (50 + 10) = 1.67.
// At Tmd = 0 both agree.
const NoteItem kTultItems[] = {
    Text(kIntegrity),
    Text("(Tult x Rc) / (RFd x RFid x RFc x Tmax + RFd x RFid x Tmd)  \u2265  (Fs-overall) seismic", fw::st::Center),
    Text("and", fw::st::Center),
    Text("(Tult x Rc) / (RFd x RFid x RFc x Tmax)  \u2265  (Fs-overall) static", fw::st::Center),
    TextId(kNoId, "Press 'F1' for information", fw::st::Hidden),
};
const NoteTemplate kTult({.resourceId = 370, .name = "IDD_FS_OVERALL_Tult", .caption = kTultCaption,
                          .items = kTultItems, .buttons = kReturn, .width = 360});

// The same two ratios as in kTultItems, solved for the factor instead of compared with it. A
// change to a term has to be made in both lists.
const NoteItem kTultAItems[] = {
    Text(kIntegrity),
    Text("(Fs-overall) seismic  =  (Tult x Rc) / (RFd x RFid x RFc x Tmax + RFd x RFid x Tmd)", fw::st::Center),
    Text("and", fw::st::Center),
    Text("(Fs-overall) static  =  (Tult Rc) / (RFd x RFid x RFc x Tmax)", fw::st::Center),
};
const NoteTemplate kTultA({.resourceId = 388, .name = "IDD_FS_OVERALL_Tult_A", .caption = kTultCaption,
                           .items = kTultAItems, .buttons = kReturn, .width = 360});

// The dotted row parts the seismic conditions above from the static ones below. The reinforcement
// rows are those of kTultItems with RFd x RFid taken out of the bracket and CF added: 1.25 x [2 x
// 20 + 8] = 60, so CF = 1.2 raises the divisor to 72 and lowers the ratio from 1.67 to 1.39. The
// Break rows use CRu and drop RFid; the Pullout rows use CRs and carry no RF value at all.
const NoteItem kConItems[] = {
    Text(kMustExist),
    Text("Reinforcement strength (RF values correspond to reinforcement input data):"),
    Text("(Tult x Rc) / (RFd x RFid x [RFc x Tmax + Tmd] x CF)  \u2265  (Fs-overall) seismic", fw::st::Center),
    Text("Connection strength (RF values correspond to facing input data) :"),
    Text("(Break)    (Tult x CRu x Rc) / (RFd x [RFc x Tmax + Tmd] x CF)  \u2265  (Fs-overall) seismic", fw::st::Center),
    Text("(Pullout)    (Tult x CRs x Rc) / ([Tmax + Tmd] x CF)  \u2265  (Fs-overall) seismic", fw::st::Center),
    Text(". . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . .", fw::st::Center),
    Text("(Tult x Rc) / (RFd x RFid x RFc x Tmax x CF)  \u2265  (Fs-overall) static", fw::st::Center),
    Text("(Break)    (Tult x CRu x Rc) / (RFd x RFc x Tmax x CF)  \u2265  (Fs-overall) static", fw::st::Center),
    Text("(Pullout)    (Tult x CRs x Rc) / (Tmax x CF)  \u2265  (Fs-overall) static", fw::st::Center),
    Text(kCf, fw::st::Border),
    TextId(kNoId, "Used by the connection screens of DESIGN mode.", fw::st::Hidden),
};
const NoteTemplate kCon({.resourceId = 383, .name = "IDD_FS_OVERALL_CON_Tult", .caption = kTultCaption,
                         .items = kConItems, .buttons = kReturn, .width = 380});

// Follows kConItems row by row with the factor on the left side, so both lists must keep the same
// terms and the same order.
const NoteItem kConAItems[] = {
    Text(kSafetyExist),
    Text("Reinforcement strength (RF values correspond to reinforcement input data):"),
    Text("(Fs-overall) seismic  =  (Tult x Rc) / (RFd x RFid x [RFc x Tmax + Tmd] x CF)", fw::st::Center),
    Text("Connection strength (RF values correspond to facing input data) :"),
    Text("(Break)    (Fs-overall) seismic  =  (Tult x CRu x Rc) / (RFd x [RFc x Tmax + Tmd] x CF)", fw::st::Center),
    Text("(Pullout)    (Fs-overall) seismic  =  (Tult x CRs x Rc) / ([Tmax + Tmd] x CF)", fw::st::Center),
    Text(". . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . .", fw::st::Center),
    Text("(Fs-overall) static  =  (Tult x Rc) / (RFd x RFid x RFc x Tmax x CF)", fw::st::Center),
    Text("(Break)    (Fs-overall) static  =  (Tult x CRu x Rc) / (RFd x RFc x Tmax x CF)", fw::st::Center),
    Text("(Pullout)    (Fs-overall) static  =  (Tult x CRs x Rc) / (Tmax x CF)", fw::st::Center),
    Text(kCf, fw::st::Border),
};
const NoteTemplate kConA({.resourceId = 385, .name = "IDD_FS_OVERALL_CON_Tult_A", .caption = kTultCaption,
                          .items = kConAItems, .buttons = kReturn, .width = 380});

// One connection condition with CRcr replaces the Break and Pullout pair of kConItems. With Tult =
// 100, Rc = RFd = CF = 1, CRcr = 0.5, CRult = 0.8, Rs = 0.8, Tmax = 20 and Tmd = 8, the Tmd term
// is 0.625 x 1.25 x 8 = 6.25. The seismic ratio is then 50 / 26.25 = 1.90 and the static one 50 /
// 20 = 2.5.
const NoteItem kNewDItems[] = {
    Text(kMustExist),
    Text("Reinforcement strength (RF values correspond to reinforcement input data):"),
    Text("(Tult x Rc) / (RFd x RFid x [RFc x Tmax + Tmd] x CF)  \u2265  (Fs-overall) seismic", fw::st::Center),
    Text("Connection strength (RFd correspond to facing input data) :"),
    Text("(Tult x CRcr x Rc) / (RFd x [Tmax + (CRcr / CRult) x (1 / Rs) x Tmd] x CF)  \u2265  (Fs-overall) seismic",
         fw::st::Center),
    Text(" Where :   (CRcr) seismic = (CRcr) static x Rs"),
    Text(". . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . .", fw::st::Center),
    Text("(Tult x Rc) / (RFd x RFid x RFc x Tmax x CF)  \u2265  (Fs-overall) static", fw::st::Center),
    Text("(Tult x CRcr x Rc) / (RFd x Tmax x CF)  \u2265  (Fs-overall) static", fw::st::Center),
    Text(kCf, fw::st::Border),
};
const NoteTemplate kNewD({.resourceId = 820, .name = "IDD_FS_OVERALL_CONN_NEW_D",
                          .caption = "Revised Demo 82 Equations - Design", .items = kNewDItems,
                          .buttons = kDemo82Buttons, .width = 400, .pdfs = kDemo82});

// The analysis form of kNewDItems: identical terms, given as calculated factors.
const NoteItem kNewAItems[] = {
    Text(kSafetyExist),
    Text("Reinforcement strength (RF values correspond to reinforcement input data):"),
    Text("(Fs-overall) seismic  =  (Tult x Rc) / (RFd x RFid x [RFc x Tmax + Tmd] x CF)", fw::st::Center),
    Text("Connection strength (RFd correspond to facing input data) :"),
    Text("(Fs-overall) seismic  =  (Tult x CRcr x Rc) / (RFd x [Tmax + (CRcr / CRult) x (1 / Rs) x Tmd] x CF)",
         fw::st::Center),
    Text(" Where :   (CRcr) seismic = (CRcr) static x Rs"),
    Text(". . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . .", fw::st::Center),
    Text("(Fs-overall) static  =  (Tult x Rc) / (RFd x RFid x RFc x Tmax x CF)", fw::st::Center),
    Text("(Fs-overall) static  =  (Tult x CRcr x Rc) / (RFd x Tmax x CF)", fw::st::Center),
    Text(kCf, fw::st::Border),
};
const NoteTemplate kNewA({.resourceId = 819, .name = "IDD_FS_OVERALL_CONN_NEW_A",
                          .caption = "Revised Demo 82 Equations - Analysis", .items = kNewAItems,
                          .buttons = kDemo82Buttons, .width = 400, .pdfs = kDemo82});

constexpr std::string_view kMetalBasics =
    "Rc = b / Sh\n"
    "Tavailable = FS \u00b7 Fy \u00b7 (Ac / b) \u00b7 Rc = (Fy / Fs) \u00b7 (Ac / b) \u00b7 Rc\n"
    "TLong-term strength = Fy \u00b7 (Ac / b) \u00b7 Rc\n"
    "Tallowable \u2264 Tavailable";
// The long-term strength carries no safety factor, which is why dividing it by the load yields the
// actual Fs. A strength of 120 with Tmax = 60 gives 2.0 static, and with Tmd = 20 added it gives
// 1.5 seismic.
const NoteItem kMetalItems[] = {
    Text(kMetalBasics, fw::st::Center),
    Text("Actual calculated Fs = TLong-term strength / (Tmax + Tmd)   (seismic) ;\n"
         "Actual calculated Fs = TLong-term strength / Tmax   (static)",
         fw::st::Center | fw::st::Border),
};
const NoteTemplate kMetal({.resourceId = 494, .name = "IDD_FsEQUATIONS_METAL", .caption = "   EQUATIONS",
                           .items = kMetalItems, .buttons = kReturn});

// Here CRu reduces the strength and the connection load To takes the place of Tmax and Tmd. The
// limit is written both as Fs-overall and as 1/FS, matching the two forms in kMetalBasics.
const NoteItem kConnMetalItems[] = {
    Text(kMetalBasics, fw::st::Center),
    Text("(TLong-term strength x CRu) / To-static  \u2265  (Fs-overall) static  or  (1/FS) static\n"
         "(TLong-term strength x CRu) / To-seismic  \u2265  (Fs-overall) seismic  or  (1/FS) seismic",
         fw::st::Center),
};
const NoteTemplate kConnMetal({.resourceId = 497, .name = "IDD_FsCONNECTION_METAL", .caption = "   EQUATIONS",
                               .items = kConnMetalItems, .buttons = kReturn, .width = 340});

const NoteItem kDevStrItems[] = {
    Text("Procedure to account for sloping backfill in calculating Tmax :"),
    Text("DEMO 82:   Backslope is presented as uniform surcharge :   \u03c32 = \u00bd \u03b3 Hs   where   Hs = L \u00b7 "
         "tan \u03b2   and         L = total length of reinforcement"),
    Text("KOLV, Case 1 (infinite slope):  Backslope is presented as uniform surcharge :   \u03c32 = \u00bd \u03b3 Hs   "
         "where  Hs  is as shown in figures on the left   ( i.e., Hs = 0.7 x Hd x tan \u03b2 )"),
    Text("KOLV, Case 2 (broken backslope within 0.7\u00b7Hd):  Broken backslope is presented as uniform surcharge :   "
         "\u03c32 = (W1 + W2) / (0.7\u00b7Hd) = (\u00bd \u03b3 Hs L1 + \u03b3 Hs L2) / (0.7\u00b7Hd),   where L1 + L2 "
         "= 0.7 H"),
    Text("REASON: Uniform surcharge beyond active wedge does not affect Tmax.  KOLV uses a practical upper limit value, "
         "fixed to 0.7Hd, for such wedge.  DEMO 82 does not use such a limit thus may lead to paradoxical results "
         "(i.e., penalty for excessively long reinforcement could be an increase in Tmax)."),
};
// Reuses the id of kDemo82Buttons with a longer label, so the same kDemo82 entry serves both.
const NoteItem kDevStrButtons[] = {Push(kDemo82Button, "Click to access FHWA-DEMO-82.pdf", 130),
                                   DefaultButton(fw::IDOK, "&RETURN")};
const NoteTemplate kDevStr({.resourceId = 541, .name = "IDD_DEVIATION_STRENGTH",
                            .caption = "  Deviation  from  DEMO 82", .items = kDevStrItems,
                            .buttons = kDevStrButtons, .width = 380, .pdfs = kDemo82});

// Dividing Tmd by RFc weighs the loads as the bracket [RFc x Tmax + Tmd] does, with RFc taken out
// as a common factor. For LTDS = 30, Tmax = 20, Tmd = 8 and RFc = 2, the CDR is 30 / 24 = 1.25.
const NoteItem kCdrItems[] = {
    Text("Calculated CDR", fw::st::Center),
    Text("CDR = LTDS / (Tmax + Tmd / RFc)", fw::st::Center),
    Text("where LTDS, Tmax, and Tmd are appropriately factored", fw::st::Center),
};
const NoteTemplate kCdr({.resourceId = 1117, .name = "IDD_HELP_CALC_CDR_STREGTH", .caption = "   NOTE",
                         .background = kNoteWhite, .items = kCdrItems, .buttons = kReturn, .width = 240});

// Sentences run on from one control to the next, so the order of the items is the reading order.
// The fixed text ending in "calculated value " is continued by control 1842. Each Line id here
// needs its partner in DoDataExchange.
const NoteItem kEffItems[] = {
    // Lines of two paragraphs, three of them filled at opening.
    Ctl(Static, kNoId,
        "Efficiency, E, is a measure of global utilization of the reinforcement strength.  Note that by examining the "
        "calculated value ",
        0, 8),
    Line(1842),
    Line(1852),
    Ctl(Static, kNoId,
        "E is calculated with respect to the allowable reinforcement strength.  It is calculated twice; once at the "
        "slip surface (where Tmax develops) and once at the connection (where stress concentration may require "
        "larger strength).  ",
        0, 18),
    Line(2099),
    Line(2100),
    Line(2101),
};
const NoteTemplate kEff({.resourceId = 670, .name = "IDD_EFFICIENCY", .caption = "   Efficiency",
                         .items = kEffItems, .buttons = kReturn, .width = 420});

} // namespace

CFsOverallTult::CFsOverallTult() : CNoteDialog(kTult) {}
CFsOverallTultA::CFsOverallTultA() : CNoteDialog(kTultA) {}
CFsOverallConTult::CFsOverallConTult() : CNoteDialog(kCon) {}
CFsOverallConTultA::CFsOverallConTultA() : CNoteDialog(kConA) {}
CFsOverallConNewD::CFsOverallConNewD() : CNoteDialog(kNewD) {}
CFsOverallConNewA::CFsOverallConNewA() : CNoteDialog(kNewA) {}
CFsEqutionsMetal::CFsEqutionsMetal() : CNoteDialog(kMetal) {}
CFsConnectionMetal::CFsConnectionMetal() : CNoteDialog(kConnMetal) {}
CDeviationStrength::CDeviationStrength() : CNoteDialog(kDevStr) {}
CHelpCalcCDR::CHelpCalcCDR() : CNoteDialog(kCdr) {}

CEfficiency::CEfficiency() : CNoteDialog(kEff) {}

// The ids must match the Line entries of kEffItems, and each is paired with the member named after
// it.
void CEfficiency::DoDataExchange(fw::DataExchange& dx)
{
    fw::DDX_Text(dx, 1842, m_line1842);
    fw::DDX_Text(dx, 1852, m_line1852);
    fw::DDX_Text(dx, 2099, m_line2099);
    fw::DDX_Text(dx, 2100, m_line2100);
    fw::DDX_Text(dx, 2101, m_line2101);
}

// Fills the members only; their way to the controls is DoDataExchange.
void CEfficiency::OnOpen()
{
    // Chosen once, so that all the composed lines speak of the same measure: an LRFD method reads
    // "of CDR at each layer", any other "of Fs at each layer".
    const std::string r = IsLrfdMethod(theApp().m_designMethod) ? "CDR" : "Fs";
    m_line1842 = "of " + r +
                 " at each layer, one can assess 'local efficiency'. 'Global efficiency', E, cannot be used in lieu of "
                 "examining";
    // Completes the sentence that the previous line leaves open at "examining", so the two have to
    // be edited together.
    m_line1852 = "this " + r +
                 ".  E considers the summation of forces over all reinforcement layers as shown in the equation in "
                 "previous screen. ";
    m_line2099 = "If local stability (i.e., " + r +
                 " on strength) is satisfactory, the ideal value of E would be 1.0, implying all allowable ";
    // Starts in the middle of the sentence begun in m_line2099, after "all allowable ".
    m_line2100 = "strength is fully utilized.  If E is small, some layers are hardly stressed (thus having, perhaps, "
                 "excessively high " +
                 r + ").  ";
    m_line2101 = "Larger value  than 1.0 clearly implies some layers are overstressed (i.e., actual " + r +
                 " smaller than prescribed).";
}
