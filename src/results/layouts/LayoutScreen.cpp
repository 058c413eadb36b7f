/*
 * Holds the behaviour common to the two layout screens. ReadLayout turns the design state into
 * display factors, scaled elevations and pending note flags; OnPaint draws from m_draw and
 * collects the notes to raise, and the mouse read-out works on the same m_draw. The button
 * handlers open other dialogs by name or as local modal notes. The search flag is kept in
 * m_globalSearchDone and handed to the application state in OnCancel, while the outcome of a
 * search goes to the derived screen through OnSearchOutcome.
 */
#include "results/layouts/LayoutScreen.h"

#include "results/layouts/LayoutCommands.h"
#include "state/CQzApp.h"
#include "state/Codes.h"
#include "state/Units.h"
#include "framework/ui/Control.h"
#include "framework/ui/Events.h"
#include "framework/ui/Ids.h"
#include "messages/CPolicing.h"
#include "notes/NotesExternal.h"
#include "notes/NotesResults.h"
#include "notes/NotesWarnings.h"

#include <algorithm>
#include <cmath>

namespace layouts {

namespace {
// Degrees to radians, pi / 180.
constexpr double kDeg = 0.017453292519444445;
} // namespace

using On = fw::On<LayoutScreen>;
const fw::EventEntry LayoutScreen::kEvents[] = {
    On::Paint(&LayoutScreen::OnPaint),
    On::MouseMove(&LayoutScreen::OnMouseMove),
    On::Command(1623, &LayoutScreen::OnBears),
    On::Command(1617, &LayoutScreen::OnSlids),
    On::Command(1622, &LayoutScreen::OnEccents),
    On::Command(1679, &LayoutScreen::OnSoil),
    On::Command(1681, &LayoutScreen::OnLoadFactors),
    On::Command(2391, &LayoutScreen::OnCdrNote),
    On::Command(1562, &LayoutScreen::OnCompound),
    On::Command(1990, &LayoutScreen::OnCompoundResults),
    On::Command(2025, &LayoutScreen::OnDeviationEoverL),
    On::Command(2026, &LayoutScreen::OnDeviationWtw),
    On::Command(2224, &LayoutScreen::OnLiveLoad),
    On::Command(2305, &LayoutScreen::OnCallPaint),
    On::Command(2306, &LayoutScreen::OnCallDxf),
    On::Command(2345, &LayoutScreen::OnExportPelro),
};

LayoutScreen::LayoutScreen(const fw::DialogTemplate& t, Screen screen) : fw::Dialog(t, kEvents)
{
    m_draw.screen = screen;
    // Black text on grey for the dialog and its statics.
    SetBackgroundColor(fw::RGB(192, 192, 192));
    SetTextColor(fw::kBlack);
}

// The flag is written before the base class handles the cancel. It overwrites m_globalRunDone in
// either case: if m_globalSearchDone is still 0, the state gets 0.
void LayoutScreen::OnCancel()
{
    theApp().m_globalRunDone = m_globalSearchDone;
    fw::Dialog::OnCancel();
}

void LayoutScreen::ReadLayout()
{
    const CQzApp& app = theApp();
    m_draw.units = app.m_unitSystem;
    const UnitFactors u = UnitFactorsFor(app.m_unitSystem);
    m_fLength = u.length;
    m_fStress = u.pressure;
    m_fLineLoad = u.forcePerLength;
    m_fForce = u.force;
    m_fUnitWeight = u.unitWeight;
    m_fMm = u.smallLength;
    m_fMpa = u.steelStrength;
    m_fArea = u.area;
    m_draw.fLength = m_fLength;

    const double offset = app.m_superOffset * m_fLength;
    // The backslope climbs at its angle until it reaches its full height, so the smaller of the
    // two is drawn: an offset of 4 at 45 degrees gives 4, and with a full rise of 3 the result is
    // 3.
    const double alongSlope = std::tan(app.m_superBackslope2 * kDeg) * offset;
    const double rise = app.m_superBackslopeRise2 * m_fLength;
    m_draw.drawSuperRise = alongSlope < rise ? alongSlope : rise;

    // The count is held to 0..100, the range of the loop below. Entries from n on are set to 0, so
    // that no elevation of an earlier read remains.
    const int n = std::clamp(app.m_layoutLayerCount, 0, 100);
    m_draw.layerCount = n;
    for (int i = 0; i < 100; ++i) m_draw.layerElevation[i] = i < n ? app.m_layoutElevation[i] * m_fLength : 0.0;

    m_maxLength = 0.0;
    // Stays in the unit of the state, unlike the elevations above; OnExportPelro passes m_fLength
    // beside it.
    for (int i = 0; i < n; ++i) m_maxLength = std::max(m_maxLength, app.m_layoutLength[i]);
    const double hs = app.m_frontSlopeHs;
    // The horizontal extent is the height times the slope ratio: hs = 4 at 3H:2V gives 1.5 * 4 =
    // 6. For other kinds the height is 0 but the extent is 1.
    switch (app.m_frontSlopeKind) {
    case FRONT_SLOPE_2H_1V: m_frontSlopeH = hs; m_frontSlopeExtent = 2.0 * hs; break;
    case FRONT_SLOPE_3H_1V: m_frontSlopeH = hs; m_frontSlopeExtent = 3.0 * hs; break;
    case FRONT_SLOPE_3H_2V: m_frontSlopeH = hs; m_frontSlopeExtent = 1.5 * hs; break;
    default: m_frontSlopeH = 0.0; m_frontSlopeExtent = 1.0; break;
    }

    m_draw.isolatedNotePending = LoadNoteDue(app.m_levelIsolatedLoadNotIncluded, n) ? 1 : 0;
    m_draw.stripNotePending = LoadNoteDue(app.m_levelStripLoadNotIncluded, n) ? 1 : 0;
    m_draw.pointNotePending = LoadNoteDue(app.m_levelPointLoadNotIncluded, n) ? 1 : 0;
}

// m_ncmaActive decides before the design method is looked at: 1 gives the NCMA text, and another
// non-zero value gives the dots even when the method is one of those listed.
std::string LayoutScreen::MethodSuffix()
{
    const CQzApp& app = theApp();
    if (app.m_ncmaActive == 1) return " -- NCMA Procedure";
    if (app.m_ncmaActive != 0) return " -- .....";
    switch (app.m_designMethod) {
    case METHOD_AASHTO_98: return " -- AASHTO 98 / Demo 82  (ASD)";
    case METHOD_AASHTO_2002: return " -- AASHTO 2002 (ASD)";
    case METHOD_AASHTO_2007: return " -- AASHTO 2007-2010 (LRFD)";
    case METHOD_FHWA_NHI_10_024: return " -- NHI-10-024 Procedure";
    case METHOD_AASHTO_2017: return " -- AASHTO 2017-2020";
    case METHOD_STIFFNESS_2020: return " -- Stiffness Method 2020";
    default: return " -- .....";
    }
}

// Looks only at the loads of the geometry in use. For a complex geometry these are the fields of
// the chosen structure kind, with the b2b fields for a kind not named in the switch. Amounts up to
// 0.001 count as no load.
bool LayoutScreen::WallCarriesLiveLoad()
{
    const CQzApp& app = theApp();
    auto stripLive = [&](int hasStrip) {
        if (hasStrip != 1) return false;
        // One of the three live parts above the limit is enough: 0, 0, 5 gives true. They are not
        // summed, so a negative entry cannot cancel a positive one.
        for (int k = 0; k < 3; ++k)
            if (app.m_stripPvLive[k] > 0.001) return true;
        return false;
    };
    if (app.m_geometryKind != GEOMETRY_COMPLEX) return app.m_liveSurcharge > 0.001 || stripLive(app.m_hasStripLoad);
    switch (app.m_structureKind) {
    case STRUCTURE_BRIDGE_ABUTMENT:
        // The vertical live load of the abutment counts only while its flag is 1, so an amount
        // left in m_abutPvLive with the flag off has no effect.
        return app.m_abutLiveSurcharge > 0.001 || (app.m_abutHasVerticalLoad == 1 && app.m_abutPvLive > 0.001);
    case STRUCTURE_SUPERIMPOSED: return app.m_superLiveSurcharge > 0.001 || stripLive(app.m_superHasStripLoad);
    case STRUCTURE_TRAPEZOIDAL: return app.m_trapLiveSurcharge > 0.001 || stripLive(app.m_trapHasStripLoad);
    default: return app.m_b2bLiveSurcharge > 0.001 || stripLive(app.m_b2bHasStripLoad);
    }
}

void LayoutScreen::ShowControl(int id, bool show)
{
    // An id that GetDlgItem does not find is passed over, so a caller need not know whether the
    // screen has the control.
    if (fw::Control* c = GetDlgItem(id)) c->ShowWindow(show ? fw::SW_SHOW : fw::SW_HIDE);
}

void LayoutScreen::EnableControl(int id, bool enable)
{
    if (fw::Control* c = GetDlgItem(id)) c->EnableWindow(enable);
}

void LayoutScreen::SetSearchDone(bool done) { m_globalSearchDone = done ? 1 : 0; }

// The edges are fractions of the client size held in m_draw and are cut to whole pixels: left =
// 0.25 of a width of 800 is pixel 200.
void LayoutScreen::InvalidateFraction(double left, double top, double right, double bottom)
{
    const double W = m_draw.clientWidth, H = m_draw.clientHeight;
    InvalidateRect(fw::Rect{static_cast<int>(left * W), static_cast<int>(top * H), static_cast<int>(right * W),
                            static_cast<int>(bottom * H)},
                   true);
}

void LayoutScreen::OnPaint(fw::DC& dc)
{
    const fw::Size size = GetClientSize();
    // The callback below takes its own copy of this list, because the local vector is gone once
    // OnPaint has returned.
    std::vector<LayoutNote> notes = DrawLayout(dc, theApp(), m_draw, size.cx, size.cy);
    // The flags are already cleared, so a repaint under an open note does
    // not raise it again.
    if (!notes.empty()) PostAfterPaint([this, notes] { ShowNotes(notes); });
}

void LayoutScreen::ShowNotes(const std::vector<LayoutNote>& notes)
{
    for (LayoutNote note : notes) {
        switch (note) {
        case LayoutNote::Pullout: {
            CWarningPullout d;
            d.SetParent(this);
            d.DoModal();
            break;
        }
        case LayoutNote::AnalysisWedge: {
            CWtWAnalysisWedge d;
            d.SetParent(this);
            d.DoModal();
            break;
        }
        case LayoutNote::AnalysisEoL: {
            CWarningAnalysisEoL d;
            d.SetParent(this);
            d.DoModal();
            break;
        }
        case LayoutNote::LoadIsolated: {
            CLoadNotIncludedIsolat d;
            d.SetParent(this);
            d.DoModal();
            break;
        }
        case LayoutNote::LoadPoint: {
            CLoadNotIncludedPoint d;
            d.SetParent(this);
            d.DoModal();
            break;
        }
        case LayoutNote::LoadStrip: {
            CLoadNotIncludedStrip d;
            d.SetParent(this);
            d.DoModal();
            break;
        }
        case LayoutNote::Note127: {
            CPolicing msg(this);
            msg.SetNote127();
            msg.DoModal();
            break;
        }
        }
    }
}

void LayoutScreen::OnMouseMove(unsigned, fw::Point point)
{
    const Readout r = LayoutReadout(theApp(), m_draw, point.x, point.y);
    m_xText = r.x;
    m_yText = r.y;
    SetDlgItemText(2334, m_xText);
    SetDlgItemText(m_yReadoutId, m_yText);
}

void LayoutScreen::OnBears() { OpenByName("CBearingSynergy", this); }
void LayoutScreen::OnSlids() { OpenByName("CDirectSlidSynergy", this); }
void LayoutScreen::OnEccents() { OpenByName("CEccentricSynergy", this); }

void LayoutScreen::OnSoil()
{
    const int method = theApp().m_designMethod;
    OpenByName(method == METHOD_AASHTO_2017 || method == METHOD_STIFFNESS_2020 ? "CSoilLoadDisplay_2020" : "CSoilLoadDisplay",
               this);
}

void LayoutScreen::OnLoadFactors()
{
    OpenByName(theApp().m_designMethod == METHOD_STIFFNESS_2020 ? "CLRFD_Data_Stiff" : "CLRFD_Data", this);
}

void LayoutScreen::OnCdrNote()
{
    CLRFD_RoLNote note;
    note.SetParent(this);
    note.DoModal();
}

void LayoutScreen::OnCompoundResults()
{
    OpenByName(theApp().m_globalDeepSeatedOnly != 0 ? "CGlobalResultsDeep" : "CGlobalResults", this);
}

void LayoutScreen::OnDeviationEoverL()
{
    CDeviationEoverL note;
    note.SetParent(this);
    note.DoModal();
}

void LayoutScreen::OnDeviationWtw()
{
    CDeviationWTW note;
    note.SetParent(this);
    note.DoModal();
}

void LayoutScreen::OnLiveLoad()
{
    CNoteLiveLoad note;
    note.SetParent(this);
    note.DoModal();
}

void LayoutScreen::OnCallPaint()
{
    // The drawing kind is 0 for the analysis screen and 1 otherwise; the DXF and Pelro commands
    // use the same coding.
    OpenByName("CALL_PAINT", this, {{"m_drawingKind", m_draw.screen == Screen::Analysis ? 0 : 1}});
}

void LayoutScreen::OnCallDxf()
{
    OpenByName("CCreateDXFfile", this, {{"m_drawingKind", m_draw.screen == Screen::Analysis ? 0 : 1}});
}

void LayoutScreen::OnExportPelro()
{
    OpenByName("Export to Pelro", this,
               {{"m_drawingKind", m_draw.screen == Screen::Analysis ? 0 : 1},
                {"m_maxLength", m_maxLength},
                {"m_frontSlopeH", m_frontSlopeH},
                {"m_frontSlopeExtent", m_frontSlopeExtent},
                {"m_fLength", m_fLength}});
}

// The outcome Ended returns without a call to OnSearchOutcome, so the derived screen is not told
// of it. Completed is passed on as 1 and what remains as 0.
void LayoutScreen::OnCompound()
{
    const GlobalSearchOutcome outcome = StartGlobalSearch(theApp(), this);
    if (outcome == GlobalSearchOutcome::Ended) return;
    OnSearchOutcome(outcome == GlobalSearchOutcome::Completed ? 1 : 0);
}

} // namespace layouts
