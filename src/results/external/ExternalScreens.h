#pragma once
// Registers the external stability result screens (direct sliding and
// eccentricity, DESIGN and ANALYSIS, and their extended tables) by class
// name, so that the navigator and the layout screens open them.

void RegisterExternalScreens();
