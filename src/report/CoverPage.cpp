/*
 * Draws the report's cover on one page, in twips, with y falling to -15100 where the frame ends.
 * PrintCoverPage takes its wording from CoverMethodLine and CoverDescriptionLines. The number of
 * description lines and the length of the file path then push the later blocks down, while the
 * title block, the identification and the fines notice keep fixed places. Besides drawing, it
 * leaves one result in the view, m_coverBackToBackFlag.
 */
#include "report/CoverPage.h"

#include "framework/core/Format.h"
#include "framework/gfx/BmpFile.h"
#include "report/CQzView.h"
#include "report/ReportLook.h"
#include "state/CQzApp.h"
#include "state/Codes.h"

namespace report {

namespace {

// The three methods whose reinforced soil may hold more than 15 % fines.
bool FinesMethod(int method)
{
    return method == METHOD_AASHTO_2007 || method == METHOD_FHWA_NHI_10_024 || method == METHOD_AASHTO_2017;
}

// Column k in twips: Col(1) is 1200, Col(10) is 3000, Col(25) is 6000.
constexpr int Col(int k) { return 1000 + 200 * k; }

} // namespace

std::vector<std::string> CoverDescriptionLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t p = 0;
    // Text beyond the sixth line is dropped; an empty description gives no lines, and the cover
    // then closes up.
    while (lines.size() < 6 && p < text.size()) {
        if (text.size() - p < 70) {
            lines.push_back(text.substr(p));
            p += 70;
            continue;
        }
        // A blank at offset k gives a line of k characters, so one at 70 still allows a full line.
        // With exactly 70 characters left, index 70 reads the string's terminating null, which
        // std::string permits.
        std::size_t k = 70;
        while (k >= 40 && text[p + k] != ' ') --k;
        if (k >= 40) {
            // The blank itself is skipped: with the last one at 65, this line holds 65 characters
            // and the next starts at p + 66.
            lines.push_back(text.substr(p, k));
            p += k + 1;
        } else {
            // No blank from 40 to 70: the text is cut at 70 and nothing is skipped.
            lines.push_back(text.substr(p, 70));
            p += 70;
        }
    }
    return lines;
}

std::string CoverMethodLine(int designMethod, int finesPercent)
{
    std::string line;
    switch (designMethod) {
    case METHOD_AASHTO_98: line = "AASHTO 98 ASD DESIGN  METHOD"; break;
    case METHOD_NCMA_1997: line = "NCMA  DESIGN  METHOD"; break;
    case METHOD_AASHTO_2002: line = "AASHTO 2002 ASD DESIGN  METHOD"; break;
    case METHOD_AASHTO_2007: line = "AASHTO 2007-2010 (LRFD)"; break;
    case METHOD_FHWA_NHI_10_024: line = "FHWA-NHI-10-024"; break;
    case METHOD_AASHTO_2017: line = "AASHTO 2017-2020"; break;
    case METHOD_STIFFNESS_2020: line = "Stiffness Method 2020"; break;
    default: line = "Method not selected"; break;
    }
    // Fines of 15 leave the line plain; 16 turn "FHWA-NHI-10-024" into "Extended *
    // FHWA-NHI-10-024". Methods outside FinesMethod keep their text whatever the fines.
    if (FinesMethod(designMethod) && finesPercent >= 16) line = "Extended * " + line;
    return line;
}

void PrintCoverPage(CQzView& view, fw::DC& dc)
{
    const CQzApp& a = view.App();
    PageScope scope(dc);
    const fw::Font big = TimesFont(400);
    const fw::Font label = TimesFont(200, FW_SEMIBOLD);
    const fw::Font text = TimesFont(190);
    const int right = 11500 - view.m_rightMargin;

    // Title block: only the title is centred on the margin.
    dc.SelectFont(big);
    dc.TextOut((right - dc.GetTextExtent(a.m_projectTitle).cx) / 2, -3350, a.m_projectTitle);
    const std::string method = CoverMethodLine(a.m_designMethod, a.m_finesPercent);
    // 25 twips above its place at -2950, still under the rules: 400 apart
    // in the 400-twip font, its cell would run 43 twips into the title's.
    dc.TextOut((11500 - dc.GetTextExtent(method).cx) / 2, -2925, method);
    dc.SelectFont(text);
    const std::string update = "KOLV+:  " + a.m_updateLabel;
    dc.TextOut((11500 - dc.GetTextExtent(update).cx) / 2, -3780, update);

    dc.SelectPen(SolidPen(2));
    for (int y : {-2900, -2910, -2920, -4000, -4010, -4020}) HLine(dc, 500, right, y);
    for (int x : {right, right - 10, right - 20, 500, 510, 520}) VLine(dc, x, 0, -15100);

    if (a.m_printLogo == 1 && !a.m_logoBitmapPath.empty()) {
        // The logo's box ends at -2800, 100 twips above the upper rules. A file that yields no
        // bitmap leaves the box blank and the rest of the cover still prints.
        const fw::Bitmap logo = fw::LoadBmp(a.m_logoBitmapPath);
        if (!logo.IsNull()) dc.StretchBitmap(logo, fw::Rect{600, -700, 600 + 10500, -700 - 2100});
    }

    // Project identification.
    TextIn(dc, label, Col(1), RowY(21), "PROJECT IDENTIFICATION");
    dc.SelectFont(text);
    // TextOut draws in the selected font, while TextIn is handed its own, so the text font is
    // selected again after a label before pair or TextOut runs.
    auto pair = [&](int row, std::string_view name, const std::string& value) {
        dc.TextOut(Col(1), RowY(row), name);
        dc.TextOut(Col(10), RowY(row), value);
    };
    pair(23, "Title:", a.m_projectTitle);
    pair(24, "Project Number:", a.m_projectNumber);
    dc.TextOut(Col(15), RowY(24), a.m_projectNumberSuffix);
    pair(25, "Client:", a.m_projectClient);
    pair(26, "Designer:", a.m_projectDesigner);
    pair(27, "Station Number:", a.m_projectStation);
    TextIn(dc, label, Col(1), RowY(29), "Description:");
    const std::vector<std::string> lines = CoverDescriptionLines(a.m_projectDescription);
    dc.SelectFont(text);
    for (std::size_t i = 0; i < lines.size(); ++i) dc.TextOut(Col(5), RowY(31 + static_cast<int>(i)), lines[i]);

    // Company's information.
    const int r = 32 + static_cast<int>(lines.size());
    TextIn(dc, label, Col(1), RowY(r), "Company's information:");
    dc.SelectFont(text);
    dc.TextOut(Col(1), RowY(r + 2), "Name:");
    dc.TextOut(Col(4), RowY(r + 2), a.m_companyName);
    dc.TextOut(Col(1), RowY(r + 3), "Street:");
    dc.TextOut(Col(4), RowY(r + 3), a.m_companyStreet);
    dc.TextOut(Col(4), RowY(r + 4), a.m_companyStreet2);
    dc.TextOut(Col(4), RowY(r + 5), a.m_companyCity + ", " + a.m_companyState + "  " + a.m_companyZip);
    pair(r + 6, "Telephone #:", a.m_companyPhone);
    pair(r + 7, "Fax #:", a.m_companyFax);
    pair(r + 8, "E-Mail:", a.m_companyEmail);

    TextIn(dc, label, Col(1), RowY(r + 10), "File path and name:");
    dc.SelectFont(text);
    const std::string& path = a.m_documentPath;
    // A path of 61 characters or more takes two rows, its first 55 and its last 20, and s moves
    // down one. A path of 100 loses characters 56 to 80; one shorter than 75 shows a few twice.
    int s = r + 11;
    if (path.size() < 61) {
        dc.TextOut(Col(15), RowY(r + 10), path);
    } else {
        dc.TextOut(Col(15), RowY(r + 10), path.substr(0, 55) + ".....");
        dc.TextOut(4300, RowY(r + 11), "....." + path.substr(path.size() - 20));
        s = r + 12;
    }
    TextIn(dc, label, Col(1), RowY(s), "Original date and time of creating this file:");
    TextIn(dc, text, Col(25), RowY(s), a.m_projectDateTime);
    TextIn(dc, label, Col(1), RowY(s + 3), "PROGRAM MODE:");
    dc.SelectFont(text);
    dc.TextOut(Col(25), RowY(s + 3), a.m_mode == MODE_DESIGN ? "DESIGN" : "ANALYSIS");
    std::string structure = "of a SIMPLE STRUCTURE";
    // A simple geometry wins over m_structureKind; for other geometries, a kind without its own
    // case prints as back to back.
    if (a.m_geometryKind != GEOMETRY_SIMPLE) {
        switch (a.m_structureKind) {
        case STRUCTURE_BRIDGE_ABUTMENT: structure = "of a BRIDGE ABUTMENT"; break;
        case STRUCTURE_SUPERIMPOSED: structure = "of SUPERIMPOSED WALL"; break;
        case STRUCTURE_TRAPEZOIDAL: structure = "of a TRAPEZOIDAL WALL"; break;
        default: structure = "of BACK to BACK WALL"; break;
        }
    }
    dc.TextOut(Col(25), RowY(s + 4), structure);
    const char* reinforcement = nullptr;
    switch (a.m_reinforcementKind) {
    case REINF_GEOGRID: reinforcement = "using GEOGRID as reinforcing material."; break;
    case REINF_GEOTEXTILE: reinforcement = "using GEOTEXTILE as reinforcing material."; break;
    case REINF_METAL_MAT: reinforcement = "using METAL MATS/GRIDS as reinforcing material."; break;
    case REINF_METAL_STRIP: reinforcement = "using METAL STRIPS as reinforcing material."; break;
    default: break;
    }
    if (reinforcement) dc.TextOut(Col(25), RowY(s + 5), reinforcement);

    // A back-to-back design whose layers reach past the other wall is not valid.
    view.m_coverBackToBackFlag = 0;
    // Stored lengths are compared; m_factorLength enters only where the distance is printed. One
    // layer longer than the distance sets the flag, an equal length does not. Clearing it first
    // keeps an earlier printing's verdict from lingering.
    if (a.m_mode == MODE_DESIGN && a.m_geometryKind == GEOMETRY_COMPLEX && a.m_structureKind == STRUCTURE_BACK_TO_BACK)
        for (int i = 0; i < view.m_layerCount; ++i)
            if (a.m_b2bDistanceW < a.m_layoutLength[i]) view.m_coverBackToBackFlag = 1;
    if (view.m_coverBackToBackFlag == 1) {
        // With six description lines and a long path, s is 50 and this block spans rows 57 to 62,
        // clear of the fines notice at row 66.
        const int t = s + 7;
        dc.TextOut(Col(10), RowY(t), "******************* RESULTS ARE NOT VALID *******************");
        dc.TextOut(Col(15), RowY(t + 1), "The required total length of  reinforcement is in excess of the");
        dc.TextOut(Col(15), RowY(t + 2),
                   "specified distance in between the two walls ( " +
                       fw::Format("%.2f", a.m_b2bDistanceW * view.m_factorLength) +
                       (view.m_printUnits == UNITS_IMPERIAL ? " [ft] )." : " [m] )."));
        dc.TextOut(Col(15), RowY(t + 3), "Therfore, the design outcome by KOLV is NOT VALID.  The");
        dc.TextOut(Col(15), RowY(t + 4), "\"design output\" is presented for information only.");
        dc.TextOut(Col(10), RowY(t + 5), "***************************************************************");
    }

    // For whole percentages this is the same test as in CoverMethodLine, so the notice goes with
    // the "Extended *" prefix; change the two together.
    if (a.m_finesPercent > 15 && FinesMethod(a.m_designMethod)) {
        dc.TextOut(Col(1), RowY(66),
                   "\u201c" "Extended *\u201d AASHTO means that the amount of fines in reinforced backfill is > 15%.");
        dc.TextOut(Col(1), RowY(68),
                   "You have chosen to use the option of reinforced soil with more than 15% fines.  Please be aware "
                   "that actual design utilizing ");
        dc.TextOut(Col(1), RowY(69),
                   "fines in excess of 15% should consider the  RIV-ORIR  manual  (FHWA-HIN-21-002)  in its entirety "
                   "and not solely rely on ");
        dc.TextOut(Col(1), RowY(70), "adjustment of the sliding resistance factor.");
    }
}

} // namespace report
