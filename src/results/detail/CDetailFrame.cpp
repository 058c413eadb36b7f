/*
 * Holds the behaviour the three detail screens share: it copies the active geometry's loads into
 * display units once at opening, then maps the wall to pixels through an origin and a scale. The
 * constructor takes the last kept view from the application state, and OnInitDialog fixes the unit
 * factors before the snapshot that needs them. Zoom, pan and toggle handlers change members and
 * request a repaint, while OnOK writes the view back. OnMouseMove runs the same transform in
 * reverse to show the cursor position in wall coordinates.
 */
#include "results/detail/CDetailFrame.h"

#include "framework/core/Format.h"
#include "framework/ui/Control.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/Events.h"
#include "framework/ui/Ids.h"
#include "notes/Notes.h"
#include "results/detail/LevelDetail.h"
#include "results/external/ExternalDrawing.h"
#include "results/tables/ResultTableGrid.h"
#include "state/CQzApp.h"
#include "state/Codes.h"
#include "state/Units.h"

#include <algorithm>
#include <cmath>

namespace detail {

namespace {
constexpr double kDeg = 0.017453292519444445;
constexpr int kResourceNameLabel = 2346;
} // namespace

DetailLoadSnapshot TakeDetailSnapshot(const CQzApp& app, const DetailFactors& f)
{
    DetailLoadSnapshot s;
    const bool simple = app.m_geometryKind == GEOMETRY_SIMPLE;
    // A simple geometry forces case 0, so a structure kind still stored in the state is ignored.
    const int kind = simple ? 0 : app.m_structureKind;
    auto shared = [&] {
        TakeSurfaceLoads(app, f.length, f.forcePerLength, f.force,
                         {s.stripPv, s.stripD, s.stripB, s.stripY, s.isoP, s.isoD, s.isoB, s.isoY, s.horizPh, s.horizLb,
                          s.horizZh, &s.pointD});
    };
    // The surcharge (dead and live), its live share and the four load flags of a kind.
    auto kindLoads = [&](double dead, double live, double livePercent, int strip, int isolated, int point,
                         int horizontal) {
        // Application values are multiplied by the display factors here and must not be converted
        // again by users of the snapshot; the live percent becomes a fraction, 25 giving 0.25.
        s.surcharge = (dead + live) * f.pressure;
        s.liveShare = livePercent / 100.0;
        s.hasStrip = strip;
        s.hasIsolated = isolated;
        s.hasPoint = point;
        s.hasHorizontal = horizontal;
    };
    switch (kind) {
    case 0:
        kindLoads(app.m_deadSurcharge, app.m_liveSurcharge, app.m_livePercent, app.m_hasStripLoad, app.m_hasIsolatedLoad,
                  app.m_hasPointLoad, app.m_hasHorizontalLoad);
        shared();
        break;
    case STRUCTURE_BRIDGE_ABUTMENT:
        // The abutment skips shared() and fills just slot 0 of the strip and horizontal arrays,
        // leaving the other slots at zero. With a nonzero m_abutFoundation the strip flag is 0
        // although stripPv[0] is still filled, so readers must test the flag and not the load
        // value.
        kindLoads(app.m_abutDeadSurcharge, app.m_abutLiveSurcharge, app.m_abutLivePercent,
                  app.m_abutFoundation != 0 ? 0 : app.m_abutHasVerticalLoad, app.m_abutHasIsolatedLoad,
                  app.m_abutHasPointLoad, app.m_abutHasHorizontalLoad);
        s.structureOffset = app.m_abutD * f.length;
        s.footingHeight = app.m_abutHPrime * f.length;
        s.abutmentSeat = app.m_abutD * f.length;
        s.stripPv[0] = (app.m_abutPvDead + app.m_abutPvLive) * f.forcePerLength;
        s.stripD[0] = app.m_abutLoadDistance * f.length;
        s.horizPh[0] = app.m_abutPh * f.forcePerLength;
        s.horizLb[0] = app.m_abutB * f.length;
        break;
    case STRUCTURE_SUPERIMPOSED:
        kindLoads(app.m_superDeadSurcharge, app.m_superLiveSurcharge, app.m_superLivePercent, app.m_superHasStripLoad,
                  app.m_superHasIsolatedLoad, app.m_superHasPointLoad, app.m_superHasHorizontalLoad);
        s.structureOffset = app.m_superOffset * f.length;
        shared();
        break;
    case STRUCTURE_TRAPEZOIDAL:
        kindLoads(app.m_trapDeadSurcharge, app.m_trapLiveSurcharge, app.m_trapLivePercent, app.m_trapHasStripLoad,
                  app.m_trapHasIsolatedLoad, app.m_trapHasPointLoad, app.m_trapHasHorizontalLoad);
        shared();
        break;
    // Any structure kind not named above takes its loads from the m_b2b fields.
    default:
        kindLoads(app.m_b2bDeadSurcharge, app.m_b2bLiveSurcharge, app.m_b2bLivePercent, app.m_b2bHasStripLoad,
                  app.m_b2bHasIsolatedLoad, app.m_b2bHasPointLoad, app.m_b2bHasHorizontalLoad);
        shared();
        break;
    }
    s.superOffset = app.m_superOffset * f.length;
    // The rise is the smaller of what the slope gains over the offset and the entered rise: an
    // offset of 2 at 45 degrees gives 2, so an entered rise of 1.5 wins. It is worked out for
    // every geometry kind.
    const double byAngle = std::tan(app.m_superBackslope2 * kDeg) * s.superOffset;
    const double byRise = app.m_superBackslopeRise2 * f.length;
    s.superRise = byAngle < byRise ? byAngle : byRise;
    s.embedmentE1 = app.m_embedmentE1 * f.length;
    return s;
}

using On = fw::On<CDetailFrame>;
const fw::EventEntry CDetailFrame::kEvents[] = {
    On::Command(2011, &CDetailFrame::OnBigger),
    On::Command(2012, &CDetailFrame::OnSmaller),
    On::Command(2013, &CDetailFrame::OnUp),
    On::Command(1321, &CDetailFrame::OnDown),
    On::Command(2010, &CDetailFrame::OnLeft),
    On::Command(2009, &CDetailFrame::OnRight),
    On::Defaults(1013, &CDetailFrame::OnDefault),
    On::Command(2364, &CDetailFrame::OnNote),
    On::CommandRange(1107, 1109, &CDetailFrame::OnToggle),
    On::CommandRange(1112, 1118, &CDetailFrame::OnToggle),
    On::MouseMove(&CDetailFrame::OnMouseMove),
};

CDetailFrame::CDetailFrame(const fw::DialogTemplate& t, DetailKind kind) : fw::Dialog(t, kEvents), m_kind(kind)
{
    results::tables::SetGreyLook(*this);
    const CQzApp& app = theApp();
    // Sliding keeps a zoom of its own, while eccentricity and Tmax share the other one; the pan is
    // common to all three. OnOK must store by the same split.
    m_zoom = kind == DetailKind::Sliding ? app.m_detailZoom : app.m_detailZoomEcIs;
    m_panY = app.m_detailPanVertical;
    m_panX = app.m_detailPanHorizontal;
}

bool CDetailFrame::OnInitDialog()
{
    const CQzApp& app = theApp();
    m_imperial = app.m_unitSystem == UNITS_IMPERIAL ? 1 : 0;
    const UnitFactors uf = UnitFactorsFor(m_imperial ? UNITS_IMPERIAL : UNITS_SI);
    m_fLength = uf.length;
    m_fPressure = uf.pressure;
    m_fForcePerLength = uf.forcePerLength;
    m_fForce = uf.force;
    m_fUnitWeight = uf.unitWeight;
    m_viewBatter = app.m_runBatter;
    m_viewBackslope = app.m_runBackslopeAngle;
    m_loads = TakeDetailSnapshot(app, {m_fLength, m_fPressure, m_fForcePerLength, m_fForce, m_fUnitWeight});
    InitScreen();
    // The Tmax screen has neither the load toggles nor the radios, hence the same test here, in
    // DoDataExchange and in OnToggle.
    if (m_kind != DetailKind::Tmax) {
        EnableControl(1109, m_loads.hasPoint == 1);
        for (int id : {1118, 1117}) EnableControl(id, m_loads.hasHorizontal == 1);
        for (int id : {1115, 1113, 1114}) EnableControl(id, m_loads.hasIsolated == 1);
        for (int id : {1107, 1108, 1112}) EnableControl(id, m_loads.hasStrip == 1);
        // Opened from the results, the condition is fixed by m_condition, which SeismicShown
        // reads, so the static/seismic choice is hidden and not merely disabled.
        if (m_source == "RESULTS") {
            ShowControl(1528, false);
            ShowControl(1529, false);
        } else if (app.m_seismicNotApplicable == 1) {
            EnableControl(1528, false);
            EnableControl(1529, false);
        }
    }
    results::tables::HideDialogIdIfAsked(*this, app, kResourceNameLabel);
    return fw::Dialog::OnInitDialog();
}

void CDetailFrame::ShowCombination(bool show, const LevelDetailSet& d)
{
    for (int id : {2660, 2661, 2662, 2799}) ShowControl(id, show);
    if (!show) {
        m_ftText = m_paeText = m_pirText = "";
        return;
    }
    const char* unit = m_imperial ? " lb/ft" : " kN/m";
    m_ftText = "Ft = " + fw::Format("%.2f", d.comboFt * m_fForcePerLength) + unit;
    m_paeText = "Pae = " + fw::Format("%.2f", d.comboPae * m_fForcePerLength) + unit;
    m_pirText = "Pir = " + fw::Format("%.2f", d.comboPir * m_fForcePerLength) + unit;
}

void CDetailFrame::DoDataExchange(fw::DataExchange& dx)
{
    if (m_kind != DetailKind::Tmax) {
        for (int i = 0; i < kToggleCount; ++i) fw::DDX_Check(dx, kToggleIds[i], m_toggles[i]);
        fw::DDX_Radio(dx, 1528, m_staticSeismic);
    }
    fw::DDX_Text(dx, 2334, m_xText);
    fw::DDX_Text(dx, 2335, m_yText);
}

void CDetailFrame::OnOK()
{
    // A failed read of the controls leaves the dialog open and the kept view unchanged.
    if (!UpdateData(true)) return;
    CQzApp& app = theApp();
    if (m_kind == DetailKind::Sliding) app.m_detailZoom = m_zoom;
    else app.m_detailZoomEcIs = m_zoom;
    app.m_detailPanVertical = m_panY;
    app.m_detailPanHorizontal = m_panX;
    EndDialog(fw::IDOK);
}

void CDetailFrame::ViewChanged()
{
    // This overwrites the controls with the members, so a user's choice must already have been
    // read into them, as OnToggle and OnMouseMove do.
    UpdateData(false);
    Invalidate(true);
}

// Zoom and pan have no bounds.
void CDetailFrame::OnBigger()
{
    // Steps compound, three presses giving 1.331. The origin does not depend on the zoom, so the
    // drawing grows about a point that stays put on the screen.
    m_zoom *= 1.1;
    ViewChanged();
}
void CDetailFrame::OnSmaller()
{
    m_zoom /= 1.1;
    ViewChanged();
}
// Pixel y grows downwards, so moving up is negative; a step is 20 pixels at any zoom.
void CDetailFrame::OnUp() { Pan(0, -20); }
void CDetailFrame::OnDown() { Pan(0, 20); }
void CDetailFrame::OnLeft() { Pan(-20, 0); }
void CDetailFrame::OnRight() { Pan(20, 0); }
void CDetailFrame::Pan(int dx, int dy)
{
    m_panX += dx;
    m_panY += dy;
    ViewChanged();
}
void CDetailFrame::OnDefault()
{
    m_zoom = 1.0;
    m_panY = m_panX = 0;
    ViewChanged();
}

void CDetailFrame::OnToggle(int id)
{
    // The command ranges also cover 1116, which is no toggle, so the id is checked against the
    // table first.
    bool known = false;
    for (int t : kToggleIds) known = known || t == id;
    if (!known || m_kind == DetailKind::Tmax) return;
    if (!UpdateData(true)) return;
    InvalidateFraction(0.0, 0.0, 1.0, 0.75);
}

void CDetailFrame::OnNote()
{
    CDislayForces note;
    note.SetParent(this);
    note.DoModal();
}

int CDetailFrame::TopBandBottom() const
{
    // The band ends above the drawing's middle; the radios, the read-out and
    // the table below the drawing start far lower in every detail template.
    constexpr int kBandEnd = 80; // dialog units
    int bottom = 0;
    // The band is chosen in dialog units but measured in pixels. Hidden controls do not count, so
    // hiding the seismic combination can raise the limit; with nothing visible in the band the
    // result is 0.
    for (const auto& c : Controls())
        if (c->IsWindowVisible() && c->DialogRect().y < kBandEnd)
            bottom = std::max(bottom, MapDialogRect(c->DialogRect()).bottom);
    return bottom;
}

void CDetailFrame::ShowControl(int id, bool show)
{
    // An id that the screen's template lacks is passed over.
    if (fw::Control* c = GetDlgItem(id)) c->ShowWindow(show ? fw::SW_SHOW : fw::SW_HIDE);
}

void CDetailFrame::EnableControl(int id, bool enable)
{
    if (fw::Control* c = GetDlgItem(id)) c->EnableWindow(enable);
}

void CDetailFrame::InvalidateFraction(double left, double top, double right, double bottom)
{
    const double W = m_clientWidth, H = m_clientHeight;
    InvalidateRect(fw::Rect{static_cast<int>(left * W), static_cast<int>(top * H), static_cast<int>(right * W),
                            static_cast<int>(bottom * H)},
                   true);
}

double CDetailFrame::OriginX() const { return 0.2 * m_clientWidth + m_panX; }

double CDetailFrame::OriginY() const
{
    // In an 800 by 600 client without pan the origin is at (160, 390), or (160, 330) for
    // eccentricity.
    return (m_kind == DetailKind::Eccentricity ? 0.55 : 0.65) * m_clientHeight + m_panY;
}

// The scale divides by the mass height and length or the design height:
// where these are not positive there is no scale and nothing is drawn to it.
double CDetailFrame::Scale(bool metres) const
{
    const CQzApp& app = theApp();
    if (m_kind == DetailKind::Tmax) {
        // m_viewWallHeight is in display units and m_embedment in metres, so one of them is
        // converted before they are added.
        const double Hd = metres ? m_viewWallHeight / m_fLength + app.m_embedment : m_viewWallHeight + app.m_embedment * m_fLength;
        return Hd > 0.0 ? m_zoom * 0.2 * m_clientHeight / Hd : 0.0;
    }
    const double L = MassLengthMetres() * (metres ? 1.0 : m_fLength);
    const double H = metres ? m_massHeight / m_fLength : m_massHeight;
    // Written as negated comparisons so that NaN is turned away too. The base MassLengthMetres
    // returns 0, so a screen that does not override it ends here.
    if (!(L > 0.0) || !(H > 0.0)) return 0.0;
    // A long mass is fitted to half the client width, any other to a quarter of its height. With
    // no batter in an 800 by 600 client, L = 9 and H = 6 give 1.5 and 400 / 9 = 44.4 pixels per
    // unit; L = 6 gives 1.0 and 150 / 6 = 25. The ratio has no unit, so metres and display units
    // take the same branch.
    if (L / (std::cos(m_viewBatter * kDeg) * H) > 1.2) return m_zoom * 0.5 * m_clientWidth / L;
    return m_zoom * 0.25 * m_clientHeight / H;
}

void CDetailFrame::OnMouseMove(unsigned, fw::Point p)
{
    // Read first, because the UpdateData(false) below writes all exchanged members back and would
    // otherwise undo a radio or toggle just changed.
    if (!UpdateData(true)) return;
    const double s = Scale(true);
    const bool inside = p.x > 0 && p.x < m_clientWidth && p.y > 0 && p.y < m_clientHeight;
    if (!inside || !(s > 0.0)) {
        m_xText = "X = N/A";
        m_yText = "Y = N/A";
    } else {
        const char* unit = m_imperial ? " ft." : " m.";
        auto shown = [](double v) { return std::fabs(v) < 0.005 ? 0.0 : v; }; // the origin reads 0.00
        // Dividing by pixels per metre gives metres, then the length factor gives display units.
        // With the origin at (160, 390) and 25 pixels per metre, the point (260, 340) reads X =
        // 4.00 and Y = 2.00 in metres; y is subtracted from the origin because heights count
        // upwards.
        m_xText = "X = " + fw::Format("%.2f", shown((p.x - OriginX()) / s * m_fLength)) + unit;
        m_yText = "Y = " + fw::Format("%.2f", shown((OriginY() - p.y) / s * m_fLength)) + unit;
    }
    UpdateData(false);
}

} // namespace detail
