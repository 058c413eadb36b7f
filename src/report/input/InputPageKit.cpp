/*
 * Draws the texts and rules of an input page through a device context and supplies the unit and
 * number texts that go into them. A page saves the font, pen and brush it finds and selects them
 * again in its destructor. In between, each text or measuring helper leaves the body font
 * selected, so callers may mix them in any order. The text helpers all end in Drawn, which records
 * where a block of texts stands.
 */
#include "report/input/InputPageKit.h"

#include "framework/core/Format.h"
#include "report/CQzView.h"
#include "report/ReportLook.h"
#include "state/CQzApp.h"
#include "state/Codes.h"

#include <algorithm>

namespace report::input {

UnitTexts UnitTexts::Of(const CQzView& view)
{
    const int variant = view.App().m_unitLabelVariant;
    // The Western and unread variants take the glyph forms; each other variant takes the plain
    // ones, whatever the print's units are.
    return UnitTexts{view.m_printUnits != 0, variant != UNIT_LABELS_WESTERN && variant != UNIT_LABELS_UNREAD};
}

std::string UnitTexts::Pressure() const { return imperial ? "lb/ft" + std::string(Square()) : "kPa"; }
std::string UnitTexts::UnitWeight() const { return std::string(Pick(" kN/m", " lb/ft")) + std::string(Cube()); }
std::string UnitTexts::Area() const { return std::string(Pick("mm", "in")) + std::string(Square()); }
std::string UnitTexts::Strength() const { return imperial ? "kips/in" + std::string(Square()) : "MPa"; }

std::string Num(const char* format, double value) { return fw::Format(format, value); }
std::string Int(int value) { return fw::Format("%d", value); }

InputPage::InputPage(fw::DC& dc, int step, int raise)
    : S(step), body(BodyFont()), title(TitleFont()), greek(GreekFont()), small(SmallFont()), greekRaise(raise),
      m_dc(dc), m_oldFont(dc.CurrentFont()), m_oldPen(dc.CurrentPen()), m_oldBrush(dc.CurrentBrush())
{
    m_dc.SelectFont(body);
}

InputPage::~InputPage()
{
    m_dc.SelectFont(m_oldFont);
    m_dc.SelectPen(m_oldPen);
    m_dc.SelectBrush(m_oldBrush);
}

void InputPage::Drawn(int y)
{
    // ResetExtent only zeroes the count, so the first text after it must overwrite both stored
    // positions. y falls down the page: after texts at -1000 and -1400 the lowest is -1400, hence
    // the minimum.
    if (m_texts++ == 0) m_firstY = m_lowestY = y;
    m_lowestY = std::min(m_lowestY, y);
}

void InputPage::TextIn(const fw::Font& font, int x, int y, std::string_view text)
{
    m_dc.SelectFont(font);
    m_dc.TextOut(x, y, text);
    Drawn(y);
    m_dc.SelectFont(body);
}

void InputPage::Title(std::string_view text, int x) { TextIn(title, x, Y(), text); }

void InputPage::Text(int x, std::string_view text, int dy)
{
    m_dc.SelectFont(body);
    m_dc.TextOut(x, Y() + dy, text);
    Drawn(Y() + dy);
}

int InputPage::Width(std::string_view text) { return WidthIn(body, text); }

int InputPage::WidthIn(const fw::Font& font, std::string_view text)
{
    // The extent is measured in the selected font, so the font has to be selected before the call.
    m_dc.SelectFont(font);
    const int width = m_dc.GetTextExtent(text).cx;
    m_dc.SelectFont(body);
    return width;
}

void InputPage::Right(int xRight, std::string_view text, int dy) { Text(xRight - Width(text), text, dy); }

void InputPage::Greek(int x, std::string_view letter) { Greek(x, letter, greekRaise); }
// A raised letter's cell reaches into the line above it: drawn without
// background so that it does not blank that line's text.
void InputPage::Greek(int x, std::string_view letter, int raise)
{
    const fw::BkMode old = m_dc.SetBkMode(fw::BkMode::Transparent);
    TextIn(greek, x, Y() + raise, letter);
    m_dc.SetBkMode(old);
}

void InputPage::Sub(int x, std::string_view text, int drop) { Small(x, Y() - drop, text); }
void InputPage::Small(int x, int y, std::string_view text) { TextIn(small, x, y, text); }

void InputPage::HRule(int x1, int x2, int y) { HLine(m_dc, x1, x2, y); }
void InputPage::VRule(int x, int y1, int y2) { VLine(m_dc, x, y1, y2); }

} // namespace report::input
