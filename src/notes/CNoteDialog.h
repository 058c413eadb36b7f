#pragma once
// The common anatomy of every note, help page, tip and warning: a modal
// dialog whose template is data (resource number and name, caption,
// background colour, texts, figures, buttons), with a resource-name label
// (control 2346) hidden while m_hideDialogIds is 1, PDF buttons that open
// a manual kept with the program, buttons that open a further note, and
// figures drawn by small functions of our own.
//
// A note is laid out from a list of items that flow top to bottom (an item
// marked Beside goes to the right of the one before), with its buttons in
// a row at the bottom right and the label at the bottom left. A flowing
// text with a border is a framed paragraph: its text sits inside the frame
// with some room on every side.
//
//   using namespace nt;
//   const NoteItem kItems[] = {Text("The designer's name must be specified.")};
//   const NoteItem kButtons[] = {DefaultButton(fw::IDOK, "&RETURN")};
//   const NoteTemplate kTemplate({.resourceId = 234, .name = "IDD_WARNING7",
//                                 .caption = "  W A R N I N G", .background = kNoteGrey,
//                                 .items = kItems, .buttons = kButtons});
//   CDesignerName::CDesignerName() : CNoteDialog(kTemplate) {}
//
// Notes with rules (choices, content chosen at opening, text members)
// override OnOpen, DoDataExchange, OnOK or OnCancel and bind their own
// buttons with AddEvents.

#include "framework/gfx/Geometry.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/DialogTemplate.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace fw {
class DC;
}

// Background colours of the notes.
inline constexpr fw::Color kNoteWhite = fw::RGB(255, 255, 255);
inline constexpr fw::Color kNoteGrey = fw::RGB(192, 192, 192);
inline constexpr fw::Color kNoteSalmon = fw::RGB(250, 140, 140);
inline constexpr fw::Color kNoteLightBlue = fw::RGB(183, 231, 241);

// The resource-name label.
inline constexpr int kNoteLabelId = 2346;
// Controls without a number of their own (statics nobody addresses).
inline constexpr int kNoId = -1;
// Custom controls that show the figures of a note.
inline constexpr int kFigure1 = 3101;
inline constexpr int kFigure2 = 3102;
inline constexpr int kFigure3 = 3103;
inline constexpr int kFigure4 = 3104;

// One control of a note's flow layout. Sizes are dialog units; 0 means
// "to the right margin" (cx) or "as the text needs" (cy).
struct NoteItem {
    fw::ControlKind kind = fw::ControlKind::Static;
    int id = kNoId;
    std::string_view text;
    int cx = 0;
    int cy = 0;
    unsigned style = 0;
    bool beside = false; // to the right of the item before, on its row
    bool gap = false;    // empty space of height cy, no control
    bool line = false;   // one line that continues the paragraph above, without a gap
};

// Builders of the items, used with `using namespace nt;` in the notes' sources.
namespace nt {
constexpr NoteItem Text(std::string_view text, unsigned style = 0) { return NoteItem{fw::ControlKind::Static, kNoId, text, 0, 0, style}; }
constexpr NoteItem TextId(int id, std::string_view text, unsigned style = 0)
{
    return NoteItem{fw::ControlKind::Static, id, text, 0, 0, style};
}
// A static of a fixed width, for pieces of one line.
constexpr NoteItem Cell(int id, std::string_view text, int cx, unsigned style = 0)
{
    return NoteItem{fw::ControlKind::Static, id, text, cx, 8, style};
}
constexpr NoteItem Figure(int id, int cy, int cx = 0) { return NoteItem{fw::ControlKind::Custom, id, {}, cx, cy}; }
constexpr NoteItem Ctl(fw::ControlKind kind, int id, std::string_view text, int cx, int cy, unsigned style = 0)
{
    return NoteItem{kind, id, text, cx, cy, style};
}
constexpr NoteItem Push(int id, std::string_view text, int cx = 0) { return NoteItem{fw::ControlKind::Button, id, text, cx, 14}; }
constexpr NoteItem DefaultButton(int id, std::string_view text, int cx = 0)
{
    return NoteItem{fw::ControlKind::DefButton, id, text, cx, 14};
}
// One line (or cy high, several) of a paragraph whose lines are separate
// statics (callers fill some of them): set directly under the one before,
// as a paragraph reads.
constexpr NoteItem Line(int id, std::string_view text = {}, int cy = 8)
{
    NoteItem item{fw::ControlKind::Static, id, text, 0, cy};
    item.line = true;
    return item;
}
constexpr NoteItem Gap(int cy) { return NoteItem{fw::ControlKind::Static, kNoId, {}, 0, cy, 0, false, true}; }
constexpr NoteItem Beside(NoteItem item)
{
    item.beside = true;
    return item;
}
} // namespace nt

// A button that opens a manual kept with the program (OpenNoteDocument).
struct NotePdf {
    int id;
    std::string_view file;
};
// A button that shows a further note over this one.
struct NoteLink {
    int id;
    void (*open)();
};
using NoteDrawFn = void (*)(fw::DC& dc, const fw::Rect& rect);
struct NoteFigure {
    int id;
    NoteDrawFn draw;
};

struct NoteSpec {
    int resourceId = 0;
    std::string_view name;    // resource name, also the label's text
    std::string_view caption;
    fw::Color background = kNoteGrey;
    std::span<const NoteItem> items;
    std::span<const NoteItem> buttons;
    int width = 300;          // dialog units
    bool label = true;        // has the resource-name label 2346
    fw::FontSpec font = {"Arial", 8};
    std::span<const NotePdf> pdfs = {};
    std::span<const NoteLink> links = {};
    std::span<const NoteFigure> figures = {};
    fw::DlgRect position = {}; // a fixed screen position; width and height are laid out
    // The number label of a note that stops a run ("Conflict No.920"), one
    // of its texts: the note is a numbered message then, known by that
    // number wherever it is told. Empty for every other note.
    std::string_view numberLabel = {};
};

// The dialog template laid out from a spec; lives as long as the program
// (a namespace-scope constant of the note's .cpp).
class NoteTemplate {
public:
    explicit NoteTemplate(const NoteSpec& spec);
    NoteTemplate(const NoteTemplate&) = delete;
    NoteTemplate& operator=(const NoteTemplate&) = delete;

    const NoteSpec& Spec() const { return m_spec; }
    const fw::DialogTemplate& Template() const { return m_template; }

private:
    NoteSpec m_spec;
    std::vector<fw::ControlTemplate> m_controls;
    fw::DialogTemplate m_template;
};

class CNoteDialog : public fw::Dialog {
public:
    explicit CNoteDialog(const NoteTemplate& note);

    const NoteSpec& Spec() const { return m_note.Spec(); }
    fw::Color BackgroundColor() const { return m_note.Spec().background; }

    // A numbered note told where its cause is changed (a run's stop, whose
    // place and others policing::MendPlaceOf knows) is told in the one
    // window that names them, in its own words; any other opens as itself.
    int DoModal();

    // The content step, then the label hidden unless resource names are
    // shown, then the members shown in their controls; the focus starts on
    // the default button.
    bool OnInitDialog() override;

protected:
    // Content chosen when the note opens (controls shown, hidden or filled).
    virtual void OnOpen() {}

private:
    std::string NoteWords() const;
    void OnNoteCommand(int id);
    void OnFigure1(fw::DC& dc, const fw::Rect& r) { DrawFigure(kFigure1, dc, r); }
    void OnFigure2(fw::DC& dc, const fw::Rect& r) { DrawFigure(kFigure2, dc, r); }
    void OnFigure3(fw::DC& dc, const fw::Rect& r) { DrawFigure(kFigure3, dc, r); }
    void OnFigure4(fw::DC& dc, const fw::Rect& r) { DrawFigure(kFigure4, dc, r); }
    void DrawFigure(int id, fw::DC& dc, const fw::Rect& r);

    static const fw::EventEntry kEvents[];
    const NoteTemplate& m_note;
};

// A warning on an input that offers to go back: its "return to correct"
// button (kReturnToCorrectId) sets m_result to 1 and closes; every other
// way out leaves 0.
class CReturnToCorrectNote : public CNoteDialog {
public:
    static constexpr int kReturnToCorrectId = 1097;
    int m_result = 0;

protected:
    explicit CReturnToCorrectNote(const NoteTemplate& note);

private:
    void OnReturnToCorrect();
    static const fw::EventEntry kEvents[];
};

// Shows a note of class T modally over whatever is open (for NoteLink).
template <class T>
void ShowNote()
{
    T note;
    note.DoModal();
}

// Opens a manual (looked for in fw::ManualFolders(), beside the program)
// with the desktop's associated program. The notes' document buttons and
// the Help menu's manuals all come here. A missing document, or no program
// to show it, is told in a message box; true when the viewer was started.
bool OpenNoteDocument(std::string_view fileName);
// The program's own user guide, built and installed with it.
inline constexpr std::string_view kUserGuide = "Working with KOLV.pdf";
// The message of a manual that is in none of the folders searched; it
// names them. For a published document (every one but the user guide) it
// says that KOLV does not come with it and where a copy may be put.
std::string MissingDocumentMessage(std::string_view fileName);
// The message when the document exists and could not be shown (the
// launcher's reason, which says what to install).
std::string MissingViewerMessage(std::string_view fileName, const std::string& reason);

// Prints a note's fixed lines on one page: the printer dialog (page 1 to
// 1), a heading and the lines in a font of the printer's dpiY * 14 /
// fontDivisor pixels, the first line `firstLineSteps` steps below the
// heading. False when the printer dialog was cancelled or printing failed.
bool PrintNoteLines(const std::string& docName, std::string_view heading, std::span<const std::string> lines,
                    int fontDivisor, int firstLineSteps);

// A note that is all data: its class only names its template.
#define KOLV_PLAIN_NOTE(Name)                                                                                           \
    class Name final : public CNoteDialog {                                                                            \
    public:                                                                                                            \
        Name();                                                                                                        \
    }
