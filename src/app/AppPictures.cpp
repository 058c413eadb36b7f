#include "app/AppPictures.h"

#include "framework/gfx/DC.h"
#include "framework/gfx/DesignBox.h"
#include "results/ResultsPictures.h"
#include "results/bearing/BearingButtonFaces.h"
#include "results/external/ResultFramePictures.h"
#include "results/layouts/LayoutButtonFaces.h"
#include "results/tables/ResultTablePictures.h"

#include <algorithm>
#include <array>

namespace {

using fw::Color;
using fw::RGB;

constexpr Color kSky = RGB(214, 230, 245);
constexpr Color kSoil = RGB(196, 164, 118);
constexpr Color kFill = RGB(222, 200, 150);
constexpr Color kPanel = RGB(150, 150, 160);
constexpr Color kPanelEdge = RGB(70, 70, 80);
constexpr Color kGrid = RGB(30, 110, 60);
constexpr Color kInk = RGB(20, 40, 90);

using Box = fw::DesignBox;

// A reinforced-earth wall in section: foundation, retained soil, the
// reinforced fill with its layers, and the facing panels at the front.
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

void DrawSplash(Box& b)
{
    b.Fill(0, 0, 1000, 1000, kSky);
    b.Text(60, 70, 150, "KOLV+", kInk);
    b.Text(60, 240, 50, "Mechanically Stabilized Earth Walls", kInk, fw::FW_NORMAL);
    b.Text(60, 300, 40, "design and analysis", kInk, fw::FW_NORMAL);
    DrawWallSection(b, 380, 400, 1000, 1000);
    b.Text(60, 900, 32, "Press any key or click to continue", kInk, fw::FW_NORMAL);
}

void DrawProduct(Box& b)
{
    b.Fill(0, 0, 1000, 1000, kSky);
    DrawWallSection(b, 0, 250, 560, 1000);
    b.Text(600, 250, 420, "KOLV", kInk);
}

// A page with lines of text and a check mark: the disclaimer to read.
void DrawDocument(Box& b)
{
    b.Fill(0, 0, 1000, 1000, fw::kWhite);
    b.Poly({{200, 80}, {720, 80}, {820, 180}, {820, 920}, {200, 920}}, RGB(250, 250, 250), kPanelEdge);
    for (int y = 260; y <= 700; y += 110) b.Line(280, y, 740, y, RGB(120, 120, 140), 2);
    b.Line(300, 790, 420, 880, kGrid, 6);
    b.Line(420, 880, 640, 720, kGrid, 6);
}

void DrawLayers(Box& b)
{
    b.Fill(0, 0, 1000, 1000, kFill);
    for (int i = 0; i < 5; ++i) {
        const int y = 150 + i * 180;
        b.Line(120, y, 900, y, kGrid, 3);
        for (int x = 200; x < 900; x += 140) b.Line(x, y - 30, x, y + 30, kGrid, 1);
    }
    b.Fill(40, 60, 120, 960, kPanel);
}

// The sign of the two mode warnings (185, 186).
void DrawWarningSign(Box& b)
{
    b.Fill(0, 0, 1000, 1000, RGB(192, 192, 192));
    b.Poly({{500, 60}, {950, 920}, {50, 920}}, RGB(255, 204, 0), fw::kBlack);
    b.Text(500, 300, 560, "!", fw::kBlack, fw::FW_BOLD, fw::TA_CENTER | fw::TA_TOP);
}

void DrawNvFace(Box& b, char face)
{
    const Color back = face == 'D' ? RGB(160, 160, 160) : RGB(212, 208, 200);
    b.Fill(0, 0, 1000, 1000, back);
    b.Line(0, 0, 999, 0, face == 'D' ? kPanelEdge : fw::kWhite);
    b.Line(0, 0, 0, 999, face == 'D' ? kPanelEdge : fw::kWhite);
    b.Line(999, 0, 999, 999, face == 'D' ? fw::kWhite : kPanelEdge);
    b.Line(0, 999, 999, 999, face == 'D' ? fw::kWhite : kPanelEdge);
    const Color ink = face == 'X' ? RGB(128, 128, 128) : fw::kBlack;
    b.Text(500, 150, 700, "NV", ink, fw::FW_BOLD, fw::TA_CENTER | fw::TA_TOP);
    if (face == 'F') b.Line(100, 880, 900, 880, fw::kBlack);
}

// The faces of the picture buttons that show a symbol, in the states
// U (up), D (down), F (focused) and X (disabled): a raised grey face with
// the symbol drawn large enough to read at the button's size.
constexpr std::string_view kSymbolFaces[] = {"ID",       "REVEL_LANG", "WORK_K", "KOLV",  "NOTE102", "TRUNCATE",
                                             "TRUNCATE_W", "YELLOW_ARROW", "COORDINATES", "DATABASE", "NEXT"};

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
    } else if (base == "NOTE102") { // a note: a page with its corner turned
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
    } else { // NEXT: an arrow to the right
        b.Poly({{140, 120}, {860, 500}, {140, 880}}, off ? RGB(160, 160, 160) : kInk, edge);
    }
}

// Toolbar glyphs, 16 x 15.
void DrawToolbarGlyph(Box& b, std::string_view name)
{
    b.Fill(0, 0, 1000, 1000, RGB(212, 208, 200));
    if (name == "TB_NEW") {
        b.Poly({{220, 60}, {620, 60}, {800, 240}, {800, 940}, {220, 940}}, fw::kWhite, fw::kBlack);
    } else if (name == "TB_OPEN") {
        b.Poly({{60, 260}, {400, 260}, {460, 360}, {900, 360}, {900, 900}, {60, 900}}, RGB(240, 200, 80), fw::kBlack);
    } else if (name == "TB_CLOSE") {
        b.Poly({{220, 60}, {800, 60}, {800, 940}, {220, 940}}, fw::kWhite, fw::kBlack);
        b.Line(340, 360, 680, 700, RGB(200, 0, 0), 2);
        b.Line(680, 360, 340, 700, RGB(200, 0, 0), 2);
    } else if (name == "TB_SAVE") {
        b.Poly({{100, 80}, {900, 80}, {900, 920}, {100, 920}}, RGB(40, 70, 160), fw::kBlack);
        b.Fill(260, 120, 740, 420, fw::kWhite);
        b.Fill(300, 620, 700, 900, RGB(200, 200, 200));
    } else if (name == "TB_PRINT") {
        b.Fill(260, 60, 740, 400, fw::kWhite);
        b.Poly({{80, 400}, {920, 400}, {920, 800}, {80, 800}}, RGB(160, 160, 160), fw::kBlack);
        b.Fill(260, 700, 740, 940, fw::kWhite);
    } else if (name == "TB_PREVIEW") {
        b.Poly({{200, 60}, {760, 60}, {760, 940}, {200, 940}}, fw::kWhite, fw::kBlack);
        b.Poly({{440, 300}, {700, 300}, {700, 560}, {440, 560}}, RGB(180, 220, 250), fw::kBlack);
        b.Line(680, 540, 900, 900, fw::kBlack, 2);
    } else if (name == "TB_LAYOUTS") {
        for (int i = 0; i < 4; ++i) {
            const int x = 80 + (i % 2) * 440, y = 80 + (i / 2) * 440;
            b.Poly({{x, y}, {x + 400, y}, {x + 400, y + 400}, {x, y + 400}}, RGB(180, 220, 250), fw::kBlack);
        }
    } else if (name == "TB_QUANTITIES") {
        b.Text(500, 40, 900, "$", kGrid, fw::FW_BOLD, fw::TA_CENTER | fw::TA_TOP);
    } else if (name == "TB_ABOUT") {
        b.Text(500, 40, 900, "?", kInk, fw::FW_BOLD, fw::TA_CENTER | fw::TA_TOP);
    } else if (name == "TB_RETRIEVE") {
        b.Poly({{80, 200}, {760, 200}, {760, 860}, {80, 860}}, fw::kWhite, fw::kBlack);
        b.Fill(80, 200, 760, 320, RGB(40, 70, 160));
        b.Line(600, 80, 920, 80, kGrid, 2);
        b.Line(920, 80, 920, 400, kGrid, 2);
    } else if (name == "TB_CALCULATOR") {
        b.Poly({{180, 40}, {820, 40}, {820, 960}, {180, 960}}, RGB(90, 90, 90), fw::kBlack);
        b.Fill(260, 120, 740, 320, RGB(200, 230, 200));
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) b.Fill(260 + c * 170, 400 + r * 180, 380 + c * 170, 520 + r * 180, fw::kWhite);
    } else if (name == "TB_EXIT") {
        b.Poly({{140, 60}, {620, 60}, {620, 940}, {140, 940}}, RGB(150, 100, 60), fw::kBlack);
        b.Line(560, 500, 940, 500, RGB(200, 0, 0), 2);
        b.Line(800, 360, 940, 500, RGB(200, 0, 0), 2);
        b.Line(800, 640, 940, 500, RGB(200, 0, 0), 2);
    }
}

struct Entry {
    std::string_view name;
    fw::Size size;
};

constexpr std::array<Entry, 23> kPictures = {{
    {"203", {726, 478}},
    {"141", {120, 40}},
    {"853", {48, 48}},
    {"1088", {96, 48}},
    {"185", {48, 48}},
    {"186", {48, 48}},
    {"NVU", {16, 12}},
    {"NVD", {16, 12}},
    {"NVF", {16, 12}},
    {"NVX", {16, 12}},
    {"TB_NEW", {16, 15}},
    {"TB_OPEN", {16, 15}},
    {"TB_CLOSE", {16, 15}},
    {"TB_SAVE", {16, 15}},
    {"TB_PRINT", {16, 15}},
    {"TB_PREVIEW", {16, 15}},
    {"TB_LAYOUTS", {16, 15}},
    {"TB_QUANTITIES", {16, 15}},
    {"TB_ABOUT", {16, 15}},
    {"TB_RETRIEVE", {16, 15}},
    {"TB_CALCULATOR", {16, 15}},
    {"TB_EXIT", {16, 15}},
    {"", {0, 0}},
}};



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
};

} // namespace

fw::Size AppPictureSize(std::string_view name)
{
    if (name.empty()) return {};
    if (const std::string_view base = SymbolFace(name).first; !base.empty()) {
        // The shape of the buttons that show them, in pixels.
        if (base == "ID" || base == "WORK_K") return {72, 51};
        if (base == "KOLV") return {98, 48};
        if (base == "REVEL_LANG") return {78, 18};
        if (base == "NOTE102") return {24, 20};
        if (base == "DATABASE") return {60, 26};
        if (base == "YELLOW_ARROW" || base == "COORDINATES") return {100, 23};
        return {84, 23};
    }
    for (const Entry& e : kPictures)
        if (e.name == name) return e.size;
    for (const FaceProvider& p : kFaceProviders)
        if (const fw::Size face = p.size(name); face.cx != 0) return face;
    return {};
}

std::vector<std::string> AppPictureNames()
{
    std::vector<std::string> names;
    for (const Entry& e : kPictures)
        if (!e.name.empty()) names.emplace_back(e.name);
    for (const FaceProvider& p : kFaceProviders)
        for (std::string& face : p.names()) names.push_back(std::move(face));
    for (std::string_view base : kSymbolFaces)
        for (char state : {'U', 'D', 'F', 'X'}) names.push_back(std::string(base) + state);
    return names;
}

bool DrawAppPicture(std::string_view name, fw::DC& dc, const fw::Rect& rect)
{
    for (const FaceProvider& p : kFaceProviders)
        if (p.draw(name, dc, rect)) return true;
    if (AppPictureSize(name).cx == 0) return false;
    if (const auto [base, state] = SymbolFace(name); !base.empty()) {
        const int saved = dc.SaveDC();
        dc.IntersectClipRect(rect);
        DrawSymbolFace(dc, rect, base, state);
        dc.RestoreDC(saved);
        return true;
    }
    const int saved = dc.SaveDC();
    dc.IntersectClipRect(rect);
    Box b(dc, rect);
    if (name == "203")
        DrawSplash(b);
    else if (name == "141")
        DrawProduct(b);
    else if (name == "853")
        DrawDocument(b);
    else if (name == "1088")
        DrawLayers(b);
    else if (name == "185" || name == "186")
        DrawWarningSign(b);
    else if (name.size() == 3 && name.substr(0, 2) == "NV")
        DrawNvFace(b, name[2]);
    else
        DrawToolbarGlyph(b, name);
    dc.RestoreDC(saved);
    return true;
}
