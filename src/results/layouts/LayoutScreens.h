#pragma once
// Registers the two layout screens with the dialog registry: the run opens
// "CAnalysisLayout" at the end of an ANALYSIS run, the DESIGN results
// dialog "CDesignLayout".
//
// "CAnalysisLayout" takes m_eolWarningPending and hands back m_keepResults
// (0 after MODIF_REINF). "CDesignLayout" takes m_globalSearchDone and hands
// it back.

void RegisterLayoutScreens();
