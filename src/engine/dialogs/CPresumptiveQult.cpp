// Dialog 780: presumptive values of q-ult.

#include "engine/dialogs/CPresumptiveQult.h"

#include "state/CQzApp.h"
#include "engine/dialogs/ExternalOptionsCommon.h"
#include "framework/core/Rounding.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/Events.h"
#include "framework/ui/Ids.h"

namespace {

namespace layout {
using enum fw::ControlKind;
using namespace fw::st;
const fw::ControlTemplate kControls[] = {
    {1841, Static, "", {10, 12, 150, 8}},
    {1294, Edit, "", {164, 10, 40, 12}, TabStop},
    {2268, Static, "", {208, 12, 40, 8}},
    {1842, Static, "", {10, 32, 150, 8}},
    {1060, Edit, "", {164, 30, 40, 12}, TabStop},
    {2269, Static, "", {208, 32, 40, 8}},
    {1013, Button, "&Default", {10, 56, 50, 14}},
    {2098, PictureButton, "TRUNCATE", {66, 56, 50, 14}},
    {fw::IDOK, DefButton, "&OK", {140, 80, 50, 14}},
    {fw::IDCANCEL, Button, "&Cancel", {196, 80, 50, 14}},
    {2346, Static, "IDD_PRESUMPT_Qult", {10, 88, 80, 8}},
};
const fw::DialogTemplate kTemplate{780, "IDD_PRESUMPT_Qult", "Presumptive values of q-ult", {0, 0, 257, 102},
                                   {"MS Sans Serif", 8}, kControls};
} // namespace layout

} // namespace

using On = fw::On<CPresumptiveQult>;
const fw::EventEntry CPresumptiveQult::kEvents[] = {
    On::Defaults(1013, &CPresumptiveQult::OnDefault),
    On::Command(2098, &CPresumptiveQult::OnTruncate),
};

// Both members start as the stored kPa numbers and become display values in OnInitDialog, so they
// must not be read as display units before that.
CPresumptiveQult::CPresumptiveQult()
    : fw::Dialog(layout::kTemplate, kEvents), m_static(theApp().m_qultStatic), m_seismic(theApp().m_qultSeismic)
{
    SetBackgroundColor(extdlg::kDialogGrey);
}

bool CPresumptiveQult::OnInitDialog()
{
    const CQzApp& app = theApp();
    const bool imperial = app.m_unitSystem == UNITS_IMPERIAL;
    m_pressureFactor = imperial ? extdlg::kPsfPerKpa : 1.0;
    // The scaling happens in place and relies on running once per dialog object; a second pass
    // would multiply again. 1000 kPa becomes 20884.6 in imperial units.
    m_static *= m_pressureFactor;
    m_seismic *= m_pressureFactor;
    std::string unit = "[kPa]";
    // Label variants 0 and -1 get the superscript two; the others get the plain ^2 form.
    if (imperial) unit = (app.m_unitLabelVariant != 0 && app.m_unitLabelVariant != -1) ? "[lb/ft^2]" : "[lb/ft ²]";
    m_unitStatic = m_unitSeismic = unit;
    if (IsLrfdMethod(app.m_designMethod)) {
        m_captionStatic = "Static presumptive value of  q-ult  ( =q-n )";
        m_captionSeismic = "Seismic presumptive value of  q-ult  ( =q-n )";
    } else {
        m_captionStatic = "Static presumptive value of  q-ult";
        m_captionSeismic = "Seismic presumptive value of  q-ult";
    }
    extdlg::ShowControl(*this, 2346, app.m_hideDialogIds != 1);
    return fw::Dialog::OnInitDialog();
}

void CPresumptiveQult::DoDataExchange(fw::DataExchange& dx)
{
    fw::DDX_Text(dx, 1841, m_captionStatic);
    fw::DDX_Text(dx, 2268, m_unitStatic);
    fw::DDX_Text(dx, 1294, m_static);
    fw::DDX_Text(dx, 1842, m_captionSeismic);
    fw::DDX_Text(dx, 2269, m_unitSeismic);
    fw::DDX_Text(dx, 1060, m_seismic);
}

void CPresumptiveQult::OnOK()
{
    if (!UpdateData(true)) return;
    // The exchange above has already read both edits. Where the focus stands then decides: on OK
    // the values are stored and the dialog closes, in one edit the focus jumps to the other, and
    // on another control nothing further happens.
    switch (GetFocusId()) {
    case fw::IDOK:
        // StoredValue gets the old number too, and the factor must be the one that OnInitDialog
        // used for display.
        theApp().m_qultStatic = fw::StoredValue(m_static, m_pressureFactor, theApp().m_qultStatic);
        theApp().m_qultSeismic = fw::StoredValue(m_seismic, m_pressureFactor, theApp().m_qultSeismic);
        EndDialog(fw::IDOK);
        break;
    case 1060: GotoDlgCtrl(1294); break;
    case 1294: GotoDlgCtrl(1060); break;
    default: break;
    }
}

void CPresumptiveQult::OnDefault()
{
    UpdateDataQuietly();
    const bool imperial = m_pressureFactor != 1.0;
    // Each unit system has its own round default: 20000 is not the conversion of 1000 kPa, which
    // would be 20884.6. Like typed values, it reaches the design state only through OnOK.
    m_static = m_seismic = imperial ? 20000.0 : 1000.0;
    UpdateData(false);
}

void CPresumptiveQult::OnTruncate()
{
    if (!UpdateData(true)) return;
    // Truncation works on the freshly read values and shows them again; a failed read stops before
    // anything is cut.
    m_static = fw::Truncate3(m_static);
    m_seismic = fw::Truncate3(m_seismic);
    UpdateData(false);
}
