// The readability check between a text and its neighbours: a button over
// the end label of an axis, a group box's edge and a text on its own
// ground across labels of the drawing, two labels of a drawing set one
// against the other, a brace one line high beside the two lines it joins,
// and the pointer's read-out written over a text beside it; and nothing
// in the same dialog laid out well.

#include "framework/core/Format.h"
#include "framework/gfx/DC.h"
#include "framework/ui/Control.h"
#include "framework/qt/QtSession.h"
#include "framework/ui/Braces.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/Events.h"
#include "framework/ui/Ids.h"
#include "support/TestEnv.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using kolv::test::QtSession;

namespace neighbours {
using enum fw::ControlKind;
const fw::ControlTemplate kBroken[] = {
    {1501, Static, "F*   =   Pullout resistance factor", {8, 100, 130, 8}},
    {1502, Static, "\u03b1   =   Scale effect correction factor", {8, 112, 130, 8}},
    {1503, Static, "}", {140, 105, 8, 10}},
    {1504, Static, "(used in Pullout computations)", {152, 108, 110, 8}},
    {1505, GroupBox, "criterion", {8, 40, 70, 30}},
    {1506, Static, "[kPa]", {90, 40, 30, 8}},
    {1507, Static, "implies that :", {8, 80, 50, 8}},
    {1508, Static, "", {40, 84, 70, 8}},
    {fw::IDOK, DefButton, "&OK", {200, 60, 50, 14}},
};
const fw::ControlTemplate kWhole[] = {
    {1501, Static, "F*   =   Pullout resistance factor", {8, 100, 130, 8}},
    {1502, Static, "\u03b1   =   Scale effect correction factor", {8, 112, 130, 8}},
    {1503, Static, "}", {140, 100, 10, 20}},
    {1504, Static, "(used in Pullout computations)", {152, 108, 110, 8}},
    {1505, GroupBox, "criterion", {8, 40, 70, 30}},
    {1506, Static, "[kPa]", {90, 40, 30, 8}},
    {1507, Static, "implies that :", {8, 80, 50, 8}},
    {1508, Static, "", {70, 80, 70, 8}},
    {fw::IDOK, DefButton, "&OK", {200, 80, 50, 14}},
};
const fw::DialogTemplate kBrokenTemplate{903, "IDD_TEST_NEIGHBOURS", "Neighbours", {0, 0, 270, 130}, {}, kBroken};
const fw::DialogTemplate kWholeTemplate{903, "IDD_TEST_NEIGHBOURS", "Neighbours", {0, 0, 270, 130}, {}, kWhole};
} // namespace neighbours

// An axis whose end number stands where the broken layout has its OK
// button, and a force's name beside the width it points at. A force's
// value at the edge of a group box (broken: across its right edge), and
// one under a unit written on its own ground (broken: under it, as the
// original's statics hid what lay under them). The pointer's abscissa
// written beside "implies that :" (broken: over it) as the pointer moves.
class Neighbours : public fw::Dialog {
public:
    explicit Neighbours(bool broken);
    bool OnInitDialog() override
    {
        if (!m_broken) fw::SizeBracesToTheirBoxes(*this);
        GetDlgItem(1506)->SetBackgroundColor(fw::RGB(224, 224, 224));
        return fw::Dialog::OnInitDialog();
    }

private:
    static const fw::EventEntry kEvents[];
    void OnPaint(fw::DC& dc)
    {
        dc.SetBkMode(fw::BkMode::Transparent);
        dc.SetTextColor(fw::kBlack);
        const fw::Rect ok = GetControlRect(fw::IDOK);
        dc.TextOut(ok.left + 4, GetControlRect(fw::IDOK).top + 2 - (m_broken ? 0 : 30), "   100");
        dc.TextOut(20, 20, "Pv-sw");
        const int right = 20 + dc.GetTextExtent("Pv-sw").cx;
        dc.TextOut(m_broken ? right : right + 3 * dc.GetTextExtent(" ").cx, 20, "b");
        const fw::Rect box = GetControlRect(1505), unit = GetControlRect(1506);
        dc.TextOut(m_broken ? box.right - 15 : box.left + 6, box.top + 16, "Pir = 90.0");
        dc.TextOut(unit.left + 2, m_broken ? unit.top : unit.bottom + 16, "Pae");
    }
    void OnMouseMove(unsigned, fw::Point p) { SetDlgItemText(1508, fw::Format("X = %.2f m.", p.x / 10.0)); }
    bool m_broken;
};
const fw::EventEntry Neighbours::kEvents[] = {fw::On<Neighbours>::Paint(&Neighbours::OnPaint),
                                              fw::On<Neighbours>::MouseMove(&Neighbours::OnMouseMove)};
Neighbours::Neighbours(bool broken)
    : fw::Dialog(broken ? neighbours::kBrokenTemplate : neighbours::kWholeTemplate, kEvents), m_broken(broken)
{
}

std::vector<std::string> Check(bool broken)
{
    QtSession s;
    Neighbours dlg(broken);
    std::vector<std::string> faults;
    s.OnDialog("IDD_TEST_NEIGHBOURS", [&](QWidget& w, fw::Dialog& d) {
        faults = kolv::test::UnreadableTexts(w);
        w.grab().save(QString::fromStdString(kolv::test::OutputPicture("framework", broken ? "neighbours_broken.png" : "neighbours_sound.png")));
        d.EndDialog(fw::IDOK);
    });
    dlg.DoModal();
    return faults;
}

bool Has(const std::vector<std::string>& faults, const std::string& part)
{
    return std::any_of(faults.begin(), faults.end(), [&](const std::string& f) { return f.find(part) != std::string::npos; });
}

TEST(ReadabilityCheck, FindsAButtonOverALabelLabelsRunTogetherAndABraceOneLineHigh)
{
    const std::vector<std::string> faults = Check(true);
    const std::string all = ::testing::PrintToString(faults);
    EXPECT_TRUE(Has(faults, "drawing: \"OK\" over the label \"   100\"")) << all;
    EXPECT_TRUE(Has(faults, "drawing: labels run together: \"Pv-sw\" and \"b\"")) << all;
    EXPECT_TRUE(Has(faults, "px high beside 2 lines: it joins 0 of them")) << all;
    EXPECT_TRUE(Has(faults, "drawing: the edge of \"criterion\" across the label \"Pir = 90.0\"")) << all;
    EXPECT_TRUE(Has(faults, "drawing: \"[kPa]\" over the label \"Pae\"")) << all;
    EXPECT_TRUE(Has(faults, "read-out over a text: \"X = ")) << all;
    EXPECT_TRUE(Has(faults, " m.\" on \"implies that :\"")) << all;
}

TEST(ReadabilityCheck, FindsNoNeighbourFaultWhereEachStandsClear)
{
    const std::vector<std::string> faults = Check(false);
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

} // namespace
