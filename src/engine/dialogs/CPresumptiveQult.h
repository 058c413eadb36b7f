#pragma once
// Dialog 780 "Presumptive values of q-ult": the ultimate bearing capacity
// of the foundation given directly, static and seismic (m_qultStatic,
// m_qultSeismic, kPa). Enter in an edit moves to the other edit; only
// the OK button stores.

#include "framework/ui/Dialog.h"

#include <string>

class CPresumptiveQult : public fw::Dialog {
public:
    CPresumptiveQult();

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    void OnOK() override;

    double m_static;  // display units
    double m_seismic; // display units
    std::string m_unitStatic, m_unitSeismic, m_captionStatic, m_captionSeismic;
    double m_pressureFactor = 1.0;

private:
    static const fw::EventEntry kEvents[];
    void OnDefault();
    void OnTruncate();
};
