#include "export/ExportDialogs.h"

#include "export/quantities/CQuantities.h"
#include "framework/ui/DialogRegistry.h"

// "CQuantities": the document's command opens it without a parent and
// ignores how it ends.
void RegisterQuantitiesDialogs()
{
    fw::RegisterDialogClass<CQuantities>("CQuantities");
}
