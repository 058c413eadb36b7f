// The corrosion loss of galvanized steel and the two guidance notes that
// work its example live: results against hand calculations, the quiet
// recomputation while typing and the range messages on RETURN only.

#include "input/reinforcement/CMetalNoteMats.h"
#include "input/reinforcement/CorrosionLoss.h"

#include "framework/core/Format.h"
#include "framework/headless/Driver.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/Ids.h"
#include "state/CQzApp.h"

#include <gtest/gtest.h>

namespace {

using fw::headless::Driver;
fw::headless::Session& S() { return *fw::headless::Session::Current(); }

// Ids of the notes' fields.
constexpr int kLife = 3101, kZinc = 3102, kZ3 = 3107, kCount = 3108;
constexpr int kZincLife = 3111, kSection = 3112, kAreaMm = 3113, kAreaIn = 3114, kCopyZincLife = 3124;
constexpr int kLabelMm = 3131;

TEST(CorrosionLoss, WorkedExamplesOfBarsAndStrips)
{
    struct Case {
        const char* what;
        input::CorrosionRates rates;
        double zincLife;  // t1, years
        double bar;       // D*, mm (Dn 10, n 4)
        const char* barAreaMm;
        const char* barAreaIn;
        double strip;     // Ec, mm (En 4, b 50)
        const char* stripAreaMm;
        const char* stripAreaIn;
    };
    const Case cases[] = {
        // t1 = 2 + (86 - 2 x 15) / 4 = 16 years; t - t1 = 59 years of steel loss,
        // 2 x 12 um x 59 = 1.416 mm. D* = 10 - 1.416 = 8.584 mm,
        // Ac = 4 pi 8.584² / 4 = 231.49 mm² = 0.359 in² (x 0.00155).
        // Ec = 4 - 1.416 = 2.584, cut to 2.58 mm; Ac = 50 x 2.58 = 129.00 mm²
        // = 0.19995 in², shown 0.200.
        {"initial example", {}, 16.0, 8.584, "231.49", "0.359", 2.58, "129.00", "0.200"},
        // d = 0: t1 = 2 + (0 - 30) / 4 = -5.5, taken as 0: 75 years of loss,
        // 2 x 12 x 75 = 1.8 mm. D* = 8.2 mm, Ac = pi 8.2² = 211.24 mm².
        // Ec = 2.2 mm, Ac = 110.00 mm² = 0.1705 in².
        {"no zinc", {75, 0.0, 2, 15, 4, 12.0}, 0.0, 8.2, "211.24", "0.327", 2.2, "110.00", "0.171"},
        // A life shorter than the zinc: no steel lost, D* = Dn, Ec = En.
        {"zinc outlives", {10, 86.0, 2, 15, 4, 12.0}, 16.0, 10.0, "314.16", "0.487", 4.0, "200.00", "0.310"},
        // Z3 = 50 um over 59 years: 5.9 mm of a 4 mm strip, nothing left;
        // the bar keeps 10 - 5.9 = 4.1 mm.
        {"strip eaten", {75, 86.0, 2, 15, 4, 50.0}, 16.0, 4.1, "52.81", "0.082", 0.0, "0.00", "0.000"},
        // Z2 = 0 is taken as 1: t1 = 2 + 56 / 1 = 58, 17 years of loss, 0.408 mm:
        // D* = 9.592 mm, Ac = pi 9.592² = 289.05 mm²; Ec = 3.592, cut to 3.59.
        {"Z2 zero", {75, 86.0, 2, 15, 0, 12.0}, 58.0, 9.592, "289.05", "0.448", 3.59, "179.50", "0.278"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const input::BarSection bars = input::CorrodedBars(c.rates, 10.0, 4);
        EXPECT_NEAR(bars.zincLife, c.zincLife, 1e-9);
        EXPECT_NEAR(bars.diameter, c.bar, 1e-9);
        EXPECT_EQ(fw::Format("%.2f", bars.area), c.barAreaMm);
        EXPECT_EQ(fw::Format("%.3f", bars.area * 0.00155), c.barAreaIn);
        const input::StripSection strip = input::CorrodedStrip(c.rates, 4.0, 50.0);
        EXPECT_NEAR(strip.thickness, c.strip, 1e-9);
        EXPECT_EQ(fw::Format("%.2f", strip.area), c.stripAreaMm);
        EXPECT_EQ(fw::Format("%.3f", strip.area * 0.00155), c.stripAreaIn);
    }
}

TEST(CorrosionNote, BarsNoteShowsTheExampleAndFollowsTheTyping)
{
    S().OnDialog("IDD_METAL_NOTE_MATS", [](Driver& d) {
        EXPECT_EQ(d.Window().GetWindowText(), "  N O T E");
        EXPECT_EQ(d.Text(kZincLife), "16");
        EXPECT_EQ(d.Text(kSection), "8.584");
        EXPECT_EQ(d.Text(kAreaMm), "231.49");
        EXPECT_EQ(d.Text(kAreaIn), "0.359");
        EXPECT_EQ(d.Text(kLabelMm), "mm \u00b2");
        // d = 0: the steel corrodes for the whole life, D* = 8.2 mm.
        d.Type(kZinc, "0");
        EXPECT_EQ(d.Text(kZincLife), "0");
        EXPECT_EQ(d.Text(kCopyZincLife), "0.0");
        EXPECT_EQ(d.Text(kSection), "8.2");
        // Out of range while typing: no message, the results show nothing.
        d.Type(kZ3, "60");
        EXPECT_EQ(d.Text(kSection), "");
        EXPECT_EQ(d.Text(kAreaMm), "");
        d.Type(kZ3, "");
        EXPECT_EQ(d.Text(kAreaIn), "");
        d.Type(kZ3, "12");
        EXPECT_EQ(d.Text(kSection), "8.2");
        // Enter walks the inputs: n leads back to t.
        d.SetFocus(kCount);
        d.PressEnter();
        EXPECT_EQ(d.FocusId(), kLife);
        // RETURN reads with the ranges: 1001 years is refused there.
        d.Type(kLife, "1001");
        EXPECT_TRUE(S().MessageTexts().empty());
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
        EXPECT_TRUE(d.IsOpen());
        d.Type(kLife, "75");
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
    });
    S().OnMessageBox("Enter an integer between 0 and 1000.", fw::IDOK);
    CMetalNoteMats note;
    EXPECT_EQ(note.DoModal(), fw::IDOK);
    EXPECT_EQ(S().MessageTexts().size(), 1u);
}

TEST(CorrosionNote, StripNoteInCaretNotation)
{
    theApp().m_unitLabelVariant = UNIT_LABELS_ASIAN_PACIFIC;
    S().OnDialog("IDD_METAL_NOTE_STRIP", [](Driver& d) {
        EXPECT_EQ(d.Text(kSection), "2.58");
        EXPECT_EQ(d.Text(kAreaMm), "129.00");
        EXPECT_EQ(d.Text(kAreaIn), "0.200");
        EXPECT_EQ(d.Text(kLabelMm), "mm^2");
        d.Type(kCount, "100"); // b = 100 mm
        EXPECT_EQ(d.Text(kAreaMm), "258.00");
        d.PressEscape();
    });
    CMetalNoteStrip note;
    EXPECT_EQ(note.DoModal(), fw::IDCANCEL);
}

} // namespace
