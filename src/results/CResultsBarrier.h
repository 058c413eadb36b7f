#pragma once
// Barrier impact / flexible post results (dialog 1035): the tensions of the
// two top layers under the impact and their capacity-to-demand ratios for
// strength, connection and pullout. Reads only; the caller hands the ratios.

#include "framework/grid/CSpread_7065.h"
#include "framework/ui/Dialog.h"

#include <string>

class CResultsBarrier : public fw::Dialog {
public:
    CResultsBarrier();

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;

    int m_units = 0;
    double m_fLength = 1.0;
    double m_fLineLoad = 1.0;
    // Element 0 the top layer, 1 the layer below; set by the caller.
    double m_cdrStrength[2] = {};
    double m_cdrConnection[2] = {};
    double m_cdrPullout[2] = {};
    std::string m_ruptureNote;
    std::string m_creepNote;

    CSpread_7065& Sheet() { return m_grid; }

private:
    static const fw::EventEntry kEvents[];
    void OnExcel();
    void OnPrintTable();
    void BuildHead();
    void FillRows();

    CSpread_7065 m_grid;
};
