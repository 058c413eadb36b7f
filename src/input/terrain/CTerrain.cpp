/*
 * Shows the terrain section in a resizable window. OnInitDialog fixes the unit factor, OnSize only
 * asks for a repaint, and OnPaint measures the client area again and passes it with the
 * application state to DrawTerrainWindow.
 */
#include "input/terrain/CTerrain.h"

#include "framework/ui/Control.h"
#include "framework/ui/Ids.h"
#include "input/terrain/TerrainDrawing.h"
#include "messages/HelpTopics.h"
#include "state/CQzApp.h"
#include "state/TerrainProfile.h"
#include "state/Units.h"

namespace {

using enum fw::ControlKind;
const fw::ControlTemplate kControls[] = {
    {2346, Static, "IDD_TERRAIN", {19, 7, 60, 8}},
};
const fw::DialogTemplate kTemplate{143,
                                   "IDD_TERRAIN",
                                   "  TERRAIN",
                                   // Beside the program manager (which ends at 446 units), wide enough
                                   // for its caption and its drawing whole.
                                   {452, 225, 185, 151},
                                   {"Arial", 8},
                                   kControls,
                                   fw::ds::SysMenu | fw::ds::ClientEdge | fw::ds::Resizable | fw::ds::MaximizeBox};

} // namespace

using On = fw::On<CTerrain>;
const fw::EventEntry CTerrain::kEvents[] = {
    On::Paint(&CTerrain::OnPaint),
    On::Size(&CTerrain::OnSize),
    On::Help(&CTerrain::OnHelp),
};

CTerrain::CTerrain() : fw::Dialog(kTemplate, kEvents) {}

// The window goes while the object is still a CTerrain; in the base destructor virtual calls would
// no longer reach this class. IsCreated skips a window that does not exist.
CTerrain::~CTerrain()
{
    if (IsCreated()) DestroyWindow();
}

bool CTerrain::OnInitDialog()
{
    fw::Dialog::OnInitDialog();
    const CQzApp& app = theApp();
    m_imperial = app.m_unitSystem;
    // Multiplies stored lengths into the displayed unit; 1.0 leaves them unchanged for metric.
    m_lenFactor = m_imperial ? kFactorLength : 1.0;
    SetBackgroundColor(kTerrainWindowBackground);
    Invalidate();
    // Only the value 1 hides the label with the resource name.
    if (app.m_hideDialogIds == 1) GetDlgItem(2346)->ShowWindow(fw::SW_HIDE);
    return true;
}

// Enter never closes the window.
void CTerrain::OnOK() {}

// The size and datum members describe the latest paint; before the first they hold 0, 0 and 100.
void CTerrain::OnPaint(fw::DC& dc)
{
    const CQzApp& app = theApp();
    const fw::Size client = GetClientSize();
    m_clientWidth = client.cx;
    m_clientHeight = client.cy;
    m_datumOffset = TerrainDatumOffset(app.m_globalMaxVertDistMV * m_lenFactor);
    DrawTerrainWindow(dc, app, client);
}

// Every new size refits the whole drawing.
void CTerrain::OnSize(int, int) { Invalidate(true); }

void CTerrain::OnHelp() { fw::ShowHelpTopic(help::kTerrainWindow); }
