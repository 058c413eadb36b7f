/*
 * Shows how well the unreinforced blocks above the top layer resist overturning. The caller fills
 * m_input; OnInitDialog passes it with the application state to ComputeBulgingSrw, keeps the
 * answer in m_result and words the seven strings of m_texts. DoDataExchange ties those strings to
 * controls by position, so the two functions must agree on the order. The sketch is drawn from its
 * rectangle alone and shows no computed value.
 */
#include "connection/CBulgingSRW.h"

#include "framework/core/Format.h"
#include "framework/gfx/DC.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/Events.h"
#include "framework/ui/Ids.h"
#include "state/CQzApp.h"

namespace {

using enum fw::ControlKind;
using namespace fw::st;
using S = CBulgingSRW;

// The numbers in these texts are samples that m_texts replaces. The moment labels, the dashes
// between them and the two moment values form one fraction, so their positions belong together.
const fw::ControlTemplate kControls[] = {
    {0, Static, "M resist", {52, 10, 50, 8}, Center},
    {0, Static, "FSot = ------------------ = ----------------------", {8, 20, 180, 8}},
    {0, Static, "M drive", {52, 30, 50, 8}, Center},
    {S::kResist, Static, "123.456", {120, 10, 60, 8}, Center},
    {S::kDrive, Static, "123.456", {120, 30, 60, 8}, Center},
    {S::kFsot, Static, "FSot = 123.456", {8, 48, 150, 8}},
    {S::kTargetFsot, Static, "Targeted Safety factor = 9876.543", {8, 60, 170, 8}},
    {0, Static, ".......................................................", {8, 74, 170, 8}},
    {S::kFsVu, Static, "FSsc ( Vu )  = 123.456", {8, 88, 150, 8}},
    {S::kFsVuService, Static, "FSsc ( Vu' ) = 123.456", {8, 100, 150, 8}},
    {S::kTargetShear, Static, "Targeted Safety factor = 1987.234", {8, 112, 170, 8}},
    {S::kPicture, Custom, "", {190, 8, 96, 116}},
    {input::kDialogIdLabel, Static, "IDD_BULGING_SRW", {8, 138, 80, 8}},
    {fw::IDOK, DefButton, "&RETURN", {122, 134, 50, 15}},
};
const fw::DialogTemplate kTemplate{843, "IDD_BULGING_SRW", "Maximum unreinforced SRW heights", {0, 0, 294, 155}, {},
                                   kControls};

using On = fw::On<CBulgingSRW>;
const fw::EventEntry kEvents[] = {
    On::DrawItem(CBulgingSRW::kPicture, &CBulgingSRW::OnDrawPicture),
};

} // namespace

CBulgingSRW::CBulgingSRW(fw::Window* parent) : input::InputDialog(kTemplate, kEvents, parent) {}

void CBulgingSRW::DoDataExchange(fw::DataExchange& dx)
{
    input::InputDialog::DoDataExchange(dx);
    // Entry k pairs with m_texts[k], not with the order on the screen: 2 is FSot, 5 the shear
    // target. Reordering one list without the other puts a value under the wrong label.
    const int ids[7] = {kFsVu, kFsVuService, kFsot, kResist, kDrive, kTargetShear, kTargetFsot};
    for (int k = 0; k < 7; ++k) fw::DDX_Text(dx, ids[k], m_texts[k]);
}

bool CBulgingSRW::OnInitDialog()
{
    const CQzApp& app = theApp();
    m_result = connection::ComputeBulgingSrw(app, m_input);
    // A layer without a net shear has no factor against shear.
    m_texts[0] = "FSsc ( Vu )  = " + (m_input.hasFactors ? fw::Format("%.2f", m_input.fsVu) : std::string("N/A"));
    // One flag covers both factors, so they turn to N/A together.
    m_texts[1] = "FSsc ( Vu')  = " + (m_input.hasFactors ? fw::Format("%.2f", m_input.fsVuService) : std::string("N/A"));
    m_texts[2] = "FSot = " + fw::Format("%.2f", m_result.fsot);
    m_texts[3] = fw::Format("%.3f", m_result.momentResist);
    m_texts[4] = fw::Format("%.3f", m_result.momentDrive);
    m_texts[5] = "Targeted Safety factor = " + fw::Format("%.2f", app.m_ncmaFsBulging);
    m_texts[6] = "Targeted Safety factor = " + fw::Format("%.2f", app.m_ncmaFsCrestToppling);
    return input::InputDialog::OnInitDialog();
}

// The stack of blocks above the top layer: the layers, the top of the wall,
// Pa pushing from the retained soil, Wa of the blocks and the moment M
// about the front edge at the top layer.
void CBulgingSRW::OnDrawPicture(fw::DC& dc, const fw::Rect& r)
{
    dc.FillSolidRect(r, fw::RGB(255, 255, 255));
    const int w = r.Width(), h = r.Height();
    const int left = r.left + w / 4, right = left + w / 4;
    // With h = 160 the wall top lies 20 below the picture's edge and the layer 100 below it: four
    // blocks of 20 above the layer, and two more that end at 140, still inside the picture.
    const int top = r.top + h / 8, layer = r.top + h * 5 / 8;
    const fw::Pen old = dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, fw::kBlack});
    const fw::Brush oldBrush = dc.SelectBrush(fw::Brush::SolidBrush(fw::RGB(200, 200, 200)));
    const int rows = 4;
    for (int k = 0; k < rows; ++k) {
        // Multiplying before dividing makes each bottom the next block's top and the last bottom
        // exactly the layer: a height of 73 gives offsets 18, 36, 54 and 73, while four blocks of
        // 73 / 4 = 18 would stop at 72.
        const int y0 = top + (layer - top) * k / rows, y1 = top + (layer - top) * (k + 1) / rows;
        dc.Rectangle(left, y0, right, y1);
    }
    for (int k = 0; k < 2; ++k) dc.Rectangle(left, layer + (h / 8) * k, right, layer + (h / 8) * (k + 1));
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 2, fw::RGB(0, 128, 0)});
    dc.MoveTo(right, layer);
    dc.LineTo(r.right - 4, layer);
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 2, fw::RGB(255, 0, 0)});
    const int pay = (top + layer) / 2 + 8;
    dc.MoveTo(r.right - 6, pay);
    dc.LineTo(right + 2, pay);
    dc.LineTo(right + 8, pay - 4);
    dc.MoveTo(right + 2, pay);
    dc.LineTo(right + 8, pay + 4);
    const int cx = (left + right) / 2;
    dc.MoveTo(cx, (top + layer) / 2 - 10);
    dc.LineTo(cx, (top + layer) / 2 + 10);
    dc.LineTo(cx - 4, (top + layer) / 2 + 4);
    dc.MoveTo(cx, (top + layer) / 2 + 10);
    dc.LineTo(cx + 4, (top + layer) / 2 + 4);
    // Only the first SelectPen returned the caller's own pen, so that one goes back, with the
    // brush.
    dc.SelectPen(old);
    dc.SelectBrush(oldBrush);
    dc.SetBkMode(fw::BkMode::Transparent);
    dc.SetTextColor(fw::kBlack);
    dc.TextOut(right + 10, pay - 16, "Pa");
    // Wa beside the stack, level with its arrow: a block is narrower than
    // the label beside the arrow, and its edge would cross the letters.
    const fw::Size wa = dc.GetTextExtent("Wa");
    dc.TextOut(left - 4 - wa.cx, (top + layer) / 2 - wa.cy / 2, "Wa");
    dc.TextOut(left - 14, layer - 6, "M");
    dc.TextOut(right + 4, top - 6, "Top of wall");
    dc.TextOut(right + 4, layer + 2, "Top layer");
}
