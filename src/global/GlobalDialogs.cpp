/*
 * Registers the restrict note under its class name with a factory that sets the parent and point
 * number before the modal run, then registers the search dialogs.
 */
#include "global/GlobalDialogs.h"

#include "framework/ui/DialogRegistry.h"
#include "global/CGlobalNoteRestrict.h"
#include "global/search/GlobalSearchDialogs.h"

void RegisterGlobalDialogs()
{
    fw::RegisterDialog("CGlobalNoteRestrict", [](fw::DialogArgs& args) {
        CGlobalNoteRestrict dlg;
        if (args.parent) dlg.SetParent(args.parent);
        dlg.m_pointNumber = args.Int("m_pointNumber");
        return dlg.DoModal();
    });
    RegisterGlobalSearchDialogs();
}
