#pragma once
// The first step of the NCMA connection data: RFd and RFc are fixed at 1.00
// and the factor of safety against connection failure does not apply (N/A
// for every type). NEXT clears the allowable-strength flags of old project
// files and lets the chain go on; the navigator reads m_confirmed.

#include "connection/ConnectionFactorForm.h"

class CNcmaRFactors : public connection::CConnectionFactorForm {
public:
    explicit CNcmaRFactors(fw::Window* parent = nullptr);

protected:
    void Arrange() override;
    void Defaults() override {}
    void Store() override;
};
