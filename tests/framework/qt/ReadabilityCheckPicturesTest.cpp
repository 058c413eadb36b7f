// The readability check on pictures and shapes over a dialog's texts: a
// picture laid over the top line of its group box, the outline of a filled
// shape through a static text, and a label written as mark-up ("K_AE");
// the same dialog laid out well shows none of them.

#include "framework/gfx/DC.h"
#include "framework/qt/PictureChecks.h"
#include "framework/qt/QtBackend.h"
#include "framework/qt/QtSession.h"
#include "framework/qt/WindowCapture.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/Events.h"
#include "framework/ui/Ids.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using kolv::test::QtSession;

namespace layout {
using enum fw::ControlKind;
using namespace fw::st;
// Broken: the picture starts on the group box's top line; whole: the box
// begins higher.
const fw::ControlTemplate kBroken[] = {
    {1401, GroupBox, "", {7, 38, 200, 22}},
    {1402, Picture, "CRITERION", {100, 38, 100, 16}},
    {1403, Static, "K_AE (K_h = 0) =", {7, 70, 80, 8}},
    {1404, Static, "The shape keeps off this text.", {7, 90, 200, 8}},
    {fw::IDOK, DefButton, "&OK", {150, 140, 50, 14}},
};
const fw::ControlTemplate kWhole[] = {
    {1401, GroupBox, "", {7, 30, 200, 30}},
    {1402, Picture, "CRITERION", {100, 40, 100, 16}},
    {1403, Static, "K (h = 0) =", {7, 70, 80, 8}},
    {1404, Static, "The shape keeps off this text.", {7, 90, 200, 8}},
    {fw::IDOK, DefButton, "&OK", {150, 140, 50, 14}},
};
const fw::DialogTemplate kBrokenTemplate{902, "IDD_TEST_PICTURES", "Pictures", {0, 0, 220, 160}, {}, kBroken};
const fw::DialogTemplate kWholeTemplate{902, "IDD_TEST_PICTURES", "Pictures", {0, 0, 220, 160}, {}, kWhole};
} // namespace layout

// A slope drawn as a filled shape: broken, it rises through the text.
class Sketch : public fw::Dialog {
public:
    explicit Sketch(bool broken);

private:
    static const fw::EventEntry kEvents[];
    void OnPaint(fw::DC& dc)
    {
        const fw::Rect text = GetControlRect(1404);
        const int top = m_broken ? (text.top + text.bottom) / 2 : text.bottom + 10;
        dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, fw::kBlack});
        dc.SelectBrush(fw::Brush::SolidBrush(fw::RGB(166, 202, 240)));
        const std::vector<fw::Point> slope{{20, 250}, {60, top}, {300, top}, {300, 250}};
        dc.Polygon(slope);
    }
    bool m_broken;
};
const fw::EventEntry Sketch::kEvents[] = {fw::On<Sketch>::Paint(&Sketch::OnPaint)};
Sketch::Sketch(bool broken)
    : fw::Dialog(broken ? layout::kBrokenTemplate : layout::kWholeTemplate, kEvents), m_broken(broken)
{
}

std::vector<std::string> Check(bool broken)
{
    QtSession s;
    // The picture fills its whole control, as the dialogs' pictures do.
    s.Backend().SetBitmapProvider([](std::string_view name) {
        if (name != "CRITERION") return fw::Bitmap{};
        return fw::qt::RenderBitmap(fw::Size{150, 26}, [](fw::DC& dc) { dc.FillSolidRect(fw::Rect{0, 0, 150, 26}, fw::RGB(183, 231, 241)); });
    });
    std::vector<std::string> faults;
    s.OnDialog("IDD_TEST_PICTURES", [&](QWidget& w, fw::Dialog& d) {
        faults = kolv::test::PictureAndShapeFaults(w);
        d.EndDialog(fw::IDOK);
    });
    Sketch dlg(broken);
    dlg.DoModal();
    return faults;
}

bool Has(const std::vector<std::string>& faults, const std::string& part)
{
    return std::any_of(faults.begin(), faults.end(), [&](const std::string& f) { return f.find(part) != std::string::npos; });
}

TEST(ReadabilityCheck, FindsPicturesOverFramesShapesThroughTextsAndMarkup)
{
    const std::vector<std::string> faults = Check(true);
    const std::string all = ::testing::PrintToString(faults);
    EXPECT_TRUE(Has(faults, "picture over the frame of a group box: CRITERION")) << all;
    EXPECT_TRUE(Has(faults, "reads as mark-up: K_AE (K_h = 0) =")) << all;
    EXPECT_TRUE(Has(faults, "drawing: a shape's outline through the text: The shape keeps off")) << all;
    EXPECT_EQ(faults.size(), 3u) << all;
}

TEST(ReadabilityCheck, FindsNoPictureOrShapeFaultWhereTheyKeepTheirPlace)
{
    const std::vector<std::string> faults = Check(false);
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

} // namespace
