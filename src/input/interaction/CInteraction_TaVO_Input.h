#pragma once
// "Polyester Straps-reinforced soil interaction parameters (TAVo)": for up
// to five strap types ρ, α and a profile of Ci (F* = Ci tan φ) over depth,
// at z = 0, Z1, Z2 and 6.0 m below the top of the wall. One dialog for both
// modes: it shows α and ρ of the set the run of the current mode takes, and
// OK stores a value the user changed into the ANALYSIS and the DESIGN sets
// alike; what was left untouched stays as stored, to the last bit.
//
// The types in use are read, checked and stored; the others keep their
// values. Z1 and Z2 of types #2 to #5 cannot be typed: they follow type #1
// once one of its depths is left (or changed, at OK), and until then keep
// their stored depths, which no check refuses.

#include "input/common/InputDialog.h"

#include <string>

class CInteraction_TaVO_Input : public input::InputDialog {
public:
    explicit CInteraction_TaVO_Input(fw::Window* parent = nullptr);

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    void OnOK() override;
    std::vector<input::OkCheck> OkChecks() override;

    // Control ids, k = 0 for type #1.
    static int RhoId(int k) { return 1300 + k; }
    static int AlphaId(int k) { return 1310 + k; }
    static int Z1Id(int k) { return 1320 + k; }
    static int Z2Id(int k) { return 1330 + k; }
    static int CiId(int k, int depth) { return 1340 + 4 * k + depth; } // depth 0..3: 0, Z1, Z2, 6 m
    static int DepthLabelId(int k, int last) { return 1360 + 2 * k + last; }
    static constexpr int kTruncate = 2098;

    double m_alpha[5] = {};
    double m_rho[5] = {};           // degrees
    double m_strapDepth[5][2] = {}; // Z1, Z2 in display length
    double m_strapCi[5][4] = {};
    std::string m_depthLabel[10];
    int m_typeCount = 1;            // strap types in use, set by the opener
    int m_imperial = 0;
    double m_lengthFactor = 1.0;

private:
    static const fw::EventEntry kEvents[];
    void OnTruncate();
    void OnKillFocusZ1();
    void OnKillFocusZ2();
    // Types #2 to #5 take both depths of type #1, and show them.
    void FollowTypeOne();
    void CopyTypeOneDepths();
    // The field where the user mends depth j (0: Z1, 1: Z2) of type k.
    int DepthField(int k, int j) const;
    bool InUse(int k) const { return k < m_typeCount; }
    int EnterTarget(int from) const;

    bool m_depthsFollow = false; // types #2 to #5 have taken type #1's depths
    double m_openedAlpha[5] = {}, m_openedRho[5] = {}; // the stored values shown
};
