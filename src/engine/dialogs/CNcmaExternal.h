#pragma once
// Dialog 841 "K for External Stability Computations -- NCMA": shows the
// delta NCMA uses, the smaller of the two friction angles; writes nothing.

#include "framework/ui/Dialog.h"

#include <string>

class CNcmaExternal : public fw::Dialog {
public:
    CNcmaExternal();

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;

    std::string m_value;
};
