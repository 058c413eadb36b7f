// Messages of the continue-or-return warning CPolicingThree. Values come
// in display units; the unit words follow the unit system.

#include "messages/CPolicingThree.h"
#include "messages/PolicingText.h"

using namespace policing;

// Like the other setters here, this only stores text and number through Put; the caller then runs
// DoModal() and reads m_returnToChange. The lengths are not compared here, so the caller decides
// when L<D holds.
void CPolicingThree::SetError3166()
{
    // The text is cut in mid-sentence after "start at ". The dialog joins both parts into one text
    // area, so neither half has to make sense alone, but their order matters.
    Put("Lengths of reinforcement layers in the lower tier are shorter than "
        "the offset (i.e., L<D). Program KOLV cannot calculate directly this "
        "case.  The following alternative design/analysis approach is suggested:\n\n"
        "1. Select the Simple wall geometry option to describe the lower tier wall.\n"
        "2. Represent the upper tier as a Strip Surcharge load (i.e., this "
        "footing should start at ",
        "   the offset and be sufficiently wide to represent "
        "the surcharge effects on the stability\n   of the lower tier).  "
        "The magnitude of the surcharge should reflect the stress level at\n"
        "   the bottom of the upper tier.\n"
        "3. The upper tier should be designed independently of the lower tier.",
        "Error No.3166");
}

// betaLimit is the limiting slope in degrees, worked out by the caller. The setter leaves m_kind
// alone: the button picture appears only if the caller also sets KIND_WARNING_SUMMARY_BUTTON or
// KIND_WARNING_WEDGE_BUTTONS.
void CPolicingThree::SetError3203(double betaLimit)
{
    // The words "Click on button" are a key as well as text. The dialog searches for them under
    // "Error No.3203" to place the picture after them; if they are reworded without changing
    // kAnchors, the picture loses its place in the sentence.
    Put("The specified value of ß in GEOMETRY could be excessive as it may result in "
        "surficial instability of the cohesionless unreinforced crest.  Theoretically, ß<" +
            AtMost(betaLimit, 1) +
            "° considering the values of Phi for the retained and reinforced soils and of "
            "Am in SEISMICITY.   If you choose to continue, square root of a negative number "
            "in calculating Kae in external stability may result (see M-O equation). If it does, "
            "KOLV sets the square root to zero.  Such arbitrary ",
        "setting will produce erroneous results and should be used for exploratory purposes "
        "only.  Click on button in the dialogue of results to realize whether the square root is negative.\n"
        "TIP:  M-O equation assumes infinite backslope and homogenous retained soil.  "
        "If the extent of homogenous soil and/or the backslope are quite limited, use the "
        "alternative approach of M-O constrained wedge accessible through the input in the "
        "SEISMICITY dialogue (Design acceleration coefficient in External Stability, click "
        "on Same as Internal Stability to enable M-O equivalent wedge).",
        "Error No.3203");
}

// Meant to go with KIND_WARNING_WEDGE_BUTTONS, which adds both button pictures to the text; the
// kind is set by the caller, not here.
void CPolicingThree::SetError3205(double betaLimit)
{
    // Two phrases anchor pictures here: "Click on" and "click on another button". The search is
    // case-sensitive, so the capital C keeps the first from matching at the second. "Click on in
    // the dialogue" reads as a full sentence once the picture stands between "on" and "in".
    Put("The specified value of ß in GEOMETRY could be excessive as it may result in "
        "surficial instability of the cohesionless unreinforced crest.  Theoretically, ß<" +
            AtMost(betaLimit, 1) +
            "° considering the values of Phi for the retained and reinforced soils and of "
            "Am in SEISMICITY.   If you choose to continue, the alternative to M-O equation "
            "(i.e.,  M-O wedge with limited extent) will be used. ",
        "Click on in the dialogue of results to realize the equivalent values of Kae "
        "and delta(Kae) found for the alternative, perhaps more realistic approach.  When "
        "there, you can click on another button to realize the geometry of the critical M-O "
        "wedge as determined based on your specified max(D).",
        "Error No.3205");
}

// Gives a code, not a yes or no. With halfWtW 10, lengths Le 11 and L 12 give 1, because Le is
// tested first; Le 10.0005 and L 10.5 give 2, because 10.0005 stays below 10.001; Le 9 and L 10
// give 0.
int CPolicingThree::BackToBackLengthBeyond(double minLe, double minL, double halfWtW)
{
    return halfWtW + 0.001 < minLe ? 1 : halfWtW + 0.001 < minL ? 2 : 0;
}

// Always asks and does not test the lengths itself; BackToBackLengthBeyond does that test. This
// constructor takes the unit system from the application, so the lengths must already be in those
// display units.
bool CPolicingThree::AskError3545(int kind, double minLe, double minL, double halfWtW, fw::Window* parent)
{
    CPolicingThree msg(parent);
    // Must be set before DoModal(), because the dialog picks its caption from the kind while it
    // initialises.
    msg.m_kind = kind;
    msg.SetError3545(minLe, minL, halfWtW);
    msg.DoModal();
    // The answer is taken from the field the dialog writes, where Esc and the close box count as
    // going back too.
    return msg.m_returnToChange != 0;
}

// halfWtW is half the distance between the walls and is printed as WtW/2: for walls 30 apart pass
// 15, not 30.
void CPolicingThree::SetError3545(double minLe, double minL, double halfWtW)
{
    // Only the label follows the unit system; the numbers are not converted. The blanks on both
    // sides separate it from the number before and the words after.
    const char* unit = m_imperial ? " [ft] " : " [m] ";
    Put("The specified constraints on length of reinforcement  [ min(Le) = " + Fixed2(minLe) + unit +
            "and  min(L) = " + Fixed2(minL) + unit +
            "are not feasible since it should result in  L > WtW/2.  Recall that for "
            "computation purposes, KOLV considers max(L) to be equal to WtW/2.  ",
        "Consequently, KOLV sets all lengths to  L = WtW/2 = " + Fixed2(halfWtW) + unit +
            "and computes results accordingly.",
        "Error No.3545");
}

void CPolicingThree::SetError3615()
{
    // The empty second part also clears what an earlier message may have left in m_message2 of the
    // same object.
    Put("\n\nCoverage ratio, Rc, less than 1.0 is "
        "beyond NCMA design guidelines.",
        {}, "Error No.3615");
}

// Takes no value: the limit of 2.0 stands only in the words, and the caller decides when F* calls
// for this warning.
void CPolicingThree::SetError3616()
{
    Put("\n\nBeware that per AASHTO, F*<2.0.  It is not recommended "
        "to extrapolate the upper limit of this empirical parameter.  "
        "Large value of F* may not be physically feasible.",
        {}, "Error No.3616");
}

void CPolicingThree::SetNoteN192()
{
    // Cut between "limit state " and "design"; the blank at the end of the first part belongs to
    // the sentence.
    Put("\n\n\nThe Stiffness Method 2020 empirical method has not been calibrated, yet, for "
        "discrete surcharge load over the reinforcement.  It seems that it does not \n"
        "work for MSE walls supporting footings, as the soil failure limit state ",
        "design becomes overly conservative.  You may use the Simplified AASHTO method or continue with "
        "the Stiffness Method 2020.",
        "NOTE # N192");
}

// The 40° limit is only quoted here. The user's angle is neither passed in nor shown.
void CPolicingThree::SetNoteN1201()
{
    Put("AASHTO 2020: 11.10.6.2 states: \"For internal stability design friction of angle "
        "greater than 40° shall not be used with the any reinforcement load prediction "
        "method, even if the measured friction angle is greater than 40° \"  Hence, using "
        "angle greater than 40° is beyond AASHTO and could be used for exploratory "
        "purposes only.",
        {}, "NOTE # N1201");
}

// The relationship is shown, not checked: for J = 1000 it asks for Tult of at least 170, in
// matching units.
void CPolicingThree::SetNoteN1202()
{
    Put("To meet soil failure limit state criterion of 2% strain maximum, "
        "the authors of a published study"
        " (2019) recommend the "
        "following generic relationship: Tult should be greater or equal to 0.17*J.  You may check NTPEP for current "
        "values and decide whether to continue.",
        {}, "NOTE # N1202");
}
