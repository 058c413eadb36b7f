#pragma once
// Registers the pullout result screens with the dialog registry under
// their class names.
void RegisterPulloutScreens();
