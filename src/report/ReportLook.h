#pragma once
// What the report pages share: their fonts by role, pens, rows of 200
// twips and a font selection that is undone when the page returns.

#include "framework/gfx/DC.h"

#include <string_view>

namespace report {

inline constexpr int kRowStep = -200; // row n lies at y = -200 n
inline constexpr int RowY(int row) { return kRowStep * row; }

// The right end of the header's and footer's rules: nothing of a page's
// body goes further right.
inline constexpr int kRightEdge = 11200;
// The footer's first rule: nothing of a page's body goes below it.
inline constexpr int kFooterTop = -14480;
// How far below its top a line of text reaches: the cell of a 200-twip
// title is 221 twips deep, that of the 190-twip body 210.
inline constexpr int kTextDepth = 225;
// Whether a text placed with its top at y ends above the footer. Row 71
// is the last one a text may stand on, also 50 twips below it.
inline constexpr bool AboveFooter(int y) { return y - kTextDepth >= kFooterTop; }
// A block that would run into the footer continues on a page of its own,
// its heading on the row of a page's title.
inline constexpr int kContinuedRow = 5;

inline constexpr int FW_SEMIBOLD = 600;

fw::Font TimesFont(int height, int weight = fw::FW_NORMAL);
fw::Font SymbolFont(int height);
fw::Pen SolidPen(int width, fw::Color color = fw::kBlack);

// Font roles of the pages.
inline fw::Font BodyFont() { return TimesFont(190); }
inline fw::Font TitleFont() { return TimesFont(200, FW_SEMIBOLD); }
inline fw::Font GreekFont() { return SymbolFont(200); }
inline fw::Font SmallFont() { return TimesFont(120); }

// Keeps the font and pen selected at a page's call and selects them again
// when the page returns.
class PageScope {
public:
    explicit PageScope(fw::DC& dc) : m_dc(dc), m_font(dc.CurrentFont()), m_pen(dc.CurrentPen()) {}
    ~PageScope()
    {
        m_dc.SelectFont(m_font);
        m_dc.SelectPen(m_pen);
    }
    PageScope(const PageScope&) = delete;
    PageScope& operator=(const PageScope&) = delete;

private:
    fw::DC& m_dc;
    fw::Font m_font;
    fw::Pen m_pen;
};

// Text in a font, its top-left corner at (x, y).
void TextIn(fw::DC& dc, const fw::Font& font, int x, int y, std::string_view text);
void HLine(fw::DC& dc, int x1, int x2, int y);
// A rule at y under `words`, which follow `before` in a text printed at x
// in the font selected: as long as the words, in any font.
void UnderlineWords(fw::DC& dc, int x, int y, std::string_view before, std::string_view words);
void VLine(fw::DC& dc, int x, int y1, int y2);

} // namespace report
