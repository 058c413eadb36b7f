#pragma once
// The dialogs of the program manager that others open by class name
// ("CModifyInput"), and the existing dialogs of lower subsystems that the
// input navigator opens by class name (notes, load and resistance
// factors), registered with the framework's registry of dialogs. The shell
// calls this once at start-up.

void RegisterManagerDialogs();
