#include "faces/ButtonFaces.h"

#include "faces/DialogPictures.h"
#include "framework/gfx/DC.h"
#include "framework/gfx/DesignBox.h"
#include "results/ResultsPictures.h"
#include "results/bearing/BearingButtonFaces.h"
#include "results/external/ResultFramePictures.h"
#include "results/layouts/LayoutButtonFaces.h"
#include "results/tables/ResultTablePictures.h"

#include <algorithm>
#include <utility>

namespace faces {

namespace {

using fw::Color;
using fw::RGB;
using namespace palette;

using Box = fw::DesignBox;

// The faces of the picture buttons that show a symbol, in the states
// U (up), D (down), F (focused) and X (disabled): a raised grey face with
// the symbol drawn large enough to read at the button's size.
constexpr std::string_view kSymbolFaces[] = {"ID",          "REVEL_LANG", "WORK_K",       "KOLV",     "NOTE102",
                                             "TRUNCATE",    "TRUNCATE_W", "YELLOW_ARROW", "COORDINATES", "DATABASE",
                                             "NEXT",        "BRIDGE",     "SUPERIMPOSED", "TRAPEZOIDAL", "BACKTOBACK",
                                             "WTW_NOTE",    "DESIGNNOTE"};

// A wall in elevation on the symbol square: facing at x `face` (its soil to
// the right), from `top` down to `base`, reinforcement `length` long (a
// negative length runs to the left), `layers` layers.
void SymbolWall(Box& b, int face, int top, int base, int length, int layers, bool off)
{
    const Color panel = off ? RGB(170, 170, 170) : kPanel;
    const Color grid = off ? RGB(150, 150, 150) : kGrid;
    const int dir = length < 0 ? -1 : 1;
    const int panelWidth = 60 * dir;
    b.Poly({{face - panelWidth, top}, {face, top}, {face, base}, {face - panelWidth, base}}, panel, kPanelEdge);
    for (int i = 0; i < layers; ++i) {
        const int y = top + (base - top) * (2 * i + 1) / (2 * layers);
        b.Line(face, y, face + length, y, grid, 2);
    }
}

// The base of a symbol face's name and its state letter; an empty base
// when the name is none of them.
std::pair<std::string_view, char> SymbolFace(std::string_view name)
{
    if (name.size() < 2) return {{}, 0};
    const char state = name.back();
    if (state != 'U' && state != 'D' && state != 'F' && state != 'X') return {{}, 0};
    for (std::string_view base : kSymbolFaces)
        if (name.substr(0, name.size() - 1) == base) return {base, state};
    return {{}, 0};
}

void DrawSymbolFace(fw::DC& dc, const fw::Rect& rect, std::string_view base, char state)
{
    const bool down = state == 'D', off = state == 'X';
    Box face(dc, rect);
    face.Fill(0, 0, 1000, 1000, down ? RGB(170, 170, 170) : RGB(212, 208, 200));
    face.Line(0, 0, 999, 0, down ? kPanelEdge : fw::kWhite);
    face.Line(0, 0, 0, 999, down ? kPanelEdge : fw::kWhite);
    face.Line(999, 0, 999, 999, down ? fw::kWhite : kPanelEdge);
    face.Line(0, 999, 999, 999, down ? fw::kWhite : kPanelEdge);
    if (state == 'F') face.Poly({{30, 30}, {970, 30}, {970, 970}, {30, 970}}, RGB(212, 208, 200), fw::kBlack);
    // The symbol in a square in the middle of the face, pressed a little down and right.
    const int side = std::min(rect.Width(), rect.Height()) * 8 / 10;
    const int shift = down ? 1 : 0;
    const fw::Rect sq{rect.left + (rect.Width() - side) / 2 + shift, rect.top + (rect.Height() - side) / 2 + shift,
                      rect.left + (rect.Width() - side) / 2 + side + shift, rect.top + (rect.Height() - side) / 2 + side + shift};
    Box b(dc, sq);
    const Color ink = off ? RGB(128, 128, 128) : kInk;
    const Color edge = off ? RGB(128, 128, 128) : fw::kBlack;
    const Color water = off ? RGB(190, 190, 190) : RGB(40, 120, 220);
    if (base == "ID") { // an identity card: a face and lines of text
        b.Poly({{40, 180}, {960, 180}, {960, 820}, {40, 820}}, fw::kWhite, edge);
        b.Poly({{120, 300}, {380, 300}, {380, 640}, {120, 640}}, off ? RGB(200, 200, 200) : RGB(180, 210, 240), edge);
        b.Poly({{190, 380}, {310, 380}, {310, 480}, {190, 480}}, off ? RGB(160, 160, 160) : RGB(230, 190, 150), edge);
        for (int y = 340; y <= 620; y += 140) b.Line(460, y, 880, y, ink, 2);
    } else if (base == "REVEL_LANG") { // a globe: the languages
        b.Poly({{500, 60}, {810, 190}, {940, 500}, {810, 810}, {500, 940}, {190, 810}, {60, 500}, {190, 190}},
               off ? RGB(220, 220, 220) : RGB(190, 225, 250), edge);
        b.Line(60, 500, 940, 500, edge);
        b.Line(500, 60, 500, 940, edge);
        b.Poly({{500, 60}, {680, 280}, {720, 500}, {680, 720}, {500, 940}, {320, 720}, {280, 500}, {320, 280}},
               off ? RGB(220, 220, 220) : RGB(190, 225, 250), edge);
    } else if (base == "WORK_K") { // an open book: working with the program
        b.Poly({{40, 200}, {480, 260}, {480, 880}, {40, 820}}, fw::kWhite, edge);
        b.Poly({{520, 260}, {960, 200}, {960, 820}, {520, 880}}, fw::kWhite, edge);
        for (int y = 380; y <= 700; y += 110) {
            b.Line(110, y, 420, y + 30, ink);
            b.Line(580, y + 30, 890, y, ink);
        }
    } else if (base == "KOLV") { // the wall and a run arrow
        Box wall(dc, fw::Rect{rect.left + 2, rect.top + 2, rect.left + rect.Width() * 6 / 10, rect.bottom - 2});
        DrawWallSection(wall, 0, 0, 1000, 1000);
        Box run(dc, fw::Rect{rect.left + rect.Width() * 6 / 10, rect.top + rect.Height() / 5, rect.right - 3, rect.bottom - rect.Height() / 5});
        run.Poly({{100, 0}, {950, 500}, {100, 1000}}, off ? RGB(160, 160, 160) : RGB(0, 150, 60), edge);
    } else if (base == "NOTE102" || base == "WTW_NOTE" || base == "DESIGNNOTE") { // a note: a page with its corner turned
        b.Poly({{180, 40}, {680, 40}, {820, 180}, {820, 960}, {180, 960}}, RGB(255, 255, 210), edge);
        for (int y = 300; y <= 800; y += 125) b.Line(260, y, 740, y, ink, 2);
    } else if (base == "TRUNCATE" || base == "TRUNCATE_W") { // a bar (water: waves) cut short by a red line
        if (base == "TRUNCATE") {
            b.Fill(60, 420, 620, 580, off ? RGB(150, 150, 150) : RGB(30, 110, 60));
        } else {
            for (int y = 300; y <= 700; y += 200)
                b.Poly({{60, y}, {200, y - 60}, {340, y}, {480, y - 60}, {620, y}, {620, y + 40}, {480, y - 20}, {340, y + 40}, {200, y - 20}, {60, y + 40}},
                       water, water);
        }
        b.Line(700, 120, 700, 880, off ? RGB(128, 128, 128) : RGB(210, 0, 0), 3);
        b.Line(780, 500, 940, 500, edge, 1);
    } else if (base == "YELLOW_ARROW") { // a yellow arrow: a hint
        b.Poly({{60, 360}, {560, 360}, {560, 180}, {940, 500}, {560, 820}, {560, 640}, {60, 640}},
               off ? RGB(200, 200, 200) : RGB(255, 220, 0), edge);
    } else if (base == "COORDINATES") { // axes and a point with its leaders
        b.Arrow(120, 880, 120, 60, edge);
        b.Arrow(120, 880, 940, 880, edge);
        b.Line(120, 380, 620, 380, ink);
        b.Line(620, 380, 620, 880, ink);
        b.Poly({{560, 320}, {680, 320}, {680, 440}, {560, 440}}, off ? RGB(160, 160, 160) : RGB(210, 0, 0), edge);
    } else if (base == "DATABASE") { // a stack of records
        for (int i = 0; i < 3; ++i) {
            const int t = 120 + i * 270;
            b.Poly({{140, t}, {860, t}, {860, t + 220}, {140, t + 220}}, off ? RGB(200, 200, 200) : RGB(180, 210, 240), edge);
            b.Line(220, t + 110, 700, t + 110, ink);
        }
    } else if (base == "BRIDGE" || base == "SUPERIMPOSED" || base == "TRAPEZOIDAL" || base == "BACKTOBACK") {
        const Color soil = off ? RGB(225, 225, 225) : kSoil;
        b.Fill(0, 860, 1000, 1000, soil); // foundation
        if (base == "BRIDGE") { // the wall under a seat carrying the deck
            b.Fill(180, 300, 1000, 860, off ? RGB(235, 235, 235) : kFill);
            SymbolWall(b, 180, 300, 860, 620, 5, off);
            b.Poly({{240, 200}, {520, 200}, {520, 300}, {240, 300}}, off ? RGB(190, 190, 190) : RGB(170, 170, 170), edge);
            b.Poly({{0, 120}, {520, 120}, {520, 200}, {0, 200}}, off ? RGB(200, 200, 200) : RGB(120, 120, 130), edge);
        } else if (base == "SUPERIMPOSED") { // an upper wall set back on a lower one
            b.Fill(120, 560, 1000, 860, off ? RGB(235, 235, 235) : kFill);
            b.Fill(380, 160, 1000, 560, off ? RGB(235, 235, 235) : kFill);
            SymbolWall(b, 120, 560, 860, 560, 3, off);
            SymbolWall(b, 380, 160, 560, 460, 3, off);
        } else if (base == "TRAPEZOIDAL") { // layers shorter towards the base
            b.Fill(160, 140, 1000, 860, off ? RGB(235, 235, 235) : kFill);
            const Color panel = off ? RGB(170, 170, 170) : kPanel;
            b.Poly({{100, 140}, {160, 140}, {160, 860}, {100, 860}}, panel, kPanelEdge);
            const int lengths[] = {780, 780, 620, 620, 460, 460};
            for (int i = 0; i < 6; ++i) {
                const int y = 140 + 720 * (2 * i + 1) / 12;
                b.Line(160, y, 160 + lengths[i], y, off ? RGB(150, 150, 150) : kGrid, 2);
            }
        } else { // two walls back to back, their layers meeting in the middle
            b.Fill(120, 200, 880, 860, off ? RGB(235, 235, 235) : kFill);
            SymbolWall(b, 120, 200, 860, 360, 5, off);
            SymbolWall(b, 880, 200, 860, -360, 5, off);
            b.Line(500, 160, 500, 900, edge, 1);
        }
    } else { // NEXT: an arrow to the right
        b.Poly({{140, 120}, {860, 500}, {140, 880}}, off ? RGB(160, 160, 160) : kInk, edge);
    }
}

// The picture faces the subsystems draw as code, asked in this order.
struct FaceProvider {
    fw::Size (*size)(std::string_view name);
    std::vector<std::string> (*names)();
    bool (*draw)(std::string_view name, fw::DC& dc, const fw::Rect& rect);
};
const FaceProvider kFaceProviders[] = {
    {results::ResultsPictureSize, results::ResultsPictureNames, results::DrawResultsPicture},
    {external::ResultFramePictureSize, external::ResultFramePictureNames, external::DrawResultFramePicture},
    {results::tables::ResultTablePictureSize, results::tables::ResultTablePictureNames,
     results::tables::DrawResultTablePicture},
    {bearing::BearingFaceSize, bearing::BearingFaceNames, bearing::DrawBearingFace},
    {layouts::LayoutFaceSize, layouts::LayoutFaceNames, layouts::DrawLayoutFace},
    {DialogPictureSize, DialogPictureNames, DrawDialogPicture},
};

} // namespace

void DrawWallSection(Box& b, int left, int top, int right, int bottom)
{
    const int w = right - left, h = bottom - top;
    auto X = [&](int f) { return left + f * w / 100; };
    auto Y = [&](int f) { return top + f * h / 100; };
    b.Fill(left, Y(80), right, bottom, kSoil);                                     // foundation
    b.Poly({{X(14), Y(80)}, {X(14), Y(12)}, {X(72), Y(12)}, {X(100), Y(0)}, {X(100), Y(80)}}, kSoil, kSoil);
    b.Poly({{X(14), Y(80)}, {X(14), Y(12)}, {X(62), Y(12)}, {X(62), Y(80)}}, kFill, kFill); // reinforced zone
    for (int i = 0; i < 6; ++i) {                                                  // reinforcement layers
        const int y = Y(18 + i * 11);
        b.Line(X(14), y, X(62), y, kGrid, 2);
    }
    for (int i = 0; i < 6; ++i) {                                                  // facing panels
        const int t = Y(12 + i * 11), bt = Y(12 + (i + 1) * 11);
        b.Poly({{X(8), t}, {X(14), t}, {X(14), bt}, {X(8), bt}}, kPanel, kPanelEdge);
    }
    b.Line(X(62), Y(12), X(62), Y(80), kPanelEdge);                                // end of the reinforced zone
    b.Line(left, Y(80), right, Y(80), kPanelEdge);
}

fw::Size ButtonFaceSize(std::string_view name)
{
    if (name.empty()) return {};
    if (const std::string_view base = SymbolFace(name).first; !base.empty()) {
        // The shape of the buttons that show them, in pixels.
        if (base == "ID" || base == "WORK_K") return {72, 51};
        if (base == "KOLV") return {98, 48};
        if (base == "REVEL_LANG") return {78, 18};
        if (base == "NOTE102") return {24, 20};
        if (base == "DATABASE") return {60, 26};
        if (base == "BRIDGE" || base == "SUPERIMPOSED" || base == "TRAPEZOIDAL" || base == "BACKTOBACK") return {59, 57};
        if (base == "WTW_NOTE" || base == "DESIGNNOTE") return {60, 39};
        if (base == "YELLOW_ARROW" || base == "COORDINATES") return {100, 23};
        return {84, 23};
    }
    for (const FaceProvider& p : kFaceProviders)
        if (const fw::Size face = p.size(name); face.cx != 0) return face;
    return {};
}

std::vector<std::string> ButtonFaceNames()
{
    std::vector<std::string> names;
    for (const FaceProvider& p : kFaceProviders)
        for (std::string& face : p.names()) names.push_back(std::move(face));
    for (std::string_view base : kSymbolFaces)
        for (char state : {'U', 'D', 'F', 'X'}) names.push_back(std::string(base) + state);
    return names;
}

bool DrawButtonFace(std::string_view name, fw::DC& dc, const fw::Rect& rect)
{
    for (const FaceProvider& p : kFaceProviders)
        if (p.draw(name, dc, rect)) return true;
    const auto [base, state] = SymbolFace(name);
    if (base.empty()) return false;
    const int saved = dc.SaveDC();
    dc.IntersectClipRect(rect);
    DrawSymbolFace(dc, rect, base, state);
    dc.RestoreDC(saved);
    return true;
}

} // namespace faces
