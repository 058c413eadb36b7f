#pragma once
// The result tables and summaries of this library, registered with the
// framework's dialog registry under their class names, and the choice of
// class that each opening button makes by design method.

// Registers CAnalysisLayoutTable, CAnalysisLayoutTable_Stiff,
// CDesignLayoutTable, CSoilLoadDisplay, CSoilLoadDisplay_2020, CLRFD_Data,
// CLRFD_Data_Stiff and CRequiredFacingResist.
void RegisterResultTables();

namespace results::tables {

// LARGE_TABLE of the analysis layout screen: the stiffness-method twin
// under the stiffness method 2020, else the analysis extended table.
const char* AnalysisTableClass(int designMethod);
// SOIL1: the 2017-2020 summary under methods 5 and 6, else the first one.
const char* SoilSummaryClass(int designMethod);
// LOAD_FACT: the stiffness-method variant under method 6 (the two metal
// internal-stability screens always open CLRFD_Data).
const char* LoadFactorClass(int designMethod);

} // namespace results::tables
