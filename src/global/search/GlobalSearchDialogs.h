#pragma once
// Registers the run of the global stability search by class name:
// CGlobalRun takes "m_singleExitPoint", "m_deepSeatedOnly", "m_rerunExit",
// "m_rerunDeepPoint" and "m_threads", and hands back "m_completed".

void RegisterGlobalSearchDialogs();
