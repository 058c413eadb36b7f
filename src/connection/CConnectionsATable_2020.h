#pragma once
// The extended table of the 2017-2020 ANALYSIS connection screen, with its own seismic values.

#include "connection/CConnectionScreen.h"

class CConnectionsATable_2020 : public CConnectionScreen {
public:
    CConnectionsATable_2020() : CConnectionScreen(conn::ConnectionScreenKind::Analysis2020, true) {}
};
