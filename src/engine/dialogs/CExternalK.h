#pragma once
// Dialog 719 "K for External Stability Computations": delta, the
// inclination of the resultant earth force on the back of the reinforced
// mass, by default or as the user gives it. OK writes
// m_externalDeltaUserSpecified and m_externalDelta after its checks
// (Error 1093; warning 1094 under the LRFD methods). A delta typed here
// stays what it is when the soils change; Default puts back the default
// of the soils, which follows them again.

#include "framework/ui/Dialog.h"

#include <string>
#include <vector>

class CExternalK : public fw::Dialog {
public:
    CExternalK();

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    void OnOK() override;
    // A stored delta above 50, which opens as 0, held so; delta above a
    // friction angle (Error No.1093), where it can be typed.
    std::vector<fw::FieldCheck> Checks() override;
    void KeepOutOfReach(int id) override;

    int m_choice;        // 0 default delta, 1 user-specified
    double m_delta;      // degrees
    std::string m_noteCaption;

private:
    // The checks OK asks: all but the hold of what the dialog shows.
    std::vector<fw::FieldCheck> Refusals();
    bool m_deltaTyped = false;   // the user typed into delta since it was last set
    bool m_defaultTaken = false; // Default set delta last
    static const fw::EventEntry kEvents[];
    void OnDefaultRadio();
    void OnUserRadio();
    void OnDefault();
    void OnDeltaTyped();
    void OnNote1();
    void OnNote2();
    void OnNote();
    void OnWhatIsDelta();
    void OnKaKaeOptions();
};
