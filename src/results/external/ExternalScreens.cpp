#include "results/external/ExternalScreens.h"

#include "framework/ui/DialogRegistry.h"

void RegisterExternalScreens() {}
