/*
 * Ties the names of the terrain dialogs to the code that opens them. The initial-data dialog is
 * registered by its class, the editors as callbacks that assemble a wall outline in display units
 * and pass it to RunTerrainEditor with their number.
 */
#include "input/terrain/TerrainDialogs.h"

#include "framework/ui/DialogRegistry.h"
#include "input/terrain/CTerrainStratum.h"
#include "input/terrain/CTrrainInitialData.h"
#include "input/terrain/TerrainSection.h"
#include "state/CQzApp.h"
#include "state/Units.h"

void RegisterTerrainDialogs()
{
    fw::RegisterDialogClass<CTrrainInitialData>("CTrrainInitialData");
    // The position in this list is the number given to RunTerrainEditor, with the water line at 0,
    // so the order of the names must not change.
    const char* const editors[] = {"CTerrainWaterL",  "CTerrainFirstL",  "CTerrainSecondL",
                                   "CTerrainThirdL",  "CTerrainFourthL", "CTerrainFifthL"};
    for (int stratum = 0; stratum <= 5; ++stratum) {
        fw::RegisterDialog(editors[stratum], [stratum](fw::DialogArgs& args) {
            // Opened by name with no outline (where a refusal says the
            // stratum is changed): the wall's, as the initial data give it.
            const CQzApp& app = theApp();
            WallOutline outline = InitialDataOutline(app, UnitFactorsFor(app.m_unitSystem).length);
            outline.m_outlineHeight = args.Value("m_outlineHeight", outline.m_outlineHeight);
            outline.m_outlineSetback = args.Value("m_outlineSetback", outline.m_outlineSetback);
            outline.m_outlineSlopeLength = args.Value("m_outlineSlopeLength", outline.m_outlineSlopeLength);
            outline.m_outlineSlopeRise = args.Value("m_outlineSlopeRise", outline.m_outlineSlopeRise);
            return RunTerrainEditor(stratum, outline);
        });
    }
}
