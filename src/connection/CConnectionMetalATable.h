#pragma once
// The extended table of the metal ANALYSIS connection screen.

#include "connection/CConnectionScreen.h"

class CConnectionMetalATable : public CConnectionScreen {
public:
    CConnectionMetalATable() : CConnectionScreen(conn::ConnectionScreenKind::MetalAnalysis, true) {}
};
