#pragma once
// The NCMA product database: a geosynthetic reinforcement with the test
// data of its connection to one modular-block facing system, four
// five-point tables against the weight of blocks.

#include "input/database/CDatabaseDialog.h"

class CDatabaseNcma : public input::database::CDatabaseDialog {
public:
    explicit CDatabaseNcma(fw::Window* parent = nullptr);

protected:
    std::string Caption() const override;
    std::string PrintTitle() const override;
    std::string HintFor(const std::string& origin) const override;
    bool CopyToType(int index) override;
};
