#include "app/ReachedDialogRegistrations.h"

#include "engine/dialogs/CEarthCoherentMass.h"
#include "engine/dialogs/CDeltaCoulomb.h"
#include "engine/dialogs/CEarthPressure.h"
#include "engine/dialogs/CExternalK.h"
#include "engine/dialogs/CIdealFsAnalysis.h"
#include "engine/dialogs/CM_O_External.h"
#include "engine/dialogs/CNcmaEarthInternal.h"
#include "engine/dialogs/CNcmaExternal.h"
#include "engine/dialogs/CUserInput_Ka.h"
#include "framework/ui/DialogRegistry.h"
#include "state/CQzApp.h"
#include "structures/CAbutmGeometry.h"
#include "structures/CAbutmGeometry_NHI.h"

void RegisterReachedDialogs()
{
    fw::RegisterDialogClass<CEarthPressure>("CEarthPressure");
    fw::RegisterDialogClass<CEarthPressureA>("CEarthPressureA");
    fw::RegisterDialogClass<CEarthPressureMetalGrid>("CEarthPressureMetalGrid");
    fw::RegisterDialogClass<CEarthPressureMetalStrip>("CEarthPressureMetalStrip");
    fw::RegisterDialogClass<CEarthCoherentMass>("CEarthCoherentMass");
    fw::RegisterDialogClass<CNcmaEarthInternal>("CNcmaEarthInternal");
    fw::RegisterDialogClass<CExternalK>("CExternalK");
    fw::RegisterDialogClass<CNcmaExternal>("CNcmaExternal");
    fw::RegisterDialogClass<CUserInput_Ka>("CUserInput_Ka");
    // Opened by a radio of the earth pressure and the seismicity dialogs.
    fw::RegisterDialogClass<CDeltaCoulomb>("CDeltaCoulomb");
    fw::RegisterDialogClass<CM_O_External>("CM_O_External");
    // The footing geometry opens over the abutment dialog, which hands it
    // its vertical-load switch (NHI: the surcharges, for "?" only).
    fw::RegisterDialogClass<CAbutmGeometry>("CAbutmGeometry", [](CAbutmGeometry& dlg, fw::DialogArgs&) {
        dlg.m_verticalLoad = theApp().m_abutHasVerticalLoad;
        return dlg.DoModal();
    });
    fw::RegisterDialogClass<CAbutmGeometry_NHI>("CAbutmGeometry_NHI");
    // The targets of the ideal values, which the analysis layout asks for.
    fw::RegisterDialogClass<CIdealFsAnalysis>("CIdealFsAnalysis");
}
