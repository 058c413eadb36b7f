#pragma once
// The extended table of the ANALYSIS connection screen.

#include "connection/CConnectionScreen.h"

class CConnectionsATable : public CConnectionScreen {
public:
    CConnectionsATable() : CConnectionScreen(conn::ConnectionScreenKind::Analysis, true) {}
};
