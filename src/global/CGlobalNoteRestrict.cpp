/*
 * Defines a note dialog that states which point has its X under the slope and shows a sketch of
 * the forbidden band. The static template joins the texts, the OK button and the figure callback
 * DrawFaceZone, and the constructor hands it to CNoteDialog. The caller sets m_pointNumber first;
 * OnOpen turns it into the sentence that DoDataExchange puts in the note.
 */
#include "global/CGlobalNoteRestrict.h"

#include "framework/core/Format.h"
#include "framework/gfx/DC.h"
#include "framework/ui/DataExchange.h"
#include "messages/HelpTopics.h"

namespace {

using namespace nt;
using enum fw::ControlKind;

// The toe of the wall with its battered face: the band under the face, from
// the toe to the top of the face, is where no X may lie.
void DrawFaceZone(fw::DC& dc, const fw::Rect& r)
{
    // The sketch is laid out in fractions of the rectangle, so it follows any size. For 200 by 120
    // pixels the toe is at x 60, the crest at x 110, the ground at y 90 and the top of the wall at
    // y 20, each counted from the left or top edge.
    const int w = r.Width();
    const int h = r.Height();
    const int ground = r.top + h * 3 / 4;
    const int toe = r.left + w * 30 / 100;
    const int crest = r.left + w * 55 / 100;
    const int top = r.top + h / 6;

    // Soil in front of and behind the wall.
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, fw::kBlack});
    dc.SelectBrush(fw::Brush::SolidBrush(fw::RGB(204, 153, 51)));
    const fw::Point front[] = {{r.left, ground}, {toe, ground}, {toe, r.bottom - 1}, {r.left, r.bottom - 1}};
    dc.Polygon(front);
    // Polygon closes the outline from the last point, the toe, back to the crest, and that closing
    // side is the slope of the face.
    const fw::Point behind[] = {{crest, top}, {r.right - 1, top}, {r.right - 1, r.bottom - 1}, {toe, r.bottom - 1},
                                {toe, ground}};
    dc.Polygon(behind);
    // The band under the face, from the toe to below the crest, hatched red.
    dc.SetBkMode(fw::BkMode::Transparent);
    // The transparent mode set just before lets the soil show between the hatch lines; an opaque
    // one would cover it.
    dc.SelectPen(fw::Pen{fw::PenStyle::Dash, 1, fw::RGB(200, 0, 0)});
    dc.SelectBrush(fw::Brush::Hatch(fw::BrushStyle::BDiagonal, fw::RGB(200, 0, 0)));
    dc.Rectangle(toe + 1, top, crest + 1, r.bottom);
    // The battered face.
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 3, fw::kBlack});
    dc.MoveTo(toe, ground);
    dc.LineTo(crest, top);
    // The toe and the crest where X may lie.
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, fw::RGB(0, 0, 160)});
    dc.SelectBrush(fw::Brush::SolidBrush(fw::RGB(0, 0, 160)));
    // Right and bottom edges are excluded, so -3 and +4 give a dot centred on the point. The dots
    // come after the face so that its thick line does not cover them.
    dc.Ellipse(toe - 3, ground - 3, toe + 4, ground + 4);
    dc.Ellipse(crest - 3, top - 3, crest + 4, top + 4);

    dc.SelectFont(dc.PointFont(80, "Arial"));
    dc.SetTextColor(fw::RGB(200, 0, 0));
    dc.SetTextAlign(fw::TA_CENTER | fw::TA_TOP);
    // An opaque white ground keeps this label readable over the hatching; the two labels after it
    // go back to transparent.
    dc.SetBkMode(fw::BkMode::Opaque);
    dc.SetBkColor(fw::RGB(255, 255, 255));
    dc.TextOut((toe + crest) / 2, ground + 6, "no X here");
    dc.SetBkMode(fw::BkMode::Transparent);
    dc.SetTextColor(fw::RGB(0, 0, 160));
    dc.TextOut(toe, r.top + 2, "toe");
    dc.TextOut(crest + (r.right - crest) / 2, r.top + 2, "crest");
}

const NoteItem kItems[] = {
    TextId(1841, ""),
    Text("(i.e., under the facing of the wall).  The computational scheme used in KOLV requires all X-coordinates "
         "to be away from the slope.  Please modify X to be either at the toe or under the crest."),
    Figure(kFigure1, 70, 160),
};
const NoteItem kButtons[] = {DefaultButton(fw::IDOK, "&OK")};
const NoteFigure kFigures[] = {{kFigure1, &DrawFaceZone}};
const NoteTemplate kNote({.resourceId = 704, .name = "IDD_GLOBAL_NOTE_RESTRICT",
                          .caption = "   Modify input -- Terrain First Layer", .background = kNoteGrey,
                          .items = kItems, .buttons = kButtons, .width = 260, .figures = kFigures});

} // namespace

using On = fw::On<CGlobalNoteRestrict>;
const fw::EventEntry CGlobalNoteRestrict::kEvents[] = {
    On::Help(&CGlobalNoteRestrict::OnHelp),
};

CGlobalNoteRestrict::CGlobalNoteRestrict() : CNoteDialog(kNote) { AddEvents(kEvents); }

void CGlobalNoteRestrict::DoDataExchange(fw::DataExchange& dx) { fw::DDX_Text(dx, 1841, m_pointText); }

void CGlobalNoteRestrict::OnOpen()
{
    // The number is read here, so a value set after the dialog has opened would not reach the
    // text.
    m_pointText = fw::Format("X-coordinate of point %d was specified under the slope", m_pointNumber);
}

void CGlobalNoteRestrict::OnHelp() { fw::ShowHelpTopic(help::kGlobalStability); }
