// Dialog 332: trapezoidal walls.

#include "structures/CTrapezoidal.h"

#include "framework/ui/DataExchange.h"
#include "framework/ui/Events.h"
#include "framework/ui/Ids.h"
#include "input/common/SizeChecks.h"
#include "messages/CPolicing.h"
#include "notes/NotesInputHelp.h"
#include "notes/NotesInputWarnings.h"
#include "state/CQzApp.h"
#include "structures/TrapezoidalDrawing.h"

namespace {

namespace layout {
using enum fw::ControlKind;
using namespace fw::st;
// The ids tie each row to the bindings, event tables, Enter links and checks, so an id changed
// here must change there too. The empty texts 1226 to 1228 get the length unit in OnInitDialog,
// and 1787 and 1682 the pressure unit in the base class. Edit 1832 starts disabled and
// EnableClusters leaves it so, because the third cluster ends at the base.
const fw::ControlTemplate kControls[] = {
    {2401, Static, "G  E  O  M  E  T  R  Y ", {61, 2, 90, 8}},
    {2402, Static, "Height,  H", {7, 14, 36, 8}},
    {1022, Edit, "", {44, 12, 34, 12}},
    {1226, Static, "", {81, 14, 16, 8}},
    {2403, Static, "Backslope,", {104, 14, 40, 8}},
    {1049, Edit, "", {148, 12, 30, 12}},
    {2404, Static, "[deg.]", {181, 14, 22, 8}},
    {2405, Static, "Batter,", {7, 30, 36, 8}},
    {1047, Edit, "", {44, 28, 34, 12}, Disabled},
    {2406, Static, "[deg.]", {81, 30, 21, 8}},
    {2407, Static, "Backslope rise, S", {108, 24, 39, 16}, Multiline},
    {1050, Edit, "", {148, 28, 30, 12}},
    {1227, Static, "", {181, 30, 16, 8}},

    {2408, Static, "Number of clusters : ----->", {7, 42, 96, 8}},
    {1835, Edit, "", {104, 41, 20, 11}},
    {2409, Static, "(reinforcement in each cluster is of equal length)", {7, 52, 180, 8}},
    {1862, PictureButton, "DESIGNNOTE", {160, 69, 44, 22}},
    {2410, Static, "Minimum normalized total length of each cluster:", {7, 60, 170, 8}},
    {1825, Edit, "", {12, 69, 30, 12}},
    {1826, Edit, "", {56, 69, 30, 12}},
    {1827, Edit, "", {100, 69, 30, 12}},
    {2411, Static, "Bottom height of cluster :", {7, 83, 100, 8}},
    {1830, Edit, "", {12, 91, 30, 12}},
    {1831, Edit, "", {56, 91, 30, 12}},
    {1832, Edit, "", {100, 91, 30, 12}, Disabled},
    {1228, Static, "", {134, 93, 16, 8}},

    {2412, GroupBox, "Wall embedment", {7, 105, 200, 53}},
    {2413, Static, "Click to change wall embedment from its", {12, 114, 150, 8}},
    {2414, Static, "adjoining finished grade to top of excavated", {12, 122, 150, 8}},
    // E is painted at (0.181 w, 0.4333 h), right of "E =" (the lines sit below the group's title).
    {2415, Static, "foundation soil ,    E =", {10, 130, 74, 8}, Right},
    {1225, Button, "E", {165, 114, 34, 22}},
    {2416, Static, "Hd = Design height = H + E", {12, 145, 150, 8}},

    {2417, GroupBox, "Live Load :", {7, 174, 200, 50}},
    {1168, Radio, "Considered in calculating Tmax for pullout, strength and connection", {13, 182, 190, 16},
     Auto | Group | Multiline},
    {1169, Radio, "Ignored in calculating Tmax", {13, 198, 190, 9}, Auto},
    {1085, Radio, "Considered in calculating Tmax for strength and connection; ignored in pullout",
     {13, 207, 190, 16}, Auto | Multiline},

    {2418, Static, "S  U  R  C  H  A  R  G  E", {50, 226, 110, 8}},
    {2419, GroupBox, "UNIFORMLY   DISTRIBUTED ", {7, 236, 200, 40}},
    {2420, Static, "Dead load surcharge", {12, 246, 75, 8}},
    {1052, Edit, "", {89, 244, 40, 12}},
    {1787, Static, "", {132, 246, 36, 8}},
    {2421, Static, "Live load surcharge", {12, 260, 75, 8}},
    {1786, Edit, "", {89, 258, 40, 12}},
    {1682, Static, "", {132, 260, 36, 8}},
    {2156, Button, "LS?", {172, 257, 22, 14}},
    {2422, GroupBox, "CONCENTRATED", {212, 210, 256, 66}},
    {1053, CheckBox, "Strip  Load,  P v", {218, 221, 110, 10}, Auto},
    {1142, Button, "View / Modify", {334, 220, 52, 12}},
    {1054, CheckBox, "Isolated  Load,  P v '", {218, 234, 110, 10}, Auto},
    {1143, Button, "View / Modify", {334, 233, 52, 12}},
    {1055, CheckBox, "Point  Load,    P v '", {218, 247, 110, 10}, Auto},
    {1144, Button, "View / Modify", {334, 246, 52, 12}},
    {1056, CheckBox, "Horizontal  Load,  P h", {218, 260, 110, 10}, Auto},
    {1145, Button, "View / Modify", {334, 259, 52, 12}},
    {2334, Static, "", {394, 222, 70, 8}},
    {2335, Static, "", {394, 234, 70, 8}},

    {1013, Button, "&Default", {7, 281, 50, 14}},
    {1857, PictureButton, "CALCULATOR", {200, 279, 48, 20}},
    {2098, PictureButton, "TRUNCATE", {252, 279, 48, 20}},
    {fw::IDOK, DefButton, "&OK", {350, 281, 55, 14}},
    {fw::IDCANCEL, Button, "&Cancel", {411, 281, 55, 14}},
    {2346, Static, "IDD_TRAPEZOIDAL", {80, 284, 80, 8}},
};
// The 475 by 300 size is also the measure by which the base class decides which texts lie over the
// drawing, so moving or resizing things here can change their background.
const fw::DialogTemplate kTemplate{332, "IDD_TRAPEZOIDAL", "  TRAPEZOIDAL  WALL  -  Geometry / Surcharge",
                                   {0, 0, 475, 300}, {"Arial", 8}, kControls};
} // namespace layout

// Enter along the fields; from a bottom height to the next cluster while
// there is one (a cluster beyond n is disabled), else to the surcharges.
const std::vector<input::EnterLink> kEnterLinks = {
    {1022, 1049}, {1049, 1050}, {1050, 1835}, {1835, 1825}, {1825, 1830}, {1830, 1826}, {1830, 1052},
    {1826, 1831}, {1831, 1827}, {1831, 1052}, {1827, 1052}, {1052, 1786}, {1786, 1053}, {1053, 1054},
    {1054, 1055}, {1055, 1056}, {1056, 1022},
};

// Index 0 is the top cluster in both id tables, matching m_minLength and m_bottom; the loops below
// rely on that shared order.
constexpr int kLengthIds[3] = {1825, 1826, 1827};
// The third id is bound and exchanged like the others, although its edit stays disabled and its
// value is set to zero when three clusters are chosen.
constexpr int kBottomIds[3] = {1830, 1831, 1832};

} // namespace

using On = fw::On<CTrapezoidal>;
// Fields with a test of their own when left go through CheckOnLeaving; the plain ones are read and
// redrawn. The top length 1825 is plain because no cluster above limits it. Load boxes, embedment,
// defaults and the live load radios are handled by the base class table.
const fw::EventEntry CTrapezoidal::kEvents[] = {
    On::KillFocus(1022, &CTrapezoidal::OnKillfocusHeight),   On::KillFocus(1049, &CTrapezoidal::OnKillfocusBackslope),
    On::KillFocus(1050, &CTrapezoidal::OnKillfocusPlain),    On::KillFocus(1052, &CTrapezoidal::OnKillfocusPlain),
    On::KillFocus(1786, &CTrapezoidal::OnKillfocusPlain),    On::KillFocus(1825, &CTrapezoidal::OnKillfocusPlain),
    On::KillFocus(1835, &CTrapezoidal::OnKillfocusClusters), On::KillFocus(1830, &CTrapezoidal::OnKillfocusBottom1),
    On::KillFocus(1831, &CTrapezoidal::OnKillfocusBottom2),  On::KillFocus(1826, &CTrapezoidal::OnKillfocusLength2),
    On::KillFocus(1827, &CTrapezoidal::OnKillfocusLength3),  On::Command(1862, &CTrapezoidal::OnDesignNote),
};

// Copies the run's state into the members before the window exists, since OnInitDialog already
// needs the cluster count and the load flags to enable controls.
CTrapezoidal::CTrapezoidal(fw::Window* parent)
    : structures::StructureDialog(layout::kTemplate, structures::kTrapezoidalControls, parent)
{
    AddEvents(kEvents);
    CQzApp& app = theApp();
    using Q = input::Quantity;
    // Each binding names the edit, the member, the quantity that governs its unit and the state
    // field. That is why OnOK needs just StoreNumbers for these, while counts and flags are copied
    // by hand.
    BindNumber(1022, m_height, Q::Length, &app.m_trapH);
    BindNumber(1047, m_batter, Q::None, &app.m_trapBatter);
    BindNumber(1049, m_backslope, Q::None, &app.m_trapBackslope);
    BindNumber(1050, m_rise, Q::Length, &app.m_trapBackslopeRise, 0.0, 100.0);
    for (int k = 0; k < 3; ++k) {
        // The minimum length is a ratio to Hd, so it carries no unit and reads the same in both
        // unit systems; the bottom below it is a length.
        BindNumber(kLengthIds[k], m_minLength[k], Q::None, &app.m_trapClusterMinLength[k], 0.0, 1000.0);
        BindNumber(kBottomIds[k], m_bottom[k], Q::Length, &app.m_trapClusterBottom[k], 0.0, 100000.0);
    }
    BindNumber(1052, m_dead, Q::Pressure, &app.m_trapDeadSurcharge, 0.0, 1000.0);
    BindNumber(1786, m_live, Q::Pressure, &app.m_trapLiveSurcharge, 0.0, 1000.0);
    // These integers are not bound as numbers: the count travels through DoDataExchange, and OnOK
    // stores both.
    m_clusters = app.m_trapClusterCount;
    m_livePercent = app.m_trapLivePercent;
    // Strip, isolated, point, horizontal: the base class indexes its check boxes and View buttons
    // in this order, and OnOK unpacks the flags the same way.
    m_loads = {app.m_trapHasStripLoad, app.m_trapHasIsolatedLoad, app.m_trapHasPointLoad,
               app.m_trapHasHorizontalLoad};
    // The Truncate button cuts the lengths and pressures listed here. The angles and the
    // normalized lengths are left out, so it does not touch them.
    SetTruncated({&m_height, &m_rise, &m_dead, &m_live, &m_bottom[0], &m_bottom[1], &m_bottom[2]});
    SetEnterLinks(kEnterLinks);
}

bool CTrapezoidal::OnInitDialog()
{
    const std::string length = UnitLabel(input::Quantity::Length);
    for (int id : {1226, 1227, 1228}) SetDlgItemText(id, length);
    // The template disables just the third bottom, so a stored count of 1 or 2 needs this call to
    // close the fields of the missing clusters.
    EnableClusters();
    return structures::StructureDialog::OnInitDialog();
}

void CTrapezoidal::DoDataExchange(fw::DataExchange& dx)
{
    structures::StructureDialog::DoDataExchange(dx);
    fw::DDX_Text(dx, 1835, m_clusters);
}

// Cluster k's length while k <= n, its bottom while k < n (the last
// cluster ends at the base); any other n leaves the states as they are.
void CTrapezoidal::EnableClusters()
{
    // A count being out of range, such as 5, must not index or disable anything; the fields keep
    // the states of the last valid count.
    if (m_clusters < 1 || m_clusters > 3) return;
    // With n = 2 the lengths 1825 and 1826 are open and 1827 is closed; of the bottoms 1830 is
    // open and 1831 closed, as cluster 2 then reaches the base.
    for (int k = 0; k < 3; ++k) EnableControl(kLengthIds[k], k + 1 <= m_clusters);
    for (int k = 0; k < 2; ++k) EnableControl(kBottomIds[k], k + 1 < m_clusters);
}

// Sets members without touching the edits; the base class OnDefault reads the fields before this
// call and writes them back after it. The values are display units, hence a separate round figure
// for each system instead of a conversion.
void CTrapezoidal::ApplyDefaults()
{
    const bool imperial = Imperial();
    m_height = imperial ? 15.0 : 4.5;
    m_rise = imperial ? 6.0 : 2.0;
    m_batter = 0.0;
    m_backslope = 20.0;
    m_dead = m_live = 0.0;
    m_loads = {};
    m_clusters = 3;
    // The lengths decrease downwards and so pass the tests in OkChecks, which refuse a cluster
    // longer than the one above.
    const double lengths[3] = {0.7, 0.55, 0.4};
    // With H = 15 and no embedment, bottoms of 11, 5 and 0 give clusters 4, 6 and 5 high from the
    // top; the metric set gives 1.0, 2.0 and 1.5 of 4.5.
    const double bottoms[3] = {imperial ? 11.0 : 3.5, imperial ? 5.0 : 1.5, 0.0};
    for (int k = 0; k < 3; ++k) {
        m_minLength[k] = lengths[k];
        m_bottom[k] = bottoms[k];
    }
    // The count has just become 3, so fields closed for a smaller count must open again.
    EnableClusters();
}

// The span is the design height Hd = H + E, both in display units: H = 15 with E = 2 gives 17. The
// base class scales the frame and the mouse readout by it.
double CTrapezoidal::DrawingSpan() const { return m_height + EmbedmentShown(); }

// Fills a plain picture record and leaves the drawing to DrawTrapezoidal. The frame argument is
// not used; the client size comes from the members OnPaint has just set.
void CTrapezoidal::Draw(fw::DC& dc, const structures::DrawingFrame&)
{
    structures::TrapezoidalPicture p;
    p.width = m_clientWidth;
    p.height = m_clientHeight;
    p.imperial = Imperial();
    p.H = m_height;
    p.E = EmbedmentShown();
    p.batter = m_batter;
    p.beta = m_backslope;
    p.S = m_rise;
    p.dead = m_dead;
    p.live = m_live;
    p.clusters = m_clusters;
    for (int k = 0; k < 3; ++k) {
        p.minLength[k] = m_minLength[k];
        p.bottom[k] = m_bottom[k];
    }
    p.loads = Loads();
    p.front = FrontGroundShown();
    structures::DrawTrapezoidal(dc, p);
}

// Gathers the sizes in display units, with the imperial flag telling the bounds table which system
// they are in.
sizes::Trapezoidal CTrapezoidal::Shown() const
{
    sizes::Trapezoidal v;
    v.imperial = Imperial();
    v.H = m_height;
    v.beta = m_backslope;
    const CQzApp& app = theApp();
    // The steepest backslope allowed depends on the seismic coefficient and the retained soil,
    // unless seismic is marked as not applicable. It is worked out at each call, so it follows the
    // current state.
    v.betaMax = sizes::TrapezoidalBetaMax(app.m_seismicA, app.m_phiRetained, app.m_seismicNotApplicable != 0);
    v.clusters = m_clusters;
    for (int k = 0; k < 3; ++k) {
        v.minLength[k] = m_minLength[k];
        v.bottom[k] = m_bottom[k];
    }
    return v;
}

// Height, backslope, the second bottom and the lengths are tested as their
// edits are left, and at OK.
void CTrapezoidal::CheckOnLeaving(int id)
{
    // The edits must be read before the tests, which look at the members. If the read or a test
    // fails, no repaint is requested here.
    if (!UpdateData(true)) return;
    if (!PassesChecksOf(id)) return;
    RepaintDrawing();
}

void CTrapezoidal::OnKillfocusHeight() { CheckOnLeaving(1022); }
void CTrapezoidal::OnKillfocusBackslope() { CheckOnLeaving(1049); }

void CTrapezoidal::OnKillfocusPlain()
{
    if (!UpdateData(true)) return;
    RepaintDrawing();
}

void CTrapezoidal::OnKillfocusClusters()
{
    if (!UpdateData(true)) return;
    // The last cluster ends at the base, so its bottom and those below it become zero: bottoms 11,
    // 5, 0 with n = 2 become 11, 0, 0. Going back to 3 does not restore the 5; it has to be typed
    // again.
    if (m_clusters == 1) m_bottom[0] = m_bottom[1] = m_bottom[2] = 0.0;
    else if (m_clusters == 2) m_bottom[1] = m_bottom[2] = 0.0;
    else if (m_clusters == 3) m_bottom[2] = 0.0;
    // Without this write the edits would still show the old bottoms, and the next read would bring
    // them back into the members.
    UpdateData(false);
    EnableClusters();
    RepaintDrawing();
}

void CTrapezoidal::OnKillfocusBottom1() { CheckOnLeaving(1830); }
void CTrapezoidal::OnKillfocusBottom2() { CheckOnLeaving(1831); }
void CTrapezoidal::OnKillfocusLength2() { CheckOnLeaving(1826); }
void CTrapezoidal::OnKillfocusLength3() { CheckOnLeaving(1827); }

void CTrapezoidal::OnDesignNote()
{
    CTrapezoidalNote note;
    note.DoModal();
}

// The rise, the sizes of the table shared with the run, then what leaving
// the bottoms and lengths tests (bottom 1 against Hd there; the table
// compares it with H).
std::vector<input::OkCheck> CTrapezoidal::OkChecks()
{
    // Wraps a predicate that is true on failure and the message to show into a check tied to one
    // control, and marks it to run when that control is left as well.
    const auto leaving = [](int id, std::function<bool()> fails, void (CPolicing::*entry)()) {
        input::OkCheck check{std::move(fails), [entry](CPolicing& p) { (p.*entry)(); }, 0, id};
        check.onLeaving = true;
        return check;
    };
    // A slope needs a rise: the rise is what the user has left out.
    std::vector<input::OkCheck> checks = {
        {[this] { return m_rise < 0.001 && m_backslope > 0.001; }, [](CPolicing& p) { p.SetError672(); }, 0, 1050}};
    // Shown() copies the sizes at the moment this list is built, whereas the lambdas read the
    // members when they run. The list must therefore be built after the edits have been read.
    for (input::OkCheck& check : input::SizeChecks(sizes::TrapezoidalBounds(), Shown()))
        checks.push_back(std::move(check));
    // A bottom equal to Hd still passes: with H = 15 and E = 2, 17 is accepted and 17.1 is not.
    checks.push_back(leaving(1830, [this] { return m_bottom[0] > EmbedmentShown() + m_height; },
                             &CPolicing::SetError679));
    // Equal bottoms pass, which matters for a single cluster, where all of them are zero.
    checks.push_back(leaving(1831, [this] { return m_bottom[1] > m_bottom[0]; }, &CPolicing::SetError680));
    // Equal lengths pass, so neighbouring clusters may share one ratio.
    checks.push_back(leaving(1826, [this] { return m_minLength[1] > m_minLength[0]; }, &CPolicing::SetError681));
    checks.push_back(leaving(1827, [this] { return m_minLength[2] > m_minLength[1]; }, &CPolicing::SetError681));
    return checks;
}

// A backslope steeper than the retained soil's friction angle first: the
// warning only closes, the keys go to the backslope.
std::vector<fw::FieldCheck> CTrapezoidal::Checks()
{
    // The comparison is strict: with a friction angle of 30 a backslope of 30 passes and 31 brings
    // the warning.
    std::vector<fw::FieldCheck> checks = {
        {1049, [this] { return theApp().m_phiRetained < m_backslope; }, [] { CBataLessThanPhi().DoModal(); }}};
    for (fw::FieldCheck& check : input::InputDialog::Checks()) checks.push_back(std::move(check));
    return checks;
}

// Nothing is stored until OkPasses agrees, so an Enter that merely moves to the next field leaves
// the state as it was.
void CTrapezoidal::OnOK()
{
    if (!OkPasses()) return;
    // The live load's share of the whole surcharge in whole percent, cut and not rounded: dead 200
    // with live 50 gives 20, with live 100 gives 33. Without a dead load the share is 100, which
    // also avoids dividing zero by zero.
    m_livePercent = m_dead > 0.001 ? static_cast<int>(m_live * 100.0 / (m_dead + m_live)) : 100;
    CQzApp& state = theApp();
    StoreNumbers();
    state.m_trapLivePercent = m_livePercent;
    state.m_trapClusterCount = m_clusters;
    // Same order as the constructor reads them; a swap on one side would turn one load type into
    // another.
    state.m_trapHasStripLoad = m_loads[0];
    state.m_trapHasIsolatedLoad = m_loads[1];
    state.m_trapHasPointLoad = m_loads[2];
    state.m_trapHasHorizontalLoad = m_loads[3];
    state.m_liveLoadTmaxOption = m_liveTmaxOption;
    EndDialog(fw::IDOK);
}
