#include "connection/CConnectionMetalTable.h"
