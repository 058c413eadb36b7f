#include "report/DesignSummaryPage.h"

#include "framework/core/Format.h"
#include "report/CQzView.h"
#include "report/GlobalBlock.h"
#include "report/ReportLook.h"
#include "results/design/DesignResults.h"
#include "state/CQzApp.h"
#include "state/Codes.h"

#include <string>

namespace report {

namespace {

const char* StrengthText(int kind)
{
    switch (kind) {
    case REINF_GEOGRID: return "( 2 ) Geogrid strength";
    case REINF_GEOTEXTILE: return "( 2 ) Geotextile strength";
    case REINF_METAL_MAT: return "( 2 ) Metal mats strength";
    case REINF_METAL_STRIP: return "( 2 ) Metal strip strength";
    default: return nullptr;
    }
}

const char* HalfTitle(int kind)
{
    switch (kind) {
    case REINF_GEOGRID: return "G   e   o   g   r   i   d";
    case REINF_GEOTEXTILE: return "G   e   o   t   e   x   t   i   l   e";
    case REINF_METAL_MAT: return "M   e   t   a   l       M   a   t   s";
    case REINF_METAL_STRIP: return "M   e   t   a   l       S   t   r   i   p";
    default: return nullptr;
    }
}

// Satisfactory and unsatisfactory marks: Symbol's radical and circled
// times, or V and X in the body font under the Asian-Pacific labels.
struct Marks {
    fw::Font font;
    std::string ok, fail;
    void Draw(fw::DC& dc, int x, int y, bool satisfied) const { TextIn(dc, font, x, y, satisfied ? ok : fail); }
};

Marks MarksOf(const CQzApp& a)
{
    if (a.m_unitLabelVariant != UNIT_LABELS_WESTERN && a.m_unitLabelVariant != UNIT_LABELS_UNREAD)
        return {BodyFont(), "V", "X"};
    return {GreekFont(), "\u00D6", "\u00C4"};
}

constexpr std::string_view kInterfaceWords = "Foudation Interface:   Direct sliding     ;  Eccentricity";

// The direct sliding mark stands in the blanks its label leaves before the
// ";", measured on the device: a printer realises the body font at whole
// pixels, and at a fixed x the mark covered the ";".
int SlidingMarkX(fw::DC& dc, const fw::Font& body, const Marks& marks, bool satisfied)
{
    const std::string_view words = kInterfaceWords;
    const std::size_t blanks = words.find("     ;");
    dc.SelectFont(body);
    const int sliding = dc.GetTextExtent(words.substr(0, blanks)).cx;
    const int semicolon = dc.GetTextExtent(words.substr(0, blanks + 5)).cx;
    dc.SelectFont(marks.font);
    const int mark = dc.GetTextExtent(satisfied ? marks.ok : marks.fail).cx;
    return 600 + (sliding + semicolon - mark) / 2;
}

// The rows of the page: the gap g (2 rows, 1 from 90 layers on) follows
// the title, the criteria and the table headings.
struct SummaryRows {
    int g, legend, table, firstLayer, half, global;
};

SummaryRows SummaryRowsOf(int layerCount)
{
    SummaryRows r;
    r.g = layerCount < 90 ? 2 : 1;
    r.legend = 5 + r.g;
    r.table = r.legend + 7 + r.g;
    r.firstLayer = r.table + 4 + r.g;
    r.half = (layerCount + 1) / 2;
    r.global = r.firstLayer + r.half + 1;
    return r;
}

} // namespace

bool DesignSummaryContinues(const CQzView& view)
{
    const CQzApp& a = view.App();
    return GlobalLinesWanted(a) &&
           !GlobalBlockFits(a.m_seismicNotApplicable == 0, SummaryRowsOf(view.m_layerCount).global);
}

ExternalMarks DesignExternalMarks(const CQzApp& a)
{
    // The marks of the design layout screen's boxes, judged as it judges them.
    const results::DesignFoundationChecks met = results::JudgeDesignFoundation(a);
    return {met.bearing, met.sliding, met.eccentricity};
}

void PrintDesignSummaryPage(CQzView& view, fw::DC& dc, int part)
{
    const CQzApp& a = view.App();
    PageScope scope(dc);
    const bool continues = DesignSummaryContinues(view);
    if (part != 0) {
        if (continues) PrintGlobalBlock(view, dc, kContinuedRow);
        return;
    }
    const fw::Font body = BodyFont();
    const Marks marks = MarksOf(a);
    const int n = view.m_layerCount;
    const SummaryRows rows = SummaryRowsOf(n);

    TextIn(dc, TitleFont(), 1200, RowY(5), "REINFORCEMENT LAYOUT AND DESIGN CRITERIA");

    const int l = rows.legend;
    TextIn(dc, body, 600, RowY(l), "LEGEND:");
    marks.Draw(dc, 4700, RowY(l), true);
    TextIn(dc, body, 5300, RowY(l), "Satisfactory");
    marks.Draw(dc, 4700, RowY(l + 1), false);
    TextIn(dc, body, 5300, RowY(l + 1), "Unsatisfactory");
    TextIn(dc, body, 1700, RowY(l), "( 1 ) Connection strength");
    if (const char* t = StrengthText(a.m_reinforcementKind)) TextIn(dc, body, 1700, RowY(l + 1), t);
    TextIn(dc, body, 1700, RowY(l + 2), "( 3 ) Pullout resistance");
    TextIn(dc, body, 1700, RowY(l + 3), "( 4 ) Direct sliding");
    TextIn(dc, body, 1700, RowY(l + 4), "( 5 ) Eccentricity");

    const ExternalMarks external = DesignExternalMarks(a);
    TextIn(dc, body, 600, RowY(l + 6), "Bearing capacity:");
    marks.Draw(dc, 2400, RowY(l + 6), external.bearing);
    TextIn(dc, body, 600, RowY(l + 7), kInterfaceWords);
    marks.Draw(dc, SlidingMarkX(dc, body, marks, external.sliding), RowY(l + 7), external.sliding);
    marks.Draw(dc, 4900, RowY(l + 7), external.eccentricity);

    // Table frame and headings, a left and a right half. With one row of
    // gap the first layer row stands right under the units: the headings
    // and the rule under them stand 50 twips higher, the rule clear of both.
    const int t = rows.table;
    const int raise = rows.g == 1 ? 50 : 0;
    const int head = raise - 100; // the headings' offset from their rows
    dc.SelectPen(SolidPen(20));
    HLine(dc, 600, 5420, RowY(t) - 100);
    HLine(dc, 5700, 10400, RowY(t) - 100);
    const std::string unit = view.m_printUnits == UNITS_IMPERIAL ? "[ft]" : "[m]";
    for (int half = 0; half < 2; ++half) {
        auto x = [half](int left, int right) { return half == 0 ? left : right; };
        if (const char* title = HalfTitle(a.m_reinforcementKind))
            TextIn(dc, body, x(1260, 6370), RowY(t + 1) + head, title);
        TextIn(dc, body, x(748, 5860), RowY(t + 2) + head, "#");
        TextIn(dc, body, x(1060, 6170), RowY(t + 2) + head, "Elevation");
        TextIn(dc, body, x(1900, 7020), RowY(t + 2) + head, "Length");
        TextIn(dc, body, x(2600, 7720), RowY(t + 2) + head, "Type");
        TextIn(dc, body, x(2830, 7950), RowY(t + 3) + head, "#");
        const int criteriaLeft[5] = {3060, 3540, 4000, 4450, 4950};
        const int criteriaRight[5] = {8180, 8650, 9120, 9590, 10060};
        for (int c = 0; c < 5; ++c)
            TextIn(dc, body, x(criteriaLeft[c], criteriaRight[c]), RowY(t + 2) + head, fw::Format("( %d )", c + 1));
        TextIn(dc, body, x(1300, 6420), RowY(t + 3) + head, unit);
        TextIn(dc, body, x(2140, 7260), RowY(t + 3) + head, unit);
    }
    dc.SelectPen(SolidPen(20));
    HLine(dc, 600, 5420, RowY(t + 4) - 150 + raise);
    HLine(dc, 5700, 10400, RowY(t + 4) - 150 + raise);

    // Layer rows: 1..H on the left, H + 1..N on the right.
    const int h = rows.half;
    const int d = rows.firstLayer;
    const bool singleType = a.m_spacingOption == SPACING_EQUAL_SINGLE || a.m_spacingOption == SPACING_OPTIMAL_SINGLE;
    const bool metal = IsMetalReinforcement(a.m_reinforcementKind);
    auto layer = [&](int j, bool right) {
        const int i = j - 1;
        const int y = RowY(d + (right ? j - h : j) - 1) + 100;
        auto x = [right](int left, int r) { return right ? r : left; };
        TextIn(dc, body, x(848, 5960), y, fw::Format("%d", j));
        TextIn(dc, body, x(1258, 6370), y, fw::Format("%.2f", view.m_layerElevation[i]));
        TextIn(dc, body, x(2006, 7120), y, fw::Format("%.2f", view.m_layerLength[i]));
        TextIn(dc, body, x(2700, 7820), y,
               singleType ? std::string("N/A") : fw::Format("%d", metal ? a.m_metalLayerType[i] : a.m_geoLayerType[i]));
        // The N/A of a wrap-around facing in the body font: the mark font
        // would turn it into Greek.
        if (a.m_facingType == FACING_WRAP_AROUND)
            TextIn(dc, body, x(3164, 8276), y, "N/A");
        else
            marks.Draw(dc, x(3164, 8276), y, a.m_designFailConnection[i] != 0);
        marks.Draw(dc, x(3636, 8748), y, a.m_designFailStrength[i] != 0);
        marks.Draw(dc, x(4106, 9218), y, a.m_designFailPullout[i] != 0);
        marks.Draw(dc, x(4576, 9688), y, a.m_designFailSliding[i] != 0);
        marks.Draw(dc, x(5048, 10160), y, a.m_designFailEccentricity[i] != 0);
    };
    for (int k = 1; k <= h; ++k) {
        layer(k, false);
        if (h + k <= n) layer(h + k, true);
    }

    if (GlobalLinesWanted(a) && !continues) PrintGlobalBlock(view, dc, rows.global);
}

} // namespace report
