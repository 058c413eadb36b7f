#pragma once
// The product database dialogs open by class name through the dialog
// registry. The opener passes its origin as the text "m_origin": "DataBase"
// edits the file, the name of a reinforcement type ("Geogrid3", "Mats1",
// "OptStrip", "Ncma2"...) chooses a product for it. The point tables a
// database opens are opened by class name in turn, with "m_origin",
// "m_itemIndex" and the five points as "m_sigma0".."m_sigma4" and
// "m_ratio0".."m_ratio4" (CCRu, CCRs, CCRult, CCRcr) or "m_blockWeight0"..
// and "m_capacity0".. (CT_ultconn, CT_conn3o4, CVuu, CVup), read back
// whatever the table's result.

#include <string>

void RegisterDatabaseDialogs();

// The geosynthetic database dialog of a facing description; empty for a
// facing that has none.
std::string GeosyntheticDatabaseFor(const std::string& facingDescription);

// The database dialog a DATABASE button of the reinforcement input opens:
// the NCMA database while the NCMA method is in force (geosynthetics), the
// metal database for metal, else the one of the facing.
std::string DatabaseDialogFor(int reinforcementKind, int ncmaActive, const std::string& facingDescription);
