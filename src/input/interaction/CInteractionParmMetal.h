#pragma once
// "Reinforcement-reinforced soil interaction parameters" of metal
// reinforcement: ρ and F* at the top of the wall and at 6 m and below, and
// α, of up to five metal types, and how they come about (defaults from the
// grid or strip data, the user's own values, or in ANALYSIS under AASHTO
// 2017-2020 experimental F* per layer). One class for the DESIGN dialog and
// its ANALYSIS twin.
//
// F* and ρ are kept once per metal kind (mats or grids, smooth strips,
// ribbed strips, which also holds the third strip kind); OK stores them
// into the set of the current kind, which the run reads, unless default
// values are chosen (the run derives those). Under the experimental F* the
// run still takes ρ and α from here: only the F* columns grey. Only the
// fields the user can reach are checked; a greyed field (a type not in
// use, default values, F* under the experimental F*) keeps what it holds
// (the defaults fill all five).

#include "input/common/InputDialog.h"

#include <string>
#include <vector>

class CInteractionParmMetal : public input::InputDialog {
public:
    enum class Variant { Design, Analysis };
    explicit CInteractionParmMetal(fw::Window* parent = nullptr) : CInteractionParmMetal(Variant::Design, parent) {}

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    void OnOK() override;

    static int RhoTopId(int k) { return 1500 + k; }
    static int Rho6mId(int k) { return 1510 + k; }
    static int FStarTopId(int k) { return 1520 + k; }
    static int FStar6mId(int k) { return 1530 + k; }
    static int AlphaId(int k) { return 1540 + k; }
    static constexpr int kDefaultOption = 1550, kUserOption = 1551, kExperimentalOption = 1552;
    static constexpr int kViewModify = 1553;
    static constexpr int kInsertTSt = 1560, kInsertCu = 1561, kDefaultButton = 1562;
    static constexpr int kNoteRho = 1563, kNoteFStar = 1564;
    static constexpr int kTitle = 1570, kTypeHeading = 1571, kRhoLegend = 1572;
    static constexpr int kDepthLabelRho = 1573, kDepthLabelFStar = 1574, kDepthNote = 1575;
    static constexpr int kCalculator = 1857;

    double m_alpha[5] = {};
    double m_fStarTop[5] = {};
    double m_fStar6m[5] = {};
    double m_rhoTop[5] = {}; // degrees
    double m_rho6m[5] = {};  // degrees
    int m_valueSource = 0;
    int m_lastType = 0;      // types in use minus one
    int m_imperial = 0;
    std::string m_typeHeading, m_rhoLegend, m_title, m_depthLabelRho, m_depthLabelFStar, m_depthNote;

protected:
    CInteractionParmMetal(Variant variant, fw::Window* parent);

private:
    struct KindSet {
        double* fStarTop;
        double* fStar6m;
        double* rhoTop;
        double* rho6m;
    };
    static const fw::EventEntry kEvents[];
    void OnDefaultValues();
    void OnUserValues();
    void OnExperimentalValues();
    void OnViewModify();
    void OnInsert();
    void OnNoteRho();
    void OnNoteFStar();
    void OnCalculator();
    bool InUse(int k) const { return k <= m_lastType; }
    // The fields of the types in use, as the value source opens them.
    void EnableRowsInUse();
    static bool IsFStar(int id);
    void FillDefaults();
    int EnterTarget(int from) const;
    // The refusals of OK, each on the field it names.
    std::vector<input::OkCheck> OkChecks() override;
    // Error No.3616 on F* at the top; false: the user goes back to change it.
    bool AcceptFStarAtTheTop();
    KindSet SetOfCurrentKind() const;
    double* AlphaField() const;

    Variant m_variant;
};

class CInteractionParmMetalA : public CInteractionParmMetal {
public:
    explicit CInteractionParmMetalA(fw::Window* parent = nullptr) : CInteractionParmMetal(Variant::Analysis, parent) {}
};
