/*
 * Makes both results screens known to the dialog registry, which has to happen before they are
 * opened by name.
 */
#include "global/results/GlobalResultsDialogs.h"

#include "framework/ui/DialogRegistry.h"
#include "global/results/CGlobalResults.h"
#include "global/results/CGlobalResultsDeep.h"

void RegisterGlobalResultsDialogs()
{
    fw::RegisterDialogClass<CGlobalResults>("CGlobalResults");
    fw::RegisterDialogClass<CGlobalResultsDeep>("CGlobalResultsDeep");
}
