/*
 * Ties class names to code that builds and runs the matching metal dialogs. One template makes a
 * small opener for each dialog type, and the registration function hands these openers to the
 * framework under fixed strings. No dialog exists until its opener is called. The strings are the
 * keys callers use, so renaming a class does not rename its key.
 */
#include "input/reinforcement/MetalDialogs.h"

#include "framework/ui/DialogRegistry.h"
#include "input/reinforcement/CFiveTypeMetals.h"
#include "input/reinforcement/CMetalDesignArea.h"
#include "input/reinforcement/CMetalEqualSpacing.h"
#include "input/reinforcement/CMetalGrid_KrKa.h"
#include "input/reinforcement/CMetalHowMany.h"
#include "input/reinforcement/CMetalMats.h"
#include "input/reinforcement/CMetalMatsA.h"
#include "input/reinforcement/CMetalMatsData.h"
#include "input/reinforcement/CMetalNoteMats.h"
#include "input/reinforcement/CMetalOptimalData.h"
#include "input/reinforcement/CMetalOptimalSpacing.h"
#include "input/reinforcement/CMetalStripData.h"

#include <string_view>

namespace {

// T needs a default constructor, because the opener ignores its DialogArgs and passes nothing on.
// The dialog lives on the stack for one DoModal, whose result goes back to the caller, so no state
// survives in it between two openings.
template <class T>
void Register(std::string_view className)
{
    fw::RegisterDialog(className, [](fw::DialogArgs&) {
        T dlg;
        return dlg.DoModal();
    });
}

} // namespace

void RegisterMetalDialogs()
{
    Register<CMetalMats>("CMetalMats");
    Register<CMetalStrip>("CMetalStrip");
    Register<CMetalMatsA>("CMetalMatsA");
    Register<CMetalStripA>("CMetalStripA");
    Register<CMetalHowMany>("CMetalHowMany");
    Register<CMetalHowManyA>("CMetalHowManyA");
    Register<CMetalMatsData>("CMetalMatsData");
    Register<CMetalStripData>("CMetalStripData");
    Register<CMetalGrid_KrKa>("CMetalGrid_KrKa");
    Register<CMetalDesignArea>("CMetalDesignArea");
    Register<CMetalNoteMats>("CMetalNoteMats");
    Register<CMetalNoteStrip>("CMetalNoteStrip");
    Register<CFiveTypeMetals>("CFiveTypeMetals");
    Register<CFiveTypeMetalsD_LRFD>("CFiveTypeMetalsD_LRFD");
    Register<CFiveTypeMetalA>("CFiveTypeMetalA");
    Register<CFiveTypeMetalA_LRFD>("CFiveTypeMetalA_LRFD");
    Register<CMetalEqualSpacing>("CMetalEqualSpacing");
    Register<CMetalEqualSpacing_LRFD>("CMetalEqualSpacing_LRFD");
    Register<CMetalOptimalData>("CMetalOptimalData");
    Register<CMetalOptimalData_LRFD>("CMetalOptimalData_LRFD");
    Register<CMetalOptimalSpacing>("CMetalOptimalSpacing");
}
