#pragma once
// Registers the global stability displays by class name.
void RegisterGlobalDrawings();
