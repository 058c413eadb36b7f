#include "export/ExportDialogs.h"

#include "framework/ui/DialogRegistry.h"

// Each dialog is entered here once it works.
void RegisterDxfDialogs()
{
}
