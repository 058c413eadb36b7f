// The readability check between a text and its neighbours: a button over
// the end label of an axis, two labels of a drawing set one against the
// other, and a brace one line high beside the two lines it joins; and
// nothing in the same dialog laid out well.

#include "framework/gfx/DC.h"
#include "framework/qt/QtSession.h"
#include "framework/ui/Braces.h"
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

namespace neighbours {
using enum fw::ControlKind;
const fw::ControlTemplate kBroken[] = {
    {1501, Static, "F*   =   Pullout resistance factor", {8, 100, 130, 8}},
    {1502, Static, "\u03b1   =   Scale effect correction factor", {8, 112, 130, 8}},
    {1503, Static, "}", {140, 105, 8, 10}},
    {1504, Static, "(used in Pullout computations)", {152, 108, 110, 8}},
    {fw::IDOK, DefButton, "&OK", {200, 60, 50, 14}},
};
const fw::ControlTemplate kWhole[] = {
    {1501, Static, "F*   =   Pullout resistance factor", {8, 100, 130, 8}},
    {1502, Static, "\u03b1   =   Scale effect correction factor", {8, 112, 130, 8}},
    {1503, Static, "}", {140, 100, 10, 20}},
    {1504, Static, "(used in Pullout computations)", {152, 108, 110, 8}},
    {fw::IDOK, DefButton, "&OK", {200, 80, 50, 14}},
};
const fw::DialogTemplate kBrokenTemplate{903, "IDD_TEST_NEIGHBOURS", "Neighbours", {0, 0, 270, 130}, {}, kBroken};
const fw::DialogTemplate kWholeTemplate{903, "IDD_TEST_NEIGHBOURS", "Neighbours", {0, 0, 270, 130}, {}, kWhole};
} // namespace neighbours

// An axis whose end number stands where the broken layout has its OK
// button, and a force's name beside the width it points at.
class Neighbours : public fw::Dialog {
public:
    explicit Neighbours(bool broken);
    bool OnInitDialog() override
    {
        if (!m_broken) fw::SizeBracesToTheirBoxes(*this);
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
    }
    bool m_broken;
};
const fw::EventEntry Neighbours::kEvents[] = {fw::On<Neighbours>::Paint(&Neighbours::OnPaint)};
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
}

TEST(ReadabilityCheck, FindsNoNeighbourFaultWhereEachStandsClear)
{
    const std::vector<std::string> faults = Check(false);
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

} // namespace
