// Dialog IDD_IP_TAVO_WAY: the source of F* for geosynthetics.

#include "input/interaction/CIP_TaVO_way.h"

#include "framework/ui/DataExchange.h"
#include "framework/ui/Events.h"
#include "framework/ui/Ids.h"
#include "state/CQzApp.h"
#include "state/Codes.h"

namespace {
namespace layout {
using enum fw::ControlKind;
using namespace fw::st;
// Stores one choice between two sources of F*. The constructor takes the current choice from the
// application, the exchange ties it to the radio pair, and OnOK writes it back, the one place here
// that changes application state.
const fw::ControlTemplate kControls[] = {
    {CIP_TaVO_way::kDefaultOption, Radio, "Default F* for geosynthetics", {16, 12, 220, 10}, Group | Auto},
    {CIP_TaVO_way::kStrapOption, Radio, "Experimentally specified F* for TAVo polyester straps", {16, 28, 220, 10}, Auto},
    {fw::IDOK, DefButton, "OK", {100, 50, 50, 14}, Group},
    {2346, Static, "IDD_IP_TAVO_WAY", {8, 70, 100, 8}},
};
const fw::DialogTemplate kTemplate{2213, "IDD_IP_TAVO_WAY", "Interction Parameters", {0, 0, 250, 82},
                                   {"MS Sans Serif", 8}, kControls};
} // namespace layout
} // namespace

CIP_TaVO_way::CIP_TaVO_way(fw::Window* parent) : input::InputDialog(layout::kTemplate, {}, parent)
{
    m_fstarSource = theApp().m_strapFStarSource;
}

// The radio group runs from kDefaultOption up to OK, which starts a group of its own, so button
// 1200 reads as 0 and 1201 as 1.
void CIP_TaVO_way::DoDataExchange(fw::DataExchange& dx) { fw::DDX_Radio(dx, kDefaultOption, m_fstarSource); }

bool CIP_TaVO_way::OnInitDialog()
{
    const bool shown = input::InputDialog::OnInitDialog();
    UpdateData(true);
    UpdateData(false);
    return shown;
}

void CIP_TaVO_way::OnOK()
{
    if (!UpdateData(true)) return;
    CQzApp& app = theApp();
    app.m_strapFStarSource = m_fstarSource;
    // The default option leaves the value source alone, so user values selected by an earlier
    // strap choice stay selected.
    if (m_fstarSource == FSTAR_STRAP_EXPERIMENTAL) app.m_interactionValueSource = INTERACTION_USER_VALUES;
    EndDialog(fw::IDOK);
}
