/*
 * Ties four class names to their dialog types, all opened through the same RunChainDialog, so
 * RegisterLayoutEditors has to run before a screen asks the registry for one of these names.
 */
#include "input/layout/LayoutEditors.h"

#include "framework/ui/DialogRegistry.h"
#include "input/InputDialogs.h"
#include "input/layout/CHeightAndStrength.h"
#include "input/layout/CHeightAndStrengthA.h"
#include "input/layout/CHeightAndStrengthMetal.h"
#include "input/layout/CHeightAndStrengthMetalA.h"

void RegisterLayoutEditors()
{
    fw::RegisterDialogClass<CHeightAndStrength>("CHeightAndStrength", RunChainDialog);
    fw::RegisterDialogClass<CHeightAndStrengthA>("CHeightAndStrengthA", RunChainDialog);
    fw::RegisterDialogClass<CHeightAndStrengthMetal>("CHeightAndStrengthMetal", RunChainDialog);
    fw::RegisterDialogClass<CHeightAndStrengthMetalA>("CHeightAndStrengthMetalA", RunChainDialog);
}
