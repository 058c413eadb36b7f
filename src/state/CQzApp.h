#pragma once
// The application object: it holds the whole design state of the program,
// every input, option and result, in SI units. The fields are grouped by
// area, one struct per area; every field keeps its own name, so the rest
// of the program reads and writes them directly (theApp().m_wallHeight).
//
// The record is a value: it copies as a whole, which the project reader
// uses to load into a fresh copy and commit only a complete load.

#include "state/StateProject.h"
#include "state/StateStructures.h"
#include "state/StateWall.h"
#include "state/StateReinforcement.h"
#include "state/StateTypes.h"
#include "state/StateLayouts.h"
#include "state/StateTerrain.h"
#include "state/StateFacing.h"
#include "state/StateSoils.h"
#include "state/StateNcma.h"
#include "state/StateGlobalResults.h"
#include "state/StateRunModel.h"
#include "state/StateInternalResults.h"
#include "state/StateExternalResults.h"
#include "state/StateCheckResults.h"
#include "state/StateLayerValues.h"
#include "state/StateThrust.h"

#include "framework/core/XdgEnvironment.h"

#include <string>
#include <vector>

class CQzApp : public QzProjectState,
               public QzStructuresState,
               public QzWallState,
               public QzReinforcementState,
               public QzTypesState,
               public QzLayoutsState,
               public QzTerrainState,
               public QzFacingState,
               public QzSoilsState,
               public QzNcmaState,
               public QzGlobalResultsState,
               public QzRunModelState,
               public QzInternalResultsState,
               public QzExternalResultsState,
               public QzCheckResultsState,
               public QzLayerValuesState,
               public QzThrustState {
public:
    // Every field at its default; the program folder is the current folder
    // and the data folder is looked for (and created) in the process's
    // environment.
    CQzApp();
    // The same with the data folder looked for in the given environment,
    // at construction and by every File New.
    explicit CQzApp(const fw::XdgEnvironment& environment);

    // File New: every field back to its default, but for the few that
    // belong to the running program rather than to the project (the window
    // pointers, the program folder, the program's own update label and the
    // display of dialog resource names). The update label of the file
    // becomes the program's own, and the data folder is looked for again.
    void ResetToDefaults();

    // At the start of a run: every result a run computes back to what a
    // project holds as it opens, so that no screen, report or export shows
    // a value of an earlier run that this one does not compute (a seismic
    // column after a run without seismicity). Results only: nothing the
    // project file keeps, nothing a run reads before it writes it.
    void ClearRunResults();

    // The message boxes (error icon) that the last search for the data
    // folder asks for, in order; empty when the folder is there. This layer
    // has no windows: start-up and File New show them and clear the list.
    std::vector<std::string> m_dataFolderMessages;

private:
    void SetComputedDefaults();
    void LocateDataFolder();

    fw::XdgEnvironment m_environment;
};

// The one design state of the program, built on first use.
CQzApp& theApp();

// Tests only: drops the design state, so that the next theApp() builds a
// fresh one from the defaults. References taken before are left dangling.
void ResetAppForTesting();
