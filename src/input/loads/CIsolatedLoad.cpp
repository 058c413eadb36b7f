// Dialog 169: isolated loads.

#include "input/loads/CIsolatedLoad.h"

#include "input/common/InputRounding.h"
#include "input/common/SizeChecks.h"
#include "input/loads/LoadSketches.h"

#include "framework/ui/DataExchange.h"
#include "framework/ui/Events.h"
#include "framework/ui/Ids.h"
#include "messages/CPolicing.h"
#include "state/CQzApp.h"

namespace {

// Edits of loads #1, #2, #3.
constexpr int kB[3] = {1271, 1275, 1281};
// In each of these tables index k stands for load k + 1, so load #2 has its depth L in edit 1276.
constexpr int kL[3] = {1272, 1276, 1282};
constexpr int kD[3] = {1273, 1277, 1283};
// The ids do not step evenly from load to load, so they must be looked up and not computed: load
// #3 has 1283 for d but 1296 for the depth below the surface.
constexpr int kY[3] = {1294, 1295, 1296};
constexpr int kDead[3] = {1274, 1278, 1284};
// Dead and live ids interleave: 1278 is the dead load of #2, while 1279 and 1280 are the live
// loads of #1 and #2.
constexpr int kLive[3] = {1279, 1280, 1285};
constexpr int kNote = 1792;
constexpr int kLs = 2156;
constexpr int kPicture = 2235;
// Unit labels of b, L, d, depth, dead, live.
constexpr int kUnitLabels[6] = {1597, 1598, 1599, 1603, 1817, 1818};

namespace layout {
using enum fw::ControlKind;
using namespace fw::st;
// Each row holds one quantity for the three loads, with an empty unit label that DoDataExchange
// fills. The order on screen is thus by quantity, while the Enter chain goes by load.
const fw::ControlTemplate kControls[] = {
    {-1, Static, "Isolated load #1", {190, 8, 54, 8}, Center},
    {-1, Static, "Isolated load #2", {250, 8, 54, 8}, Center},
    {-1, Static, "Isolated load #3", {310, 8, 54, 8}, Center},
    {-1, Static, " Width ,  b ", {8, 22, 130, 8}},
    {1597, Static, "", {144, 22, 40, 8}},
    {1271, Edit, "", {194, 20, 46, 12}},
    {1275, Edit, "", {254, 20, 46, 12}},
    {1281, Edit, "", {314, 20, 46, 12}},
    {-1, Static, "Depth ,  L", {8, 38, 130, 8}},
    {1598, Static, "", {144, 38, 40, 8}},
    {1272, Edit, "", {194, 36, 46, 12}},
    {1276, Edit, "", {254, 36, 46, 12}},
    {1282, Edit, "", {314, 36, 46, 12}},
    {-1, Static, "Distance from wall face ,  d", {8, 54, 130, 8}},
    {1599, Static, "", {144, 54, 40, 8}},
    {1273, Edit, "", {194, 52, 46, 12}},
    {1277, Edit, "", {254, 52, 46, 12}},
    {1283, Edit, "", {314, 52, 46, 12}},
    {-1, Static, "Depth below soil surface", {8, 70, 130, 8}},
    {1603, Static, "", {144, 70, 40, 8}},
    {1294, Edit, "", {194, 68, 46, 12}},
    {1295, Edit, "", {254, 68, 46, 12}},
    {1296, Edit, "", {314, 68, 46, 12}},
    {-1, Static, "- - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - -",
     {8, 84, 356, 8}},
    {-1, Static, "Dead load ,  Pv-d' ", {8, 98, 130, 8}},
    {1817, Static, "", {144, 98, 40, 8}},
    {1274, Edit, "", {194, 96, 46, 12}},
    {1278, Edit, "", {254, 96, 46, 12}},
    {1284, Edit, "", {314, 96, 46, 12}},
    {-1, Static, "Live load ,  Pv-l' ", {8, 114, 100, 8}},
    {2156, Button, "LS?", {110, 112, 24, 12}},
    {1818, Static, "", {144, 114, 40, 8}},
    {1279, Edit, "", {194, 112, 46, 12}},
    {1280, Edit, "", {254, 112, 46, 12}},
    {1285, Edit, "", {314, 112, 46, 12}},
    {2235, Custom, "", {372, 8, 140, 124}},
    {1792, Button, "NOTE", {8, 140, 40, 14}},
    {2098, PictureButton, "TRUNCATE", {54, 140, 56, 14}},
    {1013, Button, "&Default", {116, 140, 50, 14}},
    {fw::IDOK, DefButton, "&OK", {406, 140, 50, 14}},
    {fw::IDCANCEL, Button, "&Cancel", {462, 140, 50, 14}},
    {2346, Static, "IDD_ISOLATED_LOAD", {8, 160, 100, 8}},
};
// The sketch starts at 372 and is 140 wide, so it ends at 512, and a margin of 8 gives the width
// of 520.
const fw::DialogTemplate kTemplate{169, "IDD_ISOLATED_LOAD", "  Isolated Load -- P v '", {0, 0, 520, 172},
                                   {"MS Sans Serif", 8}, kControls};
} // namespace layout

} // namespace

using On = fw::On<CIsolatedLoad>;
const fw::EventEntry CIsolatedLoad::kEvents[] = {
    On::Defaults(1013, &CIsolatedLoad::OnDefault),
    On::Command(2098, &CIsolatedLoad::OnTruncate),
    On::Command(kNote, &CIsolatedLoad::OnNote),
    On::Command(kLs, &CIsolatedLoad::OnLiveLoadHelp),
    On::DrawItem(kPicture, &CIsolatedLoad::OnDrawPicture),
};

CIsolatedLoad::CIsolatedLoad(fw::Window* parent) : input::InputDialog(layout::kTemplate, kEvents, parent)
{
    using input::Quantity;
    CQzApp& app = theApp();
    for (int k = 0; k < 3; ++k) {
        // Width and length have ranges that start at 0.0001, so a footing always needs a size,
        // even one that carries nothing. Distance, depth and both forces may be zero, and a load
        // is left out by zero forces. The application field passed along is what StoreNumbers
        // writes to on OK.
        BindNumber(kB[k], m_isoB[k], Quantity::Length, &app.m_isoB[k], 0.0001, 100000.0);
        BindNumber(kL[k], m_isoL[k], Quantity::Length, &app.m_isoL[k], 0.0001, 100000.0);
        BindNumber(kD[k], m_isoD[k], Quantity::Length, &app.m_isoD[k], 0.0, 100000.0);
        BindNumber(kY[k], m_isoY[k], Quantity::Length, &app.m_isoY[k], 0.0, 100000.0);
        BindNumber(kDead[k], m_isoPvDead[k], Quantity::Force, &app.m_isoPvDead[k], 0.0, 1000000.0);
        BindNumber(kLive[k], m_isoPvLive[k], Quantity::Force, &app.m_isoPvLive[k], 0.0, 1000000.0);
    }
    // Six edits for each load in turn: b, L, d, depth, dead, live. For load #2 that is 1275, 1276,
    // 1277, 1295, 1278, 1280. A new edit has to be added here as well as bound above.
    SetEnterChain({1271, 1272, 1273, 1294, 1274, 1279, 1275, 1276, 1277, 1295, 1278, 1280, 1281, 1282, 1283, 1296,
                   1284, 1285});
}

bool CIsolatedLoad::OnInitDialog()
{
    using input::Quantity;
    const CQzApp& app = theApp();
    // Must follow the order of kUnitLabels, because DoDataExchange pairs them by index: entry 3 is
    // the length unit for label 1603, and entry 4 the force unit for label 1817.
    const Quantity units[6] = {Quantity::Length, Quantity::Length, Quantity::Length,
                               Quantity::Length, Quantity::Force,  Quantity::Force};
    for (int i = 0; i < 6; ++i) m_unit[i] = UnitLabel(units[i]);
    ShowControl(kNote, app.m_designMethod != METHOD_NCMA_1997);
    // The live load help button appears only for LRFD design methods.
    ShowControl(kLs, IsLrfdMethod(app.m_designMethod));
    return input::InputDialog::OnInitDialog();
}

void CIsolatedLoad::DoDataExchange(fw::DataExchange& dx)
{
    input::InputDialog::DoDataExchange(dx);
    for (int i = 0; i < 6; ++i) fw::DDX_Text(dx, kUnitLabels[i], m_unit[i]);
}

void CIsolatedLoad::OnOK()
{
    if (!UpdateData(true)) return;
    if (MoveAlongEnterChain()) return;
    // The size checks wait until OK has the focus, so stepping through the edits with Enter does
    // not raise them while the numbers are still incomplete.
    if (GetFocusId() != fw::IDOK) return;
    // Has to come before StoreNumbers: a refused footing leaves the dialog open and the
    // application fields as they were.
    if (!PassesChecks()) return;
    StoreNumbers();
    EndDialog(fw::IDOK);
}

// The footings must not reach in front of the wall face: the table the run
// shares. The message names no load: the refusal names its width.
std::vector<input::OkCheck> CIsolatedLoad::OkChecks()
{
    // Only width and distance are handed over, since they decide whether a footing reaches the
    // wall face. They are the working values in display units, as last read from the edits, not
    // the stored ones.
    sizes::IsolatedLoads shown;
    for (int k = 0; k < 3; ++k) {
        shown.b[k] = m_isoB[k];
        shown.d[k] = m_isoD[k];
    }
    std::vector<input::OkCheck> checks = input::SizeChecks(sizes::IsolatedLoadBounds(), shown);
    // The bound is found through the edit that the check would focus, so this step needs the
    // finished list with its focus ids.
    for (input::OkCheck& check : checks) check.bound = CheckedNumberOf(check.focusId);
    return checks;
}

// Skips both the size checks and the store, so a footing that OK would refuse can still be
// abandoned.
void CIsolatedLoad::OnCancel() { EndDialog(fw::IDCANCEL); }

void CIsolatedLoad::OnDefault()
{
    // The outcome is not tested, because all eighteen numbers are replaced below.
    UpdateDataQuietly();
    const bool imperial = Imperial();
    const double length = imperial ? 3.0 : 1.0;
    for (int k = 0; k < 3; ++k) {
        // The three footings get the same size and position, but only load #1 gets forces. In
        // Imperial units each length is 3.0, load #1 carries 30.0 dead and 30.0 live, and loads #2
        // and #3 carry 0.0.
        m_isoB[k] = m_isoL[k] = m_isoD[k] = m_isoY[k] = length;
        m_isoPvDead[k] = m_isoPvLive[k] = 0.0;
    }
    // Round Imperial numbers, not conversions of the SI ones.
    m_isoPvDead[0] = m_isoPvLive[0] = imperial ? 30.0 : 10.0;
    UpdateData(false);
}

void CIsolatedLoad::OnTruncate()
{
    // Reads the edits first, so the numbers just typed are the ones truncated; if the exchange
    // fails, none is changed. The result stays in the working values until OK stores it.
    if (!UpdateData(true)) return;
    for (double* values : {m_isoB, m_isoL, m_isoD, m_isoY, m_isoPvDead, m_isoPvLive})
        for (int k = 0; k < 3; ++k) values[k] = input::Truncate3(values[k]);
    UpdateData(false);
}

void CIsolatedLoad::OnNote() { loads::ShowNote2006(); }

void CIsolatedLoad::OnLiveLoadHelp() { loads::ShowHelpLiveLoad(); }

void CIsolatedLoad::OnDrawPicture(fw::DC& dc, const fw::Rect& r) { loads::DrawSketch(dc, r, loads::Sketch::Isolated); }
