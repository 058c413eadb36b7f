#pragma once
// Variation of Earth Pressure Coefficient -- NCMA (dialog 840): under NCMA
// the internal Ka takes delta = 2/3 of phi of the reinforced soil; this
// shows that angle in place of the K/Ka input.

#include "framework/ui/Dialog.h"

#include <string>

class CNcmaEarthInternal : public fw::Dialog {
public:
    CNcmaEarthInternal();
    ~CNcmaEarthInternal() override = default;

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;

private:
    std::string m_deltaText;
};
