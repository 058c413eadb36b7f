#pragma once
// The extended table of a DESIGN run (dialog 408): per designed layer its
// elevation, length and type and a ticked box for every criterion it meets
// (connection, strength, pullout, direct sliding, eccentricity), as the
// DESIGN results dialog judged them. Excel export and printing. It only
// reads the design state.

#include "framework/grid/CSpread_7065.h"
#include "framework/ui/Dialog.h"

class CDesignLayoutTable : public fw::Dialog {
public:
    CDesignLayoutTable();

    bool OnInitDialog() override;

    CSpread_7065& Sheet() { return m_sheet; }

private:
    static const fw::EventEntry kEvents[];
    void OnExcel();
    void OnPrintTable();

    CSpread_7065 m_sheet;
};
