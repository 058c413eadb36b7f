#pragma once
// "Specify K" of the external stability, offered by the foundation-soil
// dialog and the ANALYSIS geosynthetic hub alike.

namespace input {

// Under NCMA 1997 its own earth-pressure dialog, otherwise the general one.
void OpenExternalKDialog();

} // namespace input
