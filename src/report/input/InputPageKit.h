#pragma once
// What the input pages of the report share: the layout of a page (line
// counter L, line step S, base x B, indent I), its fonts and pens, the unit
// texts by unit system and label variant, Greek letters in the Symbol face
// and the number formats.
//
// Coordinates are twips, y upward from the top of the printable area: line
// L lies at y = L * S (S is negative). Texts stand with their top-left
// corner at the point given.

#include "framework/gfx/DC.h"

#include <string>
#include <string_view>

struct CQzApp;
class CQzView;

namespace report::input {

// Unit texts of a print. Imperial follows the view's unit system of the
// print; the plain forms ("^2", "^3", "deg.") follow the label variant of
// the design state in both unit systems (Western and unread: "²", "³", "°").
struct UnitTexts {
    bool imperial = false;
    bool plain = false;

    static UnitTexts Of(const CQzView& view);

    // The SI or the Imperial literal.
    std::string_view Pick(std::string_view si, std::string_view imperialText) const
    {
        return imperial ? imperialText : si;
    }
    // Exponents with the blank before the superscript glyph: " ²" / "^2".
    std::string_view Square() const { return plain ? "^2" : " \u00B2"; }
    std::string_view Cube() const { return plain ? "^3" : " \u00B3"; }
    std::string_view Degree() const { return plain ? "deg." : "\u00B0"; }
    // "·tan" after an F* coefficient, " tan" in the plain form.
    std::string_view Tan() const { return plain ? " tan" : "\u00B7tan"; }

    std::string_view Length() const { return Pick("m", "ft"); }
    std::string_view SmallLength() const { return Pick("mm", "in"); }
    std::string_view LineLoad() const { return Pick("kN/m", "lb/ft"); }
    std::string_view Force() const { return Pick("kN", "lb"); }
    std::string Pressure() const; // "kPa", "lb/ft ²", "lb/ft^2"
    std::string UnitWeight() const; // " kN/m ³", " kN/m^3", " lb/ft ³", " lb/ft^3"
    std::string Area() const;       // "mm ²", "mm^2", "in ²", "in^2"
    std::string Strength() const;   // "MPa", "kips/in ²", "kips/in^2"
};

// The standard pens of the input pages.
inline fw::Pen HairlinePen() { return fw::Pen{fw::PenStyle::Solid, 2, fw::kBlack}; }
inline fw::Pen ThinPen() { return fw::Pen{fw::PenStyle::Solid, 10, fw::kBlack}; }
inline fw::Pen RulePen() { return fw::Pen{fw::PenStyle::Solid, 20, fw::kBlack}; }
inline fw::Pen RedCurvePen() { return fw::Pen{fw::PenStyle::Solid, 40, fw::RGB(255, 0, 0)}; }
inline fw::Pen BlueCurvePen() { return fw::Pen{fw::PenStyle::Solid, 40, fw::RGB(0, 0, 255)}; }
inline fw::Pen BlueHairlinePen() { return fw::Pen{fw::PenStyle::Solid, 1, fw::RGB(0, 0, 255)}; }

// Degrees to radians with pi cut to ten decimals, as every drawing and
// profile of the input pages turns angles.
inline constexpr double kDegToRad = 3.1415926535 / 180;

// printf-style number text, "." as decimal sign whatever the locale.
std::string Num(const char* format, double value);
std::string Int(int value);

// One input page being drawn: its layout variables and fonts, and the
// font, pen and brush that were selected when it began, selected again
// when it ends.
class InputPage {
public:
    static constexpr int B = 200;  // base x
    static constexpr int I = 1000; // indent

    // step: the line step S (negative); greekRaise: how far a Greek letter
    // stands above its line.
    InputPage(fw::DC& dc, int step = -200, int greekRaise = 30);
    ~InputPage();
    InputPage(const InputPage&) = delete;
    InputPage& operator=(const InputPage&) = delete;

    fw::DC& Dc() { return m_dc; }

    int L = 5;  // line counter
    int S;      // line step
    int C = 0;  // column offset of pages with columns
    int Y() const { return L * S; }
    void Next(int lines = 1) { L += lines; }

    fw::Font body, title, greek, small;
    int greekRaise;

    // Title font at (x, Y()); the body font is selected again after it.
    void Title(std::string_view text, int x = B + I);
    // Body font at (x, Y() + dy).
    void Text(int x, std::string_view text, int dy = 0);
    // Body font, right end at xRight.
    void Right(int xRight, std::string_view text, int dy = 0);
    // A Greek letter ("a" alpha ... "w" omega, the Symbol face) raised by
    // the page's amount, or by raise when given.
    void Greek(int x, std::string_view letter);
    void Greek(int x, std::string_view letter, int raise);
    // Small font: a subscript drop below the line, a note mark 60 above it.
    void Sub(int x, std::string_view text, int drop);
    void Mark(int x, std::string_view text) { Small(x, Y() + 60, text); }
    void Small(int x, int y, std::string_view text);
    // Any font at an absolute y; the body font is selected again after it.
    void TextIn(const fw::Font& font, int x, int y, std::string_view text);
    int Width(std::string_view text); // in the body font
    int WidthIn(const fw::Font& font, std::string_view text);
    void HRule(int x1, int x2, int y);
    void VRule(int x, int y1, int y2);

    // Where the texts drawn since ResetExtent stand: the y of the first and
    // of the lowest one (0 while none), so that a page can tell whether a
    // block of lines ends above the footer.
    void ResetExtent() { m_texts = 0; }
    int FirstTextY() const { return m_texts ? m_firstY : 0; }
    int LowestTextY() const { return m_texts ? m_lowestY : 0; }

private:
    void Drawn(int y);

    int m_texts = 0, m_firstY = 0, m_lowestY = 0;
    fw::DC& m_dc;
    fw::Font m_oldFont;
    fw::Pen m_oldPen;
    fw::Brush m_oldBrush;
};

} // namespace report::input
