#pragma once
// The ANALYSIS connection screen of geogrid and geotextile walls, methods 0 to 4 and NCMA (dialog 328).

#include "connection/CConnectionScreen.h"

class CConnectionsA : public CConnectionScreen {
public:
    CConnectionsA() : CConnectionScreen(conn::ConnectionScreenKind::Analysis, false) {}
};
