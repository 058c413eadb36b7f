#pragma once
// The geosynthetic product database for precast panels: the connection
// ratio CRu = Tult-c / Tult as a number the user edits, no curve buttons.

#include "input/database/CDatabaseGeosynthetic.h"

class CDatabaseGeogridPanels : public input::database::CDatabaseGeosynthetic {
public:
    explicit CDatabaseGeogridPanels(fw::Window* parent = nullptr);
};
