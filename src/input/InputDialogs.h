#pragma once
// Registers the input dialogs with the framework's registry of dialogs, so
// that the navigator and other subsystems open them by class name.

void RegisterInputDialogs();
