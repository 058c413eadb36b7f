#pragma once
// The input dialogs that bind fields of the design state with a range hand
// those ranges to the check of what a project file brings
// (engine/DialogRanges.h): the shell knows every dialog class.

void InstallDialogRanges();
