#include "connection/CConnectionMetalATable.h"
