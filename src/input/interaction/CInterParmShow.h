#pragma once
// Read-only displays of the geosynthetic interaction parameters (ρ, Ci and
// α per type) that the direct sliding and pullout result screens open from
// their "INTERFACE" button. One class for the DESIGN display and its
// ANALYSIS twin; nothing is written back.

#include "input/common/InputDialog.h"

#include <string>

class CInterParmShow : public input::InputDialog {
public:
    enum class Variant { Design, Analysis };
    explicit CInterParmShow(fw::Window* parent = nullptr) : CInterParmShow(Variant::Design, parent) {}

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;

    static int RhoId(int k) { return 1400 + k; }
    static int CiId(int k) { return 1410 + k; }
    static int AlphaId(int k) { return 1420 + k; }
    static constexpr int kTypeHeading = 1430, kRhoLegend = 1431;

    std::string m_rho[5], m_ci[5], m_alpha[5];
    std::string m_typeHeading, m_rhoLegend;

protected:
    CInterParmShow(Variant variant, fw::Window* parent);

private:
    Variant m_variant;
};

class CInterParmShowA : public CInterParmShow {
public:
    explicit CInterParmShowA(fw::Window* parent = nullptr) : CInterParmShow(Variant::Analysis, parent) {}
};
