#pragma once
// The reduction of yield strength at the facing connection of metal
// reinforcement, CRu = Fyc / Fy, per type: CMetalRFactors edits the DESIGN
// set, CMetalRFactorsA the ANALYSIS set and the target against break. The
// navigator reads m_confirmed after the modal loop.

#include "connection/ConnectionFactorForm.h"

class CMetalRFactorsBase : public connection::CConnectionFactorForm {
public:
    double m_cruEdit[5] = {};

protected:
    using CConnectionFactorForm::CConnectionFactorForm;
    void Arrange() override;
    void Defaults() override;
};

class CMetalRFactors : public CMetalRFactorsBase {
public:
    explicit CMetalRFactors(fw::Window* parent = nullptr);

protected:
    void Store() override;
};

class CMetalRFactorsA : public CMetalRFactorsBase {
public:
    explicit CMetalRFactorsA(fw::Window* parent = nullptr);
    double m_breakTarget = 1.0;

protected:
    void Arrange() override;
    void Defaults() override;
    void Store() override;
};
