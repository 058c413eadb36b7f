#include "global/input/GlobalGridDialog.h"

#include "global/input/GlobalSketches.h"

#include "framework/core/Rounding.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/Events.h"
#include "framework/ui/Ids.h"
#include "input/common/InputHooks.h"
#include "messages/CPolicing.h"
#include "state/CQzApp.h"

#include <array>

using On = fw::On<GlobalGridDialog>;
const fw::EventEntry GlobalGridDialog::kEvents[] = {
    On::Command(kDefault, &GlobalGridDialog::OnDefault),
    On::Command(kTruncate, &GlobalGridDialog::OnTruncate),
    On::DrawItem(kPicture, &GlobalGridDialog::OnDrawPicture),
    On::Help(&GlobalGridDialog::OnHelpInfo),
};

GlobalGridDialog::GlobalGridDialog(const fw::DialogTemplate& t, std::span<const fw::EventEntry> events,
                                   fw::Window* parent, bool deep)
    : input::InputDialog(t, events, parent), m_deep(deep)
{
    AddEvents(kEvents);
}

bool GlobalGridDialog::OnInitDialog()
{
    m_unit = UnitLabel(input::Quantity::Length);
    Load();
    return input::InputDialog::OnInitDialog();
}

void GlobalGridDialog::DoDataExchange(fw::DataExchange& dx)
{
    input::InputDialog::DoDataExchange(dx);
    fw::DDX_Text(dx, kX1, m_x1);
    fw::DDX_Text(dx, kY1, m_y1);
    fw::DDX_Text(dx, kX2, m_x2);
    fw::DDX_Text(dx, kY2, m_y2);
    fw::DDX_Text(dx, kNx, m_nx);
    fw::DDX_Text(dx, kNy, m_ny);
    for (int id : {1597, 1598, 1599, 1603}) fw::DDX_Text(dx, id, m_unit);
}

void GlobalGridDialog::OnOK()
{
    if (!UpdateData(true)) return;
    if (MoveAlongEnterChain()) return;
    if (GetFocusId() != fw::IDOK) return;
    const double height = theApp().m_runHeight * LengthFactor();
    // Equal corners and Y1 at the height of the wall pass: a grid of one
    // line or one point is valid.
    const std::array<input::OkCheck, 4> checks{{
        {[this] { return m_x2 < m_x1; }, [](CPolicing& p) { p.SetError1201(); }},
        {[this] { return m_y2 < m_y1; }, [](CPolicing& p) { p.SetError1202(); }},
        {[this, height] { return m_y1 < height; }, [height](CPolicing& p) { p.SetError1203(height); }},
        {[this] { return m_nx < 1 || m_nx > 100 || m_ny < 1 || m_ny > 100; },
         [this](CPolicing& p) { p.SetError1204(m_nx); }},
    }};
    if (!RunChecks(checks)) return;
    if (!CheckMore()) return;
    Store();
    m_accepted = 1;
    EndDialog(fw::IDOK);
}

void GlobalGridDialog::OnCancel()
{
    m_accepted = 0;
    EndDialog(fw::IDCANCEL);
}

// Half the wall height either side of the toe, from 1.5 to 2.5 heights up,
// 11 x 11 centres; shown as computed.
void GlobalGridDialog::OnDefault()
{
    const double h = theApp().m_runHeight * LengthFactor();
    m_x1 = -0.5 * h;
    m_y1 = 1.5 * h;
    m_x2 = 0.5 * h;
    m_y2 = 2.5 * h;
    m_nx = m_ny = 11;
    UpdateData(false);
}

void GlobalGridDialog::OnTruncate()
{
    if (!UpdateData(true)) return;
    for (double* v : {&m_x1, &m_y1, &m_x2, &m_y2}) *v = fw::Truncate3(*v);
    TruncateMore();
    UpdateData(false);
}

void GlobalGridDialog::OnHelpInfo() { input::OpenInputHelp("GlobalStability.htm"); }

void GlobalGridDialog::OnDrawPicture(fw::DC& dc, const fw::Rect& r) { globalsketch::DrawSearchGrid(dc, r, m_deep); }
