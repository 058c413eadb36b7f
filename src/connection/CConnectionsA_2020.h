#pragma once
// The ANALYSIS connection screen under AASHTO 2017-2020 and the Stiffness Method 2020.

#include "connection/CConnectionScreen.h"

class CConnectionsA_2020 : public CConnectionScreen {
public:
    CConnectionsA_2020() : CConnectionScreen(conn::ConnectionScreenKind::Analysis2020, false) {}
};
