#pragma once
// The converters of raw connection test data of one reinforcement type:
// block weights with the strengths measured under them become points of
// the confining stress Sigma = weight / Wu and the ratio strength / Tult.
// CCalculateCRuCRs gives CRu and CRs points, CCalculateCRultCRcr CRult and
// CRcr points. Every opening starts with empty tables; the opener takes
// the four result arrays (display units) only after OK, which refuses
// only through the list (Checks); text that is no number is refused as
// its cell is left too.

#include "framework/grid/CSpread_7065.h"
#include "input/common/InputDialog.h"

#include <string>
#include <vector>

class CRawDataConverter : public input::InputDialog {
public:
    bool OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    std::vector<fw::FieldCheck> Checks() override;
    // A cell left: text that is no number is refused in it.
    void OnGridChange(int which, int col, int row);

    int m_typeIndex = 0;
    double m_sigma1[6] = {};
    double m_ratio1[5] = {};
    double m_sigma2[6] = {};
    double m_ratio2[5] = {};
    std::string m_tultLabel1, m_tultLabel2, m_tcultNote, m_tultNote;

    struct Kind {
        const fw::DialogTemplate* tmpl;
        bool perTypeHeaders;  // "Tc-ult (#n)" rather than "Tc-ult (#1)"
        const char* secondStrength; // "Tc-po", "Tcre"
        bool checksNegative;  // Error No.912
        fw::Color odd1, even1, odd2, even2;
    };

protected:
    CRawDataConverter(const Kind& kind, fw::Window* parent);

private:
    // Tult of the type, as the translation divides by it (display units).
    double TultShown() const;
    const Kind& m_kind;
    CSpread_7065 m_grid1, m_grid2;
};

class CCalculateCRuCRs : public CRawDataConverter {
public:
    explicit CCalculateCRuCRs(fw::Window* parent = nullptr);
};

class CCalculateCRultCRcr : public CRawDataConverter {
public:
    explicit CCalculateCRultCRcr(fw::Window* parent = nullptr);
};
