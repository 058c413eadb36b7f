#pragma once
// Registers the load dialogs with the framework's registry of dialogs, so
// that the geometry dialogs open them by class name.

void RegisterLoadDialogs();
