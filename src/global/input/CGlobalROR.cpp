// Dialog 516: the initial values of the global stability search.

#include "global/input/CGlobalROR.h"

#include "global/input/CStabilityAnalysis.h"
#include "global/input/GlobalNotes.h"
#include "global/input/GlobalSketches.h"
#include "global/model/SlopeModel.h"

#include "framework/core/Format.h"
#include "framework/core/Rounding.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/DialogProbe.h"
#include "framework/ui/Events.h"
#include "framework/ui/Ids.h"
#include "messages/CPolicing.h"
#include "messages/HelpTopics.h"
#include "notes/NotesInputHelp.h"
#include "state/CQzApp.h"
#include "state/TrapezoidalClusters.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

// Collects the starting values of the global stability search: the reinforcement orientation ratio
// and a five-point staircase giving the extent of reinforced soil over the height. Members hold
// display units while the dialog is open and the application state holds metres, so opening
// multiplies by the length factor and accepting divides by it. OK and the deep-seated button both
// end in AcceptInputs, which checks, stores and clears the previous results. Opening the dialog
// also writes the start centres of the search into the application state.
constexpr int kPictureExtent = 2235;
constexpr int kPictureRor = 2236;
constexpr int kUnitY = 1456, kUnitL = 1457;
// Upper bound for elevations and lengths at data exchange; the real limits are tested in OkChecks.
constexpr double kBigValue = 1000000000.0;
// Slots just behind the layers' 0 to 99, which is why the layer count is held to 100 below.
constexpr int kExitToe = 100, kExitDeep = 101;

namespace layout {
using enum fw::ControlKind;
using namespace fw::st;
using D = CGlobalROR;
// The edits of point k are addressed as kY1 + k and kL1 + k, so both runs of ids must stay
// consecutive. NO must stay directly before YES, since the radio index is stored as m_zoneChanged.
const fw::ControlTemplate kControls[] = {
    {D::kDocument, Button, "Compound and Foundation Slope Stability.pdf", {7, 7, 180, 14}},
    {D::kMethod, Button, "Method of Stability Analysis", {195, 7, 120, 14}},
    {D::kDeepSeated, Button, "Go  straight  to :\ndeep-seated analysis.", {323, 4, 90, 22}, Multiline},
    {-1, Static, "  Reinforcement Orientation Ratio,    ror", {7, 34, 150, 8}},
    {D::kRor, Edit, "", {160, 32, 40, 12}},
    {D::kRorHelp, Button, "?", {205, 32, 14, 12}},
    {-1, Static, "Note:", {7, 50, 30, 8}},
    {-1, Static, "ror = 0.0   -->  reinforcement is horizontal", {40, 50, 200, 8}},
    {-1, Static, "ror = 1.0   -->  reinforcement is tangental to slip circle", {40, 60, 200, 8}},
    {-1, Static, "1.0  > ror > 0.0  -->  reinforcement  force is at fixed angle", {40, 70, 200, 8}},
    {-1, Static, "between horizontal and tangential.", {40, 80, 200, 8}},
    {kPictureRor, Custom, "", {250, 32, 163, 58}},
    {D::kExtent, Static, "", {7, 98, 406, 8}},
    {D::kQuestion, Static, "", {7, 112, 220, 8}},
    {D::kNo, Radio, "NO", {232, 111, 30, 10}, Group | Auto},
    {D::kYes, Radio, "YES", {266, 111, 30, 10}, Auto},
    {-1, Static, "Point #", {7, 130, 30, 8}},
    {-1, Static, "Elevation, Y", {45, 130, 50, 8}},
    {-1, Static, "Extent,  L", {105, 130, 50, 8}},
    {kUnitY, Static, "", {45, 139, 50, 8}},
    {kUnitL, Static, "", {105, 139, 50, 8}},
    {-1, Static, "1", {16, 152, 10, 8}},
    {D::kY1, Edit, "", {45, 150, 50, 12}, Disabled},
    {D::kL1, Edit, "", {105, 150, 50, 12}},
    {-1, Static, "2", {16, 168, 10, 8}},
    {D::kY1 + 1, Edit, "", {45, 166, 50, 12}},
    {D::kL1 + 1, Edit, "", {105, 166, 50, 12}},
    {-1, Static, "3", {16, 184, 10, 8}},
    {D::kY1 + 2, Edit, "", {45, 182, 50, 12}},
    {D::kL1 + 2, Edit, "", {105, 182, 50, 12}},
    {-1, Static, "4", {16, 200, 10, 8}},
    {D::kY1 + 3, Edit, "", {45, 198, 50, 12}},
    {D::kL1 + 3, Edit, "", {105, 198, 50, 12}},
    {-1, Static, "5", {16, 216, 10, 8}},
    {D::kY1 + 4, Edit, "", {45, 214, 50, 12}},
    {D::kL1 + 4, Edit, "", {105, 214, 50, 12}},
    {kPictureExtent, Custom, "", {170, 126, 243, 112}},
    {D::kCoordinates, PictureButton, "COORDINATES", {7, 234, 80, 16}},
    {-1, Static,
     "NOTE :  Pullout length, Le, used in stability computations is as computed\n              in internal stability "
     "but for Fs-pullout = 1.0",
     {7, 256, 406, 18}, Multiline},
    {D::kDefault, Button, "&Default", {7, 280, 50, 14}},
    {D::kTruncate, PictureButton, "TRUNCATE", {62, 279, 60, 16}},
    {fw::IDOK, DefButton, "&OK", {303, 280, 50, 14}},
    {fw::IDCANCEL, Button, "&Cancel", {363, 280, 50, 14}},
    {input::kDialogIdLabel, Static, "IDD_GLOBAL_ROR", {7, 298, 100, 8}},
};
const fw::DialogTemplate kTemplate{516, "IDD_GLOBAL_ROR", "  Compound / Global   Initial   Values", {0, 0, 420, 308},
                                   {"MS Sans Serif", 8}, kControls};
} // namespace layout

// Three decimals cut toward zero (the defaults).
double Cut3(double v) { return static_cast<double>(static_cast<long long>(v * 1000.0)) / 1000.0; }

} // namespace

// Gives each exit a first circle centre at height 2H. For layer i it lies on the perpendicular
// bisector between that layer's face point and the tail of the layer above, so a circle around it
// passes through both. With H = 6, face (0, 1) and tail (4, 3), the middle is (2, 2) and x = 2 -
// (12 - 2) * 2 / 4 = -3; both points are then the square root of 130 away.
void WriteGlobalStartCentres(CQzApp& app)
{
    // At least 1, so that slot n - 1 below exists even without layers.
    const int n = std::clamp(app.m_layoutLayerCount, 1, 100);
    const float h = static_cast<float>(app.m_runHeight);
    // One step for every slot, a twentieth of the height: 0.3 m for a 6 m wall.
    const float step = h / 20.0f;
    auto put = [&](int slot, double x, double y) {
        app.m_globalStartX[slot] = static_cast<float>(x);
        app.m_globalStartY[slot] = static_cast<float>(y);
        app.m_globalStartStep[slot] = step;
    };
    for (int i = 0; i + 1 < n; ++i) {
        const double px = app.m_layerFaceX[i], py = app.m_layoutElevation[i];
        const double qx = app.m_layerFaceX[i + 1] + app.m_layoutLength[i + 1], qy = app.m_layoutElevation[i + 1];
        const double mid = (px + qx) / 2.0;
        // A tail straight above the face has no bisector that reaches 2H:
        // the centre then stands above the middle of the two.
        double x = mid - (2.0 * h - (py + qy) / 2.0) * (qy - py) / (qx - px);
        // The division has already run when qx equals px; the infinite or undefined result is
        // replaced here before it can be stored.
        if (qx == px || !std::isfinite(x)) x = mid;
        put(i, x, 2.0 * h);
    }
    // The top layer has no layer above it to pair with, so its centre stands over its own tail.
    put(n - 1, app.m_layerFaceX[n - 1] + app.m_layoutLength[n - 1], 2.0 * h);
    put(kExitToe, 0.0, 2.0 * h);
    put(kExitDeep, 0.0, 2.0 * h);
}

using On = fw::On<CGlobalROR>;
const fw::EventEntry CGlobalROR::kEvents[] = {
    On::Defaults(kDefault, &CGlobalROR::OnDefault),
    On::Command(kTruncate, &CGlobalROR::OnTruncate),
    On::Command(kNo, &CGlobalROR::OnZoneNo),
    On::Command(kYes, &CGlobalROR::OnZoneYes),
    On::Opens(kMethod, &CGlobalROR::OnStabilityMethod),
    On::Command(kDeepSeated, &CGlobalROR::OnDeepSeated),
    On::Command(kCoordinates, &CGlobalROR::OnCoordinates),
    On::Command(kRorHelp, &CGlobalROR::OnRorExplanation),
    On::Command(kDocument, &CGlobalROR::OnOpenPdf),
    On::DrawItem(kPictureExtent, &CGlobalROR::OnDrawExtent),
    On::DrawItem(kPictureRor, &CGlobalROR::OnDrawRor),
    On::Help(&CGlobalROR::OnHelpInfo),
};

// Copies the stored values still in metres; OnInitDialog scales them, so the members are not in
// display units before the dialog opens.
CGlobalROR::CGlobalROR(fw::Window* parent) : input::InputDialog(layout::kTemplate, kEvents, parent)
{
    const CQzApp& app = theApp();
    m_rorValue = app.m_ror;
    m_zoneChanged = app.m_rorZoneChanged;
    std::copy(std::begin(app.m_rorZoneY), std::end(app.m_rorZoneY), m_pointY);
    std::copy(std::begin(app.m_rorZoneL), std::end(app.m_rorZoneL), m_pointL);
    m_questionText = "Do you wish to change this value using up to 5 points ?";
}

// The structure kind counts only for complex geometry; for a simple wall it may hold a leftover
// value and must not be tested alone.
bool CGlobalROR::Trapezoidal() const
{
    const CQzApp& app = theApp();
    return app.m_geometryKind == GEOMETRY_COMPLEX && app.m_structureKind == STRUCTURE_TRAPEZOIDAL;
}

bool CGlobalROR::BackToBack() const
{
    const CQzApp& app = theApp();
    return app.m_geometryKind == GEOMETRY_COMPLEX && app.m_structureKind == STRUCTURE_BACK_TO_BACK;
}

bool CGlobalROR::OnInitDialog()
{
    CQzApp& app = theApp();
    SetCaptionByMethod();
    const double f = FactorOf(input::Quantity::Length);
    // A trapezoidal wall keeps its points in arrays of its own. They must replace the common ones
    // before the scaling below.
    if (Trapezoidal()) {
        std::copy(std::begin(app.m_rorZoneYTrapezoidal), std::end(app.m_rorZoneYTrapezoidal), m_pointY);
        std::copy(std::begin(app.m_rorZoneLTrapezoidal), std::end(app.m_rorZoneLTrapezoidal), m_pointL);
    }
    for (int k = 0; k < 5; ++k) {
        m_pointY[k] *= f;
        m_pointL[k] *= f;
    }
    m_unit = UnitLabel(input::Quantity::Length);
    m_longestLength = 0.0;
    // The clamp keeps the index inside the layer arrays; with no layers the longest length stays
    // 0.
    for (int i = 0; i < std::clamp(app.m_layoutLayerCount, 0, 100); ++i)
        m_longestLength = std::max(m_longestLength, app.m_layoutLength[i]);
    m_longestLength *= f;
    SetExtentText();

    // These two kinds leave the user no choice: a trapezoidal wall always works with the points
    // and a back-to-back wall never does. The question is hidden and the answer forced to match.
    if (Trapezoidal() || BackToBack()) {
        m_zoneChanged = Trapezoidal() ? 1 : 0;
        m_questionText.clear();
        for (int id : {kQuestion, kNo, kYes}) ShowControl(id, false);
        EnablePoints(Trapezoidal());
    } else {
        EnableControl(kExtent, m_zoneChanged == 0);
        EnablePoints(m_zoneChanged == 1);
    }
    SetEnterLinksByZone();
    // Done on opening, not on OK, so cancelling the dialog still leaves the centres rewritten.
    WriteGlobalStartCentres(app);
    return input::InputDialog::OnInitDialog();
}

// Each range check directly follows the exchange of its own field. The checks here are per value;
// comparisons between points and with the wall wait for OkChecks.
void CGlobalROR::DoDataExchange(fw::DataExchange& dx)
{
    fw::DDX_Text(dx, kRor, m_rorValue);
    fw::DDV_MinMaxDouble(dx, m_rorValue, 0.0, 1.0);
    // Index 0 is NO, the default extent, and 1 is YES, the five points.
    fw::DDX_Radio(dx, kNo, m_zoneChanged);
    for (int k = 0; k < 5; ++k) {
        fw::DDX_Text(dx, kY1 + k, m_pointY[k]);
        fw::DDV_MinMaxDouble(dx, m_pointY[k], 0.0, kBigValue);
        fw::DDX_Text(dx, kL1 + k, m_pointL[k]);
        fw::DDV_MinMaxDouble(dx, m_pointL[k], 0.0, kBigValue);
    }
    fw::DDX_Text(dx, kExtent, m_extentText);
    fw::DDX_Text(dx, kQuestion, m_questionText);
    fw::DDX_Text(dx, kUnitY, m_unit);
    fw::DDX_Text(dx, kUnitL, m_unit);
}

// Any other method value leaves the caption as it stands.
void CGlobalROR::SetCaptionByMethod()
{
    switch (theApp().m_globalMethod) {
    case GLOBAL_METHOD_DEMO82: SetWindowText(" Compound / Global Initial Values -- using Demo 82 approach"); break;
    case GLOBAL_METHOD_BISHOP: SetWindowText(" Compound / Global Initial Values -- using Comprehensive Bishop"); break;
    case GLOBAL_METHOD_DEMO82_MODIFIED:
        SetWindowText("Compound/Global Initial Values -- using Dravik modification of Demo 82 approach");
        break;
    default: break;
    }
}

// Depends on m_zoneChanged and m_longestLength, so both must be set first. With NO and 4.2 m the
// text ends in "( L = 4.20 [m] )"; with YES the length is replaced by N/A.
void CGlobalROR::SetExtentText()
{
    m_extentText = "Default extent of reinforced soil is equal to the LONGEST length of reinforcement layers ( L = ";
    if (m_zoneChanged == 0)
        m_extentText += fw::Format("%.2f", m_longestLength) + (Imperial() ? " [ft] )" : " [m] )");
    else
        m_extentText += " N/A )";
}

// Point 1 stands at the bottom (Y always 0 there): its Y is never edited.
void CGlobalROR::EnablePoints(bool enable)
{
    for (int k = 1; k < 5; ++k) EnableControl(kY1 + k, enable);
    for (int k = 0; k < 5; ++k) EnableControl(kL1 + k, enable);
}

// Enter walks from ror to the chosen radio button. NO leads back to ror, while YES leads on
// through L1, Y2, L2 and so to L5, then back to ror. Y1 is left out because it is not editable.
// The first link depends on m_zoneChanged, so this has to run again whenever the answer changes.
void CGlobalROR::SetEnterLinksByZone()
{
    std::vector<input::EnterLink> links{{kRor, m_zoneChanged == 0 ? kNo : kYes}, {kNo, kRor}, {kYes, kL1}};
    for (int k = 0; k < 4; ++k) {
        links.push_back({kL1 + k, kY1 + k + 1});
        links.push_back({kY1 + k + 1, kL1 + k + 1});
    }
    links.push_back({kL1 + 4, kRor});
    SetEnterLinks(std::move(links));
}

// Enter in a field also arrives as OK. It first moves the focus along the chain, and the inputs
// are accepted only when the OK button itself has the focus.
void CGlobalROR::OnOK()
{
    if (!UpdateData(true)) return;
    if (MoveAlongEnterChain()) return;
    if (GetFocusId() != fw::IDOK) return;
    AcceptInputs(0);
}

// Comes from its own button, so the Enter chain and the focus test do not apply. The inputs are
// still read and checked as for OK.
void CGlobalROR::OnDeepSeated()
{
    if (!UpdateData(true)) return;
    AcceptInputs(1);
}

void CGlobalROR::OnCancel()
{
    m_proceed = 0;
    EndDialog(fw::IDCANCEL);
}

// Lists the refusals, each condition being true when the value is wrong. With the default extent
// the points are not used, so the list is empty.
std::vector<input::OkCheck> CGlobalROR::OkChecks()
{
    std::vector<input::OkCheck> checks;
    if (m_zoneChanged != 1) return checks;
    // The stored height is in metres and the points are in display units, so the wall is scaled
    // before comparing.
    const double wall = theApp().m_runHeight * FactorOf(input::Quantity::Length);
    for (int k = 0; k < 5; ++k)
        checks.push_back({[this, k, wall] { return m_pointY[k] > wall; }, [k](CPolicing& p) { p.SetError1205(k + 1); },
                          0, kY1 + k});
    // The extent may stay equal or grow upwards but not shrink. L1 = 4 and L2 = 3.5 gives error
    // 1206 for points 1 and 2, with the focus on L2.
    for (int k = 0; k < 4; ++k)
        checks.push_back({[this, k] { return m_pointL[k + 1] < m_pointL[k]; },
                          [k](CPolicing& p) { p.SetError1206(k + 1, k + 2); }, 0, kL1 + k + 1});
    return checks;
}

// Shared end of OK and the deep-seated button; deepSeatedOnly is 1 for the latter. It expects
// members freshly read from the controls. A failed check returns with the dialog open and none of
// the entries stored.
void CGlobalROR::AcceptInputs(int deepSeatedOnly)
{
    CQzApp& app = theApp();
    const double f = FactorOf(input::Quantity::Length);

    // The ground behind the wall, at the level the search's model meets
    // stratum 1: where no stratum-1 point behind the toe reaches it, the
    // last one is raised 0.2 display units above it, and stays raised
    // whatever the checks below say.
    const double plateau = PlateauLevel(app);
    // Only points strictly behind the toe count, and one exactly at the plateau level is enough.
    bool reached = false;
    for (int i = 0; i < 11; ++i)
        reached = reached || (app.m_stratum1X[i] > app.m_terrainToeX && app.m_stratum1Y[i] >= plateau);
    // Dividing by f turns the display margin into metres: 0.2 m in metric, about 0.06 m when the
    // display is in feet. A plateau that is not finite leaves the stratum untouched.
    if (!reached && std::isfinite(plateau)) app.m_stratum1Y[10] = plateau + 0.2 / f;

    // The keys go into the value found wrong: the elevation above the
    // wall, or the extent where the staircase falls. Point 1's elevation
    // is never edited, so it is never refused.
    if (!PassesChecks()) return;

    // The ratio has no unit and is stored as typed; the lengths that follow go back to metres.
    app.m_ror = m_rorValue;
    app.m_rorDefaultExtent = m_longestLength / f;
    app.m_rorZoneChanged = m_zoneChanged;
    // The same choice of arrays as in OnInitDialog, so a trapezoidal wall does not overwrite the
    // points of the other kinds.
    double* ys = Trapezoidal() ? app.m_rorZoneYTrapezoidal : app.m_rorZoneY;
    double* ls = Trapezoidal() ? app.m_rorZoneLTrapezoidal : app.m_rorZoneL;
    for (int k = 0; k < 5; ++k) {
        ys[k] = m_pointY[k] / f;
        ls[k] = m_pointL[k] / f;
    }

    // The previous search's static fields, as far as a grid of the common
    // size reaches; the seismic fields and the toe row above n stay. An
    // unseen reading of the dialogs puts every field back as it was: it
    // leaves the search's tables alone rather than copy them to clear them.
    if (!fw::ReadingDialogs()) {
        // Computed as long long so that large grids cannot overflow int. A 10 by 10 grid clears
        // 3001 entries; 20 by 20 would ask for 12001 and is held to 10001.
        const long long reach = 30LL * app.m_globalGridNx * app.m_globalGridNy;
        const std::size_t entries = static_cast<std::size_t>(std::clamp(reach + 1, 0LL, 10001LL));
        // The loop includes its upper end, so with 8 layers the fields 0 to 8 are cleared. The
        // deep points below work the same way.
        const int lastExit = std::clamp(app.m_layoutLayerCount, 0, 101);
        for (int e = 0; e <= lastExit; ++e) app.m_globalFsFieldStatic.ZeroStart(e, entries);
        const int lastDeep = std::clamp(app.m_deepNp, 0, 99);
        for (int p = 0; p <= lastDeep; ++p) app.m_deepFsFieldStatic.ZeroStart(p, entries);
    }
    // Stands outside the guard above, so these entries return to 0 in an unseen reading as well.
    std::fill(std::begin(app.m_globalExitOwnGrid), std::end(app.m_globalExitOwnGrid), 0);
    std::fill(std::begin(app.m_deepPointOwnGrid), std::end(app.m_deepPointOwnGrid), 0);

    // Each complex structure kind has a point load flag of its own, and the simple wall's flag is
    // used otherwise. The default case covers back-to-back.
    int pointLoad = app.m_hasPointLoad;
    if (app.m_geometryKind == GEOMETRY_COMPLEX) {
        switch (app.m_structureKind) {
        case STRUCTURE_BRIDGE_ABUTMENT: pointLoad = app.m_abutHasPointLoad; break;
        case STRUCTURE_SUPERIMPOSED: pointLoad = app.m_superHasPointLoad; break;
        case STRUCTURE_TRAPEZOIDAL: pointLoad = app.m_trapHasPointLoad; break;
        default: pointLoad = app.m_b2bHasPointLoad; break;
        }
    }
    if (pointLoad) ShowNote<CGlobalImportantNote>();

    // The choice is kept both in the dialog and in the application state; m_proceed = 1 is what
    // sets acceptance apart from OnCancel.
    m_deepSeatedOnly = deepSeatedOnly;
    app.m_globalDeepSeatedOnly = deepSeatedOnly;
    m_proceed = 1;
    EndDialog(fw::IDOK);
}

// Fills in ror and the five points only as entries in the dialog; nothing is stored until
// AcceptInputs runs. The NO or YES answer is not reset.
void CGlobalROR::OnDefault()
{
    UpdateDataQuietly();
    const CQzApp& app = theApp();
    const double f = FactorOf(input::Quantity::Length);
    const double h = app.m_runHeight * f;
    m_rorValue = 0.0;
    if (Trapezoidal()) {
        // The staircase of the wall's own clusters: one or two of them
        // reach down to the base, where the bottom heights of more remain.
        const double b1 = Cut3(f * TrapezoidalClusterBottom(app, 0)), b2 = Cut3(f * TrapezoidalClusterBottom(app, 1));
        // Multiples of the wall height, turned into lengths by h below.
        const double r1 = TrapezoidalClusterMinLength(app, 0), r2 = TrapezoidalClusterMinLength(app, 1);
        const double r3 = TrapezoidalClusterMinLength(app, 2);
        // Repeated elevations make the vertical steps of the staircase. With h = 8, b2 = 2, b1 = 5
        // and ratios r3 = 0.5, r2 = 0.75, r1 = 1, the points (Y, L) are (0, 4), (2, 4), (2, 6),
        // (5, 6) and (5, 8).
        const double ys[5] = {0.0, b2, b2, b1, b1};
        const double ls[5] = {Cut3(h * r3), Cut3(h * r3), Cut3(h * r2), Cut3(h * r2), Cut3(h * r1)};
        std::copy(ys, ys + 5, m_pointY);
        std::copy(ls, ls + 5, m_pointL);
    } else if (app.m_geometryKind == GEOMETRY_COMPLEX && app.m_structureKind == STRUCTURE_SUPERIMPOSED) {
        const double e = app.m_embedment;
        // One step, at the top of the lower wall. In metres with H2 = 6, H1 = 4 and embedment 0.5,
        // Y is 0, 3.5, 6.5, 6.5 and 8.5.
        const double ys[5] = {0.0, Cut3(f * (app.m_superH2 / 2.0 + e)), Cut3(f * (app.m_superH2 + e)),
                              Cut3(f * (app.m_superH2 + e)), Cut3(f * (app.m_superH1 / 2.0 + app.m_superH2 + e))};
        // Above the step the extent grows by the offset: a longest layer of 5 and an offset of 2
        // give L = 5, 5, 5, 7, 7.
        const double near = Cut3(m_longestLength), far = Cut3(m_longestLength + f * app.m_superOffset);
        const double ls[5] = {near, near, near, far, far};
        std::copy(ys, ys + 5, m_pointY);
        std::copy(ls, ls + 5, m_pointL);
    } else {
        // Thirds of the height in whole thousandths: h = 10 gives k = 3333, so Y is 3.333 and
        // 6.666. Doubling the cut value keeps both steps equal.
        const long long k = static_cast<long long>(1000.0 * h / 3.0);
        const double ys[5] = {0.0, k / 1000.0, k / 1000.0, 2 * k / 1000.0, 2 * k / 1000.0};
        std::copy(ys, ys + 5, m_pointY);
        // Equal lengths at all points describe the same extent as the default answer and pass the
        // check for a falling staircase.
        std::fill_n(m_pointL, 5, Cut3(m_longestLength));
    }
    UpdateData(false);
}

// Works on the ten point values and leaves ror as typed. Entries that cannot be read stop it
// before anything changes.
void CGlobalROR::OnTruncate()
{
    if (!UpdateData(true)) return;
    for (int k = 0; k < 5; ++k) {
        m_pointY[k] = fw::Truncate3(m_pointY[k]);
        m_pointL[k] = fw::Truncate3(m_pointL[k]);
    }
    UpdateData(false);
}

// The fields are read first, because UpdateData(false) would otherwise overwrite what was just
// typed. The text is rebuilt before that call, which is what carries it to the control.
void CGlobalROR::OnZoneNo()
{
    if (!ReadForRadio(kNo, m_zoneChanged)) return;
    m_zoneChanged = 0;
    SetExtentText();
    UpdateData(false);
    EnableControl(kExtent, true);
    EnablePoints(false);
    SetEnterLinksByZone();
}

// Mirror of OnZoneNo. Both pass kNo, the first button of the radio group, and both must refresh
// the Enter links after changing the answer.
void CGlobalROR::OnZoneYes()
{
    if (!ReadForRadio(kNo, m_zoneChanged)) return;
    m_zoneChanged = 1;
    SetExtentText();
    UpdateData(false);
    ShowNote<CInterpolatedValues>();
    EnableControl(kExtent, false);
    EnablePoints(true);
    SetEnterLinksByZone();
}

void CGlobalROR::OnStabilityMethod()
{
    CStabilityAnalysis method(this);
    method.DoModal();
    // The method may have changed in that dialog, so the caption is set again however it was
    // closed.
    SetCaptionByMethod();
}

void CGlobalROR::OnCoordinates() { ShowNote<CCoordinatesNote>(); }
void CGlobalROR::OnRorExplanation() { ShowNote<CAAA>(); }
void CGlobalROR::OnOpenPdf() { OpenNoteDocument("Compound and Foundation Slope Stability.pdf"); }
void CGlobalROR::OnHelpInfo() { fw::ShowHelpTopic(help::kGlobalStability); }
// The sketches receive just the device context and the rectangle, so the values typed in the
// dialog are not passed to them.
void CGlobalROR::OnDrawExtent(fw::DC& dc, const fw::Rect& r) { globalsketch::DrawReinforcedExtent(dc, r); }
void CGlobalROR::OnDrawRor(fw::DC& dc, const fw::Rect& r) { globalsketch::DrawRorAngle(dc, r); }
