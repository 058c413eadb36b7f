/*
 * Ties eleven dialog classes to their names, so that a caller holding only a class name can open
 * one. A single template gives them all the same opening step: it hands over the opener's code,
 * runs the dialog modally and returns its result.
 */
#include "connection/ConnectionScreens.h"

#include "connection/CConnection.h"
#include "connection/CConnectionTable.h"
#include "connection/CConnectionsA.h"
#include "connection/CConnectionsATable.h"
#include "connection/CConnectionsA_2020.h"
#include "connection/CConnectionsATable_2020.h"
#include "connection/CConnection_D_2020.h"
#include "connection/CConnectionMetal.h"
#include "connection/CConnectionMetalA.h"
#include "connection/CConnectionMetalTable.h"
#include "connection/CConnectionMetalATable.h"
#include "framework/ui/DialogRegistry.h"

namespace {

// Each screen takes the code of its opener besides the window it opens over.
template <class Dlg>
void Register(const char* className)
{
    // The code is set before DoModal, which returns only after the screen has closed. Without the
    // argument it is 0, neither navigator nor layout screen.
    fw::RegisterDialogClass<Dlg>(className, [](Dlg& dlg, fw::DialogArgs& args) {
        dlg.m_openedFrom = args.Int("m_openedFrom", 0);
        return dlg.DoModal();
    });
}

} // namespace

// Has to run before the first opening by name.
void RegisterConnectionScreens()
{
    Register<CConnection>("CConnection");
    Register<CConnectionTable>("CConnectionTable");
    Register<CConnectionsA>("CConnectionsA");
    Register<CConnectionsATable>("CConnectionsATable");
    Register<CConnectionsA_2020>("CConnectionsA_2020");
    Register<CConnectionsATable_2020>("CConnectionsATable_2020");
    Register<CConnection_D_2020>("CConnection_D_2020");
    Register<CConnectionMetal>("CConnectionMetal");
    Register<CConnectionMetalA>("CConnectionMetalA");
    Register<CConnectionMetalTable>("CConnectionMetalTable");
    Register<CConnectionMetalATable>("CConnectionMetalATable");
}
