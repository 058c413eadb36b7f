#include "export/ExportDialogs.h"

#include "export/dxf/CCreateDXFfile.h"

#include "framework/ui/DialogRegistry.h"

// Each dialog is entered here once it works.
void RegisterDxfDialogs()
{
    // The layout screens hand the kind (0, 1); the global results screens
    // the kind (2, 3), the condition shown and both governing circles
    // (-1 for none).
    fw::RegisterDialogClass<CCreateDXFfile>("CCreateDXFfile", [](CCreateDXFfile& dlg, fw::DialogArgs& args) {
        dlg.m_kind = args.Int("m_drawingKind", -1);
        dlg.m_showSeismic = args.Int("m_showSeismic", 0);
        dlg.m_criticalStatic = args.Int("m_criticalStatic", -1);
        dlg.m_criticalSeismic = args.Int("m_criticalSeismic", -1);
        return dlg.DoModal();
    });
}
