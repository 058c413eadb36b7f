#pragma once
// The show-or-not switch files of the five tips, in the data folder: a
// small text file whose first line "SHOW" or "NOSHOW" decides whether the
// tip is shown; the other lines tell a user with an editor how to turn the
// tip on again. A missing or empty file counts as "SHOW".

#include <string>
#include <string_view>

inline constexpr std::string_view kSwitchLogo = "SHOWLOGO.INF";
inline constexpr std::string_view kSwitchPaint = "SHOWPAINT.INF";
inline constexpr std::string_view kSwitchLrfd = "SHOWLRFD.INF";
inline constexpr std::string_view kSwitch2020 = "SHOW_2020.INF";
inline constexpr std::string_view kSwitchStiff = "SHOW_STIFF.INF";

// The topic lines the tips write.
inline constexpr std::string_view kTopicLogo = "In order to see the Note about your Logo Retrieval";
inline constexpr std::string_view kTopicPaint = "In order to see the Note about viewing a saved drawing in the image program";
inline constexpr std::string_view kTopicLrfd = "In order to see the Note about your switching LRFD methods Retrieval";
inline constexpr std::string_view kTopic2020 = "In order to see the Note about using AASHTO 2017-2020";
inline constexpr std::string_view kTopicStiff = "In order to see the Note about approximate Stress distribution";
// The reset writes this one for SHOW_STIFF.INF.
inline constexpr std::string_view kTopicStiffReset = "In order to see the Note about approximate stress distribution";

// Path of a switch file in the data folder.
std::string NoteSwitchPath(std::string_view fileName);

// Whether the switch is on: the first line, without its line end, is
// exactly "SHOW" (case and blanks count). A file that cannot be read is
// reported on stderr ("open failed on input file") and counts as on, as
// does an empty one.
bool ReadNoteSwitch(std::string_view fileName);

// Replaces the file with its five lines ("SHOW" or "NOSHOW", a blank, the
// topic, two lines of instructions), each ending in CR LF. A failure is
// reported on stderr; false then.
bool WriteNoteSwitch(std::string_view fileName, bool show, std::string_view topic);

// The command "Show Viewing windows": SHOW_2020.INF (then m_show2020Note
// = 1), SHOWLOGO.INF, SHOWPAINT.INF and SHOW_STIFF.INF, those that exist,
// are replaced by four lines starting with "SHOW". A missing file is not
// created. SHOWLRFD.INF and m_showLrfdNote are left alone.
void ResetNoteSwitches();

// The five tips and the rule by which a screen shows each.
enum class NoteTip { Logo, Paint, Lrfd, Aashto2020, ApproxStiff };

// Logo, Paint: their switch. Lrfd: the switch or m_showLrfdNote == 1.
// Aashto2020: the switch or m_show2020Note == 1. ApproxStiff: the method
// is Stiffness Method 2020 and the switch is on.
bool ShouldShowTip(NoteTip tip);
// Shows the tip when ShouldShowTip says so; true when it was shown. The
// caller goes on with its action either way.
bool ShowTipIfDue(NoteTip tip);
