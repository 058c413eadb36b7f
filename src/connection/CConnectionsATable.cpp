#include "connection/CConnectionsATable.h"
