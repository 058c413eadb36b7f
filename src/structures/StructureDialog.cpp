/*
 * Carries what the wall and abutment geometry dialogs share: load boxes, embedment, live load
 * option, defaults, truncation and the drawing with its mouse readout. A SharedControls row tells
 * which of these a dialog has, and the derived class supplies its defaults, span and picture.
 * Painting records the client size, on which the frame, the readout and the repainted area depend.
 * Load flags and the live load option are held in members, while load dimensions and the embedment
 * are taken from the application state at each use and converted to display units.
 */
#include "structures/StructureDialog.h"

#include "framework/core/Format.h"
#include "framework/core/ProcessLauncher.h"
#include "framework/ui/Control.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/DialogRegistry.h"
#include "framework/ui/Events.h"
#include "framework/ui/Ids.h"
#include "framework/ui/MessageBox.h"
#include "input/common/InputRounding.h"
#include "input/geometry/CEmbedment.h"
#include "input/geometry/CEmbedment_2020.h"
#include "messages/CPolicing.h"
#include "notes/NotesInputHelp.h"
#include "state/CQzApp.h"

namespace structures {

// The five rows: which controls each dialog carries and where its drawing sits.
const SharedControls kAbutmentControls{{true, false, false, true}, true, 1022, true, true, 1170, true,
                                       0.46, 0.25, 0.53, 0.581};
// With no load flags and no radio id, the load handlers return at once and the exchange skips
// those controls.
const SharedControls kAbutmentNhiControls{{false, false, false, false}, false, 1022, false, false, 0, false,
                                          0.46, 0.25, 0.55, 0.58};
const SharedControls kSuperimposedControls{{true, true, true, true}, false, 1023, true, true, 1168, true,
                                           0.48, 0.30, 0.60, 0.60};
// The live load radios are named by the first id of their group, 1168; 1169 and 1085 follow it in
// the dialog's template.
const SharedControls kTrapezoidalControls{{true, true, true, true}, false, 1022, true, true, 1168, true,
                                          0.48, 0.25, 0.61, 0.60};
const SharedControls kBackToBackControls{{true, true, true, true}, false, 1022, true, true, 1168, true,
                                         0.48, 0.25, 0.58, 0.55};

namespace {
// Selects the embedment dialog: these two methods get the one that is also given the foundation
// soil's cohesion and unit weight.
bool IsMethod5Or6(int method) { return method == METHOD_AASHTO_2017 || method == METHOD_STIFFNESS_2020; }
} // namespace

using On = fw::On<StructureDialog>;
// The range entries hand over the control id, and the handlers subtract the first id to get a load
// index. The ids within a range must therefore stay consecutive and in the order strip, isolated,
// point, horizontal.
const fw::EventEntry StructureDialog::kEvents[] = {
    On::Defaults(kDefaultButton, &StructureDialog::OnDefault),
    On::CommandRange(1053, 1056, &StructureDialog::OnLoadBox),
    On::OpensRange(1142, 1145, &StructureDialog::OnViewModify),
    On::Opens(kEmbedmentButton, &StructureDialog::OnEmbedment),
    On::Command(kCalculatorButton, &StructureDialog::OnCalculator),
    On::Command(kTruncateButton, &StructureDialog::OnTruncate),
    On::Command(kLiveHelpButton, &StructureDialog::OnLiveHelp),
    // The abutments' radios are 1170 and 1171; their 1168 and 1169 choose
    // the foundation and are bound by the abutment dialogs themselves.
    On::Command(1168, &StructureDialog::OnLiveAll),
    On::Command(1170, &StructureDialog::OnLiveAll),
    On::Command(1169, &StructureDialog::OnLiveIgnored),
    On::Command(1171, &StructureDialog::OnLiveIgnored),
    On::Command(1085, &StructureDialog::OnLiveNotPullout),
    On::Paint(&StructureDialog::OnPaint),
    On::MouseMove(&StructureDialog::OnMouseMove),
};

StructureDialog::StructureDialog(const fw::DialogTemplate& t, const SharedControls& shared, fw::Window* parent)
    : input::InputDialog(t, kEvents, parent), m_shared(shared)
{
    // A working copy: the radios change the member, and the derived dialog's OK writes it to the
    // state.
    m_liveTmaxOption = theApp().m_liveLoadTmaxOption;
}

// Runs after the derived constructor, which must have filled m_loads by then.
bool StructureDialog::OnInitDialog()
{
    const CQzApp& app = theApp();
    SetDlgItemText(1787, UnitLabel(input::Quantity::Pressure));
    SetDlgItemText(1682, UnitLabel(input::Quantity::Pressure));
    // A View button is open just while its load is switched on; OnLoadBox keeps it so afterwards.
    for (int i = 0; i < 4; ++i)
        if (m_shared.loads[i]) EnableControl(kViewButtons[i], m_loads[i] != 0);
    ShowControl(kLiveHelpButton, m_shared.liveHelp && app.m_designMethod >= 3 && app.m_designMethod <= 6);
    // The static texts over the drawing stand on the dialog's grey: the
    // grid stops at them instead of running through their letters. (Those
    // beside it keep no background, so that none covers a value the
    // drawing writes after its label, as the embedment's.)
    const fw::DlgRect size = GetTemplate().rect;
    // The right edge is tested, so a label that starts left of the drawing and reaches into it
    // counts too. With areaA at 0.48 in a dialog of 475 by 300 units, that means a right edge
    // beyond 228 and a top above 207.
    for (const auto& c : Controls()) {
        const fw::DlgRect& r = c->DialogRect();
        const bool overDrawing = r.x + r.cx > m_shared.areaA * size.cx && r.y < 0.69 * size.cy;
        if (c->Kind() == fw::ControlKind::Static && overDrawing) c->SetBackgroundColor(colors::kGrey);
    }
    return input::InputDialog::OnInitDialog();
}

// Exchanges just the controls the dialog's row announces; a radio id of 0 means there is no live
// load group. The readouts take part as well, so a write of all fields repeats the last
// coordinates.
void StructureDialog::DoDataExchange(fw::DataExchange& dx)
{
    input::InputDialog::DoDataExchange(dx);
    for (int i = 0; i < 4; ++i)
        if (m_shared.loads[i]) fw::DDX_Check(dx, kLoadChecks[i], m_loads[i]);
    if (m_shared.liveRadio) fw::DDX_Radio(dx, m_shared.liveRadio, m_liveTmaxOption);
    fw::DDX_Text(dx, kReadoutX, m_readoutX);
    fw::DDX_Text(dx, kReadoutY, m_readoutY);
}

// Converted here so that callers can add it to their own heights, which are in display units.
double StructureDialog::EmbedmentShown() const { return theApp().m_embedment * FactorOf(input::Quantity::Length); }

// The flags come from this dialog and the dimensions from the state, so a load that has been
// switched off keeps its dimensions but is marked as absent in the picture.
LoadSet StructureDialog::Loads() const
{
    const CQzApp& app = theApp();
    const double fl = FactorOf(input::Quantity::Length);
    const double fpl = FactorOf(input::Quantity::ForcePerLength);
    const double ff = FactorOf(input::Quantity::Force);
    LoadSet l;
    l.strip = m_loads[0] != 0;
    l.isolated = m_loads[1] != 0;
    l.point = m_loads[2] != 0;
    l.horizontal = m_loads[3] != 0;
    for (int k = 0; k < 3; ++k) {
        l.stripB[k] = app.m_stripB[k] * fl;
        l.stripD[k] = app.m_stripD[k] * fl;
        l.stripY[k] = app.m_stripY[k] * fl;
        // Dead and live parts are drawn as one load: 30 and 20 show as 50. A strip load is a force
        // per length and an isolated load a force, hence the two factors.
        l.stripPv[k] = (app.m_stripPvDead[k] + app.m_stripPvLive[k]) * fpl;
        l.isoB[k] = app.m_isoB[k] * fl;
        l.isoD[k] = app.m_isoD[k] * fl;
        l.isoY[k] = app.m_isoY[k] * fl;
        l.isoPv[k] = (app.m_isoPvDead[k] + app.m_isoPvLive[k]) * ff;
    }
    l.pointD = app.m_pointD * fl;
    for (int k = 0; k < 2; ++k) {
        l.horizPh[k] = app.m_horizPh[k] * fpl;
        l.horizZh[k] = app.m_horizZh[k] * fl;
        l.horizLb[k] = app.m_horizLb[k] * fl;
    }
    return l;
}

// The flag changes just the opening words; unit weight and friction angle follow with one decimal,
// the unit weight in display units.
std::string StructureDialog::AbutmentSoilNote(bool piles) const
{
    const CQzApp& app = theApp();
    return std::string(piles ? "Soil above reinforcement has unit weight of "
                             : "Soil above reinforcement, retained by spread footing, has unit weight of ") +
           fw::Format("%.1f", app.m_gammaAbutmentFill * FactorOf(input::Quantity::UnitWeight)) + " " +
           UnitText(input::Quantity::UnitWeight) + "  and Phi of " + fw::Format("%.1f", app.m_phiAbutmentFill) +
           " deg.";
}

FrontGround StructureDialog::FrontGroundShown() const
{
    const CQzApp& app = theApp();
    const double fl = FactorOf(input::Quantity::Length);
    // The values are placed by position, so the order must match the members of FrontGround. The
    // bench and the slope height are lengths and take the factor; the method, the kinds and the
    // angle do not.
    return {app.m_designMethod,       app.m_frontSlopeKind,        app.m_frontSoilSloping,
            app.m_frontBenchBs * fl, app.m_frontSlopeHs * fl, app.m_frontSlopeAngle};
}

// Worked out afresh at each call, so a new height or embedment rescales the readout together with
// the drawing.
DrawingFrame StructureDialog::Frame() const
{
    return MakeFrame(m_clientWidth, m_clientHeight, m_shared.readoutK, DrawingSpan(), m_shared.originX,
                     m_shared.originY);
}

// A client area of 940 by 610 with areaA at 0.48 gives a left edge of 451 and a bottom of 420, as
// the casts drop the fraction. The 0.69 is the same limit OnInitDialog uses for the labels over
// the drawing.
fw::Rect StructureDialog::DrawingArea() const
{
    return fw::Rect{static_cast<int>(m_shared.areaA * m_clientWidth), 0, m_clientWidth,
                    static_cast<int>(0.69 * m_clientHeight)};
}

// Before the first paint there is no width and the area would be empty, so the whole window is
// marked instead.
void StructureDialog::RepaintDrawing()
{
    if (m_clientWidth > 0) InvalidateRect(DrawingArea(), true);
    else Invalidate(true);
}

// Enter triggers OK from any field, so the order matters: read the fields, let Enter move along
// the chain, then go on just if the focus is on the OK button itself. The checks come last and see
// the values just read.
bool StructureDialog::OkPasses()
{
    if (!UpdateData(true)) return false;
    if (MoveAlongEnterChain()) return false;
    if (GetFocusId() != fw::IDOK) return false;
    return PassesChecks();
}

void StructureDialog::OnDefault()
{
    // Reading first keeps what was typed in fields the defaults leave alone; the write below would
    // otherwise put older values over it.
    UpdateDataQuietly();
    ApplyDefaults();
    if (m_shared.liveRadio) m_liveTmaxOption = LIVE_TMAX_ALL;
    UpdateData(false);
    // The NHI abutment repaints all: its footing drawing sits outside the area.
    if (m_shared.defaultRepaints) RepaintDrawing();
    else Invalidate(true);
}

void StructureDialog::OpenLoad(int index)
{
    fw::DialogArgs args;
    args.parent = this;
    fw::OpenDialog(m_shared.abutmentLoads ? kBridgeLoadDialogs[index] : kLoadDialogs[index], args);
}

void StructureDialog::OnLoadBox(int id)
{
    // Id 1055 gives index 2, the point load. The same index serves the flags, the View buttons and
    // the load dialogs.
    const int i = id - kLoadChecks[0];
    if (!m_shared.loads[i]) return;
    if (m_shared.abutmentLoads) {
        // The abutment keeps its own flag: what was typed stays as it is.
        ReadQuietly();
        // The flag is flipped before the dialog opens, and the dialog opens just when the load is
        // being switched on.
        m_loads[i] = m_loads[i] ? 0 : 1;
        if (m_loads[i]) OpenLoad(i);
        AfterAbutmentLoad();
        UpdateData(false);
    } else {
        // The flag still holds the state before the click.
        if (m_loads[i] == 0) OpenLoad(i);
        // Taken from the box after the load dialog has closed, so the flag ends up as the box
        // stands then.
        m_loads[i] = IsDlgButtonChecked(id) == fw::BST_CHECKED ? 1 : 0;
    }
    RepaintDrawing();
    EnableControl(kViewButtons[i], m_loads[i] != 0);
}

void StructureDialog::OnViewModify(int id)
{
    // Id 1144 gives index 2, the same load as check box 1055.
    const int i = id - kViewButtons[0];
    if (!m_shared.loads[i]) return;
    OpenLoad(i);
    if (m_shared.abutmentLoads) {
        // The fields are read before the hook and written after it, so its changes appear and
        // typed values survive.
        ReadQuietly();
        AfterAbutmentLoad();
        UpdateData(false);
    }
    RepaintDrawing();
}

void StructureDialog::OnEmbedment()
{
    // EmbedmentHeight returns a member, so the height just typed has to be read before it is
    // passed on.
    if (!UpdateData(true)) return;
    const CQzApp& app = theApp();
    if (IsMethod5Or6(app.m_designMethod)) {
        CEmbedment_2020 dlg;
        dlg.m_height = EmbedmentHeight();
        dlg.m_cohesion = app.m_cFoundation;
        dlg.m_unitWeight = app.m_gammaFoundation;
        dlg.DoModal();
    } else {
        CEmbedment dlg;
        dlg.m_height = EmbedmentHeight();
        dlg.DoModal();
    }
    // E is shown beside its button as well as in the drawing.
    Invalidate(true);
}

void StructureDialog::OnCalculator()
{
    const fw::LaunchResult result = fw::StartCalculator();
    // A calculator that fails to start gives a message and leaves the dialog as it was.
    if (!result.ok()) fw::AfxMessageBox(result.message, fw::MB_OK | fw::MB_ICONWARNING);
}

void StructureDialog::OnTruncate()
{
    if (!m_shared.truncateActs) return;
    if (!UpdateData(true)) return;
    // The list holds addresses of the derived dialog's members, so those must live as long as the
    // dialog. The full read comes first: if it fails, nothing is cut.
    for (double* v : m_truncated) *v = input::Truncate3(*v);
    UpdateData(false);
    RepaintDrawing();
}

void StructureDialog::OnLiveHelp()
{
    CHelpLiveLoad dlg;
    dlg.DoModal();
}

// Keeps what was typed: the radios write every field back.
void StructureDialog::LiveOption(int code)
{
    ReadQuietly();
    // Set after the read, which takes the option from the radios too and would otherwise replace
    // the code passed in.
    m_liveTmaxOption = code;
    UpdateData(false);
    if (code != LIVE_TMAX_ALL) ShowMessage([](CPolicing& p) { p.SetNoteN0001(); }, CPolicing::POLICING_NOTE);
}

void StructureDialog::OnLiveAll() { LiveOption(LIVE_TMAX_ALL); }
void StructureDialog::OnLiveIgnored() { LiveOption(LIVE_TMAX_IGNORED); }
void StructureDialog::OnLiveNotPullout() { LiveOption(LIVE_TMAX_NOT_PULLOUT); }

// The size is stored before Frame() is called, which computes from it, and is taken again at each
// paint so that a resized window is followed.
void StructureDialog::OnPaint(fw::DC& dc)
{
    const fw::Size size = GetClientSize();
    m_clientWidth = size.cx;
    m_clientHeight = size.cy;
    Draw(dc, Frame());
}

void StructureDialog::OnMouseMove(unsigned, fw::Point p)
{
    // Read quietly: a field being typed prompts only when it is left.
    ReadQuietly();
    // Before the first paint the frame has no size and reads N/A.
    const Readout r = ReadoutAt(Frame(), p.x, p.y, Imperial());
    // Kept in members for the next exchange, but shown through the two controls directly: writing
    // all fields at each mouse move would disturb an edit being typed.
    m_readoutX = r.x;
    m_readoutY = r.y;
    SetDlgItemText(kReadoutX, m_readoutX);
    SetDlgItemText(kReadoutY, m_readoutY);
}

} // namespace structures
