#pragma once
// The extended table of the metal DESIGN connection screen (every method times R).

#include "connection/CConnectionScreen.h"

class CConnectionMetalTable : public CConnectionScreen {
public:
    CConnectionMetalTable() : CConnectionScreen(conn::ConnectionScreenKind::Metal, true) {}
};
