#include "export/ExportDialogs.h"

#include "export/bitmap/CDisplay4Layouts.h"
#include "export/bitmap/CSaveAsBitmap.h"
#include "export/bitmap/CallPaint.h"
#include "framework/ui/DialogRegistry.h"
#include "framework/ui/Ids.h"

void RegisterBitmapDialogs()
{
    // The layout screens hand themselves and "m_drawingKind" (0 ANALYSIS,
    // 1 DESIGN); both screens capture alike, from their own client size.
    fw::RegisterDialog("CALL_PAINT", [](fw::DialogArgs& args) {
        if (!args.parent) return fw::IDCANCEL;
        return bitmaps::CallPaint(*args.parent) ? fw::IDOK : fw::IDCANCEL;
    });
    fw::RegisterDialogClass<CDisplay4Layouts>("CDisplay4Layouts");
    // Both result screens only hand themselves.
    fw::RegisterDialogClass<CSaveAsBitmap>("CSaveAsBitmap");
}
