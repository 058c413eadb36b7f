// Message catalogue: notes, conflicts, a warning and statements. Most of
// them explain a rule of a design method or a restriction of the program.

#include "messages/CPolicing.h"
#include "messages/PolicingText.h"

using namespace policing;

// Supplies the wording of short messages: each setter passes Put one complete text and the label
// the user sees, whose first word tells a note from a statement, conflict or warning. The setters
// do not test the condition they describe; the caller decides when one applies. Most texts are
// fixed, but SetStatement224, SetConflict922, SetNote1124 and SetNote2010 work in project values
// or units, so the context has to be current when they are called.
void CPolicing::SetNoteN0001()
{
    Put("If live load (LL) is relevant to internal stability, then it should increase Tmax "
        "while not affecting pullout resistance.  This option to ignore the impact of LL "
        "should be carefully considered.",
        "NOTE # N0001");
}

void CPolicing::SetNote126()
{
    Put("\nThe full layer length, L, resists pullout due to impact load.", "Note No.126");
}

void CPolicing::SetNote127()
{
    // The ratio ties the layers together: Le values of 2 and 6 give 0.25 and 0.75, and lengthening
    // the first to 6 turns both into 0.5. No layer can be adjusted without moving the others.
    Put("Singular CDR constraint for seismic pullout cannot be imposed consistently "
        "since Tmd for each layer is independent on [Le-i/sum(Le-i)] thus making it "
        "mathematically impossible to impose the same CDR=constant for all layers.  "
        "However, this option is available when requiring uniform lengths of reinforcement.",
        "Note No.127");
}

void CPolicing::SetNote180()
{
    Put("Design based on RIV-ORIR is restricted to the Simplified AASHTO method extended to accommodate the impact of fines – see FHWA-HIN-21-021.\n\n"
        "Please be aware.",
        "Note No.180");
}

void CPolicing::SetStatement222()
{
    Put("Use simple geometry with specification of variable length of geogrids", "Statement No.222");
}

void CPolicing::SetStatement224()
{
    // Read once, so that the three angles of the message share one notation.
    const bool caret = Caret();
    // Each choice holds the unit together with the words up to the next number, so a change of
    // wording has to be made in both branches. The parentheses keep ?: from taking in the whole
    // sum.
    Put("Delta (in \"External Stability K\") ( = " + Fixed2(m_context.m_externalDelta) +
            (caret ? "deg.) should not be greater than either\n" : "° ) should not be greater than either\n") +
            "Phi of reinforced soil ( = " + AtMost(m_context.m_phiReinforced, 2) +
            (caret ? "deg.)\n or Phi of retained soil ( = " : "° )\n or Phi of retained soil ( = ") +
            AtMost(m_context.m_phiRetained, 2) + (caret ? "deg.)\n\nPlease correct." : "° )\n\nPlease correct."),
        "Statement No.224");
}

void CPolicing::SetConflict914()
{
    // Unlike SetConflict921, which speaks of LRFD in general and points to the limit equilibrium
    // framework, this text is tied to the 2007-2010 edition and sends the user to AASHTO 2002.
    Put("The specifications in AASHTO 2007-2010(LRFD), do not apply to complex MSE walls systems except for "
        "Bridge Abutment.  AASHTO 2007-2010 recommends that design of these structures should follow AASHTO 2002. "
        "AASHTO 98 is similar (but not identical) to AASHTO 2002.  Per AASHTO 2007-2010, compound stability "
        "evaluation is required for these structures.",
        "Conflict No.914");
}

void CPolicing::SetWarning917()
{
    // The comparison is between the toe slope and the friction angle of the equivalent foundation
    // soil, not of the reinforced or retained soil. Neither number is shown.
    Put("The specified slope in front of the wall is greater than the internal angle "
        "of friction of the equivalent foundation soil.  This may cause a stability "
        "problem or excessive reduction in bearing capacity.",
        "Warning No.917");
}

void CPolicing::SetConflict921()
{
    Put("The specifications in AASHTO LRFD, do not apply to complex MSE walls systems except for "
        "Bridge Abutment.  AASHTO refers to FHWA-NHI-024 as an option.  AASHTO 2020 recommends using the "
        "limit equilibrium framework as in FHWA-HIF-17-004 (2016).  Note that this framework has been fully "
        "implemented in the slope stability program Pelro+ (see the Pelro+ page on the web site of "
        "VERIN Engineering).",
        "Conflict No.921");
}

void CPolicing::SetConflict922()
{
    // The limit of 40° is part of the wording, while the input comes from the context. A caller
    // that tests against another limit would contradict the text.
    Put("AASHTO provides tables for modification of Bearing Capacity considering a sloping toe.\n"
        "These tables are limited to Phi-foundation = 40° or less.\n"
        "Your input was " +
            Fixed2(m_context.m_phiFoundation) +
            "°\n\n"
            "Please correct",
        "Conflict No.922");
}

void CPolicing::SetNoteN1110()
{
    // Covers the earth pressure resultant only; surcharges have their own factors, so this note
    // should not be raised for those.
    Put("NOTE:   EH  is applied to the resultant of static lateral earth pressure acting on the reinforced "
        "mass.  Surcharge loadings may have different load factors and are specified separately.",
        "NOTE # N1110");
}

void CPolicing::SetNoteN1120()
{
    // The 3.5 feet follow from 1.75 x 2; in metric terms 1.75 x 0.6 m is 1.05 m. The text gives
    // both units itself and so does not ask for the project's.
    Put("To represent live (traffic) load, AASHTO recommends using surcharge load "
        "equivalent to 2 feet (0.6 m) of soil.  AASHTO LRFD recommends using a load "
        "factor of 1.75 on this equivalent surcharge (i.e., in effect using 3.5 feet of soil).  "
        "For some cases the user may wish to reconsider whether the load factor is "
        "realistic.",
        "NOTE # N1120");
}

void CPolicing::SetNote1121()
{
    // SetNoteN1122 and SetNote1123 say the same under other labels. The label is what tells the
    // three apart, so they are not interchangeable.
    Put("\n\nNo reference to 'combined static / seismic' is given in Table 11.5.6-1.", "NOTE # 1121");
}

void CPolicing::SetNoteN1122()
{
    Put("\n\nNo reference to 'combined static / seismic' is given in Table 11.5.6-1", "NOTE # N1122");
}

void CPolicing::SetNote1123()
{
    Put("\n\nNo reference to 'combined static / seismic' is given in Table 11.5.6-1", "NOTE # 1123");
}

void CPolicing::SetNote1124()
{
    // Both unit sentences change together.
    const bool imperial = Imperial();
    // The factor 1.35 goes with the soil equivalent: on 2 feet it amounts to 2.7 feet of soil,
    // against the 3.5 feet of SetNoteN1120.
    std::string text = imperial ? "NHI-10-024 (2009) suggests that a uniform LL is equivalent to 2 feet of soil surcharge.  "
                                : "NHI-10-024 (2009) suggests that a uniform LL is equivalent to 0.6 m. of soil surcharge.  ";
    // Shared by both unit systems and cut before "specified", with which either ending below
    // begins.
    text += "Hence, it takes the load factor as that of EV; i.e., 1.35.  Make sure that if 1.35 is ";
    // The examples are depth times unit weight: 2 ft x 125 gives 250 psf, 0.6 m x 20 gives 12
    // kN/m². A change to one number has to be carried through to its product.
    text += imperial ? "specified the surcharge input is indeed equivalent to 2 feet of soil (e.g., 2 x 125 = 250 psf)"
                     : "specified the surcharge input is indeed equivalent to 0.6 m. of soil (e.g., 0.6 x 20 = 12 kN/m²)";
    Put(text, "NOTE # 1124");
}

void CPolicing::SetNote1125()
{
    Put("Print for Design Mode is not available for AASHTO 2017-2020 and Stiffness Method 2020.  To print "
        "results, switch to Analysis Mode, run, and then return to Program Manager.",
        "NOTE # 1125");
}

void CPolicing::SetNote1126()
{
    // The order of the tip matters: Design Mode is not open to Coherent Gravity, so it has to be
    // left for Analysis Mode before the method is changed back.
    Put("The computational process in Design Mode, where L is not a priori known, is complex. "
        "KOLV does not allow in Design Mode for Coherent Gravity.\n"
        "TIP: You may switch to Simplified Method and run to get an approximate dimension of "
        "reinforced mass, then switch to Analysis Mode and change to Coherent Gravity. "
        "Run KOLV and check external and internal stability.  If needed, you may refine the dimensions at this stage.",
        "NOTE # 1126");
}

void CPolicing::SetNoteN1130()
{
    Put("NOTE:   AASHTO uses seismic load factor of 1.0 on P_AE and P_IR.", "NOTE # N1130");
}

// The distance is printed as it comes and only the unit's name is chosen, so the caller passes
// feet in an imperial project and metres otherwise: 12 reads as 12 ft or 12 m, with no conversion.
void CPolicing::SetNote2010(double distance)
{
    Put("NOTE: Your specified maximum D renders numerical difficulties in obtaining a "
        "reasonable accurate solution.  Hence, the search for max(Kae) was terminated at max(" +
            Fixed2(distance) + (Imperial() ? ") ft., " : ") m., ") + "shorter than the specified distance D.",
        "NOTE # 2010");
}

void CPolicing::SetNote2014()
{
    // Two conditions hold together here, Analysis Mode and Simple Geometry; the line break in the
    // text only shapes the message.
    Put("This option, for vehicular impact load, was added for FHWA-NHI-10-024 analysis in Analysis Mode and for\n"
        "Simple Geometry only.",
        "NOTE # 2014");
}

void CPolicing::SetNote4001()
{
    Put("FHWA-NHI-10-024/025 was published in 2009. It is accessible by using Help or can "
        "be downloaded from FHWA’s website at: "
        "https://www.fhwa.dot.gov/engineering/geotech/."
        "  Not all rules have been implemented in KOLV.  Some rules have been modified to be more generic.  "
        "Please check carefully the calculations outcome versus the NHI manuals.",
        "NOTE No.4001");
}

void CPolicing::SetNote4002()
{
    Put("\nGuidance is lacking.\n\n"
        "CANNOT BE USED.",
        "NOTE No.4002");
}

void CPolicing::SetConflict4003()
{
    // The quoted names are those of the windows and options the user has to find, so they need to
    // change along with the labels there. The message leaves open which of the two settings is to
    // give way.
    Put("'Hydrostatic water pressure EXISTS' in the 'Water' window and\n"
        "'\"Water table does not affect bearing capacity\"\n"
        "in the 'Soil Data' window.  Conflict.\n\n"
        "Please correct.",
        "Conflict No.4003");
}
