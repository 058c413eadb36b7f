#pragma once
// Registers the bearing-capacity screens by class name, so that the
// intermediate-results navigator and the layout screens open them.

void RegisterBearingAndDetailScreens();
