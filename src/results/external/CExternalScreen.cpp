/*
 * Runs the common life of the external stability screens: take the drawing values, paint, follow
 * the pointer and open details. Derived classes supply lengths, charts and conditions through
 * virtual methods called from InitScreen, Picture and OnPaint. Dialogs are posted until after the
 * paint, and flags in the object stop repeated paints from opening them again.
 */
#include "results/external/CExternalScreen.h"

#include "framework/core/Format.h"
#include "framework/gfx/DC.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/DialogRegistry.h"
#include "notes/NotesExternal.h"
#include "state/CQzApp.h"

using On = fw::On<CExternalScreen>;
const fw::EventEntry CExternalScreen::kEvents[] = {
    On::Paint(&CExternalScreen::OnPaint),
    On::MouseMove(&CExternalScreen::OnMouseMove),
};

CExternalScreen::CExternalScreen(const fw::DialogTemplate& t, const ResultFrameInfo& info, ExternalScreenKind kind)
    : CResultFrame(t, info), m_kind(kind)
{
    AddEvents(kEvents);
}

void CExternalScreen::DoDataExchange(fw::DataExchange& dx)
{
    fw::DDX_Text(dx, 2334, m_xReadout);
    fw::DDX_Text(dx, 2335, m_yReadout);
}

void CExternalScreen::InitScreen()
{
    // Must precede InitExternal, whose overrides read m_drawing.
    m_drawing = TakeDrawingValues(theApp(), m_factorLength, m_factorStress, m_factorForcePerLength, m_factorForce);
    InitExternal();
}

WallPicture CExternalScreen::Picture()
{
    // The lengths go into a member, so they outlive this call; the next call overwrites them.
    LevelLengths(m_lengths);
    WallPicture p;
    p.screen = m_kind;
    p.width = m_clientWidth;
    p.height = m_clientHeight;
    p.baseLength = BaseLength();
    p.levelLengths = m_lengths;
    p.selectedLevel = m_selectedLevel;
    p.lengthView = m_lengthView;
    return p;
}

void CExternalScreen::OnPaint(fw::DC& dc)
{
    // Fetches the current radio choice into m_lengthView before the picture is built.
    UpdateData(true);
    const fw::Rect client = GetClientRect();
    m_clientWidth = client.Width();
    m_clientHeight = client.Height();
    const CQzApp& app = theApp();
    WallPicture p = Picture();
    if (m_kind == ExternalScreenKind::DirectSliding) {
        p.staticLengths = app.m_reqLengthSlidingStatic;
        p.seismicLengths = app.m_reqLengthSlidingSeismic;
    } else if (m_kind == ExternalScreenKind::Eccentricity) {
        p.staticLengths = app.m_reqLengthEccStatic;
        p.seismicLengths = app.m_reqLengthEccSeismic;
    }
    DrawDesignTitle(dc, m_drawing, p);
    DrawWallAndLoads(dc, m_drawing, p);
    OpenChosenDetail();
    if (m_drawing.m_drawLoadFlags[2] == 1 && m_pointLoadNoteShown == 0 && PointLoadNoteDue()) {
        // Shown once per opening, after the paint: a modal note cannot open inside it.
        m_pointLoadNoteShown = 1;
        PostAfterPaint([] {
            CDesignDsPointLoad note;
            note.DoModal();
        });
    }
    DrawChart(dc);
    DrawWater(dc, m_drawing, p);
}

void CExternalScreen::OnMouseMove(unsigned, fw::Point point)
{
    // Reading the controls first keeps the write-back below from overwriting them with old member
    // values.
    if (!UpdateData(true)) return;
    auto [x, y] = PointerReadout(m_kind, m_drawing, m_clientWidth, m_clientHeight, point.x, point.y);
    m_xReadout = std::move(x);
    m_yReadout = std::move(y);
    UpdateData(false);
}

void CExternalScreen::QueueDetail(const char* className, double massLength, int condition, const char* source)
{
    const int level = m_selectedLevel;
    const int n = m_drawing.m_layerCount;
    fw::DialogArgs args;
    // The height is measured above the chosen level: embedment 0.5 and wall 6.0 give 6.5 for the
    // interface, and 5.0 for a layer at elevation 1.5.
    double massHeight = m_drawing.embedment * m_factorLength + m_drawing.m_drawHeight;
    if (level >= 0 && level < n) massHeight -= m_drawing.m_layerElevation[level];
    args.Set("m_layer", level);
    args.Set("m_massHeight", massHeight);
    args.Set("m_massLength", massLength);
    args.Set("m_condition", condition);
    args.Set("m_viewWallHeight", m_drawing.m_drawHeight);
    args.SetText("m_source", source);
    args.SetText("m_layerText", fw::Format("%d", level + 1));
    // Set before posting, so a repaint in between queues nothing.
    m_detailShown = 1;
    // Owns a copy of the name, because the posted call runs after this method returns.
    const std::string name = className;
    PostAfterPaint([this, name, args]() mutable {
        OpenByName(name, args);
        // Matches no level, so nothing reopens until the next grid click.
        m_selectedLevel = -2;
    });
}
