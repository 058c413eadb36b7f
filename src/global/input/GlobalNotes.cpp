/*
 * Defines three notes as data: lists of text, figure and button items, gathered into templates
 * that CNoteDialog receives from each class's constructor. The classes add little themselves; two
 * of them route Help to the global stability topic. Items, buttons and figures stand above the
 * template that uses them, which keeps them initialised before it, as objects in one source file
 * are set up in order of definition.
 */
#include "global/input/GlobalNotes.h"

#include "global/input/GlobalSketches.h"

#include "framework/ui/Events.h"
#include "framework/ui/Ids.h"
#include "messages/HelpTopics.h"

namespace {

using namespace nt;

const NoteItem kNoteItems[] = {
    Text("Slope stability of reinforced soil structures may have several minima.  The user should verify that indeed "
         "the absolute minimum of Fs has been attained."),
    Text("Additional runs for user's specified initial (Xc,Yc) may help substantiate the minimum value.  Beware that "
         "only circular slip surfaces, using Bishop's analysis, are considered.  This mechanism is not always the "
         "most critical one."),
    Text("If additional runs for individual layers are sought, click on the appropriate layer's button",
         fw::st::Center),
};
const NoteItem kOk[] = {DefaultButton(fw::IDOK, "&OK")};
const NoteTemplate kGlobalNote({.resourceId = 521, .name = "IDD_GLOBAL_NOTE", .caption = "  N O T E",
                                .background = kNoteGrey, .items = kNoteItems, .buttons = kOk, .width = 280});

const NoteItem kImportantItems[] = {
    Text("Point Load is ignored in\nCompound/Global Stability.", fw::st::Center),
};
// Labelled differently from kOk but with the same id, so both buttons close their note as IDOK.
const NoteItem kReturn[] = {DefaultButton(fw::IDOK, "&RETURN")};
const NoteTemplate kImportant({.resourceId = 696, .name = "IDD_GLOBAL_IMPORTANT_NOTE", .caption = "IMPORTANT",
                               .background = fw::RGB(255, 0, 0), .items = kImportantItems, .buttons = kReturn,
                               .width = 230});

// The second to fourth items form one formula line, X = L + Y tan ω in brackets. The omega is a
// figure because DrawOmega needs the Symbol font, in which the letter w appears as ω, so keep
// these pieces together and in this order.
const NoteItem kInterpolationItems[] = {
    Text("In stability computations, program KOLV is using linear interpolation to redefine the boundaries of the "
         "foundation strata.  This interpolation will be exact only if the X ordinates which were input in "
         "\"Terrain\" correspond exactly to L's"),
    Cell(kNoId, "(e.g.,  X = L + Y  tan", 76),
    Beside(Figure(kFigure2, 9, 8)),
    Beside(Cell(kNoId, ")", 6)),
    Text("which are input in the table following this screen.  Deviation may result in erroneous interpolation.  You "
         "can view a drawing of the actual strata used in stability analysis in \"Compound/Global Results\" and "
         "then render a judgement whether the interpolation is acceptable. "),
    Figure(kFigure1, 110),
};
// Ties the figure ids used in the items above to their drawing functions; a new figure needs an
// entry in both lists.
const NoteFigure kInterpolationFigures[] = {{kFigure1, &globalsketch::DrawInterpolation},
                                            {kFigure2, &globalsketch::DrawOmega}};
const NoteTemplate kInterpolation({.resourceId = 781, .name = "IDD_INTERPOLATED_VALUES",
                                   .caption = "Minimiz the effects of interpolation by KOLV", .background = kNoteGrey,
                                   .items = kInterpolationItems, .buttons = kOk, .width = 399,
                                   .figures = kInterpolationFigures});

} // namespace

using OnNote = fw::On<CGlobalNote>;
const fw::EventEntry CGlobalNote::kEvents[] = {OnNote::Help(&CGlobalNote::OnHelpInfo)};
// The template goes to the base first, then the Help entry is added to the constructed dialog.
CGlobalNote::CGlobalNote() : CNoteDialog(kGlobalNote) { AddEvents(kEvents); }
void CGlobalNote::OnHelpInfo() { fw::ShowHelpTopic(help::kGlobalStability); }

using OnImportant = fw::On<CGlobalImportantNote>;
const fw::EventEntry CGlobalImportantNote::kEvents[] = {OnImportant::Help(&CGlobalImportantNote::OnHelpInfo)};
CGlobalImportantNote::CGlobalImportantNote() : CNoteDialog(kImportant) { AddEvents(kEvents); }
void CGlobalImportantNote::OnHelpInfo() { fw::ShowHelpTopic(help::kGlobalStability); }

// No event table here, so F1 keeps the framework's default topic, unlike in the two notes above.
CInterpolatedValues::CInterpolatedValues() : CNoteDialog(kInterpolation) {}
