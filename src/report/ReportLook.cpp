/*
 * Builds the fonts and pens of the report pages and draws their texts and rules. The drawing
 * helpers work on the device context's current state: TextIn leaves its font selected, and the
 * lines use whatever pen is selected.
 */
#include "report/ReportLook.h"

#include <string>

namespace report {

fw::Font TimesFont(int height, int weight)
{
    fw::Font font;
    font.face = "Times New Roman";
    font.height = -height; // a character height in twips
    font.weight = weight;
    return font;
}

fw::Font SymbolFont(int height)
{
    fw::Font font = TimesFont(height);
    font.face = "Symbol";
    return font;
}

fw::Pen SolidPen(int width, fw::Color color) { return fw::Pen{fw::PenStyle::Solid, width, color}; }

void TextIn(fw::DC& dc, const fw::Font& font, int x, int y, std::string_view text)
{
    dc.SelectFont(font);
    dc.TextOut(x, y, text);
}

void HLine(fw::DC& dc, int x1, int x2, int y)
{
    dc.MoveTo(x1, y);
    dc.LineTo(x2, y);
}

void UnderlineWords(fw::DC& dc, int x, int y, std::string_view before, std::string_view words)
{
    // Both ends are measured from the start of the text: if `before` is 300 wide and both together
    // 800, the rule runs from x + 300 to x + 800.
    const int start = before.empty() ? 0 : dc.GetTextExtent(before).cx;
    const int end = dc.GetTextExtent(std::string(before) + std::string(words)).cx;
    HLine(dc, x + start, x + end, y);
}

void VLine(fw::DC& dc, int x, int y1, int y2)
{
    dc.MoveTo(x, y1);
    dc.LineTo(x, y2);
}

} // namespace report
