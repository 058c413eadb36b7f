/*
 * Opens the windows of the geosynthetic analysis mode and keeps no values of its own, so there is
 * nothing to load, check or store. The handlers read the application state afresh at each click to
 * choose the window: the structure kind can block the layer entry, and the NCMA flag switches the
 * internal K and database windows. Geogrid and geotextile share the class and differ in template,
 * texts and help topic. Enter circles through the main buttons and closes the hub only from
 * RETURN.
 */
#include "input/reinforcement/CGeogridA.h"

#include "engine/dialogs/CEarthPressure.h"
#include "engine/dialogs/CNcmaEarthInternal.h"
#include "framework/ui/DialogRegistry.h"
#include "framework/ui/Ids.h"
#include "input/ExternalKDialogs.h"
#include "input/reinforcement/CGeogridHowMany.h"
#include "input/reinforcement/GeosyntheticTypes.h"
#include "messages/HelpTopics.h"
#include "notes/NotesInputWarnings.h"
#include "state/CQzApp.h"

namespace {

using enum fw::ControlKind;
using namespace fw::st;
using C = CGeogridA;

// Shared by both templates, with the geogrid texts replaced in OnInitDialog. Cancel is hidden,
// which leaves RETURN as the visible button for closing.
const fw::ControlTemplate kControls[] = {
    {C::IDC_DATABASE, Button, "Modify or create database for &GEOGRID", {8, 8, 170, 16}},
    {1220, GroupBox, "Strength and spacing data", {8, 30, 250, 36}},
    {C::IDC_SPECIFY, Button, "&S", {16, 42, 24, 16}},
    {C::IDC_SPECIFY_LABEL, Static, " Specify height, length and  strength\nof each geogrid layer", {46, 42, 200, 18}, Multiline},
    {1221, GroupBox, "Interaction parameters", {8, 70, 250, 36}},
    {C::IDC_IP, Button, "I.&P.", {16, 82, 30, 16}},
    {C::IDC_IP_LABEL, Static, "Geogrid--reinforced soil interaction\nparameters", {52, 82, 200, 18}, Multiline},
    {1222, GroupBox, "Lateral earth pressure coefficient, K", {8, 110, 250, 58}},
    {C::IDC_INTERNAL_K, Button, "&Internal Stability K", {16, 124, 110, 16}},
    {C::IDC_EXTERNAL_K, Button, "&External Stability K", {140, 124, 110, 16}},
    {1223, Static, "View or modify variation of K with depth", {16, 148, 234, 10}, Center},
    {fw::IDOK, DefButton, "&RETURN", {198, 176, 60, 16}},
    {fw::IDCANCEL, Button, "&Cancel", {130, 176, 60, 16}, Hidden},
    {input::kDialogIdLabel, Static, "IDD_GEOGRID_A", {8, 180, 110, 8}},
};
const fw::DialogTemplate kGeogridA{214, "IDD_GEOGRID_A", "  Geogrid -- Analysis", {0, 0, 266, 198}, {}, kControls};
const fw::DialogTemplate kGeotextileA{466, "IDD_GEOTEXTILE_A", "  Geotextile -- Analysis", {0, 0, 266, 198}, {}, kControls};

// Filled by position, so the order must follow GeosyntheticAnalysisTwin. The dialog holds only a
// reference, and these constants outlive it.
const input::GeosyntheticAnalysisTwin kGeogridTwin{
    "Modify or create database for &GEOGRID",
    " Specify height, length and  strength\nof each geogrid layer",
    "Geogrid--reinforced soil interaction\nparameters",
    help::kGeogridAnalysis,
};
const input::GeosyntheticAnalysisTwin kGeotextileTwin{
    "Modify or create database for &GEOTEXTILE",
    " Specify height, length and  strength\nof each geotextile layer",
    "Geotextile--reinforced soil interaction parameters",
    help::kGeotextileAnalysis,
};

} // namespace

using On = fw::On<CGeogridA>;
const fw::EventEntry CGeogridA::kEvents[] = {
    On::Help(&CGeogridA::OnHelpInfo),
    On::Opens(IDC_SPECIFY, &CGeogridA::OnSpecifyLayers),
    On::Opens(IDC_IP, &CGeogridA::OnInteractionParameters),
    On::Opens(IDC_INTERNAL_K, &CGeogridA::OnInternalK),
    On::Opens(IDC_EXTERNAL_K, &CGeogridA::OnExternalK),
    On::Command(IDC_DATABASE, &CGeogridA::OnDatabase),
};

CGeogridA::CGeogridA() : CGeogridA(kGeogridA, kGeogridTwin) {}
CGeogridA::CGeogridA(const fw::DialogTemplate& t, const input::GeosyntheticAnalysisTwin& twin)
    : input::InputDialog(t, kEvents), m_twin(twin)
{
}
CGeotextileA::CGeotextileA() : CGeogridA(kGeotextileA, kGeotextileTwin) {}

bool CGeogridA::OnInitDialog()
{
    SetDlgItemText(IDC_DATABASE, m_twin.database);
    SetDlgItemText(IDC_SPECIFY_LABEL, m_twin.specify);
    SetDlgItemText(IDC_IP_LABEL, m_twin.interaction);
    SetDlgItemText(input::kDialogIdLabel, GetTemplate().name);
    return input::InputDialog::OnInitDialog();
}

// Enter arrives here whichever control has the focus, so the focus decides what happens. From
// IDC_EXTERNAL_K it returns to IDC_SPECIFY, closing the ring. The database button is outside the
// ring: Enter there falls to the default case and the hub stays open.
void CGeogridA::OnOK()
{
    switch (GetFocusId()) {
    case IDC_SPECIFY: SetFocus(IDC_IP); break;
    case IDC_IP: SetFocus(IDC_INTERNAL_K); break;
    case IDC_INTERNAL_K: SetFocus(IDC_EXTERNAL_K); break;
    case IDC_EXTERNAL_K: SetFocus(IDC_SPECIFY); break;
    case fw::IDOK: EndDialog(fw::IDOK); break;
    default: break;
    }
}

void CGeogridA::OnSpecifyLayers()
{
    const CQzApp& app = theApp();
    // A trapezoidal structure within a complex geometry gets a note instead, and the chain of type
    // count and tables is never started.
    if (app.m_geometryKind == GEOMETRY_COMPLEX && app.m_structureKind == STRUCTURE_TRAPEZOIDAL) {
        CWarning18 note;
        note.DoModal();
        return;
    }
    CGeogridHowManyA dlg;
    dlg.DoModal();
}

void CGeogridA::OnInteractionParameters()
{
    const CQzApp& app = theApp();
    fw::DialogArgs way;
    way.Set("choice", app.m_strapFStarSource);
    fw::OpenDialog("CIP_TaVO_way", way);
    const int choice = way.Int("choice", app.m_strapFStarSource);
    fw::DialogArgs types;
    // There is no single-type option to consider here as there is in the design hub, so the count
    // comes straight from the zero-based last index of the analysis state: 4 gives 5 types.
    types.Set("types", app.m_geoLastTypeAnl + 1);
    fw::OpenDialog(choice == FSTAR_STRAP_EXPERIMENTAL ? "CInteraction_TaVO_Input" : "CInteractionParmA", types);
}

// The flag is read at each click, so a change of method made while the hub exists takes effect
// without reopening it.
void CGeogridA::OnInternalK()
{
    if (theApp().m_ncmaActive == 1) {
        CNcmaEarthInternal dlg;
        dlg.DoModal();
    } else {
        CEarthPressureA dlg;
        dlg.DoModal();
    }
}

void CGeogridA::OnExternalK() { input::OpenExternalKDialog(); }

void CGeogridA::OnDatabase()
{
    // The NCMA flag takes precedence; the facing name selects the database window only when the
    // flag is not 1.
    const CQzApp& app = theApp();
    const std::string dialogClass =
        app.m_ncmaActive == 1 ? std::string("CDatabaseNcma") : input::DatabaseDialogForFacing(app.m_facingDatabaseName);
    input::OpenProductDatabase(dialogClass, "DataBase", nullptr);
}

void CGeogridA::OnHelpInfo() { fw::ShowHelpTopic(m_twin.help); }
