#pragma once
// Registers the geosynthetic reinforcement dialogs with the framework's
// registry of dialogs, so that the navigator and the later subsystems open
// them by class name.
//
// What these dialogs hand to the dialogs they open by class name:
// - product databases (CDatabaseGeogridWrap, CDatabaseGeogridPanels,
//   CDatabaseGeogridOld, CDatabaseGeogridRevised, CDatabaseNcma): the text
//   "m_origin", "DataBase" to view and edit, or the type to fill
//   ("Geogrid3", "Geotextile1", "Ncma2");
// - CIP_TaVO_way: the value "choice" holds m_strapFStarSource and is read
//   back as the source chosen;
// - CInteractionParm, CInteractionParmA, CInteraction_TaVO_Input: the
//   value "types", the number of types to show;
// - CHeightAndStrength, CHeightAndStrengthA: nothing.

void RegisterGeosyntheticDialogs();
