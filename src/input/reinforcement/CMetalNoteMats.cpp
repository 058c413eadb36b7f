/*
 * Runs a worked example of corrosion loss that is recalculated as the user types. One class serves
 * both notes, with m_strip choosing the inputs, limits and section formula for strips or for bars.
 * A change in an input goes through OnInputChanged, which reads the fields without messages and
 * lets ShowResults either fill the read-only boxes or blank them. DoDataExchange applies the same
 * ranges when RETURN is pressed. From the application state the note takes only the style of the
 * unit labels, and it stores no result there.
 */
#include "input/reinforcement/CMetalNoteMats.h"

#include "framework/core/Format.h"
#include "framework/ui/Control.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/Events.h"
#include "framework/ui/Ids.h"
#include "input/reinforcement/CorrosionLoss.h"
#include "input/reinforcement/MetalCommon.h"
#include "state/CQzApp.h"

namespace {

// Both forms share these ids, and some change meaning: kNominal is a bar diameter or a strip
// thickness, kCount a number of bars or a strip width, and kSection the corroded diameter or
// thickness. The kCopy ids repeat a value from elsewhere on the form so that each formula reads in
// full.
enum : int {
    kLife = 3101, kZinc = 3102, kFirst = 3103, kZ1 = 3104, kZ2 = 3105, kNominal = 3106, kZ3 = 3107, kCount = 3108,
    kZincLife = 3111, kSection = 3112, kAreaMm = 3113, kAreaIn = 3114,
    kCopyZinc = 3121, kCopyFirst = 3122, kCopyLife = 3123, kCopyZincLife = 3124, kCopySection = 3125,
    kLabelMm = 3131, kLabelIn = 3132, kAreaTail = 3133,
};

namespace layout {
using enum fw::ControlKind;
using namespace fw::st;

// The worked example, the same rows in both notes; line 3 and 4 differ.
#define KOLV_CORROSION_RATES(what)                                                                                  \
    {-1, GroupBox, "  Corrosion Rates for Mildly Corrosive Backfill :  ", {8, 76, 400, 46}},                        \
    {-1, Static, "For zinc:   Z1  =  15  \u00b5m / year  (first 2 years)      t0  =  2 years", {16, 88, 300, 8}},         \
    {-1, Static, "               Z2  =   4  \u00b5m / year  (thereafter)", {16, 98, 300, 8}},                          \
    {-1, Static, "For residual carbon steel:   Z3  =  12  \u00b5m / year  (thereafter)", {16, 108, 300, 8}},             \
    {-1, Static, "Using such rates,  " what, {8, 126, 400, 16}, Multiline},                                        \
    {-1, Static, "E X A M P L E :", {8, 146, 80, 8}},                                                               \
    {-1, Static, "Service life ,  t =", {16, 160, 66, 8}},                                                          \
    {kLife, Edit, "", {84, 158, 28, 12}},                                                                            \
    {-1, Static, "years", {116, 160, 24, 8}},                                                                       \
    {-1, Static, "Galvanization thickness,  d =", {170, 160, 100, 8}},                                              \
    {kZinc, Edit, "", {272, 158, 32, 12}},                                                                           \
    {-1, Static, "\u00b5m", {308, 160, 16, 8}},                                                                     \
    {-1, Static, "Life of zinc coating,  t1 = t0 + [d - t0 x Z1] / Z2 =", {16, 180, 176, 8}},                       \
    {kFirst, Edit, "", {194, 178, 20, 12}},                                                                          \
    {-1, Static, "+ [", {216, 180, 10, 8}},                                                                         \
    {kCopyZinc, Edit, "", {228, 178, 26, 12}, ReadOnly | NoTabStop},                                                \
    {-1, Static, "-", {256, 180, 6, 8}},                                                                            \
    {kCopyFirst, Edit, "", {264, 178, 16, 12}, ReadOnly | NoTabStop},                                               \
    {-1, Static, "x", {282, 180, 6, 8}},                                                                            \
    {kZ1, Edit, "", {290, 178, 18, 12}},                                                                             \
    {-1, Static, "] /", {310, 180, 10, 8}},                                                                         \
    {kZ2, Edit, "", {322, 178, 18, 12}},                                                                             \
    {-1, Static, "=", {342, 180, 6, 8}},                                                                            \
    {kZincLife, Edit, "", {350, 178, 30, 12}, ReadOnly | NoTabStop},                                                \
    {-1, Static, "years", {383, 180, 22, 8}}

const fw::ControlTemplate kBars[] = {
    {-1, Static, "D*  =  Dn  -  Dr", {8, 6, 120, 8}},
    {-1, Static, "Ac  =  (Number of longitudinal bars, n)  x   \u03c0 (D*) \u00b2 / 4", {150, 6, 250, 8}},
    {-1, Static, "where:", {8, 20, 30, 8}},
    {-1, Static, "D*    =  diameter of bar or wire corrected for corrosion loss.", {40, 20, 360, 8}},
    {-1, Static, "Dn   =  is the nominal diameter during construction.", {40, 30, 360, 8}},
    {-1, Static, "Dr    =  is the sacrificial thickness of metal expected to be lost by uniform", {40, 40, 360, 8}},
    {-1, Static, "            corrosion during the service life of the structure.", {40, 50, 360, 8}},
    KOLV_CORROSION_RATES("Dr   can be estimated for the design life of the structure."),
    {-1, Static, "D* = Dn - Dr = Dn - 2 Z3 (t - t1) =", {16, 200, 126, 8}},
    {kNominal, Edit, "", {144, 198, 28, 12}},
    {-1, Static, "mm.  -  2 x", {175, 200, 40, 8}},
    {kZ3, Edit, "", {216, 198, 24, 12}},
    {-1, Static, "\u00b5m  x  (", {242, 200, 26, 8}},
    {kCopyLife, Edit, "", {270, 198, 20, 12}, ReadOnly | NoTabStop},
    {-1, Static, "-", {292, 200, 6, 8}},
    {kCopyZincLife, Edit, "", {300, 198, 24, 12}, ReadOnly | NoTabStop},
    {-1, Static, ")  =", {326, 200, 14, 8}},
    {kSection, Edit, "", {342, 198, 38, 12}, ReadOnly | NoTabStop},
    {-1, Static, "mm.", {383, 200, 20, 8}},
    {-1, Static, "Ac = n x \u03c0 (D*) \u00b2 / 4 =", {16, 220, 90, 8}},
    {kCount, Edit, "", {108, 218, 20, 12}},
    {-1, Static, "\u00b7 \u03c0 \u00b7  (", {130, 220, 22, 8}},
    {kCopySection, Edit, "", {154, 218, 28, 12}, ReadOnly | NoTabStop},
    {kAreaTail, Static, ") \u00b2 / 4 =", {184, 220, 34, 8}},
    {kAreaMm, Edit, "", {220, 218, 46, 12}, ReadOnly | NoTabStop},
    {kLabelMm, Static, "mm \u00b2", {270, 220, 30, 8}},
    {-1, Static, "=", {212, 238, 6, 8}},
    {kAreaIn, Edit, "", {220, 236, 46, 12}, ReadOnly | NoTabStop},
    {kLabelIn, Static, "inch \u00b2", {270, 238, 30, 8}},
    {input::metal::kIdCalculator, PictureButton, "CALCULATOR", {8, 258, 50, 16}},
    {fw::IDOK, DefButton, "&RETURN", {178, 258, 60, 16}},
    {input::kDialogIdLabel, Static, "IDD_METAL_NOTE_MATS", {320, 264, 88, 8}},
};

// This form needs the same input and result ids as the bar form, since the handlers address them
// without asking which form is open. Only kAreaTail is absent, because b x Ec has no square to
// label.
const fw::ControlTemplate kStrips[] = {
    {-1, Static, "Ec  =  En  -  Er", {8, 6, 120, 8}},
    {-1, Static, "(strip of width b and thickness Ec:  Ac = b x Ec)", {150, 6, 250, 8}},
    {-1, Static, "where:", {8, 20, 30, 8}},
    {-1, Static, "Ec", {40, 20, 14, 8}},
    {-1, Static, "--  is the thickness of the reinforcement at the end of the design life.", {56, 20, 344, 8}},
    {-1, Static, "En", {40, 30, 14, 8}},
    {-1, Static, "--  is the nominal thickness at connection.", {56, 30, 344, 8}},
    {-1, Static, "Er", {40, 40, 14, 8}},
    {-1, Static, "--  is the sacrificial thickness of metal expected to be lost by uniform", {56, 40, 344, 8}},
    {-1, Static, "     corrosion during the service life of the structure.", {56, 50, 344, 8}},
    KOLV_CORROSION_RATES("Er   can be estimated for the design life of the structure. Taking\nb = constant,   Ac  can be calculated then. "),
    {-1, Static, "Ec = En - Er = En - 2 Z3 (t - t1) =", {16, 200, 126, 8}},
    {kNominal, Edit, "", {144, 198, 28, 12}},
    {-1, Static, "mm.  -  2 x", {175, 200, 40, 8}},
    {kZ3, Edit, "", {216, 198, 24, 12}},
    {-1, Static, "\u00b5m  x  (", {242, 200, 26, 8}},
    {kCopyLife, Edit, "", {270, 198, 20, 12}, ReadOnly | NoTabStop},
    {-1, Static, "-", {292, 200, 6, 8}},
    {kCopyZincLife, Edit, "", {300, 198, 24, 12}, ReadOnly | NoTabStop},
    {-1, Static, ")  =", {326, 200, 14, 8}},
    {kSection, Edit, "", {342, 198, 38, 12}, ReadOnly | NoTabStop},
    {-1, Static, "mm.", {383, 200, 20, 8}},
    {-1, Static, "Ac = b x Ec =", {16, 220, 50, 8}},
    {kCount, Edit, "", {68, 218, 28, 12}},
    {-1, Static, "mm.  x", {99, 220, 24, 8}},
    {kCopySection, Edit, "", {126, 218, 28, 12}, ReadOnly | NoTabStop},
    {-1, Static, "mm.   =", {157, 220, 28, 8}},
    {kAreaMm, Edit, "", {188, 218, 46, 12}, ReadOnly | NoTabStop},
    {kLabelMm, Static, "mm \u00b2", {238, 220, 30, 8}},
    {-1, Static, "=", {180, 238, 6, 8}},
    {kAreaIn, Edit, "", {188, 236, 46, 12}, ReadOnly | NoTabStop},
    {kLabelIn, Static, "inch \u00b2", {238, 238, 30, 8}},
    {input::metal::kIdCalculator, PictureButton, "CALCULATOR", {8, 258, 50, 16}},
    {fw::IDOK, DefButton, "&RETURN", {178, 258, 60, 16}},
    {input::kDialogIdLabel, Static, "IDD_METAL_NOTE_STRIP", {320, 264, 88, 8}},
};
#undef KOLV_CORROSION_RATES

const fw::DialogTemplate kBarsTemplate{3100, "IDD_METAL_NOTE_MATS", "  N O T E", {0, 0, 416, 280}, {}, kBars,
                                       fw::ds::SysMenu | fw::ds::CenterOnOwner};
const fw::DialogTemplate kStripsTemplate{3101, "IDD_METAL_NOTE_STRIP", "  N O T E", {0, 0, 416, 280}, {}, kStrips,
                                         fw::ds::SysMenu | fw::ds::CenterOnOwner};
} // namespace layout

// The Enter order follows the formulas down the screen. The read-only boxes are left out because
// nothing can be typed there.
constexpr int kInputs[] = {kLife, kZinc, kFirst, kZ1, kZ2, kNominal, kZ3, kCount};

} // namespace

using On = fw::On<CMetalCorrosionNote>;
// Each input in kInputs needs its Change entry here; without one, editing that field would leave
// results on screen that no longer belong to it. The result boxes have no entry, so filling them
// does not start another calculation.
const fw::EventEntry CMetalCorrosionNote::kEvents[] = {
    On::Change(kLife, &CMetalCorrosionNote::OnInputChanged),
    On::Change(kZinc, &CMetalCorrosionNote::OnInputChanged),
    On::Change(kFirst, &CMetalCorrosionNote::OnInputChanged),
    On::Change(kZ1, &CMetalCorrosionNote::OnInputChanged),
    On::Change(kZ2, &CMetalCorrosionNote::OnInputChanged),
    On::Change(kNominal, &CMetalCorrosionNote::OnInputChanged),
    On::Change(kZ3, &CMetalCorrosionNote::OnInputChanged),
    On::Change(kCount, &CMetalCorrosionNote::OnInputChanged),
    On::Command(input::metal::kIdCalculator, &CMetalCorrosionNote::OnCalculator),
};

CMetalCorrosionNote::CMetalCorrosionNote(const fw::DialogTemplate& t, bool strip)
    : input::InputDialog(t, kEvents), m_strip(strip)
{
    // For a strip the nominal size is a thickness, so it replaces the member's starting value,
    // which serves the bar diameter. It must be set before the boxes are first filled.
    if (strip) m_nominal = 4.0;
    SetEnterChain(kInputs);
}

CMetalNoteMats::CMetalNoteMats() : CMetalCorrosionNote(layout::kBarsTemplate, false) {}
CMetalNoteStrip::CMetalNoteStrip() : CMetalCorrosionNote(layout::kStripsTemplate, true) {}

bool CMetalCorrosionNote::OnInitDialog()
{
    // This label variant writes squares with a caret, as in mm^2, in place of the raised 2 in the
    // template.
    const bool caret = theApp().m_unitLabelVariant == UNIT_LABELS_ASIAN_PACIFIC;
    SetDlgItemText(kLabelMm, caret ? "mm^2" : "mm \u00b2");
    SetDlgItemText(kLabelIn, caret ? "inch^2" : "inch \u00b2");
    // kAreaTail exists only on the bar form.
    if (!m_strip) SetDlgItemText(kAreaTail, caret ? ")^2 / 4 =" : ") \u00b2 / 4 =");
    const bool result = input::InputDialog::OnInitDialog();
    // Nothing has been typed yet, so the starting values are shown as valid without being parsed
    // back from the boxes.
    ShowResults(true);
    return result;
}

// These ranges are repeated in ReadInputsQuietly and must be changed together. If they drifted
// apart, the example could show results for a value that RETURN refuses, or stay blank for one it
// accepts.
void CMetalCorrosionNote::DoDataExchange(fw::DataExchange& dx)
{
    fw::DDX_Text(dx, kLife, m_serviceLife);
    fw::DDV_MinMaxInt(dx, m_serviceLife, 0, 1000);
    fw::DDX_Text(dx, kZinc, m_zincThickness);
    fw::DDV_MinMaxDouble(dx, m_zincThickness, 0.0, 1000.0);
    fw::DDX_Text(dx, kFirst, m_firstPeriod);
    fw::DDV_MinMaxInt(dx, m_firstPeriod, 0, 1000);
    fw::DDX_Text(dx, kZ1, m_zincRateFirst);
    fw::DDV_MinMaxInt(dx, m_zincRateFirst, 0, 50);
    fw::DDX_Text(dx, kZ2, m_zincRateAfter);
    // Z2 is the divisor in the formula for the zinc life, so its range starts at 1 and not at 0 as
    // for Z1.
    fw::DDV_MinMaxInt(dx, m_zincRateAfter, 1, 50);
    fw::DDX_Text(dx, kNominal, m_nominal);
    if (m_strip)
        fw::DDV_MinMaxDouble(dx, m_nominal, 1.0, 1000.0);
    else
        fw::DDV_MinMaxDouble(dx, m_nominal, 2.0, 1000.0);
    fw::DDX_Text(dx, kZ3, m_steelRate);
    fw::DDV_MinMaxDouble(dx, m_steelRate, 2.0, 50.0);
    // One box serves two types: a strip width may have decimals, while a bar count must be whole.
    if (m_strip) {
        fw::DDX_Text(dx, kCount, m_width);
        fw::DDV_MinMaxDouble(dx, m_width, 10.0, 1000.0);
    } else {
        fw::DDX_Text(dx, kCount, m_barCount);
        fw::DDV_MinMaxInt(dx, m_barCount, 1, 100);
    }
}

// Reads all inputs while the user is still typing, when a half-finished number is normal and a
// message would interrupt. Returns false if any field is missing, unreadable or out of range.
// Fields that did read well are stored even then, so after false the members may mix new and
// earlier values.
bool CMetalCorrosionNote::ReadInputsQuietly()
{
    // The number is parsed into a local first, so a rejected entry leaves the member at its last
    // good value.
    auto readInt = [this](int id, int lo, int hi, int& v) {
        const fw::Control* c = GetDlgItem(id);
        int read = 0;
        if (!c || !fw::ParseInt(c->GetWindowText(), read) || read < lo || read > hi) return false;
        v = read;
        return true;
    };
    auto readDouble = [this](int id, double lo, double hi, double& v) {
        double read = 0.0;
        if (!ReadNumberQuietly(id, read) || read < lo || read > hi) return false;
        v = read;
        return true;
    };
    bool ok = readInt(kLife, 0, 1000, m_serviceLife);
    // The read stands before "&& ok" on purpose: with the operands swapped, one bad field would
    // stop all later fields from being read.
    ok = readDouble(kZinc, 0.0, 1000.0, m_zincThickness) && ok;
    ok = readInt(kFirst, 0, 1000, m_firstPeriod) && ok;
    ok = readInt(kZ1, 0, 50, m_zincRateFirst) && ok;
    ok = readInt(kZ2, 1, 50, m_zincRateAfter) && ok;
    ok = readDouble(kNominal, m_strip ? 1.0 : 2.0, 1000.0, m_nominal) && ok;
    ok = readDouble(kZ3, 2.0, 50.0, m_steelRate) && ok;
    if (m_strip)
        ok = readDouble(kCount, 10.0, 1000.0, m_width) && ok;
    else
        ok = readInt(kCount, 1, 100, m_barCount) && ok;
    return ok;
}

// Rewrites a display only where its text differs, so that showing the
// results never looks like a change made by the user.
void CMetalCorrosionNote::Show(int id, const std::string& text)
{
    if (GetDlgItemText(id) != text) SetDlgItemText(id, text);
}

// Works from the members alone and does not check them; the caller says through `valid` whether
// they belong to what is on screen.
void CMetalCorrosionNote::ShowResults(bool valid)
{
    // Only read-only boxes are blanked, so the user's own entry stays in place to be finished or
    // corrected.
    if (!valid) {
        // While an input is out of range the example shows no result.
        for (int id : {kZincLife, kSection, kAreaMm, kAreaIn, kCopyZinc, kCopyFirst, kCopyLife, kCopyZincLife,
                       kCopySection})
            Show(id, "");
        return;
    }
    input::CorrosionRates rates;
    rates.serviceLife = m_serviceLife;
    rates.zincThickness = m_zincThickness;
    rates.firstPeriod = m_firstPeriod;
    rates.zincRateFirst = m_zincRateFirst;
    rates.zincRateAfter = m_zincRateAfter;
    rates.steelRate = m_steelRate;
    // Both branches fill these three, so the display code below is the same for bars and strips;
    // `section` is a diameter or a thickness.
    double zincLife = 0.0, section = 0.0, area = 0.0;
    if (m_strip) {
        const input::StripSection s = input::CorrodedStrip(rates, m_nominal, m_width);
        zincLife = s.zincLife;
        section = s.thickness;
        area = s.area;
    } else {
        const input::BarSection s = input::CorrodedBars(rates, m_nominal, m_barCount);
        zincLife = s.zincLife;
        section = s.diameter;
        area = s.area;
    }
    Show(kCopyZinc, fw::Format("%.1f", m_zincThickness));
    Show(kCopyFirst, fw::Format("%d", m_firstPeriod));
    Show(kCopyLife, fw::Format("%d", m_serviceLife));
    Show(kZincLife, fw::FormatDouble(zincLife));
    Show(kCopyZincLife, fw::Format("%.1f", zincLife));
    Show(kSection, fw::FormatDouble(section));
    Show(kCopySection, fw::Format("%.1f", section));
    Show(kAreaMm, fw::Format("%.2f", area));
    Show(kAreaIn, fw::Format("%.3f", area * 0.00155));
}

// The read result goes straight to the display, so a single bad field blanks the whole example
// until it is corrected.
void CMetalCorrosionNote::OnInputChanged() { ShowResults(ReadInputsQuietly()); }

// Enter in an input only moves the focus on, without validating, so an unfinished value does not
// hold the user in its field. Full validation waits for RETURN, and the note stays open if it
// fails.
void CMetalCorrosionNote::OnOK()
{
    const int focus = GetFocusId();
    if (focus == fw::IDOK) {
        // RETURN: now every input must hold a number within its range.
        if (UpdateData(true)) EndDialog(fw::IDOK);
        return;
    }
    // The result is not needed, since the window stays open whether or not the focus moved.
    MoveAlongEnterChain();
}

void CMetalCorrosionNote::OnCalculator() { input::metal::StartCalculatorOrSay(); }
