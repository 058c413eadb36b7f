#pragma once
// The version box (dialog 364): the version and update label of the
// project file read last.

#include "framework/ui/Dialog.h"

#include <string>

class CNevAbout : public fw::Dialog {
public:
    CNevAbout();
    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;

    std::string m_savedVersion;
    std::string m_updateLabel;
};
