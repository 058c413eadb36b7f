#include "faces/DialogPictures.h"

#include "framework/gfx/DC.h"
#include "framework/gfx/DesignBox.h"
#include "framework/gfx/PushButtonFace.h"
#include "results/external/ResultFramePictures.h"

#include <algorithm>
#include <cmath>

namespace faces {

namespace {

using fw::Color;
using fw::RGB;

// The colours of the dialogs the pictures stand in.
constexpr Color kDialogGrey = RGB(192, 192, 192);   // input and factor dialogs
constexpr Color kMessageCyan = RGB(183, 231, 241);  // numbered message dialogs
constexpr Color kInk = fw::kBlack;
constexpr Color kArrowRed = RGB(210, 0, 0);
constexpr Color kConcrete = RGB(170, 170, 175);
constexpr Color kEdge = RGB(60, 60, 70);
constexpr Color kFill = RGB(222, 200, 150);
constexpr Color kSoil = RGB(196, 164, 118);
constexpr Color kGrid = RGB(30, 110, 60);
constexpr Color kDimension = RGB(0, 0, 160);

struct Entry {
    std::string_view name;
    fw::Size size;
};
constexpr Entry kPictures[] = {
    {"790", {24, 24}},   {"1080", {495, 146}}, {"562", {162, 26}},  {"498", {60, 19}},
    {"1020", {72, 33}},  {"1021", {72, 37}},   {"1107", {105, 33}}, {"1067", {230, 24}},
    {"533", {375, 29}},  {"2510", {24, 19}},   {"2800", {24, 19}},  {"260", {202, 195}},
    {"1030", {214, 200}}, {"1038", {564, 179}}, {"583", {90, 16}},    {"584", {90, 16}},
};

using Box = fw::DesignBox;
using fw::RunPos;

// A dimension: a thin line between two points with a head at each end.
void Dimension(Box& s, double x1, double y1, double x2, double y2)
{
    s.Line(x1, y1, x2, y2, kDimension);
    s.Head(x1, y1, x1 - x2, y1 - y2, 5, kDimension);
    s.Head(x2, y2, x2 - x1, y2 - y1, 5, kDimension);
}

// A red arrow from a lower corner up towards what it points at.
void DrawArrow(Box& s)
{
    s.Fill(kDialogGrey);
    s.Line(20, 21, 7, 8, kArrowRed, 3);
    s.Head(4, 5, -1, -1, 10, kArrowRed);
}

// The procedure for the facing stiffness factor, on a white card.
void DrawFacingStiffness(Box& s)
{
    s.Fill(fw::kWhite);
    const double em = 11, step = 17;
    double y = 3;
    s.Runs(4, y, em, {{"The procedure suggested in AASHTO when the facing stiffness is considered:"}}, kInk, fw::FW_BOLD);
    y += step;
    s.Runs(14, y, em,
           {{"\u03a6"}, {"fs", RunPos::Sub}, {" = \u03b7 [(S"}, {"global", RunPos::Sub}, {" / P"}, {"a", RunPos::Sub}, {") F"},
            {"f", RunPos::Sub}, {"]"}, {"\u03ba", RunPos::Sup}, {" ,   where  \u03b7 = 0.57  and  \u03ba = 0.15"}});
    y += step;
    s.Runs(14, y, em,
           {{"F"}, {"f", RunPos::Sub}, {" = facing stiffness parameter = 1.5 H"}, {"3", RunPos::Sup}, {" P"}, {"a", RunPos::Sub},
            {" / [E b"}, {"3", RunPos::Sup}, {" (h"}, {"eff", RunPos::Sub}, {" / H)]"}});
    y += step;
    s.Runs(14, y, em, {{"h"}, {"eff", RunPos::Sub}, {" = equivalent height of an un-jointed facing column that is approximately"}});
    y += step;
    s.Runs(40, y, em, {{"100% efficient in transmitting moment through the height of the facing column"}});
    y += step;
    s.Runs(14, y, em, {{"b = thickness of the facing column"}});
    y += step;
    s.Runs(14, y, em, {{"E = elastic modulus of the equivalent elastic beam representing the wall face"}});
    y += step;
    s.Runs(14, y, em, {{"P"}, {"a", RunPos::Sub}, {" = atmospheric pressure, 101 kPa"}});
}

// The ticked check box of the seismicity dialogs with its words.
void DrawStaticOnlyCheck(Box& s)
{
    s.Fill(kMessageCyan);
    s.Box(3, 5, 17, 19, fw::kWhite, kEdge);
    s.Line(6, 12, 9, 15, kInk, 2);
    s.Line(9, 15, 14, 8, kInk, 2);
    s.Runs(24, 4, 13, {{"Seismicity  is  NOT  applicable"}});
}

// A bridge abutment's footing on top of the wall, with the names of its
// dimensions: bf and cf from the back face of the wall (d their sum), the
// back footing's height h' and top width b, the side footing's thickness
// t, and the bridge bearing's height fh and width fw.
void DrawFooting(Box& s)
{
    s.Fill(fw::kWhite);
    const double face = 22, top = 132, base = 150;
    s.Fill(face, top, 210, base, kFill);                             // reinforced fill under the footing
    s.Line(face, top + 9, 210, top + 9, kGrid, 2);
    s.Box(face - 7, top, face, base, kConcrete, kEdge);              // facing
    s.Fill(172, 42, 210, top, kSoil);                                // fill behind the back footing
    s.Line(172, 42, 210, 42, kEdge, 2);                              // roadway
    s.Box(52, 114, 172, top, kConcrete, kEdge);                      // side footing (slab)
    s.Box(152, 42, 172, 114, kConcrete, kEdge);                      // back footing
    s.Box(98, 102, 126, 114, RGB(60, 60, 70), kEdge);                // bridge bearing
    s.Line(face, top, face, 192, kDimension, 1, fw::PenStyle::Dot);  // back face of the wall
    s.Line(52, top, 52, 166, kDimension, 1, fw::PenStyle::Dot);
    s.Line(172, top, 172, 184, kDimension, 1, fw::PenStyle::Dot);
    const double em = 12;
    Dimension(s, face, 162, 52, 162);
    s.CentredRuns((face + 52) / 2, 164, em, {{"cf"}});
    Dimension(s, 52, 162, 172, 162);
    s.CentredRuns(112, 164, em, {{"bf"}});
    Dimension(s, face, 180, 172, 180);
    s.CentredRuns(97, 182, em, {{"d = bf + cf"}});
    Dimension(s, 192, 42, 192, top);                                  // h'
    s.Runs(195, 80, em, {{"h'"}});
    s.Line(152, 42, 152, 26, kDimension, 1, fw::PenStyle::Dot);
    s.Line(172, 42, 172, 26, kDimension, 1, fw::PenStyle::Dot);
    Dimension(s, 152, 30, 172, 30);                                   // b
    s.CentredRuns(162, 12, em, {{"b"}});
    Dimension(s, 44, 114, 44, top);                                   // t
    s.Runs(32, 113, em, {{"t"}});
    Dimension(s, 92, 102, 92, 114);                                   // fh
    s.Runs(74, 100, em, {{"fh"}});
    s.Line(98, 102, 98, 84, kDimension, 1, fw::PenStyle::Dot);
    s.Line(126, 102, 126, 84, kDimension, 1, fw::PenStyle::Dot);
    Dimension(s, 98, 88, 126, 88);                                    // fw
    s.CentredRuns(112, 70, em, {{"fw"}});
}

// One half of the Kr/Ka and F* picture: the abutment on the wall and the two
// profiles hung from z = 0 at `datum` (the top of the wall or the roadway).
void DrawDistributionPanel(Box& s, double left, bool fromRoadway)
{
    const double face = left + 20, wallTop = 72, base = 160, roadway = 34;
    s.CentredRuns(left + 141, 2, 11, {{fromRoadway ? "z = 0 at the roadway surface" : "z = 0 at the top of the reinforced wall"}},
              kInk, fw::FW_BOLD);
    s.Fill(face, wallTop, left + 118, base, kFill);
    for (double y = wallTop + 12; y < base; y += 18) s.Line(face, y, left + 118, y, kGrid, 2);
    s.Box(face - 6, wallTop, face, base, kConcrete, kEdge);
    s.Fill(left + 98, roadway, left + 124, wallTop, kSoil);
    s.Line(left + 98, roadway, left + 124, roadway, kEdge, 2);
    s.Box(left + 40, wallTop - 10, left + 98, wallTop, kConcrete, kEdge);
    s.Box(left + 88, roadway, left + 98, wallTop - 10, kConcrete, kEdge);
    s.Line(face - 6, base, left + 150, base, kEdge, 2);
    // The profiles: from z = 0 down, decreasing over the first stretch, then constant.
    const double datum = fromRoadway ? roadway : wallTop;
    const double axis = left + 168;
    s.Line(left + 100, datum, left + 276, datum, kDimension, 1, fw::PenStyle::Dash);
    s.Line(axis, datum, axis, base, kInk);
    s.Head(axis, base + 2, 0, 1, 7, kInk);
    s.Runs(axis + 4, base - 14, 11, {{"z"}});
    s.Runs(axis - 38, datum - 14, 11, {{"z = 0"}});
    const double bend = datum + 0.55 * (base - datum);
    s.Line(axis + 36, datum, axis + 24, bend, kArrowRed, 2);
    s.Line(axis + 24, bend, axis + 24, base, kArrowRed, 2);
    s.Line(axis + 96, datum, axis + 62, bend, kGrid, 2);
    s.Line(axis + 62, bend, axis + 62, base, kGrid, 2);
    s.Runs(axis + 28, base - 14, 11, {{"K"}, {"r", RunPos::Sub}, {" / K"}, {"a", RunPos::Sub}}, kArrowRed);
    s.Runs(axis + 66, base - 14, 11, {{"F*"}}, kGrid);
}

void DrawDistribution(Box& s)
{
    s.Fill(fw::kWhite);
    DrawDistributionPanel(s, 0, false);
    s.Line(282, 4, 282, 175, kEdge);
    DrawDistributionPanel(s, 282, true);
}

} // namespace

fw::Size DialogPictureSize(std::string_view name)
{
    for (const Entry& e : kPictures)
        if (e.name == name) return e.size;
    return {};
}

std::vector<std::string> DialogPictureNames()
{
    std::vector<std::string> names;
    for (const Entry& e : kPictures) names.emplace_back(e.name);
    return names;
}

bool DrawDialogPicture(std::string_view name, fw::DC& dc, const fw::Rect& rect)
{
    const fw::Size natural = DialogPictureSize(name);
    if (natural.cx == 0) return false;
    if (name == "1020") // the soils-and-loads button of the result screens, as it is drawn there
        return external::DrawResultFramePicture("SOIL1U", dc, rect);
    const int saved = dc.SaveDC();
    dc.IntersectClipRect(rect);
    // The two footings are one sketch, laid out on the larger of them.
    const bool footing = name == "260" || name == "1030";
    Box s(dc, rect, footing ? DialogPictureSize("1030") : natural);
    if (name == "790") {
        DrawArrow(s);
    } else if (name == "1080") {
        DrawFacingStiffness(s);
    } else if (name == "562") { // the criterion for two independent walls
        s.Fill(kMessageCyan);
        s.Runs(2, 6, 12,
               {{"D  >  (H"}, {"2", RunPos::Sub}, {" + E"}, {"2", RunPos::Sub}, {") \u00b7 tan(90\u00b0 \u2212 \u03c6"}, {"r", RunPos::Sub}, {")"}});
    } else if (name == "498") { // the upper wall as a surcharge
        s.Fill(kMessageCyan);
        s.Runs(2, 2, 12, {{"q = \u03b3 \u00b7 H"}, {"1", RunPos::Sub}});
    } else if (name == "1021") {
        fw::DrawPushButtonFace(dc, rect, {"Kae:View", "Wedges"}, fw::FaceState::Up);
    } else if (name == "1107") {
        fw::DrawPushButtonFace(dc, rect, {"Ka/Kae: View of", "Critical Wedges"}, fw::FaceState::Up);
    } else if (name == "583" || name == "584") { // the seismic and the static coefficient of the wedges
        s.Fill(kDialogGrey);
        s.Runs(1, 0, 12, {{"K"}, {"AE", RunPos::Sub}, {" (K"}, {"h", RunPos::Sub}, {name == "583" ? " > 0) =" : " = 0) ="}});
    } else if (name == "1067") {
        DrawStaticOnlyCheck(s);
    } else if (name == "533") {
        s.Fill(kDialogGrey);
        s.Runs(2, 1, 11, {{"In slope stability analysis the retained soil is assumed to have"}});
        s.Runs(2, 15, 11, {{"the same properties as the reinforced soil."}});
    } else if (name == "2510") { // the resistance factor of metallic pullout
        s.Fill(kDialogGrey);
        s.CentredRuns(12, 1, 14, {{"\u03c6"}});
    } else if (name == "2800") { // the load factor of vertical earth pressure
        s.Fill(kDialogGrey);
        s.Runs(1, 0, 13, {{"\u03b3"}, {"EV", RunPos::Sub}});
    } else if (footing) {
        DrawFooting(s);
    } else if (name == "1038") {
        DrawDistribution(s);
    } else {
        dc.RestoreDC(saved);
        return false;
    }
    dc.RestoreDC(saved);
    return true;
}

} // namespace faces
