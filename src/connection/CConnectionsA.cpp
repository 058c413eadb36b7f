#include "connection/CConnectionsA.h"
