#pragma once
// Dialog 969 "Load and Resistance Factors -- EXTERNAL STABILITY": the
// seventeen load and resistance factors of external stability of the LRFD
// methods, edited as copies and written back on OK (each at least 0.1).

#include "framework/ui/Dialog.h"

#include <vector>

#include <string>

class CModifyResistFactorsEXT : public fw::Dialog {
public:
    static constexpr int kFactors = 17;

    CModifyResistFactorsEXT();

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    void OnOK() override;
    std::vector<fw::FieldCheck> Checks() override;
    void KeepOutOfReach(int id) override;

    // In the order of the dialog's rows (see the table in the .cpp).
    double m_factor[kFactors];
    std::string m_finesLabel;

private:
    static const fw::EventEntry kEvents[];
    void OnDefault();
    void OnFines();
    void OnNoteEh();
    void OnNoteEhSeismic();
    void OnNoteEq();
    void OnNoteSurcharges();
    void OnNoteLiveLoad();
    void OnNoteLiveLoadNhi();
    void OnImportant();
    void OnDeviation();
    void SetSlidingSoilFactorsFromFines();
};
