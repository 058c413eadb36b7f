#include "connection/CConnectionsATable_2020.h"
