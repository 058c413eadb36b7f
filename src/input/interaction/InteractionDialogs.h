#pragma once
// Registers the interaction-parameter dialogs with the framework's registry
// of dialogs, so that the reinforcement entry windows and the result
// screens open them by class name. Each hands back "continue" (1 after OK,
// 0 otherwise); CIP_TaVO_way also the source of F* left marked (after a
// cancel the stored one) as "choice" and "m_fstarSource"; the dialogs that
// take a number of types read "types" or "m_typeCount" (CInteractionParm,
// CInteractionParmA, CInteraction_TaVO_Input).

void RegisterInteractionDialogs();
