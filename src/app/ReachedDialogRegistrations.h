#pragma once
// The dialogs the project reaches that their openers build directly (the
// K dialogs of the reinforcement entries, the abutment's footing geometry)
// are registered by class name as well, so that what they would refuse of
// a project file is found without showing them (navigator::ReachedDialogs,
// reach::CheckReachedDialogs). The shell knows every dialog class.

void RegisterReachedDialogs();
