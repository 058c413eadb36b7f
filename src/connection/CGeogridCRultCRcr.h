#pragma once
// Available connection strength, CRult and CRcr against the confining stress,
// one set for both modes; each curve is kept non-decreasing as it is typed.

#include "connection/ConnectionStrengthDialog.h"

class CGeogridCRultCRcr : public CConnectionStrengthDialog {
public:
    explicit CGeogridCRultCRcr(fw::Window* parent = nullptr);

protected:
    void Load(TypeData (&points)[5]) const override;
    StoredCurves CurvesOf() const override;
    void Store(const TypeData (&points)[5]) override;
    void DefaultPoints(TypeData& type) const override;
    int Convert(double sigma1[6], double ratio1[5], double sigma2[6], double ratio2[5]) override;
    void OpenNotation() override;
};
