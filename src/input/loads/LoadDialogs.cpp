/*
 * Enters the load dialogs in the framework's registry under their class names, so that an opener
 * needs only the name and no header; this has to happen before the first one is opened.
 */
#include "input/loads/LoadDialogs.h"

#include "input/loads/CHelpTrafficSurcharge.h"
#include "input/loads/CHorizontalLoad.h"
#include "input/loads/CHorizontalLoadBridge.h"
#include "input/loads/CIsolatedLoad.h"
#include "input/loads/CPointLoad.h"
#include "input/loads/CStripload.h"
#include "input/loads/CStriploadBridge.h"

#include "framework/ui/DialogRegistry.h"
#include "state/CQzApp.h"

void RegisterLoadDialogs()
{
    fw::RegisterDialogClass<CStripload>("CStripload");
    fw::RegisterDialogClass<CIsolatedLoad>("CIsolatedLoad");
    fw::RegisterDialogClass<CPointLoad>("CPointLoad");
    fw::RegisterDialogClass<CHorizontalLoad>("CHorizontalLoad");
    fw::RegisterDialogClass<CStriploadBridge>("CStriploadBridge");
    fw::RegisterDialogClass<CHorizontalLoadBridge>("CHorizontalLoadBridge");
    // The barrier kind comes from the opener ("barrierKind"), or else from
    // the design state's current choice.
    fw::RegisterDialogClass<CHelpTrafficSurcharge>(
        "CHelpTrafficSurcharge", [](CHelpTrafficSurcharge& dlg, fw::DialogArgs& args) {
            // The kind is set before DoModal, since the dialog is already running after that. The
            // fallback is read at each opening, not at registration, so it follows the current
            // choice.
            dlg.m_barrierKind = args.Int("barrierKind", theApp().m_barrierKind);
            return dlg.DoModal();
        });
}
