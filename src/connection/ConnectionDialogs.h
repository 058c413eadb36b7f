#pragma once
// Registers the dialogs of the facing and connection input that other
// subsystems open by class name.
//
// - CBlocks, CBlocksFull, CBlocksSegmental: the navigator's facing chain
//   reads "continue" back (1 when the dialog was confirmed).
// - CGeogridCRuCRs, CGeogridCRultCRcr, CGeogridCRultCRcr_2020, CHingeHeight:
//   nothing passed, nothing read back.
// - The product point tables CCRu, CCRs, CCRult, CCRcr: text "origin",
//   value "itemIndex", values "sigma1".."sigma5" and "ratio1".."ratio5" in
//   display units; the five points are handed back under the same names
//   whatever closed the dialog.
// - The NCMA tables CT_ultconn, CT_conn3o4, CVuu, CVup: the same with
//   "weight1".."weight5" and "value1".."value5".

void RegisterConnectionDialogs();
