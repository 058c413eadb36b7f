#include "connection/CConnectionsA_2020.h"
