/*
 * Makes the geosynthetic dialogs available by class name. Each entry is a small function that
 * builds its dialog when it is called, runs it and returns the result, so no dialog object exists
 * between openings. RegisterGeosyntheticDialogs must run before any of these names is opened.
 */
#include "input/reinforcement/GeosyntheticDialogs.h"

#include "framework/ui/DialogRegistry.h"
#include "framework/ui/Ids.h"
#include "input/reinforcement/CCalculator_J.h"
#include "input/reinforcement/CFiveTypeGeogrid.h"
#include "input/reinforcement/CFiveTypeGeogridA_Stifness.h"
#include "input/reinforcement/CGeogrid.h"
#include "input/reinforcement/CGeogridA.h"
#include "input/reinforcement/CGeogridHowMany.h"
#include "input/reinforcement/CGeogridSpace.h"
#include "input/reinforcement/COptimalSpacing.h"
#include "input/reinforcement/CUVSpacing.h"

namespace {

// The hubs are ends of the navigator's chains: whatever they return, the
// navigator goes on.
template <class Dlg>
void RegisterHub(const char* className)
{
    fw::RegisterDialog(className, [](fw::DialogArgs& args) {
        Dlg dlg;
        const int result = dlg.DoModal();
        // Set after the dialog closes and whatever the result, so Cancel in a hub doesn't stop the
        // navigator.
        args.Set("continue", 1);
        return result;
    });
}

template <class Dlg>
void Register(const char* className)
{
    // Unlike a hub, this hands nothing back through the arguments; the caller has the result
    // alone.
    fw::RegisterDialog(className, [](fw::DialogArgs&) {
        Dlg dlg;
        return dlg.DoModal();
    });
}

} // namespace

void RegisterGeosyntheticDialogs()
{
    RegisterHub<CGeogrid>("CGeogrid");
    RegisterHub<CGeotextile>("CGeotextile");
    RegisterHub<CGeogridA>("CGeogridA");
    RegisterHub<CGeotextileA>("CGeotextileA");
    Register<CGeogridHowMany>("CGeogridHowMany");
    Register<CGeogridHowManyA>("CGeogridHowManyA");
    Register<CUVSpacing>("CUVSpacing");
    // Registered by hand because Register would call DoModal, and the dialog that Run opens after
    // OK would not appear.
    fw::RegisterDialog("COptimalSpacing", [](fw::DialogArgs&) {
        COptimalSpacing dlg;
        return dlg.Run();
    });
    Register<CGeogridSpace>("CGeogridSpace");
    Register<CGeogridSpace_LRFD>("CGeogridSpace_LRFD");
    Register<CFiveTypeGeogrid>("CFiveTypeGeogrid");
    Register<CFiveTypeGeogridLRFD>("CFiveTypeGeogridLRFD");
    Register<CFiveTypeGeogridA>("CFiveTypeGeogridA");
    Register<CFiveTypeGeogridA_LRFD>("CFiveTypeGeogridA_LRFD");
    Register<CFiveTypeGeogridA_Stifness>("CFiveTypeGeogridA_Stifness");
    Register<CCalculator_J>("CCalculator_J");
}
