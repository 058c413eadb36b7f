#pragma once
// "Reinforcement-reinforced soil interaction parameters": ρ, Ci (of
// F* = Ci tan φ) and α of up to five geosynthetic types, and how they come
// about (defaults, the user's own values, or in ANALYSIS under AASHTO
// 2017-2020 and the stiffness method experimental F* per layer). One class
// for the DESIGN dialog and its ANALYSIS twin; a table of the twin's
// differences chooses the arrays, captions and options.
//
// All five rows are stored, but not under default values, which the run
// derives itself. Under the experimental F* the run still takes ρ and α
// from here: only Ci greys. Only the fields the user can reach are
// checked, and a greyed field keeps what it holds (the defaults fill all
// five).

#include "input/common/InputDialog.h"

#include <string>

class CInteractionParm : public input::InputDialog {
public:
    enum class Variant { Design, Analysis };
    explicit CInteractionParm(fw::Window* parent = nullptr) : CInteractionParm(Variant::Design, parent) {}

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    void OnOK() override;
    // Ci above 1.0 (Error No.931), on each type's field.
    std::vector<input::OkCheck> OkChecks() override;

    // Control ids.
    static int RhoId(int k) { return 1100 + k; }  // k = 0 for type #1
    static int CiId(int k) { return 1110 + k; }
    static int AlphaId(int k) { return 1120 + k; }
    static constexpr int kDefaultOption = 1140, kUserOption = 1141, kExperimentalOption = 1142;
    static constexpr int kViewModify = 1143;
    static constexpr int kTypeHeading = 1150, kRhoLegend = 1151;
    static constexpr int kDefault = 1013, kCalculator = 1857;

    double m_alpha[5] = {};
    double m_ci[5] = {};
    double m_rho[5] = {}; // degrees
    int m_valueSource = 0;
    int m_typeCount = 1;  // types in use, set by the opener
    std::string m_typeHeading, m_rhoLegend;

protected:
    CInteractionParm(Variant variant, fw::Window* parent);

private:
    static const fw::EventEntry kEvents[];
    void OnDefault();
    void OnDefaultValues();
    void OnUserValues();
    void OnExperimentalValues();
    void OnViewModify();
    void OnCalculator();
    bool InUse(int k) const { return k < m_typeCount; }
    // The fields of the rows in use, as the value source opens them.
    void EnableRowsInUse();
    static bool IsCi(int id);
    void FillDefaults();
    // Where Enter in `from` leads; 0 when it is not a field of the table.
    int EnterTarget(int from) const;
    double* AlphaField() const;
    double* CiField() const;
    double* RhoField() const;

    Variant m_variant;
};

class CInteractionParmA : public CInteractionParm {
public:
    explicit CInteractionParmA(fw::Window* parent = nullptr) : CInteractionParm(Variant::Analysis, parent) {}
};
