#pragma once
// Notes of the program manager, the limit values and the run: the
// Coherent Gravity option and its sheets, the Coherent Gravity help page,
// the backslope note of the run with its figure, and the two notes of the
// limit-value dialogs.

#include "notes/CNoteDialog.h"

// Option A / B of the Coherent Gravity Method; OK stores the choice in
// m_cgmOption. Opened for metal reinforcement under AASHTO 2017-2020 with
// the Coherent Gravity Method, it stores Option B at once and disables A.
class CCGM_TypeAorB final : public CNoteDialog {
public:
    CCGM_TypeAorB();
    void DoDataExchange(fw::DataExchange& dx) override;
    void OnOK() override;
    int m_option; // radio group 1168-1169: CGM_OPTION_A, CGM_OPTION_B

protected:
    void OnOpen() override;

private:
    void OnOptionA();
    void OnOptionB();
    void OnDefault();
    void OnAnswer();
    static const fw::EventEntry kEvents[];
};

class CCGM_Form final : public CNoteDialog {
public:
    CCGM_Form();
};

class CCGM_Form2 final : public CNoteDialog {
public:
    CCGM_Form2();
};

class CCGM_Negative_E final : public CNoteDialog {
public:
    CCGM_Negative_E();
};

class CHelpCoherentMass final : public CNoteDialog {
public:
    CHelpCoherentMass();
};

// OK "Select equivalent backslope I" writes m_useEquivalentBackslopeI = 1,
// Cancel (the default button, Esc, the close box) writes 0.
class CBackslopeInternal final : public CNoteDialog {
public:
    CBackslopeInternal();
    void OnOK() override;
    void OnCancel() override;
};

class CExperim_Fig final : public CNoteDialog {
public:
    CExperim_Fig();
};

class CEoverL_Note final : public CNoteDialog {
public:
    CEoverL_Note();
};

// The second text (1841) only for the methods of codes 3 to 6.
class CFScompNote final : public CNoteDialog {
public:
    CFScompNote();

protected:
    void OnOpen() override;
};

// Installs the openers that other modules' dialogs use to show notes
// (the button "CGM Basic Formulation" of the long message dialog).
void InstallNoteOpeners();
