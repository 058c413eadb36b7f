#pragma once
// The note shown before the slope-program file is saved (dialog 947): what
// the file carries and leaves out, how the two programs take the strength
// of a layer, which geometry goes over, and the two steps of the import.
// OK goes on to the file dialog; Cancel, Esc and the close box end the
// export.

#include "framework/ui/Dialog.h"

class CBeforePelro : public fw::Dialog {
public:
    explicit CBeforePelro(fw::Window* parent = nullptr);

    bool OnInitDialog() override;

    // The four pictures, each into its control's rectangle.
    static void DrawStrengthSketches(fw::DC& dc, const fw::Rect& r); // bitmap 953
    static void DrawWallFoot(fw::DC& dc, const fw::Rect& r);         // bitmap 1003
    static void DrawNewFileStep(fw::DC& dc, const fw::Rect& r);      // bitmap 988
    static void DrawImportStep(fw::DC& dc, const fw::Rect& r);       // bitmap 987

private:
    void OnDrawStrength(fw::DC& dc, const fw::Rect& r) { DrawStrengthSketches(dc, r); }
    void OnDrawFoot(fw::DC& dc, const fw::Rect& r) { DrawWallFoot(dc, r); }
    void OnDrawNewFile(fw::DC& dc, const fw::Rect& r) { DrawNewFileStep(dc, r); }
    void OnDrawImport(fw::DC& dc, const fw::Rect& r) { DrawImportStep(dc, r); }

    static const fw::EventEntry kEvents[];
};
