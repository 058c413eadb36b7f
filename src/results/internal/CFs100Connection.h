#pragma once
// The connection summary of one layer: specified and actual Fs or CDR of
// the connection break, pullout (or service) and reinforcement strength,
// static or seismic, as the connection screen that opens it hands them over.

#include "framework/ui/Dialog.h"
#include "results/internal/InternalDerivations.h"

#include <string>

class CFs100Connection : public fw::Dialog {
public:
    CFs100Connection();

    int m_layerNumber = -1;
    int m_seismicView = 0;
    double m_breakActual = 0.0, m_breakSpecified = 0.0;
    double m_pulloutActual = 0.0, m_pulloutSpecified = 0.0;
    double m_strengthActual = 0.0, m_strengthSpecified = 0.0;

    std::string m_titleText, m_valueHeading;
    std::string m_breakActualText, m_breakSpecifiedText;
    std::string m_pulloutActualText, m_pulloutSpecifiedText;
    std::string m_strengthActualText, m_strengthSpecifiedText;
    std::string m_breakLabel, m_pulloutLabel, m_strengthLabel;

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
};
