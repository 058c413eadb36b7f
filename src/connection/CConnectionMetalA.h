#pragma once
// The ANALYSIS connection screen of metal walls.

#include "connection/CConnectionScreen.h"

class CConnectionMetalA : public CConnectionScreen {
public:
    CConnectionMetalA() : CConnectionScreen(conn::ConnectionScreenKind::MetalAnalysis, false) {}
};
