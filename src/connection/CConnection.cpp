#include "connection/CConnection.h"
