#pragma once
// The look the result dialogs share: black text on grey, and the resource
// name label that the settings may hide.

#include "framework/gfx/Geometry.h"

namespace fw {
class Dialog;
}

namespace results {

inline constexpr fw::Color kResultsGrey = fw::RGB(192, 192, 192);

// Grey background, black static texts (other controls keep their colours).
void ApplyResultsBackground(fw::Dialog& dlg);

// Hides the resource-name label (2346) when m_hideDialogIds is 1.
void HideResourceNameIfAsked(fw::Dialog& dlg);

} // namespace results
