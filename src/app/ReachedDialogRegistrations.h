#pragma once
// Dialogs their openers build directly that the reading of the dialogs
// opens by class name: the targets of the ideal values, which the analysis
// layout asks for (reach::ReadingRoots), and the dialogs other windows
// build that tests and the reading open on their own. The shell knows
// every dialog class.

void RegisterReachedDialogs();
