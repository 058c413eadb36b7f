#pragma once
// The facing-unit dialogs: modular blocks (CBlocks) and the precast panels
// (CBlocksFull, CBlocksSegmental, which edit one shared set of panel
// fields). Values are shown in display units and stored in SI on NEXT;
// Enter walks through the value edits and closes only from NEXT.
// m_accepted tells the navigator whether to go on with the facing chain.

#include "input/common/InputDialog.h"

#include <string>

namespace fw {
class DC;
}

class CFacingUnitDialog : public input::InputDialog {
public:
    static constexpr int kTruncate = 2098;
    static constexpr int kFacingNote = 2165;
    static constexpr int kSpecifyToTmax = 2166;
    static constexpr int kDefault = 1013;
    static constexpr int kRfrNote = 2504;
    static constexpr int kSketch = 2590; // the section through the unit

    bool OnInitDialog() override;
    void OnOK() override;
    // OkChecks, then Gu beyond Wu as OK's warning tells it.
    std::vector<fw::FieldCheck> Checks() override;
    void OnCancel() override;
    void OnDefault();
    void OnTruncate();
    void OnFacingNote();
    void OnSpecifyToTmax();
    void OnCalculator();
    void OnDrawSketch(fw::DC& dc, const fw::Rect& r);

    int m_accepted = 1;

protected:
    struct Fields {
        int wu, unitWeight, gu;          // edits
        double defaultWu, defaultGu;     // m
    };
    CFacingUnitDialog(const fw::DialogTemplate& t, std::span<const fw::EventEntry> events, const Fields& f,
                      fw::Window* parent);
    virtual bool IsBlocks() const { return false; }
    virtual void SetDefaults();
    virtual void TruncateValues();
    virtual bool RefusedBeforeFocus() { return false; } // the checks every Enter runs
    virtual void Store();
    virtual std::string WiderThanUnitText() const;

    Fields m_fields;
    double m_wu = 0.0, m_unitWeight = 0.0, m_gu = 0.0; // display units
    std::string m_facingNoteText;
};

class CBlocks : public CFacingUnitDialog {
public:
    explicit CBlocks(fw::Window* parent = nullptr);
    void DoDataExchange(fw::DataExchange& dx) override;
    bool OnInitDialog() override;
    void OnStiffnessNote();
    std::vector<input::OkCheck> OkChecks() override;

    double m_hu = 0.0;
    double m_phiFs = 1.0;
    int m_ignoreHinge = 0;

protected:
    bool IsBlocks() const override { return true; }
    void SetDefaults() override;
    void TruncateValues() override;
    bool RefusedBeforeFocus() override;
    void Store() override;
    std::string WiderThanUnitText() const override;
};

class CBlocksFull : public CFacingUnitDialog {
public:
    explicit CBlocksFull(fw::Window* parent = nullptr);
};

class CBlocksSegmental : public CFacingUnitDialog {
public:
    explicit CBlocksSegmental(fw::Window* parent = nullptr);
};
