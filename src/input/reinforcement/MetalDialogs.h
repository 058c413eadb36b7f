#pragma once
// Registers the metal reinforcement dialogs with the framework's registry
// of dialogs, so that the navigator and other subsystems open them by
// class name.

void RegisterMetalDialogs();
