#pragma once
// Registers the global stability dialogs that other subsystems open by
// class name: CGlobalNoteRestrict takes the value "m_pointNumber"; the
// search's run (GlobalSearchDialogs.h).

void RegisterGlobalDialogs();
