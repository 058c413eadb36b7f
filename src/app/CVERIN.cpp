/*
 * Shows a contact card as a dialog and prints the same details on one page. Button 2141 leads to
 * CVERIN::OnPrint, which passes a CardView to the print service; the view then draws the lines
 * from PrintLines. Dialog and page share the kMaker constants, so a changed detail appears in
 * both.
 */
#include "app/CVERIN.h"

#include "app/MakerInfo.h"
#include "framework/gfx/DC.h"
#include "framework/print/PrintService.h"
#include "framework/print/OnePageTextView.h"

namespace {
using enum fw::ControlKind;
using namespace fw::st;

constexpr std::string_view kDots = ". . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . .";

const fw::ControlTemplate kControls[] = {
    {-1, GroupBox, "", {8, 6, 234, 112}},
    {-1, Static, kMakerName, {16, 16, 218, 10}, Center},
    {-1, Static, kMakerStateCountry, {16, 30, 218, 10}, Center},
    {-1, Static, kMakerPhone, {16, 46, 218, 10}, Center},
    {-1, Static, kDots, {16, 60, 218, 8}, Center},
    {-1, Static, kMakerEmail, {16, 72, 218, 10}, Center},
    {-1, Static, kDots, {16, 86, 218, 8}, Center},
    {-1, Static, kMakerWeb, {16, 98, 218, 10}, Center},
    {fw::IDOK, DefButton, "&OK", {40, 126, 60, 14}},
    {2141, Button, "&PRINT", {150, 126, 60, 14}},
};
const fw::DialogTemplate kTemplate{652, "IDD_VERIN", kMakerName, {90, 60, 250, 148}, {"Arial", 10}, kControls};

// The card on one page, in a 14-point font.
class CardView final : public fw::OnePageTextView {
public:
    // All distances derive from the font height h, so the layout scales with the device. At 96 dpi
    // h is (1344 + 36) / 72 = 19, the left edge 47, the top 15 and the step 23; the first line is
    // drawn at y = 38 and the seventh at 176.
    void OnPrint(fw::DC& dc, fw::PrintInfo&) override
    {
        const int dpiY = dc.GetDeviceCaps(fw::DeviceCap::LogPixelsY);
        const int h = (14 * dpiY + 36) / 72; // 14 points in pixels, rounded
        fw::Font font;
        font.face = "MS Sans Serif";
        font.height = -h;
        const fw::Font old = dc.SelectFont(font);
        const int x = static_cast<int>(2.5 * h);
        const int top = static_cast<int>(0.8 * h);
        const int step = static_cast<int>(1.25 * h);
        int y = top + step;
        for (const std::string& line : CVERIN::PrintLines()) {
            // An empty line draws nothing but still moves y on, which makes the gap between the
            // groups.
            if (!line.empty()) dc.TextOut(x, y, line);
            y += step;
        }
        // The device context belongs to the caller, so its earlier font is put back.
        dc.SelectFont(old);
    }
    std::string PrintTitle() const override { return "test"; }
};
} // namespace

using On = fw::On<CVERIN>;
const fw::EventEntry CVERIN::kEvents[] = {
    On::Command(2141, &CVERIN::OnPrint),
};

CVERIN::CVERIN() : fw::Dialog(kTemplate, kEvents)
{
    SetBackgroundColor(fw::RGB(204, 102, 51));
    SetTextColor(fw::RGB(255, 255, 51));
}

std::array<std::string, 7> CVERIN::PrintLines()
{
    // The order here is the order on the page; adding a line also means changing the array size in
    // the declaration.
    return {std::string(kMakerName), std::string(kMakerStateCountry), "", std::string(kMakerPhone),
            std::string(kMakerEmail), "", std::string(kMakerWeb)};
}

void CVERIN::OnPrint()
{
    // Nothing is printed when the dialog's data exchange fails.
    if (!UpdateData(true)) return;
    CardView view;
    // A cancelled or failed print is told to the user by the print service.
    (void)fw::PrintView(view);
}
