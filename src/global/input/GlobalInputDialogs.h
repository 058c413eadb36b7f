#pragma once
// Registers the dialogs of the global stability search that others open by
// class name, with the values each reads and hands back:
//   CDeepSeated_YN          -> m_goDeep
//   CGlobalConflict         m_message, m_errorNumber (texts) or m_conflictCode;
//                           m_pointId, m_pointX, m_pointY (m)
//   CGlobalROR              -> m_proceed, m_deepSeatedOnly
//   CGlobalExplanation      m_pointId, m_pointX, m_pointY (m)
//   CGlobalSearchGrid       -> m_proceed
//   CGlobalReSearchGrid     m_exitIndex -> m_accepted
//   CGlobalReSearchGridDeep m_gridMode, m_pointIndex -> m_accepted
//   CStabilityAnalysis, CInterpolatedValues, CGlobalNote, CGlobalImportantNote
//                           nothing

void RegisterGlobalInputDialogs();
