/*
 * Shows the wall drawing in a window and repaints it whole whenever something may have changed.
 * The unit system is fixed in OnInitDialog, while resizing and commands do no more than invalidate
 * the client area. OnPaint then reads the current size, has a picture built from the design state
 * and draws it, keeping the scene of that paint.
 */
#include "input/wall/CWalldef.h"

#include "input/wall/WallPicture.h"
#include "state/CQzApp.h"
#include "framework/gfx/DC.h"
#include "framework/ui/Control.h"
#include "framework/ui/Events.h"
#include "framework/ui/Ids.h"
#include "messages/HelpTopics.h"

#include <string>
#include <utility>

namespace {

using enum fw::ControlKind;
const fw::ControlTemplate kControls[] = {
    {2346, Static, "IDD_WALLDEF", {7, 135, 52, 8}},
};
const fw::DialogTemplate kTemplate{137,
                                   "IDD_WALLDEF",
                                   "WALL GEOMETRY",
                                   // Beside the program manager (which ends at 446 units), wide enough
                                   // for its caption and its drawing whole.
                                   {452, 50, 185, 150},
                                   {"Arial", 8},
                                   kControls,
                                   fw::ds::SysMenu | fw::ds::Resizable | fw::ds::MaximizeBox | fw::ds::ClientEdge};

} // namespace

using On = fw::On<CWalldef>;
const fw::EventEntry CWalldef::kEvents[] = {
    On::Paint(&CWalldef::OnPaint),
    On::Size(&CWalldef::OnSize),
    On::Help(&CWalldef::OnHelpInfo),
};

CWalldef::CWalldef(CQzApp& app) : fw::Dialog(kTemplate, kEvents), m_app(app)
{
    SetBackgroundColor(kWallGrey);
    SetTextColor(fw::kBlack);
}

bool CWalldef::OnInitDialog()
{
    fw::Dialog::OnInitDialog();
    m_shownUnitSystem = m_app.m_unitSystem;
    const WallUnitFactors f = WallUnitFactorsFor(m_shownUnitSystem);
    m_lengthFactor = f.length;
    m_pressureFactor = f.pressure;
    m_lineLoadFactor = f.lineLoad;
    m_forceFactor = f.force;
    // Only the value 1 hides the label that carries the dialog's identifier.
    if (m_app.m_hideDialogIds == 1) GetDlgItem(2346)->ShowWindow(fw::SW_HIDE);
    return true;
}

void CWalldef::DoDataExchange(fw::DataExchange& dx) { fw::Dialog::DoDataExchange(dx); }

// Enter neither closes nor changes the window.
void CWalldef::OnOK() {}

void CWalldef::SendCommand(int id)
{
    fw::Dialog::SendCommand(id);
    // The command may have closed the window, so it is repainted only while it still exists.
    if (IsCreated()) Invalidate(true);
}

// The drawing's scale follows the client size, so a strip exposed by resizing cannot be painted
// alone.
void CWalldef::OnSize(int, int) { Invalidate(true); }

void CWalldef::OnPaint(fw::DC& dc)
{
    m_clientWidth = GetClientSize().cx;
    m_clientHeight = GetClientSize().cy;
    // Uses the unit system stored at creation, not the current one, so the picture agrees with the
    // factors set in OnInitDialog.
    const WallPicture picture = MakeWallPicture(m_app, m_shownUnitSystem, m_clientWidth, m_clientHeight);
    m_scene = picture.scene;
    DrawWallPicture(dc, picture);
}

void CWalldef::OnHelpInfo()
{ fw::ShowHelpTopic(help::kWallWindow); }
