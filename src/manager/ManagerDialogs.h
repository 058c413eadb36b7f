#pragma once
// The dialogs of the program manager that others open by class name (the
// navigator "CModifyInput"; the limit values of the mode and method,
// CStartDesign, CStartDesignLRFD, CStartAnalysis, CStartAnalysis_LRFD), and
// the existing dialogs of lower subsystems that the input navigator opens by
// class name (notes, load and resistance factors), registered with the
// framework's registry of dialogs. The shell calls this once at start-up.

void RegisterManagerDialogs();
