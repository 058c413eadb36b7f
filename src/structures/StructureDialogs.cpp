#include "structures/StructureDialogs.h"

#include "framework/ui/DialogRegistry.h"
#include "structures/CBackToBack.h"
#include "structures/CBridgeAbutm.h"
#include "structures/CBridgeAbutm_NHI.h"
#include "structures/CComplex.h"
#include "structures/CSuperImpos.h"
#include "structures/CTrapezoidal.h"

// The structure dialogs are entered here as each is complete; until then
// the selector reports a kind's dialog as not available.
void RegisterStructureDialogs()
{
    fw::RegisterDialogClass<CComplex>("CComplex");
    fw::RegisterDialogClass<CBridgeAbutm>("CBridgeAbutm");
    fw::RegisterDialogClass<CBridgeAbutm_NHI>("CBridgeAbutm_NHI");
    fw::RegisterDialogClass<CBackToBack>("CBackToBack");
    fw::RegisterDialogClass<CSuperImpos>("CSuperImpos");
    fw::RegisterDialogClass<CTrapezoidal>("CTrapezoidal");
}
