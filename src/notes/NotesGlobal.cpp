/*
 * Explains to the user why a slip circle or its factor of safety was rejected or needs care, and
 * picks the explanation from a status code. The templates are stamped out by one macro, so they
 * share button, width and label setting, and eleven small classes wrap them. A single table then
 * ties each status code to a template number and to a function that shows the note. Both lookup
 * functions search that table, so the number reported and the note shown come from the same entry.
 */
#include "notes/NotesGlobal.h"

#include "notes/NoteFigures.h"

namespace {
using namespace nt;

const NoteItem kReturn[] = {DefaultButton(fw::IDOK, "&RETURN")};
const NoteFigure kOverhang[] = {{kFigure1, &notefig::OverhangingCircle}};
const NoteFigure kOnSurface[] = {{kFigure1, &notefig::CircleOnSlopeSurface}};
const NoteFigure kAtFace[] = {{kFigure1, &notefig::CircleAtFace}};
const NoteFigure kMissingLayers[] = {{kFigure1, &notefig::CircleMissingLayers}};
const NoteFigure kSlices[] = {{kFigure1, &notefig::Slices}};

const NoteItem k10Items[] = {
    Text("Specified circle(s) is(are) inadmissable since \"overhanging cliff(s)\" is(are) produced.  That is, center(s) "
         "is(are) below the intersection of the circle(s) and the crest."),
    Figure(kFigure1, 80),
    Text("The shaded part above the centre forms the overhanging cliff.", fw::st::Center),
};
const NoteItem k20Items[] = {
    Text("The specified data implies circles outside the slope.  Such data is physically meaningless.")};
const NoteItem k22Items[] = {
    Text("Slip circle is either outside the slope or it starts and ends on the slope surface."), Figure(kFigure1, 80)};
const NoteItem k25Items[] = {
    Text("The specified data implies non deepseated circles (i.e., the circle emerges at the face of the slope).",
         0),
    Figure(kFigure1, 80)};
// The limit of 30 iterations is plain text and is not taken from a constant, so it has to be kept
// in step by hand with the solver's own limit.
const NoteItem k30Items[] = {
    Text("Bishop's equation for Fs is solved by trial-and-error.  Kolv failed to find a root for the given problem "
         "(i.e., the trial-and-error process for solving  a nonlinear equation is not able to converge)."),
    Gap(8),
    Text("Fs did not converge after 30 iterations."),
};
const NoteItem k40Items[] = {
    Text("Bishop's Fs has converged to a negative value.  Such a value is physically meaningless.")};
// The quoted expression shows how trouble arises where the circle emerges and the base angle is
// negative. With α = -60 degrees, φ = 35 degrees and Fs = 1.2, mα = 1 - 1.732 x 0.700 / 1.2 =
// -0.01. The normal force is divided by this term, so it grows without bound as mα nears zero.
const NoteItem k50Items[] = {
    Text("The value of m\u03b1 for some slices in the vicinity of the emergence of the slip surface is negative or "
         "nearly zero."),
    Text("The normal force over such a slice may then be unrealistically large, resulting in an erroneous Fs (see "
         "\"Use of computers for slope stability analysis\", ASCE, J. of Soil and Found. Eng., Vol. 93, No. SM4, 1967, "
         "pp. 475 - 498).  KOLV  ignores the resisting moments contributed by slices for which m\u03b1 < 0 or "
         "m\u03b1 \u2248 0."),
    Text("(m\u03b1)i = 1 + tan \u03b1i \u00b7 tan \u03c6i / Fs,   i = slice number,  \u03b1 = angle of the base of "
         "the slice",
         fw::st::Center),
    Figure(kFigure1, 60),
};
const NoteItem k60Items[] = {
    Text("CIRCLES  EMERGING  AT  FACE/TOE:  Stability analysis of an unreinforced  GRANULAR  slope results in a critical "
         "slip surface that tends to coincide with the slope surface."),
    Text("For vertical or near-vertical slopes (walls) this implies critical circles with Yc at about the crest "
         "elevation and a large negative Xc.  In Bishop's analysis the reinforcement force enters the moment "
         "equilibrium equation; for such circles and \"ror=0.0\" the lever arm is small, so the reinforcement "
         "contributes little and the absolute critical circle becomes very shallow, practically coinciding with the "
         "slope surface.  A 'critical' circle defining a mass generally shallower than the active wedge is "
         "unreasonable and may be statically inadmissible (the mass violates force equilibrium).  Assess such shallow "
         "circles carefully; a run with \"ror=1.0\" may help.  Deeper surfaces that give a local minimum Fs should be "
         "compared with the very shallow one: although they render a larger Fs, they can be more realistic and "
         "relevant."),
};
const NoteItem k85Items[] = {
    Text("The specified available strength of reinforcement combined with Bishop's equation (see Help, Section 6.7) "
         "produces a paradoxical situation in which the 'slope' is sliding upwards.  That is, in the formulation the "
         "reinforcement force is taken as an active force thus 'pushing' against the slope creating a passive problem. "
         " This situation implies that, de facto, the actual Fs is huge."),
};
const NoteItem k95Items[] = {
    Text("For the specified slip circles, NO intersection with reinforcement occurs.  Consequently, Fs defined relative "
         "to available strength of reinforcement as done in the \"D\" approach is not relevant."),
    Figure(kFigure1, 80),
    Text("The program reverts to the conventional UNREINFORCED Bishop Stability Analysis.  The corresponding Fs "
         "reflect the mobilization of the soil shear strength only."),
};
const NoteItem k96Items[] = {
    Text("For the specified DESIGN strength parameters of the soils and the prescribed slip circles, no reinforcement "
         "is needed.  That is, the DESIGN shear parameter of the soil produces a stable system."),
};

// Fixes what the numbered notes have in common and leaves number, name, caption, items, figures
// and font to each use. The figures cannot be left out, so a note without a drawing passes an
// empty span. The expansion ends without a semicolon, which each use supplies.
#define KOLV_GLOBAL_NOTE(var_, id_, name_, caption_, items_, figs_, font_)                                            \
    const NoteTemplate var_({.resourceId = id_, .name = name_, .caption = caption_, .items = items_,                   \
                             .buttons = kReturn, .width = 320, .label = false, .font = font_, .figures = figs_})
// The fonts are named constants because a braced pair written directly in a macro call would be
// split at its comma into two arguments.
constexpr fw::FontSpec kArial10{"Arial", 10};
constexpr fw::FontSpec kArial8{"Arial", 8};
// The numbers given here are repeated in the status table below. Nothing compares the two, so
// renumbering a template means editing both places.
KOLV_GLOBAL_NOTE(k10, 630, "IDD_NOTE10", "   Overhanging cliff -- Note #10", k10Items, kOverhang, kArial10);
KOLV_GLOBAL_NOTE(k20, 631, "IDD_NOTE20", "   Not relevant circle -- Note #20", k20Items, std::span<const NoteFigure>{}, kArial10);
KOLV_GLOBAL_NOTE(k22, 701, "IDD_NOTE22", "   Not relevant circle -- Note #22", k22Items, kOnSurface, kArial10);
KOLV_GLOBAL_NOTE(k25, 702, "IDD_NOTE25", "   Not relevant circle -- Note #25", k25Items, kAtFace, kArial10);
KOLV_GLOBAL_NOTE(k30, 640, "IDD_NOTE30", "   Non-converging Fs -- Note #30", k30Items, std::span<const NoteFigure>{}, kArial10);
KOLV_GLOBAL_NOTE(k40, 641, "IDD_NOTE40", "   Negative Fs -- Note #40", k40Items, std::span<const NoteFigure>{}, kArial10);
KOLV_GLOBAL_NOTE(k50, 642, "IDD_NOTE50", "   M-sub-alpha -- Note #50", k50Items, kSlices, kArial10);
// This note alone uses the 8 point font; its text is long and the width is the same for all.
KOLV_GLOBAL_NOTE(k60, 643, "IDD_NOTE60", "   Shallow critical circles -- Note #60", k60Items, std::span<const NoteFigure>{}, kArial8);
KOLV_GLOBAL_NOTE(k85, 753, "IDD_NOTE85", "Paradoxical situation -- Note #85", k85Items, std::span<const NoteFigure>{}, kArial10);
KOLV_GLOBAL_NOTE(k95, 754, "IDD_NOTE95", "Unreinforced Bishop -- Note #95", k95Items, kMissingLayers, kArial10);
KOLV_GLOBAL_NOTE(k96, 756, "IDD_NOTE96", "Reinforcement not needed -- Note #96", k96Items, std::span<const NoteFigure>{}, kArial10);
#undef KOLV_GLOBAL_NOTE

} // namespace

CNote10::CNote10() : CNoteDialog(k10) {}
CNote20::CNote20() : CNoteDialog(k20) {}
CNote22::CNote22() : CNoteDialog(k22) {}
CNote25::CNote25() : CNoteDialog(k25) {}
CNote30::CNote30() : CNoteDialog(k30) {}
CNote40::CNote40() : CNoteDialog(k40) {}
CNote50::CNote50() : CNoteDialog(k50) {}
CNote60::CNote60() : CNoteDialog(k60) {}
CNote85::CNote85() : CNoteDialog(k85) {}
CNote95::CNote95() : CNoteDialog(k95) {}
CNote96::CNote96() : CNoteDialog(k96) {}

namespace {
// One row of the choice by status. The code is not the number in the note's title: status 20 shows
// Note #10, status 40 also Note #10, and status 60 shows Note #30, whereas 85, 95 and 96 do agree
// with their titles.
struct StatusNote {
    int status;
    // Has to equal the resourceId of the template that the class in the same row uses.
    int templateId;
    // A pointer to the function for one note class, so nothing is opened until the row is picked
    // and called.
    void (*show)();
};
// In the order the screens compare the codes.
constexpr StatusNote kStatusNotes[] = {
    {20, 630, &ShowNote<CNote10>}, {40, 630, &ShowNote<CNote10>}, {50, 631, &ShowNote<CNote20>},
    {30, 631, &ShowNote<CNote20>}, {22, 701, &ShowNote<CNote22>}, {25, 702, &ShowNote<CNote25>},
    {60, 640, &ShowNote<CNote30>}, {100, 641, &ShowNote<CNote40>}, {80, 642, &ShowNote<CNote50>},
    {90, 643, &ShowNote<CNote60>}, {85, 753, &ShowNote<CNote85>}, {95, 754, &ShowNote<CNote95>},
    {96, 756, &ShowNote<CNote96>},
};
} // namespace

// Finds the note without opening it. The first match wins, and as each code stands in the table
// once, the order of rows does not affect the answer. Status 60, for example, passes over six rows
// and returns 640.
int GlobalStatusNoteId(int status)
{
    for (const StatusNote& s : kStatusNotes)
        if (s.status == status) return s.templateId;
    return 0;
}

// Runs the same search, but calls the row's function before it returns. True tells that a note was
// found for the code, not which button closed it, since the function called returns nothing.
bool ShowGlobalStatusNote(int status)
{
    for (const StatusNote& s : kStatusNotes)
        if (s.status == status) {
            s.show();
            return true;
        }
    return false;
}
