#pragma once
// Registers the internal stability screens by class name, each taking what
// its opener hands over.
void RegisterInternalScreens();
