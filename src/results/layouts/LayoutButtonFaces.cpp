/*
 * Draws the faces of the layout screens' picture buttons in code, each with a raised or sunk edge
 * and a centred caption. A face name is a picture name plus one state letter: U, D for pressed, F
 * for a dotted focus frame, X for greyed text. Size and drawing requests both split that name
 * first and accept it only if the picture has a caption, so the caption table decides which faces
 * exist.
 */
#include "results/layouts/LayoutButtonFaces.h"

#include "framework/gfx/DC.h"

#include <array>
#include <utility>

namespace layouts {

namespace {

// Picture name and the caption of its face; "\n" breaks the line. The
// calculator's face is the result tables' one.
constexpr std::array<std::pair<std::string_view, std::string_view>, 18> kFaces = {{
    {"BEARS", "Bearing"},
    {"SLIDS", "Sliding"},
    {"ECCENTS", "Eccentricity"},
    {"STRENGS", "Strength"},
    {"CONNECS", "Connection"},
    {"PULLS", "Pullout"},
    {"SOIL1", "Soil, loads\nseismicity"},
    {"LOAD_FACT", "Load\nfactors"},
    {"LARGE_TABLE", "Large\ntable"},
    {"MODIF_REINF", "Modify\nreinforcement"},
    {"COMPOUND", "Global\nstability"},
    {"COMPOUND_RESULTS", "Global\nresults"},
    {"DEVIATION", "Deviation"},
    {"IDEAL_ULT", "Ideal\nvalues"},
    {"IDEAL_METAL", "Ideal\nvalues"},
    {"IDEAL_AVAIL", "Ideal\nvalues"},
    {"CALL_PAINT", "Picture to\nPaint"},
    {"CALL_DXF", "DXF\nfile"},
}};
// Kept outside kFaces, so the caption lookup and the name list each add it by hand.
constexpr std::string_view kBarrier = "BARRIER";

constexpr fw::Size kFaceSize{60, 28};

// The picture name and the state of a face name.
bool Split(std::string_view face, std::string_view& picture, char& state)
{
    // A valid name needs at least one character before the state letter: "SOIL1D" gives "SOIL1"
    // and 'D'. The picture is a view into the caller's text and must not outlive it.
    if (face.size() < 2) return false;
    state = face.back();
    if (state != 'U' && state != 'D' && state != 'F' && state != 'X') return false;
    picture = face.substr(0, face.size() - 1);
    return !LayoutFaceCaption(picture).empty();
}

} // namespace

// An empty result means an unknown picture. Split relies on this, so no entry may have an empty
// caption.
std::string LayoutFaceCaption(std::string_view picture)
{
    if (picture == kBarrier) return "Barrier";
    for (const auto& [name, caption] : kFaces)
        if (name == picture) return std::string(caption);
    return {};
}

std::vector<std::string> LayoutFaceNames()
{
    std::vector<std::string> names;
    auto add = [&](std::string_view picture) {
        for (char state : {'U', 'D', 'F', 'X'}) names.push_back(std::string(picture) + state);
    };
    for (const auto& face : kFaces) add(face.first);
    add(kBarrier);
    return names;
}

// An unknown name yields a default Size instead of an error.
fw::Size LayoutFaceSize(std::string_view faceName)
{
    std::string_view picture;
    char state = 0;
    return Split(faceName, picture, state) ? kFaceSize : fw::Size{};
}

bool DrawLayoutFace(std::string_view faceName, fw::DC& dc, const fw::Rect& r)
{
    std::string_view picture;
    char state = 0;
    // Returns before touching the device context, so false means nothing was drawn.
    if (!Split(faceName, picture, state)) return false;
    const bool down = state == 'D';
    const int saved = dc.SaveDC();
    const fw::Color face = fw::RGB(212, 208, 200);
    const fw::Color light = fw::RGB(255, 255, 255);
    const fw::Color shadow = fw::RGB(128, 128, 128);
    dc.FillSolidRect(r, face);
    // A raised edge, sunk while pressed.
    const int right = r.right - 1, bottom = r.bottom - 1;
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 2, down ? shadow : light});
    dc.MoveTo(r.left + 1, bottom - 1);
    dc.LineTo(r.left + 1, r.top + 1);
    dc.LineTo(right - 1, r.top + 1);
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 2, down ? light : shadow});
    // No MoveTo is needed: the line continues from the top right corner where the first pen
    // stopped.
    dc.LineTo(right - 1, bottom - 1);
    dc.LineTo(r.left + 1, bottom - 1);
    if (state == 'F') {
        dc.SelectPen(fw::Pen{fw::PenStyle::Dot, 1, fw::kBlack});
        dc.SelectBrush(fw::Brush::Hollow());
        dc.Rectangle(r.left + 5, r.top + 5, right - 4, bottom - 4);
    }
    // The caption, centred on one or two lines.
    const std::string caption = LayoutFaceCaption(picture);
    // Without a break, br is npos and the first substr returns the whole caption.
    const std::size_t br = caption.find('\n');
    const std::string lines[2] = {caption.substr(0, br), br == std::string::npos ? std::string() : caption.substr(br + 1)};
    const int count = br == std::string::npos ? 1 : 2;
    fw::Font font;
    font.face = "Arial";
    // A negative height asks for character height. A face 28 high gives -11 for one line and -10
    // for two.
    font.height = -((r.bottom - r.top) * (count == 1 ? 42 : 36) / 100);
    font.weight = fw::FW_NORMAL;
    dc.SelectFont(font);
    dc.SetBkMode(fw::BkMode::Transparent);
    dc.SetTextColor(state == 'X' ? shadow : fw::RGB(0, 0, 128));
    dc.SetTextAlign(fw::TA_CENTER | fw::TA_TOP);
    // Measured once, before any shrinking, so the line spacing stays even.
    const int lineHeight = dc.GetTextExtent("Ag").cy;
    const int shift = down ? 1 : 0;
    int y = r.top + ((r.bottom - r.top) - count * lineHeight) / 2 + shift;
    const int cx = (r.left + r.right) / 2 + shift;
    for (int k = 0; k < count; ++k, y += lineHeight) {
        // Shrink a line that is wider than the face.
        while (dc.GetTextExtent(lines[k]).cx > (r.right - r.left) - 8 && font.height < -6) {
            // Adding 1 moves the negative height towards zero, down to 6 at the smallest. On a
            // face 60 wide a line may take 52. The reduced font also carries over to the second
            // line.
            font.height += 1;
            dc.SelectFont(font);
        }
        dc.TextOut(cx, y, lines[k]);
    }
    dc.RestoreDC(saved);
    return true;
}

} // namespace layouts
