#pragma once
// The pieces every section writer of the text report builds its lines
// from: numbers in printf formats (C locale), the "N/A" of a value that has
// none, unit-label variants and the line and closing rules.

#include <string>
#include <string_view>

struct CQzApp;

namespace report::text::lines {

// `fmt` of a finite value; otherwise "N/A" right-aligned in the format's
// field width (a value that is not a number keeps its row's columns).
std::string Num(const char* fmt, double value);
// `fmt` of a finite value, else `notApplicable`.
std::string NumOr(const char* fmt, double value, std::string_view notApplicable);
// A stored ratio: `notApplicable` for the unbounded marker of a zero demand
// (or a criterion that does not apply) and for a value that is not finite.
std::string Ratio(const char* fmt, double value, std::string_view notApplicable);
// "N/A" of the field width of `fmt`.
std::string NotApplicableOfWidth(const char* fmt);
std::string Int(const char* fmt, int value);

// The text of the line and its "\n".
void Line(std::string& out, std::string_view text);
// The closing of every section: two blanks and three empty lines.
void Closing(std::string& out);

std::string Repeat(char c, int count);

// The Asian Pacific unit labels ("^2", "^3", "deg."); the Western and
// unread variants take the superscripts and the degree sign.
bool CaretLabels(const CQzApp& app);
// CDR wording for the load-and-resistance-factor methods, Fs otherwise.
bool CdrWording(const CQzApp& app);

// The type number's index 0..4 of a layer whose stored type lies outside
// 1..5 reads as type 5, as the derivations do.
int TypeRow(int typeNumber);

} // namespace report::text::lines
