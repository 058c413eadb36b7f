/*
 * Makes the database dialogs available by class name and picks the name that suits the current
 * reinforcement. Registration has to run before a dialog is opened by name. The names returned by
 * the two lookup functions must match the registered ones letter for letter, since only the text
 * connects them.
 */
#include "input/database/DatabaseDialogs.h"

#include "framework/ui/DialogRegistry.h"
#include "input/database/CDataProblem.h"
#include "input/database/CDatabaseGeogridOld.h"
#include "input/database/CDatabaseGeogridPanels.h"
#include "input/database/CDatabaseGeogridRevised.h"
#include "input/database/CDatabaseGeogridWrap.h"
#include "input/database/CDatabaseMetal.h"
#include "input/database/CDatabaseNcma.h"
#include "framework/ui/Ids.h"
#include "state/Codes.h"

namespace {

template <class Dlg>
void RegisterDatabase(const char* className)
{
    // The origin is set before DoModal because the dialog needs it while it runs; the NCMA one
    // takes its hint and its target type from it.
    fw::RegisterDialogClass<Dlg>(className, [](Dlg& dlg, fw::DialogArgs& args) {
        dlg.m_origin = args.Text("m_origin");
        return dlg.DoModal();
    });
}

} // namespace

void RegisterDatabaseDialogs()
{
    RegisterDatabase<CDatabaseGeogridOld>("CDatabaseGeogridOld");
    RegisterDatabase<CDatabaseGeogridRevised>("CDatabaseGeogridRevised");
    RegisterDatabase<CDatabaseGeogridPanels>("CDatabaseGeogridPanels");
    RegisterDatabase<CDatabaseGeogridWrap>("CDatabaseGeogridWrap");
    RegisterDatabase<CDatabaseMetal>("CDatabaseMetal");
    RegisterDatabase<CDatabaseNcma>("CDatabaseNcma");
    // The choice goes back in the arguments even on cancel; the result code only tells cancel from
    // the rest.
    fw::RegisterDialogClass<CDataProblem>("CDataProblem", [](CDataProblem& dlg, fw::DialogArgs& args) {
        dlg.DoModal();
        args.Set("m_choice", dlg.m_choice);
        return dlg.m_choice == CDataProblem::kCancel ? fw::IDCANCEL : fw::IDOK;
    });
}

std::string GeosyntheticDatabaseFor(const std::string& facing)
{
    // The comparison is exact, so another spelling or case ends at the empty string.
    if (facing == "Wrap Around") return "CDatabaseGeogridWrap";
    if (facing == "Full Height Panel" || facing == "Segmental Precast Panels") return "CDatabaseGeogridPanels";
    if (facing == "Blocks -- AASHTO 98") return "CDatabaseGeogridOld";
    if (facing == "Blocks -- Revised Demo 82") return "CDatabaseGeogridRevised";
    return "";
}

std::string DatabaseDialogFor(int reinforcementKind, int ncmaActive, const std::string& facing)
{
    // Metal is tested first and so gets its own database even while ncmaActive is 1.
    if (IsMetalReinforcement(reinforcementKind)) return "CDatabaseMetal";
    if (ncmaActive == 1) return "CDatabaseNcma";
    return GeosyntheticDatabaseFor(facing);
}
