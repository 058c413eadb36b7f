/*
 * Runs the shared behaviour of a bearing screen: painting, cursor read-out, button handling and
 * the choice of limits by design method. A derived class supplies Forces() and Style(); painting
 * hands both, with the inputs in m_in, to DrawFreeBody, and the read-out uses the same length and
 * inputs. The screen is itself the FreeBodyView, so view, resultants flag and note flags live in
 * one object. Control texts pass through m_text, which DoDataExchange moves to and from the
 * dialog.
 */
#include "results/bearing/BearingScreen.h"

#include "framework/gfx/DC.h"
#include "framework/ui/Control.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/DialogRegistry.h"
#include "framework/ui/Events.h"
#include "framework/ui/Ids.h"
#include "notes/Notes.h"
#include "state/CQzApp.h"
#include "state/Codes.h"

namespace bearing {

using On = fw::On<BearingScreen>;
const fw::EventEntry BearingScreen::kEvents[] = {
    On::Paint(&BearingScreen::OnPaint),
    On::MouseMove(&BearingScreen::OnMouseMove),
    On::Command(2095, &BearingScreen::OnResultants),
    On::Command(2470, &BearingScreen::OnUnfactored),
};

BearingScreen::BearingScreen(const fw::DialogTemplate& t, const ResultFrameInfo& info, double drawingLeft)
    : CResultFrame(t, info), m_drawingLeft(drawingLeft)
{
    AddEvents(kEvents);
}

void BearingScreen::DoDataExchange(fw::DataExchange& dx)
{
    // Ids without a control on the dialog are skipped, so m_text may hold texts that only one of
    // the screens displays.
    for (auto& [id, text] : m_text)
        if (GetDlgItem(id)) fw::DDX_Text(dx, id, text);
    if (GetDlgItem(1528)) fw::DDX_Radio(dx, 1528, m_view);
}

void BearingScreen::ShowControl(int id, bool show)
{
    if (fw::Control* c = GetDlgItem(id)) c->ShowWindow(show ? fw::SW_SHOW : fw::SW_HIDE);
}

void BearingScreen::EnableControl(int id, bool enable)
{
    if (fw::Control* c = GetDlgItem(id)) c->EnableWindow(enable);
}

void BearingScreen::InvalidateFraction(double left, double top, double right, double bottom)
{
    // Fractions are of the stored client size: with 1000 × 800 pixels, (0.4, 0, 1, 0.7) gives the
    // rectangle 400, 0, 1000, 560.
    const double W = m_clientWidth, H = m_clientHeight;
    InvalidateRect(fw::Rect{static_cast<int>(left * W), static_cast<int>(top * H), static_cast<int>(right * W),
                            static_cast<int>(bottom * H)},
                   true);
}

std::string BearingScreen::StressUnit() const
{
    if (m_units == 0) return "[kPa]";
    return theApp().m_unitLabelVariant == UNIT_LABELS_ASIAN_PACIFIC ? "[lb/ft^2]" : "[lb/ft ²]";
}

bool BearingScreen::CdrMethod() const
{
    // A range test on the method codes: a code inserted between these two bounds counts as a CDR
    // method too.
    const int m = theApp().m_designMethod;
    return m >= METHOD_AASHTO_2007 && m <= METHOD_STIFFNESS_2020;
}

bool BearingScreen::Method56() const
{
    const int m = theApp().m_designMethod;
    return m == METHOD_AASHTO_2017 || m == METHOD_STIFFNESS_2020;
}

// Copies the criteria into members, so it must run again after the design method or its limits
// change; EoverLLimit reads the app on each call instead.
void BearingScreen::TakeCriteria()
{
    const CQzApp& app = theApp();
    if (CdrMethod()) {
        m_minFs = app.m_cdrBearing;
        m_seismicPercent = 100.0;
    } else {
        m_minFs = app.m_fsBearing;
        m_seismicPercent = app.m_seismicFsBearingPercent;
    }
}

double BearingScreen::EoverLLimit(int view) const
{
    const CQzApp& app = theApp();
    // The seismic limit does not depend on the foundation material; only the static one
    // distinguishes rock from soil.
    if (view == 1) return CdrMethod() ? app.m_seismicEoLBearingLrfd : app.m_seismicEoLBearing;
    if (CdrMethod()) return app.m_foundationMaterialLrfd == FOUNDATION_ROCK ? app.m_eLLimitRockLrfd : app.m_eLLimitSoilLrfd;
    return app.m_foundationMaterial == FOUNDATION_ROCK ? app.m_eLLimitRock : app.m_eLLimitSoil;
}

void BearingScreen::OnPaint(fw::DC& dc)
{
    const fw::Size size = GetClientSize();
    const FreeBodyNotes notes = DrawFreeBody(dc, theApp(), m_in, Forces(), Style(), *this, size.cx, size.cy);
    // The flags are set already, so a repaint under an open note does not raise it again.
    if (notes.surcharge)
        PostAfterPaint([this] {
            // Modal notes wait until the paint is over, since DoModal runs its own message loop.
            // The lambda holds a plain this, so the screen must still exist when it runs.
            CDesignBcSurcharge note;
            note.SetParent(this);
            note.DoModal();
        });
    if (notes.pointLoad)
        PostAfterPaint([this] {
            CDesignBcPointLoad note;
            note.SetParent(this);
            note.DoModal();
        });
}

void BearingScreen::OnMouseMove(unsigned, fw::Point point)
{
    // Reads the controls first, so that writing everything back below changes just the two
    // read-out texts and keeps the current radio choice.
    if (!UpdateData(true)) return;
    ReadOut(theApp(), m_in, Forces().length, m_clientWidth, m_clientHeight, point.x, point.y, m_text[2334], m_text[2335]);
    UpdateData(false);
}

void BearingScreen::OnResultants()
{
    m_showResultants = m_showResultants == 0 ? 1 : 0;
    InvalidateFraction(m_drawingLeft, 0.0, 1.0, 0.7);
    if (m_showResultants == 1 && m_forcesNoteShown == 0) {
        // Set before DoModal, so pressing the button again never brings the note back.
        m_forcesNoteShown = 1;
        CDislayForces note;
        note.SetParent(this);
        note.DoModal();
    }
    UpdateData(true);
}

void BearingScreen::OnUnfactored()
{
    fw::DialogArgs args;
    args.Set("m_view", m_view);
    OpenByName("CUnfactoredBearing", args);
}

} // namespace bearing
