#pragma once
// The DESIGN connection screen under AASHTO 2017-2020.

#include "connection/CConnectionScreen.h"

class CConnection_D_2020 : public CConnectionScreen {
public:
    CConnection_D_2020() : CConnectionScreen(conn::ConnectionScreenKind::Design2020, false) {}
};
