#pragma once
// Registers the results screens of this folder with the dialog registry, so
// that the run and the screens of other subsystems open them by class name.

void RegisterResultsDialogs();
