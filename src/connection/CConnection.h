#pragma once
// The DESIGN connection screen of geogrid and geotextile walls (dialog 315).

#include "connection/CConnectionScreen.h"

class CConnection : public CConnectionScreen {
public:
    CConnection() : CConnectionScreen(conn::ConnectionScreenKind::Design, false) {}
};
