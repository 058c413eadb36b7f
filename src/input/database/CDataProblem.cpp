/*
 * Lays out and runs the dialog that asks whether to locate a database file, create one or cancel.
 * OnInitDialog builds the message from the application's current reinforcement settings, and
 * DoDataExchange moves it and the last database name to the controls. Each of the three buttons
 * stores its answer in m_choice and then closes the dialog.
 */
#include "input/database/CDataProblem.h"

#include "framework/ui/DataExchange.h"
#include "framework/ui/Ids.h"
#include "state/CQzApp.h"

namespace {

using enum fw::ControlKind;
using namespace fw::st;

// The Locate button carries IDOK and so ends in OnOK, while Create has an id of its own and needs
// the entry in kEvents.
const fw::ControlTemplate kControls[] = {
    {-1, Static, "Last database used with this input data file:", {10, 8, 200, 8}},
    // A path may run past the field: the keys stop on it to scroll through it.
    {CDataProblem::kLastDatabase, Edit, "", {10, 19, 300, 12}, ReadOnly | TabStop},
    {CDataProblem::kMessage, Static, "File need to be located or created.", {10, 38, 300, 18}, Center | Multiline},
    {-1, Frame, "", {6, 60, 308, 62}},
    // One paragraph, in one static: its last sentence reads on to its end.
    {-1, Static,
     "Locating a File:  Only files with INF extension can be read.  To be compatible, such files should be created "
     "by KOLV.  Note that there could be incompatible files with INF extension; trying to retrieve "
     "such a file will result in error and may crush the program.",
     {12, 64, 296, 40}, Multiline},
    {-1, Static, "1.   Locate a File", {12, 108, 80, 8}},
    {fw::IDOK, DefButton, "&Locate File", {236, 105, 70, 14}},
    {-1, Frame, "", {6, 126, 308, 52}},
    {-1, Static,
     "Creating a File: You can create a database file for metallic, geosynthetics, or NCMA while in the respective "
     "selected option when running KOLV.  Database file is a text file with INF extension.",
     {12, 130, 296, 26}, Multiline},
    {-1, Static, "2.   Create a File", {12, 162, 80, 8}},
    {CDataProblem::kCreateFile, Button, "Create &File", {236, 159, 70, 14}},
    {fw::IDCANCEL, Button, "&Cancel", {130, 184, 60, 14}},
    {input::kDialogIdLabel, Static, "IDD_DATA_PROBLEM", {10, 190, 100, 8}},
};
const fw::DialogTemplate kTemplate{806, "IDD_DATA_PROBLEM", "Database File . . .", {0, 0, 320, 204},
                                   {"MS Sans Serif", 8}, kControls, fw::ds::SysMenu | fw::ds::CenterOnOwner};

} // namespace

using On = fw::On<CDataProblem>;
const fw::EventEntry CDataProblem::kEvents[] = {
    On::Command(CDataProblem::kCreateFile, &CDataProblem::OnCreateFile),
};

CDataProblem::CDataProblem(fw::Window* parent) : input::InputDialog(kTemplate, kEvents, parent)
{
    m_lastDatabase = theApp().m_lastDatabaseName;
}

// Picks the file pattern from the two settings: with ncmaActive 0, REINF_GEOGRID gives
// "*_GEOGRID.INF"; with ncmaActive 1, the same kind gives "*_NCMA.INF", which geotextiles share.
std::string CDataProblem::MessageFor(int ncmaActive, int reinforcementKind)
{
    const char* pattern = nullptr;
    if (ncmaActive == 0) {
        switch (reinforcementKind) {
        case REINF_GEOGRID: pattern = "*_GEOGRID.INF"; break;
        case REINF_GEOTEXTILE: pattern = "*_GEOTEXTILE.INF"; break;
        case REINF_METAL_MAT: pattern = "*_MATS.INF"; break;
        case REINF_METAL_STRIP: pattern = "*_STRIPS.INF"; break;
        default: break;
        }
    } else if (reinforcementKind == REINF_GEOGRID || reinforcementKind == REINF_GEOTEXTILE) {
        pattern = "*_NCMA.INF";
    }
    // Other kinds, and metal reinforcement while ncmaActive is set, have no pattern and get an
    // empty message.
    if (!pattern) return "";
    return std::string("File   ") + pattern + "   need to be located or created.  Would you like to:";
}

bool CDataProblem::OnInitDialog()
{
    const CQzApp& app = theApp();
    // Set before the base class initialises the dialog, so the text is ready for any data exchange
    // made there.
    m_message = MessageFor(app.m_ncmaActive, app.m_reinforcementKind);
    return input::InputDialog::OnInitDialog();
}

void CDataProblem::DoDataExchange(fw::DataExchange& dx)
{
    fw::DDX_Text(dx, kMessage, m_message);
    fw::DDX_Text(dx, kLastDatabase, m_lastDatabase);
}

void CDataProblem::OnOK()
{
    m_choice = kLocate;
    fw::Dialog::OnOK();
}

void CDataProblem::OnCreateFile()
{
    // Closes through the base OnOK, as Locate does, so only m_choice tells the two apart. Calling
    // this class's own OnOK would overwrite it with kLocate.
    m_choice = kCreate;
    fw::Dialog::OnOK();
}

void CDataProblem::OnCancel()
{
    m_choice = kCancel;
    fw::Dialog::OnCancel();
}
