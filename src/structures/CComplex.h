#pragma once
// Dialog 329 "Complex structures": which special structure the project
// holds. A picture button per kind chooses it (the design state follows at
// once) and opens the kind's input dialog; a lamp beside each kind shows
// the one chosen. Kinds the design method does not cover are refused:
// under FHWA-NHI-10-024 at the button, under the 2007, 2017 and stiffness
// methods at OK. No Cancel button and no close box: Esc cancels.

#include "input/common/InputDialog.h"

class CComplex : public input::InputDialog {
public:
    explicit CComplex(fw::Window* parent = nullptr);

    bool OnInitDialog() override;
    void OnOK() override;
    // The kind chosen that the design method refuses, told as OK tells it.
    std::vector<fw::FieldCheck> Checks() override;
    // The button of the project's kind leads on to that kind's dialog; the
    // button of another kind chooses that kind, which only the user means.
    bool OpensWindow(int id) const override;

    // 1 to 4, the codes of m_structureKind.
    int m_selectedKind = STRUCTURE_BRIDGE_ABUTMENT;
    // Set on opening when the stored kind is one the method refuses;
    // cleared once the notice has been shown.
    int m_pendingNotice = 0;

private:
    static const fw::EventEntry kEvents[];
    void OnBridge();
    void OnSuperimposed();
    void OnTrapezoidal();
    void OnBackToBack();
    void OnNhiHelp();
    void OnPaint(fw::DC& dc);

    void SetLamps();
    void Choose(int kind);
    void OtherKind(int kind, const char* dialog);
    static void ShowMethodNotice();
};
