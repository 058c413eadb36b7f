#include "connection/CConnectionTable.h"
