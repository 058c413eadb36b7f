/*
 * Edits the thickness t and transverse bar spacing St of up to five metal grid types. The
 * constructor ties each edit box to a member of the dialog and to its field in the application
 * state. OnInitDialog works out from the mode and spacing option how many rows are in use, and
 * OkChecks tests just those rows. OnOK reads the boxes, runs the checks and only then stores, so a
 * value out of range does not get that far.
 */
#include "input/reinforcement/CMetalMatsData.h"

#include "framework/ui/Events.h"
#include "framework/ui/Ids.h"
#include "input/common/InputRounding.h"
#include "input/reinforcement/MetalCommon.h"
#include "messages/CPolicing.h"
#include "state/CQzApp.h"

#include <algorithm>

namespace {

// Row k, counted from 0, has the ids 3301 + k and 3311 + k. The five ids of each column must stay
// consecutive, because the loops and the error focus compute them.
constexpr int kThickness = 3301; // + row
constexpr int kSpacing = 3311;   // + row
enum : int { kUnitT = 3321, kUnitSt = 3322 };

namespace layout {
using enum fw::ControlKind;
using namespace fw::st;
// Here k counts from 1, as on the screen, and the ids take k - 1: row 3 is labelled "#3" and gets
// the ids 3303 and 3313.
#define KOLV_GRID_ROW(k, y)                                                                                          \
    {-1, Static, "#" #k, {10, y + 2, 14, 8}}, {kThickness + k - 1, Edit, "", {34, y, 60, 12}},                      \
        {kSpacing + k - 1, Edit, "", {112, y, 60, 12}}
const fw::ControlTemplate kControls[] = {
    {-1, Static, "Thickness of transverse element,  t ", {28, 8, 72, 24}, Center | Multiline},
    {-1, Static, "Distance between  transverse bars,  St", {106, 8, 72, 24}, Center | Multiline},
    {kUnitT, Static, "", {34, 34, 60, 8}, Center},
    {kUnitSt, Static, "", {112, 34, 60, 8}, Center},
    KOLV_GRID_ROW(1, 46),
    KOLV_GRID_ROW(2, 62),
    KOLV_GRID_ROW(3, 78),
    KOLV_GRID_ROW(4, 94),
    KOLV_GRID_ROW(5, 110),
    {-1, GroupBox, " Metal grid ", {186, 6, 150, 120}},
    {-1, Static, "Top view:  longitudinal bars at a distance Sl,\ntransverse bars at a distance St.", {194, 20, 136, 24},
     Multiline},
    {-1, Static, "Side view of a bearing member:\nthickness t of the transverse element,\nbar diameter D.", {194, 52, 136, 32},
     Multiline},
    {-1, Static, "Sl = spacing of longitudinal bars\nSt = spacing of transverse bars", {194, 94, 136, 24}, Multiline},
    {input::metal::kIdDefault, Button, "&Default", {8, 136, 50, 14}},
    {input::metal::kIdTruncate, PictureButton, "TRUNCATE", {62, 136, 50, 14}},
    {input::metal::kIdCalculator, PictureButton, "CALCULATOR", {116, 136, 50, 14}},
    {fw::IDOK, DefButton, "&OK", {232, 136, 50, 14}},
    {fw::IDCANCEL, Button, "&Cancel", {286, 136, 50, 14}},
    {input::kDialogIdLabel, Static, "IDD_METAL_MATS_DATA", {8, 154, 110, 8}},
};
#undef KOLV_GRID_ROW
const fw::DialogTemplate kTemplate{3300, "IDD_METAL_MATS_DATA", "  Metal Grid Data", {0, 0, 344, 166}, {}, kControls,
                                   fw::ds::SysMenu | fw::ds::CenterOnOwner};
} // namespace layout

} // namespace

using On = fw::On<CMetalMatsData>;
const fw::EventEntry CMetalMatsData::kEvents[] = {
    On::Defaults(input::metal::kIdDefault, &CMetalMatsData::OnDefault),
    On::Command(input::metal::kIdTruncate, &CMetalMatsData::OnTruncate),
    On::Command(input::metal::kIdCalculator, &CMetalMatsData::OnCalculator),
};

CMetalMatsData::CMetalMatsData() : input::InputDialog(layout::kTemplate, kEvents)
{
    CQzApp& app = theApp();
    for (int k = 0; k < 5; ++k) {
        BindNumber(kThickness + k, m_thickness[k], input::Quantity::SmallLength, &app.m_matThicknessT[k]);
        BindNumber(kSpacing + k, m_barSpacing[k], input::Quantity::SmallLength, &app.m_matBarSpacingSt[k]);
    }
    // t and St of each row, then on to the next row; disabled rows are
    // passed over, so the last row in use leads back to row 1.
    std::vector<int> chain;
    for (int k = 0; k < 5; ++k) {
        chain.push_back(kThickness + k);
        chain.push_back(kSpacing + k);
    }
    SetEnterChain(chain);
}

bool CMetalMatsData::OnInitDialog()
{
    const CQzApp& app = theApp();
    // m_lastType is an index, not a count, so 0 means that row 1 alone is in use. In DESIGN the
    // stored last type counts only under multiple spacing; a value left from an earlier choice is
    // otherwise ignored.
    if (app.m_mode == MODE_ANALYSIS)
        m_lastType = app.m_metalLastTypeAnl;
    else
        m_lastType = app.m_spacingOption == SPACING_MULTIPLE ? app.m_metalLastType : 0;
    // Row 1 is always in use, so the loop starts at 1. With m_lastType = 2, rows 1 to 3 are open
    // and rows 4 and 5 are greyed.
    for (int k = 1; k < 5; ++k) {
        EnableControl(kThickness + k, k <= m_lastType);
        EnableControl(kSpacing + k, k <= m_lastType);
    }
    SetDlgItemText(kUnitT, Imperial() ? "[inch]" : "[mm]");
    SetDlgItemText(kUnitSt, Imperial() ? "[inch]" : "[mm]");
    return input::InputDialog::OnInitDialog();
}

void CMetalMatsData::OnOK()
{
    if (!UpdateData(true)) return;
    if (MoveAlongEnterChain()) return;
    if (GetFocusId() != fw::IDOK) return;
    if (!PassesChecks()) return;
    StoreNumbers();
    EndDialog(fw::IDOK);
}

std::vector<input::OkCheck> CMetalMatsData::OkChecks()
{
    // The keys go to the first row below the range, or else to the first
    // above it; rows not in use are greyed and not checked.
    auto offending = [this](const double* values, double lo, double hi) {
        // Two passes put any value that is too small ahead of any that is too large. With limits 1
        // to 100 and thicknesses 120 and 0.5, the result is index 1, although row 1 is also out of
        // range.
        for (int k = 0; k <= m_lastType; ++k)
            if (values[k] < lo) return k;
        for (int k = 0; k <= m_lastType; ++k)
            if (values[k] > hi) return k;
        return -1;
    };
    const bool imperial = Imperial();
    // The inch limits are the millimetre limits divided by 25.4 and rounded slightly outwards: 1
    // mm is 0.03937 in against 0.039, and 100 mm is 3.93701 in against 3.9371. A converted limit
    // value therefore still passes.
    const int badT = offending(m_thickness, imperial ? 0.039 : 1.0, imperial ? 3.9371 : 100.0);
    const int badSt = offending(m_barSpacing, imperial ? 1.968 : 50.0, imperial ? 39.371 : 1000.0);
    // The offending rows are found when this list is built, so the members must already hold what
    // is in the boxes. Without an offender the index is -1, and std::max turns it into row 1 so
    // that the focus id stays a real control.
    return {
        {[badT] { return badT >= 0; }, [](CPolicing& p) { p.SetError256(); }, 0, kThickness + std::max(badT, 0)},
        {[badSt] { return badSt >= 0; }, [](CPolicing& p) { p.SetError257(); }, 0, kSpacing + std::max(badSt, 0)},
    };
}

void CMetalMatsData::OnDefault()
{
    UpdateDataQuietly();
    // The defaults 10 and 300 are scaled to the units in use. All five rows receive them, greyed
    // ones included.
    const double factor = FactorOf(input::Quantity::SmallLength);
    for (int k = 0; k < 5; ++k) {
        m_thickness[k] = 10.0 * factor;
        m_barSpacing[k] = 300.0 * factor;
    }
    UpdateData(false);
}

void CMetalMatsData::OnTruncate()
{
    // Truncation works on the members, so the boxes are read first; if that fails, nothing is
    // changed.
    if (!UpdateData(true)) return;
    for (int k = 0; k < 5; ++k) {
        m_thickness[k] = input::Truncate3(m_thickness[k]);
        m_barSpacing[k] = input::Truncate3(m_barSpacing[k]);
    }
    UpdateData(false);
}

void CMetalMatsData::OnCalculator() { input::metal::StartCalculatorOrSay(); }
