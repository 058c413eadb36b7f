/*
 * Gives static controls that hold a single brace, and are taller than one line, a font scaled to
 * their box.
 */
#include "framework/ui/Braces.h"

#include "framework/ui/Control.h"
#include "framework/ui/Dialog.h"

namespace fw {

void SizeBracesToTheirBoxes(Dialog& dialog)
{
    for (const auto& c : dialog.Controls()) {
        if (c->Kind() != ControlKind::Static) continue;
        const std::string text = c->GetWindowText();
        if (text != "}" && text != "{") continue;
        const int height = c->DialogRect().cy;
        if (height <= 8) continue; // a line high: the dialog's own font
        const FontSpec& own = dialog.GetTemplate().font;
        // A 24-unit box gets 24 points from an 8-point dialog font, 30 from a 10-point one.
        const int points = height * (own.pointSize > 0 ? own.pointSize : 8) / 8;
        c->SetFont(FontSpec{own.face, points});
    }
}

} // namespace fw
