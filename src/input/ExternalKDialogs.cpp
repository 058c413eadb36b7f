/*
 * Opens one of two modal earth-pressure dialogs, chosen by m_ncmaActive at the call; the dialog's
 * result is dropped.
 */
#include "input/ExternalKDialogs.h"

#include "engine/dialogs/CExternalK.h"
#include "engine/dialogs/CNcmaExternal.h"
#include "state/CQzApp.h"

namespace input {

void OpenExternalKDialog()
{
    if (theApp().m_ncmaActive == 1) {
        CNcmaExternal dlg;
        dlg.DoModal();
    } else {
        CExternalK dlg;
        dlg.DoModal();
    }
}

} // namespace input
