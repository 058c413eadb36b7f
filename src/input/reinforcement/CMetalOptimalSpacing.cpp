/*
 * Runs the dialog for D1, Sv and the two limits of the horizontal spacing, for either mats or
 * strips. The constructor picks the kind and ties each box to that kind's value in the application
 * state; OnInitDialog then works out the design height and writes the kind's wording and units.
 * Default and Truncate change only the members and boxes. OK reads the boxes, runs the checks,
 * stores the numbers and last copies the two Sh limits to the kind-independent fields that
 * CMetalSingleType reads.
 */
#include "input/reinforcement/CMetalOptimalSpacing.h"

#include "framework/ui/Events.h"
#include "framework/ui/Ids.h"
#include "input/common/InputRounding.h"
#include "input/reinforcement/DesignHeight.h"
#include "input/reinforcement/MetalCommon.h"
#include "messages/CPolicing.h"
#include "state/CQzApp.h"

#include <vector>

namespace {

// Each quantity keeps one last digit: box 390x, label 391x, unit 392x, so Sv is 3902, 3912 and
// 3922.
enum : int {
    kD1 = 3901, kSv = 3902, kShMin = 3903, kShMax = 3904,
    kLabelD1 = 3911, kLabelSv = 3912, kLabelShMin = 3913, kLabelShMax = 3914,
    kUnitD1 = 3921, kUnitSv = 3922, kUnitShMin = 3923, kUnitShMax = 3924,
};

namespace layout {
using enum fw::ControlKind;
using namespace fw::st;
// One row as three initialisers. Text sits 2 units below the box top to line up with the typed
// number, and the macro ends without a comma, so each use supplies its own.
#define KOLV_LIMIT_ROW(label, box, unit, y)                                                                          \
    {label, Static, "", {8, y + 2, 300, 8}}, {box, Edit, "", {312, y, 50, 12}}, {unit, Static, "", {366, y + 2, 24, 8}}
const fw::ControlTemplate kControls[] = {
    KOLV_LIMIT_ROW(kLabelD1, kD1, kUnitD1, 8),
    KOLV_LIMIT_ROW(kLabelSv, kSv, kUnitSv, 24),
    KOLV_LIMIT_ROW(kLabelShMin, kShMin, kUnitShMin, 40),
    KOLV_LIMIT_ROW(kLabelShMax, kShMax, kUnitShMax, 56),
    {-1, GroupBox, "NOTES:", {8, 76, 382, 46}},
    {-1, Static, "(1)", {14, 88, 12, 8}},
    {-1, Static,
     "KOLV will vary the horizontal spacing between Sh-max, in increments of Sh-min, until maximum utilization of the "
     "specified strength of the reinforcement is achieved.",
     {28, 88, 356, 16}, Multiline},
    {-1, Static, "(2)", {14, 108, 12, 8}},
    {-1, Static, "Optimization of spacing is based on static (not seismic) conditions.", {28, 108, 356, 8}},
    {input::metal::kIdDefault, Button, "&Default", {8, 130, 50, 14}},
    {input::metal::kIdTruncate, PictureButton, "TRUNCATE", {62, 130, 50, 14}},
    {fw::IDOK, DefButton, "&OK", {286, 130, 50, 14}},
    {fw::IDCANCEL, Button, "&Cancel", {340, 130, 50, 14}},
    {input::kDialogIdLabel, Static, "IDD_METAL_OPTIMAL_SPACING", {120, 134, 130, 8}},
};
#undef KOLV_LIMIT_ROW
// The size follows the controls by hand: the lowest buttons end at 130 + 14 = 144 and the
// rightmost at 390, each plus a margin of 8. A new row means changing 152 too.
const fw::DialogTemplate kTemplate{3900, "IDD_METAL_OPTIMAL_SPACING", "   Optimal Horizontal Spacing", {0, 0, 398, 152}, {},
                                   kControls, fw::ds::SysMenu | fw::ds::CenterOnOwner};
} // namespace layout

} // namespace

using On = fw::On<CMetalOptimalSpacing>;
const fw::EventEntry CMetalOptimalSpacing::kEvents[] = {
    On::Defaults(input::metal::kIdDefault, &CMetalOptimalSpacing::OnDefault),
    On::Command(input::metal::kIdTruncate, &CMetalOptimalSpacing::OnTruncate),
};

CMetalOptimalSpacing::CMetalOptimalSpacing() : input::InputDialog(layout::kTemplate, kEvents)
{
    CQzApp& app = theApp();
    // Read once, before the bindings: labels, defaults and OnOK all use this member, so they stay
    // on the kind whose state fields are bound below.
    m_mats = input::metal::MatsKind();
    BindNumber(kD1, m_d1, input::Quantity::Length, m_mats ? &app.m_metalD1Mats : &app.m_metalD1Strips);
    BindNumber(kSv, m_sv, input::Quantity::Length, m_mats ? &app.m_metalSvMats : &app.m_metalSvStrips);
    BindNumber(kShMin, m_shMin, input::Quantity::Length, m_mats ? &app.m_metalShMinMats : &app.m_metalShMinStrips);
    BindNumber(kShMax, m_shMax, input::Quantity::Length, m_mats ? &app.m_metalShMaxMats : &app.m_metalShMaxStrips);
    SetEnterChain({kD1, kSv, kShMin, kShMax});
}

bool CMetalOptimalSpacing::OnInitDialog()
{
    // Hd must be set before OkChecks runs. Left at 0, it would make D1 = 0.3 fail as higher than
    // the design height.
    m_designHeight = input::DesignHeight(theApp(), input::kDegreesToRadiansMetal, FactorOf(input::Quantity::Length));
    const std::string element = m_mats ? "metal mats" : "metal strips";
    SetDlgItemText(kLabelD1, std::string("Height of bottom ") + (m_mats ? "metal mat" : "metal strip") +
                                 " above top of leveling pad,  D1");
    SetDlgItemText(kLabelSv, "Vertical spacing between " + element + ",  Sv");
    SetDlgItemText(kLabelShMin, "Minimum allowable  HORIZONTAL  spacing between " + element + ",     Sh-min");
    SetDlgItemText(kLabelShMax, "Maximum allowable  HORIZONTAL  spacing between " + element + ",     Sh-max");
    for (int id : {kUnitD1, kUnitSv, kUnitShMin, kUnitShMax}) SetDlgItemText(id, Imperial() ? "[ft]" : "[ m ]");
    return input::InputDialog::OnInitDialog();
}

std::vector<input::OkCheck> CMetalOptimalSpacing::OkChecks()
{
    const double hd = m_designHeight;
    // The same limit in both units: 0.1 m is about 0.328 ft.
    const double least = Imperial() ? 0.328 : 0.1;
    const int conflict = CPolicing::POLICING_CONFLICT;
    // The comparisons are strict, so a value equal to its limit passes. With Hd = 6 m, D1 may be 0
    // to 6 m, while Sv, Sh-min and Sh-max may go up to 3 m. The lambdas copy hd and least because
    // the list outlives this call.
    return {
        {[this] { return m_d1 < 0.0; }, [](CPolicing& p) { p.SetError231(); }, conflict, kD1},
        {[this, hd] { return m_d1 > hd; }, [hd](CPolicing& p) { p.SetError232(hd); }, conflict, kD1},
        {[this, least] { return m_sv < least; }, [](CPolicing& p) { p.SetError259(); }, conflict, kSv},
        {[this, hd] { return m_sv > hd / 2.0; }, [hd](CPolicing& p) { p.SetError235(hd); }, conflict, kSv},
        {[this, least] { return m_shMin < least; }, [](CPolicing& p) { p.SetError233(); }, conflict, kShMin},
        {[this, hd] { return m_shMin > hd / 2.0; }, [hd](CPolicing& p) { p.SetError260(hd); }, conflict, kShMin},
        {[this] { return m_shMin > m_shMax; }, [](CPolicing& p) { p.SetError261(); }, conflict, kShMax},
        {[this, hd] { return m_shMax > hd / 2.0; }, [hd](CPolicing& p) { p.SetError262(hd); }, conflict, kShMax},
    };
}

void CMetalOptimalSpacing::OnOK()
{
    if (!UpdateData(true)) return;
    if (MoveAlongEnterChain()) return;
    // Only an OK with the focus on the OK button goes on to the checks and closes the dialog.
    if (GetFocusId() != fw::IDOK) return;
    if (!PassesChecks()) return;
    // The current kind's copies, and the limits of Sh that the strength
    // data checks b against; D1 and Sv confirmed last whatever the kind are
    // read by nothing and keep what they hold.
    StoreNumbers();
    CQzApp& app = theApp();
    // Must follow StoreNumbers: these lines copy from the kind's state fields, which before it
    // still hold the previously confirmed limits.
    app.m_metalShMin = m_mats ? app.m_metalShMinMats : app.m_metalShMinStrips;
    app.m_metalShMax = m_mats ? app.m_metalShMaxMats : app.m_metalShMaxStrips;
    EndDialog(fw::IDOK);
}

void CMetalOptimalSpacing::OnDefault()
{
    UpdateDataQuietly();
    const double length = FactorOf(input::Quantity::Length);
    // Defaults are in metres and scaled to the display unit. They are not fitted to the wall: for
    // mats Sh-max = 2.0 m passes the Hd / 2 check only from Hd = 4 m, for strips 1.5 m from Hd = 3
    // m.
    m_d1 = 0.3 * length;
    m_sv = (m_mats ? 0.6 : 0.75) * length;
    m_shMin = (m_mats ? 1.0 : 0.75) * length;
    m_shMax = (m_mats ? 2.0 : 1.5) * length;
    UpdateData(false);
}

void CMetalOptimalSpacing::OnTruncate()
{
    // If a box can't be read, nothing is cut and the boxes stay as typed.
    if (!UpdateData(true)) return;
    for (double* v : {&m_d1, &m_sv, &m_shMin, &m_shMax}) *v = input::Truncate3(*v);
    UpdateData(false);
}
