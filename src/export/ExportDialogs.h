#pragma once
// The export dialogs in the registry of dialogs by class name: the result
// screens open them by name without linking this subsystem.

void RegisterExportDialogs();

// One per folder, each filled by its folder.
void RegisterDxfDialogs();
void RegisterSlopeExportDialogs();
void RegisterBitmapDialogs();
void RegisterQuantitiesDialogs();
