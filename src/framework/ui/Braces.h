#pragma once
// A brace of a dialog ("}" or "{" in a static text) joins the lines beside
// it: its glyph is drawn as tall as its box, which spans those lines, and
// not one line high in the dialog's font.

namespace fw {

class Dialog;

// Gives every brace of the dialog a font whose glyph fills its box: a box
// N dialog units high gets an N-point font (a line of the dialog's
// 8-point font is 8 units high).
void SizeBracesToTheirBoxes(Dialog& dialog);

} // namespace fw
