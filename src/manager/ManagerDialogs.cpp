/*
 * Binds dialog classes to text names in the framework's registry, so that code which knows only a
 * name can open the dialog without including its header. Registration has to run before the first
 * such opening.
 */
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

void RegisterManagerDialogs()
{
    // The template argument picks the class and the string is the key. The compiler does not
    // compare the two, so renaming a class means changing its string and the openers' strings
    // together.
    fw::RegisterDialogClass<CModifyInput>("CModifyInput");
    fw::RegisterDialogClass<CStartDesign>("CStartDesign");
    fw::RegisterDialogClass<CStartDesignLRFD>("CStartDesignLRFD");
    fw::RegisterDialogClass<CStartAnalysis>("CStartAnalysis");
    fw::RegisterDialogClass<CStartAnalysis_LRFD>("CStartAnalysis_LRFD");
    // Dialogs of lower subsystems that the navigator opens by class name.
    fw::RegisterDialogClass<CModifyResistFactorsINT>("CModifyResistFactorsINT");
    fw::RegisterDialogClass<CModifyResistFactorsINT_Stiffness>("CModifyResistFactorsINT_Stiffness");
    fw::RegisterDialogClass<CModifyResistFactorsEXT>("CModifyResistFactorsEXT");
    fw::RegisterDialogClass<CHelpCoherentMass>("CHelpCoherentMass");
    fw::RegisterDialogClass<CCGM_TypeAorB>("CCGM_TypeAorB");
    fw::RegisterDialogClass<CNote_920>("CNote_920");
}
