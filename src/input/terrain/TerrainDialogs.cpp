#include "input/terrain/TerrainDialogs.h"

#include "framework/ui/DialogRegistry.h"
#include "input/terrain/CTerrainStratum.h"
#include "input/terrain/CTrrainInitialData.h"

void RegisterTerrainDialogs()
{
    fw::RegisterDialogClass<CTrrainInitialData>("CTrrainInitialData");
    const char* const editors[] = {"CTerrainWaterL",  "CTerrainFirstL",  "CTerrainSecondL",
                                   "CTerrainThirdL",  "CTerrainFourthL", "CTerrainFifthL"};
    for (int stratum = 0; stratum <= 5; ++stratum) {
        fw::RegisterDialog(editors[stratum], [stratum](fw::DialogArgs& args) {
            WallOutline outline;
            outline.m_outlineHeight = args.Value("m_outlineHeight");
            outline.m_outlineSetback = args.Value("m_outlineSetback");
            outline.m_outlineSlopeLength = args.Value("m_outlineSlopeLength");
            outline.m_outlineSlopeRise = args.Value("m_outlineSlopeRise");
            return RunTerrainEditor(stratum, outline);
        });
    }
}
