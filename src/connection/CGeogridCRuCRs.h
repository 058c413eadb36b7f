#pragma once
// Available connection strength, CRu and CRs against the confining stress,
// of the current mode's set (DESIGN or ANALYSIS) of every geosynthetic type.

#include "connection/ConnectionStrengthDialog.h"

class CGeogridCRuCRs : public CConnectionStrengthDialog {
public:
    explicit CGeogridCRuCRs(fw::Window* parent = nullptr);

protected:
    void Load(TypeData (&points)[5]) const override;
    StoredCurves CurvesOf() const override;
    void Store(const TypeData (&points)[5]) override;
    void DefaultPoints(TypeData& type) const override;
    int Convert(double sigma1[6], double ratio1[5], double sigma2[6], double ratio2[5]) override;
    void OpenNotation() override;
};
