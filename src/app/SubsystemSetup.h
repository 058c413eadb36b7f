#pragma once
// What the shell puts in place before a project opens: the program-manager,
// wall-geometry and terrain windows as project windows, the shell's dialogs that other subsystems
// open by class name (CProjectDescription, CNevAbout), and the program
// manager's way to the help pages and manuals.

// Everything below and the program manager's own dialogs in the registry
// (RegisterManagerDialogs), in one call (start-up).
void InstallSubsystems();

// The program manager CStart as the first project window; "Retrieve lost
// window" reopens the same object.
void InstallProgramManager();
// The wall-geometry window CWalldef as the second project window (a new
// object on "Retrieve lost window"), its F1 through the shell's help pages.
void InstallWallGeometryWindow();
// The terrain window CTerrain as the third project window.
void InstallTerrainWindow();
// CProjectDescription and CNevAbout in the registry of dialogs.
void RegisterShellDialogs();
// Help pages and manuals of the program manager through the shell's lookup.
void InstallManagerHooks();
// The printed report: its page renderers and the shell's print hooks.
void InstallReport();
