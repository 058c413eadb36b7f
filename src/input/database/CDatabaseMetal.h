#pragma once
// The product database of metal reinforcement: metal mats (bar mats and
// grids) in one file, metal strips in another, with the yield strength,
// gross width, strength reduction factor, corroded area and the connection
// ratio CRu of each product.

#include "input/database/CDatabaseDialog.h"

class CDatabaseMetal : public input::database::CDatabaseDialog {
public:
    explicit CDatabaseMetal(fw::Window* parent = nullptr);

protected:
    std::string Caption() const override;
    std::string PrintTitle() const override;
    std::string HintFor(const std::string& origin) const override;
    bool CopyToType(int index) override;
    bool NotApplicable(int col) const override;
    std::string UnitRowText(const input::database::DatabaseColumn& column) const override;
};
