#pragma once
// What every result page of the printed report shares: the layout in twips
// (rows of 200 downward, column k at x = 1000 + k U), the title, text and
// header fonts, the rule pen, a line cursor, the table frame (two rules
// around stacked header texts, one line per layer below), the cells that
// recur on every page (reinforcement word, unit labels, CDR/Fs wording,
// static-only "N/A", row type, product labels, layer blocks) and numbers
// formatted into std::string.
//
// A number is printed whole, however long; a value that is not finite, and
// a quotient whose divisor is zero, print "N/A": no inf or NaN reaches a
// page.

#include "framework/gfx/DC.h"

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

struct CQzApp;
class CQzView;

namespace report::page {

// --- layout (twips, y negative below the top of the printable area) ---
inline constexpr int kLineHeight = 200;  // line n at y = -200 n
inline constexpr int kMargin = 1000;     // M: x of column 0
inline constexpr int kUnit = 200;        // U: the usual column unit
inline constexpr int kHeaderRaise = 100; // a header text stands 100 above its line
inline constexpr int kNumberX = 600;     // the layer-number column, k = -2
inline constexpr int kTitleX = 1200;     // M + U
inline constexpr int kFirstLine = 5;
inline constexpr int kBlockSize = 50; // layers of a single-check page

inline constexpr int LineY(int line) { return -kLineHeight * line; }
inline constexpr int HeaderY(int line) { return LineY(line) + kHeaderRaise; }
// Column k at unit u; half and decimal columns are truncated (14.5 -> 3900).
int ColumnX(double k, int unit = kUnit);

// The first line of a combined page: 4 above 20 layers, else 5.
inline constexpr int CombinedFirstLine(int layerCount) { return layerCount > 20 ? 4 : 5; }

// --- fonts and pens ---
fw::Font TitleFont();  // Times New Roman, 200 twips, semibold
fw::Font TextFont();   // Times New Roman, 190 twips
fw::Font HeaderFont(); // Arial Narrow, 160 twips (the connection pages' headers)
inline constexpr int kRuleWidth = 10;
fw::Pen RulePen(int width = kRuleWidth);

// One page body on the device context: the fonts and the pen it selects,
// the line cursor and the column unit. The constructor selects the title
// font; the destructor selects back the font and pen the page found.
class ResultPage {
public:
    ResultPage(CQzView& view, fw::DC& dc);
    ~ResultPage();
    ResultPage(const ResultPage&) = delete;
    ResultPage& operator=(const ResultPage&) = delete;

    CQzView& View() const { return m_view; }
    const CQzApp& App() const { return m_app; }
    fw::DC& Dc() const { return m_dc; }

    // Line cursor.
    int line = kFirstLine;
    void Advance(int lines = 1) { line += lines; }
    // Column unit (the stiffness-method strength tables narrow it to 180).
    int unit = kUnit;
    int X(double k) const { return ColumnX(k, unit); }

    void UseTitleFont();
    void UseTextFont();
    void UseHeaderFont();

    // A text in the font now selected, its top-left corner at (x, y).
    void Write(int x, int y, std::string_view text);
    // A body text on a line (no raise) and a header text (100 above it).
    void Body(int x, int line, std::string_view text) { Write(x, LineY(line), text); }
    void Header(int x, int line, std::string_view text) { Write(x, HeaderY(line), text); }
    // The title in the title font at x 1200 on a line; the title font stays
    // selected.
    void Title(int line, std::string_view text, int x = kTitleX);

    // A product label on a line, cut further where it would run past the
    // right end of the header's rules; a cut label still ends in "..".
    void Name(int x, int line, std::string label);

    // A horizontal rule in the rule pen of `width`, ending by the right end
    // of the header's rules.
    void Rule(int x1, int x2, int y, int width = kRuleWidth);
    // The two rules of a table: one line above the first header line and
    // one line below the last (first + headerLines), from x1 to x2.
    void TableRules(int firstHeaderLine, int headerLines, int x1, int x2, int width = kRuleWidth);

private:
    CQzView& m_view;
    const CQzApp& m_app;
    fw::DC& m_dc;
    fw::Font m_previousFont;
    fw::Pen m_previousPen;
};

// One header text of a table: column x, header line h (0 the first) and
// text; drawn by DrawHeaders at y = HeaderY(firstHeaderLine + h).
struct HeaderText {
    int x;
    int h;
    std::string_view text;
};
void DrawHeaders(ResultPage& page, int firstHeaderLine, std::initializer_list<HeaderText> texts);

// Layers of a block: index `begin` to `end` - 1. Block 0 holds layers 1 to
// 50, any other block 51 to 100; the combined pages list every layer.
struct LayerRange {
    int begin = 0, end = 0;
};
LayerRange BlockLayers(int block, int layerCount);
LayerRange AllLayers(int layerCount);

// --- cell conventions ---
bool IsImperial(const CQzView& view);
bool IsStaticOnly(const CQzApp& app);   // m_seismicNotApplicable == 1
bool UsesCdr(int designMethod);         // methods 3 to 6 speak of a CDR
bool IsMethod56(int designMethod);      // AASHTO 2017 and the stiffness method
bool IsGeosynthetic(int reinforcementKind);
bool IsDesignMode(const CQzApp& app);   // MODE_DESIGN; any other mode is ANALYSIS

// "Geogrid", "Geotextile", "Metal Mats", "Metal strip", "" for another kind.
const char* ReinforcementWord(int reinforcementKind);
// "   [m]" / "   [ft]"; without the blanks when `padded` is false.
const char* LengthUnitLabel(bool imperial, bool padded = true);
// "[kN/m]" / "[lb/ft]".
const char* ForceUnitLabel(bool imperial);
// "CDR" for methods 3 to 6, else `fsWord`.
const char* CdrOr(int designMethod, const char* fsWord);

// The row type of layer i: the ANALYSIS layout's type, the DESIGN layout's
// with several types, 0 when the layer has none (a single-type DESIGN
// layout: every layer is of type 1).
int RowType(const CQzApp& app, int i);
// "%d" of the row type, "N/A" without one.
std::string TypeNumberCell(const CQzApp& app, int i);

// A product name cut to `limit` characters: longer names keep their first
// limit - 2 characters and "..".
std::string ProductLabel(const std::string& name, int limit);
// The five labels of a page, made once before its rows.
struct ProductLabels {
    std::array<std::string, 5> label;
    // The label of layer i's row type (type 1 without one); empty for a
    // type outside 1 to 5.
    std::string Cell(const CQzApp& app, int i) const;
};
ProductLabels MakeProductLabels(const CQzApp& app, int limit);

// --- numbers ---
// printf-style, whole however long; "N/A" for a value that is not finite.
std::string Num(const char* fmt, double value);
// "%d" of a layer or type number.
std::string IntText(int value);
// The SI or the Imperial format.
std::string NumBy(bool imperial, const char* siFmt, const char* imperialFmt, double value);
// A stored ratio: "N/A" for the unbounded marker or a value that is not
// finite (results::RatioText).
std::string Ratio(const char* fmt, double value);
// num / den, "N/A" for a zero divisor or anything not finite.
std::string Quotient(const char* fmt, double num, double den);
// Two numbers joined by "/" without blanks.
std::string Pair(const char* fmt, double a, double b);
// A quotient that may have no value: the quotient, or NaN when the divisor
// is zero (so that Num and Pair print "N/A").
double DivideOrNaN(double num, double den);

inline constexpr const char* kNA = "N/A";

} // namespace report::page
