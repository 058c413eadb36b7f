#pragma once
// Registers the layer layout editors with the framework's registry of
// dialogs: the type tables and the results screens open them by class name.
// Each opener hands back "continue" (1 after OK, 0 otherwise).

void RegisterLayoutEditors();
