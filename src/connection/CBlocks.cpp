/*
 * Runs the dialogs in which the user enters the depth, unit weight and centre of gravity of a
 * facing unit, either a modular block or a concrete panel. A shared base class keeps the values in
 * display units, sets captions, runs the checks and draws the sketch, while the derived classes
 * bind their edits to the design state and override the hooks for defaults, truncation, checks and
 * storing. Input passes from the edits to the members through UpdateData and reaches the design
 * state only in Store, which OnOK calls once the checks have passed. Default and Truncate change
 * members and edits alone.
 */
#include "connection/CBlocks.h"

#include "connection/CFaciaFullHeight.h"
#include "engine/dialogs/CNote102.h"
#include "framework/core/ProcessLauncher.h"
#include "framework/gfx/DC.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/Events.h"
#include "framework/ui/Ids.h"
#include "framework/ui/MessageBox.h"
#include "input/common/InputRounding.h"
#include "messages/CPolicing.h"
#include "notes/NotesInputWarnings.h"
#include "notes/NotesReinforcement.h"
#include "state/CQzApp.h"

namespace {

using enum fw::ControlKind;
using namespace fw::st;

constexpr int kCalculator = 1857;

const fw::ControlTemplate kBlocksControls[] = {
    {CFacingUnitDialog::kSketch, Custom, "", {8, 8, 96, 84}},
    {0, Static, "Depth of facing unit,  Wu", {112, 12, 150, 8}},
    {1548, Edit, "", {266, 10, 50, 12}},
    {1456, Static, "", {320, 12, 40, 8}},
    {0, Static, "Height of facing unit,  Hu", {112, 30, 150, 8}},
    {1254, Edit, "", {266, 28, 50, 12}},
    {1457, Static, "", {320, 30, 40, 8}},
    {0, Static, "Average unit weight of facing unit,", {112, 48, 150, 8}},
    {1253, Edit, "", {266, 46, 50, 12}},
    {1502, Static, "", {320, 48, 50, 8}},
    {0, Static, "Horizontal distance to the center of gravity of facing unit, including aggregate fill, "
                "measured from the front of the unit,  Gu", {112, 64, 150, 26}, Multiline},
    {1683, Edit, "", {266, 70, 50, 12}},
    {1475, Static, "", {320, 72, 40, 8}},
    {0, Static, "Setting Gu to zero explores the effects of the maximum possible hinge height.",
     {8, 96, 180, 16}, Multiline},
    {0, Static, "Facing data cannot be retrieved from the database; the program uses one facing only.",
     {192, 96, 180, 16}, Multiline},
    {2441, CheckBox, "Ignore hinge height calculations for exploration beyond AASHTO and NCMA.\n"
                     "If checked,  connection capacity is calculated using batter = zero.",
     {8, 118, 364, 18}, Auto | Multiline},
    {2509, Static, "Facing stiffness factor :", {8, 144, 90, 8}},
    {2511, Static, "\u03a6fs =", {100, 144, 24, 8}},
    {2680, Edit, "", {126, 142, 40, 12}},
    {2694, Button, "Note", {172, 141, 36, 14}},
    {2510, Static, "KOLV takes the default recommended by AASHTO for flexible facing as 1.0", {8, 158, 300, 8}},
    {CFacingUnitDialog::kFacingNote, Button, "", {8, 172, 250, 28}, Multiline},
    {CFacingUnitDialog::kSpecifyToTmax, Button, "Specify: To / Tmax", {266, 172, 106, 28}},
    {CFacingUnitDialog::kRfrNote, Static,
     "KOLV produces the facing resistance Rf_r needed to render sufficient direct sliding resistance; "
     "the \"Direct sliding\" results give Rf_r at each elevation.", {8, 206, 364, 18}, Multiline | Border},
    {CFacingUnitDialog::kDefault, Button, "&Default", {8, 230, 50, 14}},
    {CFacingUnitDialog::kTruncate, PictureButton, "TRUNCATE", {66, 230, 50, 14}},
    {kCalculator, PictureButton, "CALCULATOR", {124, 226, 33, 20}},
    {input::kDialogIdLabel, Static, "IDD_BLOCKS", {166, 234, 60, 8}},
    {fw::IDOK, PictureButton, "NEXT", {262, 230, 50, 14}},
    {fw::IDCANCEL, Button, "&Cancel", {322, 230, 50, 14}},
};
const fw::DialogTemplate kBlocksTemplate{341, "IDD_BLOCKS", "Facing Data", {0, 0, 380, 252}, {}, kBlocksControls};

// Both panel dialogs have the same controls and differ only in the id label, so the layout is a
// template on that name. A string literal cannot be a template argument, hence the separate
// constexpr arrays for the names below.
template <const char* Name>
struct PanelLayout {
    static constexpr fw::ControlTemplate kControls[] = {
        {CFacingUnitDialog::kSketch, Custom, "", {8, 8, 96, 70}},
        {0, Static, "Depth of concrete panel,  Wu", {112, 12, 150, 8}},
        {1754, Edit, "", {266, 10, 50, 12}},
        {1456, Static, "", {320, 12, 40, 8}},
        {0, Static, "Average unit weight of concrete panel ,", {112, 30, 150, 8}},
        {1755, Edit, "", {266, 28, 50, 12}},
        {1502, Static, "", {320, 30, 50, 8}},
        {0, Static, "Horizontal distance to the center of gravity of concrete panel , measured from the front of "
                    "the panel,            Gu", {112, 46, 150, 26}, Multiline},
        {1756, Edit, "", {266, 52, 50, 12}},
        {1457, Static, "", {320, 54, 40, 8}},
        {CFacingUnitDialog::kFacingNote, Button, "", {8, 86, 250, 28}, Multiline},
        {CFacingUnitDialog::kSpecifyToTmax, Button, "Specify : To / Tmax", {266, 86, 106, 28}},
        {CFacingUnitDialog::kRfrNote, Static,
         "KOLV produces the facing resistance Rf_r needed to render sufficient direct sliding resistance; "
         "the \"Direct sliding\" results give Rf_r at each elevation.", {8, 120, 364, 18}, Multiline | Border},
        {CFacingUnitDialog::kDefault, Button, "&Default", {8, 144, 50, 14}},
        {CFacingUnitDialog::kTruncate, PictureButton, "TRUNCATE", {66, 144, 50, 14}},
        {kCalculator, PictureButton, "CALCULATOR", {124, 140, 33, 20}},
        {input::kDialogIdLabel, Static, Name, {166, 148, 80, 8}},
        {fw::IDOK, PictureButton, "NEXT", {262, 144, 50, 14}},
        {fw::IDCANCEL, Button, "&Cancel", {322, 144, 50, 14}},
    };
};
constexpr char kFullName[] = "IDD_BLOCKS_FULL";
constexpr char kSegmentName[] = "IDD_BLOCKS_SEGMENT";
const fw::DialogTemplate kFullTemplate{353, kFullName, "\"Full height precast concrete panels\" -- data",
                                       {0, 0, 380, 166}, {}, PanelLayout<kFullName>::kControls};
const fw::DialogTemplate kSegmentTemplate{365, kSegmentName, "\"Segmental precast concrete panels\" -- data",
                                          {0, 0, 380, 166}, {}, PanelLayout<kSegmentName>::kControls};

using On = fw::On<CFacingUnitDialog>;
using OnBlocks = fw::On<CBlocks>;
// Serves both panel dialogs. kBlocksEvents repeats these entries rather than linking to them, so a
// handler meant for blocks and panels alike has to be entered in both tables.
const fw::EventEntry kPanelEvents[] = {
    On::Defaults(CFacingUnitDialog::kDefault, &CFacingUnitDialog::OnDefault),
    On::Command(CFacingUnitDialog::kTruncate, &CFacingUnitDialog::OnTruncate),
    On::Command(CFacingUnitDialog::kFacingNote, &CFacingUnitDialog::OnFacingNote),
    On::Opens(CFacingUnitDialog::kSpecifyToTmax, &CFacingUnitDialog::OnSpecifyToTmax),
    On::Command(kCalculator, &CFacingUnitDialog::OnCalculator),
    On::DrawItem(CFacingUnitDialog::kSketch, &CFacingUnitDialog::OnDrawSketch),
};
const fw::EventEntry kBlocksEvents[] = {
    On::Defaults(CFacingUnitDialog::kDefault, &CFacingUnitDialog::OnDefault),
    On::Command(CFacingUnitDialog::kTruncate, &CFacingUnitDialog::OnTruncate),
    On::Command(CFacingUnitDialog::kFacingNote, &CFacingUnitDialog::OnFacingNote),
    On::Opens(CFacingUnitDialog::kSpecifyToTmax, &CFacingUnitDialog::OnSpecifyToTmax),
    On::Command(kCalculator, &CFacingUnitDialog::OnCalculator),
    On::DrawItem(CFacingUnitDialog::kSketch, &CFacingUnitDialog::OnDrawSketch),
    OnBlocks::Command(2694, &CBlocks::OnStiffnessNote),
};

// Caption for the methods under which the facing note button is disabled; the long caption adds
// the invitation to click and goes with the enabled button.
constexpr const char* kNoteShort = "The shear strength of the facing system is conservatively neglected in calculations.";
constexpr const char* kNoteLong = "The shear strength of the facing system is conservatively neglected in calculations.\n"
                                  "Click for note on effects of facing in external stability calculations.";

} // namespace

// --- the shared part ---

CFacingUnitDialog::CFacingUnitDialog(const fw::DialogTemplate& t, std::span<const fw::EventEntry> events,
                                     const Fields& f, fw::Window* parent)
    : input::InputDialog(t, events, parent), m_fields(f)
{
}

// CBlocks adjusts its own controls first and then calls this. The base class is called last, when
// captions and visibility are already settled.
bool CFacingUnitDialog::OnInitDialog()
{
    const CQzApp& app = theApp();
    SetDlgItemText(1456, UnitLabel(input::Quantity::Length));
    SetDlgItemText(1457, UnitLabel(input::Quantity::Length));
    SetDlgItemText(1475, UnitLabel(input::Quantity::Length));
    SetDlgItemText(1502, UnitLabel(input::Quantity::UnitWeight));
    // All three conditions must hold: an analysis in NCMA mode, a design run or a wrap-around
    // facing each hides the Rf_r note on its own.
    ShowControl(kRfrNote, app.m_mode != MODE_DESIGN && app.m_ncmaActive != 1 && app.m_facingType != FACING_WRAP_AROUND);
    const int method = app.m_designMethod;
    // AASHTO 2017 takes this branch for blocks and panels, the 2020 stiffness method only for
    // panels. Blocks under the stiffness method fall to the next branch, so the order and the
    // IsBlocks test belong together.
    if (method == METHOD_AASHTO_2017 || (method == METHOD_STIFFNESS_2020 && !IsBlocks())) {
        m_facingNoteText = kNoteShort;
        EnableControl(kFacingNote, false);
        ShowControl(kSpecifyToTmax, false);
    } else if (method == METHOD_STIFFNESS_2020) {
        // Both buttons are hidden here, so the caption stays empty. CBlocks::OnInitDialog shows
        // the stiffness factor controls for this same method.
        ShowControl(kFacingNote, false);
        ShowControl(kSpecifyToTmax, false);
    } else {
        m_facingNoteText = kNoteLong;
    }
    SetDlgItemText(kFacingNote, m_facingNoteText);
    return input::InputDialog::OnInitDialog();
}

namespace {
// The warning of a centre of gravity beyond the unit, with `why`.
fw::Teller TellGuBeyondWu(const std::string& why)
{
    return fw::Teller(
        [](const std::string& words) {
            CWarning5 w;
            w.m_message = "There is an inconsistancy in the distances .\n" + words;
            w.DoModal();
        },
        why);
}
} // namespace

// The keys go to Gu, the distance the warning says is too large.
std::vector<fw::FieldCheck> CFacingUnitDialog::Checks()
{
    // The inherited checks come first, so a fault in a single field is reported before the
    // comparison of Gu with Wu.
    std::vector<fw::FieldCheck> checks = input::InputDialog::Checks();
    fw::FieldCheck gu;
    gu.control = m_fields.gu;
    // Both values are in display units, so they compare without conversion. The test is strict:
    // with Wu = 0.3, a Gu of 0.3 passes and 0.31 fails.
    gu.fails = [this] { return m_wu < m_gu; };
    gu.makeTell = [this] { return TellGuBeyondWu(WiderThanUnitText()); };
    checks.push_back(std::move(gu));
    return checks;
}

// Enter and NEXT both arrive here, and the order of steps tells them apart. The edits are read
// first because the checks work on the members. An Enter in a linked edit ends at
// MoveAlongEnterChain, and any other control but NEXT ends at the focus test, so only NEXT gets as
// far as Store.
void CFacingUnitDialog::OnOK()
{
    // The keys stay in an entry refused: no check, no move along the chain.
    if (!UpdateData(true)) return;
    if (RefusedBeforeFocus()) return;
    if (MoveAlongEnterChain()) return;
    if (GetFocusId() != fw::IDOK) return;
    if (!PassesChecks()) return;
    // Reads the edits once more after the checks, so Store works from what the controls hold at
    // that moment; a failed read still keeps the dialog open.
    if (!UpdateData(true)) return;
    m_accepted = 1;
    Store();
    EndDialog(fw::IDOK);
}

// Wording for the panels; CBlocks overrides it to speak of the block width. The text is asked for
// through the virtual call in Checks.
std::string CFacingUnitDialog::WiderThanUnitText() const
{
    return std::string("Distance to center of gravity cannot be larger than ") + "concrete panel width.";
}

// Leaves without Store, so the design state keeps its values. m_accepted starts at 1 and has to be
// cleared here, or the caller would take the cancelled dialog for an accepted one.
void CFacingUnitDialog::OnCancel()
{
    m_accepted = 0;
    EndDialog(fw::IDCANCEL);
}

// Defaults are kept in SI and multiplied by the display factor, since the members hold display
// units. A block depth of 0.3 m shown in feet becomes about 0.98. An override calls this first and
// then sets its own extra values.
void CFacingUnitDialog::SetDefaults()
{
    m_wu = m_fields.defaultWu * FactorOf(input::Quantity::Length);
    m_unitWeight = 24.0 * FactorOf(input::Quantity::UnitWeight);
    m_gu = m_fields.defaultGu * FactorOf(input::Quantity::Length);
}

// The virtual SetDefaults also covers the additional block fields. Nothing is stored yet, so
// Cancel still discards the defaults.
void CFacingUnitDialog::OnDefault()
{
    UpdateDataQuietly();
    SetDefaults();
    UpdateData(false);
}

// Works on the display values, not on SI, so the number the user sees is the one that is cut, and
// Store later converts the shortened number.
void CFacingUnitDialog::TruncateValues()
{
    m_wu = input::Truncate3(m_wu);
    m_unitWeight = input::Truncate3(m_unitWeight);
    m_gu = input::Truncate3(m_gu);
}

void CFacingUnitDialog::OnTruncate()
{
    // An entry that cannot be read stops the command before any value is changed.
    if (!UpdateData(true)) return;
    TruncateValues();
    UpdateData(false);
}

void CFacingUnitDialog::OnFacingNote()
{
    CNoteFacing note;
    note.DoModal();
}

// The dialog depends on two choices, blocks or panels and design or analysis, which gives four
// classes. Each is modal with this dialog as parent, so the facing data stay open beneath it.
void CFacingUnitDialog::OnSpecifyToTmax()
{
    const bool design = theApp().m_mode == MODE_DESIGN;
    if (IsBlocks()) {
        if (design) {
            CFaciaOtherFace dlg(this);
            dlg.DoModal();
        } else {
            CFaciaOtherFaceA dlg(this);
            dlg.DoModal();
        }
    } else if (design) {
        CFaciaFullHeight dlg(this);
        dlg.DoModal();
    } else {
        CFaciaFullHeightA dlg(this);
        dlg.DoModal();
    }
}

void CFacingUnitDialog::OnCalculator()
{
    const fw::LaunchResult result = fw::StartCalculator();
    // A calculator that fails to start only brings up a warning; the entries are untouched.
    if (!result.ok()) fw::AfxMessageBox(result.message, fw::MB_OK | fw::MB_ICONWARNING);
}

void CFacingUnitDialog::Store() { StoreNumbers(); }

// A section through the facing unit with its depth Wu (front at the left),
// the height Hu of a block, and the centre of gravity at Gu from the front.
void CFacingUnitDialog::OnDrawSketch(fw::DC& dc, const fw::Rect& r)
{
    // The sketch is schematic and ignores the entered numbers; only the kind of unit changes it.
    // Blocks are drawn lower than panels to leave the section less tall, and they alone get the Hu
    // dimension.
    const bool blocks = IsBlocks();
    const int w = r.Width(), h = r.Height();
    // Integer arithmetic on the rectangle. For one 96 wide and 84 high starting at 0, left is 24,
    // right 72, top 10, and bottom 52 for blocks or 63 for panels.
    const int left = r.left + w / 4, right = r.left + 3 * w / 4;
    const int top = r.top + h / 8, bottom = r.top + (blocks ? 5 * h / 8 : 6 * h / 8);
    // The previous font, pen and brush are kept because the device context belongs to the caller
    // and must be handed back as it came.
    const fw::Font oldFont = dc.SelectFont(dc.PointFont(80, "MS Sans Serif"));
    const fw::Pen oldPen = dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, fw::kBlack});
    const fw::Brush oldBrush = dc.SelectBrush(fw::Brush::SolidBrush(fw::RGB(200, 200, 200)));
    dc.SetBkMode(fw::BkMode::Transparent);
    dc.SetTextColor(fw::kBlack);
    dc.Rectangle(left, top, right, bottom);
    // Wu across the bottom, Hu (blocks) along the right side.
    const int dimY = bottom + 8;
    dc.MoveTo(left, dimY);
    dc.LineTo(right, dimY);
    for (int x : {left, right}) {
        dc.MoveTo(x, dimY - 3);
        dc.LineTo(x, dimY + 4);
    }
    dc.TextOut((left + right) / 2 - 8, dimY + 3, "Wu");
    if (blocks) {
        dc.MoveTo(right + 8, top);
        dc.LineTo(right + 8, bottom);
        dc.TextOut(right + 12, (top + bottom) / 2 - 6, "Hu");
    }
    // Gu from the front face to the centre of gravity.
    const int cg = left + (right - left) * 2 / 5;
    // The returned brush is dropped on purpose of the restore below: oldBrush already holds the
    // caller's brush, and this call would return the grey one.
    dc.SelectBrush(fw::Brush::SolidBrush(fw::kBlack));
    dc.Ellipse(cg - 3, (top + bottom) / 2 - 3, cg + 4, (top + bottom) / 2 + 4);
    dc.MoveTo(left, top - 6);
    dc.LineTo(cg, top - 6);
    dc.MoveTo(cg, top - 9);
    dc.LineTo(cg, (top + bottom) / 2);
    dc.TextOut(left - 18, top - 12, "Gu");
    dc.SelectBrush(oldBrush);
    dc.SelectPen(oldPen);
    dc.SelectFont(oldFont);
}

// --- modular blocks ---

CBlocks::CBlocks(fw::Window* parent)
    : CFacingUnitDialog(kBlocksTemplate, kBlocksEvents, Fields{1548, 1253, 1683, 0.3, 0.15}, parent)
{
    CQzApp& app = theApp();
    // Each binding ties an edit to a member, a quantity for unit conversion, the design-state
    // field and the permitted range. Gu has to accept 0, since the dialog offers zero as the way
    // to explore the maximum hinge height.
    BindNumber(1254, m_hu, input::Quantity::Length, &app.m_blockHeightHu, 0.0, 1000000.0);
    BindNumber(1548, m_wu, input::Quantity::Length, &app.m_blockDepthWu, 0.0, 1000000.0);
    BindNumber(1253, m_unitWeight, input::Quantity::UnitWeight, &app.m_blockUnitWeight, 1.0, 50000.0);
    BindNumber(1683, m_gu, input::Quantity::Length, &app.m_blockGu, 0.0, 100000.0);
    BindNumber(2680, m_phiFs, input::Quantity::None, &app.m_phiFs, 0.1, 1.0);
    // The check box is not a bound number, so it is copied by hand here and written back in
    // CBlocks::Store; StoreNumbers does not cover it.
    m_ignoreHinge = app.m_ignoreHingeHeight;
    // Enter runs from Wu to Hu, unit weight, Gu and back to Wu, and from Default to Wu. The edits
    // form a ring, so pressing Enter in them never reaches NEXT. The Phi-fs edit has no link.
    SetEnterLinks({{1548, 1254}, {1254, 1253}, {1253, 1683}, {1683, 1548}, {kDefault, 1548}});
}

bool CBlocks::OnInitDialog()
{
    const CQzApp& app = theApp();
    if (app.m_ncmaActive == 1) EnableControl(kSpecifyToTmax, false);
    const bool stiffness = app.m_designMethod == METHOD_STIFFNESS_2020;
    // The stiffness factor caption, symbol, edit, note button and explanation are shown or hidden
    // as one group; a control added to that group needs its id in this list.
    for (int id : {2509, 2510, 2511, 2680, 2694}) ShowControl(id, stiffness);
    return CFacingUnitDialog::OnInitDialog();
}

void CBlocks::DoDataExchange(fw::DataExchange& dx)
{
    fw::DDX_Check(dx, 2441, m_ignoreHinge);
    CFacingUnitDialog::DoDataExchange(dx);
}

// Each refusal leaves the keys in the field it is about. Phi-fs is hidden
// under the methods that do not use it: what it holds there is no business
// of the user's.
std::vector<input::OkCheck> CBlocks::OkChecks()
{
    // Wu is turned back to metres so that the limit of 0.1 m is the same in either unit system:
    // 0.30 ft is about 0.091 m and is refused, 0.33 ft is about 0.101 m and passes. Phi-fs has no
    // unit and is compared as it stands.
    return {
        {[this] { return m_wu / FactorOf(input::Quantity::Length) < 0.1; }, [](CPolicing& p) { p.SetError114(); }, 0,
         1548},
        {[this] { return m_phiFs < 0.1; }, [](CPolicing& p) { p.SetError426(); }, 0, 2680},
    };
}

// Makes blocks run the checks on every Enter, before the keys move along the chain. Panels keep
// the base version and are checked only on NEXT.
bool CBlocks::RefusedBeforeFocus() { return !PassesChecks(); }

// Hu is given in metres and scaled like the base values, while Phi-fs is a pure factor and is not.
// The hinge check box is cleared as well.
void CBlocks::SetDefaults()
{
    CFacingUnitDialog::SetDefaults();
    m_hu = 0.2 * FactorOf(input::Quantity::Length);
    m_ignoreHinge = 0;
    m_phiFs = 1.0;
}

void CBlocks::TruncateValues()
{
    CFacingUnitDialog::TruncateValues();
    m_hu = input::Truncate3(m_hu);
}

// StoreNumbers handles the bound edits; the check box value has to follow separately or a change
// to it would be lost on NEXT.
void CBlocks::Store()
{
    StoreNumbers();
    theApp().m_ignoreHingeHeight = m_ignoreHinge;
}

std::string CBlocks::WiderThanUnitText() const { return "Distance to center of gravity cannot be larger than block width."; }

void CBlocks::OnStiffnessNote()
{
    CNote102 note;
    note.DoModal();
}

// --- panels ---

CBlocksFull::CBlocksFull(fw::Window* parent)
    : CFacingUnitDialog(kFullTemplate, kPanelEvents, Fields{1754, 1755, 1756, 0.4, 0.2}, parent)
{
    // Full-height and segmental panels are bound to the same design-state fields, so values
    // accepted in one dialog appear in the other. What differs is the default: Wu 0.4 m and Gu 0.2
    // m here, 0.2 m and 0.1 m for segmental panels.
    CQzApp& app = theApp();
    BindNumber(1754, m_wu, input::Quantity::Length, &app.m_panelDepthWu, 0.0, 1000000.0);
    BindNumber(1755, m_unitWeight, input::Quantity::UnitWeight, &app.m_panelUnitWeight, 1.0, 50000.0);
    BindNumber(1756, m_gu, input::Quantity::Length, &app.m_panelGu, 0.0, 100000.0);
    SetEnterLinks({{1754, 1755}, {1755, 1756}, {1756, 1754}, {kDefault, 1754}});
}

CBlocksSegmental::CBlocksSegmental(fw::Window* parent)
    : CFacingUnitDialog(kSegmentTemplate, kPanelEvents, Fields{1754, 1755, 1756, 0.2, 0.1}, parent)
{
    CQzApp& app = theApp();
    BindNumber(1754, m_wu, input::Quantity::Length, &app.m_panelDepthWu, 0.0, 1000000.0);
    BindNumber(1755, m_unitWeight, input::Quantity::UnitWeight, &app.m_panelUnitWeight, 1.0, 50000.0);
    BindNumber(1756, m_gu, input::Quantity::Length, &app.m_panelGu, 0.0, 1000000.0);
    // The same ring as for full-height panels, Wu to unit weight to Gu and back; it works for both
    // because the two layouts share their control ids.
    SetEnterLinks({{1754, 1755}, {1755, 1756}, {1756, 1754}, {kDefault, 1754}});
}
