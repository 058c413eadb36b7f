#include "connection/CConnectionMetalA.h"
