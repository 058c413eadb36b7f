// Messages of the long note CPolicingLarge, in up to three text areas.

#include "messages/CPolicingLarge.h"

#include "messages/PolicingText.h"
#include "state/Codes.h"

#include "framework/ui/DataExchange.h"

#include <string_view>

// Fills a long note with its text: each setter hands Put the pieces of one running text and a
// number, and Put replaces all three message fields and the number, so nothing of an earlier note
// is left. DoModal later joins the pieces into one text area, so a setter has to run before it.
// The setters leave m_kind alone; the caller sets it, since the caption and the extra button
// depend on it. Most texts are fixed, a few vary with an argument, and SetNote2008 builds its text
// from lists, with units taken from m_context.
void CPolicingLarge::SetNote185()
{
    // The sequence in the text has a reason: the Stiffness Method runs only in Analysis Mode, so
    // the layout is generated under the Simplified method first, kept by switching to Analysis,
    // and only then is the method changed.
    Put("The Stiffness Method 2020 procedure in KOLV runs only in Analysis Mode.  To "
        "establish a reasonable initial layout of reinforcement, KOLV will switch "
        "to Design Mode in AASHTO 2020 (Simplified AASHTO).  The layout based on "
        "external stability is the same for both methods.  After running the problem "
        "in Simplified AASHTO, Design Mode, switch to Analysis Mode to retain the "
        "generated layout and then switch to Stiffness Method 2020. ",
        "You can now check whether the layout is satisfactory for internal stability and, "
        "if needed, refine the reinforcement layout by adjusting length and/or "
        "adding/removing layers.  Alternatively, you can assume the reinforcement "
        "layout in Stiffness Method 2020, Analysis Mode, and use trial-and-error "
        "to optimize the reinforcement layout so as to satisfy all design criteria.",
        "Note No.185");
}

void CPolicingLarge::SetNote2005()
{
    // The cut between the two pieces falls inside a sentence ("all reduction " / "factors as
    // 1.0"), so the first piece keeps its closing blank. Whoever edits one piece has to read it on
    // into the other.
    Put("\n\nThe retrieved file, saved with KOLV(2.0) includes an option not available with "
        "KOLV(3.0): specifying the input option of Allowable Strength of reinforcement is "
        "no longer available.  Before running, specify the ultimate strength (and its "
        "relevant parameters) of reinforcement as well as facia.  Entering all reduction ",
        "factors as 1.0, for example, implies that your specified ultimate strength is "
        "actually, the allowable (long-term) strength.  Hence, old runs can be replicated "
        "with simple adjustment of data.  However, you should know the physical meaning "
        "of your data when using such a trick.",
        "Note No.2005");
}

void CPolicingLarge::SetNote2006()
{
    // The first piece breaks off at "is due " and the second opens with "to the limited influence
    // zone". The pieces are not paragraphs, and neither makes sense alone.
    Put("\nWhen external load is applied, some performance criteria related to External "
        "Stability (e.g., Fs, e/L, CDR) may appear satisfactory for a given length of "
        "reinforcement.  Please verify that this is indeed the case, especially for the upper "
        "layers.  For verification, you can lengthen the reinforcement (in Analysis) "
        "and assess its impact.  The reason for such possible peculiar situation is due ",
        "to the limited influence zone of the load and planer active wedges as assumed in "
        "AASHTO.  It may result in short layers being outside the influence of that external "
        "load.  Lengthening the reinforcement may get the influence of the load thus "
        "affecting the performance.  The user may need to readjust the layers length.  "
        "Proper global stability analysis is likely to reveal whether lengths are too short.",
        "NOTE No.2006");
}

namespace {

// A number as its field shows it, with its unit: the degree sign after it
// as the angle is written, any other unit a blank apart. A power follows
// its unit at once ("kN/m\u00b3"), where a dialog's label sets it apart.
std::string WithUnit(const std::string& number, std::string unit)
{
    // A ratio has no unit; returning here keeps a stray blank from following its number.
    if (unit.empty()) return number;
    // Each match starts with the blank, so erasing one character at that place removes the blank
    // and leaves the power sign whole: "kN/m ²" becomes "kN/m²". Every erase shortens the string,
    // so the inner loop ends. The unit was passed by value, and the caller's string stays as it
    // was.
    for (const std::string_view power : {" \u00b2", " \u00b3"})
        for (std::size_t at; (at = unit.find(power)) != std::string::npos;) unit.erase(at, 1);
    // Only the sign itself closes up to the number: 12 with "°" gives "12°", while 12 with "deg."
    // gives "12 deg.".
    return unit.starts_with("\u00b0") ? number + unit : number + " " + unit;
}

} // namespace

// Builds up to three blocks in a fixed order: values brought back, refused values that stop a run,
// and refused values that only the global search uses. A block without entries leaves out its
// heading too. With nothing to list the note's text is empty, so the caller should have at least
// one entry to tell of.
void CPolicingLarge::SetNote2008(std::span<const ValueSetBack> values, std::span<const ValueRefused> refused)
{
    // The unit system chooses the unit's name and the caret notation its spelling; the two are
    // independent. Neither converts a number, so the values have to arrive in the units shown.
    const bool imperial = m_context.m_unitSystem == UNITS_IMPERIAL;
    const bool caret = policing::CaretNotation(m_context.m_unitLabelVariant);
    // Gathered before any heading is written, because entries can be skipped below and a list of
    // skipped entries must not leave a heading behind.
    std::string lines;
    for (const ValueSetBack& v : values) {
        // The given unit is the starting value, so Unit::Given has nothing to do. For the other
        // cases the project's unit overwrites it, and whatever v.given holds is ignored.
        std::string unit = v.given;
        switch (v.unit) {
        case Unit::Given: break;
        case Unit::Angle: unit = caret ? "deg." : "\u00b0"; break;
        case Unit::Length: unit = imperial ? "ft" : "m"; break;
        // The power is attached without a blank: imperial with caret notation gives "lb/ft^3",
        // metric without it "kN/m³". The std::string is needed because two character pointers
        // cannot be added.
        case Unit::UnitWeight: unit = std::string(imperial ? "lb/ft" : "kN/m") + (caret ? "^3" : "\u00b3"); break;
        case Unit::ForcePerLength: unit = imperial ? "lb/ft" : "kN/m"; break;
        }
        // Tested before the empty cells and the range, so for such a change the numbers, options
        // and limits in the entry are not looked at.
        if (v.asAWhole) {
            lines += "\n    " + v.what;
            continue;
        }
        // What the field showed and shows: nothing, where it shows neither.
        if (v.wasEmpty && v.nowEmpty) continue;
        // An option's name wins over the empty mark, and that over the number. Every branch yields
        // a std::string, which the lambda needs for a single return type.
        const auto shown = [&unit](double value, bool empty, const std::string& option) {
            if (!option.empty()) return "\"" + option + "\"";
            return empty ? std::string("empty") : WithUnit(fw::FieldText(value), unit);
        };
        // With `what` as "Method" and the options "A" and "B" the line reads: Method:  "A"  -->
        // "B". Either side may be "empty" while the other is a number.
        lines += "\n    " + v.what + ":  " + shown(v.was, v.wasEmpty, v.wasOption) + "  -->  " +
                 shown(v.now, v.nowEmpty, v.nowOption);
        // A range of one value is the value it now holds; a cell left empty
        // has none.
        if (!v.ranged || v.nowEmpty || fw::FieldText(v.least) == fw::FieldText(v.most)) continue;
        // The unit stands once, after the upper limit, as in "0 to 10 kPa". The test above
        // compares the limits as field text, not as doubles, so two limits that look alike in the
        // field count as one value and no range is printed.
        lines += "  (the dialog takes " + fw::FieldText(v.least) + " to " + WithUnit(fw::FieldText(v.most), unit) + ")";
    }
    std::string text;
    if (!lines.empty())
        text = "\nKOLV does not compute with these values of the project as they were stored: no dialog shows them "
               "so, or would take them.  They now hold what the dialogs show and take:\n" +
               lines;
    // What a run stops at, then what only the global search asks for.
    for (const bool global : {false, true}) {
        // Started afresh in each pass, so a refused value lands in exactly one of the two blocks,
        // and within a block the caller's order is kept.
        std::string list;
        // The parentheses around the choice are needed because + binds tighter than ?:. A value
        // "40" with unit "°" and reason "above 35" gives "40°  (above 35)"; without a value the
        // reason stands alone after the colon.
        for (const ValueRefused& r : refused)
            if (r.globalSearchOnly == global)
                list += "\n    " + r.what + ":  " +
                        (r.value.empty() ? r.why : WithUnit(r.value, r.unit) + "  (" + r.why + ")");
        if (list.empty()) continue;
        // The first block opens with one line break, a later one with two, which leaves a blank
        // line between blocks whichever of them are present.
        text += text.empty() ? "\n" : "\n\n";
        text += global ? "These values of the project serve the global stability search only; their dialogs refuse "
                         "them, and the search does not start until each is changed there:\n"
                       : "Their dialogs refuse these values of the project, and a run stops at them until each is "
                         "changed there:\n";
        text += list;
    }
    // Only the values brought back differ from the stored project. A note that lists refused
    // values alone has nothing to save and goes without this sentence.
    if (!lines.empty()) text += "\n\nSave the project to keep them.";
    // The whole text goes into the first piece, as its length depends on the lists and there is no
    // fixed place to cut it.
    Put(text, "", "Note No.2008");
}

// The variant changes a single verb in the middle of the text. Any value other than 0 and 1 gives
// "selecting/unselecting".
void CPolicingLarge::SetNote2011(int variant)
{
    // Each choice carries the end of one sentence and the beginning of the next, so a change to
    // the shared words has to be made in all three.
    const char* choice =
        variant == 0 ? "geosynthetic reinforcement has not been performed to date.  By selecting this option, "
        : variant == 1
            ? "geosynthetic reinforcement has not been performed to date.  By unselecting this option, "
            : "geosynthetic reinforcement has not been performed to date.  By selecting/unselecting this option, ";
    Put("\n\nFHWA considers Impact Load as static.  It states: “Note that for geosynthetic "
        "reinforcements, the nominal strength used to structurally size the reinforcements "
        "to resist the impact load is not increased by eliminating the reduction factor for "
        "creep, as was done for internal seismic design in Section ",
        std::string("7.2.1.  This is recommended because full-scale traffic barrier impact testing with ") + choice +
            "KOLV allows you to explore the effect of impact load assuming it acts in the same "
            "manner as a seismic load.  This exploration is not intended to serve as a "
            "substitute to the recommended procedure by FHWA.",
        "NOTE No.2011");
}

void CPolicingLarge::SetNote2041()
{
    // The second piece goes on in mid-sentence after "is "; its own line breaks set the remark on
    // global stability apart as a paragraph.
    Put("Wrap around facing can stabilize the soil at the front through back-folding "
        "and re-embedment of the reinforcement into the reinforced soil.  The "
        "designer must ensure that re-embedded length is sufficiently long to resist "
        "lateral earth pressures against the face as well as to enable construction.  "
        "With geosynthetics, minimum re-embedment length of about 3 feet ( 0.9 "
        "meter ) is recommended. With metallic reinforcement, the concept of ‘wrap "
        "around’ is ",
        "likely to be hypothetical.  "
        "KOLV does NOT calculate the re-embedment length.\n\n"
        "Note: In global stability calculations the long-term strength of "
        "reinforcement or it’s rear-end pullout resistance, whichever is smaller, "
        "is considered at the face.  When facing units are used, the connection "
        "strength or rear-end pullout resistance, whichever is smaller, is "
        "considered.",
        "NOTE No.2041");
}

void CPolicingLarge::SetNote2099()
{
    // The recommendation halves the maximum: a peak of 0.4 gives a kh of 0.2.
    Put("\n\nRecognizing the conservative nature of pseudostatic analysis, FHWA "
        "recommends using design seismic acceleration, kh, which is half the maximum value (see "
        "Geotechnical Engineering Circular No. 3, Design Guidance:",
        "Geotechnical Earthquake Engineering For Highways, Vol. II, May 1997 Publication "
        "No, I. FHWA-SA-97-077).  Demo 82 and AASHTO 2002 use the same recommendation when "
        "using slope stability analysis for reinforced slopes.",
        "NOTE No.2099");
}

// The variant touches only the sentence that leads to the numbered steps: 1 names the Analysis
// mode, any other value speaks of a design/analysis approach. Step 2 runs across the cut between
// the pieces, and the three blanks after its line breaks line the text up under the step's first
// word.
void CPolicingLarge::SetNote2166(int variant)
{
    // Variant 2 keeps the opening "Design mode indicates" also when the
    // input checks raise it in ANALYSIS mode.
    Put(std::string("Design mode indicates that lengths of reinforcement layers in the lower tier are shorter than "
                    "the offset (i.e., L<D). Program KOLV may not be accurate for this ") +
            (variant == 1 ? "case.  The following alternative approach is suggested using the Analysis mode:\n\n"
                          : "case.  The following alternative design/analysis approach is suggested:\n\n") +
            "1. Select the Simple wall geometry option to describe the lower tier wall.\n"
            "2. Represent the upper tier as a Strip Surcharge load (i.e., this footing should start at ",
        "   the offset and be sufficiently wide to represent "
        "the surcharge effects on the stability\n   of the lower tier).  "
        "The magnitude of the surcharge should reflect the stress level at\n   the bottom of the upper tier.\n"
        "3. The upper tier should be designed independently of the lower tier.",
        "NOTE No.2166");
}

void CPolicingLarge::SetNoteN1140()
{
    Put("\nNOTE: In AASHTO, factored vertical surcharge is diminishing with depth and transforming the "
        "lateral load that is acting on the reinforced mass.  AASHTO does not consider possible "
        "inertia due to surcharge under seismic events.  Subsequently, when translating to lateral load, "
        "KOLV+ is using Ka and not Kae as it does for the retained soil that is subjected to inertial ",
        "lateral load that is equivalent to that produced by Kae.",
        "NOTE # N1140");
}

// Only the first piece depends on the cause; the advice on the Simplified Method is shared. The
// note just reports the load factors that come with Option B and sets none itself.
void CPolicingLarge::SetNoteG1141(CgmNote cause)
{
    Put(cause == CgmNote::FileOpened
            ? "You opened an existing datafile set for Coherent Gravity Method (CGM) specifying Option A.  "
              "This option is no longer available as it was replaced by Option B.  Option A is not "
              "consistent with the statics implied by AASHTO 2020. Option B is statically correct, "
              "consistent with AASHTO’s Load Factors (LF). You may wish to examine these factors for "
              "reasonableness. Note that when all LF are set to one, the nominal value of Tmax is rendered."
            : "Under AASHTO 2017-2020 the Coherent Gravity Method (CGM) takes Option B; Option A is not "
              "available, as it is not consistent with the statics implied by AASHTO 2020.  Option B is "
              "statically correct, consistent with AASHTO’s Load Factors (LF): it takes EQ (internal) and "
              "EV (bearing capacity, combined static / seismic) as 1.0 and EV (bearing capacity, static) as "
              "EV (internal), until another method or the Simplified Method is chosen.  You may wish to "
              "examine these factors for reasonableness. Note that when all LF are set to one, the nominal "
              "value of Tmax is rendered.",
        "To avoid the complexities associated with CGM, you may use the Simplified Method (SM). "
        "Alternatively, SM can be used as a benchmark assessing the CGM outcome. ",
        "NOTE # G1141");
}

void CPolicingLarge::SetNoteG1142()
{
    // The third text follows the number in the argument list, so the reading order is first,
    // second, fourth argument: "are set to " runs on into "one, the nominal value". The button for
    // the formulation appears only if the caller sets m_kind to KIND_CGM_ANSWER.
    Put("Option A is not consistent with the statics implied by AASHTO 2020.  It was created in AASHTO ASD "
        "and later implemented in AASHTO LRFD 2007-2010.  However, at that time AASHTO was silent about the CGM.  "
        "Option A in ASD followed industry concept which was restricted to cases where δ=0.  Switching to LRFD, "
        "the LF were not known or ‘calibrated’ but with δ=0 the ‘errors’ were small.  CGM was accepted by AASHTO "
        "in 2020.  It also allowed for δ>0.  ",
        "To avoid confusion and to allow for reproduceable numbers, the only "
        "option now available is Option B."
        "\nOption B is statically correct, consistent with the LF in AASHTO. "
        "You may wish to examine default values of LF for reasonableness of results. The complexity of CGM is "
        "that it includes the impact of the resultant of lateral forces in external stability on Tmax "
        "through Meyerhof stress distribution; i.e., on internal stability, not an intuitive aspect. Note that when all LF are set to ",
        "NOTE # G1142",
        "one, the nominal value of Tmax is rendered.  To avoid the complexities associated "
        "with CGM, you may use the Simplified Method (SM).  Alternatively, SM can be used as a benchmark assessing the CGM outcome.");
}
