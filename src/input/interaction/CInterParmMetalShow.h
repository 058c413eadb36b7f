#pragma once
// Read-only displays of the metal interaction parameters (ρ and F* at the
// top and at 6 m and below, and α, per type) for the "INTERFACE" buttons
// of the result screens. One class for the DESIGN display and its
// ANALYSIS twin; nothing is written back. Both list the set of the current
// metal kind of their mode, which the run read; the third strip kind shows the ribbed set,
// where the metal interaction dialog keeps that kind's values.

#include "input/common/InputDialog.h"

#include <string>

class CInterParmMetalShow : public input::InputDialog {
public:
    enum class Variant { Design, Analysis };
    explicit CInterParmMetalShow(fw::Window* parent = nullptr) : CInterParmMetalShow(Variant::Design, parent) {}

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;

    static int RhoTopId(int k) { return 1450 + k; }
    static int Rho6mId(int k) { return 1460 + k; }
    static int FStarTopId(int k) { return 1470 + k; }
    static int FStar6mId(int k) { return 1480 + k; }
    static int AlphaId(int k) { return 1490 + k; }
    static constexpr int kTitle = 1440, kTypeHeading = 1441, kRhoLegend = 1442;
    static constexpr int kDepthLabelRho = 1443, kDepthLabelFStar = 1444, kDepthNote = 1445;

    std::string m_rhoTop[5], m_rho6m[5], m_fStarTop[5], m_fStar6m[5], m_alpha[5];
    std::string m_title, m_typeHeading, m_rhoLegend, m_depthLabelRho, m_depthLabelFStar, m_depthNote;

protected:
    CInterParmMetalShow(Variant variant, fw::Window* parent);

private:
    Variant m_variant;
};

class CInterParmMetalShowA : public CInterParmMetalShow {
public:
    explicit CInterParmMetalShowA(fw::Window* parent = nullptr) : CInterParmMetalShow(Variant::Analysis, parent) {}
};
