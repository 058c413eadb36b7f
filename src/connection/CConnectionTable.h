#pragma once
// The extended table of the DESIGN connection screen.

#include "connection/CConnectionScreen.h"

class CConnectionTable : public CConnectionScreen {
public:
    CConnectionTable() : CConnectionScreen(conn::ConnectionScreenKind::Design, true) {}
};
