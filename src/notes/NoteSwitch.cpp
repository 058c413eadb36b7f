/*
 * Keeps the per-tip switch files and decides from them whether a tip opens. Writers compose the
 * whole text with Lines and hand it to one write call, while the reader looks at the first line
 * alone. ShouldShowTip combines that answer with flags and the design method held by theApp(), and
 * ShowTipIfDue turns a yes into the dialog that belongs to the tip.
 */
#include "notes/NoteSwitch.h"

#include "state/CQzApp.h"
#include "state/Codes.h"
#include "framework/core/DataFolder.h"
#include "framework/core/TextFile.h"
#include "notes/NotesTips.h"

#include <cerrno>

namespace {

constexpr std::string_view kInstruction = "change the NOSHOW to SHOW in the first line, and SAVE this file";
constexpr std::string_view kUponExit = "upon exit.";

// The last line gets its CR LF too: {"SHOW", "x"} becomes "SHOW\r\nx\r\n".
std::string Lines(std::initializer_list<std::string_view> lines)
{
    std::string text;
    for (std::string_view line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

} // namespace

std::string NoteSwitchPath(std::string_view fileName) { return fw::JoinDataPath(theApp().m_dataFolder, fileName); }

bool ReadNoteSwitch(std::string_view fileName)
{
    return fw::ReadFirstLine(NoteSwitchPath(fileName), "SHOW") == "SHOW";
}

bool WriteNoteSwitch(std::string_view fileName, bool show, std::string_view topic)
{
    const fw::FileResult written =
        fw::WriteTextFile(NoteSwitchPath(fileName), Lines({show ? "SHOW" : "NOSHOW", " ", topic, kInstruction, kUponExit}));
    if (!written) fw::ReportOpenFailed(written.error);
    return written.ok;
}

void ResetNoteSwitches()
{
    struct Entry {
        std::string_view file;
        std::string_view topic;
    };
    constexpr Entry kEntries[] = {
        {kSwitch2020, kTopic2020},
        {kSwitchLogo, kTopicLogo},
        {kSwitchPaint, kTopicPaint},
        {kSwitchStiff, kTopicStiffReset},
    };
    for (const Entry& e : kEntries) {
        const std::string path = NoteSwitchPath(e.file);
        // Tested before writing, so that a reset cannot create a file; the loop then goes on with
        // the next entry.
        if (!fw::FileExists(path)) {
            fw::ReportOpenFailed(ENOENT);
            continue;
        }
        const fw::FileResult written = fw::WriteTextFile(path, Lines({"SHOW", e.topic, kInstruction, kUponExit}));
        if (!written) {
            fw::ReportOpenFailed(written.error);
            continue;
        }
        // Set only after a successful write, so a failed reset leaves the flag as it was.
        if (e.file == kSwitch2020) theApp().m_show2020Note = 1;
    }
}

bool ShouldShowTip(NoteTip tip)
{
    const CQzApp& app = theApp();
    switch (tip) {
    case NoteTip::Logo: return ReadNoteSwitch(kSwitchLogo);
    case NoteTip::Paint: return ReadNoteSwitch(kSwitchPaint);
    // The flag can bring the tip up even when the file says NOSHOW.
    case NoteTip::Lrfd: return ReadNoteSwitch(kSwitchLrfd) || app.m_showLrfdNote == 1;
    case NoteTip::Aashto2020: return ReadNoteSwitch(kSwitch2020) || app.m_show2020Note == 1;
    // The method is tested first, so with another method the file is not read and no read failure
    // is reported.
    case NoteTip::ApproxStiff: return app.m_designMethod == METHOD_STIFFNESS_2020 && ReadNoteSwitch(kSwitchStiff);
    }
    return false;
}

bool ShowTipIfDue(NoteTip tip)
{
    if (!ShouldShowTip(tip)) return false;
    switch (tip) {
    case NoteTip::Logo: ShowNote<CShowOrNotLogo>(); break;
    case NoteTip::Paint: ShowNote<CShowOrNotPaint>(); break;
    case NoteTip::Lrfd: ShowNote<CShowOrNotLRFD>(); break;
    case NoteTip::Aashto2020: ShowNote<CShowOrNot_2020>(); break;
    case NoteTip::ApproxStiff: ShowNote<CShowOrNotApprox_Stiff>(); break;
    }
    return true;
}
