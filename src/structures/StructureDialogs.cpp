#include "structures/StructureDialogs.h"

#include "framework/ui/DialogRegistry.h"

// The structure dialogs are entered here as each is complete; until then
// the navigator reports them as not available.
void RegisterStructureDialogs() {}
