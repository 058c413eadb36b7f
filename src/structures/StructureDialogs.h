#pragma once
// The dialogs of the special structures in the registry of dialogs by
// class name, so that the input navigator opens them without including
// this subsystem.

void RegisterStructureDialogs();
