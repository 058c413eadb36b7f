/*
 * Draws texts and rules on a device context at positions given in lines and twips, and turns
 * design values into the cell texts of the result tables. A ResultPage borrows the view and the
 * context, so both must outlive it, and it changes the selected font and pen as it draws. Its line
 * cursor moves only when the page code moves it; the drawing functions take their line as an
 * argument. Numbers pass through Num or Ratio, and DivideOrNaN feeds Num a NaN where a quotient
 * has no value, so the callers need no zero test of their own.
 */
#include "report/results/ResultPageKit.h"

#include "framework/core/Format.h"
#include "report/CQzView.h"
#include "report/ReportLook.h"
#include "results/ResultRules.h"
#include "state/CQzApp.h"
#include "state/Codes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace report::page {

// The cast drops the fraction: k = 1.333 at unit 200 gives 1266.6, hence 1266.
int ColumnX(double k, int unit) { return static_cast<int>(kMargin + k * unit); }

namespace {
fw::Font Times(int height, int weight)
{
    fw::Font font;
    font.face = "Times New Roman";
    font.height = -height; // character height in twips
    font.weight = weight;
    return font;
}
} // namespace

fw::Font TitleFont() { return Times(200, 600); }
fw::Font TextFont() { return Times(190, fw::FW_NORMAL); }
fw::Font HeaderFont()
{
    fw::Font font = Times(160, fw::FW_NORMAL);
    font.face = "Arial Narrow";
    return font;
}
fw::Pen RulePen(int width) { return fw::Pen{fw::PenStyle::Solid, width, fw::kBlack}; }

// The current font and pen are copied before the body selects the title font; in the other order
// the destructor would put back the page's own font.
ResultPage::ResultPage(CQzView& view, fw::DC& dc)
    : m_view(view), m_app(view.App()), m_dc(dc), m_previousFont(dc.CurrentFont()), m_previousPen(dc.CurrentPen())
{
    UseTitleFont();
}

ResultPage::~ResultPage()
{
    m_dc.SelectFont(m_previousFont);
    m_dc.SelectPen(m_previousPen);
}

void ResultPage::UseTitleFont() { m_dc.SelectFont(TitleFont()); }
void ResultPage::UseTextFont() { m_dc.SelectFont(TextFont()); }
void ResultPage::UseHeaderFont() { m_dc.SelectFont(HeaderFont()); }

void ResultPage::Write(int x, int y, std::string_view text) { m_dc.TextOut(x, y, text); }

void ResultPage::Title(int titleLine, std::string_view text, int x)
{
    UseTitleFont();
    Body(x, titleLine, text);
}

void ResultPage::Name(int x, int nameLine, std::string label)
{
    // The first pass swaps the last character for "..", and each later pass takes one more
    // character before the dots. The loop ends when the text fits or only ".." is left, which the
    // size test lets through even if it is still too wide. Widths are measured in the font
    // selected now.
    while (label.size() > 2 && x + m_dc.GetTextExtent(label).cx > kRightEdge) {
        std::string kept = label.ends_with("..") ? label.substr(0, label.size() - 2) : label;
        // One character less, a whole UTF-8 sequence.
        while (!kept.empty() && (static_cast<unsigned char>(kept.back()) & 0xC0) == 0x80) kept.pop_back();
        // The loop above removed the trailing continuation bytes; this takes the lead byte, or a
        // plain ASCII character.
        if (!kept.empty()) kept.pop_back();
        label = kept + "..";
    }
    Body(x, nameLine, label);
}

void ResultPage::Rule(int x1, int x2, int y, int width)
{
    m_dc.SelectPen(RulePen(width));
    m_dc.MoveTo(x1, y);
    // Only the right end is limited; x1 is used as given.
    m_dc.LineTo(std::min(x2, kRightEdge), y);
}

void ResultPage::TableRules(int firstHeaderLine, int headerLines, int x1, int x2, int width)
{
    Rule(x1, x2, LineY(firstHeaderLine - 1), width);
    Rule(x1, x2, LineY(firstHeaderLine + headerLines), width);
}

void DrawHeaders(ResultPage& page, int firstHeaderLine, std::initializer_list<HeaderText> texts)
{
    for (const HeaderText& t : texts)
        if (!t.text.empty()) page.Header(t.x, firstHeaderLine + t.h, t.text);
}

LayerRange BlockLayers(int block, int layerCount)
{
    const int n = std::clamp(layerCount, 0, kMaxLayers);
    const int begin = block == 0 ? 0 : kBlockSize;
    // Block 1 of 70 layers gives 50 to 70. With 30 layers it gives 50 to 50: the outer max keeps
    // the end from falling below the begin, so a loop over the range does nothing.
    return {begin, std::max(begin, std::min(n, begin + kBlockSize))};
}

LayerRange AllLayers(int layerCount) { return {0, std::clamp(layerCount, 0, kMaxLayers)}; }

bool IsImperial(const CQzView& view) { return view.m_printUnits != 0; }
bool IsStaticOnly(const CQzApp& app) { return app.m_seismicNotApplicable == 1; }
bool UsesCdr(int designMethod) { return IsLrfdMethod(designMethod); }
bool IsMethod56(int designMethod)
{
    return designMethod == METHOD_AASHTO_2017 || designMethod == METHOD_STIFFNESS_2020;
}
bool IsGeosynthetic(int kind) { return kind == REINF_GEOGRID || kind == REINF_GEOTEXTILE; }
bool IsDesignMode(const CQzApp& app) { return app.m_mode == MODE_DESIGN; }

const char* ReinforcementWord(int kind)
{
    switch (kind) {
    case REINF_GEOGRID: return "Geogrid";
    case REINF_GEOTEXTILE: return "Geotextile";
    case REINF_METAL_MAT: return "Metal Mats";
    case REINF_METAL_STRIP: return "Metal strip";
    default: return "";
    }
}

const char* LengthUnitLabel(bool imperial, bool padded)
{
    if (padded) return imperial ? "   [ft]" : "   [m]";
    return imperial ? "[ft]" : "[m]";
}

const char* ForceUnitLabel(bool imperial) { return imperial ? "[lb/ft]" : "[kN/m]"; }

const char* CdrOr(int designMethod, const char* fsWord) { return UsesCdr(designMethod) ? "CDR" : fsWord; }

int RowType(const CQzApp& app, int i)
{
    if (i < 0 || i >= kMaxLayers) return 0;
    const bool geo = IsGeosynthetic(app.m_reinforcementKind);
    // ANALYSIS is settled first because the spacing option matters only to DESIGN layouts.
    if (!IsDesignMode(app)) return geo ? app.m_geoLayerTypeAnl[i] : app.m_metalLayerTypeAnl[i];
    if (app.m_spacingOption == SPACING_EQUAL_SINGLE || app.m_spacingOption == SPACING_OPTIMAL_SINGLE) return 0;
    return geo ? app.m_geoLayerType[i] : app.m_metalLayerType[i];
}

namespace {
bool HasRowType(const CQzApp& app)
{
    // Kept apart from RowType because a 0 from there can also be a stored type or an index out of
    // range; only a single-type DESIGN layout has no row type.
    return !IsDesignMode(app) ||
           !(app.m_spacingOption == SPACING_EQUAL_SINGLE || app.m_spacingOption == SPACING_OPTIMAL_SINGLE);
}
} // namespace

std::string TypeNumberCell(const CQzApp& app, int i)
{
    return HasRowType(app) ? IntText(RowType(app, i)) : std::string(kNA);
}

std::string ProductLabel(const std::string& name, int limit)
{
    if (static_cast<int>(name.size()) <= limit) return name;
    // A limit of 10 turns a name of 14 into its first 8 and ".."; the max keeps a limit below 2
    // from becoming a huge unsigned length.
    return name.substr(0, static_cast<std::size_t>(std::max(0, limit - 2))) + "..";
}

ProductLabels MakeProductLabels(const CQzApp& app, int limit)
{
    ProductLabels labels;
    for (int t = 0; t < 5; ++t) labels.label[t] = ProductLabel(app.m_reinfProductName[t], limit);
    return labels;
}

std::string ProductLabels::Cell(const CQzApp& app, int i) const
{
    // Without a row type the first product applies to every layer, whereas a stored type of 0
    // gives an empty cell.
    const int type = HasRowType(app) ? RowType(app, i) : 1;
    return type >= 1 && type <= 5 ? label[type - 1] : std::string();
}

std::string Num(const char* fmt, double value)
{
    // The test comes before formatting, so "inf" or "nan" is never written by printf-style output.
    return std::isfinite(value) ? fw::Format(fmt, value) : std::string(kNA);
}

std::string IntText(int value) { return fw::Format("%d", value); }

std::string NumBy(bool imperial, const char* siFmt, const char* imperialFmt, double value)
{
    return Num(imperial ? imperialFmt : siFmt, value);
}

std::string Ratio(const char* fmt, double value) { return results::RatioText(value, fmt); }

double DivideOrNaN(double num, double den)
{
    return results::QuotientOr(num, den, std::numeric_limits<double>::quiet_NaN());
}

std::string Quotient(const char* fmt, double num, double den) { return Num(fmt, DivideOrNaN(num, den)); }

// Each half is tested by itself, so one missing value prints as "12.5/N/A" and the other is kept.
std::string Pair(const char* fmt, double a, double b) { return Num(fmt, a) + "/" + Num(fmt, b); }

} // namespace report::page
