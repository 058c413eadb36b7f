#pragma once
// Registers the connection result screens and their extended tables by
// class name: the navigator, the layout screens and the screens' own
// LARGE_TABLE buttons open them with the opener code m_openedFrom.

void RegisterConnectionScreens();
