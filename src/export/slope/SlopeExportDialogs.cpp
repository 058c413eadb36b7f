#include "export/ExportDialogs.h"

#include "export/slope/CPelroFile.h"
#include "export/slope/PelroExport.h"
#include "framework/ui/DialogRegistry.h"
#include "framework/ui/Ids.h"
#include "state/CQzApp.h"

// "Export to Pelro": the layout screens hand which screen they are
// ("m_drawingKind" 0 ANALYSIS, 1 DESIGN), the longest layer, the drop and
// run of the front slope in metres and the length factor.
void RegisterSlopeExportDialogs()
{
    fw::RegisterDialog("Export to Pelro", [](fw::DialogArgs& args) {
        PelroScreen screen;
        screen.design = args.Int("m_drawingKind") == 1;
        screen.maxLength = args.Value("m_maxLength");
        screen.frontSlopeH = args.Value("m_frontSlopeH");
        screen.frontSlopeExtent = args.Value("m_frontSlopeExtent", 1.0);
        screen.fLength = args.Value("m_fLength", 1.0);
        return ExportToPelro(theApp(), screen, args.parent) ? fw::IDOK : fw::IDCANCEL;
    });
}
