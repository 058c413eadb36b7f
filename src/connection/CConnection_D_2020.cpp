#include "connection/CConnection_D_2020.h"
