/*
 * Ties the input dialog classes listed at the end to callables that build such a dialog and return
 * its ranged fields, so the limits come from the dialogs' own bindings and need no second table.
 */
#include "app/DialogRangeSources.h"

#include "connection/CBlocks.h"
#include "engine/DialogRanges.h"
#include "input/geometry/CEmbedment.h"
#include "input/geometry/CEmbedment_2020.h"
#include "input/geometry/CFoundationSoil.h"
#include "input/loads/CHorizontalLoad.h"
#include "input/loads/CIsolatedLoad.h"
#include "input/loads/CPointLoad.h"
#include "input/reinforcement/CGeogrid.h"
#include "input/reinforcement/CGeogridSpace.h"
#include "input/reinforcement/CMetalMats.h"
#include "input/reinforcement/COptimalSpacing.h"
#include "input/reinforcement/CUVSpacing.h"
#include "input/terrain/CTrrainInitialData.h"
#include "structures/CTrapezoidal.h"

namespace {

// The dialog is built as it would open, never shown: its bindings are the
// ranges.
template <class Dlg>
void Ranges(const char* dialogClass)
{
    // A callable is handed over, not a list. The dialog lives only inside the lambda, so the
    // fields it returns must stay usable after the dialog is gone.
    sizes::SetDialogRanges(dialogClass, [] {
        Dlg dlg;
        return dlg.RangedFields();
    });
}

} // namespace

void InstallDialogRanges()
{
    // The name is typed beside the class and nothing compares the two: renaming a dialog class
    // means changing both.
    Ranges<CFoundationSoil>("CFoundationSoil");
    Ranges<CFoundSoilBridge>("CFoundSoilBridge");
    Ranges<CEmbedment>("CEmbedment");
    Ranges<CEmbedment_2020>("CEmbedment_2020");
    Ranges<CTrapezoidal>("CTrapezoidal");
    Ranges<CIsolatedLoad>("CIsolatedLoad");
    Ranges<CPointLoad>("CPointLoad");
    Ranges<CHorizontalLoad>("CHorizontalLoad");
    Ranges<CGeogridSpace>("CGeogridSpace");
    Ranges<CGeogridSpace_LRFD>("CGeogridSpace_LRFD");
    Ranges<CGeogrid>("CGeogrid");
    Ranges<CMetalMats>("CMetalMats");
    Ranges<CUVSpacing>("CUVSpacing");
    Ranges<COptimalSpacing>("COptimalSpacing");
    Ranges<CTrrainInitialData>("CTrrainInitialData");
    Ranges<CBlocks>("CBlocks");
    Ranges<CBlocksFull>("CBlocksFull");
    Ranges<CBlocksSegmental>("CBlocksSegmental");
}
