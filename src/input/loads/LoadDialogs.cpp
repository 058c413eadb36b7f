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

namespace {

// A dialog that needs nothing from its opener but the window it opens over.
template <class Dlg>
void Register(const char* className)
{
    fw::RegisterDialog(className, [](fw::DialogArgs& args) {
        Dlg dlg(args.parent);
        return dlg.DoModal();
    });
}

} // namespace

void RegisterLoadDialogs()
{
    Register<CStripload>("CStripload");
    Register<CIsolatedLoad>("CIsolatedLoad");
    Register<CPointLoad>("CPointLoad");
    Register<CHorizontalLoad>("CHorizontalLoad");
    Register<CStriploadBridge>("CStriploadBridge");
    Register<CHorizontalLoadBridge>("CHorizontalLoadBridge");
    // The barrier kind comes from the opener ("barrierKind"), or else from
    // the design state's current choice.
    fw::RegisterDialog("CHelpTrafficSurcharge", [](fw::DialogArgs& args) {
        CHelpTrafficSurcharge dlg(args.parent);
        dlg.m_barrierKind = args.Int("barrierKind", theApp().m_barrierKind);
        return dlg.DoModal();
    });
}
