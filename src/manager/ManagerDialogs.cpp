#include "manager/ManagerDialogs.h"

#include "engine/dialogs/CModifyResistFactorsEXT.h"
#include "engine/dialogs/CModifyResistFactorsINT.h"
#include "framework/ui/DialogRegistry.h"
#include "manager/CStartAnalysis.h"
#include "manager/CStartAnalysis_LRFD.h"
#include "manager/CStartDesign.h"
#include "manager/CStartDesignLRFD.h"
#include "manager/navigator/CModifyInput.h"
#include "notes/NotesProgramManager.h"
#include "notes/NotesWarnings.h"

namespace {

// A dialog that needs nothing from its opener but the window it opens over.
template <class Dlg>
void Register(const char* className)
{
    fw::RegisterDialog(className, [](fw::DialogArgs& args) {
        Dlg dlg;
        if (args.parent) dlg.SetParent(args.parent);
        return dlg.DoModal();
    });
}

} // namespace

void RegisterManagerDialogs()
{
    fw::RegisterDialog("CModifyInput", [](fw::DialogArgs& args) {
        CModifyInput dlg(args.parent);
        return dlg.DoModal();
    });
    Register<CStartDesign>("CStartDesign");
    Register<CStartDesignLRFD>("CStartDesignLRFD");
    Register<CStartAnalysis>("CStartAnalysis");
    Register<CStartAnalysis_LRFD>("CStartAnalysis_LRFD");
    // Dialogs of lower subsystems that the navigator opens by class name.
    Register<CModifyResistFactorsINT>("CModifyResistFactorsINT");
    Register<CModifyResistFactorsINT_Stiffness>("CModifyResistFactorsINT_Stiffness");
    Register<CModifyResistFactorsEXT>("CModifyResistFactorsEXT");
    Register<CHelpCoherentMass>("CHelpCoherentMass");
    Register<CCGM_TypeAorB>("CCGM_TypeAorB");
    Register<CNote_920>("CNote_920");
}
