#include "input/InputDialogs.h"

#include "framework/ui/DialogRegistry.h"

void RegisterInputDialogs() {}
