#pragma once
// The table of up to five metal reinforcement types: yield strength Fy,
// gross width b, corrected area Ac and product name, and under the
// allowable-stress methods in DESIGN the strength reduction factor FS with
// Fs = 1/FS beside it. One family of four:
//
//   class                  mode      methods  FS, Fs   target   layout editor
//   CFiveTypeMetals        DESIGN    0-2      yes      -        CHeightAndStrengthMetal
//   CFiveTypeMetalsD_LRFD  DESIGN    3-6      -        -        CHeightAndStrengthMetal
//   CFiveTypeMetalA        ANALYSIS  0-2      -        Fs       CHeightAndStrengthMetalA
//   CFiveTypeMetalA_LRFD   ANALYSIS  3-6      -        CDR      CHeightAndStrengthMetalA
//
// The state keeps a row per metal kind (0 mats or grids, 1 strips); the
// table edits the row of the current kind and leaves the other as it is.

#include "input/common/InputDialog.h"

#include <string>

class CMetalTypeTable : public input::InputDialog {
public:
    enum class Variant { DesignAsd, DesignLrfd, AnalysisAsd, AnalysisLrfd };

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    void OnOK() override;
    std::vector<input::OkCheck> OkChecks() override;

    Variant GetVariant() const { return m_variant; }
    bool HasStrengthFactor() const { return m_variant == Variant::DesignAsd; }
    bool IsAnalysis() const { return m_variant == Variant::AnalysisAsd || m_variant == Variant::AnalysisLrfd; }

    // The five rows on screen, in display units.
    std::string m_editName[5];
    double m_editFy[5] = {};
    double m_editStrengthFactor[5] = {}; // FS (DESIGN, allowable stress)
    double m_editWidthB[5] = {};
    double m_editAc[5] = {};
    double m_targetValue = 0.0;          // target Fs or CDR (ANALYSIS)
    int m_typeCount = 1;

protected:
    CMetalTypeTable(Variant variant);

private:
    static const fw::EventEntry kEvents[];
    void OnDefault();
    void OnTruncate();
    void OnDatabaseType(int id);
    void OnCorrosionNote();
    void OnCalculator();
    void OnKillFocusFS(int row);
    void OnKillFocusFS1() { OnKillFocusFS(0); }
    void OnKillFocusFS2() { OnKillFocusFS(1); }
    void OnKillFocusFS3() { OnKillFocusFS(2); }
    void OnKillFocusFS4() { OnKillFocusFS(3); }
    void OnKillFocusFS5() { OnKillFocusFS(4); }
    // Shows Fs of a row; an FS of 0 has none, and the box keeps its text.
    void ShowFs(int row, bool rounded);
    void ReadEntriesQuietly();

    Variant m_variant;
    int m_row = 0; // row of the current metal kind
};

class CFiveTypeMetals final : public CMetalTypeTable {
public:
    CFiveTypeMetals() : CMetalTypeTable(Variant::DesignAsd) {}
};

class CFiveTypeMetalsD_LRFD final : public CMetalTypeTable {
public:
    CFiveTypeMetalsD_LRFD() : CMetalTypeTable(Variant::DesignLrfd) {}
};

class CFiveTypeMetalA final : public CMetalTypeTable {
public:
    CFiveTypeMetalA() : CMetalTypeTable(Variant::AnalysisAsd) {}
};

class CFiveTypeMetalA_LRFD final : public CMetalTypeTable {
public:
    CFiveTypeMetalA_LRFD() : CMetalTypeTable(Variant::AnalysisLrfd) {}
};
