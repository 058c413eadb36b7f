#pragma once
// The program manager's dialogs that other subsystems open by class name
// (the navigator's "General Factors of Safety" opens the limit values of
// the mode and method): CStartDesign, CStartDesignLRFD, CStartAnalysis and
// CStartAnalysis_LRFD in the registry of dialogs.
void RegisterManagerDialogs();
