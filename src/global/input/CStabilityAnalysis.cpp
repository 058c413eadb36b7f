// Dialog 748: the method of the global stability analysis.

#include "global/input/CStabilityAnalysis.h"

#include "framework/ui/DataExchange.h"
#include "framework/ui/Events.h"
#include "framework/ui/Ids.h"
#include "messages/HelpTopics.h"
#include "notes/CNoteDialog.h"
#include "state/CQzApp.h"

namespace {

constexpr int kDemo82 = 1168;
constexpr int kBishop = 1169;
constexpr int kDocument = 2699;
constexpr int kDefault = 1013;

namespace layout {
using enum fw::ControlKind;
using namespace fw::st;
// DDX_Radio is given the first radio alone and exchanges m_method as the choice, so the order of
// the two radios has to agree with the method codes. Group on the first one starts the set.
const fw::ControlTemplate kControls[] = {
    {-1, Frame, "", {20, 10, 237, 42}},
    {kDemo82, Radio, ". . . . . . . . Demo 82 approach . . . . . . . . .", {40, 18, 200, 10}, Group | Auto},
    {kBishop, Radio, ". . . . . . . .Comprehensive Bishop . . . . . . .", {40, 34, 200, 10}, Auto},
    {-1, Frame, "", {20, 60, 237, 26}},
    {kDocument, Button, " Compound and Foundation Slope Stability.pdf", {40, 66, 197, 14}},
    {kDefault, Button, "&Default", {20, 96, 50, 14}},
    {fw::IDOK, DefButton, "&OK", {147, 96, 50, 14}},
    {fw::IDCANCEL, Button, "&Cancel", {207, 96, 50, 14}},
    {input::kDialogIdLabel, Static, "IDD_STABILITY_ANALYSIS", {20, 114, 100, 8}},
};
const fw::DialogTemplate kTemplate{748, "IDD_STABILITY_ANALYSIS", "Stability Analysis:", {0, 0, 277, 126},
                                   {"Arial", 8}, kControls};
} // namespace layout

} // namespace

using On = fw::On<CStabilityAnalysis>;
const fw::EventEntry CStabilityAnalysis::kEvents[] = {
    On::Command(kDemo82, &CStabilityAnalysis::OnDemo82),
    On::Command(kBishop, &CStabilityAnalysis::OnBishop),
    On::Defaults(kDefault, &CStabilityAnalysis::OnDefault),
    On::Command(kDocument, &CStabilityAnalysis::OnDocument),
    On::Help(&CStabilityAnalysis::OnHelpInfo),
};

// Works on copies of the two stored settings. They go back to the app in OnOK alone, so leaving by
// Cancel keeps the stored ones.
CStabilityAnalysis::CStabilityAnalysis(fw::Window* parent) : input::InputDialog(layout::kTemplate, kEvents, parent)
{
    m_method = theApp().m_globalMethod;
    m_rf = theApp().m_globalSoilRF;
}

// Only the two methods are offered: a stored modification (2) opens as
// Comprehensive Bishop, an unknown code as the Demo 82 approach.
bool CStabilityAnalysis::OnInitDialog()
{
    // The corrections precede the base initialisation, so that the dialog opens on a method the
    // two radios can show.
    if (m_method > GLOBAL_METHOD_DEMO82_MODIFIED) m_method = GLOBAL_METHOD_DEMO82;
    // A factor below 0.01, 0 included, becomes 1.3. No control shows it, yet OK writes it back.
    if (m_rf < 0.01) m_rf = 1.3;
    if (m_method == GLOBAL_METHOD_DEMO82_MODIFIED) m_method = GLOBAL_METHOD_BISHOP;
    return input::InputDialog::OnInitDialog();
}

void CStabilityAnalysis::DoDataExchange(fw::DataExchange& dx) { fw::DDX_Radio(dx, kDemo82, m_method); }

// A failed exchange leaves the dialog open with nothing stored. Otherwise both settings are
// written together and the dialog is ended directly, without going through InputDialog::OnOK.
void CStabilityAnalysis::OnOK()
{
    if (!UpdateData(true)) return;
    theApp().m_globalMethod = m_method;
    theApp().m_globalSoilRF = m_rf;
    EndDialog(fw::IDOK);
}

// A click updates the member at once, ahead of the exchange in OnOK.
void CStabilityAnalysis::OnDemo82() { m_method = GLOBAL_METHOD_DEMO82; }
void CStabilityAnalysis::OnBishop() { m_method = GLOBAL_METHOD_BISHOP; }

// The defaults are assigned after UpdateDataQuietly, so nothing it brings in can replace them, and
// UpdateData(false) then shows them. The app keeps its settings until OK.
void CStabilityAnalysis::OnDefault()
{
    UpdateDataQuietly();
    m_method = GLOBAL_METHOD_BISHOP;
    m_rf = 1.3;
    UpdateData(false);
}

void CStabilityAnalysis::OnDocument() { OpenNoteDocument("Compound and Foundation Slope Stability.pdf"); }

void CStabilityAnalysis::OnHelpInfo() { fw::ShowHelpTopic(help::kStabilityAnalysis); }
