#pragma once
// The DESIGN connection screen of metal walls.

#include "connection/CConnectionScreen.h"

class CConnectionMetal : public CConnectionScreen {
public:
    CConnectionMetal() : CConnectionScreen(conn::ConnectionScreenKind::Metal, false) {}
};
