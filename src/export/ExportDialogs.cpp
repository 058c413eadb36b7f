/*
 * Fills the dialog registry through one registration call per export folder.
 */
#include "export/ExportDialogs.h"

void RegisterExportDialogs()
{
    RegisterDxfDialogs();
    RegisterSlopeExportDialogs();
    RegisterBitmapDialogs();
    RegisterQuantitiesDialogs();
}
