// Dialog 879: the input navigator "Modify Input Data".

#include "manager/navigator/CModifyInput.h"

#include "framework/gfx/DC.h"
#include "framework/ui/Control.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/DialogRegistry.h"
#include "framework/ui/Events.h"
#include "framework/ui/Ids.h"
#include "messages/CPolicing.h"
#include "messages/CPolicingThree.h"
#include "messages/CPolicing_NY.h"
#include "manager/navigator/NavigatorChecks.h"
#include "manager/navigator/NavigatorRouting.h"
#include "manager/StartRules.h"
#include "state/CQzApp.h"
#include "state/Codes.h"

#include <algorithm>
#include <vector>

namespace {

// The button ids below appear with the same values in navigator::ButtonId, so a change here needs
// the same change there.
constexpr int kIdMethodFrame = 1841;
constexpr int kIdSimplified = 1170;
constexpr int kIdCoherentGravity = 1171;
constexpr int kIdCgmOption = 2740;
constexpr int kIdGeneralInformation = 1007;
constexpr int kIdGeometry = 1028;
constexpr int kIdSoilData = 1030;
constexpr int kIdWater = 1033;
constexpr int kIdReinforcement = 1031;
constexpr int kIdFacia = 2359;
constexpr int kIdSeismic = 1032;
constexpr int kIdStrata = 2360;
constexpr int kIdLimits = 1036;
constexpr int kIdInternalFactors = 2387;
constexpr int kIdExternalFactors = 2388;
constexpr int kIdResourceName = 2346;

namespace layout {
using enum fw::ControlKind;
using namespace fw::st;
// The two statics in the status boxes stay hidden: the panel is painted.
const fw::ControlTemplate kControls[] = {
    {kIdMethodFrame,        Frame,     "",                                                    {26, 6, 247, 34}},
    {kIdSimplified,         Radio,     "Simplified Method",                                   {49, 11, 96, 8},    Group | Auto | TabStop},
    {kIdCoherentGravity,    Radio,     "Coherent Gravity Method",                             {154, 11, 96, 8},   Auto},
    {kIdCgmOption,          Button,    "Selecyed Option: A/B",                                {110, 23, 78, 14},  Group},
    {kIdGeneralInformation, Button,    "General Information",                                 {26, 45, 247, 17}},
    {kIdGeometry,           Button,    "Geometry and Surcharge",                              {26, 65, 247, 17}},
    {kIdSoilData,           Button,    "Soil Data",                                           {26, 85, 247, 17}},
    {kIdWater,              Button,    "WATER",                                               {26, 105, 134, 17}},
    {-1,                    Static,    "In Simple Geometry Only",                             {172, 109, 100, 8}},
    {kIdReinforcement,      Button,    "Reinforcement (....)",                                {26, 125, 134, 17}},
    {-1,                    Frame,     "",                                                    {160, 125, 113, 17}},
    {-1,                    Static,    "Three types declared ....",                           {163, 129, 106, 8}, Hidden},
    {kIdFacia,              Button,    "FACIA  (...)",                                        {26, 145, 134, 17}},
    {-1,                    Frame,     "",                                                    {160, 145, 113, 17}},
    {-1,                    Static,    "Single type checked ....",                            {163, 149, 106, 8}, Hidden},
    {kIdSeismic,            Button,    "Seismic Parameters",                                  {26, 165, 247, 17}},
    {kIdStrata,             Button,    "Strata for Global Stability Analysis",                {26, 185, 247, 17}},
    {kIdLimits,             Button,    "General Factors of Safety",                           {26, 205, 247, 17}},
    {kIdInternalFactors,    Button,    "Load and Resisting Factors\n(Internal Stability)",    {26, 255, 114, 25}, Multiline},
    {kIdExternalFactors,    Button,    "Load and Resisting Factors\n(External Stability)",    {159, 255, 114, 25}, Multiline},
    {fw::IDOK,              DefButton, "&OK",                                                 {124, 288, 50, 14}},
    {kIdResourceName,       Static,    "IDD_MODIFY_INPUT",                                    {197, 294, 70, 8}},
};
// Placed at the top left corner of the program manager's client area (one
// dialog unit in: a template at 0, 0 is one the framework centres).
const fw::DialogTemplate kTemplate{879, "IDD_MODIFY_INPUT", "Modify Input Data", {1, 1, 299, 328},
                                   {"MS Shell Dlg", 8}, kControls, fw::ds::SysMenu};
} // namespace layout

constexpr fw::Color kBlue = fw::RGB(0, 0, 255);

// Where the two lines of the status panel stand, as fractions of the client area.
constexpr double kPanelX = 0.5563139931740614;
// Heights are fractions so that the text keeps its place when the client size in pixels changes.
// StatusPanelRect has to keep enclosing both lines.
constexpr double kSpecifiedY = 0.39634146341463417;
constexpr double kCheckedY = 0.4573170731707317;

bool IsGeosynthetic(int kind) { return kind == REINF_GEOGRID || kind == REINF_GEOTEXTILE; }

} // namespace

using On = fw::On<CModifyInput>;
// The constructor hands this table to the fw::Dialog base. A button without an entry here has no
// handler in this class.
const fw::EventEntry CModifyInput::kEvents[] = {
    On::Opens(kIdGeneralInformation, &CModifyInput::OnGeneralInformation),
    On::Opens(kIdGeometry, &CModifyInput::OnGeometry),
    On::Opens(kIdSoilData, &CModifyInput::OnSoilData),
    On::Opens(kIdWater, &CModifyInput::OnWater),
    On::Opens(kIdReinforcement, &CModifyInput::OnReinforcement),
    On::Opens(kIdFacia, &CModifyInput::OnFacia),
    On::Opens(kIdSeismic, &CModifyInput::OnSeismicParameters),
    On::Opens(kIdStrata, &CModifyInput::OnStrata),
    On::Opens(kIdLimits, &CModifyInput::OnLimitValues),
    On::Opens(kIdInternalFactors, &CModifyInput::OnInternalFactors),
    On::Opens(kIdExternalFactors, &CModifyInput::OnExternalFactors),
    On::Command(kIdSimplified, &CModifyInput::OnSimplifiedMethod),
    On::Opens(kIdCoherentGravity, &CModifyInput::OnCoherentGravityMethod),
    On::Opens(kIdCgmOption, &CModifyInput::OnCgmOption),
    On::Command(fw::IDOK, &CModifyInput::OnOKCommand),
    On::Paint(&CModifyInput::OnPaint),
};

// The captions start as placeholders; OnInitDialog replaces those of reinforcement, limits and
// facing. The radio starts from the project's internal method, because OK writes the member back
// to the project.
CModifyInput::CModifyInput(fw::Window* parent)
    : fw::Dialog(layout::kTemplate, kEvents, parent), m_reinforcementCaption(" "), m_limitsCaption(" "),
      m_faciaCaption(" "), m_internalMethodRadio(theApp().m_internalMethod), m_cgmOptionCaption("Selected Option A")
{
    // The dialog and its statics and radios: black on pale lavender.
    SetBackgroundColor(kBackground);
    SetTextColor(fw::kBlack);
}

// Handlers change the members first and then call UpdateData(false) to bring them to the controls,
// so a new caption member also needs a line here.
void CModifyInput::DoDataExchange(fw::DataExchange& dx)
{
    fw::DDX_Text(dx, kIdReinforcement, m_reinforcementCaption);
    fw::DDX_Text(dx, kIdLimits, m_limitsCaption);
    fw::DDX_Text(dx, kIdFacia, m_faciaCaption);
    // Bound through the first radio, the one with the Group style. The member takes
    // INTERNAL_SIMPLIFIED or INTERNAL_COHERENT_GRAVITY as its index, so the order of the two
    // radios in the template matters.
    fw::DDX_Radio(dx, kIdSimplified, m_internalMethodRadio);
    fw::DDX_Text(dx, kIdCgmOption, m_cgmOptionCaption);
}

// Reads the project at each call, so it has to be called again after anything that may change
// m_cgmOption.
const char* CModifyInput::CgmOptionCaption() const
{
    return theApp().m_cgmOption != 0 ? "Selected Option B" : "Selected Option A";
}

// An id without a control is passed over, so callers need no check of their own.
void CModifyInput::ShowControl(int id, bool show)
{
    if (fw::Control* c = GetDlgItem(id)) c->ShowWindow(show ? fw::SW_SHOW : fw::SW_HIDE);
}

void CModifyInput::EnableControl(int id, bool enable)
{
    if (fw::Control* c = GetDlgItem(id)) c->EnableWindow(enable);
}

// The label goes to the project because OnInitDialog tests it for a wrap-around facing and OnFacia
// picks its chain by it; both call this first. A facing that FacingLabelOf does not recognise
// gives an empty result.
void CModifyInput::ComputeFacingLabel()
{
    CQzApp& app = theApp();
    const navigator::FacingLabel facing = navigator::FacingLabelOf(navigator::CaseFromApp(app));
    m_faciaCaption = facing.caption;
    app.m_facingDatabaseName = facing.label;
}

// Works out captions and control states from the project. The base call comes first, and
// UpdateData(false) comes last because the captions exist only in the members until then.
bool CModifyInput::OnInitDialog()
{
    fw::Dialog::OnInitDialog();
    CQzApp& app = theApp();
    SetWindowText(navigator::NavigatorTitle(navigator::CaseFromApp(app)));
    m_limitsCaption = app.m_mode == MODE_DESIGN ? "Target Performance Criteria" : "Acceptable Reference Values";
    switch (app.m_reinforcementKind) {
    case REINF_GEOGRID: m_reinforcementCaption = "Reinforcement (Geogrid)"; break;
    case REINF_GEOTEXTILE: m_reinforcementCaption = "Reinforcement (Geotextile)"; break;
    case REINF_METAL_MAT: m_reinforcementCaption = "Reinforcement (Metal Mats / Grids)"; break;
    // Any kind but the three above counts as metal strip, as it does in the default branch of
    // ReinforcementDialog, so caption and opened dialog agree.
    default: m_reinforcementCaption = "Reinforcement (Metal Strip)"; break;
    }
    // Has to run before the wrap-around test further down, which reads the label stored by this
    // call.
    ComputeFacingLabel();

    // The internal method is a choice of metal walls only.
    if (IsGeosynthetic(app.m_reinforcementKind)) {
        for (int id : {kIdMethodFrame, kIdSimplified, kIdCoherentGravity, kIdCgmOption}) ShowControl(id, false);
    } else {
        // The option button is left out of this list because it also depends on the internal
        // method and the design method, which are tested next.
        for (int id : {kIdMethodFrame, kIdSimplified, kIdCoherentGravity}) ShowControl(id, true);
        if (app.m_internalMethod == INTERNAL_SIMPLIFIED) {
            ShowControl(kIdCgmOption, false);
        } else if (app.m_designMethod == METHOD_AASHTO_2017) {
            // Replaces the constructor's fixed "Selected Option A" with the option the project
            // holds.
            m_cgmOptionCaption = CgmOptionCaption();
            ShowControl(kIdCgmOption, true);
        } else {
            // Option B is one of AASHTO 2017-2020 (a project opens with A under any other).
            ShowControl(kIdCgmOption, false);
        }
    }
    // FacingChain has no branch for the wrap-around label, so the button would open nothing.
    if (app.m_facingDatabaseName == navigator::kLabelWrapAround) EnableControl(kIdFacia, false);
    // RouteButton returns the external factors dialog whatever the method, so it is the disabled
    // button that keeps other than LRFD methods out of it.
    const bool lrfd = IsLrfdMethod(app.m_designMethod);
    EnableControl(kIdInternalFactors, lrfd);
    EnableControl(kIdExternalFactors, lrfd);
    // RouteButton returns the water dialog for any geometry and method, so the restriction to
    // simple geometry, and the exclusion of these two methods, rest on this test.
    if (app.m_geometryKind == GEOMETRY_COMPLEX || app.m_designMethod == METHOD_NCMA_1997 ||
        app.m_designMethod == METHOD_STIFFNESS_2020)
        EnableControl(kIdWater, false);
    if (app.m_hideDialogIds == 1) ShowControl(kIdResourceName, false);
    // Gives StatusPanelRect a size to work with before the first paint; OnPaint stores it again.
    const fw::Size size = GetClientSize();
    m_clientWidth = size.cx;
    m_clientHeight = size.cy;
    UpdateData(false);
    return true;
}

// Takes the counts from the project at each paint, so no copy of them has to be kept in step. A
// change shows once the panel has been invalidated. The font, brush and pen found in the DC are
// put back at the end.
void CModifyInput::OnPaint(fw::DC& dc)
{
    // Measured afresh, so that the text positions below and the next StatusPanelRect follow the
    // current size.
    const fw::Size size = GetClientSize();
    m_clientWidth = size.cx;
    m_clientHeight = size.cy;
    const fw::Font oldFont = dc.SelectFont(dc.PointFont(80, "MS Sans Serif"));
    const fw::Brush oldBrush = dc.SelectBrush(fw::Brush::SolidBrush(kBackground));
    const fw::Pen oldPen = dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, fw::kBlack});
    dc.SetBkColor(kBackground);
    dc.SetTextColor(kBlue);

    const navigator::StatusPanel panel = navigator::StatusPanelOf(theApp());
    const int x = static_cast<int>(kPanelX * m_clientWidth);
    // In a client area of 600 by 400 pixels the first line starts at x 333, y 158, and the second
    // at y 182, as the casts cut off the fractions.
    if (!panel.specified.empty()) dc.TextOut(x, static_cast<int>(kSpecifiedY * m_clientHeight), panel.specified);
    // The first line keeps the blue set above; the second takes the colour StatusPanelOf chose,
    // blue for "OK" and red for a conflict.
    dc.SetTextColor(panel.checkedColor);
    if (!panel.checked.empty()) dc.TextOut(x, static_cast<int>(kCheckedY * m_clientHeight), panel.checked);

    dc.SelectFont(oldFont);
    dc.SelectBrush(oldBrush);
    dc.SelectPen(oldPen);
}

fw::Rect CModifyInput::StatusPanelRect() const
{
    return fw::Rect{static_cast<int>(0.53 * m_clientWidth), static_cast<int>(0.28 * m_clientHeight),
                    static_cast<int>(0.95 * m_clientWidth), static_cast<int>(0.5 * m_clientHeight)};
}

// The background is erased too. Otherwise a shorter line would leave the end of a longer one
// visible, and a line that has become empty would stay, since OnPaint draws nothing for it.
void CModifyInput::RefreshStatusPanel() { InvalidateRect(StatusPanelRect(), true); }

// Each step waits for the dialog before it, and a cancelled step keeps the later ones from
// opening. If CBlocks hands back 0 for "continue", the factor and strength dialogs behind it stay
// closed.
bool CModifyInput::OpenChain(const std::vector<navigator::DialogStep>& chain)
{
    for (const navigator::DialogStep& step : chain) {
        // Built anew for each step, so that a "continue" handed back by one dialog cannot count
        // for the next.
        fw::DialogArgs args;
        args.parent = this;
        // Without a context the argument is left unset, so the marker kNoFacingContext itself is
        // not handed over.
        if (step.facingContext != navigator::kNoFacingContext) args.Set(navigator::kArgFacingContext, step.facingContext);
        fw::OpenDialog(step.className, args);
        // The default of 0 turns a missing answer into a cancel. Steps with reportsContinue false
        // are exempt and cannot end the chain.
        if (step.reportsContinue && args.Int(navigator::kArgContinue, 0) == 0) return false;
    }
    // An empty chain also ends here, so true means that nothing was cancelled, not that a dialog
    // was opened.
    return true;
}

namespace {
// Takes a new snapshot of the project at each click, so a choice made in one dialog already steers
// the next button.
std::vector<navigator::DialogStep> Route(navigator::NavButton button)
{
    return navigator::RouteButton(navigator::CaseFromApp(theApp()), button);
}
} // namespace

// This handler and the seven below ignore the result of OpenChain, because they have nothing to do
// after the dialog closes, cancelled or not.
void CModifyInput::OnGeneralInformation() { OpenChain(Route(navigator::NavButton::GeneralInformation)); }
void CModifyInput::OnGeometry() { OpenChain(Route(navigator::NavButton::Geometry)); }
void CModifyInput::OnSoilData() { OpenChain(Route(navigator::NavButton::SoilData)); }
void CModifyInput::OnWater() { OpenChain(Route(navigator::NavButton::Water)); }
void CModifyInput::OnStrata() { OpenChain(Route(navigator::NavButton::Strata)); }
void CModifyInput::OnLimitValues() { OpenChain(Route(navigator::NavButton::LimitValues)); }
void CModifyInput::OnInternalFactors() { OpenChain(Route(navigator::NavButton::InternalFactors)); }
void CModifyInput::OnExternalFactors() { OpenChain(Route(navigator::NavButton::ExternalFactors)); }

void CModifyInput::OnReinforcement()
{
    // The hub may change the type counts the panel shows.
    OpenChain(Route(navigator::NavButton::Reinforcement));
    // Runs whatever the chain returned, so the panel is repainted even after a cancel.
    RefreshStatusPanel();
}

void CModifyInput::OnFacia()
{
    // The facing may have changed since the navigator opened, so caption and label are derived
    // again before the label selects the chain.
    ComputeFacingLabel();
    UpdateData(false);
    const navigator::NavigatorCase c = navigator::CaseFromApp(theApp());
    // With the segmental label, geogrids and AASHTO 2017 this opens CBlocksSegmental and then
    // CGeogridRFactorsA_2020. A wrap-around or unrecognised facing gives an empty chain.
    if (!OpenChain(navigator::FacingChain(c, theApp().m_facingDatabaseName))) return;
    RefreshStatusPanel();
}

void CModifyInput::OnSeismicParameters()
{
    CQzApp& app = theApp();
    // This method puts a note before the seismicity dialog; the others go straight to the dialog
    // for their mode.
    if (app.m_designMethod == METHOD_FHWA_NHI_10_024) {
        CPolicing_NY note;
        note.SetNote4005();
        // Not going on switches seismicity off for the project.
        if (note.DoModal() != fw::IDOK) {
            app.m_seismicNotApplicable = 1;
            return;
        }
    }
    OpenChain(Route(navigator::NavButton::SeismicParameters));
}

void CModifyInput::OnSimplifiedMethod()
{
    CQzApp& app = theApp();
    // Member and project are set together. UpdateData(false) shows the member and OK writes it
    // back to the project, so a member left behind would show the old method and later restore it.
    m_internalMethodRadio = INTERNAL_SIMPLIFIED;
    app.m_internalMethod = INTERNAL_SIMPLIFIED;
    ShowControl(kIdCgmOption, false);
    // Needs the new m_internalMethod in place. The caption is read only afterwards, so that it
    // shows the option as this call leaves it.
    DeriveFromChoices(app);
    m_cgmOptionCaption = CgmOptionCaption();
    UpdateData(false);
}

void CModifyInput::OnCoherentGravityMethod()
{
    CQzApp& app = theApp();
    // RouteButton gives a help dialog under an LRFD method and an empty chain otherwise. The
    // result is ignored, so the method changes however that dialog is closed.
    OpenChain(Route(navigator::NavButton::CoherentGravityMethod));
    m_internalMethodRadio = INTERNAL_COHERENT_GRAVITY;
    app.m_internalMethod = INTERNAL_COHERENT_GRAVITY;
    // The same rule as in OnInitDialog: under any other design method the choice between A and B
    // stays hidden. Keep the two places in step.
    ShowControl(kIdCgmOption, app.m_designMethod == METHOD_AASHTO_2017);
    DeriveFromChoices(app);
    m_cgmOptionCaption = CgmOptionCaption();
    UpdateData(false);
}

// The option is not taken from the dialog's result but read from the project afterwards, so the
// caption follows whatever m_cgmOption holds by then.
void CModifyInput::OnCgmOption()
{
    OpenChain(Route(navigator::NavButton::CgmOption));
    DeriveFromChoices(theApp());
    m_cgmOptionCaption = CgmOptionCaption();
    UpdateData(false);
}

namespace {
// Connection data checked for fewer types than are specified, where the
// facing has connections.
bool TypeConflict(const CQzApp& app)
{
    // Both counts are one less than the number of types. Checked 1 against specified 2 means two
    // types against three, a conflict; equal or more checked types are none. A wrapped facing is
    // left out because it has no connections to check.
    return navigator::ConnectionTypesChecked(app) < navigator::TypesSpecified(app) &&
           !navigator::IsWrapAroundOfMode(app);
}
// Used by the second and third checks. Their design methods do not overlap, so at most one of the
// two applies to a project.
bool ComplexNotAbutment(const CQzApp& app)
{
    return app.m_geometryKind == GEOMETRY_COMPLEX && app.m_structureKind != STRUCTURE_BRIDGE_ABUTMENT;
}
// Takes the setter as a member pointer, so that one body serves the different messages. The kind
// and the text are both set before DoModal shows the message.
void TellConflict(void (CPolicing::*set)(), int kind)
{
    CPolicing msg;
    msg.m_kind = kind;
    (msg.*set)();
    msg.DoModal();
}
// The checks OK asks after the Stiffness Method's question of a surcharge
// over the layers (the first three come before it).
constexpr std::size_t kChecksBeforeQuestion = 3;
} // namespace

// Each entry pairs a condition that is true when something is wrong with the action that tells the
// user. The lambdas capture nothing and read the project when they run, not when the list is
// built. OnOKCommand splits the list by position, so an entry added among the first three, or
// moved across the split, needs a new kChecksBeforeQuestion.
std::vector<fw::FieldCheck> CModifyInput::Checks()
{
    std::vector<fw::FieldCheck> checks;
    checks.push_back({0,
                      [] {
                          const CQzApp& app = theApp();
                          return app.m_foundationWaterOption == 1 && app.m_waterExists == 1 &&
                                 app.m_geometryKind == GEOMETRY_SIMPLE;
                      },
                      [] { TellConflict(&CPolicing::SetConflict4003, CPolicing::POLICING_POSSIBLE_CONFLICT); }});
    checks.push_back({0,
                      [] {
                          const CQzApp& app = theApp();
                          return ComplexNotAbutment(app) && (app.m_designMethod == METHOD_AASHTO_2007 ||
                                                             app.m_designMethod == METHOD_FHWA_NHI_10_024);
                      },
                      [] { TellConflict(&CPolicing::SetConflict914, CPolicing::POLICING_POSSIBLE_CONFLICT); }});
    checks.push_back({0,
                      [] {
                          const CQzApp& app = theApp();
                          return ComplexNotAbutment(app) && (app.m_designMethod == METHOD_AASHTO_2017 ||
                                                             app.m_designMethod == METHOD_STIFFNESS_2020);
                      },
                      // Over the innermost dialog, the navigator when its OK tells it.
                      [] { fw::OpenDialog("CNote_920"); }});
    // The limit is exclusive: with a sloping front soil, an m_phiFoundation of 40.0 passes and
    // 40.5 is reported.
    checks.push_back({0,
                      [] {
                          const CQzApp& app = theApp();
                          return (app.m_designMethod == METHOD_AASHTO_2017 ||
                                  app.m_designMethod == METHOD_STIFFNESS_2020) &&
                                 app.m_frontSoilSloping == 1 && app.m_phiFoundation > 40.0;
                      },
                      [] { TellConflict(&CPolicing::SetConflict922, CPolicing::POLICING_CONFLICT); }});
    checks.push_back({0, [] { return TypeConflict(theApp()); },
                      [] { TellConflict(&CPolicing::SetError173, CPolicing::POLICING_CONFLICT); }});
    return checks;
}

void CModifyInput::OnOKCommand()
{
    CQzApp& app = theApp();

    const std::vector<fw::FieldCheck> checks = Checks();
    // Covers entries 0 to 2; the call after the question takes 3 and 4. A failure returns before
    // anything is written to the project and leaves the navigator open.
    if (!PassesChecks(checks, 0, kChecksBeforeQuestion)) return;

    // This one warns instead of refusing. The user may accept the deviation and go on to the
    // remaining checks; only the choice to return ends the OK here.
    if (app.m_designMethod == METHOD_STIFFNESS_2020 && navigator::SurchargeOverLayers(app)) {
        CPolicingThree warning;
        warning.m_kind = CPolicingThree::KIND_DEVIATION_STIFFNESS;
        warning.SetNoteN192();
        warning.DoModal();
        if (warning.m_returnToChange) return;
    }
    if (!PassesChecks(checks, kChecksBeforeQuestion, checks.size())) return;

    // Connection data for more types than specified count as the types specified.
    int& T = navigator::ConnectionTypesChecked(app);
    // T refers to the project's own field, so this changes the project. A checked count of 3
    // against 1 specified becomes 1. A lower count gets this far only with a wrapped facing, and
    // min leaves it as it is.
    T = std::min(T, navigator::TypesSpecified(app));
    app.m_internalMethod = m_internalMethodRadio;
    // The Stiffness Method 2020 always takes the Simplified Method.
    if (app.m_designMethod == METHOD_STIFFNESS_2020) {
        // Has to follow the assignment above, which would otherwise put the radio's choice back
        // into the project.
        app.m_internalMethod = INTERNAL_SIMPLIFIED;
        m_internalMethodRadio = INTERNAL_SIMPLIFIED;
    }
    // Reached after both groups of checks have passed and the project has its final values.
    fw::Dialog::OnOK();
}
