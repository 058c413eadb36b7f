#include "connection/CConnectionMetal.h"
