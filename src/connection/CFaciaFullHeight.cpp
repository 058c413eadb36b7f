/*
 * Edits and plots five connection force ratios, at normalized depths 0, 0.25, 0.5, 0.75 and 1, for
 * four dialogs that share one class. A Kind record supplies the template, the first edit id, the
 * facing and analysis flags and the event list. The constructor copies the stored values into
 * members, the edits and the curve work on those copies, and OnOK writes them back to the
 * application. OnPaint also records the client size, which CurvePoint and RepaintRegion need, so
 * those two depend on a paint having taken place.
 */
#include "connection/CFaciaFullHeight.h"
#include "framework/core/ProcessLauncher.h"
#include "framework/gfx/DC.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/Events.h"
#include "framework/ui/Ids.h"
#include "framework/ui/MessageBox.h"
#include "state/CQzApp.h"

#include <algorithm>

namespace {

using enum fw::ControlKind;
using namespace fw::st;

// Shown only when OnInitDialog finds one of the two static-only methods.
constexpr const char* kNote2672 = "NOTE:  In AASHTO, (To/Tmax)=1.0.  Hence, use of (To/Tmax)<1.0 is beyond AASHTO.";

// Builds the control list at compile time from the first edit id, the resource name and the facing
// flag. The edits take five consecutive ids from the top of the wall down: with E = 1151, depth
// 0.00 is 1151 and depth 1.00 is 1155.
template <int E, const char* Name, bool Other>
struct Layout {
    // Headings 2674 and 2676 overlap, and so do 2673 and 2675: they are alternatives, and
    // OnInitDialog shows one of each pair. Texts left blank here, such as 1930 and 2372, are
    // filled from members through DoDataExchange.
    static constexpr fw::ControlTemplate kControls[] = {
        {0, Static, "Z/Hd", {20, 16, 24, 8}},
        {2674, Static, "To, Tod / Tmax, Tmd", {44, 8, 72, 16}, Center | Multiline},
        {2676, Static, "To / Tmax", {44, 12, 72, 8}, Center},
        {0, Static, "0.00", {20, 30, 30, 8}},
        {E, Edit, "", {52, 28, 56, 12}},
        {0, Static, "0.25", {20, 46, 30, 8}},
        {E + 1, Edit, "", {52, 44, 56, 12}},
        {0, Static, "0.50", {20, 62, 30, 8}},
        {E + 2, Edit, "", {52, 60, 56, 12}},
        {0, Static, "0.75", {20, 78, 30, 8}},
        {E + 3, Edit, "", {52, 76, 56, 12}},
        {0, Static, "1.00", {20, 94, 30, 8}},
        {E + 4, Edit, "", {52, 92, 56, 12}},
        {1262, CheckBox, "Click here if concentrated surcharge loads are applied near the wall face",
         {8, 112, 200, 10}, Hidden | Auto},
        {2673, Static, "To, Tod / Tmax, Tmd", {190, 116, 110, 8}, Center},
        {2675, Static, "To / Tmax", {190, 116, 110, 8}, Center},
        {2509, Static, "", {8, 134, 54, 8}},
        {1930, Static, "", {Other ? 64 : 8, 134, Other ? 288 : 344, 16}, Multiline},
        {0, Static, Other ? "" : "1.  Depth measured from top of wall,  Z/Hd", {20, 152, 300, 8}},
        {2510, Static, "", {8, 154, 54, 8}},
        {2372, Static, "", {Other ? 64 : 20, Other ? 154 : 164, Other ? 288 : 332, 16}, Multiline},
        {0, Static, Other ? "Z / Hd     =  normalized depth measured from the top of the wall." : "",
         {8, 174, 344, 8}},
        {2672, Static, kNote2672, {8, 188, 344, 8}},
        {CFaciaRatioDialog::kDefault, Button, "&Default", {8, 208, 50, 14}},
        {CFaciaRatioDialog::kCalculator, PictureButton, "CALCULATOR", {66, 204, 33, 20}},
        {input::kDialogIdLabel, Static, Name, {108, 212, 110, 8}},
        {fw::IDOK, DefButton, "&OK", {246, 208, 50, 14}},
        {fw::IDCANCEL, Button, "&Cancel", {302, 208, 50, 14}},
    };
};

// Named arrays are needed because a string literal cannot be a template argument; Layout takes the
// address of an array with static storage.
constexpr char kFull[] = "IDD_FACIA_FULLHEIGHT";
constexpr char kFullA[] = "IDD_FACIA_FULLHEIGHT_A";
constexpr char kOther[] = "IDD_FACIA_OTHERFACE";
constexpr char kOtherA[] = "IDD_FACIA_OTHERFACE_A";

// The design and analysis templates of a facing differ in id, name and caption but share their
// edit ids, so one event list serves both.
const fw::DialogTemplate kFullT{173, kFull, "Full Height or Segmental Precast Concrete panels -- Design",
                                {0, 0, 360, 230}, {}, Layout<1151, kFull, false>::kControls};
const fw::DialogTemplate kFullAT{212, kFullA, "Full Height or Segmental Precast Concrete panels -- Analysis",
                                 {0, 0, 360, 230}, {}, Layout<1151, kFullA, false>::kControls};
const fw::DialogTemplate kOtherT{189, kOther, "Connection force relationship -- Design", {0, 0, 360, 230}, {},
                                 Layout<1247, kOther, true>::kControls};
const fw::DialogTemplate kOtherAT{213, kOtherA, "Connection force relationship -- Analysis", {0, 0, 360, 230}, {},
                                  Layout<1247, kOtherA, true>::kControls};

using On = fw::On<CFaciaRatioDialog>;
// Depends on the first edit id alone, giving one list for ids from 1151 and another for ids from
// 1247. The five focus entries must keep the order of the depths, since the handler number stands
// for the row.
template <int E>
struct Events {
    static inline const fw::EventEntry kEntries[] = {
        On::Defaults(CFaciaRatioDialog::kDefault, &CFaciaRatioDialog::OnDefault),
        On::Command(CFaciaRatioDialog::kCalculator, &CFaciaRatioDialog::OnCalculator),
        On::Paint(&CFaciaRatioDialog::OnPaint),
        On::KillFocus(E, &CFaciaRatioDialog::OnKillFocus1),
        On::KillFocus(E + 1, &CFaciaRatioDialog::OnKillFocus2),
        On::KillFocus(E + 2, &CFaciaRatioDialog::OnKillFocus3),
        On::KillFocus(E + 3, &CFaciaRatioDialog::OnKillFocus4),
        On::KillFocus(E + 4, &CFaciaRatioDialog::OnKillFocus5),
    };
};

} // namespace

namespace {
// The fields are the template, first edit id, other-facing flag, analysis flag and events. The id
// must equal the E used for both Layout and Events; otherwise the data exchange would address
// edits that the template does not contain.
const CFaciaRatioDialog::Kind kFullKind{&kFullT, 1151, false, false, Events<1151>::kEntries};
const CFaciaRatioDialog::Kind kFullAKind{&kFullAT, 1151, false, true, Events<1151>::kEntries};
const CFaciaRatioDialog::Kind kOtherKind{&kOtherT, 1247, true, false, Events<1247>::kEntries};
const CFaciaRatioDialog::Kind kOtherAKind{&kOtherAT, 1247, true, true, Events<1247>::kEntries};
} // namespace

// Takes working copies of the application's values, so that edits remain inside the dialog until
// OnOK. The two extra profiles are loaded for the other facing only, the one kind that has them.
CFaciaRatioDialog::CFaciaRatioDialog(const Kind& kind, fw::Window* parent)
    : input::InputDialog(*kind.tmpl, kind.events, parent), m_kind(kind)
{
    const CQzApp& app = theApp();
    const double* field = Field();
    for (int k = 0; k < 5; ++k) m_ratio[k] = field[k];
    if (m_kind.otherFace) {
        // For the other facing the curve is drawn from the near profile while the edits hold
        // m_ratio; OnKillFocusRatio and OnDefault carry changed values from one to the other.
        const double* near = m_kind.analysis ? app.m_otherFacingToTmaxNearLoadsAnl : app.m_otherFacingToTmaxNearLoads;
        const double* other = m_kind.analysis ? app.m_otherFacingToTmaxNoLoadsAnl : app.m_otherFacingToTmaxNoLoads;
        for (int k = 0; k < 5; ++k) {
            m_nearProfile[k] = near[k];
            m_otherProfile[k] = other[k];
        }
    }
    // The near-face profile is always the active one, whatever was stored.
    m_nearFace = 1;
    const int e = m_kind.firstEdit;
    // The pairs lead down the edits and from the last back to the first, for example 1151 to 1152
    // and at the end 1155 to 1151. OnOK relies on this chain through MoveAlongEnterChain.
    SetEnterLinks({{e, e + 1}, {e + 1, e + 2}, {e + 2, e + 3}, {e + 3, e + 4}, {e + 4, e}});
    if (m_kind.otherFace) SetEnterLinks({{e, e + 1}, {e + 1, e + 2}, {e + 2, e + 3}, {e + 3, e + 4}, {e + 4, e},
                                         {kDefault, e}});
}

// Each of these four constructors does no more than choose a Kind; the behaviour comes from the
// shared base class.
CFaciaFullHeight::CFaciaFullHeight(fw::Window* parent) : CFaciaRatioDialog(kFullKind, parent) {}
CFaciaFullHeightA::CFaciaFullHeightA(fw::Window* parent) : CFaciaRatioDialog(kFullAKind, parent) {}
CFaciaOtherFace::CFaciaOtherFace(fw::Window* parent) : CFaciaRatioDialog(kOtherKind, parent) {}
CFaciaOtherFaceA::CFaciaOtherFaceA(fw::Window* parent) : CFaciaRatioDialog(kOtherAKind, parent) {}

// Returns the application's own array of five ratios, not a copy. The constructor reads through
// the pointer and OnOK writes through it, so both are certain to use the same array for a given
// Kind.
double* CFaciaRatioDialog::Field() const
{
    CQzApp& app = theApp();
    if (m_kind.otherFace) return m_kind.analysis ? app.m_otherFacingToTmaxAnl : app.m_otherFacingToTmax;
    return m_kind.analysis ? app.m_fullHeightToTmaxAnl : app.m_fullHeightToTmax;
}

void CFaciaRatioDialog::DoDataExchange(fw::DataExchange& dx)
{
    if (m_kind.otherFace) fw::DDX_Check(dx, 1262, m_nearFace);
    // The lower limit equals the value at the right edge of the plot, 0.5 for the other facing and
    // 0.7 for full height panels, and 1.0 is the left edge. A ratio that passes the check
    // therefore falls inside the plot; changing a limit means changing the scale in CurvePoint and
    // the axis labels too.
    const double low = m_kind.otherFace ? 0.5 : 0.7;
    for (int k = 0; k < 5; ++k) {
        fw::DDX_Text(dx, m_kind.firstEdit + k, m_ratio[k]);
        fw::DDV_MinMaxDouble(dx, m_ratio[k], low, 1.0);
    }
    fw::DDX_Text(dx, 1930, m_text1930);
    fw::DDX_Text(dx, 2372, m_text2372);
    // These two symbol texts are set for the other facing alone; the full height layout leaves
    // both controls blank.
    if (m_kind.otherFace) {
        fw::DDX_Text(dx, 2509, m_text2509);
        fw::DDX_Text(dx, 2510, m_text2510);
    }
}

// Chooses the wording before calling the base class, so that a data exchange made there already
// carries the texts.
bool CFaciaRatioDialog::OnInitDialog()
{
    const int method = theApp().m_designMethod;
    // Under these two methods the dialog speaks of static force only; under the others the wording
    // covers static and seismic force together.
    const bool staticOnly = method == METHOD_AASHTO_2017 || method == METHOD_STIFFNESS_2020;
    if (!m_kind.otherFace) {
        m_text1930 = staticOnly ? "Static tensile force in reinforcement at the connection, To, is a function of:"
                                : "Static or seismic tensile force in reinforcement at the connection, To or Tod, is a "
                                  "function of:";
        m_text2372 = staticOnly ? "2.  Calculated static tensile force, Tmax, in each reinforcement layer."
                                : "2.  Calculated static or seismic tensile force, Tmax or Tmd, in each reinforcement "
                                  "layer.";
    } else {
        m_text2509 = staticOnly ? "To    =" : "To, Tod      =";
        m_text2510 = staticOnly ? "Tmax =" : "Tmax, Tmd  =";
        m_text1930 = staticOnly ? "static tensile force in the reinforcement at the connection."
                                : "static and seismic tensile force in the reinforcement at the connection with the "
                                  "facing, respectively.";
        m_text2372 = staticOnly ? "calculated static tensile force in the reinforcement."
                                : "calculated static and seismic tensile force in the reinforcement, respectively.";
    }
    // The static headings and the note appear together, and the combined headings appear in the
    // opposite case, so overlapping controls are not visible at the same time.
    ShowControl(2676, staticOnly);
    ShowControl(2675, staticOnly);
    ShowControl(2672, staticOnly);
    ShowControl(2674, !staticOnly);
    ShowControl(2673, !staticOnly);
    return input::InputDialog::OnInitDialog();
}

// Covers the plot and a margin for its labels, in fractions of the last painted client size. For
// 1000 by 600 the other facing gives x from 310 to 990 and y from 0 to 300, and the full height
// panels give x from 400 to 1000 and y from 0 to 330.
fw::Rect CFaciaRatioDialog::RepaintRegion() const
{
    const double w = m_clientWidth, h = m_clientHeight;
    if (m_kind.otherFace) return {int(0.31 * w), 0, int(0.99 * w), int(0.5 * h)};
    return {int(0.4 * w), 0, int(w), int(0.55 * h)};
}

// Sets the five ratios to 1.0, which puts the curve on the left edge of the plot. For the other
// facing the near profile must follow, because the curve is drawn from it; m_otherProfile keeps
// its values. Nothing is stored until OnOK.
void CFaciaRatioDialog::OnDefault()
{
    UpdateDataQuietly();
    for (int k = 0; k < 5; ++k) {
        m_ratio[k] = 1.0;
        if (m_kind.otherFace) m_nearProfile[k] = 1.0;
    }
    UpdateData(false);
    InvalidateRect(RepaintRegion(), true);
}

// k is the depth row, 0 to 4. When the input fails its check the method leaves before touching the
// near profile or the picture, so the curve of the last accepted values stays on the screen.
void CFaciaRatioDialog::OnKillFocusRatio(int k)
{
    if (!UpdateData(true)) return;
    if (m_kind.otherFace) {
        m_nearProfile[k] = m_ratio[k];
        UpdateData(false);
    }
    InvalidateRect(RepaintRegion(), true);
}

// The Enter key also arrives here, so the method must tell a step between edits from a real
// confirmation. It validates, lets the Enter chain move the focus if it can, and goes on to store
// and close only when the OK button itself has the focus.
void CFaciaRatioDialog::OnOK()
{
    if (!UpdateData(true)) return;
    if (MoveAlongEnterChain()) return;
    if (GetFocusId() != fw::IDOK) return;
    if (!UpdateData(true)) return;
    CQzApp& app = theApp();
    // From here on the application is changed; a return further up leaves its stored values as
    // they were.
    double* field = Field();
    for (int k = 0; k < 5; ++k) field[k] = m_ratio[k];
    if (m_kind.otherFace) {
        (m_kind.analysis ? app.m_loadsNearFaceAnl : app.m_loadsNearFace) = m_nearFace;
        // Both profiles are saved, but only the near one follows the edits; the other goes back
        // with the values loaded by the constructor.
        double* near = m_kind.analysis ? app.m_otherFacingToTmaxNearLoadsAnl : app.m_otherFacingToTmaxNearLoads;
        double* other = m_kind.analysis ? app.m_otherFacingToTmaxNoLoadsAnl : app.m_otherFacingToTmaxNoLoads;
        for (int k = 0; k < 5; ++k) {
            near[k] = m_nearProfile[k];
            other[k] = m_otherProfile[k];
        }
    }
    EndDialog(fw::IDOK);
}

// A failure to start the calculator is reported as a warning and leaves the dialog and its values
// untouched.
void CFaciaRatioDialog::OnCalculator()
{
    const fw::LaunchResult result = fw::StartCalculator();
    if (!result.ok()) fw::AfxMessageBox(result.message, fw::MB_OK | fw::MB_ICONWARNING);
}

fw::Point CFaciaRatioDialog::CurvePoint(int k) const
{
    const double w = m_clientWidth, h = m_clientHeight;
    const int x0 = int(0.47 * w), y0 = int(0.1 * h);
    const double plotW = 39 * 0.01 * w, plotH = 35 * 0.01 * h;
    const double dy = plotH / 4.0;
    const double dx = plotW / (m_kind.otherFace ? 5.0 : 6.0);
    // One column stands for 0.10 on the other facing, which has five, and for 0.05 on full height
    // panels, which have six.
    const double s = m_kind.otherFace ? 10.0 * dx : 20.0 * dx;
    const double r = m_kind.otherFace ? m_nearProfile[k] : m_ratio[k];
    return {fw::ToCoord(x0 + s * (1.0 - r)), fw::ToCoord(y0 + k * dy)};
}

// Stores the client size before drawing, since CurvePoint reads it further down. The order
// matters: the yellow fill comes first, then grid lines and labels, and the curve last so that
// nothing covers it.
void CFaciaRatioDialog::OnPaint(fw::DC& dc)
{
    const fw::Size client = GetClientSize();
    m_clientWidth = client.cx;
    m_clientHeight = client.cy;
    const double w = client.cx, h = client.cy;
    const fw::Font oldFont = dc.SelectFont(dc.PointFont(80, "MS Sans Serif"));
    const fw::Pen oldPen = dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, fw::kBlack});
    const bool other = m_kind.otherFace;
    const int x0 = int(0.47 * w), y0 = int(0.1 * h);
    const double plotW = 39 * 0.01 * w, plotH = 35 * 0.01 * h;
    const double dy = plotH / 4.0;
    const double dx = plotW / (other ? 5.0 : 6.0);
    const int columns = other ? 5 : 6;
    const fw::Color yellow = fw::RGB(255, 255, 0);
    const fw::Color grey = fw::RGB(192, 192, 192);

    const fw::Rect plot{x0, y0, int(x0 + (other ? 5 * dx : plotW)), int(y0 + (other ? 4 * dy : plotH))};
    dc.FillSolidRect(plot, yellow);
    dc.MoveTo(plot.left, plot.top);
    dc.LineTo(plot.right, plot.top);
    dc.LineTo(plot.right, plot.bottom);
    dc.LineTo(plot.left, plot.bottom);
    dc.LineTo(plot.left, plot.top);

    dc.SetTextColor(fw::kBlack);
    // Opaque text paints its own background, so the colour must match what lies behind it: grey
    // for labels outside the plot, and yellow later for the one inside.
    dc.SetBkColor(grey);
    dc.SetBkMode(fw::BkMode::Opaque);
    static constexpr const char* kDepths[] = {"0.00", "0.25", "0.50", "0.75", "1.00"};
    for (int k = 0; k <= 4; ++k) {
        const int y = int(y0 + k * dy);
        // Only the inner depths get a white line and a black tick, as depths 0.00 and 1.00 lie on
        // the frame itself.
        if (k >= 1 && k <= 3) {
            dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, fw::kWhite});
            dc.MoveTo(x0, y);
            dc.LineTo(int(x0 + columns * dx), y);
            dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, fw::kBlack});
            dc.MoveTo(x0 - 5, y);
            dc.LineTo(x0 + 5, y);
        }
        dc.TextOut(x0 - 40, y - 5, kDepths[k]);
    }
    const int zx = other ? x0 - 65 : (m_kind.analysis ? x0 - 67 : x0 - 65);
    const int zy = int(y0 + 2 * dy) + (other ? 15 : (m_kind.analysis ? 11 : 13));
    dc.TextOut(zx, zy, "Z/Hd");

    const int bottom = int(y0 + 4 * dy);
    // Starts at 1 and stops before the last column because the outer two lines coincide with the
    // frame.
    for (int j = 1; j < columns; ++j) {
        const int x = int(x0 + j * dx);
        dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, fw::kWhite});
        dc.MoveTo(x, y0);
        dc.LineTo(x, bottom);
        dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, fw::kBlack});
        dc.MoveTo(x, bottom - 5);
        dc.LineTo(x, bottom + 5);
    }
    // Four labels serve six columns, so they are drawn at every second line: j = 1 stands at two
    // columns from the left, where the ratio is 0.90.
    static constexpr const char* kFullLabels[] = {"1.00", "0.90", "0.80", "0.70"};
    static constexpr const char* kOtherLabels[] = {"1.00", "0.90", "0.80", "0.70", "0.60", "0.50"};
    if (other)
        for (int j = 0; j <= 5; ++j) dc.TextOut(int(x0 + j * dx) - 10, bottom + 10, kOtherLabels[j]);
    else
        for (int j = 0; j <= 3; ++j) dc.TextOut(int(x0 + 2 * j * dx) - 10, bottom + 10, kFullLabels[j]);

    const double X = x0 + ((other && !m_kind.analysis) ? 2.7 : 3.0) * dx;
    const int d = other ? 5 : 0;
    dc.TextOut(int(X), y0 - 20, "Top of Wall");
    dc.SetBkColor(yellow);
    // The label stands where the curve's last stretch leaves it room: the
    // user's ratios may send that stretch through its usual place.
    {
        const fw::Size ext = dc.GetTextExtent("Bottom of Wall");
        const int top = bottom - 25;
        // These are the points at depths 0.75 and 1.00, the ends of the stretch that can run
        // through the label.
        const fw::Point a = CurvePoint(3), b = CurvePoint(4);
        // Where the last stretch crosses the label's band, left and right.
        auto crossAt = [&](int y) { return b.y == a.y ? double(b.x) : a.x + (b.x - a.x) * double(y - a.y) / (b.y - a.y); };
        // Evaluates the stretch at the top and bottom of the text; between these two heights it is
        // a straight line, so the two crossings bound it.
        const double c1 = crossAt(top), c2 = crossAt(top + ext.cy);
        // The stretch may lean either way, hence the min and max. The 6 pixels on each side leave
        // clearance for the 4 pixel pen.
        const double lo = std::min(c1, c2) - 6.0, hi = std::max(c1, c2) + 6.0;
        int lx = int(X) - d;
        // Moves the label only if its span overlaps the curve's. If the label covers x from 665 to
        // 745 and the curve stands at 730, the band is 724 to 736; with the plot ending at 860
        // there are 121 pixels to the right, enough for 80, so the label starts at 736.
        if (lx + ext.cx > lo && lx < hi) {
            const bool roomRight = plot.right - 3 - hi >= ext.cx;
            lx = roomRight ? fw::ToCoord(hi) : fw::ToCoord(lo) - ext.cx;
            // Keeps the text at least 3 pixels inside the left frame when it has been moved to the
            // left of the curve.
            lx = std::max(lx, plot.left + 3);
        }
        dc.TextOut(lx, top, "Bottom of Wall");
    }

    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 4, other ? fw::RGB(0, 0, 255) : fw::RGB(255, 0, 0)});
    dc.MoveTo(CurvePoint(0));
    for (int k = 1; k <= 4; ++k) dc.LineTo(CurvePoint(k));
    // Puts back the pen and font found at the start, so that the device context leaves with the
    // objects it came with.
    dc.SelectPen(oldPen);
    dc.SelectFont(oldFont);
}
