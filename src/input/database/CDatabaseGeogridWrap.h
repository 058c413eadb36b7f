#pragma once
// The geosynthetic product database for wrap-around facings: only the
// name, T-ult and the three strength reduction factors are shown and
// checked; the connection values travel unseen with each product.

#include "input/database/CDatabaseGeosynthetic.h"

class CDatabaseGeogridWrap : public input::database::CDatabaseGeosynthetic {
public:
    explicit CDatabaseGeogridWrap(fw::Window* parent = nullptr);
};
