#include "manager/ManagerDialogs.h"

#include "engine/dialogs/CModifyResistFactorsEXT.h"
#include "engine/dialogs/CModifyResistFactorsINT.h"
#include "framework/ui/DialogRegistry.h"
#include "manager/navigator/CModifyInput.h"
#include "notes/NotesProgramManager.h"
#include "notes/NotesWarnings.h"

void RegisterManagerDialogs()
{
    fw::RegisterDialog("CModifyInput", [](fw::DialogArgs& args) {
        CModifyInput dlg(args.parent);
        return dlg.DoModal();
    });
    // Dialogs of lower subsystems that the navigator opens by class name.
    fw::RegisterDialog("CModifyResistFactorsINT", [](fw::DialogArgs&) {
        CModifyResistFactorsINT dlg;
        return dlg.DoModal();
    });
    fw::RegisterDialog("CModifyResistFactorsINT_Stiffness", [](fw::DialogArgs&) {
        CModifyResistFactorsINT_Stiffness dlg;
        return dlg.DoModal();
    });
    fw::RegisterDialog("CModifyResistFactorsEXT", [](fw::DialogArgs&) {
        CModifyResistFactorsEXT dlg;
        return dlg.DoModal();
    });
    fw::RegisterDialog("CHelpCoherentMass", [](fw::DialogArgs&) {
        CHelpCoherentMass note;
        return note.DoModal();
    });
    fw::RegisterDialog("CCGM_TypeAorB", [](fw::DialogArgs&) {
        CCGM_TypeAorB note;
        return note.DoModal();
    });
    fw::RegisterDialog("CNote_920", [](fw::DialogArgs&) {
        CNote_920 note;
        return note.DoModal();
    });
}
