/*
 * Turns a note's description into a dialog, runs it, and opens or prints what the note refers to.
 * NoteTemplate computes every rectangle first, since the dialog is constructed from the finished
 * template. CNoteDialog then looks up commands and figures by id in the same description. A
 * numbered note may instead be told through the mend-place message, in which case its own dialog
 * does not open. Documents and printing are served by free functions that a note can call without
 * knowing its layout.
 */
#include "notes/CNoteDialog.h"

#include "state/CQzApp.h"
#include "framework/core/Format.h"
#include "framework/core/Text.h"
#include "framework/core/ProcessLauncher.h"
#include "framework/core/ProgramFiles.h"
#include "framework/core/TextFile.h"
#include "framework/gfx/DC.h"
#include "framework/gfx/FontMetrics.h"
#include "framework/print/PrintService.h"
#include "framework/print/OnePageTextView.h"
#include "framework/ui/Control.h"
#include "framework/ui/MessageBox.h"
#include "messages/MendPlace.h"

#include <algorithm>

namespace {

// These distances are in dialog units, like all rectangles of the template.
constexpr int kMargin = 7;
constexpr int kRowGap = 3;
constexpr int kButtonGap = 6;
// Room between a frame and its text, dialog units.
constexpr int kFramePadX = 4;
constexpr int kFramePadY = 3;

// Counts characters, not bytes, by skipping UTF-8 continuation bytes: "Größe" has 7 bytes and
// counts 5.
int Utf8Length(std::string_view text)
{
    int n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// Lines a static of this width needs when its text wraps at blanks, as
// the label wraps it, measured with the metrics of the note's font and a
// little room to spare (the screen's font may set a word a pixel wider).
int LinesFor(std::string_view text, int cx, const fw::FontSpec& spec)
{
    const fw::DeviceFont font{std::string(spec.face), spec.pointSize * 96.0 / 72.0, spec.weight};
    // The dialog's horizontal base unit: the average width of the letters.
    const double letters = fw::gfx::TextWidthPixels(font, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // Averages the 52 letters, rounded to a whole pixel: a total of 312 gives 12, then 13 / 2 = 6.
    // A static 200 units wide is then 300 pixels, of which the 0.96 below leaves 288 for text.
    const int baseX = (static_cast<int>(letters) / 26 + 1) / 2;
    const double width = cx * baseX / 4.0 * 0.96;
    int lines = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        const std::string_view paragraph = text.substr(start, end == std::string_view::npos ? end : end - start);
        // Counted before any word is looked at, so an empty paragraph, and an empty text too,
        // takes one line.
        ++lines;
        std::size_t lineStart = 0, pos = 0;
        while (pos < paragraph.size()) {
            std::size_t next = paragraph.find(' ', pos + 1);
            if (next == std::string_view::npos) next = paragraph.size();
            // pos is the blank before the word being tried. The test pos > lineStart keeps a word
            // that is too wide by itself from breaking before itself; it counts as one line and
            // the next word starts another.
            if (fw::gfx::TextWidthPixels(font, paragraph.substr(lineStart, next - lineStart)) > width && pos > lineStart) {
                ++lines;
                lineStart = pos + 1; // the blank where the line breaks goes with it
            }
            pos = next;
        }
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

// A width given in the note wins. Otherwise 12 characters give 12 * 4 + 10 = 58 units, and short
// captions get 50.
int ButtonWidth(const NoteItem& b) { return b.cx ? b.cx : std::max(50, Utf8Length(b.text) * 4 + 10); }

} // namespace

// Places the items from top to bottom. `bottom` is the lowest edge reached so far and `prev` the
// outer box of the last item, which `beside` and `line` refer to. For the first item both flags
// are ignored, as there is nothing to stand next to.
NoteTemplate::NoteTemplate(const NoteSpec& spec) : m_spec(spec)
{
    const int width = spec.width;
    int bottom = kMargin;
    bool first = true;
    fw::DlgRect prev{};
    for (const NoteItem& item : spec.items) {
        // A gap only lowers `bottom`; `prev` stays, so an item after it that is `beside` or `line`
        // still attaches to the item before the gap.
        if (item.gap) {
            bottom += item.cy;
            continue;
        }
        fw::DlgRect r;
        if (item.beside && !first) {
            r.x = prev.x + prev.cx + 4;
            r.y = prev.y;
        } else if (item.line && !first) {
            r.x = prev.x;
            r.y = prev.y + prev.cy;
        } else {
            r.x = kMargin;
            r.y = first ? kMargin : bottom + kRowGap;
        }
        r.cx = item.cx ? item.cx : std::max(10, width - kMargin - r.x);
        unsigned style = item.style;
        const unsigned frameStyle = style & (fw::st::Border | fw::st::Sunken);
        // Only a bordered text without a width of its own is split into a frame and an inner text;
        // one with a given width keeps its border on the text control.
        const bool framed = item.kind == fw::ControlKind::Static && frameStyle && item.cx == 0 && !item.text.empty();
        const int padX = framed ? kFramePadX : 0;
        const int padY = framed ? kFramePadY : 0;
        if (item.cy) {
            r.cy = item.cy;
        } else {
            const int lines = LinesFor(item.text, r.cx - 2 * padX, spec.font);
            // Three framed lines take 3 * 8 + 2 + 2 * 3 = 32 units, of which the text control gets
            // 26.
            r.cy = lines * 8 + (lines > 1 ? 2 : 0) + 2 * padY;
        }
        if (framed) {
            // The frame is an empty bordered static; the text lies inside it.
            m_controls.push_back(fw::ControlTemplate{kNoId, item.kind, {}, r, frameStyle});
            // The frame control already carries these bits; left on the text they would draw a
            // second border inside the first.
            style &= ~frameStyle;
        }
        const fw::DlgRect textRect{r.x + padX, r.y + padY, r.cx - 2 * padX, r.cy - 2 * padY};
        if (item.kind == fw::ControlKind::Static &&
            (textRect.cy > 10 || item.text.find('\n') != std::string_view::npos))
            style |= fw::st::Multiline;
        m_controls.push_back(fw::ControlTemplate{item.id, item.kind, item.text, textRect, style});
        // The maximum matters for items side by side: a short one beside a tall one must not pull
        // the next row up into the tall one.
        bottom = std::max(bottom, r.y + r.cy);
        prev = r;
        first = false;
    }

    // The buttons in a row at the bottom right, the label at the bottom left.
    const int rowY = bottom + 8;
    int total = 0;
    for (const NoteItem& b : spec.buttons) total += ButtonWidth(b) + kButtonGap;
    // total counts one gap too many, which is taken off here. With width 253 and buttons of 55 and
    // 50, the row is 111 long and starts at 135, ending at 246, the right margin. A row too long
    // for the note starts at the left margin instead.
    int x = std::max(kMargin, width - kMargin - (total - kButtonGap));
    for (const NoteItem& b : spec.buttons) {
        const int cx = ButtonWidth(b);
        m_controls.push_back(fw::ControlTemplate{b.id, b.kind, b.text, {x, rowY, cx, b.cy ? b.cy : 14}, b.style});
        x += cx + kButtonGap;
    }
    if (spec.label) m_controls.push_back(fw::ControlTemplate{kNoteLabelId, fw::ControlKind::Static, spec.name, {kMargin, rowY + 4, 120, 8}});

    m_template.resourceId = spec.resourceId;
    m_template.name = spec.name;
    m_template.caption = spec.caption;
    m_template.rect = fw::DlgRect{spec.position.x, spec.position.y, width, rowY + 14 + kMargin};
    m_template.font = spec.font;
    // Assigned after the last push_back, so that the template describes the complete list.
    m_template.controls = m_controls;
}

using On = fw::On<CNoteDialog>;
// The range starts just above IDCANCEL, so Cancel does not arrive in OnNoteCommand.
const fw::EventEntry CNoteDialog::kEvents[] = {
    On::CommandRange(fw::IDCANCEL + 1, 0x7FFF, &CNoteDialog::OnNoteCommand),
    On::DrawItem(kFigure1, &CNoteDialog::OnFigure1),
    On::DrawItem(kFigure2, &CNoteDialog::OnFigure2),
    On::DrawItem(kFigure3, &CNoteDialog::OnFigure3),
    On::DrawItem(kFigure4, &CNoteDialog::OnFigure4),
};

CNoteDialog::CNoteDialog(const NoteTemplate& note) : fw::Dialog(note.Template(), kEvents), m_note(note)
{
    SetBackgroundColor(note.Spec().background);
    SetTextColor(fw::kBlack);
    // Only a note with a number label is given a number and a text here. A label that does not end
    // in digits gives 0, and DoModal then opens the note itself.
    if (const std::string_view label = note.Spec().numberLabel; !label.empty()) {
        SetMessageNumber(policing::MessageNumberOf(std::string(label)));
        SetMessageText(fw::OneLine(NoteWords()));
    }
}

std::string CNoteDialog::NoteWords() const
{
    // Its paragraphs, as they read, without the number label.
    std::string words;
    for (const NoteItem& item : Spec().items)
        if (item.kind == fw::ControlKind::Static && !item.text.empty() && item.text != Spec().numberLabel)
            words += (words.empty() ? "" : "\n") + std::string(item.text);
    return words;
}

// When a mend place is known for the number, the words are told with that place and the answer is
// IDOK whatever the user chose there. The note's own dialog is not run, so OnOpen and the event
// handlers are not reached.
int CNoteDialog::DoModal()
{
    if (GetMessageNumber() != 0)
        if (const std::optional<policing::MendPlace> place = policing::MendPlaceOf(GetMessageNumber())) {
            // Its "Go there" is the number's, as a numbered message's is.
            policing::TellAtPlace(NoteWords(), *place, std::string(Spec().numberLabel));
            return fw::IDOK;
        }
    return fw::Dialog::DoModal();
}

using OnReturn = fw::On<CReturnToCorrectNote>;
const fw::EventEntry CReturnToCorrectNote::kEvents[] = {
    OnReturn::Command(kReturnToCorrectId, &CReturnToCorrectNote::OnReturnToCorrect),
};

CReturnToCorrectNote::CReturnToCorrectNote(const NoteTemplate& note) : CNoteDialog(note)
{
    // The base constructor registers only CNoteDialog's own table, so the entry for this button
    // has to be added here.
    AddEvents(kEvents);
    // CONTINUE goes on past the question; RETURN TO CORRECT stays.
    SetGoOnAnswer(fw::IDOK);
}

void CReturnToCorrectNote::OnReturnToCorrect()
{
    // The dialog closes with IDOK here as well, so the return value does not tell this button from
    // CONTINUE; the caller has to read m_result.
    m_result = 1;
    EndDialog(fw::IDOK);
}

bool CNoteDialog::OnInitDialog()
{
    // OnOpen comes before UpdateData(false), so that values it sets are the ones passed to the
    // controls.
    OnOpen();
    if (theApp().m_hideDialogIds == 1) {
        // The label exists only when the note's `label` is set, hence the check for null.
        if (fw::Control* label = GetDlgItem(kNoteLabelId)) label->ShowWindow(fw::SW_HIDE);
    }
    UpdateData(false);
    // Enter on an opened note answers its default button, not a PDF or
    // link button that happens to come first.
    fw::Control* def = GetDlgItem(GetDefID());
    if (def && def->CanTakeFocus()) {
        SetFocus(GetDefID());
        // False reports that the focus has been set here; true leaves the choice to the framework.
        return false;
    }
    return true;
}

// Looks for the id among the PDFs first, then among the links; the first match is the one opened,
// and an id in neither list does nothing.
void CNoteDialog::OnNoteCommand(int id)
{
    for (const NotePdf& pdf : Spec().pdfs)
        if (pdf.id == id) {
            OpenNoteDocument(pdf.file);
            return;
        }
    for (const NoteLink& link : Spec().links)
        if (link.id == id) {
            link.open();
            return;
        }
}

void CNoteDialog::DrawFigure(int id, fw::DC& dc, const fw::Rect& r)
{
    for (const NoteFigure& f : Spec().figures)
        if (f.id == id) {
            const int saved = dc.SaveDC();
            // A figure stays in its rectangle, and its labels are set on the
            // note's own colour where a line passes under them.
            dc.IntersectClipRect(r);
            dc.SetBkColor(BackgroundColor());
            f.draw(dc, r);
            // Undoes the clipping and the background colour together with whatever drawing state
            // the figure's own function changed.
            dc.RestoreDC(saved);
            return;
        }
}

// --- manuals ---

std::string MissingDocumentMessage(std::string_view fileName)
{
    // Copied because a string_view need not end in a null character, which "%s" relies on.
    const std::string name(fileName);
    const std::string folders = fw::FolderLines(fw::ManualFolders());
    if (fileName == kUserGuide)
        return fw::Format("KOLV could NOT locate '%s'. \nIt is in none of the folders where KOLV looks for its "
                          "manuals:\n%s",
                          name.c_str(), folders.c_str());
    // Every other document is published elsewhere and not shipped.
    return fw::Format("KOLV does not come with '%s', a published document. \nTo read it from KOLV, put a copy of "
                      "it under this name in one of the folders where KOLV looks for its manuals%s:\n%s",
                      name.c_str(), fw::UserManualFolder().empty() ? "" : " (the first is your own)",
                      folders.c_str());
}

std::string MissingViewerMessage(std::string_view fileName, const std::string& reason)
{
    const std::string name(fileName);
    return fw::Format("KOLV could NOT show '%s'. \n%s", name.c_str(), reason.c_str());
}

// Both failures, a file that is not found and a program that does not start, are told to the user
// here, so a caller need not report a false result again.
bool OpenNoteDocument(std::string_view fileName)
{
    const std::string path = fw::FindManual(fileName);
    if (path.empty()) {
        fw::AfxMessageBox(MissingDocumentMessage(fileName), fw::MB_OK);
        return false;
    }
    const fw::LaunchResult result = fw::OpenWithAssociatedProgram(path);
    if (result.ok()) return true;
    fw::AfxMessageBox(MissingViewerMessage(fileName, result.message), fw::MB_OK);
    return false;
}

// --- printing ---

namespace {

class NoteLinesView final : public fw::OnePageTextView {
public:
    // The name and heading are copied, but the lines are only viewed: the caller's strings must
    // stay alive until printing is over.
    NoteLinesView(const std::string& docName, std::string_view heading, std::span<const std::string> lines,
                  int fontDivisor, int firstLineSteps)
        : m_doc(docName), m_heading(heading), m_lines(lines), m_divisor(fontDivisor), m_firstSteps(firstLineSteps)
    {
    }

    void OnPrint(fw::DC& dc, fw::PrintInfo&) override
    {
        // All distances follow from f, so the page keeps its proportions at any resolution. At 600
        // dots per inch and a divisor of 100, f is 84, indent 210, step 105 and top 67. The
        // divisor must not be 0.
        const int f = dc.GetDeviceCaps(fw::DeviceCap::LogPixelsY) * 14 / m_divisor;
        fw::Font font;
        font.face = "MS Sans Serif";
        font.height = -f;
        const fw::Font old = dc.SelectFont(font);
        const int indent = 5 * f / 2; // floor(2.5 f)
        const int step = 5 * f / 4;   // floor(1.25 f)
        const int top = 4 * f / 5;    // floor(0.8 f)
        dc.TextOut(3 * indent, top, m_heading);
        // Places the first line m_firstSteps steps below the heading: with the numbers above, 2
        // steps give 67 + 210 = 277.
        int y = top + m_firstSteps * step;
        for (const std::string& line : m_lines) {
            dc.TextOut(indent, y, line.empty() ? std::string_view(" ") : std::string_view(line));
            y += step;
        }
        dc.SelectFont(old);
    }
    std::string PrintTitle() const override { return m_doc; }

private:
    std::string m_doc;
    std::string m_heading;
    std::span<const std::string> m_lines;
    int m_divisor;
    int m_firstSteps;
};

} // namespace

// The view lives on this stack frame until PrintView returns, which keeps its hold on `lines`
// valid. Any result other than Done gives false.
bool PrintNoteLines(const std::string& docName, std::string_view heading, std::span<const std::string> lines,
                    int fontDivisor, int firstLineSteps)
{
    NoteLinesView view(docName, heading, lines, fontDivisor, firstLineSteps);
    return fw::PrintView(view) == fw::PrintResult::Done;
}
